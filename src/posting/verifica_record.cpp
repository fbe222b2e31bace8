/*
 * Answers who holds a code or barcode with one-row lookups in the company archive. VERIFICArecord
 * picks the query from the table and field names and leaves article barcodes to
 * proprietarioBarcode, which also works alone on a database the caller passes. Values are bound as
 * parameters, but the column name becomes part of the SQL text, so it has to pass nomeCampo first.
 */
#include "posting/verifica_record.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/edition.h"

#include <QRegularExpression>

namespace velmo::posting {

namespace {

// A field name that the callers pass as a constant: only a plain column name goes into SQL.
bool nomeCampo(const QString& campo) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(campo).hasMatch();
}

} // namespace

// The article's own barcode is looked up first, so it wins when both tables hold the same one.
std::optional<ProprietarioBarcode> proprietarioBarcode(db::Database& db, const QString& bc) {
    db::Recordset art = db.openRecordset(QStringLiteral("SELECT CODICE FROM vlm_art WHERE BC = ? LIMIT 1"), {bc});
    if (!art.EOF_())
        return ProprietarioBarcode{art[QStringLiteral("CODICE")].str(), false};
    db::Recordset alt = db.openRecordset(QStringLiteral("SELECT CODICE FROM vlm_bca WHERE BC = ? LIMIT 1"), {bc});
    if (!alt.EOF_())
        return ProprietarioBarcode{alt[QStringLiteral("CODICE")].str(), true};
    return std::nullopt;
}

QString VERIFICArecord(const QString& campo, const QString& valore, const QString& tabella, const QString& modo) {
    // An empty value returns before the field name is checked, so it never raises the message
    // below.
    if (valore.isEmpty())
        return {};
    if (campo.isEmpty() || !nomeCampo(campo)) {
        // A caller's mistake: said, and answered as "nobody", without ending the program.
        MsgBox(QStringLiteral("Anomalia funzione verifica_record."), dialogs::vbOKOnly);
        return {};
    }
    const QString c = campo.toUpper();
    const QString t = tabella.toUpper();
    db::Database& db = archivioAzienda();
    if (t == QLatin1String("VLM_ART")) {
        if (c == QLatin1String("BC")) {
            const std::optional<ProprietarioBarcode> p = proprietarioBarcode(db, valore);
            if (!p)
                return {};
            // For alternative barcode 123 of article A1, an empty modo gives "A1"; otherwise the
            // full edition gives "123_BCA_" and the reduced one "123".
            if (modo.isEmpty())
                return p->codice;
            // The reduced edition reports an alternative barcode like the article's own.
            return p->alternativo && util::currentEdition().isFull() ? valore + QStringLiteral("_BCA_") : valore;
        }
        const QVariant v =
            db.scalar(QStringLiteral("SELECT CODICE FROM vlm_art WHERE %1 = ? LIMIT 1").arg(c), {valore});
        if (!v.isValid())
            return {};
        // A row was found here: if its CODICE is null, an empty modo still answers like "nobody",
        // while a non-empty one returns the value.
        return modo.isEmpty() ? (v.isNull() ? QString() : v.toString()) : valore;
    }
    if (t == QLatin1String("VLM_ALT")) {
        const QVariant v = db.scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE %1 = ? AND TIP = 'CI' LIMIT 1").arg(c),
                                     {valore});
        return v.isValid() ? QStringLiteral("OK") : QString();
    }
    // Any other table gets the "nobody" answer too, without a message.
    return {};
}

} // namespace velmo::posting
