// The one seam between the program and a person: every service that waits for someone
// (message boxes now; file, font and print dialogs and the clipboard as they arrive) goes
// through the installed CUserServices, which tests replace with a recording double.
#pragma once

#include <string>

class CUserServices {
public:
    virtual ~CUserServices() = default;

    // A modal box with text, caption and the MB_ button/icon flags; returns the button pressed.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;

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
