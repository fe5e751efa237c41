#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Permission bits do not stop the superuser, so a test about a folder or file that can not be
// written or read means nothing when run as root. Called first in such a test: as root it runs
// the same test again in a child process as user nobody, takes that verdict and returns true
// (the caller then returns); as anyone else it returns false and the test goes on here.
inline bool ranAsOrdinaryUser() {
    if (geteuid() != 0) return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name =
        QString::fromLatin1(test->test_suite_name()) + u'.' + QString::fromLatin1(test->name());
    // The child's own runtime folder, so that it leaves nothing behind.
    QTemporaryDir runtime;
    EXPECT_TRUE(runtime.isValid() && ::chown(QFile::encodeName(runtime.path()), 65534, 65534) == 0);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QDir::tempPath());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QDir::tempPath());
    child.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                            QCoreApplication::applicationFilePath(), "--gtest_filter=" + name,
                            "--gtest_color=no"});
    const bool finished = child.waitForStarted(10000) && child.waitForFinished(60000);
    if (!finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
    EXPECT_TRUE(finished) << "the run as user nobody did not end\n" << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    return true;
}
