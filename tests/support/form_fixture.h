#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/frmd2fe.h"
#include "app/setup_tab/found_list_view.h"
#include "support/fake_host.h"
#include "support/file_bytes.h"

// The real main window against the scripted host, with a temporary program folder (where the
// settings file and the player database live) and a temporary folder for games and levels.
class FormTest : public ::testing::Test {
  protected:
    QTemporaryDir programDir;
    QTemporaryDir workDir;
    FakeHost host;
    std::unique_ptr<frmd2fe> form;

    void SetUp() override {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(workDir.isValid());
        host.folder = programDir.path();
        host.current = workDir.path();
    }

    void TearDown() override { form.reset(); }

    // Creates the window and runs its load step (start-up); the window is not shown.
    frmd2fe& load() {
        form = std::make_unique<frmd2fe>(host);
        // Nothing of this computer's own games gets into a test that does not ask for it.
        form->foundList->search().setPlaces({});
        form->Form_Load();
        return *form;
    }

    QString iniPath() const { return programDir.filePath("TARVOLIN.INI"); }

    // Writes the settings file as it would be on disk, byte for byte.
    void writeIni(const QByteArray& content) const { writeFile(iniPath(), content); }

    // A file (and its folders) below the work folder; returns its full path.
    QString makeFile(const QString& relative, const QByteArray& content = {}) const {
        const QString path = workDir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFile(path, content);
        return path;
    }

    QString makeDir(const QString& relative) const {
        const QString path = workDir.filePath(relative);
        QDir().mkpath(path);
        return path;
    }

    static void writeFile(const QString& path, const QByteArray& content) {
        writeBytes(path, content);
    }

    static QByteArray readFile(const QString& path) { return readBytes(path); }
};
