/*
 * Keeps one accounting causal at a time in the window and works on a copy of its rows held in the
 * COnti list. Typing a code, F1 or F5 ends in MOSTRAcausale, which reads the record, fills the
 * list and sets MODIFICA; TORNAricerca undoes that and goes back to the search. A clicked row is
 * copied to the TIPOconto, CONTO and SEZIONE boxes, F6 copies them back to the list, and F8 blanks
 * a row in place. F4 then turns the list into numbered slots of a single UPDATE. While code
 * rewrites CONTO, cambiaConto_ keeps its change handler quiet.
 */
#include "accounting/frmCausaliCont.h"

#include "accounting/conti.h"
#include "company/sottoconti.h"
#include "lookup/codici.h"
#include "lookup/combo.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "registries/tabelle_codici.h"
#include "util/module1.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

namespace velmo::accounting {

namespace {

// Marks a deleted row, which stays in the list so that the rows after it keep their positions and
// therefore their slots.
const QString kAnnullata = QStringLiteral("Annullata");
// Stands for an account left open; the save compares it without regard to case and stores an empty
// account.
const QString kDaInserire = QStringLiteral("Da inserire");

// The kind is read from here and not from the visible text: F8 replaces this value but leaves the
// caption of column 0 as it was.
QString tag(const QTreeWidgetItem* r) { return r->data(0, Qt::UserRole).toString(); }

// The table of the kind named by the first letter of a type text ("C", "F", "S").
int tipoDaLettera(const QString& testoTipo) {
    // Only the first letter counts, so "Cliente", "cliente" and "c" all give 1, while an empty
    // text falls through to 0.
    const QString l = testoTipo.left(1).toUpper();
    if (l == QLatin1String("C"))
        return 1;
    if (l == QLatin1String("F"))
        return 2;
    if (l == QLatin1String("S"))
        return 3;
    return 0;
}

} // namespace

frmCausaliCont::frmCausaliCont(QWidget* parent)
    : EditorContabile(QStringLiteral("frmCausaliCont"), QStringLiteral("CAUSALICONT"), parent) {
    setupUi(this);
    // The pairs hold the addresses of the members, so writing through lista sets the member
    // itself. RIGHEcausali is the parent and deletes the boxes.
    for (auto [lista, nome] : {std::pair{&CLIenti, "CLIenti"}, std::pair{&Fornitori, "Fornitori"},
                               std::pair{&SOTTOconti, "SOTTOconti"}}) {
        *lista = new QComboBox(RIGHEcausali);
        (*lista)->setObjectName(QString::fromLatin1(nome));
        (*lista)->hide();
    }
    COnti->setColumnWidth(0, 130);
    COnti->setColumnWidth(1, 100);
    COnti->setColumnWidth(2, 340);
    collegaTasti();
    // Enter on an empty code starts a new causal; on a filled one it looks the code up.
    suInvio(txtCodice, [this] {
        if (txtCodice->text().isEmpty())
            ESEGUEtastoF5();
        else
            MOSTRAcausale();
    });
    using T = forms::TastoCampo;
    // Enter then moves on as everywhere.
    tastiPropri(CONTO, {T::poi(T::Invio, [this] { esegui([this] { CONTROLLAconto(); }); })});
    // Enter and Space take the same path as a mouse click; false is returned when no row is
    // current.
    const auto riga = [this] {
        if (!COnti->currentItem())
            return false;
        esegui([this] { COnti_Click(COnti->currentItem()); });
        return true;
    };
    tastiPropri(COnti, {T::se(T::Invio, riga), T::se(Qt::Key_Space, riga)});
    connect(COnti, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* r) { esegui([this, r] { COnti_Click(r); }); });
    // Mouse presses on an item view arrive at its viewport, so a filter on COnti itself would not
    // see them.
    COnti->viewport()->installEventFilter(this);
    // textEdited follows typing only, so the setText in MOSTRAcausale does not light F5. On a new
    // causal the description is thus typed before rows can be added.
    connect(Txtdescriz, &QLineEdit::textEdited, this, [this] {
        if (MODIFICA && NUOVO)
            tasto(5, true, QStringLiteral("F&5 Inserisce riga"));
    });
    // This signal also comes from setEditText, which is why CONTO_Change has to be guarded by
    // cambiaConto_.
    connect(CONTO, &QComboBox::editTextChanged, this, [this] { esegui([this] { CONTO_Change(); }); });
    // activated comes from a choice by the user, so filling the boxes from code does not light F6.
    for (QComboBox* c : {TIPOconto, CONTO, SEZIONE})
        connect(c, &QComboBox::activated, this, [this] { tasto(6, true, QStringLiteral("F&6 Salva riga")); });
    TIPOconto->lineEdit()->installEventFilter(this);
}

bool frmCausaliCont::eventFilter(QObject* watched, QEvent* e) {
    // Any press in the enabled list counts, even below the last row. F4 goes dark because a row
    // may now be under change.
    if (watched == COnti->viewport() && e->type() == QEvent::MouseButtonPress && COnti->isEnabled()) {
        tasto(8, true, QStringLiteral("F&8 Elimina riga"));
        tasto(6, true, QStringLiteral("F&6 Salva riga"));
        tasto(4, false);
    }
    // RIEMPIconti keeps the account text, so leaving the kind box only changes the accounts on
    // offer.
    if (watched == TIPOconto->lineEdit() && e->type() == QEvent::FocusOut)
        esegui([this] { RIEMPIconti(); });
    return EditorContabile::eventFilter(watched, e);
}

void frmCausaliCont::Form_Load() {
    EditorContabile::Form_Load();
    RIGHEcausali->setEnabled(false);
    SCELTAconto->setEnabled(false);
    // Emptied first so that a second load does not list the same entries twice.
    for (QComboBox* c : {CLIenti, Fornitori, SOTTOconti, TIPOconto, CONTO, SEZIONE})
        c->clear();
    company::CARICAsottoconti(*SOTTOconti, QString());
    lookup::CARICAfornitori(*this, objectName());
    CARICAclienti(*this, objectName());
    TIPOconto->addItems({QStringLiteral("Cliente"), QStringLiteral("Fornitore"), QStringLiteral("Sottoconto")});
    TIPOconto->setEditText(QStringLiteral("Cliente"));
    SEZIONE->addItems({QStringLiteral("Dare"), QStringLiteral("Avere")});
    SEZIONE->setEditText(QStringLiteral("Avere"));
    CONTO->setEditText(kDaInserire);
    for (int k : {0, 5, 9, 11})
        tasto(k, true);
    for (int k : {2, 3, 4, 6, 7, 8, 10})
        tasto(k, false);
    tasto(1, true, QStringLiteral("F&1 Ricerca "));
    NUOVAriga = false;
    RIGAcorrente = 0;
    TORNAricerca();
    tasto(3, false, QStringLiteral("F&3"));
    tasto(5, true, QStringLiteral("F&5 Nuovo"));
    // TORNAricerca has just blanked the three row boxes, so their starting values are written
    // again.
    CONTO->setEditText(kDaInserire);
    TIPOconto->setEditText(QStringLiteral("Cliente"));
    SEZIONE->setEditText(QStringLiteral("Avere"));
}

// Chooses the first box that can take the focus: the row editor if it is open, otherwise the
// description, or the code while searching.
void frmCausaliCont::Form_Activate() {
    if (MODIFICA) {
        if (TIPOconto->isEnabled() && SCELTAconto->isEnabled())
            TIPOconto->setFocus();
        else
            Txtdescriz->setFocus();
    } else if (txtCodice->isEnabled()) {
        txtCodice->setFocus();
    } else {
        Txtdescriz->setFocus();
    }
}

// --- browsing -------------------------------------------------------------------------------

void frmCausaliCont::ESEGUEtastoF1() {
    if (MODIFICA)
        return;
    if (const auto codice = ricercaAttesa(AZIONI, QStringLiteral("des"), txtCodice->text(), QStringLiteral("CAUSALI"),
                                          COSA_RICHIAMO, QStringLiteral("H-CAU"), QStringLiteral(" order by DES ")))
        scelto(txtCodice, *codice, [this] { MOSTRAcausale(); });
}

void frmCausaliCont::RICHIAMAultimo(const QString& tipo) {
    if (MODIFICA)
        return;
    if (richiamaUltimo(txtCodice, COSA_RICHIAMO, tipo).isEmpty())
        txtCodice->setFocus();
    else
        MOSTRAcausale();
}

// Returns false, with the window still in its search state, when the code is empty or unknown.
// NUOVO must be set before the call, since it decides which keys are lit.
bool frmCausaliCont::MOSTRAcausale() {
    if (txtCodice->text().isEmpty()) {
        txtCodice->setFocus();
        return false;
    }
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT DES, C15 FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                                {txtCodice->text(), COSA_RICHIAMO});
    // Header and rows are both read before anything on screen changes, so a failure of either
    // leaves the search untouched.
    const auto righe = LEGGEcausale(txtCodice->text(), COSA_RICHIAMO);
    if (rs.EOF_() || !righe) {
        MsgBox(QStringLiteral("Attenzione: Codice inesistente."), dialogs::vbOKOnly);
        txtCodice->setFocus();
        return false;
    }
    // The code is locked while the causal is shown because F3 and F4 take their key from this box.
    txtCodice->setEnabled(false);
    Txtdescriz->setText(rs[QStringLiteral("DES")].str());
    CHKFAT->setChecked(rs[QStringLiteral("C15")].str() == QLatin1String("S"));
    MODIFICA = true;

    COnti->clear();
    COnti->setEnabled(true);
    for (const RigaCausale& r : *righe) {
        auto* riga = new QTreeWidgetItem(COnti, {r.caption.toUpper(), r.conto, r.descrizione, r.sezione});
        riga->setData(0, Qt::UserRole, r.caption.toUpper());
        riga->setCheckState(0, Qt::Unchecked);
    }

    tasto(1, false);
    tasto(2, false);
    tasto(3, true, QStringLiteral("F&3 Elimina"));
    tasto(4, true, QStringLiteral("F&4 Salva causale"));
    // A new causal has nothing to save yet: F5 waits for a typed description and F4 for a row
    // written by F6.
    if (NUOVO) {
        tasto(5, false);
        tasto(4, false);
    } else {
        tasto(5, true, QStringLiteral("F&5 Inserisce riga"));
    }
    for (int k : {6, 8, 9, 11})
        tasto(k, false);
    ANAGRAFICA->setEnabled(true);
    RIGHEcausali->setEnabled(true);
    SCELTAconto->setEnabled(false);
    if (COnti->topLevelItemCount() > 0) {
        QTreeWidgetItem* prima = COnti->topLevelItem(0);
        // MOSTRAriga reads the current item, so it must be set first.
        COnti->setCurrentItem(prima);
        COnti->scrollToItem(prima);
        prima->setCheckState(0, Qt::Checked);
        RIGAcorrente = 1;
        MOSTRAriga();
        // MOSTRAriga opens the editor; it is shut again so that the first row is only displayed
        // until it is clicked.
        SCELTAconto->setEnabled(false);
    }
    Txtdescriz->setFocus();
    return true;
}

void frmCausaliCont::TORNAricerca() {
    NUOVO = false;
    CHKFAT->setChecked(false);
    COnti->clear();
    txtCodice->setEnabled(true);
    txtCodice->clear();
    Txtdescriz->clear();
    // The kind is blanked before the account: CONTO_Change then finds no kind and looks nothing
    // up.
    TIPOconto->setEditText(QString());
    CONTO->setEditText(QString());
    SEZIONE->setEditText(QString());
    tastiRicerca();
    MODIFICA = false;
    ANAGRAFICA->setEnabled(true);
    RIGHEcausali->setEnabled(false);
    txtCodice->setFocus();
}

// From a shown causal this drops the list changes not yet saved and returns to the search; a
// further Esc closes the window.
void frmCausaliCont::ESEGUEtastoESC() {
    if (MODIFICA)
        TORNAricerca();
    else
        Unload();
}

void frmCausaliCont::ESEGUEtastoF5() {
    if (MODIFICA) {
        // A new template row.
        NUOVAriga = true;
        SCELTAconto->setEnabled(true);
        TIPOconto->setFocus();
        tasto(6, true, QStringLiteral("F&6 Salva riga"));
        tasto(5, false);
        RIEMPIconti();
        return;
    }
    const QString codice = txtCodice->text();
    QString domanda;
    if (!codice.isEmpty()) {
        // Spaces count too: "ABC" passes, "ABC " with its four characters is refused.
        if (codice.size() > 3) {
            MsgBox(QStringLiteral("Il codice della causale non può superare i 3 caratteri."), dialogs::vbOKOnly);
            txtCodice->setFocus();
            return;
        }
        domanda = QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo conto (codice %1).")
                      .arg(codice.trimmed());
    } else {
        domanda = QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuova causale.");
    }
    // The second button is the default, so a bare Enter does not create a causal.
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
        txtCodice->setFocus();
        return;
    }
    // Set ahead of MOSTRAcausale, which reads it. The code is inserted before showing because
    // MOSTRAcausale refuses a code without a record, and F4 only updates.
    NUOVO = true;
    inserisceCodice(txtCodice, Txtdescriz->text());
    MOSTRAcausale();
}

// --- the row editor ----------------------------------------------------------------------------

void frmCausaliCont::RIEMPIconti() {
    const QString testo = CONTO->currentText();
    const QString tipo = TIPOconto->currentText().toUpper();
    // The whole word is needed here, unlike in tipoDaLettera: "C" alone selects no source and
    // leaves the list empty.
    QComboBox* sorgente = tipo == QLatin1String("CLIENTE")      ? CLIenti
                          : tipo == QLatin1String("FORNITORE")  ? Fornitori
                          : tipo == QLatin1String("SOTTOCONTO") ? SOTTOconti
                                                                : nullptr;
    // The earlier value is put back rather than false, so a caller that had already silenced
    // CONTO_Change stays silenced.
    const bool prima = cambiaConto_;
    cambiaConto_ = true;
    CONTO->clear();
    if (sorgente)
        for (int i = 0; i < sorgente->count(); ++i)
            CONTO->addItem(sorgente->itemText(i));
    // clear() also wiped the edit text, so the account in hand is restored.
    CONTO->setEditText(testo);
    cambiaConto_ = prima;
}

void frmCausaliCont::CONTROLLAconto() {
    static const char* const kCampi[] = {"", "CLIENT", "FORNIT", "SOTTOC"};
    const int tipo = tipoDaLettera(TIPOconto->currentText());
    // Without a kind there is no table to check against; this also keeps the unused entry 0 of
    // kCampi from being reached.
    if (tipo == 0)
        return;
    QString campo = QString::fromLatin1(kCampi[tipo]);
    CONTO->setEditText(registries::CONTROLLAcombobox(campo, CONTO->currentText(), QString()));
}

// Completes a recognised code to name plus code. A text without a code, or with one nomeConto does
// not find, is left as typed.
void frmCausaliCont::CONTO_Change() {
    if (cambiaConto_)
        return;
    const int tipo = tipoDaLettera(TIPOconto->currentText());
    if (tipo == 0)
        return;
    QString voce = CONTO->currentText();
    const QString codice = util::ESTRAEcodicelista(voce, false);
    if (codice.isEmpty())
        return;
    const auto nome = nomeConto(tipo, codice);
    if (!nome)
        return;
    const QString nuovo = *nome + lookup::CODICExlista(codice);
    // Writing the same text again would move the cursor to the end while the user types.
    if (nuovo == CONTO->currentText())
        return;
    // setEditText calls back into this method; the flag ends that inner call at once. It was false
    // on entry, so false is the right value to restore.
    cambiaConto_ = true;
    CONTO->setEditText(nuovo);
    cambiaConto_ = false;
}

void frmCausaliCont::MOSTRAriga() {
    if (COnti->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* r = COnti->currentItem();
    if (!r)
        return;
    CONTO->setEditText(r->text(1));
    SEZIONE->setEditText(r->text(3));
    SCELTAconto->setEnabled(true);
    const int tipo = tipoDaCaption(tag(r));
    if (tipo != 0) {
        TIPOconto->setEditText(captionTipo(tipo));
        RIEMPIconti();
        // The account written earlier was completed under the kind of the row shown before.
        // Written again, it is looked up under this row's kind.
        CONTO->setEditText(r->text(1));
        SEZIONE->setEditText(r->text(3));
    } else {
        // A deleted row, or one without a kind, shows blank boxes and a closed editor, and
        // CONTROLLAconto then has nothing to check.
        CONTO->setEditText(QString());
        SEZIONE->setEditText(QString());
        TIPOconto->setEditText(QString());
        SCELTAconto->setEnabled(false);
    }
    CONTROLLAconto();
}

void frmCausaliCont::COnti_Click(QTreeWidgetItem* riga) {
    if (!riga)
        return;
    tasto(8, true, QStringLiteral("F&8 Elimina riga"));
    tasto(6, true, QStringLiteral("F&6 Salva riga"));
    tasto(4, false);
    COnti->setCurrentItem(riga);
    // Counted from 1: the item at index 0 gives 1, and F6 subtracts it again.
    RIGAcorrente = COnti->indexOfTopLevelItem(riga) + 1;
    MOSTRAriga();
    // Stays shut while a row is in the editor; F6 and F8 open it again.
    RIGHEcausali->setEnabled(false);
    CONTO->setFocus();
}

void frmCausaliCont::rigaInLista(QTreeWidgetItem* r, bool nuova) {
    const QString tipo = TIPOconto->currentText().toUpper();
    r->setText(0, tipo);
    r->setData(0, Qt::UserRole, tipo);
    // The code is taken from the upper-case text, the description from the text as it stands in
    // the box.
    QString voce = CONTO->currentText().toUpper();
    r->setText(1, util::ESTRAEcodicelista(voce, false));
    voce = CONTO->currentText();
    r->setText(2, util::ESTRAEcodicelista(voce, true));
    // A new row holds one letter: "Dare" gives "D", anything else, an empty box included, gives
    // "A".
    if (nuova)
        r->setText(3, SEZIONE->currentText().left(1).toUpper() == QLatin1String("D") ? QStringLiteral("D")
                                                                                     : QStringLiteral("A"));
    else
        r->setText(3, SEZIONE->currentText());
}

void frmCausaliCont::ESEGUEtastoF6() {
    // Deleted rows count as well, since they still occupy their place in the list.
    if (NUOVAriga && COnti->topLevelItemCount() >= kRigheCausale) {
        // The record has seven slots: an eighth row would be lost at the save.
        MsgBox(QStringLiteral("Attenzione: La causale non può avere più di 7 righe."), dialogs::vbOKOnly);
        return;
    }
    RIGHEcausali->setEnabled(true);
    if (NUOVAriga) {
        auto* r = new QTreeWidgetItem(COnti);
        r->setCheckState(0, Qt::Unchecked);
        rigaInLista(r, true);
        NUOVAriga = false;
        tasto(5, true);
        tasto(6, false);
        tasto(4, true);
        CMD(5)->setFocus();
        SCELTAconto->setEnabled(false);
        return;
    }
    // With RIGAcorrente at 0 the index is -1, for which Qt returns null, and nothing is written.
    QTreeWidgetItem* r = COnti->topLevelItem(RIGAcorrente - 1);
    if (!r)
        return;
    COnti->setCurrentItem(r);
    COnti->scrollToItem(r);
    r->setCheckState(0, Qt::Checked);
    rigaInLista(r, false);
    tasto(6, false);
    tasto(4, true);
}

void frmCausaliCont::ESEGUEtastoF8() {
    if (!MODIFICA)
        return;
    QTreeWidgetItem* r = COnti->currentItem();
    // The deletion deselects its row, so pressing F8 again does nothing until a row is selected
    // anew.
    if (!r || !r->isSelected())
        return;
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione della riga."),
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes) {
        COnti->setFocus();
        return;
    }
    COnti->scrollToItem(r);
    r->setData(0, Qt::UserRole, kAnnullata);
    r->setText(1, kAnnullata);
    r->setText(2, QString());
    r->setText(3, QString());
    TIPOconto->setEditText(QString());
    CONTO->setEditText(QString());
    SEZIONE->setEditText(QStringLiteral("Dare"));
    r->setSelected(false);
    r->setCheckState(0, Qt::Unchecked);
    RIGHEcausali->setEnabled(true);
    // The key must be enabled before it can take the focus.
    tasto(4, true);
    CMD(4)->setFocus();
}

// --- saving and deleting ---------------------------------------------------------------------

void frmCausaliCont::ESEGUEtastoF4() {
    if (!MODIFICA)
        return;
    const int n = COnti->topLevelItemCount();
    // A new causal without rows is not saved and the user is led to F5; an existing one may be
    // saved empty.
    if (n == 0 && NUOVO) {
        tasto(5, true, QStringLiteral("F&5 Inserisce riga"));
        CMD(5)->setFocus();
        return;
    }
    const QString codice = txtCodice->text();
    // The slots, in list order; an annulled row or one of no kind leaves its slot empty.
    QVariantList valori{codice, Txtdescriz->text(), COSA_RICHIAMO.toUpper(),
                        CHKFAT->isChecked() ? QStringLiteral("S") : QString()};
    // Placeholders are matched by position, so campi and valori must grow in step, with the two
    // WHERE values appended last.
    QStringList campi{QStringLiteral("COD = ?"), QStringLiteral("DES = ?"), QStringLiteral("TIP = ?"),
                      QStringLiteral("C15 = ?")};
    // Runs over every slot, not just the filled ones, so that old contents past the last row are
    // overwritten with 0 and blanks.
    for (int i = 1; i <= kRigheCausale; ++i) {
        QTreeWidgetItem* r = i <= n ? COnti->topLevelItem(i - 1) : nullptr;
        const int tipo = r ? tipoDaCaption(tag(r)) : 0;
        QString conto = tipo ? r->text(1) : QString();
        if (conto.compare(QLatin1String("DA INSERIRE"), Qt::CaseInsensitive) == 0)
            conto.clear();
        // A kind without an account is accepted; a given account must exist, or the save stops
        // before anything is written.
        if (tipo && !conto.isEmpty() && !nomeConto(tipo, conto)) {
            MsgBox(QStringLiteral("Attenzione: Il conto %1 della riga %2 (%3) non esiste: la causale non è stata salvata.")
                       .arg(conto)
                       .arg(i)
                       .arg(captionTipo(tipo)),
                   dialogs::vbOKOnly);
            COnti->setCurrentItem(r);
            COnti->scrollToItem(r);
            return;
        }
        // Slot 3 uses N3, C5 and C6; slot 7 ends at C14, which leaves C15 free for the invoice
        // flag.
        campi << QStringLiteral("N%1 = ?").arg(i) << QStringLiteral("C%1 = ?").arg(2 * i - 1)
              << QStringLiteral("C%1 = ?").arg(2 * i);
        valori << tipo << conto << (tipo ? r->text(3) : QString());
    }
    if (n > kRigheCausale) {
        MsgBox(QStringLiteral("Attenzione: La causale non può avere più di 7 righe."), dialogs::vbOKOnly);
        return;
    }
    valori << codice << COSA_RICHIAMO;
    // The header and its seven slots are written together.
    const bool scritto = scriveInsieme([&] {
        return archivio().execute(
                   QStringLiteral("UPDATE vlm_alt SET %1 WHERE COD = ? AND TIP = ?").arg(campi.join(QStringLiteral(", "))),
                   valori) != 0;
    });
    // No updated row means the record is gone; the window keeps its contents.
    if (!scritto) {
        MsgBox(QStringLiteral("Attenzione: Codice causale inesistente."), dialogs::vbOKOnly);
        return;
    }
    for (int i = 0; i < n; ++i)
        COnti->topLevelItem(i)->setCheckState(0, Qt::Checked);
    ricordaUltimo(COSA_RICHIAMO, codice);
    TORNAricerca();
}

void frmCausaliCont::ESEGUEtastoF3() {
    if (!MODIFICA || txtCodice->text().isEmpty())
        return;
    const QString codice = txtCodice->text();
    // The record is looked up again, as it may have disappeared since it was shown.
    if (!archivio().scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE COD = ? AND TIP = ?"), {codice, COSA_RICHIAMO}).isValid()) {
        MsgBox(QStringLiteral("Attenzione: Codice inesistente."), dialogs::vbOKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'eliminazione del codice ") + codice,
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes)
        return;
    // The rows are columns of this record, so they go with it.
    archivio().execute(QStringLiteral("DELETE FROM vlm_alt WHERE COD = ? AND TIP = ?"), {codice, COSA_RICHIAMO});
    TORNAricerca();
    txtCodice->setFocus();
}

} // namespace velmo::accounting
