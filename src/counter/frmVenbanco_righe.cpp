// The counter-sale window's row: the article brought into the row fields and the row actions of
// the function keys. The work itself is done by the counter area's modules (banco_articolo.h,
// banco_righe.h, banco_prezzi.h); this file moves their results to and from the controls.
#include "counter/frmVenbanco.h"

#include "counter/banco_articolo.h"
#include "counter/banco_prezzi.h"
#include "counter/banco_righe.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace velmo::counter {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

VenditaAperta frmVenbanco::venditaAperta() const {
    VenditaAperta v;
    v.operazione = TXTNUMOPE->text().toLongLong();
    v.TI_PO = TI_PO;
    v.PRO_GRAMMAMMA = PRO_GRAMMAMMA;
    v.SCODEoperazione = st.SCODEoperazione;
    v.DATAapertura = st.DATAfinestra;
    v.GRUPPOscontrino = st.GRUPPOscontrino > 0 ? st.GRUPPOscontrino : 1;
    return v;
}

void frmVenbanco::CARICAarticolo() {
    scheda(1);
    RichiestaArticolo r;
    r.codice = txtcodart->text();
    r.listino = LIStino->currentText();
    r.barcodeLetto = st.BARCODEtrovato;
    r.barcodeMostrato = txtbar->text();
    r.codivaTestata = RStesta && !RStesta->eof() ? (*RStesta)[s("CODIVA")].str() : QString();
    r.dataTestata = RStesta && !RStesta->eof() ? (*RStesta)[s("DATA")].date() : st.DATAfinestra;
    r.qtaxcollo = TXTQTAXCOL->text();
    r.programma = PRO_GRAMMAMMA;
    const DatiArticolo d = counter::CARICAarticolo(*ctx().DBazienda, r);
    switch (d.esito) {
    case EsitoArticolo::NonTrovato:
        txtcodart->clear();
        return;
    case EsitoArticolo::RifiutatoIva:
    case EsitoArticolo::RifiutatoConai:
        txtcodart->setFocus();
        return;
    case EsitoArticolo::RifiutatoTipo:
        if (st.STATOfinestra.isEmpty())
            st.STATOfinestra = s("INPUTLIBERO");
        AZZERAinputriga();
        txtcodart->setFocus();
        return;
    case EsitoArticolo::Caricato: break;
    }

    caricamentoArticolo_ = true;
    Txtiva->setText(d.Txtiva);
    Txtum->setText(d.Txtum);
    if (!d.Txtum.isEmpty())
        lblquantita->setText(d.Txtum);
    Txtdes->setText(d.Txtdes);
    Txtcodcas->setText(d.Txtcodcas);
    txtcodint->setText(d.txtcodint);
    txtbar->setText(d.txtbar);
    TXTultPREACQ->setText(d.TXTultPREACQ);
    TXTPESOART->setText(d.TXTPESOART);
    TXTQTAXCOL->setText(d.TXTQTAXCOL);
    txtgia->setText(d.txtgia);
    st.PROMOZIONEarticolo = d.PROMOZIONEarticolo;
    st.TIPOartcorrente = d.TIPOarticolo;
    if (d.LUNGHEZZAvariante > 0)
        st.LUNGHEZZAvariante = d.LUNGHEZZAvariante;
    const bool varianti = !d.lblvariante.isEmpty();
    lblvariante->setVisible(varianti);
    txtgen1->setVisible(varianti);
    txtgen2->setVisible(varianti);
    if (varianti)
        lblvariante->setText(d.lblvariante);
    if (!d.TXTGEN1.isEmpty() || !d.TXTGEN2.isEmpty()) {
        txtgen1->setText(d.TXTGEN1);
        txtgen2->setText(d.TXTGEN2);
    }
    LBLcliente->setVisible(d.mostraCliente);
    txtnomecli->setVisible(d.mostraCliente);
    txtdatsca->setEnabled(st.TIPOartcorrente == QLatin1String("S"));
    if (!st.BARCODEalternativo.isEmpty())
        ANAart->setTitle(s("Barcode alternativo : ") + st.BARCODEalternativo);
    st.RIGAattiva = true;
    if (!d.txtpre.isEmpty())
        txtpre->setText(d.txtpre);
    caricamentoArticolo_ = false;
    impostaTastiArticoloCaricato(d.ARTICOLOavarianti);

    const QString& t = st.TIPOartcorrente;
    if (t == QLatin1String("A") || t == QLatin1String("E") || t == QLatin1String("V") || t == QLatin1String("L")) {
        (st.CODICEvariante.isEmpty() ? txtgen1 : txtqua)->setFocus();
        return;
    }
    if (Txtdes->text().isEmpty())
        Txtdes->setFocus();
    else if (ctx().TESTcolli == QLatin1String("S"))
        TXTQUACOLLI->setFocus();
    else
        txtqua->setFocus();
    if (st.NOvenditaveloce) {
        st.BARCODEalternativo.clear();
        st.TROVATObarcode = false;
        txtqua->setFocus();
        return;
    }
    if (!st.BARCODEalternativo.isEmpty() || st.TROVATObarcode) {
        CampiPrezzo p;
        p.TXTCODART = txtcodart->text();
        p.BARCODEletto = st.BARCODEtrovato;
        p.BARCODEalternativo = st.BARCODEalternativo;
        p.PROMOZIONEarticolo = st.PROMOZIONEarticolo;
        p.LIStino = LIStino->currentText();
        p.txtbar = txtbar->text();
        p.txtpre = txtpre->text();
        p.TXTSCO1 = TXTSCO1->text();
        p.Txtdes = Txtdes->text();
        p.TXTQUA = txtqua->text();
        CALCOLAprezzo(*ctx().DBazienda, p, ctx().DATAlavoro);
        caricamentoArticolo_ = true;
        txtpre->setText(p.txtpre);
        TXTSCO1->setText(p.TXTSCO1);
        Txtdes->setText(p.Txtdes);
        txtqua->setText(p.TXTQUA);
        caricamentoArticolo_ = false;
        CALCOLAtotaleriga();
        if (ctx().VENDITAveloceBC == QLatin1String("S"))
            ESEGUEtastoF9articoli();
    }
}

void frmVenbanco::impostaTastiArticoloCaricato(bool avarianti) {
    // The key bar with an article in the row fields.
    const QString t = st.TIPOartcorrente;
    tasto(1, s("F&1 Storno da altra vendita"), true);
    tasto(2, s("F&2 Scorta minima"), true);
    tasto(3, s("F&3 Prenotazioni"), true);
    tasto(4, s("F&4 Prenota NO Ordine"), true);
    tasto(5, ctx().ORDINIautomatici ? s("F&5 Prenota") : s("F&5 Prenota SI ordine"), true);
    tasto(6, s("F&6 Omaggio"), true);
    tasto(7, s("F&7 Gestione Usato"), t.isEmpty());
    tasto(8, s("F&8 Scheda articolo"), true);
    tasto(9, s("F&9 Conferma"), true);
    tasto(10, CMD(10)->text(), true);
    tasto(11, s("&F11 Info articolo"), true);
    (void)avarianti;
}

bool frmVenbanco::scriveRiga(const QString& tastoRiga, const QString& tqua) {
    RigaBanco riga = rigaDaiCampi();
    TotaliBanco totali;
    totali.TXTTOTOPE = numero(TXTTOTOPE->text());
    totali.Txttotpar = numero(Txttotpar->text());
    totali.txtTOTqua = numero(txtTOTqua->text());
    totali.TXTTOTPARPRE = numero(TXTTOTPARPRE->text());
    const EsitoRiga e = SCRIVEriga(*ctx().DBazienda, venditaAperta(), riga, tastoRiga, tqua, Currency(), 0,
                                   st.ULTIMAriga, totali);
    if (!e.scritta)
        return false;
    TXTTOTOPE->setText(formato2(totali.TXTTOTOPE));
    Txttotpar->setText(formato2(totali.Txttotpar));
    txtTOTqua->setText(numeroSemplice(totali.txtTOTqua));
    TXTTOTPARPRE->setText(formato2(totali.TXTTOTPARPRE));
    // Only the rows just written join the list: the rest of it is unchanged.
    QList<int> nuove{e.numrig};
    nuove += e.righeLegate;
    QStringList segnaposto;
    QVariantList parametri{TXTNUMOPE->text().toLongLong(), TI_PO};
    for (int n : nuove) {
        segnaposto << QStringLiteral("?");
        parametri << n;
    }
    db::Recordset scritte = ctx().DBazienda->openRecordset(
        s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG IN (") + segnaposto.join(QLatin1Char(',')) +
            s(") ORDER BY NUMRIG"),
        parametri);
    if (COrpo->columnCount() != 32)
        PREPARAlistarighe();
    const int prima = COrpo->rowCount();
    const QString ultima = prima > 0 && COrpo->item(prima - 1, 14) ? COrpo->item(prima - 1, 14)->text() : QString();
    bool inOrdine = true;
    for (; !scritte.eof(); scritte.MoveNext()) {
        aggiungeRigaLista(scritte);
        const QTableWidgetItem* chiave = COrpo->item(COrpo->rowCount() - 1, 14);
        inOrdine = inOrdine && chiave && chiave->text() > ultima;
    }
    if (!inOrdine)
        ORDINAlistarighe();
    return true;
}

void frmVenbanco::ESEGUEtastoF9articoli() {
    if (!st.STATOfinestra.isEmpty() && st.STATOfinestra != QLatin1String("INPUTLIBERO"))
        return;
    if (!scriveRiga(s("F9"), st.MODOusato ? s("VU") : s("VE")))
        return;
    QString finestra = s("VENDITA"), tipo = s("INS"), modo = s("SCRIVE");
    lookup::ULTIMOinseritomodificato(finestra, tipo, modo, txtcodart->text(), txtpre->text(), TXTSCO1->text(),
                                     txtqua->text(), false, txtgen1->text() + txtgen2->text());
    st.STATOfinestra = s("CVVV");
    AZZERAinputriga();
    st.RIGHEinserite = true;
    txtcodart->setFocus();
}

void frmVenbanco::ESEGUEtastoF4articoli(const QString&) {
    if (st.STATOfinestra != QLatin1String("INPUTLIBERO"))
        return;
    if (txtqua->text().trimmed().isEmpty()) {
        MsgBox(QString::fromUtf8("Attenzione: Impossibile inserire prenotazione (quantità non inserita)."));
        txtqua->setFocus();
        return;
    }
    if (!scriveRiga(s("F4"), s("VP")))
        return;
    st.STATOfinestra = s("CVVV");
    AZZERAinputriga();
    st.RIGHEinserite = true;
    txtcodart->setFocus();
}

void frmVenbanco::ESEGUEtastoF6articoli() {
    if (st.STATOfinestra != QLatin1String("INPUTLIBERO"))
        return;
    if (!scriveRiga(s("F6"), s("OC")))
        return;
    st.STATOfinestra = s("CVVV");
    AZZERAinputriga();
    st.RIGHEinserite = true;
    txtcodart->setFocus();
}

// Call points of the row actions completed with the rows and reversals of the counter sale.
void frmVenbanco::ESEGUEtastoF1articoli() {}
void frmVenbanco::ESEGUEtastoF2articoli() {}
void frmVenbanco::ESEGUEtastoF3articoli() {}
void frmVenbanco::ESEGUEtastoF5articoli() {}
void frmVenbanco::ESEGUEtastoF7articoli() {}
void frmVenbanco::ESEGUEtastoF8articoli() {}
void frmVenbanco::ESEGUEtastoF10articoli() {}
void frmVenbanco::ESEGUEtastoF11articoli() {}
void frmVenbanco::VISUALIZZAdatiarticolo() {}

void frmVenbanco::IMPOSTAtastiriga() {
    const int r = st.RIGAselezionata - 1;
    auto col = [this, r](int c) {
        const QTableWidgetItem* it = COrpo->item(r, c);
        return it ? it->text() : QString();
    };
    caricamentoArticolo_ = true;
    txtcodart->setText(col(0));
    Txtdes->setText(col(2));
    txtqua->setText(col(4));
    txtpre->setText(col(5));
    TXTSCO1->setText(col(8));
    TXTSCO2->setText(col(9));
    TXTSCO3->setText(col(10));
    TXTSCO4->setText(col(11));
    txtbar->setText(col(16));
    TXTQUACOLLI->setText(col(17));
    txttimov->setText(col(22));
    caricamentoArticolo_ = false;
    ANAart->setEnabled(false);
    st.RIGAattiva = true;
    st.STATOfinestra = s("CORPOSELEZIONATO");
    for (int k = 1; k <= 11; ++k)
        CMD(k)->setEnabled(false);
    tasto(1, s("F&1 Modifica"), true);
    tasto(3, s("F&3 Storna"), true);
    if (col(22).toUpper() == QLatin1String("VP"))
        tasto(9, s("F&9 Consegna prenotato"), true);
}

void frmVenbanco::CONTROLLArighe() {
    if (!RStesta || TXTNUMOPE->text().isEmpty())
        return;
    st.ULTIMAriga = counter::CONTROLLArighe(*ctx().DBazienda, venditaAperta());
    if (RScorpo)
        RScorpo->Requery();
}

void frmVenbanco::VISUALIZZAgiacenzavariante() {
    if (txtgen1->text().isEmpty())
        return;
    const std::optional<GiacenzaVariante> g = counter::VISUALIZZAgiacenzavariante(*ctx().DBazienda, rigaDaiCampi());
    if (!g)
        return;
    if (g->trovata) {
        txtgia->setText(numeroSemplice(g->giacenza));
        txtpre->setText(numeroSemplice(g->listino));
    }
    if (!g->testoLotto.isEmpty()) {
        txtnomecli->setText(g->testoLotto);
        txtnomecli->setStyleSheet(g->lottoMancante ? s("background-color: red") : QString());
    }
    if (g->trovata && txtqua->isEnabled())
        txtqua->setFocus();
}

} // namespace velmo::counter
