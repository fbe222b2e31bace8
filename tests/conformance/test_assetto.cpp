// The windows a shop works in all day hold still: every box of a document window keeps its place
// and size through the states of a row (empty, an article taken, the row written, the row's key
// pressed), and every key caption and label reads whole in every state. Under a real X server
// at 1366x768 with real message boxes, on the gallery's sample company.
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using conformita::assesta;
using conformita::attendi;
using conformita::Guardiano;
using namespace conformita::passi;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

db::Database& archivio() { return *ctx().DBazienda; }

void calma(Guardiano& g) {
    attendi([&] { return g.libero(); }, 5000);
    assesta(60);
}

void chiudeTutto(Guardiano& g) {
    g.siPerDefault = true;
    for (int giro = 0; giro < 3 && !forms::openForms().isEmpty(); ++giro) {
        for (Form* f : forms::openForms())
            f->Unload();
        calma(g);
    }
    g.siPerDefault = false;
}

void preparaCampione() {
    conformita::interfacciaDelCampione();
    Context& x = ctx();
    x.CONTOspesetrasporto = s("0402");
    x.CONTOspesevarie = s("0404");
    x.CONTOacquisti = s("0401");
    x.CONTOivaacquisti = s("0302");
    archivio().execute(s("UPDATE vlm_ditt SET conSPESE = ?, SPEVA = ?, conAC = ?, IVAACQ = ?"),
                       {x.CONTOspesetrasporto, x.CONTOspesevarie, x.CONTOacquisti, x.CONTOivaacquisti});
    for (const QString& conto : {x.CONTOspesetrasporto, x.CONTOspesevarie, x.CONTOacquisti, x.CONTOivaacquisti})
        archivio().execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) SELECT ?, ? WHERE NOT EXISTS "
                             "(SELECT 1 FROM vlm_con WHERE CODICE = ?)"),
                           {conto, s("Conto ") + conto, conto});
    archivio().execute(s("UPDATE vlm_art SET CODIVA = '22' WHERE CODIVA IS NULL OR CODIVA = ''"));
    for (int i = 1; i <= 7; ++i) {
        const QString conto = QStringLiteral("05%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!archivio().scalar(s("SELECT 1 FROM vlm_con WHERE CODICE = ?"), {conto}).isValid())
            archivio().execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"), {conto, s("Conto ") + conto});
    }
}

// Part of another control (a combo's editor, a list's cell editor or scroll bar).
bool parteDiAltro(QWidget* w, QWidget* f) {
    for (QWidget* p = w->parentWidget(); p && p != f; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p))
            return true;
    return false;
}

// Where every box, label, panel and list a person sees stands in the window, by name.
QMap<QString, QRect> posti(Form* f) {
    QMap<QString, QRect> m;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(f) ||
            parteDiAltro(w, f))
            continue;
        if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
              qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractItemView*>(w)))
            continue;
        m.insert(w->objectName(), QRect(w->mapTo(f, QPoint(0, 0)), w->size()));
    }
    return m;
}

QString testo(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The geometry of a window through the states of a row: a control shown in two states stands at
// the same place with the same size in both.
struct Registro {
    QString finestra;
    QStringList stati;
    std::vector<QMap<QString, QRect>> misure;
    void registra(Form* f, const QString& stato) {
        stati << stato;
        misure.push_back(posti(f));
    }
    QStringList spostati() const {
        QStringList out;
        for (size_t i = 1; i < misure.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                for (auto it = misure[i].begin(); it != misure[i].end(); ++it)
                    if (auto prima = misure[j].find(it.key()); prima != misure[j].end() && prima.value() != it.value())
                        out << QStringLiteral("%1: %2 %3 (%4) -> %5 (%6)")
                                   .arg(finestra, it.key(), testo(prima.value()), stati[j], testo(it.value()), stati[i]);
        out.removeDuplicates();
        return out;
    }
};

QStringList differenze(const Registro& r) {
    QStringList out;
    for (size_t i = 1; i < r.misure.size(); ++i) {
        QStringList piu, meno;
        for (auto it = r.misure[i].begin(); it != r.misure[i].end(); ++it)
            if (!r.misure[i - 1].contains(it.key()))
                piu << it.key();
        for (auto it = r.misure[i - 1].begin(); it != r.misure[i - 1].end(); ++it)
            if (!r.misure[i].contains(it.key()))
                meno << it.key();
        out << r.stati[i] + QStringLiteral(" + ") + piu.join(u' ') + QStringLiteral(" - ") + meno.join(u' ');
    }
    return out;
}

void foto(const QString& nome) {
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("/tmp/assetto-") + nome + QStringLiteral(".png"));
}

void stampa(const QStringList& l) {
    for (const QString& r : l)
        std::printf("  %s\n", r.toUtf8().constData());
}

} // namespace


namespace {

Form* apreVendita(Guardiano& g, void (*apri)()) {
    apri();
    calma(g);
    Form* f = forms::activeForm();
    if (!f)
        return nullptr;
    const QString scelta = ctx().PERCORSOprogramma + s("\\") + ctx().UTENTEcorrente + s("SELcliente");
    g.accoda([scelta](QWidget* w) {
        auto* p = qobject_cast<Form*>(w);
        if (!p || p->formName() != QLatin1String("frmComodo"))
            return false;
        p->Unload();
        files::writeLine(scelta, s("C0001"));
        return true;
    });
    premi(Qt::Key_F11);
    calma(g);
    return f;
}

Form* apreBanco(Guardiano& g, void (*apri)()) {
    apri();
    calma(g);
    Form* f = forms::activeForm();
    premi(Qt::Key_F11);
    calma(g);
    return f;
}

Form* apreAcquisto(Guardiano& g, const char* voce, const char* dialogo, const char* fornitore, bool ddt) {
    Form* d = dialogoIngresso(voce, s(dialogo));
    if (!d)
        return nullptr;
    if (!documentoFornitore(d, s(fornitore), ddt, s("16032024"), s("P-1")))
        return nullptr;
    premi(Qt::Key_F11);
    purchases::frmAcquisti* f = nullptr;
    attendi([&] { return g.libero() && (f = finestraAcquisti()) && f->txtcodart->hasFocus(); }, 5000);
    assesta();
    return f;
}

void percorso(Guardiano& g, Form* f, const QString& nome, bool cifre) {
    ASSERT_NE(f, nullptr) << nome.toStdString();
    Registro r{nome};
    std::printf("== %s fuoco %s\n", nome.toUtf8().constData(), fuoco().toUtf8().constData());
    r.registra(f, s("vuota"));
    foto(nome + s("-vuota"));
    scrive(s("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    r.registra(f, s("codice"));
    foto(nome + s("-codice"));
    std::printf("   fuoco %s\n", fuoco().toUtf8().constData());
    if (cifre) {
        inCampo(f->findChild<QLineEdit*>(s("txtqua")));
        scrive(s("10"));
        premi(Qt::Key_Tab);
        calma(g);
        scrive(s("5,20"));
        calma(g);
        r.registra(f, s("cifre"));
    }
    premi(Qt::Key_F9);
    calma(g);
    r.registra(f, s("scritta"));
    foto(nome + s("-scritta"));
    stampa(r.spostati());
    stampa(differenze(r));
    std::printf("   %s\n", visti().toUtf8().constData());
    chiudeTutto(g);
}

} // namespace

TEST(Esplora, Tutte) {
    preparaCampione();
    Guardiano g;
    percorso(g, apreVendita(g, app::APREfatturazione), s("fattura"), false);
    percorso(g, apreVendita(g, app::APREddt), s("ddt"), false);
    percorso(g, apreBanco(g, app::APREvenditebanco), s("banco"), false);
    {
        Form* f = apreBanco(g, app::APREvenditeprenotazioni);
        scrive(s("ROSSI MARIO"));
        premi(Qt::Key_F4);
        calma(g);
        percorso(g, f, s("prenotazioni"), false);
    }
    percorso(g, apreAcquisto(g, "cama", "frmAcqMaster", "F0001", false), s("carico"), true);
    percorso(g, apreAcquisto(g, "refo", "frmResoMaster", "F0002", true), s("reso"), true);
}

TEST(Esplora, FuocoDopoClienti) {
    preparaCampione();
    Guardiano g;
    Form* f = apreVendita(g, app::APREfatturazione);
    ASSERT_NE(f, nullptr);
    scrive(s("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    std::printf("fuoco prima %s attiva %s\n", fuoco().toUtf8().constData(),
                QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toUtf8().constData() : "-");
    ASSERT_TRUE(comando("cli"));
    calma(g);
    std::printf("fuoco clienti %s attivo %s\n", fuoco().toUtf8().constData(), forms::activeForm()->formName().toUtf8().constData());
    QProcess::execute(s("xdotool"), {s("key"), s("Escape")});
    calma(g);
    std::printf("dopo 1 esc %s attivo %s\n", fuoco().toUtf8().constData(), forms::activeForm() ? forms::activeForm()->formName().toUtf8().constData() : "-");
    QProcess::execute(s("xdotool"), {s("key"), s("Escape")});
    calma(g);
    assesta(500);
    QWidget* fw = QApplication::focusWidget();
    std::printf("dopo 2 esc %s (%s) attivo %s activewindow %s\n", fuoco().toUtf8().constData(),
                fw ? fw->metaObject()->className() : "-",
                forms::activeForm() ? forms::activeForm()->formName().toUtf8().constData() : "-",
                QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "-");
    if (auto* sub = qobject_cast<QMdiSubWindow*>(fw))
        std::printf("sub di %s, attiva area %s\n", sub->widget() ? sub->widget()->objectName().toUtf8().constData() : "-",
                    sub->mdiArea()->activeSubWindow() && sub->mdiArea()->activeSubWindow()->widget()
                        ? sub->mdiArea()->activeSubWindow()->widget()->objectName().toUtf8().constData()
                        : "-");
    foto(s("fuoco"));
    chiudeTutto(g);
}
