#include "tools/stlrun/ProgramFile.h"

#include "platform/services/CodePage.h"
#include "quarel/files/AwlReader.h"
#include "quarel/files/TextFile.h"
#include "quarel/window/QuarelTexts.h"

namespace stlrun {

namespace texts = quarel::window::texts;

bool ProgramFile::Load(
    const std::string& path, quarel::engine::ProgramText& program, bool& cut, std::string& message)
{
    cut = false;
    const std::optional<std::string> bytes = quarel::files::TextFile::ReadWhole(path);
    if (!bytes) {
        message = texts::CannotOpenProgram;
        return false;
    }
    const quarel::files::AwlLoadResult result = quarel::files::AwlReader::ReadAwlText(
        platform::TextFromOutside(*bytes, platform::CodePage::Windows1252), false, program);
    if (!result.Loaded) {
        message = std::string(texts::ErrorLoadingProgram) + '\n' + texts::NotAnAwlProgram;
        return false;
    }
    cut = result.Cut;
    return true;
}

} // namespace stlrun
