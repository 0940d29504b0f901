/*
 * Runs requests in the background and completes them on the main thread. Get, Post, Download and
 * the others wrap their work in a function for Start, which returns a handle at once. Handle,
 * worker and completion step share one State: the worker touches only its atomic members and
 * leaves the response in a separate object, which the completion step moves into State before it
 * calls the callbacks.
 */
#include "online/http/http.h"

#include <fmt/core.h>

#include "engine/platform/files.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"
#include "online/http/transfer.h"

namespace online {

engine::Wait HttpRequest::Finished() const {
    // Holds the State itself, so the wait still works after the handle has been dropped.
    return engine::Until([state = state_] { return state->done; });
}

const HttpRequest& HttpRequest::Then(const engine::Entity& owner,
                                     std::function<void(const HttpResponse&)> callback) const {
    // Keeps only the owner's Life, which is asked when the answer is there and not when the
    // callback is registered.
    return Then([life = owner.Life(), callback = std::move(callback)](const HttpResponse& response) {
        if (life.Alive()) callback(response);
    });
}

const HttpRequest& HttpRequest::Then(std::function<void(const HttpResponse&)> callback) const {
    // Neither `done` nor the list of callbacks is atomic, so this belongs on the main thread.
    if (state_->done) {
        callback(state_->response);
    } else {
        state_->callbacks.push_back(std::move(callback));
    }
    return *this;
}

HttpRequest Http::Start(std::function<HttpResponse(HttpRequest::State&)> work) {
    HttpRequest request;
    // The background thread never writes what the main thread may be reading.
    const auto result = std::make_shared<HttpResponse>();
    engine::RunInBackground([state = request.state_, result, work = std::move(work)] { *result = work(*state); },
                            [state = request.state_, result] {
                                state->response = std::move(*result);
                                state->progress = 1.0f;
                                // Set before the callbacks run, so one that calls Then on the same
                                // request is answered at once.
                                state->done = true;
                                // Taking the list out of State also lets go of handles that
                                // callbacks have captured; otherwise State and callback would keep
                                // each other alive.
                                for (const auto& callback : std::exchange(state->callbacks, {})) {
                                    engine::Guarded("an HTTP callback", [&] { callback(state->response); });
                                }
                            });
    return request;
}

HttpRequest Http::Start(Transfer transfer) {
    return Start([transfer = std::move(transfer)](HttpRequest::State& state) mutable {
        // The reference stays valid because the background function also holds the shared State.
        // Returning false aborts the transfer, which is how Cancel takes effect.
        transfer.onProgress = [&state](float progress) {
            state.progress = progress;
            return !state.cancelled;
        };
        return transfer.Perform();
    });
}

HttpRequest Http::Get(std::string url, HttpOptions options) {
    return Start(Transfer{std::move(url), std::move(options)});
}

HttpRequest Http::PostForm(std::string url, const HttpFields& fields, HttpOptions options) {
    std::string body;
    // The fields a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return Post(std::move(url), "application/x-www-form-urlencoded", std::move(body), std::move(options));
}

HttpRequest Http::Post(std::string url, std::string contentType, std::string body, HttpOptions options) {
    options.headers.emplace_back("Content-Type", std::move(contentType));
    return Start(Transfer{std::move(url), std::move(options), std::move(body)});
}

HttpRequest Http::Download(std::string url, std::filesystem::path file, HttpOptions options) {
    return Start(Transfer{.url = std::move(url), .options = std::move(options), .file = std::move(file)});
}

HttpRequest Http::ReadLocalFile(std::filesystem::path file) {
    // Does not go through Transfer, so Cancel has no effect here. A failed read leaves the status
    // at 0 and thus counts as a connection error.
    return Start([file = std::move(file)](HttpRequest::State&) -> HttpResponse {
        constexpr int kStatusOk = 200;
        if (std::optional<std::string> content = engine::ReadFile(file)) return {kStatusOk, std::move(*content)};
        return {.error = fmt::format("'{}' cannot be read.", file.string())};
    });
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9".
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace online
