"""The tarnwick module: a few formulas and a refusal, as a script would use them."""
import pytest

import tarnwick


def test_hydrate_with_masses_percent_and_peaks():
    r = tarnwick.calculate("CuSO4.5H2O", limit="0.000001")
    assert r.formula == "CuSO4.5H2O"
    assert r.normalised == "H10O9CuS"
    assert r.monoisotopic == pytest.approx(248.934154, abs=1e-6)
    assert list(r.percent) == ["H", "O", "Cu", "S"]
    assert sum(r.percent.values()) == pytest.approx(100.0)
    assert r.peaks[0][0] < r.peaks[-1][0]
    assert max(intensity for _, intensity in r.peaks) == 100.0
    assert r.report.startswith("Isotope Pattern for \t H10O9CuS\n")
    assert r.ignored == []


def test_default_limit_and_ignored_text():
    r = tarnwick.calculate("Co(Bpy)(CO)4")
    assert r.normalised == "C4O4Co"
    assert r.ignored == ["Bpy"]
    assert r.peaks == tarnwick.calculate("Co(CO)4", "0.000001").peaks


def test_a_refused_formula_raises_a_value_error():
    with pytest.raises(tarnwick.FormulaError, match="Formula Error: Bad Formula"):
        tarnwick.calculate("2H2O")
    with pytest.raises(ValueError):
        tarnwick.calculate("Xx")
