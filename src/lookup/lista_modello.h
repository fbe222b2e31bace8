#pragma once
// Rows of the pick list and the model that feeds its view a batch at a time.
#include "platform/db.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace velmo::db {
class Cursor;
}

namespace velmo::lookup {

struct RigaLista {
    QStringList colonne;   // first column is the row's text
    QVariant tag;          // value returned when the row is chosen (Null: none)
    bool spuntata = false; // check mark of the remembered row
};

// One record of the rows' source: field names and values in field order.
struct RecordLista {
    const QStringList* campi = nullptr;
    QVariantList valori;
    int indice(const QString& nome) const; // any case; -1 when missing
    // Throws JetError 3265 when the record has no such field.
    QVariant valore(const QString& nome) const;
    QString testo(const QString& nome) const; // Null as ""
    bool ha(const QString& nome) const { return indice(nome) >= 0; }
};

// The records of a list, read once from the first to the last.
class SorgenteLista {
public:
    virtual ~SorgenteLista() = default;
    virtual const QStringList& campi() const = 0;
    // The next record's values; false at the end.
    virtual bool leggi(QVariantList& valori) = 0;
};

// From a recordset, from its current record on.
std::unique_ptr<SorgenteLista> sorgenteRecordset(db::Recordset rs);
// From a query stepped lazily over its own prepared statement.
std::unique_ptr<SorgenteLista> sorgenteQuery(db::DatabasePtr db, const QString& sql, const QVariantList& parametri);

// Rows kept as the values they were computed from, each written as its texts only when it is
// asked for: the list asks for the rows it shows (a sort, a change or a print asks for all).
class RigheDifferite {
public:
    virtual ~RigheDifferite() = default;
    virtual size_t conta() const = 0;
    virtual RigaLista riga(size_t i) const = 0;
    // Every row written, in order.
    std::vector<RigaLista> tutte() const;
};

// A text cell as a cursor reads it, kept as it is stored when that is a short ASCII text or a
// whole number and written only when its row is: most of a long list's rows never are shown.
struct TestoDifferito {
    QString testo; // any other value, as the cursor writes it, or a text made already
    char breve[15];
    qint8 n = -1; // the bytes in `breve`; kNumero: a whole number there
    static constexpr qint8 kNumero = -2;
    void leggi(const db::Cursor& rs, int col);
    void poni(const QString& t) {
        testo = t;
        n = -1;
    }
    QString scritto() const;
    bool vuoto() const { return n >= 0 ? n == 0 : n == kNumero ? false : testo.isEmpty(); }
};

class ModelloLista : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void reimposta(const QStringList& intestazioni);
    void aggiungi(std::vector<RigaLista>& righe);
    // Rows written as they are shown; the list then takes no other rows before reimposta.
    void aggiungi(std::shared_ptr<const RigheDifferite> righe);
    const RigaLista& riga(int r) const;
    void impostaCella(int r, int c, const QString& testo);
    void impostaSpunta(int r, bool on);
    int righe() const { return int(righe_.size()); }
    // Removes the rows `via` names, each run of them at once, from the last: the current row, if
    // removed, moves to the row that follows its run.
    void togli(const std::function<bool(const RigaLista&)>& via);
    // Sorts every row by the texts of a column, as text without regard to case.
    void ordina(int colonna, bool discendente);
    // Columns whose texts stand on the right (amounts and quantities).
    void allineaADestra(const QList<int>& colonne) { aDestra_ = colonne; }
    const QList<int>& aDestra() const { return aDestra_; }

    // Lazy filling: asked for more rows while the source is not at its end.
    std::function<bool()> haAltri;
    std::function<void()> leggiAltri;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // Every deferred row written: before the rows change.
    void scriveTutte();
    QStringList intestazioni_;
    mutable std::vector<RigaLista> righe_;
    std::shared_ptr<const RigheDifferite> differite_;
    mutable std::vector<char> scritte_;
    QList<int> aDestra_;
};

} // namespace velmo::lookup
