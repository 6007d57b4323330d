#pragma once
// The programs' settings in place of the registry: one file per program in the folder
// "Local AppWizard-Generated Applications" of the user's configuration folder.

#include "platform/services/BarStateStore.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view SettingsOrganisation = "Local AppWizard-Generated Applications";
inline constexpr int RecentFileCount = 4;

using RecentFileList = std::array<std::string, RecentFileCount>;

// Also the store where frames keep their toolbar layout.
class Settings final : public BarStateStore {
public:
    // The settings of the program with that name ("Quarel", "Morvane"). A folder given here
    // stands for the user's configuration folder (tests use a scratch folder).
    explicit Settings(std::string_view applicationName, std::string_view configFolder = {});
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    std::string FilePath() const;

    // Section "Recent File List", entries File1 to File4; a missing entry reads empty and an
    // empty one is removed.
    RecentFileList LoadRecentFileList() const;
    bool SaveRecentFileList(const RecentFileList& files);

    // A frame's toolbar layout under a section of its own name (for example
    // "AjustesDeBarrasDeHerrmientas"): an opaque block the frame makes and reads back.
    std::optional<std::vector<std::uint8_t>> LoadBarState(std::string_view section) const;
    bool SaveBarState(std::string_view section, std::span<const std::uint8_t> state);
    std::optional<std::vector<std::uint8_t>> ReadBarState(std::string_view section) override
    {
        return LoadBarState(section);
    }
    void WriteBarState(std::string_view section, const std::vector<std::uint8_t>& state) override
    {
        SaveBarState(section, state);
    }

    // A program's own entry: the text under section/key, nothing when absent. Names holding a
    // slash or backslash are refused.
    std::optional<std::string> ReadText(std::string_view section, std::string_view key) const;
    bool WriteText(std::string_view section, std::string_view key, std::string_view text);

    // What the RegServer switch registers: AppID\{appId} named after the program, and
    // AppID\<executable> pointing at it. UnregServer removes both and keeps the rest of AppID.
    bool RegisterAppId(std::string_view appId, std::string_view programName, std::string_view executableName);
    bool UnregisterAppId(std::string_view appId, std::string_view executableName);
    // What RegisterAppId wrote: the program name under AppID\{appId}, and the id an executable
    // points at; empty when absent.
    std::string AppIdProgramName(std::string_view appId) const;
    std::string AppIdOfExecutable(std::string_view executableName) const;

private:
    struct Impl;
    std::unique_ptr<Impl> Impl_;
};

} // namespace platform
