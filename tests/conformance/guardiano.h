#pragma once
// The real dialogs of the program under a real X server, answered by the test: a message box
// is a window of its own that takes the activation from the window behind it, as for a person.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class QMessageBox;
class QTimer;
class QWidget;

namespace conformita {

// The one bound of every wait of the run: far beyond what a state takes on a loaded machine,
// reached only when the state never comes.
inline constexpr int attesaMassima = 30000;

// A message box as the program asked it and as it showed.
struct Messaggio {
    QString testo;
    QStringList chiesti;  // the buttons the call asked for ("OK", "Annulla", "Sì" ...)
    QStringList mostrati; // the buttons the box showed
};

// The program's Qt dialogs, each message box's call recorded (installed once, after the gallery's
// set-up).
void installaDialoghiReali();
// Every message box shown since the last call of this function, in order.
std::vector<Messaggio> messaggiMostrati();
// The times the program asked for the printers or a printer's choice (answered at once, with no
// window to see).
int stampantiChieste();

// Answers the modal windows (message boxes, dialogs, modal program windows) as they appear,
// from a queue of answers; with the queue empty a window is closed as a person leaving it would
// (Esc; a box with its escape or default button), and counted in `chiuse`.
class Guardiano : public QObject {
public:
    // Answers the window given (the active modal one); false: not the window it expected, the
    // default answer runs instead.
    using Risposta = std::function<bool(QWidget*)>;
    Guardiano();
    ~Guardiano() override;
    void accoda(Risposta r);
    // The answers not used (the window they were for never came).
    void svuota() { coda_.clear(); }
    // The answer queue is empty and no modal window is open.
    bool libero() const;
    // Waits until a window opened after `prima` windows were closed has been closed too, and
    // nothing is left open: the state an action that opens a window reaches, however busy the
    // machine. False when it did not come in `ms`.
    bool attendeChiusura(int prima, int ms = attesaMassima);
    // The titles or names of the windows closed by default (not answered from the queue).
    QStringList chiuse;
    // With the queue empty, a box is answered "Sì" where it has it (closing every window).
    bool siPerDefault = false;
    // Set when that answer declined forcing a number issued already.
    bool forzaturaRifiutata = false;
    // Runs on every modal program window before it is answered or closed.
    std::function<void(QWidget*)> primaDiChiudere;
    // A modal window the test works in: neither answered nor closed, and no window in the way
    // of `libero`; the boxes it opens are answered as any other.
    QPointer<QWidget> inProva;

    // Answers: the box's button of that role ("Sì", "No", "OK", "Annulla"), by a key on it.
    static Risposta premi(int bottoneStandard);
    // Any modal window: `f` runs on it, then it is left as above.
    static Risposta guarda(std::function<void(QWidget*)> f);
    // The customer selector: `codice` chosen, as its Enter on a row hands the customer over.
    static Risposta sceltaCliente(const QString& codice);

private:
    void giro();
    void chiudi(QWidget* w);
    QTimer* timer_;
    std::deque<Risposta> coda_;
    QPointer<QWidget> ultima_;
    QList<QPointer<QWidget>> inRisposta_; // windows an answer is working on (it may open others)
    QPointer<QWidget> inAttivazione_; // the window whose activation is awaited, since `daQuando_`
    QElapsedTimer daQuando_;
};

// Processes events until `fatto` is true; false when it did not come in `ms`.
bool attendi(const std::function<bool()>& fatto, int ms = attesaMassima);
// Processes what the program and the X server have in hand: a marker sent through the X server
// comes back after the answers to every request before it, a posted marker after the events
// those posted; repeated until a round delivers nothing else. False when it did not come in `ms`.
bool quiete(int ms = attesaMassima);
// The guard's queue used up, no modal window open, and the events that followed processed.
bool calma(Guardiano& g);


// The two catalogues of the sample's data folder (CATALOGO.MDB, CATALOGO_VARIA.MDB), two titles
// each, written once, so that the catalogue windows open on their archive.
void cataloghiDelCampione();
// The listing the miscellaneous catalogue is built from (C:\AA.MDB, table DOSVANAG): the lines
// written: three lines that make titles (their authors below) and one that cannot be cut.
void elencoVariaDelCampione();
QStringList autoriDellElencoVaria();

// A customer card to consult: one balanced cash receipt of C0001 (with its cheque) posted once,
// the customer's and the account's balances with it.
void incassoDelCampione();

} // namespace conformita
