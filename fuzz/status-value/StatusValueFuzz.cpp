// The status table's typed texts: the five rows' addresses and new values in each format of
// their list, then the write, force, unforce and read requests carried out by the table's tick.
//
// Input: text lines. The first holds the requests (letters W write, F force, U unforce,
// A unforce all, R read, M monitoring); each further line is one row,
// "ADDRESS|FORMAT|NEW VALUE" with FORMAT the index in the row's format list.

#include "fuzz/support/Check.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/monitor/core/StatusCommands.h"
#include "quarel/monitor/core/StatusTableModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using namespace quarel;

namespace {

class QuietMessages : public monitor::StatusMessages {
public:
    void ShowStopBox(const std::string&) override { }
    void SetStatusLine(const std::string&) override { }
};

std::string_view NextPart(std::string_view& text, char separator)
{
    const std::size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto plc = std::make_unique<engine::PlcState>();
    // What the table can write or force starts afresh, so that each input stands alone.
    static const auto memory = [] {
        auto cells = std::make_unique<engine::MemoryImage>();
        for (int i = 0; i < engine::CellCount(engine::Area::V); ++i)
            cells->SetCell(engine::Area::V, i, (i * 37) & 0xFF);
        return cells;
    }();
    plc->Memory = *memory;
    plc->Forces = engine::ForceTable();
    plc->Timers = engine::TimerTable();
    plc->Counters = engine::CounterTable();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view requests = NextPart(text, '\n');

    monitor::StatusTableState table;
    QuietMessages messages;
    monitor::StatusTableModel model(*plc, table, messages);
    for (int row = 1; row <= monitor::StatusRowCount && !text.empty(); ++row) {
        std::string_view line = NextPart(text, '\n');
        model.Row(row).AddressText = NextPart(line, '|');
        model.OnAddressChange(row);
        const std::string_view format = NextPart(line, '|');
        model.Row(row).SelectedFormat = format.empty() ? -1 : format[0] - '0';
        model.Row(row).NewValueText = line;
        model.OnNewValueChange(row, row);
        FUZZ_CHECK(table.NewValuePresent.Get(row - 1) == 0 || table.NewValuePresent.Get(row - 1) == 1);
    }
    for (const char request : requests) {
        switch (request) {
        // clang-format off
        case 'W': table.Commands.WriteRequest = 1; break;
        case 'F': monitor::StatusCommands(*plc, table).Force(); break;
        case 'U': table.Commands.UnforceRequest = 1; break;
        case 'A': table.Commands.UnforceAllRequest = 1; break;
        case 'R': table.Commands.ReadRequest = 1; break;
        case 'M': model.OnStart(); break;
        default: break;
            // clang-format on
        }
        model.OnTimer(1);
    }
    model.OnTimer(0);
    model.OnFinish();
    return 0;
}
