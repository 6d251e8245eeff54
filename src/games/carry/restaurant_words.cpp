/*
 * Holds the chefs' words as one constant table and picks the row for a language code, turning away
 * Chinese variants before the shared lookup sees them.
 */
#include "games/carry/restaurant_words.h"

#include <array>

#include "match/language_words.h"

namespace game {
namespace {

using match::LanguageWords;

// The words are positional, in the order of ChefWords: the hot dog comes last here, although it is
// meal 0 in the game. The fourth word brings its own comma and space, because the order text joins
// it straight to the meal's name.
constexpr std::array<LanguageWords<ChefWords>, 12> kChefWords{{
    {"nl", {"Goed", "Slecht", "Tweede", ", Graag gedaan", "Pizza", "Hamburger", "HotDog"}},
    {"de", {"Gut", "Schlecht", "Zweite", ", Bitte", "Pizza", "Hamburger", "Würstchen"}},
    {"tr", {"Harika", "Basarisiz", "Saniye", ", Lutfen", "Pizza", "Hamburger", "Sosisli"}},
    {"fr", {"Bien", "Mauvais", "Second", ", S'il vous plaît", "Pizza", "Hamburger", "Les Hot-Dogs"}},
    {"en", {"Good", "Bad", "Second", ", Please", "Pizza", "Hamburger", "HotDog"}},
    {"es", {"Bueno", "Malo", "Segundo", ", Por favor", "Pizza", "Hamburguesa", "Perros calientes"}},
    {"pt", {"Bom", "Ruim", "Segundo", ", Por favor", "Pizza", "Hamburger", "Cachorro quente"}},
    {"ru", {"Хорошо", "Плохой", "Второй", ", Пожалуйста", "Пицца", "Гамбургер", "Хот-дог"}},
    {"it", {"Buona", "Male", "Secondo", ", Per favore", "Pizza", "Hamburger", "Hot dog"}},
    {"zh", {"好", "坏", "第二", ", 请", "比萨", "汉堡包", "热狗"}},
    {"ko", {"좋은", "나쁜", "둘째", ", 부디", "피자", "햄버거", "핫도그"}},
    {"ar", {"جيد", "سيئة", "ثانيا", ", رجاء", "بيتزا", "همبرغر", "نقانق"}},
}};

}  // namespace

const ChefWords* chefWords(std::string_view language) {
  // Chinese by itself only: a script or a region names a variant, which has no row.
  if (language.starts_with("zh") && language != "zh") return nullptr;
  // Of the Chinese codes only a bare "zh" gets this far; "zh-Hans" has already returned null.
  return match::wordsFor<ChefWords>(kChefWords, language);
}

}  // namespace game
