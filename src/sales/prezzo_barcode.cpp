/*
 * Settles a row entry's unit price, first discount, quantity and description by editing the
 * PrezzoBarcode it is given and queuing messages in it. A promotion in force comes first, and the
 * row of the alternative barcode is looked up only when none applies. The price is then read from
 * a list column of the chosen row, and a purchase-price promotion replaces it afterwards. The
 * division by the pieces comes last, because it needs both the final price and the final quantity.
 * The database is only read.
 */
#include "sales/prezzo_barcode.h"

#include "platform/vb.h"
#include "posting/calcolo.h"

namespace velmo::sales {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// An ended set or a missing column reads as an empty value, so the callers need not test for the
// row or for the column first.
db::FieldValue campo(const db::Recordset& r, const QString& nome) {
    return !r.eof() && r.hasField(nome) ? r[nome] : db::FieldValue();
}

// 0 and 1: prezzo, 2..5: prezzo2..prezzo5, anything else: no column.
QString colonnaListino(Currency listino) {
    // List 3 gives PREZZO3. A number outside 0 to 5, or one with a fraction, matches nothing, and
    // CALCOLAprezzo then keeps the price that came in.
    if (listino == Currency::fromInt(0) || listino == Currency::fromInt(1))
        return s("PREZZO");
    for (int n = 2; n <= 5; ++n)
        if (listino == Currency::fromInt(n))
            return s("PREZZO") + QString::number(n);
    return {};
}

QString formato(const QString& f) { return f.isEmpty() ? s("0.00") : f; }

// Text that is not a number passes through unchanged.
QString formatta(const QString& testo, const QString& f) {
    return vb::IsNumeric(testo) ? vb::Format(Currency::parse(testo), formato(f)) : testo;
}

// A day kept as a date or as an Italian text; invalid when empty or unreadable.
QDate giorno(const db::FieldValue& v) {
    if (v.isNull())
        return {};
    const QDate d = v.date();
    return d.isValid() ? d : vb::parseDate(v.str());
}

bool zero(const QString& testo) { return vb::IsNumeric(testo) && Currency::parse(testo).isZero(); }
} // namespace

// `txtpre` must already hold a price on entry, since it is what remains when the list column gives
// zero.
void CALCOLAprezzo(db::Database& db, PrezzoBarcode& p) {
    const QString codice = p.txtcodart;
    // The article being sold gives the list prices whenever the barcode row does not.
    db::Recordset articolo = db.openRecordset(s("SELECT * FROM vlm_art WHERE CODICE = ?"), {codice});
    // The row that price and description are read from. `barcode` is declared at this level, not
    // in the block that fills it, so that this pointer stays valid to the end.
    db::Recordset* fonte = &articolo;
    db::Recordset barcode;

    enum class Tipo { Nessuno, A, V } tipo = Tipo::Nessuno;
    bool promozione = false;
    Currency listino, maggiorazione;
    const QString& promo = p.CODICEpromozione;
    if (!promo.isEmpty()) {
        db::Recordset r = db.openRecordset(s("SELECT * FROM vlm_alt WHERE TIP = 'PR' AND COD = ?"), {promo});
        if (r.eof()) {
            p.messaggi << s("Attenzione codice promozione ") + promo + s(" non trovata: Applico il prezzo standard.");
        } else {
            const QDate dal = giorno(campo(r, s("c1"))), al = giorno(campo(r, s("c2")));
            // Both ends count: a promotion from 1 to 31 March applies on the 1st and on the 31st.
            if (dal.isValid() && al.isValid() && dal <= p.DATAlavoro && p.DATAlavoro <= al) {
                const db::FieldValue c3 = campo(r, s("c3"));
                // Kind A adds the percentage N1 to the purchase price; kind V takes the price list
                // in N3 and the discount in N2. A null c3 counts as A.
                tipo = c3.isNull() || c3.str() == QLatin1String("1") ? Tipo::A : Tipo::V;
                if (tipo == Tipo::A) {
                    maggiorazione = campo(r, s("N1")).cur();
                } else {
                    listino = campo(r, s("N3")).cur();
                    p.TXTSCO1 = posting::calcolo::testoImporto(campo(r, s("N2")).cur());
                }
                promozione = true;
            }
        }
    }
    // Clearing `promozione` does more than drop the discount: it also lets the barcode lookup
    // below run, which a promotion in force would have skipped.
    if (tipo == Tipo::V && promozione && listino.isZero()) {
        p.messaggi << s("Attenzione: Nel codice nella promozione ") + promo +
                          s(" non è stato indicato il listino da applicare: Applico il prezzo standard.");
        listino = Currency::fromInt(1);
        p.TXTSCO1 = s("0");
        promozione = false;
    }
    // `tipo` stays A here, so the purchase-price step further down has to test `promozione` as
    // well.
    if (tipo == Tipo::A && promozione && maggiorazione.isZero()) {
        p.messaggi << s("Attenzione: Nel codice nella promozione ") + promo +
                          s(" non è stato indicato la maggiorazione da applicare al prezzo di acquisto") +
                          s(": Applico il prezzo standard.");
        listino = Currency::fromInt(1);
        p.TXTSCO1 = s("0");
        promozione = false;
    }
    bool rigaBarcode = false, daBarcode = false;
    // The pack is chosen by the barcode the article was reached through, whether or not the
    // article has an own barcode: a pack of an article without one is still sold as a pack.
    if (!promozione && !p.BARCODEalternativo.isEmpty()) {
        // The code must match too, so a barcode row that belongs to another article is not used.
        barcode = db.openRecordset(s("SELECT * FROM vlm_bca WHERE BC = ? AND CODICE = ?"),
                                   {p.BARCODEalternativo, codice});
        daBarcode = !barcode.eof();
        if (daBarcode)
            fonte = &barcode;
        rigaBarcode = true;
    }
    const QString prezzoIngresso = p.txtpre;
    const QString colonna = colonnaListino(listino);
    if (!colonna.isEmpty())
        p.txtpre = posting::calcolo::testoImporto(campo(*fonte, colonna).cur());
    if (zero(p.txtpre)) {
        p.txtpre = prezzoIngresso;
        p.messaggi << s("Attenzione: Prezzo barcode altenativo non inserito, applico il prezzo standard "
                        "dell'articolo principale.");
    }
    p.txtpre = formatta(p.txtpre, p.FORMATOprezzo);
    // Last resort when the price is still zero or not a number: the article's own list column,
    // even if a barcode row was the source above.
    if (!promozione && (!vb::IsNumeric(p.txtpre) || zero(p.txtpre)) && !p.CODICEricerca.isEmpty() &&
        !colonna.isEmpty()) {
        const db::FieldValue v = campo(articolo, colonna);
        p.txtpre = formatta(v.isNull() ? QString() : posting::calcolo::testoImporto(v.cur()), p.FORMATOprezzo);
    }
    if (tipo == Tipo::A && promozione) {
        // The markup is a percentage: a purchase price of 10.00 with a markup of 25 gives 12.50.
        // Without a purchase price the list price read above stays, with no discount.
        const Currency acquisto = campo(articolo, s("PREZZOA")).cur();
        if (acquisto.isZero()) {
            p.messaggi << s("Attenzione nell'articolo ") + codice + s(" non è indicato l'ultimo prezzo di acquisto") +
                              s(": Applico il prezzo standard.");
            p.TXTSCO1 = s("0");
        } else {
            // Shown with the price's decimals, as every other price of the row box.
            p.txtpre = vb::Format(acquisto + acquisto * maggiorazione / Currency::fromInt(100), formato(p.FORMATOprezzo));
        }
    }
    // Applies with or without a barcode, so the quantity is a number whenever the function
    // returns.
    if (!vb::IsNumeric(p.txtqua))
        p.txtqua = s("1");
    if (rigaBarcode) {
        const db::FieldValue descr = campo(*fonte, s("DESCRIZ"));
        if (!descr.isNull())
            p.Txtdes = descr.str();
        if (daBarcode) {
            const db::FieldValue q = campo(barcode, s("QUANTITA"));
            if (!q.isNull())
                p.txtqua = posting::calcolo::testoImporto(q.cur());
        }
        // Guards the division below, which must not meet a zero or unreadable divisor.
        if (!vb::IsNumeric(p.txtqua) || zero(p.txtqua))
            p.txtqua = s("1");
        // A pack priced 12.00 with QUANTITA 6 becomes 2.00 for a quantity of 6.
        if (vb::IsNumeric(p.txtpre))
            p.txtpre = vb::Format(vb::CDbl(p.txtpre) / vb::CDbl(p.txtqua), formato(p.FORMATOprezzo));
    }
}

} // namespace velmo::sales
