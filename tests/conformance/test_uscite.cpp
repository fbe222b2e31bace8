// How a person leaves a box, a page or a window of a document: a click on a tab instead of the
// save key, Tab instead of Enter, Esc from wherever the keyboard is, a window closing with the
// ones it opened. Under a real X server, keys and clicks through the X server at a person's
// pace, on the gallery's sample company.
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "purchases/frmAcquisti.h"
#include "posting/verifica_archivio.h"
#include "sales/frmVendite.h"
#include "tastiera_x.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace velmo;
using namespace conformita::passi;

namespace {

// Keys and text typed through the X server, a few milliseconds a key.
void tasti(const char* nome) { QProcess::execute(s("xdotool"), {s("key"), s("--delay"), s("20"), s(nome)}); }
void batteDaX(const QString& testo) { QProcess::execute(s("xdotool"), {s("type"), s("--delay"), s("20"), s("--"), testo}); }
// A click of the left button on a tab of the window's pages, through the X server, once the
// program has it.
void clicScheda(QTabWidget* t, int i) {
    ASSERT_TRUE(conformita::tastiera_x::clic(t->tabBar()->mapToGlobal(t->tabBar()->tabRect(i).center())));
}

// A click of the left button into a box, through the X server, once the program has it.
void clicIn(QWidget* w) { ASSERT_TRUE(conformita::tastiera_x::clic(w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2)))); }

QLineEdit* casella(Form* f, const char* nome) { return f ? f->findChild<QLineEdit*>(s(nome)) : nullptr; }
QTabWidget* schede(Form* f) { return f ? f->findChild<QTabWidget*>(s("ANAgrafica")) : nullptr; }
counter::frmVenbanco* banco(Form* f) { return dynamic_cast<counter::frmVenbanco*>(f); }

// A counter sale of one QUAD01, on its collection page with the keyboard in the amount paid.
counter::frmVenbanco* venditaAllIncasso(Guardiano& g) {
    auto* f = banco(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    if (!f || !attendi([&] { return f->txtcodart->hasFocus(); }))
        return nullptr;
    g.siPerDefault = true;
    batteDaX(s("QUAD01"));
    tasti("Return");
    calma(g);
    tasti("F9");
    calma(g);
    g.siPerDefault = false;
    if (!attendi([&] { return f->txtcodart->hasFocus() && f->txtcodart->text().isEmpty(); }))
        return nullptr;
    tasti("F11");
    calma(g);
    return attendi([f] { return f->txtpagato->hasFocus(); }) ? f : nullptr;
}

vb::Currency prezzoQuad01() {
    return vb::Currency::fromVariant(archivio().scalar(s("SELECT PREZZO FROM vlm_art WHERE CODICE = 'QUAD01'")));
}

} // namespace

// The occasional customer typed on the counter's first page, then the rows' page clicked instead
// of F4: the customer is kept with the sale set aside, as F4 keeps it, and the next sale begins.
TEST(UscitaBanco, IlClienteOccasionaleLasciatoConUnClicESalvato) {
    preparaCampione();
    const auto base = posting::verifica::riferimento(archivio());
    Guardiano g;
    counter::frmVenbanco* f = venditaAllIncasso(g);
    ASSERT_NE(f, nullptr) << "fuoco in " << fuoco().toStdString() << " " << visti().toStdString();
    const qint64 vendita = f->TXTNUMOPE->text().toLongLong();
    g.accoda(Guardiano::sceltaCliente(s("CL-GE")));
    tasti("F1");
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->Txtdescriz->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
    batteDaX(s("BRUNI LUCIA"));
    tasti("Return");
    batteDaX(s("VIA PO 3"));
    visti();
    clicScheda(schede(f), 1);
    calma(g);
    EXPECT_EQ(visti().toStdString(), "") << "nothing is abandoned: no question";
    EXPECT_TRUE(attendi([&] { return f->txtcodart->hasFocus() && f->ANAgrafica->currentIndex() == 1; }))
        << "fuoco in " << fuoco().toStdString();
    EXPECT_EQ(archivio().scalar(s("SELECT COUNT(*) FROM vlm_01tb WHERE NOME = 'BRUNI LUCIA' AND VIA = 'VIA PO 3'")).toInt(), 1);
    EXPECT_TRUE(f->TXTNUOCLI->text().contains(s("BRUNI LUCIA")));
    EXPECT_EQ(archivio().scalar(s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ?"), {vendita}).toInt(), 0)
        << "the row went with the customer's sale";
    chiudeTutto(g);
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
}

// The amount paid, then Tab to the collection's date and Enter there: collected as by Enter in the
// amount, never a look-up of the receipt group; the Enter after it collects nothing more.
TEST(UscitaBanco, TabEInvioDopoLImportoIncassano) {
    preparaCampione();
    const auto base = posting::verifica::riferimento(archivio());
    Guardiano g;
    counter::frmVenbanco* f = venditaAllIncasso(g);
    ASSERT_NE(f, nullptr) << "fuoco in " << fuoco().toStdString() << " " << visti().toStdString();
    const qint64 vendita = f->TXTNUMOPE->text().toLongLong();
    const vb::Currency dovuto = prezzoQuad01();
    ASSERT_LT(dovuto, vb::Currency::fromInt(50));
    visti();
    batteDaX(s("50"));
    tasti("Tab");
    calma(g);
    EXPECT_TRUE(f->txtdatapaG->hasFocus()) << "fuoco in " << fuoco().toStdString();
    tasti("Return");
    calma(g);
    tasti("Return");
    calma(g);
    EXPECT_EQ(visti().toStdString(), "");
    // The change handed back is not collected: the amount due is.
    EXPECT_EQ(vb::Currency::fromVariant(archivio().scalar(s("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {vendita})),
              dovuto);
    chiudeTutto(g);
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
}

// The counter's header page clicked with a sale open leaves no box with the keyboard: Esc still
// closes the sale, and the next Esc the window, as the key's button does.
TEST(UscitaBanco, EscDopoIlClicSullaTestata) {
    preparaCampione();
    Guardiano g;
    QPointer<counter::frmVenbanco> f = banco(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
    ASSERT_TRUE(f);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
    const qint64 vendita = f->TXTNUMOPE->text().toLongLong();
    clicScheda(f->ANAgrafica, 0);
    calma(g);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 0);
    tasti("Escape");
    calma(g);
    EXPECT_TRUE(attendi([&] { return !f->st.OPERAZIONEaperta && f->TXTTESTricerca->hasFocus(); }))
        << "fuoco in " << fuoco().toStdString();
    EXPECT_FALSE(archivio().scalar(s("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = ?"), {vendita}).toBool())
        << "the sale is left locked";
    tasti("Escape");
    calma(g);
    EXPECT_TRUE(attendi([&] { return !f || !f->isVisible(); })) << "fuoco in " << fuoco().toStdString();
    chiudeTutto(g);
}

// An invoice called up again by its number, Esc typed before the window has shown it: the
// document is shown whole, then closed by the Esc, and the search's keys act (F8 asks the date).
TEST(UscitaVendite, EscBattutoDuranteIlRichiamoChiudeIlDocumentoMostrato) {
    preparaCampione();
    Guardiano g;
    auto* f = dynamic_cast<sales::frmVendite*>(apreVendita(g, app::APREfatturazione));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return f->st.DOCUMENTOaperto && f->txtcodart->hasFocus(); })) << fuoco().toStdString();
    const qint64 op = f->TXTNUMOPE->text().toLongLong();
    clicScheda(f->ANAgrafica, 0);
    calma(g);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 0);
    clicIn(f->TXTTESTricerca);
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->TXTTESTricerca->hasFocus(); })) << fuoco().toStdString();
    ASSERT_EQ(f->TXTTESTricerca->text().toLongLong(), op);
    visti();
    ASSERT_TRUE(conformita::tastiera_x::batte({{Qt::Key_Return}, {Qt::Key_Escape}}));
    calma(g);
    ASSERT_TRUE(attendi([&] { return !f->st.DOCUMENTOaperto && f->TXTTESTricerca->hasFocus(); }))
        << "fuoco in " << fuoco().toStdString() << " " << visti().toStdString();
    EXPECT_EQ(visti(), QString());
    EXPECT_FALSE(archivio().scalar(s("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = ?"), {op}).toBool())
        << "la fattura resta bloccata";
    bool data = false;
    g.accoda([&data](QWidget* w) {
        if (!w->windowTitle().contains(s("cambio data")))
            return false;
        data = true;
        w->close();
        return true;
    });
    tasti("F8");
    calma(g);
    EXPECT_TRUE(data) << "F8 non chiede la data di lavoro; " << visti().toStdString();
    chiudeTutto(g);
}

// The bookings window steps back one level for each Esc, from the rows: the payments, the search,
// then closed.
TEST(UscitaPrenotazioni, UnEscPerLivello) {
    preparaCampione();
    Guardiano g;
    QPointer<Form> f = nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot");
    ASSERT_TRUE(f);
    ASSERT_TRUE(attendi([&] { return fuoco() == QLatin1String("Txtdescriz"); })) << "fuoco in " << fuoco().toStdString();
    batteDaX(s("ROSSI"));
    g.siPerDefault = true;
    tasti("F4");
    calma(g);
    g.siPerDefault = false;
    ASSERT_TRUE(attendi([&] { return fuoco() == QLatin1String("txtcodart"); })) << "fuoco in " << fuoco().toStdString();
    for (int pagina : {2, 0}) {
        tasti("Escape");
        calma(g);
        EXPECT_TRUE(attendi([&] { return f && schede(f)->currentIndex() == pagina; }))
            << "Esc verso la pagina " << pagina << ", fuoco in " << fuoco().toStdString();
    }
    EXPECT_TRUE(f && f->isVisible());
    tasti("Escape");
    calma(g);
    EXPECT_TRUE(attendi([&] { return !f || !f->isVisible(); })) << "fuoco in " << fuoco().toStdString();
    chiudeTutto(g);
}

// The receipt summary shown beside a sale closes when the counter closes.
TEST(UscitaBanco, IlRiepilogoScontrinoSiChiudeColBanco) {
    preparaCampione();
    const auto base = posting::verifica::riferimento(archivio());
    Guardiano g;
    QPointer<counter::frmVenbanco> f = venditaAllIncasso(g);
    ASSERT_TRUE(f) << "fuoco in " << fuoco().toStdString() << " " << visti().toStdString();
    QPointer<Form> riepilogo = forms::existing(s("frmVISscontr"));
    ASSERT_TRUE(riepilogo && riepilogo->isVisible()) << "the summary is not shown beside the sale";
    batteDaX(s("50"));
    tasti("Return");
    calma(g);
    ASSERT_TRUE(attendi([&] { return f->txtcodart->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
    for (int i = 0; i < 3 && f && f->isVisible(); ++i) {
        tasti("Escape");
        calma(g);
    }
    ASSERT_TRUE(!f || !f->isVisible()) << "the counter does not close; fuoco in " << fuoco().toStdString();
    EXPECT_TRUE(attendi([&] { return !riepilogo || !riepilogo->isVisible(); })) << "the summary stays on screen";
    chiudeTutto(g);
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
}

// The quantity typed, then the parcels box clicked and parcels typed into it: they give the
// quantity of an article counted in pieces, in a booking's row and a load's, and F9 writes it.
TEST(ColliBattuti, DopoLaQuantitaLaDanno) {
    preparaCampione();
    const QString um = archivio().scalar(s("SELECT UM FROM vlm_art WHERE CODICE = 'QUAD01'")).toString();
    archivio().execute(s("UPDATE vlm_art SET UM = 'PZ' WHERE CODICE = 'QUAD01'"));
    struct Via {
        QString um;
        ~Via() { archivio().execute(s("UPDATE vlm_art SET UM = ? WHERE CODICE = 'QUAD01'"), {um}); }
    } via{um};
    const auto base = posting::verifica::riferimento(archivio());
    struct Finestra {
        const char* nome;
        std::function<Form*(Guardiano&)> apre; // the row's article box ready
        const char* righe;
    } finestre[] = {
        {"prenotazione",
         [](Guardiano& g) -> Form* {
             Form* f = nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot");
             if (!f || !attendi([] { return fuoco() == QLatin1String("Txtdescriz"); }))
                 return nullptr;
             batteDaX(s("ROSSI"));
             g.siPerDefault = true;
             tasti("F4");
             calma(g);
             g.siPerDefault = false;
             return attendi([] { return fuoco() == QLatin1String("txtcodart"); }) ? f : nullptr;
         },
         "vlm_01c"},
        {"carico",
         [](Guardiano& g) -> Form* {
             return nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), true, s("16032024"), s("D-COLLI"));
         },
         "vlm_01c"},
    };
    for (const Finestra& w : finestre) {
        SCOPED_TRACE(w.nome);
        Guardiano g;
        Form* f = w.apre(g);
        ASSERT_NE(f, nullptr) << "fuoco in " << fuoco().toStdString() << " " << visti().toStdString();
        QLineEdit *quantita = casella(f, "txtqua"), *colli = casella(f, "TXTQUACOLLI");
        g.siPerDefault = true;
        batteDaX(s("QUAD01"));
        tasti("Return");
        calma(g);
        g.siPerDefault = false;
        ASSERT_TRUE(attendi([&] { return quantita->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
        batteDaX(s("5"));
        clicIn(colli);
        calma(g);
        ASSERT_TRUE(attendi([&] { return colli->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
        batteDaX(s("2"));
        tasti("Return");
        calma(g);
        EXPECT_EQ(quantita->text().toStdString(), "2");
        g.siPerDefault = true;
        tasti("F9");
        calma(g);
        g.siPerDefault = false;
        const QVariant scritta = archivio().scalar(
            s("SELECT QUA FROM %1 WHERE CODICE = 'QUAD01' ORDER BY rowid DESC LIMIT 1").arg(QLatin1String(w.righe)));
        EXPECT_EQ(vb::Format(vb::Currency::fromVariant(scritta), s("0.00")).toStdString(), "2,00") << visti().toStdString();
        chiudeTutto(g);
    }
    EXPECT_EQ(difettiArchivio(archivio(), &base).toStdString(), "");
}
