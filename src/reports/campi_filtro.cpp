#include "reports/campi_filtro.h"

#include "articles/filtro_articoli.h"
#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "util/module1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// The code lists checked against their tables (articles::verificaListaFiltro).
const char* const kVerificate[] = {"Produttore", "Fornitore", "Categorie", "Gruppo", "AGENTE", "iva",
                                   "MATERIA", "promozioni", "deposito", "Correlazioni", "MOVIfornitore",
                                   "MOVIclienti"};
const char* const kRegistri[] = {"Produttore", "Fornitore", "Gruppo", "deposito", "Correlazioni", "AGENTE",
                                 "Categorie", "MATERIA", "iva", "promozioni", "CMBTIPOarticolo"};

bool senzaCodice(const QComboBox* c) {
    QString t = c->currentText();
    return util::ESTRAEcodicelista(t, false) == QLatin1String("-999999");
}
} // namespace

QString codiceCombo(QComboBox* c) {
    if (!c)
        return {};
    QString t = c->currentText();
    const QString k = util::ESTRAEcodicelista(t, false);
    if (k.isEmpty())
        c->setEditText(QString());
    return k;
}

CampiFiltro::CampiFiltro(Form& finestra, std::function<void(QWidget*)> campoEntrato, std::function<void(QWidget*)> avanti)
    : QObject(&finestra), f_(finestra), entrato_(std::move(campoEntrato)), avanti_(std::move(avanti)) {
    for (QLineEdit* e : f_.findChildren<QLineEdit*>())
        e->installEventFilter(this);
    for (QComboBox* c : f_.findChildren<QComboBox*>())
        c->installEventFilter(this);
    for (const char* nome : kVerificate)
        if (QComboBox* c = combo(nome))
            f_.onKeyDown(c, [this, c](QKeyEvent* e) {
                if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
                    return false;
                controlla(c);
                if (!c->currentText().isEmpty())
                    avanti_(c);
                return true;
            });
    for (const char* n : {"txtdes", "txtdes2", "txtauto", "txtdata", "txtdat1"})
        if (auto* e = f_.findChild<QLineEdit*>(s(n)))
            f_.onKeyDown(e, [this, e](QKeyEvent* k) {
                if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
                    return false;
                auto* dopo = e->objectName() == QLatin1String("txtdes") ? f_.findChild<QLineEdit*>(s("txtdes2")) : nullptr;
                if (dopo)
                    dopo->setFocus();
                else
                    avanti_(e);
                return true;
            });
}

QComboBox* CampiFiltro::combo(const char* nome) const { return f_.findChild<QComboBox*>(s(nome)); }

void CampiFiltro::carica() {
    for (const char* n : kRegistri)
        if (QComboBox* c = combo(n))
            c->clear();
    if (QComboBox* o = combo("ORDINAMENTO"))
        o->clear();
    articles::caricaListeFiltro(f_, f_.formName());
    for (const char* n : kRegistri)
        if (QComboBox* c = combo(n)) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
    if (QComboBox* o = combo("ORDINAMENTO")) {
        o->addItems(ordinamentiInventario());
        o->setCurrentIndex(-1);
        o->setEditText(s("P E R    D E S C R I Z I O N E"));
    }
}

void CampiFiltro::colora() {
    for (QLineEdit* e : f_.findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : f_.findChildren<QComboBox*>())
        articles::finestre::colora(c, ctx().COLOREvoci);
}

void CampiFiltro::controlla(QComboBox* c) {
    if ((c->objectName() == QLatin1String("Produttore") || c->objectName() == QLatin1String("Fornitore")) &&
        senzaCodice(c))
        return;
    articles::verificaListaFiltro(c);
}

bool CampiFiltro::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entra = e->type() == QEvent::FocusIn;
        QWidget* w = qobject_cast<QWidget*>(o);
        QWidget* campo = w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        auto* c = qobject_cast<QComboBox*>(campo);
        if (campo) {
            articles::finestre::colora(campo, entra ? ctx().COLOREinput : ctx().COLOREvoci);
            const QString n = campo->objectName();
            static const QStringList date = {s("txtdata"), s("txtdat1"), s("txtdat2"), s("TXTDATA")};
            // The boxes with keys of their own (the code box, the article-group and type boxes).
            static const QStringList proprie = {s("TXTCODICE"), s("txtgen1"), s("txtgen2"), s("txttipo")};
            const bool data = date.contains(n);
            if (entra && ((c && n != QLatin1String("Correlazioni") && n != QLatin1String("TIPOprezzo")) || data ||
                          proprie.contains(n)))
                entrato_(campo);
            if (entra && (data || n == QLatin1String("TXTCODICE")))
                static_cast<QLineEdit*>(campo)->selectAll();
            // A registry combo is checked when the focus leaves it for another field (the party
            // combos only on Enter).
            if (!entra && c && !n.startsWith(QLatin1String("MOVI")) &&
                static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
                controlla(c);
        }
    }
    return QObject::eventFilter(o, e);
}

FiltriInventario CampiFiltro::filtri() {
    FiltriInventario f;
    f.produttore = codiceCombo(combo("Produttore"));
    f.fornitore = codiceCombo(combo("Fornitore"));
    f.categoria = codiceCombo(combo("Categorie"));
    f.gruppo = codiceCombo(combo("Gruppo"));
    f.tipoArticolo = codiceCombo(combo("CMBTIPOarticolo"));
    f.agente = codiceCombo(combo("AGENTE"));
    f.iva = codiceCombo(combo("iva"));
    f.materia = codiceCombo(combo("MATERIA"));
    f.promozione = codiceCombo(combo("promozioni"));
    f.deposito = codiceCombo(combo("deposito"));
    f.giacenza = codiceCombo(combo("GIAcenza"));
    f.correlazione = codiceCombo(combo("Correlazioni"));
    if (QComboBox* o = combo("ORDINAMENTO")) {
        QString t = o->currentText();
        f.ordinamento = util::ESTRAEcodicelista(t, false);
    }
    auto testo = [this](const char* n) {
        auto* e = f_.findChild<QLineEdit*>(s(n));
        return e ? e->text() : QString();
    };
    auto spunta = [this](const char* n) {
        auto* c = f_.findChild<QCheckBox*>(s(n));
        return c && c->isChecked();
    };
    f.descrizione = testo("txtdes");
    f.descrizione2 = testo("txtdes2");
    f.autore = testo("txtauto");
    f.sottoscorta = spunta("ChKsottoscorta");
    f.prenotazioni = spunta("chkPRENOTAZIONI");
    f.usato = spunta("chkusato");
    f.senzaGruppo = spunta("chknogr");
    f.esclusi = spunta("chkescl");
    f.invisibili = spunta("chkinvisibili");
    return f;
}

} // namespace velmo::reports
