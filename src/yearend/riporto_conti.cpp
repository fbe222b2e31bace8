/*
 * Decides whether a carry-over may start by checking the interface settings first and then looking
 * up each required account in the chart of accounts. The accounts sit in a table that pairs a
 * field of the context with its message, and the first gap found ends the search.
 */
#include "yearend/riporto_conti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/interfaccia.h"

namespace velmo::yearend {

namespace {

// campo points to a member of Context, not to a value, so the table can be constant while the
// account is read from the current context at each check.
struct ContoRichiesto {
    QString Context::*campo;
    const char* messaggio;
    bool soloAcquisti;
};

const ContoRichiesto kConti[] = {
    {&Context::CONTOricaviesenti, "Attenzione: Conto ricavi esenti non definito nell'inerfaccia contabile.", false},
    {&Context::CONTOvendite, "Attenzione: Conto ricavi non definito nell'inerfaccia contabile.", false},
    {&Context::CONTOivavendite, "Attenzione: Conto iva vendite non definito nell'inerfaccia contabile.", false},
    {&Context::CONTOspesetrasporto, "Attenzione: Conto trasporti non definito nell'inerfaccia contabile.", false},
    {&Context::CONTOriba, "Attenzione: Conto ricevute bancarie non definito nell'inerfaccia contabile.", false},
    {&Context::CONTOriporto, "Attenzione: Conto riporti non definito nell'inerfaccia contabile.", false},
    {&Context::CONTOacquisti, "Attenzione: Conto merci conto acquisti non definito nell'inerfaccia contabile.", true},
    {&Context::CONTOivaacquisti, "Attenzione: Conto iva acquisti non definito nell'inerfaccia contabile.", true},
};

} // namespace

QString CONTROLLAconti(db::Database& db, bool acquisti) {
    for (const ContoRichiesto& c : kConti) {
        if (c.soloAcquisti && !acquisti)
            continue;
        const QString codice = ctx().*c.campo;
        // Trimming serves only the blank test; the lookup uses the code exactly as stored.
        if (codice.trimmed().isEmpty() ||
            !db.scalar(QStringLiteral("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {codice}).isValid())
            return QString::fromUtf8(c.messaggio);
    }
    return {};
}

ControlloRiporto CONTROLLAriporto(db::Database& db, bool acquisti) {
    QString tipo = QStringLiteral("VE");
    // A failed sales check skips the purchase one, so gaps in "AQ" show only once "VE" passes.
    bool ok = posting::CONTROLLAinterfaccia(tipo);
    if (ok && acquisti) {
        tipo = QStringLiteral("AQ");
        ok = posting::CONTROLLAinterfaccia(tipo);
    }
    if (!ok)
        return ControlloRiporto::Interfaccia;
    const QString manca = CONTROLLAconti(db, acquisti);
    if (manca.isEmpty())
        return ControlloRiporto::Pronto;
    MsgBox(manca, dialogs::vbOKOnly);
    return ControlloRiporto::ContoMancante;
}

} // namespace velmo::yearend
