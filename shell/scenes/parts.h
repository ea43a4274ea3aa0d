// The pieces that the shell's scenes share.
#pragma once

#include "services/scenes/scenes.h"
#include "services/shared/lantern.h"
#include "shell/dialogs.h"

namespace shell {

/// For the lesser words on a cream panel.
inline constexpr Color softInk = Rgb(0x8a6a3f);

/// The scene's main canvas, with the evening landscape on it.
Object& AddDuskCanvas(Object& scene, bool portrait = false);
/// The evening landscape, for a screen of that size.
Object& AddDuskBackdrop(Object& parent, Vec2 size);
/// A face that floats in a glow.
Sprite& AddFace(Object& parent, Vec2 position, float glow);
void AddTitle(Object& canvas, Vec2 position, float size);
/// The sprites "faces/KIND1" and on.
std::vector<Image> Faces(std::string_view kind);

/// A pill whose count can pulse to 1.7 times its size and still lie inside it, clear of the icon, if the pill is wide
/// enough.
Text& AddPillWithRoomToPulse(Object& canvas, std::string name, Vec2 position, float width, Image icon);

/// A dialog with a face and a few words.
Dialog& AddMessageDialog(Object& canvas, std::string name, std::string title, Image face, std::string message);
/// The two buttons along the bottom of such a dialog.
void AddAnswers(Dialog& dialog, const char* leftName, const char* leftLabel, Action left, const char* rightName,
                const char* rightLabel, Action right);

/// Says that a feature is not in this version.
Object& AddNoticeDialog(Object& canvas, Action close);
void OpenOnClick(Button& button, Object& dialog);
RubyDialog& AddRubyDialog(Object& canvas, Action close, Action video, const char* shareName, Action share);
RateDialog& AddRateDialog(Object& canvas, const RateDialog::Wording& wording, Handler<int> rate, Action close);

}  // namespace shell
