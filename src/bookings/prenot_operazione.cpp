#include "bookings/prenot_operazione.h"
#include "posting/differenza_documento.h"
#include "posting/entrata_buono.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_vendita.h"
#include "posting/saldi.h"
#include "posting/scrittura_intera.h"
#include "posting/storno_riga_vendita.h"
#include "posting/totali.h"
#include "posting/vendita_interno.h"

namespace velmo::bookings {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

db::Recordset testata(db::Database& db, qint64 n) {
    return db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n});
}

int righe(db::Database& db, qint64 n) {
    return db.scalar(s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n}).toInt();
}

// A typed whole number; 0 for an empty text or one that is not a number.
int intero(const QString& t) {
    bool ok = false;
    const Currency c = Currency::parse(t.trimmed(), &ok);
    return ok ? static_cast<int>(c.toDouble()) : 0;
}
// A typed amount; 0 for an empty text or one that is not a number.
Currency importo(const QString& t) {
    bool ok = false;
    const Currency c = Currency::parse(t.trimmed(), &ok);
    return ok ? c : Currency();
}
} // namespace

posting::VenditaAperta venditaPrenotazioni(qint64 operazione, const QDate& data) {
    posting::VenditaAperta v;
    v.operazione = operazione;
    v.TI_PO = s("VF");
    v.PRO_GRAMMAMMA = s("VENDITE_P");
    v.DATAapertura = data;
    return v;
}

QString RIALLINEAprenotazione(db::Database& db, const posting::TestataBloccabile& t) {
    if (t.tabella.trimmed().toLower() != QLatin1String("vlm_01t") || t.tipo != QLatin1String("VF"))
        return {};
    db::Recordset h =
        db.openRecordset(s("SELECT MENUPROV, SCODE FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {t.operazione});
    if (h.EOF_() || h[s("MENUPROV")].str().trimmed().toUpper() != QLatin1String("VP"))
        return {};
    posting::VenditaAperta v = venditaPrenotazioni(t.operazione, ctx().DATAlavoro);
    v.SCODEoperazione = h[s("SCODE")].str().toUpper() == QLatin1String("S");
    if (!entrataInPasso(db, v))
        throw posting::PostingRefused(s("ricalcolo"));
    return s("Prenotazioni riallineate in contabilità e sbloccate: ");
}

bool DAfatturazione(db::Database& db, qint64 operazione) {
    return db.scalar(s("SELECT UPPER(TRIM(COALESCE(MENUPROV, ''))) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                     {operazione})
               .toString() == QLatin1String("VF");
}

qint64 RIPARAtestata(db::Database& db, qint64 operazione) {
    db.execute(s("UPDATE vlm_01t SET FAT = COALESCE(FAT, ''), BUONO = COALESCE(BUONO, '0'), "
                 "VALCEDVERSATI = COALESCE(VALCEDVERSATI, 0), "
                 "CODIVA = CASE WHEN TRIM(COALESCE(CODIVA, '')) IN ('', '0') THEN '' ELSE CODIVA END "
                 "WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
               {operazione});
    return db.scalar(s("SELECT COALESCE(IMPORTATO, 0) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione})
        .toLongLong();
}

namespace {
// Takes the entry's lines out of the balances and deletes them; the caller holds the transaction.
bool togliEntrata(db::Database& db, const posting::VenditaAperta& v, qint32 operco) {
    if (operco == 0)
        return false;
    const posting::ArrayContabili prima = posting::righeRegistrate(db, v, operco);
    if (prima.conto[1].isEmpty() && prima.importo[1].isZero() && prima.conto[2].isEmpty())
        return false;
    posting::STORNAregistrazione(prima);
    db.execute(s("DELETE FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? AND OPERMOMA = ?"),
               {operco, v.TI_PO, v.operazione});
    return true;
}
} // namespace

NuovaOperazione NUOVAoperazione(db::Database& db, const QString& programma, const QDate& data) {
    NuovaOperazione n;
    // The numbers and the header go together: a header that cannot be written uses up none.
    const bool scritta = posting::scritturaIntera(
        db,
        [&] {
            n = NuovaOperazione{};
            db::Transaction tr(db);
            QString area = s("VENDITE");
            const QString numeri = posting::NUOVAope(db, area);
            const int sep = numeri.indexOf(s("_-"));
            if (sep < 0) {
                tr.commit();
                return true;
            }
            n.operco = numeri.mid(sep + 2, 10);
            n.numero = numeri.left(sep).toLongLong();
            n.esiste = db.scalar(s("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {n.numero})
                           .toInt() > 0;
            if (!n.esiste) {
                QString p = programma;
                posting::NUOVOrecordmaga(QString::number(n.numero), s("VF"), p, 0, s("CL-GE"), n.operco, QString(),
                                         Currency(), s("vlm_01t"), data);
            }
            // The counters move on all the same, so that the next F11 finds a free number.
            tr.commit();
            return true;
        },
        false);
    return scritta ? n : NuovaOperazione{};
}

namespace {
// The entry brought in step inside the caller's transaction; false (nothing to commit) when the
// totals could not be recomputed. Without `dalleRighe` the totals and summary stand as the write
// just moved them by its own rows, and the entry follows them without reading the others.
bool aggiornaEntrata(db::Database& db, const posting::VenditaAperta& v, EntrataVendita& e, bool dalleRighe = true) {
    db::Recordset t = testata(db, v.operazione);
    if (t.EOF_())
        throw JetError(jet::NoCurrentRecord, s("Operazione non trovata."));
    // What is left to collect moves by what the entry brought in step changes.
    posting::DifferenzaInCorso daIncassare(db, {s("vlm_01t"), v.operazione, s("VF")});
    e.operco = static_cast<qint32>(t[s("OPERCO")].isNull() ? 0 : t[s("OPERCO")].toInt());
    if (e.operco == 0) {
        e.operco = posting::ASSEGNAOPERAZIONEcont(db);
        db.execute(s("UPDATE vlm_01t SET OPERCO = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {e.operco, v.operazione});
    }
    if (db.scalar(s("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {v.operazione}).toInt() == 0)
        posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(v.operazione), v.TI_PO, e.operco);
    if (dalleRighe) {
        db::Recordset te = testata(db, v.operazione);
        db::Recordset co = db.openRecordset(
            s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG"), {v.operazione});
        db::Recordset iv =
            db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'VF'"), {v.operazione});
        if (!posting::RICALCOLAopemaga::RICALCOLAtotali(s("vendite"), te, co, iv))
            return false;
    }
    if (righe(db, v.operazione) == 0) {
        togliEntrata(db, v, e.operco);
        e.salvati = {};
        daIncassare.muovi();
        return true;
    }
    e.salvati = posting::righeRegistrate(db, v, e.operco);
    // Its goods an invoice holds a copy of are that invoice's to charge.
    posting::ArrayContabili importi = posting::vociPrenotazione(db, v);
    if (e.salvati.conto[1].isEmpty() && e.salvati.conto[2].isEmpty()) {
        posting::ArrayContabili nessuna;
        db::Recordset coge = db.openRecordset(
            s("SELECT * FROM vlm_01m WHERE OPERAZIONE = ? AND TIPOMOMA = ? ORDER BY NUMRIGA"), {e.operco, v.TI_PO});
        posting::Registrazione r = posting::interno::registrazioneVendita(v, s("FTV"), e.operco, true, 0);
        r.dataIns = testata(db, v.operazione)[s("DATA")].date();
        posting::REGISTRAcontabile(r, importi, nessuna, coge);
        e.salvati = posting::righeRegistrate(db, v, e.operco);
    } else {
        posting::interno::ripostaVendita(db, v, e.operco, e.salvati, 0, &importi);
    }
    daIncassare.muovi();
    return true;
}
} // namespace

EntrataVendita AGGIORNAcontabilita(db::Database& db, const posting::VenditaAperta& v) {
    EntrataVendita e;
    try {
        posting::scritturaIntera(db, [&] {
            e = EntrataVendita{};
            db::Transaction tr(db);
            if (aggiornaEntrata(db, v, e)) {
                tr.commit();
                e.riuscita = true;
            }
        });
    } catch (const posting::PostingRefused&) {
        e = EntrataVendita{};
    }
    return e;
}

namespace {

// A row's write and the entry it moves are one write: retried whole, or nothing of it kept.
template <class Scrittura>
posting::EsitoRiga rigaConEntrata(db::Database& db, const posting::VenditaAperta& v, int& ULTIMAriga,
                                  posting::TotaliBanco& totali, bool entrataDalleRighe, Scrittura scrivi) {
    const posting::TotaliBanco prima = totali;
    const int ultimaPrima = ULTIMAriga;
    posting::EsitoRiga e;
    const bool fatto = posting::scritturaIntera(
        db,
        [&] {
            totali = prima;
            ULTIMAriga = ultimaPrima;
            db::Transaction tr(db);
            e = scrivi();
            // Declined, the row writer leaves what it keeps of a declined row.
            if (e.scritta) {
                EntrataVendita entrata;
                if (!aggiornaEntrata(db, v, entrata, entrataDalleRighe))
                    return false;
            }
            tr.commit();
            return true;
        },
        false);
    if (fatto)
        return e;
    totali = prima;
    ULTIMAriga = ultimaPrima;
    return posting::EsitoRiga{};
}

} // namespace

posting::EsitoRiga SCRIVEriga(db::Database& db, const posting::VenditaAperta& v, posting::RigaBanco& riga,
                              const QString& tasto, const QString& tqua, Currency quaOrdine, qint32 progUsato,
                              int& ULTIMAriga, posting::TotaliBanco& totali) {
    return rigaConEntrata(db, v, ULTIMAriga, totali, true, [&] {
        return posting::SCRIVEriga(db, v, riga, tasto, tqua, quaOrdine, progUsato, ULTIMAriga, totali);
    });
}

bool entrataInPasso(db::Database& db, const posting::VenditaAperta& v) {
    EntrataVendita e;
    return aggiornaEntrata(db, v, e);
}

posting::EsitoRiga SALVAriga(db::Database& db, const posting::VenditaAperta& v, int numrig, posting::RigaBanco& riga,
                             int& ULTIMAriga, posting::TotaliBanco& totali) {
    // A booking taken back ("Eliminato") carries nothing and is not changed.
    if (db.scalar(s("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? AND NUMRIG = ? AND UPPER(TQUA) = 'RE'"),
                  {v.operazione, v.TI_PO, numrig})
            .isValid())
        return posting::EsitoRiga{};
    return rigaConEntrata(db, v, ULTIMAriga, totali, false, [&] {
        return posting::SALVAriga(db, v, numrig, riga, ULTIMAriga, ctx().PERCORSOazienda, totali);
    });
}

bool TOGLIEentratavuota(db::Database& db, const posting::VenditaAperta& v) {
    if (righe(db, v.operazione) != 0)
        return false;
    db::Transaction tr(db);
    db::Recordset t = testata(db, v.operazione);
    if (t.EOF_())
        return false;
    const bool tolta = togliEntrata(db, v, static_cast<qint32>(t[s("OPERCO")].toInt()));
    tr.commit();
    return tolta;
}

const std::vector<forms::ColonnaDati<DatiTestata>>& DatiTestata::colonneDati() {
    using forms::Forma;
    using D = DatiTestata;
    // The postcode as typed (its leading zeros belong to it), the province in capitals, the
    // class as a whole number (none for an empty box), the coupons counted.
    const auto ritagliato = [](const QString& t) -> std::optional<QVariant> { return t.trimmed(); };
    const auto provincia = [](const QString& t) -> std::optional<QVariant> { return t.trimmed().toUpper(); };
    const auto classe = [](const QString& t) -> std::optional<QVariant> {
        return t.trimmed().isEmpty() ? QString() : QString::number(intero(t));
    };
    const auto conteggio = [](const QString& t) -> std::optional<QVariant> { return intero(t); };
    static const std::vector<forms::ColonnaDati<D>> colonne{
        {"NOME", Forma::testo, &D::nome},
        {"VIA", Forma::testo, &D::via},
        {"CITTA", Forma::testo, &D::citta},
        {"CAP", Forma::testo, &D::cap, nullptr, nullptr, ritagliato},
        {"PROV", Forma::testo, &D::prov, nullptr, nullptr, provincia},
        {"DOCUMENTO", Forma::testo, &D::documento},
        {"TELEFONO", Forma::testo, &D::telefono},
        {"SCUOLA", Forma::testo, &D::scuola},
        {"CLASSE", Forma::testo, &D::classe, nullptr, nullptr, classe},
        {"SEZIONE", Forma::testo, &D::sezione},
        {"TOTALEB", Forma::cifra, &D::importoBuono},
        {"CED1", Forma::testo, &D::cedole, nullptr, nullptr, conteggio},
        {"CED2", Forma::testo, &D::cedoleConsegnate, nullptr, nullptr, conteggio},
        {"BUONO", Forma::testo, &D::buonoConsegnato},
        {"EMAIL", Forma::testo, &D::email},
        {"DESCED", Forma::testo, &D::descrizioneCedole},
        {"fidelity1", Forma::testo, &D::fidelity1},
        {"fidelity2", Forma::testo, &D::fidelity2},
        {"NUMEROBUONO", Forma::testo, &D::numeroBuono},
        {"DATABUONO", Forma::data, &D::dataBuono},
    };
    return colonne;
}

namespace {
// What a header column holds of a customer box's value: an amount as the header has always
// read it (0 where the text is none), the other forms as every save stores them.
std::optional<QVariant> comeMemorizzato(forms::Forma f, const QString& t, bool spunta) {
    return f == forms::Forma::cifra ? std::optional<QVariant>(importo(t).toVariant()) : posting::valoreColonna(f, t, spunta);
}
} // namespace

void SALVAtestata(db::Database& db, qint64 operazione, const DatiTestata& d, const QDate& DATAlavoro) {
    forms::Assegnazioni a = forms::assegnazioni(d, false, comeMemorizzato);
    a.set << s("DATAultaccesso = ?") << s("MENUPROV = CASE WHEN TRIM(COALESCE(MENUPROV, '')) = '' THEN 'VP' ELSE MENUPROV END");
    a.valori << DATAlavoro << operazione;
    db::Transaction t(db);
    // The voucher and what the customer gave count in what is left to collect.
    posting::DifferenzaInCorso daIncassare(db, {s("vlm_01t"), operazione, s("VF")});
    db.execute(s("UPDATE vlm_01t SET ") + a.set.join(s(", ")) + s(" WHERE OPERAZIONE = ? AND TIPO = 'VF'"), a.valori);
    daIncassare.muovi();
    t.commit();
}

QString captionOperazione(const QString& numero, const QString& data, const QString& captionPrima,
                          const QDate& ultimoAccesso) {
    QString c = s("Oper. ") + numero + s(" del ") + data + s(" -") + captionPrima;
    if (ultimoAccesso.isValid())
        c += QString(10, QLatin1Char(' ')) + s(" -Ultimo accesso cliente: ") + ultimoAccesso.toString(s("dd-MM-yy"));
    return c;
}

} // namespace velmo::bookings
