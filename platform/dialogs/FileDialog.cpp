#include "platform/dialogs/FileDialog.h"

#include "platform/dialogs/QtCommonDialogs.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBox.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The extension a filter's first pattern names ("*.cfg" gives "cfg"); none for "*.*" or "*".
std::string TypeExtension(const std::vector<std::string>& patterns)
{
    if (patterns.empty())
        return {};
    const std::string& first = patterns.front();
    if (first.size() < 3 || !first.starts_with("*."))
        return {};
    const std::string extension = first.substr(2);
    if (extension.find_first_of("*?.") != std::string::npos)
        return {};
    return extension;
}

} // namespace

FileDialog::FileDialog(App& app, bool openFileDialog, std::string_view defaultExtension,
    std::string_view fileName, unsigned flags, std::string_view filter)
    : app_(app)
{
    request_.open = openFileDialog;
    request_.title = openFileDialog ? "Open" : "Save As";
    request_.filter = std::string(filter);
    request_.filters = FileFilter::Parse(filter);
    request_.flags = flags;
    if (!defaultExtension.empty() && defaultExtension.front() == '.')
        defaultExtension.remove_prefix(1);
    request_.defaultExtension = std::string(defaultExtension);
    request_.initialName = std::string(fileName);
}

int FileDialog::DoModal()
{
    std::error_code error;
    // Unless told otherwise it opens where the last one chose a file, else in the current
    // folder; never in a folder some other run or program left behind.
    if (request_.initialFolder.empty())
        request_.initialFolder
            = app_.FileDialogFolder().empty() ? fs::current_path(error).string() : app_.FileDialogFolder();
    internal::QtCommonDialogs toolkit(app_);
    for (;;) {
        CommonDialogHandler* installed = app_.InstalledCommonDialogHandler();
        const std::optional<FileDialogAnswer> answer
            = (installed ? *installed : toolkit).ShowFileDialog(request_, app_.Modal());
        if (!answer)
            return IDCANCEL;
        fs::path path(answer->path);
        if (path.filename().empty())
            continue; // no name: the dialog stays
        if (path.is_relative()) {
            const fs::path base
                = request_.initialFolder.empty() ? fs::current_path(error) : fs::path(request_.initialFolder);
            path = base / path;
        }
        // A name typed without an extension gets the default one, or a save dialog's type: a
        // file saved as "plant" would be hidden from the dialog that loads "*.cfg" files.
        std::string extension = request_.defaultExtension;
        if (extension.empty() && !request_.open)
            extension = TypeExtension(answer->patterns);
        if (!extension.empty() && !path.has_extension() && !fs::is_directory(path, error))
            path += "." + extension;
        path = path.lexically_normal();
        const std::string shown = path.string();
        const bool exists = fs::exists(path, error);

        if (request_.open && (request_.flags & OFN_PATHMUSTEXIST)
            && !fs::is_directory(path.parent_path(), error)) {
            app_.MessageBox(shown + "\nPath does not exist.\nPlease verify the correct path was given.",
                request_.title, MessageButtons::Ok, MessageIcon::Exclamation);
            continue;
        }
        if (request_.open && (request_.flags & OFN_FILEMUSTEXIST) && !exists) {
            app_.MessageBox(shown + "\nFile not found.\nPlease verify the correct file name was given.",
                request_.title, MessageButtons::Ok, MessageIcon::Exclamation);
            continue;
        }
        if (!request_.open && (request_.flags & OFN_OVERWRITEPROMPT) && exists) {
            const int replace = app_.MessageBox(shown + " already exists.\nDo you want to replace it?",
                request_.title, MessageButtons::YesNo, MessageIcon::Exclamation);
            if (replace != IDYES)
                continue;
        }
        path_ = shown;
        app_.SetFileDialogFolder(path.parent_path().string());
        // As on the original, the chosen folder becomes the current one (programs find bare file
        // names there later).
        if (!(request_.flags & OFN_NOCHANGEDIR))
            fs::current_path(path.parent_path(), error);
        return IDOK;
    }
}

std::string FileDialog::GetFileName() const
{
    return fs::path(path_).filename().string();
}

std::string FileDialog::GetFileExt() const
{
    const std::string ext = fs::path(path_).extension().string();
    return ext.empty() ? ext : ext.substr(1);
}

std::string FileDialog::GetFileTitle() const
{
    return fs::path(path_).stem().string();
}

} // namespace platform
