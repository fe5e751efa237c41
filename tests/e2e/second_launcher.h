#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "support/form_fixture.h"

// A second copy of the launcher for a network game on this machine: its own program folder
// with the settings given, started in the folder given, its runs started for real.
struct SecondLauncher {
    QTemporaryDir programDir;
    FakeHost host;
    std::unique_ptr<frmd2fe> form;

    SecondLauncher(const QByteArray& ini, const QString& current) {
        writeBytes(programDir.filePath("TARVOLIN.INI"), ini);
        host.folder = programDir.path();
        host.current = current;
        host.forReal = true;
        form = std::make_unique<frmd2fe>(host);
        form->foundList->search().setPlaces({});
        form->Form_Load();
    }
};
