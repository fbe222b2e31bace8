// The gallery's fidelity-card window: a card shown, the unloading panel, the points view.
#include "galleria.h"

#include "fidelity/frmfidelity.h"
#include "platform/context.h"
#include "platform/db.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace velmo;
using namespace velmo::fidelity;

namespace {

// A card with points in two groups and an unloading (once), shown in the window.
frmfidelity* carta() {
    db::Database& a = *ctx().DBazienda;
    // OR IGNORE leaves groups that are already in the table under the same key as they are, so the
    // call can be repeated.
    a.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'SCO', 'Libri scolastici', "
                             "'10'), ('CM', 'CAN', 'Cancelleria', '5')"));
    // carta() runs for all three entries of the table below, so the card is removed and written
    // afresh to have one known state.
    a.execute(QStringLiteral("DELETE FROM vlm_fidel WHERE FIDELITY = '2000000012345'"));
    a.execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY, INTESTATARIO, VIA, Cap, CITTA, TELEFONO, CELLULARE, EMAIL, "
                             "RILASCIO, SCADENZA, CONSENTI) VALUES ('2000000012345', 'Bianchi Giovanna', 'Via Roma 12', "
                             "'50100', 'FIRENZE', '055 123456', '333 1234567', 'giovanna.bianchi@example.it', "
                             "'2024-01-15', '2026-01-15', '1')"));
    // The card's points go as well, otherwise the rows of an earlier call would add up with the
    // new ones.
    a.execute(QStringLiteral("DELETE FROM vlm_punti WHERE FIDELITY = '2000000012345'"));
    // Two VF rows carry an operation number and a group, 42 and 7 points; the SC row has neither,
    // but has a note and a date of its own for its 20 points.
    a.execute(QStringLiteral("INSERT INTO vlm_punti (OPERAZIONE, ANNO, TIPO, FIDELITY, GRUPPOMER, PUNTI, note, DATA) VALUES "
                             "(120, 2024, 'VF', '2000000012345', 'SCO', 42, NULL, NULL), "
                             "(131, 2024, 'VF', '2000000012345', 'CAN', 7, NULL, NULL), "
                             "(NULL, 2024, 'SC', '2000000012345', NULL, 20, 'Buono acquisto libri', '2024-06-03')"));
    auto* f = forms::instance<frmfidelity>(QStringLiteral("frmfidelity"));
    f->Show();
    f->txtCodice->setFocus();
    // The code must equal the one inserted above, or the window would have no such card to show.
    f->txtCodice->setText(QStringLiteral("2000000012345"));
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once to the field itself, so the field's handlers have run
    // before the function returns, even if the window is not the active one.
    QApplication::sendEvent(f->txtCodice, &invio);
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmfidelity"), QStringLiteral("scheda"), [](galleria::Campione&) -> QWidget* { return carta(); }},
    {QStringLiteral("frmfidelity"), QStringLiteral("scarico"),
     [](galleria::Campione&) -> QWidget* {
         frmfidelity* f = carta();
         f->CMD(7)->click();
         // Filled in after the click, so that these texts stay whatever the click has put in the
         // fields. The unloading is left unconfirmed here.
         f->TXTDATA->setText(QStringLiteral("12/09/24"));
         f->TXTpunti->setText(QStringLiteral("10"));
         f->txtnote->setText(QStringLiteral("Sconto su zaino"));
         return f;
     }},
    {QStringLiteral("frmfidelity"), QStringLiteral("punti"),
     [](galleria::Campione&) -> QWidget* {
         frmfidelity* f = carta();
         // click() runs the button's slots before it returns, so the window is handed back with
         // them done.
         f->CMD(8)->click();
         return f;
     }},
});
