#include "util/pwdcripta.h"

#include "platform/jeterror.h"

#include <array>
#include <optional>

namespace velmo::util {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five codes the code page leaves undefined keep their
// C1 control character, so every code 0..255 has exactly one character and back.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<int> shiftOf(const QString& key) {
    if (key.isEmpty())
        return PWD_DEFAULT_SHIFT;
    bool ok = false;
    const int v = key.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

int ansiCode(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return '?';
}

QChar ansiChar(int code) {
    if (code >= 0x80 && code < 0xA0)
        return QChar(kHigh[code - 0x80]);
    return QChar(char16_t(code));
}

QString PWDcripta(const QString& text, QString& key, bool mode) {
    const auto shift = shiftOf(key);
    if (!shift)
        throw JetError(13, QStringLiteral("Tipo non corrispondente"));
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int code = ansiCode(text[i]) + *shift + (mode ? 0 : i + 1);
        if (code < 0 || code > 255)
            throw JetError(5, QStringLiteral("Chiamata di routine o argomento non validi"));
        out += ansiChar(code);
    }
    key = QString::number(*shift);
    return out;
}

QString PWDcripta(const QString& text, const QString& key, bool mode) {
    QString k = key;
    return PWDcripta(text, k, mode);
}

QString PWDdecripta(const QString& text, const QString& key, bool mode) {
    const auto shift = shiftOf(key);
    if (!shift)
        return {};
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int code = ansiCode(text[i]) - *shift - (mode ? 0 : i + 1);
        if (code >= 0 && code <= 255)
            out += ansiChar(code);
    }
    return out;
}

} // namespace velmo::util
