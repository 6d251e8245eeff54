#include "scenes/kit/character_look.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "ragdoll/rokav_rig.h"

namespace scenes::kit {
namespace {

using namespace eng::kit;
using game::PartIndex;

constexpr glm::vec4 kSkin{1.0f, 0.84f, 0.7f, 1};
constexpr glm::vec4 kEyeWhite{1, 1, 1, 1};
constexpr glm::vec4 kPupil{0.08f, 0.08f, 0.12f, 1};
constexpr glm::vec4 kCheek{1.0f, 0.55f, 0.55f, 1};
/// The darker underside of a shape, for a toy look.
constexpr float kShade = 0.3f;

/// How finely a figure is turned: rounds of the hood and the big body parts, of the limbs, and of
/// the little parts (eyes, cheeks, ears). Four people on a software rasteriser are drawn often.
struct Detail {
  int big, limb, small;
  /// Eyes, cheeks, face and belly: they sit inside the outline and throw no shadow of their own.
  bool features;
};
/// In play a head is at most some sixty pixels across and a limb twenty-five: their outlines stay
/// within half a pixel of round. Close up (the menu's figures fill half the screen) they are finer.
constexpr Detail kLook{10, 6, 4, true};
constexpr Detail kCloseUpLook{12, 8, 6, true};
/// A race's camera stands twice as far off or more: a head is some thirty pixels across at most
/// and a limb ten, and these rounds keep their outlines within half a pixel of round too.
constexpr Detail kFarLook{7, 4, 3, true};
/// Low quality draws the world at 0.6 of the window: there the same outlines stay within half a
/// pixel of round with about 0.6 of the rounds. A figure in play takes the far look.
constexpr Detail kCloseUpLowLook{9, 6, 4, true};
constexpr Detail kFarLowLook{5, 3, 3, true};
/// What the sun's map draws in the look's place: the same outline, coarsely turned; coarser still
/// for the far look, whose shadow is a blot a dozen pixels across.
constexpr Detail kShadowLook{6, 4, 3, false};
constexpr Detail kFarShadowLook{4, 3, 3, false};

/// The suit's colours: the slot's screen colour, a lighter belly and darker boots.
struct Suit {
  glm::vec4 main, light, dark;
};

Suit suitOf(game::Slot slot) {
  const glm::vec3 c = game::screenColour(slot);
  return {glm::vec4(c, 1), glm::vec4(glm::mix(c, glm::vec3(1), 0.35f), 1), glm::vec4(c * 0.6f, 1)};
}

/// A part's look, its coarser turn for low quality if any, and its stand-in in the sun's map, all
/// made by `make(detail)`.
template <typename Make>
void put(eng::Object& part, const Detail& detail, const Detail* lowLook, const Detail& sunLook, Make make) {
  auto& look = part.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(tinted(make(detail), glm::vec4(1), kShade)));
  if (lowLook) look.lowMesh = std::make_shared<const eng::Mesh>(tinted(make(*lowLook), glm::vec4(1), kShade));
  look.shadowMesh = std::make_shared<const eng::Mesh>(make(sunLook));
}

/// Offsets are in each part's frame, which in the build pose is the world's, centred on the part.
eng::Mesh head(const Suit& suit, const Detail& d) {
  // The hood is far bigger than the head's collider: a big head reads well from above.
  MeshBuilder b;
  b.add(sphere(0.66f, suit.main, d.big), {0, 0.08f, -0.02f});
  if (d.features)
    b.add(sphere(0.5f, kSkin, d.big - 2), {0, 0.02f, 0.34f}, {}, {1, 0.86f, 0.6f})
        .add(sphere(0.12f, kEyeWhite, d.small), {-0.19f, 0.1f, 0.6f}, {}, {1, 1.15f, 0.6f})
        .add(sphere(0.12f, kEyeWhite, d.small), {0.19f, 0.1f, 0.6f}, {}, {1, 1.15f, 0.6f})
        .add(sphere(0.065f, kPupil, d.small), {-0.19f, 0.1f, 0.67f})
        .add(sphere(0.065f, kPupil, d.small), {0.19f, 0.1f, 0.67f})
        .add(sphere(0.07f, kCheek, d.small), {-0.33f, -0.08f, 0.55f}, {}, {1, 0.7f, 0.4f})
        .add(sphere(0.07f, kCheek, d.small), {0.33f, -0.08f, 0.55f}, {}, {1, 0.7f, 0.4f});
  return b
      .add(sphere(0.16f, suit.main, d.small), {-0.42f, 0.5f, -0.05f})  // little ears on the hood
      .add(sphere(0.16f, suit.main, d.small), {0.42f, 0.5f, -0.05f})
      .build();
}

eng::Mesh torso(const Suit& suit, const Detail& d) {
  MeshBuilder b;
  b.add(capsule(0.58f, 0.25f, suit.main, d.big - 2));
  if (d.features) b.add(sphere(0.42f, suit.light, d.limb), {0, -0.15f, 0.22f}, {}, {1, 1, 0.6f});
  return b
      .add(sphere(0.24f, suit.main, d.limb), {-0.55f, 0.3f, 0})  // shoulders
      .add(sphere(0.24f, suit.main, d.limb), {0.55f, 0.3f, 0})
      .add(capsule(0.3f, 0.1f, suit.main, d.limb), {0, 0.6f, 0})  // neck under the hood
      .build();
}

eng::Mesh pelvis(const Suit& suit, const Detail& d) {
  return MeshBuilder()
      .add(sphere(0.56f, suit.main, d.big - 2), {0, 0.02f, 0}, {}, {1, 0.9f, 0.95f})
      .add(sphere(0.27f, suit.main, d.limb), {-0.3f, -0.15f, 0})  // hips
      .add(sphere(0.27f, suit.main, d.limb), {0.3f, -0.15f, 0})
      .build();
}

/// An arm piece along x; `inner` is the local x of the joint it hangs from.
eng::Mesh armPiece(const Suit& suit, const Detail& d, float radius, float inner) {
  return MeshBuilder()
      .add(capsule(radius, 0.32f, suit.main, d.limb), {}, {0, 0, 90})
      .add(sphere(radius + 0.02f, suit.main, d.limb), {inner, 0, 0})
      .build();
}

eng::Mesh thigh(const Suit& suit, const Detail& d) {
  return MeshBuilder()
      .add(capsule(0.25f, 0.3f, suit.main, d.limb))
      .add(sphere(0.26f, suit.main, d.limb), {0, 0.3f, 0})
      .build();
}

eng::Mesh shin(const Suit& suit, const Detail& d) {
  return MeshBuilder()
      .add(capsule(0.22f, 0.27f, suit.main, d.limb))
      .add(sphere(0.235f, suit.main, d.limb), {0, 0.33f, 0})
      .build();
}

eng::Mesh foot(const Suit& suit, const Detail& d) {
  return MeshBuilder()
      .add(capsule(0.22f, 0.42f, suit.dark, d.limb), {0, -0.01f, 0.04f}, {90, 0, 0}, {1.1f, 1, 0.85f})
      .add(sphere(0.21f, suit.main, d.limb), {0, 0.08f, -0.1f})  // ankle
      .build();
}

/// Five little stars circling over a stunned head.
eng::Mesh stunStars(const Detail& d) {
  constexpr glm::vec4 kStar{1.0f, 0.88f, 0.2f, 1};
  MeshBuilder b;
  for (int i = 0; i < 5; ++i) {
    const float a = glm::two_pi<float>() * float(i) / 5;
    b.add(sphere(0.14f, kStar, d.small), {0.45f * std::cos(a), 0.05f * std::sin(3 * a), 0.45f * std::sin(a)});
  }
  return b.build();
}

eng::Mesh hand(const Suit& suit, const Detail& d) {
  return MeshBuilder().add(sphere(0.24f, suit.light, d.limb)).build();
}

}  // namespace

void dressRokav(game::RokavController& c, game::Slot slot, Framing framing) {
  const Suit suit = suitOf(slot);
  const Detail& detail = framing == Framing::CloseUp ? kCloseUpLook
                         : framing == Framing::Far   ? kFarLook
                                                     : kLook;
  // Low quality draws the world at a fraction of the window's pixels: there a figure in play is no
  // more pixels across than a race's far-off one at full size.
  const Detail* lowLook = framing == Framing::CloseUp ? &kCloseUpLowLook
                          : framing == Framing::Far   ? &kFarLowLook
                                                      : &kFarLook;
  const Detail& sunLook = framing == Framing::Far ? kFarShadowLook : kShadowLook;
  const auto with = [&suit](auto look) { return [&suit, look](const Detail& d) { return look(suit, d); }; };
  put(c.part(game::Root), detail, lowLook, sunLook, with(pelvis));
  put(c.part(game::Body), detail, lowLook, sunLook, with(torso));
  put(c.part(game::Head), detail, lowLook, sunLook, with(head));
  // Right pieces hang from their inner (-x) end, left pieces from +x.
  const auto arm = [&suit](float radius, float inner) {
    return [&suit, radius, inner](const Detail& d) { return armPiece(suit, d, radius, inner); };
  };
  put(c.part(game::UpperRightArm), detail, lowLook, sunLook, arm(0.19f, -0.3f));
  put(c.part(game::LowerRightArm), detail, lowLook, sunLook, arm(0.18f, -0.3f));
  put(c.part(game::UpperLeftArm), detail, lowLook, sunLook, arm(0.19f, 0.3f));
  put(c.part(game::LowerLeftArm), detail, lowLook, sunLook, arm(0.18f, 0.3f));
  for (PartIndex i : {game::UpperRightLeg, game::UpperLeftLeg})
    put(c.part(i), detail, lowLook, sunLook, with(thigh));
  for (PartIndex i : {game::LowerRightLeg, game::LowerLeftLeg})
    put(c.part(i), detail, lowLook, sunLook, with(shin));
  for (PartIndex i : {game::RightFoot, game::LeftFoot}) put(c.part(i), detail, lowLook, sunLook, with(foot));
  for (eng::RigidBody* h : {c.RightHand.get(), c.LeftHand.get()})
    if (h) put(h->object(), detail, lowLook, sunLook, with(hand));
  if (eng::Object* stars = c.stun.thisSunnedParticle.get()) put(*stars, detail, lowLook, sunLook, stunStars);

  // A soft dark disc under the feet, which the controller detaches and keeps on the floor.
  eng::Object& shadow = c.scene().create(fmt::format("{}PlayerShadow", game::lowerWord(slot)), &c.object());
  eng::Material blob;
  blob.colour = {0.05f, 0.04f, 0.12f, 0.28f};
  blob.unlit = true;
  blob.transparent = true;
  auto& look = shadow.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(cylinder(0.9f, 0.01f, glm::vec4(1), 20)), blob);
  look.castShadows = false;
  look.receiveShadows = false;
  shadow.setPosition(c.part(game::Root).position() - glm::vec3(0, game::kPelvisHeight - 0.03f, 0));
}

}  // namespace scenes::kit
