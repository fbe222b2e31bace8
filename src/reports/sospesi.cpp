/*
 * Turns one set of filters into SQL, runs it on one or two tables and builds the rows, running
 * totals and summary lines of the open-operations list. ELABORAsospesi leads: it refuses bad
 * filters, has filtroSospesi write the conditions, then sends each record through a single Passo,
 * which appends to the shared ElencoSospesi. The summary lines read the totals at the moment they
 * are written, so they must come after the rows they sum. colonneSospesi describes the same ten
 * cells that Passo fills, so the two have to change together. ordinaSospesi rearranges a finished
 * list, telling operations from other lines by their tag and summary mark.
 */
#include "reports/sospesi.h"

#include "platform/context.h"

#include <algorithm>

namespace velmo::reports {

using vb::Currency;

namespace {

// Compared with the code in capitals. filtroSospesi writes the same code out in its SQL, so a
// change here has to be made there too.
const QString GENERICO = QStringLiteral("CL-GE");

QString s(const char* t) { return QString::fromUtf8(t); }

// A figure as the list shows it plainly (quantities, the voucher and the document's amount): no
// fixed decimals, the decimal comma. Balances and totals have two.
QString piano(Currency c) {
    // Four decimals are written, then trailing zeros and a bare point are dropped: 12.5 goes
    // "12.5000", "12.5", "12,5". The loop stops once the point is gone, so 100 stays "100" and
    // does not lose its own zeros.
    QString t = QString::number(c.toDouble(), 'f', 4);
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    return t.replace(u'.', u',');
}
QString dueDecimali(Currency c) { return vb::Format(c, QStringLiteral("0.00")); }
// Amounts add up as their two-decimal texts read them.
Currency aDueDecimali(Currency c) { return c.round(2); }

// Holds references to the caller's list and filters, so it must not outlive them. Both passes use
// the same object and so add to the same totals.
struct Passo {
    ElencoSospesi& e;
    const FiltriSospesi& f;

    // Adds one row to the list and its figures to the totals: slot 1 booked articles, 2 coupons, 3
    // vouchers, 4 vouchers still to deliver, 5 credit, 6 the part from the previous year.
    void riga(const db::Recordset& r) {
        const QString ope = r[QStringLiteral("OPERAZIONE")].str();
        const QString opeAp = r[QStringLiteral("OPE_AP")].str().trimmed();
        const bool annoPrecedente = !opeAp.isEmpty() && vb::Val(opeAp) != 0;
        // Counter sales are dropped here and not in the SQL. The return comes before the first
        // total is touched, so a row left out counts nowhere.
        if (f.escludiBanco && r[QStringLiteral("MENUPROV")].str().toUpper() == QLatin1String("VB"))
            return;
        // The asterisk goes into the tag as well as the first cell: operation 456 with a non-zero
        // OPE_AP becomes "*456" in both.
        const QString testo = annoPrecedente ? QStringLiteral("*") + ope : ope;
        const Currency differenza = r[QStringLiteral("DIFFERENZA")].cur();
        if (annoPrecedente)
            e.totali[6] += differenza; // only the rows listed make up the "of which"
        RigaSospesi riga;
        riga.tag = testo;
        QStringList c(10);
        c[0] = testo;
        const QString clifor = r[QStringLiteral("CLIFOR")].str();
        const QString nome = r[QStringLiteral("NOME")].str();
        // A Null name leaves the cell empty, code included. The generic customer shows the name
        // alone, since its code tells nobody apart; the others show code, two spaces and name.
        c[1] = r[QStringLiteral("NOME")].isNull() ? QString()
               : clifor.toUpper() == GENERICO  ? nome
                                               : clifor + QStringLiteral("  ") + nome;
        c[2] = r[QStringLiteral("CITTA")].str();
        c[3] = r[QStringLiteral("TELEFONO")].str();
        const Currency totaleb = r[QStringLiteral("TOTALEB")].cur();
        const QString buono = r[QStringLiteral("BUONO")].str().toUpper();
        // An empty state counts as "N", still to deliver.
        const bool daConsegnare = buono.isEmpty() || buono == QLatin1String("N");
        // Each amount is rounded before it is added, so the total agrees with the figures shown:
        // two rows of 1.004 read 1,00 each and add up to 2,00, where the raw sum would read 2,01.
        const Currency credito = aDueDecimali(f.tipo == QLatin1String("DD") ? r[QStringLiteral("TOTALEL")].cur() : differenza);
        e.totali[5] += credito;
        // The document kinds put date, number, quantity and amount in cells 4 to 7, under the
        // headings colonneSospesi gives them. Cell 8 stays empty, and cell 9 repeats the credit
        // with two decimals for the print.
        if (f.tipo == QLatin1String("DD") || f.tipo == QLatin1String("FD")) {
            const bool ddt = f.tipo == QLatin1String("DD");
            const QDate data = r[ddt ? QStringLiteral("DATABOLLA") : QStringLiteral("DATAFAT")].date();
            c[4] = vb::dateText(data) + QLatin1Char(' ');
            const QString numero = r[ddt ? QStringLiteral("BOLLA") : QStringLiteral("FAT")].str();
            c[5] = (numero.isEmpty() ? QStringLiteral("0") : numero) + QLatin1Char(' ');
            c[6] = piano(r[QStringLiteral("ARTICV")].cur());
            c[7] = piano(r[QStringLiteral("TOTALEL")].cur());
            c[9] = dueDecimali(credito);
        } else {
            const QString classe = r[QStringLiteral("CLASSE")].str();
            // The school is padded to eight characters so that the classes line up; a longer code
            // is not cut. School "ABC", class "2", section "B" give "ABC     2B". A class that is
            // empty or reads as zero leaves one space in its place.
            c[4] = r[QStringLiteral("SCUOLA")].str().leftJustified(8) +
                   (classe.isEmpty() || vb::Val(classe) == 0 ? QStringLiteral(" ") : classe) +
                   r[QStringLiteral("SEZIONE")].str();
            const Currency prenotati = r[QStringLiteral("ARTICP")].cur();
            c[5] = piano(prenotati);
            e.totali[1] += aDueDecimali(prenotati);
            const Currency ced1 = r[QStringLiteral("ced1")].cur(), ced2 = r[QStringLiteral("ced2")].cur();
            // What is left of the first figure once the second is taken off: 10 and 4 give 6.
            const Currency cedole = ced2.isZero() ? ced1 : ced1 - ced2;
            c[6] = piano(cedole);
            e.totali[2] += aDueDecimali(cedole);
            if (totaleb.isZero()) {
                c[7] = QStringLiteral(" ");
            } else {
                // Shows the amount plainly with its state in words: 25.5 reads "25,5 Cons." for
                // "S" and "25,5 Da cons." for "N" or no state. Slot 3 takes the voucher in
                // whatever state, slot 4 only when it is still to deliver, so slot 4 is a part of
                // slot 3.
                c[7] = piano(totaleb) + (buono == QLatin1String("S") ? QStringLiteral(" Cons.")
                                         : daConsegnare             ? QStringLiteral(" Da cons.")
                                                                    : QString());
                e.totali[3] += aDueDecimali(totaleb);
                if (daConsegnare)
                    e.totali[4] += aDueDecimali(totaleb);
            }
            c[8] = dueDecimali(credito);
            // The short form of cell 7 for the print: 25.5 still to deliver becomes "25,50N".
            c[9] = totaleb.isZero() ? QString()
                                    : dueDecimali(totaleb) + (buono == QLatin1String("S") ? QStringLiteral("S")
                                                              : daConsegnare             ? QStringLiteral("N")
                                                                                         : piano(totaleb));
        }
        riga.celle = c;
        e.righe.push_back(riga);
    }

    // Appends a summary line. With the default column the amount follows the label in cell 1; with
    // another it stands alone in that cell. The tag stays empty and the mark is set, which is what
    // keeps ordinaSospesi from moving the line.
    void riepilogo(const QString& etichetta, int colonna = 1, const QString& importo = {}) {
        RigaSospesi r;
        r.celle = QStringList(10);
        r.celle[1] = colonna == 1 ? etichetta + importo : etichetta;
        if (colonna != 1)
            r.celle[colonna] = importo;
        r.riepilogo = true;
        e.righe.push_back(r);
    }
};

} // namespace

// The two letters in brackets are the codes filtroSospesi tests, so a new entry needs a branch
// there. The first entry has none and stands for the empty kind.
QStringList vociTipoSospeso() {
    return {s("TUTTE LE OPERAZIONI"),
            s("OPERAZIONI A NOSTRO CREDITO --(NC)"),
            s("OPERAZIONI A NOSTRO DEBITO --(ND)"),
            s("BUONI DI CONSEGNA DA FATTURARE --(BD)"),
            s("DDT DA FATTURARE --(DD)"),
            s("FATTURE NON PAGATE --(FD)"),
            s("OPERAZIONI CON BUONO DA CONSEGNARE --(BC)"),
            s("CEDOLE NON CONSEGNATE --(CD)"),
            s("OPERAZIONI CON LIBRI PRENOTATI --(LP)")};
}

// The position of an entry is the value of FiltriSospesi::ordine and the index into the ORDER BY
// list of filtroSospesi, so the two lists must keep the same order.
QStringList vociOrdinamento() {
    return {s("P E R    N O M I N A T I V O"), s("P E R    O P E R A Z I O N E"), s("P E R    S C U O L A"),
            s("P E R    C I T T A ' "), s("P E R    I M P O R T O ")};
}

// The position of a column is the index of the cell that Passo::riga fills. The print counts its
// cells from the customer, hence the numbers one lower in the print layouts: column 5 prints as
// cell 4, and column 0, which comes from the tag, has -1.
std::vector<ColonnaElenco> colonneSospesi(const QString& tipo) {
    const bool dd = tipo == QLatin1String("DD"), fd = tipo == QLatin1String("FD"), doc = dd || fd;
    auto voce = [&](const char* ddt, const char* fattura, const char* altri) { return s(dd ? ddt : fd ? fattura : altri); };
    // The print lays out delivery notes in a form of their own, every other kind (invoices
    // too) as the open operations. The balance stays empty for delivery notes; the last cell is a
    // delivery note's amount or the voucher's amount with its delivery mark. The voucher keeps
    // every figure: the coupons stand a little left of their heading and the balance a little
    // right of its own, so that the widest voucher the window takes ("99999999,00N") holds in
    // the rows' smallest type between them. The heading of the delivery documents (a row
    // without an operation) prints whole.
    const ColonnaStampa stampe[10][2] = {
        {{s("Oper."), 100, 100, -1}, {s("Oper."), 100, 100, -1}},
        {{s("Cliente"), 700, 700, 0, Adatta::Intero, 0, true}, {s("Cliente"), 700, 700, 0, Adatta::Intero, 0, true}},
        {{s("Città"), 4000, 4000, 1, Adatta::Taglia, 14}, {s("Città"), 4000, 4000, 1, Adatta::Taglia, 14}},
        {{s("Telefono"), 5700, 5700, 2, Adatta::Taglia, 13}, {s("Telefono"), 5700, 5700, 2, Adatta::Taglia, 13}},
        {{s("Data  ddt"), 7200, 7200, 3, Adatta::DataBreve}, {s("Scuola"), 7200, 7200, 3, Adatta::DataBreve}},
        {{s("Num ddt"), 8400, 8300, 4, Adatta::Destra, 4}, {s("Pren."), 8200, 8100, 4, Adatta::Destra, 4}},
        {{s("Q.tà "), 9200, 9200, 5, Adatta::Destra, 2}, {s("Ced."), 8850, 8700, 5, Adatta::Destra, 2}},
        {{}, {}},
        {{QString(), 11000, 10650, 7, Adatta::Destra, 8}, {s("Importo"), 10450, 10200, 7, Adatta::Destra, 8}},
        {{s("Importo"), 10400, 10100, 8}, {s("Buono"), 9600, 9300, 8}},
    };
    // The last column has no heading and no width on screen: its cell serves the print.
    const ColonnaTwip liste[10] = {
        {s("Ope."), 600},
        {s("Cliente"), 2900},
        {s("Città"), 1700},
        {s("Telefono"), 1200},
        {voce("Data ddt", "Data fat", "Scuola"), doc ? 1100 : 1400},
        {voce("Num ddt", "Num fat", "Pren."), doc ? 800 : 600, true},
        {voce("Q.ta", "Q.ta", "Ced."), 600, true},
        {voce("Importo", "Importo", "Buono"), 1200, true},
        {voce("", "", "Credito"), 900, true},
        {QString(), 0},
    };
    // Column 7 is the one with a blank print layout, and is flagged apart for it; on paper its
    // amount comes from cell 9.
    std::vector<ColonnaElenco> out;
    for (int c = 0; c < 10; ++c)
        out.push_back({liste[c], stampe[c][dd ? 0 : 1], c != 7});
    return out;
}

// Returns everything that follows the table name, from WHERE to ORDER BY. Values are appended to
// `p` in the order of their question marks (school, customer, class, section), so a new bound
// condition must append its value at the same point, and the list should arrive empty.
QString filtroSospesi(const FiltriSospesi& f, QVariantList& p) {
    QString w = QStringLiteral(" WHERE (tipo = 'VF'");
    if (!f.scuola.isEmpty()) {
        w += QStringLiteral(" AND SCUOLA = ?");
        p << f.scuola;
    }
    if (!f.cliente.isEmpty()) {
        w += QStringLiteral(" AND clifor = ?");
        p << f.cliente;
    }
    // The branches below exclude one another. A code that none of them knows adds no condition of
    // its own.
    const QString t = f.tipo;
    // An invoice mark or a delivery-note number that is Null counts as none.
    const QString senzaFattura = QStringLiteral("(fat IS NULL OR fat = '' OR fat = '0')");
    // The outer brackets are needed, because DD and FD put NOT before these groups and it must
    // deny the whole of them. The IS NULL test keeps the result true or false for a Null number.
    // BD and DD divide on this one: BD takes rows without a delivery-note number, DD those with
    // one.
    const QString senzaBolla = QStringLiteral("(bolla IS NULL OR bolla = '' OR bolla = '0')");
    // A voucher state or open-item mark counts in either letter case, as the rows read it.
    if (t.isEmpty())
        w += QStringLiteral(" AND (IFNULL(DIFFERENZA, 0) <> 0 OR (IFNULL(TOTALEB, 0) <> 0 AND UPPER(IFNULL(BUONO, '')) <> 'S') "
                            "OR IFNULL(ARTICP, 0) <> 0)");
    else if (t == QLatin1String("NC"))
        w += QStringLiteral(" AND DIFFERENZA > 0");
    else if (t == QLatin1String("ND"))
        w += QStringLiteral(" AND DIFFERENZA < 0");
    else if (t == QLatin1String("BD"))
        w += QStringLiteral(" AND ") + senzaFattura + QStringLiteral(" AND IFNULL(opefatdif, 0) = 0 AND clifor <> 'CL-GE' AND ") +
             senzaBolla + QStringLiteral(" AND TESTFATT = 'S'");
    else if (t == QLatin1String("DD"))
        w += QStringLiteral(" AND ") + senzaFattura + QStringLiteral(" AND IFNULL(opefatdif, 0) = 0 AND clifor <> 'CL-GE' AND NOT ") +
             senzaBolla + QStringLiteral(" AND TESTFATT = 'S' AND tmov = 'BC'");
    else if (t == QLatin1String("FD"))
        w += QStringLiteral(" AND NOT ") + senzaFattura +
             QStringLiteral(" AND UPPER(IFNULL(TESTPARTITA, '')) <> 'C' AND IFNULL(DIFFERENZA, 0) <> 0");
    else if (t == QLatin1String("BC"))
        w += QStringLiteral(" AND IFNULL(TOTALEB, 0) <> 0 AND UPPER(IFNULL(BUONO, '')) <> 'S'");
    else if (t == QLatin1String("CD"))
        w += QStringLiteral(" AND ((CED1 <> CED2) OR (CED1 IS NOT NULL AND CED2 IS NULL))");
    else if (t == QLatin1String("LP"))
        w += QStringLiteral(" AND IFNULL(ARTICP, 0) <> 0");
    if (f.soloGenerici)
        w += QStringLiteral(" AND clifor = 'CL-GE'");
    if (f.soloConPartitaIva)
        w += QStringLiteral(" AND clifor <> 'CL-GE'");
    if (!f.classe.isEmpty()) {
        // The class is compared as a number, here only.
        w += QStringLiteral(" AND CAST(classe AS INTEGER) = ?");
        // Both sides are numbers, so a stored "02" matches a typed "2".
        p << f.classe.trimmed().toLongLong();
    }
    if (!f.sezione.isEmpty()) {
        w += QStringLiteral(" AND sezione = ?");
        p << f.sezione;
    }
    if (f.soloRiportate)
        w += QStringLiteral(" AND IFNULL(rifopeap, 0) <> 0");
    if (f.soloDaRiportare)
        w += QStringLiteral(" AND IFNULL(IMPORTATO, 0) = 0");
    w += QStringLiteral(")");
    static const char* const ordini[] = {" ORDER BY NOME", " ORDER BY OPERAZIONE", " ORDER BY SCUOLA, classe, sezione, NOME",
                                         " ORDER BY CITTA, NOME", " ORDER BY DIFFERENZA"};
    // An order outside 0 to 4 falls back to the name. The caller's number only picks one of these
    // fixed texts and is never written into the SQL.
    w += QLatin1String(ordini[f.ordine >= 0 && f.ordine < 5 ? f.ordine : 0]);
    return w;
}

// Works on stretches of neighbouring operations. With operations A and B, a summary line, then C
// and D, it sorts A with B and C with D, and nothing crosses the summary. Cells compare as text,
// so "10,00" comes before "9,00" in ascending order.
void ordinaSospesi(std::vector<RigaSospesi>& righe, int colonna, bool discendente) {
    auto prima = [&](const RigaSospesi& a, const RigaSospesi& b) {
        const int c = a.celle.value(colonna).compare(b.celle.value(colonna), Qt::CaseInsensitive);
        // Both directions use a strict comparison, as the sort requires. Equal rows therefore keep
        // their present order either way, which merely negating the ascending test would not give.
        return discendente ? c > 0 : c < 0;
    };
    auto operazione = [](const RigaSospesi& r) { return !r.riepilogo && !r.tag.isEmpty(); };
    for (auto inizio = righe.begin(); inizio != righe.end();) {
        if (!operazione(*inizio)) {
            ++inizio;
            continue;
        }
        // The row at `inizio` is an operation, so `fine` lies at least one row further on and the
        // loop always advances.
        auto fine = std::find_if_not(inizio, righe.end(), operazione);
        std::stable_sort(inizio, fine, prima);
        inizio = fine;
    }
}

// A refusal or an empty selection comes back as a message with no rows; otherwise the message is
// empty.
ElencoSospesi ELABORAsospesi(db::Database& db, const FiltriSospesi& f) {
    ElencoSospesi e;
    if (f.soloConPartitaIva && f.soloGenerici) {
        e.messaggio = QStringLiteral("Attenzione: Selezioni incompatibili.");
        return e;
    }
    // Checked before the SQL is built, because the conversion in filtroSospesi turns a text that
    // is no number into 0 without a word.
    if (!f.classe.trimmed().isEmpty()) {
        bool ok = false;
        f.classe.trimmed().toLongLong(&ok);
        if (!ok) {
            e.messaggio = QStringLiteral("Attenzione: la classe deve essere un numero.");
            return e;
        }
    }
    QVariantList p;
    const QString filtro = filtroSospesi(f, p);
    // These two kinds read the delivery documents as their only table, and both return before the
    // second pass.
    const bool soloDocumenti = f.tipo == QLatin1String("BD") || f.tipo == QLatin1String("DD");
    Passo passo{e, f};
    db::Recordset primo = db.openRecordset(QStringLiteral("SELECT * FROM ") +
                                               (soloDocumenti ? QStringLiteral("vlm_01tb") : QStringLiteral("vlm_01t")) + filtro,
                                           p);
    if (primo.eof()) {
        e.messaggio = QStringLiteral("Attenzione: Nessuna selezione secondo i parametri richiesti.");
        return e;
    }
    for (; !primo.eof(); primo.MoveNext())
        passo.riga(primo);
    // Captures the list by reference and reads the total when called, so a call made before the
    // rows are read would give zero.
    const auto cifra = [&e](int slot) { return dueDecimali(e.totali[size_t(slot)]); };
    // Articles and coupons are quantities: the company's quantity format.
    const auto conta = [&e](int slot) { return vb::Format(e.totali[size_t(slot)], ctx().FORMATOquantita); };
    // Slot 5 holds the sum of TOTALEL for this kind, and column 7 puts it under the amounts it
    // adds up.
    if (f.tipo == QLatin1String("DD")) {
        passo.riepilogo(QStringLiteral("Totale "), 7, cifra(5));
        return e;
    }
    if (f.tipo == QLatin1String("BD"))
        return e;
    // Written between the two passes, so these figures are those of the first table alone.
    passo.riepilogo(QStringLiteral("Riepilogo"));
    passo.riepilogo(QStringLiteral("Articoli prenotati "), 1, conta(1));
    passo.riepilogo(QStringLiteral("Cedole "), 1, conta(2));
    passo.riepilogo(QStringLiteral("Totale Buoni libro "), 1, cifra(3));
    passo.riepilogo(QStringLiteral("Buoni libro da cons. "), 1, cifra(4));
    passo.riepilogo(QStringLiteral("Crediti "), 1, cifra(5));
    if (!e.totali[6].isZero())
        passo.riepilogo(QStringLiteral("Di cui rif. anno precedente "), 1, cifra(6));
    passo.riepilogo(QStringLiteral("* = Operazione anno precedente "));

    // The same text and values serve the second table, so a column named in filtroSospesi must
    // exist in both.
    db::Recordset secondo = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01tb") + filtro, p);
    if (secondo.eof())
        return e;
    // The blank line and the title have neither tag nor summary mark: the sort treats them as
    // boundaries, and they do not count as summary lines.
    e.righe.push_back({QStringList(10), {}, false});
    RigaSospesi titolo{QStringList(10), {}, false};
    titolo.celle[1] = QStringLiteral("Operazioni di buoni di consegna");
    e.righe.push_back(titolo);
    for (; !secondo.eof(); secondo.MoveNext())
        passo.riga(secondo);
    return e;
}

} // namespace velmo::reports
