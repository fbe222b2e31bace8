/*
 * Collects the criteria for a selection of articles, runs it and hands the open recordset to
 * whoever handles price list changes or article printing. COSA_RICHIAMO, set by the caller,
 * decides which fields are shown or enabled and who receives the result. Form_Load fills the lists
 * and applies the mode. While the user types, eventFilter and Form_KeyDown have controllaVoce
 * check the list entries against the registry. F5 leads to ELABORAfiltro, which reads the fields,
 * opens the query and passes it on.
 */
#include "stock/frmParametriart.h"

#include "lookup/combo_attributi.h"
#include "articles/finestre.h"
#include "articles/selezione_articoli.h"
#include "lookup/codici.h"
#include "lookup/combo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "registries/servizi.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

namespace velmo::stock {

namespace {
const QString kNome = QStringLiteral("frmParametriart");
QString s(const char* t) { return QString::fromUtf8(t); }

// The lists a check reads back from the registry: kind and list kind, and when the check runs.
enum class Quando { Uscita, Nessuna, Entrata };
// Ties a list of the window, through a pointer to member, to the registry kind its entry is
// checked against. `quando` is about focus changes only: Enter and F5 check the entry whatever it
// says.
struct Controllo {
    QComboBox* frmParametriart::*combo;
    const char* tipo;
    const char* lista;
    Quando quando;
};
// A list without a row here, such as GIAcenza, ORDINAMENTO or CMBTIPOarticolo, is never checked.
// AGENTE is checked by Enter and F5 but not when the focus moves, and Correlazioni when it is
// entered, not when it is left.
const Controllo kControlli[] = {
    {&frmParametriart::Produttore, "PRODUT", "", Quando::Uscita},
    {&frmParametriart::Fornitore, "FORNIT", "", Quando::Uscita},
    {&frmParametriart::Categorie, "CODCATE", "CA", Quando::Uscita},
    {&frmParametriart::Gruppo, "CODGRUP", "CM", Quando::Uscita},
    {&frmParametriart::iva, "CODIVA", "CI", Quando::Uscita},
    {&frmParametriart::MATERIA, "CODMATE", "MA", Quando::Uscita},
    {&frmParametriart::promozioni, "CODCORR", "PR", Quando::Uscita},
    {&frmParametriart::deposito, "CODDEPO", "DE", Quando::Uscita},
    {&frmParametriart::AGENTE, "CODCORR", "AG", Quando::Nessuna},
    {&frmParametriart::Correlazioni, "CODCORR", "TI", Quando::Entrata},
};

// The code carried in the text of a list entry. ELABORAfiltro takes an empty result as no
// criterion.
QString codice(const QComboBox* c) {
    QString t = c->currentText();
    return app::ESTRAEcodicelista(t, false);
}
} // namespace

frmParametriart::frmParametriart() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    setKeyDispatch(false);
    for (int k = 0; k <= 11; ++k)
        keyBar()->button(k)->setVisible(true);
    connect(keyBar()->button(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    connect(keyBar()->button(5), &QPushButton::clicked, this, [this] { ESEGUEtastoF5(); });
    // Both the list and its inner text box are watched: eventFilter colours the field for events
    // of either, but starts the registry check only for those of the text box.
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->installEventFilter(this);
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
    for (QLineEdit* e : {Txtdes, txtdes2, txtauto, txtdat1, txtdat2})
        e->installEventFilter(this);
}

frmParametriart& parametriart() { return *forms::instance<frmParametriart>(kNome); }

// COSA_RICHIAMO has to be set before this runs: it is read here and in impostaModo at the end.
void frmParametriart::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    IMPOSTAcolori();
    for (QComboBox* c : findChildren<QComboBox*>())
        c->clear();
    for (QLineEdit* e : {Txtdes, txtdes2, txtauto, txtdat1, txtdat2})
        e->clear();
    // The menu ticks the below-minimum box before showing the window in mode "SC".
    const bool sottoscorta = COSA_RICHIAMO == QLatin1String("SC") || ChKsottoscorta->isChecked();
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setChecked(false);
    // In effect the box is ticked in mode "SC" and in no other: a tick left over from another mode
    // is dropped.
    ChKsottoscorta->setChecked(sottoscorta && COSA_RICHIAMO == QLatin1String("SC"));
    for (int k = 1; k <= 11; ++k) {
        keyBar()->button(k)->setEnabled(k == 5);
        keyBar()->button(k)->setText(k == 10 ? s("F1&0") : k == 11 ? s("&F11") : s("F&") + QString::number(k));
    }
    // Without an open company archive these lists stay empty and the window still opens.
    if (ctx().DBazienda) {
        lookup::CARICAcorrelazioni(*this, kNome);
        lookup::CARICAtipoarticolo(*this, kNome);
        lookup::CARICAproduttori(*this, kNome);
        lookup::CARICAfornitori(*this, kNome);
        lookup::CARICAcategoria(*this, kNome);
        lookup::CARICAagente(*this, kNome);
        lookup::CARICAiva(*this, kNome);
        lookup::CARICApromozioni(*this, kNome);
        lookup::CARICAmateria(*this, kNome);
        lookup::CARICAdeposito(*this, kNome);
        lookup::CARICAgruppo(*this, kNome);
    }
    // Filling an empty list makes its first entry the current one. The text is cleared, otherwise
    // that entry would count as a criterion nobody chose.
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, deposito, Correlazioni, AGENTE, Categorie, MATERIA, iva, promozioni})
        c->setEditText(QString());
    // Each entry carries its code in its text, where codice() finds it again.
    GIAcenza->addItems({s("Tutte ") + lookup::CODICExlista(s("TT")),
                        s("Solo giacenze positive ") + lookup::CODICExlista(s("GP")),
                        s("Solo giacenze negative") + lookup::CODICExlista(s("GN")),
                        s("Solo giacenze uguale a 0 ") + lookup::CODICExlista(s("GZ"))});
    GIAcenza->setEditText(QString());
    keyBar()->button(0)->setText(s("ESC per finire"));
    keyBar()->button(5)->setText(s("F&5 Elabora"));
    ORDINAMENTO->addItems(articles::ordinamentiArticoli());
    // The order of the rows is the one list that starts with a value: by description.
    ORDINAMENTO->setEditText(articles::kPerDescrizione);
    impostaModo();
}

// "LI" shows the price lists, "SC" the extra choices, and "AA" enables the two sale dates. Any
// other mode gets the plain filter.
void frmParametriart::impostaModo() {
    const QString m = COSA_RICHIAMO;
    setWindowTitle(m == QLatin1String("LI") ? s("Parametri consultazione listini") : s("Filtro per stampa articoli"));
    const bool sc = m == QLatin1String("SC");
    // Hidden in every mode, but ELABORAfiltro still reads its tick, which Form_Load sets from the
    // mode.
    ChKsottoscorta->setVisible(false);
    for (QCheckBox* c : {CHKadozioni, chkPRENOTAZIONI, CHKinvis})
        c->setVisible(sc);
    Scelte->setVisible(sc);
    LISstini->setVisible(m == QLatin1String("LI"));
    lisic->setEnabled(ctx().PREZZIivacompresa != QLatin1String("S"));
    for (QLineEdit* e : {txtdat1, txtdat2})
        e->setEnabled(m == QLatin1String("AA"));
    lbl_txtdat1->setEnabled(m == QLatin1String("AA"));
    lbl_txtdat2->setEnabled(m == QLatin1String("AA"));
}

void frmParametriart::Form_Activate() { Txtdes->setFocus(); }

void frmParametriart::IMPOSTAcolori() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
}

// Replaces the text of a list with what the registry gives back for it. A list that is not in
// kControlli is left alone.
void frmParametriart::controllaVoce(QComboBox* c) {
    for (const Controllo& k : kControlli) {
        if (this->*k.combo != c)
            continue;
        QString t = c->currentText();
        // This code is not looked up: the entry stays as it is.
        if (app::ESTRAEcodicelista(t, false) == QLatin1String("-999999"))
            return;
        QString tipo = s(k.tipo);
        c->setEditText(registries::CONTROLLAcombobox(tipo, c->currentText(), s(k.lista)));
        return;
    }
}

bool frmParametriart::Form_KeyDown(QKeyEvent* e, QWidget*) {
    // In an editable list the focus may be on the list or on its inner text box, so the parent is
    // tried too.
    QWidget* w = focusWidget();
    QComboBox* combo = w ? qobject_cast<QComboBox*>(w) : nullptr;
    if (!combo && w)
        combo = qobject_cast<QComboBox*>(w->parentWidget());
    switch (e->key()) {
    case Qt::Key_Escape:
        ESEGUEtastoESC();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One press: the entry checked, the focus one field on.
        if (combo)
            controllaVoce(combo);
        // From the first description Enter goes straight to the second. Elsewhere it follows the
        // tab order, starting from the whole list and not from its inner box.
        if (w == Txtdes)
            txtdes2->setFocus();
        else if (w)
            focusNextField(combo ? combo : w);
        return true;
    case Qt::Key_F5:
        // F5 does not move the focus, so the check made on leaving a field has not run yet for the
        // entry just typed.
        if (combo)
            controllaVoce(combo);
        ESEGUEtastoF5();
        return true;
    default:
        // The other function keys are swallowed without effect; the remaining keys go on to the
        // field.
        return e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11;
    }
}

// Colours the field that has the focus and runs the registry checks as the focus moves. It only
// watches: the event always goes on to the base class.
bool frmParametriart::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entra = e->type() == QEvent::FocusIn;
        QWidget* w = qobject_cast<QWidget*>(o);
        // The parent is tried first, so an event of the inner text box counts for the whole list.
        QComboBox* combo = w ? qobject_cast<QComboBox*>(w->parentWidget()) : nullptr;
        if (!combo && w)
            combo = qobject_cast<QComboBox*>(w);
        QWidget* campo = combo ? combo : w;
        if (campo) {
            articles::finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
            if (entra && (campo == txtdat1 || campo == txtdat2))
                static_cast<QLineEdit*>(campo)->selectAll();
            if (combo && o == combo->lineEdit()) {
                // The focus moving inside the list's own box is no leaving.
                const bool uscita = !entra && !combo->isAncestorOf(QApplication::focusWidget());
                // With the focus in no widget of this list, or in none at all, the field counts as
                // left. An entry marked Nessuna matches neither case.
                for (const Controllo& k : kControlli)
                    if (this->*k.combo == combo &&
                        ((k.quando == Quando::Uscita && uscita) || (k.quando == Quando::Entrata && entra)))
                        controllaVoce(combo);
            }
        }
    }
    return Form::eventFilter(o, e);
}

void frmParametriart::ESEGUEtastoESC() {
    if (keyBar()->button(0)->isEnabled())
        Unload();
}

void frmParametriart::ESEGUEtastoF5() {
    if (!keyBar()->button(5)->isEnabled())
        return;
    articles::finestre::esegui([this] { ELABORAfiltro(); });
}

void frmParametriart::ELABORAfiltro() {
    // Price list mode only. The purchase price counts like a list: three lists and prezzoacq make
    // 4 and are refused.
    if (COSA_RICHIAMO == QLatin1String("LI")) {
        int listini = 0;
        for (QCheckBox* c : {LIStino1, LIStino2, LIStino3, LIStino4, LIStino5, prezzoacq})
            listini += c->isChecked() ? 1 : 0;
        if (listini > 3) {
            MsgBox(s("Attenzione: Il numero massimo di listini stampabili è di 3."), dialogs::vbOKOnly);
            LIStino1->setFocus();
            return;
        }
    }
    // Held in an optional so that the wait can end before the message or the hand-over, and still
    // ends by itself if something throws.
    std::optional<qtapp::Clessidra> clessidra;
    clessidra.emplace();
    articles::FiltroArticoli f;
    // The two arrays go in pairs: the list at position i fills the code at position i. A criterion
    // added or moved in one must be added or moved in the other, or codes end up in the wrong
    // field.
    QComboBox* const liste[] = {Produttore, Fornitore, Categorie, Gruppo, CMBTIPOarticolo, AGENTE, iva,
                                MATERIA, promozioni, deposito, GIAcenza, Correlazioni};
    QString* const codici[] = {&f.produttore, &f.fornitore, &f.categoria, &f.gruppo, &f.tipoArticolo, &f.agente, &f.iva,
                               &f.materia, &f.promozione, &f.deposito, &f.giacenza, &f.correlazione};
    for (size_t i = 0; i < std::size(liste); ++i)
        *codici[i] = codice(liste[i]);
    // One description alone becomes both ends of the range.
    if (txtdes2->text().isEmpty() && !Txtdes->text().isEmpty())
        txtdes2->setText(Txtdes->text());
    // A first date from 2000 on, with no valid second one, stands for a single day: 15/03/2024
    // alone selects from 15/03/2024 to 15/03/2024.
    const QDate primo = vb::parseDate(txtdat1->text());
    if (primo.isValid() && primo.year() >= 2000 && !vb::parseDate(txtdat2->text()).isValid())
        txtdat2->setText(txtdat1->text());
    // "Tutti" and the like are no criterion: they leave the screen too.
    for (size_t i = 0; i < std::size(liste); ++i)
        if (codici[i]->isEmpty())
            liste[i]->setEditText(QString());
    f.descrizioneDa = Txtdes->text();
    f.descrizioneA = txtdes2->text();
    f.autore = txtauto->text();
    f.sottoscorta = ChKsottoscorta->isChecked();
    f.prenotazioni = chkPRENOTAZIONI->isChecked();
    f.invisibili = CHKinvis->isChecked();
    f.venditaDa = primo;
    // Read from the box again, because the step above may just have filled it.
    f.venditaA = vb::parseDate(txtdat2->text());
    f.ordinamento = codice(ORDINAMENTO);
    const articles::SelezioneArticoli sel = articles::selezioneArticoli(archivioAzienda(), f);
    db::Recordset rs = archivioAzienda().openRecordset(sel.sql, sel.parametri);
    clessidra.reset();
    // Nothing found: the window stays open with its criteria, and the focus goes to the ESC
    // button.
    if (rs.EOF_()) {
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        keyBar()->button(0)->setFocus();
        return;
    }
    // The recordset is handed over standing on its last record, so whoever receives it must move
    // to the first before reading it through.
    rs.MoveLast();
    const articles::DestinatariSelezione& d = articles::destinatariSelezione();
    if (COSA_RICHIAMO == QLatin1String("VARLIS")) {
        // The receiver may not be set, so it is tested before the call. The recordset is moved
        // into it and cannot be used here afterwards.
        if (!d.variazioneListini) {
            registries::nonDisponibile(s("La variazione dei listini"));
            return;
        }
        d.variazioneListini(std::move(rs));
        Unload();
        return;
    }
    // Unlike the price list change above, printing leaves the window open, ready for another
    // selection.
    if (!d.stampaArticoli)
        registries::nonDisponibile(s("La stampa degli articoli"));
    else
        d.stampaArticoli(COSA_RICHIAMO, std::move(rs));
    keyBar()->button(0)->setFocus();
}

} // namespace velmo::stock
