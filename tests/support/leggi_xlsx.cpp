#include "support/leggi_xlsx.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zlib.h>

namespace velmo::testing {

namespace {

quint32 u32(const QByteArray& b, qsizetype i) {
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 | quint32(quint8(b[i + 2])) << 16 |
           quint32(quint8(b[i + 3])) << 24;
}
quint16 u16(const QByteArray& b, qsizetype i) { return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8); }

// One member of the zip archive, through its central directory entry.
std::optional<QByteArray> voce(const QByteArray& zip, const QString& nome) {
    const qsizetype fine = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fine < 0 || fine + 22 > zip.size())
        return std::nullopt;
    const quint16 voci = u16(zip, fine + 10);
    qsizetype p = u32(zip, fine + 16);
    for (int i = 0; i < voci && p + 46 <= zip.size(); ++i) {
        if (u32(zip, p) != 0x02014b50)
            return std::nullopt;
        const quint16 metodo = u16(zip, p + 10);
        const quint32 compresso = u32(zip, p + 20), intero = u32(zip, p + 24);
        const quint16 ln = u16(zip, p + 28), lx = u16(zip, p + 30), lc = u16(zip, p + 32);
        const quint32 locale = u32(zip, p + 42);
        const QString questo = QString::fromUtf8(zip.mid(p + 46, ln));
        p += 46 + ln + lx + lc;
        if (questo != nome)
            continue;
        const qsizetype dati = locale + 30 + u16(zip, locale + 26) + u16(zip, locale + 28);
        const QByteArray grezzo = zip.mid(dati, compresso);
        if (metodo == 0)
            return grezzo;
        QByteArray fuori(qsizetype(intero), '\0');
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return std::nullopt;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(grezzo.data()));
        z.avail_in = uInt(grezzo.size());
        z.next_out = reinterpret_cast<Bytef*>(fuori.data());
        z.avail_out = uInt(fuori.size());
        const int r = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        if (r != Z_STREAM_END)
            return std::nullopt;
        return fuori;
    }
    return std::nullopt;
}

// The workbook's escape of characters XML cannot hold: "_x000D_" is a carriage return.
QString decodifica(QString t) {
    static const QRegularExpression fuga(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QRegularExpressionMatch m;
    qsizetype da = 0;
    while ((m = fuga.match(t, da)).hasMatch()) {
        const QChar c(char16_t(m.captured(1).toUShort(nullptr, 16)));
        t.replace(m.capturedStart(), m.capturedLength(), QString(c));
        da = m.capturedStart() + 1;
    }
    return t;
}

} // namespace

std::optional<QMap<QString, QString>> celleXlsx(const QString& percorsoHost) {
    QFile f(percorsoHost);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray zip = f.readAll();
    const std::optional<QByteArray> foglio = voce(zip, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (!foglio)
        return std::nullopt;
    QStringList condivise;
    if (const std::optional<QByteArray> ss = voce(zip, QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader x(*ss);
        QString corrente;
        bool dentro = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                dentro = true;
                corrente.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) {
                corrente += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                condivise << corrente;
                dentro = false;
            }
        }
    }
    QMap<QString, QString> celle;
    QXmlStreamReader x(*foglio);
    QString ref, tipo;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            tipo = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
            const QString v = x.readElementText();
            celle[ref] = decodifica(tipo == QLatin1String("s") ? condivise.value(v.toInt()) : v);
        }
    }
    if (x.hasError())
        return std::nullopt;
    return celle;
}

} // namespace velmo::testing
