/*
 * Chooses the clip to play from transitions and parameters, then lets ClipPlayer advance it in the
 * same frame. Every change of state goes through Play, which calls OnClipChange to restore the old
 * pose.
 */
#include "engine/animation/animator.h"

namespace engine {

void Animator::PlayState(std::string_view state) {
    if (current() != state || !IsPlaying()) Play(state);
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::OnAnimate() {
    const auto taken = std::ranges::find_if(transitions, [this](const Transition& t) { return Applies(t); });
    if (taken != transitions.end()) {
        const auto parameter = parameters_.find(taken->when);
        const bool isTriggered = parameter != parameters_.end() && parameter->second.isTrigger;
        if (isTriggered) parameters_.erase(parameter);
        // A plain parameter keeps its value, so without the check against the current state it
        // would restart the clip every frame. A trigger is already used up and may restart it.
        if (isTriggered || taken->to != current()) Play(taken->to);
    }
    ClipPlayer::OnAnimate();
}

bool Animator::Applies(const Transition& transition) const {
    return (transition.from.empty() || transition.from == current()) && !(transition.atEnd && IsPlaying()) &&
           (transition.when.empty() || GetInteger(transition.when) == transition.is);
}

void Animator::OnClipChange(const Clip* next) {
    // Restoring comes before remembering; otherwise a property that both clips move would be
    // remembered in its mid-clip state.
    for (const auto& [target, restore] : std::exchange(restPose_, {})) {
        if (target) restore(*target, 0);
    }
    if (!next) return;
    for (const Clip::Track& track : next->tracks) restPose_.emplace_back(Target(track), track.remember(Target(track)));
}

}  // namespace engine
