/*
 * Runs the periodic sales report on top of RapportoArticoli. Clearing the panel sets both dates to
 * the working date; ELABORAdati completes the period, packs the panel into FiltriVendite and shows
 * the rows that rapportoVendite returns. The same filters also choose the columns. On an error, an
 * interruption or nothing read, a message is shown and the list is not replaced.
 */
#include "reports/frmSTArapven.h"

#include "company/finestre_gestione.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "reports/campi_filtro.h"
#include "reports/scheda_articolo.h"

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmSTArapven");
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmSTArapven::frmSTArapven()
    : RapportoArticoli(kNome, {s("STARAPVEN"), s("Non stampare i dettagli dell'operazione"),
                               s("Stampa i dettagli dell'operazione"), s("STARAPVEN"), s("STARAPVEN")}) {
    setupUi(this);
    for (QLineEdit* d : {txtdat1, txtdat2})
        caselle::dichiara(d, caselle::Regola::data());
    setObjectName(kNome);
    preparaRapporto();
}

frmSTArapven& starapven() { return *forms::instance<frmSTArapven>(kNome); }

void frmSTArapven::caricaFinestra() {
    ORDINAMENTO->clear();
    ORDINAMENTO->addItems(ordinamentiScheda());
    ORDINAMENTO->setCurrentIndex(-1);
    ORDINAMENTO->setEditText(s("P E R    D E S C R I Z I O N E"));
}

void frmSTArapven::AZZERAdati() {
    TXTDESART->clear();
    // Both ends start at the working date, so an untouched panel reports a single day.
    txtdat1->setText(vb::dateText(ctx().DATAlavoro));
    txtdat2->setText(vb::dateText(ctx().DATAlavoro));
    for (QLineEdit* e : {txtgen1, txtgen2, txttipo, TXTCODICE})
        e->clear();
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, deposito, Correlazioni, AGENTE, Categorie, MATERIA, iva, promozioni}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    chkstasint->setChecked(false);
    IMPOSTAtastifiltro();
}

void frmSTArapven::ELABORAdati() {
    // A missing or invalid start date becomes the working date. This comes before completaPeriodo
    // and before the dates are read into the filters.
    if (!dal().isValid())
        txtdat1->setText(vb::dateText(ctx().DATAlavoro));
    completaPeriodo();
    qtapp::Clessidra clessidra;
    const FiltriInventario a = campi_->filtri();
    FiltriVendite f;
    f.articoli = filtriArticoli(a);
    // A reference, not a copy: what is written to k lands in f.articoli, which rapportoVendite
    // receives as part of f.
    FiltriScheda& k = f.articoli;
    // The dates are set as a pair; if either is invalid, both keep their default values in the
    // filters.
    if (dal().isValid() && al().isValid()) {
        k.dal = dal();
        k.al = al();
    }
    k.tipoMovimentazione = txttipo->text();
    // The two halves are joined with no separator: "AB" and "12" give "AB12", and an empty half
    // adds nothing.
    k.variante = txtgen1->text() + txtgen2->text();
    k.codice = TXTCODICE->text();
    f.descrizione = txtdes->text();
    f.descrizione2 = txtdes2->text();
    f.sintetica = chkstasint->isChecked();
    f.senzaUtile = CHKutile->isChecked();
    f.supervisore = company::utenteSupervisore();
    RapportoVendite r;
    try {
        r = rapportoVendite(archivioAzienda(), f, avanzamento());
        fineAvanzamento();
        // The field is rewritten from f after the report has run; an error skips this and leaves
        // the text as it was.
        txtdes2->setText(f.descrizione2);
    } catch (const JetError& e) {
        fineAvanzamento();
        clessidra.fine();
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    if (r.interrotto) {
        clessidra.fine();
        MsgBox(s("Elaborazione interrotta."), dialogs::vbOKOnly);
        TXTCODICE->setFocus();
        return;
    }
    if (r.letti == 0) {
        clessidra.fine();
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        TXTCODICE->setFocus();
        return;
    }
    // The columns depend on the filters, so they must come from the same f that produced the rows.
    mostraElenco(colonneVendite(f), std::move(r.righe), {8, 9});
}

} // namespace velmo::reports
