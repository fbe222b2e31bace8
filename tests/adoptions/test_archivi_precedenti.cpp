// The previous years' archives of the adoption lists: the chain of company records, the company
// list, the files in the data folder, opened read-only.
#include "fixture.h"

#include "adoptions/archivi_precedenti.h"
#include "platform/jeterror.h"

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

// Adds a system archive with the company list and lets each test lay out the earlier years, listed
// or not, with or without a file.
class ArchiviPrec : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        ctx().DBsistema = archivio(QStringLiteral("C:\\VELMO\\SYS\\sistema.mdb"), schema::DbKind::System);
        // The chain starts from this link: with codannoprec Null no earlier archive is opened at
        // all.
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET codannoprec = '001'"));
        // The third year back is opened only if this flag is already true before the call.
        ctx().ANNOPREC3aperto = true;
    }
    // The archive of a year, with its own link to the year before.
    void anno(int a, const char* codPrecedente, bool elencato = true, bool file = true, const char* codice = "001") {
        // The entry in the company list and the file on disk are made independently, because a
        // year missing from the one is handled differently from a year missing from the other.
        if (elencato)
            ctx().DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (CODICE, ANNO) VALUES (?, ?)"), {QLatin1String(codice), a});
        if (!file)
            return;
        // The folder is named from code and year, so "OLD" and 2021 give C:\VELMO\DATI\OLD_2021.
        db::DatabasePtr d =
            archivio(QStringLiteral("C:\\VELMO\\DATI\\%1_%2\\VelmomaxARC.mdb").arg(QLatin1String(codice)).arg(a));
        d->execute(QStringLiteral("INSERT INTO vlm_ditt (ANNO, codannoprec) VALUES (?, ?)"), {a, QLatin1String(codPrecedente)});
        d->close();
    }
    // One character per year back, its number if open and a dash if not: "12-" means that only the
    // third is closed.
    QString aperti(const ArchiviPrecedenti& p) {
        return QStringLiteral("%1%2%3").arg(p.aperto(1) ? '1' : '-').arg(p.aperto(2) ? '2' : '-').arg(p.aperto(3) ? '3' : '-');
    }
};

// Each archive names the company code of the year before it: 2024 points to 001, 2023 to 001 and
// 2022 to OLD, so the last step has to look for OLD and not for 001.
TEST_F(ArchiviPrec, TreAnniIndietroInSolaLettura) {
    anno(2023, "001");
    anno(2022, "OLD");   // the code changed between years
    anno(2021, "", true, true, "OLD");
    ArchiviPrecedenti p = ARkPREC();
    EXPECT_EQ(aperti(p), QStringLiteral("123"));
    // archivi counts from 0 while aperto() counts from 1, so this is the third year back. Reading
    // 2021 from it proves that the changed code was followed.
    EXPECT_EQ(p.archivi[2]->scalar(QStringLiteral("SELECT ANNO FROM vlm_ditt")).toInt(), 2021);
    EXPECT_THROW(p.archivi[0]->execute(QStringLiteral("UPDATE vlm_ditt SET ANNO = 1")), JetError);
    EXPECT_TRUE(dlg->messages().isEmpty());
    // The working context holds them for every other window's previous-year lookups, also
    // after the window that opened them let them go.
    EXPECT_EQ(ctx().DBannoprec1, p.archivi[0]);
    EXPECT_EQ(ctx().DBannoprec2, p.archivi[1]);
    EXPECT_EQ(ctx().DBannoprec3, p.archivi[2]);
    // Only the holder's own references go; the connections kept in the context must stay open and
    // readable.
    p.chiude();
    EXPECT_EQ(aperti(p), QStringLiteral("---"));
    ASSERT_TRUE(ctx().DBannoprec1 && ctx().DBannoprec1->isOpen());
    EXPECT_EQ(ctx().DBannoprec1->scalar(QStringLiteral("SELECT ANNO FROM vlm_ditt")).toInt(), 2023);
}

TEST_F(ArchiviPrec, CateneInterrotte) {
    struct Caso {
        const char* nome;
        // A year not in the list gives the message and leaves the flags true. A listed year
        // without its file gives no message but clears its flag; when that is the second year, the
        // third flag is cleared as well, while a missing first year leaves the other two as they
        // were.
        bool elencato2023, file2023, elencato2022, file2022, terzo;
        const char* aperti;
        const char* messaggio;
        const char* flag;   // ANNOPREC1aperto..3 afterwards (one year back starts False)
    } casi[] = {
        {"tutti", true, true, true, true, true, "123", "", "SSS"},
        {"anno prima non elencato", false, true, true, true, true, "---", "ATTENZIONE ARCHIVI AZIENDA   001   ANNO   2023 NON TROVATI.", "SSS"},
        {"anno prima senza file", true, false, true, true, true, "---", "", "-SS"},
        {"due anni prima senza file", true, true, true, false, true, "1--", "", "S--"},
        {"due anni prima non elencato", true, true, false, true, true, "1--", "ATTENZIONE ARCHIVI AZIENDA   001   ANNO   2022 NON TROVATI.", "SSS"},
        {"terzo non disponibile al login", true, true, true, true, false, "12-", "", "SS-"},
    };
    auto flag = [] {
        const Context& c = ctx();
        return QStringLiteral("%1%2%3").arg(c.ANNOPREC1aperto ? 'S' : '-').arg(c.ANNOPREC2aperto ? 'S' : '-').arg(c.ANNOPREC3aperto ? 'S' : '-');
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx().DBsistema->execute(QStringLiteral("DELETE FROM sys_azi"));
        // Files of the previous case must go, since archivio() would not overwrite them and a case
        // without a file would still find one.
        for (int a : {2023, 2022, 2021})
            QFile::remove(drives.host(QStringLiteral("C:\\VELMO\\DATI\\001_%1\\VelmomaxARC.mdb").arg(a)));
        anno(2023, "001", c.elencato2023, c.file2023);
        anno(2022, "001", c.elencato2022, c.file2022);
        // The oldest year is present in every case, so a dash in third place comes from a break
        // earlier in the chain or from the flag, not from a missing archive.
        anno(2021, "", true, true);
        // Starting from false, an S in first place shows that the call itself set the flag.
        ctx().ANNOPREC1aperto = false;
        ctx().ANNOPREC2aperto = true;
        ctx().ANNOPREC3aperto = c.terzo;
        if (*c.messaggio)
            dlg->expectMsgBox(QString::fromLatin1(c.messaggio), dialogs::vbOK);
        EXPECT_EQ(aperti(ARkPREC()), QString::fromLatin1(c.aperti));
        EXPECT_EQ(flag(), QString::fromLatin1(c.flag));
        // Fails if the announced message never appeared.
        dlg->expectAllAnswered();
    }
    // A company record of another year, or no link: nothing, no message.
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ANNO = 2025"));
    EXPECT_EQ(aperti(ARkPREC()), QStringLiteral("---"));
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ANNO = 2024, codannoprec = NULL"));
    EXPECT_EQ(aperti(ARkPREC()), QStringLiteral("---"));
    // Two cases of the table expect a message, so a total of two shows that the last two calls
    // were silent.
    EXPECT_EQ(dlg->messages().size(), 2);
}

} // namespace
} // namespace velmo::adoptions::test
