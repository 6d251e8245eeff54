#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/detail/store_lock.h"
#include "engine/platform/store.h"

namespace eng::detail {

namespace {

bool readOnlyPlace(int error) { return error == EROFS || error == EACCES || error == EPERM; }

}  // namespace

StoreLock::StoreLock(const std::filesystem::path& file) { fd_ = lock(file, made_); }

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

int StoreLock::lock(const std::filesystem::path& file, bool& made) {
  made = false;
  int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    made = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);  // made meanwhile
  }
  // A file that cannot be written still locks when opened for reading.
  if (fd < 0 && readOnlyPlace(errno)) {
    const int refused = errno;
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      // The first refusal says why, not the missing file that follows from it.
      spdlog::warn("cannot lock the save {} ({}); going on without the lock", file.string(),
                   std::strerror(refused));
      return -1;
    }
  }
  // Anything else (a folder where the file should be) the save's own open reports in its words.
  if (fd < 0) return -1;
  // flock belongs to the open file, whatever its name: the kernel drops it when the process ends,
  // however it ends. It leaves SQLite's own record locks on the file alone.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      throw StoreError(fmt::format("another copy of the game is using {}", file.string()));
    }
    throw StoreError(fmt::format("cannot lock the save {}: {}", file.string(), std::strerror(error)));
  }
  return fd;
}

void StoreLock::follow(const std::filesystem::path& file) {
  struct stat locked {};
  struct stat there {};
  if (::stat(file.c_str(), &there) != 0) return;
  if (fd_ >= 0 && ::fstat(fd_, &locked) == 0 && locked.st_dev == there.st_dev &&
      locked.st_ino == there.st_ino)
    return;
  bool made = false;
  const int fd = lock(file, made);
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

}  // namespace eng::detail
