// libFuzzer target: any text a user can type or paste into the formula edit, through
// expansion, validation and the masses.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/CCalculationState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1024) {
        return -1;  // the edit holds no more
    }
    CCalculationState state;
    state.m_strFormula.assign(reinterpret_cast<const char*>(data), size);
    state.ExpandFormula();
    state.CopyWorkingFormula();
    state.m_composition.nEntries = 0;
    if (state.ParseFormula(state.m_szFormula) != 0) {
        state.AddMassLines();
    }
    return 0;
}
