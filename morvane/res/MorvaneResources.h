#pragma once
// Morvane's resources: menu 128, accelerator table 128, the five toolbars 128, 538, 540, 604
// and 606, the string table (status prompts and tooltips of the commands), the dialog
// templates of the splash (737), the about box (100), the element property dialogs and the
// analysers (their control ids: PropertyDialogIds.h), and the pictures of the buttons, the
// splash (739) and the program's icon (128).

#include "platform/dialogs/DialogTemplate.h"
#include "platform/windows/AcceleratorTable.h"
#include "platform/windows/MenuTemplate.h"
#include "platform/windows/StringTable.h"
#include "platform/windows/ToolbarTemplate.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class PictureRegistry;
}

namespace morvane::res {

// The toolbars in the order the frame makes them.
inline constexpr int ToolbarIds[5] = { 128, 538, 540, 604, 606 };

platform::MenuTemplate Menu128();
platform::AcceleratorTable Accelerators128();
// Toolbars 128, 538, 540, 604 and 606, in that order.
std::vector<platform::ToolbarTemplate> Toolbars();
platform::StringTable Strings();

// The splash: a pop-up without caption or border holding only an invisible default OK button.
platform::DialogTemplate SplashTemplate();
platform::DialogTemplate AboutTemplate();
inline constexpr int SplashTemplateId = 737;
// The template of an element property dialog or analyser by its id (PropertyDialog's values,
// 602 and 603); an empty template for any other id.
platform::DialogTemplate PropertyDialogTemplate(int templateId);
inline constexpr int AboutTemplateId = 100;

// Picture names in the registry.
inline constexpr std::string_view SplashPicture = "MorvaneSplash739"; // 440 x 315
inline constexpr std::string_view IconPicture = "MorvaneIcon128"; // 32 x 32
std::string ButtonPicture(int commandId);

// Registers every picture above and every toolbar button's.
void RegisterPictures(platform::PictureRegistry& pictures);

// The registry script's AppID: one fixed GUID of the program.
inline constexpr std::string_view AppIdGuid = "{5D2E8B41-7C3A-4F96-A0E1-9B6C3D48F217}";
inline constexpr std::string_view AppIdName = "Morvane";
inline constexpr std::string_view AppIdExecutable = "Morvane.EXE";

} // namespace morvane::res
