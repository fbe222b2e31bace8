// Every window a person can read: each gallery entry and each registered window is checked for
// inputs without a label, captions cut, controls outside the window and a default size beyond
// 1366x768.
#include "galleria.h"

#include "platform/forms.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QSet<QString> minuscole(const QStringList& l) {
    QSet<QString> s;
    for (const QString& x : l)
        s.insert(x.toLower());
    return s;
}

TEST(Finestre, OgniFinestraRegistrataEInGalleria) {
    galleria::Campione::prepara();
    QSet<QString> conVoce;
    for (const galleria::Voce& v : galleria::voci())
        conVoce.insert(v.finestra.toLower());
    for (const QString& nome : velmo::forms::registeredNames())
        EXPECT_TRUE(conVoce.contains(nome.toLower())) << nome.toStdString();
    EXPECT_GE(conVoce.size(), 10);
}

TEST(Finestre, EtichetteMisureEControlliDentroLaFinestra) {
    const QSet<QString> escluse = minuscole(galleria::nonControllate());
    int controllate = 0;
    for (const galleria::Voce& v : galleria::voci()) {
        if (escluse.contains(v.finestra.toLower()))
            continue;
        SCOPED_TRACE((v.finestra + QLatin1Char(' ') + v.stato).toStdString());
        const QString errore = galleria::conVoce(v, [&](QWidget& w) {
            ++controllate;
            for (const QString& d : galleria::difetti(w))
                ADD_FAILURE() << d.toStdString();
        });
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    }
    std::printf("%d finestre controllate\n", controllate);
}

TEST(Finestre, IlControlloVedeIDifetti) {
    // A window with an unlabelled box, a labelled one, a box outside and a size too big.
    QWidget w;
    w.resize(1400, 300);
    auto* senza = new QLineEdit(&w);
    senza->setObjectName(QStringLiteral("TXTSENZA"));
    senza->setGeometry(10, 10, 100, 20);
    auto* con = new QLineEdit(&w);
    con->setObjectName(QStringLiteral("TXTCON"));
    con->setGeometry(10, 40, 100, 20);
    auto* etichetta = new QLabel(QStringLiteral("&Codice"), &w);
    etichetta->setBuddy(con);
    auto* fuori = new QComboBox(&w);
    fuori->setObjectName(QStringLiteral("CMBFUORI"));
    fuori->setAccessibleName(QStringLiteral("Fuori"));
    fuori->setGeometry(1390, 10, 100, 20);
    auto* spunta = new QCheckBox(&w);
    spunta->setObjectName(QStringLiteral("CHKVUOTA"));
    spunta->setGeometry(10, 70, 20, 20);
    auto* spenta = new QLineEdit(&w);
    spenta->setGeometry(10, 100, 100, 20);
    spenta->setEnabled(false);
    w.show();
    const QStringList d = galleria::difetti(w);
    EXPECT_EQ(d, QStringList({"CHKVUOTA senza etichetta", "CMBFUORI esce dalla finestra (1390,10 100x20)",
                              "TXTSENZA senza etichetta", "misura 1400x300 oltre 1366x768"}));
    // A word of UTF-8 read as Latin-1, in a label and in a list's item; the same words read well.
    auto* garbata = new QLabel(QString::fromLatin1("Contabilit\xC3\xA0"), &w);
    garbata->setObjectName(QStringLiteral("LBLGARBATA"));
    garbata->setGeometry(200, 10, 150, 20);
    garbata->show();
    fuori->addItem(QString::fromUtf8("Città"));
    fuori->addItem(QString::fromLatin1("Citt\xC3\xA0"));
    const QStringList g = galleria::difetti(w).filter(QStringLiteral("illeggibile"));
    EXPECT_EQ(g.size(), 2) << g.join(u'\n').toStdString();
    EXPECT_EQ(g.filter(QStringLiteral("LBLGARBATA")).size(), 1) << g.join(u'\n').toStdString();
}

TEST(Finestre, IlControlloVedeITestiTagliati) {
    // Captions in controls narrower than they are, one of each kind, beside the same ones whole;
    // a title that ends on its caption.
    QWidget w;
    w.setWindowTitle(QStringLiteral("Anteprima fattura - Pagina 1 di 1  -Stampante: "));
    w.resize(900, 300);
    const QString lungo = QStringLiteral("Non stampare i dettagli dell'operazione");
    int y = 10;
    auto coppia = [&](QWidget* stretto, QWidget* largo, const char* nome) {
        stretto->setObjectName(QString::fromLatin1(nome) + QStringLiteral("STRETTO"));
        stretto->setGeometry(10, y, 60, 24);
        largo->setGeometry(300, y, 500, 24);
        y += 30;
    };
    coppia(new QLabel(lungo, &w), new QLabel(lungo, &w), "LBL");
    coppia(new QPushButton(QStringLiteral("F1&0 ") + lungo, &w), new QPushButton(QStringLiteral("F1&0 ") + lungo, &w), "CMD");
    coppia(new QCheckBox(lungo, &w), new QCheckBox(lungo, &w), "CHK");
    coppia(new QRadioButton(lungo, &w), new QRadioButton(lungo, &w), "OPT");
    for (auto* c : w.findChildren<QAbstractButton*>())
        c->setAccessibleName(QStringLiteral("voce"));
    auto* a_capo = new QLabel(lungo, &w);
    a_capo->setObjectName(QStringLiteral("LBLACAPO"));
    a_capo->setWordWrap(true);
    a_capo->setGeometry(10, y, 120, 16); // one line's height for a caption of three
    w.show();
    QStringList d = galleria::difetti(w);
    for (QString& s : d)
        s = s.left(s.indexOf(QLatin1Char(' ')));
    EXPECT_EQ(d, QStringList({"CHKSTRETTO", "CMDSTRETTO", "LBLACAPO", "LBLSTRETTO", "OPTSTRETTO", "titolo"}))
        << galleria::difetti(w).join(u'|').toStdString();
}

TEST(Finestre, UnTastoLeggeLaSuaDidascaliaIntera) {
    // A bar of twelve keys in a window narrower than their captions ask: a key whose caption does
    // not hold even in its smallest type takes room from the keys that read short.
    velmo::Form f(QStringLiteral("frmProvaTasti"));
    auto* l = new QVBoxLayout(&f);
    l->addWidget(f.keyBar());
    f.keyBar()->setCaption(11, QStringLiteral("Genera barcode"));
    f.keyBar()->setCaption(10, QStringLiteral("Ricerca su traccia"));
    f.keyBar()->setCaption(0, QStringLiteral("&Esc per finire"));
    f.resize(1000, 60);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(galleria::difetti(f).isEmpty()) << galleria::difetti(f).join(u'|').toStdString();
}

TEST(Finestre, IlControlloVedeUnaMisuraMinimaTroppoGrande) {
    // Boxes that cannot shrink below 740 pixels of height: a screen of 768 holds the window,
    // but not with its title bar.
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    for (int i = 0; i < 2; ++i) {
        auto* e = new QPlainTextEdit(&w);
        e->setAccessibleName(QStringLiteral("Note"));
        e->setMinimumSize(600, 370);
        l->addWidget(e);
    }
    w.resize(700, 700);
    w.show();
    ASSERT_LE(w.height(), 768);
    const QStringList d = galleria::difetti(w);
    ASSERT_EQ(d.size(), 1) << d.join(u'|').toStdString();
    EXPECT_TRUE(d[0].startsWith(QStringLiteral("misura minima "))) << d[0].toStdString();
    EXPECT_TRUE(d[0].endsWith(QStringLiteral(" oltre 1358x734"))) << d[0].toStdString();
    l->itemAt(1)->widget()->setMinimumSize(600, 300);
    l->activate();
    EXPECT_TRUE(galleria::difetti(w).isEmpty()) << galleria::difetti(w).join(u'|').toStdString();
}

} // namespace
