// The trimming threshold of an intensity limit text.
#include "isotope/IsotopePattern.h"
#include "platform/AsciiNumber.h"

float ThresholdFromLimit(const std::string& limitText) {
    const float v = static_cast<float>(AsciiToDouble(limitText));
    // Thousandths of the absolute probability; the float product is rounded to float.
    return v > 0.0f ? v * 0.001f : v;
}
