/*
 * Parses the command line with CLI11 into Options, with an optional admin subcommand filled into
 * an AdminCommand. Values are bound straight to the structs' fields, and a validator checks the
 * shape and port range of --listen. After parsing, the same splitter fills host and port, and the
 * admin command is copied into the result only when it was given.
 */
#include "server/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace nk::scores {
namespace {

constexpr const char* kListenShape = "--listen needs HOST:PORT";

// HOST:PORT or [V6HOST]:PORT split in two; the port is left to CLI11's range check.
std::optional<std::pair<std::string, std::string>> splitListen(const std::string& text) {
  // rfind keeps an IPv6 host's colons: "[::1]:8080" gives host "::1" and port "8080"; a leading
  // colon means an empty host and is refused.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  std::string host = text.substr(0, colon);
  if (host.front() == '[') {
    // "[]" alone, or an unclosed bracket, is refused.
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    host = host.substr(1, host.size() - 2);
  }
  return std::pair{host, text.substr(colon + 1)};
}

const CLI::Range kPortRange(0, 65535);

const CLI::Validator kListen(
    [](std::string& text) -> std::string {
      const auto parts = splitListen(text);
      std::string port = parts ? parts->second : "";
      // CLI11 validators return an empty string for a good value, so the port range's message,
      // empty or not, decides the result.
      return parts && !port.empty() && kPortRange(port).empty() ? "" : kListenShape;
    },
    "HOST:PORT");

// A flag of our own in place of CLI11's, so that the usage printed is ours.
void ownHelp(CLI::App& app, bool& help) {
  // Called with no name, this drops CLI11's help flag, so that --help only sets the bool.
  app.set_help_flag();
  app.add_flag("--help", help);
}

void addAdmin(CLI::App& app, AdminCommand& admin) {
  using Action = AdminCommand::Action;
  CLI::App* sub = app.add_subcommand("admin");
  ownHelp(*sub, admin.help);
  sub->add_option("--db", admin.database);
  // At most one command; the final callback refuses none unless --help was given.
  sub->require_subcommand(0, 1);
  const auto command = [&](const char* name, Action action) {
    CLI::App* c = sub->add_subcommand(name);
    // Each command only records its action; its options write into the same AdminCommand fields.
    c->callback([&admin, action] { admin.action = action; });
    return c;
  };
  CLI::App* list = command("list", Action::List);
  list->add_option("--limit", admin.limit)->check(CLI::Range(1, 1000000));
  list->add_flag("--hidden", admin.hidden);
  for (const auto& [name, action] :
       {std::pair{"hide", Action::Hide}, {"unhide", Action::Unhide}, {"delete", Action::Delete}}) {
    // One or more IDs, each from 1 up.
    command(name, action)->add_option("ID", admin.ids)->required()->check(CLI::Range(int64_t{1}, INT64_MAX));
  }
  command("hide-address", Action::HideAddress)->add_option("HASH", admin.argument)->required();
  command("export", Action::Export)->add_option("FILE", admin.argument)->required();
  command("import", Action::Import)->add_option("FILE", admin.argument)->required();
  sub->final_callback([sub, &admin] {
    if (!admin.help && sub->get_subcommands().empty()) throw CLI::RequiredError("a command");
  });
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, int32_t defaultMaxScore,
                                    std::string& error) {
  Options options;
  options.maxScore = defaultMaxScore;
  AdminCommand admin;
  std::string listen;
  const CLI::Range count(0, INT32_MAX);

  CLI::App app("nokturo-scores");
  ownHelp(app, options.help);
  app.add_flag("--version", options.version);
  app.add_option("--listen", listen)->check(kListen);
  app.add_option("--db", options.database);
  app.add_option("--max-score", options.maxScore)->check(count);
  app.add_option("--reports-per-minute", options.reportsPerMinute)->check(count);
  app.add_option("--client-address-header", options.clientHeader);
  app.add_option("--scores-per-day", options.scoresPerDay)->check(count);
  app.add_option("--address-key-file", options.addressKeyFile);
  app.add_option("--blocklist", options.blocklist);
  app.add_option("--web-root", options.webRoot);
  addAdmin(app, admin);

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes them
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return std::nullopt;
  }
  if (const auto parts = splitListen(listen)) {
    options.host = parts->first;
    options.port = std::stoi(parts->second);  // checked above
  }
  if (app.got_subcommand("admin")) options.admin = admin;
  return options;
}

}  // namespace nk::scores
