#pragma once
// What the S7-1200 and S7-1500 links share: rack 0 slot 1, two connect attempts, 50 ms
// replies, sixteen input bytes into I0-I15, four input words into IW64-IW70, outputs back
// from Q0-Q7 and QW80-QW86. The two differ in which plant words they carry.

#include <memory>
#include <string>

#include "morvane/links/EthernetLinkOptions.h"
#include "morvane/links/PlantIo.h"
#include "morvane/links/PlcAnswer.h"

namespace morvane::links {

inline constexpr int S7FamilyTimeoutUs = 50000;
inline constexpr int S7FamilyRack = 0;
inline constexpr int S7FamilySlot = 1;

class S7FamilyLink {
public:
    void Disconnect();
    bool IsConnected() const { return session_ && session_->IsConnected(); }

protected:
    struct Model {
        bool StartsOnRun; // RUN sends a start to the PLC
        int FirstOutputReadLength; // bytes asked from Q0 (only four are used)
        int PlantInputWordBase; // plant AIW sent to IW64..IW70
        int PlantOutputWordBase; // plant AQW that QW80..QW86 land in
    };

    S7FamilyLink(EthernetLinkOptions options, Model model);

    // Two attempts; false when neither reached the PLC.
    bool Connect(const IpOctets& address);
    // One exchange. A PLC that does not answer leaves QB0-QB7 and the four output words at 0;
    // once its connection has closed, each exchange first tries to connect again.
    PlcAnswer Exchange(PlantIo& io);
    // True when the PLC is connected and took the start where the model sends one.
    bool Run();
    void Stop();

private:
    bool ConnectOnce();

    EthernetLinkOptions options_;
    Model model_;
    std::unique_ptr<s7link::S7Session> session_;
    IpOctets address_ {};
    bool linked_ = false; // a connect succeeded and no disconnect followed
};

} // namespace morvane::links
