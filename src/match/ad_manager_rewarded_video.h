#pragma once
// AdManager_RewardedVideo: the videos that pay, one beside the menu's controller on "Scene" and one
// beside the match controller on "_Scene"; each pays through the controller on its own object. In
// the menu a finished video doubles the daily reward, adds to the timed reward, gives a quarter of
// a level or 100 gold; in a match it gives two more rematches and restarts, or pays the end
// panel's triple gold once.
//
// A video that is not ready, fails or is skipped pays nothing. A request while another video's
// result is awaited is ignored, so that a double press shows one video and pays once.
#include <functional>
#include <string>

#include "engine/platform/commerce.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "match/ad_settings.h"

namespace game {

class AdManager_RewardedVideo : public eng::Cloneable<AdManager_RewardedVideo>, public AdSettings {
 public:
  /// The end panel's triple-gold button (match scenes).
  eng::Ref<eng::Object> _3xButton;

  bool canWatchRematchVideo = false;  // a rematch video was asked for and its result is awaited
  bool _3xWatched = false;            // the triple gold was paid in this scene
  /// The three menu videos' gates, shut for a moment after each pays.
  bool canWatch_Daily_2x = true, canWatch_Timed_2x = true, canGain_50Xp = true;

  void awake() override;

  // The requests; an empty zone is the rewarded placement.
  void ShowRewardedAd(const std::string& zone);
  void ShowRewardedAdRematch(const std::string& zone);
  void ShowDailyReward_2xAd(const std::string& zone);
  void ShowTimedReward_2xAd(const std::string& zone);
  void WatchVideoXpReward_2Plus50(const std::string& zone);

  /// The result of the video shown: pays by the scene and by what was asked for.
  void AdCallbackhandler(eng::AdResult result);

  /// Told when a request found no video to show, or the video failed: the scene says so.
  std::function<void()> nothingToShow;

  /// Whether a video's result is awaited.
  bool waiting() const { return waiting_; }

 private:
  /// Which menu video is asked for; each request writes its own flag and clears the other two.
  enum class MenuVideo { Gold, Daily, Timed, Xp };
  void markMenuVideo(MenuVideo video);
  /// Shows the placement if it is ready; false when nothing was shown.
  bool show(const std::string& zone);
  void matchResult(eng::AdResult result);
  void menuResult(eng::AdResult result);
  void greyOutTripleButton();
  eng::Sequence gate(bool AdManager_RewardedVideo::*open, float seconds);
  /// Stops the match's clock while a video is on the screen, so that nothing timed (the party's
  /// way back to the board, the end's slow motion) moves on underneath it.
  eng::Sequence WaitForAd();

  bool initialized_ = false;
  bool waiting_ = false;
};

}  // namespace game
