// The sales-document window's two fidelity-card fields: a card number left in one is checked
// against the cards (a missing card may be made from the customer's data), earns the points of
// the document's rows not counted yet, and is stored in the header.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/punti_fidelity.h"

#include <QTimer>

namespace velmo::sales {

namespace {
using T = forms::TastoCampo;
} // namespace

void frmVendite::collegaFidelity() {
    for (QLineEdit* c : {txtfidelity1, txtfidelity2}) {
        // No longer than the card's and the header's columns, which would refuse the number.
        c->setMaxLength(15);
        // Entered as it stands; its function keys do nothing, grey while it has the cursor.
        campi_->dichiara({.campo = c,
                          .entra = [this] { spegneNelCampo({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); },
                          .allaFinestra = false});
        campi_->dichiara({c, {}, [this, c] {
                              riaccendeDalCampo();
                              txtfidelity_LostFocus(c);
                          }});
        tastiDelCampo(c, {T::ferma(T::Invio,
                                   [this, c] {
                                       if (c == txtfidelity1)
                                           txtfidelity2->setFocus();
                                       // The name sits on the header page: from another page
                                       // (its frame open by a header edit) the keyboard stays
                                       // rather than go to a box out of sight.
                                       else if (Txtdescriz->isVisibleTo(this))
                                           Txtdescriz->setFocus();
                                   }),
                          T::nulla(T::Funzione)});
    }
}

void frmVendite::txtfidelity_LostFocus(QLineEdit* c) {
    const QString carta = c->text();
    db::Database* db = ctx().DBazienda.get();
    if (carta.isEmpty() || !db)
        return;
    const int si = dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2;
    if (db->openRecordset(QStringLiteral("SELECT FIDELITY FROM vlm_fidel WHERE FIDELITY = ?"), {carta}).eof()) {
        if (MsgBox(QStringLiteral("Carta Fidelity inesistente, si vuole generale con i dati dell'attuale cliente ? "), si) ==
            dialogs::vbYes) {
            db->execute(QStringLiteral("INSERT INTO vlm_fidel (FIDELITY, INTESTATARIO, CITTA, VIA, Cap, TELEFONO, EMAIL, "
                                       "RILASCIO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {carta, Txtdescriz->text(), txtcitta->text(), txtvia->text(), TXTCAP->text(),
                         TXTTELefono->text(), Txtemail->text(), ctx().DATAlavoro});
        } else if (MsgBox(QStringLiteral("Continuare comunque ? "), si) != dialogs::vbYes) {
            QTimer::singleShot(0, c, [c] { c->setFocus(); });
            return;
        }
    }
    if (!PUNTIfidelity(carta))
        return;
    // Quote headers have no card columns: the number stays with the card's points only.
    const QString colonna = c == txtfidelity1 ? QStringLiteral("fidelity1") : QStringLiteral("fidelity2");
    if (RStesta && !RStesta->eof() && RStesta->hasField(colonna)) {
        RStesta->Edit();
        RStesta->set(colonna, carta);
        RStesta->Update();
    }
}

bool frmVendite::PUNTIfidelity(const QString& carta) {
    db::Database* db = ctx().DBazienda.get();
    if (carta.isEmpty() || !db || PRO_GRAMMAMMA == QLatin1String("PREVENTIVI"))
        return true;
    const qint64 operazione = static_cast<qint64>(vb::Val(TXTTESTricerca->text()));
    const qint64 testata = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("OPERAZIONE")].toLong() : operazione;
    // The routine counts only the rows no card has counted yet and marks those it counts, so
    // the rows it leaves wait for the next card or the next time.
    try {
        posting::FIDELITYaggiunge(*db, 0, testata, carta);
    } catch (const JetError& e) {
        MsgBox(e.description(), dialogs::vbOKOnly);
        return false;
    }
    return true;
}

} // namespace velmo::sales
