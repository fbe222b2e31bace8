/*
 * Reads an article's row from vlm_art and its row for one store from vlm_01s, and turns both into
 * ready texts for the panel. The article row decides whether there is a result at all; the store
 * row adds the optional scorte part and the minimum that the warning needs.
 */
#include "bookings/prenot_datiarticolo.h"

#include "platform/context.h"
#include "platform/vb.h"
#include "posting/vendita_aperta.h"

namespace velmo::bookings {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A column the archive lacks reads as empty text, so a missing field leaves its own box blank and
// the others still filled.
QString campo(const db::Recordset& rs, const char* nome) {
    return rs.hasField(s(nome)) ? rs[s(nome)].str() : QString();
}
Currency cifra(const db::Recordset& rs, const char* nome) {
    return rs.hasField(s(nome)) ? rs[s(nome)].cur() : Currency();
}

} // namespace

std::optional<DatiArticolo> LEGGEdatiarticolo(db::Database& db, const QString& codice, const QString& deposito,
                                              bool avvisoSottoscorta) {
    const db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    if (a.EOF_())
        return std::nullopt;
    const QString formatoPrezzo = ctx().FORMATOprezzo.isEmpty() ? s("0.00") : ctx().FORMATOprezzo;
    DatiArticolo d;
    d.Txtum = campo(a, "UM");
    d.Txtvol = campo(a, "VOLUME");
    d.TXTAUT = campo(a, "AUTORE");
    d.txtfor = campo(a, "CODICEFO");
    if (d.txtfor.isEmpty())
        d.txtfor = s("GEN");
    d.Txtedi = campo(a, "CODICEPRO");
    d.TXTultPREACQ = vb::Format(cifra(a, "PREZZOA"), formatoPrezzo);
    d.TXTPESOART = posting::testoNumero(cifra(a, "PESO"));
    d.TXTUBI = campo(a, "UBICAZIONE");
    d.txtgru = campo(a, "CODICEGRU");
    d.txtcat = campo(a, "CATMER");
    const Currency giacenza = cifra(a, "GIACENZA");
    d.txtgia = posting::testoNumero(giacenza);

    const db::Recordset m =
        db.openRecordset(s("SELECT * FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"), {codice, deposito});
    // Without a store row scorte stays unset and sottoscorta false, because the minimum is read
    // from that row.
    if (m.EOF_())
        return d;
    ScorteArticolo sc;
    sc.txtgiacolli = posting::testoNumero(cifra(m, "PRENOTATO"));
    sc.txtott = m[s("GIACENZAO")].isNull() ? QString() : posting::testoNumero(m[s("GIACENZAO")].cur());
    sc.txtDATULT = m[s("DTULACQ")].isNull() ? QString() : m[s("DTULACQ")].date().toString(s("dd/MM/yyyy"));
    const bool conScorta = m.hasField(s("SCORTA")) && !m[s("SCORTA")].isNull();
    const Currency scorta = conScorta ? m[s("SCORTA")].cur() : Currency();
    sc.txtscorta = conScorta ? posting::testoNumero(scorta) : QString();
    d.scorte = sc;
    // Stock comes from the article row, the minimum from the store row. With a minimum of 5, stock
    // 5 warns and 6 does not; a null or zero minimum gives no warning, even with negative stock.
    d.sottoscorta = avvisoSottoscorta && !scorta.isZero() && giacenza <= scorta;
    return d;
}

} // namespace velmo::bookings
