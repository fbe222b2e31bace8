/*
 * Reads a customer from vlm_cl into the record a sale works with, tells whether its credit limit
 * is reached and builds the lines of the customer picker. leggeCliente fills the ClienteDocumento
 * that domandaFido then judges from its balance and limit alone, without going back to the
 * archive. vociClientiVendite stands apart and walks the whole registry by name. Nothing here
 * writes or keeps state between calls.
 */
#include "sales/cliente_documento.h"

#include "lookup/codici.h"

namespace velmo::sales {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

QString campo(const db::Recordset& r, const char* nome) {
    const QString n = QLatin1String(nome);
    return r.hasField(n) ? r[n].str() : QString();
}

// A default code: Null stays a null text (no default), an empty one an empty text.
QString codiceOpz(const db::Recordset& r, const char* nome) {
    const QString n = QLatin1String(nome);
    if (!r.hasField(n) || r[n].isNull())
        return QString();
    const QString v = r[n].str();
    // An empty stored code must not come back as a null QString, because isNull() is what tells no
    // default from a default left blank.
    return v.isNull() ? QString(QLatin1String("")) : v;
}

// Fills with blanks and cuts in one step: with n = 5, "ROMA" becomes "ROMA " and "TORINO" becomes
// "TORIN".
QString largo(const QString& t, int n) { return (t + QString(n, QLatin1Char(' '))).left(n); }
} // namespace

std::optional<ClienteDocumento> leggeCliente(db::Database& db, const QString& codice) {
    db::Recordset r = db.openRecordset(s("SELECT * FROM vlm_cl WHERE CODICE = ?"), {codice});
    if (r.eof())
        return std::nullopt;
    ClienteDocumento c;
    c.codice = campo(r, "CODICE");
    c.ragsoc = campo(r, "RAGSOC");
    c.via = campo(r, "VIA");
    c.citta = campo(r, "CITTA");
    c.cap = campo(r, "CAP");
    // Italian postcodes have five digits; one kept as a number lost its leading zeros.
    bool numerico = false;
    c.cap = c.cap.trimmed();
    // A customer saved without one holds none, or 0 in older archives.
    if (c.cap == QLatin1String("0"))
        c.cap.clear();
    // toLongLong sets numerico before the last test reads it, so the order of the conditions
    // matters. "184" becomes "00184"; "12A" converts to 0 and stays as it is.
    if (c.cap.size() < 5 && c.cap.toLongLong(&numerico) > 0 && numerico)
        c.cap = c.cap.rightJustified(5, QLatin1Char('0'));
    c.piva = campo(r, "PIVA");
    c.cf = campo(r, "CF");
    c.telefono = campo(r, "TELEFONO");
    c.email = campo(r, "EMAIL");
    const QString l = campo(r, "LISTINO");
    if (l == QLatin1String("2") || l == QLatin1String("3") || l == QLatin1String("4") || l == QLatin1String("5"))
        c.listino = s("Listino ") + l;
    else if (l == QLatin1String("9"))
        c.listino = s("Acquisto 9");
    else
        c.listino = s("Listino 1");
    c.saldo = r[s("SALDO")].cur();
    // Without the column the limit is zero, which domandaFido takes as no limit.
    c.fido = r.hasField(s("FIDO")) ? r[s("FIDO")].cur() : vb::Currency();
    c.status = campo(r, "STATUS").toUpper();
    c.coddest = codiceOpz(r, "CODDEST");
    c.codpaga = codiceOpz(r, "CODPAGA");
    c.codbanc = codiceOpz(r, "CODBANC");
    c.codtras = codiceOpz(r, "CODTRAS");
    c.codvett = codiceOpz(r, "CODVETT");
    c.codiva = codiceOpz(r, "CODIVA");
    if (r.hasField(s("TRASPORTO")) && !r[s("TRASPORTO")].isNull())
        c.trasporto = r[s("TRASPORTO")].str();
    return c;
}

QString domandaFido(const ClienteDocumento& c) {
    if (c.fido.isZero() || c.saldo < c.fido)
        return {};
    return s("Attenzione : E' stato superato il fido concesso.\r\n\r\nFido concesso ") +
           vb::Format(c.fido, s("0.00")) + s("\r\nSaldo attuale ") + vb::Format(c.saldo, s("0.00")) +
           s("\r\n\r\n\r\nForzare la vendita ?");
}

QStringList vociClientiVendite(db::Database& db) {
    QStringList voci;
    db::Recordset r = db.openRecordset(s("SELECT * FROM vlm_cl ORDER BY RAGSOC"));
    for (; !r.eof(); r.MoveNext()) {
        const QString codice = campo(r, "CODICE");
        const QString nome = largo(campo(r, "RAGSOC"), 33);
        if (codice.isEmpty() || (!clienteGenerico(codice) && nome.trimmed().isEmpty()))
            continue;
        // The fixed entries wait for the first customer that passes the filter, so a registry of
        // nameless rows also gives an empty list.
        if (voci.isEmpty()) {
            voci << s("NUOVO CLIENTE") + lookup::CODICExlista(s("NUOVO CLIENTE"))
                 << s("NUOVO CLIENTE") + lookup::CODICExlista(s("NUOVO CLIENTE"))
                 << s("CLIENTE GENERICO") + lookup::CODICExlista(kClienteGenerico);
        }
        const QString piva = campo(r, "PIVA");
        // The columns before the code have fixed widths, so in a customer's line it starts at
        // offset 106: 33+2+16+2+10+2+18+3+15, plus the five characters of "  --(". Changing one
        // width moves it.
        voci << nome + s("  ") + largo(piva.trimmed().isEmpty() ? campo(r, "CF") : piva, 16) + s("  ") +
                    largo(campo(r, "TELEFONO"), 10) + s("  ") + largo(campo(r, "VIA"), 18) + s("   ") +
                    largo(campo(r, "CITTA"), 15) + s("  --(") + codice + QLatin1Char(')');
    }
    return voci;
}

} // namespace velmo::sales
