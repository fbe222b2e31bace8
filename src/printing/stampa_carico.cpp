// Receipt of a stock load: company and supplier, the purchase rows, the references of the
// load, the load summary and the accounting summary.
#include "platform/context.h"
#include "platform/db.h"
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

// Draws one copy of the receipt. The constructor settles the supplier's lines, then copia() resets
// the counters, draws the heading, lets righe() run down the page and closes with piede(). y_,
// righePagina_ and the totals carry the state between these steps.
class Carico : public FoglioRicevuta {
public:
    explicit Carico(PrintCall& c) : FoglioRicevuta(c) { fornitore(); }

    void copia();

private:
    void fornitore();
    void cornice();
    void testata();
    void intestazione() override;
    void righe();
    // The rows' columns under their headings; a gift row shows no discounts and no amount.
    Tracciato tracciato();
    void riga(db::Recordset& r);
    void totali(long passo) override;
    void piede();

    QString nome_, via_, citta_, tel_;
    int limiteRighe_ = 70;
    // Built before the constructor's body runs, so tracciato() must not rely on what fornitore()
    // sets.
    Tracciato colonne_ = tracciato();
};

// The supplier block as the preview prepared it; the generic supplier's data typed on the
// document, each in its own line.
void Carico::fornitore() {
    // Read with value(), so a block shorter than expected leaves the missing lines empty.
    const QStringList& p = c_.RIGHEdestinatario;
    if (txt(testa_, S("CLIFOR")) == QLatin1String("GEN")) {
        nome_ = txt(testa_, S("NOME"));
        via_ = txt(testa_, S("VIA"));
        // The outer trim drops the joining blank when the postcode or the city is missing.
        citta_ = (txt(testa_, S("CAP")).trimmed() + S(" ") + txt(testa_, S("CITTA"))).trimmed();
        tel_ = txt(testa_, S("TELEFONO"));
        return;
    }
    nome_ = p.value(1), via_ = p.value(2), citta_ = p.value(3), tel_ = p.value(6);
}

// The foot captions' X positions go with the figures that piede() prints under them at 14200 and
// 15000; moving a caption means moving its figure.
void Carico::cornice() {
    pic_.font.size = 9.75;
    pic_.font.bold = false;
    riquadri();
    titoliColonne(colonne_, 2150);
    const std::pair<const char*, long> piede[] = {{"Carico", 100},  {"Omaggio", 2500},    {"C.to Vendita", 4500},
                                                 {"Colli", 6500},  {"Spese", 7600},      {"Imponibile", 8500},
                                                 {"Iva", 10700}};
    for (const auto& [t, x] : piede) voce(S(t), 13700, x);
    for (long x : {100, 2500, 4500}) voce(S("Q.tà"), 13950, x);
    for (long x : {800, 3300, 5300}) voce(S("Importo"), 13950, x);
    voce(S("Riepilogo contabile"), 14500,
         static_cast<long>(CENTRAtesto(S("Riepilogo contabile"), c_.A_stavid, c_.A_MIAST)) - 1200);
    voce(S("Totale Op."), 14750, 100);
    voce(S("Pagato"), 14750, 1500);
    voce(S("Differenza"), 14750, 2750);
}

void Carico::testata() {
    const long x = 6500;
    long y = 200;
    // The room from X to the right margin, less 60 twips to stay clear of the frame.
    const double largo = pic_.Width - kMargine - x - 60;
    pic_.font.size = 12;
    datoColonna(S("Operazione ") + txt(testa_, S("OPERAZIONE")) + S(" del ") +
                    campi::dataCampo(testa_, S("DATA"), S("dd/mm/yyyy")),
                y, x, largo);
    // A long name is read whole: smaller, then on a second line, the lines after it moving down.
    y = STAMPAtestoRighe(nome_, y + 250, x, largo, 2, 250, 8, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
    if (!via_.isEmpty()) datoColonna(via_, y += 250, x, largo);
    // A city stored as "0" takes no line, whereas an empty one still moves the telephone 250 twips
    // down.
    if (citta_ != QLatin1String("0")) datoColonna(citta_, y += 250, x, largo);
    if (!tel_.isEmpty()) datoColonna(S("Tel. ") + tel_, y += 250, x, largo);
}

void Carico::intestazione() {
    cornice();
    ditta();
    testata();
}

// `passo` is the gap left above the line. Nothing moves when the quantity total is switched off.
void Carico::totali(long passo) {
    if (!ctx().STAMPAtotalequantita) return;
    y_ += passo;
    righeFont();
    voce(S("Totale righe ") + QString::number(totRighe_), y_, 100);
    voce(S("Totale Q.tà"), y_, 3500);
    dato(dx(quantita(totQta_), 9), y_, 5000);
}

Tracciato Carico::tracciato() {
    // Copied into the rules that use it, so the table may outlive this call. Only "OC" counts as a
    // gift here.
    auto omaggio = [](const RigaStampa& r) { return r.tqua == QLatin1String("OC"); };
    // The discounts begin at 7550 and the amount at 7500, yet they do not share the same room: the
    // amount is right-aligned in 12 characters, so its digits stand at the far end and the
    // discounts use what is left before them.
    const ColonnaRiga sconto = colonne::colonnaSconti(7550, omaggio, S("Sco"), 7550);
    return {{colonne::codice(100, S("Articolo"), 100),
             {S("Descrizione"), 2180, 2180,
              [](const RigaStampa& r) {
                  // Takes the first part of the description at 28 characters. riga() asks for the
                  // second part with the same width; the two calls must agree or text would be
                  // lost or repeated.
                  return Cella(util::DIVIDEdescrizione(txt(r.riga, S("DESCRIZ")), 28, QString(), S("1")));
              }},
             colonne::quantita(5000, S("Q.tà"), 5500),
             colonne::prezzo(
                 5900, [](const RigaStampa& r) -> std::optional<vb::Currency> { return r.prezzo.scorporato(false, false); },
                 S("Prezzo"), 6400),
             sconto,
             colonne::importo(7500,
                              [omaggio](const RigaStampa& r) {
                                  return omaggio(r) ? QString() : ammontare(r.qta, r.prezzo);
                              },
                              S("Importo"), 8050),
             {S("Tipo"), 9350, 9000,
              [](const RigaStampa& r) { return Cella(posting::VEDETIPOoperazione(r.tqua, txt(r.riga, S("TIPO")))); }},
             {S("Data"), 10350, 10200,
              [](const RigaStampa& r) { return Cella(campi::dataCampo(r.riga, S("DATAOP"), S("dd/mm/yy"))); }}}};
}

void Carico::riga(db::Recordset& r) {
    // A text row prints only its description. It adds nothing to the quantity, though righe()
    // still counts it among the rows.
    if (txt(r, S("CODICE")).isEmpty()) {
        dato(txt(r, S("DESCRIZ")), y_, 100);
        return;
    }
    const RigaStampa rs(r, testa_);
    const bool sotto = rigaColonne(colonne_, rs, y_);
    totQta_ += rs.qta;
    const QString seconda = util::DIVIDEdescrizione(txt(r, S("DESCRIZ")), 28, QString(), S("2"));
    // The rest of the description and the discounts that did not fit share one second line, so Y
    // moves by 150 just once: for a row at 6000 the description goes on at 6150.
    if (!seconda.isEmpty() || sotto) {
        ++righePagina_;
        y_ += 150;
        if (!seconda.isEmpty()) dato(seconda, y_, 2180);
    }
}

void Carico::righe() {
    y_ = kInizioRighe;
    if (!righe_ || (righe_->EOF_() && righe_->BOF())) return;
    for (righe_->MoveFirst(); !righe_->EOF_(); righe_->MoveNext()) {
        db::Recordset& r = *righe_;
        const QString stampa = txt(r, S("DASTAMP")).toUpper();
        // Only rows meant for the documents print, and the others take no line.
        if (!stampa.isEmpty() && stampa != QLatin1String("S") && stampa != QLatin1String("1")) continue;
        // Y moves before the row is drawn, so the first row stands 150 below kInizioRighe.
        y_ += 150;
        righeFont();
        riga(r);
        ++totRighe_;
        // Tested after the row, once it is known whether it took a second line. With a limit of 70
        // and single-line rows on the first page, the turn comes after the 70th, when righePagina_
        // is 69.
        if (righePagina_ + 1 >= limiteRighe_ || CONTROLLAfinepagina(kFondo, y_)) voltaPagina();
        ++righePagina_;
    }
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
    // The totals and references stay above the foot.
    totaliERiferimenti(false, 150);
    pic_.font.size = 8.25;
}

// The figures are looked up in fig_ by a character key. Each X here answers to a caption drawn by
// cornice().
void Carico::piede() {
    pic_.font.size = 8.25;
    const long y = 14200;
    auto otto = [](vb::Currency v) { return sx(importo(v), 8); };
    dato(numero(fig_['1']), y, 100);
    dato(otto(fig_['2']), y, 1000);
    dato(numero(fig_['3']), y, 2500);
    dato(otto(fig_['4']), y, 3700);
    dato(otto(fig_['7']), y, 4500);
    dato(otto(fig_['8']), y, 5500);
    dato(sx(vb::Format(fig_['C'], S("0")), 4), y, 6900);
    dato(otto(fig_['B']), y, 7800);
    dato(otto(fig_['9']), y, 9000);
    dato(otto(fig_['A']), y, 10500);
    dato(importo(fig_['5']), 15000, 100);
    // What was paid is the total less the difference, each rounded to two decimals first so that
    // the printed figures add up: 100.00 less 30.00 gives 70.00.
    dato(importo(fig_['5'].round(2) - fig_['6'].round(2)), 15000, 1500);
    const vb::Currency diff = fig_['6'].round(2);
    QString t = otto(diff);
    // The sign is told in words: a positive difference is marked "Ns debito", a negative one
    // prints without its minus and is marked "Vs credito", and zero has no mark.
    if (diff > vb::Currency()) t += S(" Ns debito");
    else if (diff < vb::Currency()) t = importo(vb::Currency() - diff) + S(" Vs credito");
    dato(t, 15000, 3350);
    if (c_.RIGHEintestazione.value(21).trimmed() == QLatin1String("0")) {
        pic_.font.size = 7;
        piedeDitta(15600);
    }
}

void Carico::copia() {
    pagina_ = 1;
    righePagina_ = 0;
    totRighe_ = 0;
    totQta_ = vb::Currency();
    // The quantity total takes a line of its own, so one row fewer fits on the page.
    limiteRighe_ = ctx().STAMPAtotalequantita ? 69 : 70;
    pic_.Cls();
    pagina();
    righe();
    piede();
}

} // namespace

void STAMPAcarico(PrintCall& call) {
    // The lambda builds a new Carico each time it is called, so no counter passes from one copy to
    // the next.
    stampaCopie(call, {S("SN"), S("STANDARD")}, [&] { Carico(call).copia(); });
}

} // namespace velmo::printing
