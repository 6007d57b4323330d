#include "quarel/window/CClockDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/state/CpuClockSetting.h"

namespace quarel::window {

CClockDlg::CClockDlg(platform::App& app, engine::PlcState& plc, std::function<engine::LocalTime()> pcClock)
    : Dialog(app, res::ClockTemplate())
    , plc_(plc)
    , pcClock_(std::move(pcClock))
{
    MapCommand(res::IDC_CLOCK_ADJUST, [this] { OnAdjust(); });
    MapCommand(res::IDC_CLOCK_SAME_AS_PC, [this] { OnSameAsPc(); });
}

void CClockDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.CBIndex(res::IDC_CLOCK_MONTH, Month);
    dx.CBIndex(res::IDC_CLOCK_WEEKDAY, Weekday);
    dx.CBIndex(res::IDC_CLOCK_DAY, Day);
    dx.Text(res::IDC_CLOCK_YEAR, Year);
    dx.MinMaxInt(Year, 0, 99);
    dx.Text(res::IDC_CLOCK_HOUR, Hour);
    dx.MinMaxInt(Hour, 0, 23);
    dx.Text(res::IDC_CLOCK_MINUTE, Minute);
    dx.MinMaxInt(Minute, 0, 59);
    dx.Text(res::IDC_CLOCK_SECOND, Second);
    dx.MinMaxInt(Second, 0, 59);
}

void CClockDlg::ShowCpuClock()
{
    const state::ClockEntry shown = state::CpuClockSetting::Current(plc_);
    Year = shown.Year;
    Hour = shown.Hour;
    Minute = shown.Minute;
    Second = shown.Second;
    Month = shown.MonthIndex;
    Day = shown.DayIndex;
    Weekday = shown.WeekdayIndex;
    UpdateData(false);
}

bool CClockDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    UpdateData(true);
    ShowCpuClock();
    return true;
}

void CClockDlg::OnAdjust()
{
    // A refused field has shown its message and changes nothing.
    if (!UpdateData(true))
        return;
    state::ClockEntry entry;
    entry.Year = Year;
    entry.MonthIndex = Month;
    entry.DayIndex = Day;
    entry.WeekdayIndex = Weekday;
    entry.Hour = Hour;
    entry.Minute = Minute;
    entry.Second = Second;
    state::CpuClockSetting::Adjust(plc_, pcClock_(), entry);
    UpdateData(false);
}

void CClockDlg::OnSameAsPc()
{
    UpdateData(true);
    state::CpuClockSetting::SameAsPc(plc_, pcClock_());
    ShowCpuClock();
}

} // namespace quarel::window
