/*
 * Builds the card of one account, its movements with a running balance and closing totals, and
 * prints it. selezioneScheda turns the filters into a WHERE text with bound values;
 * ELABORAschedaDifferita steps through the query once, keeps the counted rows in compact form and
 * adds up debit and credit as it goes, so the sort order decides the balance shown on each line.
 * The thirteen text columns of a movement are made only when RigheScheda is asked for it.
 * ELABORAscheda writes them all out at once, and STAMPAschecont prints from such finished rows.
 */
#include "accounting/schede.h"

#include "accounting/ricalcolo.h"
#include "platform/context.h"
#include "platform/db_cursor.h"
#include "platform/vb_liste.h"
#include "platform/printer_run.h"
#include "util/module1.h"
#include "util/blocchi.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <cstring>

namespace velmo::accounting {

using vb::Currency;

namespace {

// Decoded as UTF-8 because the sort entries contain "°", which Latin-1 would read as two
// characters.
QString s(const char* t) { return QString::fromUtf8(t); }

// The aggregate query returns one row in any case: -1 when the table has no columns to list, 1
// when a name matches and 0 when none does.
bool haCampo(db::Database& db, const QString& tabella, const QString& campo) {
    // Asked of the connection's schema without listing every field; a missing table is
    // reported as the listing reports it.
    const int c = db.scalar(s("SELECT CASE WHEN COUNT(*) = 0 THEN -1 ELSE MAX(name = ? COLLATE NOCASE) END "
                              "FROM pragma_table_info(?)"),
                            {campo, tabella})
                      .toInt();
    if (c < 0)
        for (const db::FieldInfo& f : db.fields(tabella))
            if (f.name.compare(campo, Qt::CaseInsensitive) == 0)
                return true;
    return c > 0;
}

QString colonna(const QString& t, int larghezza) { return util::FORMATTAcolonna(t, larghezza, true); }

// An amount to two decimals (halves away from zero) on the right of its column, as
// colonna(vb::twoDecimalsText(c), larghezza) writes it, in one go: a card has two on each of its
// thousands of lines. `punto`: no digit before the comma below one (",50").
QString colonnaImporto(Currency c, int larghezza, bool punto) {
    // The raw value counts ten-thousandths, so 12.3456 is 123456: 1234 cents with 56 left over,
    // rounded up to 1235 and written "12,35". The sign is removed in unsigned arithmetic because
    // the smallest qint64 has no positive counterpart.
    const qint64 raw = c.raw();
    const quint64 m = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    const quint64 centesimi = m / 100 + (m % 100 >= 50 ? 1 : 0);
    char16_t t[40];
    int n = 40;
    // The digits are written backwards from the end of the buffer. Forty places are ample: the
    // largest amount has 17 digits of cents, plus the comma and the sign.
    t[--n] = char16_t(u'0' + centesimi % 10);
    t[--n] = char16_t(u'0' + centesimi / 10 % 10);
    t[--n] = u',';
    quint64 intera = centesimi / 100;
    if (!(punto && intera == 0))
        do {
            t[--n] = char16_t(u'0' + intera % 10);
            intera /= 10;
        } while (intera);
    // The sign depends on the rounded cents: a raw value of -49 rounds to 0 and is written without
    // a minus.
    if (raw < 0 && centesimi != 0)
        t[--n] = u'-';
    const int lunghezza = 40 - n;
    // A text that fills or exceeds the column goes through colonna, which leaves one rule for what
    // does not fit. It also keeps the copy below from starting before the buffer of r.
    if (lunghezza >= larghezza)
        return colonna(QString(reinterpret_cast<const QChar*>(t + n), lunghezza), larghezza);
    QString r(larghezza, QLatin1Char(' '));
    std::copy(t + n, t + 40, reinterpret_cast<char16_t*>(r.data()) + (larghezza - lunghezza));
    return r;
}

// The first column, the date, is left empty, so the cells given start at column 1: the second is
// the description, the fifth the debit, the sixth the credit. Padding to thirteen gives closing
// rows the shape of movement rows.
lookup::RigaLista rigaChiusura(std::initializer_list<QString> celle) {
    lookup::RigaLista r;
    r.colonne << QString();
    for (const QString& c : celle)
        r.colonne << c;
    while (r.colonne.size() < 13)
        r.colonne << QString();
    return r;
}

// A date of the card as the cursor writes it ("dd/MM/yy"): kept as its day when it was stored as
// "yyyy-MM-dd", else as its text.
struct DataScheda {
    // Small fields after the text: three of these on each of a card's thousands of rows.
    QString testo;
    qint16 anno = 0; // a valid day of a year of four digits
    // giorno stays 0 until a day has been recognised, and valida() rests on that alone.
    qint8 giorno = 0, mese = 0;
    bool nulla = false;
    bool valida() const { return giorno != 0; }
    // Expects a fresh object: the fields of an earlier reading are not cleared, so a day already
    // set would still be written by scritta().
    void leggi(const db::Cursor& rs, int col) {
        // A stored text or blob is no Null: asked once, as the dates mostly are.
        const QByteArrayView b = rs.bytes(col);
        nulla = b.isNull() && rs.isNull(col);
        if (nulla)
            return; // written as "", as the cursor writes a Null
        // Just the ten-character form is taken apart here. A value with a time after the day is
        // longer and goes to the cursor's own date text.
        if (b.size() == 10 && b[4] == '-' && b[7] == '-') {
            bool cifre = true;
            for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
                cifre = cifre && b[i] >= '0' && b[i] <= '9';
            if (cifre) {
                const int a = (b[0] - '0') * 1000 + (b[1] - '0') * 100 + (b[2] - '0') * 10 + (b[3] - '0');
                const int m = (b[5] - '0') * 10 + (b[6] - '0'), g = (b[8] - '0') * 10 + (b[9] - '0');
                // The Gregorian calendar's days, as a date of the calendar checks them.
                static const int kGiorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
                const bool bisestile = a % 4 == 0 && (a % 100 != 0 || a % 400 == 0);
                // 2024-02-29 passes because February gets its extra day; 2023-02-29 does not, and
                // falls through to the cursor's text instead of becoming a wrong day.
                if (a >= 1000 && m >= 1 && m <= 12 && g >= 1 && g <= kGiorni[m - 1] + (m == 2 && bisestile ? 1 : 0)) {
                    giorno = qint8(g);
                    mese = qint8(m);
                    anno = qint16(a);
                    return;
                }
            }
        }
        testo = rs.dateText(col, true);
    }
    QString scritta() const {
        if (!valida())
            return testo;
        // The century is dropped: 2024-03-05 is written "05/03/24", and so would be the same day
        // of 1924.
        const int g = giorno, m = mese, a = anno % 100;
        const QChar t[8] = {QChar(u'0' + g / 10), QChar(u'0' + g % 10), QLatin1Char('/'), QChar(u'0' + m / 10),
                            QChar(u'0' + m % 10), QLatin1Char('/'), QChar(u'0' + a / 10), QChar(u'0' + a % 10)};
        return QString(t, 8);
    }
};

template <class T>
using Blocchi = util::Blocchi<T, 1024>;

// The card's movement rows as read, each written as its thirteen columns when it is shown; then
// the closing rows as written.
class RigheScheda : public lookup::RigheDifferite {
public:
    struct Movimento {
        DataScheda dataIns, dataDoc, dataAss;
        QString operazione, operMoma;
        lookup::TestoDifferito descrizione, documento, tipoMoma, nassegno;
        // OPERAZIONE and OPERMOMA stored as whole numbers: written when shown.
        qint64 numeroOperazione = 0, numeroMoma = 0;
        // importo is the amount as read and is what the line shows; saldo is the balance after
        // this row, built from amounts rounded to cents.
        Currency importo, saldo;
        bool operazioneNumero = false, momaNumero = false;
        bool importoNullo = false, fuoriCassa = false;
        char sezione = 0; // 'D', 'A' or none
    };
    Blocchi<Movimento> movimenti;
    std::vector<lookup::RigaLista> chiusura;

    size_t conta() const override { return movimenti.size() + chiusura.size(); }
    lookup::RigaLista riga(size_t i) const override {
        // The closing rows continue the numbering of the movements: with 200 movements, row 203 is
        // chiusura[3].
        if (i >= movimenti.size())
            return chiusura[i - movimenti.size()];
        static const QString kSpazio = s(" "), kZero = s("0"), kFuoriCassa = s("*"), kTipo = s("  -Tipo ");
        static const QString kNove = colonna(QString(), 9);
        const Movimento& m = movimenti[i];
        const QString testoImporto = m.importoNullo ? kNove : colonnaImporto(m.importo, 9, true);
        lookup::RigaLista r;
        const QString data = m.dataIns.scritta();
        r.colonne.reserve(13);
        const QString operazione = m.operazioneNumero ? QString::number(m.numeroOperazione) : m.operazione;
        r.colonne << data << (m.fuoriCassa ? kFuoriCassa + operazione : operazione) << m.descrizione.scritto()
                  << m.documento.scritto() << m.dataDoc.scritta();
        // Columns 5 and 6 are debit and credit. The side not used gets a blank, and a row of
        // neither section shows no amount, in line with its leaving the balance unchanged.
        if (m.sezione == 'D')
            r.colonne << testoImporto << kSpazio;
        else if (m.sezione == 'A')
            r.colonne << kSpazio << testoImporto;
        else
            r.colonne << kSpazio << kSpazio;
        r.colonne << colonnaImporto(m.saldo, 10, false);
        // Column 8 holds the warehouse operation with its type, columns 11 and 12 the cheque's
        // date and number. dettaglioRiga reads them by these positions, so the order here cannot
        // change alone.
        QString om = m.momaNumero ? QString::number(m.numeroMoma) : m.operMoma;
        if (!m.tipoMoma.vuoto())
            om += kTipo + m.tipoMoma.scritto();
        r.colonne << om << QString() << QString() << (m.dataAss.nulla ? kZero : m.dataAss.scritta())
                  << m.nassegno.scritto();
        // The tag repeats the date because the print takes its first column from the tag and not
        // from column 0.
        r.tag = data;
        return r;
    }
};

} // namespace

// Looks up the accounting rows of every invoiced warehouse document of the party. A document with
// no rows at all adds its warning and ends the check there; one with an incomplete row adds a
// single warning, however many rows are incomplete, and the check goes on.
void controllaOperazioni(db::Database& db, bool cliente, const QString& codice, QStringList& avvisi) {
    db::Recordset t = db.openRecordset(
        s("SELECT OPERAZIONE, TIPO FROM vlm_01t WHERE CLIFOR = ? AND TCLIFOR = ? AND IFNULL(FAT, '') <> ''"),
        {codice, cliente ? s("C") : s("F")});
    // The operation number is matched together with the party's own document types, so that a row
    // of another type with the same number is not taken for this document's.
    const QString k1 = cliente ? s("VF") : s("AM"), k2 = cliente ? s("NC") : s("BF");
    for (; !t.EOF_(); t.MoveNext()) {
        const qint64 op = t[s("OPERAZIONE")].toLong();
        const QString tipo = t[s("TIPO")].str();
        QString testo = s("Attenzione : Anomalia nel movimento di magazzino ") + QString::number(op) +
                        s(".\r\nRichiamarlo dal magazzino per correggere il problema.");
        if (tipo == QLatin1String("BF"))
            testo += s("\r\nTipo movimento: Reso fornitore.");
        else if (tipo == QLatin1String("AM"))
            testo += s("\r\nTipo movimento: Carico magazzino.");
        else if (tipo == QLatin1String("VF"))
            testo += s("\r\nTipo movimento: Vendita.");
        else if (tipo == QLatin1String("NC"))
            testo += s("\r\nTipo movimento: Reso cliente.");
        db::Recordset m = db.openRecordset(
            s("SELECT CONTO, TCLIFOR, SEZIONE FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA IN (?, ?)"), {op, k1, k2});
        if (m.EOF_()) {
            avvisi << testo;
            return;
        }
        for (; !m.EOF_(); m.MoveNext())
            if (m[s("CONTO")].str().isEmpty() || m[s("TCLIFOR")].str().isEmpty() || m[s("SEZIONE")].str().isEmpty()) {
                avvisi << testo;
                break;
            }
    }
}

// Besides filling `sel`, this may change the caller's filters through `f`. `sel` is emptied first,
// so a refused request leaves no half-built selection behind.
EsitoScheda selezioneScheda(FiltriScheda& f, SelezioneScheda& sel) {
    sel = SelezioneScheda{};
    if (f.conto.trimmed().isEmpty())
        return EsitoScheda::SenzaConto;
    const QString k = f.tipoconti.toUpper();
    const bool cliente = k == QLatin1String("CLIENTE"), fornitore = k == QLatin1String("FORNITORE");
    sel.cliente = cliente;
    sel.fornitore = fornitore;
    const bool sottoconto = k == QLatin1String("SOTTOCONTO");
    const QString anagrafica = cliente ? s("vlm_cl") : fornitore ? s("vlm_fo") : s("vlm_con");
    // A kind that is none of the three reads vlm_con and leaves the letter empty; the rows are
    // then chosen by account code without a condition on TCLIFOR.
    const QString lettera = cliente ? s("C") : fornitore ? s("F") : sottoconto ? s("O") : QString();

    // A start date alone means that single day; the filter is changed too, so the caller sees the
    // end date that was used.
    if (vb::IsDate(f.dal) && !vb::IsDate(f.al))
        f.al = f.dal;
    // Year first, so that comparing texts compares days: "05/03/2024" sorts before "28/02/2024",
    // but "20240305" comes after "20240228".
    auto aaaammgg = [](const QString& t) { return vb::IsDate(t) ? vb::parseDate(t).toString(s("yyyyMMdd")) : t; };
    if (aaaammgg(f.al) < aaaammgg(f.dal))
        return EsitoScheda::DateIncoerenti;

    // The question marks are bound by position, so each condition added below appends its values
    // to `par` in the same order.
    QString dove = s(" WHERE (m.CONTO = ?");
    QVariantList par{f.conto};
    if (!lettera.isEmpty()) {
        dove += s(" AND m.TCLIFOR = ?");
        par << lettera;
    }
    dove += s(" AND IFNULL(m.IMPORTODOC, 0) <> 0");
    const int o = f.ordinamento;
    // The period applies to the registration date only under the first sort order and to the
    // document date under the others. date() drops a time of day, so the rows of the last day are
    // included whole.
    const QString campoData = o <= 0 ? s("m.DATAINS") : s("m.DATADOC");
    if (vb::IsDate(f.dal) && vb::IsDate(f.al)) {
        dove += s(" AND date(%1) BETWEEN ? AND ?").arg(campoData);
        par << vb::parseDate(f.dal).toString(Qt::ISODate) << vb::parseDate(f.al).toString(Qt::ISODate);
    }
    if (!f.fatIni.isEmpty()) {
        dove += s(" AND m.DOCUMENTO >= ?");
        par << f.fatIni;
    }
    if (!f.fatFin.isEmpty()) {
        dove += s(" AND m.DOCUMENTO <= ?");
        par << f.fatFin;
    }
    dove += s(")");
    static const char* ordini[] = {"m.DATAINS, m.OPERAZIONE",
                                   "m.DATADOC, m.OPERAZIONE",
                                   "m.DOCUMENTO, m.NUMRIGA, m.OPERAZIONE",
                                   "m.UTENTE, m.DATADOC, m.NUMRIGA, m.OPERAZIONE",
                                   "m.OPERAZIONE, m.NUMRIGA, m.OPERAZIONE",
                                   "m.OPERMOMA, m.NUMRIGA, m.OPERAZIONE",
                                   "m.IMPORTODOC, m.NUMRIGA, m.OPERAZIONE"};
    sel.anagrafica = anagrafica;
    sel.dove = dove;
    sel.valori = par;
    // A number outside 0 to 6 falls back to the first order, which keeps the index inside the
    // array.
    sel.ordine = s(" ORDER BY ") + s(ordini[o < 0 || o > 6 ? 0 : o]);
    return EsitoScheda::Fatta;
}

// The position of an entry is the number selezioneScheda uses as index into its list of orders;
// the two lists have to change together.
QStringList ordiniScheda() {
    return {s("Per data registrazione"), s("Per data documento"), s("Per numero documento"), s("Per utente"),
            s("Per n° operazione coge"), s("Per n° operazione maga"), s("Per importo operazione")};
}

EsitoScheda ELABORAscheda(db::Database& db, FiltriScheda& f, Scheda& scheda) {
    const EsitoScheda e = ELABORAschedaDifferita(db, f, scheda);
    // The rows are set only when the card was built; on a refusal or with no movements `righe`
    // stays empty.
    if (scheda.differite)
        scheda.righe = scheda.differite->tutte();
    return e;
}

EsitoScheda ELABORAschedaDifferita(db::Database& db, FiltriScheda& f, Scheda& scheda) {
    scheda = Scheda{};
    SelezioneScheda sel;
    if (const EsitoScheda e = selezioneScheda(f, sel); e != EsitoScheda::Fatta)
        return e;
    const bool cliente = sel.cliente, fornitore = sel.fornitore;
    const QString& anagrafica = sel.anagrafica;

    // Only the fields the card reads, of the row's forty-odd (one the archive lacks is missed as
    // before, when its line is made), and of the header only what the account's kind looks at: a
    // customer's rows are kept by the inclusion alone, a supplier's by the header, a
    // sub-account's rows look at no header. The sort carries every field of every row.
    const bool conTestata = cliente || fornitore;
    QString campi;
    {
        static const char* const kLetti[] = {"TIPOMOVIMENTO", "OPERMOMA", "TIPOAUTOMATISMO", "IMPORTODOC", "DATAINS",
                                             "OPERAZIONE", "DESCRIZIONE", "DOCUMENTO", "DATADOC", "SEZIONE",
                                             "TIPOMOMA", "DATAASS", "NASSEGNO"};
        const std::vector<db::FieldInfo> presenti = db.fields(s("vlm_01m"));
        for (const char* c : kLetti) {
            // posto() asks for this field only for customers and suppliers, so a sub-account's
            // query can do without it.
            if (!conTestata && std::strcmp(c, "TIPOMOVIMENTO") == 0)
                continue;
            for (const db::FieldInfo& f : presenti)
                if (f.name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) {
                    campi += s("m.") + f.name + s(", ");
                    break;
                }
        }
    }
    // Each field so far ends with a comma, so the list must close with an item that has none; both
    // branches below supply it.
    if (conTestata)
        campi += s("t.OPERAZIONE AS H_OPER, t.CLIFOR AS H_CLIFOR, ");
    if (fornitore) {
        const bool presa = haCampo(db, s("vlm_01t"), s("TESTATAOPEFATDIF"));
        campi += s("t.OPEFATDIF AS H_FATDIF, t.FAT AS H_FAT, ") + (presa ? s("t.TESTATAOPEFATDIF") : s("0")) +
                 s(" AS H_PRESA");
    } else {
        // The rule is a column and not part of the WHERE, so rows it leaves out are still read and
        // can raise the warning about a different party. The empty archive name leaves the
        // exclusion of moved rows to the test on the year.
        campi += s("CASE WHEN ") + condizioneInclusione(db, QString()) + s(" THEN 1 ELSE 0 END AS H_INCLUSO");
    }
    // The rows are read once, as the query steps: each field found by its position, once.
    db::Cursor rs(db.shared_from_this(),
                  s("SELECT ") + campi + s(" FROM vlm_01m m ") +
                      joinInclusione(db) + sel.dove + sel.ordine,
                  sel.valori);
    // Throws when a field is missing instead of returning -1, because -1 below marks a column that
    // this kind of account does not ask for. Such columns may be read only behind the same
    // conTestata and fornitore tests.
    auto posto = [&rs](const char* nome) {
        const QStringList& nomi = rs.fieldNames();
        for (int i = 0; i < nomi.size(); ++i)
            if (nomi[i].compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return i;
        throw JetError(jet::ItemNotFound, s("Elemento non trovato nell'insieme: '%1'.").arg(QLatin1String(nome)));
    };
    const bool conTelefono = conTestata;
    const int cTipoMov = conTestata ? posto("TIPOMOVIMENTO") : -1, cOperMoma = posto("OPERMOMA"),
              cHOper = conTestata ? posto("H_OPER") : -1, cHClifor = conTestata ? posto("H_CLIFOR") : -1,
              cHPresa = fornitore ? posto("H_PRESA") : -1, cHFatdif = fornitore ? posto("H_FATDIF") : -1,
              cHFat = fornitore ? posto("H_FAT") : -1, cHIncluso = fornitore ? -1 : posto("H_INCLUSO"),
              cAutomatismo = posto("TIPOAUTOMATISMO"), cImporto = posto("IMPORTODOC"),
              cDataIns = posto("DATAINS"), cOperazione = posto("OPERAZIONE"), cDescrizione = posto("DESCRIZIONE"),
              cDocumento = posto("DOCUMENTO"), cDataDoc = posto("DATADOC"), cSezione = posto("SEZIONE"),
              cTipoMoma = posto("TIPOMOMA"), cDataAss = posto("DATAASS"), cNassegno = posto("NASSEGNO");
    // Stands on the first row, which is why the loop below tests at its end. Rows that are found
    // but all left out do not end here: they lead to the card with "NESSUNA OPERAZIONE".
    if (!rs.next())
        return EsitoScheda::NessunMovimento;
    if (conTelefono) {
        // The rows are all of the party's account: its telephone numbers are read once.
        db::Cursor a(db.shared_from_this(),
                     s("SELECT TELEFONO, %1 FROM %2 WHERE CODICE = ?")
                         .arg(haCampo(db, anagrafica, s("TELEFONO2")) ? s("TELEFONO2") : s("''"), anagrafica),
                     {f.conto});
        if (a.next()) {
            scheda.telefono = a.field(0).str();
            if (!a.field(1).str().isEmpty())
                scheda.telefono += s("  ") + a.field(1).str();
        }
        controllaOperazioni(db, cliente, f.conto, scheda.avvisi);
    }
    const bool aggiorna = ctx().AGGIORNAcontabilitaacquisti;
    // The cells that repeat on every line share one text.
    static const QString kZero = s("0");
    auto righe = std::make_shared<RigheScheda>();
    // A code of the row's text columns, compared without regard to case: the codes are ASCII.
    auto codice = [](QByteArrayView b, const char* atteso) {
        // `atteso` must be in capitals, since only the row's letters are raised. An empty `atteso`
        // matches a null field as well as an empty one, as both have length 0.
        const qsizetype n = qsizetype(std::strlen(atteso));
        if (b.size() != n)
            return false;
        for (qsizetype i = 0; i < n; ++i) {
            const char c = b[i];
            if ((c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c) != atteso[i])
                return false;
        }
        return true;
    };
    do {
        bool includi = true;
        // OPERMOMA is mostly a stored whole number: a value is made of it only otherwise.
        const bool momaIntero = rs.storedType(cOperMoma) == SQLITE_INTEGER;
        const db::FieldValue operMomaCampo = momaIntero ? db::FieldValue() : rs.field(cOperMoma);
        const qint64 operMoma = momaIntero ? rs.integer(cOperMoma) : operMomaCampo.toLong();
        const QByteArrayView tipoMov = conTestata ? rs.bytes(cTipoMov) : QByteArrayView();
        // The header is examined only for movement types C, R or blank with a header found; a
        // supplier's other rows are kept without a look at it. A header without a party is
        // compared as "0" and so warns for any account but that one.
        if (conTestata && (codice(tipoMov, "C") || codice(tipoMov, "R") || codice(tipoMov, "")) && operMoma != 0 &&
            !rs.isNull(cHOper)) {
            const db::FieldValue hClifor = rs.field(cHClifor);
            const QString clifor = hClifor.isNull() ? kZero : hClifor.str();
            if (clifor.toUpper() != f.conto.toUpper())
                scheda.avvisi << s("Anomalia nel movimento di magazzino ") + rs.text(cHOper) +
                                     s("\r\n\r\n (Conto nell'operazione di magazzino: ") + clifor +
                                     s("\r\n (Conto nell'operazione contabile: ") + f.conto + s(")\r\n");
            // A customer's row is kept by the inclusion alone, below.
            if (fornitore && rs.field(cHPresa).toBool() && rs.field(cHFatdif).toLong() != rs.field(cHOper).toLong())
                includi = false;
            if (fornitore && !aggiorna && rs.text(cHFat).isEmpty())
                includi = false;
        }
        if (!fornitore)
            includi = rs.integer(cHIncluso) != 0; // the query's CASE: always a whole number
        // In a do-while, `continue` jumps to the condition, so the next row is still fetched.
        if (!includi)
            continue;
        // Made in its place: a card's ten thousand rows are not copied into their blocks.
        RigheScheda::Movimento& m = righe->movimenti.aggiungi();
        // A "CU" row is shown with its amount and a star but enters the totals as zero. The code
        // is compared exactly, in capitals.
        m.fuoriCassa = rs.bytes(cAutomatismo) == QByteArrayView("CU");
        const Currency letto = rs.currency(cImporto);
        // Rounding each row before adding keeps the totals in whole cents: two rows of 10.004 make
        // 20.00 and not 20.008.
        const Currency importo = m.fuoriCassa ? Currency() : letto.round(2);
        m.importo = letto;
        m.importoNullo = rs.isNull(cImporto);
        m.dataIns.leggi(rs, cDataIns);
        if (rs.storedType(cOperazione) == SQLITE_INTEGER) {
            m.operazioneNumero = true;
            m.numeroOperazione = rs.integer(cOperazione);
        } else {
            m.operazione = rs.text(cOperazione);
        }
        m.descrizione.leggi(rs, cDescrizione);
        m.documento.leggi(rs, cDocumento);
        m.dataDoc.leggi(rs, cDataDoc);
        const QByteArrayView sezione = rs.bytes(cSezione);
        if (codice(sezione, "D")) {
            m.sezione = 'D';
            scheda.dare += importo;
        } else if (codice(sezione, "A")) {
            m.sezione = 'A';
            scheda.avere += importo;
        }
        // Totals so far, this row included: a debit of 100, a credit of 30 and a "CU" row of 50
        // show balances of 100, 70 and 70.
        m.saldo = scheda.dare - scheda.avere;
        if (momaIntero) {
            m.momaNumero = true;
            m.numeroMoma = operMoma;
        } else {
            // A null operation is written "0", the text dettaglioRiga takes as no operation.
            m.operMoma = operMomaCampo.isNull() ? kZero : operMomaCampo.str();
        }
        m.tipoMoma.leggi(rs, cTipoMoma);
        m.dataAss.leggi(rs, cDataAss);
        m.nassegno.leggi(rs, cNassegno);
        ++scheda.movimenti;
    } while (rs.next());
    const QString b = s(" ");
    if (scheda.movimenti == 0)
        righe->chiusura.push_back(rigaChiusura({QString(), s("NESSUNA OPERAZIONE"), b, b, b, b, b}));
    righe->chiusura.push_back(rigaChiusura({QString(), QString(), QString(), QString(), QString(), b, b, b}));
    righe->chiusura.push_back(rigaChiusura({QString(), s("Totale Dare periodo"), QString(), QString(),
                                         colonna(vb::Format(scheda.dare, s("0.00")), 9), b, b, b}));
    righe->chiusura.push_back(rigaChiusura({QString(), s("Totale Avere periodo"), QString(), QString(), b,
                                         colonna(vb::Format(scheda.avere, s("0.00")), 9), b, b, b}));
    const Currency saldo = scheda.dare - scheda.avere;
    const QString testoSaldo = colonna(vb::Format(saldo, s("0.00")), 9);
    // A negative balance goes to the credit column and keeps its minus sign: debit 70 and credit
    // 100 show -30 there. Zero and positive balances go to the debit column.
    if (saldo < Currency())
        righe->chiusura.push_back(rigaChiusura({QString(), s("Saldo (periodo)"), QString(), b, b, testoSaldo, b, b}));
    else
        righe->chiusura.push_back(rigaChiusura({QString(), s("Saldo (periodo)"), QString(), b, testoSaldo, b, b}));
    lookup::RigaLista legenda = rigaChiusura({b, s("* = Oper FuoriCassa"), QString(), b, b, b, QString(), b, b});
    righe->chiusura.push_back(legenda);
    // Handed over last, so an error or an early return leaves `differite` unset, which
    // ELABORAscheda relies on.
    scheda.differite = righe;
    return EsitoScheda::Fatta;
}

// value() gives an empty text for a column the row lacks, so shorter rows do no harm. A column 8
// of "125  -Tipo VF" yields "Operazione di magazzino 125  -Tipo VF" and some blanks.
QString dettaglioRiga(const lookup::RigaLista& r) {
    QString t;
    const QString om = r.colonne.value(8), da = r.colonne.value(11), na = r.colonne.value(12);
    if (!om.isEmpty() && om != QLatin1String("0"))
        t += s("Operazione di magazzino ") + om + s("     ");
    if (vb::IsDate(da))
        t += s("Data assegno ") + da + s("  ");
    if (!na.isEmpty())
        t += s("Numero assegno ") + na + s("     ");
    return t;
}

// --- the print ------------------------------------------------------------------------------

namespace {

// The vertical position comes before the horizontal one, here and in the print calls.
void scrivi(const QString& testo, long y, long x, const QString& modo, const QString& stampante) {
    print::STAMPAtesto(testo, y, x, ctx().COLOREstampadati, modo, stampante);
}

void testaPagina(const StampaScheda& sc, const QStringList& e, int pagina, const QString& modo, const QString& st) {
    print::PrintRun& run = *print::currentRun();
    const Context& c = ctx();
    print::STAMPAlinea(100, 70, 11230, 2050, c.COLOREstampabordo, c.COLOREstampasfondo, s("B"), modo, st);
    print::STAMPAlinea(2400, 70, 11230, 16200, c.COLOREstampabordo, c.COLOREstampasfondo, s("B"), modo, st);
    run.MIAimg.font.size = 12;
    run.MIAimg.font.bold = false;
    // The company block keeps left of the title block (X 6000) and inside its box, a long
    // e-mail address smaller rather than cut.
    QStringList ditta{e.value(1), e.value(2), e.value(3)};
    // The tax number gets its own label only when entries 4 and 5 are both present and differ;
    // otherwise entry 6 is printed as it stands.
    if (e.value(5).isEmpty() || e.value(4).isEmpty() || e.value(4) == e.value(5))
        ditta << e.value(6);
    else
        ditta << s("Partita Iva ") + e.value(4);
    if (!e.value(9).isEmpty())
        ditta << e.value(9);
    if (!e.value(12).isEmpty()) {
        if (e.value(12).size() > 35)
            ditta << e.value(11) << e.value(10);
        else
            ditta << e.value(12);
    }
    print::STAMPAblocco(ditta, 100, 100, 5900, 2040, 250, ctx().COLOREstampadati, modo, st);
    scrivi(s("Stampa scheda contabile ") + sc.tipoconti, 200, 6000, modo, st);
    // The account's name of the registry's length is read whole, smaller where it must.
    print::STAMPAtestoColonna(sc.conto, 500, 6000, 11230 - 6000 - 100, ctx().COLOREstampadati, modo, st, 7);
    // Each line present moves down by 300, so a missing one leaves no gap. With all of them the
    // page number lands at 1700, above the headings at 2100.
    long yt = 500;
    if (!sc.fatIni.isEmpty() || !sc.fatFin.isEmpty())
        scrivi(s("Dalla fat.") + sc.fatIni + s(" alla fat. ") + sc.fatFin, yt += 300, 6000, modo, st);
    if (vb::IsDate(sc.dal) || vb::IsDate(sc.al))
        scrivi(s("dal ") + sc.dal + s(" al ") + sc.al, yt += 300, 6000, modo, st);
    if (!sc.telefono.isEmpty())
        scrivi(s("Tel ") + sc.telefono, yt += 300, 6000, modo, st);
    scrivi(s("Pagina ") + QString::number(pagina), yt += 300, 6000, modo, st);
    run.MIAimg.font.size = 9;
    static const std::pair<const char*, long> titoli[] = {{"Data reg", 100},  {"Oper.", 1200},   {"Descrizione", 1900},
                                                          {"Documento", 5800}, {"Data Doc", 6800}, {"Dare", 8300},
                                                          {"Avere", 9500},     {"Saldo", 10700}};
    // A heading that would reach the next one goes smaller: two never read as one.
    const double bianco = print::textWidth(run.MIAimg.font, s(" "));
    for (size_t i = 0; i < std::size(titoli); ++i) {
        // A heading may reach to one blank before the next; the last one ends at 11190, just
        // inside the frame's edge at 11230.
        const long x = titoli[i].second, fine = i + 1 < std::size(titoli) ? titoli[i + 1].second - long(bianco) : 11190;
        print::STAMPAtestoColonna(s(titoli[i].first), 2100, x, double(fine - x), ctx().COLOREstampadati, modo, st, 6);
    }
}

} // namespace

// Needs an active print run, whose pointer is used without a test, and the finished rows in
// sc.righe.
void STAMPAschecont(const StampaScheda& sc, const QStringList& e, const QString& modo, const QString& st) {
    print::PrintRun& run = *print::currentRun();
    int pagina = 1;
    testaPagina(sc, e, pagina, modo, st);
    long y = 2500;
    run.MIAimg.font.size = 9.75;
    // Counts the rows on the page. The first page takes 68, the last of them at 2500 + 67 * 200 =
    // 15900, above the frame's end at 16200; later pages start from 1 and take 67.
    int contate = 0;
    // One position for the date and one for each of columns 1 to 7. Amounts start left of their
    // headings, 7550 against 8300, as their texts come padded with blanks on the left.
    static const long xs[] = {100, 1200, 1900, 5800, 6800, 7550, 8750, 9950};
    for (const lookup::RigaLista& r : sc.righe) {
        // A page is begun only for a row that has no room left on this one.
        if (contate > 67) {
            print::CAMBIApagina(modo, st, true);
            run.MIAimg.Cls();
            ++pagina;
            contate = 1;
            testaPagina(sc, e, pagina, modo, st);
            y = 2500;
        }
        // The amounts stand at their places, lined up; the other texts keep a blank apart and
        // a number or date longer than its column takes the room the description leaves.
        std::vector<print::TestoRiga> testi{{r.tag.toString(), xs[0]}};
        for (int c = 1; c <= 7; ++c) {
            const QString t = r.colonne.value(c);
            // Only numbers from column 4 on are held at their place; a document number or a
            // description made of digits may still shift. The padding is trimmed just for the
            // test, and the text is printed with it.
            testi.push_back({t, xs[c], c >= 4 && vb::IsNumeric(t.trimmed())});
        }
        print::STAMPAriga(testi, y, 100, 11190, 7.5, ctx().COLOREstampadati, modo, st);
        ++contate;
        y += 200;
    }
    // The last page is closed here, outside the loop, so this also happens when there are no rows.
    print::CAMBIApagina(modo, st, false);
}

} // namespace velmo::accounting
