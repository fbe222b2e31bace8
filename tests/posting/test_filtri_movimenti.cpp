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

TEST_F(FiltriMovimenti, OnlyValidMovementsPassInBothRowTables) {
    const Riga righe[] = {
        {1, "VF", "VE"},                         // a sale
        {2, "VF", "VE", 11, 11},                 // a sale that points at itself
        {3, "VF", "VE", 12, 99},                 // a delivery-note row taken over by invoice 99
        {4, "NC", "NC"},                         // a customer return
        {5, "NC", "NC", 13, 77},                 // ... copied into another operation
        {6, "AM", "AM"},                         // a load
        {7, "AM", "AM", 10, 0, 57},              // ... acquired into operation 57
        {8, "BF", "BF", 10, 0, 57},              // a supplier return acquired
        {9, "SS", "SS", 10, 99, 57},             // samples count whatever their links
        {10, "GI", "GI", 10, 99},                // opening stock
        {11, "VG", "VG"},                        // stock variation
        {12, "SV", "SV", 10, 0, 5},              // counter-sale reversal
        {13, "CM", "CM"},                        // a kind outside the list
        {14, "PR", "VE"},                        // a quote
        {15, "VF", "RE"},                        // a removed row
        {16, "VF", "VE", 10, 0, 0, "X1"},        // linked to another row
        {17, "VF", nullptr},                     // no movement type
        {18, "vf", "ve"},                        // kinds compare without case
        {19, "VF", "VE", 10, 0, 0, nullptr},     // no link at all
        {20, "BF", "BF"},                        // a supplier return
    };
    const QList<int> attesi{1, 2, 4, 6, 9, 10, 11, 12, 18, 19, 20};
    for (const char* t : {"vlm_01c", "vlm_01cb"})
        for (const Riga& r : righe)
            inserisci(QString::fromLatin1(t), r);
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ) VALUES ('ART', 'Articolo')"));

    QString c = QStringLiteral("01c");
    EXPECT_EQ(numeri(QStringLiteral("SELECT NUMRIG FROM vlm_01c WHERE OPERAZIONE > 0") + FILTROmovimaga(c) +
                     QStringLiteral(" ORDER BY NUMRIG")),
              attesi);
    EXPECT_EQ(c, QStringLiteral("01C"));
    QString cb = QStringLiteral("01CB");
    // In a join with the articles, as the cards query them.
    EXPECT_EQ(numeri(QStringLiteral("SELECT vlm_01cb.NUMRIG FROM vlm_01cb INNER JOIN vlm_art ON vlm_01cb.CODICE = "
                                    "vlm_art.CODICE WHERE vlm_art.CODICE = 'ART'") +
                     FILTROmovimaga(cb) + QStringLiteral(" ORDER BY vlm_01cb.NUMRIG")),
              attesi);
    EXPECT_TRUE(dlg->messages().isEmpty());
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
        {7, "VF", "VE", 12, 99},                                 // taken over by an invoice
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
