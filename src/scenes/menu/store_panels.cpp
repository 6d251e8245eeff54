// The store's side of the menu: the one IAPManager on a root object of its own, the four gold
// packs on the gold panel, and the ad removal's store purchase and restore on the remove-ads card.
// Every store control reaches the store through IAPManager::instance, never through this scene's
// copy, which removes itself from the second menu load on.
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/iap_manager.h"
#include "app/menu_controller.h"
#include "engine/ui/controls.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

using Product = game::PurchaseButton::Product;

constexpr glm::vec2 kPackTile{210, 250};
constexpr float kPackStep = 232, kPackRowY = -70;
constexpr glm::vec2 kPriceButton{180, 72};
constexpr float kPriceFont = 32;
const std::string kNoPrice = "...";

struct Pack {
  Product product;
  int coins;  // how high the pile on the tile is
};
constexpr std::array<Pack, 4> kPacks{{
    {Product::coin_pack_1, 1},
    {Product::coin_pack_2, 2},
    {Product::coin_pack_3, 3},
    {Product::coin_pack_4, 4},
}};

/// A label for a price, with its shadow "buyTextShad" behind it; both keep "..." until the store
/// has answered.
eng::Object& priceLabel(eng::Scene& scene, eng::Object& parent) {
  eng::Label& price =
      kit::label(scene, &parent, "Price", kNoPrice, {0, 0}, kPriceFont, {kPriceButton.x - 16, 48});
  eng::Label& shadow = kit::label(scene, &price.object(), "buyTextShad", kNoPrice, {2, -3}, kPriceFont,
                                  {kPriceButton.x - 16, 48});
  shadow.colour = palette::kShadow;
  shadow.outline = false;
  shadow.depth = -1;
  shadow.behindParent = true;
  return price.object();
}

/// A store control: a press buys `product` through the one IAPManager.
eng::Button& purchaseButton(eng::Scene& scene, eng::Object& parent, const std::string& name, Product product,
                            glm::vec2 at, glm::vec2 size, const std::string& argument) {
  eng::Button& button = kit::button(scene, &parent, name, "", at, size, theme::Face::Go);
  auto& purchase = button.object().add<game::PurchaseButton>();
  purchase.purchaseType = product;
  button.addClick(
      "ClickPurchaseButton",
      [ref = button.object().getRef<game::PurchaseButton>()] {
        if (auto* p = ref.get()) p->ClickPurchaseButton();
      },
      argument);
  return button;
}

}  // namespace

void buildStoreManager(eng::Scene& scene) {
  scene.create(std::string(game::IAPManager::kObjectName)).add<game::IAPManager>();
}

void addGoldPacks(eng::Scene& scene, eng::Object& card, game::MenuController& m) {
  eng::Object& row = scene.create("coinPacks", &card);
  row.setLocalPosition({0, kPackRowY, 0});
  for (std::size_t i = 0; i < kPacks.size(); ++i) {
    const Pack& pack = kPacks[i];
    const int gold = game::IAPManager::packGold(fmt::format("coin_pack_{}", i + 1));
    eng::Object& tile = scene.create(fmt::format("coinPack{}", i + 1), &row);
    tile.setLocalPosition({(float(i) - 1.5f) * kPackStep, 0, 0});
    auto& back = tile.add<eng::Sprite>(theme::kPanelCream);
    back.size = kPackTile;
    back.sliced = true;
    for (int c = 0; c < pack.coins; ++c)
      kit::icon(scene, &tile, fmt::format("Coin{}", c + 1), theme::Icon::Coin,
                {(float(c) - float(pack.coins - 1) * 0.5f) * 26, 64 + float(c % 2) * 10}, 70);
    eng::Label& amount = kit::label(scene, &tile, "Amount", std::to_string(gold), {0, -4}, 36, {190, 48});
    amount.colour = palette::kTextDark;
    amount.outline = false;
    eng::Button& buy = purchaseButton(scene, tile, "Buy", pack.product, {0, -78}, kPriceButton,
                                      fmt::format("coin_pack_{}", i + 1));
    m.shop.coinsPriceObjs[i] = priceLabel(scene, buy.object()).ref();
  }
}

void addStoreAdRemoval(eng::Scene& scene, eng::Object& card) {
  eng::Button& buy =
      purchaseButton(scene, card, "BuyInStore", Product::remove_ads, {190, -112}, {350, 92}, "remove_ads");
  // The price follows the store, and its shadow with it.
  buy.object().get<game::PurchaseButton>()->priceLabel = priceLabel(scene, buy.object()).ref();
  eng::Button& restore = kit::button(scene, &card, "Restore", kit::TextKey{"shop.restore"}, {0, -204},
                                     {300, 66}, theme::Face::Secondary);
  restore.addClick("RestorePurchases", [&scene] {
    if (game::IAPManager* store = game::IAPManager::instance(scene)) store->RestorePurchases();
  });
}

}  // namespace scenes::menu
