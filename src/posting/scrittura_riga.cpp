/*
 * Writes one document row in a single transaction, calling what differs by document kind as hooks
 * in a fixed order: prepara, the front end, seguito, entrata, then the commit. Leaving before the
 * commit undoes the whole, and the caller's last row number moves only after one. The helpers
 * around it word the errors, read the extra descriptions, silence the zero-price question and ask
 * about stock.
 */
#include "posting/scrittura_riga.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/iva.h"
#include "posting/tipi.h"

#include <algorithm>

namespace velmo::posting {

EsitoScrittura registraRigaDocumento(db::Database& db, int& ultimaRiga, const ScritturaRiga& k) {
    EsitoScrittura e;
    const bool nuova = k.modifica <= 0;
    try {
        db::Transaction t(db);
        // The archive is held for the write: the VAT codes it reads cannot change meanwhile.
        const AliquoteInMemoria aliquote;
        // The larger of the two counts wins: with the window at 3 and the archive at 5, the new
        // row is 6.
        const int numrig = nuova ? std::max(ultimaRiga, k.ultimaInArchivio()) + 1 : k.modifica;
        RichiestaRiga q = k.prepara(numrig);
        // Set again over whatever the hook filled in, so that the request and the number reported
        // to the caller cannot differ.
        q.numrig = numrig;
        if (!nuova)
            q.modifica = numrig;
        const QString risposta = AGGIUNGErigamagazzino(q);
        // The closing "A-_" is the only sign that the row was written; any other answer is a
        // decline.
        if (!risposta.endsWith(QLatin1String("A-_"))) {
            if (nuova && k.rifiutataTieneNumero) {
                t.commit();
                ultimaRiga = numrig;
            }
            e.esito = risposta;
            return e;
        }
        int ultima = numrig;
        if (k.seguito) {
            const QString rinuncia = k.seguito(numrig, risposta, ultima);
            // Returning here without a commit also takes back the row the front end has just
            // written.
            if (!rinuncia.isEmpty()) {
                e.esito = rinuncia;
                return e;
            }
        }
        if (k.entrata)
            k.entrata();
        t.commit();
        // Moved after the commit, so a commit that fails leaves the window's count where it was. A
        // row 6 with two linked rows brings it to 8.
        if (nuova)
            ultimaRiga = ultima;
        e.scritta = true;
        e.numrig = numrig;
        e.risposta = risposta;
    } catch (const PostingRefused&) {
        return EsitoScrittura{};
    } catch (const JetError& err) {
        if (k.erroreArchivio)
            k.erroreArchivio(err);
        return EsitoScrittura{};
    }
    return e;
}

void rigaNonRegistrata(const JetError& e) {
    MsgBox(QStringLiteral("Attenzione: Riga non registrata (") + dettaglioErrore(e) + QStringLiteral(")."));
}

void stornoNonEseguito(const JetError& e) {
    MsgBox(QStringLiteral("Attenzione: Storno non eseguito (") + dettaglioErrore(e) + QStringLiteral(")."));
}

QStringList descrizioniAggiuntive(db::Database& db, const QString& codice) {
    db::Recordset art =
        db.openRecordset(QStringLiteral("SELECT DESCRIZ1, DESCRIZ2, DESCRIZ3 FROM vlm_art WHERE CODICE = ?"), {codice});
    QStringList linee;
    if (!art.EOF_())
        for (const char* campo : {"DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
            if (!art[QLatin1String(campo)].str().isEmpty())
                linee << art[QLatin1String(campo)].str();
    return linee;
}

// The earlier setting is kept and put back, not simply turned on, so nested guards and a setting
// already off both come out right.
SenzaAvvisoPrezzoZero::SenzaAvvisoPrezzoZero() : prima_(ctx().AVVISOprezzozero) { ctx().AVVISOprezzozero = false; }
SenzaAvvisoPrezzoZero::~SenzaAvvisoPrezzoZero() { ctx().AVVISOprezzozero = prima_; }

void completaRiga(RigaBanco& riga) {
    if (riga.quantita.isZero())
        riga.quantita = vb::Currency::fromInt(1);
}

bool confermaGiacenza(const QString& codice, const CifreRiga& cifre, const QString& tasto) {
    // Taking exactly what is there raises no question: 10 from a stock of 10 leaves 0 and passes,
    // 11 asks. The default button is the second, No, so a hasty Enter declines.
    const QString k = tasto.toUpper();
    if ((k != QLatin1String("F6") && k != QLatin1String("F9")) || ctx().AVVISOgiacenzanegativa != QLatin1String("S") ||
        codice.isEmpty() || cifre.giacenza - cifre.quantita >= vb::Currency())
        return true;
    return MsgBox(QStringLiteral("Attenzione: Quandità movimentata minore della giacenza di magazzino, si vuole "
                                 "comunque continuare ?"),
                  dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes;
}

} // namespace velmo::posting
