/*
 * Lists, adds, changes and deletes the alternative barcodes of one article, kept in vlm_bca.
 * Form_Load prepares the columns and fills the list; clicking a row loads it into the entry
 * fields, F5 opens them for a new barcode, and F4 writes either case through the same save. After
 * a save or a deletion the list is rebuilt from the table and the fields are cleared. modo_ is
 * true while a row of the list is loaded, and selezionato_ holds that row's barcode. The article
 * code and the default description and price are read from the editor window.
 */
#include "articles/frmAltribarcode.h"

#include "articles/barcode.h"
#include "articles/codice_articolo.h"
#include "articles/finestre.h"
#include "articles/lista.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/verifica_record.h"
#include "util/battitura_cifre.h"
#include "util/module1.h"
#include "ui_frmAltribarcode.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmo::articles {

using vb::Currency;

namespace {

constexpr int kTwips = util::TWIPS_PER_PIXEL;
const QString kNessuno = QStringLiteral("NESSUN BARCODE");

// A Null price shows as zero with four decimals. CARICAbarcode tests for Null first, where the box
// must stay empty or show the editor's price instead.
QString prezzo4(const QVariant& v) {
    return vb::Format(v.isNull() || !v.isValid() ? Currency() : Currency::fromVariant(v), QStringLiteral("0.0000"));
}

Currency numero(const QString& t) { return Currency::fromDouble(vb::CDbl(t)); }

} // namespace

frmAltribarcode::frmAltribarcode() : Form(QStringLiteral("frmAltribarcode")) {
    setWindowTitle(QStringLiteral("Codici a barre alternativi"));
    ui_ = std::make_unique<Ui::frmAltribarcode>();
    ui_->setupUi(this);
    const Ui::frmAltribarcode& u = *ui_;
    txtCodice = u.txtCodice, Txtbc = u.Txtbc, Txtcod = u.Txtcod, Txtdes = u.Txtdes, TXTUM = u.TXTUM, Txtiva = u.Txtiva;
    txtlist1 = u.txtlist1, txtnewbc = u.txtnewbc, txtqua = u.txtqua, TXTPRE = u.TXTPRE, TXTPRE2 = u.TXTPRE2;
    TXTPRE3 = u.TXTPRE3, TXTPRE4 = u.TXTPRE4, TXTPRE5 = u.TXTPRE5, txtgen1 = u.txtgen1, TXTGEN2 = u.TXTGEN2;
    // Each of the two boxes holds one half of NUMPER, which is stored as a single text: characters
    // 1 to 5, then 6 to 10.
    txtgen1->setMaxLength(5);
    TXTGEN2->setMaxLength(5);
    ALTRIBARCODE = u.ALTRIBARCODE;
    ALTRIBARCODE->setFont(QFont(QStringLiteral("Courier New"), 10));
    layout()->addWidget(keyBar());

    connect(ALTRIBARCODE, &QTableWidget::cellClicked, this, [this](int r, int) { CARICAbarcode(r); });
    // textChanged fires for setText as well as for typing, so a generated, padded or loaded code
    // also passes through txtnewbc_Change.
    connect(txtnewbc, &QLineEdit::textChanged, this, [this] { txtnewbc_Change(); });
    // Esc acts whatever has the focus, once per key press.
    using forms::Tasto;
    Tasto esc = Tasto::proprio(0, [this] { ESEGUEtastoESC(); });
    esc.unaVolta = true;
    tabellaTasti_ = std::make_unique<forms::Tasti>(
        *this, nullptr,
        std::vector<Tasto>{esc, Tasto::proprio(3, [this] { ESEGUEtastoF3(); }), Tasto::proprio(4, [this] { ESEGUEtastoF4(); }),
                           Tasto::proprio(5, [this] { ESEGUEtastoF5(); }), Tasto::proprio(9, [this] { ESEGUEtastoF9(); }),
                           Tasto::proprio(11, [this] { ESEGUEtastoF11(); })});
    setTastiera(tabellaTasti_.get());

    for (QLineEdit* e : {txtnewbc, txtqua, TXTPRE, TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5, txtlist1, txtgen1})
        e->installEventFilter(this);
    // In the barcode box no function key but F11 acts; Enter completes the code.
    campi_ = std::make_unique<forms::Campi>(*this);
    forms::Campo nuovo{txtnewbc, {}, {}};
    nuovo.tasti = [](int k) { return k == 0 || k == 11; };
    nuovo.invio = [this] { txtnewbc_KeyDown(13); };
    campi_->dichiara(nuovo);
    // The prices show four decimals. A full stop typed in the quantity and the prices is the
    // decimal comma.
    caselle::dichiara(txtqua, caselle::Regola::quantita());
    for (QLineEdit* e : {TXTPRE, TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5})
        caselle::dichiara(e, caselle::Regola::prezzo().conDecimali(4));
    for (QLineEdit* e : {txtqua, TXTPRE, TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5})
        campi_->dichiara({.campo = e, .alTasto = {util::battituraCifre(e, util::Virgola::Libera, util::Inizio::Inserisce)}});
    for (QLineEdit* e : {txtnewbc, txtqua, TXTPRE, TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5, txtlist1, txtgen1})
        campi_->segui(e);
}

frmAltribarcode::~frmAltribarcode() = default;

void frmAltribarcode::setCODICEart(const QString& codice) { txtCodice->setText(codice); }

QWidget* frmAltribarcode::editore() const { return finestre::editore(EDITORE.data()); }

// The editor's code box wins; the window's own txtCodice counts when there is no editor or its box
// is empty. Loading, saving and deleting all take the code from here, so they agree on the
// article.
QString frmAltribarcode::codiceArticolo() const {
    const QString c = finestre::testoEditore(editore(), QStringLiteral("TXTCODICE"));
    return c.isEmpty() ? txtCodice->text() : c;
}

// Keys in neither list keep their state, which is how Esc (0) is left alone by the calls in this
// class. A key in both lists would end up off.
void frmAltribarcode::impostaTasti(std::initializer_list<int> accesi, std::initializer_list<int> spenti) {
    for (int k : accesi)
        CMD(k)->setEnabled(true);
    for (int k : spenti)
        CMD(k)->setEnabled(false);
}

// --- opening and closing -------------------------------------------------------------------

void frmAltribarcode::Form_Load() {
    setWindowIcon(QApplication::windowIcon());
    modo_ = false;
    tasti_ = true;
    selezionato_.clear();
    RIPRISTINAcolori();
    util::CARICAposizioneform(*this, QStringLiteral("ALTRIBARCODE"));
    for (int k = 1; k <= 11; ++k)
        CMD(k)->setText(QStringLiteral("F&%1").arg(k));
    CMD(2)->setText(QStringLiteral("F&2 "));
    // The loop's "F&10" would put the mnemonic on 1, which F1 already has, so the 0 is marked
    // instead.
    CMD(10)->setText(QStringLiteral("F1&0"));
    CMD(0)->setText(QStringLiteral("&Esc per finire"));
    finestre::esegui([this] {
        PREPARAlista();
        CARICAlista();
    });
}

void frmAltribarcode::Form_Activate() { CMD(5)->setFocus(); }

void frmAltribarcode::Form_Unload() {
    util::SALVAposizioneform(*this, QStringLiteral("ALTRIBARCODE"));
    if (QWidget* e = editore())
        e->setEnabled(true);
}

void frmAltribarcode::RIPRISTINAcolori() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        finestre::colora(e, ctx().COLOREvoci);
}

// --- the list ------------------------------------------------------------------------------

void frmAltribarcode::PREPARAlista() {
    // Of the function keys F5 alone stays on: no row is loaded yet that could be saved or deleted.
    impostaTasti({5}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
    CMD(4)->setText(QStringLiteral("F&4 Salva"));
    CMD(5)->setText(QStringLiteral("F&5 Nuovo"));
    CMD(11)->setText(QStringLiteral("&F11 Genera barcode"));
    // Headings and column count are set anew each time, because CARICAlista cuts the table down to
    // one column when the article has no barcodes.
    ALTRIBARCODE->clear();
    ALTRIBARCODE->setRowCount(0);
    const bool abbigliamento = TIPOART == QLatin1String("A");
    const QStringList titoli{QStringLiteral("Barcode"), QStringLiteral("Descrizione"), QStringLiteral("Q.tà"),
                             QStringLiteral("Prezzo"), abbigliamento ? QStringLiteral("Taglia/colore") : QString()};
    ALTRIBARCODE->setColumnCount(titoli.size());
    ALTRIBARCODE->setHorizontalHeaderLabels(titoli);
    // Widths are in twips and are divided by kTwips for pixels; 0 marks a column to hide, so the
    // fifth one shows for type A alone.
    const int larghezze[] = {1870, 4550, 1370, 1470, abbigliamento ? 1470 : 0};
    for (int c = 0; c < 5; ++c) {
        ALTRIBARCODE->setColumnHidden(c, larghezze[c] == 0);
        if (larghezze[c] > 0)
            ALTRIBARCODE->setColumnWidth(c, larghezze[c] / kTwips);
    }
}

void frmAltribarcode::CARICAlista() {
    db::Database& db = archivio();
    const QString codice = codiceArticolo();
    const QString desEditore = finestre::testoEditore(editore(), QStringLiteral("Txtdes"));
    const QString prezzoEditore = finestre::testoEditore(editore(), QStringLiteral("txtlist1"));

    db::Recordset art = db.openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    QLineEdit* prezzi[] = {TXTPRE, TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5};
    if (!art.EOF_()) {
        Txtbc->setText(art[QStringLiteral("BC")].str());
        Txtcod->setText(art[QStringLiteral("CODICECASA")].str());
        Txtdes->setText(art[QStringLiteral("DESCRIZ")].str());
        TXTUM->setText(art[QStringLiteral("UM")].isNull() ? QStringLiteral("Nr") : art[QStringLiteral("UM")].str());
        Txtiva->setText(art[QStringLiteral("CODIVA")].str());
        txtlist1->setText(finestre::testo(art[QStringLiteral("PREZZO")].cur()));
        // The first price column carries no number: i = 0 reads PREZZO, i = 1 reads PREZZO2, and
        // so on to PREZZO5 for i = 4. The save builds its column names the same way.
        for (int i = 0; i < 5; ++i)
            prezzi[i]->setText(prezzo4(art[i == 0 ? QStringLiteral("PREZZO") : QStringLiteral("PREZZO%1").arg(i + 1)].value()));
    }
    txtqua->setText(QStringLiteral("1"));
    const bool varianti = TIPOART == QLatin1String("E") || TIPOART == QLatin1String("A") || TIPOART == QLatin1String("V");
    txtgen1->setReadOnly(!varianti);
    TXTGEN2->setReadOnly(!varianti);

    // The rowid is read as R because a row with an empty barcode is deleted by it in the loop
    // below.
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT rowid AS R, * FROM vlm_bca WHERE CODICE = ? ORDER BY rowid"),
                                        {codice});
    // Without barcodes the method ends before AZZERAinserimento, so quantity 1 and the article's
    // prices stay in the entry boxes. When there are rows, that last call clears them.
    if (rs.EOF_()) {
        ALTRIBARCODE->clear();
        ALTRIBARCODE->setColumnCount(1);
        ALTRIBARCODE->setHorizontalHeaderLabels({QStringLiteral("Barcode")});
        ALTRIBARCODE->setColumnHidden(0, false);
        ALTRIBARCODE->setColumnWidth(0, 1800 / kTwips);
        ALTRIBARCODE->setRowCount(1);
        auto* it = new QTableWidgetItem(kNessuno);
        // CARICAbarcode reads this tag and not the cell text; by it the placeholder is recognised
        // and nothing is loaded.
        it->setData(Qt::UserRole, kNessuno);
        ALTRIBARCODE->setItem(0, 0, it);
        return;
    }
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString bc = rs[QStringLiteral("BC")].str();
        if (bc.isEmpty()) {
            // A barcode row without barcode is cleared away.
            db.execute(QStringLiteral("DELETE FROM vlm_bca WHERE rowid = ?"), {rs[QStringLiteral("R")].toLong()});
            continue;
        }
        const int r = ALTRIBARCODE->rowCount();
        ALTRIBARCODE->setRowCount(r + 1);
        auto* it = new QTableWidgetItem(bc);
        it->setData(Qt::UserRole, bc);
        ALTRIBARCODE->setItem(r, 0, it);
        const db::FieldValue des = rs[QStringLiteral("DESCRIZ")];
        // Null fields fall back for display: description and price to the editor's, quantity to 1.
        // The table itself keeps the Null.
        ALTRIBARCODE->setItem(r, 1, new QTableWidgetItem(des.isNull() ? desEditore : des.str()));
        ALTRIBARCODE->setItem(r, 2, new QTableWidgetItem(finestre::testoCampo(rs[QStringLiteral("QUANTITA")].value(), QStringLiteral("1"))));
        ALTRIBARCODE->setItem(r, 3, new QTableWidgetItem(finestre::testoCampo(rs[QStringLiteral("PREZZO")].value(), prezzoEditore)));
        ALTRIBARCODE->setItem(r, 4, new QTableWidgetItem(rs[QStringLiteral("NUMPER")].str()));
    }
    AZZERAinserimento();
}

void frmAltribarcode::abilitaInserimento(bool on) {
    for (QLineEdit* e : {txtqua, TXTPRE, TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5})
        e->setEnabled(on);
}

void frmAltribarcode::AZZERAinserimento() {
    // From here no row counts as loaded, so Esc closes without asking and F3 does nothing.
    modo_ = false;
    Txtdes->setText(finestre::testoEditore(editore(), QStringLiteral("Txtdes")));
    Txtdes->setReadOnly(true);
    // ClickFocus takes the description out of the Tab order while it is read-only; F5 or a loaded
    // row gives it StrongFocus back.
    Txtdes->setFocusPolicy(Qt::ClickFocus);
    for (QLineEdit* e : {txtqua, TXTPRE, TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5, txtnewbc, txtgen1, TXTGEN2})
        e->clear();
    txtnewbc->setEnabled(false);
    abilitaInserimento(false);
    impostaTasti({5}, {3, 4, 6, 9});
}

void frmAltribarcode::CARICAbarcode(int riga) {
    finestre::esegui([&] {
        QTableWidgetItem* it = ALTRIBARCODE->item(riga, 0);
        const QString tag = it ? it->data(Qt::UserRole).toString() : QString();
        if (tag.isEmpty() || tag.toUpper() == kNessuno) {
            ALTRIBARCODE->setFocus();
            return;
        }
        // Kept for ELIMINAbarcode, which deletes by this value and not by the text of the box.
        selezionato_ = tag;
        db::Recordset rs = archivio().openRecordset(
            QStringLiteral("SELECT * FROM vlm_bca WHERE CODICE = ? AND BC = ? LIMIT 1"), {codiceArticolo(), tag});
        const QString desEditore = finestre::testoEditore(editore(), QStringLiteral("Txtdes"));
        const QString prezzoEditore = finestre::testoEditore(editore(), QStringLiteral("txtlist1"));
        if (!rs.EOF_()) {
            txtnewbc->setText(rs[QStringLiteral("BC")].str());
            txtqua->setText(finestre::testoCampo(rs[QStringLiteral("QUANTITA")].value(), QStringLiteral("1")));
            const db::FieldValue p1 = rs[QStringLiteral("PREZZO")];
            TXTPRE->setText(p1.isNull() ? prezzoEditore : prezzo4(p1.value()));
            QLineEdit* altri[] = {TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5};
            // A Null price leaves its box empty instead of showing 0.0000. SALVAbarcode leaves
            // empty boxes out of its update, so the Null survives a save.
            for (int i = 0; i < 4; ++i) {
                const db::FieldValue p = rs[QStringLiteral("PREZZO%1").arg(i + 2)];
                altri[i]->setText(p.isNull() ? QString() : prezzo4(p.value()));
            }
            const db::FieldValue des = rs[QStringLiteral("DESCRIZ")];
            Txtdes->setText(des.isNull() ? desEditore : des.str());
            const QString numper = rs[QStringLiteral("NUMPER")].str();
            txtgen1->setText(numper.left(5));
            TXTGEN2->setText(numper.mid(5, 5));
        }
        // The barcode of a loaded row is not to be typed over: the save finds the row to update by
        // this very text.
        txtnewbc->setEnabled(false);
        abilitaInserimento(true);
        Txtdes->setReadOnly(false);
        Txtdes->setFocusPolicy(Qt::StrongFocus);
        // Must follow the setText above, whose txtnewbc_Change has set F4 and F9 by length. Here
        // both go on whatever the length, so a stored code of, say, 10 characters can still be
        // edited.
        impostaTasti({3, 4, 9}, {1, 2, 5, 6, 7, 8, 10, 11});
        CMD(3)->setText(QStringLiteral("F&3 Elimina"));
        CMD(4)->setText(QStringLiteral("F&4 Salva"));
        CMD(9)->setText(QStringLiteral("F&9 Stampa"));
        modo_ = true;
    });
}

// --- the barcode field ---------------------------------------------------------------------

void frmAltribarcode::txtnewbc_Change() {
    const int n = txtnewbc->text().size();
    // Length is the whole test: 8 or 13 characters switch F4 and F9 on, while 12 leave them off
    // until Enter has put a zero in front.
    const bool completo = n == 13 || n == 8;
    CMD(4)->setEnabled(completo);
    CMD(9)->setEnabled(completo);
    if (completo)
        CMD(9)->setText(QStringLiteral("F&9 Stampa barcode"));
}

void frmAltribarcode::txtnewbc_GotFocus() {
    CMD(11)->setEnabled(true);
    txtnewbc->setCursorPosition(0);
    tasti_ = false;
}

void frmAltribarcode::txtnewbc_LostFocus() { tasti_ = true; }

// Takes Visual Basic key codes: 122 is F11, 13 is Enter. True means the key was dealt with, and
// Enter counts as such even when the code's length keeps the focus here.
bool frmAltribarcode::txtnewbc_KeyDown(int tasto) {
    if (tasto == 122) {
        tabellaTasti_->esegui(11);
        return true;
    }
    if (tasto != 13)
        return false;
    QString t = txtnewbc->text();
    // Short numeric codes are filled with leading zeros to 8 or 13 characters: "1234567" becomes
    // "01234567", "123456" becomes "00123456", 12 digits get one zero and 11 get two. The lengths
    // the first step produces are not among those the second looks for, so a code is not padded
    // twice.
    if (vb::IsNumeric(t) && (t.size() == 6 || t.size() == 7 || t.size() == 11 || t.size() == 12)) {
        if (t.size() == 7 || t.size() == 12)
            t = QLatin1Char('0') + t;
        if (t.size() == 6 || t.size() == 11)
            t = QStringLiteral("00") + t;
        txtnewbc->setText(t);
    }
    if (t.size() == 13 || t.size() == 8)
        focusNextField(txtnewbc);
    return true;
}

// --- keys --------------------------------------------------------------------------------------

bool frmAltribarcode::eventFilter(QObject* o, QEvent* e) {
    auto* campo = qobject_cast<QLineEdit*>(o);
    if (!campo)
        return Form::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        // For the other boxes the selection is queued: a mouse click places the cursor after
        // FocusIn and would undo a selection made at once.
        if (campo == txtnewbc)
            txtnewbc_GotFocus();
        else if (campo != txtgen1)
            QMetaObject::invokeMethod(campo, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (e->type() == QEvent::FocusOut) {
        if (campo == txtnewbc)
            txtnewbc_LostFocus();
    }
    return Form::eventFilter(o, e);
}

// --- actions -----------------------------------------------------------------------------------

void frmAltribarcode::ESEGUEtastoESC() {
    if (modo_) {
        if (MsgBox(QStringLiteral("Attenzione: Confermare abbandono inserimento barcode alternativo."),
                   dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
            CMD(4)->setFocus();
            return;
        }
    }
    Unload();
}

void frmAltribarcode::ESEGUEtastoF3() {
    // Without a loaded row selezionato_ may be empty or left from an earlier row, so the key does
    // nothing.
    if (modo_)
        ELIMINAbarcode();
}

void frmAltribarcode::ESEGUEtastoF4() {
    SALVAbarcode();
}

void frmAltribarcode::ESEGUEtastoF5() {
    // F5 stays off until the entry fields are reset. F4 is not touched here: txtnewbc_Change turns
    // it on once the barcode is complete.
    CMD(5)->setEnabled(false);
    Txtdes->setReadOnly(false);
    Txtdes->setFocusPolicy(Qt::StrongFocus);
    // Enabled before setFocus, because a disabled box cannot take the focus; gaining it runs
    // txtnewbc_GotFocus, which turns F11 on.
    txtnewbc->setEnabled(true);
    abilitaInserimento(true);
    txtnewbc->setFocus();
}

void frmAltribarcode::ESEGUEtastoF9() {
    // Printing a barcode label is not part of this window: the key only lets events run.
    QCoreApplication::processEvents();
}

void frmAltribarcode::ESEGUEtastoF11() {
    GENERAbarcode();
}

void frmAltribarcode::GENERAbarcode() {
    finestre::esegui([this] { txtnewbc->setText(CREAbarcode()); });
}

void frmAltribarcode::SALVAbarcode() {
    finestre::esegui([this] {
        if (txtqua->text().isEmpty())
            txtqua->setText(QStringLiteral("1"));
        if (!vb::IsNumeric(txtqua->text())) {
            MsgBox(QStringLiteral("Attenzione: Il valore inserito nel campo quantità non è valido."), dialogs::vbOKOnly);
            txtqua->setFocus();
            return;
        }
        QLineEdit* prezzi[] = {TXTPRE, TXTPRE2, TXTPRE3, TXTPRE4, TXTPRE5};
        for (QLineEdit* p : prezzi)
            if (!p->text().isEmpty() && !vb::IsNumeric(p->text())) {
                MsgBox(QStringLiteral("Attenzione: Il valore inserito nel campo prezzo non è valido."), dialogs::vbOKOnly);
                p->setFocus();
                return;
            }
        const QString codice = codiceArticolo();
        const QString bc = txtnewbc->text();
        db::Database& db = archivio();
        // A refusal is noted inside the block and shown after it, so the write transaction is not
        // held open while the message box waits. No refusal follows a write: the INSERT and the
        // UPDATE lie on the path that ends in commit.
        QString rifiuto;
        QLineEdit* fuoco = nullptr;
        {
            // The checks and the write are one write transaction: two workstations never both
            // give the same barcode.
            db::Transaction tr(db);
            const QString titolare = posting::VERIFICArecord(QStringLiteral("bc"), bc, QStringLiteral("vlm_art"), QString());
            // The article's own main barcode is accepted here too; the refusal needs another
            // holder. Codes are compared without regard to case.
            if (!titolare.isEmpty() && titolare.toUpper() != codice.toUpper()) {
                // A loaded row has this box off, and off it could not take the focus further down.
                txtnewbc->setEnabled(true);
                rifiuto = QStringLiteral("Attenzione: Barcode già assegnato all'articolo ") + titolare + QStringLiteral(" .");
                fuoco = txtnewbc;
            } else {
                // Searched over all articles. A barcode found under this article updates that row
                // instead of adding a second; one found under another article is refused; one
                // found nowhere gets a new row.
                const QVariant r = db.scalar(QStringLiteral("SELECT rowid FROM vlm_bca WHERE BC = ? LIMIT 1"), {bc});
                qint64 rowid = 0;
                if (r.isValid()) {
                    const QVariant proprietario = db.scalar(QStringLiteral("SELECT CODICE FROM vlm_bca WHERE rowid = ?"), {r});
                    const QString p = proprietario.isNull() ? QString() : proprietario.toString();
                    if (p.isEmpty())
                        rifiuto = QStringLiteral("ERRORE NEL CODICE ARTICOLO");
                    else if (p.toUpper() != codice.toUpper()) {
                        rifiuto = QStringLiteral("Attenzione: Barcode già inserito nell'articolo ") + p;
                        fuoco = txtnewbc;
                    } else
                        rowid = r.toLongLong();
                } else {
                    // The new row starts with its article code alone; the UPDATE below then fills
                    // new and existing rows alike, by rowid.
                    db.execute(QStringLiteral("INSERT INTO vlm_bca (CODICE) VALUES (?)"), {codice});
                    rowid = db.lastInsertRowId();
                }
                if (rifiuto.isEmpty()) {
                    // The statement grows with the filled boxes, and v must receive its values in
                    // the order of the question marks. With a description and just the second
                    // price filled, the order is BC, QUANTITA, DESCRIZ, PREZZO2, NUMPER and last
                    // the rowid.
                    QString sql = QStringLiteral("UPDATE vlm_bca SET BC = ?, QUANTITA = ?");
                    QVariantList v{bc, numero(txtqua->text()).toVariant()};
                    if (!Txtdes->text().isEmpty()) {
                        sql += QStringLiteral(", DESCRIZ = ?");
                        v << Txtdes->text();
                    }
                    for (int i = 0; i < 5; ++i)
                        if (!prezzi[i]->text().isEmpty()) {
                            sql += i == 0 ? QStringLiteral(", PREZZO = ?") : QStringLiteral(", PREZZO%1 = ?").arg(i + 1);
                            v << numero(prezzi[i]->text()).toVariant();
                        }
                    // Padded with blanks to five characters so that the second half starts at the
                    // sixth: "BLU" and "42" are stored as "BLU  42", which CARICAbarcode splits at
                    // the same place.
                    QString prima = txtgen1->text();
                    while (prima.size() < 5)
                        prima += QLatin1Char(' ');
                    txtgen1->setText(prima);
                    sql += QStringLiteral(", NUMPER = ? WHERE rowid = ?");
                    v << prima + TXTGEN2->text() << rowid;
                    db.execute(sql, v);
                    tr.commit();
                }
            }
        }
        if (!rifiuto.isEmpty()) {
            MsgBox(rifiuto, dialogs::vbOKOnly);
            if (fuoco)
                fuoco->setFocus();
            return;
        }
        // CARICAlista appends to the rows already in the table, so PREPARAlista has to empty it
        // first.
        PREPARAlista();
        CARICAlista();
        AZZERAinserimento();
        CMD(0)->setFocus();
    });
}

void frmAltribarcode::ELIMINAbarcode() {
    finestre::esegui([this] {
        // The second button, No, is the default, so a bare Enter does not delete.
        if (MsgBox(QStringLiteral("Si vuole veramente eliminare il barcode ?"),
                   dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
            ALTRIBARCODE->setFocus();
            return;
        }
        // The inner LIMIT 1 removes a single row even if the article holds the same barcode twice.
        archivio().execute(QStringLiteral("DELETE FROM vlm_bca WHERE rowid = (SELECT rowid FROM vlm_bca "
                                          "WHERE CODICE = ? AND BC = ? LIMIT 1)"),
                           {codiceArticolo(), selezionato_});
        PREPARAlista();
        CARICAlista();
        // Not redundant after CARICAlista: once the last barcode is deleted, that method returns
        // at its placeholder row, and without this call modo_ would stay true with no row loaded.
        AZZERAinserimento();
        CMD(5)->setFocus();
    });
}

} // namespace velmo::articles
