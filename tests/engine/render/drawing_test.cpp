// What ends up on the screen.
#include "engine/render/drawing.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/detail/font.h"
#include "engine/render/image.h"
#include "engine/render/page_file.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "engine/ui/kit.h"
#include "tests/support/inflate_count.h"
#include "tests/support/run_test.h"
#include "tools/harness/peak_memory.h"
#include "tools/loopback/forged_png.h"

namespace engine {
namespace {

using DrawingTest = RunTest;

constexpr Color red = Rgb(0xff0000), green = Rgb(0x00ff00), blue = Rgb(0x0000ff);
// At 4 bytes a pixel this is 2,621,440 bytes, the unit in which the glyph tests below count pages.
constexpr std::size_t glyphPageBytes = sizeof(Pixel) * 1024 * 640;  // a texture of the font's 1024 x 640 pages

// The image is plain white, so the tint alone gives the colour and a capture can be compared with
// it exactly. The side is in world units under the scene, but in design pixels under a canvas.
// Callers set order and depth through the returned sprite.
Sprite& AddSquare(Object& parent, Vec2 position, float side, Color color) {
    Sprite& square = AddSprite(parent, "Square", Image::White(), position, Vec2{side});
    square.color = color;
    return square;
}

TEST_F(DrawingTest, ThingsLieByOrderThenDepthUnderTheCanvasesInALetterboxedWindow) {
    // The window must be set before Launch. At 640 wide it shows the 1280 x 720 design at half
    // size.
    options.window.size = {640, 480};  // the screen is 640 x 360, from row 60
    Launch([](Object& scene) {
        // At 100 design pixels to a unit, the square at x = 6 lies 4 units left of the camera: 640
        // - 400 = 240 in the design, and column 120 in the window. The canvas square is at 640 +
        // 400 = 1040, column 520.
        AddCamera(scene, 100, {10, 0});
        AddSquare(AddCanvas(scene), {400, 0}, 50, blue);
        AddSquare(scene, {6, 0}, 1, red).order = 1;
        AddSquare(scene, {10, 0}, 1, red).object().SetDepth(-2);
        // This green square covers the whole view. The red one at depth -2 lies over it, as the
        // lower depth is nearer, and the other red one does so by its order alone.
        AddSquare(scene, {10, 0}, 100, green).object().SetDepth(-1);
    });
    const Picture window = CaptureWindow();
    EXPECT_EQ(window.At(120, 240), Pixel::Of(red));
    EXPECT_EQ(window.At(320, 240), Pixel::Of(red));
    EXPECT_EQ(window.At(520, 240), Pixel::Of(blue));
    // Row 60 is the first of the screen, and row 59 the last of the bar above it.
    EXPECT_EQ(window.At(320, 60), Pixel::Of(green));
    EXPECT_NE(window.At(320, 59), Pixel::Of(green));

    // The area is centred on x = 14, just where the blue canvas square appears on the screen.
    // Green in the middle shows that a capture of the world leaves the canvases out. Its 2 x 1
    // units become 100 x 50 pixels, at 50 to a unit in this window.
    const Picture world = DecodePng(EncodePng(CaptureWorld(Rect::Around({14, 0}, {2, 1})))).value();
    EXPECT_EQ(world.size, Int2(100, 50));
    EXPECT_EQ(world.At(50, 25), Pixel::Of(green));
}

TEST_F(DrawingTest, AShotIsTakenInStepsAndShowsWhatWasSeenWhenItWasTaken) {
    Launch([](Object& scene) {
        AddCamera(scene, 100);
        AddSquare(scene, {}, 6, green);  // across the rows where the screen's first strip ends
        AddSquare(AddCanvas(scene), {}, 50, blue);
    });
    Sprite& square = *FindNamed("Square")->Get<Sprite>();
    // 8 x 6 units at 100 pixels each give the 800 x 600 expected of the world's shot, well under
    // its limit of 4096.
    const Rect area = Rect::Around({}, {8, 6});
    const struct {
        const char* of;
        std::function<Picture()> capture;
        std::function<PngShot()> shoot;
        Int2 size;
    } cases[] = {
        {"the screen", [] { return CaptureScreen(); }, [] { return PngShot::OfScreen(); }, {1280, 720}},
        {"the world",
         [&area] { return CaptureWorld(area); },
         [&area] { return PngShot(area, Int2{4096}); },
         {800, 600}},
    };
    for (const auto& [of, capture, shoot, size] : cases) {
        square.color = green;
        const Picture seen = capture();
        PngShot shot = shoot();
        // From here on the shot must not look at the scene: the square turns red before the first
        // step, and the PNG still has to match the green capture.
        shot.Take();
        square.color = red;
        // Counting starts at 1 because the step that returns true and ends the loop is work too.
        int steps = 1;
        while (!shot.Step()) ++steps;
        EXPECT_GT(steps, 10) << of;
        const Picture taken = DecodePng(shot.TakePng()).value();
        EXPECT_EQ(taken.size, size) << of;
        EXPECT_TRUE(taken.pixels == seen.pixels) << of;
    }

    // The screen's is made ready in steps before it is taken, and shows the screen as it is then.
    PngShot later = PngShot::OfScreen();
    // Steps before Take only prepare. They must not report that the shot is finished, however many
    // there are, nor take it by themselves.
    for (int step = 0; step < 5; ++step) EXPECT_FALSE(later.Step());
    EXPECT_FALSE(later.IsTaken());
    square.color = green;
    const Picture seen = CaptureScreen();
    later.Take();
    square.color = red;
    while (!later.Step()) {
    }
    EXPECT_TRUE(DecodePng(later.TakePng()).value().pixels == seen.pixels);

    // The 800 x 600 area is halved to fit a width of 400, and the height follows to 300, so the
    // shape is kept.
    EXPECT_EQ(CaptureWorld(area, {400, 400}).size, Int2(400, 300)) << "smaller, to fit";
    Picture clear({2, 1}, Pixel::Of(red));
    // A pixel that is wholly see-through keeps its red through the PNG, so encoding must neither
    // clear nor premultiply colours.
    clear.At(1, 0).a = 0;
    EXPECT_EQ(DecodePng(EncodePng(clear)).value().pixels, clear.pixels);
}

TEST_F(DrawingTest, ALookRecoloursOneSpriteAndLeavesTheOthersOfItsPage) {
    Launch([](Object& scene) {
        // All three sprites share this one image and so its page. A look applied to the page would
        // recolour the plain sprite in the middle as well.
        const Image image(Picture({1, 1}, Pixel::Of(red)));
        AddSprite(scene, "Frozen", image, {-2, 0}, {1, 1}).look = Look::frozen;
        AddSprite(scene, "Plain", image, {0, 0}, {1, 1});
        AddSprite(scene, "Stone", image, {2, 0}, {1, 1}).look = Look::stone;
    });
    const Picture screen = CaptureScreen();
    // Two units either side of the centre at 100 pixels each are columns 440 and 840.
    const Pixel frozen = screen.At(440, 360), stone = screen.At(840, 360);
    // The image is pure red, with no blue at all, so any blue here comes from the look. Stone
    // shows as grey, with red and blue about equal.
    EXPECT_GT(frozen.b, 2 * frozen.r);
    EXPECT_EQ(screen.At(640, 360), Pixel::Of(red));
    EXPECT_NEAR(stone.r, stone.b, 10);
}

/// The pixels of a page's renditions, from the fewest to its own, as the index of its sheet gives them.
std::vector<std::size_t> RenditionBytes(const std::string& sheet) {
    const auto index = nlohmann::json::parse(ReadFile(AssetPath("sprites/" + sheet + ".json")).value());
    const nlohmann::json& page = index.at("pages").at(0);
    std::vector<std::size_t> bytes;
    // A page without renditions gives an empty array, and the result is then the page's own size
    // alone. The order of the index is kept, as tests pick a rendition by its position.
    for (const nlohmann::json& rendition : page.value("renditions", nlohmann::json::array()))
        bytes.push_back(4 * rendition.at("width").get<std::size_t>() * rendition.at("height").get<std::size_t>());
    // The page's own size goes last because it is the largest.
    bytes.push_back(4 * page.at("width").get<std::size_t>() * page.at("height").get<std::size_t>());
    return bytes;
}

class PageDensityTest : public RunTest {
protected:
    /// The bytes of textures that a creature takes, drawn at its own size times `magnified`, on its own in a window of
    /// that size, plainly or also in a look.
    std::size_t BytesToDraw(Int2 window, float magnified, std::optional<Look> look = {}) {
        // Each call launches anew with its window, so that results for different sizes and looks
        // can be compared with each other.
        options.window.size = window;
        Launch([magnified, look](Object& scene) {
            const Image slime("army/creatures/slime");
            Object& canvas = AddCanvas(scene);
            AddSprite(canvas, "Plain", slime, {-200, 0}, slime.size() * magnified);
            if (look) AddSprite(canvas, "InLook", slime, {200, 0}, slime.size() * magnified).look = *look;
        });
        DrawToWindow();
        return TextureBytes();
    }
};

TEST_F(PageDensityTest, APageIsLoadedWithThePixelsThatTheWindowAndTheDrawingNeed) {
    const std::vector<std::size_t> creatures = RenditionBytes("army/creatures");  // baked at 3 to a design pixel
    ASSERT_EQ(creatures.size(), 3) << "at 1 and 1.5 pixels to a design pixel, and at 3";
    // The window sets the base: 1920 x 1080 shows 1.5 pixels to a design pixel and takes the
    // rendition at 1.5, while 2560 x 1440 shows 2 and needs the one at 3. A sprite may be
    // stretched a little before more pixels are loaded, so 1.3 still takes the first and 1.6 the
    // second. Drawing at half size does not go below the base: 2560 x 1440 at 0.5 keeps the
    // largest.
    const struct {
        Int2 window;
        float magnified;
        std::size_t rendition;
    } cases[] = {
        {{1280, 720}, 1, 0},    {{844, 390}, 1, 0},     {{1920, 1080}, 1, 1},
        {{2560, 1440}, 1, 2},   {{1280, 720}, 1.3f, 0}, {{1280, 720}, 1.6f, 1},
        {{1280, 720}, 2.5f, 2}, {{1280, 720}, 0.5f, 0}, {{2560, 1440}, 0.5f, 2},
    };
    for (const auto& [window, magnified, rendition] : cases) {
        EXPECT_EQ(BytesToDraw(window, magnified), creatures[rendition])
            << window.x << " x " << window.y << ", " << magnified << " times its size";
    }
}

TEST_F(PageDensityTest, ALookTakesTexturesForTheSpriteAloneNotItsPage) {
    // Taken first as the baseline: what a second sprite in a look adds to it is the texture of the
    // look.
    const std::size_t plain = BytesToDraw({1280, 720}, 1);
    for (const Look look : {Look::frozen, Look::stone}) {
        const std::size_t both = BytesToDraw({1280, 720}, 1, look);
        const Vec2 slime = Image("army/creatures/slime").size();
        EXPECT_GT(both, plain);
        // The bound is the sprite at 4 bytes a pixel with room for a narrow border. For a sprite
        // of 100 x 80 that would be 4 x 104 x 84 = 34,944 bytes, far less than a copy of a page.
        EXPECT_LT(both - plain, static_cast<std::size_t>(4 * (slime.x + 4) * (slime.y + 4)));
        const Picture screen = CaptureScreen();
        // Rows count downwards, so this is a third of the slime's height above its middle. The
        // columns 440 and 840 are the centres of the two sprites, so both pixels show the same
        // spot of the picture.
        const int y = 360 - static_cast<int>(slime.y / 3);
        const Pixel original = screen.At(440, y), shown = screen.At(840, y);
        EXPECT_GT(original.g, original.b) << "a green slime";
        if (look == Look::frozen) {
            EXPECT_GT(shown.b, shown.g);
        } else {
            EXPECT_NEAR(shown.r, shown.b, 12);
        }
    }
}

TEST_F(DrawingTest, TheFringePartsTheWorldsColoursAndSparesTheCanvases) {
    Launch([](Object& scene) {
        Camera& camera = AddCamera(scene, 100);
        // Against black, a colour that is shifted out past the square stands alone and can be
        // compared exactly.
        camera.background = Rgb(0);
        camera.fringe = 10;
        AddSquare(scene, {}, 1, Color{});
        AddSquare(AddCanvas(scene), {0, 200}, 100, Color{});
    });
    const Picture screen = CaptureScreen();
    // The square is 100 pixels wide, from 590 to 690. Column 584 lies outside it on the left,
    // where only red reaches, and 696 on the right, where only blue does. In the middle all three
    // overlap and give white again.
    EXPECT_EQ(screen.At(584, 360), Pixel::Of(red));
    EXPECT_EQ(screen.At(696, 360), Pixel::Of(blue));
    EXPECT_EQ(screen.At(640, 360), Pixel::Of(Color{}));
    // The canvas square has the same left edge but 200 pixels higher, at row 160. The same column
    // is black there, since the fringe passes canvases by.
    EXPECT_EQ(screen.At(584, 160), Pixel::Of(Rgb(0)));
}

TEST_F(DrawingTest, SpritesOfOneSheetTakeOneDrawCall) {
    Launch([](Object& scene) {
        // The two pictures alternate, so if they lay on different textures nearly every sprite
        // would need a call of its own.
        for (int i = 0; i < 1000; ++i) AddSprite(scene, "Sprite", i % 2 ? "ui/spark" : "ui/panel");
    });
    EXPECT_EQ(DrawToWindow(), 1);
}

TEST_F(DrawingTest, WhatASpriteThatFillsTheScreenHidesIsNotDrawn) {
    struct Case {
        float side;
        float alpha;
        int drawCalls;
    };
    // Only an opaque cover of the full 1280 width may drop what is behind it. At half alpha the
    // rest shows through, and a width of 1000 leaves 140 pixels free on either side. The second
    // call is for the red picture, which has a texture of its own, while the blue square and the
    // cover share the white one.
    for (const Case& cover : {Case{1280, 1, 1}, {1280, 0.5f, 2}, {1000, 1, 2}}) {
        Launch([&cover](Object& scene) {
            AddSprite(scene, "Behind", Image(Picture({1, 1}, Pixel::Of(red))), {}, {1, 1});
            AddSquare(scene, {}, 1, blue);
            AddSquare(AddCanvas(scene), {}, cover.side, green.WithAlpha(cover.alpha));
        });
        EXPECT_EQ(DrawToWindow(), cover.drawCalls) << cover.side << " " << cover.alpha;
        // The corner is pure green only under a cover that is both opaque and wide enough, the
        // same case that takes one call.
        EXPECT_EQ(CaptureScreen().At(0, 0) == Pixel::Of(green), cover.drawCalls == 1);
    }
}

TEST_F(DrawingTest, AMissingSpriteIsAnErrorThatNamesIt) {
    Launch([](Object& scene) { AddSprite(scene, "Sprite", "ui/nothing"); });
    ExpectError("ui/nothing");
    // The scene is drawn with the sprite still in it: a missing picture is reported but must not
    // stop the frame.
    CaptureWindow();
}

TEST_F(DrawingTest, DamagedPicturesAreRefused) {
    const std::string png = EncodePng(Picture({8, 8}));
    std::string huge = png;
    // The width of a PNG is the four bytes from 16 on, highest first, after the signature of 8
    // bytes and the length and name of the first chunk. Setting the first of them turns 8 into
    // 0x7f000008.
    huge[16] = 0x7f;
    for (const std::string& bytes : {std::string(), png.substr(0, png.size() / 2), huge})
        EXPECT_FALSE(DecodePng(bytes));

    // A caller may know how large a picture can be for its use, and the header alone is asked.
    EXPECT_EQ(PngSize(huge), Int2(0x7f000008, 8));
    // The height ends with byte 23, so 24 bytes are just enough to tell the size and 23 are one
    // too few.
    EXPECT_EQ(PngSize(png.substr(0, 24)), Int2(8));
    EXPECT_FALSE(PngSize(png.substr(0, 23)));
    // The limit holds for each side by itself and includes its own value: a height of 8 fails
    // against 7 and passes against 8.
    EXPECT_FALSE(DecodePng(png, {8, 7}));
    EXPECT_EQ(DecodePng(png, Int2(8)).value().size, Int2(8));
}

TEST(PictureTest, APictureLargerThanItsUseCanNeedIsRefusedFromItsHeaderBeforeMemoryIsTakenForIt) {
    const std::string forged = PngClaiming({4096, 4096});
    EXPECT_EQ(PngSize(forged), Int2(4096, 4096));
    const double before = harness::PeakMegabytes();
    EXPECT_FALSE(DecodePng(forged, {256, 256}));
    EXPECT_LT(harness::PeakMegabytes() - before, 16) << "its 4096 x 4096 pixels would take 64 MB";

    // A picture of 257 x 8 has far fewer pixels than 256 x 256 and is still refused, since sides
    // are compared and not areas.
    const struct {
        Int2 size, largest;
        bool isTaken;
    } cases[] = {
        {{144, 144}, {256, 256}, true},
        {{256, 256}, {256, 256}, true},
        {{257, 8}, {256, 256}, false},
        {{8, 257}, {256, 256}, false},
    };
    for (const auto& [size, largest, isTaken] : cases) {
        const std::optional<Picture> picture = DecodePng(EncodePng(Picture(size)), largest);
        // A refusal is turned into size 0, so one comparison checks both whether the picture was
        // taken and how large it is.
        EXPECT_EQ(picture ? picture->size : Int2(0), isTaken ? size : Int2(0)) << size.x << " x " << size.y;
    }
    EXPECT_FALSE(PngSize("GIF89a, or anything else that is not a PNG"));
}

/// Every pixel differs from its neighbours, and some are see-through.
Picture Pattern(Int2 size) {
    Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
            // Values wrap at 256, so red at x = 16 is 272 - 256 = 16. Alpha runs through 255, 155
            // and 55 along each row and column. It never reaches 0, so each pixel has a colour
            // that can be checked.
            picture.At(x, y) = {byte(x * 17), byte(y * 29), byte(x * y), byte(255 - (x + y) % 3 * 100)};
        }
    }
    return picture;
}

TEST(PictureTest, APngWriterKeepsThePictureThatItIsHanded) {
    PngWriter writer(Pattern({13, 11}));  // gone, as a temporary, before a row is written
    // Two rows a step make several steps of the 11 rows, all of them after the temporary is gone.
    while (!writer.Step(2)) {
    }
    EXPECT_EQ(DecodePng(writer.Take()).value_or(Picture()).pixels, Pattern({13, 11}).pixels);
}

TEST(PictureTest, EveryKindOfPngDecodesToItsPixelsAsRgba) {
    using namespace std::string_literals;
    // The suffix s keeps the zero bytes: as a plain C string the palette would end after its first
    // byte. The three entries are red, green and blue.
    const std::string palette = PngChunk("PLTE", "\xff\0\0\0\xff\0\0\0\xff"s);
    // The first byte of each scanline is its filter, 0 for none. The palette's tRNS chunk covers
    // two entries, so the third stays opaque. Of 16 bits the high byte counts, which makes 0x8000
    // into 128. The byte 0xa0 is 1010 in its upper bits, so the four pixels are white, black,
    // white and black.
    const struct {
        const char* kind;
        PngParts parts;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"palette, some see-through",
         {.size = {3, 1}, .colorType = 3, .chunks = palette + PngChunk("tRNS", "\x80\0"s), .scanlines = "\0\0\1\2"s},
         {{255, 0, 0, 128}, {0, 255, 0, 0}, {0, 0, 255, 255}}},
        {"grey of 16 bits",
         {.size = {2, 1}, .bitDepth = 16, .colorType = 0, .scanlines = "\0\xff\xff\x80\0"s},
         {{255, 255, 255, 255}, {128, 128, 128, 255}}},
        {"grey of 1 bit",
         {.size = {4, 1}, .bitDepth = 1, .colorType = 0, .scanlines = "\0\xa0"s},
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"grey and alpha", {.size = {1, 1}, .colorType = 4, .scanlines = "\0\x40\x80"s}, {{64, 64, 64, 128}}},
        {"RGB", {.size = {1, 1}, .colorType = 2, .scanlines = "\0\x10\x20\x30"s}, {{16, 32, 48, 255}}},
    };
    for (const auto& [kind, parts, pixels] : cases) {
        const std::optional<Picture> picture = DecodePng(AssemblePng(parts));
        ASSERT_TRUE(picture) << kind;
        EXPECT_EQ(picture->size, parts.size) << kind;
        EXPECT_EQ(picture->pixels, pixels) << kind;
    }
    // Narrow and low pictures leave passes of the interlacing without pixels: the second pass
    // starts at column 4 and the third at row 4, so a width or a height of 2 has nothing for one
    // of them. Such a pass has no scanlines and must be stepped over.
    for (const Int2 size : {Int2(13, 11), Int2(1, 1), Int2(2, 9), Int2(9, 2)}) {
        const Picture pattern = Pattern(size);
        const std::string interlaced =
            AssemblePng({.size = size, .interlaced = true, .scanlines = Scanlines(pattern, true)});
        EXPECT_EQ(DecodePng(interlaced).value_or(Picture()).pixels, pattern.pixels) << size.x << " x " << size.y;
    }
}

TEST(PictureTest, DecodingInflatesThePixelsThatTheHeaderClaimsAndNothingElse) {
    const Picture icon = Pattern({144, 144});
    const std::size_t pixelBytes = Scanlines(icon).size();
    const std::pair<const char*, std::string> bombs[] = {
        {"eight text chunks of 7.9 MB each", PngWithTexts(icon, 8, 7'900'000)},
        {"pixels that go on for 64 MB", PngWithTrailingPixels(icon, 64 << 20)},
    };
    for (const auto& [bomb, png] : bombs) {
        // The counter runs on through the whole program, so only the difference belongs to this
        // picture.
        const std::uint64_t before = InflatedBytes();
        // The picture is not refused: what is superfluous is left compressed and the icon comes
        // out whole. Its pixels are about 83 kB, so the limit below is near 166 kB, against more
        // than 60 MB in either bomb.
        EXPECT_EQ(DecodePng(png).value_or(Picture()).pixels, icon.pixels) << bomb;
        EXPECT_LT(InflatedBytes() - before, 2 * pixelBytes) << bomb;
    }
}

/// Each pixel of the picture shrunk to that size: the mean of those that it covers, their colours weighed by alpha.
Picture ShrunkByHand(const Picture& picture, Int2 size) {
    Picture shrunk(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::array<double, 5> sums{};  // of red, green and blue by alpha, of alpha, and the count
            for (int py = 0; py < picture.size.y; ++py) {
                for (int px = 0; px < picture.size.x; ++px) {
                    // Integer division gives each source pixel to exactly one target pixel. From
                    // 45 columns to 10, columns 0 to 4 go to 0 and 5 to 8 go to 1, so cells may
                    // differ in width by one.
                    if (px * size.x / picture.size.x != x || py * size.y / picture.size.y != y) continue;
                    const Pixel& pixel = picture.At(px, py);
                    // Weighing by alpha keeps the colour of see-through pixels out of the mean. An
                    // opaque red pixel and a blue one of alpha 0 give pure red, with alpha 127.5
                    // rounded to 128.
                    sums = {sums[0] + pixel.r * pixel.a, sums[1] + pixel.g * pixel.a, sums[2] + pixel.b * pixel.a,
                            sums[3] + pixel.a, sums[4] + 1};
                }
            }
            const auto byte = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
            // Where every covered pixel has alpha 0 there is no colour to divide by, and the
            // result is an empty pixel.
            shrunk.At(x, y) = sums[3] == 0 ? Pixel{}
                                           : Pixel{byte(sums[0] / sums[3]), byte(sums[1] / sums[3]),
                                                   byte(sums[2] / sums[3]), byte(sums[3] / sums[4])};
        }
    }
    return shrunk;
}

TEST(PictureTest, APngReadInStepsTakesAboutAsManyPixelsAsAStepAsksAndShrinksToFitAsItsRowsComeIn) {
    const Picture pattern = Pattern({45, 30});
    // The shape is kept and the size rounded down, but not below 1: a height of 7 gives a width of
    // 45 x 7 / 30 = 10.5, so 10. A picture that fits already is not enlarged.
    const struct {
        Int2 fit, size;
    } cases[] = {
        {Int2(4096), {45, 30}},
        {{15, 15}, {15, 10}},
        {{45, 7}, {10, 7}},
        {{1, 1}, {1, 1}},
    };
    for (const bool interlaced : {false, true}) {
        const std::string png =
            AssemblePng({.size = pattern.size, .interlaced = interlaced, .scanlines = Scanlines(pattern, interlaced)});
        for (const auto& [fit, size] : cases) {
            PngReader reader(png, Int2(4096), fit);
            int steps = 1;
            for (; !reader.Step(90); ++steps) {  // two rows of the picture
            }
            const std::optional<Picture> picture = reader.Take();
            ASSERT_TRUE(picture) << fit.x << " x " << fit.y;
            EXPECT_EQ(picture->size, size);
            EXPECT_EQ(picture->pixels, ShrunkByHand(pattern, size).pixels) << fit.x << " x " << fit.y;
            // At exactly 90 pixels a step it would be 15 steps. The bound is lower because a step
            // may take somewhat more than it is asked for.
            EXPECT_GE(steps, 8) << "of the picture's 1350 pixels, about 90 a step";
        }
    }
    const std::string cut = EncodePng(pattern).substr(0, 200);
    PngReader damaged(cut);
    // A damaged picture also ends with true, or a loop that waits for Step would never stop. Only
    // the empty result of Take tells that it failed.
    EXPECT_TRUE(damaged.Step(INT64_MAX));
    EXPECT_FALSE(damaged.Take());
}

TEST(PageFileTest, APageUnpacksToItsPixelsAndNoTruncationOfItDoes) {
    Picture page({5, 3}, Pixel::Of(red));
    // The blue pixels stand at the very start, alone in the last row, and side by side across the
    // end of the first row, so equal neighbours come in stretches of different lengths.
    page.At(0, 0) = page.At(4, 0) = page.At(0, 1) = page.At(2, 2) = Pixel::Of(blue);
    const std::string bytes = page_file::Pack<Pixel>(5, 3, page.pixels);
    // The last length is the whole file, the one case that must succeed.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        Picture read(page.size);
        const bool isSound = page_file::Reader(std::string_view(bytes).substr(0, length)).Unpack<Pixel>(read.pixels);
        EXPECT_EQ(isSound, length == bytes.size());
        // The pixels are compared only after a success, since a failed Unpack may have filled part
        // of them.
        EXPECT_TRUE(!isSound || read.pixels == page.pixels);
    }
}

TEST_F(DrawingTest, GlyphPagesAreKeptOnlyForTheTextsInView) {
    Launch([](Object& scene) {
        Object& canvas = AddCanvas(scene);
        AddText(canvas, "Few", "Chơi", {0, 200}, {.size = 30});
        // Eleven sizes of the same letters: each size needs glyphs of its own, which is what fills
        // several pages.
        for (int size = 16; size <= 96; size += 8) {
            AddText(canvas, "Many", "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789", {},
                    {.size = static_cast<float>(size)});
        }
    });
    DrawToWindow();
    const std::size_t many = TextureBytes();
    EXPECT_GE(many, 2 * glyphPageBytes);

    for (Object* text : FindObjects([](const Object& object) { return object.name == "Many"; })) text->SetActive(false);
    // Four seconds pass with a drawing in every frame, so the pages of the hidden texts have time
    // to be given up while the one "Few" uses is still in use.
    for (int frame = 0; frame < 4 * Time::framesPerSecond; ++frame) {
        Frames(1);
        DrawToWindow();
    }
    EXPECT_EQ(TextureBytes(), glyphPageBytes) << "of " << many;
    EXPECT_TRUE(FindNamed("Few")->Get<Text>()->layout().letters.size() > 0);
}

TEST_F(DrawingTest, AGlyphInViewKeepsItsPageHoweverManyPagesComeAndGoAndNoMoreThanEightAreHeld) {
    Launch();
    Font& font = RunState<Font>();
    Painter& painter = RunState<Painter>();
    const auto fill = [&](int size) {  // two pages or more of large letters
        for (char32_t letter = 'A'; letter <= 'z'; ++letter) font.Rasterize(painter, letter, size, 0);
    };
    // Holding the page keeps its memory from being reused, so the equal address at the end can
    // only mean the same page and not a new one in its place.
    const std::shared_ptr<const Page> page = font.Rasterize(painter, U'Đ', 40, 0).page;
    for (int screen = 0; screen < 12; ++screen) {  // each seen for a moment, and then gone for three seconds
        fill(120 + 10 * screen);
        for (int frame = 0; frame < 3 * Time::framesPerSecond; ++frame) {
            Frames(1);
            // Asking for the glyph in each frame is what keeps it in view. The large letters are
            // asked for only once a round.
            font.Rasterize(painter, U'Đ', 40, 0);
        }
    }
    EXPECT_EQ(font.Rasterize(painter, U'Đ', 40, 0).page.get(), page.get());

    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        // Five sizes of at least two pages each ask for ten or more within a single frame, above
        // the eight that may be held.
        for (const int size : {150, 200, 250, 300, 350}) fill(size);
        DrawToWindow();
        EXPECT_LE(TextureBytes(), 8 * glyphPageBytes);
    }
}

TEST_F(DrawingTest, TextWrapsShrinksAndKeepsItsInkInsideItsBox) {
    // At size 60 the sentence does not fit a box of this size even when wrapped, so the layout has
    // to shrink it as well. The text carries marks above its capital and below other letters,
    // where ink would leave the box first.
    const Vec2 box{300, 90};
    Launch([box](Object& scene) {
        AddCamera(scene, 100).background = Rgb(0);
        AddText(AddCanvas(scene), "Text", "Ẫy <color=#ff0000>đỏ</color> và một câu rất dài phải xuống dòng", {},
                {.size = 60, .edge = {}, .box = box});
    });
    const TextLayout& layout = FindComponent<Text>()->layout();
    EXPECT_THAT(layout.size, testing::AllOf(testing::Gt(20), testing::Lt(60)));
    // Heights grow upwards in a layout, so a last letter below the first means that the line was
    // broken.
    EXPECT_LT(layout.letters.back().pen.y, layout.letters.front().pen.y);

    const Picture screen = CaptureScreen();
    int redPixels = 0;
    for (int y = 0; y < screen.size.y; ++y) {
        for (int x = 0; x < screen.size.x; ++x) {
            redPixels += screen.At(x, y) == Pixel::Of(red);
            // On black, both the white and the red letters have red in them, so a value of 0 means
            // no ink. The box grows by 4 in all, 2 pixels on each side, to allow for smoothed
            // edges.
            ASSERT_TRUE(screen.At(x, y).r == 0 || Rect::Around({640, 360}, box + 4.0f).Contains({x, y}));
        }
    }
    // Pure red comes only from the colour tag, so this shows that the tag was applied and not
    // merely left out of the text.
    EXPECT_GT(redPixels, 20);
}

}  // namespace
}  // namespace engine
