// Dialog templates 198 (main window), 101 (About) and 176 (print setup), in dialog units.
#include "res/DialogTemplates.h"

#include "platform/WinTypes.h"
#include "res/resource.h"

namespace {

// Each g_dlg template joins a size, a font and window styles with a table of controls, and the
// main window's adds shortcut keys. A control's row gives id, kind, text, position, size and
// styles; code reaches the control through its id, and -1 is for rows that need none. kChild and
// kTab serve all three tables, so changing either alters every dialog. Dialog units derive from
// the dialog font, so a new font or size rescales the whole layout.
constexpr unsigned kChild = WS_VISIBLE;
constexpr unsigned kTab = WS_VISIBLE | WS_TABSTOP;
// ES_AUTOHSCROLL lets the text run on past the box's width, so a long formula can still be typed.
constexpr unsigned kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// WS_GROUP starts a new group at each label, which ends the arrow-key group of the controls before
// it.
constexpr unsigned kLabel = WS_VISIBLE | WS_GROUP;
constexpr unsigned kLines = kLabel | SS_WORDWRAP;  // a box of several lines

// The right edges meet at 419 (57 + 362 for the formula, 199 + 220 for the list, 4 + 415 for the
// spectrum), 7 units inside the window's 426. IDC_TEXTLIST and IDC_SPECTRUMAREA stay hidden
// because their styles leave out WS_VISIBLE; using kChild or kTab there would make them appear.
const ControlTemplate kCalculatorControls[] = {
    {IDC_FORMULA, ControlKind::Edit, "", 57, 7, 362, 16, kEdit},
    {-1, ControlKind::Static, "Formula:", 52, 62, 31, 10, kLabel, WS_EX_TRANSPARENT},
    {IDC_RESULTLIST, ControlKind::ListView, "", 199, 24, 220, 130,
     WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    {IDC_CALCULATE, ControlKind::PushButton, "Calculate", 4, 7, 40, 14, kTab},
    {IDC_PRINT, ControlKind::PushButton, "Print", 4, 24, 40, 14, kTab},
    {IDC_SAVEAS, ControlKind::PushButton, "SaveAs", 4, 81, 40, 14, kTab},
    {IDC_SPECTRUMAREA, ControlKind::GroupBox, "", 4, 151, 415, 153, 0, WS_EX_TRANSPARENT},
    {IDC_TEXTLIST, ControlKind::ListBox, "", 177, 30, 8, 10,
     LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {IDC_COPY, ControlKind::PushButton, "Copy", 4, 100, 40, 14, kTab},
    {IDC_INTENLIMIT, ControlKind::Edit, "", 102, 26, 63, 16, kEdit},
    {-1, ControlKind::Static, "Intensity Limit", 57, 26, 32, 16, kLines},
    {IDC_NORMFORMULA, ControlKind::Static, "", 87, 62, 104, 10, kLabel, WS_EX_TRANSPARENT},
    {IDC_PRINTSETUP, ControlKind::PushButton, "Print setup", 4, 62, 40, 14, kTab},
    {IDC_HELPBUTTON, ControlKind::PushButton, "HELP", 4, 140, 40, 14, kTab},
    {IDC_MASSPERCENT, ControlKind::Static, "", 52, 107, 142, 46, kLines},
    {IDC_AVGMASS, ControlKind::Static, "", 52, 87, 140, 8, kLabel},
    {IDC_PRINTTABLE, ControlKind::PushButton, "Print Table", 4, 43, 40, 14, kTab},
    {IDC_MONOMASS, ControlKind::Static, "", 52, 75, 140, 8, kLabel},
    {-1, ControlKind::GroupBox, "", 49, 51, 148, 103, kChild},
    {-1, ControlKind::Static, "Mass Percent ", 51, 97, 141, 8, kLabel},
    {IDC_COPYSPEC, ControlKind::PushButton, "Copy Spec", 4, 121, 39, 14, kTab},
};

// Ctrl+C stays with the edits and the list, so the window's Copy takes Ctrl+Shift+C.
const AcceleratorTemplate kCalculatorAccelerators[] = {
    {VK_F5, 0, IDC_CALCULATE},
    {'P', FCONTROL, IDC_PRINT},
    {'P', FCONTROL | FSHIFT, IDC_PRINTTABLE},
    {'S', FCONTROL, IDC_SAVEAS},
    {'C', FCONTROL | FSHIFT, IDC_COPY},
    {VK_F1, 0, IDC_HELPBUTTON},
};

// The icon's text is the number of IDR_MAINFRAME written out, so the two must change together. The
// example lines stand 10 units apart but are 11 or 12 high, so neighbouring boxes overlap by 1 or
// 2 units.
const ControlTemplate kAboutControls[] = {
    {-1, ControlKind::Icon, "128", 11, 17, 20, 20, kChild},
    {-1, ControlKind::Static, "Tarnwick Version 3", 40, 10, 132, 8, kChild | SS_NOPREFIX},
    {-1, ControlKind::Static, "Fendrel Software", 52, 18, 80, 8, kChild},
    {IDOK, ControlKind::DefPushButton, "OK", 178, 7, 50, 16, kTab | WS_GROUP},
    {-1, ControlKind::Static, "by the Tarnwick team", 45, 27, 109, 11, kChild},
    {-1, ControlKind::Static, "www.fendrel.org", 55, 36, 81, 11, kChild},
    {-1, ControlKind::Static, "Example formula :  C12H25N2Cl2", 7, 68, 193, 12, kChild},
    {-1, ControlKind::Static, "Brackets are OK eg: C10H22(OH)3", 7, 78, 213, 11, kChild},
    {-1, ControlKind::Static, "Common abreviations are OK eg:  Ph for phenyl, Me for methyl etc", 7,
     88, 214, 11, kChild},
    {-1, ControlKind::Static, "Peptide three letter codes are OK eg: Pro, Gly, Glu etc", 7, 98, 213,
     12, kChild},
    {-1, ControlKind::Static, "Periods are OK  eg C6H5O.5HCl", 7, 108, 208, 11, kChild},
};

// Each check box id ends like its stored key: IDC_CHECKPHR goes with "CheckPHR". IDC_SAMPLE shares
// the number 1074 with IDC_SPECTRUMAREA, which works because ids need to be unique only within one
// dialog.
const ControlTemplate kPrintSetupControls[] = {
    {IDOK, ControlKind::DefPushButton, "OK", 208, 7, 50, 14, kTab},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 208, 24, 50, 14, kTab},
    {IDC_HEADERFONT, ControlKind::PushButton, "Header Font", 62, 7, 49, 17, kTab},
    {IDC_SAMPLE, ControlKind::GroupBox, "Sample", 4, 21, 156, 139, kChild},
    {IDC_FOOTERFONT, ControlKind::PushButton, "Footer Font", 33, 162, 48, 17, kTab},
    {IDC_LISTFONT, ControlKind::PushButton, "List Font", 111, 162, 42, 17, kTab},
    {IDC_CHECKPH, ControlKind::CheckBox, "Print Header", 167, 50, 58, 11, kTab},
    {IDC_CHECKPF, ControlKind::CheckBox, "Print Footer", 167, 63, 63, 11, kTab},
    {IDC_CHECKCS, ControlKind::CheckBox, "Print column seperator", 167, 79, 87, 11, kTab},
    {IDC_CHECKLS, ControlKind::CheckBox, "Print line seperator", 167, 93, 74, 11, kTab},
    {IDC_CHECKRC, ControlKind::CheckBox, "Resize columns", 167, 106, 68, 11, kTab},
    {IDC_CHECKTC, ControlKind::CheckBox, "Truncate Columns", 167, 119, 87, 11, kTab},
    {IDC_CHECKPL, ControlKind::CheckBox, "Print in Landscape", 167, 135, 83, 11, kTab},
    {IDC_CHECKPHR, ControlKind::CheckBox, "Print Header Bkgd (red)", 167, 149, 87, 11, kTab},
    {IDC_CHECKPFR, ControlKind::CheckBox, "Print Footer Bkgd (Red)", 167, 162, 88, 11, kTab},
};

}  // namespace

// A const at namespace scope is local to its file unless first declared extern, so including
// res/DialogTemplates.h is what lets other files link to these templates. WS_THICKFRAME and
// WS_MAXIMIZEBOX let the user resize this window, unlike the other two.
const DialogTemplate g_dlgCalculator = {IDD_CALCULATOR,
                                        0,
                                        0,
                                        426,
                                        311,
                                        "MS Shell Dlg",
                                        8,
                                        WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU |
                                            WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                                            DS_SETFONT | DS_FIXEDSYS,
                                        WS_EX_APPWINDOW,
                                        "www.fendrel.org (Tarnwick) ver 3",
                                        kCalculatorControls,
                                        kCalculatorAccelerators};

// WS_VISIBLE is left out here and in the print setup: Win32 shows a modal dialog itself once it is
// initialised.
const DialogTemplate g_dlgAbout = {
    IDD_ABOUTBOX,
    0,
    0,
    235,
    142,
    "MS Shell Dlg",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS,
    0,
    "About Tarnwick",
    kAboutControls};

// Without a thick frame the size is final, so new controls must fit into 271 by 194; the lowest
// ones now end at 162 + 17 = 179.
const DialogTemplate g_dlgPrintSetup = {
    IDD_PRINTSETUP,
    0,
    0,
    271,
    194,
    "MS Shell Dlg",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS,
    0,
    "Print Setup",
    kPrintSetupControls};
