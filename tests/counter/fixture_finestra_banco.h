#pragma once
// The counter-sale window open on the test archive, driven through the focus as a cashier
// drives it: keys pressed and text typed where the focus is.
#include "fixture_banco.h"

#include "counter/frmVenbanco.h"
#include "support/guida_focus.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace velmo::counter::test {

class FinestraBanco : public BancoTest, protected velmo::testing::GuidaFocus {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        w = std::make_unique<frmVenbanco>();
        w->show();
        QApplication::setActiveWindow(w.get());
        w->Load();
        w->Activate();
    }
    void TearDown() override {
        if (w && w->isLoaded() && w->st.OPERAZIONEaperta)
            w->st.RIGHEinserite = w->st.FASEincasso = false; // no closing question left over
        w.reset();
        BancoTest::TearDown();
    }
    // Types a code or scans a barcode into the article field and presses Enter.
    void scansiona(const QString& t) {
        ASSERT_EQ(focus(), w->txtcodart);
        scrive(t);
        premi(Qt::Key_Return);
    }

    std::unique_ptr<frmVenbanco> w;
};

} // namespace velmo::counter::test
