// The engine is built with the hook that shows a row before it changes; its header names it so.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include "simulazione_anno.h"

#include "../posting/operazioni_casuali_ordini.h"
#include "accounting/partite_aperte.h"
#include "posting/partite_documento.h"
#include "posting/verifica_memoria.h"
#include "posting/tipi.h"
#include "accounting/registrazioni.h"
#include "adoptions/elenchi.h"
#include "articles/aggiorna_catalogo.h"
#include "accounting/registri_iva.h"
#include "bookings/prenot_consegna.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_pagamento.h"
#include "counter/scontrino_dati.h"
#include "lookup/codici.h"
#include "orders/file_ordini.h"
#include "orders/frmStaord.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/jeterror.h"
#include "platform/printer.h"
#include "util/module1.h"
#include "posting/riga_magazzino.h"
#include "posting/blocchi.h"
#include "posting/archivio_buoni.h"
#include "posting/calcolo.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_vendita.h"
#include "posting/scrittura_intera.h"
#include "posting/verifica_archivio.h"
#include "posting/verifica_lettura.h"
#include "posting/tipi_movimento.h"
#include "purchases/contabilita_acquisto.h"
#include "reports/vendite_periodo.h"
#include "purchases/operazione_acquisto.h"
#include "purchases/riepilogo_acquisto.h"
#include "sales/acquisizione.h"
#include "sales/acquisizioni.h"
#include "purchases/righe_acquisto.h"
#include "samples/saggi_operazione.h"
#include "schema/create.h"
#include "samples/saggi_righe.h"
#include "sales/documento_vendita.h"
#include "sales/fatturazione_differita.h"
#include "sales/numeri_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "sales/stampati_fiscali.h"
#include "accounting/file_telematico.h"
#include "accounting/vendite_fiscali.h"
#include "yearend/cambio_anno.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/riporto_documenti.h"
#include "yearend/riporto_giacenze.h"
#include "yearend/riporto_saldi.h"
#include "yearend/riporto_sospesi.h"
#include "yearend/verifica_riporto.h"
#include "support/contesto_prova.h"
#include "support/piede_acquisto.h"
#include "support/piede_vendita.h"
#include "support/piani_query.h"
#ifdef VELMO_GENERATORE_BENCH
#include "support.h"
#endif

#include <algorithm>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QThread>

#include <sqlite3.h>
#include <sys/resource.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace velmo::testing::simulazione {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString testoData(const QDate& d) { return d.toString(s("dd/MM/yyyy")); }
QString importo(Currency c) { return posting::calcolo::testoImporto(c); }

// The titles the order and fidelity draws post on (operazioni_casuali_ordini.cpp), the school
// titles of the bookings.
const char* const kTitoli[] = {"LIB1", "CAN1", "LIB2", "DVD1", "MAP1"};
const char* const kInsegnanti[] = {"INS1", "INS2", "INS3"};
// The buyers of fiscal forms: a sole proprietor who uses them and a company that resells them.
const char* const kAcquirentiFiscali[] = {"FISC1", "FISC2"};

// The schools of the adoption lists (each one a customer too, for its delivery notes) and the
// classes of each; the first articles are the school titles the lists adopt.
constexpr int kScuole = 30;
const char* const kClassi[] = {"1A", "2A", "3A", "4A", "5A", "1B", "2B", "3B", "4B", "5B"};
constexpr int kTitoliScolastici = 500;
QString codiceScuola(int i) { return QStringLiteral("SCU%1").arg(i, 3, 10, QLatin1Char('0')); }

const char* const kNomi[] = {"vendita al banco", "usato ritirato e rivenduto", "fattura", "nota di credito",
                             "bolla", "carico del fornitore", "reso al fornitore", "variazione di giacenza",
                             "copia saggio", "vendita fidelity", "incasso di una fattura",
                             "pagamento a un fornitore", "registrazione di prima nota", "prenotazione con acconto",
                             "consegna di un prenotato", "ordini dalle prenotazioni", "arrivo merce ordinata",
                             "fatturazione differita", "bolla a una scuola", "buono di consegna",
                             "carico in conto deposito", "invio degli ordini ai fornitori",
                             "fattura di stampati fiscali", "carico da ddt del fornitore",
                             "fattura del fornitore nel piede del suo ddt", "fattura del fornitore dai suoi ddt",
                             "fattura dalla bolla di un cliente"};
static_assert(std::size(kNomi) == NumeroTipi);


} // namespace

namespace {
// The columns that name what a row belongs to, table by table.
const std::pair<const char*, std::vector<const char*>> kChiavi[] = {
    {"vlm_01t", {"OPERAZIONE"}},    {"vlm_01tb", {"OPERAZIONE"}}, {"vlm_01c", {"OPERAZIONE", "CODICE"}},
    {"vlm_01cb", {"OPERAZIONE", "CODICE"}}, {"vlm_01i", {"OPERMAGA"}}, {"vlm_acquisiti", {"OPERAZIONE", "OPESORG"}},
    {"vlm_01m", {"OPERAZIONE", "OPERMOMA", "TCLIFOR", "CONTO"}}, {"vlm_art", {"CODICE"}}, {"vlm_01s", {"CODICE"}},
    {"vlm_01e", {"CODICE"}},        {"vlm_ord", {"CODICE"}},      {"vlm_cl", {"CODICE"}},
    {"vlm_fo", {"CODICE"}},         {"vlm_con", {"CODICE"}}};
} // namespace

Scritture::Scritture(db::Database& db) : db_(db), handle_(db.handle()) {
    for (const auto& [tabella, colonne] : kChiavi)
        for (db::Recordset rs = db.openRecordset(s("SELECT cid, UPPER(name) FROM pragma_table_info(?)"), {QLatin1String(tabella)});
             !rs.EOF_(); rs.MoveNext())
            for (const char* c : colonne)
                if (rs.field(1).str() == QLatin1String(c))
                    chiavi_[tabella].push_back({c, rs.field(0).toInt()});
    sqlite3_update_hook(handle_, &Scritture::nota, this);
    sqlite3_preupdate_hook(handle_, &Scritture::prima, this);
}

Scritture::~Scritture() {
    sqlite3_update_hook(handle_, nullptr, nullptr);
    sqlite3_preupdate_hook(handle_, nullptr, nullptr);
}

// A row about to change or go: what it belonged to (read from the row as it stands; no
// statement may run here).
void Scritture::prima(void* io, sqlite3* db, int tipo, const char*, const char* tabella, long long, long long) {
    if (tipo != SQLITE_DELETE && tipo != SQLITE_UPDATE)
        return;
    Scritture& w = *static_cast<Scritture*>(io);
    const auto it = w.chiavi_.find(QByteArray(tabella).toLower().toStdString());
    if (it == w.chiavi_.end())
        return;
    const std::string& t = it->first;
    QString tclifor;
    for (const auto& [colonna, posizione] : it->second) {
        sqlite3_value* v = nullptr;
        if (sqlite3_preupdate_old(db, posizione, &v) != SQLITE_OK || !v || sqlite3_value_type(v) == SQLITE_NULL)
            continue;
        const std::string c = colonna;
        const QString testo = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)));
        if (t == "vlm_01m" && c == "OPERAZIONE")
            w.lasciate_.registrazioni.insert(sqlite3_value_int64(v));
        else if (t == "vlm_01m" && c == "TCLIFOR")
            tclifor = testo;
        else if (t == "vlm_01m" && c == "CONTO")
            w.lasciate_.conti.insert({tclifor, testo});
        else if (c == "CODICE" && (t == "vlm_cl" || t == "vlm_fo" || t == "vlm_con"))
            w.lasciate_.conti.insert({t == "vlm_cl" ? s("C") : t == "vlm_fo" ? s("F") : s("O"), testo});
        else if (c == "CODICE")
            w.lasciate_.articoli.insert(testo);
        else
            w.lasciate_.operazioni.insert(sqlite3_value_int64(v));
    }
}

void Scritture::nota(void* io, int, const char*, const char* tabella, long long riga) {
    static_cast<Scritture*>(io)->righe_[tabella].insert(riga);
}

posting::verifica::Portata Scritture::portata() {
    posting::verifica::Portata p;
    if (db_.handle() != handle_)
        return p;
    auto leggi = [&](const std::set<qint64>& righe, const QString& tabella, const QString& colonne, auto dove) {
        for (db::Recordset rs = db_.openRecordset(s("SELECT %1 FROM %2 WHERE ").arg(colonne, tabella) +
                                                      posting::verifica::inElenco(s("rowid")),
                                                  {posting::verifica::valoriJson(righe)});
             !rs.EOF_(); rs.MoveNext())
            dove(rs);
    };
    for (const auto& [nome, righe] : righe_) {
        const QString t = QString::fromStdString(nome).toLower();
        if (posting::in(t, {"vlm_01t", "vlm_01tb", "vlm_01c", "vlm_01cb"}))
            leggi(righe, t, s("OPERAZIONE"), [&](db::Recordset& rs) { p.operazioni.insert(rs.field(0).toLong()); });
        else if (t == QLatin1String("vlm_01i"))
            leggi(righe, t, s("OPERMAGA"), [&](db::Recordset& rs) { p.operazioni.insert(rs.field(0).toLong()); });
        else if (t == QLatin1String("vlm_acquisiti"))
            leggi(righe, t, s("OPERAZIONE, OPESORG"), [&](db::Recordset& rs) {
                p.operazioni.insert(rs.field(0).toLong());
                p.operazioni.insert(rs.field(1).toLong());
            });
        else if (t == QLatin1String("vlm_01m"))
            leggi(righe, t, s("OPERAZIONE"), [&](db::Recordset& rs) { p.registrazioni.insert(rs.field(0).toLong()); });
        else if (posting::in(t, {"vlm_art", "vlm_01s", "vlm_01e", "vlm_ord"}))
            leggi(righe, t, s("CODICE"), [&](db::Recordset& rs) { p.articoli.insert(rs.field(0).str()); });
        else if (posting::in(t, {"vlm_cl", "vlm_fo", "vlm_con"}))
            leggi(righe, t, s("CODICE"), [&](db::Recordset& rs) {
                p.conti.insert({t == QLatin1String("vlm_cl") ? s("C") : t == QLatin1String("vlm_fo") ? s("F") : s("O"),
                                rs.field(0).str()});
            });
    }
    p.operazioni.insert(lasciate_.operazioni.begin(), lasciate_.operazioni.end());
    p.registrazioni.insert(lasciate_.registrazioni.begin(), lasciate_.registrazioni.end());
    p.articoli.insert(lasciate_.articoli.begin(), lasciate_.articoli.end());
    p.conti.insert(lasciate_.conti.begin(), lasciate_.conti.end());
    p.operazioni.erase(0);
    righe_.clear();
    lasciate_ = {};
    return p;
}

namespace {

class Giocatore {
public:
    Giocatore(db::Database& db, const Impostazioni& imp)
        : db_(db), imp_(imp), g_(imp.seme), ddt_(imp.seme ^ 0x5eedd7u), scritture_(db) {}

    Esito gioca();
    EsitoPostazione postazione(const Postazione& p);

private:
    quint32 n() { return quint32(g_() % 1000); }
    casuali::Numeri numeri() {
        casuali::Numeri x;
        for (quint32& v : x)
            v = n();
        return x;
    }
    bool scuola() const { return giorno_ >= imp_.inizioScuola.addDays(-14) && giorno_ <= imp_.inizioScuola.addDays(21); }
    Tipo estrai();
    // After an operation, now and then one of the supplier's delivery notes (NumeroTipi: none).
    Tipo estraiDdt();
    void esegui(Tipo t);
    // The archive check: of what was written since the last one (`portata`), or whole.
    QString controlla(const QString& dove, const posting::verifica::Portata* portata = nullptr);
    struct Mese {
        qint64 operazioni = 0;
        double secondi = 0, controlli = 0, interi = 0;
    };
    Mese riportaMese(const Mese& inizio, double secondi);
    void fineMese();
    void fatturaBolle(const QDate& dal, const QDate& al);
    void registroIva(const QString& registro, const QDate& dal, const QDate& al);
    void fineAnno();

    QString articolo() {
        const qint64 k = g_() % (articoli_ + qint64(std::size(kTitoli)));
        return k < articoli_ ? codiceArticolo(k) : QLatin1String(kTitoli[k - articoli_]);
    }
    static QString codiceArticolo(qint64 i) { return s("A%1").arg(i, 7, 10, QLatin1Char('0')); }
    QString cliente() {
        const qint64 k = g_() % (clienti_ + 2);
        return k == clienti_ ? s("ROSSI") : k == clienti_ + 1 ? s("BIANCHI") : s("CL%1").arg(k, 5, 10, QLatin1Char('0'));
    }
    QString iva(const QString& codice) {
        return db_.scalar(s("SELECT CODIVA FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
    }
    QString prezzo() { return n() % 3 ? s("10") : QString::number(1 + n() % 40) + s(",") + QString::number(10 + n() % 90); }

    posting::RigaBanco rigaBanco(const QString& codice, const QString& cli);
    posting::VenditaAperta apreVendita(const QString& cli);
    void venditaBanco(bool usato);
    void documento(int genere);
    void buono();
    void acquisto(bool reso, bool deposito = false);
    void righeAcquisto(purchases::DocumentoAcquisto& d, const QString& fornitore, bool reso, bool deposito);
    void documentoConRighe(const purchases::TabelleAcquisto& t, qint64 numero, const purchases::DocumentoFornitore& f,
                           bool contabile, const QString& fornitore, bool reso, bool deposito);
    void caricoDdt();
    void fatturaNelPiede();
    void fatturaDaDdt();
    void fatturaDaBolla();
    void aggiornaCatalogo();
    void adozioni();
    void saggio();
    void prenotazione();
    void consegna();
    void primaNota(int genere);
    void invioOrdini();
    void fileTelematico(const QDate& dal, const QDate& al, const QString& trimestre);

    db::Database& db_;
    Impostazioni imp_;
    std::mt19937 g_;
    // The supplier's delivery notes and their invoices come on a stream of their own, so that a
    // seed plays the other operations it played before they came.
    std::mt19937 ddt_;
    QDate giorno_;
    qint64 articoli_ = 0, clienti_ = 0;
    std::vector<qint64> prenotazioni_;
    std::vector<std::pair<QString, QString>> classi_;  // school and class with an adoption list
    bool inizioScuola_ = false;
    Esito e_;
    QString ultima_;
    posting::verifica::Riferimento base_;
    std::set<QString> inviate_;  // order lines sent, as the check names them
    Scritture scritture_;
    qint64 primoAperto_[2] = {0, 0}; // customers', suppliers': the first document a draw from the start found open
    int dallInizio_ = 0;
    posting::verifica::Memoria memoria_;
    // The shop's own ledger of the year's money (tests/support/libro_conti.h), kept from what each
    // operation types and picks: each day's documents held to it at night, the whole at each
    // month's end.
    libro::Libro libro_{ctx().PREZZIivacompresa == QLatin1String("N")};
    static libro::Cent cent(Currency c) { return c.raw() / 100; }
    static libro::Chiave chiave(const QString& testata, qint64 operazione, const QString& tipo) {
        return {testata, operazione, tipo};
    }
    // A row as the ledger keeps it: the article's VAT code, the price and discount typed.
    libro::Riga rigaNelLibro(const QString& codice, Currency prezzo, Currency sconto, Currency quantita,
                             libro::Movimento movimento) {
        return libro::Riga{codice, iva(codice), cent(prezzo), int(sconto.raw() / 10000), quantita.raw() / 10000, movimento};
    }
    // The money a collection or payment moved on a document, on its party's account when the ledger
    // does not hold the document (one the archive held before the year).
    void denaroNelLibro(const libro::Chiave& k, const QString& parte, libro::Cent importo, const QString& come) {
        if (const libro::Documento* d = libro_.trova(k); d && d->fuori.isEmpty())
            libro_.denaro(k, libro::Mezzo::Contanti, importo, come);
        else if (!d)
            libro_.sulConto(parte, libro::Mezzo::Contanti, importo);
        else
            libro_.tocca(k);
    }
    // The documents the day's writes touched, as the ledger's keys.
    std::set<libro::Chiave> toccati(const posting::verifica::Portata& p);
};

std::set<libro::Chiave> Giocatore::toccati(const posting::verifica::Portata& p) {
    std::set<libro::Chiave> out;
    for (qint64 op : p.operazioni)
        for (const char* t : {"vlm_01t", "vlm_01tb"})
            for (db::Recordset rs = db_.openRecordset(s("SELECT UPPER(TIPO) FROM %1 WHERE OPERAZIONE = ?").arg(QLatin1String(t)), {op});
                 !rs.EOF_(); rs.MoveNext())
                out.insert({QLatin1String(t), op, rs.field(0).str()});
    return out;
}

Tipo Giocatore::estrai() {
    // How often each comes on a day: the counter most; bookings and orders only around the start
    // of school, booked copies handed over all year.
    static const int pesi[NumeroTipi] = {12, 1, 3, 1, 3, 2, 1, 1, 2, 1, 2, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0};
    static const int pesiScuola[NumeroTipi] = {8, 2, 2, 1, 3, 2, 1, 1, 2, 1, 1, 1, 1, 6, 4, 1, 2, 0, 2, 1, 1, 1, 1, 0, 0, 0};
    const int* p = scuola() ? pesiScuola : pesi;
    int totale = 0;
    for (int t = 0; t < NumeroTipi; ++t)
        totale += p[t];
    int k = int(g_() % quint32(totale));
    for (int t = 0; t < NumeroTipi; ++t) {
        if (k < p[t])
            return Tipo(t);
        k -= p[t];
    }
    return VenditaBanco;
}

Tipo Giocatore::estraiDdt() {
    // A little more often an invoice than a note, as a shop whose suppliers invoice what they
    // deliver: with the two as often, the notes waiting would wander up all year (an invoice with
    // none to take is lost, a note never is), and every invoice load reads them.
    const quint32 k = ddt_() % 80;
    return k < 4 ? CaricoDdt : k < 7 ? FatturaNelPiede : k < 9 ? FatturaDaDdt : NumeroTipi;
}

posting::RigaBanco Giocatore::rigaBanco(const QString& codice, const QString& cli) {
    posting::RigaBanco r;
    r.TXTCODART = codice;
    r.quantita = Currency::fromInt(1 + n() % 3);
    r.colli = Currency::fromInt(1);
    r.prezzo = posting::cifraCampo(prezzo());
    r.sconto1 = n() % 5 == 0 ? Currency::fromInt(10) : Currency();
    r.Txtiva = iva(codice);
    r.txtdes = codice;
    r.txtfor = s("FORN1");
    r.txtCODcli = cli;
    return r;
}

// An operation of the sales-and-bookings window, as its F-keys open it.
posting::VenditaAperta Giocatore::apreVendita(const QString& cli) {
    const bookings::NuovaOperazione n = bookings::NUOVAoperazione(db_, s("VENDITE_P"), giorno_);
    if (n.numero == 0 || n.esiste)
        throw std::runtime_error("operazione di vendita non aperta");
    posting::VenditaAperta v = bookings::venditaPrenotazioni(n.numero, giorno_);
    // The customer chosen on the header.
    posting::scritturaIntera(db_, [&] {
        db_.execute(s("UPDATE vlm_01t SET CLIFOR = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {cli, v.operazione});
    });
    // The opening brings its entry in step (a VAT summary, no entry yet without rows).
    if (!bookings::AGGIORNAcontabilita(db_, v).riuscita)
        throw std::runtime_error("operazione di vendita non aperta");
    return v;
}

// A counter sale paid in cash, its receipt written to the register's data file; with `usato` a
// used copy bought back from the customer and another sold.
void Giocatore::venditaBanco(bool usato) {
    const QString cli = s("CL-GE");
    posting::VenditaAperta v = apreVendita(cli);
    const libro::Chiave k = chiave(s("vlm_01t"), v.operazione, v.TI_PO);
    libro::Documento& l = libro_.apri(k, libro::Genere::Prenotazione, cli);
    posting::TotaliBanco totali;
    int ultima = 0;
    const auto scrive = [&](posting::RigaBanco& r, const char* tasto, const char* tqua, libro::Movimento m) {
        const posting::EsitoRiga e = bookings::SCRIVEriga(db_, v, r, QLatin1String(tasto), QLatin1String(tqua), {}, 0, ultima, totali);
        if (e.scritta)
            l.righe[e.numrig] = rigaNelLibro(r.TXTCODART, r.prezzo, r.sconto1, r.quantita, m);
    };
    if (usato) {
        posting::RigaBanco ritiro = rigaBanco(s("LIB1"), cli);
        ritiro.quantita = Currency::fromInt(1);
        ritiro.prezzo = Currency::fromInt(6);
        // (a used copy bought back comes in: it charges the customer nothing)
        scrive(ritiro, "F2", "AU", libro::Movimento::Omaggio);
        posting::RigaBanco vendita = rigaBanco(s("LIB1"), cli);
        vendita.quantita = Currency::fromInt(1);
        vendita.sconto1 = Currency::fromInt(20);
        scrive(vendita, "F9", "VU", libro::Movimento::Usato);
    }
    const int righe = usato ? int(n() % 2) : 1 + int(n() % 4);
    for (int i = 0; i < righe; ++i) {
        posting::RigaBanco r = rigaBanco(articolo(), cli);
        scrive(r, "F9", "VE", libro::Movimento::Venduto);
    }
    bookings::AGGIORNAcontabilita(db_, v);
    // Paid in cash: the generic customer keeps no counter sale open.
    const Currency dovuto = Currency::fromVariant(db_.scalar(
        s("SELECT TOTAL(CASE WHEN UPPER(SEZIONE) = 'D' THEN IMPORTODOC ELSE -IMPORTODOC END) FROM vlm_01m "
          "WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' AND TCLIFOR = 'C'"),
        {v.operazione}));
    if (dovuto > Currency()) {
        bookings::CampiPagamento p;
        p.LISTApag = s("Pagato in contanti");
        p.txtdesope = p.LISTApag;
        p.TXTpIMP = importo(dovuto);
        p.txtdatapag = testoData(giorno_);
        p.txtCODcli = cli;
        p.SEZione = s("Dare");
        p.txtPbuoint = s("0,00");
        // (what the page shows as owed is what the staff collect)
        if (bookings::REGISTRApagamento(db_, v.operazione, p).registrato)
            libro_.denaro(k, libro::Mezzo::Contanti, cent(dovuto), s("prenotazione "));
        bookings::AGGIORNAcontabilita(db_, v);
    }
    counter::CampiIncasso c{QString(), s("0"), QString(), QString(), s("0")};
    if (!counter::SCRIVEfilescontrino(db_, s("1"), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v, c) ||
        !files::fileExists(counter::percorsoScontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, v.operazione, 1)))
        throw std::runtime_error("scontrino non scritto per l'operazione " + std::to_string(v.operazione));
    // The register's driver takes the file once it printed the receipt.
    files::removeFile(counter::percorsoScontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, v.operazione, 1));
}

// Invoice (0), credit note (1) or delivery note (2): rows, the rows page left, the number, the
// foot saved; a delivery note waits for the month's invoicing.
void Giocatore::documento(int genere) {
    sales::Documento d =
        genere == 0 || genere == 4
                      ? sales::Documento::perProgramma(s("VENDITE_F"), s("VF"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"))
        : genere == 1 ? sales::Documento::perProgramma(s("CL_NOTE"), s("NC"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"))
                      : sales::Documento::perProgramma(s("VENDITE_B"), s("VF"), s("vlm_01tb"), s("vlm_01cb"), {});
    // A school takes the titles its classes adopted.
    const QString cli = genere == 3   ? codiceScuola(int(n() % kScuole))
                        : genere == 4 ? QLatin1String(kAcquirentiFiscali[n() % std::size(kAcquirentiFiscali)])
                                      : cliente();
    const sales::EsitoNuovo nuovo = sales::NUOVOdocumento(db_, d, sales::NuovoDocumento{cli, giorno_});
    if (!nuovo.creato)
        throw std::runtime_error("documento non creato");
    d.operazione = nuovo.operazione;
    libro::Documento& l = libro_.apri(chiave(d.testata(), d.operazione, d.TI_PO),
                                      genere == 1 ? libro::Genere::NotaCredito : d.ddt() ? libro::Genere::Bolla : libro::Genere::Fattura, cli);
    sales::ContabilitaDocumento conta;
    sales::TotaliVendita totali;
    int numeroRiga = 0;
    const int righe = 1 + int(n() % 4);
    for (int i = 0; i < righe; ++i) {
        const QString codice = genere == 3 ? codiceArticolo(g_() % std::min<qint64>(articoli_, kTitoliScolastici)) : articolo();
        sales::RigaVendita r;
        r.TXTCODART = codice;
        r.quantita = Currency::fromInt(1 + n() % 5);
        r.prezzo = posting::cifraCampo(prezzo());
        r.sconto1 = n() % 4 == 0 ? Currency::fromInt(10) : Currency();
        r.Txtiva = iva(codice);
        r.txtCODcli = cli;
        sales::StatoRighe st;
        if (genere == 4 && i == 0) {
            // A block of numbered forms, numbered on from the last sold, as the fiscal panel
            // proposes them once the row is written.
            r.TXTCODART = s("MODFIS");
            r.TIPOarticolo = s("F");
            r.quantita = Currency::fromInt(25 * (1 + n() % 4));
            r.Txtiva = iva(r.TXTCODART);
            r.prezzo = Currency::parse(s("0.50"));
            const sales::EsitoRigaVendita e = sales::SCRIVEriga(db_, d, st, r, s("F9"), s("VE"), {}, numeroRiga, totali);
            if (e.esito != QLatin1String("FISCALE"))
                throw std::runtime_error("la riga degli stampati fiscali non apre il pannello fiscale");
            const qint64 ultimo =
                db_.scalar(s("SELECT COALESCE(PROGVENFISCALE, 0) FROM vlm_art WHERE CODICE = ?"), {r.TXTCODART}).toLongLong();
            sales::PannelloFiscale p;
            p.txtprecod = s("RF%1").arg(giorno_.year());
            p.txtnumini = QString::number(ultimo + 1);
            p.txtnumfin = QString::number(ultimo + qint64(r.quantita.toDouble()));
            p.txtnumfogli = s("1");
            p.txtanno = QString::number(giorno_.year());
            p.DELegato = s("Nessun delegato");
            p.utente = ctx().UTENTEcorrente;
            p.codiceArticolo = r.TXTCODART;
            p.quantita = posting::testoNumero(r.quantita);
            p.numeroRiga = e.numrig;
            if (sales::SALVAstampatiriga(db_, d, p) != sales::EsitoFiscale::Salvato)
                throw std::runtime_error("stampati fiscali non registrati");
            l.righe[e.numrig] = rigaNelLibro(r.TXTCODART, r.prezzo, r.sconto1, r.quantita, libro::Movimento::Venduto);
            continue;
        }
        const sales::EsitoRigaVendita e = sales::SCRIVEriga(db_, d, st, r, s("F9"), s("VE"), {}, numeroRiga, totali);
        if (e.scritta)
            l.righe[e.numrig] = rigaNelLibro(r.TXTCODART, r.prezzo, r.sconto1, r.quantita, libro::Movimento::Venduto);
    }
    auto piede = [&](bool daFatturare) {
        sales::DatiPiede p = piedeVendita(db_, d);
        p.txtdafatturare = daFatturare;
        return p;
    };
    // The foot saved; told that the archive is busy, the staff save again a moment later, as the
    // message asks them to.
    auto salva = [&](bool daFatturare, bool ricalcola) {
        for (int volta = 0; volta < 20; ++volta) {
            sales::DatiPiede p = piede(daFatturare);
            const sales::EsitoSalva e = sales::SALVAdocumento(db_, d, p, ricalcola, true, conta);
            if (e.salvato || e.rifiutato)
                return;
            QThread::msleep(20);
        }
    };
    if (!d.senzaContabilita()) {
        sales::RICALCOLAdocumento(db_, d);
        salva(false, true);
    }
    const bool ddt = d.ddt();
    const QString contatore = ddt ? s("numbolla1") : d.notaCredito() ? s("nocre") : s("ft1");
    // The next number of the section; one another workstation took meanwhile is refused when
    // asked about, and one further on taken (the credit-note counter follows the number given,
    // so it can fall back behind another workstation's note). Credit notes are numbered as
    // their window does.
    for (int tentativo = 0;; ++tentativo) {
        sales::NumeroDocumento num;
        num.sezione = s("1");
        num.numero =
            QString::number(db_.scalar(s("SELECT COALESCE(%1, 0) FROM vlm_ditt").arg(contatore)).toLongLong() + 1 + tentativo);
        num.data = giorno_.toString(s("dd/MM/yy"));
        num.cliente = cli;
        if (ddt                ? sales::ASSEGNAnumeroddt(db_, d, num)
            : d.notaCredito() ? sales::ASSEGNAnumeronotacredito(db_, d, num)
                              : sales::ASSEGNAnumerofattura(db_, d, num))
            break;
        if (tentativo == 10)
            throw std::runtime_error("numero non assegnato");
    }
    salva(ddt, false);
}

// A sale of the invoice window, rows only and no number, turned into a delivery voucher (F2):
// it waits for the customer's other vouchers, in the new year if need be.
void Giocatore::buono() {
    sales::Documento d = sales::Documento::perProgramma(s("VENDITE_F"), s("VF"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"));
    const QString cli = cliente();
    const sales::EsitoNuovo nuovo = sales::NUOVOdocumento(db_, d, sales::NuovoDocumento{cli, giorno_});
    if (!nuovo.creato)
        throw std::runtime_error("vendita per il buono non creata");
    d.operazione = nuovo.operazione;
    libro::Documento& l = libro_.apri(chiave(d.testata(), d.operazione, d.TI_PO), libro::Genere::Fattura, cli);
    sales::TotaliVendita totali;
    int numeroRiga = 0;
    const int righe = 1 + int(n() % 3);
    for (int i = 0; i < righe; ++i) {
        const QString codice = articolo();
        sales::RigaVendita r;
        r.TXTCODART = codice;
        r.quantita = Currency::fromInt(1 + n() % 3);
        r.prezzo = posting::cifraCampo(prezzo());
        r.Txtiva = iva(codice);
        r.txtCODcli = cli;
        sales::StatoRighe st;
        const sales::EsitoRigaVendita e = sales::SCRIVEriga(db_, d, st, r, s("F9"), s("VE"), {}, numeroRiga, totali);
        if (e.scritta)
            l.righe[e.numrig] = rigaNelLibro(r.TXTCODART, r.prezzo, r.sconto1, r.quantita, libro::Movimento::Venduto);
    }
    db::Recordset testata = db_.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {d.operazione});
    db::Recordset corpo =
        db_.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG"), {d.operazione});
    if (!posting::TRASFORMAinbuono(testata, corpo))
        throw std::runtime_error("vendita non trasformata in buono");
    // A delivery voucher: its goods wait to be invoiced, as a delivery note's.
    libro_.sposta(chiave(s("vlm_01t"), d.operazione, s("VF")), chiave(s("vlm_01tb"), d.operazione, s("VF")), libro::Genere::Bolla);
}

// Before school starts the supplied catalogue brings the school titles' new prices (the
// catalogue's second pass, as the main window's command runs it).
void Giocatore::aggiornaCatalogo() {
    const QString percorso = ctx().PERCORSOdati + s("\\CATALOGO%1.MDB").arg(giorno_.year());
    db::DatabasePtr catalogo = schema::createDatabase(percorso, schema::DbKind::Catalogue);
    db::Transaction t(*catalogo);
    for (db::Recordset rs = db_.openRecordset(s("SELECT BC FROM vlm_art WHERE IFNULL(BC, '') <> '' ORDER BY CODICE")); !rs.EOF_();
         rs.MoveNext())
        if (n() % 4)
            catalogo->execute(s("INSERT INTO vlm_cat (BC, EDITORE, PREZZO, CODICECASA) VALUES (?, 'EDITRICE', ?, '')"),
                              {rs.field(0).str(), Currency::fromRaw(qint64(5 + n() % 30) * 10000 + qint64(n() % 100) * 100).toVariant()});
    t.commit();
    const articles::EsitoCatalogo e =
        articles::AGGIORNAprezzi(*catalogo, db_, [](const QString&, qint64, qint64) { return true; });
    catalogo->close();
    if (e.annullato || e.modificati == 0)
        throw std::runtime_error(("aggiornamento del catalogo: " + e.riepilogo()).toStdString());
}

// The schools' adoption lists, class by class as the adoption window saves them: two of the
// order titles and a few school titles each.
void Giocatore::adozioni() {
    classi_.clear();
    for (int k = 0; k < kScuole; ++k)
        for (const char* classe : kClassi) {
            QStringList titoli{QLatin1String(kTitoli[n() % std::size(kTitoli)]), QLatin1String(kTitoli[n() % std::size(kTitoli)])};
            const int scolastici = 2 + int(n() % 4);
            for (int i = 0; i < scolastici; ++i)
                titoli << codiceArticolo(g_() % std::min<qint64>(articoli_, kTitoliScolastici));
            titoli.removeDuplicates();
            for (const QString& codice : titoli) {
                adoptions::Salvataggio a;
                a.scuola = codiceScuola(k);
                a.classe = QLatin1String(classe);
                a.codice = codice;
                a.sezioni = s("A");
                a.nuovaado = s("S");
                a.inpossesso = a.consigliat = s("N");
                a.priorita = s("1");
                a.dataLavoro = giorno_;
                if (adoptions::SALVAadozione(db_, a) != adoptions::EsitoSalvataggio::Salvato)
                    throw std::runtime_error(("adozione non salvata: " + codice).toStdString());
            }
            classi_.emplace_back(codiceScuola(k), QLatin1String(classe));
        }
}

namespace {

// An operation held as the purchase window holds it until it closes, however it closes (a step
// refused for a busy archive closes it too).
class Tenuta {
public:
    Tenuta(db::Database& db, const QString& tabella, qint64 numero, const QString& tipo)
        : db_(db), t_{tabella, numero, tipo} {
        posting::PROVAblocco(db_, t_, ctx().UTENTEcorrente);
    }
    ~Tenuta() {
        try {
            posting::LIBERAblocco(db_, t_, ctx().UTENTEcorrente);
        } catch (...) {
        }
    }

private:
    db::Database& db_;
    posting::TestataBloccabile t_;
};

} // namespace

// A supplier's load with its invoice, or a return with its credit note; with `deposito` goods
// left in consignment (they stay the supplier's until bought).
void Giocatore::acquisto(bool reso, bool deposito) {
    const purchases::TabelleAcquisto t{reso ? s("FO_NOTE") : s("ACQUISTI"), reso ? s("BF") : s("AM"), s("vlm_01t")};
    const QString fornitore = n() % 2 ? s("FORN1") : s("FORN2");
    const purchases::NuovaOperazione nuova =
        purchases::NUOVAoperazioneAcquisto(t, true, fornitore, giorno_, QString(), Currency());
    if (nuova.esistente || nuova.numero == 0)
        throw std::runtime_error("acquisto non creato");
    const Tenuta tenuta(db_, t.testata, nuova.numero, t.tipo);
    purchases::DocumentoFornitore f;
    f.dataFattura = testoData(giorno_.addDays(-1));
    f.numeroFattura = s("F") + QString::number(nuova.numero);
    f.valido = true;
    documentoConRighe(t, nuova.numero, f, true, fornitore, reso, deposito);
}

// The supplier's document written on the operation, its rows typed, then the rows page left:
// totals from the rows and the entry from them (`contabile`: a document that posts one).
void Giocatore::documentoConRighe(const purchases::TabelleAcquisto& t, qint64 numero,
                                  const purchases::DocumentoFornitore& f, bool contabile, const QString& fornitore,
                                  bool reso, bool deposito) {
    purchases::SCRIVEdocumentoFornitore(db_, t, numero, f);
    purchases::DocumentoAcquisto d;
    d.tabelle = t;
    d.operazione = numero;
    d.RECORDcontabile = contabile;
    d.DATAoper = giorno_;
    // (a supplier's delivery note posts no entry until its invoice completes it)
    libro_.apri(chiave(t.testata, numero, t.tipo), reso ? libro::Genere::Reso : libro::Genere::Carico, fornitore).contabile = contabile;
    purchases::ContabilitaAcquisto conta;
    purchases::APREcontabilitaAcquisto(db_, t, numero, true, conta);
    righeAcquisto(d, fornitore, reso, deposito);
    purchases::RICALCOLAeREGISTRAacquisto(db_, t, numero, conta);
}

// The rows of a load or return typed in the purchase window.
void Giocatore::righeAcquisto(purchases::DocumentoAcquisto& d, const QString& fornitore, bool reso, bool deposito) {
    purchases::TotaliAcquisto totali;
    int numeroRiga = 0;
    const int righe = 1 + int(n() % 5);
    for (int i = 0; i < righe; ++i) {
        const QString codice = articolo();
        purchases::RigaAcquisto r;
        r.TXTCODART = codice;
        r.TXTQUA = QString::number(1 + n() % (reso ? 2 : 12));
        r.TXTQUACOLLI = s("1");
        r.txtpre = QString::number(1 + n() % 20) + s(",") + QString::number(10 + n() % 90);
        r.TXTSCO1 = n() % 3 == 0 ? s("25") : s("0");
        r.TXTSCO2 = r.TXTSCO3 = r.TXTSCO4 = s("0");
        r.Txtiva = iva(codice);
        r.txtfor = s("FORN1");
        r.txtCODcli = fornitore;
        r.txtdes = codice;
        const bool cd = deposito && i % 2 == 0 && !reso;
        const purchases::EsitoRigaAcquisto e = purchases::SCRIVErigaAcquisto(
            db_, d, r, deposito && i % 2 == 0 ? s("F5") : s("F9"), reso ? s("BF") : cd ? s("CD") : s("AM"), numeroRiga, totali);
        if (libro::Documento* l = libro_.trova(chiave(d.tabelle.testata, d.operazione, d.tabelle.tipo)); l && e.scritta)
            l->righe[e.numrig] = rigaNelLibro(codice, Currency::parse(r.txtpre), Currency::parse(r.TXTSCO1),
                                              Currency::parse(r.TXTQUA), cd ? libro::Movimento::Deposito : libro::Movimento::Venduto);
    }
}

namespace {

// The summary page of a supplier's delivery note as the window shows it, the invoice typed in:
// its number and date on the foot, "Da fatturare" as it stands.
purchases::RiepilogoAcquisto piedeDdt(db::Database& db, qint64 operazione, const QString& fattura, const QDate& data) {
    db::Recordset h = db.openRecordset(s("SELECT * FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = 'AM'"), {operazione});
    purchases::RiepilogoAcquisto r = piedeMemorizzato(h);
    r.txtPdataddt = testoData(h[s("DATABOLLA")].date());
    r.txtdafatturare = h[s("TESTFATT")].str() == QLatin1String("S");
    r.txtPnumfat = fattura;
    r.txtPfatsez = s("1");
    r.txtPdatafat = testoData(data);
    return r;
}

// The supplier's invoice typed on the foot of its delivery note `operazione` (kept among the
// delivery notes), saved as the summary page saves it and the note opened again.
void completaDdt(db::Database& db, qint64 operazione, const QString& fattura, const QDate& data) {
    const purchases::TabelleAcquisto t{s("ACQUISTI"), s("AM"), s("vlm_01tb")};
    const Tenuta tenuta(db, t.testata, operazione, t.tipo);
    purchases::RiepilogoAcquisto r = piedeDdt(db, operazione, fattura, data);
    purchases::ContabilitaAcquisto conta;
    if (!purchases::SALVAriepilogoAcquisto(db, t, operazione, true, r, conta))
        throw std::runtime_error(("piede del ddt " + QString::number(operazione) + " non salvato").toStdString());
    purchases::APREcontabilitaAcquisto(db, t, operazione, false, conta);
}

// The supplier's delivery notes still waiting for their invoice, none of their rows taken.
QList<qint64> ddtDaFatturare(db::Database& db, const QDate& finoAl) {
    QList<qint64> out;
    for (db::Recordset rs = db.openRecordset(
             // The notes still to invoice through their own partial index: neither the notes of the
             // year already invoiced nor those taken into an invoice load are read.
             s("SELECT T.OPERAZIONE FROM vlm_01tb T INDEXED BY vlm_01tb_dafatturare WHERE COALESCE(T.FAT, '') IN ('', '0') "
               "AND T.TESTFATT = 'S' AND T.TIPO = 'AM' AND IFNULL(T.OPEFATDIF, 0) = 0 AND T.DATA <= ? AND NOT EXISTS "
               "(SELECT 1 FROM vlm_01cb C WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = T.TIPO AND "
               "(IFNULL(C.OPE_ACQU, 0) <> 0 OR IFNULL(C.OPEFATDIF, 0) <> 0))"),
             {finoAl.toString(s("yyyy-MM-dd"))});
         !rs.EOF_(); rs.MoveNext())
        out << rs.field(0).toLong();
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// A supplier's load by its delivery note, kept among the delivery notes without accounting
// until its invoice comes; the note's number now and then with letters ("BL-...").
void Giocatore::caricoDdt() {
    const purchases::TabelleAcquisto t{s("ACQUISTI"), s("AM"), s("vlm_01tb")};
    const QString fornitore = n() % 2 ? s("FORN1") : s("FORN2");
    const purchases::NuovaOperazione nuova =
        purchases::NUOVAoperazioneAcquisto(t, false, fornitore, giorno_, QString(), Currency());
    if (nuova.esistente || nuova.numero == 0)
        throw std::runtime_error("carico da ddt non creato");
    const Tenuta tenuta(db_, t.testata, nuova.numero, t.tipo);
    purchases::DocumentoFornitore f;
    f.dataDdt = testoData(giorno_);
    f.numeroDdt = (n() % 2 ? s("BL-") : QString()) + QString::number(nuova.numero);
    f.valido = true;
    documentoConRighe(t, nuova.numero, f, false, fornitore, false, false);
}

// The supplier's invoice for one of its delivery notes typed on the note's foot (the way the
// year change tells the shop to invoice a December note in January, and the same in the year).
void Giocatore::fatturaNelPiede() {
    const QList<qint64> ddt = ddtDaFatturare(db_, giorno_);
    if (ddt.isEmpty())
        return;
    const qint64 op = ddt[int(n() % quint32(ddt.size()))];
    libro_.tocca(chiave(s("vlm_01tb"), op, s("AM")));
    completaDdt(db_, op, s("FD") + QString::number(op), giorno_);
    // Its invoice posts what it charges.
    if (libro::Documento* l = libro_.trova(chiave(s("vlm_01tb"), op, s("AM"))))
        l->contabile = true;
    ++e_.ddtNelPiede;
}

// The supplier's invoice for its delivery notes entered as a new invoice load that takes them
// (F11 > F1 "Acquisisce DDT"): every row of the first note whole behind its reference row (the
// question answered Yes), and now and then one row of another note in part.
void Giocatore::fatturaDaDdt() {
    using namespace sales::acquisizione;
    const QString fornitore = n() % 2 ? s("FORN1") : s("FORN2");
    auto voci = [&](qint64 esclusa) {
        QString archivio = s("VLM_01TB");
        db::Recordset rs = candidatiDdtFornitore(db_, archivio, fornitore, s("AM"), esclusa);
        return vociFornitore(db_, Modo::DdtFornitore, rs, archivio, fornitore, s("AM"), esclusa);
    };
    if (voci(0).isEmpty())
        return;
    const purchases::TabelleAcquisto t{s("ACQUISTI"), s("AM"), s("vlm_01t")};
    const purchases::NuovaOperazione nuova =
        purchases::NUOVAoperazioneAcquisto(t, true, fornitore, giorno_, QString(), Currency());
    if (nuova.esistente || nuova.numero == 0)
        throw std::runtime_error("fattura dai ddt non creata");
    const Tenuta tenuta(db_, t.testata, nuova.numero, t.tipo);
    purchases::DocumentoFornitore f;
    f.dataFattura = testoData(giorno_);
    f.numeroFattura = s("FR") + QString::number(nuova.numero);
    f.valido = true;
    purchases::SCRIVEdocumentoFornitore(db_, t, nuova.numero, f);
    purchases::ContabilitaAcquisto conta;
    purchases::APREcontabilitaAcquisto(db_, t, nuova.numero, true, conta);
    const libro::Chiave carico = chiave(t.testata, nuova.numero, t.tipo);
    libro_.apri(carico, libro::Genere::Carico, fornitore);
    std::optional<libro::PresaSingola> singola;

    QList<Voce> lista = voci(nuova.numero);
    db::Recordset testata =
        db_.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'AM'"), {nuova.numero});
    db::Recordset corpo =
        db_.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'AM' ORDER BY NUMRIG"), {nuova.numero});
    db::Recordset riepilogo = db_.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'AM'"), {nuova.numero});
    Destinazione d;
    d.db = &db_;
    d.testata = &testata;
    d.corpo = &corpo;
    d.iva = &riepilogo;
    d.DA_DOVE = s("ACQUISTI");
    d.ACQcosa = s("DDT");
    d.TIPOdocumento = s("AM");
    d.ACQclifor = fornitore;
    d.ARECORDcontabile = true;
    QString totale = s("0");
    const QString documento = lista.isEmpty() ? QString() : lista.first().documento;
    // Every row of the note taken; another workstation taking the same note meanwhile refuses
    // this pass whole.
    if (!lista.isEmpty()) {
        const auto righe = std::count_if(lista.begin(), lista.end(),
                                         [&](const Voce& v) { return v.documento.toUpper() == documento.toUpper(); });
        const EsitoNota e = acquisisceNota(d, lista, documento, totale);
        if (!e.altraPostazione && e.prese != righe)
            throw std::runtime_error(("ddt " + documento + " non acquisito intero").toStdString());
    }
    for (Voce& v : lista)
        if (!v.acquisita() && n() % 3 == 0) {
            CampiRiga c;
            caricaCampi(v, c);
            const Currency aperta = posting::numero(c.TXTQUA);
            if (aperta > Currency::fromInt(1))
                c.TXTQUA = QString::number(1 + n() % quint32(aperta.raw() / 10000 - 1));
            singola = libro::PresaSingola{chiave(v[C_ARKIVIO].trimmed().toLower(), v[C_OPERAZIONE].toLongLong(), s("AM")),
                                          v[C_NUMRIGA].toInt(), posting::numero(c.TXTQUA).raw() / 10000, std::nullopt,
                                          libro::Movimento::Venduto};
            acquisisce(d, v, c, TASTO_F9, false, totale);
            break;
        }
    libro_.prese(db_, carico, singola);
    // "Fine Acquisizione": the rows page again, totals and entry rebuilt.
    purchases::RICALCOLAeREGISTRAacquisto(db_, t, nuova.numero, conta);
    ++e_.ddtAcquisiti;
}

// A customer's delivery note invoiced from a new invoice (F11 > F1 "Acquisisce DDT", F9 answered
// Yes), its header held as the window holds it; then "Fine Acquisizione": the totals, VAT summary
// and entry from the rows, the foot saved.
void Giocatore::fatturaDaBolla() {
    using namespace sales::acquisizione;
    QStringList clienti;
    for (db::Recordset rs = db_.openRecordset(
             s("SELECT DISTINCT CLIFOR FROM vlm_01tb WHERE TIPO = 'VF' AND TCLIFOR = 'C' AND OPEFATDIF = 0 AND "
               "IFNULL(BOLLA, '') <> '' AND TESTFATT = 'S' AND (IFNULL(FAT, '') = '' OR FAT = '0') ORDER BY CLIFOR"));
         !rs.EOF_(); rs.MoveNext())
        clienti << rs.field(0).str();
    if (clienti.isEmpty())
        return;
    const QString cli = clienti[int(n() % quint32(clienti.size()))];
    sales::Documento d = sales::Documento::perProgramma(s("VENDITE_F"), s("VF"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"));
    const sales::EsitoNuovo nuovo = sales::NUOVOdocumento(db_, d, sales::NuovoDocumento{cli, giorno_});
    if (!nuovo.creato)
        throw std::runtime_error("fattura dalla bolla non creata");
    d.operazione = nuovo.operazione;
    const Tenuta tenuta(db_, d.testata(), d.operazione, d.TI_PO);
    const libro::Chiave fattura = chiave(d.testata(), d.operazione, d.TI_PO);
    libro_.apri(fattura, libro::Genere::Fattura, cli);
    db::Recordset candidati = sales::candidatiDdt(db_, cli, s("VF"), d.operazione);
    QList<Voce> voci = vociDaCandidati(db_, Modo::DdtCliente, candidati, s("VLM_01TB"));
    if (!voci.isEmpty()) {
        sales::RecordsetDocumento rs(db_, d);
        Destinazione dest;
        dest.db = &db_;
        dest.testata = &rs.testata;
        dest.corpo = &rs.corpo;
        dest.DA_DOVE = s("ACQ_VEN");
        dest.ACQcosa = s("DDTVEN");
        dest.TIPOdocumento = s("VF");
        dest.ACQclifor = cli;
        QString totale = QString::number(voci.size());
        acquisisceNota(dest, voci, voci[int(n() % quint32(voci.size()))].documento, totale);
    }
    std::optional<libro::PresaSingola> nessuna;
    libro_.prese(db_, fattura, nessuna);
    sales::RICALCOLAdocumento(db_, d);
    sales::DatiPiede p = piedeVendita(db_, d);
    sales::ContabilitaDocumento conta;
    bool ricalcola = true;
    sales::SALVAdocumento(db_, d, p, ricalcola, true, conta);
}

// Sample copies handed to a teacher.
void Giocatore::saggio() {
    const QString insegnante = QLatin1String(kInsegnanti[n() % std::size(kInsegnanti)]);
    const samples::NuovaOperazione nuova = samples::NUOVAoperazione(db_, insegnante, giorno_, ctx().UTENTEcorrente);
    if (!nuova.creata)
        throw std::runtime_error("operazione saggi non creata");
    samples::OperazioneSaggi o;
    o.operazione = nuova.operazione;
    o.DATAscarico = giorno_;
    libro_.apri(chiave(s("vlm_01t"), o.operazione, s("SS")), libro::Genere::Saggio, insegnante);
    posting::TotaliBanco totali;
    int ultima = 0;
    const int righe = 1 + int(n() % 3);
    for (int i = 0; i < righe; ++i) {
        posting::RigaBanco r = rigaBanco(QLatin1String(kTitoli[n() % std::size(kTitoli)]), insegnante);
        r.quantita = Currency::fromInt(1);
        samples::SCRIVEriga(db_, o, r, s("F9"), s("SS"), Currency(), ultima, totali);
    }
}

// A family books the adopted titles (some with a supplier order) and leaves a deposit.
void Giocatore::prenotazione() {
    const QString cli = cliente();
    posting::VenditaAperta v = apreVendita(cli);
    const libro::Chiave k = chiave(s("vlm_01t"), v.operazione, v.TI_PO);
    libro::Documento& l = libro_.apri(k, libro::Genere::Prenotazione, cli);
    posting::TotaliBanco totali;
    int ultima = 0;
    const int righe = 1 + int(n() % 4);
    // The titles of a class's list, the family's child's class.
    QStringList titoli;
    if (!classi_.empty()) {
        const auto& [scuola, classe] = classi_[g_() % classi_.size()];
        for (const adoptions::RigaElenco& r : adoptions::CARICAelenco(db_, scuola, classe).righe)
            titoli << r.codice;
    }
    if (titoli.isEmpty())
        for (const char* t : kTitoli)
            titoli << QLatin1String(t);
    for (int i = 0; i < righe; ++i) {
        posting::RigaBanco r = rigaBanco(titoli[int(n() % quint32(titoli.size()))], cli);
        const bool ordina = n() % 2;
        const posting::EsitoRiga e = bookings::SCRIVEriga(db_, v, r, ordina ? s("F5") : s("F4"), s("VP"),
                                                          ordina ? r.quantita : Currency(), 0, ultima, totali);
        if (e.scritta)
            l.righe[e.numrig] = rigaNelLibro(r.TXTCODART, r.prezzo, r.sconto1, r.quantita, libro::Movimento::Prenotato);
    }
    bookings::AGGIORNAcontabilita(db_, v);
    bookings::CampiPagamento c;
    c.LISTApag = s("RICEVUTO ACCONTO") + lookup::CODICExlista(s("RA"));
    c.txtdesope = c.LISTApag;
    c.TXTpIMP = QString::number(5 + n() % 30) + s(",00");
    c.txtdatapag = testoData(giorno_);
    c.txtCODcli = cli;
    c.SEZione = s("Dare");
    c.txtPbuoint = s("0,00");
    if (bookings::REGISTRApagamento(db_, v.operazione, c).registrato)
        libro_.denaro(k, libro::Mezzo::Contanti, cent(posting::numero(c.TXTpIMP)), s("prenotazione RA"));
    bookings::AGGIORNAcontabilita(db_, v);
    prenotazioni_.push_back(v.operazione);
}

// A booked title handed over at the counter, all the copies or some.
void Giocatore::consegna() {
    if (prenotazioni_.empty())
        return;
    const qint64 op = prenotazioni_[g_() % prenotazioni_.size()];
    db::Recordset rs = db_.openRecordset(
        s("SELECT NUMRIG, CODICE, QUA, CLIFOR FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND TQUA = 'VP' "
          "ORDER BY NUMRIG"),
        {op});
    if (rs.EOF_())
        return;
    const int numrig = rs[s("NUMRIG")].toInt();
    const QString codice = rs[s("CODICE")].str();
    const qint64 tutte = rs[s("QUA")].cur().raw() / 10000;
    const QString cli = db_.scalar(s("SELECT CLIFOR FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op}).toString();
    posting::VenditaAperta v;
    v.operazione = op;
    v.PRO_GRAMMAMMA = s("VENDITE_P");
    v.DATAapertura = giorno_;
    posting::TotaliBanco totali;
    int ultima =
        db_.scalar(s("SELECT COALESCE(MAX(NUMRIG), 0) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op}).toInt();
    posting::RigaBanco r = rigaBanco(codice, cli);
    r.quantita = posting::cifraCampo(QString::number(n() % 2 || tutte <= 1 ? tutte : 1 + qint64(n()) % (tutte - 1)));
    const libro::Chiave k = chiave(s("vlm_01t"), op, s("VF"));
    libro_.tocca(k);
    const bookings::EsitoConsegna e = bookings::CONSEGNAprenotato(db_, v, numrig, s("F9"), r, ultima, totali);
    if (libro::Documento* l = libro_.trova(k); e.eseguita && l && l->righe.count(numrig)) {
        // The copies delivered are sold at the price typed; what stays booked stays as booked, and a
        // booking delivered whole gives its number to the row delivered.
        libro::Riga& prenotata = l->righe.at(numrig);
        const qint64 quante = r.quantita.raw() / 10000;
        prenotata.quantita -= quante;
        const bool intera = prenotata.quantita <= 0;
        if (intera)
            l->righe.erase(numrig);
        const bool altrove = db_.scalar(s("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND NUMRIG = ?"), {op, e.numrig}).isValid();
        l->righe[intera && !altrove ? numrig : e.numrig] = rigaNelLibro(codice, r.prezzo, r.sconto1, r.quantita, libro::Movimento::Venduto);
    }
    bookings::AGGIORNAcontabilita(db_, v);
}

// A journal entry: a customer's invoice collected (0) or a supplier's paid (1), whole or in part,
// naming the document it settles; or a sundry expense paid in cash (2).
void Giocatore::primaNota(int genere) {
    using namespace accounting;
    auto riga = [&](const char* tag, const QString& conto, const char* sezione, Currency importo) {
        RigaLista r;
        r.tag = QLatin1String(tag);
        r[COL_TIPOCONTO] = r.tag;
        r[COL_CONTO] = r[COL_CONTOCONF] = conto;
        r[COL_SEZIONE] = QLatin1String(sezione);
        r[COL_IMPORTO] = r[COL_IMPORTOCONF] = importoRiga(importo);
        r[COL_NUMRIGA] = s("0");
        r[COL_DATAINS] = testoData(giorno_);
        r[COL_DATADOC] = r[COL_DATAASS] = s("  /  /    ");
        r[COL_CAUSALE] = genere == 2 ? s("Spese varie") : s("Pagamento fattura --(PF)");
        r[COL_SALVATA] = s("SI");
        return r;
    };
    Salvataggio sv;
    if (genere == 2) {
        const Currency spesa = Currency::fromRaw(qint64(1 + n() % 50) * 10000 + qint64(n() % 100) * 100);
        const QString conto = ctx().CONTOspesevarie.isEmpty() ? s("0404") : ctx().CONTOspesevarie;
        sv.righe = {riga("Sottoconto", conto, "D", spesa), riga("Sottoconto", ctx().CONTOcassa, "A", spesa)};
        SALVAregistrazione(db_, sv);
        // The cash paid out, on the expenses' account.
        libro_.sulConto(s("O|") + conto, libro::Mezzo::Contanti, -cent(spesa));
        return;
    }
    const bool fornitore = genere == 1;
    // The party row of the document's entry holds what is still open of it. The headers are walked
    // from the point in number order and each one's own lines looked up (not every party line of
    // the archive): a draw costs the headers up to the fortieth open document. A draw from the
    // start begins at the first document the last one found open: those before it were settled,
    // and walking them again would cost more every month. One in sixteen starts at the first
    // header, for an early document opened since (a booking invoiced on its own header).
    qint64& primo = primoAperto_[fornitore ? 1 : 0];
    const bool dallInizio = n() % 2 != 0;
    if (dallInizio && ++dallInizio_ % 16 == 0)
        primo = 0;
    const qint64 punto =
        dallInizio ? primo : qint64(n()) * db_.scalar(s("SELECT COALESCE(MAX(OPERAZIONE), 0) FROM vlm_01t")).toLongLong() / 1000;
    db::Recordset rs = db_.openRecordset(
        // Rounded to the cent: an open amount under half a cent is no document left to settle.
        s("SELECT T.OPERAZIONE, T.CLIFOR, ROUND(M.IMPORTODOC - COALESCE(M.TOTPARTITA, 0), 2) AS APERTO, M.DOCUMENTO "
          "FROM vlm_01t T CROSS JOIN vlm_01m M ON M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND +M.TCLIFOR = ? "
          "AND +M.CONTO = T.CLIFOR WHERE +T.TIPO = ? AND T.TESTPARTITA = 'A' AND COALESCE(M.DOCUMENTO, '') <> '' "
          "AND ROUND(M.IMPORTODOC - COALESCE(M.TOTPARTITA, 0), 2) > 0 AND T.CLIFOR <> 'CL-GE' AND T.OPERAZIONE >= ? "
          "ORDER BY T.OPERAZIONE LIMIT 40"),
        // From a point drawn in the year's operations: a few open documents, not all of them.
        {fornitore ? s("F") : s("C"), fornitore ? s("AM") : s("VF"), punto});
    std::vector<std::tuple<qint64, QString, Currency, QString>> aperti;
    for (; !rs.EOF_(); rs.MoveNext())
        aperti.emplace_back(qint64(rs[s("OPERAZIONE")].toLong()), rs[s("CLIFOR")].str(), rs[s("APERTO")].cur(),
                            rs[s("DOCUMENTO")].str());
    if (aperti.empty())
        return;
    if (dallInizio)
        primo = std::get<0>(aperti.front());
    const auto& [op, parte, letto, documento] = aperti[g_() % aperti.size()];
    // What is left as the open items give it: a collection on the document's payment page names
    // its number without touching the party row's settled amount.
    const auto residuo = [&, &parte = parte, &documento = documento] {
        const posting::partite::SaldoDocumento d = posting::partite::saldoDocumento(
            db_, documento, fornitore ? s("F") : s("C"), parte, fornitore ? s("AM") : s("VF"));
        return fornitore ? d.avere - d.dare : d.dare - d.avere;
    };
    const Currency aperto = std::min(letto, residuo());
    if (aperto <= Currency())
        return;
    // Whole, or a part of it in cents.
    Currency importo = aperto;
    if (n() % 3 == 0 && aperto.raw() > 20000)
        importo = Currency::fromRaw((aperto.raw() / 2 / 100) * 100);
    RigaLista p = riga(fornitore ? "Fornitore" : "Cliente", parte, fornitore ? "D" : "A", importo);
    p[COL_DOCUMENTO] = documento;
    p.partita = PartitaRiga{QString::number(op), fornitore ? s("AM") : s("VF"), documento};
    RigaLista cassa = riga("Sottoconto", ctx().CONTOcassa, fornitore ? "A" : "D", importo);
    sv.righe = {p, cassa};
    try {
        SALVAregistrazione(db_, sv);
        // The money in (a customer's) or out (to a supplier), on the document.
        denaroNelLibro(chiave(s("vlm_01t"), op, fornitore ? s("AM") : s("VF")), (fornitore ? s("F|") : s("C|")) + parte,
                       fornitore ? -cent(importo) : cent(importo), s("giornale"));
    } catch (const posting::PostingRefused&) {
        // Refused above what is left because another workstation settled it meanwhile, as it
        // should be; refused for any other reason, the run stops on it.
        if (residuo() >= importo)
            throw;
    }
}

// The orders the bookings left to send, sent as the shop sends them: the order window's effective
// print, which marks each printed line ordered, numbers each supplier's order and writes its file.
// Each supplier with lines then has one new file holding its lines and quantities, each line is
// ordered and has nothing left to send, and a second print finds nothing to send.
void Giocatore::invioOrdini() {
    struct Linea {
        QString codice, fornitore, casa;
        Currency daInviare, ordinato;
    };
    auto leggiLinee = [&] {
        std::map<qint64, Linea> l;
        for (db::Recordset rs = db_.openRecordset(
                 s("SELECT o.ROWID AS ID, o.CODICE, o.FORNIT, COALESCE(o.QUANTITA, 0) AS DAINV, COALESCE(o.QUANT, 0) AS ORD, "
                   "COALESCE(NULLIF(a.CODICECASA, ''), a.BC, '') AS CASA FROM vlm_ord o JOIN vlm_art a ON a.CODICE = "
                   "o.CODICE"));
             !rs.EOF_(); rs.MoveNext())
            l[qint64(rs[s("ID")].toLong())] = {rs[s("CODICE")].str(), rs[s("FORNIT")].str(), rs[s("CASA")].str(),
                                           rs[s("DAINV")].cur(), rs[s("ORD")].cur()};
        return l;
    };
    auto numeri = [&] {
        std::map<QString, std::pair<qint64, QString>> n;
        for (db::Recordset rs = db_.openRecordset(s("SELECT CODICE, COALESCE(PROGORD, 0), COALESCE(NOSTROCODICE, '') FROM vlm_fo"));
             !rs.EOF_(); rs.MoveNext())
            n[rs.field(0).str().toUpper()] = {qint64(rs.field(1).toLong()), rs.field(2).str()};
        return n;
    };
    const std::map<qint64, Linea> prima = leggiLinee();
    // Each supplier's lines to send, as "code quantity" rows.
    std::map<QString, QStringList> attese;
    for (const auto& [id, l] : prima)
        if (!l.daInviare.isZero()) {
            if (l.daInviare < Currency())
                throw std::runtime_error(s("ordine: %1 da ordinare a %2 è negativo (%3)")
                                             .arg(l.codice, l.fornitore, importo(l.daInviare))
                                             .toStdString());
            attese[l.fornitore.toUpper()] << l.casa + s(" ") + importo(l.daInviare);
        }
    const auto numeriPrima = numeri();
    const QString cartella = orders::CREAFILEordini::cartellaOrdini();
    files::makeFolder(cartella);
    const QStringList filePrima = files::listFolder(cartella);
    print::setOutputSink([](const print::Job&, QString*) { return true; });
    auto stampa = [&] {
        auto* finestra = forms::instance<orders::frmStaord>(s("frmStaord"));
        if (!finestra)
            throw std::runtime_error("la finestra degli ordini non è registrata");
        orders::frmStaord& f = *finestra;
        f.show();
        f.Show();
        f.chkeffesi->setChecked(true);
        f.keyBar()->button(5)->click();
        const bool lista = f.paginaLista();
        if (lista)
            f.keyBar()->button(9)->click();
        if (f.isVisible())
            f.Unload();
        return lista;
    };
    const bool stampato = stampa();
    if (stampato != !attese.empty())
        throw std::runtime_error(stampato ? "ordini: la stampa effettiva ha trovato righe da inviare che non ci sono"
                                          : "ordini: la stampa effettiva non ha elencato le righe da inviare");
    const std::map<qint64, Linea> dopo = leggiLinee();
    const auto numeriDopo = numeri();
    QStringList trovato;
    // One new file per supplier, named by its code, the shop's customer code and the new number.
    QStringList fileAttesi;
    for (const auto& [fornitore, righe] : attese) {
        const auto& [numero, cliente] = numeriPrima.at(fornitore);
        if (numeriDopo.at(fornitore).first != numero + 1)
            trovato << s("%1: numero d'ordine %2 dopo l'invio, atteso %3").arg(fornitore).arg(numeriDopo.at(fornitore).first).arg(numero + 1);
        const QString nome = s("%1_%2_%3.txt").arg(fornitore, cliente).arg(numero + 1);
        fileAttesi << nome;
        const std::optional<QStringList> righeFile = files::readLines(files::joinWin(cartella, nome));
        if (!righeFile) {
            trovato << s("%1: file dell'ordine %2 non scritto").arg(fornitore, nome);
            continue;
        }
        QStringList lette;
        for (int i = 1; i + 1 < righeFile->size(); ++i) {
            const QStringList campi = righeFile->at(i).split(QLatin1Char('\t'));
            lette << campi.value(0).trimmed() + s(" ") + importo(Currency::parse(campi.value(1).trimmed()));
        }
        QStringList voluti = righe;
        voluti.sort();
        lette.sort();
        if (righeFile->size() < 2 || righeFile->first() != QLatin1String("A") || righeFile->last() != QLatin1String("B") ||
            lette != voluti)
            trovato << s("%1: il file %2 tiene %3, le righe dell'ordine sono %4")
                           .arg(fornitore, nome, righeFile->join(s(" | ")), voluti.join(s(", ")));
    }
    for (const auto& [fornitore, n] : numeriDopo)
        if (!attese.count(fornitore) && n.first != numeriPrima.at(fornitore).first)
            trovato << s("%1: numerato un ordine senza righe").arg(fornitore);
    QStringList nuovi;
    for (const QString& f : files::listFolder(cartella))
        if (!filePrima.contains(f))
            nuovi << f;
    nuovi.sort();
    fileAttesi.sort();
    if (nuovi != fileAttesi)
        trovato << s("file scritti %1, attesi %2").arg(nuovi.join(s(", ")), fileAttesi.join(s(", ")));
    // Each line sent is ordered and has nothing left to send; the others are as they were.
    for (const auto& [id, l] : prima) {
        const auto d = dopo.find(id);
        if (d == dopo.end()) {
            trovato << s("riga d'ordine %1 %2 sparita").arg(l.codice, l.fornitore);
            continue;
        }
        const Currency ordinato = l.ordinato + l.daInviare;
        if (!d->second.daInviare.isZero() || d->second.ordinato != ordinato)
            trovato << s("%1 %2: da ordinare %3 e ordinato %4 dopo l'invio, attesi 0 e %5")
                           .arg(l.codice, l.fornitore, importo(d->second.daInviare), importo(d->second.ordinato),
                                importo(ordinato));
    }
    // Sent once: a second print has nothing to send.
    if (stampa())
        trovato << s("una seconda stampa ha trovato ancora righe da inviare");
    if (files::listFolder(cartella).size() != filePrima.size() + nuovi.size() || numeri() != numeriDopo)
        trovato << s("una seconda stampa ha scritto o numerato ancora ordini");
    print::setOutputSink({});
    if (!trovato.isEmpty())
        throw std::runtime_error(("invio degli ordini: " + trovato.mid(0, 8).join(s("; "))).toStdString());
    // From now on the line holds what was booked after the order went out, and a booked copy handed
    // over comes off it only as far as the line still has it to order: the line no longer equals its
    // bookings, and the night's check asks of it what a sent line keeps (see controlla).
    for (const auto& [id, l] : prima)
        if (!l.daInviare.isZero())
            inviate_.insert(s("%1 fornitore %2").arg(l.codice.toUpper(), l.fornitore.toUpper()));
    e_.ordiniInviati += attese.empty() ? 0 : 1;
    e_.fileOrdini += nuovi.size();
}

void Giocatore::esegui(Tipo t) {
    switch (t) {
    case VenditaBanco: venditaBanco(false); break;
    case UsatoBanco: venditaBanco(true); break;
    case Fattura: documento(0); break;
    case NotaCredito: documento(1); break;
    case Bolla: documento(2); break;
    case Carico: acquisto(false); break;
    case ResoFornitore: acquisto(true); break;
    case VariazioneGiacenza: casuali::variazioneGiacenza(db_, numeri()); break;
    case Saggio: saggio(); break;
    case VenditaFidelity: casuali::venditaFidelity(db_, libro_, numeri()); break;
    case Incasso: primaNota(0); break;
    case Pagamento: primaNota(1); break;
    case Registrazione: primaNota(2); break;
    case Prenotazione: prenotazione(); break;
    case ConsegnaPrenotato: consegna(); break;
    case GeneraOrdini: casuali::generaOrdini(db_, numeri()); break;
    case CaricoOrdini: casuali::caricoOrdini(db_, libro_, numeri()); break;
    case FatturazioneDifferita: fatturaBolle(QDate(giorno_.year(), giorno_.month(), 1), giorno_); break;
    case BollaScuola: documento(3); break;
    case Buono: buono(); break;
    case CaricoDeposito: acquisto(false, true); break;
    case InvioOrdini: invioOrdini(); break;
    case VenditaStampati: documento(4); break;
    // What they draw they draw from their own stream.
    case CaricoDdt:
    case FatturaNelPiede:
    case FatturaDaDdt: {
        std::swap(g_, ddt_);
        struct Ritorno {
            std::mt19937 &a, &b;
            ~Ritorno() { std::swap(a, b); }
        } ritorno{g_, ddt_};
        if (t == CaricoDdt)
            caricoDdt();
        else if (t == FatturaNelPiede)
            fatturaNelPiede();
        else
            fatturaDaDdt();
        break;
    }
    case FatturaDaBolla: fatturaDaBolla(); break;
    case NumeroTipi: break;
    }
}

QString Giocatore::controlla(const QString& dove, const posting::verifica::Portata* portata) {
    QElapsedTimer tempo;
    tempo.start();
    std::vector<posting::verifica::Violazione> v =
        !portata       ? posting::verifica::verificaArchivio(db_, base_)
        : imp_.memoria ? posting::verifica::verificaArchivio(db_, base_, *portata, memoria_)
                       : posting::verifica::verificaArchivio(db_, base_, *portata);
    if (portata && imp_.memoria && imp_.confrontaMemoria) {
        // The history taken from the memory gives what reading it all gives.
        auto testi = [](const std::vector<posting::verifica::Violazione>& x) {
            QStringList t;
            for (const auto& y : x)
                t << y.testo();
            t.sort();
            return t;
        };
        const QStringList conMemoria = testi(v), senza = testi(posting::verifica::verificaArchivio(db_, base_, *portata));
        if (conMemoria != senza)
            return s("seme %1, %2: dopo %3 il controllo con la memoria trova\n%4\ne quello che legge tutto\n%5")
                .arg(imp_.seme)
                .arg(testoData(giorno_), dove, conMemoria.join(QLatin1Char('\n')), senza.join(QLatin1Char('\n')));
    }
    // A line whose order was sent holds to order no more than its open bookings ask for, and never
    // less than nothing.
    std::erase_if(v, [&](const posting::verifica::Violazione& x) {
        return x.tabella == QLatin1String("vlm_ord") && x.voce == QLatin1String("QUANTITA") && inviate_.count(x.chiave) &&
               x.trovato >= Currency() && x.trovato <= x.atteso;
    });
    QString trovato = posting::verifica::elenco(v);
    if (imp_.riferimentiPartite) {
        // Every party row of a numbered document names it, or no collection can settle it.
        db::Recordset rs = db_.openRecordset(
            // The day's headers first, each one's party lines by its own number: on a year's
            // archive the planner would rather walk every party line of the archive.
            s("SELECT T.TIPO, T.OPERAZIONE, T.FAT FROM vlm_01t T %1 vlm_01m M ON M.OPERMOMA = T.OPERAZIONE AND "
              "M.TIPOMOMA = T.TIPO AND M.CONTO = T.CLIFOR AND M.TCLIFOR IN ('C', 'F') WHERE T.TIPO IN ('VF', 'NC', 'AM', "
              "'BF') AND COALESCE(T.FAT, '') <> '' AND COALESCE(M.DOCUMENTO, '') = '' AND COALESCE(M.IMPORTODOC, 0) <> 0")
                    .arg(portata ? s("CROSS JOIN") : s("JOIN")) +
                (portata ? s(" AND ") + posting::verifica::inElenco(s("T.OPERAZIONE")) : QString()) +
                s(" ORDER BY T.OPERAZIONE LIMIT 5"),
            portata ? QVariantList{posting::verifica::valoriJson(portata->operazioni)} : QVariantList{});
        for (; !rs.EOF_(); rs.MoveNext())
            trovato += s("\n%1 operazione %2 numero %3: le righe contabili del cliente o fornitore non portano il numero")
                           .arg(rs[s("TIPO")].str(), rs[s("OPERAZIONE")].str(), rs[s("FAT")].str());
    }
    e_.secondiControllo += tempo.elapsed() / 1000.0;
    if (!portata)
        e_.secondiControlloIntero += tempo.elapsed() / 1000.0;
    if (trovato.trimmed().isEmpty())
        return {};
    return s("seme %1, %2: l'archivio non quadra dopo %3.\n%4").arg(imp_.seme).arg(testoData(giorno_), dove, trovato);
}

// The delivery notes of the period invoiced, numbered after the section's last invoice.
void Giocatore::fatturaBolle(const QDate& dal, const QDate& al) {
    sales::FiltroDifferita f;
    f.dal = dal;
    f.al = al;
    sales::ParametriFattura p;
    p.numero = db_.scalar(s("SELECT COALESCE(ft1, 0) FROM vlm_ditt")).toLongLong() + 1;
    p.data = giorno_;
    const qint64 ultima = db_.scalar(s("SELECT IFNULL(MAX(OPERAZIONE), 0) FROM vlm_01t WHERE TIPO = 'VF'")).toLongLong();
    sales::EMETTEfatture(db_, sales::SELEZIONAddt(db_, f), p);
    // The invoices it made, each of its customer, with the notes' rows they took.
    std::vector<libro::Chiave> fatture;
    for (db::Recordset rs = db_.openRecordset(s("SELECT OPERAZIONE, CLIFOR FROM vlm_01t WHERE OPERAZIONE > ? AND TIPO = 'VF' "
                                                "ORDER BY OPERAZIONE"),
                                              {ultima});
         !rs.EOF_(); rs.MoveNext()) {
        fatture.push_back(chiave(s("vlm_01t"), rs.field(0).toLong(), s("VF")));
        libro_.apri(fatture.back(), libro::Genere::Fattura, rs.field(1).str());
    }
    std::optional<libro::PresaSingola> nessuna;
    for (const libro::Chiave& k : fatture)
        libro_.prese(db_, k, nessuna);
}

// The month's delivery notes invoiced, then its sales and purchases registers against the
// documents' VAT summaries (credit notes subtracted).
void Giocatore::fineMese() {
    const QDate primo(giorno_.year(), giorno_.month(), 1);
    // The notes of the month's last days wait for the next month's run (and so, in December, for
    // the new year).
    fatturaBolle(primo.addMonths(-1), giorno_.addDays(-3));
    ultima_ = s("fatturazione differita del mese");
    if (!imp_.registriIva)
        return;
    ultima_ = s("registro iva vendite del mese");
    registroIva(s("V"), primo, giorno_);
    ultima_ = s("registro iva acquisti del mese");
    registroIva(s("A"), primo, giorno_);
    // A quarter's end: the telematic file of the quarter's sales of fiscal forms.
    if (giorno_.month() % 3 == 0) {
        ultima_ = s("file telematico del trimestre");
        const QDate inizio(giorno_.year(), giorno_.month() - 2, 1);
        fileTelematico(inizio, inizio.addMonths(3).addDays(-1), QString::number(giorno_.month() / 3));
    }
}

namespace {

// A VAT register of the period against its documents, whichever table holds their header: the
// taxable amounts of their VAT summaries, and the VAT their entries post on the VAT account of
// the register (the charges' VAT, which the register does not list, left out); credit notes taken
// back, sales once numbered. "" when they agree.
QString differenzeRegistro(db::Database& db, const QString& registro, const QDate& dal, const QDate& al) {
    const bool acquisti = registro == QLatin1String("A");
    accounting::ParametriRegistro r;
    r.registro = registro;
    r.txtdat1 = testoData(dal);
    r.txtdat2 = testoData(al);
    const accounting::Registro reg = accounting::CARICAregistro(db, r);
    const QString fattura = acquisti ? s("AM") : s("VF"), nota = acquisti ? s("BF") : s("NC");
    const QVariantList periodo{fattura, nota, dal.toString(s("yyyy-MM-dd")), al.addDays(1).toString(s("yyyy-MM-dd"))};
    const QString testate = s("(SELECT OPERAZIONE, TIPO, FAT, DATA FROM vlm_01t UNION ALL SELECT OPERAZIONE, TIPO, FAT, "
                              "DATA FROM vlm_01tb) T");
    const QString scelte = s(" WHERE T.TIPO IN (?, ?) AND T.DATA >= ? AND T.DATA < ?") +
                           (acquisti ? QString() : s(" AND COALESCE(T.FAT, '') <> ''"));
    Currency imponibile, imposta;
    db::Recordset rs = db.openRecordset(s("SELECT T.TIPO, I.* FROM ") + testate +
                                            s(" JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE") + scelte +
                                            (acquisti ? s(" AND COALESCE(T.FAT, '') <> ''") : QString()),
                                        periodo);
    for (; !rs.EOF_(); rs.MoveNext()) {
        const bool n = rs[s("TIPO")].str() == nota;
        Currency spese = rs[s("IVATRA")].cur() + rs[s("IVAALT")].cur() + rs[s("IVAESE")].cur();
        for (int k = 1; k <= 6; ++k)
            imponibile += n ? -rs[s("TOTIMP%1").arg(k)].cur() : rs[s("TOTIMP%1").arg(k)].cur();
        imposta -= n ? -spese : spese;
    }
    const QString conto = acquisti ? ctx().CONTOivaacquisti : ctx().CONTOivavendite;
    // Purchases post VAT in Dare, sales in Avere; a credit note's the other way round.
    imposta += Currency::fromVariant(db.scalar(
        s("SELECT TOTAL(CASE WHEN UPPER(M.SEZIONE) = '%1' THEN M.IMPORTODOC ELSE -M.IMPORTODOC END) FROM vlm_01m M JOIN ")
                .arg(acquisti ? s("D") : s("A")) +
            testate + s(" ON T.OPERAZIONE = M.OPERMOMA AND T.TIPO = M.TIPOMOMA") + scelte +
            s(" AND M.TCLIFOR = 'O' AND M.CONTO = ?"),
        periodo + QVariantList{conto}));
    if (reg.TOTALEimponibile == imponibile && reg.TOTALEiva == imposta)
        return {};
    return QStringLiteral("registro iva %1 dal %2 al %3: imponibile %4 iva %5, i riepiloghi dei documenti %6 e le loro "
                          "registrazioni %7")
        .arg(acquisti ? s("acquisti") : s("vendite"), testoData(dal), testoData(al), importo(reg.TOTALEimponibile),
             importo(reg.TOTALEiva), importo(imponibile), importo(imposta));
}

} // namespace

void Giocatore::registroIva(const QString& registro, const QDate& dal, const QDate& al) {
    const QString diverso = differenzeRegistro(db_, registro, dal, al);
    if (!diverso.isEmpty())
        throw std::runtime_error(diverso.toStdString());
}

// The telematic file on the fiscal forms sold in the period, through the fiscal-forms sales
// window's routines (its list, the file composed and written as F6 writes it), read back: one
// sender and one supplier record, one detail record per block of forms invoiced in the period
// with its buyer, quantity and numbers, the closing record counting them; no form number sold
// twice.
void Giocatore::fileTelematico(const QDate& dal, const QDate& al, const QString& trimestre) {
    accounting::ParametriVendite p;
    p.txtdat1 = testoData(dal);
    p.txtdat2 = testoData(al);
    p.intermediario = accounting::CARICAintermediario(db_).value(0);
    p.anno = QString::number(dal.year());
    p.trimestre = trimestre;
    if (const auto errore = accounting::CONTROLLAvendite(p, giorno_))
        throw std::runtime_error(("vendite fiscali: " + errore->messaggio).toStdString());
    const accounting::VenditeFiscali v = accounting::CARICAvendite(db_, p);
    QString codice = p.intermediario;
    const accounting::FileTelematico f =
        accounting::COMPONEfile(db_, util::ESTRAEcodicelista(codice, false), p.anno, p.trimestre, v.righe);
    if (!f.errore.isEmpty())
        throw std::runtime_error(("file telematico: " + f.errore).toStdString());
    const QString cartella = files::joinWin(ctx().PERCORSOazienda, s("altridati"));
    files::makeFolder(cartella);
    const QString nome = s("VenFisc") + p.anno + (trimestre.isEmpty() ? QString() : s("T") + trimestre);
    QString errore;
    if (!accounting::SCRIVEfiletelematico(cartella, nome, f.dati, &errore))
        throw std::runtime_error(("file telematico non scritto: " + errore).toStdString());
    const std::optional<QByteArray> dati = files::readBytes(files::joinWin(cartella, nome + s(".txt")));
    if (!dati)
        throw std::runtime_error("file telematico non letto");
    // The blocks of forms the period's invoices sold: buyer, quantity, identifier and numbers.
    QStringList venduti;
    Currency copie;
    for (db::Recordset rs = db_.openRecordset(
             s("SELECT CASE WHEN C.TIPO = 'D' THEN C.CF ELSE C.PIVA END, F.QUANTITA, UPPER(F.PRECODICE), F.NUMINIZIO, "
               "F.NUMFINE FROM vlm_01t T JOIN vlm_01f F ON F.OPERAZIONE = T.OPERAZIONE AND F.TIPO = T.TIPO JOIN vlm_cl C "
               "ON C.CODICE = T.CLIFOR WHERE T.TIPO = 'VF' AND date(T.DATAFAT) BETWEEN ? AND ?"),
             {dal.toString(s("yyyy-MM-dd")), al.toString(s("yyyy-MM-dd"))});
         !rs.EOF_(); rs.MoveNext())
        venduti << s("%1 %2 %3 %4-%5")
                       .arg(rs.field(0).str(), QString::number(rs.field(1).toLong()), rs.field(2).str(),
                            QString::number(rs.field(3).toLong()), QString::number(rs.field(4).toLong()));
    // What the invoices' rows of the fiscal article say was sold.
    copie = Currency::fromVariant(db_.scalar(
        s("SELECT TOTAL(R.QUA) FROM vlm_01t T JOIN vlm_01c R ON R.OPERAZIONE = T.OPERAZIONE AND R.TIPO = T.TIPO JOIN "
          "vlm_art A ON A.CODICE = R.CODICE WHERE T.TIPO = 'VF' AND A.TART = 'F' AND date(T.DATAFAT) BETWEEN ? AND ?"),
        {dal.toString(s("yyyy-MM-dd")), al.toString(s("yyyy-MM-dd"))}));
    QStringList trovato;
    const QString testo = QString::fromLatin1(*dati);
    if (testo.size() % accounting::kLunghezzaRecord != 0)
        trovato << s("lunghezza %1, non un multiplo di %2").arg(testo.size()).arg(accounting::kLunghezzaRecord);
    QStringList tipi, scritti;
    qint64 quantita = 0;
    std::map<QString, std::vector<std::pair<qint64, qint64>>> numeri;
    QString chiusura;
    for (qsizetype i = 0; i + accounting::kLunghezzaRecord <= testo.size(); i += accounting::kLunghezzaRecord) {
        const QString r = testo.mid(i, accounting::kLunghezzaRecord);
        auto campo = [&](int da, int larghezza) { return r.mid(da - 1, larghezza); };
        tipi << r.left(1);
        if (!r.endsWith(s("A\r\n")))
            trovato << s("il record %1 non finisce con A e a capo").arg(tipi.size());
        if (r.startsWith(QLatin1Char('B')) && (campo(583, 4) != p.anno || campo(587, 1) != (trimestre.isEmpty() ? s("0") : trimestre)))
            trovato << s("anno e trimestre del record B: %1 %2").arg(campo(583, 4), campo(587, 1));
        if (r.startsWith(QLatin1Char('C'))) {
            const qint64 q = campo(348, 16).toLongLong(), da = campo(380, 16).toLongLong(), a = campo(396, 16).toLongLong();
            const QString id = campo(364, 16).trimmed();
            scritti << s("%1 %2 %3 %4-%5").arg(campo(26, 16).trimmed()).arg(q).arg(id).arg(da).arg(a);
            quantita += q;
            numeri[id].emplace_back(da, a);
            if (a - da + 1 != q)
                trovato << s("il blocco %1 %2-%3 non conta %4 moduli").arg(id).arg(da).arg(a).arg(q);
        }
        if (r.startsWith(QLatin1Char('Z')))
            chiusura = campo(16, 9) + u'/' + campo(25, 9);
    }
    const qsizetype dettagli = scritti.size();
    if (tipi.join(QString()) != s("AB") + QString(dettagli, u'C') + s("Z"))
        trovato << s("record %1, attesi A, B, i dettagli e Z").arg(tipi.join(QString()));
    if (chiusura != s("000000001/%1").arg(dettagli + 1, 9, 10, QLatin1Char('0')))
        trovato << s("il record di chiusura conta %1 per %2 dettagli").arg(chiusura).arg(dettagli);
    venduti.sort();
    scritti.sort();
    if (venduti != scritti)
        trovato << s("dettagli %1, venduti %2").arg(scritti.mid(0, 4).join(s(", ")), venduti.mid(0, 4).join(s(", ")));
    if (Currency::fromInt(quantita) != copie)
        trovato << s("%1 moduli nei dettagli, %2 nelle righe delle fatture").arg(quantita).arg(importo(copie));
    for (auto& [id, blocchi] : numeri) {
        std::sort(blocchi.begin(), blocchi.end());
        for (size_t k = 1; k < blocchi.size(); ++k)
            if (blocchi[k].first <= blocchi[k - 1].second)
                trovato << s("%1: i numeri %2-%3 e %4-%5 venduti due volte")
                               .arg(id)
                               .arg(blocchi[k - 1].first)
                               .arg(blocchi[k - 1].second)
                               .arg(blocchi[k].first)
                               .arg(blocchi[k].second);
    }
    if (!trovato.isEmpty())
        throw std::runtime_error(
            s("file telematico %1 dal %2 al %3: %4").arg(nome, testoData(dal), testoData(al), trovato.mid(0, 6).join(s("; "))).toStdString());
    ++e_.fileTelematici;
    e_.recordTelematici += dettagli;
}

// At the end of the played year: the year's VAT registers against the documents, the open items
// of each customer against the documents their balance leaves open, the periodic sales report
// against the year's sale rows.
void Giocatore::fineAnno() {
    ultima_ = s("registri iva dell'anno");
    registroIva(s("V"), imp_.dal, imp_.al);
    registroIva(s("A"), imp_.dal, imp_.al);

    // A year played to its end: the year's telematic file.
    if (imp_.al.month() == 12 && imp_.al.day() == 31) {
        ultima_ = s("file telematico dell'anno");
        fileTelematico(QDate(imp_.al.year(), 1, 1), imp_.al, QString());
    }

    ultima_ = s("partite aperte dei clienti");
    accounting::ParametriPartite pp;
    pp.tipo = s("C");
    pp.ordinamento = s("CO");
    pp.soloAperte = true;
    const accounting::Partitari partite = accounting::CARICApartite(db_, pp);
    std::map<QString, Currency> elencate;
    for (const auto& r : partite.righe)
        if (r.celle.size() > accounting::cella_partite::Movimento &&
            r.celle[accounting::cella_partite::Movimento] == accounting::kMovimento) {
            const QString dare = r.celle[accounting::cella_partite::Dare].trimmed();
            const QString avere = r.celle[accounting::cella_partite::Avere].trimmed();
            elencate[r.celle[accounting::cella_partite::Conto].toUpper()] +=
                (dare.isEmpty() ? Currency() : Currency::parse(dare)) - (avere.isEmpty() ? Currency() : Currency::parse(avere));
        }
    // A customer's balance less what no posted sale accounts for (collections and deposits
    // naming no document): what the sales still open add up to.
    std::map<QString, Currency> attese;
    for (db::Recordset rs = db_.openRecordset(
             s("SELECT UPPER(C.CODICE), C.SALDO - (SELECT TOTAL(CASE WHEN UPPER(M.SEZIONE) = 'D' THEN M.IMPORTODOC ELSE "
               "-M.IMPORTODOC END) FROM vlm_01m M WHERE M.CONTO = C.CODICE AND M.TCLIFOR = 'C' AND "
               "IFNULL(M.DOCUMENTO, '') = '' AND IFNULL(M.DAMAGAZZ, 0) = 0 AND IFNULL(M.TIPOMOMA, '') <> 'AC') FROM vlm_cl C WHERE C.SALDO <> 0 AND "
               "UPPER(C.CODICE) NOT IN ('CL-GE', 'GEN', '')"));
         !rs.EOF_(); rs.MoveNext())
        attese[rs.field(0).str()] = rs.field(1).cur();
    QStringList diverse;
    for (const auto& [codice, atteso] : attese) {
        const auto e = elencate.find(codice);
        const Currency trovato = e == elencate.end() ? Currency() : e->second;
        if (trovato != atteso)
            diverse << s("%1: %2 nelle partite aperte, %3 di documenti aperti nel saldo").arg(codice, importo(trovato), importo(atteso));
    }
    if (!diverse.isEmpty())
        throw std::runtime_error(s("partite aperte, %1 clienti diversi: %2").arg(diverse.size()).arg(diverse.mid(0, 5).join(s("; "))).toStdString());

    ultima_ = s("vendite periodiche dell'anno");
    reports::FiltriVendite fv;
    fv.articoli.dal = imp_.dal;
    fv.articoli.al = imp_.al;
    fv.sintetica = true;
    fv.supervisore = true; // each article's line closes on its profit
    const reports::RapportoVendite rv = reports::rapportoVendite(db_, fv);
    const reports::AnalisiVendite& a = rv.analisi;
    if (a.qFattura + a.qDdt + a.qBanco != a.qTotale)
        throw std::runtime_error(s("vendite periodiche: %1 copie in tutto, ma fattura %2, ddt %3, banco %4")
                                     .arg(importo(a.qTotale), importo(a.qFattura), importo(a.qDdt), importo(a.qBanco))
                                     .toStdString());
    // Every sale row of the period once, the rows of a delivery note or voucher only while no
    // invoice took them. A customer's return on a credit note is no sale: the analysis leaves it
    // out, and its article's line takes its copies, amount and profit back.
    std::map<QString, Currency> elencati, venduti;
    Currency resi, importoElencato, utileElencato;
    int lineeArticolo = 0;
    std::map<QString, Currency> perTipo;
    auto cifra = [](const QString& t) { return t.trimmed().isEmpty() || t.trimmed() == QLatin1String("-") ? Currency() : Currency::parse(t); };
    for (const auto& r : rv.righe) {
        if (r.testo == QLatin1String("*")) {
            if (r.celle.size() > 4)
                perTipo[r.celle[0]] = cifra(r.celle[4]);
        } else if (r.celle.size() >= 8) {
            elencati[r.celle[7].toUpper()] += cifra(r.celle[3]);
            importoElencato += cifra(r.celle[4]);
            utileElencato += cifra(r.celle[5]);
            ++lineeArticolo;
        }
    }
    const QVariantList periodo{imp_.dal.toString(s("yyyy-MM-dd")), imp_.al.toString(s("yyyy-MM-dd"))};
    // What the copies kept cost, at the purchase price the report reads.
    Currency costo;
    const QString acquisto =
        s("CASE WHEN UPPER(IFNULL(A.TART, '')) IN ('E', 'A') THEN IFNULL((SELECT IFNULL(E.ULTIMOPREZZO, 0) FROM vlm_01e E "
          "WHERE E.CODICE = C.CODICE AND E.MAGA = C.MAGA AND (IFNULL(C.NUMPER, '') = '' OR E.NUMPER = C.NUMPER) LIMIT 1), "
          "IFNULL(A.PREZZOA, 0)) ELSE IFNULL(A.PREZZOA, 0) END");
    for (db::Recordset rs = db_.openRecordset(
             s("SELECT UPPER(C.CODICE), UPPER(C.TIPO), C.QUA, ") + acquisto +
                 s(" FROM vlm_01c C JOIN vlm_art A ON A.CODICE = C.CODICE WHERE C.TQUA = 'VE' "
                   "AND C.TIPO IN ('VF', 'NC') AND date(C.DATAOP) BETWEEN ? AND ? UNION ALL "
                   "SELECT UPPER(C.CODICE), UPPER(C.TIPO), C.QUA, ") +
                 acquisto +
                 s(" FROM vlm_01cb C JOIN vlm_01tb T ON T.OPERAZIONE = C.OPERAZIONE AND "
                   "T.TIPO = C.TIPO JOIN vlm_art A ON A.CODICE = C.CODICE WHERE C.TQUA = 'VE' AND IFNULL(T.OPEFATDIF, 0) = 0 "
                   "AND date(C.DATAOP) BETWEEN ? AND ?"),
             periodo + periodo);
         !rs.EOF_(); rs.MoveNext()) {
        const bool reso = rs.field(1).str() == QLatin1String("NC");
        const Currency q = rs.field(2).cur();
        venduti[rs.field(0).str()] += reso ? -q : q;
        if (reso)
            resi += q;
        const Currency c = posting::calcolo::prodotto(q, rs.field(3).cur());
        costo += reso ? -c : c;
    }
    QStringList diversi;
    Currency tenute;
    for (const auto& [codice, q] : venduti) {
        tenute += q;
        const auto e = elencati.find(codice);
        if ((e == elencati.end() ? Currency() : e->second) != q)
            diversi << s("%1 %2 tenuti, %3 nel rapporto").arg(codice, importo(q), importo(e == elencati.end() ? Currency() : e->second));
    }
    if (!diversi.isEmpty() || tenute + resi != a.qTotale)
        throw std::runtime_error(s("vendite periodiche: %1 copie vendute nel rapporto, %2 nelle righe di vendita; %3")
                                     .arg(importo(a.qTotale), importo(tenute + resi), diversi.mid(0, 5).join(s("; ")))
                                     .toStdString());
    // The lines' amounts and profits add up to the sales less the returns; each line and total is
    // shown to the cent, so each may stand half a cent off.
    const Currency tolleranza = Currency::fromRaw(50LL * (lineeArticolo + 4));
    auto lontano = [&](Currency x, Currency y) { return (x - y > tolleranza) || (y - x > tolleranza); };
    const Currency importoAtteso = perTipo[s("Venduto cli.(ivato)")] - perTipo[s("Reso da cliente")];
    const Currency utileAtteso = perTipo[s("Imponibile vendite")] - perTipo[s("Imponibile resi")] - costo;
    if (lontano(importoElencato, importoAtteso) || lontano(utileElencato, utileAtteso))
        throw std::runtime_error(s("vendite periodiche: righe degli articoli per %1 con utile %2, ma vendite meno resi %3 "
                                   "con utile %4")
                                     .arg(importo(importoElencato), importo(utileElencato), importo(importoAtteso),
                                          importo(utileAtteso))
                                     .toStdString());
}

// The month that ends now, from where the last one ended: its operations, its time, the share of
// it the checks took and the operations a second, in the year's figures; where the next one starts.
Giocatore::Mese Giocatore::riportaMese(const Mese& inizio, double secondi) {
    const qint64 operazioni = e_.operazioni - inizio.operazioni;
    const double tempo = secondi - inizio.secondi, controlli = e_.secondiControllo - inizio.controlli;
    e_.mesi << s("%1: %2 operazioni in %3 s, %4 al secondo (%5 senza i controlli); controlli %6 s (%7%), di cui %8 s il "
                 "controllo intero")
                   .arg(giorno_.toString(s("MM/yyyy")))
                   .arg(operazioni)
                   .arg(tempo, 0, 'f', 1)
                   .arg(tempo > 0 ? operazioni / tempo : 0, 0, 'f', 1)
                   .arg(tempo > controlli ? operazioni / (tempo - controlli) : 0, 0, 'f', 1)
                   .arg(controlli, 0, 'f', 1)
                   .arg(tempo > 0 ? 100 * controlli / tempo : 0, 0, 'f', 0)
                   .arg(e_.secondiControlloIntero - inizio.interi, 0, 'f', 1);
    return {e_.operazioni, secondi, e_.secondiControllo, e_.secondiControlloIntero};
}

Esito Giocatore::gioca() {
    QElapsedTimer tempo;
    tempo.start();
    articoli_ = db_.scalar(s("SELECT COUNT(*) FROM vlm_art WHERE CODICE LIKE 'A_______'")).toLongLong();
    clienti_ = db_.scalar(s("SELECT COUNT(*) FROM vlm_cl WHERE CODICE LIKE 'CL_____'")).toLongLong();
    base_ = posting::verifica::riferimento(db_);
    libro_.apre(db_);
    // Order lines that do not equal their bookings at the start were sent before (last year).
    for (const auto& [voce, scarto] : base_.scarti)
        if (voce.startsWith(s("vlm_ord|")) && voce.endsWith(s("|QUANTITA")))
            inviate_.insert(voce.mid(8, voce.size() - 8 - 9));
    // The bookings the archive already holds (carried from last year) are handed over too.
    for (db::Recordset rs = db_.openRecordset(
             s("SELECT DISTINCT OPERAZIONE FROM vlm_01c WHERE TIPO = 'VF' AND TQUA = 'VP' ORDER BY OPERAZIONE"));
         !rs.EOF_(); rs.MoveNext())
        prenotazioni_.push_back(rs.field(0).toLong());
    auto fallisce = [&](const QString& rapporto) {
        e_.riuscito = false;
        e_.rapporto = rapporto;
    };
    Mese mese;
    std::optional<RaccoltaIstruzioni> istruzioni;
    if (imp_.piani || imp_.tempi)
        istruzioni.emplace(db_);
    for (giorno_ = imp_.dal; giorno_ <= imp_.al && e_.riuscito; giorno_ = giorno_.addDays(1)) {
        if (giorno_.dayOfWeek() == Qt::Sunday)
            continue;
        ctx().DATAlavoro = giorno_;
        ++e_.giorni;
        if (scuola() && !inizioScuola_) {
            inizioScuola_ = true;
            try {
                ultima_ = s("aggiornamento del catalogo");
                aggiornaCatalogo();
                ultima_ = s("elenchi delle adozioni");
                adozioni();
            } catch (const std::exception& x) {
                fallisce(s("seme %1, %2, %3: %4").arg(imp_.seme).arg(testoData(giorno_), ultima_, QString::fromUtf8(x.what())));
            }
        }
        const int quante = 1 + int(g_() % quint32(std::max(1, imp_.operazioniGiorno)));
        QStringList fatte;
        for (int i = 0; i < quante && e_.riuscito; ++i) {
            for (const Tipo t : {estrai(), estraiDdt()}) {
                if (t == NumeroTipi || !e_.riuscito)
                    continue;
                ultima_ = s("l'operazione %1 del giorno (%2)").arg(i + 1).arg(QLatin1String(kNomi[t]));
                fatte << QLatin1String(kNomi[t]);
                try {
                    if (istruzioni)
                        istruzioni->accendi();
                    esegui(t);
                    if (istruzioni)
                        istruzioni->spegni();
                } catch (const JetError& x) {
                    fallisce(s("seme %1, %2, %3: eccezione %4").arg(imp_.seme).arg(testoData(giorno_), ultima_, x.description()));
                } catch (const std::exception& x) {
                    fallisce(s("seme %1, %2, %3: %4").arg(imp_.seme).arg(testoData(giorno_), ultima_, QString::fromUtf8(x.what())));
                }
                ++e_.operazioni;
                if (e_.riuscito && imp_.ogniOperazione) {
                    const QString r = controlla(ultima_);
                    if (!r.isEmpty())
                        fallisce(r);
                }
            }
        }
        // The month closes on its last open day (Sundays are closed).
        const QDate prossimo = giorno_.addDays(giorno_.addDays(1).dayOfWeek() == Qt::Sunday ? 2 : 1);
        const bool ultimoDelMese = prossimo.month() != giorno_.month() || giorno_ >= imp_.al;
        if (e_.riuscito && ultimoDelMese) {
            try {
                fineMese();
            } catch (const std::exception& x) {
                fallisce(s("seme %1, %2, %3: %4").arg(imp_.seme).arg(testoData(giorno_), ultima_, QString::fromUtf8(x.what())));
            }
        }
        if (e_.riuscito) {
            // The night's check, on what the whole day wrote; the whole archive at the month's end
            // (and when the day's writes were not seen).
            const posting::verifica::Portata portata = scritture_.portata();
            const bool intero = !imp_.controlloDelGiorno || ultimoDelMese || portata.vuota();
            // Writes not seen leave the memory behind; at the month's end the night's check
            // still runs with it, so that it follows the last day too.
            if (portata.vuota() || !imp_.controlloDelGiorno)
                memoria_.svuota();
            const bool notte = !portata.vuota() && imp_.controlloDelGiorno && (!intero || imp_.memoria);
            const QString giornata = s("la giornata (%1 operazioni: %2)").arg(fatte.size()).arg(fatte.join(s(", ")));
            const size_t articoliNoti = memoria_.dati ? memoria_.dati->articoli.size() : 0;
            const size_t contiNoti = memoria_.dati ? memoria_.dati->conti.size() : 0;
            QElapsedTimer tempoNotte;
            tempoNotte.start();
            QString r = notte ? controlla(giornata, &portata) : QString();
            if (imp_.notti && notte)
                std::cout << "    notte del " << testoData(giorno_).toStdString() << ": " << tempoNotte.elapsed() << " ms, "
                          << portata.operazioni.size() << " operazioni, " << portata.registrazioni.size() << " registrazioni, "
                          << portata.articoli.size() << " articoli, " << portata.conti.size() << " conti; letti interi "
                          << (memoria_.dati ? memoria_.dati->articoli.size() - articoliNoti : 0) << " articoli e "
                          << (memoria_.dati ? memoria_.dati->conti.size() - contiNoti : 0) << " conti" << std::endl;
            if (r.isEmpty() && intero)
                r = controlla(giornata);
            // The day's documents held to the ledger, and the balances they moved; the whole at the
            // month's end.
            if (r.isEmpty()) {
                QElapsedTimer tempoLibro;
                tempoLibro.start();
                const QStringList l = libro_.confronta(db_, ultimoDelMese, toccati(portata));
                e_.secondiControllo += tempoLibro.elapsed() / 1000.0;
                if (!l.isEmpty())
                    r = s("seme %1, %2: il libro non quadra con l'archivio dopo %3.\n%4")
                            .arg(imp_.seme)
                            .arg(testoData(giorno_), giornata, l.join(QLatin1Char('\n')));
            }
            if (!r.isEmpty())
                fallisce(r + s("\nPer trovare l'operazione: VELMO_ANNO_OGNI_OPERAZIONE=1."));
        }
        if (e_.riuscito && ultimoDelMese) {
            mese = riportaMese(mese, tempo.elapsed() / 1000.0);
            std::cout << "  " << e_.mesi.back().toStdString() << std::endl;
            if (imp_.tempi && istruzioni) {
                std::vector<std::pair<qint64, QString>> ordine;
                for (const auto& [sql, c] : istruzioni->costi())
                    ordine.push_back({c.ns, s("%1 x, %2 us, %3 passi: %4")
                                                .arg(c.volte)
                                                .arg(c.ns / 1000.0 / c.volte, 0, 'f', 1)
                                                .arg(c.passi / c.volte)
                                                .arg(sql.size() > 400 ? sql.left(200) + s(" ... ") + sql.right(200) : sql)});
                std::sort(ordine.rbegin(), ordine.rend());
                for (size_t k = 0; k < std::min<size_t>(25, ordine.size()); ++k)
                    std::cout << "    " << ordine[k].first / 1000000 << " ms " << ordine[k].second.toStdString() << std::endl;
                istruzioni->azzeraTempi();
                // The pages the month wrote and read from the file (the checks' reads too).
                int scritte = 0, lette = 0, trovate = 0, picco = 0;
                sqlite3_db_status(db_.handle(), SQLITE_DBSTATUS_CACHE_WRITE, &scritte, &picco, 1);
                sqlite3_db_status(db_.handle(), SQLITE_DBSTATUS_CACHE_MISS, &lette, &picco, 1);
                sqlite3_db_status(db_.handle(), SQLITE_DBSTATUS_CACHE_HIT, &trovate, &picco, 1);
                std::cout << "    pagine scritte " << scritte << ", lette dal file " << lette << ", trovate in memoria " << trovate
                          << std::endl;
            }
        }
    }
    if (e_.riuscito) {
        giorno_ = imp_.al;
        try {
            fineAnno();
        } catch (const std::exception& x) {
            fallisce(s("seme %1, fine dell'anno, %2: %3").arg(imp_.seme).arg(ultima_, QString::fromUtf8(x.what())));
        }
    }
    if (istruzioni && imp_.piani) {
        istruzioni->spegni();
        statisticheArchivioGrande(db_);
        e_.scansioni = scansioniTabelleGrandi(db_, istruzioni->istruzioni(), 2);
        for (const QString& q : lettureDelConto(db_, istruzioni->istruzioni()))
            e_.scansioni << s("(un conto intero) ") + q;
    }
    e_.documenti = db_.scalar(s("SELECT (SELECT COUNT(*) FROM vlm_01t) + (SELECT COUNT(*) FROM vlm_01tb)")).toLongLong();
    e_.libro = libro_.riassunto();
    e_.secondi = tempo.elapsed() / 1000.0;
    e_.piccoMemoriaKb = piccoMemoriaKb();
    return e_;
}

EsitoPostazione Giocatore::postazione(const Postazione& p) {
    EsitoPostazione e;
    QElapsedTimer tempo;
    tempo.start();
    articoli_ = db_.scalar(s("SELECT COUNT(*) FROM vlm_art WHERE CODICE LIKE 'A_______'")).toLongLong();
    clienti_ = db_.scalar(s("SELECT COUNT(*) FROM vlm_cl WHERE CODICE LIKE 'CL_____'")).toLongLong();
    giorno_ = p.giorno;
    ctx().DATAlavoro = giorno_;
    for (qint64 i = 0; !p.tipi.empty() && (p.operazioni <= 0 || i < p.operazioni) &&
                       (p.secondi <= 0 || tempo.elapsed() < qint64(p.secondi * 1000));
         ++i) {
        const Tipo t = p.inOrdine ? p.tipi[size_t(i) % p.tipi.size()] : p.tipi[g_() % p.tipi.size()];
        if (p.prima)
            p.prima(i, t);
        try {
            esegui(t);
            ++(p.occupato && p.occupato() ? e.occupato : e.fatte)[t];
        } catch (const JetError& x) {
            if (x.number() == jet::Locked) {
                ++e.sfuggite[t];
            } else if (p.occupato && p.occupato()) {
                ++e.occupato[t];
            } else {
                e.errore = s("%1: eccezione %2 %3").arg(QLatin1String(kNomi[t])).arg(x.number()).arg(x.description());
                break;
            }
        } catch (const std::exception& x) {
            if (!(p.occupato && p.occupato())) {
                e.errore = s("%1: %2").arg(QLatin1String(kNomi[t]), QString::fromUtf8(x.what()));
                break;
            }
            ++e.occupato[t];
        }
    }
    return e;
}

} // namespace

QString Esito::figure() const {
    return QStringLiteral("%1 operazioni in %2 giorni, %3 documenti, %4 invii di ordini (%5 file), %6 file telematici "
                          "(%7 dettagli), ddt dei fornitori fatturati %11 nel piede e %12 in fattura, %8 s (%9 s nei "
                          "controlli), picco di memoria %10 MB")
        .arg(operazioni)
        .arg(giorni)
        .arg(documenti)
        .arg(ordiniInviati)
        .arg(fileOrdini)
        .arg(fileTelematici)
        .arg(recordTelematici)
        .arg(secondi, 0, 'f', 1)
        .arg(secondiControllo, 0, 'f', 1)
        .arg(piccoMemoriaKb / 1024)
        .arg(ddtNelPiede)
        .arg(ddtAcquisiti) +
           (libro.isEmpty() ? QString() : QStringLiteral("; nel libro: ") + libro);
}

QStringList nonFinito(db::Database& db) {
    QStringList out;
    auto righe = [&](const char* sql) {
        for (db::Recordset rs = db.openRecordset(QLatin1String(sql)); !rs.EOF_(); rs.MoveNext())
            out << rs.field(0).str();
    };
    righe("SELECT 'bloccato in vlm_blocchi: ' || TABELLA || ' ' || OPERAZIONE FROM vlm_blocchi");
    righe("SELECT 'testata bloccata: ' || TIPO || ' ' || OPERAZIONE FROM vlm_01t WHERE STATUS <> 0");
    righe("SELECT 'bolla bloccata: ' || OPERAZIONE FROM vlm_01tb WHERE STATUS <> 0");
    righe("SELECT DISTINCT 'registrazione bloccata: ' || OPERAZIONE FROM vlm_01m WHERE STATUS <> 0");
    righe("SELECT 'carico senza registrazione: ' || T.OPERAZIONE FROM vlm_01t T WHERE T.TIPO IN ('AM', 'BF') AND "
          "IFNULL(T.FAT, '') <> '' AND IFNULL(T.TOTALEL, 0) <> 0 AND EXISTS (SELECT 1 FROM vlm_01c C WHERE "
          "C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = T.TIPO) AND NOT EXISTS (SELECT 1 FROM vlm_01m M WHERE M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND "
          "M.TCLIFOR = 'F' AND M.IMPORTODOC <> 0)");
    righe("SELECT 'vendita senza registrazione: ' || T.TIPO || ' ' || T.OPERAZIONE FROM vlm_01t T WHERE T.TIPO IN "
          "('VF', 'NC') AND IFNULL(T.TOTALEL, 0) <> 0 AND EXISTS (SELECT 1 FROM vlm_01c C WHERE C.OPERAZIONE = "
          "T.OPERAZIONE AND C.TIPO = T.TIPO AND IFNULL(C.OPE_AP, 0) = 0) AND NOT EXISTS (SELECT 1 FROM vlm_01m M "
          "WHERE M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND M.TCLIFOR = 'C' AND M.IMPORTODOC <> 0)");
    return out;
}

long piccoMemoriaKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void preparaArchivio(db::Database& db, int articoli, int clienti) {
    db::Transaction t(db);
#ifdef VELMO_GENERATORE_BENCH
    bench::inserisciArticoli(db, {.quanti = articoli, .codiva = "4", .fornitore = "FORN1", .giacenza = 20,
                                  .righeDeposito = true});
    bench::inserisciClienti(db, clienti);
    bench::inserisciMovimentiVendite(db, clienti, clienti);
    // Their documents are not in this archive: the entries stand as the year's journal entries,
    // linked to no operation (an entry linked to a document that is not there posts VAT no
    // register lists).
    db.execute(s("UPDATE vlm_01m SET OPERMOMA = 0 WHERE UTENTE = 'BENCH' AND TIPOMOMA = 'VF' AND OPERAZIONE <= ?"), {clienti});
    // The earlier sales took operation and entry numbers 1 to `clienti`: the counters go on from there.
    db.execute(s("UPDATE vlm_ditt SET operazione = MAX(COALESCE(operazione, 0), ?), operCO = MAX(COALESCE(operCO, 0), ?)"),
               {clienti, clienti});
#else
    // Without the benchmarks' generator built in, the same rows written here.
    db.execute(s("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, CODIVA, UM, CODICEFO, GIACENZA) "
                 "SELECT 'A' || substr('000000' || i, -7), 'Articolo ' || i, 10, '4', 'PZ', 'FORN1', 20 FROM n"),
               {articoli - 1});
    db.execute(s("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) SELECT CODICE, 'DP', 20 FROM vlm_art WHERE CODICE LIKE 'A_______'"));
    db.execute(s("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO vlm_cl (CODICE, RAGSOC) SELECT 'CL' || substr('0000' || i, -5), 'Cliente ' || i FROM n"),
               {clienti - 1});
#endif
    db.execute(s("INSERT INTO vlm_fo (CODICE, RAGSOC) SELECT 'FORN2', 'FORN2' WHERE NOT EXISTS "
                 "(SELECT 1 FROM vlm_fo WHERE CODICE = 'FORN2')"));
    db.execute(s("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('SC1', 'Liceo', 'FIRENZE')"));
    for (int i = 0; i < kScuole; ++i) {
        db.execute(s("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES (?, ?, 'FIRENZE')"),
                   {codiceScuola(i), s("Istituto %1").arg(i)});
        db.execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES (?, ?)"), {codiceScuola(i), s("Istituto %1").arg(i)});
    }
    // The school titles carry their barcode, which the supplied catalogue is matched on.
    db.execute(s("UPDATE vlm_art SET BC = '978' || substr(CODICE, 2) WHERE CODICE LIKE 'A_______' AND CODICE < ? AND "
                 "IFNULL(BC, '') = ''"),
               {s("A%1").arg(kTitoliScolastici, 7, 10, QLatin1Char('0'))});
    for (const char* i : kInsegnanti)
        db.execute(s("INSERT INTO vlm_ins (CODICE, CO_NO, SCUOLA1) VALUES (?, ?, 'SC1')"), {QLatin1String(i), QLatin1String(i)});
    const struct {
        const char *codice, *iva, *prezzo;
    } titoli[] = {{"LIB2", "4", "18,9"}, {"DVD1", "22", "12,99"}, {"MAP1", "10", "7,35"}};
    for (const auto& a : titoli)
        db.execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, PESO, CODIVA, CODICEFO, PREZZO, GIACENZA) "
                     "SELECT ?, ?, '', 0.5, ?, 'FORN1', ?, 0 WHERE NOT EXISTS (SELECT 1 FROM vlm_art WHERE CODICE = ?)"),
                   {QLatin1String(a.codice), QLatin1String(a.codice), QLatin1String(a.iva),
                    Currency::parse(QLatin1String(a.prezzo)).toVariant(), QLatin1String(a.codice)});
    // The suppliers take their orders as files of the program's own text, under the shop's customer
    // code; the order titles go out under their house code, the school titles under their barcode.
    db.execute(s("UPDATE vlm_fo SET TIPOESP = '1', NOSTROCODICE = 'LIB' || CODICE WHERE CODICE IN ('FORN1', 'FORN2')"));
    for (const char* c : kTitoli)
        db.execute(s("UPDATE vlm_art SET CODICECASA = CODICE WHERE CODICE = ? AND IFNULL(CODICECASA, '') = ''"),
                   {QLatin1String(c)});
    // Fiscal forms: the company's tax data, a series of receipt forms, its article, its buyers.
    db.execute(s("UPDATE vlm_ditt SET DITTA = 'Libreria del Corso srl', cf = 'RSSMRA80A01H501U', piva = '01234567890', "
                 "tipo = 's', citta = 'Firenze', prov = 'FI', via = 'Corso Italia 5', cap = '50123', comures = 'Firenze', "
                 "resiprov = 'FI', resiindi = 'Corso Italia 5', resicap = '50123', cflegale = 'BNCLGU70B02F205X', "
                 "legalerappr = 'Bianchi', legalerapprnome = 'Luigi', tiposogg = '2', autvendsf = 'AUT123', "
                 "dataautor = '2010-05-04'"));
    db.execute(s("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2) VALUES ('SS', 'RF', 'Ricevute fiscali', '1', '4')"));
    db.execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, TART, CODSERIE, CODIVA, CODICEFO, PREZZO, GIACENZA) "
                 "VALUES ('MODFIS', 'Ricevute fiscali a ricalco', 'F', 'RF', '22', 'FORN1', 0.5, 0)"));
    db.execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC, TIPO, CF, PIVA, CFRIC, COGRIC, NOMRIC, TIPOACQ, PROV) VALUES "
                 "('FISC1', 'Verdi Giuseppe', 'D', 'VRDGPP60C03L219K', '12345678903', 'VRDGPP60C03L219K', 'Verdi', 'Giuseppe', 'U', 'FI'), "
                 "('FISC2', 'Tipografia Alfa spa', 'S', '', '09876543210', 'NREMRC75D04F205Y', 'Neri', 'Marco', 'R', 'FI')"));
    // The year the archive holds, which the year change goes on from.
    db.execute(s("UPDATE vlm_ditt SET anno = ?"), {ctx().ANNOcorrente.toInt()});
    // The opening stock as the year change leaves it: an opening row per article.
    db.execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, DATAOP) "
                 "SELECT 0, 'GI', rowid, CODICE, 'GI', GIACENZA, ?, ? FROM vlm_art WHERE GIACENZA <> 0"),
               {ctx().DEPOSITOprincipale, QDate(2024, 1, 1)});
    t.commit();
}

Esito gioca(db::Database& db, const Impostazioni& imp) { return Giocatore(db, imp).gioca(); }

const char* nomeTipo(Tipo t) { return t >= 0 && t < NumeroTipi ? kNomi[t] : ""; }

int numeroDa(const char* variabile, int predefinito) {
    bool ok = false;
    const int n = qgetenv(variabile).toInt(&ok);
    return ok && n > 0 ? n : predefinito;
}

void contestoPostazione(const QString& utente) {
    impostaContestoContabile();
    Context& c = ctx();
    c.UTENTEcorrente = utente;
    c.DEPOSITOprincipale = s("DP");
    c.AVVISOsottocosto = false;
    c.AVVISOprezzozero = false;
    c.AVVISOgiacenzanegativa = s("N");
    c.UTENTEabilitatomodifiche = true;
    c.AGGIORNAcontabilitaacquisti = true;
}

EsitoPostazione giocaPostazione(db::Database& db, const Postazione& p) {
    Impostazioni imp;
    imp.seme = p.seme;
    imp.dal = imp.al = p.giorno;
    return Giocatore(db, imp).postazione(p);
}

namespace {

// A figure the new year opens with as the old one closed: stock per article, used-book stock
// per article and store, stock per variant and store, balances per customer, supplier and
// account (the year change's own check adds the stores' stock as the rows make it).
struct Confronto {
    const char *tabella, *chiave, *campo;
    bool soloPositivo;
};
const Confronto kConfronti[] = {{"vlm_art", "CODICE", "GIACENZA", true},
                                {"vlm_01s", "CODICE || '/' || MAGA", "COALESCE(GIACENZAU, 0)", false},
                                {"vlm_01e", "CODICE || '/' || NUMPER || '/' || MAGA", "GIACENZA", true},
                                {"vlm_cl", "CODICE", "SALDO", false},
                                {"vlm_fo", "CODICE", "SALDO", false},
                                {"vlm_con", "CODICE", "SALDO", false}};

std::map<QString, Currency> leggi(db::Database& db, const Confronto& k) {
    std::map<QString, Currency> m;
    const QString q = s("SELECT %1 AS K, %2 AS V FROM %3")
                          .arg(QLatin1String(k.chiave), QLatin1String(k.campo), QLatin1String(k.tabella));
    for (db::Recordset rs = db.openRecordset(q); !rs.EOF_(); rs.MoveNext())
        m[rs[s("K")].str()] = rs[s("V")].cur();
    return m;
}

// Every row of every table of an archive, but for the marks the carry-overs leave on what they
// took (their own business): anything else a carry-over wrote in the closed year changes it.
QByteArray improntaCompleta(db::Database& db) {
    static const QStringList segni{s("TEST_ACQU"), s("OPE_ACQU"), s("IMPORTATO")};
    QCryptographicHash h(QCryptographicHash::Sha256);
    QStringList tabelle;
    for (db::Recordset rs = db.openRecordset(
             s("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
         !rs.EOF_(); rs.MoveNext())
        tabelle << rs.field(0).str();
    for (const QString& t : tabelle) {
        QStringList colonne;
        for (db::Recordset rs = db.openRecordset(s("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {t}); !rs.EOF_();
             rs.MoveNext())
            if (!segni.contains(rs.field(0).str().toUpper()))
                colonne << s("quote(\"%1\")").arg(rs.field(0).str());
        if (colonne.isEmpty())
            continue;
        h.addData(t.toUtf8());
        for (db::Recordset rs = db.openRecordset(s("SELECT %1 FROM \"%2\"").arg(colonne.join(s(" || ',' || ")), t));
             !rs.EOF_(); rs.MoveNext()) {
            h.addData(rs.field(0).str().toUtf8());
            h.addData("\n", 1);
        }
    }
    return h.result();
}

// What stays open at the year's end and must stand once in the new year, per article: copies
// booked and not handed over, rows of delivery notes and vouchers waiting for their invoice,
// consignment rows (customers' and suppliers').
struct Aperti {
    const char* voce;
    const char* vecchio; // on the closed year, before the carry-overs mark what they took
    const char* nuovo;
};
// (The consignment rows third: the stock comparison takes them.)
const Aperti kAperti[] = {
    {"copie prenotate", "SELECT CODICE, TOTAL(QUA) FROM vlm_01c WHERE TIPO = 'VF' AND TQUA = 'VP' GROUP BY CODICE",
     "SELECT CODICE, TOTAL(QUA) FROM vlm_01c WHERE TIPO = 'VF' AND TQUA = 'VP' GROUP BY CODICE"},
    {"righe di bolle e buoni da fatturare",
     "SELECT C.CODICE, TOTAL(C.QUA) FROM vlm_01cb C JOIN vlm_01tb T ON T.OPERAZIONE = C.OPERAZIONE AND T.TIPO = C.TIPO "
     "WHERE T.TIPO = 'VF' AND T.TCLIFOR = 'C' AND UPPER(T.CLIFOR) <> 'CL-GE' AND T.TESTFATT = 'S' AND "
     "COALESCE(T.OPEFATDIF, 0) = 0 AND COALESCE(T.FAT, '') IN ('', '0') AND COALESCE(C.TQUA, '') <> 'CD' GROUP BY C.CODICE",
     "SELECT C.CODICE, TOTAL(C.QUA) FROM vlm_01cb C JOIN vlm_01tb T ON T.OPERAZIONE = C.OPERAZIONE AND T.TIPO = C.TIPO "
     "WHERE T.TIPO = 'VF' AND T.TCLIFOR = 'C' AND UPPER(T.CLIFOR) <> 'CL-GE' AND T.TESTFATT = 'S' AND "
     "COALESCE(T.OPEFATDIF, 0) = 0 AND COALESCE(T.FAT, '') IN ('', '0') AND COALESCE(C.TQUA, '') <> 'CD' GROUP BY C.CODICE"},
    {"righe in conto deposito",
     "SELECT CODICE, TOTAL(QUA) FROM (SELECT CODICE, QUA, TQUA, TEST_ACQU, OPE_ACQU, OPEFATDIF, TCLIFOR, CLIFOR FROM vlm_01c "
     "UNION ALL SELECT CODICE, QUA, TQUA, TEST_ACQU, OPE_ACQU, OPEFATDIF, TCLIFOR, CLIFOR FROM vlm_01cb) WHERE QUA <> 0 AND "
     "TQUA = 'CD' AND TEST_ACQU = 'N' AND OPE_ACQU = 0 AND OPEFATDIF = 0 AND UPPER(CLIFOR) NOT IN ('CL-GE', 'GEN') "
     "GROUP BY CODICE",
     "SELECT CODICE, TOTAL(QUA) FROM (SELECT CODICE, QUA, TQUA, OPE_AP FROM vlm_01c UNION ALL SELECT CODICE, QUA, TQUA, "
     "OPE_AP FROM vlm_01cb) WHERE TQUA = 'CD' AND COALESCE(OPE_AP, 0) <> 0 GROUP BY CODICE"},
};

std::map<QString, Currency> perArticolo(db::Database& db, const char* sql) {
    std::map<QString, Currency> m;
    for (db::Recordset rs = db.openRecordset(QLatin1String(sql)); !rs.EOF_(); rs.MoveNext())
        if (!rs.field(1).cur().isZero())
            m[rs.field(0).str().trimmed().toUpper()] = rs.field(1).cur();
    return m;
}

// Where two figures per key differ, at most five named and then how many in all.
void confronta(QStringList& trovato, const QString& voce, const std::map<QString, Currency>& prima,
               const std::map<QString, Currency>& dopo) {
    std::map<QString, std::pair<Currency, Currency>> tutte;
    for (const auto& [k, v] : prima)
        tutte[k].first = v;
    for (const auto& [k, v] : dopo)
        tutte[k].second = v;
    int diverse = 0;
    for (const auto& [k, v] : tutte)
        if (v.first != v.second && ++diverse <= 5)
            trovato << s("%1 %2: %3 alla chiusura, %4 nel nuovo anno").arg(voce, k, importo(v.first), importo(v.second));
    if (diverse > 5)
        trovato << s("%1: %2 articoli diversi in tutto").arg(voce).arg(diverse);
}

} // namespace

CambioAnno cambioAnnoEVerificaRiporti(db::Database& vecchio, const QString& azienda, int anno) {
    QStringList trovato;
    Context& c = ctx();
    // The closing archive where the year change looks for it.
    const QString percorso = yearend::archivioAnno(azienda, anno);
    db::DatabasePtr chiuso;
    if (files::hostPath(percorso) != vecchio.hostPath()) {
        files::makeFolder(files::parentWin(percorso));
        vecchio.execute(s("VACUUM INTO ?"), {files::hostPath(percorso)});
    }
    chiuso = db::Database::open(percorso, yearend::opzioniArchivio());
    c.DBazienda = chiuso;
    c.AZIENDAcorrente = azienda;
    c.ANNOcorrente = QString::number(anno);
    c.DATAlavoro = QDate(anno, 12, 31);
    // The year change is the supervisor's.
    const QString utente = c.UTENTEcorrente;
    c.UTENTEcorrente = s("DIZOVU");
    const int letto = yearend::annoArchivio(*chiuso);
    if (letto != anno)
        trovato << s("l'archivio dice di essere dell'anno %1").arg(letto);
    if (yearend::generaArchivi(yearend::Avanzamento()) != yearend::EsitoGenerazione::Fatto)
        return {s("generazione del nuovo anno non riuscita"), {}};
    db::DatabasePtr nuovo = db::Database::open(yearend::archivioAnno(azienda, letto + 1), yearend::opzioniArchivio());
    c.DBazienda = nuovo;
    c.ANNOcorrente = QString::number(anno + 1);
    c.DATAlavoro = QDate(anno + 1, 1, 7);
    // What the carry-overs must leave as it is in the closing year: every row (ours), the figures
    // the year change's own check fingerprints, and what its archive check finds on the new year.
    const QByteArray primaDeiRiporti = improntaCompleta(*chiuso);
    const yearend::InizioRiporto inizio = yearend::inizioRiporto(*nuovo, *chiuso);
    // The closing figures, read before any carry-over may touch them.
    std::vector<std::map<QString, Currency>> chiusura;
    for (const Confronto& k : kConfronti)
        chiusura.push_back(leggi(*chiuso, k));
    std::vector<std::map<QString, Currency>> aperti;
    for (const Aperti& a : kAperti)
        aperti.push_back(perArticolo(*chiuso, a.vecchio));
    // The steps in the menu's order.
    if (!yearend::RIPRENDEgiacenze(*nuovo, *chiuso, yearend::Avanzamento()).riuscito())
        trovato << s("riporto delle giacenze non riuscito");
    yearend::RIPRENDEsaldi(*nuovo, *chiuso, c.DATAlavoro, c.UTENTEcorrente, yearend::Avanzamento());
    const yearend::EsitoSospesi sospesi = yearend::RIPRENDEsospesi(*nuovo, *chiuso, yearend::Avanzamento());
    if (!sospesi.riuscito())
        trovato << s("ripresa delle operazioni sospese non riuscita: ") + sospesi.errore;
    try {
        yearend::RIPRENDEbuoniddt(*nuovo, *chiuso, yearend::Avanzamento());
        yearend::RIPRENDEdeposito(*nuovo, *chiuso, yearend::Avanzamento());
    } catch (const yearend::RipresaFallita& f) {
        trovato << s("ripresa dei documenti non riuscita");
    }
    if (improntaCompleta(*chiuso) != primaDeiRiporti)
        trovato << s("i riporti hanno cambiato le righe dell'anno chiuso");
    for (const yearend::DifferenzaRiporto& d : yearend::verificaRiporto(*nuovo, *chiuso, {}, &inizio))
        trovato << s("controllo del riporto: ") + d.testo();
    for (size_t i = 0; i < std::size(kAperti); ++i)
        confronta(trovato, QLatin1String(kAperti[i].voce), aperti[i], perArticolo(*nuovo, kAperti[i].nuovo));
    for (size_t i = 0; i < std::size(kConfronti); ++i) {
        const Confronto& k = kConfronti[i];
        int diverse = 0;
        for (const auto& [chiave, valore] : leggi(*nuovo, k)) {
            const auto trovata = chiusura[i].find(chiave);
            const Currency prima = trovata == chiusura[i].end() ? Currency() : trovata->second;
            // Negative stock is not carried: the new year opens it at 0. An article's consignment
            // comes back as its own rows, the opening row holding the rest of the stock.
            Currency deposito;
            if (QLatin1String(k.tabella) == QLatin1String("vlm_art"))
                if (const auto d = aperti[2].find(chiave.trimmed().toUpper()); d != aperti[2].end())
                    deposito = d->second;
            Currency atteso = k.soloPositivo && prima - deposito < Currency() ? Currency() : prima - deposito;
            atteso += deposito;
            if (atteso != valore && ++diverse <= 5)
                trovato << s("%1 %2 %3: %4 alla chiusura, %5 nel nuovo anno")
                               .arg(QLatin1String(k.tabella), QLatin1String(k.campo), chiave, importo(prima), importo(valore));
        }
        if (diverse > 5)
            trovato << s("%1 %2: %3 righe diverse in tutto").arg(QLatin1String(k.tabella), QLatin1String(k.campo)).arg(diverse);
    }
    c.UTENTEcorrente = utente;
    for (const auto& [nome, archivio] : {std::pair{"il nuovo anno", nuovo.get()}, std::pair{"l'anno chiuso", chiuso.get()}}) {
        const std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(*archivio);
        if (!v.empty())
            trovato << QLatin1String(nome) + s(" non quadra:\n") + posting::verifica::elenco(v);
    }

    // January: the supplier's invoices of the delivery notes still waiting at the year's end come.
    // Signed into the closing year, where the notes stay, the shop types each on its note's foot;
    // then, in the new year, the balances are carried again and take the suppliers' new debts.
    const QList<qint64> dicembre = ddtDaFatturare(*chiuso, QDate(anno, 12, 31));
    if (!dicembre.isEmpty()) {
        c.DBazienda = chiuso;
        c.ANNOcorrente = QString::number(anno);
        for (const qint64 op : dicembre)
            completaDdt(*chiuso, op, s("FG") + QString::number(op), c.DATAlavoro);
        for (const QString& registro : {s("A"), s("V")})
            if (const QString d = differenzeRegistro(*chiuso, registro, QDate(anno, 1, 1), QDate(anno, 12, 31)); !d.isEmpty())
                trovato << s("anno chiuso, dopo le fatture di gennaio: ") + d;
        c.DBazienda = nuovo;
        c.ANNOcorrente = QString::number(anno + 1);
        const yearend::InizioRiporto dopoFatture = yearend::inizioRiporto(*nuovo, *chiuso);
        c.UTENTEcorrente = s("DIZOVU");
        yearend::RIPRENDEsaldi(*nuovo, *chiuso, c.DATAlavoro, c.UTENTEcorrente, yearend::Avanzamento());
        c.UTENTEcorrente = utente;
        for (const yearend::DifferenzaRiporto& d :
             yearend::verificaRiporto(*nuovo, *chiuso, {yearend::PassoRiporto::Saldi}, &dopoFatture))
            trovato << s("controllo della seconda ripresa dei saldi: ") + d.testo();
        for (const auto& [nome, archivio] :
             {std::pair{"il nuovo anno", nuovo.get()}, std::pair{"l'anno chiuso", chiuso.get()}}) {
            const std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(*archivio);
            if (!v.empty())
                trovato << QLatin1String(nome) + s(" non quadra dopo le fatture di gennaio:\n") + posting::verifica::elenco(v);
        }
    }
    c.PERCORSOazienda = yearend::cartellaAnno(azienda, letto + 1);
    files::makeFolder(c.PERCORSOazienda + s("\\SCONTRINI"));
    QStringList riportati;
    for (size_t i = 0; i < std::size(kAperti); ++i) {
        Currency quanti;
        for (const auto& [codice, q] : aperti[i])
            quanti += q;
        riportati << s("%1 %2 (%3 articoli)").arg(importo(quanti), QLatin1String(kAperti[i].voce)).arg(aperti[i].size());
    }
    riportati << s("%1 ddt di fornitori fatturati a gennaio nell'anno chiuso").arg(dicembre.size());
    return {trovato.join(QLatin1Char('\n')), nuovo, riportati.join(s(", ")), int(dicembre.size())};
}

} // namespace velmo::testing::simulazione
