#pragma once
// What one tick's exchange with an Ethernet PLC learned of it.

#include "s7link/S7Session.h"

namespace morvane::links {

enum class PlcAnswer {
    NotLinked, // no connection was made: nothing was exchanged
    Answered, // every request got its answer (a refusal is an answer too)
    Invalid, // an answer that was not a valid reply: the outputs kept their values
    Lost, // the PLC did not answer: the outputs it drives went to 0
    Pending, // an exchange is still under way beside the window: nothing is known yet
};

// The answer of an exchange by the first failure of the line in it (Ok for none).
constexpr PlcAnswer AnswerAfter(s7link::S7Status lineFailure)
{
    switch (lineFailure) {
    case s7link::S7Status::Ok:
        return PlcAnswer::Answered;
    case s7link::S7Status::BadReply:
        return PlcAnswer::Invalid;
    default:
        return PlcAnswer::Lost;
    }
}

} // namespace morvane::links
