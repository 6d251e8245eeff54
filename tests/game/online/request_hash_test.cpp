#include "online/request_hash.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestHash, IsTheWindowOfBothDigests) {
  EXPECT_EQ(online::ComputeHash(""), "d41d8cd98f00b204e9800998ecf8427e");
  const std::string forward = "900150983cd24fb0d6963f7d28e17f72";   // MD5 of "abc"
  const std::string backward = "3944b025c9ca7eec3154b44666ae04a0";  // MD5 of "cba"
  ASSERT_EQ(online::ComputeHash("abc"), forward);
  struct Case {
    int start;
    std::string hash;
  };
  for (const Case& c :
       {Case{0, forward}, Case{32, backward}, Case{16, forward.substr(16) + backward.substr(0, 16)},
        Case{-5, forward}, Case{40, backward}})
    EXPECT_EQ(online::requestHash("abc", c.start), c.hash) << c.start;
}

TEST(RequestHash, ReversesWholeCharacters) {
  // Text is hashed as its UTF-8 bytes, and reversed a character at a time.
  EXPECT_EQ(online::requestHash("aü€", 32), online::ComputeHash("€üa"));
}

}  // namespace
