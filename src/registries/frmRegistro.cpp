#include "registries/frmRegistro.h"

#include "lookup/controlli.h"
#include "lookup/memoria.h"
#include "lookup/nuovicodici.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "registries/tabelle_codici.h"
#include "util/colori.h"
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
    setKeyDispatch(false);
    // Every classified field: its colours, who answers Enter, the whole number selected on entry;
    // the postcode fills the town once left.
    campi_->comune([this](QWidget* w, bool dentro) {
        const Classe c = classi_.value(w, Classe::Nessuna);
        if (c == Classe::Nessuna)
            return;
        colora(w, dentro);
        if (dentro) {
            TASTOinvio = !(c == Classe::Codice || c == Classe::Verificata);
            if (c == Classe::Numero || (c == Classe::Cap && capOgniTasto_))
                if (auto* l = qobject_cast<QLineEdit*>(w))
                    l->selectAll();
        } else if (w == cap_ && capOgniTasto_) {
            esegui([this] { riempiCap(); });
        }
    });
}

db::Database& frmRegistro::archivio() {
    if (!ctx().DBazienda)
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
    return *ctx().DBazienda;
}

QString frmRegistro::codiceDi(const QComboBox* c) {
    QString t = c->currentText();
    return util::ESTRAEcodicelista(t, false);
}

bool frmRegistro::soloCifre(const QString& t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

void frmRegistro::collegaTasti() {
    std::vector<forms::Tasto> tasti;
    for (const TastoRegistro& t : tastiRegistro())
        tasti.push_back({t.tasto, [this, t] {
                             const std::function<void()>& azione = RECORDcaricato ? t.suScheda : t.inRicerca;
                             if (azione)
                                 azione();
                         }});
    tasti_ = std::make_unique<forms::Tasti>(*this, [this] { return RECORDcaricato ? 1 : 0; }, std::move(tasti),
                                            [this](const std::function<void()>& f) { esegui(f); });
}

void frmRegistro::cerca(const QString& campo, const QString& testo, const QString& tipo, const QString& lista,
                        const QString& ordine, const QString& nonTrovato) {
    QString valore = testo, t = tipo, filtro, l = lista, o = ordine, modo = QStringLiteral("UGUALE"), finestra;
    int catalogo = 0, unifica = 0;
    QString scelto;
    attesa([&] { scelto = lookup::RICERCAanagrafiche(campo, valore, t, filtro, l, o, catalogo, unifica, modo, finestra); });
    if (scelto == QLatin1String("CAMPONULLO"))
        scelto.clear();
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
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        TXTCODICE->setFocus();
        return false;
    }
    QString nuovo = TXTCODICE->text().trimmed();
    if (nuovo.isEmpty()) {
        nuovo = lookup::ASSEGNAcodiceclfopro(tipoCodice, QString());
        automatico = true;
    }
    TXTCODICE->setText(nuovo);
    const auto [tabella, colonna] = chiave();
    db::Database& db = archivio();
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabella, colonna), {nuovo}).isValid()) {
        MsgBox(giaInserito, dialogs::vbOKOnly);
        automatico = false;
        TXTCODICE->setFocus();
        return false;
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabella, colonna), {nuovo});
    return true;
}

QString frmRegistro::codiceMnemonico(const QString& tipoCodice, const QString& nome, const QString& codice) {
    QString tipo = tipoCodice;
    const QString mnemonico = lookup::RIASSEGNAautocodiceCLFOPRO(tipo, nome, codice);
    if (mnemonico == codice)
        return codice;
    const auto [tabella, colonna] = chiave();
    archivio().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(tabella, colonna), {mnemonico, codice});
    return mnemonico;
}

void frmRegistro::classe(QWidget* w, Classe c) {
    classi_.insert(w, c);
    // The window's own filter first, the table's after: a subclass's own focus handling (the
    // fidelity card's panel) then runs after the common reaction, as it always did.
    w->installEventFilter(this);
    campi_->segui(w);
    if (c == Classe::Numero)
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (c == Classe::Codice)
        TXTCODICE = qobject_cast<QLineEdit*>(w);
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
}

void frmRegistro::colora(QWidget* w, bool fuoco) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, util::vbColor(fuoco ? ctx().COLOREinput : ctx().COLOREvoci));
    w->setPalette(p);
}

void frmRegistro::riservaDidascalia(int k, const QString& didascalia) {
    QPushButton* b = CMD(k);
    const QString attuale = b->text();
    const int ora = b->sizeHint().width();
    b->setText(didascalia);
    const int poi = b->sizeHint().width();
    b->setText(attuale);
    b->setMinimumWidth(std::max({b->minimumWidth(), ora, poi}));
}

void frmRegistro::coloraTutti() {
    for (auto it = classi_.constBegin(); it != classi_.constEnd(); ++it)
        if (it.value() != Classe::Nessuna)
            colora(it.key(), false);
}

void frmRegistro::esegui(const std::function<void()>& f) {
    try {
        f();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: operazione non eseguita (errore ") + QString::number(e.number()) +
                   QStringLiteral(" - ") + e.description() + QStringLiteral(")."),
               dialogs::vbOKOnly | dialogs::vbCritical);
    }
}

void frmRegistro::attesa(const std::function<void()>& f) {
    QWidget* azioni = findChild<QWidget*>(QStringLiteral("AZIONI"));
    if (azioni)
        azioni->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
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
    util::CARICAposizioneform(*this, chiavePosizione_);
    // Never smaller than its fields and key captions need.
    resize(size().expandedTo(minimumSizeHint()));
    coloraTutti();
    TASTOinvio = false;
}

void frmRegistro::Form_Unload() { util::SALVAposizioneform(*this, chiavePosizione_); }

void frmRegistro::riempiCap() {
    if (!cap_ || !citta_ || !citta_->text().isEmpty())
        return;
    const QString risposta = lookup::CONTROLLACAP(cap_->text());
    if (risposta.isEmpty())
        return;
    QString copia = risposta;
    citta_->setText(util::ESTRAEcodicelista(copia, true));
    copia = risposta;
    if (prov_ && prov_->text().isEmpty())
        prov_->setText(util::ESTRAEcodicelista(copia, false));
}

bool frmRegistro::Form_KeyDown(QKeyEvent* e, QWidget* target) {
    // The keys run through the table; which field lets them act, and Enter, hang on the field's
    // class and stay here.
    const int k = e->key();
    const bool invio = k == Qt::Key_Return || k == Qt::Key_Enter;
    const int tasto = forms::Tasti::daEvento(e);
    if (tasto == 0) {
        tasti_->esegui(0);
        return true;
    }
    QWidget* w = target;
    while (w && w != this && !classi_.contains(w))
        w = w->parentWidget();
    const Classe c = classi_.value(w, Classe::Nessuna);
    if (c == Classe::Codice) {
        if (invio) {
            esegui([this] { codice_Invio(); });
            return true;
        }
        // Every key shown on the bar acts from the code box: each action reads its own button.
        if (tasto > 0)
            tasti_->esegui(tasto);
        return tasto > 0;
    }
    if (c == Classe::Verificata) {
        if (invio) {
            auto* box = static_cast<QComboBox*>(w);
            QString tipo = verifiche_.value(w).first;
            QString voce;
            esegui([&] { voce = CONTROLLAcombobox(tipo, box->currentText(), verifiche_.value(w).second); });
            box->setEditText(voce);
            if (!voce.isEmpty())
                focusNextField(box);
            return true;
        }
        return tasto > 0;
    }
    if (c == Classe::Numero && e->text() == QLatin1String(".")) {
        static_cast<QLineEdit*>(w)->insert(QStringLiteral(","));
        return true;
    }
    if (c == Classe::Cap && (capOgniTasto_ || invio))
        esegui([this] { riempiCap(); });
    if (!TASTOinvio)
        return tasto > 0;
    if (invio) {
        if (qobject_cast<QPushButton*>(target))
            return false;
        focusNextField(w ? w : target);
        return true;
    }
    if (tasto > 0) {
        tasti_->esegui(tasto);
        return true;
    }
    return false;
}

void frmRegistro::codice_Invio() {
    if (TXTCODICE->text().isEmpty()) {
        tasti_->esegui(5);
        return;
    }
    const auto [tabella, colonna] = chiave();
    const bool c = ctx().DBazienda &&
                   ctx()
                       .DBazienda->scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(tabella, colonna),
                                          {TXTCODICE->text()})
                       .isValid();
    if (!c) {
        MsgBox(inesistente(), dialogs::vbOKOnly);
        QApplication::processEvents();
        TXTCODICE->setFocus();
        return;
    }
    mostra();
}

} // namespace velmo::registries
