// The shipped houses get harder one after another, and docs/levels.md shows them as they are.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/level_constants.h"
#include "game/level_file.h"
#include "tools/nk-level/house_summary.h"

namespace nk {
namespace {

std::vector<HouseSummary> shippedHouses() {
  std::vector<HouseSummary> houses;
  for (const LevelConstants& k : kLevelConstants) {
    const std::string path = std::string(NK_LEVELS_DIR) + "/level" + std::to_string(k.level) + ".vmap";
    houses.push_back(summarizeHouse(readLevelFile(path), k));
  }
  return houses;
}

TEST(Houses, EachAsksMoreOfTheClockAndAddsDanger) {
  const std::vector<HouseSummary> houses = shippedHouses();
  EXPECT_EQ(houses.front().dangers(), 0) << "the first house is gentle";
  for (size_t i = 0; i < houses.size(); ++i) {
    ASSERT_TRUE(houses[i].won) << "house " << i + 1;
    if (i == 0) continue;
    EXPECT_GT(houses[i].share(), houses[i - 1].share()) << "house " << i + 1;
    EXPECT_GT(houses[i].dangers(), houses[i - 1].dangers()) << "house " << i + 1;
  }
  // Someone who does not know the last house, and looks into its dead ends, meets the clock.
  EXPECT_GE(houses.back().share(), 0.25);
}

TEST(Houses, TheDocumentedTableIsTheirs) {
  std::ostringstream table;
  printHouseTable(shippedHouses(), table);
  std::ifstream doc(std::string(NK_SOURCE_DIR) + "/docs/levels.md");
  const std::string text((std::istreambuf_iterator<char>(doc)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(table.str()), std::string::npos) << "docs/levels.md should hold:\n" << table.str();
}

}  // namespace
}  // namespace nk
