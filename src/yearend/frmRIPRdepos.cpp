/*
 * Fills in the CorniceRiporto frame for consignment articles: the texts, the Deposito step, the
 * call that carries them over and a closing message chosen from its result.
 */
#include "yearend/frmRIPRdepos.h"

namespace velmo::yearend {

frmRIPRdepos::frmRIPRdepos(QWidget* parent)
    : CorniceRiporto(
          QStringLiteral("frmRIPRdepos"), QStringLiteral("Ripresa conto deposito"), QStringLiteral("frmripdepos"),
          QStringLiteral("Si vuole procedere con la ripresa dei articoli ancora in conto deposito nell'anno precedente ?"),
          true, PassoRiporto::Deposito, parent) {}

EsitoRipresa frmRIPRdepos::esegui(db::Database& corrente, db::Database& precedente) {
    return RIPRENDEdeposito(corrente, precedente, avanzamento());
}

// An unset trovato means last year had nothing to carry, which is told apart from a completed
// carry-over.
QString frmRIPRdepos::messaggioFinale(const EsitoRipresa& esito) const {
    return esito.trovato ? QStringLiteral("Elaborazione conclusa.")
                         : QStringLiteral("Nessuna operazione da riportare dall'anno precedente.");
}

} // namespace velmo::yearend
