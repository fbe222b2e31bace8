/*
 * Recomputes what a counter sale should hold once copies have been taken back on it, and compares
 * that with the credit, VAT summary and customer line stored in the archive. The record of copies
 * taken back is filed under the sale's number made negative, with TIPO 'SV', while the sale has
 * the positive number, TIPO 'VF' and MENUPROV 'VB'. Storni loads the VAT codes, gathers records
 * and sales by positive number, and checks the sales one by one. Two further passes over the
 * journal then look for entries of zeros and for collections moved to another document.
 * Differences are gathered in one vector, which is handed over at the end.
 */
#include "posting/verifica_storni.h"

#include "platform/context.h"
#include "posting/acquisiti.h"
#include "posting/calcolo.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"

#include <QHash>

#include <map>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }
QString nomeOp(qint64 op, const QString& tipo) { return S("operazione ") + QString::number(op) + QLatin1Char(' ') + tipo; }

// The records of copies taken back of the sales of the scope (their number made negative),
// through the rows' index; without a scope every one of them (the negative numbers).
QString resiDove(const QString& colonna, const Portata* portata) {
    // The scope lists sales by positive number, so the sign is turned inside the subquery: 120 in
    // the list finds the record -120. The scoped text has one placeholder and the other has none,
    // which valori must match.
    return portata ? colonna + S(" IN (SELECT -value FROM json_each(?))") : colonna + S(" < 0");
}
// Companion of resiDove: one bound list with a scope, no value without.
QVariantList valori(const Portata* portata) {
    return portata ? QVariantList{valoriJson(portata->operazioni)} : QVariantList{};
}

// Taxable amount and VAT gathered under one VAT code, used both for the recomputed figures and for
// those read from the summary.
struct Secchio {
    Currency imponibile, iva;
};

// One row of the 'SV' record, with its quantity, price before discounts and four discounts. The
// quantity is stored with its own sign and subtracted later, in vendita.
struct Reso {
    QString codiva;
    Currency qua, prezzo, sco[4];
};

// One row of the sale itself. The query delivers tqua trimmed and in capitals and testAcqu in
// capitals, which the plain comparisons on them rely on.
struct RigaVendita {
    int numrig = 0;
    QString codice, tqua, codiva, testAcqu;
    Currency qua, prezzo, sco[4], variaz;
    qint64 opeAcqu = 0, opefatdif = 0, opeAp = 0;
};

// A sale with its record of copies taken back. operazione is the positive number; storno is the
// credit as stored, to be tested against resi; codiva is the header's VAT code, which when filled
// in outranks the codes of the rows.
struct Vendita {
    qint64 operazione = 0;
    QString codiva;
    QDate data;
    bool scode = false;
    qint64 operco = 0;
    Currency totalel, storno;
    std::vector<Reso> resi;
    std::vector<RigaVendita> righe;
};

// The net a row of the record credits for one copy: its price less its discounts, as the sale
// took it (its defiscalised discount), at its own VAT code.
Currency nettoReso(const Reso& r, bool scode) {
    // A row without a price credits nothing, and vendita uses this zero to leave the row out
    // before looking at its VAT code.
    if (r.prezzo.isZero())
        return {};
    Currency s1 = r.sco[0], s2 = r.sco[1], s3 = r.sco[2], s4 = r.sco[3];
    // The last two arguments ask for the VAT or the taxable part. With both false the result is
    // the whole discounted price. The discounts go in as local copies, so the row keeps them as
    // read.
    return SCORPORAprezzo(r.prezzo, s1, s2, s3, s4, {}, scode, r.codiva, {}, S("VF"), false, false);
}

// Holds the database by reference and the scope by pointer, so both must outlive it. It is built
// for one run: the results are moved out at the end of esegui.
class Storni {
public:
    Storni(db::Database& db, const Portata* portata) : db_(db), portata_(portata) {}

    // The order matters for the first three steps: vendita needs the known codes to judge a row
    // and the sales filled in by leggiResi. The last two passes make their own queries and run
    // even when no copy was taken back.
    std::vector<Violazione> esegui() {
        leggiCodici();
        leggiResi();
        for (auto& [op, v] : vendite_)
            vendita(v);
        entrateVuote();
        incassiPortati();
        return std::move(out_);
    }

private:
    db::Database& db_;
    const Portata* portata_;
    std::vector<Violazione> out_;
    // Keyed by code, trimmed and in capitals; codiceNoto must prepare its argument in the same way
    // or known codes would be missed.
    QHash<QString, Currency> aliquote_;
    // Keyed by the sale's positive number. The map is ordered, so the violations found by vendita
    // come out by ascending number.
    std::map<qint64, Vendita> vendite_;

    // Records a violation when found and expected differ, in either direction, by more than the
    // tolerance. The default tolerance is zero, so the smallest difference counts; a difference
    // equal to the tolerance passes.
    void aggiungi(const QString& tabella, const QString& chiave, const QString& voce, Currency atteso, Currency trovato,
                  Currency tolleranza = {}) {
        const Currency d = trovato - atteso;
        if ((d < Currency() ? -d : d) > tolleranza)
            out_.push_back({tabella, chiave, voce, atteso, trovato});
    }

    bool codiceNoto(const QString& c) const { return aliquote_.contains(c.trimmed().toUpper()); }

    void leggiCodici() {
        for (db::Recordset rs = db_.openRecordset(S("SELECT COD, N1 FROM vlm_alt WHERE TIP = 'CI'")); !rs.EOF_(); rs.MoveNext())
            aliquote_.insert(rs[S("COD")].str().trimmed().toUpper(), Currency::fromDouble(rs[S("N1")].toDouble()));
    }

    // The records' rows, each with the sale of its number; the records without one.
    void leggiResi() {
        // Null amounts are read as 0 and a null VAT code as empty text, so the rows can be
        // computed without further tests.
        for (db::Recordset r = db_.openRecordset(S("SELECT OPERAZIONE, IFNULL(CODIVA, '') AS CODIVA, IFNULL(QUA, 0) AS QUA, "
                                                   "IFNULL(PREZZO, 0) AS PREZZO, IFNULL(SCO1, 0) AS SCO1, IFNULL(SCO2, 0) AS "
                                                   "SCO2, IFNULL(SCO3, 0) AS SCO3, IFNULL(SCO4, 0) AS SCO4 FROM vlm_01c WHERE ") +
                                                     resiDove(S("OPERAZIONE"), portata_) + S(" AND TIPO = 'SV'"),
                                                 valori(portata_));
             !r.EOF_(); r.MoveNext()) {
            Reso x;
            x.codiva = r[S("CODIVA")].str();
            x.qua = r[S("QUA")].cur();
            x.prezzo = r[S("PREZZO")].cur();
            for (int k = 0; k < 4; ++k)
                x.sco[k] = r[S("SCO%1").arg(k + 1)].cur();
            // Back to the sale's number: a row of record -120 goes to sale 120. The entry is
            // created by the first row met and the later rows join it.
            const qint64 op = -r[S("OPERAZIONE")].toLong();
            Vendita& v = vendite_[op];
            v.operazione = op;
            v.resi.push_back(x);
        }
        // A record's header too: one whose sale is gone with it is found by the header alone.
        for (db::Recordset h = db_.openRecordset(S("SELECT OPERAZIONE FROM vlm_01t WHERE ") +
                                                     resiDove(S("OPERAZIONE"), portata_) + S(" AND TIPO = 'SV'"),
                                                 valori(portata_));
             !h.EOF_(); h.MoveNext()) {
            const qint64 op = -h.field(0).toLong();
            // Creates the entry if no row did, leaving resi empty. Such a sale is still checked,
            // with an expected credit of zero.
            vendite_[op].operazione = op;
        }
        if (vendite_.empty())
            return;
        std::set<qint64> numeri;
        for (const auto& [op, v] : vendite_)
            numeri.insert(op);
        // This list is fixed before the sales not found are erased below, so it may still name
        // some of them.
        const QVariant elenco = valoriJson(numeri);
        std::set<qint64> trovate;
        for (db::Recordset h = db_.openRecordset(
                 S("SELECT OPERAZIONE, IFNULL(CODIVA, '') AS CODIVA, DATA, UPPER(IFNULL(SCODE, '')) AS SCODE, "
                   "IFNULL(OPERCO, 0) AS OPERCO, IFNULL(TOTALEL, 0) AS TOTALEL, IFNULL(STORNO_AV, 0) AS STORNO_AV FROM "
                   "vlm_01t WHERE ") +
                     inElenco(S("OPERAZIONE")) + S(" AND TIPO = 'VF' AND UPPER(IFNULL(MENUPROV, '')) = 'VB'"),
                 {elenco});
             !h.EOF_(); h.MoveNext()) {
            Vendita& v = vendite_[h[S("OPERAZIONE")].toLong()];
            v.codiva = h[S("CODIVA")].str();
            v.data = h[S("DATA")].date();
            v.scode = h[S("SCODE")].str() == QLatin1String("S");
            v.operco = h[S("OPERCO")].toLong();
            v.totalel = h[S("TOTALEL")].cur();
            v.storno = h[S("STORNO_AV")].cur();
            trovate.insert(v.operazione);
        }
        // Numbers without a counter sale's header are reported and erased here, so vendita never
        // computes on an entry whose header fields were not read.
        for (auto it = vendite_.begin(); it != vendite_.end();) {
            if (trovate.count(it->first)) {
                ++it;
                continue;
            }
            // The key carries the negative number, such as "operazione -120 SV", because the
            // record is what remains in the archive and the sale is not there to be named.
            out_.push_back({S("vlm_01t"), nomeOp(-it->first, S("SV")), S("storno senza la sua vendita al banco"),
                            Currency(), Currency::fromInt(1)});
            // erase returns the next element; advancing the erased iterator instead would be
            // undefined.
            it = vendite_.erase(it);
        }
        for (db::Recordset r = db_.openRecordset(
                 S("SELECT OPERAZIONE, NUMRIG, IFNULL(CODICE, '') AS CODICE, UPPER(TRIM(IFNULL(TQUA, ''))) AS TQUA, "
                   "IFNULL(CODIVA, '') AS CODIVA, UPPER(IFNULL(TEST_ACQU, '')) AS TEST_ACQU, IFNULL(QUA, 0) AS QUA, "
                   "IFNULL(PREZZO, 0) AS PREZZO, IFNULL(SCO1, 0) AS SCO1, IFNULL(SCO2, 0) AS SCO2, IFNULL(SCO3, 0) AS "
                   "SCO3, IFNULL(SCO4, 0) AS SCO4, IFNULL(VARIAZ, 0) AS VARIAZ, IFNULL(OPE_ACQU, 0) AS OPE_ACQU, "
                   "IFNULL(OPEFATDIF, 0) AS OPEFATDIF, IFNULL(OPE_AP, 0) AS OPE_AP FROM vlm_01c WHERE ") +
                     inElenco(S("OPERAZIONE")) + S(" AND TIPO = 'VF'"),
                 {elenco});
             !r.EOF_(); r.MoveNext()) {
            // Uses find and not the index operator: rows may exist for a number erased above, and
            // indexing would bring that sale back without its header.
            auto it = vendite_.find(r[S("OPERAZIONE")].toLong());
            if (it == vendite_.end())
                continue;
            RigaVendita x;
            x.numrig = r[S("NUMRIG")].toInt();
            x.codice = r[S("CODICE")].str();
            x.tqua = r[S("TQUA")].str();
            x.codiva = r[S("CODIVA")].str();
            x.testAcqu = r[S("TEST_ACQU")].str();
            x.qua = r[S("QUA")].cur();
            x.prezzo = r[S("PREZZO")].cur();
            for (int k = 0; k < 4; ++k)
                x.sco[k] = r[S("SCO%1").arg(k + 1)].cur();
            x.variaz = r[S("VARIAZ")].cur();
            x.opeAcqu = r[S("OPE_ACQU")].toLong();
            x.opefatdif = r[S("OPEFATDIF")].toLong();
            x.opeAp = r[S("OPE_AP")].toLong();
            it->second.righe.push_back(x);
        }
    }

    // A counter sale with nothing in it has nothing to post: no entry of zeros stands for it once
    // no window holds it (the counter's window keeps one while it works on the sale, and lets it
    // go with the sale).
    void entrateVuote() {
        // The join takes the lines of the sale's own registration, the one named in OPERCO. The
        // total is of absolute amounts, so +10 and -10 make 20 and do not pass for zeros, and a
        // null amount counts as 0. A sale with a STATUS, a credit, rows of its own or rows taken
        // back is left out. The number of lines is reported as found, against none expected.
        for (db::Recordset r = db_.openRecordset(
                 S("SELECT T.OPERAZIONE, COUNT(*) AS LINEE FROM vlm_01t T JOIN vlm_01m M ON M.OPERMOMA = T.OPERAZIONE AND "
                   "M.TIPOMOMA = T.TIPO AND M.OPERAZIONE = T.OPERCO WHERE T.TIPO = 'VF' AND T.MENUPROV = 'VB' AND "
                   "IFNULL(T.OPERCO, 0) <> 0 AND IFNULL(T.STORNO_AV, 0) = 0 AND IFNULL(T.STATUS, 0) = 0") +
                     (portata_ ? S(" AND ") + inElenco(S("T.OPERAZIONE")) : QString()) +
                     S(" AND NOT EXISTS (SELECT 1 FROM vlm_01c C WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = T.TIPO) AND "
                       "NOT EXISTS (SELECT 1 FROM vlm_01c S WHERE S.OPERAZIONE = -T.OPERAZIONE AND S.TIPO = 'SV') GROUP BY "
                       "T.OPERAZIONE HAVING TOTAL(ABS(IFNULL(M.IMPORTODOC, 0))) = 0"),
                 valoriOperazioni());
             !r.EOF_(); r.MoveNext())
            out_.push_back({S("vlm_01m"), nomeOp(r[S("OPERAZIONE")].toLong(), S("VF")),
                            S("righe a zero della vendita al banco senza righe"), Currency(),
                            Currency::fromInt(r[S("LINEE")].toInt())});
    }

    // Goes with the scope condition that the journal queries add when there is a scope; the list
    // must be absent when the condition is.
    QVariantList valoriOperazioni() const {
        return portata_ ? QVariantList{valoriJson(portata_->operazioni)} : QVariantList{};
    }

    // The collections moved with a sale handed over: each document holding some, and the counter
    // sale they came from (its lines naming it, EXOPERMOMA). With a scope, the documents of the
    // scope that hold some; a counter sale reached from no document of the scope is left to the
    // whole check.
    void incassiPortati() {
        // What one receiving document has taken in: the numbers its lines came from, without
        // repeats, and the highest registration among those lines.
        struct Portati {
            QString tipo;
            std::set<qint64> origini;
            qint64 ultima = 0; // the latest registration moved
        };
        std::map<qint64, Portati> documenti;
        // Lines whose EXOPERMOMA equals their own document are excluded, since they have not
        // moved.
        for (db::Recordset r = db_.openRecordset(
                 S("SELECT OPERMOMA, TIPOMOMA, EXOPERMOMA, OPERAZIONE FROM vlm_01m WHERE ") +
                     (portata_ ? inElenco(S("OPERMOMA")) + S(" AND ") : QString()) +
                     S("IFNULL(EXOPERMOMA, 0) <> 0 AND EXOPERMOMA <> OPERMOMA AND UPPER(IFNULL(TIPOMOMA, '')) = 'VF'"),
                 valoriOperazioni());
             !r.EOF_(); r.MoveNext()) {
            Portati& p = documenti[r[S("OPERMOMA")].toLong()];
            p.tipo = r[S("TIPOMOMA")].str().trimmed().toUpper();
            p.origini.insert(r[S("EXOPERMOMA")].toLong());
            p.ultima = std::max(p.ultima, r[S("OPERAZIONE")].toLong());
        }
        if (documenti.empty())
            return;
        // The origins that are counter sales.
        std::set<qint64> tutte;
        // The origins of all documents are put together so that one query tells which are counter
        // sales.
        for (const auto& [d, p] : documenti)
            tutte.insert(p.origini.begin(), p.origini.end());
        std::set<qint64> banco;
        for (db::Recordset h = db_.openRecordset(S("SELECT OPERAZIONE FROM vlm_01t WHERE ") + inElenco(S("OPERAZIONE")) +
                                                     S(" AND TIPO = 'VF' AND MENUPROV = 'VB'"),
                                                 {valoriJson(tutte)});
             !h.EOF_(); h.MoveNext())
            banco.insert(h.field(0).toLong());
        std::map<qint64, qint64> ultimaDa; // counter sale -> the latest registration moved from it
        // A document with origins of both sorts is not tested by pagato, because its paid amount
        // does not come from counter sales alone. Its counter sales are still noted in ultimaDa,
        // so what stayed behind on them is checked.
        for (const auto& [d, p] : documenti) {
            bool daBanco = false, altre = false;
            for (qint64 o : p.origini) {
                if (banco.count(o)) {
                    daBanco = true;
                    // A sale met for the first time starts from 0; one whose collections went to
                    // several documents keeps the highest registration of them.
                    ultimaDa[o] = std::max(ultimaDa[o], p.ultima);
                } else {
                    altre = true;
                }
            }
            if (daBanco && !altre)
                pagato(d, p.tipo);
        }
        for (const auto& [o, ultima] : ultimaDa)
            rimasti(o, ultima);
    }

    // What a document records as paid is what its collections took: the customer's lines of
    // collections on it, as its payment page and the counter add them. Left to the rule of every
    // document where journal lines linked to it settle it too.
    void pagato(qint64 documento, const QString& tipo) {
        if (db_.scalar(S("SELECT 1 FROM vlm_01m WHERE OPEMAGACOLLE = ? LIMIT 1"), {documento}).isValid())
            return;
        // The header may be in either table. The first one that has it is used, and the return at
        // the end of the loop body keeps the second from being read.
        for (const char* tabella : {"vlm_01t", "vlm_01tb"}) {
            db::Recordset h = db_.openRecordset(S("SELECT IFNULL(PAGATO, 0) AS PAGATO, IFNULL(OPERCO, 0) AS OPERCO FROM %1 WHERE "
                                                  "OPERAZIONE = ? AND TIPO = ?")
                                                    .arg(QLatin1String(tabella)),
                                                {documento, tipo});
            if (h.EOF_())
                continue;
            // The sale's own entry is excluded through OPERCO, so its charge is not counted as a
            // collection. TOTAL gives 0 when no line matches, so a header with a PAGATO and no
            // collections behind it is reported.
            const Currency incassato = Currency::fromVariant(db_.scalar(
                S("SELECT TOTAL(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND OPERAZIONE <> ? AND "
                  "UPPER(TCLIFOR) IN ('C', 'F') AND TIPORIGA = 'P' AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(DAMAGAZZ, 0) = 0 "
                  "AND IFNULL(MOVFAT, 0) = 0 AND UPPER(TRIM(IFNULL(TIPOAUTOMATISMO, ''))) IN ('', 'RA', 'CO')"),
                {documento, tipo, h[S("OPERCO")].toLong()}));
            aggiungi(QLatin1String(tabella), nomeOp(documento, tipo), S("PAGATO (incassi portati dalla vendita al banco)"),
                     incassato, h[S("PAGATO")].cur());
            return;
        }
    }

    // A counter sale handed over whole keeps nothing of what was collected before it went.
    void rimasti(qint64 vendita, qint64 ultima) {
        db::Recordset h = db_.openRecordset(S("SELECT IFNULL(OPERCO, 0) AS OPERCO, IFNULL(STORNO_AV, 0) AS STORNO_AV FROM vlm_01t "
                                              "WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                                            {vendita});
        // A sale that still carries a credit was not handed over whole and is left alone, as is a
        // number without a 'VF' header.
        if (h.EOF_() || !h[S("STORNO_AV")].cur().isZero())
            return;
        const qint64 operco = h[S("OPERCO")].toLong();
        // Handed over whole means that no row is left under the sale's number and none under its
        // negative. One row in either place ends the check.
        if (db_.scalar(S("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' LIMIT 1"), {vendita}).isValid() ||
            db_.scalar(S("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SV' LIMIT 1"), {-vendita}).isValid())
            return;
        // Nets the customer's lines by registration, 'A' as taken and other sides as given back:
        // 30 in 'A' and 30 in 'D' leave 0 and nothing is reported. The sale's own entry and
        // registrations from ultima onwards are excluded, so what was collected afterwards is not
        // questioned.
        for (db::Recordset m = db_.openRecordset(
                 S("SELECT OPERAZIONE, TOTAL(CASE WHEN UPPER(TRIM(IFNULL(SEZIONE, ''))) = 'A' THEN IMPORTODOC ELSE -IMPORTODOC "
                   "END) AS PRESO FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND OPERAZIONE <> ? AND OPERAZIONE < ? "
                   "AND UPPER(TCLIFOR) = 'C' GROUP BY OPERAZIONE"),
                 {vendita, operco, ultima});
             !m.EOF_(); m.MoveNext())
            aggiungi(S("vlm_01m"), nomeOp(vendita, S("VF")),
                     S("incasso rimasto sulla vendita al banco passata al cliente (registrazione %1)")
                         .arg(m[S("OPERAZIONE")].toLong()),
                     Currency(), m[S("PRESO")].cur());
    }

    // A row another document took whole: it counts in that document.
    bool presaIntera(const Vendita& v, const RigaVendita& x) const {
        // The row must name another document, and the same one in both fields. The lookup through
        // the database comes last, so it is made just for rows that pass the plain comparisons.
        return x.testAcqu == QLatin1String("S") && x.opeAcqu != 0 && x.opeAcqu != v.operazione &&
               x.opeAcqu == x.opefatdif && acquisiti::toltaDallaTestata(db_, v.operazione, S("VF"), x.numrig);
    }

    // Tests one sale in steps: the stored credit, the summary code by code, the summary against
    // the amount due, and the customer's line. A sale without a summary stops after the first
    // step.
    void vendita(const Vendita& v) {
        const QString chiave = nomeOp(v.operazione, S("VF"));
        // The credit is what the record's rows credit.
        Currency credito;
        // Net price of one copy times the quantity, summed over the record: two copies at a net
        // 12.50 expect 25.00 in STORNO_AV, compared without tolerance.
        for (const Reso& r : v.resi)
            credito += nettoReso(r, v.scode) * r.qua;
        aggiungi(S("vlm_01t"), chiave, S("STORNO_AV (copie stornate da altre vendite)"), credito, v.storno);

        // The summary: each copy's share of the rows, those taken back less, as computed.
        std::map<QString, Secchio> attesi;
        Currency usato;
        // Turned off when a row needs a VAT code that is not in the table. The buckets are then
        // partial, so the comparison by code and that of IMPORTOUSATO are skipped, while the
        // checks on totals still run.
        bool completo = true;
        QHash<QString, QString> ivaArticoli;
        {
            std::set<QString> codici;
            for (const RigaVendita& x : v.righe)
                if (!x.codice.isEmpty())
                    codici.insert(x.codice);
            // One query for all the articles of the sale. The result is keyed in capitals, and the
            // lookup below puts the row's code in capitals to match.
            for (db::Recordset a = db_.openRecordset(S("SELECT CODICE, IFNULL(CODIVA, '') AS CODIVA FROM vlm_art WHERE ") +
                                                         inElenco(S("CODICE")),
                                                     {valoriJson(codici)});
                 !a.EOF_(); a.MoveNext())
                ivaArticoli.insert(a[S("CODICE")].str().toUpper(), a[S("CODIVA")].str());
        }
        for (const RigaVendita& x : v.righe) {
            if (x.codice.isEmpty() || x.prezzo.isZero() || rigaAnnoPrecedente(x.opeAp, x.tqua))
                continue;
            // Rows of these kinds add nothing to the summary, and a row taken whole by another
            // document would otherwise be counted twice.
            if (in(x.tqua, {"OC", "OF", "VP", "CD", "DO", "SP", "RE"}) || presaIntera(v, x))
                continue;
            // The article's present code comes before the one on the row, which serves when the
            // article is missing or has none.
            const QString daArticolo = ivaArticoli.value(x.codice.toUpper());
            const QString codArt = daArticolo.isEmpty() ? x.codiva : daArticolo;
            // Kinds with U as second letter stay out of the VAT buckets. Of these, 'VU' goes into
            // the separate total compared with IMPORTOUSATO.
            if (x.tqua.size() > 1 && x.tqua.at(1) == QLatin1Char('U')) {
                if (x.tqua == QLatin1String("VU") && codiceNoto(codArt)) {
                    Currency s1 = x.sco[0], s2 = x.sco[1], s3 = x.sco[2], s4 = x.sco[3];
                    usato += calcolo::prodotto(
                        SCORPORAprezzo(x.prezzo, s1, s2, s3, s4, {}, v.scode, codArt, v.codiva, S("VF"), false, false), x.qua);
                }
                continue;
            }
            // The header's code, when there is one, stands for every row. It is then replaced by
            // the code valid at the sale's date, and the result names the bucket.
            QString codice = v.codiva.isEmpty() ? codArt : v.codiva;
            codice = CONTROLLAdataiva(codice, v.data);
            if (!codiceNoto(codice) || !codiceNoto(codArt) || (!v.codiva.isEmpty() && !codiceNoto(v.codiva))) {
                completo = false;
                continue;
            }
            // If the date changed the code, the split uses the new one; if not, it uses the
            // article's. With no header code, an article at X that the date turns into Y is split
            // at Y and goes into bucket Y.
            const QString rigaCod = codice == (v.codiva.isEmpty() ? codArt : v.codiva) ? codArt : codice;
            Currency s1 = x.sco[0], s2 = x.sco[1], s3 = x.sco[2], s4 = x.sco[3];
            // First of two steps: the net price is worked out with the code on the row itself, its
            // discounts and its variation. The split by rigaCod comes after, in quota.
            const Currency netto = SCORPORAprezzo(x.prezzo, s1, s2, s3, s4, x.variaz, v.scode, x.codiva, {}, S("VF"), false, false);
            // Splits the net price of one copy into its VAT or its taxable part. The discounts are
            // zero and the defiscalised flag is false because netto already includes their effect;
            // passing them again would apply them twice.
            auto quota = [&](bool vuoleIva, bool vuoleImp) {
                Currency a1, a2, a3, a4;
                return SCORPORAprezzo(netto, a1, a2, a3, a4, {}, false, rigaCod, v.codiva, S("VF"), vuoleIva, vuoleImp);
            };
            Secchio& s = attesi[codice.trimmed().toUpper()];
            s.imponibile += calcolo::prodotto(quota(false, true), x.qua);
            s.iva += calcolo::prodotto(quota(true, false), x.qua);
        }
        // The copies taken back, split from the net credited at their code (the one in force at
        // the sale's date).
        for (const Reso& r : v.resi) {
            // A row that credits nothing is dropped before its code is examined, so an unknown
            // code on it does not switch off the comparison of the summary.
            const Currency netto = nettoReso(r, v.scode);
            if (netto.isZero())
                continue;
            QString codice = r.codiva;
            const QString inVigore = CONTROLLAdataiva(codice, v.data);
            if (!codiceNoto(codice) || !codiceNoto(inVigore)) {
                completo = false;
                continue;
            }
            const QString usata = inVigore != codice ? inVigore : codice;
            // The header's code is passed along just when the date replaced the record's code;
            // otherwise the copy is split at its own code alone.
            const QString testata = inVigore != codice ? v.codiva : QString();
            auto quota = [&](bool vuoleIva, bool vuoleImp) {
                Currency a1, a2, a3, a4;
                return SCORPORAprezzo(netto, a1, a2, a3, a4, {}, false, usata, testata, S("VF"), vuoleIva, vuoleImp);
            };
            // Subtracts from the same buckets the sale's rows filled: 100 of rows and 30 taken
            // back leave 70. When no row has that code the bucket starts at zero and ends at -30,
            // which the summary is expected to show.
            Secchio& s = attesi[usata.trimmed().toUpper()];
            s.imponibile -= calcolo::prodotto(quota(false, true), r.qua);
            s.iva -= calcolo::prodotto(quota(true, false), r.qua);
        }

        db::Recordset iva = db_.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {v.operazione});
        // Without a summary there is nothing further to compare, and the customer's line is not
        // examined either.
        if (iva.EOF_())
            return;
        std::map<QString, Secchio> trovati;
        Currency totImp, totIva;
        // The summary has six numbered slots. Slots with the same code are added together, and
        // those without a code gather under the empty key.
        for (int k = 1; k <= 6; ++k) {
            const QString cod = iva[QStringLiteral("CIVA%1").arg(k)].str().trimmed().toUpper();
            const Currency imp = iva[QStringLiteral("TOTIMP%1").arg(k)].cur();
            const Currency i = iva[QStringLiteral("TOTIVA%1").arg(k)].cur();
            trovati[cod].imponibile += imp;
            trovati[cod].iva += i;
            totImp += imp;
            totIva += i;
        }
        const Currency usatoTrovato = iva[S("IMPORTOUSATO")].cur();
        if (completo) {
            std::set<QString> codici;
            for (const auto& [c, s] : attesi)
                codici.insert(c);
            // Codes that appear in the summary alone are compared too, against zero. The empty key
            // is included just when it holds an amount, so unused slots cause no comparison.
            for (const auto& [c, s] : trovati)
                if (!s.imponibile.isZero() || !s.iva.isZero() || !c.isEmpty())
                    codici.insert(c);
            for (const QString& c : codici) {
                // at() would throw on a missing key, so a code present on one side is paired with
                // an empty bucket on the other.
                const Secchio a = attesi.count(c) ? attesi.at(c) : Secchio{};
                const Secchio f = trovati.count(c) ? trovati.at(c) : Secchio{};
                const QString nota = attesi.count(c) ? QString() : S(" di un codice senza righe");
                aggiungi(S("vlm_01i"), chiave, S("TOTIMP (") + c + S(") con le copie stornate") + nota, a.imponibile,
                         f.imponibile);
                aggiungi(S("vlm_01i"), chiave, S("TOTIVA (") + c + S(") con le copie stornate") + nota, a.iva, f.iva);
            }
            aggiungi(S("vlm_01i"), chiave, S("IMPORTOUSATO"), usato, usatoTrovato);
        }
        // What the summary holds is what the customer is charged: the rows less the credit (with
        // prices without VAT the two part by rule, the VAT on top of the rows, and the customer
        // pays the summary's total).
        const bool netti = ctx().PREZZIivacompresa == QLatin1String("N");
        // With prices including VAT, rows of 50.00 and a credit of 12.50 give 37.50. With prices
        // without VAT the amount is the summary's own total: 100.00 taxable and 22.00 VAT give
        // 122.00.
        const Currency addebito =
            netti ? (totImp + totIva + usatoTrovato).round(2) : v.totalel.round(2) - v.storno.round(2);
        // Skipped for prices without VAT, where addebito is this same sum and the test would
        // compare it with itself. The tolerance is 100 raw units, 0.01 in a Currency of four
        // decimals: one cent of rounding passes and two are reported.
        if (!netti && v.codiva.isEmpty())
            aggiungi(S("vlm_01i"), chiave, S("TOTIMP + TOTIVA + IMPORTOUSATO = totale delle righe meno le copie stornate"),
                     addebito, (totImp + totIva + usatoTrovato).round(2), Currency::fromRaw(100));

        // The sale's own entry charges the customer as much.
        if (v.operco == 0)
            return;
        // Takes the customer's lines of the registration named by OPERCO that have a non-zero
        // DAMAGAZZ; collections under other registrations do not enter the sum.
        db::Recordset m = db_.openRecordset(
            S("SELECT UPPER(TRIM(IFNULL(SEZIONE, ''))) AS SEZ, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' "
              "AND OPERAZIONE = ? AND DAMAGAZZ <> 0 AND UPPER(TRIM(IFNULL(TCLIFOR, ''))) = 'C'"),
            {v.operazione, v.operco});
        if (m.EOF_())
            return;
        Currency cliente;
        // Debits add and any other side subtracts: 50.00 in 'D' and 12.50 in 'A' make a charge of
        // 37.50. The result is compared without tolerance.
        for (; !m.EOF_(); m.MoveNext())
            cliente += m[S("SEZ")].str() == QLatin1String("D") ? m[S("IMPORTODOC")].cur() : -m[S("IMPORTODOC")].cur();
        aggiungi(S("vlm_01m"), chiave,
                 netti ? S("riga del cliente = totale del riepilogo con le copie stornate")
                       : S("riga del cliente = totale delle righe meno le copie stornate"),
                 addebito, cliente);
    }
};

} // namespace

// The checker is a temporary that lives for this one call, so nothing is kept between checks.
std::vector<Violazione> verificaStorni(db::Database& db, const Portata* portata) { return Storni(db, portata).esegui(); }

// Gives the positive numbers of sales that have at least one row taken back, without repeats. It
// reads the rows alone: a record with just a header, which leggiResi does pick up, is not in the
// result.
std::set<qint64> venditeConResi(db::Database& db, const Portata* portata) {
    std::set<qint64> out;
    for (db::Recordset r = db.openRecordset(S("SELECT OPERAZIONE FROM vlm_01c WHERE ") +
                                                resiDove(S("OPERAZIONE"), portata) + S(" AND TIPO = 'SV'"),
                                            valori(portata));
         !r.EOF_(); r.MoveNext())
        out.insert(-r.field(0).toLong());
    return out;
}

} // namespace velmo::posting::verifica
