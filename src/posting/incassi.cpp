#include "posting/incassi.h"

#include "platform/dialogs.h"
#include "posting/differenza_documento.h"
#include "posting/partite_documento.h"
#include "posting/tipi.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace velmo::posting::incassi {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }
QString cifra(Currency c) { return vb::Format(c, S("0.00")); }

// What a document owes, as the cap weighs it.
struct Stato {
    enum class Genere { Partita, Banco, Prenotazione, Bolla, Senza };
    Genere genere = Genere::Senza;
    QString nome;       // how the messages name it: its number, or its operation
    QString lato;       // the side its party is charged on
    Currency dovuto;    // left to collect on that side; below nothing the party's credit
    Currency cauzione;  // a booking's deposit in hand
    QString chiuso;     // a refusal whatever the amount (a delivery note invoiced)
    std::function<QString()> nomina; // the name by the document's number, looked up for a message alone
    QString nominato() const { return nomina ? nomina() : nome; }
};

QString latoProprio(const QString& tipo) {
    const QString t = tipo.trimmed().toUpper();
    return t == QLatin1String("NC") || t == QLatin1String("AM") ? S("A") : S("D");
}

// The open item under number `documento` of kind `tipo` on the party's account.
Stato partita(db::Database& db, const QString& documento, const QString& parte, const QString& conto,
              const QString& tipo, const QString& lato, qint64 esclusa) {
    Stato s;
    s.genere = Stato::Genere::Partita;
    s.nome = S("del documento ") + documento;
    s.lato = lato;
    const partite::SaldoDocumento saldo = partite::saldoDocumento(db, documento, parte, conto, tipo, esclusa);
    s.dovuto = lato == QLatin1String("D") ? saldo.dare - saldo.avere : saldo.avere - saldo.dare;
    return s;
}

// Why an operation invoiced into operation `fattura` (0 for none) takes nothing: that one collects.
QString fatturata(const Incasso& i, qint64 fattura) {
    if (fattura == 0 || fattura == i.operazione)
        return {};
    return S("Attenzione : Impossibile aggiungere movimenti contabili, operazione già fatturata (operazione di magazzino "
             "%1).")
        .arg(fattura);
}

// Why a document takes nothing whatever the amount: its goods are on an invoice, whose open
// item collects. "" when it takes what it owes.
QString fatturato(db::Database& db, const Incasso& i, const QString& tabella, const QString& tipo) {
    if (tabella == QLatin1String("vlm_01tb")) {
        if (tipo != QLatin1String("VF"))
            return {};
        qint64 fattura = db.scalar(S("SELECT IFNULL(OPEFATDIF, 0) FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ?"),
                                   {i.operazione, tipo})
                             .toLongLong();
        if (fattura == i.operazione)
            fattura = 0;
        if (fattura == 0) {
            // Every row of goods held by an invoice: none left open.
            db::Recordset r = db.openRecordset(
                S("SELECT MAX(CASE WHEN IFNULL(OPE_ACQU, 0) = 0 AND IFNULL(OPEFATDIF, 0) = 0 THEN 1 ELSE 0 END) AS APERTA, "
                  "MAX(CASE WHEN IFNULL(OPE_ACQU, 0) NOT IN (0, OPERAZIONE) THEN OPE_ACQU WHEN IFNULL(OPEFATDIF, 0) NOT IN "
                  "(0, OPERAZIONE) THEN OPEFATDIF ELSE 0 END) AS PRESA FROM vlm_01cb WHERE OPERAZIONE = ? AND TIPO = ? AND "
                  "IFNULL(CODICE, '') <> '' AND IFNULL(TQUA, '') NOT IN ('CD', 'DC')"),
                {i.operazione, tipo});
            if (!r.EOF_() && r[S("APERTA")].toLong() == 0)
                fattura = r[S("PRESA")].toLong();
        }
        if (fattura == 0)
            return {};
        return S("Attenzione : Impossibile aggiungere movimenti contabili, ddt già fatturato (operazione di magazzino %1).")
            .arg(fattura);
    }
    // An operation's header tells it with what it owes (perOperazione).
    return {};
}

// How the messages name a document: by its number where it has one, else by its operation.
QString nomeDi(Stato::Genere genere, qint64 operazione, const QString& numero) {
    const bool perNumero = !numero.isEmpty() && (genere == Stato::Genere::Partita || genere == Stato::Genere::Bolla);
    return perNumero ? S("del documento ") + numero : S("dell'operazione ") + QString::number(operazione);
}

// What a document owes, as the one statement gives it (posting/differenza_documento.h), with the
// words its messages name it by.
Stato stato(const DatiDovuto& d, qint64 operazione, const QString& numero) {
    Stato s;
    const QString tipo = d.tipo;
    const bool operazioneVendita = d.tabella == QLatin1String("vlm_01t") && tipo == QLatin1String("VF");
    if (operazioneVendita && d.menu == QLatin1String("VP"))
        s.genere = Stato::Genere::Prenotazione;
    else if (operazioneVendita && d.menu == QLatin1String("VB"))
        s.genere = Stato::Genere::Banco;
    else if (d.tabella == QLatin1String("vlm_01tb") && !d.entrata)
        s.genere = Stato::Genere::Bolla;
    else
        s.genere = d.entrata ? Stato::Genere::Partita : Stato::Genere::Senza;
    s.nome = nomeDi(s.genere, operazione, numero);
    s.lato = latoProprio(tipo);
    s.dovuto = dovuto(d);
    s.cauzione = d.cauzione;
    return s;
}

// The number a document's messages name it by: the one its own entry names on the party's
// account, or a delivery note's own.
QString numeroDi(db::Database& db, const DatiDovuto& d, qint64 operazione, const QString& parte, const QString& conto) {
    const QString numero =
        db.scalar(S("SELECT TRIM(IFNULL(DOCUMENTO, '')) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND +TCLIFOR = ? "
                    "AND +CONTO = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND (DAMAGAZZ = 1 OR "
                    "MOVFAT = 1) ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
                  {operazione, d.tipo, parte, conto})
            .toString();
    if (!numero.isEmpty() || d.tabella != QLatin1String("vlm_01tb"))
        return numero;
    return db.scalar(S("SELECT TRIM(IFNULL(BOLLA, '')) FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ?"), {operazione, d.tipo})
        .toString();
}

// What of a booking's deposit in hand passed with its money to invoice `fattura`: the deposits
// paid less those used, on the lines moved there.
Currency cauzionePassata(db::Database& db, qint64 operazione, const QString& tipo, qint64 fattura) {
    return Currency::fromVariant(db.scalar(
        S("SELECT SUM(CASE WHEN UPPER(TRIM(IFNULL(TIPOAUTOMATISMO, ''))) = 'CV' THEN CASE UPPER(TRIM(IFNULL(SEZIONE, ''))) "
          "WHEN 'D' THEN IMPORTODOC WHEN 'A' THEN -IMPORTODOC ELSE 0 END WHEN UPPER(TRIM(IFNULL(SEZIONE, ''))) = 'D' THEN "
          "-IMPORTODOC ELSE 0 END) FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND EXOPERMOMA = ? AND "
          "UPPER(TRIM(IFNULL(TCLIFOR, ''))) = 'O' AND UPPER(TRIM(IFNULL(TIPOAUTOMATISMO, ''))) IN ('CV', 'CU', 'CT', 'CA')"),
        {fattura, tipo, operazione}));
}

// A document by its operation; without `nominato` its messages' name is not looked up.
std::optional<Stato> perOperazione(db::Database& db, const Incasso& i, qint64 esclusa, bool nominato = true) {
    const QString tipo = i.tipo.trimmed().toUpper();
    const QString tabella = i.testata.trimmed().isEmpty() ? S("vlm_01t") : i.testata.trimmed().toLower();
    const auto chiusa = [](const QString& perche) {
        Stato s;
        s.chiuso = perche;
        return s;
    };
    // An operation's header tells in the statement of what it owes whether it was invoiced.
    const bool operazione = tabella == QLatin1String("vlm_01t");
    if (!operazione)
        if (const QString chiuso = fatturato(db, i, tabella, tipo); !chiuso.isEmpty())
            return chiusa(chiuso);
    const std::optional<DatiDovuto> d = datiDovuto(db, {tabella, i.operazione, tipo}, esclusa);
    if (!d)
        return std::nullopt;
    // A voucher invoiced into another document still asks on its own what no invoice takes (its
    // expenses, a booking's goods delivered or booked after): its page collects that, and only
    // that. Its goods without an entry of its own (the reduced edition moves its lines) are the
    // invoice's; the deposit that went with its money to the invoice is no longer in its hand.
    const bool preso = operazione && d->fattura != 0 && d->fattura != i.operazione;
    DatiDovuto proprio = *d;
    if (preso)
        proprio.totale = Currency();
    if (preso && !proprio.cauzione.isZero())
        proprio.cauzione -= cauzionePassata(db, i.operazione, tipo, d->fattura);
    Stato s = stato(proprio, i.operazione, QString());
    if (preso && s.dovuto <= Currency())
        return chiusa(fatturata(i, d->fattura));
    if (nominato)
        s.nomina = [&db, d = *d, operazione = i.operazione, parte = i.parte.trimmed().toUpper(), conto = i.conto,
                    genere = s.genere] {
            return nomeDi(genere, operazione, numeroDi(db, d, operazione, parte, conto));
        };
    return s;
}

// The open items a journal line naming `documento` may settle: one of each kind the number is
// a document's on the account (an invoice and a credit note may share one), each owing what
// its documents of that kind owe (one whose rows were all taken back still names it, its entry
// at nothing: it owes back what it was paid); an item whose document is gone from the headers
// owes what its movements by number leave.
std::vector<std::pair<QString, Stato>> perNumero(db::Database& db, const Incasso& i, qint64 esclusa) {
    std::vector<std::pair<QString, Stato>> out;
    const QString parte = i.parte.trimmed().toUpper();
    const QString tipo = i.tipo.trimmed().toUpper();
    QString sql = S("SELECT UPPER(TIPOMOMA) AS TIPO, UPPER(IFNULL(SEZIONE, '')) AS SEZ, IFNULL(OPERMOMA, 0) AS OP FROM "
                    "vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND "
                    "(DAMAGAZZ = 1 OR MOVFAT = 1) AND UPPER(TIPOMOMA) IN (?, ?)");
    QVariantList valori{i.documento, parte, i.conto, parte == QLatin1String("C") ? S("VF") : S("AM"),
                        parte == QLatin1String("C") ? S("NC") : S("BF")};
    if (!tipo.isEmpty()) {
        sql += S(" AND UPPER(TIPOMOMA) = ?");
        valori << tipo;
    }
    if (esclusa != 0) {
        sql += S(" AND OPERAZIONE <> ?");
        valori << esclusa;
    }
    db::Recordset m = db.openRecordset(sql + S(" ORDER BY OPERAZIONE, NUMRIGA"), valori);
    struct Voce {
        QString lato;
        std::vector<qint64> operazioni;
    };
    std::map<QString, Voce> voci;
    for (; !m.EOF_(); m.MoveNext()) {
        Voce& v = voci.try_emplace(m[S("TIPO")].str(), Voce{m[S("SEZ")].str(), {}}).first->second;
        const qint64 op = m[S("OP")].toLong();
        if (std::find(v.operazioni.begin(), v.operazioni.end(), op) == v.operazioni.end())
            v.operazioni.push_back(op);
    }
    for (const auto& [k, v] : voci) {
        Stato s;
        s.genere = Stato::Genere::Partita;
        s.nome = S("del documento ") + i.documento;
        s.lato = v.lato;
        bool trovati = true;
        for (qint64 op : v.operazioni) {
            const std::optional<DatiDovuto> e = op == 0 ? std::nullopt : datiDovuto(db, {QString(), op, k}, esclusa);
            if (!e) {
                trovati = false;
                break;
            }
            s.dovuto += dovuto(*e);
        }
        if (!trovati)
            s = partita(db, i.documento, parte, i.conto, k, v.lato, esclusa);
        out.emplace_back(k, s);
    }
    return out;
}

} // namespace

Incasso dellaPagina(qint64 operazione, const QString& tipo, const QString& testata, const QString& documento,
                    const QString& parte, const QString& conto, const QString& sezione, Currency importo) {
    Incasso i;
    i.operazione = operazione;
    i.tipo = tipo;
    i.testata = testata;
    i.documento = documento;
    i.parte = parte;
    i.conto = conto;
    i.sezione = sezione;
    i.importo = importo;
    return i;
}

Currency residuo(db::Database& db, qint64 operazione, const QString& tipo, const QString& testata) {
    Incasso i;
    i.operazione = operazione;
    i.tipo = tipo;
    i.testata = testata;
    // The amount alone: the party and number only name the document in a message.
    const std::optional<Stato> s = perOperazione(db, i, 0, false);
    return s ? s->dovuto : Currency();
}

QString rifiuto(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa) {
    // What the lines before took of each document, less what they gave back; what they used of
    // its deposit.
    using Chiave = std::tuple<qint64, QString, QString, QString, QString>;
    std::map<Chiave, Currency> presi, cauzioni;
    for (const Incasso& i : incassi) {
        const QString parte = i.parte.trimmed().toUpper();
        // A page's collection of nothing would write lines of 0,00.
        if (i.importo.isZero() && i.riga == 0 && i.operazione != 0)
            return S("Attenzione: Non è stato digitato l'importo.");
        if (i.importo.isZero() || i.buono || (parte != QLatin1String("C") && parte != QLatin1String("F")))
            continue;
        std::vector<std::pair<QString, Stato>> stati;
        if (i.operazione != 0) {
            if (std::optional<Stato> s = perOperazione(db, i, esclusa))
                stati.emplace_back(i.tipo.trimmed().toUpper(), *s);
        } else if (!i.documento.trimmed().isEmpty()) {
            stati = perNumero(db, i, esclusa);
        }
        const QString importo = cifra(i.importo);
        for (auto& [tipo, s] : stati) {
            if (!s.chiuso.isEmpty())
                return s.chiuso;
            const Chiave k{i.operazione, i.operazione != 0 ? QString() : i.documento, parte, i.conto.toUpper(), tipo};
            // A deposit used, or a deposit paid below nothing (given back), takes at most the
            // deposit in hand.
            if (i.usoCauzione || (i.versamento && i.importo < Currency())) {
                const Currency presa = i.usoCauzione ? i.importo : -i.importo;
                Currency& usata = cauzioni[k];
                if (presa > s.cauzione - usata)
                    return S("Attenzione: Importo digitato maggiore della cauzione versata.");
                usata += presa;
                continue;
            }
            // A line on the document's own side gives back (a refund, a negative collection): it
            // may take back at most what the document owes the party; one on the other side
            // settles, at most what is left. Either way what is owed never crosses nothing.
            const bool proprio = i.sezione.trimmed().toUpper() == s.lato;
            const Currency movimento = proprio ? -i.importo : i.importo;
            Currency& preso = presi[k];
            const Currency resto = s.dovuto - preso;
            preso += movimento;
            if (movimento > Currency() ? movimento <= resto : resto - movimento <= Currency())
                continue;
            if (movimento < Currency()) {
                const Currency credito = resto < Currency() ? -resto : Currency();
                if (i.riga > 0)
                    return S("Attenzione: l'importo della riga %1 (%2) supera il credito %3 (%4): la registrazione non è "
                             "stata salvata.")
                        .arg(i.riga)
                        .arg(importo, s.nominato(), cifra(credito));
                return S("Attenzione: l'importo %1 supera il credito %2 (%3): il pagamento non è stato registrato.")
                    .arg(importo, s.nominato(), cifra(credito));
            }
            if (s.genere == Stato::Genere::Prenotazione && resto.isZero())
                return S("Attenzione: operazione già chiusa.");
            if (s.genere == Stato::Genere::Prenotazione && resto < Currency())
                return S("Attenzione: operazione a ns debito, utilizzare altro tipo di pagamento.");
            if (s.genere == Stato::Genere::Banco && resto <= Currency())
                return S("Attenzione: Operazione già chiusa.");
            if (i.riga > 0)
                return S("Attenzione: l'importo della riga %1 (%2) supera il residuo %3 (%4): la registrazione non è "
                         "stata salvata.")
                    .arg(i.riga)
                    .arg(importo, s.nominato(), cifra(resto));
            return S("Attenzione: l'importo %1 supera il residuo %2 (%3): il pagamento non è stato registrato.")
                .arg(importo, s.nominato(), cifra(resto));
        }
    }
    return {};
}

void controlla(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa) {
    const QString testo = rifiuto(db, incassi, esclusa);
    if (testo.isEmpty())
        return;
    MsgBox(testo, dialogs::vbOKOnly);
    throw PostingRefused(testo);
}

namespace {

// The cap, before any card is read: a refused write reads nothing more.
const std::vector<Incasso>& pesati(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa) {
    controlla(db, incassi, esclusa);
    return incassi;
}

// The documents whose cards the collections are on: the one each settles by its operation, or
// those under the number a journal line names; and those the stored lines of the entry changed.
std::vector<TestataBloccabile> documenti(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa) {
    std::vector<TestataBloccabile> out;
    for (const Incasso& i : incassi) {
        if (i.operazione != 0)
            out.push_back({i.testata, i.operazione, i.tipo.trimmed().toUpper()});
        else
            for (const TestataBloccabile& t : documentiDelNumero(db, i.documento, i.parte, i.conto))
                out.push_back(t);
    }
    if (esclusa != 0)
        for (const TestataBloccabile& t : documentiDelleLinee(db, S("OPERAZIONE = ?"), {esclusa}))
            out.push_back(t);
    return out;
}

} // namespace

Scrittura::Scrittura(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa)
    : carte_(db, documenti(db, pesati(db, incassi, esclusa), esclusa)) {}

Scrittura::Scrittura(db::Database& db, Pesati, const std::vector<Incasso>& incassi)
    : carte_(db, documenti(db, incassi, 0)) {}

Scrittura::Scrittura(db::Database& db, Pesati, const std::vector<Incasso>& incassi, Nuova n)
    : carte_(db, documenti(db, incassi, 0), DifferenzaInCorso::RegistrazioneNuova{0, true, n.letta}) {}

Scrittura::Scrittura(db::Database& db, const QString& dove, const QVariantList& valori)
    : carte_(db, documentiDelleLinee(db, dove, valori)) {}

} // namespace velmo::posting::incassi
