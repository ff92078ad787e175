// Printing a list as a paginated table, and the page set-up handed to the print dialog.
#include "report/CListPrinter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/CClientDC.h"
#include "platform/CListBox.h"
#include "platform/CListCtrl.h"
#include "platform/CUserServices.h"

namespace {

constexpr unsigned kOneLine = DT_SINGLELINE | DT_VCENTER;
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Sizes far beyond any page are held here, so that the page arithmetic cannot overflow.
constexpr std::int64_t kMaxSize = 1 << 20;
// The list's text buffers hold 255 bytes with the terminating zero.
constexpr size_t kMaxTextBytes = 254;

int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80;  // a UTF-8 continuation byte starts no character
    }
    return count;
}

// A text as the list's buffers return it, cut where a character begins.
std::string BufferText(std::string text) {
    if (text.size() > kMaxTextBytes) {
        size_t end = kMaxTextBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
    }
    return text;
}

// Only a list in report view has a header.
bool HasHeader(const CListCtrl& list) {
    return (list.GetStyle() & LVS_REPORT) != 0;
}

int HeightOf(const CFont& font) {
    LOGFONT description;
    return font.GetLogFont(&description) ? description.lfHeight : 0;
}

// A printer font of a cell height in device units: normal weight, upright, plain.
LOGFONT PrinterFont(int height, const char* face) {
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    SetFaceName(font, face);
    return font;
}

unsigned TextAlignment(unsigned headerFormat) {
    if (headerFormat & HDF_CENTER) {
        return DT_CENTER;
    }
    return (headerFormat & HDF_RIGHT) ? DT_RIGHT : DT_LEFT;
}

// A cell's text box: its column less a margin on each side, so that a rule on the column's
// edge touches no glyph.
CRect CellBox(CDC& dc, int left, int width, int y, int height) {
    const int margin = std::max(1, dc.GetTextExtent("X").cx / 4);
    return {left + margin, y, left + width - margin, y + height};
}

std::string PageText(int page) {
    char text[32];
    std::snprintf(text, sizeof text, "Page : %d", page);
    return text;
}

}  // namespace

void CopyFaceName(char (&field)[255], const std::string& face) {
    const size_t length = std::min(face.size(), sizeof field - 1);
    std::memcpy(field, face.data(), length);
    std::memset(field + length, 0, sizeof field - length);
}

CListPrinter::CListPrinter() {
    AllocDevMode();
}

CListPrinter::~CListPrinter() {
    m_hPrinterDC.reset();
    m_hDevMode.reset();
    m_pHeaderLines = nullptr;
}

void CListPrinter::AllocDevMode() {
    m_hDevMode = std::make_unique<DEVMODE>();
}

int CListPrinter::SetLandscape(int bLandscape) {
    if (!m_hDevMode) {
        return 0;
    }
    m_hDevMode->dmFields |= DM_ORIENTATION;
    m_hDevMode->dmOrientation = bLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    return 1;
}

// The dialog offers no page range and no selection, and starts from the page set-up; the
// set-up it hands back is not kept. The seam reports no errors, only a cancel.
int CListPrinter::ChoosePrinter(CDialog* /*pOwner*/, int bUseDefaultPrinter) {
    PrintDialogRequest request;
    request.pageNumbers = false;
    request.selection = false;
    if (bUseDefaultPrinter) {
        request.returnDefault = true;
    } else if (m_hDevMode && (m_hDevMode->dmFields & DM_ORIENTATION)) {
        request.landscape = m_hDevMode->dmOrientation == DMORIENT_LANDSCAPE;
    }
    std::unique_ptr<CPrinterDC> pPrinter = CUserServices::Current().PrintDialog(request);
    if (!pPrinter) {
        return 1;  // cancelled: no printer taken
    }
    m_hPrinterDC = std::move(pPrinter);
    return 1;
}

int CListPrinter::ScaleToPrinter(int size) const {
    if (!m_hPrinterDC) {
        return -1;
    }
    const CClientDC screen;
    const int screenDpi = screen.GetDeviceCaps(LOGPIXELSY);
    if (screenDpi <= 0) {
        return -1;
    }
    const std::int64_t scaled =
        static_cast<std::int64_t>(size) * m_hPrinterDC->GetDeviceCaps(LOGPIXELSY) / screenDpi;
    return static_cast<int>(std::clamp(scaled, -kMaxSize, kMaxSize));
}

int CListPrinter::GetFontBandHeight(const CFont& font) const {
    return HeightOf(font) + 4;
}

int CListPrinter::GetMaxColumnChars(int column) const {
    if (!m_hwndList || !HasHeader(*m_hwndList)) {
        return 0;
    }
    HeaderItem item;
    if (!m_hwndList->GetHeaderItem(column, item)) {
        return -1;
    }
    int longest = CharacterCount(item.text);
    for (int row = 0; row < m_hwndList->GetItemCount(); ++row) {
        longest = std::max(longest, CharacterCount(m_hwndList->GetItemText(row, column)));
    }
    return longest;
}

void CListPrinter::AutoSizeColumns() {
    if (!m_hwndList) {
        return;
    }
    for (int column = 0; column < m_hwndList->GetHeaderItemCount(); ++column) {
        AutoSizeColumn(column);
    }
}

void CListPrinter::AutoSizeColumn(int column) {
    if (m_hwndList) {
        m_hwndList->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    }
}

std::string CListPrinter::TimePrintedText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d  %02d:%02d:%02d", m_timePrinted.wDay,
                  m_timePrinted.wMonth, m_timePrinted.wYear, m_timePrinted.wHour,
                  m_timePrinted.wMinute, m_timePrinted.wSecond);
    return text;
}

int CListPrinter::PrintList(CDialog* pOwner, const std::string& title, int bUseDefaultPrinter) {
    if (!m_hPrinterDC && (ChoosePrinter(pOwner, bUseDefaultPrinter) == 0 || !m_hPrinterDC)) {
        return 0;
    }
    if (!m_hwndList || !HasHeader(*m_hwndList)) {
        return 0;
    }
    if (m_bResizeColumns) {
        AutoSizeColumns();
    }
    CPrinterDC& dc = *m_hPrinterDC;
    const int columns = m_hwndList->GetHeaderItemCount();
    const int rows = m_hwndList->GetItemCount();
    std::vector<int> widths(columns, 0);
    std::vector<unsigned> formats(columns, DT_LEFT);
    std::vector<std::string> titles(columns);

    GetSystemTime(&m_timePrinted);

    // The stored sizes count as screen pixels, made as tall on paper.
    const int footerHeight = ScaleToPrinter(m_nFooterPointSize);
    CFont headerFont;
    CFont listFont;
    CFont footerFont;
    if (!headerFont.CreateFontIndirect(
            PrinterFont(ScaleToPrinter(m_nHeaderPointSize), m_szHeaderFace)) ||
        !listFont.CreateFontIndirect(PrinterFont(ScaleToPrinter(m_nListPointSize), m_szListFace)) ||
        !footerFont.CreateFontIndirect(PrinterFont(footerHeight, m_szFooterFace))) {
        return 0;
    }

    CFont* const pOldFont = dc.SelectObject(&listFont);
    const std::int64_t charWidth = dc.GetTextExtent("X").cx;
    dc.SelectObject(pOldFont);

    for (int column = 0; column < columns; ++column) {
        HeaderItem item;
        if (!m_hwndList->GetHeaderItem(column, item)) {
            continue;  // unreadable: not printed
        }
        if (m_hwndList->GetColumnWidth(column) != 0) {
            const std::int64_t width = (GetMaxColumnChars(column) + 1) * charWidth;
            widths[column] = static_cast<int>(std::clamp<std::int64_t>(width, 0, kMaxSize));
        }
        formats[column] = TextAlignment(item.format);
        titles[column] = BufferText(item.text);
    }

    // A document that cannot be written (its file refused, the disk full) fails the job.
    if (dc.StartDoc(title) <= 0) {
        return 0;
    }
    int row = 0;
    int page = 0;
    int newPage = 1;
    int pageWidth = 0;
    int bottom = 0;
    int y = 0;
    bool bPageOpen = false;
    bool bRowOnPage = false;
    while (row < rows) {
        if (newPage) {
            dc.StartPage();
            bPageOpen = true;
            bRowOnPage = false;
            ++page;
            newPage = 0;
            pageWidth = dc.GetDeviceCaps(HORZRES);
            const int pageHeight = dc.GetDeviceCaps(VERTRES);
            bottom = pageHeight;
            y = m_bPrintHeader ? DrawPageHeader(0, headerFont, title, page) : 0;
            y = DrawColumnHeadings(dc, y, listFont, columns, widths, formats, titles);
            if (m_bPrintFooter) {
                DrawPageFooter(pageHeight - GetFontBandHeight(footerFont), footerFont, page);
                bottom = pageHeight - (footerHeight + 4) - 10;
            }
        }
        const int next =
            DrawRow(dc, pageWidth, bottom, y, listFont, m_hwndList, row, widths, formats, newPage);
        if (next == -1 && newPage) {
            dc.EndPage();
            bPageOpen = false;
            if (!bRowOnPage) {
                // Not one row fits under the header of a fresh page: no later page holds more.
                dc.EndDoc();
                return 0;
            }
            continue;  // the same row heads the next page
        }
        y = next;
        bRowOnPage = true;
        ++row;
    }
    if (bPageOpen) {
        dc.EndPage();
    }
    return dc.EndDoc() > 0 ? 1 : 0;
}

int CListPrinter::DrawPageHeader(int y, CFont& headerFont, const std::string& title, int page) {
    CPrinterDC& dc = *m_hPrinterDC;
    const int pageWidth = dc.GetDeviceCaps(HORZRES);
    const int pageHeight = dc.GetDeviceCaps(VERTRES);
    LOGFONT description;
    headerFont.GetLogFont(&description);
    const int height = description.lfHeight;
    description.lfHeight = 2 * height;
    CFont doubleFont;
    doubleFont.CreateFontIndirect(description);

    const CRect band{0, y, pageWidth - 1, y + 4 * height};
    if (m_bHeaderBkgdRed) {
        dc.FillSolidRect(band, m_crHeaderBkgd);
    }
    const int oldBkMode = dc.SetBkMode(TRANSPARENT);
    CFont* const pOldFont = dc.SelectObject(&headerFont);
    if (!m_bPrintFooter) {
        dc.DrawText(PageText(page), {0, y, pageWidth, y + height}, DT_RIGHT | kOneLine);
    }
    dc.SelectObject(&doubleFont);
    dc.DrawText(title, {0, y + height, pageWidth, y + 3 * height}, DT_CENTER | kOneLine);
    int next = y + 3 * height;
    if (m_pHeaderLines) {
        next += 2 * height;
        for (const std::string& line : m_pHeaderLines->Lines()) {
            if (next > pageHeight) {
                break;  // lines below the page cannot show, and no row would fit there
            }
            dc.DrawText(line, {0, next, pageWidth, next + 2 * height}, DT_LEFT | kOneLine);
            next += 2 * height;
        }
    }
    dc.SelectObject(&headerFont);
    if (!m_bPrintFooter) {
        dc.DrawText(TimePrintedText(), {0, next, pageWidth, next + height}, DT_RIGHT | kOneLine);
    }
    next += height;
    dc.FrameRect(band, kBlack);
    dc.SetBkMode(oldBkMode);
    dc.SelectObject(pOldFont);
    return next + 20;
}

// The cells of one line, left to right while they fit the page, each column after the first
// with its rule on its left edge, ruleLength long.
void CListPrinter::DrawCells(CDC& dc, int pageWidth, int y, int height, int ruleLength, int columns,
                             const std::vector<int>& widths, const std::vector<unsigned>& formats,
                             const std::function<std::string(int)>& textOf) {
    int x = 0;
    for (int column = 0; column < columns; ++column) {
        if ((m_bTruncateColumns && x + widths[column] > pageWidth) || x > pageWidth) {
            break;
        }
        if (widths[column] == 0) {
            continue;
        }
        const int left = x;
        dc.DrawText(textOf(column), CellBox(dc, left, widths[column], y, height),
                    formats[column] | kOneLine);
        x += widths[column];
        if (m_bColumnSeparator && column > 0) {
            dc.MoveTo(left, y);
            dc.LineTo(left, y + ruleLength);
        }
    }
}

int CListPrinter::DrawColumnHeadings(CDC& dc, int y, CFont& listFont, int columns,
                                     const std::vector<int>& widths,
                                     const std::vector<unsigned>& formats,
                                     const std::vector<std::string>& titles) {
    const int pageWidth = dc.GetDeviceCaps(HORZRES);
    const int height = HeightOf(listFont);
    CFont* const pOldFont = dc.SelectObject(&listFont);
    // The texts paint no background, so no later text box can cover a rule.
    const int oldBkMode = dc.SetBkMode(TRANSPARENT);
    DrawCells(dc, pageWidth, y, height, height + 10, columns, widths, formats,
              [&titles](int column) { return titles[column]; });
    // The heading rule runs in the middle of the gap below the titles.
    CPen rule(PS_SOLID, 3, kBlack);
    CPen* const pOldPen = dc.SelectObject(&rule);
    dc.MoveTo(0, y + height + 5);
    dc.LineTo(pageWidth, y + height + 5);
    dc.SelectObject(pOldPen);
    dc.SetBkMode(oldBkMode);
    dc.SelectObject(pOldFont);
    return y + height + 10;
}

int CListPrinter::DrawRow(CDC& dc, int pageWidth, int bottom, int y, CFont& listFont,
                          CListCtrl* pList, int row, const std::vector<int>& widths,
                          const std::vector<unsigned>& formats, int& newPage) {
    newPage = 0;
    if (!pList || !HasHeader(*pList)) {
        return -1;
    }
    const int height = HeightOf(listFont);
    if (y + height > bottom) {
        newPage = 1;
        return -1;
    }
    CFont* const pOldFont = dc.SelectObject(&listFont);
    const int oldBkMode = dc.SetBkMode(TRANSPARENT);
    DrawCells(dc, pageWidth, y, height, height + 6, static_cast<int>(widths.size()), widths,
              formats,
              [pList, row](int column) { return BufferText(pList->GetItemText(row, column)); });
    y += height;
    // After the row's texts, in the middle of the gap below them.
    if (m_bLineSeparator) {
        dc.MoveTo(0, y + 3);
        dc.LineTo(pageWidth, y + 3);
    }
    dc.SetBkMode(oldBkMode);
    dc.SelectObject(pOldFont);
    return y + 6;
}

void CListPrinter::DrawPageFooter(int y, CFont& footerFont, int page) {
    CPrinterDC& dc = *m_hPrinterDC;
    const int pageWidth = dc.GetDeviceCaps(HORZRES);
    const int height = HeightOf(footerFont);
    const CRect band{0, y, pageWidth - 1, y + height + 4};
    if (m_bFooterBkgdRed) {
        dc.FillSolidRect(band, m_crFooterBkgd);
    }
    const int oldBkMode = dc.SetBkMode(TRANSPARENT);
    CFont* const pOldFont = dc.SelectObject(&footerFont);
    dc.DrawText(PageText(page), {2, band.top, pageWidth / 2, band.bottom}, DT_LEFT | kOneLine);
    dc.DrawText(TimePrintedText(), {pageWidth / 2, band.top, pageWidth - 3, band.bottom},
                DT_RIGHT | kOneLine);
    dc.FrameRect(band, kBlack);
    dc.SetBkMode(oldBkMode);
    dc.SelectObject(pOldFont);
}
