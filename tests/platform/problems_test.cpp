#include "platform/problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nk {
namespace {

// A font missing for every text that wants it would otherwise be told at every screen.
TEST(Problems, EachIsToldOnceToWhoeverListens) {
  std::vector<std::string> told;
  setProblemReport([&told](const std::string& text) { told.push_back(text); });
  for (const char* text : {"no font A", "no font B", "no font A", "no font B"}) reportProblem(text);
  setProblemReport(nullptr);
  EXPECT_EQ(told, (std::vector<std::string>{"no font A", "no font B"}));
}

}  // namespace
}  // namespace nk
