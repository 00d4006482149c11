#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include "platform/font_stand_ins.h"

namespace nk {
namespace {

// fontconfig is started once, on the first lookup, and its caches freed when the program ends.
bool fontconfigReady() {
  struct Library {
    // The result of FcInit is kept, so after a failure every later lookup returns nothing without
    // trying again.
    bool ok = FcInit() == FcTrue;
    ~Library() {
      if (ok) FcFini();
    }
  };
  static Library library;
  return library.ok;
}

struct Match {
  FontFile file;
  bool familyInstalled = false;
};

std::optional<Match> match(std::string_view family, int weight, bool italic) {
  if (!fontconfigReady()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  const std::string name(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Config and default substitution fill in what the pattern leaves open before matching.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (found == nullptr) return std::nullopt;

  std::optional<Match> out;
  FcChar8* path = nullptr;
  if (FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) {
    out.emplace();
    out->file.path = reinterpret_cast<const char*>(path);
    FcChar8* value = nullptr;
    // A face may carry several family names. Any of them equal to the name asked for marks the
    // family installed; the first is the one reported.
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
      const std::string_view got = reinterpret_cast<const char*>(value);
      if (i == 0) out->file.family = got;
      if (sameFamily(got, family)) out->familyInstalled = true;
    }
    int foundWeight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(found, FC_WEIGHT, 0, &foundWeight);
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    // Demibold and heavier count as bold, so a semibold file is not emboldened a second time.
    out->file.bold = foundWeight >= FC_WEIGHT_DEMIBOLD;
    out->file.italic = slant != FC_SLANT_ROMAN;
  }
  FcPatternDestroy(found);
  return out;
}

}  // namespace

std::optional<FontFile> findFontFile(std::string_view family, bool bold, bool italic) {
  const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  std::optional<Match> asked = match(family, weight, italic);
  if (asked && asked->familyInstalled) return asked->file;
  if (const StandIn* standIn = standInFor(family)) {
    if (std::optional<Match> m = match(standIn->standIn, standIn->boldOnly ? FC_WEIGHT_BOLD : weight, italic))
      return m->file;
  }
  if (asked) return asked->file;
  return std::nullopt;
}

std::string fontLookupProblem(std::string_view family, bool /*bold*/) {
  return "The font \"" + std::string(family) + "\" cannot be found: fontconfig knows no font at all.";
}

}  // namespace nk
