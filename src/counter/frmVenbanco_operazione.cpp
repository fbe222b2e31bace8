// The counter-sale window's operation: opening (lock, repairs, totals, accounting entry, screen),
// new sale, closing, browsing (navigation buttons, search box, daily sheet) and the rows list.
#include "counter/frmVenbanco.h"
#include "counter/finestre_vendita.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/blocchi.h"
#include "posting/coge_old_importi.h"
#include "posting/importi.h"
#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/testata.h"
#include "posting/totali.h"
#include "util/documenti_aperti.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace velmo::counter {

using posting::AGGIORNAsaldo;
using posting::CALCOLAimportiiva;
using posting::REGISTRAcontabilita;
using posting::formato2;
using posting::numero;

using vb::Currency;

namespace {
// Decodes Latin-1, which suits the SQL, field names and unaccented messages passed through it;
// texts with accented letters go through QString::fromUtf8 instead.
QString s(const char* t) { return QString::fromLatin1(t); }


QString testoData(const db::FieldValue& v) { return v.isNull() ? QString() : vb::dateText(v.date()); }

// nullVuoto decides what a null amount shows: an empty box when true, 0.00 when false. A stored
// zero reads 0.00 either way, so an empty box means there is no figure at all.
QString formato2(const db::FieldValue& v, bool nullVuoto) {
    if (v.isNull())
        return nullVuoto ? QString() : QStringLiteral("0.00");
    return vb::Format(v.cur(), QStringLiteral("0.00"));
}

} // namespace

// Leaves the four pointers null. A null RStesta is also how the opening methods learn that no sale
// was loaded, so nothing may use the recordsets after this without testing them.
void frmVenbanco::chiudeRecordset() {
    RStesta.reset();
    RScorpo.reset();
    RSiva.reset();
    RScoge.reset();
}

// Gathers what a posting needs from the boxes and the window state, so TXTNUMOPE and TXTOPECON
// must already hold the sale's numbers. It changes nothing; registraVendita carries the line
// number back into the state afterwards.
posting::Registrazione frmVenbanco::registrazioneVendita(bool nuova) const {
    posting::Registrazione r;
    r.operMoma = TXTNUMOPE->text();
    r.tipoMoma = TI_PO;
    r.numRiga = st.RIGAcontabile;
    r.tipoContabile = QStringLiteral("FTV");
    r.operazione = static_cast<qint32>(numeroIniziale(TXTOPECON->text()));
    r.nuoveRighe = nuova;
    r.programma = PRO_GRAMMAMMA;
    // The entry keeps the date stored in the sale's header while that record is at hand, otherwise
    // the window's date. The document date is the working date in both cases.
    r.dataIns = RStesta && !RStesta->eof() ? (*RStesta)[s("DATA")].date() : st.DATAfinestra;
    r.dataDoc = ctx().DATAlavoro;
    return r;
}

// Common path for writing the sale's entry: true creates it, false rewrites one already stored.
// The caller fills st.importi first and must have RScoge open, since it is dereferenced here; the
// other recordsets are passed as pointers.
void frmVenbanco::registraVendita(bool nuova) {
    rinnovaTestata();
    posting::Registrazione r = registrazioneVendita(nuova);
    // The balances give back what the archive's entry holds: every row written moved it since.
    if (!nuova)
        st.salvati = posting::righeRegistrate(*ctx().DBazienda, venditaAperta(), r.operazione);
    posting::REGISTRAcontabile(r, st.importi, st.salvati, *RScoge, RSiva.get(), RStesta.get(),
                                                    RScorpo.get());
    // The line number held by the descriptor after the posting is kept, so that the next
    // registrazioneVendita starts from it. CHIUDEoperazione sets it back to zero for the next
    // sale.
    st.RIGAcontabile = r.numRiga;
}

// Loads the sale whose number stands in TXTTESTricerca. Success is told only by RStesta: callers
// test it after the call and set OPERAZIONEaperta themselves. The steps build on one another:
// lock, missing records, totals, accounting entry, then the screen.
void frmVenbanco::CARICAoperazione() {
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor gives back the cursor and the enabled window on whichever way the method
    // ends: the early return, a caught error, or an exception that passes through.
    struct Ripristino {
        frmVenbanco* w;
        ~Ripristino() {
            QApplication::restoreOverrideCursor();
            w->setEnabled(true);
        }
    } ripristino{this};

    db::Database& db = *ctx().DBazienda;
    const qint64 n = numeroIniziale(TXTTESTricerca->text());
    PREPARAlistamovimenti();
    st.IMPORTOcliente = Currency();
    st.IMPORTOincassato = Currency();
    RStesta = std::make_unique<db::Recordset>(
        db.openRecordset(s("SELECT * FROM vlm_01t WHERE operazione = ? AND tipo = ?"), {n, TI_PO}));
    // The lock is asked for only when the header exists. A sale not found and a lock not obtained
    // end the same way: the window is reset to searching and RStesta stays null for the caller.
    if (RStesta->eof() || !blocco_->prende(ctx().UTENTEcorrente, *RStesta, s("vlm_01t"))) {
        RStesta.reset();
        CHIUDEoperazione(false);
        TXTTESTricerca->setFocus();
        return;
    }
    try {
        // t refers to the object RStesta owns. Requery refreshes that object in place, so t stays
        // usable through the whole block; replacing or resetting RStesta in here would leave it
        // dangling.
        db::Recordset& t = *RStesta;
        txtCODcli->setText(t[s("clifor")].str());
        TXTNUMOPE->setText(t[s("operazione")].str());
        TXTDATOPE->setText(testoData(t[s("data")]));
        TXTOPECON->setText(t[s("OPERCO")].str());
        TXTTOTOPE->setText(formato2(t[s("TOTALEL")], false));
        TXTTOTPARPRE->setText(formato2(t[s("TOTALEP")], true));
        // A header without customer type or code is completed in the archive, each field only if
        // empty: a header with code CL-GE and no type gets just the type C.
        if (t[s("TCLIFOR")].str().isEmpty() || t[s("clifor")].str().isEmpty()) {
            t.Edit();
            if (t[s("TCLIFOR")].str().isEmpty())
                t.set(s("TCLIFOR"), s("C"));
            if (t[s("clifor")].str().isEmpty())
                t.set(s("clifor"), s("CL-GE"));
            t.Update();
        }
        st.SCODEoperazione = t[s("scode")].str().toUpper() == QLatin1String("S");
        RScorpo = std::make_unique<db::Recordset>(db.openRecordset(
            s("SELECT * FROM vlm_01c WHERE operazione = ? AND tipo = ? ORDER BY numrig"), {n, TI_PO}));
        RSiva = std::make_unique<db::Recordset>(
            db.openRecordset(s("SELECT * FROM vlm_01i WHERE opermaga = ? AND tipo = ?"), {n, TI_PO}));
        RScoge = std::make_unique<db::Recordset>(db.openRecordset(
            s("SELECT * FROM vlm_01m WHERE opermoma = ? AND tipomoma = ? ORDER BY OPERAZIONE, NUMRIGA"), {n, TI_PO}));
        const qint32 coge = static_cast<qint32>(numeroIniziale(TXTOPECON->text()));
        // An existing sale may lack its VAT summary or its entry; what is missing is created
        // before the totals and the posting, which work on both. The recordsets were opened before
        // the insertion, hence the Requery.
        if (!st.OPERAZIONEnuova) {
            if (RSiva->eof()) {
                posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(n), TI_PO, coge);
                RSiva->Requery();
            }
            if (RScoge->eof()) {
                CREAregistrazionecontabile();
                RScoge->Requery();
            }
        }
        setWindowTitle(s("Oper. ") + TXTTESTricerca->text() + s(" del ") + TXTDATOPE->text() +
                       s(" - Vendita al banco "));
        if (st.OPERAZIONEnuova) {
            // Runs once for a sale created in this window: a later reopening (F2) finds the
            // summary and the entry in place and keeps the customer.
            TXTNUMOPE->setText(TXTTESTricerca->text());
            posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(n), TI_PO, coge);
            RSiva->Requery();
            AZZERAimporti();
            // Must come before CREAregistrazionecontabile, which takes the customer's account from
            // this box.
            if (PRO_GRAMMAMMA == QLatin1String("VENDITE_V"))
                txtCODcli->setText(s("CL-GE"));
            CREAregistrazionecontabile();
            RScoge->Requery();
            // Cleared only after summary and entry are written. If something throws earlier,
            // CHIUDEoperazione clears it, and the next opening goes through the repairs for an
            // existing sale.
            st.OPERAZIONEnuova = false;
        }
        if (!t[s("fat")].isNull()) {
            txtDfat->setText(testoData(t[s("datafat")]));
            txtNfat->setText(t[s("fat")].str());
            dnfat->show();
        }
        CONTROLLArighe();
        // Header and VAT summary are read again after the recalculation, so that the posting and
        // the screen work on its figures and not on those fetched before.
        posting::RICALCOLAopemaga::RICALCOLAtotali(s("vendite"), *RStesta, *RScorpo, *RSiva);
        RStesta->Requery();
        RSiva->Requery();

        // The sale's entry as stored, then rewritten from the recomputed summary.
        QString programma = PRO_GRAMMAMMA;
        posting::COGEcaricaimporti(programma, RScoge.get(), *RStesta, RScorpo.get(), *RSiva, st.salvati, false);
        st.IMPORTOincassato = Currency();
        // Customer, goods and VAT of the entry: one computation wherever the sale is posted.
        const posting::ArrayContabili calcolati = CALCOLAimportiiva(db, venditaAperta());
        // Indexes 1 to 3 match the slots of st.importi: customer, sales, VAT. Index 0 is unused. A
        // slot still false after the loop is filled from defaults.
        bool trovati[4] = {false, false, false, false};

        AZZERAimporti();
        // Each stored line is matched to a slot and gives it account, type and section, while the
        // amount comes from the new calculation. If the entry holds sales 100.00 and the rows now
        // make 110.00, slot 2 takes 110.00. Lines on the POS or cash account fill no slot: they
        // add up to what was collected.
        for (RScoge->Requery(); !RScoge->eof(); RScoge->MoveNext()) {
            const db::Recordset& m = *RScoge;
            const QString conto = m[s("CONTO")].isNull() ? s("CL-GE") : m[s("CONTO")].str().toUpper();
            // Gives the stored value, or the default when the line holds an empty one, so that a
            // slot is never left without type or section.
            auto oppure = [&m](const char* campo, const char* difetto) {
                const QString v = m[QLatin1String(campo)].str();
                return v.isEmpty() ? QLatin1String(difetto) : v;
            };
            // Only the generic customer's line is recognised here. A named customer's line leaves
            // trovati[1] false, and slot 1 is then built from the header's clifor below.
            if (m[s("TIPOMOVIMENTO")].str() == QLatin1String("R") && conto == QLatin1String("CL-GE")) {
                st.importi.conto[1] = conto;
                st.importi.tipo[1] = oppure("TCLIFOR", "C");
                st.importi.importo[1] = calcolati.importo[1];
                st.importi.sezione[1] = oppure("SEZIONE", "D");
                trovati[1] = true;
            } else if (posting::stessoConto(conto, ctx().CONTOvendite)) {
                st.importi.conto[2] = conto;
                st.importi.tipo[2] = oppure("TCLIFOR", "O");
                st.importi.importo[2] = calcolati.importo[2];
                st.importi.sezione[2] = oppure("SEZIONE", "A");
                trovati[2] = true;
            } else if (posting::stessoConto(conto, ctx().CONTOivavendite)) {
                st.importi.conto[3] = conto;
                st.importi.tipo[3] = oppure("TCLIFOR", "O");
                st.importi.importo[3] = calcolati.importo[3];
                st.importi.sezione[3] = oppure("SEZIONE", "A");
                trovati[3] = true;
            } else if (posting::stessoConto(conto, ctx().CONTOpos) || posting::stessoConto(conto, ctx().CONTOcassa)) {
                // Several collections of one sale add up: cash 20.00 and POS 30.00 give 50.00.
                st.IMPORTOincassato += m[s("IMPORTODOC")].cur();
            }
        }
        // Covers an entry whose customer line was not recognised in the loop: the account is the
        // header's customer, named or generic, with the usual type and section.
        if (!trovati[1]) {
            st.importi.conto[1] = t[s("clifor")].str();
            st.importi.tipo[1] = s("C");
            st.importi.importo[1] = calcolati.importo[1];
            st.importi.sezione[1] = s("D");
        }
        if (!trovati[2]) {
            st.importi.conto[2] = ctx().CONTOvendite;
            st.importi.tipo[2] = s("O");
            st.importi.importo[2] = calcolati.importo[2];
            st.importi.sezione[2] = s("A");
        }
        if (!trovati[3]) {
            st.importi.conto[3] = ctx().CONTOivavendite;
            st.importi.tipo[3] = s("O");
            st.importi.importo[3] = calcolati.importo[3];
            st.importi.sezione[3] = s("A");
        }
        // The loop leaves RScoge past its last line. It is read again before the posting, and once
        // more after it to pick up the lines just written.
        RScoge->Requery();
        registraVendita(false);
        RScoge->Requery();
        QApplication::processEvents();
        // Taken now because the slots are cleared further down, before the window's later
        // postings.
        st.IMPORTOcliente = st.importi.importo[1];

        VISUALIZZAtestata();
        setWindowTitle(s("Oper. ") + TXTTESTricerca->text() + s(" del ") + TXTDATOPE->text() +
                       s(" - Vendita al banco"));
        RScoge->Requery();
        // These two figures last only if the sale has no accounting line: otherwise
        // CARICAmovimenti, just below, replaces them with the totals of the movements it lists.
        TXTTOTDEB->setText(numeroSemplice(st.IMPORTOcliente));
        TXTTOTCRE->setText(numeroSemplice(st.IMPORTOincassato));
        CARICAmovimenti(false);

        // The slots for the window's later postings.
        st.importi.azzera();
        lineeVendita(t[s("clifor")].str());
        st.importi.importo[1] = calcolati.importo[1];
        st.importi.importo[2] = calcolati.importo[2];
        st.importi.importo[3] = calcolati.importo[3];
        // Slots 4 to 7 get only type and section here; account and amount are left to the posting
        // that uses them.
        for (int i = 4; i <= 7; ++i) {
            st.importi.tipo[i] = s("C");
            st.importi.sezione[i] = s("A");
        }

        // Inside the class this name means the window's own method, which hides the posting
        // function brought in by the using declaration. It shows the header again, so an empty
        // customer box has become CL-GE by the time CARICAcliente reads it.
        AGGIORNAsaldo();
        CARICAcliente();
        // Written only while MENUPROV is null, so an origin already stored is never replaced.
        if (!t[s("scuola")].str().isEmpty() && t[s("MENUPROV")].isNull()) {
            t.Edit();
            t.set(s("MENUPROV"), s("VP"));
            t.Update();
        }
        // Sets the receipt group to one above the highest on the sale's rows: highest 2 gives 3,
        // none gives 1. It runs before the receipt file is opened, and leaves the group alone when
        // REGCASSAtipo is empty, 0 or 00.
        CALCOLAgrupposcontrino();
        APREfilescontrino();
        // Every way of opening a sale shows its rows.
        PREPARAlistarighe();
        CARICAlistarighe();
        IMPOSTAtastioperazione();
    } catch (const posting::PostingRefused&) {
        // Already reported: the sale is left as it was and the window goes back to searching.
        blocco_->rilascia();
        RStesta.reset();
        CHIUDEoperazione(false);
        TXTTESTricerca->setFocus();
    } catch (const JetError& e) {
        // Unlike a refused posting, a database error has not been told to the user yet. It is not
        // thrown further: the callers see just the null RStesta.
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
        blocco_->rilascia();
        RStesta.reset();
        CHIUDEoperazione(false);
        TXTTESTricerca->setFocus();
    }
}

// Acts only once a caller has marked the sale open. While CARICAoperazione is still loading that
// mark is missing, which is why its failure paths call blocco_ directly.
void frmVenbanco::SBLOCCAoperazione() {
    if (st.OPERAZIONEaperta && RStesta)
        blocco_->rilascia();
}

// Sets who stands on which side, never how much: the customer in section D, sales and VAT in
// section A. The caller adds amounts that balance, such as 122.00 against 100.00 and 22.00.
void frmVenbanco::lineeVendita(const QString& cliente) {
    st.importi.conto[1] = cliente;
    st.importi.tipo[1] = s("C");
    st.importi.sezione[1] = s("D");
    st.importi.conto[2] = ctx().CONTOvendite;
    st.importi.tipo[2] = s("O");
    st.importi.sezione[2] = s("A");
    st.importi.conto[3] = ctx().CONTOivavendite;
    st.importi.tipo[3] = s("O");
    st.importi.sezione[3] = s("A");
}

// Writes the entry's first version with zero amounts; the later registraVendita(false) brings the
// real ones. The saved amounts are zeroed too, because a new entry has no earlier figures to give
// back, and registraVendita does not read them for a new one.
void frmVenbanco::CREAregistrazionecontabile() {
    lineeVendita(txtCODcli->text());
    for (int i = 1; i <= 3; ++i)
        st.importi.importo[i] = Currency();
    st.salvati.azzera();
    registraVendita(true);
}

// Clears the reread mark because RStesta has just been fetched again. With no sale loaded it
// leaves the boxes as they are.
void frmVenbanco::VISUALIZZAtestata() {
    if (!RStesta || RStesta->eof())
        return;
    RStesta->Requery();
    testataDaRileggere_ = false;
    mostraTestata(*RStesta);
}

// Works on the record it is given, which may be RStesta or the header as a row's write left it;
// AGGIORNAsaldo passes either. It fills boxes and writes nothing to the archive.
void frmVenbanco::mostraTestata(const db::Recordset& t, bool righe) {
    struct C {
        QLineEdit* campo;
        const char* nome;
        bool importo;
        bool nullVuoto;
    } campi[] = {{txtartp, "articp", false, true},       {txtartv, "articv", false, true},
                 {txtuspre, "articpu", false, true},     {txtusven, "articvu", false, true},
                 {txtUScondep, "articDU", false, true},  {txtusacq, "articau", false, true},
                 {txtvalp, "TOTALEP", true, true},       {txtvalv, "TOTALEL", true, false},
                 {txtusvalpre, "totalepu", true, true},  {txtusvalven, "totalevu", true, true},
                 {txtusvalcondep, "totaledu", true, true}, {txtusvalacq, "totaleau", true, true}};
    // Counts are shown as stored and amounts with two decimals. Among the amounts only TOTALEL
    // reads 0.00 when null; the others leave their box empty.
    for (const C& c : campi) {
        const db::FieldValue v = t[QLatin1String(c.nome)];
        c.campo->setText(c.importo ? formato2(v, c.nullVuoto) : v.str());
    }
    // The sale's running totals as the header holds them, whoever wrote last and whatever a
    // page cleared: the sale, the booked, and the partial, which is what is left to collect
    // ("0" when nothing is, as a new sale's box reads, "0,00" once a row took it there).
    TXTTOTOPE->setText(vb::Format(t[s("TOTALEL")].cur(), s("0.00")));
    TXTTOTPARPRE->setText(formato2(t[s("TOTALEP")], true));
    const Currency dovuto = posting::daIncassare(*ctx().DBazienda, venditaAperta(), t);
    Txttotpar->setText(dovuto.isZero() && !righe ? s("0") : vb::Format(dovuto, s("0.00")));
    if (txtCODcli->text().isEmpty())
        txtCODcli->setText(s("CL-GE"));
}

void frmVenbanco::PREPARAlistarighe() {
    // The table must not sort itself while it is filled: with sorting on, Qt moves a row as soon
    // as its sort cell is set, and the remaining cells would land on another row. ORDINAlistarighe
    // sorts once at the end.
    COrpo->setSortingEnabled(false);
    COrpo->clear();
    COrpo->setRowCount(0);
    // Eight columns are shown and the other 24 are hidden carriers of row data. Column 14, which
    // ORDINAlistarighe sorts by, is one of the hidden ones, so the count must stay above it.
    COrpo->setColumnCount(32);
    const struct {
        const char* titolo;
        int larghezza;
    } colonne[] = {{"Codice", 1000},   {"CodiceCasa", 1200}, {"Descrizione", 3800}, {"Tipo oper.", 1100},
                   {"Q.tà", 950},      {"Prezzo", 1100},     {"Sconti", 700},       {"Data e ora", 1100}};
    QStringList titoli;
    for (int c = 0; c < 32; ++c)
        titoli << (c < 8 ? QString::fromUtf8(colonne[c].titolo) : QString());
    COrpo->setHorizontalHeaderLabels(titoli);
    for (int c = 0; c < 32; ++c) {
        // The table holds eight entries, so the index is tested before it is used. The division is
        // whole: 1000 becomes 66 pixels and 3800 becomes 253.
        if (c < 8)
            COrpo->setColumnWidth(c, colonne[c].larghezza / 15);
        else
            COrpo->setColumnHidden(c, true);
    }
    // A code column shows a whole 13-digit code.
    for (int c = 0; c < COrpo->columnCount(); ++c)
        if (QTableWidgetItem* h = COrpo->horizontalHeaderItem(c); h && h->text().startsWith(QLatin1String("Codice")))
            COrpo->setColumnWidth(c, std::max(COrpo->columnWidth(c),
                                              COrpo->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 14));
}

// Reads the rows again and lists them from last to first. It does not empty the table:
// PREPARAlistarighe has to run before it. A sale without rows returns early, as there is no record
// to move to.
void frmVenbanco::CARICAlistarighe() {
    if (!RScorpo)
        return;
    RScorpo->Requery();
    if (RScorpo->eof())
        return;
    for (RScorpo->MoveLast(); !RScorpo->BOF(); RScorpo->MovePrevious())
        AGGIUNGErigalista(QString());
    ORDINAlistarighe();
    // The backward loop ends before the first row, so RScorpo is put back on a real one for
    // whoever reads it next.
    RScorpo->MoveFirst();
}

void frmVenbanco::AGGIUNGErigalista(const QString& tipo) {
    if (RScorpo && !RScorpo->eof())
        lineaRigaLista(*RScorpo, tipo);
}

// For a row held in a record other than RScorpo, whose position stays untouched.
void frmVenbanco::aggiungeRigaLista(const db::Recordset& r) { lineaRigaLista(r, {}); }

// Newest row first.
void frmVenbanco::ORDINAlistarighe() { COrpo->sortItems(14, Qt::DescendingOrder); }

void frmVenbanco::AZZERAimporti() { st.importi.azzera(); }

// Also serves as the general reset after a failed opening, so it must work with nothing loaded.
// The posting comes first because REGISTRAcontabilita returns at once unless the sale is still
// marked open and its recordsets exist.
void frmVenbanco::CHIUDEoperazione(bool registra) {
    if (registra && st.OPERAZIONEaperta && RScoge)
        REGISTRAcontabilita();
    // Leaving the operation, by whatever way, lets go of its lock.
    blocco_->rilascia();
    AZZERAimporti();
    st.salvati.azzera();
    // These totals live in the shared context and not in the window, so they would otherwise carry
    // over to the next sale.
    for (int i = 1; i <= 7; ++i)
        ctx().TOTALIscontrino[i] = Currency();
    dnfat->hide();
    st.OPERAZIONEaperta = false;
    st.OPERAZIONEnuova = false;
    st.CONTABILITAindietro = false;
    st.RIGAcontabile = 0;
    st.CARTAfidelity.clear(); // a fidelity card belongs to one sale
    // The e-mail field keeps the last customer's address.
    for (QLineEdit* e : {txtvepa, txtpagato, txtresto, TXTGRUSCO, TXTTOTPARPRE, txtartp, txtartv, txtuspre, txtusven,
                         txtUScondep, txtusacq, txtvalp, txtvalv, txtusvalpre, txtusvalven, txtusvalcondep,
                         txtusvalacq, TXTTOTDEB, TXTTOTCRE, txtCODcli})
        e->clear();
    legameCliente_.nuovoDocumento();
    for (QLineEdit* e : {TXTfax, txtNfat, txtDfat, TXTTESTricerca, TXTNUMOPE, TXTDATOPE, TXTOPECON})
        e->clear();
    // These boxes restart from 0 and not from empty text, so that they read as a number before the
    // next sale is loaded.
    for (QLineEdit* e : {txtTOTqua, Txttotpar, txtstorno, txtdaincass, TXTNUOCLI, TXTDIF, TXTTOTOPE, txttotrig})
        e->setText(s("0"));
    Bancomat->setChecked(false);
    // Has to follow the posting above, which needs the recordsets. From here on RStesta is null.
    chiudeRecordset();
    COrpo->setRowCount(0);
    setWindowTitle(QStringLiteral("Vendite al banco (%1)").arg(util::FORMvenditeaperte()));
    barra(Barra::Chiusa);
    st.STATOfinestra = s("INPUTLIBERO");
    // The search frame back for the next sale, also where an occasional customer's boxes had
    // taken its place.
    TEricerca->setEnabled(true);
    TXTTESTricerca->setFocus();
}

void frmVenbanco::NUOVAoperazione() {
    db::Database& db = *ctx().DBazienda;
    // The numbers and the header go together: a header that cannot be written uses up no number.
    db::Transaction tr(db);
    QString area = s("VENDITE");
    const QString numeri = posting::NUOVAope(area);
    TXTTESTricerca->setText(numeri);
    // The two numbers come in one text, the sale's before the separator and the accounting one
    // after it: 1234_-567 gives 1234 and 567. Without a separator no pair was assigned: the text
    // stays in the search box and no sale is opened.
    const int sep = numeri.indexOf(s("_-"));
    if (sep < 0) {
        tr.commit();
        TXTTESTricerca->setFocus();
        return;
    }
    TXTOPECON->setText(numeri.mid(sep + 2, 10));
    TXTTESTricerca->setText(numeri.left(sep));

    // Lowered first and raised only when a header is really created, because CARICAoperazione uses
    // it to choose between creating the summary and entry and repairing them.
    st.OPERAZIONEnuova = false;
    const qint64 n = numeroIniziale(TXTTESTricerca->text());
    const bool esiste =
        db.scalar(s("SELECT COUNT(*) FROM vlm_01t WHERE operazione = ? AND tipo = ?"), {n, TI_PO}).toInt() > 0;
    if (!esiste) {
        st.OPERAZIONEnuova = true;
        QString programma = PRO_GRAMMAMMA;
        posting::NUOVOrecordmaga(QString::number(n), TI_PO, programma, st.SCODEoperazione ? -1 : 0, s("CL-GE"),
                                 TXTOPECON->text(), QString(), Currency(), ARK_TVEN.trimmed(), st.DATAfinestra);
    }
    // The counters move on all the same, so that the next F11 finds a free number.
    tr.commit();
    if (esiste) {
        // The operation holding the number is not this sale (it may be closed): nothing opens.
        TXTTESTricerca->clear();
        TXTOPECON->clear();
        MsgBox(QString::fromUtf8("Attenzione: Esiste già una operazione con questo numero."));
        TXTTESTricerca->setFocus();
        return;
    }
    // Runs after the commit, so a failed opening does not take back the number or the header: the
    // sale remains and can be opened later, when the missing summary and entry are created.
    CARICAoperazione();
    if (!RStesta)
        return;
    st.OPERAZIONEaperta = true;
    scheda(1);
}

void frmVenbanco::CARICAcliente() {
    const QString codice = txtCODcli->text();
    // The generic customer too must stand in the registry; an occasional customer's data are
    // then read from the header.
    db::Recordset c = ctx().DBazienda->openRecordset(s("SELECT * FROM vlm_cl WHERE codice = ? COLLATE NOCASE"), {codice});
    // An unknown code is told and removed from its box; the name and address boxes keep what they
    // showed.
    if (c.eof()) {
        MsgBox(s("Attenzione: Cliente non trovato (") + codice + s(")."));
        QApplication::processEvents();
        txtCODcli->clear();
        return;
    }
    const bool generico = codice.toUpper() == QLatin1String("CL-GE");
    if (generico && (!RStesta || RStesta->eof()))
        return;
    // The generic customer's data belong to the single sale and come from its header, a named
    // customer's from the registry. Both are bound by reference and outlive the lambda that reads
    // them.
    const db::Recordset& r = generico ? *RStesta : c;
    // The two tables do not share all their columns, so a field the chosen record lacks reads as
    // empty text.
    auto campo = [&r](const char* n) {
        const QString nome = QLatin1String(n);
        return r.hasField(nome) ? r[nome].str() : QString();
    };
    Txtdescriz->setText(campo(generico ? "NOME" : "ragsoc"));
    txtvia->setText(campo("VIA"));
    txtcitta->setText(campo("CITTA"));
    TXTCAP->setText(campo("CAP"));
    TXTPROV->setText(campo("PROV"));
    TXTTELefono->setText(campo("TELEFONO"));
    Txtemail->setText(campo("email"));
    // A named customer's VAT number is not shown here: the field keeps what it had.
    if (generico)
        Txtpiva->setText(campo("DOCUMENTO"));
}

// With a record from a row's write the archive is not read again, and RStesta is marked as out of
// date; with none, RStesta itself is refreshed and used. Either way the open balance is worked
// out, stored if its state changed, and shown.
void frmVenbanco::AGGIORNAsaldo(const db::Recordset* scritta, bool righe) {
    if (!RStesta || RStesta->eof())
        return;
    // The header as a row's write left it, or as the archive holds it now.
    if (scritta) {
        testataDaRileggere_ = true;
    } else {
        RStesta->Requery();
        testataDaRileggere_ = false;
    }
    const db::Recordset& t = scritta ? *scritta : *RStesta;
    const Currency differenza = posting::daIncassare(*ctx().DBazienda, venditaAperta(), t);
    TXTDIF->setText(vb::Format(differenza, s("0.00")));
    // Nothing due and money to give back share the first colour: 0.00 and -5.00 take it, 12.50
    // takes the second.
    colore(TXTDIF, differenza.isZero() || differenza < Currency() ? 0x00FF00 : 0x0000FF);
    // Only an exact zero closes the balance. At -5.00 the box has the colour of a settled sale,
    // yet the state is still A.
    const QString partita = differenza.isZero() ? s("C") : s("A");
    // The archive is written only when the state changes, not at each refresh. The statement sets
    // a fixed value, so repeating it on a busy database does no harm.
    if (t[s("TESTPARTITA")].str() != partita) {
        db::Database& db = *ctx().DBazienda;
        try {
            db::riprovaSeOccupato(db, [&] {
                db.execute(s("UPDATE vlm_01t SET TESTPARTITA = ? WHERE OPERAZIONE = ? AND TIPO = ?"),
                           {partita, TXTNUMOPE->text().toLongLong(), TI_PO});
            });
        } catch (const JetError& e) {
            MsgBox(erroreDatabase(e), dialogs::vbCritical);
        }
        // RStesta still holds the state from before the update, so it must be read again before it
        // is relied on.
        testataDaRileggere_ = true;
    }
    mostraTestata(t, righe);
}

// --- browsing ---------------------------------------------------------------------------------

bool frmVenbanco::venditaAlBanco(const QString& numero) {
    // A null MENUPROV reads as empty text and is refused like any other origin; the comparison
    // ignores case.
    const QVariant menu = ctx().DBazienda->scalar(
        s("SELECT MENUPROV FROM vlm_01t WHERE operazione = ? AND tipo = ?"), {numero.toLongLong(), TI_PO});
    if (menu.toString().toUpper() == QLatin1String("VB"))
        return true;
    MsgBox(s("Attenzione: L'operazione ") + numero + QString::fromUtf8(" non è una vendita al banco."));
    return false;
}

void frmVenbanco::TECMDSPORTA_Click(int indice) {
    static const char* const direzioni[] = {"PR", "IN", "AV", "UL"};
    if (indice < 0 || indice > 3)
        return;
    // Loading a sale processes pending events, so a second click could start another search inside
    // this one. The buttons stay off until the search has ended.
    PULSANTI->setEnabled(false);
    try {
        SBLOCCAoperazione();
        // Closing the sale empties the search box, yet the search starts from this number: it is
        // saved first and put back afterwards.
        const QString cercato = TXTTESTricerca->text();
        CHIUDEoperazione(false);
        TXTTESTricerca->setText(cercato);
        QString programma = PRO_GRAMMAMMA;
        const QString trovato = posting::RICERCAtestata(QLatin1String(direzioni[indice]), TI_PO, cercato, programma,
                                                        ARK_TVEN.trimmed(), st.MENUprovenienza);
        PULSANTI->setEnabled(true);
        // A result that is not a number means there is nothing in that direction. The previous
        // sale is already closed, and its number stays in the box.
        if (!vb::IsNumeric(trovato)) {
            TXTTESTricerca->setFocus();
            return;
        }
        TXTTESTricerca->setText(trovato);
        CARICAoperazione();
        if (!RStesta) {
            setEnabled(true);
            TXTTESTricerca->setFocus();
            return;
        }
        st.OPERAZIONEaperta = true;
        TXTTESTricerca->setFocus();
    } catch (const std::exception&) {
        // Whatever failed was reported where it arose: the window stays usable, in the search state.
        blocco_->rilascia();
        CHIUDEoperazione(false);
    }
    PULSANTI->setEnabled(true);
    setEnabled(true);
}

// False means just that the number was not found. A sale that could not be loaded returns true,
// because CARICAoperazione has dealt with it and a second notice would mislead. The search comes
// before the closing, so a wrong number leaves the sale on screen untouched.
bool frmVenbanco::apreDaNumero(const QString& numero, bool corpo) {
    QString programma = PRO_GRAMMAMMA;
    const QString trovato =
        posting::RICERCAtestata(s("TXTOPE"), TI_PO, numero, programma, ARK_TVEN.trimmed(), st.MENUprovenienza);
    if (trovato.isEmpty() || !venditaAlBanco(trovato)) {
        TXTTESTricerca->setFocus();
        return !trovato.isEmpty(); // another window's operation was told by name
    }
    // The sale on screen is closed and released before another one is opened.
    if (st.OPERAZIONEaperta) {
        SBLOCCAoperazione();
        CHIUDEoperazione(false);
    }
    // Set after the closing, which empties this box; CARICAoperazione reads the number from it.
    TXTTESTricerca->setText(trovato);
    CARICAoperazione();
    if (!RStesta) {
        TXTTESTricerca->setFocus();
        return true;
    }
    st.OPERAZIONEaperta = true;
    if (corpo) {
        scheda(1);
        txtcodart->setFocus();
    } else {
        TXTTESTricerca->setFocus();
    }
    return true;
}

void frmVenbanco::TXTTESTricerca_Invio() {
    const QString t = TXTTESTricerca->text().trimmed();
    // Text that is not a number is never looked up and goes straight to the notice.
    if (!vb::IsNumeric(t) || !apreDaNumeroSicuro(t, false)) {
        util::AVVISOricercaoperazione(t);
        TXTTESTricerca->setFocus();
    }
}

bool frmVenbanco::apreDaNumeroSicuro(const QString& numero, bool corpo) {
    // Stays true when an exception cuts the search short, so the caller does not add a not-found
    // notice to a failure.
    bool trovata = true;
    try {
        trovata = apreDaNumero(numero, corpo);
    } catch (const JetError& e) {
        // A database failure is nobody else's to report.
        blocco_->rilascia();
        CHIUDEoperazione(false);
        MsgBox(QStringLiteral("Attenzione: impossibile aprire l'operazione ") + numero + QStringLiteral(" (") +
               e.description() + QStringLiteral(")."));
    } catch (const std::exception&) {
        blocco_->rilascia();
        CHIUDEoperazione(false);
    }
    setEnabled(true);
    return trovata;
}

void frmVenbanco::txtschegio_DblClick() {
    const QString t = txtschegio->text().trimmed();
    if (t.isEmpty() || !vb::IsNumeric(t))
        return;
    // The result is not used: a number not found leaves the window as it was, without a notice. A
    // sale that opens shows its rows page, with the keyboard in the article code.
    apreDaNumeroSicuro(t, true);
}

void frmVenbanco::TXTTOTOPE_Click() {
    setEnabled(false);
    PREPARAlistarighe();
    CARICAlistarighe();
    // Enabled again before the focus is set, because a disabled window cannot take the keyboard.
    setEnabled(true);
    txtcodart->setFocus();
}

// Lets go of the lock only; recordsets, state and screen stay as they are.
void frmVenbanco::rilasciaBlocco() { blocco_->rilascia(); }

} // namespace velmo::counter
