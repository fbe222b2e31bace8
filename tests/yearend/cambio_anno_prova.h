#pragma once
// An installation for the year-change tests, on temporary drives: the data folder C:\DIZOROZE,
// the system database with its company list, company AZ1 signed into 2024 by the supervisor with
// its archive, and the archive of another year made on request.
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "posting/verifica_archivio.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "support/verifica_prova.h"
#include "util/installation_settings.h"
#include "yearend/cambio_anno.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <deque>

#include <gtest/gtest.h>

namespace velmo::yearend::test {

inline QString s(const char* t) { return QString::fromUtf8(t); }

class CambioAnnoTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetContext();
        forms::destroyInstances();
        Context& c = ctx();
        c.PERCORSOdati = s("C:\\DIZOROZE");
        c.AZIENDAcorrente = s("AZ1");
        c.ANNOcorrente = s("2024");
        c.UTENTEcorrente = s("dizovu");
        c.DEPOSITOprincipale = s("DP");
        c.DATAlavoro = QDate(2024, 12, 30);
        setClock([] { return QDateTime(QDate(2024, 12, 30), QTime(18, 0)); });
        sys = fx.create(schema::DbKind::System);
        sys->execute(s("INSERT INTO sys_azi (CODICE, ANNO, RAGSOC, PASSWORD) VALUES ('AZ1', 2024, 'Libreria Rossi', 'h:1')"));
        c.DBsistema = sys;
        aperto = archivio(s("AZ1"), 2024);
        aperto->execute(s("INSERT INTO vlm_ditt (DITTA, VIA, CAP, CITTA, anno, codannoprec, MAGACE) VALUES "
                          "('Libreria Rossi', 'Via Roma 1', '00100', 'Roma', 2024, 'AZ0', 'DP')"));
        c.DBazienda = aperto;
    }
    void TearDown() override {
        forms::destroyInstances();
        for (auto& d : aperti)
            if (d)
                d->close();
        resetContext();
        setClock({});
    }

    // A new archive of a company and year in its folder, with the archives' password.
    db::DatabasePtr archivio(const QString& codice, int anno) {
        const QString percorso = drives.host(archivioAnno(codice, anno));
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        db::DatabasePtr d = testing::makeDatabaseAt(percorso, schema::DbKind::Archive,
                                                    util::installationSettings().passwordArchivi);
        aperti.push_back(d);
        return d;
    }
    db::DatabasePtr apri(const QString& codice, int anno) {
        db::DatabasePtr d = db::Database::open(archivioAnno(codice, anno), opzioniArchivio());
        aperti.push_back(d);
        return d;
    }
    static QString testo(db::Database& d, const QString& sql, const QVariantList& p = {}) {
        return d.scalar(sql, p).toString();
    }

    testing::TempDrives drives;
    testing::ScriptedDialogsScope dlg;
    testing::DbFixture fx;
    db::DatabasePtr sys, aperto;
    std::vector<db::DatabasePtr> aperti;
};

// The program's own message boxes, answered as a person does: a key pressed on the button of the
// box that is up, through the application's whole event path (the year-change frame's input
// filter included).
class RisposteReali {
public:
    explicit RisposteReali(std::deque<QMessageBox::StandardButton> risposte)
        : risposte_(std::move(risposte)), prima_(dialogs::setProvider(dialogs::makeQtProvider())) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { rispondi(); });
        timer_.start(20);
    }
    ~RisposteReali() { dialogs::setProvider(std::move(prima_)); }
    QStringList testi;
    int tentativi = 0; // keys sent that the box did not take

private:
    void rispondi() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || risposte_.empty())
            return;
        QAbstractButton* b = box->button(risposte_.front());
        if (!b)
            return;
        if (box != ultimo_) {
            ultimo_ = box;
            testi << box->text();
        } else if (++tentativi > 50) {
            // The key never reached it: close it from outside, so that the test ends and fails.
            box->done(0);
            return;
        }
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        if (box->clickedButton() == b) {
            risposte_.pop_front();
            ultimo_ = nullptr;
        }
    }
    std::deque<QMessageBox::StandardButton> risposte_;
    std::unique_ptr<dialogs::Provider> prima_;
    QTimer timer_;
    QMessageBox* ultimo_ = nullptr;
};

} // namespace velmo::yearend::test
