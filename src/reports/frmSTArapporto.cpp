/*
 * Runs the article activity report on top of RapportoArticoli, which supplies the panel, the
 * progress callback and the list display. ELABORAdati turns the panel's filters into FiltriScheda,
 * adds the article code and shows the resulting rows with mostraElenco. An error, an interruption
 * or an empty result ends with a message and leaves the filters in place.
 */
#include "reports/frmSTArapporto.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "reports/campi_filtro.h"

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmSTArapporto");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmSTArapporto::frmSTArapporto()
    : RapportoArticoli(kNome, {s("STARAPPORTO"), QString(), QString(), s("STARAPPORTO"), s("STARAPPORTO")}) {
    setupUi(this);
    setObjectName(kNome);
    preparaRapporto();
}

frmSTArapporto& starapporto() { return *forms::instance<frmSTArapporto>(kNome); }

void frmSTArapporto::caricaFinestra() {
    ORDINAMENTO->clear();
    ORDINAMENTO->addItems(ordinamentiScheda());
    ORDINAMENTO->setCurrentIndex(-1);
    ORDINAMENTO->setEditText(s("P E R    D E S C R I Z I O N E"));
}

void frmSTArapporto::AZZERAdati() {
    TXTCODICE->clear();
    TXTDESART->clear();
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, deposito, Correlazioni, AGENTE, Categorie, MATERIA, iva, promozioni}) {
        // An editable combo can hold typed text with no entry chosen, so both the index and the
        // text are emptied.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    IMPOSTAtastifiltro();
}

void frmSTArapporto::filtriMostrati() {
    RapportoArticoli::filtriMostrati();
    // Back on its filters the window stands 5130 twips high, whatever size it opened at.
    altezzaFinestra(*this, 5130);
}

void frmSTArapporto::ELABORAdati() {
    qtapp::Clessidra clessidra;
    const FiltriInventario a = campi_->filtri();
    FiltriScheda f = filtriArticoli(a);
    f.codice = TXTCODICE->text();
    std::vector<LineaLista> righe;
    bool interrotto = false;
    try {
        righe = rapportoArticoli(archivioAzienda(), f, avanzamento(), &interrotto);
        fineAvanzamento();
    } catch (const JetError& e) {
        // Progress is closed on the error path too, since the exception skips the call inside the
        // try.
        fineAvanzamento();
        clessidra.fine();
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    // An interrupted run is dropped even if it had already produced rows, and the interruption is
    // reported in preference to an empty selection.
    if (interrotto || righe.empty()) {
        clessidra.fine();
        MsgBox(interrotto ? s("Elaborazione interrotta.") : s("Nessuna selezione."), dialogs::vbOKOnly);
        // Events still pending after the message box are handled first, so that the focus is set
        // last.
        QCoreApplication::processEvents();
        TXTCODICE->setFocus();
        return;
    }
    mostraElenco(colonneLista(colonneAttivita()), std::move(righe), {10, 11});
}

} // namespace velmo::reports
