// The analysis of the sales after invoicing: delivery notes written as the sales window writes
// them and invoiced by the deferred invoicing count under "Vendite con fattura", and the archive
// check names a note taken by an operation that is not there.
#include "platform/context.h"
#include "posting/verifica_archivio.h"
#include "reports/vendite_periodo.h"
#include "sales/documento_vendita.h"
#include "sales/fatturazione_differita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "support/archivio_documenti.h"
#include "support/verifica_prova.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class AnalisiVendite : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        ctx().DATAlavoro = QDate(2024, 3, 31);
        ctx().UTENTEabilitatomodifiche = true;
        ctx().FORMATOquantita = S("0");
        ctx().FORMATOprezzo = S("0.00");
        ctx().TIPOcodicestampa.clear();
        db().execute(S("UPDATE vlm_ditt SET PAGASTANDARD = 'RB'"));
    }

    // A delivery note of `qua` LIB1 at 10,00, as the sales window makes it.
    qint64 nota(const QString& cliente, int numero, const QDate& data, int qua) {
        sales::Documento d = sales::Documento::perProgramma(S("VENDITE_B"), S("VF"), S("vlm_01tb"), S("vlm_01cb"), {});
        const sales::EsitoNuovo e = sales::NUOVOdocumento(db(), d, sales::NuovoDocumento{cliente, data});
        EXPECT_TRUE(e.creato);
        d.operazione = e.operazione;
        int numeroRiga = 0;
        sales::TotaliVendita totali;
        sales::RigaVendita v;
        v.TXTCODART = S("LIB1");
        v.quantita = vb::Currency::fromInt(qua);
        v.prezzo = vb::Currency::fromInt(10);
        v.Txtiva = S("4");
        v.txtCODcli = cliente;
        sales::StatoRighe s;
        sales::SCRIVEriga(db(), d, s, v, S("F9"), S("VE"), {}, numeroRiga, totali);
        db().execute(S("UPDATE vlm_01tb SET BOLLA = ?, DATABOLLA = ?, SEZIONALEBOLLA = '1', TESTFATT = 'S', CODPAGA = 'CO' "
                       "WHERE OPERAZIONE = ?"),
                     {QString::number(numero), data, d.operazione});
        return d.operazione;
    }

    // The lines of the analysis, as "text quantity amount".
    QStringList analisi() {
        reports::FiltriVendite f;
        f.articoli.dal = QDate(2024, 3, 1);
        f.articoli.al = QDate(2024, 3, 31);
        f.supervisore = true;
        const reports::RapportoVendite r = reports::rapportoVendite(db(), f);
        QStringList out;
        bool dentro = false;
        for (const reports::LineaLista& x : r.righe) {
            const QString testo = x.celle.value(0);
            if (testo == S("Analisi delle vendite"))
                dentro = true;
            else if (dentro && testo.startsWith(S("Vendite")))
                out << testo + S(" ") + x.celle.value(3) + S(" ") + x.celle.value(4);
            else if (dentro && testo == S("Totali"))
                out << testo + S(" ") + x.celle.value(3) + S(" ") + x.celle.value(4);
        }
        return out;
    }
};

TEST_F(AnalisiVendite, DeferredInvoicingMovesTheNotesGoodsUnderTheInvoice) {
    const auto base = posting::verifica::riferimento(db());
    nota(S("ROSSI"), 6, QDate(2024, 3, 5), 2);
    nota(S("ROSSI"), 7, QDate(2024, 3, 6), 1);
    const qint64 aperta = nota(S("BIANCHI"), 8, QDate(2024, 3, 7), 3);
    db().execute(S("UPDATE vlm_01tb SET TESTFATT = 'N' WHERE OPERAZIONE = ?"), {aperta}); // not to be invoiced
    EXPECT_EQ(analisi(), (QStringList{"Vendite con DDT 6 60,00", "Totali 6 60,00"}));
    EXPECT_TRUE(archivioCoerente(db(), &base));

    sales::ParametriFattura p;
    p.sezione = 1;
    p.numero = 11;
    p.data = QDate(2024, 3, 31);
    const sales::EsitoDifferita r = sales::EMETTEfatture(db(), sales::SELEZIONAddt(db(), {}), p);
    ASSERT_EQ(r.fatture, 1);
    // The 3 copies of ROSSI's two notes are on invoice 11 now; BIANCHI's 3 still go with their
    // note; each copy once in the totals.
    EXPECT_EQ(analisi(), (QStringList{"Vendite con fattura 3 30,00", "Vendite con DDT 3 30,00", "Totali 6 60,00"}));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(AnalisiVendite, TheCheckNamesANoteTakenByAnOperationThatIsNotThere) {
    const qint64 ddt = nota(S("ROSSI"), 6, QDate(2024, 3, 5), 2);
    sales::ParametriFattura p;
    p.sezione = 1;
    p.numero = 11;
    p.data = QDate(2024, 3, 31);
    ASSERT_EQ(sales::EMETTEfatture(db(), sales::SELEZIONAddt(db(), {}), p).fatture, 1);
    const auto base = posting::verifica::riferimento(db());
    ASSERT_TRUE(archivioCoerente(db(), &base));
    EXPECT_EQ(analisi(), (QStringList{"Vendite con fattura 2 20,00", "Totali 2 20,00"}));

    // The note names an invoice that is not there: its goods would go with nothing.
    db().execute(S("UPDATE vlm_01tb SET OPEFATDIF = 999 WHERE OPERAZIONE = ?"), {ddt});
    EXPECT_EQ(posting::verifica::elenco(posting::verifica::verificaArchivio(db(), base)),
              S("vlm_01cb operazione %1 VF riga 1 - analisi vendite: presa dall'operazione 999: righe 1, archivio 0")
                  .arg(ddt));
    EXPECT_EQ(analisi(), (QStringList{"Vendite con DDT 2 20,00", "Totali 2 20,00"}));
}

} // namespace
} // namespace velmo::testing
