#pragma once
// What the invoice layouts share when they read the archive and write columns.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <tuple>
#include <utility>

namespace velmo::printing::campi {

// Fields read as the layouts read them: Null (or a column an older archive lacks) is empty.
inline QString txt(const db::Recordset& rs, const QString& f) { return rs.hasField(f) ? rs[f].str() : QString(); }
inline vb::Currency cur(const db::Recordset& rs, const QString& f) {
    return rs.hasField(f) ? rs[f].cur() : vb::Currency();
}

// Right-aligned in a column of `n` characters; a longer number keeps all its digits.
inline QString dx(const QString& s, int n) { return s.trimmed().rightJustified(n, QLatin1Char(' ')); }
inline QString sx(const QString& s, int n) { return s.trimmed().leftJustified(n, QLatin1Char(' ')); }

// A number right-aligned in a column: the pattern applied, never cut.
inline QString numeroDx(vb::Currency v, const QString& formato, int n) { return dx(vb::Format(v, formato), n); }
// A discount as the rows print it: nothing for nought, else the pattern ("0.00" or "0").
// A discount printed whole ("0") keeps its decimals when it has any: 2,50 never reads as 3.
inline QString sconto(vb::Currency v, const QString& formato) {
    if (v.isZero()) return QString();
    if (formato == QLatin1String("0") && v.round(0) != v) return vb::Format(v, QStringLiteral("0.00"));
    return vb::Format(v, formato);
}
// Dates of a field as the prints write them: the pattern for a date, the stored text for
// anything else, empty for Null.
QString dataCampo(const db::Recordset& rs, const QString& f, const QString& formato);

// Where a party name too long for its line is cut: after the 24th character when it is a
// vowel, else after the 25th when that is one, else after the 26th.
int taglioNome(const QString& nome);
// The lines a party's name takes in an address block: up to 27 characters on one line, a
// longer one broken at the last blank before its cut, or, with no blank there, cut (taglioNome)
// with "_", and the rest whole on the next; then the name's second line, when there is one.
QStringList righeNome(const QString& nome, const QString& seconda);
// A description carried over two lines, the first of at most `taglio` characters: broken at its
// last blank in the first line's second half, else cut there with "_" to show that it goes on;
// the second line holds at most `resto` characters of what follows. A description that fits
// stays whole on the first line.
std::pair<QString, QString> dueRighe(const QString& descrizione, int taglio, int resto = 60);

// The company lines of a document heading from the heading entries (1..21): name, street,
// town, the fiscal line or lines, phone, web and e-mail; with `registri` the share-capital,
// chamber-of-commerce and register lines after them. Empty when entry 13 says "NO".
QStringList righeDitta(const QStringList& e, bool registri);

// The company logo made to fit a corner of the page (a larger one is drawn smaller, its own
// resolution raised); a null picture when the company keeps none.
QImage logoDitta(double larghezza, double altezza);

// The rate text of a VAT code, looked up once per print. An empty code has no rate to show;
// an unknown code is reported once by the lookup and the print goes on with an empty text.
class Aliquote {
public:
    QString testo(const QString& codice, bool esenzione);
    // The rate, or the code's exemption wording when the rate is nought.
    QString testoOesenzione(const QString& codice);
    // The text of a line of the VAT box: bucket 1 the document's own code with its exemption
    // wording (else its code as a rate), bucket 2 with the wording, buckets 3 to 5 as a rate;
    // a line no bucket took (0) the rate or the wording.
    QString testoCastelletto(int secchio, const QString& codice, const QString& codiceTesta);

private:
    std::map<QString, QString> cache_;
};

// True when every VAT code the document's rows take their rate from is in the table: the
// document's own code when it has one, else each article's code as dated. Otherwise the
// first row with an unknown code is named in a message and nothing of the document is
// printed.
bool codiciIvaNoti(db::Recordset* righe, const db::Recordset& testa);

// A row's price as the layouts print it: with its VAT taken out when asked (`netto`; a
// supplier's price holds none), with or without the row's discounts. A row with no VAT code at
// all (its article gone from the archive) shows its price as entered, discounted, instead of
// stopping the print.
class PrezzoRiga {
public:
    PrezzoRiga(const db::Recordset& riga, const db::Recordset& testa, const QString& ivaArticolo);
    vb::Currency prezzo() const { return prezzo_; }
    vb::Currency scorporato(bool scontato, bool netto) const;
    // The unit the row charges and its amount for `qta`, as its document's totals sum them
    // (posting::unitarioRiga, posting::importoRiga): a row keeping no VAT code of its own takes
    // its article's.
    vb::Currency unitario() const;
    vb::Currency importo(vb::Currency qta) const;
    // The VAT code whose rate the row prints: the document's forced code, else the article's.
    QString codiceAliquota() const;

private:
    const db::Recordset& riga_;
    QDate data_;
    QString ivaArticolo_, codIva_, ivaTesta_, ivaRiga_, tipo_, tqua_;
    bool defisc_ = false, senzaIva_ = false;
    vb::Currency prezzo_, variaz_;
};

} // namespace velmo::printing::campi
