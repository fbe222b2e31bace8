/*
 * Finds and writes the supplier order lines of vlm_ord, and gathers the figures that the article
 * panel and the article list show around them. A line is found by article and supplier and, for an
 * article with a variant type, by a ten-character key, so chiaveVariante, rigaOrdine and
 * scriveOrdine must agree on how that key is built. scriveOrdine does the writing, in one
 * transaction; situazioneArticolo and rigaLista only read. Both turn figures into text through
 * numero and take a supplier's prices from rigaPrezzi. rigaLista needs a record that carries the
 * column names of colonneSelezione.
 */
#include "orders/righe_ordine.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/calcolo.h"
#include "util/installation_settings.h"

namespace velmo::orders {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString testo(Currency c) { return posting::calcolo::testoImporto(c); }
// A number field as the panel and the list show it: Null as `seNullo`.
QString numero(const db::FieldValue& v, const QString& seNullo = QStringLiteral("0")) {
    return v.isNull() ? seNullo : testo(v.cur());
}

// An empty text is bound as Null, so the column holds no value rather than an empty string.
QVariant nullSeVuoto(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

} // namespace

// An empty result stands for an article without variants in the functions below. " a " gives A,
// while D and a blank type both give empty.
QString tipoVarianteArticolo(const QString& tart) {
    const QString t = tart.trimmed().toUpper();
    return t == QLatin1String("D") ? QString() : t;
}

// The comparison is exact, so it needs the trimmed capitals that tipoVarianteArticolo returns. A
// type other than A and L gives empty: the line is then stored with a Null TIPOVARIANTE and
// searched by its key alone.
QString tipoVarianteOrdine(const QString& tipoArticolo) {
    if (tipoArticolo == QLatin1String("A"))
        return s("AB");
    if (tipoArticolo == QLatin1String("L"))
        return s("LO");
    return {};
}

// Each value is cut or padded to five characters, so the second one starts at the same place
// whatever the first is: XL and BLACK give "XL   BLACK". Two empty values give ten blanks, the key
// of the line without a variant.
QString chiaveVariante(const QString& valore1, const QString& valore2) {
    return valore1.left(5).leftJustified(5, QLatin1Char(' ')) + valore2.left(5).leftJustified(5, QLatin1Char(' '));
}

// Returns the rowid, or -1 when no line matches. With an empty article type the key is not looked
// at, and the article and supplier alone decide.
qint64 rigaOrdine(db::Database& db, const QString& articolo, const QString& fornitore, const QString& tipoArticolo,
                  const QString& chiave) {
    QString sql = s("SELECT rowid FROM vlm_ord WHERE CODICE = ? AND FORNIT = ?");
    QVariantList p{articolo, fornitore};
    if (!tipoArticolo.isEmpty()) {
        if (const QString tv = tipoVarianteOrdine(tipoArticolo); !tv.isEmpty()) {
            sql += s(" AND TIPOVARIANTE = ?");
            p << tv;
        }
        // Blanks at the end are dropped on both sides and Null counts as empty, so the key of ten
        // blanks also finds a line whose CODBASE was never filled.
        sql += s(" AND RTRIM(IFNULL(CODBASE, '')) = RTRIM(?) COLLATE JETNOCASE");
        p << chiave;
    }
    // When several lines match, the lowest rowid is taken, so repeated calls settle on the same
    // line. The panel and the list order their own lookups the same way.
    const QVariant r = db.scalar(sql + s(" ORDER BY rowid LIMIT 1"), p);
    return r.isValid() && !r.isNull() ? r.toLongLong() : -1;
}

// Returns the line's new total still to order, or nothing when that total would be negative. A
// line with 3 to order and a quantity of -5 would reach -2, so the function leaves without
// committing.
std::optional<Currency> scriveOrdine(const OrdineDaScrivere& o) {
    db::Database& db = archivioAzienda();
    db::Transaction t(db);
    const bool conVariante = !o.tipoArticolo.isEmpty();
    const QString chiave = conVariante ? chiaveVariante(o.variante1, o.variante2) : QString();
    qint64 riga = rigaOrdine(db, o.articolo, o.fornitore, o.tipoArticolo, chiave);
    if (riga < 0) {
        // A new line starts from zero quantities, so the UPDATE below serves a new line and an
        // existing one alike.
        db.execute(s("INSERT INTO vlm_ord (CODICE, MAGA, FORNIT, QUANT, SCO, QUANTITA, TIPOVARIANTE, CODBASE) "
                     "VALUES (?, ?, ?, 0, 0, 0, ?, ?)"),
                   {o.articolo, o.deposito, o.fornitore, nullSeVuoto(tipoVarianteOrdine(o.tipoArticolo)),
                    conVariante ? chiave : QString(QLatin1String(""))});
        riga = db.lastInsertRowId();
    }
    // The quantity is added in the archive: another workstation's addition is never lost.
    QString sql = s("UPDATE vlm_ord SET QUANT = IFNULL(QUANT, 0), QUANTITA = IFNULL(QUANTITA, 0) + ?, SCO = ?");
    // Values are bound by position: each optional column added to the SQL below must add its value
    // at the same point, and the rowid comes last for the WHERE.
    QVariantList p{o.quantita.toVariant(), o.sconto.toDouble()};
    if (!conVariante) {
        // Without variants CODBASE holds a code instead of a key. The house code is written even
        // when empty; the specific code only when there is one, otherwise CODBASE keeps what it
        // had.
        if (!o.codicecasaGenerico) {
            sql += s(", CODBASE = ?");
            p << o.codiceCasa;
        } else if (!o.codiceSpecifico.isEmpty()) {
            sql += s(", CODBASE = ?");
            p << o.codiceSpecifico;
        }
    } else {
        // CODBASE is left alone here, since it holds the key by which rigaOrdine finds this line
        // again.
        sql += s(", VARI1 = ?, VARI2 = ?");
        // The values themselves, without the blanks that pad them in the key.
        auto valore = [](const QString& v) {
            QString t = v.left(5);
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            return t;
        };
        p << valore(o.variante1) << valore(o.variante2);
    }
    // A price that is not given keeps the stored one, and so does an empty comment below. The
    // discount has no such test and is overwritten each time.
    if (o.prezzo) {
        sql += s(", PREZZO = ?");
        p << o.prezzo->toVariant();
    }
    if (!o.commento.isEmpty()) {
        sql += s(", COMMENTO = ?");
        p << o.commento;
    }
    p << riga;
    db.execute(sql + s(" WHERE rowid = ?"), p);
    // Read back inside the same transaction, because only the archive knows the sum: 3 already in
    // the line plus 2 gives 5. The check must come before the commit.
    const Currency quantita = Currency::fromVariant(db.scalar(s("SELECT QUANTITA FROM vlm_ord WHERE rowid = ?"), {riga}));
    // Less than nothing cannot be ordered: the line stays as it was (a new one is not made).
    if (quantita < Currency())
        return std::nullopt;
    t.commit();
    return quantita;
}

// --- the article panel ---------------------------------------------------------------------------

namespace {

// The supplier's price row of an article (vlm_pc, supplier side).
db::Recordset rigaPrezzi(db::Database& db, const QString& fornitore, const QString& codice) {
    // The recordset is empty when the supplier has no price row for the article, so the callers
    // test EOF_() before reading a field.
    return db.openRecordset(s("SELECT UPREZZO, PREZZOLORDO, ULTIMOSCONTO FROM vlm_pc "
                              "WHERE CODCLIFOR = ? AND CLIFOR = 'F' AND CODARTIC = ? LIMIT 1"),
                            {fornitore, codice});
}

// One year back (1 to 3): its archive path, as the sign-in found it, or empty.
QString percorsoAnno(int anni) {
    const Context& c = ctx();
    switch (anni) {
    case 1:
        return c.ANNOPREC1aperto ? c.PERCORSOannoprec1 : QString();
    case 2:
        return c.ANNOPREC2aperto ? c.PERCORSOannoprec2 : QString();
    case 3:
        return c.ANNOPREC3aperto ? c.PERCORSOannoprec3 : QString();
    }
    // A number outside 1 to 3 gives an empty path, which storico treats like a year that is not
    // open.
    return {};
}

// Fills one past year of the panel from that year's own archive, opened read-only. The figures are
// gathered in locals and copied into s_ only after the archive is closed, so an error halfway
// leaves no partly filled year.
void storico(Situazione& s_, int anni, const QString& codice, const QString& deposito) {
    const QString percorso = percorsoAnno(anni);
    if (percorso.isEmpty())
        return;
    try {
        db::OpenOptions o;
        o.password = util::installationSettings().passwordArchivi;
        o.readOnly = true;
        db::DatabasePtr arc = db::Database::open(percorso, o);
        Situazione::Anno a;
        bool riga = false;
        {
            db::Recordset r = arc->openRecordset(
                s("SELECT ACQUISTO, RESOA, VENDUTO FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1"), {codice, deposito});
            if (!r.EOF_()) {
                riga = true;
                a.acquistato = numero(r[s("ACQUISTO")]);
                a.reso = numero(r[s("RESOA")]);
                a.venduto = numero(r[s("VENDUTO")]);
            }
        }
        // Looked up only for the year just before and only when the article has a stock row there.
        // It stays empty, not 0, when there are no VU rows.
        QString usato;
        if (riga && anni == 1) {
            // An aggregate query returns one row even when nothing matches, so the count and not
            // EOF_() tells whether there is a sum to show.
            db::Recordset u = arc->openRecordset(
                s("SELECT COUNT(*) AS N, SUM(IFNULL(QUA, 0)) AS Q FROM vlm_01c WHERE CODICE = ? AND TQUA = 'VU'"), {codice});
            if (u[s("N")].toLong() > 0)
                usato = testo(u[s("Q")].cur());
        }
        // The recordsets are declared in inner blocks, so they are gone before their archive is
        // closed.
        arc->close();
        // The years run from 1 to 3 and the array from 0: the year just before goes into the first
        // place.
        s_.anni[size_t(anni - 1)] = a;
        if (anni == 1)
            s_.vendutoUsato = usato;
    } catch (const JetError&) {
        // An archive that cannot be read shows its zeros.
    }
}

} // namespace

// Each block reads one table and fills its own part of the result; what finds no row keeps its
// initial value. An empty code returns at once, and an unknown article returns with the order
// totals only, before `trovato` is set.
Situazione situazioneArticolo(const QString& codice, const QString& fornitore, const QString& deposito) {
    Situazione r;
    if (codice.isEmpty())
        return r;
    db::Database& db = archivioAzienda();
    {
        db::Recordset t = db.openRecordset(
            s("SELECT COUNT(*) AS N, SUM(IFNULL(QUANT, 0)) AS Q1, SUM(IFNULL(QUANTITA, 0)) AS Q2 FROM vlm_ord WHERE CODICE = ?"),
            {codice});
        // The totals cover the article's lines for all suppliers. Without lines the sums would be
        // Null, so the initial texts are kept.
        if (t[s("N")].toLong() > 0) {
            r.ordinato = testo(t[s("Q1")].cur());
            r.daOrdinare = testo(t[s("Q2")].cur());
        }
    }
    QString abituale, ultimo;
    {
        db::Recordset a = db.openRecordset(s("SELECT CODICE, DESCRIZ, VOLUME, GIACENZA, ULTFORN, CODICEFO, ALTROCODICE, "
                                             "CODICECASA, CODTIP FROM vlm_art WHERE CODICE = ?"),
                                           {codice});
        if (a.EOF_())
            return r;
        r.trovato = true;
        r.giacenza = numero(a[s("GIACENZA")]);
        // Both supplier codes are kept outside this block because the price lookups below need
        // them.
        ultimo = a[s("ULTFORN")].str();
        abituale = a[s("CODICEFO")].str();
        r.ultimoFornitore = ultimo;
        r.fornitoreAbituale = abituale;
        r.altroCodice = a[s("ALTROCODICE")].str();
        r.codiceCasa = a[s("CODICECASA")].str();
        r.correlazione = a[s("CODTIP")].str();
        r.caption = s("Inserimento ordine articolo ") + a[s("CODICE")].str() + s("   ") + a[s("DESCRIZ")].str();
        // Trimming first avoids a wide gap when the description is empty.
        if (const QString volume = a[s("VOLUME")].str(); !volume.isEmpty())
            r.caption = r.caption.trimmed() + s("   /") + volume;
    }
    {
        db::Recordset p = rigaPrezzi(db, abituale, codice);
        if (!p.EOF_())
            r.prezzoAbituale = numero(p[s("UPREZZO")]);
    }
    {
        db::Recordset d = db.openRecordset(s("SELECT PRENOTATO, ACQUISTO, RESOA, VENDUTO, SCORTA FROM vlm_01s "
                                             "WHERE CODICE = ? AND MAGA = ? LIMIT 1"),
                                           {codice, deposito});
        if (!d.EOF_()) {
            // In this block a Null figure is shown as empty, not as the 0 that numero gives by
            // default.
            r.prenotazioni = numero(d[s("PRENOTATO")], {});
            r.acquistato = numero(d[s("ACQUISTO")], {});
            r.reso = numero(d[s("RESOA")], {});
            r.venduto = numero(d[s("VENDUTO")], {});
            r.scorta = numero(d[s("SCORTA")], {});
        }
    }
    {
        // These are the prices of the supplier being ordered from, which may differ from the usual
        // and the last one.
        db::Recordset p = rigaPrezzi(db, fornitore, codice);
        if (!p.EOF_()) {
            r.prezzo = numero(p[s("PREZZOLORDO")]);
            r.sconto = numero(p[s("ULTIMOSCONTO")]);
        }
    }
    {
        db::Recordset p = rigaPrezzi(db, ultimo, codice);
        if (!p.EOF_())
            r.prezzoUltimo = numero(p[s("UPREZZO")]);
    }
    {
        // Must follow the price row read above: when the supplier already has a line, that line's
        // own price and discount replace the listed ones. The variant is not considered, so the
        // first line by rowid is shown.
        db::Recordset o = db.openRecordset(s("SELECT PREZZO, SCO, COMMENTO, CODBASE FROM vlm_ord WHERE CODICE = ? AND "
                                             "FORNIT = ? ORDER BY rowid LIMIT 1"),
                                           {codice, fornitore});
        if (!o.EOF_()) {
            r.prezzo = numero(o[s("PREZZO")]);
            r.sconto = numero(o[s("SCO")]);
            r.note = o[s("COMMENTO")].str();
            r.codiceSpecifico = o[s("CODBASE")].str();
        }
    }
    for (int anni = 1; anni <= 3; ++anni)
        storico(r, anni, codice, deposito);
    return r;
}

// --- the article list ----------------------------------------------------------------------------

const std::array<ColonnaLista, 31> kColonneLista = {{
    {"Articolo", 1100},    {"Codicecasa", 1300}, {"Descrizione", 2300}, {"Vol.", 600},
    {"Autore", 1300},      {"Produtt.", 800},    {"Fornit.", 800},      {"Alunni", 700},
    {"Giac.", 800},        {"Pren.", 800},       {"Ordin.", 800},       {"Da ord.", 800},
    {"acquistato", 0},     {"reso", 0},          {"venduto", 0},        {"ultprezzo", 0},
    {"ULTSCONTO", 0},      {"prezzo", 0},        {"sconto", 0},         {"COD ART", 0},
    {"altro Cod", 0},      {"NOTE", 0},          {"cod.spec", 0},       {"T.ordinato", 0},
    {"T. da ord", 0},      {"scorta", 0},        {"ULT FOR", 0},        {"ULT PRE", 0},
    {"ULT PRE FOR ABI ", 0}, {"TIPOARTICOLO", 0}, {"barcode", 0},
}};

// The aliases are the names rigaLista and fornitoreRecord read, so a change here must be made
// there too. The blanks at both ends let the text be joined between SELECT and FROM.
QString colonneSelezione() {
    return s(" vlm_art.CODICE AS ART_CODICE, vlm_art.CODICECASA AS CODICECASA, vlm_art.DESCRIZ AS DESCRIZ, "
             "vlm_art.VOLUME AS VOLUME, vlm_art.AUTORE AS AUTORE, vlm_art.CODICEPRO AS CODICEPRO, "
             "vlm_art.CODICEFO AS CODICEFO, vlm_art.GIACENZA AS ART_GIACENZA, vlm_art.ALTROCODICE AS ALTROCODICE, "
             "vlm_art.ULTFORN AS ULTFORN, vlm_art.TART AS TART, vlm_art.BC AS BC, vlm_01s.MAGA AS S_MAGA, "
             "vlm_01s.PRENOTATO AS S_PRENOTATO, vlm_01s.ACQUISTO AS S_ACQUISTO, vlm_01s.RESOA AS S_RESOA, "
             "vlm_01s.VENDUTO AS S_VENDUTO, vlm_01s.SCORTA AS S_SCORTA ");
}

// GEN stands in for a missing supplier, so the lookup of the usual supplier's price has a code to
// search with.
QString fornitoreRecord(const db::Recordset& record) {
    const QString f = record[s("CODICEFO")].str();
    return f.isEmpty() ? s("GEN") : f;
}

// The 31 cells are appended in the order of kColonneLista, so a cell added or skipped on one path
// would shift those after it. The order line and its price row are those of `fornitoreOrdine`,
// while the usual supplier comes from the record.
QStringList rigaLista(db::Database& db, const db::Recordset& rec, const QString& fornitoreOrdine) {
    const QString codice = rec[s("ART_CODICE")].str();
    QStringList c;
    c.reserve(31);
    // The eighth cell, Alunni, is added empty to keep its place.
    c << codice << rec[s("CODICECASA")].str() << rec[s("DESCRIZ")].str() << rec[s("VOLUME")].str()
      << rec[s("AUTORE")].str() << rec[s("CODICEPRO")].str() << rec[s("CODICEFO")].str() << QString()
      << numero(rec[s("ART_GIACENZA")]) << numero(rec[s("S_PRENOTATO")]);
    // Read with the order line but held back, because their columns come after the stock figures
    // and the price row. Without a line the price and discount show 0 and the texts stay empty.
    QString prezzoRiga = s("0"), scontoRiga = s("0"), note, codbase;
    {
        db::Recordset o = db.openRecordset(s("SELECT QUANT, QUANTITA, PREZZO, SCO, COMMENTO, CODBASE FROM vlm_ord "
                                             "WHERE CODICE = ? AND FORNIT = ? ORDER BY rowid LIMIT 1"),
                                           {codice, fornitoreOrdine});
        if (o.EOF_()) {
            // Both branches add exactly two cells, and so do those of the price row below.
            c << s("0") << s("0");
        } else {
            c << numero(o[s("QUANT")]) << numero(o[s("QUANTITA")]);
            prezzoRiga = numero(o[s("PREZZO")]);
            scontoRiga = numero(o[s("SCO")]);
            note = o[s("COMMENTO")].str();
            codbase = o[s("CODBASE")].str();
        }
    }
    c << numero(rec[s("S_ACQUISTO")]) << numero(rec[s("S_RESOA")]) << numero(rec[s("S_VENDUTO")]);
    {
        db::Recordset p = rigaPrezzi(db, fornitoreOrdine, codice);
        if (p.EOF_())
            c << s("0") << s("0");
        else
            c << numero(p[s("PREZZOLORDO")]) << numero(p[s("ULTIMOSCONTO")]);
    }
    c << prezzoRiga << scontoRiga << codice << rec[s("ALTROCODICE")].str() << note << codbase;
    {
        // Unlike the two order cells above, these sums take in the lines of all suppliers: 2
        // ordered from one and 3 from another give a total of 5, shown with two decimals.
        db::Recordset t = db.openRecordset(
            s("SELECT SUM(IFNULL(QUANT, 0)) AS Q1, SUM(IFNULL(QUANTITA, 0)) AS Q2 FROM vlm_ord WHERE CODICE = ?"), {codice});
        c << vb::Format(t[s("Q1")].cur(), s("0.00")) << vb::Format(t[s("Q2")].cur(), s("0.00"));
    }
    const QString ultimo = rec[s("ULTFORN")].str();
    c << numero(rec[s("S_SCORTA")]) << ultimo;
    // An empty text means there is no price row; a row whose price is Null shows 0.
    auto ultimoPrezzo = [&](const QString& fornitore) {
        db::Recordset p = rigaPrezzi(db, fornitore, codice);
        return p.EOF_() ? QString() : numero(p[s("UPREZZO")]);
    };
    c << (ultimo.isEmpty() ? QString() : ultimoPrezzo(ultimo));
    c << ultimoPrezzo(fornitoreRecord(rec));
    c << tipoVarianteArticolo(rec[s("TART")].str()) << rec[s("BC")].str();
    return c;
}

// The day of the latest VP booking made after `dopo`, or empty when there is none. A booking of
// that same day does not count, one of the next day does. The first ten characters are compared as
// text, which works because ISO dates sort in calendar order.
QString dataPrenotazione(db::Database& db, const QString& codice, const QDate& dopo, bool escludiBusta) {
    QString sql = s("SELECT MAX(substr(DATAP, 1, 10)) FROM vlm_01c WHERE CODICE = ? AND TQUA = 'VP' "
                    "AND substr(DATAP, 1, 10) > ?");
    // Only rows with a blank or Null STATO are then left in.
    if (escludiBusta)
        sql += s(" AND TRIM(IFNULL(STATO, '')) = ''");
    // MAX over no rows still returns a row, holding Null, hence the test for Null as well.
    const QVariant v = db.scalar(sql, {codice, dopo.toString(Qt::ISODate)});
    if (!v.isValid() || v.isNull())
        return {};
    return vb::dateText(QDate::fromString(v.toString(), Qt::ISODate));
}

} // namespace velmo::orders
