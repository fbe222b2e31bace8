// A sales document finished in the window as a person finishes it: a new document from F11,
// rows typed, the foot reached with Esc, expenses typed and saved with F4, the number given
// with F5 and F4, payments, prints; and what the archive holds after each step.
#include "test_stock_fixture.h"

#include "accounting/registrazioni.h"
#include "app/core_commands.h"
#include "app/frmMain.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/printer_run.h"
#include "posting/fatturazione_documenti.h"
#include "posting/prima_della_riga.h"
#include "posting/righe_lista.h"
#include "sales/acquisizioni.h"
#include "sales/fatturazione_differita.h"
#include "sales/acquisizione.h"
#include "sales/frmComodo.h"
#include "sales/frmVendite.h"
#include "sales/pagamenti_vendita.h"
#include "support/temp_drives.h"
#include "support/verifica_prova.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using namespace velmo::testing;
using vb::Currency;

class Piede : public ArchivioMagazzino {
protected:
    void SetUp() override {
        ArchivioMagazzino::SetUp();
        app::destroyMainWindow();
        util::commands().clear();
        app::registerCoreCommands(util::commands());
        Context& c = ctx();
        c.FORMATOquantita = QStringLiteral("0");
        c.PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        files::makeFolder(c.PERCORSOprogramma);
        c.UTENTEabilitatomodifiche = true;
        db().execute(QStringLiteral("UPDATE vlm_ditt SET RICTRA = '0502', PROVAR = '0504', CONCONAI = '0503'"));
        articolo(QStringLiteral("LIB"), QString(), 0.5, false, QStringLiteral("22"));
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 50 WHERE CODICE = 'LIB'"));
        print::setPrintEntry([this](const print::PrintRequest& r) {
            stampe.push_back(r);
            // What the print reads from the VAT summary it is handed.
            const bool riepilogo = r.rs3 && !r.rs3->eof() && r.rs3->hasField(QStringLiteral("TOTIMP1"));
            imponibileStampato = riepilogo ? (*r.rs3)[QStringLiteral("TOTIMP1")].cur() : Currency();
            ivaStampata = riepilogo ? (*r.rs3)[QStringLiteral("TOTIVA1")].cur() : Currency();
        });
        base = posting::verifica::riferimento(db());
    }
    // F10 on the foot: whether the fiscal-form request's page came.
    static bool chiedeModuloFiscale(frmVendite& f) {
        QTest::keyClick(f.CMD(0), Qt::Key_F10);
        return f.ANAgrafica->currentIndex() == 3 && f.st.STATOfinestra == QLatin1String("MODULOFISCALE");
    }
    void TearDown() override {
        print::setPrintEntry({});
        finestra.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::destroyMainWindow();
        util::commands().clear();
        ArchivioMagazzino::TearDown();
    }
    frmVendite& apre(const QString& programma = QStringLiteral("VENDITE_F")) {
        finestra = std::make_unique<frmVendite>();
        frmVendite& f = *finestra;
        f.PRO_GRAMMAMMA = programma;
        f.TI_PO = programma == QLatin1String("CL_NOTE") ? QStringLiteral("NC") : QStringLiteral("VF");
        const bool ddt = programma == QLatin1String("VENDITE_B");
        f.ARK_TVEN = ddt ? QStringLiteral(" VLM_01TB ") : QStringLiteral(" VLM_01T ");
        f.ARK_CVEN = ddt ? QStringLiteral(" VLM_01CB ") : QStringLiteral(" VLM_01C ");
        f.ARK_IVEN = ddt ? QString() : QStringLiteral(" VLM_01I ");
        f.INTESTA_form = QStringLiteral("Fatturazione (1)");
        f.Load();
        QApplication::setActiveWindow(&f);
        f.activateWindow();
        return f;
    }
    // F11 and the customer chosen in the picker: a new document, shown on its rows page.
    void nuovo(frmVendite& f, const QString& cliente = QStringLiteral("ROSSI")) {
        const QString scelta = ctx().PERCORSOprogramma + QStringLiteral("\\") + ctx().UTENTEcorrente +
                               QStringLiteral("SELcliente");
        dlg->onModal(QStringLiteral("frmComodo"), [cliente, scelta](Form& g) {
            g.Unload();
            files::writeLine(scelta, cliente);
        });
        f.ESEGUEtastoF11();
        ASSERT_TRUE(f.st.DOCUMENTOaperto);
        ASSERT_EQ(f.ANAgrafica->currentIndex(), 1);
    }
    // A row typed on the rows page: article, quantity and price, written with F9.
    void riga(frmVendite& f, const char* codice, const char* qua, const char* prezzo) {
        f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        f.txtcodart->setText(QLatin1String(codice));
        f.CARICAarticolo();
        ASSERT_TRUE(f.st.RIGAattiva);
        f.txtqua->setText(QLatin1String(qua));
        f.txtpre->setText(QLatin1String(prezzo));
        f.ESEGUEtastoFarticoli(9);
        ASSERT_FALSE(f.st.RIGAattiva);
    }
    // Esc on the rows page: on to the foot.
    void piede(frmVendite& f) {
        f.ESEGUEtastoESC();
        ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
    }
    // A new invoice taking document `documento` of `archivio` whole as a voucher, numbered with its
    // foot's F5 and F4 and let go; its operation in `fattura`.
    void fatturaNumerata(qint64 documento, const QString& archivio, qint64* fattura = nullptr) {
        frmVendite& f = apre();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        if (fattura)
            *fattura = operazione(f);
        dlg->expectMsgBox(QStringLiteral("Importare i riferimenti"), dialogs::vbYes);
        dlg->expectMsgBox(QStringLiteral("Acquisizione terminata."), dialogs::vbOK);
        ASSERT_TRUE(posting::FATTURAbuoni(*f.RStesta, QStringLiteral("VENDITE"),
                                          {posting::DocumentoLista{documento, QString(), true, archivio}})
                        .fatturati.contains(documento));
        f.CONCLUDEacquisizione();
        ASSERT_NO_FATAL_FAILURE(piede(f));
        QApplication::setActiveWindow(&f);
        QTest::keyClick(f.CMD(0), Qt::Key_F5);
        QTest::keyClick(f.CMD(0), Qt::Key_F4);
        ASSERT_TRUE(f.st.NUMEROconfermato);
        f.Unload();
        ASSERT_TRUE(archivioCoerente(db(), &base));
    }
    // An amount typed into a foot box and saved with F4 from the box.
    static void digitaSalva(QLineEdit* e, const char* testo) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, QLatin1String(testo));
        QTest::keyClick(e, Qt::Key_F4);
    }
    static qint64 operazione(frmVendite& f) { return f.TXTTESTricerca->text().toLongLong(); }
    // The lines of the document's sale entry, "TCLIFOR CONTO SEZIONE IMPORTO".
    QStringList entrata(qint64 op) {
        db::Recordset r = db().openRecordset(
            QStringLiteral("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' "
                           "AND OPERAZIONE = (SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF') "
                           "ORDER BY NUMRIGA"),
            {op, op});
        QStringList out;
        for (; !r.eof(); r.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(r[QStringLiteral("TCLIFOR")].str(), r[QStringLiteral("CONTO")].str(),
                            r[QStringLiteral("SEZIONE")].str(),
                            vb::Format(r[QStringLiteral("IMPORTODOC")].cur(), QStringLiteral("0.00")));
        return out;
    }
    // The VAT summary: "bucket 1 taxable/VAT | transport taxable/VAT | other taxable/VAT".
    QString riepilogo(qint64 op) {
        db::Recordset r = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {op});
        if (r.eof())
            return QStringLiteral("<nessuno>");
        auto due = [&](const char* imp, const char* iva) {
            return vb::Format(r[QLatin1String(imp)].cur(), QStringLiteral("0.00")) + QLatin1Char('/') +
                   vb::Format(r[QLatin1String(iva)].cur(), QStringLiteral("0.00"));
        };
        return r[QStringLiteral("CIVA1")].str() + QLatin1Char(' ') + due("TOTIMP1", "TOTIVA1") + QStringLiteral(" | ") +
               due("IMPTRA", "IVATRA") + QStringLiteral(" | ") + due("IMPALT", "IVAALT");
    }
    // The entry balances to the cent.
    ::testing::AssertionResult bilanciata(qint64 op) {
        Currency dare, avere;
        for (const QString& l : entrata(op)) {
            const QStringList p = l.split(QLatin1Char(' '));
            bool ok = false;
            const Currency c = Currency::parse(p.at(3), &ok);
            (p.at(2) == QLatin1String("D") ? dare : avere) += c;
        }
        if (dare == avere && !dare.isZero())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "dare " << vb::Format(dare, QStringLiteral("0.00")).toStdString()
                                             << " avere " << vb::Format(avere, QStringLiteral("0.00")).toStdString();
    }

    std::unique_ptr<frmVendite> finestra;
    posting::verifica::Riferimento base; // the archive as the fixture leaves it
    TempDrives drives;
    std::vector<print::PrintRequest> stampe;
    Currency imponibileStampato, ivaStampata;
};

TEST_F(Piede, NetPricesBringTheVatToTheFootTheEntryAndThePrint) {
    ctx().PREZZIivacompresa = QStringLiteral("N");
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "10", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    const qint64 op = operazione(f);
    // 10 x 10,00 net at 22 %: 100 + 22.
    EXPECT_EQ(riepilogo(op), QStringLiteral("22 100,00/22,00 | 0,00/0,00 | 0,00/0,00"));
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("122,00"));
    const QStringList attesa{QStringLiteral("C ROSSI D 122,00"), QStringLiteral("O 0501 A 100,00"),
                             QStringLiteral("O 0301 A 22,00")};
    EXPECT_EQ(entrata(op), attesa);
    // Numbered with F5 and F4, saved and printed as it stands.
    f.ESEGUEtastoF5();
    f.txtPnumfat->setText(QStringLiteral("1"));
    f.ESEGUEtastoF4();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString(), QStringLiteral("1"));
    EXPECT_EQ(riepilogo(op), QStringLiteral("22 100,00/22,00 | 0,00/0,00 | 0,00/0,00"));
    EXPECT_EQ(entrata(op), attesa);
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")).saldo, eur("122"));
    EXPECT_TRUE(saldiCoerenti());
    stampe.clear();
    f.ESEGUEtastoF9();
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(stampe[0].code, QStringLiteral("FATTURA"));
    EXPECT_EQ(imponibileStampato, eur("100"));
    EXPECT_EQ(ivaStampata, eur("22"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Prices holding the VAT: copies of 1,05 and 5,30 at 22 % typed on the rows page charge 6,35, and
// so do the foot, the summary (taxable 5,20, VAT the 1,15 left), the entry and the print, numbered
// and saved: never the 6,34 of a taxable and a VAT of half cents rounded each on its own.
TEST_F(Piede, PricesHoldingTheVatChargeWhatTheRowsChargeOnTheFootTheEntryAndThePrint) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "1,05"));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "5,30"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    const qint64 op = operazione(f);
    EXPECT_EQ(riepilogo(op), QStringLiteral("22 5,20/1,15 | 0,00/0,00 | 0,00/0,00"));
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("6,35"));
    const QStringList attesa{QStringLiteral("C ROSSI D 6,35"), QStringLiteral("O 0501 A 5,20"),
                             QStringLiteral("O 0301 A 1,15")};
    EXPECT_EQ(entrata(op), attesa);
    f.ESEGUEtastoF5();
    f.txtPnumfat->setText(QStringLiteral("1"));
    f.ESEGUEtastoF4();
    EXPECT_EQ(riepilogo(op), QStringLiteral("22 5,20/1,15 | 0,00/0,00 | 0,00/0,00"));
    EXPECT_EQ(entrata(op), attesa);
    stampe.clear();
    f.ESEGUEtastoF9();
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_EQ(imponibileStampato, eur("5.20"));
    EXPECT_EQ(ivaStampata, eur("1.15"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Transport and other expenses at the company's one code share the transport group, each with
// its own VAT, whether the whole document is recalculated or the transport saved by difference.
TEST_F(Piede, TransportChangedOnTheFootOfAnInvoiceWithOtherExpensesStaysWithThemInOneGroup) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    // 30,99 with VAT at 22 %: 25,40 + 5,59.
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "30,99"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    const qint64 op = operazione(f);
    digitaSalva(f.txtspetra, "1,17");
    digitaSalva(f.txtspeimp, "1,11");
    // 30,99 + 1,17 + 0,26 + 1,11 + 0,24.
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")).saldo, eur("33.77"));
    // F10 on the header recalculates the whole document and posts it again.
    f.scheda(0);
    f.ESEGUEtastoF10();
    EXPECT_EQ(riepilogo(op), QStringLiteral("22 25,40/5,59 | 2,28/0,50 | 0,00/0,00"));
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")).saldo, eur("33.77"));
    // The transport changed on the foot and saved by difference.
    f.scheda(1);
    ASSERT_NO_FATAL_FAILURE(piede(f));
    digitaSalva(f.txtspetra, "2,33");
    EXPECT_EQ(riepilogo(op), QStringLiteral("22 25,40/5,59 | 3,44/0,75 | 0,00/0,00"));
    // 30,99 + 2,33 + 0,51 + 1,11 + 0,24.
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")).saldo, eur("35.18"));
    EXPECT_EQ(entrata(op), (QStringList{QStringLiteral("C ROSSI D 35,18"), QStringLiteral("O 0501 A 25,40"),
                                        QStringLiteral("O 0301 A 6,34"), QStringLiteral("O 0502 A 2,33"),
                                        QStringLiteral("O 0504 A 1,11")}));
    EXPECT_TRUE(bilanciata(op));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(Piede, AnInvoiceNumberedAfterF8TakesTheWindowsDate) {
    frmVendite& f = apre();
    dlg->expectInput(QStringLiteral("20/03/2024"));
    f.ESEGUEtastoF8();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    const qint64 op = operazione(f);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATA FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toDate(), QDate(2024, 3, 20));
    f.ESEGUEtastoF5();
    EXPECT_EQ(f.txtPdatafat->text(), QStringLiteral("20/03/24"));
    // A date emptied before F4 is asked for: the invoice is neither numbered nor saved without it.
    f.txtPdatafat->clear();
    f.txtPnumfat->setText(QStringLiteral("1"));
    dlg->expectMsgBox(QStringLiteral("\"Data fattura\" è vuota: inserire la data."), dialogs::vbOK);
    f.ESEGUEtastoF4();
    dlg->expectAllAnswered();
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString().isEmpty());
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT DATAFAT FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).isNull());
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva fattura"));
    // Given again, it numbers the invoice.
    f.txtPdatafat->setText(QStringLiteral("20/03/24"));
    f.ESEGUEtastoF4();
    EXPECT_EQ(f.txtPdatafat->text(), QStringLiteral("20/03/24"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATAFAT FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toDate(),
              QDate(2024, 3, 20));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Delivery notes 1 and 2 invoiced together into invoice 1; on the invoice one of note 2's two
// rows given back with F3 and taken again through F11 "Acquisizioni", F1 "Acquisisce DDT", at
// another price in the frame. Note 2 is the invoice's again, its row at its own price while the
// invoice bills the frame's; neither note has anything left to invoice (its totals and its
// summary page nothing, no difference in red), nor does its payments page take money, whichever
// number the invoice shares.
TEST_F(Piede, ANoteWhoseGoodsAreInvoicedTakesNoPaymentAfterARowGivenBackIsTakenAgain) {
    const auto nota = [&](std::initializer_list<std::pair<const char*, const char*>> righe) {
        frmVendite& f = apre(QStringLiteral("VENDITE_B"));
        [&] {
            ASSERT_NO_FATAL_FAILURE(nuovo(f));
            for (const auto& [qua, prezzo] : righe)
                ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", qua, prezzo));
            ASSERT_NO_FATAL_FAILURE(piede(f));
        }();
        QApplication::setActiveWindow(&f);
        QTest::keyClick(f.CMD(0), Qt::Key_F5);
        QTest::keyClick(f.focusWidget(), Qt::Key_F4);
        const qint64 op = operazione(f);
        f.Unload();
        finestra.reset();
        return op;
    };
    const qint64 uno = nota({{"2", "10"}}), due = nota({{"5", "24"}, {"3", "24"}});
    const auto testata = [this](qint64 op, const char* campi) {
        return db().scalar(QStringLiteral("SELECT %1 FROM vlm_01tb WHERE OPERAZIONE = ?").arg(QLatin1String(campi)), {op})
            .toString();
    };
    ASSERT_EQ(testata(uno, "BOLLA || TESTFATT"), QStringLiteral("1S"));
    ASSERT_EQ(testata(due, "BOLLA || TESTFATT"), QStringLiteral("2S"));
    ASSERT_EQ(testata(due, "TOTALEL || '/' || ARTICV"), QStringLiteral("192.0/8.0"));
    ParametriFattura p;
    p.numero = 1;
    p.data = QDate(2024, 3, 20);
    ASSERT_EQ(EMETTEfatture(db(), SELEZIONAddt(db(), {}), p).fatture, 1);
    const qint64 fattura = testata(due, "OPEFATDIF").toLongLong();
    ASSERT_NE(fattura, 0);
    ASSERT_EQ(testata(uno, "OPEFATDIF").toLongLong(), fattura);

    // The invoice: note 2's row given back, then taken again at 22,00 a copy.
    frmVendite& f = apre();
    f.TXTTESTricerca->setText(QString::number(fattura));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Fattura già emessa."), dialogs::vbOK);
    f.CARICAoperazione();
    ASSERT_TRUE(f.st.DOCUMENTOaperto);
    f.PREPARAlistarighe();
    f.CARICAlistarighe();
    f.scheda(1);
    const int copia = db().scalar(QStringLiteral("SELECT NUMRIG FROM vlm_acquisiti WHERE OPERAZIONE = ? AND OPESORG = ? "
                                                 "AND RIGASORG = 1"),
                                  {fattura, due})
                          .toInt();
    ASSERT_GT(copia, 0);
    int lista = -1;
    for (int r = 0; r < f.COrpo->rowCount(); ++r)
        if (f.COrpo->item(r, posting::colonna::NumeroRiga) &&
            f.COrpo->item(r, posting::colonna::NumeroRiga)->text().toInt() == copia)
            lista = r;
    ASSERT_GE(lista, 0);
    emit f.COrpo->cellClicked(lista, 0);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    f.ESEGUEtastoF3();
    EXPECT_EQ(testata(due, "TESTFATT || OPEFATDIF"), QStringLiteral("S0"));
    f.APREacquisizioni();
    dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [&](frmComodo& g) {
        int voce = 0;
        for (int r = 0; r < g.COrpo->rowCount(); ++r)
            if (g.COrpo->item(r, acquisizione::C_OPERAZIONE - 1)->text().toLongLong() == due &&
                g.COrpo->item(r, acquisizione::C_NUMRIGA - 1)->text().toInt() == 1)
                voce = r + 1;
        ASSERT_GT(voce, 0);
        g.COrpo_ItemClick(voce);
        g.txtpre->setText(QStringLiteral("22"));
        dlg->expectMsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT"), dialogs::vbNo);
        QTest::keyClick(g.COrpo, Qt::Key_F9);
        QTest::keyClick(g.COrpo, Qt::Key_Escape);
    });
    f.ACQUISISCEddt();
    dlg->expectAllAnswered();
    EXPECT_EQ(testata(due, "TESTFATT || OPEFATDIF"), QStringLiteral("N") + QString::number(fattura));
    const auto prezzi = [this](const char* righe, qint64 op) {
        return db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CAST(QUA AS INTEGER) || ' x ' || PREZZO, ', ') FROM %1 "
                                          "WHERE OPERAZIONE = ? AND CODICE = 'LIB'")
                               .arg(QLatin1String(righe)),
                           {op})
            .toString();
    };
    EXPECT_EQ(prezzi("vlm_01cb", due), QStringLiteral("5 x 24.0, 3 x 24.0"));
    EXPECT_TRUE(prezzi("vlm_01c", fattura).contains(QStringLiteral("5 x 22.0"))) << prezzi("vlm_01c", fattura).toStdString();
    f.Unload();
    finestra.reset();

    // Each note's payments page: its goods are the invoice's.
    const int linee = db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt();
    for (const qint64 op : {uno, due}) {
        SCOPED_TRACE(op == uno ? "DDT 1" : "DDT 2");
        frmVendite& b = apre(QStringLiteral("VENDITE_B"));
        dlg->expectMsgBox(QStringLiteral("Attenzione: DDT già fatturato."), dialogs::vbOK);
        dlg->expectMsgBox(QStringLiteral("Attenzione: Ddt già emesso."), dialogs::vbOK);
        b.TXTTESTricerca->setText(QString::number(op));
        b.CARICAoperazione();
        EXPECT_EQ(testata(op, "TOTALEL || '/' || ARTICV"), QStringLiteral("0.0/0.0"));
        EXPECT_EQ(b.txtPtotale->text(), QStringLiteral("0,00"));
        EXPECT_EQ(b.TXTDIF->text(), QStringLiteral("0,00"));
        EXPECT_FALSE(b.TXTDIF->styleSheet().contains(QStringLiteral("#ff0000"))) << b.TXTDIF->styleSheet().toStdString();
        b.scheda(2);
        dlg->expectMsgBox(QStringLiteral("Attenzione : Impossibile aggiungere movimenti contabili, ddt già fatturato "
                                         "(operazione di magazzino %1).")
                              .arg(fattura),
                          dialogs::vbOK);
        b.ESEGUEtastoF1();
        dlg->expectAllAnswered();
        EXPECT_TRUE(b.st.STATOpagamento.isEmpty());
        b.Unload();
        finestra.reset();
        // The payment itself, had the page let it through, weighs the note, not the invoice of its number.
        Documento d = Documento::perProgramma(QStringLiteral("VENDITE_B"), QStringLiteral("VF"), QStringLiteral("vlm_01tb"),
                                              QStringLiteral("vlm_01cb"), {});
        d.operazione = op;
        Pagamento pag;
        pag.TIPOpagamento = QStringLiteral("C");
        pag.TXTpIMP = QStringLiteral("50");
        pag.txtdatapag = QStringLiteral("20/03/2024");
        pag.txtCODcli = QStringLiteral("ROSSI");
        pag.numeroDocumento = testata(op, "BOLLA");
        dlg->expectMsgBox(QStringLiteral("ddt già fatturato (operazione di magazzino %1)").arg(fattura), dialogs::vbOK);
        EXPECT_FALSE(REGISTRApagamento(db(), d, pag).registrato);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), linee);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A delivery note of 2 x 10,00 sold (F9) and 3 given (F6), taken whole into an invoice through
// F11 "Acquisizioni", F1, F9 answered Yes: the invoice bills the 20,00 of the sale, its gift a
// gift there ("Sco. merce", nothing on the foot, the summary or the entry), as the note charged;
// the note's row taken alone with F9 is a sale at what the frame says.
TEST_F(Piede, ANotesGiftTakenWholeIntoTheInvoiceIsAGiftThereAsOnTheNote) {
    frmVendite& b = apre(QStringLiteral("VENDITE_B"));
    ASSERT_NO_FATAL_FAILURE(nuovo(b));
    ASSERT_NO_FATAL_FAILURE(riga(b, "LIB", "2", "10"));
    b.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    b.txtcodart->setText(QStringLiteral("LIB"));
    b.CARICAarticolo();
    ASSERT_TRUE(b.st.RIGAattiva);
    b.txtqua->setText(QStringLiteral("3"));
    b.txtpre->setText(QStringLiteral("10"));
    b.ESEGUEtastoFarticoli(6);
    ASSERT_FALSE(b.st.RIGAattiva);
    ASSERT_NO_FATAL_FAILURE(piede(b));
    QApplication::setActiveWindow(&b);
    QTest::keyClick(b.CMD(0), Qt::Key_F5);
    QTest::keyClick(b.focusWidget(), Qt::Key_F4);
    const qint64 nota = operazione(b);
    b.Unload();
    finestra.reset();
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(TQUA || ' ' || CAST(QUA AS INTEGER), ', ') FROM vlm_01cb "
                                         "WHERE OPERAZIONE = ?"),
                          {nota})
                  .toString(),
              QStringLiteral("VE 2, OC 3"));

    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    const qint64 fattura = operazione(f);
    f.APREacquisizioni();
    dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [&](frmComodo& g) {
        g.COrpo_ItemClick(1);
        dlg->expectMsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT"), dialogs::vbYes);
        QTest::keyClick(g.COrpo, Qt::Key_F9);
        QTest::keyClick(g.COrpo, Qt::Key_Escape);
    });
    f.ACQUISISCEddt();
    dlg->expectAllAnswered();
    f.ESEGUEtastoESC();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(TQUA || ' ' || CAST(QUA AS INTEGER) || ' ' || TIPOF, ', ') "
                                         "FROM vlm_01c WHERE OPERAZIONE = ? AND CODICE = 'LIB'"),
                          {fattura})
                  .toString(),
              QStringLiteral("VE 2 F9, OC 3 F6"));
    f.scheda(1);
    QStringList movimenti;
    for (int r = 0; r < f.COrpo->rowCount(); ++r)
        if (f.COrpo->item(r, posting::colonna::Codice)->text() == QLatin1String("LIB"))
            movimenti << f.COrpo->item(r, posting::colonna::TipoOperazione)->text() + QLatin1Char(' ') +
                             f.COrpo->item(r, posting::colonna::Quantita)->text();
    movimenti.sort();
    EXPECT_EQ(movimenti, (QStringList{QStringLiteral("Sco. merce 3"), QStringLiteral("Vendita 2")}));
    f.scheda(2);
    EXPECT_EQ(f.txtPtotale->text(), QStringLiteral("20,00"));
    EXPECT_EQ(entrata(fattura).value(0), QStringLiteral("C ROSSI D 20,00"));
    EXPECT_TRUE(bilanciata(fattura));
    f.Unload();
    finestra.reset();
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A note's row of 5 x 24,00 taken alone into an invoice at 22,00 in the frame, then given back with
// F3 on the invoice's rows page: the note asks its own 120,00 again on its foot, and the next
// acquisition offers its row at 24,00, as the note was written.
TEST_F(Piede, ANotesRowGivenBackOnTheInvoiceAfterATakeAtAnotherPriceAsksItsOwnPrice) {
    frmVendite& b = apre(QStringLiteral("VENDITE_B"));
    ASSERT_NO_FATAL_FAILURE(nuovo(b));
    ASSERT_NO_FATAL_FAILURE(riga(b, "LIB", "5", "24"));
    ASSERT_NO_FATAL_FAILURE(piede(b));
    QApplication::setActiveWindow(&b);
    QTest::keyClick(b.CMD(0), Qt::Key_F5);
    QTest::keyClick(b.focusWidget(), Qt::Key_F4);
    const qint64 nota = operazione(b);
    const QString totaleNota = b.txtPtotale->text();
    EXPECT_EQ(totaleNota, QStringLiteral("120,00"));
    b.Unload();
    finestra.reset();

    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    const qint64 fattura = operazione(f);
    auto acquisisce = [&](const QString& prezzo, const QString& offerto) {
        f.APREacquisizioni();
        dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [&](frmComodo& g) {
            g.COrpo_ItemClick(1);
            EXPECT_EQ(g.txtpre->text(), offerto);
            g.txtpre->setText(prezzo);
            dlg->expectMsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT"), dialogs::vbNo);
            QTest::keyClick(g.COrpo, Qt::Key_F9);
            QTest::keyClick(g.COrpo, Qt::Key_Escape);
        });
        f.ACQUISISCEddt();
        dlg->expectAllAnswered();
        f.ESEGUEtastoESC();
    };
    acquisisce(QStringLiteral("22"), QStringLiteral("24"));
    const auto prezzo = [this](const char* righe, qint64 op) {
        return db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CAST(QUA AS INTEGER) || ' x ' || PREZZO, ', ') FROM %1 "
                                          "WHERE OPERAZIONE = ? AND CODICE = 'LIB'")
                               .arg(QLatin1String(righe)),
                           {op})
            .toString();
    };
    EXPECT_EQ(prezzo("vlm_01c", fattura), QStringLiteral("5 x 22.0"));
    EXPECT_EQ(prezzo("vlm_01cb", nota), QStringLiteral("5 x 24.0"));
    f.scheda(1);
    int lista = -1;
    for (int r = 0; r < f.COrpo->rowCount(); ++r)
        if (f.COrpo->item(r, posting::colonna::Codice) &&
            f.COrpo->item(r, posting::colonna::Codice)->text() == QLatin1String("LIB"))
            lista = r;
    ASSERT_GE(lista, 0);
    emit f.COrpo->cellClicked(lista, 0);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    f.ESEGUEtastoF3();
    dlg->expectAllAnswered();
    EXPECT_EQ(prezzo("vlm_01c", fattura), QString());
    EXPECT_EQ(prezzo("vlm_01cb", nota), QStringLiteral("5 x 24.0"));
    f.Unload();
    finestra.reset();
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // The note's foot: its own total to invoice again.
    {
        frmVendite& n = apre(QStringLiteral("VENDITE_B"));
        n.TXTTESTricerca->setText(QString::number(nota));
        n.CARICAoperazione();
        dlg->expectAllAnswered();
        ASSERT_TRUE(n.st.DOCUMENTOaperto);
        EXPECT_EQ(n.txtPtotale->text(), totaleNota);
        n.Unload();
        finestra.reset();
    }

    // The next take offers the note's own price.
    frmVendite& g = apre();
    g.TXTTESTricerca->setText(QString::number(fattura));
    g.CARICAoperazione();
    ASSERT_TRUE(g.st.DOCUMENTOaperto);
    frmVendite* h = &g;
    auto ancora = [&] {
        h->APREacquisizioni();
        dlg->onModal<frmComodo>(QStringLiteral("frmComodo"), [&](frmComodo& c) {
            c.COrpo_ItemClick(1);
            EXPECT_EQ(c.txtpre->text(), QStringLiteral("24"));
            // (No was answered once: F9 takes single rows from then on)
            QTest::keyClick(c.COrpo, Qt::Key_F9);
            QTest::keyClick(c.COrpo, Qt::Key_Escape);
        });
        h->ACQUISISCEddt();
        dlg->expectAllAnswered();
        h->ESEGUEtastoESC();
    };
    ancora();
    EXPECT_EQ(prezzo("vlm_01c", fattura), QStringLiteral("5 x 24.0"));
    g.scheda(2);
    EXPECT_EQ(g.txtPtotale->text(), totaleNota);
    g.Unload();
    finestra.reset();
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(Piede, F1OnTheFootAsksBeforeAPaymentOnADocumentInTheCustomersFavour) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    // The customer owes 10,00: the payment entry opens without a question.
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("10,00"));
    f.ESEGUEtastoF1();
    EXPECT_EQ(f.st.STATOpagamento, QStringLiteral("PAGAMENTO"));
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 3);
    // Above what it owes: refused, naming what is left, the amount to type again.
    f.TXTpIMP->setText(QStringLiteral("15"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 15,00 supera il residuo dell'operazione %1 (10,00): il "
                                     "pagamento non è stato registrato.")
                          .arg(operazione(f)),
                      dialogs::vbOK);
    f.ESEGUEtastoF4();
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 3);
    f.TXTpIMP->setText(QStringLiteral("10"));
    f.ESEGUEtastoF4();
    ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("0,00"));
    // A copy handed back afterwards on a row of its own leaves it in the customer's favour.
    f.scheda(1);
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "-1", "5"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("-5,00"));
    EXPECT_EQ(f.lbl_txtPdiff->text(), QStringLiteral("Differenza a Ns debito"));
    // In the customer's favour: F1 asks, and No opens nothing.
    const QString domanda = QStringLiteral("Attenzione: Operazione già chiusa o comunque a credito del cliente. "
                                           "Inserire comunque un pagamento ? ");
    dlg->expectMsgBox(domanda, dialogs::vbNo);
    f.ESEGUEtastoF1();
    EXPECT_TRUE(f.st.STATOpagamento.isEmpty());
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 2);
    dlg->expectMsgBox(domanda, dialogs::vbYes);
    f.ESEGUEtastoF1();
    EXPECT_EQ(f.st.STATOpagamento, QStringLiteral("PAGAMENTO"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
    // The 5,00 given back ("Avere") settles it.
    f.SEZione->setCurrentText(QStringLiteral("Avere"));
    f.TXTpIMP->setText(QStringLiteral("5"));
    f.ESEGUEtastoF4();
    ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.lbl_txtPdiff->text(), QStringLiteral("Differenza"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A foot changed and not saved is not left, neither by F1 nor by a tab: the foot keeps its page
// with what was typed in it, its F4 "Salva" lit and taking the keyboard, and no payment entry
// opens behind it with every key grey. F4 saves what was typed; saved, F1 opens the payment.
TEST_F(Piede, AFootNotSavedKeepsWhatWasTypedAndOpensNoPayment) {
    struct Caso {
        const char* come;
        int scheda; // the tab clicked, -1 for F1
    } casi[] = {{"F1", -1}, {"scheda delle righe", 1}, {"scheda degli altri dati", 3}, {"scheda della testata", 0}};
    for (const char* programma : {"VENDITE_F", "VENDITE_B"}) {
        SCOPED_TRACE(programma);
        frmVendite& f = apre(QLatin1String(programma));
        f.show();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        QApplication::setActiveWindow(&f);
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        const auto spese = [&] {
            return db().scalar(QStringLiteral("SELECT CAST(ROUND(SPESETRA * 100) AS INTEGER) FROM %1 WHERE OPERAZIONE = ?")
                                   .arg(f.ARK_TVEN.trimmed()),
                               {operazione(f)}).toLongLong();
        };
        int euro = 1;
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.come);
            const QString cifra = QString::number(++euro);
            f.txtspetra->setFocus();
            f.txtspetra->selectAll();
            QTest::keyClick(f.txtspetra, Qt::Key_Backspace);
            QTest::keyClicks(f.txtspetra, cifra);
            ASSERT_FALSE(f.st.DOCUMENTOsalvato);
            dlg->expectMsgBox(QStringLiteral("Attenzione: Salvare prima le modifiche."), dialogs::vbOK);
            if (c.scheda < 0)
                QTest::keyClick(f.CMD(0), Qt::Key_F1);
            else
                f.ANAgrafica->tabBar()->setCurrentIndex(c.scheda);
            EXPECT_EQ(dlg->pending(), 0u);
            EXPECT_EQ(f.ANAgrafica->currentIndex(), 2);
            EXPECT_EQ(f.txtspetra->text(), cifra);
            EXPECT_TRUE(f.st.STATOpagamento.isEmpty());
            EXPECT_TRUE(f.frmpagamenti->isHidden());
            EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
            EXPECT_TRUE(f.CMD(4)->isEnabled());
            EXPECT_TRUE(f.CMD(4)->hasFocus());
            QTest::keyClick(f.CMD(4), Qt::Key_F4);
            EXPECT_TRUE(f.st.DOCUMENTOsalvato);
            EXPECT_EQ(spese(), euro * 100);
        }
        QTest::keyClick(f.CMD(0), Qt::Key_F1);
        EXPECT_EQ(f.st.STATOpagamento, QStringLiteral("PAGAMENTO"));
        EXPECT_EQ(f.ANAgrafica->currentIndex(), 3);
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.st.STATOpagamento.clear();
        if (QLatin1String(programma) == QLatin1String("VENDITE_B"))
            dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
        f.Unload();
        finestra.reset();
    }
}

// A closed document leaves the number boxes as closing sets them: the invoice section shut, the
// others open (the foot is not reached without a document); F5 on the foot opens the group of
// the window's program and shuts the other.
TEST_F(Piede, ClosingLeavesTheNumberBoxesAsAClosedDocumentHasThem) {
    frmVendite& f = apre();
    f.show();
    auto stato = [&f] {
        QString t;
        for (QLineEdit* e : {f.txtPfatsez, f.txtPnumfat, f.txtPdatafat, f.txtPddtsez, f.txtPnumddt, f.txtPdataddt})
            t += e->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return t;
    };
    const QString chiuso = QStringLiteral("011111");
    EXPECT_EQ(stato(), chiuso);
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.ESEGUEtastoF5();
    EXPECT_EQ(stato(), QStringLiteral("111000"));
    // F5 enters the section, which proposes its next number; the document saved, Esc closes it
    // without a word and the proposal stays one.
    EXPECT_EQ(QApplication::focusWidget(), f.txtPfatsez);
    EXPECT_EQ(f.txtPnumfat->text(), QStringLiteral("1"));
    ASSERT_TRUE(f.st.DOCUMENTOsalvato);
    const qint64 op = operazione(f);
    f.ESEGUEtastoESC();
    EXPECT_TRUE(dlg->messages().isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COALESCE(FAT, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString(), QString());
    ASSERT_FALSE(f.st.DOCUMENTOaperto);
    EXPECT_EQ(stato(), chiuso);
    EXPECT_EQ(f.txtPddtsez->text(), QStringLiteral("1"));
    EXPECT_EQ(f.txtPfatsez->text(), QStringLiteral("1"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A delivery note numbered from its foot as a person does it: F5 opens the number boxes, F4 in
// the section box saves; with the focus still in that box F8 previews and F9 prints it, as the
// key bar now shows.
// F4 on an invoice's foot does what its bar says at each step, the key pressed on the bar: the
// address label at rest, the save once a change is typed, the number once F5 opened its boxes
// (a change typed into them leaves F4 giving the number).
TEST_F(Piede, F4OnTheFootDoesWhatItsCaptionSaysAtEachStep) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    const qint64 op = operazione(f);
    const auto f4 = [&f] { QTest::keyClick(f.CMD(0), Qt::Key_F4); };
    const auto numero = [&] {
        return db().scalar(QStringLiteral("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString();
    };
    ASSERT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
    ASSERT_TRUE(f.CMD(4)->isEnabled());
    stampe.clear();
    f4();
    ASSERT_EQ(stampe.size(), 1u);
    EXPECT_TRUE(stampe[0].code.startsWith(QStringLiteral("ETIVEN"))) << stampe[0].code.toStdString();

    f.ABILITAsalva();
    ASSERT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
    stampe.clear();
    f4();
    EXPECT_TRUE(stampe.empty());
    EXPECT_TRUE(f.st.DOCUMENTOsalvato);
    EXPECT_TRUE(numero().isEmpty());
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));

    QTest::keyClick(f.CMD(0), Qt::Key_F5);
    ASSERT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva fattura"));
    f.txtPnumfat->setFocus();
    f.txtPnumfat->selectAll();
    QTest::keyClicks(f.txtPnumfat, QStringLiteral("1"));
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva fattura"));
    stampe.clear();
    f4();
    EXPECT_TRUE(stampe.empty());
    EXPECT_EQ(numero(), QStringLiteral("1"));
    EXPECT_TRUE(f.st.NUMEROconfermato);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The fiscal-form request (F10 on the foot) is an invoice's with fiscal articles: a number
// confirmed from its box lights F10 there alone, and the request's bar lights the invoice's
// preview and print once it has its number.
TEST_F(Piede, TheFiscalFormRequestIsOfferedWhereItCanPrint) {
    for (const bool fattura : {false, true}) {
        SCOPED_TRACE(fattura ? "fattura con articoli fiscali" : "ddt");
        frmVendite& f = apre(fattura ? QStringLiteral("VENDITE_F") : QStringLiteral("VENDITE_B"));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        f.st.DATIfiscali = fattura; // as a fiscal article's row sets it
        ASSERT_NO_FATAL_FAILURE(piede(f));
        QApplication::setActiveWindow(&f);
        const auto richiesta = [&f] { return chiedeModuloFiscale(f); };
        if (fattura) {
            ASSERT_TRUE(richiesta());
            EXPECT_FALSE(f.CMD(8)->isEnabled());
            EXPECT_FALSE(f.CMD(9)->isEnabled());
            QTest::keyClick(f.CMD(0), Qt::Key_Escape);
            ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
        }
        QTest::keyClick(f.CMD(0), Qt::Key_F5);
        QLineEdit* numero = fattura ? f.txtPnumfat : f.txtPnumddt;
        ASSERT_FALSE(numero->text().isEmpty());
        numero->setFocus();
        QTest::keyClick(numero, Qt::Key_F4);
        ASSERT_TRUE(f.st.NUMEROconfermato);
        EXPECT_EQ(f.CMD(10)->isEnabled(), fattura);
        EXPECT_EQ(richiesta(), fattura);
        if (fattura) {
            EXPECT_TRUE(f.CMD(8)->isEnabled());
            EXPECT_TRUE(f.CMD(9)->isEnabled());
            stampe.clear();
            QTest::keyClick(f.CMD(0), Qt::Key_F9);
            EXPECT_EQ(stampe.size(), 1u);
        } else {
            EXPECT_EQ(f.ANAgrafica->currentIndex(), 2);
        }
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.Unload();
        dlg->expectAllAnswered();
    }
}

// The payment's boxes are on the other-data page during a payment alone: the fiscal-form request
// shown there before and after one has none of them to take the keyboard and its keys.
TEST_F(Piede, ThePaymentBoxesShowOnlyDuringAPayment) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    f.st.DATIfiscali = true; // as a fiscal article's row sets it
    ASSERT_NO_FATAL_FAILURE(piede(f));
    QApplication::setActiveWindow(&f);
    const auto richiesta = [&f] { return chiedeModuloFiscale(f); };
    const auto pagamento = [&f] { return f.frmpagamenti->isVisibleTo(f.tabAltri); };
    ASSERT_TRUE(richiesta());
    EXPECT_FALSE(pagamento());
    QTest::keyClick(f.CMD(0), Qt::Key_Escape);
    ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
    f.ESEGUEtastoF1();
    ASSERT_EQ(f.st.STATOpagamento, QStringLiteral("PAGAMENTO"));
    EXPECT_TRUE(pagamento());
    f.TXTpIMP->setText(QStringLiteral("10"));
    f.ESEGUEtastoF4();
    ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
    ASSERT_TRUE(richiesta());
    EXPECT_FALSE(pagamento());
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The document's save checks the coded lists as the other data's does: a code longer than its
// header column is refused naming its box, nothing of the save written (nor the number F4 was
// giving), the keyboard in the box on its page; the code put right, the save stores it.
TEST_F(Piede, TheDocumentsSaveRefusesAListCodeLongerThanItsColumnNamingItsBox) {
    const QString messaggio = QStringLiteral("Attenzione: il codice di \"Iva\" non può superare i 3 caratteri.");
    struct Caso {
        const char* dove;
        int pagina; // where F4 is pressed
        bool numera = false; // F5 first: F4 gives the number
    } casi[] = {{"F4 nella casella delle spese del piede", 2},
                {"F4 negli altri dati", 3},
                {"F4 che dà il numero", 2, true}};
    for (const Caso& c : casi) {
        frmVendite& f = apre();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        const qint64 op = operazione(f);
        const auto testata = [&](const char* colonna) {
            return db().scalar(QStringLiteral("SELECT %1 FROM vlm_01t WHERE OPERAZIONE = ?").arg(QLatin1String(colonna)), {op})
                .toString();
        };
        const QString pagamento = testata("CODPAGA"), spese = testata("SPESETRA");
        ASSERT_NE(pagamento, QStringLiteral("RD"));
        f.PAGAmento->setEditText(QStringLiteral("Rimessa diretta --(RD)"));
        f.IVAforzata->setEditText(QStringLiteral("Iva 22% --(21.0002)"));
        dlg->expectMsgBox(messaggio, dialogs::vbOK);
        const QString contatore = db().scalar(QStringLiteral("SELECT ft1 FROM vlm_ditt")).toString();
        if (c.numera) {
            f.ESEGUEtastoF5();
            ASSERT_FALSE(f.txtPnumfat->text().isEmpty()) << c.dove;
            f.ESEGUEtastoF4();
        } else if (c.pagina == 2) {
            digitaSalva(f.txtspetra, "5");
        } else {
            f.scheda(3);
            ASSERT_EQ(f.ANAgrafica->currentIndex(), 3) << c.dove;
            f.ESEGUEtastoF4();
        }
        dlg->expectAllAnswered();
        EXPECT_EQ(testata("CODPAGA"), pagamento) << c.dove;
        EXPECT_EQ(testata("SPESETRA"), spese) << c.dove;
        EXPECT_TRUE(testata("CODIVA").isEmpty()) << c.dove;
        EXPECT_TRUE(testata("FAT").isEmpty()) << c.dove;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT ft1 FROM vlm_ditt")).toString(), contatore) << c.dove;
        EXPECT_EQ(f.ANAgrafica->currentIndex(), 3) << c.dove;
        EXPECT_EQ(f.focusWidget(), f.IVAforzata) << c.dove;
        // Put right, the other data's F4 saves the document with it.
        f.IVAforzata->setEditText(QStringLiteral("Iva 22% --(22)"));
        f.ESEGUEtastoF4();
        EXPECT_EQ(testata("CODIVA"), QStringLiteral("22")) << c.dove;
        EXPECT_EQ(testata("CODPAGA"), QStringLiteral("RD")) << c.dove;
        EXPECT_EQ(f.ANAgrafica->currentIndex(), 2) << c.dove;
        EXPECT_TRUE(archivioCoerente(db(), &base)) << c.dove;
        f.Unload();
        finestra.reset();
    }
}

TEST_F(Piede, ADeliveryNoteSavedFromItsNumberBoxPrintsWithF8AndF9FromTheBox) {
    frmVendite& f = apre(QStringLiteral("VENDITE_B"));
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "2", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    const qint64 op = operazione(f);
    QApplication::setActiveWindow(&f);
    // A key as a person presses it: to the window's field that has the focus.
    auto tasto = [&f](int k) {
        QWidget* w = f.focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key(k));
    };
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_F5));
    ASSERT_EQ(f.focusWidget(), f.txtPddtsez);
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_F4));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BOLLA FROM vlm_01tb WHERE OPERAZIONE = ?"), {op}).toString(),
              f.txtPnumddt->text());
    ASSERT_FALSE(f.txtPnumddt->text().isEmpty());
    ASSERT_EQ(f.CMD(8)->text(), QStringLiteral("F&8 Anteprima ddt"));
    ASSERT_TRUE(f.CMD(8)->isEnabled() && f.CMD(9)->isEnabled());
    ASSERT_EQ(f.focusWidget(), f.txtPddtsez);
    stampe.clear();
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_F8));
    ASSERT_EQ(stampe.size(), 1u) << "F8 dalla casella";
    EXPECT_EQ(stampe[0].code, QStringLiteral("DDT"));
    EXPECT_NE(stampe[0].mode, QStringLiteral("S"));
    // The window gives the focus back to the field it left for the print (the focus rule, under a
    // window system); offscreen it is put back by hand.
    if (!f.focusWidget())
        f.txtPddtsez->setFocus();
    ASSERT_NO_FATAL_FAILURE(tasto(Qt::Key_F9));
    ASSERT_EQ(stampe.size(), 2u) << "F9 dalla casella";
    EXPECT_EQ(stampe[1].code, QStringLiteral("DDT"));
    EXPECT_EQ(stampe[1].mode, QStringLiteral("S"));
    // A function key types nothing: the saved note stays saved.
    EXPECT_TRUE(f.st.DOCUMENTOsalvato);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}


// A delivery note whose goods have left is never closed without its number and date: Esc on its
// foot, Esc on its header page, the window's close and another document called up by its number
// in the search box each ask; No keeps it on its foot, nothing stored; Yes numbers it as the foot
// proposes (the first number, the working date) and closes it (showing the other document, or
// the search on the header). A note without goods closes without a word.
TEST_F(Piede, ADeliveryNoteWhoseGoodsLeftIsNotClosedWithoutItsNumber) {
    const QString domanda = QStringLiteral("il ddt è senza numero");
    const auto numeroEData = [this](qint64 op) {
        db::Recordset r = db().openRecordset(
            QStringLiteral("SELECT BOLLA, DATABOLLA FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
        if (r.eof())
            return QStringLiteral("(nessuna)");
        const db::FieldValue d = r[QStringLiteral("DATABOLLA")];
        return r[QStringLiteral("BOLLA")].str() + QLatin1Char('|') +
               (d.isNull() ? QStringLiteral("-") : d.date().toString(QStringLiteral("dd/MM/yyyy")));
    };
    // The deferred invoicing's choice of the notes to invoice.
    const auto daFatturare = [this](qint64 op) {
        for (const NotaDifferita& n : SELEZIONAddt(db(), {}))
            if (n.operazione == op)
                return true;
        return false;
    };
    {
        frmVendite& f = apre(QStringLiteral("VENDITE_B"));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        f.ESEGUEtastoESC();
        EXPECT_FALSE(f.st.DOCUMENTOaperto) << "una bolla senza merce si chiude senza domande";
    }
    enum Uscita { EscPiede, EscTestata, Chiusura, Ricerca };
    const struct {
        const char* nome;
        Uscita uscita;
    } casi[] = {{"Esc sul piede", EscPiede},
                {"Esc sulla testata", EscTestata},
                {"chiusura della finestra", Chiusura},
                {"un altro documento dalla ricerca", Ricerca}};
    qint64 altra = 0; // the note numbered before, called up by the search
    const QString oggi = ctx().DATAlavoro.toString(QStringLiteral("dd/MM/yyyy"));
    int numero = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        frmVendite& f = apre(QStringLiteral("VENDITE_B"));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "2", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        const qint64 op = operazione(f);
        const auto esce = [&] {
            if (c.uscita == EscTestata || c.uscita == Ricerca)
                f.ANAgrafica->setCurrentIndex(0);
            if (c.uscita == Chiusura) {
                f.Unload();
            } else if (c.uscita == Ricerca) {
                f.TXTTESTricerca->setFocus();
                f.TXTTESTricerca->setText(QString::number(altra));
                QTest::keyClick(f.TXTTESTricerca, Qt::Key_Return);
            } else {
                f.ESEGUEtastoESC();
            }
        };
        dlg->expectMsgBox(domanda, dialogs::vbNo);
        esce();
        ASSERT_TRUE(f.isLoaded());
        EXPECT_TRUE(f.st.DOCUMENTOaperto);
        EXPECT_EQ(operazione(f), op);
        EXPECT_EQ(f.ANAgrafica->currentIndex(), 2);
        EXPECT_EQ(f.CMD(5)->text(), QStringLiteral("F&5 Emette ddt"));
        EXPECT_TRUE(f.CMD(5)->isEnabled());
        EXPECT_EQ(numeroEData(op), QStringLiteral("|-"));
        EXPECT_FALSE(daFatturare(op));

        dlg->expectMsgBox(domanda, dialogs::vbYes);
        esce();
        if (c.uscita == Ricerca)
            EXPECT_EQ(operazione(f), altra);
        else
            EXPECT_TRUE(!f.isLoaded() || !f.st.DOCUMENTOaperto);
        // Closed by Esc, from its foot or its header, the note leaves the search on the header.
        if (c.uscita == EscPiede || c.uscita == EscTestata) {
            EXPECT_EQ(f.ANAgrafica->currentIndex(), 0);
            EXPECT_EQ(f.CMD(10)->text(), QStringLiteral("F1&0 Ricerca cliente      su traccia"));
            EXPECT_TRUE(f.CMD(10)->isEnabled());
        }
        EXPECT_EQ(numeroEData(op), QStringLiteral("%1|%2").arg(++numero).arg(oggi));
        EXPECT_TRUE(daFatturare(op)) << "la fatturazione differita non trova il ddt";
        // The company's counter of the note's section follows the number given.
        const qint64 sezione =
            db().scalar(QStringLiteral("SELECT SEZIONALEBOLLA FROM vlm_01tb WHERE OPERAZIONE = ?"), {op}).toLongLong();
        ASSERT_TRUE(sezione >= 1 && sezione <= 5);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT numbolla%1 FROM vlm_ditt").arg(sezione)).toLongLong(), numero);
        EXPECT_TRUE(archivioCoerente(db(), &base));
        altra = op;
    }
}

// F4 typed in a foot box that saves does what the bar's F4 shows: while F5's number boxes are
// open (F4 giving the number) the delivery note is numbered with what was typed, never saved
// without its number; at rest with a change typed it is saved, and F4 is at rest again.
TEST_F(Piede, F4InAFootBoxThatSavesFollowsTheBarsF4) {
    const auto bolla = [this](qint64 op) {
        return db().scalar(QStringLiteral("SELECT COALESCE(BOLLA, '') FROM vlm_01tb WHERE OPERAZIONE = ?"), {op}).toString();
    };
    frmVendite* f = nullptr;
    const auto casella = [&f](const char* nome) { return f->findChild<QLineEdit*>(QLatin1String(nome)); };
    for (const char* nome : {"txtspetra", "txtspeimp", "txtspeese", "txtPsco", "txtconai", "TXTCOLLI"})
        for (const bool numera : {true, false}) {
            SCOPED_TRACE(std::string(nome) + (numera ? " con F5" : " a riposo"));
            f = &apre(QStringLiteral("VENDITE_B"));
            ASSERT_NO_FATAL_FAILURE(nuovo(*f));
            ASSERT_NO_FATAL_FAILURE(riga(*f, "LIB", "2", "10"));
            ASSERT_NO_FATAL_FAILURE(piede(*f));
            const qint64 op = operazione(*f);
            QApplication::setActiveWindow(f);
            if (numera) {
                QTest::keyClick(f->CMD(0), Qt::Key_F5);
                ASSERT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Salva ddt"));
                ASSERT_FALSE(f->txtPnumddt->text().isEmpty());
            }
            QLineEdit* e = casella(nome);
            ASSERT_NE(e, nullptr);
            e->setEnabled(true);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("1"));
            if (!numera)
                f->ABILITAsalva(); // the levy's typing marks nothing changed
            ASSERT_EQ(f->CMD(4)->text(), numera ? QStringLiteral("F&4 Salva ddt") : QStringLiteral("F&4 Salva"));
            f->st.DOCUMENTOsalvato = false;
            // A levy on a delivery note that carries none is dropped, with a word.
            if (std::string_view(nome) == "txtconai")
                dlg->expectMsgBox(QStringLiteral("\"Conai\" non è tenuto"), dialogs::vbOK);
            QTest::keyClick(e, Qt::Key_F4);
            if (numera) {
                EXPECT_EQ(bolla(op), f->txtPnumddt->text());
                EXPECT_FALSE(bolla(op).isEmpty());
                EXPECT_TRUE(f->st.NUMEROconfermato);
            } else {
                EXPECT_TRUE(bolla(op).isEmpty());
                EXPECT_TRUE(f->st.DOCUMENTOsalvato);
                // Saved, the foot is at rest: F4 prints the label, not a save with nothing to save.
                EXPECT_EQ(f->CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
            }
            EXPECT_TRUE(archivioCoerente(db(), &base));
            if (!numera)
                dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
            f->Unload();
            dlg->expectAllAnswered();
        }
}

// The rows page left by its tab with a row in hand, for the foot or the header, and clicked
// again: the bar is the row's as it was, each key doing what its caption says (F7 off, not
// the foot's receipt print), and the row still in hand.
TEST_F(Piede, TheRowsPageClickedBackWithARowInHandShowsTheRowsKeys) {
    const auto barra = [](frmVendite& f) {
        QStringList v;
        for (int k = 0; k <= 11; ++k)
            v << f.CMD(k)->text() + (f.CMD(k)->isEnabled() ? QStringLiteral("+") : QStringLiteral("-")) +
                     (f.CMD(k)->isHidden() ? QStringLiteral("h") : QString());
        return v;
    };
    const auto clicScheda = [](frmVendite& f, int i) {
        QTabBar* t = f.ANAgrafica->tabBar();
        QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, t->tabRect(i).center());
        return f.ANAgrafica->currentIndex() == i;
    };
    for (const char* programma : {"VENDITE_F", "VENDITE_B"})
        for (const bool selezionata : {false, true})
            for (const int altra : {2, 0}) {
                SCOPED_TRACE(std::string(programma) + (selezionata ? " riga scelta" : " articolo") + " pagina " +
                             std::to_string(altra));
                frmVendite& f = apre(QLatin1String(programma));
                f.show();
                ASSERT_NO_FATAL_FAILURE(nuovo(f));
                if (selezionata) {
                    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "2", "10"));
                    f.COrpo_ItemClick(0);
                } else {
                    f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
                    f.txtcodart->setText(QStringLiteral("LIB"));
                    f.CARICAarticolo();
                }
                ASSERT_TRUE(f.st.RIGAattiva);
                const QStringList prima = barra(f);
                ASSERT_TRUE(clicScheda(f, altra));
                EXPECT_NE(barra(f), prima);
                ASSERT_TRUE(clicScheda(f, 1));
                EXPECT_TRUE(f.st.RIGAattiva);
                EXPECT_EQ(barra(f), prima);
                const int stampePrima = int(stampe.size());
                QTest::keyClick(&f, Qt::Key_F7);
                EXPECT_EQ(int(stampe.size()), stampePrima);
                EXPECT_TRUE(archivioCoerente(db(), &base));
                if (programma == std::string_view("VENDITE_B") && selezionata)
                    dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
                f.Unload();
                dlg->expectAllAnswered();
            }
}

// A row's figures walked with Tab as with Enter: quantity, price and discount typed after each key
// are the row written by F9; Shift+Tab from the discount goes back to the price, and the price
// typed there replaces the one shown. Never the unit box, which nothing writes.
TEST_F(Piede, TabWalksTheRowsFiguresAsEnterDoes) {
    struct Passo {
        int tasto;
        const char* casella; // where the key leaves the keyboard
        const char* testo;   // typed there
    };
    const struct {
        const char* nome;
        std::vector<Passo> passi;
        const char* riga; // "QUA PREZZO SCO1"
    } casi[] = {
        {"Invio", {{Qt::Key_Return, "TXTQUACOLLI", ""}, {Qt::Key_Return, "txtpre", "10"}, {Qt::Key_Return, "TXTSCO1", "10"}},
         "2 10,00 10,00"},
        {"Tab", {{Qt::Key_Tab, "TXTQUACOLLI", ""}, {Qt::Key_Tab, "txtpre", "10"}, {Qt::Key_Tab, "TXTSCO1", "10"}},
         "2 10,00 10,00"},
        {"Tab e indietro",
         {{Qt::Key_Tab, "TXTQUACOLLI", ""}, {Qt::Key_Tab, "txtpre", "10"}, {Qt::Key_Tab, "TXTSCO1", "10"},
          {Qt::Key_Backtab, "txtpre", "12"}},
         "2 12,00 10,00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        frmVendite& f = apre(QStringLiteral("VENDITE_B"));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        const qint64 op = operazione(f);
        f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        f.txtcodart->setText(QStringLiteral("LIB"));
        f.CARICAarticolo();
        ASSERT_TRUE(f.st.RIGAattiva);
        // On the screen: Tab and Enter walk only boxes that are shown.
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QApplication::setActiveWindow(&f);
        f.txtqua->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.txtqua);
        QTest::keyClicks(f.txtqua, QStringLiteral("2"));
        for (const Passo& p : c.passi) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(p.tasto));
            QWidget* dove = QApplication::focusWidget();
            ASSERT_NE(dove, nullptr);
            ASSERT_EQ(dove->objectName(), QLatin1String(p.casella));
            QTest::keyClicks(dove, QLatin1String(p.testo));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        ASSERT_FALSE(f.st.RIGAattiva);
        db::Recordset r = db().openRecordset(
            QStringLiteral("SELECT QUA, PREZZO, SCO1 FROM vlm_01cb WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(QStringLiteral("%1 %2 %3")
                      .arg(r[QStringLiteral("QUA")].str(), vb::Format(r[QStringLiteral("PREZZO")].cur(), QStringLiteral("0.00")),
                           vb::Format(r[QStringLiteral("SCO1")].cur(), QStringLiteral("0.00"))),
                  QLatin1String(c.riga));
        // Numbered, so that the note closes as any other.
        f.ESEGUEtastoESC();
        ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
        f.ESEGUEtastoF5();
        f.CONFERMAnumeroddt();
        EXPECT_FALSE(db().scalar(QStringLiteral("SELECT BOLLA FROM vlm_01tb WHERE OPERAZIONE = ?"), {op}).toString().isEmpty());
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// A rule on rows in force holds at every key of the rows page that writes one: nothing is
// written and the row stays typed for correction; below its limit the same keys write.
TEST_F(Piede, ARuleOnRowsRefusesTheRowFromEveryKeyOfTheRowsPage) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    const qint64 op = operazione(f);
    const QString limite = QStringLiteral("Attenzione: non più di 50 pezzi per riga.");
    QStringList detti;
    posting::RegolaInVigore regola([&](const posting::RigaDaScrivere& r) {
        detti << r.tasto;
        return r.cifre.quantita > Currency::fromInt(50) ? limite : QString();
    });
    const auto righe = [&] {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op})
            .toInt();
    };
    struct Caso {
        int tasto;
        const char* detto;
        bool generico; // asks about the generic supplier first
    } casi[] = {{9, "F9", false}, {6, "F6", false}, {4, "F4", false}, {5, "F5", true}};
    int scritte = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.detto);
        detti.clear();
        f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        f.txtcodart->setText(QStringLiteral("LIB"));
        f.CARICAarticolo();
        ASSERT_TRUE(f.st.RIGAattiva);
        f.TXTFOR->setText(QStringLiteral("GEN"));
        f.txtqua->setText(QStringLiteral("60"));
        f.txtpre->setText(QStringLiteral("10"));
        if (c.generico)
            dlg->expectMsgBox(QStringLiteral("fornitore generico"), dialogs::vbYes);
        dlg->expectMsgBox(limite, dialogs::vbOK);
        f.ESEGUEtastoFarticoli(c.tasto);
        EXPECT_EQ(detti, QStringList{QString::fromLatin1(c.detto)});
        EXPECT_EQ(righe(), scritte);
        EXPECT_TRUE(f.st.RIGAattiva);
        EXPECT_EQ(f.txtqua->text(), QStringLiteral("60"));
        EXPECT_EQ(f.txtcodart->text(), QStringLiteral("LIB"));
        // Typed again within the limit, the same key writes the row.
        f.txtqua->setText(QStringLiteral("2"));
        if (c.generico)
            dlg->expectMsgBox(QStringLiteral("fornitore generico"), dialogs::vbYes);
        f.ESEGUEtastoFarticoli(c.tasto);
        EXPECT_FALSE(f.st.RIGAattiva);
        EXPECT_EQ(righe(), ++scritte);
    }
    // The rows written are the four within the limit, each of two pieces.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) || ':' || CAST(SUM(QUA) AS INTEGER) FROM vlm_01c "
                                         "WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                          {op})
                  .toString(),
              QStringLiteral("4:8"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// Exempt expenses saved where the company's VAT table lacks its exempt code: the save is refused
// with its message, and the document, its summary and its entry stay as they were, through the
// save and the window's closing after it (which recalculates the rows a discount marked changed).
TEST_F(Piede, ExemptExpensesWithoutTheirVatCodeLeaveTheDocumentAndItsEntryAsTheyWere) {
    const QString rifiuto = QStringLiteral("Attenzione il codice iva E15 non è definito in anagrafica (tabelle varie): "
                                           "Impossibile continuare.");
    const struct {
        const char* nome;
        const char* programma;
        bool sconto;  // a discount typed too: the closing recalculates the document
        bool numera;  // saved with its number (F5, F4)
    } casi[] = {{"fattura", "VENDITE_F", false, false},
                {"fattura con sconto", "VENDITE_F", true, false},
                {"fattura numerata", "VENDITE_F", false, true},
                {"nota di credito", "CL_NOTE", false, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        frmVendite& f = apre(QLatin1String(k.programma));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        const qint64 op = operazione(f);
        const QString tipo = f.TI_PO;
        const auto fotografia = [&] {
            QStringList out;
            db::Recordset m = db().openRecordset(
                QStringLiteral("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? "
                               "ORDER BY NUMRIGA"),
                {op, tipo});
            for (; !m.eof(); m.MoveNext())
                out << m[QStringLiteral("CONTO")].str() + QLatin1Char(' ') + m[QStringLiteral("SEZIONE")].str() +
                           QLatin1Char(' ') + vb::Format(m[QStringLiteral("IMPORTODOC")].cur(), QStringLiteral("0.00"));
            db::Recordset h = db().openRecordset(
                QStringLiteral("SELECT t.SPESEESE, t.SCONTO, i.IMPESE, i.IVAESE, i.TOTIMP1, i.TOTIVA1 FROM vlm_01t t "
                               "JOIN vlm_01i i ON i.OPERMAGA = t.OPERAZIONE AND i.TIPO = t.TIPO "
                               "WHERE t.OPERAZIONE = ? AND t.TIPO = ?"),
                {op, tipo});
            for (const char* c : {"SPESEESE", "SCONTO", "IMPESE", "IVAESE", "TOTIMP1", "TOTIVA1"})
                out << QLatin1String(c) + QLatin1Char(' ') + vb::Format(h[QLatin1String(c)].cur(), QStringLiteral("0.00"));
            return out;
        };
        const QStringList prima = fotografia();
        db().execute(QStringLiteral("UPDATE vlm_ditt SET IVAesente = 'E15'"));
        if (k.sconto) {
            f.txtPsco->setFocus();
            f.txtPsco->setText(QStringLiteral("10"));
        }
        if (k.numera) {
            f.ESEGUEtastoF5();
            f.txtPnumfat->setText(QStringLiteral("1"));
        }
        f.txtspeese->setFocus();
        f.txtspeese->selectAll();
        QTest::keyClicks(f.txtspeese, QStringLiteral("5"));
        dlg->expectMsgBox(rifiuto, dialogs::vbOK);
        f.ESEGUEtastoF4();
        dlg->expectAllAnswered();
        EXPECT_EQ(dlg->messages(), QStringList{rifiuto});
        if (!k.numera) // the number is given on its own before the save
            EXPECT_FALSE(f.st.DOCUMENTOsalvato);
        EXPECT_EQ(fotografia(), prima);
        EXPECT_TRUE(archivioCoerente(db(), &base));
        dlg->clearCalls();
        if (k.sconto)
            dlg->expectMsgBox(rifiuto, dialogs::vbOK);
        f.Unload();
        dlg->expectAllAnswered();
        EXPECT_EQ(dlg->messages().size(), k.sconto ? 1 : 0);
        dlg->clearCalls();
        EXPECT_EQ(fotografia(), prima);
        EXPECT_TRUE(archivioCoerente(db(), &base));
        finestra.reset();
        db().execute(QStringLiteral("UPDATE vlm_ditt SET IVAesente = NULL"));
    }
}

// An expense typed into the foot while the invoice's number is being given, then F4: the invoice
// is numbered with its entry worked out from the expense too, whether the foot was reached from
// the rows with Esc or from another page's tab.
TEST_F(Piede, AnExpenseTypedWhileTheNumberIsGivenGoesIntoTheEntryTheNumberPosts) {
    const struct {
        const char* nome;
        bool riga;        // a row written before the foot
        bool altriDati;   // the foot reached from the other data's tab, not from the rows
    } casi[] = {{"senza righe, da altri dati", false, true},
                {"senza righe", false, false},
                {"con una riga, da altri dati", true, true},
                {"con una riga", true, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        frmVendite& f = apre();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        if (k.riga)
            ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        const qint64 op = operazione(f);
        if (k.altriDati) {
            f.ANAgrafica->setCurrentIndex(3);
            f.ESEGUEtastoESC();
            ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
        } else {
            ASSERT_NO_FATAL_FAILURE(piede(f));
        }
        QApplication::setActiveWindow(&f);
        f.ESEGUEtastoF5();
        ASSERT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva fattura"));
        f.txtspetra->setFocus();
        f.txtspetra->selectAll();
        QTest::keyClicks(f.txtspetra, QStringLiteral("40"));
        f.CMD(4)->click();
        EXPECT_FALSE(db().scalar(QStringLiteral("SELECT COALESCE(FAT, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {op})
                         .toString()
                         .isEmpty());
        // The transport's 40,00 takes its VAT at 22 %.
        const QString totale = k.riga ? QStringLiteral("58,80") : QStringLiteral("48,80");
        const QStringList e = entrata(op);
        ASSERT_FALSE(e.isEmpty());
        EXPECT_EQ(e.first(), QStringLiteral("C ROSSI D ") + totale);
        EXPECT_TRUE(bilanciata(op));
        EXPECT_TRUE(archivioCoerente(db(), &base));
        // Closed on its confirmed number, the entry posted again stays the document's.
        f.Unload();
        EXPECT_EQ(entrata(op), e);
        EXPECT_TRUE(archivioCoerente(db(), &base));
        finestra.reset();
    }
}

// A number proposed by F5 and left unconfirmed by a click on another page is no number: the
// prints that need one stay grey and print nothing, on every page.
TEST_F(Piede, ANumberProposedAndLeftUnconfirmedPrintsNoInvoice) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    const qint64 op = operazione(f);
    QApplication::setActiveWindow(&f);
    f.ESEGUEtastoF5();
    f.txtPnumfat->setText(QStringLiteral("7"));
    for (int pagina : {3, 0, 2}) {
        SCOPED_TRACE(pagina);
        f.ANAgrafica->setCurrentIndex(pagina);
        stampe.clear();
        for (int k : {8, 9})
            if (f.CMD(k)->isEnabled())
                f.CMD(k)->click();
        for (const print::PrintRequest& r : stampe)
            EXPECT_NE(r.code, QStringLiteral("FATTURA"));
    }
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT COALESCE(FAT, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString().isEmpty());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A row written, the acquisitions opened with F11, the foot's tab clicked and Esc: the document
// goes back to its header with its entry holding the row, invoice and credit note alike.
TEST_F(Piede, ARowLeftThroughTheAcquisitionsAndTheFootsTabIsPosted) {
    for (const char* programma : {"VENDITE_F", "CL_NOTE"}) {
        SCOPED_TRACE(programma);
        frmVendite& f = apre(QLatin1String(programma));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        QApplication::setActiveWindow(&f);
        f.ESEGUEtastoF11();
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.ANAgrafica->setCurrentIndex(2);
        if (QLatin1String(programma) == QLatin1String("VENDITE_F"))
            dlg->expectMsgBox(QStringLiteral("BUONO DI CONSEGNA"), dialogs::vbNo);
        f.ESEGUEtastoESC();
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.Unload();
        dlg->clearCalls();
        EXPECT_TRUE(archivioCoerente(db(), &base));
        finestra.reset();
    }
}

// An invoice numbered with F5 and F4, then an expense typed and saved with F4, another number
// proposed into the box, the rows' tab and the window closed: every row of its entry carries the
// number the invoice holds.
TEST_F(Piede, AnExpenseSavedAfterTheNumberCarriesTheNumberInItsEntry) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    QApplication::setActiveWindow(&f);
    f.ESEGUEtastoF5();
    f.txtPnumfat->setText(QStringLiteral("1"));
    f.ESEGUEtastoF4();
    ASSERT_FALSE(db().scalar(QStringLiteral("SELECT COALESCE(FAT, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione(f)}).toString().isEmpty());
    f.txtspetra->setFocus();
    f.txtspetra->selectAll();
    QTest::keyClicks(f.txtspetra, QStringLiteral("10"));
    f.ESEGUEtastoF4();
    EXPECT_TRUE(archivioCoerente(db(), &base));
    // The section box entered again proposes the next number into the box: a proposal only.
    f.txtPnumfat->setText(QStringLiteral("2"));
    f.ANAgrafica->setCurrentIndex(1);
    EXPECT_TRUE(archivioCoerente(db(), &base));
    f.Unload();
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The acquisitions open, a receipt number typed into the other data beside them (F4 "Salva"
// lit) and the rows' tab clicked, or reached by its letter: the acquisitions stay open with the
// number as typed and the keyboard on Esc, and the F4 shown saves the number, then is off as the
// acquisitions' bar has it.
TEST_F(Piede, F4LitBesideTheAcquisitionsSavesTheOtherDataFromAnyPage) {
    for (const bool lettera : {false, true}) {
        SCOPED_TRACE(lettera ? "Alt+C" : "click");
        frmVendite& f = apre();
        f.show();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        const qint64 op = operazione(f);
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.ESEGUEtastoF11();
        ASSERT_EQ(f.ANAgrafica->currentIndex(), 3);
        QTest::mouseClick(f.txtnumscontrino, Qt::LeftButton);
        ASSERT_TRUE(f.txtnumscontrino->hasFocus());
        QTest::keyClicks(f.txtnumscontrino, QStringLiteral("12"));
        ASSERT_TRUE(f.CMD(4)->isEnabled());
        QTabBar* schede = f.ANAgrafica->tabBar();
        if (lettera)
            QTest::keyClick(f.txtnumscontrino, Qt::Key_C, Qt::AltModifier);
        else
            QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(1).center());
        ASSERT_EQ(f.ANAgrafica->currentIndex(), 1);
        EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
        EXPECT_EQ(f.txtnumscontrino->text(), QStringLiteral("12"));
        EXPECT_EQ(QApplication::focusWidget(), f.CMD(0));
        ASSERT_TRUE(f.CMD(4)->isEnabled());
        f.CMD(4)->click();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT SCONTRINO FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString(),
                  QStringLiteral("12"));
        EXPECT_FALSE(f.CMD(4)->isEnabled());
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// A text longer than the header's column for it, typed into a box of the foot or the other data:
// the box takes as much as the column holds, the number given or the document saved with it, never
// an archive's error. A section is one of the company's: a run of digits typed there is a scanned
// code, never a section, and the box keeps the one it showed; a delivery note closed so with its
// number is numbered in that section and let go.
TEST_F(Piede, ATextLongerThanItsColumnIsCutAsTypedNeverAnArchivesError) {
    const QString lungo = QStringLiteral("55859866123456789012345678901234567890123456789012345678901234567890");
    const struct {
        const char* programma;
        const char* casella;
        const char* colonna;
        int spazio;
        bool numera; // F5 then F4 from the box: the number's group
    } casi[] = {
        {"VENDITE_B", "txtPddtsez", "SEZIONALEBOLLA", 5, true},  {"VENDITE_B", "txtPnumddt", "BOLLA", 20, true},
        {"VENDITE_F", "txtPfatsez", "SEZIONALE", 5, true},       {"VENDITE_F", "txtPnumfat", "FAT", 20, true},
        {"VENDITE_F", "txtnumord", "NUMORD", 20, false},         {"VENDITE_F", "txtnumscontrino", "SCONTRINO", 20, false},
        {"VENDITE_F", "txtnumrichi", "NUMRICSF", 20, false},     {"VENDITE_B", "TXTDESCOLLI", "DESCOLLI", 50, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.programma) + " " + c.casella);
        const bool ddt = std::string_view(c.programma) == "VENDITE_B";
        frmVendite& f = apre(QLatin1String(c.programma));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        const qint64 op = operazione(f);
        QApplication::setActiveWindow(&f);
        if (c.numera)
            QTest::keyClick(f.CMD(0), Qt::Key_F5);
        auto* e = f.findChild<QLineEdit*>(QLatin1String(c.casella));
        ASSERT_NE(e, nullptr);
        e->setEnabled(true);
        e->setFocus();
        e->selectAll();
        const bool sezione = QLatin1String(c.colonna).startsWith(QLatin1String("SEZIONALE"));
        const QString mostrata = e->text();
        if (!sezione)
            QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, lungo);
        const QString atteso = sezione ? mostrata : lungo.left(c.spazio);
        EXPECT_EQ(e->text(), atteso);
        dlg->clearCalls();
        if (sezione && c.numera && std::string_view(c.casella) != "txtPddtsez")
            dlg->expectMsgBox(QStringLiteral("codice a barre"), dialogs::vbOK);
        if (std::string_view(c.casella) == "txtPddtsez") {
            // Let go with Esc: asked for its number, which it takes as the boxes show it.
            f.txtPnumddt->setText(QStringLiteral("1"));
            dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
            f.ANAgrafica->setCurrentIndex(2);
            f.ESEGUEtastoESC();
            EXPECT_FALSE(f.st.DOCUMENTOaperto);
        } else if (c.numera) {
            QTest::keyClick(e, Qt::Key_F4);
            // The key that ended the code's run went no further: pressed again, it numbers.
            if (sezione)
                QTest::keyClick(e, Qt::Key_F4);
            EXPECT_TRUE(f.st.NUMEROconfermato);
        } else {
            f.ABILITAsalva();
            f.SALVAdocumento(false);
        }
        for (const QString& m : dlg->messages())
            EXPECT_FALSE(m.contains(QStringLiteral("errore"))) << m.toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE OPERAZIONE = ?")
                                  .arg(QLatin1String(c.colonna), ddt ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t")),
                              {op})
                      .toString(),
                  atteso);
        EXPECT_TRUE(archivioCoerente(db(), &base));
        dlg->clearCalls();
        if (ddt && f.st.DOCUMENTOaperto && std::string_view(c.casella) != "txtPnumddt")
            dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
        f.Unload();
        dlg->expectAllAnswered();
    }
}

// A delivery note left without its number (its window killed) and then taken whole into an
// invoice as a voucher: called up again in its window it says it was invoiced, and each way of
// letting it go closes it without asking for a number; number and date stay as the invoice
// left them, the numbering's counter too.
TEST_F(Piede, ADeliveryNoteInvoicedWithoutItsNumberIsLetGoWithoutAskingForOne) {
    frmVendite* b = &apre(QStringLiteral("VENDITE_B"));
    ASSERT_NO_FATAL_FAILURE(nuovo(*b));
    ASSERT_NO_FATAL_FAILURE(riga(*b, "LIB", "2", "10"));
    const qint64 ddt = operazione(*b);
    finestra.reset(); // the window killed with the note open

    ASSERT_NO_FATAL_FAILURE(fatturaNumerata(ddt, QStringLiteral("VLM_01TB")));
    const auto stato = [this, ddt] {
        return db().scalar(QStringLiteral("SELECT IFNULL(BOLLA, '') || '|' || IFNULL(DATABOLLA, '-') || '|' || "
                                          "IFNULL(SEZIONALEBOLLA, '') FROM vlm_01tb WHERE OPERAZIONE = ?"),
                           {ddt})
                   .toString() +
               QLatin1Char('|') + db().scalar(QStringLiteral("SELECT numbolla1 FROM vlm_ditt")).toString();
    };
    const QString prima = stato();

    enum Uscita { EscPiede, EscTestata, Chiusura };
    for (const Uscita u : {EscPiede, EscTestata, Chiusura}) {
        SCOPED_TRACE(u);
        b = &apre(QStringLiteral("VENDITE_B"));
        dlg->expectMsgBox(QStringLiteral("DDT già fatturato"), dialogs::vbOK);
        b->TXTTESTricerca->setFocus();
        b->TXTTESTricerca->setText(QString::number(ddt));
        QTest::keyClick(b->TXTTESTricerca, Qt::Key_Return);
        ASSERT_TRUE(b->st.DOCUMENTOaperto);
        ASSERT_EQ(operazione(*b), ddt);
        b->ANAgrafica->setCurrentIndex(u == EscPiede ? 2 : 0);
        if (u == Chiusura)
            b->Unload();
        else
            b->ESEGUEtastoESC();
        dlg->expectAllAnswered();
        EXPECT_TRUE(!b->isLoaded() || !b->st.DOCUMENTOaperto);
        EXPECT_EQ(stato(), prima);
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// An operation left without its number (its window killed) and taken whole into an invoice as a
// voucher, the invoice numbered: called up again, the operation's F5 and F4 give it no invoice number
// of its own, which would invoice the same goods a second time; the counter stays, the invoice alone
// asks for the goods.
TEST_F(Piede, AnOperationAnInvoiceHoldsTakesNoInvoiceNumberOfItsOwn) {
    frmVendite* b = &apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(*b));
    ASSERT_NO_FATAL_FAILURE(riga(*b, "LIB", "2", "10"));
    const qint64 buono = operazione(*b);
    finestra.reset(); // the window killed with the operation open

    qint64 fattura = 0;
    ASSERT_NO_FATAL_FAILURE(fatturaNumerata(buono, QStringLiteral("VLM_01T"), &fattura));
    const QString contatore = db().scalar(QStringLiteral("SELECT ft1 FROM vlm_ditt")).toString();

    b = &apre();
    dlg->expectMsgBox(QStringLiteral("Operazione già fatturata"), dialogs::vbOK);
    b->TXTTESTricerca->setFocus();
    b->TXTTESTricerca->setText(QString::number(buono));
    QTest::keyClick(b->TXTTESTricerca, Qt::Key_Return);
    ASSERT_TRUE(b->st.DOCUMENTOaperto);
    ASSERT_EQ(operazione(*b), buono);
    b->ANAgrafica->setCurrentIndex(2);
    QApplication::setActiveWindow(b);
    QTest::keyClick(b->CMD(0), Qt::Key_F5);
    ASSERT_EQ(b->CMD(4)->text(), QStringLiteral("F&4 Salva fattura"));
    b->txtPnumfat->setText(QString::number(contatore.toLongLong() + 1));
    dlg->expectMsgBox(QStringLiteral("Attenzione : Impossibile modificare, operazione già fatturata (operazione di magazzino ") +
                          QString::number(fattura) + QStringLiteral(")."),
                      dialogs::vbOK);
    QTest::keyClick(b->CMD(0), Qt::Key_F4);
    dlg->expectAllAnswered();
    EXPECT_FALSE(b->st.NUMEROconfermato);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT IFNULL(FAT, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {buono}).toString(),
              QString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ft1 FROM vlm_ditt")).toString(), contatore);
    for (const auto& [op, chiede] : {std::pair{buono, 0.0}, std::pair{fattura, 20.0}})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT IFNULL(DIFFERENZA, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op})
                      .toDouble(),
                  chiede)
            << op;
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// An invoice numbered 1 in section 1 (its header shows "1/1") with a collection of 4,00 the
// journal posted naming it by its number; called up again, another number typed into the foot's
// box and left unconfirmed, a payment of 2,00 from the payment page, then an acquisition whose
// recalculation finds the entry out of order and posts it again: every line of the entry and of
// the payment carries the number the header holds, and the list and the balance count both
// collections.
TEST_F(Piede, TheEntryPostedAgainAndThePaymentsGoByTheStoredNumberNeverTheBoxes) {
    frmVendite* f = &apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(*f));
    ASSERT_NO_FATAL_FAILURE(riga(*f, "LIB", "1", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(*f));
    const qint64 op = operazione(*f);
    QApplication::setActiveWindow(f);
    QTest::keyClick(f->CMD(0), Qt::Key_F5);
    f->txtPnumfat->setText(QStringLiteral("1"));
    QTest::keyClick(f->CMD(0), Qt::Key_F4);
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString(), QStringLiteral("1"));
    f->Unload();

    // The journal's collection names the invoice by its number; it settles no item of its own.
    const auto linea = [](const char* tag, const QString& conto, const char* sezione, int n) {
        accounting::RigaLista r;
        r.tag = QLatin1String(tag);
        r[accounting::COL_TIPOCONTO] = r.tag;
        r[accounting::COL_CONTO] = r[accounting::COL_CONTOCONF] = conto;
        r[accounting::COL_SEZIONE] = QLatin1String(sezione);
        r[accounting::COL_IMPORTO] = r[accounting::COL_IMPORTOCONF] = accounting::importoRiga(eur("4"));
        r[accounting::COL_NUMRIGA] = QString::number(n);
        r[accounting::COL_DATAINS] = QStringLiteral("20/03/2024");
        r[accounting::COL_DATADOC] = r[accounting::COL_DATAASS] = QStringLiteral("  /  /    ");
        r[accounting::COL_SALVATA] = QStringLiteral("SI");
        return r;
    };
    accounting::Salvataggio incasso;
    incasso.righe = {linea("Cliente", QStringLiteral("ROSSI"), "A", 1), linea("Sottoconto", ctx().CONTOcassa, "D", 2)};
    incasso.righe[0][accounting::COL_DOCUMENTO] = QStringLiteral("1");
    accounting::SALVAregistrazione(db(), incasso);

    f = &apre();
    QApplication::setActiveWindow(f);
    f->TXTTESTricerca->setFocus();
    f->TXTTESTricerca->setText(QString::number(op));
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
    ASSERT_EQ(operazione(*f), op);
    ASSERT_EQ(f->txtNfat->text(), QStringLiteral("1/1"));
    EXPECT_EQ(f->TXTTOTCRE->text(), QStringLiteral("4,00"));
    EXPECT_EQ(f->TXTDIF->text(), QStringLiteral("6,00"));

    // Another number typed into the foot's box, never confirmed, then a payment of 2,00.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Fattura già emessa."), dialogs::vbOK);
    f->scheda(2);
    f->txtPnumfat->setText(QStringLiteral("7"));
    f->ESEGUEtastoF1();
    ASSERT_EQ(f->st.STATOpagamento, QStringLiteral("PAGAMENTO"));
    f->TXTpIMP->setText(QStringLiteral("2"));
    f->ESEGUEtastoF4();
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(f->TXTTOTCRE->text(), QStringLiteral("6,00"));
    EXPECT_EQ(f->txtPdiff->text(), QStringLiteral("4,00"));

    // The entry's revenue and VAT lines found swapped when an acquisition ends.
    const qint64 opecon = db().scalar(QStringLiteral("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toLongLong();
    db().execute(QStringLiteral("UPDATE vlm_01m SET NUMRIGA = 5 - NUMRIGA WHERE OPERAZIONE = ? AND NUMRIGA IN (2, 3)"), {opecon});
    db().execute(QStringLiteral("INSERT INTO vlm_pr (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, TESTFATT) "
                                "VALUES (9, 'VF', 'ROSSI', 'C', '2024-03-01', 'S')"));
    impostaDialogoAcquisizione([](RichiestaAcquisizione&) {});
    f->scheda(1);
    f->ESEGUEtastoF11();
    ASSERT_EQ(f->st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    QTest::keyClick(f->CMD(0), Qt::Key_F5);
    impostaDialogoAcquisizione({});
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);

    db::Recordset m = db().openRecordset(
        QStringLiteral("SELECT OPERAZIONE, NUMRIGA, TCLIFOR, DOCUMENTO FROM vlm_01m WHERE OPERMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
        {op});
    int lette = 0;
    for (; !m.eof(); m.MoveNext(), ++lette)
        EXPECT_EQ(m[QStringLiteral("DOCUMENTO")].str(), QStringLiteral("1"))
            << m[QStringLiteral("OPERAZIONE")].str().toStdString() << "/" << m[QStringLiteral("NUMRIGA")].str().toStdString();
    EXPECT_EQ(lette, 5); // the entry's three lines and the payment's two
    EXPECT_EQ(entrata(op), (QStringList{QStringLiteral("C ROSSI D 10,00"), QStringLiteral("O 0501 A 8,20"),
                                        QStringLiteral("O 0301 A 1,80")}));
    EXPECT_EQ(f->TXTTOTCRE->text(), QStringLiteral("6,00"));
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")).saldo, eur("4"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
    f->Unload();
    dlg->clearCalls();
}

// F4 pressed in a box of the payment page does what the bar's F4 shows there: grey (the
// acquisitions open, or a payment whose amount is no number) it does nothing and says nothing;
// lit in a payment it records the amount, from any of the payment's boxes.
TEST_F(Piede, F4InThePaymentBoxesActsOnlyWhereTheBarLightsIt) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    QApplication::setActiveWindow(&f);
    const qint64 op = operazione(f);
    const auto movimenti = [&] { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(); };
    QWidget* caselle[] = {f.TXTpIMP, f.txtass, f.txtdesope, f.txtdatapag, f.txtdataass, f.LISTApaga, f.SEZione};
    int prima = 0;
    // F4 from every box of the page, grey: nothing said, nothing posted, the state kept.
    const auto f4SpentoNonFaNulla = [&](const QString& stato, const QString& atteso) {
        for (QWidget* w : caselle) {
            SCOPED_TRACE(w->objectName().toStdString());
            ASSERT_FALSE(f.CMD(4)->isEnabled());
            dlg->clearCalls();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_F4);
            EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(movimenti(), prima);
            EXPECT_EQ(stato, atteso);
        }
    };

    // The acquisitions open on their page, its F4 grey.
    f.ESEGUEtastoF11();
    ASSERT_EQ(f.st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    ASSERT_EQ(f.ANAgrafica->currentIndex(), 3);
    prima = movimenti();
    f4SpentoNonFaNulla(f.st.STATOfinestra, QStringLiteral("ACQUISIZIONI"));
    f.ESEGUEtastoESC();
    ASSERT_NO_FATAL_FAILURE(piede(f));

    // A payment with no amount: F4 grey, nothing recorded, nothing said.
    f.ESEGUEtastoF1();
    ASSERT_EQ(f.st.STATOpagamento, QStringLiteral("PAGAMENTO"));
    f.TXTpIMP->clear();
    f4SpentoNonFaNulla(f.st.STATOpagamento, QStringLiteral("PAGAMENTO"));
    // 4,00 typed: F4 lit records it from the cheque number's box.
    f.TXTpIMP->setText(QStringLiteral("4"));
    ASSERT_TRUE(f.CMD(4)->isEnabled());
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva pagamento"));
    f.txtass->setFocus();
    QTest::keyClick(f.txtass, Qt::Key_F4);
    EXPECT_TRUE(f.st.STATOpagamento.isEmpty());
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("6,00"));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {op})),
              eur("4"));
    EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")).saldo, eur("6"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The payment's term list stands among the payment boxes, "Modalità di pagamento", shown while a
// payment is typed (the other data beside it are hidden then): Enter in the cheque date gives it
// the keyboard, and Enter there moves on.
TEST_F(Piede, ThePaymentTermStandsWithThePaymentBoxesAndTakesTheKeyboardFromTheChequeDate) {
    frmVendite& f = apre();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_NO_FATAL_FAILURE(piede(f));
    f.ESEGUEtastoF1();
    ASSERT_EQ(f.st.STATOpagamento, QStringLiteral("PAGAMENTO"));
    EXPECT_TRUE(f.frmpagamenti->isAncestorOf(f.LISTApaga));
    EXPECT_TRUE(f.LISTApaga->isVisible());
    EXPECT_EQ(f.lbl_LISTApaga->text(), QStringLiteral("Modalità di pagamento"));
    f.txtdataass->setFocus();
    QTest::keyClick(f.txtdataass, Qt::Key_Return);
    EXPECT_TRUE(f.LISTApaga->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClick(f.LISTApaga, Qt::Key_Return);
    QWidget* dopo = QApplication::focusWidget();
    ASSERT_TRUE(dopo);
    EXPECT_NE(dopo, f.LISTApaga);
    EXPECT_TRUE(dopo->isVisible() && f.isAncestorOf(dopo)) << dopo->objectName().toStdString();
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A function key the bar shows grey, pressed in a box, does nothing at all: the box keeps what
// was typed into it as typed (no figure shown as its rule writes it), the keyboard stays in it,
// nothing is said; in the rows page's figure boxes with no article in the row too, which send
// the keyboard to the code box for any other key.
TEST_F(Piede, AGreyKeyPressedInABoxLeavesItAndTheKeyboardAsTheyWere) {
    frmVendite& f = apre();
    f.show(); // the rules read the boxes of a window in sight
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    QApplication::setActiveWindow(&f);
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    const struct {
        int pagina; // 1 rows, 2 foot, 3 a payment
        QLineEdit* frmVendite::*casella;
        const char* digitato;
    } casi[] = {
        {1, &frmVendite::txtqua, ""},
        {1, &frmVendite::TXTQUACOLLI, ""},
        {3, &frmVendite::TXTpIMP, "QUAD01"},
        {2, &frmVendite::txtspetra, "QUAD01"},
    };
    for (const auto& k : casi) {
        QLineEdit* c = f.*k.casella;
        SCOPED_TRACE(c->objectName().toStdString());
        if (k.pagina == 1) {
            f.scheda(1);
            f.AZZERAinputriga();
        } else {
            if (f.ANAgrafica->currentIndex() == 1)
                ASSERT_NO_FATAL_FAILURE(piede(f));
            if (k.pagina == 3) {
                f.scheda(0);
                QTest::keyClick(f.CMD(0), Qt::Key_F5);
                ASSERT_EQ(f.st.STATOpagamento, QStringLiteral("PAGAMENTO"));
            }
        }
        c->setFocus();
        ASSERT_TRUE(c->hasFocus());
        if (*k.digitato) {
            // A scanner's code of letters and digits and its Enter: the letters refused one by one.
            c->selectAll();
            QTest::keyClick(c, Qt::Key_Backspace);
            for (int n = 0; n < 4; ++n)
                dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
            QTest::keyClicks(c, QLatin1String(k.digitato));
            dlg->expectAllAnswered();
        }
        ASSERT_TRUE(c->hasFocus());
        const QString prima = c->text();
        std::vector<int> spenti;
        for (int t = 1; t <= 11; ++t)
            if (!f.CMD(t)->isEnabled())
                spenti.push_back(t);
        ASSERT_FALSE(spenti.empty());
        const auto righe = db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt();
        for (int t : spenti) {
            SCOPED_TRACE(t);
            dlg->clearCalls();
            QTest::keyClick(c, Qt::Key(Qt::Key_F1 + t - 1));
            EXPECT_TRUE(c->hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
            EXPECT_EQ(c->text(), prima);
            EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), righe);
        }
        if (k.pagina == 3) {
            c->clear();
            f.ESEGUEtastoESC();
        }
    }
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A key that does nothing leaves the foot as saved as it was: a grey function key (F4 too, where
// the bar captions it "Salva" but shows it grey) and an access key that no caption took, pressed
// in any foot box: F4 keeps printing the label, nothing is written, the box keeps its text.
TEST_F(Piede, AKeyThatDoesNothingInAFootBoxLeavesTheFootSavedAsItWas) {
    for (const char* programma : {"VENDITE_F", "VENDITE_B"}) {
        SCOPED_TRACE(programma);
        frmVendite& f = apre(QLatin1String(programma));
        f.show();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        QApplication::setActiveWindow(&f);
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        // Every row the archive's connection wrote, whatever its table.
        const auto stampa = [&] { return db().scalar(QStringLiteral("SELECT total_changes()")).toLongLong(); };
        QLineEdit* caselle[] = {f.TXTCOLLI, f.TXTDESCOLLI, f.TXTDATAINITRA, f.txtdataord, f.TXTDATASCONTRINO,
                                f.txtnumord, f.txtoraINITRA, f.TXTPESO, f.txtspetra, f.txtspeimp, f.txtspeese,
                                f.txtPsco, f.txtconai, f.txtPnumfat, f.txtPdatafat, f.txtPnumddt, f.txtPdataddt,
                                f.txtPddtsez};
        for (QLineEdit* c : caselle) {
            SCOPED_TRACE(c->objectName().toStdString());
            f.IMPOSTAtastiemissione();
            ASSERT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
            c->setFocus();
            ASSERT_TRUE(c->hasFocus());
            const QString prima = c->text();
            const qint64 riga = stampa();
            std::vector<int> spenti;
            for (int t = 1; t <= 11; ++t)
                if (!f.CMD(t)->isEnabled())
                    spenti.push_back(t);
            ASSERT_FALSE(spenti.empty());
            const auto uguale = [&] {
                EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
                EXPECT_TRUE(f.CMD(4)->isEnabled());
                EXPECT_TRUE(f.st.DOCUMENTOsalvato);
                EXPECT_EQ(c->text(), prima);
                EXPECT_TRUE(c->hasFocus());
                EXPECT_EQ(stampa(), riga);
                EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
            };
            for (int t : spenti) {
                SCOPED_TRACE(t);
                dlg->clearCalls();
                QTest::keyClick(c, Qt::Key(Qt::Key_F1 + t - 1));
                uguale();
            }
            // Alt and a letter no caption of the bar or the page takes.
            dlg->clearCalls();
            QTest::keyClick(c, Qt::Key_J, Qt::AltModifier);
            uguale();
            // F4 captioned "Salva" and grey (as a number given leaves it): no save, no number either.
            f.CMD(4)->setText(QStringLiteral("F&4 Salva"));
            f.CMD(4)->setEnabled(false);
            dlg->clearCalls();
            QTest::keyClick(c, Qt::Key_F4);
            EXPECT_FALSE(f.CMD(4)->isEnabled());
            EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
            EXPECT_EQ(stampa(), riga);
            EXPECT_EQ(c->text(), prima);
            EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
        }
        // A key that types into the box still marks the foot changed.
        f.IMPOSTAtastiemissione();
        f.TXTCOLLI->setFocus();
        QTest::keyClick(f.TXTCOLLI, Qt::Key_2);
        EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
        EXPECT_TRUE(f.CMD(4)->isEnabled());
        QTest::keyClick(f.TXTCOLLI, Qt::Key_F4);
        EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
        if (QLatin1String(programma) == QLatin1String("VENDITE_B"))
            dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
        f.Unload();
        finestra.reset();
    }
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The header's customer edit (F1 on the header) left for the foot and the header shown again: the
// edit goes on with its own keys, F4 "Salva" grey as the header edit shows it, the customer code
// taking the keyboard; never the header's keys of a document at rest, whose F4 would print a label.
TEST_F(Piede, TheHeaderEditLeftForTheFootIsTakenUpAgainOnTheHeader) {
    frmVendite& f = apre();
    f.show();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    QApplication::setActiveWindow(&f);
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    f.scheda(0);
    f.ESEGUEtastoF1();
    ASSERT_EQ(f.st.STATOfinestra, QStringLiteral("TEMODIFICA"));
    const auto tastiModifica = [&] {
        EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
        EXPECT_FALSE(f.CMD(4)->isEnabled());
        for (int k : {1, 3, 5, 6, 7, 9, 10, 11})
            EXPECT_FALSE(f.CMD(k)->isEnabled()) << k;
    };
    tastiModifica();
    f.scheda(2);
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
    f.scheda(0);
    EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("TEMODIFICA"));
    tastiModifica();
    EXPECT_TRUE(f.txtCODcli->hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A listed row clicked and taken into its change (F1) after another article was typed: the
// article-and-customer panel beside it shows that row's article's last price and quantity to the
// customer as the archive holds them, none when it holds none; never the article typed before.
TEST_F(Piede, TheCustomersPanelBesideAClickedRowIsThatRowsArticles) {
    articolo(QStringLiteral("CAN"), QString(), 0.5, false, QStringLiteral("22"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 50 WHERE CODICE = 'CAN'"));
    const posting::verifica::Riferimento base = posting::verifica::riferimento(db());
    for (const bool registrato : {true, false}) {
        SCOPED_TRACE(registrato ? "ultimo prezzo in archivio" : "nessun ultimo prezzo");
        frmVendite& f = apre(QStringLiteral("VENDITE_B"));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "2", "10"));
        ASSERT_NO_FATAL_FAILURE(riga(f, "CAN", "3", "5"));
        if (!registrato)
            db().execute(QStringLiteral("DELETE FROM vlm_pc WHERE CODARTIC = 'LIB'"));
        int linea = -1;
        for (int r = 0; r < f.COrpo->rowCount(); ++r)
            if (f.COrpo->item(r, posting::colonna::CodiceArticolo)->text() == QLatin1String("LIB"))
                linea = r;
        ASSERT_GE(linea, 0);
        QApplication::setActiveWindow(&f);
        f.COrpo_ItemClick(linea);
        ASSERT_EQ(f.txtcodart->text(), QStringLiteral("LIB"));
        f.ESEGUEtastoFarticoli(1);
        ASSERT_TRUE(f.txtqua->hasFocus());
        // Shown for the quantity sold to the customer, which the archive holds in both cases:
        // two copies on each note.
        EXPECT_FALSE(f.daticliart->isHidden());
        EXPECT_EQ(f.txttotven->text(), registrato ? QStringLiteral("2") : QStringLiteral("4"));
        EXPECT_EQ(f.Txtultpre->text(), registrato ? QStringLiteral("10,00") : QString());
        EXPECT_EQ(f.txtultqua->text(), registrato ? QStringLiteral("2") : QString());
        EXPECT_TRUE(archivioCoerente(db(), &base));
        dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
        f.Unload();
        dlg->expectAllAnswered();
    }
}

// A document called up again shows its invoicing mark and numbers as the archive holds them: a
// delivery note left without its number, stored to be invoiced, shows "Da fatturare" ticked and
// no invoice number; a numbered invoice its number and section.
TEST_F(Piede, ADocumentCalledUpShowsItsMarkAndNumbersAsStored) {
    const struct {
        const char* programma;
        bool numera;
        const char* fattura; // the header's "N° Fattura"
    } casi[] = {{"VENDITE_B", false, ""}, {"VENDITE_F", true, "1/1"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.programma);
        frmVendite* f = &apre(QLatin1String(c.programma));
        ASSERT_NO_FATAL_FAILURE(nuovo(*f));
        ASSERT_NO_FATAL_FAILURE(riga(*f, "LIB", "1", "10"));
        const qint64 op = operazione(*f);
        if (c.numera) {
            ASSERT_NO_FATAL_FAILURE(piede(*f));
            QApplication::setActiveWindow(f);
            QTest::keyClick(f->CMD(0), Qt::Key_F5);
            QTest::keyClick(f->CMD(0), Qt::Key_F4);
            ASSERT_TRUE(f->st.NUMEROconfermato);
            f->Unload();
        } else {
            finestra.reset(); // the window killed with the note open
        }
        const QString tabella = c.numera ? QStringLiteral("vlm_01t") : QStringLiteral("vlm_01tb");
        ASSERT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT FROM %1 WHERE OPERAZIONE = ?").arg(tabella), {op}).toString(),
                  QStringLiteral("S"));
        f = &apre(QLatin1String(c.programma));
        f->TXTTESTricerca->setFocus();
        f->TXTTESTricerca->setText(QString::number(op));
        QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
        ASSERT_EQ(operazione(*f), op);
        EXPECT_TRUE(f->txtdafatturare->isChecked());
        EXPECT_EQ(f->txtdafatturare->text(), QStringLiteral("Da fatturare"));
        EXPECT_EQ(f->LBLDAFATT->text(), QStringLiteral("Da fatturare"));
        EXPECT_EQ(f->txtNfat->text(), QLatin1String(c.fattura));
        EXPECT_TRUE(archivioCoerente(db(), &base));
        if (!c.numera)
            dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
        f->Unload();
        dlg->expectAllAnswered();
    }
}

// An issued invoice, just numbered or called up again, its pages clicked through and left with
// Esc with nothing changed: its entry stays as it was written, time stamps included, and so do
// its figures and the balances.
TEST_F(Piede, AnIssuedInvoiceLookedThroughAndLeftWritesNothing) {
    frmVendite* f = &apre();
    f->show();
    ASSERT_NO_FATAL_FAILURE(nuovo(*f));
    ASSERT_NO_FATAL_FAILURE(riga(*f, "LIB", "3", "10"));
    ASSERT_NO_FATAL_FAILURE(riga(*f, "LIB", "1", "7,77"));
    const qint64 op = operazione(*f);
    ASSERT_NO_FATAL_FAILURE(piede(*f));
    QApplication::setActiveWindow(f);
    QTest::keyClick(f->CMD(0), Qt::Key_F5);
    QTest::keyClick(f->CMD(0), Qt::Key_F4);
    ASSERT_TRUE(f->st.NUMEROconfermato);
    auto archivio = [&] {
        return db().scalar(QStringLiteral("SELECT group_concat(r, ' / ') FROM (SELECT quote(OPERAZIONE) || ' ' || "
                                          "quote(NUMRIGA) || ' ' || quote(CONTO) || ' ' || quote(SEZIONE) || ' ' || "
                                          "quote(IMPORTODOC) || ' ' || quote(ORA) || ' ' || quote(DOCUMENTO) || ' ' || "
                                          "quote(DATADOC) AS r FROM vlm_01m WHERE OPERMOMA = ? ORDER BY OPERAZIONE, NUMRIGA)"),
                           {op})
                   .toString() +
               QStringLiteral(" | ") + riepilogo(op) + QStringLiteral(" | ") +
               db().scalar(QStringLiteral("SELECT quote(TOTALEL) || ' ' || quote(DIFFERENZA) FROM vlm_01t WHERE OPERAZIONE = ?"),
                           {op})
                   .toString() +
               QStringLiteral(" | ") + vb::Format(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")).saldo, QStringLiteral("0.00"));
    };
    for (const char* quando : {"appena numerata", "richiamata"}) {
        SCOPED_TRACE(quando);
        if (QLatin1String(quando) == QLatin1String("richiamata")) {
            f->Unload();
            f = &apre();
            f->show();
            f->TXTTESTricerca->setFocus();
            f->TXTTESTricerca->setText(QString::number(op));
            QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
            ASSERT_EQ(operazione(*f), op);
            ASSERT_TRUE(f->st.DOCUMENTOaperto);
        }
        // Written a while ago: a line written again shows the time of now.
        db().execute(QStringLiteral("UPDATE vlm_01m SET ORA = '1899-12-30T08:00:00' WHERE OPERMOMA = ?"), {op});
        const QString prima = archivio();
        QApplication::setActiveWindow(f);
        QTabBar* schede = f->ANAgrafica->tabBar();
        for (int pagina : {3, 1, 2, 0}) {
            SCOPED_TRACE(pagina);
            if (pagina == 1 && QLatin1String(quando) == QLatin1String("richiamata"))
                dlg->expectMsgBox(QStringLiteral("Fattura già emessa"), dialogs::vbOK);
            QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(pagina).center());
            ASSERT_EQ(f->ANAgrafica->currentIndex(), pagina);
            EXPECT_EQ(archivio(), prima);
        }
        QTest::keyClick(f->focusWidget() ? f->focusWidget() : f->CMD(0), Qt::Key_Escape);
        EXPECT_FALSE(f->st.DOCUMENTOaperto);
        EXPECT_EQ(archivio(), prima);
        dlg->expectAllAnswered();
    }
    EXPECT_TRUE(archivioCoerente(db(), &base));
    f->Unload();
}

// F4 "Salva" on a foot changed and without a number saves it; saved, the foot is at rest and F4
// prints the label, as every document's foot then has it: never a lit "Salva" with nothing to
// save. After F5 a credit note's F4 with no number typed still takes the keyboard to the number.
TEST_F(Piede, F4SavingAFootWithoutANumberLeavesTheFootAtRest) {
    for (const char* programma : {"VENDITE_F", "CL_NOTE"}) {
        SCOPED_TRACE(programma);
        const bool nota = std::string_view(programma) == "CL_NOTE";
        frmVendite& f = apre(QLatin1String(programma));
        f.show();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        QApplication::setActiveWindow(&f);
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        f.txtspetra->setFocus();
        f.txtspetra->selectAll();
        QTest::keyClick(f.txtspetra, Qt::Key_Backspace);
        QTest::keyClicks(f.txtspetra, QStringLiteral("3"));
        ASSERT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva"));
        QTest::mouseClick(f.CMD(4), Qt::LeftButton);
        EXPECT_TRUE(f.st.DOCUMENTOsalvato);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT CAST(ROUND(SPESETRA * 100) AS INTEGER) FROM vlm_01t WHERE OPERAZIONE = ?"),
                              {operazione(f)}).toLongLong(), 300);
        EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
        EXPECT_TRUE(f.CMD(4)->isEnabled());
        stampe.clear();
        QTest::mouseClick(f.CMD(4), Qt::LeftButton);
        ASSERT_EQ(stampe.size(), 1u);
        EXPECT_TRUE(stampe[0].code.startsWith(QStringLiteral("ETIVEN"))) << stampe[0].code.toStdString();
        if (nota) {
            QTest::keyClick(f.CMD(0), Qt::Key_F5);
            ASSERT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva Nota credito"));
            f.txtPnumfat->clear();
            QTest::mouseClick(f.CMD(4), Qt::LeftButton);
            EXPECT_TRUE(f.txtPnumfat->hasFocus());
        }
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.Unload();
        finestra.reset();
        dlg->clearCalls();
    }
}

// The delivery-note boxes of an invoice's or a credit note's foot, entered by a click: they show
// the note's number the archive holds (none), not one proposed from the delivery notes' counter
// that nothing would store; a delivery note's own section still proposes its number.
TEST_F(Piede, TheDeliveryNoteBoxesOfAnotherDocumentProposeNoNumber) {
    for (const char* programma : {"VENDITE_F", "CL_NOTE", "VENDITE_B"}) {
        SCOPED_TRACE(programma);
        const bool ddt = std::string_view(programma) == "VENDITE_B";
        frmVendite& f = apre(QLatin1String(programma));
        f.show();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        QApplication::setActiveWindow(&f);
        QTest::mouseClick(f.txtPddtsez, Qt::LeftButton);
        ASSERT_TRUE(f.txtPddtsez->hasFocus());
        EXPECT_EQ(f.txtPnumddt->text().isEmpty(), !ddt) << f.txtPnumddt->text().toStdString();
        EXPECT_EQ(vb::IsDate(f.txtPdataddt->text()), ddt) << f.txtPdataddt->text().toStdString();
        EXPECT_TRUE(archivioCoerente(db(), &base));
        if (ddt)
            dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
        f.Unload();
        dlg->expectAllAnswered();
    }
}

// F5 on the foot proposes the number and the date for each kind: the invoice the window's
// working date (the one F8 may have changed), the credit note and the delivery note the
// program's, the date their numbering gives a document without one.
TEST_F(Piede, F5OnTheFootProposesNumberAndDateForEveryKind) {
    const QDate finestra(2024, 3, 10);
    for (const char* programma : {"VENDITE_F", "CL_NOTE", "VENDITE_B"}) {
        SCOPED_TRACE(programma);
        const bool ddt = std::string_view(programma) == "VENDITE_B";
        frmVendite& f = apre(QLatin1String(programma));
        f.show();
        f.st.DATAlavorofinestra = finestra;
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        QApplication::setActiveWindow(&f);
        QTest::keyClick(f.CMD(0), Qt::Key_F5);
        QLineEdit* numero = ddt ? f.txtPnumddt : f.txtPnumfat;
        QLineEdit* data = ddt ? f.txtPdataddt : f.txtPdatafat;
        EXPECT_FALSE(numero->text().isEmpty());
        const QDate atteso = std::string_view(programma) == "VENDITE_F" ? finestra : ctx().DATAlavoro;
        EXPECT_EQ(data->text(), atteso.toString(QStringLiteral("dd/MM/yy")));
        // F4 gives them as proposed, with no word about a date it had to take.
        dlg->clearCalls();
        const QString proposto = numero->text();
        QTest::keyClick(f.CMD(0), Qt::Key_F4);
        EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('|')).toStdString();
        const QString tabella = ddt ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t");
        const char* colonne = ddt ? "BOLLA || ' ' || DATABOLLA" : "FAT || ' ' || DATAFAT";
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE OPERAZIONE = ?").arg(QLatin1String(colonne), tabella),
                              {operazione(f)})
                      .toString(),
                  proposto + QLatin1Char(' ') + atteso.toString(Qt::ISODate));
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.Unload();
        dlg->expectAllAnswered();
    }
}

// The boxes whose function keys do nothing show those keys grey with their captions while the
// cursor stands in them, lit again as it leaves: every key in a fidelity card's box, F1, F2,
// F3, F7 and F8 in a variant's second code (the others act from it as their buttons do).
TEST_F(Piede, TheKeysABoxLeavesWithoutActionAreGreyWhileTheCursorIsInIt) {
    articolo(QStringLiteral("VAR"), QStringLiteral("V"), 0.5, false, QStringLiteral("22"));
    const auto barra = [](frmVendite& f) {
        QStringList v;
        for (int k = 1; k <= 11; ++k)
            v << f.CMD(k)->text() + (f.CMD(k)->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
        return v;
    };
    const auto spenti = [](QStringList v, std::initializer_list<int> tasti) {
        for (int k : tasti)
            v[k - 1].replace(v[k - 1].size() - 1, 1, QLatin1Char('-'));
        return v;
    };
    frmVendite& f = apre();
    f.show();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    QApplication::setActiveWindow(&f);
    // The variant's second code, reached from the first.
    f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    f.txtcodart->setText(QStringLiteral("VAR"));
    f.CARICAarticolo();
    ASSERT_TRUE(f.st.RIGAattiva);
    f.txtgen1->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.txtgen1->hasFocus());
    const QStringList riga = barra(f);
    f.txtgen2->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.txtgen2->hasFocus());
    EXPECT_EQ(barra(f), spenti(riga, {1, 2, 3, 7, 8}));
    f.txtgen1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(barra(f), riga);
    f.ESEGUEtastoESC();
    // The fidelity card's boxes on the foot.
    f.scheda(2);
    ASSERT_EQ(f.ANAgrafica->currentIndex(), 2);
    f.txtPsco->setFocus();
    QCoreApplication::processEvents();
    const QStringList piede = barra(f);
    for (QLineEdit* carta : {f.txtfidelity1, f.txtfidelity2}) {
        carta->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(carta->hasFocus());
        EXPECT_EQ(barra(f), spenti(piede, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << carta->objectName().toStdString();
        f.txtPsco->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(barra(f), piede) << carta->objectName().toStdString();
    }
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A delivery note closed with a section its numbering cannot store (one read as 100000, letters):
// the Yes to its number numbers it in the first section, as a note with no number typed, and
// lets it go; never a refusal at every close.
TEST_F(Piede, ANoteClosedWithASectionThatCannotBeStoredIsNumberedInTheFirst) {
    for (const char* sezione : {"1e5", "ab"}) {
        SCOPED_TRACE(sezione);
        frmVendite& f = apre(QStringLiteral("VENDITE_B"));
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "1", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        const qint64 op = operazione(f);
        f.txtPddtsez->setText(QLatin1String(sezione));
        f.txtPnumddt->setText(QStringLiteral("1"));
        dlg->expectMsgBox(QStringLiteral("il ddt è senza numero"), dialogs::vbYes);
        f.ESEGUEtastoESC();
        dlg->expectAllAnswered();
        EXPECT_FALSE(f.st.DOCUMENTOaperto);
        const QString numero = db().scalar(QStringLiteral("SELECT SEZIONALEBOLLA || '/' || BOLLA FROM vlm_01tb "
                                                          "WHERE OPERAZIONE = ?"),
                                           {op})
                                   .toString();
        EXPECT_TRUE(numero.startsWith(QStringLiteral("1/"))) << numero.toStdString();
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.Unload();
    }
}

// A receipt number typed into the other data and saved with F4 there: the foot comes to the front
// with its own bar, whose keys act where they are shown (F3 the foot's printer choice), the
// number stored.
TEST_F(Piede, TheOtherDataSavedByF4BringTheFootToTheFront) {
    frmVendite& f = apre();
    f.show();
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    const qint64 op = operazione(f);
    QApplication::setActiveWindow(&f);
    QTabBar* schede = f.ANAgrafica->tabBar();
    QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(3).center());
    ASSERT_EQ(f.ANAgrafica->currentIndex(), 3);
    QTest::mouseClick(f.txtnumscontrino, Qt::LeftButton);
    QTest::keyClicks(f.txtnumscontrino, QStringLiteral("45"));
    ASSERT_TRUE(f.CMD(4)->isEnabled());
    f.CMD(4)->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SCONTRINO FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toString(),
              QStringLiteral("45"));
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 2);
    EXPECT_TRUE(f.st.DOCUMENTOsalvato);
    EXPECT_EQ(f.CMD(3)->text(), QStringLiteral("F&3 Cambia modulo di stampa o stampante"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A numbered document's box changed and F4 pressed in it confirms the number there, and the bar
// lights only what acts on the page shown. Over the other data the receipt's print is grey, and
// so are a delivery note's preview and print, with their captions: on that page they need an
// invoice's number. On the foot all of them print.
TEST_F(Piede, TheNumberConfirmedFromABoxLightsOnlyTheKeysActingOnItsPage) {
    const struct {
        const char* programma;
        int pagina;
        const char* casella;
        const char* f8;
        const char* f9;
        bool ricevuta, documento; // F7; F8 and F9
    } casi[] = {
        {"VENDITE_B", 3, "txtnumscontrino", "F&8 Anteprima ddt", "F&9 Stampa ddt", false, false},
        {"VENDITE_F", 3, "txtnumscontrino", "F&8 Anteprima fattura", "F&9 Stampa Fattura", false, true},
        {"VENDITE_B", 2, "TXTPESO", "F&8 Anteprima ddt", "F&9 Stampa ddt", true, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.programma) + " " + c.casella);
        frmVendite& f = apre(QLatin1String(c.programma));
        f.show();
        ASSERT_NO_FATAL_FAILURE(nuovo(f));
        ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "2", "10"));
        ASSERT_NO_FATAL_FAILURE(piede(f));
        QApplication::setActiveWindow(&f);
        f.ESEGUEtastoF5();
        if (QLatin1String(c.programma) == QLatin1String("VENDITE_F"))
            f.txtPnumfat->setText(QStringLiteral("1"));
        f.ESEGUEtastoF4();
        ASSERT_TRUE(f.st.DOCUMENTOsalvato);
        QTabBar* schede = f.ANAgrafica->tabBar();
        QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(c.pagina).center());
        ASSERT_EQ(f.ANAgrafica->currentIndex(), c.pagina);
        auto* casella = f.findChild<QLineEdit*>(QLatin1String(c.casella));
        ASSERT_NE(casella, nullptr);
        QTest::mouseClick(casella, Qt::LeftButton);
        ASSERT_EQ(f.focusWidget(), casella);
        QTest::keyClicks(casella, QStringLiteral("5"));
        ASSERT_TRUE(f.CMD(4)->isEnabled());
        QTest::keyClick(casella, Qt::Key_F4);
        ASSERT_EQ(f.ANAgrafica->currentIndex(), c.pagina);
        ASSERT_EQ(f.CMD(8)->text(), QLatin1String(c.f8));
        EXPECT_EQ(f.CMD(9)->text(), QLatin1String(c.f9));
        EXPECT_TRUE(f.CMD(1)->isEnabled());
        EXPECT_TRUE(f.CMD(6)->isEnabled());
        EXPECT_EQ(f.CMD(7)->isEnabled(), c.ricevuta);
        EXPECT_EQ(f.CMD(8)->isEnabled(), c.documento);
        EXPECT_EQ(f.CMD(9)->isEnabled(), c.documento);
        // Pressed from the box, the lit ones print and the grey ones do nothing.
        stampe.clear();
        for (Qt::Key k : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) {
            if (!f.focusWidget())
                casella->setFocus(); // given back by the window system after a print; offscreen by hand
            QTest::keyClick(f.focusWidget(), k);
        }
        EXPECT_EQ(stampe.size(), size_t(c.ricevuta) + (c.documento ? 2u : 0u));
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.Unload();
        finestra.reset();
    }
}

// Alt and a letter in a foot's number box is an access key: the saved document stays saved and
// F4 keeps its caption; a character typed there marks it changed.
TEST_F(Piede, AnAccessKeyInAFootBoxLeavesTheDocumentSaved) {
    frmVendite& f = apre(QStringLiteral("VENDITE_B"));
    ASSERT_NO_FATAL_FAILURE(nuovo(f));
    ASSERT_NO_FATAL_FAILURE(riga(f, "LIB", "2", "10"));
    ASSERT_NO_FATAL_FAILURE(piede(f));
    QApplication::setActiveWindow(&f);
    QTest::keyClick(f.focusWidget(), Qt::Key_F5);
    ASSERT_EQ(f.focusWidget(), f.txtPddtsez);
    QTest::keyClick(f.txtPddtsez, Qt::Key_F4);
    ASSERT_TRUE(f.st.DOCUMENTOsalvato);
    const QString riposo = f.CMD(4)->text(), sezione = f.txtPddtsez->text();
    for (Qt::Key k : {Qt::Key_Alt, Qt::Key_3, Qt::Key_S})
        QTest::keyClick(f.txtPddtsez, k, Qt::AltModifier);
    EXPECT_TRUE(f.st.DOCUMENTOsalvato);
    EXPECT_EQ(f.CMD(4)->text(), riposo);
    EXPECT_EQ(f.txtPddtsez->text(), sezione);
    f.txtPddtsez->end(false);
    QTest::keyClick(f.txtPddtsez, Qt::Key_1);
    EXPECT_FALSE(f.st.DOCUMENTOsalvato);
}

} // namespace
} // namespace velmo::sales
