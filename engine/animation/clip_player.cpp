/*
 * Advances one clip at a time: each frame it moves the clock, wraps it if the clip loops, poses
 * the targets and then raises the events that have come due. Poses and events can run code that
 * starts or stops a clip on this same player. The counter plays_ goes up with each Play, so the
 * code can tell when that has happened and leave the new clip alone.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/time.h"

namespace engine {

ClipPlayer& ClipPlayer::Add(Clip clip) {
    auto shared = std::make_shared<const Clip>(std::move(clip));
    // Only the shared pointer is replaced, so a clip that is playing runs on in its old form until
    // the next Play.
    const auto old = std::ranges::find(clips_, shared->name, &Clip::name);
    (old == clips_.end() ? clips_.emplace_back() : *old) = std::move(shared);
    return *this;
}

ClipPlayer& ClipPlayer::On(const std::string& event, Action action) {
    actions_[event] = std::move(action);
    return *this;
}

// An unknown name throws in Find, before anything has changed.
void ClipPlayer::Play(std::string_view clip) {
    current_ = Find(clip);
    OnClipChange(current_.get());
    time_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    ++plays_;
}

void ClipPlayer::Sample(std::string_view clip, float time) {
    Pose(*Find(clip), time);
}

std::string_view ClipPlayer::current() const {
    return current_ ? std::string_view(current_->name) : "";
}

// Disabling only the player holds the clip where it is; deactivating the object ends it.
void ClipPlayer::OnEnable() {
    if (std::exchange(wasInactive_, false) && playOnEnable && !playing_ && !clips_.empty()) Play();
}

void ClipPlayer::OnDisable() {
    wasInactive_ = !object().active();
    if (wasInactive_) Stop();
}

void ClipPlayer::OnAnimate() {
    if (!playing_) return;
    const std::shared_ptr<const Clip> clip = current_;  // an event may replace it
    time_ += speed * (realTime ? Time::frame : Time::Delta());

    // A clip of 0.4 s at time 0.45 raises its events up to 0.4 and goes on from 0.05. A long frame
    // may wrap several times, raising the events of each round. If an event changes what is
    // playing, the return keeps the new clip's clock from being wound back.
    while (clip->loops && clip->length > 0 && Time::Reached(time_, clip->length)) {
        if (!RaiseEventsUpTo(clip->length)) return;
        time_ = std::max(time_ - clip->length, 0.0f);
        nextEvent_ = 0;
    }
    // A clip that is over is posed at exactly its length, however far the frame has run past it.
    const bool isOver = !clip->loops && Time::Reached(time_, clip->length);
    const int play = plays_;  // a pose can switch things, and their hooks may start another clip
    if (!Guard([&] { Pose(*clip, isOver ? clip->length : time_); })) return Stop();
    if (plays_ == play && RaiseEventsUpTo(time_) && isOver) Stop();
}

bool ClipPlayer::RaiseEventsUpTo(float time) {
    const int play = plays_;
    while (playing_ && plays_ == play) {
        const std::vector<Clip::NamedEvent>& events = current_->events;
        if (nextEvent_ == events.size() || !Time::Reached(time, events[nextEvent_].time)) return true;
        // The index moves on before the action runs. If the action calls Play, the reset to 0 then
        // stands, and the new clip misses none of its events.
        const std::string& event = events[nextEvent_++].name;
        const auto action = actions_.find(event);
        if (action == actions_.end()) throw std::logic_error("nothing listens for the event \"" + event + "\"");
        action->second();
    }
    return false;
}

std::shared_ptr<const Clip> ClipPlayer::Find(std::string_view clip) const {
    const auto found = clip.empty() ? clips_.begin() : std::ranges::find(clips_, clip, &Clip::name);
    if (found == clips_.end()) throw std::logic_error("there is no clip \"" + std::string(clip) + "\"");
    return *found;
}

Object& ClipPlayer::Target(const Clip::Track& track) const {
    const Ref<Object> target = object().Find(track.path);
    if (!target) throw std::logic_error("a clip moves \"" + track.path + "\", which is not there");
    return *target;
}

void ClipPlayer::Pose(const Clip& clip, float time) const {
    for (const Clip::Track& track : clip.tracks) track.apply(Target(track), time);
}

}  // namespace engine
