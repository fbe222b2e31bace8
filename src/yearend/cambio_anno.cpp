/*
 * Gives the paths of a company's yearly archives, reports a run's progress and adds missing fields
 * to a table. The path functions form a chain: archivioAnno builds on cartellaAnno and passes its
 * empty result on, so callers can test either one for a refused code.
 */
#include "yearend/cambio_anno.h"

#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "util/allinea_database.h"
#include "util/edition.h"
#include "util/installation_settings.h"

#include <QSet>

namespace velmo::yearend {

// Without a callback nothing is reported and the run cannot be cancelled here, so a default-built
// object suits a run with no window.
void Avanzamento::operator()(const QString& fase, const QString& voce, qint64 n, qint64 m) const {
    if (passo_ && !passo_(fase, voce, n, m))
        throw Annullato{};
}

QString nomeArchivio() { return util::currentEdition().archiveFile; }

QString cartellaAnno(const QString& codice, int anno) {
    const QString nome = codice + QLatin1Char('_') + QString::number(anno);
    // A blank code is tested apart because the joined name would not be blank: an empty code and
    // 2025 give "_2025".
    if (codice.trimmed().isEmpty() || !files::isPlainName(nome))
        return {};
    return files::joinWin(files::joinWin(ctx().PERCORSOdati, QStringLiteral("DATI")), nome);
}

QString archivioAnno(const QString& codice, int anno) {
    const QString cartella = cartellaAnno(codice, anno);
    return cartella.isEmpty() ? QString() : files::joinWin(cartella, nomeArchivio());
}

db::OpenOptions opzioniArchivio() {
    db::OpenOptions o;
    o.password = util::installationSettings().passwordArchivi;
    return o;
}

bool utenteAbilitato() { return util::eSupervisore(ctx().UTENTEcorrente); }

int annoArchivio(db::Database& db) {
    return db.scalar(QStringLiteral("SELECT anno FROM vlm_ditt LIMIT 1")).toInt();
}

void allineaTabella(db::Database& db, const QString& tabella) {
    const schema::Table* t = schema::registry().find(schema::DbKind::Archive, tabella);
    if (!t || !db.tableExists(tabella))
        return;
    QSet<QString> presenti;
    // Both sides are compared in upper case, so a column stored as "Anno" counts as present for
    // "ANNO".
    for (const db::FieldInfo& f : db.fields(tabella))
        presenti.insert(f.name.toUpper());
    for (const schema::Field& f : t->fields)
        if (!presenti.contains(f.name.toUpper()))
            schema::addField(db, tabella, f);
}

} // namespace velmo::yearend
