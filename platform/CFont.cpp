// Font descriptions, and the application's default font described as one.
#include "platform/CFont.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cstring>

#include "platform/QtPaintContext.h"

// The copy stops at 31 bytes, so the fill below writes at least one terminating zero. Clearing the
// whole tail also matters to LOGFONT's ==, which compares every byte of the array: leftovers of a
// longer name would make equal faces differ.
void SetFaceName(LOGFONT& font, std::string_view face) {
    const size_t length = std::min(face.size(), static_cast<size_t>(LF_FACESIZE - 1));
    std::memcpy(font.lfFaceName, face.data(), length);
    std::memset(font.lfFaceName + length, 0, LF_FACESIZE - length);
}

LOGFONT GetSystemFont() {
    const QFont font = QApplication::font();
    LOGFONT description;
    description.lfHeight = QFontMetrics(font).height();
    QtPaintContext::CopyFontStyle(font, description);
    return description;
}

bool CFont::CreateFontIndirect(const LOGFONT& font) {
    m_font = font;
    // The caller's record may fill the field to its last byte; the stored copy is terminated
    // regardless.
    m_font->lfFaceName[LF_FACESIZE - 1] = '\0';
    return true;
}

bool CFont::DeleteObject() {
    const bool bHadFont = m_font.has_value();
    m_font.reset();
    return bHadFont;
}

bool CFont::GetLogFont(LOGFONT* pFont) const {
    if (!m_font || !pFont) {
        return false;
    }
    *pFont = *m_font;
    return true;
}
