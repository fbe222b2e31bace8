/*
 * Builds pick-list requests over vlm_art and hands them to the shared article list. Both functions
 * fill a RichiestaLista, count the rows with the same SQL and parameters the list will use, and
 * open the list only when the count calls for it. The correlation view shows its list and returns
 * nothing. The search turns a function key into a column, a comparison and a sort order, then
 * gives back an article code, or an empty string.
 */
#include "orders/viste_ordini.h"

#include "articles/codice_articolo.h"
#include "articles/lista.h"
#include "articles/ricerca_articoli.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/qtapp.h"

namespace velmo::orders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

void CORRELAZIONIartic(const QString& codice) {
    qtapp::Clessidra clessidra;
    articles::RichiestaLista r;
    r.NOMEFORM = s("CORRELAZIONI");
    r.intestazioni = s("Articolo|Descrizione|Prod.|Ult. Forn.|Ult. Prezzo|Giacenza");
    r.larghezze = {10, 40, 5, 10, 10, 9};
    r.campi = s("CODICE|DESCRIZ|CODICEPRO|ULTFORN|PREZZOA|GIACENZA");
    r.campoRitorno = s("CODICE");
    // One type entry for each of the six columns; headings, widths and fields above must keep the
    // same count and order.
    r.tipiCampi = QStringList(6, s("C"));
    r.sql = s(" select CODICE, DESCRIZ, CODICEPRO, ULTFORN, PREZZOA, GIACENZA FROM vlm_art where CODTIP = ? "
              "order by GIACENZA");
    r.parametri = {codice};
    r.righe = articles::contaRighe(articles::archivio(), r.sql, r.parametri);
    // The wait cursor ends here, before the message or the list starts waiting for the user.
    clessidra.fine();
    if (r.righe == 0) {
        MsgBox(s("Nessun record selezionato."), dialogs::vbOKOnly);
        return;
    }
    r.titolo = s("Tabella articoli con correlazione ") + codice;
    articles::mostraLista(std::move(r));
}

QString RICERCAarticoloRicalcolo(const QString& tastoDato, const QString& testo) {
    const QString tasto = tastoDato.toUpper();
    QString campo, ordine = s(" ORDER BY DESCRIZ, VOLUME");
    bool nonMinore = false;
    bool intero = false;
    QString cerca = testo.trimmed();
    if (tasto == QLatin1String("F1")) {
        QString valore = testo, tipo = s("PRODUT"), filtro, lista = s("H-PRO"), ord = s(" order by descriz"),
                confronto = s("UGUALE"), finestra;
        int catalogo = 0, unifica = 0;
        // The lookup starts from the text already typed; a cancelled or empty choice ends the
        // search before any article is read.
        const QString produttore =
            lookup::RICERCAanagrafiche(s("descriz"), valore, tipo, filtro, lista, ord, catalogo, unifica, confronto, finestra);
        if (produttore.isEmpty() || produttore == articles::ANNULLATO)
            return {};
        // The articles of that producer: its code whole, not the codes that begin with it.
        cerca = produttore.trimmed();
        campo = s("CODICEPRO");
        intero = true;
    } else if (tasto == QLatin1String("F2")) {
        campo = s("DESCRIZ");
    } else if (tasto == QLatin1String("F3")) {
        campo = s("AUTORE");
    } else if (tasto == QLatin1String("F6")) {
        campo = s("CODICECASA");
        // Without TASTOF6univoco the test becomes >=, so the list runs on past the typed code;
        // sorting by CODICECASA puts the nearest codes first.
        nonMinore = !ctx().TASTOF6univoco;
        ordine = s(" ORDER BY CODICECASA, DESCRIZ, VOLUME");
    } else if (tasto == QLatin1String("F8")) {
        campo = s("ARGOME");
    } else {
        return {};
    }
    articles::RichiestaLista r;
    r.NOMEFORM = s("HELP-ART");
    if (tasto == QLatin1String("F8")) {
        r.intestazioni = s("Codice|Codicecasa|Prod.|Descrizione|Utilizzato per|Prezzo|Giacenza");
        r.larghezze = {10, 15, 5, 40, 40, 7, 7};
        r.campi = s("codice|codicecasa|codicepro|descriz|argome|prezzo|GIACENZA");
    } else {
        r.campi = articles::VEDElistino(1);
        if (ctx().VISUALIZZAdatilibro) {
            r.intestazioni = s("Codice|Codicecasa|Prod.|Descrizione|Vol|Autore|Prezzo|Giacenza");
            r.larghezze = {10, 13, 5, 30, 4, 15, 10, 8};
        } else {
            r.intestazioni = s("Codice|Codicecasa|Prod.|Descrizione|Prezzo|Giac.");
            r.larghezze = {10, 13, 5, 50, 7, 7};
        }
        r.tipiCampi = QStringList(9, s("C"));
    }
    r.campoRitorno = s("CODICE");
    r.ripete = false;
    // Typing "ros" under F2 gives substr(DESCRIZ, 1, 3) = "ros", compared without regard to case.
    // Blank text gives length 0, so an empty prefix equals an empty text and every article with a
    // non-null field matches. Only the column name and the length enter the SQL; the text itself
    // is bound as a parameter.
    const QString prefisso = intero ? campo : s("substr(%1, 1, %2)").arg(campo).arg(cerca.size());
    r.sql = s(" select ") + articles::elencoSelect(r.campi) + s(" FROM vlm_art WHERE ") + prefisso +
            (nonMinore ? s(" >= ?") : s(" = ?")) + s(" COLLATE JETNOCASE") + ordine;
    r.parametri = {cerca};
    qtapp::Clessidra clessidra;
    r.righe = articles::contaRighe(articles::archivio(), r.sql, r.parametri);
    if (r.righe == 0) {
        clessidra.fine();
        articles::nessunArticoloTrovato();
        return {};
    }
    // A single match skips the list: the same query, wrapped as a subquery, yields its CODICE, and
    // a null one comes back as CAMPONULLO, which callers can tell from the empty "nothing found".
    if (r.righe == 1) {
        const QVariant c = articles::archivio().scalar(s("SELECT CODICE FROM (") + r.sql + s(") LIMIT 1"), r.parametri);
        return c.isNull() || !c.isValid() ? articles::CAMPONULLO : c.toString();
    }
    clessidra.fine();
    r.titolo = s("articoli");
    r.apertura = s(" (");
    const QString scelto = articles::mostraLista(std::move(r));
    return scelto;
}

} // namespace velmo::orders
