/*
 * Runs one catalogue session: activation opens the database and may start a preset search, a
 * search key finds a title and loads its card, and unloading closes the database and resets the
 * window. Whether a card is showing depends on codiceScheda_ alone, and that state decides which
 * keys work: searches without a card, export with one. A title goes to the article editor by
 * writing straight into its named widgets. When nothing was exported, unloading leaves a mark in
 * the editor, which its new-article routine reads to give up the insertion.
 */
#include "articles/frmCatalogo.h"

#include "articles/catalogo.h"
#include "articles/finestre.h"
#include "articles/frmArticoli.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/vb.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QTabWidget>

namespace velmo::articles {

namespace {

const QString kNome = QStringLiteral("frmCatalogo");
QString s(const char* t) { return QString::fromUtf8(t); }

// The keys that search, with their captions.
struct Tasto {
    // The number is both the button index and the argument of CERCA(), while nome is the key name
    // the search itself receives. Keep the two in step when adding a key.
    int n;
    const char* nome;
    const char* didascalia;
};
const Tasto kRicerche[] = {{1, "F1", "F&1 Editore"},    {2, "F2", "F&2 Descrizione"},        {3, "F3", "F&3 Autore"},
                           {6, "F6", "F&6 Codicecasa"}, {7, "F7", "F&7 A cura di....."}, {10, "F10", "F1&0 Traccia"}};

// The article editor that opened the catalogue.
frmArticoli* editoreArticoli() {
    // The registered window is preferred; the scan of all widgets also finds an editor that is not
    // registered under that name. The result can be null, and the callers test for it.
    if (auto* e = qobject_cast<frmArticoli*>(forms::existing(QStringLiteral("frmArticoli"))))
        return e;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<frmArticoli*>(w))
            return e;
    return nullptr;
}

QString campo(const db::Recordset& r, const char* n) {
    const QString c = s(n);
    // A column the catalogue lacks reads as empty text, so the rest of the card can still be
    // shown.
    return r.hasField(c) ? r[c].str() : QString();
}

} // namespace

frmCatalogo::frmCatalogo() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    for (int k = 0; k <= 11; ++k)
        keyBar()->setCaption(k, QString());
    keyBar()->setCaption(0, s("Fine"));
    for (const Tasto& t : kRicerche) {
        // Only the text after the first blank is used: "F&7 A cura di....." becomes "A cura
        // di.....".
        keyBar()->setCaption(t.n, s(t.didascalia).mid(s(t.didascalia).indexOf(u' ') + 1));
        // The handler runs long after this loop has ended, so it captures the number by value.
        const int n = t.n;
        connect(keyBar()->button(n), &QPushButton::clicked, this, [this, n] { finestre::esegui([&] { CERCA(n); }); });
    }
    keyBar()->setCaption(9, s("Esporta in anagrafica"));
    connect(keyBar()->button(9), &QPushButton::clicked, this, [this] { finestre::esegui([&] { ESPORTAtitolo(); }); });
    connect(keyBar()->button(0), &QPushButton::clicked, this, [this] { ESEGUEtastoESC(); });
    // The card's boxes can be clicked but are skipped by the Tab key.
    for (QLineEdit* e : SCHEDA->findChildren<QLineEdit*>())
        e->setFocusPolicy(Qt::ClickFocus);
    // Enter on a typed text looks it up as a title, the search a shop makes most.
    campi_ = std::make_unique<forms::Campi>(*this);
    campi_->dichiara({.campo = TXTCODICE,
                      .alTasto = {forms::TastoCampo::ferma(forms::TastoCampo::Invio, [this] { pressKey(2); })},
                      .soloTasti = true});
}

void frmCatalogo::Form_Activate() {
    // Activation can come again while the window is open. Without this guard it would wipe the
    // card on screen and reopen the catalogue; Form_Unload() clears the flag for the next opening.
    if (attivato_)
        return;
    attivato_ = true;
    stato = {};
    stato.varia = ARK_vio == QLatin1String("S");
    setWindowTitle(stato.varia ? s("Catalogo di varia") : s("Catalogo"));
    svuotaScheda();
    TXTCODICE->clear();
    // The catalogue stays open while the window is: the update runs wait for it.
    const QString file = fileCatalogo(stato.varia ? s("CATALOGO_VARIA.MDB") : s("CATALOGO.MDB"));
    try {
        ctx().DBcatalogo = apriCatalogo(file, stato.varia ? schema::DbKind::Varia : schema::DbKind::Catalogue,
                                        passwordCatalogo());
    } catch (const JetError& e) {
        // After a failed opening the pointer is null. The window stays up, but the search keys
        // remain off and the preset search is skipped.
        ctx().DBcatalogo.reset();
        // A file that is no catalogue is told once, in the words of the opening.
        const bool detto = e.number() == jet::NotADatabase || e.number() == jet::FileLocked;
        MsgBox(detto ? e.description() : s("Attenzione: impossibile aprire il catalogo: ") + e.description(),
               dialogs::vbOKOnly | dialogs::vbCritical);
    }
    impostaTasti();
    TXTCODICE->setFocus();
    // The preset search: "<key>-_<text>"; shorter texts are no preset.
    const qsizetype sep = DA_elenco.indexOf(s("-_"));
    // For example "F2-_storia" has its separator at 2, giving key "F2" and text "storia", of which
    // at most 50 characters are taken. A text without the separator, such as "nuovodaelenco",
    // starts no search.
    if (DA_elenco.size() > 4 && sep > 0 && ctx().DBcatalogo) {
        const QString tasto = DA_elenco.left(sep).trimmed().toUpper();
        TXTCODICE->setText(DA_elenco.mid(sep + 2, 50));
        static const QStringList kPreset{s("F1"), s("F2"), s("F3"), s("F6"), s("F7"), s("F8"), s("F10")};
        if (kPreset.contains(tasto)) {
            const QString codice = cerca(tasto);
            TXTCODICE->setText(codice);
            if (!codice.isEmpty())
                CARICAscheda(codice);
        }
    }
}

// Must be called whenever the card or the database changes, since the keys do not follow by
// themselves. Export also needs the window to have been opened from the articles.
void frmCatalogo::impostaTasti() {
    const bool aperto = ctx().DBcatalogo != nullptr;
    for (const Tasto& t : kRicerche)
        keyBar()->button(t.n)->setEnabled(aperto && !schedaVisibile());
    keyBar()->button(9)->setEnabled(schedaVisibile() && DA_DOVE == QLatin1String("ARTICOLI"));
    keyBar()->button(0)->setEnabled(true);
    TXTCODICE->setEnabled(!schedaVisibile());
}

QString frmCatalogo::cerca(const QString& nome) {
    QString tasto = nome;
    AZIONI->setEnabled(false);
    QString codice;
    try {
        // The search gets a copy of the key name and the shared state. If it throws, the command
        // area is enabled again before the error travels on, or the window would be left without
        // working keys.
        codice = RICERCAtitolo(ctx().DBcatalogo, tasto, TXTCODICE->text(), stato);
    } catch (...) {
        AZIONI->setEnabled(true);
        throw;
    }
    AZIONI->setEnabled(true);
    return codice;
}

void frmCatalogo::CERCA(int n) {
    if (!ctx().DBcatalogo || schedaVisibile())
        return;
    // Once a title has been found the publisher search is ignored, until a failed search or ESC
    // clears the flag.
    if (n == 1 && stato.TITOLOtrovato)
        return;
    const QString testo = TXTCODICE->text().trimmed();
    if (testo.isEmpty()) {
        MsgBox(n == 3 ? s("Per effettuare una ricerca sul catalogo è necessario indicare cosa ricercare.")
                      : s("Per effettuare una ricerca su catalogo è necessario indicare cosa ricercare."));
        TXTCODICE->setFocus();
        return;
    }
    if (n == 6 && !vb::IsNumeric(testo)) {
        MsgBox(s("Attenzione: codice inserito per la ricerca non valido (digitare solo numeri)."));
        TXTCODICE->setFocus();
        return;
    }
    QString nome;
    for (const Tasto& t : kRicerche)
        if (t.n == n)
            nome = s(t.nome);
    const QString codice = cerca(nome);
    // The box now shows the code found and no longer the typed text; after a search without result
    // it is empty.
    TXTCODICE->setText(codice);
    if (!codice.isEmpty() && CARICAscheda(codice))
        return;
    stato.TITOLOtrovato = false;
    TXTCODICE->setEnabled(true);
    TXTCODICE->setFocus();
}

// Nothing on screen changes until a row has been found, so a false return leaves the present card
// as it was.
bool frmCatalogo::CARICAscheda(const QString& codice) {
    if (!ctx().DBcatalogo || codice == QLatin1String("CAMPONULLO"))
        return false;
    db::Recordset r = ctx().DBcatalogo->openRecordset(s("SELECT * FROM vlm_cat WHERE CODICE_FORNITORE = ? LIMIT 1"), {codice});
    if (r.EOF_())
        return false;
    // From here on schedaVisibile() is true. It must be set before impostaTasti(), which turns the
    // searches off and the export on.
    codiceScheda_ = codice;
    txtTITOLO->setText(titoloLeggibile(campo(r, "TITOLO")));
    txtAUTORE->setText(campo(r, "AUTORE"));
    txtACURADI->setText(campo(r, "ACURADI"));
    txtEDITORE->setText(campo(r, "EDITORE"));
    txtCODEDIT->setText(campo(r, "CODEDIT"));
    txtVOLUME->setText(campo(r, "VOLUME"));
    txtPREZZO->setText(vb::Format(r[s("PREZZO")].cur().toVariant(), s("0.00")));
    txtCODICECASA->setText(campo(r, "CODICECASA"));
    txtBC->setText(campo(r, "BC"));
    txtMATERIA->setText(campo(r, "MATERIA"));
    txtSCUOLA->setText(campo(r, "scuola"));
    SCHEDA->setTitle(s("Scheda del titolo ") + codice);
    impostaTasti();
    (keyBar()->button(9)->isEnabled() ? keyBar()->button(9) : keyBar()->button(0))->setFocus();
    return true;
}

// Also ends the card's visible state, but leaves the keys alone: a caller that keeps the window
// open must call impostaTasti() afterwards.
void frmCatalogo::svuotaScheda() {
    codiceScheda_.clear();
    for (QLineEdit* e : SCHEDA->findChildren<QLineEdit*>())
        e->clear();
    SCHEDA->setTitle(s("Scheda del titolo"));
}

void frmCatalogo::ESPORTAtitolo() {
    if (!schedaVisibile() || DA_DOVE != QLatin1String("ARTICOLI"))
        return;
    auto* editore = editoreArticoli();
    if (!editore)
        return;
    editore->imposta(s("Txtdes"), txtTITOLO->text().trimmed());
    editore->imposta(s("txtcom"), txtAUTORE->text());
    editore->imposta(s("txtlist1"), txtPREZZO->text());
    editore->imposta(s("Txtcod"), txtCODICECASA->text());
    editore->imposta(s("txtvolume"), txtVOLUME->text());
    editore->imposta(s("TXTUM"), s("Nr"));
    editore->imposta(s("Txtbc"), txtBC->text());
    // The publisher as the producer combo lists it, when the shop has given it a code.
    const QString codEdit = txtCODEDIT->text().trimmed();
    if (!codEdit.isEmpty()) {
        const QVariant nome = archivioAzienda().scalar(s("SELECT DESCRIZ FROM vlm_pro WHERE CODICE = ?"), {codEdit});
        // A publisher without a row in the company's table leaves the producer untouched.
        // Otherwise the text joins name and code: "Alfa" with "ab1" gives "Alfa --(AB1)".
        if (nome.isValid())
            editore->imposta(s("Produttore"), nome.toString() + s(" --(") + codEdit.toUpper() + s(")"));
    }
    editore->CMD(11)->setEnabled(false);
    if (stato.varia)
        editore->CMD(6)->setEnabled(false);
    // Must be set before Unload(), because Form_Unload() would otherwise tell the editor that no
    // title was chosen.
    esportato_ = true;
    Unload();
}

// Works in two steps: with a card open it goes back to an empty search, and only without one does
// it close the window.
void frmCatalogo::ESEGUEtastoESC() {
    if (schedaVisibile()) {
        svuotaScheda();
        stato.TITOLOtrovato = false;
        TXTCODICE->clear();
        impostaTasti();
        TXTCODICE->setFocus();
        return;
    }
    Unload();
}

void frmCatalogo::Form_Unload() {
    if (ctx().DBcatalogo) {
        // An error while closing is swallowed so that the pointer is still released and the rest
        // of the reset takes place.
        try {
            ctx().DBcatalogo->close();
        } catch (const JetError&) {
        }
        ctx().DBcatalogo.reset();
    }
    if (DA_DOVE == QLatin1String("ARTICOLI")) {
        if (auto* editore = editoreArticoli()) {
            editore->ANAGRAFICA->setCurrentIndex(0);
            if (!esportato_)
                editore->DA_elenco = s("NONSELEZIONATO");
            // This comes after the mark above on purpose: for an opening with "nuovodaelenco" the
            // editor's text ends up empty, whether or not a title was exported.
            if (DA_elenco == QLatin1String("nuovodaelenco"))
                editore->DA_elenco.clear();
        }
    }
    svuotaScheda();
    // The window object may be opened again, so the origin, the preset and the flags go back to
    // their initial values; a leftover DA_DOVE would enable the export for the wrong caller.
    stato = {};
    DA_DOVE.clear();
    ARK_vio.clear();
    DA_elenco.clear();
    esportato_ = false;
    attivato_ = false;
}

} // namespace velmo::articles
