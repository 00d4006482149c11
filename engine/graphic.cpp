/*
 * Names and decodes the two picture formats of a library. decodeGraphic runs the BMP or PNG
 * decoder and keeps the original bytes with the pixels. loadGraphicFile reads a file whole, picks
 * the format from the extension and passes the bytes on to decodeGraphic.
 */
#include "engine/graphic.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/png_decode.h"
#include "platform/bmp_decode.h"
#include "platform/utf8_path.h"

namespace nk {

std::string_view graphicClassName(GraphicKind kind) {
  return kind == GraphicKind::Bitmap ? "TBitmap" : "TPNGObject";
}

std::optional<GraphicKind> graphicKindOf(std::string_view className) {
  if (className == "TBitmap") return GraphicKind::Bitmap;
  if (className == "TPNGObject") return GraphicKind::Png;
  return std::nullopt;
}

std::optional<Graphic> decodeGraphic(GraphicKind kind, std::string file) {
  std::optional<ArgbImage> image = kind == GraphicKind::Bitmap ? decodeBmp(file) : decodePng(file);
  if (!image) return std::nullopt;
  // The bytes are moved into the Graphic only after decoding, so File holds exactly what was
  // decoded.
  return Graphic{kind, std::move(file), std::move(*image)};
}

std::optional<Graphic> loadGraphicFile(const std::string& path) {
  // Lowered byte by byte, so ".PNG" and ".Png" match; a name with no extension yields nothing.
  std::string extension = utf8Name(utf8Path(path).extension());
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::optional<GraphicKind> kind;
  if (extension == ".bmp") kind = GraphicKind::Bitmap;
  if (extension == ".png") kind = GraphicKind::Png;
  if (!kind) return std::nullopt;
  std::ifstream in(utf8Path(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // bad() catches a read error during the copy; an empty file still goes on to the decoder.
  if (in.bad()) return std::nullopt;
  return decodeGraphic(*kind, std::move(bytes).str());
}

}  // namespace nk
