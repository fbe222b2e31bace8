// What a person types lands where it was typed, as it was typed: a click into an empty date
// box, a date pasted with the middle button, the header of a booking left by its tab, the keys
// a bar shows where the keyboard stands, the keyboard after the receipt summary, the lists of
// the school chosen. Under a real X server with real message boxes, at a person's pace of a few
// milliseconds a key, on the gallery's sample company.
#include "guardiano.h"
#include "passi.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using conformita::assesta;
using conformita::attendi;
using conformita::Guardiano;
using namespace conformita::passi;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

db::Database& archivio() { return *ctx().DBazienda; }

// A person's pace: a few milliseconds a key.
constexpr int kPasso = 4;

void batte(const QString& testo) {
    if (QWidget* dove = QApplication::focusWidget())
        QTest::keyClicks(dove, testo, Qt::NoModifier, kPasso);
}

} // namespace

// An empty masked date box clicked anywhere takes the digits typed from its start, whether the
// keyboard was in it (emptied with Delete) or came from another box; a date pasted into it with
// the middle button is the date. The load's and the return's dialogs, each of their dates.
TEST(DataMascherata, IlClicEIlTastoCentraleScrivonoLaDataDallInizio) {
    preparaCampione();
    Guardiano g;
    struct Caso {
        const char* voce;
        const char* dialogo;
        const char* fornitore;
        bool ddt;
        const char* casella;
    } casi[] = {
        {"cama", "frmAcqMaster", "F0001", true, "txtDddt"},
        {"cama", "frmAcqMaster", "F0001", false, "txtDfat"},
        {"refo", "frmResoMaster", "F0002", true, "txtDddt"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.dialogo) + " " + c.casella);
        Form* d = dialogoIngresso(c.voce, s(c.dialogo));
        ASSERT_NE(d, nullptr) << visti().toStdString();
        ASSERT_TRUE(documentoFornitore(d, s(c.fornitore), c.ddt));
        auto* box = d->findChild<QLineEdit*>(s(c.casella));
        ASSERT_TRUE(box && !box->inputMask().isEmpty() && box->isEnabled()) << c.casella;
        for (int x : {8, box->width() / 2, box->width() - 8})
            for (bool dentro : {true, false}) {
                SCOPED_TRACE(QStringLiteral("clic a %1 px, %2").arg(x).arg(dentro ? s("svuotata con Canc") : s("da un'altra casella")).toStdString());
                if (dentro) {
                    inCampo(box);
                    premi(Qt::Key_Delete);
                } else {
                    box->clear();
                    if (box->hasFocus())
                        premi(Qt::Key_Tab);
                }
                calma(g);
                const QPoint punto(x, box->height() / 2);
                QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, punto);
                assesta(20);
                QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, punto);
                ASSERT_TRUE(attendi([&] { return box->hasFocus(); }));
                batte(s("15032024"));
                EXPECT_EQ(box->text().toStdString(), "15/03/2024");
            }
        // Pasted with the middle button over the box emptied, the date selected elsewhere.
        inCampo(box);
        premi(Qt::Key_Delete);
        calma(g);
        QGuiApplication::clipboard()->setText(s("16/03/2024"), QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() / 2, box->height() / 2));
        calma(g);
        EXPECT_EQ(box->text().toStdString(), "16/03/2024") << "incollata col tasto centrale";
        EXPECT_EQ(caselle::data(box), QDate(2024, 3, 16));
        chiudeTutto(g);
    }
}
