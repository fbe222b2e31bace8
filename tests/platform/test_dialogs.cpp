#include "platform/dialogs.h"
#include "platform/forms.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::dialogs;
using velmo::testing::DialogKind;
using velmo::testing::DialogsTest;
using velmo::testing::ScriptedDialogs;
using velmo::testing::ScriptedDialogsScope;

namespace {

// --- the scripted stand-in -------------------------------------------------------------------

// What a window's code does: ask, and act on the answer.
QString deleteCustomer(const QString& name) {
    // Only vbYes deletes: No, or the escape answer, falls to the "kept" branch. The second button,
    // No, is the default, so a hasty Enter deletes nothing.
    if (MsgBox(QStringLiteral("Confermi la cancellazione del cliente %1?").arg(name),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Clienti")) != vbYes)
        return QStringLiteral("kept");
    MsgBox(QStringLiteral("Attenzione: Cliente cancellato."));
    return QStringLiteral("deleted");
}

TEST_F(DialogsTest, MessageBoxRoundTripRecordsTextFlagsAndTitle) {
    // Expectations are used in the order they are queued, so the question comes before the notice.
    // The text needs to be only a part of the message: "cancellazione" is found inside "Confermi
    // la cancellazione del cliente ROSSI?".
    dlg->expectMsgBox(QStringLiteral("cancellazione"), vbYes);
    dlg->expectMsgBox(vbOK);
    EXPECT_EQ(deleteCustomer(QStringLiteral("ROSSI")), QStringLiteral("deleted"));

    ASSERT_EQ(dlg->calls().size(), 2u);
    const auto& ask = dlg->calls()[0];
    EXPECT_EQ(ask.kind, DialogKind::MsgBox);
    EXPECT_EQ(ask.text, QStringLiteral("Confermi la cancellazione del cliente ROSSI?"));
    EXPECT_EQ(ask.flags, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(ask.title, QStringLiteral("Clienti"));
    EXPECT_EQ(ask.result, vbYes);
    // No title given: the program's title is shown.
    EXPECT_EQ(dlg->calls()[1].title, appTitle());
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione: Cliente cancellato."));

    dlg->expectMsgBox(vbNo);
    EXPECT_EQ(deleteCustomer(QStringLiteral("BIANCHI")), QStringLiteral("kept"));
    // The messages add up over the whole test: question and notice for ROSSI, then the question
    // alone for BIANCHI.
    EXPECT_EQ(dlg->messages().size(), 3);
}

TEST_F(DialogsTest, UnexpectedOrMismatchedCallsFailTheTest) {
    // Nothing expected: the test fails with the message, and the code gets the box's escape answer.
    int answer = 0;
    // EXPECT_NONFATAL_FAILURE catches the failure raised inside it and passes only if there is
    // exactly one and it contains the given text. The assignment sits inside the macro, so the
    // answer can still be checked afterwards.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(QStringLiteral("Attenzione: Operazione bloccata."), vbYesNo),
                            "unexpected message box \"Attenzione: Operazione bloccata.\"");
    // The escape answer depends on the buttons: a Yes/No box has no Cancel and gives vbNo, while
    // OK/Cancel gives vbCancel.
    EXPECT_EQ(answer, vbNo);
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(QStringLiteral("Procedo?"), vbOKCancel), "unexpected message box");
    EXPECT_EQ(answer, vbCancel);

    // A box of the right kind with the wrong text uses up its expectation. The next failure shows
    // this, since it already names the input box queued after this one.
    dlg->expectMsgBox(QStringLiteral("Raggiunto il limite"), vbOK);
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Attenzione: Cliente inesistente.")),
                            "with \"Raggiunto il limite\" but got message box \"Attenzione: Cliente inesistente.\"");

    // A call of another kind leaves the expectation for the call it was meant for.
    dlg->expectInput(QStringLiteral("12"));
    std::optional<QString> typed;
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Attenzione")), "expected a input box but got message box");
    // The "12" queued before the stray message box is still waiting, and answers here.
    typed = InputBox(QStringLiteral("Quantità"));
    EXPECT_EQ(typed, QStringLiteral("12"));

    dlg->expectMsgBox(vbOK);
    // Besides reporting what was never shown, expectAllAnswered empties the queue, as the count of
    // zero confirms.
    EXPECT_NONFATAL_FAILURE(dlg->expectAllAnswered(), "expected message box was never shown");
    EXPECT_EQ(dlg->pending(), 0u);
}

TEST_F(DialogsTest, AMessageGarbledByALatin1ReadingFailsTheTest) {
    // "contabilità" read from its UTF-8 bytes as Latin-1, in the text and in the title.
    const QString garbata = QString::fromLatin1("Prenotazioni riallineate in contabilit\xC3\xA0 e sbloccate");
    // The box is expected, so that the unreadable text is the only failure: without this line an
    // unexpected box would be reported instead.
    dlg->expectMsgBox(vbOK);
    EXPECT_NONFATAL_FAILURE(MsgBox(garbata), "illeggibile");
    dlg->expectInput(QStringLiteral("1"));
    EXPECT_NONFATAL_FAILURE(InputBox(QStringLiteral("Quantit\u00E0"), QString::fromLatin1("Quantit\xC3\xA0")),
                            "illeggibile");
    // Read well, it passes.
    dlg->expectMsgBox(vbOK);
    MsgBox(QString::fromUtf8("Prenotazioni riallineate in contabilità e sbloccate"));
}

TEST_F(DialogsTest, InputFileColourAndPrinterAnswers) {
    // One expectation for each call below, in the same order. expectFile serves both opening and
    // saving, and an empty path stands for a cancelled file dialog, whereas a cancelled input or
    // colour gives nullopt.
    dlg->expectInput(QStringLiteral("abc"));
    dlg->expectInputCancel();
    dlg->expectFile(QStringLiteral("C:\\CART_VELMO\\ordini.txt"));
    dlg->expectFile(QString());
    dlg->expectColor(QColor(Qt::red));
    dlg->expectColorCancel();
    dlg->expectPrinter(QStringLiteral("Ufficio"));

    EXPECT_EQ(InputBox(QStringLiteral("Codice"), QString(), QStringLiteral("X")), QStringLiteral("abc"));
    EXPECT_EQ(InputBox(QStringLiteral("Codice")), std::nullopt);
    FileDialogRequest req;
    req.title = QStringLiteral("Apri ordine");
    req.filter = QStringLiteral("Testo|*.txt");
    EXPECT_EQ(provider().fileOpen(req), QStringLiteral("C:\\CART_VELMO\\ordini.txt"));
    EXPECT_EQ(provider().fileSave(req), QString());
    EXPECT_EQ(provider().chooseColor(Qt::white), QColor(Qt::red));
    EXPECT_EQ(provider().chooseColor(Qt::white), std::nullopt);
    EXPECT_EQ(provider().choosePrinter(QStringLiteral("Banco")), QStringLiteral("Ufficio"));

    const auto& calls = dlg->calls();
    ASSERT_EQ(calls.size(), 7u);
    // For an input box the recorded value is the proposed text, not the answer "abc"; for the
    // printer choice, likewise, it is the printer passed in, "Banco", not the chosen "Ufficio".
    EXPECT_EQ(calls[0].value, QStringLiteral("X"));
    EXPECT_EQ(calls[2].kind, DialogKind::FileOpen);
    EXPECT_EQ(calls[2].file.filter, QStringLiteral("Testo|*.txt"));
    EXPECT_EQ(calls[3].kind, DialogKind::FileSave);
    EXPECT_EQ(calls[6].value, QStringLiteral("Banco"));

    // The printer list is set apart from the queue: asking for it needs no expectation.
    dlg->setPrinters({{QStringLiteral("Banco"), false}, {QStringLiteral("Ufficio"), true}});
    ASSERT_EQ(provider().printers().size(), 2);
    EXPECT_TRUE(provider().printers()[1].isDefault);
}

TEST(ScriptedDialogsScopeTest, InstallsForItsLifetimeAndRestoresThePrevious) {
    Provider* before = &provider();
    {
        ScriptedDialogsScope scope;
        EXPECT_EQ(&provider(), &scope.get());
        scope->expectMsgBox(vbOK);
        MsgBox(QStringLiteral("x"));
    }
    EXPECT_EQ(&provider(), before);
    // The scope reports unanswered expectations when it is destroyed. The inner braces make that
    // happen inside the macro, where the failure can be caught.
    EXPECT_NONFATAL_FAILURE({ ScriptedDialogsScope scope; scope->expectMsgBox(vbOK); },
                            "expected message box was never shown");
}

// --- the Qt dialogs --------------------------------------------------------------------------

TEST(QtNameFilters, LanguageFilterBecomesQtFilters) {
    // The language's filter alternates descriptions and patterns, split by "|", with ";" between
    // patterns. A pattern already written in the description is replaced, not repeated; a closing
    // "|" adds nothing, and a description without a pattern gives no filter.
    struct Row {
        const char* vb;
        QStringList qt;
    } rows[] = {
        {"Testo|*.txt", {"Testo (*.txt)"}},
        // "*.*" is every file, also a name without a dot.
        {"Database (*.mdb)|*.mdb|Tutti i file (*.*)|*.*", {"Database (*.mdb)", "Tutti i file (*)"}},
        {"File dati (*.*)|*.*|", {"File dati (*)"}},
        {"Tutti|*.*;*", {"Tutti (*)"}},
        {"Immagini (*.bmp;*.jpg)|*.bmp;*.jpg", {"Immagini (*.bmp *.jpg)"}},
        {"Immagini|*.bmp; *.jpg|", {"Immagini (*.bmp *.jpg)"}},
        {"", {}},
        {"Senza modello|", {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(qtNameFilters(QString::fromUtf8(r.vb)), r.qt) << r.vb;
}

// Runs `answer` on the modal dialog that the next call opens.
template <class Dialog>
void whenShown(std::function<void(Dialog*)> answer) {
    // Must be called before the blocking dialog call: the timer fires once that dialog's own event
    // loop runs. The answer is captured by copy because whenShown has returned by then.
    QTimer::singleShot(0, [answer] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no dialog shown";
            // Closing whatever else is modal lets the blocked call return, so the test fails
            // instead of hanging.
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        answer(d);
    });
}

// One row of the message box table: the flags passed in, what the box must show, the button the
// test presses and the language's answer for it. The pressed button must be among those shown,
// since QMessageBox::button gives null for one that is absent.
struct BoxCase {
    int flags;
    QStringList buttons; // texts without access-key marks, in Italian
    QMessageBox::StandardButton defaultButton;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;
    int result;
};

TEST(QtDialogs, MessageBoxFollowsTheLanguageFlagsInItalian) {
    using B = QMessageBox;
    // The default button is counted from the left: vbDefaultButton2 on OK/Cancel gives Cancel,
    // vbDefaultButton3 on Yes/No/Cancel gives Cancel. Without such a flag the first is taken, as
    // Abort and Retry show.
    const BoxCase rows[] = {
        {vbOKOnly, {"OK"}, B::Ok, B::NoIcon, B::Ok, vbOK},
        {vbOKCancel + vbExclamation + vbDefaultButton2, {"OK", "Annulla"}, B::Cancel, B::Warning, B::Cancel, vbCancel},
        {vbAbortRetryIgnore + vbCritical, {"Interrompi", "Riprova", "Ignora"}, B::Abort, B::Critical, B::Ignore, vbIgnore},
        {vbYesNoCancel + vbQuestion + vbDefaultButton3, {"Sì", "No", "Annulla"}, B::Cancel, B::Question, B::Yes, vbYes},
        {vbYesNo + vbQuestion + vbDefaultButton2, {"Sì", "No"}, B::No, B::Question, B::No, vbNo},
        {vbRetryCancel + vbInformation, {"Riprova", "Annulla"}, B::Retry, B::Information, B::Retry, vbRetry},
    };
    auto qtp = makeQtProvider();
    for (const BoxCase& r : rows) {
        SCOPED_TRACE(r.flags);
        whenShown<QMessageBox>([r](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Titolo"));
            EXPECT_EQ(box->text(), QStringLiteral("Prima riga\nseconda <b>riga</b>"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), r.icon);
            QStringList texts;
            for (QAbstractButton* b : box->buttons())
                texts << b->text().remove(QLatin1Char('&'));
            // The order of the buttons on screen depends on the platform's style, so both lists
            // are sorted and only the texts are compared.
            texts.sort();
            QStringList expected = r.buttons;
            expected.sort();
            EXPECT_EQ(texts, expected);
            EXPECT_EQ(box->defaultButton(), box->button(r.defaultButton));
            box->button(r.press)->click();
        });
        // The line break goes in as CR LF and must be shown as a single LF, and the tags must
        // appear as typed, not as bold text.
        EXPECT_EQ(qtp->msgBox(QStringLiteral("Prima riga\r\nseconda <b>riga</b>"), r.flags, QStringLiteral("Titolo")), r.result);
    }
}

TEST(QtDialogs, MessageBoxWithoutTitleShowsTheProgramTitleAndEscCancels) {
    auto qtp = makeQtProvider();
    whenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), appTitle());
        box->reject(); // Esc, or the close box
    });
    EXPECT_EQ(qtp->msgBox(QStringLiteral("Salvo?"), vbYesNoCancel, QString()), vbCancel);
}

TEST(QtDialogs, InputBoxGivesTheTextOrNothingWhenCancelled) {
    auto qtp = makeQtProvider();
    whenShown<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->labelText(), QStringLiteral("Quantità"));
        EXPECT_EQ(d->textValue(), QStringLiteral("1"));
        d->setTextValue(QStringLiteral("25"));
        d->accept();
    });
    EXPECT_EQ(qtp->inputBox(QStringLiteral("Quantità"), QString(), QStringLiteral("1")), QStringLiteral("25"));
    // Cancelling gives nullopt rather than an empty string, so the caller can tell it from an
    // empty text confirmed with OK.
    whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
    EXPECT_EQ(qtp->inputBox(QStringLiteral("Quantità"), QString(), QString()), std::nullopt);
}

// A short question under a long title: the dialog is wide enough for its title bar to read the
// title whole, not "Inseri… tabili".
TEST(QtDialogs, InputBoxHoldsItsTitleWhole) {
    auto qtp = makeQtProvider();
    const QString titolo = QStringLiteral("Inserimento righe contabili ");
    // Capturing by reference is fine here: inputBox does not return until this has run and
    // rejected the dialog, so titolo is still alive.
    whenShown<QInputDialog>([&](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), titolo);
        EXPECT_GE(d->width(), QFontMetrics(d->font()).horizontalAdvance(titolo) + 100);
        d->reject();
    });
    EXPECT_EQ(qtp->inputBox(QStringLiteral("Tipo"), titolo, QString()), std::nullopt);
}

TEST(QtDialogs, FileDialogTakesAndGivesWindowsPaths) {
    velmo::testing::TempDrives drives;
    // The program sees a path on drive C:, while the Qt dialog works on the real file behind it;
    // writeFile returns that real path.
    const QString host = drives.writeFile(QStringLiteral("C:\\Ordini\\FORN01.TXT"), "x");
    auto qtp = makeQtProvider();
    whenShown<QFileDialog>([host](QFileDialog* d) {
        // Canonical paths are compared because the same folder may be reached through a symbolic
        // link.
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QFileInfo(host).dir().canonicalPath());
        EXPECT_EQ(d->nameFilters(), (QStringList{"Testo (*.txt)", "Tutti i file (*)"}));
        EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("Tutti i file (*)"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Apri ordine"));
        d->selectFile(host);
        // QFileDialog declares accept as protected, so it is invoked by name through the
        // meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    FileDialogRequest req;
    req.title = QStringLiteral("Apri ordine");
    req.filter = QStringLiteral("Testo|*.txt|Tutti i file (*.*)|*.*");
    // The index counts from 1, so 2 picks the second filter, "Tutti i file (*)".
    req.filterIndex = 2;
    req.initialDir = QStringLiteral("c:\\ordini"); // any case, as on Windows
    // The answer is turned back into a Windows path with the names as they are on disk, although
    // the starting folder was given in lower case.
    EXPECT_EQ(qtp->fileOpen(req), QStringLiteral("C:\\Ordini\\FORN01.TXT"));

    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(qtp->fileSave(req), QString());
}

// A file without an extension, written by another shop's program, is shown under "*.*" and
// opened by its name typed as it is: no ".txt" is added to it. A name given to save still takes
// the default extension.
TEST(QtDialogs, AnyFileCanBeOpenedByItsNameAsTyped) {
    velmo::testing::TempDrives drives;
    drives.writeFile(QStringLiteral("C:\\Arrivi\\OPE12DOC7CLI001"), "x");
    auto qtp = makeQtProvider();
    FileDialogRequest req;
    req.filter = QStringLiteral("File dati (*.*)|*.*|");
    req.defaultExt = QStringLiteral(".txt");
    req.initialDir = QStringLiteral("C:\\Arrivi");
    whenShown<QFileDialog>([](QFileDialog* d) {
        const QString filtro = d->selectedNameFilter();
        // Takes the patterns between the last parentheses: "File dati (*)" leaves "*", which
        // matches a name without a dot, as "*.*" would not.
        const QString modelli = filtro.mid(filtro.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
        EXPECT_TRUE(QDir::match(modelli.split(QLatin1Char(' ')), QStringLiteral("OPE12DOC7CLI001"))) << filtro.toStdString();
        // This is the object name of the name box in Qt's own widget dialog; a native system
        // dialog would have no such child.
        auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nome, nullptr);
        nome->setText(QStringLiteral("OPE12DOC7CLI001")); // typed in the name box
        // A dialog that refused the name would stay open, its message over it: the test ends
        // both rather than hang.
        QTimer::singleShot(500, d, [d] {
            // The dialog is the timer's context object, so Qt drops the timer if the dialog is
            // destroyed first. One that is hidden has already accepted the name.
            if (!d->isVisible())
                return;
            ADD_FAILURE() << "the dialog refused the typed name";
            // The message goes first: it runs its own loop on top of the dialog's, and accept
            // cannot return until it is closed.
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                m->reject();
            d->reject();
        });
        // Comes after the timer is set, because accept would block here if it opened a message.
        QMetaObject::invokeMethod(d, "accept");
    });
    EXPECT_EQ(qtp->fileOpen(req), QStringLiteral("C:\\Arrivi\\OPE12DOC7CLI001"));

    whenShown<QFileDialog>([](QFileDialog* d) {
        // The suffix is handed to Qt without its leading dot: ".txt" becomes "txt".
        EXPECT_EQ(d->defaultSuffix(), QStringLiteral("txt"));
        d->reject();
    });
    EXPECT_EQ(qtp->fileSave(req), QString());
}

// A minimal form that counts its activations, to show that one modal run activates it once.
class ModalProva : public Form {
public:
    ModalProva() : Form(QStringLiteral("frmModale")) {}
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

TEST(QtDialogs, ModalWindowRunsUntilItUnloadsOrHides) {
    // setProvider hands over ownership of the provider it replaces; it is kept here and given back
    // on the last line.
    std::unique_ptr<Provider> previous = setProvider(makeQtProvider());
    ModalProva f;
    // Queued before Show(true), which does not return until the form is unloaded or hidden.
    QTimer::singleShot(0, [&f] {
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
        f.Unload();
    });
    f.Show(true);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.activations, 1);

    // endModal only hides the form: it stays loaded, unlike after Unload, and its modality is
    // reset so that it is not left modal.
    QTimer::singleShot(0, [&f] { f.endModal(); });
    f.Show(true);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.windowModality(), Qt::NonModal);
    setProvider(std::move(previous));
}

TEST(QtApp, ItalianLocaleIsTheDefault) {
    // A default-constructed QLocale takes the application's default, so these checks cover code
    // that names no locale: dot for thousands, comma for decimals, two-digit year in short dates.
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat), QStringLiteral("05/03/24"));
}

} // namespace
