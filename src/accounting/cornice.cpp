/*
 * Gives the accounting editors their common behaviour: key commands, searches, code assignment,
 * the remembered last code and the saved window position. A derived window creates its controls
 * first and then calls collegaTasti, which builds the key table, the field table and the event
 * filters from what exists at that moment. Key commands and Enter actions run through esegui, so
 * errors are handled in one place. Database work goes to the company archive, where COSA_RICHIAMO
 * selects the kind of vlm_alt row an editor works on.
 */
#include "accounting/cornice.h"

#include "articles/finestre.h"
#include "lookup/memoria.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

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
    // With click focus the Tab key moves through the fields and skips the key bar. A key without a
    // button gives null and is passed over.
    for (int k = 0; k <= 11; ++k)
        if (QPushButton* b = CMD(k))
            b->setFocusPolicy(Qt::ClickFocus);
    // The call goes through a pointer to a virtual member, so the derived window's override is the
    // one that runs.
    const auto tasto = [this](int k, void (EditorContabile::*comando)()) {
        return forms::Tasto::proprio(k, [this, comando] { (this->*comando)(); });
    };
    // Keys 7 and 10 get no command here. The last argument sends each command through esegui.
    tasti_ = std::make_unique<forms::Tasti>(
        *this, std::function<int()>(),
        std::vector<forms::Tasto>{
            tasto(0, &EditorContabile::ESEGUEtastoESC), tasto(1, &EditorContabile::ESEGUEtastoF1),
            tasto(2, &EditorContabile::ESEGUEtastoF2), tasto(3, &EditorContabile::ESEGUEtastoF3),
            tasto(4, &EditorContabile::ESEGUEtastoF4), tasto(5, &EditorContabile::ESEGUEtastoF5),
            tasto(6, &EditorContabile::ESEGUEtastoF6), tasto(8, &EditorContabile::ESEGUEtastoF8),
            tasto(9, &EditorContabile::ESEGUEtastoF9), tasto(11, &EditorContabile::ESEGUEtastoF11)},
        [this](const std::function<void()>& comando) { esegui(comando); });
    setTastiera(tasti_.get());
    // Must exist before suInvio or tastiPropri is called, since they use campi_ without testing
    // it.
    campi_ = std::make_unique<forms::Campi>(*this);
    // Only boxes that exist now are watched; one created later would not have its text selected on
    // entry.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
}

void EditorContabile::tastiRicerca() {
    tasto(4, false);
    tasto(1, true);
    tasto(5, true, QStringLiteral("F&5 Nuovo"));
    tasto(9, true);
    tasto(11, true);
}

void EditorContabile::tasto(int k, bool abilitato, const QString& caption) {
    QPushButton* b = CMD(k);
    if (!b)
        return;
    // Tests for null, not for empty: the default argument leaves the caption as it is, while an
    // empty but non-null text clears it.
    if (!caption.isNull())
        b->setText(caption);
    b->setEnabled(abilitato);
}

void EditorContabile::esegui(const std::function<void()>& comando) { articles::finestre::esegui(comando); }

void EditorContabile::suInvio(QLineEdit* box, std::function<void()> azione) {
    tastiPropri(box, {forms::TastoCampo::ferma(forms::TastoCampo::Invio, [this, azione = std::move(azione)] { esegui(azione); })});
}

void EditorContabile::tastiPropri(QWidget* controllo, std::vector<forms::TastoCampo> tasti) {
    campi_->dichiara({.campo = controllo, .alTasto = std::move(tasti), .soloTasti = true});
}

// Dereferences the pointer untested, so a company archive has to be open before any editor command
// reads or writes.
db::Database& EditorContabile::archivio() { return *ctx().DBazienda; }

bool EditorContabile::scriveInsieme(const std::function<bool()>& scrittura) {
    // Leaving without commit() gives up everything `scrittura` wrote, so it can stop halfway by
    // returning false.
    db::Transaction tr(archivio());
    if (!scrittura())
        return false;
    tr.commit();
    return true;
}

QString EditorContabile::ricerca(const QString& campo, const QString& valore, const QString& tipo, const QString& filtro,
                                 const QString& lista, const QString& ordine) {
    // The search works on local copies; whatever it may leave in them is dropped, and only the
    // returned code reaches the caller.
    QString v = valore, t = tipo, f = filtro, l = lista, o = ordine, modo = QStringLiteral("UGUALE"), finestra;
    // The chart of accounts lives in the company archive, never in the book catalogue; the list
    // shows each description with its code.
    int catalogo = 0, unifica = 1;
    return lookup::RICERCAanagrafiche(campo, v, t, f, l, o, catalogo, unifica, modo, finestra);
}

std::optional<QString> EditorContabile::ricercaAttesa(QWidget* tasti, const QString& campo, const QString& valore,
                                                      const QString& tipo, const QString& filtro, const QString& lista,
                                                      const QString& ordine) {
    // Becomes null if the window is destroyed while the search runs. After the search neither a
    // member nor `tasti` may be touched before this has been tested.
    QPointer<EditorContabile> self(this);
    tasti->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString codice;
    try {
        codice = ricerca(campo, valore, tipo, filtro, lista, ordine);
    } catch (...) {
        // The override cursor belongs to the whole application and is stacked, so it is restored
        // on both paths, even when the window is gone.
        QApplication::restoreOverrideCursor();
        if (self)
            tasti->setEnabled(true);
        throw;
    }
    QApplication::restoreOverrideCursor();
    // Nullopt tells the caller that the window no longer exists and must not be used. An empty
    // code is different: the window is there but nothing was picked.
    if (!self)
        return std::nullopt;
    tasti->setEnabled(true);
    return codice;
}

void EditorContabile::scelto(QLineEdit* box, const QString& codice, const std::function<void()>& mostra) {
    box->setText(codice);
    // The box has already been emptied by the setText above, so a search without a pick also
    // clears what was typed.
    if (codice.isEmpty()) {
        box->setEnabled(true);
        box->setFocus();
        return;
    }
    mostra();
}

QString EditorContabile::richiamaUltimo(QLineEdit* box, const QString& chiave, const QString& tipo) {
    QString c = chiave, t = tipo, modo = QStringLiteral("LEGGE");
    box->setText(lookup::ULTIMOinseritomodificato(c, t, modo, box->text()));
    return box->text();
}

void EditorContabile::ricordaUltimo(const QString& chiave, const QString& codice) const {
    // NUOVO decides whether the code is recorded as inserted or as changed, so call this before
    // NUOVO is reset.
    QString c = chiave, t = NUOVO ? QStringLiteral("INS") : QStringLiteral("MOD"), modo = QStringLiteral("SCRIVE");
    lookup::ULTIMOinseritomodificato(c, t, modo, codice);
}

void EditorContabile::inserisceCodice(QLineEdit* box, const QString& descrizione) {
    db::Transaction tr(archivio());
    // The automatic code is taken inside the write, so two workstations never share it.
    if (box->text().isEmpty())
        box->setText(registries::ASSEGNAAUTOcodiceALT(COSA_RICHIAMO));
    // An existing code is left untouched, description included. The test and the insert share the
    // transaction with the code assignment.
    if (!archivio().scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE COD = ? AND TIP = ?"), {box->text(), COSA_RICHIAMO})
             .isValid())
        archivio().execute(QStringLiteral("INSERT INTO vlm_alt (COD, DES, TIP) VALUES (?, ?, ?)"),
                           {box->text(), descrizione, COSA_RICHIAMO.toUpper()});
    tr.commit();
}

// When the code is empty or unknown, `descrizione` and `classe` keep their previous contents.
bool EditorContabile::leggeMastro(QLineEdit* codice, QLineEdit* descrizione, QLineEdit* classe) {
    if (codice->text().isEmpty()) {
        codice->setFocus();
        return false;
    }
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT DES, C1 FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                                {codice->text(), COSA_RICHIAMO});
    if (rs.EOF_()) {
        MsgBox(QStringLiteral("Attenzione: Codice inesistente."), dialogs::vbOKOnly);
        codice->setFocus();
        return false;
    }
    // Locking the code keeps it in step with the description and class shown beside it.
    codice->setEnabled(false);
    descrizione->setText(rs[QStringLiteral("DES")].str());
    classe->setText(rs[QStringLiteral("C1")].str());
    return true;
}

void EditorContabile::Form_Load() {
    // The window active at load time lends its icon; the test against `this` covers the case where
    // this window is already the active one.
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    for (QLineEdit* e : findChildren<QLineEdit*>())
        articles::finestre::colora(e, ctx().COLOREvoci);
    // Form_Unload saves under the same identifier, so changing it loses the remembered position.
    util::CARICAposizioneform(*this, idPosizione_);
}

void EditorContabile::Form_Unload() { util::SALVAposizioneform(*this, idPosizione_); }

bool EditorContabile::eventFilter(QObject* watched, QEvent* e) {
    // The selection waits for the next turn of the event loop, because the mouse press that gave
    // the focus would otherwise set the cursor afterwards and clear it. With the box as the
    // timer's context, nothing runs if the box is destroyed first.
    if (e->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && selezionati_.contains(box))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return Form::eventFilter(watched, e);
}

} // namespace velmo::accounting
