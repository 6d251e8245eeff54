/*
 * Connects to the platform's store, passes purchases to it and turns its answers into saved gold
 * or the ad removal. The connection takes two steps: start() only raises a flag, and a later
 * update() collects the products and sets m_StoreController, which buying, restoring and price
 * lookups check first. A purchase runs from a button through BuyProductID to a callback, which
 * ends in ProcessPurchase or OnPurchaseFailed; restored products enter ProcessPurchase too.
 * Buttons look the manager up through instance() when they need it and hold no reference to it.
 */
#include "app/iap_manager.h"

#include <array>

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_objects.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace game {
namespace {

struct Pack {
  std::string_view id;
  int gold;
};
// The ids must equal the product strings in the header, or a paid pack falls into the unknown
// branch of ProcessPurchase. The amounts are repeated as text in catalogue(), so the two change
// together.
constexpr std::array<Pack, 4> kPacks{{
    {"coin_pack_1", 5000},
    {"coin_pack_2", 25000},
    {"coin_pack_3", 50000},
    {"coin_pack_4", 125000},
}};

// A null object or one without a label is passed over, so callers can hand in the result of a
// child lookup unchecked.
void setText(eng::Object* object, const std::string& text) {
  if (eng::Label* label = object ? object->get<eng::Label>() : nullptr) label->setText(text);
}

}  // namespace

// Zero doubles as "not a pack", which is why ProcessPurchase tests for more than 0.
int IAPManager::packGold(std::string_view productId) {
  for (const Pack& pack : kPacks)
    if (pack.id == productId) return pack.gold;
  return 0;
}

std::vector<eng::Product> IAPManager::catalogue() {
  // The test store's own prices and titles; a real store brings its own.
  return {
      {"remove_ads", false, "No more ads", "$2.99"},   {"coin_pack_1", true, "5,000 gold", "$0.99"},
      {"coin_pack_2", true, "25,000 gold", "$3.99"},   {"coin_pack_3", true, "50,000 gold", "$6.99"},
      {"coin_pack_4", true, "125,000 gold", "$14.99"},
  };
}

// Only a persistent root counts, so a copy that has not finished awake() is not found. That lets
// awake() tell the first manager from a later one.
IAPManager* IAPManager::instance(eng::Scene& scene) {
  for (const auto& root : scene.roots())
    if (root->persistent() && root->name() == kObjectName)
      if (auto* manager = root->get<IAPManager>()) return manager;
  return nullptr;
}

void IAPManager::awake() {
  if (IAPManager* first = instance(scene()); first && first != this) {
    // Returning before setPersistent keeps this copy invisible to instance() until it is gone.
    scene().destroy(object());
    return;
  }
  object().setPersistent(true);
}

void IAPManager::start() {
  if (instance(scene()) != this) return;  // a later copy, on its way out
  if (!m_StoreController) InitializePurchasing();
}

// Calling this again while an answer is pending changes nothing, and after a failure it asks anew.
void IAPManager::InitializePurchasing() {
  if (IsInitialized()) return;
  // Asked now, answered on a later frame, as a real store answers.
  initializing_ = true;
}

void IAPManager::update() {
  if (!initializing_ || IsInitialized()) return;
  // Lowered before the outcome is known, so a missing store is reported once per request and not
  // on every frame.
  initializing_ = false;
  eng::Purchases* store = scene().services().purchases;
  if (!store) return OnInitializeFailed("this device has no store");
  // The five products, in this order: the ad removal, then the four packs.
  std::vector<eng::Product> registered;
  const std::vector<eng::Product> offered = store->catalogue();
  // The outer loop sets the order and the filter: products with other ids are dropped, and an id
  // the store does not offer stays out, so BuyProductID later refuses it.
  for (const std::string* id : {&remove_ads, &coin_pack_1, &coin_pack_2, &coin_pack_3, &coin_pack_4})
    for (const eng::Product& p : offered)
      if (p.id == *id) registered.push_back(p);
  OnInitialized(*store, std::move(registered));
}

bool IAPManager::IsInitialized() const { return m_StoreController != nullptr; }

// The pointer leads into m_StoreProducts and holds only until OnInitialized replaces that list.
const eng::Product* IAPManager::product(const std::string& productId) const {
  for (const eng::Product& p : m_StoreProducts)
    if (p.id == productId) return &p;
  return nullptr;
}

void IAPManager::OnInitialized(eng::Purchases& controller, std::vector<eng::Product> catalogue) {
  // From here IsInitialized() is true. The pointer is borrowed from the scene's services and is
  // not owned.
  m_StoreController = &controller;
  m_StoreProducts = std::move(catalogue);
  spdlog::debug("the store is ready with {} products", m_StoreProducts.size());
}

void IAPManager::OnInitializeFailed(std::string_view reason) {
  spdlog::info("the store did not start: {}", reason);
}

void IAPManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    spdlog::info("no purchase of {}: the store is not ready", productId);
    return;
  }
  if (!product(productId)) {
    spdlog::info("no purchase of {}: the store does not sell it", productId);
    return;
  }
  if (purchasing_) {
    spdlog::info("no purchase of {}: another one is on its way", productId);
    return;
  }
  // Raised before the call, because an answer given inside buy() lowers it; raised afterwards it
  // would stay up and block later purchases.
  purchasing_ = true;
  // The answer may come after this manager is gone, so the callback keeps a checked reference and
  // its own copy of the id.
  m_StoreController->buy(productId,
                         [ref = object().getRef<IAPManager>(), productId](eng::PurchaseResult result) {
                           IAPManager* self = ref.get();
                           if (!self) return;
                           self->purchasing_ = false;
                           if (result == eng::PurchaseResult::Ok)
                             self->ProcessPurchase(productId);
                           else
                             self->OnPurchaseFailed(productId, result);
                         });
}

IAPManager::PurchaseProcessingResult IAPManager::ProcessPurchase(const std::string& productId) {
  eng::Store& store = *scene().services().store;
  // Null outside the menu scene; the grant is stored all the same and only the display is skipped.
  MenuController* menu = menuControllerOf(scene());
  if (productId == remove_ads) {
    // A restore may set this again, which leaves the same value.
    store.set(keys::adsFree, 1);
    if (menu) {
      menu::setActive(menu->screens.removeAdsUIButton, false);
      if (menu->flags.removeAdsPanelOpenFlag) menu->removeAdsPanelOut();
    }
  } else if (const int gold = packGold(productId); gold > 0) {
    // This is the only place the pack's gold is added, since goldArrivedExternal just shows it:
    // coin_pack_2 adds 25000 here and the coins fly for the same 25000.
    store.add(keys::currentGold_, gold);
    if (menu) menu->goldArrivedExternal(gold);
  } else {
    spdlog::info("a purchase of an unknown product {}: nothing to give", productId);
  }
  // Stored first, answered complete after: the store never holds a purchase back.
  return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const std::string& productId, eng::PurchaseResult reason) {
  spdlog::info("the purchase of {} did not go through ({})", productId,
               reason == eng::PurchaseResult::Cancelled ? "cancelled" : "failed");
}

// Asking too early also starts the connection, so a caller that gets an empty text can simply ask
// again later. An id that is not sold gives an empty text as well.
std::string IAPManager::GetPrice(const std::string& productId) {
  if (!IsInitialized()) {
    InitializePurchasing();
    return {};
  }
  const eng::Product* p = product(productId);
  return p ? p->price : std::string();
}

void IAPManager::updatePrice_Coins_Screen() {
  MenuController* menu = menuControllerOf(scene());
  if (!menu) return;
  // The order must match coinsPriceObjs: coin_pack_1 belongs to label 0, coin_pack_4 to label 3.
  const std::array<const std::string*, 4> packs{&coin_pack_1, &coin_pack_2, &coin_pack_3, &coin_pack_4};
  for (std::size_t i = 0; i < packs.size(); ++i) {
    const std::string price = GetPrice(*packs[i]);
    eng::Object* label = menu->shop.coinsPriceObjs[i].get();
    if (price.empty() || !label) continue;  // until the store answers, the labels keep their text
    setText(label, price);
    setText(label->findChild("buyTextShad"), price);
  }
}

void IAPManager::RestorePurchases() {
  if (!IsInitialized()) {
    spdlog::info("nothing restored: the store is not ready");
    return;
  }
  // Only what is kept for ever comes back: the ad removal.
  m_StoreController->restore([ref = object().getRef<IAPManager>()](const std::string& productId) {
    if (IAPManager* self = ref.get()) self->ProcessPurchase(productId);
  });
}

// The purchase controls.

namespace {

// The last pack leaves the switch and shares the final return, so every path yields a string. The
// reference is to the manager's own member.
const std::string& productOf(const IAPManager& store, PurchaseButton::Product type) {
  switch (type) {
    case PurchaseButton::Product::remove_ads:
      return store.remove_ads;
    case PurchaseButton::Product::coin_pack_1:
      return store.coin_pack_1;
    case PurchaseButton::Product::coin_pack_2:
      return store.coin_pack_2;
    case PurchaseButton::Product::coin_pack_3:
      return store.coin_pack_3;
    case PurchaseButton::Product::coin_pack_4:
      break;
  }
  return store.coin_pack_4;
}

}  // namespace

void PurchaseButton::ClickPurchaseButton() {
  IAPManager* store = IAPManager::instance(scene());
  if (!store) return;
  switch (purchaseType) {
    case Product::remove_ads:
      return store->BuyRemoveAds();
    case Product::coin_pack_1:
      return store->BuyCoinPack_1();
    case Product::coin_pack_2:
      return store->BuyCoinPack_2();
    case Product::coin_pack_3:
      return store->BuyCoinPack_3();
    case Product::coin_pack_4:
      return store->BuyCoinPack_4();
  }
}

void PurchaseButton::update() {
  eng::Label* label = priceLabel ? priceLabel->get<eng::Label>() : nullptr;
  // Without a label the search through the scene's roots is skipped. Checking IsInitialized()
  // before GetPrice keeps this per-frame code from requesting a connection itself.
  IAPManager* store = label ? IAPManager::instance(scene()) : nullptr;
  if (!store || !store->IsInitialized()) return;
  const std::string price = store->GetPrice(productOf(*store, purchaseType));
  // The text is written only when it differs, not on every frame.
  if (price.empty() || label->text() == price) return;
  label->setText(price);
  setText(label->object().findChild("buyTextShad"), price);
}

}  // namespace game
