/*
 * Records what a party last paid for an article and moves that party's running quantities. Both
 * entry points share the test for keeping the earlier price and the progressive step; they differ
 * in reaching the last-price row through an open recordset or by a direct update. The combined
 * code drives both decisions, and the progressive step may empty it in the caller's structure.
 */
#include "posting/aggiorna_pc.h"

#include "posting/magazzino_comune.h"
#include "posting/tipi_movimento.h"

namespace velmo::posting {

using vb::Currency;

namespace {

// The last price, unless the call takes a row back or the code keeps the earlier price.
bool prendeUltimoPrezzo(const DatiPrezzoParte& d) {
    // A reversal leaves the last price as it stands: the price before it is not kept here, so it
    // can't be put back.
    return d.storno == 0 &&
           !in(d.tipoCombinato, {"OCVF", "VENC", "OFAM", "OFBF", "CDAM", "AMDCAM", "OFDCAM", "AMBF"});
}

void scriviUltimoPrezzo(db::Recordset& rs, const DatiPrezzoParte& d) {
    rs.set(QStringLiteral("UPREZZO"), d.prezzo.toVariant());
    rs.set(QStringLiteral("UQUA"), d.quantita.toVariant());
    rs.set(QStringLiteral("UDATA"), d.data);
    rs.set(QStringLiteral("PREZZOLORDO"), d.prezzoLordo);
    rs.set(QStringLiteral("ULTIMOSCONTO"), d.sco1.toVariant());
}

// The progressive of the party for the article, by the combined code.
void progressivo(db::Database& db, DatiPrezzoParte& d) {
    const QString parte = d.parte.toUpper();
    if (parte == QLatin1String("CL-GE") || parte == QLatin1String("GEN"))
        return;
    // The letter is part of the row's key, so one code used both as customer and as supplier keeps
    // separate totals.
    const QString lettera = magazzino::letteraDocumento(d.tipo);
    if (lettera.isEmpty()) {
        d.tipoCombinato.clear();
        return;
    }
    if (d.tipoCombinato.isEmpty())
        return;
    const QString cerca =
        QStringLiteral("SELECT rowid FROM vlm_01p WHERE CODCLIFOR = ? AND CODARTIC = ? AND CLIFOR = ? LIMIT 1");
    qint64 riga = magazzino::primaRiga(db, cerca, {d.parte, d.articolo, lettera});
    if (riga < 0) {
        // The row is added before the total is chosen, so a code listed below under no total still
        // creates one.
        db.execute(QStringLiteral("INSERT INTO vlm_01p (CODCLIFOR, CODARTIC, CLIFOR) VALUES (?, ?, ?)"),
                   {d.parte, d.articolo, lettera});
        riga = db.lastInsertRowId();
    }
    const char* campo = nullptr;
    // With "VEVF" and quantity 5, TOTACVE rises by 5; the same call with `storno` set lowers it by
    // 5.
    if (in(d.tipoCombinato, {"VEVF", "OCVF", "AMAM", "OFAM", "AMDCAM", "OFDCAM", "SSSS", "SOSS"}))
        campo = "TOTACVE";
    else if (in(d.tipoCombinato, {"VENC", "OCNC", "AMBF", "OFBF"}))
        campo = "TOTRESO";
    else if (d.tipoCombinato == QLatin1String("SPSS"))
        campo = "TOTPREN";
    if (!campo)
        return;
    magazzino::Modifiche m;
    m.somma(campo, d.storno == 0 ? d.quantita : -d.quantita);
    m.scrivi(db, QStringLiteral("vlm_01p"), riga);
}

} // namespace

void AGGIORNApc(db::Recordset& rsPrezzo, DatiPrezzoParte& d) {
    // Leaving here keeps the caller's recordset open; past this point it is closed.
    if (d.salta == -1)
        return;
    rsPrezzo.Edit();
    if (prendeUltimoPrezzo(d))
        scriviUltimoPrezzo(rsPrezzo, d);
    rsPrezzo.Update();
    rsPrezzo.Close();
    progressivo(magazzino::archivio(), d);
}

void AGGIORNApc(const QString& letteraParte, DatiPrezzoParte& d) {
    if (d.salta == -1)
        return;
    db::Database& db = magazzino::archivio();
    // An update only: when no last-price row matches, none is created, yet the progressive still
    // moves.
    if (prendeUltimoPrezzo(d))
        db.execute(QStringLiteral("UPDATE vlm_pc SET UPREZZO = ?, UQUA = ?, UDATA = ?, PREZZOLORDO = ?, "
                                  "ULTIMOSCONTO = ? WHERE CODCLIFOR = ? AND CLIFOR = ? AND CODARTIC = ?"),
                   {d.prezzo.toVariant(), d.quantita.toVariant(), d.data,
                    Currency::fromVariant(d.prezzoLordo).toVariant(), d.sco1.toVariant(), d.parte, letteraParte,
                    d.articolo});
    progressivo(db, d);
}

} // namespace velmo::posting
