/*
 * Keeps one report target and the set of texts already told in a function-local static, so each
 * distinct text is reported once per process.
 */
#include "platform/problems.h"

#include <cstdio>
#include <set>

namespace nk {
namespace {

struct Problems {
  std::function<void(const std::string&)> report;
  std::set<std::string> told;
};

Problems& problems() {
  static Problems all;
  return all;
}

}  // namespace

void setProblemReport(std::function<void(const std::string& text)> report) {
  problems().report = std::move(report);
}

void reportProblem(const std::string& text) {
  Problems& p = problems();
  // A text already told is dropped here, before it reaches the report or standard error.
  if (!p.told.insert(text).second) return;
  if (p.report) {
    p.report(text);
  } else {
    std::fprintf(stderr, "nokturo: %s\n", text.c_str());
  }
}

}  // namespace nk
