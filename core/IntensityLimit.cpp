// The trimming threshold of an intensity limit text.
#include "core/AsciiNumber.h"
#include "core/IsotopePattern.h"

float ThresholdFromLimit(const std::string& limitText) {
    const float v = static_cast<float>(AsciiToDouble(limitText));
    // Thousandths of the absolute probability; the float product is rounded to float.
    return v > 0.0f ? v * 0.001f : v;
}
