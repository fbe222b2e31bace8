// The walk test: seeded random walks through the document windows and the registries' cards,
// on the conformance run's X server with real message boxes, the answers drawn too. A step is a
// key (every function key, Enter, Tab, Shift+Tab, Esc, digits, letters, a scanned code, a paste)
// or a click (a tab, a box, a list's row, a key's button, a window opened over the document and
// closed). After every step:
//  - the archive check finds nothing new (on a document a window holds, once it lets it go);
//  - no delivery note with goods on its rows is left without its number and date once its
//    window has let it go;
//  - a key the bar showed lit did something a person sees: a box, a list, a key or a page
//    changed, a message, a window, something written;
//  - a figure box left holds what was typed into it, or a message said why not, and a box
//    showing the window's "0" takes the first digits typed after a click as the figure;
//  - no error gets out of the window through the event loop;
// and once every window is closed at the walk's end, none of them stays on the screen.
// A failing walk is cut down to the shortest steps that still fail the same way and printed with
// its window and seed, ready to be replayed.
//
// The fixed seeds run with the tests. A longer run, and a replay:
//   VELMO_PASSEGGIATE_PASSI=10000 [VELMO_PASSEGGIATE_SEME=7] [VELMO_PASSEGGIATE_FINESTRE=ddt,banco]
//       tests/conformance/xvfb.sh build/tests/conformance/test_passeggiate --gtest_filter='Passeggiate.LungaCorsa'
//   VELMO_PASSEGGIATE_RIPETI='ddt: Tasto(8,0,1) ClicScheda(0,2,5)'
//       tests/conformance/xvfb.sh build/tests/conformance/test_passeggiate --gtest_filter='Passeggiate.Ripeti'
#include "galleria.h"
#include "guardiano.h"
#include "passi.h"

#include "app/openers.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "accounting/frmInscoge.h"
#include "posting/verifica_archivio.h"
#include "purchases/frmAcquisti.h"
#include "samples/saggi_operazione.h"
#include "util/commands.h"
#include "lookup/memoria.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <set>

using namespace velmo;
using conformita::attendi;
using conformita::Guardiano;
namespace passi = conformita::passi;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
db::Database& archivio() { return *ctx().DBazienda; }

// --- the steps -----------------------------------------------------------------------------------

// A step as drawn: its kind and three numbers that pick the key, the box, the tab, the row, the
// text and the answers among what the window shows when it runs, so that a shorter walk replays
// each step on what is there then.
enum Tipo {
    Tasto,       // F1..F11
    Esc,
    Invio,
    Tab,
    ShiftTab,
    Cifre,       // one to four digits, a comma among them at times
    Lettere,
    Scansione,   // an article's code as a scanner sends it, Enter at its end
    Incolla,     // a text pasted with Ctrl+V or Shift+Insert
    ClicScheda,  // a tab of the window's pages
    ClicCasella, // a box, at its start, middle or end
    ClicRiga,    // a row of a list, once or twice
    ClicTasto,   // a lit key's button
    Sopra,       // a registry window opened over the document, then closed
    Cifra,       // a figure box clicked into, then digits typed
    NumeroTipi
};

const char* const kNomiTipi[] = {"Tasto",   "Esc",        "Invio",       "Tab",      "ShiftTab",  "Cifre",
                                 "Lettere", "Scansione",  "Incolla",     "ClicScheda", "ClicCasella", "ClicRiga",
                                 "ClicTasto", "Sopra", "Cifra"};
// How often each kind comes: the keys a person types most, the window over the document rarely.
const int kPesi[] = {7, 2, 8, 4, 2, 7, 2, 2, 2, 3, 4, 2, 3, 1, 3};
static_assert(std::size(kNomiTipi) == NumeroTipi && std::size(kPesi) == NumeroTipi);

struct Passo {
    int tipo = 0;
    std::array<quint32, 3> x{};
};

QString descrivi(const Passo& p) {
    return QStringLiteral("%1(%2,%3,%4)").arg(QLatin1String(kNomiTipi[p.tipo])).arg(p.x[0]).arg(p.x[1]).arg(p.x[2]);
}

QString descrivi(const std::vector<Passo>& v) {
    QStringList t;
    for (const Passo& p : v)
        t << descrivi(p);
    return t.join(QLatin1Char(' '));
}

std::vector<Passo> genera(quint32 seme, int quanti) {
    std::mt19937 g(seme);
    std::vector<int> urna;
    for (int t = 0; t < NumeroTipi; ++t)
        for (int k = 0; k < kPesi[t]; ++k)
            urna.push_back(t);
    std::vector<Passo> v;
    for (int i = 0; i < quanti; ++i) {
        Passo p;
        p.tipo = urna[g() % urna.size()];
        for (quint32& n : p.x)
            n = g() % 1000;
        v.push_back(p);
    }
    return v;
}

// A walk as printed ("Tasto(8,0,1) Invio(3,4,5)"): its steps, nothing when a step is not read.
std::optional<std::vector<Passo>> leggi(const QString& testo) {
    static const QRegularExpression passo(QStringLiteral("^(\\w+)\\((\\d+),(\\d+),(\\d+)\\)$"));
    std::vector<Passo> v;
    for (const QString& t : testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = passo.match(t);
        if (!m.hasMatch())
            return std::nullopt;
        Passo p;
        p.tipo = -1;
        for (int k = 0; k < NumeroTipi; ++k)
            if (m.captured(1) == QLatin1String(kNomiTipi[k]))
                p.tipo = k;
        if (p.tipo < 0)
            return std::nullopt;
        for (int k = 0; k < 3; ++k)
            p.x[size_t(k)] = m.captured(k + 2).toUInt();
        v.push_back(p);
    }
    return v;
}

// --- the checks ----------------------------------------------------------------------------------

enum Controllo { Apertura, Archivio, DdtSenzaNumero, TastoMuto, CasellaCifre, Rimasta, Eccezione, NumeroControlli };
const char* const kNomiControlli[] = {"la finestra non si apre", "l'archivio non quadra",
                                      "un ddt con merce resta senza numero o data", "un tasto acceso non fa nulla",
                                      "una casella di cifre non tiene quanto digitato",
                                      "una finestra resta sullo schermo dopo la chiusura di tutte",
                                      "un errore esce dalla finestra senza un messaggio"};

struct Violazione {
    Controllo controllo;
    QString testo;
};

// The checks known to fail in a window, with the issue item whose mend they wait for: their
// findings are printed ("noto") and the walk goes on. An entry names the window, the check and,
// where the fault is one key or box, a piece of what the check reports. Once a mend is merged
// its entry goes: the fixed seeds (and a long run of that window) then fail on any finding left,
// with its shortest walk.
struct Nota {
    const char* finestra;
    Controllo controllo;
    const char* che; // "" for any finding of the check
    const char* voce;
};
const char* const kBarraDaStato = "issue 113, 10 (the key bar from the page shown and the document)";
const Nota kNote[] = {
    // Its header page with a sale open keeps the rows' bar, whose searches act on the rows page.
    {"banco", TastoMuto, ") a pagina 0", "the counter's header keeps its bar as worded"},
    // The third variant box ignores the function keys, as worded.
    {"banco", TastoMuto, "(fuoco in txtgen3)", "the counter's third variant box as it is worded"},
    // The amount paid and the receipt group: the payment bar's F6, F7 and F8 act from
    // their buttons, not from these boxes' function keys; the amount's F5 and the bar's F2
    // "Ricalcola" put the amount due, or the one worked out, in place of the one typed.
    {"banco", TastoMuto, "acceso non fa nulla (fuoco in txtpagato)", "the amount's keys as they are worded"},
    {"banco", TastoMuto, "acceso non fa nulla (fuoco in TXTGRUSCO)", "the amount's keys as they are worded"},
    {"banco", CasellaCifre, "txtpagato: digitato", "the amount's F5 and F2 as they are worded"},
    // The bookings' boxes that keep the keys to themselves, as they are worded: the card boxes
    // (Enter alone), the header's name, document, school, voucher and coupon boxes (their own
    // keys alone, Esc and most function keys nothing), the payment's amount (F4 alone).
    {"prenotazioni", TastoMuto, "(fuoco in txtfidelity", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in TXTpIMP)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in Txtdescriz)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtpariva)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in TXTSCU)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtcla)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in TXTIMPBUO)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtnumbuo)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtdatconsbuo)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtnumced)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtcedcon)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtdescedole)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtPnumced)", "the bookings' boxes as they are worded"},
    {"prenotazioni", TastoMuto, "(fuoco in txtPvalced)", "the bookings' boxes as they are worded"},
    // The cheque date leaves the window's Esc as the box before left it (off after the amount).
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtdataass)", "the cheque date's Esc as worded"},
    // The row's figure boxes swallow Esc, but the quantity, also locked while a note is typed.
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTSCO", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtpre)", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTQUACOLLI)", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in TXTSCO", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in txtpre)", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in TXTQUACOLLI)", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in TXTSCO", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in txtpre)", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in TXTQUACOLLI)", "the bookings' row boxes as worded"},
    // Used-book entry's F7 takes the cursor to the used price, where it may stand already; it
    // prints the stock only with the used-book list open, as worded.
    {"prenotazioni", TastoMuto, "F7 \"F7 Stampa giacenze usato\" acceso non fa nulla", "the used-book entry's F7 as worded"},
    // A click on the difference puts it in the amount to record, in place of the one typed.
    {"prenotazioni", CasellaCifre, "TXTpIMP: digitato", "the bookings' difference click as it is worded"},
    // The sample copies' other data keep the bar of the page before, where only Esc and F4 act,
    // and the notes' F5 over an empty note writes nothing, as they are worded.
    {"saggi", TastoMuto, ") a pagina 3", "the sample copies' other data as they are worded"},
    {"saggi", TastoMuto, "F5 \"F5 Altre note\" acceso", "the sample copies' notes as they are worded"},
    // The fidelity card boxes keep every function key to themselves, as their rule is worded; the
    // keys' buttons act when clicked.
    {"ddt", TastoMuto, "acceso non fa nulla (fuoco in txtfidelity", "as worded"},
    {"fattura", TastoMuto, "acceso non fa nulla (fuoco in txtfidelity", "as worded"},
    {"notacredito", TastoMuto, "acceso non fa nulla (fuoco in txtfidelity", "as worded"},
    {"preventivo", TastoMuto, "acceso non fa nulla (fuoco in txtfidelity", "as worded"},
    // A variant's second part passes only F4, F5, F6, F9, F10 and F11 to the bar, as its rule is
    // worded; the other keys' buttons act when clicked.
    {"ddt", TastoMuto, "acceso non fa nulla (fuoco in txtgen2)", "as worded"},
    {"fattura", TastoMuto, "acceso non fa nulla (fuoco in txtgen2)", "as worded"},
    {"notacredito", TastoMuto, "acceso non fa nulla (fuoco in txtgen2)", "as worded"},
    {"preventivo", TastoMuto, "acceso non fa nulla (fuoco in txtgen2)", "as worded"},
    // A registry's last party modified or inserted, with none recorded for the user: the code
    // box stays empty and takes the focus, as the key is worded; a supplier's producers card
    // without a producer shows nothing, as an empty card does.
    {"clienti", TastoMuto, "Ultimo cliente", "the last party with none recorded (reported)"},
    {"fornitori", TastoMuto, "Ultimo fornitore", "the last party with none recorded (reported)"},
    {"fornitori", TastoMuto, "F7 \"F7 Produttori distribuiti\"", "an empty producers card (reported)"},
    // The article card's last article with none recorded goes back to the code box, and its F11
    // over a valid barcode has no further effect, as both keys are worded.
    {"articoli", TastoMuto, "Ultimo articolo", "the last article with none recorded (reported)"},
    {"articoli", TastoMuto, "F11 \"F11 Stampabarcode\"", "the barcode's check alone (reported)"},
    // Its F2 shows the page of the figures, which may be the page shown already.
    {"articoli", TastoMuto, "F2 \"F2 Contabili\"", "the figures' page shown again (reported)"},
    // F4 pressed in one of its lists with an article shown drops the list down, not a save, as
    // worded; one of the sample's lists with no entries drops nothing.
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in Produttore)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in Fornitore)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in Correlazioni)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in Gruppo)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in AGENTE)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in Categorie)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in Materie)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in deposito)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in FISCALE)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in promozioni)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in FORNordine)", "a list's F4 (reported)"},
    {"articoli", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in TIPOART)", "a list's F4 (reported)"},
    // Its F10 creates a barcode from the first page only, lit on the others.
    {"articoli", TastoMuto, "F10 \"F10 Crea barcode\"", kBarraDaStato},
    // Its F10 on the stock page recounts the booked quantity from the booking rows alone, as its
    // recount is worded; a sample copy booked for a teacher (walked in the sample copies' window
    // before) adds to the same counter when posted, so the recount leaves it out.
    {"articoli", Archivio, "- PRENOTATO: righe", "the bookings' recount leaves booked sample copies out, as worded"},
    // The load's last article with none recorded goes back to the code box, as the key is worded.
    {"carico", TastoMuto, "F9 \"F9 Ultimo articolo inserito\"", "the last article with none recorded (reported)"},
    // The load's supplier-document boxes: their F4 confirms the document's number, and with none
    // typed it stores nothing and leaves the bar as it was, as worded.
    {"carico", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in txtP", "a number's F4 with none typed (reported)"},
    {"carico", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in TXTPESO)", "a number's F4 with none typed (reported)"},
    {"carico", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in txtoraINITRA)", "a number's F4 with none typed (reported)"},
    {"carico", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in txtnumord)", "a number's F4 with none typed (reported)"},
    // The goods receipt's line keys from a key's button in focus, outside a line's editing.
    {"ricevimento", TastoMuto, "F1 \"F1 Adozioni\" acceso non fa nulla (fuoco in CMDF", kBarraDaStato},
    // Not an item yet: the load's card of a load without rows shows nothing, as its rule has it.
    {"ricevimento", TastoMuto, "Visualizza carico", "a word on an empty load card (reported)"},
    // The line's confirmations over a quantity or a price box left without a number put the
    // focus back in it and stop, as the confirmation is worded; the box's own refusals said why.
    {"ricevimento", TastoMuto, "F4 \"F4 Riordina\" acceso non fa nulla", "a word over no quantity or price (reported)"},
    {"ricevimento", TastoMuto, "F5 \"F5 Conto deposito\" acceso non fa nulla", "a word over no quantity or price (reported)"},
    {"ricevimento", TastoMuto, "F6 \"F6 Omaggio\" acceso non fa nulla", "a word over no quantity or price (reported)"},
    {"ricevimento", TastoMuto, "F9 \"F9 Carico\" acceso non fa nulla", "a word over no quantity or price (reported)"},
    // A line clicked in the list is shown afresh in the editor, as its click is worded: a
    // quantity typed for it and not confirmed goes without a word.
    {"ricevimento", CasellaCifre, "TXTQUA: digitato", "a word as a click drops a typed quantity (reported)"},
    // The check: the reorder of a short delivery adds to the quantity to order, which the check
    // takes for the bookings' alone.
    {"ricevimento", Archivio, "vlm_ord", "the archive check to count reorders (reported)"},
};

const Nota* nota(const QString& finestra, Controllo c, const QString& testo) {
    for (const Nota& n : kNote)
        if (finestra == QLatin1String(n.finestra) && n.controllo == c && testo.contains(s(n.che)))
            return &n;
    return nullptr;
}

// Keys whose action may rightly leave everything as it stood: a recalculation that finds the
// figures as they are shown.
const char* const kPossonoNonCambiare[] = {"Ricalcola"};

// The delivery notes (issued as such: a sale turned into a voucher keeps its own kind) with goods
// on their rows, no window holding them, without a number or a date.
std::set<qint64> ddtSenzaNumero() {
    std::set<qint64> v;
    db::Recordset r = archivio().openRecordset(
        s("SELECT t.OPERAZIONE FROM vlm_01tb t WHERE (TRIM(COALESCE(t.BOLLA, '')) = '' OR t.DATABOLLA IS NULL) "
          "AND UPPER(TRIM(COALESCE(t.MENUPROV, ''))) = 'VD' AND NOT COALESCE(t.STATUS, 0) AND EXISTS "
          "(SELECT 1 FROM vlm_01cb c WHERE c.OPERAZIONE = t.OPERAZIONE AND TRIM(COALESCE(c.CODICE, '')) <> '' "
          "AND COALESCE(c.QUA, 0) <> 0)"));
    for (; !r.EOF_(); r.MoveNext())
        v.insert(r.field(0).toLong());
    return v;
}

// The sample's customer, supplier and article the walks open their documents with, kept as they
// are at the start: a registry's walk may delete one (F3 answered Sì), and each walk starts with
// it back.
const std::pair<const char*, const char*> kCampione[] = {{"vlm_cl", "C0001"}, {"vlm_fo", "F0001"}, {"vlm_art", "QUAD01"}};

void salvaCampione() {
    for (const auto& [tabella, codice] : kCampione)
        archivio().execute(QStringLiteral("CREATE TEMP TABLE campione_%1 AS SELECT * FROM %1 WHERE CODICE = ?")
                               .arg(QLatin1String(tabella)),
                           {s(codice)});
}

void rimetteCampione() {
    for (const auto& [tabella, codice] : kCampione)
        archivio().execute(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT * FROM temp.campione_%1").arg(QLatin1String(tabella)));
}

// The documents printed in the run: paper is something a person sees.
int stampati = 0;

// The operations a window holds (its lock on the header): their entries are made whole as the
// window leaves the rows or the document, so the archive check judges them once let go.
std::set<qint64> tenute() {
    std::set<qint64> v;
    for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"}) {
        db::Recordset r = archivio().openRecordset(
            QStringLiteral("SELECT OPERAZIONE FROM %1 WHERE COALESCE(STATUS, 0)").arg(QLatin1String(t)));
        for (; !r.EOF_(); r.MoveNext())
            v.insert(r.field(0).toLong());
    }
    return v;
}

// What the archive check finds, but on the operations a window holds.
QString difetti(const posting::verifica::Riferimento& base) {
    static const QRegularExpression operazione(QStringLiteral("^operazione (\\d+)\\b"));
    const std::set<qint64> aperte = tenute();
    std::vector<posting::verifica::Violazione> v;
    for (const posting::verifica::Violazione& x : posting::verifica::verificaArchivio(archivio(), base)) {
        const QRegularExpressionMatch m = operazione.match(x.chiave);
        if (!m.hasMatch() || !aperte.count(m.captured(1).toLongLong()))
            v.push_back(x);
    }
    return posting::verifica::elenco(v);
}

// What a person sees of the program, as one fingerprint: the windows shown, their boxes, lists,
// choices, pages, labels and keys, the focus, and what the archive was written.
QByteArray impronta() {
    QCryptographicHash h(QCryptographicHash::Md5);
    auto add = [&h](const QString& t) { h.addData((t + QLatin1Char('|')).toUtf8()); };
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            add(top->objectName() + top->windowTitle());
    for (Form* f : forms::openForms()) {
        if (!f->isVisible())
            continue;
        add(f->formName() + QString::number(quintptr(f)) + f->windowTitle());
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            add(w->objectName() + (w->isEnabled() ? QLatin1Char('+') : QLatin1Char('-')));
            if (auto* e = qobject_cast<QLineEdit*>(w))
                add(e->text() + (e->isReadOnly() ? QStringLiteral("r") : QString()));
            else if (auto* c = qobject_cast<QComboBox*>(w))
                add(c->currentText() + QString::number(c->count()));
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                add(b->text() + (b->isChecked() ? QLatin1Char('1') : QLatin1Char('0')));
            else if (auto* t = qobject_cast<QTabWidget*>(w))
                add(QString::number(t->currentIndex()));
            else if (auto* l = qobject_cast<QLabel*>(w))
                add(l->text());
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                add(p->toPlainText());
            else if (auto* t = qobject_cast<QTableWidget*>(w)) {
                add(QString::number(t->rowCount()) + QLatin1Char('x') + QString::number(t->currentRow()));
                for (int i = 0; i < t->rowCount(); ++i)
                    for (int j = 0; j < t->columnCount(); ++j)
                        if (QTableWidgetItem* it = t->item(i, j))
                            add(it->text());
            }
        }
    }
    QWidget* fuoco = QApplication::focusWidget();
    add(fuoco ? fuoco->objectName() + QString::number(quintptr(fuoco)) : QStringLiteral("-"));
    add(QString::number(sqlite3_total_changes(archivio().handle())) + QLatin1Char('/') + QString::number(stampati));
    return h.result();
}

// A key's button as the bar shows it: lit (enabled, shown, with a caption), its caption.
std::optional<QString> acceso(Form* f, int tasto) {
    QPushButton* b = f ? f->keyButton(tasto) : nullptr;
    if (!b || !b->isEnabled() || !b->isVisibleTo(f) || !b->isVisible() || b->text().trimmed().isEmpty())
        return std::nullopt;
    return b->text().remove(QLatin1Char('&'));
}

// --- the windows ---------------------------------------------------------------------------------

struct Finestra {
    const char* nome;
    // Opened on a new document (or the card on a record), the keyboard in it; nullptr: not opened.
    std::function<Form*(Guardiano&)> apre;
    // A modal window over another one: the walk runs while it is open (`dentro` opens the window
    // under it and calls the walk with the modal one); it is not opened again once closed.
    std::function<void(Guardiano&, const std::function<void(Form*)>&)> dentro = {};
};

QWidget* modale(const QWidget* tranne);
void fermo(Guardiano& g);

Form* scheda(Guardiano& g, const char* finestra, const char* codice) {
    if (!util::commands().run(s(finestra)))
        return nullptr;
    Form* f = nullptr;
    if (!attendi([&] { return g.libero() && (f = forms::existing(s(finestra))) && f->isVisible(); }, 8000))
        return nullptr;
    QLineEdit* c = nullptr;
    for (const char* nome : {"txtCodice", "TXTCODICE", "txtcodice"})
        if (!c)
            c = f->findChild<QLineEdit*>(s(nome));
    if (!c || !attendi([&] { return c->isEnabled(); }, 5000))
        return nullptr;
    passi::inCampo(c);
    passi::scrive(s(codice));
    passi::premi(Qt::Key_Return);
    fermo(g);
    return f;
}

Form* saggi(Guardiano& g) {
    db::Database& a = archivio();
    a.execute(s("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo Galilei', 'FIRENZE')"));
    a.execute(s("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, VIA, CITTA, CAP, SCUOLA1) VALUES "
                "('I0001', 'Verdi Anna', 'Via Roma 12', 'FIRENZE', '50100', 'SC1')"));
    app::APREsaggi();
    fermo(g);
    Form* f = forms::activeForm();
    if (!f || f->formName() != QLatin1String("frmSaggi"))
        return nullptr;
    // The teacher's operation, called up by its number as a person types it.
    const samples::NuovaOperazione n = samples::NUOVAoperazione(a, s("I0001"), ctx().DATAlavoro, ctx().UTENTEcorrente);
    auto* ricerca = f->findChild<QLineEdit*>(s("TXTTESTricerca"));
    if (!ricerca)
        return nullptr;
    passi::inCampo(ricerca);
    passi::scrive(QString::number(n.operazione));
    passi::premi(Qt::Key_Return);
    fermo(g);
    return f;
}

// The counter's last article sold, which its F4 brings back, as each walk of it starts: a walk
// then replays the same whatever the walks before it sold.
Form* banco(Guardiano& g) {
    QString finestra = s("VENDITA"), tipo = s("INS"), modo = s("SCRIVE");
    lookup::ULTIMOinseritomodificato(finestra, tipo, modo, s("QUAD01"), s("3"), s("0"), s("1"), false, QString());
    return passi::nuovaOperazione(g, app::APREvenditebanco, "frmVenbanco", fermo);
}

int numeroCarico = 7000;

Form* carico(Guardiano& g) {
    return passi::nuovoAcquisto(g, "cama", s("frmAcqMaster"), s("F0001"), false,
                                ctx().DATAlavoro.toString(s("ddMMyyyy")), QString::number(++numeroCarico));
}

std::vector<Finestra> finestre() {
    auto vendita = [](void (*apri)()) { return [apri](Guardiano& g) { return passi::apreVendita(g, apri); }; };
    return {
        {"banco", banco},
        {"ddt", vendita(app::APREddt)},
        {"fattura", vendita(app::APREfatturazione)},
        {"notacredito", vendita(app::APREresoclienti)},
        {"preventivo", vendita(app::APREpreventivi)},
        {"prenotazioni",
         [](Guardiano& g) { return passi::nuovaOperazione(g, app::APREvenditeprenotazioni, "frmVenprenot", fermo); }},
        {"saggi", saggi},
        {"carico", carico},
        {"ricevimento", {},
         [](Guardiano& g, const std::function<void(Form*)>& cammina) {
             // The supplier's open order lines the receipt lists; F11 from the load's rows opens
             // its acquisitions, F8 the receipt of the orders.
             archivio().execute(s("DELETE FROM vlm_ord WHERE FORNIT = 'F0001'"));
             for (int i = 0; i < 20; ++i)
                 archivio().execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA, PREZZO, SCO) "
                                      "VALUES ('QUAD01', 'F0001', 'DP', 50, 0, 9, 0)"));
             if (!carico(g))
                 return;
             passi::premi(Qt::Key_F11);
             fermo(g);
             g.accoda([&cammina](QWidget* w) {
                 auto* d = qobject_cast<Form*>(w);
                 if (!d || d->formName() != QLatin1String("frmCarordini"))
                     return false;
                 cammina(d);
                 if (d->isVisible())
                     d->Unload();
                 return true;
             });
             passi::premi(Qt::Key_F8);
             fermo(g);
         }},
        {"giornale", [](Guardiano& g) -> Form* { return passi::nuovaRegistrazione(g); }},
        {"clienti", [](Guardiano& g) { return scheda(g, "frmClienti", "C0001"); }},
        {"fornitori", [](Guardiano& g) { return scheda(g, "frmFornitori", "F0001"); }},
        {"articoli", [](Guardiano& g) { return scheda(g, "frmArticoli", "QUAD01"); }},
    };
}

// --- running a walk ------------------------------------------------------------------------------

// The modal window in front, if any: a box, a dialog, a program window run modally.
QWidget* modale(const QWidget* tranne) {
    if (QWidget* w = QApplication::activeModalWidget(); w && w != tranne)
        return w;
    for (Form* f : forms::openForms())
        if (f->isModal() && f->isVisible() && f != tranne)
            return f;
    return nullptr;
}

// A step's end: the boxes answered, and the focus still where it came to rest (the window
// system's focus and activation come back through the X server).
void fermo(Guardiano& g) {
    QWidget* prima = nullptr;
    int fermo = 0;
    attendi(
        [&] {
            QWidget* ora = QApplication::focusWidget();
            fermo = ora == prima ? fermo + 1 : 0;
            prima = ora;
            return fermo >= 3 && !modale(g.inProva);
        },
        15000);
}

int finestreViste = 0; // the modal windows the answers met

// The answers of a step: each box it opens answered by one of its buttons, the customer selector
// by a customer or left, any other window over the document left (Esc).
void rispostePer(Guardiano& g, quint32 x) {
    for (int k = 0; k < 4; ++k) {
        const quint32 scelta = (x >> (2 * k)) + quint32(k);
        g.accoda([scelta](QWidget* w) {
            ++finestreViste;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                const QList<QAbstractButton*> b = box->buttons();
                if (b.isEmpty())
                    return false;
                QAbstractButton* quale = b[int(scelta % quint32(b.size()))];
                // A number forced over one issued already is a duplicate the person chose, which
                // the archive check rightly names: the walk declines it.
                if (box->text().contains(s("già stat")) && box->text().contains(s("VUOI FORZARE")))
                    if (QAbstractButton* no = box->button(QMessageBox::No))
                        quale = no;
                quale->setFocus();
                QTest::keyClick(quale, Qt::Key_Space);
                return true;
            }
            if (scelta % 2 == 0)
                return Guardiano::sceltaCliente(QStringLiteral("C0001"))(w);
            return false;
        });
    }
}

const char* const kCodici[] = {"QUAD01"};
const char* const kIncolla[] = {"1.000", "12,50", "3", "0,5", "8001234567890", "2 "};

struct Esito {
    int caduta = -1; // the step after which a check failed; the walk's length: at the windows' closing
    Violazione violazione{Apertura, {}};
    QStringList note; // findings of the checks known to fail
    QStringList messaggi; // the last step's messages
};

class Passeggiata {
public:
    Passeggiata(const Finestra& w, const std::vector<Passo>& passi) : w_(w), passi_(passi) {}

    Esito corre() {
        rimetteCampione();
        base_ = posting::verifica::riferimento(archivio());
        ddtPrima_ = ddtSenzaNumero();
        conformita::messaggiMostrati();
        if (w_.dentro) {
            Guardiano esterno;
            bool aperta = false;
            w_.dentro(esterno, [&](Form* d) {
                aperta = true;
                Guardiano g;
                g.inProva = d;
                cammina(g, d);
            });
            if (!aperta && esito_.caduta < 0)
                esito_ = {0, {Apertura, s("la finestra non si apre")}, {}, {}};
            chiude(esterno);
        } else {
            Guardiano g;
            cammina(g, nullptr);
            try {
                chiude(g);
            } catch (const std::exception& e) {
                viola(int(passi_.size()), Eccezione, QString::fromUtf8(e.what()), Passo{Esc, {0, 0, 0}});
            }
        }
        return esito_;
    }

private:
    void cammina(Guardiano& g, Form* modaleInProva) {
        QPointer<Form> f = modaleInProva;
        for (size_t i = 0; i < passi_.size() && esito_.caduta < 0; ++i) {
            if (modaleInProva && (!f || !f->isVisible()))
                return; // the modal window closed: the walk ends with it
            if (!f || !f->isVisible()) {
                passi::chiudeTutto(g);
                f = w_.apre(g);
                if (!f) {
                    esito_ = {int(i), {Apertura, s("non si apre di nuovo (fuoco in ") + passi::fuoco() + s(")")}, {}, {}};
                    return;
                }
                scritta_ = nullptr;
                zero_ = nullptr;
            }
            // An error the window lets out through the event loop ends the walk as a finding.
            try {
                ripulisce(g, f);
                passo(g, f, passi_[i]);
            } catch (const std::exception& e) {
                viola(int(i), Eccezione, QString::fromUtf8(e.what()) + s(" (fuoco in ") + passi::fuoco() + s(")"), passi_[i]);
                return;
            }
            verifica(int(i), passi_[i]);
        }
    }

    // Program windows a step opened beside the walk's window closed, as a person closes them.
    void ripulisce(Guardiano& g, Form* f) {
        bool chiusa = false;
        if (f && f->isModal())
            return; // the windows under it stay as they are
        for (Form* o : forms::openForms())
            if (o != f && o->isVisible() && !o->isModal() && !o->accanto() && o->formName() != QLatin1String("frmMain")) {
                g.siPerDefault = true;
                o->Unload();
                fermo(g);
                g.siPerDefault = false;
                chiusa = true;
            }
        if (chiusa && f && f->isVisible() && !f->isModal()) {
            f->Activate();
            fermo(g);
        }
        conformita::messaggiMostrati();
    }

    void passo(Guardiano& g, Form* f, const Passo& p) {
        const auto& x = p.x;
        ultimo_ = p.tipo;
        durata_.start();
        premuto_.clear();
        muto_.reset();
        modaliPrima_ = finestreViste + int(g.chiuse.size());
        rispostePer(g, x[2]);
        QWidget* fuoco = QApplication::focusWidget();
        auto lineaFuoco = qobject_cast<QLineEdit*>(fuoco);
        auto tasto = [&](int k) {
            // What the bar shows before the key; a lit key is judged by what it does.
            premuto_ = FunctionKeyBar::keyName(k);
            if (QPushButton* b = inFronte(f) ? inFronte(f)->keyButton(k) : nullptr)
                premuto_ += QStringLiteral(" \"%1\"%2").arg(b->text().remove(QLatin1Char('&')), b->isEnabled() ? QString() : s(" spento"));
            if (auto c = acceso(inFronte(f), k)) {
                for (const char* fermo : kPossonoNonCambiare)
                    if (c->contains(s(fermo)))
                        return;
                muto_ = QStringLiteral("%1 \"%2\"").arg(FunctionKeyBar::keyName(k), *c);
                prima_ = impronta();
            }
        };
        switch (p.tipo) {
        case Tasto: {
            const int k = int(x[0] % 11) + 1;
            tasto(k);
            passi::premi(Qt::Key_F1 + k - 1);
            break;
        }
        case Esc:
            tasto(0);
            passi::premi(Qt::Key_Escape);
            break;
        case Invio: passi::premi(Qt::Key_Return); break;
        case Tab: passi::premi(Qt::Key_Tab); break;
        case ShiftTab: passi::premi(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Cifre: cifre(x, lineaFuoco); break;
        case Cifra: {
            QList<QLineEdit*> c;
            for (QLineEdit* e : visibili<QLineEdit>(f))
                if (caselle::segnata(e) && !e->isReadOnly())
                    c << e;
            if (c.isEmpty())
                break;
            QLineEdit* e = c[int(x[0] % quint32(c.size()))];
            clicIn(e, x[1]);
            fermo(g);
            cifre({x[2], x[1], x[0]}, qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            break;
        }
        case Lettere: {
            static const char* const parole[] = {"a", "Rossi", "x1", "ZZ"};
            passi::scrive(s(parole[x[0] % 4]));
            segnaScritta();
            break;
        }
        case Scansione:
            passi::scrive(s(kCodici[x[0] % std::size(kCodici)]));
            passi::premi(Qt::Key_Return);
            break;
        case Incolla:
            QApplication::clipboard()->setText(s(kIncolla[x[0] % std::size(kIncolla)]));
            if (x[1] % 2)
                passi::premi(Qt::Key_Insert, Qt::ShiftModifier);
            else
                passi::premi(Qt::Key_V, Qt::ControlModifier);
            segnaScritta();
            break;
        case ClicScheda: {
            const QList<QTabWidget*> t = visibili<QTabWidget>(f);
            if (t.isEmpty())
                break;
            QTabWidget* schede = t[int(x[0] % quint32(t.size()))];
            const int i = int(x[1] % quint32(schede->count()));
            if (schede->isTabEnabled(i))
                QTest::mouseClick(schede->tabBar(), Qt::LeftButton, Qt::NoModifier, schede->tabBar()->tabRect(i).center());
            break;
        }
        case ClicCasella: {
            const QList<QLineEdit*> c = visibili<QLineEdit>(f);
            if (c.isEmpty())
                break;
            clicIn(c[int(x[0] % quint32(c.size()))], x[1]);
            break;
        }
        case ClicRiga: {
            const QList<QTableWidget*> t = visibili<QTableWidget>(f);
            QList<QTableWidget*> piene;
            for (QTableWidget* w : t)
                if (w->rowCount() > 0)
                    piene << w;
            if (piene.isEmpty())
                break;
            QTableWidget* l = piene[int(x[0] % quint32(piene.size()))];
            const int riga = int(x[1] % quint32(l->rowCount()));
            l->scrollTo(l->model()->index(riga, 0));
            const QRect r = l->visualRect(l->model()->index(riga, 0));
            if (x[2] % 4 == 0)
                QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            else
                QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            break;
        }
        case ClicTasto: {
            Form* a = inFronte(f);
            QList<int> lit;
            for (int k = 0; k <= 11; ++k)
                if (acceso(a, k))
                    lit << k;
            if (lit.isEmpty())
                break;
            const int k = lit[int(x[0] % quint32(lit.size()))];
            tasto(k);
            QTest::mouseClick(a->keyButton(k), Qt::LeftButton);
            break;
        }
        case Sopra: {
            static const char* const sopra[] = {"frmClienti", "frmArticoli", "frmFornitori"};
            const QString nome = s(sopra[x[0] % 3]);
            if (!f || f->isModal() || f->formName() == nome)
                break;
            if (!util::commands().run(nome))
                break;
            Form* o = nullptr;
            attendi([&] { return !modale(g.inProva) && (o = forms::existing(nome)) && o->isVisible(); }, 8000);
            if (o) {
                fermo(g);
                passi::premi(Qt::Key_Escape);
                fermo(g);
                if (o->isVisible())
                    o->Unload();
            }
            break;
        }
        default: break;
        }
        fermo(g);
        g.svuota();
        fermo(g);
        finestraOra_ = finestreViste + int(g.chiuse.size()) != modaliPrima_;
    }

    // A click into a box at its start, middle or end; a figure box showing the window's 0 noted.
    void clicIn(QLineEdit* e, quint32 x) {
        const QRect r = e->rect();
        const QPoint dove = x % 3 == 0 ? QPoint(4, r.center().y())
                            : x % 3 == 1 ? r.center()
                                         : QPoint(r.width() - 4, r.center().y());
        const bool zero = caselle::segnata(e) && !caselle::digitata(e) && e->isEnabled() && !e->isReadOnly() &&
                          caselle::valore(e) && *caselle::valore(e) == vb::Currency();
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, dove);
        zero_ = zero ? e : nullptr;
    }

    // One to four digits, a comma among them at times, typed where the focus is.
    void cifre(const std::array<quint32, 3>& x, QLineEdit* lineaFuoco) {
        QString t = QString::number(x[0] % 10000);
        t = t.left(int(x[1] % 4) + 1);
        if (x[1] % 5 == 0 && t.size() > 1)
            t.insert(1, QLatin1Char(','));
        // A box showing the window's "0", clicked into: the digits are the figure.
        const bool sulloZero = zero_ && lineaFuoco == zero_;
        passi::scrive(t);
        if (sulloZero)
            attesoZero_ = t;
        segnaScritta();
    }

    // The window the person works in: the walk's, or a window a step brought over it.
    static Form* inFronte(Form* f) {
        Form* a = forms::activeForm();
        if (!a || !a->isVisible() || a->formName() == QLatin1String("frmMain") || (f && f->isModal()))
            return f;
        return a;
    }

    template <class W>
    static QList<W*> visibili(Form* f) {
        Form* a = inFronte(f);
        QList<W*> v;
        if (!a)
            return v;
        for (W* w : a->findChildren<W*>())
            if (w->isVisible() && w->isEnabled() && !w->window()->isHidden())
                v << w;
        return v;
    }

    // The page shown of the window in front ("-" without pages).
    static QString pagina() {
        Form* a = forms::activeForm();
        QTabWidget* t = a ? a->findChild<QTabWidget*>() : nullptr;
        return t ? QString::number(t->currentIndex()) : s("-");
    }

    // The figure box the person typed into last, and what it showed then.
    void segnaScritta() {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (e && caselle::segnata(e) && caselle::digitata(e)) {
            scritta_ = e;
            testoScritto_ = e->text();
            dettoScritta_ = false;
        }
    }

    void viola(int i, Controllo c, const QString& testo, const Passo& p) {
        if (const Nota* n = nota(s(w_.nome), c, testo)) {
            esito_.note << QStringLiteral("%1 (%2, atteso da %3): %4").arg(QLatin1String(kNomiControlli[c]), descrivi(p),
                                                                          QLatin1String(n->voce), testo);
            return;
        }
        if (esito_.caduta < 0)
            esito_ = {i, {c, testo}, esito_.note, ultimiMessaggi_};
    }

    void verifica(int i, const Passo& p) {
        ultimiMessaggi_.clear();
        for (const conformita::Messaggio& m : conformita::messaggiMostrati())
            ultimiMessaggi_ << m.testo;
        // A replayed walk told step by step.
        if (qEnvironmentVariableIntValue("VELMO_PASSEGGIATE_VERBOSO") > 0)
            std::printf("  %d %s%s -> %lld ms, fuoco in %s, pagina %s%s\n", i + 1, qPrintable(descrivi(p)),
                        premuto_.isEmpty() ? "" : qPrintable(QLatin1Char(' ') + premuto_), durata_.elapsed(), qPrintable(passi::fuoco()),
                        qPrintable(pagina()), ultimiMessaggi_.isEmpty() ? "" : qPrintable(s("; ") + ultimiMessaggi_.join(s(" | "))));
        const bool detto = !ultimiMessaggi_.isEmpty() || finestraOra_;
        if (detto)
            dettoScritta_ = true;
        // The archive.
        if (const QString d = difetti(base_); !d.isEmpty()) {
            viola(i, Archivio, d, p);
            base_ = posting::verifica::riferimento(archivio());
        }
        // The delivery notes the window let go.
        controllaDdt(i, p);
        // The lit key.
        if (muto_ && !detto && impronta() == prima_)
            viola(i, TastoMuto, *muto_ + s(" acceso non fa nulla (fuoco in ") + passi::fuoco() + s(") a pagina ") + pagina(), p);
        // The box showing the window's 0: the digits typed are the figure.
        if (attesoZero_ && zero_) {
            const caselle::Regola* r = caselle::regola(zero_);
            const auto atteso = r ? caselle::leggeCifra(*attesoZero_, *r).valore : std::nullopt;
            const auto ha = caselle::valore(zero_);
            if (r && atteso && !detto && ha != atteso)
                viola(i, CasellaCifre,
                      QStringLiteral("%1 mostrava 0, cliccata e digitato \"%2\": mostra \"%3\"")
                          .arg(zero_->objectName(), *attesoZero_, zero_->text()),
                      p);
        }
        if (p.tipo != ClicCasella)
            zero_ = nullptr;
        attesoZero_.reset();
        // The figure box left.
        QWidget* fuoco = QApplication::focusWidget();
        // A click back into the box typed into that empties it (a row's figures do) takes the
        // typing back: what it holds then is the window's rule for an empty box.
        if (p.tipo == ClicCasella && scritta_ && fuoco == scritta_.data() && scritta_->text() != testoScritto_)
            scritta_ = nullptr;
        if (scritta_ && fuoco != scritta_.data()) {
            const bool lascia = p.tipo == Tab || p.tipo == ShiftTab || p.tipo == ClicCasella || p.tipo == ClicScheda ||
                                (p.tipo == Invio && !scritta_->text().trimmed().isEmpty());
            const caselle::Regola* r = caselle::regola(scritta_);
            // An emptied box holds no figure typed: what it shows on leaving is the window's rule.
            if (lascia && r && !dettoScritta_ && scritta_->isVisible() && !testoScritto_.trimmed().isEmpty()) {
                const auto atteso = caselle::leggeCifra(testoScritto_, *r).valore;
                const auto ha = caselle::valore(scritta_);
                if (atteso != ha)
                    viola(i, CasellaCifre,
                          QStringLiteral("%1: digitato \"%2\", lasciata mostra \"%3\" senza un messaggio")
                              .arg(scritta_->objectName(), testoScritto_, scritta_->text()),
                          p);
            }
            scritta_ = nullptr;
        }
    }

    void controllaDdt(int i, const Passo& p) {
        std::set<qint64> nuovi;
        for (qint64 o : ddtSenzaNumero())
            if (!ddtPrima_.count(o))
                nuovi.insert(o);
        if (nuovi.empty())
            return;
        QStringList n;
        for (qint64 o : nuovi)
            n << QString::number(o);
        viola(i, DdtSenzaNumero, s("operazioni ") + n.join(s(", ")) + s(": merce consegnata, nessun numero o data"), p);
        ddtPrima_.insert(nuovi.begin(), nuovi.end());
    }

    // The walk's end: every window closed (its questions answered Sì), then what it left judged.
    void chiude(Guardiano& g) {
        passi::chiudeTutto(g);
        // What the closing said, told with a window that stays.
        ultimiMessaggi_.clear();
        for (const conformita::Messaggio& m : conformita::messaggiMostrati())
            ultimiMessaggi_ << m.testo;
        const int fine = int(passi_.size());
        const Passo chiusura{Esc, {0, 0, 0}};
        if (const QString d = passi::difettiArchivio(archivio(), &base_); !d.isEmpty())
            viola(fine, Archivio, d, chiusura);
        controllaDdt(fine, chiusura);
        // Nothing of the windows closed stays on the screen.
        QStringList rimaste;
        for (Form* o : forms::openForms())
            if (o->isVisible() && o->formName() != QLatin1String("frmMain"))
                rimaste << o->formName();
        if (!rimaste.isEmpty())
            viola(fine, Rimasta, rimaste.join(s(", ")), chiusura);
    }

    const Finestra& w_;
    const std::vector<Passo>& passi_;
    posting::verifica::Riferimento base_;
    std::set<qint64> ddtPrima_;
    Esito esito_;
    int ultimo_ = 0;
    std::optional<QString> muto_;
    QString premuto_; // the key of the step, as its button read
    QElapsedTimer durata_;
    QByteArray prima_;
    int modaliPrima_ = 0;
    bool finestraOra_ = false;
    QPointer<QLineEdit> scritta_;
    QString testoScritto_;
    bool dettoScritta_ = false;
    QPointer<QLineEdit> zero_;
    std::optional<QString> attesoZero_;
    QStringList ultimiMessaggi_;
};

Esito cammina(const Finestra& w, const std::vector<Passo>& passi) { return Passeggiata(w, passi).corre(); }

// The shortest walk found that still fails the same check: chunks, then single steps, taken out
// while the failure stays (within a time bound: a walk under X takes seconds).
std::vector<Passo> riduci(const Finestra& w, std::vector<Passo> passi, Controllo c, int caduta) {
    QElapsedTimer t;
    t.start();
    const qint64 limite = 1000LL * (qEnvironmentVariableIsSet("VELMO_PASSEGGIATE_RIDUZIONE")
                                        ? qEnvironmentVariableIntValue("VELMO_PASSEGGIATE_RIDUZIONE")
                                        : 180);
    if (caduta < int(passi.size()))
        passi.resize(size_t(caduta) + 1);
    for (size_t pezzo = std::max<size_t>(passi.size() / 2, 1); pezzo >= 1; pezzo /= 2) {
        for (size_t inizio = 0; inizio + pezzo <= passi.size() && passi.size() > 1 && t.elapsed() < limite;) {
            std::vector<Passo> prova(passi.begin(), passi.begin() + long(inizio));
            prova.insert(prova.end(), passi.begin() + long(inizio + pezzo), passi.end());
            const Esito e = cammina(w, prova);
            if (e.caduta >= 0 && e.violazione.controllo == c) {
                if (e.caduta < int(prova.size()))
                    prova.resize(size_t(e.caduta) + 1);
                passi = prova;
            } else {
                inizio += pezzo;
            }
        }
        if (pezzo == 1)
            break;
    }
    return passi;
}

// One walk of a window from a seed; on failure its seed, the check, and the shortest walk.
bool corsa(const Finestra& w, quint32 seme, int quanti, int* fatti = nullptr) {
    const std::vector<Passo> passi = genera(seme, quanti);
    const Esito e = cammina(w, passi);
    if (fatti)
        *fatti += quanti;
    for (const QString& n : e.note)
        std::printf("passeggiate: %s seme %u, noto: %s\n", w.nome, seme, qPrintable(n));
    if (e.caduta < 0)
        return true;
    const std::vector<Passo> ridotti = riduci(w, passi, e.violazione.controllo, e.caduta);
    const Esito r = cammina(w, ridotti);
    const Esito& mostra = r.caduta >= 0 && r.violazione.controllo == e.violazione.controllo ? r : e;
    ADD_FAILURE() << w.nome << ", seme " << seme << ": " << kNomiControlli[e.violazione.controllo] << " dopo il passo "
                  << e.caduta + 1 << " di " << quanti << ".\n"
                  << mostra.violazione.testo.toStdString() << "\nmessaggi dell'ultimo passo: "
                  << mostra.messaggi.join(s(" | ")).toStdString() << "\nPasseggiata ridotta (" << ridotti.size()
                  << " passi):\n  VELMO_PASSEGGIATE_RIPETI='" << w.nome << ": " << descrivi(ridotti).toStdString() << "'";
    return false;
}

// The sample company as the documents need it (the interface's accounts, a VAT code on every
// article); a new user may post.
void prepara() {
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    passi::preparaCampione();
    salvaCampione();
    // Prints counted, not sent to a printer.
    print::setOutputSink([](const print::Job&, QString*) {
        ++stampati;
        return true;
    });
    archivio().execute(s("UPDATE vlm_cl SET fido = 0 WHERE CODICE = 'C0001'"));
}

std::vector<Finestra> scelte() {
    const QStringList solo = qEnvironmentVariable("VELMO_PASSEGGIATE_FINESTRE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<Finestra> v;
    for (const Finestra& w : finestre())
        if (solo.isEmpty() || solo.contains(QLatin1String(w.nome)))
            v.push_back(w);
    return v;
}

} // namespace

// Three walks of every window from fixed seeds.
TEST(Passeggiate, SemiFissi) {
    prepara();
    passi::ConModifiche modifiche;
    for (const Finestra& w : scelte())
        for (quint32 seme : {11u, 29u, 47u}) {
            SCOPED_TRACE(std::string(w.nome) + " " + std::to_string(seme));
            corsa(w, seme + quint32(w.nome[0]), 40);
        }
}

TEST(Passeggiate, LungaCorsa) {
    const int quanti = qEnvironmentVariableIntValue("VELMO_PASSEGGIATE_PASSI");
    if (quanti <= 0)
        GTEST_SKIP() << "VELMO_PASSEGGIATE_PASSI non impostata";
    prepara();
    passi::ConModifiche modifiche;
    const int lunghezza = qEnvironmentVariableIsSet("VELMO_PASSEGGIATE_LUNGHEZZA")
                              ? std::max(1, qEnvironmentVariableIntValue("VELMO_PASSEGGIATE_LUNGHEZZA"))
                              : 80;
    const quint32 primo = quint32(qEnvironmentVariableIntValue("VELMO_PASSEGGIATE_SEME"));
    for (const Finestra& w : scelte()) {
        int fatti = 0, cadute = 0;
        for (quint32 seme = primo; fatti < quanti && cadute < 3; ++seme)
            if (!corsa(w, seme, std::min(lunghezza, quanti - fatti), &fatti))
                ++cadute;
        std::printf("passeggiate: %s, %d passi\n", w.nome, fatti);
    }
}

TEST(Passeggiate, Ripeti) {
    const QString testo = qEnvironmentVariable("VELMO_PASSEGGIATE_RIPETI");
    if (testo.isEmpty())
        GTEST_SKIP() << "VELMO_PASSEGGIATE_RIPETI non impostata";
    prepara();
    passi::ConModifiche modifiche;
    const int due = int(testo.indexOf(QLatin1Char(':')));
    ASSERT_GT(due, 0) << "atteso \"finestra: passi\"";
    const QString nome = testo.left(due).trimmed();
    const auto v = leggi(testo.mid(due + 1));
    ASSERT_TRUE(v) << "passi non letti: " << testo.mid(due + 1).toStdString();
    for (const Finestra& w : finestre())
        if (nome == QLatin1String(w.nome)) {
            const Esito e = cammina(w, *v);
            for (const QString& n : e.note)
                std::printf("passeggiate: noto: %s\n", qPrintable(n));
            EXPECT_LT(e.caduta, 0) << kNomiControlli[e.violazione.controllo] << " dopo il passo " << e.caduta + 1 << ": "
                                   << e.violazione.testo.toStdString()
                                   << "\nmessaggi: " << e.messaggi.join(s(" | ")).toStdString();
            return;
        }
    FAIL() << "nessuna finestra " << nome.toStdString();
}

// Walks that found a fault, kept as they were cut down: each passes now. The sample copies'
// every key on each page it is lit on: the header with an operation, the summary and the other
// data (the keys once lit there without an action: the header's F1, the summary's F1, F3, F8,
// F9 and F10, the previous page's keys on the other data), the article search's F4 and F9;
// an invoice's entry as its window closes; the goods receipt's F8 on a line and its F8 and F10
// with no article being typed.
TEST(Passeggiate, Trovate) {
    prepara();
    passi::ConModifiche modifiche;
    std::vector<std::pair<const char*, QString>> trovate;
    for (int pagina : {0, 2, 3})
        for (int k = 1; k <= 11; ++k)
            trovate.emplace_back("saggi", QStringLiteral("ClicScheda(0,%1,1) Tasto(%2,0,1)").arg(pagina).arg(k - 1));
    trovate.emplace_back("saggi", s("Tasto(374,915,330)"));
    // The article search's F4 and F9.
    trovate.emplace_back("saggi", s("ClicScheda(0,1,1) Tasto(3,0,1)"));
    trovate.emplace_back("saggi", s("ClicScheda(0,1,1) Tasto(8,0,1)"));
    trovate.emplace_back("saggi", s("ClicScheda(752,62,122) Invio(564,451,156) Esc(141,525,414) ClicScheda(967,717,961) "
                                    "Tasto(514,556,402)"));
    // An invoice or credit note closed with a row written since its entry was: the entry takes
    // the row's figures as the window goes.
    trovate.emplace_back("fattura", s("Scansione(791,903,887) Tasto(481,640,880)"));
    trovate.emplace_back("fattura", s("Tasto(329,873,588) Esc(971,821,999) Scansione(791,903,887) Tasto(481,640,880)"));
    trovate.emplace_back("notacredito", s("Esc(842,693,339) Esc(456,78,778) Esc(971,821,999) Scansione(791,903,887) "
                                          "Tasto(481,640,880)"));
    // An expense typed while the invoice's number is given, then F4: the number posts it, and
    // the window closing on the confirmed number posts the entry as it then stands.
    trovate.emplace_back("fattura", s("ClicScheda(891,279,696) ClicTasto(895,19,846) Tasto(301,921,612) Cifra(451,809,403) "
                                      "ClicTasto(285,897,756)"));
    // A credit note's row written, its acquisitions opened with F11, the foot's tab clicked and a
    // scan's Enter on Esc: the entry took the row's figures as the rows page was left.
    trovate.emplace_back("notacredito", s("ClicCasella(970,394,915) Incolla(990,82,814) Scansione(870,396,154) "
                                          "Cifra(874,11,15) ClicTasto(352,184,292) Tasto(703,910,381) "
                                          "ClicScheda(348,770,125) Scansione(344,148,22)"));
    // The counter's amount paid, worked out by F2, left with Tab and clicked at its end: the
    // digits typed replace it.
    trovate.emplace_back("banco", s("Esc(316,177,994) Esc(983,505,346) ClicScheda(446,822,406) ClicTasto(656,450,614) "
                                    "Tab(42,293,893) Cifra(216,827,278)"));
    // An invoice numbered, an expense saved, the section box entered again (a number proposed)
    // and the rows' tab: the entry posted again carries the number the invoice holds.
    trovate.emplace_back("fattura", s("ClicScheda(73,63,213) Invio(943,472,90) Scansione(709,340,587) Invio(67,433,192) "
                                      "Cifre(490,724,215) Tasto(114,884,277) ClicTasto(798,945,227) Invio(101,970,24) "
                                      "Tab(514,20,194) Invio(712,795,549) Invio(564,529,34) Cifra(356,130,995) "
                                      "ClicTasto(608,281,521) Invio(989,64,560) ClicScheda(55,505,608)"));
    // An invoice's acquisitions open, a figure typed into the other data beside them and the
    // rows' tab: the F4 "Salva" that lit saves it from there.
    trovate.emplace_back("fattura", s("Lettere(550,709,956) Cifra(807,295,348) Tasto(428,6,354) ClicCasella(641,835,836) "
                                      "Cifre(701,330,872) ClicScheda(45,757,478) Tasto(3,20,181)"));
    // An invoice's order through F5's button from an emptied quantity box, which leaves it 0:
    // refused as no quantity, not a booking of 1 that orders nothing.
    trovate.emplace_back("fattura", s("Scansione(269,664,429) ClicTasto(89,685,324)"));
    // A registry's keys from the page tabs or a check box after the code box or a coded list.
    trovate.emplace_back("fornitori", s("Cifre(471,349,285) Tasto(689,940,825) Invio(901,699,646) Cifra(599,239,204) "
                                        "ShiftTab(816,659,703) Tasto(334,977,567)"));
    trovate.emplace_back("fornitori", s("ClicRiga(487,301,544) ClicScheda(979,442,515) Invio(511,250,521) "
                                        "Cifre(395,565,663) Tab(687,426,860) Tasto(12,973,311)"));
    trovate.emplace_back("fornitori", s("ShiftTab(871,816,483) ClicScheda(263,910,392) Tasto(700,419,51)"));
    trovate.emplace_back("clienti", s("ShiftTab(433,33,40) Tasto(819,213,665)"));
    // The article card's keys after a click on a figure it only shows.
    trovate.emplace_back("articoli", s("ClicTasto(139,124,368) Tasto(659,289,370) ClicCasella(90,919,671) Tasto(73,403,446)"));
    // Its F4 from the variant kind, a combo with no list to drop.
    trovate.emplace_back("articoli", s("Tasto(146,240,345) ClicCasella(913,188,940) ClicCasella(611,884,442) Tasto(25,735,554)"));
    // Its F4 from a list with no article shown repeats the last search, as the bar says.
    trovate.emplace_back("articoli", s("ClicTasto(762,169,567) ClicCasella(390,530,818) Tasto(927,856,366)"));
    trovate.emplace_back("articoli", s("ClicTasto(256,541,926) ClicCasella(699,629,688) ShiftTab(870,127,966) Tasto(14,392,885)"));
    // A function key in a list F4 dropped down closes it and acts.
    trovate.emplace_back("articoli", s("ClicScheda(530,869,567) Tasto(938,818,89) Tasto(510,386,739)"));
    // A click into a figure box whose value a refusal put back replaces it with the digits typed.
    trovate.emplace_back("articoli", s("Esc(35,390,672) Esc(65,509,817) Cifra(73,316,426) Scansione(679,903,621) "
                                       "Cifra(465,175,454)"));
    trovate.emplace_back("fornitori", s("ClicScheda(517,871,500) Invio(538,698,140) Tab(74,637,572) Lettere(945,424,642) "
                                        "ClicCasella(428,630,254) Cifra(730,966,219)"));
    // A new customer's notes ended with its privacy notice printed: it stays shown, F3 deletes it.
    trovate.emplace_back("clienti", s("Tasto(256,577,455) Invio(535,376,733) ClicTasto(943,582,417) Tasto(368,382,964) "
                                      "Tasto(508,288,722) Tasto(222,155,680)"));
    // The journal entry's F2 from a row's box, F7 and F8 from the reference without an account.
    trovate.emplace_back("giornale", s("ShiftTab(490,641,831) Tasto(782,992,814)"));
    trovate.emplace_back("giornale", s("ClicCasella(803,885,153) Tasto(650,781,691)"));
    trovate.emplace_back("giornale", s("Tab(387,558,818) Tab(509,432,364) Invio(342,163,803) Tasto(403,58,97)"));
    trovate.emplace_back("giornale", s("Tab(900,660,907) Tab(391,998,220) Invio(688,790,737) ClicTasto(337,871,798)"));
    // The load's keys after Enter let it go on its own number.
    trovate.emplace_back("carico", s("ClicScheda(796,95,64) Invio(900,458,630) Invio(852,580,406) Tasto(409,113,461)"));
    trovate.emplace_back("carico", s("ClicScheda(782,668,31) Invio(236,869,386) Tasto(380,740,372)"));
    // Its article search's F4, which has no action.
    trovate.emplace_back("carico", s("Tasto(861,364,610)"));
    // A delivery note with goods, its section stepped past the last series by entering its box
    // again: closed, it is numbered in a series that has one, not asked about at every close.
    trovate.emplace_back("ddt", s("Scansione(0,0,0) Tasto(8,0,1) ClicScheda(0,2,1) Tab(0,0,0) Tab(0,0,0) Cifre(5,0,1) "
                                  "ShiftTab(0,0,0) Tab(0,0,0)"));
    // A delivery note's collection deleted from its movements: the note, its goods gone, is
    // numbered before the window lets it go.
    trovate.emplace_back("ddt", s("Esc(438,366,71) Esc(982,545,108) Esc(33,842,39) Scansione(884,908,58) Tasto(412,130,517) "
                                  "ClicScheda(820,274,671) ClicTasto(582,584,992) Cifre(952,725,98) ClicTasto(699,188,653) "
                                  "ClicRiga(536,576,878)"));
    // The other data's page reached by its tab before the document was saved shows no panel and
    // none of the rows page's keys.
    trovate.emplace_back("fattura", s("Tasto(439,299,443) ClicCasella(227,317,407) Incolla(329,845,400) Esc(918,903,315) "
                                      "ClicScheda(314,503,218) Tasto(778,464,92)"));
    // A quote's object entered by F2 from its foot: its bar shows no preview nor print there.
    trovate.emplace_back("preventivo", s("Scansione(305,977,227) Esc(293,13,585) Tasto(169,511,535) Esc(971,322,807) "
                                         "Tasto(870,310,315) Tasto(326,812,844)"));
    // A credit note shown on its header before its number: F9 prints nothing there, and is grey.
    trovate.emplace_back("notacredito", s("ClicScheda(827,408,163) Tasto(679,180,851)"));
    // The foot's boxes that took no function key but F4 pass them to the bar.
    trovate.emplace_back("ddt", s("Esc(98,521,163) Cifra(629,706,517) Tasto(265,946,749)"));
    trovate.emplace_back("fattura", s("Esc(513,901,208) Tasto(983,405,268) Scansione(709,28,102) ClicScheda(492,96,168) "
                                      "ClicCasella(239,191,262) Tasto(379,823,219)"));
    // F10 on a document's header recalculates and shows again the document, whatever was typed
    // into the search box; the Esc of the quote's object leaves a focus the keys reach.
    trovate.emplace_back("preventivo", s("ClicScheda(826,40,152) Scansione(252,711,304) ClicTasto(663,259,442) "
                                         "ClicTasto(201,892,88) ClicTasto(141,877,308)"));
    trovate.emplace_back("preventivo", s("Esc(111,248,664) Tasto(947,423,360) Tab(739,660,358) Tab(982,731,137) "
                                         "Invio(452,537,942) Esc(390,266,5) Esc(88,691,846)"));
    // The quote's object left by Esc: the foot's bar, not a payment's F4 left over.
    trovate.emplace_back("preventivo", s("Esc(46,423,277) Tasto(826,436,275) ClicTasto(213,531,234) Tasto(542,567,601)"));
    // A quote's object asked for with changes not saved: the foot stays, F4 saves them, and the
    // foot saved shows F4 at rest.
    trovate.emplace_back("preventivo", s("Esc(918,23,747) Cifra(437,582,947) ClicTasto(649,99,330) ClicTasto(397,160,998) "
                                         "Tasto(278,679,997)"));
    // F4 in the delivery note's number boxes of an invoice does what the bar's F4 shows, not a
    // delivery note's numbering.
    trovate.emplace_back("fattura", s("Esc(598,668,875) Cifra(767,215,750) ClicScheda(777,445,988) Invio(131,991,202) "
                                      "Invio(670,34,992) Tasto(861,715,915) Tasto(788,650,238)"));
    // A quote's foot saved by F4 from an expense box: F4 at rest again, not a save that has
    // nothing left to save.
    trovate.emplace_back("preventivo", s("Esc(491,664,666) Cifra(476,155,595) Tasto(25,51,165) ClicTasto(812,449,582) "
                                         "ClicTasto(446,33,353)"));
    // A quote's object page left by a tab and shown again: the keys of the page shown.
    trovate.emplace_back("preventivo", s("Esc(420,498,809) Tasto(122,365,857) ClicScheda(28,304,918) Invio(140,3,125) "
                                         "ClicScheda(546,587,984) Tasto(610,607,430)"));
    // An amount typed into the payment box outside a payment (the acquisitions' page) lights no
    // payment's F4, whose action would then be the acquisitions' or the foot's.
    trovate.emplace_back("fattura", s("Esc(476,698,208) Esc(716,758,203) Esc(101,785,696) ClicTasto(35,174,465) "
                                      "Cifra(621,367,114) ClicTasto(823,290,543) Invio(871,20,339) Invio(167,849,798) "
                                      "Incolla(628,203,462) Invio(705,795,92) Invio(967,130,371) Cifre(679,351,911) "
                                      "Tasto(613,847,743) Cifre(86,339,342) Tab(687,371,729) Tab(62,444,986) "
                                      "Incolla(945,284,407) ShiftTab(864,364,305) Tasto(137,351,679)"));
    // The foot changed while the acquisitions are open, then their page: F4 from the payment
    // box, which holds no payment, is the bar's.
    trovate.emplace_back("fattura", s("ClicTasto(439,69,627) ClicScheda(754,374,630) Cifra(626,865,854) "
                                      "ClicScheda(413,339,693) Tasto(718,910,805)"));
    // Its payment saved after digits typed into the search box of the load open, and its
    // customers' e-mail from the summary of a load let go.
    trovate.emplace_back("carico", s("ClicScheda(92,771,185) ClicTasto(79,14,74) Cifre(542,128,181) ClicTasto(555,573,686) "
                                     "Tasto(773,612,612)"));
    trovate.emplace_back("carico", s("ClicScheda(996,903,535) Invio(295,66,296) Scansione(189,880,156) ClicScheda(290,906,251) "
                                     "Cifre(175,175,409) Incolla(56,661,680) Tab(557,459,391) ShiftTab(115,1,611) "
                                     "Tasto(30,593,273)"));
    // Its keys of the acquisitions' frame, a key switched off by the bar passing the focus on.
    trovate.emplace_back("carico", s("ClicTasto(714,151,5) Tab(531,8,738) Tasto(907,796,595)"));
    // Its search by subject from a variant's second code, which passes the row's keys alone.
    trovate.emplace_back("carico", s("Cifre(633,694,197) Cifra(822,413,83) Tab(682,286,69) Invio(374,533,189) "
                                     "Tasto(513,359,222)"));
    // Its F10 after the house code's change was taken back by entering the price: grey, as it
    // has no field to write back and the article no variant.
    trovate.emplace_back("carico", s("Scansione(413,0,0) ClicCasella(4,0,0) Lettere(1,0,0) ClicCasella(14,0,0) "
                                     "ClicCasella(13,0,0) Tasto(9,0,0)"));
    // Its Esc from a row picked in the list: the keyboard back in the article code, where the
    // search keys act.
    trovate.emplace_back("carico", s("ClicTasto(290,19,778) Tasto(608,587,434) ClicRiga(76,772,247) ClicTasto(447,262,495) "
                                     "Tasto(232,27,260) Tasto(941,900,914)"));
    // The goods receipt's F8 on a line.
    trovate.emplace_back("ricevimento", s("Tasto(381,95,144)"));
    trovate.emplace_back("ricevimento", s("ClicTasto(241,354,421) Esc(328,64,533) Tasto(95,515,463)"));
    // Its searches by subject and by trace, shown on the article's bar a box's entry left
    // while no article is being typed.
    trovate.emplace_back("ricevimento", s("Tasto(188,974,597) Tasto(645,702,570)"));
    trovate.emplace_back("ricevimento", s("ClicTasto(83,708,178) Cifre(539,725,427) Scansione(114,944,884) "
                                          "Tasto(122,108,925) Tasto(306,960,549)"));
    // Its keys from the code box after a search from the list found nothing: F7 alone acts
    // there, the others are grey; and its check boxes' keys, which are the bar's.
    trovate.emplace_back("ricevimento", s("Tasto(71,372,810) Tasto(760,724,3) Cifra(446,105,262) Tasto(175,405,594)"));
    trovate.emplace_back("ricevimento", s("Tasto(441,470,794) Cifra(35,91,227) Tasto(720,948,909)"));
    trovate.emplace_back("ricevimento", s("ClicTasto(947,574,173) Cifra(988,544,856) Tasto(882,861,556)"));
    trovate.emplace_back("ricevimento", s("ClicCasella(840,617,187) Invio(638,294,312) Tasto(420,106,365)"));
    trovate.emplace_back("ricevimento", s("Tasto(65,169,132) ClicCasella(1,157,666) Tab(307,594,834) Tasto(291,633,367)"));
    // Its F10 after a changed barcode was taken back by entering the house code: grey.
    trovate.emplace_back("ricevimento", s("ClicCasella(6,0,0) Cifre(1,0,0) ClicCasella(4,0,0) ClicCasella(11,0,0) Tasto(9,0,0)"));
    // A quote's delivery-note number confirmed by F4 from its section box.
    trovate.emplace_back("preventivo", s("ClicScheda(151,190,67) Scansione(193,473,658) Tab(982,29,667) Tasto(476,444,989)"));
    // A discount emptied by letters its filter refuses, then left: the window's 0.
    trovate.emplace_back("prenotazioni", s("ClicScheda(709,150,452) Tasto(214,724,701) Tasto(433,527,305) ClicCasella(939,6,607) "
                                           "Scansione(833,421,74) Cifre(989,684,588) Invio(137,32,106)"));
    // A discount typed, then emptied by a click back into it: left, it is the window's 0.
    trovate.emplace_back("prenotazioni", s("ClicScheda(485,478,250) Tasto(423,935,976) Cifra(564,309,810) "
                                           "ClicCasella(864,962,841) ClicCasella(545,806,470)"));
    // A page of the sample copies clicked with no operation: the header comes back with the
    // keyboard in its search box, where F11 opens a new operation.
    trovate.emplace_back("saggi", s("ClicCasella(313,982,396) Sopra(510,166,517) Esc(38,91,414) ClicScheda(210,803,374) "
                                    "Tasto(10,794,263)"));
    // The bookings' other data page clicked: it sends back to the rows page, prepared as a page
    // change prepares it (its bar, the keyboard in the code box), where the search keys act.
    trovate.emplace_back("prenotazioni", s("ClicScheda(958,599,806) Tasto(72,295,148)"));
    trovate.emplace_back("prenotazioni", s("ClicScheda(858,911,528) Tasto(379,708,936)"));
    // A discount typed over a selected booking, then another page clicked: back on the rows it
    // is still there.
    trovate.emplace_back("prenotazioni", s("ClicTasto(519,370,94) Scansione(526,589,648) ClicTasto(712,220,551) "
                                           "ClicRiga(145,602,570) Cifra(32,748,227) ClicScheda(596,19,412)"));
    // A used copy sold at the counter, its row clicked and let go with Esc, the window closed:
    // the sale's entry follows its rows.
    trovate.emplace_back("banco", s("ClicTasto(741,536,82) Tasto(545,753,59) Cifre(360,747,889) ClicTasto(218,364,656) "
                                    "ClicRiga(605,234,893) Esc(592,630,271)"));
    // A click into the counter's code or third variant box with an article loaded: the code
    // stays, and F9 sells the article.
    trovate.emplace_back("banco", s("ClicTasto(719,787,308) ClicCasella(14,571,346) ClicCasella(987,117,220) Tasto(52,339,249)"));
    // The counter's F10 "Articoli compatibili" on an article in no group, in the quantity.
    trovate.emplace_back("banco", s("Scansione(0,0,0) Tasto(9,0,0)"));
    // A quantity typed into the counter's empty row, then F4 brings back the last article sold
    // with its own: the user is told.
    trovate.emplace_back("banco", s("ClicCasella(300,7,155) Cifre(486,876,736) ClicTasto(434,226,289) Tab(742,161,766)"));
    // A counter row sold with the keyboard in the code box: the next article's F6 gives it away.
    trovate.emplace_back("banco", s("Scansione(35,441,98) ClicCasella(72,197,803) Tasto(470,615,753) Tasto(762,499,368) "
                                    "Tasto(764,572,361)"));
    // A bookings' row selected, the payments page clicked and the rows page again: the row's
    // own keys, none of an article being typed.
    trovate.emplace_back("prenotazioni", s("ClicTasto(275,962,756) Scansione(130,65,776) Tasto(357,84,25) ClicRiga(957,962,230) "
                                           "ClicScheda(314,294,294) ClicScheda(893,521,669) Tasto(545,492,13)"));
    // A quantity typed in the sample copies' empty row, then Tab to the parcels, which send the
    // keyboard back to the code box: the quantity stays (after the notes too).
    trovate.emplace_back("saggi", s("ClicScheda(70,685,22) Cifra(378,616,949) Tab(223,472,502)"));
    trovate.emplace_back("saggi", s("ClicScheda(570,933,34) Tasto(246,835,233) ClicTasto(639,166,47) Cifra(770,24,98) "
                                    "Tab(624,649,735)"));
    // A bookings' selected booking with its price changed: F10 "Aggiorna prezzo" writes it into
    // the article, from the price box, from another box, in the row's change.
    trovate.emplace_back("prenotazioni", s("ClicScheda(276,191,373) Scansione(483,218,602) ClicTasto(222,921,824) "
                                           "ClicRiga(734,947,897) Cifra(443,542,425) Tasto(339,919,555)"));
    trovate.emplace_back("prenotazioni", s("ClicTasto(787,857,21) Scansione(247,230,633) ClicTasto(612,773,542) "
                                           "ClicRiga(632,813,85) Tasto(440,656,185) Invio(915,176,328) "
                                           "Scansione(484,896,36) ClicCasella(413,990,676) Tasto(20,239,306)"));
    // The bookings' out-of-stock box reached from a discount: its Esc is the window's.
    trovate.emplace_back("prenotazioni", s("ClicTasto(794,302,718) Esc(692,921,871) ClicScheda(772,375,351) "
                                           "Cifra(439,109,840) Tab(509,492,343) Invio(444,46,761) Tab(629,108,291) "
                                           "Esc(43,97,941)"));
    // The bookings' today's deliveries that only said there were none: back on the rows page the
    // article's F7 enters the used-book entry.
    trovate.emplace_back("prenotazioni", s("ClicTasto(717,64,380) Scansione(393,877,900) ClicScheda(696,18,508) "
                                           "ClicTasto(215,931,47) ClicScheda(212,873,738) Tasto(358,631,981)"));
    // A levy typed on a quote or a delivery note that carries none, dropped by F4's save: a
    // message names the box.
    trovate.emplace_back("preventivo", s("ClicScheda(196,379,644) ClicTasto(364,639,872) Cifra(528,995,907) "
                                         "Cifra(489,745,673) Tasto(696,612,742) ShiftTab(550,756,73)"));
    trovate.emplace_back("ddt", s("ClicScheda(196,379,644) ClicTasto(364,639,872) Tasto(577,763,923) Scansione(593,414,538) "
                                  "Cifre(307,831,994) Cifra(489,745,673) Tasto(696,612,742) ShiftTab(550,756,73)"));
    // The rows page clicked back with an article in hand: the row's keys, not the foot's.
    for (const char* w : {"ddt", "fattura", "preventivo"})
        trovate.emplace_back(w, s("ClicScheda(407,402,302) Esc(739,91,346) Esc(693,908,87) Scansione(602,977,691) "
                                  "ClicScheda(531,674,309) ClicScheda(139,397,689) Tasto(941,806,862)"));
    // A delivery note's number confirmed from its box: no fiscal-form request (F10), which
    // would light an invoice's print.
    trovate.emplace_back("ddt", s("Scansione(0,0,0) Tasto(8,0,1) ClicScheda(0,2,1) Tasto(4,0,1) Tasto(3,0,1) Tasto(9,0,1) "
                                  "Tasto(8,0,1)"));
    // Another delivery note called up by its number from one whose goods have left: asked first.
    trovate.emplace_back("ddt", s("Esc(0,0,0) Esc(0,0,0) Esc(0,0,0) Scansione(0,0,0) Tasto(8,0,1) ClicScheda(0,0,1) "
                                  "Cifre(1,0,0) Invio(0,0,0)"));
    // The acquisitions' page clicked again after the foot was saved meanwhile: their keys.
    trovate.emplace_back("fattura", s("Esc(817,367,148) Esc(599,934,110) Esc(574,292,194) Tasto(890,826,97) "
                                      "ClicScheda(489,942,641) ClicCasella(531,54,665) Scansione(969,304,422) "
                                      "ClicCasella(866,703,512) Tasto(487,238,927) Cifra(115,678,509) "
                                      "ClicScheda(661,479,590) Tasto(423,148,485)"));
    // A price typed, then the customer's last conditions clicked where they show no price: the
    // price typed stays.
    for (const char* w : {"ddt", "fattura"})
        trovate.emplace_back(w, s("Scansione(0,0,0) Tasto(8,0,1) Scansione(0,0,0) Cifra(772,890,802) ClicCasella(40,555,21)"));
    for (const auto& [nome, testo] : trovate)
        for (const Finestra& w : finestre())
            if (nome == std::string_view(w.nome)) {
                const auto v = leggi(testo);
                ASSERT_TRUE(v) << testo.toStdString();
                const Esito e = cammina(w, *v);
                EXPECT_LT(e.caduta, 0) << nome << ": " << testo.toStdString() << "\n"
                                       << kNomiControlli[e.violazione.controllo] << ": " << e.violazione.testo.toStdString()
                                       << "\nmessaggi: " << e.messaggi.join(s(" | ")).toStdString();
            }
}
