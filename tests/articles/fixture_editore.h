#pragma once
// The article editor open on the test archive: the main store "DP", the company's standard VAT
// code and unit, and a way to show an article as the user does (code typed, Enter).
#include "fixture.h"

#include "articles/frmArticoli.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace velmo::articles::test {

class EditoreTest : public ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
        arc->execute(QStringLiteral("UPDATE vlm_ditt SET IVASTANDARD = '22', UNITASTD = 'Nr'"));
    }
    void TearDown() override {
        w.reset();
        ArticoliTest::TearDown();
    }
    // Opens the editor once the test's data are in place.
    void apri() {
        w = std::make_unique<frmArticoli>();
        w->show();
        QApplication::setActiveWindow(w.get());
        w->Load();
    }
    // Types a code into the code field and presses Enter.
    void mostra(const QString& codice) {
        w->TXTCODICE->setText(codice);
        w->TXTCODICE->setFocus();
        QTest::keyClick(w->TXTCODICE, Qt::Key_Return);
    }

    std::unique_ptr<frmArticoli> w;
};

} // namespace velmo::articles::test
