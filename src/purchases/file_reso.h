#pragma once
// The file of the goods returned to a supplier, in the supplier's electronic format: the rows of
// the return, and the hand-over to the order-file writer, which only the full program has (it
// installs it at start-up).
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmo::purchases {

struct RigaFileReso {
    QString codicecasa;   // the article's house code
    vb::Currency qua;
    QString descriz;      // the row's description
    QString codice;       // the row's article code
    QString autore;
    QString bc;           // the article's barcode
};

struct RichiestaFileReso {
    QString tipoesp;        // the supplier's export type
    QString nostroCodice;   // our customer code at the supplier
    QString fornitore;
    QString riferimento;    // "Ddt 45" or "Ope 1203"
    std::vector<RigaFileReso> righe;
};

struct EsitoFileReso {
    enum Stato {
        Salvato,      // the file is in `cartella`
        NessunFile,   // the supplier's export type writes no file
        Fallito,      // `messaggio` says why
    } stato = NessunFile;
    QString cartella;
    QString messaggio;
};

using ScrittoreFileReso = std::function<EsitoFileReso(const RichiestaFileReso&)>;
void impostaScrittoreFileReso(ScrittoreFileReso scrittore);
// nullopt when no writer is installed.
std::optional<EsitoFileReso> scriviFileReso(const RichiestaFileReso& richiesta);

// The goods rows of return `operazione` of document kind `tipo` in the rows table named by the
// window (" VLM_01C " or " VLM_01CB "), with their article's house code, author and barcode,
// in row order. Rows without an article code (notes) carry no goods and are left out.
std::vector<RigaFileReso> righeFileReso(db::Database& db, const QString& tabellaRighe, qint64 operazione,
                                        const QString& tipo);

// "Ddt " and the supplier delivery-note number when there is one, else "Ope " and the operation.
QString riferimentoReso(const QString& numeroDdt, qint64 operazione);

} // namespace velmo::purchases
