// The program's dialogs: Qt's standard dialogs, translated by the Italian set-up (qtapp.h).
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"

#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QSpacerItem>
#include <QTreeView>

namespace velmo::dialogs {

namespace {

QWidget* dialogParent() { return QApplication::activeWindow(); }

QString shownTitle(const QString& title) { return title.isEmpty() ? appTitle() : title; }

// The width a dialog needs for the window manager to draw its title whole ("Ve... ax" beside the
// bar's buttons otherwise): the title in a bold type, with room for the bar's icon and buttons.
int larghezzaTitolo(const QWidget& dialogo) {
    QFont grassetto = dialogo.font();
    grassetto.setBold(true);
    return QFontMetrics(grassetto).horizontalAdvance(dialogo.windowTitle()) + 140;
}

// The file dialog's detail view shows each heading whole ("Dimensione", "Data di modifica"): Qt
// sizes its columns for English headings, and opens narrower than its columns. Once it is shown,
// each column as wide as its heading and the dialog as wide as the columns, within the screen.
void intestazioniIntere(QFileDialog& dlg) {
    QTimer::singleShot(0, &dlg, [&dlg] {
        int manca = 0;
        for (QTreeView* v : dlg.findChildren<QTreeView*>()) {
            QHeaderView* h = v->header();
            for (int c = 0; c < h->count(); ++c)
                h->resizeSection(c, std::max(h->sectionSize(c), h->sectionSizeHint(c)));
            if (v->isVisible())
                manca = std::max(manca, h->length() - v->viewport()->width());
        }
        const QRect schermo = dlg.screen() ? dlg.screen()->availableGeometry() : QRect();
        if (manca > 0)
            dlg.resize(std::min(dlg.width() + manca, schermo.isValid() ? schermo.width() : dlg.width() + manca), dlg.height());
    });
}

// The language's line breaks (CR LF, CR) as Qt's.
QString plainLines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QList<QMessageBox::StandardButton> buttonsOf(int flags) {
    using B = QMessageBox::StandardButton;
    switch (flags & 7) {
    case vbOKCancel: return {B::Ok, B::Cancel};
    case vbAbortRetryIgnore: return {B::Abort, B::Retry, B::Ignore};
    case vbYesNoCancel: return {B::Yes, B::No, B::Cancel};
    case vbYesNo: return {B::Yes, B::No};
    case vbRetryCancel: return {B::Retry, B::Cancel};
    default: return {B::Ok};
    }
}

QMessageBox::Icon iconOf(int flags) {
    switch (flags & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int resultOf(QMessageBox::StandardButton b) {
    using B = QMessageBox::StandardButton;
    switch (b) {
    case B::Ok: return vbOK;
    case B::Cancel: return vbCancel;
    case B::Abort: return vbAbort;
    case B::Retry: return vbRetry;
    case B::Ignore: return vbIgnore;
    case B::Yes: return vbYes;
    case B::No: return vbNo;
    default: return vbCancel;
    }
}

QString runFileDialog(const FileDialogRequest& req, bool save) {
    QFileDialog dlg(dialogParent(), req.title);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(req.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        if (req.filterIndex >= 1 && req.filterIndex <= filters.size())
            dlg.selectNameFilter(filters[req.filterIndex - 1]);
    }
    // A name typed to open a file is the file's name as typed: the default extension only
    // completes a name given to a file being saved.
    QString ext = req.defaultExt;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (save && !ext.isEmpty())
        dlg.setDefaultSuffix(ext);
    if (!req.initialDir.isEmpty())
        dlg.setDirectory(files::hostPath(req.initialDir));
    if (!req.fileName.isEmpty()) {
        const bool hasFolder = req.fileName.contains(QLatin1Char('\\')) || req.fileName.contains(QLatin1Char(':'));
        dlg.selectFile(hasFolder ? files::hostPath(req.fileName) : req.fileName);
    }
    intestazioniIntere(dlg);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    const QString chosen = dlg.selectedFiles().value(0);
    return chosen.isEmpty() ? QString() : files::winPath(chosen);
}

class QtProvider : public Provider {
public:
    int msgBox(const QString& text, int flags, const QString& title) override {
        QMessageBox box(dialogParent());
        box.setWindowTitle(shownTitle(title));
        box.setTextFormat(Qt::PlainText); // texts carry data (names, codes): never markup
        box.setText(plainLines(text));
        box.setIcon(iconOf(flags));
        const auto buttons = buttonsOf(flags);
        QMessageBox::StandardButtons set;
        for (auto b : buttons)
            set |= b;
        box.setStandardButtons(set);
        const int def = (flags >> 8) & 3;
        box.setDefaultButton(buttons.value(def, buttons.first()));
        if (set & QMessageBox::Cancel)
            box.setEscapeButton(QMessageBox::Cancel);
        // The box sizes itself to its text at every show: a row of its grid as wide as the title
        // keeps the title whole. Last, as setting the box up makes its grid anew.
        if (auto* griglia = qobject_cast<QGridLayout*>(box.layout()))
            griglia->addItem(new QSpacerItem(larghezzaTitolo(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                             griglia->rowCount(), 0, 1, griglia->columnCount());
        box.exec();
        return resultOf(box.standardButton(box.clickedButton()));
    }

    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& def) override {
        QInputDialog dlg(dialogParent());
        dlg.setInputMode(QInputDialog::TextInput);
        dlg.setWindowTitle(shownTitle(title));
        dlg.setLabelText(plainLines(prompt));
        dlg.setTextValue(def);
        // The title bar elides a title wider than the dialog ("Inseri… tabili").
        dlg.resize(std::max(dlg.sizeHint().width(), larghezzaTitolo(dlg)), dlg.sizeHint().height());
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        return dlg.textValue();
    }

    QString fileOpen(const FileDialogRequest& req) override { return runFileDialog(req, false); }
    QString fileSave(const FileDialogRequest& req) override { return runFileDialog(req, true); }

    std::optional<QColor> chooseColor(const QColor& initial) override {
        const QColor c = QColorDialog::getColor(initial, dialogParent());
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

    QString choosePrinter(const QString& current) override {
        QPrinter printer;
        if (!current.isEmpty())
            printer.setPrinterName(current);
        QPrintDialog dlg(&printer, dialogParent());
        if (dlg.exec() != QDialog::Accepted)
            return {};
        return printer.printerName();
    }

    QList<PrinterInfo> printers() override {
        QList<PrinterInfo> out;
        const QString def = QPrinterInfo::defaultPrinterName();
        for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
            out.append({p.printerName(), p.isDefault() || p.printerName() == def});
        return out;
    }

    void runModal(Form& form) override {
        QPointer<Form> guard(&form);
        if (form.isVisible())
            form.hide(); // the modality of a shown window cannot change
        const Qt::WindowModality before = form.windowModality();
        form.setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        QObject::connect(&form, &Form::hidden, &loop, &QEventLoop::quit);
        QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
        form.show();
        form.activateWindow();
        form.Activate();
        if (guard && form.isVisible())
            loop.exec(QEventLoop::DialogExec);
        if (guard) {
            QObject::disconnect(&form, nullptr, &loop, nullptr);
            if (form.isVisible())
                form.hide();
            form.setWindowModality(before);
        }
    }
};

} // namespace

std::unique_ptr<Provider> makeQtProvider() { return std::make_unique<QtProvider>(); }

} // namespace velmo::dialogs
