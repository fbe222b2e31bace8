// The archive check's VAT summaries (vlm_01i): each has its document; each rate bucket is its
// rows' taxable amount and VAT as the recalculation leaves it (a counter sale's its copies'
// shares), no bucket of a code no row has, the used copies' amount theirs, every amount in whole
// cents where the recalculation rounds it, each VAT code in one group; taxable amount and VAT
// are the rows' total; the expenses and their VAT are the header's at their codes' rates. And
// the document's own entry (vlm_01m): its party line is the document's total, its VAT lines the
// summary's VAT (a counter sale's to the cent). Reads the headers with their rows, the
// articles' VAT codes, the VAT codes' rates and what the acquisitions took of each row.
#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/filtri_movimenti.h"
#include "posting/iva.h"
#include "posting/iva_data.h"
#include "posting/sconto_piede.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "posting/verifica_lettura.h"
#include "posting/verifica_regole.h"
#include "posting/verifica_storni.h"

#include <algorithm>

namespace velmo::posting::verifica {

using vb::Currency;

namespace {

bool rigaRiportata(const Riga& x) { return rigaAnnoPrecedente(x.opeAp, x.tqua); }

struct Secchio {
    Currency imponibile, iva;
};

// Every amount of a summary is whole cents, as the recalculation rounds its buckets and
// expenses; a counter sale keeps each copy's VAT share as computed, and a supplier's invoice
// takes its footer discount off its buckets to the ten-thousandth. The used copies' amount and
// the packaging levy are their rows' as computed, not rounded.
void centesimiRiepilogo(Raccolta& r, const db::Recordset& iva, const Testata& t, const QString& chiave) {
    if (t.tipo == QLatin1String("VF") && t.menuprov == QLatin1String("VB"))
        return;
    if (in(t.tipo, {"AM", "BF"}) && !t.sconto.isZero())
        return;
    auto centesimi = [&](const QString& campo) {
        const Currency v = iva[campo].cur();
        if (v.raw() % 100 != 0)
            r.confronta(S("vlm_01i"), chiave, campo + S(" in centesimi"), v.round(2), v);
    };
    for (int k = 1; k <= 6; ++k) {
        centesimi(QStringLiteral("TOTIMP%1").arg(k));
        centesimi(QStringLiteral("TOTIVA%1").arg(k));
    }
    for (const char* g : {"TRA", "ALT", "ESE", "CONAI"}) {
        if (QLatin1String(g) != QLatin1String("CONAI"))
            centesimi(S("IMP") + S(g));
        centesimi(S("IVA") + S(g));
    }
}

// One VAT code, one group: the rate buckets hold each code once, and an expense whose code
// an earlier expense group holds goes into that group (transport and other expenses of the
// company's code are one line of the summary).
void gruppiDistinti(Raccolta& r, const db::Recordset& iva, const QString& chiave) {
    QStringList codici;
    for (int k = 1; k <= 6; ++k) {
        const QString cod = iva[QStringLiteral("CIVA%1").arg(k)].str().trimmed().toUpper();
        if (cod.isEmpty())
            continue;
        if (codici.contains(cod))
            r.confronta(S("vlm_01i"), chiave, S("CIVA%1 (codice %2 in due gruppi)").arg(k).arg(cod), Currency(),
                        iva[QStringLiteral("TOTIMP%1").arg(k)].cur() + iva[QStringLiteral("TOTIVA%1").arg(k)].cur());
        codici << cod;
    }
    QStringList spese;
    const char* const gruppi[] = {"TRA", "ALT", "ESE", "CONAI"};
    for (const char* g : gruppi) {
        const QString cod = iva[S("CIVA") + S(g)].str().trimmed().toUpper();
        const Currency importo = iva[S("IMP") + S(g)].cur() + iva[S("IVA") + S(g)].cur();
        if (!cod.isEmpty() && spese.contains(cod) && !importo.isZero())
            r.confronta(S("vlm_01i"), chiave, S("IMP%1 + IVA%1 (spese del codice %2 in un gruppo precedente)").arg(S(g), cod),
                        Currency(), importo);
        if (!cod.isEmpty() && !importo.isZero())
            spese << cod;
    }
}

} // namespace

// VAT summaries and the entries posted from them.
void verificaRiepiloghi(const ArchivioLetto& letto, Raccolta& r) {
    const Context& c = ctx();
    QString ivaTrasporto, ivaEsente;
    {
        db::Recordset d = letto.db.openRecordset(S("SELECT IVASPTRASP, IVAESENTE FROM vlm_ditt"));
        if (!d.EOF_()) {
            ivaTrasporto = d[S("IVASPTRASP")].str();
            ivaEsente = d[S("IVAESENTE")].str();
        }
    }
    // A counter sale that took back copies of earlier sales has its summary and entry stated
    // with them (verifica_storni.h).
    const std::set<qint64> conResi = venditeConResi(letto.db, letto.scelta ? &letto.portata : nullptr);
    db::Recordset iva = letto.scelta ? letto.db.openRecordset(S("SELECT * FROM vlm_01i") + letto.dove(S("OPERMAGA")),
                                                              {valoriJson(letto.portata.operazioni)})
                                     : letto.db.openRecordset(S("SELECT * FROM vlm_01i"));
    // The documents of the summaries with their rows, read at once.
    std::set<qint64> operazioni;
    for (; !iva.EOF_(); iva.MoveNext())
        operazioni.insert(iva[S("OPERMAGA")].toLong());
    if (!operazioni.empty())
        iva.MoveFirst();
    const DocumentiLetti documenti(letto.db, letto.preseDaiSegni, operazioni);
    for (; !iva.EOF_(); iva.MoveNext()) {
        const qint64 op = iva[S("OPERMAGA")].toLong();
        const QString tipo = iva[S("TIPO")].str();
        const QString chiave = nomeOp(op, tipo);
        // Its document: an operation's header, or a delivery note's.
        const Testata* t = documenti.testata(S("vlm_01t"), op, tipo);
        if (!t)
            t = documenti.testata(S("vlm_01tb"), op, tipo);
        std::map<QString, Secchio> trovati;
        Currency totImp, totIva;
        for (int k = 1; k <= 6; ++k) {
            const QString cod = iva[QStringLiteral("CIVA%1").arg(k)].str().trimmed().toUpper();
            const Currency imp = iva[QStringLiteral("TOTIMP%1").arg(k)].cur();
            const Currency v = iva[QStringLiteral("TOTIVA%1").arg(k)].cur();
            trovati[cod].imponibile += imp;
            trovati[cod].iva += v;
            totImp += imp;
            totIva += v;
        }
        Currency speseImp, speseIva;
        for (const char* b : {"TRA", "ALT", "ESE"}) {
            speseImp += iva[S("IMP") + S(b)].cur();
            speseIva += iva[S("IVA") + S(b)].cur();
        }
        if (!t) {
            r.confronta(S("vlm_01i"), chiave, S("riepilogo senza documento"), Currency(), totImp + totIva);
            continue;
        }
        centesimiRiepilogo(r, iva, *t, chiave);
        gruppiDistinti(r, iva, chiave);
        if (!t->tconai.isZero() || !iva[S("IMPCONAI")].cur().isZero())
            continue; // the levy's VAT goes into the rate buckets as well: left out
        // A delivery note keeps its summary empty, until a supplier's gets its invoice number.
        if (t->tabella == QLatin1String("vlm_01tb") && (!in(tipo, {"AM", "BF"}) || t->fat.isEmpty() ||
                                                        t->fat == QLatin1String("0")))
            continue;
        // The rows, as the recalculation counts them.
        std::map<QString, Secchio> attesi;
        Currency usato;
        bool completo = true;
        const bool vendita = tipo == QLatin1String("VF");
        const bool acquisto = in(tipo, {"AM", "BF"});
        // With prices without VAT a sales document's bucket VAT is worked out from its taxable;
        // with prices holding it an invoice's and a credit note's bucket charges its rows' total.
        const bool netti = vendita && c.PREZZIivacompresa == QLatin1String("N") && !in(t->menuprov, {"VB", "VP"});
        const bool tieneTotale =
            (vendita && !netti) || (tipo == QLatin1String("NC") && c.PREZZIivacompresa != QLatin1String("N"));
        bool riportate = false;
        // An operation's rows an invoice's copies hold are in its totals and summary, but that
        // invoice charges them: its own entry charges the others (a booking's always, another's
        // while it has no invoice number of its own).
        const bool operazione = vendita && t->tabella == QLatin1String("vlm_01t") &&
                                (t->menuprov == QLatin1String("VP") || t->fat.isEmpty() || t->fat == QLatin1String("0"));
        std::map<QString, Secchio> tenuti;
        Currency totaleTenuto, usatoTenuto;
        for (const Riga* x : t->righe) {
            const bool tenuta = operazione && x->tenutaDaFattura;
            if (tenuta)
                totaleTenuto += totaleLDellaRiga(letto.aliquote, *x, *t);
            if (x->codice.isEmpty() || x->prezzo.isZero())
                continue;
            if (rigaRiportata(*x)) {
                riportate = true;
                continue; // its VAT is in last year's summary
            }
            if (in(x->tqua, {"OC", "OF", "VP", "CD", "DO", "SP", "RE"}) || presaIntera(*x))
                continue;
            const Articolo art = letto.articoli.value(x->codice.toUpper());
            const QString codArt = art.codiva.isEmpty() ? x->codiva : art.codiva;
            if (x->tqua.size() > 1 && x->tqua.at(1) == QLatin1Char('U')) {
                if (x->tqua == QLatin1String("VU") && letto.codiceNoto(codArt)) {
                    Currency s1 = x->sco[0], s2 = x->sco[1], s3 = x->sco[2], s4 = x->sco[3];
                    const Currency u = calcolo::prodotto(SCORPORAprezzo(x->prezzo, s1, s2, s3, s4, {}, t->scode, codArt,
                                                                        t->codiva, tipo, false, false),
                                                         x->qua);
                    usato += u;
                    if (tenuta)
                        usatoTenuto += u;
                }
                continue;
            }
            QString codice = t->codiva.isEmpty() ? codArt : t->codiva;
            codice = CONTROLLAdataiva(codice, t->data);
            if (!letto.codiceNoto(codice) || !letto.codiceNoto(codArt) ||
                (!t->codiva.isEmpty() && !letto.codiceNoto(t->codiva))) {
                r.confronta(x->tabella, nomeOp(x->operazione, x->tipo) + S(" riga ") + QString::number(x->numrig),
                            S("codice iva sconosciuto (") + codice + S(")"), Currency(), x->qua);
                completo = false;
                continue;
            }
            const QString rigaCod = codice == (t->codiva.isEmpty() ? codArt : t->codiva) ? codArt : codice;
            // A sale's row shares are split from the net it charges; a purchase's from its price.
            Currency s1 = x->sco[0], s2 = x->sco[1], s3 = x->sco[2], s4 = x->sco[3];
            Currency prezzo = x->prezzo, variaz = x->variaz;
            bool scode = t->scode;
            if (!acquisto) {
                prezzo = SCORPORAprezzo(x->prezzo, s1, s2, s3, s4, variaz, t->scode, x->codiva, {}, S("VF"), false,
                                        false);
                s1 = s2 = s3 = s4 = variaz = Currency();
                scode = false;
            }
            auto calcola = [&](bool vuoleIva, bool vuoleImp) {
                Currency a1 = s1, a2 = s2, a3 = s3, a4 = s4;
                return SCORPORAprezzo(prezzo, a1, a2, a3, a4, variaz, scode, rigaCod, t->codiva, tipo, vuoleIva,
                                      vuoleImp);
            };
            const Secchio riga{calcolo::prodotto(calcola(false, true), x->qua), calcolo::prodotto(calcola(true, false), x->qua)};
            for (Secchio* s : {&attesi[codice.trimmed().toUpper()], tenuta ? &tenuti[codice.trimmed().toUpper()] : nullptr})
                if (s) {
                    s->imponibile += riga.imponibile;
                    s->iva += riga.iva;
                }
        }
        if (!completo)
            continue;
        const bool resi = vendita && t->menuprov == QLatin1String("VB") && conResi.count(op);
        // A document carried from last year: its expenses and entry stand in last year's books.
        const bool riportato = riportata(*t);
        const double sconto = t->sconto.toDouble();
        std::set<QString> codici;
        for (const auto& [cod, s] : attesi)
            codici.insert(cod);
        for (const auto& [cod, s] : trovati)
            codici.insert(cod);
        // A bucket is as the recalculation leaves it: its rows' taxable to the cent and its VAT,
        // where its prices hold the VAT, what is left of the rows' total to the cent; any other
        // document's (and a sale's with prices without VAT) its taxable's at the code's rate; then a
        // discount on the foot comes off it as it stands (a sales document's to the cent, off the
        // bucket's total where it keeps it; a supplier's invoice's to the ten-thousandth). A counter
        // sale keeps each copy's share as computed.
        const bool alBanco = vendita && t->menuprov == QLatin1String("VB");
        const bool scontoVendita =
            sconto != 0 && !alBanco && t->tabella == QLatin1String("vlm_01t") && in(tipo, {"VF", "NC"});
        const bool scontoAcquisto = sconto != 0 && acquisto && !t->fat.isEmpty();
        for (const QString& cod : resi ? std::set<QString>{} : codici) {
            const Secchio a = attesi.count(cod) ? attesi.at(cod) : Secchio{};
            const Secchio f = trovati.count(cod) ? trovati.at(cod) : Secchio{};
            // No bucket holds a code none of the document's rows has.
            if (!attesi.count(cod)) {
                for (const auto& [campo, v] : {std::pair{"TOTIMP", f.imponibile}, std::pair{"TOTIVA", f.iva}})
                    r.confronta(S("vlm_01i"), chiave, S(campo) + S(" (") + cod + S(") di un codice senza righe"),
                                Currency(), v);
                continue;
            }
            Secchio e = a;
            if (!alBanco) {
                e.imponibile = a.imponibile.round(2);
                // Without a discount the VAT follows the taxable stored, so that one wrong
                // figure is named once.
                const Currency base = scontoVendita || scontoAcquisto ? e.imponibile : f.imponibile;
                e.iva = tieneTotale ? (a.imponibile + a.iva).round(2) - base : ivaDelSecchio(base, letto.aliquote.value(cod));
            }
            if (scontoVendita && tieneTotale) {
                const Currency totale = scontaImporto(e.imponibile + e.iva, sconto);
                e.imponibile = scontaImporto(e.imponibile, sconto);
                e.iva = totale - e.imponibile;
            } else if (scontoVendita) {
                for (Currency* x : {&e.imponibile, &e.iva})
                    *x = scontaImporto(*x, sconto);
            }
            if (scontoAcquisto)
                for (Currency* x : {&e.imponibile, &e.iva})
                    *x -= SCONTOpiede(*x, t->sconto);
            r.confronta(S("vlm_01i"), chiave, S("TOTIMP (") + cod + S(")"), e.imponibile, f.imponibile);
            r.confronta(S("vlm_01i"), chiave, S("TOTIVA (") + cod + S(")"), e.iva, f.iva);
        }
        if (!resi)
            r.confronta(S("vlm_01i"), chiave, S("IMPORTOUSATO"), usato, iva[S("IMPORTOUSATO")].cur());

        // What the rows charge, their header's total, is what the summary holds, taxable
        // amount and VAT, with the used copies' total. Left out where the two part by rule: purchases,
        // prices without VAT, a document VAT code or discount, rows of last year's summary. Each
        // bucket holds its rows' total above; the rows' amounts to the cent may stand a cent from
        // it where a net price has more decimals.
        const auto totaleRighe = t->totali.find(S("TOTALEL"));
        if (!resi && !acquisto && totaleRighe != t->totali.end() && t->codiva.isEmpty() && sconto == 0 && !riportate &&
            ctx().PREZZIivacompresa != QLatin1String("N")) {
            r.confronta(S("vlm_01i"), chiave, S("TOTIMP + TOTIVA + IMPORTOUSATO = totale delle righe"),
                        totaleRighe->second.round(2), (totImp + totIva + iva[S("IMPORTOUSATO")].cur()).round(2),
                        centesimi(1));
        }

        // Expenses: transport, other and exempt, each at its code's rate.
        if (t->tabella == QLatin1String("vlm_01t") && !riportato) {
            const Currency spese = t->spesetra + t->spesefat + t->speseese;
            r.confronta(S("vlm_01i"), chiave, S("IMPTRA + IMPALT + IMPESE (spese del documento)"), spese, speseImp);
            auto aliquota = [&](const char* campo, const QString& predefinito) {
                const QString cod = iva[S(campo)].str().trimmed().toUpper();
                const Currency a = letto.aliquote.value(cod);
                return a.isZero() ? letto.aliquote.value(predefinito.trimmed().toUpper()) : a;
            };
            auto ivaDi = [](Currency importo, Currency aliquota) { return ivaArrotondata(importo, aliquota); };
            const Currency speseIvaAttesa = ivaDi(t->spesetra, aliquota("CIVATRA", ivaTrasporto)) +
                                            ivaDi(t->spesefat, aliquota("CIVAALT", ivaTrasporto)) +
                                            ivaDi(t->speseese, aliquota("CIVAESE", ivaEsente));
            r.confronta(S("vlm_01i"), chiave, S("IVATRA + IVAALT + IVAESE (iva delle spese)"), speseIvaAttesa,
                        speseIva);
        }

        // The document's own entry: the party line is the document's total, the VAT lines
        // its VAT.
        if (t->tabella != QLatin1String("vlm_01t") || t->operco == 0 || !in(tipo, {"VF", "NC", "AM", "BF"}) ||
            riportato)
            continue;
        const QString lato = in(tipo, {"VF", "BF"}) ? S("D") : S("A");
        const QString contoIva = acquisto ? c.CONTOivaacquisti : c.CONTOivavendite;
        db::Recordset m = letto.db.openRecordset(
            S("SELECT TCLIFOR, CONTO, SEZIONE, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
              "OPERAZIONE = ? AND DAMAGAZZ <> 0"),
            {op, tipo, t->operco});
        if (m.EOF_())
            continue;
        Currency parte, ivaRighe;
        bool rigaIva = false;
        for (; !m.EOF_(); m.MoveNext()) {
            const QString tc = m[S("TCLIFOR")].str().trimmed().toUpper();
            const QString conto = m[S("CONTO")].str().trimmed();
            const bool suoLato = m[S("SEZIONE")].str().trimmed().toUpper() == lato;
            const Currency importo = m[S("IMPORTODOC")].cur();
            if (tc == (acquisto ? QLatin1String("F") : QLatin1String("C")))
                parte += suoLato ? importo : -importo;
            else if (tc == QLatin1String("O") && stessoConto(conto, contoIva)) {
                ivaRighe += suoLato ? -importo : importo;
                rigaIva = true;
            }
        }
        // At the counter and in the bookings window the customer pays the rows' total (unit
        // prices to the cent), the revenue taking the difference from the summary's VAT; with
        // prices without VAT the summary's total, the rows' net with their VAT.
        // An operation an invoice holds some of the rows of: the others' buckets as the
        // recalculation would leave them, their VAT and total.
        const bool banco = tipo == QLatin1String("VF") && in(t->menuprov, {"VP", "VB"});
        Currency ivaPropria, totalePropri;
        for (const auto& [cod, a] : tenuti.empty() ? std::map<QString, Secchio>{} : attesi) {
            const Secchio h = tenuti.count(cod) ? tenuti.at(cod) : Secchio{};
            Currency imponibile = (a.imponibile - h.imponibile).round(2);
            Currency totale = (a.imponibile - h.imponibile + a.iva - h.iva).round(2);
            // Outside the counter and the bookings, with prices without VAT, at the code's rate.
            if (!banco && !tieneTotale)
                totale = imponibile + ivaDelSecchio(imponibile, letto.aliquote.value(cod));
            if (sconto != 0 && (banco || tieneTotale)) {
                totale = scontaImporto(totale, sconto);
                imponibile = scontaImporto(imponibile, sconto);
            } else if (sconto != 0) {
                totale = scontaImporto(imponibile, sconto) + scontaImporto(totale - imponibile, sconto);
                imponibile = scontaImporto(imponibile, sconto);
            }
            ivaPropria += totale - imponibile;
            totalePropri += totale;
        }
        const bool bancoNetti = banco && c.PREZZIivacompresa == QLatin1String("N");
        // A voucher an invoice holds whole has its goods charged by that invoice: its own entry
        // charges what no invoice takes, its expenses (a booking's registration is its own).
        const bool fatturato = tipo == QLatin1String("VF") && t->opefatdif != 0 && t->opefatdif != op &&
                               t->menuprov != QLatin1String("VP");
        const Currency totale = fatturato && tenuti.empty() ? (banco ? Currency() : speseImp + speseIva)
                                : !tenuti.empty() && !banco ? totalePropri + speseImp + speseIva
                                : !tenuti.empty() && bancoNetti
                                    ? (totalePropri + iva[S("IMPORTOUSATO")].cur() - usatoTenuto).round(2)
                                : !tenuti.empty() ? (t->totali.at(S("TOTALEL")) - totaleTenuto).round(2)
                                : bancoNetti ? (totImp + totIva + iva[S("IMPORTOUSATO")].cur()).round(2)
                                : banco    ? t->totali.at(S("TOTALEL")).round(2)
                                           : totImp + totIva + speseImp + speseIva + iva[S("IMPCONAI")].cur();
        if (!resi)
            r.confronta(S("vlm_01m"), chiave,
                    S("riga del ") + (acquisto ? S("fornitore") : S("cliente")) +
                         (bancoNetti ? S(" = totale del riepilogo")
                          : banco    ? S(" = totale delle righe")
                                     : S(" = totale del documento")),
                    totale, parte);
        // The counter's summary keeps each copy's share: its entry takes the VAT to the cent.
        const Currency ivaRiepilogo = fatturato && tenuti.empty() ? (banco ? Currency() : speseIva)
                                      : !tenuti.empty() ? (ivaPropria + speseIva).round(2)
                                      : banco   ? (totIva + speseIva).round(2)
                                                : totIva + speseIva;
        if (rigaIva || !ivaRiepilogo.isZero())
            r.confronta(S("vlm_01m"), chiave, S("righe iva = iva del riepilogo"), ivaRiepilogo, ivaRighe);
    }
}

} // namespace velmo::posting::verifica
