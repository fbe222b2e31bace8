#pragma once
// The desktop's mail client: a message is written as a standard .eml and handed to the mail
// client with xdg-email, or, when an outbox folder is set (tests, or a workstation without a
// mail client), left in that folder instead.
#include <QString>
#include <QStringList>

namespace velmo::mail {

// A single plain address ("nome@dominio.it"): one "@", something before it, a dotted domain
// after it, no blanks, separators or header characters (which would smuggle extra recipients or
// headers into the message).
bool indirizzoValido(const QString& indirizzo);

struct Messaggio {
    QString mittente;
    QString destinatario;
    QString oggetto;
    QString testo; // plain text, lines separated by CR LF
    QStringList allegati; // host paths of files sent with it
};

// The message as an .eml file (UTF-8, quoted-printable body, encoded subject).
QByteArray eml(const Messaggio& m);

// The outbox folder (host path); empty: messages go to the mail client. At start it is taken
// from the VELMO_MAIL_OUTBOX environment variable.
void impostaCartellaUscita(const QString& cartella);
QString cartellaUscita();

// Sends one message without a dialog. Addresses and subject are checked first; every failure
// is said ("Account di posta elettronica non definito." when no mail client can be started).
// Returns whether the message left (was handed to the client or written to the outbox).
bool INVIAemail(const QString& mittente, const QString& destinatario, const QString& oggetto, const QString& testo);
// The same with files attached; a file that cannot be read is said and nothing leaves.
bool INVIAemail(const QString& mittente, const QString& destinatario, const QString& oggetto, const QString& testo,
                const QStringList& allegati);

} // namespace velmo::mail
