/*
 * Fills a label or a drop-down with localized texts and refills it on each language change while
 * the component is enabled. OnEnable finds the target, subscribes and catches up on a change
 * missed while disabled; OnDisable unsubscribes. Both the event and the catch-up go through
 * Localize, which picks the path by m_UIType.
 */
#include "game/ground/localization/localization_ui.h"

#include "engine/ui/choice.h"
#include "engine/ui/text.h"

void kx_LocalizationUI::Describe(engine::Type<kx_LocalizationUI>& type) {
    type.Field("StringID", &kx_LocalizationUI::StringID)
        .Field("StringIDs", &kx_LocalizationUI::StringIDs)
        .Field("ExtraString", &kx_LocalizationUI::ExtraString)
        .Field("m_UIType", &kx_LocalizationUI::m_UIType)
        .Field("StringCase", &kx_LocalizationUI::StringCase)
        .Field("Plural", &kx_LocalizationUI::Plural)
        .Field("Extra", &kx_LocalizationUI::Extra)
        .Field("Required", &kx_LocalizationUI::Required)
        .Field("m_Text", &kx_LocalizationUI::m_Text)
        .Field("m_TextMesh", &kx_LocalizationUI::m_TextMesh)
        .Field("m_Dropdown", &kx_LocalizationUI::m_Dropdown)
        .MainField("StringID");
}

void kx_LocalizationUI::OnEnable() {
    if (m_UIType == UIType::DropDown) {
        if (!m_Dropdown) m_Dropdown = GetComponent<engine::Choice>();
    } else if (!Label()) {
        // Label returns a reference, so this fills m_TextMesh for RichText and m_Text otherwise.
        Label() = GetComponent<engine::Text>();
    }
    // Kept as a member, so that OnDisable unsubscribes from the same asset.
    localization_ = kx_Localization::Instance();
    localization_->OnLanguageChange.Add(this, &kx_LocalizationUI::OnChangeLanguage);
    // An empty localizedId_ differs from every id, so the first enabling always localizes. A label
    // is then skipped until the language changes; a drop-down never sets the id and is refilled at
    // each enabling.
    if (localizedId_ != localization_->CurrentLanguageID) Localize();
}

void kx_LocalizationUI::OnDisable() {
    // No reference is held before the first OnEnable, hence the check.
    if (localization_) localization_->OnLanguageChange.RemoveAll(this);
}

void kx_LocalizationUI::Localize() {
    if (m_UIType == UIType::DropDown) {
        LocalizedDropdown();
    } else {
        // Calls the member, which hides the global function of the same name within this class.
        LocalizedText();
    }
}

void kx_LocalizationUI::LocalizedText() {
    const auto localization = kx_Localization::Instance();
    // The parts are joined in a fixed order and the case is applied last, to the whole. "Weapon"
    // with the plural "s", the extra ":" and the required mark gives "Weapons: (required)", or
    // "WEAPONS: (REQUIRED)" with Upper.
    std::string text = Plural ? localization->GetTextPlural(StringID) : localization->GetText(StringID);
    if (Extra) text += ExtraString;
    if (Required) text += " (" + engine::ToLower(localization->GetText("required")) + ")";
    Label()->text = WithCase(text);
    localizedId_ = localization->CurrentLanguageID;
}

void kx_LocalizationUI::LocalizedDropdown() {
    List<std::string> options;
    // Options follow the order of StringIDs, so a picked position means the same key in every
    // language.
    for (const std::string& key : StringIDs) options.Add(WithCase(kx_Localization::Instance()->GetText(key)));
    m_Dropdown->SetOptions(std::move(options));
}

std::string kx_LocalizationUI::WithCase(const std::string& text) const {
    switch (StringCase) {
        case Upper:
            return engine::ToUpper(text);
        case Lower:
            return engine::ToLower(text);
        case Capitalized:
            // Lowers everything after the first character, so "TEAM Deathmatch" becomes "Team
            // deathmatch".
            return engine::ToUpper(engine::Substring(text, 0, 1)) + engine::ToLower(engine::Substring(text, 1));
        // StringCase is a plain int, so AsStored and any value outside the enum end here.
        default:
            return text;
    }
}

REGISTER_COMPONENT(kx_LocalizationUI);
