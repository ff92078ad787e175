// The test application object.
#include "tests/support/TestApp.h"

// Points the application's profile at an ini file in the temporary folder.
TestApp::TestApp() : m_app("tarnwick") {
    m_app.Profile().UseFile(IniPath());
}

std::string TestApp::IniPath() const {
    return m_dir.filePath("tarnwick.ini").toStdString();
}
