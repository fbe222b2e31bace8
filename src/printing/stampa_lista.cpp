/*
 * Captions the print keys of the list windows, lets the user change the current printer and sends
 * a list's print code to STAmpe. The window is disabled while the chooser or the print runs and
 * enabled again right after.
 */
#include "printing/stampa_lista.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/printer_run.h"

#include <QPushButton>

namespace velmo::printing {

using namespace print;

void didascalieStampaLista(Form& finestra) {
    finestra.keyButton(3)->setText(QStringLiteral("F&3 Seleziona stampante"));
    finestra.keyButton(8)->setText(QStringLiteral("F&8 Anteprima di stampa"));
    finestra.keyButton(9)->setText(QStringLiteral("F&9 Stampa"));
}

void SCEGLIEstampanteLista(Form& finestra, const QString& stampante, const QString& tipo) {
    finestra.setEnabled(false);
    const QString risposta = CAMBIAstampante(QStringLiteral("SELSTA"), stampante, tipo);
    // Enabled before the focus moves below: a button in a disabled window cannot take it.
    finestra.setEnabled(true);
    if (risposta.isEmpty()) {
        finestra.keyButton(3)->setFocus();
        return;
    }
    applyPrinterChoice(parsePrinterChoice(risposta).printer);
}

void STAMPAlistaFinestra(QWidget& finestra, const QString& modo, const QString& codice, QWidget* lista,
                         const QString& chiamante) {
    const QString m = modo == QLatin1String("S") ? modo : QStringLiteral("V");
    // This one recordset is handed to STAmpe by address in several arguments, so it must live
    // until that call returns.
    db::Recordset ditta = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    finestra.setEnabled(false);
    STAmpe(m, codice, QString(), 1, chiamante.isEmpty() ? codice : chiamante, &ditta, &ditta, &ditta, ctx().STAMPANTEcorrente, QStringLiteral("V"),
           QStringLiteral("0"), QString(), false, false, QString(), &ditta);
    finestra.setEnabled(true);
    lista->setFocus();
}

} // namespace velmo::printing
