/*
 * Batch conversions that rewrite the tables of a catalogue file: titles are converted to or from
 * their stored form, rows moved between tables, codes numbered, barcodes checked and articles
 * created. Each public function passes its work as a lambda to esegui, which opens the file, wraps
 * the work in a transaction and turns a JetError into a message in the result. Work that changes
 * rows first collects what it needs in a vector and writes after the reading loop, so the updates
 * do not disturb the recordset being read.
 */
#include "articles/conversioni_catalogo.h"

#include "articles/catalogo.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/jeterror.h"
#include "platform/vb.h"

#include <QSet>

#include <vector>

namespace velmo::articles::conversioni {

const char* const kCata2012MUL = "c:\\cata2012MUL.mdb";
const char* const kCata2008 = "c:\\cata2008.mdb";
const char* const kCatalogo2012n = "c:\\dizoroze\\catalogo2012n.mdb";

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const QString kConclusa = s("ELABORAZIONE CONCLUSA");
const QString kConclusaMinuscola = s("eLABORAZIONE CONCLUSA");

// A null field is an empty text.
QString maiuscolo(const db::Recordset& r, const char* campo) {
    // A column the table lacks also reads as empty text, so conversions can name columns that not
    // every file has.
    const QString c = s(campo);
    return r.hasField(c) ? r[c].str().toUpper() : QString();
}

// A price read as the conversions read it: Null is 0; false for a text that is no number.
bool prezzo(const QVariant& v, vb::Currency& c) {
    // Null and empty text differ here: Null succeeds with 0, while an empty or blank text fails.
    // Callers decide what a failure means: CRIPTAtitoli leaves the old price, CREAarticoli stores
    // none and CREAcatalogo stores 0.
    if (v.isNull() || !v.isValid()) {
        c = vb::Currency();
        return true;
    }
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        bool ok = false;
        c = vb::Currency::parse(t, &ok);
        return ok && !t.isEmpty();
    }
    try {
        c = vb::Currency::fromVariant(v);
        return true;
    } catch (const JetError&) {
        return false;
    }
}

bool soloCifre(const QString& t) {
    if (t.isEmpty())
        return false;
    for (QChar ch : t)
        if (!ch.isDigit())
            return false;
    return true;
}

// A column the conversion writes and an older file may lack is added as text.
void assicuraColonna(db::Database& d, const QString& tabella, const QString& colonna) {
    // Names are compared without case, as SQL does for columns; adding a column that exists in
    // another case would fail and undo the whole conversion.
    for (const db::FieldInfo& f : d.fields(tabella))
        if (f.name.compare(colonna, Qt::CaseInsensitive) == 0)
            return;
    d.execute(s("ALTER TABLE ") + db::quoteId(tabella) + s(" ADD COLUMN ") + db::quoteId(colonna) +
              s(" TEXT COLLATE JETNOCASE"));
}

// Gives 0 for a column that is not there, which tagliato takes as no limit.
int dimensione(db::Database& d, const QString& tabella, const QString& colonna) {
    for (const db::FieldInfo& f : d.fields(tabella))
        if (f.name.compare(colonna, Qt::CaseInsensitive) == 0)
            return f.size;
    return 0;
}

QString tagliato(const QString& t, int n) { return n > 0 ? t.left(n) : t; }

// Runs a conversion on its file in one transaction: done, or the file as it was and a message
// naming it and the failure.
EsitoConversione esegui(const QString& file, const std::function<void(db::Database&, EsitoConversione&)>& lavoro,
                        db::Database* archivio = nullptr) {
    EsitoConversione e;
    try {
        db::DatabasePtr d = apriCatalogo(file, schema::DbKind::Catalogue, passwordCatalogo());
        {
            db::Transaction t(*d);
            // When the work also writes to the company archive, that database gets its own
            // transaction, so an exception from the work leaves both uncommitted. The inner block
            // ends both transactions before the file is closed.
            std::optional<db::Transaction> ta;
            if (archivio)
                ta.emplace(*archivio);
            lavoro(*d, e);
            // The company's archive first: a failure there leaves the catalogue untouched too.
            if (ta)
                ta->commit();
            t.commit();
        }
        d->close();
        e.riuscita = true;
    } catch (const JetError& err) {
        // Messages the work had already added are dropped, since the changes they speak of were
        // undone. Only JetError is turned into a result; other exceptions reach the caller.
        e.messaggi.clear();
        e.riuscita = false;
        // A file that is no catalogue is refused by name, in the opening's own words.
        if (err.number() == jet::NotADatabase)
            e.messaggi << err.description() + s(" Il file non è stato modificato.");
        else
            e.messaggi << s("Attenzione: elaborazione del file %1 non riuscita (errore %2: %3). Il file non è stato modificato.")
                              .arg(file)
                              .arg(err.number())
                              .arg(err.description());
    }
    return e;
}

struct RigaTitolo {
    qint64 rowid;
    QVariant titolo;
};

// Renumbers the whole table from 1 in barcode order, overwriting existing codes: barcodes 978 and
// 801 get codes 2 and 1. The rowids are collected first, so the order is settled before any row
// changes.
void numera(db::Database& d) {
    std::vector<qint64> righe;
    for (db::Recordset r = d.openRecordset(s("SELECT rowid AS R_ FROM vlm_cat ORDER BY BC")); !r.EOF_(); r.MoveNext())
        righe.push_back(r[s("R_")].toLong());
    qint64 n = 0;
    for (qint64 id : righe)
        d.execute(s("UPDATE vlm_cat SET CODICE_FORNITORE = ? WHERE rowid = ?"), {QString::number(++n), id});
}

} // namespace

// Stores the titles in their catalogue form, upper-cased and trimmed beforehand. With varia set it
// also fills PREZZO from PREZZOX and BC from CODICECASA, then renumbers the codes; otherwise only
// titles change.
EsitoConversione CRIPTAtitoli(bool varia, const QString& file) {
    return esegui(file, [varia](db::Database& d, EsitoConversione& e) {
        struct Riga {
            qint64 rowid;
            QString titolo, prezzox, casa;
        };
        std::vector<Riga> righe;
        for (db::Recordset r = d.openRecordset(s("SELECT rowid AS R_, * FROM vlm_cat ORDER BY rowid")); !r.EOF_();
             r.MoveNext())
            righe.push_back({r[s("R_")].toLong(), maiuscolo(r, "TITOLO").trimmed(), varia ? maiuscolo(r, "PREZZOX") : QString(),
                             varia ? maiuscolo(r, "CODICECASA") : QString()});
        for (const Riga& r : righe) {
            // A title of blanks stays as it is.
            if (!r.titolo.isEmpty())
                d.execute(s("UPDATE vlm_cat SET TITOLO = ? WHERE rowid = ?"), {titoloMemorizzato(r.titolo), r.rowid});
            if (!varia)
                continue;
            vb::Currency c;
            // A PREZZOX that is blank or no number leaves the present PREZZO alone.
            if (!r.prezzox.trimmed().isEmpty() && prezzo(r.prezzox, c))
                d.execute(s("UPDATE vlm_cat SET PREZZO = ? WHERE rowid = ?"), {c.toVariant(), r.rowid});
            // A house code counts as a barcode only when it is all digits and 8 or 13 long. It is
            // not trimmed, so 13 digits and a trailing blank are passed over.
            if (soloCifre(r.casa) && (r.casa.size() == 13 || r.casa.size() == 8))
                d.execute(s("UPDATE vlm_cat SET BC = ? WHERE rowid = ?"), {r.casa, r.rowid});
        }
        // The barcodes just filled in are those of this file: its codes follow them.
        if (varia)
            numera(d);
        e.messaggi << kConclusa;
    });
}

// The way back from CRIPTAtitoli for titles only: prices, barcodes and codes that the other
// conversion filled in are not restored.
EsitoConversione DECRIPTAtitoli(const QString& file) {
    return esegui(file, [](db::Database& d, EsitoConversione& e) {
        std::vector<RigaTitolo> righe;
        for (db::Recordset r = d.openRecordset(s("SELECT rowid AS R_, TITOLO FROM vlm_cat ORDER BY rowid")); !r.EOF_();
             r.MoveNext())
            righe.push_back({r[s("R_")].toLong(), r[s("TITOLO")].value()});
        for (const RigaTitolo& r : righe) {
            const QString t = r.titolo.toString().toUpper();
            if (!t.trimmed().isEmpty()) // a Null title stays Null, blanks stay blanks
                d.execute(s("UPDATE vlm_cat SET TITOLO = ? WHERE rowid = ?"), {titoloLeggibile(t).trimmed(), r.rowid});
        }
        e.messaggi << kConclusa;
    });
}

// Moves titles into vlm_cat08, driven by the rows of foggia, whose CODICECASA serves as the
// barcode. A row of vlm_cat with the same barcode supplies house code, school and volume and is
// then deleted; without one the three stay Null and the row is inserted all the same.
EsitoConversione IMPORTAelenco(const QString& file) {
    return esegui(file, [](db::Database& d, EsitoConversione& e) {
        struct Riga {
            QString bc, autori, titoli, editori, materia, tipo;
            QVariant prezzi;
        };
        std::vector<Riga> righe;
        for (db::Recordset r = d.openRecordset(s("SELECT * FROM foggia ORDER BY rowid")); !r.EOF_(); r.MoveNext()) {
            const QVariant p = r[s("prezzi")].value();
            righe.push_back({maiuscolo(r, "CODICECASA"), maiuscolo(r, "AUTORI"), maiuscolo(r, "TITOLI"), maiuscolo(r, "EDITORI"),
                             maiuscolo(r, "MATERIA"), maiuscolo(r, "tipolibro"),
                             p.typeId() == QMetaType::QString ? QVariant(p.toString().toUpper()) : p});
        }
        for (const Riga& r : righe) {
            QVariant casa, scuola, volume, trovato;
            {
                // The inner block ends this recordset before the insert and the delete that
                // follow. One match is taken for each foggia row, so a second vlm_cat row with the
                // same barcode stays where it is.
                db::Recordset t =
                    d.openRecordset(s("SELECT rowid AS R_, codicecasa, scuola, volume FROM vlm_cat WHERE BC = ? COLLATE JETNOCASE LIMIT 1"), {r.bc});
                if (!t.EOF_()) {
                    trovato = t[s("R_")].value();
                    casa = t[s("codicecasa")].str().toUpper();
                    scuola = t[s("scuola")].str().toUpper();
                    volume = t[s("volume")].str().toUpper();
                }
            }
            d.execute(s("INSERT INTO vlm_cat08 (BC, AUTORE, TITOLO, EDITORE, MATERIA, altro, prezzo, codicecasa, scuola, volume) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {r.bc, r.autori, r.titoli.left(50), r.editori, r.materia.left(15), r.tipo, r.prezzi, casa, scuola, volume});
            if (trovato.isValid())
                d.execute(s("DELETE FROM vlm_cat WHERE rowid = ?"), {trovato});
        }
        e.messaggi << kConclusa;
    });
}

// Copies to vlm_cat08 the rows of vlm_cat whose barcode is not there yet; vlm_cat itself is left
// unchanged. The inserts wait until the loop has ended, so two vlm_cat rows sharing a missing
// barcode are both copied.
EsitoConversione AGGIUNGEmancanti(const QString& file) {
    return esegui(file, [](db::Database& d, EsitoConversione& e) {
        static const char* const kCopiati[] = {"codicecasa", "AUTORE", "VOLUME", "ANNO_AGG", "ANNO_EDI", "ANNO_INS",
                                               "prezzo", "CODICE_FORNITORE", "EDITORE", "scuola"};
        std::vector<QVariantList> nuove;
        for (db::Recordset r = d.openRecordset(s("SELECT * FROM vlm_cat ORDER BY BC")); !r.EOF_(); r.MoveNext()) {
            const QString bc = maiuscolo(r, "BC");
            if (d.scalar(s("SELECT 1 FROM vlm_cat08 WHERE BC = ? COLLATE JETNOCASE LIMIT 1"), {bc}).isValid())
                continue;
            // The values are bound by position: barcode, the kCopiati columns in their order, then
            // title, subject and the fixed PROG. The column list built below must keep this same
            // order.
            QVariantList v{bc};
            for (const char* c : kCopiati) {
                // A column missing from vlm_cat is written as Null, so the insert always has the
                // same number of values.
                const QVariant x = r.hasField(s(c)) ? r[s(c)].value() : QVariant();
                v << (x.typeId() == QMetaType::QString ? QVariant(x.toString().toUpper()) : x);
            }
            v << maiuscolo(r, "TITOLO").left(50) << maiuscolo(r, "MATERIA").left(15) << 2007;
            nuove.push_back(v);
        }
        QStringList colonne{s("BC")}, segni{s("?")};
        for (const char* c : kCopiati)
            colonne << s(c), segni << s("?");
        colonne << s("TITOLO") << s("MATERIA") << s("PROG");
        segni << s("?") << s("?") << s("?");
        const QString insert = s("INSERT INTO vlm_cat08 (") + colonne.join(s(", ")) + s(") VALUES (") + segni.join(s(", ")) + s(")");
        for (const QVariantList& v : nuove)
            d.execute(insert, v);
        e.messaggi << kConclusa;
    });
}

// Reports repeated barcodes and writes nothing. The rows come sorted, so equal barcodes are
// neighbours and comparing with the previous one is enough; a barcode present three times gives
// two messages.
EsitoConversione CONTROLLAbarcode(const QString& file) {
    return esegui(file, [](db::Database& d, EsitoConversione& e) {
        bool primo = true;
        QString precedente;
        for (db::Recordset r = d.openRecordset(s("SELECT BC FROM vlm_cat ORDER BY BC")); !r.EOF_(); r.MoveNext()) {
            const QString bc = r[s("BC")].str().toUpper();
            // Without primo, a first row with an empty barcode would equal the initial empty
            // precedente and be reported as a duplicate.
            if (!primo && bc == precedente)
                e.messaggi << s("Barcode doppio ") + bc;
            primo = false;
            precedente = bc;
        }
        e.messaggi << kConclusaMinuscola;
    });
}

EsitoConversione NUMERAcodici(const QString& file) {
    return esegui(file, [](db::Database& d, EsitoConversione& e) {
        numera(d);
        e.messaggi << kConclusaMinuscola;
    });
}

// Replaces the whole article registry of the company with the titles of a catalogue file. Both
// databases change under esegui, so a failure on the way leaves the old articles in place. The
// progress callback returns nothing and cannot stop the run.
EsitoConversione CREAarticoli(const std::function<void(const QString&)>& avanza, const QString& file) {
    // Fetched outside esegui, so an error in opening the archive reaches the caller as an
    // exception and not as a message in the result.
    db::Database& a = archivioAzienda();
    return esegui(
        file,
        [&a, &avanza](db::Database& d, EsitoConversione& e) {
            // Checked before anything is deleted. A table that does not exist counts as having no
            // movements, and the exception becomes the failure message built by esegui.
            for (const char* t : {"vlm_01c", "vlm_01cb"})
                if (a.tableExists(s(t)) && a.scalar(s("SELECT 1 FROM %1 LIMIT 1").arg(s(t))).isValid())
                    throw JetError(jet::Generic, s("l'archivio della ditta ha movimenti di magazzino, che resterebbero "
                                                   "senza i loro articoli"));
            a.execute(s("UPDATE vlm_ditt SET ULTART = 0"));
            // The registry names its suppliers by RAGSOC.
            if (!a.scalar(s("SELECT 1 FROM vlm_fo LIMIT 1")).isValid())
                a.execute(s("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('F', 'Generico')"));
            a.execute(s("DELETE FROM vlm_art"));
            // The field sizes are read once and limit the texts below; a size of 0 leaves the text
            // uncut.
            const int lDescr = dimensione(a, s("vlm_art"), s("DESCRIZ"));
            const int lAutore = dimensione(a, s("vlm_art"), s("AUTORE"));
            struct Riga {
                qint64 rowid;
                QString titolo, editore, bc, volume, autore, notizia, codice;
                QVariant prezzo;
            };
            std::vector<Riga> righe;
            for (db::Recordset r = d.openRecordset(s("SELECT rowid AS R_, * FROM vlm_cat ORDER BY rowid")); !r.EOF_();
                 r.MoveNext()) {
                const QVariant p = r.hasField(s("prezzo")) ? r[s("prezzo")].value() : QVariant();
                righe.push_back({r[s("R_")].toLong(), maiuscolo(r, "TITOLO"), r[s("editore")].str(), r[s("BC")].str(),
                                 r[s("volume")].str(), r[s("autore")].str(),
                                 r.hasField(s("notizia")) ? r[s("notizia")].str() : QString(), r[s("CODICE_FORNITORE")].str(), p});
            }
            const int totale = int(righe.size());
            qint64 numero = 0;
            for (int i = 0; i < totale; ++i) {
                const Riga& r = righe[size_t(i)];
                if (avanza)
                    avanza(QString::number(totale) + QString(6, u' ') + QString::number(i) + QString(9, u' ') + r.titolo);
                if (r.titolo.isEmpty())
                    continue;
                // Rows without a title use up no number: if the second of three rows has none, the
                // articles are 1 and 2.
                const QString codice = QString::number(++numero);
                vb::Currency c;
                // A Null price becomes 0 in the article, while a text that is no number leaves the
                // article without a price.
                const QVariant prezzoArticolo = prezzo(r.prezzo, c) ? c.toVariant() : QVariant();
                // The author whole, as far as the article's field holds it.
                a.execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, CODICEPRO, BC, CODICECASA, VOLUME, AUTORE, ubicazione, "
                            "PREZZO, UM, codicefo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Nr', 'G')"),
                          {codice, tagliato(titoloLeggibile(r.titolo).trimmed(), lDescr), r.editore.left(5), r.bc, r.bc,
                           r.volume.left(7), tagliato(r.autore, lAutore), r.notizia, prezzoArticolo});
                bool ok = false;
                const double n = r.codice.trimmed().toDouble(&ok);
                // The new article code is written back to the catalogue only where the supplier
                // code is blank or zero: 0 and 0.00 are replaced, 12 and AB are kept.
                if (r.codice.trimmed().isEmpty() || (ok && n == 0))
                    d.execute(s("UPDATE vlm_cat SET CODICE_FORNITORE = ? WHERE rowid = ?"), {codice, r.rowid});
            }
            e.messaggi << kConclusa;
        },
        &a);
}

// Empties vlm_cat and fills it again from the table sco2011 of the same file. Both steps share one
// transaction, so a failed read or insert brings the old rows back.
EsitoConversione CREAcatalogo(const QString& file) {
    return esegui(file, [](db::Database& d, EsitoConversione& e) {
        // Must come before the insert below, which names this column even for files that lack it.
        assicuraColonna(d, s("vlm_cat"), s("CODEDITORENAZ"));
        d.execute(s("DELETE FROM vlm_cat"));
        std::vector<QVariantList> nuove;
        qint64 numero = 0;
        for (db::Recordset r = d.openRecordset(s("SELECT * FROM sco2011 ORDER BY rowid")); !r.EOF_(); r.MoveNext()) {
            const QString titolo = maiuscolo(r, "titolo");
            vb::Currency c;
            const QVariant p = r[s("prezzo")].value();
            // An unreadable price is set back to 0 explicitly, so whatever the failed parse left
            // in c is not stored.
            if (!prezzo(p.typeId() == QMetaType::QString ? QVariant(p.toString().toUpper()) : p, c))
                c = vb::Currency();
            // The values follow the column order of the insert below. The running number goes to
            // CODICE_FORNITORE and counts rows without a title too; an empty title is stored
            // empty, without passing through titoloMemorizzato.
            nuove.push_back({maiuscolo(r, "bc"), maiuscolo(r, "codcasa"), maiuscolo(r, "autore"),
                             titolo.isEmpty() ? titolo : titoloMemorizzato(titolo), maiuscolo(r, "volume").left(8),
                             maiuscolo(r, "ANNOEDIZIONE"), maiuscolo(r, "DATAINS"), c.toVariant(), maiuscolo(r, "SCUOLA"),
                             maiuscolo(r, "EDITORE"), maiuscolo(r, "MATERIA").left(15), QString::number(++numero),
                             maiuscolo(r, "CODEDITORENAZ")});
        }
        for (const QVariantList& v : nuove)
            d.execute(s("INSERT INTO vlm_cat (bc, codicecasa, autore, titolo, volume, ANNO_EDI, ANNO_INS, PREZZO, SCUOLA, "
                        "EDITORE, MATERIA, CODICE_FORNITORE, CODEDITORENAZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      v);
        e.messaggi << kConclusa;
    });
}

} // namespace velmo::articles::conversioni
