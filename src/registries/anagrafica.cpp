/*
 * Loads, creates, saves and deletes customer and supplier records with one set of functions for
 * both. A TipoAnagrafica supplies the table, the letter and the texts, and a list of Campo ties
 * each column to a form box with one rule for showing it and one for saving it. schedaDaRecord
 * fills a Scheda from that list and salvaAnagrafica writes it back through valoreDaSalvare.
 * nuovaAnagrafica inserts little more than a code, so its nuovoInserito and codiceProvvisorio have
 * to be carried to the save, which completes the row and may replace the code.
 */
#include "registries/anagrafica.h"

#include "lookup/codici.h"
#include "lookup/controlli.h"
#include "lookup/memoria.h"
#include "lookup/nuovicodici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/vb.h"
#include "registries/archivio.h"
#include "registries/codici_numerici.h"
#include "registries/servizi.h"
#include "registries/tabelle_codici.h"
#include "registries/testate.h"
#include "util/edition.h"
#include "util/password_hash.h"

#include <cmath>

namespace velmo::registries {

namespace {

// Customer side of the shared functions. msgRifiutoArticoli is not set here, and
// rifiutoEliminazione takes its being empty as the sign to skip the article check, so a text put
// here would make customers subject to it.
TipoAnagrafica creaClienti() {
    TipoAnagrafica t;
    t.parte = Parte::Clienti;
    t.tabella = QStringLiteral("vlm_cl");
    t.lettera = QStringLiteral("C");
    t.nomeFinestra = QStringLiteral("frmClienti");
    t.idPosizione = QStringLiteral("CLIENTI");
    t.titolo = QStringLiteral("Clienti");
    t.titoloScheda = QStringLiteral("Clienti - ");
    t.titoloVuoto = QStringLiteral("Archivio Clienti");
    t.tipoRicerca = QStringLiteral("CLIENTI");
    t.contestoRicerca = QStringLiteral("H-CLI");
    t.modiConsegna = {QStringLiteral("NUOVOCLIENTE")};
    // percorsoConsegna puts the current user's name in front of this, so each user has a separate
    // handover file.
    t.fileConsegna = QStringLiteral("INSCLIENTE");
    t.idUltimoLegge = QStringLiteral("client");
    t.idUltimoScrive = QStringLiteral("CLIENT");
    t.tipoProposta = QStringLiteral("clienti");
    t.tipoNumerico = QStringLiteral("clienti");
    t.tipoMnemonico = QStringLiteral("clienti");
    // Keep this in capitals: salvaAnagrafica compares it with the code turned to upper case, and a
    // lower-case letter here would never match. The match keeps the generic party's data from
    // being copied over document headers.
    t.generico = QStringLiteral("CL-GE");
    t.chiamantePrivacy = QStringLiteral("FRMCLIENTI");
    t.codiceEtichetta = QStringLiteral("ANAG-CL");
    t.schedaMagazzino = QStringLiteral("SCHECLI");
    t.msgCodiceLungo = QStringLiteral("Il codice cliente non può superare i 5 caratteri.");
    t.msgNonCodificato = QStringLiteral("Attenzione: Cliente non codificato.");
    // The text ends inside an open bracket on purpose: nuovaAnagrafica appends the trimmed code
    // and ")." to it, so for the code ROSSI it closes as "(codice ROSSI).".
    t.msgConfermaNuovoCodice =
        QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo cliente (codice ");
    t.msgConfermaNuovo = QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo cliente.");
    t.msgDuplicatoConferma = QStringLiteral("Attenzione codice già inserito.");
    t.msgDuplicatoPiva = QStringLiteral("Attenzione: Codice già inserito.");
    t.msgTitoloNote = QStringLiteral("Note relative al cliente ");
    t.msgRifiutoMagazzino = QStringLiteral("Annullamento impossibile: Cliente movimentato (movimenti di magazzino).");
    t.msgRifiutoContabile = QStringLiteral("Annullamento impossibile: cliente movimentato (movimenti contabili).");
    t.msgConfermaElimina = QStringLiteral("Cliccare sul pulsante Si per confermare l'eliminazione del codice cliente ");
    // %1 takes the party's code through arg() when the save finds the row gone.
    t.msgEliminataAltrove = QStringLiteral(
        "Attenzione: il cliente %1 non è più in archivio (eliminato da un'altra postazione).");
    t.nomeSoggetto = QStringLiteral("cliente");
    return t;
}

// Supplier side. Beyond the texts it differs in behaviour at two points: two handover words are
// accepted instead of one, and msgRifiutoArticoli is set, which makes rifiutoEliminazione refuse a
// supplier that articles still refer to.
TipoAnagrafica creaFornitori() {
    TipoAnagrafica t;
    t.parte = Parte::Fornitori;
    t.tabella = QStringLiteral("vlm_fo");
    t.lettera = QStringLiteral("F");
    t.nomeFinestra = QStringLiteral("frmFornitori");
    t.idPosizione = QStringLiteral("FORNITORI");
    t.titolo = QStringLiteral("Fornitori");
    t.titoloScheda = QStringLiteral("Fornitori - ");
    t.titoloVuoto = QStringLiteral("Archivio Fornitori");
    t.tipoRicerca = QStringLiteral("FORNIT");
    t.contestoRicerca = QStringLiteral("H-FOR");
    t.modiConsegna = {QStringLiteral("NUOVOFORNIT"), QStringLiteral("NUOVOFORNITORE")};
    t.fileConsegna = QStringLiteral("INSFORNIT");
    t.idUltimoLegge = QStringLiteral("fornit");
    t.idUltimoScrive = QStringLiteral("fornit");
    t.tipoProposta = QStringLiteral("fornitori");
    t.tipoNumerico = QStringLiteral("FORNITORI");
    t.tipoMnemonico = QStringLiteral("fornitori");
    t.generico = QStringLiteral("GEN");
    // The print window takes the supplier's data for the notice by this caller code.
    t.chiamantePrivacy = QStringLiteral("FRMFORNITORI");
    t.codiceEtichetta = QStringLiteral("ANAG-FO");
    t.schedaMagazzino = QStringLiteral("SCHEFOR");
    t.msgCodiceLungo = QStringLiteral("Il codice del fornitore non può superare i 5 caratteri.");
    t.msgNonCodificato = QStringLiteral("Attenzione: Fornitore non codificato.");
    t.msgConfermaNuovoCodice =
        QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo fornitore (codice ");
    t.msgConfermaNuovo = QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo fornitore.");
    t.msgDuplicatoConferma = QStringLiteral("Attenzione: Codice già inserito.");
    t.msgDuplicatoPiva = QStringLiteral("Attenzione: Codice già inserito.");
    t.msgTitoloNote = QStringLiteral("Note relative al fornitore ");
    t.msgRifiutoMagazzino = QStringLiteral("Annullamento impossibile: Fornitore movimentato (movimenti di magazzino).");
    t.msgRifiutoContabile = QStringLiteral("Annullamento impossibile: Fornitore movimentato (movimenti contabili).");
    t.msgRifiutoArticoli = QStringLiteral("Annullamento impossibile: Fornitore con articoli inseriti.");
    t.msgConfermaElimina =
        QStringLiteral("Cliccare sul pulsante Si per confermare l'eliminazione del codice fornitore ");
    t.msgEliminataAltrove = QStringLiteral(
        "Attenzione: il fornitore %1 non è più in archivio (eliminato da un'altra postazione).");
    t.nomeSoggetto = QStringLiteral("fornitore");
    return t;
}

// Builds the column list that drives both loading and saving, so a column left out is neither
// shown nor written. Each entry gives the column, the box name, the show rule, the save rule, the
// code table of a combo and the typing rule. The box name is the key into Scheda: it must be the
// same here, in the form and in the functions below that read a box directly. Customers and
// suppliers share the first block and differ in a few save rules and in the box for the discount.
std::vector<Campo> creaCampi(Parte parte, bool completa) {
    const bool cl = parte == Parte::Clienti;
    std::vector<Campo> c{
        {QStringLiteral("ragsoc"), QStringLiteral("Txtdescriz")},
        {QStringLiteral("via"), QStringLiteral("TXTVIA")},
        {QStringLiteral("cap"), QStringLiteral("TXTCAP"), Mostra::Cap, cl ? Salva::CapNumero : Salva::CapSeNumero},
        {QStringLiteral("citta"), QStringLiteral("Txtcitta")},
        {QStringLiteral("prov"), QStringLiteral("Txtprov")},
        {QStringLiteral("iso"), QStringLiteral("txtiso"), Mostra::Iso},
        {QStringLiteral("piva"), QStringLiteral("Txtpiva")},
        {QStringLiteral("cf"), QStringLiteral("txtcodfisc")},
        {QStringLiteral("tipo"), QStringLiteral("Txttipo"), Mostra::Testo, cl ? Salva::Maiuscolo : Salva::Testo},
        {QStringLiteral("internet"), QStringLiteral("txtinternet")},
        {QStringLiteral("email"), QStringLiteral("Txtemail")},
        {QStringLiteral("nomeutente"), QStringLiteral("txtnomeutente")},
        {QStringLiteral("password"), QStringLiteral("txtpassword"), Mostra::Nascosto, Salva::Segreto},
        {QStringLiteral("telefono"), QStringLiteral("TXTTELefono")},
        {QStringLiteral("telefono2"), QStringLiteral("TXTTEL2")},
        {QStringLiteral("telefono3"), QStringLiteral("TXTTEL3")},
        {QStringLiteral("fax"), QStringLiteral("TXTfax")},
        {QStringLiteral("resp"), QStringLiteral("TXTRESP")},
        {QStringLiteral("telresp"), QStringLiteral("TXTTELRESP")},
        {QStringLiteral("celresp"), QStringLiteral("TXTCELRESP")},
        {QStringLiteral("note"), QStringLiteral("Txtnote")},
        {QStringLiteral("appunti"), QStringLiteral("txtnotemeMO")},
        {QStringLiteral("codage"), QStringLiteral("AGENTE"), Mostra::Combo, Salva::Combo, QStringLiteral("AG")},
        {QStringLiteral("codbanc"), QStringLiteral("BANCA"), Mostra::Combo, Salva::Combo, QStringLiteral("CB")},
        {QStringLiteral("codvett"), QStringLiteral("vettore"), Mostra::Combo, Salva::Combo, QStringLiteral("CV")},
        {QStringLiteral("codzona"), QStringLiteral("ZONA"), Mostra::Combo, Salva::Combo, QStringLiteral("CZ")},
        {QStringLiteral("codpaga"), QStringLiteral("PAGAMENTO"), Mostra::Combo, Salva::Combo, QStringLiteral("PA")},
        {QStringLiteral("coddest"), QStringLiteral("DESTINAZIONE"), Mostra::Combo, Salva::Combo, QStringLiteral("CD")},
        {QStringLiteral("sconto"), cl ? QStringLiteral("Txtsconto") : QStringLiteral("txtsco"), Mostra::Zero,
         Salva::NumeroOZero, {}, caselle::Regola::sconto().conSegno()},
        {QStringLiteral("magg"), QStringLiteral("txtmag"), Mostra::Zero, Salva::NumeroOVuoto, {}, caselle::Regola::percentuale().conSegno()},
        {QStringLiteral("saldo"), QStringLiteral("txtsaldo"), Mostra::Saldo, Salva::Mai},
        {QStringLiteral("cin"), QStringLiteral("TXTCIN")},
        {QStringLiteral("cc"), QStringLiteral("TXTCC")},
        {QStringLiteral("abi"), QStringLiteral("TXTABI")},
        {QStringLiteral("cab"), QStringLiteral("TXTCAB")},
        {QStringLiteral("iban"), QStringLiteral("txtiban")},
        {QStringLiteral("progord"), QStringLiteral("txtprogord"), Mostra::Testo, Salva::Numero, {}, caselle::Regola::numero()},
    };
    // These boxes exist in the full edition only. The last movement date is shown but has the save
    // rule Mai, so a save cannot overwrite it; the balance above is kept out in the same way.
    if (completa) {
        c.push_back({QStringLiteral("datainizio"), QStringLiteral("TXTDATAinizio"), Mostra::DataBreve, Salva::Data, {},
                     caselle::Regola::data().conAnnoCorto().senzaAnnoDiLavoro()});
        c.push_back({QStringLiteral("ultmovimentomaga"), QStringLiteral("txtultrapp"), Mostra::DataBreve, Salva::Mai});
    }
    // From here the lists part: these columns are asked of one table only, and an entry in the
    // wrong branch would put a column into the UPDATE of the other table too.
    if (cl) {
        c.push_back({QStringLiteral("ragsocagg"), QStringLiteral("txtragagg")});
        c.push_back({QStringLiteral("codiva"), QStringLiteral("ESENZIONE"), Mostra::Combo, Salva::Combo, QStringLiteral("CI")});
        c.push_back({QStringLiteral("listino"), QStringLiteral("Txtlist"), Mostra::Listino, Salva::Listino});
        c.push_back({QStringLiteral("trasporto"), QStringLiteral("Txttrasp")});
        c.push_back({QStringLiteral("fido"), QStringLiteral("txtfido"), Mostra::Importo, Salva::NumeroOVuoto, {}, caselle::Regola::importo()});
        if (completa) {
            c.push_back({QStringLiteral("status"), QStringLiteral("txtstatus"), Mostra::Testo, Salva::Maiuscolo});
            c.push_back({QStringLiteral("swift"), QStringLiteral("txtswift")});
        }
        c.push_back({QStringLiteral("docuesib"), QStringLiteral("Txtdocesi")});
        c.push_back({QStringLiteral("numedocu"), QStringLiteral("Txtnumdoc")});
        c.push_back({QStringLiteral("rilascda"), QStringLiteral("Txtrilda")});
        c.push_back({QStringLiteral("datarila"), QStringLiteral("TXTdatril"), Mostra::DataSistema, Salva::Data, {},
                     caselle::Regola::data().senzaAnnoDiLavoro()});
        c.push_back({QStringLiteral("cogric"), QStringLiteral("txtcogric")});
        c.push_back({QStringLiteral("nomric"), QStringLiteral("txtnomric")});
        c.push_back({QStringLiteral("cfric"), QStringLiteral("txtcfric")});
        c.push_back({QStringLiteral("daluna"), QStringLiteral("txtdatlug")});
        c.push_back({QStringLiteral("ubicazio1"), QStringLiteral("Txtubi1")});
        c.push_back({QStringLiteral("ubicazio2"), QStringLiteral("txtubi2")});
        c.push_back({QStringLiteral("ubicazio3"), QStringLiteral("txtubi3")});
        c.push_back({QStringLiteral("tipoacq"), QStringLiteral("txttiposogg"), Mostra::Testo, Salva::Maiuscolo});
    } else {
        c.push_back({QStringLiteral("tipoesp"), QStringLiteral("txttipesp")});
        c.push_back({QStringLiteral("nostrocodice"), QStringLiteral("TXTNOSCOD")});
        c.push_back({QStringLiteral("usacodfor"), QStringLiteral("CODICEdelfo"), Mostra::Spunta, Salva::Spunta01});
        c.push_back({QStringLiteral("prezziivainclusa"), QStringLiteral("chkprezzi"), Mostra::Spunta, Salva::SiNo});
        c.push_back({QStringLiteral("scontodefiscalizzato"), QStringLiteral("chkdefiscalizza"), Mostra::Spunta, Salva::SiNo});
    }
    return c;
}

// The queries select the constant 1, so a valid result means a row was found, whatever its columns
// hold.
bool esisteRiga(const QString& sql, const QVariantList& par) { return archivioDitta().scalar(sql, par).isValid(); }

// The value a box writes into its field; an invalid QVariant leaves the field as it is.
QVariant valoreDaSalvare(const Campo& c, const Scheda& s) {
    const QString testo = s.testo(c.box);
    auto numero = [](const QString& t) { return vb::CDbl(t); };
    switch (c.salva) {
    case Salva::Testo: return testo;
    case Salva::Maiuscolo: return testo.toUpper();
    // Customers: only the leading digits count, so "20121 MI" is stored as 20121. The number drops
    // leading zeros ("00184" becomes 184), which capConZeri puts back on loading.
    case Salva::CapNumero: {
        int n = 0;
        while (n < testo.size() && testo.at(n).isDigit())
            ++n;
        // No postcode typed stays none: 0 is no postcode a party could have.
        if (n == 0)
            return QVariant(QMetaType::fromType<qint64>());
        return qint64(testo.left(n).toLongLong());
    }
    // Suppliers: the whole text has to be numeric, otherwise the stored postcode is left alone.
    case Salva::CapSeNumero:
        if (!vb::IsNumeric(testo))
            return {};
        return qint64(std::llround(numero(testo)));
    // Differs from the two cases below only for an empty box, which is skipped instead of being
    // written as 0; any other text falls through to the same conversion.
    case Salva::NumeroOVuoto:
        if (testo.trimmed().isEmpty())
            return {};
        [[fallthrough]];
    case Salva::NumeroOZero:
    case Salva::Numero: {
        const double v = vb::IsNumeric(testo) ? numero(testo) : 0.0;
        // The credit limit is an amount, so it goes to the database as Currency; the other numbers
        // go as double.
        if (c.campo == QLatin1String("fido"))
            return vb::Currency::fromDouble(v).toVariant();
        return v;
    }
    // Text that is no valid date gives an invalid QVariant, so it never replaces the stored date.
    case Salva::Data: {
        const QDate d = vb::IsDate(testo) ? vb::parseDate(testo) : QDate();
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Salva::Listino: return listinoCorretto(testo);
    case Salva::Combo: return util::codiceVoce(testo);
    case Salva::SiNo: return s.spunta(c.box) != 0;
    case Salva::Spunta01: return s.spunta(c.box);
    // The box is always loaded empty (Mostra::Nascosto), so empty means "not retyped" and the
    // stored hash stays. Writing the empty text would replace the password at each save of the
    // form.
    case Salva::Segreto:
        if (testo.isEmpty())
            return {};
        return util::hashPassword(testo);
    // Shown only: the invalid value keeps the column out of the UPDATE.
    case Salva::Mai: return {};
    }
    return {};
}

} // namespace

// Tells whether the form was opened with one of the words that ask for the new code to be handed
// back. The whole word must match, in capitals or not.
bool TipoAnagrafica::consegna(const QString& daDove) const {
    for (const QString& m : modiConsegna)
        if (daDove.compare(m, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Built at the first call and kept for the whole run, so references to it can be held;
// tipoFornitori works alike.
const TipoAnagrafica& tipoClienti() {
    static const TipoAnagrafica t = creaClienti();
    return t;
}

const TipoAnagrafica& tipoFornitori() {
    static const TipoAnagrafica t = creaFornitori();
    return t;
}

// Gives the column list for a party type in the running edition. Each of the four combinations is
// built once and then left unchanged, so the returned reference stays good and repeated loads and
// saves cost nothing extra. The party type picks the first index, the edition the second.
const std::vector<Campo>& campi(const TipoAnagrafica& t) {
    // Built for the edition running; the reduced edition lacks a few boxes.
    static std::vector<Campo> cache[2][2];
    const int p = t.clienti() ? 0 : 1;
    const int e = util::currentEdition().isFull() ? 1 : 0;
    if (cache[p][e].empty())
        cache[p][e] = creaCampi(t.parte, e == 1);
    return cache[p][e];
}

// Puts back the zeros a postcode loses when stored as a number: "184" becomes "00184" and "9100"
// becomes "09100". Text of other lengths comes back as it is.
QString capConZeri(const QString& cap) {
    // Older archives hold 0 for a party saved without a postcode.
    if (cap.trimmed() == QLatin1String("0"))
        return {};
    if (cap.size() == 3)
        return QStringLiteral("00") + cap;
    if (cap.size() == 4)
        return QStringLiteral("0") + cap;
    return cap;
}

// Falls back to price list "1" for text that is not a number and for numbers above 6 other than 9:
// "7" becomes "1", while "6" and "9" stay. A good value returns as typed, so applying it twice, as
// a customer's save does, changes nothing more.
QString listinoCorretto(const QString& testo) {
    if (!vb::IsNumeric(testo))
        return QStringLiteral("1");
    const double n = vb::CDbl(testo);
    if (n > 6 && n != 9)
        return QStringLiteral("1");
    return testo;
}

// Fills a Scheda from the current record, box by box, as the show rules say. The party's code is
// not in the column list, so txtCodice is not set here; salvaAnagrafica reads it to find the row,
// and the caller has to put it in.
Scheda schedaDaRecord(const TipoAnagrafica& t, const db::Recordset& rs) {
    Scheda s;
    for (const Campo& c : campi(t)) {
        const db::FieldValue v = rs[c.campo];
        QString testo;
        switch (c.mostra) {
        case Mostra::Testo: testo = v.str(); break;
        case Mostra::Listino: testo = v.isNull() ? QStringLiteral("1") : v.str(); break;
        case Mostra::Zero: testo = v.isNull() ? QStringLiteral("0") : v.str(); break;
        case Mostra::Iso: testo = v.isNull() ? QStringLiteral("IT") : v.str(); break;
        case Mostra::Cap: testo = capConZeri(v.str()); break;
        case Mostra::Saldo: testo = vb::Format(v.cur(), QStringLiteral("0.00")); break;
        case Mostra::Importo: testo = v.isNull() ? QString() : vb::Format(v.cur(), QStringLiteral("0.00")); break;
        case Mostra::DataBreve: {
            // A missing date shows as blanks between the slashes, keeping the dd/mm/yy layout of
            // the box.
            const QDate d = v.date();
            testo = d.isValid() ? vb::Format(d, QStringLiteral("dd/mm/yy")) : QStringLiteral("  /  /  ");
            break;
        }
        case Mostra::DataSistema: {
            const QDate d = v.date();
            testo = d.isValid() ? d.toString(shortDateFormat()) : QString();
            break;
        }
        case Mostra::Combo:
            testo = lookup::CARICAdescrALT(v.str(), c.tip, false, false, false);
            // A code whose entry was deleted stays the party's until the user changes it.
            if (testo.isEmpty())
                testo = lookup::VOCEsconosciuta(v.str());
            break;
        // Tick boxes live in their own map, as 0 or 1; the continue avoids adding an empty text
        // under the same name.
        case Mostra::Spunta:
            s.spunte.insert(c.box, v.toInt() != 0 ? 1 : 0);
            continue;
        // Nothing of the stored password reaches the form; the empty text is what the save takes
        // as "unchanged".
        case Mostra::Nascosto: break;
        }
        s.testi.insert(c.box, testo);
    }
    return s;
}

// The table name cannot be a bound parameter and is put into the text; it comes from the two fixed
// types above, while the code is bound.
bool esisteAnagrafica(const TipoAnagrafica& t, const QString& codice) {
    return esisteRiga(QStringLiteral("SELECT 1 FROM %1 WHERE CODICE = ? LIMIT 1").arg(t.tabella), {codice});
}

// Saves the whole form. The checks that may ask the user come first, before the transaction opens,
// and an early return names the box to go back to in esito.box. The row is then found by the code
// it was loaded with, which may change in the same UPDATE. `scheda` and `codiceProvvisorio` are
// touched only after the commit, so a database error leaves the form as the user typed it and a
// second try starts from the same state.
Salvataggio salvaAnagrafica(const TipoAnagrafica& t, Scheda& scheda, bool nuovoInserito, bool& codiceProvvisorio,
                            int pivaMax) {
    Salvataggio esito;
    // 1. VAT number: the Italian check, for an Italian party only.
    if (!lookup::Verificapartitaiva(scheda.testo(QStringLiteral("Txtpiva"))) && pivaMax <= 11) {
        // Anything but Yes stops the save and leads back to the box. No is the default button, so
        // pressing Enter does not accept a wrong number.
        if (MsgBox(QStringLiteral("Attenzione: La partita iva inserita è errata, si vuole comunque continuare ?"),
                   dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes) {
            esito.box = QStringLiteral("Txtpiva");
            return esito;
        }
    }
    // 2. Buyer type (customers), supplier's code for the order files (suppliers).
    if (t.clienti()) {
        const QString tipoAcq = scheda.testo(QStringLiteral("txttiposogg"));
        if (!tipoAcq.isEmpty() && tipoAcq.toUpper() != QLatin1String("R") && tipoAcq.toUpper() != QLatin1String("U")) {
            MsgBox(QStringLiteral("Attenzione : Tipo soggetto acquirente non defnito in modo errato (valori ammissibili: "
                                  "R=Rivenditore,U=Utilizzatore)-"),
                   dialogs::vbOKOnly);
            esito.pagina = 3;
            esito.box = QStringLiteral("txttiposogg");
            return esito;
        }
    } else if (!scheda.testo(QStringLiteral("txttipesp")).isEmpty() && scheda.testo(QStringLiteral("TXTNOSCOD")).isEmpty()) {
        // Here the answers work the other way round from the VAT question: Yes goes back to fill
        // in the code, No carries on and saves without it.
        if (MsgBox(QStringLiteral("Attenzione: Per generare un file ordini è indispensabile inserire il codice cliente "
                                  "assegnato dal fornitore. Inserire il codice cliente ?"),
                   dialogs::vbYesNo | dialogs::vbInformation) == dialogs::vbYes) {
            esito.pagina = 2;
            esito.box = QStringLiteral("TXTNOSCOD");
            return esito;
        }
    }

    db::Database& db = archivioDitta();
    // All corrections go into a copy, handed back to the caller only once the row is committed.
    Scheda s = scheda;
    const QString codiceLetto = s.testo(QStringLiteral("txtCodice"));
    db::Transaction tr(db);
    // 3. The row: a party deleted meanwhile by another workstation is not written again.
    if (!esisteAnagrafica(t, codiceLetto)) {
        // Closes the transaction before the message, so the archive is not held while the dialog
        // waits for an answer.
        tr.commit();
        MsgBox(t.msgEliminataAltrove.arg(codiceLetto) + QStringLiteral(" I dati non sono stati salvati."),
               dialogs::vbExclamation);
        esito.esito = Salvataggio::Eliminata;
        return esito;
    }
    // 4. Definitive code of a party created with a provisional one.
    QString codice = codiceLetto;
    const QString nome = s.testo(QStringLiteral("Txtdescriz"));
    // A provisional code is replaced only when there is a name, since the mnemonic code is made
    // from it. The new code is drawn inside the transaction that writes it, so numbering and row
    // go together.
    if (codiceProvvisorio && !nome.isEmpty()) {
        if (ctx().CODIFICAnumerica) {
            codice = RIASSEGNAautocodicenumericoCLFO(t.tipoNumerico);
        } else {
            QString tipo = t.tipoMnemonico;
            codice = lookup::RIASSEGNAautocodiceCLFOPRO(tipo, nome, codiceLetto);
        }
    }
    // 5. Order number.
    if (!vb::IsNumeric(s.testo(QStringLiteral("txtprogord"))))
        s.testi.insert(QStringLiteral("txtprogord"), QStringLiteral("0"));
    // 6. A company's tax code is its VAT number.
    if (t.clienti() && s.testo(QStringLiteral("Txttipo")).toUpper() == QLatin1String("S") &&
        s.testo(QStringLiteral("txtcodfisc")).isEmpty())
        s.testi.insert(QStringLiteral("txtcodfisc"), s.testo(QStringLiteral("Txtpiva")));
    // Corrected in the copy as well as in the value saved, so the form shows the price list that
    // was really stored.
    if (t.clienti())
        s.testi.insert(QStringLiteral("Txtlist"), listinoCorretto(s.testo(QStringLiteral("Txtlist"))));

    // 7-8. The fields typed in the window; the balances are never among them.
    QStringList assegnazioni;
    QVariantList valori;
    // Only valid values enter the UPDATE. The two lists must grow together, since each "?" takes
    // its value by position.
    for (const Campo& c : campi(t)) {
        const QVariant v = valoreDaSalvare(c, s);
        if (!v.isValid())
            continue;
        assegnazioni << c.campo + QStringLiteral(" = ?");
        valori << v;
    }
    // The code changes in the same statement as the other fields. With the old code A and the new
    // one B, B is bound to SET and A, added last, to WHERE; binding the new code there would match
    // no row.
    if (codice != codiceLetto) {
        assegnazioni << QStringLiteral("CODICE = ?");
        valori << codice;
    }
    valori << codiceLetto;
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE CODICE = ?").arg(t.tabella, assegnazioni.join(QStringLiteral(", "))),
               valori);
    // 9. Document headers of a changed party.
    if (!nuovoInserito && codice.toUpper() != t.generico)
        AGGIORNAtestata(t.lettera, codice, nome, s.testo(QStringLiteral("TXTVIA")), s.testo(QStringLiteral("Txtcitta")),
                        s.testo(QStringLiteral("TXTCAP")));
    tr.commit();

    s.testi.insert(QStringLiteral("txtCodice"), codice);
    scheda = s;
    codiceProvvisorio = false;
    // 10. Last code of the user: a memory only; the save stands without it.
    try {
        // This runs after the commit, and a JetError is swallowed because it must not make a
        // completed save look failed.
        registraUltimo(t, nuovoInserito, codice);
    } catch (const JetError&) {
    }
    esito.esito = Salvataggio::Salvato;
    return esito;
}

// Copies the party into the vlm_alt table as a "CO" entry. It needs a 16-character tax code and
// the box chkduplica ticked; that box is not in the column list, so the caller has to set it in
// the Scheda. False means that nothing was added: a condition not met, the tax code already
// present, or no code available.
bool inserisceInstallatore(const Scheda& s) {
    const QString cf = s.testo(QStringLiteral("txtcodfisc"));
    if (cf.size() != 16 || s.spunta(QStringLiteral("chkduplica")) != 1)
        return false;
    db::Database& db = archivioDitta();
    db::Transaction tr(db);
    // The tax code is what identifies an entry here, so running this again for the same party adds
    // no second one.
    if (esisteRiga(QStringLiteral("SELECT 1 FROM vlm_alt WHERE TIP = 'CO' AND C12 = ? LIMIT 1"), {cf}))
        return false;
    // Drawn within the same transaction as the insert, so the code and its row are settled
    // together.
    const QString codice = ASSEGNAAUTOcodiceALT(QStringLiteral("CO"));
    if (codice.isEmpty())
        return false;
    QString zona = s.testo(QStringLiteral("ZONA"));
    // The values follow the column order, except that N1 is the literal 0 and takes none. The tax
    // code comes last, into C12, the column the check above searches.
    db.execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2, C3, C4, C5, C6, C8, C9, C10, N1, C11, C12) "
                              "VALUES ('CO', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"),
               {codice, s.testo(QStringLiteral("Txtdescriz")), s.testo(QStringLiteral("TXTVIA")),
                s.testo(QStringLiteral("TXTCAP")), s.testo(QStringLiteral("Txtcitta")), s.testo(QStringLiteral("TXTVIA")),
                s.testo(QStringLiteral("Txtpiva")), s.testo(QStringLiteral("TXTTELefono")), s.testo(QStringLiteral("TXTfax")),
                s.testo(QStringLiteral("txtinternet")), s.testo(QStringLiteral("Txtemail")),
                ESTRAEcodicelista(zona, false), cf});
    tr.commit();
    return true;
}

Inserimento nuovaAnagrafica(const TipoAnagrafica& t, const QString& codiceBox, bool modoConsegna) {
    Inserimento r;
    bool numerico = false;
    // A code of blanks is none: it would write a party no search can find.
    r.codice = codiceBox.trimmed().isEmpty() ? QString() : codiceBox;
    // Codes have at most five characters. Longer text is refused here because further down the
    // length is what tells a code from a tax number.
    if (codiceBox.size() >= 6) {
        MsgBox(t.msgCodiceLungo, dialogs::vbOKOnly);
        return r;
    }
    // The code of a new party where the box has none. With numeric coding it is the definitive
    // number at once, so that the code the window shows is the one stored; the mnemonic code
    // needs the name and is given at the save.
    auto proposta = [&] {
        if (!r.codice.isEmpty())
            return;
        // `numerico` records that the proposed code is already final, so that neither path below
        // leaves it marked as provisional.
        if (ctx().CODIFICAnumerica) {
            r.codice = RIASSEGNAautocodicenumericoCLFO(t.tipoNumerico);
            numerico = true;
        } else {
            r.codice = lookup::ASSEGNAcodiceclfopro(t.tipoProposta, QString());
        }
    };
    // Adds the row with its code, proposed where the box is empty, and the typed number: one
    // write with the numbering. False when the code is taken, said once nothing is held.
    auto aggiunge = [&](const QString& duplicato) {
        // The inner block ends the transaction before the message is shown, so the result has to
        // live outside it.
        bool preso = false;
        {
            db::Transaction tr(archivioDitta());
            proposta();
            // The check comes after the proposal, so a proposed code is tested just like a typed
            // one.
            preso = esisteAnagrafica(t, r.codice);
            if (!preso) {
                QString campi = QStringLiteral("CODICE");
                QString segni = QStringLiteral("?");
                QVariantList valori{r.codice};
                // The length decides the column: 11 characters are a VAT number, 16 a personal tax
                // code, stored in capitals. Text of another length is not written to the row.
                if (r.pivaDigitata.size() == 11) {
                    campi += QStringLiteral(", PIVA");
                    segni += QStringLiteral(", ?");
                    valori << r.pivaDigitata;
                } else if (r.pivaDigitata.size() == 16) {
                    campi += QStringLiteral(", CF");
                    segni += QStringLiteral(", ?");
                    valori << r.pivaDigitata.toUpper();
                }
                // The check above and the insert can still be overtaken by another workstation. A
                // duplicate key then counts as a taken code, with the same message; other errors
                // go on to the caller, with nothing committed.
                try {
                    archivioDitta().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.tabella, campi, segni),
                                       valori);
                    tr.commit();
                } catch (const JetError& e) {
                    // Another workstation inserted the same code after the check.
                    if (e.number() != jet::DuplicateKey)
                        throw;
                    preso = true;
                }
            }
        }
        if (preso) {
            MsgBox(duplicato, dialogs::vbOKOnly);
            return false;
        }
        r.nuovoInserito = true;
        return true;
    };

    QString tabella = t.tabella;
    QString a = lookup::RICHIESTAinserimento(tabella);
    r.codiceProvvisorio = false;
    // An answer of up to five characters is the code of a party to load, and nothing is inserted.
    // A longer one is a tax number for a new party: "12345678901" goes to pivaDigitata, `a` is
    // emptied and the insert below runs.
    if (!a.isEmpty()) {
        // The six-character mark is cut off first, because the length tests below must see only
        // the text after it. ".:.:.:ROSSI" leaves "ROSSI", a code to load; the mark alone leaves
        // nothing and leads to an insert.
        if (a.startsWith(QLatin1String(".:.:.:")))
            a = a.mid(6, 30);
        if (modoConsegna && a.size() >= 6 && a.size() <= 11)
            r.codiceProvvisorio = true;
        if (a.size() > 5) {
            r.pivaDigitata = a;
            a.clear();
        }
        if (a.isEmpty()) {
            if (!aggiunge(t.msgDuplicatoPiva)) {
                r.codiceProvvisorio = false;
                return r;
            }
            // A number from the numeric coding is final, so the mark set above for a handover has
            // to be taken off again.
            if (numerico)
                r.codiceProvvisorio = false;
            a = r.codice;
        }
        r.codice = a;
        r.carica = true;
        return r;
    }

    const QString domanda =
        r.codice.isEmpty() ? t.msgConfermaNuovo : t.msgConfermaNuovoCodice + r.codice.trimmed() + QStringLiteral(").");
    // No is the default button, so Enter alone does not create a party.
    if (MsgBox(domanda, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2) != dialogs::vbYes)
        return r;
    // Has to be read before aggiunge, which fills r.codice; afterwards a proposed code could not
    // be told from a typed one.
    const bool proposto = r.codice.isEmpty();
    if (!aggiunge(t.msgDuplicatoConferma))
        return r;
    // Only a proposed mnemonic code is provisional: a typed code is the user's choice and a
    // numeric one is already final.
    r.codiceProvvisorio = proposto && !numerico;
    r.carica = true;
    return r;
}

// Gives the first reason that forbids deletion, or an empty text if there is none: document
// headers, then accounting movements, then articles. The letter matters in the first two, since a
// customer and a supplier may share a code. Articles are searched without it, because CODICEFO is
// compared only for the type that has the message set.
QString rifiutoEliminazione(const TipoAnagrafica& t, const QString& codice) {
    if (esisteRiga(QStringLiteral("SELECT 1 FROM vlm_01t WHERE CLIFOR = ? AND TCLIFOR = ? LIMIT 1"), {codice, t.lettera}))
        return t.msgRifiutoMagazzino;
    if (esisteRiga(QStringLiteral("SELECT 1 FROM vlm_01m WHERE CONTO = ? AND TCLIFOR = ? LIMIT 1"), {codice, t.lettera}))
        return t.msgRifiutoContabile;
    if (!t.msgRifiutoArticoli.isEmpty() &&
        esisteRiga(QStringLiteral("SELECT 1 FROM vlm_art WHERE CODICEFO = ? LIMIT 1"), {codice}))
        return t.msgRifiutoArticoli;
    return {};
}

// Deletes one party and reports which of three ways it went. A refusal returns without a commit,
// with the reason in `messaggio` for the caller to show; no dialog opens while the transaction is
// held.
Eliminazione eliminaAnagrafica(const TipoAnagrafica& t, const QString& codice) {
    db::Database& db = archivioDitta();
    db::Transaction tr(db);
    Eliminazione e;
    // The checks again, with the archive held: a movement written meanwhile keeps the party.
    e.messaggio = rifiutoEliminazione(t, codice);
    if (!e.messaggio.isEmpty()) {
        e.esito = Eliminazione::Rifiutata;
        return e;
    }
    const int righe = db.execute(QStringLiteral("DELETE FROM %1 WHERE CODICE = ?").arg(t.tabella), {codice});
    tr.commit();
    // No row deleted means that the party was already gone, for instance removed from another
    // workstation.
    e.esito = righe > 0 ? Eliminazione::Eliminata : Eliminazione::Assente;
    return e;
}

// Writes the notes at once, apart from the save of the whole form; false means that no row has
// this code. The same column is in the list of creaCampi under txtnotemeMO, so the form's text has
// to be kept in step with what is written here.
bool salvaNote(const TipoAnagrafica& t, const QString& codice, const QString& testo) {
    return archivioDitta().execute(QStringLiteral("UPDATE %1 SET APPUNTI = ? WHERE CODICE = ?").arg(t.tabella), {testo, codice}) > 0;
}

// Path of the file that hands a code to the window that asked for it: for the user ANNA and
// customers the name is ANNAINSCLIENTE, in the program folder. A user name that does not make a
// plain file name gives an empty path, so nothing can be written outside that folder.
QString percorsoConsegna(const TipoAnagrafica& t) {
    const QString nome = ctx().UTENTEcorrente + t.fileConsegna;
    if (!files::isPlainName(nome))
        return {};
    return files::joinWin(ctx().PERCORSOprogramma, nome);
}

// False covers both an unusable file name and a failed write.
bool scriveConsegna(const TipoAnagrafica& t, const QString& codice) {
    const QString percorso = percorsoConsegna(t);
    return !percorso.isEmpty() && files::writeLine(percorso, codice);
}

// Remembers the last code inserted or changed, in two separate memories. The called function both
// writes and reads, as `modo` says, so "SCRIVE" here and "LEGGE" in leggiUltimo are what tell the
// two apart. Database errors are not caught here; salvaAnagrafica does that.
void registraUltimo(const TipoAnagrafica& t, bool inserito, const QString& codice) {
    QString finestra = t.idUltimoScrive;
    QString tipo = inserito ? QStringLiteral("INS") : QStringLiteral("MOD");
    QString modo = QStringLiteral("SCRIVE");
    lookup::ULTIMOinseritomodificato(finestra, tipo, modo, codice, QString(), QString(), QString(), false, QString());
}

// Reads back what registraUltimo stored, under the reading name of the type. `inserito` must be
// chosen as it was when writing, or the other memory is read.
QString leggiUltimo(const TipoAnagrafica& t, bool inserito, const QString& codiceBox) {
    QString finestra = t.idUltimoLegge;
    QString tipo = inserito ? QStringLiteral("INS") : QStringLiteral("MOD");
    QString modo = QStringLiteral("LEGGE");
    return lookup::ULTIMOinseritomodificato(finestra, tipo, modo, codiceBox, QString(), QString(), QString(), false,
                                            QString());
}

} // namespace velmo::registries
