/*
 * Reports a finished game's score to an online score server and opens the server's public score
 * page. ReportScore makes two requests: first the version query, then, only after a reply that
 * starts with "OK", the report query. That second query carries the encoded text that buildReport
 * makes from the names, the score and the field versionField takes from the first reply.
 */
#include "app/online/score_report.h"

#include "codec/text_codec.h"
#include "game/game_state.h"
#include "platform/host.h"

namespace nk {

std::string versionField(std::string_view reply) {
  // Each round cuts the next field before a bar. With "OK|1|2|3|4|5" the five rounds cut OK, 1, 2,
  // 3 and 4, so "4" is returned. Once no bar is left, field is emptied and stays empty.
  std::string_view rest = reply, field;
  for (int round = 0; round < 5; ++round) {
    const size_t bar = rest.find('|');
    if (bar == std::string_view::npos) {
      field = {};
      continue;
    }
    field = rest.substr(0, bar);
    rest.remove_prefix(bar + 1);
  }
  return std::string(field);
}

std::string buildReport(const std::string& hiscoreName, int32_t score, const std::string& versionField,
                        const std::string& playerName) {
  std::string report = "type=0|name=" + hiscoreName + "|score=" + std::to_string(score) +
                       "|key=X|p=" + versionField + "|add=" + playerName + "|z=";
  // A 23-character report gets (5 - 3) % 5 = 2 zeros; one of 25 gets none, since the outer % 5
  // turns 5 into 0.
  report.append((5 - report.size() % 5) % 5, '0');
  return report;
}

std::string scoreServerUrl(const std::string& server, std::string_view pathAndQuery) {
  std::string url = server;
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url.append(pathAndQuery);
}

void ReportScore(Host& host, const std::string& server, const AppState& state) {
  if (server.empty()) {
    host.showMessage(kCannotConnect, "Nokturo");
    return;
  }
  // The reply may come after this frame (a browser never waits for one): what the report needs
  // goes with the request.
  host.httpGet(
      scoreServerUrl(server, kVersionQuery), [&host, server, name = state.HiscoreName, score = state.Score,
                                              player = state.PlayerName](const HttpReply& reply) {
        if (!reply.body.starts_with("OK")) {
          host.showMessage(kCannotConnect, "Nokturo");
          return;
        }
        const std::string report = buildReport(name, score, versionField(reply.body), player);
        // Whatever the server answers, the game goes on.
        host.httpGet(scoreServerUrl(server, kReportQuery) + encodeReport(report), [](const HttpReply&) {});
      });
}

void OpenScorePage(Host& host, const std::string& server, Language language) {
  if (server.empty()) return;
  std::string page = scoreServerUrl(server, kScorePage);
  if (language == Language::English) page += kEnglishPage;
  host.shellOpen(page, "");
}

}  // namespace nk
