#pragma once
// A posted purchase to work on: the posting archive fixture with a load (or a return) of the
// supplier FORN1 whose entry is already in the archive.
#include "archivio_prova.h"

#include "purchases/contabilita_acquisto.h"
#include "purchases/movimenti_acquisto.h"

namespace velmo::testing {

inline const purchases::TabelleAcquisto kCarico{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
inline const purchases::TabelleAcquisto kReso{QStringLiteral("FO_NOTE"), QStringLiteral("BF"), QStringLiteral("vlm_01t")};

class AcquistoPosting : public ArchivioPosting {
protected:
    // Operation `numero` (accounting number 200 + numero) of FORN1, invoice "F1" of 1/3/2024,
    // dated 2/3/2024: goods 100 at 22% and the given transport, other and exempt expenses with
    // their VAT at 22% (none on exempt); its entry posted from the header and VAT summary.
    void acquisto(const purchases::TabelleAcquisto& t, qint64 numero, const char* trasporto = "0",
                  const char* altre = "0", const char* esenti = "0");
    // A payment of FORN1's invoice F1 (delivery note D9) by bank transfer, or by the term `tipo`.
    static purchases::PagamentoAcquisto pagamento(const char* importo, const char* tipo = "B") {
        purchases::PagamentoAcquisto p;
        p.TIPOpagamento = QLatin1String(tipo);
        p.LISTApaga = QStringLiteral("BONIFICO --(BB)");
        p.TXTpIMP = QLatin1String(importo);
        p.txtdesope = QStringLiteral("Bonifico");
        p.txtdatapag = QStringLiteral("10/03/2024");
        p.txtCODcli = QStringLiteral("FORN1");
        p.txtPnumfat = QStringLiteral("F1");
        p.txtPnumddt = QStringLiteral("D9");
        p.TIPOdocumento = QStringLiteral("FAT");
        p.VDATAcar = QDate(2024, 2, 28);
        return p;
    }
    // The header's field of the operation.
    QVariant campo(qint64 numero, const char* nome, const QString& tabella = QStringLiteral("vlm_01t"));

    purchases::ContabilitaAcquisto contabilita;
};

} // namespace velmo::testing
