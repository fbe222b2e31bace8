// A version 2.0 archive in its own Jet file, read through libmdb (read-only: the file is
// opened without MDB_WRITABLE).
#include "yearend/archivio20.h"

#include "platform/jeterror.h"
#include "platform/vb.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include <mdbtools.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace velmo::yearend {

namespace {

constexpr int kFlagNascosta = 0x8; // a hidden object of the catalogue

// "-1234.5600" as money, digit by digit (no double on the way).
vb::Currency denaro(const QByteArray& s) {
    // The result is a whole number of ten-thousandths. For "-1234.56", intero is 1234 and frazione
    // is 56 after two digits; padding to four digits makes it 5600, and 1234 * 10000 + 5600 =
    // 12345600 is then negated. Digits after the fourth decimal are dropped, not rounded.
    qint64 intero = 0, frazione = 0;
    int cifre = 0;
    bool negativo = false, dopo = false;
    for (char c : s) {
        if (c == '-')
            negativo = true;
        else if (c == '.' || c == ',')
            dopo = true;
        else if (c >= '0' && c <= '9') {
            if (!dopo)
                intero = intero * 10 + (c - '0');
            else if (cifre < 4) {
                frazione = frazione * 10 + (c - '0');
                ++cifre;
            }
        }
    }
    for (; cifre < 4; ++cifre)
        frazione *= 10;
    const qint64 v = intero * 10000 + frazione;
    return vb::Currency::fromRaw(negativo ? -v : v);
}

// Turns the text that libmdb wrote for a column into a typed value, by the column's type. The
// order of the tests matters: yes/no first, then Null, then zero length, then the conversions.
QVariant valore(int tipo, const char* testo, int lunghezza, bool nullo) {
    const QByteArray s(testo, lunghezza);
    // Jet keeps a yes/no value in the row's null mask itself, so its null flag says No, not Null.
    // Tested after nullo, a No would be lost as Null.
    if (tipo == MDB_BOOL)
        return QVariant(s == "1" || s == "-1" || s.compare("true", Qt::CaseInsensitive) == 0);
    if (nullo)
        return QVariant();
    // A text of no length that is not Null remains a valid empty text; for other types there is
    // nothing to convert, and the value becomes Null.
    if (lunghezza <= 0)
        return tipo == MDB_TEXT || tipo == MDB_MEMO ? QVariant(QString(QLatin1String(""))) : QVariant();
    switch (tipo) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: return QVariant(s.toLongLong());
    case MDB_MONEY: return QVariant::fromValue(denaro(s));
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: {
        QByteArray t = s;
        t.replace(',', '.');
        return QVariant(t.toDouble());
    }
    case MDB_DATETIME: {
        // The pattern must match the date formats set on the handle in the constructor; a text
        // that does not parse becomes Null.
        QDateTime d = QDateTime::fromString(QString::fromLatin1(s), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case MDB_OLE:
    case MDB_BINARY: return QVariant(); // pictures and binary data are not carried over
    default: return QVariant(QString::fromUtf8(s));
    }
}

// Frees the table definition when the scope ends, also when an exception passes. It is handed on
// by reference: a copy would free the same definition twice.
struct Tabella {
    MdbTableDef* def = nullptr;
    ~Tabella() {
        if (def)
            mdb_free_tabledef(def);
    }
};

// Keeps the file open for the life of the object. The entries in voci_ belong to the handle's
// catalogue and are valid only until mdb_close; tabelle_ holds their names in the same order.
class ArchivioJet : public Archivio20 {
public:
    explicit ArchivioJet(const QString& percorso) : percorso_(percorso) {
        const QByteArray nome = QFile::encodeName(percorso);
        mdb_ = mdb_open(nome.constData(), MDB_NOFLAGS);
        if (!mdb_)
            throw JetError(jet::NotADatabase, QStringLiteral("Il file '%1' non è un archivio leggibile.").arg(percorso));
        mdb_set_date_fmt(mdb_, "%Y-%m-%d %H:%M:%S");
        mdb_set_shortdate_fmt(mdb_, "%Y-%m-%d %H:%M:%S");
        mdb_set_boolean_fmt_numbers(mdb_);
        // libmdb may write up to this size into a bound buffer, so the buffers in leggi are
        // allocated with the same constant.
        mdb_set_bind_size(mdb_, kBind);
        if (!mdb_read_catalog(mdb_, MDB_TABLE)) {
            // A constructor that throws does not run its own destructor, so the handle has to be
            // closed here.
            mdb_close(mdb_);
            mdb_ = nullptr;
            throw JetError(jet::NotADatabase, QStringLiteral("Il file '%1' non è un archivio leggibile.").arg(percorso));
        }
        for (unsigned i = 0; i < mdb_->num_catalog; ++i) {
            auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (e->object_type != MDB_TABLE || !mdb_is_user_table(e) || (e->flags & kFlagNascosta))
                continue;
            voci_.push_back(e);
            tabelle_ << QString::fromUtf8(e->object_name);
        }
    }
    ~ArchivioJet() override {
        if (mdb_)
            mdb_close(mdb_);
    }
    QString percorso() const override { return percorso_; }
    QStringList tabelle() override { return tabelle_; }
    QStringList campi(const QString& tabella) override {
        QStringList out;
        Tabella t;
        if (!apri(tabella, t))
            return out;
        for (unsigned i = 0; i < t.def->num_cols; ++i)
            out << QString::fromUtf8(static_cast<MdbColumn*>(g_ptr_array_index(t.def->columns, i))->name);
        return out;
    }
    qint64 conta(const QString& tabella) override {
        Tabella t;
        if (!apri(tabella, t))
            return 0;
        // The count is the one recorded in the table definition; no row is read for it.
        return qint64(t.def->num_rows);
    }
    // Binds a buffer to each column, then turns the texts of each fetched row into values in the
    // order of campi().
    void leggi(const QString& tabella, const std::function<bool(const QVariantList&)>& riga) override {
        Tabella t;
        if (!apri(tabella, t))
            return;
        const unsigned n = t.def->num_cols;
        std::vector<std::unique_ptr<char[]>> buffer(n);
        std::vector<int> lunghezze(n, 0);
        std::vector<int> tipi(n, 0);
        for (unsigned i = 0; i < n; ++i) {
            buffer[i] = std::make_unique<char[]>(kBind);
            tipi[i] = static_cast<MdbColumn*>(g_ptr_array_index(t.def->columns, i))->col_type;
            // Columns count from 1 in this call, from 0 in the list. libmdb keeps the addresses of
            // the buffer and the length, so neither vector may be resized while rows are fetched.
            mdb_bind_column(t.def, int(i) + 1, buffer[i].get(), &lunghezze[i]);
        }
        mdb_rewind_table(t.def);
        QVariantList valori;
        std::vector<char> nulli(n, 0);
        std::vector<MdbField> campi(std::max(256u, n));
        while (mdb_fetch_row(t.def)) {
            // The row's null mask, which the bound texts do not tell: Null or an empty text.
            std::fill(nulli.begin(), nulli.end(), 0);
            int inizio = 0;
            size_t lunghezza = 0;
            // The fetch has already moved cur_row past the row it delivered, hence the minus one.
            if (t.def->cur_row > 0 && mdb_find_row(mdb_, int(t.def->cur_row) - 1, &inizio, &lunghezza) == 0) {
                // The mask keeps the low 13 bits, the row's offset in its page; libmdb leaves flag
                // bits above them.
                const int k = mdb_crack_row(t.def, inizio & 0x1fff, lunghezza, campi.data());
                // Flags are filed under the field's column number, not its place in the list, and
                // a number outside the table's columns is passed over.
                for (int i = 0; i < k; ++i)
                    if (campi[i].colnum >= 0 && unsigned(campi[i].colnum) < n)
                        nulli[campi[i].colnum] = char(campi[i].is_null);
            }
            valori.clear();
            for (unsigned i = 0; i < n; ++i)
                valori << valore(tipi[i], buffer[i].get(), lunghezze[i], nulli[i] != 0);
            if (!riga(valori))
                break;
        }
    }

private:
    static constexpr int kBind = 65536; // the longest memo a row may hold
    // Returns false when the table is absent, which callers treat as empty, but throws when it is
    // there and cannot be read. The definition is stored in t before the columns are read, so a
    // failure there still frees it.
    bool apri(const QString& tabella, Tabella& t) {
        for (MdbCatalogEntry* e : voci_)
            if (QString::fromUtf8(e->object_name).compare(tabella, Qt::CaseInsensitive) == 0) {
                t.def = mdb_read_table(e);
                if (!t.def)
                    throw JetError(jet::Generic, QStringLiteral("Tabella %1 illeggibile.").arg(tabella));
                if (!mdb_read_columns(t.def))
                    throw JetError(jet::Generic, QStringLiteral("Campi della tabella %1 illeggibili.").arg(tabella));
                return true;
            }
        return false;
    }
    QString percorso_;
    MdbHandle* mdb_ = nullptr;
    std::vector<MdbCatalogEntry*> voci_;
    QStringList tabelle_;
};

} // namespace

// The caller owns the reader; a file that libmdb cannot open makes the constructor throw, and no
// object is returned.
std::unique_ptr<Archivio20> apriArchivioJet(const QString& percorsoHost) { return std::make_unique<ArchivioJet>(percorsoHost); }

} // namespace velmo::yearend
