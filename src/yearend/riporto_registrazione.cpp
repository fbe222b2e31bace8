/*
 * Writes the sale entry of a carried operation in two calls that share one set of account slots.
 * REGISTRAriporto posts the slots as vociRiporto fills them, without amounts;
 * RISCRIVEregistrazione later maps the rows already posted onto the same slots, adds the figures
 * and posts again. Both go through registra, which opens header, VAT record and entry rows for the
 * posting code. The stored totals must be up to date before the rewrite, which takes its figures
 * from them.
 */
#include "yearend/riporto_registrazione.h"

#include "platform/context.h"
#include "posting/differenza_documento.h"
#include "posting/registrazione.h"
#include "posting/saldi.h"

#include <vector>

namespace velmo::yearend {

using posting::ArrayContabili;
using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const QString GENERICO = QStringLiteral("CL-GE");

// Header and VAT record are found by the operation number, the entry's rows by the accounting
// number, although vlm_01m calls that column OPERAZIONE too. Swapping the two would select other
// rows or none.
struct Recordsets {
    db::Recordset testa, iva, coge;
    Recordsets(db::Database& db, qint64 operazione, qint32 operco)
        : testa(db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione})),
          iva(db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {operazione})),
          coge(db.openRecordset(s("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = 'VF' ORDER BY NUMRIGA"),
                                {operco})) {}
};

void registra(db::Database& db, qint64 operazione, qint32 operco, ArrayContabili& a, bool nuoveRighe) {
    const Context& c = ctx();
    // Compares addresses, so even a second connection to the same archive is refused. The posting
    // call below receives recordsets but no database.
    if (ctx().DBazienda.get() != &db)
        throw JetError(jet::Generic, s("Il riporto scrive solo nell'archivio aperto."));
    Recordsets rs(db, operazione, operco);
    posting::Registrazione r = registrazioneRiporto(operazione, operco, c.DATAlavoro, nuoveRighe);
    ArrayContabili salvati;
    posting::REGISTRAcontabile(r, a, salvati, rs.coge, &rs.iva, &rs.testa);
}

// A stored row of the entry, as the rewrite reads it.
struct Riga {
    qint64 rowid;
    QVariant conto, tclifor, sezione;
    // A null account gives CL-GE, so such a row can fill the customer's slot; capitals let a code
    // stored as cl-ge match as well.
    QString chiave() const { return conto.isNull() ? GENERICO : conto.toString().toUpper(); }
};

QString o(const QVariant& v, const QString& predefinito) { return v.isNull() ? predefinito : v.toString(); }

} // namespace

ArrayContabili vociRiporto(const QString& cliente) {
    const Context& c = ctx();
    ArrayContabili a;
    a.conto[1] = cliente;
    a.tipo[1] = s("C");
    a.sezione[1] = s("D");
    a.conto[2] = c.CONTOvendite;
    a.tipo[2] = s("O");
    a.sezione[2] = s("A");
    a.conto[3] = c.CONTOivavendite;
    a.tipo[3] = s("O");
    a.sezione[3] = s("A");
    return a;
}

posting::Registrazione registrazioneRiporto(qint64 operazione, qint32 operco, const QDate& data, bool nuoveRighe) {
    posting::Registrazione r;
    r.operMoma = QString::number(operazione);
    r.tipoMoma = s("VF");
    r.tipoContabile = s("FTV");
    r.operazione = operco;
    r.nuoveRighe = nuoveRighe;
    r.programma = s("VENDITE");
    r.dataIns = data;
    r.dataDoc = data;
    return r;
}

void REGISTRAriporto(db::Database& db, qint64 operazione, qint32 operco) {
    ArrayContabili a = vociRiporto();
    registra(db, operazione, operco, a, true);
}

ArrayContabili RISCRIVEregistrazione(db::Database& db, qint64 operazione, qint32 operco) {
    const Context& c = ctx();
    // What is left to collect moves by what the whole rewrite changes, the rows deleted included.
    posting::DifferenzaInCorso differenza(db, {s("vlm_01t"), operazione, s("VF")});
    Currency totale, imponibile, imposta;
    {
        // The block ends these recordsets before registra opens its own on the same rows. A
        // missing header or VAT record leaves its figures at zero.
        Recordsets rs(db, operazione, operco);
        if (!rs.testa.EOF_())
            totale = rs.testa[s("TOTALEL")].cur();
        if (!rs.iva.EOF_()) {
            for (int i = 1; i <= 6; ++i) {
                imponibile += rs.iva[QStringLiteral("TOTIMP%1").arg(i)].cur();
                imposta += rs.iva[QStringLiteral("TOTIVA%1").arg(i)].cur();
            }
            // The used-book amount joins revenue without touching VAT: TOTIMP1 100.00, TOTIVA1
            // 22.00 and IMPORTOUSATO 30.00 give slot 2 130.00 and slot 3 22.00, which balance a
            // TOTALEL of 152.00.
            imponibile += rs.iva[s("IMPORTOUSATO")].cur();
        }
    }
    std::vector<Riga> righe;
    {
        db::Recordset m = db.openRecordset(
            s("SELECT rowid AS R, CONTO, TCLIFOR, SEZIONE FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = 'VF' "
              "ORDER BY NUMRIGA"),
            {operco});
        for (; !m.EOF_(); m.MoveNext())
            righe.push_back({m[s("R")].toLong(), m[s("CONTO")].value(), m[s("TCLIFOR")].value(), m[s("SEZIONE")].value()});
    }

    ArrayContabili a = vociRiporto();
    // The customer's row always carries the header's total, so that the entry balances even
    // when the stored entry has lost that row.
    a.importo[1] = totale;
    a.importo[2] = imponibile;
    a.importo[3] = imposta;
    bool cliente = false, ricavi = false, iva = false;
    std::vector<qint64> doppie;
    std::vector<Riga> restanti;
    // The first revenue or VAT row fills its slot and a later one goes to doppie; other rows, a
    // second CL-GE row included, go to restanti. Rows CL-GE, revenue, VAT, revenue leave three in
    // restanti and the fourth in doppie.
    for (const Riga& r : righe) {
        const QString conto = r.chiave();
        bool doppia = false;
        if (conto == GENERICO && !cliente) {
            a.sezione[1] = o(r.sezione, s("D"));
            a.tipo[1] = o(r.tclifor, s("C"));
            a.conto[1] = o(r.conto, GENERICO);
            cliente = true;
        }
        if (posting::stessoConto(conto, c.CONTOvendite)) {
            if (ricavi) {
                doppia = true;
            } else {
                a.tipo[2] = o(r.tclifor, s("O"));
                a.conto[2] = o(r.conto, c.CONTOvendite);
                a.sezione[2] = o(r.sezione, s("A"));
            }
            ricavi = true;
        }
        if (posting::stessoConto(conto, c.CONTOivavendite)) {
            if (iva) {
                doppia = true;
            } else {
                a.tipo[3] = o(r.tclifor, s("O"));
                a.conto[3] = o(r.conto, c.CONTOivavendite);
                a.sezione[3] = o(r.sezione, s("A"));
            }
            iva = true;
        }
        if (doppia)
            doppie.push_back(r.rowid);
        else
            restanti.push_back(r);
    }
    // A slot whose row is missing keeps the interface account of vociRiporto. (The first pass
    // has seen every row: a customer row it did not find is not there.)
    for (qint64 rowid : doppie) {
        // What the row posted comes out of its balance with it.
        db::Recordset r = db.openRecordset(s("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE rowid = ?"),
                                           {rowid});
        // Amount and side must be read before the row is deleted. A duplicate of 50.00 in A goes
        // to movimentaSaldo as 50.00, A and -1.
        if (!r.EOF_() && !r[s("IMPORTODOC")].cur().isZero())
            posting::movimentaSaldo(db, r[s("TCLIFOR")].str().toUpper(), r[s("CONTO")].str(), r[s("IMPORTODOC")].cur(),
                                    r[s("SEZIONE")].str().toUpper(), -1);
        r.Close();
        db.execute(s("DELETE FROM vlm_01m WHERE rowid = ?"), {rowid});
    }
    // An entry that lost all its rows is written again.
    registra(db, operazione, operco, a, restanti.empty());
    differenza.muovi();
    return a;
}

} // namespace velmo::yearend
