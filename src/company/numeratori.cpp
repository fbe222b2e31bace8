/*
 * Proposes the next document numbers and serves the window that edits the counters kept in
 * vlm_ditt. A counter holds the last number used, so a proposal is the counter plus one, and
 * proposing does not advance it. For the window, LEGGEnumeratori reads the stored values,
 * RICALCOLAnumeratori works out from the documents what is already used, and SALVAnumeratori uses
 * that result as a lower limit for what it writes. The list in caselle ties each box of the window
 * to its field and is shared by these routines.
 */
#include "company/numeratori.h"

#include "platform/context.h"
#include "platform/vb.h"
#include "util/edition.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmo::company {

namespace {

db::Database& archivio() {
    if (!ctx().DBazienda)
        throw JetError(jet::ItemNotFound, QStringLiteral("Nessun archivio aperto."));
    return *ctx().DBazienda;
}

// The counter index of a section text: its leading number when it is whole and within
// 1..massimo, else 0.
int indiceSezione(double valore, int massimo) {
    // With a maximum of 5, the value 3 gives 3, while 2.5, 0 and 6 give 0. The range is tested
    // before the cast, so the conversion to int cannot overflow.
    if (valore != std::floor(valore) || valore < 1 || valore > massimo)
        return 0;
    return static_cast<int>(valore);
}

// The field name goes into the SQL text, since a name cannot be a bound parameter; pass names from
// the code, not typed text.
QVariant campoDitta(db::Database& db, const QString& campo) {
    return db.scalar(QStringLiteral("SELECT \"%1\" FROM vlm_ditt LIMIT 1").arg(campo));
}

// A Null counter reads as 0, so its first proposal is 1.
qint64 contatore(db::Database& db, const QString& campo) { return campoDitta(db, campo).toLongLong(); }

// Unset DDT or invoice counters get their first value: the section count 1, counters 0.
void inizializza(db::Database& db, const QString& sezioni, const QString& prefisso, int quanti) {
    // COALESCE keeps what is already set: with ft1 at 12 and ft2 Null, the result is 12 and 0. The
    // condition below limits the write to a record that still has a Null among these fields.
    QStringList set{QStringLiteral("\"%1\" = COALESCE(\"%1\", 1)").arg(sezioni)};
    for (int i = 1; i <= quanti; ++i)
        set << QStringLiteral("\"%1%2\" = COALESCE(\"%1%2\", 0)").arg(prefisso).arg(i);
    db.execute(QStringLiteral("UPDATE vlm_ditt SET ") + set.join(QStringLiteral(", ")) +
               QStringLiteral(" WHERE \"%1\" IS NULL OR ").arg(sezioni) +
               [&] {
                   QStringList w;
                   for (int i = 1; i <= quanti; ++i)
                       w << QStringLiteral("\"%1%2\" IS NULL").arg(prefisso).arg(i);
                   return w.join(QStringLiteral(" OR "));
               }());
}

// The section to use: an empty, "0" or too high section becomes "1".
void sezioneInUso(db::Database& db, QString& sezione, const QString& campoSezioni) {
    // Changes the caller's text. With three sections, "4" becomes "1" and "2" stays. A negative or
    // fractional section such as "2.5" also stays, and prossimo then answers with an empty text.
    const double valore = vb::Val(sezione);
    if (valore == 0) {
        sezione = QStringLiteral("1");
        return;
    }
    // A company that never set its number of sections numbers in one, as its counters start.
    const QVariant inUso = campoDitta(db, campoSezioni);
    if (valore > (inUso.isNull() ? 1.0 : inUso.toDouble()))
        sezione = QStringLiteral("1");
}

QString prossimo(db::Database& db, const QString& prefisso, const QString& sezione, int massimo) {
    const int n = indiceSezione(vb::Val(sezione), massimo);
    if (n == 0)
        return QString();
    // With section "2" and prefix "ft", a value of 41 in ft2 gives "42". Nothing is written, so a
    // second call gives the same number until the counter is updated elsewhere.
    return QString::number(contatore(db, prefisso + QString::number(n)) + 1);
}

} // namespace

QString VERIFICAnumeroddt(QString& sezione, const QString& modo) {
    db::Database& db = archivio();
    // The counters are set up before the section is checked, because the check below reads
    // sezioboll.
    if (vb::Val(sezione) == 0)
        inizializza(db, QStringLiteral("sezioboll"), QStringLiteral("numbolla"), 5);
    sezioneInUso(db, sezione, QStringLiteral("sezioboll"));
    // The full edition gets the section back unless `modo` is exactly "NO"; the reduced edition
    // gets a number whatever the mode.
    if (modo != QLatin1String("NO") && util::currentEdition().isFull())
        return sezione;
    return prossimo(db, QStringLiteral("numbolla"), sezione, 5);
}

int sezioniDitta(bool ddt) {
    const int massimo = ddt ? 5 : 9;
    // Without an archive this answers 1 instead of throwing, so regolaSezione can still build a
    // rule.
    if (!ctx().DBazienda)
        return 1;
    const QVariant n = campoDitta(*ctx().DBazienda, ddt ? QStringLiteral("sezioboll") : QStringLiteral("sezio"));
    // The limits follow the counter fields that exist, numbolla1 to numbolla5 and ft1 to ft9: a
    // sezioboll of 8 gives 5, and a count of 0 gives 1.
    return std::clamp(n.isNull() ? 1 : n.toInt(), 1, massimo);
}

caselle::Regola regolaSezione(bool ddt) {
    // The count is read once, when the rule is built; after a change to the number of sections the
    // rule must be built again.
    const int n = sezioniDitta(ddt);
    const QString cosa = ddt ? QStringLiteral("i ddt") : QStringLiteral("le fatture");
    const QString dove = n == 1 ? QStringLiteral("nella sezione 1") : QStringLiteral("nelle sezioni da 1 a %1").arg(n);
    return caselle::Regola::numero()
        .senzaZero()
        .conMassimo(vb::Currency::fromInt(n))
        .conMessaggio(QStringLiteral("Attenzione: la ditta numera %1 %2.").arg(cosa, dove));
}

namespace VERIFICAnumerofat {

QString PROPONEnumerofattura(QString& sezione, bool soloSezione) {
    db::Database& db = archivio();
    if (vb::Val(sezione) == 0) {
        inizializza(db, QStringLiteral("sezio"), QStringLiteral("ft"), 9);
        // The section used is a local text: in this branch the caller's `sezione` stays as passed,
        // unlike in VERIFICAnumeroddt, which sets it to "1".
        QString prima = QStringLiteral("1");
        return soloSezione ? prima : prossimo(db, QStringLiteral("ft"), prima, 9);
    }
    sezioneInUso(db, sezione, QStringLiteral("sezio"));
    return soloSezione ? sezione : prossimo(db, QStringLiteral("ft"), sezione, 9);
}

QString PROPONEnumeronota(QString& sezione, bool soloSezione) {
    db::Database& db = archivio();
    db.execute(QStringLiteral("UPDATE vlm_ditt SET nocre = 0 WHERE nocre IS NULL"));
    // Credit notes share the single counter nocre, so whatever section came in is replaced by "1".
    sezione = QStringLiteral("1");
    if (soloSezione)
        return sezione;
    return QString::number(contatore(db, QStringLiteral("nocre")) + 1);
}

} // namespace VERIFICAnumerofat

// --- the numerator window's data ---------------------------------------------------------------

namespace {

// One box of the numerator window: its control name, its vlm_ditt field, and whether the field is
// a number or free text. The flag decides how the value is read and whether a save checks it
// against the archives.
struct Casella {
    QString nome;
    QString campo;
    bool numero;
};

const QList<Casella>& caselle() {
    static const QList<Casella> c = [] {
        QList<Casella> l{{QStringLiteral("txtnum"), QStringLiteral("sezio"), true},
                         {QStringLiteral("txtddt"), QStringLiteral("sezioboll"), true},
                         {QStringLiteral("txtnc1"), QStringLiteral("nocre"), true},
                         {QStringLiteral("txtven"), QStringLiteral("operazione"), true},
                         {QStringLiteral("txtacq"), QStringLiteral("operaQ"), true},
                         {QStringLiteral("txtsag"), QStringLiteral("operaS"), true},
                         {QStringLiteral("txtcon"), QStringLiteral("operCO"), true},
                         {QStringLiteral("txtpre"), QStringLiteral("operPREVEN"), true},
                         {QStringLiteral("txtusa"), QStringLiteral("progusato"), true},
                         {QStringLiteral("txtrib"), QStringLiteral("operri"), true},
                         {QStringLiteral("txtfis"), QStringLiteral("operst"), true},
                         {QStringLiteral("txtrip"), QStringLiteral("operRIP"), true},
                         {QStringLiteral("txtpri"), QStringLiteral("operpri"), true}};
        for (int i = 1; i <= 9; ++i) {
            l.push_back({QStringLiteral("txtsez%1").arg(i), QStringLiteral("ft%1").arg(i), true});
            // Control names are matched by case in trova, so the capital in Txtdes4 and Txtdes8
            // must stay in step with the window.
            l.push_back({(i == 4 || i == 8 ? QStringLiteral("Txtdes%1") : QStringLiteral("txtdes%1")).arg(i),
                         QStringLiteral("barra%1").arg(i), false});
            l.push_back({QStringLiteral("txttipo%1").arg(i), QStringLiteral("tipo%1").arg(i), false});
        }
        for (int i = 1; i <= 5; ++i) {
            l.push_back({QStringLiteral("txtddt%1").arg(i), QStringLiteral("numbolla%1").arg(i), true});
            l.push_back({(i == 2 || i == 3 ? QStringLiteral("txtdesddt%1") : QStringLiteral("Txtdesddt%1")).arg(i),
                         QStringLiteral("desbolla%1").arg(i), false});
        }
        return l;
    }();
    return c;
}

// The pointer refers to the static list, which does not change once built, so it stays valid after
// the call.
const Casella* trova(const QString& nome) {
    for (const Casella& c : caselle())
        if (c.nome == nome)
            return &c;
    return nullptr;
}

QString testoNumero(const QVariant& v) {
    // An unset counter shows as an empty box rather than "0".
    if (v.isNull() || !v.isValid())
        return QString();
    return QString::number(static_cast<qint64>(std::llround(v.toDouble())));
}

// The highest value of an expression over the rows of a table that meet a condition (0
// when none).
qint64 massimo(db::Database& db, const QString& espressione, const QString& tabella, const QString& condizione,
               const QVariantList& parametri = {}) {
    // MAX over no rows gives Null, which becomes 0 below. Expression, table and condition are put
    // into the SQL as they stand, so values belong in `parametri`.
    const QVariant v = db.scalar(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3").arg(espressione, tabella, condizione),
                                 parametri);
    return v.isNull() ? 0 : v.toLongLong();
}

const QString kOperazione = QStringLiteral("OPERAZIONE");
// Makes invoice numbers rank as numbers; as text, "9" would come after "10".
const QString kFatNumero = QStringLiteral("CAST(FAT AS INTEGER)");

} // namespace

QString campoNumeratore(const QString& casella) {
    const Casella* c = trova(casella);
    return c ? c->campo : QString();
}

bool numeratoreNumerico(const QString& casella) {
    const Casella* c = trova(casella);
    return c && c->numero;
}

Numeratori LEGGEnumeratori(db::Database& db) {
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM vlm_ditt LIMIT 1"));
    Numeratori n;
    for (const Casella& c : caselle()) {
        // Without a company record each box still gets an entry: empty for numbers and
        // descriptions, "Fattura" for the types.
        const QVariant v = rs.EOF_() ? QVariant() : QVariant(rs[c.campo]);
        if (c.numero)
            n.insert(c.nome, testoNumero(v));
        else if (c.campo.startsWith(QLatin1String("tipo")) && (v.isNull() || !v.isValid()))
            n.insert(c.nome, QStringLiteral("Fattura"));
        else
            n.insert(c.nome, v.toString());
    }
    return n;
}

// Writes nothing. The result holds just the boxes worked out here: descriptions, types and txtrib
// are missing from it, and so is a box whose query failed, which is how SALVAnumeratori knows
// there is no limit to apply.
Numeratori RICALCOLAnumeratori(db::Database& db, const Numeratori& attuali, QStringList* errori) {
    Numeratori n;
    // Each box on its own: one archive that cannot be read leaves that box alone.
    auto casella = [&](const QString& nome, const std::function<QString()>& calcolo) {
        try {
            n.insert(nome, calcolo());
        } catch (const JetError&) {
            if (errori)
                errori->push_back(nome);
        }
    };
    auto tipo = [&](const QString& tabella, const QString& t) {
        return massimo(db, kOperazione, tabella, QStringLiteral("TIPO = ?"), {t});
    };
    // Section counts cannot be derived from documents, so they are taken from the caller's values,
    // with empty or "0" turned into "1".
    for (const char* s : {"txtnum", "txtddt"}) {
        const QString v = attuali.value(QString::fromLatin1(s)).trimmed();
        n.insert(QString::fromLatin1(s), v.isEmpty() || v == QLatin1String("0") ? QStringLiteral("1") : v);
    }
    casella(QStringLiteral("txtven"), [&] {
        // These documents share one operation counter, so the highest of the three counts: 120,
        // 118 and 125 give 125.
        return QString::number(std::max({tipo(QStringLiteral("vlm_01t"), QStringLiteral("VF")),
                                         tipo(QStringLiteral("vlm_01t"), QStringLiteral("NC")),
                                         tipo(QStringLiteral("vlm_01tb"), QStringLiteral("VF"))}));
    });
    casella(QStringLiteral("txtacq"), [&] {
        qint64 m = 0;
        QStringList tabelle{QStringLiteral("vlm_01tb")};
        if (util::currentEdition().isFull())
            tabelle << QStringLiteral("vlm_01t");
        for (const char* t : {"AM", "CM", "BF"})
            for (const QString& tab : tabelle)
                m = std::max(m, tipo(tab, QString::fromLatin1(t)));
        return QString::number(m);
    });
    casella(QStringLiteral("txtsag"), [&] { return QString::number(tipo(QStringLiteral("vlm_01t"), QStringLiteral("SS"))); });
    // The condition "1" is true for every row, so the whole table is searched.
    casella(QStringLiteral("txtrip"), [&] {
        return QString::number(massimo(db, QStringLiteral("operazione"), QStringLiteral("vlm_rip"), QStringLiteral("1")));
    });
    casella(QStringLiteral("txtpri"), [&] { return QString::number(tipo(QStringLiteral("vlm_01t"), QStringLiteral("PN"))); });
    for (int s = 1; s <= 5; ++s)
        casella(QStringLiteral("txtddt%1").arg(s), [&] {
            qint64 m = 0;
            for (const char* t : {"BF", "VF"})
                m = std::max(m, massimo(db, QStringLiteral("CAST(BOLLA AS INTEGER)"), QStringLiteral("vlm_01tb"),
                                        QStringLiteral("TIPO = ? AND COALESCE(OPE_AP, 0) = 0 AND "
                                                       "CAST(SEZIONALEBOLLA AS INTEGER) = ?"),
                                        {QString::fromLatin1(t), s}));
            return QString::number(m);
        });
    for (int s = 1; s <= 9; ++s)
        casella(QStringLiteral("txtsez%1").arg(s), [&] {
            // Ordered by number, but the FAT text itself is returned. A section with no invoices
            // gives an empty text, which counts as 0 when SALVAnumeratori compares.
            const QVariant v = db.scalar(QStringLiteral("SELECT FAT FROM vlm_01t WHERE TIPO = 'VF' AND "
                                                        "CAST(SEZIONALE AS INTEGER) = ? ORDER BY %1 DESC LIMIT 1")
                                             .arg(kFatNumero),
                                         {s});
            return v.toString().trimmed();
        });
    casella(QStringLiteral("txtnc1"), [&] {
        const QVariant v = db.scalar(
            QStringLiteral("SELECT FAT FROM vlm_01t WHERE TIPO = 'NC' ORDER BY %1 DESC LIMIT 1").arg(kFatNumero));
        const QString t = v.toString().trimmed();
        return t.isEmpty() ? QStringLiteral("0") : t;
    });
    casella(QStringLiteral("txtcon"), [&] {
        return QString::number(massimo(db, QStringLiteral("operazione"), QStringLiteral("vlm_01m"), QStringLiteral("operazione <> 0")));
    });
    casella(QStringLiteral("txtusa"), [&] {
        return QString::number(massimo(db, QStringLiteral("PROGUSATO"), QStringLiteral("vlm_01c"), QStringLiteral("PROGUSATO <> 0")));
    });
    casella(QStringLiteral("txtpre"), [&] {
        return QString::number(massimo(db, QStringLiteral("operazione"), QStringLiteral("vlm_pr"), QStringLiteral("operazione <> 0")));
    });
    casella(QStringLiteral("txtfis"), [&] {
        return QString::number(massimo(db, QStringLiteral("CAST(NUMRICSF AS INTEGER)"), QStringLiteral("vlm_01t"),
                                       QStringLiteral("CAST(NUMRICSF AS INTEGER) <> 0")));
    });
    return n;
}

// Saves the changed boxes and returns the names of those refused for being below a number already
// used. A refusal does not stop the others from being saved.
QStringList SALVAnumeratori(db::Database& db, const Numeratori& valori, const QStringList& modificati) {
    db::Transaction t(db);
    // What the archives already use, read inside the write.
    const Numeratori inUso = RICALCOLAnumeratori(db, valori);
    QStringList sotto;
    QStringList set;
    QVariantList parametri;
    for (const QString& nome : modificati) {
        const Casella* c = trova(nome);
        if (!c)
            continue;
        const QString testo = valori.value(nome);
        if (!c->numero) {
            set << QStringLiteral("\"%1\" = ?").arg(c->campo);
            parametri << testo;
            continue;
        }
        // Decimals are cut, not rounded: "12.7" is saved as 12. An empty box counts as 0.
        const double valore = std::trunc(vb::Val(testo.trimmed()));
        // The section counts are exempt because they are not numbers given to documents. With 125
        // in use, 124 is refused and 125 is accepted, since the counter holds the last number used
        // and the next proposal is 126.
        if (nome != QLatin1String("txtnum") && nome != QLatin1String("txtddt") && inUso.contains(nome) &&
            valore < vb::Val(inUso.value(nome))) {
            sotto << nome;
            continue;
        }
        set << QStringLiteral("\"%1\" = ?").arg(c->campo);
        parametri << static_cast<qint64>(valore);
    }
    // With every change refused or unknown there is no column to set, and an UPDATE with an empty
    // SET list would not be valid SQL.
    if (!set.isEmpty())
        db.execute(QStringLiteral("UPDATE vlm_ditt SET ") + set.join(QStringLiteral(", ")), parametri);
    t.commit();
    return sotto;
}

} // namespace velmo::company
