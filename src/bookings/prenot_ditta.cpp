/*
 * Gathers the company values from vlm_ditt and vlm_dittpara, builds the payment-kind entries and
 * takes them apart again. The reading helpers return an empty value for a missing record or
 * column, which leaves the text and copy defaults of ValoriDitta in force. vociPagamento puts the
 * code at the end of an entry and codicePagamento cuts it out, so the two must agree on the
 * suffix.
 */
#include "bookings/prenot_ditta.h"

#include "lookup/codici.h"

namespace velmo::bookings {

namespace {
QString campo(const db::Recordset& rs, const char* nome) {
    const QString n = QString::fromLatin1(nome);
    if (rs.EOF_() || !rs.hasField(n))
        return {};
    return rs[n].str();
}
// Blank text and "0" mean off, with spaces around them ignored; other text counts as on.
bool attivo(const QString& v) { return !v.trimmed().isEmpty() && v.trimmed() != QLatin1String("0"); }
vb::Currency importo(const db::Recordset& rs, const char* nome) {
    const QString n = QString::fromLatin1(nome);
    if (rs.EOF_() || !rs.hasField(n) || rs[n].isNull())
        return {};
    return rs[n].cur();
}
} // namespace

ValoriDitta leggiValoriDitta(db::Database& db) {
    ValoriDitta v;
    const db::Recordset d = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
    for (int i = 1; i <= 5; ++i) {
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid while campo runs.
        const QString nome = campo(d, QStringLiteral("DESlist%1").arg(i).toLatin1().constData());
        v.listini << (nome.isEmpty() ? QStringLiteral("Listino %1").arg(i) : nome);
    }
    // Empty text must not overwrite the default "1" set in the struct.
    const QString tipo = campo(d, "TIPOSTAELENCO");
    if (!tipo.isEmpty())
        v.TIPOSTAMPAelenco = tipo;
    v.CITTAditta = campo(d, "CITTA");
    v.CAPditta = campo(d, "CAP");
    v.PROVditta = campo(d, "PROV");
    v.PREZZOusatoattivo = attivo(campo(d, "prezzousato"));
    v.USVARditta = importo(d, "usvar");
    v.USACQditta = importo(d, "usacq");
    v.USVENditta = importo(d, "usven");
    v.SOLOanagraficaannoprec = attivo(campo(d, "NONIMPORTASOS"));
    v.EMAILditta = campo(d, "EMAIL");
    const QString copie = campo(d, "stpre");
    // The default of 1 holds only while the field is empty: a stored 0 gives 0.
    if (!copie.isEmpty())
        v.COPIEprenotazione = copie.toDouble();
    const db::Recordset p = db.openRecordset(QStringLiteral("SELECT * FROM vlm_dittpara"));
    v.USCONEditta = importo(p, "USCON-E");
    return v;
}

QStringList vociPagamento() {
    struct Voce {
        const char* codice;
        const char* descrizione;
        int larghezza;
    } const voci[] = {
        {"RA", "RICEVUTO ACCONTO", 40}, {"CO", "INCASSO (CHIUDE OPERAZIONE)", 30}, {"RC", "RIMBORSO AL CLIENTE", 40},
        {nullptr, nullptr, 0},
        {"CV", "CAUZIONE: VERSAMENTO", 41}, {"CT", "CAUZIONE: TOTALE UTILIZZO", 39},
        {"CA", "CAUZIONE: ADEGUA AL PRENOTATO", 30}, {"CU", "CAUZIONE: UTILIZZO", 49},
        {nullptr, nullptr, 0},
        {"BA", "BUONO INTEGRATIVO: ACCREDITO", 31}, {"BR", "BUONO INTEGRATIVO: RIMBORSO", 32},
        {"BU", "BUONO INTEGRATIVO: UTILIZZO", 36},
        {nullptr, nullptr, 0},
        {"AC", "ABBUONO AL CLIENTE", 42},
        {nullptr, nullptr, 0},
        {"LI", "OPERAZIONE LIBERA", 41},
    };
    QStringList l;
    // leftJustified pads but does not cut, so a description longer than its width stays whole and
    // only pushes the code to the right.
    for (const Voce& v : voci)
        l << (v.codice ? QString::fromLatin1(v.descrizione).leftJustified(v.larghezza) +
                             lookup::CODICExlista(QString::fromLatin1(v.codice))
                       : QString());
    return l;
}

QString codicePagamento(const QString& voce) {
    const int a = voce.lastIndexOf(QStringLiteral(" --("));
    if (a < 0 || !voce.endsWith(QLatin1Char(')')))
        return {};
    // Skips the four characters of the mark and drops the closing bracket. With the mark at 40 in
    // an entry of 47 characters ending in " --(RA)", it takes 47 - 40 - 5 = 2 characters from
    // position 44: "RA".
    return voce.mid(a + 4, voce.size() - a - 5).trimmed();
}

} // namespace velmo::bookings
