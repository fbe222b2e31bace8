#include "posting/differenza_documento.h"

#include "platform/context.h"
#include "platform/db_cursor.h"
#include "posting/incasso_vendita.h"
#include "posting/righe_contabili.h"
#include "posting/tipi.h"
#include "posting/scheda_differenza.h"
#include "posting/tipi_movimento.h"
#include "schema/registry.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>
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
    // What the statement of what is owed reads beside the card (`dovuto`).
    Currency totalel, spese, prenotato, cauzione;
    QString testriba, testpartita;
    // The counter keeps its paid amount by its own rule; every other document its card's.
    bool pagatoDellaScheda() const {
        return !(tabella == QLatin1String("vlm_01t") && tipo == QLatin1String("VF") && menu == QLatin1String("VB"));
    }
};

// The fields the card reads of a line, in the order of `CampoLinea`.
const char* const kCampiLinea[] = {"OPERAZIONE", "NUMRIGA",   "OPERMOMA",        "OPEMAGACOLLE",   "EXOPERMOMA",
                                   "TIPOMOMA",   "TCLIFOR",   "CONTO",           "SEZIONE",        "DOCUMENTO",
                                   "TIPOAUTOMATISMO", "DAVISUALIZZARE", "DAMAGAZZ", "TIPORIGA",   "MOVFAT",
                                   "IMPORTODOC"};
enum CampoLinea {
    cOperazione, cNumriga, cOpermoma, cOpemagacolle, cExopermoma, cTipomoma, cTclifor, cConto, cSezione, cDocumento,
    cAutomatismo, cVisualizzare, cDamagazz, cTiporiga, cMovfat, cImporto
};
constexpr int kNumeroCampiLinea = int(std::size(kCampiLinea));
static_assert(kNumeroCampiLinea == cImporto + 1);

// A text trimmed and in capitals, as the card compares a line's marks: one that is so already
// (plain letters) is kept as read.
QString maiuscola(QString t) {
    const qsizetype n = t.size();
    const QChar* c = t.constData();
    bool gia = n == 0 || (c[0].unicode() > u' ' && c[n - 1].unicode() > u' ');
    for (qsizetype i = 0; gia && i < n; ++i)
        gia = c[i].unicode() < 0x80 && !(c[i].unicode() >= u'a' && c[i].unicode() <= u'z');
    if (gia)
        return t;
    return std::move(t).trimmed().toUpper();
}

// A journal line as the card reads it, its fields from `f` (by their place in kCampiLinea).
template <typename F>
Linea lineaDa(const F& f) {
    Linea l;
    l.operazione = f(cOperazione).toLong();
    l.numriga = f(cNumriga).toLong();
    l.opermoma = f(cOpermoma).toLong();
    l.opemagacolle = f(cOpemagacolle).toLong();
    l.exopermoma = f(cExopermoma).toLong();
    l.tipomoma = maiuscola(f(cTipomoma).str());
    l.tclifor = maiuscola(f(cTclifor).str());
    l.conto = f(cConto).str().trimmed();
    l.sezione = f(cSezione).str();
    l.documento = f(cDocumento).str().trimmed();
    l.automatismo = maiuscola(f(cAutomatismo).str());
    const auto vis = f(cVisualizzare);
    l.visibileS = vis.str().toUpper() == QLatin1String("S");
    l.visibile = vis.isNull() || l.visibileS;
    l.damagazz = f(cDamagazz).toBool();
    l.pagamento = maiuscola(f(cTiporiga).str()) == QLatin1String("P");
    l.movfat = f(cMovfat).toBool();
    l.importoNullo = f(cImporto).isNull();
    l.importo = f(cImporto).cur();
    return l;
}

// A name as a text made once: a card reads a dozen fields a line, a posting its header's.
const QString& nome(const char* n) {
    thread_local QHash<const char*, QString> fatti;
    auto it = fatti.constFind(n);
    if (it == fatti.constEnd())
        it = fatti.insert(n, QString::fromLatin1(n));
    return *it;
}

// The lines of `m` from its current row on, each field by its place, found once.
std::vector<Linea> lineeDi(db::Recordset& m) {
    std::vector<Linea> out;
    int posti[kNumeroCampiLinea];
    for (int k = 0; k < kNumeroCampiLinea; ++k)
        posti[k] = m.fieldIndex(nome(kCampiLinea[k]));
    const auto f = [&](int k) { return posti[k] >= 0 ? m.field(posti[k]) : db::FieldValue(); };
    for (; !m.EOF_(); m.MoveNext())
        out.push_back(lineaDa(f));
    return out;
}

std::vector<Linea> linee(db::Database& db, const QString& condizione, const QVariantList& valori) {
    db::Recordset m = db.openRecordset(S("SELECT * FROM vlm_01m WHERE ") + condizione, valori);
    return lineeDi(m);
}


// Two codes equal without case (texts of other lengths never are: most lines' accounts).
bool stessoCodice(const QString& a, const QString& b) {
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

// A value that reads as a field's Null (db::FieldValue::isNull), told without a call for the
// kinds a line's fields hold: a line tells a dozen.
bool leggeNull(const QVariant& v) {
    const QMetaType t = v.metaType();
    if (v.data_ptr().is_null || !t.isValid())
        return true;
    return (t.flags() & QMetaType::IsPointer) && v.isNull();
}

// A value a write set, read as a field gives it (db::FieldValue) without a copy of it made: the
// kinds a line's fields are set with as they are held, any other through the field's reading.
struct Detto {
    const QVariant* v;
    bool nullo() const { return v->data_ptr().is_null; }
    bool isNull() const { return leggeNull(*v); }
    QString str() const {
        if (v->typeId() == QMetaType::QString)
            return *static_cast<const QString*>(v->constData());
        // (most fields a line leaves unset read as a Null)
        if (isNull())
            return QString();
        return db::FieldValue(*v).str();
    }
    qint64 toLong() const {
        switch (v->typeId()) {
        case QMetaType::Int: return *static_cast<const int*>(v->constData());
        case QMetaType::LongLong: return *static_cast<const qlonglong*>(v->constData());
        default: return db::FieldValue(*v).toLong();
        }
    }
    bool toBool() const {
        switch (v->typeId()) {
        case QMetaType::Bool: return *static_cast<const bool*>(v->constData());
        case QMetaType::Int: return *static_cast<const int*>(v->constData()) != 0;
        default: return db::FieldValue(*v).toBool();
        }
    }
    Currency cur() const {
        if (v->metaType() == QMetaType::fromType<Currency>() && !nullo())
            return *static_cast<const Currency*>(v->constData());
        return db::FieldValue(*v).cur();
    }
};

// A line as a write inserted it: the fields it set, the others as the table's defaults leave them
// (a Null in a field of amounts or marks stored as its 0).
Linea lineaScritta(const RigaContabile& riga) {
    struct Campi {
        QHash<QString, int> posto; // every field of the table by its name: its place among the card's, or -1
        int dallaColonna[kNumeroColonne]; // the same for each field a writer sets by its place
        QVariant predefinito[kNumeroCampiLinea];
        bool zero[kNumeroCampiLinea] = {};
    };
    static const Campi kCampi = [] {
        Campi c;
        const schema::Table* t = schema::registry().find(schema::DbKind::Archive, S("vlm_01m"));
        for (const schema::Field& f : t ? t->fields : std::vector<schema::Field>()) {
            const QString nome = f.name.toUpper();
            int k = kNumeroCampiLinea - 1;
            while (k >= 0 && nome != QLatin1String(kCampiLinea[k]))
                --k;
            c.posto.insert(nome, k);
            if (k >= 0) {
                c.zero[k] = f.zeroDefault || f.type == db::JetType::Boolean;
                c.predefinito[k] = f.defaultValue.isValid() ? f.defaultValue : c.zero[k] ? QVariant(0) : QVariant();
            }
        }
        for (int k = 0; k < kNumeroColonne; ++k)
            c.dallaColonna[k] = c.posto.value(nomeColonna(Colonna(k)), -1);
        return c;
    }();
    const auto& campi = riga.campi();
    const auto& colonne = riga.colonne();
    const QVariant* valori[kNumeroCampiLinea] = {};
    for (size_t i = 0; i < campi.size(); ++i) {
        int k = -1;
        if (colonne[i] >= 0) {
            k = kCampi.dallaColonna[colonne[i]];
        } else {
            auto p = kCampi.posto.constFind(campi[i].first);
            if (p == kCampi.posto.constEnd())
                p = kCampi.posto.constFind(campi[i].first.toUpper());
            if (p != kCampi.posto.constEnd())
                k = *p;
        }
        if (k >= 0)
            valori[k] = &campi[i].second;
    }
    static const QVariant zero(0);
    const auto f = [&](int k) {
        const QVariant* v = valori[k];
        if (!v)
            return Detto{&kCampi.predefinito[k]};
        return Detto{kCampi.zero[k] && leggeNull(*v) ? &zero : v};
    };
    return lineaDa(f);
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
    // The lines naming the number, with the party they were read for ("" when the card asked for
    // none); given before `figure`, they are not read again for that party.
    std::vector<Linea>& nominate() { return nominate_; }
    QString& parteNominate() { return parteNominate_; }

    std::optional<scheda::Figure> figure() {
        const scheda::Documento d{t_.tabella, t_.tipo, t_.menu, t_.clifor, t_.fat, t_.operazione, t_.dato,
                                  !collegate_.empty()};
        return scheda::figure(d, righe(proprie_), [&](const QString& parte) {
            if (!t_.fat.isEmpty() && parte != parteNominate_) {
                nominate_ = linee(db_, S("DOCUMENTO = ? AND TCLIFOR = ? AND CONTO = ?") + senza(), {t_.fat, parte, t_.clifor});
                parteNominate_ = parte;
            }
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
    QString parteNominate_;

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
const char* const kCampiTestata[] = {"OPERAZIONE", "TIPO",        "MENUPROV", "CLIFOR",   "FAT",      "TOTALEB",
                                     "VALCEDVERSATI", "USATOCONTABILIZZATO", "TOTALEAU", "DIFFERENZA", "PAGATO",
                                     "TOTALEL",    "SPESETRA",    "SPESEFAT", "SPESEESE", "TOTALEP",  "TOTALEPU",
                                     "ACCONPREN",  "TESTRIBA",    "TESTPARTITA"};

struct LetturaTestata {
    QStringList colonne; // the table's, as last found
    QStringList campi;   // those of kCampiTestata among them
    QString sql;         // the statement reading them by the header's keys
};

// Made again only when the table's columns are not those of the last time: a card reads its
// header before every write, and the columns' names are the same texts the last time kept.
LetturaTestata campiTestata(db::Database& db, const QString& tabella) {
    thread_local QHash<QString, LetturaTestata> fatte;
    const std::vector<db::FieldInfo> colonne = db.fields(tabella);
    LetturaTestata& l = fatte[tabella];
    bool stesse = l.colonne.size() == qsizetype(colonne.size());
    for (size_t i = 0; stesse && i < colonne.size(); ++i)
        stesse = l.colonne[qsizetype(i)] == colonne[i].name;
    if (stesse)
        return l;
    QSet<QString> presenti;
    l.colonne.clear();
    for (const db::FieldInfo& f : colonne) {
        l.colonne << f.name;
        presenti << f.name.toUpper();
    }
    l.campi.clear();
    for (const char* c : kCampiTestata)
        if (presenti.contains(S(c)))
            l.campi << S(c);
    l.sql = S("SELECT %1 FROM %2 WHERE OPERAZIONE = ? AND TIPO = ?").arg(l.campi.join(S(", ")), tabella);
    return l;
}

// The header from its fields' texts and amounts, each by its place in kCampiTestata.
enum { tTipo = 1, tMenu, tClifor, tFat, tTotaleb, tValced, tUsatoContabilizzato, tTotaleau, tDifferenza, tPagato,
       tTotalel, tSpesetra, tSpesefat, tSpeseese, tTotalep, tTotalepu, tAcconpren, tTestriba, tTestpartita, tCampi };
static_assert(tCampi == int(std::size(kCampiTestata)));

template <typename Testo, typename Importo>
Testata testataCon(const Testo& testo, const Importo& importo, const QString& tabella, qint64 operazione) {
    Testata x;
    x.tabella = tabella;
    x.operazione = operazione;
    x.tipo = testo(tTipo).trimmed().toUpper();
    x.menu = testo(tMenu).trimmed().toUpper();
    x.clifor = testo(tClifor).trimmed();
    x.fat = testo(tFat).trimmed();
    x.dato = importo(tTotaleb) + importo(tValced);
    if (testo(tUsatoContabilizzato).trimmed().toUpper() == QLatin1String("S"))
        x.dato += importo(tTotaleau);
    x.differenza = importo(tDifferenza);
    x.pagato = importo(tPagato);
    x.totalel = importo(tTotalel);
    x.spese = importo(tSpesetra) + importo(tSpesefat) + importo(tSpeseese);
    x.prenotato = importo(tTotalep) + importo(tTotalepu);
    x.cauzione = importo(tAcconpren);
    x.testriba = testo(tTestriba).trimmed().toUpper();
    x.testpartita = testo(tTestpartita).trimmed().toUpper();
    return x;
}

Testata testataDa(const db::Recordset& h, const QString& tabella, qint64 operazione) {
    // Each field by its place, found once for the columns of a statement: a registration reads
    // its header before every write.
    thread_local QStringList colonne;
    thread_local int posti[tCampi];
    if (const QStringList c = h.fieldNames(); c != colonne || colonne.isEmpty()) {
        for (int k = 0; k < tCampi; ++k)
            posti[k] = h.fieldIndex(nome(kCampiTestata[k]));
        colonne = c;
    }
    const auto f = [&](int k) { return posti[k] >= 0 ? h.field(posti[k]) : db::FieldValue(); };
    return testataCon([&](int k) { return f(k).str(); }, [&](int k) { return f(k).cur(); }, tabella, operazione);
}

// The same from a cursor whose first fields are those of kCampiTestata, in their order.
Testata testataDa(const db::Cursor& c, const QString& tabella, qint64 operazione) {
    return testataCon([&](int k) { return c.text(k); }, [&](int k) { return c.currency(k); }, tabella, operazione);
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
    const LetturaTestata lettura = campiTestata(db, tabella);
    const QStringList& campi = lettura.campi;
    if (letta && !letta->EOF_() &&
        std::all_of(campi.begin(), campi.end(), [&](const QString& c) { return letta->hasField(c); }))
        return testataDa(*letta, tabella, t.operazione);
    db::Recordset h = db.openRecordset(lettura.sql, {t.operazione, t.tipo.trimmed().toUpper()});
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
    // With the header, in the same statement, the party's line of the document's own entry (its
    // charge) among the document's few lines: none (Null), of nothing (an entry that came to
    // nothing charges nothing), or of an amount; the party is no way in (+TCLIFOR, +CONTO).
    db::Recordset h = db.openRecordset(
        S("SELECT UPPER(TRIM(IFNULL(MENUPROV, ''))), IFNULL(DIFFERENZA, 0), IFNULL(TOTALEL, 0), IFNULL(SPESETRA, 0) + "
          "IFNULL(SPESEFAT, 0) + IFNULL(SPESEESE, 0), IFNULL(TOTALEP, 0) + IFNULL(TOTALEPU, 0), IFNULL(ACCONPREN, 0), CLIFOR, "
          "UPPER(TRIM(IFNULL(TCLIFOR, ''))), IFNULL(TOTALEPU, 0), IFNULL(OPEFATDIF, 0), (SELECT MAX(IFNULL(m.IMPORTODOC, 0) "
          "<> 0) FROM vlm_01m m WHERE m.OPERMOMA = ?1 AND m.TIPOMOMA = ?2 AND +m.TCLIFOR = CASE WHEN "
          "UPPER(TRIM(IFNULL(h.TCLIFOR, ''))) <> '' THEN UPPER(TRIM(IFNULL(h.TCLIFOR, ''))) WHEN ?2 IN ('AM', 'BF') THEN "
          "'F' ELSE 'C' END AND +m.CONTO = IFNULL(h.CLIFOR, '') AND IFNULL(m.OPEMAGACOLLE, 0) = 0 AND (m.DAMAGAZZ = 1 OR "
          "m.MOVFAT = 1)) FROM %1 h WHERE h.OPERAZIONE = ?1 AND h.TIPO = ?2")
            .arg(tabella),
        {t.operazione, tipo});
    if (h.EOF_())
        return std::nullopt;
    DatiDovuto d;
    d.tabella = tabella;
    d.tipo = tipo;
    d.menu = h.field(0).str();
    d.differenza = h.field(1).cur();
    if (tipo == QLatin1String("VF") && d.menu == QLatin1String("VP") && tabella == QLatin1String("vlm_01t")) {
        d.prenotato = h.field(4).cur();
        // With prices without VAT the goods booked will be charged their VAT as well (the used
        // copies booked none).
        if (const std::optional<Currency> merce = prenotatoConIva(db, t.operazione))
            d.prenotato = *merce + h.field(8).cur();
        d.cauzione = h.field(5).cur();
    }
    d.fattura = h.field(9).toLong();
    const db::FieldValue propria = h.field(10);
    d.entrata = !propria.isNull() && propria.toInt() != 0;
    if (propria.isNull()) {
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

// The writes under way themselves, for a step inside one that asks what its card now holds.
std::vector<DifferenzaInCorso*>& attive() {
    static std::vector<DifferenzaInCorso*> v;
    return v;
}

} // namespace

// The card as a write under way found it: its header and the lines read.
struct DifferenzaInCorso::Carta {
    // What a told line's write set of the fields that place it on the card (invalid when unset).
    struct Scelte {
        QVariant tipomoma, documento, tclifor, conto;
    };
    Testata testata;
    std::vector<Linea> proprie, collegate, nominate;
    QString parteNominate; // "" when the card read no line naming the number
    // Lines the write told as it inserted them, not yet on the card; whether one could not be
    // placed for sure (the card is then read again).
    std::vector<std::pair<Linea, Scelte>> dette;
    bool incerta = false;
    bool dice = false; // the write tells its lines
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

// What the document owes as the one statement takes it, from its header and its own lines as the
// card read them: its own entry stands on the party's account when one of them is its party's
// line of an entry.
DatiDovuto datiDi(db::Database& db, const Testata& h, const std::vector<Linea>& proprie) {
    DatiDovuto d;
    d.tabella = h.tabella;
    d.tipo = h.tipo;
    d.menu = h.menu;
    d.differenza = h.differenza;
    const bool acquisto = in(h.tipo, {"AM", "BF"});
    const QString parte = acquisto ? S("F") : S("C");
    const auto propria = [&](const Linea& l) {
        return l.tclifor == parte && (l.damagazz || l.movfat) && l.opemagacolle == 0 &&
               stessoCodice(l.conto, h.clifor);
    };
    d.entrata = std::any_of(proprie.begin(), proprie.end(), [&](const Linea& l) { return propria(l) && !l.importo.isZero(); });
    // An entry that came to nothing charges nothing: only a document without one has its goods added.
    if (std::none_of(proprie.begin(), proprie.end(), propria)) {
        if (acquisto) {
            db::Recordset r = db.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = ?"), {h.operazione, h.tipo});
            for (int k = 1; k <= 6 && !r.EOF_(); ++k)
                d.totale += r[S("TOTIMP%1").arg(k)].cur() + r[S("TOTIVA%1").arg(k)].cur();
            d.totale = d.totale.round(2);
        } else {
            d.totale = h.totalel.round(2) + (h.tabella == QLatin1String("vlm_01tb") ? h.spese : Currency());
        }
    }
    // A booking's own: what its booked rows will charge, the deposit in hand.
    if (h.tipo == QLatin1String("VF") && h.menu == QLatin1String("VP") && h.tabella == QLatin1String("vlm_01t")) {
        d.prenotato = h.prenotato;
        d.cauzione = h.cauzione;
    }
    return d;
}

// A document is closed ("C") exactly when it owes nothing, or a Ri.Ba or bill term was recorded
// for it (which closes it with nothing paid); open ("A") otherwise. A booking owes what its account
// leaves: its booked rows charge nothing yet, its deposit pays nothing till it is used.
Currency restaDi(const DatiDovuto& d) {
    const bool prenotazione =
        d.tipo == QLatin1String("VF") && d.menu == QLatin1String("VP") && d.tabella == QLatin1String("vlm_01t");
    return prenotazione ? d.differenza : dovuto(d);
}
bool perTermine(const QString& testriba) { return testriba == QLatin1String("S") || testriba == QLatin1String("E"); }
QString statoDi(const DatiDovuto& d, const QString& testriba) {
    return restaDi(d).isZero() || perTermine(testriba) ? S("C") : S("A");
}

bool conStato(const Testata& h) { return in(h.tipo, {"VF", "NC", "AM", "BF"}); }

// A document with nothing in it yet (no goods, no money moved) is neither open nor closed: its
// state stays as it was made.
bool vuoto(const DatiDovuto& d, const std::vector<Linea>& proprie, const std::vector<Linea>& collegate) {
    const auto mosse = [](const std::vector<Linea>& v) {
        return std::any_of(v.begin(), v.end(), [](const Linea& l) { return !l.importo.isZero(); });
    };
    // A line linked to the operation's number under another kind is another document's (a load
    // and a delivery note may share a number).
    const bool collegata = std::any_of(collegate.begin(), collegate.end(), [&](const Linea& l) {
        return !l.importo.isZero() && (l.tipomoma.isEmpty() || l.tipomoma == d.tipo);
    });
    // (money standing only on lines that name its number shows in what is left)
    return !d.entrata && d.totale.isZero() && d.prenotato.isZero() && d.cauzione.isZero() && d.differenza.isZero() &&
           !mosse(proprie) && !collegata;
}

// The header's open state as what it owes says, written where it differs; the state it holds after.
// A state read before a write in course (`letto` false) may have been changed since by a step of
// the same write: the state stored is weighed instead.
// The party's row of its own entry is the open item the cards list: it says the same as its
// header's new state, but for a Ri.Ba or bill term closing a document that still owes, whose row
// its settlements keep.
void statoDellaRiga(db::Database& db, const Testata& h, const DatiDovuto& d, const QString& stato) {
    if (d.entrata && !(perTermine(h.testriba) && !restaDi(d).isZero()))
        db.execute(S("UPDATE vlm_01m SET TESTPARTITA = ? WHERE rowid = (SELECT rowid FROM vlm_01m WHERE OPERMOMA = ? AND "
                     "TIPOMOMA = ? AND +TCLIFOR = ? AND +CONTO = ? AND IFNULL(OPEMAGACOLLE, 0) = 0 AND "
                     "IFNULL(IMPORTODOC, 0) <> 0 AND (DAMAGAZZ = 1 OR MOVFAT = 1) ORDER BY OPERAZIONE, NUMRIGA LIMIT 1)"),
                   {stato, h.operazione, h.tipo, in(h.tipo, {"AM", "BF"}) ? S("F") : S("C"), h.clifor});
}

QString scriviStato(db::Database& db, const Testata& h, const std::vector<Linea>& proprie, const std::vector<Linea>& collegate,
                    bool letto = true) {
    if (!conStato(h))
        return h.testpartita;
    const DatiDovuto d = datiDi(db, h, proprie);
    if (vuoto(d, proprie, collegate))
        return h.testpartita;
    const QString stato = statoDi(d, h.testriba);
    if (letto) {
        if (stato == h.testpartita)
            return stato;
        db.execute(S("UPDATE %1 SET TESTPARTITA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(h.tabella),
                   {stato, h.operazione, h.tipo});
    } else if (db.execute(S("UPDATE %1 SET TESTPARTITA = ?1 WHERE OPERAZIONE = ?2 AND TIPO = ?3 AND "
                            "UPPER(TRIM(IFNULL(TESTPARTITA, ''))) <> ?1")
                              .arg(h.tabella),
                          {stato, h.operazione, h.tipo}) == 0 &&
               stato == h.testpartita) {
        return stato;
    }
    statoDellaRiga(db, h, d, stato);
    return stato;
}

} // namespace

DifferenzaInCorso::DifferenzaInCorso(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta)
    : db_(db), t_(t) {
    const InCorso k = chiaveDi(db, t);
    if (std::find(inCorso().begin(), inCorso().end(), k) != inCorso().end())
        return;
    leggiCarta(letta);
    inCorso().push_back(k);
    attive().push_back(this);
    attiva_ = true;
}

void DifferenzaInCorso::leggiCarta(const db::Recordset* letta) {
    if (const std::optional<Testata> h = testata(db_, t_, letta)) {
        auto carta = std::make_shared<Carta>();
        carta->testata = *h;
        leggiCarta(std::move(carta));
    }
}

void DifferenzaInCorso::leggiCarta(std::shared_ptr<Carta> carta) {
    t_.tabella = carta->testata.tabella;
    carta_ = std::move(carta);
    Scheda scheda(db_, carta_->testata);
    std::tie(prima_, pagatoPrima_) = cifre(carta_->testata, scheda.figure());
    carta_->proprie = std::move(scheda.proprie());
    carta_->collegate = std::move(scheda.collegate());
    carta_->nominate = std::move(scheda.nominate());
    carta_->parteNominate = scheda.parteNominate();
}

// The header of a sale or credit note before a new registration's lines are added, and those
// lines as written.
struct DifferenzaInCorso::Aggiunte {
    Testata testata;
    bool senzaLinee = false; // no line of its own nor linked to it before the write
    bool banco = false;      // a counter sale's, which had lines of its own
    // Of its own lines, as the open state weighs them: whether one is the party's line of an entry,
    // and one of an amount.
    bool propria = false, entrata = false;
    std::vector<Linea> linee;
};

db::Recordset testataNuovaAlBanco(db::Database& db, qint64 operazione, const QString& tipo, qint64 numero) {
    // The header as the card reads it, whether the sale had lines of its own and of them the
    // party's line of an entry (one of an amount: 1), whether a line carries the registration's
    // number already; what its entry is posted from.
    static const QString kBanco = S(
        "SELECT OPERAZIONE, TIPO, MENUPROV, CLIFOR, FAT, TOTALEB, VALCEDVERSATI, USATOCONTABILIZZATO, TOTALEAU, "
        "DIFFERENZA, PAGATO, TOTALEL, SPESETRA, SPESEFAT, SPESEESE, TOTALEP, TOTALEPU, ACCONPREN, TESTRIBA, "
        "TESTPARTITA, OPERCO, TCLIFOR, STORNO_AV, DATA, EXISTS (SELECT 1 FROM vlm_01m WHERE OPERMOMA = ?1 AND "
        "TIPOMOMA = ?2) AS PROPRIE_, (SELECT MAX(IFNULL(m.IMPORTODOC, 0) <> 0) FROM vlm_01m m WHERE m.OPERMOMA = ?1 "
        "AND m.TIPOMOMA = ?2 AND UPPER(TRIM(m.TCLIFOR)) = 'C' AND IFNULL(m.OPEMAGACOLLE, 0) = 0 AND "
        "(IFNULL(m.DAMAGAZZ, 0) <> 0 OR IFNULL(m.MOVFAT, 0) <> 0) AND UPPER(TRIM(m.CONTO)) = "
        "UPPER(TRIM(IFNULL(vlm_01t.CLIFOR, '')))) AS ENTRATA_, ?3 <> 0 AND EXISTS (SELECT 1 FROM vlm_01m WHERE "
        "OPERAZIONE = ?3) AS NUMEROUSATO_ FROM vlm_01t WHERE OPERAZIONE = ?1 AND TIPO = ?2");
    return db.openRecordset(kBanco, {operazione, tipo.trimmed().toUpper(), numero});
}

DifferenzaInCorso::DifferenzaInCorso(db::Database& db, const TestataBloccabile& t, RegistrazioneNuova r)
    : db_(db), t_(t) {
    const InCorso k = chiaveDi(db, t);
    if (std::find(inCorso().begin(), inCorso().end(), k) != inCorso().end())
        return;
    const QString tabella = t.tabella.trimmed().toLower();
    const QString tipo = t.tipo.trimmed().toUpper();
    std::optional<db::Recordset> h;
    if (r.banco && (tabella.isEmpty() || tabella == QLatin1String("vlm_01t")) && tipo == QLatin1String("VF")) {
        // The header as the caller read it inside the write, or read now.
        const db::Recordset* letta = r.letta;
        if (!letta || letta->EOF_() || r.numero != 0 || (*letta)[nome("OPERAZIONE")].toLong() != t.operazione ||
            (*letta)[nome("TIPO")].str().trimmed().toUpper() != tipo)
            letta = &h.emplace(testataNuovaAlBanco(db, t.operazione, tipo, r.numero));
        if (!letta->EOF_()) {
            t_.tabella = S("vlm_01t");
            Testata x = testataDa(*letta, t_.tabella, t.operazione);
            if (x.menu == QLatin1String("VB") && (*letta)[nome("PROPRIE_")].toBool() &&
                !(*letta)[nome("NUMEROUSATO_")].toBool()) {
                aggiunte_ = std::make_shared<Aggiunte>();
                aggiunte_->testata = std::move(x);
                aggiunte_->banco = true;
                const db::FieldValue entrata = (*letta)[nome("ENTRATA_")];
                aggiunte_->propria = !entrata.isNull();
                aggiunte_->entrata = !entrata.isNull() && entrata.toBool();
            }
            if (!aggiunte_)
                leggiCarta(letta);
        }
    } else if ((tabella.isEmpty() || tabella == QLatin1String("vlm_01t")) && in(tipo, {"VF", "NC"})) {
        // The header as the card reads it, with in the same statement whether the document had
        // lines of its own or linked to it, whether (without them) lines name its number on the
        // customer's account, and whether a line carries the registration's number already: the
        // fields in the order of kCampiTestata, the two answers after them.
        static const QString kTestata = S(
            "SELECT OPERAZIONE, TIPO, MENUPROV, CLIFOR, FAT, TOTALEB, VALCEDVERSATI, USATOCONTABILIZZATO, TOTALEAU, "
            "DIFFERENZA, PAGATO, TOTALEL, SPESETRA, SPESEFAT, SPESEESE, TOTALEP, TOTALEPU, ACCONPREN, TESTRIBA, "
            "TESTPARTITA, CASE WHEN EXISTS (SELECT 1 FROM vlm_01m WHERE OPERMOMA = ?1 AND TIPOMOMA = ?2) OR "
            "EXISTS (SELECT 1 FROM vlm_01m WHERE likelihood(OPEMAGACOLLE = ?1, 0.000001)) THEN 0 WHEN "
            "TRIM(IFNULL(FAT, '')) <> '' AND EXISTS (SELECT 1 FROM vlm_01m m WHERE m.DOCUMENTO = TRIM(vlm_01t.FAT) AND "
            "m.TCLIFOR = 'C' AND m.CONTO = TRIM(IFNULL(vlm_01t.CLIFOR, ''))) THEN 2 ELSE 1 END AS SENZALINEE_, "
            "?3 <> 0 AND EXISTS (SELECT 1 FROM vlm_01m WHERE OPERAZIONE = ?3) AS NUMEROUSATO_ FROM vlm_01t "
            "WHERE OPERAZIONE = ?1 AND TIPO = ?2");
        // Read from the statement as it steps: the card wants the header's figures, not a window's rows.
        std::optional<Testata> x;
        int senzaLinee = 0;
        bool numeroUsato = false;
        {
            db::Cursor c(db.shared_from_this(), kTestata, {t.operazione, tipo, r.numero});
            if (c.next()) {
                x = testataDa(c, S("vlm_01t"), t.operazione);
                senzaLinee = c.field(tCampi).toInt();
                numeroUsato = c.field(tCampi + 1).toBool();
            }
        }
        if (x) {
            t_.tabella = x->tabella;
            // The card of the counter and of a booking counts otherwise; lines naming the number
            // of a document with none of its own start counting with its first.
            if (!in(x->menu, {"VB", "VP"}) && senzaLinee != 2 && !numeroUsato) {
                aggiunte_ = std::make_shared<Aggiunte>();
                aggiunte_->testata = std::move(*x);
                aggiunte_->senzaLinee = senzaLinee == 1;
            } else {
                auto carta = std::make_shared<Carta>();
                carta->testata = std::move(*x);
                leggiCarta(std::move(carta));
            }
        }
    }
    if (!aggiunte_ && !carta_)
        leggiCarta(h && !h->EOF_() ? &*h : nullptr);
    inCorso().push_back(k);
    attive().push_back(this);
    attiva_ = true;
}

void DifferenzaInCorso::aggiunta(const RigaContabile& riga) {
    if (aggiunte_)
        aggiunte_->linee.push_back(lineaScritta(riga));
}

void DifferenzaInCorso::detta(const RigaContabile& riga) {
    if (attiva_ && aggiunte_) {
        aggiunta(riga);
        return;
    }
    if (attiva_ && carta_) {
        const auto valore = [&](Colonna c) {
            const QVariant* v = riga.valore(c);
            return v ? *v : QVariant();
        };
        carta_->dette.emplace_back(lineaScritta(riga), Carta::Scelte{valore(Colonna::TIPOMOMA), valore(Colonna::DOCUMENTO),
                                                                     valore(Colonna::TCLIFOR), valore(Colonna::CONTO)});
        carta_->dice = true;
    }
}

namespace {

// Whether a text the write set selects a row as the card's statement does: 1 it does, 0 it does
// not, -1 when only a comparison without case or spaces would tell (the card is read instead).
int scelta(const QVariant& detto, const QString& cercato) {
    const QString d = detto.isNull() || !detto.isValid() ? QString() : detto.toString();
    if (detto.isValid() && !detto.isNull() && d == cercato)
        return 1;
    return d.trimmed().compare(cercato.trimmed(), Qt::CaseInsensitive) == 0 ? -1 : 0;
}

} // namespace

bool DifferenzaInCorso::unisciDette() {
    Carta& c = *carta_;
    if (c.incerta)
        return false;
    const Testata& h = c.testata;
    for (auto& [l, detti] : c.dette) {
        const int propria = l.opermoma == h.operazione ? scelta(detti.tipomoma, h.tipo) : 0;
        int nominata = 0;
        if (!c.parteNominate.isEmpty()) {
            const int k[] = {scelta(detti.documento, h.fat), scelta(detti.tclifor, c.parteNominate),
                             scelta(detti.conto, h.clifor)};
            nominata = std::find(std::begin(k), std::end(k), 0) != std::end(k) ? 0 : *std::min_element(std::begin(k), std::end(k));
        }
        if (propria < 0 || nominata < 0) {
            c.incerta = true;
            return false;
        }
        if (propria)
            c.proprie.push_back(l);
        if (l.opemagacolle == h.operazione)
            c.collegate.push_back(l);
        if (nominata)
            c.nominate.push_back(l);
    }
    c.dette.clear();
    std::sort(c.proprie.begin(), c.proprie.end(), ordine);
    return true;
}

void DifferenzaInCorso::muoviDette() {
    if (!attiva_)
        return;
    if (aggiunte_) {
        muoviAggiunte();
        return;
    }
    if (!carta_ || !unisciDette()) {
        muovi();
        return;
    }
    Carta& c = *carta_;
    const Testata& h = c.testata;
    Scheda scheda(db_, h, c.proprie, c.collegate);
    scheda.nominate() = c.nominate;
    scheda.parteNominate() = c.parteNominate;
    const auto [dopo, pagatoDopo] = cifre(h, scheda.figure());
    scrivi(h.tabella, h.operazione, h.tipo, h.differenza, h.pagato, dopo, pagatoDopo);
    statoSegue();
}

bool DifferenzaInCorso::eraSenzaLinee() const { return aggiunte_ && aggiunte_->senzaLinee; }

void DifferenzaInCorso::muoviAggiunte() {
    if (!attiva_)
        return;
    if (!aggiunte_) {
        muoviProprie();
        return;
    }
    const std::shared_ptr<Aggiunte> a = std::move(aggiunte_);
    const Testata& h = a->testata;
    std::sort(a->linee.begin(), a->linee.end(), ordine);
    // Lines of its own that the card counts by themselves, each to the cent: none linked to the
    // document nor a collection on the customer's account, which the card counts with others.
    // On the counter's card, which counts its ledger lines unrounded, a collection on the customer's
    // account counts only for a registration none of whose ledger lines it counts: one of them
    // counted keeps the registration's customer lines out.
    const auto contataAlBanco = [](const Linea& l) {
        return l.tclifor == QLatin1String("O") && l.visibileS && !l.importoNullo && !l.importo.isZero();
    };
    const bool semplici =
        std::all_of(a->linee.begin(), a->linee.end(), [&](const Linea& l) {
            return l.opermoma == h.operazione && l.tipomoma == h.tipo && l.opemagacolle == 0 &&
                   (a->banco || !(l.tclifor == QLatin1String("C") && !l.damagazz)) && l.importo == l.importo.round(2) &&
                   l.operazione == a->linee.front().operazione;
        }) &&
        (!a->banco || std::any_of(a->linee.begin(), a->linee.end(), contataAlBanco));
    std::optional<scheda::Figure> dopo, prima;
    if (semplici) {
        // The registration's share of the card; a card that had no line takes what the customer
        // gave with its first.
        Testata sola = h;
        if (!a->senzaLinee)
            sola.dato = Currency();
        const scheda::Documento d{sola.tabella, sola.tipo, sola.menu, sola.clifor, sola.fat, sola.operazione, sola.dato,
                                  !a->senzaLinee};
        scheda::Righe righe;
        for (const Linea& l : a->linee)
            righe.push_back(&l);
        dopo = scheda::figure(d, righe, [](const QString&) { return scheda::Righe(); });
    } else {
        // The card as it stands, and without the registration: as it stood before.
        dopo = Scheda(db_, h).figure();
        if (!a->linee.empty())
            prima = Scheda(db_, h, a->linee.front().operazione).figure();
    }
    std::tie(prima_, pagatoPrima_) = cifre(h, prima);
    const auto [figura, pagato] = cifre(h, dopo);
    Testata nuova = h;
    nuova.differenza = h.differenza + figura - prima_;
    const QString parte = in(h.tipo, {"AM", "BF"}) ? S("F") : S("C");
    const auto propria = [&](const Linea& l) {
        return l.tclifor == parte && (l.damagazz || l.movfat) && l.opemagacolle == 0 &&
               stessoCodice(l.conto, h.clifor);
    };
    const bool entrata =
        std::any_of(a->linee.begin(), a->linee.end(), [&](const Linea& l) { return propria(l) && !l.importo.isZero(); });
    if (a->banco && semplici) {
        // The counter's header takes its figure, what it was paid and its open state in one write:
        // it was read inside this write, which adds only the lines told, each moving it (one of them
        // counted), so its stored state is the one read.
        DatiDovuto d;
        d.tabella = h.tabella;
        d.tipo = h.tipo;
        d.menu = h.menu;
        d.differenza = nuova.differenza;
        d.entrata = a->entrata || entrata;
        if (!a->propria && std::none_of(a->linee.begin(), a->linee.end(), propria))
            d.totale = h.totalel.round(2);
        const QString stato = statoDi(d, h.testriba);
        QStringList campi;
        QVariantList valori;
        if (figura != prima_) {
            campi << S("DIFFERENZA = ?");
            valori << nuova.differenza.toVariant();
        }
        if (!pagatoBanco_.isZero()) {
            campi << S("PAGATO = COALESCE(PAGATO, 0) + ?");
            valori << pagatoBanco_.toVariant();
        }
        if (stato != h.testpartita) {
            campi << S("TESTPARTITA = ?");
            valori << stato;
        }
        if (!campi.isEmpty())
            db_.execute(S("UPDATE %1 SET %2 WHERE OPERAZIONE = ? AND TIPO = ?").arg(h.tabella, campi.join(S(", "))),
                        valori << h.operazione << h.tipo);
        if (stato != h.testpartita)
            statoDellaRiga(db_, h, d, stato);
        prima_ = figura;
        pagatoPrima_ = pagato;
        return;
    }
    if (!pagatoBanco_.isZero())
        db_.execute(S("UPDATE %1 SET PAGATO = COALESCE(PAGATO, 0) + ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(h.tabella),
                    {pagatoBanco_.toVariant(), h.operazione, h.tipo});
    scrivi(h.tabella, h.operazione, h.tipo, h.differenza, h.pagato, figura, pagato);
    // Its open state as what it now owes says: the entry written names the party's line of it;
    // without one among the lines added, its own lines are read.
    // A document that had no line has had no collection settled by the entry (`riallinea` is not
    // asked): nothing of this write moved its state since the write read it.
    scriviStato(db_, nuova, entrata || a->senzaLinee ? a->linee : Scheda::proprieDi(db_, h), {}, a->senzaLinee);
}

bool DifferenzaInCorso::pagaAlBanco(Currency importo) {
    if (!attiva_ || !aggiunte_ || !aggiunte_->banco)
        return false;
    pagatoBanco_ += importo;
    return true;
}

void DifferenzaInCorso::muoviProprie() {
    if (!attiva_)
        return;
    if (!carta_) {
        muovi();
        return;
    }
    muoviCon(Scheda::proprieDi(db_, carta_->testata));
}

void DifferenzaInCorso::muoviProprie(db::Recordset& righe) {
    if (!attiva_)
        return;
    if (!carta_) {
        muovi();
        return;
    }
    if (!righe.EOF_() || !righe.BOF())
        righe.MoveFirst();
    std::vector<Linea> proprie = lineeDi(righe);
    std::sort(proprie.begin(), proprie.end(), ordine);
    muoviCon(std::move(proprie));
}

void DifferenzaInCorso::muoviCon(std::vector<Linea> proprie) {
    Carta& c = *carta_;
    const Testata& h = c.testata;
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
    statoSegue();
}

bool DifferenzaInCorso::statoDetto(const QString& tabella) {
    if (!carta_ || !carta_->dice || carta_->testata.tabella != tabella.trimmed().toLower() || !unisciDette())
        return false;
    statoSegue();
    return true;
}

void DifferenzaInCorso::statoSegue() {
    Carta& c = *carta_;
    c.testata.testpartita = scriviStato(db_, c.testata, c.proprie, c.collegate, false);
}

namespace {

// The statement writing a header's fields ("A = ?, B" for two), made once for each table.
const QString& scritturaDi(const QString& tabella, const char* campo) {
    thread_local QHash<QString, QString> fatte;
    // A posting writes one document's figure: the last statement asked for is known without a key made.
    thread_local QString ultimaTabella;
    thread_local const char* ultimoCampo = nullptr;
    thread_local const QString* ultima = nullptr;
    if (ultima && campo == ultimoCampo && tabella == ultimaTabella)
        return *ultima;
    const QString chiave = tabella + u'.' + QLatin1String(campo);
    auto it = fatte.constFind(chiave);
    if (it == fatte.constEnd())
        it = fatte.insert(chiave, S("UPDATE %1 SET %2 = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella, S(campo)));
    ultimaTabella = tabella;
    ultimoCampo = campo;
    ultima = &*it;
    return *it;
}

} // namespace

void DifferenzaInCorso::scrivi(const QString& tabella, qint64 operazione, const QString& tipo, Currency differenza,
                               Currency pagatoLetto, Currency dopo, const std::optional<Currency>& pagatoDopo) {
    const Currency nuova = differenza + dopo - prima_;
    // What the document's own collections paid moves with them, whichever road moved them.
    Currency pagato = pagatoLetto;
    const bool paga = pagatoDopo && pagatoPrima_ && *pagatoDopo != *pagatoPrima_;
    if (paga)
        pagato = pagatoLetto + *pagatoDopo - *pagatoPrima_;
    if (dopo != prima_ && paga)
        db_.execute(scritturaDi(tabella, "DIFFERENZA = ?, PAGATO"),
                    {nuova.toVariant(), pagato.toVariant(), operazione, tipo});
    else if (dopo != prima_)
        db_.execute(scritturaDi(tabella, "DIFFERENZA"), {nuova.toVariant(), operazione, tipo});
    else if (paga)
        db_.execute(scritturaDi(tabella, "PAGATO"), {pagato.toVariant(), operazione, tipo});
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
    auto& a = attive();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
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
        statoSegue();
    }
}

void DIFFERENZAsegue(db::Database& db, const TestataBloccabile& t, const db::Recordset* letta) {
    const std::optional<Testata> h = testata(db, t, letta);
    if (!h)
        return;
    Scheda scheda(db, *h);
    const std::optional<scheda::Figure> f = scheda.figure();
    if (f && f->differenza != h->differenza)
        db.execute(S("UPDATE %1 SET DIFFERENZA = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(h->tabella),
                   {f->differenza.toVariant(), h->operazione, h->tipo});
    Testata dopo = *h;
    if (f)
        dopo.differenza = f->differenza;
    scriviStato(db, dopo, scheda.proprie(), scheda.collegate());
    if (h->pagatoDellaScheda()) {
        const Currency pagato = f && f->pagato ? *f->pagato : Currency();
        if (pagato != h->pagato)
            db.execute(S("UPDATE %1 SET PAGATO = ? WHERE OPERAZIONE = ? AND TIPO = ?").arg(h->tabella),
                       {pagato.toVariant(), h->operazione, h->tipo});
    }
}

std::optional<QString> statoDovuto(db::Database& db, const TestataBloccabile& t) {
    const std::optional<Testata> h = testata(db, t, nullptr);
    if (!h || !conStato(*h))
        return std::nullopt;
    Scheda scheda(db, *h);
    const DatiDovuto d = datiDi(db, *h, scheda.proprie());
    if (vuoto(d, scheda.proprie(), scheda.collegate()))
        return std::nullopt;
    return statoDi(d, h->testriba);
}

bool chiusaDalTermine(db::Database& db, const TestataBloccabile& t) {
    const std::optional<Testata> h = testata(db, t, nullptr);
    if (!h || !conStato(*h) || !perTermine(h->testriba))
        return false;
    return !restaDi(datiDi(db, *h, Scheda::proprieDi(db, *h))).isZero();
}

void STATOsegue(db::Database& db, const TestataBloccabile& t) {
    // Inside a write that tells its lines, the card it holds is the archive as it stands.
    const InCorso k = chiaveDi(db, t);
    for (DifferenzaInCorso* c : attive())
        if (chiaveDi(c->db_, c->t_) == k && c->statoDetto(t.tabella))
            return;
    const std::optional<Testata> h = testata(db, t, nullptr);
    if (!h)
        return;
    Scheda scheda(db, *h);
    scriviStato(db, *h, scheda.proprie(), scheda.collegate());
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

DifferenzeInCorso::DifferenzeInCorso(db::Database& db, const std::vector<TestataBloccabile>& documenti,
                                     DifferenzaInCorso::RegistrazioneNuova r) {
    for (const TestataBloccabile& t : documenti)
        carte_.emplace_back(db, t, r);
}

void DifferenzeInCorso::muovi() {
    for (DifferenzaInCorso& c : carte_)
        c.muovi();
}

void DifferenzeInCorso::muoviProprie() {
    for (DifferenzaInCorso& c : carte_)
        c.muoviProprie();
}

void DifferenzeInCorso::aggiunta(const RigaContabile& riga) {
    for (DifferenzaInCorso& c : carte_)
        c.detta(riga);
}

bool DifferenzeInCorso::pagaAlBanco(qint64 operazione, const QString& tipo, Currency importo) {
    const QString k = tipo.trimmed().toUpper();
    for (DifferenzaInCorso& c : carte_)
        if (c.documento().operazione == operazione && c.documento().tipo.trimmed().toUpper() == k)
            return c.pagaAlBanco(importo);
    return false;
}

void DifferenzeInCorso::muoviDette() {
    for (DifferenzaInCorso& c : carte_)
        c.muoviDette();
}

void DifferenzeInCorso::muoviProprie(qint64 operazione, const QString& tipo, db::Recordset& proprie) {
    const QString k = tipo.trimmed().toUpper();
    for (DifferenzaInCorso& c : carte_)
        if (c.documento().operazione == operazione && c.documento().tipo.trimmed().toUpper() == k)
            c.muoviProprie(proprie);
        else
            c.muoviProprie();
}

} // namespace velmo::posting
