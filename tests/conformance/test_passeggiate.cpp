// The walk test: seeded random walks through the document windows and the registries' cards,
// on the conformance run's X server with real message boxes, the answers drawn too. A step is a
// key (every function key, Enter, Tab, Shift+Tab, Esc, digits, letters, a scanned code, a paste)
// or a click (a tab, a box, a list's row, a key's button, a window opened over the document and
// closed), or a path where documents join (a document holding a row taken back, one invoiced or
// taken into another, one made from others, called up by its number, a row of it selected and a
// row key pressed) or where money is collected (above what is owed, at the counter and through
// the journal's open items). After every step:
//  - the archive check finds nothing new (on a document a window holds, once it lets it go);
//  - every document written, once no window holds it, is what its kind's whole routine makes of
//    its rows;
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
// The fixed seeds and the commit's (printed at the start) run with the tests; a failure names its
// seed. A longer run, and a replay:
//   VELMO_PASSEGGIATE_PASSI=10000 [VELMO_PASSEGGIATE_SEME=7] [VELMO_PASSEGGIATE_FINESTRE=ddt,banco]
//       tests/conformance/xvfb.sh build/tests/conformance/test_passeggiate --gtest_filter='Passeggiate.LungaCorsa'
//   VELMO_PASSEGGIATE_RIPETI='ddt: Tasto(8,0,1) ClicScheda(0,2,5)'
//       tests/conformance/xvfb.sh build/tests/conformance/test_passeggiate --gtest_filter='Passeggiate.Ripeti'
// Every walk of a run starts from a copy of the archive (the program's drives, the working date,
// the walks' counters) kept in the run's folder (VELMO_PASSEGGIATE_CARTELLA, or /tmp/passeggiate-
// and the process number); a failing walk is cut down on the copy of its own start, which stays,
// and its replay names it (VELMO_PASSEGGIATE_ARCHIVIO=...). A walk that fails only after the
// window's earlier walks is printed with them, by their seeds ("ddt: semi 11-14/80; ddt: ..."),
// from the copy of the window's first walk.
// The steps and the checks are passeggiata.cpp's tables, the windows passeggiate_finestre.cpp's.
#include "passeggiata.h"
#include "passeggiate_archivio.h"
#include "passeggiate_commit.h"
#include "passi.h"
#include "tastiera_x.h"

#include "lookup/memoria.h"
#include "orders/frmCarordini.h"
#include "sales/frmVendite.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/vb.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStyleHints>
#include <QScreen>
#include <QWindow>
#include <QGuiApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace conformita::passeggiate;
namespace passi = conformita::passi;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// --- the states in which a kept entry holds ------------------------------------------------------

QWidget* fuoco() { return QApplication::focusWidget(); }
bool inFuoco(velmo::Form& f, const char* nome) { return fuoco() && fuoco() == f.findChild<QWidget*>(s(nome)); }
QString testoDi(velmo::Form& f, const char* nome) {
    auto* e = f.findChild<QLineEdit*>(s(nome));
    return e ? e->text() : QString();
}

// No code recorded as the user's last inserted or modified in the window in front, or none that
// loading would show.
constexpr bool kIns = true, kMod = false;
template <bool inserito>
bool nessunUltimo(velmo::Form& f, const QString&) {
    const QString nome = f.formName();
    QString chiave = nome == QLatin1String("frmClienti")     ? s("client")
                     : nome == QLatin1String("frmFornitori") ? s("fornit")
                                                             : s("ARTICO");
    QString tipo = inserito ? s("INS") : s("MOD"), modo = s("LEGGE");
    const QString codice = velmo::lookup::ULTIMOinseritomodificato(chiave, tipo, modo, QString()).trimmed();
    if (codice.isEmpty())
        return true;
    // Loaded again, the code shown or one no card holds any longer (deleted since) shows nothing new.
    const char* tabella = nome == QLatin1String("frmClienti") ? "vlm_cl" : nome == QLatin1String("frmFornitori") ? "vlm_fo" : "vlm_art";
    return codice.compare(testoDi(f, "txtCodice").trimmed(), Qt::CaseInsensitive) == 0 ||
           !passi::archivio().scalar(s("SELECT 1 FROM %1 WHERE CODICE = ?").arg(s(tabella)), {codice}).isValid();
}

// No producer names the supplier shown as its distributor.
bool nessunProduttore(velmo::Form& f, const QString&) {
    return !passi::archivio()
                .scalar(s("SELECT 1 FROM vlm_pro WHERE FORNITORE = ? OR FORNITORE2 = ?"),
                        {testoDi(f, "txtCodice"), testoDi(f, "txtCodice")})
                .isValid();
}

// The barcode in the keyboard has 8 or 13 digits.
bool barcodeValido(velmo::Form& f, const QString&) {
    const QString bc = testoDi(f, "Txtbc");
    static const QRegularExpression cifre(s("^(\\d{8}|\\d{13})$"));
    return inFuoco(f, "Txtbc") && cifre.match(bc).hasMatch();
}

// The account cards' account box names no account.
bool contoVuoto(velmo::Form& f, const QString&) {
    auto* c = f.findChild<QComboBox*>(s("COnto"));
    return c && c->currentText().trimmed().isEmpty();
}

// The goods receipt's load holds no row loaded.
bool caricoVuoto(velmo::Form& f, const QString&) {
    auto* r = qobject_cast<velmo::orders::frmCarordini*>(&f);
    return r && !passi::archivio()
                     .scalar(s("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'AM' UNION ALL "
                               "SELECT 1 FROM vlm_01cb WHERE OPERAZIONE = ? AND TIPO = 'AM'"),
                             {r->A_opemag, r->A_opemag})
                     .isValid();
}

// A line's confirmation (F4, F5, F6, F9) in the receipt's quantity with no number there, or in
// its price with a number in the quantity and none in the price.
bool rigaSenzaNumero(velmo::Form& f, const QString& trovato) {
    static const QRegularExpression conferma(s("^F(4|5|6|9) "));
    if (!conferma.match(trovato).hasMatch())
        return false;
    const bool quantita = velmo::vb::IsNumeric(testoDi(f, "TXTQUA"));
    return (inFuoco(f, "TXTQUA") && !quantita) ||
           (inFuoco(f, "txtpre") && quantita && !velmo::vb::IsNumeric(testoDi(f, "txtpre")));
}

// The purchase's search box, which names the operation open, emptied.
bool ricercaVuota(velmo::Form& f, const QString&) { return testoDi(f, "TXTTESTricerca").trimmed().isEmpty(); }

// The operation's number in the search box is no number, or 0.
bool ricercaSenzaNumero(velmo::Form& f, const QString&) {
    const QString t = testoDi(f, "TXTTESTricerca");
    return !velmo::vb::IsNumeric(t) || velmo::vb::Val(t) == 0;
}

// The keyboard in a box of the supplier document's number, section, date, transport start, order
// date and number or weight, and no number typed for its document (the delivery note's for its
// three boxes, the invoice's for the others).
bool numeroDocumentoVuoto(velmo::Form& f, const QString&) {
    QWidget* w = fuoco();
    if (!w || !f.isAncestorOf(w))
        return false;
    const QString n = w->objectName();
    static const QStringList ddt{s("txtPdataddt"), s("txtPddtsez"), s("txtPnumddt")};
    static const QStringList fattura{s("txtPdatafat"), s("txtPfatsez"), s("txtPnumfat"), s("TXTDATAINITRA"), s("txtoraINITRA"),
                                     s("txtdataord"), s("txtnumord"), s("TXTPESO")};
    if (!ddt.contains(n) && !fattura.contains(n))
        return false;
    const QString numero = testoDi(f, ddt.contains(n) ? "txtPnumddt" : "txtPnumfat").trimmed();
    return numero.isEmpty() || numero == QLatin1String("0");
}

// A sales document in its acquisitions, or back from the acquisition's window with the keyboard
// in the article code, where the acquisition ends.
bool inAcquisizione(velmo::Form& f, const QString& trovato) {
    auto* v = qobject_cast<velmo::sales::frmVendite*>(&f);
    return v && (v->st.STATOfinestra == QLatin1String("ACQUISIZIONI") ||
                 (trovato.endsWith(QLatin1String(" una finestra")) && v->txtcodart->hasFocus()));
}

// The order entry's article in hand has no order line still holding a quantity.
bool nessunOrdineInCorso(velmo::Form& f, const QString&) {
    return !passi::archivio()
                .scalar(s("SELECT 1 FROM vlm_ord WHERE CODICE = ? AND (COALESCE(QUANT, 0) <> 0 OR COALESCE(QUANTITA, 0) <> 0)"),
                        {testoDi(f, "txtcodart")})
                .isValid();
}

// The keyboard in a box of the window in front (a dialog's own box, not the same name under it).
bool nellaFinestra(velmo::Form& f, const QString&) { return fuoco() && f.isAncestorOf(fuoco()); }

// An acquisition's key from the Esc button: F1, F5, and the documents' F4 or the load's F7.
template <char terzo>
bool acquisizione(velmo::Form&, const QString& trovato) {
    static const QRegularExpression tasto(QStringLiteral("^F(1|5|%1) ").arg(QLatin1Char(terzo)));
    return tasto.match(trovato).hasMatch();
}

// The checks known to fail in a window, with the mend they wait for: their findings are printed
// ("noto") and the walk goes on. Once a mend is merged its entry goes: the fixed seeds (and a long
// run of that window) then fail on any finding left, with its shortest walk.
const Nota kNote[] = {
    // The counter's amount paid: "The key-bar actions of the payment phase (F2 "Ricalcola", F6
    // "Anteprima ricevuta", F7 "Stampa ricevuta", F8 "Scheda contabile") are not run by their
    // function keys from this field; their buttons and their access keys work." (A recalculation
    // may rightly change nothing: F2 is never judged.)
    {"banco", TastoMuto, "F6 \"F6 Anteprima ricevuta\" acceso non fa nulla (fuoco in txtpagato) a pagina 2", "as worded"},
    {"banco", TastoMuto, "F7 \"F7 Stampa ricevuta\" acceso non fa nulla (fuoco in txtpagato) a pagina 2", "as worded"},
    {"banco", TastoMuto, "F8 \"F8 Scheda contabile\" acceso non fa nulla (fuoco in txtpagato) a pagina 2", "as worded"},
    // Its receipt group: "while they have it the window's handler acts on Esc alone; Enter and
    // the function keys are the field's own business": "Enter while its text is not empty"
    // shows the group, "Other keys do nothing more."
    {"banco", TastoMuto, "F6 \"F6 Anteprima ricevuta\" acceso non fa nulla (fuoco in TXTGRUSCO) a pagina 2", "as worded"},
    {"banco", TastoMuto, "F7 \"F7 Stampa ricevuta\" acceso non fa nulla (fuoco in TXTGRUSCO) a pagina 2", "as worded"},
    {"banco", TastoMuto, "F8 \"F8 Scheda contabile\" acceso non fa nulla (fuoco in TXTGRUSCO) a pagina 2", "as worded"},
    // The bookings' boxes that keep their keys, one key, box and page each; their buttons act
    // when clicked. The header's boxes while a customer is typed (its bar: Esc, F4 "Salva", F2
    // "Lista scuole" once the school box was entered, "leaving the box does not undo this"):
    // outside the boxes that leave the keys to the window "only the field's own keys act"; the
    // name "Esc: nothing; Enter: Tab to the next field; F4: the F4 action; F1-F3, F5-F11:
    // nothing", the document "Esc and the other function keys: nothing", the school Enter and F2,
    // the class, voucher and coupon boxes Enter and F4, the cards Enter: "No other key is handled".
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in Txtdescriz) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtpariva) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTSCU) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtcla) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTIMPBUO) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtnumbuo) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtdatconsbuo) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtnumced) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtcedcon) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtdescedole) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtfidelity1) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtfidelity2) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in Txtdescriz) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtpariva) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtcla) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in TXTIMPBUO) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtnumbuo) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtdatconsbuo) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtnumced) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtcedcon) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtdescedole) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtfidelity1) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F2 \"F2 Lista scuole\" acceso non fa nulla (fuoco in txtfidelity2) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in TXTSCU) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in txtfidelity1) a pagina 0", "the header's boxes as worded"},
    {"prenotazioni", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in txtfidelity2) a pagina 0", "the header's boxes as worded"},
    // The payments' boxes (their bar: Esc, F1, F3, F6, F7, F11, and F4 or F5 once there is
    // something to save): the amount "Esc is discarded: it does nothing in this field" and
    // "Enter, F1 to F3 and F5 to F11 do nothing here"; the coupons' count and value "the field
    // handles its own keys", Enter and F5.
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTpIMP) a pagina 2", "the payment's amount as worded"},
    {"prenotazioni", TastoMuto, "F1 \"F1 Inserisce pagamenti\" acceso non fa nulla (fuoco in TXTpIMP) a pagina 2", "the payment's amount as worded"},
    {"prenotazioni", TastoMuto, "F3 \"F3 Cambia modulo di stampa o stampante\" acceso non fa nulla (fuoco in TXTpIMP) a pagina 2", "the payment's amount as worded"},
    {"prenotazioni", TastoMuto, "F5 \"F5 Salva dati cedole\" acceso non fa nulla (fuoco in TXTpIMP) a pagina 2", "the payment's amount as worded"},
    {"prenotazioni", TastoMuto, "F6 \"F6 Anteprima ricevuta\" acceso non fa nulla (fuoco in TXTpIMP) a pagina 2", "the payment's amount as worded"},
    {"prenotazioni", TastoMuto, "F7 \"F7 Stampa ricevuta\" acceso non fa nulla (fuoco in TXTpIMP) a pagina 2", "the payment's amount as worded"},
    {"prenotazioni", TastoMuto, "F11 \"F11 Visualizza consegne odierne\" acceso non fa nulla (fuoco in TXTpIMP) a pagina 2", "the payment's amount as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtPnumced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F1 \"F1 Inserisce pagamenti\" acceso non fa nulla (fuoco in txtPnumced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F3 \"F3 Cambia modulo di stampa o stampante\" acceso non fa nulla (fuoco in txtPnumced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F4 \"F4 Salva operazione\" acceso non fa nulla (fuoco in txtPnumced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F6 \"F6 Anteprima ricevuta\" acceso non fa nulla (fuoco in txtPnumced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F7 \"F7 Stampa ricevuta\" acceso non fa nulla (fuoco in txtPnumced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F11 \"F11 Visualizza consegne odierne\" acceso non fa nulla (fuoco in txtPnumced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtPvalced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F1 \"F1 Inserisce pagamenti\" acceso non fa nulla (fuoco in txtPvalced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F3 \"F3 Cambia modulo di stampa o stampante\" acceso non fa nulla (fuoco in txtPvalced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F4 \"F4 Salva operazione\" acceso non fa nulla (fuoco in txtPvalced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F6 \"F6 Anteprima ricevuta\" acceso non fa nulla (fuoco in txtPvalced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F7 \"F7 Stampa ricevuta\" acceso non fa nulla (fuoco in txtPvalced) a pagina 2", "the payment's coupon boxes as worded"},
    {"prenotazioni", TastoMuto, "F11 \"F11 Visualizza consegne odierne\" acceso non fa nulla (fuoco in txtPvalced) a pagina 2", "the payment's coupon boxes as worded"},
    // The cheque date leaves the window's Esc "as it was" (off after the amount).
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtdataass) a pagina 2", "the cheque date's Esc as worded"},
    // The row's figure boxes: "in the other fields Esc is swallowed" (the quantity runs it), in
    // free input, used-book entry and a note's typing alike.
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTQUACOLLI) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in txtpre) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTSCO1) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTSCO2) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTSCO3) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"Esc per finire\" acceso non fa nulla (fuoco in TXTSCO4) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in TXTQUACOLLI) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in txtpre) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in TXTSCO1) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in TXTSCO2) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in TXTSCO3) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine usato\" acceso non fa nulla (fuoco in TXTSCO4) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in TXTQUACOLLI) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in txtpre) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in TXTSCO1) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in TXTSCO2) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in TXTSCO3) a pagina 1", "the bookings' row boxes as worded"},
    {"prenotazioni", TastoMuto, "Esc \"ESC Fine note\" acceso non fa nulla (fuoco in TXTSCO4) a pagina 1", "the bookings' row boxes as worded"},
    // Used-book entry's F7 enters it again, "focus on the price", where it may stand already; it
    // prints the stock from the used-book list.
    {"prenotazioni", TastoMuto, "F7 \"F7 Stampa giacenze usato\" acceso non fa nulla (fuoco in txtpre) a pagina 1", "the used-book entry's F7 as worded"},
    // A registry's F9 and F11 with no party recorded for the user (the code box empty and in
    // the keyboard already): "A non-empty code is loaded [...]; else the code box takes the
    // focus."
    {"clienti", TastoMuto, "F9 \"F9 Ultimo cliente modificato\" acceso non fa nulla (fuoco in txtCodice)", "as worded",
     nessunUltimo<kMod>},
    {"clienti", TastoMuto, "F11 \"F11 Ultimo cliente inserito\" acceso non fa nulla (fuoco in txtCodice)", "as worded",
     nessunUltimo<kIns>},
    {"fornitori", TastoMuto, "F9 \"F9 Ultimo fornitore modificato\" acceso non fa nulla (fuoco in txtCodice)",
     "as worded", nessunUltimo<kMod>},
    {"fornitori", TastoMuto, "F11 \"F11 Ultimo fornitore inserito\" acceso non fa nulla (fuoco in txtCodice)",
     "as worded", nessunUltimo<kIns>},
    // The producers' card of a supplier no producer names, with the keyboard in the name: "the
    // producers list of a supplier that no producer names, open nothing and show no message".
    {"fornitori", TastoMuto, "F7 \"F7 Produttori distribuiti\" acceso non fa nulla (fuoco in Txtdescriz)", "as worded",
     nessunProduttore},
    // The article card's F9 and F11 with no article recorded for the user, the code box empty
    // and in the keyboard: "When `TXTCODICE` is not empty, show the article with
    // `frmArticoli.VISUALIZZAarticolo`; otherwise set `ARTICOLOvisualizzato` False and focus
    // `TXTCODICE`."
    {"articoli", TastoMuto, "F9 \"F9 Ultimo articolo modificato\" acceso non fa nulla (fuoco in TXTCODICE)", "as worded",
     nessunUltimo<kMod>},
    {"articoli", TastoMuto, "F11 \"F11 Ultimo articolo inserito\" acceso non fa nulla (fuoco in TXTCODICE)", "as worded",
     nessunUltimo<kIns>},
    // Its F11 on an article shown, over a barcode of 8 or 13 digits in the keyboard, whatever it
    // reads: "A valid barcode leads to no further effect in this action."
    {"articoli", TastoMuto, "F11 \"F11", "as worded", barcodeValido},
    // The load's F9 with no article recorded for the user, the code box empty and in the
    // keyboard: "an empty one re-enables the window, selects the rows tab, sets `RIGAaperta`
    // False and enables and focuses `TXTCODART`."
    {"carico", TastoMuto, "F9 \"F9 Ultimo articolo inserito\" acceso non fa nulla (fuoco in txtcodart)", "as worded",
     nessunUltimo<kIns>},
    {"reso", TastoMuto, "F9 \"F9 Ultimo articolo inserito\" acceso non fa nulla (fuoco in txtcodart)", "as worded",
     nessunUltimo<kIns>},
    // Their F4 in a box of the delivery note or invoice with no number of that document typed (a
    // return's credit note stays empty until F3): "When `txtPnumfat` is empty or "0", stop with
    // False; nothing is shown or written."
    {"carico", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in ", "as worded", numeroDocumentoVuoto},
    {"reso", TastoMuto, "F4 \"F4 Salva\" acceso non fa nulla (fuoco in ", "as worded", numeroDocumentoVuoto},
    // Their payment entry from the header with the operation's number emptied from the search box:
    // its page is refused, "Otherwise the header tab is shown again and the focus goes to the
    // search field."
    {"carico", TastoMuto, "F5 \"F5 Inserisce pagamenti\" acceso non fa nulla (fuoco in TXTTESTricerca) a pagina 0", "as worded",
     ricercaVuota},
    {"reso", TastoMuto, "F5 \"F5 Inserisce pagamenti\" acceso non fa nulla (fuoco in TXTTESTricerca) a pagina 0", "as worded",
     ricercaVuota},
    // The bookings' deliveries of today with no operation in the search box: "Input not numeric
    // or zero: no query, no message, empty result."
    {"prenotazioni", TastoMuto, "F11 \"F11 Visualizza consegne odierne\" acceso non fa nulla (fuoco in CMDF11) a pagina 2",
     "as worded", ricercaSenzaNumero},
    // The order entry's supplier list, bar code, description, codes, check box and buttons:
    // "the function keys do nothing while they hold the focus".
    {"ordini", TastoMuto, "acceso non fa nulla (fuoco in Fornitori)", "as worded"},
    {"ordini", TastoMuto, "acceso non fa nulla (fuoco in txtbar)", "as worded"},
    {"ordini", TastoMuto, "acceso non fa nulla (fuoco in txtdes)", "as worded"},
    {"ordini", TastoMuto, "acceso non fa nulla (fuoco in Txtcodcas)", "as worded"},
    {"ordini", TastoMuto, "acceso non fa nulla (fuoco in txtcodint)", "as worded"},
    {"ordini", TastoMuto, "acceso non fa nulla (fuoco in chklostesso)", "as worded"},
    {"ordini", TastoMuto, "acceso non fa nulla (fuoco in CMD", "as worded"},
    // Its first discount: "`TXTSCO1` does the same except for F6 and F9, which do nothing there."
    {"ordini", TastoMuto, "F6 \"F6 Adozioni\" acceso non fa nulla (fuoco in TXTSCO1)", "as worded"},
    {"ordini", TastoMuto, "F9 \"F9 Inserisce ordine\" acceso non fa nulla (fuoco in TXTSCO1)", "as worded"},
    // Its order status of an article without open order lines: "When the article has no such line
    // the viewer is not shown."
    {"ordini", TastoMuto, "F2 \"F2 Stato ordini\" acceso non fa nulla", "as worded", nessunOrdineInCorso},
    // The account cards' printer key from the account box: "while `COnto` has the focus the
    // window ignores them and `COnto`'s own handling of Enter and F5 applies".
    {"schede", TastoMuto, "F3 \"F3 Seleziona stampante\" acceso non fa nulla (fuoco in COnto)", "as worded"},
    // Its F5 from the account box naming no account: "When the text is not empty afterwards, the
    // focus moves on to the next control, as with Tab; and when the key was F5, the action of F5
    // follows."
    {"schede", TastoMuto, "F5 \"F5 Elabora\" acceso non fa nulla (fuoco in COnto)", "as worded", contoVuoto},
    // The goods receipt's load card over a load without rows, the keyboard where the card would
    // give it back: "Card with no rows: nothing is shown."
    {"ricevimento", TastoMuto, "F2 \"F2 Visualizza carico\" acceso non fa nulla (fuoco in ", "as worded", caricoVuoto},
    // Its line confirmed (F4, F5, F6, F9) with no number in the quantity, or in the price, and
    // the keyboard in that box: "When the quantity is not numeric, put the focus on the quantity
    // field and stop." "When the price is not numeric, put the focus on the price field and
    // stop."
    {"ricevimento", TastoMuto, " acceso non fa nulla (fuoco in ", "as worded", rigaSenzaNumero},
    // A sales document's acquisitions: the bar "disables F1 to F11 [...]; puts the focus on the
    // Esc button", whose key handler takes "112 (F1) -> delivery notes, 115 (F4) -> vouchers,
    // 116 (F5) -> quotes", as the frame's own buttons of those keys.
    {"fattura", TastoSpento, "F1 \"F1\" spento fa qualcosa (premuto in ", "as worded", inAcquisizione},
    {"fattura", TastoSpento, "F4 \"F4 Salva\" spento fa qualcosa (premuto in ", "as worded", inAcquisizione},
    {"fattura", TastoSpento, "F5 \"F5\" spento fa qualcosa (premuto in ", "as worded", inAcquisizione},
    {"notacredito", TastoSpento, "F1 \"F1\" spento fa qualcosa (premuto in ", "as worded", inAcquisizione},
    {"notacredito", TastoSpento, "F4 \"F4 Salva\" spento fa qualcosa (premuto in ", "as worded", inAcquisizione},
    {"notacredito", TastoSpento, "F5 \"F5\" spento fa qualcosa (premuto in ", "as worded", inAcquisizione},
    // The documents' acquisitions frame: "in the state "ACQUISIZIONI" every key goes to
    // `frmVendite.SMISTAtastiacquisizioni` (the acquisition key bar disables F1 to F11 and puts the
    // focus on the Esc button, so that F1, F4 and F5 reach the acquisitions there)".
    {"ddt", TastoSpento, "spento fa qualcosa (premuto in CMDESC,", "as worded", acquisizione<'4'>},
    {"fattura", TastoSpento, "spento fa qualcosa (premuto in CMDESC,", "as worded", acquisizione<'4'>},
    {"notacredito", TastoSpento, "spento fa qualcosa (premuto in CMDESC,", "as worded", acquisizione<'4'>},
    {"preventivo", TastoSpento, "spento fa qualcosa (premuto in CMDESC,", "as worded", acquisizione<'4'>},
    // The load's: "The Esc button's key handler holds a dispatch of F1, F5 and F7 to the
    // acquisitions [...]. Whether the keys should also run them is left to the implementer": they do.
    {"carico", TastoSpento, "spento fa qualcosa (premuto in CMDESC,", "as worded", acquisizione<'7'>},
    // The load's and return's payment amount records the payment on F4 itself, the key grey over an
    // amount that is no number: "| `TXTpIMP` | to `txtass` or `txtdesope` | `frmAcquisti.REGISTRApagamento` |".
    {"carico", TastoSpento, "F4 \"F4 Salva pagamento\" spento fa qualcosa (premuto in TXTpIMP,", "as worded"},
    {"reso", TastoSpento, "F4 \"F4 Salva pagamento\" spento fa qualcosa (premuto in TXTpIMP,", "as worded"},
    // The acquisition dialog's row boxes: "Esc in `TXTQUA` returns the focus to the list; in the
    // other six boxes Esc is swallowed."
    {"acquisizioni", TastoMuto, "Esc \"Esc Fine acquisizione\" acceso non fa nulla (fuoco in TXTQUACOLLI) a pagina -", "as worded", nellaFinestra},
    {"acquisizioni", TastoMuto, "Esc \"Esc Fine acquisizione\" acceso non fa nulla (fuoco in txtpre) a pagina -", "as worded", nellaFinestra},
    {"acquisizioni", TastoMuto, "Esc \"Esc Fine acquisizione\" acceso non fa nulla (fuoco in TXTSCO1) a pagina -", "as worded", nellaFinestra},
    {"acquisizioni", TastoMuto, "Esc \"Esc Fine acquisizione\" acceso non fa nulla (fuoco in TXTSCO2) a pagina -", "as worded", nellaFinestra},
    {"acquisizioni", TastoMuto, "Esc \"Esc Fine acquisizione\" acceso non fa nulla (fuoco in TXTSCO3) a pagina -", "as worded", nellaFinestra},
    {"acquisizioni", TastoMuto, "Esc \"Esc Fine acquisizione\" acceso non fa nulla (fuoco in TXTSCO4) a pagina -", "as worded", nellaFinestra},
};

// The load's and return's F2 with an article in hand: "When the text of `TXTQUA` is a number:
// `MODIFICAscorta` with that quantity, the article code and the kind "GIACEN" adds the quantity
// [...] to the optimal stock [...]; then the article is loaded again".
const CifraPresa kCifrePrese[] = {
    {"carico", "F2 \"F2 Modifica giacenza ottimale\"", "txtqua"},
    {"reso", "F2 \"F2 Modifica giacenza ottimale\"", "txtqua"},
    // The goods receipt's confirmations of a line take its quantity ("F4: ask "Attenzione: Procedere
    // con il riordino di " followed by the quantity field's text", "F5: [...] the settlement of the
    // order line [...] with the quantity", F6 and F9 the same), and in entry mode the next line's
    // quantity comes back to the keyboard: "with a line in the editor it moves to the quantity
    // entry field".
    {"ricevimento", "F4 \"F4 Riordina\"", "TXTQUA"},
    {"ricevimento", "F5 \"F5 Conto deposito\"", "TXTQUA"},
    {"ricevimento", "F6 \"F6 Omaggio\"", "TXTQUA"},
    {"ricevimento", "F9 \"F9 Carico\"", "TXTQUA"},
    // The order entry's quick minimum stock and stock from the quantity box: they "use the number
    // in `txtqua` and set it back to 0".
    {"ordini", "F1 \"F1 Varia scorta\"", "txtqua"},
    {"ordini", "F3 \"F3 Varia giacenza\"", "txtqua"},
    // The documents' and the sample copies' last price charged: "Click on the last price
    // (`Txtultpre`): `txtpre` takes `Txtultpre`; the discounts stay; the focus goes to `txtqua`."
    {"ddt", "clic Txtultpre", "txtpre"},
    {"fattura", "clic Txtultpre", "txtpre"},
    {"notacredito", "clic Txtultpre", "txtpre"},
    {"preventivo", "clic Txtultpre", "txtpre"},
    {"saggi", "clic Txtultpre", "txtpre"},
    // The load's and return's last price from the supplier: "Click on `txtultpre`: `txtpre` takes the
    // text of `txtultpre` (the supplier's last price), then the focus moves to `txtqua`".
    {"carico", "clic txtultpre", "txtpre"},
    {"reso", "clic txtultpre", "txtpre"},
    // The booking's payment kind chosen: "`LISTApag` | click | empties `TXTpIMP`; `txtdesope` takes
    // the chosen entry's text [...]; runs `frmVenprenot.PREPARApagamento`".
    {"prenotazioni", "scelta LISTApag", "TXTpIMP"},
    // The counter's Esc on the rows tab with an article in the row: "state "XXX",
    // `frmVenbanco.AZZERAinputriga`, focus on `txtcodart`", which sets "`txtqua` "1"" and leaves
    // "`txtpre` [...] empty": keys typed after it that load an article again bring its own price.
    {"banco", "Esc", "txtqua"},
    {"banco", "Esc", "txtpre"},
};

} // namespace

namespace conformita::passeggiate {
const std::span<const Nota> note = kNote;
const std::span<const CifraPresa> cifrePrese = kCifrePrese;
}

namespace {

// Walks that found a fault, kept as they were cut down: each passes now. A walk of several
// windows names them with commas.
struct Trovata {
    const char* finestre;
    const char* passi;
};
const Trovata kTrovate[] = {
    // The last article sold called back, a letter typed into its quantity, a booking key's button
    // clicked: the quantity left empty becomes 1 as the button takes the keyboard, and the row
    // booked is that 1.
    {"banco", "Tasto(960,198,425) Lettere(144,940,593) ClicTasto(653,86,484)"},
    // A copy sold, the sale closed (F11) and more handed over than it owes: the change goes back,
    // the sale and the cash hold what it charged, as the walk's ledger of the counter has it.
    {"banco", "Scansione(0,0,0) Invio(0,0,0) Tasto(8,0,0) Tasto(10,0,0) Oltre(5,0,0)"},
    // The same sale, 1 typed and F5: the automatic collection takes what is left (1,20), as the
    // ledger then does, not the amount typed.
    {"banco", "Scansione(0,0,0) Invio(0,0,0) Tasto(8,0,0) Tasto(10,0,0) Cifre(1,0,0) Tasto(4,0,0)"},
    // A copy booked without an order, the only row of a sale: F11 "Chiusura vendita / Incasso" has
    // nothing to collect and closes the sale.
    {"banco", "Tasto(762,652,291) Tasto(58,879,615) ClicScheda(80,590,383) Cifre(50,108,239) Invio(541,163,353) "
              "Tasto(912,683,186)"},
    {"saggi", "Tasto(374,915,330)"},
    // The article search's F4 and F9.
    {"saggi", "ClicScheda(0,1,1) Tasto(3,0,1)"},
    {"saggi", "ClicScheda(0,1,1) Tasto(8,0,1)"},
    {"saggi", "ClicScheda(752,62,122) Invio(564,451,156) Esc(141,525,414) ClicScheda(967,717,961) "
              "Tasto(514,556,402)"},
    // An invoice or credit note closed with a row written since its entry was: the entry takes
    // the row's figures as the window goes.
    {"fattura", "Scansione(791,903,887) Tasto(481,640,880)"},
    {"fattura", "Tasto(329,873,588) Esc(971,821,999) Scansione(791,903,887) Tasto(481,640,880)"},
    {"notacredito", "Esc(842,693,339) Esc(456,78,778) Esc(971,821,999) Scansione(791,903,887) Tasto(481,640,880)"},
    // An expense typed while the invoice's number is given, then F4: the number posts it, and
    // the window closing on the confirmed number posts the entry as it then stands.
    {"fattura", "ClicScheda(891,279,696) ClicTasto(895,19,846) Tasto(301,921,612) Cifra(451,809,403) "
                "ClicTasto(285,897,756)"},
    // A credit note's row written, its acquisitions opened with F11, the foot's tab clicked and a
    // scan's Enter on Esc: the entry took the row's figures as the rows page was left.
    {"notacredito", "ClicCasella(970,394,915) Incolla(990,82,814) Scansione(870,396,154) Cifra(874,11,15) "
                    "ClicTasto(352,184,292) Tasto(703,910,381) ClicScheda(348,770,125) Scansione(344,148,22)"},
    // The counter's payment page reached from its header with nothing sold: F6 from the receipt's
    // tick previews the receipt.
    {"banco", "ClicScheda(82,168,382) ClicScheda(442,262,546) ShiftTab(135,254,193) Tasto(665,728,236)"},
    // The counter's sale closed from its header, the keyboard left in the search box: the sale's
    // own keys (F2, F3, F7) go grey with it.
    {"banco", "Esc(905,940,232) Incolla(710,104,52) Invio(168,268,928) Esc(634,838,736) Tasto(266,878,231)"},
    {"banco", "ClicScheda(608,32,791) ClicTasto(322,616,648) Esc(545,122,147) Tasto(820,274,370)"},
    // The counter's customer name, shown only with no sale open or on the header of one, reached
    // by Tab: F11, F3 and F7 act from it as from the search box.
    {"banco", "Esc(91,421,98) Tab(972,307,588) Tab(895,129,88) Tasto(252,951,96)"},
    {"banco", "ClicScheda(509,900,64) ClicTasto(326,251,218) Tab(993,475,657) Tab(99,411,251) Tasto(662,964,372)"},
    {"banco", "ClicScheda(892,176,408) ClicTasto(974,173,881) Tab(90,603,268) Tab(62,631,454) Tasto(611,923,931)"},
    // The counter's collection of a sale with nothing sold, reached by its tab: F9 from the
    // amount paid is the collection's, lit without a caption, and its merge finds no row to move.
    {"banco", "ClicScheda(479,486,975) Tasto(140,868,627)"},
    // The counter's amount paid, worked out by F2, left with Tab and clicked at its end: the
    // digits typed replace it.
    {"banco", "Esc(316,177,994) Esc(983,505,346) ClicScheda(446,822,406) ClicTasto(656,450,614) Tab(42,293,893) "
              "Cifra(216,827,278)"},
    // An invoice numbered, an expense saved, the section box entered again (a number proposed)
    // and the rows' tab: the entry posted again carries the number the invoice holds.
    {"fattura", "ClicScheda(73,63,213) Invio(943,472,90) Scansione(709,340,587) Invio(67,433,192) "
                "Cifre(490,724,215) Tasto(114,884,277) ClicTasto(798,945,227) Invio(101,970,24) Tab(514,20,194) "
                "Invio(712,795,549) Invio(564,529,34) Cifra(356,130,995) ClicTasto(608,281,521) Invio(989,64,560) "
                "ClicScheda(55,505,608)"},
    // An invoice's acquisitions open, a figure typed into the other data beside them and the
    // rows' tab: the F4 "Salva" that lit saves it from there.
    {"fattura", "Lettere(550,709,956) Cifra(807,295,348) Tasto(428,6,354) ClicCasella(641,835,836) "
                "Cifre(701,330,872) ClicScheda(45,757,478) Tasto(3,20,181)"},
    // An invoice's order through F5's button from an emptied quantity box, which leaves it 0:
    // refused as no quantity, not a booking of 1 that orders nothing.
    {"fattura", "Scansione(269,664,429) ClicTasto(89,685,324)"},
    // A registry's keys from the page tabs or a check box after the code box or a coded list.
    {"fornitori", "Cifre(471,349,285) Tasto(689,940,825) Invio(901,699,646) Cifra(599,239,204) "
                  "ShiftTab(816,659,703) Tasto(334,977,567)"},
    {"fornitori", "ClicRiga(487,301,544) ClicScheda(979,442,515) Invio(511,250,521) Cifre(395,565,663) "
                  "Tab(687,426,860) Tasto(12,973,311)"},
    {"fornitori", "ShiftTab(871,816,483) ClicScheda(263,910,392) Tasto(700,419,51)"},
    {"clienti", "ShiftTab(433,33,40) Tasto(819,213,665)"},
    // A page shown again whose box with the keyboard a panel closed over meanwhile (the article
    // card's notes, a customer's notes): the keyboard goes to a control shown.
    {"articoli", "Tasto(7,0,0) Esc(0,0,0) ClicScheda(0,0,0) ClicCasella(3,0,0) ClicScheda(0,3,0)"},
    {"clienti", "Tasto(4,0,0) Esc(0,0,0) ClicScheda(0,2,0)"},
    // A return on a delivery note: its expenses are shown locked, not only once entered.
    {"reso", "Scansione(0,0,0) Tasto(8,0,0) Esc(684,947,223) Cifra(669,970,681)"},
    // Keys shown grey pressed in a box that has keys of its own: the journal's account of a row
    // of no kind, the order entry's quantity.
    {"giornale", "Tab(596,75,438) Tasto(804,105,802)"},
    {"ordini", "Scansione(299,8,992) Tasto(80,955,228)"},
    // A booking taken back ("Eliminato") called up by its number and selected: F1 "Modifica" grey
    // does nothing, F3 deletes it for good.
    {"prenotazioni", "Tasto(3,0,1) Scansione(0,0,0) Tasto(3,0,1) Scansione(0,0,0) Tasto(3,0,1) ClicRiga(0,0,1) Tasto(2,0,0) "
                     "Esc(0,0,0) Esc(0,0,0) Giunto(0,0,0) Esc(0,0,0) Giunto(1,0,2)"},
    // The article card's orders page reached with the keyboard on a key of the bar, which the
    // page disables; its F11 from the other data, which gives the barcode the keyboard.
    {"articoli", "Tasto(149,231,545) ClicScheda(534,938,401)"},
    {"articoli", "ClicScheda(298,351,88) ClicTasto(29,82,638)"},
    // The goods receipt's F6 shown grey in the list after a search that found nothing.
    {"ricevimento", "Tasto(441,793,44) Tasto(236,422,120)"},
    // The sample copies' other data with an article in hand: Esc and F4 lit alone, the article's
    // keys back on the rows; a note's "Altre note" grey until a note is typed.
    {"saggi", "ClicScheda(0,1,1) Scansione(0,0,0) ClicScheda(0,3,1) Tasto(2,0,1) Tasto(8,0,1) ClicScheda(0,1,1) Tasto(8,0,1)"},
    {"saggi", "ClicScheda(0,1,1) Tasto(4,0,1) Tasto(4,0,1) Lettere(1,0,0) Tasto(4,0,1)"},
    // The article card's F11 on a new article whose barcode was pasted: the barcode's check.
    {"articoli", "Esc(443,397,704) Invio(860,901,828) Incolla(628,356,954) ClicTasto(629,280,137)"},
    // The article card's keys after a click on a figure it only shows.
    {"articoli", "ClicTasto(139,124,368) Tasto(659,289,370) ClicCasella(90,919,671) Tasto(73,403,446)"},
    // Its F4 from the variant kind, a combo with no list to drop.
    {"articoli", "Tasto(146,240,345) ClicCasella(913,188,940) ClicCasella(611,884,442) Tasto(25,735,554)"},
    // Its F4 from a list with no article shown repeats the last search, as the bar says.
    {"articoli", "ClicTasto(762,169,567) ClicCasella(390,530,818) Tasto(927,856,366)"},
    {"articoli", "ClicTasto(256,541,926) ClicCasella(699,629,688) ShiftTab(870,127,966) Tasto(14,392,885)"},
    // A function key in a list F4 dropped down closes it and acts.
    {"articoli", "ClicScheda(530,869,567) Tasto(938,818,89) Tasto(510,386,739)"},
    // A click into a figure box whose value a refusal put back replaces it with the digits typed.
    {"articoli", "Esc(35,390,672) Esc(65,509,817) Cifra(73,316,426) Scansione(679,903,621) Cifra(465,175,454)"},
    {"fornitori", "ClicScheda(517,871,500) Invio(538,698,140) Tab(74,637,572) Lettere(945,424,642) "
                  "ClicCasella(428,630,254) Cifra(730,966,219)"},
    // A new customer's notes ended with its privacy notice printed: it stays shown, F3 deletes it.
    {"clienti", "Tasto(256,577,455) Invio(535,376,733) ClicTasto(943,582,417) Tasto(368,382,964) "
                "Tasto(508,288,722) Tasto(222,155,680)"},
    // The journal entry's F2 from a row's box, F7 and F8 from the reference without an account.
    {"giornale", "ShiftTab(490,641,831) Tasto(782,992,814)"},
    {"giornale", "ClicCasella(803,885,153) Tasto(650,781,691)"},
    {"giornale", "Tab(387,558,818) Tab(509,432,364) Invio(342,163,803) Tasto(403,58,97)"},
    {"giornale", "Tab(900,660,907) Tab(391,998,220) Invio(688,790,737) ClicTasto(337,871,798)"},
    // The load's keys after Enter let it go on its own number.
    {"carico", "ClicScheda(796,95,64) Invio(900,458,630) Invio(852,580,406) Tasto(409,113,461)"},
    {"carico", "ClicScheda(782,668,31) Invio(236,869,386) Tasto(380,740,372)"},
    // Its article search's F4, which has no action.
    {"carico", "Tasto(861,364,610)"},
    // A delivery note with goods, its section stepped past the last series by entering its box
    // again: closed, it is numbered in a series that has one, not asked about at every close.
    {"ddt", "Scansione(0,0,0) Tasto(8,0,1) ClicScheda(0,2,1) Tab(0,0,0) Tab(0,0,0) Cifre(5,0,1) ShiftTab(0,0,0) "
            "Tab(0,0,0)"},
    // A delivery note's collection deleted from its movements: the note, its goods gone, is
    // numbered before the window lets it go.
    {"ddt", "Esc(438,366,71) Esc(982,545,108) Esc(33,842,39) Scansione(884,908,58) Tasto(412,130,517) "
            "ClicScheda(820,274,671) ClicTasto(582,584,992) Cifre(952,725,98) ClicTasto(699,188,653) "
            "ClicRiga(536,576,878)"},
    // The other data's page reached by its tab before the document was saved shows no panel and
    // none of the rows page's keys.
    {"fattura", "Tasto(439,299,443) ClicCasella(227,317,407) Incolla(329,845,400) Esc(918,903,315) "
                "ClicScheda(314,503,218) Tasto(778,464,92)"},
    // A quote's object entered by F2 from its foot: its bar shows no preview nor print there.
    {"preventivo", "Scansione(305,977,227) Esc(293,13,585) Tasto(169,511,535) Esc(971,322,807) Tasto(870,310,315) "
                   "Tasto(326,812,844)"},
    // A credit note shown on its header before its number: F9 prints nothing there, and is grey.
    {"notacredito", "ClicScheda(827,408,163) Tasto(679,180,851)"},
    // The foot's boxes that took no function key but F4 pass them to the bar.
    {"ddt", "Esc(98,521,163) Cifra(629,706,517) Tasto(265,946,749)"},
    {"fattura", "Esc(513,901,208) Tasto(983,405,268) Scansione(709,28,102) ClicScheda(492,96,168) "
                "ClicCasella(239,191,262) Tasto(379,823,219)"},
    // F10 on a document's header recalculates and shows again the document, whatever was typed
    // into the search box; the Esc of the quote's object leaves a focus the keys reach.
    {"preventivo", "ClicScheda(826,40,152) Scansione(252,711,304) ClicTasto(663,259,442) ClicTasto(201,892,88) "
                   "ClicTasto(141,877,308)"},
    {"preventivo", "Esc(111,248,664) Tasto(947,423,360) Tab(739,660,358) Tab(982,731,137) Invio(452,537,942) "
                   "Esc(390,266,5) Esc(88,691,846)"},
    // The quote's object left by Esc: the foot's bar, not a payment's F4 left over.
    {"preventivo", "Esc(46,423,277) Tasto(826,436,275) ClicTasto(213,531,234) Tasto(542,567,601)"},
    // A quote's object asked for with changes not saved: the foot stays, F4 saves them, and the
    // foot saved shows F4 at rest.
    {"preventivo", "Esc(918,23,747) Cifra(437,582,947) ClicTasto(649,99,330) ClicTasto(397,160,998) "
                   "Tasto(278,679,997)"},
    // F4 in the delivery note's number boxes of an invoice does what the bar's F4 shows, not a
    // delivery note's numbering.
    {"fattura", "Esc(598,668,875) Cifra(767,215,750) ClicScheda(777,445,988) Invio(131,991,202) Invio(670,34,992) "
                "Tasto(861,715,915) Tasto(788,650,238)"},
    // A quote's foot saved by F4 from an expense box: F4 at rest again, not a save that has
    // nothing left to save.
    {"preventivo", "Esc(491,664,666) Cifra(476,155,595) Tasto(25,51,165) ClicTasto(812,449,582) "
                   "ClicTasto(446,33,353)"},
    // A quote's object page left by a tab and shown again: the keys of the page shown.
    {"preventivo", "Esc(420,498,809) Tasto(122,365,857) ClicScheda(28,304,918) Invio(140,3,125) "
                   "ClicScheda(546,587,984) Tasto(610,607,430)"},
    // An amount typed into the payment box outside a payment (the acquisitions' page) lights no
    // payment's F4, whose action would then be the acquisitions' or the foot's.
    {"fattura", "Esc(476,698,208) Esc(716,758,203) Esc(101,785,696) ClicTasto(35,174,465) Cifra(621,367,114) "
                "ClicTasto(823,290,543) Invio(871,20,339) Invio(167,849,798) Incolla(628,203,462) "
                "Invio(705,795,92) Invio(967,130,371) Cifre(679,351,911) Tasto(613,847,743) Cifre(86,339,342) "
                "Tab(687,371,729) Tab(62,444,986) Incolla(945,284,407) ShiftTab(864,364,305) Tasto(137,351,679)"},
    // The foot changed while the acquisitions are open, then their page: F4 from the payment
    // box, which holds no payment, is the bar's.
    {"fattura", "ClicTasto(439,69,627) ClicScheda(754,374,630) Cifra(626,865,854) ClicScheda(413,339,693) "
                "Tasto(718,910,805)"},
    // Its payment saved after digits typed into the search box of the load open, and its
    // customers' e-mail from the summary of a load let go.
    {"carico", "ClicScheda(92,771,185) ClicTasto(79,14,74) Cifre(542,128,181) ClicTasto(555,573,686) "
               "Tasto(773,612,612)"},
    {"carico", "ClicScheda(996,903,535) Invio(295,66,296) Scansione(189,880,156) ClicScheda(290,906,251) "
               "Cifre(175,175,409) Incolla(56,661,680) Tab(557,459,391) ShiftTab(115,1,611) Tasto(30,593,273)"},
    // Its keys of the acquisitions' frame, a key switched off by the bar passing the focus on.
    {"carico", "ClicTasto(714,151,5) Tab(531,8,738) Tasto(907,796,595)"},
    // Its search by subject from a variant's second code, which passes the row's keys alone.
    {"carico", "Cifre(633,694,197) Cifra(822,413,83) Tab(682,286,69) Invio(374,533,189) Tasto(513,359,222)"},
    // Its F10 after the house code's change was taken back by entering the price: grey, as it
    // has no field to write back and the article no variant.
    {"carico", "Scansione(413,0,0) ClicCasella(4,0,0) Lettere(1,0,0) ClicCasella(14,0,0) ClicCasella(13,0,0) "
               "Tasto(9,0,0)"},
    // Its Esc from a row picked in the list: the keyboard back in the article code, where the
    // search keys act.
    {"carico", "ClicTasto(290,19,778) Tasto(608,587,434) ClicRiga(76,772,247) ClicTasto(447,262,495) "
               "Tasto(232,27,260) Tasto(941,900,914)"},
    // The goods receipt's F8 on a line.
    {"ricevimento", "Tasto(381,95,144)"},
    {"ricevimento", "ClicTasto(241,354,421) Esc(328,64,533) Tasto(95,515,463)"},
    // Its searches by subject and by trace, shown on the article's bar a box's entry left
    // while no article is being typed.
    {"ricevimento", "Tasto(188,974,597) Tasto(645,702,570)"},
    {"ricevimento", "ClicTasto(83,708,178) Cifre(539,725,427) Scansione(114,944,884) Tasto(122,108,925) "
                    "Tasto(306,960,549)"},
    // Its keys from the code box after a search from the list found nothing: F7 alone acts
    // there, the others are grey; and its check boxes' keys, which are the bar's.
    {"ricevimento", "Tasto(71,372,810) Tasto(760,724,3) Cifra(446,105,262) Tasto(175,405,594)"},
    {"ricevimento", "Tasto(441,470,794) Cifra(35,91,227) Tasto(720,948,909)"},
    {"ricevimento", "ClicTasto(947,574,173) Cifra(988,544,856) Tasto(882,861,556)"},
    {"ricevimento", "ClicCasella(840,617,187) Invio(638,294,312) Tasto(420,106,365)"},
    {"ricevimento", "Tasto(65,169,132) ClicCasella(1,157,666) Tab(307,594,834) Tasto(291,633,367)"},
    // Its F10 after a changed barcode was taken back by entering the house code: grey.
    {"ricevimento", "ClicCasella(6,0,0) Cifre(1,0,0) ClicCasella(4,0,0) ClicCasella(11,0,0) Tasto(9,0,0)"},
    // A quote's delivery-note number confirmed by F4 from its section box.
    {"preventivo", "ClicScheda(151,190,67) Scansione(193,473,658) Tab(982,29,667) Tasto(476,444,989)"},
    // A discount emptied by letters its filter refuses, then left: the window's 0.
    {"prenotazioni", "ClicScheda(709,150,452) Tasto(214,724,701) Tasto(433,527,305) ClicCasella(939,6,607) "
                     "Scansione(833,421,74) Cifre(989,684,588) Invio(137,32,106)"},
    // A discount typed, then emptied by a click back into it: left, it is the window's 0.
    {"prenotazioni", "ClicScheda(485,478,250) Tasto(423,935,976) Cifra(564,309,810) ClicCasella(864,962,841) "
                     "ClicCasella(545,806,470)"},
    // A page of the sample copies clicked with no operation: the header comes back with the
    // keyboard in its search box, where F11 opens a new operation.
    {"saggi", "ClicCasella(313,982,396) Sopra(510,166,517) Esc(38,91,414) ClicScheda(210,803,374) Tasto(10,794,263)"},
    // The bookings' other data page clicked: it sends back to the rows page, prepared as a page
    // change prepares it (its bar, the keyboard in the code box), where the search keys act.
    {"prenotazioni", "ClicScheda(958,599,806) Tasto(72,295,148)"},
    {"prenotazioni", "ClicScheda(858,911,528) Tasto(379,708,936)"},
    // A discount typed over a selected booking, then another page clicked: back on the rows it
    // is still there.
    {"prenotazioni", "ClicTasto(519,370,94) Scansione(526,589,648) ClicTasto(712,220,551) ClicRiga(145,602,570) "
                     "Cifra(32,748,227) ClicScheda(596,19,412)"},
    // A used copy sold at the counter, its row clicked and let go with Esc, the window closed:
    // the sale's entry follows its rows.
    {"banco", "ClicTasto(741,536,82) Tasto(545,753,59) Cifre(360,747,889) ClicTasto(218,364,656) "
              "ClicRiga(605,234,893) Esc(592,630,271)"},
    // A click into the counter's code or third variant box with an article loaded: the code
    // stays, and F9 sells the article.
    {"banco", "ClicTasto(719,787,308) ClicCasella(14,571,346) ClicCasella(987,117,220) Tasto(52,339,249)"},
    // The counter's F10 "Articoli compatibili" on an article in no group, in the quantity.
    {"banco", "Scansione(0,0,0) Tasto(9,0,0)"},
    // A quantity typed into the counter's empty row, then F4 brings back the last article sold
    // with its own: the user is told.
    {"banco", "ClicCasella(300,7,155) Cifre(486,876,736) ClicTasto(434,226,289) Tab(742,161,766)"},
    // A counter row sold with the keyboard in the code box: the next article's F6 gives it away.
    {"banco", "Scansione(35,441,98) ClicCasella(72,197,803) Tasto(470,615,753) Tasto(762,499,368) "
              "Tasto(764,572,361)"},
    // A bookings' row selected, the payments page clicked and the rows page again: the row's
    // own keys, none of an article being typed.
    {"prenotazioni", "ClicTasto(275,962,756) Scansione(130,65,776) Tasto(357,84,25) ClicRiga(957,962,230) "
                     "ClicScheda(314,294,294) ClicScheda(893,521,669) Tasto(545,492,13)"},
    // A quantity typed in the sample copies' empty row, then Tab to the parcels, which send the
    // keyboard back to the code box: the quantity stays (after the notes too).
    {"saggi", "ClicScheda(70,685,22) Cifra(378,616,949) Tab(223,472,502)"},
    {"saggi", "ClicScheda(570,933,34) Tasto(246,835,233) ClicTasto(639,166,47) Cifra(770,24,98) Tab(624,649,735)"},
    // A bookings' selected booking with its price changed: F10 "Aggiorna prezzo" writes it into
    // the article, from the price box, from another box, in the row's change.
    {"prenotazioni", "ClicScheda(276,191,373) Scansione(483,218,602) ClicTasto(222,921,824) ClicRiga(734,947,897) "
                     "Cifra(443,542,425) Tasto(339,919,555)"},
    {"prenotazioni", "ClicTasto(787,857,21) Scansione(247,230,633) ClicTasto(612,773,542) ClicRiga(632,813,85) "
                     "Tasto(440,656,185) Invio(915,176,328) Scansione(484,896,36) ClicCasella(413,990,676) "
                     "Tasto(20,239,306)"},
    // The bookings' out-of-stock box reached from a discount: its Esc is the window's.
    {"prenotazioni", "ClicTasto(794,302,718) Esc(692,921,871) ClicScheda(772,375,351) Cifra(439,109,840) "
                     "Tab(509,492,343) Invio(444,46,761) Tab(629,108,291) Esc(43,97,941)"},
    // The bookings' today's deliveries that only said there were none: back on the rows page the
    // article's F7 enters the used-book entry.
    {"prenotazioni", "ClicTasto(717,64,380) Scansione(393,877,900) ClicScheda(696,18,508) ClicTasto(215,931,47) "
                     "ClicScheda(212,873,738) Tasto(358,631,981)"},
    // A booked copy delivered, its row changed with F1 and saved with F4: the sale's entry
    // follows the row as it now stands.
    {"prenotazioni", "Tasto(476,205,720) Tab(940,964,976) Cifra(505,166,843) Scansione(341,272,494) Tasto(921,51,557) "
                     "ClicRiga(537,448,723) ClicTasto(265,126,574) Cifre(745,672,734) Tasto(542,393,999)"},
    // A used copy sold by force, its row clicked: with no copy of the list it has no history,
    // and F6 "Info acquisto e vendita usato" is grey.
    {"prenotazioni", "ClicTasto(681,493,147) Scansione(13,3,342) Tasto(622,607,409) ClicTasto(393,490,976) "
                     "ClicRiga(640,989,974) ClicTasto(983,960,471)"},
    // Another page's tab clicked while the operation's note is typed: the note comes back, where
    // F4 "Salva note" saves it.
    {"prenotazioni", "ClicScheda(363,366,748) Sopra(33,236,537) Tab(875,577,263) ClicScheda(914,956,120) "
                     "ClicTasto(573,434,113) ClicScheda(744,241,30) ClicTasto(857,477,520) ClicTasto(643,378,668)"},
    // A levy typed on a quote or a delivery note that carries none, dropped by F4's save: a
    // message names the box.
    {"preventivo", "ClicScheda(196,379,644) ClicTasto(364,639,872) Cifra(528,995,907) Cifra(489,745,673) "
                   "Tasto(696,612,742) ShiftTab(550,756,73)"},
    {"ddt", "ClicScheda(196,379,644) ClicTasto(364,639,872) Tasto(577,763,923) Scansione(593,414,538) "
            "Cifre(307,831,994) Cifra(489,745,673) Tasto(696,612,742) ShiftTab(550,756,73)"},
    // The rows page clicked back with an article in hand: the row's keys, not the foot's.
    {"ddt,fattura,preventivo", "ClicScheda(407,402,302) Esc(739,91,346) Esc(693,908,87) Scansione(602,977,691) "
                               "ClicScheda(531,674,309) ClicScheda(139,397,689) Tasto(941,806,862)"},
    // A delivery note's number confirmed from its box: no fiscal-form request (F10), which
    // would light an invoice's print.
    {"ddt", "Scansione(0,0,0) Tasto(8,0,1) ClicScheda(0,2,1) Tasto(4,0,1) Tasto(3,0,1) Tasto(9,0,1) Tasto(8,0,1)"},
    // Another delivery note called up by its number from one whose goods have left: asked first.
    {"ddt", "Esc(0,0,0) Esc(0,0,0) Esc(0,0,0) Scansione(0,0,0) Tasto(8,0,1) ClicScheda(0,0,1) Cifre(1,0,0) "
            "Invio(0,0,0)"},
    // The acquisitions' page clicked again after the foot was saved meanwhile: their keys.
    {"fattura", "Esc(817,367,148) Esc(599,934,110) Esc(574,292,194) Tasto(890,826,97) ClicScheda(489,942,641) "
                "ClicCasella(531,54,665) Scansione(969,304,422) ClicCasella(866,703,512) Tasto(487,238,927) "
                "Cifra(115,678,509) ClicScheda(661,479,590) Tasto(423,148,485)"},
    // A delivery note's section typed longer than the archive holds, then the note closed with its
    // number: the box took what the archive holds, and the note is numbered and let go.
    {"ddt", "Incolla(14,303,929) ClicTasto(543,78,923) Tasto(135,31,940) Tasto(473,420,887) Esc(233,519,789) "
            "Tab(841,131,141) Invio(204,107,18) Incolla(21,571,801) Incolla(645,390,932) ClicScheda(884,504,720) "
            "Cifre(692,941,881) Esc(187,930,335) Tasto(456,57,626) Cifra(436,705,857) Incolla(364,13,319) "
            "Incolla(750,359,852) Esc(945,957,974) Scansione(546,580,218) Tasto(184,944,597) Tab(486,419,665) "
            "Cifre(528,748,77) Invio(580,329,329) Tasto(979,753,325) Incolla(417,913,773) ClicCasella(846,551,963) "
            "Esc(84,520,866) Invio(342,826,848) Invio(589,530,470) Tab(425,662,882) ClicScheda(382,550,863) "
            "Lettere(726,258,343) ClicRiga(146,258,18) Invio(746,35,200) Invio(240,359,594) Scansione(531,774,669) "
            "Scansione(982,755,866) Scansione(918,435,748) Tasto(114,825,897) Cifre(558,647,909) "
            "Cifre(598,521,992) Cifre(866,934,985)"},
    // F4 in a box of the payment page with the acquisitions open, where the bar shows it grey:
    // it does nothing, as the bar says.
    {"fattura,notacredito", "Tasto(813,802,872) Tab(232,450,396) Scansione(402,832,575) Invio(366,423,376) "
                            "Tasto(179,503,969)"},
    // A key the bar shows grey, pressed in a box, does nothing: a row's figure box with no article
    // keeps the keyboard, a figure box keeps its digits as typed.
    {"fattura,notacredito", "ClicCasella(517,388,562) Tasto(344,861,754)"},
    {"fattura,notacredito", "Tasto(703,699,916) Esc(482,637,722) Avanti(802,373,660) ClicCasella(686,71,549) "
                            "Tasto(563,98,366)"},
    {"fattura", "ClicScheda(963,756,650) Tasto(312,345,365) Scansione(446,140,143) Tasto(225,525,283)"},
    {"notacredito", "Avanti(124,972,955) Cifra(781,915,271) Scansione(336,517,408) Tasto(810,305,533)"},
    // A receipt number of the other data saved by F4: the foot comes to the front, where its
    // bar's F3 chooses the printer.
    {"fattura", "ClicScheda(730,579,524) ClicCasella(552,474,480) Scansione(10,533,649) ClicTasto(73,815,399) "
                "Tasto(970,777,138)"},
    // Tab then Esc typed ahead from the rows page: the identifier box Tab reached does not take
    // the keyboard back to the hidden article code once Esc has gone to the foot.
    {"ddt", "Avanti(13,0,6)"},
    // Alt and the letter of a grey key in a foot's number box: the document stays unchanged.
    {"preventivo", "ClicScheda(741,774,796) Tasto(678,526,139) Alt(851,741,734)"},
    // A price typed, then the customer's last conditions clicked where they show no price: the
    // price typed stays.
    {"ddt,fattura", "Scansione(0,0,0) Tasto(8,0,1) Scansione(0,0,0) Cifra(772,890,802) ClicCasella(40,555,21)"},
    // A key the bar shows grey, pressed in any window, reads no box: a date that is none is not
    // refused, a figure keeps its digits as typed; in the load's note the figure box without an
    // article keeps the keyboard.
    {"notacredito", "Esc(443,328,290) Tasto(176,523,804) ClicCasella(546,85,113) Cifre(686,523,172) Tasto(651,746,413)"},
    {"giornale", "Cifra(820,126,411) Avanti(371,378,87) Tasto(844,834,997)"},
    {"carico", "ClicTasto(697,458,840) Spunta(686,484,749) Tasto(144,663,146)"},
    // Nor does it end a code pasted into a figure box: no message until a key that acts.
    {"preventivo", "Scansione(66,277,521) Mezzo(568,466,24) Tasto(806,85,459)"},
    // Enter in the cheque date of a payment gives the keyboard to the payment's term, shown beside.
    {"ddt,fattura", "Esc(628,440,76) ClicTasto(372,361,61) Mezzo(974,436,972) Spunta(356,132,329) Invio(724,283,725)"},
    // F5 of the acquisitions, grey on the bar, acquires quotes as the frame's F5 does.
    {"fattura,notacredito", "Tasto(956,270,976) Tasto(81,804,81)"},
    // A kill while a modal window of the load is walked: no sign-in inside its wait, which once
    // closed the windows still at work under it.
    {"acquisizioni,anteprima", "Tasto(3,0,0) Riaccesso(0,0,0) Tasto(0,0,0) Esc(0,0,0)"},
    // Alt and the letter of a grey key's caption in a figure box: the box's own refusal of the
    // letter, not the key.
    {"ddt", "Esc(431,539,985) Cifra(765,655,396) Alt(363,363,19)"},
    // F1 from the Esc button of the acquisitions frame acquires the delivery notes, grey as it is.
    {"fattura", "Tasto(560,665,702) Tasto(649,284,909)"},
    {"carico", "ClicTasto(32,494,587) Tasto(103,701,385)"},
    // A price typed with no article, then "Scorpora iva" ticked: the missing VAT code is told, and
    // the price stays as typed.
    {"carico", "Cifre(912,91,100) Cifra(920,634,801) Spunta(826,908,128)"},
    // The order entry's buttons and first discount keep the keys the window's rules give them none.
    {"ordini", "Scansione(122,717,971) ClicTasto(336,120,494) Tasto(797,749,459)"},
    {"ordini", "Scansione(752,497,38) ClicCasella(520,406,498) Tasto(800,572,216)"},
    {"ordini", "Scansione(306,621,388) Cifra(465,354,707) Tasto(826,684,574)"},
    {"reso", "ClicScheda(87,384,866) Tasto(235,975,977) Lettere(611,203,150) Tasto(190,955,610)"},
    // The purchases' walks on seeds not used while mending: Esc in the acquisition dialog's row
    // boxes; Alt and a grey key's digit in the foot; the acquisitions' grey keys off the Esc button;
    // Esc from a box of the acquisitions page; the foot's F4 with no number typed; a line confirmed
    // in the goods receipt, a discount typed and taken back there; the payment refused from the
    // header.
    {"acquisizioni", "Cifra(965,428,247) Esc(781,837,299)"},
    {"acquisizioni", "Invio(394,164,970) Invio(59,236,901) Esc(264,821,647)"},
    {"carico", "Esc(677,689,829) Alt(218,598,327)"},
    {"carico", "ClicScheda(907,30,507) Alt(230,668,200)"},
    {"reso", "ClicScheda(546,882,932) Tasto(262,556,668) Alt(808,770,297)"},
    {"carico", "Avanti(570,573,282) Tab(829,720,836) Tasto(290,552,474)"},
    {"carico", "Alt(448,585,55) Sopra(816,79,713) Tasto(248,406,730)"},
    {"carico", "Esc(384,598,846) ClicTasto(79,784,926) Avanti(684,598,599) Avanti(584,814,101) Tasto(359,189,314)"},
    {"carico", "Avanti(668,912,423) Modifica(929,967,727) Tasto(946,871,788)"},
    {"carico", "ClicTasto(109,803,869) Tasto(161,374,328)"},
    {"carico", "Scansione(637,474,765) Tasto(863,226,220) Scansione(998,797,808) Esc(628,292,656) Tasto(296,35,572) "
               "Tab(322,977,845) Invio(683,583,4) Avanti(33,706,141)"},
    {"reso", "ClicTasto(600,529,336) Mezzo(837,71,358) Scansione(496,294,516) Tasto(927,488,544)"},
    {"ricevimento", "ClicTasto(619,514,803) ClicRiga(971,548,537) Cifre(542,973,442) ClicTasto(987,430,425) Tab(594,718,756)"},
    {"ricevimento", "Alt(195,221,286) Cifre(705,960,192) Modifica(684,356,403) Tab(696,146,402)"},
    {"carico,reso", "ClicScheda(804,475,54) Invio(645,907,933) Modifica(330,78,533) Alt(299,387,843)"},
    {"carico", "ClicScheda(929,716,296) Modifica(663,841,655) ClicTasto(177,851,756)"},
    // Alt and a grey key's letter in the goods receipt's mark-up and price list boxes: the keyboard
    // stays there.
    {"ricevimento", "Avanti(566,8,695) ClicCasella(638,748,578) Alt(817,366,618)"},
    {"ricevimento", "Cifra(914,80,317) Tasto(353,622,42) Alt(691,499,679)"},
    {"ricevimento", "Tasto(705,763,883) ClicCasella(972,211,123) Alt(67,341,918)"},
    // A grey key, or an access key no caption took, pressed in a box of the foot: the document stays
    // saved, F4 prints the label; F4 captioned "Salva" and grey saves nothing.
    {"ddt,notacredito,preventivo", "ClicScheda(263,498,889) ClicCasella(705,149,55) Tasto(904,170,693)"},
    {"ddt,preventivo", "Avanti(656,586,110) ClicCasella(394,996,349) Tab(250,445,723) Tasto(372,868,392)"},
    {"preventivo", "Avanti(222,856,395) ClicCasella(987,554,407) Tasto(0,38,304)"},
    {"ddt", "ClicTasto(470,955,220) Mezzo(214,351,662) Tasto(73,774,97)"},
    {"fattura", "ClicTasto(77,491,332) Mezzo(214,351,662) Tasto(73,774,97)"},
    {"notacredito", "Avanti(726,306,847) ClicCasella(424,529,589) Tab(521,629,610) Tasto(238,977,596)"},
    {"fattura", "ClicTasto(847,30,817) ClicRiga(561,507,66) ClicCasella(150,133,73) Tasto(789,476,616)"},
    {"preventivo", "Esc(898,490,795) Alt(770,754,541) ShiftTab(175,172,790) Tasto(189,537,108)"},
    {"preventivo", "Esc(356,66,626) ClicCasella(920,547,833) Tasto(499,501,601)"},
    {"notacredito", "Esc(636,422,676) ClicCasella(462,219,67) Tasto(56,915,420)"},
    {"preventivo", "Esc(913,300,287) ClicCasella(849,697,789) Invio(56,457,470) Alt(778,20,383)"},
    {"ddt", "ClicScheda(651,79,884) ClicTasto(417,313,397) Cifra(850,369,112) Mezzo(759,819,59) ClicTasto(848,346,442) "
            "ClicCasella(215,570,398) Tasto(345,625,368)"},
    {"preventivo", "ClicScheda(764,562,658) Cifra(842,912,435) Tasto(795,54,142) Alt(725,459,321)"},
    {"preventivo", "ClicScheda(651,79,884) ClicTasto(417,313,397) ClicCasella(215,570,398) Tasto(345,625,368)"},
    {"preventivo", "Esc(821,690,221) Mezzo(599,379,213) Tasto(748,420,181)"},
    {"ddt", "Alt(525,634,422) ClicCasella(811,244,611) Invio(266,969,549) Tasto(448,150,157)"},
    {"notacredito,preventivo", "ClicScheda(653,710,443) ClicCasella(220,575,531) Tasto(269,548,912)"},
    {"preventivo", "ClicScheda(228,634,905) ClicCasella(156,947,695) Alt(677,58,273)"},
    {"fattura", "ClicScheda(810,962,232) Cifra(80,793,351) Tasto(506,970,630) ClicCasella(745,110,847) Tasto(564,260,65)"},
    {"preventivo", "Avanti(810,942,248) ClicCasella(535,933,96) Tasto(686,688,376)"},
    {"preventivo", "Esc(523,658,627) Avanti(169,877,590) ShiftTab(970,55,382) Tasto(782,23,405)"},
    {"preventivo", "Scansione(117,393,938) ClicCasella(111,692,652) Modifica(506,22,729) ClicScheda(636,497,130)"},
    {"ddt", "ClicScheda(25,238,982) ClicCasella(247,905,793) Scansione(163,857,791) Mezzo(845,594,195) "
            "ClicTasto(610,248,304) Tab(89,475,123) Tasto(676,778,777)"},
    {"ddt", "Esc(302,37,759) Scansione(155,325,517) ClicScheda(22,46,402) Tab(426,938,394) Tendina(988,732,784) "
            "Modifica(886,612,609) ClicScheda(434,910,948) Scansione(461,770,652) ClicTasto(859,411,243) "
            "Tasto(39,996,636) ClicScheda(686,421,679) Tasto(396,105,40) Tab(739,250,276) ClicScheda(269,505,40) "
            "Scansione(195,984,888) ClicRiga(475,320,229) Invio(97,475,348) Invio(272,186,160) Cifre(67,464,482) "
            "Cifre(605,286,790) ClicRiga(681,867,565) Invio(742,812,201) ClicScheda(24,735,515) Spunta(458,65,585) "
            "ShiftTab(11,683,501) ClicCasella(257,985,756) Cifre(508,743,372) ClicRiga(332,462,4) "
            "ShiftTab(250,117,882) Tasto(531,288,431) Tasto(865,197,204)"},
    {"fattura,notacredito", "ClicScheda(947,82,629) Cifra(253,810,605) ClicTasto(857,711,591) Tasto(3,822,521)"},
    {"fattura", "Cifra(323,639,83) Esc(990,502,122) Richiama(150,846,691) Cifra(342,793,843) Tasto(308,200,175) "
                "Invio(747,831,825) Tasto(608,95,376)"},
    {"ddt", "Esc(8,839,370) Cifra(965,667,537) Invio(845,212,286) ClicTasto(170,323,505) Tasto(968,514,337) "
            "Tasto(344,573,157)"},
    {"fattura,notacredito", "Avanti(306,108,213) Mezzo(63,219,39) Scansione(166,671,241) ClicTasto(313,537,723) "
                            "Tasto(795,289,400)"},
    // The documents' keyboard never left in a box out of sight: a delivery note numbered on Esc
    // from its header goes back to the search there; a rows page shown again with its article
    // panel hidden.
    {"ddt", "Tasto(631,902,78) Avanti(381,670,625) ClicScheda(200,516,23) Esc(123,937,812) Tasto(130,792,666)"},
    {"fattura,notacredito", "Incolla(154,290,738) Invio(787,204,253) ClicCasella(606,801,5) ClicScheda(631,495,823) "
                            "ShiftTab(511,334,968) ClicScheda(559,385,453)"},
    // A price emptied by the letters typed into it: F10 "Aggiorna prezzo" grey until it is a figure.
    {"notacredito", "Scansione(427,186,886) Mezzo(64,133,548) Lettere(697,264,821) Alt(412,917,686)"},
    // The counter: a grey key in the row's parcels without an article, a tab's access key, a
    // figure pasted over the price after a window over it.
    {"banco", "Mezzo(96,810,70) Tasto(245,567,347) ShiftTab(406,658,258) Tasto(624,78,463)"},
    {"banco", "Mezzo(533,865,828) Avanti(521,984,905) Invio(426,818,492) Avanti(535,292,814) Alt(100,658,315)"},
    {"banco", "Scansione(821,756,732) Tab(563,583,18) Cifre(708,455,501) Sopra(481,654,514) Incolla(480,639,450) "
              "Invio(968,964,59)"},
    {"banco", "ClicCasella(236,823,141) Tasto(976,319,584)"},
    // The header's customer edit left for the foot and taken up again: the edit's keys, F4 grey.
    {"ddt,fattura,notacredito", "ClicScheda(714,816,422) ClicTasto(281,670,677) Lettere(715,6,746) ClicScheda(699,6,480) "
                                "ClicScheda(122,584,573) Tasto(872,408,832)"},
    // A load paid on the purchase VAT account, picked in the payment's list of accounts: that
    // payment is no VAT of the load's registration.
    {"carico,reso", "ClicScheda(48,384,92) ClicTasto(3,844,541) Scansione(768,537,208) Tendina(324,208,426) "
                    "ClicTasto(441,632,582)"},
    // A main menu's letter from a box whose leaving checks it: the menu opens over the box.
    {"giornale", "ClicCasella(688,816,7) Tab(599,285,131) Tab(599,285,131) Tab(725,129,181) Cifre(521,18,50) "
                 "Alt(211,250,926)"},
    // A registry's keys typed while its card loads act on the card loaded.
    {"clienti,fornitori", "Sopra(553,492,358) Avanti(837,129,164) Tasto(318,833,851)"},
    {"clienti", "ClicRiga(234,58,474) Avanti(74,215,826) Esc(484,957,689) Avanti(571,407,58) Lettere(987,785,495) "
                "Richiama(174,233,71) Tasto(858,676,307)"},
    // A supplier's card emptied from its notes shows its other data again for a new supplier.
    {"fornitori", "Avanti(270,339,107) ClicScheda(315,876,324) ClicTasto(195,288,942) Invio(425,427,375) "
                  "ClicScheda(325,626,897)"},
    {"fornitori", "Avanti(760,894,917) ClicScheda(54,759,164) ClicTasto(964,907,271) ClicTasto(465,185,878) "
                  "ClicScheda(567,296,629)"},
    // The order entry's variant boxes: F10 alone lit there.
    {"ordini", "ClicCasella(317,51,964) Tasto(387,837,184)"},
    {"ordini", "ClicCasella(44,933,843) Tasto(828,721,716)"},
    {"ordini", "ClicCasella(786,630,506) Tasto(665,676,192)"},
    {"ordini", "ClicCasella(83,612,465) Tasto(122,928,62)"},
    {"ordini", "Scansione(285,901,50) Mezzo(653,22,319) Tab(662,111,735) Tasto(327,603,408)"},
    {"ordini", "Mezzo(80,475,276) Avanti(965,433,771) Tasto(476,741,471)"},
    // The counter's payment tab: keys typed ahead of F2's recalculation wait for it; the parcels
    // with no article take a grey key's Alt and digit without a move.
    {"banco", "ClicScheda(660,90,492) Spunta(345,493,704) Avanti(785,650,144)"},
    {"banco", "ClicCasella(425,615,973) Alt(668,959,323)"},
    // A row of the sale being modified, its price corrected: F10's write-back grey.
    {"banco", "Scansione(658,102,418) Tasto(533,58,469) ClicRiga(451,761,45) ClicTasto(952,186,538) Tab(769,328,760) "
              "Cifre(749,811,8) Spunta(532,351,321) Alt(482,668,647)"},
    // The rows tab clicked while the payment tab's accounting card is open: Esc alone acts.
    {"banco", "ClicScheda(24,830,172) ClicTasto(674,792,912) ClicScheda(880,533,805) Tasto(454,420,179) Alt(429,427,300)"},
    // A code pasted into a figure box, then a kill and a sign-in: the sign-in goes through.
    {"ordini", "Mezzo(184,388,570) Riaccesso(834,559,431)"},
    {"ordini", "Invio(723,465,900) Mezzo(865,322,714) Riaccesso(405,876,162)"},
    {"ordini", "Spunta(825,391,770) Mezzo(177,616,261) Riaccesso(191,645,431)"},
    {"ordini", "Mezzo(647,778,882) Riaccesso(297,218,22)"},
    // A code pasted into a foot's figure box, then Alt and the digit of a grey key: nothing.
    {"fattura", "ClicScheda(584,691,579) Invio(505,35,350) Avanti(298,464,295) Cifra(186,477,572) Incolla(760,666,191) "
                "Alt(227,200,748)"},
    // A price typed, then the customer's last price clicked: the price is the last one.
    {"ddt", "Scansione(605,431,554) Cifra(688,753,615) ClicCasella(412,133,748)"},
    // F10 in a first variant box is lit only where it acts (no variant kind, no new sales row).
    {"ordini", "Scansione(581,742,13) ClicCasella(669,748,153) Alt(340,960,865)"},
    {"notacredito", "Scansione(336,833,663) ClicScheda(995,132,518) ClicTasto(773,754,172) ClicScheda(883,725,23) "
                    "Tendina(826,665,695) Avanti(822,620,915) Tasto(757,440,689)"},
    // The order entry's F1 and F3 take the quantity typed and set it back to 0; a stock variation
    // records the quantity alone.
    {"ordini", "Scansione(759,897,470) Tasto(250,101,7) Avanti(136,917,902) Tasto(110,655,915) Invio(630,937,130)"},
    // A box of the page just turned away from given the keyboard (a page's handler after an
    // acquisition, a focus given after keys typed ahead had turned the page): it stays in the
    // page shown.
    {"carico", "Tasto(494,923,26) ShiftTab(263,244,479) Scansione(204,868,311) Scansione(238,21,538) "
               "ClicScheda(149,810,568)"},
    {"carico", "Cifre(529,889,0) ClicTasto(340,92,825) ShiftTab(12,421,484) Scansione(446,867,710) Cifra(667,767,502) "
               "ClicScheda(757,616,803)"},
    {"banco", "ClicTasto(774,91,761) Avanti(918,835,682) Esc(216,997,997) Tasto(450,592,543) ClicScheda(45,585,776) "
              "Tasto(430,300,776)"},
    {"banco", "ClicScheda(406,954,769) ClicScheda(38,355,435) ClicTasto(594,591,299) ClicTasto(482,846,215) Tasto(823,937,100)"},
    // A row picked in the list, let go by the foot's save: back on the rows the article's code
    // takes the keyboard, and a search key leaves it there.
    {"carico", "ClicTasto(323,426,176) Avanti(875,74,126) ClicRiga(205,716,598) ClicScheda(917,692,613) "
               "Invio(655,754,599) ClicScheda(818,13,50) Avanti(183,996,451)"},
    // The goods receipt's F10 offering a changed barcode, pressed in a box that only shows a figure.
    {"ricevimento", "Alt(302,685,165) Incolla(603,953,63) ClicCasella(196,269,756) Tasto(735,387,399)"},
    // A used copy bought at the counter takes the company's used-book discount, whatever discount
    // was typed before F2.
    {"banco", "Scansione(704,496,405) Tasto(413,619,745) Cifra(80,325,966) Tasto(672,963,957)"},
    // The bookings' note lines: Alt and a grey key's digit in a locked row box does nothing, the
    // keyboard left in it.
    {"prenotazioni", "ClicScheda(394,267,94) Tasto(686,103,39) Invio(462,588,66) Alt(140,422,844)"},
    // F1 for a payment from a foot changed and not saved: the foot stays with its F4 "Salva" lit.
    {"ddt", "Esc(611,336,376) Cifra(41,563,839) ClicCasella(141,451,246) ClicTasto(526,222,525) Tasto(14,968,563)"},
    // The invoice foot's Alt+1, "F&1 Inserisce pagamenti" lit beside a grey "F1&1": F1's, its
    // payment page judged on its own step.
    {"fattura", "ClicScheda(401,922,173) Alt(11,81,611) Tasto(560,546,61) Tasto(315,817,822)"},
    // The next page from a foot changed and not saved: the foot stays with its F4 "Salva" lit.
    {"ddt", "Esc(328,580,651) Cifra(953,828,997) Avanti(896,191,716) Tab(980,185,688) Tasto(355,613,606)"},
    // A credit note's foot saved without a number by F4: F4 prints the label then.
    {"notacredito", "Esc(21,825,414) Invio(6,810,977) Invio(633,694,419) Cifre(312,593,129) ClicTasto(494,282,203) "
                    "Modifica(933,233,724) ClicTasto(122,431,974)"},
    // The order entry's quantity refused as its entry without an article sends the keyboard to the
    // code; the receipt's F10 offering a changed code, pressed where it only gives the focus back
    // (the list, the description).
    {"ordini", "Mezzo(392,851,265) Cifra(492,822,659) Tasto(141,170,357)"},
    {"ricevimento", "ClicCasella(365,187,659) Cifre(903,769,710) Tasto(520,134,331) Tasto(504,285,377)"},
    {"ricevimento", "Tasto(835,996,962) Esc(155,554,69) ClicCasella(886,473,656) Lettere(269,995,234) Tab(636,486,382) "
                    "Tasto(625,37,458)"},
    // Notes typed over the variant boxes, then a listed line clicked: the list keeps the keyboard.
    {"fattura,notacredito", "ClicTasto(334,9,376) Tab(657,214,464) Scansione(495,285,197) Cifre(714,959,812) "
                            "Mezzo(865,447,188) ClicTasto(806,905,255) Tab(785,904,439) ClicTasto(57,811,460) "
                            "ClicTasto(362,390,379) Invio(377,825,270) ClicRiga(185,687,625)"},
    // A counter row booked from the code box with an order for the generic supplier: back from the
    // question, the next article's F2 changes its minimum stock.
    {"banco", "Sopra(642,634,174) Tasto(509,577,923) ClicCasella(316,547,380) Cifre(29,3,339) Tasto(184,619,956) "
              "Avanti(710,603,440) Cifre(903,415,141) Invio(652,411,196) ClicTasto(314,867,350) Alt(682,971,949)"},
    // F8 on a selected bookings' row that is no used-book booking: grey, and it does nothing.
    {"prenotazioni", "ClicTasto(677,94,488) Avanti(46,619,523) ClicTasto(152,54,723) ClicRiga(452,526,393) Tasto(909,51,392)"},
    // A figure typed, then keys typed ahead: a comma and a digit into the box, F4 saving the foot,
    // which shows the box again as stored: the box holds all that was typed.
    {"preventivo", "ClicScheda(730,350,369) Cifra(568,637,18) Avanti(158,455,452) Invio(817,992,338)"},
    {"preventivo", "Esc(138,127,40) Cifra(893,982,666) Avanti(985,560,867) ClicCasella(633,498,606)"},
    {"carico", "ClicTasto(187,70,813) Invio(270,485,144) Spunta(862,886,220) Esc(160,415,675) ClicScheda(17,358,347) "
               "Cifre(980,689,499) Avanti(495,722,123) Tab(846,316,823)"},
    // A booking's payment amount typed, then a payment kind chosen: the choice empties the amount.
    {"prenotazioni", "ClicScheda(669,158,759) Cambia(117,986,500) Spunta(134,246,230) Esc(193,382,684) "
                     "ClicTasto(79,601,517) Cifre(735,604,230) Tendina(206,126,332) Tab(180,567,102)"},
    // A price typed, then a click on the supplier's last price (0 in a long run): the row's price
    // takes it.
    {"carico,reso", "Scansione(69,422,233) Cifra(902,996,752) ClicCasella(891,359,511)"},
    // An invoice shown, then one another workstation holds not taken over: the empty window has
    // the search's keys, F3 grey.
    {"fattura", "Riaccesso(297,218,22) ClicScheda(26,4,792) Cifre(160,165,804) Invio(461,613,620) "
                "Richiama(191,627,197) Tasto(893,788,865)"},
    // An invoice called up again from the search box during its header's edit: shown at rest, F4
    // prints its label.
    {"fattura", "ClicScheda(59,936,610) Avanti(14,721,155) Richiama(86,184,416) Tasto(91,670,168)"},
    // An article in hand, the document notes opened on the header page, then the rows page: the
    // row's F5 orders the article.
    {"fattura", "Scansione(576,931,326) ClicScheda(526,660,815) Tasto(126,270,837) ClicScheda(487,633,219) Alt(718,168,52)"},
    // The fiscal-form request on the other-data page, Enter walked on: no payment box takes the
    // keyboard and its F6, none being shown outside a payment.
    {"notacredito", "ClicCasella(627,197,386) Cifra(259,686,338) Cifre(276,698,651) Tasto(975,639,198) "
                    "ClicTasto(579,424,179) ClicScheda(92,45,556) Tendina(943,285,956) ClicScheda(332,804,16) "
                    "Richiama(175,733,101) ClicScheda(902,517,703) ClicCasella(986,622,486) ClicScheda(135,514,960) "
                    "Tasto(515,264,224) Invio(621,580,623) Invio(647,494,212) ClicScheda(487,633,219) "
                    "Tasto(82,291,210)"},
    // Back on a return's rows from its header with an article in hand: the article's keys, its F5
    // grey, not the header's "Inserisce pagamenti".
    {"reso", "Tasto(955,446,989) Lettere(999,39,410) Invio(10,45,528) Avanti(205,105,873) ClicCasella(908,190,866) "
             "ClicScheda(693,644,483) Incolla(187,363,58) Cifra(416,840,945) ClicCasella(324,696,590) "
             "Tasto(173,975,431) ClicScheda(520,369,438) Tab(892,800,873) Invio(5,744,410) Cifre(469,441,820) "
             "Tasto(851,835,746)"},
    // The counter's article code pasted over with one not in the registry: F9 empties it, then is
    // grey.
    {"banco", "Avanti(522,26,645) ClicCasella(180,717,477) Incolla(535,798,227) Alt(366,635,332) Tasto(305,388,445)"},
    // A used copy sold in the bookings with no sale discount in the company: the discount typed
    // is the one written.
    {"prenotazioni",
     "ClicScheda(124,755,113) Scansione(313,495,796) Avanti(328,593,571) Cifra(73,505,118) ClicCasella(128,445,945) "
     "ClicTasto(369,93,422)"},
    // A code pasted into a coded list of the other-data page, longer than its header column: F4
    // refuses it naming the box, nothing written.
    {"preventivo", "ClicScheda(571,775,513) ClicRiga(282,513,996) ClicCasella(92,255,485) Tendina(823,771,611) "
                   "Spunta(582,145,484) Spunta(279,758,554) Cifre(327,767,890) Mezzo(787,900,257) "
                   "Avanti(598,758,85)"},
    // The counter's quantity typed, then Esc typed ahead: the row entry starts again at 1 and the
    // last article sold comes back with its own quantity.
    {"banco", "Scansione(799,262,218) Cifre(478,698,490) Avanti(740,365,562) ShiftTab(107,171,39)"},
    // A used-book booking selected in the list: F6 has no gift delivery nor history there, grey.
    {"prenotazioni", "Avanti(247,405,52) Scansione(809,221,909) ClicTasto(205,681,938) Tasto(444,554,887) "
                     "Scansione(298,203,27) ClicScheda(482,551,543) Tasto(148,534,424)"},
    // A discount typed ahead and taken back by Backspace: the emptied box shows "0", its own rule.
    {"banco", "Tasto(201,521,542) Invio(20,776,218) Avanti(627,827,140) Invio(191,898,997)"},
    {"ricevimento", "Tasto(61,347,735) Esc(956,258,58) Invio(504,95,622) Avanti(167,794,31) ClicCasella(269,357,452)"},
    // The catalogue left from a new article's figures page: the card back on its first page, no
    // order section opened behind the disabled card, F10 "Crea barcode" making one there.
    {"articoli", "Esc(462,319,418) Tasto(81,210,818) ClicScheda(293,9,314) Tasto(725,989,309) Tasto(746,829,555)"},
    // A letter typed in the supplier box after its list was refreshed, completed to the refresh
    // entry, then a search key's message: the list stays closed, the keyboard in the code box.
    {"articoli", "Esc(957,461,995) Tasto(998,421,957) Tendina(532,257,699) Lettere(252,515,566) Tasto(775,770,263) "
                 "Lettere(111,739,991)"},
    // A posted load recalled, other expenses pasted and its invoice number emptied, saved from the
    // tab's question: the number stays and the VAT summary holds the expenses.
    {"carico", "Richiama(343,240,255) Tasto(331,954,285) ClicTasto(825,857,705) Modifica(19,28,104) Cifra(279,649,878) "
               "Lettere(656,332,931) Incolla(411,881,299) Richiama(981,586,202) ClicCasella(24,531,438) "
               "Tab(169,991,25) Modifica(396,361,353) ClicScheda(337,23,223) Invio(827,568,300)"},
    // A document called up again by its number with Esc typed ahead: shown whole, then closed;
    // F8 of the search asks the working date.
    {"fattura,preventivo", "ClicScheda(951,404,837) Avanti(81,121,609) Alt(827,495,475)"},
    // A school pasted into the bookings' header, the header saved, F8 grey with no adoptions to
    // list: the row input cleared as the key's procedure has it, whatever its caption.
    {"prenotazioni", "Mezzo(851,755,369) ClicTasto(794,741,457) Tasto(73,142,889)"},
    // A delivery note numbered by F4 from its number's section: F4 grey after it gives no number again.
    {"ddt", "Avanti(984,892,129) Cifra(711,615,939) ClicScheda(924,332,562) Invio(136,912,998) Modifica(179,661,145) "
            "Scansione(547,461,752) Tasto(289,32,874) Tasto(630,41,434)"},
    // A booking put in the envelope, the operation called up again by its number: F9 of the
    // header, lit, mails the customer (here says the company has no address).
    {"prenotazioni", "Tasto(3,0,1) Scansione(0,0,0) Tasto(3,0,1) ClicRiga(0,0,1) Tasto(10,0,1) ClicScheda(0,0,1) "
                     "Richiama(0,1,0) Tasto(8,0,1)"},
    // A numbered delivery note's number confirmed again by F4 from the receipt box of the other
    // data: F7, F8 and F9 grey there with their captions, as they print nothing on that page.
    {"ddt", "Esc(491,41,670) Esc(877,240,716) ClicCasella(188,964,999) Mezzo(667,296,746) Cifre(105,793,843) "
            "Invio(818,398,829) ClicScheda(17,443,530) Mezzo(94,632,76) Invio(237,168,547) Avanti(415,553,526) "
            "Tasto(447,90,168)"},
    // A supplier saved with its order-file type, then its notes ended asking for the customer code
    // it gave the shop, "Sì": the notes give way to that box, and the other data's page clicked
    // later gives the keyboard to a box shown.
    {"fornitori", "Riaccesso(763,661,427) ClicScheda(473,473,824) Lettere(677,293,799) Tasto(410,40,855) "
                  "Riaccesso(66,98,798) Tasto(191,250,276) Avanti(747,337,596) Alt(383,400,98) ClicScheda(860,179,697)"},
    // The header opened by F1 and left for the foot: Enter in the second card keeps the keyboard
    // there, the customer name being out of sight on the header.
    {"preventivo", "ClicScheda(414,904,489) Tasto(88,780,404) ClicScheda(770,439,660) ClicTasto(46,757,295) "
                   "ClicCasella(852,600,380) Invio(648,42,34) Invio(439,219,657)"},
    // The counter's price typed, then Esc, F4 and Enter typed ahead: the row cleared, the last
    // article sold brought back with its own price, the keyboard in the price again.
    {"banco", "Avanti(951,185,126) Avanti(642,106,282) Invio(605,236,984)"},
    // A booking's note being typed, another page clicked: refused, the note goes on on the rows
    // page until Esc ends it.
    {"prenotazioni", "ClicScheda(989,955,223) Tasto(334,581,127) Invio(405,588,827) ClicScheda(160,748,811) "
                     "ClicTasto(861,650,392) ClicCasella(26,853,68) Incolla(738,230,611) Esc(386,450,814)"},
    // A new article with no barcode on the stock page: F10 reads the bookings recount it runs
    // there, pressed again after the recount showed the card again.
    {"articoli", "Incolla(625,916,69) Cifre(576,151,606) Tasto(432,333,120) Sopra(994,884,484) ClicTasto(783,528,381) "
                 "Invio(802,111,830) ClicScheda(475,7,781) ClicScheda(870,969,772) Sopra(107,543,849) Tab(180,257,434) "
                 "ClicScheda(676,41,567) Cambia(45,984,953) Modifica(916,269,63) Invio(22,745,383) Invio(576,832,772) "
                 "Modifica(906,873,543) Tasto(370,496,293) Incolla(382,867,456) Invio(161,580,697) Tasto(807,259,276) "
                 "ClicTasto(438,138,978) Tasto(625,705,745)"},
    // Alt and the digit of a grey key's caption in a row's figure box with no article: nothing,
    // the keyboard left in the box.
    {"ddt,fattura", "ClicCasella(242,170,158) Lettere(378,71,659) Avanti(270,543,170) Alt(791,258,939)"},
    // The payment's amount showing the window's 0, clicked at its end and digits typed: the first
    // digit replaces the 0.
    {"ddt,fattura,notacredito", "Esc(847,987,187) Tasto(924,169,441) Spunta(394,326,916) Avanti(80,638,666) "
                                "Invio(279,328,337) Tab(229,47,587) ShiftTab(571,987,794) Cifra(827,281,290)"},
    // The counter's receipt group entered on the payment page, then F1 or F5: the amount's keys
    // are grey there.
    {"banco", "Incolla(220,167,701) Invio(104,441,883) Tasto(555,745,80) ClicScheda(350,200,567) Spunta(150,692,920) "
              "ShiftTab(809,508,813) Tasto(385,192,628)"},
    {"banco", "Avanti(829,569,109) ClicScheda(859,823,326) ClicCasella(558,849,297) Tasto(114,930,794)"},
    // A payment's row double-clicked, then a lit key's Alt+letter: the key is judged once its
    // button, drawn down, has clicked.
    {"fattura", "ClicScheda(68,734,642) ClicRiga(542,491,640) Alt(769,218,188)"},
    // The document's row written and double-clicked, then an Alt+letter: the double click has
    // clicked the row, whose keys the bar shows, and the letter's key is judged once it has acted.
    {"ddt,fattura,notacredito,preventivo", "Scansione(0,0,0) Tasto(8,0,0) ClicRiga(0,0,0) Alt(6,0,0)"},
};

// The sample copies' every key on each page it is lit on: the header with an operation, the
// summary and the other data (the keys once lit there without an action: the header's F1, the
// summary's F1, F3, F8, F9 and F10, the previous page's keys on the other data).
std::vector<std::pair<QString, QString>> trovate() {
    std::vector<std::pair<QString, QString>> v;
    for (int pagina : {0, 2, 3})
        for (int k = 1; k <= 11; ++k)
            v.emplace_back(s("saggi"), QStringLiteral("ClicScheda(0,%1,1) Tasto(%2,0,1)").arg(pagina).arg(k - 1));
    for (const Trovata& t : kTrovate)
        for (const QString& w : s(t.finestre).split(QLatin1Char(',')))
            v.emplace_back(w, s(t.passi));
    return v;
}

// The seed of the commit built: its first eight hexadecimal digits (none without git), or the
// one VELMO_PASSEGGIATE_SEME gives, to try another commit's seed without building it.
std::optional<quint32> semeDelCommit() {
    if (qEnvironmentVariableIsSet("VELMO_PASSEGGIATE_SEME"))
        return quint32(qEnvironmentVariable("VELMO_PASSEGGIATE_SEME").toUInt());
    const QString commit = QStringLiteral(VELMO_COMMIT);
    bool ok = false;
    const quint32 seme = commit.left(8).toUInt(&ok, 16);
    if (ok)
        return seme;
    return std::nullopt;
}

} // namespace

// The walks' copies of their starts go with the run; those of the findings stay for their replays.
class Sgombra : public ::testing::Environment {
    void TearDown() override { sgombra(); }
};
[[maybe_unused]] const ::testing::Environment* const sgombra_ = ::testing::AddGlobalTestEnvironment(new Sgombra);

// Three walks of every window from fixed seeds, and one from the commit's seed.
TEST(Passeggiate, SemiFissi) {
    prepara();
    passi::ConModifiche modifiche;
    for (const QString& nome : qEnvironmentVariable("VELMO_PASSEGGIATE_FINESTRE").split(QLatin1Char(','), Qt::SkipEmptyParts))
        EXPECT_TRUE(finestra(nome)) << "nessuna finestra " << nome.toStdString();
    std::vector<quint32> semi{11u, 29u, 47u};
    if (const auto c = semeDelCommit()) {
        std::printf("passeggiate: seme del commit %s: %u\n", VELMO_COMMIT, *c);
        semi.push_back(*c);
    }
    for (const Finestra& w : scelte())
        for (quint32 seme : semi) {
            SCOPED_TRACE(std::string(w.nome) + " " + std::to_string(seme));
            corsa(w, seme + quint32(w.nome[0]), 40);
        }
}

// A walk's start put back: what the walk wrote to the company archive and the drives goes, the
// working date and the walks' counters are as they were, and the copy stays for another replay.
TEST(Passeggiate, LArchivioDellInizioSiRimette) {
    prepara();
    const QString cartella = QDir(copie::cartellaCorsa()).filePath(s("prova-rimette"));
    const QDate giorno = velmo::ctx().DATAlavoro;
    int& contatore = copie::contatore("prova", 5);
    ASSERT_TRUE(copie::salva(cartella));
    const QString fatto = QDir(velmo::files::drivesRoot()).filePath(s("passeggiate-prova.txt"));
    {
        QFile f(fatto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    passi::archivio().execute(s("UPDATE vlm_cl SET fido = 123 WHERE CODICE = 'C0001'"));
    velmo::ctx().DATAlavoro = giorno.addDays(3);
    contatore = 9;
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_TRUE(copie::rimette(cartella)) << volta;
        EXPECT_EQ(passi::archivio().scalar(s("SELECT fido FROM vlm_cl WHERE CODICE = 'C0001'")).toInt(), 0) << volta;
        EXPECT_FALSE(QFile::exists(fatto)) << volta;
        EXPECT_EQ(velmo::ctx().DATAlavoro, giorno) << volta;
        EXPECT_EQ(copie::contatore("prova", 5), 5) << volta;
        passi::archivio().execute(s("UPDATE vlm_cl SET fido = 7 WHERE CODICE = 'C0001'"));
    }
    ASSERT_TRUE(copie::rimette(cartella));
    copie::sgombra({s("prova-rimette")});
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
    // A seed above the largest int is a seed too, as the fixed seeds' run reads it.
    const quint32 primo = qEnvironmentVariable("VELMO_PASSEGGIATE_SEME").toUInt();
    for (const Finestra& w : scelte()) {
        int fatti = 0, cadute = 0;
        for (quint32 seme = primo; fatti < quanti && cadute < 3; ++seme)
            if (!corsa(w, seme, std::min(lunghezza, quanti - fatti), &fatti))
                ++cadute;
        std::printf("passeggiate: %s, %d passi\n", w.nome, fatti);
    }
}

// A button pressed by its letter clicks on a timer after it is drawn down: the step waits for the
// click, or the window may be closed under the click still to come (and its action run on a
// window gone). So it does after a list's row double-clicked by an earlier step.
TEST(Passeggiate, UnPassoAttendeIlClicDelBottonePremutoDallaLettera) {
    static const auto alt4 = [] { ASSERT_TRUE(conformita::tastiera_x::batte({{Qt::Key_4, Qt::AltModifier}})); };
    const struct {
        const char* come;
        void (*preme)(QPushButton&, QTableWidget&);
    } casi[] = {
        {"Alt+4 dalla tastiera", [](QPushButton&, QTableWidget&) { alt4(); }},
        {"animateClick", [](QPushButton& b, QTableWidget&) { b.animateClick(); }},
        {"Alt+4 dopo un doppio clic su una riga",
         [](QPushButton&, QTableWidget& l) {
             doppioClic(l.viewport(), l.visualItemRect(l.item(0, 0)).center());
             ASSERT_TRUE(conformita::quiete());
             alt4();
         }},
    };
    // The keyboard given back to the window that had it, for the walks that follow.
    QPointer<QWidget> prima = QApplication::activeWindow();
    struct Restituisce {
        QPointer<QWidget>& w;
        ~Restituisce() {
            if (!w)
                return;
            w->activateWindow();
            conformita::attendi([this] { return w && w->isActiveWindow(); });
        }
    } restituisce{prima};
    for (const auto& c : casi) {
        QWidget finestra;
        auto* b = new QPushButton(s("F&4 Acquisisce Buoni"), &finestra);
        auto* righe = new QTableWidget(1, 1, &finestra);
        righe->setItem(0, 0, new QTableWidgetItem(s("QUAD01")));
        righe->move(0, b->sizeHint().height() + 4);
        int clic = 0;
        QObject::connect(b, &QPushButton::clicked, [&clic] { ++clic; });
        finestra.show();
        finestra.activateWindow();
        ASSERT_TRUE(conformita::attendi([&] { return finestra.isActiveWindow(); })) << c.come;
        ASSERT_TRUE(conformita::quiete()) << c.come;
        c.preme(*b, *righe);
        EXPECT_TRUE(conformita::quiete()) << c.come;
        EXPECT_EQ(clic, 1) << c.come;
    }
}

// The walk's double click on a list's row is what the window system brings of a person's: the
// row clicked and double-clicked as often, and no button left held.
TEST(Passeggiate, IlDoppioClicDellaPasseggiataEQuelloDiUnaPersona) {
    QPointer<QWidget> prima = QApplication::activeWindow();
    QWidget finestra;
    auto* righe = new QTableWidget(1, 1, &finestra);
    righe->setItem(0, 0, new QTableWidgetItem(s("QUAD01")));
    // Where the pointer finds it: beside the program's main window, over nothing.
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    finestra.setGeometry(schermo.right() - 240, schermo.bottom() - 130, 220, 110);
    righe->setGeometry(0, 0, 220, 110);
    finestra.show();
    finestra.raise();
    finestra.activateWindow();
    ASSERT_TRUE(conformita::attendi([&] {
        return finestra.isActiveWindow() && finestra.windowHandle()->isExposed() &&
               QApplication::widgetAt(righe->viewport()->mapToGlobal(righe->viewport()->rect().center())) == righe->viewport();
    }));
    ASSERT_TRUE(conformita::quiete());
    const QPoint dove = righe->visualItemRect(righe->item(0, 0)).center();
    struct Conta {
        int clic = 0, doppi = 0;
        bool operator==(const Conta&) const = default;
    };
    auto conta = [&](const std::function<void()>& fa) {
        Conta c;
        const auto a = QObject::connect(righe, &QTableWidget::cellClicked, [&c] { ++c.clic; });
        const auto b = QObject::connect(righe, &QTableWidget::cellDoubleClicked, [&c] { ++c.doppi; });
        fa();
        EXPECT_TRUE(conformita::quiete());
        QObject::disconnect(a);
        QObject::disconnect(b);
        return c;
    };
    // A person's, through the X server: two clicks well within the double click's time, however
    // busy the machine.
    QStyleHints* suggerimenti = QGuiApplication::styleHints();
    const int intervallo = suggerimenti->mouseDoubleClickInterval();
    suggerimenti->setMouseDoubleClickInterval(5000);
    const Conta persona = conta([&] {
        const QPoint schermo = righe->viewport()->mapToGlobal(dove);
        ASSERT_TRUE(conformita::tastiera_x::clic(schermo));
        ASSERT_TRUE(conformita::tastiera_x::clic(schermo));
    });
    suggerimenti->setMouseDoubleClickInterval(intervallo);
    ASSERT_EQ(persona.doppi, 1) << "il doppio clic della persona non arriva come tale (clic " << persona.clic << ")";
    const Conta passeggiata = conta([&] { doppioClic(righe->viewport(), dove); });
    EXPECT_EQ(passeggiata.clic, persona.clic);
    EXPECT_EQ(passeggiata.doppi, persona.doppi);
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton) << "il tasto del mouse resta premuto";
    if (prima) {
        prima->activateWindow();
        conformita::attendi([&] { return prima && prima->isActiveWindow(); });
    }
}

// A walk replayed, from the archive its report names (VELMO_PASSEGGIATE_ARCHIVIO) or the sample
// company; walks of other windows before it, separated by ";", replay what a run did before it.
TEST(Passeggiate, Ripeti) {
    const QString testo = qEnvironmentVariable("VELMO_PASSEGGIATE_RIPETI");
    if (testo.isEmpty())
        GTEST_SKIP() << "VELMO_PASSEGGIATE_RIPETI non impostata";
    prepara();
    passi::ConModifiche modifiche;
    // The archive the failing walk started from, as its report names it.
    if (const QString da = qEnvironmentVariable("VELMO_PASSEGGIATE_ARCHIVIO"); !da.isEmpty()) {
        ASSERT_TRUE(copie::rimette(da)) << "l'archivio " << da.toStdString() << " non si rimette";
    }
    for (const QString& pezzo : testo.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int due = int(pezzo.indexOf(QLatin1Char(':')));
        ASSERT_GT(due, 0) << "atteso \"finestra: passi\"";
        const QString nome = pezzo.left(due).trimmed();
        // The walks a run took before, by their seeds ("semi 11-14/80"), rebuild what it left.
        static const QRegularExpression semi(s("^\\s*semi (\\d+)(?:-(\\d+))?/(\\d+)\\s*$"));
        if (const QRegularExpressionMatch m = semi.match(pezzo.mid(due + 1)); m.hasMatch()) {
            const Finestra* w = finestra(nome);
            ASSERT_TRUE(w) << "nessuna finestra " << nome.toStdString();
            const quint32 da = m.captured(1).toUInt(), a = m.captured(2).isEmpty() ? da : m.captured(2).toUInt();
            for (quint32 seme = da; seme <= a; ++seme)
                cammina(*w, genera(seme, m.captured(3).toInt()));
            continue;
        }
        const auto v = leggi(pezzo.mid(due + 1));
        ASSERT_TRUE(v) << "passi non letti: " << pezzo.mid(due + 1).toStdString();
        const Finestra* w = finestra(nome);
        ASSERT_TRUE(w) << "nessuna finestra " << nome.toStdString();
        const Esito e = cammina(*w, *v);
        for (const QString& n : e.note)
            std::printf("passeggiate: noto: %s\n", qPrintable(n));
        EXPECT_LT(e.caduta, 0) << nome.toStdString() << ": " << nomeControllo(e.violazione.controllo) << " dopo il passo "
                               << e.caduta + 1 << ": " << e.violazione.testo.toStdString()
                               << "\nmessaggi: " << e.messaggi.join(s(" | ")).toStdString();
    }
}

TEST(Passeggiate, Trovate) {
    prepara();
    ASSERT_TRUE(rimettePreparato());
    passi::ConModifiche modifiche;
    for (const auto& [nome, testo] : trovate()) {
        const Finestra* w = finestra(nome);
        ASSERT_TRUE(w) << "nessuna finestra " << nome.toStdString();
        const auto v = leggi(testo);
        ASSERT_TRUE(v) << testo.toStdString();
        const Esito e = cammina(*w, *v);
        EXPECT_LT(e.caduta, 0) << nome.toStdString() << ": " << testo.toStdString() << "\n"
                               << nomeControllo(e.violazione.controllo) << ": " << e.violazione.testo.toStdString()
                               << "\nmessaggi: " << e.messaggi.join(s(" | ")).toStdString();
    }
}
