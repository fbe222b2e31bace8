// The rows page in the row state: an article brought into the entry fields, a listed row
// selected, the row-state key bar, the row amount while typing, the stock of a typed variant,
// the article frames, and what F1..F11 do on the article or row in hand.
#include "sales/frmVendite.h"

#include "articles/compatibili.h"
#include "articles/liste_articolo.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/righe_lista.h"
#include "posting/anagrafica_art.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/riga_vendita.h"
#include "posting/tasti_riga_vendita.h"
#include "registries/servizi.h"
#include "sales/apertura_documento.h"
#include "sales/articolo_vendita.h"
#include "sales/frmVendite_campo.h"
#include "sales/pannello_cliente.h"
#include "sales/righe_vendita.h"
#include "sales/storno_vendita.h"

#include <QApplication>

namespace velmo::sales {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
bool varianti(const QString& k) {
    return k == QLatin1String("A") || k == QLatin1String("E") || k == QLatin1String("V") || k == QLatin1String("L");
}
} // namespace

Documento frmVendite::documento() const {
    Documento d = Documento::perProgramma(PRO_GRAMMAMMA, TI_PO, ARK_TVEN, ARK_CVEN, ARK_IVEN);
    d.operazione = numeroDocumento(TXTNUMOPE->text());
    d.SCODEdocumento = st.SCODEdocumento;
    return d;
}

TotaliVendita frmVendite::totaliFinestra() const {
    TotaliVendita t;
    t.totali.TXTTOTOPE = posting::numero(TXTTOTOPE->text());
    t.totali.Txttotpar = posting::numero(Txttotpar->text());
    t.totali.txtTOTqua = posting::numero(txtTOTqua->text());
    t.totali.TXTTOTPARPRE = posting::numero(TXTTOTPARPRE->text());
    // Weight and parcels are read as the window shows them, with the decimal comma.
    t.TXTPESO = posting::numero(TXTPESO->text());
    t.TXTCOLLI = posting::numero(TXTCOLLI->text());
    return t;
}

void frmVendite::mostraTotali(const TotaliVendita& t) {
    TXTTOTOPE->setText(vb::Format(t.totali.TXTTOTOPE, s("0.00")));
    Txttotpar->setText(vb::Format(t.totali.Txttotpar, s("0.00")));
    txtTOTqua->setText(vb::Format(t.totali.txtTOTqua, s("0.00")));
    TXTTOTPARPRE->setText(vb::Format(t.totali.TXTTOTPARPRE, s("0.00")));
    TXTPESO->setText(posting::calcolo::testoImporto(t.TXTPESO));
    TXTCOLLI->setText(posting::calcolo::testoImporto(t.TXTCOLLI));
}

// --- article entry ---------------------------------------------------------------------------

void frmVendite::CARICAarticolo() {
    RichiestaArticoloVendita r;
    r.codice = txtcodart->text();
    r.listino = LIStino->currentText();
    r.cliente = txtCODcli->text();
    r.codivaTestata = RStesta && !RStesta->eof() ? (*RStesta)[s("CODIVA")].str() : QString();
    r.dataDocumento = RStesta && !RStesta->eof() ? (*RStesta)[s("DATA")].date() : st.DATAlavorofinestra;
    r.barcodeLetto = st.BARCODEletto;
    r.barcodeMostrato = txtbar->text();
    const ArticoloVendita a = sales::CARICAarticolo(*ctx().DBazienda, r);
    switch (a.esito) {
    case EsitoArticoloVendita::NonTrovato:
        txtcodart->clear();
        return;
    case EsitoArticoloVendita::SenzaIva:
        MsgBox(a.messaggio, dialogs::vbOKOnly);
        txtcodart->setFocus();
        return;
    case EsitoArticoloVendita::IvaIgnota:
        MsgBox(a.messaggio, dialogs::vbOKOnly);
        Txtiva->setText(a.Txtiva);
        txtcodart->setFocus();
        return;
    default:
        break;
    }
    Txtiva->setText(a.Txtiva);
    st.DESCRIZIONIaggiuntive = st.DESCRIZIONIaggiuntive || a.DESCRIZIONIaggiuntive;
    txtpre->setText(a.txtpre);
    st.CODICEpromozione = a.CODICEpromozione;
    Txtdes->setText(a.Txtdes);
    Txtcodcas->setText(a.Txtcodcas);
    txtcodint->setText(a.txtcodint);
    txtnumini->setText(a.txtnumini);
    txtprecod->setText(a.txtprecod);
    txtanno->setText(a.txtanno);
    st.BARCODEletto = a.BARCODEletto;
    txtbar->setText(a.txtbar);
    if (TXTQTAXCOL->text().isEmpty() || TXTQTAXCOL->text() == QLatin1String("0"))
        TXTQTAXCOL->setText(s("1"));
    st.ARTICOLOconai = a.ARTICOLOconai;
    st.TIPOarticolo = a.TIPOarticolo;
    st.ARTICOLOconvarianti = st.ARTICOLOconvarianti || a.ARTICOLOconvarianti;
    txtdatsca->setEnabled(st.TIPOarticolo == QLatin1String("S"));
    if (a.ARTICOLOconvarianti) {
        st.LUNGHEZZAvariante = a.LUNGHEZZAvariante;
        lbl_txtgen1->setText(a.lblvariante);
        const bool lotto = st.TIPOarticolo == QLatin1String("L");
        for (QWidget* w : {static_cast<QWidget*>(lbl_txtgen1), static_cast<QWidget*>(txtgen1)})
            w->show();
        txtgen1->setReadOnly(false);
        txtgen1->setMaxLength(lotto ? 10 : 32767);
        txtgen2->setVisible(!lotto);
        lbl_txtgen2->setVisible(!lotto);
        txtgen2->setReadOnly(false);
        // A lot shows its note once it is typed.
        LBLLOTTO->setVisible(lotto);
        txtnomecli->setVisible(lotto);
        txtnomecli->setReadOnly(true);
        txtnomecli->setMaxLength(50);
    }
    mostraPannello(a.pannello);
    if (a.txtgen1)
        txtgen1->setText(*a.txtgen1);
    if (a.txtgen2)
        txtgen2->setText(*a.txtgen2);
    if (a.pannello.sottoscorta && ctx().AVVISOsottoscorta)
        MsgBox(s("Attenzione: Giacenza articolo sottoscorta."), dialogs::vbOKOnly);
    mostraPannelloCliente(a.cliente);
    txtnumfogli->setText(a.txtnumfogli);
    if (a.esito == EsitoArticoloVendita::SenzaSerie) {
        MsgBox(a.messaggio, dialogs::vbOKOnly);
        txtcodart->setFocus();
        return;
    }
    // The article comes into the row proposing one copy, on a document's first row as on every
    // row after it: what the write key writes is the quantity the box shows.
    if (txtqua->text().trimmed().isEmpty())
        txtqua->setText(QStringLiteral("1"));
    QLineEdit* quantita = ctx().TESTcolli.toUpper() == QLatin1String("S") ? TXTQUACOLLI : txtqua;
    if (st.ARTICOLOconvarianti) {
        CMD(7)->setEnabled(false);
        IMPOSTAtastimovimento();
        QLineEdit* primo = st.BARCODEalternativo.isEmpty() ? txtgen1 : quantita;
        primo->setFocus();
        st.RIGAattiva = true;
        primo->setFocus();
        return;
    }
    (Txtdes->text().isEmpty() ? Txtdes : quantita)->setFocus();
    Txtdes->setReadOnly(false);
    st.RIGAattiva = true;
    IMPOSTAtastimovimento();
    if (!st.BARCODEalternativo.isEmpty()) {
        ANAart->setTitle(s("Barcode alternativo : ") + st.BARCODEalternativo);
        CALCOLAprezzo();
    }
}

void frmVendite::mostraPannello(const PannelloArticolo& p) {
    TXTUM->setText(p.TXTUM);
    if (!p.TXTUM.isEmpty())
        lbl_txtqua->setText(p.TXTUM);
    Txtvol->setText(p.Txtvol);
    TXTAUT->setText(p.TXTAUT);
    TXTFOR->setText(p.TXTFOR);
    TXTEDI->setText(p.TXTEDI);
    txtubi->setText(p.txtubi);
    txtgru->setText(p.txtgru);
    txtcat->setText(p.txtcat);
    txtgia->setText(p.txtgia);
    TXTultPREACQ->setText(p.TXTultPREACQ);
    TXTPESOART->setText(p.TXTPESOART);
    if (p.depositoTrovato) {
        lbl_txtgiacolli->setText(s("Prenotato"));
        txtgiacolli->setText(p.txtgiacolli);
        txtott->setText(p.txtott);
        txtDATULT->setText(p.txtDATULT);
        txtscorta->setText(p.txtscorta);
    }
}

void frmVendite::mostraPannelloCliente(const PannelloCliente& c) {
    st.ULTIMOPREZZOcliente = c.ULTIMOPREZZOcliente;
    st.PROGRESSIVIcliente = c.PROGRESSIVIcliente;
    riempiPannelloCliente(*this, c);
    lbl_TXTPRECLI->setToolTip(c.tooltipPrezzoCliente);
}

void frmVendite::VISUALIZZAdatiarticolo() {
    if (txtcodart->text().isEmpty()) {
        DATIarticolo->hide();
        return;
    }
    const std::optional<PannelloArticolo> p = PANNELLOarticolo(*ctx().DBazienda, txtcodart->text());
    if (!p) {
        txtcodart->clear();
        return;
    }
    mostraPannello(*p);
    if (p->sottoscorta && ctx().AVVISOsottoscorta)
        MsgBox(s("Attenzione: Giacenza articolo sottoscorta."), dialogs::vbOKOnly);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // the keys typed meanwhile wait for the row
}

// --- key bars and the row amount -------------------------------------------------------------

void frmVendite::IMPOSTAtastimovimento() {
    const bool preventivi = PRO_GRAMMAMMA == QLatin1String("PREVENTIVI");
    const bool reso = PRO_GRAMMAMMA.left(7) == QLatin1String("CL_NOTE");
    tasto(1, s("F&1 Analisi prezzi"), true);
    tasto(2, preventivi ? s("F&2") : s("F&2 Modifica scorta minima"), !preventivi);
    for (int k = 3; k <= 8; ++k)
        tasto(k, QString(), false);
    if (!preventivi)
        tasto(3, s("F&3 Prenotazioni"), true);
    if (PRO_GRAMMAMMA.left(7) == QLatin1String("VENDITE")) {
        if (ctx().ORDINIautomatici) {
            tasto(4, s("F&4"), false);
            tasto(5, s("F&5 Prenota"), true);
        } else {
            tasto(4, s("F&4 Prenota NO Ordine"), true);
            tasto(5, s("F&5 Prenota SI ordine"), true);
        }
        tasto(6, s("F&6 Omaggio"), true);
        // No used-book handling in these documents: the key is off.
        tasto(7, s("F&7 Gestione Usato"), false);
        tasto(8, s("F&8 Scheda articolo"), true);
    }
    tasto(9, preventivi ? s("F&9 Conferma") : reso ? s("F&9 Reso") : s("F&9 Consegna"), true);
    const QString& k = st.TIPOarticolo;
    tasto(10,
          k == QLatin1String("A")   ? s("F1&0 Taglie/colori")
          : k == QLatin1String("E") ? s("F1&0 Help uscite")
          : k == QLatin1String("V") ? s("F1&0 Help varianti")
          : k == QLatin1String("L") ? s("F1&0 Help lotti")
                                    : s("F1&0 Articoli compatibili"),
          agisceF10());
    tasto(11, s("&F11 Info articolo"), true);
    if (st.ARTICOLOconvarianti)
        tasto(7, s("F&7"), false);
}

bool frmVendite::rigaLibera() const {
    const QString stato = st.STATOfinestra.toUpper();
    // An edit of the header or of its notes left open on the header page is not the row's: the
    // article in hand on the rows page stays free.
    const bool nessunoDellaRiga =
        stato.isEmpty() || stato == QLatin1String("TEMODIFICA") || stato == QLatin1String("TEST_NOTE");
    return stato == QLatin1String("INPUTLIBERO") ||
           (nessunoDellaRiga && !txtcodart->text().isEmpty() && st.RIGAattiva && ANAart->isEnabled());
}

bool frmVendite::agisceF10() const {
    if (varianti(st.TIPOarticolo))
        return true;
    const QString codice = txtcodart->text();
    return !codice.isEmpty() && !articles::CERCAcodicecompatibile(codice).isEmpty();
}

void frmVendite::CALCOLAtotaleriga() {
    campo::zeroSeVuote({Txttotpar, TXTTOTPARPRE, txttotrig});
    // The boxes left empty get what they are completed with while the quantity and the price read
    // as numbers, as the typing leaves them.
    if (vb::IsNumeric(txtqua->text()) && vb::IsNumeric(txtpre->text())) {
        QString qua = txtqua->text(), colli = TXTQUACOLLI->text(), pre = txtpre->text();
        std::array<QString, 4> sco{TXTSCO1->text(), TXTSCO2->text(), TXTSCO3->text(), TXTSCO4->text()};
        campo::totaleRigaDigitata({qua, colli, pre, {&sco[0], &sco[1], &sco[2], &sco[3]}});
        forms::rimettiDigitati({{txtqua, qua}, {TXTQUACOLLI, colli}, {txtpre, pre}, {TXTSCO1, sco[0]}, {TXTSCO2, sco[1]},
                                {TXTSCO3, sco[2]}, {TXTSCO4, sco[3]}});
    }
    // The total is of what each box's rule takes.
    if (const std::optional<Currency> importo = campo::totaleRigaPreso(txtqua, TXTQUACOLLI, txtpre, {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4}))
        txttotrig->setText(posting::calcolo::testoTotaleRiga(*importo));
}

void frmVendite::VISUALIZZAgiacenzavariante() {
    if (txtgen1->text().isEmpty())
        return;
    const std::optional<posting::GiacenzaVariante> g =
        posting::VISUALIZZAgiacenzavariante(*ctx().DBazienda, legameRiga_.leggi());
    if (!g)
        return;
    if (st.TIPOarticolo == QLatin1String("L")) {
        txtnomecli->setText(g->testoLotto);
        colore(txtnomecli, g->lottoMancante ? qint32(0x0000FF) : ctx().COLOREvocifisse); // red
    }
    if (g->trovata) {
        txtgia->setText(posting::calcolo::testoImporto(g->giacenza));
        caselle::mostra(txtpre, g->listino); // a price as every price box shows one
        if (txtqua->isEnabled())
            txtqua->setFocus();
    }
}

void frmVendite::POSIZIONApannelloarticolo(bool visibile) {
    daticliart->setVisible(visibile && (st.ULTIMOPREZZOcliente || st.PROGRESSIVIcliente));
    DATIarticolo->setVisible(visibile);
}

// --- a listed row selected ---------------------------------------------------------------------

void frmVendite::IMPOSTAtastiriga() {
    const int linea = st.RIGAselezionata;
    auto colonna = [this, linea](int c) {
        QTableWidgetItem* v = COrpo->item(linea, c);
        return v ? v->text() : QString();
    };
    // The frame goes off before the line's texts come in: their change reactions (a variant's
    // stock, its list price, the keyboard moved on) are a person's typing, not a row shown.
    ANAart->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(lbl_txtgen1), static_cast<QWidget*>(txtgen1),
                       static_cast<QWidget*>(lbl_txtgen2), static_cast<QWidget*>(txtgen2)})
        w->setVisible(false);
    st.TIPOarticolo = colonna(posting::colonna::TipoArticolo);
    const QString& k = st.TIPOarticolo;
    if (k == QLatin1String("A") || k == QLatin1String("E") || k == QLatin1String("V")) {
        lbl_txtgen1->setText(k == QLatin1String("A") ? s("Taglia e Colore")
                             : k == QLatin1String("E") ? s("Numero di Uscita")
                                                       : s("Variante : 1 e 2"));
        for (QWidget* w : {static_cast<QWidget*>(lbl_txtgen1), static_cast<QWidget*>(txtgen1),
                           static_cast<QWidget*>(lbl_txtgen2), static_cast<QWidget*>(txtgen2)})
            w->setVisible(true);
    }
    Txtcodcas->setText(colonna(posting::colonna::CodiceCasa));
    Txtdes->setText(colonna(posting::colonna::Descrizione));
    txtqua->setText(colonna(posting::colonna::Quantita));
    txtpre->setText(colonna(posting::colonna::Prezzo));
    TXTSCO1->setText(colonna(posting::colonna::Sconto1));
    TXTSCO2->setText(colonna(posting::colonna::Sconto2));
    TXTSCO3->setText(colonna(posting::colonna::Sconto3));
    TXTSCO4->setText(colonna(posting::colonna::Sconto4));
    txtcodint->setText(colonna(posting::colonna::AltroCodice));
    txtbar->setText(colonna(posting::colonna::Barcode));
    TXTQUACOLLI->setText(colonna(posting::colonna::Colli));
    txttimov->setText(colonna(posting::colonna::TipoMovimento));
    TXTDATACONS->setText(colonna(posting::colonna::DataConsegna));
    txtdatsca->setText(colonna(posting::colonna::Scadenza));
    txtgen1->setText(colonna(posting::colonna::Variante).mid(0, 5));
    txtgen2->setText(colonna(posting::colonna::Variante).mid(5, 5));
    txtcodart->setText(colonna(posting::colonna::CodiceArticolo));
    Txtiva->setText(colonna(posting::colonna::CodiceIva));
    st.ARTICOLOconai = colonna(posting::colonna::Conai) == QLatin1String("S");
    TXTFOR->setText(colonna(posting::colonnaVendite::FornitoreArticolo));
    txtdasta->setChecked(colonna(posting::colonnaVendite::DaStampare) != QLatin1String("0") && colonna(posting::colonnaVendite::DaStampare).toUpper() != QLatin1String("N"));
    CALCOLAtotaleriga();
    const bool prenotazione = colonna(posting::colonna::Tqua) == QLatin1String("VP");
    for (int n = 1; n <= 11; ++n)
        tasto(n, QString(), false);
    tasto(1, s("F&1 Modifica"), true);
    tasto(3, s("F&3 Storna"), true);
    // A selected row delivers nothing: the booking's key is shown, off.
    tasto(9, prenotazione ? s("F&9 Consegna prenotato") : QString(), false);
    st.RIGAattiva = true;
    st.STATOfinestra = s("CORPOSELEZIONATO");
}

// --- the change of a selected row ------------------------------------------------------------------

void frmVendite::MODIFICAriga() {
    if (!posting::abilitatoModifiche(ctx().UTENTEabilitatomodifiche))
        return;
    for (int n = 1; n <= 11; ++n)
        tasto(n, QString(), false);
    tasto(4, s("F&4 Salva Modifica"), true);
    txtcodart->setEnabled(false);
    txtcodart->setReadOnly(true);
    ANAart->setEnabled(true);
    Txtdes->setReadOnly(false);
    const bool articolo = !txtcodart->text().isEmpty();
    for (QLineEdit* e : {txtqua, TXTQUACOLLI, txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        e->setReadOnly(!articolo);
    if (!articolo)
        Txtdes->setFocus();
    else if (ctx().TESTcolli.toUpper() == QLatin1String("S"))
        TXTQUACOLLI->setFocus();
    else
        txtqua->setFocus();
}

// --- F1..F11 in the row state --------------------------------------------------------------------

int frmVendite::rigaSelezionataNumero() const {
    QTableWidgetItem* v = st.RIGAselezionata >= 0 ? COrpo->item(st.RIGAselezionata, posting::colonna::NumeroRiga) : nullptr;
    return v ? v->text().toInt() : 0;
}

void frmVendite::STORNArigaselezionata() {
    const int numrig = rigaSelezionataNumero();
    TotaliVendita totali = totaliFinestra();
    setEnabled(false);
    const EsitoStornoVendita e = STORNArigacorpo(*ctx().DBazienda, documento(), numrig, totali);
    setEnabled(true);
    if (e.eseguito) {
        mostraTotali(totali);
        st.NUMRIGAcorrente = numrig;
        st.PREZZOnettoriga = e.PREZZOnettoriga;
        for (auto* r : {RStesta.get(), RScorpo.get(), RSiva.get()})
            if (r)
                r->Requery();
        if (e.ricaricaLista) {
            PREPARAlistarighe();
            CARICAlistarighe();
        } else if (st.RIGAselezionata >= 0 && st.RIGAselezionata < COrpo->rowCount()) {
            VISUALIZZAriga(st.RIGAselezionata + 1, false, QString(), true, QString());
        }
        st.DESCRIZIONIaggiuntive = false;
        st.TIPOarticolo.clear();
        VISUALIZZAtestata();
        AGGIORNAsaldo();
        st.OPERAZIONEvariata = true;
    }
}

void frmVendite::ESEGUEtastoFarticoli(int n) {
    const QString stato = st.STATOfinestra.toUpper();
    const bool libero = rigaLibera();
    const bool selezionata = stato == QLatin1String("CORPOSELEZIONATO") && st.RIGAselezionata >= 0;
    const QString codice = txtcodart->text();
    auto fineRiga = [this] {
        AZZERAinputriga();
        txtcodart->setFocus();
    };
    switch (n) {
    case 1:
        if (libero) {
            articles::ANALISIprezzi(codice);
            txtqua->setFocus();
        } else if (selezionata) {
            QString rifiuto;
            if (!st.RIGHEmodificabili)
                rifiuto = s("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa).");
            else if (st.TIPOarticolo == QLatin1String("F"))
                rifiuto = s("Attenzione : Impossibile modificare righe di articoli fiscali (procedere con lo storno).");
            else if (st.TIPOarticolo == QLatin1String("C"))
                rifiuto = s("Attenzione : Impossibile modificare articoli composti o inseriti in una composizione "
                            "(procedere con lo storno).");
            if (!rifiuto.isEmpty()) {
                MsgBox(rifiuto, dialogs::vbOKOnly);
                COrpo->setFocus();
                return;
            }
            MODIFICAriga();
        }
        return;
    case 2:
        if (!libero)
            return;
        if (vb::IsNumeric(txtqua->text())) {
            posting::MODIFICAscorta(posting::numero(txtqua->text()), codice, s("SCORTA"));
            CARICAarticolo();
        } else {
            MsgBox(s("Digitare la quantità da aggiungere o diminuire al valore attuale della scorta minima."),
                   dialogs::vbOKOnly);
        }
        txtqua->setFocus();
        return;
    case 3:
        if (libero) {
            articles::VEDEprenotazioni(codice, QString(), false);
            scheda(1);
            txtqua->setFocus();
        } else if (selezionata) {
            if (!st.RIGHEmodificabili) {
                MsgBox(s("Attenzione : Impossibile modificare (Ri.Ba o Tratta già emessa)."), dialogs::vbOKOnly);
                COrpo->setFocus();
                return;
            }
            if (!ctx().UTENTEabilitatomodifiche) {
                MsgBox(s("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOKOnly);
                return;
            }
            const int r = MsgBox(s("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "),
                                 dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
            st.RISPOSTA = r == dialogs::vbYes ? s("6") : s("7");
            if (r == dialogs::vbYes)
                STORNArigaselezionata();
            fineRiga();
        }
        return;
    case 4:
        if (libero) {
            if (txtqua->text().isEmpty()) {
                MsgBox(s("Attenzione: Impossibile inserire prenotazione (quantità non inserita)."), dialogs::vbOKOnly);
                txtqua->setFocus();
                return;
            }
            if (SCRIVEriga(s("F4"), s("VP"), Currency()).isEmpty())
                fineRiga();
        } else if (selezionata) {
            QString chiave = s("F4");
            SALVAmodificariga(chiave);
            fineRiga();
        }
        return;
    case 5:
        if (!libero)
            return;
        // The 0 an emptied quantity box shows on leaving is no quantity typed: nothing to order.
        if (txtqua->text().isEmpty() || (vb::IsNumeric(txtqua->text()) && posting::numero(txtqua->text()).isZero())) {
            MsgBox(s("Attenzione: Impossibile inserire ordine (quantità non inserita)."), dialogs::vbOKOnly);
            txtqua->setFocus();
            return;
        }
        if (TXTFOR->text().isEmpty()) {
            MsgBox(s("Attenzione: Impossibile inserire ordine (fornitore non definito)."), dialogs::vbOKOnly);
            txtqua->setFocus();
            return;
        }
        if (TXTFOR->text().toUpper() == QLatin1String("GEN")) {
            const int r = MsgBox(s("Attenzione: Inserimento ordine per il fornitore generico. SI VUOLE COMUNQUE PROCEDERE ?"),
                                 dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
            st.RISPOSTA = r == dialogs::vbYes ? s("6") : s("7");
            if (r != dialogs::vbYes) {
                txtqua->setFocus();
                return;
            }
        }
        if (SCRIVEriga(s("F5"), s("VP"), posting::numero(txtqua->text())).isEmpty())
            fineRiga();
        return;
    case 6:
        if (libero && SCRIVEriga(s("F6"), s("OC"), posting::numero(txtqua->text())).isEmpty())
            fineRiga();
        return;
    case 8:
        if (libero) {
            setEnabled(false);
            const QString chiave = txtgen1->text() + txtgen2->text();
            registries::RichiestaScheda r;
            r.tipoScheda = s("SCHEART");
            r.codice1 = codice;
            r.codice2 = chiave;
            r.sorgente = s("(vlm_01c INNER JOIN vlm_01t ON (vlm_01T.TIPO = vlm_01C.TIPO) "
                           " AND (vlm_01T.OPERAZIONE = vlm_01C.OPERAZIONE)) "
                           " LEFT JOIN vlm_ART ON vlm_01C.CODICE = vlm_ART.CODICE ");
            r.ordine = s(" order by vlm_01C.DATAOP ");
            r.campo1 = s("vlm_01C.CODICE");
            r.campo2 = chiave.isEmpty() ? QString() : s(" NUMPER ");
            r.avvisaSeVuota = true;
            registries::mostraScheda(r);
            setEnabled(true);
            txtqua->setFocus();
        }
        return;
    case 9:
        if (libero && SCRIVEriga(s("F9"), s("VE"), Currency()).isEmpty()) {
            // A permanent sale outside the stock stays for the next row.
            const bool fuori = st.FUORIMAGAZZINOfisso;
            AZZERAinputriga();
            st.FUORIMAGAZZINOfisso = fuori;
            CHKFUO->setChecked(fuori);
            txtcodart->setFocus();
        }
        return;
    case 10:
        if (!libero)
            return;
        if (!codice.isEmpty() && !varianti(st.TIPOarticolo) && st.CAMPOaggiorna.isEmpty()) {
            const QString base = articles::CERCAcodicecompatibile(codice);
            if (!base.isEmpty()) {
                const QString scelto = articles::VISUALIZZAcompatibilita(base);
                if (!scelto.isEmpty()) {
                    txtcodart->setText(scelto);
                    CARICAarticolo();
                }
            }
            txtqua->setFocus();
        } else if (varianti(st.TIPOarticolo) && st.CAMPOaggiorna.isEmpty()) {
            const QString chiave = articles::HELPvarianti(st.TIPOarticolo, codice);
            if (!chiave.isEmpty()) {
                txtgen1->setText(chiave.mid(0, 5));
                txtgen2->setText(chiave.mid(5, 5));
            }
            txtgen1->setFocus();
        } else {
            const RigaVendita riga = legameRiga_.leggi();
            posting::AGGIORNAcampoarticolo(riga, st.CAMPOaggiorna, st.CODICEpromozione, LIStino->currentText(),
                                           txtcodint->text(), txtpre->text());
            const QHash<QString, QLineEdit*> campi{{s("CODCASA"), Txtcodcas}, {s("DESCRIZ"), Txtdes},
                                                   {s("BARCODE"), txtbar},    {s("PREZZO"), txtpre},
                                                   {s("ALTROCOD"), txtcodint}};
            campi.value(st.CAMPOaggiorna, txtqua)->setFocus();
            st.CAMPOaggiorna.clear();
        }
        return;
    case 11:
        if (libero) {
            posting::INFOarticolo(codice, txtCODcli->text(), s("C"));
            txtqua->setFocus();
        }
        return;
    default:
        return;
    }
}

} // namespace velmo::sales
