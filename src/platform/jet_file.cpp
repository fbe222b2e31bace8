#include "platform/jet_file.h"

#include "platform/jeterror.h"

#include <QFile>

#include <mdbtools.h>

#include <memory>
#include <vector>

namespace velmo::jet_file {

namespace {

struct Chiudi {
    void operator()(MdbHandle* m) const { mdb_close(m); }
};
using Handle = std::unique_ptr<MdbHandle, Chiudi>;

Handle apri(const QString& hostPath) {
    if (formato(hostPath) != Formato::Jet)
        throw JetError(jet::NotADatabase, QStringLiteral("Il file %1 non è un database Jet.").arg(hostPath));
    const QByteArray nome = QFile::encodeName(hostPath);
    Handle h(mdb_open(nome.constData(), MDB_NOFLAGS));
    if (!h || !mdb_read_catalog(h.get(), MDB_TABLE))
        throw JetError(jet::NotADatabase, QStringLiteral("Il file %1 non si può leggere.").arg(hostPath));
    mdb_set_date_fmt(h.get(), "%Y-%m-%d %H:%M:%S");
    return h;
}

} // namespace

Formato formato(const QString& hostPath) {
    QFile f(hostPath);
    if (!f.exists())
        return Formato::Mancante;
    if (!f.open(QIODevice::ReadOnly))
        return Formato::Altro;
    const QByteArray testa = f.read(32);
    if (testa.startsWith("SQLite format 3"))
        return Formato::SQLite;
    if (testa.size() >= 19 && (testa.mid(4, 15) == "Standard Jet DB" || testa.mid(4, 15) == "Standard ACE DB"))
        return Formato::Jet;
    return Formato::Altro;
}

QStringList tabelle(const QString& hostPath) {
    Handle h = apri(hostPath);
    QStringList out;
    for (unsigned i = 0; i < h->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(h->catalog, i));
        if (e->object_type == MDB_TABLE && !mdb_is_system_table(e))
            out << QString::fromUtf8(e->object_name);
    }
    return out;
}

void leggiTabella(const QString& hostPath, const QString& tabella,
                  const std::function<void(const QStringList& colonne, const QVariantList& valori)>& riga) {
    Handle h = apri(hostPath);
    // The table by its name without regard to case, as Jet finds it.
    QByteArray nome;
    for (unsigned i = 0; i < h->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(h->catalog, i));
        if (e->object_type == MDB_TABLE && QString::fromUtf8(e->object_name).compare(tabella, Qt::CaseInsensitive) == 0)
            nome = QByteArray(e->object_name);
    }
    MdbTableDef* t = nome.isEmpty() ? nullptr : mdb_read_table_by_name(h.get(), nome.data(), MDB_TABLE);
    if (!t)
        throw JetError(jet::TableNotFound, QStringLiteral("Tabella %1 assente nel file %2.").arg(tabella, hostPath));
    std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> tab(t, mdb_free_tabledef);
    mdb_read_columns(t);
    mdb_rewind_table(t);
    const unsigned n = t->num_cols;
    QStringList colonne;
    std::vector<std::vector<char>> valori(n, std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> lunghezze(n);
    for (unsigned c = 0; c < n; ++c) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, c));
        colonne << QString::fromUtf8(col->name);
        mdb_bind_column(t, int(c + 1), valori[c].data(), &lunghezze[c]);
    }
    QVariantList r;
    while (mdb_fetch_row(t)) {
        r.clear();
        for (unsigned c = 0; c < n; ++c)
            r << (lunghezze[c] > 0 ? QVariant(QString::fromUtf8(valori[c].data(), lunghezze[c])) : QVariant());
        riga(colonne, r);
    }
}

} // namespace velmo::jet_file
