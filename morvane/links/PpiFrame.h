#pragma once
// PPI telegrams to an S7-200 at station 2. A variable frame is
// 68 LE LE 68 DA SA FC <S7 PDU> FCS 16, LE counting DA to the last PDU byte and FCS their
// sum modulo 256; a short frame (poll) is 10 DA SA FC FCS 16. Morvane is the master.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace morvane::links {

using PpiBytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t PpiPlcStation = 2;
inline constexpr std::uint8_t PpiExchangeStation = 1; // SA of the per-tick exchange
inline constexpr std::uint8_t PpiCommandStation = 0; // SA of RUN/STOP and closing

enum class PpiWriteArea { Inputs0To3, Inputs4To7, AnalogInput0 };

PpiBytes PpiPoll(std::uint8_t sourceStation, std::uint8_t frameControl);
// Writes IB0-IB3, IB4-IB7 (the four bytes given) or AIW0 (value's low 16 bits).
PpiBytes PpiWriteJob(PpiWriteArea area, std::array<int, 4> values);
PpiBytes PpiReadJob();
PpiBytes PpiSetupJob();
PpiBytes PpiProgramJob(bool start);
PpiBytes PpiEndJob();

// True when the bytes are one whole frame of either form with matching LE and FCS.
bool IsValidPpiFrame(std::span<const std::uint8_t> frame);

// Whether `bytes` begin with one whole answer: the acknowledgement E5, or a frame of either
// form as long as its start says.
bool IsWholePpiAnswer(std::span<const std::uint8_t> bytes);

// Whether `reply` begins with an answer to `telegram`: a request frame is answered by the
// acknowledgement E5, a poll by E5 or by a valid frame from the PLC to the poll's source.
bool IsPpiAnswerTo(std::span<const std::uint8_t> telegram, std::span<const std::uint8_t> reply);

// What the answer to the poll after PpiReadJob carries; an item that the PLC refused or
// that does not have its expected size is absent.
struct PpiReadReply {
    std::optional<std::array<std::uint8_t, 8>> OutputBytes; // QB0..QB7
    std::optional<int> AnalogOutput0; // AQW0, 0..65535
};

// Nothing unless the answer is a whole, well-formed Ack_Data of a Read Var with no error.
std::optional<PpiReadReply> ParsePpiReadReply(std::span<const std::uint8_t> reply);

} // namespace morvane::links
