// The place commands run the real property dialogs: OK arms the kind with the dialog's values,
// Cancel arms nothing.
#include "MorvaneFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "platform/testing/InputInjector.h"

using namespace morvanetest;
using namespace platform::testing;
namespace ElementType = morvane::scene::ElementType;
namespace Id = morvane::scene::CommandId;

class PropertyDialogs : public MorvaneFixture {
protected:
    void SetUp() override
    {
        StartQuietly();
        View().SetPropertyDialogs(nullptr);
    }
};

TEST_F(PropertyDialogs, ACylinderGetsItsValuesFromItsDialogAndIsPlacedByTheNextClick)
{
    namespace A = morvane::res::ActuatorIds;
    dialogs.Push([](DialogDriver& user) {
        user.Type(A::Name, "Pusher");
        user.Click(A::Monostable);
        user.Click(platform::IDOK);
    });
    ASSERT_TRUE(Frame().SendCommand(Id::PlaceCylinder));
    EXPECT_EQ(dialogs.Shown().back(), "Pneumatikus munkahenger");
    EXPECT_EQ(State().PlacementKind, ElementType::Actuator);

    InputInjector().Click(View(), MouseButton::Left, { 103, 103 });
    const morvane::scene::ElementTable& t = State().Elements;
    EXPECT_EQ(t.Type.Get(0), ElementType::Actuator);
    EXPECT_EQ(t.Name.Get(0), "Pusher");
    EXPECT_EQ(t.Variant.Get(0), 13);
    EXPECT_EQ(t.Area.Get(0), 0);
    EXPECT_EQ(t.Shape.Get(0), 1);
    // A cylinder at rest retracted, pointing right, takes 60 x 20.
    EXPECT_EQ(t.X2.Get(0) - t.X1.Get(0), 60);

    dialogs.Push([](DialogDriver& user) { user.Click(platform::IDCANCEL); });
    ASSERT_TRUE(Frame().SendCommand(Id::PlaceToggleSwitch));
    EXPECT_EQ(State().PlacementKind, 0);
}
