// The adoption-list window: the tab of orders (an article's figures, ordering for its supplier,
// deleting order lines) and the print of the class.
#include "adoptions/frmElenchi.h"
#include "adoptions/ordini_adozioni.h"

#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "util/module1.h"

#include <QApplication>
#include <QTableWidget>

namespace velmo::adoptions {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
QString testo(vb::Currency c) { return articles::finestre::testo(c); }
constexpr int SI_NO_SI = dialogs::vbYesNo | dialogs::vbInformation;
} // namespace

// The row, counted from 1, and its code are stored in RIGAcorrente and CODICEcorrente. Loading,
// confirming and deleting work on these and not on the list's selection, so they must be set
// before CARICAdatiordine is called.
void frmElenchi::ordini_ItemClick(int riga, bool allaQuantita) {
    if (ordini->currentRow() < 0 || testoRiga(ordini, riga).isEmpty()) {
        ordini->setFocus();
        return;
    }
    RIGAcorrente = riga;
    CODICEcorrente = testoRiga(ordini, riga);
    CARICAdatiordine();
    // The load leaves the focus on the list, so the move to the quantity comes after it. chiusa_
    // is tested because the load can show a message, during which the window still handles events.
    if (allaQuantita && !chiusa_)
        txtqua->setFocus();
}

void frmElenchi::CARICAdatiordine() {
    // No second pick while one loads (the list keeps the focus meanwhile).
    if (ordini->property("caricamento").toBool())
        return;
    // The busy mark is a property of the list itself. It has to come down after an exception too,
    // or every later pick would be ignored.
    ordini->setProperty("caricamento", true);
    const QString c = CODICEcorrente;
    marca(ordini, RIGAcorrente);
    const QTableWidgetItem* descr = ordini->item(RIGAcorrente - 1, 2);
    datistorici->setTitle(s("Dati storici. - Inserimento ordine per l'articolo codice ") + c + s("  ") +
                          (descr ? descr->text() : QString()));
    // The boxes are emptied before the read, so an article that is not found does not show the
    // previous one's figures under its own title.
    for (QLineEdit* e : datistorici->findChildren<QLineEdit*>())
        e->clear();
    TXTCODICE->setText(c);
    // The pointer is borrowed: archiviPrecedenti keeps ownership. It is null when last year's
    // archive is not available.
    db::Database* prec = ANNOPRECdisponibile && archiviPrecedenti.aperto(1) ? archiviPrecedenti.archivi[0].get() : nullptr;
    DatiOrdine d;
    try {
        d = adoptions::CARICAdatiordine(*ctx().DBazienda, c, ctx().DEPOSITOprincipale, prec, SCUOLAcorrente, txtclasse->text());
    } catch (...) {
        ordini->setProperty("caricamento", false);
        throw;
    }
    ordini->setProperty("caricamento", false);
    if (!d.trovato) {
        MsgBox(s("Attenzione: Codice articolo non trovato ") + c + s("."), dialogs::vbOKOnly);
        ordini->setFocus();
        return;
    }
    // txtqua_GotFocus tests this supplier, so it must be stored before the focus can reach the
    // quantity.
    FORNITOREarticolo = d.fornitore;
    CODBASEfornitore = d.codiceBase;
    CODICECASAarticolo = d.codiceCasa;
    txtord->setText(testo(d.ordinato));
    txtdao->setText(testo(d.daOrdinare));
    txtgia_ord->setText(d.giacenza);
    txtpre_ord->setText(d.prenotato);
    txtacq->setText(d.acquisto);
    txtres->setText(d.reso);
    TXTVEN->setText(d.venduto);
    Txtscor->setText(d.scorta);
    txtforabi->setText(d.fornitoreAbituale);
    txtveanpr->setText(testo(d.vendutoAnnoPrecedente));
    ordini->setFocus();
}

// Guards the quantity box: for an article without a supplier the focus is sent back to the list
// before anything can be typed. Otherwise the old text is selected, so typing replaces it.
void frmElenchi::txtqua_GotFocus() {
    if (FORNITOREarticolo.isEmpty()) {
        MsgBox(s("Attenzione : Impossibile ordinare, fornitore non definito in anagrafica articoli."), dialogs::vbOKOnly);
        ordini->setFocus();
        return;
    }
    txtqua->selectAll();
    TASTIform = false;
}

void frmElenchi::CONFERMAordine() {
    if (CODICEcorrente.isEmpty()) {
        ordini->setFocus();
        return;
    }
    // The article in hand orders from its own supplier with its own base code, whatever was
    // picked or walked before.
    const Conferma c = adoptions::CONFERMAordine(*ctx().DBazienda, CODICEcorrente, ctx().DEPOSITOprincipale,
                                                 ctx().CODICECASAordini, txtqua->text());
    // The quantity was passed as typed, and its check comes back as an outcome. Every case but
    // Fatto returns, so the lines after the switch run only for an order that went through.
    switch (c.esito) {
    case EsitoOrdine::ArticoloMancante:
        MsgBox(s("Attenzione: Codice articolo non trovato ") + CODICEcorrente + s("."), dialogs::vbOKOnly);
        ordini->setFocus();
        return;
    case EsitoOrdine::FornitoreMancante:
        MsgBox(s("Attenzione : Impossibile ordinare, fornitore non definito in anagrafica articoli."), dialogs::vbOKOnly);
        ordini->setFocus();
        return;
    case EsitoOrdine::QuantitaNonNumerica:
        MsgBox(s("Attenzione: Inserimento ordine impossibile (digitare la quantità da ordinare)."), dialogs::vbOKOnly);
        // Only a text that is not a number switches the confirm button off; a zero quantity leaves
        // it as it is.
        cmdconferma->setEnabled(false);
        txtqua->setFocus();
        return;
    case EsitoOrdine::QuantitaZero:
        MsgBox(s("Attenzione: Inserimento ordine impossibile(digitare la quantità da ordinare)."), dialogs::vbOKOnly);
        txtqua->setFocus();
        return;
    case EsitoOrdine::Fatto:
        break;
    }
    // The total on screen is brought up to date without reading the archive again: 5 in the box
    // and 3 confirmed give 8. An empty or non-numeric box counts as zero.
    const vb::Currency prima = vb::IsNumeric(txtdao->text()) ? vb::Currency::parse(txtdao->text()) : vb::Currency();
    txtdao->setText(testo(prima + c.quantita));
    txtqua->clear();
    ordini->setFocus();
}

// The answer is stored in RISPOSTAutente whether it is yes or no. After a yes the lists are
// reloaded even if no article was picked and nothing was deleted.
void frmElenchi::ELIMINArigaordine() {
    const int r = MsgBox(s("Attenzione: Confermare eliminazione ordine ? "), SI_NO_SI);
    RISPOSTAutente = QString::number(r);
    if (r != dialogs::vbYes) {
        ordini->setFocus();
        return;
    }
    if (!CODICEcorrente.isEmpty())
        adoptions::ELIMINArigaordine(*ctx().DBazienda, CODICEcorrente);
    CARICAelenco();
    // CARICAelenco ends on the first tab when it finds adoptions, so the orders tab is chosen
    // again after it.
    ANAGRAFICA->setCurrentIndex(2);
    ordini->setFocus();
}

void frmElenchi::ELIMINAordiniarticolo() {
    if (ordini->rowCount() == 0) {
        MsgBox(s("Nessun ordine da eliminare."), dialogs::vbOKOnly);
        ordini->setFocus();
        return;
    }
    const int r = MsgBox(s("Attenzione: Si stanno per eliminare tutti gli ordini dell'articolo, CONTINUARE COMUNQUE ? "), SI_NO_SI);
    RISPOSTAutente = QString::number(r);
    // The delete is itself part of the condition, so the order of the tests matters: it runs only
    // after a yes and with an article in hand. The lists are reloaded only if it returns more than
    // 0.
    if (r == dialogs::vbYes && !CODICEcorrente.isEmpty() &&
        adoptions::ELIMINAordiniarticolo(*ctx().DBazienda, CODICEcorrente) > 0) {
        CARICAelenco();
        ANAGRAFICA->setCurrentIndex(2);
    }
    ordini->setFocus();
}

// --- printing ------------------------------------------------------------------------------------

void frmElenchi::STAMPAclasse(QString modo) {
    // Modes S and V are accepted in small or capital letters; any other text, an empty one
    // included, becomes V.
    modo = modo.toUpper();
    if (modo != QLatin1String("S") && modo != QLatin1String("V"))
        modo = s("V");
    QString voce = SCUOLA->currentText();
    const QString scuola = util::ESTRAEcodicelista(voce, false);
    db::Database& db = *ctx().DBazienda;
    // The rows are read again from vlm_rad for the school and class now in the fields, so sorting
    // the list on screen does not change the print.
    db::Recordset elenco =
        db.openRecordset(s("SELECT * FROM vlm_rad WHERE scuola = ? AND classe = ?"), {scuola, txtclasse->text()});
    auto fine = [this] {
        setEnabled(true);
        ANAGRAFICA->setCurrentIndex(0);
        ADOzioni->setEnabled(true);
        ADOzioni->setFocus();
    };
    if (elenco.EOF_()) {
        setEnabled(true);
        MsgBox(s("Attenzione: Nessuna adozione."), dialogs::vbOKOnly);
        fine();
        return;
    }
    {
        // A stored SN is replaced by O in the archive itself. This must come before ditta is
        // opened, so that the recordset already reads the new value.
        const QVariant codice = db.scalar(s("SELECT prgstaELE FROM vlm_ditt LIMIT 1"));
        if (codice.toString() == QLatin1String("SN"))
            db.execute(s("UPDATE vlm_ditt SET prgstaELE = 'O'"));
    }
    db::Recordset ditta = db.openRecordset(s("SELECT * FROM vlm_ditt"));
    // The end of the recordset is tested before the field is read. A missing row and a null value
    // both lead to module O.
    const db::FieldValue modulo = ditta.EOF_() ? db::FieldValue() : ditta[s("prgstaELE")];
    XMODULOele = modulo.isNull() ? s("O") : modulo.str();
    setEnabled(false);
    // The modules listed print with orientation O and the others with V. A window opened from
    // STSCHE overrides this: module OP gives O, but from STSCHE it gives V.
    static const QStringList orizzontali{s("O"), s("OI"), s("OP"), s("OPI"), s("OPA")};
    QString orientamento = orizzontali.contains(XMODULOele) ? s("O") : s("V");
    QString codice = s("ELENCHI");
    if (DA_DOVE == QLatin1String("STSCHE")) {
        codice = s("STASCHE");
        orientamento = s("V");
    }
    // elenco and ditta are locals passed by address, so the print must not keep these pointers
    // after this method returns.
    print::STAmpe(modo, codice, XMODULOele, 1, s("STAELE"), &elenco, &ditta, &ditta, ctx().STAMPANTEcorrente, orientamento,
                     QString(), QString(), false, false, txtQualesez->text(), &ditta);
    // The window may be closed while the print runs; its widgets are then left alone and fine() is
    // skipped.
    if (chiusa_)
        return;
    fine();
    QApplication::processEvents();
}

} // namespace velmo::adoptions
