/*
 * Exercises three functions: the one that proposes the next progressive code, the one that derives
 * a mnemonic code from a name, and the one that checks for a duplicate VAT number or tax code
 * before an insertion. Each test puts rows into the archive through arc, calls the function, which
 * isn't handed the archive, and compares the string it returns. The duplicate check also asks and
 * informs the user, so its dialogs are scripted on dlg before the call, in the order they will
 * appear.
 */
#include "fixture.h"
#include "lookup/nuovicodici.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::lookup;

namespace {

class NuoviCodiciTest : public test::LookupTest {
protected:
    // Table and column names are spliced into the text because an SQL placeholder can stand only
    // for a value; the codes themselves are bound. An empty list inserts nothing, which is how a
    // case asks for an empty registry.
    void codici(const QString& tabella, const QString& chiave, const QStringList& cc) {
        for (const QString& c : cc)
            arc->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabella, chiave), {c});
    }
};

// Numbers are compared by value, whatever their width: with C001 and C0002 present the answer is
// C0003. The lowest free number wins, not the highest plus one, so C001 and C0005 give C0002. A
// registry holding only CL-GE has no number in use, and the first one then takes three digits,
// C001, against C0001 for an empty table.
TEST_F(NuoviCodiciTest, ProgressiveCodes) {
    // mastro counts only for CONTI, where the answer is the part that follows it: with 12001
    // present and mastro 12 the result is 0002, not 120002. An unknown tipo such as ALTRO expects
    // an empty string.
    struct Caso {
        const char* tipo;
        const char* tabella;
        const char* chiave;
        QStringList presenti;
        const char* mastro;
        const char* atteso;
    } casi[] = {
        {"CLIENTI", "vlm_cl", "CODICE", {}, "", "C0001"},                 // empty registry: letter included
        {"clienti", "vlm_cl", "CODICE", {"CL-GE"}, "", "C001"},
        {"CLIENTI", "vlm_cl", "CODICE", {"CL-GE", "C001"}, "", "C0002"},
        {"CLIENTI", "vlm_cl", "CODICE", {"C001", "C0002"}, "", "C0003"},
        {"CLIENTI", "vlm_cl", "CODICE", {"C001", "C0005"}, "", "C0002"},
        {"FORNITORI", "vlm_fo", "CODICE", {}, "", "F0001"},
        {"PRODUTTORI", "vlm_pro", "CODICE", {}, "", "P0001"},
        {"SCUOLA", "vlm_sc", "CODICEISTI", {}, "", "S0001"},
        {"SCUOLA", "vlm_sc", "CODICEISTI", {"S001"}, "", "S0002"},
        {"INSEGNANTE", "vlm_ins", "CODICE", {"X"}, "", "I001"},
        {"CONTI", "vlm_con", "CODICE", {}, "12", "001"},                  // empty accounts: the first number
        {"CONTI", "vlm_con", "CODICE", {"99001"}, "12", "001"},
        {"CONTI", "vlm_con", "CODICE", {"12001"}, "12", "0002"},
        {"CONTI", "vlm_con", "CODICE", {"12001", "120002"}, "12", "0003"},
        {"CONTI", "vlm_con", "CODICE", {"X"}, "A", "0001"},
        {"CONTI", "vlm_con", "CODICE", {"X"}, "ABC", "01"},
        {"CONTI", "vlm_con", "CODICE", {"ABC01"}, "ABC", "002"},
        {"CONTI", "vlm_con", "CODICE", {"X"}, "ABCD", "01"},
        {"CONTI", "vlm_con", "CODICE", {"X"}, "ABCDE", "1"},
        {"ALTRO", "vlm_cl", "CODICE", {}, "", ""},
    };
    for (const auto& c : casi) {
        // The cases share one archive, so a code left by the case before would shift the next free
        // number.
        for (const char* t : {"vlm_cl", "vlm_fo", "vlm_pro", "vlm_sc", "vlm_ins", "vlm_con"})
            arc->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        codici(QLatin1String(c.tabella), QLatin1String(c.chiave), c.presenti);
        EXPECT_EQ(ASSEGNAcodiceclfopro(QLatin1String(c.tipo), QLatin1String(c.mastro)), QLatin1String(c.atteso))
            << c.tipo << " " << c.presenti.join(',').toStdString();
    }
}

// The four digits are a minimum width, not a limit: with 1 to 9999 all taken there is no gap to
// fill, and the next code gains a fifth digit.
TEST_F(NuoviCodiciTest, CustomerCodeGrowsPastFourDigits) {
    QStringList cc{QStringLiteral("C001")};
    for (int i = 2; i <= 9999; ++i)
        cc << QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
    // One transaction for the whole batch avoids a commit for each of the 9999 rows.
    db::Transaction t(*arc);
    codici(QStringLiteral("vlm_cl"), QStringLiteral("CODICE"), cc);
    t.commit();
    EXPECT_EQ(ASSEGNAcodiceclfopro(QStringLiteral("CLIENTI"), QString()), QStringLiteral("C10000"));
}

// The first phase shortens the first five letters one at a time, from ROSSI down to R. The second
// joins a beginning to a pair of neighbouring characters: ROSSS is ROS plus SS, ROSOS is ROS plus
// OS, and "ROI " is RO plus the fifth and sixth characters of the name, blank included.
TEST_F(NuoviCodiciTest, MnemonicCodeTriesInOrder) {
    // Each candidate in turn is the answer when the ones before it are taken (the second
    // phase repeats ROSSI and ROSS, already taken by then).
    const QStringList sequenza = {"ROSSI", "ROSS", "ROS", "RO", "R", "ROSSS", "ROSOS", "ROSRO", "ROI ", "ROSI", "ROOS", "ROSO"};
    for (int k = 0; k < sequenza.size(); ++k) {
        arc->execute(QStringLiteral("DELETE FROM vlm_cl"));
        // The first k candidates are occupied, so the answer must be the one at index k: with k =
        // 5 the codes from ROSSI to R are taken and ROSSS is due.
        codici(QStringLiteral("vlm_cl"), QStringLiteral("CODICE"), sequenza.mid(0, k));
        // Declared anew at each turn because the call upper-cases it in place, which is checked
        // below.
        QString tipo = QStringLiteral("clienti");
        EXPECT_EQ(RIASSEGNAautocodiceCLFOPRO(tipo, QStringLiteral("ROSSI MARIO"), QStringLiteral("C0009")), sequenza.at(k)) << k;
        EXPECT_EQ(tipo, QStringLiteral("CLIENTI"));
    }
}

// When no candidate is free the third argument comes back unchanged, so the caller keeps the code
// it already had.
TEST_F(NuoviCodiciTest, MnemonicCodeGivesUp) {
    codici(QStringLiteral("vlm_fo"), QStringLiteral("CODICE"),
           {"ROSSI", "ROSS", "ROS", "RO", "R", "ROSSS", "ROSOS", "ROSRO", "ROI ", "ROSI", "ROOS", "ROSO", "ABC", "AB", "A", "ABCD",
            "ABCDE", "ABCCD", "ABCBC", "ABCAB", "ABE", "ABDE"});
    QString tipo = QStringLiteral("FORNITORI");
    // Every one of the twenty tries taken.
    EXPECT_EQ(RIASSEGNAautocodiceCLFOPRO(tipo, QStringLiteral("ROSSI MARIO"), QStringLiteral("F0009")), QStringLiteral("F0009"));
    // Three letters: nothing past the first candidate of the second phase.
    EXPECT_EQ(RIASSEGNAautocodiceCLFOPRO(tipo, QStringLiteral("ABC"), QStringLiteral("F0010")), QStringLiteral("F0010"));
    // Five letters: five tries of the second phase, then the window's code.
    EXPECT_EQ(RIASSEGNAautocodiceCLFOPRO(tipo, QStringLiteral("ABCDE"), QStringLiteral("F0011")), QStringLiteral("F0011"));
    // With ABDE free again, the same call that fell back to F0011 must find it: AB followed by DE.
    arc->execute(QStringLiteral("DELETE FROM vlm_fo WHERE CODICE = 'ABDE'"));
    EXPECT_EQ(RIASSEGNAautocodiceCLFOPRO(tipo, QStringLiteral("ABCDE"), QStringLiteral("F0011")), QStringLiteral("ABDE"));
}

// Five characters are taken first and the blank is dropped afterwards: "Zan i" becomes Zani,
// whereas dropping it first would give Zanic.
TEST_F(NuoviCodiciTest, MnemonicCodeKeepsTheTypedCaseAndSkipsEmptyCandidates) {
    QString tipo = QStringLiteral("PRODUTTORI");
    EXPECT_EQ(RIASSEGNAautocodiceCLFOPRO(tipo, QStringLiteral("Zan ichelli"), QStringLiteral("P0001")), QStringLiteral("Zani"));
    // Five leading blanks: no candidate of the first phase, the empty second-phase candidate is
    // skipped and the next ones are tried.
    const QString codice = RIASSEGNAautocodiceCLFOPRO(tipo, QStringLiteral("     MONDADORI"), QStringLiteral("P0002"));
    // Only a non-blank code is required here; which candidate wins is left open.
    EXPECT_FALSE(codice.trimmed().isEmpty());
}

TEST_F(NuoviCodiciTest, InsertionCheckByVatOrTaxCode) {
    cliente(QStringLiteral("C001"), QStringLiteral("Rossi"), QStringLiteral("01114601006"));
    cliente(QStringLiteral("C002"), QStringLiteral("Bianchi"), QString(), QStringLiteral("BNCMRA80A01F205X"));
    // A row that matches by VAT number but has no code to give back, used in the cases further
    // down.
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, PIVA) VALUES ('', 'Vuoto', '00743110157')"));

    QString t = QStringLiteral("vlm_cl");
    dlg->expectInput(QStringLiteral("01114601006"));
    dlg->expectMsgBox(QStringLiteral("Attenzione : Anagrafica già inserita."), dialogs::vbOK);
    // A record already present is answered with a prefix before its code, so the caller can tell
    // it from a free number, which comes back as typed.
    EXPECT_EQ(RICHIESTAinserimento(t), QStringLiteral(".:.:.:C001"));
    EXPECT_EQ(t, QStringLiteral("VLM_CL"));
    const auto& domanda = dlg->calls().front();
    EXPECT_EQ(domanda.text, QStringLiteral("DIGITARE  LA PARTITA IVA O CODICE FISCALE DEL CLIENTE .\n\n ESC O ANNULLA PER "
                                           "ANNULLARE L'INSERIMENTO"));
    EXPECT_EQ(domanda.title, QStringLiteral("Verifica partita iva o cod fiscale cliente."));

    dlg->expectInput(QStringLiteral("BNCMRA80A01F205X"));
    dlg->expectMsgBox(QStringLiteral("già inserita"), dialogs::vbOK);
    EXPECT_EQ(RICHIESTAinserimento(t), QStringLiteral(".:.:.:C002"));

    struct Caso {
        bool annulla;
        const char* digitato;
        const char* atteso;
    } casi[] = {
        {true, "", ""},
        {false, "", ""},
        {false, "1234567890", ""},               // 10 characters: no message
        {false, "12345678903", "12345678903"},  // free
        {false, "00743110157", ""},              // a record without code
        {false, "' OR 1=1 --xxxx", ""},
    };
    for (const auto& c : casi) {
        if (c.annulla)
            dlg->expectInputCancel();
        else
            dlg->expectInput(QLatin1String(c.digitato));
        QString tab = QStringLiteral("vlm_cl");
        EXPECT_EQ(RICHIESTAinserimento(tab), QLatin1String(c.atteso)) << c.digitato;
    }
    // The same VAT number belongs to customer C001, yet it is free here: only the table named by
    // the argument is searched.
    QString fo = QStringLiteral("vlm_fo");
    dlg->expectInput(QStringLiteral("01114601006"));
    EXPECT_EQ(RICHIESTAinserimento(fo), QStringLiteral("01114601006"));
    EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Verifica partita iva o cod fiscale fornitore."));
}

} // namespace
