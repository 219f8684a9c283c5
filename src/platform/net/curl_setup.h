#pragma once
// The libcurl setup every client here shares: the one-time global init and
// the options no transfer may go without.

#include <curl/curl.h>

#include <string>

namespace plat {

// Before the first handle; safe to call from any thread, any number of times.
void initCurl();

// Only http and https (also after redirects), TLS verified, no signals
// (transfers run on worker threads), and our User-Agent.
void setCommonOptions(CURL* easy, const std::string& url);

// Whether the URL names http or https; libcurl would guess a scheme for a
// bare host name, which we do not want.
bool isHttpUrl(const std::string& url);

}  // namespace plat
