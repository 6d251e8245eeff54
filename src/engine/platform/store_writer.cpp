#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/platform/detail/store_writer.h"

namespace eng::detail {

namespace {

/// The sentence of a write that cannot succeed as the file is opened, before any is tried.
std::string writeProblemOf(const StoreFile& file) {
  const std::string why = file.writeProblem();
  return why.empty() ? why : fmt::format("Could not save to {}: {}.", file.path().string(), why);
}

}  // namespace

StoreWriter::StoreWriter(std::unique_ptr<StoreFile> file)
    : file_(std::move(file)), error_(writeProblemOf(*file_)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::uint64_t StoreWriter::submit(StoreBatch batch) {
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    pending_.absorb(std::move(batch));
    ticket = ++submitted_;
  }
  wake_.notify_one();
  return ticket;
}

bool StoreWriter::wait(std::uint64_t ticket) {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return tried_ >= ticket; });
  return error_.empty();
}

std::string StoreWriter::lastError() const {
  std::lock_guard lock(mutex_);
  return error_;
}

void StoreWriter::run() {
  // A good copy that holds more than the file waits for the game's first write.
  bool goodCopyDue = !file_->keepGoodCopy(/*evenIfLess=*/false);
  std::string logged = error_;  // the failure last logged, so that a full disk is not logged every second
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || submitted_ > tried_; });
    if (submitted_ == tried_) break;  // stopping, with every batch tried
    const std::uint64_t ticket = submitted_;
    StoreBatch batch = std::move(pending_);
    pending_ = {};
    lock.unlock();

    // Nothing to write leaves the last verdict standing: a disk that refused still refuses.
    std::string error = batch.empty() ? error_ : file_->write(batch);
    if (goodCopyDue && error.empty() && !batch.empty())
      goodCopyDue = !file_->keepGoodCopy(/*evenIfLess=*/true);
    if (error != logged) {
      if (error.empty()) {
        spdlog::info("the save {} is written again", file_->path().string());
      } else {
        spdlog::warn("{}", error);
      }
      logged = error;
    }

    lock.lock();
    if (!error.empty()) {
      // Kept for the next try, before whatever came in meanwhile.
      batch.absorb(std::move(pending_));
      pending_ = std::move(batch);
    }
    error_ = std::move(error);
    tried_ = ticket;
    finished_.notify_all();
  }
}

}  // namespace eng::detail
