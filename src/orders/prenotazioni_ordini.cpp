#include "orders/prenotazioni_ordini.h"

#include "articles/ricalcolo_prenotazioni.h"
#include "bookings/somme_ordini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/anagrafica_art.h"
#include "posting/tipi_movimento.h"
#include "posting/vendita_aperta.h"

namespace velmo::orders {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString quantita(Currency c) {
    const QString f = ctx().FORMATOquantita;
    return vb::Format(c, f.isEmpty() ? s("0") : f);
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

RigaPrenord rigaPrenord(db::Database& db, const db::Recordset& rec, const ModoPrenotazioni& m) {
    RigaPrenord r;
    r.codice = rec[s("ART_CODICE")].str();
    r.fornitore = rec[s("CODICEFO")].str();
    r.giacenza = rec[s("GIACENZA")].cur();
    const bookings::TotaliOrdine o = bookings::totaliOrdine(db, r.codice, true);
    r.daOrdinare = o.secondo - o.primo;
    r.ordinato = o.primo;
    if (m.dal.isValid()) {
        r.prenotato = prenotatoNelPeriodo(db, r.codice, m);
    } else {
        if (m.ricalcola)
            articles::RICALCOLAprenotazioni(db, r.codice, m.deposito, true);
        r.prenotato = prenotatoDeposito(db, r.codice, m.deposito);
    }
    r.busta = Currency::fromVariant(
        db.scalar(s("SELECT COALESCE(SUM(COALESCE(QUA, 0)), 0) FROM vlm_01c WHERE CODICE = ? AND STATO = '*' "
                    "AND TQUA = 'VP'"),
                  {r.codice}));
    r.celle = QStringList{r.codice.toLower(),
                          rec[s("DESCRIZ")].str(),
                          posting::testoNumero(r.giacenza),
                          quantita(r.daOrdinare),
                          quantita(r.ordinato),
                          quantita(r.prenotato),
                          quantita(r.busta),
                          rec[s("CODICECASA")].str(),
                          r.fornitore,
                          m.deposito};
    return r;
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
