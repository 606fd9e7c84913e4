/*
 * Draws lists of quads, clips and texts with the offscreen renderer and checks the pixels. A test
 * paints its own small PNG files, loads them through the picture cache, fills the draw list and
 * calls shoot(), which saves the rendered picture and reads it back as shot. The colour helpers
 * at(), pixelsOf() and extentOf() look at that last shot, so they need a shoot() after each change
 * of the list. Positions count from the lower left, as in the game, while the rows of an SDL
 * surface run from the top.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/Sdl.h"
#include "support/HeadlessPlatform.h"
#include "support/ScratchFolder.h"

namespace cookplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Size screen{1024, 768};
constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr Color yellow{255, 255, 0};
constexpr Color clear = black.withAlpha(transparent);

// Leaves out alpha, so a transparent black passes for an opaque one. The tolerance takes up
// rounding in blending and filtering.
bool isNear(Color a, Color b) {
  constexpr int tolerance = 3;
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) <= tolerance;
}

MATCHER_P(Shows, color, "") { return isNear(arg, color); }

class RendererTest : public testing::Test {
 protected:
  // The painter is asked for each pixel, counted from the lower left.
  const Picture* paint(const std::string& name, int side, const std::function<Color(int x, int y)>& painter) {
    std::vector<Color> pixels;
    // Starts with the highest y, because the first row of a surface is the top one.
    for (int y = side - 1; y >= 0; --y) {
      for (int x = 0; x < side; ++x) pixels.push_back(painter(x, y));
    }
    // The surface only borrows the pixels, so the vector must live until the file is written.
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32));
    IMG_SavePNG(surface.get(), folder.path(name).c_str());
    return pictures.get(name).get();
  }

  // 100 units square: four coloured quarters in the middle of a transparent margin that is wider at the lower left.
  const Picture* quarters() {
    return paint("quarters.png", 200, [](int x, int y) {
      // Two pixels make a unit: the margin is 20 units wide at the left and below, 10 at the right
      // and above, and the colours meet at 50.
      if (std::min(x, y) < 40 || std::max(x, y) >= 180) return clear;
      return y < 100 ? (x < 100 ? red : green) : (x < 100 ? blue : yellow);
    });
  }

  void fill(const Rect& area, Color color, Blend blend = Blend::Normal) {
    list.items.emplace_back(Quad{.corners = cornersOf(area), .color = color, .blend = blend});
  }

  void shoot() {
    const std::string path = folder.path("shot.png");
    ASSERT_TRUE(renderer.savePicture(list, path));
    // Converted to four bytes per pixel in the order of red, green, blue and alpha, because at()
    // reads the pixels as an array of Color.
    shot.reset(SDL_ConvertSurfaceFormat(SurfaceHandle(IMG_Load(path.c_str())).get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(shot->w, screen.width);
    ASSERT_EQ(shot->h, screen.height);
  }

  // In pixels from the lower left.
  Color at(int x, int y) const { return static_cast<const Color*>(shot->pixels)[(shot->h - 1 - y) * shot->w + x]; }

  std::vector<Point> pixelsOf(Color color) const {
    std::vector<Point> found;
    for (int y = 0; y < shot->h; ++y) {
      for (int x = 0; x < shot->w; ++x) {
        if (isNear(at(x, y), color)) found.push_back({static_cast<double>(x), static_cast<double>(y)});
      }
    }
    return found;
  }

  Rect extentOf(Color color) const {
    const std::vector<Point> found = pixelsOf(color);
    if (found.empty()) return {};
    // The pixels were found row by row from below, so the first and the last give the lowest and
    // the highest y, and only x needs a search. The 1 is added because the extent reaches to the
    // far edge of the last pixel.
    const auto [left, right] = std::ranges::minmax(found, {}, &Point::x);
    return Rect::between({left.x, found.front().y}, {right.x + 1, found.back().y + 1});
  }

  ScratchFolder folder;
  // Works on the folder declared above, and the renderer and the cache below take their assets
  // from it, so this order must stay.
  HeadlessPlatform platform{folder.path()};
  OffscreenRenderer renderer{platform.services().assets};
  PictureCache pictures{platform.services().assets};
  DrawList list{screen, {}};
  SurfaceHandle shot;
};

TEST_F(RendererTest, APictureLiesPixelForPixelWhereItsQuadSays) {
  // Red covers 20 to 50 units of the picture in both directions, so with its corner at (300, 200)
  // it begins at (320, 220) and ends at (350, 250).
  list.items = {Quad{.picture = quarters(), .corners = cornersOf({{300, 200}, {100, 100}})}};
  shoot();
  EXPECT_EQ(extentOf(red), Rect::between({320, 220}, {350, 250}));
  EXPECT_EQ(extentOf(yellow), Rect::between({350, 250}, {390, 290}));
  EXPECT_THAT(at(310, 210), Shows(black));
}

TEST_F(RendererTest, APictureTurnsAndShowsOnlyItsPart) {
  // The picture's point (50, 50) goes to (500, 400), doubled in size and turned clockwise. The
  // middle of red, (35, 35), lies 15 to the left and 15 below that point; the turn makes this 15
  // to the left and 15 above, and doubling gives (470, 430).
  const Transform quarterTurn = Transform::placing({50, 50}, {500, 400}, 2, 90);
  const Rect leftHalf{{}, {50, 100}};
  // The part is given in fractions of the picture, the corners in units. Both must name the same
  // half, or the picture would be distorted.
  list.items = {Quad{.picture = quarters(), .corners = cornersOf(leftHalf, quarterTurn), .part = {{}, {0.5, 1}}}};
  shoot();
  EXPECT_THAT(at(470, 430), Shows(red));
  EXPECT_THAT(at(540, 430), Shows(blue));
  EXPECT_TRUE(extentOf(green).isEmpty());
}

// The pictures are 71 to 94 pixels wide with transparent margins of 0 to 23, so many combinations
// of size and margin are drawn side by side, 40 units apart.
TEST_F(RendererTest, NoPictureIsLostWhateverItsMargins) {
  constexpr int count = 24;
  for (int margin = 0; margin < count; ++margin) {
    const Picture* const picture = paint(numbered("%d.png", margin), 71 + margin, [margin](int x, int y) {
      return std::min(x, y) < margin ? clear : red;
    });
    list.items.emplace_back(Quad{.picture = picture, .corners = cornersOf({{margin * 40.0, 0}, {35, 35}})});
  }
  shoot();
  for (int margin = 0; margin < count; ++margin) EXPECT_THAT(at(margin * 40 + 25, 25), Shows(red)) << margin;
}

TEST_F(RendererTest, TheDesignAreaIsStretchedAndSoAreItsClips) {
  // On a screen of 1024 x 768 this stretches x by 2 and y by 3, so the clip at (10, 20) of 100 x
  // 50 becomes (20, 60) of 200 x 150.
  list.designSize = {512, 256};
  list.items = {Clip{Rect{{10, 20}, {100, 50}}}};
  fill({{}, screen}, red);
  // An empty clip lets nothing through, whereas the Clip without a rectangle further down lifts
  // the clipping.
  list.items.emplace_back(Clip{Rect{{200, 200}, {0, 0}}});
  fill({{}, screen}, green);
  list.items.emplace_back(Clip{});
  fill({{500, 250}, {12, 6}}, blue);
  shoot();
  EXPECT_EQ(extentOf(red), (Rect{{20, 60}, {200, 150}}));
  EXPECT_TRUE(extentOf(green).isEmpty());
  EXPECT_EQ(extentOf(blue), (Rect{{1000, 750}, {24, 18}}));
}

TEST_F(RendererTest, TintOpacityAndBlendWorkAlikeOnPatchesAndPictures) {
  // Alpha 128 is about half: normal blending leaves 127 of the blue below, additive blending keeps
  // all 255 of it and adds 128 of red.
  const struct {
    Color color;
    Blend blend;
    Color expected;
  } cases[] = {{red, Blend::Normal, red},
               {red.withAlpha(128), Blend::Normal, {128, 0, 127}},
               {red, Blend::Additive, {255, 0, 255}},
               {red.withAlpha(128), Blend::Additive, {128, 0, 255}}};
  const Picture* const none = nullptr;
  for (const Picture* picture : {none, paint("white.png", 8, [](int, int) { return white; })}) {
    for (const auto& [color, blend, expected] : cases) {
      list.items.clear();
      fill({{}, screen}, blue);
      list.items.emplace_back(
          Quad{.picture = picture, .corners = cornersOf({{}, {4, 4}}), .color = color, .blend = blend});
      shoot();
      EXPECT_THAT(at(2, 2), Shows(expected));
    }
  }
}

TEST_F(RendererTest, TransparentPixelsLeaveNoFringe) {
  // Transparent pixels hide black in one half and white in the other. If smoothing mixed these in,
  // the edges would turn darker or paler than the yellow behind them.
  const Picture* const checks = paint("checks.png", 16, [](int x, int y) {
    return (x / 3 + y / 3) % 2 == 0 ? yellow : (x < 8 ? clear : white.withAlpha(transparent));
  });
  fill({{}, screen}, yellow);
  for (const double scale : {0.9, 20.0}) {
    list.items.emplace_back(
        Quad{.picture = checks,
             .corners = cornersOf({{}, checks->size}, Transform::placing({}, {300, 300}, scale, 20))});
    shoot();
    EXPECT_EQ(pixelsOf(yellow).size(), screen.width * screen.height);
  }
}

TEST_F(RendererTest, APictureGainsDetailWhenItGrows) {
  const Picture* const stripes = paint("stripes.png", 16, [](int x, int) { return x % 2 == 0 ? red : blue; });
  // Sixteen stripes on eight pixels: each pixel holds one red and one blue, which average to (128,
  // 0, 128). Drawing small first shows that a reduced picture is not used again for the larger
  // size.
  list.items = {Quad{.picture = stripes, .corners = cornersOf({{}, {8, 8}})}};
  shoot();
  EXPECT_THAT(at(4, 4), Shows(Color{128, 0, 128}));

  list.items = {Quad{.picture = stripes, .corners = cornersOf({{}, {16, 16}})}};
  shoot();
  EXPECT_THAT(at(4, 4), Shows(red));
  EXPECT_THAT(at(5, 4), Shows(blue));
}

TEST_F(RendererTest, TextIsCentredWithinItsOutlineAndAboveItsShadow) {
  std::filesystem::copy(builtAssetsPath() + "/ARCO for OSX.otf", folder.path("font.otf"));
  std::string text = "HIH";
  TextStyle style{.font = "font.otf", .size = 80, .color = red, .outlineWidth = 4, .outlineColor = green};
  style.shadowColor = blue;
  style.shadowOffset = {10, -10};
  // The item holds pointers to the text and the style, so the changes further down take effect at
  // the next shoot() without a new list.
  list.items = {Text{&text, &style, {.origin = {400, 300}}}};
  shoot();
  const Rect letters = extentOf(red);
  const Rect outline = extentOf(green);
  EXPECT_LT(distance(letters.centre(), {400, 300}), 8);
  EXPECT_LT(distance(outline.centre(), letters.centre()), 1.5);
  // The outline adds 4 on each side, so 8 in all.
  EXPECT_NEAR(outline.size.width, letters.size.width + 8, 2);
  EXPECT_NEAR(extentOf(blue).bottom(), outline.bottom() - 10, 1);

  style.italic = true;
  shoot();
  EXPECT_GT(extentOf(red).size.width, letters.size.width + 5);
  text = "";
  shoot();
  EXPECT_TRUE(extentOf(red).isEmpty());
}

TEST_F(RendererTest, DamagedAssetsAreReportedOnceAndTheRestIsDrawn) {
  const Picture* const damaged = quarters();
  // Cut short only after the cache has supplied the picture, so the damage is first met when
  // drawing.
  std::filesystem::resize_file(damaged->path, 60);
  folder.write("font.otf", "no font");
  const std::string text = "A";
  const TextStyle style{.font = "font.otf", .size = 20};
  list.items = {Quad{.picture = damaged, .corners = cornersOf({{}, screen})}, Text{&text, &style}};
  fill({{}, {10, 10}}, red);
  testing::internal::CaptureStderr();
  // Drawn twice, to show that the second time adds no further warnings.
  shoot();
  shoot();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(extentOf(red), (Rect{{}, {10, 10}}));
  EXPECT_THAT(platform.warnings, ElementsAre(HasSubstr("quarters.png"), HasSubstr("font.otf")));
}

}  // namespace
}  // namespace cookplay
