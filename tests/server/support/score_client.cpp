/*
 * Builds the game's plain score reports and sends them to a score server through one HTTP client
 * that keeps its connection alive between requests. send() first asks the version query for a
 * token with token(), then puts it in the report and sends that through get(). get() turns each
 * reply into an Answer with its status, body and the target taken from the Link header.
 */
#include "server/support/score_client.h"

#include <httplib.h>

#include "codec/cp1251.h"
#include "codec/text_codec.h"

namespace nk::scores::test {

std::string gameReport(const std::string& name, int32_t score, const std::string& token,
                       const std::string& player) {
  std::string report = "type=0|name=" + utf8ToCp1251(name) + "|score=" + std::to_string(score) +
                       "|key=X|p=" + token + "|add=" + utf8ToCp1251(player) + "|z=";
  // Pads the length up to a multiple of five: a 37-byte report gets 3 zeros and becomes 40 bytes,
  // and a 40-byte report gets none.
  report.append((5 - report.size() % 5) % 5, '0');
  return report;
}

std::string reportTarget(const std::string& plainReport) {
  return "/cgi/version.pl?hs&prg=Nokturo&inf=" + encodeReport(plainReport);
}

ScoreClient::ScoreClient(const std::string& url) : client_(std::make_unique<httplib::Client>(url)) {
  client_->set_keep_alive(true);
  client_->set_tcp_nodelay(true);
  client_->set_connection_timeout(10, 0);
  client_->set_read_timeout(30, 0);
}

ScoreClient::~ScoreClient() = default;

ScoreClient::Answer ScoreClient::get(const std::string& target) {
  const httplib::Result result = client_->Get(target);
  // A failed request gives the default Answer, whose status 0 tells "no answer".
  if (!result) return {};
  const std::string link = result->get_header_value("Link");
  const size_t open = link.find('<'), close = link.find('>');
  return {
      result->status, result->body,
      open == std::string::npos || close == std::string::npos ? "" : link.substr(open + 1, close - open - 1)};
}

std::string ScoreClient::token() {
  const Answer reply = get("/cgi/version.pl?version&prg=Nokturo");
  if (reply.status != 200 || !reply.body.starts_with("OK|")) return "";
  // OK|program|version|seconds|token|
  size_t at = 0;
  // Moves at to the fourth '|'. For "OK|p|v|s|T|" the bars sit at 2, 4, 6, 8 and 10, so at ends at
  // 8 and the token is "T".
  for (int field = 0; field < 4 && at != std::string::npos; ++field) at = reply.body.find('|', at + 1);
  const size_t end = at == std::string::npos ? at : reply.body.find('|', at + 1);
  return end == std::string::npos ? "" : reply.body.substr(at + 1, end - at - 1);
}

ScoreClient::Answer ScoreClient::send(const std::string& name, int32_t score, const std::string& player) {
  // token() runs first, so each send makes two requests; a refused version query puts an empty
  // token into the report.
  return get(reportTarget(gameReport(name, score, token(), player)));
}

}  // namespace nk::scores::test
