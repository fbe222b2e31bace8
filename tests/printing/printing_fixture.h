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

#include <QStringList>

#include <vector>

namespace velmo::printing::test {

// One line per recorded item: kind, position in twips, font and text.
inline QString item(const print::Item& it) {
    switch (it.kind) {
    case print::ItemKind::Text:
        return QStringLiteral("T %1,%2 %3/%4%5 '%6'")
            .arg(it.x)
            .arg(it.y)
            .arg(it.font.name)
            .arg(it.font.size)
            .arg(it.font.bold ? QStringLiteral("/B") : QString(), it.text);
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
    void SetUp() override {
        resetContext();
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
        db->execute(QStringLiteral("INSERT INTO vlm_dittpara DEFAULT VALUES"));
        dlg->setPrinters({{QStringLiteral("Ufficio"), true}, {QStringLiteral("Magazzino"), false}});
        print::setOutputSink([this](const print::Job& job, QString*) {
            jobs.push_back(job);
            return true;
        });
        registerPrinting();
    }
    void TearDown() override {
        velmo::testing::DialogsTest::TearDown();
        print::setOutputSink({});
        setPrintEntry({});
        setPrinterChooser({});
        for (const QString& m : registered_) unregisterPrintModule(m);
        ctx().DBazienda.reset();
        db.reset();
        resetContext();
    }

    // A print module that records its call and draws what `draw` draws.
    void module(const QString& name, std::function<void(PrintCall&)> draw = {}) {
        registered_ << name;
        registerPrintModule(name, [this, draw](PrintCall& c) {
            calls.push_back(c);
            if (draw) draw(c);
        });
    }

    void stampa(const QString& mode, const QString& code, db::Recordset* rs1 = nullptr, const QString& modulo = QString(),
                const QString& caller = QString(), float copies = 1) {
        STAmpe(mode, code, modulo, copies, caller, rs1, nullptr, nullptr, ctx().STAMPANTEcorrente, QStringLiteral("V"),
               QStringLiteral("0"), QString(), false, false, QStringLiteral("riepilogo"), nullptr);
    }

    velmo::testing::TempDrives drives;
    db::DatabasePtr db;
    std::vector<print::Job> jobs;
    std::vector<PrintCall> calls;
    QStringList registered_;
};

} // namespace velmo::printing::test
