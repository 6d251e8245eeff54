// The jerseys of the online opponent search's candidates: drawn for as many as asked, each an index
// of the jersey list, the rest of the lists left as they were.
#include <set>

#include "game/customization/wardrobe_fixture.h"

namespace game::customization::test {
namespace {

using OpponentJerseys = Wardrobe;

TEST_F(OpponentJerseys, EachCandidateAskedForWearsAJerseyOfTheList) {
  open();
  Customization& c = jerseys();
  struct Case {
    std::size_t before;  // entries the lists hold already, each -1
    int count;
    std::size_t after;
  };
  for (const Case k : {Case{30, 24, 30}, Case{0, 24, 24}, Case{10, 24, 24}, Case{5, 0, 5}, Case{5, -3, 5}}) {
    SCOPED_TRACE(fmt::format("{} entries, {} asked", k.before, k.count));
    c.oppFoundedForms1.assign(k.before, -1);
    c.oppFoundedForms2.assign(k.before, -1);
    c.foundOppForms(k.count);
    for (const std::vector<int>* forms : {&c.oppFoundedForms1, &c.oppFoundedForms2}) {
      ASSERT_EQ(forms->size(), k.after);
      for (std::size_t i = 0; i < forms->size(); ++i) {
        if (int(i) < k.count) {
          EXPECT_GE((*forms)[i], 0) << i;
          EXPECT_LT((*forms)[i], int(c.formalar[0].size())) << i;
        } else {
          EXPECT_EQ((*forms)[i], -1) << i;
        }
      }
    }
  }
  // Over many candidates the draws reach across the list, not one jersey for all.
  c.foundOppForms(200);
  const std::set<int> seen(c.oppFoundedForms1.begin(), c.oppFoundedForms1.end());
  EXPECT_EQ(seen.size(), c.formalar[0].size());
  EXPECT_NE(c.oppFoundedForms1, c.oppFoundedForms2);
  // With no jerseys there is nothing to draw.
  c.formalar[0].clear();
  c.oppFoundedForms1.assign(3, -1);
  c.foundOppForms(3);
  EXPECT_EQ(c.oppFoundedForms1, std::vector<int>(3, -1));
}

}  // namespace
}  // namespace game::customization::test
