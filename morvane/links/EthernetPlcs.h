#pragma once
// What is kept per Ethernet PLC, in one table: the model of its link, the LinkKind field that
// chooses it, and the settings field that holds its address (the S7-1200 and the S7-1500 share
// one). Rows stand in EthernetPlc order, which is also the order of the tick's exchanges.

#include <array>
#include <cstddef>

#include "morvane/links/IsoTcpModels.h"
#include "morvane/scene/EthernetPlc.h"
#include "morvane/scene/LinkState.h"
#include "morvane/scene/SettingsGlobals.h"

namespace morvane::links {

using scene::EthernetPlc;

struct EthernetPlcRow {
    EthernetPlc Plc;
    const IsoTcpModel* Model;
    int scene::LinkKind::*Chosen;
    IpOctets scene::SettingsGlobals::*Address;
};

inline constexpr std::array<EthernetPlcRow, scene::EthernetPlcCount> EthernetPlcs { {
    { EthernetPlc::Logo, &LogoModel, &scene::LinkKind::LinkLogo, &scene::SettingsGlobals::LogoIpAddress },
    { EthernetPlc::S71200, &S71200Model, &scene::LinkKind::LinkS71200, &scene::SettingsGlobals::S7IpAddress },
    { EthernetPlc::S71500, &S71500Model, &scene::LinkKind::LinkS71500, &scene::SettingsGlobals::S7IpAddress },
} };

constexpr bool RowsInPlcOrder()
{
    for (std::size_t i = 0; i < EthernetPlcs.size(); ++i)
        if (static_cast<std::size_t>(EthernetPlcs[i].Plc) != i)
            return false;
    return true;
}
static_assert(RowsInPlcOrder(), "each PLC's row stands at its EthernetPlc index");

constexpr const EthernetPlcRow& RowOf(EthernetPlc plc)
{
    return EthernetPlcs[static_cast<std::size_t>(plc)];
}

} // namespace morvane::links
