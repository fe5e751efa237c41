// The player database with 100,000 profiles (6.3 MB): the start-up load that fills the name
// list, a save that rewrites a stored profile, a save that appends a new one and a recall, each
// against one plain read of the whole file in the same run. Each of them reads the file once
// and looks at every record, so each should cost little more than that read (at most three
// times as much). The last lines of the output give the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/frmd2fe.h"
#include "app/multiplayer_tab/player_profile.h"
#include "app/multiplayer_tab/player_startup.h"
#include "bench_host.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_record.h"
#include "ratio_reporter.h"

namespace {

constexpr int kRecords = 100000;
constexpr qint64 kFileSize = qint64(kRecords) * PlayerRecord::kSize;

// Names of every length up to the field's, some sharing a stem, each profile unique by its
// number; the other fields drawn from the tab's own lists.
QByteArray databaseOfProfiles() {
    std::mt19937 random(kRecords);
    const char* const stems[] = {"Player", "Doomguy", "X",    "TheQuickBrownFoxJumps",
                                 "Marine", "Q",       "Duke", "Caleb"};
    const char* const connections[] = {"IPX", "Already", "Answer", "Dial"};
    const char* const plays[] = {"Deathmatch", "Co-Op", "Altdeath"};
    QByteArray out;
    out.reserve(kFileSize);
    for (int i = 0; i < kRecords; ++i) {
        PlayerProfile p;
        p.playername = QString::fromLatin1(stems[random() % 8]) + QString::number(i);
        p.nickname = QStringLiteral("nick%1").arg(random() % 1000);
        p.connection = QString::fromLatin1(connections[random() % 4]);
        p.nodes = QString::number(1 + random() % 8);
        p.comport = QString::number(1 + random() % 4);
        p.playtype = QString::fromLatin1(plays[random() % 3]);
        p.phonenumber = i % 3 ? QString() : QString::number(5550000 + random() % 10000);
        out += PlayerRecord::fromProfile(p, char(random() % 2)).encode();
    }
    if (out.size() != kFileSize) std::abort();
    return out;
}

struct Fixture {
    Fixture() : host(dir.path()) {
        if (!dir.isValid()) std::abort();
        // The settings file lies beside the database, as it does once the launcher is set up.
        QFile settings(QDir(dir.path()).filePath("TARVOLIN.INI"));
        if (!settings.open(QIODevice::WriteOnly)) std::abort();
        form = std::make_unique<frmd2fe>(host);
        form->state.inifile = settings.fileName();
        path = playerDatabasePath(form->state);
        QFile out(path);
        const QByteArray content = databaseOfProfiles();
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) std::abort();
    }
    QTemporaryDir dir;
    BenchHost host;
    QString path;
    std::unique_ptr<frmd2fe> form;
};

Fixture* fixture = nullptr;

// The window after start-up: every stored name listed, "SelectName" shown.
frmd2fe& loadedForm() {
    frmd2fe& form = *fixture->form;
    if (form.cboname->count() != kRecords) {
        form.cboname->clear();
        loadPlayerNames(form.host, form.state)(form.multiplayerTab());
    }
    return form;
}

qint64 fileSize() { return QFile(fixture->path).size(); }

void BM_ReadWholeFile(benchmark::State& run) {
    for (auto _ : run) {
        QFile in(fixture->path);
        if (!in.open(QIODevice::ReadOnly)) {
            run.SkipWithError("cannot open the file");
            break;
        }
        QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

void BM_StartupLoad(benchmark::State& run) {
    frmd2fe& form = *fixture->form;
    for (auto _ : run) {
        run.PauseTiming();
        form.cboname->clear();
        run.ResumeTiming();
        loadPlayerNames(form.host, form.state)(form.multiplayerTab());
        benchmark::DoNotOptimize(form.cboname->count());
    }
    if (form.cboname->count() != kRecords || form.cboname->currentText() != "SelectName")
        run.SkipWithError("the names were not listed");
}
BENCHMARK(BM_StartupLoad)->Unit(benchmark::kMillisecond);

// The user picks a stored name half-way down the list, changes the node count and saves.
void BM_SaveRewrite(benchmark::State& run) {
    frmd2fe& form = loadedForm();
    const int index = kRecords / 2;
    form.cboname->setCurrentIndex(index);
    cboname_Click(form.multiplayerTab(), form.state, form.host);
    int nodes = 0;
    for (auto _ : run) {
        form.cbonodes->setEditText(QString::number(1 + nodes++ % 8));
        btnsavem_Click(form.multiplayerTab(), form.state, form.host);
    }
    PlayerDatabaseFile db(fixture->path);
    if (!db.load(false) || db.recordCount() != kRecords || form.cboname->count() != kRecords ||
        PlayerRecord::decode(db.record(index + 1)).profile().nodes != form.cbonodes->currentText())
        run.SkipWithError("the profile was not rewritten in place");
}
BENCHMARK(BM_SaveRewrite)->Unit(benchmark::kMillisecond);

// The user types a name that is not stored and saves: each save appends it. Between the runs
// the file is cut back to its 100,000 records, so every save searches them all and appends
// again; the list keeps the items the saves put at its top, as it does for the user.
void BM_SaveAppend(benchmark::State& run) {
    frmd2fe& form = loadedForm();
    form.cboname->setCurrentIndex(-1);
    form.cboname->setEditText(QString());
    for (QChar c : QStringLiteral("Newcomer")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(form.cboname->lineEdit(), &key);
    }
    if (form.cboname->currentText() != "Newcomer") run.SkipWithError("the name was not typed");
    form.txtnick->setText(QStringLiteral("newbie"));
    int listed = form.cboname->count();
    for (auto _ : run) {
        btnsavem_Click(form.multiplayerTab(), form.state, form.host);
        run.PauseTiming();
        if (fileSize() != kFileSize + PlayerRecord::kSize || form.cboname->count() != ++listed ||
            form.cboname->itemText(0) != "Newcomer" || form.cboname->currentText() != "Newcomer") {
            run.SkipWithError("the profile was not appended");
            break;
        }
        QFile(fixture->path).resize(kFileSize);
        run.ResumeTiming();
    }
}
BENCHMARK(BM_SaveAppend)->Unit(benchmark::kMillisecond);

// The first name of the file, so the scan from either end passes every record.
void BM_Recall(benchmark::State& run) {
    frmd2fe& form = loadedForm();
    form.cboname->setCurrentIndex(0);
    const QString name = form.cboname->currentText();
    form.txtnick->clear();
    for (auto _ : run) {
        cboname_Click(form.multiplayerTab(), form.state, form.host);
        benchmark::DoNotOptimize(form.txtnick->text().size());
    }
    if (form.txtnick->text().isEmpty() || form.cboname->currentText() != name)
        run.SkipWithError("the profile was not recalled");
}
BENCHMARK(BM_Recall)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Fixture files;
    fixture = &files;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto read = reporter.nanoseconds.find("BM_ReadWholeFile");
    if (read == reporter.nanoseconds.end() || read->second <= 0) return 0;
    const std::pair<const char*, const char*> measured[] = {{"BM_StartupLoad", "Start-up load"},
                                                            {"BM_SaveRewrite", "Save (rewrite)"},
                                                            {"BM_SaveAppend", "Save (append)"},
                                                            {"BM_Recall", "Recall"}};
    for (const auto& [name, what] : measured) {
        const auto it = reporter.nanoseconds.find(name);
        if (it == reporter.nanoseconds.end()) continue;
        std::printf("%s %.2f ms, file read %.2f ms: %.2f times (goal: at most 3)\n", what,
                    it->second / 1e6, read->second / 1e6, it->second / read->second);
    }
    return 0;
}
