// The company window's field groups: what each box shows for a stored value, the checks of
// the save and what the save writes; the save itself and the creation of a company.
#include "company/azienda_valori.h"
#include "company/colori.h"
#include "company/frmNuovaazi.h"
#include "company/interruttori.h"

#include "articles/tipo_articolo.h"
#include "lookup/codici.h"
#include "lookup/combo.h"
#include "lookup/controlli.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/porte_seriali.h"
#include "util/allinea_database.h"
#include "util/archivio_azienda.h"
#include "util/diritti.h"
#include "util/edition.h"
#include "util/finestra_principale.h"
#include "util/installation_settings.h"
#include "util/module1.h"
#include "util/parametri_gestionali.h"
#include "util/password_hash.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace velmo::company {

namespace {

// Plain texts of the record: shown as stored (empty for Null), saved as typed.
struct Testo {
    // Reading goes through campo(), which upper-cases the name, while the save hands it to the
    // recordset as written here; the mixed case of the entries therefore makes no difference when
    // loading.
    const char* campo;
    // A pointer to member, so that one static table serves any window: the box is reached as
    // this->*t.box once the form has created it.
    QLineEdit* frmNuovaazi::*box;
};
// Both mostraCampi() and valori() walk this table, so a row added here is loaded and saved
// together. Fields that need a conversion, a default or a check of their own form (cap, the dates,
// the capitals) stay out of it and are handled by name in both methods.
const Testo kTesti[] = {
    {"CODANNOPREC", &frmNuovaazi::txtannoprec}, {"via", &frmNuovaazi::txtindi},
    {"citta", &frmNuovaazi::txtcitta},          {"prov", &frmNuovaazi::txtprov},
    {"piva", &frmNuovaazi::txtpi},              {"cf", &frmNuovaazi::txtcodfisc},
    {"telefono", &frmNuovaazi::txttel},         {"fax", &frmNuovaazi::txtfax},
    {"email", &frmNuovaazi::txtemail},          {"internet", &frmNuovaazi::txtindint},
    {"legalerappr", &frmNuovaazi::txtlegale},   {"legalerapprnome", &frmNuovaazi::txtlegalenome},
    {"cflegale", &frmNuovaazi::txtcodfisclegale}, {"SESSO", &frmNuovaazi::txtsesso},
    {"COMUNAS", &frmNuovaazi::txtcomnas},       {"COMUPROV", &frmNuovaazi::txtprovnas},
    {"COMURES", &frmNuovaazi::txtcomres},       {"RESICAP", &frmNuovaazi::txtcapres},
    {"RESIPROV", &frmNuovaazi::txtprovres},     {"RESIINDI", &frmNuovaazi::txtindres},
    {"autvendsf", &frmNuovaazi::txtautfisc},    {"registroimpr", &frmNuovaazi::txtregistro},
    {"cciaa", &frmNuovaazi::txtCCIA},           {"messve", &frmNuovaazi::txtmesve},
    {"messve1", &frmNuovaazi::txtmesve1},       {"mesFAT", &frmNuovaazi::txtmesfat},
    {"NMATRI", &frmNuovaazi::txtnmatri},        {"ARTFUO", &frmNuovaazi::txtartfuo},
};
struct Nota {
    const char* campo;
    QPlainTextEdit* frmNuovaazi::*box;
};
// Same pattern as kTesti for the multi-line boxes, which need setPlainText() and toPlainText()
// instead of text().
const Nota kNote[] = {
    {"TESTOPRIVACY", &frmNuovaazi::TXTPRIVACY}, {"noteFATT", &frmNuovaazi::TXTNOTEFATT},
    {"noteriparazione", &frmNuovaazi::txtriparazione}, {"notesaggi", &frmNuovaazi::txtsag},
    {"TESTONOTEELE", &frmNuovaazi::txtcomu},
};
// Coded-list boxes: field, box, kind of vlm_alt.
struct Codice {
    const char* campo;
    QComboBox* frmNuovaazi::*box;
    // The TIP value under which mostraCodice() looks for the code. Several boxes may share one, as
    // the four VAT boxes do with "CI".
    const char* tipo;
};
// The order of the rows has no effect. The row of cmbmaga is the one mostraCampi() treats apart,
// giving it a default for Null.
const Codice kCodici[] = {
    {"IVASPTRASP", &frmNuovaazi::cmbivasptrasp, "CI"}, {"IVASTANDARD", &frmNuovaazi::CMBIVASTANDARD, "CI"},
    {"IVAESENTE", &frmNuovaazi::cmbivaESENTE, "CI"},   {"IVACONAI", &frmNuovaazi::CMBivaconai, "CI"},
    {"magace", &frmNuovaazi::cmbmaga, "DE"},           {"TRASPSTD", &frmNuovaazi::CMBCAUSALE, "CT"},
    {"ASPETSTD", &frmNuovaazi::CMBASPETTO, "AB"},      {"PAGASTANDARD", &frmNuovaazi::cmbpaga, "PA"},
};
// Used-book discounts: field, in the parameters record, box.
struct Sconto {
    const char* campo;
    // Chooses the record on both sides: true reads from and writes to vlm_dittpara, false
    // vlm_ditt. The two places that test it must agree, or a discount would be saved where the
    // next load does not look.
    bool para;
    QLineEdit* frmNuovaazi::*box;
};
// "USCON-E" contains a hyphen. It is used as a recordset field name and not pasted into SQL text,
// where it would need quoting.
const Sconto kSconti[] = {
    {"usacq", false, &frmNuovaazi::TXTUSACQ},
    {"USCON-E", true, &frmNuovaazi::txtcondep},
    {"usven", false, &frmNuovaazi::TXTUSVEN},
    {"usvar", false, &frmNuovaazi::TXTUSVAR},
};

// A name the row lacks gives a FieldValue built on an invalid QVariant instead of an error. This
// lets mostraCampi() run on an empty hash when there is no archive or no record.
db::FieldValue campo(const QHash<QString, QVariant>& r, const char* nome) {
    return db::FieldValue(r.value(QString::fromLatin1(nome).toUpper()));
}

// Reads the first row alone, since each of the two tables is used as a single-record table. A null
// database or an empty table gives an empty hash; a JetError goes up to the caller. The table name
// is joined to the SQL as it is, so pass fixed names, as caricaRecord() does.
QHash<QString, QVariant> leggeRiga(db::Database* d, const QString& tabella) {
    QHash<QString, QVariant> r;
    if (!d)
        return r;
    db::Recordset rs = d->openRecordset(QStringLiteral(" SELECT * FROM ") + tabella);
    if (rs.EOF_())
        return r;
    // The keys are upper-cased here because campo() looks them up that way; changing one side
    // alone would make every field look missing.
    const QStringList nomi = rs.fieldNames();
    for (int k = 0; k < nomi.size(); ++k)
        r.insert(nomi[k].toUpper(), rs.field(k).value());
    return r;
}

// A number of a box as the save writes it: the number when the text is one, 0 otherwise.
double numeroOZero(const QString& t) { return vb::IsNumeric(t) ? vb::CDbl(t) : 0.0; }

} // namespace

// --- loading -------------------------------------------------------------------------------

void frmNuovaazi::caricaRecord() {
    Context& c = ctx();
    // Owns the template's connection for the whole method. archivio is a plain pointer into it, or
    // into the context's open company, so modello must outlive the call to mostraCampi().
    db::DatabasePtr modello;
    db::Database* archivio = nullptr;
    // An existing company is read from its own archive, a new one from the template, whose record
    // supplies the starting values.
    if (!creazione()) {
        archivio = c.DBazienda.get();
        if (!archivio || !archivio->isOpen()) {
            MsgBox(QStringLiteral("Attenzione: nessuna azienda aperta."));
            // With a null archive leggeRiga() returns empty rows and mostraCodice() skips its
            // query, so the window still opens, with blanks and defaults.
            archivio = nullptr;
        }
    } else {
        const QString percorso = util::PERCORSOmodelloarchivio();
        // If the template cannot be opened, archivio stays null and loading goes on after the
        // message.
        try {
            db::OpenOptions o;
            o.password = util::installationSettings().passwordArchivi;
            modello = db::Database::open(percorso, o);
            archivio = modello.get();
        } catch (const JetError& e) {
            MsgBox(QStringLiteral("Attenzione: impossibile aprire l'archivio modello ") + percorso +
                   QStringLiteral(" (") + e.description() + QStringLiteral(")."));
        }
    }
    // Declared outside the try so that a failure on vlm_dittpara still leaves the vlm_ditt values
    // already read to be shown.
    Riga ditta, para;
    try {
        ditta = leggeRiga(archivio, QStringLiteral("vlm_ditt"));
        para = leggeRiga(archivio, QStringLiteral("vlm_dittpara"));
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore nella lettura dei dati dell'azienda (") + e.description() +
               QStringLiteral(")."));
    }
    // This comes before the template is closed because the coded boxes look up their descriptions
    // through the same connection.
    mostraCampi(ditta, para, archivio);
    // modello is set for a new company alone, so the connection of the open company, which belongs
    // to the context, is left open.
    if (modello)
        modello->close();
}

void frmNuovaazi::caricaListe() {
    for (QComboBox* c : {cmbtipoart, cmbivasptrasp, CMBIVASTANDARD, cmbivaESENTE, CMBivaconai, cmbmaga, cmbpaga,
                         CMBASPETTO, CMBCAUSALE, regcassa, cmbsoggetto})
        c->clear();
    // For a new company the lists stay empty. cmbsoggetto is the exception: mostraCampi() fills it
    // right after this call.
    if (creazione())
        return;
    regcassa->addItems(vociRegcassa(util::currentEdition().isFull()));
    // One try covers all the loaders: the first JetError skips those that follow and gives a
    // single message, leaving the lists filled so far.
    try {
        lookup::CARICAtipoarticolo(*this, objectName());
        lookup::CARICAiva(*this, objectName());
        lookup::CARICAdeposito(*this, objectName());
        lookup::CARICAdestinazione(*this, objectName());
        lookup::CARICApagamento(*this, objectName());
        lookup::CARICAaspetto(*this, objectName());
        lookup::CARICAtrasporto(*this, objectName());
        // The stores, where the shared loader does not fill this window's list.
        if (cmbmaga->count() == 0 && ctx().DBazienda) {
            // Entries are built as description plus CODICExlista(code), the same form
            // mostraCodice() puts in the box, so a shown value reads like its list entry. Rows
            // with an empty code are left out.
            db::Recordset rs = ctx().DBazienda->openRecordset(
                QStringLiteral(" SELECT DES, COD FROM vlm_alt WHERE TIP = ? AND COD <> '' ORDER BY DES"),
                {QStringLiteral("DE")});
            for (; !rs.EOF_(); rs.MoveNext())
                cmbmaga->addItem(rs[QStringLiteral("DES")].str() + lookup::CODICExlista(rs[QStringLiteral("COD")].str()));
        }
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore nel caricamento delle tabelle (") + e.description() +
               QStringLiteral(")."));
    }
}

// Expects the bare code in the box and replaces it with description and code. If the code is not
// in vlm_alt, the query fails or there is no archive, testo stays empty and the box is blanked.
// Calling it twice would look up the finished text as if it were a code.
void frmNuovaazi::mostraCodice(QComboBox* c, const QString& tipo, db::Database* archivio) {
    const QString codice = c->currentText();
    if (codice.isEmpty())
        return;
    QString testo;
    try {
        if (archivio) {
            db::Recordset rs = archivio->openRecordset(
                QStringLiteral(" SELECT DES FROM vlm_alt WHERE COD = ? AND TIP = ?"), {codice, tipo});
            if (!rs.EOF_())
                testo = rs[QStringLiteral("DES")].str() + lookup::CODICExlista(codice);
        }
    } catch (const JetError&) {
    }
    c->setEditText(testo);
}

// Fills the window from the two rows. The order matters in places: caricaListe() clears the combo
// boxes, so their texts are set after it, and the port display depends on the register type
// already being in its box.
void frmNuovaazi::mostraCampi(const Riga& d, const Riga& p, db::Database* archivio) {
    Context& c = ctx();
    // Year, code, password, name.
    const QDate lavoro = c.DATAlavoro.isValid() ? c.DATAlavoro : today();
    // The year of the working date, or of today if that date is not valid, is the proposal for a
    // new company; an existing one shows the ANNO of its record instead.
    txtanno->setText(QString::number(lavoro.year()));
    if (!creazione())
        txtanno->setText(QString::number(campo(d, "ANNO").toInt()));
    // The code comes from the context and not from the record; a new company starts with an empty
    // box that controlla() requires to be filled.
    txtcodazi->setText(creazione() ? QString() : c.AZIENDAcorrente);
    // The company password is never shown: a text typed here replaces it.
    txtpassazi->clear();
    txtragsoc->setText(campo(d, "ditta").str());

    // Identity, representative, registration, texts.
    for (const Testo& t : kTesti)
        (this->*t.box)->setText(campo(d, t.campo).str());
    for (const Nota& n : kNote)
        (this->*n.box)->setPlainText(campo(d, n.campo).str());
    // Upper-cased for display; valori() later writes whatever the box then holds.
    Txttipo->setText(campo(d, "tipo").str().toUpper());
    txtcap->setText(mostraCap(campo(d, "cap")));
    txtdatanasc->setText(mostraData(campo(d, "DATANASC")));
    txtdataaut->setText(mostraData(campo(d, "dataautor")));
    // The capitals pass an empty text here, where conai and the discounts pass "0". The difference
    // counts at the save: valori() leaves an empty capital out of the write.
    txtcapitale->setText(mostraNumero(campo(d, "capitalesoc"), QString()));
    txtcapitalever->setText(mostraNumero(campo(d, "capitalesocver"), QString()));

    // Document defaults.
    caricaListe();
    // The items are added here because caricaListe() has just cleared the box; moving this above
    // that call would lose them.
    cmbsoggetto->addItems({QStringLiteral("Tipografia --(1)"), QStringLiteral("Rivenditore --(2)")});
    cmbsoggetto->setEditText(mostraSoggetto(campo(d, "tiposogg")));
    regcassa->setEditText(mostraRegcassa(campo(d, "TIPOREGCASSA")));
    // portaRegistratore() looks at the first character of regcassa, so this has to follow the line
    // that sets that text.
    mostraPortaRegistratore();
    // First pass: the boxes get the bare stored codes, with "DP" for a Null store. The second pass
    // turns each code into its list text, so the default store is looked up like a stored one.
    for (const Codice& k : kCodici) {
        QComboBox* box = this->*k.box;
        const db::FieldValue v = campo(d, k.campo);
        box->setEditText(v.isNull() && box == cmbmaga ? QStringLiteral("DP") : v.str());
    }
    for (const Codice& k : kCodici)
        mostraCodice(this->*k.box, QString::fromLatin1(k.tipo), archivio);
    const db::FieldValue tipoArt = campo(d, "tipoarticolo");
    // A Null type gets the default list entry, any other goes in as stored; the last step of this
    // method turns that text into the entry of the list.
    cmbtipoart->setEditText(tipoArt.isNull() ? QStringLiteral("STANDARD --(D)") : tipoArt.str());
    // A new company's record comes from the template: its unit is not shown, the save writes "Nr".
    txtum->setText(creazione() ? QString() : (campo(d, "unitastd").isNull() ? QStringLiteral("Nr") : campo(d, "unitastd").str()));
    txtimpoabbu->setText(mostraImporto(campo(d, "impochiusu")));
    TXTconai->setText(mostraNumero(campo(d, "conai"), QStringLiteral("0")));
    // The fields count from 1 and the array from 0: with n = 3, DESlist3 is shown in TXTDESlis[2].
    // valori() uses the same shift.
    for (int n = 1; n <= 5; ++n)
        TXTDESlis[n - 1]->setText(mostraListino(campo(d, QStringLiteral("DESlist%1").arg(n).toLatin1().constData()), n));

    // Further options.
    for (const Sconto& s : kSconti)
        (this->*s.box)->setText(mostraNumero(campo(s.para ? p : d, s.campo), QStringLiteral("0")));
    const db::FieldValue copie = campo(d, "cARTCOPIE");
    // The default stands in for Null alone; a path saved as an empty text is shown empty.
    txtcartcopie->setText(copie.isNull() ? QStringLiteral("C:\\COPIE_DIZOROZE") : copie.str());
    txtprecod->setText(campo(p, "precod").str());

    // Switches and options.
    for (const auto* tabella : {&interruttoriParametri(), &interruttoriAltriDati()})
        for (const Interruttore& i : *tabella) {
            for (const Opzione& o : i.opzioni) {
                QRadioButton* b = opzione(QString::fromLatin1(o.nome));
                // Qt does not let the checked button of an auto-exclusive group be unchecked by
                // setChecked(false), so exclusivity is lifted for a moment. Without this a choice
                // left from an earlier load would survive when the new value selects no button.
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
            // A negative index means that no option matches the stored value, and the whole group
            // then stays unchecked.
            const int k = opzioneMostrata(i, campo(i.parametri ? p : d, i.campo));
            if (k >= 0)
                opzione(QString::fromLatin1(i.opzioni[k].nome))->setChecked(true);
        }

    // The article type as its list entry (a stored type no list knows is reported there).
    QString tipo = cmbtipoart->currentText();
    cmbtipoart->setEditText(articles::ASSEGNAtipoarticolo(tipo));
}

// --- checks --------------------------------------------------------------------------------

bool frmNuovaazi::controlla() {
    // Stops at the first failed check, and writes nothing itself. valori() relies on it having
    // passed: it dereferences the parsed dates and capitals without testing them again.
    Context& c = ctx();
    // Tested first because the duplicate check, the password check and the writes to sys_azi all
    // use DBsistema without a test of their own.
    if (!c.DBsistema) {
        MsgBox(QStringLiteral("Attenzione: database di sistema non aperto."));
        return false;
    }
    if (creazione()) {
        const QString codice = txtcodazi->text();
        if (codice.isEmpty()) {
            rifiuta(QStringLiteral("Digitare il codice per la nuova azienda"), txtcodazi);
            return false;
        }
        // The code becomes part of the path of the company's folder, so it is checked before
        // anything is created with it.
        if (!codiceAziendaValido(codice)) {
            rifiuta(QStringLiteral("Attenzione: il codice azienda ") + codice +
                        QStringLiteral(" non può essere usato come nome della cartella dell'archivio: "
                                       "usare solo lettere e cifre."),
                    txtcodazi);
            return false;
        }
        const QString anno = txtanno->text().trimmed();
        // Both conditions are needed: "02010" has a good value but five characters, and "20a7" has
        // four characters but Val stops at the letter and gives 20. "2007" is the first year
        // accepted.
        if (anno.size() != 4 || vb::Val(anno) < 2007) {
            rifiuta(QStringLiteral("ATTENZIONE: Anno non gestibile."), txtanno, false);
            return false;
        }
        try {
            // Code and year together identify a company, so the same code is accepted again with
            // another year.
            db::Recordset esistente = c.DBsistema->openRecordset(
                QStringLiteral(" SELECT * FROM sys_azi WHERE codice = ? AND anno = ?"),
                {codice, static_cast<int>(vb::Val(anno))});
            if (!esistente.EOF_()) {
                rifiuta(QStringLiteral("Attenzione : Esiste già una azienda con questo codice."), txtcodazi, false);
                return false;
            }
        } catch (const JetError& e) {
            MsgBox(QStringLiteral("Attenzione: errore nella lettura delle aziende (") + e.description() +
                   QStringLiteral(")."));
            // If the list cannot be read, a duplicate cannot be ruled out, so the save is refused.
            return false;
        }
    }
    if (txtragsoc->text().trimmed().isEmpty()) {
        rifiuta(QStringLiteral("Digitare la ragione sociale dell'azienda."), txtragsoc);
        return false;
    }
    if (!capAccettabile(txtcap->text())) {
        rifiuta(QStringLiteral("Il C.A.P. inserito non è corretto."), txtcap);
        return false;
    }
    if (txtcitta->text().trimmed().isEmpty()) {
        rifiuta(QStringLiteral("Digitare la città."), txtcitta);
        return false;
    }
    if (txtpi->text().trimmed().isEmpty()) {
        rifiuta(QStringLiteral("Digitare la partita iva."), txtpi);
        return false;
    }
    if (!lookup::Verificapartitaiva(txtpi->text()) &&
        MsgBox(QStringLiteral("Attenzione: La partita iva inserita è errata, si vuole comunque continuare ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes) {
        // A number that fails the check can still be saved, but only on an explicit Yes; the
        // default button is No. An empty one has already been refused above.
        txtpi->setFocus();
        return false;
    }
    // An empty box is accepted, since valori() writes zero for it.
    if (!TXTconai->text().isEmpty() && !vb::IsNumeric(TXTconai->text())) {
        rifiuta(QStringLiteral("Attenzione: Valore inserito su campo Conai errato."), TXTconai, false);
        return false;
    }
    // Values that would otherwise be lost or replaced without a word.
    if (!leggeData(txtdatanasc->text())) {
        rifiuta(QStringLiteral("Attenzione: Data di nascita non valida."), txtdatanasc, false);
        return false;
    }
    // displayText() includes the input mask, so an untouched box is compared with the empty mask.
    // valori() must parse this box with the same two arguments, because it dereferences the
    // result.
    if (!leggeData(txtdataaut->displayText(), util::MASCHERAdatavuota)) {
        rifiuta(QStringLiteral("Attenzione: Data dell'autorizzazione alla vendita di stampati non valida."),
                txtdataaut, false);
        return false;
    }
    // The three boxes share one message with the field's label put in. The labels are plain char
    // literals, hence the conversion from UTF-8.
    for (auto [box, nome] : {std::pair{txtcapitale, "Capitale sociale"}, std::pair{txtcapitalever, "di cui versato"},
                             std::pair{txtimpoabbu, "Importo abbuono automatico"}})
        if (!leggeImporto(box->text())) {
            rifiuta(QStringLiteral("Attenzione: Valore inserito su campo %1 errato.").arg(QString::fromUtf8(nome)), box,
                    false);
            return false;
        }
    // The company password: the supervisor, or who knows the current one.
    if (!creazione() && !txtpassazi->text().isEmpty() && !util::dirittoConcesso(util::Diritto::Supervisore)) {
        QString attuale;
        try {
            attuale = c.DBsistema
                          ->scalar(QStringLiteral("SELECT password FROM sys_azi WHERE codice = ? AND anno = ?"),
                                   {c.AZIENDAcorrente, static_cast<int>(vb::Val(c.ANNOcorrente))})
                          .toString();
        } catch (const JetError&) {
        }
        const std::optional<QString> digitata = InputBox(QStringLiteral("Digitare la password attuale dell'azienda"));
        // Cancelling the input box counts as a wrong password. The refusal stops the whole save,
        // so the other fields are not written either; emptying the password box lets them through.
        if (!digitata || !util::passwordMatches(attuale, *digitata)) {
            rifiuta(QStringLiteral("Attenzione: password attuale errata, la password dell'azienda non è stata cambiata."),
                    txtpassazi, false);
            return false;
        }
    }
    return true;
}

// --- what the save writes ------------------------------------------------------------------

frmNuovaazi::Valori frmNuovaazi::valori() {
    // Call this after controlla() has returned true. Besides collecting values it changes some
    // boxes: the register type, an empty article type and an empty unit get the text that goes
    // with what is saved.
    Context& c = ctx();
    Valori v;
    QVariantMap& d = v.ditta;
    d.insert(QStringLiteral("ditta"), txtragsoc->text());
    d.insert(QStringLiteral("ANNO"), static_cast<int>(vb::Val(txtanno->text())));
    for (const Testo& t : kTesti)
        d.insert(QString::fromLatin1(t.campo), (this->*t.box)->text());
    for (const Nota& n : kNote)
        d.insert(QString::fromLatin1(n.campo), (this->*n.box)->toPlainText());
    d.insert(QStringLiteral("tipo"), Txttipo->text());
    d.insert(QStringLiteral("cap"), txtcap->text().trimmed());
    // leggeData() has two kinds of "no date": an empty optional for bad text, which controlla()
    // has refused, and an invalid QDate inside the optional for an empty box. The latter is
    // written as Null.
    const QDate nascita = *leggeData(txtdatanasc->text());
    d.insert(QStringLiteral("DATANASC"), nascita.isValid() ? QVariant(nascita) : QVariant());
    const QDate autorizzazione = *leggeData(txtdataaut->displayText(), util::MASCHERAdatavuota);
    d.insert(QStringLiteral("dataautor"), autorizzazione.isValid() ? QVariant(autorizzazione) : QVariant());
    // An empty capital leaves the stored amount.
    if (!txtcapitale->text().trimmed().isEmpty())
        d.insert(QStringLiteral("capitalesoc"), QVariant::fromValue(*leggeImporto(txtcapitale->text())));
    // Leaving the key out of the map is what keeps the old amount, because scrive() sets just the
    // fields it finds there.
    if (!txtcapitalever->text().trimmed().isEmpty())
        d.insert(QStringLiteral("capitalesocver"), QVariant::fromValue(*leggeImporto(txtcapitalever->text())));

    // Document defaults.
    d.insert(QStringLiteral("tiposogg"), util::codiceVoce(cmbsoggetto->currentText()));
    // A local variable is needed because salvaRegcassa() can change the text it is given; the
    // result goes back into the box. portaRegistratore() reads that box, so SALVAazienda() asks
    // for the port before this point.
    QString cassa = regcassa->currentText();
    d.insert(QStringLiteral("TIPOREGCASSA"), salvaRegcassa(cassa));
    regcassa->setEditText(cassa);
    for (const Codice& k : kCodici)
        d.insert(QString::fromLatin1(k.campo), util::codiceVoce((this->*k.box)->currentText()));
    // The default is put in the box before the code is taken from it, so an emptied box is stored
    // as the standard type and also shows it.
    if (cmbtipoart->currentText().isEmpty())
        cmbtipoart->setEditText(QStringLiteral("STANDARD --(D)"));
    d.insert(QStringLiteral("tipoarticolo"), util::codiceVoce(cmbtipoart->currentText()));
    if (txtum->text().isEmpty())
        txtum->setText(QStringLiteral("Nr"));
    d.insert(QStringLiteral("unitastd"), txtum->text());
    d.insert(QStringLiteral("impochiusu"), QVariant::fromValue(*leggeImporto(txtimpoabbu->text())));
    // An empty box is written as zero, unlike the capitals, where an empty box keeps the stored
    // amount.
    d.insert(QStringLiteral("conai"),
             QVariant::fromValue(TXTconai->text().isEmpty() ? vb::Currency() : *leggeImporto(TXTconai->text())));
    for (int n = 1; n <= 5; ++n)
        d.insert(QStringLiteral("DESlist%1").arg(n), salvaListino(TXTDESlis[n - 1]->text(), n));

    // Further options.
    for (const Sconto& s : kSconti)
        (s.para ? v.para : d).insert(QString::fromLatin1(s.campo), numeroOZero((this->*s.box)->text()));
    d.insert(QStringLiteral("cARTCOPIE"), txtcartcopie->text());
    v.para.insert(QStringLiteral("precod"), txtprecod->text().trimmed().toUpper());

    // Switches and options.
    for (const auto* tabella : {&interruttoriParametri(), &interruttoriAltriDati()})
        for (const Interruttore& i : *tabella) {
            // -1 stands for a group with no button checked, which can happen when the load found
            // no match. valoreSalvato() decides what that means.
            int scelta = -1;
            for (int k = 0; k < static_cast<int>(i.opzioni.size()); ++k)
                if (opzione(QString::fromLatin1(i.opzioni[k].nome))->isChecked())
                    scelta = k;
            // Without a value the field is not put in the map, so the stored one is left alone.
            if (const std::optional<QVariant> x = valoreSalvato(i, scelta))
                (i.parametri ? v.para : d).insert(QString::fromLatin1(i.campo), *x);
        }
    // The discount on de-taxed prices needs prices with VAT.
    if (d.value(QStringLiteral("SCODE")).toString() == QLatin1String("S") &&
        d.value(QStringLiteral("tipoprezzo")).toString() == QLatin1String("N")) {
        // Works on the values just collected, so it has to follow the loop over the switches. With
        // SCODE "S" and tipoprezzo "N" the save goes on with SCODE "N"; the buttons are not moved
        // here. A field missing from the map reads as an empty text and does not trigger the rule.
        MsgBox(QStringLiteral("Attenzione : Lo  sconto sul defiscalizzato è possibile solo con prezzi iva inclusa."));
        d.insert(QStringLiteral("SCODE"), QStringLiteral("N"));
    }

    // Colours: the values in use, which the buttons show.
    for (const Colore& k : coloriAzienda())
        if (k.globale)
            d.insert(QString::fromLatin1(k.campo), c.*k.globale);
    return v;
}

// Both tables are written in one transaction, and commit is reached only when both updates have
// gone through. A JetError is left to the caller, which words the message for its own case.
void frmNuovaazi::scrive(db::Database& archivio, const Valori& v) {
    db::Transaction t(archivio);
    for (const auto& [tabella, campi] : {std::pair{QStringLiteral("vlm_ditt"), &v.ditta},
                                         std::pair{QStringLiteral("vlm_dittpara"), &v.para}}) {
        db::Recordset rs = archivio.openRecordset(QStringLiteral(" SELECT * FROM ") + tabella);
        // Each table is kept at one record: an empty table gets its first row, otherwise the first
        // row is edited.
        if (rs.EOF_())
            rs.AddNew();
        else
            rs.Edit();
        // Fields absent from the map are not touched, so columns this window does not know keep
        // their contents.
        for (auto it = campi->cbegin(); it != campi->cend(); ++it)
            rs.set(it.key(), it.value());
        rs.Update();
    }
    t.commit();
}

// --- the save ------------------------------------------------------------------------------

void frmNuovaazi::SALVAazienda() {
    // Done before any check, so the window is back on the first tab even if the save is then
    // refused.
    ANAGRAFICA->setCurrentIndex(0);
    // creata_ stops a second F4 from running the creation again after it has succeeded.
    if (!cmdF4->isEnabled() || creata_)
        return;
    if (!controlla())
        return;
    // The port is read before the save moves the type box to its stored form.
    const int porta = portaRegistratore();
    // Taken into a local because creaAzienda() ends by unloading the form, and the port is saved
    // after that.
    const QString dispositivo = txtportareg->text().trimmed();
    const Valori v = valori();
    // The port is stored once the company's data have been written. If that fails the user gets a
    // message, but the saved company stays as it is.
    if (creazione() ? creaAzienda(v) : salvaTabella(v))
        salvaPortaRegistratore(porta, dispositivo);
}

int frmNuovaazi::portaRegistratore() const {
    // The type is recognised by the first character of the text, so this works both for a bare
    // code and for an entry that begins with it.
    if (regcassa->currentText().trimmed().startsWith(QLatin1Char('5'))) {
        // Type 5 sends to the signed-in user's port ("1" when not set).
        try {
            if (ctx().DBsistema && !ctx().UTENTEcorrente.isEmpty()) {
                const QString p = ctx()
                                      .DBsistema->scalar(QStringLiteral("SELECT portacom FROM sys_ute WHERE codice = ?"),
                                                         {ctx().UTENTEcorrente})
                                      .toString()
                                      .trimmed();
                // Accepts a single digit from 1 to 9: "3" gives 3, while an empty text, "0" or
                // "12" falls through to port 1.
                if (p.size() == 1 && p.at(0) >= QLatin1Char('1') && p.at(0) <= QLatin1Char('9'))
                    return p.at(0).unicode() - '0';
            }
        } catch (const JetError&) {
        }
    }
    return 1;
}

void frmNuovaazi::mostraPortaRegistratore() {
    const int n = portaRegistratore();
    portaMostrata_ = n;
    lblportareg->setText(QStringLiteral("Porta COM%1 di questa postazione").arg(n));
    txtportareg->setText(porte::dispositivoImpostato(n));
    // Where receipts go when the box stays empty.
    txtportareg->setPlaceholderText(porte::dispositivo(n));
}

bool frmNuovaazi::salvaPortaRegistratore(int porta, const QString& dispositivo) {
    if (porte::impostaDispositivo(porta, dispositivo))
        return true;
    MsgBox(QStringLiteral("Attenzione: la porta del registratore di cassa non è stata salvata (") +
               porte::fileImpostazioni() + QStringLiteral(")."),
           dialogs::vbExclamation);
    return false;
}

namespace {

// The company list stands again on the company of that code and year.
void posizionaAziende(const QString& codice, int anno) {
    // A reference to the recordset shared through the context, not a copy: moving it here moves
    // the current company for the other code that uses it.
    db::Recordset& a = ctx().RSaziende;
    try {
        // The rows are read again first, since a company just inserted would otherwise not be
        // found. With no match the loop ends at EOF, and a JetError is swallowed because the data
        // are already saved.
        a.Requery();
        for (a.MoveFirst(); !a.EOF_(); a.MoveNext())
            if (a[QStringLiteral("CODICE")].str() == codice && a[QStringLiteral("ANNO")].toInt() == anno)
                return;
    } catch (const JetError&) {
    }
}

} // namespace

// The record is written first, and only a failure there returns false. Later troubles with the
// password or the reload give a message but still return true, since the company's data are stored
// by then.
bool frmNuovaazi::salvaTabella(const Valori& v) {
    Context& c = ctx();
    if (!c.DBazienda) {
        MsgBox(QStringLiteral("Attenzione: nessuna azienda aperta."));
        return false;
    }
    try {
        scrive(*c.DBazienda, v);
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: dati dell'azienda non salvati (") + e.description() + QStringLiteral(")."));
        return false;
    }
    const int anno = static_cast<int>(vb::Val(c.ANNOcorrente));
    // An empty box means no change of password.
    if (!txtpassazi->text().isEmpty()) {
        try {
            // The password is kept in the system database, outside the transaction of scrive(), so
            // it can fail by itself after the record has been saved. Its hash is stored, not the
            // text.
            c.DBsistema->execute(QStringLiteral("UPDATE sys_azi SET password = ? WHERE codice = ? AND anno = ?"),
                                 {util::hashPassword(txtpassazi->text()), c.AZIENDAcorrente, anno});
            // Cleared after a successful update alone; on a failure the typed text stays for
            // another try.
            txtpassazi->clear();
        } catch (const JetError& e) {
            MsgBox(QStringLiteral("Attenzione: password dell'azienda non salvata (") + e.description() +
                   QStringLiteral(")."));
        }
    }
    posizionaAziende(c.AZIENDAcorrente, anno);
    try {
        // Read back from the archive instead of taken from v, because v holds just the fields of
        // this window and PARAMETRIgestionali() is given the full records.
        db::Recordset d = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        db::Recordset p = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_dittpara "));
        util::PARAMETRIgestionali(d, p);
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore nel caricamento dei parametri dell'azienda (") + e.description() +
               QStringLiteral(")."));
    }
    COLORAcampi();
    ANAGRAFICA->setCurrentIndex(0);
    cmdESC->setFocus();
    return true;
}

// Works in stages: folder, archive, record, list row, and last the switch of the program to the
// new company. A failure in any stage before the switch returns false with the current company
// unchanged. It relies on controlla() for a valid code and year.
bool frmNuovaazi::creaAzienda(const Valori& v) {
    Context& c = ctx();
    const QString codice = txtcodazi->text();
    const QString annoTesto = txtanno->text().trimmed();
    const int anno = static_cast<int>(vb::Val(annoTesto));
    const QString nome = txtragsoc->text();

    QString cartellaDati;
    try {
        // Both ends are tested so that the field is read only with a current row. An empty value
        // or an error falls back to PERCORSOdati.
        if (!c.RSdatiinstallazione.EOF_() && !c.RSdatiinstallazione.BOF())
            cartellaDati = c.RSdatiinstallazione[QStringLiteral("CARTELLADATI")].str();
    } catch (const JetError&) {
    }
    if (cartellaDati.isEmpty())
        cartellaDati = c.PERCORSOdati;
    const QString cartella = util::cartellaAzienda(files::appPathWin(), cartellaDati, c.PERCORSOutente, codice, annoTesto);
    const QString archivio = cartella + QLatin1Char('\\') + util::NOME_ARCHIVIO_AZIENDA;
    const QString modello = util::PERCORSOmodelloarchivio();

    if (!files::makeFolder(cartella)) {
        MsgBox(QStringLiteral("Attenzione: impossibile creare la cartella ") + cartella +
               QStringLiteral(": l'azienda non è stata creata."));
        return false;
    }
    // An archive left in the folder (a company whose list row was removed) is taken back only
    // when the user says so, with its own record.
    bool adottato = false;
    // Tells annulla() whether the archive was made by this call. It stays false for an archive
    // that was already there, so a later failure does not delete the user's data.
    bool copiato = false;
    if (files::fileExists(archivio)) {
        // No is the default answer, and refusing ends the creation with the archive left as found.
        if (MsgBox(QStringLiteral("Attenzione: nella cartella ") + cartella +
                       QStringLiteral(" esiste già un archivio. Si vuole utilizzarlo per la nuova azienda ?"),
                   dialogs::vbYesNo + dialogs::vbQuestion + dialogs::vbDefaultButton2) != dialogs::vbYes)
            return false;
        adottato = true;
    } else if (!files::copyFile(modello, archivio, false)) {
        MsgBox(QStringLiteral("Attenzione: impossibile creare l'archivio ") + archivio + QStringLiteral(" dal modello ") +
               modello + QStringLiteral(": l'azienda non è stata creata."));
        return false;
    } else {
        copiato = true;
    }
    // Shared by the two failures that can come after the archive is in place. It removes the
    // copied file but leaves the folder, so a new attempt with the same code copies the template
    // again instead of finding a half-made archive.
    auto annulla = [&](const QString& cosa, const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: ") + cosa + QStringLiteral(" (") + e.description() +
               QStringLiteral("): l'azienda non è stata creata."));
        if (copiato)
            files::removeFile(archivio);
    };
    try {
        db::OpenOptions o;
        o.password = util::installationSettings().passwordArchivi;
        // d is local to the try block, so it is destroyed before the catch runs and annulla()
        // removes the file after this connection object is gone.
        db::DatabasePtr d = db::Database::open(archivio, o);
        // An adopted archive is opened, which proves that it can be read with the installation's
        // password, but nothing typed in the window is written to it.
        if (!adottato) {
            // A new company starts with its main store: stock rows always carry a store code.
            Valori nuovi = v;
            // The store can be empty here although mostraCampi() proposes "DP": if the template's
            // vlm_alt has no such store, mostraCodice() blanks the box. v is const, so the default
            // goes into a copy.
            if (nuovi.ditta.value(QStringLiteral("magace")).toString().isEmpty())
                nuovi.ditta.insert(QStringLiteral("magace"), QStringLiteral("DP"));
            scrive(*d, nuovi);
            const QString magazzino = nuovi.ditta.value(QStringLiteral("magace")).toString();
            // The store's row is added only if the template lacks it, so the code written in
            // magace has its entry in vlm_alt and none is doubled.
            if (d->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'DE' AND COD = ?"), {magazzino}).toInt() == 0)
                d->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', ?, ?)"),
                           {magazzino, QStringLiteral("Deposito principale")});
        }
        // Closed before the list row is inserted, so the file is no longer held open here if that
        // insert fails and annulla() has to remove it.
        d->close();
    } catch (const JetError& e) {
        annulla(QStringLiteral("impossibile scrivere l'archivio ") + archivio, e);
        return false;
    }
    // The list row last: without it the company does not exist.
    try {
        // The password is hashed even when the box is empty, unlike in salvaTabella(), where an
        // empty box skips the write.
        c.DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc, password) VALUES (?, ?, ?, ?)"),
                             {codice, anno, nome, util::hashPassword(txtpassazi->text())});
    } catch (const JetError& e) {
        annulla(QStringLiteral("impossibile registrare l'azienda nell'elenco"), e);
        return false;
    }
    // Comes after the insert, because the list must be read again to contain the new row.
    posizionaAziende(codice, anno);

    creata_ = true;
    // The context changes only now, when archive and list row both exist; an earlier failure
    // leaves the program on the company it had.
    c.AZIENDAcorrente = codice;
    // The year is kept as text in the context, while sys_azi is queried with a number; other
    // methods convert it with Val each time.
    c.ANNOcorrente = annoTesto;
    c.NOMEazienda = nome;
    // The title is skipped when there is no main window; the creation is complete all the same.
    if (QWidget* m = util::finestraPrincipale(true))
        m->setWindowTitle(QStringLiteral("Velmomax - Azienda in uso: ") + codice + QStringLiteral("  ") + nome +
                          QStringLiteral(" Anno ") + annoTesto);
    util::ASSEGNApercorso(cartella);
    // Placed last because the steps above still belong to the switch; after it SALVAazienda() goes
    // on with its own locals and no longer reads the boxes.
    Unload();
    return true;
}

} // namespace velmo::company
