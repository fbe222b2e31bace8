// The census of the figure and date boxes: every window of the gallery, in each of its states and
// on each of its pages, and every box of a rule it shows, tried as a person tries it under a
// window manager: clicked at its left end, its middle and its right end while it shows the
// window's value (the value the window put there; a box left empty is given the rule's zero or the
// working date, as a window puts them), a figure typed through the X server, the box left with
// Tab. What the box shows is what was typed, and what its rule reads once it is left. A box that
// reads as a figure or a date (set to the right, a date's mask, a numeric validator) and has no
// rule is a finding too. The boxes come from the windows themselves; a box the rule cannot serve
// is in `kTenute` with its own words.
// Beside it, what a key stores from such a box after the same click is what was typed, in a few
// windows that write.
//
// VELMO_CENSIMENTO_VOCI: a pattern of "window/state" to try alone.
#include "colori_mostrati.h"
#include "guardiano.h"
#include "passi.h"
#include "tastiera_x.h"

#include "galleria.h"

#include "app/frmLogin.h"
#include "app/launcher_databases.h"
#include "app/openers.h"
#include "company/frmNuovaazi.h"
#include "counter/frmVenbanco.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "registries/frmAnagrafica.h"
#include "util/commands.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QValidator>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace velmo;
using namespace conformita;
using namespace conformita::passi;

namespace {

// A box the rule cannot serve, in the words that say why.
struct Tenuta {
    const char* finestra;
    const char* casella;
    const char* parole;
};
const Tenuta kTenute[] = {
    {"frmVenprenot", "txtbuocon", "`buono`: \"S\" voucher handed in, \"N\" not"},
    {"frmArticoli", "TXTQTAXCOLLI", "any key, taken as typed (a period stays a period)"},
    {"frmClienti", "Txtlist", "a text that is not a number becomes \"1\""},
    {"frmAgenti", "TXTprovv", "a masked edit box without input mask (any character can be typed)"},
    {"frmSaggi", "TXTTESTricerca", "looks up a saved sample-copy operation from the text of `TXTTESTricerca`"},
};

const Tenuta* tenuta(const QString& finestra, const QString& casella) {
    for (const Tenuta& t : kTenute)
        if (finestra.compare(QLatin1String(t.finestra), Qt::CaseInsensitive) == 0 && casella == QLatin1String(t.casella))
            return &t;
    return nullptr;
}

// A box a person types into now: shown, enabled, open to typing, taking a click's focus, not the
// text box of a list or a spin box.
bool digitabile(const QLineEdit* e) {
    return e->isVisible() && e->isEnabled() && !e->isReadOnly() && (e->focusPolicy() & Qt::ClickFocus) &&
           !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
           e->echoMode() == QLineEdit::Normal;
}

// A box that reads as a figure or a date to a person.
QString sembraCifra(const QLineEdit* e) {
    if (e->alignment() & Qt::AlignRight)
        return s("allineata a destra");
    if (e->inputMask().contains(s("99/99")))
        return s("maschera di una data");
    if (const QValidator* v = e->validator(); v && (v->inherits("QIntValidator") || v->inherits("QDoubleValidator")))
        return s("validatore numerico");
    return {};
}

// What is typed into a box of the rule over `valore`: a figure it takes, of two digits where it
// may be, so that a digit joined before or after the window's value shows, and never the value
// itself; a date of the working year.
QString daDigitare(const caselle::Regola& r, const QString& valore) {
    if (r.data_())
        return s("20032024");
    const std::optional<vb::Currency> mostrato = caselle::leggeCifra(valore, r, caselle::Fonte::Finestra).valore;
    for (const char* c : {"12", "1", "2"})
        if (vb::Currency::parse(s(c)) <= caselle::massimo(r) && mostrato != vb::Currency::parse(s(c)))
            return s(c);
    return s("1");
}

QString soloCifre(const QString& t) {
    QString c;
    for (QChar ch : t)
        if (ch.isDigit())
            c += ch;
    return c;
}

// The keys of a text of digits.
std::vector<tastiera_x::Battuta> cifre(const QString& t) {
    std::vector<tastiera_x::Battuta> v;
    for (QChar c : t)
        v.push_back({Qt::Key_0 + c.digitValue()});
    return v;
}

// A point across the box at `x`, a share of its width (its ends a few pixels in), on the screen.
QPoint punto(const QLineEdit* e, double x) {
    return e->mapToGlobal(QPoint(qBound(3, int(e->width() * x), e->width() - 4), e->height() / 2));
}

// The boxes of the window as it shows itself now, each once.
std::vector<QPointer<QLineEdit>> caselleMostrate(QWidget& w, QSet<const QLineEdit*>& viste) {
    std::vector<QPointer<QLineEdit>> l;
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (digitabile(e) && !viste.contains(e)) {
            viste.insert(e);
            l.emplace_back(e);
        }
    return l;
}

// How a box came through the tries of an entry.
enum class Esito {
    Provata,   // every click and figure tried
    Rifiutata, // the window kept the keys from it in this state (its article's code empty, say)
    Saltata,   // not tried (covered, or gone)
};

struct Censimento {
    Guardiano& g;
    QString voce;
    QStringList difetti;
    int caselle = 0, prove = 0;
    QString perche; // why the window kept the keys from the box last tried

    void difetto(const QLineEdit* e, const QString& cosa) {
        difetti << voce + s(" ") + e->objectName() + s(" (") + caselle::etichetta(e) + s("): ") + cosa;
    }

    // One click at `x` into the box showing `valore` of the window's, a figure typed, the box left.
    Esito prova(QPointer<QLineEdit> e, const QString& valore, double x, const char* dove) {
        const caselle::Regola r = *caselle::regola(e);
        e->setText(valore); // the window's value, as its code puts it
        calma(g);
        if (!e || !digitabile(e))
            return Esito::Saltata;
        // A message box closed over the window leaves it to the desktop to give it the keys back.
        if (QWidget* f = e->window(); QApplication::activeWindow() != f) {
            f->activateWindow();
            attendi([&] { return !e || QApplication::activeWindow() == e->window(); });
            if (!e)
                return Esito::Saltata;
        }
        const QPoint p = punto(e, x);
        // On a busy machine the desktop shows the window at its place later than the program asks:
        // nothing at the point yet is a window still on its way, not a box covered.
        attendi([&] { return !e || QApplication::widgetAt(p); });
        if (!e)
            return Esito::Saltata;
        if (QWidget* sopra = QApplication::widgetAt(p); sopra != e) {
            difetto(e, s("coperta da ") + (sopra ? sopra->objectName() : s("(nulla)")));
            return Esito::Saltata;
        }
        ++prove;
        visti();
        tastiera_x::clic(p);
        calma(g);
        // A dialog the click opened (a stock's variation) is closed: the desktop gives the window
        // its keyboard back later than that on a busy machine.
        attendi([&] { return !e || (QApplication::activeWindow() == e->window() && tastiera_x::tastieraSu(e->window())); });
        if (!e)
            return Esito::Saltata;
        // The window gives the keyboard to another box as this one is entered (its article's code
        // first): the box is tried where the window lets it have the keys.
        if (!e->hasFocus()) {
            perche = s("cliccata, la tastiera va a %1 %2").arg(fuoco(), visti());
            return Esito::Rifiutata;
        }
        const QString cliccata = e->text();
        const QString testo = daDigitare(r, valore);
        tastiera_x::batte(cifre(testo));
        calma(g);
        if (!e)
            return Esito::Saltata;
        const QString mostrato = e->text();
        // The window sends the keys elsewhere from here, or takes none (a quantity without its
        // article): the box is tried where the window gives it the keys.
        if (!e->hasFocus() || mostrato == cliccata) {
            perche = s("\"%1\" digitato va a %2, la casella mostra \"%3\" %4").arg(testo, fuoco(), mostrato, visti());
            return Esito::Rifiutata;
        }
        if (r.data_() ? soloCifre(mostrato) != testo : mostrato != testo)
            difetto(e, s("mostra \"%1\" sopra \"%2\" cliccata a %3 e digitato \"%4\"").arg(mostrato, valore, s(dove), testo));
        tastiera_x::batte({{Qt::Key_Tab}});
        calma(g);
        const QString detto = visti();
        if (!e)
            return Esito::Provata;
        if (!detto.isEmpty())
            difetto(e, s("lasciata dopo \"%1\" dice: %2").arg(testo, detto));
        if (r.data_()) {
            if (const QDate d = caselle::data(e); d != QDate(2024, 3, 20))
                difetto(e, s("lasciata legge %1 (mostra \"%2\") per \"%3\"").arg(d.toString(s("dd/MM/yyyy")), e->text(), testo));
        } else if (const std::optional<vb::Currency> v = caselle::valore(e); !v || *v != vb::Currency::parse(testo)) {
            difetto(e, s("lasciata legge %1 (mostra \"%2\") per \"%3\"")
                           .arg(v ? vb::Format(*v, s("0.0000")) : s("nulla"), e->text(), testo));
        }
        return Esito::Provata;
    }

    // The box tried at its three places.
    Esito casella(QPointer<QLineEdit> e) {
        const caselle::Regola* r = caselle::regola(e);
        if (!r) {
            if (const QString come = sembraCifra(e); !come.isEmpty())
                difetto(e, s("sembra di cifre (%1) ma non ha regola").arg(come));
            return Esito::Provata;
        }
        ++caselle;
        const caselle::Regola regola = *r;
        QString valore = e->text();
        if (soloCifre(valore).isEmpty())
            valore = regola.data_() ? caselle::testoData(ctx().DATAlavoro, regola) : caselle::testoCifra({}, regola);
        for (const auto& [x, dove] : {std::pair{0.0, "sinistra"}, std::pair{0.5, "metà"}, std::pair{1.0, "destra"}}) {
            const Esito esito = prova(e, valore, x, dove);
            if (!e || esito != Esito::Provata)
                return e ? esito : Esito::Saltata;
        }
        e->setText(valore);
        return Esito::Provata;
    }
};

// A box as the census knows it across the entries: its window and its place among the window's
// controls.
QString chiave(const QString& finestra, const QWidget* e) {
    QStringList l;
    for (const QWidget* w = e; w && !w->isWindow(); w = w->parentWidget())
        l.prepend(w->objectName());
    return finestra.toLower() + s(":") + l.join(QLatin1Char('/'));
}

} // namespace

TEST(Censimento, CaselleDiCifreEDate) {
    preparaCampione();
    galleria::interfacciaAcquisti();
    // The VAT code of the rows the gallery's goods receipt shows.
    archivio().execute(s("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '74', 'Esente art. 74', 0)"));
    Guardiano g;
    chiudeTutto(g);
    const QRegularExpression solo(qEnvironmentVariable("VELMO_CENSIMENTO_VOCI"));
    QStringList difetti;
    int caselle = 0, prove = 0, voci = 0;
    // The boxes tried whole, and those the window kept the keys from, by name: a box is tried in
    // the first state that gives it the keys.
    QSet<QString> provate;
    QMap<QString, QString> rifiutate;
    QSet<QString> finestre;         // the windows met
    QSet<const Tenuta*> incontrate; // the boxes kept that were met
    QElapsedTimer tempo;
    tempo.start();
    for (const galleria::Voce& v : galleria::voci()) {
        const QString nome = v.finestra + s("/") + v.stato;
        if (!solo.match(nome).hasMatch())
            continue;
        ++voci;
        finestre.insert(v.finestra.toLower());
        QElapsedTimer t;
        t.start();
        Censimento c{g, nome};
        const QString errore = galleria::conVoce(v, [&](QWidget& w) {
            calma(g);
            if (QWidget* f = w.window(); f && f->isVisible()) {
                f->raise();
                f->activateWindow();
                attendi([&] { return QApplication::activeWindow() == f; });
            }
            calma(g);
            QSet<const QLineEdit*> viste;
            const auto prova = [&](const QPointer<QLineEdit>& e) {
                const QString k = chiave(v.finestra, e);
                if (!e || provate.contains(k))
                    return;
                if (const Tenuta* t = tenuta(v.finestra, e->objectName())) {
                    incontrate.insert(t);
                    provate.insert(k);
                    return;
                }
                if (c.casella(e) == Esito::Rifiutata)
                    rifiutate.insert(k, nome + s(" ") + (e ? e->objectName() : QString()) + s(" (") + c.perche + s(")"));
                else
                    provate.insert(k);
            };
            for (const QPointer<QLineEdit>& e : caselleMostrate(w, viste))
                prova(e);
            // Every page of every tab, as the gallery looks at them.
            for (const QPointer<QTabWidget>& schede : w.findChildren<QTabWidget*>()) {
                if (!schede || !schede->isVisible())
                    continue;
                for (int p = 0; p < schede->count(); ++p) {
                    if (!schede || !schede->isTabEnabled(p) || p == schede->currentIndex())
                        continue;
                    schede->setCurrentIndex(p);
                    calma(g);
                    for (const QPointer<QLineEdit>& e : caselleMostrate(w, viste))
                        prova(e);
                }
            }
            // What the entry leaves open is closed, its questions answered Sì.
            g.siPerDefault = true;
        });
        calma(g);
        g.siPerDefault = false;
        chiudeTutto(g);
        std::fprintf(stderr, "censimento: %s %d caselle, %d prove, %lld ms%s\n", qPrintable(nome), c.caselle, c.prove,
                     static_cast<long long>(t.elapsed()), errore.isEmpty() ? "" : qPrintable(s(" (") + errore + s(")")));
        caselle += c.caselle;
        prove += c.prove;
        difetti << c.difetti;
    }
    // A box kept is one the windows show.
    for (const Tenuta& t : kTenute)
        if (finestre.contains(QString::fromLatin1(t.finestra).toLower()) && !incontrate.contains(&t))
            difetti << s("%1 %2 tenuta ma non più mostrata").arg(s(t.finestra), s(t.casella));
    // A box no state gave the keys to.
    for (auto it = rifiutate.cbegin(); it != rifiutate.cend(); ++it)
        if (!provate.contains(it.key()))
            difetti << it.value() + s(": nessuno stato le dà la battuta");
    std::fprintf(stderr, "censimento: %d voci, %d caselle, %d prove, %lld ms\n", voci, caselle, prove,
                 static_cast<long long>(tempo.elapsed()));
    EXPECT_GT(caselle, 0);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.size() << " difetti:\n" << difetti.join(s("\n")).toStdString();
}

// A figure the window shows, clicked where a person clicks (the left end, the middle, the right
// end), a figure typed and the window's key that stores it: what is stored is what was typed, in a
// counter sale's row, a supplier's card and the company's record.
TEST(Censimento, CioCheSiMemorizzaECioCheSiDigita) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    QString operazione;
    struct Caso {
        const char* nome;
        std::function<QLineEdit*()> apre; // the window in its state: the box, showing the window's value
        const char* mostra;
        const char* digitato;
        int tasto;                        // the key that stores
        std::function<QString()> memorizzato;
        const char* atteso;
    };
    const Caso casi[] = {
        {"banco, sconto della riga",
         [&]() -> QLineEdit* {
             auto* f = dynamic_cast<counter::frmVenbanco*>(nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"));
             if (!f || !attendi([&] { return f->txtcodart->hasFocus(); }))
                 return nullptr;
             operazione = f->TXTTESTricerca->text();
             batte(s("QUAD01"));
             g.siPerDefault = true;
             premi(Qt::Key_Return);
             calma(g);
             g.siPerDefault = false;
             return attendi([&] { return g.libero() && f->txtqua->hasFocus(); }) ? f->TXTSCO1 : nullptr;
         },
         "0", "10", Qt::Key_F9,
         [&] {
             return archivio()
                 .scalar(s("SELECT printf('%.2f', SCO1) FROM vlm_01c WHERE OPERAZIONE = ? AND CODICE = 'QUAD01'"),
                         {operazione.section(s("_-"), 0, 0)})
                 .toString();
         },
         "10.00"},
        {"fornitore, sconto",
         [&]() -> QLineEdit* {
             archivio().execute(s("UPDATE vlm_fo SET sconto = 0 WHERE codice = 'F0001'"));
             if (!util::commands().run(s("frmFornitori")))
                 return nullptr;
             Form* w = nullptr;
             if (!attendi([&] { return g.libero() && (w = forms::existing(s("frmFornitori"))) && w->isVisible(); }))
                 return nullptr;
             auto* f = dynamic_cast<registries::frmAnagrafica*>(w);
             // The window the desktop has given the keyboard to, its own first moves made.
             if (!attendi([&] { return tastiera_x::tastieraSu(f) && f->txtCodice->hasFocus(); }))
                 return nullptr;
             inCampo(f->txtCodice);
             scrive(s("F0001"));
             premi(Qt::Key_Return);
             // The card is in once its code is locked.
             if (!attendi([&] { return g.libero() && f->txtCodice->isReadOnly(); }))
                 return nullptr;
             calma(g);
             f->SCHEDE->setCurrentWidget(f->txtsco->parentWidget()->parentWidget());
             calma(g);
             return f->txtsco;
         },
         "0", "12", Qt::Key_F4,
         [] { return archivio().scalar(s("SELECT printf('%.2f', sconto) FROM vlm_fo WHERE codice = 'F0001'")).toString(); },
         "12.00"},
        {"ditta, capitale versato",
         [&]() -> QLineEdit* {
             // The record as the save takes it: its town, postcode and VAT number.
             archivio().execute(s("UPDATE vlm_ditt SET capitalesocver = 0, citta = 'ROMA', cap = '00100', "
                                  "piva = '12345678903'"));
             util::Richiesta q;
             q.membri = {{s("DA_DOVE"), s("TABELLA")}};
             if (!util::commands().run(s("frmNuovaazi"), q))
                 return nullptr;
             Form* w = nullptr;
             if (!attendi([&] { return g.libero() && (w = forms::existing(s("frmNuovaazi"))) && w->isVisible(); }))
                 return nullptr;
             auto* e = w->findChild<QLineEdit*>(s("txtcapitalever"));
             for (QWidget* p = e; p && p != w; p = p->parentWidget())
                 if (auto* schede = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                     schede->setCurrentWidget(p);
             calma(g);
             return e;
         },
         "0", "12", Qt::Key_F4,
         [] { return archivio().scalar(s("SELECT printf('%.2f', capitalesocver) FROM vlm_ditt")).toString(); },
         "12.00"},
    };
    for (const Caso& c : casi)
        for (const double x : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(std::string(c.nome) + ", cliccata a " + std::to_string(x));
            QPointer<QLineEdit> e = c.apre();
            ASSERT_TRUE(e) << fuoco().toStdString() << " " << visti().toStdString();
            ASSERT_EQ(e->text().toStdString(), c.mostra) << fuoco().toStdString() << " " << visti().toStdString();
            ASSERT_TRUE(tastiera_x::clic(punto(e, x)));
            calma(g);
            ASSERT_TRUE(e && e->hasFocus()) << fuoco().toStdString();
            tastiera_x::batte(cifre(s(c.digitato)));
            calma(g);
            EXPECT_EQ(e->text().toStdString(), c.digitato);
            visti();
            g.siPerDefault = true;
            tastiera_x::batte({{c.tasto}});
            calma(g);
            g.siPerDefault = false;
            EXPECT_EQ(c.memorizzato().toStdString(), c.atteso) << visti().toStdString();
            chiudeTutto(g);
        }
}

namespace {

// The text a box holds, whatever its kind.
QString testoDi(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* k = qobject_cast<const QComboBox*>(w))
        return k->currentText();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText();
    return {};
}

// Boxes of a state the gallery makes and a person never reaches, with the words that say why.
const Tenuta kForzate[] = {
    {"frmVenprenot/altri", "txtquavar", "the variant panel shown without an article of variants: it waits for one"},
    {"frmVenprenot/altri", "txtprevar", "the variant panel shown without an article of variants: it waits for one"},
    {"frmAcquisti/testata", "LISTApaga",
     "the list only changes through a choice in its list, whatever is typed is replaced; the sample has no payment term"},
};

bool forzata(const QString& voce, const QString& casella) {
    for (const Tenuta& t : kForzate)
        if (voce == QLatin1String(t.finestra) && casella == QLatin1String(t.casella))
            return true;
    return false;
}

void rimette(QWidget* w, const QString& t) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* k = qobject_cast<QComboBox*>(w); k && k->isEditable())
        k->setEditText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(t);
}

} // namespace

// A box's colour says what it takes, in every state of every window of the gallery and on each
// of its pages: the focus colour on the box with the keyboard alone, the typing colour on the boxes
// that take typing, neither on a box that takes none. Each box whose colour says it takes typing
// is clicked where a person clicks and a figure typed through the X server: it takes the keyboard
// and shows the focus colour, and what was typed shows in it (a box that takes no key is drawn as
// the boxes that take none); a box no state gives the keyboard is named.
TEST(Censimento, IlColoreDiOgniCasellaDiceCioChePrende) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    const QRegularExpression solo(qEnvironmentVariable("VELMO_CENSIMENTO_VOCI"));
    QStringList difetti;
    QSet<QString> provate;
    int prove = 0, voci = 0;
    QElapsedTimer tempo;
    tempo.start();
    for (const galleria::Voce& v : galleria::voci()) {
        const QString nome = v.finestra + s("/") + v.stato;
        if (!solo.match(nome).hasMatch())
            continue;
        ++voci;
        const QString errore = galleria::conVoce(v, [&](QWidget& w) {
            calma(g);
            if (QWidget* f = w.window(); f && f->isVisible()) {
                f->raise();
                f->activateWindow();
                attendi([&] { return QApplication::activeWindow() == f; });
            }
            calma(g);
            const auto guarda = [&](const QString& dove) {
                if (const QString u = colori::unoSolo(); !u.isEmpty())
                    difetti << dove + s(": ") + u;
                for (const QString& d : colori::disaccordi())
                    difetti << dove + s(": ") + d;
            };
            // The boxes of the page shown that say they take typing, each clicked and typed into
            // once across the entries.
            const auto pagina = [&](const QString& dove) {
                guarda(dove);
                QList<QPointer<QWidget>> caselle;
                for (QWidget* c : colori::caselle())
                    if (c->window() == w.window() && colori::prendeBattuta(c) &&
                        (!qobject_cast<QComboBox*>(c) || static_cast<QComboBox*>(c)->isEditable()))
                        caselle << c;
                for (const QPointer<QWidget>& c : caselle) {
                    const QString k = chiave(v.finestra, c);
                    if (!c || !c->isVisible() || !colori::prendeBattuta(c) || provate.contains(k))
                        continue;
                    const QPoint p = c->mapToGlobal(c->rect().center());
                    if (QApplication::widgetAt(p) != c && !c->isAncestorOf(QApplication::widgetAt(p)))
                        continue; // covered: another state shows it
                    ++prove;
                    visti();
                    const QString prima = testoDi(c);
                    tastiera_x::clic(p);
                    calma(g);
                    if (!c)
                        continue;
                    // The window sends the keyboard on (a variant's second part waits for its first,
                    // a class for its school): the box is tried where a state gives it the keyboard.
                    QWidget* f = QApplication::focusWidget();
                    if (!f || colori::casella(f) != c)
                        continue;
                    guarda(dove + s(" cliccata ") + c->objectName());
                    // Keys that change what any box holds: a figure (another where the first is
                    // what the box held), a letter (a box of S and N), else its last character
                    // taken away (a box full to its length), a list's next item.
                    const QString cliccata = testoDi(c);
                    QString detto;
                    bool entra = false;
                    std::vector<std::vector<tastiera_x::Battuta>> tasti{
                        {{Qt::Key_1}}, {{Qt::Key_2}}, {{Qt::Key_S}}, {{Qt::Key_End}, {Qt::Key_Backspace}}};
                    if (qobject_cast<QComboBox*>(c))
                        tasti.push_back({{Qt::Key_Down}}); // a list chosen from, its text not typed
                    for (const auto& tasto : tasti) {
                        tastiera_x::batte(tasto);
                        calma(g);
                        detto += visti();
                        if (!c || !QApplication::focusWidget() || colori::casella(QApplication::focusWidget()) != c ||
                            testoDi(c) != cliccata || !detto.isEmpty()) {
                            entra = true;
                            break;
                        }
                    }
                    if (!c)
                        continue;
                    if (!entra && !forzata(v.finestra + s("/") + v.stato, c->objectName()))
                        difetti << dove + s(" ") + c->objectName() + s(": ha il colore di chi si scrive ma nessun tasto vi entra (\"") +
                                       cliccata + s("\")");
                    provate.insert(k);
                    rimette(c, prima);
                }
            };
            pagina(nome);
            for (const QPointer<QTabWidget> schede : w.findChildren<QTabWidget*>()) {
                if (!schede || !schede->isVisible())
                    continue;
                for (int p = 0; p < schede->count(); ++p) {
                    if (!schede || !schede->isTabEnabled(p) || p == schede->currentIndex())
                        continue;
                    schede->setCurrentIndex(p);
                    calma(g);
                    if (schede && schede->currentIndex() == p)
                        pagina(nome + s(" [") + schede->tabText(p).remove(QLatin1Char('&')) + s("]"));
                }
            }
            g.siPerDefault = true;
        });
        calma(g);
        g.siPerDefault = false;
        chiudeTutto(g);
        if (!errore.isEmpty())
            difetti << nome + s(": ") + errore;
    }
    difetti.removeDuplicates();
    std::fprintf(stderr, "censimento dei colori: %d voci, %d caselle provate, %lld ms\n", voci, prove,
                 static_cast<long long>(tempo.elapsed()));
    EXPECT_GT(prove, 0);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.size() << " difetti:\n" << difetti.join(s("\n")).toStdString();
}

// A shop's first company made by the program as it starts (the colours of the start-up, no company
// opened yet), from the sign-in's "Nuova azienda": signed into, its document windows draw their key
// bars in the colours its settings give, none black; the delivery notes' keys in the green an unset
// colour gives. Then back to the sample company.
TEST(Censimento, LeBarreDeiTastiDiUnNegozioNuovo) {
    preparaCampione();
    Guardiano g;
    chiudeTutto(g);
    const auto login = [] { return qobject_cast<app::frmLogin*>(forms::existing(s("frmLogin"))); };
    const auto tornaAlCampione = [&] {
        g.siPerDefault = true;
        for (Form* f : forms::openForms())
            if (f->formName() != QLatin1String("frmLogin"))
                f->Unload();
        attendi([&] { return g.libero(); });
        g.siPerDefault = false;
        EXPECT_TRUE(cambiaAnno(g, login() && login()->isVisible() ? nullptr : "gaap", s("001"), 2024, ctx().DATAlavoro))
            << "non si torna all'azienda del campione";
    };
    const QDate lavoro = ctx().DATAlavoro;
    ASSERT_TRUE(comando("gaap") && attendi([&] { return login() && login()->isVisible(); }));
    // The program just started: its colours as a fresh run holds them, no company opened yet.
    {
        const Context fresco;
        for (qint32 Context::*c : {&Context::COLOREinput, &Context::COLOREvoci, &Context::COLOREvocifisse,
                                   &Context::COLOREvenbanco, &Context::COLOREvendite, &Context::COLOREvenprenot,
                                   &Context::COLOREddt, &Context::COLOREresocliente, &Context::COLOREcarico,
                                   &Context::COLOREresofornitore})
            ctx().*c = fresco.*c;
    }
    app::impostaColoriIniziali();
    // The supervisor creates it.
    for (int i = 0; i < login()->CMBUTENTI->count(); ++i)
        if (login()->CMBUTENTI->itemText(i).startsWith(QLatin1String("DIZOVU"))) {
            login()->CMBUTENTI->setCurrentIndex(i);
            emit login()->CMBUTENTI->activated(i);
        }
    QTest::mouseClick(login()->CMDNUOVA, Qt::LeftButton);
    Form* w = nullptr;
    ASSERT_TRUE(attendi([&] { return (w = forms::existing(s("frmNuovaazi"))) && w->isVisible(); })) << visti().toStdString();
    auto* a = dynamic_cast<company::frmNuovaazi*>(w);
    ASSERT_TRUE(a);
    a->txtcodazi->setText(s("007"));
    a->txtanno->setText(s("2024"));
    a->LostFocus(a->txtcodazi);
    a->txtragsoc->setText(s("LIBRERIA NUOVA"));
    a->txtcitta->setText(s("ROMA"));
    a->txtcap->setText(s("00100"));
    a->txtpi->setText(s("12345678903"));
    inCampo(a->txtragsoc);
    g.siPerDefault = true;
    ASSERT_TRUE(tastiera_x::batte({{Qt::Key_F4}}));
    QPointer<Form> finestraAzienda(w);
    ASSERT_TRUE(attendi([&] { return g.libero() && (!finestraAzienda || !finestraAzienda->isVisible()); }))
        << visti().toStdString() << " " << fuoco().toStdString();
    g.siPerDefault = false;
    calma(g);
    if (!login() || !login()->isVisible()) {
        ASSERT_TRUE(comando("gaap"));
    }
    ASSERT_TRUE(attendi([&] { return login() && login()->isVisible(); }));
    ASSERT_TRUE(accedi(g, s("007"), 2024, lavoro)) << visti().toStdString();
    calma(g);
    EXPECT_EQ(archivio().scalar(s("SELECT colodd FROM vlm_ditt")).toInt(), 0xC08000);
    galleria::interfacciaVendite(); // the VAT codes and accounts a sales window opens with
    // The document windows' key bars: the colour of each window's setting, never black.
    visti();
    const struct {
        const char* nome;
        void (*apri)();
        const char* finestra;
        qint32 Context::*colore;
    } finestre[] = {
        {"Emissione DDT", app::APREddt, "frmVendite", &Context::COLOREddt},
        {"Fatturazione", app::APREfatturazione, "frmVendite", &Context::COLOREvendite},
        {"Vendite al banco", app::APREvenditebanco, "frmVenbanco", &Context::COLOREvenbanco},
        {"Reso clienti", app::APREresoclienti, "frmVendite", &Context::COLOREresocliente},
    };
    for (const auto& f : finestre) {
        SCOPED_TRACE(f.nome);
        f.apri();
        calma(g);
        Form* aperta = finestra(s(f.finestra));
        ASSERT_TRUE(aperta) << visti().toStdString();
        const qint32 v = ctx().*f.colore;
        EXPECT_NE(v, 0);
        const QColor atteso(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
        for (int k : {0, 1, 9}) {
            QPushButton* b = aperta->keyButton(k);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->palette().color(QPalette::Active, QPalette::Button).name().toStdString(), atteso.name().toStdString())
                << b->objectName().toStdString();
            EXPECT_NE(b->palette().color(QPalette::Active, QPalette::Button), QColor(Qt::black)) << b->objectName().toStdString();
        }
        chiudeTutto(g);
    }
    tornaAlCampione();
}
