/*
 * Collects the conditions for a registry listing, has ELABORAanagrafiche produce the rows and
 * shows them in COrpo in place of the filters. The mode in A_cosasta decides the caption and which
 * filters are enabled, and modoCaricato_ remembers the mode the window was last built for, so that
 * a change of mode can rebuild it. Leaving a coded combo, or pressing Enter in it, checks its
 * text; filtri then reads the controls and blanks coded boxes that yield no code. The details
 * choice lives in the caption of button 10.
 */
#include "reports/frmSTAclifor.h"

#include "articles/finestre.h"
#include "lookup/combo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/qtapp.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
const QString kNome = QStringLiteral("frmSTAclifor");
const QString kSenzaDettagli = QStringLiteral("NON   STAMPARE       I   DETTAGLI");
// Has to stay in capitals with no blanks at the ends, because conDettagli compares it with the
// trimmed, upper-cased caption.
const QString kConDettagli = QStringLiteral("STAMPA CON DETTAGLI");

struct Codificata {
    const char* campo;
    const char* tipo;
    const char* tip;
};
} // namespace

frmSTAclifor& staclifor() { return *forms::instance<frmSTAclifor>(kNome); }

frmSTAclifor::frmSTAclifor(QWidget* parent)
    : FinestraElenco(kNome,
                     {s("STA-INVENT"), s("STACLFOPRO"), QString(), {3, 8, 9, 10}, {1, 3, 5, 10}, false,
                      articles::finestre::esegui},
                     parent) {
    setupUi(this);
    setObjectName(kNome);
    preparaCornice(PARAMetri, COrpo);
    forms::riservaDidascalie(keyButton(10), {s("F1&0"), kSenzaDettagli, kConDettagli});
    COrpo->setRootIsDecorated(false);
    COrpo->setSelectionBehavior(QAbstractItemView::SelectRows);
    COrpo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(COrpo->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        // One flag serves all the columns: from 0 the first click sorts descending, the next
        // ascending, and a click on another column goes on alternating instead of starting over.
        ORDINEcolonna = ORDINEcolonna == 0 ? 1 : 0;
        COrpo->sortItems(c, ORDINEcolonna == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    connect(COrpo, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* it, int) {
        if (it)
            MsgBox(tagRiga(*it), dialogs::vbOKOnly);
    });
    // These combos must be editable in the form, since lineEdit() is null for one that is not.
    for (QComboBox* c : {ZONA, AGENTE, PAGAMENTO, iva, tiposcuola, ORDIna})
        c->lineEdit()->installEventFilter(this);
    for (QLineEdit* e : {TXTPROV, Txttipo})
        e->installEventFilter(this);
    COrpo->setVisible(false);
}

void frmSTAclifor::caricaFinestra() {
    for (QWidget* w : std::initializer_list<QWidget*>{ZONA, AGENTE, PAGAMENTO, iva, tiposcuola, ORDIna, TXTPROV, Txttipo})
        articles::finestre::colora(w, ctx().COLOREvoci);
    util::CARICAposizioneform(*this, s("FRMSTACLIFOR"));
    // The window can be loaded again for another mode; without the clearing, the entries added
    // below would appear twice.
    for (QComboBox* c : {iva, PAGAMENTO, ZONA, AGENTE, tiposcuola, ORDIna})
        c->clear();
    lookup::CARICAiva(*this, s("FRMSTACLIFOR"));
    lookup::CARICApagamento(*this, s("FRMSTACLIFOR"));
    lookup::CARICAzona(*this, s("FRMSTACLIFOR"));
    lookup::CARICAagente(*this, s("FRMSTACLIFOR"));
    tiposcuola->addItems({s("Elementari --(E)"), s("Medie --(M)"), s("Superiori --(S)"), s("Università --(U)"),
                          s("Privata --(P)")});
    // Qt selects the first entry added to an empty combo, which would leave "Elementari --(E)"
    // standing as a condition nobody chose.
    tiposcuola->setEditText(QString());
    // Each mode its caption and the filters its registry can take.
    const QString cosa = A_cosasta.toUpper();
    static const QHash<QString, QString> titoli{{s("CLI"), s("Consultazione anagrafica clienti")},
                                                {s("FOR"), s("Consultazione anagrafica fornitori")},
                                                {s("PRO"), s("Consultazione anagrafica produttori")},
                                                {s("SCU"), s("Consultazione anagrafica scuole")}};
    setWindowTitle(titoli.value(cosa, s("Stampa clienti")));
    db::Database& db = *ctx().DBazienda;
    const std::pair<QWidget*, Filtro> filtri[] = {
        {ZONA, Filtro::Zona},         {AGENTE, Filtro::Agente},         {PAGAMENTO, Filtro::Pagamento},
        {iva, Filtro::Iva},           {TXTPROV, Filtro::Provincia},     {Txttipo, Filtro::Tipo},
        {tiposcuola, Filtro::TipoScuola}, {chksoloCF, Filtro::CodiceFiscale}, {CHksolopi, Filtro::PartitaIva}};
    for (const auto& [w, f] : filtri) {
        // An empty field name means the registry cannot be filtered this way. Disabling the
        // control is not enough: filtri reads it whether enabled or not, so a value left from
        // another mode would still count. That is why its content is emptied as well.
        w->setEnabled(!campoFiltro(db, cosa, f).isEmpty());
        if (!w->isEnabled()) {
            if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(QString());
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
            if (auto* k = qobject_cast<QCheckBox*>(w)) k->setChecked(false);
        }
    }
    chkstaprod->setEnabled(cosa == QLatin1String("FOR"));
    if (!chkstaprod->isEnabled())
        chkstaprod->setChecked(false);
    ORDIna->addItem(s("P E R    D E S C R I Z I O N E ") + s(" --(DE)"));
    ORDIna->addItem(s("P E R    C O D I C E ") + s(" --(CO)"));
    ORDIna->setCurrentIndex(-1);
    ORDIna->setEditText(s("P E R    D E S C R I Z I O N E"));
    // Kept in capitals, the form impostaCosaSta compares with.
    modoCaricato_ = cosa;
    for (int k = 0; k <= 11; ++k)
        keyButton(k)->setEnabled(true);
    tastiFiltri();
    keyButton(10)->setText(s("F1&0"));
}

void frmSTAclifor::impostaCosaSta(const QString& cosa) {
    A_cosasta = cosa;
    // Before the first load only the mode is stored, and setting the same mode again, even as
    // "cli" for "CLI", keeps the filters typed so far. On a real change the filters are reset
    // first, because loading empties TXTPROV and Txttipo only where the new mode disables them.
    if (isLoaded() && cosa.toUpper() != modoCaricato_) {
        AZZERAfiltri();
        FinestraElenco::Form_Load();
    }
}

void frmSTAclifor::Form_Unload() { util::SALVAposizioneform(*this, s("FRMSTACLIFOR")); }

void frmSTAclifor::tastiFiltri() {
    abilitaTasti({1, 3, 5, 10});
    mostraFiltri();
    keyButton(3)->setText(s("F&3 Seleziona stampante"));
    keyButton(5)->setText(s("F&5 Elabora"));
}

bool frmSTAclifor::conDettagli() const {
    // No field holds the choice. The plain "F1&0" of the filter page and kSenzaDettagli both
    // answer false.
    return keyButton(10)->text().trimmed().toUpper() == kConDettagli;
}

bool frmSTAclifor::tasto(int k) {
    if (k == 1)
        AZZERAfiltri();
    else if (k == 10)
        keyButton(10)->setText(conDettagli() ? kSenzaDettagli : kConDettagli);
    // True tells the caller that the key was dealt with here, which holds for 1 and 10 only.
    return k == 1 || k == 10;
}

void frmSTAclifor::filtriMostrati() {
    tastiFiltri();
    altezzaFinestra(*this, 4000);
    ZONA->setFocus();
}

// The order in ORDIna is not a condition and survives the reset.
void frmSTAclifor::AZZERAfiltri() {
    for (QLineEdit* e : {Txttipo, TXTPROV})
        e->clear();
    for (QComboBox* c : {AGENTE, iva, ZONA, PAGAMENTO, tiposcuola})
        c->setEditText(QString());
    for (QCheckBox* c : {chksoloCF, CHksolopi, chkstaprod})
        c->setChecked(false);
    tastiFiltri();
}

void frmSTAclifor::controlla(QComboBox* c) {
    static const std::pair<const char*, Codificata> tabelle[] = {
        {"AGENTE", {"AGENTE", "CODAGE", "AG"}}, {"ZONA", {"ZONA", "CODZONA", "CZ"}},
        {"PAGAMENTO", {"PAGAMENTO", "CODPAGA", "PA"}}, {"iva", {"iva", "CODIVA", "CI"}}};
    // The combo is found by its object name, so renaming it in the form would silently end its
    // check. For ZONA the call gets "CODZONA", the current text and "CZ", and the text it returns
    // replaces what was typed. A combo outside the table is left alone.
    for (const auto& [nome, t] : tabelle)
        if (c->objectName() == QLatin1String(nome)) {
            QString tipo = QLatin1String(t.tipo);
            c->setEditText(registries::CONTROLLAcombobox(tipo, c->currentText(), QLatin1String(t.tip)));
        }
}

FiltriAnagrafiche frmSTAclifor::filtri() {
    // Text that yields no code is wiped from the box, so the window does not show a condition that
    // the query ignores.
    auto codice = [](QComboBox* c) {
        QString v = c->currentText();
        const QString k = util::ESTRAEcodicelista(v, false);
        if (k.isEmpty())
            c->setEditText(QString());
        return k;
    };
    FiltriAnagrafiche f;
    f.cosa = A_cosasta.toUpper();
    f.agente = codice(AGENTE);
    f.iva = codice(iva);
    f.pagamento = codice(PAGAMENTO);
    f.zona = codice(ZONA);
    QString o = ORDIna->currentText();
    CODICEordinamento = util::ESTRAEcodicelista(o, false);
    f.ordine = CODICEordinamento;
    f.provincia = TXTPROV->text();
    f.tipo = Txttipo->text();
    // The whole text goes on here, not an extracted code as for the combos above.
    f.tipoScuola = tiposcuola->currentText();
    f.senzaCodiceFiscale = chksoloCF->isChecked();
    f.senzaPartitaIva = CHksolopi->isChecked();
    f.produttori = chkstaprod->isChecked();
    return f;
}

void frmSTAclifor::PREPARAquery() {
    const FiltriAnagrafiche f = filtri();
    ElencoAnagrafiche e;
    {
        // The inner block ends the hourglass before a message can open.
        qtapp::Clessidra clessidra;
        e = ELABORAanagrafiche(*ctx().DBazienda, f);
    }
    if (!e.messaggio.isEmpty()) {
        MsgBox(e.messaggio, dialogs::vbOKOnly);
        keyButton(0)->setFocus();
        return;
    }
    preparaLista(*COrpo, colonneLista(colonneAnagrafiche()));
    riempieLista(*COrpo, e.righe);
    // The rows are filled in full, but only columns 0 to 3 are shown. This has to follow
    // preparaLista, which sets up the columns being counted.
    for (int c = 4; c < COrpo->columnCount(); ++c)
        COrpo->setColumnHidden(c, true);
    mostraLista();
    // Each new list starts without details, whatever was chosen for the one before.
    keyButton(10)->setText(kSenzaDettagli);
    altezzaLista(*this, 9090);
    COrpo->setFocus();
}

void frmSTAclifor::invio(QWidget* campo) {
    // The widget passed in may be the combo or the line edit inside it, hence the ancestor test.
    // The focus moves on whatever the check returns.
    for (QComboBox* c : {AGENTE, ZONA, PAGAMENTO, iva})
        if (campo == c || c->isAncestorOf(campo))
            controlla(c);
    focusNextField(campo);
}

bool frmSTAclifor::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        QWidget* campo = articles::finestre::campoDi(watched);
        const bool dentro = e->type() == QEvent::FocusIn;
        if (!dentro)
            if (auto* c = qobject_cast<QComboBox*>(campo); c && (c == AGENTE || c == ZONA || c == PAGAMENTO || c == iva))
                controlla(c);
    }
    // The event is not consumed here: the check is a side effect, and the base class still decides
    // what happens to it.
    return Form::eventFilter(watched, e);
}

} // namespace velmo::reports
