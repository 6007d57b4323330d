#pragma once
// Morvane's side of the I/O text on the clipboard: what it takes from Quarel's text and the
// text it puts back, over the plant's one set of I/O images.

#include "morvane/links/PlantIo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane::links {

// Quarel's output bytes into QB0-QB7 (with their bits) and its analog outputs into AQW0-AQW30,
// and the held presses and releases its input fields show it has read ended; false, with the
// images unchanged, when the text is not an I/O text. Any text but Quarel's (Morvane's own
// still there, another, none) is no answer from Quarel at `nowMs` (monotonic, milliseconds).
bool TakeQuarelText(std::string_view quarelText, PlantIo& io, std::int64_t nowMs);

// Morvane's text: the plant's input bytes, analog inputs, output bytes and analog outputs, and
// the RUN digit.
std::string MorvaneText(const PlantIo& io, bool run);

// One tick of Morvane's side of the exchange at `nowMs`, given what the clipboard held: in RUN
// Quarel's text taken and the input bits packed, with the changes Quarel has not read yet held
// in them; the text to put back.
std::string ExchangeStep(std::string_view peerText, PlantIo& io, bool run, std::int64_t nowMs);

} // namespace morvane::links
