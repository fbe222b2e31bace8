// Working parameters: each global's Null and value rule on a one-row company record, the
// two error groups, the user's fast-sale and cash-register overrides, the print heading
// and the defaults written into a company record.
#include "platform/context.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "support/scripted_dialogs.h"
#include "util/parametri_gestionali.h"
#include "util/valori_costanti.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace velmo;
using velmo::util::LEGGEtipovenditautente;
using velmo::util::LEGGEVALORIcostanti;
using velmo::util::PARAMETRIgestionali;

namespace {

// Loads working parameters from small databases holding just the tables needed, then compares the
// globals of the shared context with the expected values. A test changes single fields of a
// one-row company record, parameters record or user record, runs the loading on freshly opened
// recordsets and reads the context. A loading can leave a global as it was, so many tests first
// store a recognisable value there and check whether it survives. The later tests turn to the
// routine that builds the print heading and writes defaults back into the company record.
db::DatabasePtr conTabelle(const QString& path, schema::DbKind kind, const QStringList& tabelle) {
    db::DatabasePtr d = db::Database::create(path);
    // The table definitions come from the program's own registry; the result of the lookup is
    // dereferenced at once, so a name has to exist there for the given kind of database.
    for (const QString& t : tabelle)
        schema::createTable(*d, *schema::registry().find(kind, t));
    return d;
}

// The same table without some of its fields, as an older archive has it.
schema::Table senza(schema::DbKind kind, const QString& tabella, const QStringList& campi) {
    // Works on a copy: erasing fields from the registry's own entry would change the table for the
    // tests that follow.
    schema::Table t = *schema::registry().find(kind, tabella);
    // Case is ignored because the tests spell field names in mixed case, as in "colodd" and
    // "COLOVO".
    std::erase_if(t.fields, [&](const schema::Field& f) { return campi.contains(f.name, Qt::CaseInsensitive); });
    return t;
}

// Quoting is needed for names such as STA+RIGHE, which SQL would otherwise read as an addition.
QString q(const QString& campo) { return QLatin1Char('"') + campo + QLatin1Char('"'); }

// Holds a company archive with one company row and one parameters row, and a system database with
// one user. The setters and carica work through the context, so replacing a database there
// redirects them too.
class ParametriTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        ASSERT_TRUE(dir.isValid());
        Context& c = ctx();
        // The counter goes into the file names, so SetUp can run again within a test without
        // meeting the files of its first run.
        ++n;
        c.DBazienda = conTabelle(dir.filePath(QStringLiteral("arc%1.mdb").arg(n)), schema::DbKind::Archive,
                                 {QStringLiteral("vlm_ditt"), QStringLiteral("vlm_dittpara")});
        c.DBsistema = conTabelle(dir.filePath(QStringLiteral("sys%1.mdb").arg(n)), schema::DbKind::System,
                                 {QStringLiteral("sys_ute")});
        righeBase();
    }
    // One user and a complete company record: the fields read without a Null test hold values.
    void righeBase() {
        // Puts the rows back to their starting state but leaves the globals alone; values from an
        // earlier loading stay in the context until a test or a loading changes them.
        Context& c = ctx();
        c.UTENTEcorrente = QStringLiteral("MARIO");
        c.DBsistema->execute(QStringLiteral("DELETE FROM sys_ute"));
        c.DBsistema->execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione) VALUES ('MARIO', 'Mario')"));
        c.DBazienda->execute(QStringLiteral("DELETE FROM vlm_ditt"));
        c.DBazienda->execute(QStringLiteral("DELETE FROM vlm_dittpara"));
        // Fields not listed here stay Null, so a case that changes one field sees the Null rule
        // for most of the others.
        c.DBazienda->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, GENCODICEART, TIPOF6, STAMPATOTQUA, "
                                            "stampaqualita, codiceclifornum, VENDITASOTTOCOSTO) "
                                            "VALUES ('Libreria', 'A', ?, ?, ?, ?, ?)"),
                             {false, false, true, true, false});
        c.DBazienda->execute(QStringLiteral("INSERT INTO vlm_dittpara (artinv) VALUES ('G')"));
    }
    void TearDown() override {
        // The context lets go of its databases while the temporary directory still exists; dir is
        // destroyed later, with the fixture.
        resetContext();
        DialogsTest::TearDown();
    }

    void setDitta(const QString& campo, const QVariant& v) {
        // No WHERE is needed, as the table holds one row. The value is bound as a parameter, so an
        // invalid QVariant is stored as Null and text keeps its own form.
        ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_ditt SET ") + q(campo) + QStringLiteral(" = ?"), {v});
    }
    void setPara(const QString& campo, const QVariant& v) {
        ctx().DBazienda->execute(QStringLiteral("UPDATE vlm_dittpara SET ") + q(campo) + QStringLiteral(" = ?"), {v});
    }
    void setUtente(const QString& campo, const QVariant& v) {
        ctx().DBsistema->execute(QStringLiteral("UPDATE sys_ute SET ") + q(campo) + QStringLiteral(" = ?"), {v});
    }
    // The company record of an older archive, without these fields.
    void vecchioArchivio(const QStringList& mancanti) {
        // A new file each time, so a test can go through several old archives in turn. The system
        // database and its user are left as SetUp made them.
        db::DatabasePtr d = db::Database::create(dir.filePath(QStringLiteral("vecchio%1.mdb").arg(++n)));
        schema::createTable(*d, senza(schema::DbKind::Archive, "vlm_ditt", mancanti));
        schema::createTable(*d, *schema::registry().find(schema::DbKind::Archive, "vlm_dittpara"));
        // The account "cas" serves as a trace: if CONTOcassa later holds "CAS", the loading got
        // through that field.
        d->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, GENCODICEART, conve) VALUES ('X', 'A', 'cas')"));
        d->execute(QStringLiteral("INSERT INTO vlm_dittpara (artinv) VALUES ('G')"));
        ctx().DBazienda = d;
    }
    void carica() {
        // Opened anew at each loading, so that they show the updates made just before.
        db::Recordset d = ctx().DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        db::Recordset p = ctx().DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_dittpara "));
        PARAMETRIgestionali(d, p);
    }

    QTemporaryDir dir;
    int n = 0;
};

// An invalid QVariant, which the setters store as a database Null.
const QVariant Null;

// One field's value and what the working context holds after a loading.
struct Caso {
    const char* campo;
    QVariant valore;
    // Reads one global from the context. A function is needed because the globals have different
    // types.
    std::function<QVariant(const Context&)> globale;
    QVariant atteso;
    std::function<void(Context&)> prima = {}; // the value left by an earlier loading
};

// Makes a reader for one context member and wraps its value in a QVariant, so that texts, numbers
// and flags can share one table and one comparison.
#define G(member) [](const Context& c) { return QVariant::fromValue(c.member); }

TEST_F(ParametriTest, EachGlobalFollowsItsNullAndValueRule) {
    const QString S = QStringLiteral("S"), N = QStringLiteral("N");
    // Unexpected values follow no common rule. "x" in AVVISANOADO keeps the global's earlier "S",
    // but in AVVIGIAC it gives "N". Decimals become a format: 2 in deciprezzo gives "0.00", while
    // 3 in deciqua falls back to "0", whole units. CALCDISP is stored the other way round from its
    // global, so true loads as false. Rows with a last element prove that a value was kept, not
    // set: TIPOAUTORD "z" leaves true standing, while Null resets it to false.
    const std::vector<Caso> casi = {
        // Colours: Null gives the window's own default, a value is taken as stored; a 0 the
        // program stored for a box's or a window's keys' colour is no colour chosen.
        {"colovo", Null, G(COLOREvoci), 0x80FFFF},
        {"colodd", Null, G(COLOREddt), 0xC08000},
        {"colodd", 0, G(COLOREddt), 0xC08000},
        {"colovb", 0, G(COLOREvenbanco), 0xF4D2BF},
        {"colofi", 0, G(COLOREvocifisse), 0xC0FFC0},
        {"colodd", 0xFF, G(COLOREddt), 0xFF},
        {"colosd", Null, G(COLOREstampadati), 0}, // print colours default to black
        {"colosv", Null, G(COLOREstampavoci), 0},
        {"colorf", 255, G(COLOREresofornitore), 255},
        // Warehouse, prices, VAT codes, formats.
        {"MAGACE", Null, G(DEPOSITOprincipale), "DP"},
        {"MAGACE", "", G(DEPOSITOprincipale), ""},
        {"TIPOPREZZO", Null, G(PREZZIivacompresa), "N"},
        {"TIPOPREZZO", "s", G(PREZZIivacompresa), "S"},
        {"IVASTANDARD", "iv4", G(IVAstandard), "IV4"},
        {"ivaESENTE", Null, G(IVAesente), ""},
        {"IVASPTRASP", "e15", G(IVAtrasporto), "E15"},
        {"deciprezzo", Null, G(FORMATOprezzo), "0.0000"},
        {"deciprezzo", 2, G(FORMATOprezzo), "0.00"},
        {"deciprezzo", 4, G(FORMATOprezzo), "0.0000"},
        {"deciqua", Null, G(FORMATOquantita), "0.00"},
        {"deciqua", 0, G(FORMATOquantita), "0"},
        {"deciqua", 4, G(FORMATOquantita), "0.0000"},
        {"deciqua", 3, G(FORMATOquantita), "0"},
        // Sales, lookups, warnings.
        {"VENDITAPREZZO0", S, G(AVVISOprezzozero), true},
        {"VENDITAPREZZO0", Null, G(AVVISOprezzozero), false},
        {"TIPOF6", true, G(TASTOF6univoco), true},
        {"TIPOF6", false, G(TASTOF6univoco), false},
        {"INPUTCOLLI", Null, G(TESTcolli), ""},
        {"avvisascorta", true, G(AVVISOsottoscorta), true},
        {"CALCDISP", true, G(DISPONIBILITAconordini), false},
        {"CALCDISP", false, G(DISPONIBILITAconordini), true},
        {"AVVISANOADO", Null, G(AVVISOnonadottato), "N"},
        {"AVVISANOADO", S, G(AVVISOnonadottato), "S"},
        {"AVVISANOADO", "x", G(AVVISOnonadottato), "S", [](Context& c) { c.AVVISOnonadottato = "S"; }},
        {"aprinote", "x", G(APRInoteprenotazioni), "N", [](Context& c) { c.APRInoteprenotazioni = "N"; }},
        {"AVVIGIAC", "s", G(AVVISOgiacenzanegativa), "S"},
        {"AVVIGIAC", "x", G(AVVISOgiacenzanegativa), "N"},
        {"helpcli", Null, G(RIGHEtabellaclienti), "2"},
        {"helpcli", "1", G(RIGHEtabellaclienti), "1"},
        {"help1art", "s", G(HELPunarticolo), true},
        // Codes, orders, accounting, carry-over.
        {"GENCODICEART", Null, G(GENERAZIONEcodicearticolo), "P",
         [](Context& c) { c.GENERAZIONEcodicearticolo = "P"; }},
        {"STAORDCODCASA", "G", G(CODICECASAordini), true},
        {"STAORDCODCASA", "S", G(CODICECASAordini), false},
        {"AGGcogeACQ", Null, G(AGGIORNAcontabilitaacquisti), true},
        {"AGGcogeACQ", "", G(AGGIORNAcontabilitaacquisti), true},
        {"AGGcogeACQ", "1", G(AGGIORNAcontabilitaacquisti), false},
        {"ORDINIF8", true, G(ORDINIsuggerimentoF8), true},
        {"TIPOAUTORD", Null, G(ORDINIautomatici), false, [](Context& c) { c.ORDINIautomatici = true; }},
        {"TIPOAUTORD", "A", G(ORDINIautomatici), true},
        {"TIPOAUTORD", "z", G(ORDINIautomatici), true, [](Context& c) { c.ORDINIautomatici = true; }},
        {"NONIMPORTASOS", "1", G(NONIMPORTAsospesi), true},
        {"NONIMPORTASOS", "0", G(NONIMPORTAsospesi), false},
        {"NONIMPORTASOS", Null, G(NONIMPORTAsospesi), false},
        // Accounts are upper-cased.
        {"conve", "cassa", G(CONTOcassa), "CASSA"},
        {"CONPOS", Null, G(CONTOpos), ""},
        {"ricese", "ric01", G(CONTOricaviesenti), "RIC01"},
        // Print options, logos and layouts.
        {"tipocodsta", Null, G(TIPOcodicestampa), "A"},
        {"STAMPATOTQUA", Null, G(STAMPAtotalequantita), true},
        {"STAMPATOTQUA", false, G(STAMPAtotalequantita), false},
        {"PREZZOINBO", "s", G(STAMPAprezzoinddt), true},
        {"STAMPACORNICI", true, G(STAMPAcornici), true},
        {"logofat", true, G(LOGOfattura), true},
        {"STA+RIGHE", true, G(STAMPApiurighe), true},
        {"logoELE", Null, G(LOGOelenchi), false},
        {"STASEMPRECOPIE", true, G(STAMPAsemprecopie), true},
        {"ALLiNOTE", "d", G(NOTEcorpoallineate), "D"},
        {"ALLiNOTE", "x", G(NOTEcorpoallineate), "A"},
        {"stasconto", "1", G(STAMPAtotalesconto), true},
        {"stasconto", "2", G(STAMPAtotalesconto), false},
        {"prgstafatt", Null, G(PRGSTAfattura), "SN"},
        {"prgstaELE", Null, G(PRGSTAelenchi), "O"},
        {"prgstaboll", "B2", G(PRGSTAddt), "B2"},
        // Cash register from the company record alone (the user's row holds nothing).
        {"tiporegcassa", Null, G(REGCASSAtipo), "-1"},
        {"tiporegcassa", "0", G(REGCASSAtipo), "-1"},
        {"tiporegcassa", "3", G(REGCASSAtipo), "3"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.campo) + " = " + k.valore.toString().toStdString());
        // Undoes the field change of the previous row; without it, the cases would build on one
        // another.
        righeBase();
        // Has to come before the loading, since it stands for what an earlier loading left behind.
        if (k.prima)
            k.prima(ctx());
        setDitta(QString::fromLatin1(k.campo), k.valore);
        carica();
        EXPECT_EQ(k.globale(ctx()), k.atteso);
    }
}

// Null falls back to "M" and "L", and "G" and "C" are taken as stored. These two settings come
// from the parameters record, not from the company record.
TEST_F(ParametriTest, ParametersRecordGivesUsedPriceAndInvisibleArticles) {
    struct { QVariant artinv, prezzo; const char* articoli; const char* usato; } casi[] = {
        {Null, Null, "M", "L"},
        {"", "", "M", "L"},
        {"G", "C", "G", "C"},
    };
    for (const auto& k : casi) {
        setPara(QStringLiteral("artinv"), k.artinv);
        setPara(QStringLiteral("tipoprezzousato"), k.prezzo);
        carica();
        EXPECT_EQ(ctx().ARTICOLIinvisibili, k.articoli);
        EXPECT_EQ(ctx().PREZZOusato, k.usato);
    }
}

// The company's cash register comes first: with "3" there, the user's "-9" is not looked at. Where
// the company has Null or "0", the user's "-9" is taken, but a user's "2" is not and the result is
// "-1".
TEST_F(ParametriTest, UserSettingsRefineCashRegisterAndPaperFeed) {
    struct { QVariant azienda, utente; const char* atteso; } casi[] = {
        {Null, "-9", "-9"}, {"0", "-9", "-9"}, {"3", "-9", "3"}, {"", "-9", ""}, {"0", "2", "-1"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.atteso);
        setDitta(QStringLiteral("tiporegcassa"), k.azienda);
        setUtente(QStringLiteral("tiporegcassa"), k.utente);
        carica();
        EXPECT_EQ(ctx().REGCASSAtipo, k.atteso);
    }
    carica();
    // The loop never touched the user's paper feed, so it is still Null, and Null loads as 99.
    EXPECT_EQ(ctx().ALIMENTAZIONEcarta, 99);
    setUtente(QStringLiteral("ALIMcarta"), "3");
    carica();
    EXPECT_EQ(ctx().ALIMENTAZIONEcarta, 3);
}

// A user can opt out of the fast sale but cannot opt in. Company "S" with user "S" gives "N";
// company "S" with user Null or "N" gives "S"; a company without it stays at "N" even though the
// user does not opt out.
TEST_F(ParametriTest, FastSaleFollowsUserOnlyWhereCompanySwitchedItOn) {
    struct { QVariant azienda, ignora; const char* atteso; } casi[] = {
        {"S", "S", "N"}, {"S", Null, "S"}, {"S", "N", "S"}, {"N", "N", "N"}, {Null, "N", "N"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.atteso);
        // The two kinds of fast sale have separate fields at both levels; they get the same values
        // here because they follow the same rule.
        setDitta(QStringLiteral("VENDITAVELOCEBC"), k.azienda);
        setDitta(QStringLiteral("VENDITAVELOCEBCABB"), k.azienda);
        setUtente(QStringLiteral("IGNORAVE"), k.ignora);
        setUtente(QStringLiteral("IGNORAVEEDICOLA"), k.ignora);
        carica();
        EXPECT_EQ(ctx().VENDITAveloceBC, k.atteso);
        EXPECT_EQ(ctx().VENDITAveloceEDICOLA, k.atteso);
    }

    // The users window: a user dropping the opt-out gets the fast sale back only where the
    // company has it on.
    setDitta(QStringLiteral("VENDITAVELOCEBC"), "S");
    setDitta(QStringLiteral("VENDITAVELOCEBCABB"), "N");
    setUtente(QStringLiteral("IGNORAVE"), "S");
    setUtente(QStringLiteral("IGNORAVEEDICOLA"), "S");
    carica();
    // After this loading both globals say "N", one because of the user and the other because of
    // the company, so the globals alone no longer tell the two reasons apart.
    EXPECT_EQ(ctx().VENDITAveloceBC, "N");
    setUtente(QStringLiteral("IGNORAVE"), "N");
    setUtente(QStringLiteral("IGNORAVEEDICOLA"), "N");
    // Refreshes the two globals without a full loading. It has to go back to the company's
    // setting: the first returns to "S", the second stays at "N".
    util::AGGIORNAvenditavelocutente();
    EXPECT_EQ(ctx().VENDITAveloceBC, "S");
    EXPECT_EQ(ctx().VENDITAveloceEDICOLA, "N");
}

// The fields are read in a fixed order and the first error ends the loading, so the globals show
// how far it got.
TEST_F(ParametriTest, SecondGroupStopsAtFirstErrorAndKeepsLaterValues) {
    // A field of the second group missing from an older record: the error goes to the caller
    // (no alignment, no end of the program) and the later parameters keep their values.
    struct { const char* campo; bool logoCaricato; } casi[] = {
        {"IVASPTRASP", false}, {"stampaqualita", false}, {"VENDITASOTTOCOSTO", true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.campo);
        vecchioArchivio({QString::fromLatin1(k.campo)});
        // The record says true and the global is set to false, so a true afterwards can come only
        // from this loading.
        setDitta(QStringLiteral("logofat"), true);
        ctx().LOGOfattura = false;
        // The invisible articles are read after the three fields tried here, so this mark must
        // survive in each case.
        ctx().ARTICOLIinvisibili = QStringLiteral("prima");
        try {
            carica();
            ADD_FAILURE() << "no error";
        } catch (const JetError& e) {
            // The error number shows that the missing field stopped the loading, not some other
            // database error.
            EXPECT_EQ(e.number(), jet::ItemNotFound);
        }
        EXPECT_EQ(ctx().ARTICOLIinvisibili, "prima");
        EXPECT_EQ(ctx().LOGOfattura, k.logoCaricato);
        EXPECT_EQ(ctx().CONTOcassa, "CAS");   // first group loaded
    }

    // A parameters record without a row.
    vecchioArchivio({});
    // With no parameters row there is nothing to take the value from: the loading throws and the
    // earlier value stays.
    ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_dittpara"));
    ctx().ARTICOLIinvisibili = QStringLiteral("prima");
    EXPECT_THROW(carica(), JetError);
    EXPECT_EQ(ctx().ARTICOLIinvisibili, "prima");

    // A signed-in user without a row: everything before the user's step is loaded.
    vecchioArchivio({});
    // A name absent from the users table. The parameters record is complete this time, so the
    // loading gets as far as the user's settings before it fails.
    ctx().UTENTEcorrente = QStringLiteral("NESSUNO");
    ctx().ALIMENTAZIONEcarta = 7;
    setPara(QStringLiteral("artinv"), "G");
    EXPECT_THROW(carica(), JetError);
    // "prima" has been replaced, which shows that the parameters record was read before the user;
    // the paper feed comes from the user's row and keeps its 7.
    EXPECT_EQ(ctx().ARTICOLIinvisibili, "G");
    EXPECT_EQ(ctx().ALIMENTAZIONEcarta, 7);
}

// Here an error costs one parameter only, whereas in the second group it ends the loading.
TEST_F(ParametriTest, FirstGroupErrorOtherThanMissingFieldPassesThatParameterOver) {
    // A Null where the value is taken without a test is such an error: the loading goes on.
    setDitta(QStringLiteral("GENCODICEART"), Null);
    setDitta(QStringLiteral("TIPOF6"), Null);
    setDitta(QStringLiteral("conve"), "cas");
    // Set beforehand to show that the failed field leaves its global alone instead of clearing it.
    ctx().GENERAZIONEcodicearticolo = QStringLiteral("A");
    carica();
    EXPECT_EQ(ctx().GENERAZIONEcodicearticolo, "A");
    // The account is still loaded although two other fields of the same record failed.
    EXPECT_EQ(ctx().CONTOcassa, "CAS");
}

// The second loading starts from the globals the first one left. A rule that depended on them when
// the record gives a value would show up as a difference here.
TEST_F(ParametriTest, TwoLoadingsOnUnchangedRecordsGiveTheSameContext) {
    setDitta(QStringLiteral("AVVISANOADO"), "S");
    setDitta(QStringLiteral("conRI"), "rive");
    // Copies the values into a list of texts, so the first snapshot does not change when the
    // context is loaded again.
    auto istantanea = [] {
        const Context& c = ctx();
        return QStringList{c.AVVISOnonadottato, c.CONTOvendite, c.FORMATOprezzo, c.FORMATOquantita,
                           c.REGCASSAtipo, c.VENDITAveloceBC, c.PRGSTAelenchi, c.ARTICOLIinvisibili,
                           QString::number(c.COLOREddt), QString::number(c.STAMPAtotalequantita)};
    };
    carica();
    const QStringList primo = istantanea();
    carica();
    EXPECT_EQ(istantanea(), primo);
}

// A missing field in the first group is treated more severely than in the second: the user is told
// and the program ends, with ProgramEnded standing for the end.
TEST_F(ParametriTest, MissingParameterFieldEndsProgramAfterTellingOrdinaryUser) {
    // An archive made with an older field list: vlm_ditt without a first-group field.
    vecchioArchivio({QStringLiteral("colodd")});
    // Keeps its own handle on the archive, so that the table can still be examined after the
    // program has ended.
    db::DatabasePtr vecchio = ctx().DBazienda;

    dlg->expectMsgBox("il supervisore", dialogs::vbOK);
    try {
        carica();
        // Reached if the loading returns normally; without it the test would pass when nothing was
        // thrown.
        ADD_FAILURE() << "the program did not end";
    } catch (const ProgramEnded&) {
    }
    // For an ordinary user the missing field is not added to the archive.
    EXPECT_FALSE(vecchio->fieldExists("vlm_ditt", "colodd"));
}

// The stored flag says "ignore the fast sale", so the answer is its opposite: "S" gives "N" and
// "N" gives "S". "BC" looks at IGNORAVE and "BCED" at IGNORAVEEDICOLA, and Null gives the caller's
// default. The comparison is exact: a lower-case "s" is neither inverted nor replaced by the
// default.
TEST_F(ParametriTest, LeggeTipoVenditaUtente) {
    struct { const char* tipo; QVariant ignorave, ignoraEdicola; const char* atteso; } casi[] = {
        {"BC", "S", Null, "N"},     {"BC", "N", Null, "S"},  {"BC", Null, "S", "def"},
        {"BC", "s", Null, ""},      {"BC", " ", Null, ""},   {"BCED", "S", "N", "S"},
        {"BCED", "N", Null, "def"}, {"XX", "S", "S", ""},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.tipo) + " " + k.ignorave.toString().toStdString());
        setUtente(QStringLiteral("IGNORAVE"), k.ignorave);
        setUtente(QStringLiteral("IGNORAVEEDICOLA"), k.ignoraEdicola);
        EXPECT_EQ(LEGGEtipovenditautente(QString::fromLatin1(k.tipo), QStringLiteral("def")), k.atteso);
    }

    // No user signed in: the default, without touching the system database.
    ctx().UTENTEcorrente.clear();
    // Removing the database proves the point: an attempt to read the user would have no database
    // to work on.
    ctx().DBsistema.reset();
    EXPECT_EQ(LEGGEtipovenditautente("BC", "def"), "def");
    // A user without a row.
    SetUp();
    ctx().UTENTEcorrente = QStringLiteral("ALTRO");
    EXPECT_EQ(LEGGEtipovenditautente("BC", "def"), "def");
}

// --- print heading and defaults ----------------------------------------------------------

TEST_F(ParametriTest, HeadingJoinsNameAddressTownAndFiscalCodes) {
    // Name, address and town are joined by two blanks, and the separator belongs to the part that
    // follows: without a name, "Asti" still comes out as "  Asti". Equal tax codes share one
    // caption, as with "0123" twice. The comparison respects case, so "ab1" and "AB1" are printed
    // separately. A blank address is dropped, but a blank name is kept.
    struct { QVariant ditta, via, citta, piva, cf; const char* atteso; } casi[] = {
        // An empty or Null value brings no separator and no caption of its own.
        {"Lib", Null, Null, Null, Null, "Lib"},
        {" ", Null, Null, Null, Null, " "},
        {"Lib", "Via Po 1", "Torino", "0123", "0123", "Lib  Via Po 1  Torino Cod.Fisc. e P.Iva 0123"},
        {"Lib", "", Null, "ab1", "AB1", "Lib - P.iva ab1 - Cod.fisc. AB1"},
        {"Lib", Null, Null, "0123", Null, "Lib - P.iva 0123"},
        {"Lib", Null, Null, Null, "RSSMRA", "Lib - Cod.fisc. RSSMRA"},
        {Null, Null, "Asti", "", Null, "  Asti"},
        {"Lib", "Via Po 1", "Torino", "0123", "", "Lib  Via Po 1  Torino - P.iva 0123"},
        {"Lib", " ", "", "", "RSSMRA", "Lib - Cod.fisc. RSSMRA"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.atteso);
        setDitta("DITTA", k.ditta);
        setDitta("VIA", k.via);
        setDitta("CITTA", k.citta);
        setDitta("piva", k.piva);
        setDitta("cf", k.cf);
        // Opened after the five updates, so the heading is built from the row of this case.
        db::Recordset d = ctx().DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        LEGGEVALORIcostanti(d);
        EXPECT_EQ(ctx().INTESTAZIONEditta, k.atteso);
    }
}

TEST_F(ParametriTest, DefaultsFillEmptySettingsAndLeaveTheRest) {
    Context& c = ctx();
    // Default colours are taken from the context, not from fixed values, so they have to be there
    // before the call.
    c.COLOREvoci = 0x80FFFF;
    c.COLOREinput = 0xE1C0FA;
    c.COLOREvenbanco = 0xF4D2BF;
    c.COLOREstampavoci = 0;
    // The base row already has values in TIPOF6 and STAMPATOTQUA, which would not be filled. The
    // new row leaves them Null and sets just a few fields that test the exceptions.
    ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_ditt"));
    ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, coloin, colovb, venditaprezzo0) "
                                            "VALUES (' ', 0, 255, 'S')"));
    db::Recordset d = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
    LEGGEVALORIcostanti(d);

    // Read through a second recordset, to see what was stored in the table and not merely what the
    // first one holds in memory.
    db::Recordset r = c.DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
    EXPECT_EQ(r["tiporegcassa"].str(), "0");
    EXPECT_TRUE(r["tipof6"].toBool());
    // Null is tested apart from the value, so that a stored false is not confused with a field
    // left unfilled; the same goes for the zeros below.
    EXPECT_FALSE(r["VISUAGIACENZE"].isNull());
    EXPECT_FALSE(r["VISUAGIACENZE"].toBool());
    EXPECT_TRUE(r["STAMPATOTQUA"].toBool());
    EXPECT_EQ(r["venditaprezzo0"].str(), "S");   // not Null: left alone
    EXPECT_EQ(r["PROGORD"].toInt(), 0);
    EXPECT_FALSE(r["PROGORD"].isNull());
    EXPECT_EQ(r["STAMPADATIDITTA"].str(), "0");
    EXPECT_EQ(r["COLOVO"].toInt(), 0x80FFFF);     // Null: the global
    EXPECT_EQ(r["COLOIN"].toInt(), 0xE1C0FA);     // 0: the global
    EXPECT_EQ(r["COLOvb"].toInt(), 255);          // any other value stays
    EXPECT_FALSE(r["COLOSV"].isNull());
    EXPECT_EQ(r["COLOSV"].toInt(), 0);            // the global holds 0 at start-up
    EXPECT_TRUE(r["colodd"].isNull());            // the delivery-note colour is never filled
    EXPECT_EQ(ctx().INTESTAZIONEditta, " ");
}

// One missing field belongs to the heading and two to the defaults. Unlike the loading of the
// parameters, this routine passes over what is absent and goes on with the rest.
TEST_F(ParametriTest, DefaultsSkipFieldsAnOlderArchiveLacks) {
    db::DatabasePtr vecchio = db::Database::create(dir.filePath("vecchiodef.mdb"));
    schema::createTable(*vecchio, senza(schema::DbKind::Archive, "vlm_ditt", {"VIA", "PROGORD", "COLOVO"}));
    vecchio->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA) VALUES ('Lib')"));
    // The context still points to the complete archive; the routine must write to the database
    // this recordset came from.
    db::Recordset d = vecchio->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
    LEGGEVALORIcostanti(d);
    EXPECT_EQ(ctx().INTESTAZIONEditta, "Lib");
    db::Recordset r = vecchio->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
    // These two defaults are written although other fields of the same record do not exist.
    EXPECT_EQ(r["tiporegcassa"].str(), "0");
    EXPECT_EQ(r["STAMPADATIDITTA"].str(), "0");
}

// Without a row there is neither a name to print nor a record to fill: the earlier heading stays,
// and no row is added to hold the defaults.
TEST_F(ParametriTest, NoCurrentRowKeepsHeadingAndWritesNothing) {
    ctx().INTESTAZIONEditta = QStringLiteral("prima");
    ctx().DBazienda->execute(QStringLiteral("DELETE FROM vlm_ditt"));
    db::Recordset d = ctx().DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
    LEGGEVALORIcostanti(d);
    EXPECT_EQ(ctx().INTESTAZIONEditta, "prima");
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ditt")).toInt(), 0);
}

// The first call also fills defaults into the record, so the second starts from a changed row. The
// heading must be built anew, not appended to, and the defaults must not add a row.
TEST_F(ParametriTest, HeadingAndRecordUnchangedWhenCalledTwice) {
    setDitta("piva", "0123");
    for (int i = 0; i < 2; ++i) {
        // A new recordset for each round, so the second call sees what the first one wrote.
        db::Recordset d = ctx().DBazienda->openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        LEGGEVALORIcostanti(d);
    }
    EXPECT_EQ(ctx().INTESTAZIONEditta, "Libreria - P.iva 0123");
    EXPECT_EQ(ctx().DBazienda->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ditt")).toInt(), 1);
}

} // namespace
