/*
 * Load reads the file through ReadText, which converts its bytes from outside with Windows-1252 as
 * the code page, and passes the text to the AWL reader, whose Loaded flag picks the outcome. The
 * three Refusal methods turn an outcome into Quarel's message words.
 */
#include "quarel/files/ProgramFile.h"

#include "platform/services/CodePage.h"
#include "quarel/files/AwlReader.h"
#include "quarel/files/TextFile.h"

namespace quarel::files {

std::optional<std::string> ProgramFile::ReadText(const std::string& path)
{
    const std::optional<std::string> bytes = TextFile::ReadWhole(path);
    if (!bytes)
        return std::nullopt;
    return platform::TextFromOutside(*bytes, platform::CodePage::Windows1252);
}

ProgramFileRead ProgramFile::Load(const std::string& path, bool reformatV31, engine::ProgramText& program)
{
    const std::optional<std::string> text = ReadText(path);
    // A file that does not read returns the default result, CannotOpen and not cut, before the
    // program is touched.
    if (!text)
        return {};
    const AwlLoadResult result = AwlReader::ReadAwlText(*text, reformatV31, program);
    return { result.Loaded ? ProgramFileOutcome::Loaded : ProgramFileOutcome::NotAProgram, result.Cut };
}

const char* ProgramFile::RefusalText(ProgramFileOutcome outcome)
{
    // Any outcome but CannotOpen gets the AWL text, Loaded included.
    return outcome == ProgramFileOutcome::CannotOpen ? CannotOpenProgram : NotAnAwlProgram;
}

const char* ProgramFile::RefusalCaption(ProgramFileOutcome outcome)
{
    return outcome == ProgramFileOutcome::NotAProgram ? ErrorLoadingProgram : "";
}

std::string ProgramFile::Refusal(ProgramFileOutcome outcome)
{
    const std::string caption = RefusalCaption(outcome);
    // A file that does not open has no caption, so its message is the text alone.
    return caption.empty() ? RefusalText(outcome) : caption + '\n' + RefusalText(outcome);
}

} // namespace quarel::files
