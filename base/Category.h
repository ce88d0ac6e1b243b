#pragma once
// In the order of the settings file's sections and of the changer's work.

#include <array>

enum class Category { StartSound, ExitSound, ScreenSaver, Wallpaper };

inline constexpr int CategoryCount = 4;
inline constexpr std::array<Category, CategoryCount> AllCategories = {
    Category::StartSound, Category::ExitSound, Category::ScreenSaver, Category::Wallpaper};

// Candidates per category: the slot lines of each settings file section.
inline constexpr int MaxEntries = 5;

constexpr int IndexOf(Category category) { return static_cast<int>(category); }
