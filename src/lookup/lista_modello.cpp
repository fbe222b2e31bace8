#include "lookup/lista_modello.h"

#include "platform/db_cursor.h"
#include "platform/db_internal.h"
#include "platform/jeterror.h"

#include <algorithm>
#include <cstring>

namespace velmo::lookup {

// --- RecordLista ------------------------------------------------------------------------------

int RecordLista::indice(const QString& nome) const {
    if (!campi)
        return -1;
    for (int i = 0; i < campi->size(); ++i)
        if (campi->at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RecordLista::valore(const QString& nome) const {
    const int i = indice(nome);
    if (i < 0 || i >= valori.size())
        throw JetError(jet::ItemNotFound, QStringLiteral("Elemento non trovato in questo insieme: %1").arg(nome));
    return valori.at(i);
}

QString RecordLista::testo(const QString& nome) const {
    const QVariant v = valore(nome);
    return v.isNull() || !v.isValid() ? QString() : db::FieldValue(v).str();
}

// --- sources ------------------------------------------------------------------------------------

namespace {

class DaRecordset : public SorgenteLista {
public:
    explicit DaRecordset(db::Recordset rs) : rs_(std::move(rs)), campi_(rs_.fieldNames()) {}
    const QStringList& campi() const override { return campi_; }
    bool leggi(QVariantList& valori) override {
        if (rs_.EOF_())
            return false;
        valori.clear();
        for (int i = 0; i < campi_.size(); ++i)
            valori.append(rs_.field(i).value());
        rs_.MoveNext();
        return true;
    }

private:
    db::Recordset rs_;
    QStringList campi_;
};

// Steps its own statement one record at a time, so the first rows of a long list show
// without reading the rest.
class DaQuery : public SorgenteLista {
public:
    DaQuery(db::DatabasePtr db, const QString& sql, const QVariantList& parametri) : db_(std::move(db)), sql_(sql) {
        sqlite3* h = db_->handle();
        const QByteArray testo = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(h, testo.constData(), int(testo.size()), &stmt_, nullptr);
        if (rc != SQLITE_OK)
            db::detail::throwLast(h, rc, sql);
        try {
            db::detail::bindAll(h, stmt_, parametri);
        } catch (...) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw;
        }
        const int n = sqlite3_column_count(stmt_);
        for (int i = 0; i < n; ++i) {
            campi_ << QString::fromUtf8(sqlite3_column_name(stmt_, i));
            tipi_.push_back(db::detail::kindOfDeclared(sqlite3_column_decltype(stmt_, i)));
        }
    }
    ~DaQuery() override {
        if (stmt_)
            sqlite3_finalize(stmt_);
    }
    const QStringList& campi() const override { return campi_; }
    bool leggi(QVariantList& valori) override {
        if (!stmt_)
            return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_DONE) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            return false;
        }
        if (rc != SQLITE_ROW) {
            const JetError e = db::detail::errorOf(db_->handle(), rc);
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw e;
        }
        valori.clear();
        for (int i = 0; i < campi_.size(); ++i)
            valori.append(db::detail::columnValue(stmt_, i, tipi_[size_t(i)]));
        return true;
    }

private:
    db::DatabasePtr db_;
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
    QStringList campi_;
    std::vector<db::detail::ValueKind> tipi_;
};

} // namespace

std::unique_ptr<SorgenteLista> sorgenteRecordset(db::Recordset rs) { return std::make_unique<DaRecordset>(std::move(rs)); }

std::unique_ptr<SorgenteLista> sorgenteQuery(db::DatabasePtr db, const QString& sql, const QVariantList& parametri) {
    return std::make_unique<DaQuery>(std::move(db), sql, parametri);
}

// --- deferred texts ---------------------------------------------------------------------------

void TestoDifferito::leggi(const db::Cursor& rs, int col) {
    n = -1;
    testo = QString(); // a Null reads as it
    const int tipo = rs.storedType(col);
    if (tipo == SQLITE_NULL)
        return;
    if (rs.textAsStored(col)) {
        if (tipo == SQLITE_INTEGER) {
            const qint64 v = rs.integer(col);
            std::memcpy(breve, &v, sizeof v);
            n = kNumero;
            return;
        }
        const QByteArrayView b = rs.bytes(col);
        if (b.size() <= qsizetype(sizeof breve) &&
            std::all_of(b.begin(), b.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            std::copy(b.begin(), b.end(), breve);
            n = qint8(b.size());
            return;
        }
    }
    testo = rs.text(col);
}

QString TestoDifferito::scritto() const {
    if (n == kNumero) {
        qint64 v;
        std::memcpy(&v, breve, sizeof v);
        return QString::number(v);
    }
    return n >= 0 ? QString::fromLatin1(breve, n) : testo;
}

// --- model ---------------------------------------------------------------------------------------

std::vector<RigaLista> RigheDifferite::tutte() const {
    std::vector<RigaLista> out;
    out.reserve(conta());
    for (size_t i = 0; i < conta(); ++i)
        out.push_back(riga(i));
    return out;
}

void ModelloLista::reimposta(const QStringList& intestazioni) {
    beginResetModel();
    intestazioni_ = intestazioni;
    righe_.clear();
    differite_.reset();
    scritte_.clear();
    endResetModel();
}

void ModelloLista::aggiungi(std::shared_ptr<const RigheDifferite> righe) {
    if (!righe || righe->conta() == 0)
        return;
    scriveTutte();
    const int primo = int(righe_.size());
    beginInsertRows({}, primo, primo + int(righe->conta()) - 1);
    scritte_.assign(righe_.size(), 1);
    righe_.resize(righe_.size() + righe->conta());
    scritte_.resize(righe_.size(), 0);
    differite_ = std::move(righe);
    endInsertRows();
}

const RigaLista& ModelloLista::riga(int r) const {
    const size_t i = size_t(r);
    if (differite_ && i < scritte_.size() && !scritte_[i]) {
        const size_t primo = righe_.size() - differite_->conta();
        righe_.at(i) = differite_->riga(i - primo);
        scritte_[i] = 1;
    }
    return righe_.at(i);
}

void ModelloLista::scriveTutte() {
    if (!differite_)
        return;
    for (int r = 0; r < int(righe_.size()); ++r)
        riga(r);
    differite_.reset();
    scritte_.clear();
}

void ModelloLista::aggiungi(std::vector<RigaLista>& righe) {
    if (righe.empty())
        return;
    scriveTutte();
    const int primo = int(righe_.size());
    beginInsertRows({}, primo, primo + int(righe.size()) - 1);
    // A list filled at once takes the rows as they are.
    if (righe_.empty())
        righe_.swap(righe);
    else
        for (auto& r : righe)
            righe_.push_back(std::move(r));
    endInsertRows();
    righe.clear();
}

void ModelloLista::impostaCella(int r, int c, const QString& testo) {
    if (r < 0 || r >= righe())
        return;
    scriveTutte();
    QStringList& col = righe_[size_t(r)].colonne;
    while (col.size() <= c)
        col.append(QString());
    col[c] = testo;
    emit dataChanged(index(r, c), index(r, c));
}

void ModelloLista::impostaSpunta(int r, bool on) {
    if (r < 0 || r >= righe())
        return;
    scriveTutte();
    righe_[size_t(r)].spuntata = on;
    emit dataChanged(index(r, 0), index(r, 0));
}

void ModelloLista::togli(const std::function<bool(const RigaLista&)>& via) {
    scriveTutte();
    for (int fine = righe() - 1; fine >= 0; --fine) {
        if (!via(righe_[size_t(fine)]))
            continue;
        int inizio = fine;
        while (inizio > 0 && via(righe_[size_t(inizio - 1)]))
            --inizio;
        beginRemoveRows({}, inizio, fine);
        righe_.erase(righe_.begin() + inizio, righe_.begin() + fine + 1);
        endRemoveRows();
        fine = inizio;
    }
}

void ModelloLista::ordina(int colonna, bool discendente) {
    scriveTutte();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> ordine(righe_.size());
    for (size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = int(i);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const int c = righe_[size_t(a)].colonne.value(colonna).compare(righe_[size_t(b)].colonne.value(colonna),
                                                                       Qt::CaseInsensitive);
        return discendente ? c > 0 : c < 0;
    });
    std::vector<RigaLista> ordinate;
    ordinate.reserve(righe_.size());
    std::vector<int> nuovaPosizione(righe_.size());
    for (size_t i = 0; i < ordine.size(); ++i) {
        nuovaPosizione[size_t(ordine[i])] = int(i);
        ordinate.push_back(std::move(righe_[size_t(ordine[i])]));
    }
    righe_ = std::move(ordinate);
    // The selected row follows its record to its new place.
    const QModelIndexList prima = persistentIndexList();
    QModelIndexList dopo;
    for (const QModelIndex& i : prima)
        dopo << index(nuovaPosizione[size_t(i.row())], i.column());
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ModelloLista::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(righe_.size()); }

int ModelloLista::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(intestazioni_.size()); }

QVariant ModelloLista::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= righe())
        return {};
    const RigaLista& r = riga(index.row());
    if (role == Qt::DisplayRole)
        return r.colonne.value(index.column());
    if (role == Qt::CheckStateRole && index.column() == 0 && r.spuntata)
        return Qt::Checked;
    if (role == Qt::TextAlignmentRole && aDestra_.contains(index.column()))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModelloLista::headerData(int section, Qt::Orientation o, int role) const {
    if (role == Qt::TextAlignmentRole && o == Qt::Horizontal && aDestra_.contains(section))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return intestazioni_.value(section);
    return section + 1;
}

Qt::ItemFlags ModelloLista::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool ModelloLista::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && haAltri && haAltri(); }

void ModelloLista::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid() && leggiAltri)
        leggiAltri();
}

} // namespace velmo::lookup
