/*
 * Searches the catalogue table vlm_cat by function key and answers with the codice_fornitore of
 * the title found or picked. RICERCAtitolo has queryCatalogo turn key and text into a list query
 * and a count query, then lets the count decide: no row gives an empty answer, one row is read
 * directly, more open the pick list. The caller's `stato` supplies `varia`, which picks the field
 * list, and receives the searched text and the found flag.
 */
#include "articles/ricerca_catalogo.h"

#include "articles/catalogo.h"
#include "lookup/helpanag.h"
#include "lookup/ricerca_motore.h"
#include "platform/qtapp.h"

#include <QCoreApplication>

namespace velmo::articles {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// codice_fornitore has index 6, counted from 0, in both lists, matching the return field set in
// RICERCAtitolo; a new field goes after it.
const char* const kCampiVaria = "editore|titolo|volume|autore|CODICECASA|prezzo|codice_fornitore";
const char* const kCampiScuola = "editore|titolo|volume|autore|BC|prezzo|codice_fornitore|anno_agg";

} // namespace

QueryCatalogo queryCatalogo(const QString& tastoDato, const QString& testo, bool varia) {
    const QString tasto = tastoDato.toUpper();
    struct Chiave {
        const char *tasto, *colonna, *ordine, *lista;
        bool cripta, contiene;
    };
    static const Chiave kChiavi[] = {
        {"F1", "EDITORE", " ORDER BY editore,titolo,VOLUME", "CATALOGO", false, false},
        {"F2", "TITOLO", " ORDER BY titolo,VOLUME", "CAT-TIT", true, false},
        {"F3", "AUTORE", " order by autore,titolo,VOLUME", "CATALOGO", false, false},
        {"F6", "BC", " order by bc,titolo,VOLUME", "CATALOGO", false, false},
        {"F7", "ACURADI", " ORDER BY acuradi,titolo,VOLUME", "CATALOGO", false, false},
        {"F10", "TITOLO", " ORDER BY titolo,VOLUME", "CATALOGO", true, true},
    };
    const Chiave* k = nullptr;
    for (const Chiave& c : kChiavi)
        if (tasto == QLatin1String(c.tasto))
            k = &c;
    // An unknown key gives an empty sql, which the caller has to test before running anything.
    if (!k)
        return {};
    const QString valore = k->cripta ? titoloMemorizzato(testo) : testo;
    const QString colonna = QString::fromLatin1(k->colonna);
    QString condizione;
    QVariantList p;
    if (k->contiene) {
        condizione = colonna + s(" LIKE ? ESCAPE '\\'");
        p << lookup::modelloContiene(valore);
    } else {
        // Begins with: as many characters as the text has without its blanks at the ends, the
        // text itself compared whole; the range lets the index find them.
        const qsizetype n = valore.trimmed().size();
        // F3 on "ROSSI" has n = 5: the range runs from "ROSSI" to "ROSSI" plus U+FFFF, and the
        // first 5 characters must equal "ROSSI". n is written into the SQL, the three texts are
        // bound.
        condizione = s("(%1 >= ? AND %1 < ? AND substr(%1, 1, %2) = ? COLLATE JETNOCASE)").arg(colonna).arg(n);
        p << valore.left(n) << valore.left(n) + QChar(0xFFFF) << valore;
        if (tasto == QLatin1String("F6")) {
            // F6 also accepts an exact CODICECASA, which adds a fourth value after the three of
            // the range.
            condizione = s("(") + condizione + s(" OR CODICECASA = ? COLLATE JETNOCASE)");
            p << testo;
        }
    }
    const QString campi = QString::fromLatin1(varia ? kCampiVaria : kCampiScuola).split(u'|').join(u',');
    QueryCatalogo q;
    q.sql = s(" select ") + campi + s(" FROM vlm_cat WHERE ") + condizione + QString::fromLatin1(k->ordine);
    // Same condition and values as the list query, so the count agrees with the rows listed.
    q.conteggio = s("SELECT COUNT(*) FROM vlm_cat WHERE ") + condizione;
    q.parametri = p;
    q.lista = QString::fromLatin1(k->lista);
    return q;
}

QString RICERCAtitolo(db::DatabasePtr catalogo, QString& tasto, const QString& casella, StatoRicercaCatalogo& stato) {
    qtapp::Clessidra clessidra;
    tasto = tasto.toUpper();
    const QString testo = casella.toUpper();
    stato.TESTOricerca = testo;
    if (tasto == QLatin1String("F2") || tasto == QLatin1String("F10"))
        stato.TESTOricerca = titoloMemorizzato(testo);
    const QueryCatalogo q = queryCatalogo(tasto, testo, stato.varia);
    if (q.sql.isEmpty() || !catalogo)
        return {};
    const qint64 righe = catalogo->scalar(q.conteggio, q.parametri).toLongLong();
    if (righe == 0)
        return {};
    if (righe == 1) {
        db::Recordset rs = catalogo->openRecordset(q.sql, q.parametri);
        // The flag is only ever set to true here, so the caller clears it before a new search.
        stato.TITOLOtrovato = true;
        const db::FieldValue v = rs[s("codice_fornitore")];
        return v.isNull() ? s("CAMPONULLO") : v.str();
    }
    lookup::frmHelpanag& l = lookup::helpanag();
    l.NOMEFORM = q.lista;
    l.Intestazionetabella = s("Editore|Titolo|Volume|Autore|Codicecasa|Prezzo|CodInt");
    l.LUNcampo = {10, 35, 5, 15, 13, 8, 0};
    l.RITcampo = 6;
    l.TIPcampi.clear();
    l.NOMcampi = QString::fromLatin1(stato.varia ? kCampiVaria : kCampiScuola);
    l.cata_LOGO = true;
    l.UNIFICA_codice = false;
    l.impostaQuery(catalogo, q.sql, q.parametri);
    l.setWindowTitle(s("Archivio catalogo (") + QString::number(righe) + s(" record selezionati)"));
    QCoreApplication::processEvents();
    l.Show(true);
    // Set even when the list is left without a choice: it says that titles matched, not that one
    // was taken.
    stato.TITOLOtrovato = true;
    return l.CAMPORITORNO;
}

} // namespace velmo::articles
