#pragma once
// The writers of the rows of an accounting registration (used by REGISTRAcontabile only).
// Each fills the current row of the movement recordset, which the caller has added or put
// in edit and saves afterwards; the line writers also post the line into its party's balance.
#include "posting/registrazione.h"

namespace velmo::posting::CREARECORDcontabile {

// The fields every automatic row gets.
void SCRIVErigacontabile(db::Recordset& rs, qint32 operazione, const QString& operMoma, const QString& tipoMoma,
                         int numRiga, const QString& tipo, const QString& conto, vb::Currency importo,
                         const QDate& dataIns, const QString& documento, const QVariant& dataDoc,
                         db::Recordset* rsTesta);

// A collection line ("INC").
void SCRIVEincasso(db::Database& db, db::Recordset& rs, const QString& sezione, const QString& tipo,
                   const QString& conto, vb::Currency importo, const QString& programma, int bancomat,
                   const QString& descrizione, const QString& automatismo, const QString& nassegno,
                   const QDate& dataass, const QDate& dataIns);

// A payment line ("PAG").
void SCRIVEpagamento(db::Database& db, db::Recordset& rs, const QString& sezione, const QString& tipo,
                     const QString& conto, vb::Currency importo, const QString& descrizione,
                     const QString& automatismo, const QString& nassegno, const QDate& dataass,
                     const QDate& dataIns);

// A sale or purchase line ("FTV", "FTA"). `rigaMemorizzata`: the recordset stood on a stored
// row when the row was prepared (its description then follows its account).
void SCRIVEfattura(db::Database& db, db::Recordset& rs, const QString& sezione, const QString& tipo,
                   const QString& conto, vb::Currency importo, const QString& tipoContabile,
                   const QString& programma, bool rigaMemorizzata);

// The lines of a manual entry, written and rewritten by row number; lines marked "ELIMINATA"
// and stored rows the entry no longer has (and no stock operation links) are deleted.
void REGISTRAmanuale(db::Database& db, db::Recordset& rs, qint32 operazione, const QString& operMoma,
                     const RigheManuali& righe, const ArrayContabili& importi, bool nuoveRighe,
                     const QString& tipoContabile);

// Moves the recordset to its row of position `indice` (0 = first).
void vaiAllaRiga(db::Recordset& rs, int indice);
// The time of day as the rows store it.
QVariant oraCorrente();

} // namespace velmo::posting::CREARECORDcontabile
