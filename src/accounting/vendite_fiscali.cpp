/*
 * Prepares and loads the list of fiscal-form sales. CONTROLLAvendite corrects the dates inside the
 * parameters it is given, and CARICAvendite then reads the period from those same parameters, so
 * the check has to come first. The loader repeats none of the refusals; it drops the period when
 * either date does not parse. Its cells, the columns and the printed layout are tied together by
 * position alone.
 */
#include "accounting/vendite_fiscali.h"

#include "platform/db.h"
#include "platform/vb.h"

namespace velmo::accounting {

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
// Under eight characters there is no date: the empty mask "  /  /    " trims to four and gives an
// invalid QDate.
QDate data(const QString& t) {
    const QString s = t.trimmed();
    return s.size() >= 8 ? vb::parseDate(s) : QDate();
}
} // namespace

// Dates are corrected before anything is refused, so `p` may come back changed together with an
// error. With both dates empty and `oggi` 15/03/2024, both become that day and the year 2024.
std::optional<ErroreVendite> CONTROLLAvendite(ParametriVendite& p, const QDate& oggi) {
    if (!data(p.txtdat1).isValid()) {
        p.txtdat1 = vb::dateText(oggi);
        p.anno = QString::number(oggi.year());
    }
    const QDate dal = data(p.txtdat1);
    if (dal.isValid() && dal.year() >= 2000 && !data(p.txtdat2).isValid())
        p.txtdat2 = p.txtdat1;
    if (p.intermediario.trimmed().isEmpty())
        return ErroreVendite{S("Attenzione: Non è stato selezionato il tipo soggetto che effettua l'invio."),
                             S("INTERmediario")};
    if (p.anno.isEmpty())
        return ErroreVendite{S("Attenzione: Anno di riferimento non definito."), S("txtanno")};
    if (!vb::IsNumeric(p.anno))
        return ErroreVendite{S("Attenzione: Anno di riferimento non valido."), S("txtanno")};
    return std::nullopt;
}

QStringList CARICAintermediario(db::Database& db) {
    QStringList voci{S("Invio propri dati tramite Internet ") + S(" --(A1)"),
                     S("Invio propri dati tramite Entratel") + S(" --(A2)")};
    db::Recordset rs = db.openRecordset(S("SELECT COD, DES FROM vlm_alt WHERE TIP = 'IT' ORDER BY DES"));
    for (; !rs.EOF_(); rs.MoveNext())
        if (!rs[S("COD")].str().isEmpty())
            voci << rs[S("DES")].str() + S(" --(") + rs[S("COD")].str() + S(")");
    return voci;
}

// The ninth column, without head or width, lines up with the customer code in cell 8; the row id
// in cell 9 has no column.
std::vector<ColonnaPixel> colonneVendite() {
    // The heads read whole: a little wider than the layout's proportions.
    return {{S("Data fatt."), 90},  {S("Numero fatt."), 100}, {S("Cliente"), 250}, {S("Oper."), 60},
            {S("Articolo"), 110},   {S("Dal num."), 80},      {S("Al numero"), 85}, {S("Richiesta"), 85},
            {QString(), 0}};
}

VenditeFiscali CARICAvendite(db::Database& db, const ParametriVendite& p) {
    VenditeFiscali out;
    // Inner joins: an invoice gives one record per form row, and none without a form row or a
    // customer.
    QString sql = S("SELECT T.DATAFAT AS DATAFAT, T.FAT AS FAT, T.CLIFOR AS CLIFOR, T.NOME AS NOME, "
                    "T.OPERAZIONE AS OPERAZIONE, F.CODICE AS ARTICOLO, F.NUMINIZIO AS NUMINIZIO, F.NUMFINE AS NUMFINE, "
                    "T.NUMRICSF AS NUMRICSF, C.PROV AS PROV, F.rowid AS RIGA "
                    "FROM vlm_01t T INNER JOIN vlm_01f F ON F.TIPO = T.TIPO AND F.OPERAZIONE = T.OPERAZIONE "
                    "INNER JOIN vlm_cl C ON C.CODICE = T.CLIFOR WHERE T.TIPO = 'VF'");
    QVariantList valori;
    const QDate dal = data(p.txtdat1), al = data(p.txtdat2);
    // The end is exclusive on the following day, so an end of 31/03/2024 still takes in a text
    // such as "2024-03-31 15:20:00".
    if (dal.isValid() && al.isValid()) {
        sql += S(" AND T.DATAFAT >= ? AND T.DATAFAT < ?");
        valori << dal.toString(S("yyyy-MM-dd")) << al.addDays(1).toString(S("yyyy-MM-dd"));
    }
    sql += S(" ORDER BY T.OPERAZIONE, F.NUMRIG, F.rowid");
    db::Recordset rs = db.openRecordset(sql, valori);
    const QString provincia = p.provincia.toUpper();
    for (; !rs.EOF_(); rs.MoveNext()) {
        ++out.record;
        if (!provincia.isEmpty() && rs[S("PROV")].str().toUpper() != provincia)
            continue;
        const QString articolo = rs[S("ARTICOLO")].str();
        if (articolo.isEmpty())
            continue;
        RigaRaggruppata r;
        const QDate df = rs[S("DATAFAT")].date();
        r.celle = {df.isValid() ? vb::dateText(df) : QString(),
                   rs[S("FAT")].str(),
                   rs[S("CLIFOR")].str() + S(" - ") + rs[S("NOME")].str(),
                   rs[S("OPERAZIONE")].str(),
                   articolo,
                   rs[S("NUMINIZIO")].str(),
                   rs[S("NUMFINE")].str(),
                   rs[S("NUMRICSF")].str(),
                   rs[S("CLIFOR")].str(),
                   rs[S("RIGA")].str()};
        r.tag = rs[S("FAT")].str();
        out.righe.push_back(std::move(r));
    }
    return out;
}

} // namespace velmo::accounting
