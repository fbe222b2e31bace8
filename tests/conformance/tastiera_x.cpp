#include "tastiera_x.h"

#include "guardiano.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace conformita::tastiera_x {

namespace {

xcb_connection_t* connessione() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X key symbol of a Qt key, as the keyboard's unshifted column reads it.
std::optional<quint32> simbolo(int tasto) {
    if (tasto >= Qt::Key_F1 && tasto <= Qt::Key_F24)
        return 0xffbeu + quint32(tasto - Qt::Key_F1);
    if (tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
        return quint32('a' + (tasto - Qt::Key_A));
    if ((tasto >= Qt::Key_0 && tasto <= Qt::Key_9) || tasto == Qt::Key_Comma || tasto == Qt::Key_Period ||
        tasto == Qt::Key_Space || tasto == Qt::Key_Minus)
        return quint32(tasto);
    static const std::map<int, quint32> speciali{
        {Qt::Key_Return, 0xff0d}, {Qt::Key_Enter, 0xff8d}, {Qt::Key_Tab, 0xff09},   {Qt::Key_Backtab, 0xff09},
        {Qt::Key_Escape, 0xff1b}, {Qt::Key_Backspace, 0xff08}, {Qt::Key_Delete, 0xffff}, {Qt::Key_Home, 0xff50},
        {Qt::Key_End, 0xff57},    {Qt::Key_Left, 0xff51},   {Qt::Key_Up, 0xff52},    {Qt::Key_Right, 0xff53},
        {Qt::Key_Down, 0xff54},   {Qt::Key_Insert, 0xff63}, {Qt::Key_PageUp, 0xff55}, {Qt::Key_PageDown, 0xff56}};
    const auto it = speciali.find(tasto);
    if (it == speciali.end())
        return std::nullopt;
    return it->second;
}

// The key code of each symbol on the server's keyboard, read once.
const std::map<quint32, xcb_keycode_t>& codici(xcb_connection_t* c) {
    static std::map<quint32, xcb_keycode_t> m;
    if (!m.empty())
        return m;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int n = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* r =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(n)), nullptr);
    if (!r)
        return m;
    const xcb_keysym_t* simboli = xcb_get_keyboard_mapping_keysyms(r);
    for (int i = 0; i < n; ++i) {
        const xcb_keysym_t k = simboli[i * r->keysyms_per_keycode];
        if (k && !m.count(k))
            m[k] = xcb_keycode_t(setup->min_keycode + i);
    }
    free(r);
    return m;
}

} // namespace

bool batte(const std::vector<Battuta>& tasti) {
    xcb_connection_t* c = connessione();
    if (!c)
        return false;
    // The keyboard of a window the desktop is still giving it to (a window manager on a busy
    // machine activates a window later than the program shows it): the keys wait for it, as a
    // person's wait for the window to take them.
    xcb_window_t fuoco = XCB_NONE;
    const auto haFuoco = [&] {
        xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        if (!f)
            return false;
        fuoco = f->focus;
        free(f);
        return fuoco != XCB_NONE && fuoco != XCB_INPUT_FOCUS_POINTER_ROOT;
    };
    if (!haFuoco() && !attendi(haFuoco))
        return false;
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::vector<std::pair<xcb_keycode_t, quint16>> battute;
    for (const Battuta& b : tasti) {
        const std::optional<quint32> k = simbolo(b.tasto);
        const auto& m = codici(c);
        const auto it = k ? m.find(*k) : m.end();
        if (it == m.end())
            return false;
        quint16 stato = 0;
        if (b.modificatori & Qt::ShiftModifier || b.tasto == Qt::Key_Backtab)
            stato |= XCB_MOD_MASK_SHIFT;
        if (b.modificatori & Qt::ControlModifier)
            stato |= XCB_MOD_MASK_CONTROL;
        if (b.modificatori & Qt::AltModifier)
            stato |= XCB_MOD_MASK_1;
        battute.emplace_back(it->second, stato);
    }
    for (const auto& [codice, stato] : battute)
        for (quint8 tipo : {quint8(XCB_KEY_PRESS), quint8(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t e{};
            e.response_type = tipo;
            e.detail = codice;
            e.time = XCB_CURRENT_TIME;
            e.root = radice;
            e.event = fuoco;
            e.child = XCB_NONE;
            e.state = stato;
            e.same_screen = 1;
            xcb_send_event(c, 0, fuoco, tipo == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char*>(&e));
        }
    xcb_flush(c);
    return true;
}

bool tastieraSu(const QWidget* w) {
    xcb_connection_t* c = connessione();
    if (!c || !w)
        return false;
    xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!f)
        return false;
    const xcb_window_t fuoco = f->focus;
    free(f);
    return fuoco == xcb_window_t(w->window()->winId());
}

namespace {
// The major opcode of the input extension, whose events carry the pointer's buttons to Qt.
quint8 estensioneInput(xcb_connection_t* c) {
    static const quint8 codice = [c] {
        const char nome[] = "XInputExtension";
        xcb_query_extension_reply_t* r =
            xcb_query_extension_reply(c, xcb_query_extension(c, quint16(sizeof nome - 1), nome), nullptr);
        const quint8 o = r && r->present ? r->major_opcode : 0;
        free(r);
        return o;
    }();
    return codice;
}

// Counts the button releases the program reads from the server, whatever its windows make of
// them (a box made disabled by its press, a modal window opened by it), and the presses its
// widgets were given.
class Rilasci : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Rilasci(quint8 input) : input_(input) {}
    int n = 0, premuti = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        premuti += e->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(messaggio);
        const int genere = e->response_type & 0x7f;
        if (genere == XCB_BUTTON_RELEASE)
            ++n;
        // A release of the input extension (its event 5).
        if (const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            genere == XCB_GE_GENERIC && input_ && g->extension == input_ && g->event_type == 5)
            ++n;
        return false;
    }

private:
    quint8 input_;
};
} // namespace

bool clic(const QPoint& p, int tasto) {
    // The pointer is another client of the server, whose input may reach the program after a
    // marker of its own: the click is there once the program has read its release and given its
    // press to the window under it (a window blocked by a modal one is given none).
    xcb_connection_t* c = connessione();
    if (!c)
        return false;
    Rilasci rilasci(estensioneInput(c));
    qApp->installNativeEventFilter(&rilasci);
    qApp->installEventFilter(&rilasci);
    struct Via {
        Rilasci& r;
        ~Via() {
            qApp->removeNativeEventFilter(&r);
            qApp->removeEventFilter(&r);
        }
    } via{rilasci};
    QStringList a;
    // A move to where the pointer stands already never ends its wait.
    if (QCursor::pos() != p)
        a << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(p.x()) << QString::number(p.y());
    // Pressed and released at once: a click's own wait between clicks would only slow the run.
    a << QStringLiteral("mousedown") << QString::number(tasto) << QStringLiteral("mouseup") << QString::number(tasto);
    return QProcess::execute(QStringLiteral("xdotool"), a) == 0 &&
           attendi([&] { return rilasci.n > 0 && (rilasci.premuti > 0 || QApplication::activeModalWidget()); });
}

} // namespace conformita::tastiera_x
