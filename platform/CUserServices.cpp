// The installed services and the real ones, on Qt's standard dialogs and clipboard.
#include "platform/CUserServices.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/QtMessageBox.h"
#include "platform/QtPaintContext.h"
#include "platform/QtPrintDialog.h"
#include "platform/QtPrinterDC.h"
#include "platform/WinTypes.h"

namespace {

// "All Files (*.*)|*.*|Text files (*.txt)|*.txt|" -> Qt's "All Files (*.*);;Text files (*.txt)".
QStringList QtFilters(const std::string& filter) {
    // The closing bar leaves an empty last part: the text above splits into five parts, and the
    // loop takes indexes 0 and 2, then stops because 4 + 1 is not below 5. An empty filter splits
    // into one part and so gives no filters.
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Only the description is kept, since Qt reads the patterns from its parentheses; a
        // description without them would not filter by the pattern half.
        filters << parts[i];
    }
    return filters;
}

// The screen's logical resolution, which font heights in pixels are measured in.
double ScreenDpi() {
    // Null when no screen is attached; the fallback keeps the conversions in FontDialog, which
    // divide by this value, well defined.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// Holds no state between calls, so the single instance in Current can serve the whole program.
class QtUserServices final : public CUserServices {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override {
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(text, caption, type);
        box->exec();
        return IDOK;
    }

    bool GetSaveFileName(const SaveFileRequest& request, std::string& path) override {
        // The active window becomes the parent, which keeps the dialog in front of it; with no
        // active window the dialog stands alone.
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(QtFilters(request.filter));
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
        dialog.selectFile(QString::fromStdString(request.defaultName));
        // Qt's option is the negative of the request's flag, hence the inversion.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return false;
        }
        // Written only after acceptance, so a cancelled dialog leaves the caller's path as it was.
        path = dialog.selectedFiles().constFirst().toStdString();
        return true;
    }

    bool SetClipboardText(const std::string& text) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) {
            return false;
        }
        auto* data = new QMimeData;  // the clipboard takes ownership
        data->setText(QString::fromStdString(text));
        clipboard->setMimeData(data);
        return true;
    }

    bool SetClipboardPicture(const std::string& svg, const std::string& png) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) {
            return false;
        }
        auto* data = new QMimeData;  // the clipboard takes ownership
        // The explicit sizes matter because PNG data contains zero bytes, at which a constructor
        // without a length would stop. QByteArray copies the bytes, so the clipboard does not
        // depend on the caller's strings.
        data->setData("image/svg+xml", QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
        data->setData("image/png", QByteArray(png.data(), static_cast<qsizetype>(png.size())));
        clipboard->setMimeData(data);
        return true;
    }

    // On Linux the dialog also offers printing to a PDF file.
    std::unique_ptr<CPrinterDC> PrintDialog(const PrintDialogRequest& request) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Set before the branch below, so that the default printer gets the requested orientation
        // as well as the one offered in the dialog.
        printer->setPageOrientation(request.landscape ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
        if (request.returnDefault) {
            return MakePrinterDC(std::move(printer));
        }
        // The dialog works on this same printer object, so what the user picks is already in it
        // when it is handed on. Declared after printer, the dialog is also destroyed before it on
        // cancel.
        const std::unique_ptr<QPrintDialog> dialog =
            MakePrintDialog(*printer, request, QApplication::activeWindow());
        if (dialog->exec() != QDialog::Accepted) {
            return nullptr;
        }
        return MakePrinterDC(std::move(printer));
    }

    bool FontDialog(LOGFONT& font, int& pointSizeTenths) override {
        const double dpi = ScreenDpi();
        // The application font supplies whatever the caller's font leaves unset: an empty face
        // name, a zero height or a weight of 0 or less.
        QFont initial = QApplication::font();
        if (font.lfFaceName[0] != '\0') {
            initial.setFamily(QString::fromUtf8(font.lfFaceName));
        }
        if (font.lfHeight != 0) {
            // The sign of the height is dropped, and pixels become points at 72 to the inch: -16
            // at 96 dpi gives 12 points.
            initial.setPointSizeF(std::abs(font.lfHeight) * 72.0 / dpi);
        }
        if (font.lfWeight > 0) {
            // QFont accepts weights from 1 to 1000 only.
            initial.setWeight(static_cast<QFont::Weight>(std::clamp(font.lfWeight, 1, 1000)));
        }
        initial.setItalic(font.lfItalic != 0);
        initial.setUnderline(font.lfUnderline != 0);
        initial.setStrikeOut(font.lfStrikeOut != 0);
        bool accepted = false;
        const QFont chosen = QFontDialog::getFont(&accepted, initial, QApplication::activeWindow());
        if (!accepted) {
            return false;
        }
        // pointSizeF is -1 for a font sized in pixels; QFontInfo then supplies the point size of
        // the font actually used.
        const double points =
            chosen.pointSizeF() > 0 ? chosen.pointSizeF() : QFontInfo(chosen).pointSizeF();
        // Both results come from the unrounded size: at 96 dpi, 10.5 points give 105 tenths and a
        // height of -14.
        pointSizeTenths = static_cast<int>(std::lround(points * 10));
        font.lfHeight = -static_cast<int>(std::lround(points * dpi / 72.0));
        font.lfWidth = 0;
        QtPaintContext::CopyFontStyle(chosen, font);
        return true;
    }
};

// Null while nothing is installed. It does not own its target, which has to live as long as it is
// installed.
CUserServices* g_pInstalled = nullptr;

}  // namespace

CUserServices& CUserServices::Current() {
    // Constructed on the first call, even when other services are installed at that time.
    static QtUserServices real;
    return g_pInstalled ? *g_pInstalled : real;
}

// Remembering the previous services lets scopes nest; they have to end in reverse order of
// creation, or a destructor would put back the wrong ones.
CUserServices::Scope::Scope(CUserServices& services) : m_pPrevious(g_pInstalled) {
    g_pInstalled = &services;
}

CUserServices::Scope::~Scope() {
    g_pInstalled = m_pPrevious;
}
