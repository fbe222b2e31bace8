/*
 * Holds the option tables of two settings tabs and the two rules that apply them. A stored field
 * goes through opzioneMostrata to become the index of the button to select; on saving,
 * valoreSalvato turns the selected index back into a value. Both work from the table entry alone,
 * so a new switch is a new row rather than new code. In the two-option rows `altro` equals the
 * value of the option that `provata` does not name, and a new row must keep that for the choice to
 * survive a save and a reload.
 */
#include "company/interruttori.h"

namespace velmo::company {

namespace {

// Builds a true/false switch whose first option is true. With `provata` 0, the save writes true
// for index 0 and false for anything else, including no selection.
Interruttore si_no(const char* campo, const char* cornice, const char* si, const char* no, int seNull) {
    return {campo, false, cornice, {{si, "Si", true}, {no, "No", false}}, seNull, Lettura::Esatta, 0, false};
}

// The same for fields that hold the texts "S" and "N". With the default exact reading a stored "s"
// selects neither option; a row that must accept it passes MaiuscoloS, as HELP1ART does.
Interruttore sn(const char* campo, const char* cornice, Opzione s, Opzione n, int seNull,
                Lettura l = Lettura::Esatta) {
    return {campo, false, cornice, {std::move(s), std::move(n)}, seNull, l, 0, QStringLiteral("N")};
}

// These are set up when the program starts, while the tables that copy them are built at the first
// call of their function. That call must therefore not come from another file's static
// initializer, where S and N could still be empty.
const QVariant S = QStringLiteral("S");
const QVariant N = QStringLiteral("N");

} // namespace

const std::vector<Interruttore>& interruttoriParametri() {
    // The order inside each row matters, since indexes refer to it. AVVIGIAC tests option 1: "No"
    // saves "N", and "Si" or no selection saves "S". DECIPREZZO also tests option 1, so 4 is
    // written when its second button is selected and 2 otherwise. DECIQUA has three options and
    // `provata` -1, so the selected button's own value is written: index 2 saves 4.
    static const std::vector<Interruttore> t = {
        {"VENDITASOTTOCOSTO", false, "Vendita sottocosto",
         {{"optsottocostoSI", "Avvisa", true}, {"optsottocostoNO", "Non avvisare", false}}, 0, Lettura::Esatta, 0, false},
        {"avvisascorta", false, "Vendita articoli sottoscorta",
         {{"optscortaavv", "Avvisa", true}, {"optscortanon", "Non avvisare", false}}, 0, Lettura::Esatta, 0, false},
        {"AVVIGIAC", false, "Giacenza: Avvisa se minore di zero", {{"optgiasi", "Si", S}, {"optgiano", "No", N}}, 1,
         Lettura::MaiuscoloS, 1, S},
        sn("VENDITAPREZZO0", "Vendita con prezzo 0", {"OPTPRE0SI", "Avvisa", S}, {"OPTPRE0NO", "Non avvisare", N}, 1),
        sn("VENDITAVELOCEBC", "Scarico veloce barcode", {"velocesi", "Si", S}, {"veloceno", "No", N}, 1),
        sn("VENDITAVELOCEBCABB", "Scarico veloce barcode articoli di edicola",
           {"VELOCESIEDI", "Si (scarica sempre ultima uscita)", S}, {"VELOCENOEDI", "No (richiedi uscita)", N}, 1),
        sn("inputcolli", "Test input colli", {"collisi", "Si", S}, {"collino", "No", N}, 1),
        sn("SCODE", "Sconto defiscalizzato", {"optscodefsi", "Si", S}, {"optscodefno", "No", N}, 1),
        sn("tipoprezzo", "Prezzi iva compresa", {"Optivacomsi", "Si", S}, {"optivacompno", "No", N}, 1),
        sn("HELP1ART", "Ricerca articoli, finestra con 1 articolo", {"OPT1si", "Si Visualizza help", S},
           {"OPT1no", "No", N}, 1, Lettura::MaiuscoloS),
        {"helpcli", false, "Tabella clienti su", {{"optcli1", "1 riga", 1}, {"optcli2", "2 righe", 2}}, 1, Lettura::Uno,
         0, 2},
        {"TIPOF6", false, "Utilizzo Tasto F6 univoco", {{"UNIVOCOSI", "SI", true}, {"UNIVOCONO", "No", false}}, 1,
         Lettura::Esatta, 0, false},
        {"codiceclifornum", false, "Codifica automatica clienti e fornitori",
         {{"OPTclifornum", "Numerica", true}, {"OPTcliforalfa", "Alfanumerica", false}}, 0, Lettura::Esatta, 0, false},
        {"GENCODICEART", false, "Generazione codice interno articolo",
         {{"optAUTO", "Generico", QStringLiteral("A")}, {"optPROD", "Da produttore", QStringLiteral("P")}}, 0,
         Lettura::Esatta, 0, QStringLiteral("P")},
        {"TIPOAUTORD", false, "Generazione ordini da prenotazioni",
         {{"genordAUT", "Automatica", QStringLiteral("A")}, {"genordMAN", "Manuale", QStringLiteral("M")}}, 1,
         Lettura::Esatta, 0, QStringLiteral("M")},
        {"STAORDCODCASA", false, "Codicecasa negli ordini",
         {{"ordgen", "Generico", QStringLiteral("G")}, {"ordspe", "Specifico", S}}, 1, Lettura::GPrimo, 1,
         QStringLiteral("G")},
        {"giaottprev", false, "Giacenza ottimale nei preventivi",
         {{"preottsi", "Si (Aggiorna)", true}, {"preottno", "Non aggiorna", false}}, 0, Lettura::FalsoSecondo, 0, false},
        si_no("stampaqualita", "Stampa di qualità", "optstaqualsi", "optstaqualno", 0),
        si_no("STAMPACORNICI", "Stampa cornici", "optstacorsi", "optstacorno", 1),
        sn("testsir", "Stampa intestazione", {"optstaintsi", "Si", S}, {"optstaintno", "No", N}, 0),
        {"tipocodsta", false, "Tipo codice da stampare",
         {{"opttipcodart", "Articolo", QStringLiteral("A")}, {"opttipcodcod", "Codicecasa", QStringLiteral("C")}}, 0,
         Lettura::Esatta, 0, QStringLiteral("C")},
        sn("prezzoinbo", "Stampa prezzo in DDT", {"optstaddtsi", "Si", S}, {"optstaddtno", "No", N}, 1),
        si_no("STAMPATOTQUA", "Stampa totale quantità", "optstaquasi", "optstaquano", 1),
        {"stasconto", false, "Stampa totale sconto in fattura",
         {{"OPTstampa", "Stampa", 1}, {"OPTnoStampa", "Non Stampa", 2}}, 1, Lettura::Uno, 0, 2},
        sn("opergi", "Righe da stampare nella ricevuta", {"Opttutte", "Tutte", S},
           {"optmodificate", "Quelle del giorno", N}, 0),
        {"DECIPREZZO", false, "Decimali prezzo", {{"optdecipre2", "2", 2}, {"optdecipre4", "4", 4}}, 1,
         Lettura::Esatta, 1, 2},
        {"DECIQUA", false, "Decimali quantità",
         {{"OPTDECIQUA0", "0", 0}, {"OPTDECIqua2", "2", 2}, {"OPTDECIqua4", "4", 4}}, 1, Lettura::Esatta, -1, {}},
    };
    return t;
}

const std::vector<Interruttore>& interruttoriAltriDati() {
    // A logo switch is a si_no row with the Null option fixed at 1, so a company that never set it
    // sees "No".
    auto logo = [](const char* campo, const char* cornice, const char* si, const char* no) {
        Interruttore i = si_no(campo, cornice, si, no, 1);
        return i;
    };
    // The first option is not always the true or higher value: STAMPADATIDITTA stores "0" for "Si"
    // and "1" for "No", and ORDINIF8 stores false for its first button. TIPOPREZZOUSATO and ARTINV
    // carry true as second value, which places them in vlm_dittpara, so a reader of this table
    // must choose the record by that flag. The field name STA+RIGHE has a plus sign and needs
    // quotes in SQL.
    static const std::vector<Interruttore> t = {
        {"STAMPADATIDITTA", false, "Stampa dati dell'azienda in calce ai documenti",
         {{"optstasi", "Si", QStringLiteral("0")}, {"optstano", "No", QStringLiteral("1")}}, 0, Lettura::Esatta, 0,
         QStringLiteral("1")},
        // The sales-and-bookings window takes 1 for Null: the window shows that.
        {"TIPOSTAELENCO", false, "F8 suggerisci vendita:  Visualizza",
         {{"OPTstaORIZZ", "Solo giacenza", 0}, {"OPTstaverti", "Giac.,busta,disp.", 1}}, 1, Lettura::Esatta, 0, 1},
        {"NONIMPORTASOS", false, "Importazione dei clienti scolastico anno precedente",
         {{"OPTimposoSI", "Anagrafica e dati contabili", 0}, {"OPTimposoNO", "Solo anagrafica", 1}}, 0,
         Lettura::Esatta, 0, 1},
        {"prezzousato", false, "Prezzo da considerare per l'usato",
         {{"OPTusPRElis", "Il prezzo di listino", 0}, {"OPTusPREusa", "Il prezzo usato", 1}}, 0, Lettura::Esatta, 0, 1},
        {"AGGcogeACQ", false, "Aggiornamento contabile acquisti e resi",
         {{"AGGcoSEMPRE", "Sempre", QStringLiteral("0")}, {"AGGcoSOLODOC", "Solo se Fattura o NC", QStringLiteral("1")}},
         0, Lettura::Esatta, 0, QStringLiteral("1")},
        {"ORDINIF8", false, "Vendite e prenotazioni, suggerisci vendita: Visualizza",
         {{"optORDF8tut", "Ordini trasmessi e da trasmettere", false}, {"optORDF8ord", "Solo trasmessi", true}}, 1,
         Lettura::Esatta, 0, true},
        si_no("DICstampaRIC", "Firma per ricevuta in fattura", "optstaricSI", "optstaricNO", 0),
        {"CALCDISP", false, "Calcolo della disponibilità",
         {{"optdispGP", "Giacenza-Prenotazioni", true}, {"optdispGPO", "(Giacenza+ordini)-prenot.)", false}}, 0,
         Lettura::Esatta, 0, false},
        logo("LOGOFAT", "Logo in fattura", "logofatSI", "logofatNO"),
        logo("LOGODDT", "Logo DDT", "logoddtSI", "logoddtNO"),
        logo("LOGOPRE", "Logo preventivi", "logopreSI", "logopreNO"),
        logo("LOGORIC", "Logo ricevuta", "logoricSI", "logoricNO"),
        logo("LOGOORD", "Logo ordini", "logoordSI", "logoordNO"),
        logo("LOGOSAG", "Logo saggi", "logosagSI", "logosagNO"),
        logo("LOGOele", "Logo Elenchi", "logoelesi", "logoeleno"),
        {"STA+RIGHE", false, "Stampa descrizione articolo su due righe",
         {{"optdespiu", "Si, stampa su due righe", true}, {"optdesno", "No, tronca la descrizione", false}}, 0,
         Lettura::Esatta, 0, false},
        {"TIPOPREZZOUSATO", true, "Prezzo vendita usato",
         {{"optprelis", "Quello di listino", QStringLiteral("L")}, {"optprecon", "Quello del conto deposito", QStringLiteral("C")}},
         0, Lettura::Esatta, 0, QStringLiteral("C")},
        // The program takes "M" (never) for Null: the window shows that.
        {"ARTINV", true, "Visualizzazione articoli invisibili",
         {{"optinvgia", "Se giacenza<>0", QStringLiteral("G")}, {"optinvmai", "Mai", QStringLiteral("M")}}, 1,
         Lettura::Esatta, 0, QStringLiteral("M")},
        sn("AVVISANOADO", "Vendita non adottato: Avvisa", {"VEnoadoSI", "Si", S}, {"VEnoadoNO", "No", N}, 1),
        sn("aprinote", "Prenotazioni: In presenza di note nella scheda", {"optapri", "Apri note", S},
           {"optnonapri", "Non aprire note", N}, 1),
        {"ALLiNOTE", false, "Note corpo incolonnate alla",
         {{"optdes", "Descrizione", QStringLiteral("D")}, {"optart", "Articolo", QStringLiteral("A")}}, 1,
         Lettura::MaiuscoloD, 0, QStringLiteral("A")},
    };
    return t;
}

int opzioneMostrata(const Interruttore& i, const db::FieldValue& v) {
    // The readings that return inside the switch pick between options 0 and 1 and do not look at
    // seNull; it counts for Esatta alone. For helpcli, read with Uno, a stored 1 gives index 0,
    // and 2 or 7 gives index 1.
    switch (i.lettura) {
    case Lettura::MaiuscoloS:
        return v.str().toUpper() == QLatin1String("S") ? 0 : 1;
    case Lettura::MaiuscoloD:
        return v.str().toUpper() == QLatin1String("D") ? 0 : 1;
    case Lettura::Uno:
        return v.str() == QLatin1String("1") ? 0 : 1;
    case Lettura::GPrimo:
        // Unlike the two readings above that fold case, this one is case-sensitive: "g" selects
        // the second option.
        return v.str() == QLatin1String("G") ? 0 : 1;
    case Lettura::FalsoSecondo:
        // A Null field selects the first option here, like true; a stored false is needed for the
        // second.
        return !v.isNull() && !v.toBool() ? 1 : 0;
    case Lettura::Esatta:
        break;
    }
    // Must come before the loop, or a Null would be compared with the options as if it were a
    // stored value.
    if (v.isNull())
        return i.seNull;
    for (int k = 0; k < static_cast<int>(i.opzioni.size()); ++k) {
        const QVariant& o = i.opzioni[k].valore;
        // The type of the option's value, not that of the field, decides the comparison. Booleans
        // compare as booleans; numbers and texts compare by their text, so for DECIQUA a stored 2
        // matches "2" and gives index 1, while a stored 3 matches no option.
        const bool uguale = o.metaType().id() == QMetaType::Bool  ? v.toBool() == o.toBool()
                            : o.metaType().id() == QMetaType::Int ? (v.str() == o.toString())
                                                                  : v.str() == o.toString();
        if (uguale)
            return k;
    }
    // No button is to be selected. What a save then does depends on `provata`: DECIQUA keeps its
    // stored value, while an "S"/"N" row writes "N".
    return -1;
}

std::optional<QVariant> valoreSalvato(const Interruttore& i, int selezionata) {
    if (i.provata < 0) {
        // The range test also guards the index below. Nullopt tells the caller to leave the field
        // out of the save, which is different from writing an empty value.
        if (selezionata < 0 || selezionata >= static_cast<int>(i.opzioni.size()))
            return std::nullopt;
        return i.opzioni[selezionata].valore;
    }
    // For STAORDCODCASA, with `provata` 1, index 1 writes "S", and index 0 or -1 writes "G".
    return selezionata == i.provata ? i.opzioni[i.provata].valore : i.altro;
}

} // namespace velmo::company
