// The reply reader's strict types: what a handler may take as text, as an integer and as a parsed
// integer, and the clear failure for anything else.
#include "online/reply.h"

#include <gtest/gtest.h>

#include <optional>

namespace online {
namespace {

// Each row gives one JSON value and what the three readers make of it; an empty optional means
// that reader must throw BadReply. Quoted "42" is text and parses to 42 but is no integer, while
// bare 42 passes all three. 1.0 keeps its spelling as text and is refused as a number.
TEST(Reply, ReadsEachTypeStrictly) {
  struct Case {
    const char* value;
    std::optional<std::string> text;
    std::optional<int> integer, parsed;
  };
  const std::vector<Case> cases{
      {R"("abc")", "abc", std::nullopt, std::nullopt},
      {R"("42")", "42", std::nullopt, 42},
      {"42", "42", 42, 42},
      {"-7", "-7", -7, -7},
      {"1.0", "1.0", std::nullopt, std::nullopt},
      {R"("12abc")", "12abc", std::nullopt, std::nullopt},
      {R"("")", "", std::nullopt, std::nullopt},
      {"4294967296", "4294967296", std::nullopt, std::nullopt},  // beyond 32 bits
      {"true", std::nullopt, std::nullopt, std::nullopt},
      {"null", std::nullopt, std::nullopt, std::nullopt},
      {"[1]", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The value is wrapped as a member, so 42 is parsed as {"v": 42}.
    const std::optional<ReplyValue> reply = ReplyValue::parse(std::string(R"({"v": )") + c.value + "}");
    ASSERT_TRUE(reply);
    const ReplyValue v = (*reply)["v"];
    if (c.text) {
      EXPECT_EQ(v.text(), *c.text);
    } else {
      EXPECT_THROW(v.text(), BadReply);
    }
    if (c.integer) {
      EXPECT_EQ(v.integer(), *c.integer);
    } else {
      EXPECT_THROW(v.integer(), BadReply);
    }
    if (c.parsed) {
      EXPECT_EQ(v.parsedInteger(), *c.parsed);
    } else {
      EXPECT_THROW(v.parsedInteger(), BadReply);
    }
  }
}

TEST(Reply, NamesWhatIsMissing) {
  const ReplyValue reply = *ReplyValue::parse(R"({"users": [{"username": "a"}]})");
  EXPECT_EQ(reply["users"][0]["username"].text(), "a");
  // Caught by hand because the message is checked too: it must spell out the path walked, indexes
  // included.
  try {
    (void)reply["users"][0]["score"];
    FAIL();
  } catch (const BadReply& bad) {
    EXPECT_STREQ(bad.what(), "the reply's users[0].score is missing");
  }
  // The array has one element, so index 1 is past its end; a text key on an array fails the same
  // way.
  EXPECT_THROW((void)reply["users"][1], BadReply);
  EXPECT_THROW((void)reply["users"]["x"], BadReply);
  // Text that is not JSON gives an empty optional, not an exception.
  EXPECT_FALSE(ReplyValue::parse("{oops"));
  EXPECT_FALSE(ReplyValue::parse(""));
}

}  // namespace
}  // namespace online
