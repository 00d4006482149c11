// nokturo-scores: the online score table the game reports to.
#include <atomic>
#include <csignal>
#include <ctime>
#include <iostream>
#include <optional>
#include <thread>

#include "server/admin.h"
#include "server/client_address.h"
#include "server/default_max_score.h"
#include "server/http_front.h"
#include "server/options.h"
#include "server/score_service.h"
#include "server/score_store.h"
#include "server/static_site.h"

namespace {

using namespace nk::scores;

// The service's settings from the options: the files they name are read here.
ServiceSettings settingsOf(const Options& options) {
  ServiceSettings settings;
  settings.maxScore = options.maxScore;
  settings.reportsPerMinute = options.reportsPerMinute;
  settings.scoresPerDay = options.scoresPerDay;
  settings.addressSecret = loadAddressSecret(options.addressKeyFile);
  if (!options.blocklist.empty()) settings.blocklist = NameBlocklist::fromFile(options.blocklist);
  return settings;
}

int serve(const Options& options, const sigset_t& stopSignals) {
  std::unique_ptr<ScoreStore> store;
  std::optional<ScoreService> service;
  std::optional<StaticSite> site;
  try {
    store = openScoreStore(options.database);
    service.emplace(*store, settingsOf(options));
    if (!options.webRoot.empty()) site.emplace(options.webRoot);
  } catch (const std::runtime_error& e) {
    std::cerr << "nokturo-scores: " << e.what() << "\n";
    return 1;
  }
  HttpLimits limits;
  // Behind a proxy every connection comes from it: the proxy caps each client instead.
  if (!options.clientHeader.empty()) limits.perAddress = 0;
  HttpFront front(*service, site ? &*site : nullptr, options.clientHeader, std::cout, limits);
  int port = 0;
  try {
    port = front.bind(options.host, options.port);
  } catch (const std::runtime_error& e) {
    std::cerr << "nokturo-scores: " << e.what() << "\n";
    return 1;
  }
  const bool v6 = options.host.find(':') != std::string::npos;
  std::cout << "listening on http://" << (v6 ? "[" + options.host + "]" : options.host) << ":" << port
            << std::endl;

  // Waits for SIGTERM or SIGINT, and looks up now and then in case the server ended by itself.
  std::atomic<bool> running = true;
  std::thread waiter([&] {
    const timespec wait{0, 200'000'000};
    while (running) {
      if (sigtimedwait(&stopSignals, nullptr, &wait) > 0) {
        front.stop();
        return;
      }
    }
  });
  int status = 0;
  try {
    front.run();
  } catch (const std::runtime_error& e) {
    std::cerr << "nokturo-scores: " << e.what() << "\n";
    status = 1;
  }
  running = false;
  waiter.join();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // SIGTERM and SIGINT reach only the waiting thread, which stops the server outside any
  // signal handler; every thread started later inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::string error;
  const auto options = parseOptions({argv + 1, argv + argc}, kDefaultMaxScore, error);
  if (!options) {
    const bool admin = argc > 1 && std::string(argv[1]) == "admin";
    std::cerr << "nokturo-scores: " << error << "\n" << (admin ? kAdminUsage : kUsage);
    return 2;
  }
  if (options->admin) {
    if (options->admin->help) {
      std::cout << kAdminUsage;
      return 0;
    }
    return runAdmin(*options->admin, options->maxScore, std::cout, std::cerr);
  }
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  if (options->version) {
    std::cout << "nokturo-scores " << NK_VERSION << "\n";
    return 0;
  }
  return serve(*options, stopSignals);
}
