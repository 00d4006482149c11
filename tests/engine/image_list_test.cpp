/*
 * Tests TNkImageList and TImageListCollection. Each item holds a decoded picture or a file path.
 * InitDevice makes a texture for each item on a recording device and counts its tile patterns and
 * collision mask; ReleaseDevice(false) only detaches the device, while ReleaseDevice(true) frees
 * the textures. Collection tests cover lookup by name, loading or overlaying library files, and
 * the StreamTransform hook applied to a file's bytes before parsing. Failures go to
 * RecordingMessages, so tests check the exact text and how many terminations were asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/filepath.h"
#include "engine/nk_image_list.h"
#include "engine/oil_writer.h"
#include "oil_fixtures.h"
#include "support/recording_device.h"
#include "support/recording_messages.h"

namespace nk {
namespace {

using test::RecordingMessages;

// Encodes and then decodes a PNG of one solid colour, so a test gets a Graphic of any size without
// a file.
Graphic pngOfSize(int width, int height) {
  return *decodeGraphic(
      GraphicKind::Png,
      *encodePng(width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), 0xFF112233u)));
}

class ImageListTest : public testing::Test {
 protected:
  // A picture is assigned only when one is given; otherwise the item keeps no picture.
  TImageListItem& add(const char* name, std::optional<Graphic> picture = std::nullopt) {
    TImageListItem& item = list.ImageList().Add();
    item.Name = name;
    if (picture) item.AssignPicture(*picture);
    return item;
  }

  RecordingMessages messages;
  RecordingDevice device;
  // Declared after messages and device, so it is destroyed before them while its textures' device
  // still exists.
  TNkImageList list{messages};
};

TEST_F(ImageListTest, FindIsExactAndTakesTheFirst) {
  add("guy");
  add("Guy");
  add("guy");
  add("guys");
  const TImageListCollection& items = list.ImageList();
  // Find matches exactly, case included, and returns the first match: items 0 and 2 are both
  // "guy".
  EXPECT_EQ(items.Find("guy"), &list.ImageList().Items(0));
  EXPECT_EQ(items.Find("Guy"), &list.ImageList().Items(1));
  for (const char* missing : {"GUY", "gu", "guy ", ""}) EXPECT_EQ(items.Find(missing), nullptr) << missing;
}

struct PatternCase {
  int width, height;
  int32_t tileWidth, tileHeight;
  int32_t rows, columns;
};

TEST_F(ImageListTest, CreateTextureCountsPatterns) {
  // 100 / 30 gives 3 columns with 10 pixels left over, and 60 by 45 in 20 by 15 tiles gives 3 by
  // 3. A tile width of -5 becomes the width 60, and a height of 7 gives 45 / 7 = 6 rows. An
  // 11-pixel tile on a 10-pixel picture gives 0 columns.
  const PatternCase cases[] = {
      {40, 30, 40, 30, 1, 1},                         // tiles the size of the picture: one pattern
      {100, 20, 30, 20, 1, 3},                        // the rightmost 10 pixels are no pattern
      {60, 45, 20, 15, 3, 3},  {60, 45, 0, 0, 1, 1},  // 0 stands for the whole picture
      {60, 45, -5, 7, 6, 1},                          // below 1: the whole width
      {10, 10, 11, 10, 1, 0},
  };
  for (const PatternCase& c : cases) {
    TImageListItem& item = add("p", pngOfSize(c.width, c.height));
    // Tile sizes are set after the picture because the setters work from the picture's size.
    item.SetTileWidth(c.tileWidth);
    item.SetTileHeight(c.tileHeight);
  }
  list.InitDevice(&device);
  for (int i = 0; i < list.ImageList().Count(); ++i) {
    const TImageListItem& item = list.ImageList().Items(i);
    const PatternCase& c = cases[i];
    EXPECT_EQ(item.PatternRows(), c.rows) << i;
    EXPECT_EQ(item.PatternColumns(), c.columns) << i;
    EXPECT_EQ(item.PictureWidth(), c.width) << i;
    // After InitDevice the texture width equals the picture width, with no rounding up to a power
    // of two.
    EXPECT_EQ(item.TextureWidth(), c.width) << i;
    EXPECT_NE(item.Texture(), 0u) << i;
    EXPECT_EQ(item.Device(), &device) << i;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ImageListTest, TileSettersFollowThePicture) {
  TImageListItem item;
  item.SetTileWidth(0);  // no picture yet: nothing to divide
  EXPECT_EQ(item.TileWidth(), 0);
  EXPECT_EQ(item.PatternColumns(), 0);
  item.AssignPicture(pngOfSize(100, 30));
  // Assigning a picture turns the tile width left at 0 into the picture's width.
  EXPECT_EQ(item.TileWidth(), 100);
  EXPECT_EQ(item.TileHeight(), 30);
  EXPECT_EQ(item.PatternCount(), 1);
  item.SetTileWidth(30);
  item.SetTileHeight(0);
  // A tile height of 0 becomes the picture height of 30; 100 / 30 gives 3 columns.
  EXPECT_EQ(item.PatternColumns(), 3);
  EXPECT_EQ(item.TileHeight(), 30);
  item.SetTileWidth(-4);
  // Here the setter alone gives 0 columns for -4, while in CreateTextureCountsPatterns InitDevice
  // later turned -5 into the whole width.
  EXPECT_EQ(item.PatternColumns(), 0);
}

TEST_F(ImageListTest, AssignedPictureEstimatesTheTextureOnce) {
  TImageListItem item;
  item.AssignPicture(pngOfSize(100, 30));
  // Before any device, sizes are raised to powers of two: 100 by 30 gives 128 by 32. The next
  // assignment leaves this estimate, so 300 by 300 still reports 128.
  EXPECT_EQ(item.TextureWidth(), 128);
  EXPECT_EQ(item.TextureHeight(), 32);
  item.AssignPicture(pngOfSize(300, 300));
  EXPECT_EQ(item.TextureWidth(), 128);
  TImageListItem dot;
  dot.AssignPicture(pngOfSize(1, 1));
  // A 1 by 1 picture still gets 2 by 2.
  EXPECT_EQ(dot.TextureWidth(), 2);
  EXPECT_EQ(dot.TextureHeight(), 2);
}

TEST_F(ImageListTest, TinyPicturesGetTexturesOfAtLeastTwoByTwo) {
  add("dot", pngOfSize(1, 3));
  list.InitDevice(&device);
  const TImageListItem& dot = list.ImageList().Items(0);
  EXPECT_EQ(dot.TextureWidth(), 2);
  // Only the side below 2 is raised; 3 stays 3 and is not rounded to a power of two.
  EXPECT_EQ(dot.TextureHeight(), 3);
  EXPECT_EQ(dot.PictureWidth(), 1);
  // The collision mask covers the picture, not the texture's padding.
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(dot.Solid(0, row)) << row;
  EXPECT_FALSE(dot.Solid(1, 0));
  EXPECT_FALSE(dot.Solid(0, 3));
}

struct KeyCase {
  const char* what;
  GraphicKind kind;
  bool transparent;
  StoredColor key;
  std::vector<uint32_t> pixels;
};

TEST_F(ImageListTest, ColourKeyMakesOpaqueKeyPixelsTransparentBlack) {
  // M is the key colour at full alpha, G is an opaque grey, and H has the key's RGB at alpha 0x80.
  const uint32_t M = 0xFFFF00FFu, G = 0xFF808080u, H = 0x80FF00FFu;
  // Only opaque pixels equal to the key become 0: H keeps its place because its alpha differs, and
  // with a grey key the G pixels turn 0 while M stays.
  const KeyCase cases[] = {
      {"bitmap keyed on clFuchsia",
       GraphicKind::Bitmap,
       true,
       0xFF00FF,
       {0, G, G, 0, G, 0, G, G, 0, G, G, 0}},
      {"PNG keeps its alpha", GraphicKind::Png, true, 0xFF00FF, {0, G, G, 0, G, H, G, G, 0, G, G, 0}},
      {"no key", GraphicKind::Png, false, 0xFF00FF, {M, G, G, M, G, H, G, G, M, G, G, M}},
      {"key of another colour", GraphicKind::Png, true, 0x808080, {M, 0, 0, M, 0, H, 0, 0, M, 0, 0, M}},
  };
  for (const KeyCase& c : cases) {
    TImageListItem& item =
        add(c.what, *decodeGraphic(c.kind, c.kind == GraphicKind::Png ? test::smallPng() : test::smallBmp()));
    item.Transparent = c.transparent;
    item.TransparentColor = c.key;
  }
  // The second texture is made after the first took the decoded pixels' place.
  for (const char* round : {"first texture", "texture made again"}) {
    list.InitDevice(&device);
    for (int i = 0; i < list.ImageList().Count(); ++i) {
      const TImageListItem& item = list.ImageList().Items(i);
      EXPECT_EQ(item.KeyedPixels(), cases[i].pixels) << cases[i].what << ", " << round;
      for (size_t at = 0; at < cases[i].pixels.size(); ++at) {
        // The collision mask is solid exactly where the keyed pixel is nonzero.
        EXPECT_EQ(item.Solid(static_cast<int>(at % 4), static_cast<int>(at / 4)), cases[i].pixels[at] != 0)
            << cases[i].what << ", " << round << ", pixel " << at;
      }
    }
    // Freeing the textures makes the next round create them again.
    list.ReleaseDevice(true);
  }
}

TEST_F(ImageListTest, ItemsWithoutAPictureGetNoTexture) {
  add("none");
  // A path to a file that does not exist yields no picture and no message.
  add("external").Filepath = "no\\such\\file.png";
  list.InitDevice(&device);
  for (int i = 0; i < 2; ++i) {
    const TImageListItem& item = list.ImageList().Items(i);
    EXPECT_EQ(item.Texture(), 0u);
    EXPECT_EQ(item.Device(), nullptr);
    EXPECT_EQ(item.PatternCount(), 0);
  }
  EXPECT_EQ(device.liveTextures, 0);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ImageListTest, FailedTextureReportsAndEndsTheProgram) {
  add("guy", pngOfSize(4, 4));
  device.createSucceeds = false;
  list.InitDevice(&device);
  // The message names the item, and termination is requested once; the item is left with no
  // texture.
  EXPECT_EQ(messages.messages,
            (std::vector<RecordingMessages::Message>{{"Error creating texture guy", "Error"}}));
  EXPECT_EQ(messages.terminations, 1);
  EXPECT_EQ(list.ImageList().Items(0).Texture(), 0u);
}

TEST_F(ImageListTest, DeviceLifecycle) {
  add("a", pngOfSize(4, 4));
  add("b", pngOfSize(8, 2));
  // A null device creates nothing.
  list.InitDevice(nullptr);
  EXPECT_EQ(device.liveTextures, 0);

  list.InitDevice(&device);
  EXPECT_EQ(device.liveTextures, 2);
  // Textures are made in list order, so item 0's id is below item 1's.
  EXPECT_LT(list.ImageList().Items(0).Texture(), list.ImageList().Items(1).Texture());

  // A reset keeps the textures; the next InitDevice makes no new ones.
  list.ReleaseDevice(false);
  EXPECT_EQ(list.ImageList().Items(0).Device(), nullptr);
  EXPECT_NE(list.ImageList().Items(0).Texture(), 0u);
  list.InitDevice(&device);
  EXPECT_EQ(device.liveTextures, 2);
  EXPECT_EQ(list.ImageList().Items(1).Device(), &device);

  EXPECT_TRUE(list.ImageList().Items(1).Solid(0, 0));
  list.ReleaseDevice(true);
  EXPECT_EQ(device.liveTextures, 0);
  EXPECT_EQ(list.ImageList().Items(1).Texture(), 0u);
  // The collision mask goes with the texture: after ReleaseDevice(true) Solid reports false.
  EXPECT_FALSE(list.ImageList().Items(1).Solid(0, 0));

  list.InitDevice(&device);
  {
    TNkImageList other(messages);
    other.ImageList().Add().AssignPicture(pngOfSize(2, 2));
    other.InitDevice(&device);
    EXPECT_EQ(device.liveTextures, 3);
  }
  EXPECT_EQ(device.liveTextures, 2);  // a destroyed list takes its textures with it
}

TEST_F(ImageListTest, FilepathPicturesAreReadFromTheProgramFolderEveryTime) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "nk_filepath_test";
  std::filesystem::create_directories(folder / "pics");
  // The file name has an upper-case extension, and the Filepath uses backslashes with blanks at
  // both ends.
  const auto writeAs = [&](int width, int height) {
    std::ofstream(folder / "pics" / "a.PNG", std::ios::binary)
        << *encodePng(width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), 0xFF0000FFu));
  };
  writeAs(6, 4);
  list.ProgramFolder = folder.string();
  TImageListItem& item = add("external", pngOfSize(2, 2));
  item.Filepath = "  pics\\a.PNG \t";
  list.InitDevice(&device);
  // InitDevice trims the Filepath in place and reads the file relative to ProgramFolder,
  // overriding the 2 by 2 picture assigned earlier.
  EXPECT_EQ(item.Filepath, "pics\\a.PNG");
  EXPECT_EQ(item.PictureWidth(), 6);
  EXPECT_EQ(item.TextureWidth(), 6);
  EXPECT_FALSE(item.Picture);  // read again at the next CreateTexture

  writeAs(12, 8);
  list.ReleaseDevice(false);
  list.InitDevice(&device);
  // After rewriting the file, a detach and InitDevice pick up 12 by 8, and one texture remains
  // live rather than two.
  EXPECT_EQ(item.PictureWidth(), 12);
  EXPECT_EQ(device.liveTextures, 1);

  std::filesystem::remove_all(folder);
  list.InitDevice(&device);  // a missing file is no error: nothing to measure
  // With the folder gone the item keeps the size it read last.
  EXPECT_EQ(item.PictureWidth(), 12);
  EXPECT_TRUE(messages.messages.empty());
}

TEST(Filepath, RelativeNamesAreFoundInTheProgramFolder) {
  // Backslashes become slashes, and a trailing slash on the folder is not doubled. A drive letter,
  // a UNC name or a rooted name ignores the folder, and an empty folder leaves the name relative.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"pics\\a.png", "/opt/nokturo", "/opt/nokturo/pics/a.png"},
      {"pics\\a.png", "/opt/nokturo/", "/opt/nokturo/pics/a.png"},
      {"a.png", "", "a.png"},
      {"C:\\x.png", "/opt/nokturo", "C:/x.png"},
      {"\\\\server\\x.png", "/opt/nokturo", "//server/x.png"},
      {"\\x.png", "/opt/nokturo", "/x.png"},
      {"/usr/x.png", "/opt/nokturo", "/usr/x.png"},
      {"\xE2.png", "/opt", "/opt/\xD0\xB2.png"},  // Windows-1251 to UTF-8
  };
  for (const auto& [filepath, folder, expected] : cases)
    EXPECT_EQ(resolveFilepath(filepath, folder), expected) << filepath;
}

TEST(Filepath, TrimBlanks) {
  // Spaces, tabs, CR and LF go from both ends; inner blanks stay.
  EXPECT_EQ(trimBlanks(" \t a b \r\n"), "a b");
  EXPECT_EQ(trimBlanks("   "), "");
}

TEST(Collection, LoadFromFile) {
  RecordingMessages messages;
  TImageListCollection collection(messages);
  collection.Add().Name = "kept";
  collection.LoadFromFile("no\\such\\data.oil");
  // A missing file reports the file error and leaves the existing item.
  EXPECT_EQ(messages.messages, std::vector{test::kFileError});
  ASSERT_EQ(collection.Count(), 1);

  TImageListCollection source(messages);
  source.Add().Name = "from file";
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "nk_collection_test.oil";
  std::ofstream(path, std::ios::binary) << writeImageLibrary(source);
  collection.LoadFromFile(path.string());
  std::filesystem::remove(path);
  // A good file replaces the earlier item with its own and adds no message.
  ASSERT_EQ(collection.Count(), 1);
  EXPECT_EQ(collection.Items(0).Name, "from file");
  EXPECT_EQ(messages.messages.size(), 1u);
}

// The English edition's library over the Russian one: its pictures take the places of those of
// their names, a new name comes last, and a damaged second file changes nothing.
TEST(Collection, ReadOverFromFileReplacesByName) {
  RecordingMessages messages;
  TImageListCollection over(messages);
  over.Add().Name = "b_yes";
  // TransparentColor shows which copy of "b_yes" remains: 104 is the collection's, 120 the file's.
  over.Items(0).TransparentColor = 120;
  over.Add().Name = "only_english";
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "nk_over_test.oil";
  std::ofstream(path, std::ios::binary) << writeImageLibrary(over);

  TImageListCollection collection(messages);
  for (const char* name : {"panel", "b_yes", "b_no"}) collection.Add().Name = name;
  collection.Items(1).TransparentColor = 104;
  EXPECT_TRUE(collection.ReadOverFromFile(path.string()));
  // panel, b_yes replaced in place at index 1, b_no, then only_english appended.
  ASSERT_EQ(collection.Count(), 4);
  EXPECT_EQ(collection.Items(1).Name, "b_yes");
  EXPECT_EQ(collection.Items(1).TransparentColor, 120);
  EXPECT_EQ(collection.Items(3).Name, "only_english");

  // A file cut to its first 20 bytes fails like a missing one, and ReadOverFromFile returns false
  // without touching the items.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << writeImageLibrary(over).substr(0, 20);
  EXPECT_FALSE(collection.ReadOverFromFile(path.string()));
  EXPECT_FALSE(collection.ReadOverFromFile("no\\such\\data.oil"));
  std::filesystem::remove(path);
  EXPECT_EQ(collection.Count(), 4);
  EXPECT_EQ(collection.Items(0).Name, "panel");
}

// XOR with 0x5A undoes itself, so the same function scrambles the written file and serves as the
// transform that restores it.
std::optional<std::string> flipBits(std::string_view data) {
  std::string out(data);
  for (char& c : out) c = static_cast<char>(c ^ 0x5A);
  return out;
}

TEST(Collection, StreamTransformRunsOnTheWholeFile) {
  RecordingMessages messages;
  TImageListCollection source(messages);
  source.Add().Name = "secret";
  TImageListCollection collection(messages);
  collection.StreamTransform = flipBits;
  collection.LoadFromStream(*flipBits(writeImageLibrary(source)));
  EXPECT_TRUE(messages.messages.empty());
  ASSERT_EQ(collection.Count(), 1);
  EXPECT_EQ(collection.Items(0).Name, "secret");

  // A transform returning nullopt gives the stream error and leaves the collection empty, the
  // earlier item included.
  collection.StreamTransform = [](std::string_view) { return std::nullopt; };
  collection.LoadFromStream(writeImageLibrary(source));
  EXPECT_EQ(messages.messages, std::vector{test::kStreamError});
  EXPECT_EQ(collection.Count(), 0);
}

TEST(Collection, AssignCopiesWhatTheFileStores) {
  RecordingMessages messages;
  RecordingDevice device;
  TNkImageList source(messages);
  TImageListItem& item = source.ImageList().Add();
  item.Name = "guy";
  item.AssignPicture(pngOfSize(40, 20));
  item.SetTileWidth(10);
  item.Transparent = true;
  item.TransparentColor = 0x00FF00;
  item.Filepath = "x.png";
  source.InitDevice(&device);

  TNkImageList copy(messages);
  copy.ImageList().Add().Name = "replaced";
  // SetImageList replaces the copy's items with the source's stored fields; the texture made for
  // the source does not come across, so the copy's is 0.
  copy.SetImageList(source.ImageList());
  ASSERT_EQ(copy.ImageList().Count(), 1);
  test::expectSameStored(copy.ImageList().Items(0), source.ImageList().Items(0));
  EXPECT_EQ(copy.ImageList().Items(0).Texture(), 0u);
}

}  // namespace
}  // namespace nk
