#include "morvane/res/MorvaneResources.h"

#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"

namespace morvane::res {

using platform::ControlKind;

platform::DialogTemplate SplashTemplate()
{
    return { "", 0, 0, 293, 194, "MS Sans Serif", 8, platform::WS_POPUP,
        { { platform::IDOK, ControlKind::PushButton, "", 7, 160, 280, 25,
            platform::BS_DEFPUSHBUTTON | platform::WS_HIDDEN } } };
}

platform::DialogTemplate AboutTemplate()
{
    using platform::IDC_STATIC;
    return { "Morvane  Névjegye", 0, 0, 220, 90, "MS SANS SERIF", 8,
        platform::DS_MODALFRAME | platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU,
        {
            { IDC_STATIC, ControlKind::Static, "Morvane Versión 2.0", 70, 1, 75, 8, platform::SS_NOPREFIX },
            { IDC_STATIC, ControlKind::Picture, std::string(IconPicture), 15, 29 },
            { IDC_STATIC, ControlKind::Static, "Üzemszimulátor PLC-programok kipróbálásához", 40, 13, 175,
                8 },
            { IDC_STATIC, ControlKind::Static, "A jeleket a Quarel PLC-szimulátorral vagy", 56, 27, 160, 8 },
            { IDC_STATIC, ControlKind::Static, "valódi PLC-vel cseréli.", 56, 37, 160, 8 },
            { IDC_STATIC, ControlKind::Static, "Oktatási célra.", 56, 51, 160, 8 },
            { platform::IDOK, ControlKind::PushButton, "Bezárás", 85, 68, 50, 14,
                platform::BS_DEFPUSHBUTTON },
        } };
}

} // namespace morvane::res
