/*
 * Checks the account and VAT settings held in the shared Context before a posting window opens,
 * and refuses a posting whose account turns out to be empty. Settings travel as pointers to
 * QString members of Context, so one small reader serves the presence tests, the duplicate tests
 * and the lookup of an account's name. The check first reports the gaps one by one, then compares
 * the accounts with each other, and answers with a bool. The refusal takes the account's name from
 * the name table, shows the message and leaves by throwing PostingRefused, so control does not
 * come back to its caller.
 */
#include "posting/interfaccia.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/edition.h"
#include "posting/tipi.h"

#include <initializer_list>

namespace velmo::posting {

namespace {

// Hands back a reference into the current Context and copies nothing, so the value read is the
// setting as it stands at that moment.
const QString& v(QString Context::*campo) { return ctx().*campo; }

// Ties a setting, identified by its member pointer, to the UTF-8 name used for it in messages.
struct NomeConto {
    QString Context::*campo;
    const char* nome;
};

// Names for the refusal message. A new account setting that a posting may refuse needs a row here,
// otherwise the message would be built with an empty name.
const NomeConto kNomiConti[] = {
    {&Context::CONTOcassa, "Sottoconto cassa"},
    {&Context::CONTOpos, "Conto pos"},
    {&Context::CONTOriba, "Conto ricevute bancarie"},
    {&Context::CONTOvendite, "Sottoconto merci c.to vendite"},
    {&Context::CONTOivavendite, "Sottoconto iva conto vendite"},
    {&Context::CONTOricavitrasporto, "Conto spese di trasporto (ricavi)"},
    {&Context::CONTOproventivari, "Conto proventi vari"},
    {&Context::CONTOricaviesenti, "Conto ricavi esenti"},
    {&Context::CONTOconai, "Conto conai"},
    {&Context::CONTOacquisti, "Sottoconto merci c.to acquisti"},
    {&Context::CONTOivaacquisti, "Sottoconto iva conto acquisti"},
    {&Context::CONTOspesetrasporto, "Conto spese di trasporto"},
    {&Context::CONTOspesevarie, "Conto spese varie"},
    {&Context::CONTOabbuoni, "Sottoconto Abbuoni passivi"},
    {&Context::CONTOriporto, "Conto crediti e debiti da riporto (cambio anno)"},
};

} // namespace

QString nomeContoInterfaccia(QString Context::*campo) {
    // The comparison is between member pointers, not between the values stored in the settings.
    // That is why an account can be named even though its setting is empty, which is exactly when
    // the refusal asks for it.
    for (const NomeConto& n : kNomiConti)
        if (n.campo == campo)
            return QString::fromUtf8(n.nome);
    return {};
}

void RIFIUTAcontomancante(QString Context::*campo) {
    // For CONTOpos the text reads "Attenzione: Conto pos non definito nell'interfaccia contabile
    // (menu utilità).", then a blank line and the notice that nothing was posted. The same text
    // goes into the exception, so a handler can use it without building it again.
    const QString testo = QStringLiteral("Attenzione: ") + nomeContoInterfaccia(campo) +
                          QStringLiteral(" non definito nell'interfaccia contabile (menu utilità).\r\n\r\n"
                                         "Registrazione contabile non eseguita.");
    MsgBox(testo, dialogs::vbOKOnly);
    throw PostingRefused(testo);
}

bool CONTROLLAinterfaccia(QString& tipo) {
    bool ok = true;
    // Reports one missing setting and carries on. It can only turn ok to false, so a later setting
    // that is present does not hide an earlier gap; three gaps give three messages. Missing means
    // zero length: a value made of blanks counts as set.
    auto presente = [&](QString Context::*campo, const char* messaggio) {
        if (v(campo).isEmpty()) {
            MsgBox(QString::fromUtf8(messaggio), dialogs::vbOKOnly);
            ok = false;
        }
    };

    // The VAT defaults, the cash account and the bank receipts account are required whatever the
    // kind. An unknown kind can therefore give up to five messages, "VE" up to ten and "AQ" up to
    // nine, before duplicates are looked at.
    presente(&Context::IVAstandard, "Attenzione: Iva non definita in anagrafica azienda.");
    presente(&Context::IVAesente, "Attenzione: Iva esente non definita in anagrafica azienda.");
    // An edition that never reads the transport code would refuse every sale for it.
    if (!util::currentEdition().campiDittaNonLetti.contains(QStringLiteral("IVASPTRASP"), Qt::CaseInsensitive))
        presente(&Context::IVAtrasporto, "Attenzione: Iva su spese di trasporto non definita in anagrafica azienda.");
    // Must come before the two comparisons below, which are case-sensitive: "ve" becomes "VE" and
    // gets the sales checks. Blanks are not trimmed, so " VE" would count as neither kind and get
    // the common checks only.
    tipo = tipo.toUpper();
    const bool ve = tipo == QLatin1String("VE");
    const bool aq = tipo == QLatin1String("AQ");
    presente(&Context::CONTOcassa,
             "Attenzione: Sottoconto cassa non definito nell'interfaccia contabile (menu utilità).");
    presente(&Context::CONTOriba,
             "Attenzione: Conto ricevute bancarie non definito nell'interfaccia contabile (menu utilità).");
    // The requirements of each kind are split over two blocks, and their order is the order in
    // which the user sees the messages.
    if (ve)
        presente(&Context::CONTOricavitrasporto, "Attenzione: Conto spese di trasporto (ricavi) non definito "
                                                 "nell'interfaccia contabile (menu utilità).");
    if (aq) {
        presente(&Context::CONTOspesetrasporto,
                 "Attenzione: Conto spese di trasporto non definito nell'interfaccia contabile (menu utilità).");
        presente(&Context::CONTOspesevarie,
                 "Attenzione: Conto spese di varie non definito nell'interfaccia contabile (menu utilità).");
    }
    if (ve) {
        presente(&Context::CONTOvendite, "Attenzione: Sottoconto merci c.to vendite non definito nell'interfaccia "
                                         "contabile (menu utilità).");
        presente(&Context::CONTOriporto, "Attenzione: Conto crediti e debiti da riporto (cambio anno) non definito "
                                         "nell'interfaccia contabile (menu utilità).");
        presente(&Context::CONTOivavendite, "Attenzione: Sottoconto iva conto vendite non definito nell'interfaccia "
                                            "contabile (menu utilità).");
        presente(&Context::CONTOabbuoni, "Attenzione: Sottoconto Abbuoni passivi non definito nell'interfaccia "
                                         "contabile (menu utilità).");
    }
    // CONTOpos, CONTOconai, CONTOproventivari and CONTOricaviesenti have no presence test for
    // either kind, so a true result does not promise that they are filled. A posting that needs
    // one of them still has to test it.
    if (aq) {
        presente(&Context::CONTOacquisti, "Attenzione: Sottoconto merci c.to acquisti non definito nell'interfaccia "
                                          "contabile (menu utilità).");
        presente(&Context::CONTOivaacquisti, "Attenzione: Sottoconto iva conto acquisti non definito "
                                             "nell'interfaccia contabile (menu utilità).");
    }

    // Distinct interface accounts: the first duplication found is reported, and no more.
    using C = Context;
    // One account, the accounts it must differ from, and the message for a clash. The
    // initializer_list does not own its elements: they live as long as the local array below, so a
    // Gruppo must not be copied out of this function.
    struct Gruppo {
        QString C::*conto;
        std::initializer_list<QString C::*> altri;
        const char* messaggio;
    };
    // The order of the groups decides which message a clash gets. If CONTOvendite and
    // CONTOacquisti hold the same account, both groups would match, but the sales group stands
    // first and its message is shown. The pairs compared are exactly those listed: an account
    // without a group of its own, CONTOriba for one, is compared only through the groups that name
    // it.
    const Gruppo gruppi[] = {
        {&C::CONTOvendite,
         {&C::CONTOacquisti, &C::CONTOivavendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni,
          &C::CONTOivaacquisti, &C::CONTOconai, &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOproventivari,
          &C::CONTOricaviesenti, &C::CONTOpos, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto vendite nell'interfaccia contabile."},
        {&C::CONTOacquisti,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni,
          &C::CONTOivaacquisti, &C::CONTOconai, &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOproventivari,
          &C::CONTOricaviesenti, &C::CONTOpos, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto acquisti nell'interfaccia contabile."},
        {&C::CONTOivavendite,
         {&C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni, &C::CONTOivaacquisti,
          &C::CONTOconai, &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOproventivari, &C::CONTOricaviesenti,
          &C::CONTOpos, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto iva vendite nell'interfaccia contabile."},
        {&C::CONTOspesetrasporto,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOriba, &C::CONTOabbuoni, &C::CONTOivaacquisti, &C::CONTOconai,
          &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOproventivari, &C::CONTOricaviesenti, &C::CONTOpos,
          &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto trasporto nell'interfaccia contabile."},
        {&C::CONTOabbuoni,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOivaacquisti,
          &C::CONTOconai, &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOproventivari, &C::CONTOricaviesenti,
          &C::CONTOpos, &C::CONTOcassa, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto abbuoni passivi nell'interfaccia contabile."},
        {&C::CONTOconai,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni,
          &C::CONTOivaacquisti, &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOproventivari,
          &C::CONTOricaviesenti, &C::CONTOpos, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto conai nell'interfaccia contabile."},
        {&C::CONTOricavitrasporto,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni,
          &C::CONTOivaacquisti, &C::CONTOconai, &C::CONTOspesevarie, &C::CONTOproventivari, &C::CONTOricaviesenti,
          &C::CONTOpos, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto ricavi da trasporti nell'interfaccia contabile."},
        {&C::CONTOspesevarie,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni,
          &C::CONTOivaacquisti, &C::CONTOconai, &C::CONTOricavitrasporto, &C::CONTOproventivari,
          &C::CONTOricaviesenti, &C::CONTOpos, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto spese varie nell'interfaccia contabile."},
        {&C::CONTOproventivari,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni,
          &C::CONTOivaacquisti, &C::CONTOconai, &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOricaviesenti,
          &C::CONTOpos, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto proventi vari nell'interfaccia contabile."},
        {&C::CONTOricaviesenti,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni,
          &C::CONTOivaacquisti, &C::CONTOconai, &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOproventivari,
          &C::CONTOpos, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto ricavi esenti nell'interfaccia contabile."},
        {&C::CONTOpos,
         {&C::CONTOivavendite, &C::CONTOvendite, &C::CONTOspesetrasporto, &C::CONTOriba, &C::CONTOabbuoni,
          &C::CONTOivaacquisti, &C::CONTOconai, &C::CONTOricavitrasporto, &C::CONTOspesevarie, &C::CONTOproventivari,
          &C::CONTOricaviesenti, &C::CONTOriporto},
         "Attenzione: Duplicazione del sottoconto pos nell'interfaccia contabile."},
    };
    // Runs for every kind and also after gaps were reported, so a purchase window is refused for a
    // clash between two sales accounts too.
    for (const Gruppo& g : gruppi) {
        const QString& conto = v(g.conto);
        // Two empty settings would compare equal, so an empty account is passed over here. An
        // empty one among the others cannot match, because conto is known to hold text by then.
        if (conto.isEmpty())
            continue;
        for (QString C::*altro : g.altri) {
            if (conto == v(altro)) {
                MsgBox(QString::fromUtf8(g.messaggio), dialogs::vbOKOnly);
                // Leaves at the first clash. Once it is corrected, the next check may report
                // another one.
                return false;
            }
        }
    }
    // Reached only without a duplicate, so the result here depends on the presence tests alone.
    return ok;
}

} // namespace velmo::posting
