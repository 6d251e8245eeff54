// The look kit: every themed sprite paints something that stays inside its picture, the builders
// keep touch targets large enough, and every prop is a sound, sensibly sized, outward-facing mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/tournament.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/ui.h"
#include "online/league_countries.h"
#include "scenes/kit/flags.h"
#include "scenes/kit/props.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"

namespace scenes {
namespace {

// Builds the kit's pictures, widgets and meshes in memory and measures the results, with no
// reference images to compare against. Sprites and flags are registered on a Ui first, then
// fetched as textures and reduced to two shares of painted pixels. Meshes go through one checker
// that returns its finding as text, so a failing prop says what is wrong with it. The prop tests
// also lean on PropKit handing out the same mesh for the same parameters.
struct Coverage {
  float inked = 0;  // share of pixels with any alpha
  float rim = 0;    // share of the outermost ring of pixels with alpha, where nothing should be cut
};

// The texture must have at least one pixel, as both shares are divisions by a pixel count.
Coverage coverage(const eng::Texture& t) {
  int inked = 0, rim = 0, rimCount = 0;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      // Four bytes a pixel, alpha last. Alpha of 8 or less counts as empty, so a faint trace at
      // the edge does not read as a cut shape.
      const bool on = t.rgba[(static_cast<std::size_t>(y) * t.width + x) * 4 + 3] > 8;
      inked += on;
      // One joined condition counts a corner once: a 4 by 4 picture has 12 rim pixels, and 3
      // painted ones give a rim of 0.25.
      if (x == 0 || y == 0 || x == t.width - 1 || y == t.height - 1) {
        ++rimCount;
        rim += on;
      }
    }
  return {static_cast<float>(inked) / (t.width * t.height), static_cast<float>(rim) / rimCount};
}

TEST(Theme, EverySpritePaintsAtItsSizeAndIconsStayInsideTheirPicture) {
  eng::Ui ui;
  theme::registerTheme(ui);
  std::vector<std::string> icons;
  for (theme::Icon icon : theme::allIcons()) icons.push_back(theme::iconSprite(icon));
  for (const std::string& name : theme::spriteNames()) {
    SCOPED_TRACE(name);
    const eng::SpriteRecipe* recipe = ui.sprite(name);
    ASSERT_NE(recipe, nullptr);
    const eng::TexturePtr texture = ui.spriteTexture(name);
    ASSERT_NE(texture, nullptr);
    // Only a lower bound: the texture may hold more pixels than the recipe's size.
    EXPECT_GE(texture->width, recipe->size.x);
    EXPECT_GE(texture->height, recipe->size.y);
    // A sliced sprite's two borders must leave a middle to stretch.
    EXPECT_LT(2 * recipe->border, std::min(recipe->size.x, recipe->size.y) + 1e-3f);
    const Coverage c = coverage(*texture);
    EXPECT_GT(c.inked, 0.05f);
    if (std::find(icons.begin(), icons.end(), name) != icons.end()) {
      // Exact comparison is sound here, since a count of zero divided by the rim's length is
      // exactly zero.
      EXPECT_EQ(c.rim, 0) << "an icon's shape reaches the edge of its picture and is cut off";
      EXPECT_LT(c.inked, 0.95f);
    }
  }
}

// Each of the league's 48 countries, the tournament's sixteen among them, has a painted flag of its
// own: no two alike, none the plain flag of an unknown code.
TEST(Flags, EveryLeagueCountryHasAFlagOfItsOwn) {
  eng::Ui ui;
  kit::registerFlags(ui);
  for (std::string_view country : game::tournament::countries()) EXPECT_TRUE(online::isLeagueCode(country));
  const eng::TexturePtr plain = ui.spriteTexture(std::string(game::tournament::kUnknownFlag));
  ASSERT_NE(plain, nullptr);
  // Starting the list with the unknown flag makes a country that falls back to it fail as a
  // duplicate.
  std::vector<std::vector<std::uint8_t>> seen{plain->rgba};
  for (const online::LeagueCountry& country : online::leagueCountries()) {
    SCOPED_TRACE(std::string(country.code));
    const eng::TexturePtr flag = ui.spriteTexture(online::leagueFlagSprite(country.code));
    ASSERT_NE(flag, nullptr);
    // Unlike icons, flags are expected to fill nearly their whole picture.
    EXPECT_GT(coverage(*flag).inked, 0.95f);
    EXPECT_EQ(std::find(seen.begin(), seen.end(), flag->rgba), seen.end()) << "painted like another";
    seen.push_back(flag->rgba);
  }
  EXPECT_EQ(online::leagueCountries().size(), online::kLeagueCountries);
}

TEST(Theme, IconNamesAreDistinct) {
  std::vector<std::string> names = theme::spriteNames();
  // adjacent_find compares neighbours only, so equal names must first be sorted next to each
  // other.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(WidgetKit, ButtonsAreNeverSmallerThanAFinger) {
  eng::Ui ui;
  theme::registerTheme(ui);
  eng::Services services;
  // Services keeps a bare pointer, so ui is declared before the scene and is destroyed after it.
  services.ui = &ui;
  auto scene = eng::testing::loadedScene(
      [](eng::Scene& s) {
        kit::button(s, nullptr, "Small", "Go", {0, 0}, {40, 30}, theme::Face::Go, theme::Icon::Play);
        kit::iconButton(s, nullptr, "Tiny", theme::Icon::Gear, {200, 0}, 20);
      },
      services);
  for (const char* name : {"Small", "Tiny"}) {
    SCOPED_TRACE(name);
    eng::Object* object = scene->find(name);
    ASSERT_NE(object, nullptr);
    const glm::vec2 size = object->get<eng::Button>()->size;
    // The smaller side decides: a button wide enough but too low fails too.
    EXPECT_GE(std::min(size.x, size.y), theme::kMinTouch);
    EXPECT_EQ(object->get<eng::Sprite>()->size, size) << "the picture must cover what the finger hits";
  }
}

/// What a prop mesh must satisfy, with the first fault in words (empty when sound).
std::string meshFault(const eng::Mesh& mesh, float largest) {
  if (mesh.vertices.empty() || mesh.indices.empty()) return "empty";
  if (mesh.indices.size() % 3) return "indices are not whole triangles";
  // This has to come before the triangle pass below, which uses the indices without checking them.
  for (std::uint32_t i : mesh.indices)
    if (i >= mesh.vertices.size()) return "index out of range";
  for (const eng::Vertex& v : mesh.vertices) {
    // One sum covers three coordinates: a NaN or an infinity in any of them leaves the sum not
    // finite, even when opposite infinities meet.
    if (!std::isfinite(v.position.x + v.position.y + v.position.z)) return "position not finite";
    if (std::abs(glm::length(v.normal) - 1) > 1e-3f) return "normal not of unit length";
  }
  const eng::Bounds b = mesh.bounds();
  const glm::vec3 size = b.size();
  if (std::min({size.x, size.y, size.z}) <= 0.01f) return "flat";
  if (std::max({size.x, size.y, size.z}) > largest) return "larger than asked";
  if (b.min.y < -1.0f) return "sinks into the ground";
  // Faces point the way their corners' normals do: an inside-out part shows up here.
  int backwards = 0;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const eng::Vertex &a = mesh.vertices[mesh.indices[t]], &bv = mesh.vertices[mesh.indices[t + 1]],
                      &c = mesh.vertices[mesh.indices[t + 2]];
    // Corners (0,0,0), (1,0,0), (0,1,0) give n = (0,0,1). With normals along +z the dot product is
    // 3; swapping the last two corners makes it -3. A triangle without area gives 0 and is not
    // counted.
    const glm::vec3 n = glm::cross(bv.position - a.position, c.position - a.position);
    if (glm::dot(n, a.normal + bv.normal + c.normal) < 0) ++backwards;
  }
  // Up to two percent may disagree: of 200 triangles, 4 pass (200 > 200 is false) and 5 fail.
  // Below 50 triangles a single one fails the mesh.
  if (backwards * 50 > static_cast<int>(mesh.triangleCount())) return "faces point inward";
  return {};
}

TEST(Props, EveryPropIsASoundMeshOfSaneSize) {
  props::PropKit kit;
  struct Case {
    const char* name;
    std::function<eng::MeshPtr()> build;
    float largest;  // the longest side it may have
  };
  // The limits follow from the arguments: a ring of outer radius 80 spans 160, hence 161, and a
  // floor 16 long gets 16.01 for rounding.
  const Case cases[] = {
      {"round tree", [&] { return kit.tree(props::TreeKind::Round, 1); }, 10},
      {"pine", [&] { return kit.tree(props::TreeKind::Pine, 2); }, 10},
      {"bush", [&] { return kit.bush(); }, 3},
      {"rock", [&] { return kit.rock(2); }, 3},
      {"cloud", [&] { return kit.cloud(); }, 12},
      {"hills", [&] { return kit.hillRing(20, 80); }, 161},
      {"stand", [&] { return kit.stand(12, 3); }, 13},
      {"goal", [&] { return kit.goal(6, 2.5f, 2); }, 7},
      {"flag",
       [&] {
         return kit.flag({1, 0, 0, 1});
       },
       5},
      {"floor",
       [&] {
         return kit.arenaFloor({16, 10}, {0.5f, 0.8f, 0.4f, 1});
       },
       16.01f},
      {"pitch lines",
       [&] {
         return kit.pitchLines({14, 9});
       },
       14.2f},
      {"fence", [&] { return kit.fence(10); }, 10.5f},
      {"lamp", [&] { return kit.lampPost(); }, 6},
      {"crate", [&] { return kit.crate(); }, 1.5f},
      {"barrel", [&] { return kit.barrel(); }, 1.5f},
      {"traffic cone", [&] { return kit.trafficCone(); }, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::MeshPtr mesh = c.build();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(meshFault(*mesh, c.largest), "");
    // Compares pointers, so an equal but newly built mesh fails.
    EXPECT_EQ(c.build(), mesh) << "the same parameters must share one mesh";
  }
  // The reverse of sharing: the tree's variant and the fence's length must each lead to a mesh of
  // its own.
  EXPECT_NE(kit.tree(props::TreeKind::Round, 0), kit.tree(props::TreeKind::Round, 1));
  EXPECT_NE(kit.fence(10), kit.fence(12));
}

TEST(Props, HillRingLeavesTheArenaClearAndRisesToHideTheVoid) {
  props::PropKit kit;
  // The returned pointer is gone after this line, so the kit has to keep the mesh alive for the
  // reference.
  const eng::Mesh& hills = *kit.hillRing(20, 80);
  float rimLow = 1e9f;
  for (const eng::Vertex& v : hills.vertices) {
    // Distance in the ground plane only; height must not make a vertex seem farther out.
    const float r = glm::length(glm::vec2(v.position.x, v.position.z));
    EXPECT_GE(r, 20 - 1e-3f);
    // Keeps the lowest rim vertex, not an average, because one dip is enough to show the void.
    if (r > 80 - 1e-3f) rimLow = std::min(rimLow, v.position.y);
  }
  // Seen from a camera a few units up near the middle, the far rim must stand above its eye.
  EXPECT_GT(rimLow, 8);
}

TEST(Props, PlacedPropsAreStaticAndCollideOnlyWhenAsked) {
  props::PropKit kit;
  auto scene = eng::testing::loadedScene([&](eng::Scene& s) {
    props::place(s, "Plain", kit.crate());
    props::place(s, "Boxed", kit.crate(), {.at = {3, 0, 0}, .collision = props::Collision::Box});
  });
  eng::Object* plain = scene->find("Plain");
  eng::Object* boxed = scene->find("Boxed");
  ASSERT_TRUE(plain && boxed);
  EXPECT_TRUE(plain->isStatic());
  EXPECT_EQ(plain->get<eng::Collider>(), nullptr);
  const auto* box = boxed->get<eng::BoxCollider>();
  ASSERT_NE(box, nullptr);
  // The box is held against the mesh's own bounds, so the right height around the wrong centre
  // still fails.
  const eng::Bounds b = kit.crate()->bounds();
  EXPECT_NEAR(box->size().y, b.size().y, 1e-4f);
  EXPECT_NEAR(box->centre().y, b.centre().y, 1e-4f);
}

}  // namespace
}  // namespace scenes
