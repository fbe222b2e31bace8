// The movement cards of the card viewer: the article card over this year's rows and the delivery
// documents' rows, with its line rules, closing lines, filters and detail; the customer card;
// the producers of a supplier.
#include "articles/fixture.h"

#include "platform/files.h"
#include "registries/frmHelp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace velmo;
using registries::frmHelp;
using registries::RichiestaScheda;
using vb::Currency;

namespace {

// Seeds one archive for the card tests and opens a card through mostra(), which hands back a copy
// of what it showed. The expected lines, counts and prices in the tests are worked out from the
// rows inserted in SetUp(), so a row added or changed there shifts the assertions of several tests
// at once.
class SchedeTest : public articles::test::ArticoliTest {
protected:
    // The base SetUp() comes first because arc and ctx() are used right after it.
    // PREZZIivacompresa is "S", prices with VAT included, which together with the 10% code makes
    // the credit note's 22 read as 20 on the article card.
    void SetUp() override {
        ArticoliTest::SetUp();
        ctx().PREZZIivacompresa = QStringLiteral("S");
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '10', 'Iva 10', 10)"));
        Art a;
        a.codice = QStringLiteral("LIB1");
        a.descriz = QStringLiteral("Il libro");
        a.giacenza = 7;
        articolo(a);
        // There is no WHERE, so every article present at this point gets the 10% code. An article
        // that a test adds later does not, which is why the opening stock test sets CODIVA for its
        // own.
        arc->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '10'"));
        arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, CITTA) VALUES ('ROSSI', 'Mario Rossi', 'Torino')"));
        // Headers and rows: a sale invoiced, a credit note, a booking of a school, a sale acquired
        // into another document, a change of stock by hand and a delivery note.
        struct T {
            // One document header per entry. Only operation 1 has an invoice number, and with it a
            // DATAFAT; only operation 3 gets school, class and section. These are the differences
            // the detail texts are later checked on.
            int op;
            const char *tipo, *clifor, *nome, *fat, *data;
        };
        for (const T& t : {T{1, "VF", "ROSSI", "Mario Rossi", "15", "2024-02-01"}, T{2, "NC", "ROSSI", "Mario Rossi", "", "2024-02-10"},
                           T{3, "VF", "BIANCHI", "Anna Bianchi", "", "2024-03-01"}, T{4, "VF", "ROSSI", "Mario Rossi", "", "2024-03-05"}})
            arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, FAT, DATAFAT, DATA, SCUOLA, "
                                        "CLASSE, SEZIONE) VALUES (?, ?, ?, 'C', ?, ?, ?, ?, ?, ?, ?)"),
                         {t.op, QString::fromLatin1(t.tipo), QString::fromLatin1(t.clifor), QString::fromLatin1(t.nome),
                          QString::fromLatin1(t.fat), t.fat[0] ? QVariant(QDate(2024, 2, 1)) : QVariant(),
                          QDate::fromString(QString::fromLatin1(t.data), Qt::ISODate),
                          t.op == 3 ? QVariant(QStringLiteral("LICEO X")) : QVariant(), t.op == 3 ? QVariant(QStringLiteral("3")) : QVariant(),
                          t.op == 3 ? QVariant(QStringLiteral("B")) : QVariant()});
        // One article row per operation, all on LIB1 with NUMRIG 1. Rows with op above 0 are filed
        // under ROSSI, even that of booking 3 whose header names BIANCHI: the article card is
        // expected to show the header's party, while the customer card of ROSSI counts the booking
        // too.
        struct R {
            int op;
            const char *tipo, *tqua;
            double qua, prezzo, sco1;
            int acquisita;
            const char* data;
        };
        // Operation 4 has 99 in OPE_ACQU, which marks it as taken into another document and keeps
        // it off the cards. The -9999 row has no header and no party: it is the change of stock by
        // hand, and its operation reads 0 on the card.
        for (const R& r : {R{1, "VF", "VE", 2, 12, 0, 0, "2024-02-01"}, R{2, "NC", "VE", 1, 22, 0, 0, "2024-02-10"},
                           R{3, "VF", "VP", 1, 12, 0, 0, "2024-03-01"}, R{4, "VF", "VE", 5, 12, 0, 99, "2024-03-05"},
                           R{-9999, "VG", "VG", 3, 0, 0, 0, "2024-01-15"}})
            arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1, MAGA, "
                                        "CLIFOR, TCLIFOR, DATAOP, OPE_ACQU) VALUES (?, ?, 1, 'LIB1', ?, ?, ?, ?, 'DP', ?, ?, ?, ?)"),
                         {r.op, QString::fromLatin1(r.tipo), QString::fromLatin1(r.tqua), r.qua, r.prezzo, r.sco1,
                          r.op > 0 ? QVariant(QStringLiteral("ROSSI")) : QVariant(), r.op > 0 ? QVariant(QStringLiteral("C")) : QVariant(),
                          QDate::fromString(QString::fromLatin1(r.data), Qt::ISODate), r.acquisita});
        // Delivery documents live in their own pair of tables, vlm_01tb for headers and vlm_01cb
        // for rows. BOLLA is set but no DATABOLLA, so the detail of this row is expected as a bare
        // "DDT 7", without a date.
        arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, BOLLA, DATA) VALUES "
                                    "(10, 'VF', 'ROSSI', 'C', 'Mario Rossi', '7', '2024-04-01')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, CLIFOR, "
                                    "TCLIFOR, DATAOP) VALUES (10, 'VF', 1, 'LIB1', 'VE', 4, 12, 'DP', 'ROSSI', 'C', '2024-04-01')"));
    }
    // The form instances are destroyed before the base TearDown(), so that none of them outlives
    // what the base fixture set up, and the next test starts from a new card.
    void TearDown() override {
        forms::destroyInstances();
        ArticoliTest::TearDown();
    }
    // The card shown: its caption and lines ("cell|cell|..." of the shown columns).
    struct Vista {
        // terzo is the third field of the card's head and etichetta its label: the stock for an
        // article, the town for a customer or teacher, the balance for an account card. dettagli
        // runs parallel to righe, so dettagli[i] is the detail of line righe[i].
        QString titolo, codice, descrizione, terzo, etichetta;
        QStringList righe, dettagli;
    };
    // Opens the card, copies it into a Vista, runs anche on the open card and closes it with Esc.
    // The copy is taken before anche, so filters applied there do not show in the returned Vista.
    // It expects the card to open: for a request that should yield none, call mostraScheda() or
    // PREPARAhelp() directly.
    Vista mostra(RichiestaScheda r, const std::function<void(frmHelp&)>& anche = {}) {
        Vista v;
        // The handler is registered before mostraScheda() because it runs while the modal card is
        // up. It may hold v and anche by reference, since the modal ends before mostra() returns.
        dlg->onModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& h) {
            v.titolo = h.windowTitle();
            v.codice = h.TXTCODICE->text();
            v.descrizione = h.Txtdescriz->text();
            v.terzo = h.Txtcitta->text();
            v.etichetta = h.Lblcitta->text();
            for (int i = 0; i < h.modello().righe(); ++i) {
                QStringList c;
                // value(k) gives an empty text for a cell the line does not hold, so each line has
                // the same number of separators and the tests can pick cells by position.
                for (int k = 0; k < h.modello().columnCount(); ++k)
                    c << h.modello().riga(i).colonne.value(k);
                v.righe << c.join(u'|');
                v.dettagli << h.modello().riga(i).tag.toString();
            }
            // The default argument is an empty std::function, and calling that would throw; hence
            // the test before the call.
            if (anche)
                anche(h);
            h.ESEGUEtastoESC();
        });
        EXPECT_TRUE(registries::mostraScheda(r));
        return v;
    }
};

TEST_F(SchedeTest, TheArticleCardListsItsMovementsWithTheirRulesAndClosesWithTheSummary) {
    RichiestaScheda r;
    // Lower case on purpose of the check: the other tests ask for "SCHEART", and both spellings
    // must open the same card.
    r.tipoScheda = QStringLiteral("scheart");
    r.codice1 = QStringLiteral("LIB1");
    // The opening 2 comes back in the first line of the summary and the 7 in its last. The 7 is
    // also the stock SetUp() gives LIB1, so the two figures have to be changed together.
    r.giacenzaIniziale = Currency::fromInt(2);
    r.giacenza = Currency::fromInt(7);
    const Vista v = mostra(r);
    // The caption counts the rows listed of the documents, its first source; the acquired sale is
    // not listed, nor counted, and the delivery note's row is listed but not counted.
    EXPECT_EQ(v.titolo, QStringLiteral("Archivio movimenti di magazzino (4 record selezionati)"));
    EXPECT_EQ(v.codice + u'|' + v.descrizione + u'|' + v.terzo, QStringLiteral("LIB1|Il libro|7"));
    EXPECT_EQ(v.etichetta, QStringLiteral("* Giacenza *"));
    // ASSERT rather than EXPECT, because the lines below index righe and dettagli up to 4 and
    // would read past the end of a shorter list.
    ASSERT_GE(v.righe.size(), 5);
    // By date: the change of stock by hand first; a credit note's row reads as a return, its price
    // without VAT (22 / 1,1); the delivery note's rows after those of the documents.
    EXPECT_EQ(v.righe[0], QStringLiteral("|Variazione giacenza|15/01/24|0|Variazione giacenza|3|0"));
    // The cells are party, name, date, operation, movement, quantity and price. A sale keeps its
    // price of 12 with VAT included; only the return on the next line is expected with the VAT
    // taken off.
    EXPECT_EQ(v.righe[1], QStringLiteral("ROSSI|Mario Rossi|01/02/24|1|Vendita|2|12"));
    EXPECT_EQ(v.righe[2], QStringLiteral("ROSSI|Mario Rossi|10/02/24|2|Reso da cli.|1|20"));
    // TQUA 'VP' reads as a booking. The party shown is BIANCHI, from the header, although the row
    // itself carries ROSSI.
    EXPECT_EQ(v.righe[3], QStringLiteral("BIANCHI|Anna Bianchi|01/03/24|3|Prenotaz.|1|12"));
    EXPECT_EQ(v.righe[4], QStringLiteral("ROSSI|Mario Rossi|01/04/24|10|Vendita|4|12"));
    EXPECT_EQ(v.dettagli[1], QStringLiteral("Fattura 15 del 01/02/2024"));
    EXPECT_EQ(v.dettagli[3], QStringLiteral("Cliente: Anna Bianchi -Scuola LICEO X ,Classe 3 ,Sezione B"));
    EXPECT_EQ(v.dettagli[4], QStringLiteral("DDT 7"));
    // The summary: opening stock, the totals by movement type, and the stock the editor showed.
    const QString chiusura = v.righe.mid(5).join(u'\n');
    // contains() is used because the totals by movement type that stand between the two stock
    // lines are not pinned here; only the opening and closing figures are.
    EXPECT_TRUE(chiusura.contains(QStringLiteral("|Giacenza iniziale||||2"))) << chiusura.toStdString();
    EXPECT_TRUE(chiusura.contains(QStringLiteral("|Giacenza finale||||7"))) << chiusura.toStdString();
}

// The opening stock carried over from last year is stored at the last purchase price, without
// VAT: the card shows it as stored, 1,00, whether the company's prices include VAT or not (taken
// off 22% it would read 0,82).
TEST_F(SchedeTest, TheOpeningStockShowsItsCostPriceAsStored) {
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '22', 'Iva 22', 22)"));
    Art a;
    a.codice = QStringLiteral("LIB2");
    a.descriz = QStringLiteral("Il quaderno");
    a.giacenza = 10;
    articolo(a);
    // The WHERE keeps LIB1 at its 10% code. PREZZOA and the price of the row below are both 1, so
    // the card's expected price is the same figure as the article's purchase price.
    arc->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22', PREZZOA = 1 WHERE CODICE = 'LIB2'"));
    // A 'GI' row belongs to no document: operation -9999, no header, no party. It has the earliest
    // date, so it is expected as the first line of the card.
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, DATAOP, "
                                "OPE_ACQU) VALUES (-9999, 'GI', 1, 'LIB2', 'GI', 10, 1, 'DP', '2024-01-01', 0)"));
    // The same stored row is read under both settings. The setting is changed before the card is
    // opened, and a new request is built each time, so nothing carries over from the first pass.
    for (const char* ivaCompresa : {"S", "N"}) {
        SCOPED_TRACE(ivaCompresa);
        ctx().PREZZIivacompresa = QLatin1String(ivaCompresa);
        RichiestaScheda r;
        r.tipoScheda = QStringLiteral("SCHEART");
        r.codice1 = QStringLiteral("LIB2");
        const Vista v = mostra(r);
        ASSERT_FALSE(v.righe.isEmpty());
        EXPECT_EQ(v.righe[0], QStringLiteral("|Giacenza iniziale|01/01/24|0|Giacenza iniziale|10|1"));
    }
}

// A credit note's kind stands for the row's movement type only as the kind is stored ("NC"); an
// article with rows on delivery documents alone is counted by those.
TEST_F(SchedeTest, TheMovementLabelTakesTheKindAsStoredAndTheCaptionCountsTheDeliveryDocumentsAlone) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, DATA) VALUES "
                                "(5, 'nc', 'ROSSI', 'C', 'Mario Rossi', '2024-05-02')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, CLIFOR, "
                                "TCLIFOR, DATAOP, OPE_ACQU) VALUES (5, 'nc', 1, 'LIB1', 'VE', 1, 12, 'DP', 'ROSSI', 'C', "
                                "'2024-05-02', 0)"));
    RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHEART");
    r.codice1 = QStringLiteral("LIB1");
    const Vista v = mostra(r);
    QStringList etichette;
    // Sections 3 and 4 are the operation and the movement, so "ROSSI|Mario Rossi|10/02/24|2|Reso
    // da cli.|1|20" gives "2|Reso da cli.". Keeping the operation ties each label to its row: rows
    // 2 and 5 both have TQUA 'VE' and differ in the case of their kind.
    for (const QString& riga : v.righe)
        etichette << riga.section(u'|', 3, 4);
    EXPECT_TRUE(etichette.contains(QStringLiteral("2|Reso da cli."))) << etichette.join(u',').toStdString();
    EXPECT_TRUE(etichette.contains(QStringLiteral("5|Vendita"))) << etichette.join(u',').toStdString();

    // Emptying vlm_01c leaves LIB1 with the single row of delivery note 10 in vlm_01cb. The count
    // then comes from there, and the caption turns to the singular.
    arc->execute(QStringLiteral("DELETE FROM vlm_01c"));
    const Vista solo = mostra(r);
    EXPECT_EQ(solo.titolo, QStringLiteral("Archivio movimenti di magazzino (1 record selezionato)"));
}

// An article never moved opens no card: the row keys' card says so, the editor's stays silent.
TEST_F(SchedeTest, AnArticleNeverMovedIsToldOnlyWhenTheCallerAsks) {
    Art a;
    a.codice = QStringLiteral("LIB9");
    a.descriz = QStringLiteral("Mai venduto");
    articolo(a);
    RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHEART");
    r.codice1 = QStringLiteral("LIB9");
    // avvisaSeVuota is still at its default here: the call must return false without any message
    // box, as none has been announced to dlg.
    EXPECT_FALSE(registries::mostraScheda(r));
    r.avvisaSeVuota = true;
    // The expected box is queued before the call that raises it, and expectAllAnswered() then
    // proves that it did appear. The return value is false either way, so it cannot tell the
    // silent case from the announced one.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non movimentato !"), dialogs::vbOK);
    EXPECT_FALSE(registries::mostraScheda(r));
    dlg->expectAllAnswered();
    // With movements the card opens and nothing is said.
    r.codice1 = QStringLiteral("LIB1");
    EXPECT_FALSE(mostra(r).righe.isEmpty());
}

TEST_F(SchedeTest, TheArticleCardKeepsOnlyBookingsOrSalesAndShowsTheDetailOfALine) {
    RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHEART");
    r.codice1 = QStringLiteral("LIB1");
    QStringList prenotazioni;
    // Starts at -1 so that the 0 expected at the end can only come from the handler having run,
    // not from a variable left untouched.
    int righeDopoF6 = -1;
    mostra(r, [&](frmHelp& h) {
        // The index of keyButton() is not the number of the function key: button 5 is the one
        // captioned F4.
        EXPECT_EQ(h.keyButton(5)->text(), QStringLiteral("F&4 Visualizza solo prenotazioni"));
        // A click on a line shows its detail.
        dlg->expectMsgBox(QStringLiteral("Fattura 15 del 01/02/2024"), dialogs::vbOK);
        QTest::mouseClick(h.LISTA->viewport(), Qt::LeftButton, {}, h.LISTA->visualRect(h.modello().index(1, 0)).center());
        EXPECT_EQ(h.LISTA->currentIndex().row(), 1);
        h.keyButton(5)->click();
        for (int i = 0; i < h.modello().righe(); ++i)
            prenotazioni << h.modello().riga(i).colonne.value(4);
        // The second filter works on what the first one left. Only the booking is still listed,
        // and it is no sale, so no line remains; on the full list the sales would have stayed.
        h.keyButton(6)->click();
        righeDopoF6 = h.modello().righe();
    });
    EXPECT_EQ(prenotazioni, QStringList{QStringLiteral("Prenotaz.")});
    EXPECT_EQ(righeDopoF6, 0);
}

TEST_F(SchedeTest, ACustomerCardShowsTheCustomerAskedForAndBothKindsOfDocuments) {
    RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHECLI");
    r.codice1 = QStringLiteral("ROSSI");
    const Vista v = mostra(r);
    // Three rows of the documents (the acquired sale is no valid movement: its copy stands) and
    // the delivery note's row.
    EXPECT_EQ(v.codice + u'|' + v.descrizione + u'|' + v.terzo, QStringLiteral("ROSSI|Mario Rossi|Torino"));
    EXPECT_TRUE(v.titolo.startsWith(QStringLiteral("Archivio movimenti di magazzino cliente  ("))) << v.titolo.toStdString();
    EXPECT_EQ(v.righe.size(), 5);
    // Lines of a customer card begin with the article code, where those of the article card begin
    // with the party.
    EXPECT_TRUE(v.righe.last().startsWith(QStringLiteral("LIB1|")));

    // A customer without movements has no card.
    RichiestaScheda vuota;
    vuota.tipoScheda = QStringLiteral("SCHECLI");
    vuota.codice1 = QStringLiteral("NESSUNO");
    // PREPARAhelp() is called directly, since it already reports by its result that there is
    // nothing to show; no modal is opened and no handler is needed.
    EXPECT_FALSE(registries::PREPARAhelp(vuota));
}

TEST_F(SchedeTest, TheTeacherCardShowsTheTeachersNameAndTown) {
    arc->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, CITTA) VALUES ('I1', 'Rossi Maria', 'Roma')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, DATA) VALUES "
                                "(20, 'SG', 'I1', 'I', 'Rossi Maria', '2024-05-02')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, CLIFOR, TCLIFOR, "
                                "DATAOP) VALUES (20, 'SG', 1, 'LIB1', 'SG', 1, 'DP', 'I1', 'I', '2024-05-02')"));
    RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHEINS");
    r.codice1 = QStringLiteral("I1");
    // The party type has to agree with TCLIFOR 'I' on the header and the row above. Name and town
    // are then expected from CO_NO and CITTA of vlm_ins.
    r.tipoCliFor = QStringLiteral("I");
    const Vista v = mostra(r);
    EXPECT_EQ(v.codice + u'|' + v.descrizione + u'|' + v.terzo, QStringLiteral("I1|Rossi Maria|Roma"));
}

TEST_F(SchedeTest, AProducerIsListedUnderEitherOfItsUsualSuppliers) {
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F1', 'Distribuzione Uno'), ('F2', 'Due')"));
    // P1 has F1 as its first supplier and P2 as its second, while P3 has it in neither column:
    // hence two records in the caption.
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ, FORNITORE, FORNITORE2) VALUES "
                                "('P1', 'Primo', 'F1', NULL), ('P2', 'Secondo', 'F2', 'F1'), ('P3', 'Terzo', 'F2', NULL)"));
    RichiestaScheda r;
    r.tipoScheda = QStringLiteral("PRO-FOR");
    r.codice1 = QStringLiteral("F1");
    r.codice2 = QStringLiteral("F1");
    const Vista v = mostra(r);
    EXPECT_EQ(v.titolo, QStringLiteral("Archivio produttori distribuiti dal fornitore F1 (2 record selezionati)"));
    QStringList codici;
    for (const QString& riga : v.righe)
        codici << riga.section(u'|', 0, 0);
    // Sorted first, so the check is on which producers are listed and not on their order.
    codici.sort();
    EXPECT_EQ(codici, (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
}

} // namespace

namespace {

// Adds open items to the archive of SchedeTest and reads back the files in which the card hands
// over the ticked ones, one file per item.
class PartiteTest : public SchedeTest {
protected:
    // Items 1 to 8 are documents FT1 to FT8 with operations 401 to 408 in OPERMOMA. The first has
    // 30 in TOTPARTITA and a collection row pointing to it through OPEMAGACOLLE 401, so its
    // residual is 100 - 30 = 70; the others still stand at 100.
    void SetUp() override {
        SchedeTest::SetUp();
        // The user's name goes into the name of the hand-over files, as in "ROSSI1-PARTITA". It
        // has nothing to do with the customer ROSSI: the items here belong to C1.
        ctx().UTENTEcorrente = QStringLiteral("ROSSI");
        files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\temp"));
        // Eight open items of the customer C1: 100 each, the first one partly collected.
        for (int i = 1; i <= 8; ++i)
            arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                        "IMPORTODOC, DATAINS, DOCUMENTO, DAMAGAZZ, TOTPARTITA) VALUES (?, 1, ?, 'VF', 'C', 'C1', "
                                        "'D', 100, '2024-03-05', ?, 1, ?)"),
                         {i, 400 + i, QStringLiteral("FT%1").arg(i), i == 1 ? 30 : 0});
        // The collection of 30 that settled part of the first.
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, OPEMAGACOLLE, TCLIFOR, "
                                    "CONTO, SEZIONE, IMPORTODOC, DATAINS, DOCUMENTO) VALUES (20, 1, 0, 'VF', 401, 'C', 'C1', "
                                    "'A', 30, '2024-03-06', 'FT1')"));
    }
    // First line of the file of the n-th ticked item, counted from 1. "-" stands for a file from
    // which no line could be read, which is how the tests recognise that nothing was handed over.
    QString partita(int n) { return files::readFirstLine(registries::filePartita(n)).value_or(QStringLiteral("-")); }
    // Unlike mostra(), this copies nothing and does not close the card: azioni must end it itself,
    // by FINEselezione(), F5 or Esc, because each of these has a different effect on the files.
    void apri(const std::function<void(frmHelp&)>& azioni) {
        RichiestaScheda r;
        r.tipoScheda = QStringLiteral("PARTAPE");
        r.codice1 = QStringLiteral("C1");
        r.codice2 = QStringLiteral("C");
        dlg->onModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& h) { azioni(h); });
        EXPECT_TRUE(registries::mostraScheda(r));
    }
};

TEST_F(SchedeTest, TheAccountCardsOfCustomersAndSuppliersShowWhoseAndTheBalance) {
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, SALDO) VALUES ('F1', 'Distribuzione Uno', -150.5)"));
    arc->execute(QStringLiteral("UPDATE vlm_cl SET SALDO = 42 WHERE CODICE = 'ROSSI'"));
    // Each entry is "code|type". One ledger row of 10 is given to each party, under its own
    // operation; the expected balances stay at -150,50 and 42,00, so they come from the SALDO
    // column and not from adding up these rows.
    for (const char* parte : {"F1|F", "ROSSI|C"}) {
        const QStringList p = QString::fromLatin1(parte).split(u'|');
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DATAINS) "
                                    "VALUES (?, 1, ?, ?, 'A', 10, '2024-03-05')"),
                     {p[1] == QLatin1String("F") ? 71 : 72, p[1], p[0]});
    }
    struct Caso {
        const char *codice, *tipo, *titolo, *nome, *saldo;
    } casi[] = {{"F1", "F", "Dati fornitore", "Distribuzione Uno", "-150,50"}, {"ROSSI", "C", "Dati cliente", "Mario Rossi", "42,00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        RichiestaScheda r;
        r.tipoScheda = QStringLiteral("VISSCHE");
        r.codice1 = QString::fromLatin1(c.codice);
        r.codice2 = QString::fromLatin1(c.tipo);
        QString cornice;
        // Read while the card is still open. A hidden frame gives an empty text, which matches
        // neither title, so one comparison checks both that the frame is visible and what it says.
        const Vista v = mostra(r, [&](frmHelp& h) { cornice = h.Anagrafici->isVisible() ? h.Anagrafici->title() : QString(); });
        EXPECT_EQ(cornice, QString::fromLatin1(c.titolo));
        EXPECT_EQ(v.etichetta, QStringLiteral("Saldo"));
        EXPECT_EQ(v.codice + u'|' + v.descrizione + u'|' + v.terzo,
                  QString::fromLatin1(c.codice) + u'|' + QString::fromLatin1(c.nome) + u'|' + QString::fromLatin1(c.saldo));
    }
}

TEST_F(PartiteTest, TickedItemsAreHandedOverPerUserWithTheirAmountsAndAtMostSix) {
    apri([&](frmHelp& h) {
        ASSERT_EQ(h.modello().righe(), 8);
        // A click asks the amount collected; Enter takes the whole residual.
        dlg->expectInput(QStringLiteral("40"));
        // The residual is 70 and the answer queued above is 40, so column 8 goes to 70 - 40 = 30:
        // a click may collect an item in part.
        h.TICCAclick(0);
        EXPECT_EQ(h.modello().riga(0).colonne.value(8), QStringLiteral("30"));
        for (int i = 1; i <= 5; ++i)
            h.TICCAinvio(i);
        EXPECT_EQ(h.modello().riga(1).colonne.value(5), QStringLiteral("100"));
        EXPECT_EQ(h.modello().riga(1).colonne.value(8), QStringLiteral("0"));
        // A seventh is refused, by click or by Enter.
        dlg->expectMsgBox(QStringLiteral("Attenzione: Raggiunto il limite delle partite da chiudere (6)."), dialogs::vbOK);
        h.TICCAinvio(6);
        dlg->expectMsgBox(QStringLiteral("Attenzione: Raggiunto il limite delle partite da chiudere (6)."), dialogs::vbOK);
        h.TICCAclick(7);
        EXPECT_TRUE(h.modello().riga(6).colonne.value(7).isEmpty());
        EXPECT_EQ(h.PARTITEticcate, 6);
        // 40 of the first item plus 5 times 100 makes 540,00. The refused items add nothing to the
        // total nor to the count.
        EXPECT_EQ(h.TXTpartite->text(), QStringLiteral("Totale Partite Selezionate € 540,00"));
        h.FINEselezione();
    });
    EXPECT_TRUE(registries::filePartita(1).endsWith(QStringLiteral("\\temp\\ROSSI1-PARTITA")));
    // The line is made of fields ten characters wide, padded with blanks: document, operation,
    // date, amount collected, kind. The date fills its field, so the 40 follows it with no gap,
    // and mid(30, 10) below picks out the amount.
    EXPECT_EQ(partita(1), QStringLiteral("FT1       401       05/03/202440        VF        "));
    EXPECT_EQ(partita(2).mid(30, 10), QStringLiteral("100       "));
    EXPECT_EQ(partita(6).left(10), QStringLiteral("FT6       "));
    EXPECT_EQ(partita(7), QStringLiteral("-"));
}

// By keyboard: the arrow moves to the second item, Enter ticks it with its whole residual, F5
// ends the selection and hands it over.
TEST_F(PartiteTest, TheKeyboardTicksTheLineItStandsOnAndF5HandsItOver) {
    apri([&](frmHelp& h) {
        h.LISTA->setFocus();
        QTest::keyClick(h.LISTA, Qt::Key_Down);
        QTest::keyClick(h.LISTA, Qt::Key_Return);
        EXPECT_TRUE(h.modello().riga(0).colonne.value(7).isEmpty());
        EXPECT_EQ(h.modello().riga(1).colonne.value(7), QStringLiteral("Ok"));
        EXPECT_EQ(h.modello().riga(1).colonne.value(5), QStringLiteral("100"));
        EXPECT_EQ(h.modello().riga(1).colonne.value(8), QStringLiteral("0"));
        QTest::keyClick(h.LISTA, Qt::Key_F5);
    });
    // Files are numbered by ticked item and not by line of the list: the second line, being the
    // only one ticked, goes to file 1.
    EXPECT_EQ(partita(1).left(10), QStringLiteral("FT2       "));
    EXPECT_EQ(partita(1).mid(30, 10), QStringLiteral("100       "));
    EXPECT_EQ(partita(2), QStringLiteral("-"));
}

// A credit note counts against the invoice in the total, to a customer ("NC") as from a
// supplier ("BF"), ticked with Enter or by a click; unticked, it gives its amount back.
TEST_F(PartiteTest, ACreditNoteCountsAgainstTheInvoiceHoweverItIsTicked) {
    // The ledger sides are swapped between the two cases: a customer's invoice is on 'D' and its
    // credit note on 'A', a supplier's the other way round. In both the note must lower the total.
    struct Caso {
        const char *parte, *conto, *fattura, *nota, *sezioneFattura, *sezioneNota;
    } casi[] = {{"C", "C2", "VF", "NC", "D", "A"}, {"F", "F1", "AM", "BF", "A", "D"}};
    for (const Caso& c : casi) {
        for (const bool conInvio : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.nota), conInvio ? "Invio" : "clic").toStdString());
            // Each account goes through two passes, by Enter and by click, which insert the same
            // operations 60 and 61. Without this the second pass would find the rows of the first
            // and list more than two items.
            arc->execute(QStringLiteral("DELETE FROM vlm_01m WHERE CONTO = ?"), {QLatin1String(c.conto)});
            arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                        "IMPORTODOC, DATAINS, DOCUMENTO, DAMAGAZZ) VALUES "
                                        "(60, 1, 600, ?, ?, ?, ?, 457.32, '2024-03-05', 'D1', 1), "
                                        "(61, 1, 601, ?, ?, ?, ?, 40.32, '2024-03-06', 'D2', 1)"),
                         {QLatin1String(c.fattura), QLatin1String(c.parte), QLatin1String(c.conto),
                          QLatin1String(c.sezioneFattura), QLatin1String(c.nota), QLatin1String(c.parte),
                          QLatin1String(c.conto), QLatin1String(c.sezioneNota)});
            RichiestaScheda r;
            r.tipoScheda = QStringLiteral("PARTAPE");
            r.codice1 = QLatin1String(c.conto);
            r.codice2 = QLatin1String(c.parte);
            QStringList totali;
            dlg->onModal<frmHelp>(QStringLiteral("frmHelp"), [&](frmHelp& h) {
                ASSERT_EQ(h.modello().righe(), 2);
                // The party, account and operation it hands on are held, not shown.
                QStringList mostrate;
                // A column counts as shown only if it is neither hidden nor of zero width. The
                // titles also give the meaning of the indexes used in these tests: 5 is the amount
                // collected, 7 the tick, 8 the residual.
                for (int k = 0; k < h.LISTA->model()->columnCount(); ++k)
                    if (!h.LISTA->isColumnHidden(k) && h.LISTA->columnWidth(k) > 0)
                        mostrate << h.LISTA->model()->headerData(k, Qt::Horizontal).toString();
                EXPECT_EQ(mostrate.join(u'|'), QStringLiteral("Ope.Coge|Data|Documento|Sez.|Importo|Incasso|Tipo|Selezione|Residuo"));
                auto spunta = [&](int i) {
                    if (conInvio) {
                        h.TICCAinvio(i);
                    } else {
                        // Only ticking asks for an amount, and the answer queued is the whole
                        // residual. A click on a line already ticked removes the tick without
                        // asking, so no answer may be queued for it.
                        if (h.modello().riga(i).colonne.value(7).isEmpty())
                            dlg->expectInput(h.modello().riga(i).colonne.value(8));
                        h.TICCAclick(i);
                    }
                    // The text ends with the amount, after the last blank, so section -1 keeps
                    // just the figure: "457,32".
                    totali << h.TXTpartite->text().section(u' ', -1);
                };
                // Invoice ticked: 457,32. Note ticked: 457,32 - 40,32 = 417,00. Note unticked:
                // back to 457,32. Ticked once more: 417,00, so removing and repeating a tick
                // leaves no remainder behind.
                spunta(0);
                spunta(1);
                spunta(1);
                spunta(1);
                h.ESEGUEtastoESC();
            });
            EXPECT_TRUE(registries::mostraScheda(r));
            EXPECT_EQ(totali, (QStringList{"457,32", "417,00", "457,32", "417,00"}));
        }
    }
}

TEST_F(PartiteTest, EscHandsNothingOver) {
    apri([&](frmHelp& h) {
        h.TICCAinvio(0);
        h.ESEGUEtastoESC();
    });
    // Files are numbered from 1, so looking at the first is enough to tell that the ticked item
    // was not handed over.
    EXPECT_EQ(partita(1), QStringLiteral("-"));
}

} // namespace
