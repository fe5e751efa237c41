/*
 * Checks the order in which findManual looks, in a temporary folder laid out like an install: bin
 * for the program and share/tarvolin for the data.
 */
#include "viewer/manual_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(ManualLocation, BesideTheProgramComesFirstThenTheInstalledDataFolder) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath("bin");
    QDir().mkpath(bin);

    touch(prefix.filePath("share/tarvolin/manual.txt"));
    EXPECT_EQ(findManual(bin), prefix.filePath("share/tarvolin/manual.txt"));

    // The installed copy stays, so finding this one shows which place wins.
    touch(bin + "/manual.txt");
    EXPECT_EQ(findManual(bin), bin + "/manual.txt");
}

}  // namespace
