/*
 * Builds a fresh archive for a test and publishes it both as arc and as the company database of
 * the context, so the code under test works on the rows inserted through arc. SetUp prepares the
 * context, creates the archive and gives the company tables one row. A test then inserts its data,
 * runs the code and reads the outcome with valore. Where a pick list is going to open, its action
 * is registered beforehand with allaLista. TearDown lets go of the database before it resets the
 * context.
 */
#pragma once
// A company archive in a temporary drive C:, the working context of a signed-in user, scripted
// dialogs, and small writers of articles, barcodes, stock rows and movement rows.
#include "lookup/helpanag.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "schema/create.h"
#include "support/contesto_prova.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QStringList>
#include <QTableView>
#include <QTest>

#include <functional>

namespace velmo::articles::test {

class ArticoliTest : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        velmo::testing::impostaUtenteAzienda2024();
        ctx().ANNOcorrente = QStringLiteral("2024");
        ctx().ARTICOLIinvisibili = QStringLiteral("M");
        ctx().DATAlavoro = QDate(2024, 9, 12);
        arc = schema::createDatabase(QStringLiteral("C:\\VELMO\\DATI\\001_2024\\VelmomaxARC.mdb"), schema::DbKind::Archive);
        ctx().DBazienda = arc;
        // Tables of other groups that may not be declared yet in the registry.
        if (!arc->tableExists(QStringLiteral("vlm_pc")))
            arc->execute(QStringLiteral("CREATE TABLE vlm_pc (CODARTIC TEXT COLLATE JETNOCASE, CODCLIFOR TEXT COLLATE JETNOCASE, "
                                        "CLIFOR TEXT COLLATE JETNOCASE, PREZZOLORDO REAL, ULTIMOSCONTO REAL, UPREZZO REAL, "
                                        "UQUA REAL, UDATA DATETIME)"));
        if (!arc->tableExists(QStringLiteral("vlm_ord")))
            arc->execute(QStringLiteral("CREATE TABLE vlm_ord (CODICE TEXT COLLATE JETNOCASE, FORNITORE TEXT, "
                                        "MAGA TEXT, QUANT REAL, QUANTITA REAL)"));
        // One row has to exist from the start: the editor's fixture sets the VAT code and unit
        // with an UPDATE on this table, and an UPDATE on an empty table changes nothing.
        arc->execute(QStringLiteral("INSERT INTO vlm_ditt (DITTA) VALUES ('Libreria')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_dittpara (PRECOD) VALUES (NULL)"));
    }
    void TearDown() override {
        // The context shares this connection, so its reference goes first; after arc is closed and
        // reset, the fixture keeps no handle on a file of the temporary drive.
        ctx().DBazienda.reset();
        if (arc)
            arc->close();
        arc.reset();
        resetContext();
        DialogsTest::TearDown();
    }

    struct Art {
        QString codice;
        QString descriz;
        QString bc;
        QString altrocodice;
        QString codicecasa;
        QString tart;
        double prezzo = 0;
        double giacenza = 0;
        QString codicepro;
        QString autore;
        QString argome;
        bool invisibile = false;
        QString codicefo;
    };
    void articolo(const Art& a) {
        // A null string is stored as NULL, an empty one as an empty text. Fields left untouched in
        // Art are null strings, so a test that needs '' must set it explicitly.
        auto n = [](const QString& s) { return s.isNull() ? QVariant() : QVariant(s); };
        arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, BC, ALTROCODICE, CODICECASA, TART, PREZZO, "
                                    "GIACENZA, CODICEPRO, AUTORE, ARGOME, INVISIBILE, CODICEFO) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {a.codice, a.descriz, n(a.bc), n(a.altrocodice), n(a.codicecasa), n(a.tart), a.prezzo, a.giacenza,
                      n(a.codicepro), n(a.autore), n(a.argome), a.invisibile, n(a.codicefo)});
    }
    void articolo(const QString& codice, const QString& descriz, const QString& bc = {}, const QString& altro = {}) {
        Art a;
        a.codice = codice;
        a.descriz = descriz;
        a.bc = bc;
        a.altrocodice = altro;
        articolo(a);
    }
    void barcodeAlternativo(const QString& codice, const QString& bc) {
        arc->execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC) VALUES (?, ?)"), {codice, bc});
    }
    void variante(const QString& codice, const QString& maga, const QString& numper, const QString& tipo,
                  const QString& altro = {}) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, TIPOVARIANTE, ALTROCODICE) VALUES (?, ?, ?, ?, ?)"),
                     {codice, maga, numper, tipo, altro.isNull() ? QVariant() : QVariant(altro)});
    }
    QVariant valore(const QString& sql, const QVariantList& p = {}) { return arc->scalar(sql, p); }

    // Shows the pick list's next showing through `azione`, which must close it.
    void allaLista(std::function<void(lookup::frmHelpanag&)> azione) {
        // Call this before the step that opens the list: the action is only stored here and runs
        // when the list is shown.
        dlg->onModal<lookup::frmHelpanag>(QStringLiteral("frmHelpanag"), std::move(azione));
    }
    // A pick-list action: picks the row (0-based) with Enter.
    static std::function<void(lookup::frmHelpanag&)> sceglie(int riga) {
        // The row number is captured by value because the action runs later, after sceglie has
        // returned. Focus and row are set before Enter, so the key acts on the chosen row.
        return [riga](lookup::frmHelpanag& l) {
            l.LISTA->setFocus();
            l.selezionaRiga(riga);
            QTest::keyClick(l.LISTA, Qt::Key_Return);
        };
    }
    static std::function<void(lookup::frmHelpanag&)> esce() {
        return [](lookup::frmHelpanag& l) { QTest::keyClick(l.LISTA, Qt::Key_Escape); };
    }
    // The first column of the list's rows.
    static QStringList righe(lookup::frmHelpanag& l) {
        QStringList out;
        for (int r = 0; r < l.modello().righe(); ++r)
            out << l.modello().riga(r).colonne.value(0);
        return out;
    }

    // Declared before arc, so it is built first and destroyed last: the drive outlives the
    // database handle that points into it.
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

} // namespace velmo::articles::test
