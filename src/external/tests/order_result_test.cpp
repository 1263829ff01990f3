/*
 * Tests TrimOrderResult, which removes a leading TRANS line and a trailing ENDTRANS line but keeps
 * a TRANS line inside, and OrderedPageLines, which makes every line exactly 80 columns.
 */
#include "external/order_result.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(OrderResultTest, TransLinesAtBothEndsGo) {
  std::vector<std::string> lines = {"TRANS  1234", "ENTRY", "ENDENTRY", "ENDTRANS  1"};
  TrimOrderResult(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"ENTRY", "ENDENTRY"}));
  std::vector<std::string> inner = {"ENTRY", "TRANS", "ENDENTRY"};
  TrimOrderResult(inner);
  EXPECT_EQ(inner.size(), 3u);
  std::vector<std::string> one = {"TRANS"};
  TrimOrderResult(one);
  EXPECT_TRUE(one.empty());
  std::vector<std::string> none;
  TrimOrderResult(none);
  EXPECT_TRUE(none.empty());
}

// A longer line is cut to 80 and keeps "C" in column 80, an 80-column line ending in "Z" gets a
// blank there, and a short line is padded with blanks.
TEST(OrderResultTest, SaveMakesEveryLineEightyColumns) {
  const std::string withC = std::string(79, 'x') + "C" + std::string(15, 'y');
  const std::string long80 = std::string(79, 'x') + "Z";
  const std::vector<std::string> page = OrderedPageLines({withC, long80, "SHORT"});
  ASSERT_EQ(page.size(), 3u);
  EXPECT_EQ(page[0], std::string(79, 'x') + "C");
  EXPECT_EQ(page[1], std::string(79, 'x') + " ");
  EXPECT_EQ(page[2], "SHORT" + std::string(75, ' '));
}

}  // namespace
}  // namespace quillet
