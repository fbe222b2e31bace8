/*
 * Supplies the ground on which the print tests stand: SetUp fills the global context, builds an
 * archive on temporary drives and puts a sink in place of the printer, then a test calls stampa()
 * with a print code and looks at what arrived. The call handed to a stubbed layout lands in
 * `calls`, the finished job in `jobs`, and the helpers turn pages into strings that compare
 * easily. The sink and the stubs hold a pointer to the running test, so TearDown must take them
 * out again before that test object goes.
 */
#pragma once
// A company archive made from the registry, the printing area installed, two printers, and
// every finished print captured instead of reaching a device.
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/printer_run.h"
#include "printing/printing.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace velmo::printing::test {

// One line per recorded item: kind, position in twips, font and text.
inline QString item(const print::Item& it) {
    switch (it.kind) {
    case print::ItemKind::Text:
        // The text goes in by the last arg() together with the bold mark, so a percent sign with a
        // digit inside it is not taken for a placeholder. A plain text reads T 1000,1000 Courier
        // New/9.75 'pagina 1'.
        return QStringLiteral("T %1,%2 %3/%4%5 '%6'")
            .arg(it.x)
            .arg(it.y)
            .arg(it.font().name)
            .arg(it.font().size)
            .arg(it.font().bold ? QStringLiteral("/B") : QString(), it.text);
    case print::ItemKind::Picture:
        return QStringLiteral("P %1,%2").arg(it.x).arg(it.y);
    default:
        return QStringLiteral("L %1,%2-%3,%4").arg(it.x).arg(it.y).arg(it.x2).arg(it.y2);
    }
}
inline QStringList items(const print::Page& p) {
    QStringList out;
    for (const auto& it : p.items) out << item(it);
    return out;
}
inline QStringList texts(const print::Page& p) {
    QStringList out;
    for (const auto& it : p.items)
        if (it.kind == print::ItemKind::Text) out << it.text;
    return out;
}

class PrintingTest : public velmo::testing::DialogsTest {
protected:
    static QString S(const char* s) { return QString::fromUtf8(s); }
    void SetUp() override {
        // The context is global, so values left by an earlier test have to go before the new ones
        // are set.
        resetContext();
        // User and program folder make up the name of the printer choice file, here
        // C:\VELMO\MARIOSELSTAMPANTE.
        ctx().UTENTEcorrente = QStringLiteral("MARIO");
        ctx().PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
        ctx().STAMPAcornici = true;
        ctx().ALIMENTAZIONEcarta = 99;
        ctx().COLOREstampadati = 0;
        files::makeFolder(QStringLiteral("C:\\VELMO"));
        files::makeFolder(QStringLiteral("C:\\DATI"));
        db = schema::createDatabase(drives.host(QStringLiteral("C:\\DATI\\ARC.MDB")), schema::DbKind::Archive);
        ctx().DBazienda = db;
        db->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA, VIA, CAP, CITTA, piva, cf, TELEFONO, FAX, EMAIL, "
                                   "INTERNET, TESTSIR, anno) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {QStringLiteral("Libreria Norvane srl"), QStringLiteral("Via Roma 1"), QStringLiteral("00184"),
                     QStringLiteral("Roma"), QStringLiteral("01234567890"), QStringLiteral("01234567890"),
                     QStringLiteral("06 1234"), QStringLiteral("06 5678"), QStringLiteral("info@norvane.it"),
                     QStringLiteral("www.norvane.it"), QStringLiteral("S"), 2024});
        // One row with default values: the page then takes the printer's measures, and a test can
        // set a company size with a plain UPDATE.
        db->execute(QStringLiteral("INSERT INTO vlm_dittpara DEFAULT VALUES"));
        // The flag marks the default printer, the one a job without a printer name goes to.
        dlg->setPrinters({{QStringLiteral("Ufficio"), true}, {QStringLiteral("Magazzino"), false}});
        // True tells the print run that the job went out; a sink that returns false and fills the
        // string makes it report a failure.
        print::setOutputSink([this](const print::Job& job, QString*) {
            jobs.push_back(job);
            return true;
        });
        registerPrinting();
    }
    // The documents' figures as a shop has them: sale prices that hold their VAT, whole
    // quantities, prices to the cent.
    static void prezziIvaCompresa() {
        ctx().PREZZIivacompresa = S("S");
        ctx().FORMATOquantita = S("0");
        ctx().FORMATOprezzo = S("0.00");
    }
    // Delivery notes with their prices and total quantity, the rows coded by the article's code.
    static void ddtConPrezzi() {
        ctx().STAMPAprezzoinddt = true;
        ctx().STAMPAtotalequantita = true;
        ctx().TIPOcodicestampa = S("A");
    }
    // VAT codes named as their rates ('4' at 4 %).
    void aliquote(std::initializer_list<int> aliquote) {
        for (int a : aliquote)
            db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', ?, ?, ?)"),
                        {QString::number(a), QString::number(a), a});
    }
    // The payment the documents name: "Rimessa diretta".
    void rimessaDiretta() { db->execute(S("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('PA', 'RD', 'Rimessa diretta')")); }
    void TearDown() override {
        velmo::testing::DialogsTest::TearDown();
        print::setOutputSink({});
        print::setPrintEntry({});
        print::setPrinterChooser({});
        for (const QString& m : registered_) print::unregisterPrintModule(m);
        // The context shares the database pointer; both holders let go here, while `drives` still
        // exists.
        ctx().DBazienda.reset();
        db.reset();
        resetContext();
    }

    // A print module that records its call and draws what `draw` draws.
    void module(const QString& name, std::function<void(print::PrintCall&)> draw = {}) {
        registered_ << name;
        print::registerPrintModule(name, [this, draw](print::PrintCall& c) {
            // The call is copied before `draw` runs, so it is on record even when `draw` throws,
            // and with the values the layout was given.
            calls.push_back(c);
            if (draw) draw(c);
        });
    }

    // Mode S prints at once and V opens the preview. The recordset goes on as a bare pointer, so
    // it must outlive the print and later looks at A_RS1 in `calls`.
    void stampa(const QString& mode, const QString& code, db::Recordset* rs1 = nullptr, const QString& modulo = QString(),
                const QString& caller = QString(), float copies = 1) {
        // The V after the printer is the upright page, where O asks for landscape; it has nothing
        // to do with the mode.
        print::STAmpe(mode, code, modulo, copies, caller, rs1, nullptr, nullptr, ctx().STAMPANTEcorrente, QStringLiteral("V"),
               QStringLiteral("0"), QString(), false, false, QStringLiteral("riepilogo"), nullptr);
    }

    // The texts starting between `daY` and `aY` that do not lie wholly between `alto` and `basso`.
    static QStringList fuori(const print::Page& p, long alto, long basso, long daY, long aY) {
        QStringList out;
        for (const auto& it : p.items) {
            if (it.kind != print::ItemKind::Text || it.y < daY || it.y > aY) continue;
            // With alto 1000 and basso 2000, a text at 1900 that is 220 high ends at 2120 and is
            // listed; one at 1780 ends at 2000 and passes.
            const long fondo = it.y + static_cast<long>(print::textHeight(it.font()));
            if (it.y < alto || fondo > basso) out << test::item(it) + QStringLiteral(" bottom %1").arg(fondo);
        }
        return out;
    }

    // Matches the whole text and gives the first hit; the pointer leads into the page and lasts no
    // longer than its items.
    static const print::Item* at(const print::Page& p, const QString& text) {
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.text == text) return &it;
        return nullptr;
    }
    static QString pos(const print::Page& p, const QString& text) {
        const print::Item* it = at(p, text);
        return it ? QStringLiteral("%1,%2").arg(it->x).arg(it->y) : QStringLiteral("missing");
    }
    static QStringList dove(const print::Page& p, const QString& text) {
        QStringList out;
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.text == text) out << QStringLiteral("%1,%2").arg(it.x).arg(it.y);
        return out;
    }
    static bool has(const print::Page& p, const QString& text) { return at(p, text) != nullptr; }

    // Writes the first page as a PDF (and a PNG when pdftoppm is there) into $VELMO_STAMPE_DIR,
    // or a temporary folder, and checks the PDF holds the texts.
    void pdf(const std::vector<print::Page>& pages, const QString& nome, const QStringList& attesi) {
        // A failed ASSERT leaves this helper alone; the calling test goes on after it.
        ASSERT_FALSE(pages.empty());
        QTemporaryDir tmp;
        const QString dir = qEnvironmentVariableIsSet("VELMO_STAMPE_DIR") ? qEnvironmentVariable("VELMO_STAMPE_DIR")
                                                                          : tmp.path();
        const QString file = QDir(dir).filePath(nome + S(".pdf"));
        QString error;
        ASSERT_TRUE(print::writePdf(file, {pages.front()}, &error)) << error.toStdString();
        const QString ppm = QStandardPaths::findExecutable(S("pdftoppm"));
        if (!ppm.isEmpty() && qEnvironmentVariableIsSet("VELMO_STAMPE_DIR"))
            QProcess::execute(ppm, {S("-png"), S("-r"), S("80"), S("-singlefile"), file, QDir(dir).filePath(nome)});
        const QString tool = QStandardPaths::findExecutable(S("pdftotext"));
        // Without pdftotext the texts go unchecked and the test still passes.
        if (tool.isEmpty()) return;
        QProcess p;
        p.start(tool, {S("-layout"), file, S("-")});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& a : attesi) EXPECT_TRUE(out.contains(a)) << a.toStdString() << "\n" << out.toStdString();
    }

    // Declared first and so destroyed last, after the database that lives on it.
    velmo::testing::TempDrives drives;
    db::DatabasePtr db;
    std::vector<print::Job> jobs;
    std::vector<print::PrintCall> calls;
    QStringList registered_;
};

} // namespace velmo::printing::test
