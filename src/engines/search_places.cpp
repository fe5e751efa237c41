#include "engines/search_places.h"

#include <QDir>
#include <QFile>

#include "platform/command_line.h"

namespace {
QStringList listOf(const QString& value) {
    return value.split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

QString expandHome(const QString& path, const QString& home) {
    if (path == u'~') return home;
    if (path.startsWith(QLatin1String("~/"))) return home + path.mid(1);
    return path;
}

// The configuration files of the DOSBox versions a user may have: DOSBox keeps them in
// ~/.dosbox, DOSBox Staging and DOSBox-X in the configuration folder.
QStringList dosboxConfigs(const QString& home, const QString& configHome) {
    QStringList files;
    for (const QString& folder : {home + "/.dosbox", configHome + "/dosbox"})
        for (const QString& name : QDir(folder).entryList({"*.conf"}, QDir::Files, QDir::Name))
            files << folder + u'/' + name;
    return files;
}

QStringList mountsOfConfigs(const QStringList& files, const QString& home) {
    QStringList folders;
    for (const QString& path : files) {
        QFile f(path);
        // A configuration is a few kilobytes; a huge file is not one.
        if (f.open(QIODevice::ReadOnly) && f.size() < (1 << 20))
            folders << dosboxMountFolders(QString::fromLocal8Bit(f.readAll()), home);
    }
    return folders;
}
}  // namespace

QStringList dosboxMountFolders(const QString& configText, const QString& home) {
    QStringList folders;
    bool autoexec = false;
    for (const QString& raw : configText.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            autoexec = line.compare(QLatin1String("[autoexec]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!autoexec) continue;
        const QStringList words = splitCommandLine(line);
        // "mount c /path" and "mount c /path -t cdrom": the third word is the folder.
        if (words.size() >= 3 &&
            words[0].compare(QLatin1String("mount"), Qt::CaseInsensitive) == 0 &&
            words[1].size() == 1)
            folders << expandHome(words[2], home);
    }
    return folders;
}

SearchPlaces searchPlacesFrom(const QProcessEnvironment& env) {
    const QString home = env.value("HOME", QDir::homePath());
    const QString dataHome = env.value("XDG_DATA_HOME", home + "/.local/share");
    const QString configHome = env.value("XDG_CONFIG_HOME", home + "/.config");
    SearchPlaces places;
    places.programFolders = listOf(env.value("PATH"));
    places.programFolders << "/usr/games"
                          << "/usr/local/games" << home + "/.local/bin" << home + "/bin";

    // The usual game folders first: a DOSBox configuration may mount the whole home folder,
    // whose walk would otherwise reach them only after thousands of other folders.
    for (const char* name : {"dos", "DOS", "games", "Games", "GOG Games"})
        places.dosFolders << home + u'/' + QLatin1String(name);
    places.dosFolders << mountsOfConfigs(dosboxConfigs(home, configHome), home);
    places.dosFolders << "/usr/local/games"
                      << "/opt" << home;

    places.dataFolders = listOf(env.value("DOOMWADDIR")) + listOf(env.value("DOOMWADPATH"));
    places.dataFolders << dataHome + "/games/doom" << dataHome + "/doom";
    for (const QString& data : listOf(env.value("XDG_DATA_DIRS", "/usr/local/share:/usr/share")))
        places.dataFolders << data + "/games/doom" << data + "/doom";
    // Where the distributions put them, even when the data folders are set otherwise.
    places.dataFolders << "/usr/local/share/games/doom"
                       << "/usr/share/games/doom";
    return places;
}
