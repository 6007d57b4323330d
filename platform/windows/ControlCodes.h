#pragma once
// Styles, notification codes and error values of dialogs and child controls, numbered as on the
// original platform so that the programs' templates and handlers read the same. As there, the
// low 16 bits of a control's style mean something different for each kind of control.

namespace platform {

// Styles of a dialog (DialogTemplate::style).
inline constexpr unsigned WS_POPUP = 0x80000000;
inline constexpr unsigned WS_VISIBLE = 0x10000000; // a modeless dialog shows at once when made
inline constexpr unsigned WS_CAPTION = 0x00C00000;
inline constexpr unsigned WS_SYSMENU = 0x00080000;
inline constexpr unsigned WS_THICKFRAME = 0x00040000; // the user may resize it
inline constexpr unsigned WS_MINIMIZEBOX = 0x00020000;
inline constexpr unsigned WS_MAXIMIZEBOX = 0x00010000;
inline constexpr unsigned DS_MODALFRAME = 0x00000080;
inline constexpr unsigned DS_CENTER = 0x00000800;

// Styles of any control, and of a dialog where they make sense.
inline constexpr unsigned WS_HIDDEN = 0x40000000; // a resource script's "NOT WS_VISIBLE"
inline constexpr unsigned WS_DISABLED = 0x08000000;
inline constexpr unsigned WS_BORDER = 0x00800000;
inline constexpr unsigned WS_VSCROLL = 0x00200000;
inline constexpr unsigned WS_HSCROLL = 0x00100000;
inline constexpr unsigned WS_GROUP = 0x00020000; // starts a group (radio buttons)
inline constexpr unsigned WS_TABSTOP = 0x00010000;

// Static texts and pictures.
inline constexpr unsigned SS_CENTER = 0x0001;
inline constexpr unsigned SS_RIGHT = 0x0002;
inline constexpr unsigned SS_NOPREFIX = 0x0080; // "&" is shown, not taken as a mnemonic
inline constexpr unsigned SS_CENTERIMAGE = 0x0200; // one line, centred vertically
inline constexpr unsigned SS_SUNKEN = 0x1000;

// Push buttons.
inline constexpr unsigned BS_DEFPUSHBUTTON = 0x0001;

// Edits.
inline constexpr unsigned ES_CENTER = 0x0001;
inline constexpr unsigned ES_RIGHT = 0x0002;
inline constexpr unsigned ES_MULTILINE = 0x0004;
inline constexpr unsigned ES_UPPERCASE = 0x0008;
inline constexpr unsigned ES_AUTOHSCROLL = 0x0080;
inline constexpr unsigned ES_READONLY = 0x0800;
inline constexpr unsigned ES_WANTRETURN = 0x1000;
inline constexpr unsigned ES_NUMBER = 0x2000; // only digits can be typed

// Combo boxes: a drop-down list cannot be typed into; a drop-down can.
inline constexpr unsigned CBS_DROPDOWN = 0x0002;
inline constexpr unsigned CBS_DROPDOWNLIST = 0x0003;
inline constexpr unsigned CBS_SORT = 0x0100;

// List boxes.
inline constexpr unsigned LBS_NOTIFY = 0x0001;
inline constexpr unsigned LBS_SORT = 0x0002;
inline constexpr unsigned LBS_USETABSTOPS = 0x0080;
inline constexpr unsigned LBS_NOINTEGRALHEIGHT = 0x0100;

// Trackbars (tick marks below a horizontal bar unless told otherwise).
inline constexpr unsigned TBS_AUTOTICKS = 0x0001;
inline constexpr unsigned TBS_VERT = 0x0002;
inline constexpr unsigned TBS_TOP = 0x0004;
inline constexpr unsigned TBS_BOTH = 0x0008;
inline constexpr unsigned TBS_NOTICKS = 0x0010;

// Up-down controls.
inline constexpr unsigned UDS_WRAP = 0x0001;
inline constexpr unsigned UDS_SETBUDDYINT = 0x0002; // the buddy shows the position
inline constexpr unsigned UDS_ALIGNRIGHT = 0x0004; // sits inside the buddy's right end
inline constexpr unsigned UDS_AUTOBUDDY = 0x0010; // the control before it is its buddy
inline constexpr unsigned UDS_ARROWKEYS = 0x0020; // the buddy's arrow keys step it
inline constexpr unsigned UDS_HORZ = 0x0040;

// Scroll bar controls.
inline constexpr unsigned SBS_VERT = 0x0001;

// Notification codes that reach the dialog's (or view's) handlers with the control's id.
inline constexpr int BN_CLICKED = 0;
inline constexpr int BN_DOUBLECLICKED = 5;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_KILLFOCUS = 0x0200; // the focus left a one-line edit for another control
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DBLCLK = 2;
inline constexpr int CBN_EDITCHANGE = 5;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int UDN_DELTAPOS = -722;

// Trackbar codes of OnHScroll/OnVScroll.
inline constexpr unsigned TB_LINEUP = 0;
inline constexpr unsigned TB_LINEDOWN = 1;
inline constexpr unsigned TB_PAGEUP = 2;
inline constexpr unsigned TB_PAGEDOWN = 3;
inline constexpr unsigned TB_THUMBPOSITION = 4;
inline constexpr unsigned TB_THUMBTRACK = 5;
inline constexpr unsigned TB_TOP = 6;
inline constexpr unsigned TB_BOTTOM = 7;
inline constexpr unsigned TB_ENDTRACK = 8;

// A window's own scroll bars (Window::SetScrollPos and friends).
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;

// What combo and list operations answer for "none" or a bad index.
inline constexpr int CB_ERR = -1;
inline constexpr int LB_ERR = -1;

// Where the mouse is, and which mouse message is on its way, for OnSetCursor.
inline constexpr unsigned HTNOWHERE = 0;
inline constexpr unsigned HTCLIENT = 1;
inline constexpr unsigned HTHSCROLL = 6;
inline constexpr unsigned HTVSCROLL = 7;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;

} // namespace platform
