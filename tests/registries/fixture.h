/*
 * Gives each test its own database files on temporary drives, publishes them through the global
 * context and answers searches from a list the test fills. A test first inserts its rows through
 * arc, then shows a window with apri and drives it with key and focus events. What the window did
 * is read back from the archive or from the recorded searches. The context, the search engine and
 * the services outlive a test, so SetUp sets them up and TearDown clears them again.
 */
#pragma once
// A company archive with its company record, the common database with a few towns, the
// working context of a signed-in user, a scripted search engine and scripted dialogs.
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "registries/frmAnagrafica.h"
#include "registries/servizi.h"
#include "schema/create.h"
#include "support/contesto_prova.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace velmo::registries::test {

// What the registries asked of the search engine.
struct Ricerca {
    // Copied from the engine's arguments at the moment of the call, so later changes to them do
    // not show here. The recorder leaves tipo empty.
    QString campo, valore, tipo, lista, ordine, modo;
};

class RegistriTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        velmo::testing::impostaUtenteAzienda2024();
        ctx().DATAlavoro = QDate(2024, 9, 12);
        ctx().COLOREinput = 0xE1C0FA;
        ctx().COLOREvoci = 0x80FFFF;
        ctx().COLOREvocifisse = 0xC0FFC0;
        ctx().RIGHEtabellaclienti = QStringLiteral("1");
        arc = copia(QStringLiteral("archivio.mdb"), QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"));
        arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA) VALUES ('Libreria di prova')"));
        ctx().DBazienda = arc;
        // The folder has to exist before the copy below, as QFile::copy creates no directories.
        files::makeFolder(QStringLiteral("C:\\VELMO\\SYS"));
        com = copia(QStringLiteral("comune.mdb"), QStringLiteral("C:\\VELMO\\SYS\\COMUNE.MDB"));
        // Two towns share the code 20121 while 00100 has one, so both a single and a multiple
        // match can be tried.
        for (const auto& [cap, comune, sigla] : {std::tuple{"00100", "Roma", "RM"}, std::tuple{"20121", "Milano", "MI"},
                                                 std::tuple{"20121", "Milano Centro", "MI"}})
            com->execute(QStringLiteral("INSERT INTO comuni (CAP, COMUNE, SIGLA) VALUES (?, ?, ?)"),
                         {QString::fromLatin1(cap), QString::fromLatin1(comune), QString::fromLatin1(sigla)});
        ctx().DBcomune = com;
        // The request is recorded before it is answered. Answers are used up in order, and once
        // the list is empty a search returns an empty string. The lambda holds this, so it must
        // not outlive the fixture.
        lookup::impostaMotoreRicerca([this](lookup::ArgomentiRicerca& a) -> QVariant {
            ricerche.push_back(Ricerca{a.campoRicerca, *a.valore, QString(), *a.listaId, *a.ordine, *a.modoConfronto});
            return risposteRicerca.isEmpty() ? QVariant(QString()) : QVariant(risposteRicerca.takeFirst());
        });
        servizi() = Servizi{};
    }
    void TearDown() override {
        // Removed first because the installed engine points at this fixture.
        lookup::impostaMotoreRicerca({});
        servizi() = Servizi{};
        DialogsTest::TearDown();
        // The context shares ownership of the databases, so its references are dropped as well as
        // the fixture's own. DBsistema is cleared for tests that open one themselves.
        ctx().DBazienda.reset();
        ctx().DBcomune.reset();
        ctx().DBsistema.reset();
        for (auto* d : {&arc, &com})
            if (*d)
                (*d)->close();
        arc.reset();
        com.reset();
        resetContext();
    }

    // A fresh database made from the registry once per run and copied for each test.
    db::DatabasePtr copia(const QString& modello, const QString& destinazione) {
        // Static, so the models last for the whole run and the schema is built once for each model
        // name.
        static QTemporaryDir modelli;
        const QString sorgente = modelli.filePath(modello);
        if (!QFile::exists(sorgente)) {
            // Only the two names tested here select their own kind; every other name gets the
            // common schema.
            const schema::DbKind tipo = modello == QLatin1String("archivio.mdb") ? schema::DbKind::Archive
                                        : modello == QLatin1String("sistema.mdb") ? schema::DbKind::System
                                                                                  : schema::DbKind::Common;
            db::DatabasePtr m = schema::createDatabase(sorgente, tipo);
            // Closed before copying, so that the file is complete and no connection holds it.
            m->close();
        }
        // The copy needs the host's real path, while Database::open takes the drive path itself.
        // QFile::copy does not overwrite, so each copy within a test needs a destination of its
        // own.
        QFile::copy(sorgente, drives.host(destinazione));
        return db::Database::open(destinazione);
    }

    // --- data -----------------------------------------------------------------------------------
    void cliente(const QString& codice, const QString& ragsoc, const QVariantMap& altri = {}) {
        riga(QStringLiteral("vlm_cl"), codice, ragsoc, altri);
    }
    void fornitore(const QString& codice, const QString& ragsoc, const QVariantMap& altri = {}) {
        riga(QStringLiteral("vlm_fo"), codice, ragsoc, altri);
    }
    // Table and column names go into the SQL text and values are bound. The three lists grow
    // together: one extra field gives three columns, three marks and three values. The extra
    // fields must not repeat CODICE or RAGSOC, which are already listed.
    void riga(const QString& tabella, const QString& codice, const QString& ragsoc, const QVariantMap& altri) {
        QStringList campi{QStringLiteral("CODICE"), QStringLiteral("RAGSOC")};
        QStringList segni{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList valori{codice, ragsoc};
        for (auto it = altri.constBegin(); it != altri.constEnd(); ++it) {
            campi << it.key();
            segni << QStringLiteral("?");
            valori << it.value();
        }
        arc->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, campi.join(','), segni.join(',')), valori);
    }
    void alt(const QString& tip, const QString& cod, const QString& des) {
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES (?, ?, ?)"), {tip, cod, des});
    }
    QVariant campo(const QString& tabella, const QString& codice, const QString& nome) {
        // The column fills %1 and the table %2, the reverse of the parameter order.
        return arc->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE CODICE = ?").arg(nome, tabella), {codice});
    }
    int conta(const QString& sql, const QVariantList& par = {}) { return arc->scalar(sql, par).toInt(); }

    // --- windows ---------------------------------------------------------------------------------
    // Shows a registry window (modeless) and makes it the active window, so that focus moves
    // as on a screen.
    template <class F>
    F& apri(F& f) {
        f.Show();
        // Without an active window Qt delivers no focus events, and the boxes' handlers would not
        // run.
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        return f;
    }
    static void tasto(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }
    // Types at the cursor without moving the focus or selecting, so existing text stays unless it
    // was already selected.
    static void scrive(QWidget* w, const QString& t) { QTest::keyClicks(w, t); }
    // Enters a box as the user does (its focus handlers run) and types replacing its text.
    static void digita(frmAnagrafica& f, QLineEdit* box, const QString& t) {
        entra(f, box);
        // Selected after the focus handlers have run, since they may change the text or the
        // selection. The first key then replaces it all: "Roma" becomes "Milano", not
        // "RomaMilano". An empty text sends no keys, hence the explicit del().
        box->selectAll();
        if (t.isEmpty())
            box->del();
        else
            QTest::keyClicks(box, t);
    }
    static void entra(frmAnagrafica&, QWidget* box) {
        // A box that already has the focus gets no new focus event, so its entry handler does not
        // run again.
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Declared before the databases so that it is destroyed after them, as members go in reverse
    // order.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
    db::DatabasePtr com;
    std::vector<Ricerca> ricerche;
    QStringList risposteRicerca;
};

} // namespace velmo::registries::test
