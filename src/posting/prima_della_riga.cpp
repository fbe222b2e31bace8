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
    return {numero(r.TXTQUA),  numero(r.TXTQUACOLLI), numero(r.txtpre),     numero(r.TXTSCO1),
            numero(r.TXTSCO2), numero(r.TXTSCO3),     numero(r.TXTSCO4),    numero(r.TXTPESOART),
            numero(r.txtgia),  numero(r.TXTultPREACQ)};
}

RegolaInVigore::RegolaInVigore(RegolaRiga r) : id_(++prossima) { inVigore().push_back({id_, std::move(r)}); }

RegolaInVigore::~RegolaInVigore() {
    auto& v = inVigore();
    std::erase_if(v, [this](const Voce& x) { return x.id == id_; });
}

bool primaDellaRiga(RigaBanco& riga, const QString& tasto, Completamento c, CifreRiga* lette) {
    if (c == Completamento::nuova) {
        completaRiga(riga);
    } else if (c == Completamento::modificata) {
        for (QString* t : {&riga.TXTQUA, &riga.TXTQUACOLLI, &riga.txtpre, &riga.TXTSCO1, &riga.TXTSCO2, &riga.TXTSCO3,
                           &riga.TXTSCO4, &riga.TXTPESOART})
            if (!vb::IsNumeric(*t))
                *t = QStringLiteral("0");
    }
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
