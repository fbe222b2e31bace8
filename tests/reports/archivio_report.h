/*
 * Builds the ground that report tests stand on: a fixture class over the printing fixture that
 * fixes the work date, the number formats and two VAT codes before each test. A test calls
 * registraReport when it needs the windows, writes articles and store rows straight into the
 * database, then runs a report. aX and aY read a printed page back by position, so expected
 * coordinates can be checked without regard to the order of printing. Windows are destroyed before
 * the base fixture is taken down.
 */
#pragma once
// A company archive for the report tests: the printing area installed, the prints captured,
// and a few helpers that write articles, store rows and movement rows.
#include "printing_fixture.h"

#include "platform/forms.h"
#include "reports/reports.h"
#include "util/commands.h"

#include <QString>
#include <QVariant>

#include <map>

namespace velmo::reports::test {

class ArchivioReport : public printing::test::PrintingTest {
protected:
    // The base goes first because ctx() and db come from it. The fixed date is what printed
    // headings show, for example 15/12/2026.
    void SetUp() override {
        PrintingTest::SetUp();
        ctx().DATAlavoro = QDate(2026, 12, 15);
        ctx().FORMATOquantita = QStringLiteral("0");
        ctx().FORMATOprezzo = QStringLiteral("0.00");
        ctx().ANNOcorrente = QStringLiteral("2026");
        db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '22', 'Iva 22%', 22), "
                                   "('CI', '4', 'Iva 4%', 4)"));
    }
    void TearDown() override {
        forms::destroyInstances();
        PrintingTest::TearDown();
    }
    // The reports area's windows and commands (into `comandi` when given), its print modules taken
    // out again after the test.
    void registraReport(util::CommandRegistry* comandi = nullptr) {
        // Without a registry from the caller the commands go into this local one, which is gone on
        // return; a test that wants to run a command must pass its own.
        util::CommandRegistry solo;
        registerReports(comandi ? *comandi : solo);
        for (const char* m : {"STAMPAinventario", "STAMPAsottoscorta", "STAMPEvarie", "STAMPAschedaarticolo",
                              "STAMPARAPperiodico", "STAMPArapporto", "STAMPAelenchi", "STAMPAclfopro"})
            registered_ << QString::fromLatin1(m);
    }
    struct Articolo {
        const char* codice;
        const char* descriz = "";
        double giacenza = 0;
        double prezzoa = 0;
        const char* tart = "D";
        bool escludi = false;
        const char* codiceFo = "";
        const char* codicePro = "";
        double prezzo = 0;
    };
    // VAT code 22 and unit PZ are fixed, and the house code is derived: GEO is stored with C-GEO.
    void articolo(const Articolo& a) {
        db->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA, PREZZOA, TART, ESCLUDI, CODICEFO, "
                                   "CODICEPRO, PREZZO, CODIVA, UM, CODICECASA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '22', "
                                   "'PZ', ?)"),
                    {QString::fromUtf8(a.codice), QString::fromUtf8(a.descriz), a.giacenza, a.prezzoa,
                     QString::fromUtf8(a.tart), a.escludi, QString::fromUtf8(a.codiceFo), QString::fromUtf8(a.codicePro),
                     a.prezzo, QStringLiteral("C-") + QString::fromUtf8(a.codice)});
    }
    // The texts of a page at one X, by Y; and at one Y, by X.
    static std::map<int, QString> aX(const print::Page& p, int x) {
        // One text is kept for each Y: of two printed at the same point, the later replaces the
        // earlier.
        std::map<int, QString> out;
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.x == x)
                out[it.y] = it.text;
        return out;
    }
    static std::map<int, QString> aY(const print::Page& p, int y) {
        std::map<int, QString> out;
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.y == y)
                out[it.x] = it.text;
        return out;
    }
    void deposito(const char* codice, const char* maga, double giacenza, double giacenzau = 0, double scorta = 0,
                  double prenotato = 0) {
        // Only the store row is written. The article's own GIACENZA does not follow, so a test
        // sets both quantities itself.
        db->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIACENZAU, SCORTA, PRENOTATO) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {QString::fromUtf8(codice), QString::fromUtf8(maga), giacenza, giacenzau, scorta, prenotato});
    }
};

} // namespace velmo::reports::test
