// Check of the VAT defaults and interface accounts before a posting window opens.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/interfaccia.h"
#include "util/edition.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmo;
using namespace velmo::posting;

// Checks that CONTROLLAinterfaccia accepts a complete set of VAT codes and accounts in silence,
// and otherwise returns false after one message box for each gap and at most one for a
// duplication. The kind passed in, "VE", "AQ" or another, decides which accounts are required. The
// tests alter the shared Context and read the outcome from the scripted dialogs, so the table test
// saves the settings and puts them back around each case.
class PostingInterfaccia : public velmo::testing::ArchivioPosting {};

TEST_F(PostingInterfaccia, AllSetAndDistinctPassesSilently) {
    for (const char* tipo : {"VE", "AQ", ""}) {
        QString t = QString::fromLatin1(tipo);
        EXPECT_TRUE(CONTROLLAinterfaccia(t)) << tipo;
    }
    // The kind is passed by reference and comes back in capitals, so the caller's variable
    // changes.
    QString t = QStringLiteral("ve");
    EXPECT_TRUE(CONTROLLAinterfaccia(t));
    EXPECT_EQ(t, "VE");
    EXPECT_TRUE(dlg->calls().empty());
}

TEST_F(PostingInterfaccia, EachGapAndDuplicationIsReported) {
    // messaggi lists the boxes in the order they must appear; an empty list means the check has to
    // pass.
    struct Caso {
        const char* nome;
        const char* tipo;
        std::function<void(Context&)> cambia;
        QStringList messaggi;
    };
    // The ending shared by the messages on missing accounts; those on VAT codes point to the
    // company data instead.
    const QString menu = QString::fromUtf8(" nell'interfaccia contabile (menu utilità).");
    const Caso casi[] = {
        {"VAT exempt and bank receipts missing", "VE",
         [](Context& c) {
             c.IVAesente.clear();
             c.CONTOriba.clear();
         },
         {QStringLiteral("Attenzione: Iva esente non definita in anagrafica azienda."),
          QStringLiteral("Attenzione: Conto ricevute bancarie non definito") + menu}},
        {"sales accounts are not needed for purchases", "AQ",
         [](Context& c) {
             c.CONTOvendite.clear();
             c.CONTOivavendite.clear();
         },
         {}},
        {"purchase accounts missing", "AQ",
         [](Context& c) {
             c.CONTOacquisti.clear();
             c.CONTOspesevarie.clear();
         },
         {QStringLiteral("Attenzione: Conto spese di varie non definito") + menu,
          QStringLiteral("Attenzione: Sottoconto merci c.to acquisti non definito") + menu}},
        {"any other kind checks only the common values", "",
         [](Context& c) {
             c.CONTOvendite.clear();
             c.CONTOacquisti.clear();
             c.IVAtrasporto.clear();
         },
         {QStringLiteral("Attenzione: Iva su spese di trasporto non definita in anagrafica azienda.")}},
        {"empty optional accounts are no duplicates", "VE",
         [](Context& c) {
             c.CONTOconai.clear();
             c.CONTOpos.clear();
         },
         {}},
        {"only the first duplication is told", "VE",
         [](Context& c) {
             // Two pairs clash here, but only the sales one is reported; the second shows up once
             // the first is corrected.
             c.CONTOpos = c.CONTOvendite;
             c.CONTOconai = c.CONTOacquisti;
         },
         {QStringLiteral("Attenzione: Duplicazione del sottoconto vendite nell'interfaccia contabile.")}},
        {"transport revenue equal to other expenses", "",
         [](Context& c) { c.CONTOricavitrasporto = c.CONTOspesevarie; },
         {QStringLiteral("Attenzione: Duplicazione del sottoconto ricavi da trasporti nell'interfaccia contabile.")}},
        {"allowances equal to cash", "",
         [](Context& c) { c.CONTOabbuoni = c.CONTOcassa; },
         {QStringLiteral("Attenzione: Duplicazione del sottoconto abbuoni passivi nell'interfaccia contabile.")}},
        {"gap and duplication together", "VE",
         [](Context& c) {
             // A gap does not stop the search for duplications: both are told, the gap first.
             c.CONTOabbuoni.clear();
             c.CONTOpos = c.CONTOivavendite;
         },
         {QStringLiteral("Attenzione: Sottoconto Abbuoni passivi non definito") + menu,
          QStringLiteral("Attenzione: Duplicazione del sottoconto iva vendite nell'interfaccia contabile.")}},
    };
    using C = Context;
    // Each setting a case changes must be in this list, or its altered value would carry over into
    // the cases after it.
    QString C::*const campi[] = {&C::IVAstandard, &C::IVAesente, &C::IVAtrasporto, &C::CONTOcassa, &C::CONTOriba,
                                 &C::CONTOpos, &C::CONTOriporto, &C::CONTOivavendite, &C::CONTOivaacquisti,
                                 &C::CONTOacquisti, &C::CONTOspesetrasporto, &C::CONTOabbuoni, &C::CONTOspesevarie,
                                 &C::CONTOvendite, &C::CONTOricavitrasporto, &C::CONTOconai, &C::CONTOproventivari,
                                 &C::CONTOricaviesenti};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QStringList salvato;
        for (auto campo : campi)
            salvato << ctx().*campo;
        c.cambia(ctx());
        dlg->clearCalls();
        // Queued before the call, because the check opens its boxes while it runs.
        for (const QString& m : c.messaggi)
            dlg->expectMsgBox(m, dialogs::vbOK);
        QString tipo = QString::fromLatin1(c.tipo);
        // The result is true exactly when no message is expected, so a single gap or duplication
        // is enough to refuse.
        EXPECT_EQ(CONTROLLAinterfaccia(tipo), c.messaggi.isEmpty());
        EXPECT_EQ(dlg->messages(), c.messaggi);
        // salvato was filled in the order of campi, so the same index pairs each value with its
        // setting.
        for (size_t i = 0; i < std::size(campi); ++i)
            ctx().*campi[i] = salvato[int(i)];
    }
}

TEST_F(PostingInterfaccia, TheReducedEditionHasNoTransportCodeToAskFor) {
    // The destructor puts the edition back however the test ends, so the reduced one does not
    // reach the tests that run after it.
    struct Ripristina {
        ~Ripristina() { util::setCurrentEdition(util::Edition::Velmomax); }
    } ripristina;
    util::setCurrentEdition(util::Edition::Velmobase);
    // In the table above the same gap gives a message; under Velmobase it must pass without one.
    ctx().IVAtrasporto.clear();
    QString tipo = QStringLiteral("VE");
    EXPECT_TRUE(CONTROLLAinterfaccia(tipo));
    EXPECT_TRUE(dlg->calls().empty());
}
