/*
 * Tells database files apart by their first bytes and walks the tables of a Jet file through
 * libmdb, which hands over each value as text that valore turns into a QVariant. The constructor
 * opens the file, fixes the text formats valore relies on and lists the tables in two parallel
 * lists, names and catalogue entries. The methods that read a table pass through apri, which finds
 * its entry by position and loads a definition that lives for that one call. Failures to open the
 * file or load a table leave as JetError.
 */
#include "platform/jet_file.h"

#include "platform/jeterror.h"
#include "platform/vb.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include <mdbtools.h>

#include <algorithm>
#include <vector>

namespace velmo::jet_file {

namespace {

constexpr int kFlagNascosta = 0x8; // a hidden object of the catalogue
constexpr int kBind = 65536;       // the longest memo a row may hold

// "-1234.5600" as money, digit by digit (no double on the way).
vb::Currency denaro(const QByteArray& s) {
    qint64 intero = 0, frazione = 0;
    int cifre = 0;
    bool negativo = false, dopo = false;
    for (char c : s) {
        if (c == '-')
            negativo = true;
        else if (c == '.' || c == ',')
            dopo = true;
        else if (c >= '0' && c <= '9') {
            // Digits after the fourth decimal are dropped, not rounded: "0.12349" gives 1234.
            if (!dopo)
                intero = intero * 10 + (c - '0');
            else if (cifre < 4) {
                frazione = frazione * 10 + (c - '0');
                ++cifre;
            }
        }
    }
    // A short fraction is padded to ten-thousandths: "-12.5" gives 12 and 5, the 5 becomes 5000,
    // and the raw value is -125000. The sign waits for the end, so "-0.5" keeps it although its
    // whole part is 0.
    for (; cifre < 4; ++cifre)
        frazione *= 10;
    const qint64 v = intero * 10000 + frazione;
    return vb::Currency::fromRaw(negativo ? -v : v);
}

QVariant valore(int tipo, const char* testo, int lunghezza, bool nullo) {
    const QByteArray s(testo, lunghezza);
    // Tested before the null flag, because Jet keeps a yes/no value in the row's null mask itself:
    // read as Null, one of the two answers would be lost.
    if (tipo == MDB_BOOL)
        return QVariant(s == "1" || s == "-1" || s.compare("true", Qt::CaseInsensitive) == 0);
    if (nullo)
        return QVariant();
    // With no length and no null flag, a text or memo still yields a QString; a number or a date
    // has nothing to parse and becomes Null.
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
        // This pattern must match the date formats set in the constructor; a text that does not
        // fit it becomes Null.
        QDateTime d = QDateTime::fromString(QString::fromLatin1(s), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case MDB_OLE:
    case MDB_BINARY: return QVariant();
    default: return QVariant(QString::fromUtf8(s));
    }
}

} // namespace

struct FileJet::Handle {
    MdbHandle* mdb = nullptr;
    // The entries belong to mdb and go with it, so they are not freed here.
    std::vector<MdbCatalogEntry*> voci; // the ordinary tables, as tabelle_ names them
    ~Handle() {
        if (mdb)
            mdb_close(mdb);
    }
};

struct FileJet::Tabella {
    MdbTableDef* def = nullptr;
    ~Tabella() {
        if (def)
            mdb_free_tabledef(def);
    }
};

Formato formato(const QString& hostPath) {
    QFile f(hostPath);
    if (!f.exists())
        return Formato::Mancante;
    if (!f.open(QIODevice::ReadOnly))
        return Formato::Altro;
    // The Jet name fills bytes 4 to 18, hence the test for 19 bytes below; a shorter file without
    // the SQLite mark is Altro.
    const QByteArray testa = f.read(32);
    if (testa.startsWith("SQLite format 3"))
        return Formato::SQLite;
    // A Jet file names its engine at byte 4 of its first page.
    if (testa.size() >= 19 && (testa.mid(4, 15) == "Standard Jet DB" || testa.mid(4, 15) == "Standard ACE DB"))
        return Formato::Jet;
    return Formato::Altro;
}

// A throw from here on skips ~FileJet, but h_ is already built and its destructor closes whatever
// was opened.
FileJet::FileJet(const QString& hostPath) : percorso_(hostPath), h_(std::make_unique<Handle>()) {
    const QString illeggibile = QStringLiteral("Il file %1 non si può leggere come database Jet.").arg(hostPath);
    // libmdb is handed only what begins as a Jet file.
    if (formato(hostPath) != Formato::Jet)
        throw JetError(jet::NotADatabase, illeggibile);
    const QByteArray nome = QFile::encodeName(hostPath);
    h_->mdb = mdb_open(nome.constData(), MDB_NOFLAGS);
    if (!h_->mdb)
        throw JetError(jet::NotADatabase, illeggibile);
    mdb_set_date_fmt(h_->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_shortdate_fmt(h_->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(h_->mdb);
    // The limit libmdb keeps to when it fills a bound buffer: leggi must allocate at least this
    // much for each column.
    mdb_set_bind_size(h_->mdb, kBind);
    if (!mdb_read_catalog(h_->mdb, MDB_TABLE))
        throw JetError(jet::NotADatabase, illeggibile);
    for (unsigned i = 0; i < h_->mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(h_->mdb->catalog, i));
        if (e->object_type != MDB_TABLE || !mdb_is_user_table(e) || (e->flags & kFlagNascosta))
            continue;
        // Both lists grow together, since apri uses the index of a name to pick its entry.
        h_->voci.push_back(e);
        tabelle_ << QString::fromUtf8(e->object_name);
    }
}

// Defined here, where Handle is complete, as unique_ptr needs in order to delete it.
FileJet::~FileJet() = default;

QString FileJet::tabella(const QString& nome) const {
    for (const QString& t : tabelle_)
        if (t.compare(nome, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}

void FileJet::apri(const QString& tabella, Tabella& t) {
    for (qsizetype i = 0; i < tabelle_.size(); ++i)
        if (tabelle_[i].compare(tabella, Qt::CaseInsensitive) == 0) {
            // The definition goes straight into the caller's Tabella, which frees it even when
            // reading the columns fails and this throws.
            t.def = mdb_read_table(h_->voci[size_t(i)]);
            if (!t.def || !mdb_read_columns(t.def))
                throw JetError(jet::Generic,
                               QStringLiteral("Tabella %1 illeggibile nel file %2.").arg(tabelle_[i], percorso_));
            return;
        }
    throw JetError(jet::TableNotFound, QStringLiteral("Tabella %1 assente nel file %2.").arg(tabella, percorso_));
}

QStringList FileJet::campi(const QString& tabella) {
    Tabella t;
    apri(tabella, t);
    QStringList out;
    for (unsigned i = 0; i < t.def->num_cols; ++i)
        out << QString::fromUtf8(static_cast<MdbColumn*>(g_ptr_array_index(t.def->columns, i))->name);
    return out;
}

qint64 FileJet::conta(const QString& tabella) {
    Tabella t;
    apri(tabella, t);
    // The count comes from the table's definition; no row is walked.
    return qint64(t.def->num_rows);
}

void FileJet::leggi(const QString& tabella, const std::function<bool(const QVariantList&)>& riga) {
    Tabella t;
    apri(tabella, t);
    const unsigned n = t.def->num_cols;
    std::vector<std::unique_ptr<char[]>> buffer(n);
    // Sized once and never resized: libmdb keeps the addresses of these elements and of the
    // buffers for the whole walk.
    std::vector<int> lunghezze(n, 0);
    std::vector<int> tipi(n, 0);
    for (unsigned i = 0; i < n; ++i) {
        buffer[i] = std::make_unique<char[]>(kBind);
        tipi[i] = static_cast<MdbColumn*>(g_ptr_array_index(t.def->columns, i))->col_type;
        // libmdb numbers bound columns from 1, so column 0 here is bound as 1.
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
        // The fetch has already moved cur_row past the row it read: after the first row of a page
        // it is 1 and the row is 0. If the row is not found, the flags stay 0 and valore judges by
        // length alone.
        if (t.def->cur_row > 0 && mdb_find_row(h_->mdb, int(t.def->cur_row) - 1, &inizio, &lunghezza) == 0) {
            const int k = mdb_crack_row(t.def, inizio & 0x1fff, lunghezza, campi.data());
            for (int i = 0; i < k; ++i)
                if (campi[i].colnum >= 0 && unsigned(campi[i].colnum) < n)
                    nulli[campi[i].colnum] = char(campi[i].is_null);
        }
        valori.clear();
        for (unsigned i = 0; i < n; ++i)
            valori << valore(tipi[i], buffer[i].get(), lunghezze[i], nulli[i] != 0);
        // The list is reused for the next row, so riga must copy what it wants to keep.
        if (!riga(valori))
            break;
    }
}

} // namespace velmo::jet_file
