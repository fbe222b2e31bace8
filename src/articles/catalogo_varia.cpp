/*
 * Rebuilds a catalogue database from the text lines of a listing file. The lines are read into
 * memory and the source is closed before a new database is filled in one transaction, each line
 * passing through tagliaRigaVaria and a check for repeated barcodes. Only after the commit and the
 * close is the old catalogue renamed aside and the new file renamed into its place, so a cancelled
 * run leaves the old one as it was. The overload that takes just a progress callback checks the
 * preconditions, supplies the paths and reports the result to the user.
 */
#include "articles/catalogo_varia.h"

#include "articles/catalogo.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "schema/create.h"

#include <optional>

namespace velmo::articles {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
const QString kDelimitatore = QStringLiteral("\",\"");

// The listing's price text as the catalogue keeps a price (a number); none when it is no number.
QVariant prezzo(const QString& testo) {
    // Text that does not parse gives an invalid variant, so an unreadable price stays distinct
    // from a price of 0.
    bool ok = false;
    const vb::Currency c = vb::Currency::parse(testo.trimmed(), &ok);
    return ok ? c.toVariant() : QVariant();
}
} // namespace

std::optional<TitoloVaria> tagliaRigaVaria(const QString& riga) {
    // Field 1 starts after the opening quote; each delimiter ends a field.
    QStringList campi;
    // inizio marks where the current field begins, da where the search for its end begins. Both
    // then jump 3 characters, the length of the delimiter. Eleven delimiters are required, so the
    // eleventh field must be followed by one too.
    qsizetype inizio = 1, da = 3;
    for (int k = 0; k < 11; ++k) {
        const qsizetype fine = riga.indexOf(kDelimitatore, da);
        if (fine < 0)
            return std::nullopt;
        campi << riga.mid(inizio, fine - inizio);
        inizio = fine + 3;
        da = fine + 3;
    }
    // Drops testa characters in front and coda at the end, then keeps at most tieni: a house code
    // field of 17 characters cut with 1, 3 and 16 leaves 13. The length test keeps the computed
    // length from going negative.
    auto taglia = [](const QString& f, int testa, int coda, int tieni) -> std::optional<QString> {
        if (f.size() < testa + coda)
            return std::nullopt;
        return f.mid(testa, f.size() - testa - coda).left(tieni);
    };
    const auto autore = taglia(campi[0], 0, 3, 15), titolo = taglia(campi[1], 0, 2, 55), volume = taglia(campi[2], 0, 3, 7),
               editore = taglia(campi[3], 0, 3, 15), casa = taglia(campi[9], 1, 3, 16);
    if (!autore || !titolo || !volume || !editore || !casa || campi[8].isEmpty())
        return std::nullopt;
    // A price that is a number as a whole is kept whole; otherwise its last character goes.
    const QString prezzo = vb::IsNumeric(campi[8]) ? campi[8].left(12) : campi[8].left(campi[8].size() - 1).left(10);
    return TitoloVaria{*autore, *titolo, *volume, *editore, prezzo, *casa, campi[10].left(13)};
}

EsitoCatalogo CREAcatalogovaria(const QString& sorgente, const QString& catalogo, const AvanzamentoCatalogo& avanza) {
    EsitoCatalogo e;
    db::DatabasePtr elenco = apriCatalogo(sorgente, std::nullopt);
    std::vector<QString> righe;
    {
        db::Recordset rs = elenco->openRecordset(s(" SELECT * FROM DOSVANAG "));
        for (; !rs.EOF_(); rs.MoveNext())
            righe.push_back(rs[s("CAMPO1")].str());
    }
    elenco->close();
    // The new catalogue is made beside and swapped in whole.
    const QString nuovo = catalogo + s(".nuovo");
    // Clears what an earlier failed run may have left under this name.
    files::removeFile(nuovo);
    {
        db::DatabasePtr d = schema::createDatabase(nuovo, schema::DbKind::Varia, passwordCatalogo());
        db::Transaction t(*d);
        qint64 numero = 0;
        const qint64 totale = qint64(righe.size());
        for (qint64 i = 0; i < totale; ++i) {
            // The callback receives the titles written so far, the line index and the total; false
            // stops the run. Without a callback the run cannot be cancelled.
            if (avanza && !avanza(QString::number(numero), i, totale)) {
                e.annullato = true;
                break;
            }
            const std::optional<TitoloVaria> v = tagliaRigaVaria(righe[size_t(i)]);
            if (!v) {
                ++e.saltati;
                continue;
            }
            // A barcode met before keeps its first title: the second line is skipped.
            if (!v->bc.isEmpty() && d->scalar(s("SELECT 1 FROM vlm_cat WHERE BC = ?"), {v->bc}).isValid()) {
                ++e.saltati;
                continue;
            }
            // Raised only for lines that are written, so the numbers have no gaps: ten lines with
            // two skipped give 1 to 8.
            ++numero;
            d->execute(s("INSERT INTO vlm_cat (AUTORE, TITOLO, VOLUME, EDITORE, PREZZO, CODICECASA, BC, CODICE_FORNITORE, PROG) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {v->autore, titoloMemorizzato(v->titolo), v->volume, v->editore, prezzo(v->prezzo), v->codicecasa,
                        v->bc.isEmpty() ? QVariant() : QVariant(v->bc), QString::number(numero), numero});
            ++e.aggiunti;
        }
        // The count of the titles written, the last one included.
        if (avanza && !e.annullato)
            avanza(QString::number(numero), totale, totale);
        if (e.annullato) {
            d->close();
            files::removeFile(nuovo);
            return e;
        }
        t.commit();
        d->close();
    }
    // The old catalogue is kept under this name until the new one is in place; if the second
    // rename fails it is renamed back before the error is thrown.
    const QString vecchio = catalogo + s(".prec");
    files::removeFile(vecchio);
    if (files::fileExists(catalogo) && !files::renameFile(catalogo, vecchio))
        throw JetError(jet::FileLocked, s("Impossibile sostituire il file %1.").arg(files::fileNameWin(catalogo)));
    if (!files::renameFile(nuovo, catalogo)) {
        files::renameFile(vecchio, catalogo);
        throw JetError(jet::FileLocked, s("Impossibile sostituire il file %1.").arg(files::fileNameWin(catalogo)));
    }
    files::removeFile(vecchio);
    return e;
}

void CREAcatalogovaria(const AvanzamentoCatalogo& avanza) {
    const QString catalogo = fileCatalogo(s("CATALOGO_VARIA.MDB"));
    // With AVVIOrete set the missing file is not refused here; the swap copes with it, since it
    // renames the old catalogue only when there is one.
    if (!ctx().AVVIOrete && !files::fileExists(catalogo)) {
        MsgBox(s("Attenzione : Archivio catalogo di varia inesistente."), dialogs::vbOKOnly);
        return;
    }
    if (catalogoInUso()) {
        MsgBox(s("Attenzione: chiudere la finestra del catalogo prima di aggiornarlo."), dialogs::vbOKOnly);
        return;
    }
    const EsitoCatalogo e = CREAcatalogovaria(s("C:\\AA.MDB"), catalogo, avanza);
    MsgBox((e.annullato ? s("Costruzione del catalogo di varia interrotta.") : s("Catalogo di varia costruito.")) + s("\r\n") +
               e.riepilogo(),
           dialogs::vbOKOnly);
}

} // namespace velmo::articles
