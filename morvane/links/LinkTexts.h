#pragma once
// The links' own texts, as the user sees them.

namespace morvane::links {

inline constexpr const char* CommErrorText = "Error comunicación";
inline constexpr const char* PlcLinkUpText = "Kommunikáció establecida con el PLC";
inline constexpr const char* PlcLostText = "Error comunicación. No se establece comunicación con el PLC";

} // namespace morvane::links
