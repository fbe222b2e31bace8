#include "support/libro_conti.h"

#include "platform/context.h"
#include "platform/vb.h"
#include "posting/incassi.h"

#include <algorithm>
#include <iostream>

namespace velmo::testing::libro {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The rates of the test archive's VAT codes, as the test made them.
int aliquotaFissa(const QString& codice) {
    if (codice == QLatin1String("22"))
        return 22;
    if (codice == QLatin1String("10"))
        return 10;
    if (codice == QLatin1String("4"))
        return 4;
    return 0;
}

QString euro(Cent c) {
    const QString segno = c < 0 ? S("-") : QString();
    const Cent a = c < 0 ? -c : c;
    return segno + QString::number(a / 100) + QLatin1Char(',') + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

Cent inCentesimi(const vb::Currency& c) {
    // The archive's figure to the cent; a figure between cents shows as its ten-thousandths.
    return c.raw() % 100 == 0 ? c.raw() / 100 : c.raw() * 1000000;
}

QString cifra(const vb::Currency& c) {
    return c.raw() % 100 == 0 ? euro(c.raw() / 100) : QString::number(c.raw() / 10000.0, 'f', 4);
}

// VELMO_LIBRO_TRACCIA=1: every document compared, after every step, with its figures.
bool traccia() {
    static const bool t = qEnvironmentVariableIntValue("VELMO_LIBRO_TRACCIA") != 0;
    return t;
}

const QString kCassa = S("O|cassa");
const QString kPos = S("O|pos");
const QString kBanca = S("O|banca");

// A note leaving invoice `f` takes back, with its collections, the refunds `f` paid out of them: at
// most what its money leaves it in credit and what `f` is left to ask, latest first, one above
// what is left parted. A refund another voucher brought with it stays with that voucher's money.
void rimborsiConLaBolla(Documento& f, Documento& n, Cent chiede, Cent credito) {
    Cent manca = std::min(chiede, credito);
    for (size_t i = f.denaro.size(); i-- > 0 && manca > 0;)
        if (const Denaro& r = f.denaro[i];
            r.bolla == 0 && r.importo < 0 &&
            (r.buono == 0 || (r.buono == n.chiave.operazione && r.buonoTestata == n.chiave.testata))) {
            Denaro m = f.denaro[i];
            if (-m.importo > manca) {
                f.denaro[i].importo += manca;
                m.importo = -manca;
            } else {
                f.denaro.erase(f.denaro.begin() + long(i));
            }
            manca += m.importo;
            n.denaro.push_back(m);
        }
}

} // namespace

Cent arrotonda(__int128 num, __int128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negativo = num < 0;
    const __int128 a = negativo ? -num : num;
    const Cent q = static_cast<Cent>((2 * a + den) / (2 * den));
    return negativo ? -q : q;
}

Cent arrotondaPari(__int128 num, __int128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negativo = num < 0;
    const __int128 a = negativo ? -num : num;
    __int128 q = a / den;
    const __int128 resto = a - q * den;
    if (2 * resto > den || (2 * resto == den && q % 2 == 1))
        ++q;
    return static_cast<Cent>(negativo ? -q : q);
}

QString Chiave::nome() const {
    return (testata == QLatin1String("vlm_01tb") ? S("bolla ") : QString()) + S("operazione ") + QString::number(operazione) +
           QLatin1Char(' ') + tipo;
}

Cent Riga::unitario() const { return arrotonda(__int128(prezzo) * (100 - sconto), 100); }

int Libro::aliquota(const QString& codice) const {
    if (aliquote_.empty())
        return aliquotaFissa(codice);
    const auto it = aliquote_.find(codice);
    return it == aliquote_.end() ? 0 : it->second;
}

Documento& Libro::apri(const Chiave& k, Genere g, const QString& parte) {
    Documento& d = doc_[k];
    d = Documento{};
    d.chiave = k;
    d.genere = g;
    d.parte = parte;
    toccati_.insert(k);
    return d;
}

Documento* Libro::trova(const Chiave& k) {
    const auto it = doc_.find(k);
    return it == doc_.end() ? nullptr : &it->second;
}

void Libro::escludi(const Chiave& k, const QString& perche) {
    Documento& d = doc_[k];
    d.chiave = k;
    if (d.fuori.isEmpty())
        d.fuori = perche;
    fuoriToccato_ = true;
    // A delivery note's collections standing with an invoice follow the note: the invoice goes too.
    if (d.genere == Genere::Bolla)
        for (auto& [c, f] : doc_)
            if (f.fuori.isEmpty() && std::any_of(f.denaro.begin(), f.denaro.end(), [&](const Denaro& m) { return m.bolla == k.operazione; }))
                f.fuori = perche;
    // And the other way: the notes whose collections stand with it go with it.
    std::set<qint64> note;
    for (const Denaro& m : d.denaro)
        if (m.bolla != 0)
            note.insert(m.bolla);
    for (qint64 n : note)
        if (Documento* b = trova({S("vlm_01tb"), n, k.tipo}); b && b->fuori.isEmpty())
            b->fuori = perche;
    // A voucher's money standing with an invoice: the two go together.
    for (const Denaro& m : d.denaro)
        if (m.buono != 0)
            if (Documento* b = trova({m.buonoTestata, m.buono, k.tipo}); b && b->fuori.isEmpty())
                b->fuori = perche;
    if (buono(d))
        for (auto& [c, f] : doc_)
            if (f.fuori.isEmpty() && std::any_of(f.denaro.begin(), f.denaro.end(), [&](const Denaro& m) {
                    return m.buono == k.operazione && m.buonoTestata == k.testata;
                }))
                f.fuori = perche;
}

void Libro::elimina(const Chiave& k) {
    const auto it = doc_.find(k);
    if (it == doc_.end())
        return;
    // The journal's collections stay on the party's account; the document's own go with it; a
    // delivery note's it held go back to the note.
    const bool fuori = !it->second.fuori.isEmpty();
    // The vouchers' money goes back to them.
    if (!fuori) {
        std::set<Chiave> buoni;
        for (const Denaro& m : it->second.denaro)
            if (m.buono != 0)
                buoni.insert({m.buonoTestata, m.buono, k.tipo});
        for (const Chiave& b : buoni)
            ridaAlBuono(it->second, b, true);
    }
    // (each note is given back before the invoice goes: the refunds paid out of its money with it)
    if (!fuori) {
        std::map<qint64, Cent> tenute;
        for (const Denaro& m : it->second.denaro)
            if (m.bolla != 0)
                tenute[m.bolla] += m.importo;
        Documento resta = it->second;
        for (const auto& [b, c] : tenute)
            if (Documento* n = trova({S("vlm_01tb"), b, k.tipo})) {
                std::erase_if(resta.righe, [&](const auto& r) { return r.second.origine == b; });
                std::erase_if(resta.denaro, [&](const Denaro& m) { return m.bolla == b; });
                rimborsiConLaBolla(it->second, *n, residuo(resta), c - residuo(*n));
                std::erase_if(resta.denaro, [](const Denaro& m) { return m.bolla == 0; });
                for (const Denaro& m : it->second.denaro)
                    if (m.bolla == 0)
                        resta.denaro.push_back(m);
            }
    }
    for (const Denaro& m : it->second.denaro)
        if (m.bolla != 0) {
            if (fuori)
                escludi({S("vlm_01tb"), m.bolla, k.tipo}, it->second.fuori);
            else if (Documento* n = trova({S("vlm_01tb"), m.bolla, k.tipo})) {
                Denaro x = m;
                x.bolla = 0;
                n->denaro.push_back(x);
                n->fatturataIn = 0;
                toccati_.insert({S("vlm_01tb"), m.bolla, k.tipo});
            }
        } else if (m.come.startsWith(QLatin1String("giornale")) && !fuori) {
            // (a document let go may have had them changed unseen: they leave with it)
            sulConto_[chiaveParte(it->second)].push_back(m);
        }
    for (auto& [c, d] : doc_)
        if (d.fatturataIn == k.operazione && c.testata == QLatin1String("vlm_01tb")) {
            d.fatturataIn = 0;
            toccati_.insert(c);
        }
    // (the notes its rows were taken from have them to invoice again)
    for (const auto& [r, x] : it->second.righe)
        if (x.origine != 0)
            toccati_.insert({x.origineTestata, x.origine, k.tipo});
    if (!it->second.fuori.isEmpty())
        fuoriToccato_ = true;
    doc_.erase(it);
    toccati_.insert(k);
}

void Libro::sposta(const Chiave& da, const Chiave& a, Genere g) {
    const auto it = doc_.find(da);
    if (it == doc_.end())
        return;
    Documento d = it->second;
    doc_.erase(it);
    d.chiave = a;
    d.genere = g;
    doc_[a] = d;
    toccati_.insert(da);
    toccati_.insert(a);
}

qint64 Libro::aperta(const Chiave& nota, int numrig) const {
    const auto n = doc_.find(nota);
    if (n == doc_.end() || !n->second.righe.count(numrig))
        return 0;
    qint64 q = n->second.righe.at(numrig).quantita;
    const auto prendono = prendono_.find(nota);
    if (prendono == prendono_.end())
        return q;
    for (const Chiave& k : prendono->second)
        if (const auto d = doc_.find(k); d != doc_.end())
            for (const auto& [r, x] : d->second.righe)
                if (x.origine == nota.operazione && x.rigaOrigine == numrig && x.origineTestata == nota.testata)
                    q -= x.quantita;
    return q;
}

bool Libro::tenuta(const Chiave& buono, int numrig) const {
    const auto b = doc_.find(buono);
    const auto prendono = prendono_.find(buono);
    if (b == doc_.end() || prendono == prendono_.end() || !b->second.righe.count(numrig))
        return false;
    // (a booked row asks nothing yet: what it will ask is the booking's whoever holds a copy; once
    // delivered, a copy of it as booked no longer holds it)
    const Movimento come = b->second.righe.at(numrig).movimento;
    if (come == Movimento::Prenotato)
        return false;
    for (const Chiave& k : prendono->second)
        if (const auto d = doc_.find(k); d != doc_.end())
            for (const auto& [r, x] : d->second.righe)
                if (x.origine == buono.operazione && x.rigaOrigine == numrig && x.origineTestata == buono.testata &&
                    x.movimento != Movimento::Prenotato)
                    return true;
    return false;
}

bool Libro::preso(const Documento& d) const {
    const auto prendono = prendono_.find(d.chiave);
    if (!buono(d) || prendono == prendono_.end())
        return false;
    for (const Chiave& k : prendono->second)
        if (const auto f = doc_.find(k); f != doc_.end())
            for (const auto& [r, x] : f->second.righe)
                if (x.origine == d.chiave.operazione && x.origineTestata == d.chiave.testata)
                    return true;
    return false;
}

Documento Libro::libero(const Documento& d) const {
    if (d.libero || !buono(d) || !prendono_.count(d.chiave))
        return d;
    Documento v = d;
    v.libero = true;
    // (a copy holds its row whole, whatever the invoice made of its copies or price since)
    std::erase_if(v.righe, [&](const auto& r) { return tenuta(d.chiave, r.first); });
    return v;
}

bool Libro::ridata(const Chiave& fattura, const Riga& r) {
    Documento* b = trova({r.origineTestata, r.origine, fattura.tipo});
    Documento* f = trova(fattura);
    if (!b || !f || !buono(*b))
        return false;
    toccati_.insert(b->chiave);
    // (a booking's rows are held each on its own: any copy given back brings its money back)
    if (b->genere == Genere::Prenotazione) {
        ridaAlBuono(*f, b->chiave, false);
        return false;
    }
    return preso(*b);
}

void Libro::lasciate(db::Database& db) {
    // A voucher no longer invoiced where its money stands (its last copy given back, a booking given
    // new goods leaving its invoice) has its money back.
    for (auto& [k, f] : doc_) {
        if (!f.fuori.isEmpty())
            continue;
        std::map<Chiave, bool> lascia;
        for (const Denaro& m : f.denaro)
            if (m.buono != 0 && !lascia.count({m.buonoTestata, m.buono, k.tipo}))
                lascia[{m.buonoTestata, m.buono, k.tipo}] =
                    db.scalar(S("/* scelta della prova */ SELECT IFNULL(OPEFATDIF, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                  .arg(m.buonoTestata),
                              {m.buono, k.tipo})
                        .toLongLong() != k.operazione;
        for (const auto& [c, via] : lascia)
            if (via) {
                ridaAlBuono(f, c, false);
                toccati_.insert(k);
            }
    }
}

void Libro::ridaAlBuono(Documento& f, const Chiave& c, bool eliminata) {
    Documento* b = trova(c);
    if (!b)
        return;
    // With its money, the refunds the invoice paid out of it: at most what the invoice would be left
    // to ask without the voucher and what the money leaves the voucher in credit.
    Documento resta = f;
    std::erase_if(resta.righe, [&](const auto& r) { return r.second.origine == c.operazione && r.second.origineTestata == c.testata; });
    std::erase_if(resta.denaro, [&](const Denaro& m) { return m.buono == c.operazione && m.buonoTestata == c.testata; });
    // (what it asks for itself: its rows the invoice keeps copies of are the invoice's while it stands)
    Documento suo = *b;
    suo.libero = eliminata;
    Cent dato = 0;
    std::erase_if(f.denaro, [&](const Denaro& m) {
        if (m.buono != c.operazione || m.buonoTestata != c.testata)
            return false;
        Denaro x = m;
        x.buono = 0;
        x.buonoTestata.clear();
        b->denaro.push_back(x);
        dato += m.mezzo == Mezzo::UsoCauzione ? 0 : m.importo;
        return true;
    });
    const Cent deve = b->genere == Genere::Prenotazione ? consegnato(suo) : addebito(suo);
    rimborsiConLaBolla(f, *b, residuo(resta), dato - deve);
    toccati_.insert(c);
}

void Libro::fatturata(const Chiave& nota, qint64 fattura) {
    Documento* n = trova(nota);
    if (!n || n->fatturataIn == fattura)
        return;
    // (an invoice the ledger does not hold yet: the note waits for it)
    if (fattura != 0 && !trova({S("vlm_01t"), fattura, nota.tipo})) {
        escludi(nota, S("tenuta da una fattura fuori dal libro"));
        return;
    }
    const auto sposta = [&](Documento& da, Documento& a, bool tutte) {
        std::vector<Denaro> restano;
        for (Denaro& m : da.denaro)
            if (tutte || m.bolla == nota.operazione) {
                m.bolla = nota.operazione;
                a.denaro.push_back(m);
            } else {
                restano.push_back(m);
            }
        da.denaro = restano;
    };
    const Chiave prima{S("vlm_01t"), n->fatturataIn, nota.tipo}, dopo{S("vlm_01t"), fattura, nota.tipo};
    if (Documento* f = n->fatturataIn ? trova(prima) : nullptr) {
        sposta(*f, *n, false);
        rimborsiConLaBolla(*f, *n, differenza(*f), -residuo(*n));
        for (Denaro& m : n->denaro)
            m.bolla = 0;
        toccati_.insert(prima);
    }
    if (Documento* f = fattura ? trova(dopo) : nullptr) {
        sposta(*n, *f, true);
        toccati_.insert(dopo);
        if (!f->fuori.isEmpty())
            escludi(nota, f->fuori);
        // (an invoice itself invoiced as a voucher hands them on to the invoice where its money stands)
        if (const auto p = prendono_.find(dopo); p != prendono_.end() && buono(*f))
            for (const Chiave& g : p->second)
                if (Documento* h = trova(g); h && std::any_of(h->righe.begin(), h->righe.end(), [&](const auto& r) {
                        return r.second.origine == dopo.operazione && r.second.origineTestata == dopo.testata;
                    }))
                    std::erase_if(f->denaro, [&](const Denaro& m) {
                        if (m.bolla != nota.operazione)
                            return false;
                        Denaro x = m;
                        x.buono = dopo.operazione;
                        x.buonoTestata = dopo.testata;
                        h->denaro.push_back(x);
                        toccati_.insert(g);
                        return true;
                    });
    }
    n->fatturataIn = fattura;
    toccati_.insert(nota);
}

void Libro::prese(db::Database& db, const Chiave& k, std::optional<PresaSingola>& singola) {
    Documento* f = trova(k);
    toccati_.insert(k);
    if (!f)
        return;
    std::set<Chiave> note, buoni;
    // (the copies of taken-back booking rows this invoice holds now: one gone is forgotten)
    std::set<CopiaStornata> stornate;
    for (db::Recordset rs = db.openRecordset(
             S("/* scelta della prova */ SELECT A.NUMRIG, A.OPESORG, A.RIGASORG, UPPER(TRIM(A.ARKIVIO)) FROM vlm_acquisiti A "
               "WHERE A.OPERAZIONE = ? AND A.TIPO = ? AND EXISTS (SELECT 1 FROM vlm_01c C WHERE C.OPERAZIONE = A.OPERAZIONE "
               "AND C.TIPO = A.TIPO AND C.NUMRIG = A.NUMRIG AND IFNULL(C.CODICE, '') <> '') ORDER BY A.NUMRIG"),
             {k.operazione, k.tipo});
         !rs.EOF_(); rs.MoveNext()) {
        const int numrig = rs.field(0).toInt();
        if (f->righe.count(numrig) && f->righe.at(numrig).origine != 0)
            continue;
        const Chiave nota{rs.field(3).str() == QLatin1String("VLM_01TB") ? S("vlm_01tb") : S("vlm_01t"), rs.field(1).toLong(), k.tipo};
        const int riga = rs.field(2).toInt();
        Documento* n = trova(nota);
        // (an invoice copies a voucher's rows whole: the voucher stops asking for them)
        const bool daBuono = n && f->genere == Genere::Fattura && buono(*n) && nota != k;
        const bool daNota = n && (n->genere == Genere::Bolla || daBuono || (acquisto(*n) && n->genere == f->genere));
        // (a booking's row taken back stays on it, "Eliminato", carrying nothing: so does its copy; the
        // booking is taken all the same, by that copy once: what it was paid since stays its own while
        // the invoice holds it; let go and taken again by a new copy, its money passes again)
        const bool tolta = daBuono && n->genere == Genere::Prenotazione && n->fuori.isEmpty() && f->fuori.isEmpty() &&
                           !n->righe.count(riga);
        const CopiaStornata copia{k, numrig, nota, riga};
        if (tolta && copieStornate_.count(copia)) {
            stornate.insert(copia);
            continue;
        }
        if (tolta && db.scalar(S("/* scelta della prova */ SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND "
                                 "NUMRIG = ? AND UPPER(TQUA) = 'RE'"),
                               {nota.operazione, nota.tipo, riga})
                         .isValid()) {
            stornate.insert(copia);
            buoni.insert(nota);
            prendono_[nota].insert(k);
            toccati_.insert(nota);
            continue;
        }
        if (tolta && prendono_.count(nota) && prendono_.at(nota).count(k))
            continue;
        if (!n || !n->fuori.isEmpty() || !daNota || !n->righe.count(riga)) {
            escludi(k, S("presa da un documento fuori dal libro"));
            escludi(nota, S("presa fuori dal libro"));
            continue;
        }
        // (a document out of the ledger took it: how much, the ledger does not know)
        if (!f->fuori.isEmpty()) {
            escludi(nota, S("presa da un documento fuori dal libro"));
            continue;
        }
        Riga r = n->righe.at(riga);
        if (!daBuono)
            r.quantita = aperta(nota, riga);
        // (a consignment row taken whole is bought)
        if (r.movimento == Movimento::Deposito)
            r.movimento = Movimento::Venduto;
        if (singola && singola->nota == nota && singola->riga == riga) {
            // (taken with F9: a sale at the frame's price, a gift of the note's too; with F6 a gift)
            r.movimento = singola->movimento;
            r.quantita = singola->quantita;
            if (singola->prezzo)
                r.prezzo = *singola->prezzo;
            singola.reset();
        }
        r.origineTestata = nota.testata;
        r.origine = nota.operazione;
        r.rigaOrigine = riga;
        f->righe[numrig] = r;
        if (daBuono)
            buoni.insert(nota);
        n->ultimaPresa = k.operazione;
        prendono_[nota].insert(k);
        toccati_.insert(nota);
        note.insert(nota);
    }
    std::erase_if(copieStornate_, [&](const CopiaStornata& c) { return std::get<0>(c) == k && !stornate.count(c); });
    copieStornate_.insert(stornate.begin(), stornate.end());
    // (an invoice that left the ledger on a later row takes its vouchers' money where the ledger
    // cannot follow it)
    if (!f->fuori.isEmpty()) {
        for (const Chiave& b : buoni)
            escludi(b, f->fuori);
        buoni.clear();
    }
    // A voucher's money, but what its own entry registered, passes to the invoice that copied it (what
    // an earlier invoice of it took from a voucher of its own goes on, now as this one's).
    for (const Chiave& b : buoni) {
        Documento* v = trova(b);
        const qint64 propria =
            db.scalar(S("/* scelta della prova */ SELECT IFNULL(OPERCO, '') FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(b.testata),
                      {b.operazione, b.tipo})
                .toString()
                .trimmed()
                .toLongLong();
        std::erase_if(v->denaro, [&](const Denaro& m) {
            if (m.registrazione != 0 && m.registrazione == propria)
                return false;
            Denaro x = m;
            x.buono = b.operazione;
            x.buonoTestata = b.testata;
            f->denaro.push_back(x);
            return true;
        });
    }
    bolle(db, &note);
}

void Libro::bolle(db::Database& db, const std::set<Chiave>* solo) {
    std::vector<Chiave> note;
    if (solo)
        note.assign(solo->begin(), solo->end());
    else
        for (const auto& [k, d] : doc_)
            note.push_back(k);
    for (const Chiave& k : note) {
        const Documento* d = trova(k);
        if (!d || d->genere != Genere::Bolla)
            continue;
        qint64 fattura = db.scalar(S("/* scelta della prova */ SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ?"),
                                   {k.operazione, k.tipo})
                             .toLongLong();
        // An invoice that takes a note out of the ledger holds its collections, which the ledger
        // does not know: it goes too, though no row of it came from the note (one of expenses only).
        if (!d->fuori.isEmpty()) {
            if (const Chiave c{S("vlm_01t"), fattura, k.tipo}; fattura != 0)
                if (const Documento* f = trova(c); f && f->fuori.isEmpty())
                    escludi(c, S("prende una bolla fuori dal libro"));
            continue;
        }
        if (fattura == 0 && !d->righe.empty()) {
            std::set<qint64> prese;
            bool aperte = false;
            for (const auto& [r, x] : d->righe)
                aperte = aperte || aperta(k, r) > 0;
            if (const auto p = prendono_.find(k); p != prendono_.end())
                for (const Chiave& c : p->second)
                    if (const Documento* f = trova(c))
                        for (const auto& [r, x] : f->righe)
                            if (x.origine == k.operazione && x.origineTestata == k.testata)
                                prese.insert(c.operazione);
            if (!aperte && prese.size() == 1)
                fattura = *prese.begin();
            else if (!aperte && prese.count(d->ultimaPresa))
                fattura = d->ultimaPresa;
        }
        fatturata(k, fattura);
    }
}

void Libro::sulConto(const QString& parte, Mezzo m, Cent importo) {
    sulConto_[parte].push_back({m, importo, S("conto")});
    partiToccate_.insert(parte);
}

void Libro::esito(const Chiave& k, bool atteso, bool avvenuto, const QString& cosa) {
    const Documento* d = trova(k);
    if (atteso != avvenuto && d)
        esiti_ << S("libro: ") + genere(*d) + QLatin1Char(' ') + k.nome() + S(": ") + cosa + (atteso ? S(" rifiutato, il libro lo prende") : S(" preso, il libro lo rifiuta"));
}

Cent Libro::residuo(const Documento& d) const {
    if (d.genere == Genere::Prenotazione) {
        // What its delivered rows charge and its booked rows will, less what the customer gave
        // (the deposit in hand counted once: its use moves nothing), refunds given back.
        Cent dato = 0;
        for (const Denaro& m : d.denaro)
            if (m.mezzo != Mezzo::UsoCauzione)
                dato += m.importo;
        return consegnato(d) + prenotato(d) - dato;
    }
    return uscita(d) ? addebito(d) + incassato(d) : addebito(d) - incassato(d);
}

bool Libro::chiuso(db::Database& db, const Documento& d) const {
    if (d.chiave.testata != QLatin1String("vlm_01t") || !buono(d) || residuo(d) > 0)
        return false;
    const qint64 fattura = db.scalar(S("/* scelta della prova */ SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND "
                                       "TIPO = ?"),
                                     {d.chiave.operazione, d.chiave.tipo})
                               .toLongLong();
    return fattura != 0 && fattura != d.chiave.operazione;
}

Cent Libro::pagato(const Documento& d) const {
    if (uscita(d))
        return -incassato(d);
    if (d.genere != Genere::Prenotazione)
        return incassato(d);
    // (a refund an invoice paid out of its money, whatever the means, came back with that money)
    Cent t = 0;
    for (const Denaro& m : d.denaro)
        if (m.mezzo != Mezzo::Cauzione && !m.come.endsWith(QLatin1String(" RC")))
            t += m.importo;
    return t;
}

Cent Libro::differenza(const Documento& d) const {
    if (d.genere == Genere::NotaCredito)
        return -residuo(d);
    // A purchase's what is left of it on its own side; a supplier's delivery note posts no entry.
    if (acquisto(d))
        return d.contabile ? residuo(d) : 0;
    if (d.genere == Genere::Saggio)
        return 0;
    // A delivery note posts no entry: its card holds only what was collected on it (the cap adds
    // its goods).
    if (d.genere == Genere::Bolla)
        return -incassato(d);
    if (d.genere != Genere::Prenotazione)
        return residuo(d);
    Cent dato = 0;
    for (const Denaro& m : d.denaro)
        if (m.mezzo != Mezzo::Cauzione)
            dato += m.importo;
    return consegnato(d) - dato;
}

Cent Libro::consegnato(const Documento& d) const {
    Documento v = d;
    std::erase_if(v.righe, [](const auto& r) { return r.second.movimento == Movimento::Prenotato; });
    return addebito(v);
}

Cent Libro::prenotato(const Documento& d) const {
    // What its booked rows will charge once delivered.
    Documento v = d;
    std::erase_if(v.righe, [](const auto& r) { return r.second.movimento != Movimento::Prenotato; });
    for (auto& [n, r] : v.righe)
        r.movimento = Movimento::Venduto;
    return addebito(v);
}

bool Libro::registrata(qint64 registrazione, Chiave* k, Denaro** m) {
    if (registrazione == 0)
        return false;
    for (auto& [c, d] : doc_)
        for (Denaro& x : d.denaro)
            if (x.registrazione == registrazione) {
                *k = c;
                *m = &x;
                return true;
            }
    for (auto& [p, v] : sulConto_)
        for (Denaro& x : v)
            if (x.registrazione == registrazione) {
                *k = Chiave{};
                *m = &x;
                return true;
            }
    return false;
}

void Libro::togli(qint64 registrazione) {
    for (auto& [c, d] : doc_)
        if (std::erase_if(d.denaro, [&](const Denaro& x) { return x.registrazione == registrazione; }) > 0)
            toccati_.insert(c);
    for (auto& [p, v] : sulConto_)
        std::erase_if(v, [&](const Denaro& x) { return x.registrazione == registrazione; });
}

void Libro::denaro(const Chiave& k, Mezzo m, Cent importo, const QString& come, qint64 registrazione) {
    Documento* d = trova(k);
    if (!d)
        return;
    toccati_.insert(k);
    // (nothing moved is no money: a collection of 0 the program wrote is its finding)
    if (importo == 0)
        return;
    d->denaro.push_back({m, importo, come, 0, registrazione});
    toccati_.insert(k);
}

std::map<QString, Cent> Libro::perAliquota(const Documento& d) const {
    std::map<QString, Cent> t;
    // (a supplier's delivery note charges, once its invoice completes it, what no load took of it)
    const bool nota = acquisto(d) && d.chiave.testata == QLatin1String("vlm_01tb");
    for (const auto& [n, r] : d.righe)
        if (r.movimento != Movimento::Omaggio && r.movimento != Movimento::Prenotato && r.movimento != Movimento::Deposito &&
            r.movimento != Movimento::Usato)
            t[r.iva] += nota ? r.unitario() * aperta(d.chiave, n) : r.importo();
    return t;
}

bool Libro::perCopia(const Documento& d) const {
    return d.genere == Genere::Banco || d.genere == Genere::Prenotazione || d.genere == Genere::Sospesa;
}

std::map<QString, __int128> Libro::perCopiaEsatto(const Documento& d) const {
    // The counter and the bookings window keep each copy's share as it comes: with prices
    // without VAT, its VAT added to it (in hundredths of a cent).
    std::map<QString, __int128> t;
    for (const auto& [n, r] : d.righe)
        if (r.movimento != Movimento::Omaggio && r.movimento != Movimento::Usato &&
            (r.movimento != Movimento::Prenotato || d.genere != Genere::Prenotazione))
            t[r.iva] += __int128(r.importo()) * (netti_ ? 100 + aliquota(r.iva) : 100);
    return t;
}

__int128 Libro::imponibileEsatto(const Documento& d, const QString& codice) const {
    // Each copy's taxable to the ten-thousandth (halves to even), times its copies: the bucket's
    // taxable before it is brought to the cent.
    const int a = aliquota(codice);
    __int128 t = 0;
    for (const auto& [n, r] : d.righe)
        // (a booked row an invoice copied charges nothing there)
        if (r.movimento != Movimento::Omaggio && r.movimento != Movimento::Prenotato && r.iva == codice)
            t += __int128(arrotondaPari(__int128(r.unitario()) * 10000, 100 + a)) * r.quantita;
    return t;
}

std::map<QString, Secchio> Libro::secchi(const Documento& d) const {
    std::map<QString, Secchio> out;
    if (perCopia(d)) {
        for (const auto& [codice, esatto] : perCopiaEsatto(d)) {
            const Cent totale = arrotondaPari(esatto, 100);
            const Cent imponibile = arrotondaPari(esatto, 100 + aliquota(codice));
            out[codice] = {imponibile, totale - imponibile};
        }
        return out;
    }
    for (const auto& [codice, totale] : perAliquota(d)) {
        const int a = aliquota(codice);
        Secchio s;
        // With prices including VAT the bucket holds its rows' sum: the taxable rounded, the VAT
        // what is left of the sum; without (and a purchase's prices, always), the VAT on the
        // taxable, rounded (halves to even, as money is rounded in the VAT summary).
        if (netti_ || acquisto(d)) {
            s.imponibile = totale;
            s.iva = arrotondaPari(__int128(totale) * a, 100);
        } else {
            s.imponibile = arrotondaPari(imponibileEsatto(d, codice), 100);
            s.iva = totale - s.imponibile;
        }
        // The foot's discount takes its share of the taxable and of the VAT, each on its own; with
        // prices including VAT of the bucket's sum, the VAT what is left of it.
        if (d.scontoPiede != 0) {
            const int resta = 100 - d.scontoPiede;
            const Cent somma = arrotondaPari(__int128(totale) * resta, 100);
            s.imponibile = arrotondaPari(__int128(s.imponibile) * resta, 100);
            s.iva = netti_ || acquisto(d) ? arrotondaPari(__int128(s.iva) * resta, 100) : somma - s.imponibile;
        }
        out[codice] = s;
    }
    return out;
}

Cent Libro::addebito(const Documento& tutto) const {
    const Documento d = libero(tutto);
    Cent t = 0;
    if (d.genere == Genere::Bolla) {
        // A delivery note owes its goods not invoiced and its expenses, no VAT on them; invoiced
        // whole, nothing (the invoice takes none of its expenses).
        for (const auto& [n, r] : d.righe)
            if (r.movimento != Movimento::Omaggio)
                t += r.unitario() * aperta(d.chiave, n);
        return t + (d.fatturataIn != 0 ? 0 : d.trasporto + d.imballo + d.esenti);
    }
    if (d.genere == Genere::Saggio)
        return 0;
    if (perCopia(d) && !(netti_ && d.genere == Genere::Prenotazione)) {
        // Its copies' sum, to the cent (with prices without VAT the bookings window charges its
        // summary's total, each bucket to the cent, below); the used copies sold at what they charge.
        __int128 e = 0;
        for (const auto& [codice, x] : perCopiaEsatto(d))
            e += x;
        for (const auto& [n, r] : d.righe)
            if (r.movimento == Movimento::Usato)
                e += __int128(r.importo()) * 100;
        return arrotondaPari(e, 100);
    }
    for (const auto& [codice, s] : secchi(d))
        t += s.imponibile + s.iva;
    for (const auto& [n, r] : d.righe)
        if (r.movimento == Movimento::Usato)
            t += r.importo();
    const int a = aliquota(S("22"));
    for (Cent spesa : {d.trasporto, d.imballo})
        t += spesa + arrotondaPari(__int128(spesa) * a, 100);
    return t + d.esenti;
}

Cent Libro::incassato(const Documento& d) const {
    Cent t = 0;
    // (a booking's deposit used, standing with the invoice that took its goods, moves no money)
    for (const Denaro& m : d.denaro)
        t += m.mezzo == Mezzo::UsoCauzione && d.genere != Genere::Prenotazione ? 0 : m.importo;
    return t;
}

Cent Libro::saldoParte(const QString& parte) const {
    const std::set<QString> solo{parte};
    const std::map<QString, Cent> s = saldiNelLibro(&solo);
    const auto it = s.find(parte);
    return it == s.end() ? 0 : it->second;
}

Cent Libro::conto(Mezzo m) const {
    Cent s = 0;
    for (const auto& [k, d] : doc_)
        for (const Denaro& x : d.denaro)
            if (x.mezzo == m)
                s += x.importo;
    for (const auto& [p, v] : sulConto_)
        for (const Denaro& x : v)
            if (x.mezzo == m)
                s += x.importo;
    return s;
}

std::map<QString, Cent> Libro::saldiInArchivio(db::Database& db) const {
    std::map<QString, Cent> s;
    for (db::Recordset rs = db.openRecordset(S("SELECT CODICE, SALDO FROM vlm_cl")); !rs.EOF_(); rs.MoveNext())
        s[S("C|") + rs.field(0).str()] = inCentesimi(rs.field(1).cur());
    const auto conto = [&](const QString& codice) {
        return inCentesimi(vb::Currency::fromVariant(db.scalar(S("SELECT SALDO FROM vlm_con WHERE CODICE = ?"), {codice})));
    };
    for (db::Recordset rs = db.openRecordset(S("SELECT CODICE, SALDO FROM vlm_fo")); !rs.EOF_(); rs.MoveNext())
        s[S("F|") + rs.field(0).str()] = inCentesimi(rs.field(1).cur());
    s[kCassa] = conto(ctx().CONTOcassa);
    s[kPos] = conto(ctx().CONTOpos);
    if (!banca_.isEmpty())
        s[kBanca] = conto(banca_);
    return s;
}

std::map<QString, Cent> Libro::saldiNelLibro(const std::set<QString>* solo) const {
    // One pass over the documents, each party's share summed (`solo`: those parties only).
    std::map<QString, Cent> s;
    Cent cassa = 0, pos = 0, banca = 0;
    const auto denaro = [&](const Denaro& m) {
        (m.mezzo == Mezzo::Contanti || m.mezzo == Mezzo::Cauzione ? cassa : m.mezzo == Mezzo::Carta ? pos : m.mezzo == Mezzo::Banca ? banca : cassa) +=
            m.mezzo == Mezzo::UsoCauzione || m.mezzo == Mezzo::Abbuono ? 0 : m.importo;
    };
    for (const auto& [k, d] : doc_) {
        for (const Denaro& m : d.denaro)
            denaro(m);
        const QString p = chiaveParte(d);
        if (solo && !solo->count(p))
            continue;
        Cent& t = s[p];
        if (d.genere == Genere::Fattura || d.genere == Genere::Banco || d.genere == Genere::Sospesa ||
            d.genere == Genere::Prenotazione || (d.genere == Genere::Reso && d.contabile))
            t += addebito(d);
        else if (d.genere == Genere::NotaCredito || (d.genere == Genere::Carico && d.contabile))
            t -= addebito(d);
        // (the deposit used moves no money and settles nothing more on the account)
        for (const Denaro& m : d.denaro)
            if (m.mezzo != Mezzo::UsoCauzione)
                t -= m.importo;
    }
    for (const auto& [p, v] : sulConto_)
        for (const Denaro& m : v) {
            denaro(m);
            if (!solo || solo->count(p))
                s[p] -= m.importo;
        }
    s[kCassa] = cassa;
    s[kPos] = pos;
    if (!banca_.isEmpty())
        s[kBanca] = banca;
    return s;
}

Cent Libro::saldoInArchivio(db::Database& db, const QString& voce) const {
    const QString codice = voce.mid(2);
    const QString conto = voce == kCassa ? ctx().CONTOcassa : voce == kPos ? ctx().CONTOpos : voce == kBanca ? banca_ : codice;
    const char* tabella = voce.startsWith(QLatin1String("C|")) ? "vlm_cl" : voce.startsWith(QLatin1String("F|")) ? "vlm_fo" : "vlm_con";
    return inCentesimi(vb::Currency::fromVariant(
        db.scalar(S("SELECT SALDO FROM %1 WHERE CODICE = ?").arg(QLatin1String(tabella)), {voce.startsWith(QLatin1String("O|")) ? conto : codice})));
}

void Libro::apre(db::Database& db) {
    apertura_ = saldiInArchivio(db);
    toccati_.clear();
    esiti_.clear();
    partiToccate_.clear();
}

QStringList Libro::confronta(db::Database& db, bool tutto, const std::set<Chiave>& altri) {
    QStringList out = esiti_;
    if (inAttesa)
        out.erase(std::remove_if(out.begin(), out.end(), inAttesa), out.end());
    std::set<Chiave> confrontare = altri;
    if (tutto)
        for (const auto& [k, d] : doc_)
            confrontare.insert(k);
    else
        confrontare.insert(toccati_.begin(), toccati_.end());
    std::set<QString> parti = partiToccate_, fuori;
    bool contiFuori = false;
    for (const Chiave& k : confrontare) {
        Documento* d = trova(k);
        if (!d) {
            // (a document the ledger never opened: the archive's party of it is counted afresh)
            for (db::Recordset h = db.openRecordset(S("SELECT CLIFOR, UPPER(IFNULL(TCLIFOR, '')) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                                        .arg(k.testata),
                                                    {k.operazione, k.tipo});
                 !h.EOF_(); h.MoveNext())
                fuori.insert((h.field(1).str() == QLatin1String("F") ? S("F|") : S("C|")) + h.field(0).str());
            contiFuori = true;
            continue;
        }
        if (!d->fuori.isEmpty()) {
            // (let go, it may have moved money the ledger never saw)
            fuori.insert(chiaveParte(*d));
            contiFuori = true;
            continue;
        }
        parti.insert(chiaveParte(*d));
        QStringList trovati;
        confrontaDocumento(db, k, *d, trovati);
        if (attendeDenaro(trovati) || d->attesa) {
            d->attesa = true;
            fuori.insert(chiaveParte(*d));
            contiFuori = true;
        }
        if (!trovati.isEmpty())
            out << trovati << figure(db, k, *d);
    }
    // The balances: the archive's now, less where it stood when the ledger started, against the
    // ledger's.
    std::map<QString, Cent> archivio;
    if (tutto) {
        archivio = saldiInArchivio(db);
        // (an account of no party money went to, an expense's)
        for (const auto& [p, v] : sulConto_)
            if (p.startsWith(QLatin1String("O|")))
                archivio[p] = saldoInArchivio(db, p);
    } else {
        for (const QString& v : parti)
            archivio[v] = saldoInArchivio(db, v);
        for (const QString& v : fuori)
            archivio[v] = saldoInArchivio(db, v);
        for (const QString& v : {kCassa, kPos, kBanca})
            if (v != kBanca || !banca_.isEmpty())
                archivio[v] = saldoInArchivio(db, v);
    }
    std::set<QString> voci;
    for (const auto& [v, c] : archivio)
        voci.insert(v);
    const std::map<QString, Cent> libro = saldiNelLibro(tutto ? nullptr : &voci);
    for (const auto& [v, c] : libro)
        if (tutto)
            voci.insert(v);
    const auto valore = [](const std::map<QString, Cent>& m, const QString& v) {
        const auto it = m.find(v);
        return it == m.end() ? Cent(0) : it->second;
    };
    for (const QString& v : voci) {
        const Cent a = valore(archivio, v), l = valore(libro, v);
        const bool conto = v.startsWith(QLatin1String("O|"));
        if (fuori.count(v) || (conto && contiFuori)) {
            apertura_[v] = a - l;
            continue;
        }
        if (a - valore(apertura_, v) != l)
            out << S("libro: saldo ") + v + S(": libro ") + euro(l) + S(" dall'inizio, archivio ") + euro(a - valore(apertura_, v)) +
                       S(" (") + euro(a) + S(")");
    }
    toccati_.clear();
    esiti_.clear();
    partiToccate_.clear();
    return out;
}

void Libro::primaDelPasso(db::Database& db) {
    toccati_.clear();
    esiti_.clear();
    fuoriToccato_ = false;
    saldiArchivio_ = saldiInArchivio(db);
    saldiLibro_ = saldiNelLibro();
}

bool Libro::attendeDenaro(QStringList& trovati) const {
    // The findings awaiting their mends go; one about money (not the open state alone) leaves the
    // document's balances uncompared from then on.
    bool denaro = false;
    if (inAttesa)
        trovati.erase(std::remove_if(trovati.begin(), trovati.end(),
                                     [&](const QString& x) {
                                         const bool attesa = inAttesa(x);
                                         denaro = denaro || (attesa && !x.contains(QLatin1String(": TESTPARTITA ")));
                                         return attesa;
                                     }),
                      trovati.end());
    return denaro;
}

QString Libro::riassunto() const {
    static const char* const nomi[] = {"fattura", "nota credito", "bolla", "banco", "prenotazione", "sospesa",
                                       "carico", "reso al fornitore", "saggio"};
    std::map<QString, int> seguiti, fuori;
    for (const auto& [k, d] : doc_)
        (d.fuori.isEmpty() ? seguiti[QLatin1String(nomi[int(d.genere)])] : fuori[d.fuori])++;
    QStringList a, b;
    for (const auto& [n, c] : seguiti)
        a << n + QLatin1Char(' ') + QString::number(c);
    for (const auto& [n, c] : fuori)
        b << n + QLatin1Char(' ') + QString::number(c);
    return a.join(S(", ")) + S("; fuori: ") + b.join(S(", "));
}

int Libro::buoniFatturati(std::map<QString, int>& lasciati) const {
    int n = 0;
    for (const auto& [k, prese] : prendono_)
        if (const auto d = doc_.find(k); d != doc_.end() && buono(d->second))
            d->second.fuori.isEmpty() ? ++n : ++lasciati[d->second.fuori];
    return n;
}

QString Libro::genere(const Documento& d) const {
    static const char* const nomi[] = {"fattura", "nota credito", "bolla", "banco", "prenotazione", "sospesa",
                                       "carico", "reso al fornitore", "saggio"};
    const bool reso = std::any_of(d.righe.begin(), d.righe.end(), [](const auto& r) { return r.second.movimento == Movimento::Reso; });
    return QLatin1String(nomi[int(d.genere)]) + (reso ? S(" con reso") : QString()) + (preso(d) ? S(" presa da una fattura") : QString()) +
           (netti_ ? S(" (prezzi senza iva)") : S(" (prezzi con iva)"));
}

void Libro::confrontaDocumento(db::Database& db, const Chiave& k, const Documento& d, QStringList& out) const {
    const QString nome = S("libro: ") + genere(d) + QLatin1Char(' ') + k.nome() + S(": ");
    db::Recordset h = db.openRecordset(
        S("SELECT IFNULL(PAGATO, 0), IFNULL(DIFFERENZA, 0), UPPER(IFNULL(TESTPARTITA, '')) FROM %1 WHERE OPERAZIONE = ? AND "
          "TIPO = ?")
            .arg(k.testata),
        {k.operazione, k.tipo});
    if (h.EOF_()) {
        // (a counter sale emptied by a move of its rows may go)
        if (!(d.genere == Genere::Banco && d.righe.empty() && d.denaro.empty()))
            out << nome + S("nel libro, non nell'archivio");
        return;
    }
    const auto confronta = [&](const QString& voce, Cent libro, const vb::Currency& archivio) {
        if (inCentesimi(archivio) != libro)
            out << nome + voce + S(" libro ") + euro(libro) + S(", archivio ") + cifra(archivio);
    };
    const Cent resta = tetto(db, d);
    confronta(S("PAGATO"), pagato(d), h.field(0).cur());
    confronta(S("DIFFERENZA"), differenza(d), h.field(1).cur());
    const bool chiusa = h.field(2).str() == QLatin1String("C");
    // (a document that charges nothing and moved no money yet is open as it was made)
    // (closed when nothing is left of what it charges: a booking paid ahead of its goods is open)
    const bool saldata = differenza(d) == 0;
    const bool senzaEntrata = d.genere == Genere::Bolla || d.genere == Genere::Saggio || (acquisto(d) && !d.contabile);
    if (!senzaEntrata && (addebito(d) != 0 || !d.denaro.empty()) && chiusa != saldata)
        out << nome + S("TESTPARTITA libro ") + (saldata ? S("C") : S("A")) + S(", archivio ") + h.field(2).str();
    // (no page or journal line collects on sample copies or pays a supplier's delivery note
    // before its invoice)
    if (d.genere != Genere::Saggio && !(acquisto(d) && !d.contabile))
        confronta(S("residuo del tetto"), resta, posting::incassi::residuo(db, k.operazione, k.tipo, k.testata));
    // Sample copies move no money: no line of an entry stands for them.
    if (d.genere == Genere::Saggio) {
        const int righe = db.scalar(S("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND IFNULL(IMPORTODOC, 0) <> 0"),
                                    {k.operazione, k.tipo})
                              .toInt();
        if (righe != 0)
            out << nome + S("righe contabili libro 0, archivio ") + QString::number(righe);
        return;
    }
    if (senzaEntrata)
        return;
    // The VAT of the rows, code by code.
    db::Recordset iva = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {k.operazione, k.tipo});
    std::map<QString, std::pair<vb::Currency, vb::Currency>> archivio;
    if (!iva.EOF_())
        for (int n = 1; n <= 6; ++n) {
            const QString codice = iva[S("CIVA%1").arg(n)].str().trimmed();
            const vb::Currency imp = iva[S("TOTIMP%1").arg(n)].cur(), tot = iva[S("TOTIVA%1").arg(n)].cur();
            if (codice.isEmpty() && imp.isZero() && tot.isZero())
                continue;
            archivio[codice].first += imp;
            archivio[codice].second += tot;
        }
    const std::map<QString, Secchio> libro = secchi(d);
    std::set<QString> codici;
    for (const auto& [c, s] : libro)
        codici.insert(c);
    for (const auto& [c, s] : archivio)
        codici.insert(c);
    for (const QString& c : codici) {
        const auto l = libro.find(c);
        const Secchio sl = l == libro.end() ? Secchio{} : l->second;
        const auto a = archivio.find(c);
        const std::pair<vb::Currency, vb::Currency> sa = a == archivio.end() ? std::pair<vb::Currency, vb::Currency>{} : a->second;
        if (perCopia(d)) {
            // Each copy's share kept as computed: the bucket to the cent.
            confronta(S("totale dell'aliquota ") + c, sl.imponibile + sl.iva, (sa.first + sa.second).round(2));
            continue;
        }
        confronta(S("imponibile dell'aliquota ") + c, sl.imponibile, sa.first);
        confronta(S("iva dell'aliquota ") + c, sl.iva, sa.second);
    }
}

QString Libro::figure(db::Database& db, const Chiave& k, const Documento& d) const {
    // What the archive and the ledger hold of a document found different, for the report.
    QStringList r;
    for (const auto& [n, x] : d.righe)
        r << QStringLiteral("%1: %2 %3x%4%5%6").arg(n).arg(x.codice).arg(x.quantita).arg(euro(x.prezzo))
                 .arg(x.sconto ? QStringLiteral(" -%1%").arg(x.sconto) : QString())
                 .arg(x.movimento == Movimento::Omaggio     ? S(" omaggio")
                      : x.movimento == Movimento::Prenotato ? S(" prenotato")
                      : x.movimento == Movimento::Reso      ? S(" reso")
                      : x.movimento == Movimento::Deposito  ? S(" conto deposito")
                      : x.movimento == Movimento::Usato     ? S(" usato")
                                                            : QString());
    QStringList m;
    for (const Denaro& x : d.denaro)
        m << x.come + QLatin1Char(' ') + euro(x.importo);
    QStringList a;
    for (db::Recordset rs = db.openRecordset(S("SELECT TOTALEL, STORNO_AV, PAGATO, DIFFERENZA FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                                 .arg(k.testata),
                                             {k.operazione, k.tipo});
         !rs.EOF_(); rs.MoveNext())
        a << S("TOTALEL ") + cifra(rs.field(0).cur()) + S(" STORNO_AV ") + cifra(rs.field(1).cur());
    for (db::Recordset rs = db.openRecordset(S("SELECT OPERAZIONE, TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? "
                                               "AND TIPOMOMA = ? ORDER BY OPERAZIONE, NUMRIGA"),
                                             {k.operazione, k.tipo});
         !rs.EOF_(); rs.MoveNext())
        a << QStringLiteral("reg %1 %2 %3 %4 %5").arg(rs.field(0).toLong()).arg(rs.field(1).str(), rs.field(2).str(), rs.field(3).str(),
                                                            cifra(rs.field(4).cur()));
    return S("    libro: righe {") + r.join(S("; ")) + S("} spese ") + euro(d.trasporto) + QLatin1Char('/') + euro(d.imballo) +
           QLatin1Char('/') + euro(d.esenti) + S(" sconto ") + QString::number(d.scontoPiede) + S("% denaro {") + m.join(S("; ")) +
           S("} addebito ") + euro(addebito(d)) + S("\n    archivio: ") + a.join(S("; "));
}

QStringList Libro::dopoIlPasso(db::Database& db, const QString& passo, bool seguito) {
    lasciate(db);
    QStringList out = esiti_;
    if (inAttesa)
        out.erase(std::remove_if(out.begin(), out.end(), inAttesa), out.end());
    std::set<Chiave> confrontare = toccati_;
    // What the program touched: the headers, rows, summaries and entries of the step.
    for (const char* tabella : {"vlm_01t", "vlm_01tb"})
        for (db::Recordset rs = db.openRecordset(S("SELECT t.OPERAZIONE, UPPER(t.TIPO) FROM temp.toccati t JOIN %1 h ON "
                                                   "h.OPERAZIONE = t.OPERAZIONE AND h.TIPO = t.TIPO")
                                                     .arg(QLatin1String(tabella)));
             !rs.EOF_(); rs.MoveNext())
            confrontare.insert({QLatin1String(tabella), rs.field(0).toLong(), rs.field(1).str()});
    bool fuori = !seguito || fuoriToccato_;
    for (const Chiave& k : confrontare) {
        const auto it = doc_.find(k);
        if (it == doc_.end()) {
            // A document the ledger never opened: the step's road is not followed yet.
            doc_[k].fuori = S("aperto da ") + passo;
            fuori = true;
            continue;
        }
        if (!it->second.fuori.isEmpty()) {
            fuori = true;
            continue;
        }
        if (!seguito) {
            it->second.fuori = S("toccato da ") + passo;
            continue;
        }
        QStringList trovati;
        confrontaDocumento(db, k, it->second, trovati);
        if (traccia())
            std::cout << passo.toStdString() << ": " << k.nome().toStdString() << " residuo " << euro(residuo(it->second)).toStdString()
                      << " tetto " << cifra(posting::incassi::residuo(db, k.operazione, k.tipo, k.testata)).toStdString() << "\n"
                      << figure(db, k, it->second).toStdString() << std::endl;
        if (attendeDenaro(trovati))
            it->second.attesa = true;
        if (it->second.attesa)
            fuori = true;
        if (!trovati.isEmpty())
            out << trovati << figure(db, k, it->second);
    }
    const std::map<QString, Cent> archivio = saldiInArchivio(db), libro = saldiNelLibro();
    if (!fuori) {
        std::set<QString> voci;
        for (const std::map<QString, Cent>* m : std::initializer_list<const std::map<QString, Cent>*>{&archivio, &libro, &saldiArchivio_, &saldiLibro_})
            for (const auto& [v, c] : *m)
                voci.insert(v);
        const auto valore = [](const std::map<QString, Cent>& m, const QString& v) {
            const auto it = m.find(v);
            return it == m.end() ? Cent(0) : it->second;
        };
        for (const QString& v : voci) {
            const Cent a = valore(archivio, v) - valore(saldiArchivio_, v);
            const Cent l = valore(libro, v) - valore(saldiLibro_, v);
            if (a != l)
                out << S("libro: saldo ") + v + S(" mosso dal passo: libro ") + euro(l) + S(", archivio ") + euro(a);
        }
    }
    saldiArchivio_ = archivio;
    saldiLibro_ = libro;
    return out;
}

} // namespace velmo::testing::libro
