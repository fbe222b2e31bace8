// A supplier's delivery note invoiced through the purchase window, either way the shop does it:
// completed on its own foot with the invoice number and date, or taken into an invoice load
// through the acquisition phase. Either way the invoice stands in the purchase VAT register of
// the archive and month the goods were loaded in, with the VAT its entry posted, and the note
// is no longer to be invoiced.
#include "finestra_prova.h"
#include "archivio_prova.h"
#include "support/verifica_prova.h"
#include "support/registri_in_ogni_prova.h"

#include "accounting/partite.h"
#include "accounting/registri_iva.h"
#include "accounting/verifica_registri.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "posting/calcolo.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "purchases/frmResoMaster.h"
#include "sales/acquisizione.h"
#include "sales/frmComodo.h"
#include "support/temp_drives.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;

namespace {

class DdtFatturatoTest : public velmo::testing::FinestraAcquistiProva {
protected:
    void SetUp() override {
        FinestraAcquistiProva::SetUp();
        sales::registraComodo(util::commands());
        accounting::installaVerificaRegistri();
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, CODICEFO, PESO, UM, GIACENZA) "
                                    "VALUES ('LIB1', 'Libro uno', '22', 15, 'FORN1', 0.5, 'PZ', 4), "
                                    "('LIB2', 'Libro due', '22', 20, 'FORN1', 0.5, 'PZ', 2)"));
        db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACOLLI, ACQUISTO) VALUES ('LIB1', 'DP', 1, 4), "
                                    "('LIB2', 'DP', 1, 2)"));
    }

    // FORN1's delivery note `bolla` of that day, to be invoiced: four copies of LIB1 at 10,00 and
    // two of LIB2 at 20,00 (80,00, VAT 22%: 17,60), their goods already in stock.
    void ddt(qint64 operazione, const QDate& data, const QString& bolla) { nota("AM", operazione, data, bolla, 4, 2); }
    // FORN1's note of kind `tipo` ("AM" or "BF") numbered `bolla`, to be invoiced: `lib1` copies
    // of LIB1 at 10,00 and `lib2` of LIB2 at 20,00, one package each row.
    void nota(const char* tipo, qint64 operazione, const QDate& data, const QString& bolla, int lib1, int lib2) {
        const QString k = QLatin1String(tipo);
        db().execute(QStringLiteral("INSERT INTO vlm_01tb (TIPO, OPERAZIONE, CLIFOR, TCLIFOR, DATA, BOLLA, DATABOLLA, FAT, "
                                    "TESTFATT, CODIVA, TOTALEL, ARTICV, MENUPROV) VALUES (?, ?, 'FORN1', 'F', ?, ?, ?, "
                                    "'', 'S', '', ?, ?, 'DF')"),
                     {k, operazione, data, bolla, data, lib1 * 10 + lib2 * 20, lib1 + lib2});
        db().execute(QStringLiteral("INSERT INTO vlm_01cb (TIPO, OPERAZIONE, NUMRIG, CODICE, DESCRIZ, QUA, COLLI, PREZZO, "
                                    "SCO1, SCO2, SCO3, SCO4, TQUA, CLIFOR, TCLIFOR, CODIVA, DATAOP, OPE_ACQU, TEST_ACQU, "
                                    "OPEFATDIF) VALUES "
                                    "(?, ?, 1, 'LIB1', 'Libro uno', ?, 1, 10, 0, 0, 0, 0, ?, 'FORN1', 'F', '22', "
                                    "?, 0, 'N', 0), "
                                    "(?, ?, 2, 'LIB2', 'Libro due', ?, 1, 20, 0, 0, 0, 0, ?, 'FORN1', 'F', '22', "
                                    "?, 0, 'N', 0)"),
                     {k, operazione, lib1, k, data, k, operazione, lib2, k, data});
    }

    // FORN1's return note `bolla` of that day, to be invoiced by its credit note: two copies of
    // LIB1 at 10,00 and one of LIB2 at 20,00 given back (40,00, VAT 22%: 8,80), their goods
    // already out of stock and counted among the supplier's returns.
    void reso(qint64 operazione, const QDate& data, const QString& bolla) {
        nota("BF", operazione, data, bolla, 2, 1);
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = GIACENZA - CASE CODICE WHEN 'LIB1' THEN 2 ELSE 1 END"));
        db().execute(QStringLiteral("UPDATE vlm_01s SET GIACOLLI = GIACOLLI - 1, "
                                    "RESOA = COALESCE(RESOA, 0) + CASE CODICE WHEN 'LIB1' THEN 2 ELSE 1 END"));
        db().execute(QStringLiteral("INSERT INTO vlm_01p (CODCLIFOR, CODARTIC, CLIFOR, TOTACVE, TOTRESO) VALUES "
                                    "('FORN1', 'LIB1', 'F', 4, 2), ('FORN1', 'LIB2', 'F', 2, 1)"));
    }
    // What a return note and its goods stand at: stock counters, the supplier's progressives,
    // the note's header and the marks of its rows.
    QStringList statoReso(qint64 nota) {
        QStringList out;
        auto leggi = [&](const QString& sql, const QVariantList& p = {}) {
            db::Recordset r = db().openRecordset(sql, p);
            for (; !r.EOF_(); r.MoveNext()) {
                QStringList v;
                for (const QString& c : r.fieldNames())
                    v << c + QLatin1Char('=') + r[c].str();
                out << v.join(QLatin1Char(' '));
            }
        };
        leggi(QStringLiteral("SELECT CODICE, GIACENZA FROM vlm_art ORDER BY CODICE"));
        leggi(QStringLiteral("SELECT CODICE, GIACOLLI, ACQUISTO, RESOA FROM vlm_01s ORDER BY CODICE"));
        leggi(QStringLiteral("SELECT CODARTIC, TOTACVE, TOTRESO FROM vlm_01p ORDER BY CODARTIC"));
        leggi(QStringLiteral("SELECT TOTALEL, ARTICV, TESTFATT, OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = ?"), {nota});
        leggi(QStringLiteral("SELECT NUMRIG, QUA, TEST_ACQU, OPE_ACQU, OPEFATDIF FROM vlm_01cb WHERE OPERAZIONE = ? "
                             "ORDER BY NUMRIG"),
              {nota});
        return out;
    }
    // The invoice's number and date typed on the foot in front and F4: `domanda`, when given, is
    // asked about the date and answered Yes.
    void completaNelPiede(frmAcquisti& f, const char* numero, const char* data, const char* domanda = nullptr) {
        f.txtPnumfat->setFocus();
        QTest::keyClicks(f.txtPnumfat, QString::fromUtf8(numero));
        f.txtPdatafat->setFocus();
        f.txtPdatafat->clear();
        QTest::keyClicks(f.txtPdatafat, QString::fromUtf8(data));
        if (domanda)
            dlg->expectMsgBox(QString::fromUtf8(domanda), dialogs::vbYes);
        QTest::keyClick(f.txtPdatafat, Qt::Key_F4);
        dlg->expectAllAnswered();
    }
    // A new credit note of FORN1 dated `data`, numbered `numero`, opened from the return entry dialog.
    frmAcquisti* apreNotaCredito(const QString& data, const QString& numero) {
        util::commands().run(QStringLiteral("frmResoMaster"));
        auto& d = *forms::instance<frmResoMaster>(QStringLiteral("frmResoMaster"));
        d.FORNitori->setEditText(QStringLiteral("FORN1"));
        QTest::keyClick(d.FORNitori, Qt::Key_Return);
        d.OPTfat->click();
        d.txtDfat->setText(data);
        d.txtNfat->setText(numero);
        d.cmdf11->click();
        return finestra();
    }
    // The rows of a purchase or credit note: "code:description:quantity:movement".
    QString righeDocumento(const QString& operazione) {
        return db()
            .scalar(QStringLiteral("SELECT GROUP_CONCAT(IFNULL(CODICE, '') || ':' || DESCRIZ || ':' || CAST(QUA AS INTEGER) || ':' || TQUA, "
                                   "'|') FROM (SELECT * FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG)"),
                    {operazione})
            .toString();
    }

    // The purchase register of the month: per document listed, "operation document taxable VAT".
    QStringList registro(const QDate& giorno) {
        accounting::ParametriRegistro p;
        p.registro = QStringLiteral("A");
        const QDate primo(giorno.year(), giorno.month(), 1);
        p.txtdat1 = vb::dateText(primo);
        p.txtdat2 = vb::dateText(primo.addMonths(1).addDays(-1));
        QStringList out;
        for (const accounting::RigaRaggruppata& r : accounting::CARICAregistro(db(), p).righe)
            if (!r.ultima)
                out << QStringLiteral("%1 %2 %3 %4")
                           .arg(r.tag, r.cella(accounting::cella_registro::Documento),
                                r.cella(accounting::cella_registro::Imponibile).trimmed(),
                                r.cella(accounting::cella_registro::Imposta).trimmed());
        return out;
    }
    QString vatDellaRegistrazione(const QString& operazione) {
        return db()
            .scalar(QStringLiteral("SELECT GROUP_CONCAT(SEZIONE || ' ' || IMPORTODOC, '; ') FROM vlm_01m WHERE OPERMOMA = ? "
                                   "AND TIPOMOMA = 'AM' AND TCLIFOR = 'O' AND CONTO = '0302'"),
                    {operazione})
            .toString();
    }
    QString testfatt(qint64 ddt) {
        return db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = ?"), {ddt}).toString();
    }

    // The note opened in a delivery-note load window, on its foot.
    // A load's note, or with `reso` a return's, opened by its number from the search box.
    frmAcquisti* apreDdt(qint64 operazione, bool reso = false) {
        frmAcquisti* f = velmo::testing::apreFinestraAcquisti(reso, true);
        f->TXTTESTricerca->setText(QString::number(operazione));
        QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
        EXPECT_TRUE(f->st.OPERAZIONEaperta);
        return f;
    }
    // F11 > F1 on the invoice: the acquisition dialog with the supplier's notes, F9 on the
    // first row answered `risposta` (every row of its note, or that row alone; 0: not asked, as
    // after a No in the same run), then Esc. A
    // return's article bar has F11 off: its acquisition phase is opened as the key opens it.
    // `poi` runs on the dialog after that F9; `messaggi` are the messages the F9 shows after its
    // question, answered OK.
    void acquisisceDdt(frmAcquisti* f, int risposta, const std::function<void(sales::frmComodo&)>& prima = {},
                       const std::function<void(sales::frmComodo&)>& poi = {}, const QStringList& messaggi = {}) {
        if (f->resoFornitore())
            f->APREacquisizioni();
        else
            f->ESEGUEtasto(11);
        bool mostrato = false;
        dlg->onModal<sales::frmComodo>(QStringLiteral("frmComodo"), [&](sales::frmComodo& g) {
            mostrato = true;
            if (prima)
                prima(g);
            if (risposta)
                dlg->expectMsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT"), risposta);
            for (const QString& m : messaggi)
                dlg->expectMsgBox(m, dialogs::vbOK);
            QTest::keyClick(g.COrpo, Qt::Key_F9);
            if (poi)
                poi(g);
            QTest::keyClick(g.COrpo, Qt::Key_Escape);
        });
        QTest::keyClick(f->CMD(0), Qt::Key_F1);
        EXPECT_TRUE(mostrato);
        dlg->expectAllAnswered();
    }
    // Note 900 of 4 March 2026 taken whole into a new invoice the next day, the archive's
    // starting point taken before: the invoice's window and number.
    frmAcquisti* notaPresaInFattura(posting::verifica::Riferimento& base, QString& fattura) {
        ctx().ANNOcorrente = QStringLiteral("2026");
        ctx().DATAlavoro = QDate(2026, 3, 5);
        ddt(900, QDate(2026, 3, 4), QStringLiteral("B-900"));
        base = posting::verifica::riferimento(db());
        frmAcquisti* f = apreFattura();
        if (!f)
            return nullptr;
        fattura = f->TXTTESTricerca->text();
        acquisisceDdt(f, dialogs::vbYes);
        return f;
    }
};

// Both ways, for a note of the year invoiced in the year and for a December note invoiced at
// the turn of the year in the archive of its own year: the register of the note's month lists
// the invoice once, with the 17,60 of VAT its entry posts on the purchase VAT account; the note
// waits no longer ("Da fatturare" off, also when opened again), and the archive adds up.
TEST_F(DdtFatturatoTest, ADeliveryNoteInvoicedEitherWayIsInThePurchaseRegisterAndNoLongerToInvoice) {
    const struct Caso {
        const char* nome;
        bool nelPiede;
        QDate bolla;
        const char* dataFattura;
        const char* numeroFattura;
        const char* domanda; // the invoice's date of the next year, asked about
    } casi[] = {
        {"completata nel piede nello stesso anno", true, QDate(2026, 3, 4), "10/03/26", "FT-5", nullptr},
        {"di dicembre, completata nel piede con la fattura di gennaio", true, QDate(2025, 12, 28), "02/01/26", "FT-101",
         "La data 02/01/2026 è lontana dall'anno di lavoro"},
        {"presa nella fattura nello stesso anno", false, QDate(2026, 3, 4), "12/03/2026", "45", nullptr},
        {"di dicembre, presa nella fattura di fine anno", false, QDate(2025, 12, 20), "30/12/2025", "46", nullptr},
    };
    qint64 numero = 900;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx().ANNOcorrente = QString::number(c.bolla.year());
        ctx().DATAlavoro = c.bolla.addDays(1);
        const qint64 nota = numero++;
        ddt(nota, c.bolla, QStringLiteral("B-") + QString::number(nota));
        const auto base = posting::verifica::riferimento(db());
        QString fattura;
        if (c.nelPiede) {
            frmAcquisti* f = apreDdt(nota);
            ASSERT_TRUE(f->RStesta);
            EXPECT_TRUE(f->txtdafatturare->isChecked());
            f->ANAgrafica->setCurrentIndex(2);
            completaNelPiede(*f, c.numeroFattura, c.dataFattura, c.domanda);
            // Opened again as saved, on its foot: invoiced, no longer to be invoiced.
            EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
            EXPECT_FALSE(f->txtdafatturare->isChecked());
            EXPECT_EQ(f->txtPnumfat->text(), QLatin1String(c.numeroFattura));
            f->Unload();
            fattura = QString::number(nota);
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT FROM vlm_01tb WHERE OPERAZIONE = ?"), {nota}).toString(),
                      QLatin1String(c.numeroFattura));
        } else {
            frmAcquisti* f = apreFattura(QLatin1String(c.dataFattura), QLatin1String(c.numeroFattura));
            ASSERT_NE(f, nullptr);
            fattura = f->TXTTESTricerca->text();
            acquisisceDdt(f, dialogs::vbYes);
            f->Unload();
            // The note itself is no invoice: it stays out of the register.
            EXPECT_EQ(vatDellaRegistrazione(QString::number(nota)), QString());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(vatDellaRegistrazione(fattura), QStringLiteral("D 17.6"));
        const QString documento = QStringLiteral("FT ") + QLatin1String(c.numeroFattura);
        EXPECT_EQ(registro(c.bolla).filter(QRegularExpression(QStringLiteral("^(%1|%2) ").arg(fattura).arg(nota))),
                  QStringList{QStringLiteral("%1 %2 80,00 17,60").arg(fattura, documento)});
        EXPECT_EQ(testfatt(nota), QStringLiteral("N"));
        {
            frmAcquisti* n = apreDdt(nota);
            EXPECT_FALSE(n->txtdafatturare->isChecked());
            n->Unload();
        }
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

// The supplier's invoice for the note's 97,60 is one open item whichever road it took: loaded as
// an invoice taking the note, typed on the note's foot, or typed on the foot of a December note
// with January's invoice in the archive of the note's year. The row its entry wrote on FORN1 is
// open, so a payment naming the invoice finds 97,60 to settle, and the archive adds up.
TEST_F(DdtFatturatoTest, AnInvoiceIsTheSameOpenItemWhicheverRoadMadeIt) {
    const struct Caso {
        const char* nome;
        bool nelPiede;
        QDate bolla;
        const char* dataFattura;
        const char* numeroFattura;
        const char* domanda;
    } casi[] = {
        {"caricata come fattura", false, QDate(2026, 3, 4), "12/03/2026", "FT-54", nullptr},
        {"completata nel piede", true, QDate(2026, 3, 4), "10/03/26", "FT-55", nullptr},
        {"di dicembre, completata con la fattura di gennaio", true, QDate(2025, 12, 28), "02/01/26", "FT-70",
         "La data 02/01/2026 è lontana dall'anno di lavoro"},
    };
    qint64 numero = 920;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx().ANNOcorrente = QString::number(c.bolla.year());
        ctx().DATAlavoro = c.bolla.addDays(1);
        const qint64 nota = numero++;
        ddt(nota, c.bolla, QStringLiteral("B-") + QString::number(nota));
        const auto base = posting::verifica::riferimento(db());
        if (c.nelPiede) {
            frmAcquisti* f = apreDdt(nota);
            f->ANAgrafica->setCurrentIndex(2);
            completaNelPiede(*f, c.numeroFattura, c.dataFattura, c.domanda);
            f->Unload();
        } else {
            frmAcquisti* f = apreFattura(QLatin1String(c.dataFattura), QLatin1String(c.numeroFattura));
            ASSERT_NE(f, nullptr);
            acquisisceDdt(f, dialogs::vbYes);
            f->Unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString documento = QLatin1String(c.numeroFattura);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(SEZIONE || ' ' || IMPORTODOC || ' ' || "
                                             "UPPER(IFNULL(TESTPARTITA, '')), '; ') FROM vlm_01m WHERE TCLIFOR = 'F' AND "
                                             "CONTO = 'FORN1' AND DOCUMENTO = ?"),
                              {documento})
                      .toString(),
                  QStringLiteral("A 97.6 A"));
        const accounting::ControlloDocumento p =
            accounting::CONTROLLAdocumento(db(), documento, QStringLiteral("Fornitore"), QStringLiteral("FORN1"), false, false);
        dlg->expectAllAnswered();
        EXPECT_EQ(p.risultato, documento);
        EXPECT_EQ(p.residuo, vb::Currency::parse(QStringLiteral("97,60")));
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

// A note taken whole into an invoice, one of its rows then given back with F3 on the invoice
// (as the refusal to change an acquired row advises): the note waits to be invoiced again, and
// the next F11 > F1 lists that row (not "Nessun dato da acquisire."), which goes into the
// invoice again.
TEST_F(DdtFatturatoTest, ARowGivenBackFromAnInvoiceIsOfferedAgainByTheNextAcquisition) {
    posting::verifica::Riferimento base;
    QString fattura;
    frmAcquisti* f = notaPresaInFattura(base, fattura);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(testfatt(900), QStringLiteral("N"));
    EXPECT_EQ(righeDocumento(fattura), QStringLiteral(":Rif. DDT B-900 04/03/26:0:AM|LIB1:Libro uno:4:AM|LIB2:Libro due:2:AM"));

    // LIB1, the first row taken (the list shows the last on top), given back.
    ASSERT_EQ(f->COrpo->rowCount(), 3);
    f->COrpo_ItemClick(1);
    ASSERT_EQ(f->txtcodart->text(), QLatin1String("LIB1"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE IL CARICO ? "), dialogs::vbYes);
    f->ESEGUEtasto(3);
    dlg->expectAllAnswered();
    EXPECT_EQ(righeDocumento(fattura), QStringLiteral(":Rif. DDT B-900 04/03/26:0:AM|LIB2:Libro due:2:AM"));
    EXPECT_EQ(testfatt(900), QStringLiteral("S"));

    int elencate = -1;
    acquisisceDdt(f, dialogs::vbYes, [&](sales::frmComodo& g) { elencate = g.COrpo->rowCount(); });
    EXPECT_EQ(elencate, 1);
    EXPECT_EQ(righeDocumento(fattura).count(QStringLiteral("LIB1:Libro uno:4:AM")), 1);
    EXPECT_EQ(testfatt(900), QStringLiteral("N"));
    f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A note taken whole into an invoice, LIB1 given back with F3 on the invoice: the note waits
// again. Its foot saved with "Da fatturare" unticked, it is the person's "Da NON fatturare", and
// stays so when a row is typed into the note and when LIB2 too comes back from the invoice: it
// opens unticked and no acquisition offers it.
TEST_F(DdtFatturatoTest, ANoteSavedNotToInvoiceStaysSoAfterARowGivenBackAndOneTyped) {
    posting::verifica::Riferimento base;
    QString fattura;
    frmAcquisti* f = notaPresaInFattura(base, fattura);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(testfatt(900), QStringLiteral("N"));
    // F3 on a row of the invoice, the one of `codice`.
    auto restituisce = [&](frmAcquisti* g, const char* codice) {
        for (int r = 0; r < g->COrpo->rowCount(); ++r)
            if (g->COrpo->item(r, 0)->text() == QLatin1String(codice)) {
                g->COrpo_ItemClick(r);
                break;
            }
        ASSERT_EQ(g->txtcodart->text(), QLatin1String(codice));
        dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE IL CARICO ? "), dialogs::vbYes);
        g->ESEGUEtasto(3);
        dlg->expectAllAnswered();
    };
    restituisce(f, "LIB1");
    EXPECT_EQ(testfatt(900), QStringLiteral("S"));
    f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));

    frmAcquisti* n = apreDdt(900);
    n->ANAgrafica->setCurrentIndex(2);
    ASSERT_TRUE(n->txtdafatturare->isChecked());
    n->txtdafatturare->click();
    n->ESEGUEtasto(4);
    dlg->expectAllAnswered();
    ASSERT_EQ(testfatt(900), QStringLiteral("N"));
    // Two copies of LIB2 at 20,00 typed into the note.
    n->scheda(1);
    n->txtcodart->setText(QStringLiteral("LIB2"));
    n->CARICAarticolo();
    n->txtqua->setText(QStringLiteral("2"));
    n->txtpre->setText(QStringLiteral("20"));
    n->TXTSCO1->clear();
    n->ESEGUEtasto(9);
    dlg->expectAllAnswered();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01cb WHERE OPERAZIONE = 900")).toInt(), 3);
    EXPECT_EQ(testfatt(900), QStringLiteral("N"));
    n->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmAcquisti* g = velmo::testing::apreFinestraAcquisti();
    g->TXTTESTricerca->setText(fattura);
    QTest::keyClick(g->TXTTESTricerca, Qt::Key_Return);
    ASSERT_TRUE(g->st.OPERAZIONEaperta);
    g->scheda(1);
    restituisce(g, "LIB2");
    EXPECT_EQ(testfatt(900), QStringLiteral("N"));
    g->ESEGUEtasto(11);
    dlg->expectMsgBox(QStringLiteral("Nessun dato da acquisire."), dialogs::vbOK);
    g->ACQUISISCEddt();
    dlg->expectAllAnswered();
    g->acqfine_Click();
    g->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        frmAcquisti* m = apreDdt(900);
        m->ANAgrafica->setCurrentIndex(2);
        EXPECT_FALSE(m->txtdafatturare->isChecked());
        m->Unload();
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A completed note saved again with "Da fatturare" ticked by hand stays invoiced: the box
// cannot make it wait for an invoice it has.
TEST_F(DdtFatturatoTest, ACompletedNoteStaysInvoicedWhateverItsBox) {
    ctx().ANNOcorrente = QStringLiteral("2026");
    ddt(900, QDate(2026, 3, 4), QStringLiteral("B-900"));
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* f = apreDdt(900);
    f->ANAgrafica->setCurrentIndex(2);
    QTest::keyClicks(f->txtPnumfat, QStringLiteral("FT-5"));
    f->txtPdatafat->setText(QStringLiteral("10/03/26"));
    QTest::keyClick(f->txtPdatafat, Qt::Key_F4);
    ASSERT_EQ(testfatt(900), QStringLiteral("N"));
    f->txtdafatturare->click();
    ASSERT_TRUE(f->txtdafatturare->isChecked());
    f->ESEGUEtasto(4);
    dlg->expectAllAnswered();
    EXPECT_FALSE(f->txtdafatturare->isChecked());
    EXPECT_EQ(testfatt(900), QStringLiteral("N"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A return to the supplier by delivery note is invoiced by the supplier's credit note: given on
// its foot (F3 opens its number), the return waits no longer ("Da fatturare" off, also when
// opened again) and stands in the purchase register with it.
TEST_F(DdtFatturatoTest, AReturnByDeliveryNoteCompletedWithItsCreditNoteIsNoLongerToInvoice) {
    ctx().ANNOcorrente = QStringLiteral("2026");
    ctx().DATAlavoro = QDate(2026, 3, 5);
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (TIPO, OPERAZIONE, CLIFOR, TCLIFOR, DATA, BOLLA, DATABOLLA, FAT, "
                                "TESTFATT, CODIVA, TOTALEL, ARTICV, MENUPROV) VALUES ('BF', 910, 'FORN1', 'F', "
                                "'2026-03-04', 'R-910', '2026-03-04', '', 'S', '', 20, 2, 'DF')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01cb (TIPO, OPERAZIONE, NUMRIG, CODICE, DESCRIZ, QUA, COLLI, PREZZO, SCO1, "
                                "SCO2, SCO3, SCO4, TQUA, CLIFOR, TCLIFOR, CODIVA, DATAOP, OPE_ACQU, TEST_ACQU, OPEFATDIF) "
                                "VALUES ('BF', 910, 1, 'LIB1', 'Libro uno', 2, 1, 10, 0, 0, 0, 0, 'BF', 'FORN1', 'F', "
                                "'22', '2026-03-04', 0, 'N', 0)"));
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* f = apreDdt(910, true);
    ASSERT_TRUE(f->st.OPERAZIONEaperta);
    EXPECT_TRUE(f->txtdafatturare->isChecked());
    f->ANAgrafica->setCurrentIndex(2);
    f->ESEGUEtasto(3);
    completaNelPiede(*f, "NC-7", "10/03/26");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT FROM vlm_01tb WHERE OPERAZIONE = 910")).toString(),
              QStringLiteral("NC-7"));
    EXPECT_FALSE(f->txtdafatturare->isChecked());
    f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(testfatt(910), QStringLiteral("N"));
    frmAcquisti* n = apreDdt(910, true);
    EXPECT_FALSE(n->txtdafatturare->isChecked());
    n->Unload();
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A supplier's note numbered "BL-3002" keeps its letters where it is named: in the question
// that offers all its rows and in the invoice's reference row; another note "XY-3002" of the
// same day stays out of it. The list's column shows the number's last four characters.
TEST_F(DdtFatturatoTest, AnAcquiredNoteKeepsTheLettersOfItsNumber) {
    ctx().ANNOcorrente = QStringLiteral("2026");
    ddt(900, QDate(2026, 3, 5), QStringLiteral("BL-3002"));
    ddt(901, QDate(2026, 3, 5), QStringLiteral("XY-3002"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = GIACENZA * 2"));
    db().execute(QStringLiteral("UPDATE vlm_01s SET GIACOLLI = GIACOLLI * 2, ACQUISTO = ACQUISTO * 2"));
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* f = apreFattura(QStringLiteral("12/03/2026"), QStringLiteral("47"));
    ASSERT_NE(f, nullptr);
    const QString fattura = f->TXTTESTricerca->text();
    acquisisceDdt(f, dialogs::vbYes, [](sales::frmComodo& g) {
        ASSERT_EQ(g.COrpo->rowCount(), 4);
        EXPECT_EQ(g.COrpo->item(0, sales::acquisizione::C_NUMDATA - 1)->text(), QStringLiteral("3002 05/03/26"));
    });
    EXPECT_TRUE(dlg->messages().contains(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT BL-3002 "
                                                        "05/03/26 ?")))
        << dlg->messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(IFNULL(CODICE, '') || ':' || DESCRIZ, '|') FROM "
                                         "(SELECT * FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG)"),
                          {fattura})
                  .toString(),
              QStringLiteral(":Rif. DDT BL-3002 05/03/26|LIB1:Libro uno|LIB2:Libro due"));
    EXPECT_EQ(testfatt(900), QStringLiteral("N"));
    EXPECT_EQ(testfatt(901), QStringLiteral("S"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A note taken whole into a new invoice (F11 > F1, F9 answered Yes): the invoice's header holds
// what its rows and VAT summary carry, in the window and as saved: the goods' value, copies,
// packages and weight (0,5 kg a copy), with a row discounted or a row at price 0 too (taken
// without the price-0 question).
TEST_F(DdtFatturatoTest, ANoteTakenWholeGivesTheInvoiceHeaderTheTotalsOfItsRows) {
    const struct Caso {
        const char* nome;
        const char* riga;     // what the note's rows differ by
        const char* totale;   // the goods' value: 4 x LIB1 at 10,00 and 2 x LIB2 at 20,00 as changed
        const char* iva;      // its VAT at 22%
    } casi[] = {
        {"a prezzo pieno", nullptr, "80", "17.60"},
        {"LIB1 scontato del 10%", "UPDATE vlm_01cb SET SCO1 = 10 WHERE NUMRIG = 1", "76", "16.72"},
        {"LIB2 a prezzo 0", "UPDATE vlm_01cb SET PREZZO = 0 WHERE NUMRIG = 2", "40", "8.80"},
    };
    ctx().ANNOcorrente = QStringLiteral("2026");
    ctx().DATAlavoro = QDate(2026, 3, 5);
    qint64 nota = 900;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++nota;
        ddt(nota, QDate(2026, 3, 4), QStringLiteral("B-") + QString::number(nota));
        if (c.riga)
            db().execute(QLatin1String(c.riga) + QStringLiteral(" AND OPERAZIONE = ?"), {nota});
        db().execute(QStringLiteral("UPDATE vlm_01tb SET TOTALEL = ? WHERE OPERAZIONE = ?"),
                     {velmo::testing::eur(c.totale).toVariant(), nota});
        const auto base = posting::verifica::riferimento(db());
        frmAcquisti* f = apreFattura(QStringLiteral("12/03/2026"), QStringLiteral("FT-") + QString::number(nota));
        ASSERT_NE(f, nullptr);
        const QString fattura = f->TXTTESTricerca->text();
        acquisisceDdt(f, dialogs::vbYes);
        // Value, copies, packages, weight; the summary's taxable amount and VAT.
        QStringList atteso;
        for (const char* v : {c.totale, "6", "2", "3", c.totale, c.iva})
            atteso << posting::calcolo::testoImporto(velmo::testing::eur(v));
        auto testata = [&] {
            db::Recordset r = db().openRecordset(
                QStringLiteral("SELECT t.TOTALEL, t.ARTICV, t.TOTCOLLI, t.PESO, i.TOTIMP1, i.TOTIVA1 FROM vlm_01t t "
                               "JOIN vlm_01i i ON i.OPERMAGA = t.OPERAZIONE AND i.TIPO = t.TIPO "
                               "WHERE t.OPERAZIONE = ? AND t.TIPO = 'AM'"),
                {fattura});
            QStringList out;
            if (!r.EOF_())
                for (const char* campo : {"TOTALEL", "ARTICV", "TOTCOLLI", "PESO", "TOTIMP1", "TOTIVA1"})
                    out << posting::calcolo::testoImporto(r[QLatin1String(campo)].cur());
            return out;
        };
        EXPECT_EQ(testata(), atteso);
        EXPECT_EQ(f->TXTTOTOPE->text(), vb::Format(velmo::testing::eur(c.totale).toDouble(), QStringLiteral("0.00")));
        f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(testata(), atteso);
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

// A return to the supplier by delivery note taken into the supplier's credit note (F11 > F1 in
// the return window), whole (F9 answered Yes: its reference row, then its rows), row by row (F9
// answered No, then F9 on the second row), or one row taken and given back with F3: the credit
// note holds the returned goods as returns, 40,00 with 8,80 of VAT for the whole note; the note
// waits no longer once all of it is taken; the stock and the supplier's returns stay as the note
// counted them (the goods left once). The credit note deleted, the note waits again with its
// rows open, and every counter is as before.
TEST_F(DdtFatturatoTest, AReturnNoteTakenIntoTheCreditNoteAndGivenBackWhenItIsDeleted) {
    const struct Caso {
        const char* nome;
        int risposta;   // to "Si vogliono acquisire tutte le righe ...?" (after a No it is asked no more)
        bool seconda;   // then F9 on the second row
        bool storno;    // then F3 on the first row
        const char* righe;
        const char* totale;
        const char* iva;
        const char* testfatt;
    } casi[] = {
        {"tutto il ddt", dialogs::vbYes, false, false,
         ":Rif. DDT R-910 04/03/26:0:BF|LIB1:Libro uno:2:BF|LIB2:Libro due:1:BF", "40", "8.80", "N"},
        {"riga per riga", dialogs::vbNo, true, false, "LIB1:Libro uno:2:BF|LIB2:Libro due:1:BF", "40", "8.80", "N"},
        {"una riga presa e stornata", 0, false, true, "", "0", "0", "S"},
    };
    ctx().ANNOcorrente = QStringLiteral("2026");
    ctx().DATAlavoro = QDate(2026, 3, 5);
    reso(910, QDate(2026, 3, 4), QStringLiteral("R-910"));
    const QStringList prima = statoReso(910);
    const auto base = posting::verifica::riferimento(db());
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        frmAcquisti* f = apreNotaCredito(QStringLiteral("10/03/2026"), QStringLiteral("NC-") + QString::number(++n));
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->TI_PO, QStringLiteral("BF"));
        ASSERT_TRUE(f->st.OPERAZIONEaperta);
        const QString nota = f->TXTTESTricerca->text();
        acquisisceDdt(
            f, c.risposta, [](sales::frmComodo& g) { ASSERT_EQ(g.COrpo->rowCount(), 2); },
            [&](sales::frmComodo& g) {
                // The question is asked once: F9 takes the chosen row alone from then on.
                if (c.seconda) {
                    g.COrpo_ItemClick(2);
                    QTest::keyClick(g.COrpo, Qt::Key_F9);
                }
                if (c.storno) {
                    g.COrpo_ItemClick(1);
                    dlg->expectMsgBox(QString::fromUtf8("Attenzione: Stornare la quantità acquisita ? "), dialogs::vbYes);
                    QTest::keyClick(g.COrpo, Qt::Key_F3);
                    EXPECT_EQ(g.COrpo->item(0, sales::acquisizione::C_STATO - 1)->text(), QString());
                }
            });
        EXPECT_FALSE(dlg->messages().join(QLatin1Char('\n')).contains(QStringLiteral("Anomalia")))
            << dlg->messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(righeDocumento(nota), QLatin1String(c.righe));
        db::Recordset t = db().openRecordset(
            QStringLiteral("SELECT t.TOTALEL, i.TOTIMP1, i.TOTIVA1 FROM vlm_01t t JOIN vlm_01i i ON "
                           "i.OPERMAGA = t.OPERAZIONE AND i.TIPO = t.TIPO WHERE t.OPERAZIONE = ? AND t.TIPO = 'BF'"),
            {nota});
        ASSERT_FALSE(t.EOF_());
        EXPECT_EQ(t[QStringLiteral("TOTALEL")].cur(), velmo::testing::eur(c.totale));
        EXPECT_EQ(t[QStringLiteral("TOTIMP1")].cur(), velmo::testing::eur(c.totale));
        EXPECT_EQ(t[QStringLiteral("TOTIVA1")].cur(), velmo::testing::eur(c.iva));
        t.Close();
        EXPECT_EQ(testfatt(910), QLatin1String(c.testfatt));
        // The goods left once, with the note: stock and returns as the note put them.
        const QStringList dopo = statoReso(910);
        EXPECT_EQ(dopo.mid(0, 6), prima.mid(0, 6));
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));

        f->ANAgrafica->setCurrentIndex(0);
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare"), dialogs::vbYes);
        dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione"), dialogs::vbYes);
        f->ESEGUEtasto(3);
        dlg->expectAllAnswered();
        f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(righeDocumento(nota), QString());
        EXPECT_EQ(statoReso(910), prima);
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

// A whole-note pass that takes none of its rows (another workstation took them meanwhile)
// writes nothing into the invoice or the credit note: no reference row stays behind alone.
TEST_F(DdtFatturatoTest, AWholeNotePassThatTakesNoRowLeavesNoReferenceRow) {
    ctx().ANNOcorrente = QStringLiteral("2026");
    ctx().DATAlavoro = QDate(2026, 3, 5);
    ddt(900, QDate(2026, 3, 4), QStringLiteral("B-900"));
    reso(910, QDate(2026, 3, 4), QStringLiteral("R-910"));
    const auto base = posting::verifica::riferimento(db());
    for (const bool credito : {false, true}) {
        SCOPED_TRACE(credito ? "nota credito" : "fattura");
        const qint64 nota = credito ? 910 : 900;
        frmAcquisti* f = credito ? apreNotaCredito(QStringLiteral("10/03/2026"), QStringLiteral("NC-9"))
                                 : apreFattura(QStringLiteral("10/03/2026"), QStringLiteral("FT-9"));
        ASSERT_NE(f, nullptr);
        const QString documento = f->TXTTESTricerca->text();
        // The pass is refused whole, once, naming the note.
        const QString presa = QString::fromUtf8("Attenzione: Il DDT %1 04/03/26 è in acquisizione da un'altra postazione: "
                                                "nessuna riga acquisita.")
                                  .arg(credito ? QStringLiteral("R-910") : QStringLiteral("B-900"));
        acquisisceDdt(
            f, dialogs::vbYes,
            [&](sales::frmComodo&) {
                db().execute(QStringLiteral("UPDATE vlm_01cb SET TEST_ACQU = 'S' WHERE OPERAZIONE = ?"), {nota});
            },
            {}, {presa});
        EXPECT_EQ(righeDocumento(documento), QString());
        db().execute(QStringLiteral("UPDATE vlm_01cb SET TEST_ACQU = 'N' WHERE OPERAZIONE = ?"), {nota});
        f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

} // namespace
