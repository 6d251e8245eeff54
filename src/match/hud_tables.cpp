/*
 * Answers how many slots the match's texts reach and which words the fail markers use. Both slot
 * counts share one base rule and depart from it only for one-person soccer.
 */
#include "match/hud_tables.h"

#include <array>

#include "common/game_table.h"
#include "match/language_words.h"

namespace game::match {
namespace {

constexpr std::string_view kSoccer = "_234Players_Map_1_Soccer";

// One person plays among four slots, the rest being bots; 2, 3 and 4 people count as they are.
int playingSlots(std::string_view gameType, int people) {
  if (!gameBySceneName(gameType) || people < 1 || people > 4) return 0;
  return people == 1 ? 4 : people;
}

// Keys are bare language codes, because wordsFor cuts off the region before comparing: "pt-BR"
// finds "pt".
constexpr std::array<LanguageWords<MarkerWords>, 12> kMarkerWords{{
    {"nl", {"Verbijsterd!", "DOOD!"}},
    {"de", {"Betäubt!", "TOT!"}},
    {"tr", {"Sersemledi!", "ÖLDÜ!"}},
    {"fr", {"Étourdi!", "MORT!"}},
    {"en", {"Stunned", "DEAD!"}},
    {"es", {"Aturdido!", "Muerto!"}},
    {"pt", {"Atordoado!", "MORTO!"}},
    {"ru", {"Ошеломленный!", "МЕРТВЫЙ!"}},
    {"it", {"Stordito!", "MORTO!"}},
    {"zh", {"目瞪口呆!", "死！"}},
    {"ko", {"기절!", "죽은!"}},
    {"ar", {"فاجأ!", "ميت!"}},
}};

}  // namespace

int nameTaggedSlots(std::string_view gameType, int people) {
  if (gameType == kSoccer && people == 1) return 2;
  return playingSlots(gameType, people);
}

int tauntSlots(std::string_view gameType, int people) {
  if (gameType == kSoccer && people == 1) return 3;
  return playingSlots(gameType, people);
}

const MarkerWords* markerWords(std::string_view language) {
  return wordsFor<MarkerWords>(kMarkerWords, language);
}

}  // namespace game::match
