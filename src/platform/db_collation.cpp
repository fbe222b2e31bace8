// The JETNOCASE collation. Built into the program's library and into the loadable SQLite
// extension (src/tools/sqlite_jetnocase.cpp), so the archives read the same in any SQLite shell.
#include "platform/db_collation.h"

#include <QString>

namespace velmo::db {

namespace {

// --- JETNOCASE ------------------------------------------------------------------------------
// Equal when equal without case (À = à, but à ≠ a, as in Jet). Ordering puts accented letters
// beside their plain letter (e < è < f): texts are compared first without case and accents,
// then without case only. Both parts depend only on the case-folded text, so the order is total
// and agrees with equality.

QString withoutMarks(const QString& folded)
{
    bool ascii = true;
    for (QChar c : folded)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return folded;
    const QString d = folded.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d) {
        const auto cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
            continue;
        out.append(c);
    }
    return out;
}

int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

int slowCompare(const char* a, int na, const char* b, int nb)
{
    const QString fa = QString::fromUtf8(a, na).toCaseFolded();
    const QString fb = QString::fromUtf8(b, nb).toCaseFolded();
    const int primary = withoutMarks(fa).compare(withoutMarks(fb), Qt::CaseSensitive);
    if (primary != 0)
        return sign(primary);
    return sign(fa.compare(fb, Qt::CaseSensitive));
}


} // namespace

int jetNoCase(void*, int na, const void* pa, int nb, const void* pb)
{
    const auto* a = static_cast<const unsigned char*>(pa);
    const auto* b = static_cast<const unsigned char*>(pb);
    // Plain ASCII decides at the first difference; anything else goes the slow way.
    for (int i = 0;; ++i) {
        if (i == na || i == nb) {
            if (i == na && i == nb)
                return 0;
            if (i == na) {
                if (b[i] < 0x80)
                    return -1;
            } else if (a[i] < 0x80) {
                return 1;
            }
            break;
        }
        if (a[i] >= 0x80 || b[i] >= 0x80)
            break;
        const unsigned char ca = foldAscii(a[i]), cb = foldAscii(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return slowCompare(reinterpret_cast<const char*>(a), na, reinterpret_cast<const char*>(b), nb);
}

} // namespace velmo::db
