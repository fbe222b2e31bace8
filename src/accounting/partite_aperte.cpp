#include "accounting/partite_aperte.h"

#include "platform/db.h"
#include "posting/annulla_operazione.h"
#include "posting/partite_documento.h"
#include "util/module1.h"

namespace velmo::accounting {

using vb::Currency;

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

QString importo(Currency c) { return allineaImporto(vb::Format(c, S("0.00")), 9); }

QString saldoTesto(Currency c) { return allineaImporto(c.isZero() ? S("0") : vb::Format(c, S("0.00")), 9); }

QString dataBreve(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yy")) : QString(); }

// " 12/03/24" from the document date, or the date of entry.
QString dopoData(const db::Recordset& m, const QString& prima) {
    const QDate doc = m[S("DATADOC")].date();
    if (doc.isValid())
        return prima + dataBreve(doc);
    const QDate ins = m[S("DATAINS")].date();
    return ins.isValid() ? S(" ") + dataBreve(ins) : QString();
}

QString testoApertura(const db::Recordset& m) {
    QString t = m[S("DESCRIZIONE")].str();
    if (!m[S("DOCUMENTO")].str().isEmpty())
        t += S(" -- ") + m[S("DOCUMENTO")].str();
    return t + dopoData(m, S(" "));
}

QString testoMovimento(const db::Recordset& m) {
    QString t = util::FORMATTAcolonna(m[S("DESCRIZIONE")].str(), 25, false);
    if (!m[S("DOCUMENTO")].str().isEmpty())
        t += S(" -- Documento ") + m[S("DOCUMENTO")].str();
    return t + dopoData(m, S(" del "));
}

QString tagOperazione(const db::Recordset& m) {
    QString t = S("Oper.COGE: ") + m[S("OPERAZIONE")].str();
    if (m[S("OPERMOMA")].toLong() != 0)
        t += S(", Oper.Maga: ") + m[S("OPERMOMA")].str();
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

// The state of a document's item. An invoice and a credit note may share a number: a row of
// one kind is settled by the lines of its kind (or of none), so that a paid invoice is not
// open for the credit note of its number, nor its collection listed under both.
QString statoPartita(db::Database& db, const QString& documento, const QString& tclifor, const QString& conto,
                     const QString& tipo) {
    if (tipo.isEmpty() || documento.isEmpty() || conto.isEmpty())
        return posting::CONTROLLApartita(db, documento, tclifor, conto);
    const posting::partite::SaldoDocumento saldo = posting::partite::saldoDocumento(
        db, documento, tclifor.toUpper() == QLatin1String("C") ? S("C") : S("F"), conto, tipo);
    // The same rule as for the whole number: at most one cent either way is settled.
    Currency differenza = Currency::parse(vb::Format(saldo.dare - saldo.avere, S("0.00")));
    if (differenza < Currency())
        differenza = -differenza;
    return differenza >= Currency::parse(S("0,02")) ? S("A") : S("C");
}

RigaReport rigaMovimento(const db::Recordset& m, const QString& testo, const QString& conto, const QString& tag) {
    RigaReport r;
    r.tag = tag;
    const bool dare = m[S("SEZIONE")].str().toUpper() == QLatin1String("D");
    const QString valore = importo(m[S("IMPORTODOC")].cur());
    r.celle = {testo, QString(), dare ? valore : S(" "), dare ? S(" ") : valore, S(" "), conto, S(" "), S(" "), S(" "),
               kMovimento};
    return r;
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

        db::Recordset apertura = db.openRecordset(
            S("SELECT * FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? AND TIPOMOMA = 'AC' AND IMPORTODOC <> 0 "
              "ORDER BY DATADOC, OPERAZIONE LIMIT 1"),
            {codice, parte});
        if (!apertura.EOF_())
            out.righe.push_back(rigaMovimento(apertura, testoApertura(apertura), codice, tagOperazione(apertura)));
        apertura.Close();

        db::Recordset m = db.openRecordset(
            S("SELECT rowid AS RID, * FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? AND (TIPOMOMA IS NULL OR TIPOMOMA <> 'AC') "
              "AND IMPORTODOC <> 0 ORDER BY ") +
                (fornitori ? S("DOCUMENTO, OPERAZIONE, NUMRIGA") : S("CAST(DOCUMENTO AS REAL), DOCUMENTO, OPERAZIONE, NUMRIGA")),
            {codice, parte});
        for (; !m.EOF_(); m.MoveNext()) {
            const QString documento = m[S("DOCUMENTO")].str();
            const QString tipo = m[S("TIPOMOMA")].str().trimmed().toUpper();
            const QString stato = statoPartita(db, documento, m[S("TCLIFOR")].str(), m[S("CONTO")].str(), tipo);
            db.execute(S("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = ?"), {stato, m[S("RID")].value()});
            const bool documentoProprio = m[S("DAMAGAZZ")].toBool();
            if (p.soloAperte && !(stato == QLatin1String("A") && documentoProprio))
                continue;
            const QString tag = tagOperazione(m);
            out.righe.push_back(rigaMovimento(m, testoMovimento(m), codice, tag));
            if (!p.soloAperte || documento.isEmpty())
                continue;
            QVariantList chiave{documento, m[S("TCLIFOR")].str(), m[S("CONTO")].str()};
            if (!tipo.isEmpty())
                chiave << tipo;
            db::Recordset saldano = db.openRecordset(
                S("SELECT * FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? AND DAMAGAZZ = 0 ") +
                    (tipo.isEmpty() ? QString() : S("AND UPPER(IFNULL(TIPOMOMA, '')) IN (?, '') ")) +
                    S("ORDER BY DATAINS, OPERAZIONE, NUMRIGA"),
                chiave);
            for (; !saldano.EOF_(); saldano.MoveNext())
                out.righe.push_back(rigaMovimento(saldano, testoApertura(saldano), codice, tag));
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
