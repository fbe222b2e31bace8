// The gallery's sales-and-bookings window: the search state, a new operation's customer data,
// an article in the row entry, and the payments and other-data pages.
#include "galleria.h"

#include "app/openers.h"
#include "bookings/frmVenprenot.h"
#include "platform/context.h"
#include "platform/db.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

using namespace velmo;

namespace {

// Drives the sales-and-bookings window mostly by key presses, as a user would, to bring it to each
// state. The helpers build on one another: apre() opens a fresh window, nuova() starts an
// operation in it, and riga() and pagina() go on from a saved customer. A null window means that
// opening failed; it is passed up through the helpers and returned by the lambdas without being
// used.
bookings::frmVenprenot* apre() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<bookings::frmVenprenot*>(w); f && f->isLoaded())
            f->Unload();
    // Deletions requested with deleteLater normally wait for the event loop; sending them now
    // removes the old windows before a new one is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    galleria::interfacciaVendite();
    app::APREvenditeprenotazioni();
    bookings::frmVenprenot* ultima = nullptr;
    // The window is not taken from the opener but searched for among the loaded ones; if several
    // match, the last one listed is used.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<bookings::frmVenprenot*>(w); f && f->isLoaded())
            ultima = f;
    if (ultima) {
        QApplication::setActiveWindow(ultima);
        ultima->Activate();
    }
    return ultima;
}

// The key goes to whichever widget has the focus at that moment, so callers set the focus first or
// rely on where the previous key left it. With no focus widget nothing is sent.
void tasto(Qt::Key k) {
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, k);
}

void scrive(const QString& t) {
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClicks(w, t);
}

// A new operation: F11, and (`salva`) the customer's name saved with F4.
bookings::frmVenprenot* nuova(bool salva) {
    bookings::frmVenprenot* f = apre();
    if (!f)
        return nullptr;
    f->TXTTESTricerca->setFocus();
    tasto(Qt::Key_F11);
    if (salva) {
        scrive(QStringLiteral("ROSSI MARIO"));
        tasto(Qt::Key_F4);
    }
    return f;
}

// An article of the sample company in the row entry.
bookings::frmVenprenot* riga() {
    bookings::frmVenprenot* f = nuova(true);
    if (!f)
        return nullptr;
    // Ordering by code makes the choice repeatable. If no article has a VAT code the text is
    // empty, and only Return reaches the field.
    const QString codice =
        ctx().DBazienda->scalar(QStringLiteral("SELECT CODICE FROM vlm_art WHERE CODIVA IS NOT NULL ORDER BY CODICE"))
            .toString();
    f->txtcodart->setFocus();
    scrive(codice);
    tasto(Qt::Key_Return);
    return f;
}

QWidget* pagina(int indice) {
    bookings::frmVenprenot* f = nuova(true);
    if (!f)
        return nullptr;
    if (indice == 3) {
        // Page 3 also needs this widget shown explicitly; the other pages are only switched to.
        f->DATIidellavar->show();
        f->ANAgrafica->setCurrentIndex(3);
    } else {
        f->ANAgrafica->setCurrentIndex(indice);
    }
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmVenprenot"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return apre(); }},
    {QStringLiteral("frmVenprenot"), QStringLiteral("cliente"), [](galleria::Campione&) -> QWidget* { return nuova(false); }},
    {QStringLiteral("frmVenprenot"), QStringLiteral("riga"), [](galleria::Campione&) -> QWidget* { return riga(); }},
    {QStringLiteral("frmVenprenot"), QStringLiteral("datiarticolo"),
     [](galleria::Campione&) -> QWidget* {
         // pagina() returns a plain QWidget pointer, but it is always a frmVenprenot or null, so
         // the cast holds and the check below still works.
         auto* f = static_cast<bookings::frmVenprenot*>(pagina(1));
         if (f) {
             f->txtcodart->setText(
                 ctx().DBazienda->scalar(QStringLiteral("SELECT CODICE FROM vlm_art ORDER BY CODICE")).toString());
             f->VISUALIZZAdatiarticolo();
         }
         return f;
     }},
    {QStringLiteral("frmVenprenot"), QStringLiteral("piede"), [](galleria::Campione&) -> QWidget* { return pagina(2); }},
    {QStringLiteral("frmVenprenot"), QStringLiteral("altri"), [](galleria::Campione&) -> QWidget* { return pagina(3); }},
    // An article of sizes and colours in the variant panel, and the operation's note.
    {QStringLiteral("frmVenprenot"), QStringLiteral("varianti"),
     [](galleria::Campione&) -> QWidget* {
         bookings::frmVenprenot* f = riga();
         if (f) {
             // riga() picks its article by VAT code alone, so the type and its fields are set by
             // hand before the panel is opened.
             f->st.TIPOarticolo = QStringLiteral("A");
             f->lblvariante->setText(QStringLiteral("Taglia e Colore"));
             for (QWidget* w : std::initializer_list<QWidget*>{f->lblvariante, f->txtgen1, f->txtgen2})
                 w->show();
             f->APREpannellovarianti();
         }
         return f;
     }},
    {QStringLiteral("frmVenprenot"), QStringLiteral("nota"),
     [](galleria::Campione&) -> QWidget* {
         bookings::frmVenprenot* f = nuova(true);
         if (f) {
             f->ANAgrafica->setCurrentIndex(0);
             f->APREnotetestata();
         }
         return f;
     }},
});
