// The open items on an archive of many kinds of movement: every line of the list and every state
// stored on the journal, for customers and suppliers, open items only or all, every sort, are
// what they were before the list was built in one pass per account: kept in
// dati/partite_aperte.txt (VELMO_REGISTRA=1 writes it anew).
#include "accounting/partite_aperte.h"
#include "fixture_registri.h"
#include "support/riferimento.h"
#include "support/piani_query.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

class PartiteRiferimento : public test::RegistriTest {
protected:
    quint32 seme = 4242;
    quint32 caso(quint32 n) {
        seme = seme * 1103515245u + 12345u;
        return (seme >> 16) % n;
    }
    template <typename T, size_t N>
    const T& uno(const T (&v)[N]) {
        return v[caso(N)];
    }

    // Customers and suppliers with every shape of name, place and balance, and their movements:
    // openings, invoices and credit notes, collections linked by number with or without their
    // kind, numbers written in other letter cases, rows without number, without amount or with
    // an amount off by a cent, sides and kinds written in odd ways, states left by earlier runs.
    void archivioVario() {
        db::Transaction t(*arc);
        static const char* const citta[] = {"Milano", "Torino", "", "Città di Castello"};
        static const char* const zone[] = {"Z1", "Z2", ""};
        for (int i = 0; i < 24; ++i) {
            const bool fornitore = i >= 16;
            const QString codice = fornitore ? QStringLiteral("FO%1").arg(i) : QStringLiteral("CL%1").arg(i, 2, 10, QLatin1Char('0'));
            const double saldo = i % 5 == 0 ? 0.0 : (i % 3 == 0 ? -1.0 : 1.0) * (10 + i * 7.25);
            parte(fornitore ? "vlm_fo" : "vlm_cl", qPrintable(codice), qPrintable(QStringLiteral("Ragione %1").arg(char('Z' - i))),
                  saldo, QStringLiteral("CAP, CITTA, TELEFONO, CODZONA, CODAGE, PROV, PIVA, CF"),
                  {i % 4 == 0 ? QString() : QStringLiteral("201%1").arg(i % 10), QString::fromUtf8(uno(citta)),
                   QStringLiteral("02 %1").arg(i), QLatin1String(uno(zone)), i % 6 == 0 ? QStringLiteral("AG1") : QString(),
                   i % 2 ? QStringLiteral("MI") : QStringLiteral("TO"), i % 3 ? QStringLiteral("0123456789%1").arg(i % 10) : QString(),
                   QString()});
        }
        parte("vlm_cl", "CL-GE", "GENERICO", 5);
        parte("vlm_cl", "GEN", "GENERICO 2", 5);
        parte("vlm_cl", "", "SENZA CODICE", 5);
        static const char* const numeri[] = {"12", "9", "0012", "12a", "A1", "a1", "F/7", "f/7", "", "100", "7.5",
                                             "Fà1", "FÀ1", " 3", "2"};
        static const char* const tipi[] = {"VF", "NC", "", "vf", "Nc", "AM", "BF", "AC", "GC"};
        static const char* const sezioni[] = {"D", "A", "d", "a", "", "X"};
        static const char* const stati[] = {"", "A", "C", "a"};
        static const double importi[] = {100, 64.38, 0.01, 99.99, 100.004, 100.005, 0, 12.5, 80, 40};
        int op = 1000;
        for (int i = 0; i < 24; ++i) {
            const bool fornitore = i >= 16;
            const QString codice = fornitore ? QStringLiteral("FO%1").arg(i) : QStringLiteral("CL%1").arg(i, 2, 10, QLatin1Char('0'));
            const QString conto = i % 7 == 3 ? codice.toLower() : codice;
            const QString tclifor = fornitore ? (i % 2 ? QStringLiteral("F") : QStringLiteral("f"))
                                              : (i % 4 == 1 ? QStringLiteral("c") : QStringLiteral("C"));
            const int righe = 4 + int(caso(14));
            for (int r = 0; r < righe; ++r) {
                ++op;
                const char* numero = uno(numeri);
                const char* tipo = r == 0 && caso(2) ? "AC" : uno(tipi);
                const bool proprio = caso(3) == 0;
                const QDate doc = QDate(2025, 1, 1).addDays(int(caso(60)));
                const double importo = uno(importi);
                arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, CONTO, TCLIFOR, "
                                            "SEZIONE, IMPORTODOC, DOCUMENTO, DAMAGAZZ, DESCRIZIONE, DATADOC, DATAINS, "
                                            "TESTPARTITA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {caso(5) == 0 ? op - 1 : op, 1 + int(caso(3)), proprio ? QVariant(op) : QVariant(caso(2) ? 0 : op),
                              caso(12) == 0 ? QVariant() : QVariant(QLatin1String(tipo)), conto, tclifor,
                              caso(15) == 0 ? QVariant() : QVariant(QLatin1String(uno(sezioni))),
                              caso(20) == 0 ? QVariant() : QVariant(importo),
                              caso(15) == 0 ? QVariant() : QVariant(QString::fromUtf8(numero)), proprio,
                              QStringLiteral("Movimento numero %1 della prova").arg(op),
                              caso(6) == 0 ? QVariant() : QVariant(doc), doc.addDays(int(caso(20))),
                              caso(5) == 0 ? QVariant() : QVariant(QLatin1String(uno(stati)))});
                // A collection of the same document, often of the same day.
                if (caso(2) && *numero) {
                    ++op;
                    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, CONTO, TCLIFOR, "
                                                "SEZIONE, IMPORTODOC, DOCUMENTO, DAMAGAZZ, DESCRIZIONE, DATAINS) VALUES "
                                                "(?, 1, 0, ?, ?, ?, ?, ?, ?, 0, 'Incasso', ?)"),
                                 {op, caso(2) ? QString() : QLatin1String(tipo), conto, tclifor,
                                  fornitore ? QStringLiteral("D") : QStringLiteral("A"), caso(2) ? importo : uno(importi),
                                  caso(4) == 0 ? QString::fromUtf8(numero).toLower() : QString::fromUtf8(numero),
                                  doc.addDays(int(caso(3)))});
                }
            }
        }
        // Lines of other parties and of the ledger under the same codes.
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO) "
                                    "VALUES (5000, 1, 'F', 'CL01', 'A', 50, '12'), (5001, 1, '', 'CL01', 'D', 50, '12')"));
        t.commit();
    }

    // Every journal line's state, in the order the lines were written.
    QString statiScritti() {
        QStringList s;
        db::Recordset r = arc->openRecordset(QStringLiteral("SELECT rowid, TESTPARTITA FROM vlm_01m ORDER BY rowid"));
        for (; !r.EOF_(); r.MoveNext())
            s << r[QStringLiteral("TESTPARTITA")].str();
        return s.join(QLatin1Char(','));
    }
};

TEST_F(PartiteRiferimento, EveryLineAndStateAsItWasOnAVariedArchive) {
    archivioVario();
    struct Caso {
        const char* tipo;
        bool aperte, zero;
        const char* ordinamento;
        const char* zona;
    };
    const Caso casi[] = {{"C", false, false, "DE", ""}, {"C", true, false, "DE", ""}, {"C", true, true, "CO", ""},
                         {"C", false, true, "MA", ""},  {"C", true, false, "", "Z1"},  {"F", false, false, "DE", ""},
                         {"F", true, true, "CO", ""},   {"F", true, false, "DE", "Z2"}, {"", true, false, "DE", ""}};
    QString tutto;
    for (const Caso& c : casi) {
        ParametriPartite p;
        p.tipo = QLatin1String(c.tipo);
        p.soloAperte = c.aperte;
        p.includiZero = c.zero;
        p.ordinamento = QLatin1String(c.ordinamento);
        p.zona = QLatin1String(c.zona);
        const Partitari r = CARICApartite(*arc, p);
        tutto += QStringLiteral("## '%1' %2 %3 '%4' '%5': %6 selezionati, %7 listati, totale %8\n")
                     .arg(QLatin1String(c.tipo))
                     .arg(c.aperte)
                     .arg(c.zero)
                     .arg(QLatin1String(c.ordinamento), QLatin1String(c.zona))
                     .arg(r.selezionati)
                     .arg(r.listati)
                     .arg(r.TOTALEgenerale.raw());
        for (const RigaRaggruppata& x : r.righe)
            tutto += x.celle.join(QLatin1Char('|')) + QLatin1Char('|') + x.tag + QLatin1Char('\n');
        tutto += QStringLiteral("stati: ") + statiScritti() + QLatin1Char('\n');
    }
    velmo::testing::confrontaConRiferimento(QStringLiteral(VELMO_ACCOUNTING_DATI "/partite_aperte.txt"), tutto, 300);
}

// What the list reads for each account finds the account's lines through an index, on a year's
// archive too: only the selection of the accounts reads its table whole.
TEST_F(PartiteRiferimento, EachAccountsLinesAreFoundThroughAnIndex) {
    archivioVario();
    velmo::testing::RaccoltaIstruzioni raccolta(*arc);
    for (const char* tipo : {"C", "F"})
        for (bool aperte : {false, true}) {
            ParametriPartite p;
            p.tipo = QLatin1String(tipo);
            p.soloAperte = aperte;
            p.ordinamento = QStringLiteral("DE");
            raccolta.accendi();
            CARICApartite(*arc, p);
            raccolta.spegni();
        }
    for (auto statistiche : {&velmo::testing::senzaStatistiche, &velmo::testing::statisticheArchivioGrande}) {
        statistiche(*arc);
        const QStringList scansioni = velmo::testing::scansioniTabelleGrandi(*arc, raccolta.istruzioni(), 2);
        EXPECT_TRUE(scansioni.isEmpty()) << scansioni.join(QLatin1Char('\n')).toStdString();
    }
}

// The list built again on an archive whose states it already wrote changes no line of it.
TEST_F(PartiteRiferimento, AListBuiltAgainWritesNoState) {
    archivioVario();
    ParametriPartite p;
    p.tipo = QStringLiteral("C");
    p.soloAperte = true;
    p.ordinamento = QStringLiteral("DE");
    const Partitari prima = CARICApartite(*arc, p);
    const int scritte = sqlite3_total_changes(arc->handle());
    const Partitari dopo = CARICApartite(*arc, p);
    EXPECT_EQ(sqlite3_total_changes(arc->handle()), scritte);
    ASSERT_EQ(dopo.righe.size(), prima.righe.size());
    for (size_t i = 0; i < dopo.righe.size(); ++i)
        EXPECT_EQ(dopo.righe[i].celle, prima.righe[i].celle) << i;
}

} // namespace
