#include "launch/recent_folders.h"

#include "launch/run_window.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
// Folders name the same place when their texts match; Windows ignores case.
bool sameFolder(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

QString recentKey(int i) { return QStringLiteral("recent%1").arg(i + 1); }
}  // namespace

QStringList withFolderFirst(const QStringList& recent, const QString& folder) {
    QStringList list{folder};
    for (const QString& f : recent)
        if (!sameFolder(f, folder) && list.size() < kRecentFolders) list << f;
    return list;
}

bool storableFolder(const QString& folder) {
    if (folder.isEmpty() || folder.size() >= 254) return false;
    if (folder.contains(u'\r') || folder.contains(u'\n')) return false;
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    if (blank(folder.front()) || blank(folder.back())) return false;
    const bool quoted = folder.size() >= 2 && folder.front() == folder.back() &&
                        (folder.front() == u'"' || folder.front() == u'\'');
    return !quoted;
}

QStringList recentFolders(LauncherState& state, const QString& game) {
    QStringList list;
    if (game.isEmpty()) return list;
    for (int i = 0; i < kRecentFolders; ++i) {
        const QString f = ReadSetting(state.inifile, state.inibuf, game, recentKey(i), "");
        if (!f.isEmpty()) list << f;
    }
    return list;
}

void rememberLevelFolder(LauncherState& s, const LevelSelection& levels, RunWindow& window) {
    if (s.nameofgame.isEmpty() || levels.names.isEmpty() || !storableFolder(levels.folder)) return;
    const QStringList old = recentFolders(s, s.nameofgame);
    const QStringList now = withFolderFirst(old, levels.folder);
    // The list is a convenience: a settings file that can not be written costs the run
    // nothing, and the set-up tab tells about that file when the user saves there.
    for (int i = 0; i < now.size(); ++i)
        if (i >= old.size() || old[i] != now[i])
            if (!WriteSetting(s.inifile, s.nameofgame, recentKey(i), now[i])) break;
    window.recentFoldersChanged();
}
