#pragma once
// The scenes of the older game types that no menu starts, each named by its `gameType` value and
// reached only by that name (`--scene Sumo`).
#include "engine/scene/scene.h"

namespace scenes::older {

void buildSumo(eng::Scene& scene);
void buildKnockOutArena(eng::Scene& scene);
void buildTemplateSoccer(eng::Scene& scene);
void buildHockey(eng::Scene& scene);
void buildRunAway(eng::Scene& scene);
void buildReflex(eng::Scene& scene);
void buildTanksArena(eng::Scene& scene);
void buildWarShipsArena(eng::Scene& scene);
void buildRun(eng::Scene& scene);
void buildShootingRange(eng::Scene& scene);
void buildChickenBoats(eng::Scene& scene);
void buildBasketballCourt(eng::Scene& scene);
void buildMonsterTrucksArena(eng::Scene& scene);
void buildDerby(eng::Scene& scene);
void buildMotoCrossTrack(eng::Scene& scene);
void buildSteal(eng::Scene& scene);
void buildCamping(eng::Scene& scene);
void buildPopABalloon(eng::Scene& scene);
void buildSeed(eng::Scene& scene);
void buildWreckedShip(eng::Scene& scene);
void buildGiftPack(eng::Scene& scene);
void buildOlderStreet(eng::Scene& scene);
void buildRestaurant(eng::Scene& scene);
void buildPushCarsLanes(eng::Scene& scene);
void buildPumpUp(eng::Scene& scene);
void buildPullTheRope(eng::Scene& scene);
/// The tap copy of "Reflex": its own scene name, and the game type "Reflex" for the match.
void buildTapReflex(eng::Scene& scene);
void buildRacing(eng::Scene& scene);
void buildParking(eng::Scene& scene);
void buildTaxi(eng::Scene& scene);

}  // namespace scenes::older
