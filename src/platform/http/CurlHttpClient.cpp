/*
 * Carries out form POSTs through libcurl on one background thread. PostForm queues a job and
 * returns its request at once; Work takes jobs in order, runs each through Perform and completes
 * the request with the result. The mutex guards the queue and is released during a transfer. The
 * stopping flag ends both the worker's wait and a running transfer, after which the destructor
 * fails the jobs left over.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <utility>

#include "BuildInfo.h"
#include "engine/core/Log.h"
#include "platform/http/FormEncoding.h"

namespace Quorlan::Tapstride::Platform {

namespace {

// State of one transfer, kept on Perform's stack and reached by both curl callbacks through their
// context pointer.
struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    std::size_t bytes = size * count;
    // Curl delivers the body in pieces, so the cap is tested against the running total. With a
    // limit of 65536 and 65000 bytes held, a piece of 600 is dropped whole and ends the transfer;
    // exactly 65536 bytes still pass.
    if (transfer.body.size() + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Curl calls this regularly during a transfer, and a non-zero return makes it stop with
// CURLE_ABORTED_BY_CALLBACK. That is how shutdown gets out of a slow request without waiting for
// its timeout.
int CheckAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->stopping->load() ? 1 : 0;
}

void InitializeCurlOnce() {
    // curl's global set-up is not thread-safe; do it before any worker thread exists.
    static const bool initialized = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!initialized) Engine::Log::Error("libcurl could not be initialised; HTTP requests will fail");
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.Error = std::move(error);
    return response;
}

} // namespace

CurlHttpClient::CurlHttpClient(HttpClientOptions chosen) : options(std::move(chosen)) {
    InitializeCurlOnce();
}

CurlHttpClient::~CurlHttpClient() {
    {
        // Although the flag is atomic, it is set under the mutex: otherwise it could change
        // between the worker's test of the condition and its going to sleep, and the wake-up would
        // be lost.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // The worker is not joinable if nothing was ever posted. Once it has been joined, no other
    // thread of the client touches the queue, so the loop below needs no lock.
    if (worker.joinable()) worker.join();
    for (Job& job : queue)
        job.request->Complete(Failure("cancelled: the HTTP client was shut down"));
}

std::shared_ptr<const HttpRequest> CurlHttpClient::PostForm(std::string_view url, const FormFields& fields,
                                                            const HttpRequestOptions& requestOptions) {
    auto request = std::make_shared<HttpRequest>();
    {
        std::lock_guard lock(mutex);
        queue.push_back({std::string(url), EncodeForm(fields), requestOptions, request});
        // Started under the lock, so two simultaneous first calls cannot both create a worker.
        if (!worker.joinable()) worker = std::thread([this] { Work(); });
    }
    wake.notify_one();
    return request;
}

void CurlHttpClient::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // Tested before the queue is used, so jobs still waiting at shutdown are left for the
        // destructor to fail.
        if (stopping) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        // Without this, PostForm would block its caller for the length of the transfer.
        lock.unlock();
        HttpResponse response = Perform(job);
        if (!response.Succeeded) Engine::Log::Warning("HTTP request to " + job.url + " failed: " + response.Error);
        job.request->Complete(std::move(response));
        lock.lock();
    }
}

HttpResponse CurlHttpClient::Perform(const Job& job) const {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return Failure("cannot create a transfer");
    Transfer transfer;
    transfer.limit = options.MaximumResponseBytes;
    transfer.stopping = &stopping;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    const std::string userAgent = std::string("Tapstride/") + TAPSTRIDE_VERSION;

    curl_easy_setopt(handle, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, options.AllowedProtocols.c_str());
    // Redirects are not followed at all; should that ever change, only to HTTPS.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.options.CaFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, job.options.CaFile.c_str());
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // Curl does not copy this body, so the job must outlive the transfer. The explicit size below
    // keeps curl from measuring it as a C string.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, job.body.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.ConnectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.TotalTimeout.count()));
    // Refuses a body whose announced length is over the cap before it is read; ReceiveBody catches
    // those that announce none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaximumResponseBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting is off by default, and CheckAbort would then never be called.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L); // signals are not usable from a worker thread
    curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    CURLcode result = curl_easy_perform(handle);
    HttpResponse response;
    // Read before the error branches, so a failed response keeps any status that had already
    // arrived.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.StatusCode);
    // Comes before the general error case, because a stop by ReceiveBody reaches here as a mere
    // write error.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.Error = "response larger than " + std::to_string(options.MaximumResponseBytes) + " bytes";
        return response;
    }
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        response.Error = "cancelled: the HTTP client was shut down";
        return response;
    }
    if (result != CURLE_OK) {
        response.Error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
        return response;
    }
    response.Body = std::move(transfer.body);
    // An error status still keeps its body. As redirects are not followed, a 302 ends here as a
    // failure with "HTTP status 302".
    response.Succeeded = response.StatusCode >= 200 && response.StatusCode < 300;
    if (!response.Succeeded) response.Error = "HTTP status " + std::to_string(response.StatusCode);
    return response;
}

} // namespace Quorlan::Tapstride::Platform
