// The mail stand-in: which addresses go out, and the .eml it writes.
#include "platform/mail.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QTemporaryDir>

#include <QByteArrayList>
#include <QString>

#include <gtest/gtest.h>

using namespace velmo;

namespace {

TEST(Posta, AddressesAndQuotedPrintableBody) {
    // Plus signs, dots inside the name, underscores and hyphens in the domain are ordinary
    // characters and have to pass.
    for (const char* buono : {"a@b.it", "mario.rossi+libri@posta.esempio.it", "X_Y@dominio-uno.com"})
        EXPECT_TRUE(mail::indirizzoValido(QString::fromUtf8(buono))) << buono;
    // Each entry breaks one rule: a domain without a dot, an empty part, a blank, two addresses in
    // one string, angle brackets, a misplaced dot. The last ends in a newline, which a pattern
    // closed with $ alone would let through.
    for (const char* cattivo : {"", "a@b", "@b.it", "a@.it", "a b@c.it", "a@b.it;c@d.it", "<a@b.it>", ".a@b.it",
                                "a..b@c.it", "a@b..it", "a@b.it\n"})
        EXPECT_FALSE(mail::indirizzoValido(QString::fromUtf8(cattivo))) << cattivo;

    // The body holds an accent, a literal equals sign, a blank before the line break and a run of
    // 80 letters, too long for one encoded line.
    const QByteArray m = mail::eml({QStringLiteral("a@b.it"), QStringLiteral("c@d.it"), QStringLiteral("Oggetto"),
                                    QStringLiteral("è = sì \r\n") + QString(80, QLatin1Char('x'))});
    // The first empty line ends the headers; the 4 skips its two CR LF pairs.
    const QByteArray corpo = m.mid(m.indexOf("\r\n\r\n") + 4);
    EXPECT_TRUE(corpo.startsWith("=C3=A8 =3D s=C3=AC=20\r\n")) << corpo.constData();
    // Splitting at LF leaves the CR on the line, so 77 is the 76 characters quoted-printable
    // allows plus that CR.
    for (const QByteArray& linea : corpo.split('\n'))
        EXPECT_LE(linea.size(), 77);
}

class PostaInvio : public velmo::testing::DialogsTest {};

// Every message that does not leave says why; only a checked one reaches the outbox.
TEST_F(PostaInvio, IndirizziOggettoECartellaDiUscitaControllati) {
    QTemporaryDir uscita;
    mail::impostaCartellaUscita(uscita.path());
    // A line break inside the subject would end its header, and "Bcc:" would then read as a header
    // of its own.
    struct Caso {
        const char* mittente;
        const char* destinatario;
        const char* oggetto;
        const char* messaggio;  // nullptr: sent
    } casi[] = {
        {"libreria@esempio.it", "cliente@esempio.it", "Disponibilità articoli", nullptr},
        {"libreria@esempio.it", "a@b.it;c@d.it", "Disponibilità articoli",
         "Attenzione: indirizzo di posta elettronica non valido: a@b.it;c@d.it. Messaggio non inviato."},
        {"", "cliente@esempio.it", "Disponibilità articoli",
         "Attenzione: indirizzo di posta elettronica non valido: . Messaggio non inviato."},
        {"libreria@esempio.it", "cliente@esempio.it", "Oggetto\r\nBcc: altri@esempio.it",
         "Attenzione: oggetto del messaggio non valido. Messaggio non inviato."},
        {"libreria@esempio.it", "cliente@esempio.it", " ", "Attenzione: oggetto del messaggio non valido. Messaggio non inviato."},
    };
    int inviati = 0;
    for (const Caso& c : casi) {
        // The answer is queued before the call, because the box comes up while INVIAemail runs.
        if (c.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(c.messaggio), velmo::dialogs::vbOK);
        const bool ok = mail::INVIAemail(QString::fromUtf8(c.mittente), QString::fromUtf8(c.destinatario),
                                         QString::fromUtf8(c.oggetto), QStringLiteral("testo"));
        EXPECT_EQ(ok, c.messaggio == nullptr) << c.oggetto;
        // A true result adds 1, so with this table the count ends at 1.
        inviati += ok;
    }
    // Counting the files also shows that a refused message leaves nothing behind in the folder.
    EXPECT_EQ(QDir(uscita.path()).entryList({QStringLiteral("*.eml")}, QDir::Files).size(), inviati);
    // An outbox that cannot be written: said, and reported as not sent.
    QTemporaryDir base;
    // A plain file stands where the folder should be, so no .eml can be created beneath it,
    // whatever rights the user running the test has.
    const QString file = base.filePath(QStringLiteral("non-cartella"));
    QFile(file).open(QIODevice::WriteOnly);
    mail::impostaCartellaUscita(file);
    dlg->expectMsgBox(QStringLiteral("Attenzione: impossibile scrivere il messaggio per cliente@esempio.it"), velmo::dialogs::vbOK);
    EXPECT_FALSE(mail::INVIAemail(QStringLiteral("libreria@esempio.it"), QStringLiteral("cliente@esempio.it"),
                                  QStringLiteral("Oggetto"), QStringLiteral("testo")));
    // Both temporary folders are deleted when the test ends, so the outbox must not go on pointing
    // into them.
    mail::impostaCartellaUscita({});
    dlg->expectAllAnswered();
}

} // namespace
