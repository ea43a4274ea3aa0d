// The loading screen, as a start with something to tell shows it.
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "tests/support/app_test.h"

namespace shell {

using engine::FindNamed;
using engine::Rect;
using engine::Screen;
using engine::WriteFile;

namespace {

using LoadingTest = AppTest;

// Starts the app on a settings file cut off before its closing brace and on preferences that are
// no database, then checks in each frame that the notice stays on the screen and clear of the
// loading bar.
TEST_F(LoadingTest, TheNoticesOfAStartLeaveTheBarAndItsPercentageInSight) {
    WriteFile(profile.path() / "settings.json", R"({"ads": "off")");
    WriteFile(profile.path() / "prefs.db", "not a database at all");
    Boot();
    EXPECT_EQ(Take("error").size(), 2u);

    int framesTold = 0;
    while (Shows("Slider")) {
        Frames(1);
        // The frame just run may have removed the bar, which is measured below.
        if (!Sees("Toast") || !Shows("Slider")) continue;
        ++framesTold;
        const Rect notice = DrawnArea(*FindNamed("Toast"));
        EXPECT_TRUE(Screen::Bounds().Contains(notice.min) && Screen::Bounds().Contains(notice.max));
        EXPECT_FALSE(notice.Overlaps(DrawnArea(*FindNamed("Slider")))) << TextOf("ProgressText");
    }
    // Without this the test would pass if no notice ever appeared.
    EXPECT_GT(framesTold, 60);
}

}  // namespace
}  // namespace shell
