/*
 * Runs the article card report on top of RapportoArticoli, adding the parties and the kind of
 * movement to the article filters. Loading fills the combos, clearing empties the choices, and
 * ELABORAdati reads codes back out of the combo texts before asking for the rows. These come as a
 * shared RigheDifferite object, with the count read and the interruption flag returned separately.
 * The list is shown only when the run was completed and read something.
 */
#include "reports/frmSTAscheart.h"

#include "lookup/codici.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "reports/campi_filtro.h"
#include "util/module1.h"

namespace velmo::reports {

namespace {
const QString kNome = QStringLiteral("frmSTAscheart");
QString s(const char* t) { return QString::fromUtf8(t); }

// The customers of the party combo: "Tutti", then name and code.
void caricaClienti(QComboBox& c) {
    c.clear();
    c.addItem(s("Tutti"));
    db::Recordset rs = archivioAzienda().openRecordset(s("SELECT CODICE, RAGSOC FROM vlm_cl ORDER BY RAGSOC"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[s("CODICE")].str(), ragsoc = rs[s("RAGSOC")].str();
        // Customers without a name are left out, except CL-GE, which stays selectable even when
        // its name is empty.
        if (ragsoc.isEmpty() && codice.compare(QLatin1String("CL-GE"), Qt::CaseInsensitive) != 0)
            continue;
        // The name fills exactly 33 characters so that the codes line up: a name of 6 gets 27
        // spaces, one of 40 loses its last 7. left() is needed because leftJustified() alone pads
        // but does not cut.
        c.addItem(ragsoc.left(33).leftJustified(33) + lookup::CODICExlista(codice));
    }
}
} // namespace

frmSTAscheart::frmSTAscheart()
    : RapportoArticoli(kNome, {s("STASCHEART"), s("Stampa SENZA dettagli dell'operazione"),
                               s("Stampa CON dettagli dell'operazione"), s("STASCHART"), s("STASCHEART")}) {
    setupUi(this);
    for (QLineEdit* d : {txtdat1, txtdat2, TXTDATA})
        caselle::dichiara(d, caselle::Regola::data());
    setObjectName(kNome);
    preparaRapporto();
}

frmSTAscheart& stascheart() { return *forms::instance<frmSTAscheart>(kNome); }

void frmSTAscheart::caricaFinestra() {
    TIPOmov->clear();
    TIPOmov->addItems(tipiMovimentoScheda());
    ORDINAMENTO->clear();
    ORDINAMENTO->addItems(ordinamentiScheda());
    ORDINAMENTO->setCurrentIndex(-1);
    ORDINAMENTO->setEditText(s("P E R    D E S C R I Z I O N E"));
    // The customers are read from the company database, so the combo is filled only when one is
    // open.
    if (ctx().DBazienda)
        caricaClienti(*MOVIclienti);
}

void frmSTAscheart::AZZERAdati() {
    TXTDESART->clear();
    for (QLineEdit* e : {txtdat1, txtdat2, TXTDATA, txtgen1, txtgen2, txttipo, TXTCODICE})
        e->clear();
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, deposito, Correlazioni, AGENTE, Categorie, MATERIA, iva,
                         promozioni, MOVIfornitore, MOVIclienti, TIPOmov}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    IMPOSTAtastifiltro();
    // The prompt is written after the loop, which would erase it. It is text without a chosen
    // entry, and as ELABORAdati reads currentText(), an untouched prompt also goes through
    // ESTRAEcodicelista.
    TIPOmov->setEditText(s("Seleziona tipo movimento"));
}

void frmSTAscheart::ELABORAdati() {
    completaPeriodo();
    qtapp::Clessidra clessidra;
    const FiltriInventario a = campi_->filtri();
    FiltriScheda f = filtriArticoli(a);
    f.fornitoreMovimenti = codiceCombo(MOVIfornitore);
    f.clienteMovimenti = codiceCombo(MOVIclienti);
    // A period counts only when both dates are valid. AZZERAdati leaves them empty, so unless
    // completaPeriodo fills them the filters keep their default dates.
    if (dal().isValid() && al().isValid()) {
        f.dal = dal();
        f.al = al();
    }
    f.tipoMovimentazione = txttipo->text();
    f.variante = txtgen1->text() + txtgen2->text();
    QString tipo = TIPOmov->currentText();
    f.tipoMovimento = util::ESTRAEcodicelista(tipo, false);
    f.codice = TXTCODICE->text();
    std::shared_ptr<const RigheDifferite> righe;
    int letti = 0;
    bool interrotto = false;
    try {
        righe = schedaArticoliDifferita(archivioAzienda(), f, &letti, avanzamento(), &interrotto);
        fineAvanzamento();
    } catch (const JetError& e) {
        fineAvanzamento();
        clessidra.fine();
        MsgBox(s("Attenzione: ") + e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    // Tested before the count, so a run stopped before reading anything is reported as interrupted
    // and not as an empty selection.
    if (interrotto) {
        clessidra.fine();
        MsgBox(s("Elaborazione interrotta."), dialogs::vbOKOnly);
        TXTCODICE->setFocus();
        return;
    }
    if (letti == 0) {
        clessidra.fine();
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        TXTCODICE->setFocus();
        return;
    }
    mostraElenco(colonneLista(colonneScheda()), righe, {8, 9});
}

} // namespace velmo::reports
