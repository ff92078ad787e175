#!/usr/bin/env python3
"""Writes chem/ElementTables.cpp: the compiled-in element and isotope tables.

Isotope masses and abundances come from the NIST "Atomic Weights and Isotopic
Compositions" table as shipped by the python3-periodictable package (module
periodictable/mass.py): masses of the 1995 atomic mass evaluation (Audi &
Wapstra) and representative isotopic compositions of IUPAC 1997 (Rosman &
Taylor 1998).  The module is read as text, not imported, so neither numpy nor
the package's own interpreter setup is needed.

The element table below is the program's own data and is hard-coded.  The
isotope table is derived by these rules:

* an element with a single isotope row gets its monoisotopic mass with
  abundance 1;
* an element with several rows gets its isotopes of non-zero abundance in
  ascending mass, abundance in percent / 100; the most abundant one takes the
  element's monoisotopic mass, the others the source mass rounded to ten
  significant digits;
* the rows in OVERRIDES replace the derived rows of their element verbatim.

Usage: generate_element_tables.py [--mass-py PATH] [--output PATH]
"""

import argparse
import ast
import importlib.util
import os
import sys
from decimal import ROUND_HALF_EVEN, Decimal

# Symbol, isotope row count, monoisotopic mass, average mass, as decimal texts.
ELEMENTS = [
    ("H", 2, "1.007825032", "1.00794"),
    ("D", 1, "2.014101778", "2.014"),
    ("He", 2, "4.00260325", "4.002602"),
    ("Li", 2, "7.016004", "6.941"),
    ("Be", 1, "9.0121821", "9.0121821"),
    ("B", 2, "11.0093055", "10.811"),
    ("C", 2, "12.0", "12.0107"),
    ("N", 2, "14.00307401", "14.0067"),
    ("O", 3, "15.99491462", "15.9994"),
    ("F", 1, "18.9984032", "18.9984032"),
    ("Ne", 3, "19.99244018", "20.1797"),
    ("Na", 1, "22.98976928", "22.98976928"),
    ("Mg", 3, "23.9850419", "24.305"),
    ("Al", 1, "26.9815386", "26.9815386"),
    ("Si", 3, "27.97692653", "28.0855"),
    ("P", 1, "30.973762", "30.973762"),
    ("S", 4, "31.97207069", "32.065"),
    ("Cl", 2, "34.96885271", "35.453"),
    ("Ar", 3, "39.96238312", "39.948"),
    ("K", 3, "38.9637069", "39.0983"),
    ("Ca", 6, "39.9625912", "40.078"),
    ("Sc", 1, "44.955912", "44.955912"),
    ("Ti", 5, "47.9479471", "47.867"),
    ("V", 2, "50.9439637", "50.9415"),
    ("Cr", 4, "51.9405119", "51.9961"),
    ("Mn", 1, "54.938045", "54.938045"),
    ("Fe", 4, "55.9349421", "55.845"),
    ("Co", 1, "58.933195", "58.933195"),
    ("Ni", 5, "57.9353479", "58.6934"),
    ("Cu", 2, "62.9296011", "63.546"),
    ("Zn", 5, "63.9291466", "65.409"),
    ("Ga", 2, "68.925581", "69.723"),
    ("Ge", 5, "73.9211782", "72.64"),
    ("As", 1, "74.9215964", "74.9216"),
    ("Se", 6, "79.9165218", "78.96"),
    ("Br", 2, "78.9183376", "79.904"),
    ("Kr", 6, "83.911507", "83.798"),
    ("Rb", 2, "84.9117893", "85.4678"),
    ("Sr", 4, "87.9056143", "87.62"),
    ("Y", 1, "88.9058479", "88.90585"),
    ("Zr", 5, "89.9047037", "91.224"),
    ("Nb", 1, "92.9063775", "92.9063775"),
    ("Mo", 7, "97.9054078", "95.94"),
    ("Tc", 1, "97.907216", "98.91"),
    ("Ru", 7, "101.9043495", "101.07"),
    ("Rh", 1, "102.905504", "102.905504"),
    ("Pd", 6, "105.903483", "106.42"),
    ("Ag", 2, "106.905093", "107.8682"),
    ("Cd", 8, "113.9033581", "112.411"),
    ("In", 2, "114.903878", "114.818"),
    ("Sn", 10, "119.9021966", "118.71"),
    ("Sb", 2, "120.903818", "121.76"),
    ("Te", 8, "129.9062228", "127.6"),
    ("I", 1, "126.904468", "126.90447"),
    ("Xe", 9, "131.9041545", "131.293"),
    ("Cs", 1, "132.9054519", "132.9054519"),
    ("Ba", 7, "137.905241", "137.327"),
    ("La", 2, "138.90547", "138.90547"),
    ("Ce", 4, "139.905434", "140.116"),
    ("Pr", 1, "140.907648", "140.907648"),
    ("Nd", 7, "141.907719", "144.242"),
    ("Pm", 1, "144.912744", "145"),
    ("Sm", 7, "151.919728", "150.36"),
    ("Eu", 2, "152.921226", "151.964"),
    ("Gd", 7, "157.924101", "157.25"),
    ("Tb", 1, "158.92535", "158.92535"),
    ("Dy", 7, "163.929171", "162.5"),
    ("Ho", 1, "164.930319", "164.930319"),
    ("Er", 6, "165.93029", "167.259"),
    ("Tm", 1, "168.934211", "168.934211"),
    ("Yb", 7, "173.9388581", "173.04"),
    ("Lu", 2, "174.9407679", "174.967"),
    ("Hf", 6, "179.9465488", "178.49"),
    ("Ta", 2, "180.94788", "180.94788"),
    ("W", 5, "183.9509326", "183.84"),
    ("Re", 2, "186.9557508", "186.207"),
    ("Os", 7, "191.961479", "190.23"),
    ("Ir", 2, "192.962924", "192.217"),
    ("Pt", 6, "194.964774", "195.084"),
    ("Au", 1, "196.966569", "196.966569"),
    ("Hg", 7, "201.970626", "200.59"),
    ("Tl", 2, "204.974412", "204.3833"),
    ("Pb", 4, "207.976636", "207.2"),
    ("Bi", 1, "208.9804", "208.9804"),
    ("Po", 1, "208.982416", "208.982416"),
    ("At", 1, "209.987131", "209.987131"),
    ("Rn", 1, "222.0175705", "222.0175705"),
    ("Fr", 1, "223.0197307", "223.0197307"),
    ("Ra", 1, "226.0254026", "226.0254026"),
    ("Ac", 1, "227.027747", "227.027747"),
    ("Th", 1, "232.03806", "232.03806"),
    ("Pa", 1, "231.0358789", "231.0358789"),
    ("U", 3, "238.0507826", "238.02891"),
    ("Np", 1, "237.0481673", "237.0481673"),
    ("Pu", 1, "244.064198", "244.064198"),
]

EXPECTED_ELEMENTS = 95
EXPECTED_ISOTOPES = 299

# Rows that must read exactly as given (mass, abundance as fraction), whatever
# the source says.  They pin the values the rest of the program and its tests
# rely on; where they differ from the rule-derived rows the difference is
# printed when the script runs.
OVERRIDES = {
    "H": [("1.007825032", "0.999885"), ("2.014101778", "0.000115")],
    "D": [("2.014101778", "1")],
    "He": [("3.01602931", "0.00000137"), ("4.00260325", "0.99999863")],
    "C": [("12.0", "0.9893"), ("13.00335484", "0.0107")],
    "N": [("14.00307401", "0.99632"), ("15.0001089", "0.00368")],
    "O": [("15.99491462", "0.99757"), ("16.9991315", "0.00038"), ("17.9991604", "0.00205")],
    "Si": [("27.97692653", "0.922297"), ("28.97649472", "0.046832"), ("29.97377022", "0.030872")],
    "S": [
        ("31.97207069", "0.9493"),
        ("32.9714585", "0.0076"),
        ("33.96786683", "0.0429"),
        ("35.96708088", "0.0002"),
    ],
    "Cl": [("34.96885271", "0.7578"), ("36.9659026", "0.2422")],
    "Br": [("78.9183376", "0.5069"), ("80.916291", "0.4931")],
    "Sn": [
        ("111.904821", "0.0097"),
        ("113.902782", "0.0066"),
        ("114.903346", "0.0034"),
        ("115.901744", "0.1454"),
        ("116.902954", "0.0768"),
        ("117.901606", "0.2422"),
        ("118.903309", "0.0859"),
        ("119.9021966", "0.3258"),
        ("121.9034401", "0.0463"),
        ("123.9052746", "0.0579"),
    ],
    "La": [("137.907107", "0.0009"), ("138.90547", "0.9991")],
    "Ta": [("179.947466", "0.00012"), ("180.94788", "0.99988")],
    "U": [("234.03805381", "0.000055"), ("235.0439231", "0.0072"), ("238.0507826", "0.992745")],
}

MASS_DIGITS = 10  # significant digits kept of a source mass
SUM_TOLERANCE = Decimal("0.000001")

DEBIAN_MASS_PY = "/usr/lib/python3/dist-packages/periodictable/mass.py"


def find_mass_py():
    # Locating a top-level package this way does not run its __init__.
    found = importlib.util.find_spec("periodictable")
    if found is not None and found.submodule_search_locations:
        for location in found.submodule_search_locations:
            candidate = os.path.join(location, "mass.py")
            if os.path.isfile(candidate):
                return candidate
    return DEBIAN_MASS_PY


def read_massdata(path):
    with open(path, encoding="iso-8859-15") as f:
        tree = ast.parse(f.read(), path)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(
            isinstance(t, ast.Name) and t.id == "massdata" for t in node.targets
        ):
            return ast.literal_eval(node.value)
    sys.exit(f"{path}: no massdata table found")


def strip_uncertainty(text):
    # "1.0078250321(4)" -> "1.0078250321"; "#" marks estimated values.
    return text.split("(")[0].rstrip("#").strip()


def load_natural_isotopes(path):
    """Symbol -> [(mass number, mass Decimal, abundance percent Decimal)]."""
    natural = {}
    for line in read_massdata(path).splitlines():
        if not line.strip():
            continue
        name, mass, percent, _average = line.split(",")
        _z, symbol, a = name.split("-")
        percent = strip_uncertainty(percent)
        if not percent or Decimal(percent) == 0:
            continue
        natural.setdefault(symbol, []).append(
            (int(a), Decimal(strip_uncertainty(mass)), Decimal(percent))
        )
    return natural


def decimal_text(value):
    """Plain decimal text without exponent or trailing zeros, with a decimal point."""
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0")
    if text.endswith("."):
        text += "0"
    elif "." not in text:
        text += ".0"
    return text


def round_significant(value, digits):
    exponent = value.adjusted() - digits + 1
    return value.quantize(Decimal(1).scaleb(exponent), rounding=ROUND_HALF_EVEN)


def derive_rows(symbol, count, mono, natural, mono_notes, sum_notes):
    if count == 1:
        return [(mono, "1")]
    isotopes = natural.get(symbol)
    if not isotopes:
        sys.exit(f"{symbol}: no naturally occurring isotopes in the source")
    if len(isotopes) != count:
        sys.exit(f"{symbol}: source has {len(isotopes)} natural isotopes, table wants {count}")
    isotopes = sorted(isotopes, key=lambda iso: iso[1])
    top = max(isotopes, key=lambda iso: iso[2])
    if sum(1 for iso in isotopes if iso[2] == top[2]) != 1:
        sys.exit(f"{symbol}: no single most abundant isotope")
    nearest = min(isotopes, key=lambda iso: abs(iso[1] - Decimal(mono)))
    if nearest is not top or abs(top[1] - Decimal(mono)) > Decimal("0.01"):
        sys.exit(f"{symbol}: monoisotopic mass {mono} is not that of {symbol}{top[0]}")

    rows = []
    for a, mass, percent in isotopes:
        if (a, mass) == top[:2]:
            mass_text = mono
            if round_significant(mass, MASS_DIGITS) != Decimal(mono):
                mono_notes.append(f"{symbol}{a}: {mono} (source {mass})")
        else:
            mass_text = decimal_text(round_significant(mass, MASS_DIGITS))
        rows.append((mass_text, decimal_text(percent.scaleb(-2))))

    # The published compositions are rounded and need not add up to exactly
    # 100 %.  Where they miss by more than the tolerance, the most abundant
    # isotope absorbs the remainder: its relative error stays the smallest and
    # the minor isotopes, which decide the shape of small peaks, stay as
    # published.
    total = sum(Decimal(ab) for _m, ab in rows)
    if abs(total - 1) > SUM_TOLERANCE:
        i = next(i for i, (m, _ab) in enumerate(rows) if m == mono)
        fixed = Decimal(rows[i][1]) + (1 - total)
        sum_notes.append(
            f"{symbol}: abundances sum to {total}; {symbol}{top[0]} adjusted "
            f"{rows[i][1]} -> {decimal_text(fixed)}"
        )
        rows[i] = (rows[i][0], decimal_text(fixed))
    return rows


def check_group(symbol, count, mono, rows):
    if len(rows) != count:
        sys.exit(f"{symbol}: {len(rows)} isotope rows, table wants {count}")
    masses = [Decimal(m) for m, _ab in rows]
    if any(b <= a for a, b in zip(masses, masses[1:])):
        sys.exit(f"{symbol}: isotope masses not strictly ascending")
    abundances = [Decimal(ab) for _m, ab in rows]
    if any(ab <= 0 for ab in abundances):
        sys.exit(f"{symbol}: non-positive abundance")
    top = max(range(count), key=lambda i: abundances[i])
    if rows[top][0] != mono:
        sys.exit(f"{symbol}: most abundant isotope mass {rows[top][0]} != monoisotopic {mono}")
    total = sum(abundances)
    if abs(total - 1) > SUM_TOLERANCE:
        sys.exit(f"{symbol}: abundances sum to {total}")


def isotope_label(symbol, mass_text):
    if symbol == "D":
        return "D"
    return f"{symbol}-{round(Decimal(mass_text))}"


def float_literal(text):
    return decimal_text(Decimal(text)) + "f"


def render(groups):
    out = [
        "// Generated by tools/generate_element_tables.py; do not edit by hand.",
        '#include "ElementTables.h"',
        "",
        "ElementEntry g_elements[kElementCount] = {",
    ]
    for symbol, count, mono, average in ELEMENTS:
        out.append(f'    {{"{symbol}", {count}, nullptr, {mono}, {float_literal(average)}}},')
    out += ["};", "", "const IsotopeEntry g_isotopes[kIsotopeCount] = {"]
    lines = []
    for (symbol, count, _mono, _average), rows in zip(ELEMENTS, groups):
        for mass, abundance in rows:
            code = f"    {{{mass}, {float_literal(abundance)}}},"
            lines.append((code, isotope_label(symbol, mass)))
    # Comments aligned in one column, as clang-format would leave them.
    width = max(len(code) for code, _label in lines)
    out += [f"{code.ljust(width)}  // {label}" for code, label in lines]
    out += ["};", ""]
    return "\n".join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--mass-py", default=None, help="periodictable/mass.py to read")
    parser.add_argument(
        "--output", default=os.path.join(here, os.pardir, "chem", "ElementTables.cpp")
    )
    args = parser.parse_args()

    if len(ELEMENTS) != EXPECTED_ELEMENTS:
        sys.exit(f"{len(ELEMENTS)} element rows, expected {EXPECTED_ELEMENTS}")
    if len({e[0] for e in ELEMENTS}) != len(ELEMENTS):
        sys.exit("duplicate element symbol")
    if set(OVERRIDES) - {e[0] for e in ELEMENTS}:
        sys.exit("override for an unknown element")

    mass_py = args.mass_py or find_mass_py()
    natural = load_natural_isotopes(mass_py)

    mono_notes = []  # most abundant isotopes whose source mass differs from the element table
    sum_notes = []  # abundance adjustments
    overridden = []  # fixed rows that differ from the rule-derived ones
    groups = []
    for symbol, count, mono, _average in ELEMENTS:
        rows = derive_rows(symbol, count, mono, natural, mono_notes, sum_notes)
        if symbol in OVERRIDES:
            fixed = OVERRIDES[symbol]
            if len(fixed) != len(rows):
                sys.exit(f"{symbol}: override has {len(fixed)} rows, source {len(rows)}")
            for (m, ab), (fm, fab) in zip(rows, fixed):
                if Decimal(m) != Decimal(fm) or Decimal(ab) != Decimal(fab):
                    overridden.append(f"{symbol}: {m}, {ab} -> {fm}, {fab}")
            rows = list(fixed)
        check_group(symbol, count, mono, rows)
        groups.append(rows)

    total = sum(len(rows) for rows in groups)
    if total != EXPECTED_ISOTOPES:
        sys.exit(f"{total} isotope rows, expected {EXPECTED_ISOTOPES}")

    with open(args.output, "w", encoding="ascii", newline="\n") as f:
        f.write(render(groups))

    print(f"source: {mass_py}")
    print(f"wrote {os.path.normpath(args.output)}: {len(ELEMENTS)} elements, {total} isotopes")
    report = [
        ("abundance adjustments", sum_notes),
        ("monoisotopic masses differing from the source", mono_notes),
        ("fixed rows differing from the source", overridden),
    ]
    for title, lines in report:
        print(f"{title}: {len(lines) or 'none'}")
        for line in lines:
            print("  " + line)


if __name__ == "__main__":
    main()
