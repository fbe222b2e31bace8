#pragma once
// Scrambling of short stored texts by shifting each character's 8-bit code.
// Kept for what it serves besides passwords: the network flag of the installation record,
// the catalogue's title column, and reading passwords stored by older versions.
// New user and company passwords are stored as salted hashes (app/password_hash.h).
#include <QString>

namespace velmo::util {

// The shift used when the key is empty. Stored values depend on it: never change it.
constexpr int PWD_DEFAULT_SHIFT = 23;

// Scrambles `text`. An empty `key` selects the default shift; otherwise the key is the
// text of a whole number. `key` is left holding the shift actually used.
// mode true: every character shifted by the shift; false: the character at position p
// (from 1) by shift + p. Throws JetError 5 when a shifted code leaves 0..255 (nothing is
// returned then) and JetError 13 when the key is not a whole number.
QString PWDcripta(const QString& text, QString& key, bool mode);
// Overload for callers that do not need the key back.
QString PWDcripta(const QString& text, const QString& key, bool mode);

// Unscrambles with the same key and mode. Never fails: a character whose code falls outside
// 0..255 is left out; a key that is not a whole number gives an empty text.
QString PWDdecripta(const QString& text, const QString& key, bool mode);

// The 8-bit code page (Windows-1252) the codes are taken in: the code of a character
// (63, "?", for one outside the code page) and the character of a code 0..255.
int ansiCode(QChar c);
QChar ansiChar(int code);

} // namespace velmo::util
