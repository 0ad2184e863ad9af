#pragma once
// The game-wide blackboard through which scenes pass their choices to one another: the
// current mode, level, bike and rider, run-time flags, the names under which the profile is
// stored, the tags and animation state names components compare against, and the scene
// names. The fields live for the whole process and are never persisted.

#include <array>
#include <string>
#include <string_view>

namespace dg {

// Fields that change while the game runs, with their values at process start.
#define DG_CONSTANTS_RUN_STATE(X)            \
  X(int, Current_Mode, 0)                    \
  X(int, Current_Level, 1)                   \
  X(int, Current_Bike, 0)                    \
  X(int, Current_Rider, 0)                   \
  X(int, CurrentMultiplayerLevel, 0)         \
  X(int, OpponentIndex, 0)                   \
  X(int, OpponentFlagIndex, 0)               \
  X(bool, HasPlayedLevel, false)             \
  X(bool, BikeSelectedViaVideo, false)       \
  X(int, BikeOnTrial, 0)                     \
  X(int, OrignalBike, 0)                     \
  X(int, DefaultValueForFirstDay, 0)         \
  X(float, UnavailableMessageDuration, 1.0f) \
  X(bool, IgnoreCollision, false)            \
  X(int, UINumber, 0)                        \
  X(std::string, SceneToLoad, "Main Menu UI")

class Constants {
 public:
#define DG_DECLARE_FIELD(type, name, initial) static inline type name = initial;
  DG_CONSTANTS_RUN_STATE(DG_DECLARE_FIELD)
#undef DG_DECLARE_FIELD

  // Puts every run-time field back to its start value (a fresh process, as tests need).
  static void restoreStartValues();

  // PVP names.
  static constexpr std::string_view PlayerDefaultName = "Bunny";
  static constexpr std::array<std::string_view, 5> OpponentsName = {"Gears", "Rock", "Forger",
                                                                    "Mac", "Texas"};

  // Tags.
  static constexpr std::string_view PlayerTag = "Player";
  static constexpr std::string_view MissileTag = "Missile";
  static constexpr std::string_view CommonTag = "Untagged";
  static constexpr std::string_view MudTag = "Mud";
  static constexpr std::string_view MuddyTag = "Muddy";
  static constexpr std::string_view HurdleTag = "Hurdle";
  static constexpr std::string_view AIJumpTag = "AIJump";
  // The run-up of a race track's loop lane, where the autopilot lines up on the loop.
  static constexpr std::string_view LoopLaneTag = "LoopLane";
  static constexpr std::string_view WayPointTag = "WayPoint";
  static constexpr std::string_view AITag = "AI";
  static constexpr std::string_view WallTag = "Wall";
  static constexpr std::string_view GroundTag = "Ground";

  // Animation state names.
  static constexpr std::string_view HealthPointComsumed = "Health Point Consumed";
  static constexpr std::string_view PressedAnimation = "Pop Out";
  static constexpr std::string_view UnPressedAnimation = "Pop In";
  static constexpr std::string_view PopUpAnimation = "Pop Up";

  // Scene base names; the loaded name is the base followed by UINumber.
  static constexpr std::string_view MainMenuScene = "Main Menu UI";
  static constexpr std::string_view GamePlayScene = "Levels Scene UI";
  static constexpr std::string_view FreeModeScene = "Free Mode UI";
  static constexpr std::string_view LoadingScene = "Loading Scene UI";
  static constexpr std::string_view SplashScene = "SplashScreen UI";
  static constexpr std::string_view PVPModeScene = "PVP Mode UI";
  static constexpr std::string_view PVPModeLoadingScene = "PVP Mode Loading UI";
  // A base name followed by the decimal UINumber, without a separator.
  static std::string sceneName(std::string_view baseName);

  static constexpr std::string_view ThisGameLink =
      "https://play.dunegrit.example/store/dunegrit-motocross-racing";

  // Profile key names.
  static constexpr std::string_view MultiPlayerLevelKey = "MultiPlayerLevel";
  static constexpr std::string_view PlayerAvatarIndexKey = "Player Avatar Index";
  static constexpr std::string_view PlayerFlagIndexKey = "Player Flag Index";
  static constexpr std::string_view UIRemoteKey = "UINumber";
  static constexpr std::string_view UIValueInitialized = "UIValueInitialized";
  static constexpr std::string_view TimeEndKey = "TimeEnd";
  static constexpr std::string_view CountDownFMKey = "CountDownFM";
  static constexpr std::string_view GameStartTimeKey = "GameStartTime";
  static constexpr std::string_view UserConsentKey = "UserConsent";
  static constexpr std::string_view IsInitializeKey = "IsInitialize";
  static constexpr std::string_view FirstDayKey = "FirstDay";
  static constexpr std::string_view FirstDayOfTheGameKey = "firstdayofthegame";
  static constexpr std::string_view ModeSelectionKey = "SelectedMode";
  static constexpr std::string_view ProgressionRewardUnlockKey = "ProgressionRewardsUnlocked";
  static constexpr std::string_view StuntModeUnlockNotifyKey = "StuntModeUnlockedNotify";
  static constexpr std::string_view KnockOutModeUnlockNotifyKey = "KnockOutModeUnlockedNotify";
  static constexpr std::string_view OriginalResolutionKey = "GotOriginals";
  static constexpr std::string_view OriginalWidthKey = "OriginalResolutionWidth";
  static constexpr std::string_view OriginalHeightKey = "OriginalResolutionHeight";
  static constexpr std::string_view ScreenResolutionCounterKey = "ScreenResolutionCounter";
  static constexpr std::string_view ScreenResolutionWidthKey = "ScreenResolutionWidth";
  static constexpr std::string_view ScreenResolutionHeightKey = "ScreenResolutionHeight";
  static constexpr std::string_view MusicValueKey = "Music_Value";
  static constexpr std::string_view SoundValueKey = "Sound_Value";
  static constexpr std::string_view ModeKey = "Mode";
  static constexpr std::string_view UnlockedLevelsKey = "LevelsUnlocked";
  static constexpr std::string_view ModeUnlockKey = "Mode Unlocked";
  static constexpr std::string_view ModeAllLevelsUnlockUnlockKey = "ModeLevelsUnlocked";
  static constexpr std::string_view RiderKey = "Rider";
  static constexpr std::string_view CurrentRiderKey = "CurrentRiderSelected";
  static constexpr std::string_view CurrentSuitKey = "CurrentSuit";
  static constexpr std::string_view SuitKey = "Suit";
  static constexpr std::string_view CurrentHelmetKey = "CurrentHelmet";
  static constexpr std::string_view HelmetKey = "Helmet";
  static constexpr std::string_view BikeKey = "Bike";
  static constexpr std::string_view TireKey = "Tire";
  static constexpr std::string_view CurrentTireKey = "CurrentTire";
  static constexpr std::string_view CurrentTextureKey = "CurrentTexture";
  static constexpr std::string_view CurrentBikeKey = "CurrentBikeSelected";
  static constexpr std::string_view TextureKey = "Texture";
  static constexpr std::string_view UpgradeKey = "Upgrade";
  static constexpr std::string_view UnlockedKey = "Unlocked";
  static constexpr std::string_view PlayerNameKey = "Player_Name";
  static constexpr std::string_view PlayerCashKey = "Player_Cash";
  static constexpr std::string_view PlayerGemKey = "Player_Gem";
  static constexpr std::string_view StuntModeCutSceneKey = "StuntModeCutScene";
  static constexpr std::string_view PVPModeCutSceneKey = "PVPModeCutScene";
  static constexpr std::string_view TIMED_REWARDS_TIME = "TimedRewardsTime";
  static constexpr std::string_view SpeedBreakerKey = "SpeedBreaker";
  static constexpr std::string_view Track3CutScenePlayedKey = "Track3CutScenePlayed";
  static constexpr std::string_view Track2CutScenePlayedKey = "Track2CutScenePlayed";
  static constexpr std::string_view Track1CutScenePlayedKey = "Track1CutScenePlayed";
  static constexpr std::string_view LastWatchedTimeKey = "LastWatchedTime";
  static constexpr std::string_view LAST_REWARD = "LastReward";
};

// The mode numbers that Constants::Current_Mode holds and the profile stores as the selected
// mode: the mode button's position on the mode selection screen plus one.
struct ModeNumber {
  static constexpr int FreeRide = 1;
  static constexpr int Race = 2;
  static constexpr int KnockOut = 3;
  static constexpr int Stunt = 4;
  static constexpr int PVP = 5;
};

// The ways to ride, declared beside the mode numbers but counted from 0; no logic takes a mode
// number from it.
enum class Mode { FreeMode = 0, RaceMode = 1, KnockOutMode = 2, StuntMode = 3 };

}  // namespace dg
