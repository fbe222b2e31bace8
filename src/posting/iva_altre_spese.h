#pragma once
// A document's transport costs, other expenses, exempt expenses and packaging levy in its VAT
// summary (vlm_01i): each charge with its VAT in the summary's group for charges of that kind,
// and the levy's VAT also in the rate bucket of its code.
//
// A window that saves a document takes the charges recorded last out (remove) while the header
// still holds them, writes the new amounts into the header and puts them in (add): changing
// other expenses from 50 to 60 leaves 60 in the summary. A charge whose VAT code is unknown, a
// charge or levy VAT to take out that no group or bucket of the summary holds, and a levy VAT
// that finds no free bucket are reported and refused (PostingRefused): the summary is never
// left with a charge dropped or a bucket opened negative. Each call is one transaction.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <array>

namespace velmo::posting::AGGIORNAivaaltrespese {

// Kinds of charge passed to SOMMAspesa and STORNAspesa.
inline const QString TRASPORTO = QStringLiteral("TRA");
inline const QString ALTRE = QStringLiteral("IMP");
inline const QString ESENTI = QStringLiteral("ESE");
inline const QString CONAI = QStringLiteral("CONAI");
inline const QString BUCKET; // the levy's VAT into the rate buckets

// Records the charges of the header (`testata`, on the operation's header) in the summary row
// on which `iva` stands, or with `storna` takes them out. `coge` is not used. `usato` is set
// to 0. With `salta` nothing is written. The company's VAT codes of transport and other
// expenses (IVASPTRASP) and of exempt expenses (IVAesente) are read from vlm_ditt. Other and
// exempt expenses are added only when they differ from the amount their group records; they
// are taken out whenever they are not 0. `iva` is requeried and stays on the same row.
// Returns the empty text.
QString RIPARTISCEspese(db::Recordset& testata, db::Recordset& iva, db::Recordset* coge, bool storna,
                        vb::Currency& usato, bool salta);

// The expense group (0 transport, 1 other, 2 exempt) that holds a charge of group `proprio`
// with code `codice`, the groups' codes being `codici`: the first of them holding the code, its
// own when none before it does. Transport and other expenses at the company's one code thus
// share the transport group, each with its own VAT; the levy keeps its own group.
int gruppoDellaSpesa(const std::array<QString, 3>& codici, int proprio, const QString& codice);

// With the summary row in edit: adds (SOMMAspesa) or takes out (STORNAspesa) `importoIva` and
// `imponibile` times `quantita` in the group of the kind's charge (gruppoDellaSpesa; the levy's
// own), each total rounded to two decimals, halves away from zero; SOMMAspesa first writes the
// code into the kind's own group, STORNAspesa refuses when no group holds it. With the empty
// kind the amounts go to the rate bucket of the code (SOMMAspesa gives the code the first free
// bucket) and `usato` times `quantita` to the used-goods amount.
void SOMMAspesa(const QString& codice, db::Recordset& iva, vb::Currency importoIva, vb::Currency imponibile,
                vb::Currency quantita, vb::Currency usato, const QString& tipo);
void STORNAspesa(const QString& codice, db::Recordset& iva, vb::Currency importoIva, vb::Currency imponibile,
                 vb::Currency quantita, vb::Currency usato, const QString& tipo);

} // namespace velmo::posting::AGGIORNAivaaltrespese
