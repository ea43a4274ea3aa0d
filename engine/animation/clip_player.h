// Plays clips on its object, one at a time. What a clip has changed stays as it is when the clip ends or is stopped.
#pragma once

#include <map>

#include "engine/animation/clip.h"

namespace engine {

class ClipPlayer : public Component {
public:
    float speed = 1;
    bool realTime = false;
    /// Plays the first clip whenever the object becomes active.
    bool playOnEnable = false;

    ClipPlayer() = default;
    explicit ClipPlayer(Clip clip) { Add(std::move(clip)); }

    /// A clip takes the place of an earlier one of the same name.
    ClipPlayer& Add(Clip clip);
    /// What to do when a clip passes the event of that name.
    ClipPlayer& On(const std::string& event, Action action);

    /// Plays the clip of that name, or the first one, from its start.
    void Play(std::string_view clip = "");
    void Stop() { playing_ = false; }
    /// Poses the object as the clip has it at that time, without playing.
    void Sample(std::string_view clip = "", float time = 0);

    /// A clip is running: it has neither been stopped nor reached its end.
    bool IsPlaying() const { return playing_; }
    /// The name of the clip that was started last.
    std::string_view current() const;

protected:
    void OnAnimate() override;
    Object& Target(const Clip::Track& track) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Another clip, or none, is about to take the place of the current one.
    virtual void OnClipChange(const Clip* /*next*/) {}

    std::shared_ptr<const Clip> Find(std::string_view clip) const;
    void Pose(const Clip& clip, float time) const;
    /// Raises the events up to `time`. False if one of them has stopped or changed what is playing.
    bool RaiseEventsUpTo(float time);

    std::vector<std::shared_ptr<const Clip>> clips_;
    std::map<std::string, Action> actions_;
    std::shared_ptr<const Clip> current_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    int plays_ = 0;  // tells one playing of a clip from the next
    bool playing_ = false;
    bool wasInactive_ = true;
};

}  // namespace engine
