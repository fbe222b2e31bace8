#include "casuali_incassi.h"

#include "accounting/registrazioni.h"
#include "platform/context.h"
#include "posting/annulla_operazione.h"
#include "posting/calcolo.h"
#include "posting/partite_documento.h"
#include "posting/tipi.h"
#include "purchases/movimenti_acquisto.h"
#include "purchases/operazione_acquisto.h"
#include "sales/documento_vendita.h"
#include "sales/pagamenti_vendita.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace velmo::testing::casuali {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

struct Aperto {
    qint64 operazione = 0;
    QString tipo, parte, conto, numero, sezione;
    QDate data;
    Currency residuo;
    bool credito = false; // collected above what the document now charges: a refund gives it back
    libro::Chiave chiave;
    bool nelLibro = false; // the ledger follows it: its residual is the ledger's
};

// A numbered invoice, credit note or purchase whose entry is posted, as x picks it (`solo`: that one).
std::optional<Aperto> documento(db::Database& db, libro::Libro& libro, quint32 k, const libro::Chiave* solo = nullptr) {
    std::vector<Aperto> tutti;
    QVariantList valori;
    if (solo)
        valori = {solo->operazione, solo->tipo};
    db::Recordset h = db.openRecordset(
        S("/* scelta della prova */ SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, T.FAT, T.DATAFAT, M.CONTO, UPPER(M.SEZIONE) AS SEZ FROM vlm_01t T "
          "JOIN vlm_01m M ON M.OPERMOMA = T.OPERAZIONE AND M.TIPOMOMA = T.TIPO AND M.TCLIFOR IN ('C', 'F') AND "
          "(M.DAMAGAZZ = 1 OR M.MOVFAT = 1) AND IFNULL(M.IMPORTODOC, 0) <> 0 AND IFNULL(M.OPEMAGACOLLE, 0) = 0 "
          "WHERE UPPER(T.TIPO) IN ('VF', 'NC', 'AM', 'BF') AND IFNULL(T.FAT, '') NOT IN ('', '0') ") +
            (solo ? S("AND T.OPERAZIONE = ? AND T.TIPO = ? ") : QString()) +
            S("GROUP BY T.OPERAZIONE, T.TIPO ORDER BY T.OPERAZIONE, T.TIPO"),
        valori);
    for (; !h.EOF_(); h.MoveNext()) {
        Aperto a;
        a.operazione = h[S("OPERAZIONE")].toLong();
        a.tipo = h[S("TIPO")].str();
        a.parte = posting::partite::parteDelTipo(a.tipo);
        a.conto = h[S("CONTO")].str();
        a.numero = h[S("FAT")].str();
        a.sezione = h[S("SEZ")].str();
        a.data = h[S("DATAFAT")].date();
        tutti.push_back(a);
    }
    if (tutti.empty())
        return std::nullopt;
    Aperto a = tutti[k % tutti.size()];
    a.chiave = {S("vlm_01t"), a.operazione, a.tipo};
    // What is left of it, as the ledger has it; a document the ledger does not follow, as the
    // archive has it (and the step leaves the ledger's comparison of the balances).
    if (const libro::Documento* d = libro.trova(a.chiave); d && d->fuori.isEmpty()) {
        const libro::Cent r = libro.tetto(db, *d);
        a.residuo = Currency::fromRaw(100 * (r < 0 ? -r : r));
        a.credito = r < 0;
        a.nelLibro = true;
        return a;
    }
    libro.escludi(a.chiave, S("incasso di un documento fuori dal libro"));
    const posting::partite::SaldoDocumento saldo = posting::partite::saldoDocumento(db, a.numero, a.parte, a.conto, a.tipo);
    a.residuo = saldo.residuo();
    a.credito = (a.sezione == QLatin1String("D") ? saldo.dare - saldo.avere : saldo.avere - saldo.dare) < Currency();
    return a;
}

// The whole residual, or a part of it in cents; something when nothing is left.
Currency importo(const Aperto& a, quint32 v) {
    if (a.residuo.isZero())
        return Currency::fromRaw(10000LL * (1 + v % 20));
    if (v % 3 == 0)
        return a.residuo;
    const qint64 centesimi = a.residuo.raw() / 100 * (1 + v % 9) / 10;
    return Currency::fromRaw(std::max<qint64>(centesimi, 1) * 100);
}

sales::Documento documentoVendita(const Aperto& a) {
    const bool nota = a.tipo == QLatin1String("NC");
    sales::Documento d = sales::Documento::perProgramma(nota ? S("CL_NOTE") : S("VENDITE_F"), a.tipo, S("vlm_01t"),
                                                        S("vlm_01c"), S("vlm_01i"));
    d.operazione = a.operazione;
    return d;
}

QString testo(Currency c) { return posting::calcolo::testoImporto(c); }

accounting::RigaLista linea(const QString& tag, const QString& conto, const QString& sezione, Currency c, int n) {
    accounting::RigaLista r;
    r.tag = tag;
    r[accounting::COL_TIPOCONTO] = tag;
    r[accounting::COL_CONTO] = r[accounting::COL_CONTOCONF] = conto;
    r[accounting::COL_SEZIONE] = sezione;
    r[accounting::COL_IMPORTO] = r[accounting::COL_IMPORTOCONF] = accounting::importoRiga(c);
    r[accounting::COL_NUMRIGA] = QString::number(n);
    r[accounting::COL_DATAINS] = S("20/03/2024");
    r[accounting::COL_DATADOC] = S("  /  /    ");
    r[accounting::COL_DATAASS] = S("  /  /    ");
    r[accounting::COL_SALVATA] = S("SI");
    return r;
}

// A document money going out settles: a credit note, a load.
bool uscita(const Aperto& a) { return a.tipo == QLatin1String("NC") || a.tipo == QLatin1String("AM"); }

// The money a collection moves on the document, as the ledger counts it: in on an invoice or a
// return to the supplier, out on a credit note or a load, or as a refund of the party's credit.
libro::Cent verso(const Aperto& a, Currency c, bool rimborso) {
    const libro::Cent cent = c.raw() / 100;
    return uscita(a) != rimborso ? -cent : cent;
}

// The ledger: what the program did with it against what the ledger says it must (taken when it
// lowers what is left, to nothing at most, refused otherwise); then the money.
qint64 ultimaRegistrazione(db::Database& db) {
    return db.scalar(S("/* scelta della prova */ SELECT IFNULL(MAX(OPERAZIONE), 0) FROM vlm_01m")).toLongLong();
}

void nelLibro(db::Database& db, libro::Libro& libro, const Aperto& a, Currency c, bool rimborso, bool avvenuto, const QString& come,
              qint64 registrazione = 0, bool banca = false) {
    if (!a.nelLibro)
        return;
    const libro::Documento* d = libro.trova(a.chiave);
    const libro::Cent resta = libro.tetto(db, *d), m = verso(a, c, rimborso);
    const libro::Cent cala = uscita(a) ? -m : m; // what it takes off what is left
    const bool atteso = resta > 0 ? cala > 0 && cala <= resta : resta < 0 && cala < 0 && cala >= resta;
    libro.esito(a.chiave, atteso, avvenuto, come + S(" di ") + posting::calcolo::testoImporto(c));
    if (avvenuto)
        libro.denaro(a.chiave, banca ? libro::Mezzo::Banca : libro::Mezzo::Contanti, m, come, registrazione);
}

int righeGiornale(db::Database& db) { return db.scalar(S("/* scelta della prova */ SELECT COUNT(*) FROM vlm_01m")).toInt(); }

// The bank's account (the random operations' archive codes it), as a page's list of accounts
// shows it.
const QString kBanca = QStringLiteral("0104");
QString contoBanca() { return S("Banca --(") + kBanca + QLatin1Char(')'); }

// A collection or payment on the document's page, to the cash account or (`banca`) the bank's.
bool pagina(db::Database& db, const std::optional<Aperto>& a, Currency c, bool rimborso, bool negativo = false,
            bool banca = false) {
    if (a->parte == QLatin1String("C")) {
        sales::Pagamento p;
        p.TIPOpagamento = S("C");
        p.TXTpIMP = testo(c);
        p.txtdatapag = S("20/03/2024");
        p.txtCODcli = a->conto;
        p.numeroDocumento = a->numero;
        p.txtdesope = S("Incasso");
        if (banca)
            p.Conti = contoBanca();
        // An invoice in the customer's credit: the money given back ("Avere"), or typed as a
        // negative collection.
        if (rimborso && a->tipo == QLatin1String("VF")) {
            if (negativo)
                p.TXTpIMP = testo(Currency() - c);
            else
                p.SEZione = S("Avere");
        }
        return sales::REGISTRApagamento(db, documentoVendita(*a), p).registrato;
    } else {
        const bool reso = a->tipo == QLatin1String("BF");
        const purchases::TabelleAcquisto t{reso ? S("FO_NOTE") : S("ACQUISTI"), a->tipo, S("vlm_01t")};
        purchases::PagamentoAcquisto p;
        p.TIPOpagamento = S("C");
        p.TXTpIMP = testo(c);
        p.txtdatapag = S("20/03/2024");
        p.txtCODcli = a->conto;
        p.txtPnumfat = a->numero;
        p.TIPOdocumento = reso ? S("NCF") : S("FAT");
        p.VDATAcar = a->data.isValid() ? a->data : QDate(2024, 3, 14);
        p.txtdesope = S("Pagamento");
        if (banca)
            p.COnti = contoBanca();
        const int prima = righeGiornale(db);
        purchases::REGISTRApagamento(db, t, a->operazione, p);
        return righeGiornale(db) != prima;
    }
}

// By a journal entry, against the cash account or (`banca`) the bank's.
bool giornale(db::Database& db, const std::optional<Aperto>& a, Currency c, const std::array<quint32, 6>& x,
              bool banca = false) {
    // The party's line stands on the side opposite the document's own; a refund of the party's
    // credit, taken from the open items, on its own side.
    const bool rimborso = a->credito && x[3] % 4 != 0;
    const QString lato = (a->sezione == QLatin1String("D")) != rimborso ? S("A") : S("D");
    const QString altro = lato == QLatin1String("D") ? S("A") : S("D");
    accounting::RigaLista parte =
        linea(a->parte == QLatin1String("C") ? S("Cliente") : S("Fornitore"), a->conto, lato, c, 1);
    parte[accounting::COL_DOCUMENTO] = a->numero;
    // Most collections take the item from the card; some only name the document.
    if (x[3] % 4 != 0) {
        parte.partita = accounting::PartitaRiga{QString::number(a->operazione), a->tipo, a->numero};
        parte[accounting::COL_TIPOMOMA] = a->tipo;
    }
    accounting::Salvataggio s;
    s.righe = {parte, linea(S("Sottoconto"), banca ? kBanca : ctx().CONTOcassa, altro, c, 2)};
    if (x[4] % 2)
        std::swap(s.righe[0], s.righe[1]);
    const int prima = righeGiornale(db);
    try {
        accounting::SALVAregistrazione(db, s);
    } catch (const posting::PostingRefused&) {
    }
    return righeGiornale(db) != prima;
}

// Whether the journal's line gives the party's credit back (its own side).
bool rimborsoGiornale(const Aperto& a, const std::array<quint32, 6>& x) { return a.credito && x[3] % 4 != 0; }

} // namespace

void incassoPagina(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    const std::optional<Aperto> a = documento(db, libro, x[1]);
    if (!a)
        return;
    const Currency c = importo(*a, x[2]);
    // An invoice's refund is the page's only on an invoice (a credit note's page pays out anyway).
    const bool rimborso = a->credito && a->tipo == QLatin1String("VF");
    const bool banca = x[4] % 3 == 2;
    const bool avvenuto = pagina(db, a, c, rimborso, x[3] % 2 == 1, banca);
    nelLibro(db, libro, *a, c, rimborso, avvenuto, S("pagina"), ultimaRegistrazione(db), banca);
}

void incassoGiornale(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    const std::optional<Aperto> a = documento(db, libro, x[1]);
    if (!a)
        return;
    const Currency c = importo(*a, x[2]);
    const bool banca = x[5] % 3 == 2;
    const bool avvenuto = giornale(db, a, c, x, banca);
    nelLibro(db, libro, *a, c, rimborsoGiornale(*a, x), avvenuto, S("giornale"), ultimaRegistrazione(db), banca);
}

void incassoSu(db::Database& db, libro::Libro& libro, const libro::Chiave& k, quint32 quanto, bool giornale) {
    const std::optional<Aperto> a = documento(db, libro, 0, &k);
    if (!a || a->residuo.isZero())
        return;
    const Currency c = quanto == 0 ? a->residuo : quanto == 1 ? a->residuo + Currency::fromRaw(100) : importo(*a, quanto);
    // (in the journal the item taken from the card, the party's line beside the cash)
    const std::array<quint32, 6> y{0, 0, 0, 1, 0, 0};
    const bool rimborso = giornale ? rimborsoGiornale(*a, y) : a->credito && a->tipo == QLatin1String("VF");
    const int prima = righeGiornale(db);
    const bool avvenuto = giornale ? casuali::giornale(db, a, c, y) : pagina(db, a, c, rimborso);
    nelLibro(db, libro, *a, c, rimborso, avvenuto, giornale ? S("giornale") : S("pagina"), ultimaRegistrazione(db));
    if (!avvenuto && righeGiornale(db) != prima)
        throw std::runtime_error("incasso rifiutato ma registrato");
}

void incassoOltre(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    const std::optional<Aperto> a = documento(db, libro, x[1]);
    if (!a)
        return;
    // Above what is left by the ledger and by the archive alike (a fault awaiting its mend may
    // part them by a cent).
    Currency resta = a->residuo;
    if (a->nelLibro) {
        const posting::partite::SaldoDocumento saldo = posting::partite::saldoDocumento(db, a->numero, a->parte, a->conto, a->tipo);
        resta = std::max(resta, saldo.residuo());
    }
    const Currency oltre = resta + Currency::fromRaw(100LL * (1 + x[2] % 2000));
    // Refused whatever the road: the party's credit given back from the open items at most whole.
    const int prima = db.scalar(S("/* scelta della prova */ SELECT COUNT(*) FROM vlm_01m")).toInt();
    const bool pag = x[5] % 2;
    const bool banca = x[0] % 3 == 2;
    const bool avvenuto = pag ? pagina(db, a, oltre, false, false, banca) : giornale(db, a, oltre, x, banca);
    nelLibro(db, libro, *a, oltre, pag ? false : rimborsoGiornale(*a, x), avvenuto, pag ? S("pagina") : S("giornale"));
    if (db.scalar(S("/* scelta della prova */ SELECT COUNT(*) FROM vlm_01m")).toInt() != prima)
        throw std::runtime_error("incasso oltre il residuo registrato");
}

void incassoDdt(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    struct Nota {
        qint64 operazione;
        QString cliente, numero;
        Currency dovuto;
        bool fatturata;
    };
    std::vector<Nota> note;
    // What its goods not invoiced charge (its header's total and expenses) less what the
    // customer's lines of its collections took; invoiced, when its header names the invoice or
    // no row of goods is left open.
    db::Recordset h = db.openRecordset(
        S("/* scelta della prova */ SELECT T.OPERAZIONE, T.CLIFOR, TRIM(T.BOLLA) AS BOLLA, ROUND(IFNULL(T.TOTALEL, 0), 2) + "
          "IFNULL(T.SPESETRA, 0) + IFNULL(T.SPESEFAT, 0) + IFNULL(T.SPESEESE, 0) - IFNULL((SELECT SUM(CASE M.SEZIONE WHEN "
          "'A' THEN M.IMPORTODOC ELSE -M.IMPORTODOC END) FROM vlm_01m M WHERE M.OPERMOMA = T.OPERAZIONE AND "
          "M.TIPOMOMA = T.TIPO AND M.TCLIFOR = 'C' AND IFNULL(M.DAMAGAZZ, 0) = 0), 0) AS DOVUTO, "
          "IFNULL(T.OPEFATDIF, 0) <> 0 OR (EXISTS (SELECT 1 FROM vlm_01cb C WHERE C.OPERAZIONE = T.OPERAZIONE AND "
          "C.TIPO = T.TIPO AND IFNULL(C.CODICE, '') <> '' AND IFNULL(C.TQUA, '') NOT IN ('CD', 'DC')) AND NOT EXISTS "
          "(SELECT 1 FROM vlm_01cb C WHERE C.OPERAZIONE = T.OPERAZIONE AND C.TIPO = T.TIPO AND IFNULL(C.CODICE, '') <> '' "
          "AND IFNULL(C.TQUA, '') NOT IN ('CD', 'DC') AND IFNULL(C.OPE_ACQU, 0) = 0 AND IFNULL(C.OPEFATDIF, 0) = 0)) AS "
          "FATTURATA FROM vlm_01tb T WHERE T.TIPO = 'VF' AND T.TCLIFOR = 'C' AND TRIM(IFNULL(T.BOLLA, '')) NOT IN ('', '0') "
          "ORDER BY T.OPERAZIONE"));
    for (; !h.EOF_(); h.MoveNext())
        note.push_back({h[S("OPERAZIONE")].toLong(), h[S("CLIFOR")].str(), h[S("BOLLA")].str(), h[S("DOVUTO")].cur(),
                        h[S("FATTURATA")].toLong() != 0});
    if (note.empty())
        return;
    const Nota& n = note[x[1] % note.size()];
    // What the ledger says of it: what it owes, whether its goods are all invoiced.
    const libro::Chiave k{S("vlm_01tb"), n.operazione, S("VF")};
    libro::Documento* l = libro.trova(k);
    const bool nelLibro = l && l->fuori.isEmpty();
    if (!nelLibro)
        libro.escludi(k, S("incasso di una bolla fuori dal libro"));
    bool fatturataNelLibro = false;
    Currency dovuto = n.dovuto;
    if (nelLibro) {
        qint64 merci = 0, aperte = 0;
        for (const auto& [r, riga] : l->righe) {
            ++merci;
            aperte += libro.aperta(k, r) > 0 ? 1 : 0;
        }
        fatturataNelLibro = l->fatturataIn != 0 || (merci > 0 && aperte == 0);
        if (fatturataNelLibro != n.fatturata)
            libro.esito(k, fatturataNelLibro, n.fatturata, S("bolla fatturata"));
        dovuto = std::max(dovuto, Currency::fromRaw(100 * libro.residuo(*l)));
    }
    const bool oltre = n.fatturata || fatturataNelLibro || x[2] % 3 == 0;
    Currency c = Currency::fromRaw(100LL * (1 + x[3] % 2000));
    if (oltre)
        c += dovuto > Currency() ? dovuto : Currency();
    else if (n.dovuto <= Currency())
        return;
    else if (c > n.dovuto)
        c = n.dovuto;
    sales::Documento d = sales::Documento::perProgramma(S("VENDITE_B"), S("VF"), S("vlm_01tb"), S("vlm_01cb"), {});
    d.operazione = n.operazione;
    sales::Pagamento p;
    p.TIPOpagamento = S("C");
    p.TXTpIMP = testo(c);
    p.txtdatapag = S("20/03/2024");
    p.txtCODcli = n.cliente;
    p.numeroDocumento = n.numero;
    p.txtdesope = S("Incasso");
    const int prima = db.scalar(S("/* scelta della prova */ SELECT COUNT(*) FROM vlm_01m")).toInt();
    const bool registrato = sales::REGISTRApagamento(db, d, p).registrato;
    if (nelLibro) {
        const libro::Cent cent = c.raw() / 100;
        libro.esito(k, !fatturataNelLibro && cent > 0 && cent <= libro.residuo(*l), registrato, S("pagina della bolla di ") + testo(c));
        if (registrato)
            libro.denaro(k, libro::Mezzo::Contanti, cent, S("pagina"), ultimaRegistrazione(db));
    }
    if (oltre && (registrato || db.scalar(S("/* scelta della prova */ SELECT COUNT(*) FROM vlm_01m")).toInt() != prima))
        throw std::runtime_error(n.fatturata ? "incasso registrato su una bolla fatturata"
                                             : "incasso oltre il dovuto della bolla registrato");
}

void cambioIncasso(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x) {
    // The collections and payments: journal entries linked to a document, and the payment
    // page's entries of numbered documents: those with a line on the cash or card account, the
    // only ones its list lets go (a document's own entry has its party line too).
    struct Voce {
        qint64 numero;
        bool giornale;
        QString tipo;
    };
    std::vector<Voce> voci;
    db::Recordset m = db.openRecordset(
        S("/* scelta della prova */ SELECT DISTINCT M.OPERAZIONE, CASE WHEN IFNULL(M.OPEMAGACOLLE, 0) <> 0 THEN 1 ELSE 0 END AS G, "
          "UPPER(M.TIPOMOMA) AS TIPO FROM vlm_01m M WHERE M.TCLIFOR IN ('C', 'F') AND (IFNULL(M.OPEMAGACOLLE, 0) <> 0 OR "
          "(M.TIPORIGA = 'P' AND UPPER(M.TIPOMOMA) IN ('VF', 'NC') AND EXISTS (SELECT 1 FROM vlm_01t T WHERE "
          "T.OPERAZIONE = M.OPERMOMA AND T.TIPO = M.TIPOMOMA AND IFNULL(T.FAT, '') NOT IN ('', '0')) AND EXISTS (SELECT 1 "
          "FROM vlm_01m K WHERE K.OPERAZIONE = M.OPERAZIONE AND K.TCLIFOR = 'O' AND K.CONTO IN (?, ?)))) "
          "ORDER BY M.OPERAZIONE"),
        {ctx().CONTOcassa, ctx().CONTOpos});
    for (; !m.EOF_(); m.MoveNext())
        voci.push_back({m[S("OPERAZIONE")].toLong(), m[S("G")].toInt() != 0, m[S("TIPO")].str()});
    if (voci.empty())
        return;
    const Voce& v = voci[x[1] % voci.size()];
    // The money the ledger holds of the registration: deleted, it goes; changed, it follows.
    libro::Chiave k;
    libro::Denaro* soldi = nullptr;
    const bool noto = libro.registrata(v.numero, &k, &soldi);
    libro::Documento* d = noto && k.operazione != 0 ? libro.trova(k) : nullptr;
    if (!noto || (d && !d->fuori.isEmpty())) {
        // (one the ledger did not see posted: its documents leave it)
        for (db::Recordset rs = db.openRecordset(S("/* scelta della prova */ SELECT DISTINCT OPERMOMA, UPPER(TIPOMOMA) FROM vlm_01m "
                                                   "WHERE OPERAZIONE = ? AND IFNULL(OPERMOMA, 0) <> 0 UNION SELECT DISTINCT "
                                                   "OPEMAGACOLLE, UPPER(TIPOMOMA) FROM vlm_01m WHERE OPERAZIONE = ? AND "
                                                   "IFNULL(OPEMAGACOLLE, 0) <> 0"),
                                                 {v.numero, v.numero});
             !rs.EOF_(); rs.MoveNext())
            // (a delivery note's collection names its operation as an invoice's does)
            for (const QString& testata : {S("vlm_01t"), S("vlm_01tb")})
                if (const libro::Chiave c{testata, rs.field(0).toLong(), rs.field(1).str()}; testata == QLatin1String("vlm_01t") || libro.trova(c))
                    libro.escludi(c, S("incasso fuori dal libro cambiato"));
        libro.escludi({S("vlm_01t"), 0, S("VF")}, S("incasso fuori dal libro cambiato"));
        soldi = nullptr;
    }
    if (d)
        libro.tocca(k);
    const auto togli = [&] {
        if (soldi)
            libro.togli(v.numero);
    };
    if (!v.giornale) {
        posting::OperazioneDaEliminare o;
        o.programma = S("ELIMINA-INCASSO");
        o.operazione = v.numero;
        o.tipo = v.tipo;
        o.restituiscePagato = true;
        if (posting::ELIMINAoperazione(db, o, true))
            togli();
        return;
    }
    if (x[2] % 3 == 0) {
        posting::OperazioneDaEliminare o;
        o.programma = S("COGE");
        o.operazione = v.numero;
        if (posting::ELIMINAoperazione(db, o, true))
            togli();
        return;
    }
    // The amount changed on both lines of the entry.
    std::optional<accounting::MovimentoMemorizzato> e = accounting::LEGGEmovimento(db, v.numero);
    if (!e || e->righe.size() != 2)
        return;
    const Currency prima = Currency::parse(e->righe[0][accounting::COL_IMPORTOCONF]);
    const Currency dopo = Currency::fromRaw(std::max<qint64>(prima.raw() / 100 * (1 + x[3] % 15) / 10, 1) * 100);
    for (accounting::RigaLista& r : e->righe)
        r[accounting::COL_IMPORTO] = r[accounting::COL_IMPORTOCONF] = accounting::importoRiga(dopo);
    accounting::Salvataggio s;
    s.nuovo = false;
    s.operazione = v.numero;
    s.righe = e->righe;
    bool salvata = true;
    try {
        accounting::SALVAregistrazione(db, s);
    } catch (const posting::PostingRefused&) {
        salvata = false;
    }
    // A line changed is weighed as it will stand against what is left without it, as a new one: a
    // collection within what is left, a refund (the line on the document's own side) within what
    // is owed back. The ledger's money follows.
    if (soldi && d) {
        const bool nota = libro::Libro::uscita(*d);
        const libro::Cent nuovo = soldi->importo < 0 ? -(dopo.raw() / 100) : dopo.raw() / 100;
        // (what a line takes off what is left: a credit note's money out settles it)
        const auto cala = [&](libro::Cent importo) { return nota ? -importo : importo; };
        // (a voucher an invoice took that the line's money alone kept open: closed without it)
        libro::Documento senzaLinea = *d;
        senzaLinea.denaro.erase(senzaLinea.denaro.begin() + (soldi - d->denaro.data()));
        const libro::Cent senza = libro.chiuso(db, senzaLinea) ? 0 : libro.residuo(*d) + cala(soldi->importo), c = cala(nuovo);
        const bool atteso = senza > 0 ? c > 0 && c <= senza : senza < 0 && c < 0 && c >= senza;
        libro.esito(k, atteso, salvata, S("incasso cambiato in ") + testo(dopo));
        if (salvata)
            soldi->importo = nuovo;
    } else if (soldi && salvata) {
        // (a journal collection of a deleted document, on the party's account: no document weighs
        // it; its money follows)
        soldi->importo = soldi->importo < 0 ? -(dopo.raw() / 100) : dopo.raw() / 100;
    }
}

} // namespace velmo::testing::casuali
