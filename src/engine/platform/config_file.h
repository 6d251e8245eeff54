#pragma once
// Service addresses and account identifiers, from a JSON file (config.json in the config folder, or
// --config FILE). An address left empty switches its use off. A broken file is one clear error.
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace eng {

class ConfigFile {
 public:
  ConfigFile() = default;
  /// Reads the file; a missing default file is an empty config, a missing named file or bad JSON
  /// throws ConfigError with the file name and what is wrong.
  static ConfigFile load(const std::optional<std::filesystem::path>& file);
  /// A string member; "" when absent.
  std::string get(const std::string& key) const;
  void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

 private:
  std::map<std::string, std::string> values_;
};

struct ConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace eng
