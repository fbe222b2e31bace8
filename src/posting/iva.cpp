/*
 * Looks up the rates of VAT codes and works out the discounted price, the taxable part and the VAT
 * of a document row. Rates come from one row reader, which serves both the text form and the
 * Currency form, and the price calculations ask for the Currency form. While an AliquoteInMemoria
 * lives, the reader keeps its rows in a hash shared by the whole file. Results also depend on the
 * Context settings for VAT-inclusive prices, price format and current year. A missing code ends
 * the calculation with PostingRefused.
 */
#include "posting/iva.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"
#include "posting/calcolo.h"

#include <QHash>

#include <algorithm>

namespace velmo::posting {

using calcolo::Arrotonda;
using calcolo::Frazione;
using vb::Currency;

namespace {

// A VAT code's row of vlm_alt, as far as the rates read it.
struct RigaCodiceIva {
    // Stays false for a code without a row. The reader does not throw, so each caller decides: the
    // rate lookups refuse, the de-taxed discount is simply not applied.
    bool trovata = false;
    db::FieldValue c1, c2, c4, n1, n3;
    QString aliquota;       // the rate's text, as VEDEALIQUOTAdacodiceiva gives it
    Currency valore;        // the same read as Currency
};

// The rate's text of a code's N1: two decimals, "0" for none.
QString testoAliquota(const db::FieldValue& n1) {
    QString t = (n1.isNull() ? QStringLiteral("0") : n1.str()).trimmed();
    // A dot is turned into a comma and spaces go before formatting, so "22.5" is passed on as
    // "22,5".
    t.replace(QLatin1Char('.'), QLatin1Char(',')).remove(QLatin1Char(' '));
    QString risultato = vb::Format(QVariant(t), QStringLiteral("0.00"));
    if (risultato == QLatin1String(","))
        risultato = QStringLiteral("0");
    return risultato;
}

// Called by the rate lookups and not by the row reader, so the warning appears again when the row
// comes from memory.
void avvisoAliquota(const QString& codice, const db::FieldValue& n1) {
    if (n1.toDouble() >= 100)
        MsgBox(QStringLiteral("Attenzione : Aliquota iva probabilmente errata per il codice iva ") + codice,
               dialogs::vbOKOnly);
}

// The rows read while an AliquoteInMemoria lives (none outside one).
QHash<QString, RigaCodiceIva>* righeInMemoria = nullptr;

// Returns a copy, so the result stays valid after the hash is gone.
RigaCodiceIva rigaCodiceIva(const QString& codice) {
    if (righeInMemoria) {
        const auto it = righeInMemoria->constFind(codice);
        if (it != righeInMemoria->constEnd())
            return it.value();
    }
    db::Recordset rs = archivioAperto().openRecordset(
        QStringLiteral("SELECT C1, C2, C4, N1, N3 FROM vlm_alt WHERE COD = ? AND TIP = ?"), {codice, QStringLiteral("CI")});
    RigaCodiceIva r;
    if (!rs.EOF_()) {
        r.trovata = true;
        r.c1 = rs[QStringLiteral("C1")];
        r.c2 = rs[QStringLiteral("C2")];
        r.c4 = rs[QStringLiteral("C4")];
        r.n1 = rs[QStringLiteral("N1")];
        r.n3 = rs[QStringLiteral("N3")];
        r.aliquota = testoAliquota(r.n1);
        r.valore = Currency::parse(r.aliquota);
    }
    // A code that was not found is remembered too, with trovata false, and is not queried again
    // while the hash lives.
    if (righeInMemoria)
        righeInMemoria->insert(codice, r);
    return r;
}

// Decimals of the price format: "0.00" -> 2, "0.0000" -> 4; with no format nothing is cut.
int decimaliPrezzo() {
    const QString f = ctx().FORMATOprezzo.trimmed();
    if (f.isEmpty())
        return 4;
    const int punto = f.indexOf(QLatin1Char('.'));
    if (punto < 0)
        return 0;
    // Each character after the first dot counts as a decimal: "#,##0.00" has 8 characters with the
    // dot at index 5, so 8 - 5 - 1 = 2. More than four are cut to four, which is all a Currency
    // holds.
    return std::min<int>(4, f.size() - punto - 1);
}

} // namespace

bool tipoNetto(const QString& tipo) {
    // The match is exact and case-sensitive, so "bf" is not a net kind.
    static const QStringList netti{QStringLiteral("BF"), QStringLiteral("AM"), QStringLiteral("CONAI"),
                                   QStringLiteral("ALTRESPESE")};
    return netti.contains(tipo);
}

AliquoteInMemoria::AliquoteInMemoria() {
    // Only the guard that finds no hash creates one and marks itself as owner. A nested guard
    // leaves proprie_ false and its destructor touches nothing.
    if (!righeInMemoria) {
        righeInMemoria = new QHash<QString, RigaCodiceIva>;
        proprie_ = true;
    }
}

AliquoteInMemoria::~AliquoteInMemoria() {
    if (proprie_) {
        delete righeInMemoria;
        // Without the reset, the next lookup would read a deleted hash. With it, lookups go back
        // to the archive and a later guard starts empty.
        righeInMemoria = nullptr;
    }
}

QString VEDEALIQUOTAdacodiceiva(const QString& codice, bool reparto, bool campoC1, bool esenzione) {
    const RigaCodiceIva rs = rigaCodiceIva(codice);
    if (!rs.trovata) {
        const QString msg = QStringLiteral("Attenzione il codice iva ") + codice +
                            QStringLiteral(" non è definito in anagrafica (tabelle varie): Impossibile continuare.");
        MsgBox(msg, dialogs::vbOKOnly);
        throw PostingRefused(msg);
    }
    // When several flags are set, campoC1 wins over reparto, and reparto over esenzione.
    if (campoC1) {
        QString c1 = rs.c1.str().trimmed();
        c1.replace(QLatin1Char('.'), QLatin1Char(',')).remove(QLatin1Char(' '));
        return vb::Format(QVariant(c1), QStringLiteral("0.00"));
    }
    if (reparto)
        return rs.c4.str();

    const db::FieldValue& n1 = rs.n1;
    const QString r = n1.isNull() ? QStringLiteral("0") : n1.str();
    QString risultato;
    // A zero rate gives the C2 text alone; another rate gives N1's own text, joined to C2 with " -
    // " when C2 is filled. A zero rate with an empty C2 leaves the result empty, and the
    // two-decimal rate is used below instead.
    if (esenzione) {
        const QString c2 = rs.c2.str();
        if (n1.toDouble() == 0)
            risultato = c2;
        else
            risultato = c2.isEmpty() ? r : r + QStringLiteral(" - ") + c2;
    }
    if (!esenzione || risultato.isEmpty()) {
        risultato = rs.aliquota;
        avvisoAliquota(codice, n1);
    }
    return risultato;
}

Currency aliquotaIva(const QString& codice) {
    const RigaCodiceIva rs = rigaCodiceIva(codice);
    if (!rs.trovata)
        return Currency::parse(VEDEALIQUOTAdacodiceiva(codice)); // refused there
    avvisoAliquota(codice, rs.n1);
    return rs.valore;
}

// The percentage stays an exact fraction until this single rounding. At 25 percent, 0.50 gives
// 0.125 and becomes 0.12, while 1.50 gives 0.375 and becomes 0.38.
Currency ivaArrotondata(Currency importo, Currency aliquota) {
    return calcolo::arrotonda(calcolo::percentoEsatto(importo, aliquota), 2, calcolo::Arrotonda::Pari);
}

// Rounding the taxable first can change the cent: 10.0249 at 22 becomes 10.02 and gives 2.20,
// whereas the unrounded amount would give 2.21.
Currency ivaDelSecchio(Currency imponibile, Currency aliquota) { return ivaArrotondata(imponibile.round(2), aliquota); }

Currency SCORPORAsconto(Currency sco1, Currency sco2, Currency sco3, Currency sco4, Currency quantita,
                        Currency& prezzo, Currency aggiunta) {
    // Price 100 with discounts 10 and 5 goes to 90, then 85.50. An addition of 1 makes 86.50,
    // which the caller finds in prezzo, and a quantity of 2 returns 173.
    for (Currency sconto : {sco1, sco2, sco3, sco4})
        if (!sconto.isZero())
            prezzo = prezzo - calcolo::percento(prezzo, sconto);
    if (!aggiunta.isZero())
        prezzo = prezzo + aggiunta;
    return calcolo::prodotto(quantita, prezzo);
}

Currency SCORPORAprezzo(Currency prezzo, Currency& sco1, Currency& sco2, Currency& sco3, Currency& sco4,
                        Currency variazione, bool scontoDefiscalizzato, const QString& codiceIvaRiga,
                        const QString& codiceIvaDocumento, const QString& tipo, bool vuoleIva,
                        bool vuoleImponibile) {
    if (prezzo.isZero())
        return {};
    Currency p = prezzo;

    // Rates: with a document code, its rate applies and the row code's VAT is taken out.
    Currency a, v;
    // With a document code both codes must exist, since either lookup can refuse.
    if (!codiceIvaDocumento.isEmpty()) {
        a = aliquotaIva(codiceIvaDocumento);
        v = aliquotaIva(codiceIvaRiga);
    } else {
        a = aliquotaIva(codiceIvaRiga);
    }

    // De-taxed discount: discount 1 applies to the price without the code's de-taxed rate.
    if (!sco1.isZero() && scontoDefiscalizzato) {
        // Price 122, N3 22 and discount 10: f is 1.22, b is 100.00, c is 10.00, and the price
        // becomes 112. An ordinary 10 percent would have left 109.80. With N3 null or zero,
        // discount 1 stays and joins the cascade below.
        const RigaCodiceIva rs = rigaCodiceIva(codiceIvaRiga);
        if (rs.trovata && !rs.n3.isNull()) {
            const Currency n3 = Currency::fromDouble(vb::Val(rs.n3.str()));
            if (!n3.isZero()) {
                // f = 1 + N3/100, b = P / f, c = b * sconto / 100: each to two decimals, halves away.
                const Currency f = calcolo::arrotonda({calcolo::i128(1000000) + n3.raw(), 100}, 2,
                                                      Arrotonda::LontanoDaZero);
                const Currency b = calcolo::arrotonda({calcolo::i128(p.raw()) * 10000, f.raw()}, 2,
                                                      Arrotonda::LontanoDaZero);
                const Currency c = calcolo::arrotonda({calcolo::i128(b.raw()) * sco1.raw(), 10000 * 100}, 2,
                                                      Arrotonda::LontanoDaZero);
                p = p - c;
                // Cleared so that the cascade does not take the same discount twice; the caller's
                // variable is cleared with it.
                sco1 = Currency();
            }
        }
    }

    for (Currency sconto : {sco1, sco2, sco3, sco4})
        p = p - calcolo::percento(p, sconto);
    // Added after the discounts, so the variation itself is not discounted.
    p = p + variazione;

    // Swaps one rate for the other inside the price: 122 with a row rate of 22 and a document rate
    // of 10 becomes 100, then 110.
    if (!codiceIvaDocumento.isEmpty() && ctx().PREZZIivacompresa == QLatin1String("S")) {
        const Currency c = calcolo::aCurrency(calcolo::scorporo(p, v));
        p = c + calcolo::percento(c, a);
    }

    const bool lordo = !tipoNetto(tipo) && ctx().PREZZIivacompresa != QLatin1String("N");
    Frazione valore;
    bool senzaArrotondamento = false; // the values returned as computed after 2009
    if (vuoleIva) {
        if (lordo) {
            // The VAT inside a VAT-inclusive price, the divisor 1 + A/100 taken to Currency first.
            const Currency divisore = Currency::fromRaw(10000 + calcolo::dividi(a.raw(), 100, Arrotonda::Pari));
            // For 122 at rate 22 the divisor is 1.22, and 122 * 0.22 / 1.22 gives 22.
            valore = {calcolo::i128(p.raw()) * (divisore.raw() - 10000), divisore.raw()};
        } else {
            valore = calcolo::percentoEsatto(p, a);
        }
        senzaArrotondamento = true;
    } else if (vuoleImponibile) {
        if (lordo) {
            valore = calcolo::esatta(calcolo::aCurrency(calcolo::scorporo(p, a)));
            senzaArrotondamento = true;
        } else {
            valore = calcolo::esatta(p);
        }
    } else if (tipo == QLatin1String("CONAI") && ctx().PREZZIivacompresa != QLatin1String("N")) {
        // The levy is a net amount, so its VAT is added where sale prices include VAT: 10 at 22
        // becomes 12.20.
        valore = calcolo::esatta(p + calcolo::percento(p, a));
    } else {
        valore = calcolo::esatta(p);
    }

    // For later years these values keep four decimals; otherwise they are cut to the price format.
    if (senzaArrotondamento && vb::Val(ctx().ANNOcorrente) > 2009)
        return calcolo::aCurrency(valore);
    return calcolo::arrotonda(valore, decimaliPrezzo(), Arrotonda::LontanoDaZero);
}

Currency prezzoPagato(Currency netto, const QString& tqua, const QString& codiceIva) {
    if (ctx().PREZZIivacompresa != QLatin1String("N") || tqua.trimmed().toUpper() != QLatin1String("VE") || netto.isZero())
        return netto;
    Currency s1, s2, s3, s4;
    // The discounts are zero but must be variables, because they are passed by reference. Prices
    // are without VAT here, so "VF" puts the VAT on top: 10 at 22 gives 12.20.
    return netto + SCORPORAprezzo(netto, s1, s2, s3, s4, {}, false, codiceIva, {}, QStringLiteral("VF"), true, false);
}

} // namespace velmo::posting
