#pragma once
// The writers of the rows of an accounting registration (used by REGISTRAcontabile only).
// Each fills the row being written, which the caller saves afterwards over a stored row of
// the movement recordset or as a new row; the line writers also post the line into its
// party's balance.
#include "posting/registrazione.h"

#include <utility>
#include <vector>

namespace velmo::posting {

// The fields of one movement row being written.
class RigaContabile {
public:
    // Room for every field a row sets, so that filling it moves nothing.
    RigaContabile() { campi_.reserve(24); }
    void set(const QString& campo, const QVariant& valore);
    void set(const QString& campo, QVariant&& valore);
    // A field the row does not hold yet, added without looking for it.
    void aggiungi(const QString& campo, const QVariant& valore) { campi_.emplace_back(campo, valore); }
    void aggiungi(const QString& campo, QVariant&& valore) { campi_.emplace_back(campo, std::move(valore)); }
    // Over the current stored row of the recordset (one edit and update).
    void salvaSu(db::Recordset& rs) const;
    // The current stored row of the recordset holds every field as set already, its writer
    // and time apart: written again it would change nothing but its stamps.
    bool comeSu(const db::Recordset& rs) const;
    // As a new row of vlm_01m; fields not set take their defaults.
    void inserisci(db::Database& db) const;
    // The fields set, in the order they were.
    const std::vector<std::pair<QString, QVariant>>& campi() const { return campi_; }

private:
    std::vector<std::pair<QString, QVariant>> campi_;
};

// The fields every automatic row gets.
void SCRIVErigacontabile(RigaContabile& rs, qint32 operazione, const QString& operMoma, const QString& tipoMoma,
                         int numRiga, const QString& tipo, const QString& conto, vb::Currency importo,
                         const QDate& dataIns, const QString& documento, const QVariant& dataDoc,
                         db::Recordset* rsTesta, const QVariant& ora);

// A collection line ("INC").
void SCRIVEincasso(db::Database& db, RigaContabile& rs, const QString& sezione, const QString& tipo,
                   const QString& conto, vb::Currency importo, const QString& programma, int bancomat,
                   const QString& descrizione, const QString& automatismo, const QString& nassegno,
                   const QDate& dataass, const QDate& dataIns);

// A payment line ("PAG").
void SCRIVEpagamento(db::Database& db, RigaContabile& rs, const QString& sezione, const QString& tipo,
                     const QString& conto, vb::Currency importo, const QString& descrizione,
                     const QString& automatismo, const QString& nassegno, const QDate& dataass,
                     const QDate& dataIns);

// A sale or purchase line ("FTV", "FTA"). `rigaMemorizzata`: the recordset stood on a stored
// row when the row was prepared (its description then follows its account).
void SCRIVEfattura(db::Database& db, RigaContabile& rs, const QString& sezione, const QString& tipo,
                   const QString& conto, vb::Currency importo, const QString& tipoContabile,
                   const QString& programma, bool rigaMemorizzata);

// The fields SCRIVEfattura sets on the row, without the line's balance (a row compared with the
// stored one before anything is posted).
void campiFattura(RigaContabile& rs, const QString& sezione, const QString& tipo, const QString& conto,
                  const QString& tipoContabile, const QString& programma, bool rigaMemorizzata);

// The lines of a manual entry, written and rewritten by row number; lines marked "ELIMINATA"
// and stored rows the entry no longer has (and no stock operation links) are deleted.
void REGISTRAmanuale(db::Database& db, db::Recordset& rs, qint32 operazione, const QString& operMoma,
                     const RigheManuali& righe, const ArrayContabili& importi, bool nuoveRighe,
                     const QString& tipoContabile);

// Moves the recordset to its row of position `indice` (0 = first).
void vaiAllaRiga(db::Recordset& rs, int indice);
// The time of day as the rows store it.
QVariant oraCorrente();

} // namespace velmo::posting
