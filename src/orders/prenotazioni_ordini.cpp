#include "orders/prenotazioni_ordini.h"

#include "articles/ricalcolo_prenotazioni.h"
#include "bookings/somme_ordini.h"
#include "platform/context.h"
#include "platform/db_cursor.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"
#include "posting/tipi_movimento.h"
#include "posting/vendita_aperta.h"

#include <sqlite3.h>

#include <array>
#include <cmath>

namespace velmo::orders {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A whole quantity as its digits, as the patterns "0" and "0.####" write it: a list of thousands
// of articles has five on each line.
bool intera(Currency c) { return c.raw() % 10000 == 0; }

QString quantita(Currency c) {
    const QString f = ctx().FORMATOquantita;
    if ((f.isEmpty() || f == QLatin1String("0")) && intera(c))
        return QString::number(c.raw() / 10000);
    return vb::Format(c, f.isEmpty() ? s("0") : f);
}

QString numero(Currency c) { return intera(c) ? QString::number(c.raw() / 10000) : posting::testoNumero(c); }

// The texts of the small whole figures of one list, each written once: its thousands of lines
// take a few.
class Scritte {
public:
    explicit Scritte(QString (*scrivi)(Currency)) : scrivi_(scrivi) {}
    QString operator()(Currency c) {
        const qint64 n = c.raw() / 10000;
        if (!intera(c) || n < 0 || n >= qint64(noti_.size()))
            return scrivi_(c);
        QString& t = noti_[size_t(n)];
        if (t.isNull())
            t = scrivi_(c);
        return t;
    }

private:
    QString (*scrivi_)(Currency);
    std::array<QString, 256> noti_;
};

// A figure the query works out, as its field reads it: a whole number taken as it stands, without
// a value made of it first (four figures on each of thousands of lines), a sum's whole number
// too.
Currency figura(const db::Cursor& c, int col) {
    const int tipo = c.storedType(col);
    if (tipo == SQLITE_INTEGER) {
        const qint64 v = c.integer(col);
        if (v > -922337203685477LL && v < 922337203685477LL)
            return Currency::fromRaw(v * 10000);
    } else if (tipo == SQLITE_FLOAT) {
        const double v = c.real(col);
        // Within the whole numbers a double holds times ten thousand exactly.
        if (v == std::trunc(v) && std::abs(v) < 900719925474.0)
            return Currency::fromRaw(qint64(v) * 10000);
    }
    return c.currency(col);
}

// The bookings made in the store from one date to another, added exactly.
Currency prenotatoNelPeriodo(db::Database& db, const QString& codice, const ModoPrenotazioni& m) {
    Currency totale;
    for (const char* tabella : {"vlm_01c", "vlm_01cb"}) {
        db::Recordset r = db.openRecordset(
            s("SELECT QUA, TIPO, OPERAZIONE FROM %1 WHERE CODICE = ? AND (? = '' OR MAGA = ?) AND OPE_AP = 0 "
              "AND TQUA = 'VP' AND DATAP >= ? AND DATAP <= ?")
                .arg(QLatin1String(tabella)),
            {codice, m.deposito, m.deposito, m.dal, m.al});
        for (; !r.EOF_(); r.MoveNext()) {
            const Currency q = r[s("QUA")].cur();
            if (q < Currency() && QLatin1String(tabella) == QLatin1String("vlm_01c")) {
                const QString tipo = r[s("TIPO")].str();
                MsgBox(s("Attenzione: Quantità negativa nell'operazione di Tipo ") +
                           posting::VEDETIPOoperazione(tipo, tipo) + s(" Numero ") + r[s("OPERAZIONE")].str(),
                       dialogs::vbOKOnly);
            }
            totale += q;
        }
    }
    return totale;
}

Currency prenotatoDeposito(db::Database& db, const QString& codice, const QString& deposito) {
    return Currency::fromVariant(
        db.scalar(s("SELECT PRENOTATO FROM vlm_01s WHERE CODICE = ? AND MAGA = ? ORDER BY ROWID LIMIT 1"),
                  {codice, deposito}));
}

} // namespace

const ColonnaPrenord kColonnePrenord[colonnaPrenord::Numero] = {
    {"Codice", 1350, false},      {"Descrizione", 3500, false}, {"Giacenza", 1000, true},
    {"Da ordinare", 1150, true},  {"Ordinato", 1150, true},     {"Prenotazioni", 1100, true},
    {"Di cui busta", 1700, true}, {"", 0, false},               {"", 0, false},
    {"", 0, false},
};

namespace {

// The row of an article from its figures (their texts through `quantita` and `numeri` when given).
RigaPrenord riga(const QString& codice, const QString& descrizione, Currency giacenza, const QString& codiceCasa,
                 const QString& fornitore, const bookings::TotaliOrdine& o, Currency prenotato, Currency busta,
                 const QString& deposito, Scritte* quantitaScritte = nullptr, Scritte* numeriScritti = nullptr) {
    RigaPrenord r;
    r.codice = codice;
    r.fornitore = fornitore;
    r.giacenza = giacenza;
    r.daOrdinare = o.secondo - o.primo;
    r.ordinato = o.primo;
    r.prenotato = prenotato;
    r.busta = busta;
    auto q = [quantitaScritte](Currency c) { return quantitaScritte ? (*quantitaScritte)(c) : quantita(c); };
    r.celle = QStringList{r.codice.toLower(),
                          descrizione,
                          numeriScritti ? (*numeriScritti)(r.giacenza) : numero(r.giacenza),
                          q(r.daOrdinare),
                          q(r.ordinato),
                          q(r.prenotato),
                          q(r.busta),
                          codiceCasa,
                          r.fornitore,
                          deposito};
    return r;
}

// Through the envelope's index (its condition stated): the envelope's rows, not the title's all.
Currency busta(db::Database& db, const QString& codice) {
    return Currency::fromVariant(
        db.scalar(s("SELECT COALESCE(SUM(COALESCE(QUA, 0)), 0) FROM vlm_01c WHERE CODICE = ? AND STATO = '*' "
                    "AND TQUA = 'VP'"),
                  {codice}));
}

} // namespace

RigaPrenord rigaPrenord(db::Database& db, const db::Recordset& rec, const ModoPrenotazioni& m) {
    const QString codice = rec[s("ART_CODICE")].str();
    const bookings::TotaliOrdine o = bookings::totaliOrdine(db, codice, true);
    Currency prenotato;
    if (m.dal.isValid()) {
        prenotato = prenotatoNelPeriodo(db, codice, m);
    } else {
        if (m.ricalcola)
            articles::RICALCOLAprenotazioni(db, codice, m.deposito, true);
        prenotato = prenotatoDeposito(db, codice, m.deposito);
    }
    return riga(codice, rec[s("DESCRIZ")].str(), rec[s("GIACENZA")].cur(), rec[s("CODICECASA")].str(),
                rec[s("CODICEFO")].str(), o, prenotato, busta(db, codice), m.deposito);
}

QList<RigaPrenord> righePrenord(db::Database& db, const FiltroPrenord& f, const ModoPrenotazioni& m) {
    QList<RigaPrenord> righe;
    if (m.dal.isValid() || m.ricalcola) {
        // Each article's bookings are added, or its counter rebuilt, before its row is made.
        const Selezione sel = selezionePrenord(f);
        db::Recordset rs = db.openRecordset(sel.sql, sel.parametri);
        for (; !rs.EOF_(); rs.MoveNext())
            righe << rigaPrenord(db, rs, m);
        return righe;
    }
    // The same figures as the article's own queries give, each beside its article.
    const Selezione sel = selezionePrenord(
        f,
        s(", (SELECT COALESCE(SUM(COALESCE(QUANT, 0)), 0) FROM vlm_ord WHERE vlm_ord.CODICE = vlm_art.CODICE) AS ORD_Q1, "
          "(SELECT COALESCE(SUM(COALESCE(QUANTITA, 0)), 0) FROM vlm_ord WHERE vlm_ord.CODICE = vlm_art.CODICE) AS ORD_Q2, "
          "(SELECT PRENOTATO FROM vlm_01s WHERE vlm_01s.CODICE = vlm_art.CODICE AND vlm_01s.MAGA = ? ORDER BY ROWID "
          "LIMIT 1) AS DEP_PRENOTATO, "
          "(SELECT COALESCE(SUM(COALESCE(QUA, 0)), 0) FROM vlm_01c WHERE vlm_01c.CODICE = vlm_art.CODICE AND "
          "STATO = '*' AND TQUA = 'VP') AS BUSTA"),
        {m.deposito});
    db::Cursor c(db.shared_from_this(), sel.sql, sel.parametri);
    // A row shows the totals alone, not whether the article has lines: they are not counted.
    enum : int { cCodice, cDescrizione, cGiacenza, cCodiceCasa, cFornitore, cQ1, cQ2, cPrenotato, cBusta };
    Scritte quantitaScritte(quantita), numeriScritti(numero);
    while (c.next()) {
        bookings::TotaliOrdine o;
        const Currency q1 = figura(c, cQ1), q2 = figura(c, cQ2);
        o.primo = q1;
        o.secondo = q1 + q2;
        righe << riga(c.text(cCodice), c.text(cDescrizione), c.currency(cGiacenza), c.text(cCodiceCasa),
                      c.text(cFornitore), o, figura(c, cPrenotato), figura(c, cBusta),
                      m.deposito, &quantitaScritte, &numeriScritti);
    }
    return righe;
}

qint64 lineaPrenord(db::Database& db, const QString& codice, const QString& fornitore, const QString& deposito) {
    const QVariant id = db.scalar(s("SELECT ROWID FROM vlm_ord WHERE CODICE = ? AND FORNIT = ? AND "
                                    "(MAGA = ? OR MAGA = '' OR MAGA IS NULL) ORDER BY ROWID LIMIT 1"),
                                  {codice, fornitore, deposito});
    return id.isValid() && !id.isNull() ? id.toLongLong() : 0;
}

namespace {
qint64 lineaOCrea(db::Database& db, const QString& codice, const QString& fornitore, const QString& deposito) {
    if (const qint64 id = lineaPrenord(db, codice, fornitore, deposito))
        return id;
    db.execute(s("INSERT INTO vlm_ord (CODICE, MAGA, FORNIT, TCLIFOR, QUANT, QUANTITA) VALUES (?, ?, ?, 'F', 0, 0)"),
               {codice, deposito, fornitore});
    return lineaPrenord(db, codice, fornitore, deposito);
}
} // namespace

int GENERAordine(db::Database& db, const QList<RigaPrenord>& righe, bool contaOrdinati, const QString& deposito,
                 const std::function<void(int)>& passo, bool azzeraNegativa, QStringList* senzaFornitore) {
    int fatte = 0;
    for (int i = 0; i < righe.size(); ++i) {
        const RigaPrenord& r = righe[i];
        if (passo)
            passo(i);
        // A line without a supplier is an order nobody can be sent.
        if (r.fornitore.trimmed().isEmpty()) {
            if (senzaFornitore)
                *senzaFornitore << r.codice;
            continue;
        }
        const Currency giacenza = r.giacenza < Currency() ? Currency() : r.giacenza;
        Currency q = r.prenotato - giacenza;
        if (contaOrdinati)
            q = q - r.ordinato;
        if (q < Currency())
            q = Currency();
        db::Transaction t(db);
        const qint64 id = lineaOCrea(db, r.codice, r.fornitore, deposito);
        db.execute(s("UPDATE vlm_ord SET QUANTITA = ? WHERE ROWID = ?"), {q.toVariant(), id});
        if (azzeraNegativa) {
            // What the article holds now, not what the list showed.
            const Currency ora =
                Currency::fromVariant(db.scalar(s("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {r.codice}));
            if (ora < Currency())
                posting::MODIFICAscorta(Currency() - ora, r.codice, s("GIAC-ART"));
        }
        t.commit();
        ++fatte;
    }
    return fatte;
}

qint64 scriveQuantitaOrdine(db::Database& db, const QString& codice, const QString& fornitore, const QString& deposito,
                            bool daTrasmettere, Currency quantita) {
    db::Transaction t(db);
    const qint64 id = lineaOCrea(db, codice, fornitore, deposito);
    db.execute(s("UPDATE vlm_ord SET %1 = ?, MAGA = CASE WHEN MAGA IS NULL OR MAGA = '' THEN ? ELSE MAGA END "
                 "WHERE ROWID = ?")
                   .arg(daTrasmettere ? s("QUANTITA") : s("QUANT")),
               {quantita.toVariant(), deposito, id});
    t.commit();
    return id;
}

} // namespace velmo::orders
