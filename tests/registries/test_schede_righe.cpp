// The article card's lines, cell for cell with their detail, on an archive of every kind of row
// it meets: the lines the card viewer read row by row from its query stay what they were when it
// read them from a copy of the rows.
#include "articles/fixture.h"

#include "registries/frmHelp.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace velmo;
using registries::frmHelp;
using registries::RichiestaScheda;

namespace {

class SchedaRigheTest : public articles::test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        ctx().PREZZIivacompresa = QStringLiteral("S");
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '10', 'Iva 10', 10), "
                                    "('CI', '22', 'Iva 22', 22)"));
        Art a;
        a.codice = QStringLiteral("LIB1");
        a.descriz = QStringLiteral("Il libro");
        a.giacenza = 7;
        articolo(a);
        arc->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22'"));
        // Headers of every kind, with and without invoice, delivery note, school and dates.
        const char* tipi[] = {"VF", "NC", "AM", "SS", "BF", "VF", "AM", "SV"};
        for (int op = 1; op <= 24; ++op) {
            const QString tipo = QString::fromLatin1(tipi[op % 8]);
            const QDate data = QDate(2024, 1 + op % 12, 1 + (op * 7) % 28);
            arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, FAT, DATAFAT, BOLLA, "
                                        "DATABOLLA, DATA, SCUOLA, CLASSE, SEZIONE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {op, tipo, QStringLiteral("P%1").arg(op % 5), op % 3 ? QStringLiteral("C") : QStringLiteral("F"),
                          op % 4 ? QVariant(QStringLiteral("Nome %1").arg(op)) : QVariant(),
                          op % 3 == 0 ? QVariant(QString::number(100 + op)) : QVariant(),
                          op % 6 == 0 ? QVariant(data.addDays(3)) : QVariant(),
                          op % 5 == 1 ? QVariant(QString::number(200 + op)) : QVariant(),
                          op % 10 == 1 ? QVariant(data.addDays(-2)) : QVariant(), data,
                          op % 7 == 2 ? QVariant(QStringLiteral("LICEO %1").arg(op)) : QVariant(),
                          op % 7 == 2 ? QVariant(QString::number(op % 5)) : QVariant(),
                          op % 14 == 2 ? QVariant(QStringLiteral("C")) : QVariant()});
            const char* tqua[] = {"VE", "VP", "AM", "SS", "DC", "CD", "OC", "VU", "NC", "SO"};
            for (int n = 1; n <= 2; ++n) {
                const int k = op * 2 + n;
                arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1, SCO2, "
                                            "SCO3, SCO4, MAGA, CLIFOR, TCLIFOR, DATAOP, OPE_ACQU, NUMPER) "
                                            "VALUES (?, ?, ?, 'LIB1', ?, ?, ?, ?, ?, ?, ?, 'DP', ?, ?, ?, ?, ?)"),
                             {op, tipo, n, QString::fromLatin1(tqua[k % 10]), 1 + k % 4 - (k % 9 == 0 ? 3 : 0),
                              k % 11 == 0 ? 0.0 : 9.9 + k * 1.37, k % 3 ? 0.0 : 5.0, k % 4 ? 0.0 : 12.5, k % 5 ? 0.0 : 3.0,
                              k % 7 ? 0.0 : 1.5, QStringLiteral("P%1").arg(op % 5), QStringLiteral("C"),
                              k % 13 == 0 ? QVariant() : QVariant(data.addDays(n)), k % 8 == 0 ? op + 40 : 0,
                              k % 6 == 0 ? QVariant(QStringLiteral("V%1").arg(k % 4)) : QVariant()});
            }
        }
        // Changes of stock outside any document, the opening stock among them.
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, DATAOP) VALUES "
                                    "(-9999, 'VG', 1, 'LIB1', 'VG', 3, 0, 'DP', '2024-01-15'), "
                                    "(-9999, 'GI', 2, 'LIB1', 'GI', 5, 4.5, 'DP', '2024-01-01')"));
        // Delivery notes.
        for (int op = 30; op < 34; ++op) {
            arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, BOLLA, DATABOLLA, DATA) VALUES "
                                        "(?, ?, 'ROSSI', 'C', 'Mario Rossi', ?, ?, ?)"),
                         {op, op % 2 ? QStringLiteral("VF") : QStringLiteral("AM"), QString::number(op),
                          op % 2 ? QVariant(QDate(2024, 4, op - 20)) : QVariant(), QDate(2024, 4, op - 25)});
            arc->execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1, MAGA, "
                                        "CLIFOR, TCLIFOR, DATAOP) VALUES (?, ?, 1, 'LIB1', ?, ?, ?, ?, 'DP', 'ROSSI', 'C', ?)"),
                         {op, op % 2 ? QStringLiteral("VF") : QStringLiteral("AM"), op % 2 ? QStringLiteral("VE") : QStringLiteral("AM"),
                          op - 28, 12.35 * (op - 29), op % 3 ? 0.0 : 10.0, QDate(2024, 4, op - 25)});
        }
    }
    void TearDown() override {
        forms::destroyInstances();
        ArticoliTest::TearDown();
    }
};

// The lines as the cards showed them when they read a copy of their rows: caption, then
// "cells | detail" per line. The caption counts the movements of the documents the card lists
// (49; not the four of the delivery documents after them, nor the row taken into another
// document that it leaves out).
const char* const kAttese[] = {
#include "scheda_righe_attese.inc"
};

TEST_F(SchedaRigheTest, TheArticleAndPartyCardsShowEveryLineAsBefore) {
    QStringList righe;
    for (const char* tipo : {"SCHEART", "SCHECLI"}) {
        RichiestaScheda r;
        r.tipoScheda = QString::fromLatin1(tipo);
        r.codice1 = r.tipoScheda == QLatin1String("SCHEART") ? QStringLiteral("LIB1") : QStringLiteral("P1");
        r.giacenzaIniziale = vb::Currency::fromInt(2);
        r.giacenza = vb::Currency::fromInt(7);
        dlg->onModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& h) {
            righe << h.windowTitle();
            for (int i = 0; i < h.modello().righe(); ++i) {
                QStringList c;
                for (int k = 0; k < h.modello().columnCount(); ++k)
                    c << h.modello().riga(i).colonne.value(k);
                righe << c.join(u'|') + QStringLiteral(" | ") + h.modello().riga(i).tag.toString();
            }
            h.ESEGUEtastoESC();
        });
        EXPECT_TRUE(registries::mostraScheda(r));
    }
    QStringList attese;
    for (const char* l : kAttese)
        attese << QString::fromUtf8(l);
    EXPECT_EQ(righe.join(u'\n').toStdString(), attese.join(u'\n').toStdString());
}

// The article cards' lines, written as the list shows them, against the same card read from a
// copy of its rows and written at once: cell for cell with their detail, and after the sales
// filter. The archive adds the texts a short copy cannot keep (letters past ASCII, long texts,
// blanks), documents numbered by whole numbers and a variant of blanks.
TEST_F(SchedaRigheTest, TheArticleCardsWriteEveryLineAsTheCopyOfTheirRowsDoes) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, FAT, DATAFAT, BOLLA, DATABOLLA, "
                                "DATA, SCUOLA, CLASSE, SEZIONE) VALUES "
                                "(60, 'VF', '  P7  ', 'C', 'Libreria dell''Università di Città', 7, '2024-05-02', NULL, "
                                "NULL, '2024-05-01', NULL, NULL, NULL), "
                                "(61, 'SS', 'P8', 'C', 'Niccolò', NULL, NULL, 'DDT-2024/0001234', '2024-05-03', '2024-05-02', "
                                "'ITC Città', '3A', 'ü'), "
                                "(62, 'vf', 'P9', 'C', NULL, '', NULL, '', NULL, '2024-05-03', 'LICEO', '0', ''), "
                                "(63, 'SS', 'P8', 'C', 'Niccolò', NULL, NULL, NULL, NULL, '2024-05-04', 'ITC Città', '3A', 'ü')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1, MAGA, CLIFOR, "
                                "TCLIFOR, DATAOP, OPE_ACQU, NUMPER) VALUES "
                                "(60, 'VF', 1, 'LIB1', 'VE', 2.5, 18.3, 0, 'DP', '  P7  ', 'C', '2024-05-01', 0, 'Variante più lunga'), "
                                "(61, 'SS', 1, 'LIB1', 'SS', 1, 12, 10, 'DP', 'P8', 'C', '2024-05-02', 0, '   '), "
                                "(62, 'vf', 1, 'LIB1', 'VE', 3, 9.9, 0, 'DP', 'P9', 'C', '2024-05-03', 0, '  '), "
                                "(63, 'SS', 1, 'LIB1', 'SS', 1, 12, 10, 'DP', 'P8', 'C', '2024-05-04', 0, NULL)"));
    auto righe = [](bool copia, QStringList& venduto) {
        frmHelp& h = registries::help();
        if (copia) {
            // The rows of each query copied first, as a recordset.
            if (h.RIGHE)
                h.MIORS = h.RIGHE->db->openRecordset(h.RIGHE->sql, h.RIGHE->valori);
            if (h.RIGHEtb)
                h.MIORStb = h.RIGHEtb->db->openRecordset(h.RIGHEtb->sql, h.RIGHEtb->valori);
            h.RIGHE.reset();
            h.RIGHEtb.reset();
        }
        h.Load();
        auto linee = [&h] {
            QStringList l;
            for (int i = 0; i < h.modello().righe(); ++i) {
                QStringList c;
                for (int k = 0; k < h.modello().columnCount(); ++k)
                    c << h.modello().riga(i).colonne.value(k);
                l << c.join(u'|') + QStringLiteral(" | ") + h.modello().riga(i).tag.toString();
            }
            return l;
        };
        const QStringList tutte = QStringList{h.windowTitle()} + linee();
        h.FILTRAlista(QStringLiteral("f6"));
        venduto = linee();
        h.Unload();
        return tutte;
    };
    for (const char* tipo : {"SCHEART", "SCHEART-AP"}) {
        SCOPED_TRACE(tipo);
        QStringList lette[2], vendute[2];
        for (bool copia : {false, true}) {
            RichiestaScheda r;
            r.tipoScheda = QString::fromLatin1(tipo);
            r.codice1 = QStringLiteral("LIB1");
            r.archivio = arc;
            r.giacenzaIniziale = vb::Currency::fromInt(2);
            r.giacenza = vb::Currency::fromInt(7);
            ASSERT_TRUE(registries::PREPARAhelp(r));
            lette[copia] = righe(copia, vendute[copia]);
        }
        EXPECT_GT(lette[0].size(), 50);
        EXPECT_FALSE(vendute[0].isEmpty());
        EXPECT_EQ(lette[0].join(u'\n').toStdString(), lette[1].join(u'\n').toStdString());
        EXPECT_EQ(vendute[0].join(u'\n').toStdString(), vendute[1].join(u'\n').toStdString());
    }
}

} // namespace
