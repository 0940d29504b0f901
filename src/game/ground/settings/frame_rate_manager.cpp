/*
 * Applies the stored frame-rate choice when the component is created and again at each change. The
 * preference holds an index into the settings' list of rates, not a rate, so reordering that list
 * changes what a stored choice means.
 */
#include "game/ground/settings/frame_rate_manager.h"

#include "engine/ui/choice.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"

namespace {

using Setting = PropertiesKeys::UserSettings;
// Takes the place of the list's 0, which stands for unlimited.
constexpr int HighestFrameRate = 300;

const List<int>& FrameRates() {
    return kx_GameData::Instance()->_userDefaults[Setting::FrameRateOptions].IntValues;
}

}  // namespace

void kx_FrameRateManager::Describe(engine::Type<kx_FrameRateManager>& type) {
    type.Field("optionDropdown", &kx_FrameRateManager::optionDropdown)
        .Action("OnChange", &kx_FrameRateManager::OnChange);
}

void kx_FrameRateManager::OnCreate() {
    int option = PropertiesKeys::GetInt(Setting::DefaultFrameRate);
    // The stored index may not fit the list, for instance after options were removed; the default
    // index is then used and stored.
    if (!FrameRates().HasIndex(option)) {
        option = kx_GameData::Instance()->_userDefaults[Setting::DefaultFrameRate].DefaultInt;
    }
    if (optionDropdown) {
        List<std::string> labels;
        for (const int rate : FrameRates())
            labels.Add(rate == 0 ? engine::ToUpper(LocalizedText("unlimited")) : std::to_string(rate));
        optionDropdown->SetOptions(std::move(labels));
        // Set without notice, so that the choice is applied once, by the call below, which also
        // serves when there is no dropdown.
        optionDropdown->SetValueWithoutNotify(option);
    }
    OnChange(option);
}

// The index must be within the list. With rates 30, 60 and 0, option 2 sets 300 and stores 2.
void kx_FrameRateManager::OnChange(int option) {
    const int rate = FrameRates()[option];
    Time::SetTargetFrameRate(rate == 0 ? HighestFrameRate : rate);
    PropertiesKeys::SetIntPrefs(PropertiesKeys::GetKey(Setting::DefaultFrameRate), option);
}

REGISTER_COMPONENT(kx_FrameRateManager);
