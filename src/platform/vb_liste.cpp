#include "platform/vb_liste.h"

#include <QHashFunctions>

#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace velmo::vb {

namespace {

// The texts live in blocks that are never moved nor freed, so that a copy handed anywhere (a
// box, a page, another thread) stays valid for the whole run.
struct Testi {
    struct Hash {
        size_t operator()(QStringView t) const { return qHash(t); }
    };
    std::mutex guardia;
    std::unordered_set<QStringView, Hash> presenti;
    std::vector<std::unique_ptr<char16_t[]>> blocchi;
    qsizetype liberi = 0; // characters left in the last block
    qsizetype scritti = 0;
};

constexpr qsizetype kBlocco = 1 << 16;
// Bound of what is kept (four megabytes): past it a text goes on as an ordinary string.
constexpr qsizetype kMassimo = 1 << 21;

Testi& testi() {
    static Testi* t = new Testi; // never destroyed: the copies outlive every static
    return *t;
}

} // namespace

QString lastingText(const QString& t) {
    const qsizetype n = t.size();
    if (n == 0 || n >= kBlocco)
        return t;
    Testi& p = testi();
    const std::lock_guard<std::mutex> chiuso(p.guardia);
    if (const auto it = p.presenti.find(QStringView(t)); it != p.presenti.end())
        return QString::fromRawData(reinterpret_cast<const QChar*>(it->data()), it->size());
    if (p.scritti + n + 1 > kMassimo)
        return t;
    if (p.liberi < n + 1) {
        p.blocchi.push_back(std::make_unique<char16_t[]>(size_t(kBlocco)));
        p.liberi = kBlocco;
    }
    char16_t* dove = p.blocchi.back().get() + (kBlocco - p.liberi);
    std::copy_n(reinterpret_cast<const char16_t*>(t.constData()), n, dove);
    dove[n] = u'\0';
    p.liberi -= n + 1;
    p.scritti += n + 1;
    p.presenti.insert(QStringView(dove, n));
    return QString::fromRawData(reinterpret_cast<const QChar*>(dove), n);
}

} // namespace velmo::vb
