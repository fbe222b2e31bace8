/*
 * Prints the list held by the frmSTAclifor window, with a page frame, a summary of the filters,
 * column headings and rows broken over pages. registerAnagrafiche ties it together: the print
 * module it registers reads filters, headings and rows out of the open window and hands them to
 * STAMPAclfopro, along with a callback that moves the window's selection as the rows are printed.
 * The printing itself knows nothing of the window.
 */
#include "reports/stampa_anagrafiche.h"

#include "platform/context.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "reports/anagrafiche_lista.h"
#include "reports/cornice_elenco.h"
#include "reports/frmSTAclifor.h"
#include "util/module1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace velmo::reports {

using namespace velmo::print;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// Works on a copy, so the caller's text stays as it was whatever the extraction does to its
// argument.
QString codice(const QString& voce) {
    QString v = voce;
    return util::ESTRAEcodicelista(v, false);
}
} // namespace

// Gives four lines whatever the filters, empty where none of a line's filters is set, because the
// page heading places them by index.
QStringList riepilogoFiltri(const TitoloAnagrafiche& t) {
    // The second text of each pair only decides whether the first is shown and is not printed
    // itself. That is why the two check boxes below pass "1" or nothing.
    auto riga = [](const std::vector<std::pair<QString, QString>>& parti) {
        QStringList out;
        for (const auto& [etichetta, valore] : parti)
            if (!valore.isEmpty())
                out << etichetta;
        return out.join(s(", "));
    };
    // A combo's part is there when the combo has a text: its code follows the label.
    auto combo = [](const char* etichetta, const QString& testo) {
        return std::pair{s(etichetta) + codice(testo), testo};
    };
    return {riga({combo("Zona ", t.zona), combo("Pagam. ", t.pagamento), combo("Agente ", t.agente)}),
            riga({combo("Iva: ", t.iva), combo("Tipo scuola: ", t.tipoScuola)}),
            riga({{s("Tipo ") + t.tipo, t.tipo}, {s("Provincia ") + t.provincia, t.provincia}}),
            riga({{s("Senza cod.fisc."), t.senzaCodiceFiscale ? s("1") : QString()},
                  {s("Senza P.iva"), t.senzaPartitaIva ? s("1") : QString()}})};
}

// Needs a current print run, whose image it draws on. An empty list still prints one page with its
// heading. `seleziona` may be empty; otherwise it receives the index of each row before that row
// is printed.
void STAMPAclfopro(const std::vector<LineaLista>& righe, const TitoloAnagrafiche& t, const QStringList& ditta,
                   const QString& modo, const QString& st, const std::function<void(int)>& seleziona) {
    print::Printer& pic = currentRun()->MIAimg;
    const Context& x = ctx();
    const qint32 col = x.COLOREstampadati;
    auto testo = [&](const QString& tx, long y, long xx) { STAMPAtesto(tx, y, xx, col, modo, st); };
    auto colonna = [&](const QString& tx, long y, long xx, double larghezza) {
        STAMPAtestoColonna(tx, y, xx, larghezza, col, modo, st);
    };
    // A filter line longer than the title block goes smaller before it is cut: its last code
    // (a province) is read whole.
    auto filtro = [&](const QString& tx, long y) { STAMPAtestoColonna(tx, y, 6000, 5130, col, modo, st, 8); };
    const QStringList riepilogo = riepilogoFiltri(t);
    const std::vector<ColonnaStampa> colonne = colonneStampa(colonneAnagrafiche());
    int pagina = 1;
    // Draws the fixed parts of a page, at the start and after each page change. It reads `pagina`
    // when called, so the number must be raised beforehand.
    auto arredo = [&] {
        pic.font.size = 9.75;
        STAMPAlinea(100, 70, 11230, 1800, x.COLOREstampabordo, x.COLOREstampasfondo, s("B"), modo, st);
        STAMPAlinea(2100, 70, 11230, 16200, x.COLOREstampabordo, x.COLOREstampasfondo, s("B"), modo, st);
        bloccoDitta(ditta, true, modo, st);
        testo(s("Stampa ") + parolaAnagrafica(t.cosa) + s("     -Pagina ") + QString::number(pagina), 200, 6000);
        long y = 450;
        // The first line takes up room only when it has text, so the date below the filters falls
        // at 1450 with it and at 1200 without it.
        if (!riepilogo.value(0).isEmpty()) {
            filtro(riepilogo.value(0), y);
            y += 250;
        }
        // The further lines keep their places, written or not.
        for (int i = 1; i < 4; ++i, y += 250)
            if (!riepilogo.value(i).isEmpty())
                filtro(riepilogo.value(i), y);
        testo(s("Data di stampa ") + vb::dateText(x.DATAlavoro), y, 6000);
        pic.font.bold = false;
        pic.font.size = 9;
        // A heading missing from the list prints as an empty text.
        for (size_t i = 0; i < colonne.size(); ++i)
            testo(t.titoli.value(int(i)), 1800, colonne[i].xTitolo);
        pic.font.size = 10;
    };
    arredo();
    long y = 2100;
    int righeStampate = 0;
    // Tested before a row and never between a row and its detail, so the two stay on one page. The
    // first page holds 51 plain rows, or 26 rows with a detail each, which end at 2100 + 26 * 500
    // = 15100.
    for (size_t i = 0; i < righe.size(); ++i) {
        // A new page only for a row still to come.
        if (righeStampate > 50) {
            CAMBIApagina(modo, st, true);
            pic.Cls();
            ++pagina;
            arredo();
            y = 2100;
            righeStampate = 1;
        }
        if (seleziona)
            seleziona(int(i));
        const LineaLista& r = righe[i];
        pic.font.bold = false;
        pic.font.size = 10;
        // Each within its column, up to the next one.
        for (size_t k = 0; k < colonne.size(); ++k) {
            // The last column has no neighbour to stop it and ends at 11200, just inside the
            // frame.
            const long fine = k + 1 < colonne.size() ? colonne[k + 1].xTesto : 11200;
            colonna(testoColonna(colonne[k], r), y, colonne[k].xTesto, double(fine - colonne[k].xTesto));
        }
        ++righeStampate;
        y += 200;
        // The tag holds the detail text. It counts as a line of its own and takes 300 more, so a
        // row with its detail is 500 high. The size goes back to 10 afterwards.
        if (t.dettagli && !r.tag.isEmpty()) {
            pic.font.size = 8;
            colonna(r.tag, y, 100, 11000);
            pic.font.size = 10;
            ++righeStampate;
            y += 300;
        }
    }
    // False here, where the page changes inside the loop pass true: no page follows.
    CAMBIApagina(modo, st, false);
    if (seleziona && !righe.empty())
        seleziona(0);
}

// Has to run before the window or the print is asked for by name.
void registerAnagrafiche() {
    forms::registerForm(s("frmSTAclifor"), [] { return new frmSTAclifor; });
    registerPrintModule(s("STAMPAclfopro"), [](PrintCall& c) {
        // Without the window the print goes ahead with empty filters and no rows.
        auto* f = dynamic_cast<frmSTAclifor*>(forms::existing(s("frmSTAclifor")));
        TitoloAnagrafiche t;
        std::vector<LineaLista> righe;
        QTreeWidget* lista = f ? f->COrpo : nullptr;
        if (f) {
            // The values fill the fields by position, and most are texts, so two swapped entries
            // would still compile and print under the wrong label. The empty braces are the
            // headings, added just below.
            t = {f->A_cosasta,          f->ZONA->currentText(),   f->PAGAMENTO->currentText(), f->AGENTE->currentText(),
                 f->iva->currentText(), f->tiposcuola->currentText(), f->Txttipo->text(),      f->TXTPROV->text(),
                 f->chksoloCF->isChecked(), f->CHksolopi->isChecked(), {},                     f->conDettagli()};
            for (int i = 0; i < 4 && i < lista->columnCount(); ++i)
                t.titoli << lista->headerItem()->text(i);
            righe = righeLista(*lista);
        }
        // The callback does nothing when there is no window or when the index lies beyond the rows
        // the list now has.
        STAMPAclfopro(righe, t, c.RIGHEintestazione, c.A_stavid, c.A_MIAST, [lista](int r) {
            if (!lista || r >= lista->topLevelItemCount())
                return;
            QTreeWidgetItem* it = lista->topLevelItem(r);
            lista->setCurrentItem(it);
            lista->scrollToItem(it);
        });
    });
}

} // namespace velmo::reports
