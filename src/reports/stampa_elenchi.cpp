/*
 * Draws a class's adoption list, or its booking card, at absolute positions on the current print
 * run. The registered module copies the window's texts and rows into a DatiElenco, and
 * STAMPAelenchi hands it to a short-lived Elenco that draws frames, headings, rows and closing
 * lines in that order. The order matters because the parts share state: colonne fills the column
 * positions that riga measures against, and riga adds up the total that fine prints. A full page
 * goes through nuovaPagina, which redraws the frame and headings and restarts the row counter but
 * leaves the total running.
 */
#include "reports/stampa_elenchi.h"

#include "adoptions/frmElenchi.h"
#include "company/immagini.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <QTableWidget>

#include <algorithm>
#include <array>

namespace velmo::reports {

using namespace velmo::print;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Compares trimmed and without regard to case, so " tutte " also stands for the whole class.
bool tutte(const QString& t) { return t.trimmed().compare(QLatin1String("TUTTE"), Qt::CaseInsensitive) == 0; }

// One print: the layout, the page places and the running counters.
class Elenco {
public:
    // Holds references to the data and to the run's drawing surface: a print run must be current
    // before construction, and the arguments must outlive the object.
    Elenco(const DatiElenco& d, const QStringList& ditta, const QString& modo, const QString& st)
        : d_(d), ditta_(ditta), modo_(modo), st_(st), pic_(currentRun()->MIAimg) {
        const QString m = d.modulo.toUpper();
        modulo_ = m;
        logo_ = !d.logo.isNull();
        // The card is portrait whatever the window asked for.
        orizzontale_ = d.orizzontale && !d.scheda;
        // Decides more than the row filter: with one section the Sezioni column disappears, the
        // later columns move down one index, and a total is summed.
        tutteSezioni_ = d.sezione.trimmed().isEmpty() || tutte(d.sezione);
        destro_ = orizzontale_ ? 16000 : 11100;
        fondo_ = orizzontale_ ? 11200 : 16200;
        // The limit is tested with > before a row is counted, so a page takes one row more: 55
        // portrait, 33 landscape. Without a logo the 55th portrait row stands at 2550 + 54 * 200 =
        // 13350, above the frame's end at 16200.
        limite_ = orizzontale_ ? 32 : 54;
        // These layouts show the house code in the code column; OPA shows both codes and is
        // handled in riga.
        casa_ = m == QLatin1String("OI") || m == QLatin1String("OPI") || m == QLatin1String("VI") ||
                m == QLatin1String("VPI");
        prezzi_ = m == QLatin1String("OP") || m == QLatin1String("OPI") || m == QLatin1String("OPA") ||
                  m == QLatin1String("VP") || m == QLatin1String("VPI");
    }

    // inizioRighe_ is set first because cliente and colonne place their texts from it. colonne
    // must run before righe, and righe before fine, which needs the finished total and the last
    // y_.
    void stampa(const std::function<void(int)>& seleziona) {
        if (d_.scheda) {
            inizioRighe_ = logo_ ? 4350 : 2850;
            riquadriScheda();
            ditta();
            cliente();
        } else {
            inizioRighe_ = logo_ ? 3850 : 2350;
            riquadri();
            ditta();
            titolo();
        }
        colonne();
        righe(seleziona);
        fine();
        CAMBIApagina(modo_, st_, false);
        // Brings the window back to its first row; an empty list has none to select.
        if (seleziona && !d_.righe.empty())
            seleziona(0);
    }

private:
    void testo(const QString& t, long y, long x) { STAMPAtesto(t, y, x, ctx().COLOREstampadati, modo_, st_); }
    void box(long y1, long x1, long x2, long y2) {
        STAMPAlinea(y1, x1, x2, y2, ctx().COLOREstampabordo, 0, s("B"), modo_, st_);
    }
    void tipoRighe() {
        pic_.font.bold = false;
        pic_.font.size = orizzontale_ ? 9.75 : 8;
    }

    // The body box, the rule under the headings and inizioRighe_ move together. Without a logo the
    // box starts at 2150, the headings stand at 2350 - 150 = 2200, the rule at 2450 and the first
    // row at 2550; a logo pushes them all down by 1500.
    void riquadri() {
        pic_.font.size = 9.75;
        box(100, 70, destro_, logo_ ? 3500 : 2000);
        box(logo_ ? 3650 : 2150, 70, destro_, fondo_);
        const long r = logo_ ? 3950 : 2450;
        box(r, 70, destro_, r);
    }

    // The gap between the two boxes, 2000 to 2650 without a logo, is kept for the one-line school
    // title that cliente writes at 2850 - 700 = 2150.
    void riquadriScheda() {
        pic_.font.size = 9.75;
        box(100, 70, 11100, logo_ ? 3500 : 2000);
        box(logo_ ? 4150 : 2650, 70, 11100, 16200);
        const long r = logo_ ? 4450 : 2950;
        box(r, 70, 11100, r);
    }

    // A heading list that is too short yields empty text here instead of an index error.
    QString e(int i) const { return ditta_.value(i); }

    // The logo replaces the company's text lines altogether. Otherwise at most eight lines are
    // gathered: three fixed, one or two for the tax codes, one optional and up to two from the
    // last group.
    void ditta() {
        pic_.font.bold = true;
        pic_.font.size = 12;
        if (logo_) {
            STAMPAimmagine(d_.logo, 100, 100, modo_, st_);
            return;
        }
        QStringList righe;
        auto riga = [&](const QString& t) { righe << t; };
        riga(e(1));
        riga(e(2));
        riga(e(3));
        // Two separate lines are printed only when both codes are present and differ; in the other
        // cases element 6 takes their place.
        if (!e(4).isEmpty() && !e(5).isEmpty() && e(4) != e(5)) {
            riga(s("Partita Iva ") + e(4));
            riga(s("Codice Fiscale ") + e(5));
        } else {
            riga(e(6));
        }
        if (!e(9).isEmpty())
            riga(e(9));
        if (!e(12).isEmpty()) {
            // Element 12 goes on one line up to 35 characters; beyond that elements 11 and 10 are
            // printed on two lines instead.
            if (e(12).size() <= 35) {
                riga(e(12));
            } else {
                riga(e(11));
                riga(e(10));
            }
        }
        // Left of the title block, inside the heading box.
        const long titoloX = d_.scheda ? 6000 : orizzontale_ ? 9000 : 6000;
        STAMPAblocco(righe, 100, 100, titoloX - 200, 1990, 250, ctx().COLOREstampadati, modo_, st_);
    }
    // A text cut where the frame ends (X `destro`, less a margin).
    void colonna(const QString& t, long y, long x, long fine, double corpoMinimo = 0) {
        STAMPAtestoColonna(t, y, x, double(fine - x), ctx().COLOREstampadati, modo_, st_, corpoMinimo);
    }
    // The right edge for text, 60 twips inside the frame; a card uses the portrait frame.
    long destra() const { return (d_.scheda ? 11100 : destro_) - 60; }

    QString sezioneTitolo() const {
        return tutteSezioni_ ? s("Tutte le sezioni") : s("Sezione ") + d_.sezione;
    }

    // Empty address lines are skipped without a gap, since y moves on only when a line is drawn.
    // At most seven lines are written, so without a logo the last stands at 200 + 6 * 250 = 1700,
    // inside the box that ends at 2000.
    void titolo() {
        pic_.font.bold = true;
        pic_.font.size = 12;
        const long x = orizzontale_ ? 9000 : 6000;
        // Lines of 12 points need 250 twips: closer they print over one another.
        const long passo = logo_ ? 400 : 250;
        long y = logo_ ? 350 : 200;
        auto riga = [&](const QString& t, double corpoMinimo = 0) {
            colonna(t, y, x, destra(), corpoMinimo);
            y += passo;
        };
        riga(s("ADOZIONI DELLA SCUOLA"));
        // The school's name of the registry's length is read whole, smaller where it must.
        riga(d_.scuola.value(1), 8);
        if (!d_.scuola.value(2).isEmpty())
            riga(d_.scuola.value(2));
        if (!d_.scuola.value(3).isEmpty())
            riga(d_.scuola.value(3));
        riga(s("Classe ") + d_.classe);
        riga(sezioneTitolo());
        riga(e(20));
    }

    // Blank lines to be filled in by hand take the place of the list's title block, and the
    // school, class and section are squeezed into one line between the boxes, down to 7 points.
    void cliente() {
        pic_.font.bold = true;
        pic_.font.size = 12;
        long y = logo_ ? 350 : 200;
        const QString righe[] = {s("Cliente") + QString(27, u'_'), s("Indirizzo") + QString(25, u'_'),
                                 s("Città") + QString(29, u'_'), s("Telefono ") + QString(25, u'_'),
                                 s("Note______________________________")};
        for (const QString& r : righe) {
            testo(r, y, 6000);
            y += 350;
        }
        colonna(s("ADOZIONI DELLA SCUOLA ") + d_.scuola.value(1) + s(" Classe ") + d_.classe + s(" ") + sezioneTitolo(),
                inizioRighe_ - 700, 100, destra(), 7);
    }

    void colonne() {
        // A position of 0 marks a column this layout lacks. Clearing all of them keeps the
        // boundary searches below and in riga from meeting a stale one.
        pos_.fill(0);
        QString t[9];
        const bool oi = modulo_ == QLatin1String("OI") || modulo_ == QLatin1String("OPI");
        const bool opa = modulo_ == QLatin1String("OPA");
        if (orizzontale_) {
            // The house code needs a wider column, so the title moves right by w and the columns
            // after it by w + v: in OI the title goes from 3300 to 3700 and the author from 8500
            // to 9000.
            const int w = oi ? 400 : 0, v = oi ? 100 : 0;
            const QString prezzo = modulo_ == QLatin1String("OP") || modulo_ == QLatin1String("OPI") || opa ? s("Prezzo") : QString();
            t[1] = s("Materia"), pos_[1] = 100;
            t[2] = opa ? s("Codici") : s("Codice"), pos_[2] = opa ? 1100 : 2000;
            t[3] = s("Titolo"), pos_[3] = opa ? 4100 : 3300 + w;
            t[4] = s("Autore"), pos_[4] = 8500 + w + v;
            t[5] = s("Editore"), pos_[5] = 10500 + w + v;
            // Index 7 holds the flags here but the price in the one-section branch, where index 8
            // stays 0. riga makes the same distinction, so the two must change together.
            if (tutteSezioni_) {
                t[6] = s("Sezioni"), pos_[6] = 12000 + w + v;
                t[7] = s("NPC"), pos_[7] = 14300 + w + v;
                t[8] = prezzo, pos_[8] = (modulo_ == QLatin1String("OPI") ? 14700 : 15000) + w + v;
            } else {
                t[6] = s("NPC"), pos_[6] = 12500 + w + v;
                t[7] = prezzo, pos_[7] = 13500 + w + v;
            }
        } else {
            const bool vi = modulo_ == QLatin1String("VI") || modulo_ == QLatin1String("VPI");
            const bool vpi = modulo_ == QLatin1String("VPI");
            const int w = vi ? 400 : 0;
            const QString prezzo = prezzi_ ? s("Prezzo") : QString();
            t[1] = d_.scheda ? s("Ven Pre Materia") : s("Materia"), pos_[1] = 100;
            // A code of 13 digits holds its column in the smallest type a reader reads only
            // with 100 twips more than the title leaves it at 1250.
            t[2] = s("Codice"), pos_[2] = d_.scheda ? 1800 : w > 0 ? 1250 : 1150;
            t[3] = s("Titolo"), pos_[3] = (d_.scheda ? 3000 : 2350) + w;
            if (tutteSezioni_) {
                t[4] = s("Autore"), pos_[4] = 5100 + w;
                t[5] = s("Editore"), pos_[5] = 6200 + w;
                t[6] = s("Sezioni"), pos_[6] = 7500 + w;
                t[7] = s("NPC"), pos_[7] = (vpi ? 9350 : 9600) + w;
                t[8] = prezzo, pos_[8] = (vpi ? 10050 : 10300) + w;
            } else {
                t[4] = s("Autore"), pos_[4] = 5600 + w;
                t[5] = s("Editore"), pos_[5] = 6600 + w;
                t[6] = s("NPC"), pos_[6] = (vpi ? 9200 : 9400) + w;
                t[7] = prezzo, pos_[7] = 9900 + w;
            }
        }
        // The title block leaves bold 12 points behind; the row type must be set before the blank
        // is measured and the headings are drawn.
        tipoRighe();
        // A heading that would reach the next one goes smaller: two never read as one.
        const long bianco = long(pic_.TextWidth(s(" ")));
        for (int i = 1; i <= 8; ++i) {
            if (pos_[size_t(i)] <= 0) continue;
            // A heading may run up to the nearest position to its right, or to the frame when none
            // follows. A column with an empty heading still counts as a boundary.
            long fine = destra();
            for (long p : pos_)
                if (p > pos_[size_t(i)]) fine = std::min(fine, p - bianco);
            colonna(t[i], inizioRighe_ - 150, pos_[size_t(i)], fine, 6);
        }
    }

    // Besides redrawing the page it restarts contatore_ and y_. inizioRighe_ has to be reset
    // before colonne, because a card's first page starts its rows 500 twips lower than the pages
    // that follow.
    void nuovaPagina() {
        CAMBIApagina(modo_, st_, true);
        pic_.Cls();
        // Later pages of a card carry the adoption list's frame and title block.
        inizioRighe_ = logo_ ? 3850 : 2350;
        riquadri();
        titolo();
        ditta();
        colonne();
        contatore_ = 0;
        y_ = inizioRighe_ + 200;
    }

    static QString descrizione(const QString& voce) {
        QString v = voce;
        return util::ESTRAEcodicelista(v, true);
    }

    // The price right-aligned in nine characters; a longer one whole, ending where they end.
    void prezzo(const QString& p, long x) {
        // A blank price stays blank instead of becoming 0.00.
        const QString f = p.trimmed().isEmpty() ? QString() : vb::Format(QVariant(p), s("0.00"));
        // An amount such as 1234567.89 has ten characters. Its start moves left by the width it
        // has beyond nine zeros, so its right end stays in line with the shorter prices.
        if (f.size() > 9) {
            x -= long(pic_.TextWidth(f) - pic_.TextWidth(QString(9, u'0')));
            testo(f, y_, x);
        } else {
            testo(util::FORMATTAcolonna(f, 9, true), y_, x);
        }
    }

    void riga(const QStringList& r) {
        // Each cell ends a blank before the next column (the last before the frame); a code,
        // which must be read whole (an ISBN has 13 digits), goes smaller before it is cut.
        const long bianco = long(pic_.TextWidth(s(" ")));
        // In a one-section portrait list without house codes the title starts at 2350 and the
        // author at 5600, so the title cell ends at 5560 at the latest, or earlier when a blank is
        // wider than 40 twips.
        auto fine = [&](int k) {
            long f = destra();
            for (long p : pos_)
                if (p > pos_[size_t(k)]) f = std::min(f, p - std::max(40L, bianco));
            return f;
        };
        auto cella = [&](const QString& t, int k, double corpoMinimo = 7) {
            colonna(t, y_, pos_[size_t(k)], fine(k), corpoMinimo);
        };
        const bool opa = modulo_ == QLatin1String("OPA");
        QString materia = descrizione(r.value(7));
        materia = materia.left(orizzontale_ ? 15 : 10);
        // The two tick boxes for "Ven" and "Pre" and their blank take eight of the 15 characters,
        // which leaves seven for the subject.
        if (d_.scheda)
            materia = (s("|__|__| ") + materia).left(15);
        if (opa)
            materia = materia.left(8);
        cella(materia, 1);

        const QString codice = casa_ ? r.value(1) : opa ? r.value(0) + s("/") + r.value(1) : r.value(0);
        // The code may shrink to 5 points, where other cells stop at 7.
        cella(codice, 2, 5);

        const QString volume = r.value(3).isEmpty() ? QString() : s("/") + r.value(3).left(2);
        if (orizzontale_) {
            QString titolo = r.value(2).left(40).trimmed();
            if (opa && !volume.isEmpty())
                titolo = titolo.left(35);
            cella(titolo + volume, 3);
        } else {
            // On the portrait sheet the title and the author take the room of their columns (a
            // smaller type first), the title followed by ".." and its volume whatever it keeps.
            const QString coda = s("..") + volume;
            // The cut is worked out at 7 points, the smallest size cella will use for this cell.
            // The tail's width is taken off the room first, so shortening falls on the title and
            // the volume survives.
            print::Font minimo = pic_.font;
            minimo.size = 7;
            const double posto = double(fine(3) - pos_[3]);
            QString titolo = r.value(2).trimmed();
            if (print::textWidth(minimo, titolo + coda) > posto)
                titolo = TAGLIAcolonna(minimo, titolo, posto - print::textWidth(minimo, coda)).trimmed();
            cella(titolo + coda, 3);
        }
        cella(orizzontale_ ? r.value(10).left(15) : r.value(10), 4);

        if (tutteSezioni_) {
            cella(descrizione(r.value(9)).left(orizzontale_ ? 12 : 9), 5);
            cella(r.value(4), 6);
            cella(r.value(5), 7);
            // The price is padded to nine characters, so its field begins 300 or 400 twips left of
            // the heading's position.
            if (prezzi_)
                prezzo(r.value(8), pos_[8] - (modulo_ == QLatin1String("OP") ? 300 : 400));
        } else {
            cella(descrizione(r.value(9)).left(15), 5);
            cella(r.value(5), 6);
            if (prezzi_)
                prezzo(r.value(8), pos_[7] - 400);
            // Recommended titles are shown but not summed.
            if (vb::IsNumeric(r.value(8)) && r.value(5).mid(2, 1).toUpper() == QLatin1String("N"))
                totale_ += vb::Currency::parse(r.value(8));
        }
    }

    void righe(const std::function<void(int)>& seleziona) {
        y_ = inizioRighe_ + 200;
        for (size_t i = 0; i < d_.righe.size(); ++i) {
            // The window is told before the section filter is applied, so it also follows rows
            // that are not printed.
            if (seleziona)
                seleziona(int(i));
            const QStringList& r = d_.righe[i];
            if (!tutteSezioni_ && !rigaDellaSezione(d_.sezione, r.value(4)))
                continue;
            // A page is begun only for a row that is still to be printed.
            if (contatore_ > limite_)
                nuovaPagina();
            // riga measures its cells in the current type, so the type is set first.
            tipoRighe();
            ++contatore_;
            riga(r);
            y_ += 200;
        }
    }

    // Cuts by character count, not at words: 250 characters give lines of 100, 100 and 50. Three
    // lines is the most, so text past the 300th character is not printed.
    QStringList righeNote() const {
        const QString n = d_.note;
        if (n.isEmpty())
            return {};
        if (n.size() < 100)
            return {n.trimmed()};
        if (n.size() < 200)
            return {n.left(100).trimmed(), n.mid(100, 100).trimmed()};
        return {n.left(100).trimmed(), n.mid(100, 100).trimmed(), n.mid(200, 100).trimmed()};
    }

    // A list with neither total nor notes ends without closing lines, while a card still gets its
    // signature line.
    void fine() {
        const QStringList note = righeNote();
        const bool conTotale = !totale_.isZero();
        if (!d_.scheda && !conTotale && note.isEmpty())
            return;
        // The closing lines stay inside the body box: when they have no room they go to a page
        // of their own with its frame and headings.
        long alto = (d_.scheda ? 500 : 0) + 400 + (note.isEmpty() ? 0 : 400 + 250 * (note.size() - 1)) + 300;
        // With a logo, 54 portrait rows leave y_ at 14850. A total and two note lines need 400 +
        // 650 + 300 = 1350 and just fit at 16200; a third note line needs 250 more and starts a
        // new page. A page without rows is not left behind.
        if (contatore_ > limite_ || (contatore_ > 0 && y_ + alto > fondoCorpo()))
            nuovaPagina();
        tipoRighe();
        if (d_.scheda) {
            y_ += 500;
            testo(s("Firma per accettazione_____________________________"), y_, 100);
        }
        // The total's line keeps its place even when it is not printed, which agrees with the
        // height reckoned above.
        y_ += 400;
        if (conTotale)
            testo(s("Totale adottato € ") + vb::Format(totale_, s("0.00")) + s(" (Esclusi i testi consigliati)"), y_, 100);
        y_ += 400;
        for (const QString& n : note) {
            testo(n, y_, 100);
            y_ += 250;
        }
    }

    long fondoCorpo() const { return orizzontale_ ? 11200 : 16200; }

    const DatiElenco& d_;
    const QStringList& ditta_;
    QString modo_, st_, modulo_;
    print::Printer& pic_;
    bool logo_ = false, orizzontale_ = false, tutteSezioni_ = true, casa_ = false, prezzi_ = false;
    long destro_ = 11100, fondo_ = 16200;
    int limite_ = 54;
    // Headings stand 150 twips above this line and the first row 200 below it.
    long inizioRighe_ = 2350;
    long y_ = 0;
    // Rows printed on the current page; rows of other sections are not counted.
    int contatore_ = 0;
    // Left edge of each column in twips, by index 1 to 8; 0 means the column is absent.
    std::array<long, 9> pos_{};
    vb::Currency totale_;
};

} // namespace

// A blank or "TUTTE" on either side matches. Otherwise the section is looked for inside the row's
// text, without regard to case: "b" belongs to a row marked "ABC".
bool rigaDellaSezione(const QString& sezione, const QString& sezioniRiga) {
    if (sezione.trimmed().isEmpty() || tutte(sezione))
        return true;
    if (sezioniRiga.trimmed().isEmpty() || tutte(sezioniRiga))
        return true;
    return sezioniRiga.toUpper().contains(sezione.toUpper());
}

QStringList CARICAscuola(db::Database& db, const QString& codice) {
    QStringList r(11, QString());
    db::Recordset rs = db.openRecordset(s(" SELECT * FROM vlm_sc WHERE codiceisti = ?"), {codice});
    if (rs.EOF_()) {
        r[1] = s("ANAGRAFICA NON TROVATA");
        return r;
    }
    // A column the table does not have reads as empty text.
    auto campo = [&](const char* n) { return rs.hasField(QLatin1String(n)) ? rs[QLatin1String(n)].str() : QString(); };
    r[1] = campo("istituto");
    r[2] = campo("VIA");
    QString cap = campo("cap").trimmed();
    // Restores leading zeros, so 184 becomes 00184. A blank postcode is left blank, and one made
    // up of zeros is treated as missing.
    while (!cap.isEmpty() && cap.size() < 5)
        cap.prepend(u'0');
    if (cap == QLatin1String("00000"))
        cap.clear();
    QString t = cap + s(" ") + campo("CITTA");
    if (!campo("provi").isEmpty())
        t += s(" -") + campo("provi");
    // Trimming removes the blank left in front when there is no postcode.
    r[3] = t.trimmed();
    return r;
}

void STAMPAelenchi(const DatiElenco& d, const QStringList& ditta, const QString& modo, const QString& st,
                   const std::function<void(int)>& seleziona) {
    Elenco(d, ditta, modo, st).stampa(seleziona);
}

// Window and recordset are read when the module runs, not when it is registered. With the window
// closed, class, section and rows stay empty and the print has headings but no rows.
void registerElenchi() {
    registerPrintModule(s("STAMPAelenchi"), [](PrintCall& c) {
        DatiElenco d;
        d.modulo = c.A_MODULO;
        d.scheda = c.A_cosa.toUpper() == QLatin1String("STASCHE");
        // Any orientation other than 1 is landscape.
        d.orizzontale = c.ORIEntamento != 1;
        db::Database& db = *ctx().DBazienda;
        db::Recordset ditta = db.openRecordset(s(" SELECT * FROM vlm_ditt "));
        if (!ditta.EOF_() && ditta.hasField(s("TESTONOTEELE")))
            d.note = ditta[s("TESTONOTEELE")].str();
        if (ctx().LOGOelenchi)
            d.logo = company::CARICASALVAIMG(s("C"), s("DITTA"), false);
        QString scuola;
        // A recordset at both ends at once is empty, so MoveFirst is called only when there is a
        // record to read.
        if (c.A_RS1 && !(c.A_RS1->BOF() && c.A_RS1->EOF_())) {
            c.A_RS1->MoveFirst();
            scuola = (*c.A_RS1)[s("SCUOLA")].str();
        }
        d.scuola = CARICAscuola(db, scuola);
        auto* f = dynamic_cast<adoptions::frmElenchi*>(forms::existing(s("frmElenchi")));
        QTableWidget* lista = f ? f->ADOzioni : nullptr;
        if (f) {
            d.classe = f->txtclasse->text();
            d.sezione = f->txtQualesez->text();
            for (int r = 0; r < lista->rowCount(); ++r) {
                QStringList celle;
                for (int k = 0; k <= 10; ++k) {
                    const QTableWidgetItem* i = lista->item(r, k);
                    // The article code is kept in the first item's user data, not in its text. A
                    // missing item becomes an empty string, so the later cells keep the indices
                    // that riga expects.
                    celle << (i ? (k == 0 ? i->data(Qt::UserRole).toString() : i->text()) : QString());
                }
                d.righe.push_back(celle);
            }
        }
        // The callback holds the window's own list without owning it, so the list must live until
        // the print returns. Rows are checked against the current count before they are selected
        // and ticked.
        STAMPAelenchi(d, c.RIGHEintestazione, c.A_stavid, c.A_MIAST, [lista](int r) {
            if (!lista || r >= lista->rowCount())
                return;
            lista->selectRow(r);
            if (QTableWidgetItem* i = lista->item(r, 0)) {
                lista->scrollToItem(i);
                i->setCheckState(Qt::Checked);
            }
        });
    });
}

} // namespace velmo::reports
