/*
 * Scores one finished game of a championship series and decides what follows. The store holds the
 * running scores and the number of games left, while labels and podium figures are looked up by
 * name and skipped when missing. A sequence adds the points, shows them and lowers the count. If
 * games remain it has the match controller start the next one; otherwise it compares the four
 * stored scores, names the champion or a draw, and brings in the menu button.
 */
#include "match/championship_in_game_handler.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "common/championship_keys.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "match/end_tables.h"
#include "match/game_controller.h"
#include "match/widget_tweens.h"

namespace game {
namespace {

constexpr glm::vec4 kWinnerGreen{0, 1, 0, 1}, kPlainWhite{1, 1, 1, 1};
constexpr float kScorePop = 5, kScorePopTime = 0.15f;
constexpr float kNextGameCallWait = 0.5f, kNextGameTextWait = 0.5f;
constexpr glm::vec3 kOutOfSight{10000, 10000, 10000};
constexpr glm::vec3 kMenuButtonPlace{0, -254, 0};
constexpr float kMenuButtonSlide = 0.9f, kMenuButtonScale = 1.32f;
constexpr float kPointsVolume = 0.6f, kChampionVolume = 1.5f;

/// Player k (1 to 4) of a colour word; none for "Draw" and any other word.
int playerOf(std::string_view word) {
  const std::optional<Slot> slot = slotOf(word);
  return slot ? index(*slot) + 1 : 0;
}

eng::Label* labelNamed(eng::Scene& scene, const std::string& name) {
  eng::Object* o = scene.find(name);
  return o ? o->get<eng::Label>() : nullptr;
}

}  // namespace

void ChampionshipInGameHandler::start() {
  setChampionshipEndGameTextLanguges();
  GC = object().getRef<GameController>();
}

void ChampionshipInGameHandler::setChampionshipEndGameTextLanguges() {
  const eng::Device* device = scene().services().device;
  if (const match::EndWords* words = match::endWords(device ? device->language() : "")) {
    _Wins = std::string(words->wins);
    _Draw = std::string(words->draw);
  }
}

void ChampionshipInGameHandler::handleCsStatementStatus(std::string_view Winner, int /*playerCount*/) {
  // The winner is copied into a string because the sequence runs on past this call, when the
  // caller's view may no longer be valid.
  startSequence("handleCsStatementStatusNum", handleCsStatementStatusNum(std::string(Winner)));
}

void ChampionshipInGameHandler::playEffect(const std::string& clip, float volume) {
  // A stored 0 means that effects are on; any other value silences them.
  if (scene().services().store->get(keys::effectToggleStatus) != 0) return;
  if (eng::Audio* audio = scene().services().audio)
    if (eng::ClipPtr c = audio->clip(clip)) audio->playOneShot(c, volume);
}

void ChampionshipInGameHandler::showScore(int k, int score, glm::vec4 colour) {
  eng::Scene& sc = scene();
  eng::Label* label = labelNamed(sc, fmt::format("cs_Player{}_Score", k));
  if (!label) return;
  label->setText(std::to_string(score));
  label->colour = colour;
  eng::Object& o = label->object();
  // The label jumps to five times its current scale, and the tween then brings it to exactly 1,
  // whatever scale it had before.
  o.setLocalScale(o.localScale() * kScorePop);
  if (eng::Tweens* tweens = sc.services().tweens)
    tweens->scale(o, glm::vec3(1), kScorePopTime, {.time = eng::TimeBase::Real, .kind = "scale"});
}

void ChampionshipInGameHandler::setPodium(int k, bool victory) {
  eng::Object* podium = scene().find("championShipEndGame");
  eng::Object* figure = podium ? podium->findChild(fmt::format("Player_{}/SumoGuy", k)) : nullptr;
  auto* animator = figure ? figure->get<eng::Animator>() : nullptr;
  if (!animator) return;
  animator->setBool("Victory", victory);
  animator->setBool("Defeated", !victory);
}

void ChampionshipInGameHandler::nameChampion(std::string text) {
  eng::Scene& sc = scene();
  if (eng::Label* winner = labelNamed(sc, "lastChampWinner")) {
    winner->setEnabled(true);
    winner->markup = false;  // a person's typed name
    winner->setText(std::move(text));
  }
  if (eng::Object* title = sc.find("champonshipText")) title->setPosition(kOutOfSight);
}

eng::Sequence ChampionshipInGameHandler::handleCsStatementStatusNum(std::string winner) {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  // This count still includes the game that just ended: 3 is stored back as 2 and another game
  // follows, while 1 becomes 0 and ends the series.
  const int left = store.get(keys::championshipMode_GameCount);
  // A series with no game left (a damaged store) scores nothing, but the way home must show.
  if (left < 1) {
    offerMenu();
    co_return;
  }

  if (const int k = playerOf(winner)) {
    // Players count from 1 but the keys from 0, hence k - 1.
    const eng::Key<int>& key = keys::championShip_Player_CurrentScore[static_cast<std::size_t>(k - 1)];
    store.add(key, kWinPoints);
    showScore(k, store.get(key), kWinnerGreen);
    for (int p = 1; p <= 4; ++p) setPodium(p, p == k);
  } else if (winner == kDraw) {
    for (int p = 1; p <= 4; ++p) {
      const eng::Key<int>& key = keys::championShip_Player_CurrentScore[static_cast<std::size_t>(p - 1)];
      // All four slots gain the same amount, so a draw never changes who leads or by how much.
      store.add(key, kDrawPoints);
      showScore(p, store.get(key), kPlainWhite);
      setPodium(p, false);
    }
  }
  // A word that is neither a slot nor "Draw" earns no points and makes no sound, yet the line
  // below still uses up a game.
  if (slotOf(winner) || winner == kDraw) playEffect(pointsSound, kPointsVolume);
  // Scores and count are both stored before the first wait, so leaving the scene during a wait
  // does not lose the game's result.
  store.set(keys::championshipMode_GameCount, left - 1);

  if (left >= 2) {
    co_await eng::seconds(kNextGameCallWait);
    // The controller is fetched through its reference after the wait, as it may have been
    // destroyed in the meantime.
    if (GameController* gc = GC.get()) gc->championShipNextGameStartingExecuter();
    if (eng::Label* next = labelNamed(sc, "nextGameStartingText")) next->setEnabled(true);
    co_await eng::seconds(kNextGameTextWait);
    co_await eng::nextFrame();
    co_return;
  }

  // The series is over: the strictly highest score is the champion, a shared one a draw.
  std::array<int, 4> scores{};
  // The last game's winner may still be green here; all labels go back to white so that green can
  // mark the leaders of a shared first place.
  for (int p = 1; p <= 4; ++p) {
    if (eng::Label* label = labelNamed(sc, fmt::format("cs_Player{}_Score", p))) label->colour = kPlainWhite;
    scores[static_cast<std::size_t>(p - 1)] =
        store.get(keys::championShip_Player_CurrentScore[static_cast<std::size_t>(p - 1)]);
  }
  const int best = *std::max_element(scores.begin(), scores.end());
  // Scores of 7, 2, 7, 2 (a win each for players 1 and 3, and one draw) have a best of 7 held
  // twice, so nobody is champion. With 12, 2, 7, 2 the best is held once and player 1 wins.
  const auto leaders = std::count(scores.begin(), scores.end(), best);
  if (leaders == 1) {
    const int k = static_cast<int>(std::find(scores.begin(), scores.end(), best) - scores.begin()) + 1;
    // These poses replace those of the last game, whose winner need not be the champion.
    for (int p = 1; p <= 4; ++p) setPodium(p, p == k);
    const eng::Label* name = labelNamed(sc, fmt::format("cs_Player{}_Name", k));
    nameChampion(fmt::format("{} {}", name ? name->text() : std::string(), _Wins));
  } else {
    // Everyone is set to defeated first; the loop below then raises only the figures that share
    // the best score.
    for (int p = 1; p <= 4; ++p) setPodium(p, false);
    for (int p = 1; p <= 4; ++p) {
      if (scores[static_cast<std::size_t>(p - 1)] != best) continue;
      setPodium(p, true);
      if (eng::Label* label = labelNamed(sc, fmt::format("cs_Player{}_Score", p)))
        label->colour = kWinnerGreen;
      nameChampion(_Draw);
    }
  }
  playEffect(championSound, kChampionVolume);
  offerMenu();
  co_await eng::nextFrame();
}

void ChampionshipInGameHandler::offerMenu() {
  eng::Scene& sc = scene();
  if (eng::Object* menu = sc.find("menuButtonEndGame")) {
    // The curve passes 1 on the way, so the button overshoots its place before settling; its
    // larger scale applies at once.
    slideObject(sc, *menu, kMenuButtonPlace, kMenuButtonSlide, easeCurveIn);
    menu->setLocalScale(glm::vec3(kMenuButtonScale));
    if (auto* button = menu->get<eng::Button>()) button->pressScale = 1;  // no squash on this one
  }
}

}  // namespace game
