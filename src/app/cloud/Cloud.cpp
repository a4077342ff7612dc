/*
 * Turns each operation of the cloud into an HTTP request, and the answer into a `CloudReply`. The
 * public methods only assemble the body and choose its address, its encoding and the reader for
 * its reply. `call()` sends it on behalf of the owner's `Scope`, and `understand()` runs the
 * reader when the answer arrives. `send()` adds the session, so every request carries it when
 * there is one. A missing body gives a default reply and an unreadable one gives `garbled`, so
 * handlers learn of both through the result and not through an exception.
 */
#include "app/cloud/Cloud.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "app/model/JsonForms.h"
#include "app/util/Dates.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"
#include "engine/ports/Http.h"

namespace velko {
namespace {

using Result = CloudReply::Result;
/// Makes sense of a reply's body, or throws a `DataError`.
using Reader = std::function<CloudReply(const Json& body)>;

// The protocol spells its success in two ways.
constexpr std::string_view SUCCEDED = "succeded";
// Only the password reset answers with this spelling; `readResult()` expects the other.
constexpr std::string_view SUCCEEDED = "succeeded";

Http::Request jsonPost(const std::string& url, const nlohmann::json& request) {
    return {url, "application/json", jsonText(request)};
}

// The whole JSON text travels as the value of one form field, `data`. It has to be encoded, or an
// `&` inside a password would end the field early.
Http::Request formPost(const std::string& url, const nlohmann::json& request) {
    return {url, "application/x-www-form-urlencoded", "data=" + encodeUriComponent(jsonText(request))};
}

// Only the given spelling counts as success. The other one falls through to `other`, so a reader
// with the wrong word would report a successful call as failed.
Result resultOf(const Json& body, std::string_view successWord) {
    const std::string word = body["result"].text();
    if (word == successWord) return Result::succeeded;
    if (word == "fail") return Result::fail;
    if (word == "duplicated") return Result::duplicated;
    return word == "none" ? Result::none : Result::other;
}

CloudReply readResult(const Json& body) {
    return {resultOf(body, SUCCEDED)};
}

// Keeps its own copy of `known`, because the reply arrives after the caller's reference may have
// gone. The user is read only after a success, and `session` stays empty when the body has none.
Reader userReader(const User& known) {
    return [known](const Json& body) {
        CloudReply reply = readResult(body);
        if (!reply.succeeded()) return reply;
        reply.user = readUser(body["user"], known);
        if (body.has("session")) reply.session = body["session"].text();
        return reply;
    };
}

// A `DataError` from any one record makes the whole reply `garbled`, so the handler never gets
// part of a list.
CloudReply readCurricula(const Json& body) {
    CloudReply reply = readResult(body);
    if (!reply.succeeded()) return reply;
    for (const Json& record : body["records"].items()) reply.records.push_back(readCurriculum(record));
    return reply;
}

// This body carries no result word: that it can be read is its success.
CloudReply readBpiData(const Json& body) {
    return {.result = Result::succeeded, .bpiData = readReferences(body["bpiData"])};
}

// Only parsing and reading happen inside the `try`. The handler runs later, in `call()`, so a
// `DataError` of its own is not mistaken for a garbled reply.
CloudReply understand(const Http::Reply& body, const Reader& read) {
    try {
        return body ? read(Json::parse(*body)) : CloudReply{};
    } catch (const DataError&) {
        return {Result::garbled};
    }
}

void send(const Cloud& cloud, Http::Request request, std::function<void(Http::Reply)> onReply) {
    // The session is asked for at each sending, so a request made after a new log-in carries the
    // new one.
    if (const auto session = cloud.session()) {
        request.authorization = "Bearer " + *session;
    }
    engine().ports().http->send(request, std::move(onReply));
}

// The handler and the reader are moved into the guarded callback, since both must last until the
// reply arrives, long after this call has returned.
void call(const Cloud& cloud, Scope& owner, const Http::Request& request, Cloud::Handler onReply,
          Reader read = readResult) {
    send(cloud, request,
         owner.guard<Http::Reply>({[onReply = std::move(onReply), read = std::move(read)](
                                       const Http::Reply& body) { onReply(understand(body, read)); }}));
}

}  // namespace

// The configured address must already contain a query, because each part is joined on with `&`. An
// empty client id is left out altogether.
std::string Cloud::analysisPage(const std::string& email, const std::string& password) const {
    std::string page = _hosts.cognaraPage + "&email=" + encodeUriComponent(email) +
                       "&password=" + encodeUriComponent(password);
    if (const std::string device = clientId(); !device.empty())
        page += "&clientId=" + encodeUriComponent(device);
    return page;
}

void Cloud::appLoginUser(Scope& owner, const User& known, const std::optional<std::string>& password,
                         Handler onReply) const {
    nlohmann::json request = {{"email", known.email}};
    // Without a password the field is left out and not sent empty; the session that `send()` adds
    // is then the only proof in the request.
    if (password) request["password"] = *password;
    if (const std::string device = clientId(); !device.empty()) request["clientId"] = device;
    call(*this, owner, jsonPost(_hosts.functionsV2Home + "appLoginUser", request), std::move(onReply),
         userReader(known));
}

void Cloud::appEnrollUser(Scope& owner, const Enrolment& enrolment, Handler onReply) const {
    // Taken once, so that the install date and the start date cannot differ around midnight.
    const std::string date = getDateString(today());
    const nlohmann::json request = {{"email", enrolment.email},
                                    {"password", enrolment.password},
                                    {"nickname", enrolment.nickname},
                                    {"installDate", date},
                                    {"startDate", date},
                                    {"clientId", enrolment.clientId},
                                    {"deviceId", enrolment.deviceId},
                                    {"period", 1}};
    // The nickname and the start date just sent serve as the known record when the reply is read.
    call(*this, owner, jsonPost(_hosts.functionsV2Home + "appEnrollUser", request), std::move(onReply),
         userReader({.nickname = enrolment.nickname, .startDate = date}));
}

void Cloud::appRequestPasswordReset(Scope& owner, const std::string& email, Handler onReply) const {
    // Needs a reader of its own for the other spelling of success.
    call(*this, owner, jsonPost(_hosts.functionsV2Home + "appRequestPasswordReset", {{"email", email}}),
         std::move(onReply), [](const Json& body) { return CloudReply{resultOf(body, SUCCEEDED)}; });
}

void Cloud::Delete_Account(Scope& owner, const std::string& email, const std::string& password,
                           Handler onReply) const {
    const nlohmann::json request = {{"email", email}, {"password", password}};
    call(*this, owner, formPost(_hosts.functionsHome + "Delete_Account", request), std::move(onReply));
}

// Sends the e-mail and the one changed field, as `updateNickname()` does. These two post JSON to
// the newer home, while the start date and the curriculum go as forms to an operation of the same
// name under `functionsHome`.
void Cloud::updateHoney(Scope& owner, const std::string& email, int dotori, Handler onReply) const {
    const nlohmann::json request = {{"email", email}, {"dotori", dotori}};
    call(*this, owner, jsonPost(_hosts.functionsV2Home + "appUpdateUser", request), std::move(onReply));
}

void Cloud::updateNickname(Scope& owner, const std::string& email, const std::string& nickname,
                           Handler onReply) const {
    const nlohmann::json request = {{"email", email}, {"nickname", nickname}};
    call(*this, owner, jsonPost(_hosts.functionsV2Home + "appUpdateUser", request), std::move(onReply));
}

void Cloud::updateStartDate(Scope& owner, const User& known, const std::string& startDate,
                            Handler onReply) const {
    // A new start date always goes with period 1. Unlike the other updates this one reads a user
    // back, so the handler gets the record as the cloud now has it.
    const nlohmann::json request = {{"email", known.email}, {"startDate", startDate}, {"period", 1}};
    call(*this, owner, formPost(_hosts.functionsHome + "appUpdateUser", request), std::move(onReply),
         userReader(known));
}

void Cloud::updateCurriculum(Scope& owner, const std::string& email, const CurriculumRecord& curriculum,
                             Handler onReply) const {
    // A new curriculum starts today, in period 1. The handler gets the result alone, without a
    // user.
    const nlohmann::json request = {
        {"email", email}, {"curriculum", curriculum}, {"period", 1}, {"startDate", getDateString(today())}};
    call(*this, owner, formPost(_hosts.functionsHome + "appUpdateUser", request), std::move(onReply));
}

void Cloud::appUpdateGameData(Scope& owner, const std::string& email, const std::vector<PlayRecord>& plays,
                              Handler onReply) const {
    // All the plays go in one request; an empty list is sent as an empty array.
    const nlohmann::json request = {{"email", email}, {"recordset", plays}};
    call(*this, owner, jsonPost(_hosts.functionsV2Home + "appUpdateGameData", request), std::move(onReply));
}

void Cloud::appPutBadges(Scope& owner, const std::string& email, const std::vector<BadgeRecord>& badges,
                         Handler onReply) const {
    const nlohmann::json request = {{"email", email}, {"recordset", badges}};
    call(*this, owner, jsonPost(_hosts.functionsV2Home + "appPutBadges", request), std::move(onReply));
}

// Nobody waits for this reply: it has no owner or handler, and a failure goes unnoticed. It calls
// `send()` directly, so it still carries the session.
void Cloud::appUpdateScore(const User& user, const std::string& activity, int score) const {
    const nlohmann::json request = {
        {"email", user.email}, {"nickname", user.nickname}, {"activity", activity}, {"score", score}};
    send(*this, jsonPost(_hosts.leaderboardHome + "appUpdateScore", request), [](const Http::Reply&) {});
}

void Cloud::Get_Manager(Scope& owner, const std::string& id, const std::string& pin, Handler onReply) const {
    // The id and the pin travel under the protocol's names `email` and `password`.
    call(*this, owner, formPost(_hosts.functionsHome + "Get_Manager", {{"email", id}, {"password", pin}}),
         std::move(onReply));
}

void Cloud::Get_Curriculums(Scope& owner, Handler onReply) const {
    // Only the address is set, so the request has no body and no content type.
    call(*this, owner, {_hosts.functionsHome + "Get_Curriculums"}, std::move(onReply), readCurricula);
}

void Cloud::Get_BPIData(Scope& owner, Handler onReply) const {
    // Its address is configured whole, not built from one of the homes.
    call(*this, owner, {_hosts.bpiData}, std::move(onReply), readBpiData);
}

}  // namespace velko
