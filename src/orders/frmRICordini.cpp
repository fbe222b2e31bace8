#include "orders/frmRICordini.h"

#include "articles/codice_articolo.h"
#include "articles/finestre.h"
#include "company/finestre_gestione.h"
#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "lookup/memoria.h"
#include "orders/barra_ordini.h"
#include "orders/filtro_ordini.h"
#include "orders/viste_ordini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/qtapp.h"
#include "platform/vb.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressDialog>

#include <memory>

namespace velmo::orders {

namespace {
const QString kNome = QStringLiteral("frmRICordini");
QString s(const char* t) { return QString::fromUtf8(t); }

struct Lista {
    QComboBox* frmRICordini::*combo;
    const char* tipo;
    const char* lista;
};
const Lista kListe[] = {
    {&frmRICordini::Produttore, "PRODUT", ""},     {&frmRICordini::Fornitore, "FORNIT", ""},
    {&frmRICordini::Categorie, "CODCATE", "CA"},   {&frmRICordini::Gruppo, "CODGRUP", "CM"},
    {&frmRICordini::AGENTE, "CODCORR", "AG"},      {&frmRICordini::iva, "CODIVA", "CI"},
    {&frmRICordini::MATERIA, "CODMATE", "MA"},     {&frmRICordini::promozioni, "CODCORR", "PR"},
    {&frmRICordini::deposito, "CODDEPO", "DE"},    {&frmRICordini::Correlazioni, "CODCORR", "TI"},
};

QString codice(const QComboBox* c) {
    QString t = c->currentText();
    return app::ESTRAEcodicelista(t, false);
}
} // namespace

frmRICordini::frmRICordini() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    preparaBarraOrdini(*this, AZIONI, [this](int k) { ESEGUEtasto(k); });
    for (QLineEdit* e : {TXTCODICE, TXTDAPRE, TXTDESART})
        e->installEventFilter(this);
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
    connect(TXTCODICE, &QLineEdit::textEdited, this, [this] { TXTDESART->clear(); });
    onKeyDown(TXTCODICE, [this](QKeyEvent* e) {
        const int k = e->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            articles::finestre::esegui([this] { TXTCODICE_Invio(); });
            return true;
        }
        if (k < Qt::Key_F1 || k > Qt::Key_F11)
            return false;
        const int n = k - Qt::Key_F1 + 1;
        switch (n) {
        case 1:
        case 2:
        case 3:
        case 8:
            cerca(QStringLiteral("F%1").arg(n));
            break;
        case 6:
            if (!TXTCODICE->text().isEmpty())
                cerca(s("F6"));
            break;
        case 5:
        case 9:
        case 11:
            ESEGUEtasto(n);
            break;
        default:
            break;
        }
        return true;
    });
    for (const Lista& l : kListe) {
        QComboBox* c = this->*l.combo;
        onKeyDown(c, [this, c](QKeyEvent* e) {
            if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
                return false;
            validaLista(c, true);
            return true;
        });
    }
}

frmRICordini& ricordini() { return *forms::instance<frmRICordini>(kNome); }

void frmRICordini::Form_Load() {
    if (ctx().DBazienda)
        app::CARICAposizioneform(*this, kNome);
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    resize(width(), qMax(minimumSizeHint().height(), 6435 * logicalDpiY() / 1440));
    COLORAcampi();
    tastiFinestra = true;
    for (QComboBox* c : findChildren<QComboBox*>())
        c->clear();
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
    ORDINAMENTO->addItems(ordinamentiRicalcolo());
    ORDINAMENTO->setEditText(kOrdinamentoDescrizione);
    CMBTIPOarticolo->setEditText(QString());
    for (QCheckBox* c : {chkigngiac, chkartbus, chkazzordtra, chksolof5})
        c->setChecked(false);
    chkconzero->setChecked(true);
    chkdatra->setChecked(true);
    TXTDAPRE->setText(QString());
    articolo->clear();
    setWindowTitle(s("Filtro per ricalcolo ordini"));
    AZZERAfiltro();
}

void frmRICordini::Form_Activate() { TXTCODICE->setFocus(); }

void frmRICordini::Form_Unload() {
    if (ctx().DBazienda)
        app::SALVAposizioneform(*this, kNome);
}

void frmRICordini::COLORAcampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
}

void frmRICordini::AZZERAfiltro() {
    TXTDESART->clear();
    TXTCODICE->clear();
    for (QComboBox* c : {Produttore, Fornitore, Gruppo, deposito, Correlazioni, AGENTE, Categorie, MATERIA, iva, promozioni})
        c->setEditText(QString());
    IMPOSTAtastiricerca();
    parametri->setVisible(true);
}

void frmRICordini::IMPOSTAtastiricerca() {
    static const struct {
        const char* caption;
        bool acceso;
    } kTasti[] = {{"ESC per finire", true},
                  {"F&1", false},
                  {"F&2 Descrizione", true},
                  {"F&3 Autore", true},
                  {"F&4", true},
                  {"F&5 Elabora", true},
                  {"F&6 Codicecasa", true},
                  {"F&7", false},
                  {"F&8 Argomento / Utilizzato per....", true},
                  {"F&9 Ultimo articolo modificato", true},
                  {"F1&0", false},
                  {"&F11 Ultimo articolo inserito", true}};
    for (int k = 0; k <= 11; ++k) {
        keyBar()->button(k)->setText(s(kTasti[k].caption));
        keyBar()->button(k)->setEnabled(kTasti[k].acceso);
    }
}

bool frmRICordini::Form_KeyDown(QKeyEvent* e, QWidget* target) {
    if (e->key() == Qt::Key_Escape) {
        ESEGUEtasto(0);
        return true;
    }
    if (!tastiFinestra)
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextField(target);
        return true;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F11) {
        ESEGUEtasto(e->key() - Qt::Key_F1 + 1);
        return true;
    }
    return false;
}

bool frmRICordini::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entra = e->type() == QEvent::FocusIn;
        QWidget* w = qobject_cast<QWidget*>(o);
        QWidget* campo = w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        if (campo && campo != TXTDESART && campo != articolo) {
            articles::finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
            if (entra && campo != Correlazioni)
                tastiFinestra = false;
            if (entra && (campo == TXTCODICE || campo == TXTDAPRE))
                qobject_cast<QLineEdit*>(campo)->selectAll();
            if (!entra && o == campo) {
                if (auto* c = qobject_cast<QComboBox*>(campo); c && c != CMBTIPOarticolo && c != ORDINAMENTO)
                    validaLista(c, false);
            }
        } else if (campo == TXTDESART) {
            articles::finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
        }
    }
    return Form::eventFilter(o, e);
}

void frmRICordini::validaLista(QComboBox* c, bool invio) {
    for (const Lista& l : kListe) {
        if (this->*l.combo != c)
            continue;
        QString tipo = s(l.tipo);
        articles::finestre::esegui([&] { c->setEditText(registries::CONTROLLAcombobox(tipo, c->currentText(), s(l.lista))); });
        if (invio && !c->currentText().isEmpty())
            focusNextField(c);
    }
}

void frmRICordini::ESEGUEtasto(int k) {
    if (k == 0) {
        if (!inCorso_)
            Unload();
        return;
    }
    if (!keyBar()->button(k)->isEnabled() || inCorso_)
        return;
    switch (k) {
    case 2:
    case 3:
    case 6:
    case 8:
        cerca(QStringLiteral("F%1").arg(k));
        break;
    case 5:
        articles::finestre::esegui([this] { ELABORAselezione(); });
        break;
    case 9:
    case 11: {
        QString finestra = s("ARTICO"), tipo = k == 9 ? s("MOD") : s("INS"), modo = s("LEGGE");
        TXTCODICE->setText(lookup::ULTIMOinseritomodificato(finestra, tipo, modo, TXTCODICE->text()));
        if (!TXTCODICE->text().isEmpty())
            articles::finestre::esegui([this] { descrizioneArticolo(); });
        TXTCODICE->setFocus();
        break;
    }
    default:
        break;
    }
}

void frmRICordini::cerca(const QString& tasto) {
    AZIONI->setEnabled(false);
    QString r;
    articles::finestre::esegui([&] { r = RICERCAarticoloRicalcolo(tasto, TXTCODICE->text()); });
    AZIONI->setEnabled(true);
    if (r == articles::CAMPONULLO)
        r.clear();
    TXTCODICE->setText(r);
    TXTDESART->clear();
    if (!r.isEmpty())
        articles::finestre::esegui([this] { descrizioneArticolo(); });
}

void frmRICordini::descrizioneArticolo() {
    db::Recordset a = archivioAzienda().openRecordset(s("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ?"), {TXTCODICE->text()});
    if (!a.EOF_())
        TXTDESART->setText(a[s("DESCRIZ")].str());
}

void frmRICordini::TXTCODICE_Invio() {
    const QString t = TXTCODICE->text();
    if (t.isEmpty())
        return;
    QString r = articles::RICERCACODICEarticolo(t, 1);
    if (r.isEmpty()) {
        MsgBox(s("Attenzione: Codice articolo inesistente."), dialogs::vbOKOnly);
        return;
    }
    for (const QString& marca : {articles::MARCAbarcode, articles::MARCAalternativo})
        if (const qsizetype p = r.indexOf(marca); p >= 0)
            r = r.left(p);
    TXTCODICE->setText(r);
    TXTDESART->clear();
    descrizioneArticolo();
}

OpzioniRicalcolo frmRICordini::opzioni() const {
    OpzioniRicalcolo o;
    o.daTrasmettere = chkdatra->isChecked();
    o.azzeraTrasmessi = chkazzordtra->isChecked();
    o.soloF5 = chksolof5->isChecked();
    o.escludiBusta = chkartbus->isChecked();
    o.ignoraGiacenza = chkigngiac->isChecked();
    o.negativaZero = chkconzero->isChecked();
    o.prenotazioniDopo = vb::parseDate(TXTDAPRE->text());
    o.deposito = ctx().DEPOSITOprincipale;
    return o;
}

void frmRICordini::ELABORAselezione() {
    const OpzioniRicalcolo o = opzioni();
    if (!o.daTrasmettere && !o.azzeraTrasmessi && !o.ignoraGiacenza && !o.escludiBusta && !o.soloF5) {
        MsgBox(s("Attenzione : Non è stata effettuata alcuna selezione sul tipo di ordine da elaborare."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        keyBar()->button(0)->setFocus();
        return;
    }
    // It rewrites the order lines of the archive: the supervisor's work.
    if (!company::verificaSupervisore())
        return;
    FiltroRicalcolo f;
    QComboBox* liste[] = {Produttore, Fornitore, Categorie, Gruppo, CMBTIPOarticolo, AGENTE, iva, MATERIA, promozioni, deposito};
    QString* codici[] = {&f.produttore, &f.fornitore, &f.categoria, &f.gruppo, &f.tipoArticolo, &f.agente, &f.iva,
                         &f.materia, &f.promozione, &f.deposito};
    for (int i = 0; i < 10; ++i) {
        *codici[i] = codice(liste[i]);
        if (codici[i]->isEmpty())
            liste[i]->setEditText(QString());
    }
    f.correlazione = codice(Correlazioni);
    f.codice = TXTCODICE->text();
    f.ordinamento = codice(ORDINAMENTO);
    const Selezione sel = selezioneRicalcolo(f);
    db::Database& db = archivioAzienda();
    std::optional<qtapp::Clessidra> clessidra(std::in_place);
    db::Recordset rs = db.openRecordset(sel.sql, sel.parametri);
    if (rs.EOF_()) {
        clessidra.reset();
        MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        TXTCODICE->setFocus();
        return;
    }
    const int articoli =
        db.scalar(s("SELECT COUNT(DISTINCT UPPER(ART_CODICE)) FROM (") + sel.sql + s(")"), sel.parametri).toInt();
    clessidra.reset();
    if (articoli > 1 &&
        MsgBox(s("Confermi il ricalcolo degli ordini di ") + QString::number(articoli) + s(" articoli ?"),
               dialogs::vbYesNo | dialogs::vbQuestion | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;

    // The window waits for the run: its progress and a Cancel are all it offers meanwhile.
    inCorso_ = true;
    setEnabled(false);
    std::unique_ptr<QProgressDialog> progresso;
    std::function<bool(int, int, const QString&)> passo = avanzamento;
    QElapsedTimer orologio;
    orologio.start();
    if (!passo) {
        progresso = std::make_unique<QProgressDialog>(s("Ricalcolo degli ordini in corso..."), s("Annulla"), 0,
                                                      rs.RecordCount(), this);
        progresso->setWindowTitle(s("Ricalcoli"));
        progresso->setWindowModality(Qt::ApplicationModal);
        progresso->setMinimumDuration(0);
        progresso->setAutoClose(false);
        progresso->setAutoReset(false);
        passo = [&](int posizione, int totale, const QString& testo) {
            // The screen follows every few milliseconds; the run does not wait for it.
            if (posizione == 0 || posizione + 1 == totale || orologio.elapsed() >= 50) {
                orologio.restart();
                progresso->setMaximum(totale);
                progresso->setValue(posizione);
                progresso->setLabelText(testo);
                QCoreApplication::processEvents();
            }
            return !progresso->wasCanceled();
        };
    }
    AvanzamentoRicalcolo a;
    a.riga = [&](int posizione, int totale, const QString& testo) {
        setWindowTitle(s("Ricalcoli. (Record ") + QString::number(posizione) + s("/") + QString::number(totale) + s(")"));
        articolo->setText(testo);
        return passo(posizione, totale, testo);
    };
    a.negativaComeZero = [](const QString&) {
        return MsgBox(s("Attenzione: giacenza articolo negativa, considero come giacenza zero ?"),
                      dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes;
    };
    EsitoRicalcolo esito;
    try {
        esito = RICALCOLAordini(db, rs, o, a);
    } catch (...) {
        progresso.reset();
        setEnabled(true);
        inCorso_ = false;
        throw;
    }
    progresso.reset();
    setEnabled(true);
    inCorso_ = false;
    rs.Close();
    articolo->clear();
    setWindowTitle(s("Ricalcoli"));
    const QString fatti = s(" Articoli ricalcolati: ") + QString::number(esito.articoli) + s(".");
    if (!esito.errore.isEmpty())
        MsgBox(s("Attenzione: elaborazione interrotta per un errore sull'articolo ") + esito.articoloErrore + s(" (") +
                   esito.errore + s(").") + fatti,
               dialogs::vbOKOnly | dialogs::vbCritical);
    else if (esito.interrotto)
        MsgBox(s("Attenzione: elaborazione interrotta.") + fatti, dialogs::vbOKOnly | dialogs::vbExclamation);
    else
        MsgBox(s("Elaborazione conclusa."), dialogs::vbOKOnly);
    QCoreApplication::processEvents();
    keyBar()->button(0)->setFocus();
}

} // namespace velmo::orders
