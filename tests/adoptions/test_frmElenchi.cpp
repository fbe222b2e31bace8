// The adoption-list window as the user drives it: school and class, the walk down the list with
// F4, the pupils' refusals, Esc level by level, deletions, a new article left unsaved, ordering
// and the print of the class.
#include "fixture.h"

#include "adoptions/adozioni.h"
#include "adoptions/frmElenchi.h"
#include "articles/liste_articolo.h"
#include "lookup/memoria.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "util/colori.h"
#include "util/commands.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::adoptions::test {
namespace {

// Drives the adoption-list window through keys, clicks and focus, then checks both the widgets and
// the tables behind them. SetUp gives class 1 of school SC1 five titles; apri opens the window,
// and classe goes on to enter school and class so that the list is loaded. From there the tests
// load a title by its row, save, order, delete or change tab. Message boxes and modal windows are
// answered by handlers that must be in place before the key that opens them, and print requests
// are collected in stampe.
class FinestraElenchi : public AdozioniTest {
protected:
    void SetUp() override {
        AdozioniTest::SetUp();
        static util::CommandRegistry r;
        static const bool fatto = [] {
            registraAdozioni(r);
            return true;
        }();
        (void)fatto;
        scuola(QStringLiteral("SC1"), QStringLiteral("Liceo Dante"));
        // The priority equals the number in the code, so the list comes out as LIB1 to LIB5 and
        // row n holds LIBn. The tests below count on this when they load a title by row number.
        for (int i = 1; i <= 5; ++i) {
            const QString c = QStringLiteral("LIB%1").arg(i);
            articolo(c, QStringLiteral("Titolo %1").arg(i));
            adozione(QStringLiteral("SC1"), QStringLiteral("1"), c, QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("N"),
                     QStringLiteral("N"), QString::number(i));
        }
        print::setPrintEntry([this](const print::PrintRequest& q) { stampe.push_back(q); });
    }
    void TearDown() override {
        print::setPrintEntry({});
        // A test may register a window handler that refers to its own local variables; clearing
        // the commands keeps such a handler from being called after that test has ended.
        util::commands().clear();
        forms::destroyInstances();
        AdozioniTest::TearDown();
    }
    frmElenchi& apri(const char* modo = "ANAG") {
        frmElenchi& f = *forms::instance<frmElenchi>(QStringLiteral("frmElenchi"));
        // The mode is set before the window is shown, and set anew on every opening, because
        // leaving the window empties it.
        f.DA_DOVE = QString::fromLatin1(modo);
        f.Show();
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        return f;
    }
    // Follows the user's path: a school code in small letters, Enter, then the class and Enter
    // again. The checks use EXPECT because the fatal ASSERT forms cannot be used in a function
    // that returns a value.
    frmElenchi& classe(const char* modo = "ANAG") {
        frmElenchi& f = apri(modo);
        f.SCUOLA->setFocus();
        f.SCUOLA->setEditText(QStringLiteral("sc1"));
        QTest::keyClick(f.SCUOLA, Qt::Key_Return);
        EXPECT_EQ(f.SCUOLA->currentText(), QStringLiteral("Liceo Dante --(SC1)"));
        EXPECT_EQ(QApplication::focusWidget(), f.txtclasse);
        QTest::keyClicks(f.txtclasse, QStringLiteral("1"));
        QTest::keyClick(f.txtclasse, Qt::Key_Return);
        return f;
    }
    // The key goes to whatever has the focus at that moment, so a test has to place the focus
    // first.
    static void tasto(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    std::vector<print::PrintRequest> stampe;
};

// With no archive open, the window must not remain visible.
TEST_F(FinestraElenchi, SenzaArchivioNonSiApre) {
    ctx().DBazienda.reset();
    frmElenchi& f = apri();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    // The archive is put back so that the base fixture finds its context complete at TearDown.
    ctx().DBazienda = arc;
}

TEST_F(FinestraElenchi, ScuolaClasseEPasseggiataConF4) {
    frmElenchi& f = classe();
    ASSERT_EQ(f.ADOzioni->rowCount(), 5);
    EXPECT_EQ(f.ARTICOLO->title(), QStringLiteral("Totale libri adottati n.: 5"));
    EXPECT_EQ(f.TXTSCUCLASSE->toPlainText(), QStringLiteral("LICEO DANTE\nClasse 1"));

    // The third of five rows, then F4 three times: 3, 4 and 5 saved, 4 and 5 loaded in turn.
    f.ADOzioni_ItemClick(3);
    EXPECT_TRUE(f.MODOarticolo);
    f.txtsez->setFocus();
    f.txtsez->setText(QStringLiteral("abc"));
    // F4 saves the loaded title and goes on to the next row, so LIB4 appears while LIB3 is already
    // stored with total 3 for "ABC".
    tasto(Qt::Key_F4);  // still in the sections box: the total follows the sections all the same
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("LIB4"));
    EXPECT_EQ(val(QStringLiteral("SELECT S1 || S2 || S3 || '/' || TOTSEZ FROM vlm_rad WHERE codicelib = 'LIB3'")).toString(),
              QStringLiteral("ABC/3"));
    f.keyBar()->button(4)->click();
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("LIB5"));
    // From the last row there is nowhere to go on to: LIB5 is saved and the window leaves the
    // editing of titles.
    f.keyBar()->button(4)->click();
    EXPECT_FALSE(f.MODOarticolo);
    for (int r : {2, 3, 4})
        EXPECT_EQ(f.ADOzioni->item(r, 0)->checkState(), Qt::Checked) << r;
    // The row before the starting point was never saved and must stay unmarked.
    EXPECT_EQ(f.ADOzioni->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Elenchi      -Ultimo articolo modificato: LIB5 Titolo 5")));
}

// The input colour goes with the keyboard: not to the class box while no school is chosen (it
// sends the focus back to the school); a field left takes the fields' colour again.
TEST_F(FinestraElenchi, ColoreDiInputSoloDoveIlCampoResta) {
    frmElenchi& f = apri();
    const QColor input = util::vbColor(ctx().COLOREinput), voci = util::vbColor(ctx().COLOREvoci);
    const auto sfondo = [](QWidget* w) { return w->palette().color(QPalette::Base); };
    f.SCUOLA->setFocus();
    EXPECT_EQ(sfondo(f.SCUOLA), input);
    f.txtclasse->setFocus();
    // Pending events are run first, so that the class box has had its chance to send the focus
    // back before the checks look at it.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.SCUOLA) << "no school: back to the school";
    EXPECT_EQ(sfondo(f.txtclasse), voci);
    EXPECT_EQ(sfondo(f.SCUOLA), input);
    // Unlike the class box, this field keeps the focus while no school is chosen, so it takes the
    // input colour and the school box gives it up.
    f.formato->setFocus();
    EXPECT_EQ(sfondo(f.formato), input);
    EXPECT_EQ(sfondo(f.SCUOLA), voci);
    f.SCUOLA->setFocus();
    f.SCUOLA->setEditText(QStringLiteral("sc1"));
    // With a school accepted, Enter moves the focus to the class box, and this time the colour
    // stays there.
    QTest::keyClick(f.SCUOLA, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.txtclasse);
    EXPECT_EQ(sfondo(f.txtclasse), input);
    EXPECT_EQ(sfondo(f.SCUOLA), voci);
    f.txtsez->setFocus();
    EXPECT_EQ(sfondo(f.txtsez), input);
    EXPECT_EQ(sfondo(f.txtclasse), voci);
}

TEST_F(FinestraElenchi, GuardieAlunniEdEscUnLivelloAllaVolta) {
    frmElenchi& f = apri();
    f.SCUOLA->setFocus();
    // Enter on no school or on an unknown code says so; the box is left empty with the focus.
    const std::pair<const char*, const char*> rifiutate[] = {
        {"", "Attenzione: scegliere una scuola dall'elenco."}, {"NESSUNA", "Attenzione: Scuola non trovata in archivio."}};
    for (const auto& [scritta, messaggio] : rifiutate) {
        f.SCUOLA->setEditText(QString::fromLatin1(scritta));
        dlg->expectMsgBox(QString::fromUtf8(messaggio), dialogs::vbOK);
        QTest::keyClick(f.SCUOLA, Qt::Key_Return);
        EXPECT_EQ(dlg->lastMessage(), QString::fromUtf8(messaggio));
        EXPECT_EQ(f.SCUOLA->currentText(), QString());
        EXPECT_EQ(QApplication::focusWidget(), f.SCUOLA);
    }
    f.SCUOLA->setEditText(QStringLiteral("SC1"));
    QTest::keyClick(f.SCUOLA, Qt::Key_Return);
    f.ESEGUEtasto(7);                                 // no class yet: to the class box, no search
    EXPECT_EQ(QApplication::focusWidget(), f.txtclasse);
    QTest::keyClicks(f.txtclasse, QStringLiteral("1"));
    QTest::keyClick(f.txtclasse, Qt::Key_Return);

    // The pupils are entered section by section, so neither "tutte" nor an empty box gives the
    // window anything to ask about. The key must refuse each with its own message.
    struct Caso {
        const char* sezioni;
        const char* messaggio;
    } casi[] = {{"tutte", "digitare in modo analitico le sezioni"}, {"", "digitare le sezioni."}};
    for (const Caso& c : casi) {
        f.ADOzioni_ItemClick(1);
        f.txtsez->setText(QString::fromLatin1(c.sezioni));
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        f.ESEGUEtasto(5);
        // Fails if the message did not appear, which the state of the window alone would not
        // reveal.
        dlg->expectAllAnswered();
        EXPECT_TRUE(f.MODOarticolo);
    }
    // Esc: the title, then to the school, then out.
    f.txtsez->setFocus();
    tasto(Qt::Key_Escape);
    EXPECT_FALSE(f.MODOarticolo);
    EXPECT_EQ(QApplication::focusWidget(), f.TXTCODICE);
    tasto(Qt::Key_Escape);
    // The school is an editable combo box, where the focus may be reported on the box or on the
    // line edit inside it.
    EXPECT_TRUE(f.SCUOLA->hasFocus() || f.SCUOLA->lineEdit()->hasFocus());
    tasto(Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.DA_DOVE, QString());
}

// Key 5 on a loaded title opens the pupils' window. Saving there must store the pupils, save the
// adoption itself and move on to the next title.
TEST_F(FinestraElenchi, AlunniSalvanoEProseguono) {
    frmElenchi& f = classe();
    f.ADOzioni_ItemClick(4);
    f.txtsez->setText(QStringLiteral("AB"));
    // The handler plays the user inside the modal window and must be registered before key 5,
    // which waits for that window. The fields are looked up by object name, so renaming TXTN1 or
    // TXTN2 breaks this test.
    dlg->onModal(QStringLiteral("FrmAlunni"), [](Form& a) {
        auto* n1 = a.findChild<QLineEdit*>(QStringLiteral("TXTN1"));
        auto* n2 = a.findChild<QLineEdit*>(QStringLiteral("TXTN2"));
        n1->setText(QStringLiteral("21"));
        n2->setText(QStringLiteral("19"));
        a.keyBar()->button(4)->click();
    });
    f.ESEGUEtasto(5);
    // Two sections were typed, so two rows are expected, each with the section followed by its
    // number: A with 21 and B with 19.
    EXPECT_EQ(righe(QStringLiteral("SELECT SEZIONE || ALUNNI FROM vlm_alu ORDER BY SEZIONE")),
              (QStringList{QStringLiteral("A21"), QStringLiteral("B19")}));
    EXPECT_EQ(val(QStringLiteral("SELECT S1 || S2 FROM vlm_rad WHERE codicelib = 'LIB4'")).toString(), QStringLiteral("AB"));
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("LIB5"));   // as F4: on to the next row
}

TEST_F(FinestraElenchi, EliminaAdozioneEIntereElenco) {
    frmElenchi& f = classe();
    // LIB5 loses its pupils with the deletion of its own adoption; those of LIB2 remain until the
    // whole list is deleted, so each of the two deletions has rows of its own to clear.
    alunni(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB5"), QStringLiteral("A"), 20);
    alunni(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB2"), QStringLiteral("A"), 22);
    f.ADOzioni_ItemClick(5);
    // Answering No comes first and must leave all five rows in place; the same title is still
    // loaded for the second attempt.
    dlg->expectMsgBox(QStringLiteral("confermare la cancellazione dell'adozione"), dialogs::vbNo);
    f.ESEGUEtasto(3);
    EXPECT_EQ(f.ADOzioni->rowCount(), 5);
    dlg->expectMsgBox(QStringLiteral("confermare la cancellazione dell'adozione"), dialogs::vbYes);
    f.ESEGUEtasto(3);
    // The last row went: the new last one is loaded; its pupils went with it.
    EXPECT_EQ(f.ADOzioni->rowCount(), 4);
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("LIB4"));
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_alu WHERE CODICE = 'LIB5'")).toInt(), 0);
    // The flags combine several settings, so the default button is masked out. The question must
    // have its second button as default, so that a hasty Enter does not delete.
    EXPECT_EQ((dlg->calls().back().flags & dialogs::vbDefaultButton2), dialogs::vbDefaultButton2);

    // Leaves the loaded title before the deletion tab is opened.
    f.ESEGUEtasto(0);
    f.ANAGRAFICA->setCurrentIndex(3);
    dlg->expectMsgBox(QStringLiteral("cancellazione di tutte le adozioni della classe"), dialogs::vbYes);
    f.cancella->click();
    // The control has to spring back after its work, and the window returns to the first tab,
    // ready for another class.
    EXPECT_FALSE(f.cancella->isChecked());
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_rad")).toInt(), 0);
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_alu")).toInt(), 0);
    EXPECT_EQ(f.ADOzioni->rowCount(), 0);
    EXPECT_EQ(f.ANAGRAFICA->currentIndex(), 0);
}

TEST_F(FinestraElenchi, TestiPiuLunghiDelCampoMostratiInteriESalvatiComeCaricati) {
    const QString lunga = QStringLiteral("Grammatica della lingua italiana per il biennio, con esercizi e verifiche (80)");
    const QString autore = QStringLiteral("Rossi, Bianchi e Verdi (a cura di)");
    // The old date is the witness: it would become 12/06/2024 if the save took a shortened text
    // for a change of the article.
    articolo(QStringLiteral("LUNGO"), lunga, {{QStringLiteral("AUTORE"), autore}, {QStringLiteral("UMOD"), QDate(2023, 1, 1)}});
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LUNGO"), QStringLiteral("A"), QStringLiteral("S"),
             QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("9"));
    frmElenchi& f = classe();
    ASSERT_EQ(f.ADOzioni->rowCount(), 6);
    // Priority 9 puts the added title after the five of SetUp, hence row 6.
    f.ADOzioni_ItemClick(6);
    ASSERT_EQ(f.TXTCODICE->text(), QStringLiteral("LUNGO"));
    EXPECT_EQ(f.Txtdes->text(), lunga);
    EXPECT_EQ(f.txtautore->text(), autore);
    // The box already holds "A", and the typed "B" is added to it, giving the "AB" expected below.
    QTest::keyClicks(f.txtsez, QStringLiteral("B"));
    tasto(Qt::Key_F4);
    // The adoption changed, the article did not: nothing of it cut, its date kept.
    EXPECT_EQ(val(QStringLiteral("SELECT S1 || S2 FROM vlm_rad WHERE codicelib = 'LUNGO'")).toString(), QStringLiteral("AB"));
    EXPECT_EQ(righe(QStringLiteral("SELECT DESCRIZ, AUTORE, UMOD FROM vlm_art WHERE codice = 'LUNGO'")),
              QStringList{lunga + QLatin1Char('|') + autore + QStringLiteral("|01/01/2023")});

    // What the user types is saved, and only that; the box still limits what is typed anew.
    f.ESEGUEtasto(0);
    f.ADOzioni_ItemClick(6);
    f.txtautore->setFocus();
    f.txtautore->selectAll();
    // The new name has 19 characters, more than the usual limit of 13, but fits because the box
    // was widened for the 34 characters of the loaded author.
    QTest::keyClicks(f.txtautore, QStringLiteral("Neri Giovanni Maria"));
    EXPECT_EQ(f.txtautore->text(), QStringLiteral("Neri Giovanni Maria"));
    tasto(Qt::Key_F4);
    // Now the article has really changed and takes the work date, while the long description,
    // which nobody touched, is stored whole as before.
    EXPECT_EQ(righe(QStringLiteral("SELECT DESCRIZ, AUTORE, UMOD FROM vlm_art WHERE codice = 'LUNGO'")),
              QStringList{lunga + QStringLiteral("|Neri Giovanni Maria|12/06/2024")});
    f.ESEGUEtasto(0);
    f.TXTCODICE->setText(QStringLiteral("LIB1"));
    f.CARICAarticolo();
    // Loading a title with a short author must bring the limit back to 13; otherwise the wider box
    // of LUNGO would stay in force for every later title.
    EXPECT_EQ(f.txtautore->maxLength(), 13);
}

// The deletion must follow the list named on the tab, not the text that happens to stand in the
// class box. Taking the class from the box would delete class 2 in place of class 1.
TEST_F(FinestraElenchi, CancellaIlSoloElencoCheLaSchedaNomina) {
    adozione(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("A"));
    alunni(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("A"), 18);
    frmElenchi& f = classe();
    // Back to the class, "2" typed without Enter: the tab still names class 1, the list shown.
    f.txtclasse->setFocus();
    f.txtclasse->selectAll();
    QTest::keyClicks(f.txtclasse, QStringLiteral("2"));
    f.ANAGRAFICA->setCurrentIndex(3);
    EXPECT_EQ(f.TXTSCUCLASSE->toPlainText(), QStringLiteral("LICEO DANTE\nClasse 1"));
    dlg->expectMsgBox(QStringLiteral("cancellazione di tutte le adozioni della classe"), dialogs::vbYes);
    f.cancella->click();
    EXPECT_EQ(righe(QStringLiteral("SELECT DISTINCT classe FROM vlm_rad")), QStringList{QStringLiteral("2")});
    // Class and pupils are joined without a separator: "218" is class 2 with 18 pupils, the row
    // that had to survive.
    EXPECT_EQ(righe(QStringLiteral("SELECT CLASSE || ALUNNI FROM vlm_alu")), QStringList{QStringLiteral("218")});
}

// The window learns of a new article through the remembered last insertion. It must tell a fresh
// insertion from one left by earlier work, or cancelling would load the wrong title.
TEST_F(FinestraElenchi, NuovoArticoloLasciatoSenzaSalvareNonCaricaNulla) {
    // An article inserted in an earlier editing stays where it is.
    QString fin = QStringLiteral("ARTICO"), tipo = QStringLiteral("INS"), modo = QStringLiteral("SCRIVE");
    // LIB2 is a real article, so if the window read this old entry after a cancelled insertion,
    // LIB2 would be loaded and the first half of the test would fail.
    lookup::ULTIMOinseritomodificato(fin, tipo, modo, QStringLiteral("LIB2"));
    bool salva = false;
    // Stands in for the article window. It refers to the variable salva, so the same handler first
    // plays a user who leaves without saving and later one who saves.
    util::commands().addWindow(QStringLiteral("frmArticoli"), [&](const util::Richiesta& q) {
        EXPECT_TRUE(q.modale);
        EXPECT_EQ(q.membri.at(0).second.toString(), QStringLiteral("ELENCHI"));
        EXPECT_EQ(q.membri.at(1).second.toString(), QStringLiteral("nuovodaelenco"));
        if (salva) {
            // Saving takes two steps here: the article must exist in the archive, and its code
            // must be remembered, since the caller finds it through that memory.
            articolo(QStringLiteral("NUOVO"), QStringLiteral("Titolo nuovo"));
            QString f2 = QStringLiteral("ARTICO"), t2 = QStringLiteral("INS"), m2 = QStringLiteral("SCRIVE");
            lookup::ULTIMOinseritomodificato(f2, t2, m2, QStringLiteral("NUOVO"));
        }
    });
    frmElenchi& f = classe();
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    // With no title loaded, key 5 offers to create an article, where on a loaded title it opens
    // the pupils.
    f.ESEGUEtasto(5);
    EXPECT_FALSE(f.MODOarticolo);
    EXPECT_EQ(f.TXTCODICE->text(), QString());
    salva = true;
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    f.ESEGUEtasto(5);
    EXPECT_TRUE(f.MODOarticolo);
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("NUOVO"));
}

TEST_F(FinestraElenchi, OrdineDallaSchedaOrdini) {
    // This article has its own supplier and publisher's code, both of which must reach the order
    // row; the articles of SetUp have no supplier.
    articolo(QStringLiteral("LIBF"), QStringLiteral("Titolo fornito"), {{QStringLiteral("CODICEFO"), QStringLiteral("FO1")},
                                                                        {QStringLiteral("CODICECASA"), QStringLiteral("TF-1")}});
    adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIBF"), QStringLiteral("A"), QStringLiteral("S"),
             QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("9"));
    frmElenchi& f = classe();
    f.ANAGRAFICA->setCurrentIndex(2);
    // The table's current cell counts from 0 and ordini_ItemClick from 1, so 5 and 6 name the same
    // row, LIBF.
    f.ordini->setCurrentCell(5, 0);
    f.ordini_ItemClick(6, true);
    EXPECT_EQ(f.txtforabi->text(), QStringLiteral("FO1"));
    f.txtqua->setText(QStringLiteral("3"));
    EXPECT_TRUE(f.cmdconferma->isEnabled());
    f.cmdconferma->click();
    // A second confirmation for the same article adds to the open order: 3 + 4 = 7 in a single
    // row, not two rows.
    f.txtqua->setText(QStringLiteral("4"));
    f.cmdconferma->click();
    EXPECT_EQ(f.txtdao->text(), QStringLiteral("7"));
    EXPECT_EQ(righe(QStringLiteral("SELECT FORNIT, IFNULL(MAGA, ''), QUANTITA, CODBASE FROM vlm_ord ORDER BY rowid")),
              (QStringList{QStringLiteral("FO1||7|TF-1")}));
    // A walk down the class list afterwards does not send another article's order to this supplier.
    f.ANAGRAFICA->setCurrentIndex(0);
    f.ADOzioni_ItemClick(1);
    f.ANAGRAFICA->setCurrentIndex(2);
    f.ordini->setCurrentCell(0, 0);
    f.ordini_ItemClick(1, true);
    f.txtqua->setText(QStringLiteral("2"));
    f.cmdconferma->click();
    // LIB1 has no supplier of its own and must go to "gen"; "FO1" here would mean that the
    // supplier of the title ordered before had been carried over.
    EXPECT_EQ(righe(QStringLiteral("SELECT CODICE, FORNIT, QUANTITA FROM vlm_ord WHERE CODICE = 'LIB1'")),
              (QStringList{QStringLiteral("LIB1|gen|2")}));
}

// Each case sets the window's mode, the print module stored in the archive and the tab that starts
// the print, and then gives the request expected. A Null module and "SN" both end as "O", while
// "VI", "OPA" and "OP" pass unchanged. The orientation goes with the module, the letter with the
// tab: 4 gives "S" and 5 gives "V". The mode "STSCHE" changes the code to "STASCHE".
TEST_F(FinestraElenchi, StampaDellaClasseSecondoModalitaEModulo) {
    struct Caso {
        const char* modo;
        QVariant modulo;
        int tab;
        const char *codice, *moduloAtteso;
        int orientamento;  // 2 landscape, 1 portrait
        const char* stavid;
    } casi[] = {{"ANAG", QVariant(), 4, "ELENCHI", "O", 2, "S"},   {"STELE", QStringLiteral("VI"), 5, "ELENCHI", "VI", 1, "V"},
                {"ANAG", QStringLiteral("OPA"), 5, "ELENCHI", "OPA", 2, "V"},
                {"STSCHE", QStringLiteral("OP"), 4, "STASCHE", "OP", 1, "S"}, {"ANAG", QStringLiteral("SN"), 4, "ELENCHI", "O", 2, "S"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modo);
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET prgstaELE = ?"), {c.modulo});
        // Emptied for every case, so that the single request counted below belongs to this case.
        stampe.clear();
        frmElenchi& f = classe(c.modo);
        f.txtQualesez->setText(QStringLiteral("B"));
        // Choosing the tab is itself the print command; afterwards the window has to be back on
        // the first tab and enabled.
        f.ANAGRAFICA->setCurrentIndex(c.tab);
        ASSERT_EQ(stampe.size(), 1u);
        EXPECT_EQ(stampe[0].code, QString::fromLatin1(c.codice));
        EXPECT_EQ(stampe[0].module, QString::fromLatin1(c.moduloAtteso));
        EXPECT_EQ(stampe[0].orientation, c.orientamento);
        EXPECT_EQ(stampe[0].mode, QString::fromLatin1(c.stavid));
        EXPECT_EQ(stampe[0].caller, QStringLiteral("STAELE"));
        EXPECT_EQ(stampe[0].riepilogo, QStringLiteral("B"));
        EXPECT_EQ(f.ANAGRAFICA->currentIndex(), 0);
        EXPECT_TRUE(f.isEnabled());
        // The next case opens the window in another mode, so this one is unloaded first.
        f.Unload();
    }
    // The last case stored "SN"; reading "O" shows that the replacement is also written back and
    // not just used for that print.
    EXPECT_EQ(val(QStringLiteral("SELECT prgstaELE FROM vlm_ditt")).toString(), QStringLiteral("O"));
    // An empty class list prints nothing and goes back to the class box.
    stampe.clear();
    frmElenchi& f = apri();
    f.SCUOLA->setFocus();
    f.SCUOLA->setEditText(QStringLiteral("SC1"));
    QTest::keyClick(f.SCUOLA, Qt::Key_Return);
    QTest::keyClicks(f.txtclasse, QStringLiteral("4"));
    QTest::keyClick(f.txtclasse, Qt::Key_Return);
    // Class 4 has no adoptions: the same tab that printed above must send nothing.
    f.ANAGRAFICA->setCurrentIndex(4);
    EXPECT_TRUE(stampe.empty());
    EXPECT_EQ(QApplication::focusWidget(), f.txtclasse);
}

// Builds two earlier yearly archives and checks what the window shows of them: the class lists of
// past years, the yearly purchases of a title, and what stays open once the window is gone.
TEST_F(FinestraElenchi, AnniPrecedentiStoricoEElenchiDellaClasse) {
    ctx().DBsistema = archivio(QStringLiteral("C:\\VELMO\\SYS\\sistema.mdb"), schema::DbKind::System);
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET codannoprec = '001'"));
    // The context must declare both earlier years as opened; the archives themselves are created
    // in the loop below.
    ctx().ANNOPREC1aperto = ctx().ANNOPREC2aperto = true;
    for (int anno : {2023, 2022}) {
        ctx().DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (CODICE, ANNO) VALUES ('001', ?)"), {anno});
        db::DatabasePtr d = archivio(QStringLiteral("C:\\VELMO\\DATI\\001_%1\\VelmomaxARC.mdb").arg(anno));
        // The years form a chain: the current archive names "001" as its predecessor, the 2023
        // archive names it again and so leads to 2022, and the empty value in 2022 ends the chain.
        d->execute(QStringLiteral("INSERT INTO vlm_ditt (ANNO, codannoprec) VALUES (?, ?)"), {anno, anno == 2023 ? QStringLiteral("001") : QString()});
        d->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ) VALUES ('LIB1', 'Titolo 1'), ('OLD', 'Vecchio')"));
        // The purchases are derived from the year, 2023 - 2000 = 23 and 22 for 2022, so the boxes
        // checked below show which archive each figure came from.
        d->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, ACQUISTO, RESOA) VALUES ('LIB1', 'DP', ?, 1)"), {anno - 2000});
        // The last argument sends the row to the earlier archive instead of the current one. Two
        // flags are Null and the third is a small "s", shown below as "NNs": missing flags read as
        // "N", and the given one keeps its case.
        adozione(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("OLD"), QStringLiteral("AB"), QVariant(), QVariant(),
                 QStringLiteral("s"), QStringLiteral("1"), d.get());
        adozione(QStringLiteral("SC1"), QStringLiteral("1"), QStringLiteral("LIB1"), QStringLiteral("C"), QStringLiteral("S"),
                 QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("1"), d.get());
        // Closed here so that the test does not hold on to the archive before the window comes to
        // read it.
        d->close();
    }
    adozione(QStringLiteral("SC1"), QStringLiteral("2"), QStringLiteral("LIB1"), QStringLiteral("A"));
    frmElenchi& f = apri();
    EXPECT_TRUE(f.ANNOPRECdisponibile);
    f.SCUOLA->setFocus();
    f.SCUOLA->setEditText(QStringLiteral("SC1"));
    QTest::keyClick(f.SCUOLA, Qt::Key_Return);
    QTest::keyClicks(f.txtclasse, QStringLiteral("2"));
    QTest::keyClick(f.txtclasse, Qt::Key_Return);
    QStringList righe;
    // Heading rows have an empty code and carry year and class in the description column, so both
    // kinds of row can be compared as one list of text.
    for (int r = 0; r < f.ADO_AP->rowCount(); ++r)
        righe << f.ADO_AP->item(r, 0)->text() + QLatin1Char('|') + f.ADO_AP->item(r, 2)->text() + QLatin1Char('|') +
                     f.ADO_AP->item(r, 4)->text() + QLatin1Char('|') + f.ADO_AP->item(r, 5)->text();
    // The class of the year before, the class below it, the class of two years before.
    EXPECT_EQ(righe, (QStringList{"|- Anno 2023 *       Classe 2-||", "OLD|Vecchio|AB|NNs", "|- Anno 2023 *       Classe 1-||",
                                  "LIB1|Titolo 1|C|SNN", "|- Anno 2022 *       Classe 2-||", "OLD|Vecchio|AB|NNs"}));
    // The third year has no archive behind it, so its box must stay empty.
    EXPECT_EQ((QStringList{f.txtann1->text(), f.Txtann1acq->text(), f.txtann2->text(), f.Txtann2acq->text(), f.txtann3->text()}),
              (QStringList{"2023", "23", "2022", "22", ""}));
    // Read-only, and left in the working context where the other windows' lookups find it.
    f.Unload();
    // The window lets go of its own hold on the earlier archives when it unloads, but the
    // context's connection must still be open for the lookup that follows.
    EXPECT_FALSE(f.archiviPrecedenti.almenoUno());
    ASSERT_TRUE(ctx().DBannoprec1 && ctx().DBannoprec1->isOpen());
    dlg->expectMsgBox(QStringLiteral("Nessuna adozione."), dialogs::vbOK);
    // Called with the window already gone: the lookup finds no adoption to show and must say so,
    // which the queued message confirms.
    articles::VEDEadozioni(QStringLiteral("LIB1"), QString(), true);
    dlg->expectAllAnswered();
}

} // namespace
} // namespace velmo::adoptions::test
