// The mail stand-in: which addresses go out, and the .eml it writes.
#include "platform/mail.h"

#include <QByteArrayList>
#include <QString>

#include <gtest/gtest.h>

using namespace velmo;

namespace {

TEST(Posta, AddressesAndQuotedPrintableBody) {
    for (const char* buono : {"a@b.it", "mario.rossi+libri@posta.esempio.it", "X_Y@dominio-uno.com"})
        EXPECT_TRUE(mail::indirizzoValido(QString::fromUtf8(buono))) << buono;
    for (const char* cattivo : {"", "a@b", "@b.it", "a@.it", "a b@c.it", "a@b.it;c@d.it", "<a@b.it>", ".a@b.it",
                                "a..b@c.it", "a@b..it", "a@b.it\n"})
        EXPECT_FALSE(mail::indirizzoValido(QString::fromUtf8(cattivo))) << cattivo;

    const QByteArray m = mail::eml({QStringLiteral("a@b.it"), QStringLiteral("c@d.it"), QStringLiteral("Oggetto"),
                                    QStringLiteral("è = sì \r\n") + QString(80, QLatin1Char('x'))});
    const QByteArray corpo = m.mid(m.indexOf("\r\n\r\n") + 4);
    EXPECT_TRUE(corpo.startsWith("=C3=A8 =3D s=C3=AC=20\r\n")) << corpo.constData();
    for (const QByteArray& linea : corpo.split('\n'))
        EXPECT_LE(linea.size(), 77);
}

} // namespace
