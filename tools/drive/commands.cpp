/*
 * Turns one line of text into one call on the harness or the engine, and the outcome into one JSON
 * object. Answer takes the first word, finds it in the table of commands and hands the words after
 * it to that entry, which may add fields to the answer. A command reports failure by throwing, and
 * Answer makes the error reply from that; input fed before the throw stays fed.
 */
#include "tools/drive/commands.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "tools/harness/peak_memory.h"

namespace drive {
namespace {

using engine::Input;
using engine::InputEvent;
using engine::JournalEntry;
using engine::KeyDown;
using engine::KeyUp;
using engine::Object;
using engine::Parse;
using engine::Prefs;
using engine::Ref;
using engine::RunState;
using engine::Scenes;
using engine::Screen;
using engine::Sprite;
using engine::Text;
using engine::Time;
using engine::ToScreen;
using engine::TouchMove;
using engine::Trim;
using engine::Typing;
using engine::Vec2;
using engine::Viewport;
using engine::Window;
using engine::World;
using harness::Harness;
using Json = nlohmann::ordered_json;

/// What follows a command's name, to be taken from the front.
class Words {
public:
    // Holds a view and no copy, so the text must outlive this object.
    explicit Words(std::string_view text) : left_(Trim(text)) {}

    std::string Next() {
        // With no space left, find gives npos and substr takes the whole remainder. As left_ is
        // kept trimmed, an empty word means that nothing remains.
        const std::string_view word = left_.substr(0, left_.find(' '));
        if (word.empty()) throw std::runtime_error("an argument is missing");
        left_ = Trim(left_.substr(word.size()));
        return std::string(word);
    }
    /// All that is left: a name may have spaces in it.
    std::string Rest() { return left_.empty() ? Next() : std::string(std::exchange(left_, "")); }

    // Both limits are allowed: Next(0, 99) takes 99 and throws on 100. A NaN fails both
    // comparisons, so it is refused too.
    template <class Number>
    Number Next(Number low, Number high) {
        const std::string word = Next();
        const std::optional<Number> number = Parse<Number>(word);
        if (number && *number >= low && *number <= high) return *number;
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
    }
    float Seconds() { return Next(0.0f, 1e6f); }
    // Optional, so it has to be the last argument read: after "down 100 200" nothing is left and
    // the finger is 0.
    int Finger() { return left_.empty() ? 0 : Next(0, 99); }
    /// Window pixels in, a screen point out.
    Vec2 Point() { return Viewport(RunState<Window>().size()).ToScreen({Next(-1e5f, 1e5f), Next(-1e5f, 1e5f)}); }

private:
    std::string_view left_;
};

template <class Variant>
Json ToJson(const Variant& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// Keeps four decimals, so 1.23456 becomes 12345.6, then 12346, then 1.2346.
double Rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

// Gives the place twice: x and y as position() has them, px and py in the window pixels that down
// and move read. The keys for text, sprite and clickable are left out where they do not apply, so
// a reader must test for them.
Json Describe(const Object& object, const Viewport& viewport) {
    const Vec2 pixel = viewport.toWindow().Point(ToScreen(object).origin);
    Json seen{{"name", object.name},
              {"path", object.Path()},
              {"tag", object.tag},
              {"x", Rounded(object.position().x)},
              {"y", Rounded(object.position().y)},
              {"px", Rounded(pixel.x)},
              {"py", Rounded(pixel.y)}};
    if (const Ref<Text> text = object.Get<Text>(); text && text->enabled()) seen["text"] = text->text;
    if (const Ref<Sprite> sprite = object.Get<Sprite>(); sprite && sprite->enabled() && sprite->image) {
        seen["sprite"] = sprite->image.name();
    }
    if (harness::IsClickable(object)) seen["clickable"] = true;
    return seen;
}

void Look(Harness&, Words&, Json& answer) {
    answer.update({{"scene", Scenes::CurrentName()},
                   {"index", Scenes::CurrentIndex()},
                   {"timeScale", Rounded(Time::Scale())},
                   {"portrait", Screen::IsPortrait()},
                   {"objects", Json::array()}});
    const Viewport viewport(RunState<Window>().size());
    for (const Object* object : harness::ActiveObjects()) answer["objects"].push_back(Describe(*object, viewport));
}

// Swaps the journal for an empty one, so each event is reported once. An event becomes an array
// with its kind first and its arguments after.
void Events(Harness& harness, Words&, Json& answer) {
    answer["events"] = Json::array();
    for (const JournalEntry& entry : std::exchange(harness.journal, {})) {
        Json& event = answer["events"].emplace_back(Json::array({entry.kind}));
        for (const auto& argument : entry.arguments) event.push_back(ToJson(argument));
    }
}

// Splits at the last space, because a key's name may hold spaces: "Left Shift down" gives "Left
// Shift" and "down".
void KeyCommand(Harness&, Words& words, Json&) {
    const std::string rest = words.Rest();
    const std::size_t space = rest.rfind(' ');
    // Without a space, npos + 1 wraps to 0, so this takes the whole text without throwing and the
    // check below refuses it.
    const std::string way = rest.substr(space + 1);
    if (space == std::string::npos || (way != "down" && way != "up")) throw std::runtime_error("use: key NAME down|up");
    const std::optional<std::string> key = Input::KeyName(rest.substr(0, space));
    if (!key) throw std::runtime_error("there is no key " + rest.substr(0, space));
    Input::Feed(way == "down" ? InputEvent(KeyDown{*key}) : KeyUp{*key});
}

void Pref(Harness&, Words& words, Json& answer) {
    const std::optional<Prefs::Value> value = Prefs::Find(words.Rest());
    // A key that is not found answers null and is no error.
    answer["value"] = value ? ToJson(*value) : Json();
}

// The key is one word, as all after it is the value. An integer is tried first, so 12 is stored as
// an int and "12" in quotes as a string.
void SetPref(Harness&, Words& words, Json&) {
    const std::string key = words.Next();
    const std::string text = words.Rest();
    if (const std::optional<int> number = Parse<int>(text)) return Prefs::SetInt(key, *number);
    const Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_string()) throw std::runtime_error("the value must be a 32-bit integer or a JSON string");
    Prefs::SetString(key, value);
}

void Stats(Harness& harness, Words&, Json& answer) {
    int objects = 0;
    RunState<World>().root().Visit([&objects](Object&) { return ++objects > 0; });
    const harness::FrameStats stats = harness.TakeStats();
    answer.update({{"frames", stats.frames},
                   {"meanMs", Rounded(stats.meanMs)},
                   {"p99Ms", Rounded(stats.p99Ms)},
                   {"maxMs", Rounded(stats.maxMs)},
                   {"objects", objects},
                   {"rssMb", Rounded(harness::ResidentMegabytes())}});
}

void Down(Harness& harness, Words& words, Json&) {
    // Taken in a statement of its own: the order in which call arguments are evaluated is
    // unspecified, and the point must be read before the finger.
    const Vec2 point = words.Point();
    harness.PutFingerDown(words.Finger(), point);
}

void Move(Harness&, Words& words, Json&) {
    const Vec2 point = words.Point();
    Input::Feed(TouchMove{words.Finger(), point});
}

struct Command {
    std::string_view name;
    void (*run)(Harness&, Words&, Json& answer);
};

constexpr Command commands[] = {
    {"wait", [](Harness& harness, Words& words, Json&) { harness.Wait(words.Seconds()); }},
    {"tap", [](Harness& harness, Words& words, Json&) { harness.Tap(words.Rest()); }},
    {"down", Down},
    {"move", Move},
    {"up", [](Harness& harness, Words& words, Json&) { harness.LiftFinger(words.Finger()); }},
    {"key", KeyCommand},
    {"type", [](Harness&, Words& words, Json&) { Input::Feed(Typing{words.Rest()}); }},
    {"load", [](Harness& harness, Words& words, Json&) { harness.Load(words.Rest()); }},
    {"look", Look},
    {"events", Events},
    {"pref", Pref},
    {"setpref", SetPref},
    {"shot", [](Harness& harness, Words& words, Json&) { harness.Shot(words.Rest()); }},
    {"monkey", [](Harness& harness, Words& words, Json&) { harness.Monkey(words.Seconds()); }},
    {"stats", Stats},
};

}  // namespace

std::string Answer(Harness& harness, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        const std::string name = words.Next();
        const auto command = std::ranges::find(commands, name, &Command::name);
        if (command == std::end(commands)) throw std::runtime_error("there is no command " + name);
        command->run(harness, words, answer);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so fields a command had added before it threw are dropped.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the reply on one line. Invalid UTF-8 is replaced, since the default
    // handler would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
