// Note rows of the sales-and-bookings window: typed one line at a time in note mode (F5 on the
// rows page, F4 saves, F5 saves and goes on, Esc ends) or recalled from the stored body notes.
#include "bookings/frmVenprenot.h"

#include "bookings/prenot_note.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/dialogs.h"

#include <QApplication>

namespace velmo::bookings {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

// Turns the row's boxes into a one-line note editor: amounts at zero, no article code, and the
// description as the only writable box. SBLOCCAcampiriga() lifts these locks, so a control locked
// here has to be unlocked there as well.
void frmVenprenot::APREnote() {
    // The operation's own note belongs to the header page, not to the rows.
    if (ANAgrafica->currentIndex() != 1) {
        azioneNonDisponibile(s("Note operazione"));
        return;
    }
    for (QLineEdit* e : {txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtqua})
        e->setText(s("0"));
    txtcodart->clear();
    Txtdes->setEnabled(true);
    Txtdes->setReadOnly(false);
    Txtdes->setFocus();
    for (QLineEdit* e : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        e->setReadOnly(true);
    LIStino->setEnabled(false);
    // The loop starts at 1, which leaves key 0 as it was: it is the way out of note mode and only
    // gets a new caption below.
    for (int k = 1; k <= 11; ++k)
        CMD(k)->setEnabled(k == 4 || k == 5);
    tasto(4, s("F4 Salva note"), true);
    tasto(5, s("F5 Altre note"), true);
    CMD(0)->setText(s("ESC Fine note"));
    // A note line takes 50 characters, against the 55 that SBLOCCAcampiriga() gives back to an
    // article description.
    Txtdes->setMaxLength(50);
    // This mode is what makes the next F5 save the line instead of asking about the archive, see
    // ESEGUEtastoF5note().
    st.MODOfinestra = s("NOTE");
    Txtdes->setFocus();
}

// Frees the boxes only. The key captions and the window mode set by APREnote() are not restored
// here.
void frmVenprenot::SBLOCCAcampiriga() {
    Txtdes->setEnabled(true);
    Txtdes->setReadOnly(false);
    for (QLineEdit* e : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        e->setReadOnly(false);
    LIStino->setEnabled(true);
    Txtdes->setMaxLength(55);
}

// Writes the text now in Txtdes as a row without article code and with zero price and discounts.
// The quantity box is not touched here; in note mode APREnote() has already set it to 0 and locked
// it.
void frmVenprenot::scriveNota() {
    txtcodart->clear();
    for (QLineEdit* e : {txtpre, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4})
        e->setText(s("0"));
    SCRIVEriga(s("F9"), s("VE"));
}

void frmVenprenot::SALVAnota() {
    scriveNota();
    ORDINAlistarighe();
    SBLOCCAcampiriga();
}

// F5 has two meanings. In note mode it stores the line, empties the box and opens note mode again
// for the next one. Otherwise it asks whether to search the archive: Yes recalls a stored note, No
// opens a blank line, and No is the default button.
void frmVenprenot::ESEGUEtastoF5note() {
    if (st.MODOfinestra == QLatin1String("NOTE")) {
        for (QLineEdit* e : {txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtqua})
            e->setText(s("0"));
        scriveNota();
        Txtdes->clear();
        APREnote();
        return;
    }
    if (MsgBox(s("Rivercare le note dall'archivio note ?"),
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbNo)
        APREnote();
    else
        RICHIAMAnotearchivio();
}

void frmVenprenot::RICHIAMAnotearchivio() {
    // The key bar is off while the search runs, so its keys cannot start another action on the
    // same row. The bar and the cursor are both restored before the result is looked at, so the
    // early returns below leave nothing disabled.
    keyBar()->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString valore, tipo = s("NOTE"), filtro = s("NC"), lista = s("h-gru"), ordine = s(" order by DES "),
                    modo = s("UGUALE"), finestra;
    int catalogo = 0, unifica = -1;
    const QString codice =
        lookup::RICERCAanagrafiche(s("des"), valore, tipo, filtro, lista, ordine, catalogo, unifica, modo, finestra);
    keyBar()->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (codice.isEmpty())
        return;
    const QStringList righe = righeNotaArchivio(*ctx().DBazienda, codice);
    if (righe.isEmpty())
        return;
    // Each archive line becomes a row of its own. An empty line is put in the box but not written,
    // so the lines "A", "" and "B" give two rows.
    for (const QString& riga : righe) {
        Txtdes->setText(riga);
        if (riga.isEmpty())
            continue;
        scriveNota();
        ORDINAlistarighe();
    }
    ORDINAlistarighe();
}

} // namespace velmo::bookings
