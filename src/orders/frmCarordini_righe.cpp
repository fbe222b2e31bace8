// The receipt dialog's lines: the list filled, a line shown and confirmed, the order line
// reordered or settled, another supplier's orders, the row amounts, the supplier panel and the
// card of what has been loaded.
#include "orders/frmCarordini.h"

#include "articles/liste_articolo.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"
#include "posting/vendita_aperta.h"
#include "purchases/acquisizione_ordini.h"
#include "registries/servizi.h"
#include "sales/frmVendite_campo.h"
#include "util/module1.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace velmo::orders {

using posting::numero;
using posting::testoNumero;
using vb::Currency;

namespace {
// Some messages contain accented letters, such as "quantità", so the literals are read as UTF-8.
QString s(const char* t) { return QString::fromUtf8(t); }
// Only the bare "0" counts, not "0,00". It is used on texts taken straight from the cells, before
// the prices get their decimals.
bool zeroOVuoto(const QString& t) { return t.isEmpty() || t == QLatin1String("0"); }
} // namespace

// A null item or a missing cell gives an empty text, so callers can pass RIGAcorrente without
// testing it. Any item of the row will do, as only its row number is used.
QString frmCarordini::cella(const QTableWidgetItem* voce, int colonna) const {
    if (!voce)
        return {};
    const QTableWidgetItem* c = COrpo->item(voce->row(), colonna);
    return c ? c->text() : QString();
}

int frmCarordini::rigaDi(const QTableWidgetItem* voce) const { return voce ? voce->row() : -1; }

// The box the keyboard goes to for a quantity: the packages when TESTcolli is "S", otherwise the
// pieces.
QLineEdit* frmCarordini::campoQuantita() const {
    return ctx().TESTcolli == QLatin1String("S") ? TXTQUACOLLI : TXTQUA;
}

// The one table of the row's boxes. preparaCampi takes from it the Enter order and the input
// rules, dichiaraRiga the link to EditorCarico; a box added here enters all three, and its
// position matters.
util::CaselleRiga<EditorCarico> frmCarordini::caselleRiga() const {
    using R = EditorCarico;
    using C = util::CasellaRiga<R>;
    using P = util::riga::Posto;
    // A load's figures take no minus but the discounts'; its quantity may be none, refused as the
    // window has always worded it.
    using util::riga::regola;
    using util::riga::senzaSegno;
    return {
        {TXTQUACOLLI, P::Colli, C::testo(&R::TXTQUACOLLI), senzaSegno(regola(P::Colli))},
        {TXTQUA, P::Quantita, C::testo(&R::TXTQUA),
         senzaSegno(regola(P::Colli)).conMessaggio(QStringLiteral("Attenzione: Valore errato."))},
        {txtpre, P::Prezzo, C::testo(&R::txtpre), senzaSegno(regola(P::Prezzo))},
        {TXTSCO1, P::Sconto, C::testo(&R::sco, 0)},
        {TXTSCO2, P::ScontoIntero, C::testo(&R::sco, 1)},
        {TXTSCO3, P::ScontoIntero, C::testo(&R::sco, 2)},
        {TXTSCO4, P::ScontoIntero, C::testo(&R::sco, 3)},
    };
}

// Ties the boxes to the fields of EditorCarico. editor() then reads them together, and
// CALCOLAtotaleriga uses the same link both to read and to write back. The two values given as
// functions are not boxes of their own: the article type and the five list prices grouped in an
// array.
void frmCarordini::dichiaraRiga() {
    using R = EditorCarico;
    legameRiga_.testo(TXTCODART, &R::TXTCODART).testo(txtdes, &R::txtdes);
    util::riga::lega(legameRiga_, caselleRiga());
    legameRiga_.testo(TXTCODIVA, &R::TXTCODIVA)
        .testo(txtiva, &R::txtiva)
        .testo(TXTFOR, &R::TXTFOR)
        .testo(TXTEDI, &R::TXTEDI)
        .testo(txtTIPOarticolo, &R::txtTIPOarticolo)
        .testo(Txtcodcas, &R::Txtcodcas)
        .testo(TXTultPREACQ, &R::TXTultPREACQ)
        .testo(TXTGEN1, &R::TXTGEN1)
        .testo(TXTGEN2, &R::TXTGEN2)
        .testo(TXTDATArichi, &R::TXTDATArichi)
        .testo(txtdatsca, &R::txtdatsca)
        .valore<QString>(&R::TIPOarticoloriga, [this] { return TIPOarticoloriga; })
        .valore<std::array<QString, 5>>(&R::lis, [this] {
            return std::array<QString, 5>{txtlis1->text(), txtlis2->text(), txtlis3->text(), txtlis4->text(),
                                          txtlis5->text()};
        });
}

// Returns a copy of the editor as it is now; later typing does not reach it.
EditorCarico frmCarordini::editor() const { return legameRiga_.leggi(); }

// Identifies the order line to settle: its id from the current line, 0 when there is none, the
// article code from the editor and the supplier whose orders are listed. As the code comes from
// TXTCODART, it has to be called before AZZERAinputriga.
ChiaveOrdine frmCarordini::chiave() const {
    const QTableWidgetItem* voce = RIGAcorrente ? COrpo->item(RIGAcorrente->row(), colArticolo) : nullptr;
    return {voce ? voce->data(kChiaveOrdine).toLongLong() : 0, TXTCODART->text(),
            ALTROfornitore ? CODICEaltrofornitore : ACQclifor};
}

// --- the list --------------------------------------------------------------------------------

void frmCarordini::CARICAlistaordini() {
    riempimento_ = true;
    QFont f = COrpo->font();
    f.setPointSize(9);
    COrpo->setFont(f);
    // clear() deletes the items, so the old RIGAcorrente must not be used from here until
    // rendeCorrente sets it again below.
    COrpo->clear();
    COrpo->setRowCount(0);
    COrpo->setColumnCount(NUMEROcolonne);
    QStringList titoli;
    for (const IntestazioneColonna& c : COLONNEordini)
        titoli << QString::fromUtf8(c.testo);
    COrpo->setHorizontalHeaderLabels(titoli);
    for (int i = 0; i < NUMEROcolonne; ++i) {
        // A width of 0 hides the column. The others are divided by 12, so 1200 becomes 100 pixels.
        COrpo->setColumnHidden(i, COLONNEordini[i].twips == 0);
        if (COLONNEordini[i].twips)
            COrpo->setColumnWidth(i, COLONNEordini[i].twips / 12);
    }
    QList<RigaOrdine> righe;
    if (ACQrs && ctx().DBazienda) {
        const QDate data = ACQrstesta && !ACQrstesta->EOF_() ? (*ACQrstesta)[s("DATA")].date() : QDate();
        righe = righeOrdini(*ctx().DBazienda, *ACQrs, ACQclifor, data, A_scontofor);
        ACQrs->Close();
    }
    // The recordset is used for one filling only. The pointer must not survive this call, because
    // CARICAaltrofornitore sets it to a local variable of its own.
    ACQrs = nullptr;
    COrpo->setRowCount(static_cast<int>(righe.size()));
    for (int r = 0; r < righe.size(); ++r) {
        for (int c = 0; c < NUMEROcolonne; ++c) {
            auto* voce = new QTableWidgetItem(righe[r].c.value(c));
            if (c == colArticolo) {
                // The article cell carries what the rest of the dialog needs from the line: the
                // tag compared by lineaDi, the id read by chiave(), and a check box.
                voce->setData(Qt::UserRole, righe[r].tag);
                voce->setData(kChiaveOrdine, righe[r].id);
                voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
                voce->setCheckState(Qt::Unchecked);
            }
            COrpo->setItem(r, c, voce);
        }
    }
    // Codes as long as a barcode stay readable.
    for (int c : {colArticolo, colCasaUscita}) {
        // The column grows to fit its content but never shrinks below its designed width.
        const int progettata = COrpo->columnWidth(c);
        COrpo->resizeColumnToContents(c);
        COrpo->setColumnWidth(c, std::max(progettata, COrpo->columnWidth(c)));
    }
    riempimento_ = false;
    // For another supplier the title has already been set by CARICAaltrofornitore.
    if (!ALTROfornitore)
        setWindowTitle(s("Acquisizione ordini del fornitore") + s("  ") + ACQno_me);
    COrpo->setVisible(true);
    // With no rows item() returns null, and the test below then skips showing a line.
    rendeCorrente(COrpo->item(0, colArticolo));
    if (RIGAcorrente) {
        MOSTRArigaordine();
        TXTSCO1->setText(testoNumero(A_scontofor));
    }
    if (INPUTarticolo)
        IMPOSTAtastiarticolo();
    else
        IMPOSTAtastiriga();
    QCoreApplication::processEvents();
}

// --- one line --------------------------------------------------------------------------------

void frmCarordini::MOSTRArigaordine() {
    QTableWidgetItem* v = RIGAcorrente;
    if (!v)
        return;
    // The flag stays up until the boxes are filled, so that no half-filled line is recalculated
    // and no change of code is offered for F10.
    riempimento_ = true;
    txtdes->setText(cella(v, colDescrizione));
    TXTQUACOLLI->setText(s("1"));
    TXTQUA->setText(cella(v, colOrdinato));
    TIPOarticoloriga = cella(v, colTipo).toUpper();
    if (TIPOarticoloriga == QLatin1String("D"))
        TIPOarticoloriga.clear();
    for (QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        e->setText(s("0"));
    // The variant cell joins both halves, five characters each, as NUMPER does: "0001200003" fills
    // TXTGEN1 with "00012" and TXTGEN2 with "00003".
    if (!TIPOarticoloriga.isEmpty()) {
        const QString variante = cella(v, colVariante);
        TXTGEN1->setText(variante.mid(0, 5));
        TXTGEN2->setText(variante.mid(5, 5));
    }
    const bool varianti = TIPOarticoloriga == QLatin1String("A") || TIPOarticoloriga == QLatin1String("E") ||
                          TIPOarticoloriga == QLatin1String("V");
    if (varianti) {
        TXTGEN1->setVisible(true);
        TXTGEN2->setVisible(true);
        lblvariante->setVisible(true);
    }
    Txtcodcas->setText(cella(v, colCodcasa));
    TXTCODIVA->setText(cella(v, colCodiva));
    txtiva->setText(cella(v, colCodiva));
    TXTFOR->setText(cella(v, colCodicefo));
    TXTEDI->setText(cella(v, colCodicepro));
    txtTIPOarticolo->setText(cella(v, colTipo).toUpper());
    txtpre->setText(cella(v, colPrezzo));
    // The price falls back in steps. With an order price of "0" the last price of the supplier is
    // taken together with its discount; if that is empty or "0" too, the last purchase price
    // follows, and the discount stays as set.
    if (zeroOVuoto(txtpre->text())) {
        txtpre->setText(cella(v, colUltprefor));
        TXTSCO1->setText(cella(v, colUltscofor));
    }
    if (zeroOVuoto(txtpre->text()))
        txtpre->setText(cella(v, colUltprezzoa));
    TXTCODART->setText(cella(v, colCodart));
    const std::array<QLineEdit*, 5> lis{txtlis1, txtlis2, txtlis3, txtlis4, txtlis5};
    const std::array<QLineEdit*, 5> ric{TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5};
    for (int i = 0; i < 5; ++i) {
        lis[i]->setText(cella(v, colListino1 + i));
        ric[i]->setText(cella(v, colRic1 + i));
    }
    txtbar->setText(cella(v, colBarcode));
    txtcodint->setText(cella(v, colAltrocod));
    RIGAineditor = true;
    // Needs TXTCODART, filled above, to find the article. It may replace the price and the first
    // discount, so it comes after the fallbacks and before the prices get their decimals.
    VISUALIZZAdatifornitore();
    // The prices with their decimals, as a price typed shows ("9,00", not "9").
    for (QLineEdit* e : {txtpre, txtlis1, txtlis2, txtlis3, txtlis4, txtlis5})
        if (vb::IsNumeric(e->text()))
            caselle::mostra(e, numero(e->text()));
    riempimento_ = false;
    // The changes above ran with the reactions silenced, so the total is worked out once here, on
    // the complete line.
    CALCOLAtotaleriga();
    accordaTasti();
}

// Confirms the current line with F4 (115), F5 (116), F6 (117) or F9 (120). The checks and
// questions come first, then the writing; only after that is the line removed and the next one
// shown. Each refusal returns before the removal, so the line stays in the list.
void frmCarordini::CONFERMAriga(int codice) {
    if (!RIGAcorrente || !ctx().DBazienda)
        return;
    db::Database& db = *ctx().DBazienda;
    // Packages and discounts that cannot be read get a neutral value, 1 and 0. The quantity and
    // the price have none, so the keyboard goes back to them instead.
    if (!vb::IsNumeric(TXTQUACOLLI->text()))
        TXTQUACOLLI->setText(s("1"));
    for (QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        if (!vb::IsNumeric(e->text()))
            e->setText(s("0"));
    if (!vb::IsNumeric(TXTQUA->text())) {
        TXTQUA->setFocus();
        return;
    }
    if (!vb::IsNumeric(txtpre->text())) {
        txtpre->setFocus();
        return;
    }
    // Returns true only for Yes. The pending events are run so the dialog is redrawn before the
    // work that follows.
    auto domanda = [](const QString& testo, int predefinito) {
        const int r = MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + predefinito);
        QCoreApplication::processEvents();
        return r == dialogs::vbYes;
    };
    // A price of 0 however its box shows it ("0,00" as its rule shows a price typed).
    if (numero(txtpre->text()).isZero() && (codice == 120 || codice == 116)) {
        const QString testo = codice == 120 ? s("Attenzione: Procedere con il carico di magazzino a pezzo 0 ? ")
                                            : s("Attenzione: Procedere con il carico in conto deposito a pezzo 0 ? ");
        if (!domanda(testo, dialogs::vbDefaultButton2)) {
            txtpre->setFocus();
            return;
        }
    }
    const Currency quantita = numero(TXTQUA->text());
    // A negative quantity would load a negative row and order more: refused before anything
    // is asked or written.
    if (quantita < Currency() || (vb::IsNumeric(TXTQUACOLLI->text()) && numero(TXTQUACOLLI->text()) < Currency())) {
        MsgBox(s("Attenzione: Valore errato."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        campoQuantita()->setFocus();
        return;
    }
    // Reordering writes no load row. After a Yes, the default here, it continues to the common end
    // below, where the line leaves the list like a loaded one.
    if (codice == 115) {
        if (!domanda(s("Attenzione: Procedere con il riordino di ") + TXTQUA->text() + s(" quantità ? "),
                     dialogs::vbDefaultButton1)) {
            COrpo->setFocus();
            return;
        }
        RIORDINAriga(quantita);
    } else if (codice == 116 || codice == 117 || codice == 120) {
        if (ACQrstesta && !ACQrstesta->EOF_())
            SCORPOROiva = (*ACQrstesta)[s("SCODE")].str().toUpper() == QLatin1String("S");
        const QString tasto = codice == 116 ? s("F5") : codice == 117 ? s("F6") : s("F9");
        const QString tqua = codice == 116 ? s("CD") : codice == 117 ? s("OF") : s("AM");
        // The settlement is chosen first, so that the row, its order line and the sale prices
        // are written together. A row the purchase refuses (invoiced delivery note, issued
        // bill, archive error) is reported by the writer; the line stays and its order line is
        // left as it was.
        const SaldoOrdine saldo = chiedeSaldo(db, chiave(), quantita);
        QCoreApplication::processEvents();
        // The five list prices are passed on only with F9; the other keys give the writer a null
        // pointer.
        const std::array<QString, 5> listini{txtlis1->text(), txtlis2->text(), txtlis3->text(), txtlis4->text(),
                                             txtlis5->text()};
        // Kept to be put back when the writing throws, so that a row which was not loaded does not
        // use up a row number.
        const int numrig = A_numrig;
        try {
            if (!CARICAriga(db, documento, editor(), tasto, tqua, ACQclifor, A_numrig, chiave(), quantita, saldo,
                            codice == 120 ? &listini : nullptr))
                return;
        } catch (const JetError& e) {
            A_numrig = numrig;
            MsgBox(s("Attenzione: riga non caricata: ") + e.description(), dialogs::vbOKOnly);
            return;
        }
        COrpo->setFocus();
    } else {
        return;
    }
    AZZERAinputriga();
    // The position is read before removeRow, which deletes the item RIGAcorrente points to; the
    // pointer is then set to null so nothing follows it.
    const int posizione = rigaDi(RIGAcorrente);
    riempimento_ = true;
    COrpo->removeRow(posizione);
    riempimento_ = false;
    RIGAcorrente = nullptr;
    if (COrpo->rowCount() == 0) {
        MsgBox(s("Carico completato"), dialogs::vbOKOnly);
        chiude();
        return;
    }
    // The line that moved up into the same place becomes current, or the last one if the bottom
    // line was removed: from five lines, removing position 4 leaves four and min(4, 3) selects
    // position 3.
    rendeCorrente(COrpo->item(std::min(posizione, COrpo->rowCount() - 1), colArticolo));
    MOSTRArigaordine();
    COrpo->setFocus();
}

void frmCarordini::RIORDINAriga(Currency quantita) {
    // The namespace has to be written out: inside the class the plain name finds this member
    // function, not the free one that works on the database.
    if (ctx().DBazienda)
        orders::RIORDINAriga(*ctx().DBazienda, chiave(), quantita);
    COrpo->setFocus();
}

void frmCarordini::AGGIORNAordine(Currency caricata) {
    if (ctx().DBazienda)
        orders::AGGIORNAordine(*ctx().DBazienda, chiave(), caricata);
    COrpo->setFocus();
    QCoreApplication::processEvents();
}

// Carries out a function key for the boxes that do not handle it themselves. INPUTarticolo decides
// the meaning of several keys: F1 and F3 search while an article is being entered, but with a line
// open they show lists for that article.
void frmCarordini::SMISTAtastifunzione(int codice) {
    switch (codice) {
    case 112:
        if (INPUTarticolo)
            RICERCAarticolo(s("F1"));
        else
            articles::VEDEadozioni(TXTCODART->text(), txtbar->text(), false);
        break;
    case 113:
        RICERCAarticolo(s("F2"));
        break;
    case 114:
        if (INPUTarticolo)
            RICERCAarticolo(s("F3"));
        else
            articles::VEDEprenotazioni(TXTCODART->text(), QString(), false);
        break;
    case 115: case 116: case 117: case 120:
        CONFERMAriga(codice);
        break;
    case 118:
        // F7 looks for a supplier, and RICERCAarticolo passes the text of TXTCODART to the search
        // as its start, so the article code of the open line is removed first.
        if (!INPUTarticolo)
            TXTCODART->clear();
        RICERCAarticolo(s("F7"));
        break;
    case 119:
        if (INPUTarticolo)
            RICERCAarticolo(s("F8"));
        break;
    case 121:
        if (INPUTarticolo)
            RICERCAarticolo(s("F10"));
        break;
    case 122:
        // F11 goes back to entering an article: mode, key bar, empty editor, then the keyboard on
        // the code. It returns at once, because the focus choice below would otherwise apply.
        INPUTarticolo = true;
        IMPOSTAtastiarticolo();
        TXTCODART->setEnabled(true);
        AZZERAinputriga();
        TXTCODART->clear();
        RIGAineditor = false;
        TXTCODART->setFocus();
        QCoreApplication::processEvents();
        return;
    default:
        return;
    }
    // With lines left the focus follows the mode: the quantity or the code while an article is
    // being entered, the quantity for a line reached by a search, otherwise the list.
    if (COrpo->rowCount() > 0 && !chiusa_) {
        if (INPUTarticolo)
            (RIGAineditor ? campoQuantita() : TXTCODART)->setFocus();
        else if (RIGAdaricerca)
            TXTQUA->setFocus();
        else
            COrpo->setFocus();
        QCoreApplication::processEvents();
        return;
    }
    // Reached when the list is empty or chiusa_ is set. The supplier passed is ACQclifor, that of
    // the load, even while the orders of another one are listed.
    if (ctx().DBazienda)
        CHIUDEordinirimasti(*ctx().DBazienda, ACQclifor);
    chiude();
}

// Replaces the list with the open orders of another supplier, whose code RICERCAarticolo left in
// TXTCODART after F7. ACQclifor does not change: rows are still loaded under it, while chiave()
// settles the order lines against CODICEaltrofornitore.
void frmCarordini::CARICAaltrofornitore() {
    if (!ctx().DBazienda)
        return;
    const QString codice = TXTCODART->text();
    TXTCODART->clear();
    db::Recordset ordini = purchases::ordiniAperti(*ctx().DBazienda, codice);
    if (ordini.EOF_()) {
        // The list and the supplier its lines are settled against stay as they were.
        MsgBox(s("Nessun ordine in corso per il fornitore (") + codice + s(")."), dialogs::vbOKOnly);
        (TXTCODART->isEnabled() ? static_cast<QWidget*>(TXTCODART) : COrpo)->setFocus();
        return;
    }
    CODICEaltrofornitore = codice;
    setWindowTitle(s("Carico da altro fornitore (") + codice + s(")"));
    // Points to a local recordset, which is valid only because CARICAlistaordini uses it and sets
    // ACQrs to null before this function ends. ALTROfornitore is raised before that call, so the
    // new title is kept.
    ACQrs = &ordini;
    ALTROfornitore = true;
    CARICAlistaordini();
}

// --- amounts and panels ----------------------------------------------------------------------

void frmCarordini::CALCOLAtotaleriga() {
    // The boxes filled below would call cambiaImporto and come back here; the flag prevents that.
    riempimento_ = true;
    sales::campo::zeroSeVuote({txttotrig});
    // The boxes left empty get what they are completed with while the quantity and the price read
    // as numbers, as the typing leaves them; the total is of what each box's rule takes.
    if (vb::IsNumeric(TXTQUA->text()) && vb::IsNumeric(txtpre->text())) {
        EditorCarico e = legameRiga_.leggi();
        sales::campo::totaleRigaDigitata({e.TXTQUA, e.TXTQUACOLLI, e.txtpre, {&e.sco[0], &e.sco[1], &e.sco[2], &e.sco[3]}});
        // Only boxes left empty receive the completed values, so what the user is typing is not
        // rewritten under the cursor.
        legameRiga_.rimettiNeiVuoti(e);
    }
    const std::optional<Currency> totale =
        sales::campo::totaleRigaPreso(TXTQUA, TXTQUACOLLI, txtpre, {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4});
    // Without a total the previous figures stay. The unit price is the total over the quantity, 90
    // over 10 giving 9, and is skipped when either is zero, which also avoids dividing by zero.
    if (totale) {
        txttotrig->setText(posting::calcolo::testoTotaleRiga(*totale));
        const Currency quantita = caselle::presa(TXTQUA).value_or(Currency());
        if (!totale->isZero() && !quantita.isZero())
            TXTPREUNITARIO->setText(vb::Format(*totale / quantita, ctx().FORMATOprezzo));
    }
    riempimento_ = false;
}

// Works out the five list prices when a markup box is left. With an empty, unreadable or zero
// price there is nothing to start from, and the list prices stay as they are.
void frmCarordini::CALCOLAprezzivendita() {
    const QString prezzo = txtpre->text();
    if (prezzo.trimmed().isEmpty() || !vb::IsNumeric(prezzo) || numero(prezzo).isZero())
        return;
    riempimento_ = true;
    for (QLineEdit* e : {txtmag, TXTRIC1, TXTRIC2, TXTRIC3, TXTRIC4, TXTRIC5, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        if (e->text().trimmed().isEmpty())
            e->setText(s("0"));
    const std::array<QLineEdit*, 5> lis{txtlis1, txtlis2, txtlis3, txtlis4, txtlis5};
    // Passed in with the current texts and changed by the calculation; the boxes are rewritten
    // only if it returns true.
    std::array<QString, 5> listini;
    for (int i = 0; i < 5; ++i)
        listini[i] = lis[i]->text();
    if (orders::CALCOLAprezzivendita(prezzo, {TXTSCO1->text(), TXTSCO2->text(), TXTSCO3->text(), TXTSCO4->text()},
                                     txtiva->text(), txtmag->text(),
                                     {TXTRIC1->text(), TXTRIC2->text(), TXTRIC3->text(), TXTRIC4->text(), TXTRIC5->text()},
                                     listini))
        for (int i = 0; i < 5; ++i)
            lis[i]->setText(listini[i]);
    riempimento_ = false;
}

void frmCarordini::VISUALIZZAdatifornitore() {
    if (!ctx().DBazienda)
        return;
    const DatiFornitore d = datiFornitore(*ctx().DBazienda, TXTCODART->text(), ACQclifor);
    // Nothing of the previous article stays where this one has no figures.
    for (QLineEdit* e : {txttotven, txttotreso, txtdatcli, txtultqua, txtultpre, txtultpregen, txtultfor})
        e->clear();
    if (d.progressivi) {
        txttotven->setText(d.totaleAcquistato);
        txttotreso->setText(d.totaleReso);
    }
    // The panel's prices with the decimals of the company's prices, as the row's.
    const auto prezzo = [](const QString& t) {
        return vb::IsNumeric(t) ? caselle::testoCifra(numero(t), caselle::Regola::prezzo()) : t;
    };
    // When there is a last purchase, its gross price and discount also go into the line being
    // edited, over those of the order. An empty gross price leaves the price already there.
    if (d.ultimo) {
        txtdatcli->setText(d.data);
        txtultqua->setText(d.quantita);
        txtultpre->setText(prezzo(d.prezzo));
        if (!d.prezzoLordo.isEmpty())
            txtpre->setText(d.prezzoLordo);
        TXTSCO1->setText(d.sconto);
    }
    txtultpregen->setText(prezzo(cella(RIGAcorrente, colUltprezzoa)));
    txtultfor->setText(cella(RIGAcorrente, colUltfornit));
}

void frmCarordini::VISUALIZZAcarico() {
    setEnabled(false);
    // ACQark decides which pair of tables holds the load: rows and headers of vlm_01c and vlm_01t,
    // or of vlm_01cb and vlm_01tb for any other value.
    const bool fattura = ACQark.trimmed().toUpper() == QLatin1String("VLM_01T");
    const QString righe = fattura ? s("vlm_01c") : s("vlm_01cb");
    const QString testate = fattura ? s("vlm_01t") : s("vlm_01tb");
    registries::RichiestaScheda q;
    q.tipoScheda = s("SCHECAR");
    q.codice1 = QString::number(A_opemag);
    // Rows and header are joined on both type and operation. Both tables have these two columns,
    // which is why the search fields below carry the table name; a bare name would be ambiguous.
    q.sorgente = QStringLiteral("%1 INNER JOIN %2 ON %1.TIPO = %2.TIPO AND %1.OPERAZIONE = %2.OPERAZIONE")
                     .arg(righe, testate);
    q.ordine = s("numrig");
    q.campo1 = righe + s(".operazione");
    q.campo2 = righe + s(".tipo");
    q.tipoCliFor = s("F");
    registries::mostraScheda(q);
    setEnabled(true);
    QCoreApplication::processEvents();
    // Back to the quantity if a line was being edited, otherwise to the list. The dialog is
    // enabled before this, as a disabled window cannot take the keyboard.
    if (RIGAdaricerca || RIGAineditor)
        TXTQUA->setFocus();
    else
        COrpo->setFocus();
    activateWindow();
}

} // namespace velmo::orders
