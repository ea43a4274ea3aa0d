/*
 * Turns a queue of fed events into a view of touches, keys, typing and wheel that holds for a
 * whole frame. Feed only queues; BeginFrame clears what belonged to the last frame, then applies
 * the events in order through the call operators of the run's one InputState. An operator that
 * gives false stops the loop, and its event stays at the front, with those behind it, for the next
 * frame. The queries read that state.
 */
#include "engine/platform/input.h"

#include <deque>
#include <map>
#include <utility>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct KeyState {
    std::string name;
    bool pressed = true;  // in this frame
    bool released = false;
};

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<KeyState> keys;
    std::map<std::string, std::vector<std::string>, std::less<>> buttons;
    Vec2 pointer{0};
    std::string typed;
    int wheel = 0;
    bool multiTouch = true;

    Touch* Find(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }
    KeyState* Find(std::string_view name) {
        const auto found = std::ranges::find(keys, name, &KeyState::name);
        return found == keys.end() ? nullptr : &*found;
    }

    // Each gives false if the event has to wait for the next frame.

    bool operator()(const TouchDown& down) {
        // A finger that ended in this frame waits until BeginFrame has dropped its old touch; a
        // second down of one still held is swallowed.
        if (const Touch* touch = Find(down.finger)) return !touch->ended;
        if (multiTouch || touches.empty()) touches.push_back({down.finger, down.position, {}, true});
        return true;
    }
    bool operator()(const TouchMove& move) {
        Touch* touch = Find(move.finger);
        // A touch keeps the place where it began or ended for that frame, so a move elsewhere
        // waits, while one to the same place is used up.
        if (touch && (touch->began || touch->ended)) return touch->position == move.position;
        // Moves within one frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
        if (touch) touch->delta += move.position - std::exchange(touch->position, move.position);
        pointer = move.position;
        return true;
    }
    bool operator()(const TouchUp& up) {
        Touch* touch = Find(up.finger);
        // The up waits a frame, so even a tap whose events come together shows first as began and
        // then as ended.
        if (touch && touch->began) return false;
        if (touch) touch->ended = true;
        return true;
    }
    bool operator()(const KeyDown& down) {
        const KeyState* key = Find(down.key);
        if (key && key->released) return false;
        // A repeat finds the key already there and leaves `pressed` alone, so holding a key
        // presses it once.
        if (!key) keys.push_back({down.key});
        if (down.key == "Backspace") typed += '\b';  // also when the key repeats
        return true;
    }
    bool operator()(const KeyUp& up) {
        KeyState* key = Find(up.key);
        if (key && key->pressed) return false;
        if (key) key->released = true;
        return true;
    }
    bool operator()(const Typing& typing) {
        typed += typing.text;
        return true;
    }
    bool operator()(const WheelTurn& turn) {
        wheel += turn.notches;
        return true;
    }
};

InputState& State() {
    return RunState<InputState>();
}

/// Whether the key of that name, or any key of the button of that name, passes the test.
template <class Test>
bool AnyKey(std::string_view name, Test test) {
    InputState& state = State();
    const auto passes = [&](std::string_view keyName) {
        const KeyState* key = state.Find(keyName);
        return key && test(*key);
    };
    const auto button = state.buttons.find(name);
    // A button hides a key of the same name, and one bound to no keys never passes.
    return button == state.buttons.end() ? passes(name) : std::ranges::any_of(button->second, passes);
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

void Input::SetMultiTouch(bool on) {
    State().multiTouch = on;
}

bool Input::MultiTouch() {
    return State().multiTouch;
}

Vec2 Input::Pointer() {
    return State().pointer;
}

// If the oldest of two touches lifts, the other, still down, takes over in the next frame: Held
// turns true again with no Pressed.
bool Input::Pressed() {
    return !Touches().empty() && Touches().front().began;
}

bool Input::Held() {
    return !Touches().empty() && !Touches().front().ended;
}

bool Input::Released() {
    return !Touches().empty() && Touches().front().ended;
}

bool Input::Pressed(std::string_view name) {
    return AnyKey(name, [](const KeyState& key) { return key.pressed; });
}

bool Input::Held(std::string_view name) {
    return AnyKey(name, [](const KeyState& key) { return !key.released; });
}

bool Input::AnyPressed() {
    return std::ranges::any_of(State().keys, &KeyState::pressed) || std::ranges::any_of(Touches(), &Touch::began);
}

bool Input::AnyHeld() {
    return !std::ranges::all_of(State().keys, &KeyState::released) || !std::ranges::all_of(Touches(), &Touch::ended);
}

void Input::BindButton(std::string name, std::vector<std::string> keys) {
    State().buttons[std::move(name)] = std::move(keys);
}

const std::string& Input::Typed() {
    return State().typed;
}

int Input::Wheel() {
    return State().wheel;
}

void Input::Feed(InputEvent event) {
    State().queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    InputState& state = State();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.ended; });
    std::erase_if(state.keys, [](const KeyState& key) { return key.released; });
    // Keeps the finger and its place; delta, began and ended fall back to their defaults.
    for (Touch& touch : state.touches) touch = {touch.finger, touch.position};
    for (KeyState& key : state.keys) key.pressed = false;
    state.typed.clear();
    state.wheel = 0;

    while (!state.queue.empty() && std::visit(state, state.queue.front())) state.queue.pop_front();
    if (!state.touches.empty()) state.pointer = state.touches.front().position;
}

}  // namespace engine
