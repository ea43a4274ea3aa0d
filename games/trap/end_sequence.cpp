/*
 * Drops the ceiling bricks one by one while the sign's text is erased and respelled. Begin records
 * the room and starts both sequences side by side, and Restore stops them and puts everything back
 * from that record. A filled brickPlaces_ means that the sequence has begun.
 */
#include "games/trap/end_sequence.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/physics/body.h"
#include "engine/render/text.h"
#include "games/trap/camera_shake.h"
#include "games/trap/sound_manager.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::Object;
using engine::Random;
using engine::Seconds;
using engine::Sequence;

void EndSequence::Begin() {
    if (!brickPlaces_.empty()) return;
    for (Object* brick : lastLevelTopBricksParent->Children()) brickPlaces_.emplace_back(brick, brick->position());
    greeting_ = endText->text;

    Start(StartFallingBricks());
    Start(HideEndText());
    CameraShake::_instance->Shake(1000, 0.02f);
    SoundManager::_instance->PlayEffect("trap/alarm");
}

void EndSequence::Restore() {
    if (brickPlaces_.empty()) return;
    // The final text may still be waiting as a delay, which is cancelled separately from the
    // running sequences.
    StopSequences();
    CancelFinalText();
    // Emptying the list as it is read lets Begin run again.
    for (const auto& [brick, place] : std::exchange(brickPlaces_, {})) {
        Body& body = *brick->Get<Body>();
        body.type = BodyType::kinematic;
        body.velocity = {};
        brick->SetParent(*lastLevelTopBricksParent);
        brick->SetPosition(place);
    }
    numDestroyedBlocks = 0;
    endText->text = greeting_;
}

Sequence EndSequence::StartFallingBricks() {
    while (true) {
        Object& brick = lastLevelTopBricksParent->Child(Random().Int(0, lastLevelTopBricksParent->childCount()));
        brick.Get<Body>()->type = BodyType::dynamic;
        // A fallen brick changes parent, so it can't be picked twice and the count reaches zero.
        brick.SetParent(*UsedBricksParent);
        ++numDestroyedBlocks;
        if (lastLevelTopBricksParent->childCount() == 0) break;
        co_await Seconds(0.1f);
    }
    if (!TrapGameManager::instance->isGameOver) Delay("ShowFinalTextLater", 4, &EndSequence::ShowFinalTextLater);
}

Sequence EndSequence::HideEndText() {
    while (!endText->text.empty()) {
        endText->text.pop_back();
        co_await Seconds(0.01f);
    }
    Start(ShowEndTextError());
}

void EndSequence::ShowFinalTextLater() {
    Start(ShowFinalText());
}

// The text is taken by value, so the sequence owns it across its waits. "Error!!!" has 8 letters
// and takes about 0.8 seconds.
Sequence EndSequence::Spell(std::string text, float secondsPerLetter) {
    for (std::size_t shown = 1; shown <= text.size(); ++shown) {
        endText->text = text.substr(0, shown);
        co_await Seconds(secondsPerLetter);
    }
}

}  // namespace trap
