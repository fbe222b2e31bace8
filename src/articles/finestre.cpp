/*
 * Reads the article editor's text boxes by name, so that a window opened from it need not know its
 * class, and gives such windows one way to run commands and to write amounts.
 */
#include "articles/finestre.h"

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/jeterror.h"
#include "posting/calcolo.h"
#include "util/colori.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPalette>

namespace velmo::articles::finestre {

QWidget* editore(QWidget* esplicito) {
    if (esplicito)
        return esplicito;
    return forms::existing(QStringLiteral("frmArticoli"));
}

QString testoEditore(QWidget* editore, const QString& nome) {
    if (!editore)
        return {};
    // Names match whatever their case, and the first match wins. A missing box and an empty one
    // both give an empty text.
    for (QLineEdit* e : editore->findChildren<QLineEdit*>())
        if (e->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return e->text();
    return {};
}

QWidget* campoDi(QObject* o) {
    QWidget* w = qobject_cast<QWidget*>(o);
    return w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
}

void colora(QWidget* w, qint32 colore) { forms::colori::colora(w, colore); }

void esegui(const std::function<void()>& comando) {
    // A JetError abandons the rest of the command, so the steps after a failed query do not run;
    // other exceptions pass through.
    try {
        comando();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: Errore ") + QString::number(e.number()) + QStringLiteral(" - ") +
                   e.description(),
               dialogs::vbOKOnly | dialogs::vbCritical);
    }
}

QString testo(vb::Currency c) { return posting::calcolo::testoImporto(c); }

QString testoCampo(const QVariant& v, const QString& seNullo) {
    if (v.isNull() || !v.isValid())
        return seNullo;
    return testo(vb::Currency::fromVariant(v));
}

} // namespace velmo::articles::finestre
