#pragma once
// What the document layouts drawn on the preview's sheet share: the call, the sheet, and
// texts, labels and frames in the company's print colours.
#include "platform/context.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "printing/righe_stampa.h"
#include "printing/stampa_ricevuta.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace velmo::printing {

namespace campi {
class PrezzoRiga;
}

class Foglio {
protected:
    explicit Foglio(print::PrintCall& c) : c_(c), pic_(print::currentRun()->MIAimg) {}
    virtual ~Foglio() = default;

    // The page turn of every document: what a full page keeps above its foot (`piedePagina`:
    // the running totals, where the document goes on; left out with `conPiede` false), the page
    // stored, the sheet cleared, the next page's number, frame and heading (`pagina`), its rows
    // counted from nought.
    void voltaPagina(bool conPiede = true);
    virtual void piedePagina() {}
    virtual void pagina() = 0;

    void testo(const QString& t, long y, long x, qint32 colore) { print::STAMPAtesto(t, y, x, colore, c_.A_stavid, c_.A_MIAST); }
    void dato(const QString& t, long y, long x) { testo(t, y, x, ctx().COLOREstampadati); }
    void voce(const QString& t, long y, long x) { testo(t, y, x, ctx().COLOREstampavoci); }
    void box(long y1, long x1, long x2, long y2) {
        print::STAMPAlinea(y1, x1, x2, y2, ctx().COLOREstampabordo, 0, QStringLiteral("B"), c_.A_stavid, c_.A_MIAST);
    }
    // A data text cut to a column `larghezza` twips wide.
    void datoColonna(const QString& t, long y, long x, double larghezza) {
        print::STAMPAtestoColonna(t, y, x, larghezza, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
    }
    // A data text in a smaller type (down to 5 points) where it would run past `larghezza`,
    // cut when even that is too wide.
    void datoStretto(const QString& t, long y, long x, double larghezza) {
        print::STAMPAtestoColonna(t, y, x, larghezza, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST, 5);
    }
    // A party's name or address line, read whole: down to 8 points where it is long, cut only
    // past that.
    void datoIntero(const QString& t, long y, long x, double larghezza) {
        print::STAMPAtestoColonna(t, y, x, larghezza, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST, 8);
    }
    // Another delivery destination under the recipient, at 10 points; a longer one smaller,
    // then on two lines of 9 points closer up, clear of the box's rule: read whole.
    void destinazioneDiversa(const QString& t) {
        if (t.isEmpty()) return;
        pic_.font.size = 10;
        dato(QStringLiteral("Destinazione diversa"), 3250, 100);
        const double largo = pic_.Width - 520 - 100 - 60;
        const bool una = print::RIGHEcolonna(pic_.font, t, largo, 2, 8).righe.size() < 2;
        if (!una) pic_.font.size = 9;
        print::STAMPAtestoRighe(t, una ? 3500 : 3440, 100, largo, 2, 180, 8, ctx().COLOREstampadati, c_.A_stavid,
                                c_.A_MIAST);
        pic_.font.size = 10;
    }
    // The company lines from (x, y), each cut to `larghezza`, `passo` twips apart; a heading of
    // more lines than the room down to `fondo` holds closes up and, where it must, prints
    // smaller, so that it stays in its box. Returns the Y after the last line.
    long righeDitta(const QStringList& righe, long x, long y, double larghezza, long fondo, long passo = 250);
    // The company line at the foot of the page (INTESTAZIONEditta), whole, from X 50 to the frame's
    // right rule: in the surface's type where it fits, smaller down to the legible floor, else on
    // two lines between its parts, each whole on its line (a label never apart from its code).
    void piedeDitta(long y) {
        static constexpr long x = 50;
        print::STAMPAtestoRighe(ctx().INTESTAZIONEditta, y, x, pic_.Width - kMargineCornice - x, 2, 160,
                                print::kCorpoLeggibile, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST,
                                QStringLiteral(" - "));
    }
    // The room right of the document layouts' frame.
    static constexpr long kMargineCornice = 520;
    void righeFont() { pic_.font = print::Font{QStringLiteral("Courier New"), 8.5}; }
    // The headings of a layout's row table, and one of its rows, in the surface's font.
    void titoliColonne(const Tracciato& t, long y) { stampaTitoli(t, y, c_.A_stavid, c_.A_MIAST); }
    // True when the row took its second line (a cell carried there).
    bool rigaColonne(const Tracciato& t, const RigaStampa& r, long y) { return stampaRiga(t, r, y, c_.A_stavid, c_.A_MIAST); }
    static QString quantita(vb::Currency q) {
        return vb::Format(q, ctx().FORMATOquantita.isEmpty() ? QStringLiteral("0") : ctx().FORMATOquantita);
    }

    print::PrintCall& c_;
    print::Printer& pic_;
    int pagina_ = 1;
    int righePagina_ = 0;
};

// The receipts of one operation (a sale, a stock load): header (RS1), rows (RS2) and the
// summary figures; the heading boxes, the company block with the page number, and the cells
// of an article row.
class FoglioRicevuta : public Foglio {
protected:
    explicit FoglioRicevuta(print::PrintCall& c)
        : Foglio(c), testa_(*c.A_RS1), righe_(c.A_RS2), fig_(leggiRiepilogo(c.A_datiriepilogo)) {}

    // A page's frame, company block and heading, the rows starting under it.
    void pagina() override {
        intestazione();
        righeFont();
        y_ = kInizioRighe;
    }
    virtual void intestazione() = 0;
    // A full page keeps the running totals above its foot.
    void piedePagina() override { totali(150); }
    // The running totals, `passo` under the last row.
    virtual void totali(long passo) = 0;
    // Under the rows: the totals and the references, on a page of their own when the rows leave
    // less than `margine` above the summary box for them.
    void totaliERiferimenti(bool scontrino, long margine);
    // The references of the operation under the rows: delivery note, invoice and, with
    // `scontrino`, the fiscal receipt ("0" is none), each with its date when it has one.
    QStringList righeRiferimenti(bool scontrino) const;

    static constexpr long kInizioRighe = 2300;
    static constexpr long kFondo = 13500;
    static constexpr long kMargine = kMargineCornice;

    // Summary amounts: two decimals; summary quantities: the plain number ("3", "2,5").
    static QString importo(vb::Currency v) { return vb::Format(v.round(2), QStringLiteral("0.00")); }
    static QString numero(vb::Currency v) { return vb::Format(QVariant(v.round(2).toDouble()), QString()); }

    // Company box, rows box, the line under the column titles and the summary box.
    void riquadri();
    // The company lines and the page number.
    void ditta();
    // The code a row prints: the house code when the shop prints those and the article has one.
    static QString codiceStampa(const QString& codice, const QString& codiceCasa);
    // The row's price without VAT, before discounts, in the shop's price format.
    static QString prezzo(const campi::PrezzoRiga& pr);
    // The row's discounts at `x`, smaller and lower when three of them are there, and smaller
    // still (then cut) where they would run past `larghezza`.
    void sconti(const db::Recordset& r, long y, long x, double larghezza);
    // The row's amount: quantity by the discounted price without VAT.
    static QString ammontare(vb::Currency qta, const campi::PrezzoRiga& pr);

    db::Recordset& testa_;
    db::Recordset* righe_;
    RiepilogoRicevuta fig_;
    long y_ = 0;
    int totRighe_ = 0;
    vb::Currency totQta_;
};

// The copies of a receipt, each drawn from a new sheet (the printer makes one of each); one in
// preview. Nothing without a header row or for a layout not in `moduli`.
void stampaCopie(print::PrintCall& call, const QStringList& moduli, const std::function<void()>& copia);

} // namespace velmo::printing
