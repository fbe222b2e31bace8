// The article editor's fields: focus colours, Enter and number keys, the producer and usual
// supplier proposals, the coded-list combos, the store and variant panel, the barcode field,
// the notes panel and the windows opened from the article.
#include "articles/FRMcompatibilita.h"
#include "articles/articolo_record.h"
#include "articles/finestre.h"
#include "articles/frmAltribarcode.h"
#include "articles/frmArticoli.h"
#include "articles/frmComposizioni.h"
#include "articles/liste_articolo.h"
#include "lookup/codici.h"
#include "lookup/combo.h"
#include "lookup/combo_attributi.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/vb.h"
#include "registries/servizi.h"
#include "registries/tabelle_codici.h"
#include "util/battitura_cifre.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

namespace velmo::articles {

namespace {
db::Database& arc() { return *ctx().DBazienda; }

QSet<QString> nomi(std::initializer_list<const char*> l) {
    QSet<QString> s;
    for (const char* n : l)
        s << QString::fromLatin1(n).toUpper();
    return s;
}
// Fields whose focus lets the window serve Enter and the function keys, and those whose
// focus leaves them to the field.
const QSet<QString>& tastiSi() {
    static const QSet<QString> s = nomi({"Txtbc", "TIPOART", "TXTRIC1", "TXTRIC2", "TXTRIC3", "TXTRIC4", "TXTRIC5"});
    return s;
}
const QSet<QString>& tastiNo() {
    static const QSet<QString> s = nomi(
        {"TXTCODICE", "txtannoed", "txtlist1", "txtlist2", "txtlist3", "txtlist4", "txtlist5", "TXTvariante",
         "txtvariante2", "txtqtainord", "txtqtaord", "Txtnumper1", "Txtnumper2", "Produttore", "Fornitore",
         "Correlazioni", "Gruppo", "AGENTE", "Categorie", "Materie", "deposito", "FISCALE", "promozioni", "FORNordine"});
    return s;
}
// Fields that select their whole text when they get the focus (the figures: proponeEntrando).
const QSet<QString>& selezionano() {
    static const QSet<QString> s =
        nomi({"TXTCODICE", "Txtbc", "txtdatapro", "txtdatasca"});
    return s;
}
// Fields where Enter moves to the next field.
const QSet<QString>& invioTab() {
    static const QSet<QString> s = nomi(
        {"txtannoed", "Txtarg", "Txtcod", "txtcodint", "TXTCODPAR", "txtcom", "txtconai", "txtdatains", "Txtdes",
         "Txtdescriz1", "Txtdescriz2", "Txtdescriz3", "Txtiva", "txtlist1", "txtlist2", "txtlist3", "txtlist4",
         "txtlist5", "TXTPESO", "TXTPREUSA", "TXTQTAXCOLLI", "txtreparto", "txtscont", "txtscorta", "txtubi", "TXTUM",
         "TXTUMOD", "txtvolume", "chkescludi", "chkinvisibile"});
    return s;
}
// Number fields: keys that cannot belong to a number empty them.
const QSet<QString>& filtroNumerico() {
    static const QSet<QString> s =
        nomi({"txtlist1", "txtlist2", "txtlist3", "txtlist4", "txtlist5", "txtscorta", "TXTRIC1", "TXTRIC2", "TXTRIC3",
              "TXTRIC4", "TXTRIC5", "txtqtainord", "txtqtaord", "txtgia", "txtgiaini", "txtgiaott", "TXTGIAUSA"});
    return s;
}
// Number fields that take the decimal comma for a typed period.
const char* const kVirgola[] = {"txtlist1", "txtlist2", "txtlist3", "txtlist4", "txtlist5", "TXTPESO",  "txtscorta",
                                "TXTPREUSA", "TXTRIC1", "TXTRIC2", "TXTRIC3", "TXTRIC4", "TXTRIC5", "txtgia",
                                "txtgiaini", "txtgiaott", "TXTGIAUSA"};
// What each figure of the article takes: prices, the weight, stocks, mark-ups.
caselle::Regola regolaArticolo(const QString& nome) {
    const QString n = nome.toLower();
    if (n.startsWith(QLatin1String("txtlist")) || n == QLatin1String("txtpreusa"))
        return caselle::Regola::prezzo();
    if (n.startsWith(QLatin1String("txtric")))
        return caselle::Regola::percentuale().conSegno();
    if (n == QLatin1String("txtpeso"))
        return caselle::Regola::peso();
    return caselle::Regola::quantita().conSegno(); // stocks and the reorder level
}
struct Lunghezza {
    const char* nome;
    int max;
};
const Lunghezza kLunghezze[] = {
    {"txtannoed", 25}, {"Txtarg", 55},    {"Txtcod", 15},   {"txtcodint", 20},   {"TXTCODPAR", 25},  {"txtcom", 15},
    {"txtdatains", 13}, {"TXTUMOD", 13},  {"txtdatapro", 10}, {"txtdatasca", 10}, {"Txtdes", 55},    {"Txtdescriz1", 30},
    {"Txtdescriz2", 30}, {"Txtdescriz3", 30}, {"TXTdesvar", 30}, {"Txtiva", 3},   {"txtlist1", 10},  {"txtlist2", 10},
    {"txtlist3", 10},  {"txtlist4", 10},  {"txtlist5", 10}, {"TXTPESO", 6},      {"TXTPREACQ", 13},  {"TXTPREUSA", 13},
    {"txtprio", 1},    {"TXTQTAXCOLLI", 10}, {"txtreparto", 2}, {"TXTRIC1", 5},  {"TXTRIC2", 5},     {"TXTRIC3", 5},
    {"TXTRIC4", 5},    {"TXTRIC5", 5},    {"txtscont", 1},  {"txtscorta", 6},    {"txtubi", 40},     {"TXTUM", 2},
    {"TXTvariante", 16}, {"txtvariante2", 5}, {"txtvolume", 7}};

struct Controllo {
    const char* combo;
    const char* tipo;
    const char* tip;
    bool vuotoAvanza; // Enter on an empty text moves on
};
const Controllo kControlli[] = {{"AGENTE", "CODAGE", "AG", true},          {"Categorie", "CODCATE", "CA", true},
                                {"Correlazioni", "CODCORR", "TI", true},   {"Gruppo", "CODGRUP", "CM", true},
                                {"Materie", "CODMATE", "MA", true},        {"promozioni", "CODCORR", "PR", false},
                                {"FISCALE", "CODCORR", "SS", false},       {"Produttore", "PRODUT", "", false},
                                {"Fornitore", "FORNIT", "", false}};

// The window's own field that holds `w` (an editable combo's inner text box stands for it).
QWidget* campoDi(QWidget* w) {
    if (!w)
        return nullptr;
    if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()))
        return c;
    return w;
}
bool colorabile(QWidget* w) { return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w); }

// Runs an action on a click of a text box.
class FiltroClick : public QObject {
public:
    FiltroClick(QObject* padre, std::function<void()> azione) : QObject(padre), azione_(std::move(azione)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease)
            azione_();
        return false;
    }

private:
    std::function<void()> azione_;
};

// A list dropped down has its own keys but the window's function keys, F4 aside (which closes
// it): the list closes and the key goes to its box, as pressed there.
class FiltroTendina : public QObject {
public:
    explicit FiltroTendina(QComboBox* lista) : QObject(lista), lista_(lista) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() < Qt::Key_F1 || k->key() > Qt::Key_F11 || k->key() == Qt::Key_F4 ||
            (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        QPointer<QComboBox> lista = lista_;
        lista->hidePopup();
        if (!lista)
            return true;
        QWidget* box = QApplication::focusWidget();
        if (!box || (box != lista && !lista->isAncestorOf(box)))
            box = lista;
        QKeyEvent tasto(QEvent::KeyPress, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()));
        QCoreApplication::sendEvent(box, &tasto);
        return true;
    }

private:
    QPointer<QComboBox> lista_;
};

// The focus events of the card's fields as one field left and one entered (an editable combo's
// inner text box stands for the combo); the events of a window left for a message box or a list
// and coming back are not (forms::traFinestre).
class FiltroFuoco : public QObject {
public:
    FiltroFuoco(QObject* padre, std::function<void(QWidget*, QWidget*)> cambio)
        : QObject(padre), cambio_(std::move(cambio)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
            return false;
        if (forms::traFinestre(static_cast<QFocusEvent*>(e)))
            return false;
        QWidget* campo = campoDi(qobject_cast<QWidget*>(o));
        if (e->type() == QEvent::FocusOut) {
            if (campo && campo == entrato_) {
                entrato_ = nullptr;
                cambio_(campo, nullptr);
            }
        } else if (campo && campo != entrato_) {
            entrato_ = campo;
            cambio_(nullptr, campo);
        }
        return false;
    }

private:
    std::function<void(QWidget*, QWidget*)> cambio_;
    QPointer<QWidget> entrato_;
};
} // namespace

// --- fields ----------------------------------------------------------------------------------

void frmArticoli::formattaMascherati(QWidget* solo) {
    // The masked boxes show their value in their display format while they have no focus.
    struct Formato {
        const char* nome;
        const char* schema;
        bool data;
    };
    static const Formato formati[] = {{"TXTRIC1", "#,##0.00", false},       {"TXTRIC2", "#,##0.00", false},
                                      {"TXTRIC3", "#,##0.00", false},       {"TXTRIC4", "#,##0.00", false},
                                      {"TXTRIC5", "#,##0.00", false},       {"TXTPREACQ", "#,####0.0000", false},
                                      {"TXTPREUSA", "#,####0.0000", false}, {"txtdatains", "dd-mmm-yy", true},
                                      {"TXTUMOD", "dd-mmm-yy", true}};
    for (const Formato& f : formati) {
        QLineEdit* e = testo(QString::fromLatin1(f.nome));
        if (!e || (solo && e != solo) || e->hasFocus())
            continue;
        const QString t = e->text().trimmed();
        if (f.data) {
            const QDate d = vb::parseDate(t);
            if (d.isValid())
                e->setText(vb::Format(d, QString::fromLatin1(f.schema)));
        } else if (!t.isEmpty() && vb::IsNumeric(t)) {
            e->setText(vb::Format(vb::Currency::parse(t), QString::fromLatin1(f.schema)));
        }
    }
}

void frmArticoli::IMPOSTAcolori() {
    for (QWidget* w : findChildren<QWidget*>())
        if (colorabile(w) && !qobject_cast<QComboBox*>(w->parentWidget()))
            finestre::colora(w, ctx().COLOREvoci);
}

namespace {
// The boxes of the frame "Progressivi": shown, never typed into.
const char* const kProgressivi[] = {"TXTORD",    "TXTDAORD", "TXTPRE",    "txtdatultacq", "TXTOMACLI", "TXTVEN",
                                    "TXTRESCLI", "TXTPREACQ", "TXTOMAFOR", "TXTACQ",       "TXTRESFO",  "txtdatultven",
                                    "TXTCONFOR", "TXTSAG",    "TXTCONCLI", "txtdataric"};
} // namespace

void frmArticoli::collegaCampi() {
    for (const char* n : kProgressivi)
        if (QLineEdit* e = testo(QString::fromLatin1(n))) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    for (const Lunghezza& l : kLunghezze)
        if (auto* e = testo(QString::fromLatin1(l.nome)))
            e->setMaxLength(l.max);
    for (const char* n : kVirgola)
        if (auto* e = testo(QString::fromLatin1(n)))
            caselle::dichiara(e, regolaArticolo(e->objectName()));
    // A figure shown is a proposal: the first key typed replaces it, however the box is entered;
    // so is the VAT code (the company's, the producer's), never typed after.
    for (QLineEdit* e : testi_)
        if (caselle::segnata(e) || filtroNumerico().contains(e->objectName().toUpper()) || e == Txtiva)
            util::proponeEntrando(e);
    QList<QWidget*> campi;
    for (auto* e : testi_)
        campi << e;
    for (auto* c : combo_)
        campi << c;
    for (auto* k : spunte_)
        campi << k;
    // Fields are entered and left by the program's focus rule: a message box over the card is no
    // field left and none entered again.
    fuoco_ = new FiltroFuoco(this, [this](QWidget* prima, QWidget* ora) { campoFocus(prima, ora); });
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
            w->installEventFilter(fuoco_);
    campi_ = std::make_unique<forms::Campi>(*this);
    // The fields' own keys. The code field: Enter resolves the code, F-keys run their action.
    using T = forms::TastoCampo;
    campi_->dichiara({.campo = TXTCODICE,
                      .alTasto = {T::ferma(T::Invio, [this] { TXTCODICE_Invio(); }), T::funzione([this](int k) {
                                      ESEGUEtasto(k);
                                      return true;
                                  })},
                      .soloTasti = true});
    // The variant panel's "?" box opens the list of the article's variants (Enter by the window's
    // rule moves on to the next field).
    campi_->dichiara({.campo = TXTlista,
                      .alTasto = {T::se(T::Invio,
                                        [this] {
                                            if (TASTIfinestra)
                                                return false;
                                            TXTlista_Click();
                                            return true;
                                        }),
                                  T::ferma(Qt::Key_Space, [this] { TXTlista_Click(); })},
                      .soloTasti = true});
    // F4 drops a list down while Enter does not move on by the window's rule and F4 would save
    // the article, which it must not do from a list; with no article shown it repeats the last
    // search as the key bar says. The variant kind has no list to drop, so F4 there is the bar's;
    // a list without entries has none either, and F4 is grey there (tastiDellaLista).
    for (QWidget* w : campi)
        if (w != TXTCODICE)
            campi_->dichiara({.campo = w, .alTasto = {T::evento(T::Ogni, [this, w](QKeyEvent* e) {
                                  if (auto* c = qobject_cast<QComboBox*>(w); c && c != combo(QStringLiteral("TIPOvar")) &&
                                                                             e->key() == Qt::Key_F4 && !TASTIfinestra &&
                                                                             ARTICOLOvisualizzato &&
                                                                             !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                                      c->showPopup();
                                      return true;
                                  }
                                  return campoTasto(w, e);
                              })},
                              .soloTasti = true});
    // The figures: a key that is no figure empties a number box after its message, a full stop
    // typed is the decimal comma.
    for (QLineEdit* e : testi_) {
        const QString n = e->objectName().toUpper();
        std::vector<T> tasti;
        if (filtroNumerico().contains(n))
            tasti.push_back(util::filtroCifre(e, util::Filtro::Semplice));
        for (const char* v : kVirgola)
            if (n == QString::fromLatin1(v).toUpper())
                tasti.push_back(util::battituraCifre(e, util::Virgola::Libera, util::Inizio::Inserisce));
        if (!tasti.empty())
            campi_->dichiara({.campo = e, .alTasto = std::move(tasti), .soloTasti = true});
    }
    connect(Txtbc, &QLineEdit::textChanged, this, [this] { Txtbc_Change(); });
    // A click on the stock asks for a variation of it.
    txtgia->installEventFilter(new FiltroClick(txtgia, [this] {
        if (ARTICOLOvisualizzato && txtgia->isEnabled())
            finestre::esegui([this] { MODIFICAgiacenzaarticolo(); });
    }));
    TXTlista->installEventFilter(new FiltroClick(TXTlista, [this] {
        if (ARTICOLOvisualizzato)
            finestre::esegui([this] { TXTlista_Click(); });
    }));
    connect(Txtnumper1, &QLineEdit::textEdited, this, [this] { Txtnumper1_Change(); });
    for (const Controllo& k : kControlli) {
        QComboBox* c = combo(QString::fromLatin1(k.combo));
        connect(c, &QComboBox::activated, this, [this, c](int i) {
            // Chosen in the list, not a text typed and completed to it as the box is left: left
            // for a message box, the list would drop down behind it and take the keyboard away.
            if (i == 1 && campoDi(QApplication::focusWidget()) == c)
                comboAggiorna(c);
        });
    }
    connect(deposito, &QComboBox::activated, this, [this](int) { cambiaDeposito(codiceVoce(deposito->currentText())); });
    for (QComboBox* c : combo_)
        c->view()->installEventFilter(new FiltroTendina(c));
}

void frmArticoli::campoFocus(QWidget* prima, QWidget* ora) {
    if (prima) {
        formattaMascherati(prima);
        if (prima == Produttore)
            Produttore_LostFocus();
        else if (prima == Txtbc)
            Txtbc_LostFocus();
        else if (prima == TIPOART) {
            // The type chosen governs the variant kind from now on.
            if (!codiceVoce(TIPOART->currentText()).isEmpty())
                combo(QStringLiteral("TIPOvar"))->setEnabled(true);
        }
    }
    if (!ora)
        return;
    const QString n = ora->objectName().toUpper();
    if (tastiSi().contains(n))
        TASTIfinestra = true;
    else if (tastiNo().contains(n))
        TASTIfinestra = false;
    if (selezionano().contains(n))
        if (auto* e = qobject_cast<QLineEdit*>(ora))
            e->selectAll();
    if (ora == Txtbc && Txtbc->text().isEmpty())
        Txtbc_Change();
    if (ora == txtnote)
        CMD(10)->setText(QString());
    tastiDellaLista(ora);
}

void frmArticoli::tastiDellaLista(QWidget* ora) {
    auto* c = qobject_cast<QComboBox*>(ora);
    if (!c && ora)
        c = qobject_cast<QComboBox*>(ora->parentWidget());
    spegneDove(4, c && c->count() == 0 && c != combo(QStringLiteral("TIPOvar")) && ARTICOLOvisualizzato && !TASTIfinestra);
}

bool frmArticoli::campoTasto(QWidget* campo, QKeyEvent* e) {
    const QString n = campo->objectName().toUpper();
    const bool invio = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (invio) {
        if (invioTab().contains(n)) {
            focusNextField(campo);
            return true;
        }
        auto vaA = [&](const char* dove) {
            testo(QString::fromLatin1(dove))->setFocus();
            return true;
        };
        if (n == QLatin1String("TXTPRIO"))
            return vaA("Txtdes");
        if (n == QLatin1String("TXTVARIANTE"))
            return vaA("txtvariante2");
        if (n == QLatin1String("TXTVARIANTE2") || n == QLatin1String("TXTQTAINORD"))
            return vaA(n == QLatin1String("TXTQTAINORD") ? "txtqtaord" : "txtqtainord");
        if (n == QLatin1String("TXTQTAORD")) {
            QLineEdit* v = testo(QStringLiteral("TXTvariante"));
            return vaA(v->isVisible() && v->isEnabled() ? "TXTvariante" : "txtqtainord");
        }
        if (campo == FORNordine) {
            FORNordine_Invio();
            return true;
        }
        if (campo == deposito) {
            deposito_Invio();
            return true;
        }
        if (campo == Txtnumper1) {
            if (!Txtnumper1->text().isEmpty())
                VISUALIZZAgiacenze();
            return true;
        }
        auto* c = qobject_cast<QComboBox*>(campo);
        if (c && c != TIPOART && c != combo(QStringLiteral("TIPOvar"))) {
            comboInvio(c);
            return true;
        }
        return false;
    }
    if (campo == Txtnumper1 && e->text() == QLatin1String("?") && Txtnumper1->text().isEmpty()) {
        TXTlista->setFocus();
        TXTlista_Click();
        return true;
    }
    return false;
}

// --- producer, usual supplier and coded lists ----------------------------------------------

bool frmArticoli::comboInvio(QComboBox* c) {
    for (const Controllo& k : kControlli) {
        if (c->objectName().compare(QLatin1String(k.combo), Qt::CaseInsensitive) != 0)
            continue;
        if (k.vuotoAvanza && c->currentText().isEmpty()) {
            focusNextField(c);
            return true;
        }
        QString tipo = QString::fromLatin1(k.tipo);
        const QString voce = registries::CONTROLLAcombobox(tipo, c->currentText(), QString::fromLatin1(k.tip));
        c->setEditText(voce);
        if (voce.isEmpty())
            return false;
        focusNextField(c);
        return true;
    }
    return false;
}

void frmArticoli::comboAggiorna(QComboBox* c) {
    const QString n = c->objectName().toUpper();
    const QString nome = QStringLiteral("frmArticoli");
    if (n == QLatin1String("PROMOZIONI") || n == QLatin1String("FISCALE"))
        return; // these two have no refresh
    c->clear();
    if (n == QLatin1String("PRODUTTORE"))
        lookup::CARICAproduttori(*this, nome);
    else if (n == QLatin1String("FORNITORE")) {
        FORNordine->clear();
        lookup::CARICAfornitori(*this, nome);
    } else if (n == QLatin1String("AGENTE"))
        lookup::CARICAagente(*this, nome);
    else if (n == QLatin1String("CATEGORIE"))
        lookup::CARICAcategoria(*this, nome);
    else if (n == QLatin1String("CORRELAZIONI"))
        lookup::CARICAcorrelazioni(*this, nome);
    else if (n == QLatin1String("GRUPPO"))
        lookup::CARICAgruppo(*this, nome);
    else if (n == QLatin1String("MATERIE"))
        lookup::CARICAmateria(*this, nome);
    c->setEditText(QString());
    c->setFocus();
    if (isVisible())
        c->showPopup();
}

namespace {
// The producer row of the producer box's entry; none without a code or a row.
std::optional<db::Recordset> produttore(QComboBox* box) {
    const QString codice = codiceVoce(box->currentText());
    if (box->currentText().isEmpty() || codice.isEmpty())
        return std::nullopt;
    auto rs = arc().openRecordset(QStringLiteral("SELECT * FROM vlm_pro WHERE CODICE = ?"), {codice});
    if (rs.eof())
        return std::nullopt;
    return rs;
}
} // namespace

void frmArticoli::ASSEGNAfornitoreabituale() {
    auto pro = produttore(Produttore);
    if (!pro)
        return;
    const QString primo = (*pro)[QStringLiteral("fornitore")].str(), secondo = (*pro)[QStringLiteral("fornitore2")].str();
    QString scelto;
    if (!primo.isEmpty() && !secondo.isEmpty())
        scelto = MsgBox(QStringLiteral("Attenzione: Produttore con due fornitori ") + QStringLiteral("\r\n\r\n") +
                            QStringLiteral("Primo fornitore : ") + primo + QStringLiteral("\r\n") +
                            QStringLiteral("Secondo fornitore : ") + secondo + QStringLiteral("\r\n\r\n") +
                            QStringLiteral("Utilizzare il primo fornitore ? "),
                        dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes
                     ? primo
                     : secondo;
    else
        scelto = primo.isEmpty() ? secondo : primo;
    if (scelto.isEmpty())
        return;
    Fornitore->setEditText(scelto);
    auto fo = arc().openRecordset(QStringLiteral("SELECT RAGSOC FROM vlm_fo WHERE CODICE = ?"), {scelto});
    if (!fo.eof() && !fo[QStringLiteral("RAGSOC")].str().isEmpty())
        Fornitore->setEditText(fo[QStringLiteral("RAGSOC")].str() + QStringLiteral(" --(") + scelto + QStringLiteral(")"));
}

void frmArticoli::ASSEGNAivaproduttore() {
    auto pro = produttore(Produttore);
    if (!pro)
        return;
    const QVariant iva = (*pro)[QStringLiteral("CODICEIVA")].value();
    Txtiva->setText(iva.isNull() ? IVAstd : iva.toString());
    QComboBox* tv = combo(QStringLiteral("TIPOvar"));
    if (!tv->currentText().isEmpty())
        tv->setEditText(lookup::CARICAdescrALT(tv->currentText(), QStringLiteral("TV"), false, false, false));
}

void frmArticoli::ASSEGNAtipovarianti() {
    auto pro = produttore(Produttore);
    if (!pro)
        return;
    const QString codice = (*pro)[QStringLiteral("TIPOVARIANTI")].str();
    QComboBox* tv = combo(QStringLiteral("TIPOvar"));
    tv->setEditText(codice.isEmpty() ? QString()
                                     : lookup::CARICAdescrALT(codice, QStringLiteral("TV"), false, false, false));
}

void frmArticoli::Produttore_LostFocus() {
    if (!ctx().DBazienda)
        return;
    if (Fornitore->currentText().isEmpty())
        ASSEGNAfornitoreabituale();
    if (ARTICOLOnuovo)
        ASSEGNAivaproduttore();
    if (combo(QStringLiteral("TIPOvar"))->currentText().isEmpty())
        ASSEGNAtipovarianti();
}

// --- store and variant panel ----------------------------------------------------------------

bool frmArticoli::deposito_Invio() {
    QString tipo = QStringLiteral("CODDEPO");
    const QString voce = registries::CONTROLLAcombobox(tipo, deposito->currentText(), QStringLiteral("DE"));
    deposito->setEditText(voce);
    if (voce.isEmpty())
        return false;
    cambiaDeposito(codiceVoce(voce));
    focusNextField(deposito);
    return true;
}

void frmArticoli::cambiaDeposito(const QString& codice) {
    // The store chosen is the one whose counters are shown, changed and recomputed.
    if (codice.isEmpty() || codice == DEPOSITOcorrente)
        return;
    DEPOSITOcorrente = codice;
    if (ARTICOLOvisualizzato && !GIACENZAmodificata)
        VISUALIZZAgiacenze();
}

void frmArticoli::TXTlista_Click() {
    const QString chiave = HELPvarianti(TIPOarticolocorrente, TXTCODICE->text());
    QApplication::processEvents();
    if (chiave.isEmpty()) {
        Txtnumper1->setFocus();
        return;
    }
    Txtnumper1->setText(chiave.mid(0, 5));
    Txtnumper2->setText(chiave.mid(5, 5));
    VISUALIZZAgiacenze();
}

void frmArticoli::Txtnumper1_Change() {
    if (AZIONI->isEnabled() && Txtnumper1->text().trimmed().size() == 5)
        VISUALIZZAgiacenze();
}

// --- barcode ----------------------------------------------------------------------------------

void frmArticoli::Txtbc_Change() {
    if (!Txtbc->text().isEmpty())
        return;
    CMD(10)->setText(QStringLiteral("F10 Crea barcode"));
    CMD(10)->setEnabled(true);
    tastiDellaPagina(ANAGRAFICA->currentIndex());
}

void frmArticoli::Txtbc_LostFocus() {
    const QString t = Txtbc->text();
    if (t.size() == 12 || t.size() == 7)
        Txtbc->setText(QStringLiteral("0") + t);
}

void frmArticoli::CMDBARCODE_Click() {
    if (TXTCODICE->text().isEmpty())
        return;
    if (Txtbc->text().isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: Codice a barre principale non inserito."));
        return;
    }
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("frmAltribarcode"), [] { return new frmAltribarcode; });
        return true;
    }();
    (void)registrata;
    auto* f = forms::instance<frmAltribarcode>(QStringLiteral("frmAltribarcode"));
    setEnabled(false);
    f->TIPOART = TIPOarticolocorrente;
    f->setCODICEart(TXTCODICE->text());
    f->EDITORE = this;
    f->Show(true);
    setEnabled(true); // also when the window did not enable the editor again
    CMDBARCODE->setFocus();
}

void frmArticoli::importaCatalogo(bool varia) {
    util::Richiesta q;
    q.membri.push_back({QStringLiteral("DA_DOVE"), QStringLiteral("ARTICOLI")});
    if (varia)
        q.membri.push_back({QStringLiteral("ARK_vio"), QStringLiteral("S")});
    q.membri.push_back({QStringLiteral("DA_elenco"), DA_elenco});
    q.modale = true;
    if (!util::commands().contains(QStringLiteral("frmCatalogo")))
        return; // the catalogue is not part of this program
    setEnabled(false);
    util::commands().run(QStringLiteral("frmCatalogo"), q);
    setEnabled(true);
    if (!Txtdes->text().isEmpty())
        combo(varia ? QStringLiteral("Gruppo") : QStringLiteral("Materie"))->setFocus();
    else
        Txtdes->setFocus();
}

// --- notes and linked windows ---------------------------------------------------------------

void frmArticoli::mostraBottoniAltriDati(bool visibili) {
    for (QWidget* w : std::initializer_list<QWidget*>{combo(QStringLiteral("promozioni")), FISCALE,
                                                      spunta(QStringLiteral("chkescllistini")), CMDCOMPATIBILITA,
                                                      cmdcomposizione, CMDBARCODE, CMDSCHEDA, CMDLISTINI})
        w->setVisible(visibili);
}

void frmArticoli::APREnote() {
    mostraBottoniAltriDati(false);
    ANAGRAFICA->setCurrentIndex(3);
    note->setTitle(QStringLiteral("Note relative all'articolo ") + TXTCODICE->text());
    const char* const c[] = {"F&1", "F&2", "F&3", "F&4 Salva note", "F&5", "F&6 Fine note",
                             "F&7", "F&8", "F&9", "F&10", "F&11"};
    for (int k = 1; k <= 11; ++k) {
        CMD(k)->setText(QString::fromLatin1(c[k - 1]));
        CMD(k)->setEnabled(k == 4 || k == 6);
    }
    note->setVisible(true);
    note->setEnabled(true);
    txtnote->setVisible(true);
    txtnote->setEnabled(true);
    txtnote->setFocus();
}

void frmArticoli::CMDCOMPATIBILITA_Click() {
    if (TXTCODICE->text().isEmpty())
        return;
    APRIcompatibilita(this, TXTCODICE->text());
    setEnabled(true);
}

void frmArticoli::cmdcomposizione_Click() {
    if (TXTCODICE->text().isEmpty())
        return;
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("frmComposizioni"), [] { return new frmComposizioni; });
        return true;
    }();
    (void)registrata;
    auto* f = forms::instance<frmComposizioni>(QStringLiteral("frmComposizioni"));
    f->setCodice_articolo(TXTCODICE->text());
    f->EDITORE = this;
    f->Show(true);
    cmdcomposizione->setFocus();
}

void frmArticoli::CMDLISTINI_Click() {
    // The customer price lists belong to another part of the program: opened when it is there.
    if (!util::commands().contains(QStringLiteral("frmListini")))
        return;
    util::Richiesta q;
    q.membri.push_back({QStringLiteral("codice"), TXTCODICE->text().toUpper()});
    q.membri.push_back({QStringLiteral("DA_DOVE"), QStringLiteral("ARTICOLI")});
    q.modale = true;
    setEnabled(false);
    util::commands().run(QStringLiteral("frmListini"), q);
    setEnabled(true);
    CMD(0)->setFocus();
}

void frmArticoli::CMDSCHEDA_Click() {
    for (const char* n : {"txtgiaini", "txtgia"})
        if (!vb::IsNumeric(valore(QString::fromLatin1(n))))
            imposta(QString::fromLatin1(n), QStringLiteral("0"));
    CMDSCHEDA->setEnabled(false);
    const QString chiave = Txtnumper1->text() + Txtnumper2->text();
    if (!chiave.isEmpty())
        VARIanti->setTitle(chiave);
    registries::RichiestaScheda r;
    r.tipoScheda = QStringLiteral("SCHEART");
    r.codice1 = TXTCODICE->text();
    r.codice2 = chiave;
    r.sorgente = QStringLiteral("(vlm_01c INNER JOIN vlm_01t ON (vlm_01T.TIPO = vlm_01C.TIPO) "
                                " AND (vlm_01T.OPERAZIONE = vlm_01C.OPERAZIONE)) "
                                " LEFT JOIN vlm_ART ON vlm_01C.CODICE = vlm_ART.CODICE ");
    r.ordine = QStringLiteral(" order by vlm_01C.DATAOP,vlm_01c.operaZIONE ");
    r.campo1 = QStringLiteral("vlm_01C.CODICE");
    r.campo2 = chiave.isEmpty() ? QString() : QStringLiteral(" NUMPER ");
    r.tipoCliFor = TIPOarticolocorrente;
    // The summary's opening and final stock are those the card shows.
    r.giacenzaIniziale = vb::Currency::parse(valore(QStringLiteral("txtgiaini")).trimmed());
    r.giacenza = vb::Currency::parse(valore(QStringLiteral("txtgia")).trimmed());
    registries::mostraScheda(r);
    setEnabled(true);
    CMDSCHEDA->setEnabled(true);
    TIPOarticolocorrente = codiceVoce(TIPOART->currentText()).toUpper();
}

} // namespace velmo::articles
