/*
 * Checks how pictures are held in memory and how they pass to and from PNG. The texture test
 * writes pixels inside and outside a 3 by 2 picture and looks at the raw bytes as well as the
 * accessors. The image tests save into a temporary folder, list what is there after good and
 * refused saves, and decode the written bytes again, whole and damaged.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/temp_folder.h"
#include "engine/render/texture.h"

namespace eng {
namespace {

TEST(Texture, PixelsRoundTripAndStayInBounds) {
  Texture t(3, 2, {0, 0, 1, 1});
  EXPECT_EQ(t.rgba.size(), 3u * 2 * 4);
  EXPECT_EQ(t.pixel(2, 1), glm::vec4(0, 0, 1, 1));
  t.setPixel(1, 0, {1, 0.5f, 0, 0.25f});
  const glm::vec4 p = t.pixel(1, 0);
  EXPECT_NEAR(p.x, 1, 1e-6f);
  // Channels are kept in 8 bits, so 0.5 falls between 127/255 and 128/255 and can come back one
  // step off.
  EXPECT_NEAR(p.y, 0.5f, 1.0f / 255);
  EXPECT_NEAR(p.w, 0.25f, 1.0f / 255);
  // Pixel (1, 0) starts at byte (0 * 3 + 1) * 4 = 4, and its red of 1 is stored as 255.
  EXPECT_EQ(t.rgba[4], 255) << "row-major, top row first";
  t.setPixel(3, 0, glm::vec4(1));  // outside: ignored
  t.setPixel(-1, 1, glm::vec4(1));
  EXPECT_EQ(t.pixel(-1, 0), glm::vec4(0));
  // Without a bounds check, (3, 0) would land on index 3, which is this pixel, and turn it white.
  EXPECT_EQ(t.pixel(0, 1), glm::vec4(0, 0, 1, 1));
  const auto version = t.version;
  t.touch();
  EXPECT_GT(t.version, version);
}

TEST(Image, SavesAWholePngOrNothing) {
  const test::TempFolder temp;
  const std::filesystem::path& dir = temp.path();
  Image image{4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 200)};
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(image.savePng(path));
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file opens with a non-ASCII byte followed by these three letters, so the comparison
  // skips the first byte.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_TRUE(image.savePng(path)) << "over an older picture";
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      names.push_back(entry.path().filename());
    return names;
  };
  EXPECT_EQ(files(), std::vector<std::string>{"shot.png"}) << "nothing is left beside it";

  EXPECT_FALSE(image.savePng((dir / "missing" / "shot.png").string()));
  EXPECT_FALSE(Image{}.savePng((dir / "empty.png").string()));
  // A 4 by 3 picture needs 48 bytes, and this one holds 10.
  Image truncated{4, 3, std::vector<std::uint8_t>(10)};
  EXPECT_FALSE(truncated.savePng((dir / "short.png").string()));
  EXPECT_EQ(files(), std::vector<std::string>{"shot.png"});
  std::filesystem::remove_all(dir);
}

TEST(Image, ADownloadedPngIsReadBackAsItWasAndAnythingElseIsRefused) {
  const test::TempFolder temp;
  Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200)};
  ASSERT_TRUE(image.savePng((temp / "picture.png").string()));
  std::ifstream in(temp / "picture.png", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const TexturePtr picture = decodePng(bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->rgba[0], 200);
  EXPECT_EQ(picture->rgba[3], 200) << "straight alpha, as it was written";
  EXPECT_FALSE(decodePng(""));
  EXPECT_FALSE(decodePng("<html>not a picture</html>"));
  EXPECT_FALSE(decodePng(bytes.substr(0, bytes.size() / 2)));
  // A header that claims a picture larger than any the game takes is refused before it is read.
  std::string huge = bytes;
  // The width is a big-endian number at bytes 16 to 19 of a PNG, so 3 becomes 0x7f7f0003, over two
  // billion, and still positive as a signed int.
  huge[16] = huge[17] = '\x7f';
  EXPECT_FALSE(decodePng(huge));
}

}  // namespace
}  // namespace eng
