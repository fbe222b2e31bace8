// The import of a whole version 2.0 archive: the questions of the transfer, the conversions of
// the old layout, a full run followed by the archive check, and a failed run that leaves the
// archive as it was.
#include "archivio20_prova.h"
#include "support/jet_prova.h"

#include "accounting/accounting.h"
#include "articles/progressivi.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "purchases/righe_acquisto.h"
#include "purchases/ripristino_acquisti.h"
#include "support/verifica_prova.h"
#include "util/commands.h"
#include "util/installation_settings.h"
#include "yearend/importa20.h"

#include <QDate>
#include <QFile>

using namespace velmo;
using namespace velmo::testing;
using velmo::yearend::TabellaImport;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class Importa20 : public Import20Test {
protected:
    std::unique_ptr<yearend::Archivio20> apri(const QString& nome = S("ARC20.MDB")) {
        return yearend::apriArchivio20(percorso(nome), util::installationSettings().passwordArchivi);
    }
};

// --- the questions of the transfer -------------------------------------------------------------

struct Domande {
    const char* caso;
    bool sovrascrivi;
    bool articoliPresenti; // the open archive has an article already
    std::vector<std::pair<const char*, int>> risposte; // message part, answer
    const char* voceArticoli;  // the list entry of vlm_art
    bool svuota, copia;
    bool azzeraTutte;
};

void PrintTo(const Domande& d, std::ostream* os) { *os << d.caso; }

class DomandeTrasferimento : public Importa20, public ::testing::WithParamInterface<Domande> {};

TEST_P(DomandeTrasferimento, AskAsTheTableStandsAndListTheOutcome) {
    const Domande& d = GetParam();
    creaOrigine({S("vlm_art"), S("MSysObjects")});
    if (d.articoliPresenti)
        inserisci(arc(), S("vlm_art"), {{"CODICE", S("ATTUALE")}});
    for (const auto& [testo, risposta] : d.risposte)
        dlg->expectMsgBox(S(testo), risposta);
    auto origine = apri();
    bool azzera = false;
    const std::vector<TabellaImport> t = yearend::SCEGLIEtabelle(*origine, arc(), azzera, d.sovrascrivi);
    ASSERT_EQ(t.size(), 1u) << d.caso;
    EXPECT_EQ(t[0].destinazione, S("vlm_art"));
    EXPECT_EQ(t[0].svuota, d.svuota) << d.caso;
    EXPECT_EQ(t[0].copia, d.copia) << d.caso;
    EXPECT_EQ(azzera, d.azzeraTutte) << d.caso;
    EXPECT_EQ(yearend::vociTrasferimento(t), QStringList{S(d.voceArticoli)}) << d.caso;
}

const int Si = dialogs::vbYes, No = dialogs::vbNo;

INSTANTIATE_TEST_SUITE_P(
    Casi, DomandeTrasferimento,
    ::testing::Values(
        Domande{"sovrascrivi tutti: nessuna domanda", true, true, {}, "Trasferimento di VLM_ART effettuato.", true, true, true},
        Domande{"tabella vuota, si", false, false, {{"Procedo con il trasferimento della tabella vlm_art?", Si}},
                "Trasferimento di VLM_ART effettuato.", false, true, false},
        Domande{"tabella vuota, no", false, false, {{"Procedo con il trasferimento della tabella vlm_art?", No}},
                "Trasferimento di vlm_art annullato.", false, false, false},
        Domande{"con record, no: tenuta", false, true,
                {{"Attenzione la tabella vlm_art contiene dei record. \r\nSi vuole azzerare", No}},
                "Trasferimento di VLM_ART NON effettuato.", false, false, false},
        Domande{"con record, si e si: tutte", false, true,
                {{"contiene dei record", Si}, {"Applicare la stessa scelta a tutte le altre tabelle ? ", Si}},
                "Trasferimento di VLM_ART effettuato.", true, true, true},
        Domande{"con record, si, no, poi no: svuotata senza copia", false, true,
                {{"contiene dei record", Si}, {"Applicare la stessa scelta", No}, {"Procedo con il trasferimento", No}},
                "Trasferimento di vlm_art annullato.", true, false, false}));

// --- the conversions of the copy ---------------------------------------------------------------

TEST_F(Importa20, CopyConvertsTheOldLayout) {
    auto src = creaOrigine({S("vlm_01t"), S("vlm_01m"), S("vlm_art"), S("vlm_ditt")});
    inserisci(*src, S("vlm_ditt"), {{"piva", S("01234567890")}});
    // Headers: Null party of a customer written "c" (its menu kept), a customer with a school and
    // an invoice, the generic customer, another customer, a supplier without code.
    inserisci(*src, S("vlm_01t"), {{"OPERAZIONE", 1}, {"TIPO", S("VF")}, {"TCLIFOR", S("c")}, {"moco", 71}});
    inserisci(*src, S("vlm_01t"),
              {{"OPERAZIONE", 2}, {"TIPO", S("VF")}, {"TCLIFOR", S("C")}, {"CLIFOR", S("ROSSI")}, {"SCUOLA", S("LIC1")}, {"FAT", S("9")}});
    inserisci(*src, S("vlm_01t"), {{"OPERAZIONE", 3}, {"TIPO", S("VF")}, {"TCLIFOR", S("C")}});
    inserisci(*src, S("vlm_01t"), {{"OPERAZIONE", 4}, {"TIPO", S("VF")}, {"TCLIFOR", S("C")}, {"CLIFOR", S("BIANCHI")}});
    inserisci(*src, S("vlm_01t"), {{"OPERAZIONE", 5}, {"TIPO", S("AM")}, {"TCLIFOR", S("F")}});
    inserisci(*src, S("vlm_01m"), {{"OPERAZIONE", 9}, {"NUMRIGA", 1}, {"DATA", QDate(2019, 5, 6)}, {"COMMENTO", S("Incasso")}});
    inserisci(*src, S("vlm_art"), {{"CODICE", S("LIB1")}, {"CONAI", true}});
    src.reset();
    auto origine = apri();
    for (const char* tab : {"vlm_01t", "vlm_01m", "vlm_art"}) {
        TabellaImport t;
        t.origine = t.destinazione = S(tab);
        t.copia = true;
        yearend::COPIAtabella(*origine, arc(), t, true, false, {});
    }
    struct Atteso {
        int op;
        const char* clifor;
        const char* testpartita;
        const char* menuprov;
    };
    for (const Atteso& a : {Atteso{1, "CL-GE", "C", ""}, Atteso{2, "ROSSI", "A", "VP"}, Atteso{3, "CL-GE", "C", "VB"},
                            Atteso{4, "BIANCHI", "A", "VF"}, Atteso{5, "GEN", "C", ""}}) {
        db::Recordset h = arc().openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ?"), {a.op});
        ASSERT_FALSE(h.EOF_());
        EXPECT_EQ(h[S("CLIFOR")].str(), S(a.clifor)) << a.op;
        EXPECT_EQ(h[S("TESTPARTITA")].str(), S(a.testpartita)) << a.op;
        EXPECT_EQ(h[S("MENUPROV")].str(), S(a.menuprov)) << a.op;
        EXPECT_FALSE(h[S("CODIVACONAI")].isNull()) << a.op;
        EXPECT_EQ(h[S("CONAI")].cur(), vb::Currency()) << a.op;
    }
    EXPECT_EQ(valore(S("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = 1")).toLongLong(), 71);
    EXPECT_EQ(valore(S("SELECT DATAINS FROM vlm_01m")).toDate(), QDate(2019, 5, 6));
    EXPECT_EQ(valore(S("SELECT DESCRIZIONE FROM vlm_01m")).toString(), S("Incasso"));
    EXPECT_FALSE(valore(S("SELECT CONAI FROM vlm_art")).toBool());

    // The firm of the setting keeps its articles' levy; an empty setting matches no firm.
    EXPECT_FALSE(yearend::dittaParticolare(*origine, QString()));
    ASSERT_TRUE(yearend::dittaParticolare(*origine, S("01234567890")));
    arc().execute(S("DELETE FROM vlm_art"));
    TabellaImport art;
    art.origine = art.destinazione = S("vlm_art");
    yearend::COPIAtabella(*origine, arc(), art, true, true, {});
    EXPECT_TRUE(valore(S("SELECT CONAI FROM vlm_art")).toBool());
}

TEST(CodiceModulo, OldWordsTranslatedCurrentCodesKept) {
    struct Caso {
        const char* campo;
        const char* valore;
        const char* codice;
    };
    for (const Caso& c : {Caso{"prgstafatt", "", "SN"}, Caso{"prgstafatt", "standard", "SN"}, Caso{"prgstafatt", "st_colli", "CC"},
                          Caso{"prgstafatt", "FATFD", "FD"}, Caso{"prgstafatt", "CC", "CC"}, Caso{"prgstafatt", "PIPPO", "SN"},
                          Caso{"prgstaRIC", "MEZZA", "MP"}, Caso{"prgstaRIC", "SENZA", "SR"},
                          Caso{"prgstaRICpre", "ORIZZLIS", "ORL"}, Caso{"prgstaRICpre", "ORIZZ", "OR"},
                          Caso{"prgstaRICpre", "ORL", "ORL"}, Caso{"prgstaRICpre", "NOAUTOREL", "SAL"},
                          Caso{"prgstasag", "QUALSIASI", "SN"}, Caso{"prgstaboll", "LC", "LC"},
                          Caso{"prgstaORD", "ALTRO", "SN"}})
        EXPECT_EQ(yearend::codiceModulo(S(c.campo), S(c.valore)), S(c.codice)) << c.campo << " " << c.valore;
}

// --- a whole run -------------------------------------------------------------------------------

// A version 2.0 shop: a customer's invoice with its entry, a delivery note not invoiced, a
// stock load without invoice number (purchases post only with an invoice), the opening stock
// of the book, accounts and balances that no longer add up.
void negozio20(db::Database& s) {
    inserisci(s, S("vlm_ditt"), {{"DITTA", S("Libreria 2.0")}, {"MAGACE", S("DP")}, {"AGGcogeACQ", S("1")},
                                 {"prgstafatt", S("st_colli")}, {"prgstaRICpre", S("ORIZZLIS")}, {"prgstaboll", S("X")},
                                 {"prgstaprev", S("PI")}, {"SPEVA", S("0404")}, {"COLOVO", 5}});
    inserisci(s, S("vlm_dittpara"), {});
    inserisci(s, S("vlm_alt"), {{"TIP", S("CI")}, {"COD", S("E0")}, {"DES", S("Esente")}, {"N1", 0}});
    inserisci(s, S("vlm_alt"), {{"TIP", S("DE")}, {"COD", S("DP")}, {"DES", S("Deposito principale")}});
    inserisci(s, S("vlm_cl"), {{"CODICE", S("ROSSI")}, {"SALDODARE", 999}, {"SALDO", 999}});
    inserisci(s, S("vlm_fo"), {{"CODICE", S("F001")}, {"SALDOAVERE", 5}, {"SALDO", -5}});
    for (const char* c : {"0401", "0404", "0501"})
        inserisci(s, S("vlm_con"), {{"CODICE", S(c)}, {"DESCRIZION", S(c)}, {"MASTRO", S("04")}});
    inserisci(s, S("vlm_con"), {{"CODICE", S("pos")}, {"DESCRIZION", S("La mia banca")}, {"MASTRO", S("01")}, {"CLASSIFICA", S("T")}});
    inserisci(s, S("vlm_con"), {{"CODICE", S("")}, {"DESCRIZION", S("senza codice")}});
    inserisci(s, S("vlm_art"), {{"CODICE", S("LIB1")}, {"DESCRIZ", S("Storia 1")}, {"CODIVA", S("E0")}, {"GIACENZA", 1}});
    inserisci(s, S("vlm_01s"), {{"CODICE", S("LIB1")}, {"MAGA", S("DP")}, {"GIACENZA", 7}, {"GIAINI", 10}, {"VENDUTO", 3},
                                {"ARGOME", S("Storia")}, {"PREZZOU", 4}});
    // Opening stock 10, 2 invoiced, 1 on a delivery note.
    inserisci(s, S("vlm_01c"), {{"OPERAZIONE", -9999}, {"TIPO", S("GI")}, {"NUMRIG", 1}, {"CODICE", S("LIB1")},
                                {"TQUA", S("GI")}, {"QUA", 10}, {"MAGA", S("DP")}});
    inserisci(s, S("vlm_01t"), {{"OPERAZIONE", 15}, {"TIPO", S("VF")}, {"CLIFOR", S("ROSSI")}, {"TCLIFOR", S("C")},
                                {"FAT", S("1")}, {"BOLLA", S("")}, {"DATA", QDate(2019, 3, 1)}, {"moco", 230},
                                {"TOTALEL", 20}, {"ARTICV", 2}, {"OPEFATDIF", 0}});
    inserisci(s, S("vlm_01c"), {{"OPERAZIONE", 15}, {"TIPO", S("VF")}, {"NUMRIG", 1}, {"CODICE", S("LIB1")},
                                {"TQUA", S("VE")}, {"QUA", 2}, {"PREZZO", 10}, {"CODIVA", S("E0")}, {"MAGA", S("DP")}});
    inserisci(s, S("vlm_01i"), {{"OPERAZIONE", 15}, {"TIPO", S("VF")}, {"OPERMAGA", 0}, {"CIVA1", S("E0")}, {"TOTIMP1", 20}});
    inserisci(s, S("vlm_01m"), {{"OPERAZIONE", 230}, {"NUMRIGA", 1}, {"OPERMOMA", 15}, {"TIPOMOMA", S("VF")},
                                {"TCLIFOR", S("C")}, {"CONTO", S("ROSSI")}, {"SEZIONE", S("D")}, {"IMPORTODOC", 20},
                                {"DAMAGAZZ", true}, {"COMMENTO", S("Vendita")}, {"DOCUMENTO", S("1")}});
    inserisci(s, S("vlm_01m"), {{"OPERAZIONE", 230}, {"NUMRIGA", 2}, {"OPERMOMA", 15}, {"TIPOMOMA", S("VF")},
                                {"TCLIFOR", S("O")}, {"CONTO", S("0501")}, {"SEZIONE", S("A")}, {"IMPORTODOC", 20},
                                {"DAMAGAZZ", true}, {"COMMENTO", S("Vendita")}, {"DOCUMENTO", S("1")}});
    inserisci(s, S("vlm_01t"), {{"OPERAZIONE", 16}, {"TIPO", S("VF")}, {"CLIFOR", S("ROSSI")}, {"TCLIFOR", S("C")},
                                {"FAT", S("")}, {"BOLLA", S("125")}, {"DATA", QDate(2019, 3, 2)}, {"TOTALEL", 10},
                                {"ARTICV", 1}, {"OPEFATDIF", 0}});
    inserisci(s, S("vlm_01c"), {{"OPERAZIONE", 16}, {"TIPO", S("VF")}, {"NUMRIG", 1}, {"CODICE", S("LIB1")},
                                {"TQUA", S("VE")}, {"QUA", 1}, {"PREZZO", 10}, {"CODIVA", S("E0")}, {"MAGA", S("DP")},
                                {"VARIAZ", 3}});
    inserisci(s, S("vlm_01t"), {{"OPERAZIONE", 17}, {"TIPO", S("AM")}, {"CLIFOR", S("F001")}, {"TCLIFOR", S("F")},
                                {"FAT", S("")}, {"DATA", QDate(2019, 3, 3)}, {"moco", 231}});
    inserisci(s, S("vlm_01i"), {{"OPERAZIONE", 17}, {"TIPO", S("AM")}, {"OPERMAGA", 0}, {"CIVA1", S("E0")}, {"TOTIMP1", 5}});
    inserisci(s, S("vlm_01m"), {{"OPERAZIONE", 231}, {"NUMRIGA", 1}, {"OPERMOMA", 17}, {"TIPOMOMA", S("AM")},
                                {"TCLIFOR", S("F")}, {"CONTO", S("F001")}, {"SEZIONE", S("A")}, {"IMPORTODOC", 5}, {"DAMAGAZZ", true}});
    inserisci(s, S("vlm_01m"), {{"OPERAZIONE", 231}, {"NUMRIGA", 2}, {"OPERMOMA", 17}, {"TIPOMOMA", S("AM")},
                                {"TCLIFOR", S("O")}, {"CONTO", S("0401")}, {"SEZIONE", S("D")}, {"IMPORTODOC", 5}, {"DAMAGAZZ", true}});
}

// The same shop from its SQLite file and from a real Jet file written from it.
class NegozioIntero : public Importa20, public ::testing::WithParamInterface<bool> {};

TEST_P(NegozioIntero, WholeRunBringsTheShopOverAndTheArchiveAddsUp) {
    const bool jet = GetParam();
    accounting::registerAccounting(util::commands()); // the balances recalculation of the full program
    auto src = creaOrigine();
    negozio20(*src);
    src.reset();
    QString nome = S("ARC20.MDB");
    if (jet) {
        nome = S("VELMOARC.MDB");
        ASSERT_TRUE(scriviJet4(percorso(nome), tabelleDa(percorso(S("ARC20.MDB")), util::installationSettings().passwordArchivi)));
    }
    inserisci(arc(), S("vlm_art"), {{"CODICE", S("VECCHIO")}});
    inserisci(arc(), S("vlm_01tb"), {{"OPERAZIONE", 99}, {"TIPO", S("VF")}});
    inserisci(*sys_, S("sys_Form"), {{"ID", S("frmArticoli")}});
    auto origine = apri(nome);
    bool azzera = false;
    const std::vector<TabellaImport> tabelle = yearend::SCEGLIEtabelle(*origine, arc(), azzera, true);
    yearend::OpzioniImport o;
    o.sistema = sys_.get();
    yearend::importa20(*origine, arc(), tabelle, o);

    const QStringList voci = yearend::vociTrasferimento(tabelle);
    EXPECT_TRUE(voci.contains(S("Trasferimento di VLM_ART effettuato."))) << voci.join(S("\n")).toStdString();
    EXPECT_EQ(voci.filter(S(" effettuato.")).size(), voci.size());
    // The articles are the source's, with the main store's subject, stock and used-book price.
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_art")).toInt(), 1);
    EXPECT_EQ(valore(S("SELECT ARGOME FROM vlm_art")).toString(), S("Storia"));
    EXPECT_EQ(vb::Currency::fromVariant(valore(S("SELECT GIACENZA FROM vlm_art"))), vb::Currency::fromDouble(7.0));
    EXPECT_EQ(vb::Currency::fromVariant(valore(S("SELECT PREZZOU FROM vlm_art"))), vb::Currency::fromDouble(4.0));
    // The invoice's summary is linked; the load without invoice lost its summary and entry.
    EXPECT_EQ(valore(S("SELECT OPERAZIONE FROM vlm_01i WHERE OPERMAGA = 15 AND TIPO = 'VF'")).toLongLong(), 230);
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01i")).toInt(), 1);
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01m WHERE TIPOMOMA = 'AM'")).toInt(), 0);
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 17")).toInt(), 1);
    // The delivery note moved with its row; what the delivery-note archive held is gone.
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 16")).toInt(), 0);
    EXPECT_EQ(valore(S("SELECT BOLLA FROM vlm_01tb")).toString(), S("125"));
    EXPECT_EQ(valore(S("SELECT CODIVACONAI FROM vlm_01tb")).toString(), S(""));
    EXPECT_EQ(vb::Currency::fromVariant(valore(S("SELECT VARIAZ FROM vlm_01cb WHERE OPERAZIONE = 16"))), vb::Currency::fromDouble(0.0));
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 16")).toInt(), 0);
    // Accounts: the one without code is gone, "pos" kept as it was, the missing interface
    // accounts made with their class; "Spese varie" was set already.
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_con WHERE IFNULL(CODICE, '') = ''")).toInt(), 0);
    EXPECT_EQ(valore(S("SELECT DESCRIZION || '/' || CLASSIFICA FROM vlm_con WHERE CODICE = 'pos'")).toString(), S("La mia banca/T"));
    struct Conto {
        const char* campo;
        const char* codice;
        const char* descrizione;
        const char* classe;
    };
    for (const Conto& c : {Conto{"conconai", "conai", "Conai", "R"}, Conto{"concR", "concr", "Crediti e debiti da riporto", "A"},
                           Conto{"conSPESE", "traco", "Trasporto (costi)", "C"}, Conto{"rictra", "trari", "Trasporto (ricavi)", "R"},
                           Conto{"provar", "provar", "Proventi vari ", "R"}, Conto{"ricese", "ricese", "Ricavi esenti", "R"}}) {
        EXPECT_EQ(valore(S("SELECT ") + S(c.campo) + S(" FROM vlm_ditt")).toString(), S(c.codice));
        EXPECT_EQ(valore(S("SELECT DESCRIZION || '/' || MASTRO || '/' || CLASSIFICA FROM vlm_con WHERE CODICE = ?"), {S(c.codice)})
                      .toString(),
                  S(c.descrizione) + S("/01/") + S(c.classe));
    }
    EXPECT_EQ(valore(S("SELECT SPEVA FROM vlm_ditt")).toString(), S("0404"));
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_con WHERE CODICE = 'spvr'")).toInt(), 0);
    EXPECT_EQ(valore(S("SELECT CONPOS FROM vlm_ditt")).toString(), S("pos"));
    // Layouts, colours and window positions.
    EXPECT_EQ(valore(S("SELECT prgstafatt || prgstaRICpre || prgstaboll || prgstaprev FROM vlm_ditt")).toString(), S("CCORLSNPI"));
    EXPECT_EQ(valore(S("SELECT COLOVO FROM vlm_ditt")).toLongLong(), 0x80FFFF);
    EXPECT_EQ(valore(S("SELECT COLOSV FROM vlm_ditt")).toLongLong(), 0);
    EXPECT_EQ(ctx().COLOREinput, 0xE1C0FA);
    EXPECT_EQ(sys_->scalar(S("SELECT COUNT(*) FROM sys_Form")).toInt(), 0);
    // Balances from the entries: the customer owes the invoice, the supplier nothing.
    EXPECT_EQ(vb::Currency::fromVariant(valore(S("SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'"))), vb::Currency::fromDouble(20.0));
    EXPECT_EQ(vb::Currency::fromVariant(valore(S("SELECT SALDO FROM vlm_fo WHERE CODICE = 'F001'"))), vb::Currency::fromDouble(0.0));
    EXPECT_TRUE(archivioCoerente(arc()));
}

INSTANTIATE_TEST_SUITE_P(Archivi, NegozioIntero, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Jet" : "SQLite"; });

// A version 2.0 shop that loaded 5 copies of LIB1 from a supplier's delivery note taken whole
// into its invoice F1: the note's row marked taken by the load, the note's totals lowered by the
// take and its "Da fatturare" left as it was, the load's row of 5 with its summary and entry,
// stock 5 bought. The note's row's marks: the load's number in OPE_ACQU, and in OPEFATDIF too as
// the check of invoiced operations leaves it (`Segni::Presa`) or 0 (`Segni::SoloPresa`), or the
// note's own number in both (`Segni::Propri`), as version 2.0's take leaves them.
enum class Segni { Presa, SoloPresa, Propri };
void caricoDaDdt20(db::Database& s, Segni segni) {
    inserisci(s, S("vlm_ditt"), {{"DITTA", S("Libreria 2.0")}, {"MAGACE", S("DP")}});
    inserisci(s, S("vlm_dittpara"), {});
    inserisci(s, S("vlm_alt"), {{"TIP", S("CI")}, {"COD", S("E0")}, {"DES", S("Esente")}, {"N1", 0}});
    inserisci(s, S("vlm_fo"), {{"CODICE", S("F001")}, {"SALDOAVERE", 50}, {"SALDO", -50}});
    inserisci(s, S("vlm_con"), {{"CODICE", S("0401")}, {"DESCRIZION", S("Acquisti")}, {"MASTRO", S("04")},
                                {"SALDODARE", 50}, {"SALDO", 50}});
    inserisci(s, S("vlm_art"), {{"CODICE", S("LIB1")}, {"DESCRIZ", S("Storia 1")}, {"CODIVA", S("E0")}, {"GIACENZA", 5}});
    inserisci(s, S("vlm_01s"), {{"CODICE", S("LIB1")}, {"MAGA", S("DP")}, {"GIACENZA", 5}, {"ACQUISTO", 5}});
    inserisci(s, S("vlm_01t"), {{"OPERAZIONE", 20}, {"TIPO", S("AM")}, {"CLIFOR", S("F001")}, {"TCLIFOR", S("F")},
                                {"FAT", S("")}, {"BOLLA", S("B1")}, {"TESTFATT", S("S")}, {"DATA", QDate(2019, 3, 1)},
                                {"TOTALEL", 0}, {"ARTICV", 0}, {"OPEFATDIF", 0}});
    inserisci(s, S("vlm_01c"), {{"OPERAZIONE", 20}, {"TIPO", S("AM")}, {"NUMRIG", 1}, {"CODICE", S("LIB1")},
                                {"TQUA", S("AM")}, {"QUA", 5}, {"PREZZO", 10}, {"CODIVA", S("E0")}, {"MAGA", S("DP")},
                                {"TEST_ACQU", S("S")}, {"OPE_ACQU", segni == Segni::Propri ? 20 : 21},
                                {"OPEFATDIF", segni == Segni::Presa ? 21 : segni == Segni::Propri ? 20 : 0}});
    inserisci(s, S("vlm_01t"), {{"OPERAZIONE", 21}, {"TIPO", S("AM")}, {"CLIFOR", S("F001")}, {"TCLIFOR", S("F")},
                                {"FAT", S("F1")}, {"DATAFAT", QDate(2019, 3, 2)}, {"DATA", QDate(2019, 3, 2)},
                                {"moco", 231}, {"TOTALEL", 50}, {"ARTICV", 5}, {"OPEFATDIF", 0}});
    inserisci(s, S("vlm_01c"), {{"OPERAZIONE", 21}, {"TIPO", S("AM")}, {"NUMRIG", 1}, {"CODICE", S("LIB1")},
                                {"TQUA", S("AM")}, {"QUA", 5}, {"PREZZO", 10}, {"CODIVA", S("E0")}, {"MAGA", S("DP")},
                                {"OPETESTATA", 21}, {"TEST_ACQU", S("N")}, {"OPE_ACQU", 0}, {"OPEFATDIF", 0}});
    inserisci(s, S("vlm_01i"), {{"OPERAZIONE", 21}, {"TIPO", S("AM")}, {"OPERMAGA", 0}, {"CIVA1", S("E0")}, {"TOTIMP1", 50}});
    inserisci(s, S("vlm_01m"), {{"OPERAZIONE", 231}, {"NUMRIGA", 1}, {"OPERMOMA", 21}, {"TIPOMOMA", S("AM")},
                                {"TCLIFOR", S("F")}, {"CONTO", S("F001")}, {"SEZIONE", S("A")}, {"IMPORTODOC", 50},
                                {"DAMAGAZZ", true}, {"DOCUMENTO", S("F1")}, {"DATADOC", QDate(2019, 3, 2)}});
    inserisci(s, S("vlm_01m"), {{"OPERAZIONE", 231}, {"NUMRIGA", 2}, {"OPERMOMA", 21}, {"TIPOMOMA", S("AM")},
                                {"TCLIFOR", S("O")}, {"CONTO", S("0401")}, {"SEZIONE", S("D")}, {"IMPORTODOC", 50},
                                {"DAMAGAZZ", true}, {"DOCUMENTO", S("F1")}, {"DATADOC", QDate(2019, 3, 2)}});
}

// The 2.0 shop above imported whole: its take is on record, so the goods count once whichever
// reader counts them (the archive check, the rebuild of the article's counters, the
// recalculation of every article), and the load's row given back (F3) returns them to the note,
// which waits to be invoiced again with its row open and its totals back. An archive left
// without the record is named by the check, and the rebuild that counted the goods twice too.
// A take whose marks name no taker stays a take of a document the archive does not name: the
// note's row out of its totals, given back to none.
TEST_F(Importa20, ATakeOfAVersion20ArchiveIsRecordedAndItsGoodsCountOnce) {
    const QString acquisto = S("SELECT ACQUISTO || '/' || GIACENZA FROM vlm_01s WHERE CODICE = 'LIB1'");
    for (const Segni segni : {Segni::Presa, Segni::SoloPresa, Segni::Propri}) {
        SCOPED_TRACE(segni == Segni::Presa ? "OPEFATDIF del carico" : segni == Segni::SoloPresa ? "OPEFATDIF 0" : "propri");
        auto src = creaOrigine();
        caricoDaDdt20(*src, segni);
        src.reset();
        {
            auto origine = apri();
            bool azzera = false;
            const std::vector<TabellaImport> tabelle = yearend::SCEGLIEtabelle(*origine, arc(), azzera, true);
            yearend::importa20(*origine, arc(), tabelle, yearend::OpzioniImport{});
        }
        ASSERT_TRUE(QFile::remove(percorso(S("ARC20.MDB"))));
        const bool propri = segni == Segni::Propri;
        EXPECT_EQ(valore(S("SELECT OPERAZIONE || ':' || NUMRIG || '<' || OPESORG || ':' || RIGASORG || ' ' || COSA || ' ' || "
                           "QUA || ' ' || INTERA || SCRITTA || CHIUDE || ' ' || UPPER(ARKIVIO) FROM vlm_acquisiti"))
                      .toString(),
                  propri ? S("20:0<20:1 DDT 5.0 101 VLM_01T") : S("21:1<20:1 DDT 5.0 111 VLM_01T"));
        EXPECT_EQ(valore(S("SELECT TEST_ACQU || OPE_ACQU || '/' || OPEFATDIF FROM vlm_01c WHERE OPERAZIONE = 20")).toString(),
                  propri ? S("S20/20") : S("S21/21"));
        // Its every row taken, the note waits no longer to be invoiced.
        EXPECT_EQ(valore(S("SELECT TESTFATT FROM vlm_01t WHERE OPERAZIONE = 20")).toString(), S("N"));
        EXPECT_TRUE(archivioCoerente(arc()));
        const auto base = posting::verifica::riferimento(arc());

        // Each reader of the stock counts the 5 copies once.
        QString codice = S("LIB1"), maga = S("DP"), tipo, chiave, modo = S("RICALCOLI"), errori;
        ASSERT_TRUE(articles::RICALCOLAprogressivi(codice, maga, tipo, chiave, modo, false, errori));
        EXPECT_EQ(valore(acquisto).toString(), S("5.0/5.0"));
        ASSERT_TRUE(articles::RICALCOLAtuttiprogressivi(errori)) << errori.toStdString();
        EXPECT_EQ(valore(acquisto).toString(), S("5.0/5.0"));
        EXPECT_TRUE(archivioCoerente(arc(), &base));
        // The note recalculated whole keeps nothing to invoice.
        {
            db::Transaction t(arc());
            EXPECT_FALSE(purchases::RIALLINEAacquisto(arc(), {S("vlm_01t"), 20, S("AM")}).isEmpty());
            t.commit();
        }
        EXPECT_EQ(valore(S("SELECT TOTALEL || '/' || ARTICV FROM vlm_01t WHERE OPERAZIONE = 20")).toString(), S("0.0/0.0"));
        EXPECT_TRUE(archivioCoerente(arc(), &base));
        if (propri) {
            for (const char* t : {"vlm_acquisiti", "vlm_01c", "vlm_01t", "vlm_01i", "vlm_01m", "vlm_art", "vlm_01s", "vlm_fo",
                                  "vlm_con", "vlm_alt"})
                arc().execute(S("DELETE FROM ") + S(t));
            continue;
        }

        // Without the record the check names the take, and the goods counted twice.
        {
            db::Transaction t(arc());
            arc().execute(S("DELETE FROM vlm_acquisiti"));
            arc().execute(S("UPDATE vlm_01s SET ACQUISTO = 10, GIACENZA = 10"));
            arc().execute(S("UPDATE vlm_art SET GIACENZA = 10"));
            const ::testing::AssertionResult r = archivioCoerente(arc(), &base);
            EXPECT_FALSE(r);
            EXPECT_TRUE(QString::fromUtf8(r.message())
                            .contains(S("vlm_01c operazione 20 AM riga 1 - QUA presa intera dall'operazione 21 (riga 1) "
                                        "senza la registrazione dell'acquisizione: righe 5, archivio 0")))
                << r.message();
            EXPECT_TRUE(QString::fromUtf8(r.message()).contains(S("vlm_01s LIB1 magazzino DP - ACQUISTO: righe 5, archivio 10")))
                << r.message();
        }

        // The load's row given back: the note has its row and its totals again, the goods stay 5.
        purchases::DocumentoAcquisto d;
        d.tabelle = purchases::TabelleAcquisto{S("ACQUISTI"), S("AM"), S("vlm_01t")};
        d.operazione = 21;
        d.RECORDcontabile = true;
        d.DATAoper = QDate(2019, 3, 2);
        purchases::TotaliAcquisto totali;
        ASSERT_TRUE(purchases::STORNArigaAcquisto(arc(), d, 1, true, totali).eseguito);
        EXPECT_EQ(valore(S("SELECT TEST_ACQU || OPE_ACQU || '/' || OPEFATDIF FROM vlm_01c WHERE OPERAZIONE = 20")).toString(),
                  S("N0/0"));
        EXPECT_EQ(valore(S("SELECT TOTALEL || '/' || ARTICV || '/' || TESTFATT FROM vlm_01t WHERE OPERAZIONE = 20")).toString(),
                  S("50.0/5.0/S"));
        EXPECT_EQ(valore(acquisto).toString(), S("5.0/5.0"));
        EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_acquisiti")).toInt(), 0);
        EXPECT_TRUE(archivioCoerente(arc(), &base));
        dlg->expectAllAnswered();
        // The next shop's import starts from an empty archive.
        for (const char* t : {"vlm_acquisiti", "vlm_01c", "vlm_01t", "vlm_01i", "vlm_01m", "vlm_art", "vlm_01s", "vlm_fo",
                              "vlm_con", "vlm_alt"})
            arc().execute(S("DELETE FROM ") + S(t));
    }
}

TEST_F(Importa20, ARecordThatCannotBeCopiedFailsTheImportAndChangesNothing) {
    auto src = creaOrigine();
    negozio20(*src);
    // Version 2.0 let two articles share a code; the current archive does not.
    src.reset();
    auto src2 = db::Database::open(percorso(S("ARC20.MDB")), {util::installationSettings().passwordArchivi});
    src2->execute(S("ALTER TABLE vlm_art RENAME TO vecchia"));
    src2->execute(S("CREATE TABLE vlm_art AS SELECT * FROM vecchia"));
    src2->execute(S("DROP TABLE vecchia"));
    inserisci(*src2, S("vlm_art"), {{"CODICE", S("LIB1")}, {"DESCRIZ", S("doppio")}});
    src2.reset();
    inserisci(arc(), S("vlm_art"), {{"CODICE", S("ATTUALE")}});
    const auto prima = posting::verifica::riferimento(arc());
    auto origine = apri();
    bool azzera = false;
    const auto scelte = yearend::SCEGLIEtabelle(*origine, arc(), azzera, true);
    try {
        yearend::importa20(*origine, arc(), scelte, {});
        FAIL() << "l'importazione doveva fallire";
    } catch (const yearend::ErroreImport& e) {
        EXPECT_TRUE(e.messaggio().contains(S("il record 2 della tabella VLM_ART (CODICE = LIB1) non può essere copiato")))
            << e.messaggio().toStdString();
        EXPECT_TRUE(e.messaggio().contains(S("L'archivio attuale non è stato modificato.")));
    }
    EXPECT_EQ(valore(S("SELECT GROUP_CONCAT(CODICE) FROM vlm_art")).toString(), S("ATTUALE"));
    EXPECT_EQ(valore(S("SELECT DITTA FROM vlm_ditt")).toString(), S("Libreria attuale"));
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_con")).toInt(), 0);
    EXPECT_TRUE(archivioCoerente(arc(), &prima));
}

TEST_F(Importa20, AnArchiveWithoutArticlesIsNotImported) {
    auto src = creaOrigine({S("vlm_art"), S("vlm_cl"), S("vlm_ditt"), S("vlm_dittpara")});
    inserisci(*src, S("vlm_cl"), {{"CODICE", S("ROSSI")}});
    inserisci(*src, S("vlm_ditt"), {{"DITTA", S("Libreria 2.0")}});
    src.reset();
    auto origine = apri();
    bool azzera = false;
    const auto scelte = yearend::SCEGLIEtabelle(*origine, arc(), azzera, true);
    EXPECT_THROW(
        {
            try {
                yearend::importa20(*origine, arc(), scelte, {});
            } catch (const yearend::ErroreImport& e) {
                EXPECT_EQ(e.messaggio(), S("Attenzione: l'archivio non contiene articoli: importazione annullata.\r\n"
                                           "L'archivio attuale non è stato modificato."));
                throw;
            }
        },
        yearend::ErroreImport);
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_cl")).toInt(), 0);
    EXPECT_EQ(valore(S("SELECT DITTA FROM vlm_ditt")).toString(), S("Libreria attuale"));
}

} // namespace
namespace {

// A 2.0 archive that brings an empty company record, or none of its tables, is refused with its
// reason in either edition, the open archive as it was (the reduced edition had imported it and
// left the shop without its company record).
TEST_F(Importa20, AnArchiveWithoutItsTablesOrCompanyRecordIsRefusedInEitherEdition) {
    const struct {
        const char* caso;
        bool ditta; // an empty company table
        const char* messaggio;
    } casi[] = {
        {"senza tabelle", false, "Attenzione: l'archivio non contiene articoli: importazione annullata.\r\n"},
        {"ditta vuota", true, "Impossibile continuare: l'archivio non ha il record della ditta.\r\n"},
    };
    int n = 0;
    for (const auto& c : casi)
        for (const bool completa : {true, false}) {
            SCOPED_TRACE(std::string(c.caso) + (completa ? ", completa" : ", ridotta"));
            std::vector<TabellaJet> t;
            if (c.ditta) {
                t.push_back({S("vlm_art"), {{S("CODICE"), 10, 20}}, {{S("X1")}}});
                t.push_back({S("vlm_ditt"), {{S("DITTA"), 10, 40}}, {}});
            }
            const QString nome = S("VUOTO%1.MDB").arg(++n);
            ASSERT_TRUE(scriviJet4(percorso(nome), t));
            auto origine = apri(nome);
            bool azzera = false;
            const auto scelte = yearend::SCEGLIEtabelle(*origine, arc(), azzera, true);
            yearend::OpzioniImport o;
            o.completa = completa;
            try {
                yearend::importa20(*origine, arc(), scelte, o);
                ADD_FAILURE() << "importato";
            } catch (const yearend::ErroreImport& e) {
                EXPECT_EQ(e.messaggio(), S(c.messaggio) + S("L'archivio attuale non è stato modificato."));
            }
            EXPECT_EQ(valore(S("SELECT DITTA FROM vlm_ditt")).toString(), S("Libreria attuale"));
        }
}

} // namespace
