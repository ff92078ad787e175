// The profile store: in memory, and in a real settings file.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/CProfileStore.h"
#include "platform/CWinApp.h"

namespace {

TEST(ProfileStore, WithoutALocationKeepsValuesInMemoryOnly) {
    CProfileStore store;
    // Nothing is stored yet, so the caller's default comes back; the same calls return the written
    // values further down.
    EXPECT_EQ(store.GetString("ISO", "Formula", "C6H6"), "C6H6");
    EXPECT_EQ(store.GetInt("ISO", "Count", 7), 7);
    EXPECT_TRUE(store.WriteString("ISO", "Formula", "H2O"));
    EXPECT_TRUE(store.WriteInt("ISO", "Count", -3));
    EXPECT_EQ(store.GetString("ISO", "Formula", "C6H6"), "H2O");
    EXPECT_EQ(store.GetInt("ISO", "Count", 7), -3);
    EXPECT_EQ(store.GetString("Other", "Formula", "x"), "x") << "sections are apart";
}

TEST(ProfileStore, FileValuesOutliveTheStore) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("p.ini").toStdString();
    {
        // This store is gone before the second one opens the path, so what the second reads can
        // only come from the file.
        CProfileStore store;
        store.UseFile(path);
        // An unquoted comma in an INI value reads back as a list, so the text returns whole only
        // if it was quoted; the last two bytes are one UTF-8 character.
        EXPECT_TRUE(store.WriteString("ISO", "Formula", "C6H5O.5HCl, \xC3\xA9"));
        EXPECT_TRUE(store.WriteInt("Spectrum Globals", "Header Font Size", 12));
    }
    CProfileStore store;
    store.UseFile(path);
    EXPECT_EQ(store.GetString("ISO", "Formula", ""), "C6H5O.5HCl, \xC3\xA9");
    EXPECT_EQ(store.GetInt("Spectrum Globals", "Header Font Size", 0), 12);
}

TEST(ProfileStore, ValuesThatAreNotPlainTextReadAsTheDefault) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ini");
    {
        // QSettings writes its changes at the latest when it is destroyed, so this block has to
        // end before the store opens the file.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("ISO/Formula", QStringList{"C6H6", "H2O"});
        ini.setValue("ISO/Size", "twelve");
        ini.setValue("ISO/Blob", QByteArray("\x01\x02", 2));
    }
    CProfileStore store;
    store.UseFile(path.toStdString());
    EXPECT_EQ(store.GetString("ISO", "Formula", "C6H6"), "C6H6");
    EXPECT_EQ(store.GetString("ISO", "Blob", "none"), "none");
    // Text that is no number gives the caller's 10, not the 0 of a failed conversion.
    EXPECT_EQ(store.GetInt("ISO", "Size", 10), 10);
}

TEST(ProfileStore, AFileThatCannotBeWrittenFailsTheWriteOnly) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where a folder would have to be
    CProfileStore store;
    // The path runs through a plain file, so neither the folder nor p.ini can be created.
    store.UseFile(dir.filePath("blocker/p.ini").toStdString());
    EXPECT_FALSE(store.WriteString("ISO", "Formula", "H2O"));
    EXPECT_EQ(store.GetString("ISO", "Missing", "d"), "d");
}

TEST(WinApp, IsReachableWhileItLives) {
    // Holds only while no other CWinApp is alive in the process.
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app("tarnwick-test");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(app.AppName(), "tarnwick-test");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

}  // namespace
