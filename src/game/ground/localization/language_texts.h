#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace Brenmor::Localization {

/// The texts of one language. Every language lists the same keys in the same order.
class kx_LanguageTexts : public engine::Asset {
public:
    /// Written in content as `key: text`.
    struct TextData {
        static TextData FromNode(const engine::Node& node);

        std::string StringID;
        std::string Text;
    };

    static void Describe(engine::Type<kx_LanguageTexts>& type);
    /// Refuses a table that lists a key twice.
    void OnLoaded() override;
    /// Writes every text to the log.
    void PrintText() const;

    std::string LanguageName;
    /// Appended to make a plural.
    std::string PlurarLetter = "s";
    AssetRef<engine::Sprite> LanguageIcon;
    List<TextData> Data;
};

struct kx_LanguageInfo {
    static void Describe(engine::Type<kx_LanguageInfo>& type);

    std::string LanguageName;
    AssetRef<kx_LanguageTexts> Text;
};

}  // namespace Brenmor::Localization
