// The screen after a right answer.
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "services/scenes/scenes.h"
#include "services/shared/lantern.h"
#include "shell/quiz/pass_controller.h"
#include "shell/scenes/parts.h"
#include "shell/scenes/scenes.h"

namespace shell {

using engine::AddButton;
using engine::AddCanvas;
using engine::AddPanel;
using engine::AddSprite;
using engine::AddText;
using engine::Breathe;
using engine::Button;
using engine::ButtonLook;
using engine::Dialog;
using engine::InkText;
using engine::MoveTo;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::PopIn;
using engine::Pulse;
using engine::Rgb;
using engine::Spin;
using engine::Sprite;
using engine::TonedText;
using engine::Vec2;
using services::AddLantern;
using services::AddPromoCopy;
using services::dialogOrder;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// AddRateDialog assigns this to the dialog's own wording, so the words and timing of this screen
// can change here without touching the shared layout.
constexpr RateDialog::Wording ratingWording{
    .analytics = {"In1", "In2", "In3", "In4", "In 5"},
    .thanks = "Cảm ơn bạn, chúng tôi sẽ tiếp tục cải thiện trò chơi.",
    .thanksAndReview = "Cảm ơn bạn, hãy giúp mình review trên PlayStore nha :)",
    .secondsToStore = 3.1f,
    .RATE_STAR_UNRATED = Rgb(0xaeaeae),
};

// One burst of 90 pieces and no steady rate, so the last piece is gone after at most 2.2 seconds.
// The parent decides when it belongs on screen: the canvas has one for the right answer, and the
// finish dialog has its own.
void AddConfetti(Object& parent, Vec2 position) {
    parent.AddChild("Confetti", position)
        .Add<Particles>(ParticleStyle{
            .image = "ui/confetti",
            .colors = {palette::sun.light, palette::leaf.light, palette::sky.light, palette::coral.mid, palette::white},
            .burst = 90,
            .spread = 260,
            .speed = {300, 1100},
            .life = {1.3f, 2.2f},
            .size = {12, 22},
            .spin = {-500, 500},
            .endScale = 1,
            .gravity = 520,
            .drag = 2.2f,
        });
}

void AddCheer(Object& canvas, PassController& pass) {
    const Vec2 face{0, 250};
    // The rays share the centre of the face and are added first, so that they lie behind it. They
    // turn on their own object, which leaves the face upright.
    Sprite& rays = AddSprite(canvas, "Rays", "ui/rays", face, {640, 640});
    rays.color = palette::sun.light.WithAlpha(0.6f);
    Spin(rays.object(), -24);
    pass.faceLogo = AddFace(canvas, face, 260);
    // AddFace leaves the sprite without an image, so the controller gets the happy faces to choose
    // from.
    pass.sprites = Faces("happy");
    PopIn(AddText(canvas, "Cheer", "Chính xác!", {0, 146}, TonedText(palette::leaf, 68)).object());

    pass.rubyText = AddPillWithRoomToPulse(canvas, "RubyText", {536, 312}, 160, "icons/ruby");
    // 1.7 is the most that AddPillWithRoomToPulse leaves room for, so the two have to change
    // together.
    Pulse(pass.rubyText->object(), 1.7f, 0.4f);
    Object& gain = AddText(canvas, "RubyGain", "+1", {420, 280}, TonedText(palette::sun, 38)).object();
    // The "+1" rises 32 units to the height of the ruby pill and stops at its left: the pill spans
    // x from 456 to 616, and the gain rests at 420. OutBack carries it slightly past the end
    // before it settles.
    MoveTo(gain, {420, 312}, 0.5f).Eased(ease::OutBack);
}

void AddDialogs(Object& canvas, PassController& pass) {
    pass.rateDialog = AddRateDialog(canvas, ratingWording, {pass, &PassController::OnRateDialogStarClick},
                                    {pass, &PassController::OnRateDialogCloseClick});

    Dialog& finish = AddMessageDialog(canvas, "FinishDialog", "Hết câu hỏi!", "faces/party",
                                      "Bạn đã phá đảo cả gói câu hỏi này. Xin bái phục!");
    AddButton(*finish.panel, "OnOtherPackageClick", {0, -100}, {.size = {320, 76}, .label = "Chơi gói khác"},
              {pass, &PassController::OnOtherPackageClick});
    // Hung on the dialog's object and not on the canvas, so the confetti belongs to the dialog and
    // is shown or hidden with it.
    AddConfetti(finish.object(), {0, 180});
    pass.finishDialog = finish.object();
}

}  // namespace

// The controller comes first, since the buttons and dialogs bind their handlers to it and its
// fields are filled along the way. The dialogs get a canvas of their own at dialogOrder, which
// keeps them above the screen whatever is added to the main canvas.
void BuildPassScene(Object& scene) {
    PassController& pass = scene.AddChild("PassController").Add<PassController>();
    Object& canvas = AddDuskCanvas(scene);
    AddLantern(canvas, {-500, 320}, 1);
    AddLantern(canvas, {-370, 364}, 0.75f, "dusk/lantern-gold");
    AddConfetti(canvas, {0, 200});
    AddCheer(canvas, pass);

    Object& panel = AddPanel(canvas, "ExplainPanel", {0, -30}, {940, 232});
    // The box of 850 by 176 leaves 45 at either side of the panel. Sitting 6 above the centre, it
    // leaves 22 at the top and 34 at the bottom. A long explanation has to fit within that.
    pass.explainText = AddText(panel, "ExplainText", "", {0, 6}, InkText(38, {850, 176}));
    const ButtonLook next{.size = {340, 88}, .label = "CÂU TIẾP", .icon = "icons/play", .textSize = 38};
    Button& button =
        AddButton(canvas, "OnPlayContinueClick", {0, -220}, next, {pass, &PassController::OnPlayContinueClick});
    // Return and Space run the same handler as a click.
    button.keys = {"Return", "Space"};
    Breathe(button.object(), 0.02f, 1.6f);

    AddPromoCopy(canvas, {556, -260});
    AddDialogs(AddCanvas(scene, "Dialogs", dialogOrder), pass);
}

}  // namespace shell
