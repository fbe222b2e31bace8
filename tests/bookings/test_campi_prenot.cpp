// The entry fields of the sales-and-bookings window typed as a user types: the row total while
// quantity, price and discounts change, the school's voucher and coupons, and the deletion of
// the shown operation.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "bookings/prenot_articolo.h"
#include "platform/context.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

class CampiPrenot : public FinestraPrenotTest {
protected:
    void primaDellaFinestra() override {
        arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, TIPOSCUOLA, BUONO3, CED3) "
                                    "VALUES ('EL01', 'Primaria Verdi', 'E', 25, '4'), "
                                    "('SU01', 'Liceo Galilei', 'S', 30, '5')"));
    }
    void SetUp() override {
        FinestraPrenotTest::SetUp();
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        ASSERT_TRUE(w->st.OPERAZIONEnuova);
    }
    // The customer saved with F4, on the rows page with the article of this barcode in hand.
    void conArticolo(const QString& barcode = QStringLiteral("9788800000011")) {
        w->Txtdescriz->setFocus();
        scrive(QStringLiteral("Bianchi Sara"));
        premi(Qt::Key_F4);
        ASSERT_EQ(focus(), w->txtcodart);
        scrive(barcode);
        premi(Qt::Key_Return);
        ASSERT_TRUE(w->st.MODOriga);
        ASSERT_EQ(focus(), w->txtqua);
    }
};

// Each typed key lands as the row's rules say, and the total follows.
TEST_F(CampiPrenot, TotaleRigaSegueQuantitaPrezzoESconti) {
    conArticolo();
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("10"));
    // The first key replaces the proposed quantity; Enter walks the row.
    scrive(QStringLiteral("2"));
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("2"));
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("20"));
    premi(Qt::Key_Return);
    ASSERT_EQ(focus(), w->txtpre);
    scrive(QStringLiteral("100"));
    premi(Qt::Key_Return);
    ASSERT_EQ(focus(), w->TXTSCO1);
    scrive(QStringLiteral("10"));
    premi(Qt::Key_Return);
    ASSERT_EQ(focus(), w->TXTSCO2);
    // A full stop in discounts 2 to 4, whole percentages, is a blank: "5 " still counts 5.
    scrive(QStringLiteral("5."));
    EXPECT_EQ(w->TXTSCO2->text(), QStringLiteral("5 "));
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("171"));
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->TXTSCO3);
    // A discount over 100 would give a negative row: refused when it is left, the discount
    // keeps what it held.
    w->TXTSCO1->setFocus();
    const QString sconto = w->TXTSCO1->text();
    scrive(QStringLiteral("150"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"150\" di Sconto % 1 supera il massimo ammesso (100)."),
                      dialogs::vbOK);
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(w->TXTSCO1->text(), sconto);

    struct Caso {
        QLineEdit* campo;
        const char* tasti;
        const char* atteso;
    } casi[] = {
        // A full stop is the decimal comma; typed again it makes the first one a thousands dot
        // too, and "12.5.3" is no figure: refused when the box is left (it was taken as 12,53).
        {w->txtpre, "12.5.3", "12.5.3"},
        {w->TXTSCO1, "1.5.", "1.5."},
    };
    for (const Caso& c : casi) {
        c.campo->setFocus();
        scrive(QString::fromLatin1(c.tasti));
        EXPECT_EQ(c.campo->text(), QString::fromLatin1(c.atteso)) << c.tasti;
        dlg->expectMsgBox(QStringLiteral("Attenzione: il valore \"%1\"").arg(QString::fromLatin1(c.atteso)), dialogs::vbOK);
        w->txtqua->setFocus();
        dlg->expectAllAnswered();
        EXPECT_EQ(focus(), c.campo);
    }
    // A scanned EAN-8 is no quantity, nor a price: refused, the figure stays as it was.
    for (QLineEdit* c : {w->txtqua, w->txtpre}) {
        c->setFocus();
        const QString prima = c->text();
        dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
        scrive(QStringLiteral("80000017"));
        QTest::keyClick(c, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(c->text(), prima) << c->objectName().toStdString();
        EXPECT_EQ(focus(), c);
    }
    // A click empties the quantity; leaving it empty brings back 1.
    QTest::mouseClick(w->txtqua, Qt::LeftButton);
    EXPECT_TRUE(w->txtqua->text().isEmpty());
    w->txtpre->setFocus();
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("1"));
    // So does a click back into a discount just typed, and the row's recomputation makes the
    // empty discount 0 at once; leaving it keeps the 0.
    for (QLineEdit* c : {w->TXTSCO1, w->TXTSCO2, w->TXTSCO3, w->TXTSCO4}) {
        SCOPED_TRACE(c->objectName().toStdString());
        c->setFocus();
        scrive(QStringLiteral("81"));
        ASSERT_EQ(c->text(), QStringLiteral("81"));
        QTest::mouseClick(c, Qt::LeftButton);
        EXPECT_EQ(c->text(), QStringLiteral("0"));
        w->txtqua->setFocus();
        EXPECT_EQ(c->text(), QStringLiteral("0"));
    }
}

// With two quantity decimals, "2,50" moves the focus to the price as the second decimal is
// typed, and the key after it is the price's; with four, at the fourth; a quantity without a
// comma, or whole quantities, never move it.
TEST_F(CampiPrenot, LaQuantitaPassaAlPrezzoAlleSueDecimali) {
    struct Caso {
        const char* formato;
        const char* tasti;
        const char* quantita;
        const char* prezzo; // nullptr: the focus stays in the quantity
    } casi[] = {{"0.00", "2,5", "2,5", nullptr},   {"0.00", "2,507", "2,50", "7"},
                {"0.0000", "2,500", "2,500", nullptr}, {"0.0000", "2,50007", "2,5000", "7"},
                {"0.00", "250", "250", nullptr},   {"0", "25", "25", nullptr}};
    conArticolo();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        ctx().FORMATOquantita = QString::fromLatin1(c.formato);
        w->txtpre->setText(QStringLiteral("10"));
        w->TXTSCO1->setFocus();
        w->txtqua->setFocus();
        for (QChar ch : QString::fromLatin1(c.tasti))
            scrive(QString(ch));
        EXPECT_EQ(w->txtqua->text(), QString::fromLatin1(c.quantita));
        EXPECT_EQ(focus(), c.prezzo ? w->txtpre : w->txtqua);
        EXPECT_EQ(w->txtpre->text(), QString::fromLatin1(c.prezzo ? c.prezzo : "10"));
    }
}

TEST_F(CampiPrenot, ColliCopiatiPerPezziENegativiRifiutati) {
    conArticolo();
    w->TXTQUACOLLI->setFocus();
    scrive(QStringLiteral("3"));
    premi(Qt::Key_Return);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("3"));
    EXPECT_EQ(focus(), w->txtqua);
    EXPECT_EQ(w->txttotrig->text(), QStringLiteral("30"));
    // Parcels typed after a typed quantity give it; the parcels passed by Enter leave the quantity
    // typed after them.
    scrive(QStringLiteral("5"));
    w->TXTQUACOLLI->setFocus();
    scrive(QStringLiteral("2"));
    premi(Qt::Key_Return);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("2"));
    EXPECT_EQ(focus(), w->txtqua);
    scrive(QStringLiteral("7"));
    w->TXTQUACOLLI->setText(QStringLiteral("4")); // the window's
    w->TXTQUACOLLI->setFocus();
    premi(Qt::Key_Return);
    EXPECT_EQ(w->txtqua->text(), QStringLiteral("7"));
    EXPECT_EQ(focus(), w->txtqua);

    w->TXTQUACOLLI->setFocus();
    scrive(QStringLiteral("-2"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    w->txtpre->setFocus();
    QApplication::processEvents();
    dlg->expectAllAnswered();
    EXPECT_EQ(focus(), w->TXTQUACOLLI);
}

TEST_F(CampiPrenot, EscNellaQuantitaChiudeLaRigaNelPrezzoNo) {
    conArticolo();
    w->txtpre->setFocus();
    premi(Qt::Key_Escape);
    EXPECT_TRUE(w->st.MODOriga);
    EXPECT_EQ(focus(), w->txtpre);
    w->txtqua->setFocus();
    premi(Qt::Key_Escape);
    EXPECT_FALSE(w->st.MODOriga);
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
}

// The out-of-stock box keeps no Esc of its own: Esc there is the window's, whichever box the
// focus came from (one keeping its keys, or one leaving them to the window): an article in
// hand is let go, an empty entry goes on to the payments.
TEST_F(CampiPrenot, EscNelFuoriMagazzinoEQuelloDellaFinestra) {
    struct Caso {
        const char* nome;
        bool articolo;
        QWidget* prima;
    } casi[] = {{"riga vuota dallo sconto", false, w->TXTSCO4},
                {"articolo dal prezzo", true, w->txtpre},
                {"articolo da da stampare", true, w->txtdasta}};
    w->Txtdescriz->setFocus();
    scrive(QStringLiteral("Bianchi Sara"));
    premi(Qt::Key_F4);
    ASSERT_EQ(focus(), w->txtcodart);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        w->ANAgrafica->setCurrentIndex(1);
        w->txtcodart->setFocus();
        ASSERT_EQ(focus(), w->txtcodart);
        if (c.articolo) {
            scrive(QStringLiteral("9788800000011"));
            premi(Qt::Key_Return);
            ASSERT_TRUE(w->st.MODOriga);
        }
        c.prima->setFocus();
        ASSERT_EQ(focus(), c.prima);
        w->CHKFUO->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(focus(), w->CHKFUO);
        ASSERT_TRUE(w->CMD(0)->isEnabled());
        premi(Qt::Key_Escape);
        EXPECT_FALSE(w->st.MODOriga);
        EXPECT_TRUE(w->txtcodart->text().isEmpty());
        if (c.articolo) {
            EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
            EXPECT_EQ(focus(), w->txtcodart);
        } else {
            EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
        }
    }
}

// The school chosen by code, the class typed: voucher and coupons from the school's record.
TEST_F(CampiPrenot, BuonoECedoleDallaScuolaEDallaClasse) {
    struct Caso {
        const char* scuola;
        const char* classe;
        const char* buono;
        const char* cedole;
    } casi[] = {{"EL01", "3", "25", "4"}, {"EL01", "6", "0", "0"}, {"EL01", "0", "0", "0"}, {"SU01", "3", "0", "0"}};
    for (const Caso& c : casi) {
        w->TXTSCU->setFocus();
        w->TXTSCU->clear();
        scrive(QString::fromLatin1(c.scuola));
        premi(Qt::Key_Return);
        ASSERT_EQ(focus(), w->txtcla) << c.scuola;
        EXPECT_TRUE(w->TXTSCU->text().endsWith(QStringLiteral(" --(") + QString::fromLatin1(c.scuola) + QLatin1Char(')')));
        scrive(QString::fromLatin1(c.classe));
        premi(Qt::Key_Return);
        EXPECT_EQ(focus(), w->txtsezione);
        EXPECT_EQ(w->TXTIMPBUO->text(), QString::fromLatin1(c.buono)) << c.scuola << c.classe;
        EXPECT_EQ(w->txtnumced->text(), QString::fromLatin1(c.cedole)) << c.scuola << c.classe;
    }
    // A code that is no school empties the box and stays; an empty box skips to the voucher.
    w->TXTSCU->setFocus();
    w->TXTSCU->clear();
    scrive(QStringLiteral("ZZ99"));
    premi(Qt::Key_Return);
    EXPECT_TRUE(w->TXTSCU->text().isEmpty());
    EXPECT_EQ(focus(), w->TXTSCU);
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->TXTIMPBUO);
    // Class and section wait for a school.
    w->txtcla->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(focus(), w->TXTSCU);
}

// A field with reactions of its own runs them instead of the common ones: whether the window's
// keys act in it, and its colours while it has the focus and once left.
TEST_F(CampiPrenot, CampiEntratiELasciatiConLeReazioniProprieOComuni) {
    ASSERT_NE(ctx().COLOREinput, ctx().COLOREvoci);
    w->TXTSCU->setText(QStringLiteral("EL01"));
    struct Caso {
        QLineEdit* campo;
        bool tastiDellaFinestra;
    } casi[] = {{w->txtcla, false},    {w->txtsezione, true}, {w->txtbuocon, true}, {w->txtnumbuo, false},
                {w->Txtdescriz, true}, {w->TXTSCU, false},    {w->TXTCAP, true}};
    QLineEdit* prima = nullptr;
    for (const Caso& c : casi) {
        const QString nome = c.campo->objectName();
        w->st.TASTIdafinestra = !c.tastiDellaFinestra;
        c.campo->setFocus();
        ASSERT_EQ(focus(), c.campo) << nome.toStdString();
        EXPECT_EQ(w->st.TASTIdafinestra, c.tastiDellaFinestra) << nome.toStdString();
        EXPECT_EQ(c.campo->property("BackColor").toInt(), ctx().COLOREinput) << nome.toStdString();
        if (prima)
            EXPECT_EQ(prima->property("BackColor").toInt(), ctx().COLOREvoci) << prima->objectName().toStdString();
        prima = c.campo;
    }
}

// The input colour goes with the cursor, not onto a field that sends it elsewhere at once: the
// section before a school, the variant's second part before its first.
TEST_F(CampiPrenot, IlColoreDiInputVaDoveVaIlCursore) {
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, GIACENZA, UM, TART) "
                                "VALUES ('MAGL', 'Maglia', 20, '22', 8, 'PZ', 'A')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('MAGL', 'DP', 8)"));
    const qint32 input = ctx().COLOREinput, voci = ctx().COLOREvoci;
    ASSERT_NE(input, voci);
    const auto colore = [](const QWidget* c) { return c->property("BackColor").toInt(); };
    struct Passo {
        const char* passo;
        std::function<void()> azione;
        QWidget* fuoco;
        std::vector<std::pair<QWidget*, qint32>> colori;
    };
    const Passo passi[] = {
        {"the search box, the window's colours set anew", [&] { w->TXTTESTricerca->setFocus(); }, w->TXTTESTricerca,
         {{w->TXTTESTricerca, input}}},
        {"the section without a school sends the cursor to the school", [&] { w->txtsezione->setFocus(); }, w->TXTSCU,
         {{w->TXTSCU, input}, {w->txtsezione, voci}, {w->TXTTESTricerca, voci}}},
        {"the section with a school",
         [&] {
             w->TXTSCU->setText(QStringLiteral("EL01"));
             w->txtsezione->setFocus();
         },
         w->txtsezione, {{w->txtsezione, input}, {w->TXTSCU, voci}}},
        {"an article with variants waits for the first part",
         [&] {
             w->Txtdescriz->setFocus();
             scrive(QStringLiteral("Gialli Eva"));
             premi(Qt::Key_F4);
             scrive(QStringLiteral("MAGL"));
             premi(Qt::Key_Return);
         },
         w->txtgen1, {{w->txtgen1, input}}},
        {"the second part before the first sends the cursor back",
         [&] {
             w->txtquavar->setFocus(); // the first part left is filled with blanks
             w->txtgen1->clear();
             w->txtgen2->setFocus();
         },
         w->txtgen1, {{w->txtgen1, input}, {w->txtgen2, voci}}},
        {"the second part after the first",
         [&] {
             w->txtgen1->setText(QStringLiteral("00042"));
             w->txtgen2->setFocus();
         },
         w->txtgen2, {{w->txtgen2, input}, {w->txtgen1, voci}}},
    };
    for (const Passo& p : passi) {
        p.azione();
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(focus(), p.fuoco) << p.passo;
        for (const auto& [campo, atteso] : p.colori)
            EXPECT_EQ(colore(campo), atteso) << p.passo << ": " << campo->objectName().toStdString();
    }
}

TEST_F(CampiPrenot, ConsegnaDelBuonoConLaSuaData) {
    w->txtbuocon->setFocus();
    w->txtbuocon->clear();
    w->txtdatconsbuo->setText(QStringLiteral("  /  /    "));
    scrive(QStringLiteral("s"));
    EXPECT_EQ(w->txtbuocon->text(), QStringLiteral("S"));
    EXPECT_EQ(w->txtdatconsbuo->text(), QStringLiteral("10/09/2024"));
    w->txtdatconsbuo->setText(QStringLiteral("01/09/2024"));
    w->txtbuocon->clear();
    scrive(QStringLiteral("S"));
    EXPECT_EQ(w->txtdatconsbuo->text(), QStringLiteral("01/09/2024"));
    w->txtbuocon->clear();
    scrive(QStringLiteral("N"));
    EXPECT_EQ(w->txtdatconsbuo->text(), QStringLiteral("  /  /    "));
    // A full stop typed in the voucher becomes a comma.
    w->TXTIMPBUO->setFocus();
    scrive(QStringLiteral("12.5"));
    EXPECT_EQ(w->TXTIMPBUO->text(), QStringLiteral("12,5"));
}

// In a header edit the class asks before the saved voucher is replaced.
TEST_F(CampiPrenot, ModificaTestataChiedePrimaDiCambiareIlBuono) {
    w->Txtdescriz->setFocus();
    scrive(QStringLiteral("Neri Ugo"));
    w->TXTSCU->setText(QStringLiteral("EL01"));
    w->txtcla->setText(QStringLiteral("3"));
    w->TXTIMPBUO->setText(QStringLiteral("18"));
    premi(Qt::Key_F4);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    ASSERT_EQ(vb::Currency::fromVariant(valore(QStringLiteral("SELECT TOTALEB FROM vlm_01t WHERE OPERAZIONE = ?"), {n})),
              vb::Currency::fromInt(18));
    w->ANAgrafica->setCurrentIndex(0);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F1);
    ASSERT_EQ(w->st.MODOfinestra, QStringLiteral("TEMODIFICA"));
    for (int risposta : {dialogs::vbNo, dialogs::vbYes}) {
        w->txtcla->setFocus();
        w->txtcla->setText(QStringLiteral("3"));
        dlg->expectMsgBox(QStringLiteral("SI VUOLE CAMBIARE L'IMPORTO DEL BUONO/CEDOLE LIBRO"), risposta);
        w->txtsezione->setFocus();
        QApplication::processEvents();
        dlg->expectAllAnswered();
        EXPECT_EQ(w->TXTIMPBUO->text(), risposta == dialogs::vbNo ? QStringLiteral("18") : QStringLiteral("25"));
    }
}

TEST_F(CampiPrenot, F3EliminaLOperazioneMostrataConLeSueRighe) {
    conArticolo();
    premi(Qt::Key_F4);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n}), 1);
    w->ANAgrafica->setCurrentIndex(0);
    w->TXTTESTricerca->setFocus();
    // No keeps it, Yes deletes it and the window goes back to the search.
    for (int risposta : {dialogs::vbNo, dialogs::vbYes}) {
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita"), risposta);
        premi(Qt::Key_F3);
        dlg->expectAllAnswered();
        EXPECT_EQ(w->st.OPERAZIONEcaricata, risposta == dialogs::vbNo);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n}),
                  risposta == dialogs::vbNo ? 1 : 0);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF'"), {n}), 0);
    EXPECT_EQ(focus(), w->TXTTESTricerca);
    EXPECT_TRUE(w->TXTNUMOPE->text().isEmpty());
    EXPECT_EQ(w->CMD(11)->text(), QStringLiteral("&F11 Nuova vendita"));
}

// A used copy sold by the deleted operation is available again; one sold elsewhere keeps its mark.
TEST_F(CampiPrenot, F3RendeDisponibiliLeCopieUsateVendute) {
    conArticolo();
    premi(Qt::Key_F4);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, CODIVA, "
                                "PROGUSATO, TIPOUSATOINGR, TESTUSATOCONS, OPEUSATOCONS) VALUES "
                                "(30, 'VF', 1, 'LIB1', 'AU', 1, 6, 'DP', '4', 5, 'AU', 'S', ?), "
                                "(30, 'VF', 2, 'LIB1', 'AU', 1, 6, 'DP', '4', 6, 'AU', 'S', ?), "
                                "(?, 'VF', 90, 'LIB1', 'VU', 1, 7, 'DP', '4', 5, NULL, NULL, 0)"),
                 {n, n + 1, n});
    w->ANAgrafica->setCurrentIndex(0);
    w->TXTTESTricerca->setFocus();
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita"), dialogs::vbYes);
    premi(Qt::Key_F3);
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(PROGUSATO || TESTUSATOCONS, ' ') FROM "
                                    "(SELECT * FROM vlm_01c WHERE OPERAZIONE = 30 ORDER BY NUMRIG)"))
                  .toString(),
              QStringLiteral("5N 6S"));
}

} // namespace

namespace {

// Adoption warning and availability, without the window.
TEST_F(CampiPrenot, AvvisoAdozioneSoloPerLibriDellaClasse) {
    articolo(QStringLiteral("LIBES"), QStringLiteral("Libro esente"), {}, "12", QStringLiteral("ES"));
    arc->execute(QStringLiteral("INSERT INTO vlm_rad (scuola, classe, codicelib, S1, S2) VALUES ('SC01', '3', 'LIBES', 'A', 'B')"));
    const QString assente = QStringLiteral("Attenzione : Codice assente nell'elenco della scuola.");
    const QString sezione = QStringLiteral("Attenzione : Sezione non presente fra le adozioni.");
    struct Caso {
        const char* articolo;
        const char* codivaTestata;
        Alunno alunno;
        QString atteso;
    } casi[] = {
        {"LIBES", "", {"SC01", "3", ""}, {}},
        {"LIBES", "", {"SC01", "3", "b"}, {}},
        {"LIBES", "", {"SC01", "3", "C"}, sezione},
        {"LIBES", "", {"SC01", "4", "A"}, assente},
        {"LIBES", "", {"", "3", "A"}, {}},  // no school, no check
        {"LIBES", "", {"SC01", "", "A"}, {}}, // no class, no check
        {"LIB1", "", {"SC01", "4", ""}, {}},  // VAT 4: not a book of the list
        {"LIB1", "ES", {"SC01", "4", ""}, assente}, // the header's exempt code makes it one
        {"NOIVA", "", {"SC01", "4", ""}, {}}, // refused by the load, not warned here
    };
    for (const Caso& c : casi)
        EXPECT_EQ(AVVISOadozione(*arc, QString::fromLatin1(c.articolo), QString::fromLatin1(c.codivaTestata),
                                 QDate(2024, 9, 10), c.alunno),
                  c.atteso)
            << c.articolo << " " << c.alunno.classe.toStdString() << c.alunno.sezione.toStdString();

    arc->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, QUANT, QUANTITA) VALUES "
                                "('LIB1', 'FORN1', 3, 2), ('LIB1', 'GEN', 1, 0), ('LIB2', 'GEN', 9, 9)"));
    EXPECT_EQ(DISPONIBILITAarticolo(*arc, QStringLiteral("LIB1"), vb::Currency::fromInt(10), vb::Currency::fromInt(4), true),
              vb::Currency::fromInt(12));
    EXPECT_EQ(DISPONIBILITAarticolo(*arc, QStringLiteral("LIB1"), vb::Currency::fromInt(10), vb::Currency::fromInt(4), false),
              vb::Currency::fromInt(6));
}

// The same book typed again: a booking of it is taken up, a sale of it is asked about once.
TEST_F(CampiPrenot, ArticoloGiaNellOperazione) {
    conArticolo(QStringLiteral("9788800000028")); // LIB2
    premi(Qt::Key_F4);
    scrive(QStringLiteral("9788800000011"));          // LIB1
    premi(Qt::Key_Return);
    premi(Qt::Key_F9);
    ASSERT_EQ(w->COrpo->rowCount(), 2);

    // Booked: its row is selected, the quantity waits, no question.
    scrive(QStringLiteral("9788800000028"));
    premi(Qt::Key_Return);
    EXPECT_EQ(w->st.MODOfinestra, QStringLiteral("CORPOSELEZIONATO"));
    EXPECT_EQ(focus(), w->txtqua);
    premi(Qt::Key_Escape);
    w->txtcodart->setFocus();

    // Sold: No clears the entry; Yes goes on to a new row, and the question is not asked again.
    dlg->expectMsgBox(QStringLiteral("Testo già venduto"), dialogs::vbNo);
    scrive(QStringLiteral("9788800000011"));
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_FALSE(w->st.MODOriga);
    EXPECT_TRUE(w->txtcodart->text().isEmpty());
    EXPECT_EQ(focus(), w->txtcodart);

    dlg->expectMsgBox(QStringLiteral("Testo già venduto"), dialogs::vbYes);
    scrive(QStringLiteral("9788800000011"));
    premi(Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_TRUE(w->st.MODOriga);
    EXPECT_EQ(focus(), w->txtqua);
    w->CARICAarticolo(); // loaded again in the same entry: no second question
    dlg->expectAllAnswered();
}

// An article with sizes and colours goes through the variant panel; the row takes what was
// typed there, also when the key is pressed before the field is left.
TEST_F(CampiPrenot, PannelloVariantiScriveIValoriDigitati) {
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, GIACENZA, UM, TART) "
                                "VALUES ('MAGL', 'Maglia', 20, '22', 8, 'PZ', 'A')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('MAGL', 'DP', 8)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE, GIACENZA, LISTINO) "
                                "VALUES ('MAGL', 'DP', '00042ROSSO', 'AB', 5, 24)"));
    w->Txtdescriz->setFocus();
    scrive(QStringLiteral("Gialli Eva"));
    premi(Qt::Key_F4);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    scrive(QStringLiteral("MAGL"));
    premi(Qt::Key_Return);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 3);
    ASSERT_TRUE(w->DATIidellavar->isVisible());
    EXPECT_EQ(w->lblvariante->text(), QStringLiteral("Taglia e Colore"));
    EXPECT_EQ(w->txtdesartvar->text(), QStringLiteral("Maglia"));
    ASSERT_EQ(focus(), w->txtgen1);
    scrive(QStringLiteral("00042"));
    ASSERT_EQ(focus(), w->txtgen2);
    scrive(QStringLiteral("ROSSO"));
    EXPECT_EQ(w->txtprevar->text(), QStringLiteral("24"));
    ASSERT_EQ(focus(), w->txtquavar);
    // The panel's quantity moves on to its price as its second decimal is typed.
    ctx().FORMATOquantita = QStringLiteral("0.00");
    scrive(QStringLiteral("3,0"));
    EXPECT_EQ(focus(), w->txtquavar);
    scrive(QStringLiteral("0"));
    EXPECT_EQ(focus(), w->txtprevar);
    EXPECT_EQ(w->txtquavar->text(), QStringLiteral("3,00"));
    w->txtquavar->setFocus();
    scrive(QStringLiteral("3"));
    premi(Qt::Key_F4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND CODICE = 'MAGL' "
                                   "AND QUA = 3 AND NUMPER = '00042ROSSO' AND TQUA = 'VP'"),
                    {n}),
              1);
    EXPECT_FALSE(w->DATIidellavar->isVisible());
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(focus(), w->txtcodart);

    // Esc in the panel drops the entry.
    scrive(QStringLiteral("MAGL"));
    premi(Qt::Key_Return);
    ASSERT_EQ(focus(), w->txtgen1);
    premi(Qt::Key_Escape);
    EXPECT_EQ(w->ANAgrafica->currentIndex(), 1);
    EXPECT_FALSE(w->st.MODOriga);
    EXPECT_EQ(focus(), w->txtcodart);
}

// Two sizes of one article booked, their list prices raised since: a line clicked after the other
// shows its own booked price, and the list keeps the keyboard.
TEST_F(CampiPrenot, UnaRigaDiVarianteSelezionataMostraIlSuoPrezzo) {
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, GIACENZA, UM, TART) "
                                "VALUES ('MAGL', 'Maglia', 20, '22', 8, 'PZ', 'A')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('MAGL', 'DP', 8)"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE, GIACENZA, LISTINO) "
                                "VALUES ('MAGL', 'DP', '00042ROSSO', 'AB', 5, 24), ('MAGL', 'DP', '00044ROSSO', 'AB', 5, 26)"));
    w->Txtdescriz->setFocus();
    scrive(QStringLiteral("Gialli Eva"));
    premi(Qt::Key_F4);
    for (const char* taglia : {"00042", "00044"}) {
        scrive(QStringLiteral("MAGL"));
        premi(Qt::Key_Return);
        ASSERT_EQ(focus(), w->txtgen1);
        scrive(QLatin1String(taglia));
        scrive(QStringLiteral("ROSSO"));
        ASSERT_EQ(focus(), w->txtquavar);
        scrive(QStringLiteral("1"));
        premi(Qt::Key_F4);
        ASSERT_EQ(focus(), w->txtcodart);
    }
    arc->execute(QStringLiteral("UPDATE vlm_01e SET LISTINO = 30 WHERE CODICE = 'MAGL'"));
    ASSERT_EQ(w->COrpo->rowCount(), 2);
    for (int r : {0, 1}) {
        SCOPED_TRACE(r);
        emit w->COrpo->cellClicked(r, 0);
        const QString variante = w->txtgen1->text() + w->txtgen2->text();
        EXPECT_EQ(vb::Currency::parse(w->txtpre->text()),
                  vb::Currency::fromInt(variante == QLatin1String("00042ROSSO") ? 24 : 26))
            << variante.toStdString();
        EXPECT_EQ(focus(), w->COrpo);
    }
}

} // namespace

namespace {

// The operation's note: F6 on the header opens it, only F4 saves it, Esc goes back.
TEST_F(CampiPrenot, NotaDellOperazioneSalvataSoloConF4) {
    w->Txtdescriz->setFocus();
    scrive(QStringLiteral("Viola Ada"));
    premi(Qt::Key_F4);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    auto nota = [&] { return valore(QStringLiteral("SELECT COALESCE(NOTE, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString(); };
    for (bool salva : {false, true}) {
        w->ANAgrafica->setCurrentIndex(0);
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F6);
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 3);
        ASSERT_EQ(focus(), w->txtnote);
        EXPECT_TRUE(w->FRMnote->isVisible());
        EXPECT_EQ(w->CMD(4)->text(), QStringLiteral("F&4 Salva note"));
        EXPECT_FALSE(w->CMD(1)->isEnabled());
        w->txtnote->clear();
        scrive(QStringLiteral("Ritira venerdi"));
        premi(Qt::Key_Return); // a new line, not the next field
        scrive(QStringLiteral("con la sorella  "));
        ASSERT_EQ(focus(), w->txtnote);
        if (salva)
            premi(Qt::Key_F4);
        premi(Qt::Key_Escape);
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 0);
        EXPECT_FALSE(w->FRMnote->isVisible());
        EXPECT_EQ(focus(), w->TXTTESTricerca);
        EXPECT_EQ(nota(), salva ? QStringLiteral("Ritira venerdi\ncon la sorella") : QString());
    }
    EXPECT_EQ(w->CMD(6)->text(), QStringLiteral("F&6 Note (SI)"));
    EXPECT_EQ(w->CMD(1)->text(), QStringLiteral("F&1 Modifica"));
}

// A page's tab clicked while the operation's note is typed brings the note back, its text kept,
// where F4 saves it.
TEST_F(CampiPrenot, UnaSchedaCliccataDuranteLaNotaRiportaLaNota) {
    w->Txtdescriz->setFocus();
    scrive(QStringLiteral("Viola Ada"));
    premi(Qt::Key_F4);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    w->ANAgrafica->setCurrentIndex(0);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F6);
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 3);
    scrive(QStringLiteral("Ritira venerdi"));
    for (int scheda : {1, 2, 0}) {
        SCOPED_TRACE(scheda);
        w->ANAgrafica->tabBar()->setCurrentIndex(scheda);
        QApplication::processEvents();
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 3);
        EXPECT_EQ(focus(), w->txtnote);
        EXPECT_EQ(w->txtnote->toPlainText(), QStringLiteral("Ritira venerdi"));
        EXPECT_EQ(w->CMD(4)->text(), QStringLiteral("F&4 Salva note"));
    }
    premi(Qt::Key_F4);
    EXPECT_EQ(valore(QStringLiteral("SELECT NOTE FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString(),
              QStringLiteral("Ritira venerdi"));
}

// The rows list: one sort order flipped by every header click, Enter on a booking goes to its
// quantity, Enter on a sale stays.
TEST_F(CampiPrenot, ListaRigheOrdinataDalleIntestazioni) {
    conArticolo();
    scrive(QStringLiteral("3"));
    premi(Qt::Key_F9);
    scrive(QStringLiteral("9788800000028"));
    premi(Qt::Key_Return);
    premi(Qt::Key_F4);
    ASSERT_EQ(w->COrpo->rowCount(), 2);
    QHeaderView* h = w->COrpo->horizontalHeader();
    auto clic = [&](int colonna) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(colonna) + 5, 5));
    };
    auto quantita = [&] { return w->COrpo->item(0, 4)->text() + QLatin1Char('/') + w->COrpo->item(1, 4)->text(); };
    clic(4);
    EXPECT_EQ(w->st.ORDINEcolonne, 0);
    EXPECT_EQ(quantita(), QStringLiteral("1/3"));
    clic(4);
    EXPECT_EQ(quantita(), QStringLiteral("3/1"));
    clic(5); // another column flips the same order
    EXPECT_EQ(w->st.ORDINEcolonne, 0);

    const int prenotata = w->COrpo->item(0, 23)->text() == QStringLiteral("VP") ? 0 : 1;
    w->COrpo->setFocus();
    w->COrpo->setCurrentCell(1 - prenotata, 0);
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->COrpo);
    w->COrpo->setCurrentCell(prenotata, 0);
    premi(Qt::Key_Return);
    EXPECT_EQ(focus(), w->txtqua);
}

} // namespace

namespace {

class PiedePrenot : public CampiPrenot {
protected:
    // A saved customer, the payments page in front with its entry fields open.
    qint64 suPiede() {
        w->Txtdescriz->setFocus();
        scrive(QStringLiteral("Blu Leo"));
        premi(Qt::Key_F4);
        const qint64 n = w->TXTNUMOPE->text().toLongLong();
        w->ANAgrafica->setCurrentIndex(2);
        QApplication::processEvents();
        for (QWidget* c : std::initializer_list<QWidget*>{w->TXTpIMP, w->chkchiudi, w->txtass, w->txtdesope, w->SEZione})
            c->setEnabled(true);
        w->TXTpIMP->setReadOnly(false);
        return n;
    }
};

// A foot box showing the window's 0, clicked anywhere in it: the digits typed are the figure,
// not digits added to the 0.
TEST_F(PiedePrenot, UnoZeroCliccatoPrendeLeCifreDigitate) {
    suPiede();
    for (QLineEdit* e : {w->TXTpIMP, w->txtPnumced, w->txtPvalced})
        for (const int dove : {2, 1, 0, 3}) {
            // 3: the box has the keyboard already (Enter brought it there), then the click.
            SCOPED_TRACE(e->objectName().toStdString() + " " + std::to_string(dove));
            w->chkchiudi->setFocus();
            e->setEnabled(true);
            e->setReadOnly(false);
            e->setText(QStringLiteral("0"));
            if (dove == 3)
                e->setFocus();
            const QRect r = e->rect();
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(dove == 0 ? 3 : dove == 1 ? r.center().x() : r.width() - 3, r.center().y()));
            QApplication::processEvents();
            ASSERT_EQ(focus(), e) << (focus() ? focus()->objectName().toStdString() : "-") << e->isVisible();
            scrive(QStringLiteral("12"));
            EXPECT_EQ(e->text(), QStringLiteral("12"));
        }
}

// What the shop owes the customer is never proposed as money to collect.
TEST_F(PiedePrenot, SaldoNegativoMaiPropostoComeIncasso) {
    suPiede();
    struct Caso {
        const char* saldo;
        const char* sezione;
        const char* proposto;
    } casi[] = {{"15,00", "Dare", "15"}, {"35,50", "Dare", "35,5"}, {"-15,00", "Dare", "0"},
                {"-15,00", "Avere", "15"}, {"0", "Dare", "0"}};
    for (const Caso& c : casi) {
        w->SEZione->setCurrentText(QString::fromLatin1(c.sezione));
        w->TXTDIF->setText(QString::fromLatin1(c.saldo));
        w->txtPdiff->setText(QString::fromLatin1(c.saldo));
        // Ticking "Chiudi operazione", and a click on the difference.
        w->chkchiudi->setChecked(false);
        QTest::mouseClick(w->chkchiudi, Qt::LeftButton);
        EXPECT_EQ(w->TXTpIMP->text(), QString::fromLatin1(c.proposto)) << c.saldo << c.sezione;
        EXPECT_EQ(focus(), w->CMD(4));
        w->TXTpIMP->clear();
        QTest::mouseClick(w->txtPdiff, Qt::LeftButton);
        EXPECT_EQ(w->TXTpIMP->text(), QString::fromLatin1(c.proposto)) << c.saldo << c.sezione;
    }
    // Red while something is owed, green otherwise.
    w->txtPdiff->setText(QStringLiteral("0,01"));
    EXPECT_EQ(w->txtPdiff->property("BackColor").toInt(), 255);
    w->txtPdiff->setText(QStringLiteral("0"));
    EXPECT_EQ(w->txtPdiff->property("BackColor").toInt(), 65280);
    // Unticked with the difference as amount: back to 0.
    w->SEZione->setCurrentText(QStringLiteral("Dare"));
    w->TXTDIF->setText(QStringLiteral("15,00"));
    w->txtPdiff->setText(QStringLiteral("15,00"));
    w->chkchiudi->setChecked(false);
    QTest::mouseClick(w->chkchiudi, Qt::LeftButton);
    ASSERT_TRUE(w->chkchiudi->isChecked());
    QTest::mouseClick(w->chkchiudi, Qt::LeftButton);
    EXPECT_EQ(w->TXTpIMP->text(), QStringLiteral("0"));
}

TEST_F(PiedePrenot, ImportoPropostoDallaCauzione) {
    const qint64 n = suPiede();
    struct Caso {
        const char* codice;
        const char* cauzione; // ACCONPREN
        const char* saldo;
        const char* atteso;   // nullptr: refused, amount locked
    } casi[] = {{"CU", "50", "30", "30"}, {"CU", "50", "80", "50"}, {"CA", "50", "100", "30"},
                {"CA", "50", "10", "10"},  {"CT", "0", "10", nullptr}, {"CU", nullptr, "10", nullptr}};
    for (const Caso& c : casi) {
        arc->execute(QStringLiteral("UPDATE vlm_01t SET ACCONPREN = ?, TOTALEP = 20 WHERE OPERAZIONE = ?"),
                     {c.cauzione ? QVariant(QString::fromLatin1(c.cauzione)) : QVariant(), n});
        w->txtPcau->setText(QStringLiteral("50"));
        w->txtvalp->setText(QStringLiteral("20"));
        w->TXTDIF->setText(QString::fromLatin1(c.saldo));
        w->TXTpIMP->setReadOnly(false);
        w->TXTpIMP->setText(QStringLiteral("1"));
        w->txtdesope->setText(QStringLiteral("CAUZIONE --(") + QString::fromLatin1(c.codice) + QLatin1Char(')'));
        w->txtass->setFocus();
        if (!c.atteso)
            dlg->expectMsgBox(QStringLiteral("auzione versata o cauzione già conteggiata"), dialogs::vbOK);
        w->TXTpIMP->setFocus();
        dlg->expectAllAnswered();
        EXPECT_EQ(w->TXTpIMP->text(), c.atteso ? QString::fromLatin1(c.atteso) : QString()) << c.codice << c.saldo;
        EXPECT_EQ(w->TXTpIMP->isReadOnly(), c.atteso == nullptr) << c.codice;
        EXPECT_EQ(w->SEZione->currentText(), QStringLiteral("Avere"));
    }
    // Typed amounts: the first key replaces, a full stop is a comma, C closes the operation.
    w->txtdesope->setText(QStringLiteral("RICEVUTO ACCONTO --(RA)"));
    w->TXTpIMP->setReadOnly(false);
    w->txtass->setFocus();
    w->TXTpIMP->setFocus();
    EXPECT_EQ(w->SEZione->currentText(), QStringLiteral("Dare"));
    w->TXTpIMP->setCursorPosition(0);
    scrive(QStringLiteral("12.5"));
    EXPECT_EQ(w->TXTpIMP->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(w->CMD(4)->isEnabled());
    w->TXTDIF->setText(QStringLiteral("7"));
    w->TXTpIMP->setFocus();
    premi(Qt::Key_C);
    EXPECT_TRUE(w->chkchiudi->isChecked());
    EXPECT_EQ(w->TXTpIMP->text(), QStringLiteral("7"));
}

// Coupons handed in: counted once however often their field is left, saved with F5.
TEST_F(PiedePrenot, CedoleConsegnateContateUnaVolta) {
    const qint64 n = suPiede();
    arc->execute(QStringLiteral("UPDATE vlm_01t SET CED1 = 10, CED2 = 4, DESCED = '1,2,3' WHERE OPERAZIONE = ?"), {n});
    w->txtnumced->setText(QStringLiteral("10"));
    w->txtcedcon->setText(QStringLiteral("4"));
    w->txtdescedole->setText(QStringLiteral("1,2,3"));
    w->txtPnumced->setFocus();
    scrive(QStringLiteral("6"));
    EXPECT_EQ(w->CMD(5)->text(), QStringLiteral("F&5 Salva dati cedole"));
    dlg->expectInput(QStringLiteral("7,8"));
    w->txtPvalced->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->txtcedcon->text(), QStringLiteral("10"));
    EXPECT_EQ(w->txtdescedole->text(), QStringLiteral("1,2,3,7,8"));
    // Left again: still ten, and the list confirmed unchanged stays.
    dlg->expectInput(QStringLiteral("1,2,3,7,8"));
    w->txtPnumced->setFocus();
    w->txtPvalced->setFocus();
    QApplication::processEvents();
    dlg->expectAllAnswered();
    EXPECT_EQ(w->txtcedcon->text(), QStringLiteral("10"));
    EXPECT_EQ(w->txtdescedole->text(), QStringLiteral("1,2,3,7,8"));
    scrive(QStringLiteral("2.5"));
    EXPECT_EQ(w->txtPvalced->text(), QStringLiteral("2,5"));
    premi(Qt::Key_F5);
    EXPECT_EQ(valore(QStringLiteral("SELECT CED2 FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toInt(), 10);
    EXPECT_EQ(valore(QStringLiteral("SELECT DESCED FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toString(),
              QStringLiteral("1,2,3,7,8"));
    EXPECT_EQ(vb::Currency::fromVariant(valore(QStringLiteral("SELECT VALCEDVERSATI FROM vlm_01t WHERE OPERAZIONE = ?"), {n})),
              vb::Currency::parse(QStringLiteral("2,5")));
    EXPECT_FALSE(w->CMD(5)->isEnabled());
}

// The coupons' boxes take their keys as the payments page has them: in the value a full stop is
// the comma and a key typed at its start goes in there, a key that is no figure makes it 0; in the
// count such a key empties it; Delete deletes one character in each.
TEST_F(PiedePrenot, CedoleDigitateCifraPerCifra) {
    suPiede();
    for (QLineEdit* c : {w->txtPnumced, w->txtPvalced}) {
        c->setEnabled(true);
        c->setReadOnly(false);
    }
    struct Caso {
        QLineEdit* casella;
        const char* prima;
        int cursore;
        Qt::Key tasto;
        const char* testo;
        const char* dopo;
        bool rifiutato;
    } casi[] = {
        {w->txtPvalced, "2,5", 0, Qt::Key_1, "1", "12,5", false},
        {w->txtPvalced, "2", 1, Qt::Key_Period, ".", "2,", false},
        {w->txtPvalced, "12,5", 1, Qt::Key_Delete, "", "1,5", false},
        {w->txtPvalced, "12,5", 4, Qt::Key_X, "x", "0", true},
        {w->txtPnumced, "12", 0, Qt::Key_Delete, "", "2", false},
        {w->txtPnumced, "12", 2, Qt::Key_X, "x", "", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.casella->objectName().toStdString() + " " + c.prima + " + " + c.testo);
        c.casella->setFocus();
        c.casella->setText(QString::fromLatin1(c.prima));
        c.casella->setCursorPosition(c.cursore);
        if (c.rifiutato)
            dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
        QTest::keyClick(c.casella, c.tasto, Qt::NoModifier);
        dlg->expectAllAnswered();
        EXPECT_EQ(c.casella->text(), QString::fromLatin1(c.dopo));
    }
}

} // namespace
