// The table printer: a report-view list printed as pages with an optional header block,
// the column titles, the rows and an optional footer band, and the settings that steer it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/CPrinterDC.h"
#include "platform/DevMode.h"
#include "platform/SystemTime.h"

class CDialog;
class CListBox;
class CListCtrl;

class CListPrinter {
public:
    CListPrinter();
    virtual ~CListPrinter();
    CListPrinter(const CListPrinter&) = delete;
    CListPrinter& operator=(const CListPrinter&) = delete;

    // Prints the whole list as one document named title, which also heads every page. The
    // first print asks for a printer (pOwner owns the dialog); later ones reuse it. Returns
    // 1 when the job went out (an empty list too), 0 when it failed.
    int PrintList(CDialog* pOwner, const std::string& title, int bUseDefaultPrinter);
    // The print dialog, or the default printer without one; 1 also when the user cancelled.
    int ChoosePrinter(CDialog* pOwner, int bUseDefaultPrinter);

    // A size in screen pixels as printer units; -1 without a printer.
    int ScaleToPrinter(int size) const;
    // The font's height plus 4: a band that holds one line.
    int GetFontBandHeight(const CFont& font) const;
    // Characters of a column's longest text, its title included; 0 without a list, -1 for a
    // column outside it.
    int GetMaxColumnChars(int column) const;
    // The on-screen widths, fitted to the texts and the header.
    void AutoSizeColumns();
    void AutoSizeColumn(int column);

    // The page parts on the printer, each at y; see PrintList for the tables.
    int DrawPageHeader(int y, CFont& headerFont, const std::string& title, int page);
    // The table's parts go on any context (PrintList gives the printer's). Each cell's text
    // keeps a quarter character clear of its column's edges, where the column rules run.
    int DrawColumnHeadings(CDC& dc, int y, CFont& listFont, int columns,
                           const std::vector<int>& widths, const std::vector<unsigned>& formats,
                           const std::vector<std::string>& titles);
    // Returns the next row's y, or -1 with newPage set when the row does not fit above
    // bottom.
    int DrawRow(CDC& dc, int pageWidth, int bottom, int y, CFont& listFont, CListCtrl* pList,
                int row, const std::vector<int>& widths, const std::vector<unsigned>& formats,
                int& newPage);
    void DrawPageFooter(int y, CFont& footerFont, int page);

    // A fresh page set-up with nothing chosen, in place of any before.
    void AllocDevMode();
    // The page set-up's orientation; 0 when there is none.
    int SetLandscape(int bLandscape);

    CListCtrl* m_hwndList = nullptr;           // the list to print, not owned
    std::unique_ptr<CPrinterDC> m_hPrinterDC;  // kept from the first successful dialog on
    int m_bResizeColumns = 0;
    int m_bPrintHeader = 1;
    int m_bPrintFooter = 1;
    int m_bTruncateColumns = 1;
    int m_bColumnSeparator = 1;
    int m_bLineSeparator = 0;
    int m_bHeaderBkgdRed = 0;
    int m_bFooterBkgdRed = 0;
    char m_szHeaderFace[255] = "Arial";
    char m_szFooterFace[255] = "Arial";
    char m_szListFace[255] = "Arial";
    int m_nHeaderPointSize = 10;
    int m_nFooterPointSize = 10;
    int m_nListPointSize = 10;
    COLORREF m_crHeaderBkgd = RGB(255, 255, 255);
    COLORREF m_crFooterBkgd = RGB(255, 255, 255);
    SYSTEMTIME m_timePrinted;             // taken as each job starts
    std::unique_ptr<DEVMODE> m_hDevMode;  // the orientation handed to the print dialog
    CListBox* m_pHeaderLines = nullptr;   // printed in the header; not owned

private:
    std::string TimePrintedText() const;
    void DrawCells(CDC& dc, int pageWidth, int y, int height, int ruleLength, int columns,
                   const std::vector<int>& widths, const std::vector<unsigned>& formats,
                   const std::function<std::string(int)>& textOf);
};

// Copies a face name into a 255-byte field, cut to fit.
void CopyFaceName(char (&field)[255], const std::string& face);
