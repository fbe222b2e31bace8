#pragma once
// The telematic file on the sales of fiscal forms for the tax authority (supply "FORDF"):
// records of 1 900 characters in Windows-1252, each ending with "A", carriage return and line
// feed — one sender record (A), one supplier record (B), one detail record (C) per sale of the
// list and the closing record (Z).
//
// The file is composed whole in memory and reaches the disk only when every record passed its
// checks; the disk then receives it under a temporary name that replaces the file in one move.
// A value longer than its field, or a number, postcode or date that is not one, stops the file
// with a message naming the record and the field: nothing is ever cut or shifted.
#include "accounting/lista_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <QVariantMap>
#include <vector>

namespace velmo::db {
class Database;
class Recordset;
}

namespace velmo::accounting {

constexpr int kLunghezzaRecord = 1900;

// A record being composed: positions from 1, the data up to position 1897.
class RecordTelematico {
public:
    explicit RecordTelematico(QChar tipo);
    // Text upper-cased (unless told otherwise), left-aligned and blank-filled.
    void testo(int da, int larghezza, const QString& campo, const QString& valore, bool maiuscolo = true);
    // A value that must fill its field exactly (tax codes and VAT numbers as stored).
    void esatto(int da, int larghezza, const QString& campo, const QString& valore);
    // Digits only, zero-filled on the left.
    void numero(int da, int larghezza, const QString& campo, const QString& valore);
    // A date "DDMMYYYY".
    void data(int da, const QString& campo, const QDate& valore);
    // A fixed text at its place (fillers, codes).
    void fisso(int da, const QString& valore);
    // The first field that did not fit, with its message; empty while all fit.
    const QString& errore() const { return errore_; }
    // The whole record, CR LF included.
    QString chiude() const;

private:
    void metti(int da, int larghezza, const QString& campo, const QString& valore);
    QChar tipo_;
    QString dati_;
    QString errore_;
};

// A record, or the message that stopped it.
struct EsitoRecord {
    QString record;
    QString errore;
    QStringList avvisi;     // data reported and left blank (detail records)
    bool scritto = true;    // false for a detail of the document kind "09"
};

// Sender record: the company's own data ("A1" Internet, "A2" Entratel).
EsitoRecord COMPONErecordAazienda(const db::Recordset& ditta, const QString& codice);
// Sender record of an intermediary (vlm_alt kind "IT").
EsitoRecord COMPONErecordAintermediario(const db::Recordset& intermediario);
// Supplier record: the company, the reference year and quarter.
EsitoRecord COMPONErecordB(const db::Recordset& ditta, const QString& anno, const QString& trimestre);
// What the detail records read of customers, delegates, articles and form series, each read
// once for the whole pass.
class FontiDettaglio {
public:
    explicit FontiDettaglio(db::Database& db) : db_(db) {}
    db::Database& db() { return db_; }
    // The fields of a code's row (field names upper-cased), nullptr when it has none.
    const QVariantMap* cliente(const QString& codice);
    const QVariantMap* delegato(const QString& codice);
    const QVariantMap* articolo(const QString& codice);
    const QVariantMap* serie(const QString& codice);
    // The sale's fiscal-form row a list row shows (by its row number), else the operation's first.
    struct Modulo {
        qint64 operazione = 0;
        QVariant data, quantita, precodice, numinizio, numfine, delegato;
    };
    const Modulo* modulo(qint64 operazione, qint64 riga);

private:
    void caricaModuli();
    bool moduliLetti_ = false;
    std::map<qint64, Modulo> perRiga_;
    std::map<qint64, qint64> primaRiga_;   // operation -> its first fiscal-form row
    const QVariantMap* legge(std::map<QString, std::optional<QVariantMap>>& memoria, const QString& sql,
                             const QString& codice);
    db::Database& db_;
    std::map<QString, std::optional<QVariantMap>> clienti_, delegati_, articoli_, serie_;
};

// Detail record of one list row, with its progressive number.
EsitoRecord COMPONErecordC(FontiDettaglio& fonti, const QString& cflegale, int progressivo, const RigaRaggruppata& riga);
// Closing record: the one supplier record and the detail records written.
QString COMPONErecordZ(int dettagli);

// The whole file, or the first message that stopped it.
struct FileTelematico {
    QByteArray dati;
    QString errore;
    QStringList avvisi;
    int dettagli = 0;
};
FileTelematico COMPONEfile(db::Database& db, const QString& codiceInvio, const QString& anno, const QString& trimestre,
                           const std::vector<RigaRaggruppata>& righe);

// The message refusing a typed file name, or nothing: a plain name without extension (an empty
// one is refused too; the window ends on it before asking, as on a cancelled answer).
std::optional<QString> CONTROLLAnomefile(const QString& nome);
// The file "<cartella>\<nome>.txt" written whole (it replaces one of the same name); false with
// the reason, also for a name CONTROLLAnomefile refuses.
bool SCRIVEfiletelematico(const QString& cartella, const QString& nome, const QByteArray& dati, QString* errore);

} // namespace velmo::accounting
