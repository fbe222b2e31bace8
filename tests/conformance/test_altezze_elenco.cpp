// The report windows inside the main window at 1366x768: the height their list state and their
// filters take, as a person sees them after F5 and after Esc.
#include "galleria.h"
#include "guardiano.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using conformita::calma;
using conformita::attendi;
using conformita::Guardiano;

namespace {

// The height of the window's own part (without its frame), in twips.
int altezza(const QWidget& f) { return f.height() * util::TWIPS_PER_PIXEL; }

// The window lies wholly inside the main window's document area.
bool dentroArea(QWidget& f) {
    auto* sotto = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    if (!sotto || !sotto->mdiArea())
        return true;
    return sotto->mdiArea()->viewport()->rect().contains(sotto->geometry());
}

void premi(int tasto) {
    QWidget* dove = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(dove, nullptr);
    QTest::keyClick(dove, Qt::Key(tasto));
}

// A sale of the sample's exercise book on the working date, open for 5: something for each
// report to list. Gone again at the end of the test.
struct Vendita {
    Vendita() {
        db::Database& a = *ctx().DBazienda;
        a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4%', 4)"));
        a.execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '4' WHERE CODICE = 'QUAD01'"));
        deposito = !a.scalar(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = 'QUAD01'")).isValid();
        if (deposito)
            a.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, VENDUTO) VALUES ('QUAD01', 'DP', 120, 1)"));
        a.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, NOME, DATA, TOTALEL, "
                                 "DIFFERENZA) VALUES (9901, 'VF', 'VF', 'CL-GE', 'C', 'Passante', ?, 2, 5)"),
                  {ctx().DATAlavoro});
        a.execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, MAGA, "
                                 "DATAOP, TEST_ACQU, OPE_ACQU, CODIVA) VALUES (9901, 'VF', 1, 'QUAD01', 'Quaderno', 'VE', 1, "
                                 "2, 'DP', ?, 'N', 0, '4')"),
                  {ctx().DATAlavoro});
    }
    ~Vendita() {
        db::Database& a = *ctx().DBazienda;
        a.execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE = 9901"));
        a.execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE = 9901"));
        a.execute(QStringLiteral("UPDATE vlm_art SET CODIVA = NULL WHERE CODICE = 'QUAD01'"));
        if (deposito)
            a.execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'QUAD01'"));
    }
    bool deposito = false;
};

// The filters that find the sale: the article's code, the working date as the period.
void filtra(Form& f) {
    const QString oggi = vb::dateText(ctx().DATAlavoro);
    for (const char* data : {"txtdat1", "txtdat2"})
        if (auto* e = f.findChild<QLineEdit*>(QLatin1String(data)))
            e->setText(oggi);
    if (auto* codice = f.findChild<QLineEdit*>(QStringLiteral("TXTCODICE"))) {
        codice->setFocus();
        codice->setText(QStringLiteral("QUAD01"));
        QTest::keyClick(codice, Qt::Key_Return);
    }
}

struct Caso {
    const char* finestra;
    int lista;   // the list state's height, in twips
    int filtri;  // the filters' height after Esc, in twips (0: the window's own)
};

class AltezzeElenco : public ::testing::TestWithParam<Caso> {};

TEST_P(AltezzeElenco, LaListaEIFiltriHannoLAltezzaDellaFinestra) {
    const Caso c = GetParam();
    Guardiano g;
    const QString nome = QString::fromLatin1(c.finestra);
    ASSERT_TRUE(util::commands().run(nome));
    Form* f = forms::existing(nome);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(attendi([&] { return g.libero() && f->isVisible(); }));
    calma(g);
    const int propria = altezza(*f);
    const Vendita vendita;
    filtra(*f);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    premi(Qt::Key_F5);
    ASSERT_TRUE(attendi([&] { return g.libero(); }));
    calma(g);
    auto* lista = forms::existing(nome)->findChild<QWidget*>(QStringLiteral("COrpo"));
    if (!lista || !lista->isVisible())
        lista = f->findChild<QWidget*>(QStringLiteral("LISta"));
    QStringList detti;
    for (const conformita::Messaggio& m : conformita::messaggiMostrati())
        detti << m.testo;
    ASSERT_TRUE(lista && lista->isVisible()) << "F5 non mostra la lista: " << detti.join(u'|').toStdString()
                                             << g.chiuse.join(u'|').toStdString();
    // Whole pixels of 15 twips: within one pixel of the height asked for.
    EXPECT_NEAR(altezza(*f), c.lista, util::TWIPS_PER_PIXEL) << c.finestra;
    EXPECT_TRUE(dentroArea(*f)) << c.finestra;
    premi(Qt::Key_Escape);
    ASSERT_TRUE(attendi([&] { return g.libero() && !lista->isVisible(); }));
    calma(g);
    EXPECT_NEAR(altezza(*f), c.filtri ? c.filtri : propria, util::TWIPS_PER_PIXEL) << c.finestra;
    EXPECT_TRUE(dentroArea(*f)) << c.finestra;
    f->Unload();
    calma(g);
}

INSTANTIATE_TEST_SUITE_P(Rapporti, AltezzeElenco,
                         ::testing::Values(Caso{"frmSTAscheart", 9090, 0}, Caso{"frmSTArapven", 9090, 0},
                                           Caso{"frmSTArapporto", 9090, 5130}, Caso{"frmSTAinv", 9090, 0},
                                           Caso{"frmSTAsospesi", 8300, 3780}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.finestra); });

} // namespace
