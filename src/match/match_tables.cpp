/*
 * Answers questions about a game type, a head count, a language or a match length from constant
 * tables, with no changing state, so its functions may be called in any order. A game type must
 * equal a table's name in full; the courses are recognised by isCourseScene instead, before the
 * tables that hide objects or judge the time-out are searched. A game type that no table lists
 * gives an empty optional, TimeOutRule::None or false, so a new map needs an entry in each list
 * that applies to it.
 */
#include "match/match_tables.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/game_table.h"
#include "match/language_words.h"

namespace game::match {
namespace {

using namespace std::string_view_literals;

struct NamedRow {
  std::string_view gameType;
  HideRow row;
};

// Indexes into the per-map table: 5 and 7 Green's and Yellow's player objects, 9-11 the controls
// of Red to Yellow, 14-15 Green's and Yellow's badges, 17-19 the hint holders of Red to Yellow,
// 22-23 Green's and Yellow's cars or pens. Soccer with one person is one against one (the Red
// bot), so it hides what two people hide.
const std::vector<NamedRow>& rows() {
  // Built at the first call and then kept, as the vectors inside a row rule out a constexpr table.
  // The three lists of a row are for one, two and three people: chicken with two people takes
  // entries[1], which hides 5, 7, 10, 11, 14 and 15.
  static const std::vector<NamedRow> kRows{
      {"_234Players_Map_1_Soccer", {{{{5, 7, 14, 15}, {5, 7, 14, 15}, {7, 15}}}}},
      {"_234Players_Map_2_Combat", {{{{9, 10, 11, 17, 18, 19}, {5, 7, 10, 11}, {7, 11}}}}},
      {"_234Players_Map_3_Tanks", {{{{9, 10, 11, 17, 18, 19}, {5, 7, 10, 11}, {7, 11}}}}},
      {"_234Players_Map_4_Chicken", {{{{17, 18, 19}, {5, 7, 10, 11, 14, 15}, {7, 11, 15}}}}},
      {"_234Players_Map_5_PushCars", {{{{9, 10, 11, 17, 18, 19}, {5, 7, 10, 11, 22, 23}, {7, 11, 23}}}}},
      {"_234Players_Map_6_RunAway", {{{{9, 10, 11, 17, 18, 19}, {5, 7, 10, 11}, {7, 11}}}}},
      {"_234Players_Map_7_Racing", {{{{}, {5, 7, 10, 11}, {7, 11}}}}},
      {"_234Players_Map_8_MotoCross", {{{{}, {5, 7, 10, 11}, {7, 11}}}}},
      {"_234Players_Map_12_MonsterTrucks", {{{{}, {5, 7, 10, 11}, {7, 11}}}}},
      {"_234Players_Map_9_Street", {{{{9, 10, 11}, {5, 7, 10, 11}, {7, 11}}}}},
      {"_234Players_Map_10_KnockOut", {{{{9, 10, 11}, {5, 7, 10, 11}, {7, 11}}}}},
      {"_234Players_Map_11_Steal", {{{{}, {5, 7, 10, 11, 22, 23}, {7, 11, 23}}}}},
  };
  return kRows;
}

constexpr std::array kDrawAtTimeOut{
    "_234Players_Map_2_Combat"sv,  "_234Players_Map_3_Tanks"sv,     "_234Players_Map_5_PushCars"sv,
    "_234Players_Map_6_RunAway"sv, "_234Players_Map_7_Racing"sv,    "_234Players_Map_8_MotoCross"sv,
    "_234Players_Map_9_Street"sv,  "_234Players_Map_10_KnockOut"sv, "_234Players_Map_12_MonsterTrucks"sv,
};

// Each of these maps is also in kDrawAtTimeOut, so a match that still has several players alive
// when the time runs out ends as a draw.
constexpr std::array kLastAlive{"_234Players_Map_2_Combat"sv, "_234Players_Map_3_Tanks"sv,
                                "_234Players_Map_6_RunAway"sv, "_234Players_Map_10_KnockOut"sv};

constexpr std::array<LanguageWords<std::string_view>, 12> kTimeUp{{
    {"nl", "DE TIJD IS OP!"},
    {"de", "ZEIT IST UM!"},
    {"tr", "SURE DOLDU!"},
    {"fr", "LE TEMPS EST ÉCOULÉ!"},
    {"en", "TIME IS UP!"},
    {"es", "¡EL TIEMPO HA TERMINADO!"},
    {"pt", "O TEMPO ACABOU!"},
    {"ru", "ВРЕМЯ ВЫШЛО!"},
    {"it", "IL TEMPO È SCADUTO!"},
    {"zh", "时间到了！"},
    {"ko", "시간이 다되었다!"},
    {"ar", "انتهى الوقت!"},
}};

bool contains(auto& list, std::string_view value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

std::optional<HideRow> hideRowFor(std::string_view gameType) {
  if (isCourseScene(gameType)) return HideRow{.sticksForOnePersonOnly = true};
  for (const NamedRow& r : rows())
    if (r.gameType == gameType) return r.row;
  return std::nullopt;
}

TimeOutRule timeOutRuleFor(std::string_view gameType) {
  if (isCourseScene(gameType) || contains(kDrawAtTimeOut, gameType)) return TimeOutRule::Draw;
  // The steal map keeps scores as the chicken map does, so its time-out judges them the same way.
  if (gameType == "_234Players_Map_1_Soccer" || gameType == "_234Players_Map_4_Chicken" ||
      gameType == "_234Players_Map_11_Steal")
    return TimeOutRule::BestScore;
  return TimeOutRule::None;
}

bool endsWhenOneIsLeft(std::string_view gameType) { return contains(kLastAlive, gameType); }

// Any count but 2 or 3 compares all four slots, so one person is judged on 4 slots just as four
// people are.
int comparedSlots(int people) { return people == 2 || people == 3 ? people : 4; }

// The view returned points into a string literal, so it stays valid for the whole run.
std::optional<std::string_view> timeUpWords(std::string_view language) {
  if (const std::string_view* words = wordsFor<std::string_view>(kTimeUp, language)) return *words;
  return std::nullopt;
}

// Only these four lengths have a label; 75, for example, gives none.
std::optional<std::string_view> startLabel(int steps) {
  switch (steps) {
    case 30:
      return "0:30"sv;
    case 45:
      return "0:45"sv;
    case 60:
      return "1:00"sv;
    case 90:
      return "1:30"sv;
    default:
      return std::nullopt;
  }
}

}  // namespace game::match
