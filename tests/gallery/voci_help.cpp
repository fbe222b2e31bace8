// The gallery's card viewer: last year's operation of a customer with the adoptions of the class
// below, as the sales-and-bookings window hands them over, and the movement card of an article.
#include "galleria.h"

#include "platform/context.h"
#include "platform/db.h"
#include "registries/frmHelp.h"

using namespace velmo;

// Both entries use the window that help() returns by reference and hand back its address, so its
// fields are set again by whoever uses it next.
static galleria::Voci voci({
    {QStringLiteral("frmHelp"), QStringLiteral("annoprecedente"),
     [](galleria::Campione&) -> QWidget* {
         db::Database& db = *ctx().DBazienda;
         registries::frmHelp& h = registries::help();
         h.DA_DOVE = QStringLiteral("SCHE-VEAP");
         h.INTESTA = QStringLiteral("Archivio Scheda contabile anno precedente  (3 record selezionati)");
         h.Intestazionetabella = QStringLiteral("Codice|Descrizione|Data|Oper.|Tipo|Q.tà|Prezzo");
         // Seven widths for the seven headings above, from 10 for the code to 12 for the price;
         // the last three places stay at 0. The query below has an eighth column, tipo, which has
         // no heading.
         h.LUNcampo = {10, 35, 10, 8, 8, 8, 12, 0, 0, 0};
         // The rows are literals, so no table is read. A UNION takes its column names from the
         // first SELECT, which is why the other two have no aliases.
         h.MIORS = db.openRecordset(QStringLiteral(
             "SELECT '9788808123456' AS codice, 'Grammatica italiana per la scuola media' AS descriz, "
             "'2023-09-12' AS dataOP, 15 AS operazione, 'VP' AS tqua, 1 AS Qua, 24.5 AS prezzo, 'VF' AS tipo "
             "UNION ALL SELECT '9788808654321', 'Storia 2', '2023-09-20', 15, 'VE', 1, 18.9, 'VF' "
             "UNION ALL SELECT '9788808000111', 'Atlante geografico', '2023-09-20', 15, 'AU', 1, 7, 'VF'"));
         // Collects the nineteen section columns S1 to S19 for the adoption record. The first two
         // turns give 'A' AS S1 and 'B' AS S2, the others an empty text, as in '' AS S3. Each
         // piece ends with a comma and a space, so the text must be followed by one more column.
         QString sezioni;
         for (int i = 1; i <= 19; ++i)
             sezioni += QStringLiteral("'%1' AS S%2, ").arg(i <= 2 ? QString(QChar('A' + i - 1)) : QString()).arg(i);
         // The trailing comma of the sections is closed by NUOVAADO, the column that comes right
         // after them.
         h.MIORS2 = db.openRecordset(
             QStringLiteral("SELECT '9788808777777' AS CODICE, '9788808777777' AS CODICECASA, 'Antologia 2' AS "
                            "DESCRIZ, '2' AS VOLUME, ") +
             sezioni + QStringLiteral("'S' AS NUOVAADO, 'N' AS INPOSSESSO, 'N' AS CONSIGLIAT, '2012-09-15' AS ADOTTATODAL"));
         h.Show();
         return &h;
     }},
    // The movement card of an article: a load, two sales and a booking, then the summary; the
    // rows (and the article's VAT code) are taken back once the card has read them.
    {QStringLiteral("frmHelp"), QStringLiteral("schedaarticolo"),
     [](galleria::Campione&) -> QWidget* {
         db::Database& db = *ctx().DBazienda;
         const QString libro = QStringLiteral("9788804668237");
         // Kept so that the article can be given back its own VAT code at the end.
         const QVariant codiva = db.scalar(QStringLiteral("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {libro});
         db.execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '4' WHERE CODICE = ?"), {libro});
         struct Mov {
             int op;
             const char *tipo, *tqua, *clifor, *tclifor, *nome, *data, *fat;
             int qua;
         };
         // Numbers of their own: the VAT registers' entry has documents 9001 to 9004 of its own.
         const Mov movimenti[] = {{9101, "AM", "AM", "F0001", "F", "Distribuzione Libri Nord", "2024-09-02", "B/771", 10},
                                  {9102, "VF", "VE", "C0001", "C", "Rossi Mario", "2024-09-10", "118", 2},
                                  {9103, "VF", "VP", "C0002", "C", "Bianchi Laura", "2024-09-12", "", 1},
                                  {9104, "VF", "VE", "C0003", "C", "Scuola Media G. Verdi", "2024-09-20", "131", 5}};
         // Each movement becomes a header in vlm_01t and a single row, number 1, in vlm_01c, tied
         // by the operation number.
         for (const Mov& m : movimenti) {
             // The invoice date follows the invoice number: 9101 with B/771 gets its own date,
             // while 9103 has an empty number and so a NULL date.
             db.execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, DATA, FAT, DATAFAT) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {m.op, QString::fromUtf8(m.tipo), QString::fromUtf8(m.clifor), QString::fromUtf8(m.tclifor),
                         QString::fromUtf8(m.nome), QString::fromUtf8(m.data), QString::fromUtf8(m.fat),
                         *m.fat ? QVariant(QString::fromUtf8(m.data)) : QVariant()});
             // The article and the price of 12.5 are the same for all four rows; type, quantity,
             // party and date come from the movement.
             db.execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, "
                                       "CLIFOR, TCLIFOR, DATAOP, OPE_ACQU) VALUES (?, ?, 1, ?, ?, ?, 12.5, 'DP', ?, ?, ?, 0)"),
                        {m.op, QString::fromUtf8(m.tipo), libro, QString::fromUtf8(m.tqua), m.qua,
                         QString::fromUtf8(m.clifor), QString::fromUtf8(m.tclifor), QString::fromUtf8(m.data)});
         }
         registries::RichiestaScheda r;
         r.tipoScheda = QStringLiteral("SCHEART");
         r.codice1 = libro;
         // The stock is handed over as a fixed 7, not summed from the movements above.
         r.giacenza = vb::Currency::fromInt(7);
         registries::frmHelp& h = registries::help();
         // The window is shown if the preparation succeeds; the clean-up below runs in both cases.
         if (registries::PREPARAscheda(r))
             h.Show();
         // Must stay after the preparation and Show, which need the rows. BETWEEN includes both
         // ends, so 9101 and 9104 go too; a movement added with another number needs a wider
         // range.
         db.execute(QStringLiteral("DELETE FROM vlm_01c WHERE OPERAZIONE BETWEEN 9101 AND 9104"));
         db.execute(QStringLiteral("DELETE FROM vlm_01t WHERE OPERAZIONE BETWEEN 9101 AND 9104"));
         db.execute(QStringLiteral("UPDATE vlm_art SET CODIVA = ? WHERE CODICE = ?"), {codiva, libro});
         return &h;
     }},
});
