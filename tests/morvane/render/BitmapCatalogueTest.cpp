#include "morvane/render/BitmapCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using morvane::render::BitmapCatalogue;
using morvane::render::PictureSpec;

namespace {

const BitmapCatalogue& Catalogue()
{
    static const BitmapCatalogue catalogue;
    return catalogue;
}

TEST(BitmapCatalogue, HoldsEightHundredEightyFourDistinctNames)
{
    const BitmapCatalogue& c = Catalogue();
    ASSERT_EQ(c.Size(), 884);
    std::set<std::string> names;
    for (const PictureSpec& row : c.Rows()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_GT(row.width, 0) << row.name;
        EXPECT_GT(row.height, 0) << row.name;
        EXPECT_EQ(c.IndexOf(row.name), static_cast<int>(&row - c.Rows().data()));
    }
}

// The first row of each family group lands where the group sizes of the table put it, so a
// name left out or added anywhere shows up here.
TEST(BitmapCatalogue, FamiliesStandInTableOrder)
{
    const struct {
        const char* name;
        int row;
    } starts[] = { { "FONDO_1", 0 }, { "F1U", 16 }, { "F2U", 18 }, { "F3U", 52 }, { "F4U", 60 },
        { "PRESELECTOR", 61 }, { "FC_DER", 74 }, { "DETE_DER_IZQ", 90 }, { "BARRE_E_DER", 122 },
        { "LED_R_INA", 162 }, { "POTENCI", 205 }, { "MOTOR", 211 }, { "CIL_C_DER", 247 },
        { "GIRO_DER_1", 359 }, { "Taladro_OFF", 479 }, { "ACT_LINEAL_1_1", 493 }, { "ALUMINIO_11H", 517 },
        { "F20D", 529 }, { "PUERTA_0", 569 }, { "DEP_LIQ_0", 657 }, { "VAL_HOR_DES", 686 },
        { "TUBO_HOR_OFF", 692 }, { "OBJ_CAJA_0", 704 }, { "TOPE_H", 763 }, { "ASCENSOR_0_01", 766 },
        { "VIVIENDA", 879 }, { "VIVIENDA_4", 883 } };
    for (const auto& s : starts)
        EXPECT_EQ(Catalogue().IndexOf(s.name), s.row) << s.name;
}

TEST(BitmapCatalogue, NamesAndNativeSizes)
{
    // clang-format off
    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        { "FONDO_1", 10, 10 }, { "FONDO_16", 10, 10 }, { "F2U", 25, 20 }, { "PUL_C_BLANCO", 50, 50 },
        { "PUL_R_VERDE_ACT", 50, 50 }, { "PRESE_9", 22, 30 }, { "FINAL_CARRERA1_ARR_ACT", 49, 147 },
        { "FINAL_CARRERA1_IZQ", 147, 49 }, { "DETE1_ARR", 94, 225 }, { "DETE2_IZQ_ACT", 225, 94 },
        { "DETE_ANA_ARR_ABA_ACT", 40, 40 }, { "BARRE_R_IZQ_ACT", 40, 20 }, { "BARRE2_E_ARR_ACT", 88, 217 },
        { "BARRE3_IZQ", 443, 422 }, { "BARRE3_ABA_ACT", 422, 443 }, { "LED_C_AMARILLO", 15, 15 },
        { "DISPLAY_F", 11, 15 }, { "SONIDO_ON", 25, 25 }, { "BARRA_DES", 14, 21 }, { "BARRA_ACT_HOR", 17, 5 },
        { "BARRA_NUM", 90, 27 }, { "POTE_NUM", 90, 27 }, { "MOTOR_V_IZQ_4", 19, 35 }, { "MOTORII_DER_1", 568, 532 },
        { "MOTOR_VARII", 568, 882 }, { "CIL_C_DER_A", 100, 42 }, { "CIL_C_ABA_B", 42, 100 }, { "CIL_C_ARR", 42, 160 },
        { "CILII_C_ARR", 166, 970 }, { "CILIII_C_ABA", 166, 971 }, { "CILII_C_ABA_1", 49, 115 },
        { "CILII_VASTAGO_2", 15, 9 }, { "CIL_S_VER_B", 15, 51 }, { "CILII_S_VER_LARGO", 272, 2000 },
        { "CIL_3_S_HOR_CARRO", 472, 500 }, { "CIL_3_S_HOR_LARGO", 3550, 500 }, { "DET_MAG_ON", 8, 4 },
        { "SENSOR_MAG_ON2", 56, 345 }, { "SENSOR_MAG_ANA", 797, 60 }, { "VENTOSAII_OFF", 472, 514 },
        { "PINZA_ELE_CER", 257, 653 }, { "GIRO_ARR_9", 30, 50 }, { "GIROII_ABA_17", 804, 793 },
        { "SENSOR_GIRO4_ON", 105, 177 }, { "SENSOR_GIRO5_OFF", 177, 105 }, { "Ventilador_ON", 621, 619 },
        { "ACT_LINEAL_1_4", 191, 1308 }, { "ACT_LINEAL_3_3", 1250, 360 }, { "ACT_LINEAL_3_2_EM", 360, 83 },
        { "ACT_LINEAL_3_1_EM", 83, 360 }, { "ACT_LINEAL_1_CARRO_V", 99, 221 }, { "ACT_LINEAL_3_V", 360, 28 },
        { "ALUMINIO_22V", 316, 500 }, { "ALUMINIO_31H", 500, 175 }, { "CINTA_1", 100, 21 }, { "CINTA_3", 70, 70 },
        { "CINTA_1_ON_10", 733, 154 }, { "CINTA_2_ON_1", 626, 626 }, { "CINTAIII_3", 626, 626 },
        { "PUERTA_B", 80, 65 }, { "PUERTA_1_FIN", 673, 18 }, { "PUERTA_3_0", 481, 439 }, { "PERSIANA_G", 251, 275 },
        { "TOLDO_G", 975, 548 }, { "BARRERA_C", 485, 790 }, { "FC_PUERTA_ACT", 23, 11 }, { "DEP_SOL_C", 60, 77 },
        { "Deposito_2", 224, 450 }, { "DEPOSITO_2_LIQ", 224, 450 }, { "VAL_HOR_ACT_1", 31, 40 },
        { "VAL_VER_DES", 40, 31 }, { "TUBO_VER_ON", 10, 10 }, { "CODO_4_OFF", 20, 20 }, { "BOT_CIA_1", 30, 30 },
        { "OBJ_BOTELLA_6", 30, 30 }, { "COCHE_1_1", 30, 30 }, { "TOPE_H", 50, 10 }, { "TOPE_135", 50, 50 },
        { "ASCENSOR_0_02", 225, 610 }, { "ASCENSOR_1_12", 225, 610 }, { "ASCENSOR_2_00_3", 225, 610 },
        { "ASCENSOR_3_23", 225, 610 }, { "ASCENSOR_4_04", 225, 610 }, { "VIVIENDA_3", 535, 344 },
        // Loaded by resource name in the original, and the rows no painter asks for.
        { "F1U", 50, 50 }, { "F2D", 25, 20 }, { "F3U", 50, 50 }, { "F3D", 50, 50 }, { "F4U", 100, 80 },
        { "F14D", 11, 15 }, { "F20D", 100, 21 }, { "PRESE_ARR_ACT", 22, 30 }, { "PRESE_ABA_ACT", 22, 30 },
        { "ACT_LINEAL_2_1_ON", 1308, 191 }, { "ACT_LINEAL_2_4_ON", 191, 1308 },
    };
    // clang-format on
    for (const auto& c : cases) {
        const PictureSpec* spec = Catalogue().Find(c.name);
        ASSERT_NE(spec, nullptr) << c.name;
        EXPECT_EQ(spec->width, c.width) << c.name;
        EXPECT_EQ(spec->height, c.height) << c.name;
    }
}

TEST(BitmapCatalogue, MatchesWholeNamesExactlyAndByCase)
{
    for (const char* name : { "deposito_2", "DEPOSITO_2", "Deposito_2 ", "Deposito", "", "FONDO_0",
             "FONDO_17", "CIL_C_DER_C", "CIL_C_DER_0", "CIL_C_DER_10", "PERSIANA_H", "BARRERA_D",
             "ASCENSOR_1_24", "ASCENSOR_1_1", "ASCENSOR_4_05", "ASCENSOR_0_00", "CINTA_1_ON_0",
             "CINTA_1_ON_11", "GIRO_DER_10", "GIROII_DER_18", "taladro_OFF", "TALADRO_OFF",
             "PUL_R_VERDE_ACT_", "LED_R_INA_ACT", "DETE4_DER", "SENSOR_GIRO9_ON" })
        EXPECT_FALSE(Catalogue().IndexOf(name).has_value()) << '"' << name << '"';
    EXPECT_NE(Catalogue().IndexOf("Deposito_2"), Catalogue().IndexOf("DEPOSITO_2_LIQ"));
}

TEST(BitmapCatalogue, FrameMarksCountOnWithLetters)
{
    EXPECT_EQ(morvane::render::FrameMark(0), '0');
    EXPECT_EQ(morvane::render::FrameMark(9), '9');
    EXPECT_EQ(morvane::render::FrameMark(10), 'A');
    EXPECT_EQ(morvane::render::FrameMark(16), 'G');
}

} // namespace
