// Note rows of the sales-and-bookings window: typed in note mode, recalled from the stored notes.
#include "fixture_prenot.h"

#include "bookings/frmVenprenot.h"
#include "bookings/prenot_note.h"
#include "lookup/ricerca.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

// Checks how note rows reach vlm_01c, either typed line by line in note mode or copied from a note
// stored in vlm_alt. The stored notes are inserted before the window is used; the window tests
// then open an operation with nuova, press F5 and script the answer that picks one of the two
// ways. What was written is read back through note. One test calls righeNotaArchivio directly, to
// fix how the stored columns become lines.
class NotePrenot : public FinestraPrenotTest {
protected:
    void primaDellaFinestra() override {
        // A stored note: line 1 in C22..C24 (C22 empty), line 2 empty, line 3 of blanks,
        // line 8 filled.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C22, C23, C24, C4, C19, C20) VALUES ('NC', "
                                    "'N1', 'Orari', NULL, 'Aperti ', 'dalle 9', '   ', 'Grazie', ' e arrivederci')"));
        // A note that exists but has no text, to be told apart from a code that is not in the
        // archive.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('NC', 'N2', 'Vuota')"));
    }
    void TearDown() override {
        // Removes the engine set by NoteRichiamate, whose lambda refers to local variables of that
        // test.
        lookup::impostaMotoreRicerca({});
        FinestraPrenotTest::TearDown();
    }
    // Opens a new operation with F11, types the customer and saves with F4, which leaves the focus
    // on the article code, where F5 is then pressed. Returns the operation's number.
    qint64 nuova() {
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        scrive(QStringLiteral("Verdi Anna"));
        premi(Qt::Key_F4);
        return w->TXTNUMOPE->text().toLongLong();
    }
    // Takes as notes the rows whose CODICE is NULL or empty, in row order, so article rows would
    // not be counted.
    QStringList note(qint64 n) {
        QStringList l;
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT DESCRIZ FROM vlm_01c WHERE OPERAZIONE = ? AND COALESCE(CODICE, '') = '' ORDER BY NUMRIG"),
            {n});
        for (; !rs.EOF_(); rs.MoveNext())
            l << rs[QStringLiteral("DESCRIZ")].str();
        return l;
    }
};

TEST_F(NotePrenot, RigheDellaNotaInArchivio) {
    const QStringList r = righeNotaArchivio(*arc, QStringLiteral("N1"));
    // A note found always gives eight lines here, filled or not, so an index is also the line's
    // position.
    ASSERT_EQ(r.size(), 8);
    // The pieces are joined as stored, with no separator added: the space comes from 'Aperti ' and
    // the NULL in C22 adds nothing.
    EXPECT_EQ(r[0], QStringLiteral("Aperti dalle 9"));
    EXPECT_EQ(r[1], QString());
    EXPECT_EQ(r[2], QStringLiteral("   "));
    EXPECT_EQ(r[7], QStringLiteral("Grazie e arrivederci"));
    // Eight empty lines for the note without text, against an empty list for the unknown code
    // below.
    EXPECT_EQ(righeNotaArchivio(*arc, QStringLiteral("N2")), QStringList(8, QString()));
    EXPECT_TRUE(righeNotaArchivio(*arc, QStringLiteral("XX")).isEmpty());
}

// F5, No: note mode; each F5 writes the line and goes on, F4 writes the last and ends; the
// text typed before Esc is dropped.
TEST_F(NotePrenot, NoteDigitate) {
    const qint64 n = nuova();
    ASSERT_EQ(focus(), w->txtcodart);
    dlg->expectMsgBox(QStringLiteral("Rivercare le note dall'archivio note ?"), dialogs::vbNo);
    premi(Qt::Key_F5);
    EXPECT_EQ(w->st.MODOfinestra, QStringLiteral("NOTE"));
    EXPECT_EQ(focus(), w->Txtdes);
    EXPECT_EQ(w->CMD(4)->text(), QStringLiteral("F4 Salva note"));
    EXPECT_FALSE(w->CMD(9)->isEnabled());
    EXPECT_TRUE(w->txtcodart->isReadOnly());
    // Note lines are limited to 50 characters; leaving note mode must bring back the 55 checked
    // further down.
    EXPECT_EQ(w->Txtdes->maxLength(), 50);
    scrive(QStringLiteral("Prima riga"));
    premi(Qt::Key_F5);
    EXPECT_EQ(w->st.MODOfinestra, QStringLiteral("NOTE"));
    EXPECT_TRUE(w->Txtdes->text().isEmpty());
    scrive(QStringLiteral("Seconda riga"));
    premi(Qt::Key_F4);
    // One row came from F5 and one from F4, each written once and in the order typed.
    EXPECT_EQ(note(n), (QStringList{QStringLiteral("Prima riga"), QStringLiteral("Seconda riga")}));
    EXPECT_EQ(focus(), w->txtcodart);
    EXPECT_FALSE(w->txtcodart->isReadOnly());
    EXPECT_EQ(w->Txtdes->maxLength(), 55);

    dlg->expectMsgBox(QStringLiteral("Rivercare"), dialogs::vbNo);
    premi(Qt::Key_F5);
    scrive(QStringLiteral("Persa"));
    premi(Qt::Key_Escape);
    // Still the two rows from before: Esc wrote nothing and also unlocked the article code.
    EXPECT_EQ(note(n).size(), 2);
    EXPECT_NE(w->st.MODOfinestra, QStringLiteral("NOTE"));
    EXPECT_FALSE(w->txtcodart->isReadOnly());
}

// F5, Yes: the chosen stored note's lines that are not empty become rows, blanks included.
TEST_F(NotePrenot, NoteRichiamate) {
    const qint64 n = nuova();
    // Captured by reference, so clearing risposta later changes what the same engine answers.
    QString risposta = QStringLiteral("N1"), tipo;
    lookup::impostaMotoreRicerca([&](lookup::ArgomentiRicerca& a) {
        tipo = *a.filtro;
        return QVariant(risposta);
    });
    dlg->expectMsgBox(QStringLiteral("Rivercare"), dialogs::vbYes);
    premi(Qt::Key_F5);
    // Of the eight lines of N1 only 1, 3 and 8 are written; the line of three blanks is not empty
    // and keeps its row.
    EXPECT_EQ(note(n), (QStringList{QStringLiteral("Aperti dalle 9"), QStringLiteral("   "),
                                    QStringLiteral("Grazie e arrivederci")}));
    // The description box is left showing the last line written.
    EXPECT_EQ(w->Txtdes->text(), QStringLiteral("Grazie e arrivederci"));
    EXPECT_NE(w->st.MODOfinestra, QStringLiteral("NOTE"));
    // Left without a choice: nothing written.
    risposta.clear();
    dlg->expectMsgBox(QStringLiteral("Rivercare"), dialogs::vbYes);
    premi(Qt::Key_F5);
    // Still three rows, so the empty answer added none.
    EXPECT_EQ(note(n).size(), 3);
}

} // namespace
