// The application object and its profile.
#include "platform/CWinApp.h"

#include <QApplication>
#include <QCursor>
#include <clocale>
#include <filesystem>
#include <system_error>

namespace {

// Keeps the application object that AfxGetApp hands out, and starts it. The constructor registers
// the object in this pointer, so it has to exist before AfxWinMain runs, which sets up Qt first
// and then calls InitInstance. Profile calls go through to the store the object holds, and the
// wait cursor is counted so that nested begins and ends change the screen once.
CWinApp* g_pApp = nullptr;

std::string ProgramBaseName() {
    std::error_code error;
    // The link leads to the running executable; a fixed name serves when it cannot be read. The
    // stem drops the last extension, so /opt/demo.bin gives demo.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("tarnwick") : exe.stem().string();
}

}  // namespace

CWinApp::CWinApp(const std::string& appName)
    : m_strAppName(appName.empty() ? ProgramBaseName() : appName) {
    g_pApp = this;
}

CWinApp::~CWinApp() {
    // An older object destroyed after a newer one was constructed must not clear the newer one's
    // registration.
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

bool CWinApp::InitInstance() {
    return false;
}

void CWinApp::SetRegistryKey(const std::string& company) {
    m_profile.UseCompanyKey(company, m_strAppName);
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) const {
    return m_profile.GetString(section, entry, defaultValue);
}

int CWinApp::GetProfileInt(const std::string& section, const std::string& entry,
                           int defaultValue) const {
    return m_profile.GetInt(section, entry, defaultValue);
}

bool CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value) {
    return m_profile.WriteString(section, entry, value);
}

bool CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    return m_profile.WriteInt(section, entry, value);
}

void CWinApp::BeginWaitCursor() {
    // Only the step from 0 to 1 sets the cursor: Qt stacks override cursors, and one set per call
    // would need as many restores.
    if (m_nWaitCursor++ == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

void CWinApp::EndWaitCursor() {
    // An end without a begin leaves the count at 0.
    if (m_nWaitCursor > 0 && --m_nWaitCursor == 0 &&
        qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::restoreOverrideCursor();
    }
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

int AfxWinMain(int argc, char** argv, const char* desktopId) {
    QApplication qtApp(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // Qt took the user's locale; numbers are written with '.'
    QGuiApplication::setDesktopFileName(desktopId);
    // A dialog program runs its window modally inside InitInstance, which then returns
    // false: there is no message loop of its own to enter.
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->InitInstance();
    }
    return 0;
}
