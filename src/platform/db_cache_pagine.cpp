// The page cache every connection uses: SQLite's own, with one thing kept from it.
//
// When a B-tree rebalances, it swaps two pages' numbers through the number of the page that
// holds the lock bytes (page 262 145 at 4 KB). The default cache then takes that number as its
// largest key, and the truncation every commit ends with walks its whole hash table: on a cache of
// 256 MB, 65 536 slots and every page header, a tenth of a millisecond a commit once the archive
// fills the cache. Here the parked page is given the first free number past the largest real one,
// so the truncation looks at a slot or two.
#include "db_internal.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <new>

namespace velmo::db::detail {

namespace {

sqlite3_pcache_methods2 base{};
std::atomic<quint64> spostamenti{0};

struct Cache {
    sqlite3_pcache* base = nullptr;
    unsigned piuAlta = 0; // no page of the default cache has a larger number, but the parked one
    // A page parked beyond every real one: the number the pager gave it, and the number it has here.
    sqlite3_pcache_page* parcheggiata = nullptr;
    unsigned chiesta = 0;
    unsigned data = 0;
};

Cache* cache(sqlite3_pcache* p) { return reinterpret_cast<Cache*>(p); }

void lascia(Cache* c) {
    c->parcheggiata = nullptr;
    c->chiesta = c->data = 0;
}

// The parked page given the number the pager asked for, as the default cache would hold it.
void restituisci(Cache* c) {
    if (!c->parcheggiata)
        return;
    base.xRekey(c->base, c->parcheggiata, c->data, c->chiesta);
    lascia(c);
}

// The pager puts a page of its own at the parked page's number: the parked page moves past both.
void liberaNumero(Cache* c, unsigned chiave) {
    if (c->parcheggiata && c->data == chiave) {
        const unsigned altro = (chiave > c->piuAlta ? chiave : c->piuAlta) + 1;
        base.xRekey(c->base, c->parcheggiata, c->data, altro);
        c->data = altro;
    }
}

sqlite3_pcache* xCreate(int szPage, int szExtra, int bPurgeable) {
    auto* c = new (std::nothrow) Cache;
    if (!c)
        return nullptr;
    c->base = base.xCreate(szPage, szExtra, bPurgeable);
    if (!c->base) {
        delete c;
        return nullptr;
    }
    return reinterpret_cast<sqlite3_pcache*>(c);
}

void xCachesize(sqlite3_pcache* p, int nCachesize) { base.xCachesize(cache(p)->base, nCachesize); }

int xPagecount(sqlite3_pcache* p) { return base.xPagecount(cache(p)->base); }

sqlite3_pcache_page* xFetch(sqlite3_pcache* p, unsigned key, int createFlag) {
    Cache* c = cache(p);
    if (c->parcheggiata && key == c->chiesta)
        return base.xFetch(c->base, c->data, createFlag);
    liberaNumero(c, key);
    sqlite3_pcache_page* pagina = base.xFetch(c->base, key, createFlag);
    if (pagina && key > c->piuAlta)
        c->piuAlta = key;
    return pagina;
}

void xUnpin(sqlite3_pcache* p, sqlite3_pcache_page* pagina, int discard) {
    Cache* c = cache(p);
    if (pagina == c->parcheggiata) {
        // Let go, it may be reused for another number: it no longer stands in at its own.
        if (discard)
            lascia(c);
        else
            restituisci(c);
    }
    base.xUnpin(c->base, pagina, discard);
}

void xRekey(sqlite3_pcache* p, sqlite3_pcache_page* pagina, unsigned oldKey, unsigned newKey) {
    Cache* c = cache(p);
    const unsigned da = c->parcheggiata == pagina ? c->data : oldKey;
    if (c->parcheggiata == pagina)
        lascia(c);
    if (!c->parcheggiata && newKey > c->piuAlta + 1) {
        // Parked for the length of a swap: just past every real page, not at the far number asked.
        c->parcheggiata = pagina;
        c->chiesta = newKey;
        c->data = c->piuAlta + 1;
        base.xRekey(c->base, pagina, da, c->data);
        spostamenti.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    liberaNumero(c, newKey);
    base.xRekey(c->base, pagina, da, newKey);
    if (newKey > c->piuAlta)
        c->piuAlta = newKey;
}

void xTruncate(sqlite3_pcache* p, unsigned iLimit) {
    Cache* c = cache(p);
    // Pages numbered from iLimit go: the parked one by the number the pager gave it.
    if (c->parcheggiata && (c->chiesta >= iLimit || c->data >= iLimit))
        restituisci(c);
    base.xTruncate(c->base, iLimit);
    if (iLimit > 0 && c->piuAlta >= iLimit)
        c->piuAlta = iLimit - 1;
}

void xDestroy(sqlite3_pcache* p) {
    Cache* c = cache(p);
    base.xDestroy(c->base);
    delete c;
}

void xShrink(sqlite3_pcache* p) { base.xShrink(cache(p)->base); }

} // namespace

void installaCachePagine() {
    static std::once_flag una;
    std::call_once(una, [] {
        // No statement asks SQLite how much memory it holds: counting it takes a lock of the
        // whole process on every allocation a statement makes.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_pcache_methods2 predefinita{};
        // Only before SQLite starts: once a connection opened, the cache it runs on stays.
        if (sqlite3_config(SQLITE_CONFIG_GETPCACHE2, &predefinita) != SQLITE_OK || !predefinita.xFetch)
            return;
        base = predefinita;
        sqlite3_pcache_methods2 m = predefinita;
        m.xCreate = xCreate;
        m.xCachesize = xCachesize;
        m.xPagecount = xPagecount;
        m.xFetch = xFetch;
        m.xUnpin = xUnpin;
        m.xRekey = xRekey;
        m.xTruncate = xTruncate;
        m.xDestroy = xDestroy;
        m.xShrink = xShrink;
        if (sqlite3_config(SQLITE_CONFIG_PCACHE2, &m) != SQLITE_OK)
            base = sqlite3_pcache_methods2{};
    });
}

quint64 pagineParcheggiate() { return spostamenti.load(std::memory_order_relaxed); }

} // namespace velmo::db::detail
