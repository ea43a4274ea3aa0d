// The pieces that the shell's scenes share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "services/scenes/scenes.h"
#include "services/shared/lantern.h"
#include "shell/dialogs.h"

namespace shell {

/// For the lesser words on a cream panel.
inline constexpr engine::Color softInk = engine::Rgb(0x8a6a3f);

/// The scene's main canvas, with the evening landscape on it.
engine::Object& AddDuskCanvas(engine::Object& scene, bool portrait = false);
/// The evening landscape, for a screen of that size.
engine::Object& AddDuskBackdrop(engine::Object& parent, engine::Vec2 size);
/// A face that floats in a glow.
engine::Sprite& AddFace(engine::Object& parent, engine::Vec2 position, float glow);
void AddTitle(engine::Object& canvas, engine::Vec2 position, float size);
/// The sprites "faces/KIND1" and on.
std::vector<engine::Image> Faces(std::string_view kind);

/// A pill whose count can pulse to 1.7 times its size and still lie inside it, clear of the icon, if the pill is wide
/// enough.
engine::Text& AddPillWithRoomToPulse(engine::Object& canvas, std::string name, engine::Vec2 position, float width,
                                     engine::Image icon);

/// A dialog with a face and a few words.
engine::Dialog& AddMessageDialog(engine::Object& canvas, std::string name, std::string title, engine::Image face,
                                 std::string message);
/// The two buttons along the bottom of such a dialog.
void AddAnswers(engine::Dialog& dialog, const char* leftName, const char* leftLabel, engine::Action left,
                const char* rightName, const char* rightLabel, engine::Action right);

/// Says that a feature is not in this version.
engine::Object& AddNoticeDialog(engine::Object& canvas, engine::Action close);
void OpenOnClick(engine::Button& button, engine::Object& dialog);
RubyDialog& AddRubyDialog(engine::Object& canvas, engine::Action close, engine::Action video, const char* shareName,
                          engine::Action share);
RateDialog& AddRateDialog(engine::Object& canvas, const RateDialog::Wording& wording, engine::Handler<int> rate,
                          engine::Action close);

}  // namespace shell
