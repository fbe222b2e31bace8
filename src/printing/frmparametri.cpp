// Print parameters window.
#include "printing/frmparametri.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/vb.h"
#include "printing/moduli_stampa.h"
#include "util/module1.h"
#include "util/parametri_gestionali.h"
#include "ui_frmparametri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace velmo::printing {

namespace {
// Edits the company's print defaults: copies per document, layout codes, label type and the
// deferred-VAT wording. Form_Load reads vlm_ditt and the ID row of vlm_alt and turns stored codes
// into combo entries; CMDF4_Click checks the copies, turns the entries back into codes and writes
// both tables in one transaction. It then passes freshly read records to ricaricaParametri, so the
// running program takes up the new values. CMDF2_Click only fills the boxes, and nothing is stored
// until the save. The table of copies boxes drives both loading and saving.
const QString Standard = QStringLiteral("STANDARD NORVANE --(SN)");

// Copies boxes in the order the save checks them, with their fields, labels and defaults.
struct Copie {
    // A pointer to member, so one constant table serves the form through this->*c.box.
    QLineEdit* frmparametri::*box;
    const char* campo;
    const char* etichetta;
    // Used by the save for an empty or zero box. Loading does not use it: a null field is shown as
    // 1.
    int predefinito;
};
const Copie copie[] = {
    {&frmparametri::txtric, "stric", "Ricevute di vendita", 1},
    {&frmparametri::txtfat, "stfat", "Fatture", 2},
    {&frmparametri::txtnc, "stnc", "Note credito", 2},
    {&frmparametri::txtsag, "stsag", "Ricevute saggi", 1},
    {&frmparametri::txtddt, "stddt", "Ddt", 2},
    {&frmparametri::txtpre, "stpre", "Ricevute di prenotazione", 1},
    {&frmparametri::txtacq, "stacq", "Ricevute acquisti", 1},
    {&frmparametri::txtprev, "stprev", "Preventivi", 1},
};

// Builds the entry with its code inside the text, because the save gets the code back from the
// text shown in the box.
QString voce(const char* caption, const char* code) {
    return voceModulo(QString::fromUtf8(caption), QString::fromUtf8(code));
}

// Returns the count as text; "0" tells the save that the deferred-VAT row has to be inserted
// first.
QString deferredVatRow(db::Database& db) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = ? AND COD = ?"),
                     {QStringLiteral("ID"), QStringLiteral("ID")})
        .toString();
}
} // namespace

// Turns a stored layout code into the entry shown in a box. The box is chosen by its object name,
// compared with case, while the code is trimmed and upper-cased first: " fac " in MODULOFATTURA
// gives the FAC entry. An unknown code gives the box's fallback, which is Standard except for
// MODULOelenchi and moduloddt.
QString testoModuloParametri(const QString& combo, const QString& codeIn) {
    const QString c = codeIn.trimmed().toUpper();
    auto is = [&](const char* s) { return c == QLatin1String(s); };
    if (combo == QLatin1String("Modulopreveven")) return is("PI") ? voce("Prezzi Imponibili", "PI") : Standard;
    if (combo == QLatin1String("MODULOFATTURA")) {
        if (is("SD")) return voce("STANDARD SOLO DATI", "SD");
        if (is("CC")) return voce("STANDARD CON COLLI", "CC");
        if (is("FA")) return voce("FATTURA ACCOMPAGNATORIA", "FA");
        if (is("FAC")) return voce("FATT. ACCOMPAGNATORIA CON COLLI", "FAC");
        if (is("FD")) return voce("MODULO FD", "FD");
        if (is("ED")) return voce("MODULO ED", "ED");
        return Standard;
    }
    if (combo == QLatin1String("MODULOprenotazione")) {
        static const QList<QPair<const char*, const char*>> t{{"SPT", "ORDINATI PER TIPO OPERAZIONE "},
                                                              {"SNA", "STANDARD NORVANE CON ADOZIONI"},
                                                              {"NS", "SENZA SCONTI E USATO"},
                                                              {"SAS", "SENZA L'AUTORE CON SCONTI"},
                                                              {"SAA", "SENZA L'AUTORE CON SCONTI E ADOZIONI"},
                                                              {"OR", "ORIZZONTALE"},
                                                              {"ORL", "ORIZZONTALE CON LISTA "},
                                                              {"CE", "CON EDITORE "},
                                                              {"CEL", "CON EDITORE E ADOZIONI"}};
        // Whole codes are compared, so "OR" does not catch "ORL" and the order of the rows does
        // not matter.
        for (const auto& [code, caption] : t)
            if (is(code)) return voce(caption, code);
        return Standard;
    }
    if (combo == QLatin1String("moduloricevuta")) {
        if (is("SRC")) return voce("SENZA RIEPILOGO CONTABILE ", "SRC");
        if (is("CAU")) return voce("CON COMMENTO/AUTORE - NO SCONTI", "CAU");
        return Standard;
    }
    if (combo == QLatin1String("MODULOordini")) return is("CA") ? voce("CON AUTORE", "CA") : Standard;
    if (combo == QLatin1String("MODULOelenchi")) {
        static const QList<QPair<const char*, const char*>> t{{"O", "ORIZZONTALE "},
                                                              {"OI", "ORIZZONTALE con ISBN "},
                                                              {"V", "VERTICALE"},
                                                              {"VI", "VERTICALE con ISBN "},
                                                              {"OP", "ORIZZONTALE CON PREZZI "},
                                                              {"OPI", "ORIZZONTALE CON PREZZI e ISBN "},
                                                              {"VP", "VERTICALE CON PREZZI "},
                                                              {"VPI", "VERTICALE CON PREZZI "},
                                                              {"OPA", "ORIZZONTALE CON PREZZI,COD.INTERNO E ISBN"}};
        for (const auto& [code, caption] : t)
            if (is(code)) return voce(caption, code);
        // An empty or unknown code shows as O, the same code the save stores when this box yields
        // none.
        return voce("ORIZZONTALE ", "O");
    }
    if (combo == QLatin1String("MODULOfiscale")) return is("MQ") ? voce("Modulo Quarnel", "MQ") : Standard;
    if (combo == QLatin1String("moduloddt")) {
        if (is("SN")) return Standard;
        if (is("CC")) return voce("STANDARD CON COLLI", "CC");
        // For this box the fallback is LC: whatever is neither SN nor CC, an empty code included,
        // is shown as that layout.
        return voce("MODULO SCLC", "LC");
    }
    return Standard;
}

// Gives a reference to a single function object that lives as long as the program, so assigning to
// it changes what later saves run. An empty function turns the reload off.
std::function<void(db::Recordset&, db::Recordset&)>& frmparametri::ricaricaParametri() {
    static std::function<void(db::Recordset&, db::Recordset&)> f = [](db::Recordset& d, db::Recordset& p) {
        util::PARAMETRIgestionali(d, p);
    };
    return f;
}

frmparametri::frmparametri(QWidget* parent) : Form(QStringLiteral("frmparametri"), parent) {
    setWindowTitle(QStringLiteral("Parametri"));
    // The Ui object lasts only for this constructor. The widgets belong to the form, so the
    // pointers copied from it stay valid afterwards.
    Ui::frmparametri ui;
    ui.setupUi(this);
    txtric = ui.txtric;
    txtfat = ui.txtfat;
    txtnc = ui.txtnc;
    txtddt = ui.txtddt;
    txtsag = ui.txtsag;
    txtpre = ui.txtpre;
    txtacq = ui.txtacq;
    txtprev = ui.txtprev;
    CHKAPPLICAsempre = ui.CHKAPPLICAsempre;
    MODULOFATTURA = ui.MODULOFATTURA;
    MODULOprenotazione = ui.MODULOprenotazione;
    moduloricevuta = ui.moduloricevuta;
    moduloddt = ui.moduloddt;
    modulosaggi = ui.modulosaggi;
    MODULOelenchi = ui.MODULOelenchi;
    MODULOfiscale = ui.MODULOfiscale;
    Modulopreveven = ui.Modulopreveven;
    MODULOordini = ui.MODULOordini;
    ETIChetta = ui.ETIChetta;
    chkstaiva = ui.chkstaiva;
    txtDESIVA = ui.txtDESIVA;
    // The filter serves eventFilter, which selects the content of a box when it gets the focus.
    for (QLineEdit* e : {txtric, txtfat, txtnc, txtddt, txtsag, txtpre, txtacq, txtprev, txtDESIVA})
        e->installEventFilter(this);
    for (const Copie& c : copie)
        caselle::dichiara(this->*c.box, caselle::Regola::numero());
    FunctionKeyBar* bar = keyBar();
    for (int k = 1; k <= 11; ++k) bar->setCaption(k, QString());
    bar->setCaption(0, QStringLiteral("per finire"));
    bar->setCaption(2, QStringLiteral("Auto"));
    bar->setCaption(4, QStringLiteral("Salva"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
    connect(bar->button(0), &QPushButton::clicked, this, &frmparametri::CMDESC_Click);
    connect(bar->button(2), &QPushButton::clicked, this, &frmparametri::CMDF2_Click);
    connect(bar->button(4), &QPushButton::clicked, this, &frmparametri::CMDF4_Click);
}

// Fills the window from the database, which must already be open. The order matters for the combo
// boxes: clear, fill the lists, then set the texts.
void frmparametri::Form_Load() {
    util::CARICAposizioneform(*this, QStringLiteral("parametriN"));
    for (int k : {1, 5, 6})
        if (QPushButton* b = keyButton(k)) b->setEnabled(false);
    for (int k : {0, 2, 4})
        if (QPushButton* b = keyButton(k)) b->setEnabled(true);

    db::Database& db = *ctx().DBazienda;
    // Showing writes nothing: a missing deferred-VAT row is added by the save.
    db::Recordset id = db.openRecordset(QStringLiteral("SELECT DES, C1 FROM vlm_alt WHERE TIP = ? AND COD = ?"),
                                        {QStringLiteral("ID"), QStringLiteral("ID")});
    // The wording is stored in two fields, cut at 40 characters by the save, and is joined here
    // without a separator.
    txtDESIVA->setText(id.EOF_() ? QString() : id[QStringLiteral("DES")].str() + id[QStringLiteral("C1")].str());
    id.Close();

    db::Recordset ditta = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    // Without a company record it returns a null value, so the window still opens with fallback
    // contents. The save, in contrast, refuses to go on.
    auto campo = [&](const char* name) -> db::FieldValue {
        return ditta.EOF_() ? db::FieldValue() : ditta[QString::fromLatin1(name)];
    };
    for (const Copie& c : copie) {
        const db::FieldValue v = campo(c.campo);
        (this->*c.box)->setText(v.isNull() ? QStringLiteral("1") : v.str());
    }
    const db::FieldValue staiva = campo("STAPREZZOPREVENTIVI");
    // Null counts as "S" and ticks the box. "N", "n" and an empty text leave it clear; other
    // values tick it.
    const QString iva = staiva.isNull() ? QStringLiteral("S") : staiva.str().toUpper();
    chkstaiva->setChecked(iva != QLatin1String("N") && !iva.isEmpty());
    CHKAPPLICAsempre->setChecked(campo("STASEMPRECOPIE").toBool());

    for (QComboBox* c : {MODULOFATTURA, MODULOprenotazione, moduloricevuta, moduloddt, modulosaggi, MODULOelenchi,
                         MODULOfiscale, Modulopreveven, MODULOordini, ETIChetta}) {
        c->clear();
        c->setEditText(QString());
    }
    // The lists are filled before the texts are set, since the first item put into an empty
    // editable combo box replaces its text.
    CARICAmoduli(QStringLiteral("PARAMETRI"), QStringLiteral("PARAMETRI"), *this);
    modulosaggi->setEditText(QStringLiteral("STANDARD NORVANE"));

    const QList<QPair<QComboBox*, const char*>> moduli{
        {Modulopreveven, "prgstaprev"},  {MODULOFATTURA, "prgstafatt"},  {MODULOprenotazione, "prgstaRICpre"},
        {moduloricevuta, "prgstaRIC"},   {MODULOordini, "prgstaORD"},    {MODULOelenchi, "prgstaELE"},
        {MODULOfiscale, "prgstaFISC"},   {moduloddt, "prgstaboll"},
    };
    // The object name selects the branch in testoModuloParametri, so renaming a box in the form
    // design needs the same change there; otherwise the box shows Standard whatever its code is.
    for (const auto& [c, f] : moduli) c->setEditText(testoModuloParametri(c->objectName(), campo(f).str()));

    const QString etichetta = campo("TIPOETIC").str();
    ETIChetta->setEditText(etichetta);
    ditta.Close();
    // The stored label type is only a code. Its description is looked up among the FE rows to
    // build the full entry; a code no longer there is reported and the box emptied, so the window
    // does not offer a type that does not exist.
    if (!etichetta.isEmpty()) {
        db::Recordset fe = db.openRecordset(QStringLiteral("SELECT DES FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                            {etichetta, QStringLiteral("FE")});
        if (fe.EOF_()) {
            MsgBox(QStringLiteral("Attenzione: Tipo etichetta ") + etichetta + QStringLiteral(" non trovata in archivio."),
                   dialogs::vbOKOnly);
            ETIChetta->setEditText(QString());
        } else {
            ETIChetta->setEditText(voceModulo(fe[QStringLiteral("DES")].str(), etichetta));
        }
    }
}

void frmparametri::Form_Activate() {
    if (QPushButton* b = keyButton(4)) b->setFocus();
}

// Uses the same key as the load, so the position saved here is the one restored at the next
// opening.
void frmparametri::Form_Unload() { util::SALVAposizioneform(*this, QStringLiteral("parametriN")); }

void frmparametri::CMDESC_Click() { Unload(); }

// Puts preset values in the copies boxes, in seven of the layout boxes and in the VAT check box.
// The quotation and fiscal layouts, the label type, the deferred-VAT wording and the "always"
// check box keep what they show.
void frmparametri::CMDF2_Click() {
    txtric->setText(QStringLiteral("1"));
    txtfat->setText(QStringLiteral("2"));
    txtnc->setText(QStringLiteral("2"));
    txtsag->setText(QStringLiteral("1"));
    txtddt->setText(QStringLiteral("2"));
    txtacq->setText(QStringLiteral("1"));
    txtprev->setText(QStringLiteral("1"));
    txtpre->setText(QStringLiteral("2"));
    for (QComboBox* c : {MODULOFATTURA, MODULOprenotazione, moduloricevuta, modulosaggi, moduloddt, MODULOordini})
        c->setEditText(Standard);
    MODULOelenchi->setEditText(voceModulo(QStringLiteral("STANDARD NORVANE "), QStringLiteral("SN")));
    chkstaiva->setChecked(true);
    if (QPushButton* b = keyButton(4)) b->setFocus();
}

void frmparametri::CMDF4_Click() {
    // Copies: an empty box or 0 takes its default; a text that is no number is refused before
    // anything is written.
    for (const Copie& c : copie) {
        QLineEdit* box = this->*c.box;
        const QString t = box->text().trimmed();
        // IsNumeric is tested before CDbl so that a text which is no number is not converted; it
        // falls through to the refusal below.
        if (t.isEmpty() || (vb::IsNumeric(t) && vb::CDbl(t) == 0)) {
            // The default goes into the box itself, so the user sees it and the write below finds
            // a number in every copies box.
            box->setText(QString::number(c.predefinito));
            continue;
        }
        if (!vb::IsNumeric(t)) {
            MsgBox(QStringLiteral("Attenzione: numero di copie non valido (%1).").arg(QString::fromUtf8(c.etichetta)),
                   dialogs::vbExclamation);
            box->setFocus();
            box->selectAll();
            return;
        }
    }

    db::Database& db = *ctx().DBazienda;
    try {
        // Covers the deferred-VAT row and the company record together. An error in either skips
        // the commit further down, so the two are saved as one change or reported as not saved.
        db::Transaction tr(db);
        const QString testo = txtDESIVA->text();
        QString des, c1;
        // Up to 40 characters, counted after trimming, go whole into DES and C1 becomes empty. A
        // longer text is cut untrimmed: 50 characters give 40 in DES and 10 in C1, and a blank at
        // the cut survives for the join on loading. At most 70 characters are stored.
        if (testo.trimmed().length() <= 40) {
            des = testo.trimmed();
        } else {
            des = testo.left(40);
            c1 = testo.mid(40, 30);
        }
        // Only the key is inserted; the UPDATE that follows then serves new and existing rows
        // alike.
        if (deferredVatRow(db) == QLatin1String("0"))
            db.execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD) VALUES (?, ?)"),
                       {QStringLiteral("ID"), QStringLiteral("ID")});
        db.execute(QStringLiteral("UPDATE vlm_alt SET DES = ?, C1 = ? WHERE TIP = ? AND COD = ?"),
                   {des, c1, QStringLiteral("ID"), QStringLiteral("ID")});

        db::Recordset ditta = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
        // Reported through the handler below like a database error, before Edit is called on a
        // recordset with no current row.
        if (ditta.EOF_()) throw JetError(jet::NoCurrentRecord, QStringLiteral("Dati dell'azienda mancanti"));
        ditta.Edit();
        for (const Copie& c : copie) {
            // The check at the top has already replaced empty boxes and refused texts that are no
            // number, so the conversion starts from a numeric text.
            const QString t = (this->*c.box)->text().trimmed();
            ditta.set(QString::fromLatin1(c.campo), vb::CInt(vb::CDbl(t)));
        }
        ditta.set(QStringLiteral("STAPREZZOPREVENTIVI"), chkstaiva->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
        // Gives the default code when the shown text yields none, so an emptied layout box does
        // not store an empty code.
        auto codice = [](QComboBox* c, const QString& predefinito) {
            const QString code = codiceModulo(c->currentText());
            return code.isEmpty() ? predefinito : code;
        };
        // No default here: an empty label type is a valid state, and loading then skips the
        // lookup.
        ditta.set(QStringLiteral("TIPOETIC"), codiceModulo(ETIChetta->currentText()));
        ditta.set(QStringLiteral("prgstafatt"), codice(MODULOFATTURA, QStringLiteral("SN")));
        ditta.set(QStringLiteral("prgstaRICpre"), codice(MODULOprenotazione, QStringLiteral("SN")));
        ditta.set(QStringLiteral("prgstaboll"), codice(moduloddt, QStringLiteral("SN")));
        ditta.set(QStringLiteral("prgstasag"), codice(modulosaggi, QStringLiteral("SN")));
        ditta.set(QStringLiteral("prgstaRIC"), codice(moduloricevuta, QStringLiteral("SN")));
        ditta.set(QStringLiteral("prgstaELE"), codice(MODULOelenchi, QStringLiteral("O")));
        ditta.set(QStringLiteral("prgstaFISC"), codice(MODULOfiscale, QStringLiteral("SN")));
        // Stored without a default too. Loading shows Standard for any code other than PI, so an
        // empty one is displayed as Standard.
        ditta.set(QStringLiteral("prgstaprev"), codiceModulo(Modulopreveven->currentText()));
        ditta.set(QStringLiteral("prgstaORD"), codice(MODULOordini, QStringLiteral("SN")));
        ditta.set(QStringLiteral("STASEMPRECOPIE"), CHKAPPLICAsempre->isChecked());
        ditta.Update();
        tr.commit();
    } catch (const ProgramEnded&) {
        throw;
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: parametri non salvati: %1").arg(e.description()), dialogs::vbCritical);
        // Leaves the window open with what was typed and skips the reload, since there are no new
        // values to take up.
        return;
    }

    // Opened after the commit, so the reload reads the values as stored, not as typed.
    db::Recordset ditta = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    db::Recordset para = db.openRecordset(QStringLiteral("SELECT * FROM vlm_dittpara"));
    try {
        if (ricaricaParametri()) ricaricaParametri()(ditta, para);
    } catch (const JetError& e) {
        // The save is already committed at this point, so a failed reload is only a warning: the
        // new values are in the database while the running program may still use the old ones.
        MsgBox(QStringLiteral("Attenzione: parametri salvati ma non ricaricati nel programma: %1").arg(e.description()),
               dialogs::vbExclamation);
    }
    ditta.Close();
    para.Close();
    // After a save the focus moves to the exit key, so the next confirmation closes the window.
    if (QPushButton* b = keyButton(0)) b->setFocus();
}

bool frmparametri::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // The selection is delayed to the next turn of the event loop because the mouse click that
    // gives the focus then places the cursor and would undo it. The deferred-VAT wording is left
    // out, so entering it does not select the whole text. With the box as context, the timer does
    // not fire once the box is destroyed.
    if (box && e->type() == QEvent::FocusIn && box != txtDESIVA)
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return Form::eventFilter(watched, e);
}

} // namespace velmo::printing
