/*
 * Holds the text of each stop box in English and Spanish, and fills the offending program line
 * into the template of the language selected at compile time.
 */
#include "quarel/engine/plc/ErrorMessages.h"

namespace quarel::engine {

namespace {

struct Pair {
    std::string_view English;
    std::string_view Spanish;
};

// Indexed by the LineError value, so the rows must keep the enum's order: Parameter, Unrecognised,
// Subroutine, Goal, NotExecutable, Watchdog. A new enumerator needs its row at the same place.
constexpr Pair Texts[] = {
    { "Parameter error exists in the program,\nfor the selected CPU,\n\nThe PLC is positioned in STOP\n\n"
      "Instruction :   %s",
        "Existe en el programa un error de parametro,\npara la CPU seleccionada\n\nEl automata se posiciona "
        "en "
        "STOP\n\nInstrucción :   %s" },
    { "An un-recognized instruction exists in the program,\nthat is not implemented in this version.\n\n"
      "The PLC has been placed in STOP\n\nInstruction :   %s",
        "Existe en el programa una instrucción no reconocida,\n o la instrucción no esta implementada en "
        "esta "
        "versión,\n\nEl automata se posiciona en STOP\n\nInstrucción :   %s" },
    { "Error exists in the program in some subroutine\n\nInstruction :   %s",
        "Existe en el programa un error en alguna subrutina\n\nInstrucción :   %s" },
    { "Error exists in the program in some goal\n\nInstruction :   %s",
        "Existe en el programa un error en alguna meta\n\nInstrucción :   %s" },
    { "Non executable instruction exists in the program,\nfor the selected CPU\n\nThe PLC is positioned in "
      "STOP\n\n"
      "Instruction :   %s",
        "Existe en el programa una instrucción no ejecutable,\npara la CPU seleccionada\n\nEl automata se "
        "posiciona en STOP\n\nInstrucción :   %s" },
    { "Watchdog error: the program scan did not end,\n\nThe PLC is positioned in STOP\n\nInstruction :   %s",
        "Error de watchdog: el ciclo del programa no termina,\n\nEl automata se posiciona en STOP\n\n"
        "Instrucción :   %s" },
};

} // namespace

std::string_view ErrorMessages::Template(LineError error)
{
    const Pair& pair = Texts[static_cast<int>(error)];
    // English is a compile-time constant true, so the Spanish column is never returned as the code
    // stands.
    return English ? pair.English : pair.Spanish;
}

std::string ErrorMessages::Format(LineError error, std::string_view line)
{
    const std::string_view text = Template(error);
    // Each template holds exactly one %s. The result is the text before it, then the line, then
    // the text after the two marker characters. For example, the Goal template with the line "CALL
    // 3" ends in "Instruction :   CALL 3".
    const std::size_t mark = text.find("%s");
    std::string result(text.substr(0, mark));
    result += line;
    result += text.substr(mark + 2);
    return result;
}

} // namespace quarel::engine
