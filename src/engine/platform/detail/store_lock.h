#pragma once
// Keeps a second copy of the game off a save that one copy is using.
#include <sys/types.h>

#include <filesystem>

namespace eng::detail {

class StoreLock {
 public:
  /// Takes an exclusive lock on the save file itself, made empty if it is missing, so that a second
  /// copy is refused by whatever name it gives the file (a symbolic or a hard link). Held until
  /// destruction (or the process's end, however it ends). Throws StoreError when another process
  /// holds it. Where the file can neither be made nor opened (a read-only folder or disk) nothing
  /// could be saved anyway, so there it goes on unlocked, with a warning.
  explicit StoreLock(const std::filesystem::path& file);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  /// Whether this lock made the file (empty), rather than finding it.
  bool madeTheFile() const { return made_; }
  /// Moves the lock onto the file now at the path, when another file took the path's place (a
  /// damaged save moved aside and its good copy put there). Throws as the constructor does.
  void follow(const std::filesystem::path& file);

 private:
  /// Opens and locks; returns the descriptor, or -1 when the file cannot be opened at all.
  int lock(const std::filesystem::path& file, bool& made);

  int fd_ = -1;
  bool made_ = false;
};

}  // namespace eng::detail
