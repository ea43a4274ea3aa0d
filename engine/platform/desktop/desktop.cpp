#include "engine/platform/desktop/desktop.h"

#include <malloc.h>

#include <map>

#include "engine/core/time.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

struct Desktop {
    RunOptions options;
    std::multimap<double, std::function<void()>> answers;  // by the real time at which they are due
};

void DeliverAnswers() {
    auto& answers = RunState<Desktop>().answers;
    while (!answers.empty() && Time::Reached(Time::RealNow(), answers.begin()->first)) {
        try {
            answers.extract(answers.begin()).mapped()();
        } catch (const std::exception& failure) {
            LogError("handling a service's answer: {}", failure.what());
        }
    }
}

/// The C library gives memory back to the system whenever more than a threshold of it lies free at the top of its heap,
/// and left to itself it sets that threshold from the largest block freed so far. A frame frees megabytes that the next
/// allocates again (a GL driver's lists of what to draw, for one): under the threshold, the system hands them over
/// afresh, page by page, in every frame, and which side of it a run fell on hung on the pictures it had decoded. So the
/// threshold is fixed above a frame's worth, and a closed scene's memory goes back as it closes (`ReturnFreedMemory`).
void HoldAFramesWorthOfFreedMemory() {
    constexpr int trimmedAbove = 8 << 20;  // bytes
    mallopt(M_TRIM_THRESHOLD, trimmedAbove);
}

}  // namespace

void StartPlatform(const RunOptions& options) {
    HoldAFramesWorthOfFreedMemory();
    RunState<Desktop>().options = options;
    desktop::LoadSettings();
    desktop::LoadPrefs();
}

void UpdatePlatform() {
    desktop::PollDownloads();
    DecodeNextPicture();
    DeliverAnswers();
}

// The C library keeps freed memory for later allocations; the textures and objects of a closed game are many megabytes
// that the next need not reuse.
void ReturnFreedMemory() {
    malloc_trim(0);
}

void StopPlatform() {
    desktop::SavePrefsBeforeExit();
}

const RunOptions& desktop::Options() {
    return RunState<Desktop>().options;
}

void desktop::AnswerLater(std::function<void()> answer, float seconds) {
    RunState<Desktop>().answers.emplace(Time::RealNow() + std::max(seconds, Time::frame), std::move(answer));
}

}  // namespace engine
