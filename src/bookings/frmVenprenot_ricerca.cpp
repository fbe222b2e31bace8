// The search box and the four navigation buttons of the header page.
#include "bookings/frmVenprenot.h"

#include "articles/ricerca_articoli.h"
#include "platform/context.h"
#include "posting/testata.h"
#include "util/documenti_aperti.h"

#include <QApplication>

namespace velmo::bookings {

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
bool numerico(const QString& t) {
    bool ok = false;
    t.trimmed().toLongLong(&ok);
    return ok;
}
} // namespace

void frmVenprenot::apreDaNumero(const QString& numero) {
    TXTTESTricerca->setText(numero);
    if (!CARICAoperazione())
        return;
    PREPARAlistarighe();
    CARICAlistarighe();
    st.OPERAZIONEcaricata = true;
}

void frmVenprenot::TXTTESTricerca_Invio() {
    const QString testo = TXTTESTricerca->text().trimmed();
    if (!numerico(testo)) {
        // A text that is no number opens nothing and the box keeps the focus, without a word;
        // an empty box still says what it wants.
        if (testo.isEmpty())
            util::AVVISOricercaoperazione(testo);
        TXTTESTricerca->setFocus();
        return;
    }
    if (st.OPERAZIONEcaricata)
        CHIUDEoperazione();
    QString programma = PRO_GRAMMAMMA;
    const QString trovato = posting::RICERCAtestata(s("TXTOPE"), TI_PO, testo, programma, ARK_TVEN.trimmed(), st.MENUprov);
    if (!numerico(trovato)) {
        TXTTESTricerca->setText(testo);
        util::AVVISOricercaoperazione(testo);
        TXTTESTricerca->setFocus();
        return;
    }
    apreDaNumero(trovato);
    if (!st.OPERAZIONEcaricata)
        return;
    if (st.ARTICOLIinbusta)
        tasto(9, s("F&9 E-mail clienti con articoli in busta"), true);
    TXTTESTricerca->setFocus();
}

void frmVenprenot::TECMDSPORTA_Click(int indice) {
    static const char* const direzioni[] = {"PR", "IN", "AV", "UL"};
    if (indice < 0 || indice > 3)
        return;
    for (QPushButton* b : {TECMDSPORTA_0, TECMDSPORTA_1, TECMDSPORTA_2, TECMDSPORTA_3})
        b->setEnabled(false);
    const QString testo = TXTTESTricerca->text();
    if (st.OPERAZIONEcaricata)
        CHIUDEoperazione();
    TXTTESTricerca->setText(testo);
    QString programma = PRO_GRAMMAMMA;
    const QString trovato = posting::RICERCAtestata(s(direzioni[indice]), TI_PO, testo.trimmed(), programma,
                                                    ARK_TVEN.trimmed(), st.MENUprov);
    for (QPushButton* b : {TECMDSPORTA_0, TECMDSPORTA_1, TECMDSPORTA_2, TECMDSPORTA_3})
        b->setEnabled(true);
    if (numerico(trovato))
        apreDaNumero(trovato);
    setEnabled(true);
    TXTTESTricerca->setFocus();
    QApplication::processEvents();
}

// The article searches of the rows page in free input; a pick list left brings the code back.
void frmVenprenot::RICERCAarticolo(int tasto) {
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // F11: the article last inserted in the article editor.
    const QString codice = tasto == 11 ? articles::ULTIMOarticoloinserito()
                                       : articles::RICERCAarticoloPerTasto(tasto, txtcodart->text(), numeroListino());
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    txtcodart->setText(codice);
    if (!codice.isEmpty()) {
        CARICAarticolo();
        return;
    }
    ANAgrafica->setCurrentIndex(1);
    st.MODOriga = false;
    txtcodart->setEnabled(true);
    txtcodart->setFocus();
}

} // namespace velmo::bookings
