#pragma once
// The document windows: each command opens a new numbered instance, counted against a limit
// of four open windows per group (util/documenti_aperti.h). The seven sales commands share one
// count (counter sales, sales and bookings, delivery notes, invoicing, voucher maintenance,
// customer returns, quotes); sample copies have their own.
//
// The window classes come from the command registry (CommandRegistry::addDocument under
// "frmVenbanco", "frmVenprenot", "frmVendite", "frmSaggi"). Their public members are set by
// name through impostaMembro, so a document window declares them as Qt properties
// (Q_PROPERTY(QString ARK_TVEN MEMBER ARK_TVEN) ...). The members of the first group are in
// place before the window loads; the caption (which loads the window) comes next, then the
// remaining members, then the window is shown.
//
// The count falls when the window goes away after its unload (the opener makes every document
// window delete itself on unload): the windows do not lower it themselves.
#include "platform/forms.h"
#include "util/documenti_aperti.h"

#include <QString>

namespace velmo::app {

// The openers of the menu and toolbar commands. None waits for the window.
void APREvenditebanco();        // "Vendite al banco", frmVenbanco
void APREvenditeprenotazioni(); // "Vendite e prenotazioni", frmVenprenot
void APREddt();                 // "Emissione DDT", frmVendite
void APREfatturazione();        // "Fatturazione", frmVendite
void APREmanutenzionebuoni();   // "Manutenzione Buoni", frmVendite (not in the reduced edition)
void APREresoclienti();         // "Reso clienti", frmVendite
void APREpreventivi();          // "Preventivi", frmVendite (no accounting-interface check)
void APREsaggi();               // "Scarico saggi", frmSaggi
void APREreso();                // the supplier-return entry dialog frmResoMaster (not counted here)

// Whether an opener's window class is registered (its command can run).
bool documentoDisponibile(const QString& finestra);

// Caption (which loads the window), icon, INTESTA_form and INT_FORM of a new sales window, by the kind word
// ("PREVENTIVI", "VENDITE_V", "VENDITE_P", "VENDITE_F", "VENDITE_B", "CL_NOTE",
// "VENDITE_FMAN"; any case), `numero` being the count with the window in it.
void INTESTAformvendite(const QString& tipo, Form& finestra, int numero);

// The members that each kind gets after its caption.
void IMPOSTAvenditebanco(Form& finestra);   // counter sale, sales and bookings, invoicing
void IMPOSTAddt(Form& finestra);
void IMPOSTAmanutenzionebuoni(Form& finestra);
void IMPOSTAresoclienti(Form& finestra);
void IMPOSTApreventivi(Form& finestra);
void IMPOSTAsaggi(Form& finestra);

} // namespace velmo::app
