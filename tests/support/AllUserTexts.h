#pragma once
// Every table of texts the programs show, for the checks that read them all.

#include <initializer_list>
#include <utility>

#include "base/UserTexts.h"
#include "changer/ChangerTexts.h"
#include "common/SettingsTexts.h"
#include "editor/EditorTexts.h"
#include "ui/UiTexts.h"

// Calls each(row) for every row of every table, in the order the programs' layers stand.
template <typename Each> void ForEachUserText(Each each) {
    using UserText::Row;
    auto all = [&](const auto& rows) {
        for (const Row& row : rows) each(row);
    };
    all(UserText::SharedRows);
    all(UserText::SettingsFileRows);
    all(UserText::UiRows);
    all(UserText::ChangerRows);
    all(UserText::EditorRows);
}
