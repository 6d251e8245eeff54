#pragma once
// Texts by key, one table per language (assets/lang/<code>.json). Re-read on a change of language;
// setting the same language notifies nobody.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Texts {
 public:
  /// Reads every table in `folder`; a broken table is reported and skipped.
  explicit Texts(std::string folder = {});
  /// The language codes that have a table, in a fixed order.
  const std::vector<std::string>& languages() const { return languages_; }
  const std::string& language() const { return language_; }
  /// Switches and notifies the listeners; an unknown code falls back to "en".
  void setLanguage(std::string_view code);
  /// The text of a key in the current language, else English, else the key itself.
  std::string get(std::string_view key) const;
  bool has(std::string_view key) const;
  /// Adds or replaces texts in a language (tests, and tables built in code).
  void add(std::string_view language, std::string_view key, std::string text);
  /// Called after each change of language. Returns an id for removal.
  int listen(std::function<void()> onChange);
  void unlisten(int id);
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  std::string language_ = "en";
  std::vector<std::string> languages_;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> tables_;
  std::unordered_map<int, std::function<void()>> listeners_;
  int nextListener_ = 1;
};

}  // namespace eng
