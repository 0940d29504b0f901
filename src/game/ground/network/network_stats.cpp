/*
 * Shows ping and traffic on screen. OnStart lets one instance live on across scenes and removes
 * any other. If traffic logging is on, a repeating LogStats turns the network's running totals
 * into two flows, one for each direction, and OnGui draws whatever the last sample left there.
 * Until the first sample the flows show zeros.
 */
#include "game/ground/network/network_stats.h"

#include "engine/ui/gui.h"
#include "game/ground/settings/game_data.h"

using online::Network;

namespace {

constexpr std::array SizeSuffixes = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
constexpr float LineHeight = 18.0f;
constexpr float FontSize = 12.0f;

}  // namespace

void kx_RealtimeNetworkStats::Describe(engine::Type<kx_RealtimeNetworkStats>& type) {
    type.Field("UpdateRate", &kx_RealtimeNetworkStats::UpdateRate)
        .Field("m_LogType", &kx_RealtimeNetworkStats::m_LogType)
        .Field("LogTrafficStats", &kx_RealtimeNetworkStats::LogTrafficStats)
        .Field("m_GUIArea", &kx_RealtimeNetworkStats::m_GUIArea)
        .Field("ArrowIcon", &kx_RealtimeNetworkStats::ArrowIcon)
        .Field("ArrowIconUp", &kx_RealtimeNetworkStats::ArrowIconUp);
}

void kx_RealtimeNetworkStats::OnStart() {
    // This instance is not initialized yet, so the search cannot find itself, only an earlier
    // overlay that passed the check below.
    const bool anotherRuns =
        engine::FindAll<kx_RealtimeNetworkStats>().Exists([](auto other) { return other->isInitialized_; });
    if (!kx_GameData::Instance()->ShowNetworkStats || anotherRuns) return engine::Destroy(Self());

    Network::AddCallbackTarget(*this);
    // Detached from its parent first, so that the overlay does not share the fate of an object
    // that belongs to the scene.
    Self().SetParent({});
    engine::KeepAcrossScenes(Self());
    isInitialized_ = true;
    // The connection may have been made before the callback target was added, in which case no
    // callback would start the sampling.
    if (Network::IsConnected()) OnConnected();
}

void kx_RealtimeNetworkStats::OnConnected() {
    if (!LogTrafficStats) return;
    const auto interval = static_cast<float>(UpdateRate);
    // Runs again on each reconnect; without this a second repetition would sample alongside the
    // first.
    CancelInvoke();
    InvokeRepeating("LogStats", interval, interval, &kx_RealtimeNetworkStats::LogStats);
}

void kx_RealtimeNetworkStats::LogStats() {
    // The flag may be switched off while the repetition is running.
    if (!LogTrafficStats) return;
    const online::Traffic traffic = Network::TrafficTotals();
    down_.Sample(traffic.bytesIn, traffic.packetsIn, traffic.messagesIn, UpdateRate);
    up_.Sample(traffic.bytesOut, traffic.packetsOut, traffic.messagesOut, UpdateRate);
    if (m_LogType == LogType::Full) Log::Info("In: {}. Out: {}.", down_.Text(), up_.Text());
}

void kx_RealtimeNetworkStats::Flow::Sample(std::int64_t newBytes, std::int64_t newPackages, std::int64_t newCalls,
                                           int seconds) {
    // Guards the divisions below against an UpdateRate of 0.
    seconds = std::max(seconds, 1);
    // The exchange stores the new total and hands back the old one. Going from 100 to 350 packages
    // in 5 seconds gives 50 per second; whole-number division drops the rest. The first sample
    // measures from zero.
    packagesPerSecond = (newPackages - std::exchange(packages, newPackages)) / seconds;
    callsPerSecond = (newCalls - std::exchange(calls, newCalls)) / seconds;
    bytes = newBytes;
}

std::string kx_RealtimeNetworkStats::Flow::Text() const {
    // Totals come first with the rate in brackets, such as "350(50) Packages"; bytes have a total
    // only.
    return engine::Join({SizeSuffix(bytes), engine::Format("{0}({1}) Packages", packages, packagesPerSecond),
                         engine::Format("{0}({1}) Calls", calls, callsPerSecond)},
                        "  ");
}

void kx_RealtimeNetworkStats::OnGui() {
    // An instance that is being removed never gets this flag, so it draws nothing.
    if (!isInitialized_) return;
    const float scale = engine::Gui::Scale();
    const float height = LineHeight * scale;
    engine::TextLook look = engine::Gui::LabelLook(FontSize);
    look.align = engine::Alignment::Left;

    // The configured area is scaled like the text; its height is not used, since each line has its
    // own.
    engine::Rect line{m_GUIArea.x * scale, m_GUIArea.y * scale, m_GUIArea.width * scale, height};
    engine::Gui::Label(line, engine::Format("Ping: {0}", Network::Ping()), engine::Colors::White, look);
    for (const auto& [icon, flow] : {std::pair(ArrowIcon, down_), std::pair(ArrowIconUp, up_)}) {
        // Moves down before drawing, because the first line already holds the ping.
        line.y += height;
        // The icon is a square as high as the line, and the text starts at its right edge.
        engine::Gui::DrawTexture({line.x, line.y, height, height}, icon);
        engine::Gui::Label({line.x + height, line.y, line.width - height, height}, flow.Text(), engine::Colors::White,
                           look);
    }
}

std::string kx_RealtimeNetworkStats::SizeSuffix(std::int64_t value, int decimalPlaces) {
    // The sign is split off, so that the loop deals with magnitudes: -2048 gives "-2.0 KB".
    if (value < 0) return "-" + SizeSuffix(-value, decimalPlaces);
    constexpr double Step = 1024.0, FourDigits = 1000.0;
    const double precision = std::pow(10.0, decimalPlaces);

    auto number = static_cast<double>(value);
    std::size_t suffix = 0;
    // Tests the number as it will be rounded, so that four digits never appear before the point.
    // With one decimal, 1023960 bytes are 999.96 KB, which would show as 1000.0, so the result is
    // "1.0 MB". Dividing by 1024 but switching at 1000 also makes 1000 bytes "1.0 KB". The largest
    // 64-bit value stops at EB, well within the list of suffixes.
    while (std::nearbyint(number * precision) / precision >= FourDigits) {
        number /= Step;
        ++suffix;
    }
    return engine::ToString(number, "N" + std::to_string(decimalPlaces)) + " " + SizeSuffixes[suffix];
}

REGISTER_COMPONENT(kx_RealtimeNetworkStats);
