/*
 * Carries out the Host requests that are the same on every host. Each message, shell open and HTTP
 * request is first noted in journal_ and then handed to the subclass or the client. Posted input
 * is delivered in order. The HTTP client and the silent audio are each made on first use.
 */
#include "platform/host.h"

#include <utility>

namespace nk {

void Host::deliverPosted(WindowEvents& events) {
  // std::exchange empties posted_ before delivery starts, so anything posted during delivery waits
  // for the next call.
  for (const InputEvent& event : std::exchange(posted_, {})) rules_.deliver(event, events);
}

void Host::showMessage(const std::string& text, const std::string& caption) {
  journal_.messages.push_back(text);
  presentMessage(text, caption);
}

void Host::shellOpen(const std::string& file, const std::string& parameters) {
  journal_.opened.push_back(file);
  launch(file, parameters);
}

void Host::httpGet(const std::string& url, const HttpDone& done) {
  journal_.requests.push_back(url);
  if (!http_) http_ = makeHttpClient();
  http_->request(url, done);
}

AudioOutput& Host::audio() {
  if (!silentAudio_) silentAudio_ = makeSilentAudio(application().clock());
  return *silentAudio_;
}

}  // namespace nk
