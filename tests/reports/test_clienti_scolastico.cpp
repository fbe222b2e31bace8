// The school customers' consultation: the operations each filter selects, the cells, amounts
// and totals of the list, the window's states and the printed list.
#include "archivio_report.h"

#include "platform/forms.h"
#include "reports/clienti_scolastico.h"
#include "reports/frmSTAclisco.h"
#include "reports/reports.h"
#include "util/commands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace velmo::reports {
namespace {

// Checks the school customers' consultation at three levels: the selection itself, the window
// around it and the printed pages. The fixture stores four sales and one purchase; a test then
// either hands a filter struct straight to ELABORAlista or fills the window's boxes and drives it
// through ESEGUEtasto, where 5 makes the list, 9 prints it and 0 goes back. Prints land in jobs,
// which is emptied before a second print so that jobs[0] is the latest. The expected texts and
// totals rest on the fixture's rows, so a row changed there shifts results in several tests.
class ClientiScolastico : public test::ArchivioReport {
protected:
    // The rows differ where the filters need it: operation 3 has no name, no class and a
    // lower-case school code, operation 4 is the one of the other school and of class 10, and
    // operation 2 has a negative credit.
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
        db->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('MI001', 'Liceo Manzoni'), "
                                   "('RM002', 'Istituto Volta')"));
        //           ope  menu  scuola   cl   sez  data          clifor    nome             buono  integr ced  credito
        operazione(1, "VP", "MI001", "3", "A", "2024-09-15", "CL-GE", "Rossi Mario", 50, 0, 0, 20);
        operazione(2, "VP", "MI001", "3", "B", "2024-09-16", "C0001", "Bianchi Anna", 0, 10, 2, -5);
        operazione(3, "VE", "mi001", "", "B", "2024-09-14", "C0002", "", 30, 0, 1, 7.5);
        operazione(4, "VP", "RM002", "10", "A", "2024-10-01", "CL-GE", "Verdi Luca", 0, 0, 0, 12);
        // A purchase of the same school. It stands in no expected list, not even the unfiltered
        // one, so a selection that forgot the operation type would show here.
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, SCUOLA, NOME) VALUES (9, 'AC', 'MI001', 'Acquisto')"));
    }
    // The row is stored with type VF; menu is what the filter on sales and bookings looks at,
    // keeping VP and leaving out VE. credito goes to DIFFERENZA, the amount listed when no voucher
    // filter is set.
    void operazione(int ope, const char* menu, const char* scuola, const char* classe, const char* sezione, const char* data,
                    const char* clifor, const char* nome, double buono, double integrativo, int cedole, double credito) {
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, SCUOLA, CLASSE, SEZIONE, DATA, CLIFOR, "
                                   "NOME, CITTA, TELEFONO, TOTALEB, BUONOINT, CED1, DIFFERENZA) "
                                   "VALUES (?, 'VF', ?, ?, ?, ?, ?, ?, ?, 'Milano', '02 555', ?, ?, ?, ?)"),
                    {ope, QLatin1String(menu), QLatin1String(scuola), QLatin1String(classe), QLatin1String(sezione),
                     QDate::fromString(QLatin1String(data), Qt::ISODate), QLatin1String(clifor), QString::fromUtf8(nome),
                     buono, integrativo, cedole, credito});
    }
    // Gives -1 when the text is not on the page, so a missing line fails the comparison instead of
    // following a null pointer.
    static int aYDi(const print::Page& p, const QString& testo) {
        const print::Item* it = at(p, testo);
        return it ? it->y : -1;
    }
    // The count and total lines carry no tag, which is how they are told from operations and left
    // out here.
    QStringList operazioni(const FiltriClisco& f) {
        const ElencoClisco e = ELABORAlista(*db, f);
        QStringList out;
        for (const LineaLista& r : e.righe)
            if (!r.tag.isEmpty())
                out << r.tag;
        return out;
    }
};

// Filters narrow each other: vouchers alone give 1 and 3, coupons alone 2 and 3, both together
// only 3. A start date without an end selects nothing away at this level. The section with quotes
// is compared as plain text, so it matches no operation.
TEST_F(ClientiScolastico, EachFilterSelects) {
    struct Caso {
        const char* nome;
        FiltriClisco f;
        // An empty string stands for operation 3; the loop below turns it into its number.
        QStringList attese;
    } casi[] = {
        {"nessun filtro, per nome", {}, {"2", "1", "4", ""} },
        {"scuola senza badare alle maiuscole", {.scuola = "MI001"}, {"2", "1", ""}},
        {"classe come numero", {.classe = "3"}, {"2", "1"}},
        {"classe 10", {.classe = "10"}, {"4"}},
        {"sezione", {.sezione = "B"}, {"2", ""}},
        {"buono libro", {.soloBuoni = true}, {"1", ""}},
        {"cedole", {.soloCedole = true}, {"2", ""}},
        {"buono integrativo", {.soloIntegrativo = true}, {"2"}},
        {"vendite e prenotazioni", {.soloVenditePrenotazioni = true}, {"2", "1", "4"}},
        {"buono e cedole insieme", {.soloBuoni = true, .soloCedole = true}, {""}},
        {"periodo", {.dal = QDate(2024, 9, 15), .al = QDate(2024, 9, 16)}, {"2", "1"}},
        {"solo l'inizio: nessun periodo", {.dal = QDate(2024, 9, 15)}, {"2", "1", "4", ""}},
        {"per operazione", {.ordine = 1}, {"1", "2", "3", "4"}},
        {"per data", {.ordine = 4}, {"3", "1", "2", "4"}},
        {"una virgoletta nella sezione", {.sezione = "B' OR '1'='1"}, {}},
    };
    for (Caso& c : casi) {
        QStringList attese;
        for (const QString& a : c.attese)
            attese << (a.isEmpty() ? QStringLiteral("3") : a);
        // The operation without a name sorts first by name.
        if (c.f.ordine < 0 && attese.contains(QStringLiteral("3"))) {
            // Only the cases sorted by name, with ordine below 0, are rearranged: 2, 1, 4, 3
            // becomes 3, 2, 1, 4. With an explicit order the list is compared as written.
            attese.removeAll(QStringLiteral("3"));
            attese.prepend(QStringLiteral("3"));
        }
        EXPECT_EQ(operazioni(c.f), attese) << c.nome;
    }
    // A valid class that no operation has and a class that is no number are told apart by their
    // messages.
    const ElencoClisco nulla = ELABORAlista(*db, {.classe = QStringLiteral("9")});
    EXPECT_EQ(nulla.messaggio, QStringLiteral("Attenzione: Nessuna selezione secondo i parametri richiesti."));
    EXPECT_EQ(ELABORAlista(*db, {.classe = QStringLiteral("3a")}).messaggio,
              QStringLiteral("Attenzione: la classe deve essere un numero."));
}

// Order 1 sorts by operation number, so the rows line up with the expected cells by index.
TEST_F(ClientiScolastico, CellsAmountsAndTotals) {
    const ElencoClisco e = ELABORAlista(*db, {.ordine = 1});
    ASSERT_EQ(e.righe.size(), 6u);
    // The customer's code comes before the name for C0001 but not for CL-GE. Operation 3 has the
    // code C0002 and no name, and its cell stays empty.
    const std::vector<QStringList> celle{
        {"Rossi Mario", "Milano", "02 555", "MI001   3A", "15/09/2024", "20,00"},
        {"C0001  Bianchi Anna", "Milano", "02 555", "MI001   3B", "16/09/2024", "-5,00"},
        {"", "Milano", "02 555", "mi001    B", "14/09/2024", "7,50"},
        {"Verdi Luca", "Milano", "02 555", "RM002   10A", "01/10/2024", "12,00"},
    };
    for (size_t i = 0; i < celle.size(); ++i)
        EXPECT_EQ(e.righe[i].celle, celle[i]) << i;
    EXPECT_EQ(e.righe[0].testo, QStringLiteral("1"));
    EXPECT_EQ(e.righe[4].celle.value(0), QStringLiteral("Totale operazioni selezionate 4"));
    // The empty tag is what keeps this line out of the operation lists in the filter test.
    EXPECT_TRUE(e.righe[4].tag.isEmpty());
    EXPECT_EQ(e.righe[5].celle.value(0), QStringLiteral("Totale credito"));
    EXPECT_EQ(e.righe[5].celle.value(5), QStringLiteral("34,50"));  // 20 - 5 + 7.5 + 12

    // A voucher filter changes the amount column too: operation 1 shows its voucher, 50,00, in
    // place of its credit, 20,00, and with the 30,00 of operation 3 the total is 80,00.
    struct Caso {
        FiltriClisco f;
        const char* etichetta;
        const char* totale;
        const char* primo;
    } casi[] = {
        {{.soloBuoni = true, .ordine = 1}, "Totale operazioni con buono", "80,00", "50,00"},
        {{.soloIntegrativo = true, .ordine = 1}, "Totale operazioni con buono integr.", "10,00", "10,00"},
        // Both vouchers: each line shows both, and the total is the lines' sum.
        {{.soloBuoni = true, .soloIntegrativo = true, .ordine = 1}, "Totale operazioni con buono", "0,00", nullptr},
    };
    for (const Caso& c : casi) {
        const ElencoClisco x = ELABORAlista(*db, c.f);
        // A null primo marks the case that selects nothing, as no fixture row has both vouchers.
        // Only the message is checked, since front() and back() need at least one line.
        if (!c.primo) {
            EXPECT_FALSE(x.messaggio.isEmpty());
            continue;
        }
        EXPECT_EQ(x.righe.back().celle.value(0), QLatin1String(c.etichetta));
        EXPECT_EQ(x.righe.back().celle.value(5), QLatin1String(c.totale));
        EXPECT_EQ(x.righe.front().celle.value(5), QLatin1String(c.primo));
    }
    // Operation 1 now has both vouchers and is the only one selected, so line and total are both
    // 50 + 5 = 55,00.
    db->execute(QStringLiteral("UPDATE vlm_01t SET BUONOINT = 5 WHERE OPERAZIONE = 1"));
    const ElencoClisco entrambi = ELABORAlista(*db, {.soloBuoni = true, .soloIntegrativo = true, .ordine = 1});
    EXPECT_EQ(entrambi.righe.front().celle.value(5), QStringLiteral("55,00"));
    EXPECT_EQ(entrambi.righe.back().celle.value(5), QStringLiteral("55,00"));

    // The school code is padded to 8 characters, then come class and section. A class of 0 prints
    // as one blank, like an empty one, and a code of 9 letters is not cut.
    EXPECT_EQ(cellaScuola(QStringLiteral("MI001"), QStringLiteral("0"), QStringLiteral("B")), QStringLiteral("MI001    B"));
    EXPECT_EQ(cellaScuola(QStringLiteral("ABCDEFGHI"), QStringLiteral("2"), QString()), QStringLiteral("ABCDEFGHI2"));
    EXPECT_EQ(criteriClisco(true, true, true), QStringLiteral("Con buono, Cedole, Buono integrat."));
    // The leading blank belongs to the text: the printed list is searched for the same string.
    EXPECT_EQ(criteriClisco(false, true, false), QStringLiteral(" Con cedole"));
}

// One window goes through its states in sequence, so each step starts from the filters and the
// state left by the one before.
TEST_F(ClientiScolastico, WindowStatesAndSorting) {
    frmSTAclisco& f = staclisco();
    f.Show();
    EXPECT_EQ(f.SCUOLA->currentText(), QStringLiteral("Tutte le scuole"));
    EXPECT_EQ(f.ORDINAmento->currentText(), QStringLiteral("Ordinati per nome"));
    // A start date alone is that day, and the end box shows it.
    QTest::keyClicks(f.txtdat1, QStringLiteral("15092024"));
    // ELABORAlista ignores a start date without an end, so the window has to fill in the end date
    // before it selects.
    f.ESEGUEtasto(5);
    EXPECT_EQ(f.txtdat2->text(), QStringLiteral("15/09/2024"));
    ASSERT_TRUE(f.LISTAattiva);
    EXPECT_TRUE(f.LISta->isVisible());
    EXPECT_FALSE(f.parametri->isVisible());
    EXPECT_EQ(f.LISta->topLevelItemCount(), 3);  // operation 1, count, total
    EXPECT_EQ(f.CMDF3->text(), QStringLiteral("F&3 Seleziona stampante"));
    // The loop starts at 1 because key 0, which goes back, works in both states.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f.keyButton(k)->isEnabled(), k == 3 || k == 8 || k == 9) << k;
    // Sorting by the operation keeps the count and total lines at the foot.
    f.LISta->header()->sectionClicked(0);
    // The header's signal is raised directly, twice in a row, and the order is checked after the
    // second.
    f.LISta->header()->sectionClicked(0);
    EXPECT_EQ(f.LISta->topLevelItem(0)->text(0), QStringLiteral("1"));
    EXPECT_EQ(f.LISta->topLevelItem(1)->text(1), QStringLiteral("Totale operazioni selezionate 1"));
    EXPECT_EQ(f.LISta->topLevelItem(2)->text(1), QStringLiteral("Totale credito"));
    f.ESEGUEtasto(5);  // nothing while the list is shown
    EXPECT_TRUE(f.LISTAattiva);
    // Key 0 takes one step back: from the list to the filters here, and from the filters out of
    // the window at the end of the test.
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.parametri->isVisible());
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f.keyButton(k)->isEnabled(), k == 5) << k;
    // Nothing found: the message, and the filters stay.
    f.txtclasse->setText(QStringLiteral("7"));
    // The answer has to be announced before the key is pressed, because the box comes up while
    // ESEGUEtasto runs.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna selezione secondo i parametri richiesti."), dialogs::vbOK);
    f.ESEGUEtasto(5);
    EXPECT_FALSE(f.LISTAattiva);
    // Enter on a school text: the school's entry, or nothing when it names none.
    f.SCUOLA->setFocus();
    // The code typed in small letters still finds RM002, and the box takes the school's name with
    // its code.
    f.SCUOLA->setEditText(QStringLiteral("rm002"));
    QTest::keyClick(f.SCUOLA->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.SCUOLA->currentText(), QStringLiteral("Istituto Volta --(RM002)"));
    f.SCUOLA->setFocus();
    f.SCUOLA->setEditText(QStringLiteral("nessuna"));
    QTest::keyClick(f.SCUOLA->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.SCUOLA->currentText(), QString());
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.isVisible());
}

// Inside the main window's document area (1366x660 under menu and toolbar) the list after F5
// grows within the area, its key bar in sight, even from a frame placed low; Esc brings the
// filters back at their own size.
TEST_F(ClientiScolastico, TheListGrowsWithinTheMainWindowAndTheFiltersKeepTheirSize) {
    QMdiArea area;
    area.resize(1366, 660);
    frmSTAclisco& f = staclisco();
    // The form gets a frame inside the area. The checks read the frame's geometry, which is in the
    // viewport's coordinates, hence the comparison with the viewport's rectangle.
    QMdiSubWindow* cornice = area.addSubWindow(&f);
    area.show();
    f.Show();
    // At 420 in an area 660 high, at most 240 pixels are left below the frame's top, so a frame
    // that grows may also have to move up.
    cornice->move(200, 420);
    // Taken after Show and before F5: this is the size the filters must get back.
    const QSize filtri = cornice->size();
    const QRect dentro = area.viewport()->rect();
    QTest::keyClicks(f.txtdat1, QStringLiteral("15092024"));
    f.ESEGUEtasto(5);
    ASSERT_TRUE(f.LISTAattiva);
    EXPECT_GT(cornice->height(), filtri.height());
    EXPECT_TRUE(dentro.contains(cornice->geometry()))
        << cornice->geometry().y() << "+" << cornice->geometry().height() << " in " << dentro.height();
    // The button's position is relative to its parent, so it is mapped to the viewport before it
    // is compared.
    QPushButton* esc = f.keyButton(0);
    EXPECT_TRUE(dentro.contains(QRect(esc->mapTo(area.viewport(), QPoint(0, 0)), esc->size())));
    f.ESEGUEtasto(0);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_EQ(cornice->size(), filtri);
    f.ESEGUEtasto(0);
}

TEST_F(ClientiScolastico, PrintedList) {
    // The 66 extra customers have no coupons, so they stay out of the first print and fill the
    // page in the second. The pointer from constData() holds until the call ends, as the temporary
    // lives as long as the full expression.
    for (int i = 10; i < 76; ++i)
        operazione(i, "VP", "MI001", "3", "A", "2024-11-02", "CL-GE",
                   QStringLiteral("Cliente con un nome molto lungo %1").arg(i).toUtf8().constData(), 0, 0, 0, 1);
    frmSTAclisco& f = staclisco();
    f.Show();
    f.SCUOLA->setEditText(QStringLiteral("Liceo Manzoni --(MI001)"));
    f.txtclasse->setText(QStringLiteral("3"));
    f.SOLOced->setChecked(true);
    f.ESEGUEtasto(5);
    // Of class 3 in MI001 only operation 2 has coupons: one line, the count and the total.
    ASSERT_EQ(f.LISta->topLevelItemCount(), 3);
    f.ESEGUEtasto(9);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const print::Page& p = jobs[0].pages[0];
    // The heading goes down in steps of 250, the column titles stand at 1950, and the lines start
    // at 2200, 200 apart.
    EXPECT_EQ(pos(p, QStringLiteral("Stampa clienti scolastico-Pagina 1")), QStringLiteral("6000,200"));
    EXPECT_EQ(pos(p, QStringLiteral("Data di stampa 15/12/2026")), QStringLiteral("6000,450"));
    EXPECT_EQ(pos(p, QStringLiteral("Scuola LICEO MANZONI")), QStringLiteral("6000,700"));
    EXPECT_EQ(pos(p, QStringLiteral("Classe 3   ")), QStringLiteral("6000,950"));
    EXPECT_EQ(pos(p, QStringLiteral(" Con cedole")), QStringLiteral("6000,1200"));
    EXPECT_EQ(pos(p, QStringLiteral("Importo")), QStringLiteral("10300,1950"));
    EXPECT_EQ(pos(p, QStringLiteral("2")), QStringLiteral("100,2200"));
    EXPECT_EQ(pos(p, QStringLiteral("C0001  Bianchi Anna")), QStringLiteral("700,2200"));
    // The printed date has a two-digit year, unlike the list's cell, 16/09/2024.
    EXPECT_EQ(pos(p, QStringLiteral("16/09/24")), QStringLiteral("9100,2200"));
    EXPECT_EQ(pos(p, QStringLiteral("     -5,00")), QStringLiteral("9900,2200"));
    // The count and total lines whole.
    EXPECT_EQ(pos(p, QStringLiteral("Totale operazioni selezionate 1")), QStringLiteral("700,2400"));
    EXPECT_EQ(pos(p, QStringLiteral("Totale credito")), QStringLiteral("700,2600"));

    // 68 lines fill the first page; the next page only for lines still to come.
    f.ESEGUEtasto(0);
    f.SOLOced->setChecked(false);
    f.txtclasse->clear();
    f.SCUOLA->setEditText(QStringLiteral("Tutte le scuole"));
    // Leaves operations 1 to 4 and 10 to 71: 66 operations and the two foot lines make 68.
    db->execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE IN (72, 73, 74, 75)"));
    f.ESEGUEtasto(5);
    ASSERT_EQ(f.LISta->topLevelItemCount(), 68);
    jobs.clear();
    f.ESEGUEtasto(9);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_TRUE(has(jobs[0].pages[0], QStringLiteral("Totale credito")));
    // The 68th line is 67 steps below the first: 2200 + 13400 = 15600.
    EXPECT_EQ(aYDi(jobs[0].pages[0], QStringLiteral("Totale credito")), 2200 + 67 * 200);
    // A name longer than the customer column's 29 letters is read whole, in a smaller type.
    EXPECT_TRUE(has(jobs[0].pages[0], QStringLiteral("Cliente con un nome molto lungo 10")));
    pdf(jobs[0].pages, QStringLiteral("clienti_scolastico"), {QStringLiteral("Stampa clienti scolastico-Pagina 1")});

    f.ESEGUEtasto(0);
    // Number 74 is free again after the deletion above. The 69th line pushes only the credit total
    // to page 2, where it takes the first line's place.
    operazione(74, "VP", "MI001", "3", "A", "2024-11-02", "CL-GE", "Zeta", 0, 0, 0, 1);
    f.ESEGUEtasto(5);
    jobs.clear();
    f.ESEGUEtasto(9);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    EXPECT_EQ(pos(jobs[0].pages[1], QStringLiteral("Stampa clienti scolastico-Pagina 2")), QStringLiteral("6000,200"));
    EXPECT_EQ(aYDi(jobs[0].pages[1], QStringLiteral("Totale credito")), 2200);
    EXPECT_TRUE(fuori(jobs[0].pages[0], 1900, 16200, 2200, 20000).isEmpty());
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
}

} // namespace
} // namespace velmo::reports
