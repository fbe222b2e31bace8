/*
 * Lays out adoption and list prints page by page on the current print run. Pagina draws the fixed
 * parts of a page and the cells of a row, while the two printing functions keep the vertical
 * position and the line count and decide when a page is full. colonneConsultazione describes each
 * column once, with its heading, its place on paper and the cell it comes from.
 * STAMPAadozioniFinestra collects the rows from the open window and hands them to STAMPAadozioni.
 */
#include "adoptions/stampa_adozioni.h"

#include "platform/context.h"
#include "platform/forms.h"
#include "platform/vb.h"

#include <QTableWidget>

namespace velmo::adoptions {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Holds references to the call and the run, so it must not outlive them. It is filled by position,
// so the order of its members matters to both places that build it.
struct Pagina {
    print::PrintCall& call;
    print::PrintRun& run;
    QString titolo;
    std::vector<ColonnaStampa> colonne;
    int totale = 0;
    QString riepilogo;
    int numero = 1;

    void testo(const QString& t, long y, long x) { print::STAMPAtesto(t, y, x, ctx().COLOREstampadati, call.A_stavid, call.A_MIAST); }
    // A heading line that is not there reads as an empty text.
    QString intestazione(int i) const { return call.RIGHEintestazione.value(i); }

    // The frames, the company block, the title block, the summary and the column headings.
    void arredo() {
        const QString& m = call.A_stavid;
        print::STAMPAlinea(100, 70, 11230, 1500, ctx().COLOREstampabordo, 0, s("B"), m, call.A_MIAST);
        print::STAMPAlinea(1700, 70, 11230, 16200, ctx().COLOREstampabordo, 0, s("B"), m, call.A_MIAST);
        // Weight and size are set again on each page, because the previous one ends in the smaller
        // type of the rows.
        run.MIAimg.font.bold = false;
        run.MIAimg.font.size = 12;
        // The company block keeps left of the title block (X 6000).
        colonna(intestazione(1), 100, 100, 5800);
        colonna(intestazione(2), 350, 100, 5800);
        colonna(intestazione(3), 600, 100, 5800);
        const QString piva = intestazione(4), cf = intestazione(5);
        colonna(!piva.isEmpty() && !cf.isEmpty() && piva != cf ? s("Partita Iva ") + piva : intestazione(6), 850, 100, 5800);
        if (!intestazione(9).isEmpty())
            colonna(intestazione(9), 1100, 100, 5800);
        testo(titolo, 200, 6000);
        testo(s("Data di stampa ") + vb::dateText(ctx().DATAlavoro), 700, 6000);
        testo(s("Pagina ") + QString::number(numero) + s("  - Totale testi elab. ") + QString::number(totale), 1200, 6000);
        if (!riepilogo.isEmpty()) {
            // Under the company box at 12 points it would cross the frame: in the room between
            // the two frames, smaller, and smaller still before a long school's name is cut.
            run.MIAimg.font.bold = true;
            run.MIAimg.font.size = 9;
            colonna(riepilogo, 1510, 100, 11000, 6.5);
            run.MIAimg.font.bold = false;
        }
        run.MIAimg.font.size = 9;
        // A heading that would reach the next one goes smaller: two never read as one.
        const long bianco = long(run.MIAimg.TextWidth(s(" ")));
        for (size_t i = 0; i < colonne.size(); ++i) {
            // A heading ends one blank before the next column, measured in the 9 point type just
            // set. The last ends at 11180, just inside the frame at 11230.
            const long fine = i + 1 < colonne.size() ? colonne[i + 1].x - bianco : 11180;
            print::STAMPAtestoColonna(colonne[i].intestazione, 1750, colonne[i].x, double(fine - colonne[i].x),
                                      ctx().COLOREstampadati, call.A_stavid, call.A_MIAST, 6);
        }
        // The type of the rows is left set here, and riga relies on it.
        run.MIAimg.font.size = 8.5;
    }
    // The finished page is handed over before the image is cleared, and the number rises before
    // arredo prints it. The caller must reset its own position and line count.
    void nuova() {
        print::CAMBIApagina(call.A_stavid, call.A_MIAST, true);
        run.MIAimg.Cls();
        ++numero;
        arredo();
    }
    void colonna(const QString& t, long y, long x, double larghezza, double corpoMinimo = 0) {
        print::STAMPAtestoColonna(t, y, x, larghezza, ctx().COLOREstampadati, call.A_stavid, call.A_MIAST, corpoMinimo);
    }
    // Each cell within its column: up to the next column, the last one up to the frame.
    void riga(const QStringList& valori, long y) {
        for (size_t i = 0; i < colonne.size(); ++i) {
            const QString v = valori.value(int(i));
            // A gap of 60 is kept before the next column: from 8190 to 8490 a cell has 240 to
            // fill.
            const long fine = i + 1 < colonne.size() ? colonne[i + 1].x - 60 : 11180;
            // The cut by characters comes first and the fit to the width after it; a limit of 0
            // means no cut by characters.
            colonna(colonne[i].caratteri > 0 ? v.left(colonne[i].caratteri) : v, y, colonne[i].x, fine - colonne[i].x,
                    colonne[i].corpoMinimo);
        }
    }
};

} // namespace

// The two flags change titles and the number beside them, while the places on paper stay the same.
// The last number of an entry is the cell index in a row, so adding or moving a list column means
// renumbering these.
std::vector<ColonnaConsultazione> colonneConsultazione(bool casa, bool librerie) {
    const QString codice = casa ? s("Codicecasa") : s("Codice");
    // On paper the first column is the article's own code, kept in the list's last column.
    return {
        {codice, casa ? 1400 : 1000, {codice, 100, 0}, 10},
        {s("Descrizione"), librerie ? 3000 : 4000, {s("Descrizione"), 1500, 32}, 1},
        {s("Vol"), 500, {s("Vol"), 5000, 3}, 2},
        {s("Autore"), casa ? 1300 : 1600, {s("Autore"), 5400, 10}, 3},
        {s("Edit."), 700, {s("Edit."), 6500, 0}, 4},
        // The school's code whole: ten characters in the rows' type (a longer one smaller), the
        // class after it and the nineteen sections (smaller where they are all there) up to "NPC".
        {s("Scuola  "), 800, {s("Scuola"), 7100, 0, 7}, 5},
        {s("Cl"), 500, {s("Cl"), 8190, 0}, 6},
        {librerie ? s("Sezioni") : s("Sez"), librerie ? 1500 : 500, {s("Sez."), 8490, 0, 7}, 7},
        {s("NPC"), 600, {s("NPC"), 10150, 0}, 8},
        {s("Data"), 1000, {s("Data"), 10550, 0}, 9, true},
        {s("Codice"), 0, {}},
    };
}

// Does nothing without a current print run. If given, seleziona is told of each row before it is
// printed, and of the first again at the end.
void STAMPAadozioni(print::PrintCall& call, const std::vector<QStringList>& righe, const std::function<void(int)>& seleziona) {
    print::PrintRun* run = print::currentRun();
    if (!run)
        return;
    std::vector<ColonnaConsultazione> tabella;
    for (const ColonnaConsultazione& c : colonneConsultazione(ctx().TIPOcodicestampa == QLatin1String("C"), false))
        if (c.cella >= 0)
            tabella.push_back(c);
    std::vector<ColonnaStampa> colonne;
    for (const ColonnaConsultazione& c : tabella)
        colonne.push_back(c.stampa);
    Pagina p{call, *run, s("Stampa adozioni"), colonne, int(righe.size()), call.A_datiriepilogo};
    p.arredo();
    const bool separa = call.rigaSeparazione == QLatin1String("1");
    const bool salto = vb::Val(call.saltoProduttore) == 1;
    long y = 2000;
    int linee = 0;
    QString codicePrecedente, produttorePrecedente;
    for (int i = 0; i < int(righe.size()); ++i) {
        const QStringList& r = righe[size_t(i)];
        if (seleziona)
            seleziona(i);
        if (salto) {
            const QString produttore = r.value(4);
            // A row without a publisher neither breaks the page nor becomes the one to compare
            // with, so X, empty, X stays together. Case is ignored.
            if (!produttore.isEmpty()) {
                if (!produttorePrecedente.isEmpty() && produttore.toUpper() != produttorePrecedente.toUpper()) {
                    p.nuova();
                    y = 2000;
                    linee = 1;
                }
                produttorePrecedente = produttore;
            }
        }
        const QString codice = r.value(10);
        // The rule is drawn between two different codes, not before the first row. It takes 150 of
        // height and counts as a line of the page.
        if (separa && !codicePrecedente.isEmpty() && codicePrecedente.toUpper() != codice.toUpper()) {
            p.testo(QString(105, QLatin1Char('-')), y, 100);
            y += 150;
            ++linee;
        }
        if (codicePrecedente.isEmpty() || codicePrecedente.toUpper() != codice.toUpper())
            codicePrecedente = codice;
        QStringList valori;
        for (const ColonnaConsultazione& c : tabella) {
            const QString v = r.value(c.cella);
            // A readable date is shortened to six digits, 5 March 2024 becoming 050324; other text
            // is printed as it is.
            valori << (c.dataBreve && vb::IsDate(v) ? vb::parseDate(v).toString(s("ddMMyy")) : v);
        }
        p.riga(valori, y);
        ++linee;
        y += 200;
        // The count starts at 0 on the first page and at 1 after a break, so without rules or
        // publisher breaks the first page takes one row more than the limit and the later ones
        // exactly the limit. The second test avoids an empty page after the last row.
        if (linee > kRigheStampaAdozioni && i + 1 < int(righe.size())) {
            p.nuova();
            y = 2000;
            linee = 1;
        }
    }
    print::CAMBIApagina(call.A_stavid, call.A_MIAST, false);
    if (seleziona && !righe.empty())
        seleziona(0);
}

void STAMPAadozioniFinestra(print::PrintCall& call) {
    // If the window or its list is not found, the rows stay empty and a page with frames, headings
    // and a total of 0 is printed.
    Form* f = forms::existing(s("frmConsado"));
    auto* lista = f ? f->findChild<QTableWidget*>(s("LISta")) : nullptr;
    std::vector<QStringList> righe;
    if (lista)
        for (int r = 0; r < lista->rowCount(); ++r) {
            QStringList v;
            // The 11 cells match the entries of colonneConsultazione. A missing item becomes an
            // empty text, so the cells after it keep their index.
            for (int c = 0; c < 11; ++c)
                v << (lista->item(r, c) ? lista->item(r, c)->text() : QString());
            righe.push_back(v);
        }
    STAMPAadozioni(call, righe, [lista](int r) {
        if (!lista)
            return;
        lista->selectRow(r);
        lista->scrollToItem(lista->item(r, 0));
    });
}

// The plain variant for any columns and rows: values are taken in column order, with no rules and
// no publisher breaks. Pages fill by the same count as in STAMPAadozioni.
void STAMPAelencoCornice(print::PrintCall& call, const QString& titolo, const std::vector<ColonnaStampa>& colonne,
                         const std::vector<QStringList>& righe) {
    print::PrintRun* run = print::currentRun();
    if (!run)
        return;
    Pagina p{call, *run, titolo, colonne, int(righe.size()), call.A_datiriepilogo};
    p.arredo();
    long y = 2000;
    int linee = 0;
    for (size_t i = 0; i < righe.size(); ++i) {
        p.riga(righe[i], y);
        ++linee;
        y += 200;
        if (linee > kRigheStampaAdozioni && i + 1 < righe.size()) {
            p.nuova();
            y = 2000;
            linee = 1;
        }
    }
    print::CAMBIApagina(call.A_stavid, call.A_MIAST, false);
}

} // namespace velmo::adoptions
