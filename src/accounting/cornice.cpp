#include "accounting/cornice.h"

#include "app/module1.h"
#include "articles/finestre.h"
#include "platform/context.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace velmo::accounting {

EditorContabile::EditorContabile(const QString& nome, const QString& idPosizione, QWidget* parent)
    : Form(nome, parent), idPosizione_(idPosizione) {}

void EditorContabile::collegaTasti() {
    for (int k = 0; k <= 11; ++k)
        if (QPushButton* b = CMD(k)) {
            b->setFocusPolicy(Qt::ClickFocus);
            connect(b, &QPushButton::clicked, this, [this, k] { azione(k); });
        }
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    for (QComboBox* c : findChildren<QComboBox*>())
        if (c->isEditable())
            c->lineEdit()->installEventFilter(this);
}

void EditorContabile::tasto(int k, bool abilitato, const QString& caption) {
    QPushButton* b = CMD(k);
    if (!b)
        return;
    if (!caption.isNull())
        b->setText(caption);
    b->setEnabled(abilitato);
}

void EditorContabile::esegui(const std::function<void()>& comando) { articles::finestre::esegui(comando); }

void EditorContabile::suInvio(QLineEdit* box, std::function<void()> azione) {
    onKeyDown(box, [this, azione = std::move(azione)](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return false;
        esegui(azione);
        return true;
    });
}

void EditorContabile::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    app::CARICAposizioneform(*this, idPosizione_);
}

void EditorContabile::Form_Unload() { app::SALVAposizioneform(*this, idPosizione_); }

bool EditorContabile::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            QWidget* dipinto = box;
            if (auto* c = qobject_cast<QComboBox*>(box->parentWidget()))
                dipinto = c;
            articles::finestre::colora(dipinto, e->type() == QEvent::FocusIn ? ctx().COLOREinput : ctx().COLOREvoci);
            if (e->type() == QEvent::FocusIn && selezionati_.contains(box))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    return Form::eventFilter(watched, e);
}

} // namespace velmo::accounting
