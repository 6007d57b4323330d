/*
 * Keeps a program's settings in one INI file through QSettings. The constructor builds the path
 * and opens the store. Each setter writes through that store and commits at once, so a false
 * result reports a failed write. Section and key names go through IsKeyName first: a refused name
 * reads as nothing and writes as false. Recent files, toolbar layouts, free text entries and AppID
 * entries each keep their own key shapes in the same file.
 */
#include "platform/services/Settings.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace platform {
namespace {

QString Text(std::string_view text)
{
    // The explicit length means the view need not end in a null byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A name that would open a group of its own, or none at all, is refused.
bool IsKeyName(std::string_view name)
{
    return !name.empty() && name.find('/') == std::string_view::npos
        && name.find('\\') == std::string_view::npos;
}

const QString RecentFileSection = QStringLiteral("Recent File List");
const QString BarStateKey = QStringLiteral("BarState");

} // namespace

struct Settings::Impl {
    QString Path;
    std::unique_ptr<QSettings> Store;

    // sync() writes the pending changes out, and the status then tells whether that failed.
    bool Commit()
    {
        Store->sync();
        return Store->status() == QSettings::NoError;
    }
};

Settings::Settings(std::string_view applicationName, std::string_view configFolder)
    : Impl_(std::make_unique<Impl>())
{
    // An empty folder means the user's generic configuration location.
    const QString folder = configFolder.empty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        : Text(configFolder);
    // For "Quarel" this is the folder, then "Local AppWizard-Generated Applications", then
    // Quarel.conf.
    Impl_->Path = QDir(folder).filePath(Text(SettingsOrganisation) + "/" + Text(applicationName) + ".conf");
    Impl_->Store = std::make_unique<QSettings>(Impl_->Path, QSettings::IniFormat);
}

Settings::~Settings() = default;

std::string Settings::FilePath() const
{
    return Impl_->Path.toStdString();
}

RecentFileList Settings::LoadRecentFileList() const
{
    RecentFileList files;
    QSettings& store = *Impl_->Store;
    store.beginGroup(RecentFileSection);
    // Keys are File1 to File4; an absent key reads as an empty string.
    for (int i = 0; i < RecentFileCount; ++i)
        files[static_cast<std::size_t>(i)]
            = store.value(QString("File%1").arg(i + 1)).toString().toStdString();
    store.endGroup();
    return files;
}

bool Settings::SaveRecentFileList(const RecentFileList& files)
{
    QSettings& store = *Impl_->Store;
    store.beginGroup(RecentFileSection);
    for (int i = 0; i < RecentFileCount; ++i) {
        const QString key = QString("File%1").arg(i + 1);
        const std::string& file = files[static_cast<std::size_t>(i)];
        // Empty entries are removed rather than stored empty, so the file holds only real names.
        if (file.empty())
            store.remove(key);
        else
            store.setValue(key, Text(file));
    }
    store.endGroup();
    return Impl_->Commit();
}

std::optional<std::vector<std::uint8_t>> Settings::LoadBarState(std::string_view section) const
{
    if (!IsKeyName(section))
        return std::nullopt;
    // The layout lives under the key BarState in the named section, for example
    // "Toolbars/BarState".
    const QVariant value = Impl_->Store->value(Text(section) + "/" + BarStateKey);
    // An absent key gives nothing, which is kept apart from a stored empty layout.
    if (!value.isValid())
        return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool Settings::SaveBarState(std::string_view section, std::span<const std::uint8_t> state)
{
    if (!IsKeyName(section))
        return false;
    // The blob is stored as a QByteArray, which LoadBarState reads back with toByteArray.
    const QByteArray bytes(reinterpret_cast<const char*>(state.data()), static_cast<qsizetype>(state.size()));
    Impl_->Store->setValue(Text(section) + "/" + BarStateKey, bytes);
    return Impl_->Commit();
}

std::optional<std::string> Settings::ReadText(std::string_view section, std::string_view key) const
{
    if (!IsKeyName(section) || !IsKeyName(key))
        return std::nullopt;
    const QVariant value = Impl_->Store->value(Text(section) + "/" + Text(key));
    // Absent and empty are told apart: an empty stored text gives an empty string, not nothing.
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

bool Settings::WriteText(std::string_view section, std::string_view key, std::string_view text)
{
    if (!IsKeyName(section) || !IsKeyName(key))
        return false;
    Impl_->Store->setValue(Text(section) + "/" + Text(key), Text(text));
    return Impl_->Commit();
}

bool Settings::RegisterAppId(
    std::string_view appId, std::string_view programName, std::string_view executableName)
{
    // The program name is only stored as a value, so only the two names that form keys are
    // checked.
    if (!IsKeyName(appId) || !IsKeyName(executableName))
        return false;
    QSettings& store = *Impl_->Store;
    // For appId X and executable Q.exe, this writes AppID/X/Default and AppID/Q.exe/AppID into the
    // same file.
    store.setValue("AppID/" + Text(appId) + "/Default", Text(programName));
    store.setValue("AppID/" + Text(executableName) + "/AppID", Text(appId));
    return Impl_->Commit();
}

bool Settings::UnregisterAppId(std::string_view appId, std::string_view executableName)
{
    if (!IsKeyName(appId) || !IsKeyName(executableName))
        return false;
    QSettings& store = *Impl_->Store;
    // Each remove drops the whole group under that name and leaves the other AppID entries.
    store.remove("AppID/" + Text(appId));
    store.remove("AppID/" + Text(executableName));
    return Impl_->Commit();
}

std::string Settings::AppIdProgramName(std::string_view appId) const
{
    if (!IsKeyName(appId))
        return {};
    // Refused and absent names both give an empty string.
    return Impl_->Store->value("AppID/" + Text(appId) + "/Default").toString().toStdString();
}

std::string Settings::AppIdOfExecutable(std::string_view executableName) const
{
    if (!IsKeyName(executableName))
        return {};
    return Impl_->Store->value("AppID/" + Text(executableName) + "/AppID").toString().toStdString();
}

} // namespace platform
