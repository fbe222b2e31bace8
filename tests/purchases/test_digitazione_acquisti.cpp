// What a person types into the purchase window's row, foot and entry dialog is written exactly or
// refused with a message naming the box: quantities and prices in Italian figures, the foot's and
// the row's dates with a four-digit year, F4 with an impossible supplier date told.
#include "finestra_prova.h"
#include "archivio_prova.h"
#include "support/verifica_prova.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "support/temp_drives.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;
using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class DigitazioneAcquisti : public velmo::testing::FinestraAcquistiProva {
protected:
    void SetUp() override {
        FinestraAcquistiProva::SetUp();
        ctx().ANNOcorrente = s("2026");
        db().execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, CODICEFO, UM) VALUES "
                       "('LIB1', 'Libro uno', '22', 15, 'FORN1', 'PZ')"));
    }
    // The article typed into the row, as a person types its code and Enter.
    void articolo(frmAcquisti* f) {
        f->txtcodart->setFocus();
        f->txtcodart->setText(s("LIB1"));
        QTest::keyClick(f->txtcodart, Qt::Key_Return);
    }
    // Typed into a box over what it holds, as a person selects it and types.
    static void digita(QLineEdit* c, const QString& t) {
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, t);
    }
    int righe() { return db().scalar(s("SELECT COUNT(*) FROM vlm_01c")).toInt(); }
};

} // namespace

// F9 writes the row from the boxes that pass the function keys on, and from no box that keeps
// them: the lot's description, and the second variant code but for the row's own keys.
TEST_F(DigitazioneAcquisti, F9WritesTheRowOnlyFromTheBoxesThatPassItOn) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    struct Caso {
        QLineEdit* box;
        Qt::Key tasto;
        bool scrive;
    };
    const Caso casi[] = {
        {f->TXTdesvar, Qt::Key_F9, false}, {f->txtdatapro, Qt::Key_F9, true}, {f->txtgen2, Qt::Key_F9, true},
        {f->txtgen1, Qt::Key_F9, true},    {f->txtcodart, Qt::Key_F9, true},  {f->txtlis1, Qt::Key_F9, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        articolo(f);
        ASSERT_TRUE(f->txtqua->isEnabled());
        const int prima = righe();
        QTest::keyClick(c.box, c.tasto);
        EXPECT_EQ(righe(), prima + (c.scrive ? 1 : 0));
        f->AZZERAinputriga();
    }
}

TEST_F(DigitazioneAcquisti, RowFiguresAreWrittenExactlyOrRefusedNamingTheBox) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const auto base = posting::verifica::riferimento(db());
    struct Caso {
        const char* casella;
        const char* testo;
        bool incolla;          // pasted: the key filter never sees it
        const char* messaggio; // nullptr: the row is written with `qua` x `prezzo`
        const char* qua;
        const char* prezzo;
    } casi[] = {
        {"txtqua", "12.345.678,90", false, "Attenzione: Valore errato.", nullptr, nullptr},
        {"txtqua", "1,2,3", false, "Attenzione: Valore errato.", nullptr, nullptr},
        {"txtpre", "12a", true, "Attenzione: il valore \"12a\" di Prezzo non è un numero.", nullptr, nullptr},
        {"txtpre", "800 1234 5", true, "Attenzione: il valore \"800 1234 5\" di Prezzo non è un numero.", nullptr, nullptr},
        {"txtpre", "12.345.678,90", false, "di Prezzo supera il massimo ammesso", nullptr, nullptr},
        {"txtpre", "1,2,3", false, "di Prezzo non è un numero", nullptr, nullptr},
        {"txtpre", "12,3457", false, "di Prezzo ha più di 2 decimali", nullptr, nullptr},
        {"txtpre", "1.234,50", false, nullptr, "1", "1234,5"},
        // The next row proposes the supplier's last price.
        {"txtqua", "12", false, nullptr, "12", "1234,5"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + " " + c.testo);
        articolo(f);
        ASSERT_TRUE(f->txtqua->isEnabled());
        const int prima = righe();
        auto* box = f->findChild<QLineEdit*>(s(c.casella));
        const QString tenuto = box->text();
        if (c.incolla) {
            box->setFocus();
            box->selectAll();
            QGuiApplication::clipboard()->setText(s(c.testo));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            digita(box, s(c.testo));
        }
        if (c.messaggio)
            dlg->expectMsgBox(s(c.messaggio), dialogs::vbOK);
        QTest::keyClick(box, Qt::Key_F9);
        dlg->expectAllAnswered();
        if (c.messaggio) {
            EXPECT_EQ(righe(), prima);
            EXPECT_EQ(box->text(), tenuto);
            // The message names the box and the value, or is the window's own for the quantity.
            EXPECT_TRUE(dlg->lastCall()->text.contains(s(c.messaggio)));
            f->AZZERAinputriga();
            continue;
        }
        ASSERT_EQ(righe(), prima + 1);
        EXPECT_EQ(Currency::fromVariant(db().scalar(s("SELECT QUA FROM vlm_01c ORDER BY rowid DESC LIMIT 1"))),
                  Currency::parse(s(c.qua)));
        EXPECT_EQ(Currency::fromVariant(db().scalar(s("SELECT PREZZO FROM vlm_01c ORDER BY rowid DESC LIMIT 1"))),
                  Currency::parse(s(c.prezzo)));
    }
    // The summary page posts the entry of the rows written.
    f->scheda(2);
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

TEST_F(DigitazioneAcquisti, TheFootsAndTheRowsDatesTakeAFourDigitYearAndShowTwo) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    struct Caso {
        QLineEdit* data;
        int pagina;
    } casi[] = {{f->TXTDATArichi, 1}, {f->txtdatsca, 1}, {f->txtPdatafat, 2}, {f->txtPdataddt, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.data->objectName().toStdString());
        f->scheda(c.pagina);
        c.data->setEnabled(true);
        c.data->setReadOnly(false);
        c.data->show();
        c.data->setText(QString());
        digita(c.data, s("15032026"));
        QTest::keyClick(c.data, Qt::Key_Return);
        EXPECT_EQ(c.data->text(), s("15/03/26")); // shown as printed
        EXPECT_EQ(caselle::data(c.data), QDate(2026, 3, 15));
        // The impossible day the two-digit mask made 29/02/2020 is refused.
        digita(c.data, s("29022025"));
        dlg->expectMsgBox(s("non esiste nel calendario"), dialogs::vbOK);
        QTest::keyClick(c.data, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_EQ(caselle::data(c.data), QDate(2026, 3, 15));
    }
}

TEST_F(DigitazioneAcquisti, F4WithAnImpossibleSupplierDateIsToldAsTheEntryDialogTellsIt) {
    frmAcquisti* f = velmo::testing::apreFinestraAcquisti();
    f->dnfat->setEnabled(true);
    f->st.FORNITOREscelto = s("FORN1");
    f->txtNfat->setText(s("45"));
    // Typed: refused with the entry dialog's words, the date kept.
    for (const char* data : {"31/02/2026", "00/00/0000", "29/02/2025", "15/03/202"}) {
        SCOPED_TRACE(data);
        f->txtDfat->setText(s("12/03/2026"));
        digita(f->txtDfat, s(data));
        // F4 acts in the date whatever the bar: it is lit there.
        ASSERT_TRUE(f->keyButton(4)->isEnabled());
        dlg->expectMsgBox(s("Attenzione: Data fattura non valida."), dialogs::vbOK);
        QTest::keyClick(f->txtDfat, Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtDfat->text(), s("12/03/2026"));
        EXPECT_FALSE(f->st.OPERAZIONEaperta);
    }
    // The impossible date the window shows for none is told by F4 too, no longer in silence.
    f->txtDfat->setText(s("00/00/0000"));
    dlg->expectMsgBox(s("Attenzione: Data fattura non valida."), dialogs::vbOK);
    QTest::keyClick(f->txtNfat, Qt::Key_F4);
    dlg->expectAllAnswered();
    EXPECT_FALSE(f->st.OPERAZIONEaperta);
}

TEST_F(DigitazioneAcquisti, TheEntryDialogRefusesYearsOutsideTheCalendarAndAsksAboutFarOnes) {
    frmAcqMaster& d = dialogoFattura();
    d.txtNfat->setText(s("45"));
    const int prima = db().scalar(s("SELECT COUNT(*) FROM vlm_01t")).toInt();
    for (const char* data : {"31/12/2999", "01/01/1899"}) {
        SCOPED_TRACE(data);
        d.txtDfat->setText(s("12/03/2026"));
        digita(d.txtDfat, s(data));
        dlg->expectMsgBox(s("Attenzione: Data fattura non valida."), dialogs::vbOK);
        QTest::keyClick(d.txtDfat, Qt::Key_F11);
        dlg->expectAllAnswered();
        EXPECT_EQ(finestra(), nullptr);
    }
    digita(d.txtDfat, s("15/03/2018"));
    dlg->expectMsgBox(s("La data 15/03/2018 è lontana dall'anno di lavoro: confermare ?"), dialogs::vbNo);
    QTest::keyClick(d.txtDfat, Qt::Key_F11);
    dlg->expectAllAnswered();
    EXPECT_EQ(finestra(), nullptr);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM vlm_01t")).toInt(), prima);
}

// The article's figures in the row and its panel with the decimals of their kind: prices with the
// company's two ("105,10", never "105,1"), a lot's price too, quantities bought and returned
// without zeros after the comma when whole.
TEST_F(DigitazioneAcquisti, TheRowAndThePanelShowPricesAndQuantitiesWithTheirKindsDecimals) {
    ctx().FORMATOquantita = s("0.00");
    db().execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, PREZZO2, CODICEFO, UM) VALUES "
                   "('LIB2', 'Libro due', '22', 105.1, 7.9, 'FORN1', 'PZ')"));
    db().execute(s("INSERT INTO vlm_01p (CODCLIFOR, CODARTIC, CLIFOR, TOTACVE, TOTRESO) VALUES ('FORN1', 'LIB2', 'F', 25, 2.5)"));
    db().execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, TART, UM) VALUES ('LOT1', 'Farmaco', '22', 'L', 'PZ')"));
    db().execute(s("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA, LISTINO) VALUES "
                   "('LOT1', 'DP', 'LO', 'L2026A', 7, 105.1)"));
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->txtcodart->setFocus();
    f->txtcodart->setText(s("LIB2"));
    QTest::keyClick(f->txtcodart, Qt::Key_Return);
    EXPECT_EQ(f->txtlis1->text(), s("105,10"));
    EXPECT_EQ(f->txtlis2->text(), s("7,90"));
    EXPECT_EQ(f->txttotacq->text(), s("25"));
    EXPECT_EQ(f->txttotres->text(), s("2,5"));
    f->AZZERAinputriga();
    f->txtcodart->setFocus();
    f->txtcodart->setText(s("LOT1"));
    QTest::keyClick(f->txtcodart, Qt::Key_Return);
    ASSERT_TRUE(f->txtgen1->isVisible());
    f->txtgen1->setFocus();
    QTest::keyClicks(f->txtgen1, s("L2026A"));
    QTest::keyClick(f->txtgen1, Qt::Key_Return);
    EXPECT_EQ(f->txtpre->text(), s("105,10"));
    EXPECT_EQ(f->txtgia->text(), s("7"));
}
