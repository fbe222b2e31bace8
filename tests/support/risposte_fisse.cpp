/*
 * Answers dialogs without a person, through a callback or fixed replies, and supplies the id of a
 * process already ended.
 */
#include "support/risposte_fisse.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

namespace velmo::testing {

RisposteFisse::RisposteFisse(std::function<int(const QString&, int)> risponde) : risponde_(std::move(risponde)) {}

int RisposteFisse::msgBox(const QString& text, int flags, const QString&) {
    return risponde_ ? risponde_(text, flags) : int(dialogs::vbOK);
}

std::optional<QString> RisposteFisse::inputBox(const QString&, const QString&, const QString& def) { return def; }

MessaggiSuUscita::MessaggiSuUscita()
    : RisposteFisse([](const QString& testo, int) {
          // std::endl flushes, so the parent can read each text at once through a pipe.
          std::cout << "MSG=" << testo.toStdString() << std::endl;
          return int(dialogs::vbOK);
      }) {}

qint64 processoFinito() {
    QProcess p;
    p.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    EXPECT_TRUE(p.waitForStarted());
    // Read before the wait, since QProcess gives 0 once the process has ended.
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

} // namespace velmo::testing
