/*
 * Runs the catalogue update over two databases: publisher codes travel from the articles to the
 * supplied titles, then prices and house codes travel back to the articles. Each pass reads its
 * work list into memory, then walks it, asking the progress callback before each row and writing
 * through Lotti, which commits in batches. A stop leaves the loop through the same final commit as
 * a normal end, so rows already written stay. AGGIORNAcatalogoNEW puts the questions, checks and
 * passes in order, and the cancelled flag in EsitoCatalogo decides whether the next pass and the
 * year follow.
 */
#include "articles/aggiorna_catalogo.h"

#include "articles/catalogo.h"
#include "articles/passo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>

namespace velmo::articles {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
constexpr int kLotto = 1000; // rows stored in one transaction

// Transactions of a long run: one every kLotto rows, each committed whole.
class Lotti {
public:
    // The first transaction opens at once, so a pass writes inside one from its first row. The
    // rows after the last full batch are committed by fine(), which each pass has to call on its
    // way out.
    explicit Lotti(db::Database& db) : db_(db) { t_.emplace(db_); }
    // Counts calls, not rows changed. With 2500 calls the commits fall at 1000 and 2000, and
    // fine() stores the last 500.
    void riga() {
        if (++n_ % kLotto == 0) {
            t_->commit();
            // emplace destroys the committed transaction before it builds the next one, so two are
            // never open together.
            t_.emplace(db_);
        }
    }
    void fine() {
        t_->commit();
        // Leaves t_ empty, so riga() must not be called after this.
        t_.reset();
    }

private:
    db::Database& db_;
    std::optional<db::Transaction> t_;
    int n_ = 0;
};

// The position is the loop index, counted from 0: with 12 rows the captions run from "(RECORD
// 0/12)" to "(RECORD 11/12)".
QString didascalia(const char* apertura, const char* chiusura, qint64 posizione, qint64 totale) {
    return s(apertura) + s(chiusura) + s(" (RECORD ") + QString::number(posizione) + u'/' + QString::number(totale) + u')';
}

// An empty callback means that nobody is watching, and the run goes on.
bool avanti(const AvanzamentoCatalogo& avanza, const QString& testo, qint64 posizione, qint64 totale) {
    return !avanza || avanza(testo, posizione, totale);
}

} // namespace

EsitoCatalogo& EsitoCatalogo::operator+=(const EsitoCatalogo& o) {
    aggiunti += o.aggiunti;
    modificati += o.modificati;
    saltati += o.saltati;
    // Once set, the flag survives further additions, so the total of several passes tells whether
    // one of them was stopped.
    annullato = annullato || o.annullato;
    return *this;
}

QString EsitoCatalogo::riepilogo() const {
    return s("Aggiunti: %1   Modificati: %2   Saltati: %3").arg(aggiunti).arg(modificati).arg(saltati);
}

EsitoCatalogo ASSEGNAcodiceeditore(db::Database& catalogo, db::Database& archivio, const AvanzamentoCatalogo& avanza) {
    EsitoCatalogo e;
    // The titles waiting for a code, in publisher order; those a publisher took meanwhile are
    // passed by (they are marked), each of the others is looked at once.
    struct Titolo {
        qint64 rowid;
        QString bc, editore;
    };
    std::vector<Titolo> titoli;
    {
        // Read to the end before the first UPDATE, because the updates below change CODEDIT and
        // ANNO_INS, the columns this SELECT filters on.
        Passo p(catalogo,
                s("SELECT rowid, IFNULL(BC, ''), EDITORE FROM vlm_cat WHERE (CODEDIT = '' OR CODEDIT IS NULL) "
                  "AND ANNO_INS <> 'A' ORDER BY EDITORE"),
                {});
        while (p.riga())
            titoli.push_back({p.intero(0), p.testo(1), p.nullo(2) ? QString() : p.testo(2).toUpper()});
    }
    const qint64 totale = qint64(titoli.size());
    // Publishers already given a code in this run, in upper case like Titolo::editore, so that
    // lookups ignore case. Their later titles are passed by and count neither as changed nor as
    // skipped.
    QSet<QString> assegnati;
    Lotti lotti(catalogo);
    for (qint64 i = 0; i < totale; ++i) {
        const Titolo& t = titoli[size_t(i)];
        if (!avanti(avanza, didascalia("AGGIORNAMENTO CATALOGO IN CORSO (Codicecasa ", ") 1/3........ATTENDERE ", i, totale),
                    i, totale)) {
            e.annullato = true;
            break;
        }
        if (!t.editore.isNull() && assegnati.contains(t.editore))
            continue;
        if (t.bc.isEmpty()) {
            ++e.saltati;
            continue;
        }
        // Stays unset when no article has the barcode and is empty when the article has no
        // producer code. When several articles share the barcode, the lowest rowid decides.
        std::optional<QString> codice;
        {
            Passo a(archivio, s("SELECT IFNULL(CODICEPRO, '') FROM vlm_art WHERE BC = ? ORDER BY rowid LIMIT 1"), {t.bc});
            if (a.riga())
                codice = a.testo(0);
        }
        // No article, or one without producer code: nothing is marked done.
        if (!codice || codice->isEmpty()) {
            ++e.saltati;
            continue;
        }
        int n = 0;
        // In SQL a comparison with NULL matches no row, so a title without publisher is updated
        // alone, by its rowid.
        if (t.editore.isNull()) {
            n = catalogo.execute(s("UPDATE vlm_cat SET CODEDIT = ?, ANNO_INS = 'A' WHERE rowid = ?"), {*codice, t.rowid});
        } else {
            n = catalogo.execute(s("UPDATE vlm_cat SET CODEDIT = ?, ANNO_INS = 'A' WHERE EDITORE = ? AND ANNO_INS <> 'A'"),
                                 {*codice, t.editore});
            assegnati.insert(t.editore);
        }
        // Counts titles, not publishers: a code that reaches 40 titles of one publisher adds 40
        // here but is one call for the batch.
        e.modificati += n;
        lotti.riga();
    }
    lotti.fine();
    return e;
}

EsitoCatalogo AGGIORNAprezzi(db::Database& catalogo, db::Database& archivio, const AvanzamentoCatalogo& avanza) {
    EsitoCatalogo e;
    struct Articolo {
        qint64 rowid;
        QString bc, casa;
    };
    std::vector<Articolo> articoli;
    {
        Passo p(archivio, s("SELECT rowid, BC, IFNULL(CODICECASA, '') FROM vlm_art WHERE BC <> ''"), {});
        while (p.riga())
            articoli.push_back({p.intero(0), p.testo(1), p.testo(2)});
    }
    const qint64 totale = qint64(articoli.size());
    Lotti lotti(archivio);
    for (qint64 i = 0; i < totale; ++i) {
        const Articolo& a = articoli[size_t(i)];
        if (!avanti(avanza, didascalia("AGGIORNAMENTO CATALOGO IN CORSO (Prezzi ", ") 2/3........ATTENDERE ", i, totale), i,
                    totale)) {
            e.annullato = true;
            break;
        }
        // Kept apart because a title may exist without a price: trovato drives the counters,
        // conPrezzo whether PREZZO is written.
        bool trovato = false, conPrezzo = false;
        vb::Currency prezzo;
        QString casa;
        {
            Passo t(catalogo, s("SELECT PREZZO, IFNULL(CODICECASA, '') FROM vlm_cat WHERE BC = ? ORDER BY rowid LIMIT 1"),
                    {a.bc});
            if (t.riga()) {
                trovato = true;
                // A title without a price leaves the article's price as it is.
                conPrezzo = !t.nullo(0);
                prezzo = t.importo(0);
                casa = t.testo(1);
            }
        }
        // Column assignments and their values grow in step. The rowid is appended last, for the
        // placeholder of the WHERE.
        QStringList campi;
        QVariantList valori;
        if (conPrezzo)
            campi << s("PREZZO = ?"), valori << prezzo.toVariant();
        // The title's house code wins, then the article's own, then the barcode. An article with
        // "A7" keeps it when the title has none, and one with no code on either side gets its
        // barcode.
        QString nuovaCasa = casa.isEmpty() ? a.casa : casa;
        if (nuovaCasa.isEmpty())
            nuovaCasa = a.bc;
        if (nuovaCasa != a.casa)
            campi << s("CODICECASA = ?"), valori << nuovaCasa;
        // An article without a title counts as skipped even if it still receives its barcode as
        // house code below. For that reason the changed counter also asks for trovato.
        if (!trovato)
            ++e.saltati;
        if (campi.isEmpty())
            continue;
        valori << a.rowid;
        if (archivio.execute(s("UPDATE vlm_art SET ") + campi.join(s(", ")) + s(" WHERE rowid = ?"), valori) > 0 && trovato)
            ++e.modificati;
        lotti.riga();
    }
    lotti.fine();
    return e;
}

EsitoCatalogo ALLINEAcodicecasa(db::Database& archivio, const AvanzamentoCatalogo& avanza) {
    EsitoCatalogo e;
    std::vector<std::pair<qint64, bool>> articoli; // rowid, already its barcode
    {
        // SQLite returns the comparison as 0 or 1. IFNULL makes a missing house code compare as
        // different, so the article is updated and not lost to a NULL result.
        Passo p(archivio, s("SELECT rowid, IFNULL(CODICECASA, '') = BC FROM vlm_art WHERE BC <> '' ORDER BY CODICEPRO"), {});
        while (p.riga())
            articoli.emplace_back(p.intero(0), p.intero(1) != 0);
    }
    const qint64 totale = qint64(articoli.size());
    Lotti lotti(archivio);
    for (qint64 i = 0; i < totale; ++i) {
        if (!avanti(avanza,
                    didascalia("AGGIORNAMENTO CATALOGO IN CORSO (codice fornitore ", ") 3/3........ATTENDERE ", i, totale), i,
                    totale)) {
            e.annullato = true;
            break;
        }
        if (articoli[size_t(i)].second) {
            ++e.saltati;
            continue;
        }
        archivio.execute(s("UPDATE vlm_art SET CODICECASA = BC WHERE rowid = ?"), {articoli[size_t(i)].first});
        ++e.modificati;
        lotti.riga();
    }
    lotti.fine();
    return e;
}

void SCRIVEannocatalogo(db::Database& sistema) {
    // An UPDATE that touches no row means INFO is empty. The error is raised before the context
    // changes, and the year is then read back from the table so that the context holds what was
    // stored.
    if (sistema.execute(s("UPDATE INFO SET ANNO_CATA = ? WHERE rowid = (SELECT rowid FROM INFO ORDER BY rowid LIMIT 1)"),
                        {kAnnoCatalogo}) == 0)
        throw JetError(jet::NoCurrentRecord, s("Attenzione: manca la riga della versione (INFO) nel database di sistema."));
    ctx().ANNOcatalogo = sistema.scalar(s("SELECT IFNULL(ANNO_CATA, '') FROM INFO ORDER BY rowid LIMIT 1")).toString();
}

void AGGIORNAcatalogoNEW(const AvanzamentoCatalogo& avanza) {
    if (MsgBox(s("Il tempo necessario all'aggiornamento del catalogo varia da 10 a 60 minuti;") + s("\r\n") +
                   s("Si vuole procedere con l'elaborazione adesso ? "),
               dialogs::vbYesNo | dialogs::vbInformation) != dialogs::vbYes)
        return;
    // The catalogue is rewritten: no catalogue window may hold it meanwhile.
    if (catalogoInUso()) {
        MsgBox(s("Attenzione: chiudere la finestra del catalogo prima di aggiornarlo."), dialogs::vbOKOnly);
        return;
    }
    db::Database& archivio = archivioAzienda();
    db::Database& sistema = *ctx().DBsistema;
    auto fine = [](const EsitoCatalogo& e) {
        if (e.annullato)
            MsgBox(s("Aggiornamento del catalogo interrotto."), dialogs::vbOKOnly);
        else
            MsgBox(s("ELABORAZIONE CONCLUSA."), dialogs::vbOKOnly);
    };
    const QString fornito = fileCatalogo(s("CATALOGO2012N.MDB"));
    // Shows its own message when the file is missing, so callers simply return on a null pointer.
    auto apriFornito = [&]() -> db::DatabasePtr {
        if (!files::fileExists(fornito)) {
            MsgBox(s("Attenzione: Archivio catalogo %1 inesistente.").arg(files::fileNameWin(fornito)), dialogs::vbOKOnly);
            return nullptr;
        }
        return apriCatalogo(fornito, schema::DbKind::Catalogue, passwordCatalogo());
    };
    if (ctx().ANNOcatalogo == kAnnoCatalogo) {
        // "No" is the default button and does not end the command: it leads to the offer of
        // updating prices alone, which runs pass 2 without the backup or the other passes.
        if (MsgBox(s("Attenzione : Catalogo editoria scolastica già aggiornato, continuare comunque ?"),
                   dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
            if (MsgBox(s("Procedere con l'aggiornamento dei prezzi ?"), dialogs::vbYesNo | dialogs::vbInformation) !=
                dialogs::vbYes)
                return;
            db::DatabasePtr cat = apriFornito();
            if (!cat)
                return;
            const EsitoCatalogo e = AGGIORNAprezzi(*cat, archivio, avanza);
            cat->close();
            if (!e.annullato)
                SCRIVEannocatalogo(sistema);
            fine(e);
            return;
        }
    }
    const QString installato = fileCatalogo(s("CATALOGO.MDB"));
    if (!files::fileExists(installato)) {
        MsgBox(s("Attenzione: Archivio catalogo inesistente."), dialogs::vbOKOnly);
        return;
    }
    const QString copia = fileCatalogo(s("COPIAcat2011N.MDB"));
    // The copy is made only when there is none yet, so a later run does not replace the first
    // backup.
    if (!files::fileExists(copia) && !files::copyFile(installato, copia, false)) {
        MsgBox(s("Attenzione: impossibile copiare il catalogo in %1.").arg(files::fileNameWin(copia)), dialogs::vbOKOnly);
        return;
    }
    db::DatabasePtr cat = apriFornito();
    if (!cat)
        return;
    // Pass 1 takes its codes from articles having both barcode and producer code; without a single
    // one it could assign nothing.
    if (!archivio.scalar(s("SELECT 1 FROM vlm_art WHERE BC <> '' AND CODICEPRO <> '' LIMIT 1")).isValid()) {
        MsgBox(s("Attenzione: Nessun articolo presente per l'aggiormamento del catalogo."), dialogs::vbOKOnly);
        return;
    }
    EsitoCatalogo e = ASSEGNAcodiceeditore(*cat, archivio, avanza);
    if (!e.annullato) {
        // The year is stored after each finished pass. A run stopped in pass 2 has therefore
        // stored it already, and the next start meets the "già aggiornato" question.
        SCRIVEannocatalogo(sistema);
        e += AGGIORNAprezzi(*cat, archivio, avanza);
    }
    // Pass 3 works on the articles alone, so the catalogue can be closed first.
    cat->close();
    if (!e.annullato) {
        SCRIVEannocatalogo(sistema);
        e += ALLINEAcodicecasa(archivio, avanza);
        if (!e.annullato)
            SCRIVEannocatalogo(sistema);
    }
    fine(e);
}

} // namespace velmo::articles
