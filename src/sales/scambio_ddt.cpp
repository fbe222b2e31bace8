/*
 * Carries the rows of a sales delivery note from one shop to another as fixed-width text lines,
 * and loads such a file into a purchase of the receiving shop. On export, the layout writer turns
 * each row, with its article's data when the shop has the article, into one line, and the file is
 * written only after all lines have been built. On import, the lines are parsed whole into memory
 * and checked against this shop's archive before one transaction writes the purchase rows,
 * articles, package stock, counters and the file's fingerprint. Writer and reader share no table
 * of positions, so a change of width on one side must be made on the other, together with the two
 * line lengths.
 */
#include "sales/scambio_ddt.h"

#include "articles/progressivi.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "posting/magazzino_comune.h"
#include "posting/movimenta_magazzino.h"
#include "posting/riga_magazzino.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <set>
#include <tuple>

namespace velmo::sales::scambio {

using vb::Currency;

namespace {

const QString A_CAPO = QStringLiteral("\r\n");

// Where the row part ends and the article part begins; the lengths of the two kinds of row line.
constexpr int FINE_RIGA = 172;
// The article part adds 373 characters to the 172 of the row: four descriptions of 55 and five
// prices of 15 make 295, and the remaining fields make 78. leggiRiga refuses a non-blank article
// part on a shorter line.
constexpr int CON_ARTICOLO = 545;
constexpr int RIEMPITIVO = 250; // the blanks standing for an article the sender does not know

// Internal exception whose text is already worded for the user. ESPORTAsufile and leggiFile catch
// it and turn it into the error field of their results, so it does not reach their callers.
struct Errore {
    QString testo;
};

// A line break or tab inside a description would break the line apart at the other shop.
QString campoTesto(const QString& valore, int larghezza) {
    // Each control character becomes one blank, so the length stays the same; the text is then
    // padded or cut to exactly the field's width, which keeps the following fields at their
    // positions.
    QString t = valore;
    for (QChar& c : t)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return t.leftJustified(larghezza, QLatin1Char(' '), true);
}

// The fallback code gives the rows a store even when the setting is blank.
QString depositoPrincipale() {
    const QString d = ctx().DEPOSITOprincipale.trimmed();
    return d.isEmpty() ? QStringLiteral("DP") : d;
}

// The list price of the row's variant or lot, zero for a standard article.
Currency listinoVariante(db::Database& db, const QString& codice, const QString& tart, const QString& numper) {
    // The caller passes `tart` in upper case, as these comparisons are exact.
    if (tart.isEmpty() || tart == QLatin1String("D"))
        return {};
    QString sql = QStringLiteral("SELECT LISTINO FROM vlm_01e WHERE CODICE = ? AND NUMPER = ?");
    QVariantList p{codice, numper};
    // Kind "A" is stored as variant type "AB" and "L" as "LO". The other kinds are looked up by
    // article and variant alone, the same rule scriveArticolo follows when it stores this price at
    // the other shop.
    if (tart == QLatin1String("A") || tart == QLatin1String("L")) {
        sql += QStringLiteral(" AND TIPOVARIANTE = ?");
        p << (tart == QLatin1String("A") ? QStringLiteral("AB") : QStringLiteral("LO"));
    }
    return db::FieldValue(db.scalar(sql + QStringLiteral(" LIMIT 1"), p)).cur();
}

// Builds one line by appending fields with no separator, so the order of the calls is the layout
// itself. An overlong description is cut, whereas an overlong code or a number that does not fit
// throws Errore and so stops the whole export.
class Riga {
public:
    explicit Riga(int numrig) : numrig_(numrig) {}
    // A description: cut to its field.
    void testo(const QString& v, int w) { s_ += campoTesto(v, w); }
    // A code: the other shop must read it whole.
    void codice(const QString& v, int w, const char* campo) {
        if (v.size() > w)
            throw Errore{QStringLiteral("Attenzione: %1 ha un codice più lungo di quanto il file possa contenere "
                                        "(%2 \"%3\", al massimo %4 caratteri).")
                             .arg(dove(), QString::fromUtf8(campo), v)
                             .arg(w)};
        s_ += campoTesto(v, w);
    }
    // An amount that does not fit is refused, since dropping digits would give the other shop a
    // different figure.
    void numero(Currency v, int w, int d, const char* campo) {
        const auto n = campoNumero(v, w, d);
        if (!n)
            throw Errore{QStringLiteral("Attenzione: %1 ha un valore che il file non può contenere (%2).")
                             .arg(dove(), QString::fromUtf8(campo))};
        s_ += *n;
    }
    const QString& str() const { return s_; }

private:
    // Number 0 stands for the header line, so its errors speak of the document and not of a row.
    QString dove() const {
        return numrig_ > 0 ? QStringLiteral("la riga %1 del documento").arg(numrig_) : QStringLiteral("il documento");
    }
    int numrig_;
    QString s_;
};

// Writes characters 1 to 172 from the document row, then either the article part or the filler.
// The widths must add up to the positions leggiRiga reads: code 10 and description 55 put the
// price at 66, and its 15 characters put the quantity at 81.
QString rigaFile(db::Database& db, const db::Recordset& r) {
    const int numrig = r[QStringLiteral("NUMRIG")].toInt();
    const QString codice = r[QStringLiteral("CODICE")].str();
    Riga riga(numrig);
    riga.codice(codice, 10, "codice articolo");
    riga.testo(r[QStringLiteral("DESCRIZ")].str(), 55);
    riga.numero(r[QStringLiteral("PREZZO")].cur(), 15, 4, "prezzo");
    riga.numero(r[QStringLiteral("QUA")].cur(), 15, 4, "quantità");
    // Five characters with two decimals hold at most 99,99. A discount of 100 would need the six
    // characters of "100,00" and is refused.
    for (const char* sc : {"SCO1", "SCO2", "SCO3", "SCO4"})
        riga.numero(r[QLatin1String(sc)].cur(), 5, 2, "sconto");
    // These two characters fill positions 116 and 117. leggiRiga does not read them, but the
    // fields after them depend on their width.
    riga.codice(r[QStringLiteral("TIPO")].str(), 2, "tipo documento");
    riga.codice(r[QStringLiteral("TQUA")].str(), 2, "tipo movimento");
    riga.codice(r[QStringLiteral("FORNIT")].str(), 5, "fornitore");
    riga.codice(r[QStringLiteral("PRODUT")].str(), 5, "produttore");
    riga.codice(r[QStringLiteral("CODIVA")].str(), 3, "codice iva");
    riga.codice(r[QStringLiteral("BC")].str(), 13, "barcode");
    riga.numero(r[QStringLiteral("COLLI")].cur(), 5, 0, "colli");
    const QString numper = r[QStringLiteral("NUMPER")].str();
    riga.codice(numper, 15, "variante");
    riga.codice(r[QStringLiteral("TMOV")].str(), 2, "tipo riga");
    riga.codice(r[QStringLiteral("TIPOF")].str(), 2, "tasto riga");
    riga.codice(r[QStringLiteral("MAGA")].str(), 3, "deposito");

    db::Recordset a;
    if (!codice.isEmpty())
        a = db.openRecordset(QStringLiteral("SELECT DESCRIZ, DESCRIZ1, DESCRIZ2, DESCRIZ3, PREZZO, PREZZO2, PREZZO3, PREZZO4, "
                                            "PREZZO5, CODICECASA, PREZZOA, UM, CODICEGRU, TART, PREZZOU, ANNOARTFISC, "
                                            "PRECODICE, CODIVA FROM vlm_art WHERE CODICE = ?"),
                             {codice});
    if (codice.isEmpty() || a.eof())
        return riga.str() + QString(RIEMPITIVO, QLatin1Char(' '));
    for (const char* d : {"DESCRIZ", "DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
        riga.testo(a[QLatin1String(d)].str(), 55);
    for (const char* p : {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"})
        riga.numero(a[QLatin1String(p)].cur(), 15, 4, "prezzo di vendita");
    riga.codice(a[QStringLiteral("CODICECASA")].str(), 16, "codice casa");
    riga.numero(a[QStringLiteral("PREZZOA")].cur(), 15, 4, "prezzo di acquisto");
    riga.codice(a[QStringLiteral("UM")].str(), 2, "unità di misura");
    riga.codice(a[QStringLiteral("CODICEGRU")].str(), 3, "gruppo merceologico");
    // The upper-case form serves only the price lookup below; the file receives the kind as the
    // archive stores it.
    const QString tart = a[QStringLiteral("TART")].str().toUpper();
    riga.codice(a[QStringLiteral("TART")].str(), 1, "tipo articolo");
    riga.numero(a[QStringLiteral("PREZZOU")].cur(), 15, 4, "prezzo dell'usato");
    riga.codice(a[QStringLiteral("ANNOARTFISC")].str(), 4, "anno articolo fiscale");
    riga.codice(a[QStringLiteral("PRECODICE")].str(), 4, "precodice");
    riga.codice(a[QStringLiteral("CODIVA")].str(), 3, "codice iva dell'articolo");
    riga.numero(listinoVariante(db, codice, tart, numper), 15, 4, "listino della variante");
    return riga.str();
}

// --- reading --------------------------------------------------------------------------------

class Lettore {
public:
    Lettore(const QString& riga, int numero) : riga_(riga), numero_(numero) {}
    // Positions count from 1, as in the layout: testo(11, 55) takes characters 11 to 65, which are
    // indexes 10 to 64.
    QString testo(int da, int larghezza) const { return riga_.mid(da - 1, larghezza).trimmed(); }
    // A number as the pictures write it: digits, at most one decimal comma, nothing else.
    Currency numero(int da, int larghezza) const {
        // The slice is not trimmed, so a blank inside a number field fails the pattern. This also
        // exposes a line whose fields have shifted, because the writer pads numbers with zeros and
        // not with blanks.
        const QString t = riga_.mid(da - 1, larghezza);
        static const QRegularExpression forma(QStringLiteral("^[0-9]+(,[0-9]+)?$"));
        bool ok = forma.match(t).hasMatch();
        const Currency c = ok ? Currency::parse(t, &ok) : Currency();
        if (!ok)
            throw Errore{QStringLiteral("Attenzione: la riga %1 del file ha un numero non valido (\"%2\").")
                             .arg(numero_)
                             .arg(t.trimmed())};
        return c;
    }

private:
    // Held by reference: the line must outlive the reader, as it does in leggiRiga.
    const QString& riga_;
    int numero_;
};

// Parses one line by the positions rigaFile wrote, throwing Errore at the first thing that does
// not fit. `numero` is the line's number in the file, counted from 1, and is kept in the result
// for later messages.
RigaFile leggiRiga(const QString& testo, int numero) {
    if (testo.size() < FINE_RIGA)
        throw Errore{QStringLiteral("Attenzione: la riga %1 del file è incompleta.").arg(numero)};
    for (QChar c : testo)
        if (c.unicode() < 0x20)
            throw Errore{QStringLiteral("Attenzione: la riga %1 del file contiene caratteri non validi.").arg(numero)};
    const Lettore l(testo, numero);
    RigaFile r;
    r.linea = numero;
    r.codice = l.testo(1, 10);
    r.descriz = l.testo(11, 55);
    r.prezzo = l.numero(66, 15);
    r.qua = l.numero(81, 15);
    // The four discounts start at 96, 101, 106 and 111.
    for (int i = 0; i < 4; ++i)
        r.sco[i] = l.numero(96 + 5 * i, 5);
    r.tqua = l.testo(118, 2);
    r.fornit = l.testo(120, 5);
    r.produt = l.testo(125, 5);
    r.codiva = l.testo(130, 3);
    r.bc = l.testo(133, 13);
    const Currency colli = l.numero(146, 5);
    // The field's pattern admits a decimal comma, so "001,5" parses as a number and has to be
    // refused here, before the conversion to int would drop the half.
    if (colli.round(0) != colli)
        throw Errore{QStringLiteral("Attenzione: la riga %1 del file ha un numero di colli non valido.").arg(numero)};
    // The raw value counts ten-thousandths: "00012" gives 120000, and 120000 / 10000 is 12.
    r.colli = int(colli.raw() / 10000);
    r.numper = l.testo(151, 15);
    r.tmov = l.testo(166, 2);
    r.tipof = l.testo(168, 2);
    r.maga = l.testo(170, 3);
    // This test must come before the length check below, since a line with the filler is only 422
    // characters long. A genuine article part is never blank, because its number fields hold at
    // least zeros.
    if (testo.mid(FINE_RIGA).trimmed().isEmpty())
        return r; // the filler: the sender does not know the article
    if (testo.size() < CON_ARTICOLO)
        throw Errore{QStringLiteral("Attenzione: la riga %1 del file è incompleta.").arg(numero)};
    r.conArticolo = true;
    // Without a code there would be no key under which scriveArticolo could store the article.
    if (r.codice.isEmpty())
        throw Errore{QStringLiteral("Attenzione: la riga %1 del file ha i dati di un articolo senza codice.").arg(numero)};
    for (int i = 0; i < 4; ++i)
        r.descrizioni[i] = l.testo(173 + 55 * i, 55);
    for (int i = 0; i < 5; ++i)
        r.prezzi[i] = l.numero(393 + 15 * i, 15);
    r.codicecasa = l.testo(468, 16);
    r.prezzoa = l.numero(484, 15);
    r.um = l.testo(499, 2);
    r.codicegru = l.testo(501, 3);
    r.tart = l.testo(504, 1);
    // The kinds the article registry knows: another letter would make a record no window reads.
    if (!QStringLiteral("DACSEFVLM").contains(r.tart.toUpper()))
        throw Errore{QStringLiteral("Attenzione: la riga %1 del file ha un tipo articolo sconosciuto (\"%2\").")
                         .arg(numero)
                         .arg(r.tart)};
    r.prezzou = l.numero(505, 15);
    r.annoartfisc = l.testo(520, 4);
    r.precodice = l.testo(524, 4);
    r.codivaArticolo = l.testo(528, 3);
    r.listino = l.numero(531, 15);
    return r;
}

// --- writing into the purchase --------------------------------------------------------------

bool barcodeValido(const QString& bc) {
    // Accepts 13 or 8 characters, all plain ASCII digits. QChar::isDigit is also true for the
    // digits of other scripts, hence the extra test on the code value.
    if (bc.size() != 13 && bc.size() != 8)
        return false;
    for (QChar c : bc)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return false;
    return true;
}

// Key of one counter rebuild. Kept in a set, it makes rows that share article, store, kind and
// variant ask for a single rebuild: three rows of one standard article in one store give one
// entry.
struct Ricalcolo {
    QString codice, deposito, tart, numper;
    bool operator<(const Ricalcolo& o) const {
        return std::tie(codice, deposito, tart, numper) < std::tie(o.codice, o.deposito, o.tart, o.numper);
    }
};

// `v` holds 24 values in the order of the columns: the six that perRiga builds, then the 18 from
// CODICE to MAGA. DASTAMP and VARIAZ are fixed in the statement. The table name is spliced into
// the SQL, so callers must pass only a name already checked against the two permitted tables.
void inserisciRiga(db::Database& db, const QString& tabella, const QVariantList& v) {
    db.execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CLIFOR, TCLIFOR, UTENTE, DASTAMP, VARIAZ, "
                              "CODICE, DESCRIZ, PREZZO, QUA, SCO1, SCO2, SCO3, SCO4, TQUA, FORNIT, PRODUT, CODIVA, BC, "
                              "COLLI, NUMPER, TMOV, TIPOF, MAGA) "
                              "VALUES (?, ?, ?, ?, ?, ?, 'S', 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(tabella),
               v);
}

// The article's stock record in the store the row goes to.
void recordDeposito(db::Database& db, const QString& codice, const QString& numper, const QString& deposito) {
    // Adds the record only when the store has none for this article; NUMPER is then written in
    // both cases, so when several rows share article and store the last one leaves its value.
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"), {codice, deposito}).isNull())
        db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {codice, deposito});
    db.execute(QStringLiteral("UPDATE vlm_01s SET NUMPER = ? WHERE CODICE = ? AND MAGA = ?"), {numper, codice, deposito});
}

// The sender's article data over the receiving shop's article; the store records it needs.
void scriveArticolo(db::Database& db, const RigaFile& r, const QString& deposito) {
    const QString campi = QStringLiteral("DESCRIZ = ?, DESCRIZ1 = ?, DESCRIZ2 = ?, DESCRIZ3 = ?, PREZZO = ?, PREZZO2 = ?, "
                                         "PREZZO3 = ?, PREZZO4 = ?, PREZZO5 = ?, CODICECASA = ?, PREZZOA = ?, UM = ?, "
                                         "CODICEGRU = ?, TART = ?, PREZZOU = ?, ANNOARTFISC = ?, PRECODICE = ?, CODIVA = ?");
    // The values follow the order of the placeholders in `campi`: 4 descriptions, 5 prices and 9
    // other fields. The optional barcode comes next and the code of the WHERE clause last, so a
    // column added to the text needs its value at the same place here.
    QVariantList v{r.descrizioni[0], r.descrizioni[1], r.descrizioni[2], r.descrizioni[3]};
    for (const Currency& p : r.prezzi)
        v << p.toVariant();
    v << r.codicecasa << r.prezzoa.toVariant() << r.um << r.codicegru << r.tart << r.prezzou.toVariant()
      << r.annoartfisc << r.precodice << r.codivaArticolo;
    QString set = campi;
    // An unusable barcode leaves BC out of the update, so the shop keeps the one it already has.
    if (barcodeValido(r.bc)) {
        set += QStringLiteral(", BC = ?");
        v << r.bc;
    }
    // A new article is first inserted with its code alone, so the same UPDATE can fill both new
    // and existing records.
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_art WHERE CODICE = ?"), {r.codice}).isNull())
        db.execute(QStringLiteral("INSERT INTO vlm_art (CODICE) VALUES (?)"), {r.codice});
    db.execute(QStringLiteral("UPDATE vlm_art SET %1 WHERE CODICE = ?").arg(set), v << r.codice);

    recordDeposito(db, r.codice, r.numper, deposito);

    // Standard articles end here; the other kinds also need a variant record to hold the list
    // price.
    const QString tart = r.tart.toUpper();
    if (tart.isEmpty() || tart == QLatin1String("D"))
        return;
    const QString tipoVariante = tart == QLatin1String("A")   ? QStringLiteral("AB")
                                 : tart == QLatin1String("L") ? QStringLiteral("LO")
                                                              : QString();
    QString dove = QStringLiteral("CODICE = ? AND NUMPER = ?");
    QVariantList chiave{r.codice, r.numper};
    if (!tipoVariante.isEmpty()) {
        dove += QStringLiteral(" AND TIPOVARIANTE = ?");
        chiave << tipoVariante;
    }
    // The store is not part of the search: a variant already recorded under another store gets the
    // new price there, and `deposito` is used only when a record has to be added.
    QVariant id = db.scalar(QStringLiteral("SELECT rowid FROM vlm_01e WHERE %1 LIMIT 1").arg(dove), chiave);
    if (id.isNull()) {
        db.execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER) VALUES (?, ?, ?, ?)"),
                   {r.codice, deposito, tipoVariante.isEmpty() ? QVariant() : QVariant(tipoVariante), r.numper});
        id = db.lastInsertRowId();
    }
    db.execute(QStringLiteral("UPDATE vlm_01e SET LISTINO = ? WHERE rowid = ?"), {r.listino.toVariant(), id});
}

// A loaded row whose article neither shop has, made an article of this shop from what the row
// carries when that is enough (a code, a description, a VAT code, no variant): the purchase
// keeps the row as the paper note has it.
bool creaArticoloDaRiga(db::Database& db, const RigaFile& r, const QString& fornitore, const QString& deposito) {
    // Returning false means nothing has been written, and the caller falls back to a description
    // row. A row with a variant is excluded because the file does not say, without its article
    // part, what kind of variant it is.
    if (r.codice.trimmed().isEmpty() || r.descriz.trimmed().isEmpty() || r.codiva.trimmed().isEmpty() ||
        !r.numper.trimmed().isEmpty())
        return false;
    // A plain INSERT, which relies on the caller having found no article with this code. The new
    // article is a standard one, with the row's price as its purchase price and the purchase's
    // supplier as its own.
    db.execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, CODICEFO, PREZZOA, TART, DATAINS) "
                              "VALUES (?, ?, ?, ?, ?, '', ?)"),
               {r.codice, r.descriz.trimmed(), r.codiva.trimmed(), fornitore, r.prezzo.toVariant(),
                ctx().DATAlavoro.isValid() ? ctx().DATAlavoro : QDate::currentDate()});
    if (barcodeValido(r.bc))
        db.execute(QStringLiteral("UPDATE vlm_art SET BC = ? WHERE CODICE = ?"), {r.bc, r.codice});
    recordDeposito(db, r.codice, r.numper, deposito);
    return true;
}

// The packages of a row, which the counter rebuild leaves alone, move the store's (and the
// variant's) package stock as the posting core moves them for the row's combined code.
void muoveColli(db::Database& db, const QString& codice, const QString& deposito, const QString& tart,
                const QString& numper, const QString& tqua, const QString& tipoDocumento, int colli) {
    using namespace posting::magazzino;
    // The effect depends on the row's movement type together with the document's type, so `tqua`
    // must be the value stored in the purchase, after any conversion from sale to purchase. A
    // combination without an effect moves nothing.
    const EffettoCodice* e = effettoDi(posting::RIASSEGNAtipo(tqua, tipoDocumento));
    if (!e || colli == 0)
        return;
    // The sign is taken from the effect's package counter. With sign 1 a row of 12 packages adds
    // 12, with sign -1 it takes 12 away, and 0 means that this kind of row does not touch the
    // package stock.
    int segno = 0;
    for (const Contatore& c : e->contatori)
        if (c.perColli && QLatin1String(c.campo) == QLatin1String("GIAColli"))
            segno = c.segno;
    if (segno == 0)
        return;
    // The update adds to the stored figure, so this must run exactly once for each inserted row,
    // unlike the counter rebuild, which can be grouped by article.
    const QVariant delta = Currency::fromInt(qint64(segno) * colli).toVariant();
    const qint64 dep = rigaDeposito(db, codice, deposito, true);
    db.execute(QStringLiteral("UPDATE vlm_01s SET GIAColli = IFNULL(GIAColli, 0) + ? WHERE rowid = ?"), {delta, dep});
    // The variant's stock moves as well as the store's, by the same amount, but only when the kind
    // has a variant in effect and the row names one.
    const QString variante = varianteInEffetto(tart);
    if (variante.isEmpty() || numper.isEmpty())
        return;
    const qint64 var = rigaVariante(db, codice, numper, variante, deposito, true);
    db.execute(QStringLiteral("UPDATE vlm_01e SET GIAColli = IFNULL(GIAColli, 0) + ? WHERE rowid = ?"), {delta, var});
}

void fine() { MsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOKOnly); }

} // namespace

// Operation 12, note 345 and customer 678 give ...\EXPdati\OPE12DOC345CLI678, with no extension.
// ESPORTAsufile builds the same name on its own to check it, so the two must change together.
QString percorsoFile(const QString& operazione, const QString& ddt, const QString& cliente) {
    return ctx().PERCORSOdati + QStringLiteral("\\EXPdati\\OPE") + operazione + QStringLiteral("DOC") + ddt +
           QStringLiteral("CLI") + cliente;
}

// Returns nothing for a negative value or one too long for the field. Otherwise the text is padded
// with zeros on the left: 12.5 in 15 characters with 4 decimals becomes "00000000" followed by
// "12,5000".
std::optional<QString> campoNumero(Currency valore, int larghezza, int decimali) {
    if (valore < Currency())
        return std::nullopt;
    const QString t =
        vb::Format(valore, decimali > 0 ? QStringLiteral("0.") + QString(decimali, QLatin1Char('0')) : QStringLiteral("0"));
    if (t.size() > larghezza)
        return std::nullopt;
    return QString(larghezza - t.size(), QLatin1Char('0')) + t;
}

ContenutoFile leggiFile(const QStringList& righe) {
    ContenutoFile c;
    if (righe.isEmpty())
        return c;
    c.versione = righe.first();
    if (c.versione != VERSIONEfile)
        return c;
    c.conIntestazione = righe.size() > 1;
    try {
        // Index 2 is the third line, so i + 1 is the number the user sees in an editor. Blank
        // lines are skipped but still counted.
        for (int i = 2; i < righe.size(); ++i)
            if (!righe[i].trimmed().isEmpty())
                c.righe.push_back(leggiRiga(righe[i], i + 1));
    } catch (const Errore& e) {
        // One bad line discards those already parsed, so a damaged file is never loaded in part.
        c.righe.clear();
        c.errore = e.testo;
    }
    return c;
}

// `tipo` comes back in upper case when there are rows, and only "DDT" is exported. With no rows or
// another type the result is a default one, without an error text.
Esportazione ESPORTAsufile(QString& tipo, db::Recordset& righe, const QString& operazione, const QString& ddt,
                           const QString& cliente) {
    if (righe.bof() && righe.eof())
        return {};
    righe.MoveFirst();
    tipo = tipo.toUpper();
    if (tipo != QLatin1String("DDT"))
        return {};
    // Leaves the recordset past its last row, where a completed loop would leave it too, so the
    // caller finds the same position whether the export succeeded or was refused.
    const auto allaFine = [&righe](const QString& errore) {
        righe.MoveLast();
        righe.MoveNext();
        return Esportazione{false, errore};
    };
    // Each part of the name is checked on its own: none may lead out of EXPdati.
    const QString nome = QStringLiteral("OPE") + operazione + QStringLiteral("DOC") + ddt + QStringLiteral("CLI") + cliente;
    // An empty part is let through here, because the fixed pieces around it still give a file
    // name; the whole name is checked next.
    for (const QString& parte : {operazione, ddt, cliente})
        if (!parte.isEmpty() && !files::isPlainName(parte))
            return allaFine(QStringLiteral("Attenzione: il nome del file non è valido (") + nome +
                            QStringLiteral("): file non scritto."));
    if (!files::isPlainName(nome))
        return allaFine(QStringLiteral("Attenzione: il nome del file non è valido (") + nome +
                        QStringLiteral("): file non scritto."));
    const QString percorso = percorsoFile(operazione, ddt, cliente);
    QStringList linee{VERSIONEfile};
    try {
        // The header holds the note number in characters 1 to 10 and the customer in 11 to 20. The
        // import cuts it at the same places when it records the file.
        Riga testa(0);
        testa.codice(ddt, 10, "numero ddt");
        testa.codice(cliente, 10, "codice cliente");
        linee << testa.str();
        db::Database& db = *ctx().DBazienda;
        for (; !righe.eof(); righe.MoveNext())
            linee << rigaFile(db, righe);
    } catch (const Errore& e) {
        return allaFine(e.testo + QStringLiteral(" File non scritto."));
    }
    const QString cartella = files::parentWin(percorso);
    // The folder is created only if it does not exist, and the lines are written only once it
    // does. The loop has already brought the recordset to its end, so this failure needs no
    // repositioning.
    if ((!files::folderExists(cartella) && !files::makeFolder(cartella)) || !files::writeLines(percorso, linee))
        return {false, QStringLiteral("Attenzione: impossibile scrivere il file ") + percorso + QStringLiteral(".")};
    return {true, {}};
}

// Returns the number of the last row in the purchase: the one received when nothing was loaded,
// the new one after a commit. Once a file has been chosen, each return is preceded by the closing
// message.
int IMPORTAdafile(QString tipo, const AcquistoDestinazione& acquisto) {
    int numero = acquisto.ultimaRiga;
    if (tipo.toUpper() != QLatin1String("DDT"))
        return numero;
    dialogs::FileDialogRequest richiesta;
    richiesta.defaultExt = QStringLiteral(".txt");
    richiesta.filter = QStringLiteral("File dati (*.*)|*.*|");
    richiesta.filterIndex = 1;
    // Where the exchange files are written and received.
    richiesta.initialDir = ctx().PERCORSOdati + QStringLiteral("\\EXPdati");
    const QString percorso = dialogs::provider().fileOpen(richiesta);
    if (percorso.isEmpty())
        return numero;

    // The file is read both as lines, for parsing, and as bytes, for the fingerprint. Hashing the
    // raw bytes recognises a copy under another name, while a change of a single byte makes it a
    // different file.
    const auto linee = files::readLines(percorso);
    const auto bytes = files::readBytes(percorso);
    if (!linee || !bytes) {
        MsgBox(QStringLiteral("Attenzione: impossibile leggere il file ") + percorso + QStringLiteral("."), dialogs::vbOKOnly);
        fine();
        return numero;
    }
    const ContenutoFile file = leggiFile(*linee);
    // An empty file has no version to complain about; it passes here and ends at the header test
    // below, with just the closing message.
    if (!linee->isEmpty() && file.versione != VERSIONEfile) {
        MsgBox(QStringLiteral("Attenzione: Il file è stato creato con una versione diversa di Velmo (") + file.versione +
                   QStringLiteral(").") + A_CAPO + QStringLiteral("Impossibile continuare con l'acquisizione."),
               dialogs::vbOKOnly);
        fine();
        return numero;
    }
    if (!file.errore.isEmpty()) {
        MsgBox(file.errore + A_CAPO + QStringLiteral("Nessuna riga acquisita."), dialogs::vbOKOnly);
        fine();
        return numero;
    }
    if (!file.conIntestazione) {
        fine();
        return numero;
    }
    const QString tabella = acquisto.tabellaRighe.trimmed().toLower();
    // The name goes into SQL text, where it cannot be a bound value, so only these two tables are
    // admitted. The exception is raised outside the try block and reaches the caller.
    if (tabella != QLatin1String("vlm_01c") && tabella != QLatin1String("vlm_01cb"))
        throw JetError(jet::TableNotFound, acquisto.tabellaRighe);
    db::Database& db = *ctx().DBazienda;

    // A file that a purchase still standing has taken is not read in again.
    const QString impronta = QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex());
    db::Recordset gia = db.openRecordset(QStringLiteral("SELECT TABELLA, OPERAZIONE, TIPO, DATA FROM vlm_ddtacquisiti "
                                                        "WHERE IMPRONTA = ? ORDER BY DATA DESC"),
                                         {impronta});
    // A fingerprint alone does not block the import: the purchase that took the file must still
    // have rows. After that purchase is deleted the same file can be loaded again. The stored
    // table name passes the same check before it enters the query.
    for (; !gia.eof(); gia.MoveNext()) {
        const QString t = gia[QStringLiteral("TABELLA")].str().toLower();
        if (t != QLatin1String("vlm_01c") && t != QLatin1String("vlm_01cb"))
            continue;
        if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? LIMIT 1").arg(t),
                       {gia[QStringLiteral("OPERAZIONE")].value(), gia[QStringLiteral("TIPO")].value()})
                 .isValid())
            continue;
        MsgBox(QStringLiteral("Attenzione: il file è già stato acquisito nell'operazione ") +
                   gia[QStringLiteral("OPERAZIONE")].str() + QStringLiteral(" del ") +
                   vb::dateText(gia[QStringLiteral("DATA")].date()) + QStringLiteral(".") + A_CAPO +
                   QStringLiteral("Impossibile continuare con l'acquisizione."),
               dialogs::vbOKOnly);
        fine();
        return numero;
    }

    // Booking rows are refused before anything is written: no dialog while the archive is held.
    for (const RigaFile& r : file.righe)
        if (r.tqua == QLatin1String("VP"))
            MsgBox(QStringLiteral("Attezione: Riga di prenotazione, importazione non effetttuata.") + A_CAPO +
                       QStringLiteral("Codice articolo ") + r.codice,
                   dialogs::vbOKOnly);

    // Used for the reference and description rows too, and as the store of rows that name none or
    // an unknown one.
    const QString principale = depositoPrincipale();
    // The other shop's VAT codes and stores may not be this shop's: an unknown VAT code stops
    // the import before anything is written; a row of an unknown store is loaded into the main
    // store, and the user is told.
    auto conosciuto = [&db](const char* tipo, const QString& codice) {
        return db.scalar(QStringLiteral("SELECT 1 FROM vlm_alt WHERE TIP = ? AND COD = ? LIMIT 1"),
                         {QLatin1String(tipo), codice})
            .isValid();
    };
    QStringList ivaSconosciute;
    for (const RigaFile& r : file.righe) {
        // Booking rows are not loaded, and rows without a code become descriptions with no VAT
        // code, so neither can bring in an unknown one.
        if (r.tqua == QLatin1String("VP") || r.codice.isEmpty())
            continue;
        if (!r.codiva.trimmed().isEmpty() && !conosciuto("CI", r.codiva.trimmed()))
            ivaSconosciute << QStringLiteral("riga %1: codice iva %2").arg(r.linea).arg(r.codiva.trimmed());
        // The article's own code is checked apart from the row's, because scriveArticolo will
        // store it in the registry. All unknown codes are gathered first, so the user sees the
        // complete list in one message.
        if (r.conArticolo && !r.codivaArticolo.trimmed().isEmpty() && !conosciuto("CI", r.codivaArticolo.trimmed()))
            ivaSconosciute << QStringLiteral("riga %1: codice iva %2 dell'articolo %3")
                                  .arg(r.linea)
                                  .arg(r.codivaArticolo.trimmed(), r.codice);
    }
    if (!ivaSconosciute.isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: codici iva non presenti in questo archivio (tabelle varie):") + A_CAPO +
                   ivaSconosciute.join(A_CAPO) + A_CAPO + QStringLiteral("Nessuna riga acquisita."),
               dialogs::vbOKOnly);
        fine();
        return numero;
    }
    // Only a purchase of type "AM" converts sales movement types and creates missing articles; in
    // other types the rows keep the types written in the file.
    const bool carico = acquisto.tipo.trimmed().toUpper() == QLatin1String("AM");
    QStringList senzaArticolo, depositiSconosciuti;
    try {
        // Rows, articles, stock, counters and fingerprint stand or fall together. The numbering
        // starts from the higher of the window's last row and the stored one: if the window says
        // 10 and the table holds 14, the next row is 15.
        db::Transaction t(db);
        // Numbers after the rows already there: a second import before the rows are read back
        // by the window must not reuse them.
        numero = std::max(numero, db.scalar(QStringLiteral("SELECT MAX(NUMRIG) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                                .arg(tabella),
                                            {acquisto.operazione, acquisto.tipo})
                                      .toInt());
        const QVariantList fissi{acquisto.operazione, acquisto.tipo};
        // The six leading values in the order inserisciRiga binds them; only the row number
        // changes from call to call.
        const auto perRiga = [&](int n) {
            return fissi + QVariantList{n, acquisto.fornitore, acquisto.tclifor, ctx().UTENTEcorrente};
        };
        // The first row written is a description with the document number as reference, at zero
        // price and quantity. It takes a number of its own, before the rows of the file.
        inserisciRiga(db, tabella,
                      perRiga(++numero) + QVariantList{QString(), QStringLiteral("Rif. ") + acquisto.numeroDocumento, 0, 0,
                                                       0, 0, 0, 0, QStringLiteral("AM"), QString(), QString(), QString(),
                                                       QVariant(), 0, QString(), QVariant(), QVariant(), principale});
        std::set<Ricalcolo> ricalcoli;
        for (const RigaFile& r : file.righe) {
            if (r.tqua == QLatin1String("VP"))
                continue;
            // An invalid value means that this shop has no such article, while an empty one means
            // a standard article. IFNULL keeps the two apart, as an article whose TART is null
            // would otherwise look missing.
            QVariant tartQui =
                r.codice.isEmpty() ? QVariant() : db.scalar(QStringLiteral("SELECT IFNULL(TART, '') FROM vlm_art WHERE CODICE = ?"),
                                                            {r.codice});
            QString deposito = r.maga.isEmpty() ? principale : r.maga;
            // The main store is accepted without a lookup, whatever the case of its letters, so it
            // need not appear in the table of stores.
            if (deposito.compare(principale, Qt::CaseInsensitive) != 0 && !conosciuto("DE", deposito)) {
                depositiSconosciuti << QStringLiteral("riga %1: deposito %2").arg(r.linea).arg(deposito);
                deposito = principale;
            }
            // A row without an article is kept as the paper note has it: a new article when the
            // row carries enough to make one, otherwise a description row, which moves no stock.
            if (carico && !r.codice.isEmpty() && !r.conArticolo && !tartQui.isValid() &&
                creaArticoloDaRiga(db, r, acquisto.fornitore, deposito)) {
                senzaArticolo << QStringLiteral("riga %1: %2 (nuovo articolo creato)").arg(r.linea).arg(r.codice);
                // A valid but empty value: the test below now sees an existing article, and the
                // row is loaded as a standard one instead of as a description.
                tartQui = QString();
            }
            // A description row keeps the code inside its text, for instance "A12 Vite", while
            // CODICE stays empty and the quantity is 0. It therefore skips the article, package
            // and counter steps that follow.
            if (r.codice.isEmpty() || (!r.conArticolo && !tartQui.isValid())) {
                const QString testo = r.codice.isEmpty() ? r.descriz : (r.codice + QLatin1Char(' ') + r.descriz).trimmed();
                inserisciRiga(db, tabella,
                              perRiga(++numero) + QVariantList{QString(), testo, 0, 0, 0, 0, 0, 0, QStringLiteral("AM"),
                                                               QString(), QString(), QString(), QVariant(), 0, QString(),
                                                               QVariant(), QVariant(), principale});
                senzaArticolo << QStringLiteral("riga %1: %2 (acquisita come descrizione)")
                                     .arg(r.linea)
                                     .arg(r.codice.isEmpty() ? r.descriz.trimmed() : r.codice);
                continue;
            }
            QString tqua = r.tqua, tmov = r.tmov;
            // The sender's sale is the receiver's purchase: "VE" becomes "AM" and "OC" becomes
            // "OF", while other movement types pass unchanged. This has to precede both the insert
            // and muoveColli, which must see the same type.
            if (carico) {
                tmov.clear();
                if (tqua.toUpper() == QLatin1String("VE"))
                    tqua = QStringLiteral("AM");
                else if (tqua.toUpper() == QLatin1String("OC"))
                    tqua = QStringLiteral("OF");
            }
            inserisciRiga(db, tabella,
                          perRiga(++numero) + QVariantList{r.codice, r.descriz, r.prezzo.toVariant(), r.qua.toVariant(),
                                                           r.sco[0].toVariant(), r.sco[1].toVariant(), r.sco[2].toVariant(),
                                                           r.sco[3].toVariant(), tqua, r.fornit, r.produt, r.codiva,
                                                           r.bc, r.colli, r.numper, tmov, r.tipof, deposito});
            if (r.conArticolo) {
                // The set takes the kind just written to the registry, not the one this shop had
                // before, so the rebuild works on the article as it now is.
                scriveArticolo(db, r, deposito);
                ricalcoli.insert({r.codice, deposito, r.tart.toUpper(), r.numper});
            } else {
                // The article is this shop's own: its registry stays as it is.
                recordDeposito(db, r.codice, r.numper, deposito);
                ricalcoli.insert({r.codice, deposito, tartQui.toString().toUpper(), r.numper});
            }
            muoveColli(db, r.codice, deposito, r.conArticolo ? r.tart.toUpper() : tartQui.toString().toUpper(), r.numper,
                       tqua, acquisto.tipo, r.colli);
        }
        // The counters of every store that took rows, from the rows as they now stand.
        QString errori;
        // Runs after all the rows are in, since the counters are computed from the stored rows;
        // inside the row loop it would count only those inserted so far.
        for (const Ricalcolo& r : ricalcoli) {
            const QString& codiceArt = r.codice;
            const QString& deposito = r.deposito;
            QString codice = codiceArt, magazzino = deposito, tart = r.tart, chiave = r.numper,
                    modo = QStringLiteral("RICALCOLI");
            bool ok = true;
            // Articles with variants get a first pass with the variant as key; the pass below,
            // with an empty key, is run for all articles.
            if (!tart.isEmpty() && tart != QLatin1String("D"))
                ok = articles::RICALCOLAprogressivi(codice, magazzino, tart, chiave, modo, false, errori);
            QString vuota;
            // The working copies are set again so that the second pass does not depend on what the
            // first left in them.
            codice = codiceArt;
            magazzino = deposito;
            tart = r.tart;
            // The call stands to the left of &&, so it runs even after a failed first pass, and a
            // failure of either one is kept.
            ok = articles::RICALCOLAprogressivi(codice, magazzino, tart, vuota, modo, true, errori) && ok;
            // Throwing leaves the transaction uncommitted, so a failed rebuild also gives up the
            // rows already inserted.
            if (!ok)
                throw JetError(jet::ObjectInvalid, errori.trimmed());
        }
        // Written in the same transaction as the rows, so a file is recorded as taken only if its
        // rows were loaded. The second line surely exists here, as a file without a header has
        // already returned; its two fields are cut at 10 characters each, as the export wrote
        // them.
        db.execute(QStringLiteral("INSERT INTO vlm_ddtacquisiti (IMPRONTA, NOMEFILE, TABELLA, OPERAZIONE, TIPO, FORNITORE, "
                                  "DDT, CLIENTE, DATA, UTENTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {impronta, files::fileNameWin(percorso).left(255), tabella, acquisto.operazione, acquisto.tipo,
                    acquisto.fornitore, linee->value(1).left(10).trimmed(), linee->value(1).mid(10, 10).trimmed(),
                    ctx().DATAlavoro.isValid() ? ctx().DATAlavoro : QDate::currentDate(), ctx().UTENTEcorrente});
        t.commit();
    } catch (const JetError& e) {
        // The transaction object has gone out of scope by now, so the message does not wait on the
        // user with the transaction still open.
        MsgBox(QStringLiteral("Attenzione: importazione non riuscita, nessuna riga acquisita (") + e.description() +
                   QStringLiteral(")."),
               dialogs::vbOKOnly);
        fine();
        // Not `numero`, which may have advanced through rows that were never committed.
        return acquisto.ultimaRiga;
    }
    if (!senzaArticolo.isEmpty())
        MsgBox(QStringLiteral("Attenzione: righe del documento senza articolo in archivio:") + A_CAPO +
                   senzaArticolo.join(A_CAPO),
               dialogs::vbOKOnly);
    // Shown after the commit, like the list above it: both tell the user about rows that have been
    // loaded in a form differing from the file.
    if (!depositiSconosciuti.isEmpty())
        MsgBox(QStringLiteral("Attenzione: depositi non presenti in questo archivio, righe caricate nel deposito "
                              "principale ") +
                   principale + QStringLiteral(":") + A_CAPO + depositiSconosciuti.join(A_CAPO),
               dialogs::vbOKOnly);
    fine();
    return numero;
}

} // namespace velmo::sales::scambio
