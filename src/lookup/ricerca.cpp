/*
 * Turns a kind word into a lookup definition and hands it to the installed search engine.
 * RICERCAanagrafiche takes the definition from definizioneRicerca, lets its optional parts
 * overwrite the caller's variables, prepares the pick list's detail table and calls the engine
 * with pointers to those variables. The engine is held in one shared function object, which has to
 * be set through impostaMotoreRicerca before a lookup can succeed. The engine's special answers
 * are then reduced to plain text.
 */
#include "lookup/ricerca.h"

#include "lookup/helpanag.h"
#include "platform/context.h"
#include "platform/dialogs.h"

namespace velmo::lookup {

namespace {

// Created at first use and shared by the installer, the availability test and the lookup. It
// starts as an empty function, which is how a missing engine is recognised.
MotoreRicerca& motore() {
    static MotoreRicerca m;
    return m;
}

// Base layout of the coded lists: description first, then the code with width 0 and no heading,
// the code being the value returned. The order, filter and list identifier are left unset, so the
// caller's own values stay in force.
DefinizioneRicerca alt(const char* titolo) {
    DefinizioneRicerca d;
    d.titolo = QString::fromUtf8(titolo);
    d.campi = QStringLiteral("des|COD");
    d.larghezze = {50, 0};
    d.intestazioni = QStringLiteral("Descrizione");
    d.tabella = QStringLiteral("VLM_ALT");
    d.ritorno = QStringLiteral("cod");
    return d;
}

// The texts are read as UTF-8, which keeps headings such as "Città" intact. Like alt, it leaves
// the optional parts unset, and the rows table stays at its default until a kind changes it.
DefinizioneRicerca def(const char* titolo, const char* tabella, const char* campi, QList<int> larghezze,
                       const char* intestazioni, const char* ritorno) {
    DefinizioneRicerca d;
    d.titolo = QString::fromUtf8(titolo);
    d.tabella = QString::fromUtf8(tabella);
    d.campi = QString::fromUtf8(campi);
    d.larghezze = std::move(larghezze);
    d.intestazioni = QString::fromUtf8(intestazioni);
    d.ritorno = QString::fromUtf8(ritorno);
    return d;
}

} // namespace

// Comparison is case-sensitive, so "clienti" is not found while "CLIENTI" is. The result is built
// by value, so changing it does not affect the next lookup.
std::optional<DefinizioneRicerca> definizioneRicerca(const QString& tipo, const QString& listaId) {
    static const struct {
        const char* tipo;
        const char* titolo;
    } kAlt[] = {{"PAGAME", "modalità di pagamento"}, {"ZONE", "zone geografiche"}, {"UFFIVA", "uffici iva"},
                {"CAUSALI", "Causali contabili "},    {"ASPETTO", "aspetto dei beni"}, {"CODIVA", "codici iva"},
                {"BANCHE", "banche"},                 {"SERIG", "serigrafie"},         {"INTERMED", "intermediari"},
                {"GRUPPI", "gruppi merceologici"},    {"CATEG", "categorie merceologiche"},
                {"INSTALL", "installatori"},          {"AGENTI", "agenti"},            {"CORRELA", "correlazioni"},
                {"MATERIE", "materie"},               {"PORTO", "tipo spedizioni"},    {"DEPOSIT", "depositi"},
                {"NOTE", "Note Corpo"},        {"VETTORI", "vettori"},        {"DESTINAT", "destinatari merci"}};
    // Kinds that share the base layout and differ by title alone; one that needs other columns has
    // its own block below.
    for (const auto& a : kAlt)
        if (tipo == QLatin1String(a.tipo))
            return alt(a.titolo);

    if (tipo == QLatin1String("MASTRI")) {
        DefinizioneRicerca d = alt("Mastri");
        // Fields, widths and headings are replaced together because they match by position: des
        // 40, C1 5, COD 0.
        d.campi = QStringLiteral("des|C1|COD");
        d.larghezze = {40, 5, 0};
        d.intestazioni = QStringLiteral("Descrizione|Tipo");
        return d;
    }
    if (tipo == QLatin1String("SERIESTA")) {
        DefinizioneRicerca d = alt("serie stampati");
        d.campi = QStringLiteral("des|c1|c2|cod");
        d.larghezze = {45, 10, 8, 0};
        d.intestazioni = QStringLiteral("Descrizione|Fogli|Tipo");
        return d;
    }
    if (tipo == QLatin1String("DELEGATI")) {
        DefinizioneRicerca d = alt("delegati");
        d.campi = QStringLiteral("des|C16|C11|C13|COD");
        d.larghezze = {30, 20, 25, 25, 0};
        d.intestazioni = QStringLiteral("Rag.Soc./Cognome|Nome|Data di nascita|Luogo di nascita");
        // The one coded list here that sets its own list identifier, so whatever the caller passed
        // is overwritten with "H-ADEL".
        d.listaId = QStringLiteral("H-ADEL");
        return d;
    }

    if (tipo == QLatin1String("PRODUT"))
        return def("produttori", " vlm_pro ", "descriz|Citta|PIVA|fornitORE|fornitore2|Codice", {45, 25, 11, 25, 25, 0},
                   "Ragione sociale|Città|Partita Iva|Fornitore 1|Fornitore 2", "Codice");
    if (tipo == QLatin1String("FORNIT"))
        return def("fornitori", " vlm_fo ", "ragsoc|Citta|PIVA|telefono|Codice", {55, 25, 11, 25, 0},
                   "Ragione sociale|Città|Partita Iva|Telefono", "Codice");
    if (tipo == QLatin1String("CLIENTI")) {
        // With the setting "1" the list has five columns. Otherwise via, cf and RAGSOCAGG follow
        // the code with width 0 and no heading, so the titled columns are the same in both
        // layouts.
        if (ctx().RIGHEtabellaclienti == QLatin1String("1"))
            return def("clienti", " vlm_cl ", "ragsoc|Citta|PIVA|telefono|Codice", {55, 25, 11, 25, 0},
                       "Ragione sociale|Città|Partita Iva|Telefono", "Codice");
        return def("clienti", " vlm_cl ", "ragsoc|Citta|PIVA|telefono|Codice|via|cf|RAGSOCAGG", {55, 25, 11, 25, 0, 0, 0, 0},
                   "Ragione sociale|Città|Partita Iva|Telefono", "Codice");
    }
    if (tipo == QLatin1String("SOTTOC"))
        return def("conti", " vlm_con ", "descrizion|mastro|classifica|tipo|Codice", {35, 8, 20, 8, 0},
                   "Descrizione|Mastro|Classificazione|Tipo", "Codice");
    if (tipo == QLatin1String("CONTI")) {
        // The comma inside "Mastro,CODICE" passes unchanged into the SELECT: three parts split at
        // "|" become four columns, which the four widths match.
        DefinizioneRicerca d = def("sottoconti", " vlm_con ", "Descrizion|Tipo|Mastro,CODICE", {30, 10, 10, 0},
                                   "Descrizione|Tipo|Mastro", "CODICE");
        d.ordine = QStringLiteral(" order by descrizion");
        return d;
    }
    if (tipo == QLatin1String("SCUOLE")) {
        DefinizioneRicerca d = def("scuole", " vlm_sc ", "istituto|Corso|Citta|Telefono|CodiceISTI", {30, 30, 30, 30, 0},
                                   "Denominazione|Corso|Città|Telefono", "CODICEISTI");
        d.ordine = QStringLiteral(" order by istituto");
        return d;
    }
    if (tipo == QLatin1String("INSEGN")) {
        // The left joins keep a teacher whose school or subject has no matching record. Column
        // names shared by the joined tables, such as via and Citta, carry the table name so that
        // the query is not ambiguous.
        DefinizioneRicerca d = def(
            "insegnanti",
            " ( VLM_ins LEFT JOIN VLM_SC ON VLM_INS.SCUOLA1 = VLM_SC.CODICEISTI) LEFT JOIN VLM_ALT ON VLM_INS.MAT1 = VLM_ALT.COD",
            "Codice|co_no|vlm_ins.via|vlm_ins.Citta|mat1|vlm_alt.des|vlm_ins.scuola1|vlm_sc.istituto",
            {5, 25, 15, 15, 5, 15, 7, 15}, "Codice|Cognome e nome|Indirizzo|Citta|Cod.|Materia|Scuola", "CODICE");
        d.ordine = QStringLiteral(" order by co_no");
        return d;
    }
    if (tipo == QLatin1String("FIDELITY")) {
        // The card number is both the first column and the value returned, so no column of width 0
        // is needed.
        DefinizioneRicerca d = def("Fidelity Card", " VLM_fidel ", "fidelity|intestatario|Citta|telefono", {15, 35, 35, 15},
                                   "Fidelity|Intestatario|Citta|Telefono", "fidelity");
        d.ordine = QStringLiteral(" order by intestatario");
        return d;
    }

    // Operations.
    if (tipo == QLatin1String("01TCAR-F") || tipo == QLatin1String("01TCAR-D")) {
        // The list identifier changes only the title and headings; the table depends on the kind
        // word.
        const bool reso = listaId.toUpper() == QLatin1String("H-RES");
        const bool bolle = tipo == QLatin1String("01TCAR-D");
        DefinizioneRicerca d = def(
            reso ? "movimenti di reso" : "carico magazzino", bolle ? " vlm_01TB " : " vlm_01T ",
            "Utente|Clifor|nome|Fat|DataFat|BOLLA|DATABOLLA|differenza|OPERAZIONE", {8, 5, 30, 7, 10, 10, 10, 10, 0},
            reso ? "Utente|Codice|Ragione sociale|Nota C.|Data Nc|Ddt|Data ddt|Da pagare"
                 : "Utente|Codice|Ragione sociale|Fattura|Data Fat.|Ddt|Data ddt|Da pagare",
            "OPERAZIONE");
        d.ordine = bolle ? QStringLiteral(" order by NOME,BOLLA") : QStringLiteral(" order by NOME,DATAFAT DESC ");
        // Both kinds carry the same marker, "01TCAR-D" included.
        d.filtro = QStringLiteral("01TCAR-F");
        // Must follow the choice of the main table: operations from vlm_01TB have their rows in
        // vlm_01cb, those from vlm_01T in vlm_01c.
        d.tabellaRighe = bolle ? QStringLiteral("vlm_01cb") : QStringLiteral("vlm_01c");
        return d;
    }
    if (tipo == QLatin1String("01TVEN-F") || tipo == QLatin1String("01TVEN-D") || tipo == QLatin1String("01TVEN-MAN")) {
        // "01TVEN-MAN" reads the same tables as "01TVEN-D"; only "01TVEN-F" goes to vlm_01T.
        const bool bolle = tipo != QLatin1String("01TVEN-F");
        DefinizioneRicerca d = def("vendite", bolle ? " vlm_01TB " : " vlm_01T ",
                                   "Utente|Clifor|nome|Fat|DataFat|BOLLA|DATABOLLA|differenza|OPERAZIONE|opefatdif",
                                   {8, 5, 30, 7, 10, 10, 10, 15, 0, 0},
                                   "Utente|Codice|Ragione sociale|Fattura|Data Fat.|Ddt|Data ddt|Da incassare", "OPERAZIONE");
        // VAL orders the note numbers by value, so 9 comes before 10; as texts "10" would come
        // first.
        d.ordine = bolle ? QStringLiteral(" order by VAL(BOLLA)") : QStringLiteral(" order by FAT ");
        // "01TVEN-D" leaves the caller's filter in force. The other two pass their own word, which
        // COSTRUISCEricerca turns into conditions on OPEFATDIF and FAT.
        if (tipo != QLatin1String("01TVEN-D"))
            d.filtro = tipo;
        d.tabellaRighe = bolle ? QStringLiteral("vlm_01cb") : QStringLiteral("vlm_01c");
        return d;
    }
    if (tipo == QLatin1String("01TNOTE")) {
        DefinizioneRicerca d = def("Reso vendite", " vlm_01T ", "Utente|Clifor|nome|Fat|DataFat|BOLLA|DATABOLLA|differenza|OPERAZIONE",
                                   {8, 5, 30, 7, 10, 10, 10, 15, 0},
                                   "Utente|Codice|Ragione sociale|Nota Cr|Data Nota|Ddt|Data ddt|Da incassare", "OPERAZIONE");
        d.ordine = QStringLiteral(" order by FAT ");
        // On the sales lists this marker makes the engine select TIPO 'NC' in place of 'VF'.
        d.filtro = QStringLiteral("01TNOTE");
        return d;
    }
    if (tipo == QLatin1String("01TSAG")) {
        // The operation's number is shown: it is what the shop looks for.
        DefinizioneRicerca d = def("saggi", " vlm_01T ", "Utente|Operazione|clifor|nome|Data", {8, 6, 8, 30, 10},
                                   "Utente|Oper.|Codice|Cognome e nome|Data", "OPERAZIONE");
        d.ordine = QStringLiteral(" order by NOME,data");
        return d;
    }
    if (tipo == QLatin1String("01TVEN-PF1") || tipo == QLatin1String("01TVEN-PF4") || tipo == QLatin1String("01TVEN-PF10") ||
        tipo == QLatin1String("01TVEN-F10") || tipo == QLatin1String("01TVEN-PF7")) {
        // The tenth field, tipo, is selected without a width or heading: nine widths are enough
        // because they have to cover the nine headings, not the fields.
        DefinizioneRicerca d = def("vendite", " vlm_01T ", "Utente|Operazione|DATA|nome|SCUOLA|CLASSE|SEZIONE|DIFFERENZA|ARTICP|tipo",
                                   {8, 5, 10, 35, 8, 6, 4, 10, 7},
                                   "Utente|Oper.|Data|Cliente|Scuola|Classe|Sez.|Da incass.|Prenot.", "OPERAZIONE");
        d.ordine = QStringLiteral(" order by NOME,data");
        // The other four kinds of this group leave the filter to the caller.
        if (tipo == QLatin1String("01TVEN-PF7"))
            d.filtro = QStringLiteral("01TVEN-PF7");
        return d;
    }
    if (tipo == QLatin1String("PREVEN-F")) {
        DefinizioneRicerca d = def("preventivi", " vlm_pr ", "Utente|Operazione|DATA|nome|ARTICV|TOTALEL|NOTEbuonoi|tipo",
                                   {8, 5, 10, 35, 8, 10, 30}, "Utente|Oper.|Data|Cliente|Quant.|Totale|Oggetto", "OPERAZIONE");
        d.ordine = QStringLiteral(" order by NOME,data");
        // The detail of a quotation is read from vlm_prc; with the default table it would look
        // among the rows of sales.
        d.tabellaRighe = QStringLiteral("vlm_prc");
        return d;
    }
    // Here the fields are separated by commas, so the engine sees a single part and passes it
    // whole to the SELECT: ten columns and ten widths, the last two without a heading.
    if (tipo == QLatin1String("H-COGE"))
        return def("movimenti contabili ", " vlm_01m ",
                   "operazione,cONTO,DATAINS,documento,DESCRIZIONE,SEZIONE,IMPORTODOC,nassegno,CONTO,tclifor",
                   {10, 8, 10, 10, 30, 8, 10, 15, 0, 0}, "Operazione|Conto|Data|Fattura|Descrizione|Sezione|Importo|Assegno",
                   "OPERAZIONE");
    // Reached by an unknown word; RICERCAanagrafiche tells the user about it.
    return std::nullopt;
}

// Replaces whatever engine was set before; an empty function leaves the lookup without one.
void impostaMotoreRicerca(MotoreRicerca m) { motore() = std::move(m); }

bool haMotoreRicerca() { return static_cast<bool>(motore()); }

QString RICERCAanagrafiche(const QString& campoRicerca, QString& valore, QString& tipo, QString& filtro, QString& listaId,
                           QString& ordine, int& catalogo, int& unificaCodice, QString& modoConfronto,
                           QString& codiceFinestra) {
    // Looked up before anything is changed, so an unknown kind leaves the caller's variables as
    // they were.
    const std::optional<DefinizioneRicerca> d = definizioneRicerca(tipo, listaId);
    if (!d || d->campi.isEmpty()) {
        MsgBox(QStringLiteral("Tipo ricerca non definito."), dialogs::vbOKOnly);
        return {};
    }
    // Only the parts that the kind defines replace the caller's values. This happens before the
    // engine test, so the variables may have changed even when the search turns out to be
    // unavailable.
    if (d->ordine)
        ordine = *d->ordine;
    if (d->filtro)
        filtro = *d->filtro;
    if (d->listaId)
        listaId = *d->listaId;
    if (!motore()) {
        MsgBox(QStringLiteral("Attenzione: ricerca non disponibile."), dialogs::vbOKOnly);
        return {};
    }
    // Set before the engine runs, because the engine itself opens the pick list. The default is
    // written too, which replaces the table of an earlier lookup.
    helpanag().TABELLAdettaglio = d->tabellaRighe;

    // The values are matched to the members of ArgomentiRicerca by position, so a member added or
    // moved there must be added or moved here. The pointers lead to the caller's variables and are
    // used during the call; the other texts are copies the engine can rewrite freely.
    ArgomentiRicerca a{&listaId, d->titolo, campoRicerca, d->campi, d->intestazioni, &ordine, d->tabella, d->larghezze,
                       &valore, d->ritorno, {}, &catalogo, QString(), &unificaCodice, &filtro, &modoConfronto,
                       &codiceFinestra};
    const QVariant risposta = motore()(a);
    // An invalid or null answer, as after an error, becomes an empty text.
    const QString testo = risposta.isValid() && !risposta.isNull() ? testoValore(risposta) : QString();
    // The "nothing found" mark becomes "" as well, so the caller cannot tell it from a cancelled
    // list. "CAMPONULLO" passes through unchanged.
    if (testo == QLatin1String("_.:.:.:_"))
        return {};
    return testo;
}

} // namespace velmo::lookup
