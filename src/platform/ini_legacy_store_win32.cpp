// The per-user store on Windows: the registry area that the classic application-settings
// functions (GetSetting, DeleteSetting) used, so that what versions 1.0 to 3.0 wrote is found.
#include <windows.h>

#include <string>

#include "platform/ini_legacy_store.h"

#ifdef _MSC_VER
#pragma comment(lib, "advapi32.lib")
#endif

namespace {
const QString kApplicationKey = QStringLiteral("Software\\VB and VBA Program Settings\\tarvolin");

std::wstring sectionKey(const QString& section) {
    return (kApplicationKey + '\\' + section).toStdWString();
}

// Registry functions return their error code instead of setting the thread's last error, so it is
// passed in. A code without a system message becomes text such as "error 5".
QString errorText(LONG code) {
    wchar_t* text = nullptr;
    FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(code), 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    const QString message =
        text ? QString::fromWCharArray(text).trimmed() : QStringLiteral("error %1").arg(code);
    LocalFree(text);
    return message;
}

// Deleting what is not there counts as success, as it does in the INI store.
bool gone(LONG code) { return code == ERROR_SUCCESS || code == ERROR_FILE_NOT_FOUND; }

class RegistryLegacyStore : public LegacyStore {
  public:
    QString read(const QString& section, const QString& key, const QString& def) override {
        const std::wstring path = sectionKey(section);
        const std::wstring name = key.toStdWString();
        DWORD size = 0;
        // The first call asks for the size alone. A missing value, or one that is not a plain
        // string, gives the default.
        if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr,
                         nullptr, &size) != ERROR_SUCCESS)
            return def;
        // The size is in bytes: "on" with its terminator takes 6, which makes 6 / 2 + 1 = 4
        // characters, one to spare.
        std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
        size = DWORD(value.size() * sizeof(wchar_t));
        // A value that has outgrown the buffer since the first call fails here and also gives the
        // default.
        if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr,
                         value.data(), &size) != ERROR_SUCCESS)
            return def;
        // Reading up to the first null leaves the terminator and the spare characters out of the
        // result.
        return QString::fromWCharArray(value.c_str());
    }

    // The section is a registry key; it goes with all its values and sub-keys.
    bool deleteSection(const QString& section, QString* reason) override {
        const std::wstring path = sectionKey(section);
        LONG rc = RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
        // Removes the key itself in case it is still there; if the tree deletion already took it,
        // the "not found" answer passes as success.
        if (gone(rc)) rc = RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
        if (gone(rc)) return true;
        *reason = errorText(rc);
        return false;
    }

    bool deleteKey(const QString& section, const QString& key, QString* reason) override {
        HKEY handle = nullptr;
        // Deleting a value needs the right to set values, so no more is asked for. A missing
        // section fails to open with "not found", which ends as success below.
        LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER, sectionKey(section).c_str(), 0, KEY_SET_VALUE,
                                &handle);
        if (rc == ERROR_SUCCESS) {
            rc = RegDeleteValueW(handle, key.toStdWString().c_str());
            RegCloseKey(handle);
        }
        if (gone(rc)) return true;
        *reason = errorText(rc);
        return false;
    }
};
}  // namespace

std::unique_ptr<LegacyStore> makeUserLegacyStore() {
    return std::make_unique<RegistryLegacyStore>();
}
