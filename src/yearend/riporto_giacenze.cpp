/*
 * Turns last year's closing stock into opening movements of the open archive. RIPRENDEgiacenze
 * runs it in one transaction: it undoes the previous run, then walks last year's articles and
 * passes each one down to the article, used-book and variant helpers, and at the end rebuilds the
 * counters from the movements. The helpers share a Contesto with both archives, the date, the main
 * store and the suppliers' consignment to leave out. The undo steps must come before the first
 * opening row is written, because they delete by kind "GI" and would take new rows too.
 */
#include "yearend/riporto_giacenze.h"

#include "articles/passo.h"
#include "platform/context.h"
#include "posting/totali.h"
#include "yearend/riporto_documenti.h"

#include <QSet>

#include <set>
#include <tuple>

namespace velmo::yearend {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The article kind as the carry-over reads it: capitals, "D" counting as none.
QString tipoArticolo(const QString& tart) {
    // "d ", "D" and "" all give an empty kind, which makes SCORREvarianti skip the article and
    // STORNArigheGI leave the variant table alone.
    const QString t = tart.trimmed().toUpper();
    return t == QLatin1String("D") ? QString() : t;
}

// The variant kind a kind of article keeps its rows under ("" for any kind of row).
QString tipoVariante(const QString& tipo) {
    if (tipo == QLatin1String("A"))
        return s("AB");
    if (tipo == QLatin1String("L"))
        return s("LO");
    // An empty answer makes the callers drop the TIPOVARIANTE condition, so rows of whatever kind
    // match, and a new variant row is stored with a Null kind.
    return {};
}

// The store every "GI" opening row goes to; "DP" stands in when the context names no main store.
QString principale() { return ctx().DEPOSITOprincipale.isEmpty() ? s("DP") : ctx().DEPOSITOprincipale; }

// Used for amounts, so that a Null of last year is written as a number. Dates are copied without
// it and keep their Null.
QVariant zeroSeNullo(const db::FieldValue& v) { return v.isNull() ? QVariant(Currency().toVariant()) : v.cur().toVariant(); }

// What the run keeps while it goes.
struct Contesto {
    // `cur` takes all the writes, inside the transaction RIPRENDEgiacenze holds; `prec` is only
    // read.
    db::Database& cur;
    db::Database& prec;
    QDate data;         // 1 January of the open archive's year
    QString magazzino;  // the main store
    QString utente;
    int lunghezzaDescrizione = 55;
    // The suppliers' consignment that comes back as this year's rows (contoDepositoFornitori).
    const std::map<QString, Currency>* deposito = nullptr;
};

// The opening quantity an earlier run left for the article (or one of its variants).
Currency aperturaPrecedente(db::Database& db, const QString& codice, const QString& numper) {
    // A row without variant may hold Null or '' in NUMPER, and "NUMPER = ''" would miss the Null
    // ones, hence the separate query. TQUA = 'GI' keeps out the used-book rows, which have the
    // same TIPO and no variant either.
    const QVariant v =
        numper.isEmpty()
            ? db.scalar(s("SELECT QUA FROM vlm_01c WHERE CODICE = ? AND TIPO = 'GI' AND TQUA = 'GI' AND "
                          "IFNULL(NUMPER, '') = '' ORDER BY rowid LIMIT 1"),
                        {codice})
            : db.scalar(s("SELECT QUA FROM vlm_01c WHERE CODICE = ? AND TIPO = 'GI' AND TQUA = 'GI' AND NUMPER = ? "
                          "ORDER BY rowid LIMIT 1"),
                        {codice, numper});
    return Currency::fromVariant(v);
}

// A row of the opening-stock operation: its movement (GI the stock, AU the used books held),
// numbered as every operation's rows are.
void scriviRigaApertura(const Contesto& c, const QString& codice, const QString& numper, const QString& tqua,
                        const QString& magazzino, Currency quantita, const QString& descrizione, const QVariant& prezzoa) {
    // All opening rows share operation -9999 and TIPO 'GI', used books included; only TQUA tells
    // them apart. The subquery numbers a row one above the highest so far, starting from 1, so it
    // needs the operation bound once for itself and once for the column.
    c.cur.execute(s("INSERT INTO vlm_01c (TEST_ACQU, OPE_ACQU, NUMRIG, UTENTE, OPERAZIONE, CODICE, TIPO, CLIFOR, "
                    "TCLIFOR, FORNIT, PRODUT, CODIVA, COLLI, NUMPER, TMOV, SCO1, SCO2, SCO3, SCO4, VARIAZ, ORA, DESCRIZ, "
                    "TIPOF, GRSCONTRINO, MAGA, TQUA, QUA, DATAOP, PREZZO) VALUES ('N', 0, (SELECT IFNULL(MAX(NUMRIG), 0) + 1 "
                    "FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'GI'), ?, ?, ?, 'GI', '', '', '', '', '', 0, ?, '', 0, 0, "
                    "0, 0, 0, ?, ?, '', 0, ?, ?, ?, ?, ?)"),
                  {OPERAZIONE_GIACENZE, c.utente, OPERAZIONE_GIACENZE, codice, numper, now(),
                   descrizione.left(c.lunghezzaDescrizione), magazzino, tqua, quantita.toVariant(), c.data, prezzoa});
}

// The article's (or variant's) opening-stock row: added when missing, then its quantity, date
// and cost price.
void SCRIVErigaGI(const Contesto& c, const QString& codice, const QString& numper, Currency quantita,
                  const QString& descrizione, const QVariant& prezzoa) {
    // The same row aperturaPrecedente reads: lowest rowid, same treatment of an empty variant. The
    // two searches must stay alike, or the quantity subtracted from the stock would not be the one
    // replaced here.
    const QVariant riga =
        numper.isEmpty()
            ? c.cur.scalar(s("SELECT rowid FROM vlm_01c WHERE CODICE = ? AND TIPO = 'GI' AND TQUA = 'GI' AND "
                             "IFNULL(NUMPER, '') = '' ORDER BY rowid LIMIT 1"),
                           {codice})
            : c.cur.scalar(s("SELECT rowid FROM vlm_01c WHERE CODICE = ? AND TIPO = 'GI' AND TQUA = 'GI' AND "
                             "NUMPER = ? ORDER BY rowid LIMIT 1"),
                           {codice, numper});
    if (riga.isValid()) {
        // The row keeps its number, store and description. In a whole run STORNArigheGI has
        // already deleted the older rows, so a row found here was written earlier in the same run.
        c.cur.execute(s("UPDATE vlm_01c SET QUA = ?, DATAOP = ?, PREZZO = ? WHERE rowid = ?"),
                      {quantita.toVariant(), c.data, prezzoa, riga});
        return;
    }
    scriviRigaApertura(c, codice, numper, s("GI"), c.magazzino, quantita, descrizione, prezzoa);
}

// Last year's main-store row of the article: the stock parameters the new row takes. An article
// that had no row there gives the table's defaults.
struct RigaPrecedente {
    QVariant numper = QString(), ultimoprezzo, scorta, giacenzao, giacenzau, dtulacq, dtulven, datarichi;
};

RigaPrecedente rigaDepositoPrecedente(const Contesto& c, const QString& codice) {
    RigaPrecedente r;
    // Set before the read so that an article with no main-store row still returns zero amounts;
    // its dates stay empty and are written as Null.
    r.ultimoprezzo = r.scorta = r.giacenzao = r.giacenzau = Currency().toVariant();
    db::Recordset p = c.prec.openRecordset(
        s("SELECT NUMPER, ULTIMOPREZZO, SCORTA, GIACENZAO, GIACENZAU, DTULACQ, DTULVEN, DATARICHI FROM vlm_01s "
          "WHERE CODICE = ? AND MAGA = ? ORDER BY rowid LIMIT 1"),
        {codice, c.magazzino});
    if (p.EOF_())
        return r;
    r.numper = p[s("NUMPER")].str();
    r.ultimoprezzo = zeroSeNullo(p[s("ULTIMOPREZZO")]);
    r.scorta = zeroSeNullo(p[s("SCORTA")]);
    r.giacenzao = zeroSeNullo(p[s("GIACENZAO")]);
    r.giacenzau = zeroSeNullo(p[s("GIACENZAU")]);
    r.dtulacq = p[s("DTULACQ")].value();
    r.dtulven = p[s("DTULVEN")].value();
    r.datarichi = p[s("DATARICHI")].value();
    return r;
}

// A missing article, copied whole from last year: every field the open archive has, but the
// stock (which the carry-over sets) and the counters that start the year at zero.
void AGGIUNGEarticolo(const Contesto& c, const QString& codice, Currency quantita, const RigaPrecedente& dep) {
    // The columns are the intersection of both archives' tables, so a field that only last year's
    // archive has does not break the insert.
    db::Recordset a = c.prec.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    if (a.EOF_())
        return;
    QSet<QString> presenti;
    for (const db::FieldInfo& f : c.cur.fields(s("vlm_art")))
        presenti.insert(f.name.toUpper());
    // The first three are left to the table's defaults. The three prices are left out of the loop
    // because they are added below with values of their own; without this they would appear twice
    // in the INSERT.
    static const QSet<QString> esclusi{s("GIACENZA"), s("GIAINI"), s("MODIQUA"), s("PREZZOA"), s("PREZZOU"),
                                       s("PREZZOANNOPREC")};
    QStringList colonne, segnaposto;
    QVariantList valori;
    for (const QString& f : a.fieldNames()) {
        const QString n = f.toUpper();
        if (!presenti.contains(n) || esclusi.contains(n))
            continue;
        colonne << QLatin1Char('"') + f + QLatin1Char('"');
        segnaposto << s("?");
        valori << a[f].value();
    }
    // These columns are added without looking in `presenti`, so the open archive must have them.
    // PREZZOANNOPREC receives last year's PREZZO, while PREZZO itself is copied by the loop like
    // other fields.
    colonne << s("PREZZOA") << s("PREZZOU") << s("PREZZOANNOPREC");
    segnaposto << s("?") << s("?") << s("?");
    valori << zeroSeNullo(a[s("PREZZOA")]) << zeroSeNullo(a[s("PREZZOU")]) << a[s("PREZZO")].value();
    c.cur.execute(s("INSERT INTO vlm_art (") + colonne.join(s(", ")) + s(") VALUES (") + segnaposto.join(s(", ")) +
                      s(")"),
                  valori);
    // GIAINI starts at 0 here; RIPRENDEarticolo finds this row right afterwards and sets its
    // opening stock.
    c.cur.execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIAINI, MODIQUA, NUMPER, ULTIMOPREZZO, SCORTA, "
                    "GIACENZAO, GIACENZAU, DTULACQ, DTULVEN, DATARICHI) VALUES (?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {codice, c.magazzino, quantita.toVariant(), dep.numper, dep.ultimoprezzo, dep.scorta, dep.giacenzao,
                   dep.giacenzau, dep.dtulacq, dep.dtulven, dep.datarichi});
}

struct ArticoloPrecedente {
    QString codice, descrizione, tipo;
    Currency giacenza;
    QVariant prezzoa, prezzou;
};

void RIPRENDEarticolo(const Contesto& c, const ArticoloPrecedente& art) {
    const bool presente = c.cur.scalar(s("SELECT 1 FROM vlm_art WHERE CODICE = ?"), {art.codice}).isValid();
    // Must be read before SCRIVErigaGI replaces the row's quantity. Read afterwards it would equal
    // the new stock, and GIACENZA + ? - ? would add nothing.
    const Currency apertura = aperturaPrecedente(c.cur, art.codice, QString());
    const RigaPrecedente dep = rigaDepositoPrecedente(c, art.codice);
    // AGGIUNGEarticolo leaves the article's own GIACENZA out, so the UPDATE below adds the
    // quantity once for new and existing articles alike. With 2 in the open archive after the undo
    // and 15 from last year, the article reaches 17.
    if (!presente)
        AGGIUNGEarticolo(c, art.codice, art.giacenza, dep);
    // Last year's stock less what an opening row already holds; a cost price of 0 takes last
    // year's. A Null stock stays Null, as a Null cost price stays.
    c.cur.execute(s("UPDATE vlm_art SET GIACENZA = GIACENZA + ? - ?, PREZZOA = CASE WHEN PREZZOA = 0 THEN ? ELSE PREZZOA "
                    "END WHERE CODICE = ?"),
                  {art.giacenza.toVariant(), apertura.toVariant(), art.prezzoa, art.codice});
    SCRIVErigaGI(c, art.codice, QString(), art.giacenza, art.descrizione, art.prezzoa);
    const QVariant riga = c.cur.scalar(s("SELECT rowid FROM vlm_01s WHERE CODICE = ? AND MAGA = ? ORDER BY rowid LIMIT 1"),
                                       {art.codice, c.magazzino});
    // Reached by an article that was already in the open archive but had no main-store row. Stock
    // and reorder fields are missing from the INSERT because the UPDATE that follows sets them in
    // both cases.
    if (!riga.isValid())
        c.cur.execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIAINI, MODIQUA, NUMPER, ULTIMOPREZZO, DTULACQ, DTULVEN, "
                        "DATARICHI) VALUES (?, ?, 0, 0, ?, ?, ?, ?, ?)"),
                      {art.codice, c.magazzino, dep.numper, dep.ultimoprezzo, dep.dtulacq, dep.dtulven, dep.datarichi});
    // The store row is set to last year's stock, not increased by it; this year's movements come
    // back in with the final rebuild.
    c.cur.execute(s("UPDATE vlm_01s SET GIAINI = ?, MODIQUA = 0, GIACENZA = ?, SCORTA = ?, GIACENZAO = ?, GIACENZAU = ? "
                    "WHERE rowid = (SELECT rowid FROM vlm_01s WHERE CODICE = ? AND MAGA = ? ORDER BY rowid LIMIT 1)"),
                  {art.giacenza.toVariant(), art.giacenza.toVariant(), dep.scorta, dep.giacenzao, dep.giacenzau,
                   art.codice, c.magazzino});
}

// The used copies each store held at the end of last year: an opening row of used books ("AU")
// of the opening-stock operation, which the rebuild counts in the store's used-book stock.
qint64 RIPRENDEusato(const Contesto& c, const ArticoloPrecedente& art) {
    // An article absent from the open archive gets no used-book rows: only stock above zero makes
    // RIPRENDEarticolo create it, and that has run before this.
    if (!c.cur.scalar(s("SELECT 1 FROM vlm_art WHERE CODICE = ?"), {art.codice}).isValid())
        return 0;
    db::Recordset r = c.prec.openRecordset(
        s("SELECT MAGA, GIACENZAU FROM vlm_01s WHERE CODICE = ? AND GIACENZAU > 0 AND IFNULL(MAGA, '') <> '' ORDER BY MAGA"),
        {art.codice});
    qint64 n = 0;
    // Writes directly, not through SCRIVErigaGI, which looks for 'GI' rows of the article and
    // could not keep one row per store. The cost is the article's used price.
    for (; !r.EOF_(); r.MoveNext(), ++n)
        scriviRigaApertura(c, art.codice, QString(), s("AU"), r[s("MAGA")].str(), r[s("GIACENZAU")].cur(),
                           art.descrizione, art.prezzou);
    return n;
}

// One variant or lot of last year, with the stock of all its stores.
struct VariantePrecedente {
    QString numper;
    Currency giacenza;
    QVariant ultimoprezzo, scorta, giacenzao, giacenzau, dtulacq, dtulven, listino, datarichi;
};

void RIPRENDEvariante(const Contesto& c, const ArticoloPrecedente& art, const VariantePrecedente& v) {
    const QString tv = tipoVariante(art.tipo);
    QString dove = s(" WHERE CODICE = ? AND NUMPER = ?");
    QVariantList p{art.codice, v.numper};
    if (!tv.isEmpty()) {
        dove += s(" AND TIPOVARIANTE = ?");
        p << tv;
    }
    // The variant in any store of the open archive.
    const QVariant riga = c.cur.scalar(s("SELECT rowid FROM vlm_01e") + dove + s(" ORDER BY rowid LIMIT 1"), p);
    // Empty after the undo unless this variant was already carried in the run. Then it cancels the
    // first quantity: 4 carried, then 6, gives 4 + 6 - 4 = 6.
    const Currency apertura = aperturaPrecedente(c.cur, art.codice, v.numper);
    if (!riga.isValid()) {
        // A new variant row opens in the main store with stock and opening stock equal, whichever
        // stores held it last year.
        c.cur.execute(s("INSERT INTO vlm_01e (CODICE, MAGA, GIACENZA, GIAINI, MODIQUA, NUMPER, TIPOVARIANTE, ULTIMOPREZZO, "
                        "SCORTA, GIACENZAO, GIACENZAU, PREZZOU, DTULACQ, DTULVEN, LISTINO, DATARICHI) "
                        "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {art.codice, c.magazzino, v.giacenza.toVariant(), v.giacenza.toVariant(), v.numper,
                       tv.isEmpty() ? QVariant() : QVariant(tv), v.ultimoprezzo, v.scorta, v.giacenzao, v.giacenzau,
                       art.prezzou, v.dtulacq, v.dtulven, v.listino, v.datarichi});
    } else {
        // Stock grows by the carried quantity but GIAINI is replaced: a row at 3 that receives 5
        // ends with GIACENZA 8 and GIAINI 5.
        c.cur.execute(s("UPDATE vlm_01e SET GIACENZA = GIACENZA + ? - ?, GIAINI = ? WHERE rowid = ?"),
                      {v.giacenza.toVariant(), apertura.toVariant(), v.giacenza.toVariant(), riga});
    }
    SCRIVErigaGI(c, art.codice, v.numper, v.giacenza, art.descrizione, art.prezzoa);
}

// The variant and lot rows of last year with stock, one per variant number: a variant kept in
// several stores carries the stock of all of them.
qint64 SCORREvarianti(const Contesto& c, const ArticoloPrecedente& art, std::vector<GiacenzaAzzerata>& azzerate) {
    if (art.tipo.isEmpty())
        return 0;
    const QString tv = tipoVariante(art.tipo);
    QString sql = s("SELECT * FROM vlm_01e WHERE CODICE = ?");
    QVariantList p{art.codice};
    if (!tv.isEmpty()) {
        sql += s(" AND TIPOVARIANTE = ?");
        p << tv;
    }
    // Sorting by NUMPER puts the stores of one variant next to each other, which the grouping
    // below needs, since it compares only with the last group.
    db::Recordset r = c.prec.openRecordset(sql + s(" ORDER BY CODICE, NUMPER, MAGA"), p);
    std::vector<VariantePrecedente> varianti;
    for (; !r.EOF_(); r.MoveNext()) {
        const QString numper = r[s("NUMPER")].str();
        if (numper.isEmpty())
            continue;
        // The first store by MAGA opens the group and gives its prices, reorder levels and dates;
        // later stores add only their stock. Stores with 3 and -1 make one variant of 2.
        if (varianti.empty() || varianti.back().numper.compare(numper, Qt::CaseInsensitive) != 0) {
            VariantePrecedente v;
            v.numper = numper;
            v.ultimoprezzo = zeroSeNullo(r[s("ULTIMOPREZZO")]);
            v.scorta = zeroSeNullo(r[s("SCORTA")]);
            v.giacenzao = zeroSeNullo(r[s("GIACENZAO")]);
            v.giacenzau = zeroSeNullo(r[s("GIACENZAU")]);
            v.listino = zeroSeNullo(r[s("LISTINO")]);
            v.dtulacq = r[s("DTULACQ")].value();
            v.dtulven = r[s("DTULVEN")].value();
            v.datarichi = r[s("DATARICHI")].value();
            varianti.push_back(v);
        }
        varianti.back().giacenza += r[s("GIACENZA")].cur();
    }
    qint64 n = 0;
    for (VariantePrecedente& v : varianti) {
        // Consignment is taken off after the stores are summed, because its key has code and
        // variant but no store. The key is in capitals and trimmed, as contoDepositoFornitori
        // builds it.
        if (c.deposito)
            if (const auto d = c.deposito->find(art.codice.trimmed().toUpper() + QLatin1Char('|') + v.numper.trimmed().toUpper());
                d != c.deposito->end())
                v.giacenza -= d->second;
        // A total below zero is reported and not carried; exactly zero is passed over in silence.
        // With 5 in stock, 7 on consignment gives -2 and a report, 5 gives 0 and none.
        if (v.giacenza < Currency())
            azzerate.push_back({art.codice, v.numper, art.descrizione, v.giacenza});
        if (v.giacenza <= Currency())
            continue;
        RIPRENDEvariante(c, art, v);
        ++n;
    }
    return n;
}

} // namespace

int ELIMINAdoppioni(db::Database& db, const Avanzamento& av) {
    // What makes two rows the same old row. The new OPERAZIONE is left out on purpose: row 2 of
    // old operation 120 found in operations 801 and 802 is one row carried twice.
    struct Chiave {
        QString codice, numper;
        qint64 opeAp, numrig;
        Currency qua;
        bool operator==(const Chiave& o) const {
            return std::tie(codice, numper, opeAp, numrig, qua) == std::tie(o.codice, o.numper, o.opeAp, o.numrig, o.qua);
        }
    };
    // The order follows the key, so copies are adjacent and one comparison with the kept row is
    // enough; rowid comes last so that the oldest row is the one kept.
    db::Recordset r = db.openRecordset(
        s("SELECT rowid AS R, CODICE, OPE_AP, NUMPER, NUMRIG, QUA, OPERAZIONE, TIPO FROM vlm_01c "
          "WHERE IFNULL(OPE_AP, 0) <> 0 AND UPPER(TQUA) = 'CD' AND CODICE IS NOT NULL "
          "ORDER BY UPPER(CODICE), OPE_AP, UPPER(IFNULL(NUMPER, '')), NUMRIG, QUA, rowid"));
    const qint64 m = r.RecordCount();
    std::optional<Chiave> tenuta;
    std::set<std::pair<qint64, QString>> operazioni;
    int tolte = 0;
    for (qint64 n = 0; !r.EOF_(); r.MoveNext(), ++n) {
        const QString codice = r[s("CODICE")].str();
        av(s("Ripresa giacenze - Record ") + QString::number(n) + s(" di ") + QString::number(m), codice, n, m);
        const Chiave k{codice.toUpper(), r[s("NUMPER")].str().toUpper(), r[s("OPE_AP")].toLong(),
                       r[s("NUMRIG")].toLong(), r[s("QUA")].cur()};
        // `tenuta` does not move on a deletion, so a third or fourth copy is still compared with
        // the first.
        if (tenuta && *tenuta == k) {
            db.execute(s("DELETE FROM vlm_01c WHERE rowid = ?"), {r[s("R")].value()});
            // A set, so an operation that lost several rows is recomputed once, after all
            // deletions.
            operazioni.insert({r[s("OPERAZIONE")].toLong(), r[s("TIPO")].str()});
            ++tolte;
        } else {
            tenuta = k;
        }
    }
    // The documents that lost a copy add up again.
    for (const auto& [op, tipo] : operazioni) {
        // Rows whose operation has no header are deleted all the same; there are simply no totals
        // to recompute.
        db::Recordset t = db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"), {op, tipo});
        if (t.EOF_())
            continue;
        db::Recordset corpo =
            db.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"), {op, tipo});
        // OPERMAGA is matched as text, hence the number turned into a string. The summary is
        // opened only after the missing one has been inserted, so that the recalculation finds a
        // row to write to.
        const QString sqlIva = s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?");
        // A document without its VAT summary gets the empty one its totals are written into.
        if (!db.scalar(s("SELECT 1 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {QString::number(op), tipo}).isValid())
            db.execute(s("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO) VALUES (?, 0, ?)"), {QString::number(op), tipo});
        db::Recordset iva = db.openRecordset(sqlIva, {QString::number(op), tipo});
        // The exception leaves RIPRENDEgiacenze before its commit, so a failed total undoes the
        // whole run, deletions included.
        if (!posting::RICALCOLAopemaga::RICALCOLAtotali(s("vendite"), t, corpo, iva))
            throw JetError(jet::Generic, s("totali dell'operazione ") + QString::number(op) + s(" non ricalcolati"));
    }
    return tolte;
}

int STORNArigheGI(db::Database& db, const Avanzamento& av) {
    db::Recordset r = db.openRecordset(s("SELECT rowid AS R, CODICE, NUMPER, QUA, DESCRIZ, TQUA FROM vlm_01c WHERE "
                                         "TIPO = 'GI' ORDER BY CODICE"));
    const qint64 m = r.RecordCount();
    int n = 0;
    for (; !r.EOF_(); r.MoveNext()) {
        ++n;
        const QVariant riga = r[s("R")].value();
        const QString codice = r[s("CODICE")].str().toUpper();
        // A row of used books moved no stock of its own: the rebuild takes it out of the used stock.
        if (!codice.isEmpty() && r[s("TQUA")].str().trimmed().toUpper() != QLatin1String("AU")) {
            const Currency quantita = r[s("QUA")].cur();
            const QString numper = r[s("NUMPER")].str().toUpper();
            // With no article in the open archive there is no stock to correct: `tipo` stays
            // empty, both updates are skipped and only the opening row is deleted.
            db::Recordset a = db.openRecordset(s("SELECT TART FROM vlm_art WHERE CODICE = ?"), {codice});
            const bool trovato = !a.EOF_();
            const QString tipo = trovato ? tipoArticolo(a[s("TART")].str()) : QString();
            av(s("Storno ripresa precedente - Record ") + QString::number(n) + s(" di ") + QString::number(m),
               r[s("CODICE")].str() + QLatin1Char(' ') + r[s("DESCRIZ")].str(), n - 1, m);
            if (trovato && !quantita.isZero())
                db.execute(s("UPDATE vlm_art SET GIACENZA = GIACENZA - ? WHERE CODICE = ?"), {quantita.toVariant(), codice});
            if (!tipo.isEmpty() && !numper.isEmpty()) {
                QString dove = s(" WHERE CODICE = ? AND NUMPER = ?");
                QVariantList p{codice, numper};
                if (const QString tv = tipoVariante(tipo); !tv.isEmpty()) {
                    dove += s(" AND TIPOVARIANTE = ?");
                    p << tv;
                }
                // The same condition and order as RIPRENDEvariante, so the quantity comes out of
                // the row that received it.
                const QVariant prima = db.scalar(s("SELECT rowid FROM vlm_01e") + dove + s(" ORDER BY rowid LIMIT 1"), p);
                if (prima.isValid()) {
                    db.execute(s("UPDATE vlm_01e SET GIACENZA = GIACENZA - ? WHERE rowid = ?"), {quantita.toVariant(), prima});
                    // Covers every store row of the variant, not only the first. A first row at 8
                    // with an opening of 5 stays at 3; one at 5 drops to 0 and goes.
                    db.execute(s("DELETE FROM vlm_01e") + dove + s(" AND GIACENZA <= 0"), p);
                }
            }
        }
        db.execute(s("DELETE FROM vlm_01c WHERE rowid = ?"), {riga});
    }
    return n;
}

// Clears what STORNArigheGI left because stock was still above zero. Rows with GIAINI 0 or Null
// remain.
int CANCELLAgiacenzeiniziali(db::Database& db) {
    // Every such row, however many: one left behind would carry its opening stock twice.
    return db.execute(s("DELETE FROM vlm_01e WHERE GIAINI <> 0"));
}

QString messaggioAzzerate(const std::vector<GiacenzaAzzerata>& azzerate, int righe) {
    if (azzerate.empty())
        return {};
    QString t = s("Attenzione: giacenze negative dell'anno precedente riprese a 0 (%1):").arg(azzerate.size());
    int n = 0;
    for (const GiacenzaAzzerata& g : azzerate) {
        // With 25 entries and `righe` 20, twenty are named and the tail says 5 more; with exactly
        // 20 the loop ends before this test and there is no tail.
        if (n++ == righe) {
            t += s("\n... e altre %1.").arg(int(azzerate.size()) - righe);
            break;
        }
        t += QLatin1Char('\n') + g.codice;
        if (!g.variante.isEmpty())
            t += s(" variante ") + g.variante;
        if (!g.descrizione.trimmed().isEmpty())
            t += s("  ") + g.descrizione.trimmed();
        t += s("  giacenza ") + vb::Format(g.giacenza.toDouble(), ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita);
    }
    return t;
}

EsitoRiporto RIPRENDEgiacenze(db::Database& corrente, db::Database& precedente, const Avanzamento& av) {
    EsitoRiporto esito;
    // The archive's own year dates the opening rows; the working date serves only when the archive
    // gives none.
    int anno = annoArchivio(corrente);
    if (anno <= 0)
        anno = ctx().DATAlavoro.year();
    Contesto c{corrente, precedente, QDate(anno, 1, 1), principale(), ctx().UTENTEcorrente};
    db::Transaction t(corrente);
    av(s("Storno ripresa precedente  - Articolo il elaborazione"));
    // All three undo steps run before contoDepositoFornitori and the article loop, which therefore
    // see an archive without duplicate consignment rows or old opening stock.
    ELIMINAdoppioni(corrente, av);
    STORNArigheGI(corrente, av);
    CANCELLAgiacenzeiniziali(corrente);
    // The undo deletes rows of vlm_01c and leaves this header, so it is created on the first run
    // and reused later.
    if (!corrente.scalar(s("SELECT 1 FROM vlm_01t WHERE TIPO = 'GI'")).isValid())
        corrente.execute(s("INSERT INTO vlm_01t (TIPO, OPERAZIONE) VALUES ('GI', ?)"), {OPERAZIONE_GIACENZE});

    // With no articles last year the undo is still committed: the open archive is left without
    // opening stock, and the rebuild is not run.
    esito.articoli = precedente.scalar(s("SELECT COUNT(*) FROM vlm_art")).toLongLong();
    if (esito.articoli == 0) {
        esito.precedenteVuoto = true;
        t.commit();
        return esito;
    }
    const std::map<QString, Currency> deposito = contoDepositoFornitori(corrente, precedente);
    // The context only borrows the map, which must live until the article loop has ended.
    c.deposito = &deposito;
    {
        articles::Passo a(precedente,
                          s("SELECT CODICE, DESCRIZ, TART, GIACENZA, PREZZOA, PREZZOU FROM vlm_art ORDER BY CODICE"), {});
        for (qint64 n = 0; a.riga(); ++n) {
            ArticoloPrecedente art;
            art.codice = a.testo(0);
            art.descrizione = a.testo(1);
            art.tipo = tipoArticolo(a.testo(2));
            art.giacenza = a.importo(3);
            // A Null cost price stays Null through to the opening row, while a Null used price
            // becomes 0.
            art.prezzoa = a.nullo(4) ? QVariant() : a.importo(4).toVariant();
            art.prezzou = a.nullo(5) ? Currency().toVariant() : a.importo(5).toVariant();
            av(s("Ripresa giacenze - Record ") + QString::number(n) + s(" di ") + QString::number(esito.articoli),
               art.codice + QLatin1Char(' ') + art.descrizione, n, esito.articoli);
            // What the suppliers' consignment brings back as this year's own rows is not opened twice.
            if (const auto d = deposito.find(art.codice.trimmed().toUpper()); d != deposito.end())
                art.giacenza -= d->second;
            // A stock of 10 with 4 on suppliers' consignment opens at 6; with 10 on consignment it
            // is 0 and is neither carried nor reported.
            if (art.giacenza > Currency()) {
                RIPRENDEarticolo(c, art);
                ++esito.riportati;
            } else if (art.giacenza < Currency()) {
                esito.azzerate.push_back({art.codice, QString(), art.descrizione, art.giacenza});
            }
            // Outside the test above because used copies and variants have stock of their own: a
            // variant can be above zero while the article's total is not.
            RIPRENDEusato(c, art);
            esito.varianti += SCORREvarianti(c, art, esito.azzerate);
        }
    }
    // Runs last, when all opening rows are in place, since it derives the counters from the
    // movements, and before the commit, so that a failed rebuild also discards the carry-over.
    esito.ricalcolo = ricalcolaArchivio(corrente, av);
    if (esito.riuscito())
        t.commit();
    return esito;
}

} // namespace velmo::yearend
