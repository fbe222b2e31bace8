#include "posting/prima_della_riga.h"

#include "platform/dialogs.h"
#include "platform/vb.h"
#include "posting/scrittura_riga.h"

#include <utility>
#include <vector>

namespace velmo::posting {

namespace {
struct Voce {
    int id;
    RegolaRiga regola;
};
std::vector<Voce>& inVigore() {
    static std::vector<Voce> regole;
    return regole;
}
int prossima = 0;
} // namespace

CifreRiga cifreDi(const RigaBanco& r) {
    return {r.quantita, r.colli,   r.prezzo, r.sconto1,  r.sconto2,
            r.sconto3,  r.sconto4, r.peso,   r.giacenza, r.ultimoAcquisto};
}

RegolaInVigore::RegolaInVigore(RegolaRiga r) : id_(++prossima) { inVigore().push_back({id_, std::move(r)}); }

RegolaInVigore::~RegolaInVigore() {
    auto& v = inVigore();
    std::erase_if(v, [this](const Voce& x) { return x.id == id_; });
}

bool primaDellaRiga(RigaBanco& riga, const QString& tasto, Completamento c, CifreRiga* lette) {
    // A row written again keeps its figures as read (what was no number is 0 already).
    if (c == Completamento::nuova)
        completaRiga(riga);
    const CifreRiga cifre = cifreDi(riga);
    if (lette)
        *lette = cifre;
    return primaDellaRiga(riga.TXTCODART, cifre, tasto);
}

bool primaDellaRiga(const QString& codice, const CifreRiga& cifre, const QString& tasto) {
    if (inVigore().empty())
        return true;
    // A copy: a rule that brings another into force or out of it does not upset this round.
    const std::vector<Voce> regole = inVigore();
    for (const Voce& v : regole) {
        const QString rifiuto = v.regola(RigaDaScrivere{codice, cifre, tasto});
        if (!rifiuto.isEmpty()) {
            MsgBox(rifiuto, dialogs::vbOKOnly);
            return false;
        }
    }
    return true;
}

} // namespace velmo::posting
