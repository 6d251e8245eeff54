// The match's word tables read a device language by its language part, whatever region follows.
#include <gtest/gtest.h>

#include "match/end_tables.h"
#include "match/hud_tables.h"
#include "match/match_tables.h"

namespace game::match {
namespace {

TEST(LanguageWords, ARegionReadsItsLanguageAndAnUnknownLanguageReadsNothing) {
  for (const char* code : {"pt", "pt-BR", "pt_BR"}) {
    SCOPED_TRACE(code);
    ASSERT_NE(markerWords(code), nullptr);
    EXPECT_EQ(markerWords(code)->dead, "MORTO!");
    EXPECT_EQ(timeUpWords(code), "O TEMPO ACABOU!");
    ASSERT_NE(endWords(code), nullptr);
    EXPECT_EQ(endWords(code)->draw, "igual");
  }
  for (const char* code : {"ja", "", "-BR"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(markerWords(code), nullptr);
    EXPECT_EQ(timeUpWords(code), std::nullopt);
    EXPECT_EQ(endWords(code), nullptr);
  }
}

}  // namespace
}  // namespace game::match
