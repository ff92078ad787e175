// The application object: its name and its profile store, reached through AfxGetApp().
#pragma once

#include <string>

#include "platform/CProfileStore.h"

class CWinApp {
public:
    // An empty name means the base name of the program's file.
    explicit CWinApp(const std::string& appName = {});
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // From here on the profile lives in the user's settings under this company key.
    void SetRegistryKey(const std::string& company);

    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;
    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    bool WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value);
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

    CProfileStore& Profile() { return m_profile; }
    const std::string& AppName() const { return m_strAppName; }

private:
    std::string m_strAppName;
    CProfileStore m_profile;
};

// The application object most recently constructed and still alive, or null.
CWinApp* AfxGetApp();
