// The carry-over of balances: last year's closing balances of customers, suppliers and
// sub-accounts open the new year, by the sign of each balance, once however many runs; records
// missing this year come over without last year's figures; and the window's checks, keys,
// progress and messages around a run.
#include "cambio_anno_prova.h"

#include "accounting/accounting.h"
#include "registries/servizi.h"
#include "support/registri_in_ogni_prova.h"
#include "ui_CorniceCambioAnno.h"
#include "util/commands.h"
#include "yearend/frmRIPRsal.h"
#include "yearend/riporto_saldi.h"
#include "yearend/verifica_riporto.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

namespace velmo::yearend::test {
namespace {

using vb::Currency;

Currency eur(const char* t) { return Currency::fromDouble(s(t).toDouble()); }

struct Movimento {
    const char* tipo; // TCLIFOR
    const char* conto;
    const char* sezione;
    const char* importo;
};

class RiportoSaldi : public CambioAnnoTest {
protected:
    void SetUp() override {
        CambioAnnoTest::SetUp();
        accounting::registerAccounting(util::commands()); // the balances rebuilt as the full program does
        Context& c = ctx();
        c.ANNOcorrente = s("2025");
        c.DATAlavoro = QDate(2025, 1, 8);
        aperto->execute(s("UPDATE vlm_ditt SET anno = 2025"));
        prec = archivio(s("AZ0"), 2024);
        prec->execute(s("INSERT INTO vlm_ditt (DITTA, anno, codannoprec) VALUES ('Libreria Rossi', 2024, 'AZX')"));
        // A complete accounting interface, its sub-accounts in both years.
        c.IVAstandard = s("22");
        c.IVAesente = s("E");
        c.IVAtrasporto = s("22");
        const std::pair<QString*, const char*> conti[] = {
            {&c.CONTOcassa, "0101"},      {&c.CONTOriba, "0102"},          {&c.CONTOricavitrasporto, "0503"},
            {&c.CONTOvendite, "0501"},    {&c.CONTOriporto, "0201"},       {&c.CONTOivavendite, "0301"},
            {&c.CONTOabbuoni, "0601"},    {&c.CONTOricaviesenti, "0502"}, {&c.CONTOspesetrasporto, "0402"}};
        for (const auto& [campo, codice] : conti) {
            *campo = s(codice);
            for (db::Database* d : {aperto.get(), prec.get()})
                d->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"), {s(codice), s("Conto ") + s(codice)});
        }
        forms::registerForm(s("frmRIPRsal"), [] { return new frmRIPRsal; });
    }

    // A balanced entry of last year (or of `db`).
    void registra(std::initializer_list<Movimento> righe, db::Database* db = nullptr) {
        db = db ? db : prec.get();
        const qint64 op = db->scalar(s("SELECT IFNULL(MAX(OPERAZIONE), 0) + 1 FROM vlm_01m")).toLongLong();
        int n = 0;
        for (const Movimento& m : righe)
            db->execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                          "DATAINS, DESCRIZIONE) VALUES (?, ?, 'PN', ?, ?, ?, ?, '2024-06-10', 'Giroconto')"),
                        {op, ++n, s(m.tipo), s(m.conto), s(m.sezione), eur(m.importo).toVariant()});
    }

    // Last year's customers and suppliers of the shop, with the stored balances out of step with
    // their rows (as a card edited by hand or a crash leaves them).
    void annoConMovimenti() {
        prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, CITTA, SALDODARE) VALUES ('C001', 'Rossi Anna', 'Roma', 99), "
                        "('C002', 'Bianchi Luca', 'Rieti', 0), ('C003', 'Verdi Ugo', 'Rieti', 0)"));
        prec->execute(s("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F001', 'Editrice Sole'), ('F002', 'Carta Srl')"));
        for (const char* c : {"C001", "C002", "C003"})
            aperto->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"), {s(c), s("Cliente ") + s(c)});
        aperto->execute(s("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F001', 'Editrice Sole'), ('F002', 'Carta Srl')"));
        registra({{"C", "C001", "D", "1000"}, {"O", "0501", "A", "1000"}});
        registra({{"O", "0101", "D", "1250"}, {"C", "C001", "A", "1250"}});
        registra({{"C", "C002", "D", "1250"}, {"O", "0501", "A", "1250"}});
        registra({{"O", "0101", "D", "1000"}, {"C", "C002", "A", "1000"}});
        registra({{"C", "C003", "D", "500"}, {"O", "0501", "A", "500"}});
        registra({{"O", "0101", "D", "500"}, {"C", "C003", "A", "500"}});
        registra({{"O", "0402", "D", "300"}, {"F", "F001", "A", "300"}});
        registra({{"F", "F002", "D", "40.5"}, {"O", "0101", "A", "40.5"}});
    }

    // The opening rows of the open archive: "tipo conto" -> "sezione importo".
    std::map<QString, QString> aperture() {
        std::map<QString, QString> r;
        db::Recordset m = aperto->openRecordset(s("SELECT * FROM vlm_01m WHERE TIPOMOMA = 'AC'"));
        for (; !m.EOF_(); m.MoveNext()) {
            const QString chiave = m[s("TCLIFOR")].str() + QLatin1Char(' ') + m[s("CONTO")].str();
            EXPECT_EQ(r.count(chiave), 0u) << chiave.toStdString() << " aperto due volte";
            r[chiave] = m[s("SEZIONE")].str() + QLatin1Char(' ') + QString::number(m[s("IMPORTODOC")].cur().toDouble(), 'f', 2);
        }
        return r;
    }

    // Every customer, supplier and sub-account of last year opens the year with the balance its
    // rows closed with (whatever its card stored).
    void saldiComeAnnoPrecedente() {
        for (const auto& [t, tipo] : {std::pair{"vlm_cl", "C"}, std::pair{"vlm_fo", "F"}, std::pair{"vlm_con", "O"}}) {
            db::Recordset p = prec->openRecordset(s("SELECT CODICE FROM %1").arg(s(t)));
            for (; !p.EOF_(); p.MoveNext()) {
                const QString codice = p[s("CODICE")].str();
                if (codice.trimmed().isEmpty())
                    continue;
                const QVariant chiuso = prec->scalar(
                    s("SELECT TOTAL(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM vlm_01m WHERE "
                      "TCLIFOR = ? AND CONTO = ?"),
                    {s(tipo), codice});
                const QVariant ora =
                    aperto->scalar(s("SELECT SALDODARE - SALDOAVERE FROM %1 WHERE CODICE = ?").arg(s(t)), {codice});
                EXPECT_EQ(Currency::fromVariant(ora), Currency::fromVariant(chiuso)) << t << ' ' << codice.toStdString();
            }
        }
    }

    static Currency importo(db::Database& d, const char* sql) { return Currency::fromVariant(d.scalar(s(sql))); }

    EsitoSaldi esegui(const Avanzamento& av = {}) {
        return RIPRENDEsaldi(*aperto, *prec, ctx().DATAlavoro, ctx().UTENTEcorrente, av);
    }

    db::DatabasePtr prec;
};

// The sign rule over customers, suppliers and sub-accounts alike, with last year's balances
// rebuilt from its rows first; with the program's recalculation and with the registries' own.
TEST_F(RiportoSaldi, SaldiApertiSecondoIlSegno) {
    for (const bool contabilita : {true, false}) {
        SCOPED_TRACE(contabilita ? "con la contabilità" : "senza la contabilità");
        auto gancio = registries::servizi().RICALCOLAcogeArchivio;
        if (!contabilita)
            registries::servizi().RICALCOLAcogeArchivio = nullptr;
        annoConMovimenti();
        const auto base = posting::verifica::riferimento(*prec);
        const EsitoSaldi e = esegui();
        registries::servizi().RICALCOLAcogeArchivio = gancio;

        const std::map<QString, QString> attese{
            {s("C C001"), s("A 250.00")},  {s("C C002"), s("D 250.00")}, {s("F F001"), s("A 300.00")},
            {s("F F002"), s("D 40.50")}, {s("O 0501"), s("A 2750.00")}, {s("O 0101"), s("D 2709.50")},
            {s("O 0402"), s("D 300.00")}};
        EXPECT_EQ(aperture(), attese);
        EXPECT_EQ(e.righe, 7);
        EXPECT_EQ(e.clienti, 3);
        EXPECT_EQ(e.fornitori, 2);
        EXPECT_EQ(e.conti, 9);
        // The fields of an opening row, and nothing that ties it to an operation.
        db::Recordset m = aperto->openRecordset(s("SELECT * FROM vlm_01m WHERE CONTO = 'C001'"));
        ASSERT_FALSE(m.EOF_());
        EXPECT_EQ(m[s("DESCRIZIONE")].str(), s("Apertura conti"));
        EXPECT_EQ(m[s("TIPOMOVIMENTO")].str(), s("P"));
        EXPECT_EQ(m[s("DATAINS")].value().toDate(), QDate(2025, 1, 1));
        EXPECT_EQ(m[s("UTENTE")].str(), s("dizovu"));
        EXPECT_TRUE(m[s("OPERAZIONE")].isNull());
        EXPECT_EQ(m[s("OPERMOMA")].toLong(), 0);
        // The closed year keeps its stored balances, even where they are out of step with its
        // rows (C001 had 99 in debit more): the carry-over only reads it.
        EXPECT_EQ(prec->scalar(s("SELECT SALDODARE || ' ' || SALDOAVERE || ' ' || SALDO FROM vlm_cl WHERE CODICE = 'C001'"))
                      .toString(),
                  s("99.0 0.0 0.0"));
        saldiComeAnnoPrecedente();
        EXPECT_TRUE(testing::archivioCoerente(*aperto));
        EXPECT_TRUE(testing::archivioCoerente(*prec, &base));
        for (db::Database* d : {aperto.get(), prec.get()})
            for (const char* t : {"vlm_01m", "vlm_cl", "vlm_fo"})
                d->execute(s("DELETE FROM ") + s(t));
    }
}

// A delivery note invoiced by a deferred invoice keeps its entry (the invoice posts it no
// more): its customer opens the year owing it. The closed year is only read, and the openings
// are dated on the new year's first day also while the working date stands in the old year.
TEST_F(RiportoSaldi, DocumentiDiUnaFatturaDifferitaRestanoNelSaldo) {
    ctx().DATAlavoro = QDate(2024, 12, 30);
    prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, SALDODARE, SALDOAVERE, SALDO) VALUES "
                    "('ROSSI', 'Rossi Anna', 631.78, 0, 631.78)"));
    aperto->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi Anna')"));
    // Two delivery notes taken over by invoice 500, and a sale of the year, each with what its
    // entry leaves to collect.
    prec->execute(s("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, OPEFATDIF, TESTFATT, DIFFERENZA) VALUES "
                    "(60, 'VF', 'ROSSI', 'C', 70, 500, 'N', 300), (61, 'VF', 'ROSSI', 'C', 71, 500, 'N', 112.73)"));
    prec->execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, DIFFERENZA) VALUES "
                    "(500, 'VF', 'ROSSI', 'C', 0, 0), (80, 'VF', 'ROSSI', 'C', 90, 219.05)"));
    const struct {
        int operco, operazione;
        const char *cliente, *ricavo, *iva;
    } registrazioni[] = {{70, 60, "300.00", "245.90", "54.10"}, {71, 61, "112.73", "92.40", "20.33"},
                         {90, 80, "219.05", "179.55", "39.50"}};
    for (const auto& r : registrazioni) {
        int n = 0;
        for (const auto& [tipo, conto, sezione, importo] :
             {std::tuple{"C", "ROSSI", "D", r.cliente}, {"O", "0501", "A", r.ricavo}, {"O", "0301", "A", r.iva}}) {
            prec->execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                            "IMPORTODOC, DATAINS) VALUES (?, ?, ?, 'VF', ?, ?, ?, ?, '2024-05-02')"),
                          {r.operco, ++n, r.operazione, s(tipo), s(conto), s(sezione), eur(importo).toVariant()});
            if (s(tipo) == s("O"))
                prec->execute(s("UPDATE vlm_con SET SALDOAVERE = SALDOAVERE + ?, SALDO = SALDO - ? WHERE CODICE = ?"),
                              {eur(importo).toVariant(), eur(importo).toVariant(), s(conto)});
        }
    }
    EXPECT_TRUE(testing::archivioCoerente(*prec));
    const QString saldiPrec = s("SELECT (SELECT GROUP_CONCAT(CODICE || ' ' || SALDODARE || ' ' || SALDOAVERE) FROM vlm_cl) "
                                "|| '|' || (SELECT GROUP_CONCAT(CODICE || ' ' || SALDODARE || ' ' || SALDOAVERE) FROM vlm_con)");
    const QString primaPrec = testo(*prec, saldiPrec);
    esegui();
    EXPECT_EQ(aperture().at(s("C ROSSI")), s("D 631.78"));
    EXPECT_EQ(importo(*aperto, "SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'"), eur("631.78"));
    // The opening entry balances: what the customer owes stands against revenue and VAT.
    EXPECT_EQ(importo(*aperto, "SELECT TOTAL(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM vlm_01m"),
              Currency());
    EXPECT_EQ(testo(*aperto, s("SELECT GROUP_CONCAT(DISTINCT DATAINS) FROM vlm_01m WHERE TIPOMOMA = 'AC'")), s("2025-01-01"));
    saldiComeAnnoPrecedente();
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    EXPECT_TRUE(testing::archivioCoerente(*prec));
    EXPECT_EQ(testo(*prec, saldiPrec),
              primaPrec);
}

// Records missing this year come from last year: customers and suppliers whole but for the
// balances, which the year computes; sub-accounts with code, description, kind and classification.
// A sub-account's empty classification takes its ledger's only when it opens with a balance;
// a blank code is passed over.
TEST_F(RiportoSaldi, AnagraficheMancantiEClassificaDalMastro) {
    prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, VIA, CITTA, PIVA, SALDODARE, SALDOAVERE, SALDO) VALUES "
                    "('C010', 'Neri Paola', 'Via Po 3', 'Terni', '01234567890', 77, 0, 77), "
                    "('C011', 'Gialli Sara', 'Via Tevere 9', 'Orte', '', 0, 0, 0), ('  ', 'Senza codice', '', '', '', 5, 0, 5)"));
    aperto->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C011', 'Gialli Sara (nuovo indirizzo)')"));
    prec->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION, TIPO, CLASSIFICA, MASTRO) VALUES "
                    "('0701', 'Banca', 'AT', 'P', 'M7'), ('0801', 'Fitti', 'CO', '', 'M8'), ('0802', 'Bolli', 'CO', '', 'M8')"));
    aperto->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION, MASTRO) VALUES ('0801', 'Fitti', 'M8'), "
                      "('0802', 'Bolli', 'M8')"));
    aperto->execute(s("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('MS', 'M8', 'Costi', 'a')"));
    registra({{"O", "0801", "D", "600"}, {"O", "0701", "A", "600"}});
    registra({{"O", "0802", "D", "20"}, {"O", "0802", "A", "20"}, {"C", "C011", "D", "15"}, {"O", "0501", "A", "15"}});

    const EsitoSaldi e = esegui();
    EXPECT_EQ(e.clienti, 2);
    EXPECT_EQ(e.aggiunti, 2); // C010 and 0701
    EXPECT_EQ(testo(*aperto, s("SELECT RAGSOC || '|' || VIA || '|' || CITTA || '|' || PIVA || '|' || SALDODARE || '|' || "
                               "SALDO FROM vlm_cl WHERE CODICE = 'C010'")),
              s("Neri Paola|Via Po 3|Terni|01234567890|0.0|0.0"));
    EXPECT_EQ(testo(*aperto, s("SELECT RAGSOC FROM vlm_cl WHERE CODICE = 'C011'")), s("Gialli Sara (nuovo indirizzo)"));
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_cl WHERE TRIM(CODICE) = ''")).toInt(), 0);
    EXPECT_EQ(testo(*aperto, s("SELECT DESCRIZION || '|' || TIPO || '|' || CLASSIFICA || '|' || IFNULL(MASTRO, '') "
                               "FROM vlm_con WHERE CODICE = '0701'")),
              s("Banca|AT|P|"));
    EXPECT_EQ(testo(*aperto, s("SELECT CLASSIFICA FROM vlm_con WHERE CODICE = '0801'")), s("A"));
    EXPECT_EQ(testo(*aperto, s("SELECT IFNULL(CLASSIFICA, '') FROM vlm_con WHERE CODICE = '0802'")), QString());
    const std::map<QString, QString> attese{
        {s("O 0801"), s("D 600.00")}, {s("O 0701"), s("A 600.00")}, {s("C C011"), s("D 15.00")}, {s("O 0501"), s("A 15.00")}};
    EXPECT_EQ(aperture(), attese);
    saldiComeAnnoPrecedente();
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

// The chart's classes: assets, liabilities and other accounts open with their balance; costs and
// revenues open nothing, their result closed into the carry-over account (beside what that
// account carries itself), so the opening still balances. A class comes from the sub-account,
// else from its ledger; an account without one is carried as before.
TEST_F(RiportoSaldi, CostiERicaviChiusiNelContoRiporti) {
    prec->execute(s("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('MS', '03', 'Erario conto iva', 'T'), "
                    "('MS', '04', 'Costi', 'c')"));
    prec->execute(s("UPDATE vlm_con SET CLASSIFICA = 'A' WHERE CODICE = '0101'"));
    prec->execute(s("UPDATE vlm_con SET MASTRO = '03' WHERE CODICE = '0301'"));
    prec->execute(s("UPDATE vlm_con SET CLASSIFICA = 'R' WHERE CODICE IN ('0501', '0503')"));
    prec->execute(s("UPDATE vlm_con SET MASTRO = '04' WHERE CODICE = '0402'"));
    prec->execute(s("UPDATE vlm_con SET CLASSIFICA = 'T' WHERE CODICE = '0201'"));
    prec->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION, CLASSIFICA) VALUES ('0701', 'Mutuo', 'P'), "
                    "('0801', 'Senza classe', '')"));
    prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C001', 'Rossi Anna'), ('C002', 'Bianchi Luca')"));
    prec->execute(s("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F001', 'Editrice Sole')"));
    registra({{"C", "C001", "D", "122"}, {"O", "0501", "A", "100"}, {"O", "0301", "A", "22"}});
    registra({{"O", "0101", "D", "122"}, {"C", "C001", "A", "122"}});
    registra({{"C", "C002", "D", "61"}, {"O", "0501", "A", "50"}, {"O", "0301", "A", "11"}});
    registra({{"O", "0402", "D", "30"}, {"F", "F001", "A", "30"}});
    registra({{"O", "0503", "D", "5"}, {"O", "0101", "A", "5"}});   // a revenue given back
    registra({{"O", "0101", "D", "400"}, {"O", "0701", "A", "400"}}); // a loan
    registra({{"O", "0201", "D", "10"}, {"O", "0801", "A", "10"}});   // carried from the year before
    const auto base = posting::verifica::riferimento(*prec);
    const InizioRiporto inizio = inizioRiporto(*aperto, *prec);

    esegui();
    // Costs 30 less revenues 145 (150 − 5): a result of 115 in credit, against 10 in debit carried.
    const std::map<QString, QString> attese{
        {s("C C002"), s("D 61.00")},  {s("F F001"), s("A 30.00")},  {s("O 0101"), s("D 517.00")},
        {s("O 0301"), s("A 33.00")},  {s("O 0701"), s("A 400.00")}, {s("O 0801"), s("A 10.00")},
        {s("O 0201"), s("A 105.00")}};
    EXPECT_EQ(aperture(), attese);
    EXPECT_EQ(importo(*aperto, "SELECT TOTAL(CASE SEZIONE WHEN 'D' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM vlm_01m "
                               "WHERE TIPOMOMA = 'AC'"),
              Currency());
    for (const char* c : {"0402", "0501", "0503"})
        EXPECT_EQ(Currency::fromVariant(aperto->scalar(s("SELECT SALDO FROM vlm_con WHERE CODICE = ?"), {s(c)})), Currency())
            << c;
    for (const DifferenzaRiporto& d : verificaRiporto(*aperto, *prec, {PassoRiporto::Saldi}, &inizio))
        ADD_FAILURE() << d.testo().toStdString();
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    EXPECT_TRUE(testing::archivioCoerente(*prec, &base));
    // Run again, the same opening.
    esegui();
    EXPECT_EQ(aperture(), attese);
}

// A second run replaces the first: nothing twice, an account whose balance went to zero meanwhile
// loses its opening and its balance with it, and the year's own rows stay and keep counting.
TEST_F(RiportoSaldi, SecondaRipresaNonRiportaDueVolte) {
    annoConMovimenti();
    esegui();
    registra({{"C", "C001", "D", "80"}, {"O", "0501", "A", "80"}}, aperto.get()); // a sale of the new year
    registra({{"O", "0101", "D", "250"}, {"C", "C002", "A", "250"}});            // C002 paid late last year
    const EsitoSaldi e = esegui();
    EXPECT_EQ(e.tolte, 7);
    const std::map<QString, QString> attese{
        {s("C C001"), s("A 250.00")},  {s("F F001"), s("A 300.00")},  {s("F F002"), s("D 40.50")},
        {s("O 0501"), s("A 2750.00")}, {s("O 0101"), s("D 2959.50")}, {s("O 0402"), s("D 300.00")}};
    EXPECT_EQ(aperture(), attese);
    EXPECT_EQ(testo(*aperto, s("SELECT SALDODARE || ' ' || SALDOAVERE FROM vlm_cl WHERE CODICE = 'C002'")), s("0.0 0.0"));
    EXPECT_EQ(importo(*aperto, "SELECT SALDO FROM vlm_cl WHERE CODICE = 'C001'"), eur("-170"));
    EXPECT_EQ(importo(*aperto, "SELECT SALDO FROM vlm_con WHERE CODICE = '0501'"), eur("-2830"));
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
    // A third run over unchanged years changes nothing.
    esegui();
    EXPECT_EQ(aperture(), attese);
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

// The progress counts the handled records against the table's, blank codes left out; a stop
// at any point, or a failed write, leaves both archives as they were.
TEST_F(RiportoSaldi, AvanzamentoEAnnullamento) {
    annoConMovimenti();
    prec->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('', 'Vuoto'), ('   ', 'Nullo'), ('C004', 'Blu Ada')"));
    QStringList clienti;
    esegui(Avanzamento([&](const QString& fase, const QString& voce, qint64, qint64) {
        if (fase == s("Archivio in elaborazione: Clienti."))
            clienti << voce;
        return true;
    }));
    EXPECT_EQ(clienti, (QStringList{s("6/1    C002  Bianchi Luca"), s("6/2    C004  Blu Ada"),
                                    s("6/3    C001  Rossi Anna"), s("6/4    C003  Verdi Ugo")}));

    for (db::Database* d : {aperto.get(), prec.get()})
        d->execute(s("DELETE FROM vlm_01m WHERE TIPOMOMA = 'AC'"));
    prec->execute(s("UPDATE vlm_cl SET SALDODARE = 99 WHERE CODICE = 'C001'"));
    aperto->execute(s("DELETE FROM vlm_cl WHERE CODICE = 'C004'"));
    auto statoDi = [](db::Database& d) {
        return d.scalar(s("SELECT (SELECT COUNT(*) FROM vlm_01m) || '/' || (SELECT COUNT(*) FROM vlm_cl) || '/' || "
                          "(SELECT TOTAL(SALDODARE) + TOTAL(SALDOAVERE) FROM vlm_cl) || '/' || "
                          "(SELECT TOTAL(SALDODARE) FROM vlm_con)"))
            .toString();
    };
    const QString primaCorrente = statoDi(*aperto), primaPrecedente = statoDi(*prec);
    // Stopped before anything, at the first and a later customer, a supplier, before the last rebuild.
    for (int fermata : {1, 3, 5, 8, 18}) {
        SCOPED_TRACE(fermata);
        int passi = 0;
        EXPECT_THROW(esegui(Avanzamento([&](const QString&, const QString&, qint64, qint64) { return ++passi < fermata; })),
                     Annullato);
        EXPECT_EQ(statoDi(*aperto), primaCorrente);
        EXPECT_EQ(statoDi(*prec), primaPrecedente);
    }
    // A write refused half-way (the disk full on a supplier's row).
    aperto->execute(s("CREATE TRIGGER pieno BEFORE INSERT ON vlm_01m WHEN NEW.CONTO = 'F002' "
                      "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    EXPECT_THROW(esegui(), JetError);
    EXPECT_EQ(statoDi(*aperto), primaCorrente);
    EXPECT_EQ(statoDi(*prec), primaPrecedente);
}

// The window: the interface checked when it opens and again at F5; a gap of the interface keeps
// it open and runs nothing, a missing account closes it.
TEST_F(RiportoSaldi, ControlliDellInterfaccia) {
    annoConMovimenti();
    frmRIPRsal* f = forms::instance<frmRIPRsal>(s("frmRIPRsal"));
    ctx().CONTOabbuoni.clear();
    dlg->expectMsgBox(s("Attenzione: Sottoconto Abbuoni passivi non definito nell'interfaccia contabile (menu utilità)."),
                      dialogs::vbOK);
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->keyButton(5)->isEnabled());
    dlg->expectMsgBox(s("Sottoconto Abbuoni passivi non definito"), dialogs::vbOK);
    f->keyButton(5)->click(); // no question: the run does not start
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
    f->ESEGUEtastoESC();
    forms::destroyInstances();

    // Each of the interface's accounts must be a sub-account of the year.
    ctx().CONTOabbuoni = s("0601");
    const std::pair<QString Context::*, const char*> casi[] = {
        {&Context::CONTOricaviesenti, "Attenzione: Conto ricavi esenti non definito nell'inerfaccia contabile."},
        {&Context::CONTOvendite, "Attenzione: Conto ricavi non definito nell'inerfaccia contabile."},
        {&Context::CONTOivavendite, "Attenzione: Conto iva vendite non definito nell'inerfaccia contabile."},
        {&Context::CONTOspesetrasporto, "Attenzione: Conto trasporti non definito nell'inerfaccia contabile."},
        {&Context::CONTOriba, "Attenzione: Conto ricevute bancarie non definito nell'inerfaccia contabile."},
        {&Context::CONTOriporto, "Attenzione: Conto riporti non definito nell'inerfaccia contabile."},
    };
    for (const auto& [campo, messaggio] : casi) {
        SCOPED_TRACE(messaggio);
        const QString codice = ctx().*campo;
        aperto->execute(s("DELETE FROM vlm_con WHERE CODICE = ?"), {codice});
        dlg->expectMsgBox(s(messaggio), dialogs::vbOK);
        f = forms::instance<frmRIPRsal>(s("frmRIPRsal"));
        f->Show();
        EXPECT_FALSE(f->isLoaded());
        EXPECT_FALSE(f->DBprecedente);
        forms::destroyInstances();
        aperto->execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, 'Conto')"), {codice});
    }
    // Taken away while the window is open: F5 tells it and closes the window.
    f = forms::instance<frmRIPRsal>(s("frmRIPRsal"));
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    aperto->execute(s("DELETE FROM vlm_con WHERE CODICE = '0201'"));
    dlg->expectMsgBox(s("Attenzione: Conto riporti non definito nell'inerfaccia contabile."), dialogs::vbOK);
    f->keyButton(5)->click();
    EXPECT_FALSE(f->isLoaded());
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
}

// From F5 to the end: No runs nothing; during the run F5 and Esc do nothing and the window stays;
// an empty table of last year is told and the others are carried; the end message, and the
// window closes with last year's archive.
TEST_F(RiportoSaldi, RipresaDaF5) {
    annoConMovimenti();
    prec->execute(s("DELETE FROM vlm_fo"));
    prec->execute(s("DELETE FROM vlm_01m WHERE OPERAZIONE IN (SELECT OPERAZIONE FROM vlm_01m WHERE TCLIFOR = 'F')"));
    frmRIPRsal* f = forms::instance<frmRIPRsal>(s("frmRIPRsal"));
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    EXPECT_EQ(f->ui->ARTinela->title(), s("Archivio in eleborazione"));
    dlg->expectMsgBox(s("Si vuole procedere con la ripresa dei saldi finali dell'anno precedente ?"), dialogs::vbNo);
    QTest::keyClick(f->ui->txtragsoc, Qt::Key_F5);
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
    ASSERT_TRUE(f->isLoaded());

    bool durante = false;
    QString fase;
    dlg->expectMsgBox(s("ripresa dei saldi"), dialogs::vbYes);
    dlg->expectMsgBox(s("Attenzione: Nessun record nell'archivio anagrafica FORNITORI"), dialogs::vbOK);
    dlg->expectMsgBox(s("Ripresa dati conclusa."), dialogs::vbOK);
    QObject::connect(f->ui->txtartinela, &QLineEdit::textChanged, f, [&] {
        if (durante || f->ui->txtartinela->text().isEmpty())
            return;
        durante = true;
        fase = f->ui->ARTinela->title();
        EXPECT_FALSE(f->keyButton(5)->isEnabled());
        EXPECT_FALSE(f->keyButton(0)->isEnabled());
        f->ESEGUEtastoF5();
        f->ESEGUEtastoESC();
        EXPECT_FALSE(f->Unload());
    });
    f->keyButton(5)->click();
    EXPECT_TRUE(durante);
    EXPECT_EQ(fase, s("Archivio in elaborazione: Clienti."));
    EXPECT_FALSE(f->isLoaded());
    EXPECT_FALSE(f->DBprecedente);
    const std::map<QString, QString> attese{
        {s("C C001"), s("A 250.00")}, {s("C C002"), s("D 250.00")}, {s("O 0501"), s("A 2750.00")}, {s("O 0101"), s("D 2750.00")}};
    EXPECT_EQ(aperture(), attese);
    saldiComeAnnoPrecedente();
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

// A failed write is told, nothing of the run stays, the window stays open to try again, and the
// end message is not shown; Cancel the same.
TEST_F(RiportoSaldi, ErroreEAnnullaDallaFinestra) {
    annoConMovimenti();
    aperto->execute(s("CREATE TRIGGER pieno BEFORE INSERT ON vlm_01m WHEN NEW.CONTO = 'F002' "
                      "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    frmRIPRsal* f = forms::instance<frmRIPRsal>(s("frmRIPRsal"));
    f->Show();
    ASSERT_TRUE(f->isLoaded());
    dlg->expectMsgBox(s("ripresa dei saldi"), dialogs::vbYes);
    dlg->expectMsgBox(s("nessun saldo è stato ripreso."), dialogs::vbOK);
    f->keyButton(5)->click();
    EXPECT_EQ(dlg->lastMessage().left(19), s("Attenzione: errore "));
    EXPECT_TRUE(f->isLoaded());
    EXPECT_TRUE(f->keyButton(5)->isEnabled());
    EXPECT_TRUE(f->keyButton(0)->isEnabled());
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
    EXPECT_EQ(importo(*prec, "SELECT SALDODARE FROM vlm_cl WHERE CODICE = 'C001'"), eur("99"));

    aperto->execute(s("DROP TRIGGER pieno"));
    dlg->expectMsgBox(s("ripresa dei saldi"), dialogs::vbYes);
    dlg->expectMsgBox(s("Elaborazione annullata: nessun saldo è stato ripreso."), dialogs::vbOK);
    QObject::connect(f->ui->txtartinela, &QLineEdit::textChanged, f, [&] {
        if (f->ui->cmdAnnulla->isEnabled())
            f->ui->cmdAnnulla->click();
    });
    f->keyButton(5)->click();
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
    EXPECT_TRUE(testing::archivioCoerente(*aperto));
}

} // namespace
} // namespace velmo::yearend::test
