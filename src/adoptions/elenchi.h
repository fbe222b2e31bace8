#pragma once
// The adoption lists of a school and class without the window: the list read for display, the
// total of sections, the saving of a title's article data and adoption, the deletion of a
// whole class list, and the article searches of the list's function keys.
#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace velmo::adoptions {

// One title of a class list, as the adoption list shows it (the order list shows the first
// seven columns).
struct RigaElenco {
    QString codice, codicecasa, descriz, volume;
    QString sezioni;    // S1..S19 joined, "TUTTE" when none
    QString npc;        // NUOVAADO, INPOSSESSO, CONSIGLIAT upper-cased
    QString priorita;   // upper-cased
    QString materia;    // "DES --(COD)" of the subject, empty when unknown
    QString prezzo;     // the price as text, "0" when Null
    QString produttore; // "DESCRIZ --(CODICE)", empty when unknown
    QString autore;
    // The twelve texts of the adoption list's row, in column order.
    QStringList colonne() const;
};

struct Elenco {
    bool adozioni = false;  // the class has adoption rows (with or without their article)
    int numeroRighe = 0;    // joined rows read, those without a code included
    std::vector<RigaElenco> righe;
};

// The sections text of S1..S19 (Null and empty add nothing).
QString sezioniRiga(const db::Recordset& rs);

// Reads the class list of `scuola` and `classe` ordered by priority and description. Adoption
// rows whose flags are Null or empty get "N" first (the list shows and counts them so).
Elenco CARICAelenco(db::Database& db, const QString& scuola, const QString& classe);

// The previous-year rows of a class in an older archive, in priority order: the texts of the
// order list's seven columns; flags as stored (Null "N"), priority as stored. Nothing written.
std::vector<QStringList> adozioniPrecedenti(db::Database& db, const QString& scuola, const QString& classe);

// The total of sections of a sections text: every digit adds its value, any other character 1,
// "TUTTE" (any case) 0.
int totaleSezioni(const QString& sezioni);

// What the save writes: the article data the user edited (a value left out is not written, so
// what was loaded stays as it is) and the adoption of the title in the class.
struct Salvataggio {
    QString scuola, classe, codice;
    std::optional<QString> codicecasa, descriz, volume, autore;
    std::optional<QString> prezzo;  // written when numeric
    QString sezioni;                // upper-cased into S1..S19
    QString nuovaado, inpossesso, consigliat, priorita;
    QString totaleDigitato;         // kept when the sections' own total is 0 (a typed total)
    QDate dataLavoro;
};
enum class EsitoSalvataggio { Salvato, ArticoloMancante };
// The article's data given (UMOD moves when one of them changed) and the adoption row (created with
// ADOTTATODAL, else edited), in one transaction. The total of sections is the sections' own
// total unless that is 0 and a total was typed.
EsitoSalvataggio SALVAadozione(db::Database& db, const Salvataggio& s);

// Deletes every adoption of the class and their pupil counts, in one transaction; the number of
// adoption rows deleted.
int ELIMINAelenco(db::Database& db, const QString& scuola, const QString& classe);

// --- article searches of the function keys --------------------------------------------------

struct RicercaArticoli {
    QString sql;
    QVariantList parametri;
    QString campi;          // the pick list's field list ("Codice|codicecasa|...")
    QString intestazioni;   // its headings
    QList<int> larghezze;   // its widths in characters
    bool tipiColonne = true;  // nine "C" type letters (all but F8)
};
// The query of criterion "F1".."F10" on `valore` (for F1 and F7 the producer or supplier code
// already chosen, matched exactly): prefix comparisons on the trimmed length, equal or
// at-or-after (F8, F10), without regard to case; a Null column never matches.
RicercaArticoli ricercaArticoli(const QString& criterio, const QString& valore, bool datiLibro);

} // namespace velmo::adoptions
