/*
 * Holds the identifiers of seven achievement families, each in three tiers, and of one leaderboard
 * as compile-time strings, so that code refers to them by constant and a changed identifier is
 * edited in one place.
 */
#pragma once
// Settings of the car build: the game-service identifiers are issued by the
// service for each release and change without touching the game's code.

namespace car::build {

// The middle tier is spelled "sliver" in the constants' names but "silver" in their values, so a
// text search for one spelling misses the other.
inline constexpr const char* achievement_no_brake__bronze = "CgkIrl_car_no_brake_bronze";
inline constexpr const char* achievement_no_brake__sliver = "CgkIrl_car_no_brake_silver";
inline constexpr const char* achievement_no_brake__gold = "CgkIrl_car_no_brake_gold";
// The values shorten some family names, here to "world", so an identifier cannot be built from its
// constant's name.
inline constexpr const char* achievement_around_the_world__bronze = "CgkIrl_car_world_bronze";
inline constexpr const char* achievement_around_the_world__sliver = "CgkIrl_car_world_silver";
inline constexpr const char* achievement_around_the_world__gold = "CgkIrl_car_world_gold";
inline constexpr const char* achievement_the_champion__bronze = "CgkIrl_car_champion_bronze";
inline constexpr const char* achievement_the_champion__sliver = "CgkIrl_car_champion_silver";
inline constexpr const char* achievement_the_champion__gold = "CgkIrl_car_champion_gold";
inline constexpr const char* achievement_on_fire__bronze = "CgkIrl_car_on_fire_bronze";
inline constexpr const char* achievement_on_fire__sliver = "CgkIrl_car_on_fire_silver";
inline constexpr const char* achievement_on_fire__gold = "CgkIrl_car_on_fire_gold";
inline constexpr const char* achievement_coffee_break__bronze = "CgkIrl_car_coffee_bronze";
inline constexpr const char* achievement_coffee_break__sliver = "CgkIrl_car_coffee_silver";
inline constexpr const char* achievement_coffee_break__gold = "CgkIrl_car_coffee_gold";
inline constexpr const char* achievement_undeath__bronze = "CgkIrl_car_undeath_bronze";
inline constexpr const char* achievement_undeath__sliver = "CgkIrl_car_undeath_silver";
inline constexpr const char* achievement_undeath__gold = "CgkIrl_car_undeath_gold";
inline constexpr const char* achievement_richie_rich__bronze = "CgkIrl_car_richie_bronze";
inline constexpr const char* achievement_richie_rich__sliver = "CgkIrl_car_richie_silver";
inline constexpr const char* achievement_richie_rich__gold = "CgkIrl_car_richie_gold";

// It has the same type as the achievement identifiers, so the compiler does not notice when one is
// passed in place of the other.
inline constexpr const char* leaderboard_high_score = "CgkIrl_car_lead_high_score";

}  // namespace car::build
