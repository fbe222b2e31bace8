// The article card report on an archive of many kinds of movement: every line computed for each
// code kind, price format, price mode and filter, and every line the window's list shows, in
// its order and after sorting it by a column, with each line's description, are what they were
// before the list wrote its lines only as it shows them: kept in dati/scheda_articolo.txt
// (VELMO_REGISTRA=1 writes it anew).
#include "archivio_report.h"

#include "platform/forms.h"
#include "reports/frmSTAscheart.h"
#include "reports/reports.h"
#include "reports/scheda_articolo.h"
#include "support/piani_query.h"
#include "support/riferimento.h"
#include "util/commands.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::reports {
namespace {

class SchedaRiferimento : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
        ctx().IVAstandard = QStringLiteral("22");
        ctx().PREZZIivacompresa = QStringLiteral("S");
    }
    quint32 seme = 4242;
    quint32 caso(quint32 n) {
        seme = seme * 1103515245u + 12345u;
        return (seme >> 16) % n;
    }
    template <size_t N>
    const char* uno(const char* const (&v)[N]) {
        return v[caso(N)];
    }
    // Articles at either VAT rate, codes in either letter case; customers, suppliers, institutes
    // and the generic customer with or without a name on the operation; operations of every
    // kind with their invoices, delivery notes, discounts, variations and variants, some dates
    // missing, rows acquired elsewhere and copies made by invoicing.
    void archivioVario() {
        static const char* const codici[] = {"LIB1", "lib2", "LIB3", "Cart4"};
        for (int i = 0; i < 4; ++i) {
            articolo({codici[i], "Articolo", 5, 5});
            db->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = ?, DESCRIZ = ? WHERE CODICE = ?"),
                        {i == 1 ? QStringLiteral("4") : i == 3 ? QString() : QStringLiteral("22"),
                         QStringLiteral("Descr %1").arg(3 - i), QString::fromUtf8(codici[i])});
        }
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C1', 'Cartoleria del Centro'), "
                                   "('C2', 'Libreria Àncora di Mare'), ('CL-GE', '')"));
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F1', 'Editrice Nord'), ('F2', 'Sud')"));
        db->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO) VALUES ('S1', 'Istituto Tecnico Galilei Galileo')"));
        struct Kind {
            const char* tipo;
            const char* tqua;
            const char* tclifor;
        };
        static const Kind kinds[] = {{"VF", "VE", "C"}, {"VF", "VE", "C"}, {"NC", "VE", "C"}, {"NC", "NC", "C"},
                                     {"VF", "OC", "C"}, {"VF", "OU", "C"}, {"VF", "VP", "C"}, {"SS", "SS", "I"},
                                     {"SS", "SO", "I"}, {"AM", "AM", "F"}, {"AM", "DA", "F"}, {"AM", "DC", "F"},
                                     {"AM", "OF", "F"}, {"BF", "BF", "F"}, {"BF", "OF", "F"}, {"GI", "GI", ""},
                                     {"VG", "VG", ""},  {"VF", "VU", "C"}, {"AM", "AU", "F"}, {"VF", "CD", "C"}};
        static const char* const clienti[] = {"C1", "C2", "CL-GE", "cl-ge", "C9"};
        static const char* const fornitori[] = {"F1", "F2", "f1"};
        static const char* const nomi[] = {"", "Mario Rossi", ""};
        static const char* const varianti[] = {"", "", "ROSSO", "  "};
        static const double prezzi[] = {0, 12.2, 9.99, 5, 100.15, 0.333};
        static const double sconti[] = {0, 0, 10, 33.33};
        int riga = 0;
        for (int op = 1; op <= 90; ++op) {
            const Kind& k = kinds[caso(20)];
            const bool bolle = caso(5) == 0 && (QLatin1String(k.tipo) == QLatin1String("VF"));
            const QString testate = bolle ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t");
            const QString righe = bolle ? QStringLiteral("vlm_01cb") : QStringLiteral("vlm_01c");
            const char* parte = *k.tclifor == 'C' ? uno(clienti) : *k.tclifor == 'F' ? uno(fornitori) : *k.tclifor == 'I' ? "S1" : "";
            const QDate giorno = QDate(2026, 1, 1).addDays(int(caso(300)));
            const bool fattura = caso(2) == 0, bolla = caso(3) == 0;
            db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, FAT, DATAFAT, BOLLA, DATABOLLA, NOME, SCODE, DATA) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(testate),
                        {op, QLatin1String(k.tipo), fattura ? QString::number(op * 3) : QString(),
                         fattura && caso(3) != 0 ? QVariant(giorno) : QVariant(), bolla ? QString::number(op) : QString(),
                         bolla && caso(2) == 0 ? QVariant(giorno.addDays(-1)) : QVariant(), QLatin1String(uno(nomi)),
                         caso(4) == 0 ? QStringLiteral("S") : QStringLiteral("N"), giorno});
            const int n = 1 + int(caso(3));
            for (int r = 0; r < n; ++r) {
                const bool acquisita = caso(6) == 0;
                const bool copia = caso(12) == 0;
                db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, "
                                           "SCO1, SCO2, SCO3, SCO4, VARIAZ, DATAOP, CLIFOR, TCLIFOR, MAGA, OPEFATDIF, "
                                           "OPE_ACQU, NUMPER) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                           "?, ?, ?)")
                                .arg(righe),
                            {op, QLatin1String(k.tipo), ++riga, QLatin1String(codici[caso(4)]),
                             QStringLiteral("Riga %1").arg(riga), QLatin1String(k.tqua), double(1 + caso(4)) / (caso(5) == 0 ? 2 : 1),
                             prezzi[caso(6)], sconti[caso(4)], caso(3) == 0 ? 5.0 : 0.0, 0.0, caso(8) == 0 ? 2.5 : 0.0,
                             caso(6) == 0 ? -0.5 : 0.0, caso(15) == 0 ? QVariant() : QVariant(giorno),
                             QLatin1String(parte), QLatin1String(k.tclifor), caso(4) == 0 ? QStringLiteral("M2") : QStringLiteral("DP"),
                             copia ? op : 0, acquisita ? QVariant(70 + op) : (caso(3) == 0 ? QVariant() : QVariant(0)),
                             QLatin1String(uno(varianti))});
            }
        }
    }
    static QString scritte(const LineaLista& r) {
        return r.testo + QLatin1Char('|') + r.celle.join(QLatin1Char('|')) + QStringLiteral(" [") + r.tag + QLatin1Char(']');
    }
};

TEST_F(SchedaRiferimento, EveryLineAsItWasOnAVariedArchive) {
    archivioVario();
    QString tutto;
    struct Caso {
        const char* codici;
        const char* formato;
        const char* ivaCompresa;
        const char* filtro;
    } casi[] = {{"", "0.00", "S", ""},    {"A", "0.00", "S", ""},   {"C", "0.000", "N", ""},  {"", "0.00", "S", "DM"},
                {"", "0.00", "S", "M2"},  {"C", "0.00", "S", "C1"}, {"A", "0.00", "N", "F1"}, {"", "0.00", "S", "LIB1"},
                {"", "0.00", "S", "U"},   {"", "0.00", "S", "CD"}};
    for (const Caso& c : casi) {
        ctx().TIPOcodicestampa = QLatin1String(c.codici);
        ctx().FORMATOprezzo = QLatin1String(c.formato);
        ctx().PREZZIivacompresa = QLatin1String(c.ivaCompresa);
        FiltriScheda f;
        const QLatin1String filtro(c.filtro);
        if (filtro == QLatin1String("DM") || filtro == QLatin1String("CD"))
            f.ordinamento = filtro;
        else if (filtro == QLatin1String("M2"))
            f.deposito = filtro;
        else if (filtro == QLatin1String("C1"))
            f.clienteMovimenti = filtro;
        else if (filtro == QLatin1String("F1"))
            f.fornitoreMovimenti = filtro;
        else if (filtro == QLatin1String("LIB1"))
            f.codice = filtro;
        else if (filtro == QLatin1String("U"))
            f.dal = QDate(2026, 3, 1), f.al = QDate(2026, 6, 30);
        int letti = 0;
        const std::vector<LineaLista> righe = schedaArticoli(*db, f, &letti);
        tutto += QStringLiteral("## '%1' %2 %3 '%4': %5 letti\n")
                     .arg(QLatin1String(c.codici), QLatin1String(c.formato), QLatin1String(c.ivaCompresa), filtro)
                     .arg(letti);
        for (const LineaLista& r : righe)
            tutto += scritte(r) + QLatin1Char('\n');
    }
    // The window's list as it shows it, then sorted by the clicks on its headers; each line's
    // description as a click on it says it.
    ctx().TIPOcodicestampa = QStringLiteral("A");
    ctx().FORMATOprezzo = QStringLiteral("0.00");
    ctx().PREZZIivacompresa = QStringLiteral("S");
    frmSTAscheart& f = stascheart();
    f.Show();
    QTest::keyClick(f.txtdat1, Qt::Key_F5);
    ASSERT_TRUE(f.ELENCOattivo);
    for (int colonna : {-1, 2, 2, 6, 0}) {
        if (colonna >= 0)
            f.COrpo->header()->sectionClicked(colonna);
        tutto += QStringLiteral("## lista %1\n").arg(colonna);
        QAbstractItemModel* m = f.COrpo->model();
        for (int i = 0; i < f.COrpo->topLevelItemCount(); ++i) {
            QStringList celle;
            for (int c = 0; c < f.COrpo->columnCount(); ++c)
                celle << m->index(i, c).data().toString();
            tutto += celle.join(QLatin1Char('|')) + QStringLiteral(" [") +
                     m->index(i, 0).data(Qt::UserRole + 1).toString() + QStringLiteral("]\n");
        }
    }
    velmo::testing::confrontaConRiferimento(QStringLiteral(VELMO_REPORTS_DATI "/scheda_articolo.txt"), tutto, 300);
}

// One article's card finds its rows through the code's index, with each filter, on an archive
// never analysed and on one with a year's statistics; the card of every article reads the rows
// table once, and nothing per row reads a big table.
TEST_F(SchedaRiferimento, OneArticlesRowsAreFoundThroughAnIndex) {
    archivioVario();
    velmo::testing::RaccoltaIstruzioni perCodice(*db), tutti(*db);
    for (const char* filtro : {"", "C1", "F1", "M2", "DM", "U"}) {
        FiltriScheda f;
        f.codice = QStringLiteral("LIB1");
        const QLatin1String k(filtro);
        if (k == QLatin1String("C1"))
            f.clienteMovimenti = k;
        else if (k == QLatin1String("F1"))
            f.fornitoreMovimenti = k;
        else if (k == QLatin1String("M2"))
            f.deposito = k;
        else if (k == QLatin1String("DM"))
            f.ordinamento = k;
        else if (k == QLatin1String("U"))
            f.dal = QDate(2026, 3, 1), f.al = QDate(2026, 6, 30);
        perCodice.accendi();
        schedaArticoli(*db, f);
        perCodice.spegni();
        tutti.accendi();
        f.codice.clear();
        schedaArticoli(*db, f);
        tutti.spegni();
    }
    for (auto statistiche : {&velmo::testing::senzaStatistiche, &velmo::testing::statisticheArchivioGrande}) {
        statistiche(*db);
        QStringList scansioni = velmo::testing::scansioniTabelleGrandi(*db, perCodice.istruzioni());
        // Run once per pass, the whole card's query reads the rows table; what runs per row does not.
        scansioni << velmo::testing::scansioniTabelleGrandi(*db, tutti.istruzioni(), 2);
        EXPECT_TRUE(scansioni.isEmpty()) << scansioni.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
} // namespace velmo::reports
