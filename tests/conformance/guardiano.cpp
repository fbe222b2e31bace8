#include "guardiano.h"

#include "articles/catalogo.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "support/testi_leggibili.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QAbstractNativeEventFilter>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>
#include <gtest/gtest.h>

#include <memory>

using namespace velmo;

namespace conformita {

namespace {

struct Chiamata {
    QString testo;
    int flags = 0;
};
std::vector<Chiamata>& aperte() {
    static std::vector<Chiamata> v;
    return v;
}
std::vector<Messaggio>& mostrati() {
    static std::vector<Messaggio> v;
    return v;
}
int& stampanti() {
    static int n = 0;
    return n;
}

QStringList richiesti(int flags) {
    const QString ok = QStringLiteral("OK"), annulla = QStringLiteral("Annulla"), si = QStringLiteral("Sì"),
                  no = QStringLiteral("No"), riprova = QStringLiteral("Riprova");
    switch (flags & 7) {
    case dialogs::vbOKCancel: return {ok, annulla};
    case dialogs::vbAbortRetryIgnore: return {QStringLiteral("Interrompi"), riprova, QStringLiteral("Ignora")};
    case dialogs::vbYesNoCancel: return {si, no, annulla};
    case dialogs::vbYesNo: return {si, no};
    case dialogs::vbRetryCancel: return {riprova, annulla};
    default: return {ok};
    }
}

QString nomeBottone(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Cancel: return QStringLiteral("Annulla");
    case QMessageBox::Yes: return QStringLiteral("Sì");
    case QMessageBox::No: return QStringLiteral("No");
    case QMessageBox::Abort: return QStringLiteral("Interrompi");
    case QMessageBox::Retry: return QStringLiteral("Riprova");
    case QMessageBox::Ignore: return QStringLiteral("Ignora");
    default: return QStringLiteral("?%1").arg(int(b));
    }
}

// The Qt dialogs, with each message box's call noted for the box the guard finds on screen.
class Registrante : public dialogs::Provider {
public:
    explicit Registrante(std::unique_ptr<dialogs::Provider> reale) : reale_(std::move(reale)) {}
    int msgBox(const QString& text, int flags, const QString& title) override {
        aperte().push_back({text, flags});
        struct Chiude {
            ~Chiude() { aperte().pop_back(); }
        } chiude;
        return reale_->msgBox(text, flags, title);
    }
    std::optional<QString> inputBox(const QString& p, const QString& t, const QString& d) override {
        return reale_->inputBox(p, t, d);
    }
    QString fileOpen(const dialogs::FileDialogRequest& r) override { return reale_->fileOpen(r); }
    QString fileSave(const dialogs::FileDialogRequest& r) override { return reale_->fileSave(r); }
    std::optional<QColor> chooseColor(const QColor& c) override { return reale_->chooseColor(c); }
    // No printer of the machine is used: the choice is the current one, as a person pressing Enter.
    QString choosePrinter(const QString& current) override {
        ++stampanti();
        return current;
    }
    QList<dialogs::PrinterInfo> printers() override {
        ++stampanti();
        return {{QStringLiteral("Ufficio"), true}, {QStringLiteral("Epson Ricevute"), false}};
    }
    void runModal(Form& form) override { reale_->runModal(form); }

private:
    std::unique_ptr<dialogs::Provider> reale_;
};

// Notes the box the first time the guard sees it.
void nota(QMessageBox* box) {
    if (box->property("conformita_vista").toBool())
        return;
    box->setProperty("conformita_vista", true);
    Messaggio m;
    m.testo = box->text();
    if (!aperte().empty())
        m.chiesti = richiesti(aperte().back().flags);
    for (QAbstractButton* b : box->buttons())
        m.mostrati << nomeBottone(box->standardButton(b));
    // What the box shows reads as the program wrote it.
    for (const QString& t : {box->text(), box->windowTitle()})
        if (const QStringList g = velmo::testing::letturaLatin1(t); !g.isEmpty())
            ADD_FAILURE() << "messaggio \"" << t.toStdString() << "\" illeggibile: "
                          << g.join(QStringLiteral(", ")).toStdString();
    mostrati().push_back(m);
}

void tasto(QWidget* w, int k) {
    QTest::keyClick(w, Qt::Key(k));
}

// The modal window in front: a modal box or window, or a program window running modally inside
// the main window's area (a window first opened there and then asked for modally).
QWidget* modaleInCorso(const QWidget* tranne = nullptr) {
    if (QWidget* w = QApplication::activeModalWidget(); w && w != tranne)
        return w;
    for (Form* f : forms::openForms())
        if (f->isModal() && f->isVisible() && f != tranne)
            return f;
    return nullptr;
}

} // namespace

void installaDialoghiReali() { dialogs::setProvider(std::make_unique<Registrante>(dialogs::makeQtProvider())); }

int stampantiChieste() { return stampanti(); }

std::vector<Messaggio> messaggiMostrati() {
    std::vector<Messaggio> v;
    v.swap(mostrati());
    return v;
}

Guardiano::Guardiano() : timer_(new QTimer(this)) {
    timer_->setInterval(25);
    connect(timer_, &QTimer::timeout, this, [this] { giro(); });
    timer_->start();
}

Guardiano::~Guardiano() = default;

void Guardiano::accoda(Risposta r) { coda_.push_back(std::move(r)); }

bool Guardiano::libero() const { return coda_.empty() && !modaleInCorso(inProva); }

bool Guardiano::attendeChiusura(int prima, int ms) {
    return attendi([&] { return chiuse.size() > prima && libero(); }, ms);
}

Guardiano::Risposta Guardiano::premi(int bottone) {
    return [bottone](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        QAbstractButton* b = box->button(QMessageBox::StandardButton(bottone));
        if (!b)
            return false;
        b->setFocus();
        tasto(b, Qt::Key_Space);
        return true;
    };
}

Guardiano::Risposta Guardiano::guarda(std::function<void(QWidget*)> f) {
    return [f](QWidget* w) {
        f(w);
        return false;
    };
}

Guardiano::Risposta Guardiano::sceltaCliente(const QString& codice) {
    const QString scelta = ctx().PERCORSOprogramma + QStringLiteral("\\") + ctx().UTENTEcorrente + QStringLiteral("SELcliente");
    return [scelta, codice](QWidget* w) {
        auto* p = qobject_cast<Form*>(w);
        if (!p || p->formName() != QLatin1String("frmComodo"))
            return false;
        p->Unload(); // leaving it writes "nothing chosen", which the choice replaces
        files::writeLine(scelta, codice);
        return true;
    };
}

void Guardiano::giro() {
    QWidget* w = modaleInCorso(inProva);
    if (!w || !w->isVisible()) {
        ultima_ = nullptr; // a window of one instance opens again as a new one
        return;
    }
    // A window just shown gets its activation and focus first, as a person would see it.
    // (Answered before, its activation would come after it closed, and take the keyboard away
    // from the window behind it.)
    if (w != inAttivazione_) {
        inAttivazione_ = w;
        daQuando_.start();
    }
    if (QApplication::activeWindow() != w->window() && daQuando_.elapsed() < attesaMassima)
        return;
    for (const QPointer<QWidget>& x : inRisposta_)
        if (x == w)
            return; // its answer is still at work on it
    if (auto* box = qobject_cast<QMessageBox*>(w))
        nota(box);
    if (w == ultima_)
        return; // answered already; it is closing
    ultima_ = w;
    if (primaDiChiudere && qobject_cast<Form*>(w))
        primaDiChiudere(w);
    if (!coda_.empty()) {
        Risposta r = std::move(coda_.front());
        coda_.pop_front();
        inRisposta_.append(w);
        const bool risposto = r(w);
        inRisposta_.removeAll(w);
        inRisposta_.removeAll(nullptr);
        if (risposto)
            return;
    }
    if (w->isVisible() && modaleInCorso(inProva) == w)
        chiudi(w);
}

void Guardiano::chiudi(QWidget* w) {
    QPointer<QWidget> g(w);
    chiuse << (w->objectName().isEmpty() ? w->windowTitle() : w->objectName());
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        // Closing every window answers "Sì", but never to forcing a number issued already: a
        // duplicate is the person's own choice, and the archive check rightly names it.
        const bool forza = box->text().contains(QStringLiteral("già stat")) && box->text().contains(QStringLiteral("VUOI FORZARE"));
        QAbstractButton* b = siPerDefault ? box->button(forza ? QMessageBox::No : QMessageBox::Yes) : nullptr;
        if (b && forza)
            forzaturaRifiutata = true;
        if (!b)
            b = box->escapeButton() ? box->escapeButton() : box->defaultButton();
        if (!b && !box->buttons().isEmpty())
            b = box->buttons().first();
        if (b)
            tasto(b, Qt::Key_Space);
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
        return;
    }
    QPointer<QWidget> dove =
        QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : w;
    // Pressed once the guard's round is over: a box the window's Esc opens (its closing asks
    // something) is answered by the next round, which cannot run inside this one.
    QTimer::singleShot(0, this, [this, g, dove] {
        if (g && g->isVisible() && dove)
            tasto(dove, Qt::Key_Escape);
        // A window whose Esc asks nothing and does not close: closed by the program's own way out,
        // once what the Esc set going has been processed (closed early, a window closing by its Esc
        // on a busy machine would be left another way than its own).
        QTimer::singleShot(0, this, [this, g] {
            quiete();
            if (g && g->isVisible() && modaleInCorso() == g) {
                if (auto* f = qobject_cast<Form*>(g.data()))
                    f->Unload();
                else
                    g->close();
            }
            if (ultima_ == g)
                ultima_ = nullptr; // still open, behind another: left again once it is in front
        });
    });
}

bool attendi(const std::function<bool()>& fatto, int ms) {
    QDeadlineTimer fine(ms);
    // Waits for the next event, the X server's as the program's; the alarm looks again at a state
    // that comes with none.
    QTimer sveglia;
    sveglia.start(5);
    while (!fatto()) {
        if (fine.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // windows closed are gone
    }
    return true;
}

namespace {

// The events delivered to any object, but for timers: a timer that ticks (the guard's, a
// cursor's blink) is no work left over.
class Contatore : public QObject {
public:
    int consegnati = 0;
    QEvent::Type marcatore = QEvent::None;
    // The last one delivered, for the run's log when they never stop.
    int ultimoTipo = 0;
    const char* ultimaClasse = "";
    QString ultimoNome;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Timer && e->type() != marcatore) {
            ++consegnati;
            ultimoTipo = int(e->type());
            ultimaClasse = o->metaObject()->className();
            ultimoNome = o->objectName();
        }
        return false;
    }
};

class Marcatore : public QObject {
public:
    static QEvent::Type tipo() {
        static const QEvent::Type t = QEvent::Type(QEvent::registerEventType());
        return t;
    }
    bool arrivato = false;

protected:
    bool event(QEvent* e) override {
        if (e->type() != tipo())
            return QObject::event(e);
        arrivato = true;
        return true;
    }
};

// A property of a window of the run's own changed on the X server: its notice is queued behind
// the X server's answers to every request sent before it.
class SegnaleX : public QAbstractNativeEventFilter {
public:
    SegnaleX() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        conn_ = x11 ? x11->connection() : nullptr;
        if (!conn_)
            return;
        finestra_.create();
        const QByteArray nome("VELMO_CONFORMITA_QUIETE");
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, quint16(nome.size()), nome.constData()), nullptr);
        if (r) {
            atomo_ = r->atom;
            free(r);
        }
        qApp->installNativeEventFilter(this);
    }
    ~SegnaleX() override { qApp->removeNativeEventFilter(this); }
    // Sends the next marker; false without an X connection.
    bool invia() {
        if (!conn_ || !atomo_)
            return false;
        const quint32 n = ++inviato_;
        xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, xcb_window_t(finestra_.winId()), atomo_, XCB_ATOM_INTEGER, 32, 1,
                            &n);
        xcb_flush(conn_);
        return true;
    }
    bool tornato() const { return tornato_ == inviato_; }
    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override {
        if (tipo != "xcb_generic_event_t")
            return false;
        auto* e = static_cast<xcb_generic_event_t*>(messaggio);
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (p->atom == atomo_ && p->window == xcb_window_t(finestra_.winId())) {
                tornato_ = inviato_; // the notices come in order: the last one sent
                return true;
            }
        }
        return false;
    }

private:
    xcb_connection_t* conn_ = nullptr;
    xcb_atom_t atomo_ = 0;
    QWindow finestra_;
    quint32 inviato_ = 0, tornato_ = 0;
};

// A button pressed by its Alt+letter is drawn down and clicks only when its timer ticks: its
// click is still to come, whatever the window is about to be shown or closed.
bool bottonePremuto() {
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return false; // held by the mouse, not on its way
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown())
            return true;
    return false;
}

} // namespace

bool quiete(int ms) {
    static SegnaleX* x = new SegnaleX; // lives as long as the application's connection
    QDeadlineTimer fine(ms);
    Contatore c;
    c.marcatore = Marcatore::tipo();
    qApp->installEventFilter(&c);
    struct Via {
        Contatore& c;
        ~Via() { qApp->removeEventFilter(&c); }
    } via{c};
    struct Esito {
        Contatore& c;
        bool ok = false;
        ~Esito() {
            if (!ok)
                std::fprintf(stderr, "conformita: gli eventi non si fermano (l'ultimo: %d a %s %s)\n", c.ultimoTipo, c.ultimaClasse,
                             qPrintable(c.ultimoNome));
        }
    } esito{c};
    for (;;) {
        c.consegnati = 0;
        if (x->invia() && !attendi([&] { return x->tornato(); }, int(fine.remainingTime())))
            return false;
        Marcatore m;
        QCoreApplication::postEvent(&m, new QEvent(Marcatore::tipo()), Qt::LowEventPriority);
        while (!m.arrivato) {
            if (fine.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        if (c.consegnati == 0) {
            // A button drawn down by its Alt+letter clicks when its timer ticks, however late a
            // busy machine runs it (held by the mouse, it is no button on its way: bottonePremuto).
            if (!bottonePremuto())
                return esito.ok = true;
            if (!attendi([] { return !bottonePremuto(); }, int(fine.remainingTime())))
                return false;
        }
    }
}

bool calma(Guardiano& g) {
    QDeadlineTimer fine(attesaMassima);
    do {
        if (!attendi([&] { return g.libero(); }, int(fine.remainingTime()))) {
            // The whole bound gone: said, for a run that waits out its bound is a run gone wrong.
            QWidget* w = modaleInCorso(g.inProva);
            std::fprintf(stderr, "conformita: nessuna calma in %d ms: %s\n", attesaMassima,
                         w ? qPrintable(QStringLiteral("finestra aperta ") + (w->objectName().isEmpty() ? w->windowTitle() : w->objectName()))
                           : "risposte in coda per una finestra che non si e' aperta");
            return false;
        }
        if (!quiete(int(fine.remainingTime())))
            return false;
    } while (!g.libero()); // what was processed opened another window
    return true;
}

void cataloghiDelCampione() {
    using articles::titoloMemorizzato;
    for (auto [nome, tipo] : {std::pair{"CATALOGO.MDB", schema::DbKind::Catalogue}, std::pair{"CATALOGO_VARIA.MDB", schema::DbKind::Varia}}) {
        const QString file = articles::fileCatalogo(QString::fromLatin1(nome));
        if (files::fileExists(file))
            continue;
        db::DatabasePtr c = schema::createDatabase(file, tipo, articles::passwordCatalogo());
        const bool varia = tipo == schema::DbKind::Varia;
        c->execute(QStringLiteral("INSERT INTO vlm_cat (BC, TITOLO, AUTORE, EDITORE, CODEDIT, VOLUME, PREZZO, CODICECASA, CODICE_FORNITORE) "
                                  "VALUES (?, ?, 'MANZONI', 'ZANETTI', 'ZAN', '1', 12.5, '4455', '11'), "
                                  "('9788800000028', ?, 'DANTE', 'ROSSI', '', '2', 9, '66', '12')"),
                   {QStringLiteral("9788800000011"),
                    titoloMemorizzato(varia ? QStringLiteral("QUADERNO A RIGHE") : QStringLiteral("I PROMESSI SPOSI")),
                    titoloMemorizzato(QStringLiteral("LA COMMEDIA"))});
        c->close();
    }
}

QStringList autoriDellElencoVaria() { return {QStringLiteral("VERDI"), QStringLiteral("GIALLI"), QStringLiteral("NERI")}; }

void elencoVariaDelCampione() {
    const QString file = QStringLiteral("C:\\AA.MDB");
    if (files::fileExists(file))
        return;
    db::OpenOptions o;
    o.create = true;
    db::DatabasePtr elenco = db::Database::open(file, o);
    elenco->execute(QStringLiteral("CREATE TABLE DOSVANAG (CAMPO1 TEXT)"));
    // Each field with the tail the listing's cuts take off; the second line cannot be cut.
    int n = 0;
    for (const QString& autore : autoriDellElencoVaria()) {
        const QString riga = QStringLiteral("\"%1XYZ\",\"QUADERNO %1XY\",\"V1XYZ\",\"CARTIEREXYZ\",\"\",\"\",\"\",\"\",\"2,%2\",\"#C%2XYZ\",\"800000000000%2\",\"fine")
                                 .arg(autore)
                                 .arg(++n);
        elenco->execute(QStringLiteral("INSERT INTO DOSVANAG VALUES (?)"), {riga});
        if (n == 1)
            elenco->execute(QStringLiteral("INSERT INTO DOSVANAG VALUES ('riga senza campi')"));
    }
    elenco->close();
}

void incassoDelCampione() {
    db::Database& a = *ctx().DBazienda;
    if (a.scalar(QStringLiteral("SELECT 1 FROM vlm_01m WHERE OPERAZIONE = 9001")).isValid())
        return;
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_con (CODICE, DESCRIZION, TIPO) VALUES ('0501', 'Cassa', 'A')"));
    a.execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DOCUMENTO, NASSEGNO, "
                             "DATAINS, DATADOC, DESCRIZIONE) VALUES "
                             "(9001, 1, 'C', 'C0001', 'A', 120, 'FT/12', '0012345678', '2024-03-12', '2024-03-12', 'INCASSO DA CLIENTE'), "
                             "(9001, 2, 'O', '0501', 'D', 120, 'FT/12', '0012345678', '2024-03-12', '2024-03-12', 'Incasso da cliente')"));
    a.execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = SALDOAVERE + 120, SALDO = SALDO - 120 WHERE CODICE = 'C0001'"));
    a.execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = SALDODARE + 120, SALDO = SALDO + 120 WHERE CODICE = '0501'"));
}

} // namespace conformita
