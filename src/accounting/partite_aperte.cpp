#include "accounting/partite_aperte.h"

#include "platform/db.h"
#include "platform/db_collation.h"
#include "platform/db_cursor.h"
#include "platform/vb_liste.h"
#include "util/module1.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

namespace velmo::accounting {

using vb::Currency;

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

QString importo(Currency c) { return vb::twoDecimalsText(c, 9); }

// Format(.., "0.00") written by hand: three on each account's heading.
QString saldoTesto(Currency c) { return allineaImporto(c.isZero() ? S("0") : vb::twoDecimalsText(c), 9); }

const QString kSpazio = QStringLiteral(" ");

// "dd/MM/yy" after `t`, written from the date's digits.
void aggiungeData(QString& t, const QDate& d) {
    const int g = d.day(), m = d.month(), a = std::abs(d.year()) % 100;
    const char c[] = {char('0' + g / 10), char('0' + g % 10), '/', char('0' + m / 10), char('0' + m % 10), '/',
                      char('0' + a / 10), char('0' + a % 10)};
    t.append(QLatin1StringView(c, sizeof c));
}

// A date as stored, ordered as SQLite orders a column without collation: Null first, then
// numbers, then texts and blobs byte by byte; and read as the date field reads it.
struct DataGrezza {
    int tipo = SQLITE_NULL;
    double numero = 0;
    std::string byte; // a date's text fits without a block of its own
    void leggi(const db::Cursor& c, int col) {
        tipo = c.storedType(col);
        if (tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT) {
            numero = c.field(col).toDouble();
        } else if (tipo == SQLITE_TEXT || tipo == SQLITE_BLOB) {
            const QByteArrayView v = c.bytes(col);
            byte.assign(v.data(), size_t(v.size()));
        }
    }
    int classe() const {
        switch (tipo) {
        case SQLITE_NULL: return 0;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return 1;
        case SQLITE_TEXT: return 2;
        default: return 3;
        }
    }
    int confronta(const DataGrezza& o) const {
        const int k = classe(), ko = o.classe();
        if (k != ko)
            return k < ko ? -1 : 1;
        if (k == 1)
            return numero < o.numero ? -1 : (o.numero < numero ? 1 : 0);
        return byte < o.byte ? -1 : (o.byte < byte ? 1 : 0);
    }
    QDate data() const {
        if (tipo != SQLITE_TEXT)
            return {};
        const std::string& t = byte;
        if (t.size() == 10 && t.at(4) == '-' && t.at(7) == '-') {
            int v[3] = {0, 0, 0};
            bool cifre = true;
            for (auto [da, n, k] : {std::tuple{0, 4, 0}, std::tuple{5, 2, 1}, std::tuple{8, 2, 2}})
                for (int i = da; i < da + n && cifre; ++i) {
                    cifre = t.at(i) >= '0' && t.at(i) <= '9';
                    v[k] = v[k] * 10 + (t.at(i) - '0');
                }
            if (cifre) {
                const QDate d(v[0], v[1], v[2]);
                if (d.isValid())
                    return d;
            }
        }
        return db::FieldValue(QVariant(QString::fromUtf8(t.data(), qsizetype(t.size())))).date();
    }
};

// A journal line of the account, as read once for everything the list needs of it.
struct Movimento {
    qint64 rowid = 0, numeroOperazione = 0, numeroRiga = 0;
    bool operazioneNulla = true, rigaNulla = true;
    // DOCUMENTO as the list orders it: CAST(DOCUMENTO AS REAL), then the text without case.
    bool documentoNullo = true;
    double documentoNumero = 0;
    // The number as UTF-8 bytes, and without case as the archive matches it: a number is short
    // and stays in place, where a text of its own for every line would be made and let go.
    std::string documento, chiave;
    bool documentoAscii = true;
    QString descrizione, sezione, tipoMoma, stato;
    QString operazioneTesto, momaTesto; // OPERAZIONE and OPERMOMA when not stored as numbers
    bool operazioneNumero = false, momaNumero = false;
    DataGrezza dataDoc, dataIns;
    Currency importo;
    qint64 numeroMoma = 0;
    bool proprio = false;          // DAMAGAZZ: the document's own line
    bool statoNullo = true;        // TESTPARTITA never written
    bool elencata = false;         // a movement of the list: not an opening, with an amount
    bool apertura = false;         // an opening line with an amount
    bool conImporto = false;
    bool saldante = false;         // DAMAGAZZ = 0: may settle a document of its number
    QString sez, genere;           // UPPER(IFNULL(SEZIONE, '')), UPPER(IFNULL(TIPOMOMA, ''))
};

int confrontaNumeri(bool na, qint64 a, bool nb, qint64 b) {
    if (na != nb)
        return na ? -1 : 1;
    return na || a == b ? 0 : (a < b ? -1 : 1);
}

// Two numbers as the archive's collation compares them: plain ASCII here, any other through it.
int senzaMaiuscole(const std::string& a, const std::string& b) {
    auto collazione = [&] { return db::jetNoCase(nullptr, int(a.size()), a.data(), int(b.size()), b.data()); };
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80)
            return collazione();
        const unsigned char fx = db::foldAscii(x), fy = db::foldAscii(y);
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // A prefix comes first, unless what the longer adds starts outside ASCII.
    const std::string& lunga = a.size() > b.size() ? a : b;
    if (static_cast<unsigned char>(lunga[n]) >= 0x80)
        return collazione();
    return a.size() < b.size() ? -1 : 1;
}

// The number after `t`.
void aggiungeDocumento(QString& t, const Movimento& m) {
    if (m.documentoAscii)
        t.append(QLatin1StringView(m.documento.data(), qsizetype(m.documento.size())));
    else
        t.append(QString::fromUtf8(m.documento.data(), qsizetype(m.documento.size())));
}

// Lines equal on the keys before: by operation and row, Nulls first, then in the order they were
// written, as the account's index reads them.
bool primaPerOperazione(const Movimento& a, const Movimento& b) {
    if (int c = confrontaNumeri(a.operazioneNulla, a.numeroOperazione, b.operazioneNulla, b.numeroOperazione))
        return c < 0;
    if (int c = confrontaNumeri(a.rigaNulla, a.numeroRiga, b.rigaNulla, b.numeroRiga))
        return c < 0;
    return a.rowid < b.rowid;
}

// The list's order: by document (customers by its number first, CAST(DOCUMENTO AS REAL)),
// operation, row, Nulls first, the document's text as the archive compares it; equal keys in the
// order the lines were written, as the account's index reads them.
struct OrdineLista {
    bool fornitori;
    static int confronta(bool na, bool nb) { return na == nb ? 0 : (na ? -1 : 1); }
    bool operator()(const Movimento* a, const Movimento* b) const {
        if (!fornitori) {
            if (int c = confronta(a->documentoNullo, b->documentoNullo))
                return c < 0;
            if (!a->documentoNullo && a->documentoNumero != b->documentoNumero)
                return a->documentoNumero < b->documentoNumero;
        }
        if (int c = confronta(a->documentoNullo, b->documentoNullo))
            return c < 0;
        if (!a->documentoNullo)
            if (int c = senzaMaiuscole(a->documento, b->documento))
                return c < 0;
        return primaPerOperazione(*a, *b);
    }
};

// UPPER() of the archive: the ASCII letters only.
QString maiuscoleAscii(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && !(t.at(i).unicode() >= u'a' && t.at(i).unicode() <= u'z'))
        ++i;
    if (i == t.size())
        return t;
    QString u = t;
    for (; i < u.size(); ++i)
        if (u.at(i).unicode() >= u'a' && u.at(i).unicode() <= u'z')
            u[i] = QChar(u.at(i).unicode() - u'a' + u'A');
    return u;
}

// The opening comes first by document date and operation, the settling lines by date of entry,
// operation and row, as their own queries ordered them; equal keys in the order the lines were
// written, as the account's index reads them.
bool primaApertura(const Movimento& a, const Movimento& b) {
    if (int c = a.dataDoc.confronta(b.dataDoc))
        return c < 0;
    if (int c = confrontaNumeri(a.operazioneNulla, a.numeroOperazione, b.operazioneNulla, b.numeroOperazione))
        return c < 0;
    return a.rowid < b.rowid;
}
bool primaSaldo(const Movimento* a, const Movimento* b) {
    if (int c = a->dataIns.confronta(b->dataIns))
        return c < 0;
    return primaPerOperazione(*a, *b);
}

// " 12/03/24" after `t` from the document date (`prima` before it), or the date of entry.
void aggiungeDopoData(QString& t, const Movimento& m, QLatin1StringView prima) {
    if (const QDate d = m.dataDoc.data(); d.isValid()) {
        t.append(prima);
        aggiungeData(t, d);
    } else if (const QDate i = m.dataIns.data(); i.isValid()) {
        t.append(QLatin1Char(' '));
        aggiungeData(t, i);
    }
}

// A list builds tens of thousands of these: each is written into one block.
QString testoApertura(const Movimento& m) {
    QString t;
    t.reserve(m.descrizione.size() + qsizetype(m.documento.size()) + 16);
    t.append(m.descrizione);
    if (!m.documento.empty())
        aggiungeDocumento(t.append(QLatin1StringView(" -- ")), m);
    aggiungeDopoData(t, m, QLatin1StringView(" "));
    return t;
}

// `colonna`: the description as its column of 25 shows it, made once for the lines that share it.
QString testoMovimento(const Movimento& m, const QString& colonna) {
    QString t;
    t.reserve(colonna.size() + qsizetype(m.documento.size()) + 28);
    t.append(colonna);
    if (!m.documento.empty())
        aggiungeDocumento(t.append(QLatin1StringView(" -- Documento ")), m);
    aggiungeDopoData(t, m, QLatin1StringView(" del "));
    return t;
}

// A whole number's digits after `t`, without a text of their own first.
void aggiungeNumero(QString& t, qint64 n) {
    char c[24];
    int i = sizeof c;
    quint64 v = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        c[--i] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (n < 0)
        c[--i] = '-';
    t.append(QLatin1StringView(c + i, qsizetype(sizeof c) - i));
}

QString tagOperazione(const Movimento& m) {
    QString t;
    t.reserve(48);
    t.append(QLatin1StringView("Oper.COGE: "));
    if (m.operazioneNumero)
        aggiungeNumero(t, m.numeroOperazione);
    else
        t.append(m.operazioneTesto);
    if (m.numeroMoma != 0) {
        t.append(QLatin1StringView(", Oper.Maga: "));
        if (m.momaNumero)
            aggiungeNumero(t, m.numeroMoma);
        else
            t.append(m.momaTesto);
    }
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

const QString kAperta = QStringLiteral("A"), kChiusa = QStringLiteral("C");

// The same rule as for the whole number: at most one cent either way, once the difference is
// rounded to cents as Format(.., "0.00") rounds it (halves away from zero), is settled.
const QString& statoDaSaldo(Currency dare, Currency avere) {
    const qint64 raw = (dare - avere).raw();
    const quint64 m = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    return m / 100 + (m % 100 >= 50 ? 1 : 0) >= 2 ? kAperta : kChiusa;
}

// What the lines with an amount of one document number add up to on the account, by kind
// (UPPER of the kind as stored, "" for none).
struct SommeDocumento {
    std::vector<std::pair<QString, std::pair<Currency, Currency>>> perGenere;
    std::pair<Currency, Currency>& genere(const QString& g) {
        for (auto& [k, v] : perGenere)
            if (k == g)
                return v;
        return perGenere.emplace_back(g, std::pair<Currency, Currency>{}).second;
    }
    std::pair<Currency, Currency> tutte;
    std::vector<const Movimento*> saldanti; // the lines that may settle it, by entry date
};

// The state of a document's item. An invoice and a credit note may share a number: a row of
// one kind is settled by the lines of its kind (or of none), so that a paid invoice is not
// open for the credit note of its number, nor its collection listed under both. Numbers match
// as the archive compares them, without case.
const QString& statoPartita(const SommeDocumento* somme, const QString& tipo) {
    if (!somme)
        return kAperta;
    if (tipo.isEmpty())
        return statoDaSaldo(somme->tutte.first, somme->tutte.second);
    Currency dare, avere;
    for (const QString& g : {tipo, QString()}) {
        for (const auto& [k, v] : somme->perGenere)
            if (k == g) {
                dare += v.first;
                avere += v.second;
            }
    }
    return statoDaSaldo(dare, avere);
}

RigaRaggruppata rigaMovimento(const Movimento& m, const QString& testo, const QString& conto, const QString& tag) {
    RigaRaggruppata r;
    r.tag = tag;
    const bool dare = m.sez == QLatin1String("D");
    const QString valore = importo(m.importo);
    r.celle = {testo, QString(), dare ? valore : kSpazio, dare ? kSpazio : valore, kSpazio, conto, kSpazio, kSpazio, kSpazio,
               kMovimento};
    return r;
}

// DOCUMENTO as bytes, as its field's text would give them, its key without case and its number.
void leggiDocumento(const db::Cursor& c, Movimento& m) {
    m.documentoNullo = c.isNull(2);
    if (m.documentoNullo)
        return;
    if (c.storedType(2) == SQLITE_TEXT) {
        const QByteArrayView v = c.bytes(2);
        m.documento.assign(v.data(), size_t(v.size()));
    } else {
        const QByteArray u = c.text(2).toUtf8();
        m.documento.assign(u.constData(), size_t(u.size()));
    }
    m.documentoAscii = std::all_of(m.documento.begin(), m.documento.end(),
                                   [](char x) { return static_cast<unsigned char>(x) < 0x80; });
    if (m.documentoAscii) {
        m.chiave = m.documento;
        for (char& x : m.chiave)
            if (x >= 'A' && x <= 'Z')
                x = char(x - 'A' + 'a');
    } else {
        // As the text reads it, bytes that are no UTF-8 included.
        const QString t = QString::fromUtf8(m.documento.data(), qsizetype(m.documento.size()));
        const QByteArray u = t.toUtf8(), k = t.toCaseFolded().toUtf8();
        m.documento.assign(u.constData(), size_t(u.size()));
        m.chiave.assign(k.constData(), size_t(k.size()));
    }
    m.documentoNumero = c.storedType(15) == SQLITE_FLOAT ? c.real(15) : c.field(15).toDouble();
}

// A text column of few values down the account (description, side, kind, state), the lines
// mostly taking turns between two: the texts of the first values kept with their stored bytes, a
// value met again found by its bytes alone and given the same text, shared.
class TestiRipetuti {
public:
    const QString& leggi(const db::Cursor& c, int col) {
        static const QString kNullo; // a Null reads as the null text
        const int tipo = c.storedType(col);
        if (tipo == SQLITE_NULL)
            return kNullo;
        if (tipo == SQLITE_TEXT) {
            const QByteArrayView b = c.bytes(col);
            for (int i = 0; i < n_; ++i) {
                const QByteArray& v = voci_[size_t(i)].byte;
                if (v.size() == b.size() && (b.isEmpty() || std::memcmp(v.constData(), b.data(), size_t(b.size())) == 0))
                    return voci_[size_t(i)].testo;
            }
            if (n_ < int(voci_.size())) {
                Voce& v = voci_[size_t(n_++)];
                v.byte = b.toByteArray();
                v.testo = c.text(col);
                return v.testo;
            }
        }
        altro_ = c.text(col);
        return altro_;
    }

private:
    struct Voce {
        QByteArray byte;
        QString testo;
    };
    std::array<Voce, 4> voci_;
    int n_ = 0;
    QString altro_;
};

// Every line of the account, each read once, in the list's order (equal keys in the order the
// lines were written, as the account's index reads them), with what orders the opening and the
// settling lines.
std::vector<Movimento> movimentiConto(db::Database& db, const QString& codice, const QString& parte) {
    db::Cursor c(db.shared_from_this(),
                 S("SELECT rowid, DESCRIZIONE, DOCUMENTO, DATADOC, DATAINS, IMPORTODOC, SEZIONE, OPERAZIONE, OPERMOMA, "
                   "TIPOMOMA, DAMAGAZZ, TESTPARTITA, IFNULL(IMPORTODOC, 0) <> 0, TIPOMOMA = 'AC', NUMRIGA, "
                   "CAST(DOCUMENTO AS REAL) FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ?"),
                 {codice, parte});
    std::vector<Movimento> out;
    out.reserve(128);
    // Descriptions, sides, kinds and states repeat down the account: each is made once.
    TestiRipetuti descrizione, sezione, tipo, stato;
    // A whole number as stored, or its field's text for anything else.
    auto numero = [&c](int col, qint64& n, bool& nullo, QString* testo, bool* intero) {
        const int t = c.storedType(col);
        nullo = t == SQLITE_NULL;
        if (intero)
            *intero = t == SQLITE_INTEGER;
        if (t == SQLITE_INTEGER) {
            n = c.integer(col);
        } else if (!nullo) {
            const db::FieldValue v = c.field(col);
            n = v.toLong();
            if (testo)
                *testo = v.str();
        }
    };
    while (c.next()) {
        Movimento m;
        m.rowid = c.integer(0);
        m.descrizione = descrizione.leggi(c, 1);
        leggiDocumento(c, m);
        m.dataDoc.leggi(c, 3);
        m.dataIns.leggi(c, 4);
        m.importo = c.currency(5);
        m.sezione = sezione.leggi(c, 6);
        numero(7, m.numeroOperazione, m.operazioneNulla, &m.operazioneTesto, &m.operazioneNumero);
        bool momaNulla = true;
        numero(8, m.numeroMoma, momaNulla, &m.momaTesto, &m.momaNumero);
        m.tipoMoma = tipo.leggi(c, 9);
        if (c.storedType(10) == SQLITE_INTEGER) {
            const qint64 daMagazzino = c.integer(10);
            m.proprio = daMagazzino != 0;
            m.saldante = daMagazzino == 0;
        } else {
            m.proprio = c.field(10).toBool();
            m.saldante = c.field(10).toLong() == 0;
        }
        m.statoNullo = c.isNull(11);
        m.stato = stato.leggi(c, 11);
        m.conImporto = c.integer(12) != 0;
        const bool ac = c.integer(13) != 0;
        m.apertura = ac && m.conImporto;
        // (TIPOMOMA IS NULL OR TIPOMOMA <> 'AC') AND IMPORTODOC <> 0
        m.elencata = !ac && m.conImporto;
        numero(14, m.numeroRiga, m.rigaNulla, nullptr, nullptr);
        m.sez = maiuscoleAscii(m.sezione);
        m.genere = maiuscoleAscii(m.tipoMoma);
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

std::vector<ColonnaPixel> colonnePartite() {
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
    // The last description put in its column, and that column's text.
    QString colonnaDi, colonna = util::FORMATTAcolonna(colonnaDi, 25, false);
    for (; !conti.EOF_(); conti.MoveNext()) {
        ++out.selezionati;
        const QString codice = conti[S("CODICE")].str().toUpper();
        const Currency saldo = conti[S("SALDO")].cur();
        if (codice.isEmpty() || codice == QLatin1String("CL-GE") || codice == QLatin1String("GEN") ||
            (saldo.isZero() && !p.includiZero))
            continue;
        ++out.listati;
        RigaRaggruppata testa;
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
        const std::vector<Movimento> movimenti = movimentiConto(db, codice, parte);
        std::vector<const Movimento*> lista;
        lista.reserve(movimenti.size());
        for (const Movimento& m : movimenti)
            lista.push_back(&m);
        std::sort(lista.begin(), lista.end(), OrdineLista{fornitori});
        std::unordered_map<std::string, SommeDocumento> documenti;
        const Movimento* apertura = nullptr;
        for (const Movimento& m : movimenti) {
            if (m.apertura && (!apertura || primaApertura(m, *apertura)))
                apertura = &m;
            if (m.documento.empty())
                continue;
            SommeDocumento& d = documenti[m.chiave];
            if (m.conImporto) {
                auto& g = d.genere(m.genere);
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
            std::sort(d.saldanti.begin(), d.saldanti.end(), primaSaldo);
        if (apertura)
            out.righe.push_back(rigaMovimento(*apertura, testoApertura(*apertura), codice, tagOperazione(*apertura)));

        for (const Movimento* riga : lista) {
            const Movimento& m = *riga;
            if (!m.elencata)
                continue;
            const QString tipo = m.tipoMoma.trimmed().toUpper();
            const auto trovato = m.documento.empty() ? documenti.end() : documenti.find(m.chiave);
            const SommeDocumento* somme = trovato == documenti.end() ? nullptr : &trovato->second;
            const QString stato = statoPartita(somme, tipo);
            // A state is written only where it changes.
            if (m.statoNullo || m.stato != stato)
                db.execute(S("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = ?"), {stato, m.rowid});
            if (p.soloAperte && !(stato == QLatin1String("A") && m.proprio))
                continue;
            const QString tag = tagOperazione(m);
            if (!colonnaDi.isSharedWith(m.descrizione) && colonnaDi != m.descrizione) {
                colonnaDi = m.descrizione;
                colonna = util::FORMATTAcolonna(m.descrizione, 25, false);
            }
            out.righe.push_back(rigaMovimento(m, testoMovimento(m, colonna), codice, tag));
            if (!p.soloAperte || !somme)
                continue;
            for (const Movimento* x : somme->saldanti)
                if (tipo.isEmpty() || x->genere == tipo || x->genere.isEmpty())
                    out.righe.push_back(rigaMovimento(*x, testoApertura(*x), codice, tag));
        }
        RigaRaggruppata separatore;
        separatore.celle = {QString(), kSeparatore, QString(), QString(), QString(), QString(), QString(), QString(),
                            QString(), QString(), QString(), codice, QString(), QString(), QString()};
        out.righe.push_back(std::move(separatore));
    }
    t.commit();
    RigaRaggruppata totale;
    totale.ultima = true;
    totale.celle = {S(" "), S("Totale"), S(" "), S(" "), allineaImporto(vb::Format(out.TOTALEgenerale, S("0.00")), 15)};
    for (int i = 5; i <= 12; ++i)
        totale.celle << S(" ");
    out.righe.push_back(std::move(totale));
    return out;
}

} // namespace velmo::accounting
