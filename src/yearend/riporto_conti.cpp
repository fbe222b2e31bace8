#include "yearend/riporto_conti.h"

#include "platform/context.h"

namespace velmo::yearend {

namespace {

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
        if (codice.trimmed().isEmpty() ||
            !db.scalar(QStringLiteral("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {codice}).isValid())
            return QString::fromUtf8(c.messaggio);
    }
    return {};
}

} // namespace velmo::yearend
