// The sign of a credit note in the sales VAT register, as the posting of its rows leaves it.
#include "accounting/registri_iva.h"
#include "platform/context.h"
#include "sales/documento_vendita.h"
#include "sales/numeri_vendita.h"
#include "sales/righe_vendita.h"
#include "support/archivio_documenti.h"
#include "posting/riga_magazzino.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::sales;
using vb::Currency;

namespace {

class NoteRegistroTest : public velmo::testing::ArchivioDocumenti {
protected:
    Documento nuovo(const char* programma) {
        const QString p = QLatin1String(programma);
        Documento d = Documento::perProgramma(p, p == QLatin1String("CL_NOTE") ? QStringLiteral("NC") : QStringLiteral("VF"),
                                              QStringLiteral(" vlm_01t "), QStringLiteral(" vlm_01c "),
                                              QStringLiteral(" vlm_01i "));
        NuovoDocumento n;
        n.CLIENTEscelto = QStringLiteral("ROSSI");
        n.DATAfinestra = QDate(2024, 3, 15);
        const EsitoNuovo e = NUOVOdocumento(db(), d, n);
        EXPECT_TRUE(e.creato);
        d.operazione = e.operazione;
        return d;
    }
    void riga(Documento& d, const char* quantita) {
        RigaVendita r;
        r.TXTCODART = QStringLiteral("LIB1");
        r.quantita = posting::cifraCampo(QLatin1String(quantita));
        r.prezzo = vb::Currency::fromInt(10);
        r.Txtiva = QStringLiteral("4");
        r.txtdes = QStringLiteral("Libro");
        r.txtCODcli = QStringLiteral("ROSSI");
        r.peso = vb::Currency::parse(QStringLiteral("0.5"));
        r.colli = vb::Currency::fromInt(1);
        r.giacenza = vb::Currency::fromInt(50);
        StatoRighe stato;
        TotaliVendita totali;
        int numero = 0;
        ASSERT_TRUE(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numero, totali).scritta);
    }
};

// An invoice of 2 books and a credit note of 1 book, both at 10,00 with VAT 4 included. The
// posting stores the note's summary with the amounts of a sale (positive); the register takes
// them back, so the period's taxable amount is 19,23 - 9,62 and its VAT 0,77 - 0,38: the rows
// as shown add up to the totals row.
TEST_F(NoteRegistroTest, ACreditNoteTakesItsAmountsBackFromTheRegister) {
    Documento fattura = nuovo("VENDITE_F");
    riga(fattura, "2");
    Documento nota = nuovo("CL_NOTE");
    riga(nota, "1");
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = CAST(OPERAZIONE AS TEXT), DATA = '2024-03-15', SEZIONALE = '1'"));
    const Currency impFattura = importo(QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE TIPO = 'VF'"));
    const Currency impNota = importo(QStringLiteral("SELECT TOTIMP1 FROM vlm_01i WHERE TIPO = 'NC'"));
    ASSERT_EQ(impFattura.round(2), eur("19.23"));
    ASSERT_EQ(impNota.round(2), eur("9.62"));
    accounting::ParametriRegistro p;
    p.txtdat1 = QStringLiteral("01/01/2024");
    p.txtdat2 = QStringLiteral("31/12/2024");
    const accounting::Registro r = accounting::CARICAregistro(db(), p);
    ASSERT_EQ(r.documenti, 2);
    EXPECT_EQ(r.TOTALEimponibile, eur("9.61"));
    EXPECT_EQ(r.TOTALEiva, eur("0.39"));
    ASSERT_EQ(r.righe.size(), 3u);
    EXPECT_EQ(r.righe[1].cella(accounting::cella_registro::Imponibile), QStringLiteral("   -9,62"));
    EXPECT_EQ(r.righe[1].cella(accounting::cella_registro::Documento).left(3), QStringLiteral("NC "));
    EXPECT_EQ(r.righe[2].celle.mid(5, 4), (QStringList{"9,61", "", "0,39", "10,00"}));
}

} // namespace
