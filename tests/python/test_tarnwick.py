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


def test_ions_at_mz_with_their_composition():
    neutral = tarnwick.calculate("CuSO4.5H2O")
    assert neutral.hill == "CuH10O9S"
    assert (neutral.charge, neutral.adduct, neutral.ion) == (0, None, None)
    assert neutral.mz == [mass for mass, _ in neutral.peaks]

    cases = [  # formula, charge, adduct, composition, first m/z, spacing of the first peaks
        ("C6H6", 1, None, "C6H7", 79.054227, 1.0034),
        ("C2H4O2", -1, None, "C2H3O2", 59.013853, 1.0034),
        ("C6H12O6", 1, "+Na", "C6H12O6Na", 203.052609, 1.0034),
        ("C254H377N65O75S6", 2, None, "C254H379N65O75S6", 2865.807711, 0.5014),
    ]
    for formula, charge, adduct, composition, first, spacing in cases:
        r = tarnwick.calculate(formula, charge=charge, adduct=adduct)
        assert (r.charge, r.ion) == (charge, composition), formula
        assert r.mz[0] == pytest.approx(first, abs=1e-9), formula
        assert r.mz[1] - r.mz[0] == pytest.approx(spacing, abs=1e-3), formula
        assert r.hill == tarnwick.calculate(formula).hill


def test_a_refused_ion_raises_a_value_error():
    with pytest.raises(tarnwick.FormulaError,
                       match="Ion Error: Cannot remove H from Cl2: it has no H"):
        tarnwick.calculate("Cl2", charge=-1)
    with pytest.raises(ValueError, match="An adduct needs a charge"):
        tarnwick.calculate("C6H6", adduct="+Na")
