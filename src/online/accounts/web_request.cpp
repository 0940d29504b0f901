/*
 * Sends forms to the account scripts and sorts the replies. An AccountRequest is awaited in a
 * routine: Get and Post both end in Await, which stores the response in WWW, and the reply readers
 * work on that. kx_PassvaneWebRequest runs the enveloped kind in a routine of its component and
 * hands the outcome to a callback.
 */
#include "online/accounts/web_request.h"

#include "online/accounts/encrypt_controller.h"

namespace online {
namespace {

constexpr std::string_view SuccessToken = "success";

// Both parameters are taken by value, so they live in the routine's own frame while it waits.
engine::Routine PostAndCall(AccountRequest request, kx_PassvaneWebRequest::Callback callback) {
    co_await request.PostEnveloped();
    PassvaneResult result;
    result.WWW = request.WWW;
    result.Build();
    if (callback) callback(result);
}

}  // namespace

AccountRequest::AccountRequest(Script script, wire::Form form)
    : AccountRequest(kx_KeystileDataBase::Instance()->GetUrl(script), std::move(form)) {}

engine::Routine AccountRequest::Get() {
    return Await(Http::Get(url_));
}
engine::Routine AccountRequest::Post() {
    return Await(Http::PostForm(url_, form_));
}

// Call it once per request, because form_ is replaced by its envelope. Without an envelope nothing
// is sent, and the error set here makes Arrived() false.
engine::Routine AccountRequest::PostEnveloped() {
    auto envelope = EncryptController::Instance()->EncryptForm(form_);
    if (!envelope) {
        WWW.error = "no key exchange";
        co_return;
    }
    form_ = std::move(*envelope);
    co_await Post();
}

engine::Routine AccountRequest::Await(HttpRequest request) {
    co_await request.Finished();
    WWW = request.Response();
    if (!Arrived()) engine::Log::Error("Error: {}", WWW.error);
}

void AccountRequest::LogRefusal() const {
    if (Arrived()) engine::Log::Warning("{}", Reply());
}

void PassvaneResult::Build() {
    resultState = WWW.body.starts_with(SuccessToken) ? Status::Success : Status::Unknown;
    // Comes last to override the token: a status of 500 is an Error even if the body starts with
    // "success".
    if (!WWW.Ok()) resultState = Status::Error;
}

std::string PassvaneResult::Text() const {
    return WWW.body.substr(WWW.body.starts_with(SuccessToken) ? SuccessToken.size() : 0);
}
void PassvaneResult::Print() const {
    engine::Log::Info("{}", WWW.Ok() ? Text() : WWW.error);
}
void PassvaneResult::PrintError() const {
    engine::Log::Error("{}", WWW.error);
}

void kx_PassvaneWebRequest::POST(std::string uri, wire::Form postData, Callback callback) const {
    instanceReference->StartRoutine(PostAndCall({std::move(uri), std::move(postData)}, std::move(callback)));
}

}  // namespace online
