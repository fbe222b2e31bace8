// The gallery's counter sale.
#include "galleria.h"

#include "counter/frmVenbanco.h"
#include "platform/context.h"
#include "platform/db.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace velmo;

namespace {

counter::frmVenbanco* banco() {
    auto* f = new counter::frmVenbanco;
    f->setDeleteOnUnload(true);
    f->Show();
    QApplication::setActiveWindow(f);
    f->Activate();
    return f;
}

// A key pressed where the cashier's focus is.
void tasto(Qt::Key k) {
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, k);
}

void scrive(const QString& t) {
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClicks(w, t);
}

// A new sale with the exercise book in the row fields (`conferma`: and written as a row).
counter::frmVenbanco* vendita(bool conferma) {
    // The counter sells only articles with a VAT code.
    ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22' WHERE CODIVA IS NULL"));
    galleria::interfacciaVendite();
    counter::frmVenbanco* f = banco();
    f->TXTTESTricerca->setFocus();
    tasto(Qt::Key_F11);
    scrive(QStringLiteral("QUAD01"));
    tasto(Qt::Key_Return);
    if (conferma) {
        scrive(QStringLiteral("3"));
        tasto(Qt::Key_F9);
    }
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmVenbanco"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return banco(); }},
    {QStringLiteral("frmVenbanco"), QStringLiteral("riga"), [](galleria::Campione&) -> QWidget* { return vendita(false); }},
    {QStringLiteral("frmVenbanco"), QStringLiteral("righe"), [](galleria::Campione&) -> QWidget* { return vendita(true); }},
    {QStringLiteral("frmVenbanco"), QStringLiteral("incasso"),
     [](galleria::Campione&) -> QWidget* {
         counter::frmVenbanco* f = vendita(true);
         tasto(Qt::Key_F11);
         return f;
     }},
});
