// Preview window: address labels of customers, suppliers, teachers and document recipients.
#include "printing/frmAnteprima.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "printing/destinatari.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace velmo::printing {

using namespace print;

namespace {
// Lays out and prints address labels, and runs the panel that asks for the copies, the logo and
// the notes. impostaEtichetta turns the window into that panel, Command3_Click prints through
// STAMPAetichetta, and Command1_Click offers to store changed notes before closing. A_cosa decides
// how the recipient is read and whether the notes belong to a document: for ETIVEN-C and ETIDDT-F
// they come from the noteeti field of A_RS1 and can go back there. A_RS1 has to be set before
// printing, as the recipient is read from it.
bool etichettaDocumento(const QString& code) {
    return code == QLatin1String("ETIVEN-C") || code == QLatin1String("ETIDDT-F");
}

// The company logo kept in the company record; a null picture when there is none or it cannot
// be read.
QImage logoDitta() {
    if (!ctx().DBazienda) return {};
    db::Recordset rs = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    // An empty company table and a table without the LOGODITTA column both end as "no logo", so
    // the label falls back to the sender's text.
    if (rs.EOF_() || !rs.hasField(QStringLiteral("LOGODITTA"))) return {};
    const db::FieldValue v = rs[QStringLiteral("LOGODITTA")];
    if (v.isNull()) return {};
    return QImage::fromData(v.value().toByteArray());
}
} // namespace

void frmAnteprima::impostaEtichetta() {
    etichetta_ = true;
    AZIONIeti->show();
    TXTNOTETI->show();
    lblNOTETI_->show();
    CHKLOGO->show();
    CHKLOGO->setChecked(false);
    keyBar()->setEnabled(false);
    keyBar()->hide();
    CMDtESTO->show();
    area_->hide();
    SCvert->hide();
    txtcop->setText(QStringLiteral("1"));
    // Notes are prefilled for the document codes alone; for the ANAG- codes the box starts empty,
    // so notes typed for an earlier label do not carry over.
    if (etichettaDocumento(A_cosa) && A_RS1)
        TXTNOTETI->setText((*A_RS1)[QStringLiteral("noteeti")].str());
    else
        TXTNOTETI->clear();
}

// The printer is a local object lent to the shared run through run.printer. The pointer has to be
// cleared before this call ends, because the object it points to dies with it.
void frmAnteprima::STAMPAetichetta(bool stampa) {
    RunScope scope(run);
    print::Printer job(A_MIAST);
    job.Width = run.MIAimg.Width;
    job.Height = run.MIAimg.Height;
    job.Cls();
    run.printer = &job;
    // A label is always printed: the label print knows no preview of its own.
    const QString mode = QStringLiteral("S");
    const qint32 colore = ctx().COLOREstampadati;
    try {
        run.MIAimg.font.size = 14;
        run.MIAimg.font.bold = false;
        run.MIAimg.font.name = QStringLiteral("TIMES NEW ROMAN");

        // With the mode fixed, stampa only decides whether a different destination is looked up
        // and printed. The ANAG- codes start from a registry record, not a document, so it is
        // switched off for them.
        if (A_cosa.startsWith(QLatin1String("ANAG-"))) stampa = false;

        QString destinazione;
        if (stampa && A_RS1) {
            const QString coddest = (*A_RS1)[QStringLiteral("CODDEST")].str();
            // DDD marks a destination typed freely on the document, kept in DESTLIBERA. Other
            // values are codes whose description is looked up.
            if (coddest == QLatin1String("DDD"))
                destinazione = (*A_RS1)[QStringLiteral("DESTLIBERA")].str();
            else
                destinazione = lookup::CARICAdescrALT(coddest, QStringLiteral("CD"), false, false, true);
        }

        // Thrown inside the try so that a missing record ends in the same cancel-and-message path
        // as a database error.
        if (!A_RS1) throw JetError(91, QStringLiteral("Anagrafica da stampare non indicata"));
        if (A_cosa == QLatin1String("ETIVEN-C")) {
            CARICAdestinatario(QStringLiteral("VENDITE"));
        } else if (A_cosa == QLatin1String("ANAG-CL")) {
            CARICAdestinatario(QStringLiteral("ANAGRAFICA"));
        } else {
            if (A_cosa == QLatin1String("ETIDDT-F"))
                CARICAfornitore(A_RS1, QStringLiteral("ACQUISTI"), RIGHEanagrafica, QString());
            else if (A_cosa == QLatin1String("ANAG-FO"))
                CARICAfornitore(A_RS1, QStringLiteral("ANAGRAFICA"), RIGHEanagrafica, QString());
            else
                CARICAinsegnante(*A_RS1, QStringLiteral("ANAGRAFICA"), RIGHEanagrafica);
            // The supplier and teacher loaders fill RIGHEanagrafica, while the layout below reads
            // destinatario, so rows 1, 2 and 3 are copied to slots 1, 3 and 4. Slot 5 stays empty,
            // which makes the layout print slot 4. Thirteen entries allow indexes 1 to 12.
            destinatario = QStringList(13, QString());
            destinatario[1] = RIGHEanagrafica[1];
            destinatario[3] = RIGHEanagrafica[2];
            destinatario[4] = RIGHEanagrafica[3];
        }

        // The count may hold a fraction: "2.5" gives two copies, since copia 3 exceeds it. A zero
        // or a text without a leading number lays out no label.
        const double copie = vb::Val(txtcop->text());
        for (int copia = 1; copia <= copie; ++copia) {
            run.MIAimg.Cls();
            run.MIAimg.font.size = 14;
            const long x = 50;
            long y = 50;

            QImage logo;
            long fineMittente = y;
            if (CHKLOGO->isChecked()) logo = logoDitta();
            // Tested on the picture, not on the check box: a ticked box with no readable logo
            // still prints the sender as text.
            if (!logo.isNull()) {
                STAMPAimmagine(logo, y, x, mode, A_MIAST);
            } else {
                STAMPAtesto(QStringLiteral("MITTENTE"), y, x, colore, mode, A_MIAST);
                // The postal code is printed only together with a town. With a town and no postal
                // code, the trim removes the leading blank.
                const QString citta = ditta.citta.isEmpty()
                                          ? QString()
                                          : (ditta.cap + QLatin1Char(' ') + ditta.citta).trimmed();
                // Left of the recipient's block (X 6000), read whole: a longer line in a smaller
                // type first, then on two lines (the e-mail and the web address apart).
                for (const QString& riga : {ditta.nome, ditta.indirizzo, citta, RIGHEintestazione.value(9),
                                            RIGHEintestazione.value(12)}) {
                    if (riga.isEmpty()) continue;
                    // Each row starts 350 below the y the previous one returned, the first at 400.
                    // From x 50 a width of 5850 ends at 5900, leaving 100 before the recipient's
                    // block.
                    y = STAMPAtestoRighe(riga, y + 350, x, 5850, 2, 350, 10, colore, mode, A_MIAST);
                }
                fineMittente = y;
            }

            // The recipient's block, the destination and the notes within the page, ending where the
            // documents' frames end: what the sheet holds from its margin. A name or an address too
            // long for its line goes on in a second one.
            const double fine = run.MIAimg.Width - 520;
            // With a page width of 11500, fine is 10980, largo 4980 and pieno 10930: the first
            // width is for text starting at 6000, the second for text starting at 50.
            const double largo = fine - 6000, pieno = fine - 50;
            y = 1800;
            STAMPAtesto(QStringLiteral("DESTINATARIO"), y, 6000, colore, mode, A_MIAST);
            for (const QString& riga : {destinatario[1], destinatario[3]}) {
                if (riga.isEmpty()) continue;
                y = STAMPAtestoRighe(riga, y + 350, 6000, largo, 2, 350, 10, colore, mode, A_MIAST);
            }
            y += 350;
            STAMPAtestoColonna(destinatario[5].isEmpty() ? destinatario[4] : destinatario[5], y, 6000, largo, colore, mode,
                               A_MIAST, 10);
            // Below the sender's block too, when its lines went on in second ones.
            y = std::max(y, fineMittente);

            if (stampa && !destinazione.isEmpty()) {
                y += 300;
                STAMPAtesto(QStringLiteral("Destinazione diversa"), y, 50, colore, mode, A_MIAST);
                y += 350;
                // The size is changed before ADATTAcolonna, which breaks the text by the font it
                // is given.
                if (destinazione.length() >= 80) run.MIAimg.font.size = 10;
                // A longer text goes on under itself: nothing of the address is lost.
                const QStringList righe = ADATTAcolonna(run.MIAimg.font, destinazione, pieno, 3);
                // The first row stays at y and the later ones move y down by one text height, so y
                // ends on the last row and the notes start 500 below it.
                for (int i = 0; i < righe.size(); ++i)
                    STAMPAtesto(righe[i], i == 0 ? y : y += long(run.MIAimg.TextHeight()), 50, colore, mode, A_MIAST);
            }
            // A long destination may have left the font at 10; the notes are measured and printed
            // at 14.
            run.MIAimg.font.size = 14;
            if (!TXTNOTETI->text().isEmpty()) {
                y += 500;
                const QStringList righe = ADATTAcolonna(run.MIAimg.font, TXTNOTETI->text(), pieno, 3);
                for (int i = 0; i < righe.size(); ++i)
                    STAMPAtesto(righe[i], i == 0 ? y : y += long(run.MIAimg.TextHeight()), 50, colore, mode, A_MIAST);
            }
            CAMBIApagina(mode, A_MIAST, true);
        }
        if (!job.EndDoc() && !job.error().isEmpty())
            MsgBox(QStringLiteral("Attenzione: stampa non riuscita sulla stampante %1: %2.")
                       .arg(print::printerForMessage(A_MIAST), job.error()),
                   dialogs::vbCritical);
    } catch (const ProgramEnded&) {
        // This path leaves the function at once and would miss the reset at the end.
        run.printer = nullptr;
        throw;
    } catch (const JetError& e) {
        job.KillDoc();
        MsgBox(QStringLiteral("Attenzione: etichetta non stampata: %1").arg(e.description()), dialogs::vbCritical);
    } catch (const std::exception& e) {
        job.KillDoc();
        MsgBox(QStringLiteral("Attenzione: etichetta non stampata: %1").arg(QString::fromUtf8(e.what())),
               dialogs::vbCritical);
    }
    run.printer = nullptr;
    TXTNOTETI->setFocus();
}

void frmAnteprima::Command3_Click() { STAMPAetichetta(true); }

// Each click adds one copy, "1" becoming "2". A text that is not a whole number is left as it is.
void frmAnteprima::txtcop_Click() {
    bool ok = false;
    const int n = txtcop->text().trimmed().toInt(&ok);
    if (ok) txtcop->setText(QString::number(n + 1));
}

void frmAnteprima::Command1_Click() {
    if (etichettaDocumento(A_cosa) && A_RS1) {
        const QString note = (*A_RS1)[QStringLiteral("noteeti")].str();
        if (note != TXTNOTETI->text()) {
            const int r = MsgBox(QStringLiteral("Salvare le note inserite ? "), dialogs::vbYesNo + dialogs::vbInformation);
            if (r == dialogs::vbYes) {
                try {
                    A_RS1->Edit();
                    A_RS1->set(QStringLiteral("noteeti"), TXTNOTETI->text());
                    A_RS1->Update();
                } catch (const JetError& e) {
                    A_RS1->CancelUpdate();
                    MsgBox(QStringLiteral("Attenzione: note non salvate: %1").arg(e.description()), dialogs::vbCritical);
                    // A failed save keeps the panel open, so the typed notes are not lost.
                    // Unchanged notes, a "no" and a successful save all go on to close it.
                    return;
                }
            }
        }
    }
    Unload();
}

} // namespace velmo::printing
