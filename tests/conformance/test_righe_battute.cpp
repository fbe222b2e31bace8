// The row windows' boxes as a person fills them, through a real X server: keys at a shop's pace
// a few milliseconds apart, pastes by Ctrl+V, Shift+Insert and the middle button (the server's
// primary selection), clicks into boxes. Each row written is judged against what its boxes
// showed just before the write key (riga_mostrata.h), in every row window: the counter,
// delivery notes, invoices, bookings, sample copies and purchases; the goods receipt, the
// article card and the sign-in for what a click into a box keeps.
#include "date_fornitore.h"
#include "guardiano.h"
#include "passi.h"
#include "riga_mostrata.h"
#include "tastiera_x.h"

#include "app/frmLogin.h"
#include "app/openers.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "posting/giacenza_deposito.h"
#include "posting/verifica_archivio.h"
#include "purchases/frmAcquisti.h"
#include "samples/saggi_operazione.h"
#include "util/commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTabWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <random>
#include <string_view>

using namespace velmo;
using namespace conformita::passi;
using conformita::righe::RigaMostrata;

namespace {

// --- a person's hands, through the X server ------------------------------------------------------

void xBatte(const QString& t) { QProcess::execute(s("xdotool"), {s("type"), s("--delay"), s("3"), s("--"), t}); }
void xTasto(const char* n) { QProcess::execute(s("xdotool"), {s("key"), s("--delay"), s("3"), s(n)}); }
// A click of the button (1 left, 2 middle) at `x` (a share of its width) across the box.
void xClicA(const QPoint& p, int tasto = 1) { ASSERT_TRUE(conformita::tastiera_x::clic(p, tasto)); }
void xClic(QWidget* w, int tasto = 1, double x = 0.5) { xClicA(w->mapToGlobal(QPoint(int(w->width() * x), w->height() / 2)), tasto); }

// How a text goes into the box that has the keyboard.
enum class Via { Digita, CtrlV, ShiftIns, Mezzo };
const char* nome(Via v) {
    return v == Via::Digita ? "digitato" : v == Via::CtrlV ? "Ctrl+V" : v == Via::ShiftIns ? "Maiusc+Ins" : "tasto centrale";
}
// The text typed or pasted over what `box` shows: a paste by the keys replaces the selection
// (the whole text), the middle button pastes the text selected elsewhere where it is clicked.
void metti(QLineEdit* box, Via v, const QString& t) {
    switch (v) {
    case Via::Digita:
        xBatte(t);
        return;
    case Via::CtrlV:
    case Via::ShiftIns:
        QApplication::clipboard()->setText(t);
        xTasto(v == Via::CtrlV ? "ctrl+v" : "shift+Insert");
        return;
    case Via::Mezzo:
        QApplication::clipboard()->setText(t, QClipboard::Selection);
        xClic(box, 2);
        return;
    }
}

void mostraPagina(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* schede = qobject_cast<QTabWidget*>(p))
            for (int i = 0; i < schede->count(); ++i)
                if (QWidget* pagina = schede->widget(i); pagina->isAncestorOf(w) && schede->currentIndex() != i)
                    schede->setCurrentIndex(i);
}

QLineEdit* casella(Form* f, const char* n) { return f ? f->findChild<QLineEdit*>(s(n)) : nullptr; }

// --- the sample: articles counted in numbers, each with its own barcode -----------------------

constexpr int kArticoli = 50;

QString codiceArticolo(int i) { return QStringLiteral("RB%1").arg(i + 1, 2, 10, QLatin1Char('0')); }

// An EAN-13 with its check digit.
QString barcode(int i) {
    const QString dodici = QStringLiteral("200000000%1").arg(i + 1, 3, 10, QLatin1Char('0'));
    int somma = 0;
    for (int k = 0; k < 12; ++k)
        somma += (dodici[k].digitValue()) * (k % 2 ? 3 : 1);
    return dodici + QString::number((10 - somma % 10) % 10);
}

// The company as these rows are typed: quantities of two decimals, a scan that does not sell at
// once, no parcels asked first; put back as they were.
class Negozio {
public:
    Negozio() {
        Context& x = ctx();
        formato_ = x.FORMATOquantita;
        veloce_ = x.VENDITAveloceBC;
        colli_ = x.TESTcolli;
        x.FORMATOquantita = s("0.00");
        x.VENDITAveloceBC = s("N");
        x.TESTcolli = s("N");
        for (int i = 0; i < kArticoli; ++i)
            archivio().execute(s("INSERT OR IGNORE INTO vlm_art (CODICE, DESCRIZ, BC, PREZZO, GIACENZA, UM, CODIVA) "
                                 "VALUES (?, ?, ?, 1.20, 500, 'NR', '22')"),
                               {codiceArticolo(i), QStringLiteral("QUADERNO DI PROVA %1").arg(i + 1), barcode(i)});
        db::Database& a = archivio();
        a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo Galilei', 'FIRENZE')"));
        a.execute(s("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, VIA, CITTA, CAP, SCUOLA1) VALUES "
                    "('I0001', 'Verdi Anna', 'Via Roma 12', 'FIRENZE', '50100', 'SC1')"));
    }
    ~Negozio() {
        Context& x = ctx();
        x.FORMATOquantita = formato_;
        x.VENDITAveloceBC = veloce_;
        x.TESTcolli = colli_;
    }

private:
    QString formato_, veloce_, colli_;
};

// --- the row windows ---------------------------------------------------------------------------

Form* saggi(Guardiano& g) {
    app::APREsaggi();
    calma(g);
    Form* f = forms::activeForm();
    auto* ricerca = casella(f, "TXTTESTricerca");
    if (!ricerca)
        return nullptr;
    const samples::NuovaOperazione n = samples::NUOVAoperazione(archivio(), s("I0001"), ctx().DATAlavoro, ctx().UTENTEcorrente);
    inCampo(ricerca);
    scrive(QString::number(n.operazione));
    premi(Qt::Key_Return);
    calma(g);
    return f;
}

int numeroCarico = 900;

struct FinestraRiga {
    const char* nome;
    std::function<Form*(Guardiano&)> apre; // on a new document, the article's code box ready
    bool colliDopo;                        // the parcels come after the quantity
    bool unaCopia = true;                  // a new row proposes one copy (a return: those in stock)
};

const FinestraRiga kFinestre[] = {
    {"banco", [](Guardiano& g) { return nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco"); }, false},
    {"ddt", [](Guardiano& g) { return apreVendita(g, app::APREddt); }, true},
    {"fattura", [](Guardiano& g) { return apreVendita(g, app::APREfatturazione); }, true},
    {"notacredito", [](Guardiano& g) { return apreVendita(g, app::APREresoclienti); }, true},
    {"preventivo", [](Guardiano& g) { return apreVendita(g, app::APREpreventivi); }, true},
    {"prenotazioni", [](Guardiano& g) { return nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot"); }, false},
    {"saggi", saggi, true},
    {"carico",
     [](Guardiano& g) -> Form* {
         return nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, ctx().DATAlavoro.toString(s("ddMMyyyy")),
                              QString::number(++numeroCarico));
     },
     false},
    {"reso",
     [](Guardiano& g) -> Form* {
         return nuovoAcquisto(g, "refo", s("frmResoMaster"), s("F0002"), true, ctx().DATAlavoro.toString(s("ddMMyyyy")),
                              s("R") + QString::number(++numeroCarico));
     },
     false, false},
};

// The window opened and its row's boxes there.
struct Riga {
    Form* f = nullptr;
    QLineEdit *codice = nullptr, *quantita = nullptr, *colli = nullptr, *prezzo = nullptr, *sconto = nullptr;
    bool pronta() const { return f && codice && quantita && colli && prezzo && sconto; }
};

Riga apre(const FinestraRiga& w, Guardiano& g) {
    Riga r;
    r.f = w.apre(g);
    r.codice = casella(r.f, "txtcodart");
    r.quantita = casella(r.f, "txtqua");
    r.colli = casella(r.f, "TXTQUACOLLI");
    r.prezzo = casella(r.f, "txtpre");
    r.sconto = casella(r.f, "TXTSCO1");
    if (r.codice) {
        mostraPagina(r.codice);
        calma(g);
    }
    return r;
}

// Article `i` scanned into the code box: its digits and Enter, as the scanner sends them; the
// keys after it come at once. Asked whether to go on, the person goes on.
void scansiona(const Riga& r, Guardiano& g, int i) {
    g.siPerDefault = true;
    if (!r.codice->hasFocus()) {
        r.codice->setFocus();
        attendi([&] { return r.codice->hasFocus(); });
    }
    r.codice->selectAll();
    xBatte(barcode(i));
    xTasto("Return");
}

// The article is in the row, the keyboard in its quantity, nothing asked.
bool inRiga(const Riga& r, Guardiano& g) {
    return attendi([&] { return g.libero() && r.quantita->hasFocus() && !r.codice->text().trimmed().isEmpty(); }) && calma(g);
}

// The write key, pressed as a person presses it once the row shows what was typed; what was
// written judged against what the boxes showed.
QString scriveRiga(const Riga& r, Guardiano& g) {
    calma(g);
    const RigaMostrata m(r.f);
    g.siPerDefault = true;
    xTasto("F9");
    calma(g);
    return m.giudica();
}

// Where the rows tables stand.
using Segno = std::array<qint64, 3>;
Segno ultimaRiga() {
    Segno v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = archivio().scalar(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM %1").arg(s(conformita::righe::tabelleRighe()[i]))).toLongLong();
    return v;
}

// The first row of article `codice` written since `dopo`: its quantity, price and first
// discount; nothing when none was.
std::optional<std::array<vb::Currency, 3>> rigaScritta(const QString& codice, const Segno& dopo) {
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        db::Recordset r = archivio().openRecordset(
            QStringLiteral("SELECT QUA, PREZZO, SCO1 FROM %1 WHERE rowid > ? AND CODICE = ? ORDER BY rowid LIMIT 1")
                .arg(s(conformita::righe::tabelleRighe()[i])),
            {dopo[i], codice});
        if (!r.EOF_())
            return std::array<vb::Currency, 3>{r.field(0).cur(), r.field(1).cur(), r.field(2).cur()};
    }
    return std::nullopt;
}

// The quantities of article `codice`'s rows written since `dopo`.
QStringList quantitaScritte(const QString& codice, const Segno& dopo) {
    QStringList q;
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        db::Recordset r = archivio().openRecordset(
            QStringLiteral("SELECT QUA FROM %1 WHERE rowid > ? AND CODICE = ? ORDER BY rowid").arg(s(conformita::righe::tabelleRighe()[i])),
            {dopo[i], codice});
        for (; !r.EOF_(); r.MoveNext())
            q << caselle::testoCifra(r.field(0).cur(), caselle::Regola::quantita());
    }
    return q;
}

QString messaggi() { return visti().replace(QLatin1Char('\n'), QLatin1Char(' ')); }

void archivioQuadra(const posting::verifica::Riferimento& base) {
    const QString d = difettiArchivio(archivio(), &base);
    EXPECT_EQ(d.toStdString(), "");
}

} // namespace

// Articles scanned in a row, the quantity typed at once after each scan: what the window
// proposes ("1", a document's first row too) is replaced by the first key, also on the row after
// one sold at "1" (the window then puts back the "1" the box held): 1, 1, 2, 1, 10, 1 are sixteen
// copies, never 126.
TEST(RigheBattute, LaQuantitaBattutaDopoLaScansione) {
    preparaCampione();
    Negozio negozio;
    const auto base = posting::verifica::riferimento(archivio());
    for (const FinestraRiga& w : kFinestre) {
        SCOPED_TRACE(w.nome);
        Guardiano g;
        const Riga r = apre(w, g);
        ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
        QStringList scritte;
        // The first row written as it comes, with the quantity proposed (a return proposes the
        // copies in stock).
        const char* const quantita[] = {"", "1", "1", "2", "1", "10", "1"};
        QString prima;
        for (int i = 0; i < 7; ++i) {
            const Segno dopo = ultimaRiga();
            scansiona(r, g, i);
            xBatte(s(quantita[i]));
            ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
            const QString mostrata = r.quantita->text();
            if (i > 0 || w.unaCopia)
                EXPECT_EQ(mostrata.toStdString(), *quantita[i] ? quantita[i] : "1") << "riga " << i + 1;
            EXPECT_EQ(scriveRiga(r, g).toStdString(), "");
            scritte << quantitaScritte(codiceArticolo(i), dopo).join(s("+"));
            if (i == 0)
                prima = mostrata;
        }
        EXPECT_EQ(scritte.join(s(",")).toStdString(), (prima + s(",1,1,2,1,10,1")).toStdString()) << messaggi().toStdString();
        chiudeTutto(g);
    }
    archivioQuadra(base);
}

// A price pasted by each route: the full stop is the decimal comma, so "1.000" is one and the
// box shows "1,0000" as soon as it holds it, the write key pressed at once or the box left
// first; "1.000,5" and "1.000.000" are read as their dots group them and shown plain. The row
// written is what the box showed.
TEST(RigheBattute, UnPrezzoIncollatoMostraQuelloCheScrive) {
    preparaCampione();
    Negozio negozio;
    const auto base = posting::verifica::riferimento(archivio());
    struct Caso {
        const char* incollato;
        const char* mostrato; // once in the box
        bool lascia;          // Tab before the write key
    } casi[] = {
        {"1.000", "1,0000", false},
        {"2.500", "2,5000", true},
        {"1.000,5", "1000,5000", false},
        {"1.000.000", "1000000,0000", true},
    };
    for (const FinestraRiga& w : kFinestre) {
        Guardiano g;
        const Riga r = apre(w, g);
        ASSERT_TRUE(r.pronta()) << w.nome << ": fuoco in " << fuoco().toStdString();
        int n = 0;
        for (Via via : {Via::CtrlV, Via::ShiftIns, Via::Mezzo})
            for (const Caso& c : casi) {
                SCOPED_TRACE(std::string(w.nome) + ", " + nome(via) + " \"" + c.incollato + "\"");
                const Segno dopo = ultimaRiga();
                const int articolo = n++ % kArticoli;
                scansiona(r, g, articolo);
                xBatte(s("2"));
                ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
                inCampo(r.prezzo);
                metti(r.prezzo, via, s(c.incollato));
                calma(g);
                EXPECT_EQ(r.prezzo->text().toStdString(), c.mostrato);
                if (c.lascia) {
                    xTasto("Tab");
                    calma(g);
                    EXPECT_EQ(r.prezzo->text().toStdString(), c.mostrato) << "lasciata";
                }
                EXPECT_EQ(scriveRiga(r, g).toStdString(), "") << messaggi().toStdString();
                EXPECT_TRUE(rigaScritta(codiceArticolo(articolo), dopo)) << "nessuna riga scritta: " << messaggi().toStdString();
            }
        chiudeTutto(g);
    }
    archivioQuadra(base);
}

// The parcels of an article in numbers give the quantity on Enter alone: Tab through them leaves
// the quantity typed (12 typed, parcels 3 and Tab: a row of 12; parcels emptied and Tab: still
// 12, not the 0 an empty box gives a quantity the window proposed), Enter copies them.
TEST(RigheBattute, IColliDannoLaQuantitaSoloConInvio) {
    preparaCampione();
    Negozio negozio;
    const auto base = posting::verifica::riferimento(archivio());
    for (const FinestraRiga& w : kFinestre) {
        SCOPED_TRACE(w.nome);
        Guardiano g;
        const Riga r = apre(w, g);
        ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString();
        struct Passo {
            const char* colli; // "": emptied with Delete
            const char* tasto;
            const char* quantita; // once the parcels are left
        } passi[] = {{"3", "Tab", "12"}, {"", "Tab", "12"}, {"3", "Return", "3"}};
        int i = 0;
        for (const Passo& p : passi) {
            SCOPED_TRACE(std::string(p.colli) + " " + p.tasto);
            scansiona(r, g, i++);
            ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
            xBatte(s("12"));
            calma(g);
            inCampo(r.colli);
            if (*p.colli)
                xBatte(s(p.colli));
            else
                xTasto("Delete");
            xTasto(p.tasto);
            calma(g);
            EXPECT_EQ(r.quantita->text().toStdString(), p.quantita);
            EXPECT_EQ(scriveRiga(r, g).toStdString(), "") << messaggi().toStdString();
        }
        chiudeTutto(g);
    }
    archivioQuadra(base);
}

// The row's total follows what its figure boxes' rules take: a price the rule takes shows in it
// at once; one with a decimal too many never does, neither while it stands in the box nor once
// refused, when the box and the total are back to the price before it.
TEST(RigheBattute, IlTotaleDellaRigaSegueLaCifraPresa) {
    preparaCampione();
    Negozio negozio;
    for (const FinestraRiga& w : kFinestre) {
        SCOPED_TRACE(w.nome);
        Guardiano g;
        const Riga r = apre(w, g);
        QLineEdit* totale = casella(r.f, "txttotrig");
        ASSERT_TRUE(r.pronta() && totale) << "fuoco in " << fuoco().toStdString();
        scansiona(r, g, 4);
        ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
        xBatte(s("3"));
        calma(g);
        inCampo(r.prezzo);
        calma(g);
        const QString proposto = r.prezzo->text();
        // An empty price counts as 0 (a load empties it as it is entered).
        const auto quanto = [&](const QString& prezzo) {
            if (prezzo.trimmed().isEmpty())
                return vb::Currency();
            const auto p = conformita::righe::comeSiLegge(prezzo, caselle::Regola::prezzo());
            return p ? (*p * vb::Currency::fromInt(3)).round(2) : vb::Currency::fromInt(-1);
        };
        const auto mostra = [&] { return vb::Currency::parse(totale->text()); };
        ASSERT_EQ(mostra(), quanto(proposto)) << "riga " << totale->text().toStdString() << " al prezzo " << proposto.toStdString();
        xBatte(s("2"));
        calma(g);
        EXPECT_EQ(mostra(), quanto(s("2"))) << "riga " << totale->text().toStdString() << " al prezzo 2";
        xBatte(s(",23456"));
        calma(g);
        ASSERT_EQ(r.prezzo->text().toStdString(), "2,23456");
        EXPECT_EQ(mostra(), quanto(proposto)) << "riga " << totale->text().toStdString() << " al prezzo 2,23456 da rifiutare";
        messaggi();
        xTasto("Return");
        calma(g);
        const QString detto = messaggi();
        EXPECT_TRUE(detto.contains(s("\"2,23456\""))) << detto.toStdString();
        EXPECT_EQ(r.prezzo->text(), proposto);
        EXPECT_EQ(mostra(), quanto(proposto)) << "riga " << totale->text().toStdString() << " dopo il rifiuto";
        chiudeTutto(g);
    }
}

// A click into the quantity empties it (a new figure, not an edit of the old): the write key
// then writes nothing and names the box, whatever the row amount still shows; the digits
// typed after the click are the quantity.
TEST(RigheBattute, UnaQuantitaSvuotataDalClicNonScriveUnaRiga) {
    preparaCampione();
    Negozio negozio;
    const auto base = posting::verifica::riferimento(archivio());
    for (const FinestraRiga& w : kFinestre) {
        SCOPED_TRACE(w.nome);
        Guardiano g;
        const Riga r = apre(w, g);
        ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString();
        scansiona(r, g, 7);
        ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
        xBatte(s("6"));
        xTasto("Tab");
        xTasto("Tab");
        xTasto("Tab");
        calma(g);
        xClic(r.quantita);
        calma(g);
        messaggi();
        const Segno dopo = ultimaRiga();
        const QString mostrata = r.quantita->text().trimmed();
        EXPECT_EQ(scriveRiga(r, g).toStdString(), "");
        if (!mostrata.isEmpty() && !quantitaScritte(codiceArticolo(7), dopo).isEmpty()) {
            // A box the click left as it was: the row is what it showed.
            EXPECT_EQ(quantitaScritte(codiceArticolo(7), dopo).join(s(",")), mostrata);
            chiudeTutto(g);
            continue;
        }
        {
            EXPECT_EQ(quantitaScritte(codiceArticolo(7), dopo).join(s(",")).toStdString(), "");
            const QString detto = messaggi();
            EXPECT_TRUE(detto.contains(s("Quantità")) && detto.contains(s("vuota"))) << detto.toStdString();
        }
        EXPECT_TRUE(attendi([&] { return r.quantita->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
        xBatte(s("7"));
        EXPECT_EQ(scriveRiga(r, g).toStdString(), "") << messaggi().toStdString();
        EXPECT_EQ(quantitaScritte(codiceArticolo(7), dopo).join(s(",")).toStdString(), "7") << messaggi().toStdString();
        chiudeTutto(g);
    }
    archivioQuadra(base);
}

// Copies of an article sold earlier handed back at the counter (F1 "Storno da altra vendita",
// answered Sì), the quantity typed over the one proposed: the record of the reversal is what the
// boxes showed, its parcels that quantity whatever the parcels box shows, and the copies are back
// in stock.
TEST(RigheBattute, LoStornoDiUnaVenditaPrecedenteScriveLaQuantitaMostrata) {
    preparaCampione();
    Negozio negozio;
    const auto base = posting::verifica::riferimento(archivio());
    Guardiano g;
    const Riga r = apre(kFinestre[0], g);
    ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString();
    const QString codice = codiceArticolo(11);
    const auto giacenza = [&] { return posting::GIACENZAdeposito(archivio(), codice, ctx().DEPOSITOprincipale); };
    // The earlier sale: one copy.
    scansiona(r, g, 11);
    ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
    ASSERT_EQ(scriveRiga(r, g).toStdString(), "");
    const vb::Currency venduta = giacenza();

    const Segno dopo = ultimaRiga();
    scansiona(r, g, 11);
    xBatte(s("80"));
    ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
    EXPECT_NE(r.colli->text().trimmed(), s("80"));
    const RigaMostrata m(r.f);
    g.siPerDefault = true;
    xTasto("F1");
    calma(g);
    EXPECT_TRUE(visti().contains(s("SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ?")));
    EXPECT_EQ(m.giudica().toStdString(), "");
    db::Recordset sv = archivio().openRecordset(
        s("SELECT QUA, COLLI, OPERAZIONE FROM vlm_01c WHERE rowid > ? AND CODICE = ? AND TQUA = 'SV'"), {dopo[0], codice});
    ASSERT_FALSE(sv.EOF_()) << messaggi().toStdString();
    EXPECT_EQ(sv.field(0).cur(), vb::Currency::fromInt(80));
    EXPECT_EQ(sv.field(1).cur(), vb::Currency::fromInt(80));
    EXPECT_LT(sv.field(2).value().toLongLong(), 0);
    EXPECT_EQ(giacenza(), venduta + vb::Currency::fromInt(80));
    chiudeTutto(g);
    archivioQuadra(base);
}

// A code pasted or scanned into a figure box is told by the next key or click of its own
// window. Every window closed then (a kill, and the program started again), the closing says
// nothing of it and the next sign-in goes through.
TEST(RigheBattute, UnCodiceNellaCasellaNonFermaLAccessoDopo) {
    preparaCampione();
    Negozio negozio;
    const QString azienda = ctx().AZIENDAcorrente;
    const int anno = ctx().ANNOcorrente.toInt();
    const QDate lavoro = ctx().DATAlavoro;
    struct Caso {
        const char* finestra;
        const char* casella; // the keyboard is in the quantity after the scan
        Via via;
    };
    const Caso casi[] = {
        {"ddt", "txtpre", Via::Mezzo},   {"ddt", "txtqua", Via::Mezzo},    {"banco", "txtpre", Via::Mezzo},
        {"ddt", "txtqua", Via::CtrlV},   {"banco", "txtqua", Via::Digita}, {"saggi", "txtqua", Via::Digita},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " " + c.casella + " " + nome(c.via));
        const FinestraRiga* w = nullptr;
        for (const FinestraRiga& f : kFinestre)
            if (std::string_view(f.nome) == c.finestra)
                w = &f;
        ASSERT_TRUE(w);
        Guardiano g;
        const Riga r = apre(*w, g);
        ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString();
        scansiona(r, g, 9);
        ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
        QLineEdit* box = casella(r.f, c.casella);
        metti(box, c.via, barcode(3));
        calma(g);
        EXPECT_FALSE(box->text().contains(barcode(3)));
        messaggi();
        chiudeTutto(g);
        EXPECT_EQ(messaggi().toStdString(), "");
        Form* login = forms::existing(s("frmLogin"));
        EXPECT_TRUE(cambiaAnno(g, login && login->isVisible() ? nullptr : "gaap", azienda, anno, lavoro)) << messaggi().toStdString();
        EXPECT_EQ(messaggi().toStdString(), "");
        chiudeTutto(g);
        messaggi();
    }
}

// A code pasted into a row's figure box, then Alt and the digit of each grey key's caption: each
// does what its grey key does, nothing, and says nothing; the key typed next tells the code.
TEST(RigheBattute, LAltDiUnTastoSpentoLasciaIlCodiceAlTastoDopo) {
    preparaCampione();
    Negozio negozio;
    int provati = 0;
    for (const char* nomeFinestra : {"banco", "ddt", "fattura"}) {
        for (const Via via : {Via::CtrlV, Via::Mezzo}) {
            SCOPED_TRACE(std::string(nomeFinestra) + " " + nome(via));
            const FinestraRiga* w = nullptr;
            for (const FinestraRiga& f : kFinestre)
                if (std::string_view(f.nome) == nomeFinestra)
                    w = &f;
            ASSERT_TRUE(w);
            Guardiano g;
            const Riga r = apre(*w, g);
            ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString();
            scansiona(r, g, 11);
            ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
            // The digits no lit control of the window takes.
            QSet<int> accesi;
            for (QAbstractButton* b : r.f->findChildren<QAbstractButton*>())
                if (const QKeySequence m = QKeySequence::mnemonic(b->text()); !m.isEmpty() && b->isVisible() && b->isEnabled())
                    accesi.insert(m[0].key());
            metti(r.quantita, via, barcode(5));
            calma(g);
            ASSERT_TRUE(attendi([&] { return r.quantita->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
            const QString tiene = r.quantita->text();
            EXPECT_FALSE(tiene.contains(barcode(5)));
            messaggi();
            for (int k = 1; k <= 11; ++k) {
                QPushButton* b = r.f->keyButton(k);
                const QKeySequence m = b ? QKeySequence::mnemonic(b->text()) : QKeySequence();
                if (!b || b->isEnabled() || m.isEmpty() || accesi.contains(m[0].key()) || m[0].key() < Qt::Key_0 ||
                    m[0].key() > Qt::Key_9)
                    continue;
                const QString cifra(QChar(char16_t(m[0].key())));
                SCOPED_TRACE("Alt+" + cifra.toStdString());
                xTasto(qPrintable(s("alt+") + cifra));
                calma(g);
                EXPECT_EQ(messaggi().toStdString(), "");
                EXPECT_EQ(r.quantita->text().toStdString(), tiene.toStdString());
                EXPECT_TRUE(r.quantita->hasFocus()) << fuoco().toStdString();
                ++provati;
            }
            xTasto("Tab");
            calma(g);
            EXPECT_EQ(visti().toStdString(), caselle::messaggioCodice().toStdString());
            chiudeTutto(g);
            messaggi();
        }
    }
    EXPECT_GT(provati, 3);
}

// A price typed after a click into its box (which empties it), left, clicked again and typed
// again, then another box clicked: the quantity, or the customer's last price where the
// customer has none for the article (its boxes show no price): the price is still what was
// typed, and the row writes it.
TEST(RigheBattute, IlPrezzoDigitatoRestaAlClicAltrove) {
    preparaCampione();
    Negozio negozio;
    const auto base = posting::verifica::riferimento(archivio());
    // The customer's and the teacher's conditions on the article, without a price.
    for (const char* cliente : {"C0001", "I0001"}) {
        archivio().execute(s("DELETE FROM vlm_pc WHERE CODARTIC = ? AND CODCLIFOR = ?"), {codiceArticolo(9), s(cliente)});
        archivio().execute(s("INSERT INTO vlm_pc (CODARTIC, CODCLIFOR, CLIFOR, SCO1) VALUES (?, ?, ?, 5)"),
                           {codiceArticolo(9), s(cliente), s(cliente).left(1)});
    }
    for (const FinestraRiga& w : kFinestre)
        for (const char* altrove : {"txtqua", "TXTPRECLI", "txtscocli1"}) {
            SCOPED_TRACE(std::string(w.nome) + ", clic in " + altrove);
            Guardiano g;
            const Riga r = apre(w, g);
            ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString();
            scansiona(r, g, 9);
            ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
            QLineEdit* clic = casella(r.f, altrove);
            if (!clic || !clic->isVisible()) {
                chiudeTutto(g);
                continue; // no customer's conditions in this window
            }
            messaggi();
            for (int volta = 0; volta < 2; ++volta) {
                xClic(r.prezzo);
                calma(g);
                xBatte(s("8,02"));
                if (volta == 0)
                    xTasto("Tab");
                calma(g);
            }
            xClic(clic);
            calma(g);
            EXPECT_EQ(messaggi().toStdString(), "");
            EXPECT_EQ(conformita::righe::comeSiLegge(r.prezzo->text(), caselle::Regola::prezzo()), vb::Currency::parse(s("8,02")))
                << "il prezzo mostra \"" << r.prezzo->text().toStdString() << "\"";
            if (!r.quantita->hasFocus())
                inCampo(r.quantita);
            xBatte(s("3"));
            EXPECT_EQ(scriveRiga(r, g).toStdString(), "") << messaggi().toStdString();
            chiudeTutto(g);
        }
    archivioQuadra(base);
}

namespace {

// One row as a shop types it: the quantity at once after the scan, the price reached by Tab
// or by a click and typed or pasted, a discount at times.
struct Battuta {
    int articolo;
    QString quantita, prezzo, sconto;
    Via via;
    bool clic;
};

// A day's rows, the same for every window.
std::vector<Battuta> giornata() {
    const char* const quantita[] = {"1", "2", "3", "10", "12", "1,5", "2,25", "4"};
    // "1,23456" has more decimals than a price takes: refused, naming the box.
    const char* const prezzi[] = {"12,50", "3", "0,99", "1.000", "2.500", "7.9", "1.234,50", "15", "9,9999", "1,23456"};
    std::mt19937 caso(20261231);
    std::vector<Battuta> v;
    for (int i = 0; i < kArticoli; ++i)
        v.push_back({i, s(quantita[caso() % std::size(quantita)]), s(prezzi[caso() % std::size(prezzi)]),
                     caso() % 3 == 0 ? s("10") : QString(), Via(caso() % 4), caso() % 2 == 0});
    // A price refused is typed again before anything else of its row.
    for (Battuta& b : v)
        if (!caselle::leggeCifra(b.prezzo, caselle::Regola::prezzo()).valore)
            b.sconto.clear();
    return v;
}

} // namespace

// Fifty rows in every row window at a shop's pace, prices typed or pasted by the three routes:
// each lands exactly as typed, or is refused with a message naming the box and written once
// typed again.
TEST(RigheBattute, CinquantaRigheAlRitmoDelNegozio) {
    preparaCampione();
    Negozio negozio;
    const auto base = posting::verifica::riferimento(archivio());
    const std::vector<Battuta> righe = giornata();
    for (const FinestraRiga& w : kFinestre) {
        Guardiano g;
        const Riga r = apre(w, g);
        ASSERT_TRUE(r.pronta()) << w.nome << ": fuoco in " << fuoco().toStdString();
        const caselle::Regola regolaPrezzo = *caselle::regola(r.prezzo);
        int riga = 0;
        for (const Battuta& b : righe) {
            ++riga;
            SCOPED_TRACE(QStringLiteral("%1, riga %2: quantità %3, prezzo %4 %5%6%7")
                             .arg(s(w.nome))
                             .arg(riga)
                             .arg(b.quantita, b.prezzo, s(nome(b.via)), b.clic ? s(" dopo un clic") : QString(),
                                  b.sconto.isEmpty() ? QString() : s(", sconto ") + b.sconto)
                             .toStdString());
            const Segno dopo = ultimaRiga();
            scansiona(r, g, b.articolo);
            xBatte(b.quantita);
            ASSERT_TRUE(attendi([&] { return g.libero() && (r.quantita->hasFocus() || r.prezzo->hasFocus()); }))
                << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
            calma(g);
            messaggi();
            // To the price: clicked (the middle button pastes where it clicks), or by Tab.
            if (!r.prezzo->hasFocus()) {
                if (b.clic && b.via != Via::Mezzo)
                    xClic(r.prezzo);
                else if (!b.clic)
                    for (int k = 0; k < 3 && !r.prezzo->hasFocus(); ++k) {
                        xTasto("Tab");
                        calma(g);
                    }
                calma(g);
            }
            if (b.via != Via::Mezzo)
                r.prezzo->selectAll();
            metti(r.prezzo, b.via, b.prezzo);
            calma(g);
            if (!b.sconto.isEmpty()) {
                xTasto("Return");
                calma(g);
                if (r.sconto->hasFocus())
                    xBatte(b.sconto);
            }
            const caselle::Lettura atteso = caselle::leggeCifra(b.prezzo, regolaPrezzo);
            EXPECT_EQ(scriveRiga(r, g).toStdString(), "") << messaggi().toStdString();
            const QString detto = messaggi();
            if (!atteso.valore) {
                // "il valore "1,23456" di Prezzo ...": the value and the box.
                EXPECT_TRUE(detto.contains(s("\"") + b.prezzo + s("\" di ")))
                    << "rifiutato senza nominare casella e valore: " << detto.toStdString();
                EXPECT_EQ(quantitaScritte(codiceArticolo(b.articolo), dopo).join(s(",")).toStdString(), "");
                // Typed again, the row is written.
                inCampo(r.prezzo);
                xBatte(s("4,50"));
                EXPECT_EQ(scriveRiga(r, g).toStdString(), "") << messaggi().toStdString();
            }
            const QString prezzo = atteso.valore ? b.prezzo : s("4,50");
            const auto scritta = rigaScritta(codiceArticolo(b.articolo), dopo);
            ASSERT_TRUE(scritta) << "nessuna riga scritta; " << detto.toStdString() << " " << messaggi().toStdString();
            EXPECT_TRUE((*scritta)[0] == *caselle::leggeCifra(b.quantita, caselle::Regola::quantita()).valore)
                << "quantità scritta " << (*scritta)[0].toDouble();
            EXPECT_TRUE((*scritta)[1] == *caselle::leggeCifra(prezzo, regolaPrezzo).valore) << "prezzo scritto " << (*scritta)[1].toDouble();
            EXPECT_TRUE((*scritta)[2] == vb::Currency::fromInt(b.sconto.isEmpty() ? 0 : 10)) << "sconto scritto " << (*scritta)[2].toDouble();
        }
        chiudeTutto(g);
    }
    archivioQuadra(base);
}

// What a person sees of a row window: every box's text, every key's caption and state, where
// the keyboard is.
QString vistaRiga(Form* f) {
    QStringList v;
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        if (e->isVisible())
            v << e->objectName() + s("=") + e->text();
    for (int k = 0; k <= 11; ++k)
        if (QPushButton* b = f->keyButton(k))
            v << b->text() + (b->isEnabled() ? s("+") : s("-"));
    return v.join(s("; ")) + s(" | fuoco in ") + fuoco();
}

// Alt and a key no lit caption takes (the digit of each grey key's caption, a letter no caption
// has), pressed in each of the row's figure boxes while the row waits for its article (and in the
// bookings' note lines too, where the boxes are locked): nothing a person sees changes, the
// keyboard stays in the box, nothing is said or written.
TEST(RigheBattute, AltEUnTastoCheNessunaDidascaliaPrendeNonToccaLaRiga) {
    preparaCampione();
    Negozio negozio;
    int provati = 0;
    for (const FinestraRiga& w : kFinestre)
        for (const bool note : {false, true}) {
            if (note && std::string_view(w.nome) != "prenotazioni")
                continue;
            SCOPED_TRACE(std::string(w.nome) + (note ? " (note)" : ""));
            Guardiano g;
            const Riga r = apre(w, g);
            ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString();
            if (note) {
                // F5 on the rows, the archive's notes not recalled: a note typed line by line.
                inCampo(r.codice);
                calma(g);
                xTasto("F5");
                calma(g);
                ASSERT_TRUE(r.quantita->isReadOnly()) << messaggi().toStdString();
            }
            for (QLineEdit* box : {r.quantita, r.colli, r.prezzo, r.sconto}) {
                SCOPED_TRACE(box->objectName().toStdString());
                box->setFocus(Qt::MouseFocusReason);
                calma(g);
                if (!box->hasFocus())
                    continue; // the window sends the keyboard to the article's code
                QSet<int> presi;
                for (QAbstractButton* b : r.f->window()->findChildren<QAbstractButton*>())
                    if (const QKeySequence m = QKeySequence::mnemonic(b->text()); !m.isEmpty() && b->isVisible() && b->isEnabled())
                        presi.insert(m[0].key());
                for (QMenuBar* m : r.f->window()->findChildren<QMenuBar*>())
                    for (QAction* a : m->actions())
                        if (const QKeySequence k = QKeySequence::mnemonic(a->text()); !k.isEmpty())
                            presi.insert(k[0].key());
                QStringList tasti;
                for (int k = 1; k <= 11; ++k)
                    if (QPushButton* b = r.f->keyButton(k); b && !b->isEnabled())
                        if (const QKeySequence m = QKeySequence::mnemonic(b->text());
                            !m.isEmpty() && m[0].key() >= Qt::Key_0 && m[0].key() <= Qt::Key_9 && !presi.contains(m[0].key()))
                            tasti << QString(QChar(m[0].key()));
                for (char c = 'J'; c <= 'Z'; ++c)
                    if (!presi.contains(c)) {
                        tasti << QString(QChar(c)).toLower();
                        break;
                    }
                const Segno dopo = ultimaRiga();
                messaggi();
                for (const QString& t : tasti) {
                    SCOPED_TRACE("Alt+" + t.toStdString());
                    const QString prima = vistaRiga(r.f);
                    xTasto((s("alt+") + t).toUtf8().constData());
                    calma(g);
                    EXPECT_EQ(vistaRiga(r.f).toStdString(), prima.toStdString());
                    EXPECT_TRUE(box->hasFocus()) << fuoco().toStdString();
                    EXPECT_EQ(messaggi().toStdString(), "");
                    EXPECT_EQ(ultimaRiga(), dopo);
                    ++provati;
                }
            }
            chiudeTutto(g);
        }
    EXPECT_GT(provati, 40);
}

namespace {

// A new load of the supplier whose order lines the receipt lists, its acquisitions opened with F11
// (where "F8 Acquisisce ordini" opens the receipt); the load, or null.
Form* caricoConAcquisizioni(Guardiano& g) {
    Form* f = nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false, ctx().DATAlavoro.toString(s("ddMMyyyy")),
                            QString::number(++numeroCarico));
    if (f) {
        premi(Qt::Key_F11);
        calma(g);
    }
    return f;
}

// The acquisitions' "F8 Acquisisce ordini" clicked: the key F8 is the bar's, grey there.
void acquisisceOrdini(Form* carico) {
    if (auto* b = carico->findChild<QPushButton*>(s("ACQord")))
        QTest::mouseClick(b, Qt::LeftButton);
}

// A cell of line `riga` of the receipt's list clicked, in the column after `colonna`: two clicks
// on one spot would be a double click.
void clicLinea(QTableWidget* lista, int riga, int& colonna) {
    do
        colonna = (colonna + 1) % lista->columnCount();
    while (lista->isColumnHidden(colonna));
    xClicA(lista->viewport()->mapToGlobal(lista->visualRect(lista->model()->index(riga, colonna)).center()));
}

} // namespace

// The goods receipt against the supplier's orders, a line for each of the day's rows: each line
// clicked, its quantity typed, its price typed or pasted by the three routes (reached by Enter
// or by a click), F9 loads it: the row loaded is what was typed, or the price is refused naming
// the box and loaded once typed again.
TEST(RigheBattute, IlRicevimentoCaricaLeRigheComeBattute) {
    preparaCampione();
    Negozio negozio;
    const auto base = posting::verifica::riferimento(archivio());
    const std::vector<Battuta> righe = giornata();
    archivio().execute(s("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'"));
    for (const Battuta& b : righe)
        archivio().execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                             "VALUES (?, 'F0001', 'DP', 50, 0, 9, 0)"),
                           {codiceArticolo(b.articolo)});
    Guardiano g;
    Form* carico = caricoConAcquisizioni(g);
    ASSERT_NE(carico, nullptr) << messaggi().toStdString();
    int caricate = 0;
    g.accoda([&](QWidget* w) {
        auto* d = qobject_cast<Form*>(w);
        if (!d || d->formName() != QLatin1String("frmCarordini"))
            return false;
        Guardiano dentro;
        dentro.inProva = d;
        dentro.siPerDefault = true;
        auto* lista = d->findChild<QTableWidget*>(s("COrpo"));
        QLineEdit *q = casella(d, "TXTQUA"), *prezzo = casella(d, "txtpre"), *codice = casella(d, "TXTCODART");
        EXPECT_TRUE(lista && q && prezzo && codice && lista->rowCount() == int(righe.size()));
        if (!lista || !q || !prezzo || !codice) {
            d->Unload();
            return true;
        }
        const caselle::Regola regolaPrezzo = *caselle::regola(prezzo);
        int colonna = 0, riga = 0;
        for (const Battuta& b : righe) {
            ++riga;
            SCOPED_TRACE(QStringLiteral("riga %1: quantità %2, prezzo %3 %4%5")
                             .arg(riga)
                             .arg(b.quantita, b.prezzo, s(nome(b.via)), b.clic ? s(" dopo un clic") : QString())
                             .toStdString());
            if (!d->isVisible() || lista->rowCount() == 0)
                break;
            // The first line left, its article the row's.
            clicLinea(lista, 0, colonna);
            calma(dentro);
            if (!attendi([&] { return q->hasFocus(); })) {
                ADD_FAILURE() << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
                break;
            }
            const QString articolo = codice->text().trimmed();
            const Segno dopo = ultimaRiga();
            q->selectAll();
            xBatte(b.quantita);
            calma(dentro);
            messaggi();
            if (b.clic && b.via != Via::Mezzo) {
                xClic(prezzo);
            } else if (!b.clic) {
                xTasto("Return");
                calma(dentro);
            }
            calma(dentro);
            if (!prezzo->hasFocus())
                inCampo(prezzo);
            // The order's price is shown: replaced by the keys' paste, emptied first for the
            // middle button's, which pastes where it clicks.
            prezzo->selectAll();
            if (b.via == Via::Mezzo)
                xTasto("Delete");
            metti(prezzo, b.via, b.prezzo);
            calma(dentro);
            const caselle::Lettura atteso = caselle::leggeCifra(b.prezzo, regolaPrezzo);
            xTasto("F9");
            calma(dentro);
            if (!atteso.valore) {
                const QString detto = messaggi();
                EXPECT_TRUE(detto.contains(s("\"") + b.prezzo + s("\" di "))) << "rifiutato senza nominare casella e valore: " << detto.toStdString();
                EXPECT_EQ(quantitaScritte(articolo, dopo).join(s(",")).toStdString(), "");
                inCampo(prezzo);
                xBatte(s("4,50"));
                xTasto("F9");
                calma(dentro);
            }
            const auto scritta = rigaScritta(articolo, dopo);
            if (!scritta) {
                ADD_FAILURE() << articolo.toStdString() << ": nessuna riga caricata; " << messaggi().toStdString();
                continue;
            }
            ++caricate;
            EXPECT_TRUE((*scritta)[0] == *caselle::leggeCifra(b.quantita, caselle::Regola::quantita()).valore)
                << "quantità caricata " << (*scritta)[0].toDouble();
            EXPECT_TRUE((*scritta)[1] == *caselle::leggeCifra(atteso.valore ? b.prezzo : s("4,50"), regolaPrezzo).valore)
                << "prezzo caricato " << (*scritta)[1].toDouble();
        }
        if (d->isVisible())
            d->Unload();
        return true;
    });
    acquisisceOrdini(carico);
    calma(g);
    EXPECT_EQ(caricate, int(righe.size())) << messaggi().toStdString();
    chiudeTutto(g);
    // The order lines, put in by hand above, are the receipt's to move as it loads.
    QStringList d = difettiArchivio(archivio(), &base).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    d.removeIf([](const QString& l) { return l.startsWith(QLatin1String("vlm_ord ")); });
    EXPECT_EQ(d.join(QLatin1Char('\n')).toStdString(), "");
}

// The goods receipt's row total follows what its figure boxes' rules take, as the document
// windows' do: a price with a decimal too many shows in it neither while typed nor once refused.
TEST(RigheBattute, IlTotaleDellaRigaDelRicevimentoSegueLaCifraPresa) {
    preparaCampione();
    Negozio negozio;
    archivio().execute(s("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'"));
    archivio().execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                         "VALUES (?, 'F0001', 'DP', 50, 0, 9, 0)"),
                       {codiceArticolo(0)});
    Guardiano g;
    Form* carico = caricoConAcquisizioni(g);
    ASSERT_NE(carico, nullptr) << messaggi().toStdString();
    bool provato = false;
    g.accoda([&](QWidget* w) {
        auto* d = qobject_cast<Form*>(w);
        if (!d || d->formName() != QLatin1String("frmCarordini"))
            return false;
        Guardiano dentro;
        dentro.inProva = d;
        dentro.siPerDefault = true;
        auto* lista = d->findChild<QTableWidget*>(s("COrpo"));
        QLineEdit *q = casella(d, "TXTQUA"), *prezzo = casella(d, "txtpre"), *totale = casella(d, "txttotrig");
        EXPECT_TRUE(lista && q && prezzo && totale && lista->rowCount() == 1);
        if (!lista || !q || !prezzo || !totale || lista->rowCount() != 1) {
            d->Unload();
            return true;
        }
        int colonna = 0;
        clicLinea(lista, 0, colonna);
        calma(dentro);
        EXPECT_TRUE(attendi([&] { return q->hasFocus(); })) << fuoco().toStdString();
        q->selectAll();
        xBatte(s("3"));
        calma(dentro);
        inCampo(prezzo);
        calma(dentro);
        // The supplier's discounts on the line stay as they are: the total at the price proposed is
        // the one to come back to.
        const QString proposto = prezzo->text();
        const QString conProposto = totale->text();
        xBatte(s("2"));
        calma(dentro);
        EXPECT_NE(totale->text(), conProposto) << "riga " << totale->text().toStdString() << " al prezzo 2";
        xBatte(s(",23456"));
        calma(dentro);
        EXPECT_EQ(prezzo->text().toStdString(), "2,23456");
        EXPECT_EQ(totale->text(), conProposto) << "riga " << totale->text().toStdString() << " al prezzo 2,23456 da rifiutare";
        messaggi();
        xTasto("Return");
        calma(dentro);
        EXPECT_TRUE(messaggi().contains(s("\"2,23456\"")));
        EXPECT_EQ(prezzo->text(), proposto);
        EXPECT_EQ(totale->text(), conProposto) << "riga " << totale->text().toStdString() << " dopo il rifiuto";
        provato = true;
        if (d->isVisible())
            d->Unload();
        return true;
    });
    acquisisceOrdini(carico);
    calma(g);
    EXPECT_TRUE(provato) << messaggi().toStdString();
    chiudeTutto(g);
}

// The goods receipt against the supplier's orders: a quantity typed for a line and not loaded
// stays when that line is clicked again; another line clicked shows its own, and a message says
// what typed was not loaded.
TEST(RigheBattute, IlRicevimentoDiceQuandoLaRigaSceltaSostituisceIlDigitato) {
    preparaCampione();
    archivio().execute(s("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'"));
    for (int quanti : {50, 30})
        archivio().execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                             "VALUES ('QUAD01', 'F0001', 'DP', ?, 0, 9, 0)"),
                           {quanti});
    Guardiano g;
    Form* carico = caricoConAcquisizioni(g);
    ASSERT_NE(carico, nullptr) << messaggi().toStdString();
    bool provato = false;
    g.accoda([&](QWidget* w) {
        auto* d = qobject_cast<Form*>(w);
        if (!d || d->formName() != QLatin1String("frmCarordini"))
            return false;
        provato = true;
        // The boxes it opens are answered by a guard of its own, the test at work in it.
        Guardiano dentro;
        dentro.inProva = d;
        auto* lista = d->findChild<QTableWidget*>(s("COrpo"));
        QLineEdit* q = casella(d, "TXTQUA");
        EXPECT_TRUE(lista && q && lista->rowCount() >= 2);
        if (!lista || !q || lista->rowCount() < 2) {
            d->Unload();
            return true;
        }
        int colonna = 0;
        const auto clicRiga = [&](int riga) {
            clicLinea(lista, riga, colonna);
            calma(dentro);
        };
        clicRiga(0);
        EXPECT_TRUE(attendi([&] { return q->hasFocus(); })) << "fuoco in " << fuoco().toStdString();
        q->selectAll();
        xBatte(s("5"));
        calma(dentro);
        messaggi();
        clicRiga(0);
        EXPECT_EQ(q->text().toStdString(), "5") << "la stessa riga cliccata di nuovo";
        EXPECT_EQ(messaggi().toStdString(), "");
        EXPECT_TRUE(attendi([&] { return q->hasFocus(); }));
        clicRiga(1);
        const QString detto = messaggi();
        EXPECT_TRUE(detto.contains(s("\"5\"")) && detto.contains(s("non è stato caricato"))) << detto.toStdString();
        EXPECT_NE(q->text().toStdString(), "5");
        d->Unload();
        return true;
    });
    acquisisceOrdini(carico);
    calma(g);
    EXPECT_TRUE(provato) << messaggi().toStdString();
    chiudeTutto(g);
}

// A box showing what the window proposes, clicked anywhere in it, takes what is typed in its
// place: the article card's VAT code "22" clicked in the middle and "4" typed is 4, never 224.
TEST(RigheBattute, IlCodiceIvaCliccatoEQuelloBattuto) {
    preparaCampione();
    Guardiano g;
    ASSERT_TRUE(util::commands().run(s("frmArticoli")));
    Form* f = forms::existing(s("frmArticoli"));
    ASSERT_TRUE(f && attendi([] { return fuoco() == QLatin1String("TXTCODICE"); }));
    scrive(s("QUAD01"));
    g.siPerDefault = true;
    premi(Qt::Key_Return);
    calma(g);
    g.siPerDefault = false;
    QLineEdit* iva = casella(f, "Txtiva");
    ASSERT_TRUE(iva && iva->text() == s("22")) << (iva ? iva->text().toStdString() : "");
    mostraPagina(iva);
    calma(g);
    for (double x : {0.5, 0.1, 0.9}) {
        SCOPED_TRACE(x);
        inCampo(casella(f, "Txtdes"));
        xClic(iva, 1, x);
        calma(g);
        xBatte(s("4"));
        calma(g);
        EXPECT_EQ(iva->text().toStdString(), "4");
        // The proposal back, for the next click.
        iva->setText(s("22"));
    }
    chiudeTutto(g);
}

// A masked date box showing the date just typed, clicked anywhere in it: a whole date typed then
// is that date, not its digits laid over the date shown from where the click put the caret.
TEST(RigheBattute, UnaDataBattutaDopoUnClicELaData) {
    preparaCampione();
    Guardiano g;
    const QDate giorno = ctx().DATAlavoro.addDays(-3), altro = ctx().DATAlavoro.addDays(-10);
    for (const conformita::DataFornitore& c : conformita::kDateFornitore) {
        SCOPED_TRACE(std::string(c.dialogo) + " " + c.casella);
        Form* d = dialogoIngresso(c.voce, s(c.dialogo));
        ASSERT_NE(d, nullptr) << visti().toStdString();
        ASSERT_TRUE(documentoFornitore(d, s(c.fornitore), c.ddt));
        QLineEdit* box = casella(d, c.casella);
        ASSERT_TRUE(box && !box->inputMask().isEmpty());
        for (double x : {0.5, 0.8}) {
            inCampo(box);
            xBatte(altro.toString(s("ddMMyyyy")));
            calma(g);
            // Clicked again where the keyboard is, the click puts the caret inside the date.
            xClic(box, 1, x);
            calma(g);
            xBatte(giorno.toString(s("ddMMyyyy")));
            xTasto("Tab");
            calma(g);
            EXPECT_EQ(caselle::data(box), giorno) << "clic a " << x << ": " << box->text().toStdString() << " "
                                                  << messaggi().toStdString();
        }
        chiudeTutto(g);
    }
}

// The sign-in's date proposes today: clicked in the middle, the date typed replaces it whole.
// Signed in again with the working date.
TEST(RigheBattute, LaDataDellAccessoCliccataEQuellaBattuta) {
    preparaCampione();
    Guardiano g;
    const QString azienda = ctx().AZIENDAcorrente;
    const int anno = ctx().ANNOcorrente.toInt();
    const QDate lavoro = ctx().DATAlavoro, giorno = ctx().DATAlavoro.addDays(-2);
    ASSERT_TRUE(comando("gaap"));
    auto* l = qobject_cast<app::frmLogin*>(forms::existing(s("frmLogin")));
    ASSERT_TRUE(l && attendi([&] { return l->isVisible() && l->isActiveWindow(); }));
    calma(g);
    ASSERT_FALSE(l->TXTDATA->text().remove(QLatin1Char('/')).trimmed().isEmpty());
    xClic(l->TXTDATA, 1, 0.5);
    calma(g);
    xBatte(giorno.toString(s("ddMMyyyy")));
    calma(g);
    EXPECT_EQ(l->TXTDATA->text().toStdString(), giorno.toString(s("dd/MM/yyyy")).toStdString());
    EXPECT_TRUE(accedi(g, azienda, anno, lavoro)) << messaggi().toStdString();
    calma(g);
}

// The order entry's F3 in the quantity adds it to the stock: the stock variation it records is
// judged by its quantity alone, the order's price and discount shown beside it being no part of
// it; a variation of another quantity than the one shown is still a fault.
TEST(RigheBattute, LaVariazioneDiGiacenzaSiGiudicaDallaQuantita) {
    preparaCampione();
    Guardiano g;
    ASSERT_TRUE(comando("insord"));
    Form* f = nullptr;
    ASSERT_TRUE(attendi([&] { return g.libero() && (f = finestra(s("frmInsordini"))) && f->isVisible(); }));
    calma(g);
    inCampo(casella(f, "txtcodart"));
    scrive(s("QUAD01"));
    premi(Qt::Key_Return);
    calma(g);
    QLineEdit* quantita = casella(f, "txtqua");
    ASSERT_TRUE(attendi([&] { return g.libero() && quantita->hasFocus(); })) << fuoco().toStdString();
    casella(f, "txtpre")->setText(s("5,40"));
    casella(f, "TXTSCO1")->setText(s("2,16"));
    const auto giacenza = [] { return archivio().scalar(s("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'QUAD01'")).value<vb::Currency>(); };
    const struct {
        const char* come;
        const char* scritta; // a variation written by hand in the key's place, else F3 pressed
        bool giusta;
    } casi[] = {{"F3", nullptr, true}, {"a mano, 3", "3", true}, {"a mano, 7", "7", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        inCampo(quantita);
        quantita->setText(s("3"));
        calma(g);
        const vb::Currency prima = giacenza();
        const RigaMostrata m(f);
        ASSERT_TRUE(m.daGiudicare());
        if (c.scritta) {
            archivio().execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1, MAGA) "
                                 "SELECT -9999, 'VG', MAX(990000, COALESCE(MAX(NUMRIG), 0) + 1), 'QUAD01', 'VG', ?, 0, 0, ? "
                                 "FROM vlm_01c WHERE OPERAZIONE = -9999 AND TIPO = 'VG'"),
                               {s(c.scritta), ctx().DEPOSITOprincipale});
        } else {
            xTasto("F3");
            calma(g);
            EXPECT_EQ(giacenza(), prima + vb::Currency::fromInt(3));
            EXPECT_EQ(quantita->text().toStdString(), "0");
        }
        const QString d = m.giudica();
        EXPECT_EQ(d.isEmpty(), c.giusta) << d.toStdString();
        if (!c.giusta) {
            EXPECT_TRUE(d.contains(s("txtqua")) && !d.contains(s("TXTSCO1"))) << d.toStdString();
        }
    }
    // The variations written by hand taken back: the archive as the movements leave it.
    archivio().execute(s("DELETE FROM vlm_01c WHERE OPERAZIONE = -9999 AND TIPO = 'VG' AND NUMRIG >= 990000"));
    chiudeTutto(g);
}

// The order entry's and the stock variation's figures take no keyboard without an article: their
// box entered sends it to the code. A text pasted there by the middle button, refused as the box
// is left with its message, is put back, and the keyboard still goes to the code, where F10
// searches by trace, not into the figure whose F10 does nothing.
TEST(RigheBattute, LaCifraRifiutataSenzaArticoloLasciaLaTastieraAlCodice) {
    preparaCampione();
    const struct {
        const char* comando;
        const char* finestra;
    } casi[] = {{"insord", "frmInsordini"}, {"giac", "frmINSgiacenze"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        Guardiano g;
        ASSERT_TRUE(comando(c.comando));
        Form* f = nullptr;
        ASSERT_TRUE(attendi([&] { return g.libero() && (f = finestra(s(c.finestra))) && f->isVisible(); }));
        calma(g);
        QLineEdit* codice = casella(f, "txtcodart");
        QLineEdit* quantita = casella(f, "txtqua");
        ASSERT_TRUE(attendi([&] { return codice->hasFocus(); })) << fuoco().toStdString();
        metti(quantita, Via::Mezzo, s("2 0"));
        ASSERT_TRUE(attendi([&] { return g.libero() && codice->hasFocus() && quantita->text().contains(s("2 0")); }))
            << fuoco().toStdString() << " " << quantita->text().toStdString();
        const QString prima = quantita->text().remove(s("2 0"));
        visti();
        xClic(quantita);
        calma(g);
        ASSERT_TRUE(attendi([&] { return g.libero() && !quantita->hasFocus(); })) << fuoco().toStdString();
        EXPECT_TRUE(visti().contains(s("non è un numero")));
        EXPECT_TRUE(codice->hasFocus()) << fuoco().toStdString();
        EXPECT_EQ(quantita->text().toStdString(), prima.toStdString());
        chiudeTutto(g);
    }
}

// In the bookings a used copy taken in, booked or sold keeps the first discount shown when the
// company gives no discount for it; a company discount goes into the row while the used-book
// list's discount box is empty or "0", and otherwise only over a first discount of 0. A booking
// delivered after the question on the catalogue price is written at that price when the question
// was answered (the box then shows it), and only then.
TEST(RigheBattute, LaConsegnaDelleCopieSiGiudicaComeLaMostraIlPrezzoChiesto) {
    preparaCampione();
    Negozio negozio;
    Guardiano g;
    const FinestraRiga* prenotazioni = nullptr;
    for (const FinestraRiga& w : kFinestre)
        if (std::string_view(w.nome) == "prenotazioni")
            prenotazioni = &w;
    ASSERT_TRUE(prenotazioni);
    const Riga r = apre(*prenotazioni, g);
    ASSERT_TRUE(r.pronta()) << "fuoco in " << fuoco().toStdString();
    scansiona(r, g, 0);
    ASSERT_TRUE(inRiga(r, g)) << "fuoco in " << fuoco().toStdString() << "; " << messaggi().toStdString();
    const QString codice = r.codice->text().trimmed();
    const vb::Currency anagrafica =
        vb::Currency::fromVariant(archivio().scalar(s("SELECT COALESCE(PREZZO, 0) FROM vlm_art WHERE CODICE = ?"), {codice}));
    ASSERT_FALSE(anagrafica.isZero());
    const vb::Currency mostrato = anagrafica + vb::Currency::fromInt(3);
    r.prezzo->setText(caselle::testoCifra(mostrato, caselle::Regola::prezzo()));
    r.sconto->setText(s("1,1"));
    calma(g);
    QLineEdit* scontoLista = casella(r.f, "txtscoado");
    ASSERT_TRUE(scontoLista);
    const QVariant usven = archivio().scalar(s("SELECT usven FROM vlm_ditt"));
    const QVariant usacq = archivio().scalar(s("SELECT usacq FROM vlm_ditt"));
    const QVariant uscone = archivio().scalar(s("SELECT [USCON-E] FROM vlm_dittpara"));
    const vb::Currency uno1 = vb::Currency::fromInt(11) / vb::Currency::fromInt(10);
    const vb::Currency cinque = vb::Currency::fromInt(5), sette = vb::Currency::fromInt(7);
    const struct {
        const char* come;
        const char* tqua;
        const char* tipof;
        int usven, usacq = 0, uscone = 0; // the company's used-copy discounts: sale, purchase, consignment
        const char* lista = "";           // the used-book list's discount box
        const char* sconto = "1,1";       // the first discount shown
        bool chiesto = true;              // the key asked a question
        vb::Currency prezzo, sco1;        // what the row holds
        const char* difetto = "";         // the box judged wrong, "" for a row as shown
    } casi[] = {
        {.come = "usato venduto, nessuno sconto della ditta", .tqua = "VU", .tipof = "F9", .usven = 0, .prezzo = mostrato, .sco1 = uno1},
        {.come = "usato venduto, lo sconto mostrato perso", .tqua = "VU", .tipof = "F9", .usven = 0, .prezzo = mostrato, .sco1 = {}, .difetto = "TXTSCO1"},
        {.come = "usato venduto, lo sconto della ditta", .tqua = "VU", .tipof = "F9", .usven = 5, .prezzo = mostrato, .sco1 = cinque},
        {.come = "usato venduto, lo sconto della ditta su uno zero in lista", .tqua = "VU", .tipof = "F9", .usven = 5, .lista = "0", .prezzo = mostrato, .sco1 = cinque},
        {.come = "usato venduto, lo sconto mostrato dove conta quello della ditta", .tqua = "VU", .tipof = "F9", .usven = 5, .prezzo = mostrato, .sco1 = uno1, .difetto = "TXTSCO1"},
        {.come = "usato venduto, la lista con uno sconto: resta quello mostrato", .tqua = "VU", .tipof = "F9", .usven = 5, .lista = "3", .prezzo = mostrato, .sco1 = uno1},
        {.come = "usato venduto, la lista con uno sconto: quello della ditta sbagliato", .tqua = "VU", .tipof = "F9", .usven = 5, .lista = "3", .prezzo = mostrato, .sco1 = cinque, .difetto = "TXTSCO1"},
        {.come = "usato venduto, la lista con uno sconto, lo zero mostrato", .tqua = "VU", .tipof = "F9", .usven = 5, .lista = "3", .sconto = "0", .prezzo = mostrato, .sco1 = cinque},
        {.come = "usato acquistato, lo sconto d'acquisto della ditta", .tqua = "AU", .tipof = "F2", .usven = 0, .usacq = 7, .prezzo = mostrato, .sco1 = sette},
        {.come = "usato in conto vendita senza sconto di deposito: quello d'acquisto", .tqua = "DU", .tipof = "F1", .usven = 0, .usacq = 7, .prezzo = mostrato, .sco1 = sette},
        {.come = "usato in conto vendita, lo sconto di deposito", .tqua = "DU", .tipof = "F1", .usven = 0, .usacq = 7, .uscone = 5, .prezzo = mostrato, .sco1 = cinque},
        {.come = "usato prenotato, la lista con uno sconto: resta quello mostrato", .tqua = "PU", .tipof = "F5", .usven = 5, .lista = "3", .prezzo = mostrato, .sco1 = uno1},
        {.come = "usato prenotato, nessuno sconto della ditta, lo sconto mostrato perso", .tqua = "PU", .tipof = "F5", .usven = 0, .prezzo = mostrato, .sco1 = {}, .difetto = "TXTSCO1"},
        {.come = "prenotazione consegnata al prezzo in anagrafica, chiesto", .tqua = "VE", .tipof = "F9", .usven = 0, .prezzo = anagrafica, .sco1 = uno1},
        {.come = "prenotazione consegnata al prezzo in anagrafica, non chiesto", .tqua = "VE", .tipof = "F9", .usven = 0, .chiesto = false, .prezzo = anagrafica, .sco1 = uno1, .difetto = "txtpre"},
        {.come = "prenotazione consegnata a un altro prezzo", .tqua = "VE", .tipof = "F9", .usven = 0, .prezzo = anagrafica + vb::Currency::fromInt(1), .sco1 = uno1, .difetto = "txtpre"},
    };
    const auto mostrata = [&](const char* nome) {
        const auto v = conformita::righe::comeSiLegge(casella(r.f, nome)->text(), caselle::Regola::prezzo());
        return v ? *v : vb::Currency();
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.come);
        archivio().execute(s("UPDATE vlm_ditt SET usven = ?, usacq = ?"), {c.usven, c.usacq});
        archivio().execute(s("UPDATE vlm_dittpara SET [USCON-E] = ?"), {c.uscone});
        scontoLista->setText(s(c.lista));
        r.sconto->setText(s(c.sconto));
        const RigaMostrata m(r.f);
        ASSERT_TRUE(m.daGiudicare());
        archivio().execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, TIPOF, QUA, COLLI, PREZZO, "
                             "SCO1, SCO2, SCO3, SCO4, MAGA) VALUES (-9998, 'VF', 990000 + (SELECT COUNT(*) FROM vlm_01c "
                             "WHERE OPERAZIONE = -9998), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {codice, s(c.tqua), s(c.tipof), mostrata("txtqua").toVariant(),
                            mostrata("TXTQUACOLLI").toVariant(), c.prezzo.toVariant(), c.sco1.toVariant(),
                            mostrata("TXTSCO2").toVariant(), mostrata("TXTSCO3").toVariant(),
                            mostrata("TXTSCO4").toVariant(), ctx().DEPOSITOprincipale});
        const QString d = m.giudica(c.chiesto);
        if (!*c.difetto)
            EXPECT_EQ(d.toStdString(), "");
        else
            EXPECT_TRUE(d.contains(s(c.difetto)) && d.count(s("scritt")) == 1) << d.toStdString();
    }
    // The rows written by hand taken back, the company's discount as it was.
    archivio().execute(s("DELETE FROM vlm_01c WHERE OPERAZIONE = -9998"));
    archivio().execute(s("UPDATE vlm_ditt SET usven = ?, usacq = ?"), {usven, usacq});
    archivio().execute(s("UPDATE vlm_dittpara SET [USCON-E] = ?"), {uscone});
    scontoLista->clear();
    chiudeTutto(g);
}
