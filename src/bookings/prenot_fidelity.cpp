/*
 * Looks a card number up in vlm_fidel and inserts new cards there. CREAcarta does not check the
 * number itself, so a caller that must avoid a duplicate asks cartaEsiste first.
 */
#include "bookings/prenot_fidelity.h"

namespace velmo::bookings {

bool cartaEsiste(db::Database& db, const QString& numero) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_fidel WHERE FIDELITY = ?"), {numero}).toInt() > 0;
}

void CREAcarta(db::Database& db, const QString& numero, const TitolareCarta& t, const QDate& rilascio, Consenso c) {
    // NonChiesto gives an invalid QVariant, which keeps "not asked" apart from a refusal stored as
    // "0".
    const QVariant consenso = c == Consenso::Dato    ? QVariant(QStringLiteral("1"))
                              : c == Consenso::Negato ? QVariant(QStringLiteral("0"))
                                                      : QVariant();
    db.execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY, INTESTATARIO, CITTA, VIA, Cap, TELEFONO, EMAIL, "
                              "RILASCIO, CONSENTI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {numero, t.nome, t.citta, t.via, t.cap, t.telefono, t.email, rilascio, consenso});
}

} // namespace velmo::bookings
