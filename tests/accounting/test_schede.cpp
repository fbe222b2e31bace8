// The account card: its rows and running balance, the filters, the rows each kind leaves out,
// the checks it reports, the window's keys and the pages of its print.
#include "accounting/frmSchecon.h"
#include "accounting/schede.h"
#include "platform/printer_run.h"
#include "printing/controllo_stampa.h"
#include "registrazioni_prova.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

class Schede : public test::RegistrazioniTest {
protected:
    void SetUp() override {
        RegistrazioniTest::SetUp();
        ctx().ANNOcorrente = QStringLiteral("2024");
    }
    void TearDown() override {
        f_.reset();
        RegistrazioniTest::TearDown();
    }
    void riga(qint64 op, const char* tipo, const char* conto, const char* sezione, double importo, const char* data,
              const char* documento = "", const char* automatismo = "", qint64 opermoma = 0, const char* tipomoma = "") {
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DATAINS, "
                                    "DATADOC, DOCUMENTO, TIPOAUTOMATISMO, OPERMOMA, TIPOMOMA, DESCRIZIONE) "
                                    "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Mov')"),
                     {op, tipo, conto, sezione, importo, data, data, documento, automatismo, opermoma, tipomoma});
    }
    // Movement rows as "date|oper|description|doc|date doc|dare|avere|saldo", blanks trimmed.
    static QStringList righe(const Scheda& s) {
        QStringList out;
        for (const lookup::RigaLista& r : s.righe) {
            QStringList c;
            for (int i = 0; i < 8; ++i)
                c << r.colonne.value(i).trimmed();
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
    std::unique_ptr<frmSchecon> f_;
};

TEST_F(Schede, TheCardListsTheRowsWithARunningBalanceAndThePeriodTotals) {
    riga(1, "C", "C1", "D", 100, "2024-03-01", "FT1");
    riga(2, "C", "C1", "A", 0.5, "2024-03-02");
    riga(3, "C", "C1", "A", 30, "2024-03-03", "", "CU");
    riga(4, "C", "C1", "A", 150, "2024-03-04");
    riga(5, "C", "C1", "D", 0, "2024-03-05");
    riga(6, "C", "C2", "D", 9, "2024-03-05");
    riga(7, "O", "C1", "D", 9, "2024-03-05");
    FiltriScheda f{QStringLiteral("Cliente"), QStringLiteral("C1")};
    Scheda s;
    ASSERT_EQ(ELABORAscheda(*arc, f, s), EsitoScheda::Fatta);
    EXPECT_EQ(righe(s), QStringList({
                            "01/03/24|1|Mov|FT1|01/03/24|100,00||100,00",
                            "02/03/24|2|Mov||02/03/24||,50|99,50",
                            // Out of cash: shown, but it moves neither balance nor totals.
                            "03/03/24|*3|Mov||03/03/24||30,00|99,50",
                            "04/03/24|4|Mov||04/03/24||150,00|-50,50",
                            "|||||||",
                            "||Totale Dare periodo|||100,00||",
                            "||Totale Avere periodo||||150,50|",
                            // A negative balance stands in the Avere column.
                            "||Saldo (periodo)||||-50,50|",
                            "||* = Oper FuoriCassa|||||",
                        }));
    EXPECT_EQ(s.righe[0].tag.toString(), "01/03/24");
    EXPECT_EQ(s.righe[0].colonne[5], "   100,00");
    EXPECT_EQ(s.righe[0].colonne[7], "    100,00");
    EXPECT_EQ(s.movimenti, 4);
}

// A card of more rows than a block keeps: every row written with its own figures and texts, the
// running balance carried across, and the totals of them all.
TEST_F(Schede, ALongCardWritesEveryRowWithItsOwnFiguresAndTheBalanceCarriedAcross) {
    {
        db::Transaction t(*arc);
        for (int i = 1; i <= 1100; ++i)
            arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                                        "DATAINS, DATADOC, DOCUMENTO, DESCRIZIONE) VALUES (?, 1, 'C', 'C1', ?, ?, "
                                        "'2024-03-01', ?, ?, ?)"),
                         {i, i % 2 ? QStringLiteral("D") : QStringLiteral("A"), i,
                          i == 1024 ? QStringLiteral("1999-12-31") : QStringLiteral("2024-03-01"),
                          i % 25 == 0 ? QStringLiteral("F%1").arg(i) : QString(),
                          i == 1025 ? QStringLiteral("Incasso contanti è più lungo") : QStringLiteral("Mov")});
        t.commit();
    }
    FiltriScheda f{QStringLiteral("Cliente"), QStringLiteral("C1")};
    Scheda s;
    ASSERT_EQ(ELABORAscheda(*arc, f, s), EsitoScheda::Fatta);
    ASSERT_EQ(s.movimenti, 1100);
    const QStringList r = righe(s);
    ASSERT_EQ(r.size(), 1105);
    // Odd operations in Dare, even in Avere: after row k the balance is (k + 1) / 2 or -k / 2.
    for (int k : {1, 2, 1023, 1024, 1025, 1026, 1100}) {
        const QString documento = k % 25 == 0 ? QStringLiteral("F%1").arg(k) : QString();
        const QString importo = QStringLiteral("%1,00").arg(k);
        const QString saldo = QStringLiteral("%1,00").arg(k % 2 ? (k + 1) / 2 : -k / 2);
        EXPECT_EQ(r[k - 1], QStringLiteral("01/03/24|%1|%2|%3|%4|%5|%6|%7")
                                .arg(k)
                                .arg(k == 1025 ? QStringLiteral("Incasso contanti è più lungo") : QStringLiteral("Mov"),
                                     documento, k == 1024 ? QStringLiteral("31/12/99") : QStringLiteral("01/03/24"),
                                     k % 2 ? importo : QString(), k % 2 ? QString() : importo, saldo));
        EXPECT_EQ(s.righe[size_t(k - 1)].tag.toString(), "01/03/24");
    }
    EXPECT_EQ(r.mid(1100), QStringList({"|||||||", "||Totale Dare periodo|||302500,00||",
                                        "||Totale Avere periodo||||303050,00|", "||Saldo (periodo)||||-550,00|",
                                        "||* = Oper FuoriCassa|||||"}));
    EXPECT_EQ(s.dare.raw(), 3025000000LL);
    EXPECT_EQ(s.avere.raw(), 3030500000LL);
}

TEST_F(Schede, FiltersOfPeriodAndDocumentsAndTheirRefusals) {
    riga(1, "O", "S1", "D", 1, "2024-03-01", "10");
    riga(2, "O", "S1", "D", 2, "2024-03-02", "89");
    riga(3, "O", "S1", "D", 4, "2024-03-02", "95");
    riga(4, "O", "S1", "D", 8, "2024-03-03", "9A");
    struct Caso {
        const char* nome;
        const char *dal, *al, *ini, *fin;
        EsitoScheda esito;
        const char* documenti;
    };
    const Caso casi[] = {
        {"no filter", "  /  /    ", "  /  /    ", "", "", EsitoScheda::Fatta, "10 89 95 9A"},
        {"one day: the end takes the start", "02/03/2024", "  /  /    ", "", "", EsitoScheda::Fatta, "89 95"},
        {"only the end: no period", "  /  /    ", "01/03/2024", "", "", EsitoScheda::Fatta, "10 89 95 9A"},
        {"documents from 9, as texts", "  /  /    ", "  /  /    ", "9", "", EsitoScheda::Fatta, "95 9A"},
        {"documents up to 89", "  /  /    ", "  /  /    ", "", "89", EsitoScheda::Fatta, "10 89"},
        {"end before start", "03/03/2024", "01/03/2024", "", "", EsitoScheda::DateIncoerenti, ""},
        {"nothing in the period", "01/01/2024", "02/01/2024", "", "", EsitoScheda::NessunMovimento, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FiltriScheda f{QStringLiteral("Sottoconto"), QStringLiteral("S1"), QString::fromLatin1(c.dal),
                       QString::fromLatin1(c.al),    QString::fromLatin1(c.ini), QString::fromLatin1(c.fin), 2};
        Scheda s;
        ASSERT_EQ(ELABORAscheda(*arc, f, s), c.esito);
        QStringList documenti;
        for (int i = 0; i < s.movimenti; ++i)
            documenti << s.righe[size_t(i)].colonne[3];
        EXPECT_EQ(documenti.join(QLatin1Char(' ')), QString::fromLatin1(c.documenti));
    }
    FiltriScheda vuoto{QStringLiteral("Sottoconto"), QString()};
    Scheda s;
    EXPECT_EQ(ELABORAscheda(*arc, vuoto, s), EsitoScheda::SenzaConto);
}

TEST_F(Schede, EachKindLeavesOutWhatItsRuleLeavesOutAndTheChecksAreReported) {
    // A customer's delivery note taken over by invoice 20: its own registration is left out.
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, OPEFATDIF) VALUES "
                                "(10, 'BO', 'C1', 'C', 100, 20), (11, 'VF', 'C2', 'C', 110, 0)"));
    riga(100, "C", "C1", "D", 50, "2024-03-01", "", "", 10, "BO");
    riga(101, "C", "C1", "A", 50, "2024-03-02", "", "", 10, "BO");
    // A row of an operation of another customer.
    riga(110, "C", "C1", "D", 7, "2024-03-03", "", "", 11, "VF");
    FiltriScheda f{QStringLiteral("Cliente"), QStringLiteral("C1")};
    Scheda s;
    ASSERT_EQ(ELABORAscheda(*arc, f, s), EsitoScheda::Fatta);
    EXPECT_EQ(s.movimenti, 2);
    EXPECT_EQ(s.righe[0].colonne[1], "101");
    ASSERT_EQ(s.avvisi.size(), 1);
    EXPECT_TRUE(s.avvisi[0].startsWith("Anomalia nel movimento di magazzino 11")) << s.avvisi[0].toStdString();

    // A supplier's load without invoice number, while purchases are posted only with it; an
    // invoiced purchase without accounting rows.
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, FAT) VALUES "
                                "(30, 'AM', 'F1', 'F', ''), (31, 'AM', 'F1', 'F', 'F99')"));
    riga(300, "F", "F1", "A", 12, "2024-03-01", "", "", 30, "AM");
    riga(301, "F", "F1", "D", 3, "2024-03-02");
    for (bool sempre : {false, true}) {
        ctx().AGGIORNAcontabilitaacquisti = sempre;
        FiltriScheda g{QStringLiteral("Fornitore"), QStringLiteral("F1")};
        Scheda t;
        ASSERT_EQ(ELABORAscheda(*arc, g, t), EsitoScheda::Fatta);
        EXPECT_EQ(t.movimenti, sempre ? 2 : 1);
        ASSERT_EQ(t.avvisi.size(), 1);
        EXPECT_EQ(t.avvisi[0], "Attenzione : Anomalia nel movimento di magazzino 31.\r\nRichiamarlo dal magazzino per "
                               "correggere il problema.\r\nTipo movimento: Carico magazzino.");
    }
}

TEST_F(Schede, ACardWhoseRowsAreAllLeftOutSaysSo) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, OPERCO, OPEFATDIF) VALUES (10, 'BO', 100, 20)"));
    riga(100, "C", "C1", "D", 50, "2024-03-01", "", "", 10, "BO");
    FiltriScheda f{QStringLiteral("Cliente"), QStringLiteral("C1")};
    Scheda s;
    ASSERT_EQ(ELABORAscheda(*arc, f, s), EsitoScheda::Fatta);
    EXPECT_EQ(righe(s).mid(0, 2), QStringList({"||NESSUNA OPERAZIONE|||||", "|||||||"}));
    EXPECT_EQ(righe(s)[4], "||Saldo (periodo)|||0,00||");
}

// The print: 68 rows on the first page, 67 on each next one, and a page only for a row.
TEST_F(Schede, ThePrintBreaksAPageOnlyBeforeARowThatDoesNotFit) {
    for (const auto& [righeLista, pagine] : {std::pair{1, 1}, std::pair{68, 1}, std::pair{69, 2}, std::pair{135, 2},
                                             std::pair{136, 3}}) {
        SCOPED_TRACE(righeLista);
        StampaScheda st{QStringLiteral("Cliente"), QStringLiteral("Rossi Mario --(C1)"), QString(), QString(),
                        QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"), QStringLiteral("06 123")};
        for (int i = 0; i < righeLista; ++i) {
            lookup::RigaLista r;
            r.colonne = QStringList(13, QStringLiteral("x"));
            r.tag = QStringLiteral("01/03/24");
            st.righe.push_back(r);
        }
        print::PrintRun run;
        run.reset();
        print::RunScope scope(run);
        QStringList intestazione(22, QString());
        intestazione[1] = QStringLiteral("Libreria");
        STAMPAschecont(st, intestazione, QStringLiteral("V"), QString());
        int tenute = 0;
        for (const auto& p : run.PAGINEanteprima)
            tenute += p ? 1 : 0;
        EXPECT_EQ(tenute, pagine);
        EXPECT_EQ(run.NUMEROpagine, pagine);
        // The title block: kind, account, period, phone, page.
        QStringList testi;
        for (const print::Item& it : run.PAGINEanteprima[0]->items)
            if (it.kind == print::ItemKind::Text && it.x == 6000)
                testi << QStringLiteral("%1:%2").arg(it.y).arg(it.text);
        EXPECT_EQ(testi, QStringList({"200:Stampa scheda contabile Cliente", "500:Rossi Mario --(C1)",
                                      "800:dal 01/03/2024 al 31/03/2024", "1100:Tel 06 123", "1400:Pagina 1"}));
    }
}

// The card the window builds, printed: the document's date with its year and a long document
// number whole, each a blank at least from its neighbours, in debit and in credit rows.
TEST_F(Schede, ThePrintedCardKeepsDocumentDatesAndNumbersWhole) {
    riga(1, "C", "C1", "D", 12345.67, "2024-12-28", "FT-2024/000125");
    riga(2, "C", "C1", "A", 1234567.89, "2024-12-29", "NC-2024/000007");
    f_ = std::make_unique<frmSchecon>();
    frmSchecon& f = apri(*f_);
    f.COnto->setFocus();
    f.COnto->setEditText(QStringLiteral("c1"));
    tasto(f.COnto, Qt::Key_F5);
    ASSERT_FALSE(f.PARAM->isEnabled());
    print::PrintRun run;
    run.reset();
    print::RunScope scope(run);
    QStringList intestazione(22, QString());
    intestazione[1] = QStringLiteral("Libreria");
    STAMPAschecont(f.perStampa(), intestazione, QStringLiteral("V"), QString());
    print::CHIUDEpagine(run);
    ASSERT_TRUE(run.PAGINEanteprima[0]);
    const QStringList testi = [&] {
        QStringList t;
        for (const print::Item& it : run.PAGINEanteprima[0]->items)
            if (it.kind == print::ItemKind::Text) t << it.text.trimmed();
        return t;
    }();
    for (const char* atteso : {"28/12/24", "29/12/24", "FT-2024/000125", "NC-2024/000007"})
        EXPECT_TRUE(testi.contains(QLatin1String(atteso))) << atteso << "\n" << testi.join(QLatin1Char('\n')).toStdString();
    std::vector<print::Page> pagine{*run.PAGINEanteprima[0]};
    for (const QString& d : printing::controllo::difetti(QStringLiteral("Scheda contabile"), pagine))
        ADD_FAILURE() << d.toStdString();
}

TEST_F(Schede, TheWindowBuildsTheCardByKeysAndGoesBackToTheFilters) {
    riga(1, "C", "C1", "D", 100, "2024-03-01", "", "", 5, "VF");
    f_ = std::make_unique<frmSchecon>();
    frmSchecon& f = apri(*f_);
    EXPECT_EQ(f.COnto->count(), 2);
    EXPECT_TRUE(f.COnto->itemText(1).startsWith("Rossi Mario"));
    // The keys without an action are grey on the filters and on the card, their captions kept.
    const auto accesi = [&f] {
        QList<int> k;
        for (int n = 1; n <= 11; ++n)
            if (f.keyButton(n)->isEnabled())
                k << n;
        return k;
    };
    EXPECT_EQ(accesi(), QList<int>({3, 5}));
    EXPECT_EQ(f.keyButton(1)->text(), "F&1");
    // The empty list's heads stand where the card's columns will: the list keeps its columns.
    const auto larghezze = [&f] {
        QList<int> l;
        for (int c = 0; c < 8; ++c)
            l << f.LISta->columnWidth(c);
        return l;
    };
    const QList<int> vuota = larghezze();
    dlg->expectMsgBox("Attenzione: Non è stato selezionato il conto da consultare.", dialogs::vbOK);
    f.pressKey(5);
    f.COnto->setFocus();
    f.COnto->setEditText(QStringLiteral("c1"));
    tasto(f.COnto, Qt::Key_F5);
    EXPECT_EQ(f.COnto->currentText(), "Rossi Mario --(C1)");
    ASSERT_FALSE(f.PARAM->isEnabled());
    EXPECT_EQ(f.modello->righe(), 6);
    EXPECT_EQ(accesi(), QList<int>({3, 5, 8, 9}));
    EXPECT_EQ(larghezze(), vuota);
    // Dare, Avere and the balance line up on the right under their heads; the texts on the left.
    for (int c = 0; c < 8; ++c) {
        const bool destra = c >= 5;
        EXPECT_EQ(bool(f.modello->data(f.modello->index(0, c), Qt::TextAlignmentRole).toInt() & Qt::AlignRight), destra) << c;
        EXPECT_EQ(bool(f.modello->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight), destra)
            << c;
    }
    // Enter on a row shows its details, as a click does.
    f.LISta->setCurrentIndex(f.modello->index(0, 0));
    tasto(f.LISta, Qt::Key_Return);
    EXPECT_EQ(f.txtdettaglio->text().trimmed(), "Operazione di magazzino 5  -Tipo VF");
    EXPECT_FALSE(f.PARAM->isEnabled());
    tasto(f.LISta, Qt::Key_Escape);
    EXPECT_TRUE(f.PARAM->isEnabled());
    EXPECT_EQ(accesi(), QList<int>({3, 5}));
    EXPECT_EQ(f.modello->righe(), 0);
    EXPECT_EQ(larghezze(), vuota);
    EXPECT_EQ(f.COnto->currentText(), "Rossi Mario --(C1)");
    tasto(f.COnto, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    // Opened again: no detail of the card seen before.
    apri(*f_);
    EXPECT_TRUE(f.txtdettaglio->text().isEmpty());
    EXPECT_TRUE(f.txttelefono->text().isEmpty());
}

// "Tipo conto" changed by keys (arrow down, then Tab) or picked in its list loads the accounts
// of that kind: a supplier's card can be opened.
TEST_F(Schede, ChangingTheKindOfAccountLoadsItsAccounts) {
    riga(1, "F", "F1", "A", 50, "2024-03-01");
    f_ = std::make_unique<frmSchecon>();
    frmSchecon& f = apri(*f_);
    ASSERT_TRUE(f.COnto->itemText(1).startsWith("Rossi Mario"));
    f.Tipoconti->setFocus();
    QApplication::processEvents();
    tasto(f.Tipoconti, Qt::Key_Down);
    ASSERT_EQ(f.Tipoconti->currentText(), QStringLiteral("Fornitore"));
    tasto(f.Tipoconti, Qt::Key_Tab);
    QApplication::processEvents();
    QStringList voci;
    for (int i = 0; i < f.COnto->count(); ++i)
        voci << f.COnto->itemText(i);
    EXPECT_TRUE(voci.join(QLatin1Char(';')).contains(QStringLiteral("Cartiera Srl"))) << voci.join(QLatin1Char(';')).toStdString();
    EXPECT_FALSE(voci.join(QString()).contains(QStringLiteral("Rossi Mario")));
    f.COnto->setFocus();
    f.COnto->setEditText(QStringLiteral("f1"));
    tasto(f.COnto, Qt::Key_F5);
    EXPECT_TRUE(f.COnto->currentText().startsWith(QStringLiteral("Cartiera Srl"))) << f.COnto->currentText().toStdString();
    EXPECT_FALSE(f.PARAM->isEnabled());
    EXPECT_GT(f.modello->righe(), 0);
    tasto(f.LISta, Qt::Key_Escape);

    // Picked with the mouse in its list, the kind loads its accounts at once.
    f.Tipoconti->setCurrentIndex(2);
    emit f.Tipoconti->activated(2);
    EXPECT_EQ(f.TIPOlettera, QStringLiteral("S"));
    EXPECT_FALSE(f.COnto->itemText(0).contains(QStringLiteral("Cartiera")));
}

// While F5 reads the card the window takes no key or click and stays as it is drawn: after it,
// only what the card changes is drawn again.
TEST_F(Schede, TheCardIsReadWithTheWindowAsDrawnTakingNoInput) {
    riga(1, "C", "C1", "D", 100, "2024-03-01");
    riga(2, "C", "C1", "A", 40, "2024-03-02");
    f_ = std::make_unique<frmSchecon>();
    frmSchecon& f = apri(*f_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.COnto->setFocus();
    f.COnto->setEditText(QStringLiteral("Rossi Mario --(C1)"));
    QApplication::processEvents();
    struct Disegni : QObject {
        QStringList disegnati;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                disegnati << o->objectName();
            return false;
        }
    } disegni;
    // F5 is clicked, and the pointer going over a key lights it; F8 and F9 come on with the card.
    for (int k = 0; k <= 11; ++k)
        if (k != 5 && k != 8 && k != 9)
            f.keyButton(k)->installEventFilter(&disegni);
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtdettaglio, f.txttelefono, f.findChild<QLabel*>("lblDettaglio"),
                                                      f.findChild<QLabel*>("lblTelefono")})
        w->installEventFilter(&disegni);
    // Input arriving while the rows are read (Esc, F5 pressed and clicked again, a click on a
    // date) does nothing, then or afterwards.
    struct Durante {
        bool fatto = false;
        std::function<void()> azione;
    } durante;
    bool visibile = false, elenco = true, fuocoTenuto = false;
    durante.azione = [&] {
        QWidget* fuoco = QApplication::focusWidget();
        QTest::keyClick(f.COnto, Qt::Key_Escape);
        QTest::keyClick(f.COnto, Qt::Key_F5);
        for (QWidget* w : std::initializer_list<QWidget*>{f.keyButton(5), f.txtdat2})
            QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, w->mapTo(&f, w->rect().center()));
        visibile = f.isVisible();
        elenco = f.LISTAattiva;
        fuocoTenuto = QApplication::focusWidget() == fuoco;
    };
    sqlite3_progress_handler(
        arc->handle(), 1,
        [](void* p) {
            auto& d = *static_cast<Durante*>(p);
            if (!std::exchange(d.fatto, true))
                d.azione();
            return 0;
        },
        &durante);
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.keyButton(5)->mapTo(&f, f.keyButton(5)->rect().center()));
    sqlite3_progress_handler(arc->handle(), 0, nullptr, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(durante.fatto) << "the card was not read";
    EXPECT_TRUE(visibile);
    EXPECT_FALSE(elenco);
    EXPECT_TRUE(fuocoTenuto);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.LISTAattiva);
    EXPECT_EQ(f.modello->righe(), 2 + 5);
    EXPECT_EQ(QApplication::focusWidget(), f.LISta);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(disegni.disegnati, QStringList());
    // The keys act again after the read.
    tasto(f.LISta, Qt::Key_Escape);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.PARAM->isEnabled());
}

} // namespace
