/*
 * Stands in for an ad service and a store without contacting either. A call to show() or buy() is
 * answered through a queue as the mode dictates or, in Manual mode, leaves a request that the next
 * update() turns into a card in the scene. Clicks only set a field on that card; a later update()
 * reads it, destroys the card and queues the answer. Callbacks run only at the start of update(),
 * so nothing is answered unless it keeps being called. Requests, cards and queues live in each
 * class's Impl.
 */
#include "engine/platform/commerce.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"

namespace eng {
namespace {

/// How long the house card counts down before it counts as watched.
constexpr float kAdSeconds = 5;
/// Larger than the canvas at any window shape, so that the card covers the whole screen.
constexpr glm::vec2 kCover{4000, 4000};
constexpr glm::vec4 kBackdrop{0.07f, 0.06f, 0.12f, 0.94f};

/// A result waiting to be handed back: never inside the call, at the earliest a frame later.
template <class Result>
struct Delivery {
  std::function<void(Result)> done;
  Result result;
  int framesLeft = 1;
};

// Hands out the results whose wait is over, in the order they were queued. Entries are moved to a
// local list first, so a callback that pushes onto `queue` cannot disturb a running loop.
template <class Result>
void deliverDue(std::vector<Delivery<Result>>& queue) {
  std::vector<Delivery<Result>> due;
  for (auto it = queue.begin(); it != queue.end();) {
    // The test reads the count before lowering it: a new entry has 1, so the first pass keeps it
    // and leaves 0, and the second pass finds 0 and delivers.
    if (it->framesLeft-- > 0) {
      ++it;
      continue;
    }
    due.push_back(std::move(*it));
    it = queue.erase(it);
  }
  // Called after the queue is settled: a callback may ask for another ad or purchase.
  for (auto& d : due)
    if (d.done) d.done(d.result);
}

/// The full-screen card both stand-ins draw: a panel that blocks every touch behind it.
Object& makeCard(Scene& scene, const std::string& name) {
  Object& root = scene.create(name);
  root.setPersistent(true);  // a scene load does not tear a card away from its caller
  auto& panel = root.add<Panel>();
  panel.size = kCover;
  panel.anchor = Anchor::Centre;
  // Whatever a card shows hangs below its root, the one object that is destroyed when the card
  // closes.
  Object& backdrop = scene.create("Backdrop", &root);
  auto& fill = backdrop.add<Sprite>("white");
  fill.size = kCover;
  fill.colour = kBackdrop;
  return root;
}

Label& addLabel(Scene& scene, Object& parent, const std::string& name, std::string text, glm::vec2 at,
                float fontSize) {
  Object& object = scene.create(name, &parent);
  object.setLocalPosition({at, 0});
  auto& label = object.add<Label>(std::move(text), fontSize);
  // The box height follows the font: size 64 gives 102.4 units. A caller that needs another box
  // overwrites it through the returned reference.
  label.size = {900, fontSize * 1.6f};
  return label;
}

Button& addButton(Scene& scene, Object& parent, const std::string& name, const std::string& text,
                  glm::vec2 at) {
  Object& object = scene.create(name, &parent);
  object.setLocalPosition({at, 0});
  // The theme is optional: with no Ui service the sprite name falls back to "button".
  const Ui* ui = scene.services().ui;
  auto& look = object.add<Sprite>(ui ? ui->theme.buttonSprite : "button");
  look.size = {240, 84};
  look.sliced = true;
  auto& button = object.add<Button>();
  button.size = look.size;
  addLabel(scene, object, "Label", text, {0, 0}, 34).size = {220, 60};
  return button;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Ads

struct LocalAds::Impl {
  struct Request {
    std::string placement;
    std::function<void(AdResult)> done;
  };
  struct Card {
    Ref<Object> root;
    Ref<Label> countdown;
    float remaining = kAdSeconds;
    std::function<void(AdResult)> done;
  };
  // `waiting` and `card` are never both set after update() returns: building the card consumes the
  // request.
  std::optional<Request> waiting;  // manual: shown at the next update, which has the scene
  std::optional<Card> card;
  std::vector<Delivery<AdResult>> deliveries;
  std::vector<std::string> shown;

  // Needs a card to be present. The callback is moved out before reset() discards the card. From
  // here showing() is false although the answer is still queued, so another ad can be accepted
  // before this one has reported.
  void close(Scene& scene, AdResult result) {
    if (Object* root = card->root.get()) scene.destroy(*root);
    deliveries.push_back({std::move(card->done), result});
    card.reset();
  }
};

LocalAds::LocalAds() : impl_(std::make_unique<Impl>()) {}
LocalAds::~LocalAds() = default;

// The placement plays no part. In Failed mode this can still be true, and the caller learns of the
// failure only from the result.
bool LocalAds::isReady(const std::string&) const { return mode != StandInMode::Unready && !showing(); }

bool LocalAds::showing() const { return impl_->waiting || impl_->card; }

void LocalAds::show(const std::string& placement, std::function<void(AdResult)> done) {
  Impl& d = *impl_;
  // A second request while one is waiting or on screen is refused with Failed; it neither replaces
  // the first nor lines up behind it.
  if (mode == StandInMode::Unready || mode == StandInMode::Failed || showing()) {
    d.deliveries.push_back({std::move(done), AdResult::Failed});
    return;
  }
  // Refused requests have returned by now, so the list holds accepted placements only.
  d.shown.push_back(placement);
  if (mode == StandInMode::Manual) {
    d.waiting = Impl::Request{placement, std::move(done)};
    return;
  }
  d.deliveries.push_back(
      {std::move(done), mode == StandInMode::Skipped ? AdResult::Skipped : AdResult::Finished});
}

void LocalAds::update(Scene& scene, float realDt) {
  Impl& d = *impl_;
  // Runs before the request check, so a callback that asks for another ad in Manual mode gets its
  // card built in this same update.
  deliverDue(d.deliveries);
  if (d.waiting) {
    Object& root = makeCard(scene, "HouseAdCard");
    addLabel(scene, root, "Title", "House ad", {0, 160}, 64);
    addLabel(scene, root, "Note", "A stand-in for a real ad: nothing is tracked.", {0, 70}, 32);
    Label& countdown = addLabel(scene, root, "Countdown", fmt::to_string(int(kAdSeconds)), {0, -40}, 72);
    Button& skip = addButton(scene, root, "Skip", "Skip", {0, -190});
    Ref<Object> rootRef = root.ref();
    // The button only marks the choice; the card closes in update(), where the scene is at hand.
    skip.addClick("skipAd", [this] {
      // A negative value found at the start of an update can only come from this click, since a
      // countdown that runs out closes the card in the update that lowers it.
      if (impl_->card) impl_->card->remaining = -1;
    });
    d.card = Impl::Card{rootRef, countdown.object().getRef<Label>(), kAdSeconds, std::move(d.waiting->done)};
    d.waiting.reset();
    return;
  }
  if (!d.card) return;
  if (!d.card->root) {
    // Something destroyed the card (a persistent object can still be destroyed): counted as skipped.
    d.deliveries.push_back({std::move(d.card->done), AdResult::Skipped});
    d.card.reset();
    return;
  }
  // Must come before the subtraction. With 0.01 s left and a 0.016 s frame the time also drops
  // below zero, but that ends as Finished, not Skipped.
  if (d.card->remaining < 0) return d.close(scene, AdResult::Skipped);
  d.card->remaining -= realDt;
  if (d.card->remaining <= 0) return d.close(scene, AdResult::Finished);
  // Rounded up, so 4.98 shows 5 and 0.3 shows 1; zero is never displayed because the card has
  // closed by then.
  if (Label* countdown = d.card->countdown.get())
    countdown->setText(fmt::to_string(int(std::ceil(d.card->remaining))));
}

// Empties the list as it returns it, so each placement is reported once.
std::vector<std::string> LocalAds::takeShown() { return std::exchange(impl_->shown, {}); }

// ---------------------------------------------------------------------------------------------
// Purchases

struct LocalPurchases::Impl {
  std::vector<Product> catalogue;
  struct Request {
    Product product;
    std::function<void(PurchaseResult)> done;
  };
  std::optional<Request> waiting;
  struct Card {
    Ref<Object> root;
    Product product;
    std::function<void(PurchaseResult)> done;
    // Empty until a button is clicked; update() leaves the card up for as long as it is.
    std::optional<PurchaseResult> chosen;
  };
  std::optional<Card> card;
  std::vector<Delivery<PurchaseResult>> deliveries;
  std::vector<Delivery<std::string>> restores;

  // The pointer goes into `catalogue`, which is filled in the constructor and not changed
  // afterwards. Null means an unknown id.
  const Product* find(const std::string& id) const {
    auto it = std::ranges::find(catalogue, id, &Product::id);
    return it == catalogue.end() ? nullptr : &*it;
  }
};

LocalPurchases::LocalPurchases(std::vector<Product> catalogue) : impl_(std::make_unique<Impl>()) {
  impl_->catalogue = std::move(catalogue);
}
LocalPurchases::~LocalPurchases() = default;

std::vector<Product> LocalPurchases::catalogue() const { return impl_->catalogue; }

void LocalPurchases::buy(const std::string& productId, std::function<void(PurchaseResult)> done) {
  Impl& d = *impl_;
  const Product* product = d.find(productId);
  // Unknown products fail in every mode, Manual included, and so does a purchase made while
  // another is open.
  if (!product || mode == StoreMode::Failed || d.waiting || d.card) {
    d.deliveries.push_back({std::move(done), PurchaseResult::Failed});
    return;
  }
  if (mode == StoreMode::Manual) {
    d.waiting = Impl::Request{*product, std::move(done)};
    return;
  }
  // Ownership is recorded before the result is queued, so it is already in place when the callback
  // hears Ok. Consumables are not recorded.
  if (!product->consumable && recordOwned) recordOwned(product->id);
  d.deliveries.push_back({std::move(done), PurchaseResult::Ok});
}

// Queues one delivery per owned id, each with its own copy of the callback. Ids that are not in
// the catalogue or are consumable are passed over. With nothing to restore the callback is never
// called.
void LocalPurchases::restore(std::function<void(const std::string&)> restored) {
  if (!owned) return;
  for (const std::string& id : owned()) {
    const Product* product = impl_->find(id);
    if (product && !product->consumable) impl_->restores.push_back({restored, id});
  }
}

void LocalPurchases::update(Scene& scene, float) {
  Impl& d = *impl_;
  deliverDue(d.deliveries);
  deliverDue(d.restores);
  if (d.waiting) {
    Object& root = makeCard(scene, "TestStoreCard");
    addLabel(scene, root, "Title", "Test store: nothing is charged", {0, 170}, 52);
    const Product& product = d.waiting->product;
    addLabel(scene, root, "Product", product.title.empty() ? product.id : product.title, {0, 70}, 40);
    addLabel(scene, root, "Price", product.price, {0, 10}, 34);
    Button& buy = addButton(scene, root, "Buy", "Buy", {-150, -140});
    Button& cancel = addButton(scene, root, "Cancel", "Cancel", {150, -140});
    buy.addClick("confirmPurchase", [this] {
      if (impl_->card) impl_->card->chosen = PurchaseResult::Ok;
    });
    cancel.addClick("cancelPurchase", [this] {
      if (impl_->card) impl_->card->chosen = PurchaseResult::Cancelled;
    });
    // `product` refers into `waiting`, so it has to be copied into the card before the reset
    // below.
    d.card = Impl::Card{root.ref(), product, std::move(d.waiting->done), std::nullopt};
    d.waiting.reset();
    return;
  }
  if (!d.card) return;
  // A card destroyed from elsewhere counts as cancelled, even if Buy was clicked just before, so
  // nothing is recorded for it.
  if (!d.card->root) d.card->chosen = PurchaseResult::Cancelled;
  if (!d.card->chosen) return;
  if (*d.card->chosen == PurchaseResult::Ok && !d.card->product.consumable && recordOwned)
    recordOwned(d.card->product.id);
  if (Object* root = d.card->root.get()) scene.destroy(*root);
  // The result is read out of the card here, so the reset has to come last.
  d.deliveries.push_back({std::move(d.card->done), *d.card->chosen});
  d.card.reset();
}

}  // namespace eng
