/*
 * Checks how the user's configuration folder follows from XDG_CONFIG_HOME and HOME. One test
 * compares the resulting text for unset, relative and absolute values. The other uses values that
 * are not UTF-8 and looks on disk, by raw bytes, for a file created through the returned path.
 * Guards set the variables for one scope, so each case starts from the same environment.
 */
#include "platform/user_config_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>

namespace {

// Sets an environment variable for the length of a test and puts the old value back.
class EnvGuard {
  public:
    // The name is kept as a pointer, so it must outlive the guard; string literals do. An unset
    // variable and an empty one both read as empty bytes, so had_ remembers which it was. A value
    // of nullopt unsets the variable.
    EnvGuard(const char* name, const std::optional<QByteArray>& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvGuard() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

struct ValueCase {
    const char* where;
    std::optional<QByteArray> value;
    const char* folder;
};

const ValueCase kValues[] = {
    {"unset", std::nullopt, "/home/ann/.config"},
    {"empty", QByteArray(""), "/home/ann/.config"},
    // Relative values would follow the current folder: ignored.
    {"relative", QByteArray("rel/cfg"), "/home/ann/.config"},
    {"dot relative", QByteArray("./cfg"), "/home/ann/.config"},
    {"tilde", QByteArray("~/cfg"), "/home/ann/.config"},
    {"absolute", QByteArray("/srv/ann/cfg"), "/srv/ann/cfg"},
    {"absolute with a trailing slash", QByteArray("/srv/ann/cfg/"), "/srv/ann/cfg"},
    {"absolute UTF-8", QByteArray("/srv/ann/caf\xc3\xa9"), "/srv/ann/caf\xc3\xa9"},
};

TEST(UserConfigFolder, ARelativeValueIsIgnored) {
    // A fixed HOME makes the fallback /home/ann/.config on every machine.
    const EnvGuard home("HOME", QByteArray("/home/ann"));
    for (const ValueCase& c : kValues) {
        const EnvGuard config("XDG_CONFIG_HOME", c.value);
        EXPECT_EQ(userConfigFolder(), QString::fromUtf8(c.folder)) << c.where;
    }
}

// Bytes of Latin-1 and CP437 names, a lone continuation byte, bytes UTF-8 never uses.
TEST(UserConfigFolder, AValueThatIsNotUtf8IsUsedByteForByte) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const QByteArray& name : {QByteArray("caf\xe9"), QByteArray("\x80"),
                                   QByteArray("\xff\xfe"), QByteArray("deep/\x8fsterreich")}) {
        SCOPED_TRACE(name.toHex().toStdString());
        // The counter gives each name its own parent, such as 0/ for the first, so the folder can
        // not exist before the call.
        const QByteArray raw =
            QFile::encodeName(dir.path()) + "/" + QByteArray::number(n++) + "/" + name;
        const EnvGuard config("XDG_CONFIG_HOME", raw);
        const QString folder = userConfigFolder();
        // By now the first call has made the folder; finding it there must not change the answer.
        EXPECT_EQ(userConfigFolder(), folder) << "the same folder each time";

        QFile file(folder + "/settings.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << folder.toStdString();
        file.close();
        struct stat info;
        // Asks the system with the original bytes, so a folder made under some other spelling is
        // caught.
        ASSERT_EQ(::stat((raw + "/settings.ini").constData(), &info), 0)
            << "not in the folder of those bytes";
        ASSERT_EQ(::stat(raw.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << "a folder made for it is the user's own";
    }
    // Names Qt can not spell: removed by their bytes.
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(dir.path()).toStdString()));
}

}  // namespace
