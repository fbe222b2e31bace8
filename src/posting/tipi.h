#pragma once
// Shapes shared by the posting core and its callers.
#include "platform/vb.h"

#include <QString>

#include <array>
#include <stdexcept>

namespace velmo::posting {

// Slots 1 to 7 of the posting arrays (slot 0 is never used).
constexpr int PRIMO_SLOT = 1;
constexpr int ULTIMO_SLOT = 7;

// The posting arrays of one accounting registration: four parallel arrays, slots 1 to 7.
// Slot 1 is the party line, slots 2 to 7 the counter lines. The windows keep two of them:
// the entry at hand and the saved entry (what the registration posted last time).
struct ArrayContabili {
    std::array<QString, 8> conto;        // account code: customer, supplier or sub-account; "" = no line
    std::array<QString, 8> tipo;         // party kind: "C" customer, "F" supplier, "O" ledger account
    std::array<vb::Currency, 8> importo; // amount; the side, not the sign, gives the direction
    std::array<QString, 8> sezione;      // "D" dare (debit), "A" avere (credit)

    // Empty texts and zero amounts in every slot.
    void azzera() { *this = ArrayContabili{}; }
    bool operator==(const ArrayContabili&) const = default;
};

// A payment's two lines, of the same amount: slot 1 the party (`tipoParte` "C", "F" or "O" for
// an account), slot 2 the account it is paid through; the party in Avere and the account in
// Dare with `parteInAvere`, the other way round otherwise.
inline void righePagamento(ArrayContabili& a, const QString& parte, const QString& tipoParte, const QString& conto,
                           vb::Currency importo, bool parteInAvere) {
    a.conto[1] = parte;
    a.tipo[1] = tipoParte;
    a.importo[1] = importo;
    a.sezione[1] = parteInAvere ? QStringLiteral("A") : QStringLiteral("D");
    a.conto[2] = conto;
    a.tipo[2] = QStringLiteral("O");
    a.importo[2] = importo;
    a.sezione[2] = parteInAvere ? QStringLiteral("D") : QStringLiteral("A");
}

// A purchase entry's exempt expenses have a line of their own on the other-expenses account,
// in this slot (the other expenses keep slot 5, the levy slot 6); the line's description tells
// it from the other expenses' line on the same account.
constexpr int SLOT_SPESE_ESENTI_ACQUISTO = 7;
inline QString descrizioneSpeseEsenti() { return QStringLiteral("Spese esenti"); }
inline bool rigaSpeseEsenti(const QString& descrizione) {
    return descrizione.trimmed().compare(descrizioneSpeseEsenti(), Qt::CaseInsensitive) == 0;
}

// Whether an account code is the account of an interface setting (CONTOvendite...). Codes
// compare without case; an empty setting is no account and matches nothing, not even an
// empty code.
inline bool stessoConto(const QString& conto, const QString& impostazione) {
    // Texts of other lengths differ without case too: most accounts a line is checked against are.
    return !impostazione.isEmpty() && conto.size() == impostazione.size() &&
           (conto == impostazione || conto.compare(impostazione, Qt::CaseInsensitive) == 0);
}

// A posting that cannot be completed (a VAT code or a party missing from its registry, a
// seventh VAT code in one operation...). The user has already been shown the reason; whoever
// started the posting lets the exception unwind its transaction so that nothing of the
// posting stays in the archive, and goes back to the window.
class PostingRefused : public std::runtime_error {
public:
    explicit PostingRefused(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace velmo::posting
