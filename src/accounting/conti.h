#pragma once
// The records of the chart of accounts and of the accounting causals in the company archive:
// ledgers (vlm_alt, TIP "MS"), sub-accounts (vlm_con, under a ledger through MASTRO) and
// causals (vlm_alt, TIP "CC", seven template rows in N1..N7 and C1..C14, invoice flag C15).
// Codes are texts kept exactly as typed: "001" and "1" are different ledgers.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QWidget;

namespace velmo::accounting {

inline constexpr int kRigheCausale = 7;

// One template row of a causal as the editors and the journal entry read it.
struct RigaCausale {
    int tipo = 0;         // 1 customer, 2 supplier, 3 sub-account
    QString caption;      // "Cliente", "Fornitore", "Sottoconto"
    QString tabella;      // vlm_cl, vlm_fo, vlm_con
    QString conto;        // empty: the account is chosen when the entry is made
    QString descrizione;  // the account's name, "Da inserire" or "ANAGRAFICA ... NON TROVATA"
    QString sezione;      // "Dare" or "Avere"
};

// The kind of a template slot: 1, 2, 3 (or the letters "C", "F", "O"); 0 for no row.
int tipoRigaCausale(const QVariant& valore);
// The caption, table and name field of a kind 1..3 (empty for another kind).
QString captionTipo(int tipo);
QString tabellaTipo(int tipo);
// The kind of a caption ("Cliente", "FORNITORE", ...; any case), 0 when it is none.
int tipoDaCaption(const QString& caption);

// The rows of the causal `codice` of kind `tip` in slot order, holes skipped; nullopt when
// there is no such causal.
std::optional<std::vector<RigaCausale>> LEGGEcausale(const QString& codice, const QString& tip);
// The name of an account of a kind 1..3; nullopt when the account does not exist.
std::optional<QString> nomeConto(int tipo, const QString& codice);

// True when sub-accounts name the ledger in MASTRO.
bool MASTROconSottoconti(const QString& mastro);
// True when accounting rows use the sub-account (TCLIFOR "O").
bool SOTTOCONTOmovimentato(const QString& codice);

// Loader of the hidden customer lists (calling name any case): "FRMCAUSALICONT" every
// customer, name padded to 33, into the combo CLIenti, a customer without a name left out
// except the generic customer; "FRMSCHECON" every customer, name padded to 33, two blanks,
// VAT number padded to 16, two blanks, into the combo clienti.
void CARICAclienti(QWidget& finestra, const QString& nome);

} // namespace velmo::accounting
