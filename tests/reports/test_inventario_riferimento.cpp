// The inventory on an archive of many kinds of article: every line the list shows, in its order
// and after sorting it by a column, and every line computed for each valuation and option, are
// what they were before the list wrote its lines only as it shows them: kept in
// dati/inventario.txt (VELMO_REGISTRA=1 writes it anew).
#include "archivio_report.h"

#include "platform/forms.h"
#include "reports/frmSTAinv.h"
#include "reports/inventario.h"
#include "reports/reports.h"
#include "support/riferimento.h"
#include "util/commands.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::reports {
namespace {

class InventarioRiferimento : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
    }
    quint32 seme = 777;
    quint32 caso(quint32 n) {
        seme = seme * 1103515245u + 12345u;
        return (seme >> 16) % n;
    }
    // Articles of every stock sign, price and kind (variants of size and colour, newsstand), some
    // excluded, in two stores with used stock, codes in either letter case.
    void archivioVario() {
        static const char* const descrizioni[] = {"Atlante", "botanica", "Àncora", "Zoologia", "atlante", "Chimica 2"};
        static const char* const tipi[] = {"D", "D", "D", "A", "E"};
        for (int i = 0; i < 120; ++i) {
            const QByteArray codice = (i % 9 == 0 ? QStringLiteral("art%1") : QStringLiteral("ART%1")).arg(i, 3, 10, QLatin1Char('0')).toUtf8();
            const QByteArray descrizione = QStringLiteral("%1 %2").arg(QString::fromUtf8(descrizioni[caso(6)])).arg(caso(50)).toUtf8();
            const double giacenza = caso(7) == 0 ? -double(caso(5)) : (caso(6) == 0 ? 0.0 : double(caso(40)) + (caso(4) == 0 ? 0.5 : 0.0));
            const char* tart = tipi[caso(5)];
            articolo({codice.constData(), descrizione.constData(), giacenza, caso(5) == 0 ? 0.0 : 1.5 + caso(3000) / 100.0,
                      tart, caso(15) == 0, "", "", 2.0 + caso(900) / 10.0});
            db->execute(QStringLiteral("UPDATE vlm_art SET PREZZO2 = ?, PREZZO3 = ? WHERE CODICE = ?"),
                        {caso(3) == 0 ? 0.0 : 9.99 + caso(100), 1.0 / (1 + caso(7)), QString::fromUtf8(codice)});
            if (caso(3) != 0)
                deposito(codice.constData(), "DP", giacenza, caso(4) == 0 ? double(caso(3)) : 0.0);
            if (caso(3) == 0)
                deposito(codice.constData(), "M2", double(caso(5)), caso(5) == 0 ? 1.0 : 0.0);
            if (*tart != 'D' || caso(8) == 0)
                for (int k = 0; k < 3; ++k)
                    db->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, GIACENZA, ULTIMOPREZZO) "
                                               "VALUES (?, ?, ?, ?, ?)"),
                                {QString::fromUtf8(codice), k == 2 ? QStringLiteral("M2") : QStringLiteral("DP"),
                                 QStringLiteral("T%1").arg(k % 2), double(caso(6)), 3.0 + caso(50) / 10.0});
        }
    }
    static QString scritte(const LineaLista& r) { return r.testo + QLatin1Char('|') + r.tag + QLatin1Char('|') + r.celle.join(QLatin1Char('|')); }
};

TEST_F(InventarioRiferimento, EveryLineAsItWasOnAVariedArchive) {
    archivioVario();
    QString tutto;
    // The lines computed for each valuation and option.
    struct Caso {
        int valorizzazione;
        bool dettaglio, usato, esclusi;
        const char* giacenza;
        const char* deposito;
    } casi[] = {{0, false, false, false, "", ""},   {1, false, false, false, "TT", ""}, {2, true, false, false, "TT", ""},
                {3, true, false, true, "GP", "DP"}, {4, false, true, false, "GU", ""},  {0, true, false, false, "GN", ""},
                {0, false, false, false, "GZ", "M2"}};
    for (const Caso& c : casi) {
        FiltriInventario f;
        f.giacenza = QLatin1String(c.giacenza);
        f.deposito = QLatin1String(c.deposito);
        f.usato = c.usato;
        f.esclusi = c.esclusi;
        OpzioniInventario o;
        o.valorizzazione = c.valorizzazione;
        o.dettaglio = c.dettaglio;
        o.usato = c.usato;
        o.esclusi = c.esclusi;
        o.giacenza = f.giacenza;
        o.deposito = f.deposito;
        int letti = 0;
        const std::vector<LineaLista> righe = CALCOLAinventario(*db, selezioneInventario(f), o, &letti);
        tutto += QStringLiteral("## %1 %2 %3 %4 '%5' '%6': %7 letti\n")
                     .arg(c.valorizzazione)
                     .arg(c.dettaglio)
                     .arg(c.usato)
                     .arg(c.esclusi)
                     .arg(QLatin1String(c.giacenza), QLatin1String(c.deposito))
                     .arg(letti);
        for (const LineaLista& r : righe)
            tutto += scritte(r) + QLatin1Char('\n');
    }
    // The window's list as it shows it, then sorted by the clicks on its headers.
    frmSTAinv& f = stainv();
    f.Show();
    f.chkdettaglio->setChecked(true);
    QTest::keyClick(f.txtdes, Qt::Key_F5);
    ASSERT_TRUE(f.LISTAattiva);
    for (int colonna : {-1, 2, 2, 4, 6, 0}) {
        if (colonna >= 0)
            f.COrpo->header()->sectionClicked(colonna);
        tutto += QStringLiteral("## lista %1\n").arg(colonna);
        for (int i = 0; i < f.COrpo->topLevelItemCount(); ++i) {
            QStringList celle;
            for (int c = 0; c < f.COrpo->columnCount(); ++c)
                celle << f.COrpo->model()->index(i, c).data().toString();
            tutto += celle.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    velmo::testing::confrontaConRiferimento(QStringLiteral(VELMO_REPORTS_DATI "/inventario.txt"), tutto, 500);
}

// The print's lines carry all the print reads of the list's: the code as stored and every cell,
// on the articles, their variants and the totals alike.
TEST_F(InventarioRiferimento, ThePrintsLinesHoldTheListsCodesAndCells) {
    archivioVario();
    for (const bool dettaglio : {false, true}) {
        FiltriInventario f;
        f.giacenza = QStringLiteral("TT");
        OpzioniInventario o;
        o.dettaglio = dettaglio;
        o.giacenza = f.giacenza;
        const auto righe = CALCOLAinventarioDifferito(*db, selezioneInventario(f), o, nullptr);
        ASSERT_GT(righe->conta(), 100u);
        for (size_t i = 0; i < righe->conta(); ++i) {
            const LineaLista lista = righe->riga(i), stampa = righe->stampata(i);
            EXPECT_EQ(stampa.tag, lista.tag) << i;
            EXPECT_EQ(stampa.celle, lista.celle) << i;
            EXPECT_TRUE(stampa.testo.isEmpty() || stampa.testo == lista.testo) << i;
        }
    }
}

} // namespace
} // namespace velmo::reports
