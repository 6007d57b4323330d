#include "morvane/scene/SceneFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace morvane::scene {
namespace {

// "%3d" of a header value, kept within the three characters the reader takes.
std::string ThreeWide(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%3d", std::clamp(value, -99, 999));
    return text;
}

void AppendText(std::string& out, const std::string& text)
{
    for (const char c : text)
        if (c != '*' && c != '#' && c != '$')
            out += c;
}

// Reads fields one after another, each up to its closing delimiter, never past the text.
class FieldReader {
public:
    FieldReader(std::string_view text, std::size_t at)
        : text_(text)
        , at_(at)
    {
    }

    std::string_view Field(char delimiter)
    {
        const std::size_t start = std::min(at_, text_.size());
        std::size_t end = text_.find(delimiter, start);
        if (end == std::string_view::npos)
            end = text_.size();
        at_ = end + 1; // one past the delimiter (or past the end)
        return text_.substr(start, end - start);
    }
    int Number(char delimiter) { return SceneFile::LeadingInteger(Field(delimiter)); }
    std::string Text(char delimiter) { return std::string(Field(delimiter)); }

    std::size_t Position() const { return at_; }
    void SetPosition(std::size_t at) { at_ = at; }

private:
    std::string_view text_;
    std::size_t at_;
};

} // namespace

int SceneFile::LeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
    if (negative)
        value = -value;
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool SceneFile::IsSceneText(std::string_view text)
{
    return text.find_first_of("*#$") == std::string_view::npos;
}

std::string SceneFile::DefaultActuatorParams(int speed)
{
    char text[48];
    std::snprintf(text, sizeof text, ".%3d.000.000.0.000.0.0", speed);
    return text;
}

std::string SceneFile::Write(const ElementTable& table, int backgroundColour, int sceneSpeed)
{
    std::string out(HeaderWord);
    out += '*';
    out += ThreeWide(backgroundColour);
    out += '*';
    out += ThreeWide(sceneSpeed);
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot) {
        if (!table.IsLive(slot))
            continue;
        const auto number = [&](ElementColumn column, char after) {
            out += std::to_string(table.Get(column, slot));
            out += after;
        };
        const auto text = [&](ElementColumn column, char after) {
            AppendText(out, table.GetText(column, slot));
            out += after;
        };
        out += '*';
        number(ElementColumn::Id, '*');
        number(ElementColumn::Type, '#');
        text(ElementColumn::Name, '*');
        number(ElementColumn::X1, '*');
        number(ElementColumn::Y1, '*');
        number(ElementColumn::X2, '*');
        number(ElementColumn::Y2, '*');
        for (std::size_t p = 0; p < ParameterColumns.size(); ++p)
            number(ParameterColumns[p], p + 1 < ParameterColumns.size() ? '*' : '#');
        text(ElementColumn::ParamText, '#');
        text(ElementColumn::FileText, '#');
        text(ElementColumn::FileText2, '*');
        number(ElementColumn::Aux5, '*');
        number(ElementColumn::Counter, '*');
    }
    out += "$$$";
    return out;
}

SceneFile::ReadResult SceneFile::Read(std::string_view text, SceneText& scene)
{
    scene = SceneText {};
    if (text.substr(0, HeaderWord.size()) != HeaderWord)
        return ReadResult::NotASceneFile;
    if (text.size() < HeaderLength)
        return ReadResult::CutInHeader;
    scene.BackgroundColour = LeadingInteger(text.substr(8, 3));
    scene.SceneSpeed = LeadingInteger(text.substr(12, 3));

    // The reading position starts on the first character after the "*" that opens the first
    // record; each record ends two characters past its closing "*", which is one past the first
    // "$" after the last record.
    FieldReader reader(text, HeaderLength + 1);
    std::size_t afterRecords = HeaderLength; // where the terminator belongs
    while (reader.Position() < text.size() && text[reader.Position() - 1] != '$'
        && scene.Records.size() < static_cast<std::size_t>(MaximumRecords)) {
        SceneRecord record;
        reader.Field('*'); // the id: the slot number is used instead
        record.Type = reader.Number('#');
        record.Name = reader.Text('*');
        record.X1 = reader.Number('*');
        record.Y1 = reader.Number('*');
        record.X2 = reader.Number('*');
        record.Y2 = reader.Number('*');
        for (std::size_t p = 0; p < record.Parameters.size(); ++p)
            record.Parameters[p] = reader.Number(p + 1 < record.Parameters.size() ? '*' : '#');
        record.ParamText = reader.Text('#');
        record.FileText = reader.Text('#');
        record.FileText2 = reader.Text('*');
        record.Aux5 = reader.Number('*');
        record.Counter = reader.Number('*');
        // A record whose closing "*" is missing was cut: texts hold no delimiter, so every one
        // found before the end is the record's own.
        if (reader.Position() > text.size())
            return ReadResult::Incomplete;
        scene.Records.push_back(std::move(record));
        afterRecords = reader.Position();
        reader.SetPosition(reader.Position() + 1);
    }
    // Anything but the terminator after the hundredth record opens another one.
    if (scene.Records.size() == static_cast<std::size_t>(MaximumRecords) && afterRecords < text.size()
        && text[afterRecords] != '$')
        return ReadResult::TooManyRecords;
    return text.find("$$$", afterRecords) == std::string_view::npos ? ReadResult::Incomplete
                                                                    : ReadResult::Read;
}

} // namespace morvane::scene
