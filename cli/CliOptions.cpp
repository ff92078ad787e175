// Reading tarnwick-cli's command line.
#include "cli/CliOptions.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/AsciiNumber.h"

// Turns the argument list into a CliOptions in one pass from left to right, then checks the rules
// that involve several options at once. Each small helper judges one value, and ParseCliOptions
// puts the first failure into error, which ends the pass and skips the later checks. The other
// fields may then be only partly filled, so error has to be looked at before they are used. A new
// option needs its place in the list of known names, a branch for its value and its lines in this
// usage text.
const char* const kCliUsage =
    "Usage: tarnwick-cli [--limit NUMBER] [--format report|copy|json|csv]\n"
    "                    [--charge Z [--adduct TEXT]] [--strict] [--spectrum FILE]\n"
    "                    [--table FILE.pdf] [--jobs N] [FORMULA ...]\n"
    "Calculates each FORMULA, or each line of standard input when none is given, as the\n"
    "Calculate button of Tarnwick does, and writes the results to standard output.\n"
    "\n"
    "  --limit NUMBER   the intensity limit, as typed in the window (default 0.000001)\n"
    "  --format FORMAT  report: the text report that SaveAs writes (the default)\n"
    "                   copy: the tab-separated text that Copy puts on the clipboard\n"
    "                   json: one JSON object per formula, one per line\n"
    "                   csv: per formula a header line mass,intensity (mz,mass,intensity\n"
    "                   for an ion) and a line per peak\n"
    "  --charge Z       the ion of charge Z instead of the molecule (negative: an anion),\n"
    "                   its peaks at m/z; 0 is the molecule\n"
    "  --adduct TEXT    what the ion gains (+) or loses (-) per charge: +H (the default\n"
    "                   for Z > 0), -H (for Z < 0), +Na, +K, +NH4, +Cl, +HCOO or any formula\n"
    "  --strict         refuse a formula with text the calculation ignores (unknown\n"
    "                   symbols, stray characters); it is named on standard error\n"
    "  --spectrum FILE  also write the spectrum page of the one FORMULA given, as the window\n"
    "                   makes it, to FILE: SVG or PNG by its extension .svg or .png, or PDF\n"
    "                   (.pdf) as Print makes it; the --format output still goes to\n"
    "                   standard output\n"
    "  --table FILE.pdf also print the result table of the one FORMULA given, as Print\n"
    "                   Table prints it with the print settings a first start has, to the\n"
    "                   PDF file FILE.pdf\n"
    "  --jobs N         calculate N formulas at once (default: one per processor this\n"
    "                   process may use); the output is the same, in the same order\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "  --               end of options: what follows are formulas, even with a dash\n"
    "\n"
    "Exit status: 0 when every formula was accepted, 1 when any was refused (or its\n"
    "pattern had too many peaks), 2 for a usage error, 3 when the spectrum or table file\n"
    "could not be written, 4 when standard output could not be written. Messages go to\n"
    "standard error as \"Caption: text\".\n";

namespace {

// The whole text, blanks aside, is one number the float threshold can hold.
bool IsFiniteLimit(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    const size_t end = text.find_last_not_of(" \t");
    // Blank or empty text has to leave here: substr with begin at npos would throw.
    if (begin == std::string::npos) {
        return false;
    }
    const std::string number = text.substr(begin, end - begin + 1);
    size_t used = 0;
    const double value = AsciiToDouble(number, used);
    // The whole text must be consumed, so "5x" fails. The range test is on the magnitude: "1e39"
    // is a finite double but lies above FLT_MAX, about 3.4e38, and is refused.
    return used == number.size() && std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

// Both names lead to one file, through "./", "..", or a symbolic link.
bool SameFile(const std::string& a, const std::string& b) {
    // An empty b is an option that was not given, so there is nothing to collide with.
    if (b.empty()) {
        return false;
    }
    std::error_code errorA;
    std::error_code errorB;
    // weakly_canonical resolves the part of the path that exists and keeps the rest as written, so
    // output files not yet created can be compared too.
    const auto resolved = [](const std::string& path, std::error_code& error) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error)
            .lexically_normal();
    };
    const std::filesystem::path pathA = resolved(a, errorA);
    const std::filesystem::path pathB = resolved(b, errorB);
    // When either path cannot be resolved, the names are compared as typed.
    return errorA || errorB ? a == b : pathA == pathB;
}

// A whole decimal integer with an optional sign that an int holds: "2", "+2", "-1".
bool ParseCharge(const std::string& text, int& charge) {
    const char* begin = text.data();
    const char* const end = begin + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is skipped here. A lone "+" and
    // "+-1" keep theirs and are then refused by from_chars.
    if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') {
        ++begin;
    }
    const std::from_chars_result read = std::from_chars(begin, end, charge);
    // An empty text, a number too large for int and trailing text as in "2x" all fail. For "2x"
    // charge has already become 2, so it means something only when the result is true.
    return begin != end && read.ec == std::errc() && read.ptr == end;
}

// A count of threads written in decimal digits, 1 to 4096; 0 for anything else.
int ParseJobs(const std::string& text) {
    // At most four digits reach stoi, so it cannot overflow or throw. "4097" passes this test and
    // is turned into 0 below, while "00001" is refused for its length.
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const int jobs = std::stoi(text);
    return jobs <= 4096 ? jobs : 0;
}

// Names must match exactly, in lower case; on false, format keeps its former value.
bool ParseFormat(const std::string& text, OutputFormat& format) {
    if (text == "report") {
        format = OutputFormat::Report;
    } else if (text == "copy") {
        format = OutputFormat::Copy;
    } else if (text == "json") {
        format = OutputFormat::Json;
    } else if (text == "csv") {
        format = OutputFormat::Csv;
    } else {
        return false;
    }
    return true;
}

// ".svg", ".png" or ".pdf" at the end of the name, in any case.
SpectrumFormat SpectrumFormatOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
    for (char& c : extension) {
        // The cast to unsigned char matters because tolower is undefined for the negative values
        // that bytes of a non-ASCII name can have.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (extension == "svg") {
        return SpectrumFormat::Svg;
    }
    if (extension == "png") {
        return SpectrumFormat::Png;
    }
    if (extension == "pdf") {
        return SpectrumFormat::Pdf;
    }
    return SpectrumFormat::None;
}

}  // namespace

// Formulas accumulate in the order given, while a repeated option overwrites its earlier value.
// --help and --version do not end the pass, so a bad argument after them still sets error.
CliOptions ParseCliOptions(const std::vector<std::string>& args) {
    CliOptions options;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size() && options.error.empty(); ++i) {
        const std::string& arg = args[i];
        // An empty argument counts as a formula. One with a leading dash, such as "-H2O", is read
        // as an option unless "--" came before it.
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            options.formulas.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first equals sign splits, so "--format=json" gives "--format" and "json".
        // Without one, find returns npos and substr takes the whole argument.
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (name == "--help" || name == "--version" || name == "--strict") {
            (name == "--help"      ? options.help
             : name == "--version" ? options.version
                                   : options.strict) = true;
            continue;
        }
        // Unknown names are refused before a value is fetched, so they are not reported as lacking
        // one. This also leaves --format as the only name that can reach the last branch below.
        if (name != "--limit" && name != "--format" && name != "--spectrum" && name != "--table" &&
            name != "--charge" && name != "--adduct" && name != "--jobs") {
            options.error = "unknown option " + arg;
            break;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is consumed whatever it starts with, which is what lets "--charge
            // -1" work.
            value = args[++i];
        } else {
            options.error = name + " needs a value";
            break;
        }
        if (name == "--limit") {
            // The limit stays text, blanks included, because the calculation takes it as text; the
            // number parsed in the check is dropped.
            options.limit = value;
            if (!IsFiniteLimit(value)) {
                options.error = "the intensity limit must be a finite number: " + value;
            }
        } else if (name == "--spectrum") {
            options.spectrumPath = value;
            options.spectrumFormat = SpectrumFormatOf(value);
            if (options.spectrumFormat == SpectrumFormat::None) {
                options.error = "unknown spectrum file type " + value + " (.svg, .png or .pdf)";
            }
        } else if (name == "--jobs") {
            options.jobs = ParseJobs(value);
            if (options.jobs == 0) {
                options.error = "--jobs needs a whole number from 1 to 4096: " + value;
            }
        } else if (name == "--table") {
            options.tablePath = value;
            if (SpectrumFormatOf(value) != SpectrumFormat::Pdf) {
                options.error = "the table is printed to a PDF file: " + value + " (.pdf)";
            }
        } else if (name == "--charge") {
            if (!ParseCharge(value, options.charge)) {
                options.error = "the charge must be a whole number: " + value;
            }
        } else if (name == "--adduct") {
            options.adduct = value;
            // An empty adduct in CliOptions means the default for the charge's polarity, so an
            // empty value typed by the user must be refused here.
            if (value.empty()) {
                options.error = "--adduct needs a formula";
            }
        } else if (!ParseFormat(value, options.format)) {
            options.error = "unknown format " + value;
        }
    }
    // Having no formula fails as well as having several, so these files cannot be combined with
    // formulas from standard input. Help and version need no formula and are exempt.
    if (options.error.empty() && !options.help && !options.version &&
        options.formulas.size() != 1) {
        if (!options.spectrumPath.empty()) {
            options.error = "--spectrum needs exactly one FORMULA";
        } else if (!options.tablePath.empty()) {
            options.error = "--table needs exactly one FORMULA";
        }
    }
    // Checked after the pass so that --adduct may stand before --charge. An explicit "--charge 0"
    // is refused just like a missing one.
    if (options.error.empty() && !options.adduct.empty() && options.charge == 0) {
        options.error = "--adduct needs a --charge other than 0";
    }
    if (options.error.empty() && options.charge != 0 &&
        (!options.spectrumPath.empty() || !options.tablePath.empty())) {
        options.error = "--spectrum and --table draw the molecule: not with --charge";
    }
    // Both files would go to one place, for example with "out.pdf" and "./out.pdf", and the later
    // would replace the earlier.
    if (options.error.empty() && !options.tablePath.empty() &&
        SameFile(options.tablePath, options.spectrumPath)) {
        options.error = "--table and --spectrum name the same file " + options.tablePath;
    }
    return options;
}
