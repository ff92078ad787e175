// Printing through a QPrinter: one QPainter per document, a new page per StartPage after the
// first. A PDF file is written under a temporary name and takes its target's place only once
// the document is complete.
#include "platform/CPrinterDC.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>

#include "platform/CStagedFile.h"
#include "platform/QtPaintContext.h"
#include "platform/QtPrinterDC.h"

struct CPrinterDC::Impl {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;  // active from the document's first page to its end
    QFont deviceFont = QApplication::font();
    QFont font = deviceFont;  // the one selected, kept from one document to the next
    bool inDoc = false;
    bool failed = false;
    int pagesStarted = 0;
    Outcome outcome = Outcome::None;
    QString pdfTarget;  // of the document under way, while its file is staged
    CStagedFile staged;
};

namespace {

// Qt's PDF writer tells no one of a failed write: a short file lacks the trailer.
bool IsCompletePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
        return false;
    }
    file.seek(std::max<qint64>(0, file.size() - 32));
    return file.readAll().contains("%%EOF");
}

// Points the printer at a temporary file when it writes a PDF file.
bool StageFile(CPrinterDC::Impl& impl) {
    QPrinter& printer = *impl.printer;
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        return true;
    }
    if (!impl.staged.Create(printer.outputFileName().toStdString())) {
        return false;
    }
    impl.pdfTarget = printer.outputFileName();
    printer.setOutputFileName(QString::fromStdString(impl.staged.TempPath()));
    return true;
}

// Puts a staged file in its target's place when the document is complete, else drops it.
bool FinishFile(CPrinterDC::Impl& impl, bool bComplete) {
    if (impl.pdfTarget.isEmpty()) {
        return bComplete;
    }
    impl.printer->setOutputFileName(impl.pdfTarget);
    impl.pdfTarget.clear();
    if (bComplete && IsCompletePdf(QString::fromStdString(impl.staged.TempPath()))) {
        return impl.staged.Commit();
    }
    impl.staged.Discard();
    return false;
}

}  // namespace

std::unique_ptr<CPrinterDC> MakePrinterDC(std::unique_ptr<QPrinter> printer) {
    auto impl = std::make_unique<CPrinterDC::Impl>();
    impl->printer = std::move(printer);
    return std::make_unique<CPrinterDC>(std::move(impl));
}

CPrinterDC::CPrinterDC(std::unique_ptr<Impl> pImpl) : m_pImpl(std::move(pImpl)) {}

CPrinterDC::~CPrinterDC() {
    if (m_pImpl->inDoc) {
        EndDoc();
    }
}

QPrinter& PrinterOf(CPrinterDC& dc) {
    return *dc.Internals().printer;
}

std::unique_ptr<CPrinterDC> CPrinterDC::CreatePdf(const std::string& path, bool bLandscape) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageOrientation(bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setOutputFileName(QString::fromStdString(path));
    return MakePrinterDC(std::move(printer));
}

int CPrinterDC::StartDoc(const std::string& docName) {
    if (m_pImpl->inDoc) {
        return -1;
    }
    m_pImpl->printer->setDocName(QString::fromStdString(docName));
    if (!StageFile(*m_pImpl)) {
        m_pImpl->outcome = Outcome::Failed;
        return -1;
    }
    m_pImpl->inDoc = true;
    m_pImpl->failed = false;
    m_pImpl->pagesStarted = 0;
    return 1;
}

int CPrinterDC::StartPage() {
    Impl& d = *m_pImpl;
    if (!d.inDoc || d.failed) {
        return -1;
    }
    // The first page begins the job; every further one is asked for.
    const bool ok = d.pagesStarted == 0 ? d.painter.begin(d.printer.get()) : d.printer->newPage();
    if (!ok) {
        d.failed = true;
        return -1;
    }
    if (d.pagesStarted == 0) {
        d.painter.setFont(d.font);
    }
    ++d.pagesStarted;
    return 1;
}

int CPrinterDC::EndPage() {
    return m_pImpl->inDoc && !m_pImpl->failed ? 1 : -1;
}

// A document without pages leaves no file at all.
int CPrinterDC::EndDoc() {
    Impl& d = *m_pImpl;
    if (!d.inDoc) {
        return -1;
    }
    d.inDoc = false;
    if (d.painter.isActive() &&
        (!d.painter.end() || d.printer->printerState() == QPrinter::Error)) {
        d.failed = true;
    }
    if (!FinishFile(d, !d.failed && d.pagesStarted > 0) && d.pagesStarted > 0) {
        d.failed = true;
    }
    d.outcome = d.failed              ? Outcome::Failed
                : d.pagesStarted == 0 ? Outcome::NothingToPrint
                                      : Outcome::Printed;
    return d.failed ? -1 : 1;
}

int CPrinterDC::AbortDoc() {
    Impl& d = *m_pImpl;
    if (!d.inDoc) {
        return -1;
    }
    d.inDoc = false;
    if (d.painter.isActive()) {
        d.printer->abort();
        d.painter.end();
    }
    FinishFile(d, false);
    d.outcome = Outcome::Failed;
    return 1;
}

CPrinterDC::Outcome CPrinterDC::LastOutcome() const {
    return m_pImpl->outcome;
}

void CPrinterDC::OutputLine(CPoint from, CPoint to, const CPen& pen) {
    if (m_pImpl->painter.isActive()) {
        QtPaintContext::DrawLine(m_pImpl->painter, from, to, pen);
    }
}

void CPrinterDC::OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) {
    if (m_pImpl->painter.isActive()) {
        QtPaintContext::DrawText(m_pImpl->painter, at, text, align, bkMode);
    }
}

void CPrinterDC::OutputFont(const CFont& font) {
    m_pImpl->font = QtPaintContext::MakeFont(font, m_pImpl->deviceFont, m_pImpl->printer.get());
    if (m_pImpl->painter.isActive()) {
        m_pImpl->painter.setFont(m_pImpl->font);
    }
}

void CPrinterDC::OutputClippedText(CPoint at, const std::string& text, int bkMode,
                                   const CRect& clip) {
    if (m_pImpl->painter.isActive()) {
        QtPaintContext::DrawClippedText(m_pImpl->painter, at, text, bkMode, clip);
    }
}

void CPrinterDC::OutputFill(const CRect& rect, COLORREF color) {
    if (m_pImpl->painter.isActive()) {
        QtPaintContext::Fill(m_pImpl->painter, rect, color);
    }
}

CSize CPrinterDC::MeasureText(const std::string& text) const {
    return QtPaintContext::TextExtent(QFontMetrics(m_pImpl->font, m_pImpl->printer.get()), text);
}

int CPrinterDC::DeviceCaps(int index) const {
    const QPrinter& printer = *m_pImpl->printer;
    switch (index) {
        case HORZRES:
            return printer.width();
        case VERTRES:
            return printer.height();
        case LOGPIXELSX:
            return printer.logicalDpiX();
        case LOGPIXELSY:
            return printer.logicalDpiY();
        default:
            return 0;
    }
}
