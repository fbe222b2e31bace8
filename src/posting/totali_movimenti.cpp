/*
 * Sorts movement rows into numbered slots and later turns the non-zero slots into summary lines.
 * Adding takes two steps: classifica picks the slots, sign or message from codes alone, and
 * aggiungeTotali applies that choice to a row's figures. TOTALIZZAtipooperazione does both for one
 * row, while voceTotali hands out the choice for reuse on rows with the same codes. The sums live
 * in the caller's array, which should be cleared before a new card and listed once its rows are
 * in, since listing changes it.
 */
#include "posting/totali_movimenti.h"

#include "platform/dialogs.h"

namespace velmo::posting {

using vb::Currency;

namespace {

// Indexed by slot. Only entries 0 to 19 have text; the rest are null pointers, so a caption must
// not be read from here for slot 20 or above.
const char* const kDidascalie[31] = {
    "",
    "Scarico da produzione",
    "Carico magazzino",
    "Reso a fornitore",
    "Omaggio da forn.",
    "Venduto cli.(ivato)",
    "Reso da cliente",
    "Prenotazioni",
    "Omaggio a clienti",
    "Scarico saggi",
    "Saggio omaggio",
    "Saggio prenotato",
    "Vendita usato",
    "Acquisto usato",
    "Conto Deposito cli.",
    "Prenotazione usato",
    "Conto deposito forn.",
    "Variazioni di giacenza",
    "Acquisti da conto dep.",
    "Storno vendita",
};

// A used book given to a customer, beside the new books' gifts.
const char* const kOmaggioUsato = "Omaggio usato";
constexpr size_t kSlotOmaggioUsato = 23;

bool rapportoVendite(const QString& finestraU) { return finestraU == QLatin1String("FRMSTARAPVEN"); }

void nonPrevisto(const QString& testo) { MsgBox(testo, dialogs::vbOKOnly); }

// Where a row of movement type `t` in a document of kind `d`, both in capitals, goes.
VoceTotali classifica(const QString& t, const QString& d, bool vendite) {
    // The comparison is exact, so both codes must already be in capitals; the two callers convert
    // them.
    auto is = [](const QString& x, const char* c) { return x == QLatin1String(c); };
    const bool am = is(d, "AM"), bf = is(d, "BF"), vf = is(d, "VF"), nc = is(d, "NC");
    VoceTotali v;
    auto importo = [&v](int posto, int segno = 1) {
        v.posto = posto;
        v.segno = segno;
    };
    if (t.isEmpty())
        v.avviso = QStringLiteral("Attenzione : movimento non previsto.");
    else if (is(t, "CP"))
        importo(1);
    else if (is(t, "AM") || is(t, "CM"))
        importo(2);
    else if (is(t, "BF"))
        importo(3);
    else if (is(t, "OF")) {
        // The document kind gives the sign: 3 copies at 10.00 in an AM add 30.00 to slot 4, and 1
        // copy in a BF takes 10.00 off, leaving 20.00. In other documents the row counts nowhere
        // and shows no message.
        if (am)
            importo(4);
        else if (bf)
            importo(4, -1);
    } else if (is(t, "VE") || is(t, "NC")) {
        // For VE and NC rows the document kind picks the slot, not the row type: a VE row in an NC
        // document lands with the returns. In the sales report posto stays 0, so the price is
        // ignored: 2 copies at 10.00 taxable and 12.20 with VAT add 20.00 to slot 2 and 24.40 to
        // slot 5.
        if (vendite && vf) {
            v.postoImponibile = 2;
            v.postoIvato = 5;
        } else if (vendite && nc) {
            v.postoImponibile = 3;
            v.postoIvato = 6;
        } else if (vf)
            importo(5);
        else if (nc)
            importo(6);
    } else if (is(t, "VP"))
        importo(7);
    else if (is(t, "OC")) {
        if (nc)
            importo(8, -1);
        else if (vf)
            importo(8);
    } else if (is(t, "SS"))
        importo(9);
    else if (is(t, "SO"))
        importo(10);
    else if (is(t, "SP"))
        importo(11);
    else if (is(t, "VU")) {
        // Used-book types fill two slots eight apart, amount in 20 to 22 and quantity in 12 to 14.
        // elenca relies on that distance to pair them.
        importo(20);
        v.postoQuantita = 12;
    } else if (is(t, "AU")) {
        importo(21);
        v.postoQuantita = 13;
    } else if (is(t, "DU")) {
        importo(22);
        v.postoQuantita = 14;
    } else if (is(t, "PU"))
        importo(15);
    else if (is(t, "CD")) {
        if (am)
            importo(16);
        else if (bf)
            importo(16, -1);
    } else if (is(t, "VG"))
        importo(17);
    else if (is(t, "DA") || is(t, "DC"))
        importo(18);
    else if (is(t, "SV"))
        importo(19);
    else if (is(t, "OU")) {
        if (vf)
            importo(int(kSlotOmaggioUsato));
        else if (nc)
            importo(int(kSlotOmaggioUsato), -1);
    }
    else if (!is(t, "RE") && !is(t, "GI"))
        v.avviso = QStringLiteral("Attenzione : movimento non previsto ") + d + QLatin1Char(' ') + t;
    return v;
}

QString testo(Currency c) { return vb::Format(c, QStringLiteral("0.00")); }

// Writes the lines in slot order and consumes the used-book amounts as it goes, so a second
// listing of the same totals would lack them.
void elenca(TotaliMovimenti& s, const QString& finestraU, ListaTotaliMovimenti* righe) {
    const bool noto = finestraU == QLatin1String("FRMHELP") || finestraU == QLatin1String("FRMSTASCHEART") ||
                      rapportoVendite(finestraU);
    for (int i = 1; i <= 30; ++i) {
        if (s[size_t(i)] == Currency())
            continue;
        QString didascalia = i < 20                           ? QString::fromUtf8(kDidascalie[i])
                             : size_t(i) == kSlotOmaggioUsato ? QString::fromUtf8(kOmaggioUsato)
                                                              : QString();
        // The sales report reuses slots 2 and 3 for taxable amounts, so their usual captions would
        // be wrong there.
        if (rapportoVendite(finestraU) && i == 2)
            didascalia = QStringLiteral("Imponibile vendite");
        if (rapportoVendite(finestraU) && i == 3)
            didascalia = QStringLiteral("Imponibile resi");
        if (!noto) {
            MsgBox(QStringLiteral("DEFINIZIONE FORM ERRATO"), dialogs::vbOKOnly);
            continue;
        }
        const QString vuoto = QStringLiteral(" ");
        QStringList sv{didascalia, vuoto, vuoto, vuoto};
        // An ordinary sum goes in the fifth sub-item. A used-book line leaves that blank and puts
        // its quantity in the sixth and its amount in the seventh, for example slots 13 and 21
        // together.
        const bool usato = i >= 12 && i <= 14;
        if (usato)
            sv << vuoto << testo(s[size_t(i)]) << testo(s[size_t(i + 8)]);
        else
            sv << testo(s[size_t(i)]) << vuoto;
        for (int k = 0; k < 18; ++k)
            sv << vuoto;
        if (righe)
            righe->aggiungeRiga(rapportoVendite(finestraU) ? QStringLiteral("*") : QString(), sv);
        // The amount of a used-book quantity is on its line, not on one of its own.
        if (usato)
            s[size_t(i + 8)] = Currency();
    }
}

} // namespace

void TOTALIZZAtipooperazione(TotaliMovimenti& totali, const QString& tqua, const QString& tipo, Currency qua,
                             Currency& prezzo, bool soloQuantita, bool lista, const QString& finestra,
                             Currency imponibile, Currency ivato, ListaTotaliMovimenti* righe) {
    const QString finestraU = finestra.toUpper();
    if (lista) {
        elenca(totali, finestraU, righe);
        return;
    }
    // prezzo is a reference, so the caller's own variable is left at 1 after this call.
    if (soloQuantita)
        prezzo = Currency::fromInt(1);
    aggiungeTotali(totali, classifica(tqua.toUpper(), tipo.toUpper(), rapportoVendite(finestraU)), qua, prezzo,
                   imponibile, ivato);
}

VoceTotali voceTotali(const QString& tqua, const QString& tipo, const QString& finestra) {
    return classifica(tqua.toUpper(), tipo.toUpper(), rapportoVendite(finestra.toUpper()));
}

void aggiungeTotali(TotaliMovimenti& totali, const VoceTotali& voce, Currency qua, Currency prezzo, Currency imponibile,
                    Currency ivato) {
    // A choice carrying a message adds nothing, and the message appears again for each row it is
    // applied to.
    if (!voce.avviso.isEmpty()) {
        nonPrevisto(voce.avviso);
        return;
    }
    if (voce.posto) {
        if (voce.segno < 0)
            totali[size_t(voce.posto)] -= qua * prezzo;
        else
            totali[size_t(voce.posto)] += qua * prezzo;
    }
    if (voce.postoQuantita)
        totali[size_t(voce.postoQuantita)] += qua;
    // classifica sets the taxable and VAT-inclusive slots together, so testing one covers both.
    if (voce.postoImponibile) {
        totali[size_t(voce.postoImponibile)] += qua * imponibile;
        totali[size_t(voce.postoIvato)] += qua * ivato;
    }
}

void azzeraTotaliMovimenti(TotaliMovimenti& totali) {
    for (size_t i = 1; i < totali.size(); ++i)
        totali[i] = Currency();
}

} // namespace velmo::posting
