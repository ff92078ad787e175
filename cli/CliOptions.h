// The command line of tarnwick-cli:
//   tarnwick-cli [--limit NUMBER] [--format report|copy|json|csv] [--charge Z [--adduct TEXT]]
//                [--strict] [--spectrum FILE] [--table FILE.pdf] [--jobs N] [FORMULA ...]
#pragma once

#include <string>
#include <vector>

enum class OutputFormat { Report, Copy, Json, Csv };

// The spectrum file's kind, by its extension.
enum class SpectrumFormat { None, Svg, Png, Pdf };

struct CliOptions {
    std::string limit = "0.000001";
    OutputFormat format = OutputFormat::Report;
    int charge = 0;      // the ion's; 0: the molecule
    std::string adduct;  // the ion's adduct with its sign; empty: by the charge's polarity
    std::vector<std::string> formulas;  // none: one formula per line of standard input
    std::string spectrumPath;           // where the spectrum page goes; empty: nowhere
    SpectrumFormat spectrumFormat = SpectrumFormat::None;
    std::string tablePath;  // where the printed table goes (a PDF file); empty: nowhere
    bool strict = false;    // a formula with ignored text is refused
    int jobs = 0;           // formulas calculated at once; 0: one per processor available
    bool help = false;
    bool version = false;
    std::string error;  // set for a usage error
};

// "--" ends the options, so a formula may begin with a dash; "--name=value" also works.
// A limit must be a finite number that the intensity threshold can hold; an adduct needs a
// non-zero charge, and an ion has no spectrum or table file.
CliOptions ParseCliOptions(const std::vector<std::string>& args);

extern const char* const kCliUsage;
