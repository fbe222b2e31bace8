#include "articles/catalogo.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jet_file.h"
#include "platform/jeterror.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "util/installation_settings.h"
#include "util/pwdcripta.h"

#include <QSet>

namespace velmo::articles {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString quoteId(const QString& n) { return u'"' + QString(n).replace(u'"', s("\"\"")) + u'"'; }

} // namespace

void copiaTabelle(const SorgenteTabelle& sorgente, const QString& destinazione, std::optional<schema::DbKind> tipo,
                  const QString& password) {
    const QStringList& tabelle = sorgente.tabelle;
    db::DatabasePtr d;
    if (tipo) {
        d = schema::createDatabase(destinazione, *tipo, password);
    } else {
        db::OpenOptions o;
        o.create = true;
        d = db::Database::open(destinazione, o);
    }
    db::Transaction t(*d);
    for (const QString& tabella : tabelle) {
        QString nomeTabella = tabella;
        QSet<QString> presenti;
        for (const QString& esistente : d->tableNames())
            if (esistente.compare(tabella, Qt::CaseInsensitive) == 0)
                nomeTabella = esistente;
        if (d->tableExists(nomeTabella))
            for (const db::FieldInfo& f : d->fields(nomeTabella))
                presenti.insert(f.name.toCaseFolded());
        bool pronta = false;
        QString insert;
        sorgente.leggi(tabella, [&](const QStringList& colonne, const QVariantList& valori) {
            if (!pronta) {
                QStringList defs, nomi, segni;
                for (const QString& c : colonne) {
                    defs << quoteId(c) + s(" TEXT COLLATE JETNOCASE");
                    nomi << quoteId(c);
                    segni << s("?");
                }
                if (!d->tableExists(nomeTabella)) {
                    d->execute(s("CREATE TABLE ") + quoteId(nomeTabella) + s(" (") + defs.join(s(", ")) + s(")"));
                } else {
                    for (qsizetype i = 0; i < colonne.size(); ++i)
                        if (!presenti.contains(colonne[i].toCaseFolded()))
                            d->execute(s("ALTER TABLE ") + quoteId(nomeTabella) + s(" ADD COLUMN ") + defs[i]);
                }
                insert = s("INSERT INTO ") + quoteId(nomeTabella) + s(" (") + nomi.join(s(", ")) + s(") VALUES (") +
                         segni.join(s(", ")) + s(")");
                pronta = true;
            }
            d->execute(insert, valori);
        });
    }
    t.commit();
    d->close();
}

namespace {

void copiaJet(const QString& jetHost, const QString& destinazione, std::optional<schema::DbKind> tipo,
              const QString& password) {
    jet_file::FileJet jet(jetHost);
    SorgenteTabelle s;
    s.tabelle = jet.tabelle();
    s.leggi = [&jet](const QString& tabella, const auto& riga) {
        const QStringList colonne = jet.campi(tabella);
        jet.leggi(tabella, [&](const QVariantList& valori) {
            riga(colonne, valori);
            return true;
        });
    };
    copiaTabelle(s, destinazione, tipo, password);
}

} // namespace

bool scambiaCopia(const QString& percorso, const QString& copia, const QString& conservato,
                  const std::function<bool(const QString&, const QString&)>& rinomina) {
    if (!rinomina(percorso, conservato)) {
        files::removeFile(copia);
        return false;
    }
    if (rinomina(copia, percorso))
        return true;
    // The copy cannot take the name: the received file goes back under it.
    rinomina(conservato, percorso);
    files::removeFile(copia);
    return false;
}

QString cartellaCataloghi() {
    try {
        const db::Recordset& inst = ctx().RSdatiinstallazione;
        if (!inst.BOF() && !inst.EOF_()) {
            const QString c = inst[s("CARTELLADATI")].str();
            if (!c.isEmpty())
                return c;
        }
    } catch (const JetError&) {
    }
    return ctx().PERCORSOdati;
}

QString fileCatalogo(const QString& nome) { return files::joinWin(cartellaCataloghi(), nome); }

QString passwordCatalogo() { return util::installationSettings().passwordCataloghi; }

db::DatabasePtr apriCatalogo(const QString& percorso, std::optional<schema::DbKind> tipo, const QString& password) {
    const QString host = files::hostPath(percorso);
    const QString nome = files::fileNameWin(percorso);
    switch (jet_file::formato(host)) {
    case jet_file::Formato::Mancante:
        throw JetError(jet::FileNotFound, s("File %1 non trovato.").arg(percorso));
    case jet_file::Formato::SQLite:
        break;
    case jet_file::Formato::Jet: {
        // Copied beside, then swapped in: the received file stays as "<name>.jet".
        const QString copia = percorso + s(".conv");
        files::removeFile(copia);
        try {
            copiaJet(host, copia, tipo, password);
        } catch (const JetError& e) {
            files::removeFile(copia);
            throw JetError(jet::NotADatabase, s("Attenzione: il file %1 non è un catalogo valido (%2).").arg(nome, e.description()));
        }
        QString conservato = percorso + s(".jet");
        for (int n = 1; files::exists(conservato); ++n)
            conservato = percorso + s(".%1.jet").arg(n);
        if (!scambiaCopia(percorso, copia, conservato))
            throw JetError(jet::FileLocked,
                           s("Attenzione: impossibile sostituire il file %1 con la sua copia: il file resta com'era.").arg(nome));
        break;
    }
    case jet_file::Formato::Altro:
        throw JetError(jet::NotADatabase, s("Attenzione: il file %1 non è un catalogo valido.").arg(nome));
    }
    db::OpenOptions o;
    o.password = password;
    db::DatabasePtr d = db::Database::open(percorso, o);
    // A file of ours without the catalogue's tables (a company archive under a catalogue's name)
    // is no catalogue either.
    if (tipo)
        for (const schema::Table* t : schema::registry().tables(*tipo))
            if (!d->tableExists(t->name)) {
                d->close();
                throw JetError(jet::NotADatabase, s("Attenzione: il file %1 non è un catalogo valido.").arg(nome));
            }
    return d;
}

QString titoloMemorizzato(const QString& titolo) { return util::PWDcripta(titolo.toUpper(), ctx().CHIAVEcatalogo, true); }

QString titoloLeggibile(const QString& memorizzato) {
    return memorizzato.isEmpty() ? QString() : util::PWDdecripta(memorizzato, ctx().CHIAVEcatalogo, true);
}

bool catalogoInUso() { return ctx().DBcatalogo && ctx().DBcatalogo->isOpen(); }

} // namespace velmo::articles
