// File names made from typed text: what they become, and that the file system takes each
// with the extension a Save dialog adds.
#include "platform/SafeFileName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace {

TEST(SafeFileName, ReplacesWhatNoNameHoldsAndCutsToFit) {
    const std::string e = "\xC3\xA9";  // one character, two bytes
    struct Case {
        std::string text;
        std::string name;
    };
    const Case cases[] = {
        {"iso distribution of (CH3)3COH", "iso distribution of (CH3)3COH"},
        {"iso distribution of C6H5/OH", "iso distribution of C6H5_OH"},
        {"a\\b:c*d?e\"f<g>h|i\tj\x7Fk", "a_b_c_d_e_f_g_h_i_j_k"},
        {"C" + e + "\xFF\xC3(\xE0\x80\x80)", "C" + e + "__(___)"},  // not UTF-8: one '_' a byte
        {std::string(300, 'C'), std::string(251, 'C')},             // room for ".txt"
        {"CuSO4.5H2O" + std::string(300, 'H'), "CuSO4.5H2O" + std::string(245, 'H')},
        {std::string(250, 'C') + e + e, std::string(250, 'C')},  // whole characters only
        {std::string(249, 'C') + e + e, std::string(249, 'C') + e},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const std::string name = SafeFileName(c.text, "txt");
        EXPECT_EQ(name, c.name);
        const std::string saved = name.find('.') == std::string::npos ? name + ".txt" : name;
        QFile file(QDir(dir.path()).filePath(QString::fromStdString(saved)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    }
}

}  // namespace
