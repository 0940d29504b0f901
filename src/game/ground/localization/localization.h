#pragma once

#include <map>

#include "game/ground/localization/language_texts.h"

/// The asset "Localization": texts by key or by position in the language that the player chose.
class kx_Localization : public engine::Asset {
public:
    using LanguageInfo = Brenmor::Localization::kx_LanguageInfo;
    using Texts = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* LANGUAGEKEY = "krta.settings.language";

    static void Describe(engine::Type<kx_Localization>& type);
    static AssetRef<kx_Localization> Instance();

    const LanguageInfo& GetCurrentLanguage() const { return Languages[CurrentLanguageID]; }
    /// Takes over the stored choice, or language 0 when that is not on offer. `apply` also switches to it.
    int LoadStoreLanguage(bool apply = true);
    /// An unknown id changes nothing.
    void SetLanguage(int id);

    /// An unknown key is returned as it is, and logged as an error: it is a misspelling in code or content.
    std::string GetText(std::string_view key);
    /// For keys that may well be missing, such as the optional name of a key on the keyboard: nothing is logged.
    std::optional<std::string> FindText(std::string_view key);
    /// Positions count from 1.
    std::string GetText(int index) const;
    std::string GetTextPlural(std::string_view key);
    std::string GetTextPlural(int keyId) const;
    List<std::string> GetTextArray(const std::vector<int>& keyIds) const;
    List<std::string> GetIdsList() const;

    /// Wraps a key so that each receiver of the text can show it in his own language.
    static std::string AsCommand(std::string_view source);
    /// Replaces the first such tag, wherever it occurs, and says whether there was one.
    bool ParseCommad(std::string& text);
    /// Appends a key to every language; false when it exists.
    bool AddText(const std::string& key, const std::string& defaultText);

    LanguageInfo DefaultLanguage;
    List<LanguageInfo> Languages;
    int CurrentLanguageID = 0;
    Event<const Texts&> OnLanguageChange;

private:
    Texts cachedText_;
};

/// The text of a key in the language that the player chose; short for the asset's `GetText`.
std::string LocalizedText(std::string_view key);
