// The members of the code-table editor: what each coded list keeps beside its code and
// description, and where the rest of the program reads it.
#include "registries/frmAliqu.h"
#include "registries/frmInsegnanti.h"
#include "registries/frmProduttori.h"
#include "registries/frmScuole.h"
#include "registries/frmTabella.h"
#include "util/commands.h"

#include <algorithm>

namespace velmo::registries {

namespace {

using T = TipoCampo;

// Fills the first four members of CampoTabella by position; the others keep the defaults of the
// type. The builders below start from this and then set what differs.
CampoTabella testo(const char* nome, const char* etichetta, const char* colonna, int lunghezza) {
    return CampoTabella{nome, etichetta, colonna, lunghezza};
}

// Takes the field by value and returns the changed copy, so that it can wrap testo() inside a
// braced list, as in tipo(testo("TXTCAP", ...), T::Cap), without a named variable. suggerito()
// works the same way.
CampoTabella tipo(CampoTabella c, TipoCampo t) {
    c.tipo = t;
    return c;
}

CampoTabella suggerito(CampoTabella c, const char* s) {
    c.suggerimento = s;
    return c;
}

// A rate in percent: a number, not below 0; `obbligo` refuses an empty or non-numeric box.
CampoTabella aliquota(const char* nome, const char* etichetta, const char* colonna, const char* messaggio) {
    // The positional values end at the obligation flag; the rule is not among them and is set on
    // the next line.
    CampoTabella c{nome, etichetta, colonna, 6, T::Numero, messaggio, true};
    c.regola = caselle::Regola::percentuale();
    return c;
}

// Address, postcode (which fills an empty town), town and zone of a firm or a person.
std::vector<CampoTabella> recapito(bool indirizzoDoppio) {
    CampoTabella via = testo("txtvia", "&Indirizzo", "c1", 30);
    // The doubled address puts its second part in "c4", which the other fields of this block leave
    // free (they use c1, c2, c3 and c11). Installers and agents ask for it; carriers and
    // consignees keep a single address in "c1".
    if (indirizzoDoppio) {
        via.tipo = T::Indirizzo;
        via.colonna2 = "c4";
    }
    // Four fields in this order: installatoriAgenti() counts on that number when it moves the web
    // site, so a field added here shifts its position there.
    return {via, tipo(testo("TXTCAP", "Ca&p", "c2", 5), T::Cap), tipo(testo("txtcitta", "Ci&ttà", "c3", 25), T::Citta),
            CampoTabella{"ZONA", "&Zona", "c11", 0, T::Zona, nullptr, false, nullptr, nullptr, nullptr, false}};
}

// Installers and agents share this list. They differ in two points: the tax code, which only
// installers have, and the place of the web site box. The columns are the same for both, since
// moving a field in the list does not change its column name.
std::vector<CampoTabella> installatoriAgenti(bool installatori) {
    std::vector<CampoTabella> c = recapito(true);
    c.push_back(testo("Txtpiva", "Partita i&va", "c5", 11));
    if (installatori) {
        // Inserted before the commission, so from here on the fields of the installers stand one
        // position further than those of the agents.
        CampoTabella cf = testo("txtcodfisc", "Codice &fiscale", "c12", 16);
        cf.soloCompleta = true;
        c.push_back(cf);
    }
    // Room for the shown format of a negative commission, "($1.234.567,0000)".
    CampoTabella provv{"TXTprovv", "Pro&vvigioni", "n1", 20, T::Numero, "Attenzione: provvigione non numerica."};
    // Two sections divided by the semicolon: the first for zero and positive amounts with two
    // decimals, the second for negative ones with four decimals, currency sign and brackets. The
    // negative example above takes 17 characters, within the 20 allowed.
    provv.formato = "#,##0.00;($#,#####0.0000)";
    c.push_back(provv);
    c.push_back(testo("TXTTELefono", "Tele&fono", "c6", 20));
    c.push_back(testo("TXTcell", "Cellula&re", "c7", 20));
    c.push_back(testo("TXTfax", "Fa&x", "c8", 20));
    c.push_back(testo("Txtemail", "&E Mail", "c10", 30));
    c.push_back(testo("txtinternet", "I&nternet", "c9", 30));
    // Without the tax code the agents' list is 0-3 address block, 4 VAT number, 5 commission, 6
    // telephone, 7 mobile, 8 fax, 9 mail, 10 web site. The rotation brings element 10 to position
    // 6 and moves 6-9 down by one. A field added or removed before the telephone requires a new
    // offset here.
    if (!installatori)
        std::rotate(c.begin() + 6, c.end() - 1, c.end()); // agents: the web site after the commission
    return c;
}

// Eight note lines, each spread over three columns, so that C1 to C24 are each used once. The
// first line has the last three columns (C22-C24); the second starts at C1 and the eighth ends at
// C21.
std::vector<CampoTabella> righeNota() {
    // The three arrays run in parallel: index i gives the box, its label and its columns. All need
    // as many entries as the loop below has turns.
    static const char* const nomi[] = {"txtriga1", "txtriga2", "TXTRIGA3", "txtriga4",
                                       "TXTRIGA5", "txtriga6", "txtriga7", "TXTRIGA8"};
    static const char* const etichette[] = {"Riga &1", "Riga &2", "Riga &3", "Riga  &4",
                                            "Riga &5", "Riga &6", "Riga &7", "Riga &8"};
    // The order of the triples decides which stored text appears on which line; rearranging them
    // would show existing notes in a different order.
    static const char* const colonne[][3] = {{"C22", "C23", "C24"}, {"C1", "C2", "C3"},    {"C4", "C5", "C6"},
                                             {"C7", "C8", "C9"},    {"C10", "C11", "C12"}, {"C13", "C14", "C15"},
                                             {"C16", "C17", "C18"}, {"C19", "C20", "C21"}};
    std::vector<CampoTabella> r;
    for (int i = 0; i < 8; ++i) {
        CampoTabella c{nomi[i], etichette[i], colonne[i][0], 55, T::Riga};
        c.colonna2 = colonne[i][1];
        c.colonna3 = colonne[i][2];
        r.push_back(c);
    }
    return r;
}

// The five list markups, in the numeric columns N1 to N5, followed by the amount of spending that
// earns a fidelity point, which is kept as text in "c1".
std::vector<CampoTabella> gruppi() {
    std::vector<CampoTabella> r;
    static const char* const nomi[] = {"txtric1", "txtric2", "txtric3", "TXTRIC4", "TXTRIC5"};
    static const char* const etichette[] = {"Ricarico listino &1", "Ricarico listino &2", "Ricarico listino &3",
                                            "Ricarico listino &4", "Ricarico listino &5"};
    static const char* const colonne[] = {"N1", "N2", "N3", "N4", "N5"};
    for (int i = 0; i < 5; ++i) {
        r.push_back(CampoTabella{nomi[i], etichette[i], colonne[i], 5, T::Numero});
        // A markup may be negative, unlike the rates made by aliquota(), hence the sign added to
        // the percentage rule.
        r.back().regola = caselle::Regola::percentuale().conSegno();
    }
    CampoTabella ogni{"TXTogni", "Fidelity card: 1 punto ogni (€ di spesa)", "c1", 10, T::NumeroTesto, nullptr,
                      false, nullptr, nullptr, nullptr, false};
    ogni.regola = caselle::Regola::importo();
    ogni.soloCompleta = true;
    ogni.tastiNumerici = true;
    r.push_back(ogni);
    return r;
}

// Builds the whole list of coded-list windows. Each entry ties a window name to its caption, its
// list kind and its extra fields; the column names in those fields belong to that kind alone, so
// "c1" is a priority for one and a postal address for another.
std::vector<MembroTabella> costruisci() {
    std::vector<MembroTabella> m;
    // For lists that keep nothing beside code and description: the six arguments go by position
    // into the first six members, and no field list is given.
    auto semplice = [&](const char* f, const char* cap, const char* tip, const char* pos, const char* ric, bool el) {
        m.push_back(MembroTabella{f, cap, tip, pos, ric, el});
    };
    semplice("frmCatme", "Categorie merceologiche", "CA", "CATEG", "CATEG", true);
    semplice("frmCorrela", "Correlazioni", "TI", "CORRELA", "CORRELA", false);
    semplice("frmPorto", "Tipo spedizioni", "TP", "PORTO", "PORTO", true);
    semplice("frmDepositi", "Depositi", "DE", "DEPOSITI", "DEPOSIT", false);
    semplice("frmAspetto", "Aspetto dei beni", "AB", "ASPETTO", "ASPETTO", true);
    semplice("frmCausali", "Causali di trasporto", "CT", "causali", "CAUSALI", true);
    semplice("frmSerig", "Serigrafie", "SG", "SERIGRA", "SERIG", false);
    semplice("frmZoge", "Zone geografiche", "CZ", "zone", "ZONE", false);

    m.push_back(MembroTabella{"frmMaterie", "Materie", "MA", "MATERIE", "MATERIE", false, "&Descrizione",
                              {CampoTabella{"txtpriorita", "P&riorità", "c1", 2, T::Testo, nullptr, false, nullptr,
                                            nullptr, nullptr, false}}});
    // Both fields of this window are prepared as variables because they need settings that the
    // braced form does not give; they must be complete before they are copied into the entry
    // below.
    CampoTabella fogli{"txtfogli", "&Numero fogli", "c1", 35, T::NumeroTesto, "Attenzione: numero fogli errato."};
    fogli.regola = caselle::Regola::numero();
    CampoTabella tipoSerie{"txttipo", "&Tipo", "c2", 2};
    tipoSerie.attivaTasti = false;
    tipoSerie.suggerimento = "01 Ddt, 02 Fattura Acc., 03 Ricevuta fiscale da boll. a ricalco madre/figlia,  04 Ric. "
                             "fiscale, 05 Scontr. fiscale, 06 Fattura-Ric. fiscale, 07 Contrassegno iva, 08 Giornale di "
                             "fondo, 09 Formulari acc. rifiuti.";
    m.push_back(MembroTabella{"frmSeriesta", "Serie stampati fiscali", "SS", "seriesta", "SERIESTA", false,
                              "&Descrizione", {fogli, tipoSerie}});
    m.push_back(MembroTabella{"frmUffiva", "Uffici iva", "UI", "uffiva", "UFFIVA", false, "&Descrizione",
                              {testo("txtprov", "&Provincia", "c2", 35)}});
    m.push_back(MembroTabella{"frmNotecorpo", "Note per corpo ddt/fatture", "NC", "notecor", "NOTE", true,
                              "&Descrizione", righeNota()});
    // Held in a variable so that the fidelity flag can be set before push_back copies the entry; a
    // change to `grume` after that would not reach the list.
    MembroTabella grume{"frmGrume", "Gruppi merceologici", "CM", "GRUPPI", "GRUPPI", true, "&Descrizione", gruppi()};
    grume.gruppoFidelity = true;
    m.push_back(grume);
    m.push_back(MembroTabella{"frmInstallatori", "Installatori", "CO", "INSTALLAT", "INSTALL", false, "&Descrizione",
                              installatoriAgenti(true)});
    m.push_back(MembroTabella{"frmAgenti", "Agenti", "AG", "AGENTI", "AGENTI", true, "&Descrizione",
                              installatoriAgenti(false)});

    // VAT codes: the rate, the de-taxed rate, the exemption text and the register department
    // that postings, documents and the counter sale read.
    m.push_back(MembroTabella{
        "frmCodiva", "Codici iva", "CI", "codiva", "CODIVA", true, "&Descrizione",
        {aliquota("txtaliquota", "&Aliquota %", "N1", "Attenzione: aliquota iva errata (un numero da 0 a 99,99)."),
         aliquota("txtdefisc", "Iva per de&fiscalizzazione", "N3", "Attenzione: iva per defiscalizzazione errata."),
         testo("txtesenzione", "&Esenzione", "C2", 60),
         suggerito(testo("txtreparto", "&Reparto registratore di cassa", "C4", 2),
                   "Reparto del registratore di cassa per gli articoli con questo codice iva")}});
    m.push_back(MembroTabella{
        "frmpagamenti", "Modalità di pagamento", "PA", "pagamenti", "PAGAME", true, "&Descrizione",
        {testo("txtscadenze", "&Numero scadenze", "c1", 2), testo("txtgiorni", "&Giorni prima scadenza", "c2", 3),
         suggerito(testo("txtfinemese", "Fine &mese (S/N)", "c3", 1), "S = scadenze a fine mese, N = a data fissa"),
         suggerito(testo("txttipopag", "&Tipo di pagamento (R,T,C,B,A)", "c4", 1),
                   "R = Ri.Ba, T = Tratta,  C = Contante, B = Bonifico,  A = Altro"),
         testo("txtperiodo", "&Periodicità (giorni)", "c5", 3),
         testo("txtdescon", "Descrizione in &contabilità", "c6", 40)}});
    // The boxes do not follow the column numbers: the bank code is in C2, the branch code in C1,
    // the check character in C4 and the account in C3. Changing the order of the boxes is
    // harmless, swapping column names would mix up stored data.
    m.push_back(MembroTabella{"frmBanche", "Banche di appoggio", "CB", "banche", "BANCHE", true, "&Descrizione",
                              {testo("txtabi", "A&bi", "C2", 5), testo("txtcab", "Ca&b", "C1", 6),
                               testo("txtcin", "C&in", "C4", 1), testo("txtconto", "&Conto corrente", "C3", 12),
                               testo("txtiban", "I&ban", "C5", 34)}});
    m.push_back(MembroTabella{"frmVettori", "Vettori", "CV", "vettori", "VETTORI", true, "&Descrizione", recapito(false)});
    m.push_back(MembroTabella{"frmDestinatari", "Destinatari merci", "CD", "destinatari", "DESTINAT", true, "&Descrizione",
                              recapito(false)});
    // The description of this list holds the surname or the company name, so the first name needs
    // a field of its own. Town and province are in C7 and C8 although they stand after the address
    // (C9) and the postcode (C10).
    m.push_back(MembroTabella{
        "frmIntermediari", "Intermediari telematici", "IT", "intermediari", "INTERMED", true, "Cognome / &Ragione sociale",
        {testo("txtnome", "&Nome", "C1", 30), testo("txtcodfisc", "Codice &fiscale", "C2", 16),
         testo("txtsesso", "&Sesso (M/F)", "C3", 1), testo("txtdatanas", "Data di n&ascita", "C4", 10),
         testo("txtluogonas", "&Luogo di nascita", "C5", 30), testo("txtprovnas", "Pro&v. di nascita", "C6", 2),
         testo("txtvia", "&Indirizzo", "C9", 35), testo("TXTCAP", "Ca&p", "C10", 5), testo("txtcitta", "Ci&ttà", "C7", 30),
         testo("txtprov", "Provin&cia", "C8", 2),
         suggerito(testo("txttiposogg", "Tipo s&oggetto (PF/AS)", "C11", 2), "PF = persona fisica, AS = altro soggetto"),
         testo("txttipoforn", "Tipo fornitore (03,05,09,10)", "C12", 2),
         testo("txtcapfisc", "Cap domicilio fiscale", "C13", 5)}});
    m.push_back(MembroTabella{
        "frmAnadeg", "Delegati", "AD", "delegati", "DELEGATI", true, "Cognome / &Ragione sociale",
        {testo("txtnome", "&Nome", "C16", 30), testo("txtvia", "&Indirizzo", "C1", 30), testo("TXTCAP", "Ca&p", "C2", 5),
         testo("txtcitta", "Ci&ttà", "C3", 25), testo("txtcell", "Cellula&re", "C7", 20),
         testo("txtcodfisc", "Codice &fiscale", "C9", 16), testo("txtdatanas", "Data di n&ascita", "C11", 10),
         testo("txtluogonas", "&Luogo di nascita", "C13", 30), testo("txtdocumento", "Documento d'&identità", "C12", 30),
         testo("txtrilascio", "Rilasciato &da", "C14", 30), testo("txtdataril", "Data di rilascio", "C15", 10)}});
    // The postcode of the delegates fills their town too.
    for (MembroTabella& x : m)
        if (QLatin1String(x.finestra) == QLatin1String("frmAnadeg"))
            for (CampoTabella& c : x.campi) {
                // The comparison is case-sensitive and must match the spelling used in the entry
                // above. The test on the window name keeps the change to the delegates: the
                // intermediaries have boxes with the same two names, and theirs stay plain text.
                if (QLatin1String(c.nome) == QLatin1String("TXTCAP"))
                    c.tipo = T::Cap;
                // The town needs its own type as well, as in recapito(), where the two types also
                // go together.
                if (QLatin1String(c.nome) == QLatin1String("txtcitta"))
                    c.tipo = T::Citta;
            }
    return m;
}

} // namespace

// Built at the first call and never changed afterwards. References and pointers to its elements
// therefore stay valid for the rest of the run, which membroTabella() and the form factories rely
// on.
const std::vector<MembroTabella>& membriTabella() {
    static const std::vector<MembroTabella> m = costruisci();
    return m;
}

// Looks through the list by window name in any case. The result points into the shared list, so
// the caller must not delete it; an unknown name gives nullptr.
const MembroTabella* membroTabella(const QString& finestra) {
    for (const MembroTabella& m : membriTabella())
        if (finestra.compare(QLatin1String(m.finestra), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

// Makes each window known twice under the same name: to the forms, with a function that creates
// it, and to the command registry.
void registraTabelle(util::CommandRegistry& r) {
    for (const MembroTabella& m : membriTabella()) {
        const QString nome = QString::fromLatin1(m.finestra);
        // The capture refers to the element of the static list, not to a loop copy, so it is still
        // valid when the window is created long after this loop has ended. It would dangle if
        // membriTabella() returned its list by value.
        forms::registerForm(nome, [&m] { return new frmTabella(m); });
        r.addForm(nome);
    }
    // These four windows have classes of their own and no entry in the list above, so
    // membroTabella() finds nothing for their names.
    forms::registerForm(QStringLiteral("frmAliqu"), [] { return new frmAliqu; });
    r.addForm(QStringLiteral("frmAliqu"));
    forms::registerForm(QStringLiteral("frmProduttori"), [] { return new frmProduttori; });
    r.addForm(QStringLiteral("frmProduttori"));
    forms::registerForm(QStringLiteral("frmScuole"), [] { return new frmScuole; });
    r.addForm(QStringLiteral("frmScuole"));
    forms::registerForm(QStringLiteral("frmInsegnanti"), [] { return new frmInsegnanti; });
    r.addForm(QStringLiteral("frmInsegnanti"));
}

} // namespace velmo::registries
