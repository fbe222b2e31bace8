/*
 * Builds the balance report of customers, suppliers or sub-accounts and prints it. SELEZIONAconti
 * turns the filters into a query; ELABORAsaldi walks the resulting recordset and gives each
 * account a heading line, followed on request by its card of movements, and ends with a total.
 * Movements are held as compact records and become cells when RigheProgressivi is asked for a
 * line, so the list can be handed over unexpanded or written out in full. STAMPAprogre works on
 * finished rows and tells them apart by column position, above all by the "MOV-COGE" mark in
 * column 9, so the cell order is a contract between building and printing.
 */
#include "accounting/progressivi.h"

#include "platform/context.h"
#include "platform/db_cursor.h"
#include "platform/vb_liste.h"
#include "platform/printer_run.h"
#include "posting/annulla_operazione.h"
#include "util/blocchi.h"
#include "util/module1.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <memory>

namespace velmo::accounting {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// An amount fitted to a column: padded on the left, never cut, so no figure is lost.
QString adatta(const QString& t, int larghezza) {
    return t.size() >= larghezza ? t : t.rightJustified(larghezza, QLatin1Char(' '));
}
QString importo(Currency c, int larghezza) {
    // Zero is shown as a bare "0" and any other amount with two decimals; at width 9 a zero
    // becomes eight spaces and the digit.
    return adatta(c.isZero() ? s("0") : vb::Format(c, s("0.00")), larghezza);
}

// The match is exact and case-sensitive: whatever is neither "S" nor "F" reads the customers'
// table. lettera() has the same fallback and must stay in step, or accounts of one kind would be
// joined to the movements of another.
QString tabellaDi(const QString& tipo) {
    if (tipo == QLatin1String("S"))
        return s("vlm_con");
    if (tipo == QLatin1String("F"))
        return s("vlm_fo");
    return s("vlm_cl");
}
// The letter TCLIFOR holds on the movement lines. Sub-accounts are chosen as "S" but their
// movements are looked up under "O".
QString lettera(const QString& tipo) {
    if (tipo == QLatin1String("S"))
        return s("O");
    if (tipo == QLatin1String("F"))
        return s("F");
    return s("C");
}

// `testo` is column 0, so the first entry of `sub` is column 1: an entry's place in a caller's
// list is one less than the column the print reads.
lookup::RigaLista linea(const QString& testo, const QVariant& tag, std::initializer_list<QString> sub) {
    lookup::RigaLista r;
    r.colonne << testo;
    for (const QString& c : sub)
        r.colonne << c;
    r.tag = tag;
    return r;
}

// A blank code reads "Non def.", while a code outside the known letters gives an empty text.
QString classificazione(const QString& c) {
    const QString k = c.trimmed().toUpper();
    if (k == QLatin1String("A"))
        return s("Attività");
    if (k == QLatin1String("P"))
        return s("Passività");
    if (k == QLatin1String("C"))
        return s("Costi");
    if (k == QLatin1String("R"))
        return s("Ricavi");
    if (k == QLatin1String("T"))
        return s("Altri conti");
    if (k.isEmpty())
        return s("Non def.");
    return {};
}

// The fields a card's movement lines read, by their position in kMovimento; the open items read
// kPartita's after them.
const char* const kMovimento = "DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA";
// Begins with a comma because it is appended straight to kMovimento.
const char* const kPartita = ", DAMAGAZZ, TCLIFOR, CONTO";
// Positions in the select lists above: a field added or moved there must be moved here too. The
// last three exist only in queries that append kPartita; the others stop at cOperMoma.
enum : int { cDescrizione, cDocumento, cDataDoc, cDataIns, cImporto, cSezione, cOperazione, cOperMoma, cDamagazz,
             cTclifor, cConto };

// The texts that repeat down an account's movements, each kept from the line before.
struct Ripetuti {
    QString descrizione, sezione;
};

// A stored text of up to 22 ASCII bytes kept in place; any other value as its text.
struct Breve {
    // Not initialised and without a terminator: only the first `n` bytes count, and only when
    // `inPosto` is true.
    char byte[22];
    quint8 n = 0;
    bool inPosto = false;
    QString altro;

    // Meant for a fresh object, as leggeMovimento gives it: `inPosto` is set here but never
    // cleared.
    void leggi(const db::Cursor& m, int c) {
        const QByteArrayView v = m.storedType(c) == SQLITE_TEXT ? m.bytes(c) : QByteArrayView();
        // Both limits matter: 23 ASCII characters do not fit, and a single accented letter in a
        // short text also sends it to `altro`, since the bytes kept in place are later appended as
        // Latin-1.
        if (m.storedType(c) == SQLITE_TEXT && v.size() <= qsizetype(sizeof byte) &&
            std::all_of(v.begin(), v.end(), [](char x) { return uchar(x) < 0x80; })) {
            std::copy(v.begin(), v.end(), byte);
            n = quint8(v.size());
            inPosto = true;
        } else {
            altro = m.storedType(c) == SQLITE_TEXT ? QString::fromUtf8(v) : m.text(c);
        }
    }
    bool vuoto() const { return inPosto ? n == 0 : altro.isEmpty(); }
    void aggiungeA(QString& t) const {
        if (inPosto)
            t.append(QLatin1StringView(byte, n));
        else
            t.append(altro);
    }
    // A length in characters: for the bytes in place the two counts agree, as they are ASCII.
    qsizetype size() const { return inPosto ? n : altro.size(); }
};

// A stored whole number kept as it stands (written from its digits when shown), any other value as its text.
struct Numero {
    // Meaningful only when `intero` is true; otherwise the value is in `testo`.
    qint64 valore = 0;
    bool intero = false;
    QString testo;

    void leggi(const db::Cursor& m, int c) {
        intero = m.storedType(c) == SQLITE_INTEGER;
        if (intero)
            valore = m.integer(c);
        else
            testo = m.text(c);
    }
    // False when the value's text is empty.
    bool aggiungeA(QString& t, QLatin1String prima) const {
        // A stored 0 is a value like any other and is written with its label; only a value whose
        // text is empty writes nothing, label included.
        if (intero) {
            // The longest qint64, the minimum with its sign, takes 20 characters. to_chars adds no
            // terminator, so the length comes from the pointer it returns.
            char cifre[24];
            const auto fine = std::to_chars(cifre, cifre + sizeof cifre, valore).ptr;
            t.append(prima).append(QLatin1String(cifre, fine - cifre));
            return true;
        }
        if (testo.isEmpty())
            return false;
        t.append(prima).append(testo);
        return true;
    }
};

// A card's movement line as read, written as its cells when the list shows it: tens of thousands
// of lines, of which the list shows a screenful.
struct Movimento {
    QString descrizione; // shared down the lines that repeat it
    Breve documento;
    // " dd/MM/yy" of the document's date, or else of the entry's; from a stored "yyyy-MM-dd"
    // its digits, any other date as the date field reads it.
    char giorno[9];
    // Tells which of the two holds the day. With neither date readable this stays false and
    // `altroGiorno` stays empty, so the line ends without a date.
    bool giornoInPosto = false;
    QString altroGiorno;
    Currency importo;
    // A Null amount is kept apart from zero because it is shown as an empty cell. The queries for
    // the opening and the movements leave out both; the one for a document's settling lines does
    // not.
    bool importoNullo = false, dare = false;
    Numero operazione, operMoma; // the line's detail: its own, or the document's it settles
};

// " dd/MM/yy" of a stored date: a stored "yyyy-MM-dd" from its digits, any other value as the date
// field reads it. False when the field holds no date.
bool leggeGiorno(Movimento& mv, const db::Cursor& m, int c) {
    // On false `mv` is left untouched, so the caller can try another column on the same record.
    const QByteArrayView v = m.storedType(c) == SQLITE_TEXT ? m.bytes(c) : QByteArrayView();
    if (v.size() == 10 && v[4] == '-' && v[7] == '-') {
        // A character that is no digit counts as -100000, far more than the other digits can make
        // up for, so the sum turns negative and the range test below rejects it without a flag for
        // each position.
        auto cifra = [&v](int i) { return v[i] >= '0' && v[i] <= '9' ? v[i] - '0' : -100000; };
        const int anno = cifra(0) * 1000 + cifra(1) * 100 + cifra(2) * 10 + cifra(3);
        const int mese = cifra(5) * 10 + cifra(6), giorno = cifra(8) * 10 + cifra(9);
        // Years below 1000 are left to the date field, as are well-formed texts that name no real
        // day, such as 2023-02-30.
        if (anno >= 1000 && mese >= 0 && giorno >= 0 && QDate::isValid(anno, mese, giorno)) {
            // "2024-03-05" becomes " 05/03/24": the bytes are only rearranged, with the century
            // dropped. The leading space parts the date from the text before it.
            const char g[] = {' ', v[8], v[9], '/', v[5], v[6], '/', v[2], v[3]};
            std::copy(std::begin(g), std::end(g), mv.giorno);
            mv.giornoInPosto = true;
            return true;
        }
    }
    const QDate giorno = m.date(c);
    if (!giorno.isValid())
        return false;
    mv.altroGiorno = u' ' + vb::shortDateText(giorno);
    return true;
}

// `gia` must be the same object from line to line: each text read replaces the one before and is
// passed in again with the next line.
Movimento leggeMovimento(const db::Cursor& m, Ripetuti& gia) {
    Movimento mv;
    gia.descrizione = m.text(cDescrizione, gia.descrizione);
    mv.descrizione = gia.descrizione;
    mv.documento.leggi(m, cDocumento);
    // The date of entry is read only when the document's date gives no day.
    if (!leggeGiorno(mv, m, cDataDoc))
        leggeGiorno(mv, m, cDataIns);
    mv.importoNullo = m.isNull(cImporto);
    if (!mv.importoNullo)
        mv.importo = m.currency(cImporto);
    gia.sezione = m.text(cSezione, gia.sezione);
    // Only "D", in either case, is a debit; any other side, an empty one included, goes to the
    // credit column.
    mv.dare = gia.sezione.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
    return mv;
}

// The detail of a movement line: its accounting and stock operation.
void leggeDettaglio(Movimento& mv, const db::Cursor& m) {
    // Kept apart from leggeMovimento because a settling line shows the detail of its document and
    // not its own.
    mv.operazione.leggi(m, cOperazione);
    mv.operMoma.leggi(m, cOperMoma);
}

QString dettaglio(const Movimento& mv) {
    QString t;
    t.reserve(48);
    // The accounting label is always shown, so it is written here when the value is empty; the
    // stock label disappears along with its value. Operation 120 with stock operation 45 gives
    // "Oper.COGE: 120, Oper.Maga: 45".
    if (!mv.operazione.aggiungeA(t, QLatin1String("Oper.COGE: ")))
        t.append(QLatin1String("Oper.COGE: "));
    mv.operMoma.aggiungeA(t, QLatin1String(", Oper.Maga: "));
    return t;
}

lookup::RigaLista lineaMovimento(const Movimento& mv) {
    static const QString b = QStringLiteral(" "), kMov = QStringLiteral("MOV-COGE");
    QString descrizione;
    // The 14 covers the " -- " separator and the nine characters of the day, so the text is
    // normally built in one block.
    descrizione.reserve(mv.descrizione.size() + mv.documento.size() + 14);
    descrizione.append(mv.descrizione);
    if (!mv.documento.vuoto()) {
        descrizione.append(QLatin1String(" -- "));
        mv.documento.aggiungeA(descrizione);
    }
    if (mv.giornoInPosto)
        descrizione.append(QLatin1StringView(mv.giorno, sizeof mv.giorno));
    else
        descrizione.append(mv.altroGiorno);
    const QString testo = mv.importoNullo ? QString() : vb::twoDecimalsText(mv.importo, 9);
    lookup::RigaLista r;
    // Column 0 stays empty because it belongs to the account's name. The amount goes to column 3
    // or 4 by its side and the other one gets a space; the mark in column 9 is what STAMPAprogre
    // recognises a movement by.
    r.colonne = QStringList{QString(), std::move(descrizione), QString(), mv.dare ? testo : b, mv.dare ? b : testo,
                            b, b, b, b, kMov, b};
    r.tag = dettaglio(mv);
    return r;
}

// The same wording as the version for a Movimento, from texts already read; a change to one must
// be made to the other.
QString dettaglio(const QString& operazione, const QString& operMoma) {
    QString t;
    t.reserve(24 + operazione.size() + operMoma.size());
    t.append(QLatin1String("Oper.COGE: ")).append(operazione);
    if (!operMoma.isEmpty())
        t.append(QLatin1String(", Oper.Maga: ")).append(operMoma);
    return t;
}

// The report's lines in order: the movement lines as read, the others as written.
class RigheProgressivi : public lookup::RigheDifferite {
public:
    void movimento(Movimento mv) {
        // The sign of an entry says where its line is: zero and above index the movements, below
        // zero the written lines as -1 - index. A heading, two movements and a separator give -1,
        // 0, 1, -2. The size is taken before the push, so it is the index the new line will have.
        ordine_.push_back(int(movimenti_.size()));
        movimenti_.push_back(std::move(mv));
    }
    void scritta(lookup::RigaLista r) {
        ordine_.push_back(-1 - int(scritte_.size()));
        scritte_.push_back(std::move(r));
    }
    size_t conta() const override { return ordine_.size(); }
    // A movement's cells are made anew at each call and not kept. `i` must be below conta(), as it
    // is not checked here.
    lookup::RigaLista riga(size_t i) const override {
        const int k = ordine_[i];
        return k >= 0 ? lineaMovimento(movimenti_[size_t(k)]) : scritte_[size_t(-1 - k)];
    }

private:
    std::vector<int> ordine_;
    util::Blocchi<Movimento, 1024> movimenti_;
    std::vector<lookup::RigaLista> scritte_;
};

} // namespace

// Eleven headings in the order of the cells ELABORAsaldi writes on an account's line; the last
// five stay blank over cells that carry codes and marks.
QStringList intestazioniProgressivi(const QString& tipo) {
    if (tipo == QLatin1String("S"))
        return {s("Descrizione"), s("Tipo"), s("Mastro"), s("Dare"), s("Avere"), s("Saldo"), QString(), QString(),
                QString(), QString(), QString()};
    return {s("Ragione sociale"), s("Città"), s("Telefono"), s("Dare"), s("Avere"), s("Saldo"), QString(), QString(),
            QString(), QString(), QString()};
}

db::Recordset SELEZIONAconti(db::Database& db, const FiltriProgressivi& f) {
    const QString tabella = tabellaDi(f.tipo);
    QStringList condizioni;
    QVariantList par;
    // A Null balance counts as zero. The test is on the stored value, so a balance below half a
    // cent still passes here and is dropped by ELABORAsaldi.
    if (!f.zero)
        condizioni << s("IFNULL(SALDO, 0) <> 0");
    QString ordine;
    if (f.tipo == QLatin1String("S")) {
        // Sub-accounts always have an order, by MASTRO when no other is chosen. Customers and
        // suppliers with any other code get no ORDER BY at all.
        ordine = f.ordine == QLatin1String("DE")   ? s("DESCRIZION")
                 : f.ordine == QLatin1String("CO") ? s("CODICE")
                                                   : s("MASTRO, CODICE");
    } else {
        // These three filters apply to customers and suppliers alone; for sub-accounts they are
        // ignored. The placeholders are positional, so each value must be added together with its
        // condition.
        if (!f.zona.isEmpty()) {
            condizioni << s("CODZONA = ?");
            par << f.zona;
        }
        if (!f.agente.isEmpty()) {
            condizioni << s("CODAGE = ?");
            par << f.agente;
        }
        if (!f.provincia.isEmpty()) {
            condizioni << s("PROV = ?");
            par << f.provincia;
        }
        // Cards limited to one zone are grouped by town before the chosen order.
        const bool perCitta = f.schede && !f.zona.isEmpty();
        if (f.ordine == QLatin1String("DE"))
            ordine = perCitta ? s("CITTA, RAGSOC") : s("RAGSOC");
        else if (f.ordine == QLatin1String("CO"))
            ordine = perCitta ? s("CITTA, CODICE") : s("CODICE");
    }
    // The fields the report writes, not the whole record of each account.
    QString sql = (f.tipo == QLatin1String("S")
                       ? s("SELECT CODICE, DESCRIZION, CLASSIFICA, MASTRO, SALDODARE, SALDOAVERE, SALDO FROM ")
                       : s("SELECT CODICE, RAGSOC, CAP, CITTA, TELEFONO, SALDODARE, SALDOAVERE, SALDO, CODZONA, CODAGE, "
                           "PIVA, CF FROM ")) +
                  tabella;
    // Customers of zone 01 with cards, by name and without zero balances, give WHERE
    // (IFNULL(SALDO, 0) <> 0 AND CODZONA = ?) ORDER BY CITTA, RAGSOC.
    if (!condizioni.isEmpty())
        sql += s(" WHERE (") + condizioni.join(s(" AND ")) + s(")");
    if (!ordine.isEmpty())
        sql += s(" ORDER BY ") + ordine;
    return db.openRecordset(sql, par);
}

QString dettaglioConto(const db::Recordset& c, const QString& tipo, const QString& provincia) {
    QString t = s("Codice: ") + c[s("CODICE")].str();
    const bool sottoconto = tipo == QLatin1String("S");
    // A field the recordset lacks reads as empty and is then left out, so a recordset with fewer
    // columns can be passed.
    auto campo = [&c](const char* nome) { return c.hasField(s(nome)) ? c[s(nome)].str() : QString(); };
    if (!sottoconto && !campo("CODZONA").isEmpty())
        t += s(",  Zona: ") + campo("CODZONA");
    if (!sottoconto && !campo("CODAGE").isEmpty())
        t += s(",  Age.: ") + campo("CODAGE");
    // The province comes from the filter, not from the account: PROV is not among the fields
    // SELEZIONAconti reads. Without that filter it is not shown.
    if (!provincia.isEmpty())
        t += s(", Prov: ") + provincia;
    if (!sottoconto && !campo("PIVA").isEmpty())
        t += s(", P.iva: ") + campo("PIVA");
    if (!sottoconto && !campo("CF").isEmpty())
        t += s(", C.Fisc.: ") + campo("CF");
    return t;
}

QString dettaglioMovimento(const db::Recordset& m) {
    return dettaglio(m[s("OPERAZIONE")].str(), m[s("OPERMOMA")].str());
}

// Reads `conti` from where it stands to its end and leaves it there. The result carries its lines
// either in `differite` or in `righe`, never in both.
Progressivi ELABORAsaldi(db::Database& db, db::Recordset& conti, const FiltriProgressivi& f, bool differite) {
    Progressivi p;
    auto righe = std::make_shared<RigheProgressivi>();
    const bool sottoconti = f.tipo == QLatin1String("S");
    const QString tc = lettera(f.tipo);
    const QString b = s(" ");
    // Each account's cards are read by the same two statements.
    const QString sqlApertura = s("SELECT ") + s(kMovimento) +
                                s(" FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? AND TIPOMOMA = 'AC' AND "
                                  "IFNULL(IMPORTODOC, 0) <> 0 ORDER BY DATADOC, OPERAZIONE LIMIT 1");
    const QString campiPartita = s(kMovimento) + s(kPartita);
    // The opening has TIPOMOMA 'AC' and this query excludes that kind, Null counting as not 'AC',
    // so the line shown first is not repeated here. The three extra fields are selected only when
    // the open items need them.
    const QString sqlMovimenti = s("SELECT ") + (f.soloPartite ? campiPartita : s(kMovimento)) +
                                 s(" FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? AND IFNULL(TIPOMOMA, '') <> 'AC' AND "
                                   "IFNULL(IMPORTODOC, 0) <> 0 ORDER BY DATADOC, OPERAZIONE");
    // One read of the archive for the whole report, as a query left open keeps it: else every
    // card's two statements would begin and end a read of their own.
    db::Cursor lettura(db.shared_from_this(), s("SELECT 1 FROM sqlite_master"));
    // SQLite begins the read at the first step, not when the statement is prepared. The cursor
    // must stay open and not be stepped to its end until the loop is over, or the read would end
    // with it.
    lettura.next();
    for (; !conti.EOF_(); conti.MoveNext()) {
        const QString codice = conti[s("CODICE")].str().toUpper();
        // Skipped before the total is touched, so these accounts count neither as lines nor as
        // amounts.
        if (codice.isEmpty() || codice == QLatin1String("CL-GE") || codice == QLatin1String("GEN"))
            continue;
        const Currency saldo = conti[s("SALDO")].cur();
        // A balance of 0.004 passes the query's test but rounds to zero, and is left out here of
        // both the list and the total.
        if (!f.zero && saldo.round(2).isZero())
            continue;
        const QString nome = sottoconti ? conti[s("DESCRIZION")].str() : conti[s("RAGSOC")].str();
        QString primo, secondo;
        if (sottoconti) {
            primo = classificazione(conti[s("CLASSIFICA")].str());
            const QString mastro = conti[s("MASTRO")].str();
            if (!mastro.isEmpty()) {
                // Without a matching row the scalar is invalid and the code stands alone, with no
                // description after it.
                const QVariant des = db.scalar(s("SELECT DES FROM vlm_alt WHERE COD = ? AND TIP = 'MS'"), {mastro});
                secondo = des.isValid() ? mastro + s(" ") + des.toString() : mastro;
            }
        } else {
            const QString cap = conti[s("CAP")].str();
            // The postal code is shown only when it reads as a number other than zero: "00187" is
            // put before the town, while "00000" is dropped.
            primo = !cap.isEmpty() && vb::Val(cap) != 0 ? cap + s(" - ") + conti[s("CITTA")].str() : conti[s("CITTA")].str();
            secondo = conti[s("TELEFONO")].str();
        }
        // The name is written twice, in column 0 for the list and in column 7, where the print
        // takes it from; the code is in column 6.
        righe->scritta(linea(nome, dettaglioConto(conti, f.tipo, f.provincia),
                             {primo, secondo, importo(conti[s("SALDODARE")].cur(), 9),
                              importo(conti[s("SALDOAVERE")].cur(), 9), importo(saldo, 9), codice, nome, QString(),
                              QString(), QString(), QString(), QString()}));
        // Added before the test on the cards, so the total is the same with or without them.
        p.totale += saldo;
        if (!f.schede)
            continue;
        // Each movement is read once as its query steps, its fields by position.
        const db::DatabasePtr archivio = db.shared_from_this();
        {
            // The inner block closes this cursor before the movements are opened. The opening is
            // shown with the open items too, whatever its state.
            db::Cursor apertura(archivio, sqlApertura, {codice, tc});
            Ripetuti gia;
            if (apertura.next()) {
                Movimento mv = leggeMovimento(apertura, gia);
                leggeDettaglio(mv, apertura);
                righe->movimento(std::move(mv));
            }
        }
        db::Cursor m(archivio, sqlMovimenti, {codice, tc});
        Ripetuti gia;
        while (m.next()) {
            // The first test guards the second: DAMAGAZZ is in the query only with `soloPartite`,
            // and without it the position does not exist.
            const bool documento = f.soloPartite && m.field(cDamagazz).toBool();
            // With `soloPartite`, a line that is not a document's own is never shown from this
            // loop; it can appear only beneath the document it settles.
            bool mostra = !f.soloPartite;
            if (f.soloPartite && documento) {
                // The state is worked out from the rows, not stored: showing writes nothing.
                const QString stato = posting::CONTROLLApartita(db, m.text(cDocumento), m.text(cTclifor), m.text(cConto));
                mostra = stato.toUpper() != QLatin1String("C");
            }
            if (!mostra)
                continue;
            Movimento mv = leggeMovimento(m, gia);
            leggeDettaglio(mv, m);
            // A line without a document number is listed alone, because searching by an empty
            // number would gather lines that have nothing in common.
            if (!f.soloPartite || !documento || m.text(cDocumento).isEmpty()) {
                righe->movimento(std::move(mv));
                continue;
            }
            // Copied before the record is moved into the list, since moving may empty its texts
            // and the settling lines below still need them.
            const Numero operazione = mv.operazione, operMoma = mv.operMoma;
            righe->movimento(std::move(mv));
            db::Cursor voci(archivio,
                            s("SELECT ") + campiPartita +
                                s(" FROM vlm_01m WHERE DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ? "
                                  "ORDER BY OPERAZIONE, NUMRIGA"),
                            {m.text(cDocumento), m.text(cTclifor), m.text(cConto)});
            // The query returns every line of that number on the account, the document's own
            // included. Only those with DAMAGAZZ stored and false are added: the document is
            // already listed, and a Null says neither. An invoice 15 is thus followed by its
            // payments, each with the invoice's operation as detail.
            while (voci.next())
                if (!voci.isNull(cDamagazz) && !voci.field(cDamagazz).toBool()) {
                    // The payment's line takes the detail of the document it settles.
                    Movimento v = leggeMovimento(voci, gia);
                    v.operazione = operazione;
                    v.operMoma = operMoma;
                    righe->movimento(std::move(v));
                }
        }
        // The separator has the code in column 0 and the asterisks in column 1. Its tag is a
        // single space, which the print trims to nothing, so no detail is printed under it.
        lookup::RigaLista sep = linea(codice, b, {QString(33, QLatin1Char('*'))});
        while (sep.colonne.size() < 15)
            sep.colonne << QString();
        righe->scritta(std::move(sep));
    }
    // The total stands in column 5, under the balances, and is padded to 15 instead of 9.
    lookup::RigaLista tot = linea(b, QVariant(), {b, s("Totale"), b, b, adatta(vb::Format(p.totale, s("0.00")), 15)});
    while (tot.colonne.size() < 14)
        tot.colonne << b;
    righe->scritta(std::move(tot));
    // `righe` is moved from in the first case; in the second every line is written out at once and
    // the compact records are released on return.
    if (differite)
        p.differite = std::move(righe);
    else
        p.righe = righe->tutte();
    return p;
}

// --- the print ------------------------------------------------------------------------------

namespace {

// The vertical position comes before the horizontal one, here and in the calls below.
void scrivi(const QString& testo, long y, long x, const QString& modo, const QString& st) {
    print::STAMPAtesto(testo, y, x, ctx().COLOREstampadati, modo, st);
}

void testaProgressivi(const StampaProgressivi& sp, const QStringList& e, int pagina, const QString& modo,
                      const QString& st) {
    // A print run must already be open: the pointer is used without a test.
    print::PrintRun& run = *print::currentRun();
    const Context& c = ctx();
    run.MIAimg.font.size = 9.75;
    print::STAMPAlinea(100, 70, 11230, 1800, c.COLOREstampabordo, c.COLOREstampasfondo, s("B"), modo, st);
    print::STAMPAlinea(2100, 70, 11230, 16200, c.COLOREstampabordo, c.COLOREstampasfondo, s("B"), modo, st);
    run.MIAimg.font.size = 12;
    // The VAT number gets a line of its own only when entries 4 and 5 are both filled and differ;
    // otherwise entry 6 is printed there. Entries missing from the list read as empty.
    QStringList ditta{e.value(1), e.value(2), e.value(3),
                      !e.value(4).isEmpty() && !e.value(5).isEmpty() && e.value(4) != e.value(5) ? s("Partita Iva ") + e.value(4)
                                                                                                 : e.value(6)};
    if (!e.value(9).isEmpty())
        ditta << e.value(9);
    // Left of the title block (X 6000), inside the heading box.
    print::STAMPAblocco(ditta, 100, 100, 5900, 1790, 250, c.COLOREstampadati, modo, st);
    const QString parola = sp.tipo == QLatin1String("C")   ? s("clienti")
                           : sp.tipo == QLatin1String("F") ? s("fornitori")
                           : sp.tipo == QLatin1String("S") ? s("sottoconti")
                                                           : QString();
    long yt = 200;
    scrivi(s("Stampa saldo ") + parola + s("    -Pagina ") + QString::number(pagina), yt, 6000, modo, st);
    QString filtro;
    // Worked on a copy, as the request is const and the function is given a variable.
    if (!sp.zona.isEmpty()) {
        QString v = sp.zona;
        filtro = s("Zona ") + util::ESTRAEcodicelista(v, false);
    }
    if (!sp.agente.isEmpty()) {
        QString v = sp.agente;
        if (!filtro.isEmpty())
            filtro += s(", ");
        filtro += s("Agente ") + util::ESTRAEcodicelista(v, false);
    }
    // The step down is taken only if there is a filter to print, so the lines below move with it:
    // the date falls at 1200 with a zone or agent and at 950 without.
    if (!filtro.isEmpty())
        scrivi(filtro, yt += 250, 6000, modo, st);
    yt += 250;
    if (!sp.provincia.isEmpty())
        scrivi(s("Provincia ") + sp.provincia, yt, 6000, modo, st);
    yt += 250;
    scrivi(s("Data di stampa ") + vb::dateText(ctx().DATAlavoro), yt += 250, 6000, modo, st);
    run.MIAimg.font.size = 9;
    run.MIAimg.font.bold = false;
    // Positions 3 and 4 are printed blank: debit and credit have no column of their own on paper,
    // because a movement carries them inside its second text.
    static const long xs[] = {100, 3900, 7600, 9600, 9100, 10600};
    for (int i = 0; i < 6; ++i)
        scrivi(i == 3 || i == 4 ? QString() : sp.intestazioni.value(i), 1800, xs[i], modo, st);
}

} // namespace

void STAMPAprogre(const StampaProgressivi& sp, const QStringList& e, const QString& modo, const QString& st) {
    print::PrintRun& run = *print::currentRun();
    int pagina = 1;
    testaProgressivi(sp, e, pagina, modo, st);
    run.MIAimg.font.size = 10;
    long y = 2100;
    int contate = 0;
    for (const lookup::RigaLista& r : sp.righe) {
        // A page is begun only for a line that has no room left on this one.
        if (contate > 50) {
            print::CAMBIApagina(modo, st, true);
            run.MIAimg.Cls();
            // The test comes before the line is printed, so the last row never leaves an empty
            // page behind. Without detail lines the first page takes 51 rows and the later ones,
            // starting from 1, take 50.
            contate = 1;
            testaProgressivi(sp, e, ++pagina, modo, st);
            y = 2100;
        }
        const bool dettaglio = r.colonne.value(9) == QLatin1String("MOV-COGE");
        // Column 7 has text only on account headings, so movements, separators and the total leave
        // this place blank.
        scrivi(r.colonne.value(7).left(30), y, 100, modo, st);
        QString secondo = r.colonne.value(1).left(30);
        if (dettaglio) {
            auto cifra = [](const QString& t) {
                const QString v = t.trimmed();
                return adatta(vb::IsNumeric(v) ? vb::Format(Currency::parse(v), s("0.00")) : v, 9);
            };
            // Description and amounts make one text of fixed widths: 31 characters, a space, nine
            // for the debit, a space, nine for the credit. A blank side trims to nothing and is
            // padded back to nine spaces, which keeps the credit in its place.
            secondo = r.colonne.value(1).leftJustified(32).left(31) + s(" ") + cifra(r.colonne.value(3)) + s(" ") +
                      cifra(r.colonne.value(4));
        }
        scrivi(secondo, y, 3900, modo, st);
        scrivi(r.colonne.value(2).left(17), y, 7600, modo, st);
        const QString saldo = r.colonne.value(5).trimmed();
        // A balance that is no number, such as the space on a movement line, is printed as it
        // stands, padded to 12.
        scrivi(adatta(vb::IsNumeric(saldo) ? vb::Format(Currency::parse(saldo), s("0.00")) : saldo, 12), y, 9600, modo, st);
        ++contate;
        y += 200;
        const QString tag = r.tag.toString().trimmed();
        // In effect only account headings get this second line: movements are excluded by their
        // mark, while separators and the total have a tag that trims to nothing.
        if (sp.dettagli && !tag.isEmpty() && !dettaglio) {
            const double dimensione = run.MIAimg.font.size;
            run.MIAimg.font.size = 8;
            scrivi(tag, y, 100, modo, st);
            // The size is put back at once, or the rows that follow would be printed in the
            // smaller one.
            run.MIAimg.font.size = dimensione;
            // The detail counts as a row towards the page limit, though it moves down by 300
            // instead of 200.
            ++contate;
            y += 300;
        }
    }
    print::CAMBIApagina(modo, st, false);
}

} // namespace velmo::accounting
