// The installed services and the real ones, on Qt's standard dialogs.
#include "platform/CUserServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/WinTypes.h"

namespace {

class QtUserServices final : public CUserServices {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        box.setIcon((type & MB_ICONQUESTION) ? QMessageBox::Question : QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return IDOK;
    }
};

CUserServices* g_pInstalled = nullptr;

}  // namespace

CUserServices& CUserServices::Current() {
    static QtUserServices real;
    return g_pInstalled ? *g_pInstalled : real;
}

CUserServices::Scope::Scope(CUserServices& services) : m_pPrevious(g_pInstalled) {
    g_pInstalled = &services;
}

CUserServices::Scope::~Scope() {
    g_pInstalled = m_pPrevious;
}
