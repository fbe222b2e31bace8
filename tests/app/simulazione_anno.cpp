#include "simulazione_anno.h"

#include "../posting/operazioni_casuali_ordini.h"
#include "accounting/registrazioni.h"
#include "accounting/registri_iva.h"
#include "bookings/prenot_consegna.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_pagamento.h"
#include "counter/scontrino_dati.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "posting/blocchi.h"
#include "posting/calcolo.h"
#include "posting/numerazione.h"
#include "posting/nuovo_record_maga.h"
#include "posting/riepilogo_iva.h"
#include "posting/riga_vendita.h"
#include "posting/verifica_archivio.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/operazione_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "samples/saggi_operazione.h"
#include "samples/saggi_righe.h"
#include "sales/documento_vendita.h"
#include "sales/fatturazione_differita.h"
#include "sales/numeri_vendita.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "yearend/cambio_anno.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/riporto_documenti.h"
#include "yearend/riporto_giacenze.h"
#include "yearend/riporto_saldi.h"
#include "yearend/riporto_sospesi.h"
#ifdef VELMO_GENERATORE_BENCH
#include "support.h"
#endif

#include <QElapsedTimer>

#include <sys/resource.h>

#include <iostream>
#include <map>
#include <random>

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

const char* const kNomi[] = {"vendita al banco", "usato ritirato e rivenduto", "fattura", "nota di credito",
                             "bolla", "carico del fornitore", "reso al fornitore", "variazione di giacenza",
                             "copia saggio", "vendita fidelity", "incasso di una fattura",
                             "pagamento a un fornitore", "registrazione di prima nota", "prenotazione con acconto",
                             "consegna di un prenotato", "ordini dalle prenotazioni", "arrivo merce ordinata",
                             "fatturazione differita"};
static_assert(std::size(kNomi) == NumeroTipi);

class Giocatore {
public:
    Giocatore(db::Database& db, const Impostazioni& imp) : db_(db), imp_(imp), g_(imp.seme) {}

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
    void esegui(Tipo t);
    QString controlla(const QString& dove);
    void fineMese();
    void fatturaBolle();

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
    void acquisto(bool reso);
    void saggio();
    void prenotazione();
    void consegna();
    void primaNota(int genere);

    db::Database& db_;
    Impostazioni imp_;
    std::mt19937 g_;
    QDate giorno_;
    qint64 articoli_ = 0, clienti_ = 0;
    std::vector<qint64> prenotazioni_;
    Esito e_;
    QString ultima_;
    posting::verifica::Riferimento base_;
};

Tipo Giocatore::estrai() {
    // How often each comes on a day: the counter most; bookings and orders only around the start
    // of school.
    static const int pesi[NumeroTipi] = {12, 1, 3, 1, 3, 2, 1, 1, 2, 1, 2, 1, 1, 0, 0, 0, 0, 0};
    static const int pesiScuola[NumeroTipi] = {8, 2, 2, 1, 3, 2, 1, 1, 2, 1, 1, 1, 1, 6, 4, 1, 2, 0};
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

posting::RigaBanco Giocatore::rigaBanco(const QString& codice, const QString& cli) {
    posting::RigaBanco r;
    r.TXTCODART = codice;
    r.TXTQUA = QString::number(1 + n() % 3);
    r.TXTQUACOLLI = s("1");
    r.txtpre = prezzo();
    r.TXTSCO1 = n() % 5 == 0 ? s("10") : s("0");
    r.TXTSCO2 = r.TXTSCO3 = r.TXTSCO4 = s("0");
    r.Txtiva = iva(codice);
    r.txtgia = s("0");
    r.TXTultPREACQ = s("0");
    r.txtdes = codice;
    r.txtfor = s("FORN1");
    r.txtCODcli = cli;
    r.TXTPESOART = s("0");
    return r;
}

// An operation of the sales-and-bookings window, as its F-keys open it.
posting::VenditaAperta Giocatore::apreVendita(const QString& cli) {
    QString area = s("VENDITE");
    const QString numeri = posting::NUOVAope(db_, area);
    const int sep = int(numeri.indexOf(QLatin1String("_-")));
    posting::VenditaAperta v;
    v.operazione = numeri.left(sep).toLongLong();
    v.PRO_GRAMMAMMA = s("VENDITE_P");
    v.DATAapertura = giorno_;
    QString programma = v.PRO_GRAMMAMMA;
    posting::NUOVOrecordmaga(QString::number(v.operazione), v.TI_PO, programma, 0, cli, numeri.mid(sep + 2), QString(),
                             Currency(), s("vlm_01t"), giorno_);
    posting::AGGIUNGERECiva(s("vlm_01i"), QString::number(v.operazione), v.TI_PO, numeri.mid(sep + 2).toInt());
    return v;
}

// A counter sale paid in cash, its receipt written to the register's data file; with `usato` a
// used copy bought back from the customer and another sold.
void Giocatore::venditaBanco(bool usato) {
    const QString cli = s("CL-GE");
    posting::VenditaAperta v = apreVendita(cli);
    posting::TotaliBanco totali;
    int ultima = 0;
    if (usato) {
        posting::RigaBanco ritiro = rigaBanco(s("LIB1"), cli);
        ritiro.TXTQUA = s("1");
        ritiro.txtpre = s("6");
        posting::SCRIVEriga(db_, v, ritiro, s("F2"), s("AU"), {}, 0, ultima, totali);
        posting::RigaBanco vendita = rigaBanco(s("LIB1"), cli);
        vendita.TXTQUA = s("1");
        vendita.TXTSCO1 = s("20");
        posting::SCRIVEriga(db_, v, vendita, s("F9"), s("VU"), {}, 0, ultima, totali);
    }
    const int righe = usato ? int(n() % 2) : 1 + int(n() % 4);
    for (int i = 0; i < righe; ++i) {
        posting::RigaBanco r = rigaBanco(articolo(), cli);
        posting::SCRIVEriga(db_, v, r, s("F9"), s("VE"), {}, 0, ultima, totali);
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
        bookings::REGISTRApagamento(db_, v.operazione, p);
        bookings::AGGIORNAcontabilita(db_, v);
    }
    counter::CampiIncasso c{QString(), s("0"), QString(), QString(), s("0")};
    if (!counter::SCRIVEfilescontrino(db_, s("1"), ctx().PERCORSOazienda, ctx().UTENTEcorrente, v, c) ||
        !files::fileExists(counter::percorsoScontrino(ctx().PERCORSOazienda, ctx().UTENTEcorrente, v.operazione, 1)))
        throw std::runtime_error("scontrino non scritto per l'operazione " + std::to_string(v.operazione));
}

// Invoice (0), credit note (1) or delivery note (2): rows, the rows page left, the number, the
// foot saved; a delivery note waits for the month's invoicing.
void Giocatore::documento(int genere) {
    sales::Documento d =
        genere == 0   ? sales::Documento::perProgramma(s("VENDITE_F"), s("VF"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"))
        : genere == 1 ? sales::Documento::perProgramma(s("CL_NOTE"), s("NC"), s("vlm_01t"), s("vlm_01c"), s("vlm_01i"))
                      : sales::Documento::perProgramma(s("VENDITE_B"), s("VF"), s("vlm_01tb"), s("vlm_01cb"), {});
    const QString cli = cliente();
    const sales::EsitoNuovo nuovo = sales::NUOVOdocumento(db_, d, sales::NuovoDocumento{cli, giorno_});
    if (!nuovo.creato)
        throw std::runtime_error("documento non creato");
    d.operazione = nuovo.operazione;
    sales::ContabilitaDocumento conta;
    sales::TotaliVendita totali;
    int numeroRiga = 0;
    const int righe = 1 + int(n() % 4);
    for (int i = 0; i < righe; ++i) {
        const QString codice = articolo();
        sales::RigaVendita r;
        r.TXTCODART = codice;
        r.TXTQUA = QString::number(1 + n() % 5);
        r.txtpre = prezzo();
        r.TXTSCO1 = n() % 4 == 0 ? s("10") : s("0");
        r.TXTSCO2 = r.TXTSCO3 = r.TXTSCO4 = s("0");
        r.Txtiva = iva(codice);
        r.txtCODcli = cli;
        sales::StatoRighe st;
        sales::SCRIVEriga(db_, d, st, r, s("F9"), s("VE"), {}, numeroRiga, totali);
    }
    auto piede = [&](bool daFatturare) {
        sales::DatiPiede p;
        db::Recordset h = db_.openRecordset(s("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                                            {d.operazione, d.TI_PO});
        auto testo = [&](const char* campo) { return posting::calcolo::testoImporto(h[QLatin1String(campo)].cur()); };
        p.txtspetra = testo("SPESETRA");
        p.txtspeimp = testo("SPESEFAT");
        p.txtspeese = testo("SPESEESE");
        p.txtconai = testo("TCONAI");
        p.txtPsco = testo("SCONTO");
        p.TXTCOLLI = testo("TOTCOLLI");
        p.TXTPESO = testo("PESO");
        p.IVAforzata = s("Nessuna");
        p.txtdafatturare = daFatturare;
        return p;
    };
    if (!d.senzaContabilita()) {
        sales::RICALCOLAdocumento(db_, d);
        sales::DatiPiede p = piede(false);
        bool ricalcola = true;
        sales::SALVAdocumento(db_, d, p, ricalcola, true, conta);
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
    sales::DatiPiede p = piede(ddt);
    bool ricalcola = false;
    sales::SALVAdocumento(db_, d, p, ricalcola, true, conta);
}

// A supplier's load with its invoice, or a return with its credit note.
void Giocatore::acquisto(bool reso) {
    const purchases::TabelleAcquisto t{reso ? s("FO_NOTE") : s("ACQUISTI"), reso ? s("BF") : s("AM"), s("vlm_01t")};
    const QString fornitore = n() % 2 ? s("FORN1") : s("FORN2");
    const purchases::NuovaOperazione nuova =
        purchases::NUOVAoperazioneAcquisto(t, true, fornitore, giorno_, QString(), Currency());
    if (nuova.esistente || nuova.numero == 0)
        throw std::runtime_error("acquisto non creato");
    // Held as the purchase window holds it until it closes.
    const posting::TestataBloccabile testata{t.testata, nuova.numero, t.tipo};
    posting::PROVAblocco(db_, testata, ctx().UTENTEcorrente);
    purchases::DocumentoFornitore f;
    f.dataFattura = testoData(giorno_.addDays(-1));
    f.numeroFattura = s("F") + QString::number(nuova.numero);
    f.valido = true;
    purchases::SCRIVEdocumentoFornitore(db_, t, nuova.numero, f);
    purchases::DocumentoAcquisto d;
    d.tabelle = t;
    d.operazione = nuova.numero;
    d.RECORDcontabile = true;
    d.DATAoper = giorno_;
    purchases::ContabilitaAcquisto conta;
    purchases::APREcontabilitaAcquisto(db_, t, nuova.numero, true, conta);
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
        purchases::SCRIVErigaAcquisto(db_, d, r, s("F9"), reso ? s("BF") : s("AM"), numeroRiga, totali);
    }
    purchases::RICALCOLAacquisto(db_, t, nuova.numero);
    purchases::REGISTRAacquisto(db_, t, nuova.numero, conta);
    posting::LIBERAblocco(db_, testata, ctx().UTENTEcorrente);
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
    posting::TotaliBanco totali;
    int ultima = 0;
    const int righe = 1 + int(n() % 3);
    for (int i = 0; i < righe; ++i) {
        posting::RigaBanco r = rigaBanco(QLatin1String(kTitoli[n() % std::size(kTitoli)]), insegnante);
        r.TXTQUA = s("1");
        samples::SCRIVEriga(db_, o, r, s("F9"), s("SS"), Currency(), ultima, totali);
    }
}

// A family books the adopted titles (some with a supplier order) and leaves a deposit.
void Giocatore::prenotazione() {
    const QString cli = cliente();
    posting::VenditaAperta v = apreVendita(cli);
    posting::TotaliBanco totali;
    int ultima = 0;
    const int righe = 1 + int(n() % 4);
    for (int i = 0; i < righe; ++i) {
        posting::RigaBanco r = rigaBanco(QLatin1String(kTitoli[n() % std::size(kTitoli)]), cli);
        const bool ordina = n() % 2;
        posting::SCRIVEriga(db_, v, r, ordina ? s("F5") : s("F4"), s("VP"), ordina ? posting::numero(r.TXTQUA) : Currency(),
                            0, ultima, totali);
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
    bookings::REGISTRApagamento(db_, v.operazione, c);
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
    r.TXTQUA = QString::number(n() % 2 || tutte <= 1 ? tutte : 1 + qint64(n()) % (tutte - 1));
    bookings::CONSEGNAprenotato(db_, v, numrig, s("F9"), r, ultima, totali);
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
        sv.righe = {riga("Sottoconto", ctx().CONTOspesevarie.isEmpty() ? s("0404") : ctx().CONTOspesevarie, "D", spesa),
                    riga("Sottoconto", ctx().CONTOcassa, "A", spesa)};
        SALVAregistrazione(db_, sv);
        return;
    }
    const bool fornitore = genere == 1;
    // The party row of the document's entry holds what is still open of it.
    db::Recordset rs = db_.openRecordset(
        s("SELECT T.OPERAZIONE, T.CLIFOR, M.IMPORTODOC - COALESCE(M.TOTPARTITA, 0) AS APERTO, M.DOCUMENTO "
          "FROM vlm_01t T JOIN vlm_01m M ON M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND M.TCLIFOR = ? "
          "AND M.CONTO = T.CLIFOR WHERE T.TIPO = ? AND T.TESTPARTITA = 'A' AND COALESCE(M.DOCUMENTO, '') <> '' "
          "AND M.IMPORTODOC - COALESCE(M.TOTPARTITA, 0) > 0 AND T.CLIFOR <> 'CL-GE' ORDER BY T.OPERAZIONE"),
        {fornitore ? s("F") : s("C"), fornitore ? s("AM") : s("VF")});
    std::vector<std::tuple<qint64, QString, Currency, QString>> aperti;
    for (; !rs.EOF_(); rs.MoveNext())
        aperti.emplace_back(qint64(rs[s("OPERAZIONE")].toLong()), rs[s("CLIFOR")].str(), rs[s("APERTO")].cur(),
                            rs[s("DOCUMENTO")].str());
    if (aperti.empty())
        return;
    const auto& [op, parte, aperto, documento] = aperti[g_() % aperti.size()];
    // Whole, or a part of it in cents.
    Currency importo = aperto;
    if (n() % 3 == 0 && aperto.raw() > 20000)
        importo = Currency::fromRaw((aperto.raw() / 2 / 100) * 100);
    RigaLista p = riga(fornitore ? "Fornitore" : "Cliente", parte, fornitore ? "D" : "A", importo);
    p[COL_DOCUMENTO] = documento;
    p.partita = PartitaRiga{QString::number(op), fornitore ? s("AM") : s("VF"), documento};
    RigaLista cassa = riga("Sottoconto", ctx().CONTOcassa, fornitore ? "A" : "D", importo);
    sv.righe = {p, cassa};
    SALVAregistrazione(db_, sv);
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
    case VenditaFidelity: casuali::venditaFidelity(db_, numeri()); break;
    case Incasso: primaNota(0); break;
    case Pagamento: primaNota(1); break;
    case Registrazione: primaNota(2); break;
    case Prenotazione: prenotazione(); break;
    case ConsegnaPrenotato: consegna(); break;
    case GeneraOrdini: casuali::generaOrdini(db_, numeri()); break;
    case CaricoOrdini: casuali::caricoOrdini(db_, numeri()); break;
    case FatturazioneDifferita: fatturaBolle(); break;
    case NumeroTipi: break;
    }
}

QString Giocatore::controlla(const QString& dove) {
    const std::vector<posting::verifica::Violazione> v = posting::verifica::verificaArchivio(db_, base_);
    QString trovato = posting::verifica::elenco(v);
    if (imp_.riferimentiPartite) {
        // Every party row of a numbered document names it, or no collection can settle it.
        db::Recordset rs = db_.openRecordset(
            s("SELECT T.TIPO, T.OPERAZIONE, T.FAT FROM vlm_01t T JOIN vlm_01m M ON M.OPERMOMA = T.OPERAZIONE AND "
              "M.TIPOMOMA = T.TIPO AND M.CONTO = T.CLIFOR AND M.TCLIFOR IN ('C', 'F') WHERE T.TIPO IN ('VF', 'NC', 'AM', "
              "'BF') AND COALESCE(T.FAT, '') <> '' AND COALESCE(M.DOCUMENTO, '') = '' ORDER BY T.OPERAZIONE LIMIT 5"));
        for (; !rs.EOF_(); rs.MoveNext())
            trovato += s("\n%1 operazione %2 numero %3: le righe contabili del cliente o fornitore non portano il numero")
                           .arg(rs[s("TIPO")].str(), rs[s("OPERAZIONE")].str(), rs[s("FAT")].str());
    }
    if (trovato.trimmed().isEmpty())
        return {};
    return s("seme %1, %2: l'archivio non quadra dopo %3.\n%4").arg(imp_.seme).arg(testoData(giorno_), dove, trovato);
}

// The month's delivery notes so far invoiced, numbered after the section's last invoice.
void Giocatore::fatturaBolle() {
    sales::FiltroDifferita f;
    f.dal = QDate(giorno_.year(), giorno_.month(), 1);
    f.al = giorno_;
    sales::ParametriFattura p;
    p.numero = db_.scalar(s("SELECT COALESCE(ft1, 0) FROM vlm_ditt")).toLongLong() + 1;
    p.data = giorno_;
    sales::EMETTEfatture(db_, sales::SELEZIONAddt(db_, f), p);
}

// The month's delivery notes invoiced, then its sales register against the documents' VAT
// summaries (credit notes subtracted).
void Giocatore::fineMese() {
    const QDate primo(giorno_.year(), giorno_.month(), 1);
    fatturaBolle();
    ultima_ = s("fatturazione differita del mese");
    if (!imp_.registriIva)
        return;
    accounting::ParametriRegistro r;
    r.registro = s("V");
    r.txtdat1 = testoData(primo);
    r.txtdat2 = testoData(giorno_);
    const accounting::Registro reg = accounting::CARICAregistro(db_, r);
    Currency imponibile, imposta;
    db::Recordset rs = db_.openRecordset(
        s("SELECT T.TIPO, I.* FROM vlm_01t T JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE "
          "WHERE T.TIPO IN ('VF', 'NC') AND COALESCE(T.FAT, '') <> '' AND T.DATA >= ? AND T.DATA < ?"),
        {primo.toString(s("yyyy-MM-dd")), giorno_.addDays(1).toString(s("yyyy-MM-dd"))});
    for (; !rs.EOF_(); rs.MoveNext()) {
        const bool nota = rs[s("TIPO")].str() == QLatin1String("NC");
        for (int k = 1; k <= 6; ++k) {
            const Currency i = rs[s("TOTIMP%1").arg(k)].cur(), v = rs[s("TOTIVA%1").arg(k)].cur();
            imponibile += nota ? -i : i;
            imposta += nota ? -v : v;
        }
    }
    ultima_ = s("registro iva vendite del mese");
    if (reg.TOTALEimponibile != imponibile || reg.TOTALEiva != imposta)
        throw std::runtime_error(QStringLiteral("registro iva vendite %1: imponibile %2 iva %3, i riepiloghi dei documenti "
                                                "%4 e %5")
                                     .arg(giorno_.toString(s("MM/yyyy")), importo(reg.TOTALEimponibile),
                                          importo(reg.TOTALEiva), importo(imponibile), importo(imposta))
                                     .toStdString());
}

Esito Giocatore::gioca() {
    QElapsedTimer tempo;
    tempo.start();
    articoli_ = db_.scalar(s("SELECT COUNT(*) FROM vlm_art WHERE CODICE LIKE 'A_______'")).toLongLong();
    clienti_ = db_.scalar(s("SELECT COUNT(*) FROM vlm_cl WHERE CODICE LIKE 'CL_____'")).toLongLong();
    base_ = posting::verifica::riferimento(db_);
    auto fallisce = [&](const QString& rapporto) {
        e_.riuscito = false;
        e_.rapporto = rapporto;
    };
    for (giorno_ = imp_.dal; giorno_ <= imp_.al && e_.riuscito; giorno_ = giorno_.addDays(1)) {
        if (giorno_.dayOfWeek() == Qt::Sunday)
            continue;
        ctx().DATAlavoro = giorno_;
        ++e_.giorni;
        const int quante = 1 + int(g_() % quint32(std::max(1, imp_.operazioniGiorno)));
        QStringList fatte;
        for (int i = 0; i < quante && e_.riuscito; ++i) {
            const Tipo t = estrai();
            ultima_ = s("l'operazione %1 del giorno (%2)").arg(i + 1).arg(QLatin1String(kNomi[t]));
            fatte << QLatin1String(kNomi[t]);
            try {
                esegui(t);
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
        // The month closes on its last open day (Sundays are closed).
        const QDate prossimo = giorno_.addDays(giorno_.addDays(1).dayOfWeek() == Qt::Sunday ? 2 : 1);
        const bool ultimoDelMese = prossimo.month() != giorno_.month() || giorno_ >= imp_.al;
        if (e_.riuscito && ultimoDelMese) {
            std::cout << "  " << giorno_.toString(s("MM/yyyy")).toStdString() << ": " << e_.operazioni << " operazioni, "
                      << tempo.elapsed() / 1000.0 << " s" << std::endl;
            try {
                fineMese();
            } catch (const std::exception& x) {
                fallisce(s("seme %1, %2, %3: %4").arg(imp_.seme).arg(testoData(giorno_), ultima_, QString::fromUtf8(x.what())));
            }
        }
        if (e_.riuscito) {
            // The night's check, on what the whole day left.
            const QString r = controlla(s("la giornata (%1 operazioni: %2)").arg(fatte.size()).arg(fatte.join(s(", "))));
            if (!r.isEmpty())
                fallisce(r + s("\nPer trovare l'operazione: VELMO_ANNO_OGNI_OPERAZIONE=1."));
        }
    }
    e_.documenti = db_.scalar(s("SELECT (SELECT COUNT(*) FROM vlm_01t) + (SELECT COUNT(*) FROM vlm_01tb)")).toLongLong();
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
            ++e.fatte[t];
        } catch (const JetError& x) {
            if (x.number() != jet::Locked && !(p.occupato && p.occupato())) {
                e.errore = s("%1: eccezione %2 %3").arg(QLatin1String(kNomi[t])).arg(x.number()).arg(x.description());
                break;
            }
            ++e.occupato[t];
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
    return QStringLiteral("%1 operazioni in %2 giorni, %3 documenti, %4 s, picco di memoria %5 MB")
        .arg(operazioni)
        .arg(giorni)
        .arg(documenti)
        .arg(secondi, 0, 'f', 1)
        .arg(piccoMemoriaKb / 1024);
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

EsitoPostazione giocaPostazione(db::Database& db, const Postazione& p) {
    Impostazioni imp;
    imp.seme = p.seme;
    imp.dal = imp.al = p.giorno;
    return Giocatore(db, imp).postazione(p);
}

namespace {

// A figure the new year opens with as the old one closed: stock per article, used-book stock
// per article and store, balances per customer, supplier and account.
struct Confronto {
    const char *tabella, *chiave, *campo;
    bool soloPositivo;
};
const Confronto kConfronti[] = {{"vlm_art", "CODICE", "GIACENZA", true},
                                {"vlm_01s", "CODICE || '/' || MAGA", "COALESCE(GIACENZAU, 0)", false},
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
    // What the carry-overs must leave as it is in the closing year.
    const QString impronta = s(
        "SELECT (SELECT COUNT(*) || '/' || TOTAL(QUA) FROM vlm_01c) || ' ' || (SELECT COUNT(*) || '/' || TOTAL(QUA) FROM "
        "vlm_01cb) || ' ' || (SELECT COUNT(*) || '/' || TOTAL(IMPORTODOC) FROM vlm_01m) || ' ' || (SELECT COUNT(*) FROM "
        "vlm_01t) || ' ' || (SELECT TOTAL(SALDO) FROM vlm_cl) || ' ' || (SELECT TOTAL(SALDO) FROM vlm_con) || ' ' || "
        "(SELECT TOTAL(GIACENZA) FROM vlm_art)");
    const QString primaDeiRiporti = chiuso->scalar(impronta).toString();
    // The closing figures, read before any carry-over may touch them.
    std::vector<std::map<QString, Currency>> chiusura;
    for (const Confronto& k : kConfronti)
        chiusura.push_back(leggi(*chiuso, k));
    // What stays open at the year's end, and must stand once in the new year: booked copies, the
    // rows of delivery notes waiting for their invoice.
    const QString aperti = s("SELECT (SELECT TOTAL(QUA) FROM vlm_01c WHERE TIPO = 'VF' AND TQUA = 'VP') || ' prenotati, ' || "
                             "(SELECT TOTAL(C.QUA) FROM vlm_01cb C JOIN vlm_01tb T ON T.OPERAZIONE = C.OPERAZIONE AND "
                             "T.TIPO = C.TIPO WHERE T.TESTFATT = 'S' AND COALESCE(T.OPEFATDIF, 0) = 0) || ' in bolle da fatturare'");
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
    if (chiuso->scalar(impronta).toString() != primaDeiRiporti)
        trovato << s("i riporti hanno cambiato l'anno chiuso: ") + primaDeiRiporti + s(" -> ") + chiuso->scalar(impronta).toString();
    if (chiuso->scalar(aperti).toString() != nuovo->scalar(aperti).toString())
        trovato << s("aperto alla chiusura: ") + chiuso->scalar(aperti).toString() + s("; nel nuovo anno: ") +
                       nuovo->scalar(aperti).toString();
    for (size_t i = 0; i < std::size(kConfronti); ++i) {
        const Confronto& k = kConfronti[i];
        int diverse = 0;
        for (const auto& [chiave, valore] : leggi(*nuovo, k)) {
            const auto trovata = chiusura[i].find(chiave);
            const Currency prima = trovata == chiusura[i].end() ? Currency() : trovata->second;
            // Negative stock is not carried: the new year opens it at 0.
            const Currency atteso = k.soloPositivo && prima < Currency() ? Currency() : prima;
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
    c.PERCORSOazienda = yearend::cartellaAnno(azienda, letto + 1);
    files::makeFolder(c.PERCORSOazienda + s("\\SCONTRINI"));
    return {trovato.join(QLatin1Char('\n')), nuovo};
}

} // namespace velmo::testing::simulazione
