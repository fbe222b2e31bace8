// Back ends of the page-drawing object: painting, PDF files, printers and the preview surface.
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPaintEvent>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace velmo::print {

namespace {
OutputSink& sink() {
    static OutputSink s;
    return s;
}

// Lines are half a point wide, as thin rules print on paper.
constexpr double PenTwips = 10.0;

// The page is drawn on the smallest sheet that holds it: A4 for every page of the program's
// layouts (the preview page is the printer's page less a margin), an exact size otherwise.
QPageLayout layoutOf(const Page& p) {
    const int shortSide = qMin(p.width, p.height), longSide = qMax(p.width, p.height);
    const auto orientation = p.width > p.height ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageSize size(QPageSize::A4);
    if (shortSide > A4WidthTwips || longSide > A4HeightTwips)
        size = QPageSize(QSizeF(shortSide / double(TwipsPerInch), longSide / double(TwipsPerInch)), QPageSize::Inch,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0));
}

// A printer draws a page from the corner of its printable area, not from the paper's edge: the
// page is placed a quarter inch in from the top-left corner, at its own size, so that every text
// reaches the paper in its layout's type. A drawing that reaches nearer than an eighth of an inch
// to the right or the bottom edge is moved back towards the opposite edge, down to an eighth of
// an inch from it (the printed form's last column), and only past that reduced to fit. What is
// drawn decides, not the page's size: the page is the printer's paper less a margin, wider than
// what remains of the sheet, while its layouts draw well inside it.
constexpr double MarginTwips = TwipsPerInch / 4.0;
constexpr double FarMarginTwips = TwipsPerInch / 8.0;

// How far right and down the drawing of a page reaches from its top-left corner.
QSizeF drawnExtent(const Page& page) {
    double right = 0, bottom = 0;
    for (const Item& it : page.items) {
        switch (it.kind) {
        case ItemKind::Text:
            if (it.text.trimmed().isEmpty()) break;
            right = qMax(right, it.x + textWidth(it.font(), it.text));
            bottom = qMax(bottom, it.y + textHeight(it.font()));
            break;
        case ItemKind::Line:
        case ItemKind::Box:
        case ItemKind::FilledBox:
        case ItemKind::Picture:
            right = qMax(right, double(qMax(it.x, it.x2)));
            bottom = qMax(bottom, double(qMax(it.y, it.y2)));
            break;
        }
    }
    return QSizeF(right, bottom);
}

void placeOnSheet(QPainter& painter, const Page& page, const QSizeF& sheetTwips) {
    const QSizeF drawn = drawnExtent(page);
    double scale = 1.0;
    // Along one side of the sheet: where the page starts, and the scale that ends it in time.
    auto place = [&scale](double sheet, double extent) {
        const double end = sheet - FarMarginTwips;
        if (extent <= 0) return MarginTwips;
        const double start = qBound(FarMarginTwips, end - extent, MarginTwips);
        scale = qMin(scale, (end - start) / extent);
        return start;
    };
    const double x = place(sheetTwips.width(), drawn.width());
    const double y = place(sheetTwips.height(), drawn.height());
    painter.translate(x, y);
    painter.scale(scale, scale);
}

QSizeF sheetOf(const QPageLayout& l) {
    const QSizeF s = l.fullRect(QPageLayout::Inch).size();
    return QSizeF(s.width() * TwipsPerInch, s.height() * TwipsPerInch);
}

// The language numbers paper bins from 1 (upper); the print service from 0.
QPrinter::PaperSource paperSource(int bin) {
    if (bin == 14) return QPrinter::Cassette;
    if (bin >= 1 && bin <= 11) return QPrinter::PaperSource(bin - 1);
    return QPrinter::Auto;
}
} // namespace

void renderPage(QPainter& painter, const Page& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item& it : page.items) {
        switch (it.kind) {
        case ItemKind::Text: {
            painter.setFont(toQFont(it.font()));
            painter.setPen(it.color());
            painter.drawText(QPointF(it.x, it.y + textAscent(it.font())), it.text);
            break;
        }
        case ItemKind::Line:
            painter.setPen(QPen(it.color(), PenTwips));
            painter.drawLine(QPointF(it.x, it.y), QPointF(it.x2, it.y2));
            break;
        case ItemKind::Box:
        case ItemKind::FilledBox: {
            painter.setPen(QPen(it.color(), PenTwips));
            painter.setBrush(it.kind == ItemKind::FilledBox ? QBrush(it.fill()) : QBrush(Qt::NoBrush));
            const QRectF r = QRectF(QPointF(it.x, it.y), QPointF(it.x2, it.y2)).normalized();
            if (r.width() == 0 || r.height() == 0)
                painter.drawLine(r.topLeft(), r.bottomRight());
            else
                painter.drawRect(r);
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case ItemKind::Picture:
            painter.drawImage(QRectF(QPointF(it.x, it.y), QPointF(it.x2, it.y2)), it.picture());
            break;
        }
    }
    painter.restore();
}

bool writePdf(const QString& hostPath, const std::vector<Page>& pages, QString* error, const QString& title) {
    if (pages.empty()) {
        if (error) *error = QStringLiteral("nessuna pagina da salvare");
        return false;
    }
    QPdfWriter writer(hostPath);
    writer.setResolution(TwipsPerInch); // one device unit is one twip
    writer.setCreator(QStringLiteral("Velmomax"));
    if (!title.isEmpty()) writer.setTitle(title);
    writer.setPageLayout(layoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error) *error = QStringLiteral("impossibile scrivere il file %1").arg(hostPath);
        return false;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layoutOf(pages[i]));
            writer.newPage();
        }
        painter.save();
        placeOnSheet(painter, pages[i], sheetOf(layoutOf(pages[i])));
        renderPage(painter, pages[i]);
        painter.restore();
    }
    if (!painter.end()) {
        if (error) *error = QStringLiteral("impossibile scrivere il file %1").arg(hostPath);
        return false;
    }
    if (!QFileInfo::exists(hostPath)) {
        if (error) *error = QStringLiteral("impossibile scrivere il file %1").arg(hostPath);
        return false;
    }
    return true;
}

bool printPages(const JobSettings& settings, const std::vector<Page>& pages, QString* error) {
    if (pages.empty()) return true;
    // A job that names no printer goes to the system's default one; every message names it.
    const QString nome = settings.deviceName.isEmpty() ? defaultPrinter() : settings.deviceName;
    if (nome.isEmpty()) {
        if (error) *error = QStringLiteral("nessuna stampante scelta e nessuna stampante predefinita nel sistema");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(nome);
    if (!printer.isValid() || printer.printerName().compare(nome, Qt::CaseInsensitive) != 0) {
        if (error) *error = QStringLiteral("la stampante %1 non è disponibile").arg(nome);
        return false;
    }
    printer.setDocName(settings.title);
    printer.setCopyCount(qMax(1, settings.copies));
    printer.setFullPage(true);
    if (settings.paperBin != 99) printer.setPaperSource(paperSource(settings.paperBin));
    // The printer keeps its own paper; only the way the page lies follows the document.
    printer.setPageOrientation(pages.front().width > pages.front().height ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error) *error = QStringLiteral("impossibile avviare la stampa su %1").arg(nome);
        return false;
    }
    const double scale = printer.resolution() / double(TwipsPerInch);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer.setPageOrientation(pages[i].width > pages[i].height ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
            if (!printer.newPage()) {
                painter.end();
                if (error) *error = QStringLiteral("la stampante %1 ha rifiutato una pagina").arg(nome);
                return false;
            }
        }
        painter.save();
        painter.scale(scale, scale);
        placeOnSheet(painter, pages[i], sheetOf(printer.pageLayout()));
        renderPage(painter, pages[i]);
        painter.restore();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        if (error) *error = QStringLiteral("la stampante %1 ha segnalato un errore").arg(nome);
        return false;
    }
    return true;
}

bool sendToDevice(const Job& job, QString* error) {
    if (sink()) return sink()(job, error);
    if (job.settings.deviceName.compare(pdfPrinterName(), Qt::CaseInsensitive) == 0) {
        dialogs::FileDialogRequest req;
        req.title = QStringLiteral("Salva come PDF");
        req.filter = QStringLiteral("Documento PDF (*.pdf)|*.pdf");
        req.defaultExt = QStringLiteral("pdf");
        req.fileName = QStringLiteral("stampa.pdf");
        const QString win = dialogs::provider().fileSave(req);
        if (win.isEmpty()) {
            if (error) error->clear();
            return false;
        }
        return writePdf(files::hostPath(win), job.pages, error, job.settings.title);
    }
    return printPages(job.settings, job.pages, error);
}

QSize printerPaper(const QString& deviceName) {
    if (!deviceName.isEmpty() && deviceName.compare(pdfPrinterName(), Qt::CaseInsensitive) != 0) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
        if (!info.isNull()) {
            const QSizeF inch = info.defaultPageSize().size(QPageSize::Inch);
            if (inch.width() > 0 && inch.height() > 0) {
                const int w = qRound(inch.width() * TwipsPerInch), h = qRound(inch.height() * TwipsPerInch);
                return QSize(qMin(w, h), qMax(w, h));
            }
        }
    }
    return QSize(A4WidthTwips, A4HeightTwips);
}

void setOutputSink(OutputSink s) { sink() = std::move(s); }

// --- preview surface -----------------------------------------------------------------------------

PageView::PageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

void PageView::setPage(const Page& page) {
    page_ = page;
    hasPage_ = true;
    updateGeometry();
    resize(sizeHint());
    update();
}

void PageView::clear() {
    page_.items.clear();
    hasPage_ = false;
    update();
}

void PageView::setZoom(double zoom) {
    zoom_ = qBound(0.1, zoom, 8.0);
    updateGeometry();
    resize(sizeHint());
    update();
}

QSize PageView::sizeHint() const {
    const double s = zoom_ * logicalDpiX() / double(TwipsPerInch);
    return QSize(qMax(1, qRound(page_.width * s)), qMax(1, qRound(page_.height * s)));
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!hasPage_) return;
    const double s = zoom_ * logicalDpiX() / double(TwipsPerInch);
    p.scale(s, s);
    renderPage(p, page_);
}

} // namespace velmo::print
