#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <system_error>
#include <vector>

// A lock that a started program can go on holding. It is taken on a file (made when missing)
// and lasts for as long as any process holds its handle: the launcher's own, and that of every
// program started while the handle was shared with it (see InheritedHandles). So a folder
// locked this way stays taken until the last program using it has ended, whichever process
// started it, and the system lets go of it when they are gone, killed or not.
class HeldLock {
  public:
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // The lock, or none: *busy is set when another process holds it, else *error says why the
    // file could not be made or locked.
    static std::unique_ptr<HeldLock> take(const QString& path, bool* busy, std::error_code* error);

    std::intptr_t handle() const { return handle_; }

  private:
    explicit HeldLock(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_;
};

// While it lives, programs the launcher starts inherit these handles (a lock's, a pipe's end);
// outside it they are never inherited. Start the program inside its scope.
class InheritedHandles {
  public:
    explicit InheritedHandles(std::vector<std::intptr_t> handles);
    ~InheritedHandles();
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;

  private:
    std::vector<std::intptr_t> handles_;
};
