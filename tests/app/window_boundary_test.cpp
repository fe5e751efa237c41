// Which code may reach into the main window, and which way the folders point. The window's
// header pulls in every control; a subsystem that included it could only be tested with a
// whole window built, and every change to a tab could break it. Code outside src/app/ takes
// plain structs of what the user chose, filled by the readers in src/app/ (run_readers.h), and
// the window's effects through the small interfaces the window implements (RunWindow).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>
#include <utility>

namespace {

const QString kSourceRoot = QStringLiteral(SOURCE_DIR "/src");

// Every source file below src/, by its path from there, with the headers it includes by the
// project's own include form ("folder/name.h").
std::map<QString, QStringList> projectIncludes() {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    std::map<QString, QStringList> files;
    QDirIterator it(kSourceRoot, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    const QDir root(kSourceRoot);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "can not read " << path.toStdString();
            continue;
        }
        QStringList& included = files[root.relativeFilePath(path)];
        for (const QRegularExpressionMatch& m : include.globalMatch(QString::fromUtf8(f.readAll())))
            included << m.captured(1);
    }
    return files;
}

QString folderOf(const QString& path) { return path.section(u'/', 0, 0); }

TEST(WindowBoundary, NothingOutsideTheAppIncludesItsHeaders) {
    const std::map<QString, QStringList> files = projectIncludes();
    ASSERT_TRUE(files.count("app/frmd2fe.h"))
        << "the sources were not found below " << kSourceRoot.toStdString();
    for (const auto& [path, included] : files) {
        if (folderOf(path) == "app") continue;
        for (const QString& header : included)
            EXPECT_NE(folderOf(header), "app")
                << path.toStdString() << " includes " << header.toStdString()
                << ": read the controls into a struct in src/app/ and hand the struct on";
    }
}

// Folders include each other one way: the window uses the subsystems, the subsystems use
// the platform. The DOS starts and the network runs still share their network link both
// ways; that pair may go, no other may come.
TEST(WindowBoundary, NoTwoFoldersIncludeEachOther) {
    const std::map<QString, QStringList> files = projectIncludes();
    std::set<std::pair<QString, QString>> uses;
    for (const auto& [path, included] : files)
        for (const QString& header : included)
            if (folderOf(header) != folderOf(path)) uses.insert({folderOf(path), folderOf(header)});
    const std::set<std::pair<QString, QString>> known = {{"dos", "multiplayer"}};
    for (const auto& [from, to] : uses) {
        if (from > to || !uses.count({to, from})) continue;
        EXPECT_TRUE(known.count({from, to}))
            << from.toStdString() << "/ and " << to.toStdString() << "/ include each other";
    }
    for (const auto& [a, b] : known)
        EXPECT_TRUE(uses.count({a, b}) && uses.count({b, a}))
            << a.toStdString() << "/ and " << b.toStdString()
            << "/ no longer include each other: take the pair out of the list";
}

// The launcher state and the lazy tab controls are used on both sides of the boundary: they
// include nothing of the window or of the subsystems.
TEST(WindowBoundary, SharedGroundIncludesNoWindowNorSubsystem) {
    const std::map<QString, QStringList> files = projectIncludes();
    int shared = 0;
    for (const auto& [path, included] : files) {
        if (folderOf(path) != "shared") continue;
        ++shared;
        for (const QString& header : included)
            EXPECT_EQ(folderOf(header), "shared")
                << path.toStdString() << " includes " << header.toStdString();
    }
    EXPECT_GE(shared, 2) << "src/shared/ was not found";
}

}  // namespace
