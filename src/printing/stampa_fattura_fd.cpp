// Layout "FD": invoices, credit notes and quotes written on paper that already carries the
// printed form. Only data is drawn, at the form's places: no frames, titles or company lines.
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/tipi_movimento.h"
#include "printing/foglio.h"
#include "printing/stampa_fatture.h"
#include "printing/stampa_fatture_campi.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmo::printing {

using namespace print;

namespace {

using campi::cur;
using campi::dx;
using campi::sx;
using campi::txt;

QString S(const char* s) { return QString::fromUtf8(s); }

class FatturaFD : public Foglio {
public:
    FatturaFD(PrintCall& c, db::Recordset& ditta) : Foglio(c), ditta_(ditta), testa_(*c.A_RS1) {}

    void stampa();

private:
    bool preventivo() const { return c_.A_cosa == QLatin1String("PREVENT"); }
    QString riga(int n) const { return c_.RIGHEdestinatario.value(n); }
    void corpo() { righeFont(); }

    void inizioPagina();
    void cliente();
    void destinazione();
    void estremi();
    void righe();
    // The rows' columns at the printed form's places (the form has the headings).
    Tracciato tracciato();
    void rigaArticolo(const RigaStampa& r);
    void controllaPagina(bool contaRiga);
    void totaleQuantita();
    void pagina() override;
    void piedePagina() override { totaleQuantita(); }
    void privacy();
    void totali();

    db::Recordset& ditta_;
    db::Recordset& testa_;

    static constexpr long kFinePagina = 12800;
    static constexpr long kInizioRighe = 4850;
    QString destTesto_, pagaTesto_;
    int limiteRighe_ = 33;
    long y_ = 0;
    Tracciato colonne_;
    vb::Currency totQta_;
    campi::Aliquote aliquote_;
};

void FatturaFD::inizioPagina() {
    pic_.font = print::Font{S("Courier New"), 12};
    pic_.CurrentX = 100;
    pic_.CurrentY = 100;
}

void FatturaFD::cliente() {
    pic_.font.size = 12;
    const long x = 5800;
    long y = 500;
    // The first line at the block's top, each further one 250 lower.
    y -= 250;
    for (const QString& l : campi::righeNome(riga(1), riga(2))) datoColonna(l, y += 250, x, pic_.Width - 200 - x);
    dato(riga(3), y += 250, x);
    dato(riga(4).isEmpty() ? riga(5).trimmed() : riga(4) + S(" ") + riga(5).trimmed(), y += 250, x);
    y_ = y;
}

void FatturaFD::destinazione() {
    if (destTesto_.isEmpty()) return;
    pic_.font.size = 11;
    const long x = 5800;
    long y = y_ + 250;
    const QString codice = txt(testa_, S("CODDEST")).toUpper();
    QStringList linee;
    if (codice == QLatin1String("DDD")) {
        // A destination typed on the document: its own lines.
        for (const QString& l : txt(testa_, S("DESTLIBERA")).split(QRegularExpression(S("[\r\n]+")), Qt::SkipEmptyParts))
            linee << l.trimmed();
    } else {
        db::Recordset d = ctx().DBazienda->openRecordset(S("SELECT DES, C1, C2, C3 FROM vlm_alt WHERE TIP = 'CD' AND COD = ?"),
                                                         {codice});
        if (!d.EOF_() && d[S("DES")].str().trimmed().toUpper() != QLatin1String("LO STESSO"))
            linee << d[S("DES")].str() << d[S("C1")].str() << d[S("C2")].str() + S(" ") + d[S("C3")].str();
    }
    if (linee.isEmpty()) return;
    dato(S("Destinazione diversa"), y += 150, x);
    // A line typed longer than the room to the page's edge goes smaller, then on further lines.
    for (const QString& l : linee)
        y = print::STAMPAtestoRighe(l, y + 250, x, pic_.Width - 200 - x, 3, 200, 8, ctx().COLOREstampadati, c_.A_stavid,
                                    c_.A_MIAST);
    y_ = y;
}

void FatturaFD::estremi() {
    pic_.font.size = 10;
    const long y = 3300;
    if (!preventivo()) {
        QString numero = txt(testa_, S("fat")).trimmed();
        const QDate d = testa_.hasField(S("DATAFAT")) ? testa_[S("DATAFAT")].date() : QDate();
        if (d.isValid()) numero += S("/") + QString::number(d.year());
        dato(numero, y, 100);
    }
    // A quote has no invoice date: its own date stands there.
    QDate data = testa_.hasField(S("DATAFAT")) ? testa_[S("DATAFAT")].date() : QDate();
    if (!data.isValid() && preventivo() && testa_.hasField(S("DATA"))) data = testa_[S("DATA")].date();
    dato(data.isValid() ? vb::Format(data, S("dd/MM/yyyy")) : QString(), y, 1650);
    // Each in its cell, up to the next one; the customer's code smaller where long, read whole.
    datoStretto(txt(testa_, S("CLIFOR")), y, 3050, 740);
    datoColonna(riga(6), y, 3850, 1690);
    datoColonna(riga(7), y, 5600, 2640);
    datoColonna(pagaTesto_, y, 8300, 2540);
    dato(sx(QString::number(pagina_).rightJustified(2, QLatin1Char('0')), 3), y, 10900);

    QString banca;
    const QString codBanca = txt(testa_, S("CODBANC")).toUpper();
    if (!codBanca.isEmpty()) {
        db::Recordset b =
            ctx().DBazienda->openRecordset(S("SELECT DES, C5 FROM vlm_alt WHERE TIP = 'CB' AND COD = ?"), {codBanca});
        if (!b.EOF_()) {
            banca = b[S("DES")].str();
            if (!b[S("C5")].str().isEmpty()) banca += S(", Iban: ") + b[S("C5")].str();
        }
    }
    dato(banca, y + 500, 100);
}

void FatturaFD::pagina() {
    inizioPagina();
    cliente();
    // A quote names its destination on its first page only.
    if (pagina_ == 1 || !preventivo()) destinazione();
    estremi();
    y_ = kInizioRighe;
}

void FatturaFD::totaleQuantita() {
    if (!ctx().STAMPAtotalequantita) return;
    corpo();
    y_ += 200;
    voce(S("Totale Q.tà"), y_, 5000);
    dato(dx(quantita(totQta_), 9), y_, 6500);
}

void FatturaFD::controllaPagina(bool contaRiga) {
    if (CONTROLLAfinepagina(kFinePagina, y_) || (contaRiga && righePagina_ + 1 >= limiteRighe_)) voltaPagina();
    if (contaRiga) ++righePagina_;
}

// The first line of a row's description and what goes on a second one.
std::pair<QString, QString> descrizioneFD(const RigaStampa& r) {
    const QString descr = txt(r.riga, S("descriz"));
    const QString d = descr.trimmed();
    const QString volume = r.articolo.volume.trimmed();
    QString primo, resto;
    if (!volume.isEmpty() && volume.toUpper() != QLatin1String("U")) {
        primo = descr.left(34);
        if (d.size() > 34) std::tie(primo, resto) = campi::dueRighe(d, 34);
        primo += S(" /") + volume.left(3);
    } else {
        primo = descr.left(39);
        if (d.size() > 39 && ctx().STAMPApiurighe) std::tie(primo, resto) = campi::dueRighe(d, 39);
    }
    return {primo, resto};
}

Tracciato FatturaFD::tracciato() {
    const Context& x = ctx();
    const bool ivato = x.PREZZIivacompresa == QLatin1String("S");
    // A quote with VAT-inclusive prices shows its amounts without their VAT.
    const bool senzaIva = preventivo() && ivato;
    Tracciato t;
    t.xInizio = 50;
    t.xFine = pic_.Width - 50;
    t.colonne = {
        colonne::codice(100),
        {QString(), 0, 1800, [](const RigaStampa& r) { return Cella(descrizioneFD(r).first); }},
        colonne::um(6050),
        colonne::quantita(6500),
        colonne::prezzo(7600,
                        [ivato](const RigaStampa& r) -> std::optional<vb::Currency> {
                            return ivato ? r.prezzo.scorporato(false, true) : r.prezzo.prezzo();
                        }),
        // The booking's mark a blank after the price's eleven places, where a booking has no
        // discount and no amount: at the form's X 8100 it would stand over the price.
        {QString(), 0, 7600 + long(print::textWidth(print::Font{S("Courier New"), 8.5}, S("12345678901 "))),
         [](const RigaStampa& r) { return Cella(r.tqua == QLatin1String("VP") ? S("Prenotazione") : QString()); }},
        // The form has room for one discount: the first, else the second.
        {QString(), 0, 9000,
         [](const RigaStampa& r) {
             if (r.tqua == QLatin1String("OC") || r.tqua == QLatin1String("VP")) return Cella();
             const vb::Currency zero, s1 = cur(r.riga, S("sco1")), s2 = cur(r.riga, S("sco2")),
                                      s3 = cur(r.riga, S("sco3"));
             const vb::Currency sconto = s1 != zero ? s1 : s2;
             Cella k(sconto != zero ? vb::Format(sconto, S("0.00")) : QString());
             if (s1 != zero && s2 != zero && s3 != zero) k.corpo = 7;
             return k;
         }},
        {QString(), 0, 9400,
         [](const RigaStampa& r) {
             return Cella(r.tqua == QLatin1String("OC") ? colonne::etichettaOmaggio(r) : QString());
         }},
        // Amounts under one keep their nought: "0,50", never ",50".
        colonne::importo(9500,
                         [senzaIva](const RigaStampa& r) {
                             if (r.tqua == QLatin1String("OC") || r.tqua == QLatin1String("VP")) return QString();
                             if (senzaIva) return vb::Format((r.qta * r.prezzo.scorporato(true, true)).round(2), S("0.00"));
                             return colonne::testoImporto(r);
                         }),
        colonne::aliquota(11000, [this](const RigaStampa& r) {
            return aliquote_.testo(r.prezzo.codiceAliquota(), false);
        }),
    };
    return t;
}

void FatturaFD::rigaArticolo(const RigaStampa& r) {
    rigaColonne(colonne_, r, y_);
    totQta_ += r.qta;
    const QString resto = descrizioneFD(r).second;
    if (!resto.isEmpty()) {
        y_ += 150;
        ++righePagina_;
        dato(resto, y_, 1800);
    }
}

void FatturaFD::righe() {
    db::Recordset* rs = c_.A_RS2;
    if (!rs || (rs->EOF_() && rs->BOF())) return;
    rs->MoveFirst();
    if (rs->EOF_()) return;
    y_ = kInizioRighe;
    for (; !rs->EOF_(); rs->MoveNext()) {
        db::Recordset& r = *rs;
        y_ += 150;
        corpo();
        if (txt(r, S("DASTAMP")).toUpper() == QLatin1String("N")) {
            // A hidden row leaves its line blank; a run of them must still reach a new page.
            controllaPagina(false);
            continue;
        }
        if (txt(r, S("CODICE")).isEmpty())
            dato(txt(r, S("descriz")), y_, 1800);
        else
            rigaArticolo(RigaStampa(r, testa_));
        controllaPagina(true);
    }
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
    totaleQuantita();
    if (c_.A_privacy) privacy();
    pic_.font.size = 8.25;
}

void FatturaFD::privacy() {
    const QString t = txt(ditta_, S("TESTOPRIVACY"));
    if (t.isEmpty()) return;
    pic_.font.size = 8;
    const QString p = t.trimmed();
    if (p.size() <= 50) {
        dato(t, 14200, 4000);
        return;
    }
    for (int i = 0; i < 5; ++i) dato(p.mid(50 * i, 50).trimmed(), 14200 + 150 * i, 4000);
}

void FatturaFD::totali() {
    pic_.font = print::Font{S("Courier New"), 8.25};
    const db::Recordset* iva = c_.A_RS3 && !c_.A_RS3->EOF_() ? c_.A_RS3 : nullptr;
    vb::Currency merce;
    std::vector<RigaCastelletto> castelletto;
    if (iva) {
        // Every rate of the record, the sixth included.
        for (int k = 1; k <= 6; ++k) merce += cur(*iva, QStringLiteral("TOTIMP%1").arg(k));
        RiepilogoIva r;
        CALCOLAimpiva(*iva, r);
        RAGGRUPPAimpiva(r);
        castelletto = righeCastelletto(r, *iva, txt(testa_, S("CODIVA")));
    }
    // The taxable and VAT totals are those of the VAT lines below, so that expenses and every
    // rate are in them and the total is the document's.
    vb::Currency imponibile, imposta;
    for (const auto& l : castelletto) imponibile += l.imponibile, imposta += l.imposta;
    auto importo = [](vb::Currency v, int n) { return dx(vb::Format(v.round(2), S("0.00")), n); };
    const long y = 13450;
    dato(importo(merce, 8), y, 350);
    QString sconto = txt(testa_, S("sconto")).trimmed();
    if (sconto.isEmpty()) sconto = S("0");
    dato(sconto == QLatin1String("0") ? sconto : sconto + S("%"), y, 2050);
    dato(importo(merce, 8), y, 3500);
    dato(importo(vb::Currency(), 8), y, 6500);
    dato(importo(imponibile, 8), y, 8000);
    dato(importo(imposta, 8), y, 10000);

    long yi = 14200;
    for (const auto& l : castelletto) {
        dato(l.codice, yi, 200);
        dato(importo(l.imponibile, 10), yi, 1350);
        dato(importo(l.imposta, 10), yi, 2500);
        yi += 150;
    }

    // The total's place on the form moves left as the text grows, 100 twips a character.
    const QString t = vb::Format(totaleCastelletto(castelletto), S("###,##.00"));
    const int n = int(t.size());
    const long scosta = n >= 4 && n <= 9 ? 750 - 100 * (n - 4) : 0;
    pic_.font.size = 14;
    pic_.font.bold = true;
    dato(t, kFinePagina + 1500, 9400 + scosta);
    pic_.font.bold = false;
}

void FatturaFD::stampa() {
    const QString cd = txt(testa_, S("CODDEST"));
    destTesto_ = cd != QLatin1String("DDD") ? lookup::CARICAdescrALT(cd, S("CD"), false, false, true)
                                            : txt(testa_, S("DESTLIBERA"));
    pagaTesto_ = lookup::CARICAdescrALT(txt(testa_, S("CODPAGA")), S("PA"), true, false, false).trimmed().toUpper();
    if (!txt(ditta_, S("TESTOPRIVACY")).isEmpty() && c_.A_privacy) limiteRighe_ -= 3;
    if (!txt(ditta_, S("NOTEFATT")).isEmpty()) limiteRighe_ -= 3;
    pagina_ = 1;
    colonne_ = tracciato();
    pagina();
    righe();
    totali();
    // A document without rows keeps its one page all the same.
    if (!c_.A_RS2 || (c_.A_RS2->EOF_() && c_.A_RS2->BOF())) CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
}

} // namespace

void STAMPAfatturaFD(PrintCall& call) {
    if (!currentRun() || !call.A_RS1 || call.A_RS1->EOF_()) return;
    db::Recordset ditta = ctx().DBazienda->openRecordset(S("SELECT * FROM vlm_ditt"));
    FatturaFD(call, ditta).stampa();
}

} // namespace velmo::printing
