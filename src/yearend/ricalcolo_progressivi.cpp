/*
 * Rebuilds stock counters in three layers: store rows from the movements, then single variant or
 * lot rows, then the sums of those rows into stores and article. RICALCOLAprog wraps the run with
 * the question, the caption, the transaction and the messages, and ricalcolaArchivio does the work
 * through RICALCOLAprogressivivariante. The order matters, because each layer reads or overwrites
 * what the one before it wrote. Variations typed without a variant belong to no variant row, so
 * they are added last.
 */
#include "yearend/ricalcolo_progressivi.h"

#include "articles/progressivi.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/finestra_principale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMap>
#include <QWidget>

#include <array>

namespace velmo::yearend {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The counters summed from the variant rows, in the order they are written.
const std::array<const char*, 13> kContatori = {"GIACENZAO", "GIAINI",  "GIACENZAU", "ACQUISTO", "OMAFOR",
                                                "RECLI",     "VENDUTO", "OMAGGIO",   "RESOA",    "SAGGI",
                                                "VICLI",     "VIFOR",   "PRENOTATO"};

// v runs parallel to kContatori: the same index names the column read, the sum kept and the column
// written.
struct Somme {
    std::array<Currency, kContatori.size()> v{};
    Currency variazioni; // GIACENZA of the variations row
    // The indexes are positions in kContatori, so reordering that list changes the formula.
    // GIACENZAO, GIACENZAU, VICLI and PRENOTATO are summed and stored but do not enter the stock.
    // With GIAINI 10, ACQUISTO 6, VENDUTO 4 and variations of -1 the result is 11.
    Currency giacenza() const {
        // ACQUISTO, OMAFOR, RECLI, VIFOR, GIAINI in; VENDUTO, OMAGGIO, RESOA, SAGGI out.
        return v[3] + v[5] + v[4] + v[11] + v[1] - (v[6] + v[7] + v[8] + v[9]) + variazioni;
    }
};

} // namespace

// One pass over the article's rows fills two sets of sums, one for all stores and one for the
// store asked for. The article total is therefore the same whichever store is passed, and the
// store's old values are replaced, not added to.
Currency RICALCOLAprogressivivariante(db::Database& db, const QString& codice, const QString& magazzino) {
    QString colonne = s("MAGA, NUMPER, GIACENZA");
    for (const char* c : kContatori)
        colonne += s(", ") + QLatin1String(c);
    db::Recordset rs = db.openRecordset(s("SELECT ") + colonne + s(" FROM vlm_01e WHERE CODICE = ?"), {codice});
    Somme tutte, deposito;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const bool questo = rs[s("MAGA")].str().compare(magazzino, Qt::CaseInsensitive) == 0;
        for (Somme* t : {&tutte, questo ? &deposito : nullptr}) {
            if (!t)
                continue;
            for (size_t i = 0; i < kContatori.size(); ++i)
                t->v[i] += rs[QLatin1String(kContatori[i])].cur();
            // GIACENZA is taken from the variations row alone; for the other rows the stock comes
            // from their counters, and adding it here would count it twice.
            if (rs[s("NUMPER")].str().compare(NUMPER_VARIAZIONI, Qt::CaseInsensitive) == 0)
                t->variazioni += rs[s("GIACENZA")].cur();
        }
    }
    rs.Close();
    db.execute(s("UPDATE vlm_art SET GIACENZA = ? WHERE CODICE = ?"), {tutte.giacenza().toVariant(), codice});
    // The UPDATE below needs a row to hit, so a store without one gets it first, even when its
    // sums are all zero.
    if (!db.scalar(s("SELECT 1 FROM vlm_01s WHERE CODICE = ? AND MAGA = ?"), {codice, magazzino}).isValid())
        db.execute(s("INSERT INTO vlm_01s (CODICE, MAGA) VALUES (?, ?)"), {codice, magazzino});
    // The placeholders are positional: stock first, then the thirteen counters in list order, then
    // article and store for the WHERE clause. The values must be appended in that same sequence.
    QString set = s("GIACENZA = ?");
    QVariantList p{deposito.giacenza().toVariant()};
    for (size_t i = 0; i < kContatori.size(); ++i) {
        set += s(", ") + QLatin1String(kContatori[i]) + s(" = ?");
        p << deposito.v[i].toVariant();
    }
    p << codice << magazzino;
    // The first row of the store is the one the postings move.
    db.execute(s("UPDATE vlm_01s SET ") + set +
                   s(" WHERE rowid = (SELECT rowid FROM vlm_01s WHERE CODICE = ? AND MAGA = ? ORDER BY rowid LIMIT 1)"),
               p);
    return tutte.giacenza();
}

EsitoRicalcolo ricalcolaArchivio(db::Database& db, const Avanzamento& avanzamento) {
    EsitoRicalcolo esito;
    const qint64 m = db.scalar(s("SELECT COUNT(*) FROM vlm_art")).toLongLong();
    if (m == 0) {
        // riuscito stays true here, so a caller has to test nessunArticolo as well before treating
        // the counters as rebuilt.
        esito.nessunArticolo = true;
        return esito;
    }
    const QString fase = s("Ricalcolo progressivi articoli");
    struct Articolo {
        QString codice, descrizione, tipo;
    };
    // Every article, in code order: the progress counts them all, though only those kept by
    // variant or lot have more to do after the pass over the rows.
    std::vector<Articolo> articoli;
    articoli.reserve(size_t(m));
    {
        db::Recordset a = db.openRecordset(s("SELECT CODICE, DESCRIZ, TART FROM vlm_art ORDER BY CODICE"));
        for (; !a.EOF_(); a.MoveNext())
            articoli.push_back({a[s("CODICE")].str(), a[s("DESCRIZ")].str(), a[s("TART")].str().trimmed().toUpper()});
    }
    const qint64 n = qint64(articoli.size());
    auto voce = [](const Articolo& a) { return a.codice + QLatin1Char(' ') + a.descrizione; };
    avanzamento(fase + s(" - Record 0 di ") + QString::number(n), n > 0 ? voce(articoli.front()) : QString(), 0, n);
    // Every store row from the movements, in one pass over the rows.
    if (!articles::RICALCOLAtuttiprogressivi(esito.errori)) {
        // A failure of the general pass ends the run, since the later steps build on it. A single
        // variant that fails further down only marks the result and adds its text, so one run
        // gathers the errors of several articles.
        esito.riuscito = false;
        return esito;
    }
    const QString principale = ctx().DEPOSITOprincipale.isEmpty() ? s("DP") : ctx().DEPOSITOprincipale;
    for (qint64 i = 0; i < n; ++i) {
        const Articolo& art = articoli[size_t(i)];
        avanzamento(fase + s(" - Record ") + QString::number(i) + s(" di ") + QString::number(n), voce(art), i, n);
        if (art.tipo != QLatin1String("A") && art.tipo != QLatin1String("E") && art.tipo != QLatin1String("L"))
            continue;
        // Each variant or lot in the store it lies in, then the sums of each store.
        QStringList magazzini;
        {
            db::Recordset v = db.openRecordset(
                s("SELECT DISTINCT MAGA, NUMPER FROM vlm_01e WHERE CODICE = ? AND IFNULL(NUMPER, '') <> '' AND "
                  "NUMPER <> ? ORDER BY MAGA, NUMPER"),
                {art.codice, NUMPER_VARIAZIONI});
            for (; !v.EOF_(); v.MoveNext()) {
                QString codice = art.codice, maga = v[s("MAGA")].str(), tipo = art.tipo, chiave = v[s("NUMPER")].str();
                QString modo = s("RICALCOLI"), errori;
                if (!articles::RICALCOLAprogressivi(codice, maga, tipo, chiave, modo, false, errori)) {
                    esito.errori += errori;
                    esito.riuscito = false;
                }
            }
            // Unlike the query above, this one keeps the variations rows and those without NUMPER,
            // so a store holding nothing else is still summed.
            db::Recordset d = db.openRecordset(s("SELECT DISTINCT MAGA FROM vlm_01e WHERE CODICE = ?"), {art.codice});
            for (; !d.EOF_(); d.MoveNext())
                magazzini << d[s("MAGA")].str();
        }
        if (magazzini.isEmpty())
            continue; // no variant row: its counters stay as the movements left them
        // The main store must have a row to receive the variations added below. With rows only in
        // "B" and "DP" as main store, the list becomes DP, B.
        if (!magazzini.contains(principale, Qt::CaseInsensitive))
            magazzini.prepend(principale);
        Currency totale;
        // Assigned, not added: with 3 pieces in one store and 4 in another, each call already
        // returns 7.
        for (const QString& maga : magazzini)
            totale = RICALCOLAprogressivivariante(db, art.codice, maga);
        // The stock variations typed without a variant, over every operation and store.
        const Currency variazioni = Currency::fromVariant(
            db.scalar(s("SELECT TOTAL(QUA) FROM vlm_01c WHERE CODICE = ? AND IFNULL(NUMPER, '') = '' AND TQUA = 'VG'"),
                      {art.codice}));
        // This has to follow the loop, which overwrites both stocks. With a total of 7, a main
        // store at 3 and variations of -2, the article ends at 5 and the main store at 1.
        if (!variazioni.isZero()) {
            db.execute(s("UPDATE vlm_art SET GIACENZA = ? WHERE CODICE = ?"), {(totale + variazioni).toVariant(), art.codice});
            db.execute(s("UPDATE vlm_01s SET GIACENZA = IFNULL(GIACENZA, 0) + ? WHERE rowid = (SELECT rowid FROM vlm_01s "
                         "WHERE CODICE = ? AND MAGA = ? ORDER BY rowid LIMIT 1)"),
                       {variazioni.toVariant(), art.codice, principale});
        }
    }
    return esito;
}

bool RICALCOLAprog(bool chiedi) {
    if (chiedi && MsgBox(s("Confermi il ricalcolo dei progressivi articoli ? "),
                         dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return false;
    db::Database& db = archivioAzienda();
    QWidget* principale = util::finestraPrincipale();
    const QString caption = principale ? principale->windowTitle() : QString();
    const Avanzamento avanzamento([principale](const QString&, const QString& voce, qint64 n, qint64 m) {
        if (principale)
            principale->setWindowTitle(s("Record ") + QString::number(n) + s("/ di ") + QString::number(m) +
                                       QString(10, QLatin1Char(' ')) + voce);
        QCoreApplication::processEvents();
        return true;
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EsitoRicalcolo esito;
    QString errore;
    try {
        // The transaction lives only inside this block, so it is over before any of the closing
        // messages waits for the user.
        db::Transaction t(db);
        esito = ricalcolaArchivio(db, avanzamento);
        if (esito.riuscito && !esito.nessunArticolo)
            t.commit();
    } catch (const JetError& e) {
        errore = e.description();
    }
    // Placed after the catch so that cursor and caption are restored on a database error too.
    QApplication::restoreOverrideCursor();
    if (principale)
        principale->setWindowTitle(caption);
    if (esito.nessunArticolo) {
        MsgBox(s("Attenzione: Nessun articolo"), dialogs::vbOKOnly);
        return false;
    }
    // When the rebuild throws, esito keeps its defaults and still reads as successful, so the
    // error text is tested as well.
    if (!errore.isEmpty() || !esito.riuscito) {
        MsgBox(s("Attenzione: ricalcolo dei progressivi non eseguito.\n") + (errore.isEmpty() ? esito.errori.trimmed() : errore),
               dialogs::vbOKOnly | dialogs::vbCritical);
        return false;
    }
    MsgBox(s("Elaborazione conclusa."), dialogs::vbOKOnly);
    return true;
}

} // namespace velmo::yearend
