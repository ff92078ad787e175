// The progress dialog of a long Calculate.
#include "app/CalculationProgress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>

#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/DialogWidget.h"

namespace {

constexpr qint64 kShowAfterMs = 500;

}  // namespace

struct CalculationProgress::Impl {
    CDialog& owner;
    QElapsedTimer timer;
    // One dialog per computation, gone when it ends: a QProgressDialog kept hidden for the
    // next one shows itself again from its own timer and takes the keyboard from the window.
    QPointer<QProgressDialog> dialog;  // a child of the window; gone with it
    QPointer<QWidget> focus;           // the control that had the focus when the computation began

    void Finish() {
        if (!dialog) {
            return;
        }
        delete dialog.data();
        if (focus) {
            focus->activateWindow();
            focus->setFocus(Qt::OtherFocusReason);
        }
    }
};

CalculationProgress::CalculationProgress(CDialog& owner)
    : m_pImpl(std::make_unique<Impl>(Impl{owner, {}, {}, {}})) {}

CalculationProgress::~CalculationProgress() {
    delete m_pImpl->dialog.data();
}

bool CalculationProgress::Continue(std::int64_t atomsDone, std::int64_t atomsTotal) {
    Impl& d = *m_pImpl;
    if (atomsDone == 0) {
        d.Finish();  // a computation begins
        d.timer.start();
        d.focus = QApplication::focusWidget();
    }
    if (atomsDone >= atomsTotal) {
        d.Finish();
        return true;
    }
    if (!d.dialog && d.timer.elapsed() >= kShowAfterMs && d.owner.Window()) {
        d.dialog = new QProgressDialog("Calculating the isotope pattern...", "Cancel", 0, 1000,
                                       d.owner.Window());
        const CWinApp* pApp = AfxGetApp();
        d.dialog->setWindowTitle(QString::fromStdString(pApp ? pApp->AppName() : std::string()));
        d.dialog->setWindowModality(Qt::WindowModal);
        d.dialog->setAutoClose(false);
        d.dialog->setAutoReset(false);
        d.dialog->show();
    }
    if (d.dialog) {
        d.dialog->setValue(
            static_cast<int>(atomsDone * 1000 / std::max<std::int64_t>(1, atomsTotal)));
    }
    QCoreApplication::processEvents();  // paints, and the Cancel button or a close request
    const bool goOn = !(d.dialog && d.dialog->wasCanceled()) && !d.owner.IsCancelPending();
    if (!goOn) {
        d.Finish();
    }
    return goOn;
}
