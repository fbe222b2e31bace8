// What a person types lands where it was typed, as it was typed: a click into an empty date
// box, a date pasted with the middle button, the header of a booking left by its tab, the keys
// a bar shows where the keyboard stands, the keyboard after the receipt summary, the lists of
// the school chosen. Under a real X server with real message boxes, at a person's pace of a few
// milliseconds a key, on the gallery's sample company.
#include "date_fornitore.h"
#include "guardiano.h"
#include "passi.h"
#include "tastiera_x.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "posting/verifica_archivio.h"
#include "accounting/frmInscoge.h"
#include "adoptions/frmElenchi.h"
#include "app/openers.h"
#include "bookings/frmVenprenot.h"
#include "counter/frmVenbanco.h"
#include "sales/frmVendite.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "util/commands.h"
#include "lookup/memoria.h"
#include "purchases/frmAcquisti.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QAbstractItemView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita::passi;

// An empty masked date box clicked anywhere takes the digits typed from its start, whether the
// keyboard was in it (emptied with Delete) or came from another box; a date pasted into it with
// the middle button is the date. The load's and the return's dialogs, each of their dates.
TEST(DataMascherata, IlClicEIlTastoCentraleScrivonoLaDataDallInizio) {
    preparaCampione();
    Guardiano g;
    for (const conformita::DataFornitore& c : conformita::kDateFornitore) {
        SCOPED_TRACE(std::string(c.dialogo) + " " + c.casella);
        Form* d = dialogoIngresso(c.voce, s(c.dialogo));
        ASSERT_NE(d, nullptr) << visti().toStdString();
        ASSERT_TRUE(documentoFornitore(d, s(c.fornitore), c.ddt));
        auto* box = d->findChild<QLineEdit*>(s(c.casella));
        ASSERT_TRUE(box && !box->inputMask().isEmpty() && box->isEnabled()) << c.casella;
        for (int x : {8, box->width() / 2, box->width() - 8})
            for (bool dentro : {true, false}) {
                SCOPED_TRACE(QStringLiteral("clic a %1 px, %2").arg(x).arg(dentro ? s("svuotata con Canc") : s("da un'altra casella")).toStdString());
                if (dentro) {
                    inCampo(box);
                    premi(Qt::Key_Delete);
                } else {
                    box->clear();
                    if (box->hasFocus())
                        premi(Qt::Key_Tab);
                }
                calma(g);
                const QPoint punto(x, box->height() / 2);
                QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, punto);
                quiete();
                QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, punto);
                ASSERT_TRUE(attendi([&] { return box->hasFocus(); }));
                batte(s("15032024"));
                EXPECT_EQ(box->text().toStdString(), "15/03/2024");
            }
        // Pasted with the middle button over the box emptied, the date selected elsewhere.
        inCampo(box);
        premi(Qt::Key_Delete);
        calma(g);
        QGuiApplication::clipboard()->setText(s("16/03/2024"), QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() / 2, box->height() / 2));
        calma(g);
        EXPECT_EQ(box->text().toStdString(), "16/03/2024") << "incollata col tasto centrale";
        EXPECT_EQ(caselle::data(box), QDate(2024, 3, 16));
        chiudeTutto(g);
    }
}

namespace {

// The header of a booking as stored: name, phone, class and section.
QString testataPrenotazione(qint64 operazione) {
    return archivio()
        .scalar(s("SELECT COALESCE(NOME, '') || '|' || COALESCE(TELEFONO, '') || '|' || COALESCE(CLASSE, '') || '|' || "
                  "COALESCE(SEZIONE, '') FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                {operazione})
        .toString();
}

// A tab of the window's pages clicked, as a person clicks it.
void clicScheda(QTabWidget* schede, int indice) {
    QTabBar* barra = schede->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(indice).center());
}

} // namespace

// A booking's family typed on its header and the header left by a click on another page, not by
// F4: the header is stored with what was typed, a new operation's and a shown one's opened with
// F1 alike, and the page clicked is at work.
TEST(TestataPrenotazione, LasciataDallaSchedaESalvata) {
    preparaCampione();
    Guardiano g;
    app::APREvenditeprenotazioni();
    calma(g);
    auto* f = dynamic_cast<bookings::frmVenprenot*>(forms::activeForm());
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* nome;
        bool nuova;     // F11, or F1 on the operation just saved
        int pagina;     // the page clicked
    } casi[] = {
        {"nuova, clic su Corpo", true, 1},
        {"nuova, clic su Piede", true, 2},
        {"modificata, clic su Corpo", false, 1},
        {"modificata, clic su Piede", false, 2},
    };
    qint64 operazione = 0;
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++n;
        if (c.nuova) {
            if (f->ANAgrafica->currentIndex() != 0 || !f->TXTTESTricerca->isEnabled()) {
                f->ANAgrafica->setCurrentIndex(0);
                calma(g);
                premi(Qt::Key_Escape);
                calma(g);
            }
            inCampo(f->TXTTESTricerca);
            premi(Qt::Key_F11);
            ASSERT_TRUE(attendi([&] { return g.libero() && f->Txtdescriz->hasFocus(); })) << fuoco().toStdString() << " " << visti().toStdString();
            operazione = f->TXTNUMOPE->text().toLongLong();
        } else {
            if (f->ANAgrafica->currentIndex() != 0) {
                clicScheda(f->ANAgrafica, 0);
                calma(g);
            }
            premi(Qt::Key_F1);
            ASSERT_TRUE(attendi([&] { return g.libero() && f->Txtdescriz->hasFocus(); })) << fuoco().toStdString() << " " << visti().toStdString();
        }
        ASSERT_GT(operazione, 0);
        const QString nome = QStringLiteral("VERDI ANNA %1").arg(n), telefono = QStringLiteral("05512345%1").arg(n);
        for (const auto& [box, testo] : {std::pair{f->Txtdescriz, nome}, std::pair{f->TXTTELefono, telefono},
                                         std::pair{f->txtcla, s("3")}, std::pair{f->txtsezione, s("B")}}) {
            QTest::mouseClick(box, Qt::LeftButton);
            ASSERT_TRUE(attendi([&] { return box->hasFocus(); })) << box->objectName().toStdString() << ": fuoco in " << fuoco().toStdString();
            box->selectAll();
            batte(testo);
            calma(g);
        }
        clicScheda(f->ANAgrafica, c.pagina);
        calma(g);
        EXPECT_EQ(testataPrenotazione(operazione).toStdString(), (nome + s("|") + telefono + s("|3|B")).toStdString())
            << visti().toStdString();
        EXPECT_EQ(f->ANAgrafica->currentIndex(), c.pagina);
        if (c.pagina == 1)
            EXPECT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
        EXPECT_FALSE(f->ANAGRAFICI->isEnabled()) << "la testata resta aperta";
    }
    chiudeTutto(g);
}

namespace {

// A new booking for VERDI ANNA with its note begun on the rows page (F5, not from the stored
// notes), the keyboard in the note's text; the window, or null.
bookings::frmVenprenot* notaIniziata(Guardiano& g) {
    auto* f = dynamic_cast<bookings::frmVenprenot*>(nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot"));
    if (!f || !attendi([&] { return g.libero() && f->Txtdescriz->hasFocus(); }))
        return nullptr;
    batte(s("VERDI ANNA"));
    premi(Qt::Key_F4);
    if (!attendi([&] { return g.libero() && f->txtcodart->hasFocus(); }))
        return nullptr;
    g.accoda(Guardiano::premi(QMessageBox::No));
    premi(Qt::Key_F5);
    return attendi([&] { return g.libero() && f->Txtdes->hasFocus(); }) ? f : nullptr;
}

// The note rows of a booking as stored, in their order.
QStringList noteDellaPrenotazione(qint64 operazione) {
    QStringList l;
    for (db::Recordset rs = archivio().openRecordset(
             s("SELECT DESCRIZ FROM vlm_01c WHERE OPERAZIONE = ? AND COALESCE(CODICE, '') = '' ORDER BY NUMRIG"),
             {operazione});
         !rs.EOF_(); rs.MoveNext())
        l << rs[s("DESCRIZ")].str();
    return l;
}

} // namespace

// A note being typed on a booking's rows holds the rows page: another page clicked is refused with
// the message, the note's text and keys stay and the keyboard is back in it; Esc ends the note,
// after which the other pages open again.
TEST(NotePrenotazione, LaNotaInCorsoTieneLaPaginaDelleRighe) {
    preparaCampione();
    Guardiano g;
    bookings::frmVenprenot* f = notaIniziata(g);
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    batte(s("Ritira a settembre"));
    visti();
    for (int pagina : {0, 2, 3}) {
        SCOPED_TRACE(pagina);
        clicScheda(f->ANAgrafica, pagina);
        calma(g);
        EXPECT_TRUE(visti().contains(s("Salvare e premere ESC per terminare le note.")));
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
        EXPECT_TRUE(attendi([&] { return f->Txtdes->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
        EXPECT_EQ(f->Txtdes->text().toStdString(), "Ritira a settembre");
        EXPECT_EQ(f->CMD(0)->text().toStdString(), "ESC Fine note");
        EXPECT_EQ(f->CMD(4)->text().toStdString(), "F4 Salva note");
    }
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
    clicScheda(f->ANAgrafica, 0);
    calma(g);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 0) << visti().toStdString();
    EXPECT_NE(f->CMD(0)->text().toStdString(), "ESC Fine note");
    chiudeTutto(g);
}

// A note being typed, the article's code box clicked and then a line of the rows list: neither
// takes the note's place (no line picked, no article entry), the keyboard goes back to the text,
// and F4 then saves the note after the one F5 wrote.
TEST(NotePrenotazione, LaRigaEIlCodiceCliccatiRidannoLaTastieraAllaNota) {
    preparaCampione();
    Guardiano g;
    bookings::frmVenprenot* f = notaIniziata(g);
    ASSERT_NE(f, nullptr) << fuoco().toStdString() << " " << visti().toStdString();
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    batte(s("Prima riga"));
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->Txtdes->hasFocus() && f->COrpo->rowCount() > 0; }))
        << fuoco().toStdString() << " " << visti().toStdString();
    batte(s("Seconda riga"));
    const auto clic = [&](QWidget* dove, QPoint punto) {
        QTest::mouseClick(dove, Qt::LeftButton, Qt::NoModifier, punto);
        calma(g);
    };
    clic(f->txtcodart, f->txtcodart->rect().center());
    EXPECT_TRUE(attendi([&] { return f->Txtdes->hasFocus(); })) << "codice: fuoco in " << fuoco().toStdString();
    EXPECT_EQ(f->st.MODOfinestra.toStdString(), "NOTE");
    clic(f->COrpo->viewport(), f->COrpo->visualItemRect(f->COrpo->item(0, 0)).center());
    EXPECT_TRUE(attendi([&] { return f->Txtdes->hasFocus(); })) << "riga: fuoco in " << fuoco().toStdString();
    EXPECT_EQ(f->CMD(4)->text().toStdString(), "F4 Salva note");
    EXPECT_TRUE(f->CMD(4)->isEnabled());
    EXPECT_FALSE(f->CMD(1)->isEnabled());
    EXPECT_EQ(f->Txtdes->text().toStdString(), "Seconda riga");
    premi(Qt::Key_F4);
    calma(g);
    EXPECT_EQ(noteDellaPrenotazione(operazione).join(s(" | ")).toStdString(), "Prima riga | Seconda riga")
        << visti().toStdString();
    EXPECT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
    chiudeTutto(g);
}

namespace {

// The insert-row dialog of the journal entry answered with a kind of account.
Guardiano::Risposta tipoDiRiga(const char* tipo, bool* chiesto) {
    return [tipo, chiesto](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        if (!d)
            return false;
        *chiesto = true;
        d->setTextValue(s(tipo));
        d->accept();
        return true;
    };
}

// The row of customer C0001 for 10,00 typed in the journal entry and written with F5, once the
// keyboard is in its account box.
bool rigaCliente(Guardiano& g, accounting::frmInscoge* f) {
    if (!attendi([&] { return f->txtconto->hasFocus(); }))
        return false;
    batte(s("C0001"));
    premi(Qt::Key_Return);
    calma(g);
    inCampo(f->TXTIMP);
    batte(s("10"));
    premi(Qt::Key_F5);
    calma(g);
    return true;
}

} // namespace


// The journal entry's "F9 Inserisce riga" shown on the bar acts from the causal, where a free
// entry leaves the keyboard, and from the account of the next row, as its button does.
TEST(TastiMostrati, F9InserisceRigaDallaCausaleEDalConto) {
    preparaCampione();
    const ConModifiche modifiche;
    Guardiano g;
    accounting::frmInscoge* f = nuovaRegistrazione(g);
    ASSERT_NE(f, nullptr) << fuoco().toStdString();
    f->CAUsale->setEditText(s("Operazione libera --(LI)"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(f->keyButton(9)->isEnabled()) << f->keyButton(9)->text().toStdString();
    ASSERT_EQ(fuoco(), s("CAUsale"));
    bool chiesto = false;
    g.accoda(tipoDiRiga("C", &chiesto));
    premi(Qt::Key_F9);
    calma(g);
    EXPECT_TRUE(chiesto) << "F9 dalla causale non chiede il tipo di riga";
    ASSERT_EQ(f->lblconto->text(), s("Cliente")) << visti().toStdString();
    // The row of the customer filled and saved: the bar offers the next row again.
    ASSERT_TRUE(rigaCliente(g, f)) << fuoco().toStdString();
    ASSERT_TRUE(f->keyButton(9)->isEnabled()) << "F9 spento dopo la riga: " << visti().toStdString();
    QTest::mouseClick(f->txtconto, Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return f->txtconto->hasFocus(); })) << fuoco().toStdString();
    chiesto = false;
    g.accoda(tipoDiRiga("O", &chiesto));
    premi(Qt::Key_F9);
    calma(g);
    EXPECT_TRUE(chiesto) << "F9 dal conto non chiede il tipo di riga";
    EXPECT_EQ(f->lblconto->text(), s("Sottoconto"));
    g.siPerDefault = true;
    f->Unload();
    calma(g);
}

// A checked list of a registry, where the function keys act as their buttons do: the bar shows
// them as they are outside the list, while the list has the keyboard and once it is left; a
// click on a key acts from there.
TEST(TastiMostrati, AccesiNellaListaControllataDiUnRegistro) {
    preparaCampione();
    archivio().execute(s("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES) VALUES ('MA', '09', 'GEOGRAFIA')"));
    archivio().execute(s("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, MAT1) VALUES ('I0009', 'Rossi Paola', '09')"));
    Guardiano g;
    ASSERT_TRUE(comando("ins") || util::commands().run(s("frmInsegnanti")));
    calma(g);
    Form* f = finestra(s("frmInsegnanti"));
    ASSERT_NE(f, nullptr);
    auto* codice = f->findChild<QLineEdit*>(s("TXTCODICE"));
    inCampo(codice);
    batte(s("I0009"));
    premi(Qt::Key_Return);
    calma(g);
    auto* nome = f->findChild<QLineEdit*>(s("Txtdescriz"));
    ASSERT_EQ(nome->text(), s("Rossi Paola")) << visti().toStdString();
    const auto accesi = [f] {
        QStringList a;
        for (int k = 1; k <= 11; ++k)
            if (QPushButton* b = f->keyButton(k); b && b->isEnabled() && b->isVisible())
                a << b->text();
        return a.join(s(", "));
    };
    ASSERT_TRUE(f->keyButton(4)->isEnabled()) << accesi().toStdString();
    const QString prima = accesi();
    for (const char* lista : {"MATERIA1", "SCUOLA1"}) {
        SCOPED_TRACE(lista);
        auto* c = f->findChild<QComboBox*>(s(lista));
        ASSERT_NE(c, nullptr);
        QTest::mouseClick(c->lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(attendi([&] { return c->lineEdit()->hasFocus(); })) << fuoco().toStdString();
        calma(g);
        EXPECT_EQ(accesi().toStdString(), prima.toStdString()) << "nella lista controllata";
        inCampo(nome);
        calma(g);
        EXPECT_EQ(accesi().toStdString(), prima.toStdString()) << "lasciata la lista";
    }
    // The name changed, the keyboard in the list again: a click on F4 saves.
    batte(s("Rossi Paola Maria"));
    auto* materia = f->findChild<QComboBox*>(s("MATERIA1"));
    QTest::mouseClick(materia->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return materia->lineEdit()->hasFocus(); }));
    calma(g);
    QTest::mouseClick(f->keyButton(4), Qt::LeftButton);
    calma(g);
    EXPECT_EQ(archivio().scalar(s("SELECT CO_NO FROM vlm_ins WHERE CODICE = 'I0009'")).toString().toStdString(),
              "Rossi Paola Maria") << visti().toStdString();
    chiudeTutto(g);
}

// Alt and the digit of each grey key's caption, pressed in the foot's boxes of a load and of a
// return (the discount, the parcels): each does what its grey key does, nothing; "F4 Salva" stays
// off, the box as it was, the keyboard in it. (A letter is no figure: the box says so.)
TEST(TastiMostrati, AltELaCifraDiUnTastoSpentoNonFannoNulla) {
    preparaCampione();
    Guardiano g;
    const struct {
        const char *voce, *dialogo, *fornitore;
        bool ddt;
    } documenti[] = {{"cama", "frmAcqMaster", "F0001", false}, {"refo", "frmResoMaster", "F0002", true}};
    int provati = 0;
    for (const auto& d : documenti) {
        SCOPED_TRACE(d.dialogo);
        purchases::frmAcquisti* f = nuovoAcquisto(g, d.voce, s(d.dialogo), s(d.fornitore), d.ddt, s("15032024"), s("A7"));
        ASSERT_NE(f, nullptr) << visti().toStdString();
        ASSERT_TRUE(rigaAcquisto(g, f, s("QUAD01"), s("1"))) << visti().toStdString();
        ASSERT_TRUE(alPiede(g, f)) << fuoco().toStdString();
        // The letters no lit control of the window takes.
        QSet<int> accesi;
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
            if (const QKeySequence m = QKeySequence::mnemonic(b->text()); !m.isEmpty() && b->isVisible() && b->isEnabled())
                accesi.insert(m[0].key());
        for (QLineEdit* box : {f->txtPsco, f->TXTCOLLI}) {
            for (int k = 1; k <= 11; ++k) {
                QPushButton* b = f->CMD(k);
                const QKeySequence m = QKeySequence::mnemonic(b->text());
                if (b->isEnabled() || m.isEmpty() || accesi.contains(m[0].key()) || m[0].key() < Qt::Key_0 ||
                    m[0].key() > Qt::Key_9)
                    continue;
                SCOPED_TRACE(box->objectName().toStdString() + " Alt+" + m.toString().toStdString());
                inCampo(box);
                calma(g);
                ASSERT_FALSE(f->CMD(4)->isEnabled()) << f->CMD(4)->text().toStdString();
                const QString prima = box->text();
                conformita::messaggiMostrati();
                premi(m[0].key(), Qt::AltModifier);
                calma(g);
                EXPECT_FALSE(f->CMD(4)->isEnabled()) << f->CMD(4)->text().toStdString();
                EXPECT_EQ(box->text(), prima);
                EXPECT_EQ(visti(), QString());
                EXPECT_TRUE(box->hasFocus()) << fuoco().toStdString();
                ++provati;
            }
        }
        chiudeTutto(g);
    }
    EXPECT_GT(provati, 4);
}

// A counter row ended behind a question (F1's reversal of an earlier sale, answered No), from the
// quantity or from the code box clicked: the keyboard comes back to the code box once the box
// closes, and the next article's keys act there as on any other row (F2 adds the quantity to the
// minimum stock).
TEST(TastiMostrati, BancoDopoUnaDomandaLaRigaSeguenteAgisce) {
    preparaCampione();
    Guardiano g;
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    const auto articolo = [&] {
        batte(s("QUAD01"));
        premi(Qt::Key_Return);
        calma(g);
        return attendi([&] { return f->st.RIGAattiva && f->txtqua->hasFocus(); });
    };
    const auto scorta = [] {
        return ctx().DBazienda->scalar(s("SELECT SCORTA FROM vlm_01s WHERE CODICE = 'QUAD01' AND MAGA = ?"),
                                       {ctx().DEPOSITOprincipale});
    };
    // The minimum stock the other tests find.
    struct Rimette {
        QVariant valore;
        ~Rimette() {
            ctx().DBazienda->execute(s("UPDATE vlm_01s SET SCORTA = ? WHERE CODICE = 'QUAD01' AND MAGA = ?"),
                                     {valore, ctx().DEPOSITOprincipale});
        }
    } rimette{scorta()};
    for (QLineEdit* da : {f->txtqua, f->txtcodart}) {
        SCOPED_TRACE(da->objectName().toStdString());
        ASSERT_TRUE(articolo()) << fuoco().toStdString() << " " << visti().toStdString();
        if (da != f->txtqua)
            QTest::mouseClick(da, Qt::LeftButton, {}, da->rect().center());
        ASSERT_TRUE(attendi([&] { return da->hasFocus(); })) << fuoco().toStdString();
        ASSERT_TRUE(f->st.RIGAattiva);
        visti();
        premi(Qt::Key_F1); // the question left as a person closes it: No
        calma(g);
        const QString detti = visti();
        ASSERT_TRUE(detti.contains(s("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ?"))) << detti.toStdString();
        ASSERT_TRUE(attendi([&] { return !f->st.RIGAattiva && f->txtcodart->hasFocus() && f->isActiveWindow(); }))
            << fuoco().toStdString();
        ASSERT_EQ(f->COrpo->rowCount(), 0);
        ASSERT_TRUE(articolo()) << fuoco().toStdString() << " " << visti().toStdString();
        ASSERT_TRUE(f->CMD(2)->isEnabled()) << f->CMD(2)->text().toStdString();
        const vb::Currency prima = vb::Currency::fromVariant(scorta());
        f->txtqua->selectAll();
        batte(s("3"));
        premi(Qt::Key_F2);
        calma(g);
        EXPECT_EQ(vb::Currency::fromVariant(scorta()), prima + vb::Currency::fromInt(3)) << visti().toStdString();
        EXPECT_TRUE(f->txtqua->hasFocus()) << fuoco().toStdString();
        premi(Qt::Key_Escape);
        calma(g);
        ASSERT_TRUE(attendi([&] { return !f->st.RIGAattiva && f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    }
    chiudeTutto(g);
}

// A load with a row in its acquisitions, the keyboard moved into a box of their page: Esc ends the
// phase on the rows page, the keyboard in the article's code there, the foot unsaved left alone.
TEST(Acquisizioni, EscDaUnaCasellaDellaPaginaTornaAlleRighe) {
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, s("15032024"), s("A8"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    ASSERT_TRUE(rigaAcquisto(g, f, s("QUAD01"), s("1"))) << visti().toStdString();
    premi(Qt::Key_F11);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->FRMacqusizioni->isVisible(); })) << fuoco().toStdString();
    calma(g);
    inCampo(f->PAGAmento);
    calma(g);
    premi(Qt::Key_Escape);
    calma(g);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_FALSE(f->FRMacqusizioni->isVisible());
    EXPECT_TRUE(f->txtcodart->hasFocus() && f->txtcodart->isVisible()) << fuoco().toStdString();
    chiudeTutto(g);
}

// An acquisition ended with its button, an article's code typed, then another page clicked: that
// page is at work with the keyboard on it, the acquisition frame gone; the rows page clicked then
// gives the keyboard back to the article's entry.
TEST(Acquisizioni, LaPaginaCliccataDopoLaFineEAlLavoroColSuoFuoco) {
    preparaCampione();
    Guardiano g;
    for (int pagina : {2, 0, 3}) {
        SCOPED_TRACE(pagina);
        purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, s("15032024"), s("A9"));
        ASSERT_NE(f, nullptr) << visti().toStdString();
        premi(Qt::Key_F11);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->FRMacqusizioni->isVisible(); })) << fuoco().toStdString();
        calma(g);
        QTest::mouseClick(f->acqfine, Qt::LeftButton);
        calma(g);
        ASSERT_TRUE(f->txtcodart->hasFocus()) << fuoco().toStdString();
        batte(s("QUAD01"));
        premi(Qt::Key_Return);
        calma(g);
        ASSERT_TRUE(f->txtqua->hasFocus()) << fuoco().toStdString() << visti().toStdString();
        clicScheda(f->ANAgrafica, pagina);
        calma(g);
        EXPECT_EQ(f->ANAgrafica->currentIndex(), pagina);
        EXPECT_FALSE(f->FRMacqusizioni->isVisible());
        QWidget* w = QApplication::focusWidget();
        EXPECT_TRUE(w && w->isVisible() && w->isEnabled() && f->isAncestorOf(w)) << fuoco().toStdString();
        clicScheda(f->ANAgrafica, 1);
        calma(g);
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
        w = QApplication::focusWidget();
        EXPECT_TRUE(w && w->isVisible() && w->isEnabled() && f->ANAart->isAncestorOf(w)) << fuoco().toStdString();
        chiudeTutto(g);
    }
}

// A load's row picked in its list locks the entry; the foot clicked, then the rows page again: the
// row let go with the foot's save, the keyboard is in the article's code and takes a new row.
TEST(Acquisizioni, LaRigaSceltaLasciataPerIlPiedeRidaIlCodiceAlRitorno) {
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, s("15032024"), s("A10"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    ASSERT_TRUE(rigaAcquisto(g, f, s("QUAD01"), s("1"))) << visti().toStdString();
    ASSERT_GT(f->COrpo->rowCount(), 0);
    QTest::mouseClick(f->COrpo->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f->COrpo->visualItemRect(f->COrpo->item(0, 0)).center());
    ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva && !f->ANAart->isEnabled(); })) << fuoco().toStdString();
    clicScheda(f->ANAgrafica, 2);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 2; })) << visti().toStdString();
    calma(g);
    clicScheda(f->ANAgrafica, 1);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 1; })) << visti().toStdString();
    calma(g);
    EXPECT_TRUE(f->txtcodart->hasFocus() && f->txtcodart->isVisible() && f->txtcodart->isEnabled()) << fuoco().toStdString();
    batte(s("QUAD01"));
    premi(Qt::Key_Return);
    calma(g);
    EXPECT_TRUE(f->txtqua->hasFocus()) << fuoco().toStdString() << visti().toStdString();
    chiudeTutto(g);
}

namespace {

// A load and a return, each opened on its own supplier and number.
struct CasoAcquisto {
    const char* voce;
    const char* dialogo;
    const char* fornitore;
    bool reso;
    const char* numero;
};

// The case's document begun anew: its purchase window, or null.
purchases::frmAcquisti* apreCaso(Guardiano& g, const CasoAcquisto& c) {
    return nuovoAcquisto(g, c.voce, s(c.dialogo), s(c.fornitore), c.reso, s("15032024"), s(c.numero));
}

// A key of the bar as it shows: its caption and whether it is lit.
std::string statoTasto(purchases::frmAcquisti* f, int k) {
    return (f->CMD(k)->text().remove(QLatin1Char('&')) + (f->CMD(k)->isEnabled() ? s(" acceso") : s(" spento"))).toStdString();
}

// The header clicked, then the rows page again, each once the window is quiet.
void andataERitorno(Guardiano& g, purchases::frmAcquisti* f) {
    clicScheda(f->ANAgrafica, 0);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 0; })) << visti().toStdString();
    calma(g);
    clicScheda(f->ANAgrafica, 1);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 1; })) << visti().toStdString();
    calma(g);
}

} // namespace

// An article in hand, the header clicked, then the rows page again: the article's keys are back,
// not the header's ("Inserisce pagamenti" has nothing to do on the rows). A return has no deposit
// load.
TEST(Acquisizioni, TornandoAlCorpoLArticoloInManoRiaLeSueChiavi) {
    for (const CasoAcquisto& c : {CasoAcquisto{"cama", "frmAcqMaster", "F0001", false, "A11"}, CasoAcquisto{"refo", "frmResoMaster", "F0002", true, "R11"}}) {
        SCOPED_TRACE(c.voce);
        preparaCampione();
        Guardiano g;
        purchases::frmAcquisti* f = apreCaso(g, c);
        ASSERT_NE(f, nullptr) << visti().toStdString();
        const auto tasto = [&](int k) { return statoTasto(f, k); };
        // An article loaded.
        batte(s("QUAD01"));
        premi(Qt::Key_Return);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva; })) << visti().toStdString();
        andataERitorno(g, f);
        EXPECT_TRUE(f->txtqua->hasFocus()) << fuoco().toStdString();
        EXPECT_EQ(tasto(5), c.reso ? "F5 C/to deposito spento" : "F5 C/to deposito acceso");
        EXPECT_EQ(tasto(9), c.reso ? "F9 Reso acceso" : "F9 Carico acceso");
        EXPECT_EQ(tasto(1), "F1 Analisi acquisti acceso");
        chiudeTutto(g);
    }
}

// A row picked in the list, the header clicked, then the rows page again: the picked row's keys
// are back as they were (F1 changes it, F3 reverses it), not the header's; the same after F1 opened
// the row for its change. F3 answered No and the change left with Esc write nothing.
TEST(Acquisizioni, TornandoAlCorpoLaRigaSceltaRiaLeSueChiavi) {
    for (const CasoAcquisto& c : {CasoAcquisto{"cama", "frmAcqMaster", "F0001", false, "A12"}, CasoAcquisto{"refo", "frmResoMaster", "F0002", true, "R12"}}) {
        SCOPED_TRACE(c.voce);
        preparaCampione();
        const posting::verifica::Riferimento base = posting::verifica::riferimento(archivio());
        Guardiano g;
        purchases::frmAcquisti* f = apreCaso(g, c);
        ASSERT_NE(f, nullptr) << visti().toStdString();
        ASSERT_TRUE(rigaAcquisto(g, f, s("QUAD01"), s("1"))) << visti().toStdString();
        const auto giacenza = [] {
            return archivio().scalar(s("SELECT COALESCE(SUM(GIACENZA), 0) FROM vlm_01e WHERE CODICE = 'QUAD01'")).toDouble();
        };
        const double prima = giacenza();
        const int righe = f->COrpo->rowCount();
        ASSERT_GT(righe, 0);
        const auto sceglie = [&] {
            QTest::mouseClick(f->COrpo->viewport(), Qt::LeftButton, Qt::NoModifier,
                              f->COrpo->visualItemRect(f->COrpo->item(0, 0)).center());
            return attendi([&] { return g.libero() && f->st.RIGAattiva && !f->ANAart->isEnabled(); });
        };
        const auto barra = [&] {
            std::string b;
            for (int k = 1; k <= 11; ++k)
                b += (f->CMD(k)->text().remove(QLatin1Char('&')) + (f->CMD(k)->isEnabled() ? s(" acceso|") : s(" spento|")))
                             .toStdString();
            return b;
        };
        const auto accesi = [&] {
            std::string b;
            for (int k = 1; k <= 11; ++k)
                if (f->CMD(k)->isEnabled())
                    b += f->CMD(k)->text().remove(QLatin1Char('&')).toStdString() + "|";
            return b;
        };
        // The first page left after a row is written saves the operation, opened again on its
        // summary: the row is picked once that is done.
        clicScheda(f->ANAgrafica, 0);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 2 && !f->st.RICALCOLOrichiesto; }))
                << visti().toStdString();
        calma(g);
        clicScheda(f->ANAgrafica, 1);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->ANAgrafica->currentIndex() == 1; })) << visti().toStdString();
        calma(g);
        ASSERT_TRUE(sceglie()) << fuoco().toStdString();
        const std::string scelta = barra();
        EXPECT_EQ(accesi(), "F1 Modifica|F3 Storna|");
        andataERitorno(g, f);
        EXPECT_EQ(barra(), scelta);
        // F3 asks about the reversal; No keeps the row and its stock.
        visti();
        g.accoda(Guardiano::premi(QMessageBox::No));
        premi(Qt::Key_F3);
        ASSERT_TRUE(attendi([&] { return g.libero(); }));
        calma(g);
        EXPECT_EQ(visti(), s("SI VUOLE VERAMENTE STORNARE IL CARICO ? "));
        EXPECT_EQ(f->COrpo->rowCount(), righe);
        EXPECT_EQ(giacenza(), prima);
        // F1 opens the picked row for its change, and the change keeps its one key on the way back.
        ASSERT_TRUE(sceglie()) << fuoco().toStdString();
        andataERitorno(g, f);
        premi(Qt::Key_F1);
        calma(g);
        ASSERT_TRUE(attendi([&] { return f->ANAart->isEnabled() && f->txtqua->hasFocus(); })) << fuoco().toStdString();
        const std::string modifica = barra();
        EXPECT_EQ(accesi(), "F4 Salva Modifica|");
        andataERitorno(g, f);
        EXPECT_EQ(barra(), modifica);
        EXPECT_TRUE(f->txtqua->hasFocus()) << fuoco().toStdString();
        premi(Qt::Key_Escape);
        calma(g);
        EXPECT_TRUE(attendi([&] { return !f->st.RIGAattiva && f->txtcodart->hasFocus(); })) << fuoco().toStdString();
        EXPECT_EQ(f->COrpo->rowCount(), righe);
        EXPECT_EQ(giacenza(), prima);
        EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
        chiudeTutto(g);
    }
}

// A counter article in hand whose code is typed over with one the registry has not: F9 empties
// the code, and with nothing left to confirm it is grey with its caption; a code typed lights it.
TEST(TastiMostrati, BancoF9SenzaCodiceESpento) {
    preparaCampione();
    Guardiano g;
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    batte(s("QUAD01"));
    premi(Qt::Key_Return);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva && f->txtqua->hasFocus(); })) << visti().toStdString();
    EXPECT_TRUE(f->CMD(9)->isEnabled());
    QTest::mouseClick(f->txtcodart, Qt::LeftButton, {}, f->txtcodart->rect().center());
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    f->txtcodart->selectAll();
    batte(s("NESSUNO99"));
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_TRUE(f->st.RIGAattiva);
    EXPECT_TRUE(f->txtcodart->text().isEmpty()) << f->txtcodart->text().toStdString();
    EXPECT_EQ(f->CMD(9)->text().toStdString(), "F&9 Consegna");
    EXPECT_FALSE(f->CMD(9)->isEnabled());
    batte(s("QUAD01"));
    EXPECT_TRUE(attendi([&] { return f->CMD(9)->isEnabled(); }));
    chiudeTutto(g);
}

// A load's and a return's F9 of the article search brings back the article last inserted in the
// article editor, from whichever box of the entry the keyboard is in: lit and loading it while the
// archive holds it, lit and taking the keyboard to the code box with none recorded, grey and doing
// nothing once the article recorded has been deleted.
TEST(TastiMostrati, AcquistoF9UltimoArticoloInseritoSoloSeLoRiporta) {
    preparaCampione();
    Guardiano g;
    for (const CasoAcquisto& c : {CasoAcquisto{"cama", "frmAcqMaster", "F0001", false, "A13"}, CasoAcquisto{"refo", "frmResoMaster", "F0002", true, "R13"}}) {
        SCOPED_TRACE(c.voce);
        purchases::frmAcquisti* f = apreCaso(g, c);
        ASSERT_NE(f, nullptr) << visti().toStdString();
        const auto ricorda = [](const QString& codice) {
            QString finestra = s("ARTICO"), tipo = s("INS"), modo = s("SCRIVE");
            lookup::ULTIMOinseritomodificato(finestra, tipo, modo, codice);
        };
        const auto clic = [&](QLineEdit* e) {
            QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
            return attendi([&] { return g.libero() && e->hasFocus(); });
        };
        const auto f9 = [&] { return statoTasto(f, 9); };
        // Deleted since it was inserted: the loader would only empty the code box.
        ricorda(s("CANCELLATO9"));
        for (QLineEdit* e : {f->Txtum, f->txtcodart}) {
            SCOPED_TRACE(e->objectName().toStdString());
            ASSERT_TRUE(clic(e)) << fuoco().toStdString();
            EXPECT_EQ(f9(), "F9 Ultimo articolo inserito spento");
            premi(Qt::Key_F9);
            calma(g);
            EXPECT_TRUE(e->hasFocus()) << fuoco().toStdString();
            EXPECT_FALSE(f->st.RIGAattiva);
            EXPECT_EQ(visti(), QString());
        }
        // None recorded: the code box takes the keyboard.
        ricorda(QString());
        ASSERT_TRUE(clic(f->Txtum)) << fuoco().toStdString();
        EXPECT_EQ(f9(), "F9 Ultimo articolo inserito acceso");
        premi(Qt::Key_F9);
        EXPECT_TRUE(attendi([&] { return g.libero() && f->txtcodart->hasFocus(); })) << fuoco().toStdString();
        EXPECT_FALSE(f->st.RIGAattiva);
        // One the archive holds: loaded from the unit's box.
        ricorda(s("QUAD01"));
        ASSERT_TRUE(clic(f->Txtum)) << fuoco().toStdString();
        EXPECT_EQ(f9(), "F9 Ultimo articolo inserito acceso");
        premi(Qt::Key_F9);
        EXPECT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva; })) << visti().toStdString();
        EXPECT_EQ(f->txtcodart->text(), s("QUAD01"));
        chiudeTutto(g);
    }
}

// A delivery note left open beneath the counter: the counter's sale shows the receipt summary
// beside it; the summary clicked into and closed gives the keyboard back to the counter; the
// counter closes, the summary with it, and the note is in front again with the keyboard in its
// box, its keys alive.
TEST(RiepilogoScontrino, ChiusoIlBancoLaTastieraTornaAlDocumentoSotto) {
    preparaCampione();
    const QString registratore = ctx().REGCASSAtipo;
    ctx().REGCASSAtipo = s("-1"); // a till whose receipts the summary shows
    Guardiano g;
    auto* ddt = dynamic_cast<sales::frmVendite*>(apreVendita(g, app::APREddt));
    ASSERT_NE(ddt, nullptr);
    ASSERT_TRUE(attendi([&] { return ddt->txtcodart->hasFocus(); })) << fuoco().toStdString();
    const auto allaBolla = [&] {
        QWidget* w = QApplication::focusWidget();
        return forms::activeForm() == ddt && w && ddt->isAncestorOf(w) && ddt->isActiveWindow();
    };
    const auto tastiVivi = [&]() -> std::string {
        // Enter on the article typed where the keyboard is takes it into the row; Esc drops it again.
        if (!ddt->txtcodart->hasFocus())
            return "fuoco in " + fuoco().toStdString();
        ddt->txtcodart->selectAll();
        batte(s("QUAD01"));
        g.siPerDefault = true;
        premi(Qt::Key_Return);
        calma(g);
        g.siPerDefault = false;
        if (!attendi([&] { return ddt->st.RIGAattiva; }))
            return "Invio non prende l'articolo; fuoco in " + fuoco().toStdString();
        premi(Qt::Key_Escape);
        calma(g);
        return attendi([&] { return !ddt->st.RIGAattiva; }) ? std::string() : "Esc non lascia la riga";
    };
    // The counter over it, a sale closed for its collection: the summary beside.
    // The counter is deleted once it closes: held so as to see that, never reached after it.
    QPointer<Form> banco = nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco");
    ASSERT_TRUE(banco);
    rigaDiQuaderni(g);
    premi(Qt::Key_F11);
    calma(g);
    QPointer<Form> riepilogo = forms::existing(s("frmVISscontr"));
    ASSERT_TRUE(riepilogo && riepilogo->isVisible()) << visti().toStdString();
    batte(s("5"));
    premi(Qt::Key_Return);
    calma(g);
    QPointer<counter::frmVenbanco> vendita = qobject_cast<counter::frmVenbanco*>(banco.data());
    ASSERT_TRUE(vendita && attendi([&] { return vendita && vendita->txtcodart->hasFocus(); })) << fuoco().toStdString();
    QTest::mouseClick(riepilogo->findChild<QLineEdit*>(s("txti1")), Qt::LeftButton);
    calma(g);
    riepilogo->Unload();
    calma(g);
    EXPECT_TRUE(attendi([&] { return vendita && vendita->txtcodart->hasFocus() && vendita->isActiveWindow(); }))
        << "chiuso il riepilogo il fuoco e' in " << fuoco().toStdString();
    // Shown again by the next sale's collection.
    rigaDiQuaderni(g);
    premi(Qt::Key_F11);
    calma(g);
    ASSERT_TRUE(attendi([&] { return riepilogo && riepilogo->isVisible(); })) << visti().toStdString();
    // What is left collected (a sale with something unpaid asks to collect it as it ends), the
    // counter closed with Esc, its questions answered Sì.
    ASSERT_TRUE(attendi([&] { return vendita && vendita->txtpagato->hasFocus(); })) << fuoco().toStdString();
    batte(vendita->txtdaincass->text());
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(attendi([&] { return vendita && vendita->txtcodart->hasFocus(); })) << fuoco().toStdString();
    g.siPerDefault = true;
    for (int i = 0; i < 6 && banco && banco->isVisible(); ++i) {
        premi(Qt::Key_Escape);
        calma(g);
    }
    g.siPerDefault = false;
    ASSERT_TRUE(!banco || !banco->isVisible()) << "il banco non si chiude; fuoco in " << fuoco().toStdString();
    EXPECT_TRUE(attendi([&] { return !riepilogo || !riepilogo->isVisible(); })) << "il riepilogo resta aperto";
    EXPECT_TRUE(attendi(allaBolla)) << "chiuso il banco il fuoco e' in " << fuoco().toStdString();
    EXPECT_EQ(tastiVivi(), "");
    ctx().REGCASSAtipo = registratore;
    chiudeTutto(g);
}

namespace {

// A school of the adoption lists' combo chosen from its list, as a person picks it, and Enter.
bool sceltaScuola(adoptions::frmElenchi* f, Guardiano& g, const QString& codice) {
    QTest::mouseClick(f->SCUOLA->lineEdit(), Qt::LeftButton);
    if (!attendi([&] { return f->SCUOLA->lineEdit()->hasFocus(); }))
        return false;
    const int i = f->SCUOLA->findText(s("--(") + codice + s(")"), Qt::MatchEndsWith);
    if (i < 0)
        return false;
    f->SCUOLA->setCurrentIndex(i);
    premi(Qt::Key_Return);
    calma(g);
    return f->txtclasse->hasFocus();
}

} // namespace

// The adoption lists show the list of the school and class chosen: another school chosen empties
// what the last school's class showed, and its total with it; the class loaded again shows its
// own list and total.
TEST(Elenchi, UnAltraScuolaNonMostraLeAdozioniDellaPrima) {
    preparaCampione();
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('ELA', 'LICEO ELENCHI A')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('ELB', 'LICEO ELENCHI B')"));
    a.execute(s("DELETE FROM vlm_rad WHERE SCUOLA IN ('ELA', 'ELB')"));
    db::Recordset art = a.openRecordset(s("SELECT CODICE FROM vlm_art ORDER BY CODICE LIMIT 2"));
    for (; !art.EOF_(); art.MoveNext())
        a.execute(s("INSERT INTO vlm_rad (SCUOLA, CLASSE, CODICELIB, PRIORITA) VALUES ('ELA', '1', ?, '1')"), {art[s("CODICE")].str()});
    Guardiano g;
    ASSERT_TRUE(comando("fele"));
    calma(g);
    auto* f = dynamic_cast<adoptions::frmElenchi*>(finestra(s("frmElenchi")));
    ASSERT_NE(f, nullptr);
    const auto classe = [&] {
        inCampo(f->txtclasse);
        batte(s("1"));
        premi(Qt::Key_Return);
        calma(g);
    };
    ASSERT_TRUE(sceltaScuola(f, g, s("ELA"))) << fuoco().toStdString() << " " << visti().toStdString();
    classe();
    ASSERT_EQ(f->ADOzioni->rowCount(), 2) << visti().toStdString();
    ASSERT_EQ(f->ARTICOLO->title().toStdString(), "Totale libri adottati n.: 2");
    // Another school, the class still typed: nothing of the first school's class.
    ASSERT_TRUE(sceltaScuola(f, g, s("ELB"))) << fuoco().toStdString() << " " << visti().toStdString();
    EXPECT_EQ(f->ADOzioni->rowCount(), 0) << "le adozioni della scuola di prima restano";
    EXPECT_EQ(f->ordini->rowCount(), 0);
    EXPECT_NE(f->ARTICOLO->title().toStdString(), "Totale libri adottati n.: 2");
    // Its class loaded: it has no adoptions, and no total of another list.
    classe();
    EXPECT_EQ(f->ADOzioni->rowCount(), 0);
    EXPECT_NE(f->ARTICOLO->title().toStdString(), "Totale libri adottati n.: 2");
    // The first school again: its list and total.
    ASSERT_TRUE(sceltaScuola(f, g, s("ELA")));
    classe();
    EXPECT_EQ(f->ADOzioni->rowCount(), 2);
    EXPECT_EQ(f->ARTICOLO->title().toStdString(), "Totale libri adottati n.: 2");
    chiudeTutto(g);
}

namespace {

// A click of the left button at a point of the screen, through the X server, once the program has it.
void clicA(const QPoint& p) { ASSERT_TRUE(conformita::tastiera_x::clic(p)); }

} // namespace

// A school picked from the combo's list with the mouse is another school chosen, as by Enter: the
// last school's class and its total go at once, the keyboard staying in the combo.
TEST(Elenchi, UnaScuolaSceltaColMouseNonMostraLeAdozioniDellAltra) {
    preparaCampione();
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('ELA', 'LICEO ELENCHI A')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('ELB', 'LICEO ELENCHI B')"));
    a.execute(s("DELETE FROM vlm_rad WHERE SCUOLA IN ('ELA', 'ELB')"));
    db::Recordset art = a.openRecordset(s("SELECT CODICE FROM vlm_art ORDER BY CODICE LIMIT 2"));
    for (; !art.EOF_(); art.MoveNext())
        a.execute(s("INSERT INTO vlm_rad (SCUOLA, CLASSE, CODICELIB, PRIORITA) VALUES ('ELA', '1', ?, '1')"), {art[s("CODICE")].str()});
    Guardiano g;
    ASSERT_TRUE(comando("fele"));
    calma(g);
    auto* f = dynamic_cast<adoptions::frmElenchi*>(finestra(s("frmElenchi")));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(sceltaScuola(f, g, s("ELA"))) << fuoco().toStdString() << " " << visti().toStdString();
    inCampo(f->txtclasse);
    batte(s("1"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_EQ(f->ADOzioni->rowCount(), 2) << visti().toStdString();

    // The combo's arrow, then the other school in the list that opens.
    QComboBox* c = f->SCUOLA;
    clicA(c->mapToGlobal(QPoint(c->width() - 8, c->height() / 2)));
    QAbstractItemView* lista = c->view();
    ASSERT_TRUE(attendi([&] { return lista->isVisible(); }));
    const QModelIndex voce = lista->model()->index(c->findText(s("--(ELB)"), Qt::MatchEndsWith), 0);
    ASSERT_TRUE(voce.isValid());
    lista->scrollTo(voce);
    ASSERT_TRUE(attendi([&] { return lista->viewport()->rect().contains(lista->visualRect(voce).center()); }));
    clicA(lista->viewport()->mapToGlobal(lista->visualRect(voce).center()));
    ASSERT_TRUE(attendi([&] { return !lista->isVisible() && c->currentText().endsWith(s("--(ELB)")); }))
        << c->currentText().toStdString();
    calma(g);
    EXPECT_TRUE(attendi([&] { return f->ADOzioni->rowCount() == 0; })) << "le adozioni della scuola di prima restano";
    EXPECT_EQ(f->ordini->rowCount(), 0);
    EXPECT_NE(f->ARTICOLO->title().toStdString(), "Totale libri adottati n.: 2");
    EXPECT_TRUE(c->hasFocus() || (c->lineEdit() && c->lineEdit()->hasFocus())) << fuoco().toStdString();
    chiudeTutto(g);
}

// The delivery note of a return to a supplier, the shop's own, numbered from its foot with its
// date emptied: the return's date, after the message that says so; a date of another year is
// still asked about, and No keeps the one stored.
TEST(DataSvuotata, IlDdtDiUnResoPrendeLaDataDelReso) {
    preparaCampione();
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "refo", s("frmResoMaster"), s("F0002"), true, s("15032024"), s("R9"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    ASSERT_TRUE(rigaAcquisto(g, f, s("QUAD01"), s("1"))) << visti().toStdString();
    ASSERT_TRUE(alPiede(g, f)) << fuoco().toStdString();
    const qint64 operazione = f->numeroOperazione();
    const auto memorizzata = [&] {
        const QVariant d = archivio().scalar(s("SELECT DATABOLLA FROM ") + f->ARK_TVEN.trimmed() +
                                                 s(" WHERE OPERAZIONE = ? AND TIPO = 'BF'"),
                                             {operazione});
        return d.isNull() ? QDate() : d.toDate();
    };
    const auto numera = [&](const QString& data) {
        QTest::mouseClick(f->txtPdataddt, Qt::LeftButton);
        attendi([&] { return f->txtPdataddt->hasFocus(); });
        f->txtPdataddt->selectAll();
        if (data.isEmpty())
            premi(Qt::Key_Delete);
        else
            batte(data);
        conformita::messaggiMostrati();
        g.siPerDefault = true; // a gap in the sample's numbers
        premi(Qt::Key_F4);
        calma(g);
        g.siPerDefault = false;
    };
    // Another date typed first: stored as typed.
    numera(s("14032024"));
    ASSERT_EQ(memorizzata(), QDate(2024, 3, 14)) << visti().toStdString();
    // Emptied: the return's date, and the message.
    numera(QString());
    const QString detti = visti();
    EXPECT_TRUE(detti.contains(s("Assegnazione automatica della data odierna."))) << detti.toStdString();
    EXPECT_FALSE(detti.contains(s("è vuota"))) << detti.toStdString();
    EXPECT_EQ(memorizzata(), QDate(2024, 3, 15)) << detti.toStdString();
    EXPECT_EQ(f->txtPdataddt->text().toStdString(), "15/03/24");
    // Another year: asked about, No keeps the date stored.
    bool chiesto = false;
    g.accoda([&chiesto](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        if (!box || !box->text().contains(s("è lontana dall'anno di lavoro")))
            return false;
        chiesto = true;
        return Guardiano::premi(QMessageBox::No)(m);
    });
    QTest::mouseClick(f->txtPdataddt, Qt::LeftButton);
    attendi([&] { return f->txtPdataddt->hasFocus(); });
    f->txtPdataddt->selectAll();
    batte(s("15032023"));
    premi(Qt::Key_F4);
    calma(g);
    g.svuota();
    EXPECT_TRUE(chiesto);
    EXPECT_EQ(memorizzata(), QDate(2024, 3, 15));
    chiudeTutto(g);
}

// A customer's credit note with no number given: F4 on its foot saves the foot (its weight here)
// without a word, and numbers nothing.
TEST(NotaCredito, F4SenzaNumeroSalvaIlPiede) {
    preparaCampione();
    Guardiano g;
    auto* f = dynamic_cast<sales::frmVendite*>(apreVendita(g, app::APREresoclienti));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    rigaDiQuaderni(g);
    premi(Qt::Key_Escape);
    calma(g);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2) << fuoco().toStdString();
    premi(Qt::Key_F5);
    calma(g);
    ASSERT_EQ(f->CMD(4)->text().toStdString(), "F&4 Salva Nota credito") << visti().toStdString();
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    const auto peso = [&] {
        return vb::Currency::fromVariant(
            archivio().scalar(s("SELECT PESO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'NC'"), {operazione}));
    };
    QTest::mouseClick(f->TXTPESO, Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return f->TXTPESO->hasFocus(); }));
    f->TXTPESO->selectAll();
    batte(s("3"));
    QTest::mouseClick(f->txtPnumfat, Qt::LeftButton);
    ASSERT_TRUE(attendi([&] { return f->txtPnumfat->hasFocus(); }));
    f->txtPnumfat->selectAll();
    premi(Qt::Key_Delete);
    conformita::messaggiMostrati();
    premi(Qt::Key_F4);
    calma(g);
    EXPECT_EQ(visti().toStdString(), "");
    EXPECT_TRUE(peso() == vb::Currency::fromInt(3)) << "il piede non e' salvato";
    EXPECT_TRUE(archivio().scalar(s("SELECT COALESCE(FAT, '') FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'NC'"), {operazione})
                    .toString()
                    .isEmpty());
    chiudeTutto(g);
}

// The journal entry's refusal of a wrong kind of row, a real box over the window: once it is
// closed the keyboard is in the account box, where F9 leaves it; F9 from there asks the kind
// again and the row it makes is written by F5, as before the refusal.
TEST(TastiDopoUnRifiuto, RegistrazioneF9EF5DopoIlTipoDiRigaSbagliato) {
    preparaCampione();
    const ConModifiche modifiche;
    Guardiano g;
    accounting::frmInscoge* f = nuovaRegistrazione(g);
    ASSERT_NE(f, nullptr) << fuoco().toStdString();
    f->CAUsale->setEditText(s("Operazione libera --(LI)"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_EQ(fuoco(), s("CAUsale"));
    conformita::messaggiMostrati();
    bool chiesto = false;
    g.accoda(tipoDiRiga("X", &chiesto));
    premi(Qt::Key_F9);
    calma(g);
    ASSERT_TRUE(chiesto);
    ASSERT_EQ(visti(), s("Attenzione: Valore inserito non corretto (Valori possibili: C=Cliente,F=Fornitore,O=Conto)."));
    ASSERT_TRUE(attendi([&] { return f->isActiveWindow() && f->txtconto->hasFocus(); }))
        << "dopo il rifiuto il fuoco e' in " << fuoco().toStdString();
    chiesto = false;
    g.accoda(tipoDiRiga("C", &chiesto));
    premi(Qt::Key_F9);
    calma(g);
    EXPECT_TRUE(chiesto) << "F9 dopo il rifiuto non chiede il tipo di riga";
    ASSERT_EQ(f->lblconto->text(), s("Cliente")) << visti().toStdString();
    ASSERT_TRUE(rigaCliente(g, f)) << fuoco().toStdString();
    const auto cella = [f](int c) { return f->COrpo->item(0, c) ? f->COrpo->item(0, c)->text() : QString(); };
    ASSERT_EQ(f->COrpo->rowCount(), 1);
    EXPECT_EQ((cella(1) + s(" ") + cella(4)).toStdString(), "C0001 10,00")
        << "F5 dopo il rifiuto non scrive la riga: " << visti().toStdString();
    g.siPerDefault = true;
    f->Unload();
    calma(g);
}

// The adoption lists after a school the archive lacks, its message a real box: the keyboard
// stays in the school, another school typed and Enter goes on to the class, and the class shows
// that school's list, none of the first school's.
TEST(Elenchi, DopoLaScuolaNonTrovataUnAltraScuolaSceltaDaTastiera) {
    preparaCampione();
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('ELA', 'LICEO ELENCHI A')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('ELB', 'LICEO ELENCHI B')"));
    a.execute(s("DELETE FROM vlm_rad WHERE SCUOLA IN ('ELA', 'ELB')"));
    db::Recordset art = a.openRecordset(s("SELECT CODICE FROM vlm_art ORDER BY CODICE LIMIT 3"));
    for (int n = 0; !art.EOF_(); art.MoveNext(), ++n)
        a.execute(s("INSERT INTO vlm_rad (SCUOLA, CLASSE, CODICELIB, PRIORITA) VALUES (?, '1', ?, '1')"),
                  {n < 2 ? s("ELA") : s("ELB"), art[s("CODICE")].str()});
    Guardiano g;
    ASSERT_TRUE(comando("fele"));
    calma(g);
    auto* f = dynamic_cast<adoptions::frmElenchi*>(finestra(s("frmElenchi")));
    ASSERT_NE(f, nullptr);
    const auto scuola = [&](const char* codice) {
        inCampo(f->SCUOLA->lineEdit());
        batte(s(codice));
        premi(Qt::Key_Return);
        calma(g);
    };
    const auto classe = [&] {
        batte(s("1"));
        premi(Qt::Key_Return);
        calma(g);
    };
    scuola("ELA");
    ASSERT_TRUE(f->txtclasse->hasFocus()) << fuoco().toStdString() << " " << visti().toStdString();
    inCampo(f->txtclasse);
    classe();
    ASSERT_EQ(f->ADOzioni->rowCount(), 2) << visti().toStdString();
    conformita::messaggiMostrati();
    scuola("ZZNOTA");
    EXPECT_EQ(visti(), s("Attenzione: Scuola non trovata in archivio."));
    ASSERT_TRUE(attendi([&] { return f->isActiveWindow() && f->SCUOLA->lineEdit()->hasFocus(); }))
        << "dopo il messaggio il fuoco e' in " << fuoco().toStdString();
    // The keyboard where the message left it: the school typed over, Enter, the class.
    f->SCUOLA->lineEdit()->selectAll();
    batte(s("ELB"));
    premi(Qt::Key_Return);
    calma(g);
    ASSERT_TRUE(f->txtclasse->hasFocus()) << "Invio sulla scuola dopo il messaggio: fuoco in " << fuoco().toStdString()
                                          << " " << visti().toStdString();
    EXPECT_EQ(f->codiceScuolaCombo(), s("ELB"));
    EXPECT_EQ(f->ADOzioni->rowCount(), 0) << "restano le adozioni della scuola di prima";
    inCampo(f->txtclasse);
    classe();
    EXPECT_EQ(f->ADOzioni->rowCount(), 1) << visti().toStdString();
    EXPECT_EQ(f->ARTICOLO->title().toStdString(), "Totale libri adottati n.: 1");
    chiudeTutto(g);
}
