// The journal entry walked as a person walks it, with the mouse where a person reaches for it: a
// collection of an invoice and its credit note from the open-items card, with the free causal
// only, completed and posted; the keys the bar shows lit act from the box in hand; an account that
// is not found is told; Esc asks before an entry with amounts is dropped. Under a real X server
// with real message boxes, on the gallery's sample company.
#include "guardiano.h"
#include "passi.h"
#include "tastiera_x.h"

#include "accounting/frmInscoge.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/verifica_archivio.h"
#include "registries/frmHelp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita::passi;

namespace {

// The insert-row dialog answered with a kind of account.
Guardiano::Risposta tipoDiRiga(const char* tipo) {
    return [tipo](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        if (!d)
            return false;
        d->setTextValue(s(tipo));
        d->accept();
        return true;
    };
}

// The open-items card: the rows of the documents named ticked with Enter, the choice closed
// with F5; `spuntate` counts the rows ticked.
Guardiano::Risposta partite(QStringList documenti, int* spuntate) {
    return [documenti, spuntate](QWidget* w) {
        auto* h = qobject_cast<registries::frmHelp*>(w);
        if (!h)
            return false;
        h->LISTA->setFocus();
        for (int i = 0; i < h->modello().righe(); ++i) {
            const QStringList& c = h->modello().riga(i).colonne;
            if (std::none_of(documenti.begin(), documenti.end(), [&](const QString& d) { return c.contains(d); }))
                continue;
            h->LISTA->setCurrentIndex(h->modello().index(i, 0));
            QTest::keyClick(h->LISTA, Qt::Key_Return);
            ++*spuntate;
        }
        QTest::keyClick(h->LISTA, Qt::Key_F5);
        return true;
    };
}

// An invoice of 546,40 to customer C0001 and its credit note of 40,00, both open and posted to
// the customer and a revenue account, with the balances they make; a cash sub-account. Gone
// again, balances as they were, when the test ends.
class FatturaENota {
public:
    FatturaENota() {
        db::Database& a = archivio();
        a.execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) SELECT '0011', 'Cassa contanti' WHERE NOT EXISTS "
                    "(SELECT 1 FROM vlm_con WHERE CODICE = '0011')"));
        a.execute(s("INSERT OR IGNORE INTO vlm_con (CODICE, DESCRIZION) VALUES ('0098', 'Ricavi di prova')"));
        for (const char* c : {"vlm_cl|C0001", "vlm_con|0011", "vlm_con|0098"}) {
            const QStringList t = s(c).split(u'|');
            prima_ << a.openRecordset(s("SELECT CAST(SALDODARE AS TEXT) || '|' || CAST(SALDOAVERE AS TEXT) || '|' || "
                                        "CAST(SALDO AS TEXT) AS S FROM %1 WHERE CODICE = ?")
                                          .arg(t[0]),
                                      {t[1]})[s("S")]
                          .str();
        }
        // The credit note holds the credit it owes the customer, below nothing.
        a.execute(s("INSERT INTO vlm_01t (OPERAZIONE, TIPO, TCLIFOR, CLIFOR, FAT, TESTPARTITA, DIFFERENZA, PAGATO) "
                    "VALUES (9801, 'VF', 'C', 'C0001', 'FT9801', 'A', 546.40, 0), "
                    "(9802, 'NC', 'C', 'C0001', 'NC9802', 'A', -40, 0)"));
        a.execute(s("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                    "DOCUMENTO, DATAINS, DAMAGAZZ, TESTPARTITA) VALUES "
                    "(9811, 1, 9801, 'VF', 'C', 'C0001', 'D', 546.40, 'FT9801', '2024-03-04', 1, 'A'), "
                    "(9811, 2, 9801, 'VF', 'O', '0098', 'A', 546.40, 'FT9801', '2024-03-04', 1, 'A'), "
                    "(9812, 1, 9802, 'NC', 'C', 'C0001', 'A', 40, 'NC9802', '2024-03-11', 1, 'A'), "
                    "(9812, 2, 9802, 'NC', 'O', '0098', 'D', 40, 'NC9802', '2024-03-11', 1, 'A')"));
        a.execute(s("UPDATE vlm_cl SET SALDODARE = IFNULL(SALDODARE, 0) + 546.40, SALDOAVERE = IFNULL(SALDOAVERE, 0) + 40, "
                    "SALDO = IFNULL(SALDO, 0) + 506.40 WHERE CODICE = 'C0001'"));
        a.execute(s("UPDATE vlm_con SET SALDODARE = IFNULL(SALDODARE, 0) + 40, SALDOAVERE = IFNULL(SALDOAVERE, 0) + 546.40, "
                    "SALDO = IFNULL(SALDO, 0) - 506.40 WHERE CODICE = '0098'"));
        base = posting::verifica::riferimento(a);
    }
    ~FatturaENota() {
        db::Database& a = archivio();
        a.execute(s("DELETE FROM vlm_01m WHERE OPERAZIONE IN (9811, 9812) OR OPERAZIONE IN (SELECT OPERAZIONE FROM "
                    "vlm_01m WHERE DOCUMENTO IN ('FT9801', 'NC9802'))"));
        a.execute(s("DELETE FROM vlm_01t WHERE OPERAZIONE IN (9801, 9802)"));
        int i = 0;
        for (const char* c : {"vlm_cl|C0001", "vlm_con|0011", "vlm_con|0098"}) {
            const QStringList t = s(c).split(u'|');
            const QStringList v = prima_.value(i++).split(u'|');
            a.execute(s("UPDATE %1 SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE CODICE = ?").arg(t[0]),
                      {v.value(0).toDouble(), v.value(1).toDouble(), v.value(2).toDouble(), t[1]});
        }
        a.execute(s("DELETE FROM vlm_con WHERE CODICE = '0098'"));
    }
    posting::verifica::Riferimento base;

private:
    QStringList prima_;
};

// The rows of the list as "kind account side amount document", one text each.
QStringList righeMostrate(accounting::frmInscoge* f) {
    QStringList t;
    for (int r = 1; r <= f->numeroRighe(); ++r) {
        const accounting::RigaLista& x = f->riga(r);
        t << QStringList{x.tag, x[accounting::COL_CONTO], x[accounting::COL_SEZIONE], x[accounting::COL_IMPORTO],
                         x[accounting::COL_DOCUMENTO]}
                 .join(u' ')
                 .trimmed();
    }
    return t;
}

// The real pointer moved over a point of a widget: true once the program has had the move there.
// Qt's test clicks leave the pointer where it was (over the causal, after an earlier pick), and a
// list opened by a click takes no click that no move of the pointer followed: each point is
// reached as a person reaches it, the arrow before the causal.
bool puntatoreSu(QWidget* w, QPoint punto) {
    const QPoint dove = w->mapToGlobal(punto);
    if (QCursor::pos() == dove)
        return true;
    struct Arrivo : QObject {
        QPoint dove;
        bool arrivato = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->globalPosition().toPoint() == dove)
                arrivato = true;
            return false;
        }
    } arrivo;
    arrivo.dove = dove;
    qApp->installEventFilter(&arrivo);
    QTest::mouseMove(w, punto);
    const bool ok = attendi([&] { return arrivo.arrivato; });
    qApp->removeEventFilter(&arrivo);
    return ok;
}

// A causal picked from the open list of the combo with the mouse: "" or what went wrong.
std::string causaleColMouse(Guardiano& g, QComboBox* c, const QString& voce) {
    const int i = c->findText(voce);
    if (i < 0)
        return "causale non in elenco";
    const QPoint freccia(c->width() - 6, c->height() / 2);
    if (!puntatoreSu(c, freccia))
        return "il puntatore non arriva sulla freccia";
    QTest::mouseClick(c, Qt::LeftButton, {}, freccia);
    QAbstractItemView* v = c->view();
    if (!attendi([v] { return v->isVisible(); }))
        return "l'elenco non si apre";
    // The list takes no click sooner than a double click's interval after it opened (a person's
    // second click of the same gesture): the click comes after it, as a person's does.
    QElapsedTimer aperto;
    aperto.start();
    attendi([&] { return aperto.elapsed() > QApplication::doubleClickInterval(); });
    const QModelIndex x = c->model()->index(i, 0);
    v->scrollTo(x);
    // The pointer over the causal lights it, the click takes it.
    const QPoint punto = v->visualRect(x).center();
    if (!puntatoreSu(v->viewport(), punto))
        return "il puntatore non arriva sulla causale";
    if (!attendi([&] { return v->currentIndex() == x; }))
        return "la causale non si accende sotto il puntatore";
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, punto);
    calma(g);
    if (!attendi([v] { return !v->isVisible(); }))
        return "l'elenco resta aperto";
    return c->currentText() == voce ? "" : "scelta: " + c->currentText().toStdString();
}

// A click on a row of the entry's list.
void clicRiga(accounting::frmInscoge* f, int posizione) {
    QTableWidget* l = f->COrpo;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(posizione - 1, 2)).center());
}

} // namespace

// With only the free causal, picked with the mouse: F9 a customer row, F8 the invoice and its
// credit note from the card, a click on the empty row the card left (the causal and the date
// stay), F9 there for the cash row of what is left, F5, F4: the entry is posted and both
// documents closed.
TEST(MovimentoContabile, IncassoDaSchedaPartiteConLaCausaleLiberaSiCompletaESiRegistra) {
    preparaCampione();
    const ConModifiche modifiche;
    Guardiano g;
    chiudeTutto(g);
    FatturaENota documenti;
    accounting::frmInscoge* f = nuovaRegistrazione(g);
    ASSERT_NE(f, nullptr) << fuoco().toStdString();
    const QString libera = s("Operazione libera --(LI)");
    ASSERT_EQ(causaleColMouse(g, f->CAUsale, libera), "") << fuoco().toStdString();
    ASSERT_TRUE(attendi([&] { return f->keyButton(9)->isEnabled(); }))
        << "F9 spento dopo la causale scelta col mouse: " << f->keyButton(9)->text().toStdString();
    g.accoda(tipoDiRiga("C"));
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtconto->hasFocus(); })) << fuoco().toStdString();
    batte(s("C0001"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->keyButton(8)->isEnabled() && f->Txtrifdoc->hasFocus(); }))
        << fuoco().toStdString() << " " << visti().toStdString();
    int spuntate = 0;
    g.accoda(partite({s("FT9801"), s("NC9802")}, &spuntate));
    premi(Qt::Key_F8);
    calma(g);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->isEnabled() && f->numeroRighe() == 3; }))
        << righeMostrate(f).join(s(" / ")).toStdString() << " " << visti().toStdString();
    ASSERT_EQ(spuntate, 2);
    EXPECT_EQ(righeMostrate(f).join(s(" / ")).toStdString(),
              "Cliente C0001 A 546,40 FT9801 / Cliente C0001 D 40,00 NC9802 / Cliente");
    const QString data = f->txtdat->text();
    clicRiga(f, 3);
    calma(g);
    EXPECT_EQ(f->CAUsale->currentText().toStdString(), libera.toStdString()) << "la causale si svuota col clic sulla riga vuota";
    EXPECT_EQ(f->txtdat->text().toStdString(), data.toStdString()) << "la data si svuota col clic sulla riga vuota";
    ASSERT_TRUE(f->keyButton(9)->isEnabled()) << "F9 spento dopo le partite";
    // F9 from the list the click left the keyboard in: the cash row takes what is left and the
    // empty row's place, and balances the entry.
    g.accoda(tipoDiRiga("O"));
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtconto->hasFocus() && f->lblconto->text() == s("Sottoconto"); }))
        << fuoco().toStdString() << " " << f->lblconto->text().toStdString();
    EXPECT_TRUE(vb::Currency::parse(f->TXTIMP->text()) == vb::Currency::parse(s("506,40"))) << f->TXTIMP->text().toStdString();
    batte(s("0011"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->Txtrifdoc->hasFocus(); })) << fuoco().toStdString() << " " << visti().toStdString();
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->keyButton(4)->isEnabled(); }))
        << "F4 spento a movimento quadrato: " << righeMostrate(f).join(s(" / ")).toStdString() << " dare "
        << f->txttotdar->text().toStdString() << " avere " << f->txttotave->text().toStdString();
    EXPECT_EQ((f->txttotdar->text() + s("|") + f->txttotave->text()).toStdString(), "546,40|546,40");
    visti();
    premi(Qt::Key_F4);
    calma(g);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->NUOVOmovimento; })) << visti().toStdString();
    const QString numero = archivio()
                               .scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01m WHERE CONTO = '0011' AND TCLIFOR = 'O' "
                                         "AND SEZIONE = 'D' AND IMPORTODOC = 506.4"))
                               .toString();
    ASSERT_FALSE(numero.isEmpty()) << "nessun movimento registrato";
    EXPECT_EQ(archivio()
                  .scalar(s("SELECT GROUP_CONCAT(R, ', ') FROM (SELECT TCLIFOR || ' ' || CONTO || ' ' || SEZIONE || ' ' || "
                            "printf('%.2f', IMPORTODOC) AS R FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA)"),
                          {numero})
                  .toString()
                  .toStdString(),
              "C C0001 A 546.40, C C0001 D 40.00, O 0011 D 506.40");
    EXPECT_EQ(archivio()
                  .scalar(s("SELECT GROUP_CONCAT(TIPO || ' ' || printf('%.2f', DIFFERENZA) || ' ' || TESTPARTITA, ', ') "
                            "FROM (SELECT * FROM vlm_01t WHERE OPERAZIONE IN (9801, 9802) ORDER BY OPERAZIONE)"))
                  .toString()
                  .toStdString(),
              "VF 0.00 C, NC 0.00 C");
    EXPECT_EQ(difettiArchivio(archivio(), &documenti.base).toStdString(), "");
    chiudeTutto(g);
}

// A free entry typed by keys: a name in the account box is told and kept, F9 from the amount
// after a row adds the next one, and Esc over rows with amounts asks before it drops them.
TEST(MovimentoContabile, ContoNonTrovatoF9DallImportoEdEscCheChiede) {
    preparaCampione();
    const ConModifiche modifiche;
    Guardiano g;
    chiudeTutto(g);
    archivio().execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) SELECT '0011', 'Cassa contanti' WHERE NOT EXISTS "
                         "(SELECT 1 FROM vlm_con WHERE CODICE = '0011')"));
    const auto base = posting::verifica::riferimento(archivio());
    const QVariant prima = archivio().scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01m"));
    accounting::frmInscoge* f = nuovaRegistrazione(g);
    ASSERT_NE(f, nullptr) << fuoco().toStdString();
    f->CAUsale->lineEdit()->selectAll();
    batte(s("Operazione libera --(LI)"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->keyButton(9)->isEnabled(); }));
    g.accoda(tipoDiRiga("O"));
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtconto->hasFocus(); })) << fuoco().toStdString();
    visti();
    batte(s("Cassa"));
    premi(Qt::Key_Return);
    calma(g);
    EXPECT_TRUE(visti().contains(s("non trovato"))) << "nessun messaggio per il conto non trovato";
    EXPECT_EQ(f->txtconto->text().toStdString(), "Cassa") << "il nome digitato si perde";
    ASSERT_TRUE(attendi([&] { return f->txtconto->hasFocus(); })) << fuoco().toStdString();
    batte(s("0011"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->Txtrifdoc->hasFocus(); })) << fuoco().toStdString();
    QTest::mouseClick(f->TXTIMP, Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return f->TXTIMP->hasFocus(); }));
    f->TXTIMP->selectAll();
    batte(s("25"));
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_EQ((f->txttotdar->text() + s("|") + f->txttotave->text()).toStdString(), "0,00|25,00") << visti().toStdString();
    // The row written, the keyboard in the amount, the bar offering the next row: F9 adds it.
    ASSERT_TRUE(attendi([&] { return f->TXTIMP->hasFocus(); })) << fuoco().toStdString();
    ASSERT_TRUE(f->keyButton(9)->isEnabled());
    g.accoda(tipoDiRiga("C"));
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->numeroRighe() == 2 && f->txtconto->hasFocus(); }))
        << "F9 dall'importo non aggiunge la riga; fuoco in " << fuoco().toStdString();
    EXPECT_EQ(f->lblconto->text().toStdString(), "Cliente");
    // Esc over a row with an amount: asked, No keeps the entry; asked again, Yes drops it.
    visti();
    premi(Qt::Key_Escape);
    calma(g);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    EXPECT_TRUE(visti().contains(s("Si vuole annullare la registrazione in corso"))) << "Esc non chiede nulla";
    EXPECT_TRUE(f->NUOVOmovimento) << "il movimento e' perso";
    EXPECT_EQ(f->numeroRighe(), 2);
    g.accoda(Guardiano::premi(QMessageBox::Yes));
    premi(Qt::Key_Escape);
    calma(g);
    ASSERT_TRUE(attendi([&] { return g.libero() && !f->NUOVOmovimento; })) << visti().toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(archivio().scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01m")), prima) << "qualcosa e' stato registrato";
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
    chiudeTutto(g);
}

TEST(MovimentoContabile, IlMenuPrincipaleDaUnaCasellaSiApreSenzaLasciarla) {
    // Alt and a menu's letter from a box whose leaving checks what it holds (a document that is
    // not registered, a date that is none): the menu opens over the box, which says nothing and
    // keeps the keyboard; closed again, the box is left as any box is, and its check tells.
    struct Caso {
        const char* casella;
        const char* digitato;
    };
    const Caso casi[] = {{"Txtrifdoc", "5"}, {"txtdat", "3"}};
    preparaCampione();
    const ConModifiche modifiche;
    Guardiano g;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.casella);
        chiudeTutto(g);
        accounting::frmInscoge* f = nuovaRegistrazione(g);
        ASSERT_NE(f, nullptr) << fuoco().toStdString();
        auto* box = f->findChild<QLineEdit*>(s(c.casella));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(attendi([&] { return box->hasFocus(); })) << fuoco().toStdString();
        box->selectAll();
        batte(s(c.digitato));
        calma(g);
        const QString scritto = box->text();
        visti();
        // The adoptions' menu: a letter no caption of the window takes.
        ASSERT_TRUE(conformita::tastiera_x::batte({{Qt::Key_Z, Qt::AltModifier}}));
        auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
        ASSERT_TRUE(attendi([&] { return menu() && menu()->objectName() == QLatin1String("ado"); }))
            << "il menu non si apre; fuoco in " << fuoco().toStdString();
        calma(g);
        EXPECT_EQ(visti().toStdString(), "") << "il menu aperto lascia la casella";
        ASSERT_TRUE(menu()) << "il menu si richiude da solo";
        EXPECT_NE(menu()->activeAction(), nullptr) << "nessuna voce del menu e' scelta";
        EXPECT_EQ(QApplication::focusWidget(), box) << fuoco().toStdString();
        EXPECT_EQ(box->text(), scritto);
        // Esc closes the menu, the next leaves the bar.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(conformita::tastiera_x::batte({{Qt::Key_Escape}}));
            calma(g);
        }
        ASSERT_TRUE(attendi([&] { return !QApplication::activePopupWidget() && box->hasFocus(); }))
            << fuoco().toStdString();
        calma(g);
        EXPECT_EQ(visti().toStdString(), "");
        g.accoda(Guardiano::premi(QMessageBox::Ok));
        premi(Qt::Key_Tab);
        calma(g);
        EXPECT_NE(visti().toStdString(), "") << "la casella lasciata non controlla piu' quanto tiene";
    }
    chiudeTutto(g);
}
