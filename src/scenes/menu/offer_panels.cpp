// The panels that ask or offer: rate-us, the maker's other game, ads removed for gold and the
// about panel, with the home screen's two corner buttons that lead to the last two.
#include <string>

#include "app/menu_controller.h"
#include "engine/ui/controls.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

constexpr glm::vec2 kCard{700, 440}, kAdsCard{800, 520};
constexpr glm::vec2 kButton{260, 92};
/// Rate-us answers three ways in a row: a card wide enough for three buttons inside its rim.
constexpr glm::vec2 kRateCard{780, 440}, kRateButton{220, 84};
constexpr float kRateStep = 240;
const glm::vec4 kTextColour{1, 0.95f, 0.75f, 1};

/// The card's title and its text, wrapped in the card's width.
void heading(eng::Scene& scene, eng::Object& card, const std::string& area) {
  kit::label(scene, &card, "Title", kit::TextKey{"panels." + area + ".title"}, {0, 160}, 46, {620, 64});
  eng::Label& text =
      kit::label(scene, &card, "Text", kit::TextKey{"panels." + area + ".text"}, {0, 50}, 30, {600, 130});
  text.wrap = true;
  text.colour = kTextColour;
}

void buildRateUs(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "rateUsPanel", kRateCard);
  m.offers.rateUsPanel = card.parent()->ref();
  heading(scene, card, "rate");
  kit::icon(scene, &card, "Stars", theme::Icon::Star, {0, -50}, 72);
  kit::button(scene, &card, "Never", kit::TextKey{"panels.rate.never"}, {-kRateStep, -140}, kRateButton,
              theme::Face::Secondary)
      .addClick("rateUsPanelOutNever", [&m] { m.rateUsPanelOutNever(); });
  kit::button(scene, &card, "Later", kit::TextKey{"panels.rate.later"}, {0, -140}, kRateButton,
              theme::Face::Primary)
      .addClick("rateUsPanelOutLater", [&m] { m.rateUsPanelOutLater(); });
  kit::button(scene, &card, "Rate", kit::TextKey{"panels.rate.rate"}, {kRateStep, -140}, kRateButton,
              theme::Face::Go, theme::Icon::Star)
      .addClick("rateUsPanelRate", [&m] { m.rateUsPanelRate(); });
}

void buildPromotion(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "drovik_Ads", kCard);
  m.offers.drovik_Ads = card.parent()->ref();
  heading(scene, card, "promo");
  kit::button(scene, &card, "NoThanks", kit::TextKey{"panels.promo.nothanks"}, {-160, -140}, kButton,
              theme::Face::Secondary)
      .addClick("adsDrovikPanelOut_NoThanks", [&m] { m.adsDrovikPanelOut_NoThanks(); });
  kit::button(scene, &card, "Download", kit::TextKey{"panels.promo.download"}, {160, -140}, kButton,
              theme::Face::Go, theme::Icon::Play)
      .addClick("adsDrovikPanelOut_Download", [&m] { m.adsDrovikPanelOut_Download(); });
}

void buildRemoveAds(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  // Two ways to pay side by side, gold or the store, and the store's restore under them.
  eng::Object& card = hiddenPanel(scene, ui, "removeAdsPanel", kAdsCard);
  m.offers.removeAdsPanel = card.parent()->ref();
  heading(scene, card, "noads");
  kit::icon(scene, &card, "Icon", theme::Icon::VideoCamera, {0, -42}, 56);
  kit::button(scene, &card, "Buy", kit::TextKey{"panels.noads.buy"}, {-190, -112}, {350, 92}, theme::Face::Go,
              theme::Icon::Coin)
      .addClick("buyNoAds", [&m] { m.buyNoAds(); });
  addStoreAdRemoval(scene, card);
  kit::iconButton(scene, &card, "Close", theme::Icon::Close, {370, 210}, 84)
      .addClick("removeAdsPanelOut", [&m] { m.removeAdsPanelOut(); });
}

void buildAbout(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "infoAboutGamePanel", kCard);
  m.offers.infoAboutGamePanel = card.parent()->ref();
  heading(scene, card, "about");
  kit::icon(scene, &card, "Icon", theme::Icon::Trophy, {0, -60}, 72);
  kit::button(scene, &card, "Ok", kit::TextKey{"panels.ok"}, {0, -150}, kButton, theme::Face::Go)
      .addClick("infoAboutGamePanelClose", [&m] { m.infoAboutGamePanelClose(); });
}

/// The two small buttons in the home screen's lower corners: ads away, and about the game.
void buildCornerButtons(eng::Scene& scene, game::MenuController& m) {
  eng::Object* home = m.screens._homeUI_Root.get();
  if (!home) return;
  eng::Button& noAds = kit::button(scene, home, "removeAdsUIButton", kit::TextKey{"panels.noads.button"},
                                   {160, 60}, {260, 80}, theme::Face::Danger, theme::Icon::VideoCamera);
  noAds.addClick("removeAdsPanelIn", [&m] { m.removeAdsPanelIn(); });
  m.screens.removeAdsUIButton = noAds.object().ref();
  for (eng::Widget* w : noAds.object().getAll<eng::Widget>()) w->anchor = eng::Anchor::BottomLeft;
  eng::Button& about =
      kit::button(scene, home, "infoAboutGame", "?", {-80, 80}, {88, 88}, theme::Face::Secondary);
  for (eng::Widget* w : about.object().getAll<eng::Widget>()) w->anchor = eng::Anchor::BottomRight;
  about.addClick("infoAboutGamePanelOpen",
                 [&m, ref = about.object().ref()] { m.infoAboutGamePanelOpen(ref.get()); });
}

}  // namespace

void buildOfferPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  buildRateUs(scene, ui, m);
  buildPromotion(scene, ui, m);
  buildRemoveAds(scene, ui, m);
  buildAbout(scene, ui, m);
  buildCornerButtons(scene, m);
}

}  // namespace scenes::menu
