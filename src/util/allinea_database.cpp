#include "util/allinea_database.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "util/edition.h"
#include "util/installation_settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QVersionNumber>

#include <optional>

namespace velmo::util {

namespace {

const QString kSupervisore = QStringLiteral("DIZOVU");
const QString kNonDefinita = QStringLiteral("Non definita");
const QString kNonEsiste = QStringLiteral("NONESISTE");

// The system database reaches the program's version in two runs, first this one; an edition
// without the intermediate step goes straight to its version.
QString versioneSistemaIntermedia(const QString& attesa) {
    const QString v = currentEdition().versioneSistemaIntermedia;
    return v.isEmpty() ? attesa : v;
}

// The record's field, none where an archive of an older version has no such field yet.
std::optional<db::FieldValue> campoPresente(db::Recordset& rs, const QString& campo) {
    try {
        return rs[campo];
    } catch (const JetError& e) {
        if (e.number() != jet::ItemNotFound)
            throw;
    }
    return std::nullopt;
}

// The field a type name of a field list makes; none for an unknown type name.
std::optional<schema::Field> campoDaTipo(const QString& campo, const QString& tipo, int dimensione) {
    const QString t = tipo.toUpper();
    schema::Field f;
    if (t == QLatin1String("DBINTEGER")) {
        f = schema::integer(campo);
        f.defaultValue = 0;
    } else if (t == QLatin1String("DBCURRENCY")) {
        f = schema::currency(campo);
        f.defaultValue = 0;
    } else if (t == QLatin1String("DBTEXT")) {
        f = schema::text(campo, dimensione);
    } else if (t == QLatin1String("DBBOOLEAN")) {
        f = schema::boolean(campo);
    } else if (t == QLatin1String("DBMEMO")) {
        f = schema::memo(campo);
    } else if (t == QLatin1String("DBDATA")) {
        f = schema::date(campo);
    } else {
        return std::nullopt;
    }
    return f;
}

// The login window comes back with its company boxes emptied; referring to it loads it
// when the sign-in has already closed it.
void mostraLoginPredefinito() {
    Form* f = forms::instance(QStringLiteral("frmLogin"));
    if (!f)
        return;
    if (auto* t = f->findChild<QLineEdit*>(QStringLiteral("txtultazienda")))
        t->clear();
    if (auto* c = f->findChild<QComboBox*>(QStringLiteral("cmbditte"))) {
        if (c->isEditable())
            c->setEditText(QString());
        else
            c->setCurrentIndex(-1);
    }
    f->Show(false);
}

std::function<void()>& mostraLogin() {
    static std::function<void()> f = mostraLoginPredefinito;
    return f;
}

JetError elementoNonTrovato(const QString& nome) {
    return JetError(jet::ItemNotFound, QStringLiteral("Elemento non trovato in questo insieme (%1).").arg(nome));
}

db::Database& richiesto(const db::DatabasePtr& d, const QString& quale) {
    if (!d || !d->isOpen())
        throw JetError(jet::FileNotFound, QStringLiteral("Database %1 non aperto.").arg(quale));
    return *d;
}

// A version stored in a database is newer than the program's when both read as dotted
// numbers and it compares greater; any other text counts as older.
bool piuRecente(const QString& memorizzata, const QString& attesa) {
    qsizetype a = 0, b = 0;
    const QVersionNumber m = QVersionNumber::fromString(memorizzata, &a);
    const QVersionNumber e = QVersionNumber::fromString(attesa, &b);
    if (m.isNull() || e.isNull() || a != memorizzata.size() || b != attesa.size())
        return false;
    return QVersionNumber::compare(m, e) > 0;
}

QString messaggioErrore(const JetError& e) {
    return e.description() + QStringLiteral("(") + QString::number(e.number()) + QStringLiteral(")");
}

db::DatabasePtr apriModello() {
    db::OpenOptions o;
    o.password = installationSettings().passwordArchivi;
    const QString percorso = PERCORSOmodelloarchivio();
    try {
        return db::Database::open(percorso, o);
    } catch (const JetError& e) {
        throw JetError(e.number(), QStringLiteral("Archivio modello ") + percorso + QStringLiteral(": ") + e.description());
    }
}

// Remembers the first failure of a series of independent additions.
struct Esito {
    std::optional<JetError> primo;
    void registra(const JetError& e) {
        if (!primo)
            primo = e;
    }
    void lancia() const {
        if (primo)
            throw *primo;
    }
};

void aggiungiCampo(db::Database& d, const QString& tabella, const schema::Field& campo) {
    if (!d.tableExists(tabella))
        throw elementoNonTrovato(tabella);
    if (d.fieldExists(tabella, campo.name))
        return;
    try {
        schema::addField(d, tabella, campo);
    } catch (const JetError& e) {
        if (e.number() != jet::FieldExists)
            throw;
    }
}

void creaTabella(db::Database& d, const schema::Table& t) {
    if (d.tableExists(t.name))
        return;
    try {
        schema::createTable(d, t);
    } catch (const JetError& e) {
        if (e.number() != jet::TableExists)
            throw;
    }
}

// An edition's own list of additions, entry by entry in one transaction: a failed addition is
// remembered and the rest of the list still runs. Entries for tables the database does not
// have (those of areas it lacks) add nothing.
void aggiungiElenco(db::Database& d, const std::vector<CampoAggiunto>& elenco, Esito& esito) {
    try {
        db::Transaction t(d);
        for (const CampoAggiunto& voce : elenco) {
            const std::optional<schema::Field> f = campoDaTipo(voce.campo, voce.tipo, voce.dimensione);
            if (!f || !d.tableExists(voce.tabella))
                continue;
            try {
                aggiungiCampo(d, voce.tabella, *f);
            } catch (const JetError& e) {
                esito.registra(e);
            }
        }
        t.commit();
    } catch (const JetError& e) {
        esito.registra(e);
    }
}

// An edition's own list of archive tables, built from their registry definitions where
// missing.
void creaTabelleElenco(db::Database& d, const QStringList& tabelle, Esito& esito) {
    for (const QString& nome : tabelle) {
        const schema::Table* t = schema::registry().find(schema::DbKind::Archive, nome);
        if (!t) {
            esito.registra(elementoNonTrovato(nome));
            continue;
        }
        try {
            creaTabella(d, *t);
        } catch (const JetError& e) {
            esito.registra(e);
        }
    }
}

// The names of the tables `d` holds, in lower case; none, the error recorded, when it cannot
// say them.
std::optional<QSet<QString>> tabellePresenti(db::Database& d, Esito& esito) {
    try {
        QSet<QString> s;
        for (const QString& n : d.tableNames())
            s.insert(n.toLower());
        return s;
    } catch (const JetError& e) {
        esito.registra(e);
        return std::nullopt;
    }
}

// Adds to `d` the registry's fields of `kind` that its existing tables lack.
void aggiungiCampiRegistro(db::Database& d, schema::DbKind kind, Esito& esito) {
    const std::optional<QSet<QString>> presenti = tabellePresenti(d, esito);
    if (!presenti)
        return;
    const QSet<QString>& tabelle = *presenti;
    for (const schema::Table* t : schema::registry().tables(kind)) {
        if (!tabelle.contains(t->name.toLower()))
            continue;
        QHash<QString, db::FieldInfo> esistenti;
        try {
            for (const db::FieldInfo& f : d.fields(t->name))
                esistenti.insert(f.name.toLower(), f);
        } catch (const JetError& e) {
            esito.registra(e);
            continue;
        }
        for (const schema::Field& f : t->fields) {
            if (const auto c = esistenti.constFind(f.name.toLower()); c != esistenti.constEnd()) {
                // A text field made narrower by an older version takes the registry's width.
                if (f.type == db::JetType::Text && c->jetType == int(db::JetType::Text) && c->size > 0 && c->size < f.size) {
                    try {
                        schema::widenTextField(d, t->name, c->name, f.size);
                    } catch (const JetError& e) {
                        esito.registra(e);
                    }
                }
                continue;
            }
            try {
                schema::addField(d, t->name, f);
            } catch (const JetError& e) {
                if (e.number() != jet::FieldExists)
                    esito.registra(e);
            }
        }
    }
}

// Builds the registry's indexes of `kind` that the existing tables of `d` lack, once their fields
// are there: an archive made before an index was declared reads through it as a new one does.
void creaIndiciRegistro(db::Database& d, schema::DbKind kind, Esito& esito) {
    const std::optional<QSet<QString>> presenti = tabellePresenti(d, esito);
    if (!presenti)
        return;
    for (const schema::Table* t : schema::registry().tables(kind)) {
        if (!presenti->contains(t->name.toLower()) || t->indexes.empty())
            continue;
        try {
            schema::createMissingIndexes(d, *t);
        } catch (const JetError& e) {
            esito.registra(e);
        }
    }
}

// Builds every table of `kind` that `d` lacks.
void creaTabelleRegistro(db::Database& d, schema::DbKind kind, Esito& esito) {
    const std::optional<QSet<QString>> presenti = tabellePresenti(d, esito);
    if (!presenti)
        return;
    const QSet<QString>& tabelle = *presenti;
    for (const schema::Table* t : schema::registry().tables(kind)) {
        if (tabelle.contains(t->name.toLower()))
            continue;
        try {
            creaTabella(d, *t);
        } catch (const JetError& e) {
            esito.registra(e);
        }
    }
}

// Brings one database to the registry's tables of `kind` (and their fields, when `campi`, with an
// archive's indexes) in one transaction: each addition that fails is undone alone and remembered, the
// others are kept.
void allineaFile(db::Database& d, schema::DbKind kind, bool tabelle, bool campi, Esito& esito) {
    try {
        db::Transaction t(d);
        if (tabelle)
            creaTabelleRegistro(d, kind, esito);
        if (campi) {
            aggiungiCampiRegistro(d, kind, esito);
            if (kind == schema::DbKind::Archive)
                creaIndiciRegistro(d, kind, esito);
        }
        t.commit();
    } catch (const JetError& e) {
        esito.registra(e);
    }
}

// The system additions: the users' and version tables get the fields they lack; the open
// recordsets of the system database are read again and the login window comes back.
void aggiunteSistema() {
    Context& c = ctx();
    try {
        c.RSutenti.Close();
    } catch (...) {
    }
    Esito esito;
    db::Database& sistema = richiesto(c.DBsistema, QStringLiteral("di sistema"));
    if (currentEdition().systemFields.empty())
        allineaFile(sistema, schema::DbKind::System, false, true, esito);
    else
        aggiungiElenco(sistema, currentEdition().systemFields, esito);
    c.RSutenti = c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_UTE "));
    c.RSdatiinstallazione = c.DBsistema->openRecordset(QStringLiteral(" SELECT * FROM sys_dati_inst"));
    // A copy: showing an unloaded login window loads it, and its loading installs a new one.
    if (const std::function<void()> mostra = mostraLogin())
        mostra();
    esito.lancia();
}

std::function<void(db::Database&, const QStringList&)>& dopoNuoveTabelle() {
    static std::function<void(db::Database&, const QStringList&)> f;
    return f;
}

// The registry's tables the archive lacks, in lower case.
QStringList tabelleMancanti(db::Database& d) {
    Esito ignorato;
    const std::optional<QSet<QString>> presenti = tabellePresenti(d, ignorato);
    QStringList out;
    if (presenti)
        for (const schema::Table* t : schema::registry().tables(schema::DbKind::Archive))
            if (!presenti->contains(t->name.toLower()))
                out << t->name.toLower();
    return out;
}

// Step of the company archive; a failure is thrown to the driver, which shows it.
void passoArchivio(bool forzato, db::Database* modello, const std::optional<JetError>& erroreModello) {
    Context& c = ctx();
    db::Database& azienda = richiesto(c.DBazienda, QStringLiteral("dell'azienda"));
    const QString attesa = c.VERSIONEarchivio.isEmpty() ? currentEdition().VERSIONEarchivio : c.VERSIONEarchivio;

    QString memorizzata;
    try {
        db::Recordset rs = azienda.openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        if (const auto v = campoPresente(rs, QStringLiteral("versione")))
            memorizzata = v->isNull() ? kNonDefinita : v->str();
        rs.Close();
    } catch (const JetError& e) {
        if (e.number() != jet::TableNotFound)
            throw;
    }
    const bool recente = piuRecente(memorizzata, attesa);
    if (recente)
        MsgBox(QStringLiteral("Attenzione: l'archivio dell'azienda è alla versione ") + memorizzata
               + QStringLiteral(", più recente di quella del programma (") + attesa
               + QStringLiteral("). La versione non viene modificata: aggiornare il programma."));
    if (forzato)
        memorizzata.clear();
    if (memorizzata == attesa || (recente && !forzato))
        return;

    // Tables before fields: a field may belong to a table built just now.
    Esito esito;
    const QStringList mancanti = tabelleMancanti(azienda);
    const Edition& ed = currentEdition();
    if (ed.archiveFields.empty()) {
        allineaFile(azienda, schema::DbKind::Archive, true, true, esito);
        if (modello)
            allineaFile(*modello, schema::DbKind::Archive, true, true, esito);
        else if (erroreModello)
            esito.registra(*erroreModello);
    } else {
        // The edition's own lists: its tables in the template and the archive, its fields in
        // the open archive alone (the template is made complete by the program).
        if (modello)
            creaTabelleElenco(*modello, ed.archiveTables, esito);
        else if (erroreModello)
            esito.registra(*erroreModello);
        creaTabelleElenco(azienda, ed.archiveTables, esito);
        aggiungiElenco(azienda, ed.archiveFields, esito);
    }
    aggiunteSistema();
    esito.lancia();
    if (const auto& dopo = dopoNuoveTabelle()) {
        QStringList nuove;
        for (const QString& t : mancanti)
            if (azienda.tableExists(t))
                nuove << t;
        if (!nuove.isEmpty())
            dopo(azienda, nuove);
    }
    if (recente)
        return;

    db::Recordset rs = azienda.openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
    rs.Edit();
    rs.set(QStringLiteral("versione"), attesa);
    rs.Update();
    rs.Close();
    MsgBox(QStringLiteral("E' stato eseguito un allineamento del database alla versione ") + attesa);
}

// Step of the system database; returns the catalogue-year marker.
QString passoSistema(bool forzato) {
    Context& c = ctx();
    db::Database& sistema = richiesto(c.DBsistema, QStringLiteral("di sistema"));
    const QString attesa = c.VERSIONEsistema.isEmpty() ? currentEdition().VERSIONEsistema : c.VERSIONEsistema;

    QString marcatore = kNonEsiste;
    QString memorizzata;
    try {
        db::Recordset rs = sistema.openRecordset(QStringLiteral(" SELECT * FROM INFO"));
        if (const auto v = campoPresente(rs, QStringLiteral("VERSIONE")))
            memorizzata = v->isNull() ? kNonDefinita : v->str();
        if (const auto v = campoPresente(rs, QStringLiteral("ANNO_CATA")))
            marcatore = v->str();
        rs.Close();
    } catch (const JetError& e) {
        if (e.number() != jet::TableNotFound)
            throw;
    }
    c.ANNOcatalogo = marcatore;

    if (piuRecente(memorizzata, attesa)) {
        MsgBox(QStringLiteral("Attenzione: il database di sistema è alla versione ") + memorizzata
               + QStringLiteral(", più recente di quella del programma (") + attesa
               + QStringLiteral("). La versione non viene modificata: aggiornare il programma."));
        return marcatore;
    }
    if (!forzato && memorizzata == attesa)
        return marcatore;
    const QString intermedia = versioneSistemaIntermedia(attesa);
    if (!forzato && memorizzata == intermedia) {
        db::Recordset rs = sistema.openRecordset(QStringLiteral(" SELECT * FROM INFO"));
        rs.Edit();
        rs.set(QStringLiteral("VERSIONE"), attesa);
        rs.Update();
        rs.Close();
        return marcatore;
    }

    Esito esito;
    allineaFile(sistema, schema::DbKind::System, true, false, esito);
    esito.lancia();
    // A forced run never lowers a version already past the intermediate one.
    const QString nuova = piuRecente(memorizzata, intermedia) ? memorizzata : intermedia;
    db::Recordset rs = sistema.openRecordset(QStringLiteral(" SELECT * FROM INFO"));
    if (rs.BOF() && rs.EOF_())
        rs.AddNew();
    else
        rs.Edit();
    rs.set(QStringLiteral("VERSIONE"), nuova);
    rs.Update();
    rs.Close();
    MsgBox(QStringLiteral("E' stato eseguito un allineamento del database (sistema) alla versione ") + nuova);
    return marcatore;
}

void passoComune() {
    Context& c = ctx();
    const QString attesa = c.VERSIONEcomune.isEmpty() ? currentEdition().VERSIONEcomune : c.VERSIONEcomune;
    QString memorizzata;
    bool letta = false;
    if (c.DBcomune && c.DBcomune->isOpen()) {
        try {
            db::Recordset rs = c.DBcomune->openRecordset(QStringLiteral(" SELECT * FROM INFO"));
            const db::FieldValue v = rs[QStringLiteral("VERSIONE")];
            memorizzata = v.isNull() ? kNonDefinita : v.str();
            letta = true;
            rs.Close();
        } catch (const JetError& e) {
            if (e.number() != jet::TableNotFound)
                throw;
        }
    }
    if (letta && (memorizzata == attesa || piuRecente(memorizzata, attesa)))
        return;
    MsgBox(QStringLiteral("Attenzione: Archivio di sistema VELMO_COM.MDB NON AGGIORNATO. SI CONSIGLIA SCARICARE "
                          "L'AGGIORNAMENTO DAL SITO ")
           + indirizzoAggiornamenti());
}

} // namespace

bool eSupervisore(const QString& utente) { return utente.toUpper() == kSupervisore; }

void setMostraLogin(std::function<void()> mostra) {
    mostraLogin() = mostra ? std::move(mostra) : std::function<void()>(mostraLoginPredefinito);
}

QString PERCORSOmodelloarchivio() {
    const Context& c = ctx();
    QString cartella = c.PERCORSOdati;
    if (cartella.isEmpty()) {
        try {
            cartella = c.RSdatiinstallazione[QStringLiteral("CARTELLADATI")].str();
        } catch (const JetError&) {
        }
    }
    if (cartella.isEmpty())
        cartella = QStringLiteral("\\dizoroze");
    const QString nome = c.NOMEarchiviomodello.isEmpty() ? currentEdition().NOMEarchiviomodello : c.NOMEarchiviomodello;
    return files::joinWin(files::joinWin(cartella, QStringLiteral("SYS")), nome);
}

QString indirizzoAggiornamenti() {
    if (qEnvironmentVariableIsSet("VELMO_INDIRIZZO_AGGIORNAMENTI"))
        return qEnvironmentVariable("VELMO_INDIRIZZO_AGGIORNAMENTI");
    const QString nome = currentEdition().settingsFile;
    if (nome.isEmpty())
        return {};
    const QString file = files::joinWin(files::appPathWin(), nome);
    if (!files::fileExists(file))
        return {};
    QSettings ini(files::hostPath(file), QSettings::IniFormat);
    return ini.value(QStringLiteral("aggiornamenti/indirizzo")).toString();
}

void AGGIUNGEcampo(const QString& tabella, const QString& campo, const QString& tipo, int dimensione,
                   const QString& tipoDb, db::Database* modello) {
    const std::optional<schema::Field> campoNuovo = campoDaTipo(campo, tipo, dimensione);
    if (!campoNuovo)
        return;
    const schema::Field& f = *campoNuovo;

    const QString k = tipoDb.toUpper();
    Context& c = ctx();
    if (k == QLatin1String("DITTA")) {
        aggiungiCampo(richiesto(c.DBazienda, QStringLiteral("dell'azienda")), tabella, f);
    } else if (k == QLatin1String("SYS")) {
        aggiungiCampo(richiesto(c.DBsistema, QStringLiteral("di sistema")), tabella, f);
    } else if (k == QLatin1String("ARK")) {
        if (modello) {
            aggiungiCampo(*modello, tabella, f);
        } else {
            db::DatabasePtr m = apriModello();
            aggiungiCampo(*m, tabella, f);
            m->close();
        }
    }
}

void AGGIUNGEcampi(const QString& tipoDb, const QString& cartellaDati, bool forzato, const QString& modo,
                   db::Database* modello) {
    if (tipoDb == QLatin1String("SYS")) {
        aggiunteSistema();
        return;
    }
    const QString k = tipoDb.toUpper();
    Esito esito;
    const Edition& ed = currentEdition();
    if (!ed.archiveFields.empty() && (k == QLatin1String("DITTA") || k == QLatin1String("ARK"))) {
        // An edition's own list goes to the open archive whatever kind is named.
        aggiungiElenco(richiesto(ctx().DBazienda, QStringLiteral("dell'azienda")), ed.archiveFields, esito);
    } else if (k == QLatin1String("DITTA")) {
        allineaFile(richiesto(ctx().DBazienda, QStringLiteral("dell'azienda")), schema::DbKind::Archive, false, true,
                    esito);
    } else if (k == QLatin1String("ARK")) {
        db::DatabasePtr aperto;
        if (!modello) {
            aperto = apriModello();
            modello = aperto.get();
        }
        allineaFile(*modello, schema::DbKind::Archive, false, true, esito);
        if (aperto)
            aperto->close();
    }
    esito.lancia();
}

void CREAtabella(const QString& tabella, const QString& tipoDb, db::Database* modello, const QString& cartellaDati) {
    Context& c = ctx();
    if (tipoDb == QLatin1String("SYS")) {
        const schema::Table* t = schema::registry().find(schema::DbKind::System, tabella);
        if (!t)
            throw elementoNonTrovato(tabella);
        creaTabella(richiesto(c.DBsistema, QStringLiteral("di sistema")), *t);
        return;
    }
    if (tipoDb != QLatin1String("DITTA") && tipoDb != QLatin1String("ARK"))
        return;
    const schema::Table* t = schema::registry().find(schema::DbKind::Archive, tabella);
    if (!t)
        throw elementoNonTrovato(tabella);
    if (modello)
        creaTabella(*modello, *t);
    if (tipoDb == QLatin1String("DITTA"))
        creaTabella(richiesto(c.DBazienda, QStringLiteral("dell'azienda")), *t);
}

void setDopoNuoveTabelle(std::function<void(db::Database&, const QStringList& tabelle)> f) {
    dopoNuoveTabelle() = std::move(f);
}

void ALLINEAdatabase(bool forzato, const QString& modo) {
    if (!eSupervisore(ctx().UTENTEcorrente))
        return;
    // The template is needed only for its own tables and fields: a template that cannot
    // be opened is reported as a failure of the archive step.
    db::DatabasePtr modello;
    std::optional<JetError> erroreModello;
    try {
        modello = apriModello();
    } catch (const JetError& e) {
        erroreModello = e;
    }
    QString marcatore = kNonEsiste;
    try {
        passoArchivio(forzato, modello.get(), erroreModello);
        marcatore = passoSistema(forzato);
        passoComune();
        if (marcatore == kNonEsiste)
            aggiunteSistema();
    } catch (const JetError& e) {
        MsgBox(messaggioErrore(e));
    }
    if (modello)
        modello->close();
}

} // namespace velmo::util
