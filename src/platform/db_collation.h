#pragma once
// The text collation of every archive, JETNOCASE: equal without case (accented letters too),
// accented letters ordered beside their plain letter. A sqlite3 collation callback over UTF-8.
namespace velmo::db {

// ASCII letters in lower case, other bytes as they are.
inline unsigned char foldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

int jetNoCase(void* unused, int na, const void* a, int nb, const void* b);

} // namespace velmo::db
