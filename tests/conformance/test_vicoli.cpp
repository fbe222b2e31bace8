// Dead ends a person met: a step that leaves the window showing nothing of the work in hand, or
// refusing what it proposes itself, or a number it cannot open without saying where it is. Under
// a real X server, keys through it, real message boxes, on the gallery's sample company.
#include "guardiano.h"
#include "passi.h"
#include "tastiera_x.h"
#include "vendita_al_pagamento.h"

#include "app/openers.h"
#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "posting/incasso_vendita.h"
#include "printing/frmSELstamodulo.h"
#include "purchases/frmAcquisti.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace conformita;
using namespace conformita::passi;

namespace {

using vb::Currency;

Currency pagato(qint64 operazione) {
    return Currency::fromVariant(archivio().scalar(s("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {operazione}));
}

} // namespace

// A sale collected in part keeps in view the row its rest is due for, with its quantity and the
// rest as its partial; collected whole, the rows go with the receipt, as the next customer's
// sale begins.
TEST(Vicoli, DopoUnIncassoParzialeLaRigaDaIncassareResta) {
    preparaCampione();
    const Currency prezzo = Currency::fromVariant(archivio().scalar(s("SELECT PREZZO FROM vlm_art WHERE CODICE = 'QUAD01'")));
    ASSERT_GT(prezzo, Currency::fromInt(1));
    struct Caso {
        const char* nome;
        QString importo;
        int righe;
        Currency parziale;
    };
    const Caso casi[] = {{"in parte", s("1"), 1, prezzo - Currency::fromInt(1)},
                         {"tutto", vb::Format(prezzo, s("0.00")), 0, Currency()}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Guardiano g;
        counter::frmVenbanco* f = venditaAlPagamento(g);
        ASSERT_NE(f, nullptr);
        batte(c.importo, 60);
        premi(Qt::Key_Return);
        calma(g);
        ASSERT_TRUE(attendi([&] { return f->ANAgrafica->currentIndex() == 1 && f->txtcodart->hasFocus(); }))
            << fuoco().toStdString() << " " << visti().toStdString();
        EXPECT_EQ(f->COrpo->rowCount(), c.righe);
        EXPECT_EQ(posting::numero(f->txtTOTqua->text()), Currency::fromInt(c.righe)) << f->txtTOTqua->text().toStdString();
        EXPECT_EQ(posting::numero(f->Txttotpar->text()), c.parziale) << f->Txttotpar->text().toStdString();
        g.siPerDefault = true;
        chiudeTutto(g);
    }
}

// The amount paid typed negative: a sale that gives money back (its reversals above its rows)
// registers the refund typed, as it proposes one itself; a sale with money to collect refuses it
// and says why.
TEST(Vicoli, UnRimborsoDigitatoSiRegistraDoveLaVenditaRende) {
    preparaCampione();
    for (const bool rende : {true, false}) {
        SCOPED_TRACE(rende ? "rende" : "incassa");
        Guardiano g;
        counter::frmVenbanco* f = venditaAlPagamento(g);
        ASSERT_NE(f, nullptr);
        const qint64 op = f->TXTNUMOPE->text().toLongLong();
        if (rende) {
            // What it charges less 3 taken back, as its header and, with prices without VAT, its
            // summary say it.
            archivio().execute(s("UPDATE vlm_01t SET STORNO_AV = TOTALEL + 3 WHERE OPERAZIONE = ?"), {op});
            archivio().execute(s("UPDATE vlm_01i SET TOTIMP1 = -3, TOTIVA1 = 0 WHERE OPERMAGA = ? AND TIPO = 'VF'"), {op});
            QTest::mouseClick(f->txtrical, Qt::LeftButton);
            calma(g);
            ASSERT_EQ(f->txtpagato->text().toStdString(), "-3");
        }
        visti();
        ASSERT_TRUE(tastiera_x::batte({{Qt::Key_Minus}, {Qt::Key_1}, {Qt::Key_Return}}));
        calma(g);
        const QString detto = visti();
        if (rende) {
            EXPECT_EQ(detto.toStdString(), "");
            EXPECT_TRUE(attendi([&] { return pagato(op) == Currency::fromInt(-1); })) << pagato(op).toDouble();
        } else {
            EXPECT_TRUE(detto.contains(s("non può essere negativo"))) << detto.toStdString();
            EXPECT_TRUE(pagato(op).isZero()) << pagato(op).toDouble();
        }
        g.siPerDefault = true;
        chiudeTutto(g);
    }
}

// A sale set aside for a customer, its number typed in the counter's search: the counter cannot
// open it and says where it is called up.
TEST(Vicoli, LaVenditaSospesaCercataDiceDoveSiRichiama) {
    preparaCampione();
    Guardiano g;
    counter::frmVenbanco* f = venditaAlPagamento(g);
    ASSERT_NE(f, nullptr);
    const QVariant prima = archivio().scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01tb WHERE MENUPROV = 'VB'"));
    g.accoda(Guardiano::sceltaCliente(s("C0001")));
    premi(Qt::Key_F1);
    calma(g);
    QVariant sospesa;
    ASSERT_TRUE(attendi([&] {
        sospesa = archivio().scalar(s("SELECT MAX(OPERAZIONE) FROM vlm_01tb WHERE MENUPROV = 'VB' AND CLIFOR = 'C0001'"));
        return sospesa.isValid() && !sospesa.isNull() && sospesa != prima;
    })) << visti().toStdString();
    calma(g);
    QTabBar* barra = f->ANAgrafica->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
    calma(g);
    inCampo(f->TXTTESTricerca);
    visti();
    batte(sospesa.toString());
    premi(Qt::Key_Return);
    calma(g);
    const QString detto = visti();
    EXPECT_TRUE(detto.contains(s("sospesa")) && detto.contains(s("Manutenzione buoni di consegna")) &&
                detto.contains(sospesa.toString()))
        << detto.toStdString();
    EXPECT_FALSE(detto.contains(s("non trovata"))) << detto.toStdString();
    g.siPerDefault = true;
    chiudeTutto(g);
}

// Two rows of a lot article in a load: at each, the lot's line shows its boxes with their labels,
// the lot named as its kind is, and nothing of a size-and-colour variant.
TEST(Vicoli, LaRigaDelLottoMostraLeSueEtichetteAOgniRiga) {
    preparaCampione();
    archivio().execute(s("DELETE FROM vlm_art WHERE CODICE = 'LOTTO1'"));
    archivio().execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PREZZO, CODIVA) VALUES ('LOTTO1', 'Vaccino', 'L', 5, '22')"));
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), true, s("16032024"), s("P-LOTTI"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    const auto riga = [&] {
        QStringList v;
        for (const char* n : {"lbl_txtgen1", "txtgen1", "lblvariante", "txtgen2", "lbl_TXTdesvar", "TXTdesvar", "lbl_txtdatapro",
                              "txtdatapro", "lbl_txtdatasca", "txtdatasca"}) {
            QWidget* w = f->findChild<QWidget*>(s(n));
            v << s(n) + (w && w->isVisible() ? s("+") : s("-"));
        }
        return v.join(u' ') + s(" ") + f->lbl_txtgen1->text();
    };
    const QString attesa = s("lbl_txtgen1+ txtgen1+ lblvariante- txtgen2- lbl_TXTdesvar+ TXTdesvar+ lbl_txtdatapro+ "
                             "txtdatapro+ lbl_txtdatasca+ txtdatasca+ Lotto di produzione");
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        batte(s("LOTTO1"));
        premi(Qt::Key_Return);
        ASSERT_TRUE(attendi([&] { return g.libero() && f->st.RIGAattiva && f->txtgen1->hasFocus(); })) << fuoco().toStdString();
        EXPECT_EQ(riga().toStdString(), attesa.toStdString());
        batte(s("L%1").arg(i));
        premi(Qt::Key_Return);
        calma(g);
        g.siPerDefault = true;
        inCampo(f->txtqua);
        batte(s("2"));
        inCampo(f->txtpre);
        batte(s("3"));
        premi(Qt::Key_F9);
        calma(g);
        g.siPerDefault = false;
        ASSERT_TRUE(attendi([&] { return g.libero() && !f->st.RIGAattiva && f->txtcodart->hasFocus(); }))
            << fuoco().toStdString() << " " << visti().toStdString();
    }
    g.siPerDefault = true;
    chiudeTutto(g);
}

// The goods receipt left by a double click on its "Esc per finire", as a person double-clicks a
// button: the first click closes it, the second falls on the load under it once the receipt has
// gone, on its lit "F8 Argomento" with no code typed, and is no click of the person's there: no
// search, no message, the keyboard in the load's code box.
TEST(Vicoli, IlDoppioClicCheChiudeIlRicevimentoNonPremeIlCaricoSotto) {
    preparaCampione();
    archivio().execute(s("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'"));
    archivio().execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                         "VALUES ('QUAD01', 'F0001', 'DP', 50, 0, 9, 0)"));
    Guardiano g;
    purchases::frmAcquisti* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, s("15032024"), s("V-DOPPIO"));
    ASSERT_NE(f, nullptr) << visti().toStdString();
    premi(Qt::Key_F11);
    calma(g);
    QPushButton* sotto = f->CMD(8);
    const QPoint punto = sotto->mapToGlobal(sotto->rect().center());
    // Wide enough a double click that the load has lit its keys again before the second click.
    QStyleHints* suggerimenti = QGuiApplication::styleHints();
    const int intervallo = suggerimenti->mouseDoubleClickInterval();
    suggerimenti->setMouseDoubleClickInterval(3000);
    // Whether the second click came to the screen over the load's key while it was lit.
    struct Osserva : QObject {
        QPushButton* b;
        bool acceso = false;
        explicit Osserva(QPushButton* b) : b(b) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o->isWindowType() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
                QApplication::widgetAt(static_cast<QMouseEvent*>(e)->globalPosition().toPoint()) == b)
                acceso = acceso || b->isEnabled();
            return false;
        }
    } osserva(sotto);
    qApp->installEventFilter(&osserva);
    messaggiMostrati();
    bool aperto = false;
    g.accoda([&](QWidget* m) {
        auto* d = qobject_cast<Form*>(m);
        if (!d || d->formName() != QLatin1String("frmCarordini"))
            return false;
        aperto = true;
        // The receipt's Esc over the load's F8, then double-clicked at a person's pace.
        QPushButton* esc = d->findChild<QPushButton*>(s("CMDESC"));
        d->move(d->pos() + punto - esc->mapToGlobal(esc->rect().center()));
        attendi([&] { return esc->mapToGlobal(esc->rect().center()) == punto; });
        quiete();
        QProcess::startDetached(s("xdotool"), {s("mousemove"), s("--sync"), QString::number(punto.x()), QString::number(punto.y()),
                                               s("click"), s("--repeat"), s("2"), s("--delay"), s("400"), s("1")});
        return true;
    });
    f->ACQord->click();
    const bool lasciato = attendi([&] { return osserva.acceso && g.libero() && f->txtcodart->hasFocus(); });
    calma(g);
    qApp->removeEventFilter(&osserva);
    suggerimenti->setMouseDoubleClickInterval(intervallo);
    ASSERT_TRUE(aperto);
    EXPECT_TRUE(lasciato) << fuoco().toStdString() << " " << visti().toStdString();
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    QStringList detti;
    for (const Messaggio& m : messaggiMostrati())
        detti << m.testo;
    EXPECT_TRUE(detti.isEmpty()) << detti.join(s(" | ")).toStdString();
    chiudeTutto(g);
}

// The printer chooser of a preview offers the printer alone: it is as tall as that box, not as
// the layouts it shows for an invoice; with them it holds them all.
TEST(Vicoli, LaSceltaDellaStampanteEAltaQuantoLeSueCaselle) {
    preparaCampione();
    Guardiano g;
    struct Misura {
        int altezza = 0, sotto = 0, casella = 0;
        bool vista = false;
    };
    const auto misura = [&](const char* cosa) {
        Misura m;
        g.accoda(Guardiano::guarda([&m](QWidget* w) {
            auto* f = qobject_cast<Form*>(w);
            if (!f || f->formName() != QLatin1String("frmSELstamodulo"))
                return;
            QWidget* ultima = nullptr;
            for (const char* n : {"CMBSTAMPANTE", "cmbmodulo", "cmbmodulo2"})
                if (auto* c = f->findChild<QWidget*>(s(n)); c && c->isVisible())
                    ultima = c;
            if (!ultima)
                return;
            m.vista = true;
            m.altezza = f->height();
            m.casella = ultima->height();
            m.sotto = f->height() - ultima->mapTo(f, QPoint(0, ultima->height())).y();
        }));
        printing::CAMBIAstampanteFinestra(s("VENDITE"), ctx().STAMPANTEcorrente, s(cosa));
        calma(g);
        return m;
    };
    const Misura sola = misura("ANTEPRI"), fattura = misura("VEN-FAT");
    ASSERT_TRUE(sola.vista && fattura.vista) << visti().toStdString();
    EXPECT_LT(sola.sotto, sola.casella) << "sotto la stampante " << sola.sotto << " px, alta " << sola.altezza;
    EXPECT_LT(fattura.sotto, fattura.casella) << "sotto i moduli " << fattura.sotto << " px, alta " << fattura.altezza;
    EXPECT_LT(sola.altezza, fattura.altezza);
    chiudeTutto(g);
}

// An editable list shows its entry from its first letter: the company's exempt VAT code, longer
// than its box, reads "Escluso art. 15 ..." from the "E", the list not being typed in.
TEST(Vicoli, UnaVoceLungaSiLeggeDallInizio) {
    preparaCampione();
    const QString descrizione = s("Escluso art. 15 DPR 633/72 spese anticipate in nome e per conto del cliente");
    archivio().execute(s("DELETE FROM vlm_alt WHERE TIP = 'CI' AND COD = 'E15'"));
    archivio().execute(s("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', 'E15', ?, 0)"), {descrizione});
    const QVariant prima = archivio().scalar(s("SELECT IVAESENTE FROM vlm_ditt"));
    archivio().execute(s("UPDATE vlm_ditt SET IVAESENTE = 'E15'"));
    Guardiano g;
    QString mostrata;
    int cursore = -1;
    bool vista = false;
    g.accoda(Guardiano::guarda([&](QWidget* w) {
        auto* c = w->findChild<QComboBox*>(s("cmbivaESENTE"));
        if (!c || !c->lineEdit())
            return;
        vista = true;
        mostrata = c->lineEdit()->text();
        cursore = c->lineEdit()->cursorPosition();
    }));
    ASSERT_TRUE(comando("azi"));
    calma(g);
    archivio().execute(s("UPDATE vlm_ditt SET IVAESENTE = ?"), {prima});
    ASSERT_TRUE(vista) << visti().toStdString();
    EXPECT_TRUE(mostrata.startsWith(s("Escluso"))) << mostrata.toStdString();
    EXPECT_EQ(cursore, 0) << mostrata.toStdString();
    chiudeTutto(g);
}
