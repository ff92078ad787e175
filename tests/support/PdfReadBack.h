// Reading a printed PDF back with poppler's tools: its page count and title, its text, and
// its words with their boxes.
#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "tests/support/ProcessRun.h"

inline std::string ToolOutput(const QString& program, const QStringList& args) {
    const ProcessResult result = RunProgram(program, args);
    EXPECT_EQ(result.status, 0) << program.toStdString();
    return result.out;
}

inline int PdfPages(const QString& path) {
    const QString info = QString::fromStdString(ToolOutput("pdfinfo", {path}));
    const QRegularExpressionMatch match = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// One page's text (page 0: all of them), line by line as laid out on the page.
inline std::string PdfText(const QString& path, int page = 0) {
    QStringList args{"-layout"};
    if (page > 0) {
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    }
    return ToolOutput("pdftotext", args << path << "-");
}

// Runs of blanks become one, so text compares whatever the layout's spacing.
inline std::string Squeezed(const std::string& text) {
    return QString::fromStdString(text).simplified().toStdString();
}

struct PdfWord {
    std::string text;
    int page = 0;                                   // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the top left
    double Height() const { return yMax - yMin; }
};

struct PdfWords {
    double pageWidth = 0;
    double pageHeight = 0;
    std::vector<PdfWord> words;

    // The first word with this text on a page (0: any), or null.
    const PdfWord* Find(const std::string& text, int page = 0) const {
        for (const PdfWord& word : words) {
            if (word.text == text && (page == 0 || word.page == page)) {
                return &word;
            }
        }
        return nullptr;
    }
    int Count(const std::string& text) const {
        int count = 0;
        for (const PdfWord& word : words) {
            count += word.text == text ? 1 : 0;
        }
        return count;
    }
};

inline PdfWords ReadPdfWords(const QString& path) {
    const QString html = QString::fromStdString(ToolOutput("pdftotext", {"-bbox", path, "-"}));
    PdfWords result;
    static const QRegularExpression pageTag(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
        "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    int page = 0;
    for (const QRegularExpressionMatch& match : pageTag.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            ++page;
            result.pageWidth = match.captured(1).toDouble();
            result.pageHeight = match.captured(2).toDouble();
            continue;
        }
        result.words.push_back({match.captured(7).toStdString(), page, match.captured(3).toDouble(),
                                match.captured(4).toDouble(), match.captured(5).toDouble(),
                                match.captured(6).toDouble()});
    }
    return result;
}
