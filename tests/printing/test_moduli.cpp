// Layout catalogue and the printer and layout chooser.
#include "printing/frmSELstamodulo.h"
#include "printing/frmparametri.h"
#include "printing/moduli_stampa.h"
#include "printing_fixture.h"

#include <QComboBox>
#include <QLabel>

using namespace velmo;
using namespace velmo::printing;
using namespace velmo::print;

namespace {

// Keeps the order of the entries, because the order of a combo's list is part of what the
// catalogue test compares.
QStringList codici(const QStringList& voci) {
    QStringList out;
    for (const QString& v : voci) out << codiceModulo(v);
    return out;
}

} // namespace

TEST(Moduli, CatalogueByKindAndCaller) {
    // An empty list of combos means that the caller and kind together must offer no layout list at
    // all.
    struct Case {
        const char* caller;
        const char* kind;
        QStringList combos;       // combo names, in order
        QList<QStringList> codes; // codes of each combo, in order
    };
    // Lookup ignores capitals: "selsta" with "ven-fat" must find the lists that "SELSTA" with
    // "VEN-FAT" gives further down. The caller matters as much as the kind: "ALTRO" gets nothing
    // for VEN-FAT, yet gets one list for STA-ORD.
    const Case cases[] = {
        {"selsta", "ven-fat", {"cmbmodulo", "cmbmodulo2"},
         {{"SN", "SD", "CC", "FA", "FAC", "FD"}, {"SN", "MP", "SR"}}},
        {"SELSTA", "VEN-PRE", {"cmbmodulo2"}, {{"SN", "SPT", "SNA", "NS", "SAS", "SAA", "OR", "ORL"}}},
        {"ALTRO", "VEN-FAT", {}, {}},
        {"ALTRO", "VEN-PRE", {}, {}},
        {"ALTRO", "STA-ORD", {"cmbmodulo2"}, {{"SN", "CA"}}},
        {"SELSTA", "ACQ-CAR", {"cmbmodulo2"}, {{"SN"}}},
        {"SELSTA", "ANTEPRI", {}, {}},
        {"SELSTA", "STA-INVENT", {}, {}},
        {"SELSTA", "PARAMETRI", {}, {}},
        {"parametri", "parametri",
         {"moduloddt", "MODULOFATTURA", "MODULOprenotazione", "moduloricevuta", "MODULOordini", "MODULOelenchi",
          "MODULOfiscale", "Modulopreveven"},
         {{"SN", "CC", "LC"},
          {"SN", "SD", "CC", "FA", "FAC", "FD", "ED"},
          {"SN", "SPT", "SNA", "NS", "SAS", "SAA", "OR", "ORL", "CE", "CEL"},
          {"SN", "SRC", "CAU"},
          {"SN", "CA"},
          {"O", "OI", "OP", "OPI", "OPA", "V", "VI", "VP", "VPI"},
          {"SN", "MQ"},
          {"SN", "PI"}}},
    };
    // Names and codes are collected side by side, so position i in one belongs to position i in
    // the other. Comparing them apart tells a missing combo from a changed entry.
    for (const Case& c : cases) {
        const auto combos = vociModuli(QString::fromLatin1(c.caller), QString::fromLatin1(c.kind));
        QStringList names;
        QList<QStringList> codes;
        for (const auto& cm : combos) {
            names << cm.combo;
            codes << codici(cm.voci);
        }
        EXPECT_EQ(names, c.combos) << c.caller << " " << c.kind;
        EXPECT_EQ(codes, c.codes) << c.caller << " " << c.kind;
    }
    // Captions keep their trailing blanks: two blanks before the dashes.
    const auto pre = vociModuli(QStringLiteral("SELSTA"), QStringLiteral("VEN-PRE"));
    // The code read from an entry says nothing about the blanks before it, so the caption is
    // compared whole. It matters because the chooser puts the whole caption in its answer.
    EXPECT_EQ(pre.at(0).voci.at(1), QStringLiteral("ORDINATI PER TIPO OPERAZIONE  --(SPT)"));
    EXPECT_EQ(vociModuli(QStringLiteral("SELSTA"), QStringLiteral("VEN-FAT")).at(1).voci.at(1),
              QStringLiteral("STANDARD ½ PAGINA --(MP)"));
}

// Every code the parameters window can store for a layout is shown preselected by the chooser.
TEST(Moduli, ChooserRecognisesEveryStoredLayoutCode) {
    // Ties a combo of the parameters window to the chooser kind that reads the same codes. The
    // receipt combo appears twice because two kinds, Ricevuta and RicevutaCarico, have to
    // recognise its codes.
    struct Combo {
        const char* parametri;
        Preselezione kind;
    };
    for (const Combo& c : {Combo{"MODULOFATTURA", Preselezione::Fattura}, Combo{"moduloricevuta", Preselezione::Ricevuta},
                           Combo{"moduloricevuta", Preselezione::RicevutaCarico},
                           Combo{"MODULOprenotazione", Preselezione::RicevutaPrenotazioni},
                           Combo{"MODULOordini", Preselezione::Ordini}}) {
        // The catalogue returns the combos of the whole window, so the wanted one is picked by
        // name. That comparison is case-sensitive: the names above must be spelled as in the
        // catalogue for their entries to be compared.
        for (const auto& cm : vociModuli(QStringLiteral("PARAMETRI"), QStringLiteral("PARAMETRI"))) {
            if (cm.combo != QLatin1String(c.parametri)) continue;
            for (const QString& v : cm.voci) {
                const QString code = codiceModulo(v);
                // A round trip: the stored code selects a caption, and the code read from that
                // caption must be the same. "CAU" has to come back as "CAU"; a code that is not
                // recognised selects an empty caption and comes back empty.
                EXPECT_EQ(codiceModulo(vocePreselezionata(c.kind, code)), code) << c.parametri << " " << code.toStdString();
            }
        }
    }
}

TEST(Moduli, ChooserStillReadsTheWordsOfOlderArchives) {
    struct Case {
        Preselezione kind;
        const char* stored;
        const char* entry;
    };
    // Old words and present codes go through the same function: "ST_COLLI" selects the CC entry,
    // "standard" the SN one. A word that is not known, such as "XX", selects nothing instead of
    // falling back on SN.
    const Case cases[] = {
        {Preselezione::Fattura, "ST_COLLI", "STANDARD CON COLLI --(CC)"},
        {Preselezione::Fattura, "", "STANDARD NORVANE --(SN)"},
        {Preselezione::Fattura, "standard", "STANDARD NORVANE --(SN)"},
        {Preselezione::Fattura, "FATFD", "MODULO FD --(FD)"},
        {Preselezione::Fattura, "XX", ""},
        {Preselezione::Ricevuta, "MEZZA", "STANDARD ½ PAGINA --(MP)"},
        {Preselezione::Ricevuta, "SENZA", "SENZA RIEPILOGO CONTABILE --(SR)"},
        {Preselezione::RicevutaCarico, "MEZZA", "STANDARD ½ PAGINA --(MP)"},
        {Preselezione::RicevutaPrenotazioni, "SPT", "ORDINATI PER TIPO OPERAZIONE  --(SPT)"},
        {Preselezione::Ordini, "1", "STANDARD NORVANE --(SN)"},
        {Preselezione::Ordini, "CA", "CON AUTORE  --(CA)"},
    };
    // The expected caption is decoded as UTF-8 because "½" takes two bytes; read as Latin-1 it
    // would become two characters and never match.
    for (const Case& c : cases)
        EXPECT_EQ(vocePreselezionata(c.kind, QString::fromLatin1(c.stored)), QString::fromUtf8(c.entry)) << c.stored;
}

// The code is what stands between "--(" and the closing bracket, without blanks around it and in
// capitals. Text without that mark has no code and gives an empty string, so callers can tell free
// text from a catalogue entry.
TEST(Moduli, EntryCodeIsReadBackInCapitals) {
    EXPECT_EQ(codiceModulo(QStringLiteral("con autore --(ca)")), QStringLiteral("CA"));
    EXPECT_EQ(codiceModulo(QStringLiteral("testo libero")), QString());
    EXPECT_EQ(codiceModulo(QString()), QString());
    EXPECT_EQ(codiceModulo(QStringLiteral("X --( SD )")), QStringLiteral("SD"));
}

namespace {
class Chooser : public test::PrintingTest {
protected:
    // The handler has to be registered before the call, since CAMBIAstampante opens the window,
    // lets the handler act on it and only then returns the answer. Caller and printer are fixed
    // here; a test that needs another printer calls the function itself.
    QString scegli(const QString& kind, std::function<void(frmSELstamodulo&)> handler) {
        dlg->onModal<frmSELstamodulo>(QStringLiteral("frmSELstamodulo"), std::move(handler));
        return CAMBIAstampante(QStringLiteral("SELSTA"), QStringLiteral("Ufficio"), kind);
    }
};
} // namespace

TEST_F(Chooser, InvoiceKindPreselectsTheCompanyDefaults) {
    db->execute(QStringLiteral("UPDATE vlm_ditt SET prgstafatt = 'ST_COLLI', prgstaRIC = ''"));
    const QString answer = scegli(QStringLiteral("VEN-FAT"), [](frmSELstamodulo& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Selezione stampante e modulo di stampa"));
        EXPECT_EQ(s.CMBSTAMPANTE->count(), 3); // two printers and the PDF file
        EXPECT_EQ(s.lblmodulo->text(), QStringLiteral("Fattura"));
        EXPECT_EQ(s.LBLMODULO2->text(), QStringLiteral("Ricevuta"));
        EXPECT_EQ(s.cmbmodulo->count(), 6);
        // Key 5 confirms and produces the answer; key 0, used in a later test, cancels and gives
        // an empty string.
        s.pressKey(5);
    });
    // The answer is the printer, then "--1--" with the first caption and "--2--" with the second.
    // Captions contain "--" too, as in "--(CC)", so the string cannot be taken apart by cutting at
    // every pair of dashes.
    EXPECT_EQ(answer, QStringLiteral("Ufficio--1--STANDARD CON COLLI --(CC)--2--STANDARD NORVANE --(SN)"));
    const auto choice = parsePrinterChoice(answer);
    EXPECT_EQ(choice.layout1, QStringLiteral("CC"));
    EXPECT_EQ(choice.layout2, QStringLiteral("SN"));
}

TEST_F(Chooser, BookingKindShowsOneListAndTheOtherContributesNothing) {
    db->execute(QStringLiteral("UPDATE vlm_ditt SET prgstaRICpre = 'SPT'"));
    const QString answer = scegli(QStringLiteral("ven-pre"), [](frmSELstamodulo& s) {
        // isVisibleTo asks whether the combo would show if its window did; isVisible would also
        // depend on the window being on screen.
        EXPECT_FALSE(s.cmbmodulo->isVisibleTo(&s));
        EXPECT_EQ(s.cmbmodulo2->count(), 8);
        s.pressKey(5);
    });
    // The "--1--" mark stays with nothing behind it, so the second layout keeps its own place in
    // the answer.
    EXPECT_EQ(answer, QStringLiteral("Ufficio--1----2--ORDINATI PER TIPO OPERAZIONE  --(SPT)"));
}

TEST_F(Chooser, ReportKindOffersThePrinterAloneAndCancelWritesNothing) {
    EXPECT_EQ(scegli(QStringLiteral("STA-INVENT"), [](frmSELstamodulo& s) { s.pressKey(5); }),
              QStringLiteral("Ufficio--1----2--"));
    EXPECT_EQ(scegli(QStringLiteral("STA-INVENT"), [](frmSELstamodulo& s) { s.pressKey(0); }), QString());
}

TEST_F(Chooser, UnknownCallerPrinterLeavesThePrinterTextEmpty) {
    // Registered directly because the printer passed in differs from the one scegli uses. The
    // combo accepts typed text, and a name outside its list goes into the answer as written.
    dlg->onModal<frmSELstamodulo>(QStringLiteral("frmSELstamodulo"), [](frmSELstamodulo& s) {
        EXPECT_EQ(s.CMBSTAMPANTE->currentText(), QString());
        s.CMBSTAMPANTE->setEditText(QStringLiteral("Cantina"));
        s.pressKey(5);
    });
    const QString answer = CAMBIAstampante(QStringLiteral("SELSTA"), QStringLiteral("Nessuna"), QStringLiteral("STA-ORD"));
    EXPECT_TRUE(answer.startsWith(QStringLiteral("Cantina--1----2--STANDARD NORVANE --(SN)")));
    // A printer nobody installed changes nothing; the layout codes still count.
    EXPECT_EQ(applyPrinterChoice(parsePrinterChoice(answer).printer), QString());
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Ufficio"));
}

TEST_F(Chooser, HandOffFileIsPerUserAndItsNameIsChecked) {
    scegli(QStringLiteral("ANTEPRI"), [](frmSELstamodulo& s) { s.pressKey(5); });
    EXPECT_TRUE(files::fileExists(QStringLiteral("C:\\VELMO\\MARIOSELSTAMPANTE")));
    // The user code forms the start of the file name, in front of SELSTAMPANTE. A code containing
    // path separators would lead out of the folder, so the path comes back empty and the chooser
    // reports the code and answers as it does after a cancel.
    ctx().UTENTEcorrente = QStringLiteral("..\\..\\X");
    EXPECT_EQ(percorsoSELSTAMPANTE(), QString());
    dlg->expectMsgBox(QStringLiteral("codice utente non valido"), dialogs::vbOK);
    EXPECT_EQ(CAMBIAstampante(QStringLiteral("SELSTA"), QStringLiteral("Ufficio"), QStringLiteral("ANTEPRI")), QString());
}
