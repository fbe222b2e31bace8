// The carry-over check: quiet on a carry-over that brought over what the old year ended with,
// naming each figure that differs otherwise, and a step whose check fails never says it succeeded.
#include "cambio_anno_prova.h"

#include "ui_CorniceCambioAnno.h"
#include "yearend/frmRIPRgiac.h"
#include "yearend/riporto_giacenze.h"
#include "yearend/riporto_saldi.h"
#include "yearend/verifica_riporto.h"

#include <QPushButton>

namespace velmo::yearend::test {
namespace {

// Fixture with two small archives: aperto, set to 2025, and prec, the 2024 one the figures come
// from. Both tests rest on the amounts seeded here, so changing one means changing the expected
// messages too.
class VerificaRiporto : public CambioAnnoTest {
protected:
    void SetUp() override {
        // The base class supplies ctx() and aperto, so its setup has to run before the lines below
        // use them.
        CambioAnnoTest::SetUp();
        ctx().ANNOcorrente = s("2025");
        ctx().DATAlavoro = QDate(2025, 1, 7);
        aperto->execute(s("UPDATE vlm_ditt SET anno = 2025"));
        prec = archivio(s("AZ0"), 2024);
        prec->execute(s("INSERT INTO vlm_ditt (DITTA, anno) VALUES ('Libreria Rossi', 2024)"));
        prec->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, GIACENZA) VALUES ('A1', 'Atlante', '', 7), "
                        "('A2', 'Biro', '', 3)"));
        // The warehouse rows repeat the article totals, 7 and 3, so last year agrees with itself.
        // Only A1 has used stock, 2 pieces in DP.
        prec->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIACENZAU) VALUES ('A1', 'DP', 7, 2), ('A2', 'DP', 3, 0)"));
        prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, SALDODARE, SALDO) VALUES ('ROSSI', 'Rossi', 100, 100)"));
        // A credit balance is stored as negative, which is why conto 0501 is later expected at
        // -100,00.
        prec->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION, SALDOAVERE, SALDO) VALUES ('0501', 'Ricavi', 100, -100)"));
        // One balanced entry, 100 in D for ROSSI and 100 in A for 0501, backs the two balances
        // above.
        prec->execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC) VALUES "
                        "(1, 1, 'PN', 'C', 'ROSSI', 'D', 100), (1, 2, 'PN', 'O', '0501', 'A', 100)"));
        forms::registerForm(s("frmRIPRgiac"), [] { return new frmRIPRgiac; });
    }
    // Flattens the check's result to message texts, so tests compare wording and order. Without
    // inizio there is no earlier state of last year's archive to compare against.
    QStringList differenze(const std::vector<PassoRiporto>& passi, const InizioRiporto* inizio = nullptr) {
        QStringList t;
        for (const DifferenzaRiporto& d : verificaRiporto(*aperto, *prec, passi, inizio))
            t << d.testo();
        return t;
    }
    db::DatabasePtr prec;
};

TEST_F(VerificaRiporto, TrovaCiòCheDifferisceDallAnnoPrecedente) {
    // Taken before any carry-over or edit, so the final check can tell that prec was modified in
    // between.
    const InizioRiporto inizio = inizioRiporto(*aperto, *prec);
    // Nothing carried yet: every opening is missing.
    EXPECT_EQ(differenze({PassoRiporto::Giacenze, PassoRiporto::Saldi}),
              (QStringList{s("giacenza iniziale articolo A1: anno precedente 7, anno attuale 0"),
                           s("giacenza iniziale articolo A2: anno precedente 3, anno attuale 0"),
                           s("saldo di apertura cliente ROSSI: anno precedente 100,00, anno attuale 0,00"),
                           s("saldo di apertura conto 0501: anno precedente -100,00, anno attuale 0,00")}));
    EXPECT_TRUE(RIPRENDEgiacenze(*aperto, *prec, {}).riuscito());
    RIPRENDEsaldi(*aperto, *prec, ctx().DATAlavoro, ctx().UTENTEcorrente, {});
    // No steps are listed here, yet openings are still checked: the same call with the same
    // arguments reports them below once they are altered.
    EXPECT_EQ(differenze({}, &inizio), QStringList());

    // What a faulty carry-over or a later change would leave.
    aperto->execute(s("UPDATE vlm_01c SET QUA = 8 WHERE TIPO = 'GI' AND TQUA = 'GI' AND CODICE = 'A1'"));
    // Removes the used-stock opening altogether, so a missing row must read as 0 against last
    // year's 2.
    aperto->execute(s("DELETE FROM vlm_01c WHERE TIPO = 'GI' AND TQUA = 'AU'"));
    aperto->execute(s("UPDATE vlm_01m SET IMPORTODOC = 90 WHERE TIPOMOMA = 'AC' AND CONTO = 'ROSSI'"));
    // Alters last year's archive itself. The expected message for ROSSI still quotes 100,00 as the
    // previous figure, although these columns are now zero.
    prec->execute(s("UPDATE vlm_cl SET SALDODARE = 0, SALDO = 0"));
    // Matched with contains rather than equality, since one alteration can raise further messages,
    // such as those of the archive check.
    const QStringList trovate = differenze({}, &inizio);
    for (const char* attesa :
         {"giacenza iniziale articolo A1: anno precedente 7, anno attuale 8",
          "giacenza iniziale dell'usato articolo A1 magazzino DP: anno precedente 2, anno attuale 0",
          "saldo di apertura cliente ROSSI: anno precedente 100,00, anno attuale 90,00",
          "archivio dell'anno precedente (saldi, giacenze, movimenti): anno precedente invariato, anno attuale modificato"})
        EXPECT_TRUE(trovate.contains(s(attesa))) << attesa << "\n" << trovate.join(s("\n")).toStdString();
    // The new year's archive check too.
    EXPECT_TRUE(std::any_of(trovate.begin(), trovate.end(),
                            [](const QString& t) { return t.startsWith(s("controllo dell'archivio attuale")); }));
}

// A stock carry-over whose opening does not match last year says so, and not that it is done.
TEST_F(VerificaRiporto, UnPassoCheNonQuadraNonSiDiceConcluso) {
    // Doubles A2's opening as it is inserted, 3 becoming 6, while A1 stays right; hence exactly 1
    // difference in the warning. The trigger fires on INSERT only, so its own UPDATE does not set
    // it off again.
    aperto->execute(s("CREATE TRIGGER doppio AFTER INSERT ON vlm_01c WHEN NEW.TIPO = 'GI' AND NEW.CODICE = 'A2' "
                      "BEGIN UPDATE vlm_01c SET QUA = QUA * 2 WHERE rowid = NEW.rowid; END"));
    frmRIPRgiac* f = forms::instance<frmRIPRgiac>(s("frmRIPRgiac"));
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    // Both answers are queued before the click, because the run asks for confirmation and then
    // shows its warning while the click is being handled.
    dlg->expectMsgBox(s("ripresa delle giacenze"), dialogs::vbYes);
    dlg->expectMsgBox(s("Attenzione: la ripresa è stata eseguita, ma il controllo con l'anno precedente ha trovato 1 "
                        "differenza:\ngiacenza iniziale articolo A2: anno precedente 3, anno attuale 6\n"
                        "Controllare gli archivi prima di proseguire con il passaggio d'anno."),
                      dialogs::vbOK);
    f->keyButton(5)->click();
    for (const QString& m : dlg->messages())
        EXPECT_NE(m, s("Elaborazione conclusa."));
    // What was written stays written: F5 stays off as after any run.
    EXPECT_FALSE(f->keyButton(5)->isEnabled());
}

} // namespace
} // namespace velmo::yearend::test
