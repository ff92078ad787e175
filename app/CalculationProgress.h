// Progress of a long Calculate in the main window: after about half a second a progress
// dialog with Cancel appears, and the window keeps painting while the pattern is built.
// Cancel, or closing the window, stops the computation. A computation reports 0 atoms done
// when it begins and all of them when it ends.
#pragma once

#include <cstdint>
#include <memory>

#include "core/IsotopePattern.h"

class CDialog;

class CalculationProgress final : public PatternProgress {
public:
    explicit CalculationProgress(CDialog& owner);  // the owner outlives this object
    ~CalculationProgress() override;

    bool Continue(std::int64_t atomsDone, std::int64_t atomsTotal) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
