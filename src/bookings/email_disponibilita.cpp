/*
 * Tells the customer by mail which booked articles are ready. The sending function checks the two
 * addresses first, then has the text built from the operation's rows in vlm_01c and hands it to
 * the mail client. An empty text is the sign that nothing is to be sent, so the two functions need
 * no other signal between them.
 */
#include "bookings/email_disponibilita.h"

#include "platform/dialogs.h"
#include "platform/mail.h"
#include "platform/vb.h"

namespace velmo::bookings {

QString testoEmailDisponibilita(db::Database& db, qint32 operazione, const QString& tipo) {
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT STATO, DESCRIZ, DATAP FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"),
        {operazione, tipo});
    QString righe;
    for (; !rs.EOF_(); rs.MoveNext()) {
        // The state is filtered here and not in the query, so rows in other states are read and
        // passed over.
        if (rs[QStringLiteral("STATO")].str() != QLatin1String("*"))
            continue;
        // Each row opens with its own line break, which also parts the first one from the
        // introduction. Even a row with an empty description leaves the text non-empty, so the
        // test after the loop really asks whether a row was accepted.
        righe += QStringLiteral("\r\n") + rs[QStringLiteral("DESCRIZ")].str().toLower() + QLatin1Char(' ');
        // A row put in the envelope without a booking date is listed without the date.
        const QDate data = rs[QStringLiteral("DATAP")].date();
        if (data.isValid())
            righe += QStringLiteral(" (prenotato in data ") + vb::dateText(data) + QLatin1Char(')');
    }
    if (righe.isEmpty())
        return {};
    return QStringLiteral("Con la presente comunichiamo che in data odierna è disponibile, presso"
                          " il nostro punto vendita, i seguenti articoli da Lei prenotato:") +
           righe;
}

bool INVIAemaildisponibilita(db::Database& db, const QString& emailAzienda, const QString& emailCliente,
                             qint32 operazione, const QString& tipo) {
    // The trimmed copies are the ones checked, shown in the messages and passed to the mail
    // client.
    const QString mittente = emailAzienda.trimmed();
    const QString destinatario = emailCliente.trimmed();
    if (mittente.isEmpty()) {
        MsgBox(QStringLiteral(
            "Impossibile inviare E-Mail, indirizzo mittente non specificato in anagrafica azienda."));
        return false;
    }
    if (destinatario.isEmpty()) {
        MsgBox(QStringLiteral("Impossibile inviare E-Mail, indirizzo destinatario non inserito."));
        return false;
    }
    if (!mail::indirizzoValido(mittente)) {
        MsgBox(QStringLiteral("Impossibile inviare E-Mail, indirizzo mittente in anagrafica azienda non "
                                       "valido: ") + mittente);
        return false;
    }
    if (!mail::indirizzoValido(destinatario)) {
        MsgBox(QStringLiteral("Impossibile inviare E-Mail, indirizzo destinatario non valido: ") +
                        destinatario);
        return false;
    }
    // Read only after both addresses pass, so a refused address costs no query.
    const QString testo = testoEmailDisponibilita(db, operazione, tipo);
    if (testo.isEmpty())
        return false;
    return mail::INVIAemail(mittente, destinatario, QStringLiteral("Disponibilità articoli"), testo);
}

} // namespace velmo::bookings
