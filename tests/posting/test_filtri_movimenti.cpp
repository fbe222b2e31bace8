// The rows that count as stock movements, run on the archive's own tables.
#include "archivio_prova.h"

#include "posting/filtri_movimenti.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::posting;

namespace {

class FiltriMovimenti : public ArchivioPosting {
protected:
    struct Riga {
        int numrig;
        const char* tipo;
        const char* tqua; // nullptr: Null
        qint64 operazione = 10;
        qint64 opefatdif = 0;
        qint64 opeAcqu = 0;
        const char* legatoa = ""; // nullptr: Null
        const char* codice = "ART";
        const char* maga = "DP";
        const char* numper = "";
        qint64 opeAp = 0;
    };
    void inserisci(const QString& tabella, const Riga& r) {
        auto testo = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, NUMPER, "
                                    "OPEFATDIF, OPE_ACQU, OPE_AP, LEGATOA) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)")
                         .arg(tabella),
                     {r.operazione, QString::fromUtf8(r.tipo), r.numrig, QString::fromUtf8(r.codice), testo(r.tqua),
                      QString::fromUtf8(r.maga), QString::fromUtf8(r.numper), r.opefatdif, r.opeAcqu, r.opeAp,
                      testo(r.legatoa)});
    }
    QList<int> numeri(const QString& sql, const QVariantList& valori = {}) {
        QList<int> out;
        db::Recordset rs = db().openRecordset(sql, valori);
        for (; !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("NUMRIG")].toInt();
        return out;
    }
};

// The rows of both tables that pass, and the rule on the same rows read into memory: the two
// forms agree row by row.
TEST_F(FiltriMovimenti, OnlyValidMovementsPassInBothRowTables) {
    const Riga righe[] = {
        {1, "VF", "VE"},                         // a sale
        {2, "VF", "VE", 11, 11},                 // a copy made by invoicing: its own operation
        {3, "VF", "VE", 12, 99},                 // a voucher's or delivery note's row invoice 99 took
        {4, "NC", "NC"},                         // a customer return
        {5, "NC", "NC", 13, 77},                 // ... taken by another operation
        {6, "AM", "AM"},                         // a load
        {7, "AM", "AM", 10, 57, 57},             // ... its row taken whole into operation 57
        {8, "BF", "BF", 10, 0, 57},              // a supplier return
        {9, "SS", "SS", 10, 99, 57},             // samples
        {10, "GI", "GI", 10, 99},                // opening stock
        {11, "VG", "VG"},                        // stock variation
        {12, "SV", "SV", 10, 0, 5},              // counter-sale reversal
        {13, "CM", "CM"},                        // a kind outside the list
        {14, "PR", "VE"},                        // a quote
        {15, "VF", "RE"},                        // a removed row
        {16, "VF", "VE", 10, 0, 0, "X1"},        // linked, but no description line
        {17, "VF", nullptr},                     // no movement type
        {18, "vf", "ve"},                        // kinds compare without case
        {19, "VF", "VE", 10, 0, 0, nullptr},     // no link at all
        {20, "BF", "BF"},                        // a supplier return
        {21, "VF", "VE", 10, 0, 0, "1-_-ART"},   // an extra description line of its article's row
        {22, "VF", "VE", 10, 0, 0, " 1-_-art "}, // ... in another case
        {23, "VF", "VE", 10, 0, 0, "1-_-KIT"},   // a kit's component: it moves its own stock
        {24, "VF", "VE", 10, 0, 0, "", ""},      // no article
        {25, "SS", "SS", 14, 14},                // a copy, of any kind
        {26, "VF", "VE", 15},                    // written by acquiring a delivery-note row (below)
        {27, "AM", "DC", 16},                    // ... a consignment row: it stands
    };
    for (const char* t : {"vlm_01c", "vlm_01cb"})
        for (const Riga& r : righe)
            inserisci(QString::fromLatin1(t), r);
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ) VALUES ('ART', 'Articolo')"));
    db().execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, "
                                "QUA, INTERA, SCRITTA) VALUES (15, 'VF', 26, 'VLM_01TB', 3, 1, 'ddtven', 1, 0, 1), "
                                "(16, 'AM', 27, 'VLM_01TB', 4, 1, 'CONTO', 1, 1, 1), "
                                "(10, 'VF', 1, 'VLM_01TB', 4, 1, 'DDTVEN', 1, 1, 0)"));
    const QList<int> attesi{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 18, 19, 20, 23, 27};

    QString c = QStringLiteral("01c");
    const QList<int> c01 = numeri(QStringLiteral("SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE > 0") + FILTROmovimaga(c) +
                                  QStringLiteral(" ORDER BY NUMRIG"));
    EXPECT_EQ(c01, attesi);
    EXPECT_EQ(c, QStringLiteral("01C"));
    QString cb = QStringLiteral("01CB");
    // In a join with the articles, as the cards query them: a delivery note taking another
    // note's row holds the row written the same way (the two tables never share an operation
    // of a kind, so the record names the one row).
    EXPECT_EQ(numeri(QStringLiteral("SELECT vlm_01cb.NUMRIG FROM vlm_01cb INNER JOIN vlm_art ON vlm_01cb.CODICE = "
                                    "vlm_art.CODICE WHERE vlm_art.CODICE = 'ART'") +
                     FILTROmovimaga(cb) + QStringLiteral(" ORDER BY vlm_01cb.NUMRIG")),
              attesi);

    // The rule in memory says the same of every row of a kind that moves stock.
    for (const Riga& r : righe) {
        const QString tipo = QString::fromLatin1(r.tipo).toUpper();
        const QString tqua = r.tqua ? QString::fromLatin1(r.tqua).toUpper() : QString();
        if (!QStringList{"VF", "NC", "SS", "GI", "VG", "SV", "AM", "BF"}.contains(tipo) || tqua.isEmpty() ||
            tqua == QLatin1String("RE"))
            continue;
        RigaMovimento m;
        m.codice = QString::fromUtf8(r.codice);
        m.legatoa = r.legatoa ? QString::fromUtf8(r.legatoa) : QString();
        m.operazione = r.operazione;
        m.opefatdif = r.opefatdif;
        m.scrittaDaDdt = r.numrig == 26;
        EXPECT_EQ(rappresentaMovimento(m), c01.contains(r.numrig)) << r.numrig;
    }
    EXPECT_TRUE(dlg->messages().isEmpty());
}

// Rows carried from last year with their document moved last year's stock: in memory as in the
// article card's and the rebuild's SQL, only bookings and consignment rows go on as this year's.
TEST_F(FiltriMovimenti, RowsCarriedFromLastYearStandOnlyAsBookingsAndConsignment) {
    const struct {
        qint64 opeAp;
        const char* tqua;
        bool sta;
    } casi[] = {{0, "VE", true}, {30, "VE", false}, {30, "ve", false}, {30, "VP", true},
                {30, "vp", true}, {30, "CD", true}, {30, "DU", false}, {0, "DU", true}};
    for (const auto& c : casi) {
        RigaMovimento m;
        m.codice = QStringLiteral("ART");
        m.operazione = 5;
        m.opeAp = c.opeAp;
        m.tqua = QLatin1String(c.tqua);
        EXPECT_EQ(rappresentaMovimento(m), c.sta) << c.opeAp << " " << c.tqua;
        EXPECT_EQ(rigaAnnoPrecedente(c.opeAp, QLatin1String(c.tqua)), !c.sta) << c.opeAp << " " << c.tqua;
    }
}

// The quantity a row stands for, on the rows of both tables.
TEST_F(FiltriMovimenti, TheQuantityARowStandsFor) {
    for (const char* t : {"vlm_01c", "vlm_01cb"}) {
        inserisci(QString::fromLatin1(t), {1, "VF", "VE", 20});
        inserisci(QString::fromLatin1(t), {2, "AM", "CD", 20});
        inserisci(QString::fromLatin1(t), {3, "AM", "DC", 20});
        inserisci(QString::fromLatin1(t), {4, "VF", "VE", 20});
        db().execute(QStringLiteral("UPDATE %1 SET QUAF = 5").arg(QLatin1String(t)));
    }
    // Quantities taken off row 1 of the delivery notes and of the operations, a whole take, a
    // consignment purchase, and a part of another row.
    db().execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, "
                                "QUA, INTERA, SCRITTA) VALUES (30, 'VF', 1, 'VLM_01TB', 20, 1, 'DDTVEN', 2, 0, 1), "
                                "(30, 'VF', 2, ' vlm_01tb', 20, 1, 'DDT', 3, 0, 1), "
                                "(31, 'VF', 1, 'VLM_01T', 20, 1, 'DDTVEN', 7, 0, 1), "
                                "(32, 'VF', 1, 'VLM_01TB', 20, 1, 'DDTVEN', 40, 1, 1), "
                                "(33, 'VF', 1, 'VLM_01TB', 20, 1, 'CONTO', 50, 0, 1), "
                                "(34, 'VF', 1, 'VLM_01TB', 20, 4, 'DDTVEN', 60, 0, 1)"));
    const struct {
        const char* tabella;
        int numrig;
        int quantita;
    } casi[] = {{"01CB", 1, 1 + 2 + 3}, {"01C", 1, 1 + 7}, {"01cb", 2, 1 + 5}, {"01C", 3, 1 + 5}, {"01CB", 4, 1 + 60}};
    for (const auto& k : casi) {
        const QString t = QString::fromLatin1(k.tabella).toUpper() == QLatin1String("01C") ? QStringLiteral("vlm_01c")
                                                                                           : QStringLiteral("vlm_01cb");
        const QVariant q = db().scalar(QStringLiteral("SELECT ") + QUANTITAmovimento(QLatin1String(k.tabella)) +
                                           QStringLiteral(" FROM ") + t + QStringLiteral(" WHERE NUMRIG = ?"),
                                       {k.numrig});
        EXPECT_EQ(q.toDouble(), k.quantita) << k.tabella << ' ' << k.numrig;
    }
}

TEST_F(FiltriMovimenti, TableCodes) {
    QString minuscolo = QStringLiteral("01c"), maiuscolo = QStringLiteral("01C");
    EXPECT_EQ(FILTROmovimaga(minuscolo), FILTROmovimaga(maiuscolo));
    QString cb = QStringLiteral("01cb");
    EXPECT_TRUE(FILTROmovimaga(cb).contains(QLatin1String("vlm_01cb.OPEFATDIF")));
    EXPECT_EQ(cb, QStringLiteral("01CB"));
    for (const char* t : {"", "01T"}) {
        QString codice = QString::fromLatin1(t);
        dlg->expectMsgBox(QStringLiteral("anomalia filtro_movimaga"), dialogs::vbOK);
        EXPECT_EQ(FILTROmovimaga(codice), QString()) << t;
    }
}

TEST_F(FiltriMovimenti, OneArticlesCard) {
    const Riga righe[] = {
        {1, "VF", "VE"},
        {2, "VF", "VE", 10, 0, 0, "", "ART", "M2"},              // another store
        {3, "AM", "AM", 10, 0, 0, "", "ART", "DP", "ROSSO"},     // a variant
        {4, "VF", "VP", 10, 0, 0, "", "ART", "DP", "", 500},      // a booking carried over
        {5, "AM", "CD", 10, 0, 0, "", "ART", "DP", "", 500},      // consignment carried over
        {6, "VF", "VE", 10, 0, 0, "", "ART", "DP", "", 500},      // a sale of last year
        {7, "VF", "VE", 12, 12},                                 // a copy made by invoicing
        {8, "VF", "VE", 10, 0, 0, "", "ALTRO"},                  // another article
        {9, "GI", "GI", 10, 0, 0, "", "L'ART\"", "DP"},          // a code with quotes stays data
    };
    for (const Riga& r : righe)
        for (const char* t : {"vlm_01c", "vlm_01cb"})
            inserisci(QString::fromLatin1(t), r);
    struct Caso {
        const char *codice, *chiave, *tabella, *magazzino, *tipoVariante;
        QList<int> attesi;
    } casi[] = {
        {"ART", "", "01C", "", "", {1, 2, 3, 4, 5}},
        {"ART", "", "01cb", "DP", "", {1, 3, 4, 5}},
        {"ART", "ROSSO", "01C", "", "", {1, 2, 3, 4, 5}}, // a key without a variant kind is no condition
        {"ART", "ROSSO", "01C", "DP", "A", {3}},
        {"ART", "ROSSO", "XX", "", "A", {3}},             // anything but 01C reads vlm_01cb
        {"L'ART\"", "", "01C", "", "", {9}},
    };
    for (const Caso& k : casi) {
        const bool c01 = QString::fromLatin1(k.tabella).toUpper() == QLatin1String("01C");
        const QString tabella = c01 ? QStringLiteral("vlm_01c") : QStringLiteral("vlm_01cb");
        const CondizioneSql f = FILTROschedaarticolo(tabella + QStringLiteral(".CODICE"), QString::fromUtf8(k.codice),
                                                     QString::fromLatin1(k.chiave), QString::fromLatin1(k.tabella),
                                                     QString::fromLatin1(k.magazzino), QString::fromLatin1(k.tipoVariante),
                                                     tabella + QStringLiteral(".NUMRIG"));
        EXPECT_EQ(numeri(QStringLiteral("SELECT ") + tabella + QStringLiteral(".NUMRIG FROM ") + tabella +
                                 QStringLiteral(" LEFT JOIN vlm_art ON vlm_art.CODICE = ") + tabella +
                                 QStringLiteral(".CODICE") + f.testo,
                         f.valori),
                  k.attesi)
            << k.codice << ' ' << k.tabella << ' ' << k.magazzino << ' ' << k.tipoVariante;
    }
    // Without an order the text ends with the movement condition.
    QString c = QStringLiteral("01C");
    EXPECT_TRUE(FILTROschedaarticolo(QStringLiteral("CODICE"), QStringLiteral("ART"), {}, c, {}, {}, {})
                    .testo.endsWith(FILTROmovimaga(c)));
}

} // namespace
