/*
 * Shows the toolkit's own file and colour dialogs over the window that raised them and turns their
 * results back into the layer's answers. ShowFileDialog converts each program filter with
 * ToolkitFilter and puts a wildcard initial name ahead of them as an extra filter. When the dialog
 * is accepted, it reports the first selected file together with the patterns of the filter shown
 * as it closed. ShowColourDialog maps between the layer's colour value and QColor.
 */
#include "platform/dialogs/QtCommonDialogs.h"

#include "platform/dialogs/FileDialog.h"
#include "platform/windows/RaisingWindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

namespace platform::internal {

QString ToolkitFilter(const FileFilter& filter)
{
    QString description = QString::fromStdString(filter.description).trimmed();
    // "All files (*.*)  " keeps "All files".
    static const QRegularExpression spelledOut(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    // Only a bracketed group at the very end is removed: "Text (*.txt)" becomes "Text".
    description.remove(spelledOut);
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) {
        const QString p = QString::fromStdString(pattern);
        // The toolkit's "*" also lists names without a dot, which "*.*" would leave out.
        if (p == QLatin1String("*.*")) {
            patterns << QStringLiteral("*");
            continue;
        }
        patterns << p;
        // "*.cfg" adds "*.CFG"; a pattern already in capitals is not added twice.
        if (p.toUpper() != p)
            patterns << p.toUpper();
    }
    // ("Text (*.txt)", {"*.txt"}) comes out as "Text (*.txt *.TXT)".
    return description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<FileDialogAnswer> QtCommonDialogs::ShowFileDialog(const FileDialogRequest& request, ModalLoop&)
{
    QFileDialog dialog(RaisingWindow(app_), QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Replacing and missing files are asked about by the caller, with the original's texts.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
    QStringList filters;
    const QString initial = QString::fromStdString(request.initialName);
    // A name with wildcards ("*.sim") lists what it matches.
    const bool pattern = initial.contains(QLatin1Char('*')) || initial.contains(QLatin1Char('?'));
    // The wildcard name takes the first place in the list, so each program filter sits one index
    // later.
    if (pattern)
        filters << initial;
    for (const FileFilter& filter : request.filters)
        filters << ToolkitFilter(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.initialFolder.empty())
        dialog.setDirectory(QString::fromStdString(request.initialFolder));
    if (!pattern && !initial.isEmpty())
        dialog.selectFile(initial);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogAnswer answer { dialog.selectedFiles().front().toStdString(), {} };
    // The filter shown as it closed: the initial name's pattern, or one of the program's.
    // Looked up as the toolkit keeps them, with their blanks simplified.
    const qsizetype shown = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    // With a wildcard name, index 0 is that name and index 1 maps to request.filters[0]; an index
    // out of range leaves the patterns empty.
    if (pattern && shown == 0)
        answer.patterns = { request.initialName };
    else if (const qsizetype entry = shown - (pattern ? 1 : 0);
             entry >= 0 && entry < static_cast<qsizetype>(request.filters.size()))
        answer.patterns = request.filters[static_cast<std::size_t>(entry)].patterns;
    return answer;
}

std::optional<Colour> QtCommonDialogs::ShowColourDialog(Colour initial, ModalLoop&)
{
    const QColor start(GetRValue(initial), GetGValue(initial), GetBValue(initial));
    const QColor chosen = QColorDialog::getColor(start, RaisingWindow(app_));
    // getColor gives an invalid colour when the dialog is cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return Rgb(chosen.red(), chosen.green(), chosen.blue());
}

} // namespace platform::internal
