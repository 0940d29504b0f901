#pragma once

#include "game/ground/localization/localization.h"

namespace engine {
class Choice;
class Text;
}  // namespace engine

/// Keeps the label, or the options of the drop-down or selector, on its object in the chosen language.
/// `kx_LocalizationUI: resume` is short for a label with that key.
class kx_LocalizationUI : public engine::Component {
public:
    NAMED_MEMBER_ENUM(UIType, Text, DropDown, RichText);
    /// The values of `StringCase`.
    enum Case { AsStored, Upper, Lower, Capitalized };

    static void Describe(engine::Type<kx_LocalizationUI>& type);

    void Localize();
    void OnChangeLanguage(const kx_Localization::Texts&) { Localize(); }
    void LocalizedText();
    void LocalizedDropdown();

    std::string StringID;
    List<std::string> StringIDs;
    std::string ExtraString;
    UIType m_UIType = UIType::Text;
    int StringCase = AsStored;
    bool Plural = false;
    /// Appends `ExtraString`.
    bool Extra = false;
    /// Appends "(required)".
    bool Required = false;
    /// Taken from this object when not set.
    Ref<engine::Text> m_Text, m_TextMesh;
    Ref<engine::Choice> m_Dropdown;

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<engine::Text>& Label() { return m_UIType == UIType::RichText ? m_TextMesh : m_Text; }
    std::string WithCase(const std::string& text) const;

    AssetRef<kx_Localization> localization_;
    /// The language in which the label was last set.
    std::optional<int> localizedId_;
};
