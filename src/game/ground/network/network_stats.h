#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"
#include "online/realtime/network_behaviour.h"

/// An overlay of ping and traffic, one for the run. It removes itself unless the settings ask for it.
class kx_RealtimeNetworkStats : public engine::Component, public online::Callbacks {
public:
    /// Full also writes every sample to the log.
    NAMED_MEMBER_ENUM(LogType, Full, Resume);

    static void Describe(engine::Type<kx_RealtimeNetworkStats>& type);
    /// "2.0 KB".
    static std::string SizeSuffix(std::int64_t value, int decimalPlaces = 1);

    /// Takes a sample.
    void LogStats();
    void OnConnected() override;

    /// Seconds between samples.
    int UpdateRate = 5;
    LogType m_LogType = LogType::Resume;
    bool LogTrafficStats = false;
    engine::Rect m_GUIArea{25, 10, 300, 500};
    AssetRef<engine::Sprite> ArrowIcon, ArrowIconUp;

private:
    /// The totals of one direction.
    struct Flow {
        std::int64_t bytes = 0, packages = 0, calls = 0;
        std::int64_t packagesPerSecond = 0, callsPerSecond = 0;

        void Sample(std::int64_t newBytes, std::int64_t newPackages, std::int64_t newCalls, int seconds);
        std::string Text() const;
    };

    void OnStart() override;
    void OnGui() override;

    Flow down_, up_;
    bool isInitialized_ = false;
};
