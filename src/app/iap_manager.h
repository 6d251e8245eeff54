#pragma once
// IAPManager ("in-app purchases"): the game's side of the store. It registers the five products,
// buys one when a purchase control is pressed, and applies what was bought: the ad removal, or
// gold. There is one for the whole run: the first menu's becomes the instance and survives every
// scene load; a later menu's copy removes itself at once.
//
// What a purchase grants is stored before the purchase is answered complete, in whatever scene is
// loaded then; the menu, when it is there, only shows it arriving.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/commerce.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class IAPManager : public eng::Cloneable<IAPManager> {
 public:
  static constexpr std::string_view kObjectName = "IAPManager";

  /// The products, as the store knows them.
  std::string remove_ads = "remove_ads";
  std::string coin_pack_1 = "coin_pack_1", coin_pack_2 = "coin_pack_2";
  std::string coin_pack_3 = "coin_pack_3", coin_pack_4 = "coin_pack_4";

  /// What the store answers a bought product with.
  enum class PurchaseProcessingResult { Complete, Pending };

  /// The one of this run, or null before the first menu made it.
  static IAPManager* instance(eng::Scene& scene);

  void awake() override;
  void start() override;
  void update() override;

  void InitializePurchasing();
  bool IsInitialized() const;

  void BuyRemoveAds() { BuyProductID(remove_ads); }
  void BuyCoinPack_1() { BuyProductID(coin_pack_1); }
  void BuyCoinPack_2() { BuyProductID(coin_pack_2); }
  void BuyCoinPack_3() { BuyProductID(coin_pack_3); }
  void BuyCoinPack_4() { BuyProductID(coin_pack_4); }
  /// Starts a purchase; the answer comes later, through ProcessPurchase or OnPurchaseFailed.
  void BuyProductID(const std::string& productId);
  /// The product's price as the store writes it; empty until the store has answered.
  std::string GetPrice(const std::string& productId);
  /// Writes the four packs' prices into the menu's price labels and their shadows.
  void updatePrice_Coins_Screen();
  void RestorePurchases();

  // The store's answers, in its order.
  PurchaseProcessingResult ProcessPurchase(const std::string& productId);
  void OnInitialized(eng::Purchases& controller, std::vector<eng::Product> catalogue);
  void OnInitializeFailed(std::string_view reason);
  void OnPurchaseFailed(const std::string& productId, eng::PurchaseResult reason);

  /// The gold a pack brings, or 0 for anything else.
  static int packGold(std::string_view productId);
  /// The catalogue of the game's store, for the engine's store stand-in.
  static std::vector<eng::Product> catalogue();

 private:
  const eng::Product* product(const std::string& productId) const;

  /// Set once the store reports it is ready (m_StoreController), with what it sells.
  eng::Purchases* m_StoreController = nullptr;
  std::vector<eng::Product> m_StoreProducts;
  bool initializing_ = false;
  /// A purchase is on its way: a second press waits for its answer.
  bool purchasing_ = false;
};

/// The component of each purchase control: a press buys its product through the instance.
class PurchaseButton : public eng::Cloneable<PurchaseButton> {
 public:
  enum class Product { remove_ads, coin_pack_1, coin_pack_2, coin_pack_3, coin_pack_4 };
  Product purchaseType = Product::coin_pack_1;
  /// Optional: a label (and its child "buyTextShad") that shows the price once the store gives it.
  eng::Ref<eng::Object> priceLabel;

  void ClickPurchaseButton();
  void update() override;
};

}  // namespace game
