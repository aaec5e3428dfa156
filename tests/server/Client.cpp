/*
 * Plays the game's side of the protocol over libcurl. login() learns the player's id, and send(),
 * confirmed() and upload() put that id into signed queries, so a login has to come first. Requests
 * end in fetch(), which reuses one curl handle; cookies therefore last from request to request,
 * and per-request options must be set again each time.
 */
#include "server/Client.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/Signing.h"
#include "base/Url.h"

namespace tovrane::server {
namespace {

// Curl takes a return value other than the number of bytes offered as an error and aborts the
// transfer. The ignored size is 1 by curl's contract.
std::size_t append(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

Client::Client(std::string serviceUrl, std::string installationId)
    : url(std::move(serviceUrl)), installation(std::move(installationId)), curl_(curl_easy_init(), curl_easy_cleanup) {
    // An empty file name reads nothing but turns on the cookie engine, without which the session
    // would be lost between requests.
    curl_easy_setopt(curl_.get(), CURLOPT_COOKIEFILE, "");
    // An empty proxy overrides proxy variables in the environment, so requests go straight to the
    // service.
    curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
    // Keeps curl from using signals for timeouts, which is unsafe when several threads run
    // clients.
    curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, append);
}

Client Client::twin(std::string serviceUrl) const {
    Client other(std::move(serviceUrl), installation);
    other.id = id;
    curl_slist* cookies = nullptr;
    curl_easy_getinfo(curl_.get(), CURLINFO_COOKIELIST, &cookies);
    // Curl hands out a list of cookies, of which the first entry is carried over. The extra
    // headers are not copied.
    if (cookies) curl_easy_setopt(other.curl_.get(), CURLOPT_COOKIELIST, cookies->data);
    curl_slist_free_all(cookies);
    return other;
}

Json Client::login() {
    const Json record = sendSigned("act=login&pt=0&u=" + installation).data();
    // Throws when the login was refused, since the record is then null.
    id = record.at("id");
    return record;
}

Response Client::send(const std::string& parameters) {
    return sendSigned(fmt::format("act={}&u={}", parameters, id));
}

Json Client::confirmed(const std::string& parameters) {
    const Response response = send(parameters);
    // A failed expectation is recorded but does not stop the test, and the caller then gets
    // whatever data the reply had.
    EXPECT_EQ(response.ret(), 1) << parameters << " got " << response.status << " " << response.body;
    return response.data();
}

Response Client::upload(const std::string& action, const std::string& r, const std::string& info) {
    // The signature covers the raw info, although it travels percent-encoded in the body while the
    // other fields go in the query.
    const std::string key = getSecretKey(fmt::format("act={}&info={}&r={}&u={}", action, info, r, id));
    return fetch(fmt::format("cp.php?act={}&r={}&u={}&key={}", action, r, id, key), "info=" + percentEncode(info));
}

Response Client::sendSigned(const std::string& query, const std::string& page) {
    return fetch(fmt::format("{}?{}&key={}", page, query, getSecretKey(query)));
}

Response Client::fetch(const std::string& target, const std::string& form) {
    Response response;
    curl_easy_setopt(curl_.get(), CURLOPT_URL, (url + target).c_str());
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &response.body);
    // Puts the handle back to GET, since an earlier upload would otherwise leave it posting.
    curl_easy_setopt(curl_.get(), CURLOPT_HTTPGET, 1L);
    if (!form.empty()) curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDS, form.c_str());
    curl_slist* list = nullptr;
    for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
    // Curl does not copy the header list, so it has to live until the transfer is done. An empty
    // list is null and clears the headers of the request before.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> owned(list, curl_slist_free_all);
    curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, list);
    if (curl_easy_perform(curl_.get()) == CURLE_OK) {
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &response.status);
    }
    return response;
}

}  // namespace tovrane::server
