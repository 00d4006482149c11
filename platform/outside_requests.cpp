/*
 * Holds at most one snapshot maker and one save action in function-local statics; a later offer
 * replaces the earlier one.
 */
#include "platform/outside_requests.h"

#include <utility>

namespace nk {
namespace {

std::function<std::string()>& snapshotOffer() {
  static std::function<std::string()> make;
  return make;
}

std::function<void()>& saveOffer() {
  static std::function<void()> save;
  return save;
}

}  // namespace

void offerSnapshot(std::function<std::string()> make) { snapshotOffer() = std::move(make); }
void offerSave(std::function<void()> save) { saveOffer() = std::move(save); }

// An empty function means no offer, so the caller gets an empty string instead of a call.
std::string offeredSnapshot() { return snapshotOffer() ? snapshotOffer()() : std::string(); }

void saveAsOffered() {
  if (saveOffer()) saveOffer()();
}

}  // namespace nk
