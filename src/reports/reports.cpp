/*
 * Registers the report windows, their commands and the print modules. registerReports only stores
 * factories and callbacks; they run later, when a window is opened or a print is started. A print
 * callback finds its window by name at that moment, takes the lines in the order the list shows
 * them, adds titles and filter values, and passes them on with the page settings of the PrintCall.
 * The window is the only source of those lines, so a closed one gives an empty print input rather
 * than an error.
 */
#include "reports/reports.h"

#include "platform/forms.h"
#include "platform/printer_run.h"
#include "platform/dialogs.h"
#include "reports/frmParametriart.h"
#include "reports/frmSTAclisco.h"
#include "reports/frmSTAinv.h"
#include "reports/frmSTArapporto.h"
#include "reports/frmSTArapven.h"
#include "reports/frmSTAscheart.h"
#include "reports/frmSTAsospesi.h"
#include "reports/frmStasottosco.h"
#include "reports/stampe_magazzino.h"
#include "reports/stampa_anagrafiche.h"
#include "reports/stampa_elenchi.h"
#include "reports/stampe_schede.h"
#include "reports/stampe_varie.h"
#include "platform/db.h"
#include "util/commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace velmo::reports {

namespace {

// The rows of the list `lista` of the window `finestra` while it is open; none otherwise.
template <class F, class Lista>
std::vector<LineaLista> righeDi(const char* finestra, Lista* F::*lista) {
    // The cast gives null both when there is no such window and when it is of another class. The
    // member pointer names a field that is itself a pointer to the list, hence the second
    // dereference, and the list's type picks the righeLista overload.
    auto* f = dynamic_cast<F*>(forms::existing(QString::fromLatin1(finestra)));
    return f ? righeLista(*(f->*lista)) : std::vector<LineaLista>{};
}

} // namespace

// The names are the link between the parts: the string given to registerForm must be the one the
// callbacks pass to forms::existing, or a print finds no window and gets no lines.
void registerReports(util::CommandRegistry& r) {
    // The window is made when the factory is called, not at registration.
    forms::registerForm(QStringLiteral("frmSTAinv"), [] { return new frmSTAinv; });
    r.addForm(QStringLiteral("frmSTAinv"));
    forms::registerForm(QStringLiteral("frmStasottosco"), [] { return new frmStasottosco; });
    forms::registerForm(QStringLiteral("frmParametriart"), [] { return new frmParametriart; });
    forms::registerForm(QStringLiteral("frmSTAscheart"), [] { return new frmSTAscheart; });
    r.addForm(QStringLiteral("frmSTAscheart"));
    forms::registerForm(QStringLiteral("frmSTArapporto"), [] { return new frmSTArapporto; });
    r.addForm(QStringLiteral("frmSTArapporto"));
    registerElenchi();
    registerAnagrafiche();
    registerSchede();
    r.addForm(QStringLiteral("frmSTAclifor"));
    forms::registerForm(QStringLiteral("frmSTAclisco"), [] { return new frmSTAclisco; });
    r.addForm(QStringLiteral("frmSTAclisco"));
    forms::registerForm(QStringLiteral("frmSTAsospesi"), [] { return new frmSTAsospesi; });
    r.addForm(QStringLiteral("frmSTAsospesi"));
    // Looks the window up at each print instead of keeping a pointer, since it may have been
    // closed or opened again in between. Without it both the lines and the titles are empty, and
    // the print function is still called.
    print::registerPrintModule(QStringLiteral("STAMPArapporto"), [](print::PrintCall& c) {
        auto* f = dynamic_cast<frmSTArapporto*>(forms::existing(QStringLiteral("frmSTArapporto")));
        QStringList titoli;
        // One title for each column, hidden ones included, so that the titles keep the positions
        // of the cells: title 0 belongs to the first column's text, title 1 to cell 0.
        if (f)
            for (int i = 0; i < f->COrpo->columnCount(); ++i)
                titoli << f->COrpo->headerItem()->text(i);
        STAMPArapporto(f ? righeLista(*f->COrpo) : std::vector<LineaLista>{}, titoli, c.RIGHEintestazione, c.A_stavid,
                       c.A_MIAST);
    });
    forms::registerForm(QStringLiteral("frmSTArapven"), [] { return new frmSTArapven; });
    r.addForm(QStringLiteral("frmSTArapven"));
    print::registerPrintModule(QStringLiteral("STAMPARAPperiodico"), [](print::PrintCall& c) {
        auto* f = dynamic_cast<frmSTArapven*>(forms::existing(QStringLiteral("frmSTArapven")));
        QStringList titoli;
        TitoloVendite t;
        if (f) {
            for (int i = 0; i < f->COrpo->columnCount(); ++i)
                titoli << f->COrpo->headerItem()->text(i);
            // Filled by position: the two dates first, then the two txtgen fields. The texts are
            // those in the fields at print time, not those the list was computed with.
            t = {f->txtdat1->text(), f->txtdat2->text(), f->txtgen1->text(), f->txtgen2->text()};
        }
        // The test of the window comes first in f && f->conDettagli(), so that a closed window
        // means no details instead of a null access.
        STAMPARAPperiodico(f ? righeLista(*f->COrpo) : std::vector<LineaLista>{}, titoli, f && f->conDettagli(), t,
                           c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
    r.addForm(QStringLiteral("frmParametriart"));
    print::registerPrintModule(QStringLiteral("STAMPAinventario"), [](print::PrintCall& c) {
        // An archive's inventory: its lines written one at a time as the pages take them.
        auto* f = dynamic_cast<frmSTAinv*>(forms::existing(QStringLiteral("frmSTAinv")));
        // The temporary lives until the call returns, and it holds only a bare pointer to the
        // list: the window must stay open while the pages are written. With a null list it counts
        // 0 lines.
        STAMPAinventario(RigheInStampa(f ? f->COrpo : nullptr), c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
    print::registerPrintModule(QStringLiteral("STAMPAschedaarticolo"), [](print::PrintCall& c) {
        auto* f = dynamic_cast<frmSTAscheart*>(forms::existing(QStringLiteral("frmSTAscheart")));
        QStringList titoli;
        if (f)
            for (int i = 0; i < f->COrpo->columnCount(); ++i)
                titoli << f->COrpo->headerItem()->text(i);
        // The details follow the F10 caption as it stands when the print starts.
        STAMPAschedaarticolo(f ? righeLista(*f->COrpo) : std::vector<LineaLista>{}, titoli, f && f->conDettagli(),
                             c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
    });
    print::registerPrintModule(QStringLiteral("STAMPAsottoscorta"), [](print::PrintCall& c) {
        STAMPAsottoscorta(righeDi("frmStasottosco", &frmStasottosco::LIsta), c.RIGHEintestazione, c.A_stavid,
                          c.A_MIAST);
    });
    // One module serves several prints, told apart by the code in A_cosa.
    print::registerPrintModule(QStringLiteral("STAMPEvarie"), [](print::PrintCall& c) {
        // Upper case first, so that "stalist" and "STALIST" reach the same branch; the constants
        // below must therefore be in capitals.
        const QString codice = c.A_cosa.toUpper();
        // Read before the code is known, though only the STAANART and STALIST branches use them;
        // for the others this costs a copy of the lines if that window is open.
        const auto righe = righeDi("frmStasottosco", &frmStasottosco::LIsta);
        if (codice == QLatin1String("STAANART")) {
            STAMPAanagraficaArticoli(righe, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
        } else if (codice == QLatin1String("STALIST")) {
            auto* f = dynamic_cast<frmStasottosco*>(forms::existing(QStringLiteral("frmStasottosco")));
            // The price list choices come from the window as well; without it the six flags are
            // all false.
            STAMPAlistini(righe, f ? f->OPZIONI.listini : std::array<bool, 6>{}, c.RIGHEintestazione, c.A_stavid,
                          c.A_MIAST);
        } else if (codice == QLatin1String("STACLISCO")) {
            auto* f = dynamic_cast<frmSTAclisco*>(forms::existing(QStringLiteral("frmSTAclisco")));
            TitoloClisco t;
            // Filled by position: school, class and section, then the three check boxes in the
            // order the window names them here. Without a window the title keeps its default
            // values.
            if (f)
                t = {f->SCUOLA->currentText(), f->txtclasse->text(), f->txtsezione->text(), f->SOLObuoni->isChecked(),
                     f->SOLOced->isChecked(), f->SOLOinteg->isChecked()};
            STAMPAclientiScolastico(f ? righeLista(*f->LISta) : std::vector<LineaLista>{}, t, c.RIGHEintestazione,
                                    c.A_stavid, c.A_MIAST);
            // Brings the list back to its first line after the print. The count is tested because
            // topLevelItem(0) is null on an empty list. The pointer was taken before the print, so
            // the window must still exist here.
            if (f && f->LISta->topLevelItemCount() > 0) {
                f->LISta->setCurrentItem(f->LISta->topLevelItem(0));
                f->LISta->scrollToItem(f->LISta->topLevelItem(0));
            }
        } else if (codice == QLatin1String("STASOSPESI")) {
            auto* f = dynamic_cast<frmSTAsospesi*>(forms::existing(QStringLiteral("frmSTAsospesi")));
            TitoloSospesi t;
            if (f)
                t = {f->TIPOsospeso->currentText(), f->SCUOLA->currentText(), f->txtclasse->text(), f->txtsezione->text()};
            // These lines come from the window's own righeMostrate, as RigaSospesi, and not from
            // the texts of a list.
            STAMPAsospesi(f ? f->righeMostrate() : std::vector<RigaSospesi>{}, t, c.RIGHEintestazione, c.A_stavid,
                          c.A_MIAST);
            // Runs after the print function has returned, so that the window's follow-up cannot
            // change the rows being printed.
            if (f)
                f->dopoStampa();
        } else if (codice == QLatin1String("STAUSATO")) {
            ClasseUsato classe;
            // This print takes its class from the record set, not from a window. The row it stands
            // on is read without moving; with no set, or one at its end, the three texts keep
            // their defaults.
            if (c.A_RS1 && !c.A_RS1->EOF_()) {
                auto campo = [&](const char* n) {
                    const QString f = QString::fromLatin1(n);
                    // A column the query does not have gives an empty text, so the field is never
                    // asked for by a name it lacks.
                    return c.A_RS1->hasField(f) ? (*c.A_RS1)[f].str() : QString();
                };
                classe = {campo("SCUOLA"), campo("CLASSE"), campo("SEZIONE")};
            }
            STAMPAusato(c.A_datiriepilogo, classe, c.RIGHEintestazione, c.A_stavid, c.A_MIAST);
        } else {
            // An unknown code prints nothing and tells the user, naming the code in capitals.
            MsgBox(QStringLiteral("Attenzione: la stampa %1 non è ancora disponibile in questa versione del programma.")
                       .arg(codice),
                   dialogs::vbExclamation);
        }
    });
}

} // namespace velmo::reports
