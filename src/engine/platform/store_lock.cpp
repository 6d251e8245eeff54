#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/detail/store_lock.h"
#include "engine/platform/store.h"

namespace eng::detail {

StoreLock::StoreLock(const std::filesystem::path& file) {
  const std::string lockFile = file.string() + ".lock";
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file that exists on a read-only disk still locks when opened for reading.
  if (fd_ < 0 && (errno == EROFS || errno == EACCES)) fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    if (errno == EROFS || errno == EACCES || errno == EPERM) {
      spdlog::warn("cannot lock the save {} ({}); going on without the lock", file.string(),
                   std::strerror(errno));
      return;
    }
    throw StoreError(fmt::format("cannot lock the save {}: {}", file.string(), std::strerror(errno)));
  }
  // flock belongs to the open file: the kernel drops it when the process ends, however it ends.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      throw StoreError(fmt::format("another copy of the game is using {}", file.string()));
    }
    throw StoreError(fmt::format("cannot lock the save {}: {}", file.string(), std::strerror(error)));
  }
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng::detail
