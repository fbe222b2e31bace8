#pragma once
// The writers of the rows of an accounting registration (used by REGISTRAcontabile only).
// Each fills the row being written, which the caller saves afterwards over a stored row of
// the movement recordset or as a new row; the line writers also post the line into its
// party's balance.
#include "posting/registrazione.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace velmo::posting {

// The fields of vlm_01m the writers of a line set, by a fixed place (names as the archive has them).
enum class Colonna : signed char {
    OPERAZIONE, OPERMOMA, TIPOMOMA, NUMRIGA, TCLIFOR, CONTO, DATAINS, UTENTE, IMPORTODOC, ORA,
    DOCUMENTO, DATADOC, TIPORIGA, TESTPARTITA, NASSEGNO, DATAASS, DACALCOLARE, DESCRIZIONE,
    BANCOMAT, TIPOAUTOMATISMO, SEZIONE, TIPOMOVIMENTO, DAMAGAZZ, MOVFAT, PROT, STATUS,
    STATUS_UTENTE,
};
inline constexpr int kNumeroColonne = int(Colonna::STATUS_UTENTE) + 1;
// The archive's names of the fields (one text each for the whole program).
extern const QString kNomiColonne[kNumeroColonne];
inline const QString& nomeColonna(Colonna c) { return kNomiColonne[int(c)]; }

// The fields of one movement row being written.
class RigaContabile {
public:
    // Room for every field a row sets, so that filling it moves nothing.
    RigaContabile() {
        campi_.reserve(24);
        colonne_.reserve(24);
        std::fill(std::begin(posto_), std::end(posto_), static_cast<signed char>(-1));
    }
    // A field by its name: one of the table above goes by its place, any other the general way.
    void set(const QString& campo, const QVariant& valore);
    void set(const QString& campo, QVariant&& valore);
    void set(Colonna c, const QVariant& valore) { set(c, QVariant(valore)); }
    void set(Colonna c, QVariant&& valore) {
        const signed char p = posto_[int(c)];
        if (p >= 0) {
            campi_[size_t(p)].second = std::move(valore);
            return;
        }
        posto_[int(c)] = static_cast<signed char>(campi_.size());
        campi_.emplace_back(nomeColonna(c), std::move(valore));
        colonne_.push_back(static_cast<signed char>(c));
    }
    // Over the current stored row of the recordset (one edit and update).
    void salvaSu(db::Recordset& rs) const;
    // The current stored row of the recordset holds every field as set already, its writer
    // and time apart: written again it would change nothing but its stamps.
    bool comeSu(const db::Recordset& rs) const;
    // As a new row of vlm_01m; fields not set take their defaults.
    void inserisci(db::Database& db) const;
    // The fields set, in the order they were.
    const std::vector<std::pair<QString, QVariant>>& campi() const { return campi_; }
    // The place of each field set (as campi()), -1 for one not in the table.
    const std::vector<signed char>& colonne() const { return colonne_; }
    // The value of a field set, nullptr when none was.
    const QVariant* valore(Colonna c) const {
        const signed char p = posto_[int(c)];
        return p >= 0 ? &campi_[size_t(p)].second : nullptr;
    }

private:
    QVariant& valoreDi(Colonna c) {
        signed char& p = posto_[int(c)];
        if (p < 0) {
            p = static_cast<signed char>(campi_.size());
            campi_.emplace_back(nomeColonna(c), QVariant());
            colonne_.push_back(static_cast<signed char>(c));
        }
        return campi_[size_t(p)].second;
    }
    QVariant& valoreDi(const QString& campo);

    std::vector<std::pair<QString, QVariant>> campi_;
    std::vector<signed char> colonne_;
    signed char posto_[kNumeroColonne];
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
