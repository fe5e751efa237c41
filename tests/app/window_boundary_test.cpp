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
#include <functional>
#include <initializer_list>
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

// The part of the window a source belongs to: the view folder below src/app/ ("app/setup_tab"),
// or for any other source its folder below src/ ("app" for the window's shell).
QString unitOf(const QString& path) {
    const QStringList parts = path.split(u'/');
    if (parts.size() > 2 && parts[0] == u"app") return parts[0] + u'/' + parts[1];
    return parts[0];
}

// Which folders below src/ each folder includes, and one file and header that make each step.
// The window's views count as the window: they use its shell, which builds them.
using FolderGraph = std::map<QString, std::map<QString, QString>>;

FolderGraph folderGraph(const std::map<QString, QStringList>& files) {
    FolderGraph uses;
    for (const auto& [path, included] : files)
        for (const QString& header : included)
            if (folderOf(header) != folderOf(path))
                uses[folderOf(path)].emplace(folderOf(header), path + " includes " + header);
    return uses;
}

// A cycle of the graph as its folders in order (the first again at the end), or none.
QStringList findCycle(const FolderGraph& uses) {
    std::map<QString, int> state;  // 1: on the current path, 2: done
    QStringList path;
    QStringList cycle;
    std::function<bool(const QString&)> visit = [&](const QString& from) {
        state[from] = 1;
        path << from;
        if (const auto it = uses.find(from); it != uses.end())
            for (const auto& [to, why] : it->second) {
                if (state[to] == 1) {
                    cycle = path.mid(path.indexOf(to));
                    cycle << to;
                    return true;
                }
                if (state[to] == 0 && visit(to)) return true;
            }
        path.removeLast();
        state[from] = 2;
        return false;
    };
    for (const auto& [from, to] : uses)
        if (state[from] == 0 && visit(from)) return cycle;
    return {};
}

QString describeCycle(const FolderGraph& uses, const QStringList& cycle) {
    QString text = cycle.join(QStringLiteral(" -> "));
    for (qsizetype i = 0; i + 1 < cycle.size(); ++i)
        text += QStringLiteral("\n  ") + uses.at(cycle[i]).at(cycle[i + 1]);
    return text;
}

// Folders include each other one way: the window uses the subsystems, the subsystems use
// the platform. No circle of folders, of any length: a folder that needed one that needs it
// back could only be changed and tested with the other.
TEST(WindowBoundary, NoFoldersIncludeEachOtherInACircle) {
    const FolderGraph uses = folderGraph(projectIncludes());
    ASSERT_TRUE(uses.count("app"))
        << "the sources were not found below " << kSourceRoot.toStdString();
    const QStringList cycle = findCycle(uses);
    EXPECT_TRUE(cycle.isEmpty()) << "folders include each other in a circle: "
                                 << describeCycle(uses, cycle).toStdString();
}

// The check finds circles of two folders and of more, and none in a tree.
TEST(WindowBoundary, TheCircleCheckFindsCirclesOfAnyLength) {
    const auto graph = [](std::initializer_list<std::pair<const char*, const char*>> steps) {
        std::map<QString, QStringList> files;
        for (const auto& [from, to] : steps)
            files[QString::fromLatin1(from) + "/a.cpp"] << QString::fromLatin1(to) + "/b.h";
        return folderGraph(files);
    };
    EXPECT_EQ(findCycle(graph({{"app", "launch"}, {"launch", "dos"}, {"app", "dos"}})),
              QStringList());
    EXPECT_EQ(findCycle(graph({{"dos", "multiplayer"}, {"multiplayer", "dos"}})),
              (QStringList{"dos", "multiplayer", "dos"}));
    EXPECT_EQ(findCycle(graph({{"dos", "engines"},
                               {"engines", "launch"},
                               {"launch", "multiplayer"},
                               {"multiplayer", "dos"},
                               {"app", "dos"}})),
              (QStringList{"dos", "engines", "launch", "multiplayer", "dos"}));
    // A view's include counts as the window's; the views among each other are the next test's.
    EXPECT_EQ(findCycle(graph(
                  {{"app/setup_tab", "engines"}, {"engines", "settings"}, {"settings", "app"}})),
              (QStringList{"app", "engines", "settings", "app"}));
    EXPECT_EQ(findCycle(graph({{"app/setup_tab", "app/game_frame"},
                               {"app/game_frame", "app/setup_tab"},
                               {"app", "app/setup_tab"}})),
              QStringList());
}

// Each part of the window (a folder below src/app/) is a view of its own: it may use the
// window's shell in src/app/ and the subsystems, never another view. A tab that acts on
// another goes through the window or a small interface.
TEST(WindowBoundary, NoViewIncludesAnotherView) {
    const std::map<QString, QStringList> files = projectIncludes();
    for (const auto& [path, included] : files) {
        const QString view = unitOf(path);
        if (!view.startsWith(u"app/")) continue;
        for (const QString& header : included) {
            const QString other = unitOf(header);
            EXPECT_FALSE(other.startsWith(u"app/") && other != view)
                << path.toStdString() << " includes " << header.toStdString()
                << ": one view reaches another through the window or a small interface";
        }
    }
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
