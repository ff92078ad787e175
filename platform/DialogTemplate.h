// Dialog templates as data: a dialog's size, font, styles and caption, and its controls in
// order (which is also the tab order), all positions and sizes in dialog units.
#pragma once

#include <span>

// Window and dialog styles.
inline constexpr unsigned WS_POPUP = 0x80000000;
inline constexpr unsigned WS_VISIBLE = 0x10000000;
inline constexpr unsigned WS_CAPTION = 0x00C00000;
inline constexpr unsigned WS_BORDER = 0x00800000;
inline constexpr unsigned WS_VSCROLL = 0x00200000;
inline constexpr unsigned WS_SYSMENU = 0x00080000;
inline constexpr unsigned WS_THICKFRAME = 0x00040000;
inline constexpr unsigned WS_GROUP = 0x00020000;
inline constexpr unsigned WS_TABSTOP = 0x00010000;
inline constexpr unsigned WS_MINIMIZEBOX = 0x00020000;
inline constexpr unsigned WS_MAXIMIZEBOX = 0x00010000;
inline constexpr unsigned DS_SETFONT = 0x0040;
inline constexpr unsigned DS_MODALFRAME = 0x0080;
inline constexpr unsigned DS_FIXEDSYS = 0x0008;
inline constexpr unsigned WS_EX_TRANSPARENT = 0x0020;
inline constexpr unsigned WS_EX_APPWINDOW = 0x00040000;

// Control styles.
inline constexpr unsigned ES_AUTOHSCROLL = 0x0080;
inline constexpr unsigned SS_NOPREFIX = 0x0080;
inline constexpr unsigned SS_WORDWRAP = 0x2000;  // a static text broken into lines at its width
inline constexpr unsigned LBS_NOTIFY = 0x0001;
inline constexpr unsigned LBS_NOINTEGRALHEIGHT = 0x0100;

enum class ControlKind {
    Edit,
    Static,
    PushButton,
    DefPushButton,
    GroupBox,
    CheckBox,  // an automatic check box
    ListBox,
    ListView,  // a report-view list with a header
    Icon,      // the text is the icon resource's id
};

struct ControlTemplate {
    int id;  // -1 for a control the program never addresses
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
    unsigned exStyle = 0;
};

// Accelerator modifiers and the function keys; any other key is its upper-case letter.
inline constexpr unsigned FSHIFT = 0x04;
inline constexpr unsigned FCONTROL = 0x08;
inline constexpr unsigned FALT = 0x10;
inline constexpr int VK_F1 = 0x70;
inline constexpr int VK_F5 = 0x74;

// A key that sends a command to the dialog wherever its focus is.
struct AcceleratorTemplate {
    int key;
    unsigned modifiers;
    int command;
};

struct DialogTemplate {
    int id;
    int x, y, cx, cy;
    const char* font;  // stands for the desktop's default dialog font
    int pointSize;
    unsigned style;
    unsigned exStyle;
    const char* caption;
    std::span<const ControlTemplate> controls;
    std::span<const AcceleratorTemplate> accelerators = {};
};
