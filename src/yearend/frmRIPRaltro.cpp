/*
 * Fills in the CorniceRiporto frame for suspended vouchers and notes: the texts, the BuoniDdt
 * step, the call that carries them over and the closing words.
 */
#include "yearend/frmRIPRaltro.h"

namespace velmo::yearend {

frmRIPRaltro::frmRIPRaltro(QWidget* parent)
    : CorniceRiporto(QStringLiteral("frmRIPRaltro"), QStringLiteral("Ripresa buoni e ddt sospesi"),
                     QStringLiteral("frmripaltro"),
                     QStringLiteral("Si vuole procedere con la ripresa dei buoni e ddt  sospesi dell'anno precedente ?"),
                     false, PassoRiporto::BuoniDdt, parent) {}

EsitoRipresa frmRIPRaltro::esegui(db::Database& corrente, db::Database& precedente) {
    return RIPRENDEbuoniddt(corrente, precedente, avanzamento());
}

// The result is ignored, so a run that found nothing closes with the same words.
QString frmRIPRaltro::messaggioFinale(const EsitoRipresa&) const { return QStringLiteral("Elaborazione conclusa."); }

} // namespace velmo::yearend
