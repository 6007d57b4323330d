#include "platform/Printer.h"

#include "platform/internal/QtImage.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace platform {

PrintResult Printer::PrintImage(
    const Image& picture, const PrintTarget& target, std::string_view documentName)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!target.PdfPath.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(target.PdfPath));
    } else {
        const QPrinterInfo info = target.PrinterName.empty()
            ? QPrinterInfo::defaultPrinter()
            : QPrinterInfo::printerInfo(QString::fromStdString(target.PrinterName));
        if (info.isNull())
            return PrintResult::NoPrinter;
        printer.setPrinterName(info.printerName());
    }
    printer.setDocName(QString::fromUtf8(documentName.data(), static_cast<qsizetype>(documentName.size())));
    if (picture.Width() > picture.Height())
        printer.setPageOrientation(QPageLayout::Landscape);

    QPainter painter;
    if (picture.IsEmpty() || !painter.begin(&printer))
        return PrintResult::Failed;
    const QRect page = painter.viewport();
    const double toDots = printer.resolution() / 96.0;
    const double scale = std::min({ toDots, page.width() / static_cast<double>(picture.Width()),
        page.height() / static_cast<double>(picture.Height()) });
    const QRect area(page.left(), page.top(), static_cast<int>(picture.Width() * scale),
        static_cast<int>(picture.Height() * scale));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(area, internal::ToQImage(picture));
    return painter.end() ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace platform
