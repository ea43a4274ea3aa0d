/*
 * Keeps the run's options and a queue of delayed answers, and drives the platform services from
 * start to stop. AnswerLater queues a call by its due time, and UpdatePlatform delivers those that
 * are due.
 */
#include "engine/platform/desktop/desktop.h"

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
    while (!answers.empty() && Time::Reached(Time::FrameClock(), answers.begin()->first)) {
        try {
            // Taken out of the queue before it is called, so the answer may queue others, and one
            // that throws is not called again.
            answers.extract(answers.begin()).mapped()();
        } catch (const std::exception& failure) {
            LogError("handling a service's answer: {}", failure.what());
        }
    }
}

}  // namespace

void StartPlatform(const RunOptions& options) {
    // Stored first, since profile paths are built from these options.
    RunState<Desktop>().options = options;
    desktop::LoadSettings();
    desktop::LoadPrefs();
}

void UpdatePlatform() {
    desktop::PollDownloads();
    DecodeNextPicture();
    DeliverAnswers();
}

void StopPlatform() {
    desktop::SavePrefsBeforeExit();
}

const RunOptions& desktop::Options() {
    return RunState<Desktop>().options;
}

void desktop::AnswerLater(std::function<void()> answer, float seconds) {
    // A delay of 0 still becomes one frame.
    RunState<Desktop>().answers.emplace(Time::FrameClock() + std::max(seconds, Time::frame), std::move(answer));
}

}  // namespace engine
