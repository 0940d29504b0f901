#pragma once

#include "game/prelude.h"

/// The asset "LevelDetails", through which the waiting room tells the custom-level scene which level to build.
class LevelDetails : public engine::Asset {
public:
    static void Describe(engine::Type<LevelDetails>& type);
    static AssetRef<LevelDetails> Instance();

    /// The base name of the level's files.
    std::string LevelName;
    /// The folder of the installed package.
    std::string ModPath;
};
