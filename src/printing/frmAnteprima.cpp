// Preview window: loading (the whole print), page keys, printing from the preview, printer key.
#include "printing/frmAnteprima.h"
#include "platform/qtapp.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "posting/tipi.h"
#include "printing/codici_stampa.h"
#include "printing/destinatari.h"
#include "ui_frmAnteprima.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>


namespace velmo::printing {

using namespace print;

namespace {
constexpr int MarginLeftTwips = 50;

QString jobError(const QString& printer, const QString& error) {
    return QStringLiteral("Attenzione: stampa non riuscita sulla stampante %1: %2.")
        .arg(print::printerForMessage(printer), error);
}
} // namespace

frmAnteprima::frmAnteprima(QWidget* parent) : Form(QStringLiteral("frmAnteprima"), parent) {
    setWindowTitle(QStringLiteral("Anteprima"));
    // The `ui` object lives only in this constructor. The widgets it creates belong to the form,
    // so the pointers copied into the members stay valid after it is gone.
    Ui::frmAnteprima ui;
    ui.setupUi(this);
    AZIONIeti = ui.AZIONIeti;
    Command3 = ui.Command3;
    Command2 = ui.Command2;
    txtcop = ui.txtcop;
    Command1 = ui.Command1;
    CMDtESTO = ui.CMDtESTO;
    lblNOTETI_ = ui.lblTXTNOTETI;
    TXTNOTETI = ui.TXTNOTETI;
    CHKLOGO = ui.CHKLOGO;
    area_ = ui.areaPagina;
    SCvert = ui.SCvert;

    // Caption numbers match the key numbers bound further down: 0 is Esc, 2 is F2 and so on up to
    // 11. A key that changes its action needs its caption changed here too.
    FunctionKeyBar* bar = keyBar();
    bar->setCaption(0, QStringLiteral("per finire"));
    bar->setCaption(1, QString());
    bar->setCaption(2, QStringLiteral("Prima pagina"));
    bar->setCaption(3, QStringLiteral("Pagina precedente"));
    bar->setCaption(4, QString());
    bar->setCaption(5, QStringLiteral("Pagina successiva"));
    bar->setCaption(6, QStringLiteral("Ultima pagina"));
    bar->setCaption(7, QString());
    bar->setCaption(8, QStringLiteral("Stampa pagina attuale"));
    bar->setCaption(9, QStringLiteral("Stampa tutto"));
    bar->setCaption(10, QStringLiteral("Seleziona stampante"));
    bar->setCaption(11, QString());
    // The cast is unchecked, so the form's outermost layout has to remain a QVBoxLayout; the bar
    // goes in as its first item.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
    // The label panel hides the bar: there Esc, F9 (its own print button) and F10 act whatever
    // the bar shows, and the page keys have nothing to show.
    const auto attivo = [this](int k) {
        // `isVisibleTo` asks whether the button would show once the window does, so a hidden bar
        // counts as off even though its buttons were not hidden themselves.
        QPushButton* b = keyButton(k);
        return b && b->isEnabled() && b->isVisibleTo(this);
    };
    tasti_ = std::make_unique<forms::Tasti>(
        *this, std::function<int()>(),
        std::vector<forms::Tasto>{
            forms::Tasto::tastieraPropria(0, [this] { CMDESC_Click(); },
                                          [this, attivo] {
                                              if (etichetta_ || attivo(0))
                                                  CMDESC_Click();
                                          }),
            forms::Tasto::proprio(2, [this] { CMDF2_Click(); }),
            forms::Tasto::proprio(3, [this] { CMDF3_Click(); }),
            forms::Tasto::proprio(5, [this] { CMDF5_Click(); }),
            forms::Tasto::proprio(6, [this] { CMDF6_Click(); }),
            forms::Tasto::proprio(8, [this] { CMDF8_Click(); }),
            forms::Tasto::tastieraPropria(9, [this] { CMDF9_Click(); },
                                          [this, attivo] {
                                              if (etichetta_)
                                                  Command3_Click();
                                              else if (attivo(9))
                                                  CMDF9_Click();
                                          }),
            forms::Tasto::tastieraPropria(10, [this] { CMDF10_Click(); },
                                          [this, attivo] {
                                              if (etichetta_ || attivo(10))
                                                  CMDF10_Click();
                                          }),
            forms::Tasto::sempreAttivo(Qt::Key_Plus, [this] { zoom(1.25); }),
            forms::Tasto::sempreAttivo(Qt::Key_Minus, [this] { zoom(0.8); }),
        });
    // The zoom keys act from anywhere in the page but a text box, and not on the label panel.
    setTastiera(tasti_.get(), [this](int k, QWidget* target) {
        // Qt::Key_Plus is 43 and Qt::Key_Minus 45, so the numbers up to 11 are the function keys
        // and pass everywhere. The second test therefore concerns the zoom keys, which a text box
        // must receive as typed characters.
        return k <= 11 || (!etichetta_ && !qobject_cast<QLineEdit*>(target));
    });

    connect(Command3, &QPushButton::clicked, this, &frmAnteprima::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAnteprima::Command1_Click);

    // The page, scrolled by SCvert; the area only clips it.
    area_->installEventFilter(this);
    // The page is a child of the viewport and is moved by hand; the scroll area's own scrolling is
    // not used, which is why the wheel is caught in `eventFilter`.
    MIAimg = new print::PageView(ui.areaPagina->viewport());
    MIAimg->setObjectName(QStringLiteral("MIAimg"));
    MIAimg->installEventFilter(this);
    connect(SCvert, &QScrollBar::valueChanged, this, &frmAnteprima::SCvert_Scroll);

    caselle::dichiara(txtcop, caselle::Regola::numero()); // the labels' copies
    txtcop->installEventFilter(this);
    normale();
}

frmAnteprima::~frmAnteprima() = default;

// Puts the window back into page mode. It runs at construction and again at each load, because the
// one window is used again and may last have shown the label panel.
void frmAnteprima::normale() {
    etichetta_ = false;
    keyBar()->show();
    keyBar()->setEnabled(true);
    AZIONIeti->hide();
    CMDtESTO->hide();
    TXTNOTETI->hide();
    lblNOTETI_->hide();
    CHKLOGO->hide();
    area_->show();
    SCvert->show();
}

// --- loading ---------------------------------------------------------------------------------------

void frmAnteprima::Form_Load() {
    setWindowTitle(QStringLiteral("Anteprima"));
    titolo_ = windowTitle();
    normale();
    chiudi_ = false;
    job_.reset();
    // The last print's pages, where they were kept after the preview closed, go before the new
    // print: let go beside it, the two fought over the heap and took longer together.
    run = PrintRun{};
    run.A_stavid = A_stavid;
    run.ORIEntamento = ORIEntamento;
    // The lists are one longer than their last used index, because lines are numbered from 1.
    // Making them anew also clears the texts of the previous print.
    RIGHEintestazione = QStringList(22, QString());
    RIGHEdestinatario = QStringList(13, QString());
    RIGHEanagrafica = QStringList(16, QString());
    destinatario = QStringList(13, QString());
    MIAimg->clear();
    // The layouts find this run through `currentRun()`, so the scope has to be open before
    // `ESEGUEstampa` draws anything.
    RunScope scope(run);
    try {
        caricaPagina();
        ESEGUEstampa();
        CHIUDEpagine(run);
        // `ESEGUEstampa` has already told the user why. The job is killed rather than ended, so no
        // sheet comes out for a print that was refused.
        if (chiudi_) {
            if (job_) job_->KillDoc();
            job_.reset();
            Unload();
            return;
        }
        if (etichetta_) {
            // Each label print is a job of its own.
            if (job_) job_->KillDoc();
            job_.reset();
            // `run.printer` is a plain pointer to the object owned by `job_`. Wherever the job is
            // let go and the run lives on, the pointer has to be cleared as well, or it would
            // dangle.
            run.printer = nullptr;
            return;
        }
        // A new page asked for just before the end leaves an empty page: it is no page.
        if (run.NUMEROpagine > 1 && size_t(run.NUMEROpagine) <= run.PAGINEanteprima.size()) {
            const auto& last = run.PAGINEanteprima[size_t(run.NUMEROpagine) - 1];
            if (last && last->isEmpty()) --run.NUMEROpagine;
        }
        if (A_stavid == QLatin1String("S")) {
            // The paper source is set before `EndDoc` sends the job; 99, zero and negative
            // settings leave the printer's own source in place.
            if (ctx().ALIMENTAZIONEcarta != 99 && ctx().ALIMENTAZIONEcarta > 0) job_->PaperBin = ctx().ALIMENTAZIONEcarta;
            const bool ok = job_->EndDoc();
            // The window closes whether or not the job went through; the message appears when the
            // failure comes with a text.
            if (!ok && !job_->error().isEmpty()) MsgBox(jobError(job_->DeviceName, job_->error()), dialogs::vbCritical);
            job_.reset();
            run.printer = nullptr;
            Unload();
            return;
        }
        PAGINAattuale = 0;
        mostraPagina();
    } catch (const ProgramEnded&) {
        // Handlers are tried in order, so the end of the program is passed on here instead of
        // becoming an error message in one of the handlers below.
        throw;
    } catch (const JetError& e) {
        erroreCaricamento(e.number(), e.description());
    } catch (const posting::PostingRefused&) {
        // Its message has been shown where the refusal was made: no page, no second message.
        if (job_) job_->KillDoc();
        job_.reset();
        run.printer = nullptr;
        Unload();
    } catch (const std::exception& e) {
        erroreCaricamento(0, QString::fromUtf8(e.what()));
    }
}

// Common end of a failed load. A field missing from the database closes the window after its
// message; after other errors the window stays, showing the first page if one was drawn. In both
// cases the job is killed first, so no half-drawn document is printed.
void frmAnteprima::erroreCaricamento(int number, const QString& text) {
    if (job_) job_->KillDoc();
    job_.reset();
    run.printer = nullptr;
    if (number == jet::ItemNotFound) {
        MsgBox(QStringLiteral("Database non aggiornato ( ") + A_DADOVE + QStringLiteral(")."));
        Unload();
        return;
    }
    const QString gap(5, QLatin1Char(' '));
    MsgBox(QString::number(number) + gap + text + gap + A_DADOVE + gap + A_cosa);
    // The window stays with what it has; Esc closes it.
    PAGINAattuale = 0;
    if (!run.PAGINEanteprima.empty() && run.PAGINEanteprima[0]) MIAimg->setPage(*run.PAGINEanteprima[0]);
}

void frmAnteprima::caricaPagina() {
    db::Database& db = *ctx().DBazienda;
    // Showing writes nothing: without a parameters row the page is the printer's.
    db::Recordset para = db.openRecordset(QStringLiteral(" SELECT * FROM VLM_DITTPARA "));
    // Zero, from a missing row or an unset field, means that the printer's paper decides that side
    // further down.
    larghezzaPagina = para.EOF_() ? 0 : para[QStringLiteral("LARG-MODULO")].toInt();
    altezzaPagina = para.EOF_() ? 0 : para[QStringLiteral("ALTE-MODULO")].toInt();
    para.Close();

    // An A4 sheet of 11906 by 16838 twips gives a drawing surface of 11706 by 16738, and in
    // landscape 16638 by 11806. A configured width or height replaces its own side alone and is
    // not swapped for landscape.
    QSize paper = print::printerPaper(A_MIAST);
    if (ORIEntamento == 2) paper.transpose();
    run.MIAimg = print::Printer(A_MIAST);
    run.MIAimg.Width = larghezzaPagina != 0 ? larghezzaPagina : paper.width() - 200;
    run.MIAimg.Height = altezzaPagina != 0 ? altezzaPagina : paper.height() - 100;
    run.MIAimg.Cls();
    // A real job exists in print mode alone; in preview `job_` stays empty, which is why the code
    // elsewhere tests it. It takes the same measures as the preview sheet, so both surfaces have
    // the same room.
    if (A_stavid == QLatin1String("S")) {
        job_ = std::make_unique<print::Printer>(A_MIAST);
        // A count of zero or less still prints one copy.
        job_->Copies = qMax(1, int(A_ncopie));
        job_->Width = run.MIAimg.Width;
        job_->Height = run.MIAimg.Height;
        job_->Cls();
        run.printer = job_.get();
    }
    run.NUMEROpagine = 1;
    PAGINAattuale = 0;
    SCvert->setValue(0);

    db::Recordset rs = db.openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
    ditta = CARICAintestazione(rs, RIGHEintestazione);
    rs.Close();
    run.reset();
}

// --- dispatcher ----------------------------------------------------------------------------------

void frmAnteprima::CARICAdestinatario(const QString& kind) {
    if (!A_RS1) throw JetError(91, QStringLiteral("Documento da stampare non indicato"));
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function.
    destinatario = printing::CARICAdestinatario(kind, *A_RS1);
    for (int i = 1; i <= 12; ++i) RIGHEdestinatario[i] = destinatario[i];
}

// Turns the print code into a finished drawing: finds its entry, prepares the party lines or
// options the entry asks for, fills the call and hands it to the layout module. An unknown code or
// a missing module shows a message and sets `chiudi_`, which `Form_Load` reads to close the
// window.
void frmAnteprima::ESEGUEstampa() {
    const VoceStampa* voce = voceStampa(A_cosa);
    if (!voce) {
        MsgBox(QStringLiteral("Attenzione: il codice di stampa %1 non è previsto.").arg(A_cosa), dialogs::vbExclamation);
        chiudi_ = true;
        return;
    }
    // Labels leave before the module lookup, as they are set up on this window's own panel and
    // would otherwise be turned away for lack of a module.
    if (voce->preparazione == Preparazione::Etichetta) {
        impostaEtichetta();
        return;
    }
    const PrintModule* module = findPrintModule(voce->modulo);
    if (!module) {
        MsgBox(QStringLiteral("Attenzione: la stampa %1 non è ancora disponibile in questa versione del programma.")
                   .arg(A_cosa),
               dialogs::vbExclamation);
        chiudi_ = true;
        return;
    }
    if (ctx().STAMPAqualita && job_) job_->PrintQuality = -4;
    qtapp::Clessidra clessidra;

    PrintCall call;
    switch (voce->preparazione) {
    case Preparazione::DestinatarioVendite:
        CARICAdestinatario(QStringLiteral("VENDITE"));
        break;
    case Preparazione::DestinatarioInsegnante:
        CARICAdestinatario(QStringLiteral("SAGGI"));
        break;
    case Preparazione::DestinatarioCliente:
        // From the customer window `A_RS1` is the customer record itself. For other origins the
        // recipient lines stay empty, as `Form_Load` left them.
        if (A_origine == QLatin1String("FRMCLIENTI")) CARICAdestinatario(QStringLiteral("ANAGRAFICA"));
        break;
    case Preparazione::Fornitore:
        CARICAfornitore(A_RS1, QStringLiteral("ACQUISTI"), RIGHEanagrafica, QString());
        for (int i = 1; i <= 7; ++i) RIGHEdestinatario[i] = RIGHEanagrafica[i];
        for (int i = 8; i <= 12; ++i) RIGHEdestinatario[i].clear();
        break;
    case Preparazione::Adozioni: {
        auto valore = [](const char* name) {
            // The two options are read from the window that asked for the print; if it is closed
            // or lacks the box, the option counts as "0".
            Form* w = forms::existing(QStringLiteral("frmConsado"));
            auto* chk = w ? w->findChild<QCheckBox*>(QString::fromLatin1(name)) : nullptr;
            return chk && chk->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        };
        call.rigaSeparazione = valore("CHKstaRIGA");
        call.saltoProduttore = valore("ChKSALTAPRO");
        break;
    }
    case Preparazione::Nessuna:
    // Labels have already returned above; the case is listed so that the switch names this value
    // too.
    case Preparazione::Etichetta:
        break;
    }

    call.A_MODULO = A_MODULO;
    call.A_cosa = A_cosa;
    call.A_origine = A_origine;
    // An entry meant for preview only hands "V" to the layout whatever mode was asked for, and in
    // `stampaCopie` that also limits the drawing to one copy.
    call.A_stavid = voce->soloAnteprima ? QStringLiteral("V") : A_stavid;
    call.A_MIAST = A_MIAST;
    call.RIGHEintestazione = RIGHEintestazione;
    call.RIGHEdestinatario = RIGHEdestinatario;
    call.A_RS1 = A_RS1;
    call.A_RS2 = A_RS2;
    call.A_RS3 = A_RS3;
    call.A_RS4 = A_RS4;
    call.A_FIRMA = A_FIRMA;
    call.A_privacy = A_privacy;
    call.A_DATISCALI = A_DATISCALI;
    call.A_newope = A_newope;
    call.A_ncopie = A_ncopie;
    call.A_datiriepilogo = voce->riepilogoVuoto ? QString() : A_datiriepilogo;
    call.ORIEntamento = ORIEntamento;
    (*module)(call);

    if (job_) {
        if (ctx().STAMPAqualita) job_->PrintQuality = -2;
        // The copies asked for stay with this job; the next job starts from one.
    }
}

// --- caption and pages -----------------------------------------------------------------------------

void frmAnteprima::IMPOSTAtitolo() {
    if (etichetta_) {
        setWindowTitle(QStringLiteral("Anteprima") + titoloStampante(A_MIAST));
        return;
    }
    DatiTitolo dati;
    // These windows are read through properties looked up by name, so renaming one there gives no
    // build error here: the text would just come back empty. A window that is not open leaves its
    // text empty as well.
    if (Form* w = forms::existing(QStringLiteral("frmSTAclifor"))) dati.cosaSta = w->property("COSAsta").toString();
    if (Form* w = forms::existing(QStringLiteral("frmSTAprogre"))) dati.tipoProgre = w->property("TIpo").toString();
    if (Form* w = forms::existing(QStringLiteral("frmRegIva"))) dati.registroIva = w->property("Tregistro").toString();
    // The field is read only when the recordset has a current row and the field itself, since the
    // title is set again at each page change and `A_RS1` may be null.
    if (A_cosa == QLatin1String("ACQPRE") && A_RS1 && !A_RS1->EOF_() && !A_RS1->BOF() &&
        A_RS1->hasField(QStringLiteral("operazione")))
        dati.operazione = (*A_RS1)[QStringLiteral("operazione")].str();
    // Pages count from 0 here and from 1 in the title: index 0 of three pages is given as 1 and 3.
    // `titolo_` is kept without the printer's name, so choosing another printer replaces the name
    // instead of adding a second one.
    if (auto t = titoloAnteprima(A_cosa, PAGINAattuale + 1, run.NUMEROpagine, dati)) titolo_ = *t;
    setWindowTitle(titolo_ + titoloStampante(A_MIAST));
}

void frmAnteprima::mostraPagina() {
    // An index outside the vector, or a slot with no page in it, shows a blank sheet of the run's
    // size instead of failing.
    if (PAGINAattuale >= 0 && size_t(PAGINAattuale) < run.PAGINEanteprima.size() &&
        run.PAGINEanteprima[size_t(PAGINAattuale)])
        MIAimg->setPage(*run.PAGINEanteprima[size_t(PAGINAattuale)]);
    else {
        print::Page blank;
        blank.width = run.MIAimg.Width;
        blank.height = run.MIAimg.Height;
        MIAimg->setPage(blank);
    }
    // The gap is converted from twips to pixels: 50 twips at 96 dots per inch are 50 * 96 / 1440 =
    // 3.3, rounded to 3. The top follows the scroll bar, so turning pages keeps the height at
    // which the user was reading.
    MIAimg->move(qRound(MarginLeftTwips * logicalDpiX() / double(print::TwipsPerInch)), -SCvert->value());
    // Set after `setPage`, because the range depends on the height of the page now shown: 1100
    // pixels in an area of 700 leave 400 to scroll, and a page that fits leaves 0.
    SCvert->setMaximum(qMax(0, MIAimg->height() - area_->height()));
    SCvert->setPageStep(qMax(1, area_->height()));
    // "Ultima pagina" has nothing to show on the last page: grey there, its caption kept.
    if (QPushButton* b = keyButton(6))
        b->setEnabled(PAGINAattuale < run.NUMEROpagine - 1);
    IMPOSTAtitolo();
}

void frmAnteprima::CMDESC_Click() { Unload(); }

void frmAnteprima::CMDF2_Click() {
    if (PAGINAattuale == 0) MsgBox(QStringLiteral("Questa è la prima pagina."));
    PAGINAattuale = 0;
    mostraPagina();
}

void frmAnteprima::CMDF3_Click() {
    if (PAGINAattuale == 0) {
        MsgBox(QStringLiteral("Questa è la prima pagina."));
        return;
    }
    --PAGINAattuale;
    mostraPagina();
}

void frmAnteprima::CMDF5_Click() {
    // The last index is one below the count, so with three pages the key stops at index 2.
    if (PAGINAattuale >= run.NUMEROpagine - 1) {
        MsgBox(QStringLiteral("Questa è la l'ultima pagina."));
        return;
    }
    ++PAGINAattuale;
    mostraPagina();
}

void frmAnteprima::CMDF6_Click() {
    // The lower bound keeps the index at 0 if no page was counted, where the subtraction would
    // give -1.
    PAGINAattuale = qMax(0, run.NUMEROpagine - 1);
    mostraPagina();
}

// Prints stored pages as a new job on the printer chosen at this moment, without running the
// layout again. The first page's size is used for the whole job. The result is false when there is
// nothing to print or the job fails.
bool frmAnteprima::stampaPagine(const std::vector<print::Page>& pages) {
    if (pages.empty()) {
        MsgBox(QStringLiteral("Attenzione: nessuna pagina da stampare."), dialogs::vbExclamation);
        return false;
    }
    print::Printer job(A_MIAST);
    job.Width = pages.front().width;
    job.Height = pages.front().height;
    job.Cls();
    for (size_t i = 0; i < pages.size(); ++i) {
        // The page break comes before each page but the first, so the job neither starts nor ends
        // with a blank sheet.
        if (i > 0) job.NewPage();
        job.PaintPage(pages[i]);
    }
    if (!job.EndDoc()) {
        if (!job.error().isEmpty()) MsgBox(jobError(A_MIAST, job.error()), dialogs::vbCritical);
        return false;
    }
    return true;
}

void frmAnteprima::CMDF8_Click() {
    // If the current slot holds no page the list stays empty, and `stampaPagine` tells the user
    // instead of sending an empty job.
    std::vector<print::Page> pages;
    if (PAGINAattuale >= 0 && size_t(PAGINAattuale) < run.PAGINEanteprima.size() &&
        run.PAGINEanteprima[size_t(PAGINAattuale)])
        pages.push_back(*run.PAGINEanteprima[size_t(PAGINAattuale)]);
    stampaPagine(pages);
}

void frmAnteprima::CMDF9_Click() {
    // Slots without a picture (no page drawn in them) never reach the printer.
    std::vector<print::Page> pages;
    // Both limits matter: the count may be smaller than the vector, as when `Form_Load` dropped an
    // empty last page, and that page must not be printed.
    for (int i = 0; i < run.NUMEROpagine && size_t(i) < run.PAGINEanteprima.size(); ++i)
        if (run.PAGINEanteprima[size_t(i)]) pages.push_back(*run.PAGINEanteprima[size_t(i)]);
    stampaPagine(pages);
}

void frmAnteprima::CMDF10_Click() {
    const QString answer = CAMBIAstampante(QStringLiteral("SELSTA"), A_MIAST, QStringLiteral("ANTEPRI"));
    QApplication::processEvents();
    // An empty answer leaves the printer as it is and gives the focus back to the key that opened
    // the choice.
    if (answer.isEmpty()) {
        if (QPushButton* b = keyButton(10)) b->setFocus();
        return;
    }
    // The printer's name is what stands before the marker: "Ufficio--1--2" gives "Ufficio", and an
    // answer without the marker gives an empty name. `A_MIAST` changes only when a printer is
    // found for it; later prints from this window then go there.
    const int at = answer.indexOf(QLatin1String("--1--"));
    const QString name = at >= 0 ? answer.left(at) : QString();
    const QString found = applyPrinterChoice(name);
    if (!found.isEmpty()) A_MIAST = found;
    IMPOSTAtitolo();
}

void frmAnteprima::SCvert_Scroll(int value) {
    // The message is kept for a slider dragged to the bottom by hand. The wheel and the program's
    // own `setValue` calls also arrive here, but without the slider held down they just move the
    // page.
    if (value >= SCvert->maximum() && SCvert->maximum() > 0 && SCvert->isSliderDown()) {
        MsgBox(QStringLiteral("Fine pagina"));
        return;
    }
    MIAimg->move(MIAimg->x(), -value);
}

// The order counts: the new zoom changes the page's height, the height gives the range, and the
// value is then brought inside it. The page is moved explicitly because an unchanged value sends
// no signal. The two key factors undo each other, as 1.25 * 0.8 = 1.
void frmAnteprima::zoom(double factor) {
    MIAimg->setZoom(MIAimg->zoom() * factor);
    SCvert->setMaximum(qMax(0, MIAimg->height() - area_->height()));
    SCvert->setValue(qMin(SCvert->value(), SCvert->maximum()));
    MIAimg->move(MIAimg->x(), -SCvert->value());
}

// --- keys ------------------------------------------------------------------------------------------

bool frmAnteprima::eventFilter(QObject* watched, QEvent* e) {
    // With Ctrl the wheel zooms, otherwise it scrolls: a usual notch of 120 moves the page by 120
    // pixels, and the scroll bar keeps the value in range. Returning true stops the scroll area
    // from handling the wheel as well.
    if ((watched == area_ || watched == MIAimg) && e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        if (w->modifiers() & Qt::ControlModifier)
            zoom(w->angleDelta().y() > 0 ? 1.25 : 0.8);
        else
            SCvert->setValue(SCvert->value() - w->angleDelta().y());
        return true;
    }
    // A taller area needs less scrolling. If the value lies past the new maximum, the scroll bar
    // lowers it and its signal moves the page. The event then goes on to the base class.
    if (watched == area_ && e->type() == QEvent::Resize) {
        SCvert->setMaximum(qMax(0, MIAimg->height() - area_->height()));
        SCvert->setPageStep(qMax(1, area_->height()));
    }
    if (watched == txtcop && e->type() == QEvent::MouseButtonPress)
        txtcop_Click();
    return Form::eventFilter(watched, e);
}

void frmAnteprima::Form_Activate() {
    if (etichetta_) TXTNOTETI->setFocus();
}

void frmAnteprima::Form_Unload() {
    MIAimg->clear();
    // A job still open when the window goes is dropped, not printed; after a normal end `job_` is
    // already empty.
    if (job_) job_->KillDoc();
    job_.reset();
    run.printer = nullptr;
    // A thousand pages are let go as the preview closes, not by the next print's wait.
    if (!print::pagineConservate()) run = PrintRun{};
}

// --- the single window and the entry -----------------------------------------------------------------

frmAnteprima& anteprima() {
    auto* w = forms::instance<frmAnteprima>(QStringLiteral("frmAnteprima"));
    // The first call finds no window type registered under this name, so it registers how to build
    // one and asks again; later calls get the same window back.
    if (!w) {
        forms::registerForm(QStringLiteral("frmAnteprima"), [] { return new frmAnteprima; });
        w = forms::instance<frmAnteprima>(QStringLiteral("frmAnteprima"));
    }
    return *w;
}

void eseguiStampa(const PrintRequest& r) {
    frmAnteprima& w = anteprima();
    // A window still open from an earlier print is unloaded first, so that showing it loads it
    // again: the drawing is done in `Form_Load`. The request is copied in after this and before
    // `Show`, because the load reads these fields.
    if (w.isLoaded()) w.Unload();
    w.A_cosa = r.code;
    w.A_DADOVE = r.code;
    w.A_MODULO = r.module;
    w.A_origine = r.caller;
    w.A_ncopie = r.copies;
    w.A_newope = r.newOpe;
    w.A_RS1 = r.rs1;
    w.A_RS2 = r.rs2;
    w.A_RS3 = r.rs3;
    w.A_RS4 = r.rs4;
    w.A_colo = 0;
    w.A_stavid = r.mode;
    w.A_MIAST = r.printer;
    w.A_FIRMA = r.firma;
    w.A_privacy = r.privacy;
    w.setA_ORIENTAMENTO(r.orientation);
    w.A_DATISCALI = r.datiFiscali;
    w.A_datiriepilogo = r.riepilogo;
    w.Show(true);
    // The recordsets are the caller's: nothing of them stays behind in the window.
    w.A_RS1 = w.A_RS2 = w.A_RS3 = w.A_RS4 = nullptr;
}

} // namespace velmo::printing
