// A document's totals, VAT summary and entry follow its stored rows: whoever works a figure out
// (a save, the window's recalculation, the whole routine of its kind) gets the same one, and a
// window that lets a document go leaves it as its rows say, writing nothing when it already is.
#include "app/riallineatori.h"
#include "platform/context.h"
#include "posting/blocchi.h"
#include "posting/riallineamento.h"
#include "posting/riga_magazzino.h"
#include "posting/vendita_aperta.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/operazione_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "sales/documento_vendita.h"
#include "sales/ricalcolo_iva.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "samples/saggi_operazione.h"
#include "samples/saggi_righe.h"
#include "support/archivio_documenti.h"
#include "support/piani_query.h"
#include "support/verifica_prova.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace velmo::testing {
namespace {

using vb::Currency;

// The fixture follows a document from creation to release. nuovo makes the header, vende writes
// rows through the sales routine, salva recalculates and saves with the entry, and lascia takes
// the lock and gives it back; carico builds a purchase load already posted. cifra and linea then
// read figures back with SQL, so the tests compare what was stored rather than what a call
// returned.
class Riallineamento : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        // The installed set outlives the test object, so TearDown replaces it with an empty one
        // before the archive goes down.
        app::installaRiallineatori();
        ctx().AGGIORNAcontabilitaacquisti = true;
        // MAP1 has VAT code 10, which vende reads back from the article. The price stored here
        // plays no part in the tests, since vende passes its own.
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CODIVA, CODICEFO, PREZZO, GIACENZA) "
                                    "VALUES ('MAP1', 'Carta', '', 0.5, '10', 'FORN1', 7.35, 0)"));
        db().execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo', 'FIRENZE')"));
        db().execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, SCUOLA1) VALUES ('INS1', 'INS1', 'SC1')"));
        // Taken last, when the fixture's own records are in, so that archivioCoerente measures
        // only what a test adds.
        base_ = posting::verifica::riferimento(db());
    }
    void TearDown() override {
        posting::installaRiallineatori({});
        ArchivioDocumenti::TearDown();
    }

    // The program decides which tables hold the document: VENDITE_B has a header and rows but no
    // summary table, PREVENTIVI has three of its own, and the rest share vlm_01t, vlm_01c and
    // vlm_01i, told apart by type alone (NC for CL_NOTE, VF otherwise). The operation number is
    // known only after NUOVOdocumento and is copied into the result, because the later steps find
    // the document by it.
    sales::Documento nuovo(const QString& programma) {
        sales::Documento d;
        if (programma == QLatin1String("VENDITE_B"))
            d = sales::Documento::perProgramma(programma, QStringLiteral("VF"), QStringLiteral("vlm_01tb"),
                                               QStringLiteral("vlm_01cb"), {});
        else if (programma == QLatin1String("PREVENTIVI"))
            d = sales::Documento::perProgramma(programma, QStringLiteral("VF"), QStringLiteral("vlm_pr"), QStringLiteral("vlm_prc"),
                                               QStringLiteral("vlm_pri"));
        else
            d = sales::Documento::perProgramma(programma, programma == QLatin1String("CL_NOTE") ? QStringLiteral("NC")
                                                                                                  : QStringLiteral("VF"),
                                               QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
        const sales::EsitoNuovo e = sales::NUOVOdocumento(db(), d, sales::NuovoDocumento{QStringLiteral("ROSSI"), QDate(2024, 3, 15)});
        EXPECT_TRUE(e.creato);
        d.operazione = e.operazione;
        return d;
    }
    // `quantita` copies of `codice` at `prezzo`.
    void vende(const sales::Documento& d, const char* codice, const char* quantita, const char* prezzo) {
        sales::RigaVendita r;
        r.TXTCODART = QLatin1String(codice);
        // Quantity and price are field text with a decimal comma, such as 2,5, while eur takes a
        // decimal point. Mixing the two notations in a case would change its figures.
        r.quantita = posting::cifraCampo(QLatin1String(quantita));
        r.prezzo = posting::cifraCampo(QLatin1String(prezzo));
        // The VAT code comes from the article, so a case chooses its rate by choosing the code it
        // sells.
        r.Txtiva = db().scalar(QStringLiteral("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {QLatin1String(codice)}).toString();
        r.txtCODcli = QStringLiteral("ROSSI");
        sales::StatoRighe s;
        // The row state starts fresh on each call, while the row number and totals are fixture
        // members passed again for the next row. A failed ASSERT leaves only this helper: the
        // calling test carries on, and its later figures then fail too.
        ASSERT_TRUE(sales::SCRIVEriga(db(), d, s, r, QStringLiteral("F9"), QStringLiteral("VE"), {}, numeroRiga_, totali_).scritta);
    }
    // The rows page left: the totals and the summary from the rows, the entry posted from them.
    void salva(const sales::Documento& d) {
        // The recalculation runs for every document, being on the left of the operator; where
        // ddt() holds, its result is not required to be true.
        ASSERT_TRUE(sales::RICALCOLAdocumento(db(), d) || d.ddt());
        sales::DatiPiede p;
        // With the foot charges all at zero, the document's total is exactly what its rows charge.
        p.txtspetra = p.txtspeimp = p.txtspeese = p.txtconai = p.txtPsco = QStringLiteral("0");
        p.IVAforzata = QStringLiteral("Nessuna");
        bool ricalcola = true;
        ASSERT_TRUE(sales::SALVAdocumento(db(), d, p, ricalcola, true, conta_).salvato);
    }
    // A window holding the document lets it go.
    void lascia(const posting::TestataBloccabile& t) {
        // The lock has to be held by the same user before it can be let go. The realignment under
        // test happens inside LIBERAblocco, so nothing else is called here.
        ASSERT_TRUE(posting::PROVAblocco(db(), t, ctx().UTENTEcorrente).preso);
        ASSERT_TRUE(posting::LIBERAblocco(db(), t, ctx().UTENTEcorrente));
    }
    // Figures are compared as Currency, so the binary fractions of a stored real do not upset an
    // equality.
    Currency cifra(const QString& sql, const QVariantList& p) { return Currency::fromVariant(db().scalar(sql, p)); }
    // The entry's line on an account of the document (0 when none).
    Currency linea(qint64 operazione, const QString& tipo, const QString& conto) {
        // TOTAL gives 0 where SUM would give NULL, which is how an account without a line reads as
        // zero. Several lines on the same account are added together.
        return cifra(QStringLiteral("SELECT TOTAL(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND CONTO = ?"),
                     {operazione, tipo, conto});
    }

    // A load of `righe` rows of one copy of LIB1 at 10,00, posted, as a long acquisition leaves it.
    qint64 carico(int righe) {
        // The header, the supplier's document and the accounting go through the purchase routines,
        // but the rows come from a single INSERT, so that 2000 of them are quick to build. The
        // stock those rows bring must therefore be moved by hand below.
        const purchases::TabelleAcquisto t{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
        const purchases::NuovaOperazione n =
            purchases::NUOVAoperazioneAcquisto(t, true, QStringLiteral("FORN1"), QDate(2024, 3, 15), QString(), Currency());
        EXPECT_FALSE(n.esistente);
        purchases::DocumentoFornitore f;
        f.dataFattura = QStringLiteral("14/03/2024");
        // The number is built from the operation, so two loads made in one test do not share an
        // invoice number.
        f.numeroFattura = QStringLiteral("F") + QString::number(n.numero);
        f.valido = true;
        purchases::SCRIVEdocumentoFornitore(db(), t, n.numero, f);
        purchases::ASSEGNAcontabileOperazione(db(), t, n.numero);
        purchases::ContabilitaAcquisto c;
        purchases::APREcontabilitaAcquisto(db(), t, n.numero, true, c);
        // The recursive query counts from 1 to righe and uses the count as row number: with 3 it
        // yields 1, 2, 3, for a total of 30. The starting row is there whatever the limit, so
        // righe must be at least 1.
        db().execute(QStringLiteral("WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < ?) "
                                    "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, DATAOP, "
                                    "TCLIFOR, CLIFOR) SELECT ?, 'AM', n, 'LIB1', 'AM', 1, 10, '4', ?, '2024-03-15', 'F', 'FORN1' FROM k"),
                     {righe, n.numero, ctx().DEPOSITOprincipale});
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = GIACENZA + ? WHERE CODICE = 'LIB1'"), {righe});
        // The warehouse record is created only when absent, since the UPDATE that follows would
        // otherwise touch nothing. A second load in the same test finds the first one's record and
        // adds to it.
        db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) SELECT 'LIB1', ? WHERE NOT EXISTS (SELECT 1 FROM vlm_01s "
                                    "WHERE CODICE = 'LIB1' AND MAGA = ?)"),
                     {ctx().DEPOSITOprincipale, ctx().DEPOSITOprincipale});
        // IFNULL matters on a record just inserted: it was given no ACQUISTO, and NULL plus a
        // number stays NULL.
        db().execute(QStringLiteral("UPDATE vlm_01s SET ACQUISTO = IFNULL(ACQUISTO, 0) + ? WHERE CODICE = 'LIB1' AND MAGA = ?"),
                     {righe, ctx().DEPOSITOprincipale});
        // This must come after the rows are in, because the totals and the entry are worked out
        // from them.
        EXPECT_TRUE(purchases::RICALCOLAeREGISTRAacquisto(db(), t, n.numero, c));
        return n.numero;
    }

    // The archive's state after SetUp, against which each test checks coherence.
    posting::verifica::Riferimento base_;
    sales::ContabilitaDocumento conta_;
    sales::TotaliVendita totali_;
    int numeroRiga_ = 0;
};

// With prices without VAT a bucket's VAT is its taxable at the rate, to the cent with halves to
// the even cent: the save, the window's recalculation and the routine all give it, and the entry
// posts it.
TEST_F(Riallineamento, ABucketsVatWithPricesWithoutVatIsOneFigureWhoeverWorksItOut) {
    // With N the price is the taxable amount and the VAT goes on top of it: 22,05 at 10 % gives
    // 2,205, a tie between two cents.
    ctx().PREZZIivacompresa = QStringLiteral("N");
    // The first five prices fall exactly on half a cent. 2,205 and 2,225 go down to 2,20 and 2,22,
    // where rounding halves up would give 2,21 and 2,23; 2,215 and 2,235 go up to 2,22 and 2,24,
    // where cutting off would give 2,21 and 2,23. 100,10 gives 10,01 with nothing to round.
    const struct {
        const char* programma;
        const char* prezzo;
        const char* iva;
    } casi[] = {{"VENDITE_F", "22,05", "2.20"}, {"CL_NOTE", "22,05", "2.20"}, {"VENDITE_F", "22,15", "2.22"},
                {"CL_NOTE", "22,25", "2.22"},   {"VENDITE_F", "22,35", "2.24"}, {"CL_NOTE", "100,10", "10.01"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.programma) + " " + c.prezzo);
        const sales::Documento d = nuovo(QLatin1String(c.programma));
        vende(d, "MAP1", "1", c.prezzo);
        salva(d);
        // One row means one VAT code, so the first slot holds the whole VAT. The lambda queries
        // again at each call, to see what each of the three computations stored.
        auto iva = [&] {
            return cifra(QStringLiteral("SELECT TOTIVA1 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {d.operazione, d.TI_PO});
        };
        EXPECT_EQ(iva(), eur(c.iva)) << "dopo il salvataggio";
        EXPECT_EQ(linea(d.operazione, d.TI_PO, ctx().CONTOivavendite), eur(c.iva));
        // The customer is charged taxable plus VAT, 22,05 + 2,20 = 24,25, so a VAT rounded
        // differently in the entry would show here as well.
        EXPECT_EQ(linea(d.operazione, d.TI_PO, QStringLiteral("ROSSI")), posting::cifraCampo(QLatin1String(c.prezzo)) + eur(c.iva));
        {
            // The block ends the recordset's life before the figure is read again from the table.
            db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"),
                                                  {d.operazione, d.TI_PO});
            sales::ricalcolaIvaBuckets(rs);
        }
        EXPECT_EQ(iva(), eur(c.iva)) << "dopo il ricalcolo della finestra";
        // The figures are read inside the transaction, before the commit, and on the same database
        // object, so they are the routine's own writes. EXPECT does not leave the test, so the
        // commit is reached even after a mismatch.
        db::Transaction tr(db());
        posting::riallineaDocumento(db(), {QStringLiteral("vlm_01t"), d.operazione, d.TI_PO});
        EXPECT_EQ(iva(), eur(c.iva)) << "dalla routine intera";
        EXPECT_EQ(linea(d.operazione, d.TI_PO, ctx().CONTOivavendite), eur(c.iva));
        tr.commit();
    }
    // Checked once, with the documents of all the cases in the archive together.
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

// Every kind of document let go by its window: a figure its rows no longer give (as a write cut
// short leaves it) is put right, whether or not a refused write marked it.
TEST_F(Riallineamento, LettingADocumentGoBringsItsFiguresToItsRows) {
    // The document is a function rather than a value, so that each one is created only when its
    // case is reached, under that case's trace.
    struct Caso {
        const char* nome;
        std::function<posting::TestataBloccabile()> documento;
        Currency totale; // what its rows charge
    };
    // The inner lambda copies programma because it runs in the loop below, after this call has
    // returned; a reference to the parameter would dangle. Its rows charge 2 x 10 + 2 x 2,5 = 25.
    const auto vendita = [&](const char* programma) {
        return [this, programma] {
            const sales::Documento d = nuovo(QLatin1String(programma));
            vende(d, "LIB1", "2", "10");
            vende(d, "CAN1", "2", "2,5");
            salva(d);
            return posting::TestataBloccabile{d.testata(), d.operazione, d.TI_PO};
        };
    };
    const Caso casi[] = {
        {"fattura", vendita("VENDITE_F"), eur("25")},
        {"nota di credito", vendita("CL_NOTE"), eur("25")},
        {"ddt", vendita("VENDITE_B"), eur("25")},
        {"preventivo", vendita("PREVENTIVI"), eur("25")},
        {"saggi",
         [this] {
             // The samples document has no separate save: the loop expects 3 x 10 = 30 on its
             // header after SCRIVEriga alone.
             const samples::NuovaOperazione n =
                 samples::NUOVAoperazione(db(), QStringLiteral("INS1"), QDate(2024, 3, 15), ctx().UTENTEcorrente);
             EXPECT_TRUE(n.creata);
             samples::OperazioneSaggi o;
             o.operazione = n.operazione;
             o.DATAscarico = QDate(2024, 3, 15);
             posting::RigaBanco r;
             r.TXTCODART = QStringLiteral("LIB1");
             r.quantita = Currency::fromInt(3);
             r.colli = Currency::fromInt(1);
             r.prezzo = eur("10");
             r.Txtiva = QStringLiteral("4");
             r.txtdes = QStringLiteral("LIB1");
             r.txtfor = QStringLiteral("FORN1");
             r.txtCODcli = QStringLiteral("INS1");
             int ultima = 0;
             posting::TotaliBanco t;
             EXPECT_TRUE(samples::SCRIVEriga(db(), o, r, QStringLiteral("F9"), QStringLiteral("SS"), {}, ultima, t).scritta);
             return posting::TestataBloccabile{QStringLiteral("vlm_01t"), n.operazione, QStringLiteral("SS")};
         },
         eur("30")},
        {"carico", [this] { return posting::TestataBloccabile{QStringLiteral("vlm_01t"), carico(3), QStringLiteral("AM")}; },
         eur("30")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const posting::TestataBloccabile t = c.documento();
        // The header's table varies with the kind of document, and a table name cannot be a bound
        // parameter, so it is placed in the text while the keys stay bound.
        auto totale = [&] {
            return cifra(QStringLiteral("SELECT TOTALEL FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t.tabella),
                         {t.operazione, t.tipo});
        };
        // The total must be right before it is spoilt, or finding it right after the release would
        // prove nothing. A failure here ends the whole test, later cases included.
        ASSERT_EQ(totale(), c.totale);
        EXPECT_TRUE(archivioCoerente(db(), &base_));
        // Only the header is altered, directly and without any mark: 25 becomes 30 while the rows
        // still say 25. The release has to notice the difference by comparing with the rows.
        db().execute(QStringLiteral("UPDATE %1 SET TOTALEL = TOTALEL + 5, ARTICV = ARTICV + 1 WHERE OPERAZIONE = ? AND TIPO = ?")
                         .arg(t.tabella),
                     {t.operazione, t.tipo});
        lascia(t);
        EXPECT_EQ(totale(), c.totale);
        EXPECT_TRUE(archivioCoerente(db(), &base_));
    }
}

// A document in step with its rows let go: no figure of its header, summary, entry or balances
// is written (showing a document writes nothing), and the weight typed on its foot stays.
TEST_F(Riallineamento, LettingADocumentInStepGoWritesNothing) {
    // The log and its triggers are temporary: they belong to this connection and leave the
    // archive's own schema unchanged.
    db().execute(QStringLiteral("CREATE TEMP TABLE scritte (COSA TEXT)"));
    // Eighteen triggers, one per table and event, each noting a line such as "UPDATE vlm_01m".
    // They fire per row whatever the values, so deleting and writing back identical lines would
    // also be caught.
    for (const char* tabella : {"vlm_01i", "vlm_01m", "vlm_cl", "vlm_fo", "vlm_con", "vlm_01c"})
        for (const char* evento : {"INSERT", "UPDATE", "DELETE"})
            db().execute(QStringLiteral("CREATE TEMP TRIGGER spia_%1_%2 AFTER %2 ON main.%1 BEGIN INSERT INTO scritte VALUES "
                                        "('%2 %1'); END")
                             .arg(QLatin1String(tabella), QLatin1String(evento)));
    // On the headers only these columns are watched, so a write to any other header column is not
    // counted. UPDATE OF fires when a column is named in the SET, even with its value unchanged,
    // so rewriting the same total counts as a write.
    QStringList totali;
    for (const char* campo : {"TOTALEL", "TOTALEP", "ARTICV", "ARTICP", "TOTCOLLI", "PESO", "TCONAI", "PESOCONAI"})
        totali << QLatin1String(campo);
    for (const char* tabella : {"vlm_01t", "vlm_01tb"})
        db().execute(QStringLiteral("CREATE TEMP TRIGGER spia_%1 AFTER UPDATE OF %2 ON main.%1 BEGIN INSERT INTO scritte "
                                    "VALUES ('UPDATE %1'); END")
                         .arg(QLatin1String(tabella), totali.join(QStringLiteral(", "))));
    for (const char* programma : {"VENDITE_F", "CL_NOTE", "VENDITE_B"}) {
        SCOPED_TRACE(programma);
        const sales::Documento d = nuovo(QLatin1String(programma));
        vende(d, "LIB1", "2", "10");
        vende(d, "CAN1", "3", "2,5");
        salva(d);
        // The weight typed on the foot, which no row gives.
        db().execute(QStringLiteral("UPDATE %1 SET PESO = 12 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                     {d.operazione, d.TI_PO});
        // Creating, saving and setting the weight have already filled the log. It is emptied here
        // so that only the release is recorded.
        db().execute(QStringLiteral("DELETE FROM temp.scritte"));
        lascia({d.testata(), d.operazione, d.TI_PO});
        // group_concat over no rows is NULL, which reads as an empty string. When something was
        // written, the failure message lists each write.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(COSA, ', ') FROM temp.scritte")).toString(), QString());
        EXPECT_EQ(cifra(QStringLiteral("SELECT PESO FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                        {d.operazione, d.TI_PO}),
                  eur("12"));
    }
    // The purchase load goes through the same check, with the triggers still in place.
    const qint64 op = carico(4);
    db().execute(QStringLiteral("DELETE FROM temp.scritte"));
    lascia({QStringLiteral("vlm_01t"), op, QStringLiteral("AM")});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(COSA, ', ') FROM temp.scritte")).toString(), QString());
    EXPECT_TRUE(archivioCoerente(db(), &base_));
}

// The work of letting a long load go grows with its rows, never with their square, and each
// statement finds its rows by an index.
TEST_F(Riallineamento, TheLetGoOfALongLoadGrowsWithItsRows) {
    // The steps are what the test judges. The milliseconds are only printed, since they depend on
    // the machine.
    struct Misura {
        qint64 passi = 0;
        qint64 ms = 0;
    };
    // One collector serves both loads, and the statements it gathers are examined at the end.
    RaccoltaIstruzioni raccolta(db());
    auto misura = [&](int righe) {
        const qint64 op = carico(righe);
        const posting::TestataBloccabile t{QStringLiteral("vlm_01t"), op, QStringLiteral("AM")};
        // One row changed as a write cut short leaves it: the routine has a figure to put right.
        db().execute(QStringLiteral("UPDATE vlm_01c SET QUA = 2 WHERE OPERAZIONE = ? AND TIPO = 'AM' AND NUMRIG = 1"), {op});
        // Stock and purchased quantity follow the row from one copy to two, so only the document's
        // own figures are left behind.
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = GIACENZA + 1 WHERE CODICE = 'LIB1'"));
        db().execute(QStringLiteral("UPDATE vlm_01s SET ACQUISTO = ACQUISTO + 1 WHERE CODICE = 'LIB1' AND MAGA = ?"),
                     {ctx().DEPOSITOprincipale});
        EXPECT_TRUE(posting::PROVAblocco(db(), t, ctx().UTENTEcorrente).preso);
        // The count restarts for each load, otherwise the second would include the first one's
        // steps.
        raccolta.azzeraPassi();
        QElapsedTimer tempo;
        tempo.start();
        // Collection covers the release alone, leaving out the building of the load and the taking
        // of the lock.
        raccolta.accendi();
        EXPECT_TRUE(posting::LIBERAblocco(db(), t, ctx().UTENTEcorrente));
        raccolta.spegni();
        const Misura m{raccolta.passi(), tempo.elapsed()};
        // Shows that the release did the work being measured: with 1000 rows, one of them doubled,
        // the total is 10 x 1001 = 10010.
        EXPECT_EQ(cifra(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'AM'"), {op}),
                  Currency::fromInt(10 * (righe + 1)));
        return m;
    };
    const Misura mille = misura(1000);
    const Misura duemila = misura(2000);
    std::cout << "rilascio di un carico: 1000 righe " << mille.passi << " passi, " << mille.ms << " ms; 2000 righe "
              << duemila.passi << " passi, " << duemila.ms << " ms" << std::endl;
    // Twice the rows should cost about twice the steps, where work growing with the square would
    // cost about four times. The limit of 2.2 leaves a tenth for slack.
    EXPECT_LT(double(duemila.passi), 2.2 * double(mille.passi));
    EXPECT_TRUE(archivioCoerente(db(), &base_));
    // The choice between index and scan depends on the statistics, so they are set before the
    // plans of the collected statements are looked at.
    statisticheArchivioGrande(db());
    const QStringList scansioni = scansioniTabelleGrandi(db(), raccolta.istruzioni());
    EXPECT_TRUE(scansioni.isEmpty()) << scansioni.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace velmo::testing
