// The gallery's sales-and-bookings window on its rows page: a selected row, the adoption list
// and the used-book list of a pupil's class.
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

QString s(const char* t) { return QString::fromUtf8(t); }

void tasto(Qt::Key k) {
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, k);
}

// A new operation for a pupil of class 2 of a school whose classes 1 and 2 adopt the sample's
// first articles; `prenota` books the first of them.
bookings::frmVenprenot* alunno(bool prenota) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<bookings::frmVenprenot*>(w); f && f->isLoaded())
            f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::APREvenditeprenotazioni();
    bookings::frmVenprenot* f = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* x = qobject_cast<bookings::frmVenprenot*>(w); x && x->isLoaded())
            f = x;
    if (!f)
        return nullptr;
    db::Database& db = *ctx().DBazienda;
    QStringList codici;
    // The sample's articles have no VAT code: the first ones get the standard one.
    db::Recordset rs = db.openRecordset(s("SELECT CODICE FROM vlm_art ORDER BY CODICE LIMIT 5"));
    for (; !rs.EOF_(); rs.MoveNext())
        codici << rs[s("CODICE")].str();
    for (const QString& c : codici)
        db.execute(s("UPDATE vlm_art SET CODIVA = '22' WHERE CODICE = ? AND CODIVA IS NULL"), {c});
    if (!db.scalar(s("SELECT 1 FROM vlm_sc WHERE CODICEISTI = 'GAL'")).isValid()) {
        db.execute(s("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('GAL', 'Istituto Galilei')"));
        for (int i = 0; i < codici.size(); ++i)
            db.execute(s("INSERT INTO vlm_rad (scuola, classe, CODICELIB, S1, NUOVAADO, PRIORITA) VALUES ('GAL', ?, ?, 'A', ?, ?)"),
                       {i < 3 ? s("2") : s("1"), codici.at(i), i == 0 ? s("S") : QVariant(), QString::number(i + 1)});
    }
    QApplication::setActiveWindow(f);
    f->Activate();
    f->TXTTESTricerca->setFocus();
    tasto(Qt::Key_F11);
    QTest::keyClicks(QApplication::focusWidget(), s("BIANCHI ANNA"));
    f->TXTSCU->setText(s("Istituto Galilei --(GAL)"));
    f->txtcla->setText(s("2"));
    tasto(Qt::Key_F4);
    if (prenota && !codici.isEmpty()) {
        f->txtcodart->setFocus();
        QTest::keyClicks(f->txtcodart, codici.first());
        tasto(Qt::Key_Return);
        tasto(Qt::Key_F4);
        }
    return f;
}

} // namespace

static galleria::Voci voci({
    {s("frmVenprenot"), s("rigaselezionata"),
     [](galleria::Campione&) -> QWidget* {
         bookings::frmVenprenot* f = alunno(true);
         if (f && f->COrpo->rowCount() > 0)
             emit f->COrpo->cellClicked(0, 0);
         return f;
     }},
    {s("frmVenprenot"), s("adozioni"),
     [](galleria::Campione&) -> QWidget* {
         bookings::frmVenprenot* f = alunno(true);
         if (f)
             tasto(Qt::Key_F8);
         return f;
     }},
    {s("frmVenprenot"), s("usato"),
     [](galleria::Campione&) -> QWidget* {
         bookings::frmVenprenot* f = alunno(false);
         if (f)
             tasto(Qt::Key_F9);
         return f;
     }},
});
