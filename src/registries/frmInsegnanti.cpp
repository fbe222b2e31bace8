/*
 * Shows one teacher at a time and moves the form between two states. IMPOSTAtastiricerca sets the
 * search state, with the code box open and the search keys on; MOSTRAinsegnante sets the record
 * state, with the code locked and the save, delete and print keys on. tastiRegistro lists what the
 * keys do in each state. NUovo marks a teacher who is on screen but not yet in vlm_ins:
 * NUOVOinsegnante sets it before showing the record, SALVAinsegnante reads it to insert the row,
 * and IMPOSTAtastiricerca drops it on the way back to the search.
 */
#include "registries/frmInsegnanti.h"

#include "lookup/codici.h"
#include "lookup/combo_attributi.h"
#include "lookup/memoria.h"
#include "lookup/nuovicodici.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"
#include "registries/scuole.h"
#include "registries/servizi.h"
#include "util/module1.h"

#include "ui_frmInsegnanti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::registries {

namespace {

// A code that no longer resolves stays, shown as unknown, so that saving does not blank it.
QString voce(const QString& cod, const QString& trovata, const char* sconosciuto) {
    // An empty code has nothing to keep, so the looked-up text is returned as it is. Only a code
    // that is set but finds no description gets the unknown label with the code behind it.
    if (cod.isEmpty() || !trovata.isEmpty())
        return trovata;
    return QString::fromLatin1(sconosciuto) + lookup::CODICExlista(cod);
}

} // namespace

frmInsegnanti::frmInsegnanti(QWidget* parent)
    : frmRegistro(QStringLiteral("frmInsegnanti"), QStringLiteral("INSEGNANTI"), parent) {
    // The Ui object lives only as long as the constructor. The widgets belong to the form and
    // outlive it, so the pointers needed later are copied into members here.
    Ui::frmInsegnanti ui;
    ui.setupUi(this);
    Txtdescriz = ui.Txtdescriz;
    txtvia = ui.txtvia;
    TXTCAP = ui.TXTCAP;
    txtcitta = ui.txtcitta;
    TXTPROV = ui.TXTPROV;
    txtcodfisc = ui.txtcodfisc;
    TXTUMOD = ui.TXTUMOD;
    TXTTELefono = ui.TXTTELefono;
    TXTTEL2 = ui.TXTTEL2;
    TXTTEL3 = ui.TXTTEL3;
    TXTfax = ui.TXTfax;
    txtinternet = ui.txtinternet;
    Txtemail = ui.Txtemail;
    SCUOLA = {ui.SCUOLA1, ui.SCUOLA2, ui.SCUOLA3, ui.SCUOLA4, ui.SCUOLA5};
    MATERIA = {ui.MATERIA1, ui.MATERIA2, ui.MATERIA3, ui.MATERIA4, ui.MATERIA5};
    txtclasez = {ui.txtclasez1, ui.txtclasez2, ui.txtclasez3, ui.txtclasez4, ui.txtclasez5};
    CMDsaggi = ui.CMDsaggi;
    TXTUMOD->setPlaceholderText(QStringLiteral("GG/MM/AAAA"));

    classe(ui.TXTCODICE, Classe::Codice);
    for (QWidget* w : std::initializer_list<QWidget*>{Txtdescriz, txtvia, TXTCAP, txtcitta, TXTPROV, txtcodfisc, TXTTELefono,
                                                      TXTTEL2, TXTTEL3, TXTfax, txtinternet, Txtemail})
        classe(w, Classe::Testo);
    classe(TXTUMOD, Classe::Maschera);
    // The five assignments are parallel arrays: index i is one row of school, subject and class.
    // "MA" is the table type of the subjects, the same one used to look up their descriptions and
    // to count them in vlm_alt.
    for (int i = 0; i < 5; ++i) {
        verificata(SCUOLA[size_t(i)], QStringLiteral("SCUOLA"), QString());
        verificata(MATERIA[size_t(i)], QStringLiteral("CODMATE"), QStringLiteral("MA"));
        classe(txtclasez[size_t(i)], Classe::Testo);
    }
    classe(CMDsaggi, Classe::Nessuna);
    collegaTasti();
    connect(CMDsaggi, &QPushButton::clicked, this, [this] { esegui([this] { saggi(); }); });
    // MOSTRAinsegnante puts these two captions on the keys. The search state shows shorter ones,
    // "F&2" and "F&7 Scuola", so the longer texts are announced here.
    riservaDidascalia(2, QStringLiteral("F&2 Stampa informativa"));
    riservaDidascalia(7, QStringLiteral("F&7 Stampa etichetta"));
}

void frmInsegnanti::Form_Load() {
    frmRegistro::Form_Load();
    // The lists are emptied before they are filled, so that loading the form again does not double
    // their entries.
    for (int i = 0; i < 5; ++i) {
        SCUOLA[size_t(i)]->clear();
        MATERIA[size_t(i)]->clear();
    }
    CARICAscuole(*this, QStringLiteral("frmInsegnanti"));
    lookup::CARICAmateria(*this, QStringLiteral("frmInsegnanti"));
    // Runs after the lists are filled, because adding entries to an empty combo box can leave the
    // first one showing. This blanks all ten boxes.
    IMPOSTAtastiricerca();
    setWindowTitle(QStringLiteral("Gestione Insegnanti"));
}

void frmInsegnanti::Form_Activate() {
    // A subject added meanwhile (Tabelle > Materie) is in the lists at once; what they show stays.
    if (isLoaded()) {
        // Clearing a combo box also wipes the text in its edit field. The five texts are therefore
        // kept first and put back by position after the reload, even when a text matches no entry
        // of the new list.
        QStringList mostrate;
        for (QComboBox* m : MATERIA)
            mostrate << m->currentText();
        for (QComboBox* m : MATERIA)
            m->clear();
        lookup::CARICAmateria(*this, QStringLiteral("frmInsegnanti"));
        for (int i = 0; i < 5; ++i)
            MATERIA[size_t(i)]->setEditText(mostrate.value(i));
    }
    // The focus follows the state: the code box while searching, the name while a record is shown,
    // and the F1 key if neither holds. A disabled code box could not take the focus.
    if (TXTCODICE->isEnabled())
        TXTCODICE->setFocus();
    else if (RECORDcaricato)
        Txtdescriz->setFocus();
    else
        CMD(1)->setFocus();
}

// In each row the first action belongs to the search state and the second to a shown record; an
// empty one means the key does nothing there. Esc, for example, closes the form while searching
// but goes back to the search from a record. The rows must agree with the keys that
// IMPOSTAtastiricerca and MOSTRAinsegnante switch on.
std::vector<frmRegistro::TastoRegistro> frmInsegnanti::tastiRegistro() {
    return {
        {0, [this] { Unload(); }, [this] { IMPOSTAtastiricerca(); }},
        {1, [this] { CERCAinsegnante(false); }, {}},
        {2, {}, [this] { stampa(TXTCODICE->text(), true); }},
        {3, {}, [this] { ELIMINAinsegnante(); }},
        {4, {}, [this] { SALVAinsegnante(); }},
        {5, [this] { NUOVOinsegnante(); }, {}},
        {6, [this] { CERCAinsegnante(true); }, {}},
        {7, {}, [this] { stampa(TXTCODICE->text(), false); }},
        {9, [this] { ultimo(QStringLiteral("INSEGN"), "MOD"); }, {}},
        {11, [this] { ultimo(QStringLiteral("INSEGN"), "INS"); }, {}},
    };
}

// What is typed in the code box is searched in CO_NO, the name column, so F1 finds a teacher by
// name. F1 and F6 differ only in the search layout they ask for.
void frmInsegnanti::CERCAinsegnante(bool senzaMateria) {
    cerca(QStringLiteral("CO_NO"), TXTCODICE->text(), QStringLiteral("INSEGN"),
          senzaMateria ? QStringLiteral("H-INS-NOMA") : QStringLiteral("H-INS"), QStringLiteral(" order by CO_NO "),
          QStringLiteral("Nominativo non trovato."));
}

void frmInsegnanti::MOSTRAinsegnante() {
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_ins WHERE CODICE = ?"), {TXTCODICE->text()});
    // With no row and no new teacher the code is wrong: the box is emptied and the form stays in
    // the search state. With NUovo set the missing row is expected, and the method goes on with
    // blank fields.
    if (rs.EOF_() && !NUovo) {
        TXTCODICE->clear();
        TXTCODICE->setFocus();
        return;
    }
    RECORDcaricato = true;
    // A new teacher shows as the empty record it will be.
    const auto campo = [&rs](const QString& nome) { return rs.EOF_() ? db::FieldValue() : rs[nome]; };
    const std::pair<QLineEdit*, const char*> testi[] = {
        {Txtdescriz, "CO_NO"},   {txtvia, "VIA"},         {txtcitta, "CITTA"},     {TXTPROV, "PROVI"},
        {TXTCAP, "CAP"},         {txtinternet, "INTERNET"}, {Txtemail, "EMAIL"},   {TXTTELefono, "TELEFONO"},
        {TXTTEL2, "TELEFONO2"},  {TXTTEL3, "CELLULARE"},  {TXTfax, "FAX"},         {txtcodfisc, "CF"}};
    for (const auto& [box, nome] : testi)
        box->setText(campo(QString::fromLatin1(nome)).str());
    // The date is stored in ISO form and shown as day, month, year. A missing or unreadable date
    // leaves the box blank, and SALVAinsegnante then fills in the working date.
    const QDate umod = campo(QStringLiteral("UMOD")).date();
    TXTUMOD->setText(umod.isValid() ? umod.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    QStringList scuole, materie;
    // Column names count from 1 and the arrays from 0, so i = 3 reads SCUOLA3, MAT3 and CL_SEZ3,
    // and the class goes into txtclasez[2]. The codes are only collected here, so that the
    // recordset is closed before the description lookups start.
    for (int i = 1; i <= 5; ++i) {
        scuole << campo(QStringLiteral("SCUOLA%1").arg(i)).str();
        materie << campo(QStringLiteral("MAT%1").arg(i)).str();
        txtclasez[size_t(i - 1)]->setText(campo(QStringLiteral("CL_SEZ%1").arg(i)).str());
    }
    rs.Close();
    for (int i = 0; i < 5; ++i) {
        const QString& m = materie[i];
        MATERIA[size_t(i)]->setEditText(
            voce(m, lookup::CARICAdescrALT(m, QStringLiteral("MA"), false, false, false), "MATERIA SCONOSCIUTA"));
        const QString& s = scuole[i];
        SCUOLA[size_t(i)]->setEditText(
            voce(s, lookup::CARICAdescrizione(s, QStringLiteral("vlm_sc"), QString()), "SCUOLA SCONOSCIUTA"));
    }
    CMD(2)->setText(QStringLiteral("F&2 Stampa informativa"));
    CMD(3)->setText(QStringLiteral("F&3 Elimina"));
    CMD(4)->setText(QStringLiteral("F&4 Salva"));
    CMD(7)->setText(QStringLiteral("F&7 Stampa etichetta"));
    // Key 0 is in neither list: it stays on from the search state, so that Esc can leave the
    // record.
    for (int k : {2, 3, 4, 7})
        CMD(k)->setEnabled(true);
    for (int k : {1, 5, 6, 8, 9, 10, 11})
        CMD(k)->setEnabled(false);
    // Save, delete, print and the list of sample copies all take the code from this box. If it
    // could be edited while a record is shown, they would act on another teacher.
    TXTCODICE->setEnabled(false);
    CMDsaggi->setEnabled(true);
    Txtdescriz->setFocus();
}

// Brings the form back to the search state after loading, Esc, a save or a delete. Whatever is
// still on screen is dropped without a question.
void frmInsegnanti::IMPOSTAtastiricerca() {
    RECORDcaricato = false;
    NUovo = false;
    // An editable combo box holds a line edit of its own, which findChildren returns too. Those
    // are skipped here and blanked through their combo box below.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            e->clear();
    for (int i = 0; i < 5; ++i) {
        SCUOLA[size_t(i)]->setEditText(QString());
        MATERIA[size_t(i)]->setEditText(QString());
    }
    // The position in the array is the key number, from 0 for Esc to 11 for F11, so it must keep
    // twelve entries in this order.
    const char* const didascalie[] = {"&Esc per finire", "F&1 Ricerca", "F&2", "F&3 Annulla", "F&4 Salva", "F&5 Nuovo",
                                      "F&6 Lista insegnanti senza materia", "F&7 Scuola", "F&8 Materia",
                                      "F&9 Ultimo insegnante modificato", "F&10", "&F11 Ultimo insegnante inserito"};
    for (int k = 0; k <= 11; ++k)
        CMD(k)->setText(QString::fromUtf8(didascalie[k]));
    // A search by school or subject has no action: their keys stay off.
    for (int k : {0, 1, 5, 6, 9, 11})
        CMD(k)->setEnabled(true);
    for (int k : {2, 3, 4, 7, 8, 10})
        CMD(k)->setEnabled(false);
    CMDsaggi->setEnabled(false);
    TXTCODICE->setEnabled(true);
    TXTCODICE->setFocus();
}

void frmInsegnanti::NUOVOinsegnante() {
    // The length is taken before trimming, so spaces count: 5 characters pass and 6 are refused.
    if (TXTCODICE->text().size() >= 6) {
        MsgBox(QStringLiteral("Il codice dell'insegnante non può superare i 5 caratteri."), dialogs::vbOKOnly);
        TXTCODICE->setFocus();
        return;
    }
    NUovo = false;
    const QString codice = TXTCODICE->text().trimmed();
    const QString domanda =
        codice.isEmpty()
            ? QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo insegnante.")
            : QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo insegnante (codice ") +
                  codice + QStringLiteral(").");
    // A teacher's code is never renamed after the name. The record is written whole by the save.
    codiceAutomatico_ = false;
    // A refusal or a code already in use ends here with NUovo still false, and the form stays in
    // the search state. codiceAutomatico_ is kept for the save, which treats proposed and typed
    // codes differently when the code is taken.
    if (!proponeNuovo(domanda, QStringLiteral("INSEGNANTE"), QStringLiteral("Attenzione: codice già inserito."),
                      codiceAutomatico_))
        return;
    // Must come before MOSTRAinsegnante. The teacher has no row yet, and without the flag the
    // method would take the code for a wrong one and clear it.
    NUovo = true;
    MOSTRAinsegnante();
}

// Checks the input first, then writes the whole record in one transaction. On false the form keeps
// what was typed; on true it is already back in the search state.
bool frmInsegnanti::SALVAinsegnante() {
    // The five texts are joined only to see whether at least one is filled. One subject in any row
    // is enough.
    QString materie;
    for (QComboBox* m : MATERIA)
        materie += m->currentText();
    if (materie.isEmpty()) {
        // A new archive holds no subjects yet: the message says where they are made.
        const bool nessuna = !archivioAzienda().scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE TIP = 'MA' LIMIT 1")).isValid();
        MsgBox(QStringLiteral("Attenzione: Impossibile salvare (nessuna materia inserita).") +
                   (nessuna ? QStringLiteral("\r\nInserire prima le materie in Anagrafiche > Tabelle varie > Materie.") : QString()),
               dialogs::vbOKOnly);
        MATERIA[0]->setFocus();
        return false;
    }
    // A blank box takes the working date. Otherwise the text must be a real date with two-digit
    // day and month and a four-digit year, so 31 February is refused. A date loaded with the
    // record is written back unchanged unless the user edits or clears it.
    QDate umod = ctx().DATAlavoro;
    if (!TXTUMOD->text().trimmed().isEmpty()) {
        umod = QDate::fromString(TXTUMOD->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!umod.isValid()) {
            MsgBox(QStringLiteral("Attenzione: data aggiornamento errata (GG/MM/AAAA)."), dialogs::vbOKOnly);
            TXTUMOD->setFocus();
            return false;
        }
    }
    db::Database& db = archivio();
    // The insert of a new row and the update that fills it are committed together, so that a
    // teacher with a code and nothing else is not left behind.
    db::Transaction tr(db);
    QString codice = TXTCODICE->text();
    const auto esiste = [&db](const QString& c) {
        return db.scalar(QStringLiteral("SELECT 1 FROM vlm_ins WHERE CODICE = ?"), {c}).isValid();
    };
    if (NUovo) {
        // Written now, whole: a proposed code another workstation took meanwhile gives way to
        // the next free one, a typed one is refused.
        if (esiste(codice)) {
            if (!codiceAutomatico_) {
                MsgBox(QStringLiteral("Attenzione: codice già inserito."), dialogs::vbOKOnly);
                Txtdescriz->setFocus();
                return false;
            }
            codice = lookup::ASSEGNAcodiceclfopro(QStringLiteral("INSEGNANTE"), QString());
            TXTCODICE->setText(codice);
        }
        // Only the code is inserted. The update below then fills in the row, the same way for new
        // and existing teachers.
        db.execute(QStringLiteral("INSERT INTO vlm_ins (CODICE) VALUES (?)"), {codice});
    } else if (!esiste(codice)) {
        // The row can vanish while it is on screen, for instance when another workstation deletes
        // it. The update would then match nothing and the typed data would be lost without a word.
        MsgBox(QStringLiteral("Attenzione: Insegnante non codificato."), dialogs::vbOKOnly);
        return false;
    }
    // The values are bound by position: the twelve columns here and the twelve values in v must
    // stay in the same order, and each piece added to the statement below adds its values at the
    // same moment.
    QString sql = QStringLiteral("UPDATE vlm_ins SET CO_NO = ?, VIA = ?, CITTA = ?, PROVI = ?, INTERNET = ?, EMAIL = ?, "
                                 "TELEFONO = ?, TELEFONO2 = ?, CELLULARE = ?, FAX = ?, CF = ?, UMOD = ?");
    QVariantList v{Txtdescriz->text(), txtvia->text(),  txtcitta->text(), TXTPROV->text(), txtinternet->text(),
                   Txtemail->text(),   TXTTELefono->text(), TXTTEL2->text(), TXTTEL3->text(), TXTfax->text(),
                   txtcodfisc->text(), umod.toString(Qt::ISODate)};
    // One postcode field, read by the sample copies and the label too; its leading zeros stay.
    if (TXTCAP->text().isEmpty() || soloCifre(TXTCAP->text())) {
        // With other characters in the box the column is left out of the statement, and the stored
        // postcode stays while the rest is saved.
        sql += QStringLiteral(", CAP = ?");
        v << TXTCAP->text();
    }
    for (int i = 0; i < 5; ++i) {
        // arg replaces each %1 in the text, so i = 0 gives SCUOLA1, MAT1 and CL_SEZ1. Every turn
        // adds three values in that order.
        sql += QStringLiteral(", SCUOLA%1 = ?, MAT%1 = ?, CL_SEZ%1 = ?").arg(i + 1);
        v << codiceDi(SCUOLA[size_t(i)]) << codiceDi(MATERIA[size_t(i)]) << txtclasez[size_t(i)]->text();
    }
    sql += QStringLiteral(" WHERE CODICE = ?");
    v << codice;
    db.execute(sql, v);
    tr.commit();
    // Follows the commit, so that F9 and F11 are not pointed at a record that failed to save. It
    // must also precede IMPOSTAtastiricerca, which resets NUovo.
    segnaUltimo(QStringLiteral("INSEGN"), NUovo, codice);
    // When the form was opened to add a teacher for another window, the code is handed back in a
    // file whose name starts with the current user, and the form closes. DA_DOVE is emptied so
    // that a later save does not do this again.
    if (DA_DOVE.compare(QLatin1String("NUOVOINSEG"), Qt::CaseInsensitive) == 0) {
        files::writeLine(files::joinWin(ctx().PERCORSOprogramma, ctx().UTENTEcorrente + QStringLiteral("INSINSEG")), codice);
        DA_DOVE.clear();
        IMPOSTAtastiricerca();
        Unload();
        return true;
    }
    IMPOSTAtastiricerca();
    return true;
}

void frmInsegnanti::ELIMINAinsegnante() {
    const QString codice = TXTCODICE->text();
    db::Database& db = archivio();
    // vlm_01c is filtered by party type as well as by code; 'I' is the type saggi passes for
    // teachers. One matching line is enough to block the delete.
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_01c WHERE CLIFOR = ? AND TCLIFOR = 'I' LIMIT 1"), {codice}).isValid()) {
        MsgBox(QStringLiteral("Attenzione: Annullamento impossibile, insegnante con saggi inseriti."), dialogs::vbOKOnly);
        Txtdescriz->setFocus();
        return;
    }
    // For a new teacher not yet saved this normally matches no row, and the key just abandons the
    // entry.
    db.execute(QStringLiteral("DELETE FROM vlm_ins WHERE CODICE = ?"), {codice});
    IMPOSTAtastiricerca();
}

void frmInsegnanti::stampa(const QString& codice, bool privacy) {
    // The record is read again from the archive, so the print shows what was last saved and not
    // changes still on screen.
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_ins WHERE CODICE = ?"), {codice});
    // The form is disabled during the print, so that no key can change or close the record
    // meanwhile. It is enabled again on both ways out, because an exception would otherwise leave
    // it locked.
    setEnabled(false);
    try {
        print::STAmpe(QStringLiteral("S"), privacy ? QStringLiteral("STAINFOR") : QStringLiteral("ANAG-INS"), QString(), 1,
               privacy ? QStringLiteral("ANAGRA-INS") : QStringLiteral("ANAGRA"), &rs, &rs, &rs, ctx().STAMPANTEcorrente,
               QStringLiteral("V"), QStringLiteral("0"), privacy ? QStringLiteral("1") : QStringLiteral("0"), false, false,
               QString(), &rs);
    } catch (...) {
        setEnabled(true);
        throw;
    }
    setEnabled(true);
    Txtdescriz->setFocus();
}

void frmInsegnanti::saggi() {
    RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHEINS");
    r.codice1 = TXTCODICE->text();
    r.sorgente = QStringLiteral("(VLM_01T INNER JOIN VLM_01C ON (VLM_01T.TIPO = VLM_01C.TIPO)  AND (VLM_01T.OPERAZIONE = "
                                "VLM_01C.OPERAZIONE)) INNER JOIN VLM_ART  ON VLM_01C.CODICE = VLM_ART.CODICE");
    r.ordine = QStringLiteral(" order by datA ");
    r.campo1 = QStringLiteral("VLM_01C.CLIFOR");
    r.tipoCliFor = QStringLiteral("I");
    mostraScheda(r);
    activateWindow();
}

} // namespace velmo::registries
