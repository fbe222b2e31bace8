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
    l.anno = anno.isNull() ? 0 : int(anno.str().trimmed().toLongLong()) - 1;
    if (!anno.isNull() && anno.str().trimmed().toLongLong() == 0)
        l.anno = 0;
    return l;
}

bool elencata(const Legame& l) {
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
    o.password = app::installationSettings().passwordArchivi;
    o.readOnly = true;
    return db::Database::open(percorso, o);
}

QString cartellaDati() {
    Context& c = ctx();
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
    for (db::DatabasePtr& d : archivi) {
        if (d)
            d->close();
        d.reset();
    }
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
    if (!l.valido() || l.anno != c.ANNOcorrente.trimmed().toInt() - 1)
        return out;
    for (int passo = 1; passo <= 3; ++passo) {
        if (passo == 3 && !c.ANNOPREC3aperto)
            break;
        if (!elencata(l)) {
            nonTrovati(l);
            break;
        }
        const QString percorso = percorsoArchivio(l.codice, l.anno);
        if (!files::isPlainName(l.codice) || !files::fileExists(percorso))
            break;
        db::DatabasePtr d = apre(percorso);
        out.archivi[size_t(passo - 1)] = d;
        l = legame(*d);
        if (!l.valido())
            break;
    }
    return out;
}

} // namespace velmo::adoptions
