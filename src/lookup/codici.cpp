/*
 * Builds the texts that stand for a code in lists and boxes, usually a description followed by the
 * code in a marker. CARICAdescrizione finds the name in one of a fixed set of tables;
 * CARICAdescrALT reads a coded-list row and picks one of several layouts. A code with no row gives
 * an empty text, while a closed archive throws from archivio().
 */
#include "lookup/codici.h"

#include "platform/context.h"
#include "platform/db.h"

namespace velmo::lookup {

namespace {

struct TabellaNome {
    const char* tabella;
    const char* chiave;
    const char* nome;
};

// Table names reach the SQL text only from this list.
constexpr TabellaNome kTabelle[] = {
    {"vlm_cl", "CODICE", "RAGSOC"},       {"vlm_fo", "CODICE", "RAGSOC"},
    {"vlm_pro", "CODICE", "DESCRIZ"},     {"vlm_sc", "CODICEISTI", "ISTITUTO"},
    {"vlm_con", "CODICE", "DESCRIZION"},  {"vlm_alt", "COD", "DES"},
};

// Ignores case and outer blanks, and returns the entry of the list, so the SQL below is built from
// the list's own spelling and not from the caller's text. Null means an unknown table.
const TabellaNome* tabellaNota(const QString& nome) {
    const QString n = nome.trimmed();
    for (const auto& t : kTabelle)
        if (n.compare(QLatin1String(t.tabella), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

db::Database& archivio() {
    if (!ctx().DBazienda)
        throw JetError(jet::Generic, QStringLiteral("Archivio della ditta non aperto."));
    return *ctx().DBazienda;
}

bool pieno(const db::FieldValue& v) { return !v.isNull() && !v.str().isEmpty(); }

QString rigaBanca(db::Recordset& rs) {
    // An IBAN replaces the four separate bank fields, which are read only without it.
    const db::FieldValue iban = rs[QStringLiteral("C5")];
    if (pieno(iban))
        return rs[QStringLiteral("DES")].str().trimmed() + QStringLiteral(" Iban ") + iban.str();
    QString riga;
    auto aggiungi = [&riga, &rs](const char* campo, const char* etichetta, int lunghezza) {
        const db::FieldValue v = rs[QLatin1String(campo)];
        if (!pieno(v))
            return;
        // Trimming here also removes the blank in front of an earlier label: 12345 in C1 alone
        // gives " Cab 12345", and 03069 in C2 after it gives "Cab 12345 Abi 03069".
        riga = riga.trimmed() + QLatin1String(etichetta) + v.str().left(lunghezza);
    };
    aggiungi("C1", " Cab ", 6);
    aggiungi("C2", " Abi ", 5);
    aggiungi("C4", " Cin ", 1);
    aggiungi("C3", " C/C ", 10);
    return riga;
}

QString rigaDestinazione(db::Recordset& rs) {
    const QString des = rs[QStringLiteral("DES")].str();
    if (des.trimmed().toUpper() == QLatin1String("LO STESSO"))
        return {};
    QString riga = rs[QStringLiteral("COD")].str() + QStringLiteral("  ") + des.left(30);
    if (const auto v = rs[QStringLiteral("C1")]; pieno(v))
        riga += QStringLiteral(" Via ") + v.str().left(30);
    if (const auto v = rs[QStringLiteral("C2")]; pieno(v))
        riga += QLatin1Char(' ') + v.str().left(5);
    if (const auto v = rs[QStringLiteral("C3")]; pieno(v))
        riga += QLatin1Char(' ') + v.str().left(25);
    return riga;
}

} // namespace

QString CODICExlista(const QString& codice) { return QStringLiteral(" --(") + codice + QLatin1Char(')'); }

QString VOCEsconosciuta(const QString& codice) {
    if (codice.trimmed().isEmpty())
        return {};
    return QStringLiteral("CODICE SCONOSCIUTO") + CODICExlista(codice);
}

QString CARICAdescrizione(const QString& codice, const QString& tabella, const QString& tipo) {
    if (codice.isEmpty() || tabella.isEmpty())
        return {};
    const TabellaNome* t = tabellaNota(tabella);
    if (!t)
        return {};
    QString sql;
    QVariantList par;
    // A type switches the search to the fixed columns COD and TIP whatever the table, which suits
    // vlm_alt; the `chiave` of the list serves only without a type.
    if (!tipo.isEmpty()) {
        sql = QStringLiteral("SELECT * FROM %1 WHERE COD = ? AND TIP = ?").arg(QLatin1String(t->tabella));
        par = {codice, tipo};
    } else {
        sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(QLatin1String(t->tabella), QLatin1String(t->chiave));
        par = {codice};
    }
    db::Recordset rs = archivio().openRecordset(sql, par);
    if (rs.EOF_())
        return {};
    return rs[QLatin1String(t->nome)].str() + CODICExlista(codice);
}

QString CARICAdescrALT(const QString& codice, const QString& tipo, bool soloDescrizione, bool datiBanca,
                       bool rigaDest) {
    // Only both empty stop here; a lone code or a lone type still goes to the query.
    if (codice.isEmpty() && tipo.isEmpty())
        return {};
    db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM vlm_alt WHERE COD = ? AND TIP = ?"),
                                                {codice, tipo});
    if (rs.EOF_())
        return {};
    const QString des = rs[QStringLiteral("DES")].str();
    // The order of the tests decides when several apply: the description alone first, then type
    // SS, then the destination line, then the bank line.
    if (soloDescrizione)
        return des;
    if (tipo == QLatin1String("SS")) {
        QString s = des;
        if (const auto fogli = rs[QStringLiteral("C1")]; !fogli.isNull())
            s += QStringLiteral(" FOGLI ") + fogli.str();
        return s + CODICExlista(codice);
    }
    if (rigaDest)
        return rigaDestinazione(rs);
    if (datiBanca)
        return rigaBanca(rs);
    return des + CODICExlista(codice);
}

} // namespace velmo::lookup
