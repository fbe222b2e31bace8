// The article card report: which movements it lists, their lines and descriptions, the totals
// by movement type, the window and the print.
#include "archivio_report.h"

#include "printing/controllo_stampa.h"

#include "platform/forms.h"
#include "reports/cornice_elenco.h"
#include "reports/frmSTAscheart.h"
#include "reports/lista_report.h"
#include "reports/reports.h"
#include "reports/scheda_articolo.h"
#include "util/commands.h"

#include <QApplication>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace velmo::reports {
namespace {

class SchedaArticolo : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
        ctx().IVAstandard = QStringLiteral("22");
        ctx().PREZZIivacompresa = QStringLiteral("S");
        ctx().TIPOcodicestampa = QStringLiteral("A");
        articolo({"LIB", "Atlante", 5, 5});
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C1', 'Cartoleria del Centro')"));
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F1', 'Editrice Nord')"));
    }
    struct Mov {
        const char* tabella;
        qint64 operazione;
        const char* tipo;
        const char* tqua;
        double qua;
        double prezzo;
        const char* data;
        const char* clifor = "";
        const char* tclifor = "";
        qint64 opefatdif = 0;
        QVariant opeAcqu = 0;
        const char* numper = "";
        const char* codice = "LIB";
    };
    void mov(const Mov& m) {
        db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, DATAOP, "
                                   "CLIFOR, TCLIFOR, MAGA, OPEFATDIF, OPE_ACQU, NUMPER) VALUES (?, ?, ?, ?, 'Riga', ?, ?, "
                                   "?, ?, ?, ?, 'DP', ?, ?, ?)")
                        .arg(QLatin1String(m.tabella)),
                    {m.operazione, QLatin1String(m.tipo), ++riga_, QLatin1String(m.codice), QLatin1String(m.tqua), m.qua,
                     m.prezzo, QDate::fromString(QLatin1String(m.data), Qt::ISODate), QLatin1String(m.clifor),
                     QLatin1String(m.tclifor), m.opefatdif, m.opeAcqu, QLatin1String(m.numper)});
    }
    void testata(const char* tabella, qint64 operazione, const char* tipo, const char* fat, const char* datafat,
                 const char* bolla = "", const char* databolla = "") {
        db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, FAT, DATAFAT, BOLLA, DATABOLLA) VALUES (?, ?, ?, ?, "
                                   "?, ?)")
                        .arg(QLatin1String(tabella)),
                    {operazione, QLatin1String(tipo), QLatin1String(fat),
                     *datafat ? QVariant(QDate::fromString(QLatin1String(datafat), Qt::ISODate)) : QVariant(),
                     QLatin1String(bolla),
                     *databolla ? QVariant(QDate::fromString(QLatin1String(databolla), Qt::ISODate)) : QVariant()});
    }
    void movimentiTipici() {
        testata("vlm_01t", 10, "AM", "", "");
        mov({"vlm_01c", 10, "AM", "AM", 10, 5, "2026-02-01", "F1", "F"});
        testata("vlm_01t", 20, "VF", "15", "2026-03-10");
        mov({"vlm_01c", 20, "VF", "VE", 2, 12.2, "2026-03-10", "C1", "C"});
        testata("vlm_01t", 21, "GI", "", "");
        mov({"vlm_01c", 21, "GI", "GI", 4, 0, "2026-01-01"});
        mov({"vlm_01c", 22, "AM", "DC", 1, 5, "2026-02-02", "F1", "F", 22, 22}); // a copy made by invoicing
        testata("vlm_01t", 23, "AM", "", "");
        mov({"vlm_01c", 23, "AM", "DA", 1, 5, "2026-02-03", "F1", "F", 0, 0});  // a consignment load
        testata("vlm_01tb", 30, "VF", "", "", "7", "2026-03-05");
        mov({"vlm_01cb", 30, "VF", "VE", 1, 12.2, "2026-03-05", "CL-GE", "C"});
        mov({"vlm_01c", 20, "VF", "VE", 3, 12.2, "2026-03-06", "C1", "C", 20, 20}); // invoice 20's copy of a note's row
    }
    static QStringList testo(const std::vector<LineaLista>& righe) {
        QStringList out;
        for (const LineaLista& r : righe)
            out << r.testo + QLatin1Char('|') + r.celle.mid(0, 7).join(QLatin1Char('|')) + QStringLiteral(" [") + r.tag +
                       QLatin1Char(']');
        return out;
    }
    int riga_ = 0;
};

TEST_F(SchedaArticolo, LinesDescriptionsAndTotalsByMovementType) {
    movimentiTipici();
    int letti = 0;
    const auto righe = schedaArticoli(*db, {}, &letti);
    EXPECT_EQ(letti, 5); // copies made by invoicing are no valid movements
    QStringList attese{
        "LIB|Riga|01/02/2026|10|Carico|F1|10|5,00 [Cod.casa C-LIB  Fo: Editrice Nord]",
        "LIB|Riga|10/03/2026|20|Vendita|C1|2|12,20 [Cod.casa C-LIB  Ft. 15 del 10/03/2026  Cl: Cartoleria del]",
        "LIB|Riga|01/01/2026|21|Giacenza iniziale||4|0,00 [Cod.casa C-LIB]",
        "LIB|Riga|03/02/2026|23|Carico dep.|F1|1|5,00 [Cod.casa C-LIB  Fo: Editrice Nord]",
        "LIB|Riga|05/03/2026|30|Vendita|CL-GE|1|12,20 [Cod.casa C-LIB  Ddt 7 del 05/03/2026 Cliente generico]",
    };
    ASSERT_GE(righe.size(), attese.size());
    EXPECT_EQ(testo(righe).mid(0, 5), attese);
    // The load at its price (not taken off VAT), the sales as the customers paid them, VAT
    // included: 2 + 1 copies at 12,20; the consignment load, not acquired elsewhere, counts.
    QStringList totali;
    for (size_t i = 5; i < righe.size(); ++i)
        totali << righe[i].celle[0] + QLatin1Char('=') + righe[i].celle[4];
    EXPECT_EQ(totali, (QStringList{"Carico magazzino=50,00", "Venduto cli.(ivato)=36,60", "Acquisti da conto dep.=5,00"}));
    EXPECT_TRUE(dlg->messages().isEmpty());
}

// The opening stock carried over from last year is stored at the last purchase price, without
// VAT: the card shows it as stored, 1,00, whether the company's prices include VAT or not (taken
// off 22% it would read 0,82).
TEST_F(SchedaArticolo, TheOpeningStockShowsItsCostPriceAsStored) {
    mov({"vlm_01c", -9999, "GI", "GI", 10, 1, "2026-01-01"});
    for (const char* ivaCompresa : {"S", "N"}) {
        SCOPED_TRACE(ivaCompresa);
        ctx().PREZZIivacompresa = QLatin1String(ivaCompresa);
        const auto righe = schedaArticoli(*db, {});
        ASSERT_FALSE(righe.empty());
        EXPECT_EQ(testo(righe).first(), QStringLiteral("LIB|Riga|01/01/2026||Giacenza iniziale||10|1,00 [Cod.casa C-LIB]"));
    }
}

TEST_F(SchedaArticolo, TotalsAsTheShopReadsThem) {
    // 2 at 10,00 sold, prices with VAT or without: "Venduto cli.(ivato)" is 20,00 either way; a
    // used book given to a customer (at 4,00, net of its 22% like every gift: 3,28 when prices
    // include VAT) and a consignment load count on lines of their own.
    for (auto [ivaCompresa, omaggio] : {std::pair{"S", "3,28"}, {"N", "4,00"}}) {
        db->execute(QStringLiteral("DELETE FROM vlm_01c"));
        db->execute(QStringLiteral("DELETE FROM vlm_01t"));
        ctx().PREZZIivacompresa = QLatin1String(ivaCompresa);
        testata("vlm_01t", 20, "VF", "15", "2026-03-10");
        mov({"vlm_01c", 20, "VF", "VE", 2, 10, "2026-03-10", "C1", "C"});
        mov({"vlm_01c", 20, "VF", "OU", 1, 4, "2026-03-10", "C1", "C"});
        testata("vlm_01t", 23, "AM", "", "");
        mov({"vlm_01c", 23, "AM", "DA", 3, 5, "2026-02-03", "F1", "F"});
        mov({"vlm_01c", 23, "AM", "DA", 1, 5, "2026-02-03", "F1", "F", 0, 77}); // acquired by operation 77
        QStringList totali;
        for (const LineaLista& r : schedaArticoli(*db, {}))
            if (r.testo.isEmpty())
                totali << r.celle[0] + QLatin1Char('=') + r.celle[4];
        EXPECT_EQ(totali, (QStringList{"Venduto cli.(ivato)=20,00", "Acquisti da conto dep.=15,00",
                                       QStringLiteral("Omaggio usato=") + QLatin1String(omaggio)}))
            << ivaCompresa;
    }
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('\n')).toStdString();
}

// The totals take a row by its kinds in any letter case, whether the rows before had the same
// kinds in other letters, others, or the same.
TEST_F(SchedaArticolo, TotalsByMovementTypeInAnyLetterCase) {
    // Prices without VAT: every row's net price is its price, whatever its document kind.
    ctx().PREZZIivacompresa = QStringLiteral("N");
    auto totali = [&](const std::vector<std::pair<const char*, const char*>>& tipi) {
        db->execute(QStringLiteral("DELETE FROM vlm_01c"));
        db->execute(QStringLiteral("DELETE FROM vlm_01t"));
        qint64 operazione = 0;
        for (auto [tipo, tqua] : tipi) {
            testata("vlm_01t", ++operazione, tipo, "", "");
            mov({"vlm_01c", operazione, tipo, tqua, double(operazione), 10, "2026-03-10", "C1", "C"});
        }
        QStringList out;
        for (const LineaLista& r : schedaArticoli(*db, {}))
            if (r.testo.isEmpty())
                out << r.celle[0] + QLatin1Char('=') + r.celle[4];
        return out;
    };
    const QStringList attesi = totali({{"VF", "VE"}, {"VF", "VE"}, {"NC", "VE"}, {"AM", "AM"}, {"VF", "VE"},
                                       {"BF", "OF"}, {"AM", "OF"}, {"AM", "AM"}});
    EXPECT_EQ(attesi, (QStringList{"Carico magazzino=120,00", "Omaggio da forn.=10,00", "Venduto cli.(ivato)=80,00",
                                   "Reso da cliente=30,00"}));
    EXPECT_EQ(totali({{"vf", "ve"}, {"VF", "Ve"}, {"nc", "VE"}, {"am", "AM"}, {"Vf", "vE"}, {"bf", "of"},
                      {"AM", "Of"}, {"Am", "am"}}),
              attesi);
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('\n')).toStdString();
    // A kind no slot takes is told for each of its rows, in capitals, and left out.
    dlg->expectMsgBox(QStringLiteral("Attenzione : movimento non previsto VF XX"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Attenzione : movimento non previsto VF XX"), dialogs::vbOK);
    EXPECT_EQ(totali({{"VF", "xx"}, {"vf", "XX"}, {"VF", "VE"}}), QStringList{"Venduto cli.(ivato)=30,00"});
    EXPECT_EQ(dlg->pending(), 0u);
}

TEST_F(SchedaArticolo, Filters) {
    movimentiTipici();
    articolo({"ALTRO", "Botanica", 1, 1});
    testata("vlm_01t", 40, "VF", "", "");
    mov({"vlm_01c", 40, "VF", "VE", 1, 12.2, "2026-03-10", "C1", "C", 0, 0, "ROSSO", "ALTRO"});
    auto conta = [&](const FiltriScheda& f) {
        QStringList out;
        for (const LineaLista& r : schedaArticoli(*db, f))
            if (!r.testo.isEmpty())
                out << r.testo + QLatin1Char('/') + r.celle[2];
        return out;
    };
    struct Caso {
        const char* nome;
        std::function<void(FiltriScheda&)> imposta;
        QStringList attese;
    } casi[] = {
        {"codice", [](FiltriScheda& f) { f.codice = QStringLiteral("ALTRO"); }, {"ALTRO/40"}},
        {"periodo", [](FiltriScheda& f) {
             f.dal = QDate(2026, 3, 10);
             f.al = QDate(2026, 3, 10);
         }, {"LIB/20", "ALTRO/40"}},
        {"cliente", [](FiltriScheda& f) { f.clienteMovimenti = QStringLiteral("C1"); }, {"LIB/20", "ALTRO/40"}},
        {"cliente e fornitore", [](FiltriScheda& f) {
             f.clienteMovimenti = QStringLiteral("C1");
             f.fornitoreMovimenti = QStringLiteral("F1");
         }, {}},
        {"tipo", [](FiltriScheda& f) { f.tipoMovimento = QStringLiteral("AM"); }, {"LIB/10"}},
        {"variante", [](FiltriScheda& f) { f.variante = QStringLiteral("ROSSO"); }, {"ALTRO/40"}},
        {"per data", [](FiltriScheda& f) { f.ordinamento = QStringLiteral("DM"); },
         {"LIB/21", "LIB/10", "LIB/23", "LIB/20", "ALTRO/40", "LIB/30"}},
    };
    for (const Caso& c : casi) {
        FiltriScheda f;
        c.imposta(f);
        EXPECT_EQ(conta(f), c.attese) << c.nome;
    }
}

TEST_F(SchedaArticolo, TheExampleDescription) {
    ctx().TIPOcodicestampa = QStringLiteral("C");
    DatiDescrizione d{QStringLiteral("A100"), {}, QStringLiteral("2"), QStringLiteral("15"), QStringLiteral("10/01/2013"),
                      {}, {}, QStringLiteral("Cartoleria del Centro").left(15), QStringLiteral("C1"), QStringLiteral("C")};
    EXPECT_EQ(DESCRIVEmovimento(d), QStringLiteral("Articolo A100 Variante 2  Ft. 15 del 10/01/2013  Cl: Cartoleria del"));
    ctx().TIPOcodicestampa.clear();
    d = {};
    d.clifor = QStringLiteral("cl-ge");
    EXPECT_EQ(DESCRIVEmovimento(d), QStringLiteral("Cliente generico"));
}

TEST_F(SchedaArticolo, WindowRunAndPrint) {
    movimentiTipici();
    frmSTAscheart& f = stascheart();
    f.Show();
    EXPECT_EQ(f.TIPOmov->count(), 20);
    EXPECT_EQ(f.TIPOmov->currentText(), QStringLiteral("Seleziona tipo movimento"));
    EXPECT_EQ(f.ORDINAMENTO->count(), 10);
    f.txtdat1->setFocus();
    f.txtdat1->setText(QStringLiteral("10/03/2026"));
    QTest::keyClick(f.txtdat1, Qt::Key_F5);
    ASSERT_TRUE(f.ELENCOattivo);
    EXPECT_EQ(f.txtdat2->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(f.COrpo->topLevelItemCount(), 2); // the sale and its total
    // On the list the keys act, though the date box had turned them off, and Enter on a row
    // shows its details as a click does.
    QTest::keyClick(f.COrpo, Qt::Key_F10);
    EXPECT_TRUE(f.conDettagli());
    QTest::keyClick(f.COrpo, Qt::Key_F10);
    EXPECT_FALSE(f.conDettagli());
    f.COrpo->setCurrentIndex(f.COrpo->model()->index(0, 0));
    const QString dettagli = tagRiga(*f.COrpo, 0);
    EXPECT_FALSE(dettagli.isEmpty());
    dlg->expectMsgBox(dettagli, dialogs::vbOK);
    QTest::keyClick(f.COrpo, Qt::Key_Return);
    EXPECT_EQ(dlg->pending(), 0u);
    QTest::keyClick(f.COrpo, Qt::Key_Escape);
    EXPECT_FALSE(f.ELENCOattivo);

    f.txtdat1->clear();
    f.txtdat2->clear();
    f.keyBar()->button(5)->click();
    ASSERT_TRUE(f.ELENCOattivo);
    f.keyBar()->button(10)->click();
    EXPECT_TRUE(f.conDettagli());
    f.keyBar()->button(9)->click();
    ASSERT_EQ(jobs.size(), 1u);
    std::map<int, QStringList> perY;
    for (const auto& it : jobs[0].pages[0].items)
        if (it.kind == print::ItemKind::Text && it.y >= 1750)
            perY[it.y] << QString::number(it.x) + QLatin1Char(':') + it.text;
    EXPECT_EQ(perY[1750].mid(0, 3), (QStringList{"100:Codice", "1750:Descrizione", "5050:Data"}));
    EXPECT_EQ(perY[2000], (QStringList{"100:LIB", "1750:Riga", "5050:01/02/26", "6100:10", "7100:Carico", "8000:F1",
                                       "8600:        10", "9750:        5,00"}));
    EXPECT_EQ(perY[2200], QStringList{"750:Cod.casa C-LIB  Fo: Editrice Nord"});
    EXPECT_EQ(perY[2500].value(1), QStringLiteral("1750:Riga"));
    EXPECT_TRUE(printing::test::texts(jobs[0].pages[0]).contains(QStringLiteral("Stampa scheda articolo")));

    // Nothing in the period: the message, and the window stays with its filters.
    QTest::keyClick(f.COrpo, Qt::Key_Escape);
    f.txtdat1->setText(QStringLiteral("01/01/2020"));
    f.txtdat2->setText(QStringLiteral("02/01/2020"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    f.keyBar()->button(5)->click();
    EXPECT_FALSE(f.ELENCOattivo);
}

// The card's list, its lines kept as read and written when shown: its columns as wide as an item
// list with the same lines makes them, and its cells drawn as the style draws them.
TEST_F(SchedaArticolo, TheListMeasuresAndDrawsItsLinesAsTheStyleAndTheItemListDo) {
    movimentiTipici();
    for (int i = 0; i < 40; ++i)
        mov({"vlm_01c", 20, "VF", "VE", double(i % 7 + 1), 12.2 + i, "2026-03-10", "C1", "C"});
    // Operations of other lengths, the longest last and of the widest and narrowest digits.
    for (qint64 operazione : {7, 888, 11, 1111111, 44, 8888888}) {
        testata("vlm_01t", operazione, "VF", "", "");
        mov({"vlm_01c", operazione, "VF", "VE", 1, 12.2, "2026-03-10", "C1", "C"});
    }
    frmSTAscheart& f = stascheart();
    f.Show();
    f.keyBar()->button(5)->click();
    ASSERT_TRUE(f.ELENCOattivo);
    ASSERT_GT(f.COrpo->topLevelItemCount(), 40);
    QTreeWidget elenco;
    elenco.setFont(f.COrpo->font());
    std::vector<ColonnaTwip> colonne;
    for (const ColonnaTwip& c : colonneLista(colonneScheda()))
        colonne.push_back(c);
    preparaLista(elenco, colonne);
    riempieLista(elenco, righeLista(*f.COrpo));
    // The last column shown stretches to the list's edge; the two after it are hidden.
    ASSERT_TRUE(f.COrpo->isColumnHidden(8) && f.COrpo->isColumnHidden(9));
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(f.COrpo->columnWidth(c), elenco.columnWidth(c)) << c;
    auto immagine = [&] {
        f.COrpo->viewport()->update();
        return f.COrpo->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    QAbstractItemDelegate* proprio = f.COrpo->itemDelegate();
    QStyledItemDelegate stile;
    for (int corrente : {-1, 3}) {
        if (corrente >= 0)
            f.COrpo->setCurrentIndex(f.COrpo->model()->index(corrente, 0));
        const QImage disegnata = immagine();
        f.COrpo->setItemDelegate(&stile);
        const QImage attesa = immagine();
        f.COrpo->setItemDelegate(proprio);
        EXPECT_TRUE(disegnata == attesa) << corrente;
    }
}

// An operation's number of seven digits prints whole in the rows' type, its kind's caption after
// it, with the date before it and the party's code and the figures after it, none touching.
TEST_F(SchedaArticolo, ASevenDigitOperationPrintsWholeBeforeItsKind) {
    db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C12345', 'Istituto Comprensivo')"));
    testata("vlm_01t", 1234567, "VF", "", "");
    mov({"vlm_01c", 1234567, "VF", "VE", 2, 12.2, "2026-03-10", "C12345", "C"});
    testata("vlm_01t", 1234568, "AM", "", "");
    mov({"vlm_01c", 1234568, "AM", "AM", 1234, 5, "2026-03-11", "F1", "F"});
    frmSTAscheart& f = stascheart();
    f.Show();
    f.keyBar()->button(5)->click();
    ASSERT_TRUE(f.ELENCOattivo);
    f.keyBar()->button(9)->click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::Page& p = jobs[0].pages[0];
    for (const char* ope : {"1234567", "1234568"}) {
        const print::Item* it = at(p, QLatin1String(ope));
        ASSERT_NE(it, nullptr) << ope << "\n" << printing::test::texts(p).join(u'\n').toStdString();
        EXPECT_EQ(it->font().size, 10) << ope;
        EXPECT_GE(it->x, 6100) << ope;
    }
    EXPECT_TRUE(has(p, QStringLiteral("Vendita")));
    EXPECT_TRUE(has(p, QStringLiteral("C12345")));
    const QStringList difetti = printing::controllo::difetti(QStringLiteral("Scheda articolo"), jobs[0].pages);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    pdf(jobs[0].pages, QStringLiteral("scheda_articolo_operazione"), {QStringLiteral("1234567")});
    f.Unload();
}

// The keys of the code box as the window opens: each function key does what its button does,
// a search that finds nothing says so, and Enter with no code moves on to the other filters.
TEST_F(SchedaArticolo, CodeBoxKeysAsTheWindowOpens) {
    frmSTAscheart& f = stascheart();
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.TXTCODICE->setFocus();
    // No article has an author or a subject.
    for (int k : {Qt::Key_F3, Qt::Key_F8}) {
        dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOK);
        QTest::keyClick(f.TXTCODICE, Qt::Key(k));
        EXPECT_EQ(dlg->pending(), 0u) << k;
        EXPECT_TRUE(f.TXTCODICE->text().isEmpty());
    }
    // F6 with the box empty searches as its button does: the one article with a house code.
    QTest::keyClick(f.TXTCODICE, Qt::Key_F6);
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("LIB"));
    f.TXTCODICE->clear();
    QTest::keyClick(f.TXTCODICE, Qt::Key_F10);
    EXPECT_TRUE(f.conDettagli());
    QTest::keyClick(f.TXTCODICE, Qt::Key_F10);
    EXPECT_FALSE(f.conDettagli());
    QTest::keyClick(f.TXTCODICE, Qt::Key_Return);
    EXPECT_FALSE(f.TXTCODICE->hasFocus());
    EXPECT_TRUE(f.isAncestorOf(QApplication::focusWidget()));
    f.Unload();
}

} // namespace
} // namespace velmo::reports
