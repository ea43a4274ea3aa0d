#include "tests/support/run_test.h"

#include <fmt/format.h>

#include <thread>

using namespace engine;

RunTest::~RunTest() {
    Quit();
    EXPECT_THAT(Take("error"), testing::IsEmpty());
}

void RunTest::Launch(Template scene) {
    Launch(std::vector<Scene>{{"Test", std::move(scene)}});
}

std::vector<std::string> RunTest::Take(const std::string& kind) {
    std::vector<std::string> taken;
    for (const JournalEntry& entry : journal) {
        if (entry.kind != kind) continue;
        std::vector<std::string> arguments;
        for (const auto& argument : entry.arguments) {
            arguments.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
        }
        taken.push_back(fmt::format("{}", fmt::join(arguments, "|")));
    }
    std::erase_if(journal, [&kind](const JournalEntry& entry) { return entry.kind == kind; });
    return taken;
}

void RunTest::ExpectError(const std::string& text) {
    EXPECT_THAT(Take("error"), testing::ElementsAre(testing::HasSubstr(text)));
}

namespace {

void GiveRealTime() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

bool RunTest::Eventually(const std::function<bool()>& condition) {
    const auto slowly = [&condition] {
        GiveRealTime();
        return condition();
    };
    return WaitUntil(slowly, 600);
}

void RunTest::Play(float seconds) {
    for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
        GiveRealTime();
        Frames(1);
    }
}

bool RunTest::Shows(const std::string& name) {
    return static_cast<bool>(FindNamed(name));
}

bool RunTest::Sees(const std::string& name) {
    const Ref<Object> object = FindNamed(name);
    if (!object) return false;
    return std::ranges::any_of(PlaceVisuals(), [&object](const Placement& placed) {
        const auto* graphic = dynamic_cast<const Graphic*>(placed.visual);
        return graphic && graphic->object().IsWithin(*object) && graphic->color.a * placed.tint.a > 0;
    });
}

std::string RunTest::TextOf(const std::string& name) {
    const Ref<Object> object = FindNamed(name);
    const Ref<Text> text = object ? object->GetBelow<Text>() : nullptr;
    return text ? text->text : "(no text \"" + name + "\" is showing)";
}

std::vector<std::string> RunTest::Texts() {
    std::vector<std::string> texts;
    for (const Object* object : harness::ActiveObjects()) {
        if (const Ref<Text> text = object->Get<Text>(); text && text->enabled()) texts.push_back(text->text);
    }
    return texts;
}

Rect RunTest::ScreenArea(const Object& object) {
    for (const Placement& placed : PlaceVisuals()) {
        if (&placed.visual->object() == &object) return DrawnArea(placed);
    }
    return {};
}

Rect RunTest::DrawnArea(const Placement& placed) {
    constexpr float edgeShare = 0.1f;  // of a text's size, as it is drawn
    Rect area;                         // in the object's own units
    if (const auto* text = dynamic_cast<const Text*>(placed.visual)) {
        const TextLayout& layout = text->layout();
        const float left = layout.extent.x * static_cast<float>(text->style.align) / 2;
        const float edge = text->style.edge ? layout.size * edgeShare : 0;
        area = {(Vec2{-left, -layout.extent.y / 2} - edge) * placed.pixel,
                (Vec2{layout.extent.x - left, layout.extent.y / 2} + edge) * placed.pixel};
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(placed.visual)) {
        const Vec2 size = sprite->size == Vec2{0} ? sprite->image.size() * placed.pixel : sprite->size;
        const Vec2 pivot = sprite->image ? sprite->image.region().pivot : Vec2{0.5f};
        area = {-size * pivot, size * (1.0f - pivot)};
    } else {
        return {};
    }
    return placed.toScreen.Bounds(area);
}
