// The message box, the new-game question, the end message and the rating panel.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/picking.h"
#include "games/tiles/rate.h"
#include "games/tiles/scenes/parts.h"

namespace tiles {

using engine::AddCloseButton;
using engine::Dialog;
using engine::Image;
using engine::InkText;
using engine::MakePickable;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Sprite;
using engine::Text;
using engine::TonedText;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

Messenger& AddMessenger(Object& canvas) {
    Object& box = AddSprite(canvas, "Messerger", "ui/panel-dark", boardCentre + Vec2{0, -28}).object();
    // Built hidden and without words; the text is supplied when there is something to say.
    box.SetActive(false);
    Messenger& messenger = box.Add<Messenger>();
    messenger.MessergerText = AddText(box, "MessergerText", "", {}, TonedText(palette::sun, 44, {940, 56}));
    return messenger;
}

// Returns the sprite, so that a caller can change the picture later, as the end message needs.
Sprite& AddFace(Object& panel, Image image, Vec2 position) {
    Sprite& face = AddIcon(panel, "Face", std::move(image), position, 128);
    Sway(face.object(), 6, 2.4f);
    return face;
}

Object& AddNewGameQuestion(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "BGPopUpNewGame", "New game?", {680, 380});
    Object& panel = *dialog.panel;
    AddFace(panel, "faces/think1", {-220, 44});
    // The text box is 420 wide around x = 74 and so starts at -136. The face, 128 wide around
    // -220, ends at -156, which leaves 20 units between them.
    AddText(panel, "Question", "Start again from level 1?\nYour score and your saved game will be lost.", {74, 44},
            InkText(30, {420, 150}));
    // Neither button is given a callback. They are made pickable, and the object's name tells
    // which was touched, so "Yes" and "No" are more than labels.
    MakePickable(AddButton(panel, "Yes", {-146, -100}, {.tone = palette::coral, .label = "Yes"}));
    MakePickable(AddButton(panel, "No", {146, -100}, {.label = "No"}));
    return dialog.object();
}

// One dialog serves every ending. Face and texts are empty here, to be filled from an Ending,
// which holds a face and four texts as in Play's "Time over!".
BigMessage& AddBigMessage(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "BGBigMesserger", "", {700, 360});
    Object& panel = *dialog.panel;
    BigMessage& message = dialog.object().Add<BigMessage>();
    message.face = AddFace(panel, {}, {-210, 26});
    // Relies on AddDialog making a Title under a Ribbon even when the title given is empty;
    // another layout there would break this lookup.
    message.Title = panel.Find("Ribbon/Title")->Get<Text>();
    message.M1 = AddText(panel, "M1", "", {100, 50}, TonedText(palette::sun, 42, {400, 56}));
    message.M2 = AddText(panel, "M2", "", {100, -10}, InkText(32, {400, 44}));
    message.M3 = AddText(panel, "M3", "", {0, -112}, TonedText(palette::sky, 32));
    Breathe(message.M3->object(), 0.04f, 1.4f);
    return message;
}

Rate& AddRatingPanel(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "RatingPanel", "Level cleared!", {760, 420});
    Object& panel = *dialog.panel;
    // The component sits on the dialog's own object, so when Rate switches its object on or off,
    // the whole panel appears or goes.
    Rate& rate = dialog.object().Add<Rate>();
    AddText(panel, "Prompt", "Enjoying the game? Tell us!", {0, 108}, InkText(36));
    // Five stars set close on a plate, as a rating is shown, so that none looks like a button of its own.
    Object& plate = AddPlate(panel, "StarPlate", {0, 10}, {300, 64});
    // Centres run from -108 to 108 in steps of 54. Stars 48 wide leave gaps of 6 and fill 264 of
    // the plate's 300.
    for (const float place : {-2, -1, 0, 1, 2}) AddIcon(plate, "Star", "ui/star", {place * 54, 0}, 48);
    plate.AddChild("Glints").Add<Particles>(ParticleStyle{.image = "ui/spark",
                                                          .colors = {palette::sun.light, palette::white},
                                                          .rate = 4,
                                                          .area = {270, 44},
                                                          .speed = {0, 6},
                                                          .life = {0.5f, 0.9f},
                                                          .size = {10, 18},
                                                          .endScale = 0,
                                                          .fadeIn = 0.3f});

    // With centres 228 apart, buttons 212 wide leave gaps of 16, and the row ends 46 short of the
    // panel's edge on each side.
    const Vec2 size{212, 76};
    // Rate::OnFrame compares these three names, so a renamed button would do nothing. "Contact"
    // opens the store page just as "Rate" does, whatever its label says.
    MakePickable(AddButton(panel, "NoRate", {-228, -116}, {palette::slate, size, "Not now"}));
    MakePickable(AddButton(panel, "Contact", {0, -116}, {palette::sky, size, "Review", "icons/like"}));
    MakePickable(AddButton(panel, "Rate", {228, -116}, {palette::leaf, size, "Rate", "icons/star"}));
    // Mail and close work through callbacks instead of names. EmailUs leaves the panel open, while
    // Close goes on to the next level as "Not now" does.
    AddIconButton(panel, "EmailUs", {300, 10}, "icons/mail", {rate, &Rate::EmailUs});
    AddCloseButton(dialog, "Close", {rate, &Rate::Close});
    return rate;
}

}  // namespace

// Sets four of the game's references. It has to run before play, since CheckHit uses Messerger
// without testing it.
void AddDialogs(Object& canvas, PlayGame& game) {
    game.Messerger = AddMessenger(canvas);
    game.BGPopUpNewGame = AddNewGameQuestion(canvas);
    game.BGBigMesserger = AddBigMessage(canvas);
    game.rating = AddRatingPanel(canvas);
}

}  // namespace tiles
