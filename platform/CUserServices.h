// The one seam between the program and a person: every service that waits for someone or
// reaches outside the program (message boxes, the file, font and print dialogs, the
// clipboard) goes through the installed CUserServices, which tests replace with a recording
// double.
#pragma once

#include <memory>
#include <string>

#include "platform/CFont.h"
#include "platform/CPrinterDC.h"

// A Save dialog: the name proposed, the extension added to a bare name, and the filters as
// "Description|pattern|" pairs ("Text files (*.txt)|*.txt|"), the first one selected.
struct SaveFileRequest {
    std::string defaultName;
    std::string defaultExtension;
    std::string filter;
    bool overwritePrompt = true;  // the user confirms replacing an existing file
};

// A print dialog: the pages it offers and proposes, what else it offers, the orientation.
struct PrintDialogRequest {
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
    bool pageNumbers = true;  // the user may choose a page range
    bool selection = false;   // the user may print the selection only
    bool landscape = false;
    bool returnDefault = false;  // no dialog: the default printer as it is set up
};

class CUserServices {
public:
    virtual ~CUserServices() = default;

    // A modal box with text, caption and the MB_ button/icon flags; returns the button pressed.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;

    // Asks where to save; false when the user cancels.
    virtual bool GetSaveFileName(const SaveFileRequest& request, std::string& path) = 0;

    // Replaces the clipboard's content with a plain text; false when the clipboard is busy.
    virtual bool SetClipboardText(const std::string& text) = 0;

    // Replaces the clipboard's content with a picture: SVG, with the same picture as PNG
    // beside it for programs that take no SVG. False when the clipboard is busy.
    virtual bool SetClipboardPicture(const std::string& svg, const std::string& png) = 0;

    // The full print dialog; the chosen printer's context (the caller owns it), or null
    // when the user cancels.
    virtual std::unique_ptr<CPrinterDC> PrintDialog(const PrintDialogRequest& request) = 0;

    // The font dialog, offering the screen's fonts with their effects and starting from font
    // (its height in screen pixels). On OK, font becomes the choice, its height the negative
    // character height in screen pixels, and pointSizeTenths its size in tenths of a point;
    // false, and nothing changed, when the user cancels.
    virtual bool FontDialog(LOGFONT& font, int& pointSizeTenths) = 0;

    // The services in force: the installed ones, else the real Qt dialogs.
    static CUserServices& Current();

    // Installs services for the lifetime of the returned guard (not owned; must outlive it).
    class Scope {
    public:
        explicit Scope(CUserServices& services);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CUserServices* m_pPrevious;
    };
};
