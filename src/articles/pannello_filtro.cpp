#include "articles/pannello_filtro.h"

#include "articles/codice_articolo.h"
#include "articles/filtro_articoli.h"
#include "articles/finestre.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "registries/scuole.h"
#include "util/module1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmo::articles {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// The lists filled from the registries and the tables.
const char* const kListeCodici[] = {"Produttore", "Fornitore", "Gruppo",     "deposito", "Correlazioni", "AGENTE",
                                    "Categorie",  "MATERIA",   "iva",        "promozioni", "CMBTIPOarticolo", "SCUOLA"};
// The lists the clearing of the filter empties (the article type keeps its entry).
const char* const kListeSvuotate[] = {"Produttore", "Fornitore", "Gruppo",  "deposito", "Correlazioni",
                                      "AGENTE",     "Categorie", "MATERIA", "iva",      "promozioni"};
// The text boxes whose Enter moves on; a box of a pair moves to its second box.
const char* const kAvanti[] = {"txtdes",  "txtdes2", "txtauto", "txtcla",  "txtsez",  "txtdata",  "txtdat1",
                               "txtdat2", "TXTDATA", "txtgen1", "txtgen2", "txttipo", "txtdatric"};
const struct {
    const char* da;
    const char* a;
} kCoppie[] = {{"txtdes", "txtdes2"}, {"txtgen1", "txtgen2"}};

template <class T>
T* perNome(const QWidget& f, const char* nome) {
    for (T* w : f.findChildren<T*>())
        if (w->objectName().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// The window's move to its next field, for the panel that works beside it.
struct Avanti : Form {
    using Form::focusNextField;
};
void avanti(Form& f, QWidget* da) { (f.*&Avanti::focusNextField)(da); }

} // namespace

PannelloFiltro::PannelloFiltro(Form& finestra, Assetto assetto)
    : QObject(&finestra), f_(finestra), a_(std::move(assetto)), campi_(std::make_unique<forms::Campi>(finestra)) {
    codice_ = testo("TXTCODICE");
    descrizione_ = testo("TXTDESART");
    campi_->primaLaFinestra([this](int k, bool) { a_.tasto(k); },
                            [this](QWidget*) {
                                // A list of rows keeps its Enter.
                                QWidget* w = f_.focusWidget();
                                if (!w || qobject_cast<QAbstractItemView*>(w))
                                    return false;
                                avanti(f_, w);
                                return true;
                            });
    campi_->tastiAllaFinestra(a_.accesiAllApertura);
    auto proprio = [this](const QWidget* w) { return !a_.ignorati.contains(w->objectName()); };
    for (QLineEdit* e : f_.findChildren<QLineEdit*>())
        if (QWidget* campo = finestre::campoDi(e); campo && proprio(campo)) {
            e->installEventFilter(this);
            campi_->segui(campo);
        }
    for (QComboBox* c : f_.findChildren<QComboBox*>()) {
        if (!proprio(c))
            continue;
        c->installEventFilter(this);
        campi_->segui(c);
        // Checked against its table on Enter; a list left empty keeps the focus.
        if (!listaVerificata(c->objectName()))
            continue;
        campi_->dichiara({.campo = c, .alTasto = {forms::TastoCampo::ferma(forms::TastoCampo::Invio, [this, c] {
                              controlla(c);
                              if (!c->currentText().isEmpty())
                                  avanti(f_, c);
                          })}});
    }
    for (const char* n : kAvanti)
        if (QLineEdit* e = testo(n))
            campi_->dichiara({.campo = e,
                              .alTasto = {forms::TastoCampo::se(5,
                                                                [this, e] {
                                                                    if (!a_.f5.contains(e->objectName()))
                                                                        return false;
                                                                    a_.tasto(5);
                                                                    return true;
                                                                }),
                                          forms::TastoCampo::ferma(forms::TastoCampo::Invio, [this, e] {
                                              for (const auto& c : kCoppie)
                                                  if (e->objectName() == QLatin1String(c.da))
                                                      if (QLineEdit* dopo = testo(c.a)) {
                                                          dopo->setFocus();
                                                          return;
                                                      }
                                              avanti(f_, e);
                                          })}});
    campi_->entraAllApertura();
    if (!codice_)
        return;
    // No code is no restriction: Enter moves on to the other filters. F1 searches by producer
    // from here only; every other function key does what its button does.
    campi_->dichiara({.campo = codice_,
                      .alTasto = {forms::TastoCampo::ferma(forms::TastoCampo::Invio,
                                                           [this] {
                                                               if (codice_->text().isEmpty())
                                                                   avanti(f_, codice_);
                                                               else
                                                                   finestre::esegui([this] { leggiCodice(); });
                                                           }),
                                  forms::TastoCampo::funzione([this](int k) {
                                      if (k == 1)
                                          cerca(1);
                                      else
                                          a_.tasto(k);
                                      return true;
                                  })}});
    if (descrizione_)
        connect(codice_, &QLineEdit::textChanged, descrizione_, &QLineEdit::clear);
}

PannelloFiltro::~PannelloFiltro() = default;

bool PannelloFiltro::tastiAccesi() const { return campi_->tastiAllaFinestra(); }
void PannelloFiltro::accende(bool si) { campi_->tastiAllaFinestra(si); }

QComboBox* PannelloFiltro::lista(const char* nome) const { return perNome<QComboBox>(f_, nome); }
QLineEdit* PannelloFiltro::testo(const char* nome) const { return perNome<QLineEdit>(f_, nome); }

void PannelloFiltro::apre() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != &f_)
        f_.setWindowIcon(principale->windowIcon());
    if (ctx().DBazienda)
        util::CARICAposizioneform(f_, a_.posizione());
    colora();
    accende(a_.accesiAllApertura);
}

void PannelloFiltro::chiude() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(f_, a_.posizione());
}

void PannelloFiltro::carica() {
    for (const char* n : kListeCodici)
        if (QComboBox* c = lista(n))
            c->clear();
    caricaListeFiltro(f_, f_.formName());
    if (lista("SCUOLA") && ctx().DBazienda)
        registries::CARICAscuole(f_, f_.formName());
    for (const char* n : kListeCodici)
        if (QComboBox* c = lista(n)) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
}

void PannelloFiltro::colora() {
    for (QLineEdit* e : f_.findChildren<QLineEdit*>())
        finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : f_.findChildren<QComboBox*>())
        finestre::colora(c, ctx().COLOREvoci);
}

QString PannelloFiltro::codiceLista(const char* nome) { return codiceDi(lista(nome)); }

QString PannelloFiltro::codiceDi(QComboBox* c) {
    if (!c)
        return {};
    QString t = c->currentText();
    const QString k = util::ESTRAEcodicelista(t, false);
    if (k.isEmpty())
        c->setEditText(QString());
    return k;
}

ValoriFiltro PannelloFiltro::valori() {
    static const struct {
        const char* lista;
        QString ValoriFiltro::*valore;
    } kListe[] = {{"Produttore", &ValoriFiltro::produttore},  {"Fornitore", &ValoriFiltro::fornitore},
                  {"Categorie", &ValoriFiltro::categoria},    {"Gruppo", &ValoriFiltro::gruppo},
                  {"CMBTIPOarticolo", &ValoriFiltro::tipoArticolo}, {"AGENTE", &ValoriFiltro::agente},
                  {"iva", &ValoriFiltro::iva},                {"MATERIA", &ValoriFiltro::materia},
                  {"promozioni", &ValoriFiltro::promozione},  {"deposito", &ValoriFiltro::deposito},
                  {"Correlazioni", &ValoriFiltro::correlazione}, {"SCUOLA", &ValoriFiltro::scuola},
                  {"TIPOSCUOLA", &ValoriFiltro::tipoScuola},  {"GIAcenza", &ValoriFiltro::giacenza}};
    ValoriFiltro v;
    for (const auto& l : kListe)
        v.*l.valore = codiceLista(l.lista);
    if (QComboBox* o = lista("ORDINAMENTO")) {
        v.ordinamentoTesto = o->currentText();
        QString t = v.ordinamentoTesto;
        v.ordinamento = util::ESTRAEcodicelista(t, false);
    }
    if (codice_)
        v.codice = codice_->text();
    // A lower description bound alone asks for the descriptions that begin with it.
    QLineEdit *da = testo("txtdes"), *a = testo("txtdes2");
    if (da && a && a->text().isEmpty())
        a->setText(da->text());
    static const struct {
        const char* testo;
        QString ValoriFiltro::*valore;
    } kTesti[] = {{"txtdes", &ValoriFiltro::descrizioneDa}, {"txtdes2", &ValoriFiltro::descrizioneA},
                  {"txtauto", &ValoriFiltro::autore},       {"txtcla", &ValoriFiltro::classe},
                  {"txtsez", &ValoriFiltro::sezione}};
    for (const auto& l : kTesti)
        if (const QLineEdit* e = testo(l.testo))
            v.*l.valore = e->text();
    return v;
}

void PannelloFiltro::ordinamenti(const QStringList& voci, const QString& testo) {
    QComboBox* o = lista("ORDINAMENTO");
    if (!o)
        return;
    o->clear();
    o->addItems(voci);
    o->setCurrentIndex(-1);
    o->setEditText(testo);
}

bool PannelloFiltro::spuntata(const char* nome) const {
    const QCheckBox* c = perNome<QCheckBox>(f_, nome);
    return c && c->isChecked();
}

PannelloFiltro::Tasti PannelloFiltro::effetto(const QWidget* campo) const {
    const QString n = campo->objectName();
    if (a_.accendono.contains(n))
        return Tasti::accende;
    if (a_.spengono.contains(n))
        return Tasti::spegne;
    if (a_.lasciano.contains(n))
        return Tasti::lascia;
    return qobject_cast<const QComboBox*>(campo) ? a_.liste : a_.testi;
}

bool PannelloFiltro::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return QObject::eventFilter(o, e);
    const bool entra = e->type() == QEvent::FocusIn;
    QWidget* campo = finestre::campoDi(o);
    if (!campo)
        return QObject::eventFilter(o, e);
    auto* c = qobject_cast<QComboBox*>(campo);
    if (entra) {
        const Tasti t = effetto(campo);
        if (t != Tasti::lascia)
            accende(t == Tasti::accende);
        // The code box and the date boxes are typed over whole.
        if (auto* box = qobject_cast<QLineEdit*>(campo); box && (box == codice_ || !box->inputMask().isEmpty()))
            box->selectAll();
    } else if (c && o == campo && a_.controllaUscendo && !c->objectName().startsWith(QLatin1String("MOVI")) &&
               static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        // A code list is checked when the focus leaves it for another field (the movements' party
        // lists only on Enter).
        controlla(c);
    }
    return QObject::eventFilter(o, e);
}

void PannelloFiltro::controlla(QComboBox* c) {
    // "Nessun produttore" and "Nessun fornitore" name no table entry and stay as they are.
    const QString n = c->objectName();
    if (n == QLatin1String("Produttore") || n == QLatin1String("Fornitore")) {
        QString t = c->currentText();
        if (util::ESTRAEcodicelista(t, false) == QLatin1String("-999999"))
            return;
    }
    finestre::esegui([c] { verificaListaFiltro(c); });
}

bool PannelloFiltro::leggiCodice() {
    if (!codice_ || codice_->text().isEmpty())
        return true;
    const QString r = RICERCACODICEarticolo(codice_->text(), 1);
    QCoreApplication::processEvents();
    if (r.isEmpty()) {
        MsgBox(s("Attenzione: Codice articolo inesistente."), dialogs::vbOKOnly);
        codice_->setFocus();
        return false;
    }
    codice_->setText(codiceDellaRisposta(r));
    descrizione();
    return true;
}

void PannelloFiltro::descrizione() {
    if (!codice_ || !descrizione_)
        return;
    const QVariant d =
        archivioAzienda().scalar(s("SELECT DESCRIZ FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice_->text()});
    descrizione_->setText(d.toString());
}

void PannelloFiltro::tastiRicerca() {
    static const struct {
        int tasto;
        const char* caption;
        bool acceso;
    } kTasti[] = {{1, "F&1", false},
                  {2, "F&2 Descrizione", true},
                  {3, "F&3 Autore", true},
                  {4, "F&4", true},
                  {5, "F&5 Elabora", true},
                  {6, "F&6 Codicecasa", true},
                  {7, "F&7", false},
                  {8, "F&8 Argomento / Utilizzato per....", true},
                  {9, "F&9 Ultimo articolo modificato", true},
                  {11, "&F11 Ultimo articolo inserito", true}};
    for (const auto& t : kTasti) {
        f_.keyBar()->button(t.tasto)->setText(s(t.caption));
        f_.keyBar()->button(t.tasto)->setEnabled(t.acceso);
    }
}

bool PannelloFiltro::tastoRicerca(int tasto) {
    switch (tasto) {
    case 2:
    case 3:
    case 6:
    case 8:
        cerca(tasto);
        return true;
    case 9:
    case 11:
        ultimo(tasto == 9);
        return true;
    default:
        return false;
    }
}

void PannelloFiltro::cerca(int tasto) {
    if (!codice_ || !a_.ricerca)
        return;
    QWidget* azioni = f_.findChild<QWidget*>(s("AZIONI"));
    if (azioni)
        azioni->setEnabled(false);
    QString r;
    finestre::esegui([&] { r = a_.ricerca(tasto, codice_->text()); });
    if (azioni)
        azioni->setEnabled(true);
    if (r == CAMPONULLO)
        r.clear();
    codice_->setText(r);
    if (!r.isEmpty())
        finestre::esegui([this] { descrizione(); });
}

void PannelloFiltro::ultimo(bool modificato) {
    if (!codice_)
        return;
    QString finestra = s("ARTICO"), tipo = modificato ? s("MOD") : s("INS"), modo = s("LEGGE");
    codice_->setText(lookup::ULTIMOinseritomodificato(finestra, tipo, modo, codice_->text()));
    if (!codice_->text().isEmpty())
        finestre::esegui([this] { descrizione(); });
    codice_->setFocus();
}

void PannelloFiltro::svuota() {
    if (descrizione_)
        descrizione_->clear();
    if (codice_)
        codice_->clear();
    for (const char* n : kListeSvuotate)
        if (QComboBox* c = lista(n))
            c->setEditText(QString());
}

void PannelloFiltro::nessunaSelezione(QWidget* fuoco) {
    MsgBox(s("Nessuna selezione."), dialogs::vbOKOnly);
    QCoreApplication::processEvents();
    (fuoco ? fuoco : f_.keyBar()->button(0))->setFocus();
}

} // namespace velmo::articles
