#pragma once

// Files and folders whose names are bytes that need not be UTF-8. Qt's own file classes
// can neither make nor remove them, so the tests do it through the system; every path
// made here is removed, with what it holds, when the RawNames object goes.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>
#include <string>
#include <vector>

class RawNames {
  public:
    // Below this folder (a UTF-8 temporary folder).
    explicit RawNames(const QString& base) : base_(QFile::encodeName(base)) {}
    ~RawNames() {
        for (auto it = made_.crbegin(); it != made_.crend(); ++it) removeTree(*it);
    }
    RawNames(const RawNames&) = delete;
    RawNames& operator=(const RawNames&) = delete;

    QByteArray path(const QByteArray& relative) const { return base_ + '/' + relative; }

    QByteArray makeDir(const QByteArray& relative) {
        const QByteArray p = path(relative);
        EXPECT_EQ(::mkdir(p.constData(), 0755), 0) << p.toHex().toStdString();
        made_ << p;
        return p;
    }

    QByteArray makeFile(const QByteArray& relative, const QByteArray& content = {},
                        mode_t mode = 0644) {
        const QByteArray p = path(relative);
        const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        EXPECT_GE(fd, 0) << p.toHex().toStdString();
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())),
                      ssize_t(content.size()));
            ::close(fd);
        }
        made_ << p;
        return p;
    }

    // A path something else made, to be removed with the rest.
    void made(const QByteArray& path) { made_ << path; }

    static void removeTree(const QByteArray& p) {
        struct stat st {};
        if (::lstat(p.constData(), &st) != 0) return;
        if (S_ISDIR(st.st_mode)) {
            if (DIR* d = ::opendir(p.constData())) {
                while (const dirent* e = ::readdir(d)) {
                    const QByteArray name(e->d_name);
                    if (name != "." && name != "..") removeTree(p + '/' + name);
                }
                ::closedir(d);
            }
            ::rmdir(p.constData());
        } else {
            ::unlink(p.constData());
        }
    }

  private:
    QByteArray base_;
    QByteArrayList made_;
};

// Byte strings as gtest prints them best, for readable failures.
inline std::vector<std::string> asStrings(const QByteArrayList& list) {
    std::vector<std::string> out;
    for (const QByteArray& b : list) out.push_back(b.toStdString());
    return out;
}
