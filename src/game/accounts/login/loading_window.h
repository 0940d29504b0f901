#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

/// The login scene's notice window.
class kx_PassvaneLoadingWindow : public engine::Component {
public:
    static void Describe(engine::Type<kx_PassvaneLoadingWindow>& type);
    static Ref<kx_PassvaneLoadingWindow> Instance() { return engine::Singleton<kx_PassvaneLoadingWindow>(); }

    void SetActive(bool active) { content->SetActive(active); }
    void SetText(const std::string& text) { middleText->text = text; }
    bool isShowing() const { return content->ActiveInHierarchy(); }
    /// Counts ten seconds down under the text and then hides.
    void StartHideCountdown();

    Ref<Object> content, loadingSpinner;
    Ref<engine::Text> middleText;

private:
    Routine CountDown(std::string text);
};
