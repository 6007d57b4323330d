/*
 * Decides at start-up whether the command line asks only for registration. FindRegistrationSwitch
 * tries the rest of the line after each '-' or '/', and InitComServer acts on the result through
 * the settings store.
 */
#include "morvane/window/InitComServer.h"

#include "morvane/res/MorvaneResources.h"
#include "platform/services/Settings.h"

#include <algorithm>
#include <cctype>

namespace morvane::window {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::size_t FindOneOf(std::string_view text, std::string_view set, std::size_t from)
{
    const std::size_t at = text.find_first_of(set, from);
    // The index after the match lets the next search start past it: in "a /RegServer" the '/' at 2
    // gives 3.
    return at == std::string_view::npos ? at : at + 1;
}

RegistrationSwitch FindRegistrationSwitch(std::string_view commandLine)
{
    for (std::size_t at = FindOneOf(commandLine, "-/"); at != std::string_view::npos;
         at = FindOneOf(commandLine, "-/", at)) {
        const std::string_view rest = commandLine.substr(at);
        // The comparison covers the whole rest of the line, so "/RegServer x" matches neither
        // switch, and the loop moves on to any later '-' or '/'.
        if (EqualIgnoringCase(rest, "UnregServer"))
            return RegistrationSwitch::Unregister;
        if (EqualIgnoringCase(rest, "RegServer"))
            return RegistrationSwitch::Register;
    }
    return RegistrationSwitch::None;
}

bool InitComServer(std::string_view commandLine, platform::Settings& settings)
{
    switch (FindRegistrationSwitch(commandLine)) {
    case RegistrationSwitch::Register:
        settings.RegisterAppId(res::AppIdGuid, res::AppIdName, res::AppIdExecutable);
        // false tells the caller to end the program once the entries are written.
        return false;
    case RegistrationSwitch::Unregister:
        settings.UnregisterAppId(res::AppIdGuid, res::AppIdExecutable);
        return false;
    case RegistrationSwitch::None:
        break;
    }
    return true;
}

} // namespace morvane::window
