// The archive check's entry points: one reading of the archive (verifica_archivio_letto.h), in one
// read transaction, judged by each family of rules in its order (verifica_regole.h), then by the
// families kept in files of their own (sales figures, open items, collections, delivery notes
// invoiced, rows taken, states, what the counter takes back, money) and the checks the areas above
// add, each finding compared with the starting point.
#include "posting/verifica_archivio.h"

#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/verifica_aggiunte.h"
#include "posting/verifica_buoni.h"
#include "posting/verifica_ddt.h"
#include "posting/verifica_denaro.h"
#include "posting/verifica_funzioni.h"
#include "posting/verifica_incassi.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_note.h"
#include "posting/verifica_partite.h"
#include "posting/verifica_regole.h"
#include "posting/verifica_residui.h"
#include "posting/verifica_stati.h"
#include "posting/verifica_storni.h"
#include "posting/verifica_vendite.h"

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

QString cifra(Currency c) { return calcolo::testoImporto(c); }

class Verifica {
public:
    Verifica(db::Database& db, const Riferimento* base, bool ordini, const Portata* portata = nullptr,
             Memoria* memoria = nullptr)
        : db_(db), r_(base), ordini_(ordini), scelta_(portata), memoria_(memoria) {}

    std::vector<Violazione> esegui() {
        // The check writes nothing: each VAT code its rows' prices need is read once.
        const AliquoteInMemoria aliquote;
        // One read of the archive, unless the caller's transaction is one already: every statement
        // sees the same archive and the file's lock is taken once, not once a statement.
        struct Lettura {
            db::Database& db;
            const bool propria = !db.inTransaction();
            explicit Lettura(db::Database& d) : db(d) {
                if (propria)
                    db.execute(S("BEGIN"));
            }
            ~Lettura() {
                if (propria)
                    try {
                        db.execute(S("ROLLBACK"));
                    } catch (...) {
                    }
            }
        } lettura(db_);
        const ColonneDellaLettura colonneLette;
        registraFunzioni(db_);
        const ArchivioLetto letto(db_, scelta_, memoria_);
        const Portata* p = scelta_ ? &letto.portata : nullptr;
        verificaRegistrazioni(letto, r_);
        verificaSaldi(letto, r_);
        verificaTotaliTestate(letto, r_);
        verificaRiepiloghi(letto, r_);
        verificaEntrateDocumenti(letto, r_);
        verificaNumeri(letto, r_);
        const Ordinati ordinati = verificaMagazzino(letto, r_);
        verificaNote(letto, r_);
        aggiungi(verificaVendite(db_, p));
        aggiungi(verificaPartite(db_, p));
        aggiungi(verificaIncassi(db_, p));
        aggiungi(verificaResidui(db_, p));
        aggiungi(verificaDenaro(db_, p));
        aggiungi(verificaDdtFatturati(db_, p));
        aggiungi(verificaCopieFatturate(db_, p));
        aggiungi(verificaRighePrese(db_, p));
        aggiungi(verificaStati(db_, p));
        aggiungi(verificaStorni(db_, p));
        aggiungi(verificaBuoni(db_, p));
        aggiungi(controlliAggiunti(db_, p));
        if (ordini_)
            verificaRigheOrdine(letto, ordinati, r_);
        return std::move(r_.trovate);
    }

private:
    // Figures checked in a file of their own, compared here with the starting point.
    void aggiungi(const std::vector<Violazione>& v) {
        for (const Violazione& x : v)
            r_.confronta(x.tabella, x.chiave, x.voce, x.atteso, x.trovato);
    }

    db::Database& db_;
    Raccolta r_;
    bool ordini_;
    // The scope asked for: every figure is then read for what it leads to alone.
    const Portata* scelta_;
    // Kept from one check of a scope to the next.
    Memoria* memoria_;
};

} // namespace

QString Violazione::testo() const {
    return tabella + QLatin1Char(' ') + chiave + S(" - ") + voce + S(": righe ") + cifra(atteso) + S(", archivio ") +
           cifra(trovato);
}

QString Violazione::identita() const { return tabella + QLatin1Char('|') + chiave + QLatin1Char('|') + voce; }

std::vector<Violazione> verificaArchivio(db::Database& db) { return Verifica(db, nullptr, false).esegui(); }

std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base) {
    return Verifica(db, &base, true).esegui();
}

std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base, const Portata& portata) {
    return Verifica(db, &base, true, &portata).esegui();
}

std::vector<Violazione> verificaArchivio(db::Database& db, const Riferimento& base, const Portata& portata,
                                         Memoria& memoria) {
    return Verifica(db, &base, true, &portata, &memoria).esegui();
}

Riferimento riferimento(db::Database& db) {
    Riferimento r;
    for (const Violazione& v : Verifica(db, nullptr, true).esegui())
        r.scarti[v.identita()] = v.trovato - v.atteso;
    r.riportate = documentiRiportati(db);
    return r;
}

QString elenco(const std::vector<Violazione>& violazioni) {
    QStringList righe;
    for (const Violazione& v : violazioni)
        righe << v.testo();
    return righe.join(QLatin1Char('\n'));
}

} // namespace velmo::posting::verifica
