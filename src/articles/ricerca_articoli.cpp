/*
 * Turns a function key and a typed text into one query on VLM_ART and answers with the code of the
 * article found or picked. The key selects a Criterio, condizione() makes the WHERE clause and
 * appends the bound values, the ordering comes last, and elenca() chooses between a message, a
 * direct answer and the pick list. RICercatuttiform and ricercaComposizione share that path but
 * differ in matching, visibility and the handling of a single article. Producer and supplier
 * searches take two steps: the code chosen first becomes the exact value of the second search.
 */
#include "articles/ricerca_articoli.h"

#include "articles/codice_articolo.h"
#include "articles/lista.h"
#include "articles/ultima_ricerca.h"
#include "lookup/memoria.h"
#include "lookup/ricerca.h"
#include "lookup/ricerca_motore.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "util/edition.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <QHash>
#include <QPair>

namespace velmo::articles {

namespace {

// Inizia, Uguale and MaggioreUguale compare the start of the field or the whole of it, as `intero`
// tells condizione(); Esatto and Contiene ignore that argument. Inizia and Uguale give the same
// SQL, but RICercatuttiform keeps Inizia on the start of the field in the reduced edition too.
enum class Operatore { Inizia, Uguale, MaggioreUguale, Esatto, Contiene };

// campo and ordine are pasted into the SQL as they stand, so they must come from literals in the
// code, never from typed text.
struct Criterio {
    QString campo;
    Operatore op;
    QString ordine;
};

// The producer or supplier pick list of the lookups: the chosen code.
QString sceltaAnagrafica(const QString& tipo, const QString& campo, const QString& listaId, const QString& ordine,
                         const QString& testo) {
    QString valore = testo, t = tipo, filtro, lista = listaId, ord = ordine, modo = QStringLiteral("UGUALE"), finestra;
    int catalogo = 0, unifica = 0;
    return lookup::RICERCAanagrafiche(campo, valore, t, filtro, lista, ord, catalogo, unifica, modo, finestra);
}

QString produttore(const QString& testo) {
    return sceltaAnagrafica(QStringLiteral("PRODUT"), QStringLiteral("descriz"), QStringLiteral("H-PRO"),
                            QStringLiteral(" order by descriz"), testo);
}

QString fornitore(const QString& testo, bool composizione) {
    return sceltaAnagrafica(QStringLiteral("FORNIT"), composizione ? QStringLiteral("ragsoc") : QStringLiteral("RAGSOC"),
                            QStringLiteral("H-FOR"),
                            composizione ? QStringLiteral(" order by RAGSOC") : QStringLiteral(" order by RAGSOC "),
                            testo);
}

// Condition on one field with the value bound.
QString condizione(const Criterio& c, const QString& testo, QVariantList& parametri, bool intero) {
    // Each branch appends as many values as it writes question marks, in the same order.
    switch (c.op) {
    case Operatore::Contiene:
        parametri << lookup::modelloContiene(testo);
        return QStringLiteral(" where ") + c.campo + QStringLiteral(" LIKE ? ESCAPE '\\'");
    case Operatore::Esatto:
        parametri << testo;
        return QStringLiteral(" where ") + c.campo + QStringLiteral(" = ?");
    default: break;
    }
    const QString op = c.op == Operatore::MaggioreUguale ? QStringLiteral(">=") : QStringLiteral("=");
    // Whole field: ">=" with "Ma" lists everything from "Ma" to the end, "Zeta" included, not just
    // what begins with it. The text is bound untrimmed.
    if (intero) {
        parametri << testo;
        return QStringLiteral(" where ") + c.campo + QLatin1Char(' ') + op + QStringLiteral(" ?");
    }
    // The field begins with (or, for ">=", is from) the typed text.
    const QString t = testo.trimmed();
    // Length first, then text, as the question marks stand: "Ros " binds 3 and "Ros", so "Rossi"
    // is cut to "Ros" and matches. A blank text binds 0 and an empty string, which matches every
    // field that is not null.
    parametri << t.size() << t;
    return QStringLiteral(" WHERE substr(") + c.campo + QStringLiteral(", 1, ?) ") + op +
           QStringLiteral(" ? COLLATE JETNOCASE");
}

// Only "M" keeps invisible articles out; any other setting, the empty one too, lists those in stock.
QString visibilita() {
    if (ctx().ARTICOLIinvisibili == QLatin1String("M"))
        return QStringLiteral(" AND VLM_ART.INVISIBILE = 0 ");
    // The outer parentheses keep the OR inside the AND; without them an invisible article in stock
    // would match whatever was searched. With GIACENZA 1 such an article is listed, with 0 it is
    // not.
    return QStringLiteral(" AND ( VLM_ART.INVISIBILE = 0 or (VLM_ART.INVISIBILE <> 0 and GIACENZA >= 1 )) ");
}

// The four lists run in parallel by position, so a column is added or moved in all of them
// together.
struct Colonne {
    QString intestazioni;
    QString campi;
    QList<int> larghezze;
    QStringList tipi;
};

Colonne colonne(bool argomento, int listino) {
    // This layout has a fixed price field; `listino` counts only in the other one.
    if (argomento)
        return {QStringLiteral("Codice|Codicecasa|Prod.|Descrizione|Utilizzato per|Prezzo|Giacenza"),
                QStringLiteral("codice|codicecasa|codicepro|descriz|argome|prezzo|GIACENZA"),
                {10, 15, 5, 40, 40, 7, 7},
                {QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C"),
                 QStringLiteral("N"), QStringLiteral("N")}};
    return {intestazioniArticoli(), VEDElistino(listino), larghezzeArticoli(), tipiArticoli()};
}

// Runs the article query: one article without the list when allowed, otherwise the list.
QString elenca(const Colonne& col, const QString& condizione, const QVariantList& parametri, bool unoSenzaLista,
               bool impostaRipete) {
    db::Database& db = archivio();
    const QString sql =
        QStringLiteral(" select ") + elencoSelect(col.campi) + QStringLiteral(" FROM  VLM_ART ") + condizione;
    // Two rows are enough to tell none, one and several apart; the list then runs the same SQL
    // with the same values.
    db::Recordset primi = db.openRecordset(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") LIMIT 2"),
                                           parametri);
    if (primi.EOF_()) {
        nessunArticoloTrovato();
        return {};
    }
    // As with DAO recordsets, going to the last row first lets RecordCount tell 1 from 2.
    primi.MoveLast();
    if (primi.RecordCount() == 1 && unoSenzaLista) {
        primi.MoveFirst();
        const db::FieldValue c = primi[QStringLiteral("CODICE")];
        return c.isNull() ? CAMPONULLO : c.str();
    }
    primi.Close();
    RichiestaLista r;
    r.NOMEFORM = QStringLiteral("HELP-ART");
    r.intestazioni = col.intestazioni;
    r.larghezze = col.larghezze;
    r.campi = col.campi;
    r.campoRitorno = QStringLiteral("CODICE");
    r.tipiCampi = col.tipi;
    r.titolo = QStringLiteral("Archivio articoli");
    r.sql = sql;
    r.parametri = parametri;
    if (impostaRipete)
        r.ripete = false;
    const QString risposta = mostraLista(std::move(r));
    QCoreApplication::processEvents();
    return risposta;
}

} // namespace

void nessunArticoloTrovato() {
    // The message is answered with the ordinary pointer, not the hourglass of the search.
    const bool attesa = QGuiApplication::overrideCursor() != nullptr;
    // Qt stacks override cursors: the arrow is pushed over the hourglass and popped after the
    // message. `attesa` is read before the push and guards both calls, so they stay paired.
    if (attesa)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    MsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOKOnly);
    if (attesa)
        QGuiApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}

QString RICercatuttiform(const QString& tasto, const QString& testo, int listino) {
    const bool completa = util::currentEdition().isFull();
    const QString k = tasto.toUpper();
    if (k == QLatin1String("F10") && testo.contains(QLatin1Char('\'')) && completa) {
        MsgBox(QStringLiteral("Attenzione: Non è possibile effettuare ricerca su traccia utilizzando l'apostrofo."),
               dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        return {};
    }
    if (k == QLatin1String("F1"))
        return produttore(testo);
    if (k == QLatin1String("F7"))
        return fornitore(testo, false);

    const QString perDescrizione = QStringLiteral(" order by Descriz,VOLUME");
    // F6 on "12" in the full edition: Uguale lists codes beginning with "12", MaggioreUguale also
    // later ones such as "13", but not "11".
    Criterio c;
    if (k == QLatin1String("F1-PRO"))
        c = {QStringLiteral("CODICEPRO"), Operatore::Esatto, perDescrizione};
    else if (k == QLatin1String("F2"))
        c = {QStringLiteral("DESCRIZ"), Operatore::Inizia, perDescrizione};
    else if (k == QLatin1String("F3"))
        c = {QStringLiteral("AUTORE"), Operatore::Inizia, QStringLiteral(" order by AUTORE,Descriz,VOLUME")};
    else if (k == QLatin1String("F6"))
        c = {QStringLiteral("codicecasa"), ctx().TASTOF6univoco ? Operatore::Uguale : Operatore::MaggioreUguale,
             QStringLiteral(" order by codicecasa,Descriz,VOLUME")};
    else if (k == QLatin1String("F7-FOR"))
        c = {QStringLiteral("CODICEFO"), Operatore::Esatto, perDescrizione};
    else if (k == QLatin1String("F8"))
        c = {QStringLiteral("ARGOME"), completa ? Operatore::Contiene : Operatore::Esatto,
             QStringLiteral(" ORDER BY DESCRIZ,VOLUME")};
    else if (k == QLatin1String("F10"))
        c = {QStringLiteral("DESCRIZ"), Operatore::Contiene, QStringLiteral(" ORDER BY DESCRIZ,VOLUME")};
    else
        return {};

    QVariantList parametri;
    // The reduced edition compares "=" and ">=" on the whole field.
    QString where = condizione(c, testo, parametri, !completa && c.op != Operatore::Inizia);
    // Must precede the ordering, since no condition can follow ORDER BY. It holds no question
    // mark, so `parametri` still fits.
    if (completa)
        where += visibilita();
    where += c.ordine;
    // With HELPunarticolo set, a single article goes through the list too.
    return elenca(colonne(k == QLatin1String("F8"), listino), where, parametri, !ctx().HELPunarticolo, true);
}

// Unlike RICercatuttiform, this compares whole fields in either edition, adds no visibility
// condition and shows price list 1.
QString ricercaComposizione(const QString& tasto, const QString& testo) {
    const QString k = tasto.toUpper();
    QString valore = testo;
    const QString perDescrizione = QStringLiteral(" order by Descriz,VOLUME");
    Criterio c;
    if (k == QLatin1String("F1")) {
        // `valore` takes the chosen code while `testo` stays as typed; leaving the pick list ends
        // the search before anything is remembered.
        valore = produttore(testo);
        if (valore.isEmpty())
            return {};
        c = {QStringLiteral("CODICEPRO"), Operatore::Esatto, perDescrizione};
    } else if (k == QLatin1String("F7")) {
        valore = fornitore(testo, true);
        if (valore.isEmpty())
            return {};
        c = {QStringLiteral("CODICEFO"), Operatore::Esatto, perDescrizione};
    } else if (k == QLatin1String("F2")) {
        c = {QStringLiteral("DESCRIZ"), Operatore::MaggioreUguale, perDescrizione};
    } else if (k == QLatin1String("F3")) {
        c = {QStringLiteral("AUTORE"), Operatore::MaggioreUguale, perDescrizione};
    } else if (k == QLatin1String("F6")) {
        c = {QStringLiteral("codicecasa"), Operatore::Esatto, QStringLiteral(" order by codicecasa,Descriz,VOLUME")};
    } else if (k == QLatin1String("F8")) {
        c = {QStringLiteral("ARGOME"), Operatore::MaggioreUguale, QStringLiteral(" ORDER BY DESCRIZ,VOLUME")};
    } else if (k == QLatin1String("F10")) {
        c = {QStringLiteral("DESCRIZ"), Operatore::Contiene, QStringLiteral(" ORDER BY DESCRIZ,VOLUME")};
    } else {
        return {};
    }
    // The typed text is handed over, not the producer or supplier code, and before the query runs,
    // so a search without result is included.
    MEMORIZZAricerca(k, testo, false);
    QVariantList parametri;
    const QString where = condizione(c, valore, parametri, true) + c.ordine;
    return elenca(colonne(k == QLatin1String("F8"), 1), where, parametri, true, false);
}

QString RICERCAarticoloPerTasto(int tasto, const QString& testo, int listino) {
    // A second key marks a two-step search: 1 with producer "ABC" chosen goes on to F1-PRO with
    // "ABC". A number missing from the table gives an empty pair and the answer "".
    static const QHash<int, QPair<QString, QString>> chiavi{
        {1, {QStringLiteral("F1"), QStringLiteral("F1-PRO")}}, {2, {QStringLiteral("F2"), QString()}},
        {3, {QStringLiteral("F3"), QString()}},               {6, {QStringLiteral("F6"), QString()}},
        {7, {QStringLiteral("F7"), QStringLiteral("F7-FOR")}}, {8, {QStringLiteral("F8"), QString()}},
        {10, {QStringLiteral("F10"), QString()}},
    };
    const auto chiave = chiavi.value(tasto);
    if (chiave.first.isEmpty())
        return {};
    // For 1 and 7 the list number has no effect here, as RICercatuttiform returns before building
    // the columns; the second step uses `listino`.
    QString codice = RICercatuttiform(chiave.first, testo, (tasto == 1 || tasto == 7) ? 1 : listino);
    if (!chiave.second.isEmpty() && !codice.isEmpty())
        codice = RICercatuttiform(chiave.second, codice, listino);
    return codice;
}

QString ULTIMOarticoloinserito() {
    QString finestra = QStringLiteral("ARTICO"), tipo = QStringLiteral("INS"), modo = QStringLiteral("LEGGE");
    return lookup::ULTIMOinseritomodificato(finestra, tipo, modo, QString()).trimmed();
}

} // namespace velmo::articles
