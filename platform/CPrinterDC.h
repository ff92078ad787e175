// A printer's context: documents of pages drawn in the printer's own units over its
// printable area and measured in its font. The caller owns it and may print one document
// after another on it; drawing outside a document goes nowhere.
#pragma once

#include <memory>
#include <string>

#include "platform/CDC.h"

class CPrinterDC final : public CDC {
public:
    struct Impl;  // the printer behind it (platform/QtPrinterDC.h makes one from a QPrinter)
    explicit CPrinterDC(std::unique_ptr<Impl> pImpl);
    ~CPrinterDC() override;

    // A printer that writes a PDF file at the printer's resolution, with no dialog. The file
    // appears, or replaces the one there, only when EndDoc succeeds; a target that is not a
    // regular file (a device, a folder) is refused by StartDoc.
    static std::unique_ptr<CPrinterDC> CreatePdf(const std::string& path, bool bLandscape = false);

    // Each returns a value > 0 on success and <= 0 on failure. The print job (or the file)
    // begins with the first page: a document without pages prints nothing at all.
    int StartDoc(const std::string& docName);
    int StartPage();
    int EndPage();
    int EndDoc();    // fails when the document could not be written whole
    int AbortDoc();  // ends the document, discarding what was not yet sent

    // How the last document ended: its pages went out, it had none (so nothing was printed
    // or written), or the printer failed.
    enum class Outcome { None, Printed, NothingToPrint, Failed };
    Outcome LastOutcome() const;

    Impl& Internals() { return *m_pImpl; }  // for the platform's own code

protected:
    void OutputLine(CPoint from, CPoint to, const CPen& pen) override;
    void OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) override;
    void OutputFont(const CFont& font) override;
    void OutputClippedText(CPoint at, const std::string& text, int bkMode,
                           const CRect& clip) override;
    void OutputFill(const CRect& rect, COLORREF color) override;
    CSize MeasureText(const std::string& text) const override;
    int DeviceCaps(int index) const override;

private:
    std::unique_ptr<Impl> m_pImpl;
};
