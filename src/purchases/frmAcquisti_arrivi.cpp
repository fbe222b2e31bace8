// The purchase window: the loaded goods assigned to the customers' bookings, the bookings the
// load serves printed, and the customers told that their articles arrived.
#include "purchases/frmAcquisti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer_run.h"
#include "purchases/prenotazioni_carico.h"

namespace velmo::purchases {

void frmAcquisti::ASSEGNAprenotazioni() {
    if (!ctx().DBazienda || numeroOperazione() == 0)
        return;
    const QString a_capo = QStringLiteral("\r\n");
    if (MsgBox(QStringLiteral("Attenzione: Questa procedura assegna le quantità degli articoli movimentati in questa "
                              "operazione") +
                   a_capo + QStringLiteral("ai clienti che li hanno prenotati.") + a_capo +
                   QStringLiteral("L'ordine di assegnazione è quello della data di prenotazione.") + a_capo + a_capo +
                   QStringLiteral("Si vuole procedere con l'assegnazione degli articoli alle prenotazioni dei clienti ? "),
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes)
        return;
    const bool gia = ctx().DBazienda
                         ->scalar(QStringLiteral("SELECT COALESCE(ASSBUSTA, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                      .arg(tabellaTestataAcquisto(ARK_TVEN)),
                                  {numeroOperazione(), TI_PO})
                         .toBool();
    if (gia && MsgBox(QStringLiteral("Attenzione: Assegnazione già effettuata per questo carico.") + a_capo + a_capo +
                          QStringLiteral(" Si vuole comunque procedere con l'assegnazione automatica degli articoli "
                                         "caricati alle prenotazioni dei clienti ? "),
                      dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    const QString log = ctx().PERCORSOazienda + QStringLiteral("\\ALTRIDATI\\BUSTE") + TXTTESTricerca->text().trimmed();
    files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\ALTRIDATI"));
    const EsitoBuste e = purchases::ASSEGNAprenotazioni(*ctx().DBazienda, tabelle(), numeroOperazione(),
                                                        ctx().DATAlavoro, log);
    if (!e.eseguito)
        return;
    MsgBox(QStringLiteral("Elaborazione conclusa") + a_capo + a_capo + QStringLiteral("Numero ") +
               vb::Format(e.totale, QString()) + QStringLiteral(" buste assegnate."),
           dialogs::vbOKOnly);
    CMD(3)->setFocus();
}

void frmAcquisti::STAMPAprenotazionicarico() {
    if (!ctx().DBazienda || !RStesta || !RScorpo)
        return;
    db::Recordset ditta = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    const bool escludi =
        MsgBox(QStringLiteral("Escludere dalla stampa gli articoli che risultano già 'In busta' ? "),
               dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes;
    db::Recordset ditta4 = ctx().DBazienda->openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    print::STAmpe(QStringLiteral("V"), QStringLiteral("ACQPRE"), QString(), 1, QStringLiteral("ACQUISTI"), RStesta.get(),
                     RScorpo.get(), &ditta, ctx().STAMPANTEcorrente, QStringLiteral("O"),
                     escludi ? QStringLiteral("1") : QStringLiteral("0"), QString(), false, false, QString(), &ditta4);
}

void frmAcquisti::INVIAemaildisponibilita() {
    if (!ctx().DBazienda || numeroOperazione() == 0)
        return;
    purchases::INVIAemaildisponibilita(*ctx().DBazienda, tabelle(), numeroOperazione(), st.EMAILditta);
}

} // namespace velmo::purchases
