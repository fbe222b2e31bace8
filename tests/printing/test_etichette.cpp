// Address labels composed by the preview window.
#include "printing/frmAnteprima.h"
#include "printing_fixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

using namespace velmo;
using namespace velmo::printing;
using namespace velmo::print;

namespace {

// Prints address labels through STAmpe while a scripted handler plays the user in the preview
// window, then inspects the pages caught in jobs. The handler is registered before the print
// starts, because the window opens and closes inside that call. In it, Command3 or F9 produces the
// label, and Command1 closes the window, asking first when a document's notes were changed. The
// jobs pile up during a test, so loops clear them before each round. ETIVEN-C labels start from a
// document header, ANAG labels from a bare registry code.
class Etichette : public test::PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, VIA, CAP, CITTA, PROV) VALUES ('C1', "
                                   "'Rossi Mario', 'Via Po 3', '123', 'Roma', 'RM')"));
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, VIA, CAP, CITTA) VALUES ('F1', 'Editrice Sud', "
                                   "'Via Mare 1', '80100', 'Napoli')"));
        db->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, VIA, cap, CITTA) VALUES ('I1', 'Verdi Anna', "
                                   "'Via Dante 2', '20100', 'Milano')"));
        db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2, C3) VALUES ('CD', 'D1', 'Scuola Media', "
                                   "'Via Verdi 4', '00100', 'Roma')"));
    }
    // Leaves a single header in the table. Only the generic customer CL-GE gets a town typed on
    // it, and the street is not set for anyone, so the label must cope with a missing address
    // line.
    db::Recordset testata(const QString& clifor, const QString& coddest, const QString& libera = QString(),
                          const QVariant& note = QVariant()) {
        db->execute(QStringLiteral("DELETE FROM vlm_01t"));
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, NOME, CITTA, CAP, CODDEST, DESTLIBERA, "
                                   "noteeti) VALUES (9, 'VF', ?, 'Cliente al banco', ?, '00100', ?, ?, ?)"),
                    {clifor, clifor == QLatin1String("CL-GE") ? QStringLiteral("Frascati") : QString(), coddest, libera,
                     note});
        return db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t"));
    }
    // The code is bound as a value, and the recordset has CODICE as its only column, so the label
    // has to look up the name and address.
    db::Recordset codice(const QString& code) {
        return db->openRecordset(QStringLiteral("SELECT ? AS CODICE FROM vlm_ditt"), {code});
    }
    // Runs a label print: the handler fills the panel and presses its buttons.
    void etichetta(const QString& code, db::Recordset& rs, std::function<void(frmAnteprima&)> handler) {
        dlg->onModal<frmAnteprima>(QStringLiteral("frmAnteprima"), std::move(handler));
        // Document and registry labels go through this same call: only the code and the header
        // recordset change. The printer is "Ufficio" unless the handler picks another.
        STAmpe(QStringLiteral("S"), code, QString(), 1, QStringLiteral("ANAGRA"), &rs, nullptr, nullptr,
               QStringLiteral("Ufficio"), QStringLiteral("V"), QString(), QString(), false, false, QString(), nullptr);
    }
};

// Writes expected lines in the text form that test::items gives, for example "T 50,50 TIMES NEW
// ROMAN/14 'MITTENTE'". Position, font and size are all part of the comparison.
QStringList times14(std::initializer_list<std::pair<QPoint, QString>> lines) {
    QStringList out;
    for (const auto& [p, text] : lines)
        out << QStringLiteral("T %1,%2 TIMES NEW ROMAN/14 '%3'").arg(p.x()).arg(p.y()).arg(text);
    return out;
}

} // namespace

TEST_F(Etichette, DocumentLabelWithSenderRecipientDestinationAndNotes) {
    auto rs = testata(QStringLiteral("C1"), QStringLiteral("DDD"), QStringLiteral("Consegna al magazzino"),
                      QStringLiteral("Fragile"));
    etichetta(QStringLiteral("ETIVEN-C"), rs, [&](frmAnteprima& w) {
        EXPECT_TRUE(w.modoEtichetta());
        // isVisibleTo tells whether the widget would show once the window does, so the check holds
        // even if the window is not on screen.
        EXPECT_TRUE(w.AZIONIeti->isVisibleTo(&w));
        EXPECT_FALSE(w.keyBar()->isVisibleTo(&w));
        EXPECT_EQ(w.TXTNOTETI->text(), QStringLiteral("Fragile"));
        // Printing has to come before Command1, which ends the window.
        w.Command3->click();
        w.Command1->click(); // notes unchanged: no question
    });
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    // The sender's last line, at the recipient caption's height, prints whole ending before
    // X 6000 (in a smaller type where 14 points would run into the caption).
    print::Page pagina = jobs[0].pages[0];
    // The size that fits depends on the fonts installed. The loop checks the real size and width,
    // then sets the line to 14 points on a copy of the page, so that the full comparison below
    // gives the same result everywhere.
    for (print::Item& it : pagina.items)
        if (it.text == QStringLiteral("E-M@il: info@norvane.it - www.norvane.it")) {
            EXPECT_LE(it.font().size, 14);
            EXPECT_LE(it.x + print::textWidth(it.font(), it.text), 6000);
            it.setFont({it.font().name, 14, it.font().bold, it.font().italic, it.font().underline});
        }
    // Lines within a block are 350 apart. The destination caption comes 300 below the last
    // recipient line, 2850 to 3150, and the notes 500 below the destination, 3500 to 4000.
    EXPECT_EQ(test::items(pagina),
              times14({{{50, 50}, "MITTENTE"},
                       {{50, 400}, "Libreria Norvane srl"},
                       {{50, 750}, "Via Roma 1"},
                       {{50, 1100}, "00184 Roma"},
                       {{50, 1450}, "Tel: 06 1234 -Fax: 06 5678"},
                       {{50, 1800}, "E-M@il: info@norvane.it - www.norvane.it"},
                       {{6000, 1800}, "DESTINATARIO"},
                       {{6000, 2150}, "Rossi Mario"},
                       {{6000, 2500}, "Via Po 3"},
                       {{6000, 2850}, "00123 Roma -RM"},
                       {{50, 3150}, "Destinazione diversa"},
                       {{50, 3500}, "Consegna al magazzino"},
                       {{50, 4000}, "Fragile"}}));
}

// A name or an address longer than its line, and a sender's e-mail and web line longer than
// the room left of the recipient, print whole: a smaller type first, then a second line, 350
// twips lower, the lines after it moving down; where the e-mail and web line breaks, the dash
// between them is left out.
TEST_F(Etichette, LongNamesAndTheSendersLinesPrintWhole) {
    const QString nome = QStringLiteral("Istituto Comprensivo Statale \"Leonardo da Vinci\" di San Giovanni in Persiceto");
    const QString via =
        QStringLiteral("Via dei Mille 1234/B, ingresso dal cortile interno della scuola media, secondo cancello a destra");
    db->execute(QStringLiteral("UPDATE vlm_cl SET RAGSOC = ?, VIA = ? WHERE CODICE = 'C1'"), {nome, via});
    db->execute(QStringLiteral("UPDATE vlm_ditt SET EMAIL = 'amministrazione@libreriadelcorso-persiceto.it', "
                               "INTERNET = 'www.libreriadelcorso-persiceto.it'"));
    auto rs = codice(QStringLiteral("C1"));
    etichetta(QStringLiteral("ANAG-CL"), rs, [&](frmAnteprima& w) {
        w.TXTNOTETI->setText(QStringLiteral("Fragile"));
        w.Command3->click();
        w.Command1->click();
    });
    ASSERT_EQ(jobs.size(), 1u);
    const print::Page& p = jobs[0].pages[0];
    QStringList destinatario, mittente;
    std::vector<int> yDestinatario;
    // Sorts the printed text by position: X 6000 below the caption is the recipient, and X 50 from
    // 1450 up to 3000 is the sender's phone, e-mail and web lines. The upper bound keeps the notes
    // out.
    for (const print::Item& it : p.items) {
        if (it.kind != print::ItemKind::Text) continue;
        // Holds for every text on the page: a line broken at the dash must not keep it at either
        // end.
        EXPECT_FALSE(it.text.endsWith(u'-') || it.text.startsWith(u'-')) << it.text.toStdString();
        const double fine = it.x + print::textWidth(it.font(), it.text);
        if (it.x == 6000 && it.y > 1800) {
            destinatario << it.text;
            yDestinatario.push_back(it.y);
            // The recipient may run to 100 short of the page edge. The sender's limit, 5900, is
            // likewise 100 short of the recipient column.
            EXPECT_LE(fine, p.width - 100) << it.text.toStdString();
        } else if (it.x == 50 && it.y >= 1450 && it.y < 3000) {
            mittente << it.text;
            EXPECT_LE(fine, 5900) << it.text.toStdString();
        }
    }
    // Stops the test here on a wrong count, since the checks below index entries 0 to 4.
    ASSERT_EQ(destinatario.size(), 5) << destinatario.join(u'|').toStdString();
    // Joining the two halves with one blank gives back the full name, so the break fell on a blank
    // and no text was lost.
    EXPECT_EQ(destinatario[0] + QLatin1Char(' ') + destinatario[1], nome);
    EXPECT_EQ(destinatario[2] + QLatin1Char(' ') + destinatario[3], via);
    EXPECT_EQ(destinatario[4], QStringLiteral("00123 Roma -RM"));
    // Name and address take two lines each, so the town moves from 2850 to 3550, two steps of 350.
    EXPECT_EQ(yDestinatario, (std::vector<int>{2150, 2500, 2850, 3200, 3550}));
    // The phone line, then the e-mail and the web address on a line each.
    EXPECT_EQ(mittente, (QStringList{QStringLiteral("Tel: 06 1234 -Fax: 06 5678"),
                                     QStringLiteral("E-M@il: amministrazione@libreriadelcorso-persiceto.it"),
                                     QStringLiteral("www.libreriadelcorso-persiceto.it")}));
    // The notes 500 below the town line.
    EXPECT_EQ(test::items(p).constLast(), QStringLiteral("T 50,4050 TIMES NEW ROMAN/14 'Fragile'"));
}

TEST_F(Etichette, CodedDestinationLongTextAndGenericCustomer) {
    auto rs = testata(QStringLiteral("CL-GE"), QStringLiteral("D1"));
    etichetta(QStringLiteral("ETIVEN-C"), rs, [&](frmAnteprima& w) {
        w.Command3->click();
        w.Command1->click();
    });
    ASSERT_EQ(jobs.size(), 1u);
    // Texts 0 to 5 are the sender's caption and its five lines, so the recipient caption is at
    // index 6.
    const QStringList t = test::texts(jobs[0].pages[0]);
    // Generic customer: name, then the town typed on the document (no address typed).
    EXPECT_EQ(t.mid(6, 3), (QStringList{QStringLiteral("DESTINATARIO"), QStringLiteral("Cliente al banco"),
                                        QStringLiteral("Frascati")}));
    // A coded destination prints on one line: the code, two blanks, DES, the word Via, then C1, C2
    // and C3. As C1 is 'Via Verdi 4', the line reads "Via Via Verdi 4".
    EXPECT_TRUE(t.contains(QStringLiteral("D1  Scuola Media Via Via Verdi 4 00100 Roma")));

    // Tests both sides of the limit: a free destination of 79 characters keeps 14 points, one of
    // 80 drops to 10.
    for (int length : {79, 80}) {
        jobs.clear();
        auto lunga = testata(QStringLiteral("C1"), QStringLiteral("DDD"), QString(length, QLatin1Char('x')));
        etichetta(QStringLiteral("ETIVEN-C"), lunga, [&](frmAnteprima& w) {
            // The note gives the page a known last item, so the destination is the one before it.
            // It also shows that the smaller type does not carry over to the notes.
            w.TXTNOTETI->setText(QStringLiteral("nota"));
            w.Command3->click();
            // The answer has to be queued before the click, because the question opens inside it.
            // Answering no leaves the note off the document but not off the label, which was
            // already printed.
            dlg->expectMsgBox(QStringLiteral("Salvare le note inserite ? "), dialogs::vbNo);
            w.Command1->click();
        });
        ASSERT_EQ(jobs.size(), 1u);
        const auto& items = jobs[0].pages[0].items;
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ(items[items.size() - 2].font().size, length >= 80 ? 10 : 14) << length;
        EXPECT_EQ(items.back().font().size, 14);
        EXPECT_EQ(items.back().text, QStringLiteral("nota"));
    }
}

TEST_F(Etichette, CopiesAsTypedAndNothingForABadCount) {
    struct Case {
        const char* copies;
        size_t pages;
    };
    // Copies become pages of a single job. "2.5" gives two pages, and an empty, non-numeric or
    // zero count gives none.
    for (const Case& c : {Case{"3", 3}, Case{"2.5", 2}, Case{"", 0}, Case{"abc", 0}, Case{"0", 0}}) {
        jobs.clear();
        auto rs = codice(QStringLiteral("C1"));
        etichetta(QStringLiteral("ANAG-CL"), rs, [&](frmAnteprima& w) {
            w.txtcop->setText(QString::fromLatin1(c.copies));
            w.Command3->click();
            w.Command1->click();
        });
        // A bad count passes whether no job arrives or a job without pages does.
        EXPECT_EQ(jobs.empty() ? 0u : jobs[0].pages.size(), c.pages) << c.copies;
        EXPECT_LE(jobs.size(), 1u);
    }
}

TEST_F(Etichette, RegistryLabelsNeverPrintADestination) {
    struct Case {
        const char* code;
        const char* key;
        QStringList recipient;
    };
    // The code picks the table: vlm_cl, vlm_fo or vlm_ins. For the unknown ZZ the message is
    // followed by an empty text that is really on the page; without it the notes would come next
    // and the comparison would fail.
    const Case cases[] = {
        {"ANAG-CL", "C1", {"Rossi Mario", "Via Po 3", "00123 Roma -RM"}},
        {"ANAG-FO", "F1", {"Editrice Sud", "Via Mare 1", "80100 Napoli"}},
        {"ANAG-INS", "I1", {"Verdi Anna", "Via Dante 2", "20100 Milano"}},
        {"ANAG-CL", "ZZ", {"ANAGRAFICA NON TROVATA", ""}},
    };
    for (const Case& c : cases) {
        jobs.clear();
        auto rs = codice(QString::fromLatin1(c.key));
        etichetta(QString::fromLatin1(c.code), rs, [&](frmAnteprima& w) {
            EXPECT_EQ(w.TXTNOTETI->text(), QString());
            w.TXTNOTETI->setText(QStringLiteral("note non salvate"));
            w.Command3->click();
            w.Command1->click(); // registry labels keep no notes: no question
        });
        ASSERT_EQ(jobs.size(), 1u) << c.code;
        const QStringList t = test::texts(jobs[0].pages[0]);
        // The recipient is read relative to its caption, so this check does not depend on how many
        // lines the sender block has.
        const int at = t.indexOf(QStringLiteral("DESTINATARIO"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(t.mid(at + 1, c.recipient.size()), c.recipient) << c.code;
        EXPECT_FALSE(t.contains(QStringLiteral("Destinazione diversa")));
    }
}

TEST_F(Etichette, LogoInPlaceOfTheSenderWhenThereIsOne) {
    auto rs = codice(QStringLiteral("C1"));
    // Ticked without a logo: the sender block.
    etichetta(QStringLiteral("ANAG-CL"), rs, [&](frmAnteprima& w) {
        w.CHKLOGO->setChecked(true);
        w.Command3->click();
        w.Command1->click();
    });
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(test::texts(jobs[0].pages[0]).value(0), QStringLiteral("MITTENTE"));

    // Makes a small PNG in memory: the buffer writes straight into the byte array, which is then
    // stored in the company row as the logo.
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    db->execute(QStringLiteral("UPDATE vlm_ditt SET LOGODITTA = ?"), {png});
    etichetta(QStringLiteral("ANAG-CL"), rs, [&](frmAnteprima& w) {
        // The tick set in the previous window is not remembered, and having a logo does not tick
        // the box by itself.
        EXPECT_FALSE(w.CHKLOGO->isChecked());
        w.CHKLOGO->setChecked(true);
        w.Command3->click();
        w.Command1->click();
    });
    // The jobs were not cleared after the first print, so the label with the logo is the second
    // one.
    ASSERT_EQ(jobs.size(), 2u);
    // The picture is the first item on the page and replaces the whole sender block, caption
    // included.
    EXPECT_EQ(test::items(jobs[1].pages[0]).value(0), QStringLiteral("P 130,130"));
    EXPECT_FALSE(test::texts(jobs[1].pages[0]).contains(QStringLiteral("MITTENTE")));
}

TEST_F(Etichette, ChangedNotesAreSavedOnlyWhenConfirmed) {
    auto rs = testata(QStringLiteral("C1"), QString(), QString(), QStringLiteral("vecchia"));
    etichetta(QStringLiteral("ETIVEN-C"), rs, [&](frmAnteprima& w) {
        w.TXTNOTETI->setText(QStringLiteral("nuova"));
        dlg->expectMsgBox(QStringLiteral("Salvare le note inserite ? "), dialogs::vbYes);
        // Command1 alone, without Command3, is enough to raise the question and save; nothing is
        // printed.
        w.Command1->click();
    });
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT noteeti FROM vlm_01t")).toString(), QStringLiteral("nuova"));

    // Opened anew so that the second window starts from the saved note "nuova".
    auto again = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t"));
    etichetta(QStringLiteral("ETIVEN-C"), again, [&](frmAnteprima& w) {
        w.TXTNOTETI->setText(QStringLiteral("scartata"));
        QTest::keyClick(w.TXTNOTETI, Qt::Key_Escape); // Esc closes without the question
    });
    // Still "nuova": Esc threw away "scartata", and no answer had been queued for a question.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT noteeti FROM vlm_01t")).toString(), QStringLiteral("nuova"));
    EXPECT_TRUE(jobs.empty());
}

TEST_F(Etichette, F9PrintsTheLabelAndF10ChoosesThePrinter) {
    auto rs = codice(QStringLiteral("C1"));
    // The printer chooser opens from inside the label window, so its handler must be in place
    // before the label starts. The name is typed into the combo box, so it need not be in its
    // list.
    dlg->onModal(QStringLiteral("frmSELstamodulo"), [](Form& s) {
        s.findChild<QComboBox*>(QStringLiteral("CMBSTAMPANTE"))->setEditText(QStringLiteral("Magazzino"));
        s.pressKey(5);
    });
    etichetta(QStringLiteral("ANAG-CL"), rs, [&](frmAnteprima& w) {
        // F10 goes first, because F9 prints at once on the printer then in force. Both keys are
        // sent to the notes field, so they must work while the user is typing there.
        QTest::keyClick(w.TXTNOTETI, Qt::Key_F10);
        QTest::keyClick(w.TXTNOTETI, Qt::Key_F9);
        w.Command1->click();
    });
    ASSERT_EQ(jobs.size(), 1u);
    // "Magazzino" has replaced the "Ufficio" passed to STAmpe, so the choice reached the job.
    EXPECT_EQ(jobs[0].settings.deviceName, QStringLiteral("Magazzino"));
}
