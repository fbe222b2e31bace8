// Print parameters window.
#include "printing/frmparametri.h"
#include "printing_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace velmo;
using namespace velmo::printing;

namespace {

// Tests drive the window by its keys: 4 saves, 2 fills in the shipped defaults, 0 closes.
class Parametri : public test::PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        // The only label type in the archive, so the label combo has exactly one entry.
        db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('FE', 'E1', 'Etichette A4 3x8')"));
        // Replaces the hook the window calls after saving. It counts the calls and takes the
        // invoice layout from the record it is handed, which shows that the new values are already
        // there when the hook runs.
        frmparametri::ricaricaParametri() = [this](db::Recordset& d, db::Recordset&) {
            ++reloads;
            reloadedInvoice = d[QStringLiteral("prgstafatt")].str();
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it is emptied before the fixture goes away; a later
        // save would otherwise call into a destroyed object.
        frmparametri::ricaricaParametri() = {};
        PrintingTest::TearDown();
    }
    // Tests close the window, call this again and go on using the first reference, so
    // forms::instance has to return the same object for the same name.
    frmparametri& apri() {
        forms::registerForm(QStringLiteral("frmparametri"), [] { return new frmparametri; });
        auto* w = forms::instance<frmparametri>(QStringLiteral("frmparametri"));
        w->Show();
        return *w;
    }
    // Reads the table and not the window, so it shows what was really saved. The field name is
    // quoted as an SQL identifier, since a name cannot be passed as a bound value.
    QVariant campo(const QString& f) { return db->scalar(QStringLiteral("SELECT \"%1\" FROM vlm_ditt").arg(f)); }
    int reloads = 0;
    QString reloadedInvoice;
};

} // namespace

TEST_F(Parametri, EmptyRecordOpensOnTheDefaultsAndSavesThem) {
    frmparametri& w = apri();
    for (QLineEdit* e : {w.txtric, w.txtfat, w.txtnc, w.txtddt, w.txtsag, w.txtpre, w.txtacq, w.txtprev})
        EXPECT_EQ(e->text(), QStringLiteral("1")) << e->objectName().toStdString();
    EXPECT_FALSE(w.CHKAPPLICAsempre->isChecked());
    EXPECT_TRUE(w.chkstaiva->isChecked());
    // The opening defaults are not those of key 2: moduloddt opens on LC and MODULOelenchi on O,
    // while key 2 puts SN in both.
    EXPECT_EQ(w.moduloddt->currentText(), QStringLiteral("MODULO SCLC --(LC)"));
    EXPECT_EQ(w.MODULOelenchi->currentText(), QStringLiteral("ORIZZONTALE  --(O)"));
    EXPECT_EQ(w.MODULOFATTURA->currentText(), QStringLiteral("STANDARD NORVANE --(SN)"));
    EXPECT_EQ(w.modulosaggi->currentText(), QStringLiteral("STANDARD NORVANE"));
    EXPECT_EQ(w.MODULOfiscale->count(), 2);
    EXPECT_EQ(w.ETIChetta->count(), 1);
    // Showing wrote nothing.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'ID'")).toInt(), 0);

    w.pressKey(4);
    EXPECT_EQ(campo(QStringLiteral("prgstaboll")).toString(), QStringLiteral("LC"));
    EXPECT_EQ(campo(QStringLiteral("prgstaELE")).toString(), QStringLiteral("O"));
    // The caption of modulosaggi carries no code in brackets, yet the code SN is what gets stored.
    EXPECT_EQ(campo(QStringLiteral("prgstasag")).toString(), QStringLiteral("SN"));
    EXPECT_EQ(campo(QStringLiteral("prgstaprev")).toString(), QStringLiteral("SN"));
    EXPECT_EQ(campo(QStringLiteral("stfat")).toInt(), 1);
    EXPECT_EQ(campo(QStringLiteral("STAPREZZOPREVENTIVI")).toString(), QStringLiteral("S"));
    // Opening does not pick the one label type in the list, so the save leaves the field empty.
    EXPECT_EQ(campo(QStringLiteral("TIPOETIC")).toString(), QString());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(reloadedInvoice, QStringLiteral("SN"));
    EXPECT_TRUE(dlg->messages().isEmpty());
    w.pressKey(0);
    // Closing unloads the window but does not delete the object, which can still be asked for its
    // state.
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(Parametri, StoredValuesShowAndSurviveASaveWithoutChanges) {
    // The codes differ from the opening defaults, so a save that fell back on a default would
    // show. ED and CEL are offered by the parameters window but not by the chooser's own lists,
    // and must survive too.
    db->execute(QStringLiteral("UPDATE vlm_ditt SET stric = 3, stfat = 4, prgstaRIC = 'CAU', prgstafatt = 'ED', "
                               "prgstaRICpre = 'CEL', prgstaprev = 'PI', prgstaELE = 'VPI', prgstaFISC = 'MQ', "
                               "prgstaboll = 'CC', TIPOETIC = 'E1', STAPREZZOPREVENTIVI = '', STASEMPRECOPIE = 1"));
    frmparametri& w = apri();
    EXPECT_EQ(w.txtric->text(), QStringLiteral("3"));
    EXPECT_EQ(w.moduloricevuta->currentText(), QStringLiteral("CON COMMENTO/AUTORE - NO SCONTI --(CAU)"));
    EXPECT_EQ(w.Modulopreveven->currentText(), QStringLiteral("Prezzi Imponibili --(PI)"));
    EXPECT_EQ(w.MODULOelenchi->currentText(), QStringLiteral("VERTICALE CON PREZZI  --(VPI)"));
    EXPECT_EQ(w.ETIChetta->currentText(), QStringLiteral("Etichette A4 3x8 --(E1)"));
    EXPECT_FALSE(w.chkstaiva->isChecked());
    EXPECT_TRUE(w.CHKAPPLICAsempre->isChecked());
    w.pressKey(4);
    // Only the first element names its type; the bare braces after it are then read as pairs of
    // the same kind. A checked price box is stored as S and an unchecked one as N.
    for (const auto& [f, v] : {std::pair{"prgstaRIC", "CAU"}, {"prgstafatt", "ED"}, {"prgstaRICpre", "CEL"},
                               {"prgstaprev", "PI"}, {"prgstaELE", "VPI"}, {"prgstaFISC", "MQ"}, {"prgstaboll", "CC"},
                               {"TIPOETIC", "E1"}, {"STAPREZZOPREVENTIVI", "N"}})
        EXPECT_EQ(campo(QString::fromLatin1(f)).toString(), QString::fromLatin1(v)) << f;
    EXPECT_EQ(campo(QStringLiteral("stfat")).toInt(), 4);
    EXPECT_TRUE(campo(QStringLiteral("STASEMPRECOPIE")).toBool());
    w.pressKey(0);
}

TEST_F(Parametri, CopiesDefaultsAndABadNumberIsRefusedBeforeWriting) {
    frmparametri& w = apri();
    // An empty field and a zero both become 2, on screen as well as in the record, whereas -1 is
    // stored as typed. This 2 differs from the 1 shown when an empty record is opened.
    w.txtfat->setText(QString());
    w.txtddt->setText(QStringLiteral("0"));
    w.txtnc->setText(QStringLiteral("-1"));
    w.pressKey(4);
    EXPECT_EQ(w.txtfat->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtddt->text(), QStringLiteral("2"));
    EXPECT_EQ(campo(QStringLiteral("stfat")).toInt(), 2);
    EXPECT_EQ(campo(QStringLiteral("stnc")).toInt(), -1);

    w.txtpre->setText(QStringLiteral("due"));
    // A valid change made next to the bad one. Fields written one at a time would let this 5 reach
    // the record before the refusal; it must still hold 2, and the reload count must stay at the
    // one successful save.
    w.txtfat->setText(QStringLiteral("5"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: numero di copie non valido (Ricevute di prenotazione)."), dialogs::vbOK);
    w.pressKey(4);
    EXPECT_EQ(campo(QStringLiteral("stfat")).toInt(), 2);
    EXPECT_EQ(reloads, 1);
    w.pressKey(0);
}

TEST_F(Parametri, DeferredVatTextIsSplitAt40Characters) {
    struct Case {
        QString text, des, c1;
    };
    // Forty is the last length that fits in DES alone; the forty-first character goes to C1.
    // Blanks around the text are removed, so "  breve  " is stored as "breve".
    const QString forty(40, QLatin1Char('a'));
    const Case cases[] = {
        {forty, forty, QString()},
        {forty + QLatin1Char('b'), forty, QStringLiteral("b")},
        {QStringLiteral("  breve  "), QStringLiteral("breve"), QString()},
        {QString(), QString(), QString()},
    };
    frmparametri& w = apri();
    // One window saves the texts in turn, so each save must overwrite both parts left by the one
    // before. The row is updated after the first save, not inserted again, hence the count of one
    // below.
    for (const Case& c : cases) {
        w.txtDESIVA->setText(c.text);
        w.pressKey(4);
        db::Recordset rs = db->openRecordset(QStringLiteral("SELECT DES, C1 FROM vlm_alt WHERE TIP = 'ID' AND COD = 'ID'"));
        ASSERT_FALSE(rs.EOF_());
        EXPECT_EQ(rs[QStringLiteral("DES")].str(), c.des);
        EXPECT_EQ(rs[QStringLiteral("C1")].str(), c.c1);
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'ID'")).toInt(), 1);
    // A text shortened from 60 to 20 characters shows no old tail at the next opening.
    w.txtDESIVA->setText(QString(60, QLatin1Char('x')));
    // Sixty characters fill DES with 40 and leave 20 in C1. The next save needs DES only and must
    // empty C1, or reopening would show the twenty new characters followed by twenty old ones.
    w.pressKey(4);
    w.txtDESIVA->setText(QString(20, QLatin1Char('y')));
    w.pressKey(4);
    w.pressKey(0);
    apri();
    EXPECT_EQ(w.txtDESIVA->text(), QString(20, QLatin1Char('y')));
    w.pressKey(0);
}

TEST_F(Parametri, FreeTextInALayoutComboSavesItsDefault) {
    frmparametri& w = apri();
    // Typed text has no code in brackets, so each combo falls back on its own value: SN for the
    // invoice, an empty code for Modulopreveven, although that one opens on SN.
    w.MODULOFATTURA->setEditText(QStringLiteral("qualcosa"));
    w.Modulopreveven->setEditText(QStringLiteral("qualcosa"));
    w.pressKey(4);
    EXPECT_EQ(campo(QStringLiteral("prgstafatt")).toString(), QStringLiteral("SN"));
    EXPECT_EQ(campo(QStringLiteral("prgstaprev")).toString(), QString());
    w.pressKey(0);
}

TEST_F(Parametri, AutoFillsTheShippedDefaultsWithoutSaving) {
    frmparametri& w = apri();
    w.pressKey(2);
    EXPECT_EQ(w.txtfat->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtpre->text(), QStringLiteral("2"));
    EXPECT_EQ(w.moduloddt->currentText(), QStringLiteral("STANDARD NORVANE --(SN)"));
    EXPECT_EQ(w.MODULOelenchi->currentText(), QStringLiteral("STANDARD NORVANE  --(SN)"));
    // Null, not zero: the key changed the fields on screen and nothing was written to the record.
    EXPECT_TRUE(campo(QStringLiteral("stfat")).isNull());
    w.pressKey(4);
    EXPECT_EQ(campo(QStringLiteral("prgstaELE")).toString(), QStringLiteral("SN"));
    w.pressKey(0);
    apri();
    // SN is not among the codes listed for MODULOelenchi, so the stored value finds no entry at
    // the next opening and the combo shows its opening default, O.
    EXPECT_EQ(w.MODULOelenchi->currentText(), QStringLiteral("ORIZZONTALE  --(O)"));
    w.pressKey(0);
}

TEST_F(Parametri, UnknownLabelTypeIsReportedAndEmptied) {
    db->execute(QStringLiteral("UPDATE vlm_ditt SET TIPOETIC = 'ZZ'"));
    // The message comes up while the window opens, so it has to be announced before apri is
    // called. The save that follows clears the unknown code from the record.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Tipo etichetta ZZ non trovata in archivio."), dialogs::vbOK);
    frmparametri& w = apri();
    EXPECT_EQ(w.ETIChetta->currentText(), QString());
    w.pressKey(4);
    EXPECT_EQ(campo(QStringLiteral("TIPOETIC")).toString(), QString());
    w.pressKey(0);
}
