// The gallery's sample-copy window: the search state, an operation shown, an article in the
// entry row with its data, the footer's choice of another teacher, the other data.
#include "galleria.h"

#include "app/openers.h"
#include "platform/context.h"
#include "platform/db.h"
#include "samples/frmSaggi.h"
#include "samples/saggi_operazione.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

using namespace velmo;

namespace {

// Opens a new window on known rows and returns it, or null if none is found loaded after the
// opener has run. The callers test for that null.
samples::frmSaggi* apre() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<samples::frmSaggi*>(w); f && f->isLoaded())
            f->Unload();
    // Carries out the pending deleteLater calls now, without waiting for the event loop, so that
    // the closed windows are gone before the new one is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    db::Database& db = *ctx().DBazienda;
    // OR IGNORE leaves rows that are already there as they are, so each entry can pass through
    // here again.
    db.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES "
                              "('SC1', 'Liceo scientifico Galileo Galilei', 'FIRENZE'), ('SC2', 'Istituto Dante', 'PRATO')"));
    // The teachers refer to the schools above: the first has SC1 alone, the second both SC1 and
    // SC2.
    db.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_ins (CODICE, CO_NO, VIA, CITTA, CAP, TELEFONO, EMAIL, SCUOLA1, "
                              "SCUOLA2) VALUES ('I0001', 'Verdi Anna', 'Via Roma 12', 'FIRENZE', '50100', '055 123456', "
                              "'anna.verdi@scuola.it', 'SC1', NULL), "
                              "('I0002', 'Bianchi Luca', 'Via Po 3', 'PRATO', '59100', '0574 55555', NULL, 'SC1', 'SC2')"));
    // Articles the entry row can take: a VAT code of the table.
    db.execute(QStringLiteral("INSERT OR IGNORE INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4%', 4)"));
    // Fills in the code just where it is missing, so articles with a VAT code of their own keep
    // it.
    db.execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '4' WHERE CODIVA IS NULL"));
    app::APREsaggi();
    samples::frmSaggi* ultima = nullptr;
    // The opener's call hands back no window, so the loaded one is looked for among all the
    // widgets.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<samples::frmSaggi*>(w); f && f->isLoaded())
            ultima = f;
    if (ultima) {
        // Keyboard focus takes effect in the active window, and the callers go on with setFocus
        // and key clicks.
        QApplication::setActiveWindow(ultima);
        ultima->Activate();
    }
    return ultima;
}

// An operation of the first teacher, shown on its header.
samples::frmSaggi* testata() {
    samples::frmSaggi* f = apre();
    if (!f)
        return nullptr;
    // Creates a new operation at each call, so its number is taken from the result and not written
    // as a constant.
    const samples::NuovaOperazione n = samples::NUOVAoperazione(*ctx().DBazienda, QStringLiteral("I0001"),
                                                                ctx().DATAlavoro, ctx().UTENTEcorrente);
    f->TXTTESTricerca->setFocus();
    f->TXTTESTricerca->setText(QString::number(n.operazione));
    // Return in the search field brings up the operation whose number has just been set.
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
    return f;
}

// An article of the sample company in the entry row, one copy already delivered.
samples::frmSaggi* riga() {
    samples::frmSaggi* f = testata();
    if (!f)
        return nullptr;
    // The page with the entry row comes forward before its fields get the focus.
    f->ANAgrafica->setCurrentIndex(1);
    // Ordering by code makes the choice the same at each run on the same articles.
    const QString codice =
        ctx().DBazienda->scalar(QStringLiteral("SELECT CODICE FROM vlm_art WHERE CODIVA IS NOT NULL ORDER BY CODICE"))
            .toString();
    f->txtcodart->setFocus();
    QTest::keyClicks(f->txtcodart, codice);
    QTest::keyClick(f->txtcodart, Qt::Key_Return);
    // F9 in the quantity field ends the first entry of the article. The code is then typed a
    // second time and left in the row.
    QTest::keyClick(f->txtqua, Qt::Key_F9);
    f->txtcodart->setFocus();
    QTest::keyClicks(f->txtcodart, codice);
    QTest::keyClick(f->txtcodart, Qt::Key_Return);
    f->MOSTRAdatiarticolo(true);
    return f;
}

} // namespace

static galleria::Voci voci({
    {QStringLiteral("frmSaggi"), QStringLiteral("vuota"), [](galleria::Campione&) -> QWidget* { return apre(); }},
    {QStringLiteral("frmSaggi"), QStringLiteral("testata"), [](galleria::Campione&) -> QWidget* { return testata(); }},
    {QStringLiteral("frmSaggi"), QStringLiteral("riga"), [](galleria::Campione&) -> QWidget* { return riga(); }},
    {QStringLiteral("frmSaggi"), QStringLiteral("altroinsegnante"),
     [](galleria::Campione&) -> QWidget* {
         samples::frmSaggi* f = riga();
         if (f) {
             // Escape leaves the article still in entry before the choice of another teacher
             // opens.
             QTest::keyClick(f->txtcodart, Qt::Key_Escape);
             f->apreDuplicazione();
         }
         return f;
     }},
    {QStringLiteral("frmSaggi"), QStringLiteral("altri"),
     [](galleria::Campione&) -> QWidget* {
         samples::frmSaggi* f = testata();
         if (f)
             f->ANAgrafica->setCurrentIndex(3);
         return f;
     }},
});
