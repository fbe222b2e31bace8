#include "posting/differenza_documento.h"

#include "platform/context.h"
#include "posting/tipi.h"
#include "posting/tipi_movimento.h"

#include <QSet>

#include <algorithm>
#include <tuple>
#include <vector>

namespace velmo::posting {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

struct Linea {
    qint64 operazione = 0, numriga = 0, opermoma = 0, opemagacolle = 0, exopermoma = 0;
    QString tipomoma, tclifor, conto, sezione, documento, automatismo;
    bool visibile = true;   // DAVISUALIZZARE "S" or Null
    bool visibileS = false; // DAVISUALIZZARE "S" itself
    bool damagazz = false, importoNullo = false;
    Currency importo;
};

struct Testata {
    QString tabella, tipo, menu, clifor, fat;
    qint64 operazione = 0;
    Currency dato; // the book voucher, the used books taken in payment and the coupons
    Currency differenza;
};

std::vector<Linea> linee(db::Database& db, const QString& condizione, const QVariantList& valori) {
    std::vector<Linea> out;
    db::Recordset m = db.openRecordset(S("SELECT * FROM vlm_01m WHERE ") + condizione, valori);
    const auto f = [&](const char* n) { return m.hasField(S(n)) ? m[S(n)] : db::FieldValue(); };
    for (; !m.EOF_(); m.MoveNext()) {
        Linea l;
        l.operazione = f("OPERAZIONE").toLong();
        l.numriga = f("NUMRIGA").toLong();
        l.opermoma = f("OPERMOMA").toLong();
        l.opemagacolle = f("OPEMAGACOLLE").toLong();
        l.exopermoma = f("EXOPERMOMA").toLong();
        l.tipomoma = f("TIPOMOMA").str().trimmed().toUpper();
        l.tclifor = f("TCLIFOR").str().trimmed().toUpper();
        l.conto = f("CONTO").str().trimmed();
        l.sezione = f("SEZIONE").str();
        l.documento = f("DOCUMENTO").str().trimmed();
        l.automatismo = f("TIPOAUTOMATISMO").str().trimmed().toUpper();
        const db::FieldValue vis = f("DAVISUALIZZARE");
        l.visibile = vis.isNull() || vis.str().toUpper() == QLatin1String("S");
        l.visibileS = vis.str().toUpper() == QLatin1String("S");
        l.damagazz = f("DAMAGAZZ").toBool();
        l.importoNullo = f("IMPORTODOC").isNull();
        l.importo = f("IMPORTODOC").cur();
        out.push_back(l);
    }
    return out;
}

bool ordine(const Linea& a, const Linea& b) {
    return std::tie(a.operazione, a.numriga) < std::tie(b.operazione, b.numriga);
}

// The card of one document: its own lines, those linked to it and those naming its number on
// the party's account, as the card of its kind counts them.
class Scheda {
public:
    Scheda(db::Database& db, const Testata& t) : db_(db), t_(t) {
        proprie_ = linee(db, S("OPERMOMA = ? AND TIPOMOMA = ?"), {t.operazione, t.tipo});
        std::sort(proprie_.begin(), proprie_.end(), ordine);
        // (the planner told that few lines are linked to any document, or it walks the journal)
        collegate_ = linee(db, S("likelihood(OPEMAGACOLLE = ?, 0.000001)"), {t.operazione});
    }

    std::optional<Currency> figura() const {
        if (t_.tipo == QLatin1String("VF") && t_.menu == QLatin1String("VB") && t_.tabella == QLatin1String("vlm_01t"))
            return banco();
        if (t_.tipo == QLatin1String("VF") && t_.menu == QLatin1String("VP") && t_.tabella == QLatin1String("vlm_01t"))
            return prenotazione();
        if (in(t_.tipo, {"AM", "BF"}))
            return acquisto();
        if (in(t_.tipo, {"VF", "NC"}))
            return documento();
        return std::nullopt;
    }

private:
    db::Database& db_;
    const Testata& t_;
    std::vector<Linea> proprie_, collegate_;

    // The collections of the document on the party's account: linked to it, or naming its
    // number (a line its posting did not write, no other document's), in the card's order.
    std::vector<Linea> collezioni(const QString& tclifor) const {
        std::vector<Linea> out;
        for (const Linea& l : collegate_)
            if (l.tipomoma == t_.tipo && l.conto.compare(t_.clifor, Qt::CaseInsensitive) == 0)
                out.push_back(l);
        if (!t_.fat.isEmpty())
            for (const Linea& l : linee(db_, S("DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ?"), {t_.fat, tclifor, t_.clifor}))
                if (!l.damagazz && (l.opermoma == 0 || l.opermoma == t_.operazione) &&
                    (l.opemagacolle == 0 || l.opemagacolle == t_.operazione) &&
                    std::none_of(out.begin(), out.end(), [&](const Linea& x) {
                        return x.operazione == l.operazione && x.numriga == l.numriga;
                    }))
                    out.push_back(l);
        std::sort(out.begin(), out.end(), [](const Linea& a, const Linea& b) {
            return std::tie(a.opermoma, a.numriga, a.operazione) < std::tie(b.opermoma, b.numriga, b.operazione);
        });
        return out;
    }

    // One collection per registration not listed yet, the last of each: section "D" to avere,
    // any other to dare.
    static void aggiungiCollezioni(const std::vector<Linea>& c, std::vector<qint64>& elencate, Currency& avere,
                                   Currency& dare) {
        for (auto it = c.rbegin(); it != c.rend(); ++it) {
            if (std::find(elencate.begin(), elencate.end(), it->operazione) != elencate.end())
                continue;
            elencate.push_back(it->operazione);
            if (it->sezione == QLatin1String("D"))
                avere += it->importo;
            else
                dare += it->importo;
        }
    }

    // A sales document's card: its own lines but the customer's (shown unless "N"), the
    // collections, what the customer gave; avere less dare, each to the cent.
    std::optional<Currency> documento() const {
        if (proprie_.empty() && collegate_.empty())
            return std::nullopt;
        const Context& c = ctx();
        Currency avere, dare;
        std::vector<qint64> elencate;
        const bool prima2011 = c.ANNOcorrente.toInt() < 2011;
        for (const Linea& l : proprie_) {
            if (l.opemagacolle != 0 || l.tclifor == QLatin1String("C") || !l.visibile || l.importo.isZero())
                continue;
            if (prima2011 && l.documento.isEmpty() && l.exopermoma != 0 &&
                (stessoConto(l.conto, c.CONTOvendite) || stessoConto(l.conto, c.CONTOivavendite) ||
                 stessoConto(l.conto, c.CONTOcassa) || stessoConto(l.conto, c.CONTOpos)))
                continue;
            elencate.push_back(l.operazione);
            if (l.sezione == QLatin1String("A"))
                avere += l.importo;
            else if (l.sezione == QLatin1String("D"))
                dare += l.importo;
        }
        aggiungiCollezioni(collezioni(S("C")), elencate, avere, dare);
        dare += t_.dato;
        return avere.round(2) - dare.round(2);
    }

    // The counter's card: its ledger lines shown ("S"; an empty section is the cash's "D" and
    // any other account's "A"), what the customer gave, the later collections; avere less dare.
    std::optional<Currency> banco() const {
        if (proprie_.empty())
            return std::nullopt;
        Currency avere, dare;
        std::vector<qint64> elencate;
        for (const Linea& l : proprie_) {
            if (l.tclifor != QLatin1String("O") || !l.visibileS || l.importoNullo || l.importo.isZero())
                continue;
            elencate.push_back(l.operazione);
            QString sezione = l.sezione.trimmed().toUpper();
            if (sezione.isEmpty())
                sezione = stessoConto(l.conto, ctx().CONTOcassa) ? S("D") : S("A");
            if (sezione == QLatin1String("A"))
                avere += l.importo;
            else if (sezione == QLatin1String("D"))
                dare += l.importo;
        }
        dare += t_.dato;
        aggiungiCollezioni(collezioni(S("C")), elencate, avere, dare);
        return avere - dare;
    }

    // The bookings' account: its ledger lines shown ("S"), a deposit owed back never lowering
    // what is due, what the customer gave; avere less dare, each to the cent.
    std::optional<Currency> prenotazione() const {
        if (proprie_.empty())
            return std::nullopt;
        Currency avere, dare;
        for (const Linea& l : proprie_) {
            if (l.tclifor != QLatin1String("O") || !l.visibileS || l.importo.isZero())
                continue;
            if (l.sezione == QLatin1String("A"))
                avere += l.importo;
            else if (l.sezione == QLatin1String("D") && l.automatismo != QLatin1String("CV"))
                dare += l.importo;
        }
        dare += t_.dato;
        return avere.round(2) - dare.round(2);
    }

    // A purchase's card: its ledger lines shown (unless "N"), then, when any is, the payments on
    // the supplier's account; a load owes dare less avere, a return avere less dare.
    std::optional<Currency> acquisto() const {
        if (proprie_.empty() || t_.clifor.isEmpty())
            return std::nullopt;
        Currency avere, dare;
        std::vector<qint64> elencate;
        for (const Linea& l : proprie_) {
            if (l.tclifor != QLatin1String("O") || !l.visibile || l.importo.isZero())
                continue;
            elencate.push_back(l.operazione);
            if (l.sezione == QLatin1String("D"))
                dare += l.importo;
            else if (l.sezione == QLatin1String("A"))
                avere += l.importo;
        }
        if (!elencate.empty())
            aggiungiCollezioni(collezioni(S("F")), elencate, avere, dare);
        return t_.tipo == QLatin1String("BF") ? avere.round(2) - dare.round(2) : dare.round(2) - avere.round(2);
    }
};

// What the card reads of the header, of the fields the table has (a delivery document's has no
// coupons nor used books taken in payment).
const char* const kCampiTestata[] = {"OPERAZIONE", "TIPO",    "MENUPROV", "CLIFOR",     "FAT", "TOTALEB", "VALCEDVERSATI",
                                     "USATOCONTABILIZZATO", "TOTALEAU", "DIFFERENZA"};

QStringList campiTestata(db::Database& db, const QString& tabella) {
    QSet<QString> presenti;
    for (const db::FieldInfo& f : db.fields(tabella))
        presenti << f.name.toUpper();
    QStringList campi;
    for (const char* c : kCampiTestata)
        if (presenti.contains(S(c)))
            campi << S(c);
    return campi;
}

Testata testataDa(const db::Recordset& h, const QString& tabella, qint64 operazione) {
    const auto f = [&](const char* n) { return h.hasField(S(n)) ? h[S(n)] : db::FieldValue(); };
    Testata x;
    x.tabella = tabella;
    x.operazione = operazione;
    x.tipo = f("TIPO").str().trimmed().toUpper();
    x.menu = f("MENUPROV").str().trimmed().toUpper();
    x.clifor = f("CLIFOR").str().trimmed();
    x.fat = f("FAT").str().trimmed();
    x.dato = f("TOTALEB").cur() + f("VALCEDVERSATI").cur();
    if (f("USATOCONTABILIZZATO").str().trimmed().toUpper() == QLatin1String("S"))
        x.dato += f("TOTALEAU").cur();
    x.differenza = f("DIFFERENZA").cur();
    return x;
}

// The header, from `letta` when it holds every field the card reads, else read; without a table,
// an operation's or else a delivery document's.
std::optional<Testata> testata(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta) {
    const QString tabella = t.tabella.trimmed().toLower();
    if (tabella.isEmpty()) {
        for (const char* dove : {"vlm_01t", "vlm_01tb"})
            if (std::optional<Testata> h = testata(db, {S(dove), t.operazione, t.tipo}, nullptr))
                return h;
        return std::nullopt;
    }
    if (tabella != QLatin1String("vlm_01t") && tabella != QLatin1String("vlm_01tb"))
        return std::nullopt;
    const QStringList campi = campiTestata(db, tabella);
    if (letta && !letta->EOF_() &&
        std::all_of(campi.begin(), campi.end(), [&](const QString& c) { return letta->hasField(c); }))
        return testataDa(*letta, tabella, t.operazione);
    db::Recordset h = db.openRecordset(
        S("SELECT %1 FROM %2 WHERE OPERAZIONE = ? AND TIPO = ?").arg(campi.join(S(", ")), tabella),
        {t.operazione, t.tipo.trimmed().toUpper()});
    if (h.EOF_())
        return std::nullopt;
    return testataDa(h, tabella, t.operazione);
}

} // namespace

std::optional<Currency> differenzaDocumento(db::Database& db, const TestataBloccabile& t) {
    const std::optional<Testata> h = testata(db, t, nullptr);
    if (!h)
        return std::nullopt;
    return Scheda(db, *h).figura();
}

namespace {

// The documents whose writes under way move what is left to collect: (connection, operation, kind).
using InCorso = std::tuple<const db::Database*, qint64, QString>;
std::vector<InCorso>& inCorso() {
    static std::vector<InCorso> v;
    return v;
}
InCorso chiaveDi(const db::Database& db, const TestataBloccabile& t) {
    return {&db, t.operazione, t.tipo.trimmed().toUpper()};
}

} // namespace

DifferenzaInCorso::DifferenzaInCorso(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta)
    : db_(db), t_(t) {
    const InCorso k = chiaveDi(db, t);
    if (std::find(inCorso().begin(), inCorso().end(), k) != inCorso().end())
        return;
    if (const std::optional<Testata> h = testata(db, t, letta)) {
        t_.tabella = h->tabella;
        prima_ = Scheda(db, *h).figura().value_or(Currency());
    }
    inCorso().push_back(k);
    attiva_ = true;
}

DifferenzaInCorso::~DifferenzaInCorso() {
    if (!attiva_)
        return;
    auto& v = inCorso();
    if (const auto it = std::find(v.begin(), v.end(), chiaveDi(db_, t_)); it != v.end())
        v.erase(it);
}

void DifferenzaInCorso::muovi(const db::Recordset* letta) {
    if (!attiva_)
        return;
    const std::optional<Testata> h = testata(db_, t_, letta);
    if (!h)
        return;
    const Currency dopo = Scheda(db_, *h).figura().value_or(Currency());
    if (dopo != prima_)
        db_.execute(S("UPDATE %1 SET DIFFERENZA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(h->tabella),
                    {(h->differenza + dopo - prima_).toVariant(), h->operazione, h->tipo});
    prima_ = dopo;
}

void DIFFERENZAsegue(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta) {
    const std::optional<Testata> h = testata(db, t, letta);
    if (!h)
        return;
    const std::optional<Currency> figura = Scheda(db, *h).figura();
    if (figura && *figura != h->differenza)
        db.execute(S("UPDATE %1 SET DIFFERENZA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(h->tabella),
                   {figura->toVariant(), h->operazione, h->tipo});
}

std::vector<TestataBloccabile> documentiDelNumero(db::Database& db, const QString& documento, const QString& parte,
                                                  const QString& conto) {
    std::vector<TestataBloccabile> out;
    const QString numero = documento.trimmed();
    const QString p = parte.trimmed().toUpper();
    if (numero.isEmpty() || (p != QLatin1String("C") && p != QLatin1String("F")))
        return out;
    const QString a = p == QLatin1String("C") ? S("VF") : S("AM"), b = p == QLatin1String("C") ? S("NC") : S("BF");
    const auto aggiungi = [&](const TestataBloccabile& t) {
        if (std::none_of(out.begin(), out.end(), [&](const TestataBloccabile& x) {
                return x.operazione == t.operazione && x.tipo == t.tipo;
            }))
            out.push_back(t);
    };
    // The card counts a line naming its header's number; the open items, the one its own row names.
    for (const char* tabella : {"vlm_01t", "vlm_01tb"})
        for (db::Recordset h = db.openRecordset(S("SELECT OPERAZIONE, UPPER(TIPO) FROM %1 WHERE TIPO IN (?, ?) AND FAT = ? "
                                                  "AND TRIM(IFNULL(CLIFOR, '')) = ?")
                                                    .arg(S(tabella)),
                                                {a, b, numero, conto.trimmed()});
             !h.EOF_(); h.MoveNext())
            aggiungi({S(tabella), h.field(0).toLong(), h.field(1).str()});
    for (db::Recordset m = db.openRecordset(S("SELECT DISTINCT OPERMOMA, UPPER(TIPOMOMA) FROM vlm_01m WHERE DOCUMENTO = ? AND "
                                              "TCLIFOR = ? AND CONTO = ? AND (DAMAGAZZ = 1 OR MOVFAT = 1) AND "
                                              "IFNULL(OPERMOMA, 0) <> 0 AND IFNULL(OPEMAGACOLLE, 0) = 0 AND "
                                              "UPPER(TIPOMOMA) IN (?, ?)"),
                                            {numero, p, conto, a, b});
         !m.EOF_(); m.MoveNext())
        aggiungi({QString(), m.field(0).toLong(), m.field(1).str()});
    return out;
}

std::vector<TestataBloccabile> documentiDelleLinee(db::Database& db, const QString& dove, const QVariantList& valori) {
    std::vector<TestataBloccabile> out;
    const auto aggiungi = [&](const TestataBloccabile& t) {
        if (t.operazione != 0 && !t.tipo.isEmpty() &&
            std::none_of(out.begin(), out.end(), [&](const TestataBloccabile& x) {
                return x.operazione == t.operazione && x.tipo == t.tipo;
            }))
            out.push_back(t);
    };
    std::vector<std::tuple<QString, QString, QString>> numeri;
    for (db::Recordset m = db.openRecordset(
             S("SELECT IFNULL(OPERMOMA, 0), IFNULL(OPEMAGACOLLE, 0), UPPER(TRIM(IFNULL(TIPOMOMA, ''))), "
               "TRIM(IFNULL(DOCUMENTO, '')), UPPER(TRIM(IFNULL(TCLIFOR, ''))), CONTO, IFNULL(DAMAGAZZ, 0) FROM vlm_01m WHERE (") +
                 dove + S(")"),
             valori);
         !m.EOF_(); m.MoveNext()) {
        const qint64 opermoma = m.field(0).toLong(), collegata = m.field(1).toLong();
        const QString tipo = m.field(2).str();
        aggiungi({QString(), opermoma, tipo});
        aggiungi({QString(), collegata, tipo});
        // A line of no document counts on the cards of the documents under its number.
        if (opermoma == 0 && collegata == 0 && !m.field(6).toBool() && !m.field(3).str().isEmpty())
            numeri.emplace_back(m.field(3).str(), m.field(4).str(), m.field(5).str());
    }
    for (const auto& [documento, parte, conto] : numeri)
        for (const TestataBloccabile& t : documentiDelNumero(db, documento, parte, conto))
            aggiungi(t);
    return out;
}

DifferenzeInCorso::DifferenzeInCorso(db::Database& db, const std::vector<TestataBloccabile>& documenti) {
    for (const TestataBloccabile& t : documenti)
        carte_.emplace_back(db, t);
}

void DifferenzeInCorso::muovi() {
    for (DifferenzaInCorso& c : carte_)
        c.muovi();
}

} // namespace velmo::posting
