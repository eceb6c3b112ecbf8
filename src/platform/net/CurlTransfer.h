#pragma once
// One libcurl transfer: the easy handle set up for a safe GET (or HEAD), the body it
// collects within the size limit, and the Result it ends with. Used by Http only; the
// rest of the program never sees libcurl.
#include <curl/curl.h>

#include <string>

#include "platform/net/Result.h"

namespace platform::net {

class CurlTransfer {
public:
    // `url` must have passed checkUrl(). valid() is false when libcurl refused the set-up.
    CurlTransfer(RequestId id, const std::string& url, const Options& options);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool valid() const { return handle_ != nullptr && setupError_.empty(); }
    const std::string& setupError() const { return setupError_; }
    CURL* handle() const { return handle_; }
    RequestId id() const { return id_; }

    // The outcome once libcurl reported the transfer done with `code`.
    Result finish(CURLcode code);

private:
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
    void configure();

    RequestId id_;
    std::string url_;
    Options options_;
    CURL* handle_ = nullptr;
    std::string body_;
    bool tooLarge_ = false;
    std::string setupError_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

// Turns on libcurl's global state once for the whole run (and off at exit).
void ensureCurlGlobal();

}  // namespace platform::net
