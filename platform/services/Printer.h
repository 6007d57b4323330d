#pragma once
// Printing a picture on one page: on a printer of the machine (the default one, or one named)
// or into a PDF file.

#include "platform/drawing/Image.h"

#include <string>
#include <string_view>

namespace platform {

struct PrintTarget {
    // A printer's name; empty for the machine's default printer.
    std::string PrinterName;
    // When set, the page goes into this PDF file instead of a printer.
    std::string PdfPath;
};

enum class PrintResult {
    Printed,
    NoPrinter, // no default printer, or none of that name
    Failed, // the printer or the file would not take the page
};

class Printer {
public:
    // One page with the picture, as large as the page's printable area allows, keeping its
    // proportions and never enlarged past a dot of the printer per pixel at 96 pixels an inch.
    static PrintResult PrintImage(
        const Image& picture, const PrintTarget& target, std::string_view documentName);
};

} // namespace platform
