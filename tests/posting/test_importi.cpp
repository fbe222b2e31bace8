// The amounts a document posts: computed from its VAT summary and header, or reloaded from
// its saved accounting lines.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/importi.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;
using vb::Currency;

// Runs COGEcaricaimporti on one seeded document, operation 42, and checks the seven amount slots
// it leaves in the shared arrays. SetUp writes the header and the VAT summary and opens the
// recordsets; a test then sets accounts with conti or saves lines with riga, and calls carica.
// With ricalcola true the amounts are worked out from header and summary for the accounts already
// in the arrays; with false, accounts and amounts come from the saved lines. The arrays keep their
// contents between calls, so a test with several runs either clears them or checks what stayed.
class PostingImporti : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        // OPERCO 121 is the document's own accounting entry: a sales reload fills its slots from
        // the lines of 121, while lines saved under 122 count only in the returned total.
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, OPERCO, SPESETRA) VALUES (42, 'VF', 121, 10)"));
        // These give 150 of goods (100 + 50) and 29,2 of VAT (22 + 5 + 2,2), the figures the
        // computed cases start from.
        db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO, TOTIMP1, TOTIMP2, IMPTRA, TOTIVA1, TOTIVA2, "
                                    "IVATRA) VALUES (42, 'VF', 100, 50, 10, 22, 5, 2.2)"));
        rsTesta = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 42"));
        rsIva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 42"));
        // Opened before a test has saved its lines, so they show up only after the Requery in
        // carica.
        rsCoge = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = 42 ORDER BY OPERAZIONE, NUMRIGA"));
    }

    // Slots count from 1, and slot 1 belongs to the customer or supplier. Slots past the end of
    // the list keep what they held.
    void conti(std::initializer_list<QString> c) {
        int i = 1;
        for (const QString& x : c)
            a.conto[i++] = x;
    }
    // The amounts are compared as text, with a decimal comma and no trailing zeros: 189.20 reads
    // "189,2" and 150 reads "150".
    QStringList importi() const {
        QStringList out;
        for (int i = 1; i <= 7; ++i)
            out << calcolo::testoImporto(a.importo[i]);
        return out;
    }
    // Returns what the call returns: empty after a computation, the total of the lines read after
    // a reload. The call may rewrite the program code it is given, so programmaDopo hands back the
    // code as it stands afterwards.
    QString carica(const char* programma, bool ricalcola, QString* programmaDopo = nullptr) {
        QString p = QString::fromLatin1(programma);
        rsCoge.Requery();
        const QString r = COGEcaricaimporti(p, &rsCoge, rsTesta, nullptr, rsIva, a, ricalcola);
        if (programmaDopo)
            *programmaDopo = p;
        return r;
    }
    // Saves one accounting line of document 42. A daCalcolare of "c" or "C" marks the line to be
    // deleted by the next reload; the default leaves it unmarked.
    void riga(int operazione, int numriga, const char* tclifor, const QString& conto, const char* sezione,
              const char* importo, const char* daCalcolare = "") {
        db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, "
                                    "SEZIONE, IMPORTODOC, DACALCOLARE) VALUES (?, ?, 42, 'VF', ?, ?, ?, ?, ?)"),
                     {operazione, numriga, QLatin1String(tclifor), conto, QLatin1String(sezione),
                      eur(importo).toVariant(), QLatin1String(daCalcolare)});
    }

    db::Recordset rsTesta, rsIva, rsCoge;
    ArrayContabili a;
};

TEST_F(PostingImporti, AmountsByAccountFromSummaryAndHeader) {
    const Context& c = ctx();
    conti({QStringLiteral("ROSSI"), c.CONTOvendite, c.CONTOivavendite, c.CONTOricavitrasporto, QStringLiteral("ALTRO"),
           QStringLiteral("ALTRO"), QStringLiteral("ALTRO")});
    EXPECT_EQ(carica("VENDITE_F", true), "");
    // Slot 1 is the sum of the others: 150 + 29,2 + 10 = 189,2. Accounts unknown to the settings
    // stay at 0.
    EXPECT_EQ(importi(), QStringList({"189,2", "150", "29,2", "10", "0", "0", "0"}));
}

TEST_F(PostingImporti, ComputationCases) {
    const Context& c = ctx();
    // The 3 and the 2 come out of the goods, 150 - 3 - 2 = 145, even in cases where no slot takes
    // them; the 1 of TCONAI does not reduce the goods.
    db().execute(QStringLiteral("UPDATE vlm_01t SET SPESEFAT = 3, SPESEESE = 2, TCONAI = 1"));
    // rsTesta was opened in SetUp, before the update, and has to be read again to see the new
    // expenses.
    rsTesta.Requery();
    // prima holds the amounts in the slots before the call, dopo those expected after it. The loop
    // reads seven entries from conti and prima, so a shorter list would be read past its end.
    struct Caso {
        const char* nome;
        QStringList conti;
        QList<const char*> prima;
        QStringList dopo;
    } casi[] = {
        {"a slot with no interface account keeps its amount, counted in slot 1",
         {"ROSSI", c.CONTOvendite, "X", "", "", "", ""}, {"0", "0", "7", "0", "0", "0", "0"},
         {"152", "145", "7", "0", "0", "0", "0"}},
        {"the same account twice counts twice", {"ROSSI", c.CONTOricavitrasporto, c.CONTOricavitrasporto, "X", "X", "X", "X"},
         {"0", "0", "0", "0", "0", "0", "0"}, {"20", "10", "10", "0", "0", "0", "0"}},
        {"purchase accounts", {"FORN1", c.CONTOacquisti, c.CONTOivaacquisti, c.CONTOspesetrasporto, c.CONTOspesevarie,
                               c.CONTOconai, "X"},
         {"0", "0", "0", "0", "0", "0", "0"}, {"188,2", "145", "29,2", "10", "3", "1", "0"}},
        {"purchase exempt expenses on the other-expenses account, in their own slot",
         {"FORN1", c.CONTOacquisti, c.CONTOivaacquisti, c.CONTOspesetrasporto, c.CONTOspesevarie, c.CONTOconai,
          c.CONTOspesevarie},
         {"0", "0", "0", "0", "0", "0", "0"}, {"190,2", "145", "29,2", "10", "3", "1", "2"}},
        {"sales accounts", {"ROSSI", c.CONTOvendite, c.CONTOivavendite, c.CONTOricavitrasporto, c.CONTOproventivari,
                            c.CONTOricaviesenti, c.CONTOconai},
         {"0", "0", "0", "0", "0", "0", "0"}, {"190,2", "145", "29,2", "10", "3", "2", "1"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        a.azzera();
        for (int i = 1; i <= 7; ++i) {
            a.conto[i] = k.conti[i - 1];
            a.importo[i] = eur(k.prima[i - 1]);
        }
        // The same purchase code serves the cases with sales accounts too: here the account in the
        // slot picks the amount, not the program. CONTOspesevarie is the one case where position
        // counts as well, 3 in slot 5 and 2 in slot 7.
        carica("ACQUISTI", true);
        EXPECT_EQ(importi(), k.dopo);
    }
}

TEST_F(PostingImporti, AnEmptyAccountSettingMatchesNothing) {
    // Each interface account left empty in the company settings, one at a time: the slots
    // without an account stay empty, whether worked out or reloaded from the saved lines.
    QString Context::* impostazioni[] = {&Context::CONTOvendite,        &Context::CONTOivavendite,
                                         &Context::CONTOricavitrasporto, &Context::CONTOproventivari,
                                         &Context::CONTOricaviesenti,    &Context::CONTOconai,
                                         &Context::CONTOacquisti,        &Context::CONTOspesetrasporto,
                                         &Context::CONTOspesevarie,      &Context::CONTOivaacquisti};
    riga(121, 1, "C", "ROSSI", "D", "179.20");
    riga(121, 2, "O", QStringLiteral("0501"), "A", "150");
    riga(121, 3, "O", QStringLiteral("0301"), "A", "29.20");
    // Its 5 must reach no slot, even when the emptied setting and the missing account would
    // compare equal.
    riga(121, 4, "O", QString(), "A", "5"); // a line without account
    for (QString Context::*m : impostazioni) {
        Context& c = ctx();
        const QString vecchio = c.*m;
        SCOPED_TRACE(vecchio.toStdString());
        c.*m = QString();
        // Only 0501 and 0301 appear in the arrays and the saved lines, so emptying one of the
        // other settings must change nothing.
        const bool usato = vecchio == QLatin1String("0501") || vecchio == QLatin1String("0301");
        a.azzera();
        conti({QStringLiteral("ROSSI"), QStringLiteral("0501"), QStringLiteral("0301"), QString(), QString(), QString(),
               QString()});
        carica("VENDITE_V", true);
        QStringList attesi = {"179,2", "150", "29,2", "0", "0", "0", "0"};
        // With its setting gone the sales account is no longer recognised: slot 2 drops to 0 and
        // slot 1 keeps the VAT alone, 29,2.
        if (vecchio == QLatin1String("0501"))
            attesi = {"29,2", "0", "29,2", "0", "0", "0", "0"};
        if (vecchio == QLatin1String("0301"))
            attesi = {"150", "150", "0", "0", "0", "0", "0"};
        EXPECT_EQ(importi(), attesi);

        a.azzera();
        carica("VENDITE_V", false);
        if (!usato) {
            EXPECT_EQ(importi(), QStringList({"179,2", "150", "29,2", "0", "0", "0", "0"}));
            for (int k = 4; k <= 7; ++k)
                EXPECT_TRUE(a.conto[k].isEmpty()) << k;
        }
        // Put back before the next round, so that one setting at a time is empty.
        c.*m = vecchio;
    }
}

TEST_F(PostingImporti, QuotesAndDeliveryNotesPostNothing) {
    conti({QStringLiteral("ROSSI"), ctx().CONTOvendite});
    // A value no computation would give here: finding it at the end shows that neither call
    // touched the amounts.
    a.importo[2] = eur("5");
    QString dopo;
    EXPECT_EQ(carica("vendite_b", true, &dopo), "");
    // The code comes back in capitals, so a caller's lower or mixed case spelling is accepted and
    // changed in place.
    EXPECT_EQ(dopo, "VENDITE_B");
    EXPECT_EQ(carica("Preventivi", false, &dopo), "");
    EXPECT_EQ(dopo, "PREVENTIVI");
    EXPECT_EQ(a.importo[2], eur("5"));
}

TEST_F(PostingImporti, ReloadTakesEachSlotFromItsSavedLine) {
    const Context& c = ctx();
    riga(121, 1, "C", "ROSSI", "D", "150");
    riga(121, 2, "O", c.CONTOvendite, "A", "120");
    riga(121, 3, "O", c.CONTOivavendite, "A", "20");
    riga(121, 4, "O", c.CONTOricavitrasporto, "A", "10");
    // A collection of the same document: counted in the total, in no slot.
    riga(122, 1, "C", "ROSSI", "A", "100.50");
    riga(122, 2, "O", c.CONTOcassa, "D", "100.50");
    a.importo[6] = eur("99"); // amounts no line fills are cleared
    // The total adds every line whatever its side: 150 + 120 + 20 + 10 from entry 121, plus 100,50
    // twice from entry 122, makes 501.
    EXPECT_EQ(carica("VENDITE_V", false), "501");
    EXPECT_EQ(importi(), QStringList({"150", "120", "20", "10", "0", "0", "0"}));
    EXPECT_EQ(a.conto[1], "ROSSI");
    EXPECT_EQ(a.tipo[1], "C");
    EXPECT_EQ(a.sezione[1], "D");
    EXPECT_EQ(a.conto[4], c.CONTOricavitrasporto);
    // The recordsets are requeried: the accounting lines at their end.
    EXPECT_TRUE(rsCoge.EOF_());
}

TEST_F(PostingImporti, ReloadFindsASettingsAccountWithoutCaseButNoLongerCode) {
    Context& c = ctx();
    const QString vendite = c.CONTOvendite;
    // Mixed case on purpose: "vEN1" must match it, while "VEN10", which only begins the same way,
    // must not. The 20 on that line therefore lands in no slot.
    c.CONTOvendite = QStringLiteral("Ven1");
    riga(121, 1, "c", "ROSSI", "D", "150");
    riga(121, 2, "O", QStringLiteral("vEN1"), "A", "120");
    riga(121, 3, "O", QStringLiteral("VEN10"), "A", "20");
    riga(121, 4, "O", c.CONTOivavendite, "A", "10");
    carica("VENDITE_V", false);
    // Restored before the checks, which need only the arrays. Slot 2 keeps the spelling of the
    // saved line, not that of the settings.
    c.CONTOvendite = vendite;
    EXPECT_EQ(importi(), QStringList({"150", "120", "10", "0", "0", "0", "0"}));
    EXPECT_EQ(a.conto[1], "ROSSI");
    EXPECT_EQ(a.conto[2], "vEN1");
}

TEST_F(PostingImporti, PurchaseReloadTakesEveryLineAndHasNoSlotSeven) {
    const Context& c = ctx();
    // Entry 130 is not the 121 named in the header, yet its lines fill the slots: a purchase
    // reload does not limit itself to that entry.
    riga(130, 1, "f", "FORN1", "A", "61");
    riga(130, 2, "O", c.CONTOacquisti, "D", "50");
    riga(130, 3, "O", c.CONTOivaacquisti, "D", "11");
    riga(130, 4, "O", c.CONTOconai, "D", "0");
    // A leftover that the reload must clear, as no purchase line fills slot 7.
    a.importo[7] = eur("3");
    EXPECT_EQ(carica("ACQUISTI", false), "122");
    EXPECT_EQ(importi(), QStringList({"61", "50", "11", "0", "0", "0", "0"}));
    EXPECT_EQ(a.tipo[1], "f");
}

TEST_F(PostingImporti, ReloadDeletesMarkedLinesTakingOutWhatTheyPosted) {
    const Context& c = ctx();
    riga(121, 1, "C", "ROSSI", "D", "100.50", "");
    riga(121, 2, "O", c.CONTOvendite, "A", "20.10", "c");
    // Sets the account balance as if the marked line had been posted. Deleting the line must take
    // its 20,10 back out, bringing -20,1 to 0, and leave it out of the returned total.
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = 20.1, SALDO = -20.1 WHERE CODICE = ?"), {c.CONTOvendite});
    EXPECT_EQ(carica("VENDITE_F", false), "100,5");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), 1);
    EXPECT_EQ(saldo("O", c.CONTOvendite).saldo, eur("0"));
}

TEST_F(PostingImporti, ReloadEdgeCases) {
    // Nothing saved: nothing read, nothing changed.
    a.importo[2] = eur("7");
    EXPECT_EQ(carica("VENDITE_F", false), "");
    QString programma = QStringLiteral("VENDITE_F");
    // A null recordset of lines is accepted and behaves like an empty one.
    EXPECT_EQ(COGEcaricaimporti(programma, nullptr, rsTesta, nullptr, rsIva, a, false), "");
    EXPECT_EQ(a.importo[2], eur("7"));

    // Every line marked: all deleted, arrays untouched.
    riga(121, 1, "C", "ROSSI", "D", "0", "C");
    riga(121, 2, "O", ctx().CONTOvendite, "A", "0", "c");
    EXPECT_EQ(carica("VENDITE_F", false), "");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
    EXPECT_EQ(a.importo[2], eur("7"));

    // Neither a sales nor a purchase code: marked lines go, arrays untouched.
    riga(121, 1, "C", "ROSSI", "D", "0", "C");
    // Unmarked, so it survives the SAGGI call and is the line the last reload reads: a total of
    // zero is "0", distinct from the empty text that means nothing was totalled.
    riga(121, 2, "O", ctx().CONTOvendite, "A", "0");
    EXPECT_EQ(carica("SAGGI", false), "");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), 1);
    EXPECT_EQ(a.importo[2], eur("7"));

    // Zero amounts give "0".
    EXPECT_EQ(carica("CL_NOTE", false), "0");
}
