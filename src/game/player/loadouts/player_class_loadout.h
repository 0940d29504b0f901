#pragma once

#include "game/prelude.h"

/// The ids of the four weapons that one class carries.
class kx_PlayerClassLoadout : public engine::Asset {
public:
    static void Describe(engine::Type<kx_PlayerClassLoadout>& type);

    /// Reads "7&1&2&5". A bad text logs an error and gives false; the ids before the fault are kept.
    bool FromString(std::string_view str);
    /// Reads one of several such texts joined by commas.
    bool FromString(std::string_view str, int slot);
    std::string ToString() const;

    int Primary = 0;
    int Secondary = 1;
    /// The knife.
    int Perks = 2;
    /// The grenade.
    int Letal = 3;
};
