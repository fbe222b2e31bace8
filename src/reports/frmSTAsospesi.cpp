/*
 * Lists open operations by the filters chosen and keeps the result for sorting and printing.
 * ELABORAsospesi fills righe and then the model, where each row's tag is its index in righe;
 * righeMostrate follows the tags back to return the rows in the model's order. Sorting reorders
 * righe itself, so the model must be refilled with new tags. A message from the elaboration leaves
 * the previous list and TIPOscelto untouched.
 */
#include "reports/frmSTAsospesi.h"

#include "articles/finestre.h"
#include "lookup/lista_modello.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "platform/qtapp.h"
#include "registries/scuole.h"
#include "registries/tabelle_codici.h"
#include "reports/lista_report.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

frmSTAsospesi::frmSTAsospesi(QWidget* parent)
    : FinestraElenco(QStringLiteral("frmSTAsospesi"),
                     {s("STA-CLISCO"), s("STASOSPESI"), QString(), {3, 8, 9}, {5}, true, articles::finestre::esegui},
                     parent) {
    setupUi(this);
    preparaCornice(parametri, LISta);
    modello = new lookup::ModelloLista(this);
    LISta->setModel(modello);
    LISta->setSelectionBehavior(QAbstractItemView::SelectRows);
    LISta->setSelectionMode(QAbstractItemView::SingleSelection);
    LISta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LISta->setShowGrid(true);
    LISta->verticalHeader()->setVisible(false);
    LISta->setWordWrap(false);
    LISta->verticalHeader()->setDefaultSectionSize(LISta->fontMetrics().height() + 6);
    connect(LISta->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // One flag serves all the columns: from 0, the first click passes true to the sort and the
        // next passes false, even on a different column.
        ORDINEdiscendente = ORDINEdiscendente == 0 ? 1 : 0;
        // The operations are sorted; the summary lines keep their places, on screen and on paper.
        reports::ordinaSospesi(righe, c, ORDINEdiscendente == 1);
        // The old tags point at positions from before the sort, so all the rows are rebuilt with
        // their new indexes.
        std::vector<lookup::RigaLista> voci;
        for (size_t i = 0; i < righe.size(); ++i)
            voci.push_back({righe[i].celle, QVariant(int(i)), false});
        modello->togli([](const lookup::RigaLista&) { return true; });
        modello->aggiungi(voci);
    });
    // The exclusion works one way: checking this box clears chksoloscolastico, but checking
    // chksoloscolastico leaves this one on, so ELABORAsospesi can still meet both checked.
    connect(chksoloazi, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chksoloscolastico->setChecked(false);
    });
    // Also runs when the box is cleared by chksoloazi, so the customer combo comes back and the
    // two dependent options are disabled in that case too.
    connect(chksoloscolastico, &QCheckBox::toggled, this, [this](bool on) {
        chkoperip->setEnabled(on);
        chksolonon->setEnabled(on);
        CLIENTI->setEnabled(!on);
    });
    LISta->setVisible(false);
}

void frmSTAsospesi::caricaFinestra() {
    for (QLineEdit* e : {txtclasse, txtsezione})
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : {TIPOsospeso, SCUOLA, CLIENTI, ORDINAmento})
        articles::finestre::colora(c, ctx().COLOREvoci);
    // The key must be the one Form_Unload saves under, or the window would not find its stored
    // position.
    util::CARICAposizioneform(*this, s("STASOSpe"));
    SCUOLA->clear();
    registries::CARICAscuole(*this, s("FRMSTASOS"));
    SCUOLA->setEditText(s("Tutte le scuole"));
    TIPOsospeso->clear();
    TIPOsospeso->addItems(vociTipoSospeso());
    TIPOsospeso->setEditText(s("Tutti i sospesi"));
    ORDINAmento->clear();
    ORDINAmento->addItems(vociOrdinamento());
    ORDINAmento->setEditText(s("Ordinati per nome"));
    CLIENTI->clear();
    CLIENTI->addItem(s("Tutti"));
    if (ctx().DBazienda) {
        db::Recordset r = ctx().DBazienda->openRecordset(
            s("SELECT CODICE, RAGSOC FROM vlm_cl WHERE TRIM(IFNULL(RAGSOC, '')) <> '' OR CODICE = 'CL-GE' ORDER BY RAGSOC"));
        // Names are padded or cut to 33 characters, then the code follows in a fixed form, as in "
        // --(CL-GE)". ELABORAsospesi gets the code back from this text.
        for (; !r.eof(); r.MoveNext())
            CLIENTI->addItem(r[s("RAGSOC")].str().leftJustified(33, u' ', true) + s(" --(") + r[s("CODICE")].str() + s(")"));
    }
    // Written after the entries, because adding the first one to an empty combo selects it and
    // shows its text.
    CLIENTI->setEditText(s("Tutti i clienti"));
    for (int k = 1; k <= 11; ++k)
        keyButton(k)->setEnabled(true);
}

void frmSTAsospesi::Form_Unload() { util::SALVAposizioneform(*this, s("STASOSpe")); }

void frmSTAsospesi::filtriMostrati() {
    altezzaFinestra(*this, 3780);
    TIPOsospeso->setFocus();
}

void frmSTAsospesi::ELABORAsospesi() {
    auto codice = [](QComboBox* c) {
        QString v = c->currentText();
        return util::ESTRAEcodicelista(v, false);
    };
    FiltriSospesi f;
    f.tipo = codice(TIPOsospeso);
    f.cliente = codice(CLIENTI);
    f.scuola = codice(SCUOLA);
    // The entry is looked up by its text, since the text of an editable combo may not match its
    // index. A text that is not in the list gives -1, which becomes 0, the first ordering.
    const int ordine = ORDINAmento->findText(ORDINAmento->currentText());
    f.ordine = ordine < 0 ? 0 : ordine;
    f.classe = txtclasse->text().trimmed();
    f.sezione = txtsezione->text().trimmed();
    f.escludiBanco = chkveba->isChecked();
    f.soloConPartitaIva = chksoloazi->isChecked();
    f.soloGenerici = chksoloscolastico->isChecked();
    f.soloRiportate = chkoperip->isChecked();
    f.soloDaRiportare = chksolonon->isChecked();
    ElencoSospesi e;
    {
        // The block ends the hourglass before a message box can open.
        qtapp::Clessidra clessidra;
        // The namespace is required: the plain name would find this method itself.
        e = reports::ELABORAsospesi(*ctx().DBazienda, f);
    }
    if (!e.messaggio.isEmpty()) {
        MsgBox(e.messaggio, dialogs::vbOKOnly);
        (f.soloConPartitaIva && f.soloGenerici ? static_cast<QWidget*>(chksoloscolastico) : TIPOsospeso)->setFocus();
        return;
    }
    TIPOscelto = f.tipo;
    righe = e.righe;
    const std::vector<ColonnaElenco> tabella = colonneSospesi(TIPOscelto);
    QStringList titoli;
    QList<int> destra;
    // Titles and right-aligned positions come from the same table in one pass, so the positions
    // match the model's columns.
    for (size_t c = 0; c < tabella.size(); ++c) {
        titoli << tabella[c].lista.titolo;
        if (tabella[c].lista.destra)
            destra << int(c);
    }
    modello->reimposta(titoli);
    std::vector<lookup::RigaLista> voci;
    for (size_t i = 0; i < righe.size(); ++i)
        voci.push_back({righe[i].celle, QVariant(int(i)), false});
    modello->aggiungi(voci);
    const bool doc = TIPOscelto == QLatin1String("DD") || TIPOscelto == QLatin1String("FD");
    // The widths of the kind, widened where a text needs more; the column that stays empty for
    // delivery notes and invoices is not shown.
    for (int c = 0; c < 9; ++c) {
        // Fitting to the contents comes first, because columnWidth() then gives the width the text
        // needs. If the table's width comes to 92 pixels with the margin and the text needs 110,
        // the column gets 110. The table must have at least nine columns.
        LISta->resizeColumnToContents(c);
        LISta->setColumnWidth(c, std::max(tabella[size_t(c)].lista.larghezza / util::TWIPS_PER_PIXEL + 12,
                                          LISta->columnWidth(c)));
    }
    // Columns are hidden before the width is added up below, as the header's length leaves hidden
    // ones out.
    LISta->setColumnHidden(8, doc);
    LISta->setColumnHidden(9, true);
    modello->allineaADestra(destra);
    mostraLista();
    QWidget* cornice = parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
    // Wide enough for every column, as far as the screen allows.
    const QMargins m = principale->contentsMargins();
    // The whole width needed, outer frame included: columns, scroll bar, list borders, margins and
    // the difference between frame and window.
    const int colonne = LISta->horizontalHeader()->length() + LISta->verticalScrollBar()->sizeHint().width() +
                        2 * LISta->frameWidth() + m.left() + m.right() + cornice->width() - width();
    // Back to the window's own width, never less than now. With a frame of 820 around a window of
    // 800, columns needing 920 give 900, while columns needing 720 give 800.
    const int larghezza = std::max(cornice->width(), colonne) - (cornice->width() - width());
    forms::crescePerLista(*this, QSize(larghezza, std::max(height(), 8300 / util::TWIPS_PER_PIXEL)));
    LISta->setFocus();
}

std::vector<RigaSospesi> frmSTAsospesi::righeMostrate() const {
    std::vector<RigaSospesi> out;
    for (int r = 0; r < modello->righe(); ++r) {
        // The tag is checked against the size of righe before use, so a row whose index is out of
        // range is skipped.
        const int i = modello->riga(r).tag.toInt();
        if (i >= 0 && size_t(i) < righe.size())
            out.push_back(righe[size_t(i)]);
    }
    return out;
}

void frmSTAsospesi::dopoStampa() {
    for (int r = 0; r < modello->righe(); ++r)
        modello->impostaSpunta(r, true);
    // An empty list has no first row to select or scroll to.
    if (modello->righe() == 0)
        return;
    LISta->selectRow(0);
    LISta->scrollTo(modello->index(0, 0));
}

void frmSTAsospesi::invio(QWidget* campo) {
    // The key may come from the line edit inside an editable combo, so children of the combo count
    // as the combo itself.
    QComboBox* c = campo == CLIENTI || CLIENTI->isAncestorOf(campo) ? CLIENTI
                   : campo == SCUOLA || SCUOLA->isAncestorOf(campo) ? SCUOLA
                                                                    : nullptr;
    if (!c) {
        focusNextField(campo);
        return;
    }
    // The text is checked and replaced before the focus moves on, and the move starts from the
    // combo, not from its inner line edit.
    articles::finestre::esegui([this, c] {
        QString tipo = c == CLIENTI ? s("CLIENT") : s("SCUOLA");
        c->setEditText(registries::CONTROLLAcombobox(tipo, c->currentText(), QString()));
        focusNextField(c);
    });
}

} // namespace velmo::reports
