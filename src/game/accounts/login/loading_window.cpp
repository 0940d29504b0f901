#include "game/accounts/login/loading_window.h"
#include "game/ground/localization/localization.h"

REGISTER_COMPONENT(kx_PassvaneLoadingWindow);

void kx_PassvaneLoadingWindow::Describe(engine::Type<kx_PassvaneLoadingWindow>& type) {
    type.Field("content", &kx_PassvaneLoadingWindow::content, engine::Required)
        .Field("middleText", &kx_PassvaneLoadingWindow::middleText, engine::Required)
        .Field("loadingSpinner", &kx_PassvaneLoadingWindow::loadingSpinner, engine::Required)
        .Action("SetActive", &kx_PassvaneLoadingWindow::SetActive);
}

void kx_PassvaneLoadingWindow::StartHideCountdown() {
    loadingSpinner->SetActive(false);
    StartRoutine(CountDown(middleText->text));
}

Routine kx_PassvaneLoadingWindow::CountDown(std::string text) {
    constexpr int Seconds = 10;
    for (int left = Seconds; left > 0; --left) {
        SetText(text + "\n\n\n" + engine::Format(LocalizedText("hidingin"), left));
        co_await engine::Seconds(1);
    }
    SetActive(false);
}
