/*
 * Checks a message, then either writes it as a complete .eml into the outbox folder or passes its
 * parts as arguments to xdg-email. INVIAemail checks addresses, subject and attachments before a
 * message is written or a client started, and eml relies on that: it copies the addresses into
 * headers as they come and reports no unreadable file. The outbox folder is the one setting shared
 * between calls.
 */
#include "platform/mail.h"

#include "platform/dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <optional>

namespace velmo::mail {

namespace {

// Unset means that no folder has been chosen yet and the environment is still to be read; set but
// empty is a choice of its own, the mail client.
std::optional<QString>& cartella() {
    static std::optional<QString> c;
    return c;
}

// Works byte by byte, so a letter of two UTF-8 bytes becomes two escapes: "è" is C3 A8 and gives
// =C3=A8. A CR or LF standing alone is escaped too; only the pair is kept as a line break.
QByteArray quotedPrintable(const QByteArray& in) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    int colonna = 0;
    auto spezza = [&](int serve) {
        // A line may hold 76 characters, and one is kept for the "=" of a soft break. An escape
        // asks for its three at once: at column 73, 73 + 3 is 76, so the break comes before it,
        // not inside it.
        if (colonna + serve > 75) {
            out += "=\r\n";
            colonna = 0;
        }
    };
    for (qsizetype i = 0; i < in.size(); ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n') {
            out += "\r\n";
            colonna = 0;
            ++i;
            continue;
        }
        // A blank at the end of a line could be stripped on the way, so it is written as =20.
        const bool finale = i + 1 == in.size() || in[i + 1] == '\r';
        if ((c >= 33 && c <= 126 && c != '=') || (c == ' ' && !finale)) {
            spezza(1);
            out += static_cast<char>(c);
            colonna += 1;
        } else {
            spezza(3);
            out += '=';
            out += hex[c >> 4];
            out += hex[c & 15];
            colonna += 3;
        }
    }
    return out;
}

} // namespace

bool indirizzoValido(const QString& indirizzo) {
    static const QRegularExpression forma(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+")));
    if (indirizzo.size() > 254)
        return false;
    const QString a = indirizzo;
    if (a.startsWith(QLatin1Char('.')) || a.contains(QStringLiteral("..")) || a.contains(QStringLiteral(".@")))
        return false;
    return forma.match(a).hasMatch();
}

QByteArray eml(const Messaggio& m) {
    QByteArray out;
    out += "From: " + m.mittente.toUtf8() + "\r\n";
    out += "To: " + m.destinatario.toUtf8() + "\r\n";
    out += "Subject: =?UTF-8?B?" + m.oggetto.toUtf8().toBase64() + "?=\r\n";
    out += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    // Without attachments this is the whole content; with them the same block becomes the first
    // part of the multipart.
    const QByteArray corpo = "Content-Type: text/plain; charset=UTF-8\r\n"
                             "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
                             quotedPrintable(m.testo.toUtf8()) + "\r\n";
    if (m.allegati.isEmpty())
        return out + corpo;
    const QByteArray confine = "velmo-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    out += "Content-Type: multipart/mixed; boundary=\"" + confine + "\"\r\n\r\n";
    out += "--" + confine + "\r\n" + corpo;
    for (const QString& percorso : m.allegati) {
        QFile f(percorso);
        const QByteArray dati = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        const QByteArray nome = QFileInfo(percorso).fileName().toUtf8().toBase64();
        out += "--" + confine + "\r\n";
        out += "Content-Type: application/octet-stream; name=\"=?UTF-8?B?" + nome + "?=\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=\"=?UTF-8?B?" + nome + "?=\"\r\n\r\n";
        const QByteArray b64 = dati.toBase64();
        // Base64 lines are cut at 76 characters: 100 bytes give 136, written as one line of 76 and
        // one of 60.
        for (qsizetype i = 0; i < b64.size(); i += 76)
            out += b64.mid(i, 76) + "\r\n";
    }
    out += "--" + confine + "--\r\n";
    return out;
}

void impostaCartellaUscita(const QString& c) { cartella() = c; }

QString cartellaUscita() {
    // The environment is read at the first call only, and not at all once impostaCartellaUscita
    // has been called, even with an empty text.
    if (!cartella())
        cartella() = qEnvironmentVariable("VELMO_MAIL_OUTBOX");
    return *cartella();
}

bool INVIAemail(const QString& mittente, const QString& destinatario, const QString& oggetto, const QString& testo) {
    return INVIAemail(mittente, destinatario, oggetto, testo, {});
}

bool INVIAemail(const QString& mittente, const QString& destinatario, const QString& oggetto, const QString& testo,
                const QStringList& allegati) {
    // Whatever the caller checked: a malformed address or a subject that would carry a header
    // line of its own never leaves.
    for (const QString& a : {mittente, destinatario})
        if (!indirizzoValido(a)) {
            MsgBox(QStringLiteral("Attenzione: indirizzo di posta elettronica non valido: ") + a +
                   QStringLiteral(". Messaggio non inviato."));
            return false;
        }
    bool oggettoValido = !oggetto.trimmed().isEmpty();
    // A character below 32 refuses the subject, a tab included: eml encodes the subject, but the
    // mail client receives it as it stands.
    for (const QChar c : oggetto)
        if (c.unicode() < 32)
            oggettoValido = false;
    if (!oggettoValido) {
        MsgBox(QStringLiteral("Attenzione: oggetto del messaggio non valido. Messaggio non inviato."));
        return false;
    }
    for (const QString& a : allegati)
        if (!QFileInfo(a).isFile() || !QFileInfo(a).isReadable()) {
            MsgBox(QStringLiteral("Attenzione: impossibile leggere il file ") + a +
                   QStringLiteral(" da allegare. Messaggio non inviato."));
            return false;
        }
    const Messaggio m{mittente, destinatario, oggetto, testo, allegati};
    const QString uscita = cartellaUscita();
    if (!uscita.isEmpty()) {
        QDir().mkpath(uscita);
        const QString nome = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz-")) +
                             QUuid::createUuid().toString(QUuid::WithoutBraces).left(8) + QStringLiteral(".eml");
        QFile f(QDir(uscita).filePath(nome));
        // A write may only reach the buffer, so a full disk can show up first at the flush; the
        // error is asked for after it.
        const bool scritto = f.open(QIODevice::WriteOnly) && f.write(eml(m)) >= 0 && f.flush() &&
                             f.error() == QFileDevice::NoError;
        if (!scritto) {
            MsgBox(QStringLiteral("Attenzione: impossibile scrivere il messaggio per ") + destinatario +
                   QStringLiteral(" nella cartella di uscita ") + uscita + QStringLiteral(". Messaggio non inviato."));
            return false;
        }
        return true;
    }
    // Arguments go to the program as they are: no shell, so no text of the message is ever run.
    const QString client = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    QStringList argomenti{QStringLiteral("--utf8"), QStringLiteral("--subject"), oggetto, QStringLiteral("--body"), testo};
    for (const QString& a : allegati)
        argomenti << QStringLiteral("--attach") << a;
    argomenti << destinatario;
    // Success here means that the client process was started; whether the message is then sent is
    // not known.
    if (client.isEmpty() || !QProcess::startDetached(client, argomenti)) {
        MsgBox(QStringLiteral("Account di posta elettronica non definito."));
        return false;
    }
    return true;
}

} // namespace velmo::mail
