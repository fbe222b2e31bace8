/*
 * Finds the group of interchangeable articles an article belongs to and lets the user pick a
 * member. The base returned by CERCAcodicecompatibile is the argument VISUALIZZAcompatibilita
 * expects.
 */
#include "articles/compatibili.h"

#include "articles/lista.h"
#include "platform/dialogs.h"

namespace velmo::articles {

QString CERCAcodicecompatibile(const QString& codice) {
    if (codice.isEmpty())
        return {};
    db::Database& db = archivio();
    // The base test comes first, so an article that is both base and member answers with itself,
    // spelled as the caller passed it.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_alter WHERE CODBASE = ? LIMIT 1"), {codice}).isNull())
        return codice;
    const QVariant base =
        db.scalar(QStringLiteral("SELECT CODBASE FROM vlm_alter WHERE CODICE = ? ORDER BY rowid LIMIT 1"), {codice});
    if (base.isNull() || base.toString().isEmpty())
        return {};
    return base.toString();
}

QString VISUALIZZAcompatibilita(const QString& base) {
    db::Database& db = archivio();
    // CODICE exists in both joined tables, hence the qualified name. It must stay first, because
    // the single-row case reads the first column of the query as its answer.
    const QString campi = QStringLiteral("VLM_ALTER.Codice|codicecasa|codicepro|descriz|PREZZO|GIACENZA");
    const QString sql = QStringLiteral(" select ") + elencoSelect(campi) +
                        QStringLiteral(" FROM VLM_ALTER INNER JOIN VLM_ART ON VLM_ALTER.CODICE = VLM_ART.CODICE "
                                       "WHERE VLM_ALTER.CODBASE = ? ORDER BY VLM_ART.DESCRIZ, VLM_ALTER.CODICE");
    const int righe = contaRighe(db, sql, {base});
    if (righe == 0)
        return {};
    if (righe == 1)
        return db.scalar(sql, {base}).toString();

    RichiestaLista r;
    r.NOMEFORM = QStringLiteral("HELP-COMP");
    r.intestazioni = QStringLiteral("Codice|Codicecasa|Produt.|Descrizione|Prezzo|Giacenza");
    r.larghezze = {10, 13, 8, 50, 7, 10};
    r.campi = campi;
    r.campoRitorno = QStringLiteral("VLM_ALTER.Codice");
    r.tipiCampi = QStringList(6, QStringLiteral("C"));
    r.titolo = QStringLiteral(" Articoli ");
    r.sql = sql;
    r.parametri = {base};
    r.righe = righe;
    const QString scelto = mostraLista(std::move(r));
    if (scelto.isEmpty())
        return {};
    // No is the default button, so pressing Enter straight away does not load the alternative.
    if (MsgBox(QStringLiteral("Caricare l'articolo alternativo selezionato (") + scelto + QStringLiteral(") ?"),
               dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return {};
    return scelto;
}

} // namespace velmo::articles
