#include "posting/frmVISscontr.h"

#include "app/module1.h"
#include "platform/context.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::posting {

namespace {

constexpr int kTwips = app::TWIPS_PER_PIXEL;
const QString kChiave = QStringLiteral("vissco1");

QRect twips(int x, int y, int w, int h) { return QRect(x / kTwips, y / kTwips, w / kTwips, h / kTwips); }

void sfondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFrame* linea(QWidget* padre, QFrame::Shape forma, const QRect& r) {
    auto* f = new QFrame(padre);
    f->setFrameShape(forma);
    f->setGeometry(r);
    return f;
}

} // namespace

frmVISscontr::frmVISscontr() : Form(QStringLiteral("frmVISscontr")) {
    setWindowTitle(QStringLiteral("Riepilogo scontrino"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(3660 / kTwips, 2100 / kTwips);

    auto* cornice = new QFrame(this);
    cornice->setFrameShape(QFrame::Box);
    cornice->setGeometry(twips(70, 50, 3600 - 70, 2040 - 50));
    linea(this, QFrame::VLine, twips(1800, 50, 30, 1990));
    linea(this, QFrame::HLine, twips(70, 720, 3530, 30));
    linea(this, QFrame::HLine, twips(70, 1395, 3530, 30));

    // Cells in reading order: slot 1 and 2 on the first line, 3 and 4 on the second, 5 and the button on the third.
    const QPoint posto[6] = {{}, {120, 120}, {1900, 120}, {120, 840}, {1900, 840}, {120, 1440}};
    QFont fAliquota(QStringLiteral("MS Sans Serif"), 12);
    QFont fImporto(QStringLiteral("Arial Black"), 9.75);
    fImporto.setBold(true);
    QLineEdit** aliquote[6] = {nullptr, &txti1, &txti2, &txti3, &txti4, &txti5};
    QLineEdit** importi[6] = {nullptr, &txtv1, &txtv2, &txtv3, &txtv4, &txtv5};
    for (int k = 1; k <= 5; ++k) {
        auto* a = new QLineEdit(this);
        a->setObjectName(QStringLiteral("txti%1").arg(k));
        a->setGeometry(twips(posto[k].x(), posto[k].y(), 500, 495));
        a->setFont(fAliquota);
        a->setReadOnly(true);
        sfondo(a, QColor(192, 255, 255));
        auto* v = new QLineEdit(this);
        v->setObjectName(QStringLiteral("txtv%1").arg(k));
        v->setGeometry(twips(posto[k].x() + (k % 2 ? 630 : 600), posto[k].y(), 1000, 495));
        v->setFont(fImporto);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setReadOnly(true);
        sfondo(v, QColor(192, 192, 255));
        *aliquote[k] = txti_[size_t(k)] = a;
        *importi[k] = txtv_[size_t(k)] = v;
    }
    cmdazzera = new QPushButton(QStringLiteral("Azzera valori"), this);
    cmdazzera->setObjectName(QStringLiteral("cmdazzera"));
    cmdazzera->setGeometry(twips(1900, 1440, 1620, 555));
    cmdazzera->setFont(QFont(QStringLiteral("MS Sans Serif"), 9.75));
    sfondo(cmdazzera, QColor(255, 128, 128));
    connect(cmdazzera, &QPushButton::clicked, this, [this] { cmdazzera_Click(); });
}

frmVISscontr::~frmVISscontr() = default;

void frmVISscontr::Form_Load() {
    setWindowIcon(QApplication::windowIcon());
    app::CARICAposizioneform(*this, kChiave);
}

bool frmVISscontr::Form_QueryUnload(UnloadMode) {
    try {
        app::SALVAposizioneform(*this, kChiave);
    } catch (...) {
    }
    return false;
}

void frmVISscontr::cmdazzera_Click() {
    for (int k = 1; k <= 5; ++k) {
        ctx().TOTALIscontrino[size_t(k)] = vb::Currency();
        txtv(k)->clear();
    }
}

void frmVISscontr::svuotaImporti() {
    Load();
    for (int k = 1; k <= 5; ++k)
        txtv(k)->clear();
}

frmVISscontr& VISscontr() {
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("frmVISscontr"), [] { return new frmVISscontr; });
        return true;
    }();
    (void)registrata;
    return *forms::instance<frmVISscontr>(QStringLiteral("frmVISscontr"));
}

} // namespace velmo::posting
