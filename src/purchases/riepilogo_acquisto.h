#pragma once
// The summary of a purchase saved without the window: the expenses, discount, levy, parcels,
// coded choices and supplier document numbers written into the header, the totals and VAT
// summary rebuilt from the rows and the expenses, and the entry posted again from them. One
// transaction: the entry always follows what the header and VAT summary say, so every expense
// line, a VAT change and the footer discount reach their own rows and the balances by exactly
// the difference.
#include "platform/colonne_testata.h"
#include "platform/db.h"
#include "purchases/contabilita_acquisto.h"

#include <QString>

#include <vector>

namespace velmo::purchases {

// The summary page as typed (numbers with the decimal comma; combos as their entries).
struct RiepilogoAcquisto {
    QString txtspetra, txtspeimp, txtspeese, txtconai, txtPsco, TXTCOLLI, TXTPESO, TXTDESCOLLI;
    QString DESTInatario, PAGAmento, Banca, TIPOTRAsporto, CAUsale, VETtore, IVAforzata, INSTallatore, ASPetto,
        TRAsporto;
    bool txtdafatturare = true;
    QString txtPnumddt, txtPdataddt, txtPnumfat, txtPfatsez, txtPdatafat;
    QString txtoggetto;
    // The boxes the window declares with a header column of their own and no member.
    std::vector<forms::ValoreColonna> altre;
    // The header column the save writes each member to, in its form.
    static const std::vector<forms::ColonnaDati<RiepilogoAcquisto>>& colonneDati();
};

// SALVAdocumento's work on the archive. Boxes that are not numbers are saved as 0 (and come
// back so). The levy box never creates a levy by itself: a levy typed on a header without one
// comes back "0", an empty (0) one shows the stored amount again. A change of amounts on a
// document whose Ri.Ba or bill was issued (`modificabile` false) is refused with its message
// and nothing is written. False when nothing was saved (an archive another workstation keeps
// busy past a few short retries too, after the busy message).
bool SALVAriepilogoAcquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, bool modificabile,
                            RiepilogoAcquisto& r, ContabilitaAcquisto& c);

} // namespace velmo::purchases
