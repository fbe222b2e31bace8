// Receipt of a sales operation: company and customer, the rows, the references of the
// operation, the sold and booked figures, the latest payments and the accounting summary.
#include "platform/context.h"
#include "platform/db.h"
#include "posting/sconto_piede.h"
#include "posting/tipi_movimento.h"
#include "printing/foglio.h"
#include "printing/stampa_fatture_campi.h"
#include "printing/stampa_ricevuta.h"
#include "printing/stampa_ricevute.h"
#include "util/module1.h"

namespace velmo::printing {

using namespace print;

namespace {

using campi::cur;
using campi::dx;
using campi::sx;
using campi::txt;

QString S(const char* s) { return QString::fromUtf8(s); }

class RicevutaVendita : public FoglioRicevuta {
public:
    explicit RicevutaVendita(PrintCall& c) : FoglioRicevuta(c) {}

    void copia();

private:
    bool preventivo() const { return c_.A_cosa == QLatin1String("RICPREV"); }
    bool banco() const { return c_.A_origine == QLatin1String("VENBAN"); }
    // A sample-copy receipt: copies delivered and booked, nothing to pay.
    bool saggi() const { return c_.A_cosa == QLatin1String("RICSAG"); }
    bool contabile() const { return !banco() && !preventivo() && !saggi(); }
    bool autore() const { return c_.A_MODULO == QLatin1String("CAU"); }
    QString cliente(int n) const { return c_.RIGHEdestinatario.value(n); }

    void cornice();
    void testata();
    void intestazione() override;
    void righe();
    // The rows' columns under their headings; the caution-money layout's comment (the author)
    // where the others print the discounts.
    Tracciato tracciato();
    void riga(db::Recordset& r);
    bool paginaPiena() const { return righePagina_ + 1 >= limiteRighe_ || CONTROLLAfinepagina(kFondo, y_); }
    void totali(long passo) override;
    // What takes the rows' amount to the amount due: the document's discount and its expenses
    // with their VAT, each a caption and its amount (a discount below nought).
    std::vector<std::pair<QString, vb::Currency>> scontoESpese() const;
    void chiusura();

    static constexpr long kXQta = 5150;
    int limiteRighe_ = 55;
    Tracciato colonne_;
};

void RicevutaVendita::cornice() {
    pic_.font.size = 9.75;
    riquadri();
    titoliColonne(colonne_, 2150);

    voce(saggi() ? S("Consegnati") : S("Vendite"), 13700, 100);
    voce(S("Q.tà"), 13950, 100);
    voce(S("Importo"), 13950, 800);
    if (!preventivo()) {
        voce(S("Prenotazioni"), 13700, 3500);
        voce(S("Q.tà"), 13950, 3500);
        voce(S("Importo"), 13950, 4300);
    }
    if (contabile()) {
        voce(S("Ultimi Pagamenti"), 13700, 6500);
        voce(S("Riepilogo contabile"), 14500, static_cast<long>(CENTRAtesto(S("Riepilogo contabile"), c_.A_stavid, c_.A_MIAST)) - 1200);
        voce(S("Da pagare"), 14750, 100);
        voce(S("Pagato"), 14750, 1500);
        voce(S("Differenza"), 14750, 2600);
    }
}

void RicevutaVendita::testata() {
    const long x = 6500;
    // The operation's block runs to the company box's right side.
    const double largo = pic_.Width - kMargine - x - 60;
    pic_.font.size = 12;
    pic_.font.bold = false;
    const QString data = campi::dataCampo(testa_, S("DATA"), S("dd/mm/yyyy"));
    datoColonna(S("Operazione ") + txt(testa_, S("OPERAZIONE")) + S(" del ") + data, 100, x, largo);
    // The day the receipt is printed, as its caption says.
    datoColonna(S("Stampa del ") + vb::Format(ctx().DATAlavoro, S("dd/mm/yyyy")), 350, x, largo);
    // The customer's name and address whole, smaller where a line is long.
    QStringList linee = campi::righeNome(cliente(1), cliente(2));
    if (!cliente(3).isEmpty()) linee << cliente(3);
    const QString citta = (cliente(4) == QLatin1String("0") ? cliente(5) : cliente(4) + S(" ") + cliente(5)).trimmed();
    if (!citta.isEmpty()) linee << citta;
    const QString tel = cliente(8).isEmpty() ? QString() : S("Tel. ") + cliente(8);
    const long inizio = 600, fondo = 1980, passo = 250;
    // A name on three lines with the address would cross the box: the block closes up.
    if (inizio + passo * (linee.size() + (tel.isEmpty() ? 0 : 1) - 1) + long(print::textHeight(pic_.font)) > fondo) {
        if (!tel.isEmpty()) linee << tel;
        STAMPAblocco(linee, x, inizio, largo, fondo, passo, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST, 8);
        return;
    }
    long y = inizio - passo;
    for (const QString& l : linee) datoIntero(l, y += passo, x, largo);
    if (!tel.isEmpty()) datoColonna(tel, y += passo, x, largo);
}

void RicevutaVendita::intestazione() {
    cornice();
    ditta();
    testata();
}

void RicevutaVendita::totali(long passo) {
    if (!ctx().STAMPAtotalequantita) return;
    y_ += passo;
    voce(S("Totale righe ") + QString::number(totRighe_), y_, 100);
    voce(S("Totale Q.tà"), y_, kXQta - 1500);
    dato(dx(quantita(totQta_), 9), y_, kXQta);
}

Tracciato RicevutaVendita::tracciato() {
    ColonnaRiga commento{S("Commento"), 7200, 7200, [](const RigaStampa& r) {
                             return r.tqua == QLatin1String("OC") ? Cella() : Cella(r.articolo.autore.left(10));
                         }};
    ColonnaRiga sconto{S("Sconto"), 7200, 7200, [](const RigaStampa& r) {
                           return r.tqua == QLatin1String("OC") ? Cella() : colonne::sconti(r.riga, 25);
                       }};
    sconto.larghezza = 1000;
    sconto.adatta = Adatta::Stringe;
    sconto.corpoMinimo = print::kCorpoLeggibile;
    // The sample-copy kinds in words; "Reso da cli." is wider than its column: smaller, a blank
    // clear of the date, and where even the legible floor does not hold it, whole on the row's
    // second line.
    ColonnaRiga tipo{S("Tipo"), 9500, 9500, [saggi = saggi()](const RigaStampa& r) {
                         if (saggi && r.tqua == QLatin1String("SO")) return Cella(S("Omaggio"));
                         if (saggi && r.tqua == QLatin1String("SP"))
                             return Cella(posting::VEDETIPOoperazione(S("VP"), QString()));
                         return Cella(posting::VEDETIPOoperazione(r.tqua, txt(r.riga, S("TIPO"))));
                     }};
    tipo.larghezza = 10350 - 9500 - 60;
    tipo.adatta = Adatta::Stringe;
    tipo.corpoMinimo = print::kCorpoLeggibile;
    tipo.secondaRiga = 150;
    return {{colonne::codice(100, S("Articolo"), 100),
             {S("Descrizione"), 1600, 1600,
              [](const RigaStampa& r) {
                  return Cella(util::DIVIDEdescrizione(txt(r.riga, S("DESCRIZ")), 35, QString(), S("1")));
              }},
             colonne::quantita(kXQta, S("Q.tà"), 5500),
             colonne::prezzo(
                 5950, [](const RigaStampa& r) -> std::optional<vb::Currency> { return r.prezzo.scorporato(false, false); },
                 S("Prezzo"), 6300),
             autore() ? commento : sconto,
             colonne::importo(8150,
                              [](const RigaStampa& r) {
                                  return r.tqua == QLatin1String("OC") ? QString() : ammontare(r.qta, r.prezzo);
                              },
                              S("Importo"), 8500),
             tipo,
             {S("Data"), 10350, 10350,
              [](const RigaStampa& r) { return Cella(campi::dataCampo(r.riga, S("DATAOP"), S("dd/mm/yy"))); }}}};
}

void RicevutaVendita::riga(db::Recordset& r) {
    y_ += 200;
    righeFont();
    ++righePagina_;
    if (txt(r, S("CODICE")).isEmpty()) {
        dato(txt(r, S("DESCRIZ")), y_, 100);
        ++righePagina_;
        ++totRighe_;
        return;
    }
    const RigaStampa rs(r, testa_);
    const bool sotto = rigaColonne(colonne_, rs, y_);
    totQta_ += rs.qta;
    ++totRighe_;
    // The second line takes the description where the first left it: nothing is lost.
    const QString seconda = util::DIVIDEdescrizione(txt(r, S("DESCRIZ")), 35, QString(), S("2"));
    if (!seconda.isEmpty() || sotto) {
        ++righePagina_;
        y_ += 150;
        if (!seconda.isEmpty()) dato(seconda, y_, 1600);
    }
}

void RicevutaVendita::righe() {
    y_ = kInizioRighe;
    const Context& x = ctx();
    const bool giorno = fig_['N'] == vb::Currency::fromDouble(1);
    if (giorno) {
        righeFont();
        y_ = 2450;
        voce(S("Movimenti del giorno ") + vb::Format(x.DATAlavoro, S("dd/mm/yyyy")), y_, 100);
    }
    if (righe_ && !(righe_->EOF_() && righe_->BOF())) {
        for (righe_->MoveFirst(); !righe_->EOF_(); righe_->MoveNext()) {
            db::Recordset& r = *righe_;
            if (giorno) {
                const QDate d = r.hasField(S("DATAOP")) ? r[S("DATAOP")].date() : QDate();
                if (d.isValid() && d != x.DATAlavoro) continue;
            }
            // A row kept off the documents takes no line either.
            if (txt(r, S("DASTAMP")).toUpper() == QLatin1String("N")) continue;
            riga(r);
            // A page also ends after description rows, so that none runs off the sheet.
            if (paginaPiena()) voltaPagina();
        }
    }
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
    // The totals, references, discount and expenses stay above the summary box.
    const auto voci = scontoESpese();
    totaliERiferimenti(true, 200 + 300 * long(voci.size()));
    for (const auto& [didascalia, cifra] : voci) {
        voce(didascalia, y_ += 300, 100);
        dato(dx(importo(cifra), 12), y_, 8150);
    }
    pic_.font.size = 8.25;
}

std::vector<std::pair<QString, vb::Currency>> RicevutaVendita::scontoESpese() const {
    std::vector<std::pair<QString, vb::Currency>> out;
    // Only an invoice's or credit note's receipt has them, from its header and VAT record.
    db::Recordset* iva = c_.A_RS3;
    if (!contabile() || c_.A_cosa != QLatin1String("RICVEN") || !testa_.hasField(S("SCONTO")) || !iva || iva->EOF_() ||
        !iva->hasField(S("IMPTRA")))
        return out;
    const vb::Currency percentuale = cur(testa_, S("SCONTO"));
    if (!percentuale.isZero())
        out.push_back({S("Sconto documento ") + numero(percentuale) + S("%"),
                       vb::Currency() - posting::SCONTOpiede(cur(testa_, S("TOTALEL")), percentuale)});
    const std::pair<const char*, std::pair<const char*, const char*>> spese[] = {
        {"Spese di trasporto", {"IMPTRA", "IVATRA"}},
        {"Altre spese", {"IMPALT", "IVAALT"}},
        {"Spese esenti", {"IMPESE", ""}},
        {"Contributo ambientale", {"IMPCONAI", "IVACONAI"}},
    };
    for (const auto& [didascalia, campi] : spese) {
        const vb::Currency v = cur(*iva, S(campi.first)) + (*campi.second ? cur(*iva, S(campi.second)) : vb::Currency());
        if (!v.isZero()) out.push_back({S(didascalia), v});
    }
    return out;
}

void RicevutaVendita::chiusura() {
    pic_.font.size = 8.25;
    long y = 14200;
    dato(numero(fig_['1']), y, 100);
    dato(sx(importo(fig_['2']), 8), y, 1000);
    dato(preventivo() ? QString() : numero(fig_['3']), y, 3500);
    dato(preventivo() ? QString() : sx(importo(fig_['4']), 8), y, 4500);

    if (contabile() && c_.A_cosa != QLatin1String("RICDDT")) {
        long x = 6500, xi = 7300;
        y = 13950;
        int elencati = 0;
        bool seconda = false;
        vb::Currency pagato, altre;
        db::Recordset* m = c_.A_RS4;
        if (m && !(m->EOF_() && m->BOF())) {
            const QString operazione = txt(testa_, S("OPERAZIONE"));
            for (m->MoveLast(); !m->BOF(); m->MovePrevious()) {
                db::Recordset& r = *m;
                const QString sezione = txt(r, S("SEZIONE")).toUpper();
                // A collection entered later on the customer's account and tied to this
                // operation pays it as its own payment lines do: the customer's credit is
                // money in.
                const bool incasso = txt(r, S("TCLIFOR")).toUpper() == QLatin1String("C") && r.hasField(S("OPEMAGACOLLE")) &&
                                     !operazione.isEmpty() && txt(r, S("OPEMAGACOLLE")) == operazione;
                if (incasso) {
                    if (sezione == QLatin1String("A")) pagato += cur(r, S("IMPORTODOC"));
                    else if (sezione == QLatin1String("D")) pagato -= cur(r, S("IMPORTODOC"));
                } else {
                    if (txt(r, S("TCLIFOR")).toUpper() != QLatin1String("O") ||
                        txt(r, S("DAVISUALIZZARE")).toUpper() != QLatin1String("S"))
                        continue;
                    if (sezione == QLatin1String("A")) pagato -= util::VEDEimportopagamento(r);
                    else if (sezione == QLatin1String("D")) pagato += util::VEDEimportopagamento(r);
                    static const QStringList senzaPagamento{S("CV"), S("BA"), S("BU"), S("BR"), S("RC")};
                    const QString tipoRiga = senzaPagamento.contains(txt(r, S("TIPOAUTOMATISMO")).toUpper())
                                                 ? QString()
                                                 : txt(r, S("TIPORIGA")).toUpper();
                    if (tipoRiga != QLatin1String("P")) continue;
                }
                // Money paid out (a refund) is listed below nought, as "Pagato" counts it.
                const bool uscita = incasso ? sezione == QLatin1String("D") : sezione == QLatin1String("A");
                const vb::Currency importoRiga = uscita ? vb::Currency() - cur(r, S("IMPORTODOC")) : cur(r, S("IMPORTODOC"));
                if (seconda && elencati >= 3) {
                    altre += importoRiga;
                    continue;
                }
                if (++elencati == 4) {
                    elencati = 1;
                    seconda = true;
                    x = 8800, xi = 9600;
                    y = 13950;
                }
                dato(campi::dataCampo(r, S("DATAINS"), S("dd/mm/yy")), y, x);
                dato(dx(importo(importoRiga), 10), y, xi);
                y += 250;
            }
        }
        if (!altre.isZero()) {
            voce(S("Altre date"), y, 8800);
            dato(sx(vb::Format(altre, S("0.00")), 10), y, 10350);
        }
        y = 15000;
        dato(importo(fig_['G']), y, 100);
        dato(importo(pagato), y, 1500);
        const vb::Currency diff = fig_['M'].round(2);
        QString t = sx(importo(diff), 8);
        if (diff > vb::Currency()) t += S(" Ns credito");
        else if (diff < vb::Currency()) t = importo(vb::Currency() - diff) + S(" Vs credito");
        dato(t, y, 3350);
    }
    dato(S("Firma per ricevuta") + QString(44, QLatin1Char('_')), 15200, 4500);
    pic_.font.size = 7;
    if (c_.RIGHEintestazione.value(21).trimmed() == QLatin1String("0")) piedeDitta(15600);
    pic_.font.size = 10;
}

void RicevutaVendita::copia() {
    pagina_ = 1;
    righePagina_ = 0;
    totRighe_ = 0;
    totQta_ = vb::Currency();
    limiteRighe_ = ctx().STAMPAtotalequantita ? 54 : 55;
    colonne_ = tracciato();
    pic_.Cls();
    pagina();
    righe();
    chiusura();
}

} // namespace

void STAMPAricevuta(PrintCall& call) {
    stampaCopie(call, {S("SN"), S("STANDARD"), S("CAU")}, [&] { RicevutaVendita(call).copia(); });
}

} // namespace velmo::printing
