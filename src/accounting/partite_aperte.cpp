#include "accounting/partite_aperte.h"

#include "platform/db.h"
#include "platform/db_cursor.h"
#include "util/module1.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace velmo::accounting {

using vb::Currency;

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

QString importo(Currency c) { return allineaImporto(vb::Format(c, S("0.00")), 9); }

QString saldoTesto(Currency c) { return allineaImporto(c.isZero() ? S("0") : vb::Format(c, S("0.00")), 9); }

QString dataBreve(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yy")) : QString(); }

// A journal line of the account, as read once for everything the list needs of it.
struct Movimento {
    QVariant riga;                 // rowid
    QString descrizione, documento, sezione, operazione, operMoma, tipoMoma, stato;
    QDate dataDoc, dataIns;
    Currency importo;
    qint64 numeroMoma = 0;
    bool proprio = false;          // DAMAGAZZ: the document's own line
    bool statoNullo = true;        // TESTPARTITA never written
    bool elencata = false;         // a movement of the list: not an opening, with an amount
    bool apertura = false;         // an opening line with an amount
    bool conImporto = false;
    bool saldante = false;         // DAMAGAZZ = 0: may settle a document of its number
    QString sez, genere;           // UPPER(IFNULL(SEZIONE, '')), UPPER(IFNULL(TIPOMOMA, ''))
    qint64 ordineApertura = 0, ordineSaldo = 0;
};

// " 12/03/24" from the document date, or the date of entry.
QString dopoData(const Movimento& m, const QString& prima) {
    if (m.dataDoc.isValid())
        return prima + dataBreve(m.dataDoc);
    return m.dataIns.isValid() ? S(" ") + dataBreve(m.dataIns) : QString();
}

QString testoApertura(const Movimento& m) {
    QString t = m.descrizione;
    if (!m.documento.isEmpty())
        t += S(" -- ") + m.documento;
    return t + dopoData(m, S(" "));
}

QString testoMovimento(const Movimento& m) {
    QString t = util::FORMATTAcolonna(m.descrizione, 25, false);
    if (!m.documento.isEmpty())
        t += S(" -- Documento ") + m.documento;
    return t + dopoData(m, S(" del "));
}

QString tagOperazione(const Movimento& m) {
    QString t = S("Oper.COGE: ") + m.operazione;
    if (m.numeroMoma != 0)
        t += S(", Oper.Maga: ") + m.operMoma;
    return t;
}

QString tagConto(const db::Recordset& c, const QString& provincia) {
    QString t = S("Codice: ") + c[S("CODICE")].str();
    auto aggiunge = [&](const QString& etichetta, const QString& v) {
        if (!v.isEmpty())
            t += S(", ") + etichetta + v;
    };
    aggiunge(S(" Zona: "), c[S("CODZONA")].str());
    aggiunge(S(" Age.: "), c[S("CODAGE")].str());
    aggiunge(S("Prov: "), provincia);
    aggiunge(S("P.iva: "), c[S("PIVA")].str());
    aggiunge(S("C.Fisc.: "), c[S("CF")].str());
    return t;
}

// The same rule as for the whole number: at most one cent either way is settled.
QString statoDaSaldo(Currency dare, Currency avere) {
    Currency differenza = Currency::parse(vb::Format(dare - avere, S("0.00")));
    if (differenza < Currency())
        differenza = -differenza;
    return differenza >= Currency::parse(S("0,02")) ? S("A") : S("C");
}

// What the lines with an amount of one document number add up to on the account, by kind
// (UPPER of the kind as stored, "" for none).
struct SommeDocumento {
    std::map<QString, std::pair<Currency, Currency>> perGenere;
    std::pair<Currency, Currency> tutte;
    std::vector<const Movimento*> saldanti; // the lines that may settle it, by entry date
};

// The state of a document's item. An invoice and a credit note may share a number: a row of
// one kind is settled by the lines of its kind (or of none), so that a paid invoice is not
// open for the credit note of its number, nor its collection listed under both. Numbers match
// as the archive compares them, without case.
QString statoPartita(const SommeDocumento* somme, const QString& tipo) {
    if (!somme)
        return S("A");
    if (tipo.isEmpty())
        return statoDaSaldo(somme->tutte.first, somme->tutte.second);
    Currency dare, avere;
    for (const QString& g : {tipo, QString()}) {
        const auto it = somme->perGenere.find(g);
        if (it != somme->perGenere.end()) {
            dare += it->second.first;
            avere += it->second.second;
        }
    }
    return statoDaSaldo(dare, avere);
}

RigaReport rigaMovimento(const Movimento& m, const QString& testo, const QString& conto, const QString& tag) {
    RigaReport r;
    r.tag = tag;
    const bool dare = m.sezione.toUpper() == QLatin1String("D");
    const QString valore = importo(m.importo);
    r.celle = {testo, QString(), dare ? valore : S(" "), dare ? S(" ") : valore, S(" "), conto, S(" "), S(" "), S(" "),
               kMovimento};
    return r;
}

// Every line of the account, each read once, in the list's order; with the order of the
// opening lines and that of the settling lines, as their own queries would give them. Equal
// keys keep the order the lines were written in, as the account's index reads them.
std::vector<Movimento> movimentiConto(db::Database& db, const QString& codice, const QString& parte, bool fornitori) {
    db::Cursor c(db.shared_from_this(),
                 S("SELECT rowid, DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA, "
                   "TIPOMOMA, DAMAGAZZ, TESTPARTITA, (TIPOMOMA IS NULL OR TIPOMOMA <> 'AC') AND IMPORTODOC <> 0, "
                   "TIPOMOMA = 'AC' AND IMPORTODOC <> 0, IFNULL(IMPORTODOC, 0) <> 0, DAMAGAZZ = 0, "
                   "UPPER(IFNULL(SEZIONE, '')), UPPER(IFNULL(TIPOMOMA, '')), "
                   "ROW_NUMBER() OVER (ORDER BY DATADOC, OPERAZIONE, rowid), "
                   "ROW_NUMBER() OVER (ORDER BY DATAINS, OPERAZIONE, NUMRIGA, rowid) "
                   "FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? ORDER BY ") +
                     (fornitori ? S("DOCUMENTO, OPERAZIONE, NUMRIGA, rowid")
                                : S("CAST(DOCUMENTO AS REAL), DOCUMENTO, OPERAZIONE, NUMRIGA, rowid")),
                 {codice, parte});
    std::vector<Movimento> out;
    while (c.next()) {
        Movimento m;
        m.riga = c.field(0).value();
        m.descrizione = c.text(1);
        m.documento = c.text(2);
        m.dataDoc = c.field(3).date();
        m.dataIns = c.field(4).date();
        m.importo = c.currency(5);
        m.sezione = c.text(6);
        m.operazione = c.text(7);
        const db::FieldValue moma = c.field(8);
        m.numeroMoma = moma.toLong();
        m.operMoma = moma.str();
        m.tipoMoma = c.text(9);
        m.proprio = c.field(10).toBool();
        m.statoNullo = c.isNull(11);
        m.stato = c.text(11);
        m.elencata = c.field(12).toInt() != 0;
        m.apertura = c.field(13).toInt() != 0;
        m.conImporto = c.field(14).toInt() != 0;
        m.saldante = c.field(15).toInt() != 0;
        m.sez = c.text(16);
        m.genere = c.text(17);
        m.ordineApertura = c.field(18).toLong();
        m.ordineSaldo = c.field(19).toLong();
        out.push_back(std::move(m));
    }
    return out;
}
} // namespace

QStringList ordinamentiPartite() {
    return {S("P E R    D E S C R I Z I O N E ") + S(" --(DE)"), S("P E R    C O D I C E ") + S(" --(CO)"),
            S("P E R    M A S T R O ") + S(" --(MA)")};
}

QStringList tipiConto() { return {S("Clienti --(C)"), S("Fornitori --(F)")}; }

QString queryConti(const ParametriPartite& p, QVariantList& valori) {
    QString sql = p.tipo.toUpper() == QLatin1String("F") ? S("SELECT * FROM vlm_fo") : S("SELECT * FROM vlm_cl");
    QStringList condizioni;
    valori.clear();
    if (!p.includiZero)
        condizioni << S("SALDO <> 0");
    auto aggiunge = [&](const char* campo, const QString& v) {
        if (v.isEmpty())
            return;
        condizioni << S(campo) + S(" = ?");
        valori << v;
    };
    aggiunge("CODZONA", p.zona);
    aggiunge("CODAGE", p.agente);
    aggiunge("PROV", p.provincia);
    if (!condizioni.isEmpty())
        sql += S(" WHERE ") + condizioni.join(S(" AND "));
    if (p.ordinamento == QLatin1String("DE"))
        sql += p.zona.isEmpty() ? S(" ORDER BY RAGSOC, CODICE") : S(" ORDER BY CITTA, RAGSOC, CODICE");
    else if (p.ordinamento == QLatin1String("CO"))
        sql += p.zona.isEmpty() ? S(" ORDER BY CODICE") : S(" ORDER BY CITTA, CODICE");
    return sql;
}

std::vector<ColonnaReport> colonnePartite() {
    return {{S("Ragione sociale / Città"), 420}, {S("Telefono"), 120}, {S("Dare"), 90, true},
            {S("Avere"), 90, true},             {S("Saldo"), 110, true}, {QString(), 0},
            {QString(), 0},                      {QString(), 0},        {QString(), 0},
            {QString(), 0}};
}

Partitari CARICApartite(db::Database& db, const ParametriPartite& p) {
    Partitari out;
    const bool fornitori = p.tipo.toUpper() == QLatin1String("F");
    const QString parte = fornitori ? S("F") : S("C");
    QVariantList valori;
    db::Recordset conti = db.openRecordset(queryConti(p, valori), valori);
    db::Transaction t(db);
    for (; !conti.EOF_(); conti.MoveNext()) {
        ++out.selezionati;
        const QString codice = conti[S("CODICE")].str().toUpper();
        const Currency saldo = conti[S("SALDO")].cur();
        if (codice.isEmpty() || codice == QLatin1String("CL-GE") || codice == QLatin1String("GEN") ||
            (saldo.isZero() && !p.includiZero))
            continue;
        ++out.listati;
        RigaReport testa;
        QString luogo = conti[S("CAP")].str();
        luogo = (!luogo.isEmpty() && vb::Val(luogo) != 0) ? luogo + S(" - ") : QString();
        testa.celle = {util::FORMATTAcolonna(conti[S("RAGSOC")].str(), 40, false) + S("/ ") + luogo + conti[S("CITTA")].str(),
                       conti[S("TELEFONO")].str(),
                       saldoTesto(conti[S("SALDODARE")].cur()),
                       saldoTesto(conti[S("SALDOAVERE")].cur()),
                       saldoTesto(saldo),
                       codice,
                       conti[S("RAGSOC")].str(),
                       QString(), QString(), QString(), QString(), QString()};
        testa.tag = tagConto(conti, p.provincia);
        out.righe.push_back(std::move(testa));
        out.TOTALEgenerale += saldo;

        // The account's lines read once: the sums of each document by kind, its settling lines
        // and the opening come from them.
        const std::vector<Movimento> movimenti = movimentiConto(db, codice, parte, fornitori);
        std::unordered_map<QString, SommeDocumento> documenti;
        const Movimento* apertura = nullptr;
        for (const Movimento& m : movimenti) {
            if (m.apertura && (!apertura || m.ordineApertura < apertura->ordineApertura))
                apertura = &m;
            if (m.documento.isEmpty())
                continue;
            SommeDocumento& d = documenti[m.documento.toCaseFolded()];
            if (m.conImporto) {
                auto& g = d.perGenere[m.genere];
                for (auto* somma : {&g, &d.tutte}) {
                    if (m.sez == QLatin1String("D"))
                        somma->first += m.importo;
                    else if (m.sez == QLatin1String("A"))
                        somma->second += m.importo;
                }
            }
            if (m.saldante)
                d.saldanti.push_back(&m);
        }
        for (auto& [k, d] : documenti)
            std::sort(d.saldanti.begin(), d.saldanti.end(),
                      [](const Movimento* a, const Movimento* b) { return a->ordineSaldo < b->ordineSaldo; });
        if (apertura)
            out.righe.push_back(rigaMovimento(*apertura, testoApertura(*apertura), codice, tagOperazione(*apertura)));

        for (const Movimento& m : movimenti) {
            if (!m.elencata)
                continue;
            const QString tipo = m.tipoMoma.trimmed().toUpper();
            const auto trovato = m.documento.isEmpty() ? documenti.end() : documenti.find(m.documento.toCaseFolded());
            const SommeDocumento* somme = trovato == documenti.end() ? nullptr : &trovato->second;
            const QString stato = statoPartita(somme, tipo);
            // A state is written only where it changes.
            if (m.statoNullo || m.stato != stato)
                db.execute(S("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = ?"), {stato, m.riga});
            if (p.soloAperte && !(stato == QLatin1String("A") && m.proprio))
                continue;
            const QString tag = tagOperazione(m);
            out.righe.push_back(rigaMovimento(m, testoMovimento(m), codice, tag));
            if (!p.soloAperte || !somme)
                continue;
            for (const Movimento* x : somme->saldanti)
                if (tipo.isEmpty() || x->genere == tipo || x->genere.isEmpty())
                    out.righe.push_back(rigaMovimento(*x, testoApertura(*x), codice, tag));
        }
        RigaReport separatore;
        separatore.celle = {QString(), kSeparatore, QString(), QString(), QString(), QString(), QString(), QString(),
                            QString(), QString(), QString(), codice, QString(), QString(), QString()};
        out.righe.push_back(std::move(separatore));
    }
    t.commit();
    RigaReport totale;
    totale.ultima = true;
    totale.celle = {S(" "), S("Totale"), S(" "), S(" "), allineaImporto(vb::Format(out.TOTALEgenerale, S("0.00")), 15)};
    for (int i = 5; i <= 12; ++i)
        totale.celle << S(" ");
    out.righe.push_back(std::move(totale));
    return out;
}

} // namespace velmo::accounting
