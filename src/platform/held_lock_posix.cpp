#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/held_lock.h"
#include "platform/path_text.h"

// flock belongs to the open file, not to the process: a child that inherited the descriptor
// holds the same lock, and it ends only when every copy is closed.
std::unique_ptr<HeldLock> HeldLock::take(const QString& path, bool* busy, std::error_code* error) {
    *busy = false;
    QByteArray name;
    if (!pathBytes(path, &name)) {
        *error = std::make_error_code(std::errc::invalid_argument);
        return nullptr;
    }
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = std::error_code(errno, std::generic_category());
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<HeldLock>(new HeldLock(fd));
    if (errno == EWOULDBLOCK)
        *busy = true;
    else
        *error = std::error_code(errno, std::generic_category());
    ::close(fd);
    return nullptr;
}

HeldLock::~HeldLock() { ::close(int(handle_)); }

namespace {
void setInherited(std::intptr_t handle, bool inherited) {
    const int fd = int(handle);
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, inherited ? flags & ~FD_CLOEXEC : flags | FD_CLOEXEC);
}
}  // namespace

// Programs are started from the user-interface thread only, so nothing else is started while
// the handles are open to inheritance.
InheritedHandles::InheritedHandles(std::vector<std::intptr_t> handles)
    : handles_(std::move(handles)) {
    for (std::intptr_t h : handles_) setInherited(h, true);
}

InheritedHandles::~InheritedHandles() {
    for (std::intptr_t h : handles_) setInherited(h, false);
}
