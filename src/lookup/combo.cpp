/*
 * Fills the combo boxes of several windows with entries read from the supplier table and the coded
 * lists. A loader is given the window and its calling name, finds the Voce for that name in its
 * table, and passes one text per row to aggiunge, which looks up the boxes by object name. Fixed
 * entries such as "Tutti" travel with the Voce and go in while the target box is still empty. A
 * name that no table knows fills no box. The article types come from a list in the code, and
 * CARICAdeposito may also insert a row into the coded lists.
 */
#include "lookup/combo.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/db.h"
#include "util/module1.h"

#include <QComboBox>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace velmo::lookup {

namespace {

// The column layout of a supplier's entry. Only CARICAfornitori reads it; for the coded lists the
// value has no effect.
enum class Tracciato { Standard, Acquisti, Ordini, Schede };

// An extra entry: its text and the box it goes into (empty: the target box);
// `seVuota` adds it only while that box is still empty.
struct Extra {
    Extra(QString t, QString b = {}, bool v = false) : testo(std::move(t)), box(std::move(b)), seVuota(v) {}
    QString testo;
    QString box;
    bool seVuota;
};

// One rule for one or more windows: which boxes a loader fills there and what stands in front of
// the rows. The order in `box` matters, since aggiunge treats the first one differently from the
// rest.
struct Voce {
    QStringList nomi;            // calling names (upper case)
    QStringList box;             // first box: target and emptiness test; the rest get every entry
    std::vector<Extra> extra;
    Tracciato tracciato = Tracciato::Standard;
};

// Searches the window's children at every depth and returns the first match, or null. Case is
// ignored, so the tables may spell a box "iva" or "IVA".
QComboBox* trovaBox(QWidget& finestra, const QString& nome) {
    for (QComboBox* c : finestra.findChildren<QComboBox*>())
        if (c->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

const Voce* cerca(const std::vector<Voce>& tabella, const QString& nome) {
    // Only the calling name is raised to upper case, so a name written in lower case in a table
    // would never be found.
    const QString n = nome.toUpper();
    for (const Voce& v : tabella)
        if (v.nomi.contains(n))
            return &v;
    return nullptr;
}

std::vector<Extra> extra(std::initializer_list<const char*> testi) {
    std::vector<Extra> out;
    for (const char* t : testi)
        out.push_back(Extra{QString::fromUtf8(t)});
    return out;
}

// Adds one registry entry to the boxes of the calling window, with the extra entries in
// front when the target box is empty at that moment.
// The list's first entries, before its first row (`voce` empty: those alone).
void aggiunge(QWidget& finestra, const Voce& v, const QString& voce) {
    // Boxes that are not found stay in the vector as null, so the front element is still the
    // target and not the next box that happens to exist.
    std::vector<QComboBox*> box;
    for (const QString& n : v.box)
        box.push_back(trovaBox(finestra, n));
    QComboBox* bersaglio = box.empty() ? nullptr : box.front();
    if (!bersaglio)
        return;
    // The count is tested at every call, so the extras go in with the first row and not again. For
    // FRMARTICOLI an empty Fornitore box gets "NESSUN FORNITORE", "AGGIORNA LISTA" and then the
    // suppliers, while FORNordine gets the suppliers alone. A loader that finds no row never gets
    // here, so its extras do not appear either.
    if (bersaglio->count() == 0) {
        for (const Extra& e : v.extra) {
            QComboBox* b = e.box.isEmpty() ? bersaglio : trovaBox(finestra, e.box);
            if (b && (!e.seVuota || b->count() == 0))
                b->addItem(e.testo);
        }
    }
    // Null and empty differ here: QString() asks for the extras alone, while an empty text that is
    // not null would be added as a blank entry.
    if (voce.isNull())
        return;
    for (QComboBox* b : box)
        if (b)
            b->addItem(voce);
}

// For the loaders that give up quietly without an open archive; archivioAperto below throws
// instead.
db::Database* archivio() { return ctx().DBazienda.get(); }

db::Database& archivioAperto() {
    if (!ctx().DBazienda)
        throw JetError(jet::Generic, QStringLiteral("Archivio della ditta non aperto."));
    return *ctx().DBazienda;
}

// The common loop of the coded-list loaders: every row with a code gives "DES --(COD)".
void caricaAlt(QWidget& finestra, const QString& nome, const QString& tip, const std::vector<Voce>& tabella) {
    db::Recordset rs = archivioAperto().openRecordset(
        QStringLiteral("SELECT COD, DES FROM vlm_alt WHERE TIP = ? ORDER BY DES"), {tip});
    const Voce* v = cerca(tabella, nome);
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString cod = rs[QStringLiteral("COD")].str();
        if (cod.isEmpty() || !v)
            continue;
        aggiunge(finestra, *v, rs[QStringLiteral("DES")].str() + CODICExlista(cod));
    }
}

Voce voce(std::initializer_list<const char*> nomi, std::initializer_list<const char*> box,
          std::vector<Extra> ex = {}, Tracciato t = Tracciato::Standard) {
    Voce v;
    for (const char* n : nomi)
        v.nomi << QLatin1String(n);
    for (const char* b : box)
        v.box << QLatin1String(b);
    v.extra = std::move(ex);
    v.tracciato = t;
    return v;
}

// The windows with the same set of filters. The warehouse table and the article types both read
// this list, so a name added here reaches both; it must be in upper case, as it is compared with
// the raised calling name.
const char* const kRapportiFiltri[] = {"FRMPARAMETRIART", "FRMSTAINV", "FRMSTASCHEART", "FRMSTARAPVEN",
                                       "FRMSTARAPPORTO", "FRMSTAPRENORD", "FRMRICORDINI"};

// The marker repeats the text as its code: "NUOVO FORNITORE --(NUOVO FORNITORE)". These constants
// are built at start-up through CODICExlista, which uses no global object, so the order in which
// the source files are initialised does not matter.
const QString kNuovoFornitore = QStringLiteral("NUOVO FORNITORE") + CODICExlista(QStringLiteral("NUOVO FORNITORE"));
const QString kFornitoreGenerico = QStringLiteral("Fornitore Generico") + CODICExlista(QStringLiteral("GEN"));
const QString kSenzaFornitore = QStringLiteral("Tutti gli articoli senza fornitore ") + CODICExlista(QStringLiteral("-999999"));

std::vector<Extra> extraTesti(std::initializer_list<QString> testi) {
    std::vector<Extra> out;
    for (const QString& t : testi)
        out.push_back(Extra{t});
    return out;
}

const std::vector<Voce>& tabellaFornitori() {
    // Built on the first call and kept until the program ends, so the pointers that cerca returns
    // into it stay valid. The other tables work the same way.
    static const std::vector<Voce> t = [] {
        std::vector<Voce> v;
        v.push_back(voce({"FRMARTICOLI"}, {"Fornitore", "FORNordine"}, extra({"NESSUN FORNITORE", "AGGIORNA LISTA"})));
        // Extras go to the first box unless they name another, so fornitore2 needs its own copies
        // to start with the same two entries.
        v.push_back(voce({"FRMPRODUTTORI"}, {"Fornitore", "fornitore2"},
                         {Extra{QStringLiteral("NESSUN FORNITORE")}, Extra{QStringLiteral("AGGIORNA LISTA")},
                          Extra{QStringLiteral("NESSUN FORNITORE"), QStringLiteral("fornitore2")},
                          Extra{QStringLiteral("AGGIORNA LISTA"), QStringLiteral("fornitore2")}}));
        v.push_back(voce({"FRMCONSADO"}, {"Fornitore"}, extra({"TUTTI I FORNITORI"})));
        v.push_back(voce({"MASTERACQ"}, {"FORNitori"}, extraTesti({kNuovoFornitore, kFornitoreGenerico}), Tracciato::Acquisti));
        // The code here is "GEN " with a blank at the end; CARICAfornitori trims it before
        // comparing, so this list too counts as starting with the generic supplier.
        v.push_back(voce({"FRMACQUISTI"}, {"LISTAfornitori"},
                         extraTesti({kNuovoFornitore, QStringLiteral("FORNITORE GENERICO") + CODICExlista(QStringLiteral("GEN "))}),
                         Tracciato::Acquisti));
        v.push_back(voce({"INSORDINI"}, {"Fornitori"}, extraTesti({kNuovoFornitore, kFornitoreGenerico}), Tracciato::Ordini));
        v.push_back(voce({"FRMINSORDINIPARA"}, {"Fornitore"}, extra({"Tutti i fornitori "})));
        v.push_back(voce({"FRMINSGIACENZEPARA"}, {"Fornitore"}));
        v.push_back(voce({"MASTERRESO"}, {"FORNitori"}, extraTesti({kNuovoFornitore, kFornitoreGenerico}), Tracciato::Acquisti));
        v.push_back(voce({"FRMSTAORD"}, {"Fornitore"}, extra({"Tutti i fornitori"})));
        v.push_back(voce({"FRMCAUSALICONT"}, {"Fornitori"}));
        v.push_back(voce({"FRMPARAMETRIART"}, {"Fornitore"}, extraTesti({QStringLiteral("Tutti"), kSenzaFornitore})));
        v.push_back(voce({"FRMSCHECON"}, {"Fornitori"}, {}, Tracciato::Schede));
        v.push_back(voce({"FRMSTAINV"}, {"Fornitore"}, extraTesti({QStringLiteral("Tutti"), kSenzaFornitore})));
        v.push_back(voce({"FRMSTASCHEART"}, {"Fornitore", "MOVIfornitore"},
                         {Extra{QStringLiteral("Tutti")}, Extra{QStringLiteral("Tutti"), QStringLiteral("MOVIfornitore")}}));
        v.push_back(voce({"FRMSTARAPVEN", "FRMSTARAPPORTO", "FRMSTAPRENORD", "FRMRICORDINI"}, {"Fornitore"}, extra({"Tutti"})));
        return v;
    }();
    return t;
}

const std::vector<Voce>& tabellaIva() {
    static const std::vector<Voce> t = {
        voce({"FRMCLIENTI"}, {"ESENZIONE"}, extra({"NESSUNA ESENZIONE"})),
        voce({"FRMNUOVAAZI"}, {"cmbivasptrasp", "CMBIVASTANDARD", "cmbivaESENTE", "CMBivaconai"}),
        voce({"FRMPRODUTTORI"}, {"IVA"}, extra({"Non Definita"})),
        voce({"FRMPARAMETRIART", "FRMSTAINV", "FRMSTACLIFOR", "FRMSTARAPVEN", "FRMSTASCHEART", "FRMSTARAPPORTO",
              "FRMSTAPRENORD", "FRMRICORDINI"},
             {"iva"}, extra({"Tutti"})),
    };
    return t;
}

const std::vector<Voce>& tabellaDeposito() {
    static const std::vector<Voce> t = [] {
        std::vector<Voce> v{voce({"FRMARTICOLI"}, {"deposito"}, extra({"AGGIORNA LISTA"})),
                            voce({"FRMINSORDINIPARA", "FRMINSGIACENZEPARA"}, {"DEPOsito"})};
        // One rule for the whole filter group, created without names and completed from
        // kRapportiFiltri before it is copied into the table.
        Voce r = voce({}, {"deposito"}, extra({"Tutti"}));
        for (const char* n : kRapportiFiltri)
            r.nomi << QLatin1String(n);
        v.push_back(r);
        return v;
    }();
    return t;
}

const std::vector<Voce>& tabellaPagamento() {
    static const std::vector<Voce> t = {
        voce({"FRMCLIENTI", "FRMFORNITORI"}, {"PAGAMENTO"}, extra({"NESSUN PAGAMENTO"})),
        voce({"FRMNUOVAAZI"}, {"cmbpaga"}),
        voce({"FRMSTACLIFOR"}, {"PAGAMENTO"}, extra({"Tutti"})),
    };
    return t;
}

const std::vector<Voce>& tabellaDestinazione() {
    static const std::vector<Voce> t = {
        voce({"FRMCLIENTI", "FRMFORNITORI"}, {"DESTINAZIONE"}, extra({"NESSUNA DESTINAZIONE"})),
    };
    return t;
}

const std::vector<Voce>& tabellaAspetto() {
    static const std::vector<Voce> t = {voce({"FRMNUOVAAZI"}, {"CMBASPETTO"})};
    return t;
}

const std::vector<Voce>& tabellaTrasporto() {
    static const std::vector<Voce> t = {voce({"FRMNUOVAAZI"}, {"CMBCAUSALE"})};
    return t;
}

const std::vector<Voce>& tabellaZona() {
    static const std::vector<Voce> t = {
        voce({"FRMSTAPART"}, {"ZONA"}, extra({"Tutte"})),
        voce({"FRMCLIENTI", "FRMFORNITORI", "FRMSCUOLE", "FRMINSTALLATORI", "FRMDESTINATARI", "FRMVETTORI"}, {"ZONA"},
             extra({"NESSUNA ZONA"})),
        voce({"FRMCONSADO"}, {"zona"}, extra({"NESSUNA ZONA"})),
        voce({"FRMSTACLIFOR", "FRMSTAPROGRE"}, {"ZONA"}, extra({"Tutte"})),
        voce({"FRMSTAINS"}, {"CMBzona"}, extraTesti({QStringLiteral("Tutte le zone") + CODICExlista(QStringLiteral("TT"))})),
    };
    return t;
}

const std::vector<Voce>& tabellaBanca() {
    // The supplier window's AGENTE entry works in either order of loading. If the banks come
    // first, the box is no longer empty and CARICAagente leaves out its own "NESSUN AGENTE"; if
    // the agents come first, the flag keeps this one out.
    static const std::vector<Voce> t = {
        voce({"FRMCLIENTI"}, {"BANCA"}, extra({"NESSUNA BANCA"})),
        // The supplier registry's agent box gets its no-agent entry here too.
        voce({"FRMFORNITORI"}, {"BANCA"},
             {Extra{QStringLiteral("NESSUN AGENTE"), QStringLiteral("AGENTE"), true}, Extra{QStringLiteral("NESSUNA BANCA")}}),
    };
    return t;
}

const std::vector<Voce>& tabellaAgente() {
    static const std::vector<Voce> t = {
        voce({"FRMARTICOLI"}, {"AGENTE"}, extra({"NESSUN AGENTE", "AGGIORNA LISTA"})),
        voce({"FRMCLIENTI", "FRMFORNITORI"}, {"AGENTE"}, extra({"NESSUN AGENTE"})),
        voce({"FRMPARAMETRIART"}, {"AGENTE"}, extra({"Tutte"})),
        voce({"FRMSTAINV", "FRMSTASCHEART", "FRMSTACLIFOR", "FRMSTAPROGRE", "FRMSTARAPVEN", "FRMSTARAPPORTO",
              "FRMSTAPRENORD", "FRMSTAPART", "FRMRICORDINI"},
             {"AGENTE"}, extra({"Tutti"})),
    };
    return t;
}

// Gives exactly `larghezza` characters: shorter texts are filled with blanks, longer ones are cut,
// so the column after it starts at a fixed place.
QString colonna(const QString& testo, int larghezza) { return testo.leftJustified(larghezza, QLatin1Char(' '), true); }

} // namespace

// The Standard layout: after 35 characters of name and the blank that opens the marker, "--("
// starts at the 37th character. The name may be cut, the code is not.
QString voceFornitore(const QString& ragsoc, const QString& codice) { return colonna(ragsoc, 35) + CODICExlista(codice); }

void CARICAfornitori(QWidget& finestra, const QString& nome) {
    db::Database* db = archivio();
    if (!db)
        return;
    const Voce* v = cerca(tabellaFornitori(), nome);
    // A list that starts with the generic supplier's entry does not name it again from the
    // registry (a new shop's "Fornitore generico").
    bool genericoInTesta = false;
    // Looks for code GEN among the fixed entries before any row is read. It works on a copy of the
    // text, so the shared table stays as it is whatever the call does with its argument.
    if (v)
        for (const Extra& e : v->extra) {
            QString t = e.testo;
            genericoInTesta = genericoInTesta || util::ESTRAEcodicelista(t, false).trimmed().toUpper() == QLatin1String("GEN");
        }
    db::Recordset rs = db->openRecordset(QStringLiteral("SELECT * FROM vlm_fo ORDER BY RAGSOC"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[QStringLiteral("CODICE")].str();
        const QString ragsoc = rs[QStringLiteral("RAGSOC")].str();
        if (codice.isEmpty())
            continue;
        if (ragsoc.trimmed().isEmpty() && codice.toUpper() != QLatin1String("GEN"))
            continue;
        if (!v)
            continue;
        // The generic supplier's row is passed over, but the call with a null text still puts in
        // the fixed entries. Where GEN is the only supplier, the list would otherwise stay empty.
        if (genericoInTesta && codice.trimmed().toUpper() == QLatin1String("GEN")) {
            aggiunge(finestra, *v, QString());
            continue;
        }
        const QString nomeCol = colonna(ragsoc, 35);
        const QString pivaCol = colonna(rs[QStringLiteral("piva")].str(), 11);
        QString testo;
        // The name takes 35 characters, and what follows depends on the window: the marker comes
        // after 77 characters for Acquisti, 38 for Ordini and 50 for Schede. The code stands last
        // and uncut in each, so the columns may be shortened without losing it.
        switch (v->tracciato) {
        case Tracciato::Standard:
            testo = voceFornitore(ragsoc, codice);
            break;
        case Tracciato::Acquisti:
            testo = nomeCol + QStringLiteral("  ") + pivaCol + QStringLiteral("  ") +
                    colonna(rs[QStringLiteral("telefono")].str(), 12) + QStringLiteral("  ") +
                    colonna(rs[QStringLiteral("CITTA")].str(), 12) + QLatin1Char(' ') + CODICExlista(codice);
            break;
        case Tracciato::Ordini:
            testo = nomeCol + QStringLiteral("   ") + CODICExlista(codice);
            break;
        case Tracciato::Schede:
            testo = nomeCol + QStringLiteral("  ") + pivaCol + QStringLiteral("  ") + CODICExlista(codice);
            break;
        }
        aggiunge(finestra, *v, testo);
    }
}

void CARICAiva(QWidget& finestra, const QString& nome) { caricaAlt(finestra, nome, QStringLiteral("CI"), tabellaIva()); }

void CARICAtipoarticolo(QWidget& finestra, const QString& nome) {
    // The order counts: windows that ask for eight types get this list without its last entry, "DA
    // PRODUZIONE".
    static const char* const kTipi[][2] = {{"STANDARD", "D"},      {"ABBIGLIAMENTO", "A"}, {"COMPOSTO", "C"},
                                           {"CON SCADENZA", "S"},  {"EDICOLA", "E"},       {"FISCALE", "F"},
                                           {"VARIANTE", "V"},      {"LOTTI", "L"},         {"DA PRODUZIONE", "M"}};
    const QString n = nome.toUpper();
    QComboBox* box = nullptr;
    int quanti = 9;
    if (n == QLatin1String("FRMARTICOLI")) {
        box = trovaBox(finestra, QStringLiteral("TIPOART"));
    } else if (n == QLatin1String("FRMNUOVAAZI")) {
        box = trovaBox(finestra, QStringLiteral("cmbtipoart"));
    } else {
        for (const char* f : kRapportiFiltri)
            if (n == QLatin1String(f)) {
                box = trovaBox(finestra, QStringLiteral("CMBTIPOarticolo"));
                quanti = 8;
            }
        if (!box)
            return;
        box->addItem(QStringLiteral("Tutti"));
    }
    if (!box)
        return;
    // Nine marks the two windows with the full list, where an earlier filling is wiped. With
    // eight, clearing would remove the "Tutti" just added.
    if (quanti == 9)
        box->clear();
    for (int i = 0; i < quanti; ++i)
        box->addItem(QLatin1String(kTipi[i][0]) + CODICExlista(QLatin1String(kTipi[i][1])));
}

void CARICAdeposito(QWidget& finestra, const QString& nome) {
    db::Database* db = archivio();
    if (!db)
        return;
    db::Recordset rs = db->openRecordset(QStringLiteral("SELECT COD, DES FROM vlm_alt WHERE TIP = ? ORDER BY DES"),
                                         {QStringLiteral("DE")});
    if (rs.EOF_())
        return;
    const Voce* v = cerca(tabellaDeposito(), nome);
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString cod = rs[QStringLiteral("COD")].str();
        if (cod.isEmpty() || !v)
            continue;
        aggiunge(finestra, *v, rs[QStringLiteral("DES")].str() + CODICExlista(cod));
    }
    rs.Close();
    // The main warehouse is a default this loader makes when it is missing: every stock row
    // carries its code.
    if (ctx().DEPOSITOprincipale.isEmpty())
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
    // Read after the default above, so the code is never empty in the query or the insert.
    const QString principale = ctx().DEPOSITOprincipale;
    const QString sqlPrincipale = QStringLiteral("SELECT COD, DES FROM vlm_alt WHERE TIP = ? AND COD = ? ORDER BY DES");
    db::Recordset dp = db->openRecordset(sqlPrincipale, {QStringLiteral("DE"), principale});
    if (dp.EOF_()) {
        db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, ?, ?)"),
                    {QStringLiteral("DE"), principale, QStringLiteral("Deposito principale")});
        // Read again after the insert, so that the description and code used below come from the
        // stored row.
        dp = db->openRecordset(sqlPrincipale, {QStringLiteral("DE"), principale});
    }
    if (nome.toUpper() != QLatin1String("FRMARTICOLI") || dp.EOF_())
        return;
    const QString des = dp[QStringLiteral("DES")].str();
    const QString cod = dp[QStringLiteral("COD")].str();
    if (des.isEmpty() || cod.isEmpty())
        return;
    if (QComboBox* box = trovaBox(finestra, QStringLiteral("deposito"))) {
        // Put together as in the loop above, so it equals the entry in the list: a box that is not
        // editable selects an entry only when the text matches.
        const QString testo = des + CODICExlista(cod);
        if (box->isEditable())
            box->setEditText(testo);
        else
            box->setCurrentText(testo);
    }
}

void CARICApagamento(QWidget& finestra, const QString& nome) { caricaAlt(finestra, nome, QStringLiteral("PA"), tabellaPagamento()); }

void CARICAdestinazione(QWidget& finestra, const QString& nome) {
    caricaAlt(finestra, nome, QStringLiteral("CD"), tabellaDestinazione());
}

void CARICAaspetto(QWidget& finestra, const QString& nome) { caricaAlt(finestra, nome, QStringLiteral("AB"), tabellaAspetto()); }

void CARICAtrasporto(QWidget& finestra, const QString& nome) {
    caricaAlt(finestra, nome, QStringLiteral("CT"), tabellaTrasporto());
}

void CARICAzona(QWidget& finestra, const QString& nome) {
    // Without an open archive this loader returns quietly, where caricaAlt by itself would throw.
    if (!archivio())
        return;
    caricaAlt(finestra, nome, QStringLiteral("CZ"), tabellaZona());
}

// For FRMFORNITORI this may also write into the AGENTE box, as tabellaBanca lays down.
void CARICAbanca(QWidget& finestra, const QString& nome) { caricaAlt(finestra, nome, QStringLiteral("CB"), tabellaBanca()); }

void CARICAagente(QWidget& finestra, const QString& nome) { caricaAlt(finestra, nome, QStringLiteral("AG"), tabellaAgente()); }

} // namespace velmo::lookup
