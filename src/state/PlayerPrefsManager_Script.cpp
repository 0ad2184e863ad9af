/*
 * Each getter reads the key-value store when it is called and each setter writes straight to it,
 * so the component holds no copy that could go stale. Values kept per bike, rider or mode get
 * their key from profileKey, and the getter and setter of a value must pass the same parts in the
 * same order to meet at one key. Unlocks are stored as 1 and read as 0 when absent; the setters
 * here never take one back. Choices are plain indices that also read as 0 when absent, and their
 * setters check neither range nor ownership.
 */
#include "state/PlayerPrefsManager_Script.h"

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "state/Constants.h"
#include "state/ProfileKey.h"

namespace dg {

using C = Constants;

void PlayerPrefsManager_Script::awake() {
  // The comparison with this keeps the holder from destroying itself. A duplicate destroys its
  // whole object and must return here, or it would go on to take over _Instance.
  if (_Instance && _Instance.get() != this) {
    object().destroy();
    return;
  }
  _Instance = this;
  scenes().dontDestroyOnLoad(object());
}

void PlayerPrefsManager_Script::start() {
  // Written before the first-day check, so both flags are set on each start, for profiles of any
  // age.
  store().setInt(C::StuntModeCutSceneKey, 1);
  store().setInt(C::PVPModeCutSceneKey, 1);
  // SetFirstDayGame stores 1, which ends the granting. Until then the grant runs again on each
  // start, so whatever is added to it must bear repeating.
  if (GetFirstDayGame() != 0) return;
  grantStartingProfile();
}

void PlayerPrefsManager_Script::grantStartingProfile() {
  SetModeUnlocked_Func(2);
  // The level comes first and the mode second: this opens level 1 of mode 4, the next line level 1
  // of mode 2. A higher count already stored is kept.
  SetLevelsUnlocked_Func(1, 4);
  SetLevelsUnlocked_Func(1, 2);
  for (int rider : {0, 1}) SetSuitUnlocked_Func(rider, 0);
  for (int rider : {0, 1}) SetHelmetUnlocked_Func(rider, 0);
  SetBikeUnlocked_Func(0);
  // Unlike the unlocks around it, this overwrites a choice: with bike 2 selected, a start that
  // still grants selects bike 0 again.
  SetCurrentBike_Func(0);
  SetBikeTextureUnlock(0, 0);
  SetBikeTireUnlock(0, 0);
}

int PlayerPrefsManager_Script::GetPlayerCash_Func() const {
  return store().getInt(C::PlayerCashKey, 0);
}
void PlayerPrefsManager_Script::SetPlayerCash_Func(int Cash_REV) {
  // Adds to the stored balance: with 500 stored, passing -200 leaves 300. Passing a new total
  // would add it on top of the old one.
  store().setInt(C::PlayerCashKey, GetPlayerCash_Func() + Cash_REV);
}
int PlayerPrefsManager_Script::GetPlayerGems_Func() const {
  return store().getInt(C::PlayerGemKey, 0);
}
void PlayerPrefsManager_Script::SetPlayerGems_Func(int Gem_REV) {
  store().setInt(C::PlayerGemKey, GetPlayerGems_Func() + Gem_REV);
}
std::string PlayerPrefsManager_Script::GetPlayerName_Func() const {
  // Gives empty text when no name is stored, where PlayerCard::name gives the default rider name.
  return store().getString(C::PlayerNameKey, "");
}
void PlayerPrefsManager_Script::SetPlayerName_Func(const std::string& PlayerName_String) {
  store().setString(C::PlayerNameKey, PlayerName_String);
}

int PlayerPrefsManager_Script::GetBikeUnlocked_Func(int b) const {
  return store().getInt(profileKey(C::BikeKey, b, C::UnlockedKey), 0);
}
void PlayerPrefsManager_Script::SetBikeUnlocked_Func(int b) {
  store().setInt(profileKey(C::BikeKey, b, C::UnlockedKey), 1);
}
int PlayerPrefsManager_Script::GetCurrentBike_Func() const {
  return store().getInt(C::CurrentBikeKey, 0);
}
void PlayerPrefsManager_Script::SetCurrentBike_Func(int Current_Bike) {
  store().setInt(C::CurrentBikeKey, Current_Bike);
}
int PlayerPrefsManager_Script::GetBikeUpgrades_Func(int b, const std::string& kind) const {
  // The kind is part of the key, so each upgrade kind of a bike has its own level, and it must be
  // spelled the same way when read and written.
  return store().getInt(profileKey(C::BikeKey, b, kind, C::UpgradeKey), 0);
}
void PlayerPrefsManager_Script::SetBikeUpgrades_Func(int b, const std::string& kind, int level) {
  // Replaces the level, unlike the currency setters, which add.
  store().setInt(profileKey(C::BikeKey, b, kind, C::UpgradeKey), level);
}
int PlayerPrefsManager_Script::GetBikeTextureUnlock_Func(int b, int t) const {
  return store().getInt(profileKey(C::BikeKey, b, C::TextureKey, t), 0);
}
void PlayerPrefsManager_Script::SetBikeTextureUnlock(int b, int t) {
  store().setInt(profileKey(C::BikeKey, b, C::TextureKey, t), 1);
}
int PlayerPrefsManager_Script::GetBikeCurrentTexture(int b) const {
  return store().getInt(profileKey(C::BikeKey, b, C::CurrentTextureKey), 0);
}
void PlayerPrefsManager_Script::SetBikeCurrentTexture(int b, int t) {
  // Only records the choice; the unlock lives under a separate key and is not consulted.
  store().setInt(profileKey(C::BikeKey, b, C::CurrentTextureKey), t);
}
int PlayerPrefsManager_Script::GetBikeTireUnlock_Func(int b, int t) const {
  return store().getInt(profileKey(C::BikeKey, b, C::TireKey, t), 0);
}
void PlayerPrefsManager_Script::SetBikeTireUnlock(int b, int t) {
  store().setInt(profileKey(C::BikeKey, b, C::TireKey, t), 1);
}
int PlayerPrefsManager_Script::GetBikeCurrentTire(int b) const {
  return store().getInt(profileKey(C::BikeKey, b, C::CurrentTireKey), 0);
}
void PlayerPrefsManager_Script::SetBikeCurrentTire(int b, int t) {
  store().setInt(profileKey(C::BikeKey, b, C::CurrentTireKey), t);
}

int PlayerPrefsManager_Script::GetCurrentRider_Func() const {
  return store().getInt(C::CurrentRiderKey, 0);
}
void PlayerPrefsManager_Script::SetCurrentRider_Func(int Current_Rider) {
  store().setInt(C::CurrentRiderKey, Current_Rider);
}
int PlayerPrefsManager_Script::GetSuitUnlocked_Func(int r, int s) const {
  return store().getInt(profileKey(C::RiderKey, r, C::SuitKey, s), 0);
}
void PlayerPrefsManager_Script::SetSuitUnlocked_Func(int r, int s) {
  store().setInt(profileKey(C::RiderKey, r, C::SuitKey, s), 1);
}
int PlayerPrefsManager_Script::GetCurrentSuit_Func(int r) const {
  return store().getInt(profileKey(C::RiderKey, r, C::CurrentSuitKey), 0);
}
void PlayerPrefsManager_Script::SetCurrentSuit_Func(int r, int s) {
  // Kept per rider, so switching riders leaves each one's own suit in place.
  store().setInt(profileKey(C::RiderKey, r, C::CurrentSuitKey), s);
}
int PlayerPrefsManager_Script::GetHelmetUnlocked_Func(int r, int h) const {
  // The rider is part of the key: helmet 3 unlocked for rider 0 stays locked for rider 1.
  return store().getInt(profileKey(C::RiderKey, r, C::HelmetKey, h), 0);
}
void PlayerPrefsManager_Script::SetHelmetUnlocked_Func(int r, int h) {
  store().setInt(profileKey(C::RiderKey, r, C::HelmetKey, h), 1);
}
int PlayerPrefsManager_Script::GetCurrentHelmet_Func(int r) const {
  return store().getInt(profileKey(C::RiderKey, r, C::CurrentHelmetKey), 0);
}
void PlayerPrefsManager_Script::SetCurrentHelmet_Func(int r, int h) {
  store().setInt(profileKey(C::RiderKey, r, C::CurrentHelmetKey), h);
}

int PlayerPrefsManager_Script::GetModeUnlocked_Func(int m) const {
  return store().getInt(profileKey(C::ModeKey, m, C::UnlockedKey), 0);
}
void PlayerPrefsManager_Script::SetModeUnlocked_Func(int m) {
  store().setInt(profileKey(C::ModeKey, m, C::UnlockedKey), 1);
}
int PlayerPrefsManager_Script::GetLevelsUnlocked_Func(int m) const {
  return store().getInt(profileKey(C::ModeKey, m, C::UnlockedLevelsKey), 0);
}
void PlayerPrefsManager_Script::SetLevelsUnlocked_Func(int Level_Number, int Mode_Number) {
  // With 5 stored, a call with 3 or 5 writes nothing and a call with 6 stores 6, so replaying an
  // early level cannot lock later ones.
  if (Level_Number > GetLevelsUnlocked_Func(Mode_Number)) {
    store().setInt(profileKey(C::ModeKey, Mode_Number, C::UnlockedLevelsKey), Level_Number);
  }
}

int PlayerPrefsManager_Script::GetCurrentPVPLevel() const {
  // Resumes the level the last PVP race moved on to. A stored value outside the lobby's range
  // is reported and not used (the value itself is left as it is).
  const int stored = store().getInt(C::MultiPlayerLevelKey, 0);
  if (stored >= 0 && stored < kPVPLevelCount) return stored;
  // Nothing is repaired here, so each call logs again until a valid level is stored.
  log().error("Profile key \"" + std::string(C::MultiPlayerLevelKey) + "\" holds " +
              std::to_string(stored) + ", outside the PVP levels 0 to 9; starting at 0");
  return 0;
}

void PlayerPrefsManager_Script::SetCurrentPVPLevel() {
  // The step starts from the level in memory, not the stored one: 3 stores 4, 8 stores 9, and 9
  // wraps to 0.
  if (C::CurrentMultiplayerLevel < kPVPLevelCount - 1) {
    store().setInt(C::MultiPlayerLevelKey, C::CurrentMultiplayerLevel + 1);
  } else {
    C::CurrentMultiplayerLevel = 0;
    store().setInt(C::MultiPlayerLevelKey, 0);
  }
}

int PlayerPrefsManager_Script::GetFirstDayGame() const {
  // The fallback comes from Constants, so that value decides whether a new profile receives the
  // starting grant.
  return store().getInt(C::FirstDayKey, C::DefaultValueForFirstDay);
}
void PlayerPrefsManager_Script::SetFirstDayGame() {
  store().setInt(C::FirstDayKey, 1);
}
float PlayerPrefsManager_Script::GetMusic_Func() const {
  return store().getFloat(C::MusicValueKey, 1.0f);
}
float PlayerPrefsManager_Script::GetSound_Func() const {
  return store().getFloat(C::SoundValueKey, 1.0f);
}
void PlayerPrefsManager_Script::SetSound_Func(float Music_Value, float Sound_Value) {
  // Both volumes are written together, so a caller changing one must pass the current value of the
  // other.
  store().setFloat(C::MusicValueKey, Music_Value);
  store().setFloat(C::SoundValueKey, Sound_Value);
}

}  // namespace dg
