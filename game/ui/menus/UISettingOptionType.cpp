/*
 * Registers the option type enum during static initialisation, pairing each name with the number
 * of its enumerator.
 */
#include "game/ui/menus/UISettingOptionType.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool optionTypeRegistered =
    platform::RegisterEnum<Vorta::UISettingOptionType>(
        "Vorta.UISettingOptionType",
        {{"Music", 0}, {"Sound", 1}, {"Notifications", 2}, {"ParentalControl", 3}});

}  // namespace
