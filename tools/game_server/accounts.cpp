// Devices and users: the first start's device, the nickname that registers it, and the hash that
// every later request is checked by.
#include <fmt/format.h>

#include "game_server/service_parts.h"

namespace game_server {

namespace {

constexpr std::size_t kLongestName = 16;  // characters
constexpr std::size_t kLongestPhoneId = 18;
constexpr std::int64_t kFirstScore = 1000;

struct Device {
  std::string phoneId;
  std::optional<std::int64_t> userId;
};

std::optional<Device> deviceWhere(Db& db, std::string_view sql, std::string_view value) {
  Query query(db, sql, {value});
  if (!query.next()) return std::nullopt;
  return Device{query.text(0), query.isNull(1) ? std::nullopt : std::optional(query.integer(1))};
}

std::optional<Device> deviceOfPhone(Db& db, std::string_view phoneId) {
  return deviceWhere(db, "SELECT phone_id, user_id FROM devices WHERE phone_id = ?1", phoneId);
}

/// The device that sent H(phone_id): every device knows that hash, registered or not.
std::optional<Device> deviceOfPhoneHash(Db& db, std::string_view hash) {
  return deviceWhere(db, "SELECT phone_id, user_id FROM devices WHERE phone_hash = ?1", hash);
}

bool isDigits(std::string_view text, std::size_t longest) {
  if (text.empty() || text.size() > longest) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

/// The code points of UTF-8 text; none for bytes that are not UTF-8.
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + std::size_t(length) > text.size()) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += std::size_t(length);
  }
  return out;
}

/// Why a nickname cannot be had, whoever asks; none when it can.
std::optional<std::string> nameProblem(std::string_view name) {
  if (name.empty()) return "name empty";
  const auto characters = codePoints(name);
  if (!characters) return "name not UTF-8";
  if (characters->size() > kLongestName) return "name too long";
  for (char32_t c : *characters) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return "name has control characters";
  }
  return std::nullopt;
}

}  // namespace

std::string_view required(const Params& params, std::string_view key) {
  const auto value = params.find(key);
  if (!value) throw Refusal{fmt::format("missing {}", key)};
  return *value;
}

std::int64_t requiredNumber(const Params& params, std::string_view key) {
  const std::string_view text = required(params, key);
  if (!isDigits(text, 18)) throw Refusal{fmt::format("bad {}", key)};
  return std::stoll(std::string(text));
}

bool userExists(Db& db, std::int64_t userId) {
  return db.integer("SELECT 1 FROM users WHERE id = ?1", {userId}).has_value();
}

Asker registeredAsker(Context& context, const Params& params, unsigned names) {
  const std::string_view hash = required(params, "hash");
  const auto device =
      deviceWhere(context.db, "SELECT phone_id, user_id FROM devices WHERE user_hash = ?1", hash);
  if ((names & kUserId) != 0) {
    const std::int64_t userId = requiredNumber(params, "user_id");
    if (!userExists(context.db, userId)) throw Refusal{"unknown user"};
    if (device && device->userId != userId) throw Refusal{"bad hash"};
  }
  if ((names & kPhoneId) != 0 && device && required(params, "phone_id") != device->phoneId) {
    throw Refusal{"bad hash"};
  }
  if (!device || !device->userId) throw Refusal{"bad hash"};
  return {*device->userId, device->phoneId};
}

/// A device's first start names its six-digit number, hashed; a registered one its user id and
/// number joined by "_", hashed. Either is accepted when the hash fits; a new number is kept.
Json openGame(Context& context, const Params& params) {
  const std::string_view name = required(params, "phone_id");
  const std::string_view hash = required(params, "hash");
  if (hash != hashOf(context.settings, name)) throw Refusal{"bad hash"};
  const std::size_t underscore = name.find('_');
  if (underscore != std::string_view::npos) {
    const std::string_view user = name.substr(0, underscore);
    const auto device = deviceOfPhone(context.db, name.substr(underscore + 1));
    if (!isDigits(user, 18) || !device || !device->userId ||
        *device->userId != std::stoll(std::string(user))) {
      throw Refusal{"unknown device"};
    }
    return {{"status", 1}};
  }
  if (!isDigits(name, kLongestPhoneId)) throw Refusal{"bad phone_id"};
  context.db.exec("INSERT OR IGNORE INTO devices(phone_id, phone_hash) VALUES(?1, ?2)", {name, hash});
  return {{"status", 1}};
}

/// Registers the device that sent H(phone_id) under the nickname. A device has one user: asked
/// again (a retry after a lost reply, or another name after one), it keeps its user id and takes
/// the name.
Json saveName(Context& context, const Params& params) {
  const std::string_view name = required(params, "username");
  const auto device = deviceOfPhoneHash(context.db, required(params, "hash"));
  if (!device) throw Refusal{"bad hash"};
  if (auto problem = nameProblem(name)) throw Refusal{std::move(*problem)};
  const auto holder = context.db.integer("SELECT id FROM users WHERE name = ?1", {name});
  if (holder && holder != device->userId) throw Refusal{"name taken"};

  Transaction transaction(context.db);
  std::int64_t userId = 0;
  if (device->userId) {
    userId = *device->userId;
    context.db.exec("UPDATE users SET name = ?1 WHERE id = ?2", {name, userId});
  } else {
    context.db.exec("INSERT INTO users(name, score) VALUES(?1, ?2)", {name, kFirstScore});
    userId = context.db.lastInsertId();
    context.db.exec(
        "UPDATE devices SET user_id = ?1, user_hash = ?2 WHERE phone_id = ?3",
        {userId, hashOf(context.settings, registeredName(userId, device->phoneId)), device->phoneId});
  }
  transaction.commit();
  return {{"status", 1}, {"user_id", std::to_string(userId)}};
}

}  // namespace game_server
