// Navigation among the saved operations of a document window and among manual entries.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/testata.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;

class PostingTestata : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        struct T {
            const char* tabella;
            int operazione;
            const char *tipo, *menu, *scuola;
        } testate[] = {
            {"vlm_01t", 1, "VF", "VB", ""},   {"vlm_01t", 2, "VF", "VP", "SC01"}, {"vlm_01t", 3, "VF", "VB", ""},
            {"vlm_01t", 5, "VF", "VB", ""},   {"vlm_01t", 6, "VF", "VD", ""},     {"vlm_01t", 4, "NC", "RC", ""},
            {"vlm_01t", 7, "NC", "XX", ""},   {"vlm_01t", 8, "BF", "FN", ""},     {"vlm_01t", 9, "BF", "CM", ""},
            {"vlm_01tb", 10, "VF", "VD", ""}, {"vlm_01tb", 11, "VF", "VF", ""},   {"vlm_01tb", 12, "VF", "VD", ""},
            {"vlm_pr", 20, "VF", "VF", ""},   {"vlm_pr", 21, "VF", "VB", ""},
        };
        for (const T& t : testate)
            db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, MENUPROV, SCUOLA) VALUES (?, ?, ?, ?)")
                             .arg(QLatin1String(t.tabella)),
                         {t.operazione, QLatin1String(t.tipo), QLatin1String(t.menu), QLatin1String(t.scuola)});
        for (auto [n, tipo] : {std::pair{100, "VF"}, {101, "AC"}, {102, ""}, {103, "AC"}})
            db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPOMOMA) VALUES (?, 1, ?)"),
                         {n, QLatin1String(tipo)});
    }
};

TEST_F(PostingTestata, DirectionsAmongTheWindowsOperations) {
    struct Caso {
        const char *direzione, *tipo, *numero, *programma, *tabella, *menu;
        const char* atteso;
    } casi[] = {
        {"PR", "VF", "0", "VENDITE_V", "vlm_01t", "VB", "1"},
        {"UL", "VF", "0", "VENDITE_V", "vlm_01t", "VB", "5"},
        {"IN", "VF", "5", "VENDITE_V", "vlm_01t", "VB", "3"},
        {"AV", "VF", "3", "VENDITE_V", "vlm_01t", "VB", "5"},
        {"IN", "VF", "1", "VENDITE_V", "vlm_01t", "VB", ""},
        {"AV", "VF", "5", "VENDITE_V", "vlm_01t", "VB", ""},
        {"PR", "VF", "99", "VENDITE_V", "vlm_01t", "VB", "1"},
        {"TXTOPE", "VF", "3", "VENDITE_V", "vlm_01t", "VB", "3"},
        {"TXTOPE", "VF", "3abc", "VENDITE_V", "vlm_01t", "VB", "3"},
        {"TXTOPE", "VF", "99", "VENDITE_V", "vlm_01t", "VB", ""},
        // Customer returns are found whatever their menu of origin.
        {"UL", "NC", "0", "CL_NOTE", "vlm_01t", "RC", "7"},
        // Returns to suppliers by menu FN only.
        {"UL", "BF", "0", "FO_NOTE", "vlm_01t", "FN", "8"},
        {"UL", "BF", "0", "ACQUISTI", "vlm_01t", "CM", "9"},
        // Delivery notes and vouchers share their table and never meet.
        {"UL", "VF", "0", "VENDITE_B", "vlm_01tb", "VD", "12"},
        {"UL", "VF", "0", "VENDITE_F", "vlm_01tb", "VF", "11"},
        {"TXTOPE", "VF", "11", "vendite_b", "VLM_01TB", "VD", ""},
        // Quotes: no menu filter when the name is VLM_PR, trailing blanks allowed.
        {"UL", "VF", "0", "PREVENTIVI", "VLM_PR  ", "VF", "21"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.direzione) + " " + c.numero + " " + c.programma + " " + c.tabella);
        QString programma = QString::fromLatin1(c.programma);
        EXPECT_EQ(RICERCAtestata(QString::fromLatin1(c.direzione), QString::fromLatin1(c.tipo),
                                 QString::fromLatin1(c.numero), programma, QString::fromLatin1(c.tabella),
                                 QString::fromLatin1(c.menu)),
                  QString::fromLatin1(c.atteso));
        EXPECT_EQ(programma, QString::fromLatin1(c.programma).toUpper());
    }
}

TEST_F(PostingTestata, CounterSaleOpensASaleWithBookingsByNumberAndSaysSo) {
    QString programma = QStringLiteral("VENDITE_V");
    dlg->expectMsgBox("Operazione di vendite e prenotazioni.", dialogs::vbOK);
    EXPECT_EQ(RICERCAtestata("TXTOPE", "VF", "2", programma, "vlm_01t", "VB"), "2");
    // The other way round, a counter sale has no school: no message.
    programma = QStringLiteral("VENDITE_P");
    EXPECT_EQ(RICERCAtestata("TXTOPE", "VF", "3", programma, "vlm_01t", "VP"), "3");
    EXPECT_EQ(dlg->calls().size(), 1u);
}

TEST_F(PostingTestata, ManualEntriesSkipOpeningMovements) {
    struct Caso {
        const char *direzione, *numero, *atteso;
    } casi[] = {
        {"PR", "0", "100"}, {"UL", "0", "102"}, {"AV", "100", "102"}, {"IN", "102", "100"},
        {"TXTOPE", "101", ""}, {"TXTOPE", "102", "102"}, {"AV", "102", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.direzione) + " " + c.numero);
        QString programma = QStringLiteral("coge");
        EXPECT_EQ(RICERCAtestata(QString::fromLatin1(c.direzione), QString(), QString::fromLatin1(c.numero), programma,
                                 QString(), QString()),
                  QString::fromLatin1(c.atteso));
        EXPECT_EQ(programma, "COGE");
    }
}

TEST_F(PostingTestata, TableNameOutsideTheListIsRefused) {
    QString programma = QStringLiteral("VENDITE_V");
    EXPECT_THROW(RICERCAtestata("PR", "VF", "0", programma, "vlm_01t; DROP TABLE vlm_01t", "VB"), JetError);
    EXPECT_TRUE(db().tableExists(QStringLiteral("vlm_01t")));
}
