#include "games/tank/scenes/parts.h"

#include "engine/render/screen.h"

namespace tank {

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

void AddClickSounds(Object& root) {
    for (Button* button : root.GetAllBelow<Button>()) button->pressed.Add(*button, [] { PlaySound("ui/click"); });
}

}  // namespace tank
