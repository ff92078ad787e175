// An application object whose profile is a real settings file in a fresh temporary folder.
#pragma once

#include <QTemporaryDir>
#include <string>

#include "platform/CWinApp.h"

class TestApp {
public:
    TestApp();

    CWinApp& App() { return m_app; }
    std::string IniPath() const;

private:
    QTemporaryDir m_dir;
    CWinApp m_app;
};
