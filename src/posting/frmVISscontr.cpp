/*
 * Shows five VAT rates beside their amounts in a fixed-size window and empties the amounts on
 * request. The constructor builds the widgets and files them by slot number, which the loops here
 * then use to reach them. Loading and closing read and write the window's position under one
 * shared key. The button's handler also resets the receipt totals kept in the context, while
 * svuotaImporti touches the boxes alone. VISscontr registers the form and hands out its instance.
 */
#include "posting/frmVISscontr.h"

#include "platform/context.h"
#include "util/module1.h"
#include "ui_frmVISscontr.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::posting {

namespace {

const QString kChiave = QStringLiteral("vissco1");

void sfondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

frmVISscontr::frmVISscontr() : Form(QStringLiteral("frmVISscontr")) {
    setWindowTitle(QStringLiteral("Riepilogo scontrino"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Beside the sale: the counter keeps the keyboard and its questions stay in front.
    setAccanto(true);
    ui_ = std::make_unique<Ui::frmVISscontr>();
    ui_->setupUi(this);
    // The layout is the one setupUi installs, so this has to follow it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    const Ui::frmVISscontr& u = *ui_;
    QFont fAliquota(QStringLiteral("MS Sans Serif"), 12);
    QFont fImporto(QStringLiteral("Arial Black"), 9.75);
    fImporto.setBold(true);
    // Place 0 stays null so that the index is the slot number: k = 3 reaches txti3 and txtv3.
    QLineEdit* aliquote[6] = {nullptr, u.txti1, u.txti2, u.txti3, u.txti4, u.txti5};
    QLineEdit* importi[6] = {nullptr, u.txtv1, u.txtv2, u.txtv3, u.txtv4, u.txtv5};
    for (int k = 1; k <= 5; ++k) {
        aliquote[k]->setFont(fAliquota);
        forms::colori::colora(aliquote[k], 0xFFFFC0);
        importi[k]->setFont(fImporto);
        forms::colori::colora(importi[k], 0xFFC0C0);
        txti_[size_t(k)] = aliquote[k];
        txtv_[size_t(k)] = importi[k];
    }
    txti1 = u.txti1, txti2 = u.txti2, txti3 = u.txti3, txti4 = u.txti4, txti5 = u.txti5;
    txtv1 = u.txtv1, txtv2 = u.txtv2, txtv3 = u.txtv3, txtv4 = u.txtv4, txtv5 = u.txtv5;
    cmdazzera = u.cmdazzera;
    cmdazzera->setFont(QFont(QStringLiteral("MS Sans Serif"), 9.75));
    sfondo(cmdazzera, QColor(255, 128, 128));
    connect(cmdazzera, &QPushButton::clicked, this, [this] { cmdazzera_Click(); });
}

frmVISscontr::~frmVISscontr() = default;

void frmVISscontr::Form_Load() {
    setWindowIcon(QApplication::windowIcon());
    util::CARICAposizioneform(*this, kChiave);
}

// No exception leaves here: a position that cannot be saved is dropped, and the answer is false
// either way.
bool frmVISscontr::Form_QueryUnload(UnloadMode) {
    try {
        util::SALVAposizioneform(*this, kChiave);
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

// Leaves TOTALIscontrino as it is, unlike cmdazzera_Click: only the displayed amounts go.
void frmVISscontr::svuotaImporti() {
    Load();
    for (int k = 1; k <= 5; ++k)
        txtv(k)->clear();
}

frmVISscontr& VISscontr() {
    // A local static is initialised once, so the factory is registered on the first call, before
    // the lookup below needs it.
    static const bool registrata = [] {
        forms::registerForm(QStringLiteral("frmVISscontr"), [] { return new frmVISscontr; });
        return true;
    }();
    (void)registrata;
    return *forms::instance<frmVISscontr>(QStringLiteral("frmVISscontr"));
}

} // namespace velmo::posting
