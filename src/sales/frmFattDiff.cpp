/*
 * Runs deferred invoicing from one window: delivery notes chosen by customer, period and number
 * range are turned into numbered invoices, each printed as it is made. Loading fills the boxes
 * from the company database; key presses pass through the key table to a dispatcher that obeys the
 * state of the matching button. The run validates the boxes, selects the notes, asks for
 * confirmation, locks the window, emits the invoices with progress and print callbacks, then
 * unlocks and reports. Two flags hold this together: one marks a run under way, the other stops
 * the section box from answering its own changes.
 */
#include "sales/frmFattDiff.h"

#include "articles/finestre.h"
#include "company/numeratori.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/printer_run.h"
#include "registries/tabelle_codici.h"
#include "sales/documento_vendita.h"
#include "sales/registra_differita.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QMouseEvent>

namespace velmo::sales {

namespace {

const QString kNome = QStringLiteral("frmFattDiff");
const QString kPosizione = QStringLiteral("fattdiff");
QString S(const char* s) { return QString::fromUtf8(s); }

const QString kTutti = QStringLiteral("Tutti i clienti");
const QString kVoceFD = QStringLiteral("Fattura i DDT  --(FD)");
const QString kVoceFS = QStringLiteral("Fattura le Scadenze  --(FS)");

bool dataValida(const QString& t) { return vb::parseDate(t.trimmed()).isValid(); }
// A masked date box left empty gives back its separators alone.
bool dataVuota(const QString& t) {
    // A single digit makes the box count as filled, so a half-typed date is not empty. Callers use
    // this to tell "no date given" from "a date to be checked".
    for (QChar c : t)
        if (c.isDigit()) return false;
    return true;
}

} // namespace

frmFattDiff::frmFattDiff() : Form(kNome) {
    setupUi(this);
    for (QLineEdit* d : {txtdat1, txtdat2, txtdatafatt})
        caselle::dichiara(d, caselle::Regola::data());
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    keyBar()->setRows(2);
    // Enter stays the fields' own: it moves nowhere by itself.
    setKeyDispatch(false);
    static const char* const kTasti[] = {"&Esc per finire", "F&1", "F&2 ", "F&3 Cambia stampante/Modulo",
                                         "F&4",             "F&5 Elabora", "F&6", "F&7", "F&8", "F&9", "F1&0", "&F11"};
    // The keys without a command (all but Esc, F3 and F5) keep their captions, grey.
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = keyBar()->button(k);
        b->setVisible(true);
        b->setText(S(kTasti[k]));
        // The enabled state is more than appearance: ESEGUEtasto reads it to decide whether a key
        // acts.
        b->setEnabled(k == 0 || k == 3 || k == 5);
    }
    // A function key does what its button does, from whichever field has the focus.
    std::vector<forms::Tasto> tasti;
    // The table passes on all twelve keys whatever their state; ESEGUEtasto is where grey keys and
    // a run under way are refused.
    for (int k = 0; k <= 11; ++k)
        tasti.push_back(forms::Tasto::sempreAttivo(k, [this, k] { ESEGUEtasto(k); }));
    // The form is handed a plain pointer to this table, so tasti_ has to keep it alive for as long
    // as the form routes keys to it.
    tasti_ = std::make_unique<forms::Tasti>(*this, std::function<int()>(), std::move(tasti));
    setTastiera(tasti_.get());
    forms::colori::colora(txtfat, 0xC0FFC0);
    avanzamento->setRange(0, 1);
    avanzamento->setValue(0);

    for (QLineEdit* e : {txtdat1, txtdat2, Txtdalnum, txtalnum, txtsez, txtnumfat, txtdatafatt}) e->installEventFilter(this);
    // An editable combo gives the focus to its inner line edit, so both objects are watched;
    // eventFilter maps the inner one back to its combo.
    for (QComboBox* c : {CLIente, TIPOfatturazione}) {
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
    connect(txtdat1, &QLineEdit::textChanged, this, [this] { aggiornaF5(); });
    connect(txtdat2, &QLineEdit::textChanged, this, [this] { aggiornaF5(); });
    // textChanged also fires when the code sets the text, which is why cambioSezione and Form_Load
    // need the inSezione_ guard.
    connect(txtsez, &QLineEdit::textChanged, this, [this] { cambioSezione(); });

    // Enter moves on in the order of the form; F5 runs from the selection fields.
    using T = forms::TastoCampo;
    campi_ = std::make_unique<forms::Campi>(*this);
    // The key actions outlive this constructor, so the target widget is captured by value. With
    // `f5` true the box also runs F5 by itself and stops the key there.
    auto avanti = [this](QWidget* campo, QWidget* prossimo, bool f5) {
        std::vector<T> tasti{T::ferma(T::Invio, [prossimo] { prossimo->setFocus(); })};
        if (f5)
            tasti.push_back(T::ferma(5, [this] { ESEGUEtasto(5); }));
        campi_->dichiara({.campo = campo, .alTasto = tasti, .soloTasti = true});
    };
    avanti(txtdat1, txtdat2, true);
    avanti(txtdat2, Txtdalnum, true);
    avanti(Txtdalnum, txtalnum, true);
    avanti(txtalnum, txtsez, true);
    // The billing kind joins the chain at the first note number; no Enter leads into it. The other
    // boxes form a loop, with the invoice date going back to the first period date.
    avanti(TIPOfatturazione, Txtdalnum, false);
    avanti(txtsez, txtnumfat, false);
    avanti(txtnumfat, txtdatafatt, false);
    avanti(txtdatafatt, txtdat1, false);
    // Enter leaves the customer box only when the check returned a code; with an empty result the
    // focus stays here.
    campi_->dichiara({.campo = CLIente, .alTasto = {T::ferma(T::Invio, [this] {
                          if (!CONTROLLAcliente().isEmpty())
                              txtdat1->setFocus();
                      })},
                      .soloTasti = true});
}

frmFattDiff& fattDiff() {
    // The form is registered on demand when no instance can be had, so a caller does not depend on
    // registerFatturazioneDifferita having run first.
    auto* w = forms::instance<frmFattDiff>(kNome);
    if (!w) {
        forms::registerForm(kNome, [] { return new frmFattDiff; });
        w = forms::instance<frmFattDiff>(kNome);
    }
    return *w;
}

void registerFatturazioneDifferita(util::CommandRegistry& r) {
    forms::registerForm(kNome, [] { return new frmFattDiff; });
    r.addForm(kNome);
}

void frmFattDiff::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    IMPOSTAcolori();
    // The position is read and, in Form_Unload, written under the same key, both only while a
    // company database is open.
    if (ctx().DBazienda) util::CARICAposizioneform(*this, kPosizione);
    inCorso_ = false;
    blocca(false);
    CLIente->clear();
    CLIente->addItem(kTutti);
    db::Database* db = ctx().DBazienda.get();
    if (db) {
        db::Recordset cl = db->openRecordset(S("SELECT CODICE, RAGSOC FROM vlm_cl ORDER BY RAGSOC"));
        for (; !cl.EOF_(); cl.MoveNext()) {
            const QString nome = cl[S("RAGSOC")].str(), codice = cl[S("CODICE")].str();
            // Customers without a name are left out of the list, except the code CL-GE, which is
            // listed even when nameless.
            if (nome.isEmpty() && codice != QLatin1String("CL-GE")) continue;
            // The name is padded or cut to 33 characters so the codes line up: "ALFA" gets 29
            // spaces before " --(". CONTROLLAcliente and clienteDelRun look for that same " --("
            // to know that the text carries a code, so the format must change in all three places
            // together.
            CLIente->addItem(nome.leftJustified(33, u' ', true) + S(" --(") + codice + S(")"));
        }
    }
    // The capitals differ from the list entry, but clienteDelRun compares without regard to case,
    // so both mean all customers.
    CLIente->setEditText(S("TUTTI I CLIENTI"));
    codiceCliente.clear();
    for (QLineEdit* e : {txtdat1, txtdat2, txtdatafatt}) e->setText(util::MASCHERAdatavuota);
    Txtdalnum->clear();
    txtalnum->clear();
    // The guard keeps this setText from running cambioSezione, which would propose a number of its
    // own; at load the number comes from the company record below.
    inSezione_ = true;
    txtsez->setText(S("1"));
    inSezione_ = false;
    db::Recordset ditta;
    if (db) ditta = db->openRecordset(S("SELECT * FROM vlm_ditt"));
    const bool haDitta = db && !ditta.EOF_();
    // The stored value is taken as the last number used: 41 proposes 42. Without a company record,
    // or with a null, the proposal is 1.
    txtnumfat->setText(haDitta && !ditta[S("ft1")].isNull() ? QString::number(ditta[S("ft1")].toLong() + 1) : S("1"));
    conai_ = haDitta ? ditta[S("conai")].cur() : vb::Currency();
    ivaConai_ = haDitta && !ditta[S("ivaconai")].isNull() ? ditta[S("ivaconai")].str() : S("0");
    TIPOfatturazione->clear();
    TIPOfatturazione->addItems({kVoceFD, kVoceFS});
    TIPOfatturazione->setEditText(kVoceFD);
    const QString sconto = ctx().SCONTOdefiscalizzato.trimmed().toUpper();
    // Blank or "N", in either case and with spaces around it, turns the option off; any other text
    // turns it on.
    scontoDefiscalizzato_ = !(sconto.isEmpty() || sconto == QLatin1String("N"));
    stampante_ = ctx().STAMPANTEcorrente;
    moduloFattura = ctx().PRGSTAfattura.isEmpty() ? S("SN") : ctx().PRGSTAfattura;
    txtfat->clear();
    // Both period dates have just been emptied, which is one of the two states in which F5 is
    // allowed.
    keyBar()->button(5)->setEnabled(true);
}

void frmFattDiff::Form_Activate() { CLIente->setFocus(); }

void frmFattDiff::Form_Unload() {
    if (ctx().DBazienda) util::SALVAposizioneform(*this, kPosizione);
}

void frmFattDiff::IMPOSTAcolori() {
    for (QLineEdit* e : {txtdat1, txtdat2, Txtdalnum, txtalnum, txtsez, txtnumfat, txtdatafatt})
        articles::finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : {CLIente, TIPOfatturazione}) articles::finestre::colora(c, ctx().COLOREvoci);
}

// F5 runs with a whole period or with none.
void frmFattDiff::aggiornaF5() {
    // While a run is going, blocca holds F5 off, and a date change must not switch it on again.
    if (inCorso_) return;
    const QString a = txtdat1->text(), b = txtdat2->text();
    // One date alone, or one valid and one half-typed, keeps F5 off.
    keyBar()->button(5)->setEnabled((dataValida(a) && dataValida(b)) || (dataVuota(a) && dataVuota(b)));
}

void frmFattDiff::cambioSezione() {
    // The setText calls below fire textChanged again; without this test the method would call
    // itself.
    if (inSezione_ || !ctx().DBazienda) return;
    inSezione_ = true;
    // A section is written in digits: anything else (a comma, a letter, a paste) is none, and the
    // box shows again the section it showed, saying why; the invoices are never given a section
    // the box does not show.
    static const QRegularExpression cifre(S("^[0-9]*$"));
    // An empty box matches the pattern too, so it is not refused here and goes on to the proposal
    // below.
    if (const QString t = txtsez->text().trimmed(); !cifre.match(t).hasMatch()) {
        txtsez->setText(sezioneMostrata_);
        inSezione_ = false;
        MsgBox(S("Attenzione: il Sezionale si scrive con le sole cifre: \"") + t + S("\" non è una sezione."),
               dialogs::vbExclamation | dialogs::vbOKOnly);
        return;
    }
    QString sezione = txtsez->text();
    // The same function is called twice: with true its result is the section to show, with false
    // the invoice number for that section. The second call therefore starts from the section
    // returned by the first, not from what was typed.
    const QString scelta = company::VERIFICAnumerofat::PROPONEnumerofattura(sezione, true);
    txtsez->setText(scelta);
    // Remembered so that a later refused entry can be put back to it.
    sezioneMostrata_ = scelta;
    QString s = scelta;
    txtnumfat->setText(company::VERIFICAnumerofat::PROPONEnumerofattura(s, false));
    inSezione_ = false;
}

QString frmFattDiff::CONTROLLAcliente() {
    // Cleared first, so a failed check never leaves the previous customer's code behind.
    codiceCliente.clear();
    QString tipo = S("CLIENT");
    const QString testo = CLIente->currentText();
    // The list lookup has precedence. When it finds nothing, text already in the list format still
    // yields its code, and anything else empties the box.
    const QString voce = registries::CONTROLLAcombobox(tipo, testo, QString());
    if (!voce.isEmpty()) {
        CLIente->setEditText(voce);
        QString v = voce;
        codiceCliente = util::ESTRAEcodicelista(v, false);
    } else if (testo.contains(S(" --("))) {
        QString v = testo;
        codiceCliente = util::ESTRAEcodicelista(v, false);
    } else {
        CLIente->setEditText(QString());
    }
    return codiceCliente;
}

// An empty `codice` with a true result means all customers; false means the message has been shown
// and the run must stop. The company database must be open, which ELABORAfatturazione checks
// before calling.
bool frmFattDiff::clienteDelRun(QString& codice) {
    codice.clear();
    const QString testo = CLIente->currentText().trimmed();
    if (testo.isEmpty() || testo.compare(kTutti, Qt::CaseInsensitive) == 0) return true;
    QString v = testo;
    // Text in the list format gives the code between the brackets; any other text is taken whole
    // as a code.
    codice = testo.contains(S(" --(")) ? util::ESTRAEcodicelista(v, false) : testo;
    // A code typed and not confirmed counts as typed: it names one customer, or the run stops.
    const QVariant c = ctx().DBazienda->scalar(S("SELECT CODICE FROM vlm_cl WHERE CODICE = ?"), {codice});
    if (c.isNull()) {
        MsgBox(S("Attenzione: il cliente ") + codice + S(" non esiste."), dialogs::vbOKOnly);
        CLIente->setFocus();
        return false;
    }
    // The code goes on as the archive spells it, not as it was typed.
    codice = c.toString();
    return true;
}

void frmFattDiff::SCEGLIEstampante() {
    setEnabled(false);
    const QString risposta = print::CAMBIAstampante(S("SELSTA"), stampante_, S("VEN-FAT"));
    // Events still waiting are delivered while the window is disabled, so clicks made during the
    // printer choice are dropped instead of acting afterwards.
    QCoreApplication::processEvents();
    setEnabled(true);
    // An empty answer changes neither the printer nor the print module.
    if (risposta.isEmpty()) {
        keyBar()->button(3)->setFocus();
        return;
    }
    const print::PrinterChoice scelta = print::parsePrinterChoice(risposta);
    if (!scelta.printer.isEmpty()) print::applyPrinterChoice(scelta.printer);
    // Unlike the printer, the module is replaced on every answer: a choice without a layout falls
    // back to "SN".
    moduloFattura = scelta.layout1.isEmpty() ? S("SN") : scelta.layout1;
}

// Unlocking turns F5 on whatever the dates hold, so aggiornaF5 has to follow when the period may
// have changed. The flag also makes Form_QueryUnload keep the window open.
void frmFattDiff::blocca(bool inCorso) {
    inCorso_ = inCorso;
    keyBar()->button(0)->setEnabled(!inCorso);
    keyBar()->button(5)->setEnabled(!inCorso);
    keyBar()->button(3)->setEnabled(!inCorso);
    selezione->setEnabled(!inCorso);
    fatturazione->setEnabled(!inCorso);
}

void frmFattDiff::stampa(const FatturaEmessa& e) {
    // A print function set from outside replaces the whole built-in printing, including the
    // disabling of the window.
    if (stampaFattura) {
        stampaFattura(e);
        return;
    }
    setEnabled(false);
    Documento d;
    d.operazione = e.operazione;
    // The document is identified by its operation number alone. STAmpe receives pointers into this
    // object, so it must live until that call returns.
    RecordsetDocumento rs(*ctx().DBazienda, d);
    print::STAmpe(CHKVIDEO->isChecked() ? S("V") : S("S"), S("FATTURA"), moduloFattura, 1, S("VENFAT"), &rs.testata,
                     &rs.corpo, &rs.iva, ctx().STAMPANTEcorrente, S("V"), S("0"),
                     chkinformativa->isChecked() ? S("1") : S("0"), false, true, riepilogoFattura(e.incassato), &rs.coge);
    setEnabled(true);
}

// Nothing is locked or emitted until every check has passed and the person has confirmed; each
// earlier exit leaves the window ready for correction.
void frmFattDiff::ELABORAfatturazione() {
    if (inCorso_ || !ctx().DBazienda) return;
    db::Database& db = *ctx().DBazienda;
    // A starting number without an end is read as "from here on": 120 with an empty second box
    // becomes 120 to 999999.
    if (!Txtdalnum->text().trimmed().isEmpty() && txtalnum->text().trimmed().isEmpty()) txtalnum->setText(S("999999"));
    if (dataVuota(txtdatafatt->text()))
        txtdatafatt->setText(vb::Format(ctx().DATAlavoro, S("dd/mm/yyyy")));
    auto rifiuta = [&](const QString& testo, QWidget* campo) {
        MsgBox(testo, dialogs::vbOKOnly);
        campo->setFocus();
    };
    // The dates are checked here as well as by the F5 button, because this method is public and
    // can be called without the key.
    if (!CONTROLLAdate(txtdat1->text())) return rifiuta(S("Attenzione: Data inserita non valida."), txtdat1);
    if (!CONTROLLAdate(txtdat2->text())) return rifiuta(S("Attenzione: Data inserita non valida."), txtdat2);
    if (!CONTROLLAdate(txtdat1->text(), txtdat2->text()))
        return rifiuta(S("Attenzione: Periodo di stampa non valido."), txtdat1);
    const QDate dataFattura = vb::parseDate(txtdatafatt->text().trimmed());
    if (!dataFattura.isValid()) return rifiuta(S("Attenzione: Data inserita non valida."), txtdatafatt);
    bool numeroOk = false;
    const qint64 numero = txtnumfat->text().trimmed().toLongLong(&numeroOk);
    // Text that is not a whole number, such as "12a" or an empty box, fails the conversion; zero
    // and negative numbers are refused too.
    if (!numeroOk || numero <= 0) return rifiuta(S("Attenzione: Numero della prima fattura non valido."), txtnumfat);

    QString voce = TIPOfatturazione->currentText();
    const QString tipo = util::ESTRAEcodicelista(voce, false);
    QString cliente;
    if (!clienteDelRun(cliente)) return;
    codiceCliente = cliente;

    std::vector<NotaDifferita> note;
    if (tipo == QLatin1String("FD")) {
        FiltroDifferita f;
        f.cliente = cliente;
        // The period enters the filter only when both dates are valid; otherwise the filter keeps
        // its initial dates.
        if (dataValida(txtdat1->text()) && dataValida(txtdat2->text())) {
            f.dal = vb::parseDate(txtdat1->text().trimmed());
            f.al = vb::parseDate(txtdat2->text().trimmed());
        }
        f.numeroDa = Txtdalnum->text().trimmed();
        f.numeroA = txtalnum->text().trimmed();
        note = SELEZIONAddt(db, f);
    }
    // Due dates have no invoicing of their own: nothing is selected, nothing numbered.
    const bool scadenze = tipo == QLatin1String("FS");
    // A billing kind that is neither FD nor FS also arrives here with no notes and gets the
    // delivery-note message.
    if (note.empty())
        return rifiuta(scadenze ? S("Nessuna scadenza da fatturare.") : S("Nessun DDT da fatturare."), txtdat1);
    // The second button, No, is the default, so a stray Enter does not start the invoicing.
    if (MsgBox(S("Si vuole procedere con la fatturazione di numero ") + QString::number(note.size()) + S(" DDT ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes) {
        txtdat1->setFocus();
        return;
    }

    ParametriFattura p;
    p.sezione = txtsez->text().trimmed().toInt();
    // Text that is not a number converts to 0, so it ends up as section 1, just as 10 does.
    if (p.sezione < 1 || p.sezione > 9) p.sezione = 1;
    p.numero = numero;
    p.data = dataFattura;
    p.scontoDefiscalizzato = scontoDefiscalizzato_;
    p.conai = conai_;
    p.ivaConai = ivaConai_;

    blocca(true);
    // The bar counts groups of notes, not single notes: five notes in two groups give a range of 0
    // to 2.
    avanzamento->setRange(0, int(raggruppaNote(note).size()));
    avanzamento->setValue(0);
    EsitoDifferita r;
    try {
        r = EMETTEfatture(
            db, note, p,
            [this](int fatte, int totale, const NotaDifferita& n) {
                avanzamento->setMaximum(totale);
                avanzamento->setValue(fatte);
                // On the last step, when `fatte` equals `totale`, the text of the previous step
                // stays.
                if (fatte < totale)
                    txtfat->setText(S("Operazione ") + QString::number(n.operazione) + S(" - Bolla ") + n.bolla + S(" - del ") +
                                    vb::dateText(n.databolla) + S(" - cliente ") + n.clifor);
                // Lets the window repaint during the loop. Key presses are delivered here too, and
                // it is inCorso_ that stops them from starting a second run or closing the window.
                QCoreApplication::processEvents();
            },
            [this](const FatturaEmessa& e) { stampa(e); });
    } catch (...) {
        // Without unlocking here, an exception would leave a window that can neither run again nor
        // be closed. The exception then goes on to the caller.
        blocca(false);
        throw;
    }
    blocca(false);
    aggiornaF5();
    // The next proposal follows the last invoice made.
    if (r.fatture > 0) txtnumfat->setText(QString::number(r.ultimoNumero + 1));
    // Notes left open are reported even after an interrupted run, while the closing count is shown
    // only for a run that was not interrupted.
    if (!r.aperte.empty()) MsgBox(messaggioAperte(r.aperte), dialogs::vbExclamation);
    if (!r.interrotta)
        MsgBox(S("Elaborazione conclusa (") + QString::number(r.fatture) +
                   (r.fatture == 1 ? S(" fattura emessa).") : S(" fatture emesse).")),
               dialogs::vbOKOnly);
    txtfat->clear();
    txtdat1->setFocus();
}

void frmFattDiff::ESEGUEtasto(int k) {
    if (inCorso_) return;
    QPushButton* b = keyBar()->button(k);
    // Keys and direct calls obey the same rule as a click: a greyed button means no action.
    if (!b || !b->isEnabled()) return;
    switch (k) {
    case 0:
        Unload();
        break;
    case 3:
        SCEGLIEstampante();
        break;
    case 5:
        articles::finestre::esegui([this] { ELABORAfatturazione(); });
        break;
    default:
        QCoreApplication::processEvents();
        break;
    }
}

bool frmFattDiff::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool entra = e->type() == QEvent::FocusIn;
        QWidget* w = qobject_cast<QWidget*>(o);
        // Focus events from a combo's inner line edit are attributed to the combo, so the
        // line-edit handling below does not touch the combos.
        QWidget* campo = w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        if (campo && campo != txtfat) {
            if (auto* l = qobject_cast<QLineEdit*>(campo); l && entra) {
                // Writing 0 fires textChanged, so cambioSezione runs at once and decides which
                // section is really shown.
                if (l == txtsez && !vb::IsNumeric(txtsez->text())) txtsez->setText(S("0"));
                // Queued so that the selection is made after the current event: a mouse press that
                // gave the focus would otherwise clear it.
                QMetaObject::invokeMethod(l, &QLineEdit::selectAll, Qt::QueuedConnection);
            }
            if (!entra && (campo == txtdat1 || campo == txtdat2) && dataValida(txtdat1->text()) &&
                dataValida(txtdat2->text()))
                keyBar()->button(5)->setEnabled(true);
        }
    }
    // A click in the section box moves to the next section (past the last, back to the first).
    if (o == txtsez && e->type() == QEvent::MouseButtonPress)
        txtsez->setText(QString::number(txtsez->text().trimmed().toInt() + 1));
    // The events are passed on, not consumed, so the boxes still handle focus and clicks in their
    // usual way.
    return Form::eventFilter(o, e);
}

} // namespace velmo::sales
