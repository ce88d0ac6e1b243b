#pragma once
// The four kinds of candidate, in the order of the settings file's
// sections and of the changer's work.

#include <array>

enum class Category { StartSound, ExitSound, ScreenSaver, Wallpaper };

inline constexpr int CategoryCount = 4;
inline constexpr std::array<Category, CategoryCount> AllCategories = {
    Category::StartSound, Category::ExitSound, Category::ScreenSaver, Category::Wallpaper};

// The most candidates of one category; the file has this many slot lines per section.
inline constexpr int MaxEntries = 5;

constexpr int IndexOf(Category category) { return static_cast<int>(category); }
