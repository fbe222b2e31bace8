// The gallery's ledger, sub-account and accounting causal editors.
#include "galleria.h"

#include "accounting/frmCausaliCont.h"
#include "accounting/frmInscoge.h"
#include "accounting/frmSTAprogre.h"
#include "accounting/frmSchecon.h"
#include "accounting/frmMastri.h"
#include "accounting/frmSottoconti.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "registries/frmHelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// A small chart of accounts and one causal in the sample company (once).
void piano() {
    db::Database& a = *ctx().DBazienda;
    // OR IGNORE skips a row that would break a uniqueness constraint, so a second call leaves the
    // ledgers already stored as they are.
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, C1) VALUES ('MS', '001', 'Cassa e banche', 'A'), "
                             "('MS', '002', 'Ricavi di vendita', 'R')"));
    // Each row names its ledger in MASTRO and repeats that ledger's letter in CLASSIFICA and TIPO,
    // so 0011 sits under 001 with A. SALDO is debit less credit: 1520.5 - 310 = 1210.5. Account
    // 0021 has all three figures at zero.
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_con (CODICE, DESCRIZION, MASTRO, CLASSIFICA, TIPO, SALDODARE, "
                             "SALDOAVERE, SALDO) VALUES ('0011', 'Cassa contanti', '001', 'A', 'A', 1520.5, 310, 1210.5), "
                             "('0021', 'Vendite libri scolastici', '002', 'R', 'R', 0, 0, 0)"));
    // The causal's rows lie side by side in one record, as groups of one N and two C columns: (3,
    // 0011, D), then (1, empty, A), then (3, 0021, A).
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, C3, C4, N3, C5, C6) VALUES "
                             "('CC', '001', 'Incasso da cliente', 3, '0011', 'D', 1, '', 'A', 3, '0021', 'A')"));
}

// Opens an editor on the sample chart. The data is written before the form is fetched, and both
// call fields are set before Show, so whatever the form does on opening finds them in place. The
// value of cosa is one of the TIP codes used by piano(), such as MS or CC.
template <class F>
F* apri(const char* nome, const char* cosa) {
    piano();
    auto* f = forms::instance<F>(QString::fromLatin1(nome));
    f->COSA_RICHIAMO = QString::fromLatin1(cosa);
    f->DA_DOVE = QStringLiteral("ANAG");
    f->Show();
    return f;
}

// A stored entry 7 of three rows for the journal-entry window (once).
void registrazione() {
    piano();
    db::Database& a = *ctx().DBazienda;
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_cl (CODICE, RAGSOC) VALUES ('CG001', 'Cartoleria Gialli Snc')"));
    // Entry 7 is deleted and written again, so repeated calls still leave exactly three rows and
    // undo any change a scene made to it.
    a.execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = 7"));
    // The entry balances: 250 on side A for the customer against 200 + 50 on side D for account
    // 0011. TCLIFOR tells the kinds of row apart, C for the customer and O for the sub-accounts.
    a.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO, "
                             "NASSEGNO, DATAINS, DESCRIZIONE) VALUES "
                             "(7, 1, 'C', 'CG001', 'A', 250, 'FT/00045', '', '2024-03-18', 'INCASSO DA CLIENTE'), "
                             "(7, 2, 'O', '0011', 'D', 200, '', '0012345678', '2024-03-18', 'Incasso da cliente'), "
                             "(7, 3, 'O', '0011', 'D', 50, '', '', '2024-03-18', 'Incasso da cliente')"));
}

// The account card of a sub-account after the sample entry, worked out with F5.
frmSchecon* schedaConto(const QString& conto) {
    registrazione();
    auto* f = forms::instance<frmSchecon>(QStringLiteral("frmSchecon"));
    f->Show();
    f->Tipoconti->setEditText(QStringLiteral("Sottoconto"));
    // setEditText does not emit the activated signal that a user's choice gives, so the step that
    // follows a change of type is called by hand, before the account is entered.
    f->CARICAconti();
    f->COnto->setFocus();
    // The text must be the full entry, description and code together, as in "Cassa contanti
    // --(0011)".
    f->COnto->setEditText(conto);
    f->ELABORAscheda();
    return f;
}

// Common start of the journal-entry scenes. Entry 7 is stored before the window opens, and each
// scene then carries on from the returned form.
frmInscoge* movimenti() {
    registrazione();
    auto* f = forms::instance<frmInscoge>(QStringLiteral("frmInscoge"));
    f->Show();
    return f;
}

// An invoice of 457,32 and its credit note of 40,32 of customer CG001, both open (once).
void partite() {
    registrazione();
    db::Database& a = *ctx().DBazienda;
    // Same grouping as causal 001, with two rows: (1, empty, A) and (3, 0011, D). The first has no
    // account of its own, and the payment scene types CG001.
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, C3, C4) VALUES "
                             "('CC', 'PF', 'Pagamento fattura', 1, '', 'A', 3, '0011', 'D')"));
    // Document 8500 marks the set as already stored. The inserts below are plain ones and would be
    // repeated without this test. The return also skips the balance update, while entry 7 has
    // already been renewed above.
    if (a.scalar(QStringLiteral("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = 8500")).isValid())
        return;
    // Both documents are open for their full amount: DIFFERENZA holds the whole total and PAGATO
    // is 0.
    a.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, FAT, TESTPARTITA, DIFFERENZA, PAGATO) "
                             "VALUES (8500, 'VF', 'C', 'CG001', 'FT/00045', 'A', 457.32, 0), "
                             "(8501, 'NC', 'C', 'CG001', 'NC/00003', 'A', 40.32, 0)"));
    // OPERMOMA ties each entry to its document, 8300 to 8500 and 8301 to 8501, so these numbers
    // must change together. Each entry balances, and the credit note has its sides swapped: the
    // customer is on D for 457.32 and on A for 40.32.
    a.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                             "IMPORTODOC, DOCUMENTO, DATAINS, DAMAGAZZ, TESTPARTITA, DESCRIZIONE) VALUES "
                             "(8300, 1, 8500, 'VF', 'C', 'CG001', 'D', 457.32, 'FT/00045', '2024-03-02', 1, 'A', 'Fattura'), "
                             "(8300, 2, 8500, 'VF', 'O', '0021', 'A', 457.32, 'FT/00045', '2024-03-02', 1, 'A', 'Fattura'), "
                             "(8301, 1, 8501, 'NC', 'C', 'CG001', 'A', 40.32, 'NC/00003', '2024-03-10', 1, 'A', 'Nota credito'), "
                             "(8301, 2, 8501, 'NC', 'O', '0021', 'D', 40.32, 'NC/00003', '2024-03-10', 1, 'A', 'Nota credito')"));
    // The balance follows from the two documents, 457.32 - 40.32 = 417. The customer row must
    // exist by now, and registrazione() has inserted it.
    a.execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 457.32, SALDOAVERE = 40.32, SALDO = 417 WHERE CODICE = 'CG001'"));
}

// The gallery's answers, with the open-items card worked as a person does: every line ticked
// with Enter, then F5.
class ConSchedaPartite : public dialogs::Provider {
public:
    // Keeps only a reference to the wrapped provider, which must therefore outlive this object.
    explicit ConSchedaPartite(dialogs::Provider& altre) : altre_(altre) {}
    int msgBox(const QString& t, int f, const QString& ti) override { return altre_.msgBox(t, f, ti); }
    std::optional<QString> inputBox(const QString& p, const QString& t, const QString& d) override {
        return altre_.inputBox(p, t, d);
    }
    QString fileOpen(const dialogs::FileDialogRequest& r) override { return altre_.fileOpen(r); }
    QString fileSave(const dialogs::FileDialogRequest& r) override { return altre_.fileSave(r); }
    std::optional<QColor> chooseColor(const QColor& c) override { return altre_.chooseColor(c); }
    QString choosePrinter(const QString& c) override { return altre_.choosePrinter(c); }
    QList<dialogs::PrinterInfo> printers() override { return altre_.printers(); }
    void runModal(Form& form) override {
        auto* h = qobject_cast<registries::frmHelp*>(&form);
        // The cast gives null for any other kind of form, so that test must come before DA_DOVE is
        // read. Everything but the open-items card goes on to the wrapped provider.
        if (!h || h->DA_DOVE != QLatin1String("PARTAPE")) {
            altre_.runModal(form);
            return;
        }
        h->Show();
        // Rows are ticked from the top, and the count is read again at each turn. With no rows the
        // loop does nothing and the selection is still closed.
        for (int r = 0; r < h->modello().righe(); ++r)
            h->TICCAinvio(r);
        h->FINEselezione();
    }

private:
    dialogs::Provider& altre_;
};

// Types a value and confirms it as a user would. sendEvent delivers the key press before it
// returns, so the form's handler has run when the next line of a scene starts, and the event can
// live on the stack.
void invio(QLineEdit* box, const QString& testo) {
    box->setText(testo);
    box->setFocus();
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &premuto);
}

} // namespace

// Each item pairs a form name and a state name with a lambda that builds the scene. The database
// and the widgets are touched only inside the lambdas, because this static object is constructed
// before main runs.
static galleria::Voci voci({
    {QStringLiteral("frmMastri"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmMastri>("frmMastri", "MS"); }},
    {QStringLiteral("frmMastri"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmMastri>("frmMastri", "MS");
         invio(f->txtCodice, QStringLiteral("001"));
         return f;
     }},
    {QStringLiteral("frmSottoconti"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmSottoconti>("frmSottoconti", "MS"); }},
    {QStringLiteral("frmSottoconti"), QStringLiteral("mastro"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmSottoconti>("frmSottoconti", "MS");
         invio(f->txtCodice, QStringLiteral("001"));
         return f;
     }},
    {QStringLiteral("frmSottoconti"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmSottoconti>("frmSottoconti", "MS");
         invio(f->txtCodice, QStringLiteral("001"));
         // The ledger goes in first, since 0011 is a sub-account of 001.
         invio(f->txtcodsott, QStringLiteral("0011"));
         return f;
     }},
    {QStringLiteral("frmCausaliCont"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* { return apri<frmCausaliCont>("frmCausaliCont", "CC"); }},
    {QStringLiteral("frmCausaliCont"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmCausaliCont>("frmCausaliCont", "CC");
         invio(f->txtCodice, QStringLiteral("001"));
         return f;
     }},
    {QStringLiteral("frmCausaliCont"), QStringLiteral("riga"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = apri<frmCausaliCont>("frmCausaliCont", "CC");
         invio(f->txtCodice, QStringLiteral("001"));
         // Items count from zero, so 2 is the third row of the causal, the one for 0021 on side A.
         // The row exists only after code 001 has been confirmed, and topLevelItem returns null
         // for a missing one.
         f->COnti_Click(f->COnti->topLevelItem(2));
         return f;
     }},
    {QStringLiteral("frmSchecon"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         registrazione();
         auto* f = forms::instance<frmSchecon>(QStringLiteral("frmSchecon"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmSchecon"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         return schedaConto(QStringLiteral("Cassa contanti --(0011)"));
     }},
    // A card without movements: F5 says so and the list stays empty under its heads.
    {QStringLiteral("frmSchecon"), QStringLiteral("schedavuota"),
     [](galleria::Campione&) -> QWidget* {
         // Account 0021 has no movements until partite() posts the invoice and credit note to it.
         // On a shared database this scene must run before those that call partite().
         return schedaConto(QStringLiteral("Vendite libri scolastici --(0021)"));
     }},
    {QStringLiteral("frmSTAprogre"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         registrazione();
         auto* f = forms::instance<frmSTAprogre>(QStringLiteral("frmSTAprogre"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmSTAprogre"), QStringLiteral("saldi"),
     [](galleria::Campione&) -> QWidget* {
         registrazione();
         auto* f = forms::instance<frmSTAprogre>(QStringLiteral("frmSTAprogre"));
         f->Show();
         f->TIPOconto->setEditText(QStringLiteral("Sottoconti --(S)"));
         f->chkzero->setChecked(true);
         f->chkschecon->setChecked(true);
         // Runs last, once the account type and both check boxes are set.
         f->SELEZIONAconti();
         return f;
     }},
    {QStringLiteral("frmInscoge"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return movimenti(); }},
    {QStringLiteral("frmInscoge"), QStringLiteral("nuova"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = movimenti();
         f->INIZIAmovimento();
         f->CAUsale->setEditText(QStringLiteral("Incasso da cliente --(001)"));
         f->CAMBIAcausale();
         return f;
     }},
    // The open-items card of a customer as the payment opens it: an invoice and its credit note.
    {QStringLiteral("frmHelp"), QStringLiteral("partiteaperte"),
     [](galleria::Campione&) -> QWidget* {
         partite();
         registries::RichiestaScheda r;
         // The request pairs values with columns: codice1 goes with campo1, so Conto is CG001, and
         // codice2 with campo2, so TCLIFOR is C. The order text is an SQL fragment with its own
         // spaces at both ends.
         r.tipoScheda = QStringLiteral("PARTAPE");
         r.codice1 = QStringLiteral("CG001");
         r.codice2 = QStringLiteral("C");
         r.campo1 = QStringLiteral("Conto");
         r.campo2 = QStringLiteral("TCLIFOR");
         r.ordine = QStringLiteral(" order by datains ");
         registries::frmHelp& h = registries::help();
         // The card is shown only if its preparation succeeds, but the form is returned in both
         // cases.
         if (registries::PREPARAscheda(r))
             h.Show();
         return &h;
     }},
    // A payment whose items were taken from the card: the invoice and the credit note close on
    // opposite sides, the cash row waits for the amount paid.
    {QStringLiteral("frmInscoge"), QStringLiteral("partite"),
     [](galleria::Campione&) -> QWidget* {
         partite();
         auto* f = movimenti();
         f->INIZIAmovimento();
         f->CAUsale->setEditText(QStringLiteral("Pagamento fattura --(PF)"));
         f->CAMBIAcausale();
         invio(f->txtconto, QStringLiteral("CG001"));
         f->Txtrifdoc->setFocus();
         dialogs::Provider& altre = dialogs::provider();
         // prima keeps the earlier provider alive while the wrapper refers to it through altre.
         auto prima = dialogs::setProvider(std::make_unique<ConSchedaPartite>(altre));
         f->SELEZIONApartite();
         // Puts the earlier provider back as soon as the selection is over, so later scenes get
         // the usual answers.
         dialogs::setProvider(std::move(prima));
         return f;
     }},
    {QStringLiteral("frmInscoge"), QStringLiteral("registrazione"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = movimenti();
         // 7 is the operation number written by registrazione(), so Enter recalls that three-row
         // entry.
         invio(f->TXTTESTricerca, QStringLiteral("7"));
         return f;
     }},
});
