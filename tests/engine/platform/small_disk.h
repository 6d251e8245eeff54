#pragma once
// A real full or read-only disk for a test: a tiny tmpfs, which needs the right to mount (as root
// has). Tests skip where mounted() is false.
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

/// A small tmpfs mounted on a folder for one scope.
class SmallDisk {
 public:
  explicit SmallDisk(std::filesystem::path at) : at_(std::move(at)) {
    std::filesystem::create_directories(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kOptions) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  bool setReadOnly(bool on) {
    return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV | (on ? MS_RDONLY : 0),
                   kOptions) == 0;
  }
  /// Takes every free byte into one file.
  void fill() {
    std::ofstream out(at_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
  }
  void unfill() { std::filesystem::remove(at_ / "filler"); }

 private:
  static constexpr const char* kOptions = "size=256k";
  std::filesystem::path at_;
  bool mounted_ = false;
};

}  // namespace test
