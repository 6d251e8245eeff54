#pragma once
// Keeps a second copy of the game off a save that one copy is using.
#include <filesystem>

namespace eng::detail {

class StoreLock {
 public:
  /// Takes an exclusive lock on <file>.lock, held until destruction (or the process's end, however
  /// it ends). Throws StoreError when another process holds it. On a folder that cannot be written
  /// nothing could be saved anyway, so there it goes on unlocked, with a warning.
  explicit StoreLock(const std::filesystem::path& file);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace eng::detail
