// The gallery's card viewer: last year's operation of a customer with the adoptions of the class
// below, as the sales-and-bookings window hands them over.
#include "galleria.h"

#include "platform/context.h"
#include "platform/db.h"
#include "registries/frmHelp.h"

using namespace velmo;

static galleria::Voci voci({
    {QStringLiteral("frmHelp"), QStringLiteral("annoprecedente"),
     [](galleria::Campione&) -> QWidget* {
         db::Database& db = *ctx().DBazienda;
         registries::frmHelp& h = registries::help();
         h.DA_DOVE = QStringLiteral("SCHE-VEAP");
         h.INTESTA = QStringLiteral("Archivio Scheda contabile anno precedente  (3 record selezionati)");
         h.Intestazionetabella = QStringLiteral("Codice|Descrizione|Data|Oper.|Tipo|Q.tà|Prezzo");
         h.LUNcampo = {10, 35, 10, 8, 8, 8, 12, 0, 0, 0};
         h.MIORS = db.openRecordset(QStringLiteral(
             "SELECT '9788808123456' AS codice, 'Grammatica italiana per la scuola media' AS descriz, "
             "'2023-09-12' AS dataOP, 15 AS operazione, 'VP' AS tqua, 1 AS Qua, 24.5 AS prezzo, 'VF' AS tipo "
             "UNION ALL SELECT '9788808654321', 'Storia 2', '2023-09-20', 15, 'VE', 1, 18.9, 'VF' "
             "UNION ALL SELECT '9788808000111', 'Atlante geografico', '2023-09-20', 15, 'AU', 1, 7, 'VF'"));
         QString sezioni;
         for (int i = 1; i <= 19; ++i)
             sezioni += QStringLiteral("'%1' AS S%2, ").arg(i <= 2 ? QString(QChar('A' + i - 1)) : QString()).arg(i);
         h.MIORS2 = db.openRecordset(
             QStringLiteral("SELECT '9788808777777' AS CODICE, '9788808777777' AS CODICECASA, 'Antologia 2' AS "
                            "DESCRIZ, '2' AS VOLUME, ") +
             sezioni + QStringLiteral("'S' AS NUOVAADO, 'N' AS INPOSSESSO, 'N' AS CONSIGLIAT, '2012-09-15' AS ADOTTATODAL"));
         h.Show();
         return &h;
     }},
});
