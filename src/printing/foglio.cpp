/*
 * Draws what the receipt layouts have in common: frame, company block, closing totals and
 * references, the cells of an article row, and the loop over the copies. A page turn stores and
 * clears the sheet, then calls the virtual `pagina`, which for receipts redraws the heading and
 * puts `y_` back at the first row. `y_` is the shared cursor: it has to stand at the last printed
 * row when the totals and references are placed. `stampaCopie` stands outside the classes, needs a
 * current print run and calls the given drawing function for each copy.
 */
#include "printing/foglio.h"

#include "printing/stampa_fatture_campi.h"


namespace velmo::printing {

using namespace print;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

long Foglio::righeDitta(const QStringList& righe, long x, long y, double larghezza, long fondo, long passo) {
    return STAMPAblocco(righe, x, y, larghezza, fondo, passo, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
}

void FoglioRicevuta::riquadri() {
    const long R = pic_.Width - kMargine;
    box(100, 70, R, 2000);
    box(2100, 70, R, kFondo);
    box(2400, 70, R, 2400);
    box(13600, 70, R, 15500);
}

void FoglioRicevuta::ditta() {
    pic_.font.bold = true;
    pic_.font.size = 12;
    // Left of the operation's block (X 6500), inside the company box (down to Y 2000).
    righeDitta(campi::righeDitta(c_.RIGHEintestazione, false), 100, 100, 6300, 1980);
    voce(S("Pagina ") + QString::number(pagina_), 1750, 9800);
    pic_.font.bold = false;
    pic_.font.size = 12;
}

void Foglio::voltaPagina(bool conPiede) {
    // The foot goes on while the sheet still holds the full page, since `Cls` wipes it; the number
    // goes up before `pagina` so that the new heading can print it.
    if (conPiede) piedePagina();
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, true);
    pic_.Cls();
    ++pagina_;
    righePagina_ = 0;
    pagina();
}

void FoglioRicevuta::totaliERiferimenti(bool scontrino, long margine) {
    const QStringList linee = righeRiferimenti(scontrino);
    // With the quantity total on and two references this is 300 + 600 = 900; with a margin of 500
    // the page turns once `y_` is past 12100. The turn leaves out the foot because the totals
    // follow on the new page anyway.
    const long spazio = (ctx().STAMPAtotalequantita ? 300 : 0) + 300 * linee.size();
    if (spazio > 0 && y_ + spazio + margine > kFondo) {
        voltaPagina(false);
        CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
    }
    totali(300);
    righeFont();
    for (const QString& l : linee) voce(l, y_ += 300, 100);
}

QStringList FoglioRicevuta::righeRiferimenti(bool scontrino) const {
    QStringList linee;
    auto rif = [&](const char* campo, const char* data, const QString& caption) {
        const QString n = campi::txt(testa_, S(campo));
        if (n.isEmpty() || (QLatin1String(campo) == QLatin1String("SCONTRINO") && n == QLatin1String("0"))) return;
        const QString d = campi::dataCampo(testa_, S(data), S("dd/mm/yyyy"));
        linee << caption + n + (d.isEmpty() ? QString() : S(" del ") + d);
    };
    rif("BOLLA", "DATABOLLA", S("Rif. ddt n° "));
    rif("FAT", "DATAFAT", S("Rif. fattura n° "));
    if (scontrino) rif("SCONTRINO", "DATASCONTRINO", S("Rif. scontrino n° "));
    return linee;
}

QString FoglioRicevuta::codiceStampa(const QString& codice, const QString& codiceCasa) {
    return colonne::codiceStampa(codice, codiceCasa);
}

QString FoglioRicevuta::prezzo(const campi::PrezzoRiga& pr) {
    const QString& formato = ctx().FORMATOprezzo;
    return campi::dx(vb::Format(pr.scorporato(false, false), formato.isEmpty() ? S("0.00") : formato), 11);
}

void FoglioRicevuta::sconti(const db::Recordset& r, long y, long x, double larghezza) {
    const Cella k = colonne::sconti(r, 25);
    if (k.corpo > 0) pic_.font.size = k.corpo;
    datoStretto(k.testo, y + k.abbassa, x, larghezza);
}

QString FoglioRicevuta::ammontare(vb::Currency qta, const campi::PrezzoRiga& pr) {
    return campi::dx(vb::Format(pr.importo(qta), S("0.00")), 12);
}

void stampaCopie(PrintCall& call, const QStringList& moduli, const std::function<void()>& copia) {
    PrintRun* run = currentRun();
    if (!run || !call.A_RS1 || call.A_RS1->EOF_() || call.A_RS1->BOF()) return;
    if (!call.A_newope && !ctx().STAMPAsemprecopie) call.A_ncopie = 1;
    if (!moduli.contains(call.A_MODULO)) return;
    if (!campi::codiciIvaNoti(call.A_RS2, *call.A_RS1)) return;
    // The loop draws the copies itself, so the printer must make one of each sheet or the copies
    // would multiply. The break comes before `NewPage`, which keeps a blank sheet from following
    // the last copy.
    if (run->printer) run->printer->Copies = 1;
    for (int k = 1; k <= static_cast<int>(call.A_ncopie); ++k) {
        copia();
        if (k == static_cast<int>(call.A_ncopie) || call.A_stavid == QLatin1String("V")) break;
        if (run->printer) run->printer->NewPage();
    }
}

} // namespace velmo::printing
