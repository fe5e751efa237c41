// Which code may reach into the main window. The window's header pulls in every control; a
// subsystem that includes it can only be tested with a whole window built, and every change
// to a tab can break it. The files that still do are listed here: the list may only get
// shorter, and a file that starts doing it fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>

namespace {

const QString kSourceRoot = QStringLiteral(SOURCE_DIR "/src");

// The files outside src/app/ that still include the main window's header. Take a file out of
// the list once it no longer needs the window; never add one: give the new code a struct of
// what it needs and a reader that fills it from the controls in src/app/ or a wiring file that
// is already listed.
const QSet<QString> kFilesThatIncludeTheWindow = {
    "dos/dosbox_setup.cpp",
    "dos/dosbox_setup_wiring.cpp",
    "engines/engines_wiring.cpp",
    "engines/found_list_view.cpp",
    "games/game_selection.cpp",
    "games/game_selection_wiring.cpp",
    "launch/command_line_view.cpp",
    "launch/level_browser.cpp",
    "launch/level_browser_wiring.cpp",
    "launch/level_drop.cpp",
    "launch/level_drop_wiring.cpp",
    "launch/recent_folders_menu.cpp",
    "launch/response_wiring.cpp",
    "multiplayer/multiplayer_wiring.cpp",
    "multiplayer/network_endpoint.cpp",
    "multiplayer/player_profile.cpp",
    "multiplayer/player_startup.cpp",
    "options/demo_prompts.cpp",
    "options/option_switches.cpp",
    "options/option_wiring.cpp",
    "settings/game_data_setting.cpp",
    "settings/game_location_setup.cpp",
    "settings/legacy_cleanup.cpp",
    "settings/setup_wiring.cpp",
    "viewer/about_links.cpp",
    "viewer/help_wiring.cpp",
    "viewer/manual.cpp",
    "viewer/text_viewer.cpp",
};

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

TEST(WindowBoundary, OnlyTheListedFilesOutsideTheAppIncludeTheWindow) {
    const std::map<QString, QStringList> files = projectIncludes();
    ASSERT_TRUE(files.count("app/frmd2fe.h"))
        << "the sources were not found below " << kSourceRoot.toStdString();
    QSet<QString> including;
    for (const auto& [path, included] : files)
        if (folderOf(path) != "app" && included.contains("app/frmd2fe.h")) including << path;

    for (const QString& path : including)
        EXPECT_TRUE(kFilesThatIncludeTheWindow.contains(path))
            << path.toStdString()
            << " includes app/frmd2fe.h: read the controls into a struct in the window's own "
               "code, and hand the struct on";
    for (const QString& path : kFilesThatIncludeTheWindow)
        EXPECT_TRUE(including.contains(path))
            << path.toStdString()
            << " no longer includes app/frmd2fe.h (or is gone): take it out of the list";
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
