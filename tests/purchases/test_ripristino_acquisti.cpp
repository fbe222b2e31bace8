// Goods received into a purchase carry its entry with each row, so a workstation that ends
// abruptly leaves the purchase whole: the entry follows every row written, changed or taken
// back, balanced to the cent on the figures the rows make, gaining the levy's line with the
// first row that brings one and losing it with the last, and a busy archive refuses the row whole. One left with rows and stock but not its entry (as an
// archive of a version that posted the entry only when the rows page was left) gets it at the
// next sign-in from the rows, the lock released, and the archive adds up again.
#include "test_stock_fixture.h"
#include "support/verifica_prova.h"

#include "counter/banco_ripristino.h"
#include "platform/context.h"
#include "posting/blocchi.h"
#include "posting/riallineamento.h"
#include "posting/vendita_aperta.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "purchases/ripristino_acquisti.h"
#include "support/altra_postazione.h"
#include "support/risposte_fisse.h"

#include <QHostInfo>

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;
using vb::Currency;

class RipristinoAcquistoTest : public ArchivioMagazzino {
protected:
    void SetUp() override {
        ArchivioMagazzino::SetUp();
        articolo(QStringLiteral("LIB1"), {}, 0.5, false, QStringLiteral("22"));
        op_ = operazione(50, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F9', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 50"));
        db().execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA = 50"));
    }

    DocumentoAcquisto documento() {
        DocumentoAcquisto d;
        d.tabelle = TabelleAcquisto{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
        d.operazione = 50;
        d.RECORDcontabile = true;
        d.DATAoper = QDate(2024, 3, 15);
        return d;
    }

    // 4 copies of LIB1 at 10,00 less 10%.
    RigaAcquisto riga() {
        RigaAcquisto r;
        r.TXTCODART = QStringLiteral("LIB1");
        r.TXTQUA = QStringLiteral("4");
        r.TXTQUACOLLI = QStringLiteral("1");
        r.txtpre = QStringLiteral("10");
        r.TXTSCO1 = QStringLiteral("10");
        r.Txtiva = QStringLiteral("22");
        r.txtdes = QStringLiteral("Libro uno");
        r.txtfor = QStringLiteral("GEN");
        r.txtCODcli = QStringLiteral("FORN1");
        r.TXTPESOART = QStringLiteral("0,5");
        return r;
    }

    QString entrata() { return righeContabili(QStringLiteral("WHERE OPERAZIONE = 300")).join(u'|'); }

    // A book at 4% and a box bearing the levy (2 kg), beside LIB1.
    void articoli() {
        articolo(QStringLiteral("LIB2"), {}, 0.5, false, QStringLiteral("4"));
        articolo(QStringLiteral("SCAT"), {}, 2, true, QStringLiteral("22"));
    }

    // `quantita` copies of `codice` at `prezzo` less `sconto`%, VAT code `iva`, one parcel.
    RigaAcquisto rigaDi(const char* codice, const char* quantita, const char* prezzo, const char* sconto,
                        const char* iva) {
        RigaAcquisto r;
        r.TXTCODART = QLatin1String(codice);
        r.TXTQUA = QLatin1String(quantita);
        r.TXTQUACOLLI = QStringLiteral("1");
        r.txtpre = QLatin1String(prezzo);
        r.TXTSCO1 = QLatin1String(sconto);
        r.Txtiva = QLatin1String(iva);
        r.txtdes = QStringLiteral("Riga ") + QLatin1String(codice);
        r.txtfor = QStringLiteral("FORN1");
        r.txtCODcli = QStringLiteral("FORN1");
        r.TXTPESOART = posting::testoNumero(Currency::fromVariant(
            db().scalar(QStringLiteral("SELECT PESO FROM vlm_art WHERE CODICE = ?"), {QLatin1String(codice)})));
        r.ARTICOLOconai = QLatin1String(codice) == QLatin1String("SCAT");
        return r;
    }

    // Debit and credit of the entry's rows, to the cent.
    ::testing::AssertionResult bilanciata() {
        const Currency dare = Currency::fromVariant(db().scalar(
            QStringLiteral("SELECT TOTAL(IMPORTODOC) FROM vlm_01m WHERE OPERAZIONE = 300 AND SEZIONE = 'D'")));
        const Currency avere = Currency::fromVariant(db().scalar(
            QStringLiteral("SELECT TOTAL(IMPORTODOC) FROM vlm_01m WHERE OPERAZIONE = 300 AND SEZIONE = 'A'")));
        if (dare == avere)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "dare " << posting::testoNumero(dare).toStdString() << ", avere "
                                             << posting::testoNumero(avere).toStdString();
    }

    // The lock of the purchase as a process of this machine that no longer runs left it.
    void bloccoAbbandonato(const QString& tabella, qint64 operazione, const QString& tipo) {
        db().execute(QStringLiteral("INSERT OR REPLACE INTO vlm_blocchi (TABELLA, OPERAZIONE, TIPO, UTENTE, HOST, PID, AVVIO, "
                                    "DATAORA) VALUES (?, ?, ?, 'CASSA2', ?, ?, '', '2024-03-15 10:00:00')"),
                     {tabella, operazione, tipo, QHostInfo::localHostName(), processoFinito()});
    }

    std::unique_ptr<Operazione> op_;
};

TEST_F(RipristinoAcquistoTest, AReceiptRowPostsTheEntryWithIt) {
    const auto base = posting::verifica::riferimento(db()); // the fixture's stock has no rows
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), documento().tabelle, 50, true, c); // the window's opening: an entry at 0
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));
    RigaAcquisto r = riga();
    TotaliAcquisto tot;
    int numero = 0;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    // 4 × 9,00 = 36,00 + 22 % VAT 7,92, before the window leaves its rows page.
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    // Taken back, the entry goes back to 0 with it.
    ASSERT_TRUE(STORNArigaAcquisto(db(), documento(), 1, true, tot).eseguito);
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(RipristinoAcquistoTest, AReceiptCutShortIsPostedFromItsRowsAndReleasedAtTheNextSignIn) {
    const auto base = posting::verifica::riferimento(db()); // the fixture's stock has no rows
    const TabelleAcquisto t = documento().tabelle;
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), t, 50, true, c); // the window's opening: an entry at 0
    RigaAcquisto r = riga();
    TotaliAcquisto tot;
    int numero = 0;
    // The row written as an earlier version wrote it, the entry left for the rows page.
    DocumentoAcquisto senzaEntrata = documento();
    senzaEntrata.RECORDcontabile = false;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), senzaEntrata, r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    db().execute(QStringLiteral("UPDATE vlm_01t SET STATUS = 1, STATUS_UTENTE = 'CASSA2' WHERE OPERAZIONE = 50"));
    bloccoAbbandonato(QStringLiteral("vlm_01t"), 50, QStringLiteral("AM"));
    // The program ended here: stock in, the entry still at 0.
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));

    dlg->expectMsgBox(QStringLiteral("Carichi di magazzino riallineati in contabilità e sbloccati: 50."), dialogs::vbOK);
    counter::RIPRISTINAvenditeinterrotte({RIALLINEAacquisto});
    dlg->expectAllAnswered();
    // 4 × 9,00 = 36,00 + 22 % VAT 7,92.
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 50")).toBool());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 0);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // Nothing is left for the next sign-in.
    counter::RIPRISTINAvenditeinterrotte({RIALLINEAacquisto});
    EXPECT_EQ(dlg->messages().size(), 1);
}

TEST_F(RipristinoAcquistoTest, TheEntryFollowsEveryRowBalancedToTheCent) {
    articoli();
    const auto base = posting::verifica::riferimento(db()); // the fixture's stock has no rows
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), documento().tabelle, 50, true, c); // the window's opening: an entry at 0
    TotaliAcquisto tot;
    int numero = 0;
    auto scrive = [&](RigaAcquisto r) {
        ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    };
    struct Passo {
        const char* nome;
        std::function<void()> fai;
        const char* attesa;
    } passi[] = {
        // 4 × (10 less 10%) = 36, VAT 22% 7,92.
        {"a first row", [&] { scrive(rigaDi("LIB1", "4", "10", "10", "22")); },
         "300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"},
        // + 5 × 8 = 40 at 4%, VAT 1,60.
        {"a row of another rate", [&] { scrive(rigaDi("LIB2", "5", "8", "0", "4")); },
         "300/1 F FORN1 A 85,52|300/2 O 0401 D 76|300/3 O 0302 D 9,52"},
        // The first row down to 2 copies: 18, VAT 3,96.
        {"a row changed",
         [&] {
             RigaAcquisto r = rigaDi("LIB1", "2", "10", "10", "22");
             ASSERT_TRUE(SALVAmodificarigaAcquisto(db(), documento(), 1, r, tot).scritta);
         },
         "300/1 F FORN1 A 63,56|300/2 O 0401 D 58|300/3 O 0302 D 5,56"},
        // + 10 at 22%, VAT 2,20, and the levy: 2 kg at 2,5% = 0,05 on a line of its own.
        {"a row with the levy", [&] { scrive(rigaDi("SCAT", "1", "10", "0", "22")); },
         "300/1 F FORN1 A 75,81|300/2 O 0401 D 68|300/3 O 0302 D 7,76|300/4 O 0503 D 0,05"},
        // - 40 and its VAT 1,60.
        {"a row deleted",
         [&] { ASSERT_TRUE(STORNArigaAcquisto(db(), documento(), 2, true, tot).eseguito); },
         "300/1 F FORN1 A 34,21|300/2 O 0401 D 28|300/3 O 0302 D 6,16|300/4 O 0503 D 0,05"},
        // The levy's row goes, and its line with it.
        {"the levy's row deleted",
         [&] { ASSERT_TRUE(STORNArigaAcquisto(db(), documento(), 3, true, tot).eseguito); },
         "300/1 F FORN1 A 21,96|300/2 O 0401 D 18|300/3 O 0302 D 3,96"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        p.fai();
        EXPECT_EQ(entrata(), QLatin1String(p.attesa));
        EXPECT_TRUE(bilanciata());
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
    // Posted anew whole from its header and VAT summary, the entry stays as the rows left it.
    ContabilitaAcquisto intera;
    REGISTRAacquisto(db(), documento().tabelle, 50, intera);
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 21,96|300/2 O 0401 D 18|300/3 O 0302 D 3,96"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(RipristinoAcquistoTest, AnEntryThatDoesNotStandAsItsPostingWouldLeaveItIsPostedWhole) {
    articoli();
    const auto base = posting::verifica::riferimento(db());
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), documento().tabelle, 50, true, c);
    // The supplier's invoice number changed on the header since the entry was posted: the row's
    // posting carries the new number onto every line.
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F10' WHERE OPERAZIONE = 50"));
    TotaliAcquisto tot;
    int numero = 0;
    RigaAcquisto r = rigaDi("LIB1", "4", "10", "10", "22");
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERAZIONE = 300 AND DOCUMENTO = 'F10'")).toInt(), 3);
    EXPECT_TRUE(bilanciata());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(RipristinoAcquistoTest, ABusyArchiveRefusesTheRowWhole) {
    articoli();
    const auto base = posting::verifica::riferimento(db());
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), documento().tabelle, 50, true, c);
    TotaliAcquisto tot;
    int numero = 0;
    RigaAcquisto prima = rigaDi("LIB1", "4", "10", "10", "22");
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), prima, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    const QString stato = istantanea();
    db().setBusyTimeout(50);
    db::DatabasePtr altra = altraPostazioneScrive(fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
    dlg->expectMsgBox(QStringLiteral("Riga non registrata (L'archivio è occupato"), dialogs::vbOK);
    RigaAcquisto r = rigaDi("LIB2", "5", "8", "0", "4");
    const TotaliAcquisto totPrima = tot;
    EXPECT_FALSE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    dlg->expectAllAnswered();
    altra->rollback();
    EXPECT_EQ(istantanea(), stato);
    EXPECT_EQ(tot.TXTTOTOPE, totPrima.TXTTOTOPE);
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Another workstation posts the same purchase after this window opened it: the window's save
// moves the supplier's and the accounts' balances by what the archive's entry held then, not by
// the entry as the window found it at its opening.
TEST_F(RipristinoAcquistoTest, ASaveAfterAnotherWorkstationPostedMovesTheBalancesFromTheArchivesEntry) {
    articoli();
    const auto base = posting::verifica::riferimento(db());
    const TabelleAcquisto t = documento().tabelle;
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), t, 50, true, c);
    TotaliAcquisto tot;
    int numero = 0;
    RigaAcquisto prima = rigaDi("LIB1", "4", "10", "10", "22");
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), prima, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    ASSERT_TRUE(RICALCOLAeREGISTRAacquisto(db(), t, 50, c));
    ASSERT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    {
        // The second workstation, on its own connection: it opens the purchase, adds 5 × 8,00 at
        // 4 % (VAT 1,60) and posts.
        db::DatabasePtr altra = db::Database::open(fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
        std::swap(ctx().DBazienda, altra);
        ContabilitaAcquisto sua;
        APREcontabilitaAcquisto(*ctx().DBazienda, t, 50, false, sua);
        TotaliAcquisto suoi;
        int suo = numero;
        RigaAcquisto r = rigaDi("LIB2", "5", "8", "0", "4");
        ASSERT_TRUE(
            SCRIVErigaAcquisto(*ctx().DBazienda, documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), suo, suoi).scritta);
        ASSERT_TRUE(RICALCOLAeREGISTRAacquisto(*ctx().DBazienda, t, 50, sua));
        std::swap(ctx().DBazienda, altra);
    }
    // This window's save, with the entry it last posted in mind (43,92).
    REGISTRAacquisto(db(), t, 50, c);
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 85,52|300/2 O 0401 D 76|300/3 O 0302 D 9,52"));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT SALDOAVERE FROM vlm_fo WHERE CODICE = 'FORN1'"))),
              eur("85.52"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The rows taken in ahead of the entry (as an acquisition leaves them until its end), and the
// recalculation that brings the entry refused by a busy archive: the staff are told the document
// will be put right, and it is, by the routine of its kind, as the window lets it go; or, the
// lock taken over by another user meanwhile, at the next sign-in, the lock staying his.
class RicalcoloRifiutato : public RipristinoAcquistoTest, public ::testing::WithParamInterface<bool> {};

// The parameter: another user took the lock over before the window let it go.
TEST_P(RicalcoloRifiutato, IsDoneAsTheDocumentIsLetGoOrAtTheSignIn) {
    posting::installaRiallineatori({RIALLINEAacquisto});
    const struct {
        bool preso;
    } k{GetParam()};
    {
        const auto base = posting::verifica::riferimento(db());
        const TabelleAcquisto t = documento().tabelle;
        const posting::TestataBloccabile chiave{QStringLiteral("vlm_01t"), 50, QStringLiteral("AM")};
        ASSERT_TRUE(posting::PROVAblocco(db(), chiave, QStringLiteral("MARIO")).preso);
        ContabilitaAcquisto c;
        APREcontabilitaAcquisto(db(), t, 50, true, c);
        DocumentoAcquisto senzaEntrata = documento();
        senzaEntrata.RECORDcontabile = false;
        RigaAcquisto r = riga();
        TotaliAcquisto tot;
        int numero = 0;
        ASSERT_TRUE(SCRIVErigaAcquisto(db(), senzaEntrata, r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);

        db().setBusyTimeout(50);
        db::DatabasePtr altra = altraPostazioneScrive(fixture_.path(QStringLiteral("VelmomaxARC.mdb")));
        dlg->expectMsgBox(posting::fraseRiallineamento(), dialogs::vbOK);
        EXPECT_FALSE(RICALCOLAeREGISTRAacquisto(db(), t, 50, c));
        dlg->expectAllAnswered();
        altra->rollback();
        altra.reset();
        EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));

        if (k.preso)
            db().execute(QStringLiteral("UPDATE vlm_01t SET STATUS_UTENTE = 'CASSA9' WHERE OPERAZIONE = 50"));
        posting::LIBERAblocco(db(), chiave, QStringLiteral("MARIO"));
        if (k.preso) {
            EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));
            dlg->expectMsgBox(QStringLiteral("Documenti riallineati alle loro righe dopo una scrittura non riuscita: 50."),
                              dialogs::vbOK);
            counter::RIPRISTINAvenditeinterrotte();
            dlg->expectAllAnswered();
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = 50")).toString(),
                      QStringLiteral("CASSA9"));
        }
        // 4 × 9,00 = 36,00 + 22 % VAT 7,92.
        EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
        EXPECT_FALSE(posting::daRiallineare(db(), chiave));
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
    posting::installaRiallineatori({});
}

INSTANTIATE_TEST_SUITE_P(Acquisto, RicalcoloRifiutato, ::testing::Bool());

} // namespace
} // namespace velmo::purchases
