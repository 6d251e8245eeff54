#pragma once
// FeetContact: the sensor on each foot. It notices the landing after a jump and plays the
// footsteps of a person who steers (bots press no stick, so they sound only when landing).
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class RokavController;

class FeetContact : public eng::Cloneable<FeetContact> {
 public:
  FeetContact() = default;
  explicit FeetContact(eng::Ref<RokavController> owner) : Rokav_Player(std::move(owner)) {}

  eng::Ref<RokavController> Rokav_Player;
  float releaseAfterSoundTime = 0.35f;  // footsteps still sound this long after the stick is let go
  bool walkieSoundFlag = true;          // off on the maps where players drive

  void start() override;
  void onCollisionEnter(const eng::Collision& contact) override;
  void remapRefs(const eng::CloneMap& map) override { map.remap(Rokav_Player); }

 private:
  bool stepping(const RokavController& c) const;
};

}  // namespace game
