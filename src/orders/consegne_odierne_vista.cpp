/*
 * Turns a typed operation number into a pick list of that operation's rows for the working date
 * and hands back the code picked. The number is checked and the rows counted first, so the list
 * opens only when it has something to show.
 */
#include "orders/consegne_odierne_vista.h"

#include "articles/lista.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

namespace velmo::orders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

QString VEDEconsegne(const QString& operazione) {
    if (!vb::IsNumeric(operazione) || vb::Val(operazione) == 0)
        return {};
    const qint64 numero = qint64(vb::Val(operazione));
    articles::RichiestaLista r;
    r.NOMEFORM = s("VISCONSEGNE");
    r.intestazioni = s("Codice|Descrizione|Q.tà|Prezzo|Sconto|Netto|Ora|Prenotato il");
    // One width for each of the ten fields in campi. The eight headings cover the first eight;
    // DATAOP and CODIVA have width 0.
    r.larghezze = {10, 30, 4, 8, 6, 8, 10, 13, 0, 0};
    r.campi = s("codice|DESCRIZ|QUA|PREZZO|sCO1|prezzo|ora|datap|DATAOP|CODIVA");
    r.campoRitorno = s("CODICE");
    r.sql = s(" select codice, DESCRIZ, QUA, PREZZO, sCO1, prezzo, ora, datap, DATAOP, CODIVA FROM vlm_01c WHERE "
              "OPERAZIONE = ? AND TIPO = 'VF' AND TQUA IN ('VE', 'OC', 'VU') AND DATAOP >= ? AND DATAOP <= ?");
    // Bound in the order of the question marks. The working date serves as both limits, so a
    // single day matches.
    r.parametri = {numero, ctx().DATAlavoro, ctx().DATAlavoro};
    r.righe = articles::contaRighe(articles::archivio(), r.sql, r.parametri);
    if (r.righe == 0) {
        MsgBox(s("Nessuna consegna in data ordierna."), dialogs::vbOKOnly);
        return {};
    }
    r.titolo = s("Consegne odierne dell'operazione ") + operazione;
    const QString scelto = articles::mostraLista(std::move(r));
    return vb::IsNumeric(scelto) ? scelto : QString();
}

} // namespace velmo::orders
