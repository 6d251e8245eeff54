/*
 * Loads JSON tables of texts from a folder and looks texts up by key, in the current language
 * first and then in English. The constructor fills tables_ and languages_ through readTable, and
 * add extends both, so the two hold the same codes, with languages_ kept sorted. setLanguage picks
 * the code that get and has read through, then calls the listeners.
 */
#include "engine/ui/texts.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

const std::string kEnglish = "en";

/// The order in which languages are offered; tables for other codes follow, alphabetically.
constexpr std::string_view kLanguageOrder[] = {"en", "nl", "de", "tr", "fr", "es",
                                               "pt", "ru", "it", "zh", "ko", "ar"};

// A code outside the list gets the list's length, 12, and so sorts after "ar", which has 11.
std::size_t rank(std::string_view code) {
  const auto* it = std::find(std::begin(kLanguageOrder), std::end(kLanguageOrder), code);
  return static_cast<std::size_t>(it - std::begin(kLanguageOrder));
}

void sortLanguages(std::vector<std::string>& codes) {
  std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
    const std::size_t ra = rank(a), rb = rank(b);
    return ra != rb ? ra < rb : a < b;
  });
}

}  // namespace

namespace {

/// Reads one table file into `texts`; false when the file is not a JSON object of texts.
bool readTable(const std::filesystem::path& path, std::unordered_map<std::string, std::string>& texts) {
  std::ifstream file(path);
  // With exceptions off, a file that cannot be opened or parsed gives a discarded value. That is
  // not an object, so the check below catches it too.
  const nlohmann::json table = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
  if (!table.is_object()) {
    spdlog::warn("text table {} is not a JSON object of texts; skipped", path.string());
    return false;
  }
  int skipped = 0;
  for (const auto& [key, value] : table.items()) {
    if (value.is_string())
      texts[key] = value.get<std::string>();
    else
      ++skipped;
  }
  if (skipped)
    spdlog::warn("text table {}: {} entries that are not text were skipped", path.string(), skipped);
  return true;
}

}  // namespace

Texts::Texts(std::string folder) {
  if (folder.empty()) return;
  // A language is "<code>.json", or a folder "<code>/" of tables by area, or both.
  std::error_code error;
  // Directories are listed in no set order, and a later table replaces equal keys of an earlier
  // one, so the paths are sorted first. "de" comes before "de.json": the single file wins over the
  // folder.
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    entries.push_back(entry.path());
  if (error) spdlog::warn("no text tables in {}: {}", folder, error.message());
  std::sort(entries.begin(), entries.end());
  for (const std::filesystem::path& path : entries) {
    const std::string code = path.stem().string();
    bool read = false;
    if (std::filesystem::is_directory(path, error)) {
      std::vector<std::filesystem::path> parts;
      for (const auto& part : std::filesystem::directory_iterator(path, error))
        if (part.path().extension() == ".json") parts.push_back(part.path());
      std::sort(parts.begin(), parts.end());
      // readTable stands left of the || so that it runs for every part, also after one has
      // succeeded.
      for (const auto& part : parts) read = readTable(part, tables_[code]) || read;
    } else if (path.extension() == ".json") {
      read = readTable(path, tables_[code]);
    }
    if (read && std::find(languages_.begin(), languages_.end(), code) == languages_.end())
      languages_.push_back(code);
  }
  // tables_[code] makes a table even when the file is then rejected. Dropping those keeps tables_
  // in step with languages_, which add and setLanguage rely on when they ask tables_ whether a
  // code is known.
  std::erase_if(tables_, [this](const auto& table) {
    return std::find(languages_.begin(), languages_.end(), table.first) == languages_.end();
  });
  sortLanguages(languages_);
}

void Texts::setLanguage(std::string_view code) {
  std::string chosen(code);
  if (!tables_.contains(chosen)) {
    // "pt-BR" and "pt_BR" read the "pt" table.
    const std::string base = chosen.substr(0, chosen.find_first_of("-_"));
    // "en" is chosen even when it has no table; get then returns the keys themselves.
    chosen = tables_.contains(base) ? base : kEnglish;
  }
  if (chosen == language_) return;
  language_ = std::move(chosen);
  // A listener may add or remove listeners while we call them.
  std::vector<std::function<void()>> calls;
  // The map has no order, so listeners must not count on being called in the order they were
  // added.
  for (const auto& [id, call] : listeners_) calls.push_back(call);
  for (const auto& call : calls) call();
}

std::string Texts::get(std::string_view key) const {
  for (const std::string* code : {&language_, &kEnglish}) {
    if (auto table = tables_.find(*code); table != tables_.end())
      if (auto text = table->second.find(std::string(key)); text != table->second.end()) return text->second;
  }
  return std::string(key);
}

bool Texts::has(std::string_view key) const {
  for (const std::string* code : {&language_, &kEnglish}) {
    if (auto table = tables_.find(*code); table != tables_.end())
      if (table->second.contains(std::string(key))) return true;
  }
  return false;
}

void Texts::add(std::string_view language, std::string_view key, std::string text) {
  const std::string code(language);
  // Asked before tables_[code] below creates the table, so a new code is listed exactly once.
  if (!tables_.contains(code)) {
    languages_.push_back(code);
    sortLanguages(languages_);
  }
  tables_[code][std::string(key)] = std::move(text);
}

int Texts::listen(std::function<void()> onChange) {
  // Ids only count up, so an old id passed to unlisten cannot remove a newer listener.
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(onChange));
  return id;
}

void Texts::unlisten(int id) { listeners_.erase(id); }

}  // namespace eng
