// The progress dialog of a long Calculate.
#include "app/CalculationProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>

#include "platform/CDialog.h"
#include "platform/DialogWidget.h"

namespace {

constexpr qint64 kShowAfterMs = 500;

}  // namespace

struct CalculationProgress::Impl {
    CDialog& owner;
    QElapsedTimer timer;
    QPointer<QProgressDialog> dialog;  // a child of the window; gone with it
};

CalculationProgress::CalculationProgress(CDialog& owner)
    : m_pImpl(std::make_unique<Impl>(Impl{owner, {}, {}})) {}

CalculationProgress::~CalculationProgress() {
    delete m_pImpl->dialog.data();
}

bool CalculationProgress::Continue(std::int64_t atomsDone, std::int64_t atomsTotal) {
    Impl& d = *m_pImpl;
    if (atomsDone == 0) {
        d.timer.start();  // a computation begins
        if (d.dialog) {
            d.dialog->reset();
            d.dialog->hide();
        }
    }
    if (atomsDone >= atomsTotal) {
        if (d.dialog) {
            d.dialog->hide();
        }
        return true;
    }
    if (!d.dialog && d.timer.elapsed() >= kShowAfterMs && d.owner.Window()) {
        d.dialog = new QProgressDialog("Calculating the isotope pattern...", "Cancel", 0, 1000,
                                       d.owner.Window());
        d.dialog->setWindowModality(Qt::WindowModal);
        d.dialog->setMinimumDuration(0);
        d.dialog->setAutoClose(false);
        d.dialog->setAutoReset(false);
    }
    if (d.dialog) {
        if (d.dialog->isHidden() && d.timer.elapsed() >= kShowAfterMs) {
            d.dialog->show();
        }
        d.dialog->setValue(
            static_cast<int>(atomsDone * 1000 / std::max<std::int64_t>(1, atomsTotal)));
    }
    QCoreApplication::processEvents();  // paints, and the Cancel button or a close request
    const bool goOn = !(d.dialog && d.dialog->wasCanceled()) && !d.owner.IsCancelPending();
    if (!goOn && d.dialog) {
        d.dialog->hide();
    }
    return goOn;
}
