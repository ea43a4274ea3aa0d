/*
 * Shows the best result against the size of each list, and on a press chooses a pack and hands
 * over to StartRound.
 */
#include "shell/quiz/select_pack_controller.h"

#include <fmt/core.h>

#include "engine/core/scenes.h"
#include "engine/platform/input.h"
#include "shell/loading_controller.h"
#include "shell/m_settings.h"
#include "shell/quiz/round.h"
#include "shell/sounds.h"

namespace shell {

using engine::Input;
using engine::Scenes;

void SelectPackController::OnStart() {
    // A best of 12 in a list of 40 ends in "12 / 40"; the size is taken once, when the screen
    // starts.
    const auto status = [](int best, const std::vector<Question>& list) {
        return fmt::format("Đúng nhiều nhất: {} / {}", best, list.size());
    };
    normalStatusText->text = status(Settings().bestScoreNormal, LoadingController::NormalQuestionList());
    userStatusText->text = status(Settings().bestScoreUser, LoadingController::UserQuestionList());
}

void SelectPackController::OnFrame() {
    if (Input::BackPressed()) Scenes::Load(MSettings::MAIN_SCENE);
}

void SelectPackController::OnNormalPackClick() {
    SoundSingleton::PlayClickSound();
    // Must come before StartRound, which tests and opens whichever pack is current.
    LoadingController::SetNormalPack();
    StartRound();
}

void SelectPackController::OnUserPackClick() {
    SoundSingleton::PlayClickSound();
    LoadingController::SetUserPack();
    StartRound();
}

void SelectPackController::OnBackClick() {
    SoundSingleton::PlayClickSound();
    Scenes::Load(MSettings::MAIN_SCENE);
}

}  // namespace shell
