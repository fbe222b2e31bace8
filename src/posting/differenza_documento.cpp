#include "posting/differenza_documento.h"

#include "platform/context.h"
#include "posting/tipi.h"
#include "posting/scheda_differenza.h"
#include "posting/tipi_movimento.h"

#include <QSet>

#include <algorithm>
#include <tuple>
#include <vector>

namespace velmo::posting {

using vb::Currency;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

using Linea = scheda::Riga;

struct Testata {
    QString tabella, tipo, menu, clifor, fat;
    qint64 operazione = 0;
    Currency dato; // the book voucher, the used books taken in payment and the coupons
    Currency differenza, pagato;
    // The counter keeps its paid amount by its own rule; every other document its card's.
    bool pagatoDellaScheda() const {
        return !(tabella == QLatin1String("vlm_01t") && tipo == QLatin1String("VF") && menu == QLatin1String("VB"));
    }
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
        l.pagamento = f("TIPORIGA").str().trimmed().toUpper() == QLatin1String("P");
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
// the party's account, as the card of its kind counts them (posting/scheda_differenza.h).
class Scheda {
public:
    // Without the lines of registration `esclusa` when it is not 0.
    Scheda(db::Database& db, const Testata& t, qint64 esclusa = 0) : db_(db), t_(t), esclusa_(esclusa) {
        proprie_ = proprieDi(db, t, senza());
        // (the planner told that few lines are linked to any document, or it walks the journal)
        collegate_ = linee(db, S("likelihood(OPEMAGACOLLE = ?, 0.000001)") + senza(), {t.operazione});
    }
    // The card of lines already read: the document's own (in their order) and those linked to
    // it; those naming its number read when the card asks for them.
    Scheda(db::Database& db, const Testata& t, std::vector<Linea> proprie, std::vector<Linea> collegate)
        : db_(db), t_(t), esclusa_(0), proprie_(std::move(proprie)), collegate_(std::move(collegate)) {}

    static std::vector<Linea> proprieDi(db::Database& db, const Testata& t, const QString& senza = QString()) {
        std::vector<Linea> v = linee(db, S("OPERMOMA = ? AND TIPOMOMA = ?") + senza, {t.operazione, t.tipo});
        std::sort(v.begin(), v.end(), ordine);
        return v;
    }
    std::vector<Linea>& proprie() { return proprie_; }
    std::vector<Linea>& collegate() { return collegate_; }

    std::optional<scheda::Figure> figure() {
        const scheda::Documento d{t_.tabella, t_.tipo, t_.menu, t_.clifor, t_.fat, t_.operazione, t_.dato,
                                  !collegate_.empty()};
        return scheda::figure(d, righe(proprie_), [&](const QString& parte) {
            if (!t_.fat.isEmpty())
                nominate_ = linee(db_, S("DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ?") + senza(), {t_.fat, parte, t_.clifor});
            return scheda::collezioni(d, righe(collegate_), righe(nominate_));
        });
    }
    std::optional<Currency> figura() {
        const std::optional<scheda::Figure> f = figure();
        return f ? std::optional<Currency>(f->differenza) : std::nullopt;
    }

private:
    db::Database& db_;
    const Testata& t_;
    const qint64 esclusa_;
    std::vector<Linea> proprie_, collegate_, nominate_;

    QString senza() const { return esclusa_ != 0 ? S(" AND OPERAZIONE <> %1").arg(esclusa_) : QString(); }

    static scheda::Righe righe(const std::vector<Linea>& v) {
        scheda::Righe out;
        for (const Linea& l : v)
            out.push_back(&l);
        return out;
    }
};

// What the card reads of the header, of the fields the table has (a delivery document's has no
// coupons nor used books taken in payment).
const char* const kCampiTestata[] = {"OPERAZIONE", "TIPO",    "MENUPROV", "CLIFOR",     "FAT", "TOTALEB", "VALCEDVERSATI",
                                     "USATOCONTABILIZZATO", "TOTALEAU", "DIFFERENZA", "PAGATO"};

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
    x.pagato = f("PAGATO").cur();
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

std::optional<Currency> differenzaDocumento(db::Database& db, const TestataBloccabile& t, qint64 esclusa) {
    const std::optional<Testata> h = testata(db, t, nullptr);
    if (!h)
        return std::nullopt;
    return Scheda(db, *h, esclusa).figura();
}

Currency dovuto(const DatiDovuto& d) {
    const QString tipo = d.tipo.trimmed().toUpper();
    Currency c = tipo == QLatin1String("NC") ? -d.differenza : d.differenza;
    if (!d.entrata)
        c += d.totale;
    if (tipo == QLatin1String("VF") && d.menu.trimmed().toUpper() == QLatin1String("VP") &&
        d.tabella.trimmed().toLower() == QLatin1String("vlm_01t"))
        c += d.prenotato - d.cauzione;
    return c;
}

std::optional<DatiDovuto> datiDovuto(db::Database& db, const TestataBloccabile& t, qint64 esclusa) {
    QString tabella = t.tabella.trimmed().toLower();
    if (tabella.isEmpty()) {
        for (const char* dove : {"vlm_01t", "vlm_01tb"})
            if (std::optional<DatiDovuto> d = datiDovuto(db, {S(dove), t.operazione, t.tipo}, esclusa))
                return d;
        return std::nullopt;
    }
    if (tabella != QLatin1String("vlm_01t") && tabella != QLatin1String("vlm_01tb"))
        return std::nullopt;
    const QString tipo = t.tipo.trimmed().toUpper();
    db::Recordset h = db.openRecordset(S("SELECT UPPER(TRIM(IFNULL(MENUPROV, ''))), IFNULL(DIFFERENZA, 0), "
                                         "IFNULL(TOTALEL, 0), IFNULL(SPESETRA, 0) + IFNULL(SPESEFAT, 0) + IFNULL(SPESEESE, 0), "
                                         "IFNULL(TOTALEP, 0) + IFNULL(TOTALEPU, 0), IFNULL(ACCONPREN, 0), CLIFOR, "
                                         "UPPER(TRIM(IFNULL(TCLIFOR, ''))) FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?")
                                           .arg(tabella),
                                       {t.operazione, tipo});
    if (h.EOF_())
        return std::nullopt;
    DatiDovuto d;
    d.tabella = tabella;
    d.tipo = tipo;
    d.menu = h.field(0).str();
    d.differenza = h.field(1).cur();
    d.prenotato = h.field(4).cur();
    d.cauzione = h.field(5).cur();
    const QString conto = h.field(6).str();
    QString parte = h.field(7).str();
    if (parte.isEmpty())
        parte = in(tipo, {"AM", "BF"}) ? S("F") : S("C");
    // The party's line of the document's own entry (its charge), among the document's few lines.
    d.entrata = db.scalar(S("SELECT 1 FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND +TCLIFOR = ? AND CONTO = ? AND "
                            "IFNULL(OPEMAGACOLLE, 0) = 0 AND IFNULL(IMPORTODOC, 0) <> 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) "
                            "LIMIT 1"),
                          {t.operazione, tipo, parte, conto})
                    .isValid();
    if (!d.entrata) {
        if (in(tipo, {"AM", "BF"})) {
            // A purchase charges its goods with their VAT.
            db::Recordset r = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {t.operazione, tipo});
            for (int k = 1; k <= 6 && !r.EOF_(); ++k)
                d.totale += r[S("TOTIMP%1").arg(k)].cur() + r[S("TOTIVA%1").arg(k)].cur();
            d.totale = d.totale.round(2);
        } else {
            d.totale = h.field(2).cur().round(2);
            if (tabella == QLatin1String("vlm_01tb"))
                d.totale += h.field(3).cur();
        }
    }
    if (esclusa != 0)
        d.differenza = differenzaDocumento(db, {tabella, t.operazione, tipo}, esclusa).value_or(Currency());
    return d;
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

// The card as a write under way found it: its header and the lines read.
struct DifferenzaInCorso::Carta {
    Testata testata;
    std::vector<Linea> proprie, collegate;
};

namespace {

// What the card gives of a document: no movement counts as nothing left and nothing paid; the
// paid amount only where the card keeps it.
std::pair<Currency, std::optional<Currency>> cifre(const Testata& h, const std::optional<scheda::Figure>& f) {
    std::optional<Currency> pagato;
    if (h.pagatoDellaScheda())
        pagato = f && f->pagato ? *f->pagato : Currency();
    return {f ? f->differenza : Currency(), pagato};
}

} // namespace

DifferenzaInCorso::DifferenzaInCorso(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta)
    : db_(db), t_(t) {
    const InCorso k = chiaveDi(db, t);
    if (std::find(inCorso().begin(), inCorso().end(), k) != inCorso().end())
        return;
    if (const std::optional<Testata> h = testata(db, t, letta)) {
        t_.tabella = h->tabella;
        carta_ = std::make_shared<Carta>();
        carta_->testata = *h;
        Scheda scheda(db, carta_->testata);
        std::tie(prima_, pagatoPrima_) = cifre(carta_->testata, scheda.figure());
        carta_->proprie = std::move(scheda.proprie());
        carta_->collegate = std::move(scheda.collegate());
    }
    inCorso().push_back(k);
    attiva_ = true;
}

void DifferenzaInCorso::muoviProprie() {
    if (!attiva_)
        return;
    if (!carta_) {
        muovi();
        return;
    }
    Carta& c = *carta_;
    const Testata& h = c.testata;
    std::vector<Linea> proprie = Scheda::proprieDi(db_, h);
    // A line's key is its registration and row: the linked lines that were or are the
    // document's own stand as its own lines now do.
    auto chiave = [](const Linea& l) { return std::pair(l.operazione, l.numriga); };
    std::vector<std::pair<qint64, qint64>> tocche;
    for (const std::vector<Linea>* v : {&c.proprie, &proprie})
        for (const Linea& l : *v)
            tocche.push_back(chiave(l));
    std::sort(tocche.begin(), tocche.end());
    std::vector<Linea> collegate;
    for (const Linea& l : c.collegate)
        if (!std::binary_search(tocche.begin(), tocche.end(), chiave(l)))
            collegate.push_back(l);
    for (const Linea& l : proprie)
        if (l.opemagacolle == h.operazione)
            collegate.push_back(l);
    Scheda scheda(db_, h, proprie, collegate);
    const auto [dopo, pagatoDopo] = cifre(h, scheda.figure());
    scrivi(h.tabella, h.operazione, h.tipo, h.differenza, h.pagato, dopo, pagatoDopo);
    c.proprie = std::move(proprie);
    c.collegate = std::move(collegate);
}

void DifferenzaInCorso::scrivi(const QString& tabella, qint64 operazione, const QString& tipo, Currency differenza,
                               Currency pagatoLetto, Currency dopo, const std::optional<Currency>& pagatoDopo) {
    const Currency nuova = differenza + dopo - prima_;
    if (dopo != prima_)
        db_.execute(S("UPDATE %1 SET DIFFERENZA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
                    {nuova.toVariant(), operazione, tipo});
    // What the document's own collections paid moves with them, whichever road moved them.
    Currency pagato = pagatoLetto;
    if (pagatoDopo && pagatoPrima_ && *pagatoDopo != *pagatoPrima_) {
        pagato = pagatoLetto + *pagatoDopo - *pagatoPrima_;
        db_.execute(S("UPDATE %1 SET PAGATO = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella),
                    {pagato.toVariant(), operazione, tipo});
    }
    if (carta_) {
        carta_->testata.differenza = nuova;
        carta_->testata.pagato = pagato;
    }
    prima_ = dopo;
    pagatoPrima_ = pagatoDopo;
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
    Scheda scheda(db_, *h);
    const auto [dopo, pagatoDopo] = cifre(*h, scheda.figure());
    if (carta_)
        carta_->testata = *h;
    scrivi(h->tabella, h->operazione, h->tipo, h->differenza, h->pagato, dopo, pagatoDopo);
    if (carta_) {
        carta_->proprie = std::move(scheda.proprie());
        carta_->collegate = std::move(scheda.collegate());
    }
}

void DIFFERENZAsegue(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta) {
    const std::optional<Testata> h = testata(db, t, letta);
    if (!h)
        return;
    const std::optional<scheda::Figure> f = Scheda(db, *h).figure();
    if (f && f->differenza != h->differenza)
        db.execute(S("UPDATE %1 SET DIFFERENZA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(h->tabella),
                   {f->differenza.toVariant(), h->operazione, h->tipo});
    if (h->pagatoDellaScheda()) {
        const Currency pagato = f && f->pagato ? *f->pagato : Currency();
        if (pagato != h->pagato)
            db.execute(S("UPDATE %1 SET PAGATO = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(h->tabella),
                       {pagato.toVariant(), h->operazione, h->tipo});
    }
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

void DifferenzeInCorso::muoviProprie() {
    for (DifferenzaInCorso& c : carte_)
        c.muoviProprie();
}

} // namespace velmo::posting
