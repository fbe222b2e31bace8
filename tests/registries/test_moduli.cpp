// Module routines of the registries: automatic numeric codes, headers of a party's documents,
// coded-list helpers and the key codes of the numeric boxes.
#include "fixture.h"
#include "registries/codici_numerici.h"
#include "registries/tabelle_codici.h"
#include "registries/testate.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::registries;

namespace {

// Exercises each routine through its visible effects: a test fills tables by direct SQL or by the
// fixture's insert helpers, calls the routine, then checks the returned value, the rows read back,
// or both. The archive arc and the dialog double dlg come from the base fixture, and googletest
// builds a new fixture object for each test. Within one test the rows stay put, so the loops over
// cases that refill a table delete its contents first. Where a routine shows a message, the
// expected text and its answer are queued on dlg before the call, and lastCall() then gives the
// title or flags used.
class ModuliTest : public test::RegistriTest {
protected:
    // The column name is pasted into the SQL because a bound parameter can only stand for a value.
    // A Null counter comes back as an empty string, so comparing with QString() does not tell Null
    // from empty text.
    QString contatore(const char* nome) {
        return arc->scalar(QStringLiteral("SELECT %1 FROM vlm_ditt").arg(QLatin1String(nome))).toString();
    }
};

// --- automatic numeric codes -------------------------------------------------------------------

TEST_F(ModuliTest, NumericCodeOfAnEmptyRegistryIsTheFirstWhateverTheCounter) {
    arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTIMOCLIENTE = '00040'"));
    EXPECT_EQ(RIASSEGNAautocodicenumericoCLFO(QStringLiteral("clienti")), QStringLiteral("00001"));
    // The call itself stores the new code: the counter goes back from 00040 to 00001 without any
    // customer being saved.
    EXPECT_EQ(contatore("ULTIMOCLIENTE"), QStringLiteral("00001"));
    // The suppliers' counter is another one.
    EXPECT_EQ(contatore("ULTIMOFORNITORE"), QString());
}

TEST_F(ModuliTest, NumericCodeOfAFilledRegistryGoesOnFromTheCounter) {
    // Each case holds at least one supplier, since an empty registry would restart from 00001 and
    // ignore the counter. Numbers are padded to five digits but not cut to them: 9999 gives 10000
    // and 99999 gives 100000. Codes already taken are stepped over, so a counter of 00007 with
    // 00008 present gives 00009.
    struct Caso {
        const char* contatore;  // nullptr: Null
        QStringList presenti;
        const char* atteso;
    } casi[] = {
        {nullptr, {"GEN", "00001", "00002"}, "00003"},
        {"00007", {"GEN", "00008"}, "00009"},       // a code typed by hand is skipped
        {"9999", {"GEN"}, "10000"},
        {"99999", {"GEN"}, "100000"},
        {"00125", {"ROSSI", "BIANC"}, "00126"},     // mnemonic codes never collide
    };
    for (const Caso& c : casi) {
        arc->execute(QStringLiteral("DELETE FROM vlm_fo"));
        for (const QString& p : c.presenti)
            fornitore(p, p);
        // The counter is rewritten for each case because the previous call has left its own result
        // there.
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET ULTIMOFORNITORE = ?"),
                     {c.contatore ? QVariant(QString::fromLatin1(c.contatore)) : QVariant()});
        EXPECT_EQ(RIASSEGNAautocodicenumericoCLFO(QStringLiteral("FORNITORI")), QString::fromLatin1(c.atteso))
            << "counter " << (c.contatore ? c.contatore : "Null");
        EXPECT_EQ(contatore("ULTIMOFORNITORE"), QString::fromLatin1(c.atteso));
    }
}

// --- document headers ----------------------------------------------------------------------------

TEST_F(ModuliTest, HeadersOfThePartyOfTheGivenKindTakeNameAndAddress) {
    // Every header starts with the same old name and address, so a row that was not updated is
    // recognised by its content. The postal code is inserted as a number.
    const auto testata = [this](int op, const char* clifor, const char* tipo) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME, VIA, CITTA, CAP) "
                                    "VALUES (?, 'VF', ?, ?, 'vecchio', 'via vecchia', 'città vecchia', 1)"),
                     {op, QString::fromLatin1(clifor), QString::fromLatin1(tipo)});
    };
    testata(1, "C0001", "C");
    testata(2, "c0001", "C");  // codes compare without case
    testata(3, "C0001", "F");  // a supplier with the same code
    testata(4, "CL-GE", "C");
    testata(5, "GEN", "F");
    // Same party and kind as the first header, but in another table, which the update must leave
    // alone.
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, NOME) "
                                "VALUES (6, 'VF', 'C0001', 'C', 'vecchio')"));

    AGGIORNAtestata(QStringLiteral("C"), QStringLiteral("C0001"), QStringLiteral("Rossi"), QStringLiteral("Via Roma 1"),
                    QStringLiteral("Roma"), QStringLiteral("00144"));
    // The two generic codes are tried with both kinds and in mixed case. Rows 4 and 5 would turn
    // to X if either code were treated as a real party.
    for (const auto& [generico, tipo] : {std::pair{"cl-ge", "C"}, std::pair{"GEN", "F"}, std::pair{"CL-GE", "F"},
                                         std::pair{"gen", "C"}})
        AGGIORNAtestata(QString::fromLatin1(tipo), QString::fromLatin1(generico), QStringLiteral("X"), QStringLiteral("X"),
                        QStringLiteral("X"), QStringLiteral("1"));

    db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT OPERAZIONE, NOME, VIA, CITTA, CAP FROM vlm_01t ORDER BY OPERAZIONE"));
    QStringList righe;
    for (; !rs.EOF_(); rs.MoveNext())
        righe << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(rs[QStringLiteral("OPERAZIONE")].str(), rs[QStringLiteral("NOME")].str(),
                          rs[QStringLiteral("VIA")].str(), rs[QStringLiteral("CITTA")].str(), rs[QStringLiteral("CAP")].str());
    // Only rows 1 and 2 match both code and kind. The postal code passed as 00144 reads back as
    // 144, its leading zeros lost in the column.
    EXPECT_EQ(righe, (QStringList{"1|Rossi|Via Roma 1|Roma|144", "2|Rossi|Via Roma 1|Roma|144",
                                  "3|vecchio|via vecchia|città vecchia|1", "4|vecchio|via vecchia|città vecchia|1",
                                  "5|vecchio|via vecchia|città vecchia|1"}));
    EXPECT_EQ(arc->scalar(QStringLiteral("SELECT NOME FROM vlm_01tb")).toString(), QStringLiteral("vecchio"));
}

// --- coded lists ------------------------------------------------------------------------------------

TEST_F(ModuliTest, RegistryComboCheck) {
    // The code NO exists in two lists with different descriptions, so the result shows which list
    // was searched.
    alt(QStringLiteral("CZ"), QStringLiteral("NO"), QStringLiteral("Nord"));
    alt(QStringLiteral("PA"), QStringLiteral("NO"), QStringLiteral("Rimessa diretta"));
    // Inserted directly to get a Null description; the combo text is then just the separator and
    // the code, with nothing before it.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CV', 'V1', NULL)"));
    cliente(QStringLiteral("C0001"), QStringLiteral("ROSSI SRL"));
    // The code is taken from between the brackets, trimmed and compared without case, or the whole
    // text is used when there are no brackets. The text returned is rebuilt from the table, so
    // "qualsiasi --( no )" becomes "Nord --(NO)". A field type with no list of its own, such as
    // ALTRO, gets back the bare code in capitals.
    struct Caso {
        const char* tipo;
        const char* testo;
        const char* tip;
        const char* atteso;
    } casi[] = {
        {"", "Nord --(NO)", "CZ", ""},
        {"codzona", "qualsiasi --( no )", "CZ", "Nord --(NO)"},
        {"CODPAGA", "no", "PA", "Rimessa diretta --(NO)"},
        {"CODPAGA", "no", "CZ", "Nord --(NO)"},  // the list kind decides
        {"CODVETT", "NESSUN VETTORE", "CV", ""},
        {"CODVETT", "v1", "CV", " --(V1)"},
        {"CODZONA", "NO", "", "Nord --(NO)"},     // without its kind the field's own list is searched
        {"CODPAGA", "no", "", "Rimessa diretta --(NO)"},
        {"CLIENT", "rossi --(c0001)", "", "ROSSI SRL --(C0001)"},
        {"CLIENT", "c0001", "", "ROSSI SRL --(C0001)"},
        {"CLIENT", "C\"0001", "", ""},
        {"ALTRO", "TUTTI GLI AGENTI", "", "TUTTI GLI AGENTI"},
        {"ALTRO", "x --(ab)", "", "AB"},
    };
    for (const Caso& c : casi) {
        // Needs to be a variable of its own: the routine turns the field type it receives into
        // capitals, and the check after the call reads the changed value.
        QString tipo = QString::fromLatin1(c.tipo);
        EXPECT_EQ(CONTROLLAcombobox(tipo, QString::fromUtf8(c.testo), QString::fromLatin1(c.tip)), QString::fromUtf8(c.atteso))
            << c.tipo << " " << c.testo;
        EXPECT_EQ(tipo, QString::fromLatin1(c.tipo).toUpper());
    }
}

TEST_F(ModuliTest, CarrierComboLoader) {
    QWidget finestra;
    // The window owns the combo and deletes it. The loader is handed only the window, so the combo
    // has to be reachable from there.
    auto* vettore = new QComboBox(&finestra);
    vettore->setObjectName(QStringLiteral("vettore"));
    CARICAvettore(finestra, QStringLiteral("frmClienti"));
    EXPECT_EQ(vettore->count(), 0);  // no carriers: not even the first entry

    // Inserted in reverse order, so that the expected list proves the entries are sorted.
    alt(QStringLiteral("CV"), QStringLiteral("B"), QStringLiteral("Zeta trasporti"));
    alt(QStringLiteral("CV"), QStringLiteral("A"), QStringLiteral("Alfa corrieri"));
    // A carrier without a code is left out of the list.
    alt(QStringLiteral("CV"), QString(), QStringLiteral("Senza codice"));
    CARICAvettore(finestra, QStringLiteral("FRMFORNITORI"));
    // With this form name the combo must keep the three entries it already has, with none added
    // twice.
    CARICAvettore(finestra, QStringLiteral("frmArticoli"));
    QStringList voci;
    for (int i = 0; i < vettore->count(); ++i)
        voci << vettore->itemText(i);
    EXPECT_EQ(voci, (QStringList{"NESSUN VETTORE", "Alfa corrieri --(A)", "Zeta trasporti --(B)"}));
}

TEST_F(ModuliTest, AutomaticCodeOfACodedList) {
    // The lowest free number is proposed, so a gap is filled first: 001, 002 and 004 give 003.
    // Codes are compared as text, which is why 1 and 01 do not occupy 001.
    struct Caso {
        QStringList codici;
        const char* atteso;
    } casi[] = {
        {{}, "001"},
        {{"001", "002", "004"}, "003"},
        {{"002", "003"}, "001"},
        {{"A", "B"}, "001"},
        {{"1", "01"}, "001"},
    };
    for (const Caso& c : casi) {
        arc->execute(QStringLiteral("DELETE FROM vlm_alt"));
        for (const QString& k : c.codici)
            alt(QStringLiteral("CO"), k, k);
        // The same code in another list must not count as taken.
        alt(QStringLiteral("CZ"), QStringLiteral("001"), QStringLiteral("altra lista"));
        EXPECT_EQ(ASSEGNAAUTOcodiceALT(QStringLiteral("CO")), QString::fromLatin1(c.atteso)) << c.codici.join(',').toStdString();
    }
    arc->execute(QStringLiteral("DELETE FROM vlm_alt"));
    for (int i = 1; i <= 100; ++i)
        alt(QStringLiteral("CO"), QString::number(i).rightJustified(3, QLatin1Char('0')), QStringLiteral("x"));
    EXPECT_EQ(ASSEGNAAUTOcodiceALT(QStringLiteral("CO")), QStringLiteral("101"));
    // A full list proposes nothing rather than a fourth character.
    db::Transaction t(*arc);
    // Together with the first hundred rows this fills every code from 001 to 999. One transaction
    // spares a separate commit for each of the 899 inserts.
    for (int i = 101; i <= 999; ++i)
        alt(QStringLiteral("CO"), QString::number(i), QStringLiteral("x"));
    t.commit();
    EXPECT_EQ(ASSEGNAAUTOcodiceALT(QStringLiteral("CO")), QString());
}

// --- keys ------------------------------------------------------------------------------------------

// The key codes the numeric filter is given.
TEST_F(ModuliTest, NumericKeyFilterOnQtKeys) {
    // False means the key is let through. No message is queued here, as none is expected. The
    // letter C passes even without a modifier, unlike A and Q below.
    for (Qt::Key k : {Qt::Key_5, Qt::Key_Comma, Qt::Key_Period, Qt::Key_F1, Qt::Key_Backspace, Qt::Key_C, Qt::Key_Minus,
                      Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Shift, Qt::Key_Meta}) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        EXPECT_FALSE(CONTROLLAtastonumerico(codiceTasto(&e))) << k;
    }
    // Qt reports the same Key_5 for both fives on the keyboard; only KeypadModifier tells that
    // this one is on the keypad.
    QKeyEvent tastierino(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(codiceTasto(&tastierino), 101);
    // True means the key is refused, and each refusal shows its own message, so one is queued on
    // every pass.
    for (Qt::Key k : {Qt::Key_A, Qt::Key_Q, Qt::Key_Slash, Qt::Key_Egrave}) {
        dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        EXPECT_TRUE(CONTROLLAtastonumerico(codiceTasto(&e))) << k;
        EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Avviso"));
        EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbCritical);
    }
}

// --- fallbacks of the accounting services ----------------------------------------------------------------

TEST_F(ModuliTest, BalanceRecalculationAndOpeningRemovalWithoutTheAccountingArea) {
    // The stored credit of 250 deliberately differs from the 250.1 that the credit rows below add
    // up to. This tells a balance adjusted by one movement from a balance summed again.
    fornitore(QStringLiteral("F0001"), QStringLiteral("Carta SpA"),
              {{"SALDODARE", 0.0}, {"SALDOAVERE", 250.0}, {"SALDO", -250.0}});
    const auto riga = [this](int op, const char* tipomoma, const char* sezione, double importo) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, CONTO, TCLIFOR, TIPOMOMA, SEZIONE, IMPORTODOC) "
                                    "VALUES (?, 'F0001', 'F', ?, ?, ?)"),
                     {op, QString::fromLatin1(tipomoma), QString::fromLatin1(sezione), importo});
    };
    riga(1, "AC", "A", 100.0);
    riga(2, "AM", "A", 150.1);
    riga(3, "PA", "D", 0.1);
    // Read as Currency so that amounts are compared exactly, not as floating point.
    const auto saldo = [this](const char* nome) {
        return vb::Currency::fromVariant(campo(QStringLiteral("vlm_fo"), QStringLiteral("F0001"), QString::fromLatin1(nome)));
    };

    dlg->expectMsgBox(QStringLiteral("Confermare l'eliminazione del movimento di apertura"), dialogs::vbYes);
    ELIMINAapertura(QStringLiteral("F0001"), QStringLiteral("f"));
    // The second button, No, is the default, so pressing Enter by habit does not delete the
    // movement.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
    // Only the opening row of 100 is taken off: 250 - 100 = 150. Summing the remaining rows would
    // have given 150.1.
    EXPECT_EQ(saldo("SALDOAVERE"), vb::Currency::fromInt(150));
    EXPECT_EQ(saldo("SALDO"), vb::Currency::fromInt(-150));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")), 2);

    // The opening is already gone, so the second call gives a notice instead of asking for
    // confirmation.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun movimento di apertura per il conto selezionato."), dialogs::vbOK);
    ELIMINAapertura(QStringLiteral("F0001"), QStringLiteral("F"));

    RICALCOLAcoge(QStringLiteral("F0001"), QStringLiteral("F"), QString(), false);
    // Now the rows are summed: debit 0.1 less credit 150.1 is -150. The raw value counts
    // ten-thousandths, hence -1500000.
    EXPECT_EQ(saldo("SALDO"), vb::Currency::fromRaw(-1500000));
    arc->execute(QStringLiteral("DELETE FROM vlm_01m"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun movimento."), dialogs::vbOK);
    RICALCOLAcoge(QStringLiteral("F0001"), QStringLiteral("F"), QString(), false);
    // Having no movements is not a reason to stop early: the notice appears and the old credit is
    // still reset to zero.
    EXPECT_EQ(saldo("SALDOAVERE"), vb::Currency());
    RICALCOLAcoge(QStringLiteral("F0001"), QStringLiteral("F"), QString(), true);  // quiet: no message
}

} // namespace
