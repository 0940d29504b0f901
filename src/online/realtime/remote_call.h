#pragma once

#include <functional>
#include <tuple>

#include "engine/assets/type.h"
#include "online/realtime/types.h"

namespace online {

/// What `Type::Call` stores for a method.
struct CallHandler {
    From from;
    /// False, with nothing called, when the arguments do not fit the method.
    std::function<bool(engine::Component&, const wire::Array&, const MessageInfo&)> invoke;
    /// For each parameter, whether a value fits it; null for the MessageInfo.
    std::vector<bool (*)(const wire::Value&)> parameters;
};

namespace detail {

/// A MessageInfo takes no argument, so it must be the last parameter.
template <class Parameter>
std::optional<Parameter> ReadArgument(const wire::Array& arguments, std::size_t index, const MessageInfo& info) {
    if constexpr (std::is_same_v<Parameter, MessageInfo>) {
        return info;
    } else {
        std::optional<Parameter> argument = arguments[index].template To<Parameter>();
        if constexpr (engine::NamedEnum<Parameter>) {
            if (argument && !engine::ParseEnum<Parameter>(engine::EnumName(*argument))) return std::nullopt;
        }
        return argument;
    }
}

/// The argument; a default value, with `fits` turned false, when there is none that fits.
template <class Parameter>
Parameter TakeArgument(const wire::Array& arguments, std::size_t index, const MessageInfo& info, bool& fits) {
    std::optional<Parameter> argument = ReadArgument<Parameter>(arguments, index, info);
    fits = fits && argument.has_value();
    return argument ? std::move(*argument) : Parameter{};
}

template <class Parameter>
constexpr bool (*FitTest())(const wire::Value&) {
    if constexpr (std::is_same_v<Parameter, MessageInfo>) {
        return nullptr;
    } else {
        return [](const wire::Value& value) { return ReadArgument<Parameter>({value}, 0, {}).has_value(); };
    }
}

template <class... Parameters, class Function, std::size_t... Indices>
bool CallWith(Function function, const wire::Array& arguments, [[maybe_unused]] const MessageInfo& info,
              std::index_sequence<Indices...>) {
    if (arguments.size() != (std::size_t{!std::is_same_v<Parameters, MessageInfo>} + ... + 0)) return false;
    bool fits = true;
    // Plain values rather than optionals, whose contents the compiler takes for possibly unset.
    [[maybe_unused]] std::tuple<Parameters...> read{TakeArgument<Parameters>(arguments, Indices, info, fits)...};
    if (!fits) return false;
    function(std::get<Indices>(read)...);
    return true;
}

}  // namespace detail

/// Behind `type.Call("RpcOpen", &Door::RpcOpen, online::From::Anyone)`. The parameters may be any types that a
/// wire::Value holds, enums and Players, and last of all a MessageInfo. A call whose arguments do not fit, or whose
/// sender the rule forbids, is dropped with a warning. A method that returns a Routine is started.
template <class T, class Result, class Class, class... Parameters>
void RegisterCall(engine::Type<T>& type, const char* name, Result (Class::*method)(Parameters...), From from) {
    const auto invoke = [method](engine::Component& target, const wire::Array& arguments, const MessageInfo& info) {
        const auto call = [&](auto&... values) {
            if constexpr (std::is_same_v<Result, engine::Routine>) {
                target.StartRoutine((static_cast<T&>(target).*method)(values...));
            } else {
                (static_cast<T&>(target).*method)(values...);
            }
        };
        return detail::CallWith<std::decay_t<Parameters>...>(call, arguments, info,
                                                             std::index_sequence_for<Parameters...>());
    };
    type.Info().calls[name] = CallHandler{from, invoke, {detail::FitTest<std::decay_t<Parameters>>()...}};
}

}  // namespace online
