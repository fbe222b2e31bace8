/*
 * Walks back from the open company archive, each archive naming the code of the one before it, and
 * opens up to three of them. Each step checks the company list, then the file, then opens it and
 * reads the next link from it. The handles go both to the returned holder and to the working
 * context, so releasing the holder leaves the context's handles in place.
 */
#include "adoptions/archivi_precedenti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "util/installation_settings.h"

namespace velmo::adoptions {

namespace {

struct Legame {
    QString codice;
    int anno = 0;
    bool valido() const { return !codice.isEmpty() && anno != 0; }
};

Legame legame(db::Database& d) {
    db::Recordset rs = d.openRecordset(QStringLiteral("SELECT codannoprec, ANNO FROM vlm_ditt LIMIT 1"));
    Legame l;
    if (rs.EOF_())
        return l;
    l.codice = rs[QStringLiteral("codannoprec")].str();
    const db::FieldValue anno = rs[QStringLiteral("ANNO")];
    // The link points to the year before the record's own: ANNO 2024 gives 2023.
    l.anno = anno.isNull() ? 0 : int(anno.str().trimmed().toLongLong()) - 1;
    // A zero or unreadable year would become -1 and pass valido(); putting it back to 0 ends the
    // chain.
    if (!anno.isNull() && anno.str().trimmed().toLongLong() == 0)
        l.anno = 0;
    return l;
}

bool elencata(const Legame& l) {
    // Without the system archive no company counts as listed, so the chain stops with the message.
    if (!ctx().DBsistema)
        return false;
    return ctx().DBsistema->scalar(QStringLiteral("SELECT 1 FROM sys_azi WHERE CODICE = ? AND ANNO = ? LIMIT 1"),
                                   {l.codice, l.anno}).isValid();
}

void nonTrovati(const Legame& l) {
    MsgBox(QStringLiteral("ATTENZIONE ARCHIVI AZIENDA   ") + l.codice + QStringLiteral("   ANNO   ") +
               QString::number(l.anno) + QStringLiteral(" NON TROVATI."),
           dialogs::vbOKOnly);
}

db::DatabasePtr apre(const QString& percorso) {
    db::OpenOptions o;
    o.password = util::installationSettings().passwordArchivi;
    o.readOnly = true;
    return db::Database::open(percorso, o);
}

QString cartellaDati() {
    Context& c = ctx();
    // The path in the context comes first; the installation record is read only when that is
    // empty, and a failed read gives an empty folder.
    if (!c.PERCORSOdati.isEmpty())
        return c.PERCORSOdati;
    try {
        return c.RSdatiinstallazione[QStringLiteral("CARTELLADATI")].str();
    } catch (const JetError&) {
        return {};
    }
}

} // namespace

void ArchiviPrecedenti::chiude() {
    // Released only: the working context keeps the archives open until the program ends.
    for (db::DatabasePtr& d : archivi)
        d.reset();
}

QString percorsoArchivio(const QString& codice, int anno) {
    QString base = cartellaDati();
    while (base.endsWith(QLatin1Char('\\')))
        base.chop(1);
    return base + QStringLiteral("\\DATI\\") + codice + QLatin1Char('_') + QString::number(anno) +
           QStringLiteral("\\VelmomaxARC.mdb");
}

ArchiviPrecedenti ARkPREC() {
    ArchiviPrecedenti out;
    Context& c = ctx();
    if (!c.DBazienda)
        return out;
    Legame l = legame(*c.DBazienda);
    // The record must agree with the year signed into: with 2024 current, only a link to 2023 is
    // followed.
    if (!l.valido() || l.anno != c.ANNOcorrente.trimmed().toInt() - 1)
        return out;
    // The working context keeps what is opened here, so that every window's previous-year
    // lookups find it; its availability flags follow the files actually found.
    db::DatabasePtr* contesto[] = {&c.DBannoprec1, &c.DBannoprec2, &c.DBannoprec3};
    for (int passo = 1; passo <= 3; ++passo) {
        if (passo == 3 && !c.ANNOPREC3aperto)
            break;
        // The code becomes part of a folder name, so one that is not a plain name gives no path
        // and counts as a missing file.
        const QString percorso = files::isPlainName(l.codice) ? percorsoArchivio(l.codice, l.anno) : QString();
        const bool esiste = !percorso.isEmpty() && files::fileExists(percorso);
        // Set before the company list is consulted, so it depends on the file alone.
        if (passo == 1 && esiste)
            c.ANNOPREC1aperto = true;
        if (!elencata(l)) {
            nonTrovati(l);
            break;
        }
        if (!esiste) {
            if (passo == 2)
                c.ANNOPREC2aperto = false;
            // A gap at two years back also makes the third unreachable, since its link would be
            // read from the missing archive.
            if (passo >= 2)
                c.ANNOPREC3aperto = false;
            break;
        }
        db::DatabasePtr d = apre(percorso);
        out.archivi[size_t(passo - 1)] = d;
        *contesto[passo - 1] = d;
        // The next code and year come from the archive just opened, so a company may change code
        // from one year to the next.
        l = legame(*d);
        if (!l.valido())
            break;
    }
    return out;
}

} // namespace velmo::adoptions
