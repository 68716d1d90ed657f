#pragma once
// Resource names of the bike variant's sounds and templates. Vehicle templates
// are the path followed by the vehicle id ("spees/spee3"), traffic templates
// the path followed by a traffic model number ("AiCars/CarAI12").

#include <string>

#include "bike/catalogue/enums_rk.h"

namespace bike {

struct ResourcePathRk {
  static constexpr char Bugatti_Veyron_Clip[] = "Audio/Engine/BugattiVeyron";
  static constexpr char Gear_Shift_Clip[] = "Audio/GearShift";
  static constexpr char Moca_Clip[] = "Audio/Moca";
  static constexpr char NearMiss_Clip[] = "Audio/NearMiss";
  static constexpr char Brake_Clip[] = "Audio/Skid";
  static constexpr char Crash_Clip[] = "Audio/Crash";
  static constexpr char FuelSpeedUp_Clip[] = "Audio/FuelSpeedUp";
  static constexpr char CarHorn0_Clip[] = "Audio/CarHorn0";
  static constexpr char CarHorn1_Clip[] = "Audio/CarHorn1";
  static constexpr char Bg_Clip[] = "Audio/UI/BGM0";
  static constexpr char Btn_Clip[] = "Audio/UI/ButtonClick";
  static constexpr char ClockTicking_Clip[] = "Audio/UI/ClockTicking";
  static constexpr char CountdownBeep_Clip[] = "Audio/UI/CountdownBeep";
  static constexpr char CountdownGo_Clip[] = "Audio/UI/CountdownGo";
  static constexpr char ResultsJingle_Clip[] = "Audio/UI/ResultsJingle";
  static constexpr char AiCar_Pref[] = "AiCars/CarAI";
  static constexpr char PlayerCar_Pref[] = "Cars/CarOK";
  static constexpr char Playerspee_Pref[] = "spees/spee";
  static constexpr char AddTime_Pref[] = "Props/AddTime";

  // The template of the player's vehicle carId in the given family.
  static std::string PlayerVehicle(GameTypeRk family, int carId);
  static std::string AiCar(int model);
};

// Collision tags of the race objects.
struct TagRk {
  static constexpr char Player[] = "Player";
  static constexpr char AI[] = "AI";
  static constexpr char Wall[] = "Wall";
  static constexpr char AddTime[] = "AddTime";
  static constexpr char Police[] = "Police";
  static constexpr char HideAddTime[] = "HideAddTime";
};

}  // namespace bike
