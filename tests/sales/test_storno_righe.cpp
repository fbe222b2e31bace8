// Taking a row of a sales document back: every counter, total and VAT bucket returns to what
// it was before the row was written, for every kind of row and document; the rows written
// with it go too.
#include "platform/context.h"
#include "platform/dialogs.h"
#include "sales/documento_vendita.h"
#include "sales/ricalcolo_iva.h"
#include "sales/righe_vendita.h"
#include "sales/storno_vendita.h"
#include "support/archivio_documenti.h"
#include "support/verifica_prova.h"
#include "posting/riga_magazzino.h"

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using vb::Currency;

// Writes a row onto a sales document that already holds one, takes it back, and compares the
// archive with what it held just before. nuovo() opens the document and gives it the operation
// number that the later calls and queries need, and riga() fills in the row to write. numeri()
// turns the stock, header and VAT figures into one comparable text, while righe() counts the
// document's rows, whose tables numeri() does not read. The snapshot has to be taken after the
// staying row is written and before the row under test.
class StornoRigheTest : public velmo::testing::ArchivioDocumenti {
protected:
    // VENDITE_B gets an empty VAT table name, which the first test checks before it opens the
    // summary. CL_NOTE shares the invoice tables and differs by its type, NC instead of VF, so
    // queries on those tables filter on TIPO as well. A programme name not listed here falls
    // through to a VF invoice.
    Documento nuovo(const QString& p) {
        Documento d = p == QLatin1String("PREVENTIVI")
                          ? Documento::perProgramma(p, QStringLiteral("VF"), QStringLiteral(" vlm_pr "),
                                                    QStringLiteral(" vlm_prc "), QStringLiteral(" vlm_pri "))
                      : p == QLatin1String("VENDITE_B")
                          ? Documento::perProgramma(p, QStringLiteral("VF"), QStringLiteral(" vlm_01tb "),
                                                    QStringLiteral(" vlm_01cb "), {})
                          : Documento::perProgramma(p, p == QLatin1String("CL_NOTE") ? QStringLiteral("NC")
                                                                                      : QStringLiteral("VF"),
                                                    QStringLiteral(" vlm_01t "), QStringLiteral(" vlm_01c "),
                                                    QStringLiteral(" vlm_01i "));
        const EsitoNuovo e = NUOVOdocumento(db(), d, NuovoDocumento{QStringLiteral("ROSSI"), QDate(2024, 3, 15)});
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(e.creato);
        d.operazione = e.operazione;
        return d;
    }
    // Figures are passed as field text with a decimal comma, such as "2,5". The VAT code and
    // article kind are read from vlm_art, so `codice` has to exist there for the row to carry
    // them. The flag for additional descriptions is set for CAN1 alone.
    RigaVendita riga(const QString& codice, const QString& qua, const QString& prezzo, const QString& sco1) {
        RigaVendita r;
        r.TXTCODART = codice;
        r.quantita = posting::cifraCampo(qua);
        r.prezzo = posting::cifraCampo(prezzo);
        r.sconto1 = posting::cifraCampo(sco1);
        r.Txtiva = valore(QStringLiteral("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
        r.txtdes = QStringLiteral("Articolo ") + codice;
        r.txtCODcli = QStringLiteral("ROSSI");
        r.txtfor = QStringLiteral("GEN");
        r.peso = posting::cifraCampo(QStringLiteral("0,5"));
        r.colli = vb::Currency::fromInt(1);
        r.DESCRIZIONIaggiuntive = codice == QLatin1String("CAN1");
        r.TIPOarticolo = valore(QStringLiteral("SELECT TART FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
        return r;
    }
    // Every number of the archive a row can move (stock, progressives, orders, headers, VAT
    // summaries), dates and times left out.
    QString numeri() {
        QStringList out;
        for (const QString& t : db().tableNames()) {
            const QString tl = t.toLower();
            // The prefix test takes both vlm_01t and vlm_01tb, the headers of invoices and
            // delivery notes. The other names must match in full, so a new table with figures that
            // a row moves has to be added here or its changes go unnoticed.
            if (tl != QLatin1String("vlm_art") && tl != QLatin1String("vlm_01s") && tl != QLatin1String("vlm_01e") &&
                tl != QLatin1String("vlm_01p") && tl != QLatin1String("vlm_ord") && !tl.startsWith(QLatin1String("vlm_01t")) &&
                tl != QLatin1String("vlm_pr") && tl != QLatin1String("vlm_01i") && tl != QLatin1String("vlm_pri"))
                continue;
            QStringList colonne;
            db::Recordset info = db().openRecordset(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {t});
            for (; !info.eof(); info.MoveNext()) {
                const QString tipo = info[QStringLiteral("type")].str().toUpper();
                const QString nome = info[QStringLiteral("name")].str();
                if ((tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("INT"))) &&
                    !nome.toUpper().startsWith(QLatin1String("DAT")) && nome.toUpper() != QLatin1String("STATUS"))
                    colonne << nome;
            }
            if (colonne.isEmpty())
                continue;
            db::Recordset r = db().openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(colonne.join(u','), t));
            for (; !r.eof(); r.MoveNext()) {
                QStringList v;
                bool zero = true;
                for (const QString& c : colonne) {
                    // The raw Currency value is printed, not the floating-point text of a REAL
                    // column. With the column name in front, a failed comparison shows which
                    // figure moved.
                    v << c + QLatin1Char('=') + QString::number(r[c].cur().raw());
                    zero = zero && r[c].cur().isZero();
                }
                // A counters row the posting made and left at zero holds nothing.
                if (!zero)
                    out << t + QLatin1Char(':') + v.join(u' ');
            }
        }
        return out.join(u'\n');
    }
    int righe(const Documento& d) {
        return valore(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.righe()),
                      {d.operazione, d.TI_PO})
            .toInt();
    }
};

TEST_F(StornoRigheTest, EveryKindOfRowGoesBackToWhereItWas) {
    ctx().UTENTEabilitatomodifiche = true;
    // Gives CAN1 two description lines, which is why its cases expect three rows: its own and one
    // for each text.
    db().execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Prima riga', DESCRIZ2 = 'Seconda' WHERE CODICE = 'CAN1'"));
    struct Caso {
        const char* programma;
        const char* tasto;
        const char* tqua;
        const char* codice;
        int righeScritte; // the row and what it brought
    } casi[] = {
        {"VENDITE_F", "F9", "VE", "LIB1", 1}, {"VENDITE_F", "F6", "OC", "LIB1", 1}, {"VENDITE_F", "F4", "VP", "LIB1", 1},
        {"VENDITE_F", "F5", "VP", "LIB1", 1}, {"VENDITE_F", "F9", "VE", "KIT", 3},  {"VENDITE_F", "F9", "VE", "CAN1", 3},
        {"CL_NOTE", "F9", "VE", "LIB1", 1},   {"VENDITE_B", "F9", "VE", "CAN1", 3}, {"PREVENTIVI", "F9", "VE", "LIB1", 1},
    };
    // Prices with VAT and net of it: a net-price summary holds the VAT its buckets were
    // recalculated to on the foot, and a row written and taken back leaves it there.
    for (const char* prezzi : {"S", "N"}) {
        ctx().PREZZIivacompresa = QLatin1String(prezzi);
        // A company keeps one price setting: the documents of the other pass are judged from here on.
        const auto inizio = posting::verifica::riferimento(db());
        // Nothing is cleared between cases: each leaves its document with the first row on it, so
        // the snapshot is taken afresh every time.
        for (const Caso& k : casi) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 prezzi %4")
                             .arg(QLatin1String(k.programma), QLatin1String(k.tasto), QLatin1String(k.codice),
                                  QLatin1String(prezzi))
                             .toStdString());
            Documento d = nuovo(QLatin1String(k.programma));
            StatoRighe stato;
            TotaliVendita totali;
            int numero = 0;
            // A row already there, which stays.
            RigaVendita base = riga(QStringLiteral("CAN1"), QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("0"));
            // Only the code and VAT change; the flag for additional descriptions stays on from
            // CAN1. The row must still count as one, since the row counts below start from 1.
            base.TXTCODART = QStringLiteral("LIB1");
            base.Txtiva = QStringLiteral("4");
            ASSERT_TRUE(SCRIVEriga(db(), d, stato, base, QStringLiteral("F9"), QStringLiteral("VE"), {}, numero, totali).scritta);
            if (!d.iva().isEmpty() && QLatin1String(prezzi) == QLatin1String("N")) {
                db::Recordset iva = db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(d.iva()),
                                                       {d.operazione, d.TI_PO});
                if (!iva.eof())
                    ricalcolaIvaBuckets(iva);
            }
            // Read after the recalculation above, which may itself change the VAT figures; taken
            // earlier, it would blame the storno for that change.
            const QString prima = numeri();
            // A copy is needed because the same `totali` is handed to both the write and the
            // storno.
            const TotaliVendita totaliPrima = totali;
            RigaVendita r = riga(QLatin1String(k.codice), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("10"));
            // Only F5 passes an order quantity, equal to the row's 2; the other keys pass zero.
            const Currency ordine = QLatin1String(k.tasto) == QLatin1String("F5") ? eur("2") : Currency();
            const EsitoRigaVendita e = SCRIVEriga(db(), d, stato, r, QLatin1String(k.tasto), QLatin1String(k.tqua), ordine, numero, totali);
            ASSERT_TRUE(e.scritta);
            EXPECT_EQ(righe(d), 1 + k.righeScritte);
            // Guards the comparison after the storno: if the write had moved no figure, finding
            // the same figures again would prove nothing.
            ASSERT_NE(numeri(), prima);
            // Only the main row's number is passed, so the storno itself has to find the rows that
            // came with it. For KIT the count goes from 1 to 4 and must be back to 1.
            const EsitoStornoVendita s = STORNArigacorpo(db(), d, e.numrig, totali);
            ASSERT_TRUE(s.eseguito);
            EXPECT_EQ(s.tasto, QLatin1String(k.tasto));
            // The list needs reloading only when more than one row went: true for KIT and CAN1,
            // false for LIB1.
            EXPECT_EQ(s.ricaricaLista, k.righeScritte > 1);
            EXPECT_EQ(righe(d), 1);
            EXPECT_EQ(numeri(), prima);
            EXPECT_EQ(totali.totali.TXTTOTOPE, totaliPrima.totali.TXTTOTOPE);
            EXPECT_EQ(totali.totali.txtTOTqua, totaliPrima.totali.txtTOTqua);
            EXPECT_EQ(totali.totali.TXTTOTPARPRE, totaliPrima.totali.TXTTOTPARPRE);
            EXPECT_EQ(totali.TXTPESO, totaliPrima.TXTPESO);
            EXPECT_EQ(totali.TXTCOLLI, totaliPrima.TXTCOLLI);
            EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &inizio));
        }
    }
}

// The refusal must leave the archive, the running total and the row count alone, and tell the
// user.
TEST_F(StornoRigheTest, ARowThatIsGoneChangesNothing) {
    Documento d = nuovo(QStringLiteral("VENDITE_F"));
    StatoRighe stato;
    TotaliVendita totali;
    int numero = 0;
    RigaVendita r = riga(QStringLiteral("LIB1"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("0"));
    ASSERT_TRUE(SCRIVEriga(db(), d, stato, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numero, totali).scritta);
    const QString prima = numeri();
    const TotaliVendita t0 = totali;
    // The answer is queued before the call, because the message box comes up inside
    // STORNArigacorpo.
    dlg->expectMsgBox(QStringLiteral("Anomalia lettura corpo."), dialogs::vbOK);
    // The document holds a single row, so number 7 matches none.
    EXPECT_FALSE(STORNArigacorpo(db(), d, 7, totali).eseguito);
    EXPECT_EQ(numeri(), prima);
    EXPECT_EQ(totali.totali.TXTTOTOPE, t0.totali.TXTTOTOPE);
    EXPECT_EQ(righe(d), 1);
}

} // namespace
} // namespace velmo::sales
