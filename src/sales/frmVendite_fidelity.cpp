// The sales-document window's two fidelity-card fields: a card number left in one is checked
// against the cards (a missing card may be made from the customer's data), earns the points of
// the document's rows not counted yet, and is stored in the header.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "sales/frmVendite_campo.h"
#include "sales/punti_fidelity.h"

#include <QTimer>

namespace velmo::sales {

using namespace campo;

void frmVendite::collegaFidelity() {
    for (QLineEdit* c : {txtfidelity1, txtfidelity2}) {
        alFocus_[c] = [this, c] {
            colore(c, ctx().COLOREinput);
            st.TASTOinvio = false;
        };
        allUscita_[c] = [this, c] { txtfidelity_LostFocus(c); };
        onKeyDown(c, [this, c](QKeyEvent* e) {
            if (invio(e)) {
                if (c == txtfidelity1)
                    txtfidelity2->setFocus();
                else
                    Txtdescriz->setFocus();
                return true;
            }
            return tastoF(e); // the function keys do nothing here
        });
    }
}

void frmVendite::txtfidelity_LostFocus(QLineEdit* c) {
    colore(c, ctx().COLOREvoci);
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
    db::Recordset righe = db->openRecordset(
        QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND (FIDELITYagg IS NULL OR "
                       "FIDELITYagg <> 'S')"),
        {operazione, QStringLiteral("VF")});
    if (righe.eof())
        return true;
    const qint64 testata = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("OPERAZIONE")].toLong() : operazione;
    // Rows count as counted only when the points were added; otherwise they wait for the
    // next card or the next time, and are never counted twice.
    db->beginTrans();
    try {
        if (FIDELITYaggiunge(*db, 0, righe, testata, carta, true) != QLatin1String("ERRORE"))
            db->execute(QStringLiteral("UPDATE vlm_01c SET FIDELITYagg = 'S' WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                       "(FIDELITYagg IS NULL OR FIDELITYagg <> 'S')"),
                        {operazione, QStringLiteral("VF")});
        db->commitTrans();
    } catch (const JetError& e) {
        db->rollback();
        MsgBox(e.description(), dialogs::vbOKOnly);
        return false;
    }
    return true;
}

} // namespace velmo::sales
