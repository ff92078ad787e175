// The Python module tarnwick: the library's calculation for scripts and notebooks.
//
//     >>> import tarnwick
//     >>> r = tarnwick.calculate("CuSO4.5H2O", limit="0.000001")
//     >>> r.normalised, r.peaks[0]
//     ('H10O9CuS', (248.934154, 100.0))
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>

#include "tarnwick/Calculation.h"

namespace py = pybind11;

PYBIND11_MODULE(tarnwick, module) {
    module.doc() = "Isotope patterns, monoisotopic and average masses of chemical formulas.";

    // Raised with the window's message for a formula it refuses.
    static py::exception<tarnwick::Message> formulaError(module, "FormulaError", PyExc_ValueError);

    py::class_<tarnwick::Result>(module, "Result")
        .def_readonly("formula", &tarnwick::Result::formula)
        .def_readonly("normalised", &tarnwick::Result::normalised)
        .def_readonly("monoisotopic", &tarnwick::Result::monoisotopic)
        .def_readonly("average", &tarnwick::Result::average)
        .def_property_readonly("percent",
                               [](const tarnwick::Result& r) {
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
                                       peaks.append(py::make_tuple(peak.mass, peak.intensity));
                                   }
                                   return peaks;
                               })
        .def_readonly("ignored", &tarnwick::Result::ignored)
        .def_readonly("report", &tarnwick::Result::report)
        .def_readonly("copy", &tarnwick::Result::copy)
        .def("__repr__", [](const tarnwick::Result& r) {
            return "<tarnwick.Result " + r.normalised + " " + std::to_string(r.peaks.size()) +
                   " peaks>";
        });

    module.def(
        "calculate",
        [](const std::string& formula, const std::string& limit) {
            tarnwick::Result result;
            {
                py::gil_scoped_release release;
                result = tarnwick::Calculate(formula, limit);
            }
            if (!result.accepted) {
                const std::string message =
                    result.messages.empty()
                        ? "Formula Error: not accepted"
                        : result.messages.back().caption + ": " + result.messages.back().text;
                PyErr_SetString(formulaError.ptr(), message.c_str());
                throw py::error_already_set();
            }
            return result;
        },
        py::arg("formula"), py::arg("limit") = "0.000001",
        "Calculates a formula as Tarnwick's Calculate button does; raises FormulaError (a "
        "ValueError) with the message for a formula it refuses or whose pattern has too many "
        "peaks.");
}
