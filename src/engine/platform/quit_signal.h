#pragma once
// SIGTERM and SIGINT ask the engine to save and quit. The handler only sets a flag; the frame loop
// reads it. One instance at a time owns the handlers and puts the previous ones back when it goes.
#include <memory>

namespace eng {

class QuitSignal {
 public:
  QuitSignal();
  ~QuitSignal();
  QuitSignal(const QuitSignal&) = delete;
  QuitSignal& operator=(const QuitSignal&) = delete;

  /// True once SIGTERM or SIGINT arrived since this instance began (or since clear()).
  bool raised() const;
  void clear();

 private:
  struct Previous;
  std::unique_ptr<Previous> previous_;
};

}  // namespace eng
