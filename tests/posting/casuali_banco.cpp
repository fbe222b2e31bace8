#include "casuali_banco.h"

#include "counter/banco_fattura.h"
#include "counter/occasionale.h"
#include "platform/context.h"
#include "posting/incasso_vendita.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/registrazione.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_vendita.h"
#include "posting/storno_riga_vendita.h"

#include <optional>
#include <vector>

namespace velmo::testing::casuali {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

const char* const kCodici[] = {"LIB1", "CAN1", "LIB2", "DVD1", "MAP1"};
// Their catalogue prices in cents and VAT codes, as the test made them.
const libro::Cent kListino[] = {1000, 250, 1890, 1299, 735};
const char* const kIva[] = {"4", "22", "4", "22", "10"};

libro::Chiave chiave(qint64 operazione) { return {QStringLiteral("vlm_01t"), operazione, QStringLiteral("VF")}; }

// The counter's collection as the ledger takes it: what is handed over, up to what the sale
// owes (the rest is change), refused when it owes nothing.
void incassoNelLibro(db::Database& db, libro::Libro& libro, qint64 operazione, Currency ricevuto, bool pos, bool registrato) {
    libro::Documento* d = libro.trova(chiave(operazione));
    if (!d || !d->fuori.isEmpty())
        return;
    const libro::Cent dovuto = libro.tetto(db, *d), dato = ricevuto.raw() / 100;
    // A refund (typed as a negative) gives back at most what the sale owes back.
    const bool atteso = dato > 0 ? dovuto > 0 : dato < 0 && dovuto < 0 && dato >= dovuto;
    libro.esito(chiave(operazione), atteso, registrato, S("incasso al banco di ") + QString::number(dato));
    if (registrato)
        libro.denaro(chiave(operazione), pos ? libro::Mezzo::Carta : libro::Mezzo::Contanti,
                     dato > 0 ? std::min(dato, dovuto) : dato, dato > 0 ? S("banco") : S("banco, rimborso"));
}

const char* const kClienti[] = {"ROSSI", "BIANCHI", "VERDI"};
const QString kGenerico = QStringLiteral("CL-GE");

struct Vendita {
    posting::VenditaAperta v;
    qint32 operco = 0;
};

posting::VenditaAperta aperta(qint64 operazione) {
    posting::VenditaAperta v;
    v.operazione = operazione;
    v.DATAapertura = QDate(2024, 3, 15);
    return v;
}

// A counter sale, as x picks it among those whose rows still stand; `senzaIncassi` only those
// nothing was collected on yet.
std::optional<Vendita> vendita(db::Database& db, quint32 k, bool senzaIncassi) {
    std::vector<Vendita> tutte;
    db::Recordset rs = db.openRecordset(
        S("/* scelta della prova */ SELECT T.OPERAZIONE, T.OPERCO FROM vlm_01t T WHERE T.TIPO = 'VF' AND T.MENUPROV = 'VB' "
          "AND EXISTS (SELECT 1 FROM vlm_01c C WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = 'VF' "
          "AND IFNULL(C.CODICE, '') <> '') ") +
        (senzaIncassi ? S("AND IFNULL(T.PAGATO, 0) = 0 ") : QString()) + S("ORDER BY T.OPERAZIONE"));
    for (; !rs.EOF_(); rs.MoveNext())
        tutte.push_back({aperta(rs.field(0).toLong()), static_cast<qint32>(rs.field(1).toLong())});
    if (tutte.empty())
        return std::nullopt;
    return tutte[k % tutte.size()];
}

posting::RigaBanco riga(db::Database& db, const QString& codice, Currency quantita, Currency prezzo) {
    posting::RigaBanco r;
    r.TXTCODART = codice;
    r.quantita = quantita;
    r.colli = Currency::fromInt(1);
    r.prezzo = prezzo;
    r.Txtiva = db.scalar(S("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
    r.txtdes = codice;
    r.txtfor = S("FORN1");
    r.txtCODcli = kGenerico;
    return r;
}

// What the sale's payment tab takes, as the window posts it: the entry again, then the collection.
bool incassa(db::Database& db, const Vendita& s, Currency ricevuto, int pos) {
    posting::ArrayContabili salvati = posting::righeRegistrate(db, s.v, s.operco);
    return posting::REGISTRAincasso(db, s.v, s.operco, salvati, posting::Incasso{ricevuto, pos, QDate(2024, 3, 15), kGenerico})
        .registrato;
}

int ultimaRiga(db::Database& db, qint64 operazione) {
    return db.scalar(S("SELECT IFNULL(MAX(NUMRIG), 0) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione}).toInt();
}

} // namespace

void venditaBanco(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    QString area = S("VENDITE");
    const QString numeri = posting::NUOVAope(db, area);
    const int sep = int(numeri.indexOf(QLatin1String("_-")));
    if (sep < 0)
        return;
    Vendita s{aperta(numeri.left(sep).toLongLong()), static_cast<qint32>(numeri.mid(sep + 2).toLongLong())};
    QString programma = s.v.PRO_GRAMMAMMA;
    posting::NUOVOrecordmaga(QString::number(s.v.operazione), s.v.TI_PO, programma, 0, kGenerico, QString::number(s.operco),
                             QString(), Currency(), S("vlm_01t"), s.v.DATAapertura);
    posting::AGGIUNGERECiva(S("vlm_01i"), QString::number(s.v.operazione), s.v.TI_PO, s.operco);
    libro::Documento& nel = libro.apri(chiave(s.v.operazione), libro::Genere::Banco, kGenerico);
    // The sale's entry at zero, as the window writes it when the sale opens.
    posting::ArrayContabili importi = posting::CALCOLAimportiiva(db, s.v);
    posting::ArrayContabili salvati;
    db::Recordset coge = db.openRecordset(S("SELECT * FROM vlm_01m WHERE OPERAZIONE = ?"), {s.operco});
    posting::Registrazione r;
    r.operMoma = QString::number(s.v.operazione);
    r.tipoMoma = s.v.TI_PO;
    r.tipoContabile = S("FTV");
    r.operazione = s.operco;
    r.programma = s.v.PRO_GRAMMAMMA;
    r.dataIns = s.v.DATAapertura;
    posting::REGISTRAcontabile(r, importi, salvati, coge);
    posting::TotaliBanco totali;
    int ultima = 0;
    for (quint32 i = 0; i < 1 + x[1] % 3; ++i) {
        const size_t a = (x[0] + i) % std::size(kCodici);
        const QString codice = QLatin1String(kCodici[a]);
        const Currency prezzo = x[3] % 2 ? Currency::fromRaw(100 * kListino[a])
                                         : Currency::fromRaw(10000LL * (1 + (x[3] + i) % 30) + 100LL * (x[4] % 100));
        const int quantita = 1 + int((x[2] + i) % 3);
        posting::RigaBanco b = riga(db, codice, Currency::fromInt(quantita), prezzo);
        const posting::EsitoRiga e = posting::SCRIVEriga(db, s.v, b, S("F9"), S("VE"), {}, 0, ultima, totali);
        if (e.scritta)
            nel.righe[e.numrig] = libro::Riga{codice, QLatin1String(kIva[a]), prezzo.raw() / 100, 0, quantita, libro::Movimento::Venduto};
    }
    // The payment tab posts the entry again, then takes what is handed over.
    salvati = posting::righeRegistrate(db, s.v, s.operco);
    posting::REGISTRAcontabilita(db, s.v, s.operco, salvati, 0);
    const Currency dovuto = Currency::fromRaw(100 * libro.tetto(db, nel));
    Currency ricevuto;
    if (x[5] % 3 == 1)
        ricevuto = dovuto + Currency::fromRaw(10000LL * (x[4] % 3)); // whole, with change
    else if (x[5] % 3 == 2)
        ricevuto = Currency::fromRaw(std::max<qint64>(dovuto.raw() / 100 * (1 + x[4] % 8) / 10, 1) * 100);
    if (!ricevuto.isZero())
        incassoNelLibro(db, libro, s.v.operazione, ricevuto, x[4] % 2,
                        posting::REGISTRAincasso(db, s.v, s.operco, salvati,
                                                 posting::Incasso{ricevuto, int(x[4] % 2), QDate(2024, 3, 15), kGenerico})
                            .registrato);
}

void rigaBanco(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    const std::optional<Vendita> s = vendita(db, x[0], false);
    if (!s)
        return;
    struct Riga {
        int numrig;
        QString codice;
        Currency prezzo;
    };
    std::vector<Riga> righe;
    db::Recordset rs = db.openRecordset(S("SELECT NUMRIG, CODICE, PREZZO FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' "
                                          "AND IFNULL(CODICE, '') <> '' AND UPPER(TQUA) = 'VE' ORDER BY NUMRIG"),
                                        {s->v.operazione});
    for (; !rs.EOF_(); rs.MoveNext())
        righe.push_back({rs.field(0).toInt(), rs.field(1).str(), rs.field(2).cur()});
    if (righe.empty())
        return;
    const Riga& scelta = righe[x[1] % righe.size()];
    posting::TotaliBanco totali;
    libro::Documento* nel = libro.trova(chiave(s->v.operazione));
    libro.tocca(chiave(s->v.operazione));
    if (x[2] % 2) {
        if (posting::STORNArigacorpo(db, s->v, scelta.numrig, true, ctx().PERCORSOazienda, totali).eseguito && nel)
            nel->righe.erase(scelta.numrig);
        return;
    }
    // The price the row holds in the ledger (retyped as the row shows it).
    const bool noto = nel && nel->righe.count(scelta.numrig);
    const Currency prezzo = noto ? Currency::fromRaw(100 * nel->righe.at(scelta.numrig).prezzo) : scelta.prezzo;
    const int quantita = 1 + int(x[3] % 3);
    posting::RigaBanco b = riga(db, scelta.codice, Currency::fromInt(quantita), prezzo);
    int ultima = ultimaRiga(db, s->v.operazione);
    if (posting::SALVAriga(db, s->v, scelta.numrig, b, ultima, ctx().PERCORSOazienda, totali).scritta && noto)
        nel->righe.at(scelta.numrig).quantita = quantita;
}

void incassoBanco(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    const std::optional<Vendita> s = vendita(db, x[0], false);
    if (!s)
        return;
    libro::Documento* d = libro.trova(chiave(s->v.operazione));
    if (!d || !d->fuori.isEmpty()) {
        libro.escludi(chiave(s->v.operazione), S("incasso al banco fuori dal libro"));
        return;
    }
    const libro::Cent resta = libro.tetto(db, *d);
    libro::Cent c = 0;
    switch (x[1] % 6) {
    case 0: c = resta; break;                                                  // what is left, or owed back as a negative
    case 1: c = resta > 1 ? std::max<libro::Cent>(1, resta * (1 + x[2] % 9) / 10) : resta; break; // a part
    case 2: c = std::abs(resta) + 100 * (1 + x[2] % 5); break;                 // more, with change
    case 3: c = resta < 0 ? resta - 1 : -500; break;                           // a refund of a cent too many, or of nothing owed
    case 4: c = resta < 0 ? resta / 2 - 1 : -(1 + x[2] % 300); break;          // a part refunded
    default: c = 0; break;                                                     // nothing typed
    }
    const Currency ricevuto = Currency::fromRaw(100 * c);
    const int pos = int(x[3] % 2);
    const bool registrato = !ricevuto.isZero() && incassa(db, *s, ricevuto, pos);
    libro.tocca(chiave(s->v.operazione));
    if (ricevuto.isZero())
        libro.esito(chiave(s->v.operazione), false, registrato, S("incasso al banco di 0"));
    else
        incassoNelLibro(db, libro, s->v.operazione, ricevuto, pos, registrato);
}

void stornoAltraVendita(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    const std::optional<Vendita> s = vendita(db, x[0], false);
    if (!s)
        return;
    libro::Documento* d = libro.trova(chiave(s->v.operazione));
    libro.tocca(chiave(s->v.operazione));
    const size_t a = x[1] % std::size(kCodici);
    const QString codice = QLatin1String(kCodici[a]);
    const Currency prezzo = x[2] % 2 ? Currency::fromRaw(100 * kListino[a]) : Currency::fromRaw(10000LL * (1 + x[2] % 30) + 100LL * 50);
    const int quantita = 1 + int(x[3] % 3);
    posting::RigaBanco b = riga(db, codice, Currency::fromInt(quantita), prezzo);
    posting::TotaliBanco totali;
    Currency txtstorno;
    if (!posting::STORNOvenditaprecedente(db, s->v, b, true, ctx().PERCORSOazienda, totali, txtstorno).eseguito || !d)
        return;
    // The copies handed back credit the open sale: a row of its own in the ledger, below nothing.
    int numero = 1001;
    while (d->righe.count(numero))
        ++numero;
    d->righe[numero] = libro::Riga{codice, QLatin1String(kIva[a]), prezzo.raw() / 100, 0, quantita, libro::Movimento::Reso};
    // F11, F5: what the sale now owes back refunded, when it owes back.
    if (x[4] % 3 != 0 && d->fuori.isEmpty() && libro.tetto(db, *d) < 0) {
        const Currency rimborso = Currency::fromRaw(100 * libro.tetto(db, *d));
        incassoNelLibro(db, libro, s->v.operazione, rimborso, 0, incassa(db, *s, rimborso, 0));
    }
}

void bancoAlCliente(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    // A sale nothing was collected on, or (every other draw) one collected in part.
    const std::optional<Vendita> s = vendita(db, x[0], x[3] % 2 == 0);
    if (!s)
        return;
    const QList<int> righe = counter::righeGruppo(db, s->v);
    posting::ArrayContabili salvati = posting::righeRegistrate(db, s->v, s->operco);
    counter::DatiCliente dati{S("Anna Neri"), S("Via Roma 1"), S("Firenze"), S("50100"), QString(), S("055 123"), QString(), {}};
    const qint64 ultimaSospesa = db.scalar(S("/* scelta della prova */ SELECT IFNULL(MAX(OPERAZIONE), 0) FROM vlm_01tb WHERE TIPO = 'VF'"))
                                     .toLongLong();
    QString cliente = QLatin1String(kClienti[x[2] % 3]);
    qint64 nuova = 0;
    bool fattura = false;
    switch (x[1] % 3) {
    case 0: {
        // The occasional customer typed under the generic one, saved with F4.
        QString stato = S("INSERISCEGENERICO");
        QString azione = S("OPERAZIONESOSPESA");
        cliente = kGenerico;
        if (counter::SALVAclienteoccasionale(db, s->v, kGenerico, righe, s->operco, dati, salvati, 0, [] {}, stato, azione).eseguito)
            nuova = -1;
        break;
    }
    case 1:
        fattura = true;
        nuova = counter::TRASFORMAvendita(db, s->v, S("EMETTIFATTURA"), righe, cliente, s->operco, dati, salvati, 0).nuovaOperazione;
        break;
    default:
        nuova = counter::TRASFORMAvendita(db, s->v, S("OPERAZIONESOSPESA"), righe, cliente, s->operco, dati, salvati, 0)
                    .nuovaOperazione;
        break;
    }
    libro.tocca(chiave(s->v.operazione));
    libro::Documento* d = libro.trova(chiave(s->v.operazione));
    if (nuova == 0 || !d)
        return;
    if (nuova < 0 || !fattura)
        nuova = db.scalar(S("/* scelta della prova */ SELECT IFNULL(MAX(OPERAZIONE), 0) FROM vlm_01tb WHERE TIPO = 'VF' AND OPERAZIONE > ?"),
                          {ultimaSospesa})
                    .toLongLong();
    const libro::Chiave k{fattura ? S("vlm_01t") : S("vlm_01tb"), nuova, S("VF")};
    if (nuova == 0 || !d->fuori.isEmpty()) {
        libro.escludi(chiave(s->v.operazione), S("banco al cliente fuori dal libro"));
        if (nuova != 0)
            libro.escludi(k, S("banco al cliente fuori dal libro"));
        return;
    }
    // The rows of the receipt group go to the customer's document, numbered in turn, and the money
    // collected on the sale with them.
    libro::Documento& n = libro.apri(k, fattura ? libro::Genere::Fattura : libro::Genere::Sospesa, cliente);
    int numero = 0;
    for (int r : righe)
        if (const auto it = d->righe.find(r); it != d->righe.end()) {
            n.righe[++numero] = it->second;
            d->righe.erase(it);
        }
    // The money goes with the goods: with nothing left on the counter every collection; otherwise
    // what was collected beyond what stays charges (the copies of earlier sales it took back, the
    // rows of an earlier receipt), from the latest collections that brought money in, one split
    // where it must (its lines hold what it took, change apart), a refund staying with the copies
    // it paid out for.
    const libro::Cent resta = libro.addebito(*d);
    if (resta == 0) {
        n.denaro = d->denaro;
        d->denaro.clear();
    } else {
        libro::Cent porta = libro.incassato(*d) - resta;
        for (auto it = d->denaro.rbegin(); it != d->denaro.rend() && porta > 0; ++it) {
            if (it->importo <= 0)
                continue;
            libro::Denaro parte = *it;
            if (it->importo <= porta) {
                it->importo = 0;
            } else {
                parte.importo = porta;
                it->importo -= porta;
            }
            porta -= parte.importo;
            n.denaro.insert(n.denaro.begin(), parte);
        }
        std::erase_if(d->denaro, [](const libro::Denaro& m) { return m.importo == 0; });
    }
}

} // namespace velmo::testing::casuali
