// The game tiles' pictures: every game of the table has one, and no two look alike, the nine
// courses included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/game_table.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "scenes/kit/theme.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

/// The mean difference of two pictures of one size, 0 to 255 a channel.
double meanDifference(const eng::Texture& a, const eng::Texture& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  return sum / double(a.rgba.size());
}

TEST(TilePictures, EveryGameHasItsOwn) {
  eng::Ui ui;
  theme::registerTheme(ui);
  registerTilePictures(ui);
  std::vector<std::pair<int, eng::TexturePtr>> pictures;
  for (const game::GameInfo& info : game::gameTable()) {
    eng::TexturePtr p = ui.spriteTexture(tilePicture(info.id));
    ASSERT_TRUE(p) << info.id;
    for (const auto& [other, q] : pictures) {
      ASSERT_EQ(p->rgba.size(), q->rgba.size());
      // A number or a colour changed on one shared picture stays well under this.
      EXPECT_GT(meanDifference(*p, *q), 20) << info.id << " looks like " << other;
    }
    pictures.emplace_back(info.id, std::move(p));
  }
}

}  // namespace
}  // namespace scenes::menu
