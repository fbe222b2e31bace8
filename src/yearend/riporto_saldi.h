#pragma once
// The carry-over of balances: what customers, suppliers and sub-accounts owed or were owed at the
// end of last year opens this year as one opening row each (vlm_01m, TIPOMOMA "AC", "Apertura
// conti", no accounting number, no counter-entry). Last year's balances are first rebuilt from
// its rows; the records missing in the open archive are copied from last year, without last
// year's balances; a run first deletes the opening rows it finds, so running it again carries
// nothing twice; and it ends with every balance of the open archive rebuilt from its rows.
#include "platform/db.h"
#include "platform/vb.h"
#include "yearend/cambio_anno.h"

#include <QDate>
#include <QString>

namespace velmo::yearend {

// Marks an opening row.
inline constexpr const char* TIPO_APERTURA = "AC";

// Deletes every opening row of `db`. Returns the rows deleted.
int ELIMINAaperture(db::Database& db);

// What a run did.
struct EsitoSaldi {
    // Last year's table of the kind was empty ("C", "F", "S" passes).
    bool nessunCliente = false, nessunFornitore = false, nessunConto = false;
    qint64 clienti = 0, fornitori = 0, conti = 0; // records handled (blank codes left out)
    qint64 aggiunti = 0;                            // records copied into the open archive
    qint64 righe = 0;                               // opening rows written
    qint64 tolte = 0;                               // opening rows of an earlier run deleted
};

// One opening row: "D" with the balance when positive, "A" with its opposite when negative,
// nothing (false) when zero.
struct RigaApertura {
    QString sezione;
    vb::Currency importo;
};
bool rigaApertura(vb::Currency saldo, RigaApertura& riga);

// The whole run, from last year's archive `precedente` into the open one `corrente`, dated
// 1 January of `dataLavoro`'s year and written by `utente`. Last year's rebuilt balances and
// everything written in the open archive are each one transaction; both are rolled back when the
// run fails (JetError) or the user stops it (Annullato), which reach the caller.
EsitoSaldi RIPRENDEsaldi(db::Database& corrente, db::Database& precedente, const QDate& dataLavoro,
                         const QString& utente, const Avanzamento& avanzamento);

} // namespace velmo::yearend
