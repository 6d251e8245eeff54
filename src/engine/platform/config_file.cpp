/*
 * Turns an optional JSON file into a flat table of strings. load() checks the path, reads the
 * whole file, parses it and converts each member to text. Problems it detects go through fail(),
 * which throws ConfigError naming the file, so no half-filled config is returned.
 */
#include "engine/platform/config_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/paths.h"

namespace eng {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, std::string_view what) {
  throw ConfigError(fmt::format("{}: {}; fix or remove it", file.string(), what));
}

/// nlohmann's messages begin with "[json.exception.parse_error.101] "; the person needs the rest.
std::string_view withoutTag(std::string_view message) {
  // Text without a leading tag passes through unchanged. The result is a view into the caller's
  // message, so it must be used while the exception is alive.
  if (!message.empty() && message.front() == '[') {
    if (const std::size_t end = message.find("] "); end != std::string_view::npos) {
      message.remove_prefix(end + 2);
    }
  }
  return message;
}

}  // namespace

ConfigFile ConfigFile::load(const std::optional<std::filesystem::path>& file) {
  const std::filesystem::path path = file ? *file : configFolder() / "config.json";
  // With an error code the checks report trouble as false instead of throwing a filesystem
  // exception.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    if (!file) return {};  // no config: every service address is empty, so every service is off
    fail(path, "there is no such file");
  }
  if (!std::filesystem::is_regular_file(path, error)) fail(path, "it is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path, "the file cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) fail(path, "the file cannot be read");

  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& parseError) {
    fail(path, withoutTag(parseError.what()));
  }
  if (!json.is_object()) fail(path, "it must be one JSON object of names and strings");

  ConfigFile config;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      config.set(key, value.get<std::string>());
    } else if (value.is_number() || value.is_boolean()) {
      // Numbers and booleans become their JSON text: 8080 is stored as "8080" and true as "true".
      config.set(key, value.dump());
    } else if (value.is_null()) {
      // A null reads the same through get() as a key that is absent.
      config.set(key, "");
    } else {
      fail(path, fmt::format("\"{}\" must be a string, a number or true/false", key));
    }
  }
  return config;
}

// Looks up with find(), so asking for an unknown key does not add it.
std::string ConfigFile::get(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

}  // namespace eng
