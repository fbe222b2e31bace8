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

class ColonnePiedeAcquisti : public velmo::testing::FinestraAcquistiProva {};

TEST_F(ColonnePiedeAcquisti, EveryBoxTheFootSaveReadsIsWrittenToTheColumnItsDeclarationNames) {
    ctx().ANNOcorrente = QStringLiteral("2026");
    fornitore(QStringLiteral("F1"));
    // One entry in each coded list of the other data, so that each list has a code to choose.
    for (const char* tip : {"CD", "PA", "CB", "TP", "CT", "CV", "CO", "AB"})
        db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, 'K', 'Voce di prova')"),
                     {QLatin1String(tip)});
    const auto base = posting::verifica::riferimento(db());
    for (const bool ddt : {false, true}) {
        SCOPED_TRACE(ddt ? "delivery note" : "invoice");
        const QString tabella = ddt ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t");
        const qint64 numero = ddt ? 6 : 5;
        // A levy stored, so that the one typed is taken.
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TOTALEL, TCONAI) "
                                    "VALUES (?, 'AM', 'CM', 'F1', 500, 2)")
                         .arg(tabella), {numero});
        frmAcquisti* f = velmo::testing::apreFinestraAcquisti(false, ddt);
        f->st.MENUprovenienza = QStringLiteral("CM");
        f->RStesta = std::make_unique<db::Recordset>(
            db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ?").arg(tabella), {numero}));
        ASSERT_FALSE(f->RStesta->eof());
        f->st.OPERAZIONEaperta = true;
        f->TXTTESTricerca->setText(QString::number(numero));
        f->ANAgrafica->blockSignals(true);
        f->ANAgrafica->setCurrentIndex(2);
        f->ANAgrafica->blockSignals(false);
        std::map<QWidget*, velmo::testing::Battuta> battute{
            {f->txtoraINITRA, {QStringLiteral("10:35")}},
            // The save opens the operation again, which adds up its rows afresh: the levy, the
            // weight and the parcels are the rows', and this operation has none.
            {f->txtconai, {QStringLiteral("4,5"), QStringLiteral("0")}},
            {f->TXTPESO, {QStringLiteral("10,5"), QStringLiteral("0")}},
            {f->TXTCOLLI, {QStringLiteral("11"), QStringLiteral("0")}}};
        // A delivery note given the supplier's invoice number is invoiced and waits no longer:
        // this one is still to be invoiced.
        if (ddt)
            battute[f->txtPnumfat] = {QStringLiteral("")};
        velmo::testing::memorizzaOgniCasella(
            db(), f->legameDocumento_, {tabella, numero, QStringLiteral("AM")},
            [f] {
                bool sconto = false;
                f->SALVAdocumento(sconto);
            },
            battute);
        EXPECT_TRUE(f->st.RIEPILOGOsalvato);
        velmo::testing::chiudeFinestreAcquisti();
        velmo::testing::contestoFinestraAcquisti();
    }
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

} // namespace
