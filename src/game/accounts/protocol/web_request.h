#pragma once

#include "game/accounts/protocol/keystile_data_base.h"
#include "online/http/http.h"
#include "wire/form.h"

/// One request to an account script, kept in the routine that awaits it. A transport failure is logged as an error.
class AccountRequest {
public:
    using Script = kx_KeystileDataBase::URLType;

    explicit AccountRequest(Script script, wire::Form form = {});
    AccountRequest(std::string url, wire::Form form) : url_(std::move(url)), form_(std::move(form)) {}

    Routine Get();
    Routine Post();
    Routine PostEnveloped();

    /// Whether the server answered.
    bool Arrived() const { return WWW.Ok(); }
    const std::string& Reply() const { return WWW.body; }
    bool Says(std::string_view token) const { return Arrived() && engine::Contains(Reply(), token); }
    /// The reply's fields, if the first contains the token and there are at least that many; else empty.
    List<std::string> Record(std::string_view token, int fieldCount) const;
    /// For a reply without its token; nothing after a transport failure.
    void LogRefusal() const;

    online::HttpResponse WWW;

private:
    Routine Await(online::HttpRequest request);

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

    online::HttpResponse WWW;
    Status resultState = Status::Unknown;
};

/// Posts enveloped forms from routines of one component.
class kx_PassvaneWebRequest {
public:
    using Callback = std::function<void(const PassvaneResult&)>;

    explicit kx_PassvaneWebRequest(engine::Component& instance) : instanceReference(instance) {}

    void POST(std::string uri, wire::Form postData, Callback callback) const;

private:
    Ref<engine::Component> instanceReference;
};
