/*
 * Gives a test its own copy of an archive, opened once and shared as arc and as the context's
 * DBazienda, so the rows written by the data helpers are what the windows read. Searches made by a
 * window are diverted to a lambda that logs the request in ricerche and answers from the front of
 * risposte. TearDown takes this apart from the windows down to the archive and the context. A
 * derived fixture that overrides SetUp or TearDown has to call these, first in SetUp and last in
 * TearDown.
 */
#pragma once
// A company archive made from the schema registry, the working context of a signed-in user,
// a scripted search engine and scripted dialogs, for the chart-of-accounts editors.
#include "accounting/verifica_registri.h"
#include "lookup/ricerca.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace velmo::accounting::test {

// What a window asked of the search engine.
struct Ricerca {
    // SetUp fills these by position, so their order has to match the list given there.
    QString campo, valore, filtro, lista, ordine;
};

class ContiTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        // The archive check of these tests looks at the VAT registers too.
        installaVerificaRegistri();
        ctx().UTENTEcorrente = QStringLiteral("ROSSI");
        ctx().PERCORSOprogramma = QStringLiteral("C:\\VELMO");
        ctx().PERCORSOazienda = QStringLiteral("C:\\VELMO\\DATI\\001_2024");
        // QFile::copy makes no folders, so the company folder has to exist before the archive is
        // copied into it.
        files::makeFolder(ctx().PERCORSOazienda + QStringLiteral("\\temp"));
        ctx().COLOREinput = 0xE1C0FA;
        ctx().COLOREvoci = 0x80FFFF;
        ctx().COLOREvocifisse = 0xC0FFC0;
        // One archive made from the registry per run, copied for each test.
        static QTemporaryDir modelli;
        const QString modello = modelli.filePath(QStringLiteral("archivio.mdb"));
        if (!QFile::exists(modello))
            schema::createDatabase(modello, schema::DbKind::Archive)->close();
        const QString percorso = QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb");
        QFile::copy(modello, drives.host(percorso));
        arc = db::Database::open(percorso);
        ctx().DBazienda = arc;
        // The lambda keeps this, so TearDown has to replace the engine before the fixture goes.
        // With no answer queued, the search returns an empty string.
        lookup::impostaMotoreRicerca([this](lookup::ArgomentiRicerca& a) -> QVariant {
            ricerche.push_back(Ricerca{a.campoRicerca, *a.valore, *a.filtro, *a.listaId, *a.ordine});
            return risposte.isEmpty() ? QVariant(QString()) : QVariant(risposte.takeFirst());
        });
    }
    void TearDown() override {
        // The windows go while the archive they were opened on is still there.
        forms::destroyInstances();
        lookup::impostaMotoreRicerca({});
        DialogsTest::TearDown();
        ctx().DBazienda.reset();
        if (arc)
            arc->close();
        arc.reset();
        resetContext();
    }

    // --- data -------------------------------------------------------------------------------
    void mastro(const QString& cod, const QString& des, const QString& c1 = {}) {
        // vlm_alt holds several kinds of record told apart by TIP: 'MS' here, 'CC' for causals. An
        // omitted c1 is bound as a null value, not as an empty text.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('MS', ?, ?, ?)"),
                     {cod, des, c1.isEmpty() ? QVariant() : QVariant(c1)});
    }
    void sottoconto(const QString& codice, const QString& des, const QString& mastro, const QString& tipo = {}) {
        arc->execute(QStringLiteral("INSERT INTO vlm_con (CODICE, DESCRIZION, MASTRO, TIPO) VALUES (?, ?, ?, ?)"),
                     {codice, des, mastro, tipo});
    }
    void anagrafica(const QString& tabella, const QString& codice, const QString& ragsoc) {
        arc->execute(QStringLiteral("INSERT INTO %1 (CODICE, RAGSOC) VALUES (?, ?)").arg(tabella), {codice, ragsoc});
    }
    void movimento(int operazione, const QString& conto, const QString& tclifor, const QString& sezione, double importo,
                   const QString& tipomoma = {}) {
        // NUMRIGA is fixed at 1, so two calls with the same operazione give two rows with the same
        // number.
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, CONTO, TCLIFOR, SEZIONE, IMPORTODOC, "
                                    "TIPOMOMA) VALUES (?, 1, ?, ?, ?, ?, ?)"),
                     {operazione, conto, tclifor, sezione, importo, tipomoma});
    }
    QVariant valore(const QString& sql, const QVariantList& par = {}) { return arc->scalar(sql, par); }
    int conta(const QString& sql, const QVariantList& par = {}) { return arc->scalar(sql, par).toInt(); }

    // --- windows ----------------------------------------------------------------------------
    template <class F>
    F& apri(F& f) {
        // Key clicks and inFuoco depend on keyboard focus, which needs an active window.
        f.Show();
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        return f;
    }
    static void tasto(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
    // Types into a box replacing its text, then Enter.
    static void invio(QLineEdit* box, const QString& testo) {
        box->setFocus();
        // setText sends textChanged but not textEdited; use key clicks where typing itself
        // matters.
        box->setText(testo);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Also true when a child has the focus, such as the edit line inside a combo box.
    static bool inFuoco(QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return f && (f == w || w->isAncestorOf(f));
    }
    // "+caption" / "-caption" of every key button, Esc first.
    static QStringList didascalie(Form& f) {
        QStringList out;
        for (int k = 0; k <= 11; ++k)
            out << QStringLiteral("%1%2").arg(f.keyButton(k)->isEnabled() ? "+" : "-", f.keyButton(k)->text());
        return out;
    }

    // Declared before arc, so it is destroyed after it.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
    std::vector<Ricerca> ricerche;
    QStringList risposte;
};

} // namespace velmo::accounting::test
