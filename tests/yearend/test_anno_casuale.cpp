// The whole year change of a closing year of random operations, as a shop runs it: the
// generation, then every carry-over in the menu's order, each run twice, with the carry-over
// check after every step. The closing years come from the posting tests' random run:
//   VELMO_CASUALI_CONSERVA=/tmp/anni VELMO_CASUALI_OPERAZIONI=3000 VELMO_CASUALI_LUNGHEZZA=400 \
//       build/tests/posting/test_posting --gtest_filter='OperazioniCasuali.LungaCorsa'
//   VELMO_ANNI_CASUALI=/tmp/anni build/tests/yearend/test_yearend --gtest_filter='AnniCasuali.*'
// (skipped without VELMO_ANNI_CASUALI).
#include "cambio_anno_prova.h"

#include "support/contesto_prova.h"
#include "support/risposte_fisse.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/riporto_documenti.h"
#include "yearend/riporto_giacenze.h"
#include "yearend/riporto_saldi.h"
#include "yearend/riporto_sospesi.h"
#include "yearend/verifica_riporto.h"

#include <QDir>
#include <QFile>

#include <iostream>

namespace velmo::yearend::test {
namespace {

// Answers every message with OK, every question with Yes.
class Sempre : public velmo::testing::RisposteFisse {
public:
    // The lambda captures this before messaggi is constructed, so the base must only store it here
    // and call it later.
    Sempre()
        : RisposteFisse([this](const QString& text, int flags) {
              messaggi << text;
              // The low three bits hold the button set, whatever icon is added: vbYesNo +
              // vbQuestion is 4 + 32 = 36, and 36 & 7 = 4, so Yes is returned.
              return (flags & 7) == dialogs::vbYesNo ? int(dialogs::vbYes) : int(dialogs::vbOK);
          }) {}
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QStringList messaggi;
};

class AnniCasuali : public CambioAnnoTest {};

// Each file is copied in as the 2024 archive of company AZ1, so the source file itself is not
// worked on. The 2025 archive is generated from the copy, then the five carry-overs run in order,
// twice over: a repeated carry-over must pass the same check as the first.
TEST_F(AnniCasuali, OgniPassoRiportaCiòCheLAnnoHaLasciato) {
    const QString cartella = qEnvironmentVariable("VELMO_ANNI_CASUALI");
    if (cartella.isEmpty())
        GTEST_SKIP() << "VELMO_ANNI_CASUALI non impostata";
    // The name must hold the seed from its sixth character to the first point, since its parity
    // sets PREZZIivacompresa below: anno_17.mdb would give 17, odd, hence N. A part that is no
    // number converts to 0, hence S.
    const QStringList anni = QDir(cartella).entryList({s("*.mdb")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(anni.isEmpty());
    for (const QString& file : anni) {
        SCOPED_TRACE(file.toStdString());
        resetContext();
        testing::impostaContestoContabile();
        Context& c = ctx();
        c.PERCORSOdati = s("C:\\DIZOROZE");
        c.AZIENDAcorrente = s("AZ1");
        c.ANNOcorrente = s("2024");
        c.UTENTEcorrente = s("DIZOVU");
        c.DEPOSITOprincipale = s("DP");
        c.DATAlavoro = QDate(2024, 12, 30);
        c.DBsistema = sys;
        // As the random run kept it: prices without VAT on odd seeds.
        c.PREZZIivacompresa = file.mid(5).section(QLatin1Char('.'), 0, 0).toInt() % 2 == 1 ? s("N") : s("S");
        c.UTENTEabilitatomodifiche = true;
        c.AGGIORNAcontabilitaacquisti = true;
        // The copy further down does not overwrite an existing file, and generaArchivi answers
        // GiaEffettuato when the 2025 archive exists, so the folders left by SetUp and by the
        // previous file go first.
        QDir(drives.host(s("C:\\DIZOROZE\\DATI"))).removeRecursively();
        sys->execute(s("DELETE FROM sys_azi WHERE ANNO = 2025"));
        // The closing year, with the archives' password, as the program keeps it.
        const QString vecchio = drives.host(archivioAnno(s("AZ1"), 2024));
        QDir().mkpath(QFileInfo(vecchio).absolutePath());
        ASSERT_TRUE(QFile::copy(cartella + QLatin1Char('/') + file, vecchio));
        {
            // The kept file is opened without a password and given the archives' one, which apri
            // needs afterwards. The company record is stamped 2024 whatever year it held.
            db::DatabasePtr d = db::Database::open(vecchio);
            d->setPassword(QString(), util::installationSettings().passwordArchivi);
            d->execute(s("UPDATE vlm_ditt SET anno = 2024, codannoprec = 'AZ0', DITTA = 'Libreria Rossi'"));
            d->close();
        }
        db::DatabasePtr prec = apri(s("AZ1"), 2024);
        c.DBazienda = prec;
        // Checked before any step, so that an inconsistency found later can be put down to the
        // year change and not to the input.
        ASSERT_TRUE(testing::archivioCoerente(*prec));
        auto sempre = std::make_unique<Sempre>();
        // The dialogs take ownership of the object; this bare pointer serves to read its messages
        // and is valid only until the previous provider is put back.
        Sempre* risposte = sempre.get();
        auto prima = dialogs::setProvider(std::move(sempre));

        ASSERT_EQ(generaArchivi({}), EsitoGenerazione::Fatto) << risposte->messaggi.join(s(" | ")).toStdString();
        // Signed into the new year.
        db::DatabasePtr nuovo = apri(s("AZ1"), 2025);
        c.DBazienda = nuovo;
        c.ANNOcorrente = s("2025");
        c.DATAlavoro = QDate(2025, 1, 8);
        // Accounts missing from the new archive are added with their code as description. WHERE
        // NOT EXISTS leaves those copied from the closing year alone, which is why the code is
        // bound three times.
        for (const char* conto : {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404", "0501",
                                  "0502", "0503", "0504", "0505"})
            nuovo->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM vlm_con "
                             "WHERE CODICE = ?)"),
                           {s(conto), s(conto), s(conto)});
        const struct {
            const char* nome;
            PassoRiporto passo;
            std::function<void()> esegui;
        } passi[] = {
            {"giacenze", PassoRiporto::Giacenze, [&] { EXPECT_TRUE(RIPRENDEgiacenze(*nuovo, *prec, {}).riuscito()); }},
            {"saldi", PassoRiporto::Saldi, [&] { RIPRENDEsaldi(*nuovo, *prec, c.DATAlavoro, c.UTENTEcorrente, {}); }},
            {"sospese", PassoRiporto::Sospesi, [&] { EXPECT_TRUE(RIPRENDEsospesi(*nuovo, *prec, {}).riuscito()); }},
            {"buoni e ddt", PassoRiporto::BuoniDdt, [&] { RIPRENDEbuoniddt(*nuovo, *prec, {}); }},
            {"conto deposito", PassoRiporto::Deposito, [&] { RIPRENDEdeposito(*nuovo, *prec, {}); }},
        };
        for (int volta = 1; volta <= 2; ++volta)
            for (const auto& p : passi) {
                SCOPED_TRACE(std::string(p.nome) + (volta == 1 ? "" : " (di nuovo)"));
                // Taken before the step runs: the check is given this starting state, and after
                // esegui it could no longer be read.
                const InizioRiporto inizio = inizioRiporto(*nuovo, *prec);
                p.esegui();
                QStringList d;
                for (const DifferenzaRiporto& x : verificaRiporto(*nuovo, *prec, {p.passo}, &inizio))
                    d << x.testo();
                EXPECT_TRUE(d.isEmpty()) << d.join(s("\n")).toStdString();
            }
        QStringList tutte;
        for (const DifferenzaRiporto& x : verificaRiporto(*nuovo, *prec))
            tutte << x.testo();
        EXPECT_TRUE(tutte.isEmpty()) << tutte.join(s("\n")).toStdString();
        EXPECT_TRUE(testing::archivioCoerente(*nuovo));
        EXPECT_TRUE(testing::archivioCoerente(*prec));
        if (!qgetenv("VELMO_ANNI_CONSERVA").isEmpty()) {
            nuovo->execute(s("VACUUM INTO ?"), {cartella + s("/nuovo_") + file});
        }
        std::cout << file.toStdString() << ": " << prec->scalar(s("SELECT COUNT(*) FROM vlm_01t")).toLongLong()
                  << " operazioni, " << nuovo->scalar(s("SELECT COUNT(*) FROM vlm_01t")).toLongLong()
                  << " nel nuovo anno" << std::endl;
        dialogs::setProvider(std::move(prima));
        nuovo->close();
        prec->close();
        // Both archives are closed and the context lets go of the new one before the next file's
        // round deletes their folder.
        c.DBazienda.reset();
    }
}

} // namespace
} // namespace velmo::yearend::test
