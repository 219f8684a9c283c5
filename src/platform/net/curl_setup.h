#pragma once
// The libcurl setup every client here shares: the one-time global init and
// the options no transfer may go without.

#include <curl/curl.h>

#include <string>

namespace plat {

// Before the first handle; safe to call from any thread, any number of times.
// The first call says on stderr when the CA bundle is missing.
void initCurl();

// What to tell the user when `bundle`, the CA file libcurl checks https hosts
// against, cannot be read (every https stream then fails); empty when it can
// or there is none to look for.
std::string missingCaBundleNotice(const char* bundle);

// Only http and https (also after redirects, and never from https down to
// http), TLS verified, no signals (transfers run on worker threads), and our
// User-Agent.
void setCommonOptions(CURL* easy, const std::string& url);

// The schemes a redirect from `url` may lead to.
const char* redirectProtocols(const std::string& url);

// Whether the URL names http or https; libcurl would guess a scheme for a
// bare host name, which we do not want.
bool isHttpUrl(const std::string& url);

}  // namespace plat
