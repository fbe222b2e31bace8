#include "posting/controlla_movimenti.h"

#include "platform/context.h"
#include "platform/jeterror.h"
#include "posting/saldi.h"

namespace velmo::posting {

using vb::Currency;

namespace {

db::Database& archivio() { return archivioAzienda(); }


// Takes a row's amount out of the balance it was posted to. A party that is no longer in its
// registry has no balance to correct.
void togliDalSaldo(db::Database& db, const QString& tipo, const QString& conto, Currency importo,
                   const QString& sezione) {
    const QString tabella = tabellaAnagrafica(tipo);
    if (tabella.isEmpty() || importo.isZero() ||
        db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE CODICE = ?").arg(tabella), {conto}).isNull())
        return;
    movimentaSaldo(db, tipo, conto, importo, sezione, -1);
}

struct Forma {
    int numero;
    QString tipo, conto, sezione;
};

// Puts the current row into its standard form; its amount follows it from balance to balance.
void normalizza(db::Database& db, db::Recordset& rs, const Forma& f) {
    const QString tipo = rs[QStringLiteral("TCLIFOR")].str();
    const QString conto = rs[QStringLiteral("CONTO")].str();
    const QString sezione = rs[QStringLiteral("SEZIONE")].str();
    const Currency importo = rs[QStringLiteral("IMPORTODOC")].cur();
    if ((tipo != f.tipo || conto.compare(f.conto, Qt::CaseInsensitive) != 0 || sezione != f.sezione) &&
        !importo.isZero()) {
        togliDalSaldo(db, tipo, conto, importo, sezione);
        movimentaSaldo(db, f.tipo, f.conto, importo, f.sezione, +1);
    }
    rs.Edit();
    rs.set(QStringLiteral("NUMRIGA"), f.numero);
    rs.set(QStringLiteral("TCLIFOR"), f.tipo);
    rs.set(QStringLiteral("CONTO"), f.conto);
    rs.set(QStringLiteral("SEZIONE"), f.sezione);
    rs.Update();
}

} // namespace

bool CONTROLLAmovimenti(const QString& programma, const QString& conto, qint64 operazione, const QString& tipo) {
    if (programma == QLatin1String("VENDITE_B") || programma == QLatin1String("PREVENTIVI"))
        return true;
    const bool nota = programma == QLatin1String("CL_NOTE"); // "FTN"; an invoice is "FTV"
    const QString dare = QStringLiteral("D"), avere = QStringLiteral("A");
    const Context& c = ctx();

    db::Database& db = archivio();
    db::Transaction tr(db);
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA, rowid"),
        {operazione, tipo});
    if (rs.EOF_())
        return false;

    // The accounts an entry holds beyond its first three rows; an empty setting matches nothing.
    QStringList accessori;
    for (const QString* k : {&c.CONTOricavitrasporto, &c.CONTOproventivari, &c.CONTOricaviesenti, &c.CONTOconai})
        if (!k->trimmed().isEmpty())
            accessori << k->toUpper();
    bool inOrdine = true;
    Currency somma;
    int riga = 0;
    for (; !rs.EOF_(); rs.MoveNext()) {
        ++riga;
        const db::FieldValue contoRiga = rs[QStringLiteral("CONTO")];
        if (riga <= 3) {
            Forma f;
            if (riga == 1) {
                if (rs[QStringLiteral("TCLIFOR")].str() != QLatin1String("C") || contoRiga.str().isEmpty())
                    inOrdine = false;
                f = {1, QStringLiteral("C"), conto, nota ? avere : dare};
            } else {
                const QString atteso = riga == 2 ? c.CONTOvendite : c.CONTOivavendite;
                if (contoRiga.str().isEmpty() || contoRiga.str() != atteso)
                    inOrdine = false;
                f = {riga, QStringLiteral("O"), atteso, nota ? dare : avere};
            }
            somma += rs[QStringLiteral("IMPORTODOC")].cur();
            normalizza(db, rs, f);
            continue;
        }
        if (accessori.contains(contoRiga.str().toUpper()))
            continue;
        // Any other row makes the entry out of order, but stays: the window's re-posting,
        // one transaction that refuses an entry needing an empty setting, takes out what no
        // line of the document holds. Deleting here would leave an entry short whenever a
        // setting was emptied after the document was posted.
        inOrdine = false;
    }
    tr.commit();
    return inOrdine && !somma.isZero();
}

void CONTROLLAnumerorigheCOGE(const ArrayContabili& importi, qint64 operMoma, const QString& tipo) {
    db::Database& db = archivio();
    db::Transaction tr(db);
    for (int k = 1; k <= 3; ++k) {
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT NUMRIGA FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND EXOPERMOMA = 0 "
                           "AND CONTO = ? AND TCLIFOR = ? ORDER BY rowid LIMIT 1"),
            {operMoma, tipo, importi.conto[size_t(k)], importi.tipo[size_t(k)]});
        if (rs.EOF_())
            continue;
        rs.Edit();
        rs.set(QStringLiteral("NUMRIGA"), k);
        rs.Update();
    }
    tr.commit();
}

} // namespace velmo::posting
