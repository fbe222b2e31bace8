// Delivery-note layouts: frame and heading on every page, rows with their page ends, and the
// transport data, total and invoice reference on the last page.
#include "printing/stampa_ddt.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/tipi_movimento.h"
#include "printing/foglio.h"
#include "printing/stampa_fatture_campi.h"

namespace velmo::printing {

using namespace print;

namespace {

using campi::cur;
using campi::dx;
using campi::sx;
using campi::txt;

QString S(const char* s) { return QString::fromUtf8(s); }

// Draws a whole delivery note. stampa() prepares the texts and the column table, then calls
// pagina(), righe(), fineRighe() and chiusura() in that order. y_ and righePagina_ tell how far
// the current page is filled, and the layout's family decides columns, captions and closing data.
class Ddt : public Foglio {
public:
    // The header recordset is dereferenced at once, so the caller checks it first; the rows may be
    // null. `ditta` is held by reference and must outlive the object.
    Ddt(PrintCall& c, db::Recordset& ditta)
        : Foglio(c), ditta_(ditta), testa_(*c.A_RS1), righe_(c.A_RS2), modulo_(c.A_MODULO) {}

    void stampa();

private:
    enum class Famiglia { Standard, Colli, Cantiere };
    Famiglia famiglia() const {
        if (modulo_ == QLatin1String("CC")) return Famiglia::Colli;
        if (modulo_ == QLatin1String("LC")) return Famiglia::Cantiere;
        // "SN" and "STANDARD" end up here, as would a code not named above.
        return Famiglia::Standard;
    }
    bool cantiere() const { return famiglia() == Famiglia::Cantiere; }
    void parte();
    void cornice();
    void intestazioneDitta();
    void destinatario();
    void destinazione();
    void pagamento();
    void datiDocumento();
    void pagina() override;
    void piedePagina() override {
        // The X is that of the quantity column in tracciato(). totQta_ is not cleared when a page
        // turns, so the figure is the total so far.
        if (ctx().STAMPAtotalequantita) totaleQuantita(cantiere() ? 10000 : 6250);
    }
    void righe();
    // The rows' columns of the layout's family, under their headings.
    Tracciato tracciato();
    // A row's description: its first line and what goes on a second one.
    std::pair<QString, QString> descrizione(const RigaStampa& r) const;
    void rigaStandard(const RigaStampa& r);
    void rigaCantiere(const RigaStampa& r);
    void fineRighe();
    // The lines a row takes: two when its description goes on a second line.
    int linee(const db::Recordset& r) const;
    void totaleQuantita(long x);
    void notePiede();
    void noteCorpo();
    void privacy();
    void chiusura();

    db::Recordset& ditta_;
    db::Recordset& testa_;
    db::Recordset* righe_;
    QString modulo_;

    // Heights in twips. Y moves by 150 before each row is drawn, so the first row stands at 5980.
    static constexpr long kInizioRighe = 5830;
    static constexpr long kFondoRighe = 12600;
    static constexpr long kMargine = 520;

    QString nome_, nomeAgg_, via_, cap_, citta_, piva_, cf_, tel_;
    QString destinazione_, pagamento_, banca_;
    long y_ = 0;
    Tracciato colonne_;
    // Set by stampa() so that the last row and the quantity total stay above the printed notes: 37
    // rows end at 5830 + 37 × 150 = 11380 with the total at 11530, just over the notes at 11550;
    // 40 rows put the total at 11980, over the privacy text at 12100.
    int limiteRighe_ = 43;
    vb::Currency totQta_;
    campi::Aliquote aliquote_;
};

// The party lines as the preview prepared them; a supplier's come from its heading block,
// and the generic supplier's from the data typed on the document, each in its own place.
void Ddt::parte() {
    // The two kinds of party have different blocks: a customer's has a second name line and a
    // separate postcode, a supplier's has neither, so its indexes shift and cap_ stays empty.
    const QStringList& p = c_.RIGHEdestinatario;
    if (c_.A_cosa != QLatin1String("DDTFOR")) {
        nome_ = p.value(1), nomeAgg_ = p.value(2), via_ = p.value(3), cap_ = p.value(4), citta_ = p.value(5);
        piva_ = p.value(6), cf_ = p.value(7), tel_ = p.value(8);
        return;
    }
    if (txt(testa_, S("CLIFOR")) == QLatin1String("GEN")) {
        nome_ = txt(testa_, S("NOME")), via_ = txt(testa_, S("VIA"));
        const QString cap = txt(testa_, S("CAP")).trimmed();
        // The blank is added here because destinatario() joins postcode and city with nothing
        // between them.
        cap_ = cap.isEmpty() ? QString() : cap + S(" ");
        citta_ = txt(testa_, S("CITTA"));
        tel_ = txt(testa_, S("TELEFONO"));
        // One typed field serves for both numbers. Eleven characters are the length of an Italian
        // VAT number; another length goes under the tax code.
        const QString documento = txt(testa_, S("DOCUMENTO")).trimmed();
        (documento.size() == 11 ? piva_ : cf_) = documento;
        return;
    }
    nome_ = p.value(1), via_ = p.value(2), citta_ = p.value(3), piva_ = p.value(4), cf_ = p.value(5), tel_ = p.value(6);
}

// The values passed to box are top, left, right and bottom, so a box with equal top and bottom is
// a single rule.
void Ddt::cornice() {
    const long R = pic_.Width - kMargine;
    pic_.font.size = 9.75;
    box(100, 70, R, 3850);
    box(3950, 70, R, 5500);
    box(4800, 70, R, 4800);
    box(5600, 70, R, kFondoRighe);
    box(12700, 70, R, 15900);
    voce(S("Modalità di pagamento"), 4050, 100);
    voce(S("Banca di appoggio"), 4050, 4500);
    // Clear of the frame's left rule, as the frame's other captions; no mark in the margin, where a
    // dash would stand over the rule.
    voce(S("Documento Numero "), 4850, 100);
    voce(S("Sezionale Data     "), 4850, 2200);
    voce((c_.A_cosa == QLatin1String("DDT") ? S("Cliente") : S("Fornit.")) + S(" Partita Iva "), 4850, 4350);
    voce(S("Codice Fiscale  Telefono      Pagina"), 4850, 6800);

    if (!cantiere()) box(5870, 70, R, 5870);
    titoliColonne(colonne_, 5650);

    // The foot captions hang from this height: 12700 puts the rules at 13250 and 14300 and the
    // last captions at 14450, and the site layout has them all 50 lower. The data printed by
    // chiusura() have fixed heights instead, so a larger shift would run into them.
    long y = cantiere() ? 12750 : 12700;
    voce(S("Causale di trasporto"), y, 100);
    if (cantiere()) {
        voce(S("Arrivo in cantiere"), y, 3850);
        voce(S("Inizio scarico"), y, 7500);
        voce(S("Fine scarico"), y, 9500);
    } else {
        voce(S("A cura del"), y, 3850);
        voce(S("Porto"), y, 5500);
        voce(S("Aspetto dei beni"), y, 8000);
    }
    box(y + 550, 70, R, y + 550);
    voce(S("Dati del vettore"), y + 650, 4500);
    box(y + 1600, 70, R, y + 1600);
    y += 1750;
    voce(S("Data e ora inizio trasporto"), y, 100);
    voce(S("Colli"), y, 3500);
    voce(S("Firma del conducente"), y, 5000);
    voce(S("Firma del destinatario"), y, 8000);
}

void Ddt::intestazioneDitta() {
    pic_.font.bold = true;
    pic_.font.size = 12;
    // A logo that cannot be loaded falls through to the company's text lines. The room of 5700 by
    // 3600 from (100, 100) ends at 5800 across and 3700 down, short of the recipient at 6000 and
    // of the frame at 3850.
    if (ctx().LOGOddt) {
        // The logo keeps to the company's corner, left of the recipient.
        const QImage logo = campi::logoDitta(5700, 3600);
        if (!logo.isNull()) {
            STAMPAimmagine(logo, 100, 100, c_.A_stavid, c_.A_MIAST);
            return;
        }
    }
    // Left of the recipient (X 6000), above the document band.
    righeDitta(campi::righeDitta(c_.RIGHEintestazione, true), 100, 150, 5800, 3900);
}

void Ddt::destinatario() {
    pic_.font.size = 12;
    pic_.font.bold = false;
    const long x = 6000;
    // Y steps 250 before each line, so the address follows however many lines the name takes. With
    // three name lines the city stands at 2900, still inside the frame.
    long y = 1650;
    dato(S("Spettabile"), y, x);
    // A long name's lines go smaller to stay whole; one longer even so is cut at the block's edge.
    for (const QString& l : campi::righeNome(nome_, nomeAgg_)) datoIntero(l, y += 250, x, pic_.Width - 520 - x - 60);
    dato(via_, y += 250, x);
    dato(cap_ + citta_, y += 250, x);
}

void Ddt::destinazione() { destinazioneDiversa(destinazione_); }

void Ddt::pagamento() {
    pic_.font.size = 12;
    dato(pagamento_.trimmed(), 4390, 100);
    // The type goes down with the length: 12 point up to 40 characters, 10 from 41 to 49, 7.5 from
    // 50, where the text also stands 50 twips lower to sit level with the rest.
    const int n = banca_.size();
    if (n >= 50) {
        pic_.font.size = 7.5;
        dato(banca_, 4440, 4500);
    } else {
        pic_.font.size = n >= 41 ? 10 : 12;
        dato(banca_, 4390, 4500);
    }
}

void Ddt::datiDocumento() {
    const long y = 5170;
    pic_.font.size = 10;
    voce(S("DDT"), y, 100);
    dato(sx(txt(testa_, S("BOLLA")), 8), y, 1300);
    QString serie = txt(testa_, S("SEZIONALEBOLLA"));
    // The trimmed copy only selects the description; the series prints as stored.
    const QString s = serie.trimmed();
    static const QStringList serieNote{S("1"), S("2"), S("3"), S("4"), S("5")};
    // An empty series or "0" counts as the first. "2" gives n = 2 and reads DESBOLLA2; a series
    // outside the list gives indexOf -1, so n is 0 and no description is added.
    const int n = s.isEmpty() || s == QLatin1String("0") ? 1 : serieNote.indexOf(s) + 1;
    if (n >= 1) {
        const QString campo = QStringLiteral("DESBOLLA%1").arg(n);
        if (ditta_.hasField(campo) && !ditta_[campo].isNull()) serie += S("/") + ditta_[campo].str();
    }
    dato(serie, y, 2200);
    dato(campi::dataCampo(testa_, S("DATABOLLA"), S("dd/mm/yy")), y, 3350);
    dato(txt(testa_, S("CLIFOR")), y, 4450);
    // A number that starts with its country's letters takes a smaller font, further left.
    const bool prefisso = !piva_.isEmpty() && !vb::IsNumeric(piva_.left(2));
    if (prefisso) {
        pic_.font.size = 8.5;
        dato(piva_, y, 5200);
    } else {
        dato(piva_, y, 5350);
    }
    pic_.font.size = 9;
    dato(cf_, y, 6850);
    dato(tel_, y, 8650);
    // Pages up to nine get a leading zero.
    dato(sx(pagina_ <= 9 ? S("0") + QString::number(pagina_) : QString::number(pagina_), 3), y, 10700);
    pic_.font.size = 10;
}

void Ddt::pagina() {
    cornice();
    intestazioneDitta();
    destinatario();
    destinazione();
    pagamento();
    datiDocumento();
    // Set last, so that after a page turn the rows start again from the top of the frame.
    y_ = kInizioRighe;
}

// Moves down one line by itself; righe() keeps 150 twips free for it. The caption stands 1500 to
// the left of the figure.
void Ddt::totaleQuantita(long x) {
    y_ += 150;
    righeFont();
    voce(S("Totale Q.tà"), y_, x - 1500);
    dato(dx(quantita(totQta_), 9), y_, x);
}

Tracciato Ddt::tracciato() {
    const Context& x = ctx();
    const bool colli = famiglia() == Famiglia::Colli;
    // This rule and the VAT one below capture `this`, so the table must not outlive the object.
    auto prima = [this](const RigaStampa& r) { return Cella(descrizione(r).first); };
    // The site layout has no price columns, and its description is drawn from the row directly,
    // without the split made by descrizione().
    if (cantiere())
        return {{colonne::codice(100, S("Articolo  Descrizione"), 100),
                 {QString(), 0, 1850, [](const RigaStampa& r) { return Cella(txt(r.riga, S("DESCRIZ"))); }},
                 colonne::um(9050, S("Um"), 9000), colonne::quantita(10000, S("Q.tà"), 10500)}};
    // With prices off the columns and their headings stay in the table and the cells come out
    // empty.
    const bool prezzi = x.STAMPAprezzoinddt;
    // A supplier's prices hold no VAT, and neither do the amounts they make.
    const bool ivato = x.PREZZIivacompresa == QLatin1String("S") && !posting::tipoNetto(txt(testa_, S("TIPO")).trimmed());
    Tracciato t;
    if (colli) {
        t.colonne = {colonne::codice(100, S("Articolo   Descrizione"), 100),
                     {QString(), 0, 1500, prima},
                     {S("Colli  Um"), 5300, 5500, [](const RigaStampa& r) {
                          // A null count leaves the cell blank.
                          return Cella(r.riga[S("COLLI")].isNull() ? QString() : vb::Format(r.riga[S("COLLI")].cur(), QString()));
                      }},
                     colonne::um(6150)};
        // A whole 13-digit code stands closer to the description than a blank.
        t.colonne[0].larghezza = 1500 - 100 - 50;
    } else {
        ColonnaRiga deposito{S("Dep.Articolo  Descrizione"), 100, 100, [](const RigaStampa& r) {
                                 // A null warehouse prints "Dp"; one that is empty but not null
                                 // leaves the cell blank.
                                 return Cella(r.riga[S("MAGA")].isNull() ? S("Dp") : txt(r.riga, S("MAGA")));
                             }};
        // "Dp" stands closer to the code than a blank.
        deposito.larghezza = 250;
        t.colonne = {deposito, colonne::codice(400), {QString(), 0, 1850, prima}, colonne::um(6150, S("Um"), 6100)};
    }
    const QString titoloImporto = ivato ? S("Sconti  Tot.Ivato") : S("Sconti    Importo");
    t.colonne.push_back(colonne::quantita(6250, S("Q.tà"), 6730));
    t.colonne.push_back(colonne::prezzo(
        7100,
        [prezzi, ivato](const RigaStampa& r) -> std::optional<vb::Currency> {
            if (!prezzi) return std::nullopt;
            // With VAT-inclusive prices this column shows the price with the tax taken out,
            // matching its heading, while the amount keeps the tax and is headed "Tot.Ivato".
            return ivato ? r.prezzo.scorporato(false, true) : r.prezzo.prezzo();
        },
        S("Imponibile"), 7300));
    // A gift names itself where the discounts go, and has no amount.
    t.colonne.push_back({titoloImporto, 8570, 8650, [prezzi](const RigaStampa& r) {
                             // Tested before `prezzi`, so a gift is named even on a note without
                             // prices.
                             if (r.tqua == QLatin1String("OC")) return Cella(colonne::etichettaOmaggio(r));
                             return prezzi ? colonne::sconti(r.riga, 25) : Cella();
                         }});
    t.colonne.push_back(colonne::importo(9300, [prezzi](const RigaStampa& r) {
        if (r.tqua == QLatin1String("OC") || !prezzi) return QString();
        return colonne::testoImporto(r);
    }));
    t.colonne.push_back(colonne::aliquota(
        10700,
        [this](const RigaStampa& r) {
            // The rate depends on the document's date, because CONTROLLAdataiva receives it with
            // the article's code. A header without the field passes an invalid date.
            const QDate data = r.testa.hasField(S("DATA")) ? r.testa[S("DATA")].date() : QDate();
            return aliquote_.testo(posting::CONTROLLAdataiva(r.articolo.codiceIva, data), false);
        },
        S("Iva"), 10650));
    return t;
}

// Splits the text for both the cell and the second line: the column rule takes `first`,
// rigaStandard() takes `second`. linee() repeats the same thresholds to foresee the height, so a
// change here must be made there too.
std::pair<QString, QString> Ddt::descrizione(const RigaStampa& r) const {
    const bool colli = famiglia() == Famiglia::Colli;
    const QString d = txt(r.riga, S("DESCRIZ"));
    const int n = d.trimmed().size();
    const int larghezza = colli ? 35 : 39;
    const QString& volume = r.articolo.volume;
    QString primo, secondo;
    // With a volume the text is cut at 34, leaving room for " /" and three characters: 34 + 2 + 3
    // = 39, the standard width. This split does not depend on STAMPApiurighe.
    if (!volume.isEmpty()) {
        std::tie(primo, secondo) = n > 34 ? campi::dueRighe(d, 34) : std::pair{d, QString()};
        primo += S(" /") + volume.left(3);
    } else if (n > (colli ? 34 : 39) && ctx().STAMPApiurighe) {
        std::tie(primo, secondo) = campi::dueRighe(d, larghezza);
    } else {
        // Reached by short texts and, when second lines are switched off, by long ones, which are
        // then cut at the width.
        primo = d.left(larghezza);
    }
    return {primo, secondo};
}

void Ddt::rigaStandard(const RigaStampa& r) {
    // The returned value is not needed: no column of this table sets secondaRiga, so no cell can
    // move to a second line.
    rigaColonne(colonne_, r, y_);
    totQta_ += r.qta;
    const QString secondo = descrizione(r).second;
    if (!secondo.isEmpty()) {
        y_ += 150;
        // Counts the second line; righe() adds the row's first one.
        ++righePagina_;
        dato(secondo, y_, famiglia() == Famiglia::Colli ? 1500 : 1850);
    }
}

void Ddt::rigaCantiere(const RigaStampa& r) {
    // The unit "NO" marks an article that is only text. It adds nothing to the quantity, and
    // linee() reserves two lines for it. The record is there to be read, as the unit itself came
    // from the same table and code.
    if (r.articolo.um.toUpper() == QLatin1String("NO")) {
        // A text article: its three description parts, then a blank line.
        db::Recordset art = ctx().DBazienda->openRecordset(
            S("SELECT DESCRIZ, DESCRIZ1, DESCRIZ2 FROM vlm_art WHERE CODICE = ?"), {r.codice});
        dato(art[S("DESCRIZ")].str() + art[S("DESCRIZ1")].str() + art[S("DESCRIZ2")].str(), y_, 100);
        y_ += 150;
        return;
    }
    rigaColonne(colonne_, r, y_);
    totQta_ += r.qta;
}

void Ddt::righe() {
    y_ = kInizioRighe;
    if (!righe_ || (righe_->EOF_() && righe_->BOF())) return;
    // The last line's letters stay above the rows' frame.
    const long ultima = kFondoRighe - 170;
    const long totale = ctx().STAMPAtotalequantita ? 150 : 0;
    for (righe_->MoveFirst(); !righe_->EOF_(); righe_->MoveNext()) {
        db::Recordset& r = *righe_;
        // A row kept off the documents takes no line either.
        if (txt(r, S("DASTAMP")).toUpper() == QLatin1String("N")) continue;
        // The page turns before a row that would not fit with the quantity total under it, so
        // that no page is left with its heading alone.
        const int n = linee(r);
        // The first test stops a page from turning while it holds no rows, which would repeat for
        // a row too tall to fit. Then either limit, the count or the height, turns the page.
        if (righePagina_ > 0 && (righePagina_ + n > limiteRighe_ || y_ + 150 * n + totale > ultima)) {
            voltaPagina();
            // A later page counts one line more, as it always has: 42 rows where the first holds 43.
            righePagina_ = 1;
        }
        y_ += 150;
        // Set again for each row, since a page turn redraws the heading, which leaves the font at
        // 10 point.
        righeFont();
        if (txt(r, S("CODICE")).isEmpty())
            dato(txt(r, S("DESCRIZ")), y_, famiglia() == Famiglia::Standard ? 400 : 100);
        else if (cantiere())
            rigaCantiere(RigaStampa(r, testa_));
        else
            rigaStandard(RigaStampa(r, testa_));
        // The next row, its second line and the quantity total stay above the frame's foot.
        ++righePagina_;
    }
}

// Has its own query because the height must be known before the row is drawn, when no RigaStampa
// exists yet. A text row without a code takes one line.
int Ddt::linee(const db::Recordset& r) const {
    const QString codice = txt(r, S("CODICE"));
    if (codice.isEmpty()) return 1;
    db::Recordset art = ctx().DBazienda->openRecordset(S("SELECT VOLUME, UM FROM vlm_art WHERE CODICE = ?"), {codice});
    if (cantiere()) return !art.EOF_() && art[S("UM")].str().toUpper() == QLatin1String("NO") ? 2 : 1;
    // As rigaStandard splits the description.
    const int n = txt(r, S("DESCRIZ")).trimmed().size();
    if (!art.EOF_() && !art[S("VOLUME")].str().isEmpty()) return n > 34 ? 2 : 1;
    return n > (famiglia() == Famiglia::Colli ? 34 : 39) && ctx().STAMPApiurighe ? 2 : 1;
}

void Ddt::notePiede() {
    const QString note = txt(ditta_, S("NOTEFATT"));
    if (note.isEmpty()) return;
    pic_.font.size = 8;
    // From 200 characters on, the note is cut into pieces of 100, 100 and up to 105; what lies
    // past 305 is not printed. A note of 250 prints as 100, 100 and 50. Shorter ones go on a
    // single line.
    if (note.trimmed().size() >= 200) {
        dato(note.mid(0, 100).trimmed(), 11550, 150);
        dato(note.mid(100, 100).trimmed(), 11700, 150);
        dato(note.mid(200, 105).trimmed(), 11850, 150);
    } else {
        dato(note, 11550, 150);
    }
}

void Ddt::privacy() {
    // Done before the test for an empty text, so the messages fineRighe() may add afterwards start
    // from this height in either case.
    y_ = 12100;
    const QString t = txt(ditta_, S("TESTOPRIVACY"));
    if (t.isEmpty()) return;
    pic_.font.size = 8;
    if (t.trimmed().size() >= 200) {
        dato(t.mid(0, 100).trimmed(), 12100, 150);
        dato(t.mid(100, 100).trimmed(), 12250, 150);
        dato(t.mid(200, 105).trimmed(), 12400, 150);
    } else {
        dato(t, 12100, 150);
    }
}

void Ddt::noteCorpo() {
    const QString codice = txt(testa_, S("CODNOTE"));
    if (codice.isEmpty()) return;
    QStringList linee(8);
    db::Recordset n =
        ctx().DBazienda->openRecordset(S("SELECT * FROM vlm_alt WHERE TIP = 'NC' AND COD = ?"), {codice});
    if (!n.EOF_()) {
        // Three fields make one line: k = 1 joins C1 to C3 and k = 7 joins C19 to C21. C22 is kept
        // apart in the last place.
        for (int k = 1; k <= 7; ++k)
            for (int c = 3 * k - 2; c <= 3 * k; ++c) linee[k - 1] += n[QStringLiteral("C%1").arg(c)].str();
        linee[7] = n[S("C22")].str();
    }
    righeFont();
    y_ += 150;
    // C22 prints first, as a title further right, with a double gap under it. Y moves by 1500 in
    // all, also when the code is not found and the lines are empty.
    dato(linee[7], y_, 5000);
    y_ += 300;
    dato(linee[0], y_, 100);
    for (int k = 1; k < 7; ++k) dato(linee[k], y_ += 150, 100);
    y_ += 150;
}

void Ddt::fineRighe() {
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
    // Tests the recordset and not what was printed, so a document whose rows are all kept off
    // still goes through the notes and totals below.
    const bool vuoto = !righe_ || (righe_->EOF_() && righe_->BOF());
    if (vuoto) {
        // A document without rows prints its frame, heading and foot and nothing in between.
        pic_.font.size = 8.25;
        return;
    }
    if (cantiere())
        noteCorpo();
    else if (ctx().STAMPAtotalequantita)
        totaleQuantita(6250);
    notePiede();
    if (c_.A_privacy) privacy();
    pic_.font.size = 8.25;
    if (famiglia() == Famiglia::Colli) {
        // Goes on from the Y left by the last step, which is the privacy text's when that was
        // asked for. The second message moves down a line only when it has text.
        y_ += 250;
        const QString m1 = txt(ditta_, S("MESFAT")), m2 = txt(ditta_, S("MESSVE1"));
        if (!m1.isEmpty()) dato(m1, y_, 100);
        if (!m2.isEmpty()) dato(m2, y_ += 150, 100);
    }
}

void Ddt::chiusura() {
    pic_.font.size = 8.25;
    // A missing or null field gives an empty text without a lookup.
    auto descrizione = [&](const char* campo, const char* tipo) {
        if (!testa_.hasField(S(campo)) || testa_[S(campo)].isNull()) return QString();
        return lookup::CARICAdescrALT(txt(testa_, S(campo)), S(tipo), true, false, false);
    };
    long y = 13000;
    dato(descrizione("CODTRAS", "CT"), y, 100);
    if (!cantiere()) {
        // Letters other than these three leave the space empty.
        const QString t = txt(testa_, S("TRASPORTO"));
        dato(t == QLatin1String("M")   ? S("Mittente")
             : t == QLatin1String("V") ? S("Vettore")
             : t == QLatin1String("D") ? S("Destinatario")
                                       : QString(),
             y, 3850);
        dato(descrizione("CODTITR", "TP"), y, 5500);
        dato(descrizione("CODASPE", "AB"), y, 8000);
    }

    const QString vettore = txt(testa_, S("CODVETT"));
    if (!vettore.isEmpty()) {
        db::Recordset v =
            ctx().DBazienda->openRecordset(S("SELECT DES, C1, C2, C3 FROM vlm_alt WHERE TIP = 'CV' AND COD = ?"), {vettore});
        // The carrier's signature line belongs to a carrier found in the table; without one
        // neither line is drawn. Null parts are left out together with their blank.
        if (!v.EOF_()) {
            QString l = v[S("DES")].str() + S(" - ") + v[S("C1")].str();
            if (!v[S("C2")].isNull()) l += S(" ") + v[S("C2")].str();
            if (!v[S("C3")].isNull()) l += S(" ") + v[S("C3")].str();
            dato(l, 13500, 100);
            dato(S("Firma del vettore") + QString(44, QLatin1Char('_')), 13900, 100);
        }
    }

    y = 14800;
    // The transport date under "Data e ora": day, month and year, as every date of the print.
    const QString data = campi::dataCampo(testa_, S("DATATRASPORTO"), S("dd/mm/yy"));
    // Without a date a line is printed to be filled in by hand, and likewise for the time.
    dato(data.isEmpty() ? S("_____/____/______") : data, y, 100);
    const QString ora = txt(testa_, S("ORATRASPORTO")).trimmed();
    // The first five characters must read as hours and minutes: "08:30:15" gives 08:30, while
    // "8.30" is not recognised and prints the blank line.
    const QTime t = QTime::fromString(ora.left(5), S("HH:mm"));
    dato(t.isValid() ? t.toString(S("HH:mm")) : S("_____:_____"), y, 2100);
    const QString desColli = testa_[S("DESCOLLI")].isNull() ? S("0") : txt(testa_, S("DESCOLLI"));
    const vb::Currency totColli = cur(testa_, S("TOTCOLLI"));
    const QString numero = vb::Format(totColli, QString());
    // The typed description prints when it differs from the number of packages; when they are the
    // same text the number stands for both.
    dato(desColli.compare(numero, Qt::CaseInsensitive) == 0 ? numero : desColli, y, 3500);
    dato(QString(24, QLatin1Char('_')), y, 5000);
    dato(QString(24, QLatin1Char('_')), y, 8000);

    y = 15200;
    if (ctx().STAMPAprezzoinddt) {
        const vb::Currency totale = cur(testa_, S("TOTALEL"));
        dato(totale.isZero() ? S("0") : S("Totale ddt € ") + vb::Format(totale, S("0.00")), y, 100);
        // Makes room for the total, so the invoice reference goes from 15200 to 15400.
        y += 200;
    }
    // Empty and "0" both mean the note is not tied to an invoice operation. An operation found
    // without a number prints "ancora da emettere".
    const QString fattura = txt(testa_, S("OPEFATDIF")).trimmed();
    if (!fattura.isEmpty() && fattura != QLatin1String("0")) {
        db::Recordset f = ctx().DBazienda->openRecordset(
            S("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {fattura.toLongLong()});
        if (!f.EOF_()) {
            const QString n = f[S("FAT")].str();
            dato(S("Operazione ") + fattura + S(" , Fattura ") + (n.isEmpty() ? S("ancora da emettere") : n), y, 100);
        }
    }
    pic_.font.size = 10;
}

void Ddt::stampa() {
    // The texts are gathered before the first pagina(), since the heading is drawn again on later
    // pages from the same fields.
    parte();
    const QString dest = txt(testa_, S("CODDEST"));
    // "DDD" is not a code to look up: the destination is then the text typed on the document.
    destinazione_ = dest != QLatin1String("DDD") ? lookup::CARICAdescrALT(dest, S("CD"), false, false, true)
                                                 : txt(testa_, S("DESTLIBERA"));
    pagamento_ = lookup::CARICAdescrALT(txt(testa_, S("CODPAGA")), S("PA"), true, false, false);
    banca_ = lookup::CARICAdescrALT(txt(testa_, S("CODBANC")), S("CB"), false, true, false);

    totQta_ = vb::Currency();
    righePagina_ = 0;
    pagina_ = 1;
    colonne_ = tracciato();
    // The rows of the last page stop above the company's notes (from Y 11550) and the privacy
    // text (from Y 12100), with room for the quantity total.
    limiteRighe_ = !txt(ditta_, S("NOTEFATT")).isEmpty()                        ? 37
                   : !txt(ditta_, S("TESTOPRIVACY")).isEmpty() && c_.A_privacy ? 40
                                                                                : 43;
    pagina();
    righe();
    fineRighe();
    chiusura();
}

} // namespace

void STAMPAddt(PrintCall& call) {
    PrintRun* run = currentRun();
    // Without a run, a header recordset or a current record in it, nothing is printed and no
    // message is given.
    if (!run || !call.A_RS1 || call.A_RS1->EOF_() || call.A_RS1->BOF()) return;
    // Printing an existing document again makes one copy, unless the shop has chosen to print the
    // copies every time.
    if (!call.A_newope && !ctx().STAMPAsemprecopie) call.A_ncopie = 1;
    // The printer makes the copies: the note is drawn once.
    if (run->printer) run->printer->Copies = std::max(1, qRound(call.A_ncopie));
    static const QStringList moduli{S("LC"), S("CC"), S("SN"), S("STANDARD")};
    if (!moduli.contains(call.A_MODULO) || call.A_ncopie < 1) return;
    // Before any drawing, so a refused document leaves no half-made page. The user has already
    // been told which row is at fault.
    if (!campi::codiciIvaNoti(call.A_RS2, *call.A_RS1)) return;
    // Must stay alive while the note is drawn, as Ddt keeps a reference to it.
    db::Recordset ditta = ctx().DBazienda->openRecordset(S(" SELECT * FROM vlm_ditt "));
    Ddt(call, ditta).stampa();
}

} // namespace velmo::printing
