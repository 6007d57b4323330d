#include "morvane/links/ExchangeText.h"

#include "exchange/IoExchangeText.h"

#include <optional>

namespace morvane::links {

bool TakeQuarelText(std::string_view quarelText, PlantIo& io, std::int64_t nowMs)
{
    const std::optional<exchange::QuarelFields> fields = exchange::ReadQuarelText(quarelText);
    // Morvane's text replaced the last one it found, so only Quarel can have put this one there.
    if (!fields || !fields->InputsRead)
        io.Holds.Unanswered(scene::PlcSide::Quarel, nowMs);
    if (!fields)
        return false;
    for (int k = 0; k < exchange::IoByteCount; ++k) {
        const int value = fields->OutputBytes[static_cast<std::size_t>(k)];
        io.OutputByteImage.Set(k, value);
        io.OutputBitImage.Unpack(k, value);
    }
    for (int j = 0; j < exchange::IoWordCount; ++j)
        io.AnalogOutputWords.Set(2 * j, fields->AnalogOutputs[static_cast<std::size_t>(j)]);
    if (fields->InputsRead)
        io.Holds.Echoed(scene::PlcSide::Quarel, *fields->InputsRead, nowMs);
    return true;
}

std::string MorvaneText(const PlantIo& io, bool run)
{
    exchange::IoImage image;
    for (int k = 0; k < exchange::IoByteCount; ++k) {
        image.InputBytes[static_cast<std::size_t>(k)] = io.InputByteImage.Get(k);
        image.OutputBytes[static_cast<std::size_t>(k)] = io.OutputByteImage.Get(k);
    }
    for (int j = 0; j < exchange::IoWordCount; ++j) {
        image.AnalogInputs[static_cast<std::size_t>(j)] = io.AnalogInputWords.Get(2 * j);
        image.AnalogOutputs[static_cast<std::size_t>(j)] = io.AnalogOutputWords.Get(2 * j);
    }
    return exchange::WriteMorvaneText(image, run);
}

std::string ExchangeStep(std::string_view peerText, PlantIo& io, bool run, std::int64_t nowMs)
{
    if (run) {
        TakeQuarelText(peerText, io, nowMs);
        io.PackInputBytes();
        io.HoldInputBytes(scene::PlcSide::Quarel, nowMs);
    }
    return MorvaneText(io, run);
}

} // namespace morvane::links
