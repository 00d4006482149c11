// The operator's side of nokturo-scores: the admin commands on a real database, the game's web
// build served from --web-root, a database host that goes quiet, and several servers on one
// PostgreSQL behind nginx.
#include <httplib.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <latch>
#include <regex>
#include <sstream>
#include <thread>

#include "server/support/score_client.h"
#include "server/support/silent_proxy.h"
#include "server_fixture.h"

namespace nk::scores::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Reads the whole file in binary, so bytes come back without line-end changes; a file that cannot
// be opened gives an empty string.
std::string readText(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

class Admin : public OnEachBackend {
 protected:
  // Prepends 'admin --db' and the location of whatever database the fixture holds at call time, so
  // after the reassignment below the commands act on the fresh copy.
  FinishedRun admin(std::vector<std::string> args) {
    args.insert(args.begin(), {"admin", "--db", database->location()});
    return runServerToEnd(args, log("admin"));
  }
};

TEST_P(Admin, ListsHidesDeletesAndMovesScoresThroughCsv) {
  auto server = start();
  ScoreClient client(server->url());
  for (const auto& [name, score] :
       std::vector<std::pair<std::string, int32_t>>{{"Зед", 900}, {"Вандал", 39000}, {"Вор", 500}})
    ASSERT_EQ(client.send(name, score).body, "OK");

  const FinishedRun listed = admin({"list", "--limit", "2"});
  ASSERT_EQ(listed.status, 0) << listed.output;
  // A listed row: score number, UTC time, name, score and 16 hex digits for the sender's address;
  // groups 1, 3 and 5 are used below.
  const std::regex line(R"((\d+)\t(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)\t([^\t]+)\t(\d+)\t([0-9a-f]{16})\n)");
  std::vector<std::smatch> rows;
  for (auto it = std::sregex_iterator(listed.output.begin(), listed.output.end(), line);
       it != std::sregex_iterator(); ++it)
    rows.push_back(*it);
  ASSERT_EQ(rows.size(), 2u) << listed.output;
  // --limit 2 keeps the two newest, so Зед, sent first, is not listed.
  EXPECT_EQ(rows[0][3], "Вор") << "newest first";
  EXPECT_EQ(rows[1][3], "Вандал");
  const std::string vandal = rows[1][1], hash = rows[1][5];

  // Hidden scores leave both the JSON list and the CGI page but stay listed with --hidden.
  EXPECT_EQ(admin({"hide", vandal}).status, 0);
  EXPECT_EQ(client.get("/api/scores").body.find("Вандал"), std::string::npos);
  EXPECT_EQ(client.get("/cgi/version.pl?prg=Nokturo&show&type=0").body.find("Вандал"), std::string::npos);
  EXPECT_NE(admin({"list", "--hidden"}).output.find("Вандал"), std::string::npos);
  EXPECT_EQ(admin({"unhide", vandal}).status, 0);
  std::this_thread::sleep_for(2100ms);  // the server's cache of the lists, which another process changed
  EXPECT_NE(client.get("/api/scores").body.find("Вандал"), std::string::npos) << "shown again";
  // Hides by the address field; the unhide below names only Вор and Вандал, so Зед stays hidden
  // from here on.
  const FinishedRun byAddress = admin({"hide-address", hash});
  EXPECT_EQ(byAddress.output, "3 scores hidden\n") << "all three came from 127.0.0.1";
  EXPECT_EQ(admin({"unhide", rows[0][1], vandal}).status, 0);
  // One real number and one unknown: the command exits 1 naming 999999, yet Вандал is deleted, as
  // the check after the cache wait shows.
  const FinishedRun missing = admin({"delete", vandal, "999999"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("no score 999999"), std::string::npos) << missing.output;
  std::this_thread::sleep_for(2100ms);
  EXPECT_EQ(client.get("/api/scores").body.find("Вандал"), std::string::npos) << "deleted all the same";

  const auto csv = log("export").replace_extension(".csv");
  ASSERT_EQ(admin({"export", csv.string()}).status, 0);
  const std::string exported = readText(csv);
  EXPECT_TRUE(exported.starts_with("name,score,received_at,player\nВор,500,")) << exported;
  // Only Вор remains shown: Зед is hidden and Вандал deleted.
  EXPECT_EQ(std::ranges::count(exported, '\n'), 2) << "the header and the one shown score";
  // Into a fresh database; a file with one bad line imports nothing.
  database = std::make_unique<TestDatabase>(GetParam(), "copy_" + testName());
  { std::ofstream(csv, std::ios::app) << "Вob,5,2026-09-21T14:13:20Z,\n"; }  // a Cyrillic В
  const FinishedRun bad = admin({"import", csv.string()});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("line 3: the name"), std::string::npos) << bad.output;
  { std::ofstream(csv) << exported; }
  // The unaltered export, written back, imports exactly its one score.
  EXPECT_EQ(admin({"import", csv.string()}).output, "1 scores imported from " + csv.string() + "\n");
  // A second server on the fresh database shows the imported score with its name and value.
  auto copy = start({}, "copy");
  EXPECT_NE(ScoreClient(copy->url()).get("/api/scores").body.find(R"("name":"Вор","score":500)"),
            std::string::npos);
  std::filesystem::remove(csv);
  // An unknown command exits 2, apart from the 1 of a command that ran and failed.
  EXPECT_EQ(admin({"frobnicate"}).status, 2);
}

NK_ON_EACH_BACKEND(Admin);

class WebRoot : public OnEachBackend {};

TEST_P(WebRoot, ServesTheGamesFilesAndNothingBesideThem) {
  // Per-process folder, cleared first so files from an earlier run do not mix in.
  const auto root = std::filesystem::temp_directory_path() / ("nokturo-web-root-" + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "site" / "sub");
  const auto site = root / "site";
  for (const auto& [file, text] : std::vector<std::pair<std::string, std::string>>{
           {"index.html", "<!DOCTYPE html><title>Ноктуро</title>"},
           {"nokturo.js", "console.log(1)"},
           {"nokturo.wasm", std::string("\0asm\1\0\0\0", 8)},
           {"nokturo.data", std::string(100000, 'd')},
           {"icon.png", "\x89PNG"},
           {"favicon.ico", "ico"},
           {"manifest.json", "{}"},
           {"style.css", "body{}"},
           {"sub/index.html", "<p>sub"},
           {".secret", "hidden"}})
    std::ofstream(site / file, std::ios::binary) << text;
  // Written beside the site, not in it, so its text in any reply below means a path reached past
  // the root.
  std::ofstream(root / "outside.txt") << "not the site's";
  // A link inside the site to that outside file; /play/link.txt must still be 404.
  std::filesystem::create_symlink(root / "outside.txt", site / "link.txt");
  // Larger than the server sends: a sparse file, no disk used.
  std::filesystem::resize_file((std::ofstream(site / "huge.data"), site / "huge.data"),
                               (uint64_t{256} << 20) + 1);

  auto server = start({"--web-root", site.string()});
  httplib::Client client(server->url());
  const struct {
    // HTML gets no-cache and every other file an hour of public caching.
    std::string path, type, cacheControl;
  } files[] = {
      {"/play/", "text/html; charset=utf-8", "no-cache"},
      {"/play/index.html", "text/html; charset=utf-8", "no-cache"},
      {"/play/nokturo.js", "text/javascript; charset=utf-8", "public, max-age=3600"},
      {"/play/nokturo.wasm", "application/wasm", "public, max-age=3600"},
      {"/play/nokturo.data", "application/octet-stream", "public, max-age=3600"},
      {"/play/icon.png", "image/png", "public, max-age=3600"},
      {"/play/favicon.ico", "image/vnd.microsoft.icon", "public, max-age=3600"},
      {"/play/manifest.json", "application/json", "public, max-age=3600"},
      {"/play/style.css", "text/css; charset=utf-8", "public, max-age=3600"},
      {"/play/sub/", "text/html; charset=utf-8", "no-cache"},
  };
  for (const auto& f : files) {
    const auto reply = client.Get(f.path);
    ASSERT_TRUE(reply) << f.path;
    EXPECT_EQ(reply->status, 200) << f.path;
    EXPECT_EQ(reply->get_header_value("Content-Type"), f.type) << f.path;
    EXPECT_EQ(reply->get_header_value("Cache-Control"), f.cacheControl) << f.path;
    // A path ending in '/' is that folder's index.html; substr(6) drops '/play/' to give the
    // file's path inside the site.
    const std::string file = f.path.ends_with("/") ? f.path + "index.html" : f.path;
    EXPECT_EQ(reply->body, readText(site / file.substr(6))) << f.path;
    const std::string tag = reply->get_header_value("ETag");
    EXPECT_FALSE(tag.empty()) << f.path;
    EXPECT_FALSE(reply->get_header_value("Last-Modified").empty()) << f.path;
    // Sending the ETag back as If-None-Match gives 304 with no body.
    const auto again = client.Get(f.path, {{"If-None-Match", tag}});
    EXPECT_EQ(again->status, 304) << f.path;
    EXPECT_TRUE(again->body.empty());
  }
  const auto bare = client.Get("/play");
  EXPECT_EQ(bare->status, 301);
  EXPECT_EQ(bare->get_header_value("Location"), "/play/");
  // HEAD reports nokturo.data's 100000 bytes without sending them.
  const auto head = client.Head("/play/nokturo.data");
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->get_header_value("Content-Length"), "100000");
  // Nothing outside the folder, nothing hidden, nothing too big; the scores still there.
  for (const char* path :
       {"/play/../outside.txt", "/play/%2e%2e/outside.txt", "/play/..%2foutside.txt",
        "/play/sub/../../outside.txt", "/play//etc/passwd", "/play/%2fetc%2fpasswd", "/play/link.txt",
        "/play/.secret", "/play/%2esecret", "/play/sub", "/play/missing.js", "/play/nokturo.js%00.html",
        "/play/..\\outside.txt", "/play/%zz", "/playground"}) {
    // Encoded or doubled dots and slashes, a backslash, a NUL, a bad percent escape, a link, a
    // hidden name, a folder without its slash, a missing file and a lookalike prefix all get 404.
    const auto reply = client.Get(path);
    ASSERT_TRUE(reply) << path;
    EXPECT_EQ(reply->status, 404) << path;
    EXPECT_EQ(reply->body.find("not the site's"), std::string::npos) << path;
  }
  // huge.data is 256 MiB plus one byte, over what the server will send, so it is refused with 403
  // rather than not found.
  EXPECT_EQ(client.Get("/play/huge.data")->status, 403);
  EXPECT_EQ(client.Get("/health")->body, "OK\n");
  std::filesystem::remove_all(root);
}

NK_ON_SQLITE(WebRoot);

TEST(WithoutWebRoot, PlayIsNotFound) {
  TestDatabase database(Backend::Sqlite, "no_web_root");
  ServerProcess server(
      {"--db", database.location()},
      std::filesystem::temp_directory_path() / ("nokturo-scores-no-web-" + std::to_string(getpid())));
  EXPECT_EQ(ScoreClient(server.url()).get("/play/").status, 404);
}

// PostgreSQL as the server reaches it over TCP, through a proxy that can go quiet.
class QuietDatabase : public OnEachBackend {
 protected:
  std::string throughProxy(int port, const std::string& timeout) const {
    const std::string& location = database->location();  // postgresql://nokturo@/NAME?host=DIR
    const size_t at = location.find("@/") + 2;
    return "postgresql://nokturo@127.0.0.1:" + std::to_string(port) + "/" +
           location.substr(at, location.find('?') - at) + "?connect_timeout=" + timeout;
  }
  std::string socketPath() const {
    const std::string& location = database->location();
    // The folder after 'host=' plus PostgreSQL's socket file name for port 5432, the socket the
    // proxy forwards to.
    return location.substr(location.find("host=") + 5) + "/.s.PGSQL.5432";
  }
};

TEST_P(QuietDatabase, StartUpFailsWithAReasonInsteadOfHanging) {
  // A proxy with no socket behind it; connect_timeout=2 must end start-up with exit 1 and
  // 'timeout' in the output well under 15 seconds.
  SilentProxy silent;
  const auto started = Clock::now();
  const FinishedRun run = runServerToEnd({"--db", throughProxy(silent.port(), "2")}, log("silent"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("timeout"), std::string::npos) << run.output;
  EXPECT_LT(Clock::now() - started, 15s);
}

TEST_P(QuietDatabase, RequestsGet503WithinTheTimeOutAndTheServerStops) {
  // Forwards to the real socket until silence(), so the first report goes through.
  SilentProxy proxy(socketPath());
  auto server = std::make_unique<ServerProcess>(
      std::vector<std::string>{"--db", throughProxy(proxy.port(), "2")}, log());
  ScoreClient client(server->url());
  ASSERT_EQ(client.send("Зед", 100).body, "OK");
  proxy.silence();
  // The CGI version check and /health must both get 503 within 12 seconds once the database goes
  // quiet.
  for (const char* target : {"/cgi/version.pl?version&prg=Nokturo", "/health"}) {
    const auto asked = Clock::now();
    const ScoreClient::Answer answer = client.get(target);
    EXPECT_EQ(answer.status, 503) << target;
    EXPECT_LT(Clock::now() - asked, 12s) << target;
  }
  const auto stopping = Clock::now();
  // Stopping must still give status 0 within 10 seconds with the database quiet.
  EXPECT_EQ(server->terminate(), 0);
  EXPECT_LT(Clock::now() - stopping, 10s);
}

TEST_P(QuietDatabase, ServersStartingAtOnceOnAnEmptyDatabaseBothComeUp) {
  // Each server belongs to the thread that started it (it ends with its parent thread), so each
  // thread keeps its own until both have answered.
  std::latch answered(2);
  std::vector<std::thread> servers;
  for (int i = 0; i < 2; ++i) {
    // The log path is made here on the test's thread and copied into the lambda.
    servers.emplace_back([&, path = log("at-once-" + std::to_string(i))] {
      try {
        ServerProcess server({"--db", database->location()}, path);
        EXPECT_EQ(ScoreClient(server.url()).get("/health").status, 200) << server.log();
        answered.arrive_and_wait();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        // On a failed start the thread only counts down, so the other thread is not left waiting
        // for it.
        answered.count_down();
      }
    });
  }
  for (auto& t : servers) t.join();
}

// Only PostgreSQL is reached over a network.
INSTANTIATE_TEST_SUITE_P(Postgres, QuietDatabase, testing::Values(Backend::Postgres), backendTestName);

// nginx from the shipped site, in front of two servers on one PostgreSQL database.
class BehindNginx : public OnEachBackend {
 protected:
  // nginx_ stays -1 if startNginx never ran or fork failed, so there is nothing to kill; the child
  // is reaped before the fixture's own teardown.
  void TearDown() override {
    if (nginx_ > 0) {
      kill(nginx_, SIGTERM);
      waitpid(nginx_, nullptr, 0);
    }
    OnEachBackend::TearDown();
  }

  // nginx on a free port with the shipped site's limits, passing on to the servers.
  std::string startNginx(const std::vector<std::string>& servers) {
    dir_ = std::filesystem::temp_directory_path() / ("nokturo-nginx-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string site = readText(NK_NGINX_SITE);
    // Replaces the first match only; ASSERT_NE inside the lambda returns from the lambda, so a
    // missing line records a failure and leaves the site unchanged there.
    const auto replace = [&](const std::string& from, const std::string& to) {
      const size_t at = site.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      site.replace(at, from.size(), to);
    };
    const int port = unusedPort();
    replace("listen 80;", "listen 127.0.0.1:" + std::to_string(port) + ";");
    replace("listen [::]:80;", "");
    std::string upstream;
    for (const std::string& url : servers) upstream += "server " + url.substr(7) + ";\n";
    replace("server 127.0.0.1:8080;", upstream);
    std::ofstream(dir_ / "site.conf") << site;
    const std::string d = dir_.string();
    // daemon off keeps nginx in the forked child itself, so TearDown's kill and waitpid reach it;
    // every pid, log and temp path is inside dir_.
    std::ofstream(dir_ / "nginx.conf")
        << "daemon off; worker_processes 1; pid " << d << "/nginx.pid;\n"
        << "error_log " << d << "/error.log;\nevents { worker_connections 256; }\n"
        << "http { access_log off; client_body_temp_path " << d << "/body; proxy_temp_path " << d
        << "/proxy; fastcgi_temp_path " << d << "/f; uwsgi_temp_path " << d << "/u; scgi_temp_path " << d
        << "/s; include " << d << "/site.conf; }\n";
    nginx_ = fork();
    if (nginx_ == 0) {
      execl(NK_NGINX, NK_NGINX, "-p", d.c_str(), "-e", (d + "/error.log").c_str(), "-c",
            (d + "/nginx.conf").c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails; _exit ends the child without running the test process's exit
      // handlers.
      _exit(127);
    }
    std::string url = "http://127.0.0.1:" + std::to_string(port);
    // Polls /health every 50 ms for up to 20 seconds; any reply means nginx is listening.
    for (auto until = Clock::now() + 20s; Clock::now() < until; std::this_thread::sleep_for(50ms)) {
      if (httplib::Client(url).Get("/health")) return url;
    }
    // On timeout the failure quotes nginx's error log and the URL is still returned, so the test
    // goes on and fails on its own checks.
    ADD_FAILURE() << "nginx did not start: " << readText(dir_ / "error.log");
    return url;
  }

  static int unusedPort() {
    SilentProxy probe;  // a free port, given back
    return probe.port();
  }

 private:
  pid_t nginx_ = -1;
  std::filesystem::path dir_;
};

TEST_P(BehindNginx, TwoServersShareOneDailyCapAndTheProxyKeepsTheLimits) {
  if (std::string(NK_NGINX).empty()) GTEST_SKIP() << "nginx is not installed";
  // Both servers take the client address from X-Real-IP and allow 3 scores a day; the count lives
  // in the one PostgreSQL database, so it holds whichever server nginx picks.
  const std::vector<std::string> shared = {"--client-address-header", "X-Real-IP", "--scores-per-day", "3",
                                           "--reports-per-minute",    "0"};
  auto first = start(shared, "first"), second = start(shared, "second");
  const std::string url = startNginx({first->url(), second->url()});
  std::vector<int> statuses;
  for (int i = 0; i < 6; ++i) {
    ScoreClient client(url);  // a connection of its own, so that nginx spreads them
    statuses.push_back(client.send("Зед", 100 + 5 * i).status);
  }
  // Six reports from one address: the first three pass and the rest get 429, though they were
  // spread over two servers.
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429, 429, 429}));
  const auto served = [](const std::string& log) {
    return log.find(" GET /cgi/version.pl?") != std::string::npos;
  };
  EXPECT_TRUE(served(first->log()) && served(second->log())) << "both servers took requests:\n"
                                                             << first->log() << "\n"
                                                             << second->log();
  EXPECT_NE(first->log().find(" 127.0.0.1 GET"), std::string::npos) << "the client's address from X-Real-IP";

  httplib::Client client(url);
  // The shipped site's limits: a 9000-byte header gives 400, a two-range request still gets the
  // whole reply, a 4096-byte body gives 413 and a 9000-byte path 414.
  EXPECT_EQ(client.Get("/health", {{"X-Big", std::string(9000, 'a')}})->status, 400);
  EXPECT_EQ(client.Get("/health", {{"Range", "bytes=0-0,1-1"}})->body, "OK\n");
  EXPECT_EQ(client.Post("/health", std::string(4096, 'b'), "text/plain")->status, 413);
  EXPECT_EQ(client.Get("/" + std::string(9000, 'a'))->status, 414);
  EXPECT_EQ(client.Get("/api/scores")->status, 200);
}

INSTANTIATE_TEST_SUITE_P(Postgres, BehindNginx, testing::Values(Backend::Postgres), backendTestName);

}  // namespace
}  // namespace nk::scores::test
