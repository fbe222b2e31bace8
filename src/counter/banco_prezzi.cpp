/*
 * Works out the sale price of the article in the row box by letting several sources overrule one
 * another in a fixed order. A promotion in force is looked up first, because it decides whether
 * the pack barcode is consulted and which list column is read; a mark-up then replaces that price
 * altogether. The price that came in is kept aside as the fallback for a source that is missing or
 * gives zero. The pack step comes last, turning a pack price into a price per piece.
 */
#include "counter/banco_prezzi.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"

namespace velmo::counter {

using posting::numero;
using posting::testoNumero;

using vb::Currency;

namespace {

// Lists 0 and 1 both read PREZZO; from 2 on the number is appended, so list 3 reads PREZZO3.
QString campoListino(int listino) {
    return listino <= 1 ? QStringLiteral("PREZZO") : QStringLiteral("PREZZO") + QString::number(listino);
}

} // namespace

void CALCOLAprezzo(db::Database& db, CampiPrezzo& c, const QDate& oggi) {
    const QString formato = ctx().FORMATOprezzo.isEmpty() ? QStringLiteral("0.00") : ctx().FORMATOprezzo;
    // The normal price source: the article row of the barcode read.
    db::Recordset fonte = db.openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE BC = ? AND CODICE = ?"),
                                           {c.BARCODEletto, c.TXTCODART});
    // Both stay false until the promotion proves usable, so an expired or incomplete one leaves
    // the choice of source below as it is without a promotion.
    bool promozione = false, ricarico = false;
    int listinoPromozione = 0;
    Currency maggiorazione;
    if (!c.PROMOZIONEarticolo.isEmpty()) {
        db::Recordset pr = db.openRecordset(QStringLiteral("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = 'PR'"),
                                            {c.PROMOZIONEarticolo});
        if (pr.EOF_()) {
            MsgBox(QStringLiteral("Attenzione codice promozione ") + c.PROMOZIONEarticolo +
                   QStringLiteral(" non trovata: Applico il prezzo standard."));
        } else {
            const QDate dal = vb::parseDate(pr[QStringLiteral("C1")].str());
            const QDate al = vb::parseDate(pr[QStringLiteral("C2")].str());
            // A promotion without both dates is never valid.
            if (dal.isValid() && al.isValid() && dal <= oggi && oggi <= al) {
                const QString tipo = pr[QStringLiteral("C3")].str();
                // C3 empty or "1" means a mark-up taken from N1; any other text means a price list
                // in N3 with a first discount in N2.
                if (tipo.isEmpty() || tipo == QLatin1String("1")) {
                    maggiorazione = pr[QStringLiteral("N1")].cur();
                    if (maggiorazione.isZero()) {
                        MsgBox(QStringLiteral("Attenzione: Nel codice nella promozione ") + c.PROMOZIONEarticolo +
                               QStringLiteral(" non è stato indicato la maggiorazione da applicare al prezzo di "
                                              "acquisto") +
                               QStringLiteral(": Applico il prezzo standard."));
                        c.TXTSCO1 = QStringLiteral("0");
                    } else {
                        promozione = ricarico = true;
                    }
                } else {
                    listinoPromozione = pr[QStringLiteral("N3")].toInt();
                    c.TXTSCO1 = testoNumero(pr[QStringLiteral("N2")].cur());
                    if (listinoPromozione == 0) {
                        MsgBox(QStringLiteral("Attenzione: Nel codice nella promozione ") + c.PROMOZIONEarticolo +
                               QStringLiteral(" non è stato indicato il listino da applicare: Applico il prezzo "
                                              "standard."));
                        c.TXTSCO1 = QStringLiteral("0");
                    } else {
                        promozione = true;
                    }
                }
            }
        }
    }

    bool confezione = false;
    // The pack is chosen by the barcode the article was reached through, whether or not the
    // article has an own barcode: a pack of an article without one is still sold as a pack.
    if (!promozione && !c.BARCODEalternativo.isEmpty()) {
        fonte = db.openRecordset(QStringLiteral("SELECT * FROM vlm_bca WHERE BC = ? AND CODICE = ?"),
                                 {c.BARCODEalternativo, c.TXTCODART});
        // Stays true only while fonte is a vlm_bca row, which the pack step at the end reads
        // again; without such a row the article is read by its code alone.
        confezione = !fonte.EOF_();
        if (!confezione)
            fonte = db.openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ?"), {c.TXTCODART});
    }

    const QString standard = c.txtpre;
    // The combo's list is the last character of its text: "Listino 3" gives 3, while an ending
    // that is no digit gives -1, fails the range check below and keeps the price that came in.
    const int listino = (promozione && !ricarico) ? listinoPromozione
                        : c.LIStino.isEmpty() ? 1
                                              : c.LIStino.back().digitValue();
    // A missing price source keeps the standard price.
    if (!fonte.EOF_() && listino >= 0 && listino <= 5)
        c.txtpre = testoNumero(fonte[campoListino(listino)].cur());
    // A zero from the chosen list column is taken as a price not filled in, not as a free article.
    if (numero(c.txtpre).isZero()) {
        c.txtpre = standard;
        MsgBox(QStringLiteral("Attenzione: Prezzo barcode altenativo non inserito, applico il prezzo standard "
                              "dell'articolo principale."));
    }
    if (vb::IsNumeric(c.txtpre))
        c.txtpre = vb::Format(numero(c.txtpre), formato);

    // Last resort when even the incoming price was no use: list 1 of the article, or an empty box
    // when no PREZZO is found.
    if (!promozione && !c.BARCODEletto.isEmpty() && (!vb::IsNumeric(c.txtpre) || numero(c.txtpre).isZero())) {
        const QVariant base = db.scalar(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = ?"), {c.TXTCODART});
        c.txtpre = base.isNull() ? QString() : vb::Format(Currency::fromVariant(base), formato);
    }

    // Whatever list price was read above is overwritten here, from the last purchase price PREZZOA
    // and the mark-up.
    if (ricarico) {
        const Currency acquisto =
            Currency::fromVariant(db.scalar(QStringLiteral("SELECT PREZZOA FROM vlm_art WHERE CODICE = ?"), {c.TXTCODART}));
        if (acquisto.isZero()) {
            MsgBox(QStringLiteral("Attenzione nell'articolo ") + c.TXTCODART +
                   QStringLiteral(" non è indicato l'ultimo prezzo di acquisto") +
                   QStringLiteral(": Applico il prezzo standard."));
            c.TXTSCO1 = QStringLiteral("0");
            c.txtpre = standard;
        } else {
            const Currency prezzo = acquisto + posting::calcolo::percento(acquisto, maggiorazione);
            // Shown with the price's decimals, as every other price of the row box.
            c.txtpre = vb::Format(prezzo, formato);
        }
    }

    if (!vb::IsNumeric(c.TXTQUA))
        c.TXTQUA = QStringLiteral("1");
    if (confezione) {
        if (!fonte[QStringLiteral("DESCRIZ")].isNull())
            c.Txtdes = fonte[QStringLiteral("DESCRIZ")].str();
        if (!fonte[QStringLiteral("QUANTITA")].isNull()) {
            const Currency pezzi = fonte[QStringLiteral("QUANTITA")].cur();
            c.TXTQUA = pezzi.isZero() ? QStringLiteral("1")
                                      : testoNumero(pezzi);
        }
        // A pack of 6 at 12.00 leaves quantity 6 and price 2.00; the division uses the quantity
        // just written, and 0 pieces counts as 1 so that it cannot divide by zero.
        const double pezzi = numero(c.TXTQUA).toDouble();
        c.txtpre = vb::Format(numero(c.txtpre).toDouble() / (pezzi == 0 ? 1 : pezzi), formato);
    }
}

} // namespace velmo::counter
