/*
 * Checks the table of placement commands and the mapping from a placed element's type and variant
 * to its property dialog. Each table entry ties a command id to a plant kind, a toolbar, a
 * tooltip, a dialog and an extra flag, and FindPlaceCommand looks entries up by id.
 */
#include "morvane/scene/PlaceCommands.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"

#include <gtest/gtest.h>

#include <set>

using namespace morvane::scene;
namespace Id = morvane::scene::CommandId;

TEST(PlaceCommands, EveryCommandArmsAPlantKindThroughItsOwnDialog)
{
    std::set<int> ids;
    int onIoBar = 0;
    for (const PlaceCommand& c : PlaceCommands()) {
        // insert(...).second is false for a repeated id, so any duplicated command fails here.
        EXPECT_TRUE(ids.insert(c.Command).second) << c.Command;
        EXPECT_TRUE(IsPlantKind(c.Kind)) << c.Command;
        EXPECT_FALSE(c.Tooltip.empty()) << c.Command;
        EXPECT_TRUE(c.Toolbar == 538 || c.Toolbar == 540) << c.Command;
        onIoBar += c.Toolbar == 538;
        // FindPlaceCommand must return the address of the entry inside the table PlaceCommands()
        // yields.
        EXPECT_EQ(FindPlaceCommand(c.Command), &c);
    }
    // 36 commands in all: 18 on toolbar 538 and so the other 18 on 540.
    EXPECT_EQ(ids.size(), 36u);
    EXPECT_EQ(onIoBar, 18);
    // An id that is absent from the table gives nullptr.
    EXPECT_EQ(FindPlaceCommand(57600), nullptr);

    // The two picture commands arm one kind and tell it apart by column 2400; the conveyor and
    // the electric axis both ask for the conveyor's default size.
    EXPECT_EQ(FindPlaceCommand(Id::PlacePicture)->Extra, PlaceExtra::PhotoVariant);
    EXPECT_EQ(FindPlaceCommand(Id::PlaceCustomElement)->Extra, PlaceExtra::CustomVariant);
    EXPECT_EQ(FindPlaceCommand(Id::PlaceElectricAxis)->Kind, ElementType::Actuator);
    EXPECT_EQ(FindPlaceCommand(Id::PlaceElectricAxis)->Extra, PlaceExtra::ConveyorDefaultSize);
    EXPECT_EQ(TemplateId(FindPlaceCommand(Id::PlaceElectricAxis)->Dialog), 1172);
    EXPECT_EQ(PropertyDialogClass(FindPlaceCommand(Id::PlaceMovingObject)->Dialog), "CMovingObjectDlg");
}

TEST(PropertyDialogs, APlacedElementOpensTheDialogOfItsKindAndSubtype)
{
    // Type 14 opens the picture dialog only for variant 1 and the custom-element dialog for the
    // other variants shown. Type 19 variants 36 and 20, and types 1001 and 1006, have no dialog,
    // shown as std::nullopt.
    struct Case {
        int type, variant;
        std::optional<PropertyDialog> dialog;
    };
    for (const Case c :
        { Case { 14, 1, PropertyDialog::Picture }, Case { 14, 0, PropertyDialog::CustomElement },
            Case { 14, 7, PropertyDialog::CustomElement }, Case { 19, 25, PropertyDialog::Cylinder },
            Case { 19, 28, PropertyDialog::PneumaticAxis }, Case { 19, 299, PropertyDialog::RotaryActuator },
            Case { 19, 35, PropertyDialog::ElectricAxis }, Case { 19, 61, PropertyDialog::AluProfile },
            Case { 19, 36, std::nullopt }, Case { 19, 20, std::nullopt },
            Case { 25, 0, PropertyDialog::MovingObject }, Case { 1008, 0, PropertyDialog::Caption },
            Case { 1001, 0, std::nullopt }, Case { 1006, 0, std::nullopt } })
        EXPECT_EQ(DialogForElement(c.type, c.variant), c.dialog) << c.type << "/" << c.variant;
}
