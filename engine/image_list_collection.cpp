/*
 * Loads the image library into the collection. A file is read whole and, when StreamTransform is
 * set, passed through it. readImageLibrary then parses the bytes into the items, and decode or
 * parse problems are reported through the message sink. ReadOverFromFile loads a second file into
 * a separate collection and merges it into this one by name.
 */
#include "engine/image_list_collection.h"

#include "engine/oil_reader.h"
#include "platform/files.h"

namespace nk {
namespace {

constexpr const char* kStreamError = "The stream could not be loaded, either it is corrupt or encrypted!";

// One message for all of them, naming the first few: a damaged library says so once, not once a
// picture.
std::string undecodedMessage(const TImageListCollection& items, const std::vector<int>& undecoded) {
  // At most ten names are listed; with 13 undecoded pictures the text names ten and ends with "and
  // 3 more".
  constexpr size_t kNamed = 10;
  std::string names;
  for (size_t i = 0; i < undecoded.size() && i < kNamed; ++i) {
    const std::string& name = items.Items(undecoded[i]).Name;
    if (i > 0) names += ", ";
    // An unnamed item is named by its index instead of by empty quotes.
    names += name.empty() ? "item " + std::to_string(undecoded[i]) : "\"" + name + "\"";
  }
  if (undecoded.size() > kNamed) names += " and " + std::to_string(undecoded.size() - kNamed) + " more";
  return (undecoded.size() == 1 ? "The picture " : "The pictures ") + names + " could not be decoded.";
}

}  // namespace

bool TImageListCollection::LoadFromFile(std::string_view path) {
  const std::optional<std::string> data = readWholeFile(path);
  if (!data) {
    messages_.showMessage("Cannot be loaded - file error or file crypted!");
    return false;
  }
  return LoadFromStream(*data);
}

bool TImageListCollection::LoadFromStream(std::string_view stream) {
  // The items are cleared before the transform, so a failed transform returns with no old items
  // left behind.
  Clear();
  std::optional<std::string> transformed;
  if (StreamTransform) {
    transformed = StreamTransform(stream);
    if (!transformed) {
      messages_.messageBox(kStreamError, "Error!");
      return false;
    }
    // stream now views transformed, which lives until the function returns, so the parse below
    // reads valid bytes.
    stream = *transformed;
  }
  const LibraryRead read = readImageLibrary(stream, *this);
  if (!read.undecodedPictures.empty())
    messages_.messageBox(undecodedMessage(*this, read.undecodedPictures), "Error!");
  if (!read.complete) messages_.messageBox(kStreamError, "Error!");
  // Both messages can appear for one load; the result is true only when neither problem occurred.
  return read.complete && read.undecodedPictures.empty();
}

bool TImageListCollection::ReadOverFromFile(std::string_view path) {
  // The file goes into a separate collection first, so a failed load returns before any item here
  // is touched.
  TImageListCollection over(messages_);
  over.StreamTransform = StreamTransform;
  if (!over.LoadFromFile(path)) return false;
  for (const auto& item : over.items_) {
    TImageListItem* same = Find(item->Name);
    (same != nullptr ? *same : Add()).Assign(*item);
  }
  return true;
}

TImageListItem& TImageListCollection::Add() {
  return *items_.emplace_back(std::make_unique<TImageListItem>());
}

TImageListItem* TImageListCollection::Find(std::string_view name) const {
  for (const auto& item : items_) {
    if (item->Name == name) return item.get();
  }
  return nullptr;
}

void TImageListCollection::Assign(const TImageListCollection& source) {
  if (&source == this) return;
  Clear();
  for (const auto& item : source.items_) Add().Assign(*item);
}

}  // namespace nk
