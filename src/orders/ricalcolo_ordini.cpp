#include "orders/ricalcolo_ordini.h"

#include "orders/righe_ordine.h"
#include "platform/jeterror.h"

#include <QElapsedTimer>
#include <QSet>

#include <optional>

namespace velmo::orders {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Articles are written in batches: each article inside its own savepoint (all its lines or
// none), the batch made durable every so many articles and before any question, so that no
// dialog waits while the archive is locked.
constexpr int kArticoliPerLotto = 250;

} // namespace

CalcoloArticolo calcolaArticolo(db::Database& db, const QString& codice, const OpzioniRicalcolo& o,
                                const std::function<bool(const QString&)>& negativaComeZero) {
    CalcoloArticolo c;
    QString sql = s("SELECT SUM(QUA) FROM vlm_01c WHERE CODICE = ? AND TQUA = 'VP' AND QUA <> 0");
    QVariantList p{codice};
    if (o.soloF5)
        sql += s(" AND TIPOF = 'F5'");
    if (o.escludiBusta)
        sql += s(" AND IFNULL(STATO, '') <> '*'");
    if (o.prenotazioniDopo.isValid()) {
        sql += s(" AND substr(DATAP, 1, 10) > ?");
        p << o.prenotazioniDopo.toString(Qt::ISODate);
    }
    c.prenotato = Currency::fromVariant(db.scalar(sql, p));
    if (!c.prenotato.isZero() && !o.ignoraGiacenza) {
        c.giacenza = Currency::fromVariant(
            db.scalar(s("SELECT GIACENZA FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1"), {codice, o.deposito}));
        if (c.giacenza < Currency() && (o.negativaZero || (negativaComeZero && negativaComeZero(codice))))
            c.giacenza = Currency();
    }
    // What was sent to the suppliers and has not arrived yet is ordered already.
    if (!o.azzeraTrasmessi)
        c.trasmesso = Currency::fromVariant(
            db.scalar(s("SELECT SUM(IFNULL(QUANT, 0)) FROM vlm_ord WHERE CODICE = ?"), {codice}));
    const Currency d = c.prenotato - c.giacenza - c.trasmesso;
    c.daOrdinare = d < Currency() ? Currency() : d;
    return c;
}

namespace {

// The article's lines as the options ask, and its supplier's line with the quantity to order.
void scriveArticolo(db::Database& db, const QString& codice, const QString& fornitore, const QString& tipo,
                    const OpzioniRicalcolo& o, const CalcoloArticolo& c) {
    db::Transaction t(db);
    if (o.daTrasmettere)
        db.execute(s("UPDATE vlm_ord SET QUANTITA = 0 WHERE CODICE = ? AND IFNULL(QUANTITA, 0) <> 0"), {codice});
    if (o.azzeraTrasmessi)
        db.execute(s("UPDATE vlm_ord SET QUANT = 0 WHERE CODICE = ? AND IFNULL(QUANT, 0) <> 0"), {codice});
    // The line of the article without a variant, keyed as the order entry keys it.
    const QString chiave = tipo.isEmpty() ? QString() : chiaveVariante({}, {});
    qint64 riga = rigaOrdine(db, codice, fornitore, tipo, chiave);
    if (riga < 0) {
        const QString tv = tipoVarianteOrdine(tipo);
        db.execute(s("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANTITA, QUANT, TIPOVARIANTE, CODBASE) "
                     "VALUES (?, ?, ?, 0, 0, ?, ?)"),
                   {codice, fornitore, o.deposito, tv.isEmpty() ? QVariant() : QVariant(tv),
                    tipo.isEmpty() ? QVariant() : QVariant(chiave)});
        riga = db.lastInsertRowId();
    }
    if (o.daTrasmettere && !c.daOrdinare.isZero())
        db.execute(s("UPDATE vlm_ord SET QUANTITA = ? WHERE rowid = ?"), {c.daOrdinare.toVariant(), riga});
    t.commit();
}

} // namespace

EsitoRicalcolo RICALCOLAordini(db::Database& db, db::Recordset& selezione, const OpzioniRicalcolo& o,
                               const AvanzamentoRicalcolo& avanzamento) {
    EsitoRicalcolo e;
    if (selezione.BOF() && selezione.EOF_())
        return e;
    selezione.MoveLast();
    const int totale = selezione.RecordCount();
    selezione.MoveFirst();
    std::optional<db::Transaction> lotto;
    int nelLotto = 0;
    auto chiudeLotto = [&] {
        if (lotto)
            lotto->commit();
        lotto.reset();
        nelLotto = 0;
    };
    auto chiede = [&](const QString& codice) {
        chiudeLotto();
        return avanzamento.negativaComeZero && avanzamento.negativaComeZero(codice);
    };
    QSet<QString> fatti;
    QString codice;
    try {
        for (int posizione = 0; !selezione.EOF_(); selezione.MoveNext(), ++posizione) {
            codice = selezione[s("ART_CODICE")].str();
            const db::FieldValue fornitore = selezione[s("CODICEFO")];
            const QString etichetta = codice + s("   ") + selezione[s("DESCRIZ")].str();
            if (avanzamento.riga && !avanzamento.riga(posizione, totale, etichetta)) {
                e.interrotto = true;
                break;
            }
            ++e.righe;
            if (codice.isEmpty() || fornitore.str().isEmpty())
                continue;
            // An article stocked in several stores comes once per store row: once is enough.
            const QString chiave = codice.toUpper();
            if (fatti.contains(chiave))
                continue;
            fatti.insert(chiave);
            const QString tipo = tipoVarianteArticolo(selezione[s("TART")].str());
            const CalcoloArticolo c = calcolaArticolo(db, codice, o, chiede);
            if (!lotto)
                lotto.emplace(db);
            scriveArticolo(db, codice, fornitore.str(), tipo, o, c);
            ++e.articoli;
            if (++nelLotto >= kArticoliPerLotto)
                chiudeLotto();
        }
        chiudeLotto();
    } catch (const JetError& err) {
        // The article that failed is rolled back by its own savepoint; those before it stay.
        try {
            chiudeLotto();
        } catch (const JetError&) {
            lotto.reset();
        }
        e.errore = err.description();
        e.articoloErrore = codice;
    }
    return e;
}

} // namespace velmo::orders
