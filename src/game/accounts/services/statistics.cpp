#include "engine/ui/text.h"
#include "game/accounts/session/data_base_utils.h"
#include "online/accounts/web_request.h"

/// Shows the account server's four public figures.
class kx_DataBaseStatictics : public engine::Component {
public:
    static void Describe(engine::Type<kx_DataBaseStatictics>& type);

    Ref<engine::Text> PlayersCountText, LastPlayersCountText, BanPlayersCountText, GamePlayTimeText;

private:
    void OnStart() override { StartRoutine(Fetch()); }
    Routine Fetch();
};

/// Does nothing: the server sets its own database up.
class kx_DataBaseCreator : public engine::Component {};

REGISTER_COMPONENT(kx_DataBaseStatictics);
REGISTER_COMPONENT(kx_DataBaseCreator);

void kx_DataBaseStatictics::Describe(engine::Type<kx_DataBaseStatictics>& type) {
    type.Field("PlayersCountText", &kx_DataBaseStatictics::PlayersCountText, engine::Required)
        .Field("LastPlayersCountText", &kx_DataBaseStatictics::LastPlayersCountText, engine::Required)
        .Field("BanPlayersCountText", &kx_DataBaseStatictics::BanPlayersCountText, engine::Required)
        .Field("GamePlayTimeText", &kx_DataBaseStatictics::GamePlayTimeText, engine::Required);
}

Routine kx_DataBaseStatictics::Fetch() {
    online::AccountRequest request(online::AccountRequest::Script::RequestUser, {{"type", "3"}});
    co_await request.Post();
    const auto figures = request.Record<wire::ServerFigures>();
    if (!figures) co_return request.LogRefusal();
    PlayersCountText->text = figures->players;
    LastPlayersCountText->text = figures->recentPlayers;
    BanPlayersCountText->text = figures->bannedPlayers;
    GamePlayTimeText->text =
        kx_DataBaseUtils::TimeFormat(static_cast<float>(kx_DataBaseUtils::ToInt(figures->playTime)));
}
