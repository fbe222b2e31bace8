/*
 * Prints a line for each article of a stock load, with code, description and quantity, and below
 * it the customer bookings for that article. STAMPAprenot checks that a print run and a database
 * exist, then builds a Stampa that lives for one print: esegue walks the load's rows, testa draws
 * frames and headings, prenotazioni adds the bookings and salto turns the page. They share y_, the
 * height of the last body line, and linee_, the lines used on the page. Code that adds a line must
 * advance both before writing, or texts overlap and the page turns too late.
 */
#include "printing/stampa_prenotazioni_carico.h"
#include "printing/stampa_fatture_campi.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/vb.h"
#include "printing/destinatari.h"

#include <cmath>

namespace velmo::printing {

using namespace print;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
// Text longer than n is kept whole, so a long name pushes the rest of its booking line to the
// right instead of losing letters.
QString pad(const QString& t, int n) { return t.size() >= n ? t : t.leftJustified(n, u' '); }

class Stampa {
public:
    // Dereferences the current run untested, so STAMPAprenot must have found one first. A
    // landscape page (orientation 2) allows 38 lines where a portrait one allows 80.
    explicit Stampa(PrintCall& c) : c_(c), run_(*currentRun()), pagina_(run_.MIAimg) {
        destra_ = std::lround(pagina_.Width - 520.0);
        massime_ = c_.ORIEntamento == 2 ? 38 : 80;
    }

    void esegue() {
        db::Recordset* righe = c_.A_RS2;
        if (!righe || !c_.A_RS1)
            return;
        righe->MoveFirst();
        // A load without rows leaves here, before a frame is drawn, so not even the headings are
        // printed.
        if (righe->EOF_())
            return;
        fornitore_ = QStringList(16, QString());
        CARICAfornitore(c_.A_RS1, s("ACQUISTI"), fornitore_, QString());
        testa();
        // testa leaves size 12 behind, so the body size has to be set again here and after each
        // salto.
        pagina_.font.size = 10;
        db::Database& db = *ctx().DBazienda;
        for (; !righe->EOF_(); righe->MoveNext()) {
            const QString codice = (*righe)[s("CODICE")].str();
            if (codice.isEmpty())
                continue;
            // The next line's letters stay above the body frame's foot (Y 15500).
            if (linee_ + 1 >= massime_ || CONTROLLAfinepagina(15500 - 500, y_)) {
                salto();
                pagina_.font.size = 10;
            }
            // After a heading the first article lands at 2150 + 300 = 2450, just below the rule
            // drawn at 2400.
            y_ += 300;
            ++linee_;
            db::Recordset a = db.openRecordset(s("SELECT CODICECASA, DESCRIZ FROM vlm_art WHERE CODICE = ?"), {codice});
            if (a.EOF_()) {
                // An article deleted since the load: noted on its line, the report goes on.
                testo(codice, y_, 100, ctx().COLOREstampadati);
                testo(s("(articolo non più in anagrafica)"), y_, 5000, ctx().COLOREstampadati);
            } else {
                testo((codice + s("     ") + a[s("CODICECASA")].str()).trimmed(), y_, 100, ctx().COLOREstampadati);
                // The width of 4940 from X 5000 ends at 9940, short of the quantity at 10000.
                colonna(a[s("DESCRIZ")].str().left(30), y_, 5000, 4940);
            }
            testo(vb::Format((*righe)[s("QUA")].cur(), ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita),
                  y_, 10000, ctx().COLOREstampadati);
            prenotazioni(db, codice);
        }
        CAMBIApagina(c_.A_stavid, c_.A_MIAST, false);
    }

private:
    void testo(const QString& t, long y, long x, qint32 colore) {
        STAMPAtesto(t, y, x, colore, c_.A_stavid, c_.A_MIAST);
    }
    void colonna(const QString& t, long y, long x, double larghezza) {
        STAMPAtestoColonna(t, y, x, larghezza, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
    }
    QString ditta(int n) const { return c_.RIGHEintestazione.value(n); }

    void testa() {
        // Top and bottom of each frame: the company box, the body, and a flat one whose equal
        // heights make the rule under the column headings.
        const long cornici[3][2] = {{100, 2000}, {2100, 15500}, {2400, 2400}};
        for (const auto& r : cornici)
            STAMPAlinea(r[0], 70, destra_, r[1], ctx().COLOREstampabordo, ctx().COLOREstampasfondo, s("B"),
                                  c_.A_stavid, c_.A_MIAST);
        pagina_.font.bold = true;
        pagina_.font.size = 12;
        QStringList righe{ditta(1), ditta(2), ditta(3)};
        if (!ditta(4).isEmpty() && !ditta(5).isEmpty() && ditta(4) != ditta(5))
            righe << s("Partita Iva ") + ditta(4) << s("Codice Fiscale ") + ditta(5);
        else
            righe << ditta(6);
        if (!ditta(9).isEmpty())
            righe << ditta(9);
        if (!ditta(12).isEmpty()) {
            if (ditta(12).size() > 35)
                righe << ditta(11) << ditta(10);
            else
                righe << ditta(12);
        }
        // Left of the load's block (X 6500), inside the company box (down to Y 2000).
        STAMPAblocco(righe, 100, 100, 6300, 1990, 250, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
        pagina_.font.bold = false;
        long y = 100;
        // The load's block keeps inside the company box.
        const double largo = destra_ - 6500 - 60;
        const db::Recordset& t = *c_.A_RS1;
        const QDate data = t[s("DATA")].date();
        colonna(s("Operazione ") + t[s("OPERAZIONE")].str() + s(" del ") + (data.isValid() ? vb::dateText(data) : QString()),
                y, 6500, largo);
        // The supplier's name whole: smaller where a line is long, on one more line where even
        // that does not hold it.
        for (const QString& l : campi::righeNome(fornitore_.value(1), fornitore_.value(2)))
            y = STAMPAtestoRighe(l, y + 250, 6500, largo, 2, 250, 8, ctx().COLOREstampadati, c_.A_stavid, c_.A_MIAST);
        colonna(u' ' + fornitore_.value(3), y += 250, 6500, largo);
        if (!fornitore_.value(6).isEmpty())
            colonna(s("Tel. ") + fornitore_.value(6), y += 250, 6500, largo);
        testo(s("Articolo"), 2150, 100, ctx().COLOREstampavoci);
        testo(s("Descrizione"), 2150, 5000, ctx().COLOREstampavoci);
        testo(s("Q.tà"), 2150, 10000, ctx().COLOREstampavoci);
        // Resets the height to the heading row; the callers add their own step before they write.
        y_ = 2150;
    }

    void salto() {
        CAMBIApagina(c_.A_stavid, c_.A_MIAST, true);
        linee_ = 0;
        // The font is saved before the page is cleared and put back before testa draws, so the new
        // page does not depend on what Cls leaves set.
        const print::Font f = pagina_.font;
        pagina_.Cls();
        pagina_.font = f;
        testa();
    }

    // The left join keeps a booking whose operation header is gone; name, telephone and school
    // then come back null. Bookings run by date, and in order of entry within a date.
    void prenotazioni(db::Database& db, const QString& codice) {
        db::Recordset p = db.openRecordset(
            s("SELECT c.TQUA, c.QUA, c.DATAP, c.STATO, t.OPERAZIONE AS T_OPERAZIONE, t.NOME, t.TELEFONO, t.SCUOLA "
              "FROM vlm_01c c LEFT JOIN vlm_01t t ON c.TIPO = t.TIPO AND c.OPERAZIONE = t.OPERAZIONE "
              "WHERE c.CODICE = ? AND c.TQUA = 'VP' ORDER BY c.DATAP, c.ROWID"),
            {codice});
        const bool escludi = c_.A_FIRMA;
        for (; !p.EOF_(); p.MoveNext()) {
            if (!p[s("TQUA")].str().toUpper().endsWith(u'P'))
                continue;
            ++linee_;
            y_ += 200;
            if (CONTROLLAfinepagina(15500, y_) || linee_ + 1 >= massime_) {
                // With 80 lines allowed the page turns once linee_ reaches 79. The step of 200 is
                // added again afterwards because testa has reset y_.
                salto();
                pagina_.font.size = 10;
                y_ += 200;
            }
            const bool busta = p[s("STATO")].str() == QLatin1String("*");
            if (escludi && busta) {
                // A left-out booking gives back the height and the line it took above, so the next
                // one closes up without a gap.
                y_ -= 200;
                --linee_;
                continue;
            }
            const QDate data = p[s("DATAP")].date();
            QString riga = pad(s("Op.: ") + vb::Format(p[s("T_OPERAZIONE")].cur(), s("00000")), 11) +
                           pad(data.isValid() ? s(" del ") + vb::dateText(data) : QString(), 11) +
                           pad(p[s("QUA")].isNull() ? QString() : s(" Q.tà ") + vb::Format(p[s("QUA")].cur(), QString()), 11) +
                           pad(p[s("NOME")].str(), 26) +
                           pad(p[s("TELEFONO")].isNull() ? QString() : s(" Tel. ") + p[s("TELEFONO")].str(), 18) +
                           (busta ? s("In busta") : QString(8, u' '));
            // Only the wide page has room for the school; its name costs one more query for each
            // booking that has a school code.
            if (c_.ORIEntamento == 2) {
                riga += u' ';
                const QString scuola = p[s("SCUOLA")].str();
                if (!scuola.isEmpty()) {
                    riga += s("Scuola ") + scuola + u' ';
                    riga += db.scalar(s("SELECT ISTITUTO FROM vlm_sc WHERE CODICEISTI = ?"), {scuola}).toString();
                }
            }
            testo(riga, y_, 500, ctx().COLOREstampavoci);
        }
    }

    PrintCall& c_;
    PrintRun& run_;
    print::Printer& pagina_;
    QStringList fornitore_;
    long destra_ = 0;
    long y_ = 2150;
    int linee_ = 0;
    int massime_ = 80;
};

} // namespace

void STAMPAprenot(PrintCall& call) {
    // Both pointers are dereferenced further on without another test, so without either of them
    // the print ends here silently.
    if (!currentRun() || !ctx().DBazienda)
        return;
    Stampa(call).esegue();
}

} // namespace velmo::printing
