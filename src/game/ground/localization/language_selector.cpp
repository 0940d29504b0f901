/*
 * Connects a drop-down to the localization asset: creation applies the stored language and fills
 * the list, and a later pick goes to SetLanguage, which stores it and tells the listeners.
 */
#include "game/ground/localization/language_selector.h"

#include "engine/ui/choice.h"
#include "game/ground/localization/localization.h"

void kx_LanguageSelector::Describe(engine::Type<kx_LanguageSelector>& type) {
    type.Field("m_Dropdown", &kx_LanguageSelector::m_Dropdown).Action("OnChange", &kx_LanguageSelector::OnChange);
}

void kx_LanguageSelector::OnCreate() {
    const auto localization = kx_Localization::Instance();
    // Comes before the check for a drop-down, so that the stored language is applied even without
    // one.
    const int stored = localization->LoadStoreLanguage(true);
    if (!m_Dropdown) return;

    List<std::string> names;
    // Options keep the order of Languages, because OnChange passes the picked position on as the
    // language id.
    for (const auto& language : localization->Languages) names.Add(engine::ToUpper(language.Text->LanguageName));
    m_Dropdown->SetOptions(std::move(names));
    m_Dropdown->SetValueWithoutNotify(stored);
}

void kx_LanguageSelector::OnChange(int id) {
    kx_Localization::Instance()->SetLanguage(id);
}

REGISTER_COMPONENT(kx_LanguageSelector);
