/*
 * Opens the numbered document windows, several of which can be open at once up to a limit. Each
 * opener describes its window as data; apriVendita makes the accounting check and passes the
 * description to apri, which takes a number, creates the window, sets the first members, lets the
 * caption step load it, sets the remaining members and shows it. That order is essential, because
 * the load reads the members set before it, and the later ones replace some of them. The number
 * goes back to the shared counter when the window is destroyed.
 */
#include "app/openers.h"

#include "app/frmMain.h"
#include "platform/dialogs.h"
#include "posting/interfaccia.h"
#include "util/commands.h"
#include "util/edition.h"
#include "util/icone.h"

#include <QTabWidget>

#include <utility>
#include <vector>

namespace velmo::app {

using namespace util;

namespace {

using Membri = std::vector<std::pair<const char*, const char*>>;

void imposta(Form& f, const Membri& membri) {
    for (const auto& [nome, valore] : membri)
        impostaMembro(f, QLatin1String(nome), QString::fromLatin1(valore));
}

// One kind of sales window.
struct TipoVendita {
    const char* finestra;     // window class in the registry
    const char* parola;       // kind word of INTESTAformvendite
    // Set for the sales kinds and cleared for PREVENTIVI, which opens without the accounting
    // interface check.
    bool controllaInterfaccia;
    const char* limite;       // message at the limit
    Membri prima;             // members set before the window loads
    void (*dopo)(Form&);      // members set after its caption
};

// Opens a window of the group of `contatore`; `intesta` gives its caption (and loads it),
// `dopo` the remaining members.
template <class Intesta>
void apri(forms::DocumentCounter& contatore, const char* classe, const QString& limite, const Membri& prima,
          Intesta intesta, void (*dopo)(Form&)) {
    // Zero means that no number is free. Any other value is this window's number, shown in its
    // caption, and from here on each way out must give it back exactly once.
    const int numero = contatore.acquire();
    if (numero == 0) {
        MsgBox(limite, dialogs::vbOKOnly);
        return;
    }
    Form* f = commands().createDocument(QLatin1String(classe));
    if (!f) {
        // Released by hand because there is no window yet whose destruction would do it.
        contatore.release();
        return;
    }
    f->setDeleteOnUnload(true);
    // From this point the destruction of the window releases the number, so the code below must
    // not call release itself. The connection is made before the first step that can throw. The
    // counter is captured by reference and has to outlive the window.
    QObject::connect(f, &QObject::destroyed, [&contatore] { contatore.release(); });
    try {
        imposta(*f, prima);
        intesta(*f, numero);
        if (!f->isLoaded())
            return; // the window refused to open and went away
        dopo(*f);
        f->Show();
    } catch (...) {
        delete f; // the count falls with it
        throw;
    }
}

void apriVendita(const TipoVendita& t) {
    // Checked before apri takes a number, so a refusal leaves nothing to undo.
    if (t.controllaInterfaccia) {
        QString tipo = QStringLiteral("VE");
        if (!posting::CONTROLLAinterfaccia(tipo))
            return;
    }
    const QString parola = QLatin1String(t.parola);
    apri(contatoreVendite(), t.finestra, QString::fromUtf8(t.limite), t.prima,
         [&parola](Form& f, int n) { INTESTAformvendite(parola, f, n); }, t.dopo);
}

const char* const kLimiteVendite = "Attenzione: Raggiunto il limite massimo form vendite.";
const char* const kLimitePreventivi = "Attenzione: Raggiunto il limite massimo form vendite/preventivi.";
const char* const kLimiteResi = "Attenzione: Raggiunto il limite massimo form vendite/resi.";

void icona(Form& f, int indice) {
    // The index counts from 1: icon 9 is im.at(8). An index outside the list leaves the window's
    // icon unchanged.
    const QList<QIcon>& im = immagini1();
    if (indice >= 1 && indice <= im.size())
        f.setWindowIcon(im.at(indice - 1));
}

} // namespace

bool documentoDisponibile(const QString& finestra) { return commands().containsDocument(finestra); }

// Finds the kind by its word, ignoring case, and loads the window under its numbered caption.
// "VENDITE_B" with number 2 gives "Emissione DDT (2)", icon 20, and the caption in both
// INTESTA_form and INT_FORM. An unknown word changes nothing and does not load the window, so apri
// then stops without showing it.
void INTESTAformvendite(const QString& tipo, Form& f, int numero) {
    struct Intestazione {
        const char* parola;
        const char* titolo;
        int immagine;      // 0: the window keeps its icon
        bool intestazione; // INTESTA_form takes the caption
    };
    static const Intestazione kTipi[] = {
        {"PREVENTIVI", "Preventivi (", 9, true},       {"VENDITE_V", "Vendite al banco (", 7, false},
        {"VENDITE_P", "Vendite e prenotazioni (", 19, false}, {"VENDITE_F", "Fatturazione (", 8, true},
        {"VENDITE_B", "Emissione DDT (", 20, true},    {"CL_NOTE", "Reso clienti (", 0, true},
        {"VENDITE_FMAN", "Manutenzione Buoni (", 8, true},
    };
    const QString parola = tipo.toUpper();
    for (const Intestazione& t : kTipi) {
        if (parola != QLatin1String(t.parola))
            continue;
        const QString caption = QLatin1String(t.titolo) + QString::number(numero) + QLatin1Char(')');
        // The caption loads the window: its load sees the caption and the members set before.
        f.setWindowTitle(caption);
        f.Load();
        if (!f.isLoaded())
            return;
        if (t.immagine)
            icona(f, t.immagine);
        // These members are set after the load, so they replace what the load or the opener put
        // there.
        if (t.intestazione)
            impostaMembro(f, QStringLiteral("INTESTA_form"), caption);
        impostaMembro(f, QStringLiteral("INT_FORM"), caption);
        return;
    }
}

void IMPOSTAvenditebanco(Form& f) {
    // The trailing space belongs to each ARK value and is passed on as written. ARK_IVEN is not
    // set here, so a value given before the load stays.
    imposta(f, {{"DA_DOVE", "ANAGRAFICA"}, {"TI_PO", "VF"}, {"ARK_TVEN", "VLM_01T "}, {"ARK_CVEN", "VLM_01C "}});
}

void IMPOSTAddt(Form& f) {
    imposta(f, {{"DA_DOVE", "ANAGRAFICA"}, {"TI_PO", "VF"}, {"ARK_TVEN", "VLM_01TB "}, {"ARK_CVEN", "VLM_01CB "}});
}

void IMPOSTAmanutenzionebuoni(Form& f) {
    imposta(f, {{"DA_DOVE", "ANAGRAFICA"},
                {"TI_PO", "VF"},
                {"ARK_TVEN", "VLM_01TB "},
                {"ARK_CVEN", "VLM_01CB "},
                {"ARK_IVEN", "VLM_01I "}});
}

void IMPOSTAresoclienti(Form& f) {
    imposta(f, {{"DA_DOVE", "ANAGRAFICA"},
                {"TI_PO", "NC"},
                {"ARK_TVEN", "VLM_01T "},
                {"ARK_CVEN", "VLM_01C "},
                {"ARK_IVEN", "VLM_01I "}});
}

void IMPOSTApreventivi(Form& f) {
    imposta(f, {{"DA_DOVE", "ANAGRAFICA"}, {"TI_PO", "VF"}, {"ARK_TVEN", "VLM_PR  "}, {"ARK_CVEN", "VLM_PRC "}});
    if (currentEdition().isFull())
        imposta(f, {{"ARK_IVEN", "VLM_PRI "}});
}

void IMPOSTAsaggi(Form& f) {
    imposta(f, {{"DA_DOVE", "ANAGRAFICA"}, {"TI_PO", "SS"}, {"ARK_TVEN", "VLM_01t "}, {"ARK_CVEN", "VLM_01c "}});
}

void APREvenditebanco() {
    apriVendita({"frmVenbanco", "VENDITE_V", true, kLimiteVendite, {{"PRO_GRAMMAMMA", "VENDITE_V"}}, IMPOSTAvenditebanco});
}

void APREvenditeprenotazioni() {
    apriVendita(
        {"frmVenprenot", "VENDITE_P", true, kLimitePreventivi, {{"PRO_GRAMMAMMA", "VENDITE_P"}}, IMPOSTAvenditebanco});
}

void APREddt() {
    apriVendita({"frmVendite", "VENDITE_B", true, kLimitePreventivi, {{"PRO_GRAMMAMMA", "VENDITE_B"}}, IMPOSTAddt});
}

// The first ARK_TVEN and ARK_CVEN serve the load and are then replaced by IMPOSTAvenditebanco,
// while ARK_IVEN keeps " VLM_01I ". INTESTA_form starts as " Fatturazione " and becomes, for
// window 3, "Fatturazione (3)".
void APREfatturazione() {
    apriVendita({"frmVendite",
                 "VENDITE_F",
                 true,
                 kLimitePreventivi,
                 {{"PRO_GRAMMAMMA", "VENDITE_F"},
                  {"ARK_TVEN", " VLM_01T "},
                  {"ARK_CVEN", " VLM_01C "},
                  {"ARK_IVEN", " VLM_01I "},
                  {"INTESTA_form", " Fatturazione "}},
                 IMPOSTAvenditebanco});
}

void APREmanutenzionebuoni() {
    // The caption word and PRO_GRAMMAMMA differ on purpose of use: VENDITE_FMAN selects the title,
    // while the window itself is told VENDITE_F, as for invoicing.
    apriVendita({"frmVendite", "VENDITE_FMAN", true, kLimitePreventivi, {{"PRO_GRAMMAMMA", "VENDITE_F"}},
                 IMPOSTAmanutenzionebuoni});
}

void APREresoclienti() {
    apriVendita({"frmVendite", "CL_NOTE", true, kLimiteResi, {{"PRO_GRAMMAMMA", "CL_NOTE"}}, IMPOSTAresoclienti});
}

void APREpreventivi() {
    Membri prima{{"PRO_GRAMMAMMA", "PREVENTIVI"}, {"ARK_TVEN", " VLM_PR "}, {"ARK_CVEN", " VLM_PRC "}};
    // The third archive name is set in the full edition alone, here and again in
    // IMPOSTApreventivi; the two conditions must stay the same.
    if (currentEdition().isFull())
        prima.push_back({"ARK_IVEN", " VLM_PRI "});
    prima.push_back({"INTESTA_form", " Preventivi "});
    apriVendita({"frmVendite", "PREVENTIVI", false, kLimitePreventivi, prima, IMPOSTApreventivi});
}

void APREsaggi() {
    auto intesta = [](Form& f, int n) {
        // The first page of the window's tabs; the window loads with its teacher list.
        if (auto* schede = f.findChild<QTabWidget*>(QStringLiteral("ANAGRAFICA")))
            schede->setCurrentIndex(0);
        f.Load();
        const QString caption = QStringLiteral("Scarico saggi (") + QString::number(n) + QLatin1Char(')');
        f.setWindowTitle(caption);
        icona(f, 10);
        impostaMembro(f, QStringLiteral("INT_FORM"), caption);
    };
    // Uses its own counter and caption step, so these windows do not use up the numbers of the
    // sales windows and skip the interface check.
    apri(contatoreSaggi(), "frmSaggi", QStringLiteral("Attenzione: Raggiunto il limite massimo form scarico saggi."),
         {{"AV_VIO", "NO"}, {"PRO_GRAMMAMMA", "SAGGI"}}, intesta, IMPOSTAsaggi);
}

void APREreso() { commands().run(QStringLiteral("frmResoMaster")); }

} // namespace velmo::app
