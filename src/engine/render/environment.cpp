#include "engine/render/environment.h"

#include "engine/render/frame/scenery.h"

namespace engine {

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Field("zenith", &Atmosphere::zenith)
        .Field("horizon", &Atmosphere::horizon)
        .Field("cloudColor", &Atmosphere::cloudColor)
        .Field("clouds", &Atmosphere::clouds)
        .Field("stars", &Atmosphere::stars)
        .Field("skyLight", &Atmosphere::skyLight)
        .Field("groundLight", &Atmosphere::groundLight)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("fogDistance", &Atmosphere::fogDistance);
}

void Environment::Describe(Type<Environment>& type) {
    type.Base<Atmosphere>();
}

REGISTER_COMPONENT(Environment);

void Environment::OnEnable() {
    SystemOf<Scenery>().environments.push_back(this);
}
void Environment::OnDisable() {
    std::erase(SystemOf<Scenery>().environments, this);
}

}  // namespace engine
