// The application object: its name and its profile store, reached through AfxGetApp().
#pragma once

#include <string>

#include "platform/CProfileStore.h"

class CDialog;

class CWinApp {
public:
    // An empty name means the base name of the program's file.
    explicit CWinApp(const std::string& appName = {});
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The program's start, called once by AfxWinMain.
    virtual bool InitInstance();

    // From here on the profile lives in the user's settings under this company key.
    void SetRegistryKey(const std::string& company);

    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;
    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    bool WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value);
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

    // The wait cursor, shown from the first begin to the matching last end.
    void BeginWaitCursor();
    void EndWaitCursor();
    int WaitCursorDepth() const { return m_nWaitCursor; }

    CProfileStore& Profile() { return m_profile; }
    CDialog* m_pMainWnd = nullptr;  // not owned
    const std::string& AppName() const { return m_strAppName; }

private:
    std::string m_strAppName;
    CProfileStore m_profile;
    int m_nWaitCursor = 0;
};

// The application object most recently constructed and still alive, or null.
CWinApp* AfxGetApp();

// The program's main routine: sets up Qt (the desktop finds the program's name and icon
// under desktopId) and runs the application object's InitInstance.
int AfxWinMain(int argc, char** argv, const char* desktopId);
