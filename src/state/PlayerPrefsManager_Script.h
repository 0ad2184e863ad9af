#pragma once
// The game's facade over the persistent profile: currencies, owned bikes with upgrades,
// tyres and liveries, the rider's suits and helmets, the selected bike and rider, unlocked
// modes and levels, volumes, the first-day flag and the PVP level. One instance survives
// scene loads; a later one removes itself. On its first frame it grants the starting
// profile until the first day has ended.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class PlayerPrefsManager_Script : public Behaviour {
 public:
  static inline Ref<PlayerPrefsManager_Script> _Instance;

  void awake() override;
  void start() override;

  // Currencies: the setters add (a purchase passes a negative amount); nothing is clamped.
  int GetPlayerCash_Func() const;
  void SetPlayerCash_Func(int Cash_REV);
  int GetPlayerGems_Func() const;
  void SetPlayerGems_Func(int Gem_REV);
  std::string GetPlayerName_Func() const;
  void SetPlayerName_Func(const std::string& PlayerName_String);

  // Bikes.
  int GetBikeUnlocked_Func(int Bike_Number) const;
  void SetBikeUnlocked_Func(int Bike_Number);
  int GetCurrentBike_Func() const;
  void SetCurrentBike_Func(int Current_Bike);
  int GetBikeUpgrades_Func(int Bike_Number, const std::string& Upgrade_type) const;
  void SetBikeUpgrades_Func(int Bike_Number, const std::string& Upgrade_type, int Upgrade_Number);
  int GetBikeTextureUnlock_Func(int Bike_Number, int Texture_No) const;
  void SetBikeTextureUnlock(int Bike_Number, int Texture_No);
  int GetBikeCurrentTexture(int Bike_Number) const;
  void SetBikeCurrentTexture(int Bike_Number, int Texture_No);
  int GetBikeTireUnlock_Func(int Bike_Number, int Tire_No) const;
  void SetBikeTireUnlock(int Bike_Number, int Tire_No);
  int GetBikeCurrentTire(int Bike_Number) const;
  void SetBikeCurrentTire(int Bike_Number, int Tire_No);

  // Rider.
  int GetCurrentRider_Func() const;
  void SetCurrentRider_Func(int Current_Rider);
  int GetSuitUnlocked_Func(int Current_Rider, int Suit_No) const;
  void SetSuitUnlocked_Func(int Current_Rider, int Suit_No);
  int GetCurrentSuit_Func(int Current_Rider) const;
  void SetCurrentSuit_Func(int Current_Rider, int Suit_No);
  int GetHelmetUnlocked_Func(int Current_Rider, int Helmet_No) const;
  void SetHelmetUnlocked_Func(int Current_Rider, int Helmet_No);
  int GetCurrentHelmet_Func(int Current_Rider) const;
  void SetCurrentHelmet_Func(int Current_Rider, int Current_Helmet);

  // Modes and levels. The level count of a mode only ever rises.
  int GetModeUnlocked_Func(int Mode_Number) const;
  void SetModeUnlocked_Func(int Mode_Number);
  int GetLevelsUnlocked_Func(int Mode_Number) const;
  void SetLevelsUnlocked_Func(int Level_Number, int Mode_Number);

  // PVP: the level index to continue with (0 to 9), and the step to the next after a race.
  int GetCurrentPVPLevel() const;
  void SetCurrentPVPLevel();

  // Settings and flags.
  int GetFirstDayGame() const;
  void SetFirstDayGame();
  float GetMusic_Func() const;
  float GetSound_Func() const;
  void SetSound_Func(float Music_Value, float Sound_Value);

  static constexpr int kPVPLevelCount = 10;

 private:
  void grantStartingProfile();
};

}  // namespace dg
