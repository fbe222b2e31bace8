// Boxes that keep what is stored and typed, and keys that do what their buttons show, as a person
// meets them: keys through the X server, clicks into boxes and on tabs, real message boxes, on the
// gallery's sample company (and, in the run of con_gestore.sh, under a window manager).
#include "guardiano.h"
#include "passi.h"
#include "tastiera_x.h"

#include "accounting/frmInscoge.h"
#include "app/openers.h"
#include "bookings/frmVenprenot.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"
#include "registries/frmAnagrafica.h"
#include "util/commands.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmo;
using namespace conformita;
using namespace conformita::passi;

namespace {

using tastiera_x::Battuta;

// The keys of a text of digits and letters, as the keyboard types them.
std::vector<Battuta> tasti(const QString& t) {
    std::vector<Battuta> v;
    for (const QChar c : t) {
        if (c.isDigit())
            v.push_back({Qt::Key_0 + c.digitValue()});
        else if (c.isUpper())
            v.push_back({Qt::Key_A + (c.unicode() - 'A'), Qt::ShiftModifier});
        else if (c.isLower())
            v.push_back({Qt::Key_A + (c.unicode() - 'a')});
    }
    return v;
}

void clicScheda(QTabWidget* t, int i) {
    QTabBar* b = t->tabBar();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(i).center());
}

// A click into a box at its middle or its end, as a person places the caret.
void clicA(QLineEdit* e, bool fine) {
    const QRect r = e->rect();
    QTest::mouseClick(e, Qt::LeftButton, {}, fine ? QPoint(r.width() - 4, r.center().y()) : r.center());
}

// The key bar as "caption lit/grey", F1 to F11.
QString barra(Form* f) {
    QStringList t;
    for (int k = 1; k <= 11; ++k)
        if (QPushButton* b = f->keyButton(k))
            t << b->text() + (b->isEnabled() ? s(" +") : s(" -"));
    return t.join(s(" | "));
}

// The window of that name, as the guard meets it, walked by `fa` (with a guard of its own) and
// closed; `aperta` tells it was met.
Guardiano::Risposta percorsa(const char* nome, bool* aperta, std::function<void(Form*, Guardiano&)> fa = {}) {
    return [nome, aperta, fa = std::move(fa)](QWidget* m) {
        auto* d = qobject_cast<Form*>(m);
        if (!d || d->formName() != QLatin1String(nome))
            return false;
        *aperta = true;
        if (fa) {
            Guardiano suo;
            suo.inProva = d;
            fa(d, suo);
        }
        d->Unload();
        return true;
    };
}

// A new load of F0001, which has one open order line, with its acquisitions opened (F11).
purchases::frmAcquisti* acquisizioniConUnOrdine(Guardiano& g, const char* numero) {
    archivio().execute(s("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'"));
    archivio().execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                         "VALUES ('QUAD01', 'F0001', 'DP', 50, 0, 9, 0)"));
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, s("15032024"), s(numero));
    if (f) {
        premi(Qt::Key_F11);
        calma(g);
    }
    return f;
}

} // namespace

// A credit limit emptied in the card (all of it selected, Delete) and left for another box, by Tab
// or by a click, then saved: the stored limit stays, as an empty box leaves the field unchanged.
TEST(Caselle, FidoSvuotatoELasciatoPerUnAltraCasellaResta) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    for (const bool clic : {false, true}) {
        SCOPED_TRACE(clic ? "lasciata col clic" : "lasciata con Tab");
        archivio().execute(s("UPDATE vlm_cl SET fido = 500 WHERE codice = 'C0001'"));
        ASSERT_TRUE(util::commands().run(s("frmClienti")));
        Form* w = nullptr;
        ASSERT_TRUE(attendi([&] { return g.libero() && (w = forms::existing(s("frmClienti"))) && w->isVisible(); }));
        auto* f = dynamic_cast<registries::frmAnagrafica*>(w);
        ASSERT_TRUE(f);
        inCampo(f->txtCodice);
        scrive(s("C0001"));
        premi(Qt::Key_Return);
        calma(g);
        ASSERT_EQ(f->txtfido->text().toStdString(), "500,00");
        f->SCHEDE->setCurrentWidget(f->txtfido->parentWidget()->parentWidget());
        calma(g);
        clicA(f->txtfido, false);
        calma(g);
        ASSERT_TRUE(tastiera_x::batte({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete}}));
        calma(g);
        ASSERT_TRUE(f->txtfido->text().isEmpty());
        if (clic)
            QTest::mouseClick(f->txtswift, Qt::LeftButton);
        else
            ASSERT_TRUE(tastiera_x::batte({{Qt::Key_Tab}}));
        calma(g);
        ASSERT_FALSE(f->txtfido->hasFocus());
        ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F4}}));
        calma(g);
        ASSERT_TRUE(attendi([&] { return g.libero() && !f->RECORDcaricato; })) << visti().toStdString();
        EXPECT_EQ(archivio().scalar(s("SELECT printf('%.2f', fido) FROM vlm_cl WHERE codice = 'C0001'")).toString().toStdString(),
                  "500.00");
        chiudeTutto(g);
    }
}

// "Archivio Aziende" for a new company proposes the working year: a click in the middle of it
// and a year typed give that year, not the typed digits over the proposed ones.
TEST(Caselle, AnnoPropostoSostituitoDaQuelloDigitato) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    QString mostrato, proposto;
    bool aperta = false;
    g.accoda(percorsa("frmNuovaazi", &aperta, [&](Form* d, Guardiano& dentro) {
        auto* anno = d->findChild<QLineEdit*>(s("txtanno"));
        if (!anno)
            return;
        calma(dentro);
        proposto = anno->text();
        clicA(anno, false);
        calma(dentro);
        tastiera_x::batte(tasti(s("2026")));
        calma(dentro);
        mostrato = anno->text();
    }));
    util::Richiesta q;
    q.membri = {{s("DA_DOVE"), s("NUOVA")}};
    q.modale = true;
    util::commands().run(s("frmNuovaazi"), q);
    calma(g);
    ASSERT_TRUE(aperta);
    EXPECT_EQ(proposto.toStdString(), QString::number(ctx().DATAlavoro.year()).toStdString());
    EXPECT_EQ(mostrato.toStdString(), "2026");
    chiudeTutto(g);
}

// The goods receipt's price left empty shows the window's "0": entered, clicked again at its end
// and "31" typed, it shows 31, the 0 replaced by the first digit.
TEST(Caselle, LoZeroDelRicevimentoSostituitoDallaPrimaCifra) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    purchases::frmAcquisti* f = acquisizioniConUnOrdine(g, "Z1");
    ASSERT_NE(f, nullptr) << visti().toStdString();
    QString zero, digitato;
    bool aperto = false;
    g.accoda(percorsa("frmCarordini", &aperto, [&](Form* d, Guardiano& dentro) {
        auto* lista = d->findChild<QTableWidget*>(s("COrpo"));
        auto* q = d->findChild<QLineEdit*>(s("TXTQUA"));
        auto* prezzo = d->findChild<QLineEdit*>(s("txtpre"));
        if (lista && q && prezzo && lista->rowCount() > 0) {
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualRect(lista->model()->index(0, 1)).center());
            calma(dentro);
            clicA(prezzo, true);
            calma(dentro);
            tastiera_x::batte({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete}});
            calma(dentro);
            clicA(q, true);
            calma(dentro);
            zero = prezzo->text();
            // Entered, then clicked again at its end as a person places the caret.
            clicA(prezzo, false);
            calma(dentro);
            clicA(prezzo, true);
            calma(dentro);
            tastiera_x::batte(tasti(s("31")));
            calma(dentro);
            digitato = prezzo->text();
        }
    }));
    QTest::mouseClick(f->findChild<QPushButton*>(s("ACQord")), Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(aperto);
    ASSERT_EQ(zero.toStdString(), "0");
    EXPECT_EQ(digitato.toStdString(), "31");
    chiudeTutto(g);
}

// On a new sale the counter's customer boxes show only what the sale holds: a name typed there
// shows nothing and the cashier reads how a customer is given; the row sold and collected stores
// no customer.
TEST(Caselle, IlClienteDellaTestataNonPrendeLaBattutaEDiceComeSiDa) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    ASSERT_NE(f, nullptr);
    clicScheda(f->ANAgrafica, 0);
    calma(g);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 0);
    visti();
    for (QLineEdit* e : {f->Txtdescriz, f->txtvia, f->TXTCAP}) {
        SCOPED_TRACE(e->objectName().toStdString());
        QTest::mouseClick(e, Qt::LeftButton);
        calma(g);
        ASSERT_TRUE(tastiera_x::batte(tasti(s("Rossi12"))));
        calma(g);
        EXPECT_EQ(e->text().toStdString(), "");
        const QString detto = visti();
        EXPECT_TRUE(detto.contains(s("F1 (da tastiera) o clik qui per operaz. SOSPESA")) &&
                    detto.contains(s("Emissione fattura")))
            << detto.toStdString();
        EXPECT_TRUE(e->toolTip().contains(s("Emissione fattura")));
    }
    chiudeTutto(g);
}

// The bookings' F8 in free input with a class without adoptions: grey over an empty row, where it
// would do nothing, and pressed it does nothing; lit once the row holds something, and pressed it
// clears the row.
TEST(Caselle, F8DelleRighePrenotazioniAccesoDoveAgisce) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    QPointer<Form> f = nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot");
    ASSERT_TRUE(f);
    ASSERT_TRUE(attendi([&] { return fuoco() == QLatin1String("Txtdescriz"); })) << fuoco().toStdString();
    tastiera_x::batte(tasti(s("ROSSI")));
    g.siPerDefault = true;
    tastiera_x::batte({{Qt::Key_F4}});
    calma(g);
    g.siPerDefault = false;
    ASSERT_TRUE(attendi([&] { return fuoco() == QLatin1String("txtcodart"); })) << fuoco().toStdString();
    auto* codice = f->findChild<QLineEdit*>(s("txtcodart"));
    QPushButton* f8 = f->keyButton(8);
    EXPECT_EQ(f8->text().toStdString(), "F&8 Argomento");
    EXPECT_FALSE(f8->isEnabled()) << barra(f).toStdString();
    tastiera_x::batte(tasti(s("QUA")));
    calma(g);
    ASSERT_EQ(codice->text().toStdString(), "QUA");
    EXPECT_TRUE(f8->isEnabled()) << barra(f).toStdString();
    visti();
    tastiera_x::batte({{Qt::Key_F8}});
    calma(g);
    EXPECT_EQ(codice->text().toStdString(), "") << visti().toStdString();
    EXPECT_TRUE(codice->hasFocus()) << fuoco().toStdString();
    EXPECT_FALSE(f8->isEnabled()) << barra(f).toStdString();
    // Grey over the empty row, pressed in the code box: the box keeps what it is typing.
    tastiera_x::batte(tasti(s("Q")));
    calma(g);
    EXPECT_TRUE(f8->isEnabled());
    tastiera_x::batte({{Qt::Key_Backspace}});
    calma(g);
    EXPECT_FALSE(f8->isEnabled());
    tastiera_x::batte({{Qt::Key_F8}, {Qt::Key_A, Qt::ShiftModifier}});
    calma(g);
    EXPECT_EQ(codice->text().toStdString(), "A") << visti().toStdString();
    chiudeTutto(g);
}

// After the goods receipt of the orders from the load's acquisitions, its foot reached by a click on
// the tab: the keyboard on F1 and the foot's keys lit, F2 acting at once.
TEST(Caselle, PiedeDelCaricoDopoIlRicevimentoColTastiAccesi) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    purchases::frmAcquisti* f = acquisizioniConUnOrdine(g, "Z2");
    ASSERT_NE(f, nullptr) << visti().toStdString();
    bool aperto = false;
    g.accoda(percorsa("frmCarordini", &aperto));
    QTest::mouseClick(f->findChild<QPushButton*>(s("ACQord")), Qt::LeftButton);
    calma(g);
    ASSERT_TRUE(aperto);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    clicScheda(f->ANAgrafica, 2);
    calma(g);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(fuoco().toStdString(), "CMDF1");
    EXPECT_EQ(barra(f).toStdString(),
              "F&1 Inserisce pagamenti + | F&2 Assegna articoli alle prenotazioni + | F&3 Stampa prenotazioni del carico + | "
              "F&4 - | F&5 - | F&6 Anteprima ricevuta + | F&7 Stampa ricevuta + | F&8 - | "
              "F&9 E-mail clienti con articoli in busta + | F1&0 Seleziona modulo di stampa o stampante + | &F11 -");
    visti();
    tastiera_x::batte({{Qt::Key_F2}});
    calma(g);
    EXPECT_TRUE(visti().contains(s("Questa procedura assegna"))) << fuoco().toStdString();
    chiudeTutto(g);
}

// "&Esc per finire" pressed by its access key, whose letter the menu bar's "&Eventi" shares, acts
// as Esc does: on the counter and the load from a row, in "Movimenti contabili" from a customer row
// being typed, level by level down to the window closed; the next window opened stands alone.
TEST(Caselle, EscPerFinireDaTastieraComeEsc) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    const auto pagina = [](int i) {
        return [i](Form* f) { return f->findChild<QTabWidget*>(s("ANAgrafica"))->currentIndex() == i; };
    };
    const auto ricerca = [](Form* f) {
        auto* t = f->findChild<QTabWidget*>(s("ANAgrafica"));
        return (!t || t->currentIndex() == 0) && fuoco() == QLatin1String("TXTTESTricerca");
    };
    struct Caso {
        const char* nome;
        std::function<Form*()> apre; // the window with the keyboard in a row
        std::vector<std::function<bool(Form*)>> livelli; // where each press but the last leaves it
    };
    const Caso casi[] = {
        {"banco",
         [&]() -> Form* {
             Form* f = nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco");
             return f && attendi([] { return fuoco() == QLatin1String("txtcodart"); }) ? f : nullptr;
         },
         {ricerca}},
        {"carico",
         [&]() -> Form* {
             Form* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, s("15032024"), s("E1"));
             return f && attendi([] { return fuoco() == QLatin1String("txtcodart"); }) ? f : nullptr;
         },
         {pagina(2), ricerca}},
        {"movimenti contabili",
         [&]() -> Form* {
             accounting::frmInscoge* f = nuovaRegistrazione(g);
             if (!f)
                 return nullptr;
             f->CAUsale->lineEdit()->selectAll();
             batte(s("Operazione libera --(LI)"));
             premi(Qt::Key_Return);
             calma(g);
             if (!attendi([&] { return f->keyButton(9)->isEnabled(); }))
                 return nullptr;
             g.accoda([](QWidget* w) {
                 auto* d = qobject_cast<QInputDialog*>(w);
                 if (!d)
                     return false;
                 d->setTextValue(s("C"));
                 d->accept();
                 return true;
             });
             tastiera_x::batte({{Qt::Key_F9}});
             calma(g);
             return attendi([&] { return f->txtconto->hasFocus() && f->lblconto->text() == s("Cliente"); }) ? f : nullptr;
         },
         {[](Form* f) {
             return !static_cast<accounting::frmInscoge*>(f)->NUOVOmovimento && fuoco() == QLatin1String("TXTTESTricerca");
         }}},
    };
    const std::pair<const char*, Battuta> tastiEsc[] = {{"Esc", {Qt::Key_Escape}}, {"Alt+E", {Qt::Key_E, Qt::AltModifier}}};
    for (const Caso& c : casi)
        for (const auto& [nomeTasto, esc] : tastiEsc) {
            SCOPED_TRACE(std::string(c.nome) + ", " + nomeTasto);
            QPointer<Form> f = c.apre();
            ASSERT_TRUE(f) << fuoco().toStdString() << " " << visti().toStdString();
            for (const auto& livello : c.livelli) {
                ASSERT_TRUE(tastiera_x::batte({esc}));
                calma(g);
                ASSERT_TRUE(attendi([&] { return g.libero() && f && livello(f); })) << "fuoco in " << fuoco().toStdString();
            }
            ASSERT_TRUE(tastiera_x::batte({esc}));
            calma(g);
            EXPECT_TRUE(attendi([&] { return !f || !f->isVisible(); })) << "fuoco in " << fuoco().toStdString();
            app::APREvenditeprenotazioni();
            calma(g);
            ASSERT_TRUE(attendi([] { return forms::activeForm() && forms::activeForm()->formName() == QLatin1String("frmVenprenot"); }));
            EXPECT_TRUE(!f || !f->isVisible()) << "resta aperta dietro la prossima";
            chiudeTutto(g);
        }
}

// "Vendite e prenotazioni", a booking of a pupil whose class has adoptions, F8 "Suggerisce
// vendita": the suggestion page's "Sconto %" shows the window's 0; clicked where a person clicks
// and "10" typed it shows 10, and F5 "Prenota SI ordine" books the title at a discount of 10.
TEST(Caselle, LoScontoDelSuggerimentoCliccatoPrenotaCioCheSiDigita) {
    preparaCampione();
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('SUG', 'LICEO SUGGERIMENTI')"));
    a.execute(s("DELETE FROM vlm_rad WHERE SCUOLA = 'SUG'"));
    a.execute(s("INSERT INTO vlm_rad (SCUOLA, CLASSE, CODICELIB, PRIORITA) VALUES ('SUG', '1', '9788804668237', '1')"));
    a.execute(s("UPDATE vlm_art SET CODICEFO = 'F0001' WHERE CODICE = '9788804668237'"));
    Guardiano g;
    chiudeTutto(g);
    for (const double dove : {0.5, 0.05, 0.95}) {
        SCOPED_TRACE(dove);
        auto* f = dynamic_cast<bookings::frmVenprenot*>(nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot"));
        ASSERT_TRUE(f);
        ASSERT_TRUE(attendi([&] { return fuoco() == QLatin1String("Txtdescriz"); })) << fuoco().toStdString();
        ASSERT_TRUE(tastiera_x::batte(tasti(s("ROSSI"))));
        f->TXTSCU->setText(s("LICEO SUGGERIMENTI --(SUG)"));
        f->txtcla->setText(s("1"));
        tastiera_x::batte({{Qt::Key_F4}});
        ASSERT_TRUE(attendi([&] { return g.libero() && f->txtcodart->hasFocus(); })) << fuoco().toStdString();
        const QString numero = f->TXTNUMOPE->text();
        visti();
        tastiera_x::batte({{Qt::Key_F8}});
        ASSERT_TRUE(attendi([&] { return g.libero() && f->st.LISTAadozioniaperta && f->ADOzioni->hasFocus(); }))
            << fuoco().toStdString() << " " << visti().toStdString();
        ASSERT_EQ(f->txtscoado->text().toStdString(), "0");
        QLineEdit* sconto = f->txtscoado;
        ASSERT_TRUE(tastiera_x::clic(sconto->mapToGlobal(QPoint(int(sconto->width() * dove), sconto->height() / 2))));
        ASSERT_TRUE(attendi([&] { return sconto->hasFocus(); })) << fuoco().toStdString();
        calma(g);
        ASSERT_TRUE(tastiera_x::batte(tasti(s("10"))));
        calma(g);
        EXPECT_EQ(sconto->text().toStdString(), "10");
        EXPECT_EQ(f->keyButton(5)->text().toStdString(), "F&5 Prenota SI ordine");
        tastiera_x::batte({{Qt::Key_F5}});
        calma(g);
        EXPECT_EQ(a.scalar(s("SELECT printf('%.2f', SCO1) FROM vlm_01c WHERE OPERAZIONE = ? AND CODICE = '9788804668237'"),
                           {numero})
                      .toString()
                      .toStdString(),
                  "10.00")
            << visti().toStdString();
        chiudeTutto(g);
    }
}
