// The rows page: the rows list, the article entry (code, barcode, article load), the row written
// by its key, the clearing of the row entry, the entry fields' focus rules and the page change
// (which posts the operation again).
#include "bookings/frmVenprenot.h"
#include "counter/finestre_vendita.h"

#include "articles/codice_articolo.h"
#include "articles/liste_articolo.h"
#include "bookings/prenot_articolo.h"
#include "bookings/prenot_lista.h"
#include "bookings/prenot_operazione.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/anagrafica_art.h"
#include "posting/articolo_vendita.h"
#include "posting/riga_vendita.h"
#include "posting/tasti_riga_vendita.h"
#include "util/module1.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>

namespace velmo::bookings {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

void frmVenprenot::PREPARAlistarighe() {
    COrpo->setSortingEnabled(false);
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(kColonneLista);
    const QStringList titoli{s("Codice"), s("CodiceCasa"), s("Descrizione"), s("Tipo oper."), QString::fromUtf8("Q.tà"),
                             s("Prezzo"), s("Sconti"),     s("Data e ora")};
    QStringList tutti = titoli;
    while (tutti.size() < kColonneLista)
        tutti << QString();
    COrpo->setHorizontalHeaderLabels(tutti);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int larghezze[] = {90, 110, 0, 90, 60, 75, 60, 90};
    for (int c = 0; c < kColonneLista; ++c) {
        if (c < colonna::Visibili) {
            COrpo->setColumnHidden(c, false);
            if (larghezze[c])
                COrpo->setColumnWidth(c, larghezze[c]);
        } else {
            COrpo->setColumnHidden(c, true);
        }
    }
    COrpo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    st.ORDINEcolonne = 1;
}

namespace {
void aggiungeLinea(QTableWidget* lista, const LineaRiga& l) {
    const int r = lista->rowCount();
    lista->insertRow(r);
    for (int c = 0; c < l.colonne.size() && c < lista->columnCount(); ++c) {
        auto* it = new QTableWidgetItem(l.colonne.at(c));
        if (c >= colonna::Quantita && c <= colonna::Sconti)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lista->setItem(r, c, it);
    }
    lista->item(r, 0)->setData(Qt::UserRole, l.numrig);
}
} // namespace

void frmVenprenot::CARICAlistarighe() {
    if (!testataAperta_ || numeroMostrato() == 0)
        return;
    ContestoLista c;
    c.operazione = TXTNUMOPE->text();
    c.TI_PO = TI_PO;
    try {
        const QList<LineaRiga> linee =
            bookings::CARICAlistarighe(*ctx().DBazienda, numeroMostrato(), c, st.ULTIMAriga, st.ARTICOLIinbusta);
        for (const LineaRiga& l : linee)
            aggiungeLinea(COrpo, l);
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
    }
    ORDINAlistarighe();
}

void frmVenprenot::ORDINAlistarighe() {
    COrpo->sortItems(14, st.ORDINEcolonne == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void frmVenprenot::IMPOSTAtastiinput() {
    barra(kBarraInput);
    const bool scuola = !TXTSCU->text().isEmpty() || !txtcla->text().isEmpty();
    tasto(8, scuola ? s("F&8 Suggerisce vendita") : s("F&8 Argomento"), listeAgiscono());
}

// Not a bar of the key table: its keys hang on the program, the automatic orders and the
// article's kind and variants.
void frmVenprenot::IMPOSTAtastimovimento() {
    // F2 has no action of its own on an article in hand: its caption stays, greyed.
    tasto(1, s("F&1 Analisi prezzi"), false);
    tasto(2, s("F&2 Modifica scorta minima"), false);
    for (int k = 3; k <= 8; ++k)
        tasto(k, QString(), false);
    tasto(9, s("F&9 Consegna"), true);
    tasto(10, s("F1&0 Articoli compatibili"), true);
    tasto(11, s("&F11 Info articolo"), true);
    if (PRO_GRAMMAMMA != QLatin1String("PREVENTIVI")) {
        tasto(3, s("F&3 Prenotazioni"), true);
        tasto(8, s("F&8 Vede adozioni"), true);
    }
    if (PRO_GRAMMAMMA.left(7) == QLatin1String("VENDITE") || PRO_GRAMMAMMA.left(7) == QLatin1String("PREN_VE")) {
        if (!ctx().ORDINIautomatici) {
            tasto(4, s("F&4 Prenota NO Ordine"), true);
            tasto(5, s("F&5 Prenota SI ordine"), true);
        } else {
            tasto(4, s("F&4"), false);
            tasto(5, s("F&5 Prenota"), true);
        }
        tasto(6, s("F&6 Omaggio"), true);
        tasto(7, s("F&7 Gestione Usato"), true);
    }
    const QString t = st.TIPOarticolo;
    if (t == QLatin1String("A"))
        tasto(10, s("F1&0 Taglie/colori"), true);
    else if (t == QLatin1String("E"))
        tasto(10, s("F1&0 Help uscite"), true);
    else if (t == QLatin1String("V"))
        tasto(10, s("F1&0 Help varianti"), true);
    else if (t == QLatin1String("L"))
        tasto(10, s("F1&0 Help lotti"), true);
    if (st.ARTICOLOconvarianti)
        tasto(7, s("F&7"), false);
}

void frmVenprenot::AZZERAinputriga() {
    if (st.MODOfinestra.isEmpty())
        return;
    for (QLineEdit* e : {txtcodart, Txtcodcas, txtcodint, txtbar, Txtdes, txtpre, txtgen1, txtgen2, txtgia, txtDisp,
                         txtnomecli, TXTQUACOLLI})
        e->clear();
    txtqua->setText(s("1"));
    for (QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txttotrig})
        e->setText(s("0"));
    CHKFUO->setChecked(false);
    txtdasta->setChecked(true);
    umArticolo_.clear();
    st.MODOriga = false;
    st.ARTICOLOconvarianti = false;
    st.TIPOarticolo.clear();
    st.CAMPOricerca.clear();
    st.CASTELLETTOmostrato = false;
    st.DOMANDAvenduto = false;
    for (QLineEdit* e : {txtgen1, txtgen2, txtnomecli, txttimov, txtquavar, txtprevar, txtscovar, txtdesartvar,
                         txtcodcasavar})
        e->clear();
    TXTDATACONS->setText(s("  /  /    "));
    txtdatsca->setText(s("  /  /    "));
    txtdatsca->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblvariante, txtgen1, txtgen2, LBLcliente, txtnomecli})
        w->hide();
    DATIidellavar->hide();
    if (ANAgrafica->currentIndex() == 3)
        scheda(1);
    st.MODOfinestra = s("INPUTLIBERO");
    if (ANAgrafica->currentIndex() == 1)
        IMPOSTAtastiinput();
}

void frmVenprenot::txtcodart_Invio() {
    const QString testo = txtcodart->text();
    if (testo.trimmed().isEmpty())
        return;
    const QString trovato = articles::RICERCACODICEarticolo(testo, numeroListino());
    if (txtcodart->isEnabled())
        txtcodart->setFocus();
    if (trovato.isEmpty()) {
        // A barcode unknown here may be adopted in other shops' lists.
        const bool barcode = testo.size() == 13 && std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.isDigit(); });
        if (barcode && ctx().ADOZIONIpresenti) {
            if (MsgBox(s("Si vogliono consultare le adozioni di altre zone ?"), dialogs::vbYesNo | dialogs::vbInformation) ==
                dialogs::vbYes)
                articles::CONSULTAaltreadozioni(testo);
        } else {
            MsgBox(s("Attenzione: Codice insesistente."), dialogs::vbOKOnly);
        }
        txtcodart->setFocus();
        return;
    }
    QString codice = trovato, barcode;
    for (const QString& marca : {articles::MARCAbarcode, articles::MARCAalternativo}) {
        const int p = codice.indexOf(marca);
        if (p >= 0) {
            barcode = codice.mid(p + marca.size(), 30);
            codice = codice.left(p);
        }
    }
    txtcodart->setText(codice);
    if (!barcode.isEmpty() && txtbar->text().isEmpty())
        txtbar->setProperty("barcodeLetto", barcode);
    CARICAarticolo();
    if (txtcodart->text().isEmpty())
        AZZERAinputriga();
}

void frmVenprenot::CARICAarticolo() {
    db::Database& db = *ctx().DBazienda;
    const QDate data = vb::parseDate(TXTDATOPE->text());
    QString codivaTestata;
    {
        const db::Recordset t = db.openRecordset(
            s("SELECT CODIVA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numeroMostrato()});
        if (!t.EOF_())
            codivaTestata = t[s("CODIVA")].str();
    }
    // The pupil's adoption list is only a warning: the entry goes on.
    if (ctx().AVVISOnonadottato == QLatin1String("S")) {
        QString scuola = TXTSCU->text();
        Alunno a{scuola.contains(s(" --(")) ? util::ESTRAEcodicelista(scuola, false) : scuola.trimmed(), txtcla->text(),
                 txtsezione->text()};
        try {
            const QString avviso = AVVISOadozione(db, txtcodart->text(), codivaTestata, data, a);
            if (!avviso.isEmpty())
                MsgBox(avviso, dialogs::vbOKOnly);
        } catch (const posting::PostingRefused&) {
        }
    }
    posting::RichiestaArticolo r;
    r.codice = txtcodart->text();
    r.listino = LIStino->currentText();
    r.barcodeLetto = txtbar->property("barcodeLetto").toString();
    r.barcodeMostrato = txtbar->text();
    r.codivaTestata = codivaTestata;
    r.dataTestata = data;
    r.programma = PRO_GRAMMAMMA;
    txtbar->setProperty("barcodeLetto", QVariant());
    posting::DatiArticolo d;
    try {
        d = posting::CARICAarticolo(db, r);
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        txtcodart->setFocus();
        return;
    }
    switch (d.esito) {
    case posting::EsitoArticolo::NonTrovato: txtcodart->clear(); return;
    case posting::EsitoArticolo::RifiutatoIva:
    case posting::EsitoArticolo::RifiutatoConai: txtcodart->setFocus(); return;
    case posting::EsitoArticolo::RifiutatoTipo: txtcodart->clear(); return;
    case posting::EsitoArticolo::Caricato: break;
    }
    Txtdes->setText(d.Txtdes);
    Txtcodcas->setText(d.Txtcodcas);
    txtcodint->setText(d.txtcodint);
    txtbar->setText(d.txtbar);
    txtpre->setText(d.txtpre);
    txtgia->setText(d.txtgia);
    Txtiva->setText(d.Txtiva);
    TXTultPREACQ->setText(d.TXTultPREACQ);
    TXTPESOART->setText(d.TXTPESOART);
    // The usual supplier: the one a booking with supplier order orders from.
    txtfor->setText(d.txtfor);
    if (!d.TXTGEN1.isEmpty() || !d.TXTGEN2.isEmpty()) {
        txtgen1->setText(d.TXTGEN1);
        txtgen2->setText(d.TXTGEN2);
    }
    st.TIPOarticolo = d.TIPOarticolo;
    umArticolo_ = d.Txtum;
    if (!d.Txtum.isEmpty())
        lbl_txtqua->setText(d.Txtum);
    st.ARTICOLOconvarianti = st.ARTICOLOconvarianti || d.ARTICOLOavarianti;
    if (d.LUNGHEZZAvariante)
        st.LUNGHEZZAvariante = d.LUNGHEZZAvariante;
    st.CONAIarticolo = !d.CONAIarticolo.isZero();
    txtdatsca->setEnabled(st.TIPOarticolo == QLatin1String("S"));
    // The variant fields of the kind: size and colour, issue (with the customer), free variant.
    LBLcliente->setVisible(d.mostraCliente);
    txtnomecli->setVisible(d.mostraCliente);
    if (!d.lblvariante.isEmpty()) {
        lblvariante->setText(d.lblvariante);
        lblvariante->show();
        txtgen1->show();
        txtgen2->show();
    }
    if (d.rigaDeposito) {
        const Currency disponibili = DISPONIBILITAarticolo(db, txtcodart->text(), posting::numero(d.txtgia),
                                                           posting::numero(d.txtgiacolli), ctx().DISPONIBILITAconordini);
        txtDisp->setText(posting::testoNumero(disponibili));
    }
    if (txtqua->text().trimmed().isEmpty())
        txtqua->setText(s("1"));
    DATIidellavar->hide();
    if (st.ARTICOLOconvarianti) {
        APREpannellovarianti();
        return;
    }
    if (GIAinoperazione())
        return;
    st.MODOriga = true;
    IMPOSTAtastimovimento();
    if (Txtdes->text().isEmpty())
        Txtdes->setFocus();
    else if (ctx().TESTcolli.toUpper() == QLatin1String("S"))
        TXTQUACOLLI->setFocus();
    else
        txtqua->setFocus();
}

bool frmVenprenot::GIAinoperazione() {
    const QString codice = txtcodart->text().toUpper();
    auto cella = [this](int r, int c) {
        const QTableWidgetItem* it = COrpo->item(r, c);
        return it ? it->text() : QString();
    };
    int trovata = -1;
    for (int r = 0; r < COrpo->rowCount() && trovata < 0; ++r)
        if (cella(r, colonna::CodiceArticolo).toUpper() == codice)
            trovata = r;
    if (trovata < 0)
        return false;
    COrpo->scrollToItem(COrpo->item(trovata, 0));
    const QString tqua = cella(trovata, colonna::Tqua).toUpper();
    // Already booked here: the user goes on with that booking (its delivery, its quantity).
    auto prenotazione = [this](int r, bool usato) {
        selezionaRiga(r);
        if (usato)
            st.INPUTusato = true;
        txtqua->setFocus();
        return true;
    };
    if (tqua == QLatin1String("VP") || tqua == QLatin1String("PU"))
        return prenotazione(trovata, tqua == QLatin1String("PU"));
    if (!st.DOMANDAvenduto && (tqua == QLatin1String("VE") || tqua == QLatin1String("VU"))) {
        st.RISPOSTAutente = QString::number(
            MsgBox(QString::fromUtf8("Attenzione : Testo già venduto, SI VUOLE COMUNQUE CONTINUARE ?"),
                   dialogs::vbYesNo + dialogs::vbDefaultButton2 + dialogs::vbInformation));
        st.DOMANDAvenduto = true;
        if (st.RISPOSTAutente.toInt() == dialogs::vbNo) {
            AZZERAinputriga();
            txtcodart->clear();
            txtcodart->setFocus();
            return true;
        }
    }
    // A later booking of the same article, after a sale of it.
    for (int r = trovata; r < COrpo->rowCount(); ++r)
        if (cella(r, colonna::Tqua).toUpper() == QLatin1String("VP") && cella(r, colonna::CodiceArticolo).toUpper() == codice)
            return prenotazione(r, false);
    return false;
}

void frmVenprenot::APREpannellovarianti() {
    IMPOSTAtastimovimento();
    DATIidellavar->show();
    scheda(3);
    txtdesartvar->setText(Txtdes->text());
    txtcodcasavar->setText(Txtcodcas->text());
    txtquavar->setText(txtqua->text());
    txtprevar->setText(txtpre->text());
    txtscovar->setText(TXTSCO1->text());
    for (int k : {2, 3, 8})
        CMD(k)->setEnabled(false);
    st.MODOriga = true;
    const bool variante = !txtgen1->isHidden() && txtgen1->isEnabled();
    if (variante)
        txtgen1->setFocus();
    else
        txtquavar->setFocus();
    VISUALIZZAgiacenzavariante();
    if (variante)
        txtgen1->setFocus();
}

QString frmVenprenot::SCRIVEriga(const QString& tastoRiga, const QString& tqua, Currency quaOrdine) {
    // A row keyed from the variant panel is written with the values typed there, also when
    // the key is pressed before the field is left.
    if (DATIidellavar->isVisible()) {
        txtqua->setText(vb::IsNumeric(txtquavar->text()) ? txtquavar->text() : s("1"));
        txtpre->setText(txtprevar->text().trimmed().isEmpty() ? s("0") : txtprevar->text());
        if (!txtscovar->text().trimmed().isEmpty())
            TXTSCO1->setText(txtscovar->text());
    }
    const std::optional<posting::RigaBanco> letta = rigaDaScrivere();
    if (!letta)
        return s("CAMPO");
    posting::RigaBanco r = *letta;
    // A new row is no used copy's: the copy picked is the used-book keys' own.
    r.USATOselezionato = {};
    // The quantity as the writer takes it: 0 (or no number) is one piece.
    const Currency quantita = r.quantita.isZero() ? Currency::fromInt(1) : r.quantita;
    const bool prenotazione = tqua.toUpper() == QLatin1String("VP");
    // Automatic orders: a booking with supplier order orders its whole quantity when the
    // availability shown does not cover it, nothing when it does.
    const bool automatica = prenotazione && tastoRiga.toUpper() == QLatin1String("F5") && ctx().ORDINIautomatici &&
                            !st.INPUTusato && !st.LISTAusatoaperta;
    if (automatica) {
        quaOrdine = quantita > posting::numero(txtDisp->text()) ? quantita : Currency();
        // Covered by what is available, and with a copy in stock beyond those booked, it goes
        // straight into the customer's envelope (the adoption entry's stock and booked when the
        // list is open).
        QString giacenza = txtgia->text(), prenotato = txtgiacolli->text();
        if (st.LISTAadozioniaperta && ADOzioni->currentRow() >= 0) {
            const int a = ADOzioni->currentRow();
            for (int c : {19, 6})
                if (!vb::IsNumeric(ADOzioni->item(a, c) ? ADOzioni->item(a, c)->text() : QString()))
                    ADOzioni->setItem(a, c, new QTableWidgetItem(s("0")));
            giacenza = ADOzioni->item(a, 19)->text();
            prenotato = ADOzioni->item(a, 6)->text();
        } else {
            for (QLineEdit* e : {txtgia, txtgiacolli})
                if (!vb::IsNumeric(e->text()))
                    e->setText(s("0"));
            giacenza = txtgia->text();
            prenotato = txtgiacolli->text();
        }
        r.inBusta = quantita <= posting::numero(txtDisp->text()) &&
                    posting::numero(giacenza) - posting::numero(prenotato) >= Currency::fromInt(1);
    }
    posting::VenditaAperta v = venditaCorrente();
    const posting::TotaliBanco prima = totaliMostrati();
    posting::TotaliBanco totali = prima;
    posting::EsitoRiga e;
    try {
        e = bookings::SCRIVEriga(*ctx().DBazienda, v, r, tastoRiga, tqua, quaOrdine, 0, st.ULTIMAriga, totali);
    } catch (const JetError& err) {
        MsgBox(erroreDatabase(err), dialogs::vbCritical);
        return s("ERRORE");
    }
    if (!e.scritta)
        return e.esito.isEmpty() ? s("NO") : e.esito;
    st.RIGHEmodificate = true;
    // On the rows page a gift counts its pieces in the quantity, though not in the amounts.
    if (tastoRiga.toUpper() == QLatin1String("F6"))
        totali.txtTOTqua += quantita;
    mostraTotali(prima, totali);
    // A booking takes its copies off the availability shown.
    if (prenotazione)
        txtDisp->setText(posting::testoNumero(posting::numero(txtDisp->text()) - quantita));
    // The rows just written join the list.
    QList<int> numeri{e.numrig};
    numeri += e.righeLegate;
    for (int n : numeri) {
        const db::Recordset riga = ctx().DBazienda->openRecordset(
            s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ?"), {v.operazione, TI_PO, n});
        if (riga.EOF_())
            continue;
        ContestoLista c;
        c.operazione = TXTNUMOPE->text();
        c.conai = st.CONAIarticolo;
        c.disponibilita = txtDisp->text();
        if (std::optional<LineaRiga> l = AGGIUNGErigalista(*ctx().DBazienda, riga, c)) {
            st.ARTICOLIinbusta = st.ARTICOLIinbusta || l->inBusta;
            aggiungeLinea(COrpo, *l);
        }
    }
    ORDINAlistarighe();
    // The header's figures (booked total, counts) as the row left them.
    VISUALIZZAtestata();
    return {};
}

posting::TotaliBanco frmVenprenot::totaliMostrati() const {
    return counter::totaliMostrati(TXTTOTOPE, Txttotpar, txtTOTqua, TXTTOTPARPRE);
}

void frmVenprenot::mostraTotali(const posting::TotaliBanco& prima, const posting::TotaliBanco& dopo) {
    if (dopo.TXTTOTOPE != prima.TXTTOTOPE)
        TXTTOTOPE->setText(posting::formato2(dopo.TXTTOTOPE));
    if (dopo.Txttotpar != prima.Txttotpar) {
        Txttotpar->setText(posting::formato2(dopo.Txttotpar));
        txtCdiffe->setText(posting::formato2(posting::numero(txtCdiffe->text()) + dopo.Txttotpar - prima.Txttotpar));
    }
    if (dopo.txtTOTqua != prima.txtTOTqua)
        txtTOTqua->setText(posting::formato2(dopo.txtTOTqua));
    if (dopo.TXTTOTPARPRE != prima.TXTTOTPARPRE)
        TXTTOTPARPRE->setText(posting::formato2(dopo.TXTTOTPARPRE));
}

// The row writers of a new entry; the lists, a selected row and used-book entry act through
// their own keys (ESEGUEtastoArticolo), and in any other mode these keys do nothing.
void frmVenprenot::ESEGUEtastoF4articoli(const QString& tastoRiga) {
    if (st.MODOfinestra != QLatin1String("INPUTLIBERO") || st.INPUTusato)
        return;
    if (txtqua->text().trimmed().isEmpty()) {
        MsgBox(QString::fromUtf8("Attenzione: Impossibile inserire prenotazione (quantità non inserita)."),
               dialogs::vbOKOnly);
        txtqua->setFocus();
        return;
    }
    // The F5 key orders the row's quantity from the supplier (the writer decides it under
    // automatic orders); F4 orders nothing.
    const Currency ordine = tastoRiga.toUpper() == QLatin1String("F5")
                                ? (vb::IsNumeric(txtqua->text()) && posting::numero(txtqua->text()) != Currency()
                                       ? posting::numero(txtqua->text())
                                       : Currency::fromInt(1))
                                : Currency();
    if (SCRIVEriga(tastoRiga, s("VP"), ordine).isEmpty()) {
        AZZERAinputriga();
        txtcodart->setFocus();
    }
}

void frmVenprenot::ESEGUEtastoF6articoli(const QString& tastoRiga) {
    if (st.MODOfinestra != QLatin1String("INPUTLIBERO"))
        return;
    if (SCRIVEriga(tastoRiga, s("OC")).isEmpty()) {
        AZZERAinputriga();
        txtcodart->setFocus();
    }
}

void frmVenprenot::ESEGUEtastoF9articoli(const QString& tastoRiga) {
    // A sale is also written from an entry just cleared (no mode).
    if (!st.MODOfinestra.isEmpty() && st.MODOfinestra != QLatin1String("INPUTLIBERO"))
        return;
    if (SCRIVEriga(tastoRiga, s("VE")).isEmpty()) {
        AZZERAinputriga();
        txtcodart->setFocus();
    }
}

void frmVenprenot::CAMBIAscheda(int precedente) {
    if (cambioScheda_)
        return;
    cambioScheda_ = true;
    struct Fine {
        bool& f;
        ~Fine() { f = false; }
    } fine{cambioScheda_};
    const int ora = ANAgrafica->currentIndex();
    if (!st.OPERAZIONEcaricata) {
        ANAgrafica->setCurrentIndex(0);
        IMPOSTAtastiricerca();
        TEricerca->setEnabled(true);
        TXTTESTricerca->setFocus();
        return;
    }
    // The header's note being typed stays in front with its keys: F4 saves it, Esc ends it.
    if (st.MODOfinestra == QLatin1String("TEST_NOTE")) {
        if (ora != 3)
            ANAgrafica->setCurrentIndex(3);
        txtnote->setFocus();
        return;
    }
    if (st.MODOfinestra == QLatin1String("NOTE_SALVATE")) {
        // The note editor ends: its frame goes, the header's keys come back.
        FRMnote->hide();
        IMPOSTAtastioperazione();
        st.MODOfinestra = s("INPUTLIBERO");
        TXTTESTricerca->setFocus();
        return;
    }
    // The header left while its customer data are typed is saved as F4 saves it, whatever page
    // takes its place; a header box that refuses what it holds keeps the header in front.
    if (precedente == 0 && ora != 0 && testataInModifica()) {
        ANAgrafica->setCurrentIndex(0);
        if (!caselle::applicaTutte(ANAgrafica->widget(0)))
            return;
        chiudeTestata();
        ANAgrafica->setCurrentIndex(ora);
    }
    if (precedente == 2 && ora != 2) {
        bool ok = false;
        const Currency diff = Currency::parse(txtPdiff->text().trimmed(), &ok);
        if (ok && diff >= Currency::fromInt(1) && !DATIidellavar->isVisible()) {
            st.RISPOSTAutente = QString::number(
                MsgBox(s("SI VUOLE VERAMENTE USCIRE SENZA INSERIRE PAGAMENTI ? "),
                       dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2));
            if (st.RISPOSTAutente.toInt() == dialogs::vbNo) {
                ANAgrafica->setCurrentIndex(2);
                return;
            }
        }
    }
    // A note being typed holds the rows page until F4 or Esc ends it.
    if (st.MODOfinestra == QLatin1String("NOTE") && precedente == 1 && ora != 1) {
        MsgBox(s("Salvare e premere ESC per terminare le note."));
        ANAgrafica->setCurrentIndex(1);
        Txtdes->setFocus();
        return;
    }
    if (st.ARTICOLOconvarianti)
        return;
    // Leaving a page posts the operation again with its current rows.
    if (st.RIGHEmodificate || precedente == 1) {
        setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RICALCOLAoperazione();
        VISUALIZZAtestata();
        QApplication::restoreOverrideCursor();
        setEnabled(true);
    }
    if (ora == 0 || ora == 2)
        AGGIUNGEpuntifidelity();
    const db::Recordset t = ctx().DBazienda->openRecordset(
        s("SELECT NOME, DATAultaccesso FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {numeroMostrato()});
    const QDate ultimo = t.EOF_() || t[s("DATAultaccesso")].isNull() ? QDate() : t[s("DATAultaccesso")].date();
    switch (ora) {
    case 0: {
        IMPOSTAtastioperazione();
        QString c = s("Vendite e prenotazioni  - Oper. ") + TXTNUMOPE->text() + s(" del ") + TXTDATOPE->text();
        if (ultimo.isValid() && !st.OPERAZIONEnuova)
            c += QString(10, QLatin1Char(' ')) + s(" -Ultimo accesso del cliente: ") + ultimo.toString(s("dd-MM-yy"));
        setWindowTitle(c);
        TXTTESTricerca->setFocus();
        return;
    }
    case 1: {
        QString c = s("Oper. ") + TXTNUMOPE->text() + s(" del ") + TXTDATOPE->text() + s(" -");
        const QString nome = t.EOF_() ? QString() : t[s("NOME")].str();
        if (!nome.isEmpty()) {
            QString scuola = TXTSCU->text();
            const int p = scuola.lastIndexOf(s(" --("));
            const QString codice = p >= 0 ? scuola.mid(p + 4).chopped(1) : QString();
            c += s("   ") + nome + s("  ") + codice + QLatin1Char(' ') + txtcla->text() + txtsezione->text();
        } else if (ultimo.isValid()) {
            c += QString(10, QLatin1Char(' ')) + s(" -Ultimo accesso cliente: ") + ultimo.toString(s("dd-MM-yy"));
        }
        setWindowTitle(c);
        ANAart->setEnabled(true);
        if (st.MODOriga && st.MODOfinestra == QLatin1String("CORPOSELEZIONATO") && !modificaRiga_) {
            // A row still selected: the row's own keys, not those of an article being typed; what
            // was typed over it stays in the boxes.
            const int r = COrpo->currentRow();
            const QTableWidgetItem* riga = r >= 0 ? COrpo->item(r, 0) : nullptr;
            if (riga && riga->data(Qt::UserRole).toInt() == st.NUMRIGAselezionata && !st.LISTAadozioniaperta &&
                !st.LISTAusatoaperta) {
                barraRiga();
                const QString tqua = counter::cella(COrpo, r, colonna::Tqua).toUpper();
                ANAart->setEnabled(tqua == QLatin1String("VP") || tqua == QLatin1String("PU"));
                if (!st.CAMPOricerca.isEmpty())
                    offreCampoArticolo(st.CAMPOricerca);
                f10RigaSelezionata();
                COrpo->setFocus();
            } else {
                selezionaRiga(r);
            }
        } else if (st.MODOriga && st.MODOfinestra == QLatin1String("CORPOSELEZIONATO")) {
            // The row being changed: F4 saves it, as before the page was left.
            posting::BarraTasti b;
            posting::MODIFICAriga(true, b);
            for (int i = 1; i <= 11; ++i)
                if (b[i].cambia)
                    tasto(i, b[i].caption, b[i].enabled);
                else
                    CMD(i)->setEnabled(b[i].enabled);
            txtqua->setFocus();
        } else if (st.MODOriga) {
            IMPOSTAtastimovimento();
            txtqua->setFocus();
        } else {
            IMPOSTAtastiinput();
            txtcodart->setFocus();
        }
        return;
    }
    case 2: ENTRApagamenti(); return;
    case 3:
        // Sent back to the rows page, which is prepared as any page change prepares it (its bar,
        // the keyboard in its code box): the guard of this change lets that one through.
        cambioScheda_ = false;
        ANAgrafica->setCurrentIndex(1);
        return;
    default: return;
    }
}

void frmVenprenot::collegaCampi() {
    // The dates: read exactly or refused with a message; a lot's expiry any year.
    for (QLineEdit* d : {txtdatconsbuo, txtdatapag, txtdataass, TXTDATACONS})
        campi_->dichiara({d, {}, {}, caselle::Regola::data()});
    campi_->dichiara({txtdatsca, {}, {}, caselle::Regola::data().senzaAnnoDiLavoro()});
    connect(ANAgrafica, &QTabWidget::currentChanged, this, [this](int ora) {
        const int prima = tabCorrente_;
        tabCorrente_ = ora;
        // The window shows the other-data page itself for the variant panel and the note.
        const bool pannello = ora == 3 && (!DATIidellavar->isHidden() || st.MODOfinestra == QLatin1String("TEST_NOTE"));
        if (!cambioScheda_ && !pannello)
            CAMBIAscheda(prima);
    });
    connect(TECMDSPORTA_0, &QPushButton::clicked, this, [this] { TECMDSPORTA_Click(0); });
    connect(TECMDSPORTA_1, &QPushButton::clicked, this, [this] { TECMDSPORTA_Click(1); });
    connect(TECMDSPORTA_2, &QPushButton::clicked, this, [this] { TECMDSPORTA_Click(2); });
    connect(TECMDSPORTA_3, &QPushButton::clicked, this, [this] { TECMDSPORTA_Click(3); });
    collegaCampiRiga();
    collegaCampiTestata();
}

void frmVenprenot::campoLasciato(QWidget* prima) {
    if (prima == TXTCAP)
        TXTCAP_cerca();
    if (prima == txtfidelity1 || prima == txtfidelity2) {
        // After the focus has moved: the questions must not run inside the focus change.
        QPointer<QLineEdit> casella = static_cast<QLineEdit*>(prima);
        QTimer::singleShot(0, this, [this, casella] {
            if (casella && !CONTROLLAcarta(casella))
                casella->setFocus();
        });
    }
}

void frmVenprenot::campoEntrato(QWidget* ora) {
    // No article in a note: the code box gives the keyboard back to the note's text.
    if (ora == txtcodart && st.MODOfinestra == QLatin1String("NOTE")) {
        txtcodart->clear();
        Txtdes->setFocus();
        return;
    }
    if (ora == TXTTESTricerca) {
        IMPOSTAcolori(TXTTESTricerca);
        st.TASTIdafinestra = false;
    } else if (ora != LIStino && ora != CHKFUO) {
        st.TASTIdafinestra = !campoConTasti(ora);
    }
    if (auto* e = qobject_cast<QLineEdit*>(ora))
        e->selectAll();
    // The page shown while the header's note is typed takes it back (CAMBIAscheda).
    if (ora == txtcodart && st.MODOfinestra != QLatin1String("TEST_NOTE"))
        st.MODOfinestra = s("INPUTLIBERO");
}

} // namespace velmo::bookings
