#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/accounts/keystile_data_base.h"
#include "online/http/http.h"
#include "wire/account_replies.h"
#include "wire/form.h"

namespace online {

/// One request to an account script, kept in the routine that awaits it. A transport failure is logged as an error.
class AccountRequest {
public:
    using Script = kx_KeystileDataBase::URLType;

    explicit AccountRequest(Script script, wire::Form form = {});
    AccountRequest(std::string url, wire::Form form) : url_(std::move(url)), form_(std::move(form)) {}

    engine::Routine Get();
    engine::Routine Post();
    engine::Routine PostEnveloped();

    /// Whether the server answered.
    bool Arrived() const { return WWW.Ok(); }
    const std::string& Reply() const { return WWW.body; }
    bool Says(std::string_view token) const { return Arrived() && Reply().find(token) != std::string::npos; }
    /// The reply as one record of that layout; none after a transport failure or for any other reply.
    template <class Layout>
    std::optional<Layout> Record() const {
        return Arrived() ? wire::ReadRecord<Layout>(Reply()) : std::nullopt;
    }
    /// The reply's lines that are records of that layout.
    template <class Layout>
    std::vector<Layout> Records() const {
        return Arrived() ? wire::ReadRecords<Layout>(Reply()) : std::vector<Layout>();
    }
    /// For a reply without its token; nothing after a transport failure.
    void LogRefusal() const;

    HttpResponse WWW;

private:
    engine::Routine Await(HttpRequest request);

    std::string url_;
    wire::Form form_;
};

/// What kx_PassvaneWebRequest hands to its callback.
struct PassvaneResult {
    enum class Status { Success, Error, Unknown };

    void Build();
    /// The reply, without a leading "success".
    std::string Text() const;
    bool isError() const { return resultState == Status::Error; }
    void Print() const;
    void PrintError() const;

    HttpResponse WWW;
    Status resultState = Status::Unknown;
};

/// Posts enveloped forms from routines of one component.
class kx_PassvaneWebRequest {
public:
    using Callback = std::function<void(const PassvaneResult&)>;

    explicit kx_PassvaneWebRequest(engine::Component& instance) : instanceReference(instance) {}

    void POST(std::string uri, wire::Form postData, Callback callback) const;

private:
    engine::Ref<engine::Component> instanceReference;
};

}  // namespace online
