// The carry-over of the generic customer's suspended operations: which of last year's operations
// are taken, the new operation each becomes (header, class, credit, open rows, totals, entry),
// the marks on last year's archive, a run stopped half-way and run again, and the window.
#include "cambio_anno_prova.h"

#include "support/contesto_prova.h"
#include "ui_CorniceCambioAnno.h"
#include "yearend/frmRIPRsos.h"
#include "yearend/ricalcolo_progressivi.h"
#include "yearend/riporto_registrazione.h"
#include "yearend/riporto_saldi.h"
#include "yearend/riporto_sospesi.h"

#include <QLineEdit>
#include <QPushButton>

namespace velmo::yearend::test {
namespace {

using vb::Currency;

class RiportoSospesi : public CambioAnnoTest {
protected:
    void SetUp() override {
        CambioAnnoTest::SetUp();
        testing::impostaContestoContabile();
        Context& c = ctx();
        c.UTENTEcorrente = s("dizovu");
        c.ANNOcorrente = s("2025");
        c.DATAlavoro = QDate(2025, 1, 10);
        c.NONIMPORTAsospesi = false;
        aperto->execute(s("UPDATE vlm_ditt SET anno = 2025, operazione = 100, operCO = 500"));
        prec = archivio(s("AZ0"), 2024);
        for (db::Database* d : {aperto.get(), prec.get()}) {
            for (const auto& [cod, n] : {std::pair{"22", 22}, {"4", 4}, {"ES", 0}})
                d->execute(s("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                           {s(cod), s("Iva ") + s(cod), n});
            d->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, GIACENZA) VALUES "
                         "('LIB1', 'Libro uno', 10, '4', 0), ('LIB2', 'Libro due', 20, '4', 0), "
                         "('USA1', 'Usato', 6, '4', 0), ('FEL', 'Felpa', 30, '22', 0)"));
            d->execute(s("UPDATE vlm_art SET TART = 'A' WHERE CODICE = 'FEL'"));
        }
        aperto->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL-GE', 'Cliente generico')"));
        for (const char* conto : {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404",
                                  "0501", "0502", "0503", "0504", "0505"})
            aperto->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"), {s(conto), s(conto)});
        aperto->execute(s("INSERT INTO vlm_sc (CODICEISTI, TIPOSCUOLA) VALUES ('EL1', 'E'), ('ME1', 'M'), "
                          "('SU1', 's'), ('VU1', ''), ('NU1', NULL)"));
    }

    // A header of last year: the generic customer's open sale, with `campi` (names separated by
    // ", ") set to `valori` over the defaults.
    void vecchia(qint64 n, const QString& nome, const QString& campi = {}, const QVariantList& valori = {}) {
        QStringList nomi{s("OPERAZIONE"), s("TIPO"), s("CLIFOR"), s("TCLIFOR"), s("FAT"), s("IMPORTATO"), s("NOME")};
        QVariantList v{n, s("VF"), s("CL-GE"), s("C"), s("0"), 0, nome.isNull() ? QVariant() : QVariant(nome)};
        const QStringList altri = campi.isEmpty() ? QStringList() : campi.split(s(", "));
        for (int i = 0; i < altri.size(); ++i) {
            const int k = int(nomi.indexOf(altri[i]));
            if (k >= 0) {
                v[k] = valori[i];
            } else {
                nomi << altri[i];
                v << valori[i];
            }
        }
        prec->execute(s("INSERT INTO vlm_01t (") + nomi.join(s(", ")) + s(") VALUES (") +
                          QString(s("?, ")).repeated(int(nomi.size()) - 1) + s("?)"),
                      v);
    }
    // A row of last year's operation.
    void rigaVecchia(qint64 n, int numrig, const char* codice, const char* tqua, double qua, double prezzo,
                     const char* numper = "") {
        prec->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, MAGA, "
                        "NUMPER, COLLI) VALUES (?, 'VF', ?, ?, ?, ?, ?, '4', 'DP', ?, 1)"),
                      {n, numrig, s(codice), s(tqua), qua, prezzo, s(numper)});
    }
    EsitoSospesi riprende(const Avanzamento& av = Avanzamento()) { return RIPRENDEsospesi(*aperto, *prec, av); }
    QString t(const QString& sql, const QVariantList& p = {}) { return testo(*aperto, sql, p); }
    // "NUMRIGA TCLIFOR CONTO SEZIONE IMPORTODOC" of an accounting number.
    QString entry(qint64 operco) {
        return t(s("SELECT GROUP_CONCAT(NUMRIGA || ' ' || TCLIFOR || ' ' || CONTO || ' ' || SEZIONE || ' ' || "
                   "printf('%.2f', IMPORTODOC), '; ') FROM (SELECT * FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA)"),
                 {operco});
    }
    Currency saldo(const char* tabella, const char* codice) {
        return Currency::fromDouble(aperto->scalar(s("SELECT IFNULL(SALDODARE, 0) - IFNULL(SALDOAVERE, 0) FROM ") +
                                                       s(tabella) + s(" WHERE CODICE = ?"),
                                                   {s(codice)})
                                        .toDouble());
    }
    db::DatabasePtr prec;
};

// Only the generic customer's sales never carried nor invoiced that still hold books booked or an
// open difference, in operation order.
TEST_F(RiportoSospesi, SceltaDelleOperazioni) {
    struct Caso {
        qint64 n;
        const char* campi;
        QVariantList valori;
        bool presa;
    } casi[] = {
        {30, "ARTICP", {2}, true},
        {12, "DIFFERENZA, FAT", {-5, QVariant()}, true},
        {7, "ARTICP, FAT", {1, s("")}, true},
        {8, "ARTICP, DIFFERENZA", {0, 0}, false},   // settled, nothing booked
        {9, "ARTICP, FAT", {1, s("12")}, false},    // invoiced
        {10, "ARTICP, IMPORTATO", {1, 4}, false},   // carried already
        {11, "ARTICP, IMPORTATO", {1, QVariant()}, true},
        {13, "ARTICP, CLIFOR", {1, s("ROSSI")}, false},
        {14, "ARTICP, TIPO", {1, s("NC")}, false},
        {15, "ARTICP, CLIFOR", {1, s("cl-ge")}, true}, // codes compare without case
    };
    for (const Caso& k : casi)
        vecchia(k.n, s("Rossi"), s(k.campi), k.valori);
    QList<qint64> attese, prese;
    for (const Caso& k : casi)
        if (k.presa)
            attese << k.n;
    std::sort(attese.begin(), attese.end());
    for (const OperazioneSospesa& o : SELEZIONAsospesi(*prec))
        prese << o.operazione;
    EXPECT_EQ(prese, attese);
}

// The next school year's class, held at the school type's last class; a type left empty, a
// type missing and a school not found only move it up once.
// A booking deposit of 30,00 stands once on the generic customer of the new year, whichever of
// the two carry-overs (balances, suspended operations) runs first, and each run again.
TEST_F(RiportoSospesi, DepositoRiportatoUnaVolta) {
    for (const bool saldiPrima : {true, false}) {
        SCOPED_TRACE(saldiPrima ? "saldi, poi sospese" : "sospese, poi saldi");
        prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, SALDOAVERE, SALDO) VALUES ('CL-GE', 'Cliente generico', 30, -30)"));
        prec->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION, SALDODARE, SALDO) VALUES ('0101', 'Cassa', 30, 30), "
                        "('0201', 'Riporti', 0, 0)"));
        vecchia(31, s("Bianchi Anna"), s("ARTICP, TOTALEP, DIFFERENZA, MENUPROV, OPERCO"), {1, 10, -30, s("VP"), 40});
        rigaVecchia(31, 1, "LIB1", "VP", 1, 10);
        prec->execute(s("INSERT INTO vlm_01s (CODICE, MAGA, PRENOTATO) VALUES ('LIB1', 'DP', 1)"));
        prec->execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC) "
                        "VALUES (40, 1, 31, 'VF', 'O', '0101', 'D', 30), (40, 2, 31, 'VF', 'C', 'CL-GE', 'A', 30)"));
        ASSERT_TRUE(testing::archivioCoerente(*prec));
        auto saldi = [&] { RIPRENDEsaldi(*aperto, *prec, ctx().DATAlavoro, ctx().UTENTEcorrente, {}); };
        auto sospese = [&] {
            dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
            EXPECT_TRUE(riprende().riuscito());
        };
        for (int volta = 0; volta < 2; ++volta) {
            if (saldiPrima) {
                saldi();
                if (volta == 0)
                    sospese();
            } else {
                if (volta == 0)
                    sospese();
                saldi();
            }
        }
        auto saldo = [&](const char* tabella, const char* codice) {
            return Currency::fromVariant(aperto->scalar(s("SELECT SALDO FROM %1 WHERE CODICE = ?").arg(s(tabella)), {s(codice)}));
        };
        EXPECT_EQ(saldo("vlm_cl", "CL-GE"), Currency::fromInt(-30));
        EXPECT_EQ(saldo("vlm_con", "0201"), Currency());
        EXPECT_EQ(saldo("vlm_con", "0101"), Currency::fromInt(30));
        EXPECT_TRUE(testing::archivioCoerente(*aperto));
        EXPECT_TRUE(testing::archivioCoerente(*prec));
        for (db::Database* d : {aperto.get(), prec.get()})
            for (const char* tab : {"vlm_01m", "vlm_01t", "vlm_01c", "vlm_01i"})
                d->execute(s("DELETE FROM ") + s(tab));
        prec->execute(s("DELETE FROM vlm_cl"));
        prec->execute(s("DELETE FROM vlm_con"));
        prec->execute(s("DELETE FROM vlm_01s"));
        aperto->execute(s("UPDATE vlm_cl SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
        aperto->execute(s("UPDATE vlm_con SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
        aperto->execute(s("DELETE FROM vlm_01s"));
    }
}

TEST_F(RiportoSospesi, ClasseDellAnnoNuovo) {
    struct Caso {
        const char* scuola;
        QVariant classe;
        const char* attesa;
    } casi[] = {
        {"EL1", s("5"), "5"}, {"EL1", s("4"), "5"}, {"ME1", s("3"), "3"}, {"ME1", s("2"), "3"},
        {"SU1", s("5"), "5"}, {"SU1", s("3"), "4"}, {"VU1", s("2"), "3"}, {"NU1", s("2"), "3"},
        {"XX9", s("2"), "3"}, {"", s("2"), "3"},    {"", QVariant(), "1"}, {"EL1", QVariant(), "1"},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(CLASSEnuova(*aperto, s(k.scuola), k.classe), s(k.attesa)) << k.scuola << " " << k.classe.toString().toStdString();
}

// Three operations carried in order into new operations of the same buyer: header, class,
// credit or debit, the open rows with their counters, totals and entry; last year's marked;
// the archive adds up, a rebuild of the counters finds them right, and a second run takes none.
TEST_F(RiportoSospesi, RipresaCompletaERipetibile) {
    aperto->execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, QUANTITA) VALUES ('LIB2', 'FORN1', 1)"));
    vecchia(12, s("Rossi Mario"),
            s("ARTICP, DIFFERENZA, VIA, CITTA, CAP, TELEFONO, EMAIL, SCUOLA, CLASSE, SEZIONE, CODIVA, MENUPROV, DOCUMENTO"),
            {2, 15.5, s("Via Po 3"), s("Roma"), QVariant(), QVariant(), s("m@r.it"), s("EL1"), s("4"), s("B"), s("22"),
             s("VB"), s("CI123")});
    rigaVecchia(12, 1, "LIB1", "VP", 1, 10);      // booked, still to deliver
    rigaVecchia(12, 2, "LIB2", "VP", 1, 20);
    rigaVecchia(12, 3, "LIB1", "VE", 2, 10);      // sold and delivered: stays last year
    rigaVecchia(12, 4, "USA1", "DU", 1, 6);       // used book left on deposit
    rigaVecchia(12, 5, "FEL", "VP", 1, 30, "M");  // a variant booked
    prec->execute(s("UPDATE vlm_01c SET TIPOF = 'F5', FORNIT = 'FORN1' WHERE OPERAZIONE = 12 AND NUMRIG = 2"));
    vecchia(7, s("Bianchi Anna"), s("DIFFERENZA, CLASSE, SCUOLA, CLIFOR, TCLIFOR"), {-12.5, QVariant(), s("ME1"), s("CL-GE"), QVariant()});
    rigaVecchia(7, 1, "LIB2", "VE", 1, 20);
    vecchia(30, s("Verdi Luca"), s("ARTICP"), {1});
    rigaVecchia(30, 1, "LIB2", "VP", 3, 20);
    vecchia(20, s("   "), s("ARTICP"), {1});       // no name: left for a later run
    vecchia(21, QString(), s("ARTICP"), {1});
    rigaVecchia(20, 1, "LIB1", "VP", 1, 10);
    const auto base = posting::verifica::riferimento(*aperto);

    QStringList visti;
    const Avanzamento av([&](const QString& fase, const QString& voce, qint64, qint64) {
        visti << fase + s(" | ") + voce;
        return true;
    });
    dlg->expectMsgBox(s("Tutte le eventuali operazioni con buono libro da consegnare protranno essere consultate"),
                      dialogs::vbOK);
    const EsitoSospesi e = riprende(av);
    ASSERT_TRUE(e.riuscito()) << e.errore.toStdString();
    EXPECT_EQ(e.selezionate, 5);
    EXPECT_EQ(e.riportate, 3);
    EXPECT_EQ(e.senzaNome, 2);
    EXPECT_EQ(visti, QStringList({s("Operazione in elaborazione 1 su 5 record da elaborare. | 7   Bianchi Anna"),
                                  s("Operazione in elaborazione 2 su 5 record da elaborare. | 12   Rossi Mario"),
                                  s("Operazione in elaborazione 4 su 5 record da elaborare. | "),
                                  s("Operazione in elaborazione 5 su 5 record da elaborare. | 30   Verdi Luca")}));

    // Numbers from the company record's counters, in the order carried; the credit entries take
    // accounting numbers of their own.
    EXPECT_EQ(t(s("SELECT GROUP_CONCAT(OPERAZIONE || '<' || RIFOPEAP || '/' || OPE_AP, ' ') FROM (SELECT * FROM vlm_01t "
                  "ORDER BY OPERAZIONE)")),
              s("101<7/7 102<12/12 103<30/30"));
    EXPECT_EQ(testo(*prec, s("SELECT GROUP_CONCAT(OPERAZIONE || '=' || IFNULL(IMPORTATO, '-'), ' ') FROM (SELECT * FROM "
                             "vlm_01t ORDER BY OPERAZIONE)")),
              s("7=101 12=102 20=0 21=0 30=103"));
    // The buyer's data, Nulls as empty texts and the postcode as 0; the VAT code cleared.
    EXPECT_EQ(t(s("SELECT NOME || '|' || VIA || '|' || CITTA || '|' || CAP || '|' || TELEFONO || '|' || EMAIL || '|' || "
                  "SCUOLA || '|' || CLASSE || '|' || SEZIONE || '|' || CLIFOR || '|' || TCLIFOR || '|' || CODIVA || '|' || "
                  "MENUPROV || '|' || TESTPARTITA || '|' || TIPO || '|' || DOCUMENTO || '|' || UTENTE || '|' || DATA "
                  "FROM vlm_01t WHERE OPERAZIONE = 102")),
              s("Rossi Mario|Via Po 3|Roma|0||m@r.it|EL1|5|B|CL-GE|C||VP|A|VF|CI123|dizovu|2025-01-10"));
    EXPECT_EQ(t(s("SELECT CLASSE || '|' || TCLIFOR || '|' || NOME FROM vlm_01t WHERE OPERAZIONE = 101")),
              s("1|C|Bianchi Anna"));

    // Only the bookings and the used book on deposit come over, as this year's rows.
    EXPECT_EQ(t(s("SELECT GROUP_CONCAT(OPERAZIONE || ' ' || CODICE || ' ' || TQUA || ' ' || QUA || ' ' || OPE_AP, '; ') "
                  "FROM (SELECT * FROM vlm_01c ORDER BY OPERAZIONE, NUMRIG)")),
              s("102 LIB1 VP 1.0 0; 102 LIB2 VP 1.0 0; 102 USA1 DU 1.0 0; 102 FEL VP 1.0 0; 103 LIB2 VP 3.0 0"));
    EXPECT_EQ(t(s("SELECT GROUP_CONCAT(CODICE || ' ' || PRENOTATO || ' ' || GIACENZAU, '; ') FROM (SELECT * FROM vlm_01s "
                  "ORDER BY CODICE)")),
              s("FEL 1.0 0.0; LIB1 1.0 0.0; LIB2 4.0 0.0; USA1 0.0 1.0"));
    EXPECT_EQ(t(s("SELECT CODICE || ' ' || NUMPER || ' ' || PRENOTATO FROM vlm_01e")), s("FEL M 1.0"));
    EXPECT_EQ(t(s("SELECT ARTICP || ' ' || TOTALEP || ' ' || ARTICDU || ' ' || DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 102")),
              s("3.0 60.0 1.0 15.5"));

    // The sale entry under the operation's own accounting number, rows 1 to 3; the open
    // difference as an entry of its own against the carry-over account.
    const qint64 operco = t(s("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = 102")).toLongLong();
    EXPECT_EQ(operco, 503);
    EXPECT_EQ(t(s("SELECT COUNT(*) FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = 102"), {operco}), s("3"));
    // Bookings and used books on deposit are not sold yet: the sale entry stays at zero.
    EXPECT_EQ(entry(operco), s("1 C CL-GE D 0.00; 2 O 0501 A 0.00; 3 O 0301 A 0.00"));
    EXPECT_EQ(t(s("SELECT GROUP_CONCAT(OPERAZIONE || ' ' || CONTO || ' ' || SEZIONE || ' ' || printf('%.2f', IMPORTODOC) "
                  "|| ' ' || DESCRIZIONE, '; ') FROM (SELECT * FROM vlm_01m WHERE TIPORIGA = 'A' ORDER BY OPERAZIONE, "
                  "NUMRIGA)")),
              s("502 CL-GE A 12.50 Riporto NS debito anno prec.; 502 0201 D 12.50 Riporto NS debito anno prec.; "
                "504 CL-GE D 15.50 Riporto NS credito anno prec.; 504 0201 A 15.50 Riporto NS credito anno prec."));
    EXPECT_EQ(t(s("SELECT DIFFERENZA || '' FROM vlm_01t WHERE OPERAZIONE = 101")), s("-12.5"));
    EXPECT_EQ(saldo("vlm_cl", "CL-GE"), Currency::fromDouble(3));
    EXPECT_EQ(saldo("vlm_con", "0201"), Currency::fromDouble(-3));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));

    // The stock rebuild counts the carried rows as the carry-over moved them.
    const QString contatori = s("SELECT GROUP_CONCAT(CODICE || ' ' || MAGA || ' ' || PRENOTATO || ' ' || GIACENZAU || ' ' "
                                "|| GIACENZA, '; ') FROM (SELECT * FROM vlm_01s ORDER BY CODICE, MAGA)");
    const QString prima = t(contatori);
    {
        db::Transaction tr(*aperto);
        const EsitoRicalcolo r = ricalcolaArchivio(*aperto, Avanzamento());
        ASSERT_TRUE(r.riuscito) << r.errori.toStdString();
        tr.commit();
    }
    EXPECT_EQ(t(contatori), prima);

    // A second run carries nothing twice: only the two without a name are selected again.
    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    const EsitoSospesi e2 = riprende();
    EXPECT_TRUE(e2.riuscito());
    EXPECT_EQ(e2.selezionate, 2);
    EXPECT_EQ(e2.riportate + e2.segnate, 0);
    EXPECT_EQ(t(contatori), prima);
    EXPECT_EQ(t(s("SELECT COUNT(*) FROM vlm_01t")), s("3"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// "Solo anagrafica": the buyer and the open difference come over, no rows; the totals are zero.
TEST_F(RiportoSospesi, SoloAnagrafica) {
    ctx().NONIMPORTAsospesi = true;
    vecchia(5, s("Neri"), s("ARTICP, DIFFERENZA, CLASSE, SCUOLA"), {1, 8, s("2"), s("VU1")});
    rigaVecchia(5, 1, "LIB1", "VP", 1, 10);
    const auto base = posting::verifica::riferimento(*aperto);
    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    ASSERT_TRUE(riprende().riuscito());
    EXPECT_EQ(t(s("SELECT COUNT(*) FROM vlm_01c")), s("0"));
    EXPECT_EQ(t(s("SELECT CLASSE || ' ' || ARTICP || ' ' || TOTALEP || ' ' || DIFFERENZA FROM vlm_01t")),
              s("3 0.0 0.0 8.0"));
    EXPECT_EQ(entry(501), s("1 C CL-GE D 0.00; 2 O 0501 A 0.00; 3 O 0301 A 0.00"));
    EXPECT_EQ(saldo("vlm_cl", "CL-GE"), Currency::fromDouble(8));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// A failure stops the run at that operation with nothing of it written, naming it; those before
// stay carried and marked. A copy whose mark was lost is found by its link and only marked.
TEST_F(RiportoSospesi, InterruzioneERipresaSenzaDoppioni) {
    vecchia(1, s("Primo"), s("ARTICP"), {1});
    rigaVecchia(1, 1, "LIB1", "VP", 1, 10);
    vecchia(2, s("Secondo"), s("ARTICP"), {1});
    rigaVecchia(2, 1, "SPARITO", "VP", 1, 10); // an article this year's archive lacks
    vecchia(3, s("Terzo"), s("ARTICP"), {1});
    rigaVecchia(3, 1, "LIB2", "VP", 1, 20);
    const auto base = posting::verifica::riferimento(*aperto);

    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    EsitoSospesi e = riprende();
    EXPECT_FALSE(e.riuscito());
    EXPECT_EQ(e.fallita, 2);
    EXPECT_TRUE(e.errore.contains(s("operazione 2 (Secondo)"))) << e.errore.toStdString();
    EXPECT_TRUE(e.errore.contains(s("SPARITO"))) << e.errore.toStdString();
    EXPECT_EQ(t(s("SELECT GROUP_CONCAT(OPERAZIONE || '<' || OPE_AP, ' ') FROM vlm_01t")), s("101<1"));
    EXPECT_EQ(t(s("SELECT operazione || ' ' || operCO FROM vlm_ditt")), s("101 501"));
    EXPECT_EQ(testo(*prec, s("SELECT GROUP_CONCAT(OPERAZIONE || '=' || IMPORTATO, ' ') FROM vlm_01t")),
              s("1=101 2=0 3=0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));

    // The article is back; and the mark of the first one is lost, as if the run had stopped
    // between its copy and its mark.
    aperto->execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('SPARITO', 'Ritrovato', '4')"));
    prec->execute(s("UPDATE vlm_01t SET IMPORTATO = 0 WHERE OPERAZIONE = 1"));
    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    e = riprende();
    ASSERT_TRUE(e.riuscito()) << e.errore.toStdString();
    EXPECT_EQ(e.segnate, 1);
    EXPECT_EQ(e.riportate, 2);
    EXPECT_EQ(t(s("SELECT GROUP_CONCAT(OPERAZIONE || '<' || OPE_AP, ' ') FROM (SELECT * FROM vlm_01t ORDER BY OPERAZIONE)")),
              s("101<1 102<2 103<3"));
    EXPECT_EQ(testo(*prec, s("SELECT GROUP_CONCAT(OPERAZIONE || '=' || IMPORTATO, ' ') FROM vlm_01t")),
              s("1=101 2=102 3=103"));
    EXPECT_EQ(t(s("SELECT PRENOTATO || '' FROM vlm_01s WHERE CODICE = 'LIB1'")), s("1.0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// A mark that cannot be written stops the run and says the copy stands; the next run only
// marks it.
TEST_F(RiportoSospesi, SegnoNonScritto) {
    vecchia(1, s("Primo"), s("ARTICP, DIFFERENZA"), {1, 4});
    rigaVecchia(1, 1, "LIB1", "VP", 1, 10);
    const auto base = posting::verifica::riferimento(*aperto);
    db::OpenOptions o = opzioniArchivio();
    o.readOnly = true;
    db::DatabasePtr solaLettura = db::Database::open(archivioAnno(s("AZ0"), 2024), o);
    aperti.push_back(solaLettura);
    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    EsitoSospesi e = RIPRENDEsospesi(*aperto, *solaLettura, Avanzamento());
    EXPECT_EQ(e.fallita, 1);
    EXPECT_TRUE(e.errore.contains(s("operazione 1 (Primo)"))) << e.errore.toStdString();
    EXPECT_TRUE(e.errore.contains(s("L'operazione 101 è stata scritta"))) << e.errore.toStdString();
    EXPECT_EQ(testo(*prec, s("SELECT IMPORTATO FROM vlm_01t")), s("0"));

    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    e = riprende();
    ASSERT_TRUE(e.riuscito()) << e.errore.toStdString();
    EXPECT_EQ(e.segnate, 1);
    EXPECT_EQ(e.riportate, 0);
    EXPECT_EQ(testo(*prec, s("SELECT IMPORTATO FROM vlm_01t")), s("101"));
    EXPECT_EQ(t(s("SELECT COUNT(*) || ' ' || SUM(ARTICP) FROM vlm_01t")), s("1 1.0"));
    EXPECT_EQ(saldo("vlm_cl", "CL-GE"), Currency::fromDouble(4));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// Cancel stops the run between two operations: the one done stays carried and marked.
TEST_F(RiportoSospesi, AnnullaTraDueOperazioni) {
    vecchia(1, s("Primo"), s("ARTICP"), {1});
    rigaVecchia(1, 1, "LIB1", "VP", 1, 10);
    vecchia(2, s("Secondo"), s("ARTICP"), {1});
    rigaVecchia(2, 1, "LIB2", "VP", 1, 20);
    const auto base = posting::verifica::riferimento(*aperto);
    int passi = 0;
    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    EXPECT_THROW(riprende(Avanzamento([&](const QString&, const QString&, qint64, qint64) { return ++passi < 2; })),
                 Annullato);
    EXPECT_EQ(t(s("SELECT GROUP_CONCAT(OPERAZIONE || '<' || OPE_AP, ' ') FROM vlm_01t")), s("101<1"));
    EXPECT_EQ(testo(*prec, s("SELECT GROUP_CONCAT(OPERAZIONE || '=' || IMPORTATO, ' ') FROM vlm_01t")), s("1=101 2=0"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// Who may run it and the interface checks: a gap of the sales interface is told by its own
// message, an interface account missing from the chart by the account's; the run writes nothing.
TEST_F(RiportoSospesi, ContiDellInterfaccia) {
    vecchia(1, s("Primo"), s("ARTICP"), {1});
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* messaggio;
        bool interfaccia; // CONTROLLAinterfaccia finds nothing missing
    } casi[] = {
        {"conto vendite non impostato", [] { ctx().CONTOvendite.clear(); },
         "Attenzione: Sottoconto merci c.to vendite non definito nell'interfaccia contabile (menu utilità).", false},
        {"ricavi esenti e iva vendite fuori dal piano",
         [&] { aperto->execute(s("DELETE FROM vlm_con WHERE CODICE IN ('0505', '0301')")); },
         "Attenzione: Conto ricavi esenti non definito nell'inerfaccia contabile.", true},
        {"iva vendite fuori dal piano", [&] { aperto->execute(s("DELETE FROM vlm_con WHERE CODICE = '0301'")); },
         "Attenzione: Conto iva vendite non definito nell'inerfaccia contabile.", true},
        {"non il supervisore", [] { ctx().UTENTEcorrente = s("MARIO"); },
         "Attenzione: La procedura deve essere eseguita dal server.", true},
        {"ricevute bancarie fuori dal piano", [&] { aperto->execute(s("DELETE FROM vlm_con WHERE CODICE = '0102'")); },
         "Attenzione: Conto ricevute bancarie non definito nell'inerfaccia contabile.", true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        aperto->execute(s("DELETE FROM vlm_con"));
        for (const char* conto : {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404",
                                  "0501", "0502", "0503", "0504", "0505"})
            aperto->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"), {s(conto), s(conto)});
        testing::impostaContestoContabile();
        ctx().UTENTEcorrente = s("dizovu");
        ctx().DATAlavoro = QDate(2025, 1, 10);
        k.prepara();
        dlg->expectMsgBox(s(k.messaggio), dialogs::vbOK);
        const EsitoSospesi e = riprende();
        EXPECT_TRUE(e.contiMancanti);
        EXPECT_FALSE(e.riuscito());
        dlg->expectAllAnswered();
        EXPECT_EQ(t(s("SELECT COUNT(*) FROM vlm_01t")), s("0"));
        EXPECT_EQ(testo(*prec, s("SELECT IMPORTATO FROM vlm_01t")), s("0"));
        if (!k.interfaccia)
            dlg->expectMsgBox(s(k.messaggio), dialogs::vbOK);
        EXPECT_EQ(CONTROLLAconti(*aperto).interfaccia, k.interfaccia);
        dlg->expectAllAnswered();
    }
}

// The entry rewrite: each slot on the first row of its account (a Null account counting as the
// generic customer's, codes compared without case), a repeated revenue or VAT row dropped, and a
// missing row added; the entry balances and the balances move once, and what is left to collect
// is what the rewritten entry charges (no difference was carried onto this operation).
TEST_F(RiportoSospesi, RiscritturaDellaRegistrazione) {
    struct Caso {
        const char* nome;
        const char* righe; // SQL run on the zero entry of operation 101, accounting number 501
        const char* attesa;
    } casi[] = {
        {"tre righe nell'ordine solito", "", "1 C CL-GE D 61.60; 2 O 0501 A 56.00; 3 O 0301 A 5.60"},
        {"conto nullo", "UPDATE vlm_01m SET CONTO = NULL WHERE NUMRIGA = 1",
         "1 C CL-GE D 61.60; 2 O 0501 A 56.00; 3 O 0301 A 5.60"},
        {"cliente in minuscole", "UPDATE vlm_01m SET CONTO = 'cl-ge' WHERE NUMRIGA = 1",
         "1 C cl-ge D 61.60; 2 O 0501 A 56.00; 3 O 0301 A 5.60"},
        {"riga ricavi ripetuta",
         "UPDATE vlm_01m SET NUMRIGA = 4 WHERE NUMRIGA = 3; "
         "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DAMAGAZZ) "
         "VALUES (501, 3, 101, 'VF', 'O', '0501', 'A', 0, -1)",
         "1 C CL-GE D 61.60; 2 O 0501 A 56.00; 4 O 0301 A 5.60"},
        {"riga iva mancante", "DELETE FROM vlm_01m WHERE NUMRIGA = 3",
         "1 C CL-GE D 61.60; 2 O 0501 A 56.00; 3 O 0301 A 5.60"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        for (const char* tab : {"vlm_01t", "vlm_01i", "vlm_01m"})
            aperto->execute(s("DELETE FROM ") + s(tab));
        aperto->execute(s("UPDATE vlm_cl SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
        aperto->execute(s("UPDATE vlm_con SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
        aperto->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, OPERCO, MENUPROV, CLIFOR, TCLIFOR, TESTPARTITA, "
                          "TOTALEL) VALUES (101, 'VF', 501, 'VP', 'CL-GE', 'C', 'A', 61.6)"));
        aperto->execute(s("INSERT INTO vlm_01i (OPERMAGA, TIPO, OPERAZIONE, CIVA1, TOTIMP1, TOTIVA1, CIVA2, TOTIMP2, "
                          "TOTIVA2, IMPORTOUSATO) VALUES (101, 'VF', 501, '4', 40, 1.6, '22', 10, 4, 6)"));
        const auto base = posting::verifica::riferimento(*aperto);
        REGISTRAriporto(*aperto, 101, 501);
        EXPECT_EQ(entry(501), s("1 C CL-GE D 0.00; 2 O 0501 A 0.00; 3 O 0301 A 0.00"));
        for (const QString& q : s(k.righe).split(s("; "), Qt::SkipEmptyParts))
            aperto->execute(q);
        RISCRIVEregistrazione(*aperto, 101, 501);
        EXPECT_EQ(entry(501), s(k.attesa));
        EXPECT_EQ(saldo("vlm_cl", "CL-GE"), Currency::fromDouble(61.6));
        EXPECT_EQ(saldo("vlm_con", "0501"), Currency::fromDouble(-56));
        EXPECT_EQ(saldo("vlm_con", "0301"), Currency::fromDouble(-5.6));
        EXPECT_EQ(t(s("SELECT DIFFERENZA || '' FROM vlm_01t")), s("61.6"));
        EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
    }
}

class FinestraRiportoSospesi : public RiportoSospesi {
protected:
    void SetUp() override {
        RiportoSospesi::SetUp();
        forms::registerForm(s("frmRIPRsos"), [] { return new frmRIPRsos; });
    }
    frmRIPRsos* finestra() { return forms::instance<frmRIPRsos>(s("frmRIPRsos")); }
};

TEST_F(FinestraRiportoSospesi, DaF5AllaChiusura) {
    vecchia(4, s("Gialli"), s("ARTICP"), {1});
    rigaVecchia(4, 1, "LIB1", "VP", 1, 10);
    const auto base = posting::verifica::riferimento(*aperto);
    frmRIPRsos* f = finestra();
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    EXPECT_EQ(f->ui->txtannoprec->text(), s("2024"));

    // No: nothing changes.
    dlg->expectMsgBox(s("Si vuole procedere con la ripresa delle operazioni sospese dell'anno precedente ?"),
                      dialogs::vbNo);
    f->keyButton(5)->click();
    EXPECT_EQ(t(s("SELECT COUNT(*) FROM vlm_01t")), s("0"));
    EXPECT_TRUE(f->keyButton(5)->isEnabled());

    // While the run shows its progress neither F5 nor Esc acts, and the window stays.
    bool durante = false;
    QObject::connect(f->ui->txtartinela, &QLineEdit::textChanged, f, [&] {
        if (durante)
            return;
        durante = true;
        EXPECT_EQ(f->ui->txtartinela->text(), s("4   Gialli"));
        EXPECT_EQ(f->ui->ARTinela->title(), s("Operazione in elaborazione 1 su 1 record da elaborare."));
        EXPECT_FALSE(f->keyButton(5)->isEnabled());
        EXPECT_FALSE(f->keyButton(0)->isEnabled());
        f->ESEGUEtastoESC();
        f->ESEGUEtastoF5();
        EXPECT_TRUE(f->isLoaded());
    });
    dlg->expectMsgBox(s("operazioni sospese"), dialogs::vbYes);
    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    dlg->expectMsgBox(s("Ripresa dati conclusa."), dialogs::vbOK);
    f->keyButton(5)->click();
    EXPECT_TRUE(durante);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_EQ(testo(*prec, s("SELECT IMPORTATO FROM vlm_01t")), s("101"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base));
}

// With nothing to carry, the message a run shows is closed by a key, as a person closes it (the
// real message boxes), and the window stays open for Esc.
TEST_F(FinestraRiportoSospesi, NienteDaRiprendereSiChiudeDaTastiera) {
    frmRIPRsos* f = finestra();
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    RisposteReali r({QMessageBox::Yes, QMessageBox::Ok});
    f->keyButton(5)->click();
    EXPECT_EQ(r.tentativi, 0);
    EXPECT_EQ(r.testi, (QStringList{s("Si vuole procedere con la ripresa delle operazioni sospese dell'anno precedente ?"),
                                    s("Attenzione: Nessuna operazione sospesa nell'anno precedente.")}));
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->keyButton(0)->isEnabled());
}

// A run that stops says where and does not say it ended; the window stays open.
TEST_F(FinestraRiportoSospesi, ErroreNonConclude) {
    vecchia(4, s("Gialli"), s("ARTICP"), {1});
    rigaVecchia(4, 1, "SPARITO", "VP", 1, 10);
    frmRIPRsos* f = finestra();
    f->Show();
    dlg->expectMsgBox(s("operazioni sospese"), dialogs::vbYes);
    dlg->expectMsgBox(s("buono libro"), dialogs::vbOK);
    dlg->expectMsgBox(s("Attenzione: ripresa interrotta all'operazione 4 (Gialli)"), dialogs::vbOK);
    f->ESEGUEtastoF5();
    EXPECT_TRUE(f->isLoaded());
    EXPECT_FALSE(dlg->messages().join(s("\n")).contains(s("conclusa")));
    EXPECT_TRUE(f->keyButton(0)->isEnabled());
}

// At load: an account missing from the chart closes the window with its message (the first
// missing one only); a gap of the interface leaves it open.
TEST_F(FinestraRiportoSospesi, ControlliAllApertura) {
    aperto->execute(s("DELETE FROM vlm_con WHERE CODICE IN ('0505', '0301')"));
    dlg->expectMsgBox(s("Attenzione: Conto ricavi esenti non definito nell'inerfaccia contabile."), dialogs::vbOK);
    frmRIPRsos* f = finestra();
    f->Show();
    EXPECT_FALSE(f->isLoaded());
    dlg->expectAllAnswered();

    ctx().IVAstandard.clear();
    dlg->expectMsgBox(s("Attenzione: Iva non definita in anagrafica azienda."), dialogs::vbOK);
    f = finestra();
    f->Show();
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->keyButton(5)->isEnabled());
    EXPECT_TRUE(f->keyButton(0)->isEnabled());
    f->Unload();
}

} // namespace
} // namespace velmo::yearend::test
