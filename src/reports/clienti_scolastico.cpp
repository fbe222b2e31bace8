/*
 * Lists the school customers' operations: the filters become a list of SQL conditions with bound
 * values, the records found become rows of text cells, and a count line and a total line close the
 * list. The cell helpers format single columns, while the order entries and the column table have
 * to keep step with the query and the rows built in ELABORAlista. A result carries either a
 * message and no rows, or rows and no message.
 */
#include "reports/clienti_scolastico.h"

#include "platform/vb.h"

namespace velmo::reports {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

// The position of an entry is the value of FiltriClisco::ordine, so this sequence must match the
// ORDER BY array in ELABORAlista.
QStringList vociOrdineClisco() {
    return {s("P E R    N O M I N A T I V O"), s("P E R    O P E R A Z I O N E"), s("P E R    S C U O L A"),
            s("P E R    C I T T A ' "), s("P E R    D A T A")};
}

const std::vector<ColonnaElenco>& colonneClisco() {
    // The count and the total lines print whole.
    static const std::vector<ColonnaElenco> tabella{
        {{s("Ope."), 600}, {s("Oper."), 100, 100, -1}},
        {{s("Cliente"), 3000}, {s("Cliente"), 700, 700, 0, Adatta::Intero, 0, true}},
        {{s("Città"), 2300}, {s("Città"), 4300, 4300, 1, Adatta::Taglia, 18}},
        {{s("Telefono"), 1500}, {s("Telefono"), 6200, 6200, 2, Adatta::Taglia, 13}},
        {{s("Scuola"), 1500}, {s("Scuola"), 7800, 7800, 3}},
        {{s("Data"), 1200}, {s("Data"), 9100, 9100, 4, Adatta::DataBreve}},
        {{s("Importo"), 1000, true}, {s("Importo"), 10300, 9900, 5, Adatta::Destra, 10}},
    };
    return tabella;
}

// The code "CL-GE", in any case, is left out and the name stands alone; other codes precede the
// name with two blanks.
QString cellaCliente(const QString& clifor, const QString& nome) {
    if (nome.isEmpty())
        return {};
    if (clifor.toUpper() == QLatin1String("CL-GE"))
        return nome;
    return clifor + s("  ") + nome;
}

// The school is padded to eight characters so that classes line up; a longer code is kept whole. A
// blank or zero class becomes one blank, which keeps the section in its place: "ABC", "2", "B"
// gives "ABC     2B".
QString cellaScuola(const QString& scuola, const QString& classe, const QString& sezione) {
    QString c = scuola.size() < 8 ? scuola.leftJustified(8, u' ') : scuola;
    const bool vuota = classe.trimmed().isEmpty() || (vb::IsNumeric(classe) && vb::CDbl(classe) == 0);
    return c + (vuota ? s(" ") : classe) + sezione;
}

// Wording depends on what comes before: coupons alone read " Con cedole", after a voucher they
// read ", Cedole".
QString criteriClisco(bool buoni, bool cedole, bool integrativo) {
    QString t;
    if (buoni)
        t = s("Con buono");
    if (cedole)
        t += t.isEmpty() ? s(" Con cedole") : s(", Cedole");
    if (integrativo)
        t += t.isEmpty() ? s(" Con buono integrativo") : s(", Buono integrat.");
    return t;
}

ElencoClisco ELABORAlista(db::Database& db, const FiltriClisco& f) {
    ElencoClisco e;
    // This condition is always present, so the WHERE clause is never empty. Values must be
    // appended in the order of their question marks.
    QStringList condizioni{s("tipo = 'VF'")};
    QVariantList valori;
    if (!f.scuola.isEmpty()) {
        condizioni << s("UPPER(IFNULL(SCUOLA, '')) = UPPER(?)");
        valori << f.scuola;
    }
    if (!f.classe.trimmed().isEmpty()) {
        bool numero = false;
        const int classe = f.classe.trimmed().toInt(&numero);
        if (!numero) {
            e.messaggio = s("Attenzione: la classe deve essere un numero.");
            return e;
        }
        // The cast compares classes as numbers, so "03" typed finds "3". The TRIM test keeps out
        // blank classes, which would otherwise cast to 0 and match a search for class 0.
        condizioni << s("CAST(IFNULL(classe, '') AS INTEGER) = ? AND TRIM(IFNULL(classe, '')) <> ''");
        valori << classe;
    }
    if (!f.sezione.isEmpty()) {
        condizioni << s("IFNULL(sezione, '') = ?");
        valori << f.sezione;
    }
    // The ticks are joined with AND: with both vouchers ticked, an operation needs both amounts
    // different from zero.
    if (f.soloBuoni)
        condizioni << s("IFNULL(TOTALEB, 0) <> 0");
    if (f.soloCedole)
        condizioni << s("IFNULL(CED1, 0) <> 0");
    if (f.soloIntegrativo)
        condizioni << s("IFNULL(BUONOINT, 0) <> 0");
    if (f.soloVenditePrenotazioni)
        condizioni << s("MENUPROV = 'VP'");
    // The upper bound is the day after, excluded, so records of the last day are found even if
    // they carry a time: up to 31/03 becomes before 01/04. With only one valid date no period
    // applies.
    if (f.dal.isValid() && f.al.isValid()) {
        condizioni << s("DATA >= ? AND DATA < ?");
        valori << f.dal << f.al.addDays(1);
    }
    static const char* const ordini[] = {"NOME", "OPERAZIONE", "SCUOLA, classe, sezione, NOME", "CITTA, NOME", "DATA"};
    // A column list cannot be bound as a value, so it is picked from the fixed array; an index
    // outside 0 to 4, such as -1, sorts by name.
    const QString ordine = QLatin1String(f.ordine >= 0 && f.ordine < 5 ? ordini[f.ordine] : ordini[0]);
    db::Recordset rs =
        db.openRecordset(s("SELECT * FROM vlm_01t WHERE ") + condizioni.join(s(" AND ")) + s(" ORDER BY ") + ordine, valori);
    if (rs.EOF_()) {
        e.messaggio = s("Attenzione: Nessuna selezione secondo i parametri richiesti.");
        return e;
    }
    // Both vouchers ticked: each line shows both and the total adds what the lines show.
    auto importo = [&]() {
        // Reads whatever record rs stands on, so it must be called before MoveNext. The coupon
        // tick does not affect the amount: without a voucher tick it is differenza.
        const vb::Currency b = rs[s("TOTALEB")].cur(), i = rs[s("BUONOINT")].cur();
        if (f.soloBuoni && f.soloIntegrativo)
            return b + i;
        if (f.soloBuoni)
            return b;
        if (f.soloIntegrativo)
            return i;
        return rs[s("differenza")].cur();
    };
    vb::Currency totale;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString ope = rs[s("OPERAZIONE")].str();
        const vb::Currency a = importo();
        totale += a;
        const db::FieldValue data = rs[s("DATA")];
        e.righe.push_back({ope.toLower(),
                           ope,
                           {cellaCliente(rs[s("CLIFOR")].str(), rs[s("NOME")].str()), rs[s("CITTA")].str(),
                            rs[s("TELEFONO")].str(),
                            cellaScuola(rs[s("SCUOLA")].str(), rs[s("classe")].str(), rs[s("sezione")].str()),
                            data.isNull() ? QString() : vb::dateText(data.date()), vb::Format(a, s("0.00"))}});
        ++e.operazioni;
    }
    // The empty tag marks a summary line: the print then shows the customer cell whole instead of
    // fitting it to the column. The count excludes this line and the next.
    e.righe.push_back({QString(), QString(),
                       {s("Totale operazioni selezionate ") + QString::number(e.operazioni), QString(), QString(), QString(),
                        QString(), QString()}});
    const QString etichetta = f.soloBuoni         ? s("Totale operazioni con buono")
                              : f.soloIntegrativo ? s("Totale operazioni con buono integr.")
                                                  : s("Totale credito");
    // The sum goes in the sixth cell, under the amounts it adds up.
    e.righe.push_back({QString(), QString(), {etichetta, QString(), QString(), QString(), QString(), vb::Format(totale, s("0.00"))}});
    return e;
}

} // namespace velmo::reports
