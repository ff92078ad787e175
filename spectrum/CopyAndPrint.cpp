// The spectrum page as a picture on the clipboard, or printed on the
// printer the user chooses, as one document named "test".
#include "app/CCalculatorDlg.h"
#include "platform/CClientDC.h"
#include "platform/CMetaFileDC.h"
#include "platform/CPrinterDC.h"
#include "platform/CUserServices.h"

EnhancedPicture CCalculatorDlg::SpectrumPicture() {
    // Laid out in screen pixels, measured as the dialog's client area measures.
    CClientDC clientDC;
    CMetaFileDC picture;
    picture.CreateEnhanced(&clientDC, "whatever");
    picture.SetAttribDC(&clientDC);
    DrawSpectrum(&picture);
    return picture.CloseEnhanced();
}

void CCalculatorDlg::OnCopySpec() {
    const EnhancedPicture picture = SpectrumPicture();
    // A busy clipboard is ignored: the picture is dropped.
    CUserServices::Current().SetClipboardPicture(picture.svg, picture.png);
}

int CCalculatorDlg::PrintSpectrum(CPrinterDC* pPrinter, int nToPage) {
    // Every step is taken whatever the one before returned; the result only tells.
    bool bPrinted = pPrinter->StartDoc("test") > 0;
    for (int page = 1; page <= nToPage; ++page) {
        bPrinted = pPrinter->StartPage() > 0 && bPrinted;
        DrawSpectrum(pPrinter);
        bPrinted = pPrinter->EndPage() > 0 && bPrinted;
    }
    bPrinted = pPrinter->EndDoc() > 0 && bPrinted;
    return bPrinted ? 1 : 0;
}

void CCalculatorDlg::OnPrint() {
    PrintDialogRequest request;
    request.minPage = request.maxPage = request.fromPage = request.toPage = 1;
    request.pageNumbers = true;
    request.selection = false;
    const std::unique_ptr<CPrinterDC> pPrinter = CUserServices::Current().PrintDialog(request);
    if (pPrinter) {
        PrintSpectrum(pPrinter.get(), request.toPage);  // nothing is reported either way
    }
}
