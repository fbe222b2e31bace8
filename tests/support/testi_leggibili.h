#pragma once
// A text that holds UTF-8 read as Latin-1 ("contabilitÃ " for "contabilità"): the words a
// person would read garbled, on screen or on paper.
#include <QString>
#include <QStringList>

namespace velmo::testing {

// The garbled stretches of `t` (each lead letter with what follows it), empty when it reads.
// A stretch is a Latin-1 letter that leads a UTF-8 sequence (U+00C2..U+00F4) followed by as many
// characters of the upper half's first quarter (U+0080..U+00BF) as the sequence takes: "è»"
// stands in a text, "Ã¨" never does.
inline QStringList letturaLatin1(const QString& t) {
    QStringList out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        const int seguito = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
        if (seguito == 0 || i + seguito >= t.size())
            continue;
        bool tutti = true;
        for (int k = 1; k <= seguito && tutti; ++k)
            tutti = t.at(i + k).unicode() >= 0x80 && t.at(i + k).unicode() <= 0xBF;
        if (tutti)
            out << t.mid(i, seguito + 1);
    }
    return out;
}

} // namespace velmo::testing
