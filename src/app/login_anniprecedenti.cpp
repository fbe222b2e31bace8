/*
 * Finds the archives of earlier years by walking a chain: each company record names the code its
 * company had the year before, and that code and year give the path of the next archive.
 * CONTROLLAarkprec reads the first record from the open archive, then opens each archive found
 * just long enough to read the next link. The results go to the context as a path and a flag per
 * year, and the walk stops at the first link that is missing or fails.
 */
#include "app/login_anniprecedenti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/archivio_azienda.h"
#include "util/installation_settings.h"

namespace velmo::app {

using namespace util;

namespace {

struct DatiAnno {
    int anno = 0;
    QString codicePrecedente;
};

// When the table has no row, *vuota is set and the returned record keeps year 0 and an empty code.
DatiAnno leggiDitta(db::Database& d, const QString& sql, bool* vuota) {
    db::Recordset rs = d.openRecordset(sql);
    *vuota = rs.BOF() && rs.EOF_();
    DatiAnno out;
    if (*vuota)
        return out;
    const db::FieldValue anno = rs[QStringLiteral("anno")];
    // A null year and a text that is no number both become 0, which the callers take as the end of
    // the chain.
    out.anno = anno.isNull() ? 0 : static_cast<int>(anno.str().trimmed().toLongLong());
    out.codicePrecedente = rs[QStringLiteral("codannoprec")].str();
    return out;
}

bool inElencoAziende(const QString& codice, int anno) {
    db::Recordset rs = ctx().DBsistema->openRecordset(
        QStringLiteral(" SELECT * FROM  sys_azi  WHERE codice = ? AND anno = ?"), {codice, anno});
    return !(rs.BOF() && rs.EOF_());
}

void nonTrovati(const QString& codice, int anno) {
    MsgBox(QStringLiteral("ATTENZIONE: ARCHIVI AZIENDA   ") + codice + QStringLiteral("   ANNO   ") + QString::number(anno) +
           QStringLiteral(" NON TROVATI."));
}

} // namespace

QString percorsoAnnoPrecedente(const QString& percorsoUtente, const QString& percorsoAzienda, const QString& codice,
                               int anno) {
    const QString riferimento =
        percorsoUtente.toUpper().contains(QLatin1String("\\VELMOMAXARC")) ? percorsoUtente : percorsoAzienda;
    const qsizetype dati = riferimento.toUpper().indexOf(QLatin1String("DATI\\"));
    const QString base = dati >= 0 ? riferimento.left(dati + 5) : riferimento.left(4);
    return base + codice + QLatin1Char('_') + QString::number(anno) + QLatin1Char('\\') + NOME_ARCHIVIO_AZIENDA;
}

void CONTROLLAarkprec() {
    Context& c = ctx();
    // Cleared before any early return, so the years of a company opened earlier cannot remain in
    // the context.
    c.PERCORSOannoprec1.clear();
    c.PERCORSOannoprec2.clear();
    c.PERCORSOannoprec3.clear();
    c.ANNOPREC1aperto = false;
    c.ANNOPREC2aperto = false;
    c.ANNOPREC3aperto = false;
    if (!c.DBazienda || !c.DBazienda->isOpen())
        return;

    bool vuota = false;
    DatiAnno dati = leggiDitta(*c.DBazienda, QStringLiteral(" SELECT * FROM vlm_ditt"), &vuota);
    if (vuota || dati.anno == 0 || dati.codicePrecedente.isEmpty())
        return;
    if (QString::number(dati.anno) != c.ANNOcorrente) {
        MsgBox(QStringLiteral("Attenzione: Verificare anno in corso in anagrafica azienda."));
        return;
    }

    // Entry i of both arrays belongs to the same year: 0 is last year, 2 is three years back.
    QString* percorsi[] = {&c.PERCORSOannoprec1, &c.PERCORSOannoprec2, &c.PERCORSOannoprec3};
    bool* aperti[] = {&c.ANNOPREC1aperto, &c.ANNOPREC2aperto, &c.ANNOPREC3aperto};
    for (int i = 0; i < 3; ++i) {
        // Matters from the second pass on, when dati comes from the archive just read.
        if (dati.anno == 0 || dati.codicePrecedente.isEmpty())
            return;
        // With 2024 open the passes look for 2023, 2022 and 2021, each under the code named by the
        // record of the year after it.
        const int anno = dati.anno - 1;
        const QString codice = dati.codicePrecedente;
        // The code becomes part of a folder name.
        if (!files::isPlainName(codice + QLatin1Char('_') + QString::number(anno))) {
            MsgBox(QStringLiteral("Attenzione: il codice dell'anno precedente ") + codice +
                   QStringLiteral(" indicato nell'anagrafica azienda non è valido."));
            return;
        }
        const QString percorso = percorsoAnnoPrecedente(c.PERCORSOutente, c.PERCORSOazienda, codice, anno).toUpper();
        // No archive on disk is the normal end of the chain and gives no message; one that exists
        // but is not in the company list is reported.
        if (!files::fileExists(percorso))
            return;
        if (!inElencoAziende(codice, anno)) {
            nonTrovati(codice, anno);
            return;
        }
        *aperti[i] = true;
        *percorsi[i] = percorso;
        if (i == 2)
            return; // the third archive is not opened
        // Opened only to learn the next code and closed again at once. The flag set above is taken
        // back if this fails, while the path stays, so the flag is what tells whether a year can
        // be used.
        try {
            db::OpenOptions o;
            o.password = installationSettings().passwordArchivi;
            o.exclusive = c.APERTURAesclusiva;
            db::DatabasePtr precedente = db::Database::open(percorso, o);
            dati = leggiDitta(*precedente, QStringLiteral(" SELECT * FROM  VLM_DITT "), &vuota);
            precedente->close();
        } catch (const JetError& e) {
            *aperti[i] = false;
            MsgBox(QStringLiteral("Attenzione: impossibile leggere l'archivio ") + percorso + QStringLiteral(" (") +
                   e.description() + QStringLiteral(")."));
            return;
        }
        if (vuota) {
            *aperti[i] = false;
            return;
        }
    }
}

} // namespace velmo::app
