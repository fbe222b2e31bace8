// The customer fields of the header page: the town and province proposed from the postcode,
// the customer's last access stamped by its box, and the two fidelity-card boxes (a card that
// does not exist may be made at once from the customer's data).
#include "bookings/frmVenprenot.h"

#include "bookings/prenot_fidelity.h"
#include "lookup/controlli.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "registries/valore_proposto.h"
#include "util/module1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace velmo::bookings {

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

void frmVenprenot::collegaCliente() {
    TXTCAP->setMaxLength(10);
    // The customer's boxes take no more than their header columns hold.
    for (auto [box, massimo] : {std::pair{Txtdescriz, 45}, {TXTind, 30}, {txtcitta, 22}, {TXTPROV, 2}, {Txtemail, 40},
                                {TXTTELefono, 20}, {txtpariva, 25}})
        box->setMaxLength(massimo);
    txtfidelity1->setMaxLength(13);
    txtfidelity2->setMaxLength(13);
    connect(TXTCAP, &QLineEdit::textChanged, this, [this] { TXTCAP_cerca(); });
    connect(chkdataultacc, &QCheckBox::clicked, this, [this] { chkdataultacc_Click(); });
    // Leaving the postcode proposes the town; leaving a card box checks the card
    // (frmVenprenot::campoLasciato).
}

void frmVenprenot::TXTCAP_cerca() {
    if (!txtcitta->text().isEmpty())
        return;
    QString risposta;
    try {
        risposta = lookup::CONTROLLACAP(TXTCAP->text().trimmed());
    } catch (const JetError&) {
        return; // no towns table: nothing proposed
    }
    if (risposta.isEmpty())
        return;
    // Proposed: what the person types into the box next replaces it.
    QString copia = risposta;
    registries::proponi(txtcitta, util::ESTRAEcodicelista(copia, true));
    if (TXTPROV->text().isEmpty()) {
        copia = risposta;
        registries::proponi(TXTPROV, util::ESTRAEcodicelista(copia, false));
    }
}

void frmVenprenot::chkdataultacc_Click() {
    if (!chkdataultacc->isChecked() || !st.OPERAZIONEcaricata)
        return;
    ctx().DBazienda->execute(s("UPDATE vlm_01t SET DATAultaccesso = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                             {ctx().DATAlavoro, numeroMostrato()});
    MsgBox(s("Data Aggiornata."), dialogs::vbOKOnly);
    QApplication::processEvents();
    scheda(1);
    txtcodart->setFocus();
}

bool frmVenprenot::CONTROLLAcarta(QLineEdit* casella) {
    const QString numero = casella->text().trimmed();
    if (numero.isEmpty())
        return true;
    db::Database& db = *ctx().DBazienda;
    if (cartaEsiste(db, numero))
        return true;
    const int flag = dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2;
    st.RISPOSTAutente = QString::number(
        MsgBox(s("Carta Fidelity inesistente, si vuole generale con i dati dell'attuale cliente ? "), flag));
    QApplication::processEvents();
    if (st.RISPOSTAutente.toInt() == dialogs::vbYes) {
        // The consent is recorded only as the customer answers it.
        const int consenso = MsgBox(QString::fromUtf8("Il cliente acconsente al trattamento dei dati personali ? "),
                                    dialogs::vbYesNo + dialogs::vbQuestion);
        TitolareCarta t{Txtdescriz->text(), txtcitta->text(), TXTind->text(), TXTCAP->text(), TXTTELefono->text(),
                        Txtemail->text()};
        try {
            CREAcarta(db, numero, t, ctx().DATAlavoro, consenso == dialogs::vbYes ? Consenso::Dato : Consenso::Negato);
            chkinformativa->setChecked(consenso == dialogs::vbYes);
        } catch (const JetError& e) {
            MsgBox(erroreDatabase(e), dialogs::vbCritical);
            return false;
        }
        return true;
    }
    st.RISPOSTAutente = QString::number(MsgBox(s("Continuare comunque ? "), flag));
    return st.RISPOSTAutente.toInt() != dialogs::vbNo;
}

} // namespace velmo::bookings
