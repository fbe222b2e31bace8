/*
 * Loads the supplier-order lines as rows of text cells with their typed values, and writes changed
 * quantities back to the same table. An adjustment file is first parsed into code and quantity
 * pairs; caricaListaStaord then uses up those pairs as it builds rows, so the caller's list
 * shrinks during the load. Each row carries the ROWID of its order line, and the update functions
 * take that key rather than a position in the list. The sort table, the column list and the cells
 * are tied together by position alone.
 */
#include "orders/lista_ordini.h"

#include "articles/ricalcolo_prenotazioni.h"
#include "platform/context.h"
#include "platform/files.h"

#include <iterator>

namespace velmo::orders {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct Ordinamento {
    const char* caption;
    const char* clausola;
};
// The position here is the value of `ordinamento`, so an entry inserted in the middle changes what
// a stored number selects. The clauses are joined into the SQL as text and rely on the alias `a`
// for the article table.
const Ordinamento kOrdinamenti[] = {
    {"P E R    P R O D U T T O R E   ", "a.CODICEPRO, a.DESCRIZ, a.VOLUME"},
    {"P E R    F O R N I T O R E", "a.CODICEFO, a.DESCRIZ, a.VOLUME"},
    {"P E R    D E S C R I Z I O N E", "a.DESCRIZ, a.VOLUME"},
    {"P E R    A U T O R E", "a.AUTORE, a.DESCRIZ, a.VOLUME, a.CODICE"},
    {"P E R    C O D I C E C A S A", "a.CODICECASA, a.CODICE"},
    {"P E R    C O D I C E", "a.CODICE"},
    {"P E R    PRODUTTORE/AUTORE", "a.CODICEPRO, a.AUTORE, a.DESCRIZ, a.VOLUME, a.CODICE"},
    {"P E R    PRODUTTORE/FORNITORE", "a.CODICEFO, a.CODICEPRO, a.DESCRIZ, a.VOLUME, a.CODICE"},
};

} // namespace

const QStringList& ordinamentiStaord() {
    static const QStringList l = [] {
        QStringList r;
        for (const Ordinamento& o : kOrdinamenti)
            r << s(o.caption);
        return r;
    }();
    return l;
}

// Currency counts ten-thousandths, and the integer division cuts towards zero without rounding:
// raw 29999 (2.9999) gives "2" and raw -15000 (-1.5) gives "-1".
QString quantitaStaord(Currency q, bool senzaDecimali) {
    if (senzaDecimali)
        return QString::number(q.raw() / 10000);
    const QString f = ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita;
    return vb::Format(q, f);
}

FileRettifica leggeRettifica(const QString& percorso) {
    FileRettifica f;
    const std::optional<QStringList> righe = files::readLines(percorso);
    if (!righe)
        return f;
    // Set before any line is parsed, so an empty file that could be read differs from one that
    // could not, although both give no lines.
    f.letto = true;
    for (int i = 0; i < righe->size(); ++i) {
        const QString& r = righe->at(i);
        const qsizetype tab = r.indexOf(u'\t');
        const QString numero = s("riga ") + QString::number(i + 1) + s(": ");
        // The head line the program writes at the top of its own order files.
        if (i == 0 && r.trimmed() == QLatin1String("A"))
            continue;
        // Blank lines pass silently, while other lines without a tab are reported. The number
        // counts every line of the file, the head line and blank ones included, so it matches what
        // a text editor shows.
        if (tab < 0) {
            if (!r.trimmed().isEmpty())
                f.scartate << numero + s("senza tabulazione (") + r.trimmed() + u')';
            continue;
        }
        const QString codice = r.left(tab).trimmed();
        // At most ten characters after the tab are taken, then trimmed; what follows them never
        // reaches the numeric test.
        const QString q = r.mid(tab + 1, 10).trimmed();
        if (codice.isEmpty()) {
            f.scartate << numero + s("senza codice");
            continue;
        }
        if (!vb::IsNumeric(q)) {
            f.scartate << numero + s("quantità non numerica (") + q + s(") per ") + codice;
            continue;
        }
        // A code repeated in the file stays as separate entries, which matters to the limit per
        // row in caricaListaStaord.
        f.righe << Rettifica{codice, Currency::parse(q)};
    }
    return f;
}

// The order must match both the constants of colonnaStaord and the cells filled in
// caricaListaStaord. Columns of width 0 carry values for the code that reads the row and still
// count in the positions.
QList<ColonnaStaord> colonneStaord(const OpzioniStaord& o) {
    return {{s("Codice"), 1300},
            {o.barcode ? s("Barcode") : s("CodiceCasa"), 1500},
            {s("Descrizione"), 3000},
            o.materialeVario ? ColonnaStaord{s("Commento"), 1800} : ColonnaStaord{s("Pren."), 650},
            {s("Produt."), 800},
            {s("Fornit."), 800},
            {s("Prezzo"), 800},
            {s("Daord."), 750},
            {s("Giàord"), 750},
            {s("Giace."), 780},
            {s("descrizione"), 0},
            {s("volume"), 0},
            {s("MAGA"), 0},
            {s("CODICESPECIFICO"), 0},
            {s("AUTORE"), 0},
            {s("barcode"), 0},
            {s("VARIANTE"), 0}};
}

QList<RigaStaord> caricaListaStaord(db::Database& db, const OpzioniStaord& o, QList<Rettifica>* rettifica) {
    QStringList condizioni;
    QVariantList valori;
    // Adds the condition and its value together, so the placeholders and the bound values stay in
    // the same order. An empty code adds neither and leaves that filter open.
    auto se = [&](const QString& codice, const char* campo) {
        if (!codice.isEmpty()) {
            condizioni << QString::fromLatin1(campo) + s(" = ?");
            valori << codice;
        }
    };
    se(o.produttore, "a.CODICEPRO");
    se(o.fornitore, "o.FORNIT");
    se(o.categoria, "a.CATMER");
    se(o.gruppo, "a.CODICEGRU");
    // This condition is added whatever the filters are, so the WHERE clause is never empty.
    condizioni << (o.daTrasmettere ? s("o.QUANTITA <> 0") : s("o.QUANT <> 0"));
    QString ordine = s("o.FORNIT, a.CODICEPRO, a.DESCRIZ, a.VOLUME");
    // The chosen sort counts only when both `effettiva` and `saltoFornitore` are off and the index
    // is inside the table; otherwise, -1 included, the rows stay grouped by supplier. The ROWID
    // added at the end of the query keeps equal rows in a fixed order.
    if (!o.effettiva && !o.saltoFornitore && o.ordinamento >= 0 && o.ordinamento < int(std::size(kOrdinamenti)))
        ordine = s(kOrdinamenti[o.ordinamento].clausola);
    db::Recordset rs = db.openRecordset(
        s("SELECT o.ROWID AS ORD_ID, a.CODICE AS ART_CODICE, o.FORNIT, a.CODICECASA, o.CODBASE, a.VOLUME, a.DESCRIZ, "
          "a.AUTORE, a.CODICEPRO, o.PREZZO AS ORD_PREZZO, a.PREZZOA, a.PREZZO AS ART_PREZZO, o.QUANT, o.QUANTITA, "
          "a.GIACENZA, a.BC, o.MAGA, o.VARI1, o.VARI2 FROM vlm_ord o LEFT JOIN vlm_art a ON o.CODICE = a.CODICE "
          "WHERE ") +
            condizioni.join(s(" AND ")) + s(" ORDER BY ") + ordine + s(", o.ROWID"),
        valori);
    QList<RigaStaord> righe;
    bool codicecasa = o.codicecasaOrdini;
    QString fornitorePrima;
    bool primo = true;
    for (; !rs.EOF_(); rs.MoveNext()) {
        RigaStaord r;
        r.codice = rs[s("ART_CODICE")].str();
        if (r.codice.isEmpty())
            continue;
        r.id = rs[s("ORD_ID")].value().toLongLong();
        r.fornitore = rs[s("FORNIT")].str();
        // The supplier's setting is read again only when the supplier changes from one row to the
        // next, which is one query per supplier when rows are grouped by it. `primo` forces the
        // lookup on the first row even if its supplier is empty, since that would compare equal to
        // the initial empty string.
        if (primo || r.fornitore.compare(fornitorePrima, Qt::CaseInsensitive) != 0) {
            primo = false;
            fornitorePrima = r.fornitore;
            const QVariant usa = db.scalar(s("SELECT COALESCE(USACODFOR, 0) FROM vlm_fo WHERE CODICE = ?"), {r.fornitore});
            if (usa.isValid())
                codicecasa = usa.toInt() != 1;
        }
        const QString casa = rs[s("CODICECASA")].str(), base = rs[s("CODBASE")].str(), bc = rs[s("BC")].str();
        // With the flag off the line's own CODBASE wins and the house code fills in when it is
        // empty. The result is also the key matched against the adjustments below, so changing
        // this choice changes which rows they reduce.
        QString codice2 = codicecasa ? casa : (base.isEmpty() ? casa : base);
        if (o.barcode)
            codice2 = bc;
        // A book entered by its ISBN alone has no house code: the supplier reads its barcode.
        if (codice2.isEmpty())
            codice2 = bc;
        Currency tolta;
        if (rettifica) {
            // Each pass takes the first entry with exactly this code and removes it, so no entry
            // is counted on two rows. With four entries of 1 for the same code, the first row
            // takes 3 and the next row with that code takes the last 1.
            for (int volte = 0; volte < 3; ++volte) {
                qsizetype trovata = -1;
                for (qsizetype k = 0; k < rettifica->size(); ++k)
                    if (rettifica->at(k).codice == codice2) {
                        trovata = k;
                        break;
                    }
                if (trovata < 0)
                    break;
                tolta += rettifica->at(trovata).quantita;
                rettifica->removeAt(trovata);
            }
        }
        QString volume = rs[s("VOLUME")].str().toUpper();
        if (volume == QLatin1String("U"))
            volume.clear();
        const QString descr = rs[s("DESCRIZ")].str();
        // "Titolo" with volume "3" shows as "Titolo /3"; volume "U" counts as none here, while the
        // hidden volume cell keeps the stored text.
        const QString colonna3 = volume.isEmpty() ? descr : descr.trimmed() + s(" /") + volume;
        // Must run before the booked quantity is read below, or the row would show the figure from
        // before the recalculation. With this option, loading the list does more than read.
        if (o.ricalcolaPrenotazioni)
            articles::RICALCOLAprenotazioni(db, r.codice, o.deposito, true);
        const QVariant pren =
            db.scalar(s("SELECT COALESCE(PRENOTATO, 0) FROM vlm_01s WHERE CODICE = ? AND MAGA = ? ORDER BY ROWID LIMIT 1"),
                      {r.codice, o.deposito});
        r.prenotato = Currency::fromVariant(pren);
        QString colonna4;
        if (o.materialeVario)
            colonna4 = rs[s("AUTORE")].str();
        else if (pren.isValid())
            colonna4 = quantitaStaord(r.prenotato, o.senzaDecimali);
        else if (o.senzaDecimali)
            colonna4 = s("0");
        // The sale price replaces the order price even when it is zero; the fallback to PREZZOA
        // applies only to a zero order price.
        Currency prezzo = rs[s("ORD_PREZZO")].cur();
        if (o.prezzoVendita)
            prezzo = rs[s("ART_PREZZO")].cur();
        else if (prezzo.isZero())
            prezzo = rs[s("PREZZOA")].cur();
        r.prezzo = prezzo;
        r.daOrdinare = rs[s("QUANTITA")].cur() - tolta;
        // A line the adjustment takes wholly has nothing left to send: it would reach the
        // supplier, and the line, as a negative order.
        if (o.daTrasmettere && !tolta.isZero() && r.daOrdinare <= Currency())
            continue;
        r.ordinato = rs[s("QUANT")].cur();
        r.giacenza = rs[s("GIACENZA")].cur();
        // A line without a store counts as the main store's; showing it writes nothing.
        r.maga = rs[s("MAGA")].str().isEmpty() ? o.deposito : rs[s("MAGA")].str();
        r.celle = QStringList{r.codice,
                              codice2,
                              colonna3,
                              colonna4,
                              rs[s("CODICEPRO")].str(),
                              r.fornitore,
                              vb::Format(prezzo, ctx().FORMATOprezzo.isEmpty() ? s("0.00") : ctx().FORMATOprezzo),
                              quantitaStaord(r.daOrdinare, o.senzaDecimali),
                              quantitaStaord(r.ordinato, o.senzaDecimali),
                              quantitaStaord(r.giacenza, o.senzaDecimali),
                              descr,
                              rs[s("VOLUME")].str(),
                              r.maga,
                              base,
                              rs[s("AUTORE")].str(),
                              o.barcode ? casa : bc,
                              rs[s("VARI1")].str() + rs[s("VARI2")].str()};
        righe << r;
    }
    return righe;
}

bool scriveQuantitaStaord(db::Database& db, qint64 id, bool daTrasmettere, Currency quantita, const QString& deposito) {
    // A column name cannot be a bound parameter, so it is put into the text from two fixed names;
    // the values are bound.
    return db.execute(s("UPDATE vlm_ord SET %1 = ?, MAGA = CASE WHEN MAGA IS NULL OR MAGA = '' THEN ? ELSE MAGA END "
                        "WHERE ROWID = ?")
                          .arg(daTrasmettere ? s("QUANTITA") : s("QUANT")),
                      {quantita.toVariant(), deposito, id}) > 0;
}

bool riportaOrdinato(db::Database& db, qint64 id) {
    // SQL evaluates both right-hand sides on the old row, so clearing QUANT does not disturb the
    // sum: QUANT 3 and QUANTITA 2 become 0 and 5. A second call adds 0.
    return db.execute(s("UPDATE vlm_ord SET QUANTITA = ROUND(COALESCE(QUANT, 0) + COALESCE(QUANTITA, 0), 4), QUANT = 0 "
                        "WHERE ROWID = ?"),
                      {id}) > 0;
}

std::optional<Currency> prenotatoDeposito(db::Database& db, const QString& codice, const QString& maga) {
    const QVariant v = db.scalar(
        s("SELECT COALESCE(PRENOTATO, 0) FROM vlm_01s WHERE CODICE = ? AND MAGA = ? ORDER BY ROWID LIMIT 1"),
        {codice, maga});
    // No stock row is told apart from a row with nothing booked, which returns 0.
    if (!v.isValid())
        return std::nullopt;
    return Currency::fromVariant(v);
}

bool aumentaDaOrdinare(db::Database& db, qint64 id, Currency mancanti) {
    // The addition is done on the stored value, not on the figure in the list, so a change made
    // after loading is kept. A null quantity counts as 0.
    return db.execute(s("UPDATE vlm_ord SET QUANTITA = ROUND(COALESCE(QUANTITA, 0) + ?, 4) WHERE ROWID = ?"),
                      {mancanti.toVariant(), id}) > 0;
}

} // namespace velmo::orders
