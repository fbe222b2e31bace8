/*
 * Maps COM numbers to host devices through a small text file, read afresh for a lookup rather than
 * kept in memory. Changing one port reads the whole map, alters one entry and writes the whole
 * file back.
 */
#include "platform/porte_seriali.h"

#include "platform/files.h"

#include <QMap>
#include <QStringList>

namespace velmo::porte {

namespace {

constexpr int kPrima = 1, kUltima = 9;

// Lines that do not fit the form are skipped, and of two lines for one port the later wins. A file
// that cannot be read gives an empty map.
QMap<int, QString> leggi() {
    QMap<int, QString> porte;
    const auto righe = files::readBytes(fileImpostazioni());
    if (!righe)
        return porte;
    for (const QString& r : QString::fromUtf8(*righe).split(QLatin1Char('\n'))) {
        const QString riga = r.trimmed();
        const int uguale = riga.indexOf(QLatin1Char('='));
        if (uguale < 0 || !riga.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // In "COM3=/dev/ttyUSB0" the "=" is at 4, so the one character from position 3 is the
        // number.
        const int n = riga.mid(3, uguale - 3).trimmed().toInt(&ok);
        const QString device = riga.mid(uguale + 1).trimmed();
        if (ok && n >= kPrima && n <= kUltima && !device.isEmpty())
            porte.insert(n, device);
    }
    return porte;
}

} // namespace

QString fileImpostazioni() { return QStringLiteral("C:\\REGCASSA.velmo"); }

QString dispositivoImpostato(int n) {
    if (n < kPrima || n > kUltima)
        return {};
    return leggi().value(n);
}

QString dispositivo(int n) {
    if (n < kPrima || n > kUltima)
        return {};
    const QString scelto = dispositivoImpostato(n);
    if (!scelto.isEmpty())
        return scelto;
    const QByteArray env = qgetenv(QStringLiteral("VELMO_COM%1").arg(n).toLatin1().constData());
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

bool impostaDispositivo(int n, const QString& device) {
    const QString d = device.trimmed();
    if (n < kPrima || n > kUltima || d.contains(QLatin1Char('\n')) || d.contains(QLatin1Char('\r')) ||
        d.contains(QLatin1Char('=')))
        return false;
    QMap<int, QString> porte = leggi();
    // An unset port reads as empty, so clearing it again also ends here without a write.
    if (porte.value(n) == d)
        return true;
    if (d.isEmpty())
        porte.remove(n);
    else
        porte.insert(n, d);
    // Only the ports in the map are written, in order of number; any other line the file held is
    // dropped.
    QByteArray testo;
    for (auto it = porte.cbegin(); it != porte.cend(); ++it)
        testo += QStringLiteral("COM%1=%2\r\n").arg(it.key()).arg(it.value()).toUtf8();
    return files::writeBytes(fileImpostazioni(), testo);
}

} // namespace velmo::porte
