// The purchase window's header and foot boxes stored by its own save: each box its declaration
// binds is written to the column the declaration names, on an invoice load and on a delivery
// note's, and the books still add up.
#include "finestra_prova.h"

#include "support/colonne_documento.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;

namespace {

class ColonnePiedeAcquisti : public velmo::testing::FinestraAcquistiProva {
protected:
    void SetUp() override {
        FinestraAcquistiProva::SetUp();
        ctx().ANNOcorrente = QStringLiteral("2026");
        fornitore(QStringLiteral("F1"));
        // One entry in each coded list of the other data, so that each list has a code to choose.
        for (const char* tip : {"CD", "PA", "CB", "TP", "CT", "CV", "CO", "AB"})
            db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, 'K', 'Voce di prova')"),
                         {QLatin1String(tip)});
    }
    // The window on the summary page of operation `numero`, stored in `tabella` with a levy.
    frmAcquisti* sulRiepilogo(bool ddt, const QString& tabella, qint64 numero) {
        // A levy stored, so that the one typed is taken; dated and numbered in the books as a new
        // operation is, or as the window numbers one it opens.
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TOTALEL, TCONAI, DATA, OPERCO) "
                                    "VALUES (?, 'AM', 'CM', 'F1', 500, 2, '2026-03-10', ?)")
                         .arg(tabella), {numero, 900 + numero});
        frmAcquisti* f = velmo::testing::apreFinestraAcquisti(false, ddt);
        f->st.MENUprovenienza = QStringLiteral("CM");
        f->RStesta = std::make_unique<db::Recordset>(
            db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ?").arg(tabella), {numero}));
        EXPECT_FALSE(f->RStesta->eof());
        f->st.OPERAZIONEaperta = true;
        f->TXTTESTricerca->setText(QString::number(numero));
        f->ANAgrafica->blockSignals(true);
        f->ANAgrafica->setCurrentIndex(2);
        f->ANAgrafica->blockSignals(false);
        return f;
    }
    // What a test types into the boxes the save replaces: the levy, the weight and the parcels
    // are the rows' (the save opens the operation again, which adds up its rows afresh, and
    // this operation has none).
    static std::map<QWidget*, velmo::testing::Battuta> battute(frmAcquisti* f) {
        return {{f->txtoraINITRA, {QStringLiteral("10:35")}},
                {f->txtconai, {QStringLiteral("4,5"), QStringLiteral("0")}},
                {f->TXTPESO, {QStringLiteral("10,5"), QStringLiteral("0")}},
                {f->TXTCOLLI, {QStringLiteral("11"), QStringLiteral("0")}}};
    }
    static void salva(frmAcquisti* f) {
        bool sconto = false;
        f->SALVAdocumento(sconto);
    }
};

TEST_F(ColonnePiedeAcquisti, EveryBoxTheFootSaveReadsIsWrittenToTheColumnItsDeclarationNames) {
    const auto base = posting::verifica::riferimento(db());
    for (const bool ddt : {false, true}) {
        SCOPED_TRACE(ddt ? "delivery note" : "invoice");
        const QString tabella = ddt ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t");
        const qint64 numero = ddt ? 6 : 5;
        frmAcquisti* f = sulRiepilogo(ddt, tabella, numero);
        ASSERT_FALSE(HasFailure());
        std::map<QWidget*, velmo::testing::Battuta> b = battute(f);
        // A delivery note given the supplier's invoice number is invoiced and waits no longer:
        // this one is still to be invoiced.
        if (ddt)
            b[f->txtPnumfat] = {QStringLiteral("")};
        velmo::testing::memorizzaOgniCasella(db(), f->legameDocumento_, {tabella, numero, QStringLiteral("AM")},
                                             [f] { salva(f); }, b);
        EXPECT_TRUE(f->st.RIEPILOGOsalvato);
        velmo::testing::chiudeFinestreAcquisti();
        velmo::testing::contestoFinestraAcquisti();
    }
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A figure box added to the summary is its one declaration, with its rule and its column: the
// window's own save stores what is typed into it, beside every box declared before.
TEST_F(ColonnePiedeAcquisti, AFootBoxAddedWithItsColumnIsStoredByTheWindowsSave) {
    frmAcquisti* f = sulRiepilogo(false, QStringLiteral("vlm_01t"), 5);
    ASSERT_FALSE(HasFailure());
    auto* acconto = new QLineEdit(f);
    acconto->setObjectName(QStringLiteral("txtacconto"));
    f->legameDocumento_.casella(
        {.casella = acconto, .colonna = "ACCONPREN", .regola = caselle::Regola::importo(), .forma = forms::Forma::cifra});
    f->legameDocumento_.dichiaraRegole(nullptr);
    ASSERT_NE(caselle::regola(acconto), nullptr);
    velmo::testing::memorizzaOgniCasella(db(), f->legameDocumento_, {QStringLiteral("vlm_01t"), 5, QStringLiteral("AM")},
                                         [f] { salva(f); }, battute(f));
    EXPECT_TRUE(f->st.RIEPILOGOsalvato);
    EXPECT_FALSE(vb::Currency::fromVariant(db().scalar(QStringLiteral("SELECT ACCONPREN FROM vlm_01t WHERE OPERAZIONE = 5"))).isZero());
}

} // namespace
