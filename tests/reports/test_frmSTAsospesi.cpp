// The open-operations consultation as a shop drives it: a kind and filters, F5 for the list with
// its totals and summary, Esc back to the filters, a column sort, and the preview handed the list
// as shown.
#include "platform/context.h"
#include "platform/files.h"
#include "platform/printer_run.h"
#include "reports/frmSTAsospesi.h"
#include "reports/reports.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::reports;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class FinestraSospesi : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        ctx().UTENTEcorrente = s("ROSSI");
        ctx().DATAlavoro = QDate(2024, 9, 12);
        ctx().COLOREinput = 0xE1C0FA;
        ctx().COLOREvoci = 0x80FFFF;
        files::makeFolder(s("C:\\VELMO\\DATI\\001_2024"));
        arc = schema::createDatabase(s("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        ctx().DBazienda = arc;
        arc->execute(s("INSERT INTO vlm_ditt (DITTA) VALUES ('Libreria di prova')"));
        arc->execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi Mario'), ('BIANCHI', 'Bianchi Anna'), "
                       "('CL-GE', 'Cliente generico')"));
        arc->execute(s("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('SC01', 'Liceo Dante'), ('SC02', 'Istituto Volta')"));
        // Sales: balances owed both ways, a voucher to deliver and bookings, a counter sale carried
        // from last year, nothing open, an unpaid invoice, coupons half handed in.
        op("vlm_01t", 1, {{"CLIFOR", "ROSSI"}, {"NOME", "Rossi Mario"}, {"CITTA", "Firenze"}, {"DIFFERENZA", 30},
                          {"SCUOLA", "SC01"}, {"CLASSE", "3"}, {"SEZIONE", "B"}});
        op("vlm_01t", 2, {{"CLIFOR", "CL-GE"}, {"NOME", "Passante"}, {"DIFFERENZA", -12.5}, {"TOTALEB", 25},
                          {"ARTICP", 2}, {"SCUOLA", "SC02"}, {"CLASSE", "1"}, {"SEZIONE", "A"}});
        op("vlm_01t", 3, {{"CLIFOR", "BIANCHI"}, {"NOME", "Bianchi Anna"}, {"DIFFERENZA", 10}, {"OPE_AP", 1234},
                          {"MENUPROV", "vb"}, {"RIFOPEAP", 1234}});
        op("vlm_01t", 4, {{"CLIFOR", "ROSSI"}, {"NOME", "Rossi Mario"}});
        op("vlm_01t", 5, {{"CLIFOR", "BIANCHI"}, {"NOME", "Bianchi Anna"}, {"DIFFERENZA", 1234.5}, {"FAT", "7"},
                          {"DATAFAT", QDate(2024, 3, 18)}, {"TESTPARTITA", "A"}, {"ARTICV", 3}, {"TOTALEL", 1234.5}});
        op("vlm_01t", 6, {{"CLIFOR", "ROSSI"}, {"NOME", "Rossi Mario"}, {"CED1", 5}, {"CED2", 2}, {"TOTALEB", 15},
                          {"BUONO", "s"}, {"ARTICP", 1}});
        // Delivery documents: notes to invoice (one with a Null invoice mark), vouchers (one with
        // Null marks), a note invoiced, a voucher with a balance.
        op("vlm_01tb", 10, {{"CLIFOR", "ROSSI"}, {"NOME", "Rossi Mario"}, {"BOLLA", "12"}, {"FAT", ""}, {"TMOV", "BC"},
                            {"DATABOLLA", QDate(2024, 5, 2)}, {"ARTICV", 2}, {"TOTALEL", 40}});
        op("vlm_01tb", 11, {{"CLIFOR", "ROSSI"}, {"NOME", "Rossi Mario"}, {"BOLLA", "0"}, {"FAT", ""}, {"TOTALEL", 18},
                            {"DIFFERENZA", 18}});
        op("vlm_01tb", 12, {{"CLIFOR", "BIANCHI"}, {"NOME", "Bianchi Anna"}, {"TOTALEL", 9}});
        op("vlm_01tb", 13, {{"CLIFOR", "ROSSI"}, {"NOME", "Rossi Mario"}, {"BOLLA", "14"}, {"FAT", "7"}, {"TMOV", "BC"},
                            {"TOTALEL", 60}});
        op("vlm_01tb", 14, {{"CLIFOR", "BIANCHI"}, {"NOME", "Bianchi Anna"}, {"BOLLA", "15"}, {"TMOV", "BC"},
                            {"DATABOLLA", QDate(2024, 5, 6)}, {"ARTICV", 1}, {"TOTALEL", 22.5}});
    }
    void TearDown() override {
        print::setPrintEntry({});
        print::setPrinterChooser({});
        forms::destroyInstances();
        DialogsTest::TearDown();
        ctx().DBazienda.reset();
        arc->close();
        arc.reset();
        resetContext();
    }
    // A sales header with the fields given; the rest as the posting leaves them (Null marks
    // where the field has no default).
    void op(const char* tabella, int numero, std::initializer_list<std::pair<const char*, QVariant>> campi) {
        QStringList nomi{s("OPERAZIONE"), s("TIPO"), s("TESTFATT")};
        QVariantList valori{numero, s("VF"), s("S")};
        for (const auto& [n, v] : campi) {
            nomi << QLatin1String(n);
            valori << v;
        }
        arc->execute(s("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(QLatin1String(tabella), nomi.join(u','), QStringList(nomi.size(), s("?")).join(u',')),
                     valori);
    }

    frmSTAsospesi& apri() {
        static util::CommandRegistry r;
        static const bool fatto = [] {
            registerReports(r);
            return true;
        }();
        (void)fatto;
        EXPECT_TRUE(r.run(s("frmSTAsospesi")));
        auto* f = forms::instance<frmSTAsospesi>(s("frmSTAsospesi"));
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        return *f;
    }
    static void tasto(frmSTAsospesi& f, Qt::Key k) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w && f.isAncestorOf(w) ? w : static_cast<QWidget*>(&f), k);
    }
    static void tipo(frmSTAsospesi& f, const QString& codice) {
        f.TIPOsospeso->setFocus();
        if (codice.isEmpty()) {
            f.TIPOsospeso->setCurrentIndex(0);
            return;
        }
        for (int i = 0; i < f.TIPOsospeso->count(); ++i)
            if (f.TIPOsospeso->itemText(i).endsWith(s("--(") + codice + u')'))
                f.TIPOsospeso->setCurrentIndex(i);
    }
    static QStringList abilitati(frmSTAsospesi& f) {
        QStringList out;
        for (int k = 1; k <= 11; ++k)
            if (f.keyButton(k)->isEnabled())
                out << QString::number(k);
        return out;
    }
    // The rows as shown: an operation as its tag and customer, a summary row as "R:" and its cells.
    static QStringList lista(frmSTAsospesi& f) {
        QStringList out;
        QAbstractItemModel* m = f.LISta->model();
        for (const RigaSospesi& r : f.righeMostrate()) {
            if (r.riepilogo)
                out << s("R:") + r.celle.value(1) + (r.celle.value(7).isEmpty() ? QString() : u'|' + r.celle.value(7));
            else
                out << r.tag + u'|' + r.celle.value(1);
        }
        EXPECT_EQ(m->rowCount(), out.size());
        return out;
    }
    static QStringList operazioni(frmSTAsospesi& f) {
        QStringList out;
        for (const RigaSospesi& r : f.righeMostrate())
            if (!r.riepilogo && !r.tag.isEmpty())
                out << r.tag;
        return out;
    }
    static QStringList riepilogo(frmSTAsospesi& f) {
        QStringList out;
        for (const RigaSospesi& r : f.righeMostrate())
            if (r.riepilogo)
                out << r.celle.value(1) + r.celle.value(7);
        return out;
    }
    static QStringList intestazioni(frmSTAsospesi& f) {
        QStringList out;
        for (int c = 0; c < f.LISta->model()->columnCount(); ++c)
            if (!f.LISta->isColumnHidden(c))
                out << f.LISta->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
    static QString cella(frmSTAsospesi& f, const QString& tag, int colonna) {
        QAbstractItemModel* m = f.LISta->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == tag)
                return m->index(r, colonna).data().toString();
        return s("<nessuna riga ") + tag + u'>';
    }
    // Esc back to the filters, then the next elaboration.
    void elabora(frmSTAsospesi& f) {
        if (f.LISTAattiva)
            tasto(f, Qt::Key_Escape);
        tasto(f, Qt::Key_F5);
    }

    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

TEST_F(FinestraSospesi, F5ListsEveryOpenOperationWithItsSummaryAndEscGoesBackThenCloses) {
    frmSTAsospesi& f = apri();
    EXPECT_EQ(f.windowTitle(), s("Consultazioni operazioni sospese"));
    EXPECT_EQ(f.TIPOsospeso->currentText(), s("Tutti i sospesi"));
    EXPECT_EQ(f.SCUOLA->currentText(), s("Tutte le scuole"));
    EXPECT_EQ(f.CLIENTI->currentText(), s("Tutti i clienti"));
    EXPECT_EQ(f.SCUOLA->count(), 3);
    EXPECT_EQ(f.CLIENTI->itemText(2), s("Cliente generico").leftJustified(33) + s(" --(CL-GE)"));
    EXPECT_FALSE(f.chkoperip->isEnabled());
    EXPECT_FALSE(f.chksolonon->isEnabled());
    EXPECT_FALSE(f.LISta->isVisible());
    EXPECT_EQ(abilitati(f).size(), 11);
    EXPECT_EQ(f.keyButton(3)->text(), s("F&3 Cambia stampante"));
    EXPECT_EQ(f.keyButton(5)->text(), s("F&5 Elabora"));

    f.ORDINAmento->setCurrentIndex(1);
    tasto(f, Qt::Key_F5);
    ASSERT_TRUE(f.LISTAattiva);
    EXPECT_TRUE(f.LISta->isVisible());
    EXPECT_FALSE(f.parametri->isVisible());
    EXPECT_TRUE(f.LISta->hasFocus());
    EXPECT_EQ(abilitati(f), (QStringList{s("3"), s("8"), s("9")}));
    EXPECT_EQ(f.keyButton(3)->text(), s("F&3 Seleziona stampante"));
    EXPECT_EQ(intestazioni(f),
              (QStringList{s("Ope."), s("Cliente"), s("Città"), s("Telefono"), s("Scuola"), s("Pren."), s("Ced."),
                           s("Buono"), s("Credito")}));
    // The counter sale of last year is marked; the summary covers the sales above it: 2 + 1
    // booked, 3 coupons open, 25 + 15 in vouchers of which 25 to deliver, 30 - 12.50 + 10 +
    // 1234.50 in balances, 10 of them carried from last year. The delivery vouchers follow it.
    EXPECT_EQ(lista(f), (QStringList{s("1|ROSSI  Rossi Mario"), s("2|Passante"), s("*3|BIANCHI  Bianchi Anna"),
                                     s("5|BIANCHI  Bianchi Anna"), s("6|ROSSI  Rossi Mario"),
                                     s("R:Riepilogo"), s("R:Articoli prenotati 3"), s("R:Cedole 3"),
                                     s("R:Totale Buoni libro 40,00"), s("R:Buoni libro da cons. 25,00"),
                                     s("R:Crediti 1262,00"), s("R:Di cui rif. anno precedente 10,00"),
                                     s("R:* = Operazione anno precedente "), s("|"),
                                     s("|Operazioni di buoni di consegna"), s("11|ROSSI  Rossi Mario")}));
    EXPECT_EQ(cella(f, s("2"), 4), s("SC02    1A"));
    EXPECT_EQ(cella(f, s("2"), 7), s("25 Da cons."));
    EXPECT_EQ(cella(f, s("2"), 8), s("-12,50"));
    EXPECT_EQ(cella(f, s("6"), 6), s("3"));
    EXPECT_EQ(cella(f, s("6"), 7), s("15 Cons."));
    EXPECT_EQ(cella(f, s("6"), 8), s("0,00"));
    EXPECT_EQ(cella(f, s("5"), 7), s(" "));
    // Amounts stand right, names left.
    const auto allineamento = [&f](int colonna) {
        return f.LISta->model()->index(0, colonna).data(Qt::TextAlignmentRole).value<int>() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(allineamento(8), int(Qt::AlignRight));
    EXPECT_NE(allineamento(1), int(Qt::AlignRight));

    // A click on a heading sorts the operations of each block; the summary lines, the blank
    // line and the title of the delivery vouchers keep their places.
    f.LISta->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(lista(f), (QStringList{s("1|ROSSI  Rossi Mario"), s("6|ROSSI  Rossi Mario"), s("2|Passante"),
                                     s("*3|BIANCHI  Bianchi Anna"), s("5|BIANCHI  Bianchi Anna"),
                                     s("R:Riepilogo"), s("R:Articoli prenotati 3"), s("R:Cedole 3"),
                                     s("R:Totale Buoni libro 40,00"), s("R:Buoni libro da cons. 25,00"),
                                     s("R:Crediti 1262,00"), s("R:Di cui rif. anno precedente 10,00"),
                                     s("R:* = Operazione anno precedente "), s("|"),
                                     s("|Operazioni di buoni di consegna"), s("11|ROSSI  Rossi Mario")}));

    // F5 again does nothing while the list is shown.
    tasto(f, Qt::Key_F5);
    EXPECT_EQ(operazioni(f).size(), 6);
    // Esc: the filters again, only F5 to press; a second Esc closes the window.
    tasto(f, Qt::Key_Escape);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.parametri->isVisible());
    EXPECT_FALSE(f.LISta->isVisible());
    EXPECT_EQ(abilitati(f), QStringList{s("5")});
    EXPECT_TRUE(f.TIPOsospeso->hasFocus() || f.TIPOsospeso->isAncestorOf(QApplication::focusWidget()));
    tasto(f, Qt::Key_F8);
    tasto(f, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(FinestraSospesi, EachKindListsWhatItNamesWithItsOwnColumnsAndTotals) {
    frmSTAsospesi& f = apri();
    f.ORDINAmento->setCurrentIndex(1);
    const struct {
        const char* tipo;
        QStringList operazioni;
        QStringList riepilogo; // "Riepilogo" and the legend left out
    } casi[] = {
        {"NC", {"1", "*3", "5", "11"}, {"Articoli prenotati 0", "Cedole 0", "Totale Buoni libro 0,00",
                                        "Buoni libro da cons. 0,00", "Crediti 1274,50", "Di cui rif. anno precedente 10,00"}},
        {"ND", {"2"}, {"Articoli prenotati 2", "Cedole 0", "Totale Buoni libro 25,00", "Buoni libro da cons. 25,00",
                       "Crediti -12,50"}},
        // Delivery notes only, the one without an invoice mark among them; one total in "Importo".
        {"DD", {"10", "14"}, {"Totale 62,50"}},
        // Delivery vouchers, Null marks included; no summary.
        {"BD", {"11", "12"}, {}},
        {"FD", {"5"}, {"Articoli prenotati 0", "Cedole 0", "Totale Buoni libro 0,00", "Buoni libro da cons. 0,00",
                       "Crediti 1234,50"}},
        {"BC", {"2"}, {"Articoli prenotati 2", "Cedole 0", "Totale Buoni libro 25,00", "Buoni libro da cons. 25,00",
                       "Crediti -12,50"}},
        {"CD", {"6"}, {"Articoli prenotati 1", "Cedole 3", "Totale Buoni libro 15,00", "Buoni libro da cons. 0,00",
                       "Crediti 0,00"}},
        {"LP", {"2", "6"}, {"Articoli prenotati 3", "Cedole 3", "Totale Buoni libro 40,00", "Buoni libro da cons. 25,00",
                       "Crediti -12,50"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        const QString codice = QLatin1String(c.tipo);
        tipo(f, codice);
        elabora(f);
        ASSERT_TRUE(f.LISTAattiva);
        EXPECT_EQ(operazioni(f), c.operazioni);
        QStringList r = riepilogo(f);
        r.removeAll(s("Riepilogo"));
        r.removeAll(s("* = Operazione anno precedente "));
        EXPECT_EQ(r, c.riepilogo);
        const bool conLegenda = codice != QLatin1String("DD") && codice != QLatin1String("BD");
        EXPECT_EQ(riepilogo(f).contains(s("* = Operazione anno precedente ")), conLegenda);
        EXPECT_EQ(abilitati(f), (QStringList{s("3"), s("8"), s("9")}));
    }
    // The delivery-note and invoice layouts.
    tipo(f, s("DD"));
    elabora(f);
    EXPECT_EQ(intestazioni(f), (QStringList{s("Ope."), s("Cliente"), s("Città"), s("Telefono"), s("Data ddt"),
                                            s("Num ddt"), s("Q.ta"), s("Importo")}));
    EXPECT_EQ(cella(f, s("14"), 4), s("06/05/2024 "));
    EXPECT_EQ(cella(f, s("14"), 5), s("15 "));
    EXPECT_EQ(cella(f, s("14"), 7), s("22,5")); // the amount plainly, as its column shows it
    tipo(f, s("FD"));
    elabora(f);
    EXPECT_EQ(intestazioni(f).mid(4, 2), (QStringList{s("Data fat"), s("Num fat")}));
    EXPECT_EQ(cella(f, s("5"), 4), s("18/03/2024 "));
    EXPECT_EQ(cella(f, s("5"), 5), s("7 "));
    EXPECT_EQ(cella(f, s("5"), 6), s("3"));
}

TEST_F(FinestraSospesi, FiltersNarrowTheListAndTheOfWhichCountsOnlyTheRowsListed) {
    frmSTAsospesi& f = apri();
    f.ORDINAmento->setCurrentIndex(1);
    // Class typed as "03" and section in lower case find class 3, section B.
    f.txtclasse->setText(s("03"));
    f.txtsezione->setText(s("b"));
    tasto(f, Qt::Key_F5);
    EXPECT_EQ(operazioni(f), QStringList{s("1")});
    EXPECT_TRUE(riepilogo(f).contains(s("Crediti 30,00")));
    f.txtclasse->clear();
    f.txtsezione->clear();
    // Counter sales left out: the one carried from last year goes, and its 10 with it.
    f.chkveba->setChecked(true);
    elabora(f);
    EXPECT_EQ(operazioni(f), (QStringList{s("1"), s("2"), s("5"), s("6"), s("11")}));
    EXPECT_TRUE(riepilogo(f).contains(s("Crediti 1252,00")));
    EXPECT_FALSE(riepilogo(f).join(u'|').contains(s("Di cui")));
    f.chkveba->setChecked(false);
    // A school chosen by its code with Enter.
    tasto(f, Qt::Key_Escape);
    f.SCUOLA->setFocus();
    f.SCUOLA->setEditText(s("sc02"));
    tasto(f, Qt::Key_Return);
    EXPECT_EQ(f.SCUOLA->currentText(), s("Istituto Volta --(SC02)"));
    elabora(f);
    EXPECT_EQ(operazioni(f), QStringList{s("2")});
    tasto(f, Qt::Key_Escape);
    f.SCUOLA->setEditText(s("Tutte le scuole"));
    // A customer by code with Enter; the previous-year operation shows its mark and its balance.
    f.CLIENTI->setFocus();
    f.CLIENTI->setEditText(s("bianchi"));
    tasto(f, Qt::Key_Return);
    EXPECT_EQ(f.CLIENTI->currentText(), s("Bianchi Anna --(BIANCHI)"));
    elabora(f);
    EXPECT_EQ(operazioni(f), (QStringList{s("*3"), s("5")}));
    EXPECT_TRUE(riepilogo(f).contains(s("Di cui rif. anno precedente 10,00")));
    f.CLIENTI->setEditText(s("Tutti i clienti"));
    // The generic customer only: the customer box goes grey and the carry-over boxes open.
    f.chksoloscolastico->setChecked(true);
    EXPECT_FALSE(f.CLIENTI->isEnabled());
    EXPECT_TRUE(f.chkoperip->isEnabled());
    elabora(f);
    EXPECT_EQ(operazioni(f), QStringList{s("2")});
    // Carried from last year, among the generic customer's: none.
    f.chkoperip->setChecked(true);
    dlg->expectMsgBox(s("Attenzione: Nessuna selezione secondo i parametri richiesti."), dialogs::vbOK);
    elabora(f);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.parametri->isVisible());
    EXPECT_EQ(abilitati(f), QStringList{s("5")});
    f.chkoperip->setChecked(false);
    // Both customer boxes: refused, focus on the generic one.
    f.chksoloazi->setChecked(true);
    EXPECT_FALSE(f.chksoloscolastico->isChecked());
    EXPECT_TRUE(f.CLIENTI->isEnabled());
    f.chksoloscolastico->setChecked(true);
    EXPECT_TRUE(f.chksoloazi->isChecked());
    dlg->expectMsgBox(s("Attenzione: Selezioni incompatibili."), dialogs::vbOK);
    tasto(f, Qt::Key_F5);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.chksoloscolastico->hasFocus());
    f.chksoloscolastico->setChecked(false);
    // Every customer but the generic one, and the class must be a number.
    f.txtclasse->setText(s("3a"));
    dlg->expectMsgBox(s("Attenzione: la classe deve essere un numero."), dialogs::vbOK);
    tasto(f, Qt::Key_F5);
    EXPECT_FALSE(f.LISTAattiva);
    f.txtclasse->clear();
    tasto(f, Qt::Key_F5);
    EXPECT_EQ(operazioni(f), (QStringList{s("1"), s("*3"), s("5"), s("6"), s("11")}));
}

TEST_F(FinestraSospesi, TheListPrintsAsShownSortedOrNotWithItsSummaryRowsMarked) {
    ctx().STAMPANTEcorrente = s("Ufficio");
    frmSTAsospesi& f = apri();
    std::vector<print::PrintRequest> stampe;
    std::vector<std::vector<RigaSospesi>> righe;
    print::setPrintEntry([&](const print::PrintRequest& r) {
        stampe.push_back(r);
        auto* aperta = dynamic_cast<frmSTAsospesi*>(forms::existing(s("frmSTAsospesi")));
        righe.push_back(aperta ? aperta->righeMostrate() : std::vector<RigaSospesi>{});
        // The window waits for the print: a key or a click on it meanwhile does nothing (the
        // heading clicked would sort the list being printed).
        if (aperta && stampe.size() == 1) {
            const int riga = aperta->LISta->currentIndex().row();
            QTest::keyClick(aperta->LISta, Qt::Key_Down);
            QTest::keyClick(aperta->LISta, Qt::Key_Escape);
            QTest::keyClick(aperta->LISta, Qt::Key_F9);
            QHeaderView* h = aperta->LISta->horizontalHeader();
            QTest::mouseClick(aperta->windowHandle(), Qt::LeftButton, {},
                              h->viewport()->mapTo(aperta, QPoint(h->sectionViewportPosition(0) + 5, h->height() / 2)));
            EXPECT_TRUE(aperta->LISTAattiva);
            EXPECT_EQ(aperta->LISta->currentIndex().row(), riga);
        }
    });
    tipo(f, s("DD"));
    tasto(f, Qt::Key_F5);
    tasto(f, Qt::Key_F8);
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].code, s("STASOSPESI"));
    EXPECT_EQ(stampe[0].caller, s("STASOSPESI"));
    EXPECT_NE(stampe[0].mode, s("S"));
    ASSERT_EQ(righe[0].size(), 3u);
    EXPECT_TRUE(righe[0][2].riepilogo);
    EXPECT_EQ(righe[0][2].celle[7], s("62,50"));
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(f.LISta->hasFocus());

    // A heading click sorts descending, the next one ascending: the operations move, the
    // summary row stays at the foot, and the print follows the screen.
    f.LISta->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(operazioni(f), (QStringList{s("14"), s("10")}));
    f.LISta->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(operazioni(f), (QStringList{s("10"), s("14")}));
    tasto(f, Qt::Key_F9);
    ASSERT_EQ(stampe.size(), 2u);
    EXPECT_EQ(stampe[1].mode, s("S"));
    QStringList marcate;
    for (const RigaSospesi& r : righe[1])
        marcate << (r.riepilogo ? s("R:") + r.celle[1] : r.tag);
    EXPECT_EQ(marcate, (QStringList{s("10"), s("14"), s("R:Totale ")}));

    // F3 starts the chooser from the printer the window opened with; a printer chosen becomes
    // the current one, the chooser cancelled changes nothing.
    dlg->setPrinters({{s("Ufficio"), true}, {s("Magazzino"), false}});
    QStringList chiesti;
    QString risposta = s("magazzino--1--SN--2--SN");
    print::setPrinterChooser([&](const QString& chi, const QString& stampante, const QString& tipo) {
        chiesti << chi + u'|' + stampante + u'|' + tipo;
        return risposta;
    });
    tasto(f, Qt::Key_F3);
    EXPECT_EQ(ctx().STAMPANTEcorrente, s("Magazzino"));
    risposta.clear();
    tasto(f, Qt::Key_F3);
    print::setPrinterChooser({});
    EXPECT_EQ(ctx().STAMPANTEcorrente, s("Magazzino"));
    EXPECT_EQ(chiesti, (QStringList(2, s("SELSTA|Ufficio|STA-CLISCO"))));
    EXPECT_TRUE(f.keyButton(3)->hasFocus());
    EXPECT_TRUE(f.isEnabled());
}

// Booked articles and coupons are quantities: the summary writes them in the company's quantity
// format, the amounts with two decimals whatever it is.
TEST_F(FinestraSospesi, BookedArticlesAndCouponsInTheCompanysQuantityFormat) {
    const struct {
        const char *formato, *quantita;
    } casi[] = {{"0", "3"}, {"0.00", "3,00"}, {"0.0000", "3,0000"}};
    frmSTAsospesi& f = apri();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.formato);
        ctx().FORMATOquantita = QLatin1String(c.formato);
        elabora(f);
        ASSERT_TRUE(f.LISTAattiva);
        const QString q = QLatin1String(c.quantita);
        EXPECT_EQ(riepilogo(f).mid(1, 3),
                  (QStringList{s("Articoli prenotati ") + q, s("Cedole ") + q, s("Totale Buoni libro 40,00")}));
    }
}

} // namespace
