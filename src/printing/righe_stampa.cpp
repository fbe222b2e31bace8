/*
 * Turns a stored document row into drawn cells by way of a table of columns. A RigaStampa gathers
 * the row, its header, its article and its price; the makers in `colonne` build entries whose rule
 * reads that object; stampaTitoli and stampaRiga then walk the same table, which keeps headings
 * and cells in step. Both draw with the font the surface holds at that moment, so the caller sets
 * it first, and stampaRiga needs a current print run. Building a RigaStampa queries the article
 * archive once.
 */
#include "printing/righe_stampa.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "posting/righe_lista.h"
#include "posting/tipi_movimento.h"

namespace velmo::printing {

using namespace print;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// An unknown code gives back the default object: trovato false and empty strings. The shared
// columns cope with that, since the unit then prints "Nr" and the code column falls back to the
// row's own code.
ArticoloStampa articoloStampa(const QString& codice) {
    ArticoloStampa a;
    db::Recordset r = ctx().DBazienda->openRecordset(
        S("SELECT CODICECASA, VOLUME, UM, CODIVA, AUTORE FROM vlm_art WHERE CODICE = ?"), {codice});
    if (r.EOF_()) return a;
    a.trovato = true;
    a.codiceCasa = r[S("CODICECASA")].str();
    a.volume = r[S("VOLUME")].str();
    a.um = r[S("UM")].str();
    a.codiceIva = r[S("CODIVA")].str();
    a.autore = r[S("AUTORE")].str();
    return a;
}

// The members are initialised in the order they are declared, and that order matters: articolo is
// looked up with codice, and prezzo takes articolo's VAT code. The row and header are held by
// reference, so both recordsets must outlive this object and stay on the same record while it is
// used.
RigaStampa::RigaStampa(const db::Recordset& riga, const db::Recordset& testa)
    : riga(riga), testa(testa), codice(campi::txt(riga, S("CODICE"))), articolo(articoloStampa(codice)),
      prezzo(riga, testa, articolo.codiceIva), qta(campi::cur(riga, S("QUA"))),
      tqua(campi::txt(riga, S("TQUA")).toUpper()) {}

void stampaTitoli(const Tracciato& t, long y, const QString& modo, const QString& stampante) {
    for (const ColonnaRiga& c : t.colonne)
        if (!c.titolo.isEmpty()) STAMPAtesto(c.titolo, y, c.xTitolo, ctx().COLOREstampavoci, modo, stampante);
}

bool stampaRiga(const Tracciato& t, const RigaStampa& r, long y, const QString& modo, const QString& stampante) {
    print::Printer& pic = currentRun()->MIAimg;
    std::vector<TestoRiga> testi;
    testi.reserve(t.colonne.size());
    struct ACapo {
        QString testo;
        long x, sotto;
        double corpo;
    };
    // Candidates for the second line. They are laid out on the row's line like the others, and
    // whether they fit is known only after STAMPAriga has run.
    std::vector<ACapo> aCapo;
    for (const ColonnaRiga& c : t.colonne) {
        const Cella k = c.regola ? c.regola(r) : Cella{};
        if (k.testo.isEmpty()) continue;
        // The offset adds the cell's own lowering when the cell sets its size. Three discounts
        // from colonnaSconti give 150 + 25 = 175 twips below the row in 7 point; two give 150 in
        // the row's type.
        if (c.secondaRiga > 0)
            aCapo.push_back({k.testo, c.x, c.secondaRiga + (k.corpo > 0 ? k.abbassa : c.abbassa),
                             k.corpo > 0 ? k.corpo : c.corpo});
        TestoRiga e;
        e.testo = c.allinea == Allinea::Destra ? campi::dx(k.testo, c.caratteri) : k.testo;
        e.x = c.x;
        e.fisso = c.allinea == Allinea::Destra;
        // Size and lowering travel as a pair: a cell that gives no size also has its abbassa
        // ignored, and the column's two values apply.
        e.corpo = k.corpo > 0 ? k.corpo : c.corpo;
        e.abbassa = k.corpo > 0 ? k.abbassa : c.abbassa;
        e.grassetto = k.grassetto;
        e.larghezza = c.larghezza;
        // The floor is worked out from the size really used. A column without corpoMinimo gets
        // that size as its floor and so cannot shrink; one already smaller than kCorpoLeggibile
        // keeps its own size instead of being raised to it.
        const double corpo = e.corpo > 0 ? e.corpo : pic.font.size;
        // However small its column lets it go, never below what a customer reads.
        e.corpoMinimo = std::max(c.corpoMinimo > 0 ? std::min(c.corpoMinimo, corpo) : corpo,
                                 std::min(print::kCorpoLeggibile, corpo));
        // Stringe needs a width to shrink into; without one the cell is laid out as Riga.
        e.aPosto = c.adatta == Adatta::Stringe && c.larghezza > 0;
        testi.push_back(std::move(e));
    }
    // With no xFine the texts end 15 twips inside the frame's right side: a page 11900 wide gives
    // 11365.
    const long fine = t.xFine > 0 ? t.xFine : long(pic.Width) - 520 - 15;
    STAMPAriga(testi, y, t.xInizio, fine, 7, ctx().COLOREstampadati, modo, stampante);
    // A cell cut on the row's line goes whole onto its second line instead.
    bool sotto = false;
    for (const ACapo& a : aCapo) {
        if (!TOGLIEtagliato(a.testo, modo)) continue;
        // The font is copied and put back, so the next cell and the caller still find the row's
        // type.
        const print::Font f = pic.font;
        if (a.corpo > 0) pic.font.size = a.corpo;
        STAMPAtesto(a.testo, y + a.sotto, a.x, ctx().COLOREstampadati, modo, stampante);
        pic.font = f;
        sotto = true;
    }
    return sotto;
}

namespace colonne {

// With "A" the article's own code prints even when a house code exists.
QString codiceStampa(const QString& codice, const QString& codiceCasa) {
    return ctx().TIPOcodicestampa != QLatin1String("A") && !codiceCasa.isEmpty() ? codiceCasa : codice;
}

// The blanks between the last three are added whether or not a discount is there, and only the
// ends are trimmed: 10, 5, 0, 0 gives "10,00 5".
QString testoSconti(const db::Recordset& riga) {
    using campi::cur;
    using campi::sconto;
    const vb::Currency d1 = cur(riga, S("SCO1")), d2 = cur(riga, S("SCO2")), d3 = cur(riga, S("SCO3")),
                       d4 = cur(riga, S("SCO4"));
    return ((d1.isZero() ? QString() : sconto(d1, S("0.00")) + S(" ")) + sconto(d2, S("0")) + S(" ") +
            sconto(d3, S("0")) + S(" ") + sconto(d4, S("0")))
        .trimmed();
}

Cella sconti(const db::Recordset& riga, long abbassa) {
    Cella k(testoSconti(riga));
    using campi::cur;
    // The first three decide; the fourth is not looked at. Otherwise corpo stays 0 and the cell
    // takes the column's type.
    if (!cur(riga, S("SCO1")).isZero() && !cur(riga, S("SCO2")).isZero() && !cur(riga, S("SCO3")).isZero()) {
        k.corpo = 7;
        k.abbassa = abbassa;
    }
    return k;
}

QString etichettaOmaggio(const RigaStampa& r) {
    return posting::rigaOmaggio(r.tqua, r.articolo.um) ? S("Omaggio")
                                                      : posting::VEDETIPOoperazione(r.tqua, campi::txt(r.riga, S("TIPO")));
}

QString testoImporto(const RigaStampa& r) { return vb::Format(r.prezzo.importo(r.qta), S("0.00")); }

ColonnaRiga codice(long x, QString titolo, long xTitolo) {
    return {std::move(titolo), xTitolo, x,
            [](const RigaStampa& r) { return Cella(codiceStampa(r.codice, r.articolo.codiceCasa)); }};
}

ColonnaRiga um(long x, QString titolo, long xTitolo) {
    return {std::move(titolo), xTitolo, x, [](const RigaStampa& r) {
                const QString& u = r.articolo.um;
                return Cella(u.isEmpty() || u == QLatin1String("SS") ? S("Nr") : u);
            }};
}

ColonnaRiga quantita(long x, QString titolo, long xTitolo) {
    return {std::move(titolo), xTitolo, x,
            [](const RigaStampa& r) {
                const QString& f = ctx().FORMATOquantita;
                return Cella(posting::cifraRiga(r.riga, S("QUA"), f.isEmpty() ? S("0") : f));
            },
            Allinea::Destra, 9};
}

// No value and a zero price differ: nullopt leaves the cell blank, while zero is written by the
// pattern.
ColonnaRiga prezzo(long x, std::function<std::optional<vb::Currency>(const RigaStampa&)> unitario, QString titolo,
                   long xTitolo) {
    return {std::move(titolo), xTitolo, x,
            [unitario = std::move(unitario)](const RigaStampa& r) {
                const std::optional<vb::Currency> u = unitario(r);
                const QString& f = ctx().FORMATOprezzo;
                return u ? Cella(vb::Format(*u, f.isEmpty() ? S("0.00") : f)) : Cella();
            },
            Allinea::Destra, 11};
}

ColonnaRiga importo(long x, std::function<QString(const RigaStampa&)> testo, QString titolo, long xTitolo) {
    return {std::move(titolo), xTitolo, x, [testo = std::move(testo)](const RigaStampa& r) { return Cella(testo(r)); },
            Allinea::Destra, 12};
}

ColonnaRiga aliquota(long x, std::function<QString(const RigaStampa&)> testo, QString titolo, long xTitolo) {
    ColonnaRiga c{std::move(titolo), xTitolo, x,
                  [testo = std::move(testo)](const RigaStampa& r) { return Cella(testo(r)); }};
    c.corpo = 7;
    c.abbassa = 30;
    return c;
}

// No width is set, so the room runs up to the next text of the row. The 150 twips of secondaRiga
// are one row step, which the caller must add to its Y when stampaRiga returns true.
ColonnaRiga colonnaSconti(long x, std::function<bool(const RigaStampa&)> senza, QString titolo, long xTitolo) {
    ColonnaRiga c{std::move(titolo), xTitolo, x,
                  [senza = std::move(senza)](const RigaStampa& r) { return senza(r) ? Cella() : sconti(r.riga, 25); }};
    c.corpoMinimo = print::kCorpoLeggibile;
    c.secondaRiga = 150;
    return c;
}

} // namespace colonne

} // namespace velmo::printing
