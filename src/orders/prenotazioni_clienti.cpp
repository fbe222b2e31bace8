/*
 * Prints an article's customer bookings as lines on the print run already open, moving the
 * caller's page position along. The checks for bookings and for a current run come before any
 * change, so an early return leaves position and font untouched. A page can end inside the block,
 * and the caller then continues from the updated PaginaOrdine.
 */
#include "orders/prenotazioni_clienti.h"

#include "platform/context.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "util/module1.h"

#include <cmath>

namespace velmo::orders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// A column that never cuts a number: a field too narrow for it grows.
QString colonna(const QString& t, int larghezza, bool destra) {
    // Text longer than the field is returned whole, pushing the rest of the line right: 12 in a
    // field one wide still prints as 12.
    return t.size() > larghezza ? t : util::FORMATTAcolonna(t, larghezza, destra);
}
} // namespace

void STAMPAprenotazioniclienti(db::Database& db, const QString& articolo, PaginaOrdine& p, const QString& modo,
                               const QString& stampante) {
    db::Recordset rs = db.openRecordset(
        s("SELECT t.OPERAZIONE AS T_OPERAZIONE, c.DATAOP, c.QUA, c.TQUA, c.STATO, t.NOME, t.TELEFONO "
          "FROM vlm_art a INNER JOIN vlm_01c c ON a.CODICE = c.CODICE LEFT JOIN vlm_01t t ON c.OPERAZIONE = t.OPERAZIONE "
          "WHERE c.CODICE = ? AND t.TIPO IN ('VF', 'SS') AND COALESCE(c.QUA, 0) <> 0 "
          "AND (UPPER(c.TQUA) LIKE '%P' OR UPPER(c.TQUA) = 'PU') ORDER BY c.DATAP, c.ROWID"),
        {articolo});
    if (rs.EOF_())
        return;
    print::PrintRun* run = print::currentRun();
    if (!run)
        return;
    print::Printer& pagina = run->MIAimg;
    // Kept so that the caller's font size returns at the end, rounded to whole points.
    const double dimensione = std::round(pagina.font.size);
    pagina.font.size = 9;
    const QString formato = ctx().FORMATOquantita.isEmpty() ? s("0") : ctx().FORMATOquantita;
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (!rs[s("TQUA")].str().toUpper().endsWith(u'P'))
            continue;
        // `y` is the height of the last printed line, so it moves before printing.
        p.y += 200;
        p.righe += 1;
        const QDate data = rs[s("DATAOP")].date();
        const QString stato = rs[s("STATO")].str();
        const QString riga =
            colonna(s("Op.: ") + rs[s("T_OPERAZIONE")].str().toUpper(), 10, false) + s("  ") +
            colonna(data.isValid() ? data.toString(s("dd/MM/yyyy")) : QString(), 10, true) + s("  ") +
            colonna(vb::Format(rs[s("QUA")].cur(), formato), int(formato.size()), true) + s("  ") +
            colonna(rs[s("NOME")].str().toUpper(), 20, false) + s("  ") +
            colonna(rs[s("TELEFONO")].str(), 15, true) + s("  ") +
            colonna(stato == QLatin1String("*") ? s("* In Busta *") : stato.toUpper(), 13, true);
        print::STAMPAtesto(riga, p.y, 500, ctx().COLOREstampadati, modo, stampante);
        // Tested after printing: with a limit of 60, the line that brings the count to 61 still
        // goes on this page.
        if (p.righe > p.limite) {
            // A new page inside the list: the page kept, the surface cleared, no heading.
            p.pagina += 1;
            print::CAMBIApagina(modo, stampante, true);
            // The font is carried across the clearing, so the list goes on in the same type.
            const print::Font f = pagina.font;
            pagina.Cls();
            pagina.font = f;
            p.y = 100;
            p.righe = 1;
        }
    }
    // Leaves one step of space after the block, counted as a line.
    p.y += 200;
    p.righe += 1;
    pagina.font.size = dimensione;
}

} // namespace velmo::orders
