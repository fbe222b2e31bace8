// What every connection gets: the JETNOCASE collation, a LIKE that ignores case for every
// letter, the small Jet functions the queries use, and the connection settings.
#include "platform/db_collation.h"
#include "platform/db_internal.h"

#include <QString>

#include <cmath>
#include <string>
#include <vector>

namespace velmo::db {

namespace {


// --- LIKE -----------------------------------------------------------------------------------
// SQLite's LIKE syntax (% and _, optional ESCAPE) with case folded for every letter.

constexpr char32_t AnySeq = 0xFFFFFFFF;
// Both markers lie above 0x10FFFF, the last Unicode code point, so no character of a pattern or a
// text can equal them: an escaped % stays the token '%' and is told apart from AnySeq.
constexpr char32_t AnyOne = 0xFFFFFFFE;

// UTF-8 bytes to case-folded code points, one element each, so that _ stands for one character and
// not for one byte. Pattern, text and escape all pass through here and so compare alike. Zero
// bytes give an empty string.
std::u32string folded(const unsigned char* s, int n)
{
    std::u32string out;
    bool ascii = true;
    for (int i = 0; i < n; ++i)
        if (s[i] >= 0x80) {
            ascii = false;
            break;
        }
    // In ASCII a byte is a code point: no QString is made for the common case.
    if (ascii) {
        out.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            out[size_t(i)] = foldAscii(s[i]);
        return out;
    }
    const QList<uint> u = QString::fromUtf8(reinterpret_cast<const char*>(s), n).toCaseFolded().toUcs4();
    out.assign(u.begin(), u.end());
    return out;
}

// A pattern ready to match, with the escape it was compiled under: the same pattern text gives
// other tokens under another escape, so likeFunc compares both before using a kept one.
struct LikePattern {
    std::u32string tokens;
    char32_t escape = 0;
    bool hasEscape = false;
};

// Wildcards become markers and a run of % becomes one. With the escape '\', the pattern 5\%%%
// gives '5', '%', AnySeq.
LikePattern compile(const std::u32string& pattern, bool hasEscape, char32_t escape)
{
    LikePattern p;
    p.escape = escape;
    p.hasEscape = hasEscape;
    p.tokens.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        // Tested before the wildcards, so that the character after an escape loses its special
        // meaning. An escape that ends the pattern has nothing to protect and is read by the
        // branches below.
        if (hasEscape && c == escape && i + 1 < pattern.size()) {
            p.tokens.push_back(pattern[++i]);
        } else if (c == U'%') {
            if (p.tokens.empty() || p.tokens.back() != AnySeq)
                p.tokens.push_back(AnySeq);
        } else if (c == U'_') {
            p.tokens.push_back(AnyOne);
        } else {
            p.tokens.push_back(c);
        }
    }
    return p;
}

// Walks both strings once and, on a mismatch, goes back to the last AnySeq only: an earlier one
// taking more could not help. For a%bc on "abbc", % first takes nothing, b matches and c fails on
// the second b; % then takes the first b, and bc matches the rest.
bool matches(const std::u32string& P, const std::u32string& T)
{
    size_t p = 0, t = 0, star = std::u32string::npos, mark = 0;
    while (t < T.size()) {
        if (p < P.size() && P[p] != AnySeq && (P[p] == AnyOne || P[p] == T[t])) {
            ++p;
            ++t;
        } else if (p < P.size() && P[p] == AnySeq) {
            // The run starts empty; mark is where in the text it ends so far.
            star = p++;
            mark = t;
        } else if (star != std::u32string::npos) {
            // The last AnySeq takes one more character and what follows it is tried again from
            // there.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    // The text is used up: what is left of the pattern may only stand for nothing, as the % of ab%
    // on "ab".
    while (p < P.size() && P[p] == AnySeq)
        ++p;
    return p == P.size();
}

// SQLite calls this for "text LIKE pattern", with the pattern as the first argument and the text
// as the second. A Null in any argument gives Null, not false.
void likeFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    bool hasEscape = false;
    char32_t escape = 0;
    if (argc == 3) {
        const auto* e = sqlite3_value_text(argv[2]);
        // Folded as the pattern is, or ESCAPE 'X' would never meet the x that the pattern's X
        // became. The size counts characters, so an accented letter will do, while an empty text
        // is an error.
        const std::u32string es = folded(e, sqlite3_value_bytes(argv[2]));
        if (es.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        hasEscape = true;
        escape = es[0];
    }
    // SQLite keeps this data for a pattern that is constant in the statement, so it is compiled
    // once and not at every row. The escape may still change from row to row, hence the
    // comparison.
    auto* cached = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!cached || cached->hasEscape != hasEscape || cached->escape != escape) {
        const auto* pat = sqlite3_value_text(argv[0]);
        cached = new LikePattern(compile(folded(pat, sqlite3_value_bytes(argv[0])), hasEscape, escape));
        sqlite3_set_auxdata(ctx, 0, cached, [](void* p) { delete static_cast<LikePattern*>(p); });
        // The pattern belongs to SQLite from the call above, which may already have deleted it:
        // the pointer is asked for again, never reused.
        cached = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!cached) { // auxdata refused (out of memory): match once without caching
            const auto* pat2 = sqlite3_value_text(argv[0]);
            const LikePattern once = compile(folded(pat2, sqlite3_value_bytes(argv[0])), hasEscape, escape);
            const auto* txt = sqlite3_value_text(argv[1]);
            sqlite3_result_int(ctx, matches(once.tokens, folded(txt, sqlite3_value_bytes(argv[1]))) ? 1 : 0);
            return;
        }
    }
    const auto* txt = sqlite3_value_text(argv[1]);
    sqlite3_result_int(ctx, matches(cached->tokens, folded(txt, sqlite3_value_bytes(argv[1]))) ? 1 : 0);
}

// --- Jet functions --------------------------------------------------------------------------

QString textArg(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// SQLITE_TRANSIENT makes SQLite take its own copy, since the bytes go when this returns. A null
// QString becomes an empty text, not Null.
void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Qt's upper case covers accented letters, which SQLite's built-in upper() leaves alone. A number
// is taken as its text.
void ucaseFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, textArg(argv[0]).toUpper());
}

void lcaseFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, textArg(argv[0]).toLower());
}

// NZ(x, y): y when x is Null; NZ(x): 0 when x is Null.
void nzFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The value passes through with its storage type: an integer stays an integer, a text a text.
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        return sqlite3_result_value(ctx, argv[0]);
    if (argc == 2)
        return sqlite3_result_value(ctx, argv[1]);
    sqlite3_result_int(ctx, 0);
}

// A whole number goes back as INTEGER, so VAL('12') is 12 and not 12.0. The bound is just under
// 2^53 (about 9.007e15), below which a double holds every whole number exactly; larger ones and
// fractions stay REAL.
void resultNumber(sqlite3_context* ctx, double d)
{
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
        sqlite3_result_int64(ctx, sqlite3_int64(d));
    else
        sqlite3_result_double(ctx, d);
}

// VAL(text): the leading number of the text, the dot as decimal separator.
void valFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_result_value(ctx, argv[0]);
    default: resultNumber(ctx, vb::Val(textArg(argv[0])));
    }
}

// CSTR(x): numbers as text with the decimal comma, as on an Italian workstation.
void cstrFunc(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER: return resultText(ctx, QString::number(sqlite3_value_int64(argv[0])));
    // Fifteen significant digits hide the binary remainder: 0.1 + 0.2 gives "0,3", and 12.0 gives
    // "12". QString::number writes a dot whatever the locale, so the replacement finds it. From
    // 1e15 up the text has an exponent.
    case SQLITE_FLOAT: {
        QString s = QString::number(sqlite3_value_double(argv[0]), 'g', 15);
        s.replace(u'.', u',');
        return resultText(ctx, s);
    }
    default: resultText(ctx, textArg(argv[0]));
    }
}

// SQLite's message can be freed at once: throwLast reads the error from the connection itself.
void exec(sqlite3* db, const char* sql)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        detail::throwLast(db, rc, QString::fromUtf8(sql));
}

} // namespace

void detail::registerFunctions(sqlite3* db)
{
    // The detailed codes tell apart, for example, a unique constraint from a not-null one, and
    // jetNumber takes the extended code.
    sqlite3_extended_result_codes(db, 1);
    // With these two off, a misspelt "name" in double quotes is an error instead of being read as
    // a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Deterministic lets SQLite work out a call on constants once and accept the functions in
    // indexes, so their results must depend on the arguments alone. Innocuous lets views and
    // triggers use them even where the schema is not trusted.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_collation_v2(db, "JETNOCASE", SQLITE_UTF8, nullptr, jetNoCase, nullptr);
    // Taking the name "like" redefines the LIKE operator itself, with three arguments when ESCAPE
    // is given. SQLite then no longer turns LIKE 'abc%' into a range search on an index.
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "like", 3, flags, nullptr, likeFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ucase", 1, flags, nullptr, ucaseFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "lcase", 1, flags, nullptr, lcaseFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "nz", 1, flags, nullptr, nzFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "nz", 2, flags, nullptr, nzFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "val", 1, flags, nullptr, valFunc, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cstr", 1, flags, nullptr, cstrFunc, nullptr, nullptr, nullptr);
}

void detail::applySettings(sqlite3* db)
{
    // SQLite ignores this one inside a transaction, so the settings belong before any is opened.
    exec(db, "PRAGMA foreign_keys=OFF");
    exec(db, "PRAGMA synchronous=FULL");
    // A page cache of up to 256 MB: at the default 2 MB, or at 64, a large archive's balances and
    // open items read their pages from the file again and again. It takes memory only as pages
    // are read; a memory map was no faster.
    exec(db, "PRAGMA cache_size=-262144");
}

// The order counts: the settings may meet another connection's lock, and with the timeout already
// set they wait up to five seconds instead of failing at once.
void configureConnection(sqlite3* db)
{
    detail::registerFunctions(db);
    sqlite3_busy_timeout(db, 5000);
    detail::applySettings(db);
}

} // namespace velmo::db
