#include "posting/totali_movimenti.h"

#include "platform/dialogs.h"

namespace velmo::posting {

using vb::Currency;

namespace {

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

void somma(TotaliMovimenti& s, const QString& t, const QString& d, Currency q, Currency a, bool vendite,
           Currency imponibile, Currency ivato) {
    auto is = [](const QString& x, const char* c) { return x == QLatin1String(c); };
    const bool am = is(d, "AM"), bf = is(d, "BF"), vf = is(d, "VF"), nc = is(d, "NC");
    if (t.isEmpty())
        nonPrevisto(QStringLiteral("Attenzione : movimento non previsto."));
    else if (is(t, "CP"))
        s[1] += q * a;
    else if (is(t, "AM") || is(t, "CM"))
        s[2] += q * a;
    else if (is(t, "BF"))
        s[3] += q * a;
    else if (is(t, "OF")) {
        if (am)
            s[4] += q * a;
        else if (bf)
            s[4] -= q * a;
    } else if (is(t, "VE") || is(t, "NC")) {
        if (vendite && vf) {
            s[2] += q * imponibile;
            s[5] += q * ivato;
        } else if (vendite && nc) {
            s[3] += q * imponibile;
            s[6] += q * ivato;
        } else if (vf)
            s[5] += q * a;
        else if (nc)
            s[6] += q * a;
    } else if (is(t, "VP"))
        s[7] += q * a;
    else if (is(t, "OC")) {
        if (nc)
            s[8] -= q * a;
        else if (vf)
            s[8] += q * a;
    } else if (is(t, "SS"))
        s[9] += q * a;
    else if (is(t, "SO"))
        s[10] += q * a;
    else if (is(t, "SP"))
        s[11] += q * a;
    else if (is(t, "VU")) {
        s[20] += q * a;
        s[12] += q;
    } else if (is(t, "AU")) {
        s[21] += q * a;
        s[13] += q;
    } else if (is(t, "DU")) {
        s[22] += q * a;
        s[14] += q;
    } else if (is(t, "PU"))
        s[15] += q * a;
    else if (is(t, "CD")) {
        if (am)
            s[16] += q * a;
        else if (bf)
            s[16] -= q * a;
    } else if (is(t, "VG"))
        s[17] += q * a;
    else if (is(t, "DA") || is(t, "DC"))
        s[18] += q * a;
    else if (is(t, "SV"))
        s[19] += q * a;
    else if (is(t, "OU")) {
        if (vf)
            s[kSlotOmaggioUsato] += q * a;
        else if (nc)
            s[kSlotOmaggioUsato] -= q * a;
    }
    else if (!is(t, "RE") && !is(t, "GI"))
        nonPrevisto(QStringLiteral("Attenzione : movimento non previsto ") + d + QLatin1Char(' ') + t);
}

QString testo(Currency c) { return vb::Format(c, QStringLiteral("0.00")); }

void elenca(TotaliMovimenti& s, const QString& finestraU, ListaTotaliMovimenti* righe) {
    const bool noto = finestraU == QLatin1String("FRMHELP") || finestraU == QLatin1String("FRMSTASCHEART") ||
                      rapportoVendite(finestraU);
    for (int i = 1; i <= 30; ++i) {
        if (s[size_t(i)] == Currency())
            continue;
        QString didascalia = i < 20                           ? QString::fromUtf8(kDidascalie[i])
                             : size_t(i) == kSlotOmaggioUsato ? QString::fromUtf8(kOmaggioUsato)
                                                              : QString();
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
    if (soloQuantita)
        prezzo = Currency::fromInt(1);
    somma(totali, tqua.toUpper(), tipo.toUpper(), qua, prezzo, rapportoVendite(finestraU), imponibile, ivato);
}

void azzeraTotaliMovimenti(TotaliMovimenti& totali) {
    for (size_t i = 1; i < totali.size(); ++i)
        totali[i] = Currency();
}

} // namespace velmo::posting
