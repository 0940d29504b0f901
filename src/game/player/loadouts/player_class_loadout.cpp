/*
 * Converts a loadout between its four ids and the text that stores them. The overload with a slot
 * cuts one entry out of a comma-separated list and leaves its parsing to the other.
 */
#include "game/player/loadouts/player_class_loadout.h"

void kx_PlayerClassLoadout::Describe(engine::Type<kx_PlayerClassLoadout>& type) {
    type.Field("Primary", &kx_PlayerClassLoadout::Primary)
        .Field("Secondary", &kx_PlayerClassLoadout::Secondary)
        .Field("Perks", &kx_PlayerClassLoadout::Perks)
        .Field("Letal", &kx_PlayerClassLoadout::Letal);
}

bool kx_PlayerClassLoadout::FromString(std::string_view str) {
    const List<std::string> parts = engine::Split(str, '&');
    int next = 0;
    // The order of the fields must match ToString: "7&1&2&5" gives Primary 7, Secondary 1, Perks 2
    // and Letal 5. With "7&x&2&5" Primary is already 7 when the parse stops. A fifth part is
    // ignored.
    for (int* field : {&Primary, &Secondary, &Perks, &Letal}) {
        const std::optional<int> id = parts.HasIndex(next) ? engine::ParseInt(parts[next++]) : std::nullopt;
        if (!id) {
            Log::Error("The loadout '{}' is not four weapon ids", str);
            return false;
        }
        *field = *id;
    }
    return true;
}

bool kx_PlayerClassLoadout::FromString(std::string_view str, int slot) {
    const List<std::string> loadouts = engine::Split(str, ',');
    if (loadouts.HasIndex(slot)) return FromString(loadouts[slot]);
    Log::Error("The loadouts '{}' have no entry {}", str, slot);
    return false;
}

std::string kx_PlayerClassLoadout::ToString() const {
    return engine::Format("{0}&{1}&{2}&{3}", Primary, Secondary, Perks, Letal);
}

REGISTER_ASSET(kx_PlayerClassLoadout);
