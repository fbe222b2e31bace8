/*
 * Changes one field of an article from a value typed by the operator, and recognises text shaped
 * like a barcode. The field name selects the branch; a price can land on the article, on one of
 * its barcodes or on a variant, while the other fields go to the article row. The target row is
 * found first, the changes are gathered, and a single write at the end saves them, except for
 * variant prices and prices given with a barcode, which are written inside their branch. Questions
 * to the operator can stop a change midway.
 */
#include "posting/anagrafica_art.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/magazzino_comune.h"
#include "posting/verifica_record.h"

namespace velmo::posting {

using vb::Currency;

namespace {

bool domanda(const QString& testo, int predefinito) {
    return MsgBox(testo, dialogs::vbYesNo + dialogs::vbInformation + predefinito) == dialogs::vbYes;
}

} // namespace

// Accepts 8 or 13 characters that read as a number. The sign and the comma are excluded separately
// because a numeric test alone lets them through: "1234,678" has eight characters and is numeric,
// yet is no barcode. The check digit is not verified.
bool TRATTASIdiBARCODE(const QString& testo) {
    if (testo.isEmpty() || testo.startsWith(QLatin1Char('-')))
        return false;
    if (testo.size() != 13 && testo.size() != 8)
        return false;
    return vb::IsNumeric(testo) && !testo.contains(QLatin1Char(','));
}

void AGGIORNAanagrafica(const QString& codice, const QString& tipoCampo, const QString& promozione,
                        const QString& barcodeCasella, const QString& barcode, const QString& nuovo,
                        const QString& altroCodiceVariante, const QString& numper, const QString& tipoArticolo,
                        const QString& listino) {
    if (tipoCampo.isEmpty())
        return;
    const QString tipo = tipoCampo.toUpper();
    const bool prezzo = tipo == QLatin1String("PREZZO");
    Currency valore;
    if (prezzo) {
        // Text that is not a number ends the call silently, before any row is looked up.
        if (!vb::IsNumeric(nuovo))
            return;
        valore = magazzino::valore(nuovo);
        // No is the preselected button, so pressing Enter by habit does not zero a selling price.
        if (valore.isZero() &&
            !domanda(QStringLiteral("SI VUOLE VERAMENTE IMPOSTARE A ZERO IL PREZZO DI VENDITA ? "),
                     dialogs::vbDefaultButton2))
            return;
    }

    db::Database& db = magazzino::archivio();
    QString tabella = QStringLiteral("vlm_art");
    qint64 riga = -1;
    if (tipoCampo == QLatin1String("PREZZO") && promozione.isEmpty() && !barcodeCasella.isEmpty()) {
        // Barcode and article code must both match; when no such row exists, the price falls back
        // to the article's own row below.
        riga = magazzino::primaRiga(db, QStringLiteral("SELECT rowid FROM vlm_bca WHERE BC = ? AND CODICE = ? LIMIT 1"),
                                    {barcode, codice});
        if (riga >= 0)
            tabella = QStringLiteral("vlm_bca");
    }
    if (riga < 0)
        riga = magazzino::primaRiga(db, QStringLiteral("SELECT rowid FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
    if (riga < 0)
        return;
    // Tells whether the row to write is the article's, since the UMOD date is set only there.
    bool articolo = tabella == QLatin1String("vlm_art");
    magazzino::Modifiche m;

    if (tipo == QLatin1String("CODCASA")) {
        const QString chi = VERIFICArecord(QStringLiteral("CODICECASA"), nuovo, QStringLiteral("vlm_art"), QString());
        // Finding the article itself is no duplicate. A house code may be shared once the operator
        // confirms, unlike a barcode, which is refused when another article holds it.
        if (chi.isEmpty() || chi.compare(codice, Qt::CaseInsensitive) == 0 ||
            domanda(QStringLiteral("Attenzione: Esiste già in articolo con questo codicecasa ") +
                        QStringLiteral("( codice ") + chi + QStringLiteral(")") +
                        QStringLiteral(" , si vuole comunque aggiornare ? "),
                    dialogs::vbDefaultButton2))
            m.imposta("CODICECASA", nuovo);
    } else if (tipo == QLatin1String("DESCRIZ")) {
        m.imposta("DESCRIZ", nuovo);
    } else if (tipo == QLatin1String("BARCODE")) {
        const QString chi = VERIFICArecord(QStringLiteral("bc"), nuovo, QStringLiteral("vlm_art"), QString());
        if (!chi.isEmpty() && chi.compare(codice, Qt::CaseInsensitive) != 0)
            MsgBox(QStringLiteral("Attenzione : Impossibile aggiornare, barcode già inserito (articolo codice ") + chi +
                       QStringLiteral(")."),
                   dialogs::vbOKOnly);
        else
            m.imposta("BC", nuovo);
    } else if (tipo == QLatin1String("ALTROCOD")) {
        m.imposta("ALTROCODICE", nuovo);
    } else if (prezzo) {
        if (!tipoArticolo.isEmpty()) {
            // An article with variants keeps its prices on the variant of the main store.
            const QString tipoVar = magazzino::tipoVarianteRecord(tipoArticolo);
            QString sql;
            QVariantList par;
            // The variant's other code identifies it only when no barcode was given; otherwise the
            // article code, main store and NUMPER together do.
            if (barcode.isEmpty() && !altroCodiceVariante.isEmpty()) {
                sql = QStringLiteral("SELECT rowid FROM vlm_01e WHERE ALTROCODICE = ?");
                par = {altroCodiceVariante};
            } else {
                sql = QStringLiteral("SELECT rowid FROM vlm_01e WHERE CODICE = ? AND MAGA = ? AND NUMPER = ?");
                par = {codice, ctx().DEPOSITOprincipale, numper};
            }
            // Without a variant type the search goes on unfiltered by it, and the first match is
            // taken.
            if (!tipoVar.isEmpty()) {
                sql += QStringLiteral(" AND TIPOVARIANTE = ?");
                par << tipoVar;
            }
            const qint64 variante = magazzino::primaRiga(db, sql + QStringLiteral(" LIMIT 1"), par);
            if (variante < 0)
                return;
            magazzino::Modifiche v;
            v.imposta("LISTINO", valore.toVariant());
            v.scrivi(db, QStringLiteral("vlm_01e"), variante);
            // Leaving here keeps the article's row untouched, its price and UMOD included.
            return;
        }
        const QChar ultimo = listino.isEmpty() ? QChar() : listino.back();
        static const char* const campi[] = {"PREZZO", "PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
        // The last character of the price list picks the field: a name ending in "3" writes
        // PREZZO3, while an empty one or any ending outside 2 to 5 writes PREZZO.
        const int n = ultimo >= QLatin1Char('2') && ultimo <= QLatin1Char('5') ? ultimo.digitValue() : 1;
        m.imposta(campi[n], valore.toVariant());
        if (articolo) {
            m.imposta("UMOD", ctx().DATAlavoro);
            // UMOD is already among the changes, so the common step below must not add it again.
            articolo = false;
        }
        if (!barcode.isEmpty()) {
            // The price is saved before the question, so answering No still keeps it; the changes
            // are then emptied so the final write does not repeat them.
            m.scrivi(db, tabella, riga);
            m = magazzino::Modifiche();
            if (domanda(QStringLiteral("Si vuole procedere con l'aggiornamento prezzi (quelli con quantità da "
                                       "scaricare uguale a 1) dei codici a barre alternativi ? "),
                        dialogs::vbDefaultButton1))
                db.execute(QStringLiteral("UPDATE vlm_bca SET PREZZO = ? WHERE CODICE = ? AND "
                                          "(QUANTITA IS NULL OR QUANTITA = 0 OR QUANTITA = 1)"),
                           {valore.toVariant(), codice});
        }
    }
    if (articolo)
        m.imposta("UMOD", ctx().DATAlavoro);
    try {
        m.scrivi(db, tabella, riga);
    } catch (const JetError& e) {
        // A failed write ends in this message and is not passed on, so the caller gets no sign of
        // it.
        MsgBox(QStringLiteral("Attenzione: Impossibile aggiornare l'articolo ") + codice + QStringLiteral(" (") +
                   e.description() + QStringLiteral(")."),
               dialogs::vbOKOnly);
    }
}

} // namespace velmo::posting
