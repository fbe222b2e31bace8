#pragma once
// What the invoice layouts share when they read the archive and write columns.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

#include <map>

namespace velmo::printing::campi {

// Fields read as the layouts read them: Null (or a column an older archive lacks) is empty.
inline QString txt(const db::Recordset& rs, const QString& f) { return rs.hasField(f) ? rs[f].str() : QString(); }
inline vb::Currency cur(const db::Recordset& rs, const QString& f) {
    return rs.hasField(f) ? rs[f].cur() : vb::Currency();
}

// Right-aligned in a column of `n` characters; a longer number keeps all its digits.
inline QString dx(const QString& s, int n) { return s.trimmed().rightJustified(n, QLatin1Char(' ')); }
inline QString sx(const QString& s, int n) { return s.trimmed().leftJustified(n, QLatin1Char(' ')); }

// The rate text of a VAT code, looked up once per print. An empty code has no rate to show;
// an unknown code is reported once by the lookup and the print goes on with an empty text.
class Aliquote {
public:
    QString testo(const QString& codice, bool esenzione);
    // The rate, or the code's exemption wording when the rate is nought.
    QString testoOesenzione(const QString& codice);

private:
    std::map<QString, QString> cache_;
};

// A row's price as the layouts print it: with its VAT taken out when asked (`netto`), with or
// without the row's discounts. A row with no VAT code at all (its article gone from the
// archive) shows its price as entered, discounted, instead of stopping the print.
class PrezzoRiga {
public:
    PrezzoRiga(const db::Recordset& riga, const db::Recordset& testa, const QString& ivaArticolo);
    vb::Currency prezzo() const { return prezzo_; }
    vb::Currency scorporato(bool scontato, bool netto) const;
    // The VAT code whose rate the row prints: the document's forced code, else the article's.
    QString codiceAliquota() const;

private:
    const db::Recordset& riga_;
    QDate data_;
    QString ivaArticolo_, codIva_, ivaTesta_;
    bool defisc_ = false, senzaIva_ = false;
    vb::Currency prezzo_, variaz_;
};

} // namespace velmo::printing::campi
