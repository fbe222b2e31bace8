/*
 * Merges a supplement database into the catalogue or the articles, in two passes that must keep
 * their order. The first walks the target, updates the rows the supplement matches and deletes
 * each supplement row it used; the second inserts the rows left over, under new numbers, and marks
 * them. Each row is written in its own pair of transactions, one per file, so an interrupted merge
 * keeps the rows already done and a later run takes up the rest. integra_catalogo asks the
 * questions, opens the files and turns the resulting counts into messages, while
 * integraSupplemento works on databases already open.
 */
#include "articles/integra_catalogo.h"

#include "articles/catalogo.h"
#include "articles/passo.h"
#include "lookup/ricerca_motore.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/vb.h"

namespace velmo::articles {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Column names of a target by role, so that one update pass serves both tables. The initialisers
// below go by position and must follow this order. Here editore is the column of the publisher's
// code, not of the name, and numero the one that new numbers are drawn for.
struct Colonne {
    const char *tabella, *bc, *casa, *autore, *volume, *prezzo, *editore, *numero;
};
const Colonne kCatalogo{"vlm_cat", "BC", "CODICECASA", "AUTORE", "VOLUME", "PREZZO", "CODEDIT", "CODICE_FORNITORE"};
const Colonne kArticoli{"vlm_art", "BC", "CODICECASA", "AUTORE", "VOLUME", "PREZZO", "CODICEPRO", "CODICE"};

// The supplement's rows added carry a mark, so that a later run does not add them again (a row
// that updated the target is deleted from the supplement): the received file gets the column once.
void preparaMarca(db::Database& supplemento) {
    // Compared without case, as SQLite treats column names: adding a column already there in
    // another case would fail.
    for (const db::FieldInfo& f : supplemento.fields(s("vlm_cat")))
        if (f.name.compare(QLatin1String("INTEGRATO"), Qt::CaseInsensitive) == 0)
            return;
    supplemento.execute(s("ALTER TABLE vlm_cat ADD COLUMN INTEGRATO TEXT"));
}

// Reads a code as a whole number, rounding decimals. Empty or non-numeric text gives false and
// leaves n untouched, so codes with letters take no part in the search for the largest number.
bool leggeNumero(const QString& t, qint64& n) {
    bool ok = false;
    const vb::Currency c = vb::Currency::parse(t.trimmed(), &ok);
    if (!ok || t.trimmed().isEmpty())
        return false;
    n = qint64(vb::Round(c.toDouble(), 0));
    return true;
}

} // namespace

// Gives empty text when neither search finds a code. Among equal names the lowest rowid wins.
QString codiceEditore(db::Database& archivio, const QString& editore, const QString& barcode) {
    QString codice =
        archivio.scalar(s("SELECT IFNULL(CODICE, '') FROM vlm_pro WHERE DESCRIZ = ? ORDER BY rowid LIMIT 1"), {editore.toUpper()})
            .toString()
            .toUpper();
    // Also reached when the publisher is found but has no code. Only ten characters are compared:
    // "9788808123456" looks for "9788808123". An empty barcode is kept out, since every barcode
    // holds the empty text and a chance article would supply the code.
    if (codice.isEmpty() && !barcode.isEmpty())
        codice = archivio
                     .scalar(s("SELECT IFNULL(CODICEPRO, '') FROM vlm_art WHERE BC LIKE ? ESCAPE '\\' ORDER BY rowid LIMIT 1"),
                             {lookup::modelloContiene(barcode.left(10).toUpper())})
                     .toString()
                     .toUpper();
    return codice;
}

// The update pass comes first because it removes the matched rows from the supplement; otherwise
// the addition pass would insert them as duplicates. It also finds the largest number in use, from
// which the new ones go on.
EsitoCatalogo integraSupplemento(db::Database& sup, db::Database& dest, db::Database& archivio, DestinazioneSupplemento tipo,
                                 const AvanzamentoCatalogo& avanza) {
    EsitoCatalogo e;
    const Colonne& c = tipo == DestinazioneSupplemento::Catalogo ? kCatalogo : kArticoli;
    auto col = [](const char* n) { return QString::fromLatin1(n); };
    preparaMarca(sup);

    // --- the update pass --------------------------------------------------------------------
    struct Riga {
        qint64 rowid;
        QString chiave, editore, numero;
    };
    // The target is read into memory and its recordset closed before the first UPDATE, so no open
    // cursor runs over the table being changed.
    std::vector<Riga> righe;
    {
        db::Recordset rs = dest.openRecordset(s("SELECT rowid AS R, %1, %2, %3, %4 FROM %5 ORDER BY %4")
                                                  .arg(col(c.bc), col(c.casa), col(c.editore), col(c.numero), col(c.tabella)));
        for (; !rs.EOF_(); rs.MoveNext()) {
            // The barcode is the key; the house code stands in only when the barcode is empty.
            QString chiave = rs[col(c.bc)].str().toUpper();
            if (chiave.isEmpty())
                chiave = rs[col(c.casa)].str().toUpper();
            righe.push_back({rs[s("R")].value().toLongLong(), chiave, rs[col(c.editore)].str(), rs[col(c.numero)].str()});
        }
    }
    qint64 massimo = 0;
    const qint64 totale = qint64(righe.size());
    for (qint64 i = 0; i < totale; ++i) {
        const Riga& r = righe[size_t(i)];
        // Without a callback the pass goes on; a callback that answers false stops it. Rows
        // already committed stay changed. i counts from 0, so the first text reads 0/n.
        if (!(!avanza || avanza(s(" RECORD %1/%2 (aggiornamento prezzi)").arg(i).arg(totale), i, totale))) {
            e.annullato = true;
            return e;
        }
        qint64 n = 0;
        // Done before the keyless rows are skipped, so that their numbers count too.
        if (leggeNumero(r.numero, n) && n > massimo)
            massimo = n;
        // An empty key would match any supplement row with an empty barcode or house code.
        if (r.chiave.isEmpty())
            continue;
        // The mark is not tested: in a later run a row added earlier can match the target row made
        // from it, update it and then leave the supplement. Of several matches only the lowest
        // rowid is used; the others wait for another target row or for the addition pass.
        db::Recordset s0 = sup.openRecordset(
            s("SELECT rowid AS R, * FROM vlm_cat WHERE (bc = ? OR codicecasa = ?) ORDER BY rowid LIMIT 1"), {r.chiave, r.chiave});
        if (s0.EOF_()) {
            ++e.saltati;
            continue;
        }
        // campi and valori must grow together, because the question marks take the values by
        // position; the rowid for the WHERE comes last.
        QStringList campi{col(c.autore) + s(" = ?"), col(c.volume) + s(" = ?")};
        QVariantList valori{s0[s("AUTORE")].str().toUpper().left(15), s0[s("VOLUME")].str().toUpper()};
        // A supplement row without a price leaves the price as it is.
        if (!s0[s("prezzO")].isNull())
            campi << col(c.prezzo) + s(" = ?"), valori << s0[s("prezzO")].cur().toVariant();
        // A code the target already has is kept, even if the supplement names another publisher.
        if (r.editore.trimmed().isEmpty())
            campi << col(c.editore) + s(" = ?"),
                valori << codiceEditore(archivio, s0[s("EDITORE")].str(), s0[s("bc")].str());
        valori << r.rowid;
        db::Transaction marca(sup);
        db::Transaction t(dest);
        dest.execute(s("UPDATE %1 SET ").arg(col(c.tabella)) + campi.join(s(", ")) + s(" WHERE rowid = ?"), valori);
        sup.execute(s("DELETE FROM vlm_cat WHERE rowid = ?"), {s0[s("R")].value()});
        // Two files: the row leaves the supplement only once the change is in the target.
        t.commit();
        // If the work stops between the two commits, the row is still in the supplement and a
        // later run writes it again. The other order could lose the change.
        marca.commit();
        ++e.modificati;
    }

    // --- the addition pass ------------------------------------------------------------------
    if (tipo == DestinazioneSupplemento::Articoli) {
        // The articles' own numbers: the largest numeric code in use.
        Passo p(dest, s("SELECT CODICE FROM vlm_art"), {});
        while (p.riga()) {
            qint64 n = 0;
            if (leggeNumero(p.testo(0), n) && n > massimo)
                massimo = n;
        }
    }
    // The rowids are collected first because the loop below changes INTEGRATO, the very column
    // this query filters on.
    std::vector<qint64> nuove;
    {
        // A column just added is NULL in the old rows, so NULL counts as unmarked.
        Passo p(sup, s("SELECT rowid FROM vlm_cat WHERE INTEGRATO IS NULL OR INTEGRATO = '' ORDER BY rowid"), {});
        while (p.riga())
            nuove.push_back(p.intero(0));
    }
    if (nuove.empty())
        return e;
    qint64 numero = massimo;
    const qint64 daAggiungere = qint64(nuove.size());
    for (qint64 i = 0; i < daAggiungere; ++i) {
        // After a stop here the rows added so far are marked, and the next run goes on with the
        // others.
        if (!(!avanza || avanza(s(" RECORD %1/%2 (integrazione catalogo)").arg(i).arg(daAggiungere), i, daAggiungere))) {
            e.annullato = true;
            return e;
        }
        db::Recordset r = sup.openRecordset(s("SELECT * FROM vlm_cat WHERE rowid = ?"), {nuove[size_t(i)]});
        // A number no row of the target holds.
        QString codice;
        // With 120 as the largest number the first try is 121. numero is never set back, so each
        // row starts after the number given to the one before.
        do {
            codice = QString::number(++numero);
        } while (dest.scalar(s("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(col(c.tabella), col(c.numero)), {codice}).isValid());
        // The barcode of a new row: the supplement's ISBN column, or its barcode when it has none.
        const QString isbn = (r.hasField(s("isbn")) ? r[s("isbn")] : r[s("bc")]).str().toUpper();
        const QString editore = codiceEditore(archivio, r[s("EDITORE")].str(), isbn);
        // A missing price stays null instead of becoming zero.
        const QVariant prezzo = r[s("prezzO")].isNull() ? QVariant() : r[s("prezzO")].cur().toVariant();
        db::Transaction marca(sup);
        db::Transaction t(dest);
        if (tipo == DestinazioneSupplemento::Articoli) {
            dest.execute(s("INSERT INTO vlm_art (BC, CODICECASA, AUTORE, DESCRIZ, VOLUME, PREZZO, CODICEPRO, CODICE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {isbn, r[s("codicecasa")].str().toUpper(),
                          r[s("AUTORE")].str().toUpper().left(15), r[s("TITOLO")].str().toUpper().left(50),
                          r[s("VOLUME")].str().toUpper(), prezzo, editore, codice});
        } else {
            // The catalogue keeps its titles scrambled, with the publisher's name and code.
            dest.execute(s("INSERT INTO vlm_cat (BC, CODICECASA, AUTORE, TITOLO, VOLUME, PREZZO, EDITORE, CODEDIT, "
                           "CODICE_FORNITORE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {isbn, r[s("codicecasa")].str().toUpper(),
                          r[s("AUTORE")].str().toUpper().left(15),
                          titoloMemorizzato(r[s("TITOLO")].str().toUpper().left(50)), r[s("VOLUME")].str().toUpper(),
                          prezzo, r[s("EDITORE")].str().toUpper(), editore, codice});
        }
        // Marked and not deleted, unlike the rows of the update pass; the commits keep the same
        // order, target first.
        sup.execute(s("UPDATE vlm_cat SET INTEGRATO = 'S' WHERE rowid = ?"), {nuove[size_t(i)]});
        t.commit();
        marca.commit();
        ++e.aggiunti;
    }
    return e;
}

// Leaves before touching either database if the supplement file is missing, both questions are
// refused or the target is empty.
void integra_catalogo(const AvanzamentoCatalogo& avanza) {
    const QString percorso = fileCatalogo(s("aggcat.MDB"));
    if (!files::fileExists(percorso)) {
        MsgBox(s("Attenzione: supplemento del catalogo %1 inesistente.").arg(files::fileNameWin(percorso)), dialogs::vbOKOnly);
        return;
    }
    db::DatabasePtr sup = apriCatalogo(percorso, schema::DbKind::Catalogue);
    db::DatabasePtr catalogo;
    DestinazioneSupplemento tipo = DestinazioneSupplemento::Catalogo;
    // The second button, No, is the default, so a hasty Enter does not choose the general
    // catalogue.
    if (MsgBox(s("Aggiornare il catalogo generale ? "), dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) ==
        dialogs::vbYes) {
        if (catalogoInUso()) {
            MsgBox(s("Attenzione: chiudere la finestra del catalogo prima di aggiornarlo."), dialogs::vbOKOnly);
            return;
        }
        catalogo = apriCatalogo(fileCatalogo(s("CATALOGO.MDB")), schema::DbKind::Catalogue, passwordCatalogo());
    } else if (MsgBox(s("Aggiornare l'anagrafica articoli ? "), dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes) {
        tipo = DestinazioneSupplemento::Articoli;
    } else {
        return;
    }
    db::Database& archivio = archivioAzienda();
    // From here a filled catalogo means the catalogue is the target. The company archive is needed
    // in both cases, for the publisher codes.
    db::Database& dest = catalogo ? *catalogo : archivio;
    const QString tabella = catalogo ? s("vlm_cat") : s("vlm_art");
    if (!dest.scalar(s("SELECT 1 FROM %1 LIMIT 1").arg(tabella)).isValid()) {
        MsgBox(s("Nessun record da agggiornare."), dialogs::vbOKOnly);
        return;
    }
    // Must be read before the passes, which delete rows from the supplement.
    const bool restano = sup->scalar(s("SELECT 1 FROM vlm_cat LIMIT 1")).isValid();
    const EsitoCatalogo e = integraSupplemento(*sup, dest, archivio, tipo, avanza);
    if (e.annullato) {
        MsgBox(s("Integrazione del catalogo interrotta."), dialogs::vbOKOnly);
        return;
    }
    // Looks at additions only: 40 rows updated and none added also end with this message.
    if (!restano || e.aggiunti == 0) {
        MsgBox(s("Nessun record da aggiungere."), dialogs::vbOKOnly);
        return;
    }
    MsgBox(s("Elaborazione conclusa."), dialogs::vbOKOnly);
}

} // namespace velmo::articles
