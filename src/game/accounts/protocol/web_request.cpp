#include "game/accounts/protocol/web_request.h"

#include "game/accounts/protocol/encrypt_controller.h"

namespace {

constexpr std::string_view SuccessToken = "success";

Routine PostAndCall(AccountRequest request, kx_PassvaneWebRequest::Callback callback) {
    co_await request.PostEnveloped();
    PassvaneResult result;
    result.WWW = request.WWW;
    result.Build();
    if (callback) callback(result);
}

}  // namespace

AccountRequest::AccountRequest(Script script, wire::Form form)
    : AccountRequest(kx_KeystileDataBase::Instance()->GetUrl(script), std::move(form)) {}

Routine AccountRequest::Get() {
    return Await(online::Http::Get(url_));
}
Routine AccountRequest::Post() {
    return Await(online::Http::PostForm(url_, form_));
}

Routine AccountRequest::PostEnveloped() {
    auto envelope = EncryptController::Instance()->EncryptForm(form_);
    if (!envelope) {
        WWW.error = "no key exchange";
        co_return;
    }
    form_ = std::move(*envelope);
    co_await Post();
}

Routine AccountRequest::Await(online::HttpRequest request) {
    co_await request.Finished();
    WWW = request.Response();
    if (!Arrived()) Log::Error("Error: {}", WWW.error);
}

List<std::string> AccountRequest::Record(std::string_view token, int fieldCount) const {
    auto fields = engine::Split(Reply(), '|');
    return Arrived() && fields.Count() >= fieldCount && engine::Contains(fields[0], token) ? fields
                                                                                           : List<std::string>();
}

void AccountRequest::LogRefusal() const {
    if (Arrived()) Log::Warning("{}", Reply());
}

void PassvaneResult::Build() {
    resultState = WWW.body.starts_with(SuccessToken) ? Status::Success : Status::Unknown;
    if (!WWW.Ok()) resultState = Status::Error;
}

std::string PassvaneResult::Text() const {
    return WWW.body.substr(WWW.body.starts_with(SuccessToken) ? SuccessToken.size() : 0);
}
void PassvaneResult::Print() const {
    Log::Info("{}", WWW.Ok() ? Text() : WWW.error);
}
void PassvaneResult::PrintError() const {
    Log::Error("{}", WWW.error);
}

void kx_PassvaneWebRequest::POST(std::string uri, wire::Form postData, Callback callback) const {
    instanceReference->StartRoutine(PostAndCall({std::move(uri), std::move(postData)}, std::move(callback)));
}
