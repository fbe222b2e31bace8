/*
 * Looks up an article and returns what the entry row needs, as plain values that the caller writes
 * into its boxes. CARICAarticolo stops at the first failed check, on the article and then on its
 * VAT code, and marks the result as loaded only at the end. The price column is chosen by the same
 * helper in CARICAarticolo and in prezzoListino, so both agree on a list. PANNELLIsaggio builds
 * the two panels and can also be called alone. Nothing is kept between calls.
 */
#include "samples/saggi_articolo.h"

#include "platform/lettura_cifre.h"

namespace velmo::samples {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A null field becomes seNull, while a stored empty text is returned as it is.
QString t(const db::Recordset& r, const char* nome, const QString& seNull = {}) {
    const db::FieldValue v = r[QLatin1String(nome)];
    return v.isNull() ? seNull : v.str();
}

// A price as every price box shows one: with the decimals of the company's prices.
QString prezzo(const db::Recordset& r, const char* nome, const QString& seNull) {
    const db::FieldValue v = r[QLatin1String(nome)];
    return v.isNull() ? seNull : caselle::testoCifra(v.cur(), caselle::Regola::prezzo());
}

// Only the last character counts: a text ending in "3" gives PREZZO3, one ending in "12" gives
// PREZZO2, and an empty text gives PREZZO.
const char* campoPrezzo(const QString& listino) {
    const QChar c = listino.isEmpty() ? QLatin1Char('1') : listino.back();
    return c == QLatin1Char('2')   ? "PREZZO2"
           : c == QLatin1Char('3') ? "PREZZO3"
           : c == QLatin1Char('4') ? "PREZZO4"
           : c == QLatin1Char('5') ? "PREZZO5"
                                   : "PREZZO";
}

} // namespace

std::optional<QString> prezzoListino(db::Database& db, const QString& codice, const QString& listino) {
    const db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    if (a.EOF_())
        return std::nullopt;
    // A null price reads as "0", which keeps it apart from the missing article above.
    return prezzo(a, campoPrezzo(listino), s("0"));
}

std::optional<PannelliSaggio> PANNELLIsaggio(db::Database& db, const QString& codice, const QString& insegnante,
                                             const QString& codiva) {
    std::optional<sales::PannelloArticolo> a = sales::PANNELLOarticolo(db, codice, sales::GiacenzaPannello::Deposito);
    if (!a)
        return std::nullopt;
    return PannelliSaggio{*a, sales::PANNELLOcliente(db, codice, insegnante, codiva, s("I"))};
}

ArticoloSaggio CARICAarticolo(db::Database& db, const RichiestaArticoloSaggio& r) {
    ArticoloSaggio v;
    const db::Recordset a = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {r.codice});
    // The result still carries its initial outcome, NonTrovato.
    if (a.EOF_())
        return v;
    const QString codiva = t(a, "CODIVA");
    if (codiva.isEmpty()) {
        v.esito = EsitoArticoloSaggio::SenzaIva;
        v.messaggio = s("Impossibile continuare: Codice iva non definito in anagrafica articoli.");
        return v;
    }
    // Set before the check, so that an unknown code is returned along with its message.
    v.Txtiva = codiva;
    if (db.scalar(s("SELECT COD FROM vlm_alt WHERE TIP = 'CI' AND COD = ?"), {codiva}).isNull()) {
        v.esito = EsitoArticoloSaggio::IvaIgnota;
        v.messaggio = s("Attenzione: Codice iva (") + codiva + s(") inserito in anagrafica articoli inesistente.");
        return v;
    }
    // The header's code replaces the article's only after the article's own has passed both
    // checks; an article without a valid code is refused even when the header has one.
    if (!r.codivaTestata.isEmpty())
        v.Txtiva = r.codivaTestata;
    for (const char* d : {"DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
        if (!t(a, d).trimmed().isEmpty())
            v.DESCRIZIONIaggiuntive = true;
    v.txtpre = prezzo(a, campoPrezzo(r.listino), s("0"));
    v.ARTICOLOpromozione = t(a, "PROMOZIONE");
    v.Txtdes = t(a, "DESCRIZ");
    v.Txtcodcas = t(a, "CODICECASA");
    v.txtcodint = t(a, "ALTROCODICE");
    v.txtbar = t(a, "BC");
    v.ARTICOLOconai = a[s("CONAI")].toBool();
    v.TIPOarticolo = t(a, "TART").toUpper();
    // The kind is kept in k because "D" is blanked in the result just below, while the tests that
    // follow need the value read.
    const QString k = v.TIPOarticolo;
    if (k == QLatin1String("D"))
        v.TIPOarticolo.clear();
    v.ARTICOLOconvarianti = k == QLatin1String("A") || k == QLatin1String("E") || k == QLatin1String("V") ||
                            k == QLatin1String("L");
    // Kind L keeps the price set above; A, E and V lose it below.
    if (v.ARTICOLOconvarianti)
        v.LUNGHEZZAvariante = k == QLatin1String("L") ? 20 : 5;
    if (k == QLatin1String("A") || k == QLatin1String("E") || k == QLatin1String("V")) {
        v.txtpre.clear(); // the price comes with the variant
        v.lblvariante = k == QLatin1String("A")   ? s("Taglia e Colore")
                        : k == QLatin1String("E") ? s("Numero di Uscita")
                                                  : s("Variante : 1 e 2");
    } else if (k == QLatin1String("L")) {
        // A batch is typed in the first box, which must be in sight.
        v.lblvariante = s("Lotto");
    }

    // Called after the header's VAT code has had its chance to replace the article's, so the
    // teacher's panel uses the row's code.
    v.pannelli = *PANNELLIsaggio(db, r.codice, r.insegnante, v.Txtiva);
    if (k == QLatin1String("E") && v.pannelli.articolo.depositoTrovato) {
        // The issue is cut into two boxes of five characters: "0012300045" gives "00123" and
        // "00045". Without a store row both stay unset.
        const QString& numper = v.pannelli.articolo.numper;
        v.txtgen1 = numper.mid(0, 5);
        v.txtgen2 = numper.mid(5, 5);
    }
    v.esito = EsitoArticoloSaggio::Caricato;
    return v;
}

} // namespace velmo::samples
