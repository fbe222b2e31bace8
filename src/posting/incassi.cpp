#include "posting/incassi.h"

#include "platform/dialogs.h"
#include "posting/incasso_vendita.h"
#include "posting/partite_documento.h"
#include "posting/tipi.h"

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
};

QString latoProprio(const QString& tipo) {
    const QString t = tipo.trimmed().toUpper();
    return t == QLatin1String("NC") || t == QLatin1String("AM") ? S("A") : S("D");
}

Currency campo(const db::Recordset& r, const char* nome) { return r.EOF_() ? Currency() : r[S(nome)].cur(); }

// The lines of `documento`'s own operation (and those linked to it) on the party's account, in
// the party's own side less the other: what an operation whose own row names no number owes.
Currency dovutoDelleRighe(db::Database& db, qint64 operazione, const QString& tipo, const QString& parte,
                          const QString& conto, const QString& lato, qint64 esclusa) {
    db::Recordset m = db.openRecordset(
        S("SELECT UPPER(IFNULL(SEZIONE, '')) AS SEZ, IMPORTODOC FROM vlm_01m WHERE rowid IN (SELECT rowid FROM vlm_01m "
          "WHERE OPERMOMA = ?1 AND TIPOMOMA = ?2 AND IFNULL(OPEMAGACOLLE, 0) = 0 UNION SELECT rowid FROM vlm_01m WHERE "
          "OPEMAGACOLLE = ?1 AND UPPER(IFNULL(TIPOMOMA, '')) IN (?2, '')) AND TCLIFOR = ?3 AND CONTO = ?4 AND "
          "IFNULL(IMPORTODOC, 0) <> 0 AND OPERAZIONE <> ?5"),
        {operazione, tipo, parte, conto, esclusa});
    Currency d;
    for (; !m.EOF_(); m.MoveNext())
        d += m[S("SEZ")].str() == lato ? m[S("IMPORTODOC")].cur() : -m[S("IMPORTODOC")].cur();
    return d;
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

// A booking: its delivered rows' charge and its booked goods and used copies, less what the
// customer gave (the payments' lines as its account lists them, a deposit paid apart, which the
// deposit in hand counts once; the voucher, the coupons, the used books taken when counted).
Stato prenotazione(db::Database& db, qint64 operazione, const QString& tipo, qint64 esclusa) {
    Stato s;
    s.genere = Stato::Genere::Prenotazione;
    s.nome = S("dell'operazione ") + QString::number(operazione);
    s.lato = S("D");
    db::Recordset h = db.openRecordset(
        S("SELECT TOTALEL, TOTALEP, TOTALEPU, ACCONPREN, TOTALEB, VALCEDVERSATI, TOTALEAU, "
          "UPPER(IFNULL(USATOCONTABILIZZATO, '')) AS USATO FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
        {operazione, tipo});
    Currency dato = campo(h, "TOTALEB") + campo(h, "VALCEDVERSATI") + campo(h, "ACCONPREN");
    if (!h.EOF_() && h[S("USATO")].str() == QLatin1String("S"))
        dato += campo(h, "TOTALEAU");
    db::Recordset m = db.openRecordset(
        S("SELECT SEZIONE, IMPORTODOC, UPPER(IFNULL(TIPOAUTOMATISMO, '')) AS AUT FROM vlm_01m WHERE OPERMOMA = ? AND "
          "TIPOMOMA = ? AND UPPER(IFNULL(TCLIFOR, '')) = 'O' AND UPPER(IFNULL(TIPORIGA, '')) = 'P' AND "
          "UPPER(IFNULL(DAVISUALIZZARE, '')) = 'S' AND IFNULL(IMPORTODOC, 0) <> 0 AND OPERAZIONE <> ?"),
        {operazione, tipo, esclusa});
    for (; !m.EOF_(); m.MoveNext()) {
        const QString sezione = m[S("SEZIONE")].str();
        if (sezione == QLatin1String("D") && m[S("AUT")].str() != QLatin1String("CV"))
            dato += m[S("IMPORTODOC")].cur();
        else if (sezione == QLatin1String("A"))
            dato -= m[S("IMPORTODOC")].cur();
    }
    s.cauzione = campo(h, "ACCONPREN");
    s.dovuto = campo(h, "TOTALEL").round(2) + campo(h, "TOTALEP") + campo(h, "TOTALEPU") - dato;
    return s;
}

// A customer's delivery note: its goods not invoiced less what it collected; one whose goods
// are on an invoice has nothing to collect, its invoice's item has.
Stato bolla(db::Database& db, qint64 operazione, const QString& tipo, const QString& parte, const QString& conto) {
    Stato s;
    s.genere = Stato::Genere::Bolla;
    s.lato = latoProprio(tipo);
    db::Recordset h = db.openRecordset(
        S("SELECT TOTALEL, SPESETRA, SPESEFAT, SPESEESE, IFNULL(OPEFATDIF, 0) AS OPEFATDIF, TRIM(IFNULL(BOLLA, '')) AS "
          "BOLLA FROM vlm_01tb WHERE OPERAZIONE = ? AND TIPO = ?"),
        {operazione, tipo});
    s.nome = S("del documento ") + (h.EOF_() || h[S("BOLLA")].str().isEmpty() ? QString::number(operazione)
                                                                                : h[S("BOLLA")].str());
    qint64 fattura = h.EOF_() ? 0 : h[S("OPEFATDIF")].toLong();
    if (fattura == operazione)
        fattura = 0;
    if (fattura == 0) {
        // Every row of goods held by an invoice: none left open.
        db::Recordset r = db.openRecordset(
            S("SELECT MAX(CASE WHEN IFNULL(OPE_ACQU, 0) = 0 AND IFNULL(OPEFATDIF, 0) = 0 THEN 1 ELSE 0 END) AS APERTA, "
              "MAX(CASE WHEN IFNULL(OPE_ACQU, 0) NOT IN (0, OPERAZIONE) THEN OPE_ACQU WHEN IFNULL(OPEFATDIF, 0) NOT IN "
              "(0, OPERAZIONE) THEN OPEFATDIF ELSE 0 END) AS PRESA FROM vlm_01cb WHERE OPERAZIONE = ? AND TIPO = ? AND "
              "IFNULL(CODICE, '') <> '' AND IFNULL(TQUA, '') NOT IN ('CD', 'DC')"),
            {operazione, tipo});
        if (!r.EOF_() && r[S("APERTA")].toLong() == 0)
            fattura = r[S("PRESA")].toLong();
    }
    if (fattura != 0) {
        s.chiuso = S("Attenzione : Impossibile aggiungere movimenti contabili, ddt già fatturato (operazione di "
                     "magazzino %1).")
                       .arg(fattura);
        return s;
    }
    Currency incassato;
    // Among the note's lines: the party is no way in (a never analysed archive would read its
    // whole account).
    db::Recordset m = db.openRecordset(
        S("SELECT UPPER(IFNULL(SEZIONE, '')) AS SEZ, IMPORTODOC FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND "
          "+TCLIFOR = ? AND CONTO = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND "
          "IFNULL(DAMAGAZZ, 0) = 0 AND IFNULL(MOVFAT, 0) = 0"),
        {operazione, tipo, parte, conto});
    for (; !m.EOF_(); m.MoveNext())
        incassato += m[S("SEZ")].str() == s.lato ? -m[S("IMPORTODOC")].cur() : m[S("IMPORTODOC")].cur();
    s.dovuto = campo(h, "TOTALEL").round(2) + campo(h, "SPESETRA") + campo(h, "SPESEFAT") + campo(h, "SPESEESE") - incassato;
    return s;
}

// The row the document's own entry wrote on the party's account, among the document's lines.
db::Recordset propriaRiga(db::Database& db, const Incasso& i, const QString& tipo, const QString& parte) {
    return db.openRecordset(
        S("SELECT TRIM(IFNULL(DOCUMENTO, '')) AS DOC, UPPER(IFNULL(SEZIONE, '')) AS SEZ FROM vlm_01m WHERE OPERMOMA = ? AND "
          "TIPOMOMA = ? AND +TCLIFOR = ? AND CONTO = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND "
          "(DAMAGAZZ = 1 OR MOVFAT = 1) ORDER BY OPERAZIONE, NUMRIGA LIMIT 1"),
        {i.operazione, tipo, parte, i.conto});
}

// A document by its operation: its kind of header says how it owes.
std::optional<Stato> perOperazione(db::Database& db, const Incasso& i, qint64 esclusa) {
    const QString tipo = i.tipo.trimmed().toUpper();
    const QString parte = i.parte.trimmed().toUpper();
    const bool nota = i.testata.trimmed().toLower() == QLatin1String("vlm_01tb") && tipo == QLatin1String("VF");
    if (nota) {
        const Stato s = bolla(db, i.operazione, tipo, parte, i.conto);
        // A voucher posted to the journal has an open item of its own, below.
        if (!s.chiuso.isEmpty() || propriaRiga(db, i, tipo, parte).EOF_())
            return s;
    } else if (i.testata.trimmed().toLower() != QLatin1String("vlm_01tb")) {
        db::Recordset h = db.openRecordset(S("SELECT UPPER(TRIM(IFNULL(MENUPROV, ''))) AS MENU, IFNULL(OPEFATDIF, 0) AS "
                                             "FATTURA FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ?"),
                                           {i.operazione, tipo});
        const QString menu = h.EOF_() ? QString() : h[S("MENU")].str();
        // An operation invoiced into another document: that one collects.
        const qint64 fattura = h.EOF_() ? 0 : h[S("FATTURA")].toLong();
        if (fattura != 0 && fattura != i.operazione) {
            Stato s;
            s.chiuso = S("Attenzione : Impossibile aggiungere movimenti contabili, operazione già fatturata (operazione "
                         "di magazzino %1).")
                           .arg(fattura);
            return s;
        }
        if (tipo == QLatin1String("VF") && menu == QLatin1String("VP"))
            return prenotazione(db, i.operazione, tipo, esclusa);
        // A counter sale (its menu, or none written by an older archive).
        const bool banco =
            menu == QLatin1String("VB") ||
            (menu.isEmpty() &&
             db.scalar(S("SELECT 1 FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = ? AND IFNULL(FAT, '') IN ('', '0')"),
                       {i.operazione, tipo})
                 .isValid());
        if (tipo == QLatin1String("VF") && banco) {
            Stato s;
            s.genere = Stato::Genere::Banco;
            s.nome = S("dell'operazione ") + QString::number(i.operazione);
            s.lato = S("D");
            VenditaAperta v;
            v.operazione = i.operazione;
            v.TI_PO = tipo;
            s.dovuto = daIncassare(db, v);
            return s;
        }
    }
    const QString lato = latoProprio(tipo);
    // The document's own row on the party's account: its open item, by the number it names.
    const QString tabella = i.testata.trimmed().isEmpty() ? S("vlm_01t") : i.testata.trimmed().toLower();
    db::Recordset propria = propriaRiga(db, i, tipo, parte);
    if (!propria.EOF_()) {
        const QString numero = propria[S("DOC")].str();
        const QString suo = propria[S("SEZ")].str().isEmpty() ? lato : propria[S("SEZ")].str();
        if (!numero.isEmpty())
            return partita(db, numero, parte, i.conto, tipo, suo, esclusa);
        Stato s;
        s.genere = Stato::Genere::Partita;
        s.nome = S("dell'operazione ") + QString::number(i.operazione);
        s.lato = suo;
        s.dovuto = dovutoDelleRighe(db, i.operazione, tipo, parte, i.conto, suo, esclusa);
        return s;
    }
    // No entry yet: its own total (a purchase's with its VAT) less its own collections.
    Stato s;
    s.nome = S("dell'operazione ") + QString::number(i.operazione);
    s.lato = lato;
    Currency totale;
    if (tipo == QLatin1String("AM") || tipo == QLatin1String("BF")) {
        db::Recordset r = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {i.operazione, tipo});
        for (int k = 1; k <= 6 && !r.EOF_(); ++k)
            totale += r[S("TOTIMP%1").arg(k)].cur() + r[S("TOTIVA%1").arg(k)].cur();
    } else {
        totale = Currency::fromVariant(
            db.scalar(S("SELECT IFNULL(TOTALEL, 0) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella), {i.operazione, tipo}));
    }
    s.dovuto = totale.round(2) + dovutoDelleRighe(db, i.operazione, tipo, parte, i.conto, lato, esclusa);
    return s;
}

// The open items a journal line naming `documento` may settle: one of each kind the number is
// a document's on the account (an invoice and a credit note may share one).
std::vector<std::pair<QString, Stato>> perNumero(db::Database& db, const Incasso& i, qint64 esclusa) {
    std::vector<std::pair<QString, Stato>> out;
    const QString parte = i.parte.trimmed().toUpper();
    const QString tipo = i.tipo.trimmed().toUpper();
    QString sql = S("SELECT UPPER(TIPOMOMA) AS TIPO, UPPER(IFNULL(SEZIONE, '')) AS SEZ FROM vlm_01m WHERE DOCUMENTO = ? "
                    "AND TCLIFOR = ? AND CONTO = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND "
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
    std::map<QString, QString> lati;
    for (; !m.EOF_(); m.MoveNext())
        lati.emplace(m[S("TIPO")].str(), m[S("SEZ")].str());
    for (const auto& [k, lato] : lati)
        out.emplace_back(k, partita(db, i.documento, parte, i.conto, k, lato, esclusa));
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
    const QString t = testata.trimmed().isEmpty() ? S("vlm_01t") : testata.trimmed().toLower();
    db::Recordset h = db.openRecordset(S("SELECT CLIFOR, TCLIFOR FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(t),
                                       {operazione, tipo});
    if (h.EOF_())
        return {};
    i.conto = h[S("CLIFOR")].str();
    i.parte = h[S("TCLIFOR")].str().trimmed().isEmpty() ? partite::parteDelTipo(tipo) : h[S("TCLIFOR")].str();
    const std::optional<Stato> s = perOperazione(db, i, 0);
    return s ? s->dovuto : Currency();
}

QString rifiuto(db::Database& db, const std::vector<Incasso>& incassi, qint64 esclusa) {
    // What the lines before took of each document, less what they gave back.
    std::map<std::tuple<qint64, QString, QString, QString, QString>, Currency> presi;
    for (const Incasso& i : incassi) {
        const QString parte = i.parte.trimmed().toUpper();
        if (i.importo.isZero() || (parte != QLatin1String("C") && parte != QLatin1String("F")))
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
            const bool rimborso = i.sezione.trimmed().toUpper() == s.lato;
            // On its own side a line adds to what the document charges: weighed only when taken
            // from the open items, against what the party has in credit.
            if (rimborso && !i.daScheda)
                continue;
            Currency& preso = presi[{i.operazione, i.operazione != 0 ? QString() : i.documento, parte, i.conto.toUpper(), tipo}];
            if (i.usoCauzione) {
                if (i.importo > s.cauzione - preso)
                    return S("Attenzione: Importo digitato maggiore della cauzione versata.");
                preso += i.importo;
                continue;
            }
            const Currency resto = rimborso ? preso - s.dovuto : s.dovuto - preso;
            preso += rimborso ? -i.importo : i.importo;
            // Money handed back where the document owes the party (a sale lowered after it was
            // paid): at most what it owes back.
            const bool resa = i.importo < Currency() && resto < Currency();
            if (resa ? i.importo >= resto : i.importo <= resto)
                continue;
            if (resa)
                return S("Attenzione: l'importo %1 supera il residuo %2 (%3): il pagamento non è stato registrato.")
                    .arg(importo, s.nome, cifra(resto));
            if (s.genere == Stato::Genere::Prenotazione && resto.isZero())
                return S("Attenzione: operazione già chiusa.");
            if (s.genere == Stato::Genere::Prenotazione && resto < Currency())
                return S("Attenzione: operazione a ns debito, utilizzare altro tipo di pagamento.");
            if (s.genere == Stato::Genere::Banco && resto <= Currency())
                return S("Attenzione: Operazione già chiusa.");
            if (rimborso)
                return S("Attenzione: l'importo della riga %1 (%2) supera il credito %3 (%4): la registrazione non è "
                         "stata salvata.")
                    .arg(i.riga)
                    .arg(importo, s.nome, cifra(resto));
            if (i.riga > 0)
                return S("Attenzione: l'importo della riga %1 (%2) supera il residuo %3 (%4): la registrazione non è "
                         "stata salvata.")
                    .arg(i.riga)
                    .arg(importo, s.nome, cifra(resto));
            return S("Attenzione: l'importo %1 supera il residuo %2 (%3): il pagamento non è stato registrato.")
                .arg(importo, s.nome, cifra(resto));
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

Scrittura::Scrittura(db::Database& db, const QString& dove, const QVariantList& valori)
    : carte_(db, documentiDelleLinee(db, dove, valori)) {}

} // namespace velmo::posting::incassi
