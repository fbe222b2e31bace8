/*
 * Turns the filters into one query over adoptions, articles and schools, and its rows into display
 * texts. Conditions and their bound values grow side by side, the ordering clause is added last,
 * and a single pass over the result builds the list. That pass remembers the previous article code
 * to blank repeated data, so what a row shows depends on the chosen order.
 */
#include "adoptions/consultazione.h"

#include "adoptions/elenchi.h"
#include "lookup/sezioni.h"
#include "platform/vb.h"

namespace velmo::adoptions {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

QString ordinamentoConsultazione(const FiltriConsultazione& f) {
    const QString o = f.ordinamento.toUpper();
    QString t = s(" ORDER BY ");
    // The publisher goes in front of whatever order follows: "S" with the page break gives
    // CODICEPRO, SCUOLA, CODICE. Codes "P" and "/" bring it in by themselves.
    if (f.saltaProduttore || o == QLatin1String("P") || o == QLatin1String("/"))
        t += s("CODICEPRO,");
    if (o == QLatin1String("C"))
        t += s(" CODICE ");
    else if (o == QLatin1String("D") || o == QLatin1String("P"))
        t += s(" DESCRIZ,CODICE ");
    else if (o == QLatin1String("A") || o == QLatin1String("/"))
        t += s(" AUTORE,CODICE ");
    else if (o == QLatin1String("S"))
        t += s(" SCUOLA,CODICE ");
    else if (o == QLatin1String("I"))
        t += s(" CODICECASA,CODICE ");
    else if (o == QLatin1String("F"))
        t += s(" CODICEFO,CODICEPRO,DESCRIZ,CODICE ");
    else if (o == QLatin1String("V"))
        t += s(" AUTORE,descriz,volume ");
    else
        t += s(" descriz,CODICE ");
    return t;
}

std::vector<RigaConsultazione> ELABORAconsultazione(db::Database& db, const FiltriConsultazione& f) {
    QStringList condizioni;
    QVariantList valori;
    // Condition and value are added together, which keeps the question marks and the bound list in
    // the same order.
    auto se = [&](const QString& codice, const char* campo) {
        if (codice.isEmpty())
            return;
        condizioni << QString::fromLatin1(campo) + s(" = ?");
        valori << codice;
    };
    // Zone and school type test the school's record, which is joined with LEFT JOIN: once either
    // is set, adoptions whose school has no record drop out, while without them such rows are
    // listed.
    se(f.zona, "sc.CODZONA");
    se(f.produttore, "a.CODICEPRO");
    se(f.fornitore, "a.CODICEFO");
    // "T" stands for no restriction on the type and is passed on as an empty code.
    se(f.tipoScuola == QLatin1String("T") ? QString() : f.tipoScuola, "sc.TIPOSCUOLA");
    se(f.scuola, "r.SCUOLA");
    se(f.materia, "a.CODMAT");
    se(f.classe, "r.CLASSE");
    const QString esclusione = f.esclusione.toUpper();
    // An empty flag is unset, which the lists read as "N": such a row is not excluded.
    auto no = [](const char* campo) { return s("(%1 IS NULL OR %1 = '' OR %1 = 'N')").arg(QLatin1String(campo)); };
    if (esclusione == QLatin1String("P"))
        condizioni << no("r.INPOSSESSO");
    else if (esclusione == QLatin1String("C"))
        condizioni << no("r.CONSIGLIAT");
    else if (esclusione == QLatin1String("N"))
        condizioni << no("r.NUOVAADO");
    QStringList sezioni;
    // The aliases S1 to S19 are the names sezioniRiga looks up in the recordset.
    for (int i = 1; i <= 19; ++i)
        sezioni << s("r.S%1 AS S%1").arg(i);
    // Every adoption row with its article and school; articles without adoptions give no row.
    const QString sql =
        s("SELECT a.CODICE AS CODICE, a.CODICECASA AS CODICECASA, a.DESCRIZ AS DESCRIZ, a.VOLUME AS VOLUME, "
          "a.AUTORE AS AUTORE, a.CODICEPRO AS CODICEPRO, a.CODICEFO AS CODICEFO, r.SCUOLA AS SCUOLA, r.CLASSE AS CLASSE, "
          "%1, r.NUOVAADO AS NUOVAADO, r.INPOSSESSO AS INPOSSESSO, r.CONSIGLIAT AS CONSIGLIAT, "
          "r.ADOTTATODAL AS ADOTTATODAL "
          "FROM vlm_art a INNER JOIN vlm_rad r ON a.CODICE = r.CODICELIB LEFT JOIN vlm_sc sc ON r.SCUOLA = sc.CODICEISTI")
            .arg(sezioni.join(QLatin1Char(','))) +
        (condizioni.isEmpty() ? QString() : s(" WHERE (") + condizioni.join(s(" AND ")) + s(")")) +
        ordinamentoConsultazione(f);
    db::Recordset rs = db.openRecordset(sql, valori);
    std::vector<RigaConsultazione> out;
    QString precedente;
    for (; !rs.EOF_(); rs.MoveNext()) {
        // Skipped rows do not touch precedente, so they cannot blank the data of the row after
        // them.
        if (rs[s("CODICE")].isNull() || rs[s("CLASSE")].isNull())
            continue;
        const QString codice = rs[s("CODICE")].str();
        // Only the row just before is compared. In an order by school, an article's rows may lie
        // apart, and its data then appear again at each return.
        const bool ripete = codice == precedente;
        precedente = codice;
        RigaConsultazione r;
        r.codice = codice;
        r.testo = f.codiceCasa ? rs[s("CODICECASA")].str() : codice;
        auto dato = [&](const QString& v) { return ripete ? QString() : v; };
        QString sez = sezioniRiga(rs);
        // In mode "D" letters become a number: "ABC" gives 3 and "A2" gives 1 + 2 = 3. A text that
        // is already numeric is left as it is.
        if (f.modo == QLatin1String("D") && !vb::IsNumeric(sez) && sez.toUpper() != QLatin1String("TUTTE"))
            sez = QString::number(totaleSezioni(sez));
        const QDate data = rs[s("ADOTTATODAL")].date();
        // Article data pass through dato and go blank on repeats; school, class, sections, flags
        // and date belong to the single adoption and show on every row. The tenth text repeats the
        // first column.
        r.sottovoci = {dato(rs[s("DESCRIZ")].str()),
                       dato(rs[s("VOLUME")].str().left(3)),
                       dato(rs[s("AUTORE")].str()),
                       dato(rs[s("CODICEPRO")].str()),
                       rs[s("SCUOLA")].str(),
                       rs[s("CLASSE")].str(),
                       sez,
                       lookup::CARICAnpc(rs),
                       data.isValid() ? data.toString(s("dd/MM/yy")) : QString(),
                       r.testo};
        out.push_back(std::move(r));
    }
    return out;
}

// Only zone, publisher, supplier and school are described; the other filters leave no trace here.
// Zone 3 with school 12 gives "zona 3,Scuola 12".
QString descrizioneFiltri(const FiltriConsultazione& f) {
    QStringList parti;
    if (!f.zona.isEmpty())
        parti << s("zona ") + f.zona;
    if (!f.produttore.isEmpty())
        parti << s("Edit. ") + f.produttore;
    if (!f.fornitore.isEmpty())
        parti << s("Forn. ") + f.fornitore;
    if (!f.scuola.isEmpty())
        parti << s("Scuola ") + f.scuola;
    return parti.join(QLatin1Char(','));
}

} // namespace velmo::adoptions
