#include "posting/verifica_note.h"

namespace velmo::posting::verifica {

namespace {

void preseSenzaRegistrazione(const ArchivioLetto& letto, Raccolta& r) {
    for (const acquisiti::PresaDaiSegni& p : letto.preseDaiSegni)
        r.confronta(p.righe,
                    S("operazione ") + QString::number(p.operazione) + QLatin1Char(' ') + p.tipo.toUpper() + S(" riga ") +
                        QString::number(p.numrig),
                    S("QUA presa intera dall'operazione %1 (riga %2) senza la registrazione dell'acquisizione")
                        .arg(p.presa)
                        .arg(p.rigaPresa),
                    p.qua, vb::Currency());
}

} // namespace

void verificaNote(const ArchivioLetto& letto, Raccolta& r) { preseSenzaRegistrazione(letto, r); }

} // namespace velmo::posting::verifica
