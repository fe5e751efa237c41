#include "sets/load_order.h"

#include <algorithm>

namespace {

// The same files, each as often, in any order. Names are compared exactly, as the level list
// shows them: two files differing only in capitals are two files on most systems.
bool sameFiles(const QStringList& names, const QList<SetFile>& files) {
    if (names.size() != files.size()) return false;
    QStringList a = names;
    QStringList b;
    b.reserve(files.size());
    for (const SetFile& f : files) b.append(f.path);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

}  // namespace

LoadOrder loadOrderOf(const LevelSelection& chosen) {
    LoadOrder order{chosen.folder, {}};
    order.files.reserve(chosen.names.size());
    for (const QString& name : chosen.names) order.files.append({name, true});
    return order;
}

LevelSelection inLoadOrder(const LevelSelection& chosen, const LoadOrder& order) {
    if (!orderFits(chosen, order)) return chosen;
    LevelSelection ordered{chosen.folder, {}};
    for (const SetFile& f : order.files)
        if (f.ticked) ordered.names.append(f.path);
    return ordered;
}

bool orderFits(const LevelSelection& chosen, const LoadOrder& order) {
    return order.folder == chosen.folder && sameFiles(chosen.names, order.files);
}
