/*
 * Holds the numeric control ids of the element property dialogs and the two signal analysers, with
 * one namespace per dialog, so each template and the code that reads a dialog can name a control
 * the same way. Most entries are plain constants. The lift's address rows and the digital
 * analyser's channels are grouped into small structs, and the analog analyser's channel ids are
 * computed from the channel index. Values are seldom sequential within a group and often repeat
 * across groups, so an id has meaning only inside its own dialog. Never derive one id from a
 * neighbour by arithmetic, except where a function or comment here gives the rule.
 */
#pragma once
// Control ids of the element property dialogs and of the two signal analysers, one namespace
// per dialog template. "Spin" is the up-down beside the edit of the same name.

namespace morvane::res {

// Ids every actuator template of kind 19 shares: name, the two output rows, the valve radios.
namespace ActuatorIds {
inline constexpr int Name = 1180;
inline constexpr int Out1Box = 1181, Out2Box = 1182;
inline constexpr int Out1Area = 1183, Out2Area = 1184;
inline constexpr int Out1Byte = 1185, Out1Bit = 1186, Out2Byte = 1187, Out2Bit = 1188;
// Each output row has its own two up-downs. The up-down ids 1189 to 1192 follow the edits 1185 to
// 1188 in the same order: Out1 byte, Out1 bit, Out2 byte, Out2 bit.
inline constexpr int Out1ByteSpin = 1189, Out1BitSpin = 1190, Out2ByteSpin = 1191, Out2BitSpin = 1192;
// Monostable and Bistable are radio ids. The values 1193 to 1204 between them and the output rows
// are all taken by StrokeIds.
inline constexpr int Monostable = 1205, Bistable = 1206;
} // namespace ActuatorIds

// The sensor rows and the rest that the cylinder, the axes and the rotary actuator share.
namespace StrokeIds {
inline constexpr int HomeBox = 1203, HomeArea = 1193, HomeByte = 1194, HomeBit = 1195;
// The up-down ids run opposite to the edits: HomeByteSpin is 1197 but HomeBitSpin is 1196, and End
// does the same with 1202 and 1201.
inline constexpr int HomeByteSpin = 1197, HomeBitSpin = 1196;
inline constexpr int EndBox = 1204, EndArea = 1198, EndByte = 1199, EndBit = 1200;
inline constexpr int EndByteSpin = 1202, EndBitSpin = 1201;
// Middle has a box, a bit and two up-downs here. Its area and byte ids live in CylinderIds (1207,
// 1208) and in PneumaticAxisIds and ElectricAxisIds (1507, 1508).
inline constexpr int MiddleBox = 1218, MiddleBit = 1213, MiddleByteSpin = 1217, MiddleBitSpin = 1214;
// The analog row counts down: area 1504, word 1503, up-down 1502.
inline constexpr int AnalogBox = 1219, AnalogArea = 1504, AnalogWord = 1503, AnalogSpin = 1502;
inline constexpr int Unipolar = 1505, Bipolar = 1506;
// View ids are not in view order: View1 is 1212, while View2 and View3 are 1210 and 1211.
inline constexpr int View1 = 1212, View2 = 1210, View3 = 1211, View4 = 1220, View5 = 1221;
inline constexpr int AtHome = 1045, AtEnd = 1044;
inline constexpr int Side0 = 1176, Side1 = 1177, Side2 = 1178, Side3 = 1179;
inline constexpr int OutSlider = 1215, BackSlider = 1216;
inline constexpr int MovedObject = 1209;
} // namespace StrokeIds

namespace ToggleSwitchIds {
// Name, area, byte, byte up-down, bit and bit up-down take 1050 to 1055 in that order. 1056 is not
// used in this group.
inline constexpr int Name = 1050, Area = 1051, Byte = 1052, ByteSpin = 1053, Bit = 1054, BitSpin = 1055;
inline constexpr int No = 1057, Nc = 1058;
} // namespace ToggleSwitchIds

namespace PushButtonIds {
inline constexpr int Name = 1060, Area = 1061, Byte = 1062, ByteSpin = 1063, Bit = 1064, BitSpin = 1065;
// Round and Square are shape radios. The colours 1232 to 1239 use the same names in the same order
// as the colour lists of ColorSensorIds and LedIds, but with other values.
inline constexpr int No = 1066, Nc = 1067, Round = 1230, Square = 1231;
inline constexpr int Black = 1232, Blue = 1233, Green = 1234, LightBlue = 1235, Red = 1236, Violet = 1237,
                     Yellow = 1238, White = 1239;
} // namespace PushButtonIds

namespace SelectorIds {
// Here the byte up-down is 1074 and the bit edit 1073, so an edit and its up-down are not
// neighbours as they are in ToggleSwitchIds.
inline constexpr int Name = 1070, Area = 1071, Byte = 1072, ByteSpin = 1074, Bit = 1073, BitSpin = 1075;
// EndByte and EndBit (1099, 1100) have the same values as LimitSwitchIds Byte and Bit.
inline constexpr int Count = 1254, CountSpin = 1255, EndArea = 1241, EndByte = 1099, EndBit = 1100;
} // namespace SelectorIds

namespace KeypadIds {
inline constexpr int Name = 1078, Area = 1079, Byte = 1080, ByteSpin = 1082, Bit = 1081, BitSpin = 1083;
inline constexpr int Rows = 1084, RowsSpin = 1087, Columns = 1086, ColumnsSpin = 1088;
inline constexpr int EndArea = 1085, EndByte = 1089, EndBit = 1090;
} // namespace KeypadIds

namespace BcdSwitchIds {
// Name through EndBit span 1089 to 1098 and overlap KeypadIds: 1089 and 1090 are the keypad's
// EndByte and EndBit.
inline constexpr int Name = 1089, Area = 1090, Byte = 1091, ByteSpin = 1093, Bit = 1092, BitSpin = 1094;
inline constexpr int Digits = 1095, DigitsSpin = 1096, EndArea = 1240, EndByte = 1097, EndBit = 1098;
} // namespace BcdSwitchIds

namespace PotentiometerIds {
inline constexpr int Name = 1169, Area = 1170, Word = 1171, WordSpin = 1172;
inline constexpr int Vertical = 1256, Rotary = 1257, Horizontal = 1258, Entry = 1259;
inline constexpr int Unipolar = 1435, Bipolar = 1436;
// Raw limits, unit and scaled limits run 1173 to 1177 here. BarGraphIds has the same five names at
// 1169 to 1173.
inline constexpr int UpperRaw = 1173, LowerRaw = 1174, Unit = 1175, UpperValue = 1176, LowerValue = 1177;
} // namespace PotentiometerIds

// The four digital sensors: name, address, contact, sides, views and distance by dialog.
namespace LimitSwitchIds {
inline constexpr int Name = 1097, Area = 1098, Byte = 1099, ByteSpin = 1103, Bit = 1100, BitSpin = 1104;
inline constexpr int No = 1101, Nc = 1102, Right = 1226, Left = 1227, Above = 1228, Below = 1229;
// Symbol and Realistic are 1516 and 1517 in each sensor group that has them, and ElectricAxisIds
// uses the same two values for MiddleKind and EndKind.
inline constexpr int Symbol = 1516, Realistic = 1517;
} // namespace LimitSwitchIds

namespace ProximityIds {
inline constexpr int Name = 1105, Area = 1106, Byte = 1107, ByteSpin = 1109, Bit = 1108, BitSpin = 1110;
inline constexpr int No = 1111, Nc = 1112, Right = 1118, Left = 1119, Above = 1120, Below = 1121;
inline constexpr int Symbol = 1516, Realistic = 1517, Distance = 1116, DistanceSpin = 1117;
// The three sensing-principle radios take 1113 to 1115. Distance and its up-down come next at 1116
// and 1117.
inline constexpr int Inductive = 1113, Capacitive = 1114, Ultrasonic = 1115;
} // namespace ProximityIds

namespace SlotSensorIds {
// The address and contact ids jump to 1393 to 1399, while the side radios stay at 1125 to 1128 and
// the distance at 1123 and 1124.
inline constexpr int Name = 1122, Area = 1393, Byte = 1394, ByteSpin = 1395, Bit = 1396, BitSpin = 1397;
inline constexpr int No = 1398, Nc = 1399, Right = 1125, Left = 1126, Above = 1127, Below = 1128;
inline constexpr int Symbol = 1516, Realistic = 1517, Distance = 1123, DistanceSpin = 1124;
} // namespace SlotSensorIds

namespace ColorSensorIds {
inline constexpr int Name = 1129, Area = 1130, Byte = 1131, ByteSpin = 1133, Bit = 1132, BitSpin = 1134;
inline constexpr int No = 1135, Nc = 1136, Right = 1137, Left = 1138, Above = 1139, Below = 1140;
// In this group 1517 is Square, where the other sensor groups call it Realistic, and Round takes
// 1518.
inline constexpr int Symbol = 1516, Square = 1517, Round = 1518, Distance = 1400, DistanceSpin = 1401;
inline constexpr int Detect = 1410;
inline constexpr int Black = 1402, Blue = 1403, Green = 1404, LightBlue = 1405, Red = 1406, Violet = 1407,
                     Yellow = 1408, White = 1409;
} // namespace ColorSensorIds

namespace AnalogSensorIds {
inline constexpr int Name = 1141, Area = 1142, Word = 1143, WordSpin = 1144;
// The side radios sit at 1053 to 1056, far below this group's name and word ids.
inline constexpr int Right = 1053, Left = 1054, Above = 1055, Below = 1056;
inline constexpr int Symbol = 1516, Realistic = 1517, Distance = 1041, DistanceSpin = 1042;
inline constexpr int Inductive = 1044, Capacitive = 1045, Magnetic = 1046, Ultrasonic = 1047;
inline constexpr int Unipolar = 1049, Bipolar = 1050;
} // namespace AnalogSensorIds

namespace SuctionCupIds {
// The sensor row reuses StrokeIds' Home values (1203, 1193, 1194, 1195, 1197, 1196). Symbol and
// Realistic equal StrokeIds View1 and View2.
inline constexpr int SensorBox = 1203, SensorArea = 1193, SensorByte = 1194, SensorBit = 1195;
inline constexpr int SensorByteSpin = 1197, SensorBitSpin = 1196, Symbol = 1212, Realistic = 1210;
} // namespace SuctionCupIds

namespace GripperIds {
// ClosedByteSpin 1511 lies between the byte 1510 and the bit 1512, so the closed row's ids are not
// in edit order.
inline constexpr int ClosedBox = 1213, ClosedArea = 1509, ClosedByte = 1510, ClosedBit = 1512;
inline constexpr int ClosedByteSpin = 1511, ClosedBitSpin = 1513;
inline constexpr int OpenBox = 1214, OpenArea = 1204, OpenByte = 1207, OpenBit = 1208;
inline constexpr int OpenByteSpin = 1211, OpenBitSpin = 1209;
inline constexpr int Electric = 1212, Pneumatic = 1210;
} // namespace GripperIds

namespace MachineIds {
// All seven radios equal DoorIds Kind0 to Kind6 in order, and the first three also equal StrokeIds
// View1 to View3.
inline constexpr int Drill = 1212, Saw1 = 1210, Saw2 = 1211, Mixer = 1213, Pump = 1214, Fan = 1215,
                     Compressor = 1216;
} // namespace MachineIds

namespace AluProfileIds {
inline constexpr int Name = 1522, Horizontal = 1518, Vertical = 1519, Light = 1520, Dark = 1521;
inline constexpr int OneStripe = 1526, TwoStripes = 1527, NoStripe = 1528;
// StretchX 1523 and StretchY 1494 have the same values as in PictureIds.
inline constexpr int StretchX = 1523, StretchY = 1494, NotVisible = 1493, StaysVisible = 1496;
} // namespace AluProfileIds

namespace CylinderIds {
// Only the middle sensor's area and byte are listed. By the comments above, the cylinder's other
// ids are the shared ones in ActuatorIds and StrokeIds.
inline constexpr int MiddleArea = 1207, MiddleByte = 1208;
} // namespace CylinderIds

namespace PneumaticAxisIds {
// Positioning is 1207 here and in RotaryIds, the same value as CylinderIds MiddleArea.
inline constexpr int Positioning = 1207, MiddleArea = 1507, MiddleByte = 1508;
} // namespace PneumaticAxisIds

namespace RotaryIds {
inline constexpr int Positioning = 1207, Radius = 1211;
} // namespace RotaryIds

namespace ElectricAxisIds {
inline constexpr int MiddleArea = 1507, MiddleByte = 1508;
inline constexpr int HomeKind = 1515, MiddleKind = 1516, EndKind = 1517;
} // namespace ElectricAxisIds

namespace LedIds {
inline constexpr int Name = 1145, Area = 1146, Byte = 1147, ByteSpin = 1149, Bit = 1148, BitSpin = 1150;
// The colours take 1039 to 1048 but skip 1041 and 1042.
inline constexpr int Black = 1039, Blue = 1040, Green = 1043, LightBlue = 1044, Red = 1045, Violet = 1046,
                     Yellow = 1047, White = 1048;
inline constexpr int Round = 1053, Square = 1054;
} // namespace LedIds

namespace SevenSegmentIds {
inline constexpr int Name = 1151, Area = 1152, Byte = 1153, ByteSpin = 1155, Bit = 1154, BitSpin = 1156;
// DigitsSpin is 1040, far from Digits at 1157. The end address takes 1241 to 1243 in area, byte,
// bit order.
inline constexpr int Digits = 1157, DigitsSpin = 1040, EndArea = 1241, EndByte = 1242, EndBit = 1243;
} // namespace SevenSegmentIds

namespace TextDisplayIds {
inline constexpr int Name = 1158, Area = 1159, Byte = 1160, ByteSpin = 1162, Bit = 1161, BitSpin = 1163;
inline constexpr int Text = 1164;
} // namespace TextDisplayIds

namespace SoundIds {
inline constexpr int Name = 1164, Area = 1034, Byte = 1035, ByteSpin = 1037, Bit = 1036, BitSpin = 1038;
// Name 1164 equals TextDisplayIds Text, and File 1165 equals BarGraphIds Name.
inline constexpr int Bell = 1489, Siren = 1490, Horn = 1491, Buzzer = 1492, Wave = 1493, File = 1165;
} // namespace SoundIds

namespace BarGraphIds {
inline constexpr int Name = 1165, Area = 1166, Word = 1167, WordSpin = 1168;
// The four display kinds take 1260 to 1263, right after the potentiometer's four kinds at 1256 to
// 1259.
inline constexpr int Vertical = 1260, Horizontal = 1261, Pointer = 1262, Number = 1263;
inline constexpr int Unipolar = 1437, Bipolar = 1438;
inline constexpr int UpperRaw = 1169, LowerRaw = 1170, Unit = 1171, UpperValue = 1172, LowerValue = 1173;
} // namespace BarGraphIds

// The custom element and the plain picture share the name, the first file and the boxes.
namespace PictureIds {
// Unlike most groups, the area here has its own up-down, 1225.
inline constexpr int Name = 1219, Area = 1220, AreaSpin = 1225, Byte = 1221, ByteSpin = 1224;
inline constexpr int Bit = 1222, BitSpin = 1223;
// Each of the two file edits has its own browse button: 1151 with 1217, and 1153 with 1218.
inline constexpr int File1 = 1151, Browse1 = 1217, File2 = 1153, Browse2 = 1218;
inline constexpr int Transparent = 1524, StretchX = 1523, StretchY = 1494;
} // namespace PictureIds

namespace CaptionIds {
inline constexpr int Text = 1033;
} // namespace CaptionIds

namespace MotorIds {
// LeftArea is 1151 while the other Left ids are 1199 to 1202. The frequency ids interleave, with
// Min at 1152 and 1155 and Max at 1153 and 1154. Pair each edit with its up-down by name, never by
// offset.
inline constexpr int Name = 1193, RightBox = 1174, LeftBox = 1175, Converter = 1176;
inline constexpr int RightArea = 1194, RightByte = 1195, RightBit = 1196, RightByteSpin = 1197,
                     RightBitSpin = 1198;
inline constexpr int LeftArea = 1151, LeftByte = 1199, LeftBit = 1200, LeftByteSpin = 1202,
                     LeftBitSpin = 1201;
// SpeedNone 1250 is the radio that MotorTemplate gives an empty caption.
inline constexpr int Speed3000 = 1244, Speed1500 = 1245, Speed1000 = 1246, Speed750 = 1247, SpeedNone = 1250;
// The word row with Converter 1176 and the range pair 1439 and 1440 recurs with the same values in
// ConveyorIds and ValveIds, where the box is called Analog.
inline constexpr int WordArea = 1156, Word = 1157, WordSpin = 1158;
inline constexpr int MaxFrequency = 1153, MaxSpin = 1154, MinFrequency = 1152, MinSpin = 1155;
inline constexpr int Unipolar = 1439, Bipolar = 1440, Symbol = 1248, Realistic = 1249;
} // namespace MotorIds

namespace ConveyorIds {
inline constexpr int Name = 1199, RightBox = 1200, LeftBox = 1201;
inline constexpr int RightArea = 1202, RightByte = 1203, RightByteSpin = 1204, RightBit = 1205,
                     RightBitSpin = 1206;
inline constexpr int LeftArea = 1207, LeftByte = 1208, LeftByteSpin = 1209, LeftBit = 1210,
                     LeftBitSpin = 1211;
inline constexpr int Horizontal = 1212, Slant45 = 1213, Slant135 = 1214;
// The three view radios are not consecutive: 1494, 1495, then 1250.
inline constexpr int Symbol = 1494, Realistic1 = 1495, Realistic2 = 1250;
inline constexpr int Unipolar = 1439, Bipolar = 1440, Analog = 1176, WordArea = 1156, Word = 1157,
                     WordSpin = 1158;
inline constexpr int Slider = 1216;
} // namespace ConveyorIds

namespace DoorIds {
// The slider is 1340, just after the last Opened up-down, 1338.
inline constexpr int Name = 1319, Slider = 1340;
inline constexpr int OpenArea = 1320, OpenByte = 1321, OpenBit = 1322, OpenByteSpin = 1323,
                     OpenBitSpin = 1324;
inline constexpr int CloseArea = 1325, CloseByte = 1328, CloseBit = 1329, CloseByteSpin = 1330,
                     CloseBitSpin = 1331;
inline constexpr int ClosedBox = 1425, ClosedArea = 1326, ClosedByte = 1332, ClosedBit = 1333;
inline constexpr int ClosedByteSpin = 1334, ClosedBitSpin = 1335;
inline constexpr int OpenedBox = 1426, OpenedArea = 1327, OpenedByte = 1336, OpenedBit = 1339;
inline constexpr int OpenedByteSpin = 1337, OpenedBitSpin = 1338;
inline constexpr int Kind0 = 1212, Kind1 = 1210, Kind2 = 1211, Kind3 = 1213, Kind4 = 1214, Kind5 = 1215,
                     Kind6 = 1216;
} // namespace DoorIds

namespace TankIds {
inline constexpr int Name = 1344, Capacity = 1033, Visual = 1363;
inline constexpr int Liquid1 = 1345, Solid1 = 1346, Liquid = 1361, Solid = 1362;
// The Max and Mid rows interleave in steps of two: Max byte 1353, bit 1355, byte up-down 1357, bit
// up-down 1359, and Mid fills 1354 to 1360 between them.
inline constexpr int MaxBox = 1347, MaxArea = 1348, MaxByte = 1353, MaxByteSpin = 1357, MaxBit = 1355,
                     MaxBitSpin = 1359;
inline constexpr int MidBox = 1183, MidArea = 1349, MidByte = 1354, MidByteSpin = 1358, MidBit = 1356,
                     MidBitSpin = 1360;
// The Min row uses another range, 1328 and 1340 to 1343, and its box and the analog box take 1183
// to 1185.
inline constexpr int MinBox = 1184, MinArea = 1328, MinByte = 1340, MinByteSpin = 1343, MinBit = 1341,
                     MinBitSpin = 1342;
inline constexpr int AnalogBox = 1185, AnalogArea = 1350, Word = 1351, WordSpin = 1352;
inline constexpr int Unipolar = 1441, Bipolar = 1442;
} // namespace TankIds

namespace ValveIds {
inline constexpr int Name = 1361, Flow = 1362, Area = 1363, Byte = 1364, ByteSpin = 1365, Bit = 1366,
                     BitSpin = 1367;
inline constexpr int Horizontal = 1368, Vertical = 1369, FlowShown = 1370;
inline constexpr int Analog = 1176, WordArea = 1156, Word = 1157, WordSpin = 1158, Unipolar = 1439,
                     Bipolar = 1440;
} // namespace ValveIds

namespace PipeIds {
inline constexpr int Name = 1371, Horizontal = 1372, Vertical = 1373, Corner = 1370;
} // namespace PipeIds

namespace MovingObjectIds {
inline constexpr int Name = 1381, Activation = 1382, Area = 1383, AreaSpin = 1389;
inline constexpr int Byte = 1384, ByteSpin = 1385, Bit = 1386, BitSpin = 1387, Slider = 1388;
// In template order the object radios are 1374, 1375, 1376, 1377, 1380, 1378, 1379, 1390, 1395,
// 1396. The direction radios 1391 to 1394 sit between ColouredBox and Person.
inline constexpr int PaperBox = 1374, Sack = 1375, Grain = 1376, Bottle = 1377, Barrel = 1380,
                     MetalBox = 1378, PlasticBox = 1379, ColouredBox = 1390, Person = 1395, Car = 1396;
inline constexpr int Right = 1391, Left = 1392, Up = 1393, Down = 1394;
} // namespace MovingObjectIds

namespace ObjectColorIds {
// ObjectColorTemplate adds the colour code to First, so the eight ids have to stay consecutive.
inline constexpr int First = 1411; // 1411 to 1418: the colours 0 to 7
} // namespace ObjectColorIds

namespace FillingIds {
// The out row's up-downs are 1432 and 1433. 1431 is not used here.
inline constexpr int OutBox = 1427, OutArea = 1428, OutByte = 1429, OutByteSpin = 1432, OutBit = 1430,
                     OutBitSpin = 1433;
inline constexpr int InBox = 1426, InArea = 1226, InByte = 1227, InByteSpin = 1230, InBit = 1228,
                     InBitSpin = 1229;
inline constexpr int Slider = 1434;
} // namespace FillingIds

namespace StorageBinIds {
// Vanish 1493 lies outside the 1443 to 1446 block of the other ids.
inline constexpr int Name = 1446, Horizontal = 1443, Slant45 = 1444, Slant135 = 1445, Vanish = 1493;
} // namespace StorageBinIds

namespace LiftIds {
inline constexpr int Name = 1450;
// Address rows: area, byte, bit, byte up-down, bit up-down.
struct Row {
    // The field order is area, byte, bit, byte up-down, bit up-down, and the braced rows below
    // fill the fields in that order. LiftTemplate passes them to Address as area, byte, byte
    // up-down, bit, bit up-down.
    int Area, Byte, Bit, ByteSpin, BitSpin;
};
// Up and Down interleave. Areas are 1453 and 1454, bytes 1455 and 1456, byte up-downs 1457 and
// 1458. The bit pairs are 1459 with 1460 for Up and 1461 with 1462 for Down.
inline constexpr Row Up { 1453, 1455, 1459, 1457, 1460 };
inline constexpr Row Down { 1454, 1456, 1461, 1458, 1462 };
// From OpenDoor on, each row takes five consecutive ids with the bit up-down one below the byte
// up-down. For example, OpenDoor is 1467 to 1471 with bit up-down 1470 and byte up-down 1471.
inline constexpr Row OpenDoor { 1467, 1468, 1469, 1471, 1470 };
inline constexpr Row CloseDoor { 1472, 1473, 1474, 1476, 1475 };
inline constexpr Row DoorOpen { 1477, 1478, 1479, 1481, 1480 };
inline constexpr Row DoorClosed { 1482, 1483, 1484, 1486, 1485 };
inline constexpr Row Inner { 1489, 1490, 1491, 1493, 1492 };
inline constexpr Row Ground { 1494, 1495, 1496, 1498, 1497 };
inline constexpr Row First { 1499, 1500, 1501, 1503, 1502 };
inline constexpr Row Second { 1504, 1505, 1506, 1508, 1507 };
inline constexpr Row Third { 1509, 1510, 1511, 1513, 1512 };
inline constexpr Row DoorsClosed { 1516, 1517, 1518, 1520, 1519 };
inline constexpr Row EndPosition { 1521, 1522, 1523, 1525, 1524 };
// The two sensor radios 1487 and 1488 and the two boxes 1514 and 1515 fill the gaps between the
// rows' blocks.
inline constexpr int InnerSensor = 1487, FloorSensors = 1488, DoorsClosedBox = 1514, EndPositionBox = 1515;
// The word row 1463 to 1466 sits between Down and OpenDoor. The slider takes 1528, after
// EndPosition.
inline constexpr int Converter = 1463, WordArea = 1464, Word = 1465, WordSpin = 1466, Slider = 1528;
} // namespace LiftIds

namespace BuildingIds {
// The radio values do not follow the template's order: 1524, 1525, 1526, 1528, 1529.
inline constexpr int Name = 1527, Section = 1524, Front = 1525, GroundAndFirst = 1526, Ground = 1528,
                     SecondFloor = 1529;
} // namespace BuildingIds

// The digital analyser's channel rows (area, area up-down, byte, byte up-down, bit, bit
// up-down, value) and the analog analyser's (area, area up-down, word, word up-down, value).
namespace AnalyzerIds {
struct DigitalRow {
    int Area, AreaSpin, Byte, ByteSpin, Bit, BitSpin, Value;
};
// Eight channels. Each braced row follows the field order, not numeric order: channel 1 is area
// 1226, area up-down 1231, byte 1227, byte up-down 1230, bit 1228, bit up-down 1229, value 1282.
inline constexpr DigitalRow Digital[8] = {
    { 1271, 1272, 1273, 1274, 1275, 1276, 1277 },
    { 1226, 1231, 1227, 1230, 1228, 1229, 1282 },
    { 1232, 1237, 1233, 1236, 1234, 1235, 1283 },
    { 1238, 1243, 1239, 1242, 1240, 1241, 1284 },
    { 1244, 1250, 1246, 1249, 1247, 1248, 1285 },
    { 1251, 1256, 1252, 1255, 1253, 1254, 1286 },
    { 1257, 1262, 1258, 1261, 1259, 1260, 1287 },
    { 1263, 1268, 1264, 1267, 1265, 1266, 1288 },
};
inline constexpr int DigitalTimeBase = 1269, DigitalTimeBaseSpin = 1270;
// DigitalStart 1279 is also used as AnalogStart.
inline constexpr int DigitalReset = 1278, DigitalStart = 1279, DigitalPause = 1281, DigitalClear = 1280;

struct AnalogRow {
    int Area, AreaSpin, Word, WordSpin, Value;
};
// Channel k: area 1281 + k, area up-down 1297 + k, word 1289 + k, word up-down 1305 + k,
// value 1318 + k.
inline constexpr AnalogRow Analog(int k)
{
    // For k = 2 this gives area 1283, area up-down 1299, word 1291, word up-down 1307 and value
    // 1320. For k from 0 to 7 the blocks fill 1281 to 1312 and 1318 to 1325 without overlap,
    // around the time base and buttons at 1313 to 1317. k = 8 would give area 1289, which is the
    // word id of channel 0.
    return { 1281 + k, 1297 + k, 1289 + k, 1305 + k, 1318 + k };
}
inline constexpr int AnalogTimeBase = 1313, AnalogTimeBaseSpin = 1314;
inline constexpr int AnalogReset = 1315, AnalogStart = 1279, AnalogPause = 1316, AnalogClear = 1317;
} // namespace AnalyzerIds

} // namespace morvane::res
