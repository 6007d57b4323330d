/*
 * Prints one Image on one page, either on a printer of the machine or into a PDF file. PrintImage
 * sets up a high-resolution QPrinter and chooses the printer or PDF output and the orientation. It
 * then hands the work to PaintPage, or for PDF to PrintToPdf, which copies the printer's layout
 * onto a QPdfWriter that writes into memory. PaintPage scales the picture and draws it at the top
 * left of the page's viewport.
 */
#include "platform/services/Printer.h"

#include "base/ReplaceFile.h"
#include "platform/drawing/QtImage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace platform {
namespace {

bool PaintPage(QPagedPaintDevice& device, int resolution, const Image& picture)
{
    QPainter painter;
    if (picture.IsEmpty() || !painter.begin(&device))
        return false;
    const QRect page = painter.viewport();
    // Dots per picture pixel at 96 pixels an inch; at 1200 dpi this is 12.5.
    const double toDots = resolution / 96.0;
    // The smallest of the three factors wins: an 800 x 600 picture on a 9000 x 7000 dot page at
    // 1200 dpi scales by 9000 / 800 = 11.25, giving 9000 x 6750 dots.
    const double scale = std::min({ toDots, page.width() / static_cast<double>(picture.Width()),
        page.height() / static_cast<double>(picture.Height()) });
    const QRect area(page.left(), page.top(), static_cast<int>(picture.Width() * scale),
        static_cast<int>(picture.Height() * scale));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(area, internal::ToQImage(picture));
    // The result is end(), which reports whether the page was finished.
    return painter.end();
}

// The page is made in memory with the layout a PDF printer gives it, and takes the file's place
// only once whole: a print that fails keeps the file that was there.
PrintResult PrintToPdf(const QPrinter& printer, const Image& picture, const std::string& path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!PaintPage(writer, writer.resolution(), picture))
            return PrintResult::Failed;
    }
    const QByteArray& bytes = pdf.data();
    return base::ReplaceFile(
               path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        ? PrintResult::Printed
        : PrintResult::Failed;
}

} // namespace

PrintResult Printer::PrintImage(
    const Image& picture, const PrintTarget& target, std::string_view documentName)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!target.PdfPath.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QPrinterInfo info = target.PrinterName.empty()
            ? QPrinterInfo::defaultPrinter()
            : QPrinterInfo::printerInfo(QString::fromStdString(target.PrinterName));
        // A null info means there is no default printer, or no printer has that name.
        if (info.isNull())
            return PrintResult::NoPrinter;
        printer.setPrinterName(info.printerName());
    }
    printer.setDocName(QString::fromUtf8(documentName.data(), static_cast<qsizetype>(documentName.size())));
    // A picture wider than tall turns the page to landscape; a square one keeps the printer's
    // default orientation.
    if (picture.Width() > picture.Height())
        printer.setPageOrientation(QPageLayout::Landscape);

    if (!target.PdfPath.empty())
        return PrintToPdf(printer, picture, target.PdfPath);
    return PaintPage(printer, printer.resolution(), picture) ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace platform
