/*
 * Turns 0..255 channel values into constant 0..1 colours, derives lighter and darker shades from
 * them, and groups some into sets for players, buttons and skies. The constants and shade helpers
 * are constexpr, so a shade can itself be a constant. A sky preset does nothing until it is
 * applied, which copies its values into the sky object that the caller passes in. Presets and
 * button faces are filled by position, so the order of the struct fields is part of the contract
 * with the tables below them.
 */
#pragma once
// The one palette: every colour that scenes paint with, named for what it is. The players' four
// colours are the loudest on screen; ground and nature are calmer, so that a player never hides.
#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/render/components.h"

namespace scenes::palette {

/// A colour from 0..255 channels, opaque unless `a` says otherwise.
constexpr glm::vec4 rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
/// Towards white by `amount` (0..1), alpha kept.
constexpr glm::vec4 lighter(glm::vec4 c, float amount = 0.4f) {
  // Each channel covers a share of its own distance to 1: with the default 0.4, 0.5 becomes 0.5 +
  // 0.5 * 0.4 = 0.7 and 1 stays 1. An amount within 0..1 therefore cannot push a valid channel out
  // of range.
  return {c.x + (1 - c.x) * amount, c.y + (1 - c.y) * amount, c.z + (1 - c.z) * amount, c.w};
}
/// Towards black by `amount` (0..1), alpha kept.
constexpr glm::vec4 darker(glm::vec4 c, float amount = 0.4f) {
  // Scaling all three channels alike keeps their proportions, and so the hue: (1, 0.5, 0) by 0.4
  // gives (0.6, 0.3, 0). Black stays black.
  return {c.x * (1 - amount), c.y * (1 - amount), c.z * (1 - amount), c.w};
}

// --- The players ---------------------------------------------------------------------------------

/// A player's colour with the shades its pens, goals, rims and controls are drawn in.
struct PlayerShades {
  // The slot's own screen colour, opaque; the other two are derived from it.
  glm::vec4 base;
  glm::vec4 light;  // fills of pens and goals, highlights
  glm::vec4 dark;   // rims, shadows, the lip of its buttons
};

// Works the shades out from the slot's screen colour, so a change to that colour carries through
// to all three and no second table has to be kept in step.
constexpr PlayerShades player(game::Slot slot) {
  const glm::vec4 base(game::screenColour(slot), 1);
  // For a channel of 0.2 the light shade gets 0.2 + 0.8 * 0.45 = 0.56 and the dark one 0.2 * 0.55
  // = 0.11.
  return {base, lighter(base, 0.45f), darker(base, 0.45f)};
}

// --- Ground and nature ---------------------------------------------------------------------------

constexpr glm::vec4 kGrass = rgb(118, 178, 84);
constexpr glm::vec4 kGrassLight = rgb(146, 198, 98);
// Also the far end of the blend that colours a bush's outer clumps, so changing it shifts bushes
// as well as ground.
constexpr glm::vec4 kGrassDark = rgb(84, 142, 66);
// Lies between kGrass and kGrassDark in every channel, which keeps a stripe visible against the
// grass but gentle.
constexpr glm::vec4 kPitchStripe = rgb(104, 166, 78);
constexpr glm::vec4 kDirt = rgb(168, 122, 82);
constexpr glm::vec4 kDirtDark = rgb(128, 90, 62);
constexpr glm::vec4 kSand = rgb(232, 204, 150);
constexpr glm::vec4 kSandDark = rgb(206, 172, 118);
constexpr glm::vec4 kSnow = rgb(240, 246, 252);
constexpr glm::vec4 kIce = rgb(176, 220, 240);
constexpr glm::vec4 kWater = rgb(78, 160, 214);
constexpr glm::vec4 kWaterDeep = rgb(48, 112, 176);
// Each stone of a rock takes a random point between this and kRockDark; bring the two closer and
// the stones of one rock merge.
constexpr glm::vec4 kRock = rgb(150, 148, 150);
constexpr glm::vec4 kRockDark = rgb(112, 110, 118);
// The default colour of a fence, so a new value here reaches the fences that name no colour.
constexpr glm::vec4 kWood = rgb(168, 112, 66);
constexpr glm::vec4 kWoodDark = rgb(118, 76, 44);
constexpr glm::vec4 kBark = rgb(122, 84, 56);
// A round tree's clumps are blended between this and kLeafLight, and a bush's between this and
// kGrassDark.
constexpr glm::vec4 kLeaf = rgb(86, 164, 70);
constexpr glm::vec4 kLeafLight = rgb(124, 192, 80);
// The lightest a pine's tier gets: needles run from here to 20% darker.
constexpr glm::vec4 kPine = rgb(52, 124, 78);
constexpr glm::vec4 kCloud = rgb(255, 255, 255);
constexpr glm::vec4 kFlowerPink = rgb(246, 140, 180);
constexpr glm::vec4 kFlowerWhite = rgb(250, 248, 236);

// --- Buildings and props -------------------------------------------------------------------------

constexpr glm::vec4 kWallCream = rgb(244, 230, 204);
constexpr glm::vec4 kWallBrick = rgb(190, 96, 72);
constexpr glm::vec4 kRoofRed = rgb(200, 72, 60);
constexpr glm::vec4 kRoofSlate = rgb(84, 96, 120);
constexpr glm::vec4 kConcrete = rgb(196, 196, 192);
constexpr glm::vec4 kAsphalt = rgb(78, 80, 88);
// Doubles as the default paint for pitch lines, so roads and pitches change together.
constexpr glm::vec4 kRoadLine = rgb(250, 246, 226);
constexpr glm::vec4 kMetal = rgb(186, 192, 202);
constexpr glm::vec4 kMetalDark = rgb(94, 100, 114);
constexpr glm::vec4 kGlass = rgb(170, 214, 240);
constexpr glm::vec4 kLampLight = rgb(255, 236, 160);
constexpr glm::vec4 kGoalWhite = rgb(248, 248, 248);
constexpr glm::vec4 kNet = rgb(236, 240, 246);
constexpr glm::vec4 kConeOrange = rgb(252, 120, 36);
constexpr glm::vec4 kStandSeat = rgb(92, 102, 138);
constexpr glm::vec4 kStandStep = rgb(206, 208, 214);
constexpr glm::vec4 kFlagRed = rgb(226, 58, 62);
// The farmyard's hens and the bank yard's cash.
constexpr glm::vec4 kHenWhite = rgb(252, 248, 238);
constexpr glm::vec4 kHenComb = rgb(230, 46, 52);
constexpr glm::vec4 kHenBeak = rgb(252, 176, 40);
constexpr glm::vec4 kStraw = rgb(236, 200, 96);
constexpr glm::vec4 kCashGreen = rgb(104, 180, 104);
constexpr glm::vec4 kCashBand = rgb(246, 226, 150);

/// Shirts for crowds and bots: bright but none of them a player's colour.
constexpr glm::vec4 kCrowdShirts[] = {rgb(236, 110, 160), rgb(250, 160, 60),  rgb(140, 100, 220),
                                      rgb(70, 200, 200),  rgb(250, 250, 250), rgb(60, 60, 72),
                                      rgb(230, 90, 90),   rgb(120, 180, 250)};

// --- Skin ----------------------------------------------------------------------------------------

constexpr glm::vec4 kSkinTones[] = {rgb(255, 220, 186), rgb(240, 192, 150), rgb(206, 150, 108),
                                    rgb(160, 108, 72), rgb(110, 72, 50)};
// Four entries against five skin tones: if both are picked by one running index, modulo each
// length, the pairs repeat only after 20 figures.
constexpr glm::vec4 kHair[] = {rgb(60, 40, 30), rgb(30, 26, 24), rgb(200, 150, 80), rgb(160, 70, 40)};
constexpr glm::vec4 kEye = rgb(28, 26, 40);
constexpr glm::vec4 kEyeWhite = rgb(255, 255, 255);

// --- The screen ----------------------------------------------------------------------------------

constexpr glm::vec4 kPanelFill = rgb(52, 70, 150);
constexpr glm::vec4 kPanelFillDeep = rgb(36, 48, 112);
constexpr glm::vec4 kPanelRim = rgb(116, 150, 236);
constexpr glm::vec4 kPanelCream = rgb(255, 246, 226);
// The one colour here built with an alpha below 1. The shade helpers keep alpha, so a lighter or
// darker version of it stays at 0.4.
constexpr glm::vec4 kShadow = rgb(14, 10, 40, 0.4f);
constexpr glm::vec4 kOutline = rgb(30, 24, 52);
constexpr glm::vec4 kText = rgb(255, 255, 255);
constexpr glm::vec4 kTextDark = rgb(40, 34, 70);
constexpr glm::vec4 kGold = rgb(255, 200, 40);
constexpr glm::vec4 kGoldDark = rgb(206, 128, 20);
constexpr glm::vec4 kSilver = rgb(210, 216, 228);
constexpr glm::vec4 kBackdropTop = rgb(92, 176, 255);
constexpr glm::vec4 kBackdropBottom = rgb(54, 102, 214);

/// A button face: the lit top of its gradient, its foot, the lip below it and the rim around it.
struct ButtonFace {
  // The order matters, as the faces below are filled by position. In each of them every channel
  // falls from top to rim, which gives the lit, raised look; a new face should fall the same way.
  glm::vec4 top, bottom, lip, rim;
};

constexpr ButtonFace kButtonPrimary{rgb(255, 196, 72), rgb(250, 132, 28), rgb(196, 78, 16), rgb(110, 44, 12)};
constexpr ButtonFace kButtonSecondary{rgb(108, 182, 255), rgb(48, 118, 230), rgb(28, 70, 170),
                                      rgb(18, 36, 96)};
constexpr ButtonFace kButtonGo{rgb(140, 232, 92), rgb(62, 184, 52), rgb(32, 122, 40), rgb(16, 66, 24)};
constexpr ButtonFace kButtonDanger{rgb(255, 118, 104), rgb(226, 54, 48), rgb(158, 28, 36), rgb(88, 14, 22)};
constexpr ButtonFace kButtonDisabled{rgb(206, 206, 214), rgb(160, 160, 172), rgb(112, 112, 124),
                                     rgb(70, 70, 82)};

// --- Skies ---------------------------------------------------------------------------------------

/// The light and air of a setting: what eng::Sky is given.
struct SkyPreset {
  // Negative y means the light comes down from above, as in all the presets. Props face -z, so a
  // positive z lights their fronts. The vector must not be zero, since apply() divides by its
  // length.
  glm::vec3 sunDirection;  // the way the light travels, not normalised
  glm::vec3 sunColour;
  float sunIntensity;
  glm::vec3 skyFill;
  glm::vec3 groundFill;
  glm::vec3 zenith;
  // Kept close to the fog colour in the presets, so that distant ground fades towards the sky
  // where the two meet.
  glm::vec3 horizon;
  glm::vec3 fogColour;
  // Must stay below fogEnd, as it does in every preset.
  float fogStart;
  float fogEnd;
};

// Ten values by position. Swapping two of the colours still compiles and only shows on screen, so
// check each row against the struct.
constexpr SkyPreset kSunnyMeadow{{-0.45f, -1.0f, 0.55f},
                                 {1.0f, 0.94f, 0.82f},
                                 1.05f,
                                 {0.56f, 0.66f, 0.86f},
                                 {0.42f, 0.38f, 0.28f},
                                 {0.30f, 0.58f, 0.96f},
                                 {0.80f, 0.91f, 1.0f},
                                 {0.80f, 0.90f, 0.98f},
                                 70,
                                 260};
// The lowest sun of the set: falling 0.55 over a horizontal run of about 0.78 puts it some 35
// degrees up, against about 55 in the meadow.
constexpr SkyPreset kStadiumEvening{{0.6f, -0.55f, 0.5f},
                                    {1.0f, 0.74f, 0.52f},
                                    0.95f,
                                    {0.46f, 0.44f, 0.66f},
                                    {0.36f, 0.26f, 0.24f},
                                    {0.20f, 0.24f, 0.56f},
                                    {0.98f, 0.66f, 0.48f},
                                    {0.86f, 0.60f, 0.52f},
                                    60,
                                    240};
constexpr SkyPreset kFarmyard{{-0.3f, -1.0f, 0.4f},
                              {1.0f, 0.90f, 0.72f},
                              1.0f,
                              {0.60f, 0.64f, 0.78f},
                              {0.46f, 0.38f, 0.26f},
                              {0.42f, 0.64f, 0.92f},
                              {0.96f, 0.92f, 0.80f},
                              {0.94f, 0.90f, 0.80f},
                              60,
                              230};
// The strongest and steepest sun of the presets, about 65 degrees up.
constexpr SkyPreset kDesertFort{{0.35f, -1.0f, 0.3f},
                                {1.0f, 0.90f, 0.70f},
                                1.15f,
                                {0.66f, 0.62f, 0.64f},
                                {0.58f, 0.44f, 0.30f},
                                {0.34f, 0.56f, 0.90f},
                                {0.98f, 0.86f, 0.66f},
                                {0.96f, 0.84f, 0.66f},
                                55,
                                220};
// The only preset with a negative z in its light: the sun falls on the backs of props that face
// -z, and their fronts depend on the two fills.
constexpr SkyPreset kCity{{-0.5f, -1.0f, -0.35f},
                          {1.0f, 0.95f, 0.88f},
                          0.95f,
                          {0.58f, 0.64f, 0.78f},
                          {0.36f, 0.36f, 0.38f},
                          {0.40f, 0.60f, 0.88f},
                          {0.84f, 0.88f, 0.94f},
                          {0.80f, 0.84f, 0.90f},
                          55,
                          210};
// The ground fill is the brightest of the set, as snow throws much light back up at the undersides
// of things.
constexpr SkyPreset kArctic{{-0.2f, -0.8f, 0.6f},
                            {1.0f, 0.96f, 0.92f},
                            1.0f,
                            {0.66f, 0.76f, 0.94f},
                            {0.58f, 0.64f, 0.74f},
                            {0.36f, 0.58f, 0.90f},
                            {0.86f, 0.94f, 1.0f},
                            {0.88f, 0.94f, 1.0f},
                            50,
                            200};

constexpr SkyPreset kSeaside{{-0.4f, -1.0f, 0.5f},
                             {1.0f, 0.96f, 0.86f},
                             1.1f,
                             {0.56f, 0.70f, 0.90f},
                             {0.50f, 0.46f, 0.36f},
                             {0.22f, 0.56f, 0.98f},
                             {0.78f, 0.93f, 1.0f},
                             {0.82f, 0.94f, 1.0f},
                             80,
                             280};
// The ground fill is strongly red, 0.50 against 0.14 of blue, so undersides glow as if lit from
// below.
constexpr SkyPreset kVolcano{{0.5f, -0.7f, 0.4f},
                             {1.0f, 0.66f, 0.44f},
                             1.0f,
                             {0.52f, 0.38f, 0.44f},
                             {0.50f, 0.22f, 0.14f},
                             {0.30f, 0.18f, 0.30f},
                             {0.96f, 0.52f, 0.34f},
                             {0.70f, 0.40f, 0.34f},
                             50,
                             200};
// The sun stands in for the moon: it is the weakest of the presets and the only one with more blue
// than red.
constexpr SkyPreset kMoonlit{{0.3f, -0.9f, 0.5f},
                             {0.74f, 0.80f, 1.0f},
                             0.85f,
                             {0.36f, 0.40f, 0.66f},
                             {0.20f, 0.20f, 0.32f},
                             {0.06f, 0.08f, 0.24f},
                             {0.30f, 0.30f, 0.58f},
                             {0.22f, 0.22f, 0.42f},
                             55,
                             210};
constexpr glm::vec4 kLava = rgb(255, 112, 36);
constexpr glm::vec4 kCandyPink = rgb(250, 150, 196);
constexpr glm::vec4 kMintGreen = rgb(150, 226, 190);

// --- Cups: the metals, stones and lacquers that the thirty cups are made of -----------------------
constexpr glm::vec4 kCupGold = rgb(255, 196, 52);
constexpr glm::vec4 kCupSilver = rgb(206, 214, 228);
constexpr glm::vec4 kCupBronze = rgb(214, 132, 70);
constexpr glm::vec4 kCupRoseGold = rgb(240, 160, 150);
constexpr glm::vec4 kCupPlatinum = rgb(232, 238, 246);
constexpr glm::vec4 kCupRuby = rgb(226, 38, 72);
constexpr glm::vec4 kCupEmerald = rgb(36, 196, 120);
constexpr glm::vec4 kCupSapphire = rgb(48, 110, 232);
constexpr glm::vec4 kCupAmethyst = rgb(160, 84, 226);
constexpr glm::vec4 kCupJade = rgb(112, 200, 160);
constexpr glm::vec4 kCupObsidian = rgb(52, 46, 72);
constexpr glm::vec4 kCupMarble = rgb(244, 240, 232);
constexpr glm::vec4 kCupEbony = rgb(62, 44, 40);
constexpr glm::vec4 kCupTeal = rgb(32, 178, 190);
constexpr glm::vec4 kCupOlive = rgb(118, 142, 62);
constexpr glm::vec4 kCupFlame = rgb(255, 132, 24);
/// A cup not yet earned: slate, in shades that keep its parts apart.
constexpr glm::vec4 kCupSlate = rgb(104, 114, 140);

/// Gives a scene's sky the values of a setting.
inline void apply(const SkyPreset& preset, eng::Sky& sky) {
  // Presets hold handy unnormalised numbers and become unit length here: the meadow's (-0.45, -1,
  // 0.55) is about 1.23 long and turns into roughly (-0.37, -0.82, 0.45).
  sky.sunDirection = glm::normalize(preset.sunDirection);
  // The rest is copied field by field, and anything else the sky holds is left as it was. A field
  // added to SkyPreset needs its line here too, or it has no effect.
  sky.sunColour = preset.sunColour;
  sky.sunIntensity = preset.sunIntensity;
  sky.skyFill = preset.skyFill;
  sky.groundFill = preset.groundFill;
  sky.zenith = preset.zenith;
  sky.horizon = preset.horizon;
  sky.fogColour = preset.fogColour;
  sky.fogStart = preset.fogStart;
  sky.fogEnd = preset.fogEnd;
}

}  // namespace scenes::palette
