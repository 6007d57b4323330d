#pragma once
// Which real PLC the connection mode talks to, and the link and S5 flags the mode commands set.
// The links' own handles and buffers live with the links.

namespace morvane::scene {

struct LinkKind {
    int LinkPpi = 0; // S7-200 over the serial PPI cable
    int LinkLogo = 0;
    int LinkS71200 = 0;
    int LinkS71500 = 0;

    void Clear() { LinkPpi = LinkLogo = LinkS71200 = LinkS71500 = 0; }
};

struct LinkState {
    LinkKind Kind;
    int S5ProgramFlag = 0; // an S5 program has been imported
    int S5RestartFlag = 1; // S5ReloadFlag: the next S5 scan reloads its running SE, SI and SV timers
    int LinkErrorFlag = 0; // the PLC (serial or Ethernet) stopped answering
    int LinkReopenFlag = 0;
    int PpiStep = 0;
    int PpiRunRequest = 0;
    int PpiStopRequest = 0;
    int PpiDoneFlag = 0;
};

} // namespace morvane::scene
