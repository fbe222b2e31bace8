/*
 * Edits one school at a time in table vlm_sc. Form_Load fills the lists and AZZERAmaschera puts
 * the window in its search state; MOSTRAscuola then loads the row of the code in TXTCODICE, locks
 * that box and switches the keys to record actions. A completed save or deletion goes back through
 * AZZERAmaschera. CODICEautomatico and NUOVOrecord carry the outcome of INSERISCEscuola to
 * SALVAscuola, which uses them to rename a generated code and to remember the school as inserted
 * or modified.
 */
#include "registries/frmScuole.h"

#include "lookup/codici.h"
#include "lookup/combo.h"
#include "lookup/memoria.h"
#include "lookup/nuovicodici.h"
#include "lookup/ricerca.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "util/module1.h"

#include "ui_frmScuole.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::registries {

namespace {

// The letter in brackets is the type's code, and MOSTRAscuola finds an entry by that ending, so
// changing a letter cuts off the rows stored with it.
const char* const kTipi[] = {"Elementari --(E)", "Medie --(M)", "Superiori --(S)", "Università --(U)", "Privata --(P)"};

} // namespace

frmScuole::frmScuole(QWidget* parent) : frmRegistro(QStringLiteral("frmScuole"), QStringLiteral("SCUOLE"), parent) {
    // The Ui object is only a local holder of pointers: the widgets belong to the window and
    // outlive it.
    Ui::frmScuole ui;
    ui.setupUi(this);
    Txtdescriz = ui.Txtdescriz;
    txtcodmin = ui.txtcodmin;
    txtvia = ui.txtvia;
    TXTCAP = ui.TXTCAP;
    txtcitta = ui.txtcitta;
    TXTPROV = ui.TXTPROV;
    Txtemail = ui.Txtemail;
    txtcorso = ui.txtcorso;
    txtinternet = ui.txtinternet;
    TXTTELefono = ui.TXTTELefono;
    TXTTEL2 = ui.TXTTEL2;
    TXTTEL3 = ui.TXTTEL3;
    TXTfax = ui.TXTfax;
    Txtpreside = ui.Txtpreside;
    TXTTELRESP = ui.TXTTELRESP;
    TXTCELRESP = ui.TXTCELRESP;
    ZONA = ui.ZONA;
    tiposcuola = ui.tiposcuola;
    // Element i of these arrays goes with column i + 1, so txtbuono[0] is BUONO1 and txtced[4] is
    // CED5.
    txtbuono = {ui.txtbuono1, ui.txtbuono2, ui.txtbuono3, ui.txtbuono4, ui.txtbuono5};
    txtced = {ui.txtced1, ui.txtced2, ui.TXTCED3, ui.TXTCED4, ui.TXTCED5};

    classe(ui.TXTCODICE, Classe::Codice);
    for (QWidget* w : std::initializer_list<QWidget*>{Txtdescriz, txtcodmin, txtvia, txtcitta, TXTPROV, Txtemail, txtcorso,
                                                      txtinternet, TXTTELefono, TXTTEL2, TXTTEL3, TXTfax, Txtpreside,
                                                      TXTTELRESP, TXTCELRESP})
        classe(w, Classe::Testo);
    cap(TXTCAP, txtcitta, TXTPROV, true);
    verificata(ZONA, QStringLiteral("CODZONA"), QStringLiteral("CZ"));
    classe(tiposcuola, Classe::Lista);
    // A fixed list means that the text codiceDi reads at the save is one of the entries loaded in
    // Form_Load.
    tiposcuola->setEditable(false);
    // The vouchers' amounts and the coupons' counts are read by their rules.
    for (QLineEdit* e : txtbuono) {
        classe(e, Classe::Numero);
        cifra(e, caselle::Regola::importo());
    }
    for (QLineEdit* e : txtced) {
        classe(e, Classe::Maschera);
        cifra(e, caselle::Regola::numero().conMassimo(vb::Currency::fromInt(999)));
    }
    // These two keys show a bare F3 and F4 while searching and the longer captions on a record, so
    // their width is reserved once for both.
    riservaDidascalia(3, QStringLiteral("F&3 Elimina"));
    riservaDidascalia(4, QStringLiteral("F&4 Salva"));
    // The key table calls the virtual tastiRegistro(), which resolves to this class here but would
    // still be pure in the base constructor.
    collegaTasti();
}

// "TRUE" in any case, "-1" and "1" reset the window; other values, such as "0", do nothing.
void frmScuole::setDA_AZZERARE(const QString& v) {
    if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v == QLatin1String("-1") || v == QLatin1String("1"))
        AZZERAmaschera();
}

void frmScuole::Form_Load() {
    frmRegistro::Form_Load();
    // Both lists are emptied before they are filled, so a second load does not double their
    // entries.
    ZONA->clear();
    lookup::CARICAzona(*this, QStringLiteral("frmScuole"));
    tiposcuola->clear();
    // Entry 0 is blank and stands for no type: AZZERAmaschera selects it, and MOSTRAscuola starts
    // its search from entry 1.
    tiposcuola->addItem(QString());
    for (const char* t : kTipi)
        tiposcuola->addItem(QString::fromUtf8(t));
    RECORDcaricato = false;
    // Runs after the lists are filled, because it selects the blank entry of tiposcuola.
    AZZERAmaschera();
    setWindowTitle(QStringLiteral("Scuole"));
    CMD(9)->setText(QStringLiteral("F&9 Utima scuola modificata"));
}

// The code box is disabled while a record is shown and a disabled widget cannot take the focus, so
// the description gets it instead.
void frmScuole::Form_Activate() {
    if (TXTCODICE->isEnabled())
        TXTCODICE->setFocus();
    else
        Txtdescriz->setFocus();
}

// In each entry the first action belongs to the search state and the second to a shown record. Esc
// therefore closes the window from the search, but only goes back to the search from a record.
std::vector<frmRegistro::TastoRegistro> frmScuole::tastiRegistro() {
    return {
        {0, [this] { Unload(); }, [this] { AZZERAmaschera(); }},
        {1, [this] { CERCAscuola(false); }, {}},
        {2, [this] { CERCAscuola(true); }, {}},
        {3, {}, [this] { ELIMINAscuola(); }},
        {4, {}, [this] { SALVAscuola(); }},
        {5, [this] { INSERISCEscuola(); }, {}},
        {9, [this] { ultimo(QStringLiteral("SCUOLA"), "MOD"); }, {}},
        {11, [this] { ultimo(QStringLiteral("SCUOLA"), "INS"); }, {}},
    };
}

void frmScuole::CERCAscuola(bool tutte) {
    // An empty search text opens the list unfiltered by what is in the code box, which is the
    // difference between F2 and F1.
    cerca(QStringLiteral("istituto"), tutte ? QString() : TXTCODICE->text(), QStringLiteral("SCUOLE"), QStringLiteral("H-SCU"),
          QStringLiteral(" order by istituto"));
}

void frmScuole::MOSTRAscuola() {
    if (TXTCODICE->text().isEmpty()) {
        TXTCODICE->setFocus();
        return;
    }
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_sc WHERE CODICEISTI = ?"), {TXTCODICE->text()});
    // A code without a row empties the box and leaves the state flags and the keys as they were.
    if (rs.EOF_()) {
        TXTCODICE->clear();
        TXTCODICE->setFocus();
        return;
    }
    // These columns are copied as plain text; the amounts, the type and the zone need a conversion
    // and follow separately.
    const std::pair<QLineEdit*, const char*> testi[] = {
        {Txtdescriz, "ISTITUTO"},   {txtvia, "VIA"},          {TXTCAP, "CAP"},         {txtcitta, "CITTA"},
        {TXTPROV, "PROVI"},         {txtinternet, "INTERNET"}, {Txtemail, "EMAIL"},    {txtcodmin, "CODMIN"},
        {txtcorso, "CORSO"},        {TXTTELefono, "TELEFONO"}, {TXTTEL2, "TELEFONO2"}, {TXTTEL3, "TELEFONO3"},
        {TXTfax, "FAX"},            {Txtpreside, "PRESIDE"},  {TXTTELRESP, "TELRESP"}, {TXTCELRESP, "CELRESP"}};
    for (const auto& [box, campo] : testi)
        box->setText(rs[QString::fromLatin1(campo)].str());
    for (int i = 0; i < 5; ++i) {
        txtbuono[size_t(i)]->setText(vb::Format(rs[QStringLiteral("BUONO%1").arg(i + 1)].cur(), QStringLiteral("#,##0.00")));
        txtced[size_t(i)]->setText(rs[QStringLiteral("CED%1").arg(i + 1)].str());
    }
    // A stored "m" becomes "M" and selects "Medie --(M)", while an empty or unlisted type stays on
    // the blank entry.
    const QString tipo = rs[QStringLiteral("TIPOSCUOLA")].str().toUpper();
    tiposcuola->setCurrentIndex(0);
    for (int i = 1; i < tiposcuola->count(); ++i)
        if (!tipo.isEmpty() && tiposcuola->itemText(i).endsWith(QStringLiteral("--(") + tipo + QLatin1Char(')')))
            tiposcuola->setCurrentIndex(i);
    const QString zona = rs[QStringLiteral("CODZONA")].str();
    rs.Close();
    QString voce = lookup::CARICAdescrALT(zona, QStringLiteral("CZ"), false, false, false);
    // A zone deleted since stays the school's zone until the user changes it.
    if (!zona.isEmpty() && voce.isEmpty())
        voce = QStringLiteral("ZONA SCONOSCIUTA") + lookup::CODICExlista(zona);
    // SALVAscuola takes the zone code back out of this text, which is why an unknown zone must
    // carry its code in it too.
    ZONA->setEditText(voce);
    // Saving and deleting take the key from this box, so it must not change while the record is
    // shown.
    TXTCODICE->setEnabled(false);
    RECORDcaricato = true;
    CMD(3)->setText(QStringLiteral("F&3 Elimina"));
    CMD(4)->setText(QStringLiteral("F&4 Salva"));
    CMD(3)->setEnabled(true);
    CMD(4)->setEnabled(true);
    for (int k : {1, 2, 5, 6, 7, 8, 9, 10, 11})
        CMD(k)->setEnabled(false);
    Txtdescriz->setFocus();
}

void frmScuole::AZZERAmaschera() {
    // The index is the key number, with Esc at 0; the null at 10 leaves that button's caption
    // alone.
    const char* const didascalie[] = {"ESC per finire", "F&1 Ricerca", "F&2 Tabella", "F&3", "F&4", "F&5 Nuovo",
                                      "F&6", "F&7", "F&8", "F&9 Ultima scuola modificata", nullptr,
                                      "&F11 Ultima scuola inserita"};
    for (int k = 0; k <= 11; ++k)
        if (didascalie[k])
            CMD(k)->setText(QString::fromUtf8(didascalie[k]));
    for (int k : {1, 2, 5, 9, 11})
        CMD(k)->setEnabled(true);
    for (int k : {3, 4, 6, 7, 8, 10})
        CMD(k)->setEnabled(false);
    // Clearing the flags here keeps an abandoned insertion from marking the next school as new or
    // renaming its code.
    CODICEautomatico = false;
    NUOVOrecord = false;
    RECORDcaricato = false;
    // findChildren also returns the line edit inside an editable combo; it is skipped, and the
    // combo is reset through its own call below.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            e->clear();
    ZONA->setEditText(QString());
    tiposcuola->setCurrentIndex(0);
    // The box must be enabled before it can take the focus.
    TXTCODICE->setEnabled(true);
    TXTCODICE->setFocus();
}

void frmScuole::INSERISCEscuola() {
    const QString codice = TXTCODICE->text().trimmed();
    // The length counts the text as typed, blanks included, so seven characters plus a space are
    // refused.
    if (TXTCODICE->text().size() > 7) {
        MsgBox(QStringLiteral("Il codice della scuola non può superare i 7 caratteri."), dialogs::vbOKOnly);
        TXTCODICE->setFocus();
        return;
    }
    // inserisci raises the automatic flag but does not clear it for a typed code, so it starts
    // from false here.
    CODICEautomatico = false;
    NUOVOrecord = false;
    const QString domanda =
        codice.isEmpty() ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di una nuova scuola")
                         : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di una nuova scuola (codice ") +
                               codice + QStringLiteral(").");
    if (!inserisci(domanda, QStringLiteral("SCUOLA"), QStringLiteral("Attenzione codice già inserito."), CODICEautomatico))
        return;
    // MOSTRAscuola leaves both flags untouched, so they are still set when the user saves.
    NUOVOrecord = true;
    MOSTRAscuola();
}

bool frmScuole::SALVAscuola() {
    db::Database& db = archivio();
    // The insertion, the rename and the update share one transaction and are committed together at
    // the end.
    db::Transaction tr(db);
    QString codice = TXTCODICE->text();
    // If the row has gone since it was shown, it is created again so that the UPDATE has something
    // to match.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_sc WHERE CODICEISTI = ?"), {codice}).isValid())
        db.execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI) VALUES (?)"), {codice});
    // A generated code is replaced only when there is a name to make the new one from. This must
    // come before the UPDATE, whose WHERE uses the resulting code.
    if (CODICEautomatico && !Txtdescriz->text().isEmpty())
        codice = codiceMnemonico(QStringLiteral("SCUOLA"), Txtdescriz->text(), codice);
    CODICEautomatico = false;
    QString sql = QStringLiteral("UPDATE vlm_sc SET ISTITUTO = ?, VIA = ?, CITTA = ?, PROVI = ?, INTERNET = ?, EMAIL = ?, "
                                 "CODMIN = ?, CORSO = ?, TIPOSCUOLA = ?, CODZONA = ?, TELEFONO = ?, TELEFONO2 = ?, "
                                 "TELEFONO3 = ?, FAX = ?, PRESIDE = ?, TELRESP = ?, CELRESP = ?");
    // The values must follow the order of the question marks; each optional column below adds its
    // piece of SQL and its value together.
    QVariantList v{Txtdescriz->text(), txtvia->text(),      txtcitta->text(),    TXTPROV->text(),   txtinternet->text(),
                   Txtemail->text(),   txtcodmin->text(),   txtcorso->text(),    codiceDi(tiposcuola), codiceDi(ZONA),
                   TXTTELefono->text(), TXTTEL2->text(),    TXTTEL3->text(),     TXTfax->text(),    Txtpreside->text(),
                   TXTTELRESP->text(), TXTCELRESP->text()};
    // The postcode keeps its leading zeros; a text that is no postcode leaves the stored one.
    if (TXTCAP->text().isEmpty() || soloCifre(TXTCAP->text())) {
        // "00184" and an emptied box are both written, while "SW1A" skips the column.
        sql += QStringLiteral(", CAP = ?");
        v << TXTCAP->text();
    }
    for (int i = 0; i < 5; ++i) {
        // An emptied amount leaves the stored one.
        if (const auto b = caselle::valore(txtbuono[size_t(i)])) {
            sql += QStringLiteral(", BUONO%1 = ?").arg(i + 1);
            v << b->toVariant();
        }
        // Unlike the amount, the count is written even when it is empty.
        sql += QStringLiteral(", CED%1 = ?").arg(i + 1);
        v << txtced[size_t(i)]->text();
    }
    // The key comes last in both the SQL and the values, after the optional columns.
    sql += QStringLiteral(" WHERE CODICEISTI = ?");
    v << codice;
    db.execute(sql, v);
    tr.commit();
    // The box and the last-record memory change only after the commit, so a failed save does not
    // touch them.
    TXTCODICE->setText(codice);
    segnaUltimo(QStringLiteral("SCUOLA"), NUOVOrecord, codice);
    if (DA_DOVE.compare(QLatin1String("NUOVASCUOLA"), Qt::CaseInsensitive) == 0) {
        // The saved code is left in a file whose name starts with the current user, which keeps
        // the files of different users apart.
        files::writeLine(files::joinWin(ctx().PERCORSOprogramma, ctx().UTENTEcorrente + QStringLiteral("INSSCUOLA")), codice);
        // The next opening from the menu is the plain registry again.
        DA_DOVE.clear();
        AZZERAmaschera();
        Unload();
        return true;
    }
    AZZERAmaschera();
    return true;
}

void frmScuole::ELIMINAscuola() {
    const QString codice = TXTCODICE->text();
    db::Database& db = archivio();
    // Adoptions and stock movements are checked before the question is asked, and one matching row
    // in either table is enough to refuse.
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_rad WHERE scuola = ? LIMIT 1"), {codice}).isValid()) {
        MsgBox(QStringLiteral("Annullamento impossibile: Scuola con adozioni."), dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_01t WHERE SCUOLA = ? LIMIT 1"), {codice}).isValid()) {
        MsgBox(QStringLiteral("Annullamento impossibile: Scuola con movimenti di magazzino inseriti (vendite o saggi)."),
               dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione del codice scuola ") + codice,
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes)
        return;
    db.execute(QStringLiteral("DELETE FROM vlm_sc WHERE CODICEISTI = ?"), {codice});
    // The window must leave the record state now, since a save from it would insert the deleted
    // code again.
    AZZERAmaschera();
}

} // namespace velmo::registries
