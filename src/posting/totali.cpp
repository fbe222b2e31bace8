#include "posting/totali.h"

#include "posting/filtri_movimenti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/acquisiti.h"
#include "posting/calcolo.h"
#include "posting/iva.h"
#include "posting/iva_altre_spese.h"
#include "posting/magazzino_comune.h"
#include "posting/riallineamento.h"
#include "posting/riepilogo_iva.h"
#include "posting/righe_lista.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"
#include "posting/vendita_interno.h"

#include <cstring>

namespace velmo::posting::RICALCOLAopemaga {

using vb::Currency;

Currency& TotaliTestata::operator[](const char* campo) {
    for (size_t i = 0; i < campi.size(); ++i)
        if (std::strcmp(campi[i], campo) == 0)
            return valori[i];
    throw JetError(jet::ItemNotFound, QStringLiteral("Elemento non trovato: ") + QLatin1String(campo));
}

namespace {

// What a movement type adds to the header: the pieces field, the amount fields and whether it
// carries weight. Every amount is at the price the row charges, a booking's too: its booked
// value is what the customer will pay for the copies when they are handed over.
using Voce = VoceTotali;

Voce voceDi(const QString& tqua) {
    if (in(tqua, {"AM", "CM", "DA", "BF", "VE", "NC"}))
        return {"ARTICV", "TOTALEL", nullptr, true};
    if (tqua == QLatin1String("DC"))
        return {"ARTICV", "TOTALEL", nullptr, false};
    if (in(tqua, {"OC", "SO"}))
        return {"ARTICV", nullptr, nullptr, true};
    // A sample copy delivered or booked keeps its value in the header, as the row writer puts
    // it there (the value delivered and the value booked of the issue).
    if (tqua == QLatin1String("SS"))
        return {"ARTICV", "TOTALEL", nullptr, true};
    // A supplier's gift (also one kept from consignment): its value goes to the gifts total, as
    // the row writer counts it.
    if (tqua == QLatin1String("OF") || tqua == QLatin1String("DO"))
        return {"ARTICVU", "TOTALEVU", nullptr, true};
    if (tqua == QLatin1String("VP") || tqua == QLatin1String("SP"))
        return {"ARTICP", "TOTALEP", nullptr, false};
    if (tqua == QLatin1String("CD"))
        return {"ARTICP", "TOTALEP", nullptr, true};
    if (tqua == QLatin1String("VU"))
        return {"ARTICVU", "TOTALEVU", "TOTALEL", false};
    if (tqua == QLatin1String("AU"))
        return {"ARTICAU", "TOTALEAU", nullptr, false};
    if (tqua == QLatin1String("DU"))
        return {"ARTICDU", "TOTALEDU", nullptr, false};
    if (tqua == QLatin1String("PU"))
        return {"ARTICPU", "TOTALEPU", nullptr, false};
    return {};
}

struct Azienda {
    Currency conai;
    QString ivaConai, ivaTrasporto, ivaEsente;
};

Azienda leggeAzienda(db::Database& db) {
    Azienda a;
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    if (rs.EOF_())
        throw JetError(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente."));
    a.conai = rs[QStringLiteral("CONAI")].cur();
    a.ivaConai = rs[QStringLiteral("IVACONAI")].str();
    a.ivaTrasporto = rs[QStringLiteral("IVASPTRASP")].str();
    a.ivaEsente = rs[QStringLiteral("IVAESENTE")].str();
    return a;
}

Currency ivaDi(Currency importo, Currency aliquota) { return ivaArrotondata(importo, aliquota); }

// The rule of the operation's summary, read from its header.
REGISTRAiva::Regola regolaDi(db::Recordset& testata, const QString& tipoRiepilogo) {
    auto campo = [&](const char* nome) {
        return testata.hasField(QLatin1String(nome)) ? testata[QLatin1String(nome)] : db::FieldValue();
    };
    return REGISTRAiva::regolaRiepilogo(tipoRiepilogo, campo("MENUPROV").str(), campo("SCONTO").cur());
}

void riporta(db::Recordset& corpo, const QString& codice, const QString& motivo) {
    MsgBox(QStringLiteral("Attenzione: la riga ") + corpo[QStringLiteral("NUMRIG")].str() + QStringLiteral(" (articolo ") +
               codice + QStringLiteral(") non è conteggiata nei totali del documento: ") + motivo + QStringLiteral("."),
           dialogs::vbOKOnly);
}

// A row another document took whole through the acquisition dialog (delivery-note or
// consignment rows), or a delivery note's row its invoicing copied: the take took it off this
// header's totals, so it counts no more, whatever recalculates (a note's totals are what is left
// of it to invoice). A copy recorded as leaving the note's totals as they were (an older
// archive's) keeps the row in them; rows an invoice copied from delivery notes name the invoice
// itself and still count in the invoice. `fatturata`: the invoice the header names as having
// taken it whole, whose copies leave no mark on the note's rows.
bool presaIntera(db::Database& db, db::Recordset& corpo, qint64 fatturata) {
    if (fatturata != 0 && corpo.hasField(QStringLiteral("OPERAZIONE")) &&
        fatturata != corpo[QStringLiteral("OPERAZIONE")].toLong() &&
        acquisiti::copiataDallaTestata(db, corpo[QStringLiteral("OPERAZIONE")].toLong(), corpo[QStringLiteral("TIPO")].str(),
                                       corpo[QStringLiteral("NUMRIG")].toInt()))
        return true;
    if (!corpo.hasField(QStringLiteral("TEST_ACQU")) || !corpo.hasField(QStringLiteral("OPEFATDIF")) ||
        corpo[QStringLiteral("TEST_ACQU")].str().toUpper() != QLatin1String("S"))
        return false;
    // The marks name the taker, or the row's own document where a version 2.0 archive's take named
    // none (its record says the row left the header all the same).
    const qint64 presa = corpo[QStringLiteral("OPE_ACQU")].toLong();
    const qint64 operazione = corpo[QStringLiteral("OPERAZIONE")].toLong();
    return presa != 0 && presa == corpo[QStringLiteral("OPEFATDIF")].toLong() &&
           acquisiti::toltaDallaTestata(db, operazione, corpo[QStringLiteral("TIPO")].str(),
                                        corpo[QStringLiteral("NUMRIG")].toInt());
}

// What loads bought from this consignment load, with a row written: the acquisition added it to
// this header's value, and it stays there.
Currency acquistatoDaConsegna(db::Database& db, db::Recordset& testata) {
    if (!db.tableExists(QStringLiteral("vlm_acquisiti")))
        return {};
    const qint64 operazione = testata[QStringLiteral("OPERAZIONE")].toLong();
    const QString tipo = testata[QStringLiteral("TIPO")].str();
    const bool ddt = db.scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ?"),
                               {operazione, tipo})
                         .toInt() > 0;
    db::Recordset a = db.openRecordset(
        QStringLiteral("SELECT IMPORTO FROM vlm_acquisiti WHERE OPESORG = ? AND TIPO = ? AND UPPER(TRIM(COSA)) = 'CONTO' "
                       "AND SCRITTA <> 0 AND UPPER(TRIM(ARKIVIO)) = ?"),
        {operazione, tipo, ddt ? QStringLiteral("VLM_01TB") : QStringLiteral("VLM_01T")});
    Currency totale;
    for (; !a.EOF_(); a.MoveNext())
        totale += a[QStringLiteral("IMPORTO")].cur();
    return totale;
}

} // namespace

VoceTotali voceTotali(const QString& tqua) { return voceDi(tqua); }

Currency prezzoInTestata(const QString& tqua, Currency prezzo, const std::array<Currency, 4>& sconti,
                         bool defiscalizzato, const QString& codivaArticolo, const QString& codivaTestata,
                         const QString& tipoTestata) {
    if (tqua == QLatin1String("OC"))
        return {};
    Currency s1 = sconti[0], s2 = sconti[1], s3 = sconti[2], s4 = sconti[3];
    return SCORPORAprezzo(prezzo, s1, s2, s3, s4, Currency(), defiscalizzato, codivaArticolo, codivaTestata,
                          tipoTestata, false, false);
}

void SOMMAriga(const QString& codice, db::Recordset& testata, db::Recordset& corpo, db::Recordset& iva,
               const QString& tabellaIva, Currency aliquotaConai, bool senzaIva, TotaliTestata& totali) {
    db::Database& db = magazzino::archivio();
    const bool defiscalizzato = testata[QStringLiteral("SCODE")].str().toUpper() == QLatin1String("S");
    db::Recordset art =
        db.openRecordset(QStringLiteral("SELECT CODIVA, CONAI, PESO FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
    if (art.EOF_())
        throw RigaNonConteggiata{QStringLiteral("articolo inesistente")};
    const bool conai = art[QStringLiteral("CONAI")].toBool();
    const Currency peso = art[QStringLiteral("PESO")].isNull() ? Currency::fromInt(1) : art[QStringLiteral("PESO")].cur();
    const QString codivaArticolo = art[QStringLiteral("CODIVA")].str();
    const QString codivaTestata = testata[QStringLiteral("CODIVA")].str();
    const QString tipoTestata = testata[QStringLiteral("TIPO")].str();

    const db::FieldValue tquaCampo = corpo[QStringLiteral("TQUA")];
    const QString tqua = tquaCampo.str();
    const Currency prezzoRiga = corpo[QStringLiteral("PREZZO")].cur();
    const Currency variazione = corpo[QStringLiteral("VARIAZ")].cur();
    Currency sconti[4] = {corpo[QStringLiteral("SCO1")].cur(), corpo[QStringLiteral("SCO2")].cur(),
                          corpo[QStringLiteral("SCO3")].cur(), corpo[QStringLiteral("SCO4")].cur()};
    auto scorpora = [&](Currency variaz, bool vuoleIva, bool vuoleImponibile) {
        Currency s1 = sconti[0], s2 = sconti[1], s3 = sconti[2], s4 = sconti[3];
        return SCORPORAprezzo(prezzoRiga, s1, s2, s3, s4, variaz, defiscalizzato, codivaArticolo, codivaTestata,
                              tipoTestata, vuoleIva, vuoleImponibile);
    };
    const Currency prezzo = prezzoInTestata(tqua, prezzoRiga, {sconti[0], sconti[1], sconti[2], sconti[3]},
                                            defiscalizzato, codivaArticolo, codivaTestata, tipoTestata);
    const Currency quantita = corpo[QStringLiteral("QUA")].cur();

    TotaliTestata t = totali;
    const Voce voce = voceDi(tqua);
    if (voce.pezzi)
        t[voce.pezzi] += quantita;
    // To the cent, as the row writer adds it: recalculating a document leaves its totals as written.
    const Currency importo = importoRiga(prezzo, quantita);
    if (voce.importo)
        t[voce.importo] += importo;
    if (voce.importo2)
        t[voce.importo2] += importo;
    const Currency pesoRiga = calcolo::prodotto(peso, quantita);
    if (voce.peso)
        t["PESO"] += pesoRiga;
    if (!tquaCampo.isNull() && !in(tqua, {"PU", "VP", "DU", "AU"}))
        t["TOTCOLLI"] += corpo[QStringLiteral("COLLI")].cur();
    if (conai) {
        t["PESOCONAI"] += pesoRiga;
        t["TCONAI"] += calcolo::percento(pesoRiga, aliquotaConai);
    }

    Currency imponibile, ivaUnitaria;
    const Currency usato = tqua == QLatin1String("VU") ? prezzo : Currency();
    const bool senzaPrezzo = in(tqua, {"OC", "OF", "DO", "VP", "CD"}) || (tqua.size() > 1 && tqua.at(1) == QLatin1Char('U'));
    // A sale's shares are split from the net its row charges, as its row writer splits them, so
    // the summary sums to the rows' total; a purchase's from its price.
    const bool acquisto = tipoTestata == QLatin1String("AM") || tipoTestata == QLatin1String("BF");
    Currency nettoAddebitato;
    if (!acquisto && !senzaPrezzo && !prezzo.isZero()) {
        Currency s1 = sconti[0], s2 = sconti[1], s3 = sconti[2], s4 = sconti[3];
        nettoAddebitato = SCORPORAprezzo(prezzoRiga, s1, s2, s3, s4, variazione, defiscalizzato, codivaArticolo, {},
                                         QStringLiteral("VF"), false, false);
    }
    auto quota = [&](bool vuoleIva, bool vuoleImponibile) {
        if (acquisto)
            return scorpora(variazione, vuoleIva, vuoleImponibile);
        Currency s1, s2, s3, s4;
        return SCORPORAprezzo(nettoAddebitato, s1, s2, s3, s4, {}, false, codivaArticolo, codivaTestata, tipoTestata,
                              vuoleIva, vuoleImponibile);
    };
    if (!senzaPrezzo && !prezzo.isZero()) {
        imponibile = quota(false, true);
        ivaUnitaria = quota(true, false);
    }
    if (!senzaIva && !((imponibile + ivaUnitaria).isZero() && usato.isZero())) {
        QString codiceIva = codivaTestata.isEmpty() ? codivaArticolo : codivaTestata;
        // Only the whole routine sums rows here: it settles the slots' layout at its end.
        const REGISTRAiva::Riepilogo riepilogo{tabellaIva, iva[QStringLiteral("OPERMAGA")].toLong(),
                                              iva[QStringLiteral("TIPO")].str(), true};
        const REGISTRAiva::Riga riga = acquisto ? REGISTRAiva::Riga{prezzoRiga, sconti[0], sconti[1], sconti[2],
                                                                     sconti[3], variazione}
                                                 : REGISTRAiva::Riga{nettoAddebitato, {}, {}, {}, {}, {}};
        const REGISTRAiva::Testata testa{codivaTestata, tipoTestata, regolaDi(testata, riepilogo.TIPO)};
        REGISTRAiva::SOMMAivariga(imponibile, ivaUnitaria, codiceIva, quantita, riepilogo, REGISTRAiva::AGGIUNGE,
                                  usato, testata[QStringLiteral("DATA")].date(), riga, testa, defiscalizzato);
    }
    totali = t;
}

bool RICALCOLAtotali(const QString& tipo, db::Recordset& testata, db::Recordset& corpo, db::Recordset& iva) {
    const QString parola = tipo.toUpper();
    const bool senzaIva = parola == QLatin1String("DDT") || parola == QLatin1String("SAGGI");
    const QString tabellaIva = parola == QLatin1String("PREVENT") ? QStringLiteral("vlm_pri") : QStringLiteral("vlm_01i");
    try {
        // Run again whole while another workstation keeps the archive busy a little longer.
        return db::riprovaSeOccupato(magazzino::archivio(), [&] {
            magazzino::Posting p;
            const Azienda azienda = leggeAzienda(p.db());

            if (!senzaIva) {
                // The buckets keep their codes in the order they came, as the rows' writes keep
                // them; a code no row sums anything in goes below.
                iva.Edit();
                for (int k = 1; k <= 6; ++k) {
                    for (const char* c : {"TOTIMP%1", "TOTIVA%1", "RESTOIMP%1", "RESTOIVA%1"})
                        iva.set(QString::fromLatin1(c).arg(k), Currency().toVariant());
                }
                for (const char* f : {"IVACONAI", "IMPCONAI", "IVATRA", "IVAALT", "IVAESE", "IMPTRA", "IMPALT", "IMPESE",
                                      "IMPORTOUSATO"})
                    iva.set(QLatin1String(f), Currency().toVariant());
                iva.Update();
            }

            TotaliTestata totali;
            // A delivery note invoiced whole (its copies leave no mark on its rows).
            const qint64 fatturata = parola == QLatin1String("DDT") && testata.hasField(QStringLiteral("OPEFATDIF"))
                                         ? testata[QStringLiteral("OPEFATDIF")].toLong()
                                         : 0;
            if (corpo.RecordCount() > 0) {
                for (corpo.MoveFirst(); !corpo.EOF_(); corpo.MoveNext()) {
                    const QString codice = corpo[QStringLiteral("CODICE")].str();
                    if (codice.isEmpty())
                        continue;
                    // An article's further description line stands with its quantity but moves
                    // nothing: the header counts the article's own row.
                    if (corpo.hasField(QStringLiteral("LEGATOA")) &&
                        rigaDescrizione(codice, corpo[QStringLiteral("LEGATOA")].str()))
                        continue;
                    try {
                        // Whatever year it was taken in, carried or not.
                        if (presaIntera(p.db(), corpo, fatturata)) {
                            // The goods still went out with this document: its weight, packages and
                            // packaging levy stay, as the acquisition leaves them.
                            TotaliTestata solo;
                            SOMMAriga(codice, testata, corpo, iva, tabellaIva, azienda.conai, true, solo);
                            for (const char* campo : {"PESO", "TOTCOLLI", "PESOCONAI", "TCONAI"})
                                totali[campo] += solo[campo];
                            continue;
                        }
                        // A row carried from last year with its document was taxed last year: it stays
                        // in the header's totals, not in this year's summary (a carried booking keeps
                        // the copies delivered then beside the ones delivered now).
                        if (!senzaIva && corpo.hasField(QStringLiteral("OPE_AP")) &&
                            rigaAnnoPrecedente(corpo[QStringLiteral("OPE_AP")].toLong(), corpo[QStringLiteral("TQUA")].str())) {
                            SOMMAriga(codice, testata, corpo, iva, tabellaIva, azienda.conai, true, totali);
                            continue;
                        }
                        SOMMAriga(codice, testata, corpo, iva, tabellaIva, azienda.conai, senzaIva, totali);
                    } catch (const RigaNonConteggiata& e) {
                        riporta(corpo, codice, e.motivo);
                    } catch (const PostingRefused&) {
                        riporta(corpo, codice, QStringLiteral("codice iva non valido"));
                    }
                }
                corpo.MoveFirst();
            }

            // A counter sale's copies taken back from earlier sales (its record under the sale's
            // number made negative) come off its revenue and VAT, as their credit writes them.
            if (!senzaIva && tabellaIva == QLatin1String("vlm_01i") && testata.hasField(QStringLiteral("MENUPROV")) &&
                testata[QStringLiteral("MENUPROV")].str().toUpper() == QLatin1String("VB") &&
                testata[QStringLiteral("TIPO")].str() == QLatin1String("VF")) {
                db::Recordset resi = p.db().openRecordset(
                    QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'SV' ORDER BY NUMRIG"),
                    {-testata[QStringLiteral("OPERAZIONE")].toLong()});
                for (; !resi.EOF_(); resi.MoveNext())
                    interno::resoInRiepilogo(resi, testata, resi[QStringLiteral("QUA")].cur(), true);
            }
            totali["TOTALEL"] += acquistatoDaConsegna(p.db(), testata);
            testata.Edit();
            for (size_t i = 0; i < TotaliTestata::campi.size(); ++i)
                testata.set(QLatin1String(TotaliTestata::campi[i]), totali.valori[i].toVariant());
            testata.Update();

            if (!senzaIva) {
                iva.Requery();
                iva.Edit();
                // Every bucket finished from what its rows sum, whatever the rows' writes left,
                // laid out as a write leaves it.
                const REGISTRAiva::Regola regola = regolaDi(testata, iva[QStringLiteral("TIPO")].str());
                REGISTRAiva::Slots somme;
                for (int k = 1; k <= 6; ++k) {
                    REGISTRAiva::Slot& s = somme[size_t(k - 1)];
                    s.codice = iva[QStringLiteral("CIVA%1").arg(k)].str();
                    s.imponibile = iva[QStringLiteral("TOTIMP%1").arg(k)].cur() + iva[QStringLiteral("RESTOIMP%1").arg(k)].cur();
                    s.iva = iva[QStringLiteral("TOTIVA%1").arg(k)].cur() + iva[QStringLiteral("RESTOIVA%1").arg(k)].cur();
                }
                REGISTRAiva::compatta(somme);
                for (int k = 1; k <= 6; ++k) {
                    const QString imp = QStringLiteral("TOTIMP%1").arg(k);
                    const QString tot = QStringLiteral("TOTIVA%1").arg(k);
                    const QString restoImp = QStringLiteral("RESTOIMP%1").arg(k);
                    const QString restoIva = QStringLiteral("RESTOIVA%1").arg(k);
                    const Currency imponibileRighe = somme[size_t(k - 1)].imponibile;
                    const Currency ivaRighe = somme[size_t(k - 1)].iva;
                    const QString codiceIva = somme[size_t(k - 1)].codice;
                    iva.set(QStringLiteral("CIVA%1").arg(k), codiceIva);
                    const Currency aliquota =
                        !regola.ivaDaImponibile || codiceIva.isEmpty() ? Currency() : aliquotaIva(codiceIva);
                    const REGISTRAiva::Secchio f = REGISTRAiva::finisceSecchio(regola, imponibileRighe, ivaRighe, aliquota);
                    iva.set(imp, f.imponibile.toVariant());
                    iva.set(tot, f.iva.toVariant());
                    iva.set(restoImp, (imponibileRighe - f.imponibile).toVariant());
                    iva.set(restoIva, (ivaRighe - f.iva).toVariant());
                }

                struct Spesa {
                    Currency importo;
                    const char* codice;
                    QString predefinito;
                    const char* imponibile;
                    const char* imposta;
                    Currency aliquota;
                };
                Spesa spese[] = {
                    {testata[QStringLiteral("SPESETRA")].cur(), "CIVATRA", azienda.ivaTrasporto, "IMPTRA", "IVATRA", {}},
                    {testata[QStringLiteral("SPESEFAT")].cur(), "CIVAALT", azienda.ivaTrasporto, "IMPALT", "IVAALT", {}},
                    {testata[QStringLiteral("SPESEESE")].cur(), "CIVAESE", azienda.ivaEsente, "IMPESE", "IVAESE", {}},
                    {totali["TCONAI"], "CIVACONAI", azienda.ivaConai, "IMPCONAI", "IVACONAI", {}},
                };
                for (Spesa& s : spese) {
                    const QString codiceIva = iva[QLatin1String(s.codice)].str();
                    if (!codiceIva.isEmpty())
                        s.aliquota = aliquotaIva(codiceIva);
                }
                // A line's code without a rate counts as none: the company's default code applies.
                for (Spesa& s : spese)
                    if (!s.importo.isZero() && s.aliquota.isZero())
                        s.aliquota = aliquotaIva(s.predefinito);
                // An expense in the first expense group holding its code, as the save records it
                // (transport and other expenses at one code share the transport group); the levy
                // in its own.
                std::array<QString, 3> codici;
                for (size_t g = 0; g < codici.size(); ++g)
                    codici[g] = iva[QLatin1String(spese[g].codice)].str();
                std::array<Currency, 4> imponibili{}, imposte{};
                for (int i = 0; i < 4; ++i) {
                    const Spesa& s = spese[i];
                    const QString proprio = iva[QLatin1String(s.codice)].str();
                    const int g = i < 3 ? AGGIORNAivaaltrespese::gruppoDellaSpesa(
                                              codici, i, proprio.isEmpty() ? s.predefinito : proprio)
                                        : i;
                    imponibili[size_t(g)] += s.importo;
                    if (!s.importo.isZero())
                        imposte[size_t(g)] += ivaDi(s.importo, s.aliquota);
                }
                for (size_t i = 0; i < 4; ++i) {
                    iva.set(QLatin1String(spese[i].imponibile), imponibili[i].toVariant());
                    iva.set(QLatin1String(spese[i].imposta), imposte[i].toVariant());
                }
                iva.Update();
            }
            p.commit();
            return true;
        });
    } catch (const PostingRefused&) {
        // Already reported: the stored totals stay as they were.
    } catch (const JetError& e) {
        QString testo = QStringLiteral("Attenzione: Ricalcolo dei totali non riuscito (") + e.description() +
                        QStringLiteral("). I totali del documento non sono stati modificati.");
        if (e.number() == jet::Locked && !magazzino::archivio().inTransaction())
            if (const QString poi = rifiutoOccupato(magazzino::archivio()); !poi.isEmpty())
                testo += QStringLiteral("\r\n") + poi;
        MsgBox(testo, dialogs::vbOKOnly);
    }
    try {
        testata.Requery();
        if (!senzaIva)
            iva.Requery();
    } catch (const JetError&) {
    }
    return false;
}

bool RICALCOLAdaRighe(db::Database& db, const QString& tipo, const QString& testata, qint64 operazione,
                      const QString& kind) {
    const QString t = testata.trimmed().toLower();
    QString righe, riepilogo = QStringLiteral("vlm_01i");
    if (t == QLatin1String("vlm_01t"))
        righe = QStringLiteral("vlm_01c");
    else if (t == QLatin1String("vlm_01tb"))
        righe = QStringLiteral("vlm_01cb");
    else if (t == QLatin1String("vlm_pr"))
        righe = QStringLiteral("vlm_prc"), riepilogo = QStringLiteral("vlm_pri");
    else
        throw JetError(jet::Generic, QStringLiteral("Tabella non ammessa: ") + testata);
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t),
                                       {operazione, kind});
    if (h.EOF_())
        return false;
    db::Recordset c = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG").arg(righe), {operazione, kind});
    db::Recordset i =
        db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(riepilogo), {operazione, kind});
    if (!RICALCOLAtotali(tipo, h, c, i))
        throw PostingRefused(QStringLiteral("ricalcolo"));
    return true;
}

} // namespace velmo::posting::RICALCOLAopemaga
