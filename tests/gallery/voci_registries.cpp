// The gallery's customers and suppliers.
#include "galleria.h"

#include "registries/frmAnagrafica.h"

#include <QLineEdit>
#include <QTest>

using namespace velmo;

// The lambdas hold all the work, so a window is fetched only when its entry is called. They return
// the address of a window obtained by reference, not of a local copy, so it stays valid after the
// return.
static galleria::Voci voci({
    {QStringLiteral("frmClienti"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         registries::frmClienti& f = registries::clienti();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmClienti"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         registries::frmClienti& f = registries::clienti();
         f.Show();
         f.txtCodice->setText(QStringLiteral("C0001"));
         // Setting the text sends no key event. The Return click does, so the record is looked up
         // by the field's own key handling, as when a user types the code.
         QTest::keyClick(f.txtCodice, Qt::Key_Return);
         return &f;
     }},
    {QStringLiteral("frmFornitori"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         registries::frmFornitori& f = registries::fornitori();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmFornitori"), QStringLiteral("scheda"),
     [](galleria::Campione&) -> QWidget* {
         registries::frmFornitori& f = registries::fornitori();
         f.Show();
         f.txtCodice->setText(QStringLiteral("F0001"));
         // The same path as for the customers, with a supplier code: text first, then Return.
         QTest::keyClick(f.txtCodice, Qt::Key_Return);
         return &f;
     }},
});

// The coded-list editors and the publisher, school and teacher registries with a record shown.
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "registries/frmRegistro.h"
#include "registries/frmTabella.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Sends a Return press to the field without a release. sendEvent delivers it before returning,
// which is why the event can live on the stack; processEvents then handles what the press has
// queued.
void invio(QWidget* w) {
    w->setFocus();
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &giu);
    QCoreApplication::processEvents();
}

// Stores one coded-list row and opens it in the window called nome. The extra columns come as text
// that starts with its own comma, and valori must hold one value for each, in the same order.
QWidget* tabella(const char* nome, const char* tip, const char* cod, const char* des, const char* colonne = "",
                 const QVariantList& valori = {}) {
    // For instance ", N1, C2, C4" with three values gives the columns TIP, COD, DES, N1, C2, C4
    // and six question marks.
    QString sql = QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES%1) VALUES (?, ?, ?%2)")
                      .arg(QString::fromLatin1(colonne), QStringLiteral(", ?").repeated(int(valori.size())));
    // The description is read as UTF-8, so it may hold accented letters; the type and the code are
    // read as Latin-1.
    QVariantList v{QString::fromLatin1(tip), QString::fromLatin1(cod), QString::fromUtf8(des)};
    v << valori;
    // Any row with this type and code goes first, so the entry can be run again and shows the
    // values given here.
    ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_alt WHERE TIP = ? AND COD = ?"), {v[0], v[1]});
    ctx().DBazienda->execute(sql, v);
    auto* f = forms::instance<registries::frmTabella>(QString::fromLatin1(nome));
    f->Show();
    f->txtCodice->setText(QString::fromLatin1(cod));
    invio(f->txtCodice);
    return f;
}

// Runs a complete insert statement, then calls up its record. The code passed in cod must be the
// one written inside the statement, such as ZANIC, or the window would search for another record.
// OR REPLACE lets the statement run again over a row with the same key.
QWidget* registro(const char* nome, const char* insert, const char* cod) {
    ctx().DBazienda->execute(QString::fromLatin1(insert));
    auto* f = forms::instance<registries::frmRegistro>(QString::fromLatin1(nome));
    f->Show();
    f->TXTCODICE->setText(QString::fromLatin1(cod));
    invio(f->TXTCODICE);
    return f;
}

} // namespace

// A second table in the same source file, hence its own variable name; it is built after the first
// one.
static galleria::Voci schede({
    {QStringLiteral("frmCodiva"), QStringLiteral("scheda"),
     [](galleria::Campione&) { return tabella("frmCodiva", "CI", "5", "Iva 5%", ", N1, C2, C4", {5.0, QStringLiteral("Art. 74"), QStringLiteral("2")}); }},
    {QStringLiteral("frmAgenti"), QStringLiteral("scheda"),
     [](galleria::Campione&) {
         return tabella("frmAgenti", "AG", "A1", "Mario Bianchi", ", C1, C2, C3, C4, N1",
                        {QStringLiteral("Via Roma 1"), QStringLiteral("00184"), QStringLiteral("ROMA"), QStringLiteral("Via Roma 1"), 2.5});
     }},
    {QStringLiteral("frmNotecorpo"), QStringLiteral("scheda"),
     [](galleria::Campione&) {
         return tabella("frmNotecorpo", "NC", "001", "Consegna", ", C22, C1", {QStringLiteral("Merce consegnata a mano"), QStringLiteral("Grazie")});
     }},
    {QStringLiteral("frmProduttori"), QStringLiteral("scheda"),
     [](galleria::Campione&) {
         return registro("frmProduttori", "INSERT OR REPLACE INTO vlm_pro (CODICE, DESCRIZ, CITTA, CAP) VALUES ('ZANIC', 'ZANICHELLI EDITORE', 'BOLOGNA', '40100')", "ZANIC");
     }},
    {QStringLiteral("frmScuole"), QStringLiteral("scheda"),
     [](galleria::Campione&) {
         return registro("frmScuole", "INSERT OR REPLACE INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA, TIPOSCUOLA, BUONO1) VALUES ('LICEO', 'LICEO GALILEI', 'FIRENZE', 'S', 12.5)", "LICEO");
     }},
    {QStringLiteral("frmInsegnanti"), QStringLiteral("scheda"),
     [](galleria::Campione&) {
         return registro("frmInsegnanti", "INSERT OR REPLACE INTO vlm_ins (CODICE, CO_NO, CITTA, CL_SEZ1) VALUES ('I0001', 'ROSSI MARIA', 'FIRENZE', '3B')", "I0001");
     }},
});
