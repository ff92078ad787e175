// The Python module tarnwick: the library's calculation for scripts and notebooks.
//
//     >>> import tarnwick
//     >>> r = tarnwick.calculate("CuSO4.5H2O", limit="0.000001")
//     >>> r.normalised, r.hill, r.peaks[0]
//     ('H10O9CuS', 'CuH10O9S', (248.934154, 100.0))
//     >>> ion = tarnwick.calculate("C6H6", charge=1)
//     >>> ion.ion, ion.adduct, ion.mz[0]
//     ('C6H7', '+H', 79.054227)
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

#include "tarnwick/Calculation.h"

namespace py = pybind11;

namespace {

// A molecule has neither adduct nor ion: None.
std::optional<std::string> UnlessEmpty(const std::string& text) {
    // The pybind11 stl header turns an empty optional into None.
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

// Binds a read-only result type and one function that produces it. A call to calculate passes its
// arguments to tarnwick::Calculate, then either raises FormulaError or hands the filled Result to
// Python.
PYBIND11_MODULE(tarnwick, module) {
    module.doc() = "Isotope patterns, monoisotopic and average masses of chemical formulas.";

    // Raised with the window's message for a formula it refuses.
    static py::exception<tarnwick::Message> formulaError(module, "FormulaError", PyExc_ValueError);

    // No constructor is bound, so a script gets a Result from calculate and cannot make one
    // itself.
    py::class_<tarnwick::Result>(module, "Result")
        .def_readonly("formula", &tarnwick::Result::formula)
        .def_readonly("normalised", &tarnwick::Result::normalised)
        .def_readonly("hill", &tarnwick::Result::hill)
        .def_readonly("charge", &tarnwick::Result::charge)
        .def_property_readonly("adduct",
                               [](const tarnwick::Result& r) { return UnlessEmpty(r.adduct); })
        .def_property_readonly("ion", [](const tarnwick::Result& r) { return UnlessEmpty(r.ion); })
        .def_readonly("monoisotopic", &tarnwick::Result::monoisotopic)
        .def_readonly("average", &tarnwick::Result::average)
        .def_property_readonly("percent",
                               [](const tarnwick::Result& r) {
                                   // Built anew at each access, so changes a script makes to the
                                   // dictionary do not reach the Result. A symbol occurring twice
                                   // would keep its last percentage.
                                   py::dict percent;
                                   for (const tarnwick::ElementPercent& e : r.percent) {
                                       percent[py::str(e.symbol)] = e.percent;
                                   }
                                   return percent;
                               })
        .def_property_readonly("peaks",
                               [](const tarnwick::Result& r) {
                                   py::list peaks;
                                   for (const tarnwick::Peak& peak : r.peaks) {
                                       // Peak has no Python binding of its own, so each one is
                                       // handed over as a plain (mass, intensity) tuple.
                                       peaks.append(py::make_tuple(peak.mass, peak.intensity));
                                   }
                                   return peaks;
                               })
        // One per peak, in the order of peaks: an ion's m/z, a molecule's masses.
        .def_property_readonly("mz",
                               [](const tarnwick::Result& r) {
                                   // Walks the same peaks in the same order, so mz[i] belongs to
                                   // peaks[i].
                                   py::list mz;
                                   for (const tarnwick::Peak& peak : r.peaks) {
                                       mz.append(peak.mz);
                                   }
                                   return mz;
                               })
        .def_readonly("ignored", &tarnwick::Result::ignored)
        .def_readonly("report", &tarnwick::Result::report)
        .def_readonly("copy", &tarnwick::Result::copy)
        .def("__repr__", [](const tarnwick::Result& r) {
            // The ion's formula and charge identify an ion, as in "C6H7 z=1"; a molecule shows its
            // normalised formula, as in "H10O9CuS".
            const std::string what =
                r.ion.empty() ? r.normalised : r.ion + " z=" + std::to_string(r.charge);
            return "<tarnwick.Result " + what + " " + std::to_string(r.peaks.size()) + " peaks>";
        });

    // The limit is text, as its default is; pybind11 does not convert a float to a string, so
    // passing one raises TypeError.
    module.def(
        "calculate",
        [](const std::string& formula, const std::string& limit, int charge,
           const std::optional<std::string>& adduct) {
            // Declared outside the block below so that it outlives the released lock.
            tarnwick::Result result;
            {
                // Other Python threads can run during the calculation. Nothing in this block may
                // touch a Python object; the arguments are C++ values by now. The lock is held
                // again when the block ends, which the error calls below depend on.
                py::gil_scoped_release release;
                // An adduct of None and an empty string both arrive as an empty string.
                result =
                    tarnwick::Calculate(formula, limit, tarnwick::Ion{charge, adduct.value_or("")});
            }
            if (!result.accepted) {
                // The last message is the one reported, as caption, colon and text; the fixed
                // wording keeps back() from being called on an empty list.
                const std::string message =
                    result.messages.empty()
                        ? "Formula Error: not accepted"
                        : result.messages.back().caption + ": " + result.messages.back().text;
                // Must come before the throw: error_already_set picks up the pending Python error,
                // and pybind11 raises it again in the calling script.
                PyErr_SetString(formulaError.ptr(), message.c_str());
                throw py::error_already_set();
            }
            return result;
        },
        py::arg("formula"), py::arg("limit") = "0.000001", py::arg("charge") = 0,
        py::arg("adduct") = py::none(),
        "Calculates a formula as Tarnwick's Calculate button does; raises FormulaError (a "
        "ValueError) with the message for a formula it refuses or whose pattern has too many "
        "peaks. A charge other than 0 calculates the ion instead: the molecule with |charge| "
        "adducts added or taken away (adduct: '+Na', '-H', '+NH4' ..., by default '+H' for a "
        "positive charge and '-H' for a negative one), its peaks at m/z (mz). Taking away atoms "
        "the molecule has not, or an adduct without a charge, raises FormulaError too.");
}
