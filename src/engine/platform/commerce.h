#pragma once
// Ads and purchases: interfaces, each with a local stand-in. Results always come back later (a
// frame or more), as a real service's would. The stand-ins show a house card with a countdown and a
// skip button, and a confirmation that says plainly that this is a test store and nothing is charged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class AdResult { Finished, Skipped, Failed };

class Ads {
 public:
  virtual ~Ads() = default;
  virtual bool isReady(const std::string& placement) const = 0;
  virtual void show(const std::string& placement, std::function<void(AdResult)> done) = 0;
  virtual bool showing() const = 0;
};

struct Product {
  std::string id;
  bool consumable = true;
  std::string title;
  std::string price;  // localised text
};

enum class PurchaseResult { Ok, Failed, Cancelled };

class Purchases {
 public:
  virtual ~Purchases() = default;
  virtual std::vector<Product> catalogue() const = 0;
  virtual void buy(const std::string& productId, std::function<void(PurchaseResult)> done) = 0;
  /// Calls `restored` for each owned non-consumable.
  virtual void restore(std::function<void(const std::string& productId)> restored) = 0;
};

/// How the stand-ins answer: on their own (tests and tools), or shown as a person sees them.
enum class StandInMode { Finished, Skipped, Failed, Unready, Manual };
enum class StoreMode { Ok, Failed, Manual };

class Scene;
class Ui;

/// The ads stand-in. Manual mode draws its card over the scene through the widgets.
class LocalAds : public Ads {
 public:
  LocalAds();
  ~LocalAds() override;
  bool isReady(const std::string& placement) const override;
  void show(const std::string& placement, std::function<void(AdResult)> done) override;
  bool showing() const override;
  StandInMode mode = StandInMode::Manual;
  /// Advances the countdown and delivers results; builds or removes the card in `scene`.
  void update(Scene& scene, float realDt);
  std::vector<std::string> takeShown();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

class LocalPurchases : public Purchases {
 public:
  explicit LocalPurchases(std::vector<Product> catalogue);
  ~LocalPurchases() override;
  std::vector<Product> catalogue() const override;
  void buy(const std::string& productId, std::function<void(PurchaseResult)> done) override;
  void restore(std::function<void(const std::string&)> restored) override;
  StoreMode mode = StoreMode::Manual;
  void update(Scene& scene, float realDt);
  /// Non-consumables bought, kept by the caller (in the settings store) between runs.
  std::function<std::vector<std::string>()> owned;
  std::function<void(const std::string&)> recordOwned;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
