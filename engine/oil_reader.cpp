/*
 * Parses a tagged binary image-list component into a TImageListCollection. Cursor holds the read
 * position and throws Corrupt on any overrun; the read functions also throw Corrupt on an unknown
 * tag. readComponent reads the signature, optional flags and two names, then each "List" property
 * as a collection of items. Each item property is read by readItemProperty. readImageLibrary
 * catches Corrupt, so the items already added stay in the collection, and complete tells whether
 * the whole stream parsed. A picture that parses but fails to decode is recorded by index and does
 * not fail the read.
 */
#include "engine/oil_reader.h"

#include "codec/cp1251.h"
#include "engine/oil_format.h"

namespace nk {
namespace {

using namespace oil;

// An empty type that is used only to unwind out of any depth of parsing to readImageLibrary.
struct Corrupt {};

// Bounds-checked reading; every length is checked against what is left before anything is taken.
class Cursor {
 public:
  explicit Cursor(std::string_view data) : data_(data) {}

  size_t left() const { return data_.size() - at_; }
  uint8_t peek() const {
    if (left() == 0) throw Corrupt{};
    return static_cast<uint8_t>(data_[at_]);
  }
  uint8_t byte() {
    const uint8_t b = peek();
    ++at_;
    return b;
  }
  // The count is 64-bit, so a large 4-byte count cannot wrap before it is compared with what is
  // left.
  std::string_view take(uint64_t count) {
    if (count > left()) throw Corrupt{};
    const std::string_view part = data_.substr(at_, static_cast<size_t>(count));
    at_ += static_cast<size_t>(count);
    return part;
  }
  // The lowest byte comes first: the bytes 0x34 0x12 give 0x1234.
  uint32_t littleEndian(int bytes) {
    const std::string_view raw = take(static_cast<uint64_t>(bytes));
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
      value = (value << 8) | static_cast<uint8_t>(raw[static_cast<size_t>(i)]);
    return value;
  }
  // A 4-byte count; negative ones are corrupt.
  uint64_t count() {
    // Read as signed, so raw values of 0x80000000 and above are rejected and a count is at most
    // 2^31 - 1.
    const auto value = static_cast<int32_t>(littleEndian(4));
    if (value < 0) throw Corrupt{};
    return static_cast<uint64_t>(value);
  }
  // The length is a single byte, so a short string holds at most 255 bytes.
  std::string_view shortString() { return take(byte()); }
  std::string_view rest() { return take(left()); }

 private:
  std::string_view data_;
  size_t at_ = 0;
};

// UTF-16LE code units to Windows-1251; unpaired surrogates become '?'.
std::string wideToCp1251(std::string_view units) {
  std::string text;
  const auto unit = [&](size_t i) {
    return static_cast<char16_t>(static_cast<uint8_t>(units[2 * i]) |
                                 (static_cast<uint8_t>(units[2 * i + 1]) << 8));
  };
  // A trailing odd byte is ignored.
  const size_t count = units.size() / 2;
  for (size_t i = 0; i < count; ++i) {
    const char16_t u = unit(i);
    const bool high = u >= 0xD800 && u <= 0xDBFF;
    if (high && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      // A surrogate pair joins into one code point: D83D followed by DE00 gives 0x10000 + (0x3D <<
      // 10) + 0x200 = 0x1F600.
      text +=
          cp1251FromCodePoint(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      text += '?';
    } else {
      text += cp1251FromCodePoint(u);
    }
  }
  return text;
}

int32_t readInteger(Cursor& in, uint8_t tag) {
  switch (tag) {
    // Sign-extends from the tag's width; an Int8 byte of 0xFF gives -1.
    case kInt8: return static_cast<int8_t>(in.littleEndian(1));
    case kInt16: return static_cast<int16_t>(in.littleEndian(2));
    case kInt32: return static_cast<int32_t>(in.littleEndian(4));
    default: throw Corrupt{};
  }
}

bool isInteger(uint8_t tag) { return tag == kInt8 || tag == kInt16 || tag == kInt32; }

std::string readText(Cursor& in) {
  switch (in.byte()) {
    case kString: return std::string(in.shortString());
    case kLongString: return std::string(in.take(in.count()));
    // The count is in UTF-16 code units, so twice as many bytes are taken.
    case kWideString: return wideToCp1251(in.take(in.count() * 2));
    case kUtf8String: return utf8ToCp1251(in.take(in.count()));
    default: throw Corrupt{};
  }
}

StoredColor readColor(Cursor& in) {
  const uint8_t tag = in.byte();
  // A colour is either a plain integer or an identifier that identToColor maps; an identifier it
  // does not know makes the stream corrupt.
  if (tag != kIdent) return readInteger(in, tag);
  const std::optional<StoredColor> color = identToColor(in.shortString());
  if (!color) throw Corrupt{};
  return *color;
}

bool readBoolean(Cursor& in) {
  switch (in.byte()) {
    case kFalse: return false;
    case kTrue: return true;
    // Booleans are accepted both as their own tags and as the identifiers False and True.
    case kIdent: {
      const std::string_view name = in.shortString();
      if (name == "False") return false;
      if (name == "True") return true;
      throw Corrupt{};
    }
    default: throw Corrupt{};
  }
}

// The picture block: graphic class name, then the file. A block whose own layout is broken is
// corrupt; a file the decoder rejects, or a class we do not know, leaves the item without a picture.
std::optional<Graphic> readPicture(Cursor& in, bool& undecoded) {
  if (in.byte() != kBinary) throw Corrupt{};
  // The block's length is taken first, so parsing inside it cannot read past it.
  Cursor block(in.take(in.count()));
  const std::optional<GraphicKind> kind = graphicKindOf(block.shortString());
  if (!kind) return std::nullopt;
  // A bitmap's file carries its own 4-byte length; every other kind uses the rest of the block. An
  // unknown class name returns before undecoded is touched.
  const std::string_view file = *kind == GraphicKind::Bitmap ? block.take(block.count()) : block.rest();
  std::optional<Graphic> picture = decodeGraphic(*kind, std::string(file));
  undecoded = !picture;
  return picture;
}

void readItemProperty(Cursor& in, std::string_view name, TImageListItem& item, bool& undecoded) {
  if (name == "Name") {
    item.Name = readText(in);
  } else if (name == "Picture.Data") {
    item.Picture = readPicture(in, undecoded);
  } else if (name == "TileHeight") {
    item.SetTileHeight(readInteger(in, in.byte()));
  } else if (name == "TileWidth") {
    item.SetTileWidth(readInteger(in, in.byte()));
  } else if (name == "TransparentColor") {
    item.TransparentColor = readColor(in);
  } else if (name == "Transparent") {
    item.Transparent = readBoolean(in);
  } else if (name == "Filepath") {
    item.Filepath = readText(in);
  } else {
    // An unknown property name makes the stream corrupt and ends the read.
    throw Corrupt{};
  }
}

void readCollection(Cursor& in, TImageListCollection& into, LibraryRead& read) {
  if (in.byte() != kCollection) throw Corrupt{};
  // peek throws at the end of the data, so a missing end marker makes the stream corrupt rather
  // than looping.
  while (in.peek() != kEndOfList) {
    if (isInteger(in.peek())) readInteger(in, in.byte());  // the item's order value: not used
    if (in.byte() != kList) throw Corrupt{};
    // The item is added before its properties are read, so a corrupt item stays in the collection
    // partly filled.
    TImageListItem& item = into.Add();
    bool undecoded = false;  // a repeated picture counts as it was last given
    while (in.peek() != kEndOfList) {
      const std::string_view name = in.shortString();
      readItemProperty(in, name, item, undecoded);
    }
    if (undecoded) read.undecodedPictures.push_back(into.Count() - 1);
    // Consumes the item's end marker; the byte() below consumes the collection's end marker.
    in.byte();
  }
  in.byte();
}

void readComponent(Cursor& in, TImageListCollection& into, LibraryRead& read) {
  if (in.take(4) != kSignature) throw Corrupt{};
  constexpr uint8_t kFlagsMark = 0xF0, kChildPosition = 0x02;
  // A flags byte is recognised by its high four bits all being set; when the child-position bit is
  // set, an integer follows and is skipped.
  if ((in.peek() & kFlagsMark) == kFlagsMark) {
    const uint8_t flags = in.byte();
    if ((flags & kChildPosition) != 0) readInteger(in, in.byte());
  }
  in.shortString();  // class name
  in.shortString();  // component name
  while (in.peek() != kEndOfList) {
    if (in.shortString() != "List") throw Corrupt{};
    readCollection(in, into, read);
  }
  // Consumes the end of the properties; the next byte must end the child components.
  in.byte();
  if (in.byte() != kEndOfList) throw Corrupt{};  // end of the child components
}

}  // namespace

// Items are appended to into, which is not cleared first.
LibraryRead readImageLibrary(std::string_view data, TImageListCollection& into) {
  LibraryRead read;
  try {
    Cursor in(data);
    readComponent(in, into, read);
    read.complete = true;
  } catch (const Corrupt&) {
    // not complete; what was read stays
  }
  return read;
}

}  // namespace nk
