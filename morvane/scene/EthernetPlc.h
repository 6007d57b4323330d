#pragma once
// The three PLCs Morvane reaches over ISO-on-TCP. What is kept per PLC stands in one table in
// this order (links/EthernetPlcs.h), whose size the count checks: a new PLC goes last and
// raises the count.

namespace morvane::scene {

enum class EthernetPlc { Logo, S71200, S71500 };

inline constexpr int EthernetPlcCount = 3;
static_assert(static_cast<int>(EthernetPlc::S71500) + 1 == EthernetPlcCount);

} // namespace morvane::scene
