/*
 * Compares the VAT registers, as CARICAregistro lists them, with figures read separately from the
 * database. One check rebuilds taxable amounts and VAT from the documents' summaries and compares
 * them for a set of periods and sections; the other starts from the VAT posted in the journal and
 * looks for it in the register of the document's month. Differences are appended as Violazione
 * entries, the expected figure before the one found. A null Portata means the whole archive;
 * otherwise both the direct queries and the register are narrowed to the same operations, or the
 * two sides could not agree.
 */
#include "accounting/verifica_registri.h"

#include "accounting/registri_iva.h"
#include "platform/context.h"
#include "posting/verifica_aggiunte.h"
#include "posting/verifica_lettura.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace velmo::accounting {

using posting::verifica::Portata;
using posting::verifica::Violazione;
using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// What the summary gives, in cents as the register shows it.
Currency centesimi(Currency c) {
    // Raw values count ten-thousandths, so a cent is 100. Halves round away from zero: 12350
    // becomes 12400 and 12349 becomes 12300. Division truncates towards zero, so a negative value
    // is negated first and -12350 gives -12400.
    const qint64 r = c.raw();
    return Currency::fromRaw((r >= 0 ? (r + 50) / 100 : -((-r + 50) / 100)) * 100);
}

// A cell that does not parse counts as zero, so an unreadable amount comes out as a difference and
// does not stop the check.
Currency importo(const QString& cella) {
    bool ok = false;
    const Currency c = Currency::parse(cella.trimmed(), &ok);
    return ok ? c : Currency();
}

// A document as its summary states it, rounded to cents and with credit notes negative. Summary
// slots sharing a VAT code are added together.
struct Documento {
    QString tipo, sezionale;
    QDate data;
    std::map<QString, std::pair<Currency, Currency>> aliquote; // VAT code -> taxable, VAT
};

// (operation, VAT code) -> taxable, VAT
using Figure = std::map<std::pair<qint64, QString>, std::pair<Currency, Currency>>;

// Walks the union of both key sets, so an entry present on one side alone is found as well. Being
// absent counts as a difference even where the other side holds zeros. When just one figure
// differs both are reported: 100.00 and 22.00 against 100.00 and 21.99 gives a taxable line with
// equal amounts and a VAT line with the gap.
void confronta(std::vector<Violazione>& out, const QString& registro, const QString& chiave, const Figure& attese,
               const Figure& trovate) {
    std::set<std::pair<qint64, QString>> voci;
    for (const auto& [k, v] : attese)
        voci.insert(k);
    for (const auto& [k, v] : trovate)
        voci.insert(k);
    for (const auto& k : voci) {
        const auto a = attese.find(k), t = trovate.find(k);
        const std::pair<Currency, Currency> za, zt;
        const auto& va = a == attese.end() ? za : a->second;
        const auto& vt = t == trovate.end() ? zt : t->second;
        const QString voce = S("operazione ") + QString::number(k.first) + S(" aliquota ") + k.second;
        if (a == attese.end() || t == trovate.end() || va != vt) {
            out.push_back({registro, chiave, voce + S(" imponibile"), va.first, vt.first});
            out.push_back({registro, chiave, voce + S(" imposta"), va.second, vt.second});
        }
    }
}

// Works in two stages: it collects the documents once, then loads the register for each
// combination of period and section and compares the two.
void unRegistro(db::Database& db, std::vector<Violazione>& out, bool acquisti, const Portata* portata) {
    const QString fattura = acquisti ? S("AM") : S("VF");
    const QString nota = acquisti ? S("BF") : S("NC");
    const QString nome = acquisti ? S("registro iva acquisti") : S("registro iva vendite");
    // The documents the register stands for, read on their own: every one, or the scope's by
    // their numbers.
    std::map<qint64, Documento> documenti;
    QVariantList valori;
    // Values must follow the order of the placeholders in the SQL. For purchases the scope's list
    // belongs to the header subquery in FROM, which takes it twice and ahead of the two kinds; for
    // sales it closes the WHERE clause and comes last.
    const QVariant operazioni = portata ? posting::verifica::valoriJson(portata->operazioni) : QVariant();
    if (portata && acquisti)
        valori << operazioni << operazioni;
    valori << fattura << nota;
    if (portata && !acquisti)
        valori << operazioni;
    db::Recordset h = db.openRecordset(
        S("SELECT T.OPERAZIONE, UPPER(T.TIPO) AS TIPO, IFNULL(T.SEZIONALE, '') AS SEZ, T.DATA, I.CIVA1, I.CIVA2, I.CIVA3, "
          "I.CIVA4, I.CIVA5, I.CIVA6, I.TOTIMP1, I.TOTIMP2, I.TOTIMP3, I.TOTIMP4, I.TOTIMP5, I.TOTIMP6, I.TOTIVA1, "
          "I.TOTIVA2, I.TOTIVA3, I.TOTIVA4, I.TOTIVA5, I.TOTIVA6, I.OPERMAGA AS CONIVA FROM ") +
            (acquisti ? S("(") + testateAcquisto(portata != nullptr) + S(")") : S("vlm_01t")) +
            S(" T LEFT JOIN vlm_01i I ON I.TIPO = T.TIPO AND I.OPERMAGA = T.OPERAZIONE WHERE UPPER(T.TIPO) IN (?, ?) AND "
              "IFNULL(T.FAT, '') <> ''") +
            (portata && !acquisti ? S(" AND ") + posting::verifica::inElenco(S("T.OPERAZIONE")) : QString()),
        valori);
    for (; !h.EOF_(); h.MoveNext()) {
        // OPERMAGA is a join column, so it is null when no summary row matched; such a document
        // has no figures to expect.
        if (h[S("CONIVA")].isNull())
            continue;
        const qint64 op = h[S("OPERAZIONE")].toLong();
        Documento d;
        d.tipo = h[S("TIPO")].str();
        d.sezionale = h[S("SEZ")].str();
        d.data = h[S("DATA")].date();
        // Summary amounts are taken back for a credit note: 100.00 and 22.00 on a BF are expected
        // as -100.00 and -22.00.
        const bool n = d.tipo == nota;
        Currency totale;
        for (int k = 1; k <= 6; ++k) {
            const Currency imp = centesimi(h[QStringLiteral("TOTIMP%1").arg(k)].cur());
            const Currency iva = centesimi(h[QStringLiteral("TOTIVA%1").arg(k)].cur());
            // Slots are judged after rounding, on taxable plus VAT together; unused slots and
            // those that cancel out are left aside.
            if ((imp + iva).isZero())
                continue;
            auto& a = d.aliquote[h[QStringLiteral("CIVA%1").arg(k)].str()];
            a.first += n ? -imp : imp;
            a.second += n ? -iva : iva;
            totale += imp + iva;
        }
        // A document whose slots cancel each other is not expected at all, so the register listing
        // it would be reported.
        if (totale.isZero())
            continue;
        if (documenti.count(op)) // one number, two kinds: the check of numbers names it
            continue;
        documenti.emplace(op, d);
    }

    // The periods: the whole archive, the working day's month on (a start date alone), every
    // month that holds documents. None depends on documents a scope does not reach.
    std::vector<std::pair<QDate, QDate>> periodi{{QDate(), QDate()}};
    if (const QDate oggi = ctx().DATAlavoro; oggi.isValid())
        periodi.push_back({QDate(oggi.year(), oggi.month(), 1), QDate()});
    // A document without a valid date adds no month here, but it still counts in the period open
    // at both ends.
    std::set<QDate> mesi;
    for (const auto& [op, d] : documenti)
        if (d.data.isValid())
            mesi.insert(QDate(d.data.year(), d.data.month(), 1));
    // The day before the next month's first: 01/02/2024 gives 29/02/2024.
    for (const QDate& m : mesi)
        periodi.push_back({m, m.addMonths(1).addDays(-1)});
    // The empty section stands for the register of all sections together. The register is loaded
    // once per period and section, so twelve months of sales in two sections, with a valid working
    // day, cost (1 + 1 + 12) * 3 = 42 loads.
    std::set<QString> sezioni{QString()};
    if (!acquisti)
        for (const auto& [op, d] : documenti)
            if (!d.sezionale.isEmpty())
                sezioni.insert(d.sezionale);

    for (const auto& [dal, al] : periodi)
        for (const QString& sez : sezioni) {
            ParametriRegistro p;
            p.registro = acquisti ? S("A") : S("V");
            // An open end is passed as the empty date mask, the form the window's date boxes use.
            p.txtdat1 = dal.isValid() ? vb::dateText(dal) : S("  /  /    ");
            p.txtdat2 = al.isValid() ? vb::dateText(al) : S("  /  /    ");
            p.txtsez = sez;
            p.ordinamento = kOrdinamentoIniziale;
            if (portata)
                p.operazioni = portata->operazioni;
            const QString chiave = S("dal ") + (dal.isValid() ? vb::dateText(dal) : S("-")) + S(" al ") +
                                   (al.isValid() ? vb::dateText(al) : S("-")) +
                                   (sez.isEmpty() ? QString() : S(" sezionale ") + sez);
            Figure attese, trovate;
            for (const auto& [op, d] : documenti) {
                if ((dal.isValid() && d.data < dal) || (al.isValid() && d.data > al) ||
                    (!sez.isEmpty() && d.sezionale != sez))
                    continue;
                for (const auto& [codice, v] : d.aliquote)
                    attese[{op, codice}] = v;
            }
            const Registro r = CARICAregistro(db, p);
            // Every row names its operation; a document's last row holds its hidden keys.
            std::map<qint64, int> volte;
            for (const RigaRaggruppata& riga : r.righe) {
                // Counted in, a row flagged `ultima` would add its figures to whatever operation
                // its tag converts to, which is 0 for a tag that is no number.
                if (riga.ultima)
                    continue;
                const qint64 op = riga.tag.toLongLong();
                // Indexing creates the entry even when both amounts are zero, so confronta sees
                // the row as present. Rows of one operation with the same code add up.
                auto& v = trovate[{op, riga.cella(cella_registro::CodiceIva)}];
                v.first += importo(riga.cella(cella_registro::Imponibile));
                v.second += importo(riga.cella(cella_registro::Imposta));
                // Just the row that carries the hidden keys is long enough to reach this cell, so
                // counting such rows counts how often the document is listed, however many rates
                // it has.
                if (riga.celle.size() > cella_registro::Operazione)
                    ++volte[op];
            }
            // The two counts travel in Currency fields, where raw 10000 is 1: a document listed
            // twice is reported as 1 expected, 2 found.
            for (const auto& [op, n] : volte)
                if (n > 1)
                    out.push_back({nome, chiave, S("operazione ") + QString::number(op) + S(" elencata più volte"),
                                   Currency::fromRaw(10000), Currency::fromRaw(10000LL * n)});
            confronta(out, nome, chiave, attese, trovate);
        }
}

// What a document's entry posts on the VAT account of its kind, as the register shows it:
// purchases in Dare, sales in Avere, a credit note's the other way round (so taken back). A
// payment or collection of the document posted on that account is none of its registration.
struct IvaRegistrata {
    QString tipo;
    Currency iva;
};

// What a header contributes: that the document exists, whether it has its number, and the month
// whose register must show it.
struct Testata {
    QString fat;
    QDate data;
};

struct Riepilogo {
    Currency spese; // the charges' VAT: the register leaves it out
    // Slots with taxable plus VAT other than zero; they set the tolerance, one cent apiece.
    int aliquote = 0;
};

// The documents a scope reaches in the journal: its operations and those its registrations post.
std::set<qint64> documentiDellaPortata(db::Database& db, const Portata& portata) {
    std::set<qint64> d = portata.operazioni;
    // Journal rows with 0 in OPERMOMA name no document and are passed over, as they are in the
    // query of ivaRegistrata.
    if (!portata.registrazioni.empty())
        for (db::Recordset m = db.openRecordset(S("SELECT OPERMOMA FROM vlm_01m WHERE ") +
                                                    posting::verifica::inElenco(S("OPERAZIONE")),
                                                {posting::verifica::valoriJson(portata.registrazioni)});
             !m.EOF_(); m.MoveNext())
            if (const qint64 op = m[S("OPERMOMA")].toLong(); op != 0)
                d.insert(op);
    return d;
}

// Adds up the VAT posted per document, takes off the VAT on charges and compares the rest with the
// VAT column of the month's register. A null `scelti` means every document. It goes from journal
// to register alone: a listed document with no VAT posting is not noticed here.
void ivaRegistrata(db::Database& db, std::vector<Violazione>& out, bool acquisti, const std::set<qint64>* scelti) {
    const QString conto = acquisti ? ctx().CONTOivaacquisti : ctx().CONTOivavendite;
    // Without a configured VAT account there are no postings to look for.
    if (conto.trimmed().isEmpty())
        return;
    const QString fattura = acquisti ? S("AM") : S("VF");
    const QString nota = acquisti ? S("BF") : S("NC");
    const QString nome = acquisti ? S("registro iva acquisti") : S("registro iva vendite");
    // Every document's, or the scope's looked up by their numbers.
    const QVariant operazioni = scelti ? posting::verifica::valoriJson(*scelti) : QVariant();
    const QString dove = scelti ? S(" AND ") + posting::verifica::inElenco(S("OPERAZIONE")) : QString();

    // The kind is part of the key because one operation number can occur under two kinds.
    std::map<std::pair<qint64, QString>, IvaRegistrata> registrate;
    QVariantList valori{conto.trimmed(), fattura, nota};
    if (scelti)
        valori << operazioni;
    // The unary plus on CONTO changes no value; it keeps SQLite from using an index on the
    // account, leaving the scope's list of operations to drive the search. Rows of type 'P' count
    // just when DAMAGAZZ or MOVFAT is 1.
    db::Recordset m = db.openRecordset(
        S("SELECT OPERMOMA, UPPER(TIPOMOMA) AS TIPO, UPPER(SEZIONE) AS SEZ, IMPORTODOC FROM vlm_01m WHERE TCLIFOR = 'O' "
          "AND %1 = ? AND UPPER(TIPOMOMA) IN (?, ?) AND OPERMOMA <> 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1 OR "
          "IFNULL(TIPORIGA, '') <> 'P')%2")
            .arg(scelti ? S("+CONTO") : S("CONTO"), scelti ? S(" AND ") + posting::verifica::inElenco(S("OPERMOMA")) : QString()),
        valori);
    for (; !m.EOF_(); m.MoveNext()) {
        const QString sez = m[S("SEZ")].str();
        const Currency importo = m[S("IMPORTODOC")].cur();
        // Dare is positive and Avere negative; a row with any other section counts as zero. Sales
        // then flip the sign, so in both registers an invoice comes out positive and a credit note
        // negative: 22.00 in Avere on a VF gives +22.00, in Dare on an NC -22.00.
        const Currency dare = sez == QLatin1String("D") ? importo : sez == QLatin1String("A") ? -importo : Currency();
        auto& r = registrate[{m[S("OPERMOMA")].toLong(), m[S("TIPO")].str()}];
        r.tipo = m[S("TIPO")].str();
        r.iva += acquisti ? dare : -dare;
    }
    if (registrate.empty())
        return;

    // The documents, whichever table holds their header (the operations' first).
    std::map<std::pair<qint64, QString>, Testata> testate;
    for (const char* tabella : {"vlm_01t", "vlm_01tb"}) {
        QVariantList v{fattura, nota};
        if (scelti)
            v << operazioni;
        db::Recordset h = db.openRecordset(
            S("SELECT OPERAZIONE, UPPER(TIPO) AS TIPO, IFNULL(FAT, '') AS FAT, DATA FROM %1 WHERE UPPER(TIPO) IN (?, ?)")
                    .arg(QLatin1String(tabella)) +
                dove,
            v);
        // emplace leaves an existing key alone, so the first table's header wins when both hold
        // the document.
        for (; !h.EOF_(); h.MoveNext())
            testate.emplace(std::pair{h[S("OPERAZIONE")].toLong(), h[S("TIPO")].str()},
                            Testata{h[S("FAT")].str(), h[S("DATA")].date()});
    }
    std::map<std::pair<qint64, QString>, Riepilogo> riepiloghi;
    QVariantList vi{fattura, nota};
    if (scelti)
        vi << operazioni;
    db::Recordset i = db.openRecordset(S("SELECT * FROM vlm_01i WHERE UPPER(TIPO) IN (?, ?)") +
                                           (scelti ? S(" AND ") + posting::verifica::inElenco(S("OPERMAGA")) : QString()),
                                       vi);
    for (; !i.EOF_(); i.MoveNext()) {
        Riepilogo r;
        r.spese = i[S("IVATRA")].cur() + i[S("IVAALT")].cur() + i[S("IVAESE")].cur();
        for (int k = 1; k <= 6; ++k)
            if (!(i[QStringLiteral("TOTIMP%1").arg(k)].cur() + i[QStringLiteral("TOTIVA%1").arg(k)].cur()).isZero())
                ++r.aliquote;
        riepiloghi.emplace(std::pair{i[S("OPERMAGA")].toLong(), i[S("TIPO")].str().toUpper()}, r);
    }

    // What each month's register must show of each document (by operation, as it lists them).
    struct Attesa {
        QString tipo;
        Currency iva, tolleranza;
    };
    // Keyed by the first day of the month, then by operation alone, since register rows carry no
    // kind in their tag. Two kinds under one number in the same month therefore add up their VAT
    // and their tolerance.
    std::map<QDate, std::map<qint64, Attesa>> mesi;
    for (const auto& [chiave, r] : registrate) {
        const auto t = testate.find(chiave);
        // A deleted document takes its entry with it: VAT left behind stands in no register.
        if (t == testate.end()) {
            // Up to one cent either way is let pass.
            if (r.iva > Currency::fromRaw(100) || -r.iva > Currency::fromRaw(100))
                out.push_back({nome, S("operazione ") + QString::number(chiave.first) + QLatin1Char(' ') + r.tipo,
                               S("iva registrata senza il suo documento"), Currency(), r.iva});
            continue;
        }
        // A sale is registered once it has its number; a purchase is posted only with one.
        if (!acquisti && t->second.fat.isEmpty())
            continue;
        const auto ri = riepiloghi.find(chiave);
        // With no summary the charges are zero and the tolerance falls back to one cent.
        const Riepilogo riepilogo = ri == riepiloghi.end() ? Riepilogo{} : ri->second;
        // The summary holds the charges' VAT unsigned, while a credit note's posted VAT is
        // negative: 25.00 with 3.00 of charges leaves 22.00 on an invoice and -25.00 + 3.00 =
        // -22.00 on a credit note.
        const Currency iva = r.iva - (r.tipo == nota ? -riepilogo.spese : riepilogo.spese);
        // Each rate the register shows is taken to the cent on its own.
        const Currency tolleranza = Currency::fromRaw(100LL * std::max(1, riepilogo.aliquote));
        // Nothing beyond rounding is left to find, as when the VAT was on charges alone. This
        // precedes the date test, so such a document is not reported for lacking a date.
        if (iva <= tolleranza && -iva <= tolleranza)
            continue;
        if (!t->second.data.isValid()) {
            out.push_back({nome, S("operazione ") + QString::number(chiave.first) + QLatin1Char(' ') + r.tipo,
                           S("iva registrata senza data del documento"), iva, Currency()});
            continue;
        }
        const QDate d = t->second.data;
        auto& a = mesi[QDate(d.year(), d.month(), 1)][chiave.first];
        a.tipo = r.tipo;
        a.iva += iva;
        a.tolleranza += tolleranza;
    }
    for (const auto& [mese, attese] : mesi) {
        ParametriRegistro p;
        p.registro = acquisti ? S("A") : S("V");
        p.txtdat1 = vb::dateText(mese);
        p.txtdat2 = vb::dateText(mese.addMonths(1).addDays(-1));
        // No section, so one load per month covers the documents of all sections.
        p.txtsez.clear();
        p.ordinamento = kOrdinamentoIniziale;
        if (scelti) {
            // The optional has to hold a set before it can be filled; left empty it would ask for
            // the whole month.
            p.operazioni.emplace();
            for (const auto& [op, a] : attese)
                p.operazioni->insert(op);
        }
        // VAT per operation over all its rows and codes, to match the journal side, which knows no
        // rates.
        std::map<qint64, Currency> elencate;
        for (const RigaRaggruppata& riga : CARICAregistro(db, p).righe)
            if (!riga.ultima)
                elencate[riga.tag.toLongLong()] += importo(riga.cella(cella_registro::Imposta));
        const QString chiave = S("dal ") + p.txtdat1 + S(" al ") + p.txtdat2;
        for (const auto& [op, a] : attese) {
            const auto e = elencate.find(op);
            // A document the register does not list counts as zero found, and the message below
            // tells the two cases apart.
            const Currency trovata = e == elencate.end() ? Currency() : e->second;
            const Currency scarto = trovata - a.iva;
            // With one rate and 22.00 posted, 22.01 in the register passes and 22.02 is reported.
            if (scarto > a.tolleranza || -scarto > a.tolleranza)
                out.push_back({nome, chiave,
                               S("operazione ") + QString::number(op) + QLatin1Char(' ') + a.tipo +
                                   (e == elencate.end() ? S(": iva della registrazione non elencata")
                                                        : S(": iva della registrazione")),
                               a.iva, trovata});
        }
    }
}

} // namespace

// Unlike verificaRegistri, this also follows the scope's registrations to the documents they post.
// The set is built once for both registers and outlives the pointers passed on; an empty set still
// counts as a scope, not as the whole archive.
std::vector<Violazione> verificaIvaRegistrata(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    std::optional<std::set<qint64>> scelti;
    if (portata)
        scelti = documentiDellaPortata(db, *portata);
    ivaRegistrata(db, out, true, scelti ? &*scelti : nullptr);
    ivaRegistrata(db, out, false, scelti ? &*scelti : nullptr);
    return out;
}

// Sales come first, then purchases, in one result; of the scope just its operations are used.
std::vector<Violazione> verificaRegistri(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    unRegistro(db, out, false, portata);
    unRegistro(db, out, true, portata);
    return out;
}

// Hands both checks to the posting verification as function pointers, so their signatures must
// stay alike.
void installaVerificaRegistri() {
    posting::verifica::aggiungiControllo(&verificaRegistri);
    posting::verifica::aggiungiControllo(&verificaIvaRegistrata);
}

} // namespace velmo::accounting
