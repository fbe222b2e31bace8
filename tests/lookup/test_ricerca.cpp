/*
 * Checks how a kind of search is turned into arguments for the search engine, and how the engine's
 * answer reaches the caller. The engine is a replaceable function: most tests install a fake that
 * records its arguments and gives a fixed answer, then search through cerca, which fills in the
 * arguments the cases don't vary. List id, filter and order are shared with the caller by pointer,
 * so a change made by the kind shows on both sides. The last test installs a working engine
 * instead and drives the pick list with keys.
 */
#include "fixture.h"
#include "lookup/helpanag.h"
#include "lookup/ricerca.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::lookup;

namespace {

class RicercaTest : public test::LookupTest {
protected:
    // The installed engine outlives the test and captures this, so it is removed before the
    // fixture goes away; a later search would otherwise call into a destroyed object.
    void TearDown() override {
        impostaMotoreRicerca({});
        LookupTest::TearDown();
    }
    // An engine that records what it received and answers `risposta`.
    void motoreFinto(QVariant risposta) {
        impostaMotoreRicerca([this, risposta](ArgomentiRicerca& a) {
            // Values are copied out of the pointers at once, since the variables behind them
            // belong to the caller and may change or vanish after the search. The position in this
            // list is what the tests index: 0 list id, 2 fields, 4 order, 7 filter.
            ricevuti.push_back({*a.listaId, a.titolo, a.campi, a.intestazioni, *a.ordine, a.tabella, a.ritorno, *a.filtro});
            larghezze = a.larghezze;
            return risposta;
        });
    }
    // Only filter, list id and order are references, so these are the changes a test can see; what
    // the search does to the local variables is lost on return.
    QString cerca(const QString& tipoIn, QString& filtro, QString& listaId, QString& ordine) {
        QString valore, tipo = tipoIn, modo, finestra;
        int catalogo = 0, unifica = 0;
        return RICERCAanagrafiche(QStringLiteral("des"), valore, tipo, filtro, listaId, ordine, catalogo, unifica, modo, finestra);
    }
    // Grows by one entry per engine call. The widths are numbers and are kept apart, for the last
    // call only.
    std::vector<QStringList> ricevuti;
    QList<int> larghezze;
};

// The known kind is CLIENTI; the singular is not recognised. The fake would answer X, so an empty
// result together with an empty record shows that the engine was never reached.
TEST_F(RicercaTest, UnknownKindSaysSoWithoutSearching) {
    motoreFinto(QStringLiteral("X"));
    dlg->expectMsgBox(QStringLiteral("Tipo ricerca non definito."), dialogs::vbOK);
    QString filtro, lista, ordine;
    EXPECT_EQ(cerca(QStringLiteral("CLIENTE"), filtro, lista, ordine), QString());
    EXPECT_TRUE(ricevuti.empty());
}

TEST_F(RicercaTest, DefinitionsHandedToTheEngine) {
    motoreFinto(QStringLiteral("C001"));
    // A kind may keep or replace what the caller passed. DELEGATI turns list H-DEL into H-ADEL;
    // 01TVEN-D leaves the filter ALTRO alone, while 01TVEN-MAN overwrites it with its own name.
    // Blanks count, as in " vlm_sc ", because the strings are compared exactly.
    struct Caso {
        const char* tipo;
        const char* listaIn;
        const char* filtroIn;
        // what the engine receives: list id, title, fields, headings, order, table, return field, filter
        QStringList attesi;
    } casi[] = {
        {"PAGAME", "H-PAG", "PA", {"H-PAG", "modalità di pagamento", "des|COD", "Descrizione", " order by DES ", "VLM_ALT", "cod", "PA"}},
        {"CAUSALI", "H-CAU", "CA", {"H-CAU", "Causali contabili ", "des|COD", "Descrizione", " order by DES ", "VLM_ALT", "cod", "CA"}},
        // The stores list is titled as what it lists.
        {"DEPOSIT", "H-X", "TP", {"H-X", "depositi", "des|COD", "Descrizione", " order by DES ", "VLM_ALT", "cod", "TP"}},
        {"DELEGATI", "H-DEL", "DL", {"H-ADEL", "delegati", "des|C16|C11|C13|COD",
                                     "Rag.Soc./Cognome|Nome|Data di nascita|Luogo di nascita", " order by DES ", "VLM_ALT", "cod", "DL"}},
        {"SCUOLE", "H-SCU", "", {"H-SCU", "scuole", "istituto|Corso|Citta|Telefono|CodiceISTI", "Denominazione|Corso|Città|Telefono",
                                 " order by istituto", " vlm_sc ", "CODICEISTI", ""}},
        {"CONTI", "H-CON", "", {"H-CON", "sottoconti", "Descrizion|Tipo|Mastro,CODICE", "Descrizione|Tipo|Mastro",
                                " order by descrizion", " vlm_con ", "CODICE", ""}},
        {"01TCAR-D", "H-ACQ", "", {"H-ACQ", "carico magazzino", "Utente|Clifor|nome|Fat|DataFat|BOLLA|DATABOLLA|differenza|OPERAZIONE",
                                   "Utente|Codice|Ragione sociale|Fattura|Data Fat.|Ddt|Data ddt|Da pagare", " order by NOME,BOLLA",
                                   " vlm_01TB ", "OPERAZIONE", "01TCAR-F"}},
        {"01TCAR-F", "H-RES", "", {"H-RES", "movimenti di reso", "Utente|Clifor|nome|Fat|DataFat|BOLLA|DATABOLLA|differenza|OPERAZIONE",
                                   "Utente|Codice|Ragione sociale|Nota C.|Data Nc|Ddt|Data ddt|Da pagare",
                                   " order by NOME,DATAFAT DESC ", " vlm_01T ", "OPERAZIONE", "01TCAR-F"}},
        {"01TVEN-D", "H-VEN", "ALTRO", {"H-VEN", "vendite", "Utente|Clifor|nome|Fat|DataFat|BOLLA|DATABOLLA|differenza|OPERAZIONE|opefatdif",
                                        "Utente|Codice|Ragione sociale|Fattura|Data Fat.|Ddt|Data ddt|Da incassare",
                                        " order by VAL(BOLLA)", " vlm_01TB ", "OPERAZIONE", "ALTRO"}},
        {"01TVEN-MAN", "H-VEN", "ALTRO", {"H-VEN", "vendite", "Utente|Clifor|nome|Fat|DataFat|BOLLA|DATABOLLA|differenza|OPERAZIONE|opefatdif",
                                          "Utente|Codice|Ragione sociale|Fattura|Data Fat.|Ddt|Data ddt|Da incassare",
                                          " order by VAL(BOLLA)", " vlm_01TB ", "OPERAZIONE", "01TVEN-MAN"}},
        {"H-COGE", "H-COGE", "C", {"H-COGE", "movimenti contabili ",
                                   "operazione,cONTO,DATAINS,documento,DESCRIZIONE,SEZIONE,IMPORTODOC,nassegno,CONTO,tclifor",
                                   "Operazione|Conto|Data|Fattura|Descrizione|Sezione|Importo|Assegno", " order by DES ", " vlm_01m ",
                                   "OPERAZIONE", "C"}},
    };
    for (const auto& c : casi) {
        ricevuti.clear();
        // The order starts from a known text, so a kind that sets its own is told apart from one
        // that leaves it, such as PAGAME.
        QString filtro = QLatin1String(c.filtroIn), lista = QLatin1String(c.listaIn), ordine = QStringLiteral(" order by DES ");
        EXPECT_EQ(cerca(QLatin1String(c.tipo), filtro, lista, ordine), QStringLiteral("C001")) << c.tipo;
        // The list was cleared for this case, so a size of 1 means one engine call. It must stop
        // the test on failure, because front() on an empty vector is undefined.
        ASSERT_EQ(ricevuti.size(), 1u) << c.tipo;
        EXPECT_EQ(ricevuti.front(), c.attesi) << c.tipo;
        // The caller's variables carry what the kind set.
        EXPECT_EQ(lista, c.attesi.at(0)) << c.tipo;
        EXPECT_EQ(ordine, c.attesi.at(4)) << c.tipo;
        EXPECT_EQ(filtro, c.attesi.at(7)) << c.tipo;
    }
}

// Setting 1 gives five fields and setting 2 adds three more. The widths must stay in step with the
// fields, one for each: Codice is the fifth and has width 0, as have the three added ones.
TEST_F(RicercaTest, CustomerLayoutFollowsTheCompanySetting) {
    motoreFinto(QStringLiteral("C001"));
    QString f, l = QStringLiteral("H-CLI"), o;
    ctx().RIGHEtabellaclienti = QStringLiteral("1");
    cerca(QStringLiteral("CLIENTI"), f, l, o);
    EXPECT_EQ(ricevuti.back().at(2), QStringLiteral("ragsoc|Citta|PIVA|telefono|Codice"));
    EXPECT_EQ(larghezze, (QList<int>{55, 25, 11, 25, 0}));
    ctx().RIGHEtabellaclienti = QStringLiteral("2");
    cerca(QStringLiteral("CLIENTI"), f, l, o);
    EXPECT_EQ(ricevuti.back().at(2), QStringLiteral("ragsoc|Citta|PIVA|telefono|Codice|via|cf|RAGSOCAGG"));
    EXPECT_EQ(larghezze, (QList<int>{55, 25, 11, 25, 0, 0, 0, 0}));
}

// The nothing-found marker and an invalid value both become an empty string. CAMPONULLO is not
// treated as empty and passes through, and a number arrives as its text.
TEST_F(RicercaTest, EngineAnswers) {
    struct Caso {
        QVariant risposta;
        const char* attesa;
    } casi[] = {
        {QStringLiteral("_.:.:.:_"), ""},
        {QStringLiteral(""), ""},
        {QVariant(), ""},
        {QStringLiteral("CAMPONULLO"), "CAMPONULLO"},
        {QVariant(42), "42"},
        {QStringLiteral("F01"), "F01"},
    };
    for (const auto& c : casi) {
        motoreFinto(c.risposta);
        QString f, l = QStringLiteral("H-FOR"), o;
        EXPECT_EQ(cerca(QStringLiteral("FORNIT"), f, l, o), QLatin1String(c.attesa));
    }
}

TEST_F(RicercaTest, RegistryLookupReturnsTheChosenCode) {
    for (int i = 1; i <= 3; ++i)
        fornitore(QStringLiteral("F%1").arg(i), QStringLiteral("Fornitore %1").arg(i));
    // A small engine: the query of the definition, the pick list shown modally.
    impostaMotoreRicerca([this](ArgomentiRicerca& a) -> QVariant {
        // Fields travel separated by bars and become a comma list for the SELECT.
        const QString sql = QStringLiteral("SELECT %1 FROM %2 %3").arg(a.campi.split('|').join(','), a.tabella, *a.ordine);
        // A single shared form: everything it needs is set before it is shown, and it keeps its
        // state from one search to the next.
        frmHelpanag& f = helpanag();
        f.NOMEFORM = *a.listaId;
        f.Intestazionetabella = a.intestazioni;
        f.impostaQuery(arc, sql);
        f.LUNcampo = a.larghezze;
        // The form takes the return field by position. The comparison is exact, and a name not in
        // the list would give -1.
        f.RITcampo = int(a.campi.split('|').indexOf(a.ritorno));
        f.TIPcampi = a.tipiCampi;
        f.NOMcampi = a.campi;
        f.UNIFICA_codice = *a.unificaCodice != 0;
        f.setWindowTitle(QStringLiteral("Archivio ") + a.titolo.toUpper());
        // Shown modally, so the choice can be read on the next line, once the form has closed.
        f.Show(true);
        return f.CAMPORITORNO;
    });
    // Registered before the search, because the search does not return until the form closes. One
    // step down from the first row reaches Fornitore 2, hence F2 below.
    dlg->onModal<frmHelpanag>(QStringLiteral("frmHelpanag"), [](frmHelpanag& l) {
        EXPECT_EQ(l.modello().righe(), 3);
        l.LISTA->setFocus();
        QTest::keyClick(l.LISTA, Qt::Key_Down);
        QTest::keyClick(l.LISTA, Qt::Key_Return);
    });
    QString f, l = QStringLiteral("H-FOR"), o = QStringLiteral(" order by RAGSOC ");
    EXPECT_EQ(cerca(QStringLiteral("FORNIT"), f, l, o), QStringLiteral("F2"));

    // Leaving with Escape must give an empty string, not the F2 chosen a moment before in the same
    // form.
    dlg->onModal<frmHelpanag>(QStringLiteral("frmHelpanag"), [](frmHelpanag& l) { QTest::keyClick(l.LISTA, Qt::Key_Escape); });
    EXPECT_EQ(cerca(QStringLiteral("FORNIT"), f, l, o), QString());
}

} // namespace
