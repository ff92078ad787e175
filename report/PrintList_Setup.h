// The print setup dialog: nine options, three fonts and a live sample of a printed page.
// Options are stored when it closes, fonts as soon as one is chosen; the main dialog takes
// them into its table printer on OK.
#pragma once

#include "platform/CDialog.h"
#include "platform/CFont.h"
#include "platform/WinTypes.h"

class CDC;
struct FontKeys;

class PrintList_Setup : public CDialog {
public:
    // Reads the nine stored options.
    explicit PrintList_Setup(CDialog* pParent);

    bool OnInitDialog() override;
    bool OnCommand(int id) override;
    void OnPaint() override;
    void OnDestroy() override;

    void OnHeaderFont();
    void OnFooterFont();
    void OnListFont();
    void OnPrintHeader();
    void OnPrintFooter();
    void OnLandscape();
    void OnLineSeparator();
    void OnColumnSeparator();

    // The sample inside m_rcSample, as the options and fonts stand.
    void DrawSample(CDC* pDC) const;

    CRect m_rcSample;
    LOGFONT m_lfHeader;
    LOGFONT m_lfFooter;
    LOGFONT m_lfList;
    int m_nHeaderPointSize = 12;
    int m_nFooterPointSize = 12;
    int m_nListPointSize = 12;
    int m_bColumnSeparator = 1;
    int m_bLineSeparator = 1;
    int m_bPrintHeader = 1;
    int m_bLandscape = 1;
    int m_bResizeColumns = 1;
    int m_bTruncateColumns = 1;
    int m_bPrintFooter = 1;
    int m_bFooterBkgdRed = 0;
    int m_bHeaderBkgdRed = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ChooseFont(LOGFONT& font, int& pointSize, const FontKeys& keys);
    void Toggle(int& option);
};
