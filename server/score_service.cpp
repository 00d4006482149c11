/*
 * Answers the score server's HTTP targets. handle caps the target length and turns any StoreError
 * into a 503, and route splits the path from the query and sends each request to token issuing,
 * score reports, the public HTML page, the paged JSON API or the health probe. Token requests and
 * reports are rate-limited per client key through limiter_, each on its own counter slot. The HTML
 * pages and the first JSON pages are built by makeLists and held in cache_, and a stored score
 * invalidates that cache. Deeper JSON pages are read from the store, resuming at a dotted cursor
 * that each full page hands out in a Link header.
 */
#include "server/score_service.h"

#include <charconv>
#include <chrono>

#include "codec/cp1251.h"
#include "server/client_address.h"
#include "server/ranking.h"
#include "server/report.h"
#include "server/score_page.h"
#include "server/scores_json.h"
#include "server/token.h"

namespace nk::scores {
namespace {

// The week list and week API pages cover now minus 604800 seconds onward.
constexpr int64_t kWeekSeconds = 7 * 24 * 60 * 60;
// Shortest gap between two token sweeps by this process, enforced through lastTokenSweep_.
constexpr int64_t kTokenSweepSeconds = 60;
// Passed to cache_ together with makeLists as the lifetime of the built lists.
constexpr int64_t kCacheSeconds = 2;
constexpr const char* kProgram = "Nokturo";
// Separate limiter_ slots, so each client gets reportsPerMinute version queries and, apart from
// them, as many reports.
constexpr size_t kVersionCounter = 0, kReportCounter = 1;

// The body is the reason plus a newline; only a 429 also gets Retry-After, set to 60 seconds.
HttpReply refused(const Refusal& refusal) {
  HttpReply reply = plainReply(refusal.status, refusal.reason + "\n");
  if (refusal.status == 429) reply.headers.emplace_back("Retry-After", "60");
  return reply;
}

HttpReply json(std::string body) {
  HttpReply reply = plainReply(200, std::move(body));
  reply.contentType = "application/json; charset=utf-8";
  return reply;
}

// std::from_chars in base 10 must consume the whole text: "12" gives 12, while "", "12x", " 12",
// "+5" and values that overflow Number give nothing.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reason text for a 403. Unknown, and any verdict not listed, reads "unknown token".
const char* verdictReason(TokenVerdict verdict) {
  switch (verdict) {
    case TokenVerdict::Used: return "token already used";
    case TokenVerdict::Expired: return "token expired";
    default: return "unknown token";
  }
}

// Where a JSON page goes on: "POSITION.RANK.SCORE.TIME.ID" of the row before it.
struct Cursor {
  Place place;
  After after;
};

// For example, position 200 with a last row of rank 198, score 2365, receivedAt 5000 and id 42
// gives "200.198.2365.5000.42".
std::string cursorText(int64_t position, const RankedScore& last) {
  return std::to_string(position) + "." + std::to_string(last.rank) + "." + std::to_string(last.score.score) +
         "." + std::to_string(last.score.receivedAt) + "." + std::to_string(last.score.id);
}

// Empty parts are kept, so "1..2.3.4" has five parts and fails on the empty one. The position must
// be at least 1 and the rank between 1 and the position.
std::optional<Cursor> parseCursor(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t dot = text.find('.', start);
    // On the last part dot is npos, so dot - start wraps to a huge count and substr takes the rest
    // of the text.
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 5) return std::nullopt;
  const auto position = wholeNumber<int64_t>(parts[0]), time = wholeNumber<int64_t>(parts[3]),
             id = wholeNumber<int64_t>(parts[4]);
  const auto rank = wholeNumber<int>(parts[1]);
  const auto score = wholeNumber<int32_t>(parts[2]);
  if (!position || !rank || !score || !time || !id || *position < 1 || *rank < 1 || *rank > *position)
    return std::nullopt;
  // The score goes into both halves: the Place gets position, rank and score, and the After gets
  // score, time and id.
  return Cursor{{*position, *rank, *score}, {*score, *time, *id}};
}

}  // namespace

// The default Clock: whole seconds of the system clock since its epoch.
int64_t ScoreService::systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// limiter_ reads settings_ after it has been moved in, which works because settings_ is declared
// before limiter_. cache_ rebuilds by calling back into this service's makeLists.
ScoreService::ScoreService(ScoreStore& store, ServiceSettings settings, Clock clock)
    : store_(store),
      settings_(std::move(settings)),
      clock_(std::move(clock)),
      limiter_(settings_.reportsPerMinute),
      cache_([this](int64_t now) { return makeLists(now); }, kCacheSeconds) {}

HttpReply ScoreService::handle(std::string_view target, const std::string& client) {
  // Checked before any parsing: a target over kMaxTargetLength (1024) bytes gets 414.
  if (target.size() > kMaxTargetLength) return refused({414, "request too long"});
  // Only StoreError is caught. The client sees a generic reason, and the store's own message is
  // kept in note.
  try {
    return route(target, client);
  } catch (const StoreError& e) {
    HttpReply reply = refused({503, "scores unavailable, try again later"});
    reply.note = e.what();
    return reply;
  }
}

HttpReply ScoreService::route(std::string_view target, const std::string& client) {
  // With no '?', mark is npos, the whole target is the path and an empty query is parsed. A
  // malformed query is refused before any path is looked at, even for /health.
  const size_t mark = target.find('?');
  const std::string_view path = target.substr(0, mark);
  const Checked<Query> parsed = parseQuery(mark == std::string_view::npos ? "" : target.substr(mark + 1));
  if (const Refusal* r = std::get_if<Refusal>(&parsed)) return refused(*r);
  const Query& query = std::get<Query>(parsed);

  // The bare root redirects with 302 to the public page target.
  if (path == "/") {
    HttpReply reply = plainReply(302, "");
    reply.headers.emplace_back("Location", std::string(kPageTarget));
    return reply;
  }
  if (path == "/api/scores") return apiReply(query);
  if (path == "/health") return healthReply();
  if (path != kScriptPath) return refused({404, "not found"});
  // value gives an optional, so a missing prg never equals kProgram and also gets 404.
  if (query.value("prg") != kProgram) return refused({404, "unknown program"});
  // Exactly one of the three keys must be present: "?version&hs" counts 2 and gets 400.
  const int asks = int{query.has("version")} + int{query.has("hs")} + int{query.has("show")};
  if (asks != 1) return refused({400, "ask for one of version, hs, show"});
  // Falls back to the raw address when clientKey gives nothing.
  const std::string key = clientKey(client).value_or(client);
  if (query.has("version")) return versionReply(key);
  if (query.has("hs")) return reportReply(query, key);
  return pageReply(query);
}

HttpReply ScoreService::versionReply(const std::string& client) {
  // The rate limit is checked before a token is made, so refused requests never add tokens to the
  // store.
  const int64_t now = clock_();
  if (!limiter_.allow(client, kVersionCounter, now)) return refused({429, "too many requests"});
  // Any server of a group sweeps now and then; the tokens it issues live in the store.
  int64_t last = lastTokenSweep_.load();
  // compare_exchange lets only one thread win each due sweep. The others, and any whose reloaded
  // last no longer matches, skip it.
  if (now - last >= kTokenSweepSeconds && lastTokenSweep_.compare_exchange_strong(last, now))
    store_.forgetExpiredTokens(now);
  // The token is stored with its expiry before the reply goes out, so the client can use it at
  // once. The reply ends with a trailing bar after the token.
  const std::string token = newToken();
  store_.addToken(token, now + settings_.tokenSeconds);
  return plainReply(200, std::string("OK|") + kProgram + "|" + NK_VERSION + "|" +
                             std::to_string(settings_.tokenSeconds) + "|" + token + "|");
}

HttpReply ScoreService::reportReply(const Query& query, const std::string& client) {
  const int64_t now = clock_();
  // Counted before decoding, so malformed reports also use up the client's allowance.
  if (!limiter_.allow(client, kReportCounter, now)) return refused({429, "too many reports"});
  const std::optional<std::string> letters = query.value("inf");
  if (!letters) return refused({400, "missing inf"});
  // Decode the letters, then parse against maxScore, then check the blocklist on the name as the
  // game sent it. Each step can refuse with its own status.
  const Checked<std::string> decoded = decodeReport(*letters);
  if (const Refusal* r = std::get_if<Refusal>(&decoded)) return refused(*r);
  const Checked<Report> parsed = parseReport(std::get<std::string>(decoded), settings_.maxScore);
  if (const Refusal* r = std::get_if<Refusal>(&parsed)) return refused(*r);
  const Report& report = std::get<Report>(parsed);
  if (settings_.blocklist.blocks(report.name)) return refused({400, "name not allowed"});
  // A token of the wrong shape is turned away as unknown without a store call.
  if (!isTokenShaped(report.token)) return refused({403, verdictReason(TokenVerdict::Unknown)});
  // Name and player are converted from CP1251 to UTF-8, and only the keyed hash of the client
  // address is stored, not the address.
  const NewScore score{cp1251ToUtf8(report.name), report.score, cp1251ToUtf8(report.player), now,
                       addressHash(client, settings_.addressSecret)};
  // One store call both spends the token and stores the score. Going over the daily cap gets
  // Retry-After 3600 instead of the limiter's 60.
  const TokenVerdict verdict = store_.addScore(report.token, score, settings_.scoresPerDay);
  if (verdict == TokenVerdict::OverDailyCap) {
    HttpReply reply = plainReply(429, "too many scores today\n");
    reply.headers.emplace_back("Retry-After", "3600");
    return reply;
  }
  if (verdict != TokenVerdict::Accepted) return refused({403, verdictReason(verdict)});
  // Dropped so the next page or API read rebuilds with the new score in it.
  cache_.invalidate();
  return plainReply(200, "OK");
}

// Ranks up to kMaxApiRows best rows for all time and for the past week. The HTML pages and the
// cached JSON use only the first kPageRows of each, and top copies fewer when a list is shorter.
BestLists ScoreService::makeLists(int64_t now) {
  BestLists lists;
  lists.all = ranked(store_.best(INT64_MIN, kMaxApiRows));
  lists.week = ranked(store_.best(now - kWeekSeconds, kMaxApiRows));
  const auto top = [](const std::vector<RankedScore>& rows) {
    return std::vector<RankedScore>(rows.begin(), rows.begin() + std::min<ptrdiff_t>(rows.size(), kPageRows));
  };
  // Both languages are built on each rebuild, so a page read never renders.
  lists.page = scorePage(top(lists.all), top(lists.week), now, PageLanguage::Russian);
  lists.englishPage = scorePage(top(lists.all), top(lists.week), now, PageLanguage::English);
  lists.allJson = scoresJson(top(lists.all));
  lists.weekJson = scoresJson(top(lists.week));
  lists.madeAt = now;
  return lists;
}

HttpReply ScoreService::pageReply(const Query& query) {
  // A missing type counts as "0"; any other table number gets 404.
  if (query.value("type").value_or("0") != "0") return refused({404, "unknown table"});
  // The English edition asks for its words; anything else gets the Russian page.
  const auto lists = cache_.get(clock_());
  HttpReply reply = plainReply(200, query.value("lang") == "en" ? lists->englishPage : lists->page);
  reply.contentType = "text/html; charset=utf-8";
  // Assigning replaces whatever headers plainReply set.
  reply.headers = {{"Content-Security-Policy", kPageSecurityPolicy}, {"Cache-Control", "no-cache"}};
  return reply;
}

HttpReply ScoreService::apiReply(const Query& query) {
  const std::string period = query.value("period").value_or("all");
  if (period != "all" && period != "week") return refused({400, "period is all or week"});
  // Without limit, kPageRows is used. Anything outside 1 to kMaxApiRows, or not a whole number,
  // gets 400.
  const std::optional<int> limit = wholeNumber<int>(query.value("limit").value_or(std::to_string(kPageRows)));
  if (!limit || *limit < 1 || *limit > kMaxApiRows)
    return refused({400, "limit is a whole number from 1 to " + std::to_string(kMaxApiRows)});
  std::optional<Cursor> cursor;
  // An after that is present but fails parseCursor gets 400 rather than being ignored.
  if (const auto after = query.value("after")) {
    cursor = parseCursor(*after);
    if (!cursor) return refused({400, "after is a cursor from the last page's link"});
  }
  const int64_t now = clock_();
  const auto lists = cache_.get(now);
  const bool week = period == "week";
  const std::vector<RankedScore>& cached = week ? lists->week : lists->all;
  const Place from = cursor ? cursor->place : Place{};
  // The cached rows serve while the cursor's row is still where it was, and they reach as far
  // as the page (or are the whole list); a page beyond them comes from the store.
  const auto size = static_cast<int64_t>(cached.size());
  // A cursor at position 100 holds only if cached[99] still has the cursor's id. If a new score
  // has shifted the rows, the ids differ and the page comes from the store instead.
  const bool holds =
      !cursor || (from.position <= size && cached[from.position - 1].score.id == cursor->after.id);
  std::vector<RankedScore> rows;
  // The cache serves when it is shorter than kMaxApiRows, and so is the whole list, or when the
  // page ends inside it. With size 1000, position 950 and limit 100, 1050 passes 1000, so the
  // store is read. first is clamped to size, so a page past the end is empty.
  if (holds && (size < kMaxApiRows || from.position + *limit <= size)) {
    const auto first = cached.begin() + std::min(from.position, size);
    rows.assign(first, first + std::min<int64_t>(*limit, cached.end() - first));
  } else {
    // The store resumes strictly after the cursor's row, and ranked continues the ranks from the
    // cursor's place.
    rows = ranked(store_.best(week ? now - kWeekSeconds : INT64_MIN, *limit, cursor->after), from);
  }
  // The prebuilt JSON is used only for a first page of kPageRows rows, because that is exactly the
  // top that makeLists encoded.
  HttpReply reply =
      json(!cursor && *limit == kPageRows ? (week ? lists->weekJson : lists->allJson) : scoresJson(rows));
  // Only a full page links onward; a shorter one is the end. With the cursor at 100 and limit 100,
  // the next cursor names position 200 and this page's last row.
  if (static_cast<int>(rows.size()) == *limit) {
    reply.headers.emplace_back("Link", "</api/scores?period=" + period + "&limit=" + std::to_string(*limit) +
                                           "&after=" + cursorText(from.position + *limit, rows.back()) +
                                           ">; rel=\"next\"");
  }
  return reply;
}

// The store gets a test write at most once per clock second, under healthLock_. Probes within the
// same second repeat the stored result. healthCheckedAt_ starts at INT64_MIN, so the first probe
// always writes.
HttpReply ScoreService::healthReply() {
  const int64_t now = clock_();
  std::lock_guard guard(healthLock_);
  // Once a second at most, however often it is asked.
  if (now != healthCheckedAt_) {
    healthCheckedAt_ = now;
    try {
      store_.checkWrite(now);
      healthProblem_.clear();
    } catch (const StoreError& e) {
      healthProblem_ = e.what();
    }
  }
  if (healthProblem_.empty()) return plainReply(200, "OK\n");
  HttpReply reply = refused({503, "scores unavailable, try again later"});
  reply.note = healthProblem_;
  return reply;
}

}  // namespace nk::scores
