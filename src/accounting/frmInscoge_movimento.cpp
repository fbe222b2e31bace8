// Stored entries in the journal-entry window: loading with the soft lock, the modify check,
// the save, the deletion, the account lookups and searches, the account card, the document
// reference check and the open-item selection.
#include "accounting/frmInscoge.h"
#include "accounting/conti.h"
#include "accounting/partite.h"

#include "lookup/codici.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "posting/annulla_operazione.h"
#include "posting/partite_documento.h"
#include "posting/tipi.h"
#include "registries/frmHelp.h"
#include "util/module1.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QTableWidget>

namespace velmo::accounting {

namespace {

// Literals are decoded as UTF-8 because some messages carry characters outside ASCII, such as the
// "n°" told after a save.
QString s(const char* t) { return QString::fromUtf8(t); }

QString filePartita(int n) { return registries::filePartita(n); }

// The side that settles an open item: the other one from where its balance stands on the
// party's account (an invoice to a customer stands in Dare, its credit note in Avere). A
// document the account does not hold, or whose movements balance, takes the side box's.
std::optional<QString> latoChiusura(db::Database& db, const QString& documento, const QString& tipo, const QString& parte,
                                    const QString& conto) {
    // Only customers ("C") and suppliers ("F") have a closing side worked out here; for other
    // kinds, or a row without a document, the caller falls back on the side box.
    if (documento.isEmpty() || (parte != QLatin1String("C") && parte != QLatin1String("F")))
        return std::nullopt;
    const posting::partite::SaldoDocumento saldo = posting::partite::saldoDocumento(db, documento, parte, conto, tipo);
    if (!saldo.righe || saldo.dare == saldo.avere)
        return std::nullopt;
    // With an invoice of 100 in Dare and 30 already collected in Avere, dare 100 > avere 30 gives
    // "A", the side that brings the balance down.
    return saldo.dare > saldo.avere ? s("A") : s("D");
}

} // namespace

// Opens the entry whose number stands in the search box. It checks the number and clears the
// window, then leaves the lock, the read and the display to MOSTRAmovimento, which reads the
// number from the same box again.
void frmInscoge::CARICAmovimento() {
    db::Database& db = *ctx().DBazienda;
    const qint64 n = static_cast<qint64>(vb::Val(TXTTESTricerca->text()));
    // The check comes before the reset, so a mistyped number leaves the entry now on screen as it
    // was.
    if (!esisteMovimento(db, n)) {
        MsgBox(s("Attenzione: Operazione non trovata."), dialogs::vbOKOnly);
        TXTTESTricerca->setFocus();
        return;
    }
    // Whatever was shown before is let go first: opening another entry is a way out too.
    if (MOVIMENTOaperto || bloccato_ != 0) {
        // The number is put aside and written back because the reset clears the fields and
        // MOSTRAmovimento takes the number from this box.
        const QString testo = TXTTESTricerca->text();
        AZZERAfinestra();
        TXTTESTricerca->setText(testo);
    }
    PREPARAlistarighe();
    MOSTRAmovimento();
}

// Takes the soft lock, repairs the row numbers, reads the entry and fills the window, in that
// order. MOVIMENTOaperto is true on return only if the entry was read; each early exit leaves it
// false.
void frmInscoge::MOSTRAmovimento() {
    MOVIMENTOaperto = MODIFICAattiva = false;
    if (TXTTESTricerca->text().isEmpty())
        return;
    db::Database& db = *ctx().DBazienda;
    const qint64 n = static_cast<qint64>(vb::Val(TXTTESTricerca->text()));
    const QString utente = ctx().UTENTEcorrente;
    std::optional<QString> cedente;
    // The first attempt names no holder to override. If another terminal has the entry, the person
    // is asked; a Yes repeats the attempt with that holder's name in cedente, and a further
    // refusal asks again with the holder then reported. A No leaves without the lock.
    for (;;) {
        EsitoBloccoCoge e;
        try {
            e = PRENDEblocco(db, n, utente, cedente);
        } catch (const posting::PostingRefused&) {
            RSmovimento.reset(); // the archive stayed busy: the staff were told
            return;
        }
        if (e.preso)
            break;
        // The second button is the default, so a plain Enter answers No and leaves the entry to
        // its present holder.
        const int r = MsgBox(s("Attenzione: Record impegnato dal terminale ") + e.titolare + s(", CONTINUARE COMUNQUE ? "),
                             dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
        QApplication::processEvents();
        if (r != dialogs::vbYes) {
            RSmovimento.reset();
            return;
        }
        cedente = e.titolare;
    }
    // Recorded as soon as the lock is taken, before the steps that can fail, because this number
    // is how the window knows that it holds a lock. CARICAmovimento also tests it to decide
    // whether to reset first.
    bloccato_ = n;
    MOVIMENTOaperto = true;
    try {
        // The repair runs under the lock and before the read, so the rows and ULTIMAriga loaded
        // below already carry the repaired numbers. If it is refused, the lock just taken is given
        // back.
        RIPARAnumeririga(db, n);
    } catch (const posting::PostingRefused&) {
        SBLOCCAmovimento();
        MOVIMENTOaperto = false;
        RSmovimento.reset();
        return;
    }
    RSmovimento = LEGGEmovimento(db, n);
    if (!RSmovimento) {
        // Deleted by another workstation meanwhile.
        bloccato_ = 0;
        MOVIMENTOaperto = false;
        MsgBox(s("Attenzione: Operazione non trovata."), dialogs::vbOKOnly);
        return;
    }
    MOVIMENTOcollegato = RSmovimento->collegato;
    TXTNUMOPE->setText(QString::number(n));
    TXTOPEmag->setText(RSmovimento->opermoma);
    TXTDATOPE->setText(vb::dateText(RSmovimento->datains));
    // The list works on its own copy of the rows. Edits change `righe`, which the save sends,
    // while RSmovimento keeps the entry as it was read, and that is what the modify check looks
    // at.
    righe = RSmovimento->righe;
    ULTIMAriga = RSmovimento->ultimaRiga;
    RIGHEtotali = RSmovimento->righeTotali;
    // List positions count from 1. An entry without rows keeps these values too, but its list is
    // shown with selection 0 and no row is put in the boxes.
    RIGAcorrente = RIGAselezionata = 1;
    COrpo->setEnabled(true);
    mostraLista(righe.empty() ? 0 : 1);
    if (!righe.empty()) {
        MOSTRAriga();
        IMPOSTAtastimovimento();
    } else {
        IMPOSTAtastimovimento();
    }
    AGGIORNAtotali();
}

// Switches the entry shown into modification. The user's right, the question about a linked
// warehouse operation and the blocking reason are passed in turn; MODIFICAattiva stays false
// unless all are cleared, and without it SALVAmovimento writes nothing to a stored entry.
void frmInscoge::CONTROLLAmodifica() {
    MODIFICAattiva = false;
    if (!RSmovimento)
        return;
    // Changing an entry and deleting its rows ask for the right that deleting it asks for.
    if (!ctx().UTENTEabilitatomodifiche) {
        MsgBox(s("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOKOnly);
        return;
    }
    // The question and the blocking reason are separate results, and one entry may have both:
    // answering Yes to the question does not lift a block, which is tested next.
    const EsitoModifica e = controlloModifica(*ctx().DBazienda, *RSmovimento);
    if (e.domanda) {
        const int r = MsgBox(s("Attenzione: Movimento generato o collegato ad una operazione di magazzino.\r\n"
                               "Modificare comunque ?"),
                             dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
        if (r != dialogs::vbYes)
            return;
    }
    if (!e.bloccante.isEmpty()) {
        MsgBox(e.bloccante, dialogs::vbOKOnly);
        return;
    }
    MODIFICAattiva = true;
    TEstata->setEnabled(true);
    COrpo->setEnabled(true);
    // The bar follows the new mode: F3 now removes a row instead of the whole entry, matching the
    // branch on MODIFICAattiva in ESEGUEtastoF3.
    tasto(1, false);
    tasto(3, true, s("F&3 Elimina riga"));
    tasto(5, true, s("F&5 Salva riga"));
    RIGAcorrente = RIGAselezionata = 1;
    // Called after the mode and the row position are set, since F4 and F9 are lit from the entry's
    // rows and mode.
    tastiDelMovimento();
    CAUsale->setFocus();
}

// Hands the rows and the mode to SALVAregistrazione and resets the window once the entry is
// stored. For a new entry the operation number sent is 0, and the number assigned comes back as
// the result.
void frmInscoge::SALVAmovimento() {
    Salvataggio sal;
    sal.nuovo = NUOVOmovimento;
    sal.operazione = RSmovimento ? RSmovimento->operazione : 0;
    sal.causaleFattura = CAUSALEfattura;
    sal.righe = righe;
    // An entry merely being looked at is neither new nor in modification, so there is nothing to
    // write.
    if (!sal.nuovo && !MODIFICAattiva)
        return;
    qint64 numero = 0;
    try {
        numero = SALVAregistrazione(*ctx().DBazienda, sal);
    } catch (const posting::PostingRefused&) {
        // Told already; the entry stays on screen to be put right.
        return;
    }
    // Converted and kept before the reset; the person is told the number for a new entry alone,
    // since a modified one was opened by its number.
    NUMEROregistrazione = QString::number(numero);
    if (sal.nuovo)
        MsgBox(s("Registazione n° ") + NUMEROregistrazione, dialogs::vbOKOnly);
    AZZERAfinestra();
    TXTTESTricerca->setFocus();
}

// F3 has three uses, chosen by state: with an entry in modification it removes the current row,
// with an entry just shown it deletes the entry, and with none open it searches by subaccount.
void frmInscoge::ESEGUEtastoF3() {
    if (MOVIMENTOaperto) {
        if (MODIFICAattiva) {
            ELIMINAriga();
            COrpo->setFocus();
            return;
        }
        posting::OperazioneDaEliminare o;
        o.programma = TIPOoperazione;
        o.operazione = RSmovimento ? RSmovimento->operazione : 0;
        // A true result means that the entry is gone. The lock number and the stored copy are
        // dropped before the reset, so the reset does not deal with a lock on an entry that no
        // longer exists. On false the entry stays open, still locked.
        if (posting::ELIMINAoperazione(o)) {
            bloccato_ = 0;
            RSmovimento.reset();
            MOVIMENTOaperto = false;
            AZZERAfinestra();
        }
        TXTTESTricerca->setFocus();
        return;
    }
    // The empty text makes the search start from what is in the search box.
    RICERCAmovimento(s("F3"), QString());
}

// --- accounts and searches ------------------------------------------------------------------

void frmInscoge::CERCAconto(int codiceTasto) {
    // Turns the account box into a confirmed account of the kind named by the label. Enter looks
    // up the text as typed; another key opens the list of that kind first, and the code picked
    // there then goes through the same lookup, so both ways end with the same form of text and the
    // same CONTOconfermato.
    const QString l = lblconto->text().toUpper();
    QString tabella, campo, descrizione;
    if (l == QLatin1String("CLIENTE"))
        tabella = s("vlm_CL");
    else if (l == QLatin1String("SOTTOCONTO"))
        tabella = s("vlm_CON");
    else if (l == QLatin1String("FORNITORE"))
        tabella = s("vlm_FO");
    if (codiceTasto != Qt::Key_Return && codiceTasto != Qt::Key_Enter) {
        struct Voce {
            const char* label;
            const char* tipo;
            const char* lista;
            const char* campo;
            const char* ordine;
        };
        // One line for each label: the kind of party to search, its list, the column searched and
        // the order of the list.
        static const Voce voci[] = {{"CLIENTE", "CLIENTI", "H-CLI", "ragsoc", " order by RAGSOC "},
                                    {"SOTTOCONTO", "CONTI", "H-SOT", "DESCRIZion", " order by DESCRIZION "},
                                    {"FORNITORE", "FORNIT", "H-FOR", "ragsoc", " order by RAGSOC "}};
        QString tipo, lista, ordine, campoRicerca;
        for (const Voce& v : voci)
            if (l == QLatin1String(v.label)) {
                tipo = s(v.tipo);
                lista = s(v.lista);
                ordine = s(v.ordine);
                campoRicerca = s(v.campo);
            }
        // Qt stacks override cursors, so each set needs its restore. The catch block does it when
        // the search throws; otherwise the wait cursor would stay on the whole application.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString valore = txtconto->text(), filtro, modo = s("UGUALE"), finestra;
        int catalogo = 0, unifica = 1;
        QString codice;
        try {
            codice = lookup::RICERCAanagrafiche(campoRicerca, valore, tipo, filtro, lista, ordine, catalogo, unifica, modo,
                                                finestra);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        AZIONI->setEnabled(true);
        txtconto->setText(codice);
        // A list closed without a choice gives an empty code: the box is left empty and
        // CONTOconfermato is not touched.
        if (txtconto->text().isEmpty())
            return;
    }
    // The lookup: a code as typed, else the code of an entry already in list form.
    const QString testo = txtconto->text();
    // The text is first tried as a bare code. If that finds nothing, the code is extracted from a
    // text in list form, description with code, and read from the table; the result is then
    // rebuilt in upper case in that same form.
    QString risultato = tabella.isEmpty() ? QString() : lookup::CARICAdescrizione(testo, tabella, QString());
    if (risultato.isEmpty() && !tabella.isEmpty()) {
        // The extraction works on a copy, so `testo` still holds what was typed for the message
        // below.
        QString voce = testo;
        const QString codice = util::ESTRAEcodicelista(voce, false);
        if (!codice.isEmpty()) {
            const bool sottoconto = l == QLatin1String("SOTTOCONTO");
            // The column and table names go into the text of the statement because a placeholder
            // can stand for a value but not for a name. Both come from the fixed strings above;
            // the code, which comes from the box, is bound.
            db::Recordset rs = ctx().DBazienda->openRecordset(
                s("SELECT CODICE, %1 AS NOME FROM %2 WHERE CODICE = ?").arg(sottoconto ? s("DESCRIZION") : s("RAGSOC"), tabella),
                {codice});
            if (!rs.EOF_()) {
                const QString cod = rs[s("CODICE")].str().toUpper();
                risultato = rs[s("NOME")].str().toUpper() + (cod.isEmpty() ? QString() : lookup::CODICExlista(cod));
            }
        }
    }
    // A text that names no account of the row's kind is kept and told, never emptied unseen.
    if (risultato.isEmpty() && !tabella.isEmpty() && !testo.trimmed().isEmpty()) {
        CONTOconfermato = false;
        MsgBox(s("Attenzione: ") + parolaTipo(letteraTipo(l)) + s(" \"") + testo.trimmed() +
                   s("\" non trovato: digitare il codice o scegliere dalla lista con F2."),
               dialogs::vbOKOnly);
        return;
    }
    txtconto->setText(risultato);
    CONTOconfermato = true;
}

// The key names the criterion: F1 customer, F2 supplier, F3 subaccount, F4 and F5 the text typed,
// F6 an amount. In a new entry what was found goes into the account box; otherwise it selects
// among the stored entries and the one chosen is opened. The return value is the party's code for
// F1 to F3 and empty for the others.
QString frmInscoge::RICERCAmovimento(const QString& tastoRicerca, const QString& testoIniziale) {
    AZIONI->setEnabled(false);
    // The destructor enables AZIONI again on every way out, including the early returns and an
    // exception from the search.
    struct Riabilita {
        frmInscoge* f;
        ~Riabilita() { f->AZIONI->setEnabled(true); }
    } riabilita{this};
    QString lavoro, risultato;
    if (tastoRicerca == QLatin1String("F1") || tastoRicerca == QLatin1String("F2") || tastoRicerca == QLatin1String("F3")) {
        struct Voce {
            const char* tipo;
            const char* lista;
            const char* campo;
            const char* ordine;
        };
        const Voce v = tastoRicerca == QLatin1String("F1")   ? Voce{"CLIENTI", "H-CLI", "ragsoc", " order by RAGSOC "}
                       : tastoRicerca == QLatin1String("F2") ? Voce{"FORNIT", "H-FOR", "ragsoc", " order by RAGSOC "}
                                                             : Voce{"SOTTOC", "H-SOT", "DESCRIZION", " order by DESCRIZION"};
        QString valore = testoIniziale.isEmpty() ? TXTTESTricerca->text() : testoIniziale;
        QString tipo = s(v.tipo), filtro, lista = s(v.lista), ordine = s(v.ordine), modo = s("UGUALE"), finestra;
        int catalogo = 0, unifica = 1;
        lavoro = lookup::RICERCAanagrafiche(s(v.campo), valore, tipo, filtro, lista, ordine, catalogo, unifica, modo,
                                            finestra);
        risultato = lavoro;
    } else if (tastoRicerca == QLatin1String("F4") || tastoRicerca == QLatin1String("F5")) {
        lavoro = TXTTESTricerca->text();
    } else if (tastoRicerca == QLatin1String("F6")) {
        if (!vb::IsNumeric(TXTTESTricerca->text())) {
            MsgBox(s("Inserire valore numerico."), dialogs::vbOKOnly);
            TXTTESTricerca->setFocus();
            return {};
        }
        lavoro = TXTTESTricerca->text();
    }
    AZIONI->setEnabled(true);
    setEnabled(true);
    // A party not chosen ends the search; an empty cheque or document number lists them all.
    const bool perNumero = tastoRicerca == QLatin1String("F4") || tastoRicerca == QLatin1String("F5");
    // For example, F4 with an empty box goes on and searches with an empty text, while F1 with no
    // customer picked stops here. In a new entry an empty text ends the search whatever the key.
    if (lavoro.isEmpty() && !(perNumero && !NUOVOmovimento))
        return risultato;
    TEstata->setEnabled(true);
    if (NUOVOmovimento) {
        CONTOconfermato = true;
        // The label's first letter picks the table; subaccounts are accepted under both S and O.
        const QString lettera = lblconto->text().left(1).toUpper();
        const QString tabella = lettera == QLatin1String("F")   ? s("vlm_FO")
                                : lettera == QLatin1String("C") ? s("vlm_CL")
                                : (lettera == QLatin1String("S") || lettera == QLatin1String("O")) ? s("vlm_CON")
                                                                                                   : QString();
        txtconto->setText(tabella.isEmpty() ? lettera : lookup::CARICAdescrizione(lavoro, tabella, QString()));
        return risultato;
    }
    // The amount is passed on with two decimals and a point, whatever separator the formatting
    // used: twelve and a half goes as "12.50".
    if (tastoRicerca == QLatin1String("F6"))
        lavoro = vb::Format(vb::Currency::parse(lavoro), s("0.00")).replace(QLatin1Char(','), QLatin1Char('.'));
    const QString scelta = RICERCAmovicoge(tastoRicerca, lavoro);
    if (!scelta.isEmpty() && vb::IsNumeric(scelta)) {
        // The number must be in the search box before the call, because CARICAmovimento reads it
        // from there.
        TXTTESTricerca->setText(scelta);
        CARICAmovimento();
        TXTTESTricerca->setFocus();
    } else if (!MOVIMENTOaperto) {
        // With nothing chosen and no entry open, the header enabled above for the search is
        // disabled again.
        TEstata->setEnabled(false);
    }
    return risultato;
}

void frmInscoge::VISUALIZZAschedaconto() {
    const QString lettera = lblconto->text().left(1).toUpper();
    // The label gives S for a subaccount, but the card is asked for with type O; C and F pass
    // unchanged.
    const QString tipo = lettera == QLatin1String("S") ? s("O") : lettera;
    VISUALIZZAscheda(tipo, codiceConto());
    Txtrifdoc->setFocus();
}

// Checks the document reference typed on a row against the account and fills in what the check
// found: the cleaned reference, the amount left open and the document date.
void frmInscoge::CONTROLLOriferimento() {
    const ControlloDocumento c = CONTROLLAdocumento(*ctx().DBazienda, Txtrifdoc->text(), lblconto->text(), codiceConto(),
                                                    CAUSALEfattura, MODIFICAattiva);
    // Type and operation are replaced only when a search was made; otherwise those of the earlier
    // check stay.
    if (c.cercato) {
        DOCUMENTOtipo = c.tipo;
        DOCUMENTOoperazione = c.operazione;
    }
    Txtrifdoc->setText(c.risultato);
    if (c.residuo)
        TXTIMP->setText(importoSemplice(*c.residuo));
    if (c.data.isValid())
        txtdatdoc->setText(vb::dateText(c.data));
    // The focus moves are queued to run after the event in progress. Moved at once, the focus
    // could be taken away again by a change of field still under way.
    if (c.fuoco == ControlloDocumento::Fuoco::DataDocumento)
        QMetaObject::invokeMethod(txtdatdoc, [this] { txtdatdoc->setFocus(); txtdatdoc->selectAll(); }, Qt::QueuedConnection);
    else if (c.fuoco == ControlloDocumento::Fuoco::Riferimento)
        QMetaObject::invokeMethod(Txtrifdoc, [this] { Txtrifdoc->setFocus(); }, Qt::QueuedConnection);
}

// --- open items -----------------------------------------------------------------------------

void frmInscoge::SELEZIONApartite() {
    // Disabling the window takes the focus from its field; enabled again, the window gets it
    // back there (or on the amount), so that its keys work as they did before the card.
    QWidget* fuoco = QApplication::focusWidget();
    // Read before the window is disabled, since disabling it loses the focus. The QPointer turns
    // null if the field is destroyed in the meantime, which the guard below tests before using it.
    QPointer<QWidget> campo(fuoco && isAncestorOf(fuoco) ? fuoco : nullptr);
    setEnabled(false);
    struct Riabilita {
        frmInscoge* f;
        QPointer<QWidget> campo;
        ~Riabilita() {
            f->setEnabled(true);
            f->RIGAinserita = false;
            for (int n = 1; n <= 6; ++n)
                files::removeFile(filePartita(n));
            // Where the selection put the focus (the amount, after "no open item") it stays.
            if (QWidget* messo = f->focusWidget(); messo && messo != f->keyButton(0) && messo->isEnabled())
                return;
            if (campo && campo->isEnabled() && campo->isVisibleTo(f))
                campo->setFocus();
            else if (f->TXTIMP->isEnabled() && f->TXTIMP->isVisibleTo(f))
                f->TXTIMP->setFocus();
        }
    } riabilita{this, campo};
    // From here PROSSIMAriga counts the items taken: it starts at 0 and is 3 after three items.
    PROSSIMAriga = 0;
    // Files left from an earlier selection would otherwise be read below as items chosen now.
    for (int n = 1; n <= 6; ++n)
        files::removeFile(filePartita(n));
    const QString lettera = lblconto->text().left(1).toUpper();
    // The account text is kept before the card opens, and code and description are both taken from
    // this copy afterwards. `voce` is filled afresh for each extraction.
    const QString contoTenuto = txtconto->text();
    VISUALIZZApartite(lettera, codiceConto());
    PARTITEselezionate = false;
    // The party row: the first customer or supplier row of the list.
    int p = 0;
    // Without a customer or supplier row there is nowhere to put the items, and the selection ends
    // with the list unchanged.
    for (int i = 1; i <= numeroRighe() && p == 0; ++i) {
        const QString t = riga(i).tag.toUpper();
        if (t.startsWith(QLatin1Char('C')) || t.startsWith(QLatin1Char('F')))
            p = i;
    }
    if (p == 0)
        return;
    QString voce = contoTenuto;
    const QString codice = util::ESTRAEcodicelista(voce, false);
    voce = contoTenuto;
    const QString descrizione = util::ESTRAEcodicelista(voce, true);
    // The first item goes into the party row, each further one into a row appended for it:
    // no other row of the entry is written over.
    int k = p;
    int presi = 0;
    // The files are read in order and the first one missing ends the loop. With two items, three
    // rows and the party in row 1, the first item fills row 1, the second goes into a new row 4,
    // and an empty row 5 is left ready.
    for (int j = 1; j <= 6; ++j) {
        const std::optional<QString> linea = files::readFirstLine(filePartita(j));
        if (!linea) {
            if (presi == 0) {
                // The window is enabled before the message because a disabled field cannot take
                // the focus. The guard then finds the focus on the amount and leaves it there.
                setEnabled(true);
                MsgBox(s("Attenzione: Nessuna partita aperta o selezionata."), dialogs::vbOKOnly);
                TXTIMP->setFocus();
            }
            break;
        }
        // The line has fixed columns of ten characters: document at 0, warehouse operation at 10,
        // date at 20, amount at 30, type at 40. Padding to 50 gives a short line blank fields.
        const QString l = linea->leftJustified(50, QLatin1Char(' '));
        PARTITEselezionate = true;
        ++presi;
        // This reference points into the vector `righe` and must not be used after INSERISCEriga,
        // which can reallocate it; the code below goes through riga(k) again.
        RigaLista& r = riga(k);
        Txtrifdoc->setText(l.mid(0, 10).trimmed());
        if (vb::IsDate(l.mid(20, 10)))
            txtdatdoc->setText(vb::dateText(vb::parseDate(l.mid(20, 10))));
        r[COL_TIPOMOMA] = l.mid(40, 10).trimmed();
        r[COL_CONTO] = codice;
        r[COL_DESCRIZIONE] = descrizione;
        // The item's amount is taken only if it is numeric and the item has a type. Otherwise the
        // box keeps its content: for the first item what was already there, for later ones the
        // blank left by the clearing below, which is stored as "0".
        if (vb::IsNumeric(l.mid(30, 10).trimmed()) && !l.mid(40, 10).trimmed().isEmpty())
            TXTIMP->setText(l.mid(30, 10).trimmed());
        // Worked out after the document and type are set, because the balance is looked up by
        // them. Without a balance to close, the side box decides.
        r[COL_SEZIONE] = latoChiusura(*ctx().DBazienda, Txtrifdoc->text(), r[COL_TIPOMOMA], lettera, codice)
                             .value_or(SEZIONE->currentText().left(1));
        r[COL_IMPORTO] = vb::IsNumeric(TXTIMP->text()) ? importoRiga(vb::Currency::parse(TXTIMP->text())) : s("0");
        r[COL_DOCUMENTO] = Txtrifdoc->text();
        r[COL_ASSEGNO] = txtnumass->text();
        r[COL_DATAASS] = dataAssegno();
        r[COL_DATAINS] = txtdat->text();
        r[COL_CAUSALE] = CAUsale->currentText();
        r[COL_SALVATA] = s("SI");
        // The confirmed values are copied from those just written, so the row stands as confirmed
        // for exactly this account and amount.
        r[COL_CONTOCONF] = r[COL_CONTO];
        r[COL_IMPORTOCONF] = r[COL_IMPORTO];
        r[COL_DATADOC] = txtdatdoc->text();
        r[COL_OPERMOMA] = l.mid(10, 10).trimmed();
        r.partita = PartitaRiga{r[COL_OPERMOMA], r[COL_TIPOMOMA], r[COL_DOCUMENTO]};
        PROSSIMAriga = presi;
        // Each item takes a row for the next: after the last one an empty row of the party's
        // kind stands ready (when the entry has room for it; it is not posted while empty).
        const bool altra = files::fileExists(filePartita(j + 1));
        // The limit is tested for the spare row after the last item. While items remain, it is a
        // refusal by INSERISCEriga that ends the loop.
        if (!altra && numeroRighe() >= kRigheCausale)
            break;
        if (!INSERISCEriga(r.tag.left(1).toUpper()))
            break;
        // The appended row is now the last one. It takes the party row's tag and account kind, so
        // the next item is stored under the same kind of party.
        k = numeroRighe();
        riga(k).tag = riga(p).tag;
        riga(k)[COL_TIPOCONTO] = riga(p)[COL_TIPOCONTO];
        // The boxes carry values from one item to the next, so they are emptied here; an item
        // without a valid date or amount would otherwise inherit those of the item before.
        Txtrifdoc->clear();
        txtdatdoc->setText(util::MASCHERAdatavuota);
        TXTIMP->clear();
        if (!altra)
            break;
    }
    // Shown once the rows are complete, with no row selected, and the totals then take in the new
    // amounts.
    mostraLista();
    AGGIORNAtotali();
}

} // namespace velmo::accounting
