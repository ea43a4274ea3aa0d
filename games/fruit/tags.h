// The names by which the game finds its objects, its animations and its stored values.
#pragma once

namespace fruit::Tags {

inline constexpr const char* playerTag = "Player";
inline constexpr const char* fruitTag = "Fruit";
inline constexpr const char* bombOrPowerUpTag = "BombOrPowerUp";
inline constexpr const char* comboNumTag = "ComboNumberText";
inline constexpr const char* comboCanvasTag = "ComboCanvas";
inline constexpr const char* comboTextLocations = "PossibleComboTextLocations";
inline constexpr const char* bottomFruitLaunchers = "BottomFruitLaunchers";
inline constexpr const char* sideFruitLaunchers = "SideFruitLaunchers";
inline constexpr const char* cameraTag = "MainCamera";
inline constexpr const char* gameControllerTag = "GameController";
inline constexpr const char* freezeEffectGameObjectTag = "FreezeEffectGameObject";
inline constexpr const char* frenzyEffectGameObjectTag = "FrenzyEffectGameObject";
inline constexpr const char* twoTimesScoreEffectGameObjectTag = "TwoTimesScoreEffectGameObject";
inline constexpr const char* playerMenuScoreText = "MenuScoreText";
inline constexpr const char* playerMenuLevelText = "MenuLevelText";
inline constexpr const char* PineappleTweenIcon = "PineappleTweenIcon";
inline constexpr const char* GameMusicAudio = "GameMusic";
inline constexpr const char* GameSfxAudio = "GameSfx";
inline constexpr const char* FruitPools = "FruitPools";
inline constexpr const char* OtherPools = "OtherPools";
inline constexpr const char* DojoChnager = "DojoChanger";

// Animator triggers. The combo's is also the name of the state that it leads to.
inline constexpr const char* cutFruitAnimationTrigger = "CutFruit";
inline constexpr const char* comboAnimStringToHash = "PlayComboTween";

// Keys of the preference store.
inline constexpr const char* experience = "playerExperience";
inline constexpr const char* highestArcadeScore = "highestArcadeModeScore";
inline constexpr const char* highestClassicScore = "highestClassicModeScore";
inline constexpr const char* highestRelaxScore = "highestRelaxModeScore";
inline constexpr const char* background = "BGint";
inline constexpr const char* mutedAudio = "mutedAudio";  // only read

// Keys set aside for the scores of a round, which are not stored.
inline constexpr const char* arcadeScore = "arcadeScore";
inline constexpr const char* classicScore = "classicScore";
inline constexpr const char* relaxScore = "relaxScore";

}  // namespace fruit::Tags
