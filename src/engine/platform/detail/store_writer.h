#pragma once
// The store's writer thread: takes batches from the game thread and writes them to the file.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/detail/store_batch.h"
#include "engine/platform/detail/store_file.h"

namespace eng::detail {

class StoreWriter {
 public:
  /// Starts the thread; its first job is keeping a good copy of the file as it was opened.
  explicit StoreWriter(std::unique_ptr<StoreFile> file);
  /// Finishes the batches already handed over, then stops.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  /// Hands a batch over and returns its ticket. Batches not yet taken merge into one transaction;
  /// a batch that failed to write is kept and goes again, with later ones, at the next submit.
  std::uint64_t submit(StoreBatch batch);
  /// Waits until the writer has tried every batch up to `ticket`; true if that try succeeded.
  bool wait(std::uint64_t ticket);
  std::string lastError() const;

 private:
  void run();

  std::unique_ptr<StoreFile> file_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  StoreBatch pending_;
  std::uint64_t submitted_ = 0;
  std::uint64_t tried_ = 0;
  bool stopping_ = false;
  std::string error_;
  std::thread thread_;  // last, so that it starts once the rest exists
};

}  // namespace eng::detail
