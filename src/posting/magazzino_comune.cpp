/*
 * Wraps a stock posting in a transaction with a queue of notices, and gives postings their lookups
 * and their writes by rowid. A caller opens a Posting, finds or creates rows, gathers the changes
 * of each record in a Modifiche, writes them with scrivi and then calls commit. Depth and queue
 * are shared by the whole program without a lock, so postings must run on one thread and end in
 * reverse order of opening.
 */
#include "posting/magazzino_comune.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"

namespace velmo::posting::magazzino {

using vb::Currency;

namespace {

// Notices of the postings in progress, shown when the outermost one is committed.
int profondita = 0;
QStringList avvisiInSospeso;

} // namespace

db::Database& archivio() { return archivioAzienda(); }

// db_ and tr_ are built first, so a transaction that fails to open leaves the depth untouched.
Posting::Posting() : db_(archivio()), tr_(db_) {
    ++profondita;
    inizio_ = avvisiInSospeso.size();
}

Posting::~Posting() {
    --profondita;
    if (!fatto_) {
        // Cuts the queue back to its length at the start, which also drops notices of inner
        // postings already committed: with 2 waiting at the start and 5 now, the last 3 go.
        while (avvisiInSospeso.size() > inizio_)
            avvisiInSospeso.removeLast();
        return;
    }
    // An inner posting leaves its notices queued, since the outer one can still fail.
    if (profondita > 0)
        return;
    // Emptied before the first box, so texts left unshown when MsgBox fails do not turn up after a
    // later posting. The catch is needed because an exception leaving a destructor ends the
    // program.
    const QStringList daMostrare = std::exchange(avvisiInSospeso, {});
    try {
        for (const QString& testo : daMostrare)
            MsgBox(testo, dialogs::vbOKOnly);
    } catch (...) {
    }
}

void Posting::commit() {
    // If this throws, fatto_ stays false and the destructor drops the notices.
    tr_.commit();
    fatto_ = true;
}

void avviso(const QString& testo) {
    if (profondita > 0)
        avvisiInSospeso << testo;
    else
        MsgBox(testo, dialogs::vbOKOnly);
}

void anomalia(const QString& testo) {
    // Not queued through avviso: the exception unwinds the posting, which would drop the text
    // unread.
    MsgBox(testo, dialogs::vbOKOnly);
    throw PostingRefused(testo);
}

QString varianteInEffetto(const QString& tipoVariante) {
    if (tipoVariante == QLatin1String("A") || tipoVariante == QLatin1String("E") || tipoVariante == QLatin1String("L"))
        return tipoVariante;
    return QString();
}

QString tipoVarianteRecord(const QString& variante) {
    if (variante == QLatin1String("A"))
        return QStringLiteral("AB");
    if (variante == QLatin1String("L"))
        return QStringLiteral("LO");
    return QString();
}

QString letteraDocumento(const QString& tipo) {
    if (tipo == QLatin1String("VF") || tipo == QLatin1String("NC"))
        return QStringLiteral("C");
    if (tipo == QLatin1String("AM") || tipo == QLatin1String("BF"))
        return QStringLiteral("F");
    if (tipo == QLatin1String("SS"))
        return QStringLiteral("I");
    return QString();
}

bool numerico(const QString& testo) { return vb::IsNumeric(testo); }

Currency valore(const QString& testo) {
    if (!vb::IsNumeric(testo))
        return {};
    return Currency::fromVariant(QVariant(testo));
}

bool dataPresente(const QDate& d) { return d.isValid() && d.year() > 1900; }

// Repeated amounts for a field merge: +5 and then -2 on GIACENZA become one +3, so its UPDATE has
// a single term for that counter.
void Modifiche::somma(const char* campo, Currency v) {
    const QString c = QLatin1String(campo);
    for (auto& [nome, totale] : somme_)
        if (nome == c) {
            totale += v;
            return;
        }
    somme_.emplace_back(c, v);
}

void Modifiche::imposta(const char* campo, const QVariant& v) {
    const QString c = QLatin1String(campo);
    for (auto& [nome, valore] : valori_)
        if (nome == c) {
            valore = v;
            return;
        }
    valori_.emplace_back(c, v);
}

void Modifiche::scrivi(db::Database& db, const QString& tabella, qint64 rowid) const {
    if (vuota())
        return;
    // Field names enter the SQL as text, so they must be fixed identifiers. Values are bound in
    // the order of the question marks: counters, fields, rowid. A Null counter plus -3 becomes -3;
    // nothing stops a counter at zero.
    QStringList parti;
    QVariantList parametri;
    for (const auto& [campo, v] : somme_) {
        parti << QStringLiteral("%1 = ROUND(COALESCE(%1, 0) + ?, 4)").arg(campo);
        parametri << v.toVariant();
    }
    for (const auto& [campo, v] : valori_) {
        parti << QStringLiteral("%1 = ?").arg(campo);
        parametri << v;
    }
    parametri << rowid;
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(tabella, parti.join(QStringLiteral(", "))),
               parametri);
}

qint64 primaRiga(db::Database& db, const QString& sql, const QVariantList& parametri) {
    const QVariant v = db.scalar(sql, parametri);
    return v.isNull() ? -1 : v.toLongLong();
}

qint64 rigaDeposito(db::Database& db, const QString& articolo, const QString& maga, bool crea) {
    const QString cerca = QStringLiteral("SELECT rowid FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1");
    qint64 r = primaRiga(db, cerca, {articolo, maga});
    if (r < 0 && crea) {
        db.execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {articolo, maga});
        r = db.lastInsertRowId();
    }
    return r;
}

qint64 rigaVariante(db::Database& db, const QString& articolo, const QString& numper, const QString& variante,
                    const QString& maga, bool crea) {
    // For "E" the type is empty, so TIPOVARIANTE is neither tested nor stored.
    const QString tipo = tipoVarianteRecord(variante);
    qint64 r = tipo.isEmpty()
                   ? primaRiga(db, QStringLiteral("SELECT rowid FROM vlm_01e WHERE CODICE = ? AND NUMPER = ? LIMIT 1"),
                               {articolo, numper})
                   : primaRiga(db,
                               QStringLiteral("SELECT rowid FROM vlm_01e WHERE CODICE = ? AND NUMPER = ? "
                                              "AND TIPOVARIANTE = ? LIMIT 1"),
                               {articolo, numper, tipo});
    if (r < 0 && crea) {
        if (tipo.isEmpty())
            db.execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER) VALUES (?, ?, ?)"),
                       {articolo, maga, numper});
        else
            db.execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER) VALUES (?, ?, ?, ?)"),
                       {articolo, maga, tipo, numper});
        r = db.lastInsertRowId();
    }
    return r;
}

void assicuraPrezzo(db::Database& db, const QString& parte, const QString& lettera, const QString& articolo) {
    const QString cerca =
        QStringLiteral("SELECT rowid FROM vlm_pc WHERE CODCLIFOR = ? AND CLIFOR = ? AND CODARTIC = ? LIMIT 1");
    // Looked up first, so repeated calls with the same three keys add one row.
    if (primaRiga(db, cerca, {parte, lettera, articolo}) < 0)
        db.execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CLIFOR, CODARTIC) VALUES (?, ?, ?)"),
                   {parte, lettera, articolo});
}

} // namespace velmo::posting::magazzino
