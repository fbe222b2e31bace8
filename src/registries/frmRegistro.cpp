/*
 * Runs a record window that has two states, searching and record shown, with RECORDcaricato
 * deciding which action a key gets. A subclass constructor first declares its fields through
 * classe, verificata, cifra and cap, then calls collegaTasti to build the key table. A code
 * arrives in TXTCODICE by typing, from the search list or from the last-record memory, and
 * mostra() loads the record from there. Each focus change updates TASTOinvio, which the key and
 * Enter handlers read later. Actions from keys and fields pass through esegui, so their database
 * errors are reported in one place.
 */
#include "registries/frmRegistro.h"

#include "lookup/controlli.h"
#include "lookup/memoria.h"
#include "lookup/nuovicodici.h"
#include "lookup/ricerca.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "registries/archivio.h"
#include "registries/tabelle_codici.h"
#include "registries/valore_proposto.h"
#include "util/battitura_cifre.h"
#include "util/module1.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace velmo::registries {

frmRegistro::frmRegistro(const QString& nome, const QString& chiavePosizione, QWidget* parent)
    : Form(nome, parent), chiavePosizione_(chiavePosizione), campi_(std::make_unique<forms::Campi>(*this)) {
    // Enter that no field moves on with stays with the control (the keys are the table's).
    setKeyDispatch(false);
    // Every classified field: who answers Enter, the whole
    // number selected on entry; the postcode fills the town once left.
    campi_->comune([this](QWidget* w, bool dentro) {
        // A widget without a class returns early and leaves TASTOinvio as the last classified
        // field set it.
        const Classe c = classi_.value(w, Classe::Nessuna);
        if (c == Classe::Nessuna)
            return;
        if (dentro) {
            // The code box and the checked lists use Enter for their own lookup or check, so the
            // general move to the next field is switched off while one of them has the focus.
            TASTOinvio = !(c == Classe::Codice || c == Classe::Verificata);
            if (c == Classe::Cap && capOgniTasto_)
                if (auto* l = qobject_cast<QLineEdit*>(w))
                    l->selectAll();
        } else if (w == cap_ && capOgniTasto_) {
            esegui([this] { riempiCap(); });
        }
    });
}

db::Database& frmRegistro::archivio() { return archivioDitta(); }

// The code is read from the visible text and not from the list index, so text typed or set in an
// editable combo counts too.
QString frmRegistro::codiceDi(const QComboBox* c) { return util::codiceVoce(c->currentText()); }

bool frmRegistro::soloCifre(const QString& t) {
    // "00184" passes, while "" and "184-A" fail; the empty test is needed because all_of is true
    // on an empty range.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

void frmRegistro::collegaTasti() {
    std::vector<forms::Tasto> tasti;
    for (const TastoRegistro& t : tastiRegistro())
        tasti.push_back({t.tasto, [this, t] {
                             // The state is read when the key is pressed, not when the table is
                             // built, so one table serves both states. The entry is captured by
                             // copy because the vector from tastiRegistro() is gone once the loop
                             // ends.
                             const std::function<void()>& azione = RECORDcaricato ? t.suScheda : t.inRicerca;
                             if (azione)
                                 azione();
                         }});
    tasti_ = std::make_unique<forms::Tasti>(*this, [this] { return RECORDcaricato ? 1 : 0; }, std::move(tasti),
                                            [this](const std::function<void()>& f) { esegui(f); });
    // Esc acts anywhere, the other keys from the code box, from a checked list (as their buttons
    // do: the bar shows them on) and where the field entered last let them (TASTOinvio).
    setTastiera(tasti_.get(), [this](int k, QWidget* w) {
        const Classe c = classeDi(w).second;
        return k == 0 || TASTOinvio || c == Classe::Codice || c == Classe::Verificata;
    });
    setInvio([this](QWidget* target) {
        if (!TASTOinvio || qobject_cast<QPushButton*>(target))
            return false;
        // The focus may sit on an inner control, such as the line edit of a combo, so moving on
        // starts from the classified field around it, or from the control itself when there is
        // none.
        QWidget* w = classeDi(target).first;
        focusNextField(w ? w : target);
        return true;
    });
}

// Climbs the parents until it meets a classified widget, the window or the top. The window itself
// counts as no field, which gives a null widget with class Nessuna.
std::pair<QWidget*, frmRegistro::Classe> frmRegistro::classeDi(QWidget* target) const {
    QWidget* w = target;
    while (w && w != this && !classi_.contains(w))
        w = w->parentWidget();
    if (w == this)
        w = nullptr;
    return {w, classi_.value(w, Classe::Nessuna)};
}

void frmRegistro::tastiCampo(QWidget* w, std::function<bool(int)> tasti, std::function<void()> invio) {
    forms::Campo c{w, {}, {}};
    c.tasti = std::move(tasti);
    c.invio = std::move(invio);
    campi_->dichiara(c);
}

void frmRegistro::cerca(const QString& campo, const QString& testo, const QString& tipo, const QString& lista,
                        const QString& ordine, const QString& nonTrovato) {
    QString valore = testo, t = tipo, filtro, l = lista, o = ordine, modo = QStringLiteral("UGUALE"), finestra;
    int catalogo = 0, unifica = 0;
    QString scelto;
    attesa([&] { scelto = lookup::RICERCAanagrafiche(campo, valore, t, filtro, l, o, catalogo, unifica, modo, finestra); });
    // The search's CAMPONULLO answer is treated as no choice, so both cases share the empty path
    // below.
    if (scelto == QLatin1String("CAMPONULLO"))
        scelto.clear();
    // The box takes the result even when it is empty, which wipes the search text typed there.
    TXTCODICE->setText(scelto);
    if (scelto.isEmpty()) {
        if (nonTrovato.isEmpty())
            TXTCODICE->setEnabled(true);
        else
            MsgBox(nonTrovato, dialogs::vbOKOnly);
        TXTCODICE->setFocus();
        return;
    }
    mostra();
}

// Reading and writing the memory use the same lookup call, with LEGGE here and SCRIVE in
// segnaUltimo, so both sides must use the same id and the same INS or MOD.
void frmRegistro::ultimo(const QString& id, const char* tipo) {
    QString finestra = id, t = QString::fromLatin1(tipo), modo = QStringLiteral("LEGGE");
    TXTCODICE->setText(lookup::ULTIMOinseritomodificato(finestra, t, modo, TXTCODICE->text()));
    if (TXTCODICE->text().isEmpty())
        TXTCODICE->setFocus();
    else
        mostra();
}

void frmRegistro::segnaUltimo(const QString& id, bool nuovo, const QString& codice) {
    QString finestra = id, tipo = nuovo ? QStringLiteral("INS") : QStringLiteral("MOD"), modo = QStringLiteral("SCRIVE");
    lookup::ULTIMOinseritomodificato(finestra, tipo, modo, codice);
}

bool frmRegistro::inserisci(const QString& domanda, const QString& tipoCodice, const QString& giaInserito, bool& automatico) {
    if (!proponeNuovo(domanda, tipoCodice, giaInserito, automatico))
        return false;
    const auto [tabella, colonna] = chiave();
    // Only the key column is written, so the row exists before the user saves the other fields.
    // The names are joined into the SQL because a placeholder can stand only for a value.
    archivio().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabella, colonna), {TXTCODICE->text()});
    return true;
}

bool frmRegistro::proponeNuovo(const QString& domanda, const QString& tipoCodice, const QString& giaInserito,
                               bool& automatico) {
    // No is the default button, so a stray Enter does not confirm the insertion.
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        TXTCODICE->setFocus();
        return false;
    }
    QString nuovo = TXTCODICE->text().trimmed();
    if (nuovo.isEmpty()) {
        nuovo = lookup::ASSEGNAcodiceclfopro(tipoCodice, QString());
        // The flag is raised here but not cleared for a typed code, so the caller must start it at
        // false.
        automatico = true;
    }
    // The code goes into the box before the duplicate test: inserisci reads it from there, and a
    // refused code stays visible to be corrected.
    TXTCODICE->setText(nuovo);
    const auto [tabella, colonna] = chiave();
    db::Database& db = archivio();
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabella, colonna), {nuovo}).isValid()) {
        MsgBox(giaInserito, dialogs::vbOKOnly);
        automatico = false;
        TXTCODICE->setFocus();
        return false;
    }
    return true;
}

QString frmRegistro::codiceMnemonico(const QString& tipoCodice, const QString& nome, const QString& codice) {
    QString tipo = tipoCodice;
    const QString mnemonico = lookup::RIASSEGNAautocodiceCLFOPRO(tipo, nome, codice);
    if (mnemonico == codice)
        return codice;
    const auto [tabella, colonna] = chiave();
    // After this the old code matches no row in the table, so the caller must go on with the
    // returned one.
    archivio().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(tabella, colonna), {mnemonico, codice});
    return mnemonico;
}

void frmRegistro::classe(QWidget* w, Classe c) {
    classi_.insert(w, c);
    // The window's own filter first, the table's after: a subclass's own focus handling (the
    // fidelity card's panel) then runs after the common reaction, as it always did.
    w->installEventFilter(this);
    // Qt runs the event filter installed last first, so this call has to stay below
    // installEventFilter.
    campi_->segui(w);
    if (c == Classe::Numero)
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            campi_->dichiara({.campo = e, .alTasto = {util::battituraCifre(e, util::Virgola::Libera, util::Inizio::Inserisce)}});
            util::proponeEntrando(e);
        }
    if (c == Classe::Codice) {
        // TXTCODICE is null until a field is declared as Codice.
        TXTCODICE = qobject_cast<QLineEdit*>(w);
        tastiCampo(w, {}, [this] { esegui([this] { codice_Invio(); }); });
    }
    if (c == Classe::Verificata) {
        // The cast is unchecked: a widget declared as Verificata must be a QComboBox, which going
        // through verificata() ensures.
        auto* box = static_cast<QComboBox*>(w);
        // Enter checks the list, and moves on when it names an entry.
        tastiCampo(w, {}, [this, box] {
            // The kinds are looked up when Enter is pressed, because verificata() stores them only
            // after classe() has returned.
            QString tipo = verifiche_.value(box).first;
            QString voce;
            esegui([&] { voce = CONTROLLAcombobox(tipo, box->currentText(), verifiche_.value(box).second); });
            // An empty answer, or an error caught by esegui, clears the text and keeps the focus
            // on this list.
            box->setEditText(voce);
            if (!voce.isEmpty())
                focusNextField(box);
        });
    }
}

void frmRegistro::cifra(QLineEdit* e, const caselle::Regola& r) {
    caselle::dichiara(e, r);
    util::proponeEntrando(e);
}

void frmRegistro::verificata(QComboBox* c, const QString& tipoCampo, const QString& tip) {
    classe(c, Classe::Verificata);
    verifiche_.insert(c, {tipoCampo, tip});
}

void frmRegistro::cap(QLineEdit* cap, QLineEdit* citta, QLineEdit* prov, bool ogniTasto) {
    classe(cap, Classe::Cap);
    cap_ = cap;
    citta_ = citta;
    prov_ = prov;
    capOgniTasto_ = ogniTasto;
    // The town from the postcode as it stands before the key (Esc drops what was typed).
    campi_->dichiara({.campo = cap, .alTasto = {forms::TastoCampo::evento(forms::TastoCampo::Ogni, [this](QKeyEvent* e) {
                          const bool invio = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
                          // With a fill at every key, the fifth digit of 00184 still looks up
                          // 0018; the full postcode is read at the next key or when the box is
                          // left.
                          if (e->key() != Qt::Key_Escape && (capOgniTasto_ || invio))
                              esegui([this] { riempiCap(); });
                          return false;
                      })}});
}

void frmRegistro::riservaDidascalia(int k, const QString& didascalia) {
    QPushButton* b = CMD(k);
    const QString attuale = b->text();
    const int ora = b->sizeHint().width();
    b->setText(didascalia);
    const int poi = b->sizeHint().width();
    b->setText(attuale);
    // Taking the largest of the three widths means that repeated calls can only widen the button.
    b->setMinimumWidth(std::max({b->minimumWidth(), ora, poi}));
}

void frmRegistro::esegui(const std::function<void()>& f) { eseguiSegnalando(f); }

void frmRegistro::attesa(const std::function<void()>& f) {
    QWidget* azioni = findChild<QWidget*>(QStringLiteral("AZIONI"));
    if (azioni)
        azioni->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor and the key bar even when the action throws.
    struct Ripristina {
        QWidget* a;
        ~Ripristina() {
            QApplication::restoreOverrideCursor();
            if (a)
                a->setEnabled(true);
        }
    } r{azioni};
    f();
}

void frmRegistro::Form_Load() {
    if (auto* p = parentWidget() ? parentWidget()->window() : nullptr; p && !p->windowIcon().isNull())
        setWindowIcon(p->windowIcon());
    // The stored placement comes before the resize, which then raises each dimension on its own:
    // 600x300 against a hint of 640x280 becomes 640x300.
    util::CARICAposizioneform(*this, chiavePosizione_);
    // Never smaller than its fields and key captions need.
    resize(size().expandedTo(minimumSizeHint()));
    TASTOinvio = false;
}

void frmRegistro::Form_Unload() { util::SALVAposizioneform(*this, chiavePosizione_); }

void frmRegistro::riempiCap() {
    // A town already present stops the lookup, so one typed by the user is not overwritten.
    if (!cap_ || !citta_ || !citta_->text().isEmpty())
        return;
    const QString risposta = lookup::CONTROLLACAP(cap_->text());
    if (risposta.isEmpty())
        return;
    // Each extraction gets a fresh copy of the answer, so taking the town cannot disturb taking
    // the province.
    QString copia = risposta;
    proponi(citta_, util::ESTRAEcodicelista(copia, true));
    copia = risposta;
    if (prov_ && prov_->text().isEmpty())
        proponi(prov_, util::ESTRAEcodicelista(copia, false));
}

void frmRegistro::codice_Invio() {
    if (TXTCODICE->text().isEmpty()) {
        // Enter on an empty code box acts as F5, and going through the key table keeps that key's
        // own rules in force.
        tasti_->esegui(5);
        return;
    }
    const auto [tabella, colonna] = chiave();
    // With no firm archive open the test is simply false, and the code is reported as nonexistent.
    const bool c = ctx().DBazienda &&
                   ctx()
                       .DBazienda->scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(tabella, colonna),
                                          {TXTCODICE->text()})
                       .isValid();
    if (!c) {
        MsgBox(inesistente(), dialogs::vbOKOnly);
        // Events still pending after the message box are handled first, so that setFocus comes
        // after them.
        QApplication::processEvents();
        TXTCODICE->setFocus();
        return;
    }
    mostra();
}

} // namespace velmo::registries
