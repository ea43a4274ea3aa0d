/*
 * Builds the pieces that the scene builders share: image paths, named sprites, looping clips and
 * the landscape canvas. FieldArt and GuiArt turn a short id into a path, and the other helpers
 * pass their ids through them. What the helpers return refers to the thing just added, so callers
 * go on to adjust it in place.
 */
#include "games/tank/scenes/parts.h"

#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"

namespace tank {

using engine::AddCanvas;
using engine::AddPanel;
using engine::AddSprite;
using engine::Bob;
using engine::Button;
using engine::Clip;
using engine::ClipPlayer;
using engine::Image;
using engine::Object;
using engine::PlaySound;
using engine::Screen;
using engine::Sprite;
using engine::Vec2;

Image FieldArt(std::string_view id) {
    return fmt::format("tank/field/{}", id);
}

Image GuiArt(std::string_view id) {
    return fmt::format("tank/gui/{}", id);
}

Sprite& AddFieldSprite(Object& parent, std::string_view id, int order, Vec2 position) {
    Sprite& sprite = AddSprite(parent, std::string(id), FieldArt(id), position);
    sprite.order = order;
    return sprite;
}

ClipPlayer& AddRunningClip(Object& object, Clip clip) {
    ClipPlayer& player = object.Add<ClipPlayer>(std::move(clip));
    player.playOnEnable = true;
    return player;
}

// Frames are numbered from 0, and `seconds` is the length of the whole loop: "tracks" with 3
// frames shows tank/field/tracks-0 to tank/field/tracks-2.
Clip FrameLoop(std::string path, std::string_view id, int frames, float seconds) {
    std::vector<Image> images;
    for (int frame = 0; frame < frames; ++frame) images.push_back(FieldArt(fmt::format("{}-{}", id, frame)));
    return Clip(std::string(id), seconds).Looping().Flipbook(std::move(path), images);
}

Object& AddScreen(Object& scene, std::string name, int order) {
    Object& canvas = AddCanvas(scene, std::move(name), order);
    Object& sky = AddPanel(canvas, "Sky", {}, Screen::landscapeSize, "sky/dusk");
    Bob(AddSprite(sky, "Cloud", "dusk/cloud", {-440, 120}).object(), {70, 0}, 45);
    AddSprite(sky, "FarPeaks", "dusk/peaks-far", {0, -290});
    AddSprite(sky, "NearPeaks", "dusk/peaks-near", {0, -310});
    AddSprite(sky, "Rampart", GuiArt("rampart"), {0, -360});
    return canvas;
}

// Finds only the buttons that exist at the time of the call, so call it after the last one is
// added, and once per tree, since each call adds another handler.
void AddClickSounds(Object& root) {
    for (Button* button : root.GetAllBelow<Button>()) button->pressed.Add(*button, [] { PlaySound("ui/click"); });
}

}  // namespace tank
