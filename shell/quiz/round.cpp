/*
 * Starts a round by resetting the shared settings and loading the question screen, and finds the
 * round's question by its index in the current pack.
 */
#include "shell/quiz/round.h"

#include "engine/core/scenes.h"
#include "services/ads/ads_all.h"
#include "services/messages/my_tip_view.h"
#include "shell/loading_controller.h"
#include "shell/m_settings.h"

namespace shell {

using engine::Scenes;
using services::AdsAll;
using services::MyTipView;

// The pack must be chosen before this call; an empty one leaves turns, index and scene as they
// were.
void StartRound() {
    if (LoadingController::CurrentQuestionList().empty()) return MyTipView::ShowTips("Không tải được câu hỏi nào.");
    AdsAll::Instance->CurrentGame = AdsAll::GameGLV;
    Settings().currentLuotNgu = MSettings::MaxLuotNgu;
    Settings().currentQuestionNo = 0;
    Scenes::Load(MSettings::GAME_SCENE);
}

Question* CurrentQuestionOrLeave() {
    std::vector<Question>& pack = LoadingController::CurrentQuestionList();
    if (Settings().currentQuestionNo < std::ssize(pack)) return &pack[Settings().currentQuestionNo];
    Scenes::Load(MSettings::MAIN_SCENE);
    return nullptr;
}

}  // namespace shell
