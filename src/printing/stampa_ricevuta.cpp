/*
 * Prints a customer's receipt: the operation's rows over as many pages as they need, then a box
 * with the sales, bookings, payments and balance. STAMPAricprenot accepts only the known layouts
 * and hands a copy of the call to Ricevuta, whose stampa sets the limits and columns, draws the
 * first page, prints the rows and closes with the summary. Most summary figures come from one
 * tagged text, which leggiRiepilogo splits into single values; the others are read from the header
 * and the payment records. The methods share y_, the height of the last line written, and the line
 * counts that decide when a page turns.
 */
#include "printing/stampa_ricevuta.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "posting/iva.h"
#include "posting/tipi_movimento.h"
#include "printing/foglio.h"
#include "printing/stampa_fatture_campi.h"
#include "util/module1.h"

#include <algorithm>

namespace velmo::printing {

using namespace print;

namespace {

using util::DIVIDEdescrizione;
using util::VEDEimportopagamento;
using campi::cur;
using campi::dx;
using campi::sx;
using campi::txt;

QString S(const char* s) { return QString::fromUtf8(s); }

// Amounts of the summary box: two decimals, halves to even, never cut.
QString importo(vb::Currency v) { return vb::Format(v.round(2), S("0.00")); }
// Quantities of the summary box: the plain number, no trailing noughts ("3", "2,5").
QString numero(vb::Currency v) { return vb::Format(QVariant(v.round(2).toDouble()), QString()); }
// A missing or null field gives empty text, and a value that is not a date is printed as it stands
// rather than dropped.
QString data(const db::Recordset& rs, const QString& f, const QString& formato) {
    if (!rs.hasField(f) || rs[f].isNull()) return QString();
    const QDate d = rs[f].date();
    return d.isValid() ? vb::Format(d, formato) : rs[f].str();
}

} // namespace

// A tag that was not in the text reads as zero, so callers need no test before they calculate with
// it or print it.
vb::Currency RiepilogoRicevuta::operator[](char tag) const {
    auto it = valori.find(QChar::fromLatin1(tag));
    return it == valori.end() ? vb::Currency() : it->second;
}

// One figure other than zero among these tags is enough. cornice and riepilogo both ask this, so
// the headings of the used-books box and its values appear together or not at all.
bool RiepilogoRicevuta::usato() const {
    for (char t : {'5', '6', '7', '8', '9', 'A', 'B', 'C'})
        if (!(*this)[t].isZero()) return true;
    return false;
}

// Each value follows a mark made of "-?" and one tag character. In "-?C12,50-?83" the first mark
// is at 0 and the next at 8, so C takes min(12, 8 - 0 - 3) = 5 characters, "12,50", and 8 takes
// "3".
RiepilogoRicevuta leggiRiepilogo(const QString& testo) {
    RiepilogoRicevuta r;
    for (int p = testo.indexOf(S("-?")); p >= 0 && p + 2 < testo.size(); p = testo.indexOf(S("-?"), p + 1)) {
        const QChar tag = testo[p + 2].toUpper();
        if (r.valori.count(tag)) continue;  // the first occurrence counts
        // A negative value carries its sign in a thirteenth character, or inside the twelve
        // (the sales documents' string): the next tag is never part of it.
        int n = testo.mid(p + 3, 1) == QLatin1String("-") ? 13 : 12;
        // The search starts at p + 4 so that the minus sign of a negative value is not taken for
        // the start of the next mark.
        if (const int prossimo = testo.indexOf(S("-?"), p + 4); prossimo >= 0) n = std::min(n, prossimo - p - 3);
        QString v = testo.mid(p + 3, n).trimmed();
        v.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Text that is not a number is stored as zero, and it still blocks a later occurrence of
        // the same tag.
        r.valori[tag] = ok ? vb::Currency::fromDouble(d) : vb::Currency();
    }
    return r;
}

namespace {

// One receipt, built for a single print. It overrides pagina and piedePagina of Foglio, which draw
// a page's head and its foot.
class Ricevuta : public Foglio {
public:
    // The header recordset is dereferenced here, so it must exist; the rows and the payments may
    // be null and are tested where they are used. The company recordset is held by reference and
    // must outlive this object.
    Ricevuta(PrintCall& c, db::Recordset& ditta)
        : Foglio(c), ditta_(ditta), testa_(*c.A_RS1), righe_(c.A_RS2), mov_(c.A_RS4),
          modulo_(c.A_MODULO), fig_(leggiRiepilogo(c.A_datiriepilogo)) {}

    void stampa();

private:
    // The two layouts with the wider code column; "CEL" also prints the list of adopted books.
    bool ce() const { return modulo_ == QLatin1String("CE") || modulo_ == QLatin1String("CEL"); }
    // The layout ordered by movement type: "SPT" as the settings store it ("SNT" read the same).
    bool snt() const { return modulo_ == QLatin1String("SPT") || modulo_ == QLatin1String("SNT"); }
    QString ditta(int n) const { return c_.RIGHEintestazione.value(n); }
    QString cliente(int n) const { return c_.RIGHEdestinatario.value(n); }
    // The middle of the page, got by centring an empty text. Titles then subtract a fixed amount,
    // roughly half their own width.
    double centro() { return CENTRAtesto(QString(), c_.A_stavid, c_.A_MIAST); }
    bool cedole() const;

    void cornice();
    void intestazioneDitta();
    void testata();
    void pagina() override;
    void movimenti();
    // The rows' columns under their headings: "CE" with code and house code and its own
    // description and quantity columns.
    Tracciato tracciato();
    void riga(db::Recordset& r);
    void piedePagina() override;
    void totali();
    void adottati();
    void privacy();
    void riepilogo();

    db::Recordset& ditta_;
    db::Recordset& testa_;
    db::Recordset* righe_;
    db::Recordset* mov_;
    QString modulo_;
    RiepilogoRicevuta fig_;

    // Rows start under the rule at 2700 and must end above 11500, because the summary box begins
    // at 11600.
    static constexpr long kInizioRighe = 2700;
    static constexpr long kFondo = 11500;
    static constexpr long kMargine = 520;
    long y_ = 0;
    // riga sets this again for the layout in use, and the totals are placed by it so that they
    // stand under the quantity column.
    long xQta_ = 5000;
    long xSeconda_ = 2180;
    int limiteRighe_ = 58;
    // Counts the lines of the whole receipt and is not reset at a page turn, unlike the count that
    // drives the turn.
    int stampate_ = 0;
    Tracciato colonne_;
    vb::Currency totQta_, qtaOggi_;
    QString tipoPrec_;
};

// Decides whether the third accounting figure is "Cedole" or "Buono". A BUONO of "N" is not
// numeric and gives true; "0" gives true only with a VALCEDVERSATI other than zero; "5" gives
// false. The heading in cornice and the amount in riepilogo both rely on this answer, so they must
// keep using the same test.
bool Ricevuta::cedole() const {
    const QString buono = txt(testa_, S("BUONO"));
    if (!vb::IsNumeric(buono)) return true;
    const bool cedNullo = !testa_.hasField(S("VALCEDVERSATI")) || testa_[S("VALCEDVERSATI")].isNull();
    return !cedNullo && !cur(testa_, S("VALCEDVERSATI")).isZero() && vb::CDbl(buono) == 0;
}

// Draws the fixed part of a page. The column titles come from colonne_, which stampa must have
// filled before the first page.
void Ricevuta::cornice() {
    const long R = pic_.Width - kMargine;
    pic_.font.size = 9.75;
    pic_.font.bold = false;
    box(100, 70, R, 2300);
    box(2400, 70, R, kFondo);
    box(kInizioRighe, 70, R, kInizioRighe);
    box(11600, 70, R, 15500);
    titoliColonne(colonne_, 2450);

    voce(S("Vendite"), 11700, 100);
    voce(S("Prenotazioni"), 11700, 3500);
    voce(S("Ultimi Pagamenti"), 11700, 6500);
    voce(S("Q.tà"), 11950, 100);
    voce(S("Importo"), 11950, 800);
    voce(S("Q.tà"), 11950, 3500);
    voce(S("Importo"), 11950, 4300);

    if (fig_.usato()) {
        voce(S("Riepilogo usato"), 12800, static_cast<long>(centro()) - 1200);
        voce(S("Vendite"), 13050, 100);
        voce(S("Prenotazioni"), 13050, 2500);
        voce(S("Acquisto"), 13050, 5000);
        voce(S("C/to Vendita"), 13050, 7500);
        // Quantity and amount alternate, a pair for each of the four headings above.
        const long x[] = {100, 700, 2500, 3200, 5000, 5700, 7500, 8200};
        for (int i = 0; i < 8; ++i) voce(i % 2 ? S("Importo") : S("Q.tà"), 13300, x[i]);
        // The sign of C minus 8 picks the heading, and riepilogo prints the bare amount below it.
        // With C 10 and 8 at 25 the result is -15: "Vs Credito usato" over 15,00.
        voce(fig_['C'] - fig_['8'] < vb::Currency() ? S("Vs Credito usato") : S("Ns Credito usato"), 13300, 9200);
    }

    voce(S("Riepilogo contabile"), 14000, static_cast<long>(centro()) - 1200);
    voce(S("Da pagare"), 14250, 100);
    voce(S("Pagato"), 14250, 1500);
    voce(cedole() ? S("Cedole") : S("Buono"), 14250, 2600);
    voce(S("Usato cliente"), 14250, 3700);
    voce(S("Rimborsi"), 14250, 5500);
    voce(S("Buono Int."), 14250, 6800);
    pic_.font.bold = true;
    voce(S("Differenza"), 14250, 8500);
    pic_.font.bold = false;
}

void Ricevuta::intestazioneDitta() {
    if (ditta(13).trimmed().toUpper() == QLatin1String("NO")) return;
    QStringList righe{ditta(1), ditta(2), ditta(3) + S(" ")};
    const QString piva = ditta(4).trimmed(), cf = ditta(5).trimmed();
    righe << (piva.isEmpty() || cf.isEmpty() || piva.compare(cf, Qt::CaseInsensitive) == 0 ? ditta(6)
                                                                                         : S("Partita Iva ") + piva);
    if (!ditta(9).isEmpty()) righe << ditta(9);
    if (ditta(12).size() > 35)
        righe << ditta(11) << ditta(10);
    else if (!ditta(12).isEmpty())
        righe << ditta(12);
    // Left of the customer's block (X 6500), above the school line's letters (Y 1850) in the
    // company box.
    righeDitta(righe, 100, 100, 6300, 1890);
}

// Writes the customer's block from X 6500 downwards. Lines are skipped when their data is empty
// and y moves only for those written, so the block has no holes.
void Ricevuta::testata() {
    const long x = 6500;
    long y = 100;
    const double largo = pic_.Width - kMargine - x - 60;
    pic_.font.size = 12;
    datoColonna(S("Operazione ") + txt(testa_, S("OPERAZIONE")) + S(" del ") + data(testa_, S("DATA"), S("dd/mm/yyyy")), y, x, largo);
    y += 250;
    datoColonna(S("Stampa del ") + vb::Format(ctx().DATAlavoro, S("dd/mm/yyyy")), y, x, largo);
    // The customer's name and address whole, smaller where a line is long.
    for (const QString& l : campi::righeNome(cliente(1), cliente(2))) datoIntero(l, y += 250, x, largo);
    if (!cliente(3).isEmpty()) datoIntero(cliente(3), y += 250, x, largo);
    const QString citta =
        (cliente(4) != QLatin1String("0") ? cliente(4) + S(" ") + cliente(5) : cliente(5)).trimmed();
    if (!citta.isEmpty()) datoIntero(citta, y += 250, x, largo);
    if (!cliente(8).isEmpty()) datoColonna(S("Tel. ") + cliente(8), y + 250, x, largo);

    const QString scuola = txt(testa_, S("SCUOLA"));
    if (!scuola.isEmpty()) {
        db::Recordset sc =
            ctx().DBazienda->openRecordset(S("SELECT ISTITUTO FROM vlm_sc WHERE CODICEISTI = ?"), {scuola});
        // A school code that is no longer in the table still prints, with an empty name before it.
        QString l = S("Scuola ") + (sc.EOF_() ? QString() : sc[S("ISTITUTO")].str().trimmed()) + S(" (") + scuola + S(") ");
        const QString classe = txt(testa_, S("CLASSE")), sezione = txt(testa_, S("SEZIONE"));
        if (!classe.isEmpty()) {
            l += S("  Classe ") + classe;
            if (!sezione.isEmpty()) l += S(" Sezione ") + sezione;
        }
        datoColonna(l, 1850, 100, pic_.Width - kMargine - 160);
    }
    // On the print-date line, which is short: the customer's lines may run as far as X 9800.
    if (righe_ && righe_->RecordCount() > limiteRighe_) dato(S("Pagina %1").arg(pagina_), 350, 9800);
}

// Draws a complete page head and puts y_ back to the top of the rows. Sizes and bold are set
// before each part because the part before leaves its own behind.
void Ricevuta::pagina() {
    cornice();
    pic_.font.bold = true;
    pic_.font.size = 12;
    intestazioneDitta();
    pic_.font.bold = false;
    pic_.font.size = 12;
    testata();
    y_ = kInizioRighe;
}

// Foot of a page that is followed by another: the totals are those reached so far, since the
// counters run on through the receipt. The last page gets its totals and message from movimenti
// instead.
void Ricevuta::piedePagina() {
    if (ctx().STAMPAtotalequantita) {
        y_ += 150;
        voce(S("Totale righe ") + QString::number(stampate_), y_, 100);
        voce(S("Totale Q.tà"), y_, xQta_ - 1500);
        dato(dx(quantita(totQta_), 9), y_, xQta_);
    }
    const QString messaggio = txt(ditta_, S("MESSVE"));
    if (!messaggio.isEmpty()) {
        y_ += 200;
        voce(messaggio, y_, 100);
    }
}

// Used copies: these rows leave the price and discount columns empty and show their net price in a
// column of its own.
bool usato(const RigaStampa& r) {
    return r.tqua == QLatin1String("AU") || r.tqua == QLatin1String("VU") || r.tqua == QLatin1String("DU");
}
// Gifts: they show no discount and no amount.
bool omaggio(const RigaStampa& r) { return r.tqua == QLatin1String("OC"); }

// Builds the columns once per receipt; titles and rows both read the result, so a heading cannot
// drift from its values. The widths and the positions of description and quantity are worked out
// again in riga for the second description line and the totals, and the two must be changed
// together.
Tracciato Ricevuta::tracciato() {
    const Context& x = ctx();
    const bool ce = this->ce(), snt = this->snt();
    // A quantity format of at most one character means whole numbers. The "CE" quantity then needs
    // 6 characters instead of 9, and the description grows from 22 to 25.
    const bool interi = x.FORMATOquantita.size() <= 1;
    const int larghezza = ce ? (interi ? 25 : 22) : 28;
    const QString formatoPrezzo = x.FORMATOprezzo.isEmpty() ? S("0.00") : x.FORMATOprezzo;
    // After the discounts the row goes on in the amounts' type; a gift's in the row's own.
    auto dopo = [](const RigaStampa& r, QString t) {
        Cella k(std::move(t));
        if (!omaggio(r)) k.corpo = 8.5;
        return k;
    };
    ColonnaRiga codice{S("Articolo"), 100, 100, [ce](const RigaStampa& r) {
                           const QString& casa = r.articolo.codiceCasa;
                           // The code is cut to 11 characters so that the house code after it
                           // starts at the same place on each row.
                           if (ce) return Cella(casa.isEmpty() ? r.codice : sx(r.codice.left(11), 11) + casa);
                           return Cella(colonne::codiceStampa(r.codice, casa));
                       }};
    const long xDescr = ce ? 2800 : 2180;
    ColonnaRiga descrizione{S("Descrizione"), xDescr, xDescr, [larghezza](const RigaStampa& r) {
                                // Takes only the first part of a long description; riga asks for
                                // part "2" with the same width, so no words are lost or repeated
                                // between the two.
                                return Cella(DIVIDEdescrizione(txt(r.riga, S("DESCRIZ")), larghezza, QString(), S("1")));
                            }};
    ColonnaRiga qta = colonne::quantita(5000, S("Q.tà"), 5500);
    if (ce) {
        qta.x = interi ? 5300 : 4900;
        qta.caratteri = interi ? 6 : 9;
    } else {
        // Every row shows its quantity, nought where it has none.
        qta.regola = [](const RigaStampa& r) { return Cella(quantita(r.qta)); };
    }
    // A price format of four characters, such as "0.00", allows a narrower column of 9 characters
    // that starts further right, at 6200 instead of 5900.
    const bool stretto = ce && x.FORMATOprezzo.size() == 4;
    ColonnaRiga prezzo{S("Prezzo"), 6400, stretto ? 6200 : 5900, [formatoPrezzo](const RigaStampa& r) {
                           return usato(r) ? Cella() : Cella(vb::Format(r.prezzo.scorporato(false, false), formatoPrezzo));
                       },
                       Allinea::Destra, stretto ? 9 : 11};
    const ColonnaRiga sconti =
        colonne::colonnaSconti(7550, [](const RigaStampa& r) { return omaggio(r) || usato(r); }, S("Sco"), 7550);
    ColonnaRiga importo{S("Importo"), 8050, 7500, [dopo](const RigaStampa& r) {
                            if (omaggio(r)) return Cella();
                            return dopo(r, colonne::testoImporto(r));
                        },
                        Allinea::Destra, 12};
    // A used copy's price is its net price, after the amount.
    ColonnaRiga prezzoUsato{QString(), 0, 5900, [dopo](const RigaStampa& r) {
                                // Shares X 5900 with the normal price. The two never collide,
                                // because the price column returns an empty cell for the very rows
                                // that this one fills.
                                if (!usato(r)) return Cella();
                                return dopo(r, vb::Format(omaggio(r) ? vb::Currency() : r.prezzo.unitario(), S("0.00")));
                            },
                            Allinea::Destra, 11};
    // A booking whose STATO is "*" is already in its envelope and says so here. Bookings are bold,
    // except in the layout that already sets the movement types apart with a gap.
    ColonnaRiga tipo{S("Tipo"), 9350, 9000, [dopo, snt](const RigaStampa& r) {
                         const bool prenotazione = r.tqua == QLatin1String("VP");
                         Cella k = dopo(r, prenotazione && txt(r.riga, S("STATO")).toUpper() == QLatin1String("*")
                                               ? S("Pren.Busta")
                                               : posting::VEDETIPOoperazione(r.tqua, txt(r.riga, S("TIPO"))));
                         k.grassetto = prenotazione && !snt;
                         return k;
                     }};
    ColonnaRiga giorno{S("Data"), 10350, 10200,
                       [dopo](const RigaStampa& r) { return dopo(r, data(r.riga, S("DATAOP"), S("dd/mm/yy"))); }};
    return {{codice, descrizione, qta, prezzo, sconti, importo, prezzoUsato, tipo, giorno}};
}

// Prints one row at y_, which the caller has already moved down, then adds it to the totals and
// turns the page if little room is left.
void Ricevuta::riga(db::Recordset& r) {
    const Context& x = ctx();
    const bool ce = this->ce();
    const double base = ce ? 9 : 8.5;
    pic_.font = print::Font{S("Courier New"), base};
    const QString codice = txt(r, S("CODICE"));
    // A row without a code is plain text: it counts as a line, but adds no quantity and has no
    // columns.
    if (codice.isEmpty()) {
        dato(txt(r, S("DESCRIZ")), y_, 100);
        ++righePagina_;
        ++stampate_;
        return;
    }
    const QString T = txt(r, S("TQUA")).toUpper();
    if (snt()) {
        // The first row only records its type, so no gap opens above it. With types VE, VE, VP the
        // third row stands 150 + 200 = 350 below the second.
        if (tipoPrec_.isEmpty()) tipoPrec_ = T;
        if (T != tipoPrec_) {
            y_ += 200;
            tipoPrec_ = T;
        }
    }
    const bool interi = x.FORMATOquantita.size() <= 1;
    const int larghezza = ce ? (interi ? 25 : 22) : 28;
    xSeconda_ = ce ? 2800 : 2180;
    xQta_ = ce ? (interi ? 5300 : 4900) : 5000;
    const RigaStampa rs(r, testa_);
    const bool sotto = rigaColonne(colonne_, rs, y_);
    // The second description line follows the size of the row's end: a gift keeps the base size,
    // the others use 8.5.
    pic_.font.size = omaggio(rs) ? base : 8.5;
    totQta_ += rs.qta;
    // Only sales rows dated on the working day go into the "di cui consegnate oggi" figure;
    // bookings and older deliveries stay out.
    const QString tquaCosi = txt(r, S("TQUA"));
    if ((tquaCosi == QLatin1String("VE") || tquaCosi == QLatin1String("VU")) && r.hasField(S("DATAOP")) &&
        !r[S("DATAOP")].isNull() && r[S("DATAOP")].date() == x.DATAlavoro)
        qtaOggi_ += rs.qta;

    const QString seconda = DIVIDEdescrizione(txt(r, S("DESCRIZ")), larghezza, QString(), S("2"));
    // The second line is also taken when rigaColonne reports that a cell ran over, even if the
    // description has no second part.
    if (!seconda.isEmpty() || sotto) {
        ++righePagina_;
        y_ += 150;
        if (!seconda.isEmpty()) dato(seconda, y_, xSeconda_);
    }
    // Two lines are kept in reserve because the next row may need both. With a limit of 58 the
    // page turns once righePagina_ reaches 56.
    if (righePagina_ + 2 >= limiteRighe_ || CONTROLLAfinepagina(kFondo, y_)) voltaPagina();
    ++righePagina_;
    ++stampate_;
}

// Prints the rows, then on the last page the totals, the adopted books, the shop's message and the
// privacy text. It must run before riepilogo, which writes into the box below on that same page.
void Ricevuta::movimenti() {
    if (righe_ && !(righe_->EOF_() && righe_->BOF())) {
        righe_->MoveFirst();
        if (righe_->EOF_()) return;
    }
    y_ = kInizioRighe;
    tipoPrec_.clear();
    const Context& x = ctx();
    const bool giorno = fig_.soloGiorno();
    if (giorno) {
        y_ += 50;
        pic_.font = print::Font{S("Courier New"), 8.5};
        voce(S("Movimenti del giorno ") + vb::Format(x.DATAlavoro, S("dd/mm/yyyy")), y_, 100);
        y_ += 50;
    }
    if (righe_ && !(righe_->EOF_() && righe_->BOF())) {
        for (; !righe_->EOF_(); righe_->MoveNext()) {
            db::Recordset& r = *righe_;
            // In a receipt for the day alone, only rows with a valid date other than the working
            // day are dropped; a row without a date is still printed.
            if (giorno && r.hasField(S("DATAOP")) && !r[S("DATAOP")].isNull()) {
                const QDate d = r[S("DATAOP")].date();
                if (d.isValid() && d != x.DATAlavoro) continue;
            }
            if (txt(r, S("DASTAMP")).toUpper() == QLatin1String("N")) continue;
            // "RE" rows are deleted bookings; adottati leaves them out of its check as well.
            if (txt(r, S("TQUA")).toUpper() == QLatin1String("RE")) continue;
            y_ += 150;
            riga(r);
        }
    }
    CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
    if (x.STAMPAtotalequantita) {
        y_ += 150;
        voce(S("Totale righe ") + QString::number(stampate_), y_, 100);
        voce(S("Totale Q.tà"), y_, xQta_ - 1500);
        dato(dx(quantita(totQta_), 9), y_, xQta_);
        if (!qtaOggi_.isZero()) {
            y_ += 150;
            pic_.font.bold = true;
            // Stands 2650 left of the quantity instead of 1500, because this label is longer than
            // the one above.
            voce(S("di cui consegnate oggi "), y_, xQta_ - 2650);
            dato(dx(quantita(qtaOggi_), 9), y_, xQta_);
        }
    }
    pic_.font.bold = false;
    if (modulo_ == QLatin1String("SNA") || modulo_ == QLatin1String("CEL")) adottati();
    pic_.font.bold = false;
    const QString messaggio = txt(ditta_, S("MESSVE"));
    // The message has a fixed height, which is why adottati stops its list at 10450 when there is
    // one.
    if (!messaggio.isEmpty()) voce(messaggio, 10600, 100);
    if (c_.A_privacy) privacy();
    pic_.font.size = 8.25;
}

// Lists the books adopted by the customer's class that the operation does not move yet, continuing
// from the y_ where the rows ended. Without a school, or without adoptions for the class, not even
// the heading is printed.
void Ricevuta::adottati() {
    const QString scuola = txt(testa_, S("SCUOLA"));
    if (scuola.isEmpty()) return;
    db::Database& db = *ctx().DBazienda;
    // One line per adopted book: the stock counters of the stores play no part in the list.
    // The priority is a short text: "10" comes after "9".
    db::Recordset ado = db.openRecordset(
        S("SELECT vlm_rad.*, vlm_art.CODICE AS ARTCODICE, vlm_art.CODICECASA, vlm_art.CODMAT, vlm_art.CODICEPRO, "
          "vlm_art.AUTORE, vlm_art.DESCRIZ, vlm_art.VOLUME FROM vlm_rad LEFT JOIN vlm_art ON vlm_rad.CODICELIB = "
          "vlm_art.CODICE WHERE vlm_rad.scuola = ? AND vlm_rad.classe = ? ORDER BY CAST(vlm_rad.PRIORITA AS INTEGER), vlm_rad.PRIORITA"),
        {scuola, txt(testa_, S("CLASSE"))});
    if (ado.EOF_()) return;
    const QString sezione = txt(testa_, S("SEZIONE")).toUpper();
    // The list goes to a new page rather than over the message and the privacy text.
    const long limite = !txt(ditta_, S("MESSVE")).isEmpty()                                  ? 10450
                        : c_.A_privacy && !txt(ditta_, S("TESTOPRIVACY")).isEmpty() ? 10850
                                                                                          : kFondo - 150;
    // Kept as a function because the title and headings are needed again after each page turn,
    // where pagina draws only the frame of the rows.
    auto intestazioni = [&] {
        pic_.font = print::Font{S("Courier New"), 8.25};
        y_ += 200;
        pic_.font.bold = true;
        dato(S("Elenco dei libri adottati non movimentati"), y_, static_cast<long>(centro()) - 2500);
        pic_.font.bold = false;
        y_ += 150;
        const std::pair<const char*, long> titoli[] = {{"Materia", 100},    {"Codice", 1250},       {"Editore", 2700},
                                                      {"Autore", 3950},     {"Descrizione", 4800}, {"Sezioni", 8350},
                                                      {"NPC", 10800}};
        for (const auto& [t, x] : titoli) dato(S(t), y_, x);
    };
    intestazioni();
    const QString operazione = txt(testa_, S("OPERAZIONE"));
    for (; !ado.EOF_(); ado.MoveNext()) {
        const QString libro = txt(ado, S("codicelib"));
        // A book counts as moved by any row of the operation that still stands: a booking
        // deleted from it leaves the book to be booked, so it is listed.
        db::Recordset mosso = db.openRecordset(
            S("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND CODICE = ? "
              "AND UPPER(COALESCE(TQUA, '')) <> 'RE' LIMIT 1"),
            {operazione.toLongLong(), libro});
        if (!mosso.EOF_()) continue;
        QString sezioni;
        // The sections are spread over nineteen fields and joined into one text, so fields A, B
        // and C become "ABC" and a single search finds the customer's section.
        for (int i = 1; i <= 19; ++i) sezioni += txt(ado, QStringLiteral("S%1").arg(i));
        sezioni = sezioni.toUpper();
        auto primo = [&](const char* f) {
            const QString v = txt(ado, S(f));
            return v.isEmpty() ? S("-") : v.left(1).toUpper();
        };
        // One letter for each of the three fields, with a dash for an empty one: "S", nothing and
        // "N" give "S-N".
        const QString npc = primo("NUOVAADO") + primo("INPOSSESSO") + primo("CONSIGLIAT");
        // An adoption without sections holds for the whole class, as does "TUTTE". A customer
        // without a section sees all the adoptions, since an empty text is contained in any other.
        const bool elencato = libro.isEmpty() || sezioni.contains(sezione) || sezioni == QLatin1String("TUTTE") ||
                              sezioni.trimmed().isEmpty();
        if (!elencato) continue;

        // Tested before the line is written: with a limit of 10450, a line at 10300 allows one
        // more and the next goes to a new page.
        if (y_ + 150 > limite) {
            voltaPagina(false);
            intestazioni();
        }
        y_ += 150;
        pic_.font = print::Font{S("Courier New"), 8.25};
        QString materia;
        if (const QString m = txt(ado, S("CODMAT")); !m.isEmpty()) {
            db::Recordset a = db.openRecordset(S("SELECT DES FROM vlm_alt WHERE TIP = 'MA' AND COD = ?"), {m});
            // When the table has no such subject the bare code is printed, so the column still
            // says something; the publisher below works the same way.
            materia = a.EOF_() ? m : a[S("DES")].str();
        }
        dato(materia.left(10), y_, 100);
        // As in the rows: the article's code where it has no house code.
        const QString casa = txt(ado, S("CODICECASA"));
        dato(ctx().TIPOcodicestampa == QLatin1String("A") || casa.isEmpty() ? txt(ado, S("ARTCODICE")) : casa, y_, 1250);
        QString editore;
        if (const QString p = txt(ado, S("CODICEPRO")); !p.isEmpty()) {
            db::Recordset e = db.openRecordset(S("SELECT DESCRIZ FROM vlm_pro WHERE CODICE = ?"), {p});
            editore = e.EOF_() ? p : e[S("DESCRIZ")].str().left(10);
        }
        dato(editore, y_, 2700);
        dato(txt(ado, S("AUTORE")).left(7), y_, 3950);
        QString titolo = txt(ado, S("DESCRIZ")).left(28);
        // At most 28 characters of title, three of separator and three of volume: 34 in all, to
        // stay clear of the sections at X 8350.
        if (const QString v = txt(ado, S("VOLUME")); !v.isEmpty()) titolo += S(" / ") + v.left(3);
        dato(titolo, y_, 4800);
        dato(sezioni, y_, 8350);
        dato(npc, y_, 10800);
    }
}

// The text sits at the foot of the rows' box, and stampa takes three lines off the page for it.
// From 200 characters on it is cut by position into 100, 100 and 105, so words may split and at
// most 305 characters appear.
void Ricevuta::privacy() {
    const QString t = txt(ditta_, S("TESTOPRIVACY"));
    if (t.isEmpty()) return;
    pic_.font.size = 8;
    if (t.trimmed().size() < 200) {
        dato(t, 11000, 150);
        return;
    }
    dato(t.mid(0, 100).trimmed(), 11000, 150);
    dato(t.mid(100, 100).trimmed(), 11150, 150);
    dato(t.mid(200, 105).trimmed(), 11300, 150);
}

// Fills the boxes that cornice drew on the current page. Heights and positions are fixed and
// repeat those of the headings there, so a heading and its value have to be moved together.
void Ricevuta::riepilogo() {
    pic_.font = print::Font{S("Courier New"), 8.25};
    long y = 12200;
    dato(numero(fig_['1']), y, 100);
    dato(sx(importo(fig_['2']), 8), y, 1000);
    dato(numero(fig_['3']), y, 3500);
    dato(sx(importo(fig_['4']), 8), y, 4500);
    // The part of the bookings already in the envelope, under the booking figures: R is the
    // quantity and Q the amount.
    if (!fig_['Q'].isZero() || !fig_['R'].isZero()) {
        dato(S("Di cui busta"), y + 200, 2000);
        dato(sx(vb::Format(fig_['R'], S("0.00")), 8), y + 200, 3500);
        dato(sx(vb::Format(fig_['Q'], S("0.00")), 8), y + 200, 4500);
    }

    // The last payments, newest first: three a column, two columns; the older ones summed.
    long x = 6500;
    int conta = 0;
    vb::Currency pagato, altre;
    // The first payment stands at 11950, one step under its heading at 11700, and both columns
    // start from there.
    const long primaRiga = y - 250;
    y = primaRiga;
    if (mov_ && !(mov_->EOF_() && mov_->BOF())) {
        // Walks backwards from the last record, so the order of the recordset decides which
        // payments count as the latest.
        for (mov_->MoveLast(); !mov_->BOF(); mov_->MovePrevious()) {
            db::Recordset& m = *mov_;
            if (!m.hasField(S("TCLIFOR")) || m[S("TCLIFOR")].isNull() || m[S("DAVISUALIZZARE")].isNull()) continue;
            if (txt(m, S("TCLIFOR")).toUpper() != QLatin1String("O") ||
                txt(m, S("DAVISUALIZZARE")).toUpper() != QLatin1String("S"))
                continue;
            const QString sezione = txt(m, S("SEZIONE")).toUpper();
            QString tipoRiga = txt(m, S("TIPORIGA")).toUpper();
            // The paid total is taken before the filters below, so a movement that is not listed
            // as a payment still counts in it: section D adds and section A subtracts.
            if (sezione == QLatin1String("A")) pagato -= VEDEimportopagamento(m);
            else if (sezione == QLatin1String("D")) pagato += VEDEimportopagamento(m);
            static const QStringList senzaPagamento{S("CV"), S("BA"), S("BU"), S("BR"), S("RC")};
            // Movements made by these automatisms lose their row type, and with it their place in
            // the list.
            if (senzaPagamento.contains(txt(m, S("TIPOAUTOMATISMO")).toUpper())) tipoRiga.clear();
            if (tipoRiga != QLatin1String("P")) continue;
            const vb::Currency imp = cur(m, S("IMPORTODOC")).round(2);
            // With eight payments, three go at X 6500, three at X 8800, and the last two met, the
            // oldest, are summed under "Altre date".
            if (conta >= 3 && x == 8800) {
                altre += imp;
                continue;
            }
            if (++conta == 4) {
                conta = 1;
                x = 8800;
                y = primaRiga;
            }
            dato(data(m, S("DATAINS"), S("dd/mm/yy")), y, x);
            dato(dx(importo(imp), 10), y, x + 800);
            y += 250;
        }
        // The loop ends before the first record; the recordset is put back on a valid one.
        mov_->MoveFirst();
    }
    if (!altre.isZero()) {
        voce(S("Altre date"), 12700, 8800);
        dato(sx(vb::Format(altre, S("0.00")), 10), 12700, 10350);
    }

    if (fig_.usato()) {
        y = 13550;
        // Writes a quantity and its amount on one line. It takes y by reference, so the height set
        // just above applies to the four calls.
        auto coppia = [&](char q, char v, long xq, long xv) {
            dato(numero(fig_[q]), y, xq);
            dato(sx(importo(fig_[v]), 8), y, xv);
        };
        coppia('B', 'C', 100, 1100);
        coppia('5', '6', 2500, 3600);
        coppia('7', '8', 5000, 6100);
        coppia('9', 'A', 7500, 8600);
        vb::Currency saldo = fig_['C'] - fig_['8'];
        // Only the size is printed, since the heading in cornice already says whose credit it is.
        if (saldo < vb::Currency()) saldo = vb::Currency() - saldo;
        dato(dx(importo(saldo), 8), y, 9950);
    }

    y = 14500;
    dato(importo(fig_['G']), y, 100);
    dato(importo(pagato), y, 1500);
    // Uses the same test as the heading, so the amount of the coupons never stands under "Buono"
    // or the reverse.
    dato(importo(cedole() ? cur(testa_, S("VALCEDVERSATI")) : cur(testa_, S("TOTALEB"))), y, 2600);
    dato(sx(importo(fig_['C']), 8), y, 3700);
    dato(importo(cur(testa_, S("RIMBORSO"))), y, 5500);
    dato(importo(cur(testa_, S("BUONOINT"))), y, 6800);
    pic_.font.bold = true;
    // The words carry the sign: a figure of -12,5 prints as 12,50 with "Vs credito", a positive
    // one gets "Ns credito", and zero stands alone.
    const vb::Currency diff = fig_['M'];
    if (diff > vb::Currency())
        dato(sx(importo(diff), 8) + S(" Ns credito"), y, 8500);
    else if (diff < vb::Currency())
        dato(importo(vb::Currency() - diff) + S(" Vs credito"), y, 8500);
    else
        dato(sx(importo(diff), 8), y, 8500);
    pic_.font.bold = false;

    y += 100 + 250;
    const vb::Currency precedente = fig_['O'], riscosso = fig_['N'], cauzione = fig_['L'];
    if (!precedente.isZero()) {
        dato(precedente > vb::Currency()
                 ? S("(Ns credito anno precedente € ") + vb::Format(precedente, S("0.00")) + S(")")
                 : S("(Ns debito anno precedente € ") + vb::Format(vb::Currency() - precedente, S("0.00")) + S(")"),
             y, 100);
    }
    if (!riscosso.isZero())
        dato(S("Importo riscosso (in questo momento) € ") + vb::Format(riscosso, S("0.00")), y, 5500);
    // The previous year's balance and the amount just collected share the line at 14850, at X 100
    // and 5500. Only the first is in the way of the texts below, so only it moves them down, to
    // 15050.
    if (!precedente.isZero()) y += 200;
    if (!cauzione.isZero()) {
        dato(S("Cauzione versata per le prenotazioni € ") + vb::Format(cauzione, S("0.00")), y, 100);
        y += 250;
    }
    const vb::Currency buono = cur(testa_, S("TOTALEB")).round(2);
    if (!buono.isZero()) {
        // An empty BUONO counts like "N": the voucher is still to be handed over.
        const QString b = txt(testa_, S("BUONO")).toUpper();
        dato(S("Importo buono di € ") + importo(buono) +
                 (b == QLatin1String("N") || b.isEmpty() ? S(" da consegnare ") : S(" consegnato ")),
             y, 100);
    }

    dato(S("Firma per ricevuta") + QString(44, QLatin1Char('_')), 15200, 4500);
    pic_.font.size = 7;
    const QString datiDitta = txt(ditta_, S("STAMPADATIDITTA")).trimmed();
    // The company's details go under the frame, whose foot is at 15500, unless the shop has set a
    // value other than "0".
    if (datiDitta == QLatin1String("0") || datiDitta.isEmpty()) piedeDitta(15600);
    pic_.font.size = 10;
}

// Runs the whole print in an order that matters: the line limit and the columns must be ready
// before pagina, because the page head uses both. With privacy text, message and quantity total
// all present the limit is 58 - 3 - 1 - 1 = 53.
void Ricevuta::stampa() {
    if (righe_ && !(righe_->EOF_() && righe_->BOF())) righe_->MoveFirst();
    righePagina_ = 0;
    limiteRighe_ = 58;
    stampate_ = 0;
    totQta_ = qtaOggi_ = vb::Currency();
    if (!txt(ditta_, S("TESTOPRIVACY")).isEmpty() && c_.A_privacy) limiteRighe_ -= 3;
    if (!txt(ditta_, S("MESSVE")).isEmpty()) --limiteRighe_;
    if (ctx().STAMPAtotalequantita) --limiteRighe_;
    colonne_ = tracciato();
    pic_.Cls();
    pagina_ = 1;
    pagina();
    movimenti();
    riepilogo();
}

} // namespace

void STAMPAricprenot(PrintCall& call) {
    if (!currentRun() || !call.A_RS1 || call.A_RS1->EOF_()) return;
    // A copy is used so that the tidied layout name does not change the caller's data. The layout
    // tests in Ricevuta compare exact capitals and depend on this step.
    PrintCall c = call;
    c.A_MODULO = call.A_MODULO.trimmed().toUpper();
    // "SPT" and "SNT" put a gap between movement types, "SNA" and "CEL" add the adopted books,
    // "CE" and "CEL" have their own columns; the others print the plain layout. An unknown name
    // stops with a message before a page is drawn.
    static const QStringList moduli{S("SN"), S("STANDARD"), S("SPT"), S("SNT"), S("SNA"), S("CE"), S("CEL"), S("SAS")};
    if (!moduli.contains(c.A_MODULO)) {
        MsgBox(S("Attenzione: il modulo di stampa \"%1\" non stampa la ricevuta delle prenotazioni: scegliere un altro "
                 "modulo.")
                   .arg(c.A_MODULO),
               dialogs::vbExclamation);
        return;
    }
    db::Recordset ditta = ctx().DBazienda->openRecordset(S("SELECT * FROM vlm_ditt"));
    Ricevuta(c, ditta).stampa();
}

} // namespace velmo::printing
