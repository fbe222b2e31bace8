/*
 * Looks up an article's stock, sales and supplier order lines, and adds, fills or deletes those
 * lines in vlm_ord. Each function that needs the article's supplier gets it from articolo, which
 * passes the stored field through fornitoreOrdine, so reading, confirming and deleting agree on
 * whose line is meant. Nothing is kept between calls: the state is in the database. An article may
 * have several lines, and their rowid order decides which one counts as the first.
 */
#include "adoptions/ordini_adozioni.h"

namespace velmo::adoptions {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A Null counter gives an empty text, so it stays distinct from a counter that holds 0.
QString numero(const db::FieldValue& v) { return v.isNull() ? QString() : vb::Format(v.cur(), QString()); }

struct Articolo {
    bool trovato = false;
    QString fornitore, codiceCasa;
};

// An unknown code comes back with trovato false and empty texts; callers test trovato first,
// because an empty fornitore on an existing article means something else.
Articolo articolo(db::Database& db, const QString& codice) {
    db::Recordset rs = db.openRecordset(s("SELECT codicefo, codicecasa FROM vlm_art WHERE codice = ? LIMIT 1"), {codice});
    Articolo a;
    if (rs.EOF_())
        return a;
    a.trovato = true;
    a.fornitore = fornitoreOrdine(rs[s("codicefo")]);
    a.codiceCasa = rs[s("codicecasa")].str();
    return a;
}

} // namespace

// Null and empty text are kept apart on purpose: Null becomes "gen" and can be ordered, while an
// empty text stays empty and makes CONFERMAordine answer FornitoreMancante.
QString fornitoreOrdine(const db::FieldValue& codicefo) { return codicefo.isNull() ? s("gen") : codicefo.str(); }

// Although it loads, it can also write: the missing order line is inserted before the lines are
// read. An unknown article returns before that, so no line is created for it.
DatiOrdine CARICAdatiordine(db::Database& db, const QString& codice, const QString& deposito,
                            db::Database* annoPrecedente, const QString& scuola, const QString& classe) {
    DatiOrdine d;
    const Articolo a = articolo(db, codice);
    if (!a.trovato)
        return d;
    d.trovato = true;
    d.fornitore = a.fornitore;
    d.codiceCasa = a.codiceCasa;
    {
        db::Transaction t(db);
        // A line of any supplier is enough to skip the insert, so an article ordered from another
        // supplier gets no extra line here.
        if (!db.scalar(s("SELECT 1 FROM vlm_ord WHERE codice = ? LIMIT 1"), {codice}).isValid())
            db.execute(s("INSERT INTO vlm_ord (codice, fornit, quant, quantita) VALUES (?, ?, 0, 0)"), {codice, d.fornitore});
        t.commit();
    }
    db::Recordset o = db.openRecordset(s("SELECT fornit, codbase, quant, quantita FROM vlm_ord WHERE codice = ? ORDER BY rowid"),
                                       {codice});
    // The totals run over the lines of all suppliers: lines with quant 2 and 3 give ordinato 5.
    // The base code is taken from the article's own supplier alone.
    for (; !o.EOF_(); o.MoveNext()) {
        d.ordinato += o[s("quant")].cur();
        d.daOrdinare += o[s("quantita")].cur();
        if (o[s("fornit")].str().compare(d.fornitore, Qt::CaseInsensitive) == 0)
            d.codiceBase = o[s("codbase")].str();
    }
    db::Recordset st = db.openRecordset(
        s("SELECT giacenza, prenotato, acquisto, resoa, venduto, scorta FROM vlm_01s WHERE codice = ? AND MAGA = ? LIMIT 1"),
        {codice, deposito});
    if (!st.EOF_()) {
        d.giacenza = numero(st[s("giacenza")]);
        d.prenotato = numero(st[s("prenotato")]);
        d.acquisto = numero(st[s("acquisto")]);
        d.reso = numero(st[s("resoa")]);
        d.venduto = numero(st[s("venduto")]);
        d.scorta = numero(st[s("scorta")]);
    }
    // The bare code stands in when the supplier has no row in vlm_fo.
    d.fornitoreAbituale = d.fornitore;
    db::Recordset fo = db.openRecordset(s("SELECT codice, ragsoc FROM vlm_fo WHERE codice = ? LIMIT 1"), {d.fornitore});
    if (!fo.EOF_())
        d.fornitoreAbituale = fo[s("codice")].str() + s("  ") + fo[s("ragsoc")].str();
    if (annoPrecedente)
        d.vendutoAnnoPrecedente = vendutoAnnoPrecedente(*annoPrecedente, scuola, classe, codice, deposito);
    return d;
}

// TOTAL gives 0 rather than Null when no row matches, so no sales reads as zero copies. School and
// class are tested on the vlm_01t row, article and store on the vlm_01c row.
vb::Currency vendutoAnnoPrecedente(db::Database& annoPrecedente, const QString& scuola, const QString& classe,
                                   const QString& codice, const QString& deposito) {
    return vb::Currency::fromVariant(annoPrecedente.scalar(
        s("SELECT TOTAL(IFNULL(c.qua, 0)) FROM vlm_01c c INNER JOIN vlm_01t t ON t.TIPO = c.TIPO AND t.OPERAZIONE = c.OPERAZIONE "
          "WHERE t.SCUOLA = ? AND t.CLASSE = ? AND c.TIPO = 'VF' AND c.TQUA = 'VE' AND c.CODICE = ? AND c.MAGA = ?"),
        {scuola, classe, codice, deposito}));
}

StoricoAnno CARICAstorico(db::Database& archivio, const QString& codice, const QString& deposito) {
    StoricoAnno st;
    const QVariant anno = archivio.scalar(s("SELECT anno FROM vlm_ditt LIMIT 1"));
    st.anno = anno.isValid() && !anno.isNull() ? anno.toString() : QString();
    // Without an article the year is still returned, and both quantities stay unset.
    if (codice.isEmpty())
        return st;
    db::Recordset rs =
        archivio.openRecordset(s("SELECT acquisto, resoa FROM vlm_01s WHERE codice = ? AND MAGA = ? LIMIT 1"), {codice, deposito});
    if (!rs.EOF_()) {
        st.acquisto = rs[s("acquisto")].cur();
        st.reso = rs[s("resoa")].cur();
    }
    return st;
}

// The two refusals before the transaction write nothing. Those after it commit first, so the
// prepared line stays in place even though no quantity is added.
Conferma CONFERMAordine(db::Database& db, const QString& codice, const QString& deposito, bool codiceCasaOrdini,
                        const QString& quantita) {
    Conferma c;
    const Articolo a = articolo(db, codice);
    if (!a.trovato) {
        c.esito = EsitoOrdine::ArticoloMancante;
        return c;
    }
    if (a.fornitore.isEmpty()) {
        c.esito = EsitoOrdine::FornitoreMancante;
        return c;
    }
    db::Transaction t(db);
    const QString primaRiga = s("SELECT rowid FROM vlm_ord WHERE codice = ? AND fornit = ? ORDER BY rowid LIMIT 1");
    QVariant riga = db.scalar(primaRiga, {codice, a.fornitore});
    if (!riga.isValid()) {
        db.execute(s("INSERT INTO vlm_ord (codice, MAGA, fornit, quant, quantita) VALUES (?, ?, ?, 0, 0)"),
                   {codice, deposito, a.fornitore});
        // Read straight after the insert, because another insert on the connection would change
        // it.
        riga = db.lastInsertRowId();
    }
    // The base code of the supplier's line as it stands before this confirm.
    QString codiceBase;
    // All the lines are walked and the last match wins, as in CARICAdatiordine, while the line
    // updated below is the first one.
    db::Recordset o = db.openRecordset(s("SELECT fornit, codbase FROM vlm_ord WHERE codice = ? ORDER BY rowid"), {codice});
    for (; !o.EOF_(); o.MoveNext())
        if (o[s("fornit")].str().compare(a.fornitore, Qt::CaseInsensitive) == 0)
            codiceBase = o[s("codbase")].str();
    if (codiceCasaOrdini || codiceBase.isEmpty())
        codiceBase = a.codiceCasa;
    // The Nulls must become 0 before the addition further down: in SQL Null plus 5 is Null, and
    // the quantity would be lost.
    db.execute(s("UPDATE vlm_ord SET codbase = ?, quant = IFNULL(quant, 0), quantita = IFNULL(quantita, 0) WHERE rowid = ?"),
               {codiceBase, riga});
    if (!vb::IsNumeric(quantita)) {
        t.commit();
        c.esito = EsitoOrdine::QuantitaNonNumerica;
        return c;
    }
    // Rounding to four decimals comes before the zero test, so an amount that rounds away is
    // refused as zero.
    c.quantita = vb::Currency::parse(quantita).round(4);
    if (c.quantita.isZero()) {
        t.commit();
        c.esito = EsitoOrdine::QuantitaZero;
        return c;
    }
    // The quantity is added, not replaced: confirming 3 twice leaves 6 more to order. The outcome
    // keeps its default, Fatto.
    db.execute(s("UPDATE vlm_ord SET quantita = quantita + ? WHERE rowid = ?"), {c.quantita.toVariant(), riga});
    t.commit();
    return c;
}

bool ELIMINArigaordine(db::Database& db, const QString& codice) {
    const Articolo a = articolo(db, codice);
    if (!a.trovato)
        return false;
    // The subquery picks a single rowid, so further lines of the same supplier remain. An unknown
    // article also answers false.
    return db.execute(s("DELETE FROM vlm_ord WHERE rowid = (SELECT rowid FROM vlm_ord WHERE fornit = ? AND codice = ? "
                        "ORDER BY rowid LIMIT 1)"),
                      {a.fornitore, codice}) > 0;
}

int ELIMINAordiniarticolo(db::Database& db, const QString& codice) {
    // The article is not looked up, so lines whose article is gone can be deleted too.
    return db.execute(s("DELETE FROM vlm_ord WHERE codice = ?"), {codice});
}

} // namespace velmo::adoptions
