// A state machine whose states are clips. It begins in the first, and again each time its object becomes active.
//
//     animator.Add(idle).Add(run).Add(hurt);
//     animator.transitions = {{.to = "Hurt", .when = "hit"},
//                             {.from = "Hurt", .to = "Idle", .atEnd = true},
//                             {.from = "Idle", .to = "Run", .when = "isRunning"}};
#pragma once

#include "engine/animation/clip_player.h"

namespace engine {

struct Transition {
    std::string from;  // empty: from any state
    std::string to;
    std::string when;    // a parameter; empty: always
    int is = 1;          // the value that it must have; a bool or a trigger is 1 or 0
    bool atEnd = false;  // only once the state's clip has ended
};

/// Leaving a state puts back what its clip has changed, so each clip needs only the tracks that matter to it.
class Animator : public ClipPlayer {
public:
    /// Each frame the first one that applies is taken. If it leads to the current state, that state goes on.
    std::vector<Transition> transitions;

    Animator() { playOnEnable = true; }

    /// Goes to that state, unless its clip is playing already.
    void PlayState(std::string_view state);

    void SetInteger(const std::string& parameter, int value) { parameters_[parameter] = {value}; }
    void SetBool(const std::string& parameter, bool value) { SetInteger(parameter, value); }
    /// Holds until a transition uses it. That transition restarts its state if it is the current one.
    void SetTrigger(const std::string& parameter) { parameters_[parameter] = {1, true}; }
    int GetInteger(const std::string& parameter) const;

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    void OnAnimate() override;
    void OnClipChange(const Clip* next) override;
    bool Applies(const Transition& transition) const;

    std::map<std::string, Parameter> parameters_;
    std::vector<std::pair<Ref<Object>, Clip::Setter>> restPose_;  // of what the current state changes
};

}  // namespace engine
