// Works the app through the harness, and writes what it did down as a script that `drive` can replay.
#pragma once

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "tools/harness/harness.h"

namespace harness {

class Recorder {
public:
    explicit Recorder(Harness& harness) : harness_(harness) {}

    void Frames(int count) {
        harness_.Frames(count);
        waited_ += count;
    }
    void Tap(const std::string& name) {
        Write("tap " + name);
        harness_.Tap(name);
    }
    void Key(const std::string& name, bool down) {
        Write(fmt::format("key {} {}", name, down ? "down" : "up"));
        down ? engine::Input::Feed(engine::KeyDown{name}) : engine::Input::Feed(engine::KeyUp{name});
    }

    std::string Script() const {
        return waited_ == 0 ? script_
                            : script_ + fmt::format("wait {:.3f}\n", static_cast<float>(waited_) * engine::Time::frame);
    }

private:
    void Write(const std::string& command) {
        script_ = Script() + command + "\n";
        waited_ = 0;
    }

    Harness& harness_;
    std::string script_;
    int waited_ = 0;  // frames since the last command
};

}  // namespace harness
