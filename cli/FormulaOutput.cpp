// One formula's output for tarnwick-cli.
#include "cli/FormulaOutput.h"

#include <nlohmann/json.hpp>

#include "cli/CsvOutput.h"

namespace {

// Calculates one formula and turns the library's result into text for standard output and standard
// error, writing to neither itself. CalculateForOutput gathers the messages, settles whether the
// formula is accepted and fills the output for the chosen format. JSON comes last, so that a
// formula too long for the library still gets its line. Nothing is kept here between calls, which
// suits the batch, where several threads call it at once.
std::string MessageLine(const std::string& caption, const std::string& text) {
    return caption + ": " + text + "\n";
}

}  // namespace

std::string JsonResult(const tarnwick::Result& result, bool accepted, const std::string& message) {
    nlohmann::ordered_json json;
    const bool ion = result.charge != 0;
    json["formula"] = result.formula;
    if (ion) {
        json["charge"] = result.charge;
        json["adduct"] = result.adduct;
    }
    json["accepted"] = accepted;
    if (accepted) {
        json["normalised"] = result.normalised;
        json["hill"] = result.hill;
        if (ion) {
            json["ion"] = result.ion;
        }
        json["monoisotopic"] = result.monoisotopic;
        json["average"] = result.average;
        nlohmann::ordered_json& percent = json["percent"] = nlohmann::ordered_json::object();
        for (const tarnwick::ElementPercent& element : result.percent) {
            percent[element.symbol] = element.percent;
        }
        // ordered_json keeps its members in a vector, so adding this key may move them: percent
        // must not be used from here on, nor peaks once "ignored" is added.
        nlohmann::ordered_json& peaks = json["peaks"] = nlohmann::ordered_json::array();
        for (const tarnwick::Peak& peak : result.peaks) {
            nlohmann::ordered_json& entry = peaks.emplace_back();
            entry["mass"] = peak.mass;
            if (ion) {
                entry["mz"] = peak.mz;
            }
            entry["intensity"] = peak.intensity;
        }
    } else {
        json["message"] = message;
    }
    json["ignored"] = result.ignored;
    // Typed bytes that are not UTF-8 are shown as replacement characters.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

FormulaOutput CalculateForOutput(const std::string& formula, const CliOptions& options) {
    FormulaOutput output;
    std::string why;
    // The length is counted in bytes: 1024 pass and 1025 are refused. The formula is copied into
    // the result so that the JSON line can still name it.
    if (formula.size() > kMaxFormulaLength) {
        output.result.formula = formula;
        why = "Enter no more than " + std::to_string(kMaxFormulaLength) + " characters.";
        output.err = MessageLine("Formula Error", why);
    } else {
        output.result =
            tarnwick::Calculate(formula, options.limit, {options.charge, options.adduct});
        const tarnwick::Result& result = output.result;
        for (const tarnwick::Message& message : result.messages) {
            output.err += MessageLine(message.caption, message.text);
        }
        std::string ignored;
        for (const std::string& piece : result.ignored) {
            ignored += (ignored.empty() ? "" : ", ") + piece;
        }
        if (!ignored.empty()) {
            output.err += "Ignored: " + ignored + "\n";
        }
        // Under --strict this can be false while result.accepted stays true; the reason for JSON
        // then names the ignored text instead of a message.
        output.accepted = result.accepted && !(options.strict && !result.ignored.empty());
        if (result.accepted && !output.accepted) {
            why = "Ignored: " + ignored;
        } else if (!result.accepted && !result.messages.empty()) {
            why = result.messages.back().text;
        }
        // The mass test keeps this line away from an accepted result that has no mass at all.
        if (result.accepted && result.peaks.empty() && result.monoisotopic > 0.0) {
            output.err += "No peak above the intensity limit\n";
        }
        switch (options.format) {
            case OutputFormat::Report:
                output.out = result.report;
                break;
            case OutputFormat::Copy:
                output.out = result.copy;
                break;
            case OutputFormat::Csv:
                // A refused formula gives no CSV, not even a header, while report and copy text
                // are passed on as the library made them.
                output.out = output.accepted ? CsvTable(result) : "";
                break;
            case OutputFormat::Json:
                break;
        }
    }
    if (options.format == OutputFormat::Json) {
        output.out = JsonResult(output.result, output.accepted, why) + '\n';
    }
    return output;
}
