/*
 * Drives the frame's mode commands through OnCommand and UpdateCommand on a quietly started
 * program. It checks the status panes, the mode flags in the state and which commands are greyed.
 * Pane 1 shows the mode, pane 2 the run state and pane 0 a message.
 */
#include "MorvaneFixture.h"

#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"

using namespace morvanetest;
namespace Id = morvane::scene::CommandId;
namespace ElementType = morvane::scene::ElementType;

namespace {

// A settings dialog that changes the transfer rate on OK.
struct SettingsLinks : morvane::scene::ModeLinks {
    // The answer the scripted dialog gives; the settings test later switches it to cancel to show
    // that only OK brings the warning.
    int answer = platform::IDOK;
    int dialogs = 0;
    int RunSettingsDialog(morvane::scene::MorvaneState& state) override
    {
        ++dialogs;
        if (answer == platform::IDOK)
            state.Settings.BaudFlag = 1 - state.Settings.BaudFlag;
        return answer;
    }
};

} // namespace

class ModeCommands : public MorvaneFixture {
protected:
    void SetUp() override { StartQuietly(); }
    std::string Pane(int index) { return Frame().GetPaneText(index); }
};

TEST_F(ModeCommands, SimulationRunAndStopShowInTheStatusPanes)
{
    EXPECT_FALSE(Frame().UpdateCommand(Id::Run));
    ASSERT_TRUE(Frame().OnCommand(Id::ModeSimulation));
    EXPECT_EQ(Pane(1), "Szimuláció");
    EXPECT_EQ(State().Modes.SimulationModeFlag, 1);
    EXPECT_FALSE(Frame().UpdateCommand(Id::FileOpen)) << "editing is greyed in simulation mode";
    EXPECT_FALSE(Frame().UpdateCommand(Id::ConnectPpi));
    ASSERT_TRUE(Frame().UpdateCommand(Id::Run));
    ASSERT_TRUE(Frame().OnCommand(Id::Run));
    EXPECT_EQ(Pane(2), "Run");
    EXPECT_EQ(State().Modes.RunFlag, 1);
    ASSERT_TRUE(Frame().OnCommand(Id::Stop));
    EXPECT_EQ(Pane(2), "Stop");
    // Left running on purpose: switching back to edit must stop it, as pane 2 and RunFlag then
    // show.
    ASSERT_TRUE(Frame().OnCommand(Id::Run));
    ASSERT_TRUE(Frame().OnCommand(Id::ModeEdit));
    EXPECT_EQ(Pane(1), "Szerkesztés");
    EXPECT_EQ(Pane(2), "Stop");
    EXPECT_EQ(State().Modes.RunFlag, 0);
    EXPECT_TRUE(Frame().UpdateCommand(Id::FileOpen));
}

TEST_F(ModeCommands, AConnectionThatCannotBeOpenedFallsBackToEditMode)
{
    // The fixture points COM1 to COM4 at files that do not exist, so opening the link fails.
    ASSERT_TRUE(Frame().OnCommand(Id::ConnectPpi));
    EXPECT_EQ(Pane(0), "Error comunicación");
    EXPECT_EQ(Pane(1), "Sin conexión S7-200");
    EXPECT_EQ(State().Modes.EditModeFlag, 1);
    EXPECT_EQ(State().Modes.ConnectionModeFlag, 0);
    EXPECT_TRUE(Frame().UpdateCommand(Id::FileOpen));
}

TEST_F(ModeCommands, SettingsWarnOfANewTransferRateOnlyAfterOk)
{
    SettingsLinks links;
    View().SetModeLinks(&links);
    ASSERT_TRUE(Frame().OnCommand(Id::Settings));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "Comprueve la velocidad de transferencia\nen la CPU y en el cable");
    EXPECT_EQ(boxes.Shown()[0].Caption, "Morvane");
    EXPECT_EQ(boxes.Shown()[0].Icon, platform::MessageIcon::Exclamation);

    links.answer = platform::IDCANCEL;
    ASSERT_TRUE(Frame().OnCommand(Id::Settings));
    EXPECT_EQ(links.dialogs, 2);
    // The dialog ran a second time, but a cancel adds no box.
    EXPECT_EQ(boxes.Shown().size(), 1u);
    // links is a local of this test, so the view must not keep its address after the test ends.
    View().SetModeLinks(nullptr);
}
