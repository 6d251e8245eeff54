// The home screen's way to the jerseys and hats outside a match: its button, and the short
// tutorial shown before the first visit, four slides that take turns on a gradient stage.
#include <array>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "app/menu_widgets.h"
#include "common/slots.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

namespace pal = palette;

constexpr glm::vec2 kCard{820, 500};
constexpr glm::vec2 kStage{740, 250};
constexpr float kStageY = 30;
constexpr float kIconSide = 96;
constexpr int kTutorialDepth = 32;  // over the home screen and its counters, as the daily reward is
/// In the top left corner beside the cups, left of the title at every screen shape.
constexpr glm::vec2 kButtonAt{210, -66};

/// A slide: a row of pictures on the stage and one line under it.
eng::Object& slide(eng::Scene& scene, eng::Object& card, int k, std::initializer_list<theme::Icon> pictures) {
  eng::Object& s = scene.create(fmt::format("tutorialHatsSlide{}", k + 1), &card);
  const float gap = kIconSide + 40;
  float x = -0.5f * float(pictures.size() - 1) * gap;
  for (theme::Icon picture : pictures) {
    kit::icon(scene, &s, "Picture", picture, {x, kStageY + 20}, kIconSide);
    x += gap;
  }
  eng::Label& line =
      kit::label(scene, &s, "Text", kit::TextKey{fmt::format("wardrobe.tutorial.slide{}", k + 1)},
                 {0, kStageY - 80}, 32, {kStage.x - 40, 48});
  line.colour = {1, 0.97f, 0.85f, 1};
  s.setActive(false);
  return s;
}

}  // namespace

void buildWardrobeEntry(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  if (eng::Object* home = m.screens._homeUI_Root.get()) {
    eng::Button& open = kit::iconButton(scene, home, "homeCustomize", theme::Icon::Hat, kButtonAt, 100);
    for (eng::Widget* w : open.object().getAll<eng::Widget>()) w->anchor = eng::Anchor::TopLeft;
    eng::Label& caption = kit::label(scene, &open.object(), "Caption", kit::TextKey{"wardrobe.button"},
                                     {0, -66}, 24, {140, 34});
    caption.colour = pal::lighter(pal::kGold, 0.4f);
    open.addClick("spcToCustNumExecute", [&m] {
      m.ButtonClickPlay();
      m.spcToCustNumExecute();
    });
    m.screens.homeSelectButtons.push_back(open.object().ref());
  }

  eng::Object& card = hiddenPanel(scene, ui, "tutorialHatsPanel", kCard);
  m.hatsTutorial.tutorialHatsPanel = card.parent()->ref();
  card.parent()->get<eng::Panel>()->depth = kTutorialDepth;
  kit::label(scene, &card, "Title", kit::TextKey{"wardrobe.tutorial.title"}, {0, 200}, 46, {640, 64});

  // The stage: a gradient drawn once into a small texture, stretched.
  eng::Object& stage = scene.create("tutorialHatsStage", &card);
  stage.setLocalPosition({0, kStageY, 0});
  auto& image = stage.add<eng::Sprite>();
  image.size = kStage;
  auto& gradient = stage.add<game::GradientBackground>();
  gradient.startColor = pal::rgb(96, 170, 236);
  gradient.endColor = pal::rgb(52, 60, 150);

  using theme::Icon;
  const std::array<std::initializer_list<Icon>, 4> pictures{{
      {Icon::Person, Icon::Person, Icon::Person, Icon::Person},
      {Icon::Shirt, Icon::Hat},
      {Icon::Lock, Icon::Coin},
      {Icon::Hat, Icon::Play, Icon::Trophy},
  }};
  for (int k = 0; k < 4; ++k) {
    eng::Object& s = slide(scene, card, k, pictures[static_cast<std::size_t>(k)]);
    m.hatsTutorial.tutorialHatsPanelHats[static_cast<std::size_t>(k)] = s.ref();
  }
  // The first slide's players in their colours, one per tab.
  if (eng::Object* first = m.hatsTutorial.tutorialHatsPanelHats[0].get()) {
    std::size_t i = 0;
    for (const auto& child : first->children())
      if (child->name() == "Picture" && i < game::kSlots.size())
        if (auto* sprite = child->get<eng::Sprite>())
          sprite->colour = glm::vec4(game::screenColour(game::kSlots[i++]), 1);
  }

  eng::Button& go = kit::button(scene, &card, "tutorialHatsGo", kit::TextKey{"wardrobe.tutorial.go"},
                                {0, -185}, {300, 96}, theme::Face::Go, theme::Icon::Play);
  go.addClick("tutorialHatsCustPanelOut", [&m] { m.tutorialHatsCustPanelOut(); });
}

}  // namespace scenes::menu
