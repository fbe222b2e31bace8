#pragma once
// A window driven through the focus as a person drives it: keys pressed and text typed where the
// focus is. With nothing holding the focus the test fails there instead of typing into nothing.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo::testing {

struct GuidaFocus {
    static QWidget* focus() { return QApplication::focusWidget(); }
    static void premi(Qt::Key k) {
        QWidget* f = focus();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, k);
    }
    static void scrive(const QString& t) {
        QWidget* f = focus();
        ASSERT_NE(f, nullptr);
        QTest::keyClicks(f, t);
    }
};

} // namespace velmo::testing
