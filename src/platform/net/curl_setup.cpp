/*
 * Initialises libcurl once per process and gives transfers their common options, with prefix
 * checks on the URL deciding whether it is taken at all and which schemes its redirects may use.
 */
#include "platform/net/curl_setup.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "velzora_version.h"

namespace plat {

void initCurl() {
  static std::once_flag once;
  // A throw in here leaves the flag unset, so the next call tries the global init again; callers
  // that arrive meanwhile wait for the one inside.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to initialise");
    const std::string notice = missingCaBundleNotice(curl_version_info(CURLVERSION_NOW)->cainfo);
    if (!notice.empty()) std::cerr << notice << "\n";
  });
}

std::string missingCaBundleNotice(const char* bundle) {
  // A null or empty path means there is no bundle file to test, so it is ruled out before access()
  // and gives no notice.
  if (!bundle || *bundle == '\0' || ::access(bundle, R_OK) == 0) return {};
  return std::string("velzora: no CA certificates at ") + bundle +
         ", so every https stream fails; install them (on Debian: apt-get install ca-certificates)";
}

void setCommonOptions(CURL* easy, const std::string& url) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols(url));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "velzora/" VELZORA_VERSION);
}

namespace {

bool hasScheme(const std::string& url, std::string_view scheme) {
  return url.size() > scheme.size() &&
         std::equal(scheme.begin(), scheme.end(), url.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

bool isHttpUrl(const std::string& url) { return hasScheme(url, "http://") || hasScheme(url, "https://"); }

const char* redirectProtocols(const std::string& url) { return hasScheme(url, "https://") ? "https" : "http,https"; }

}  // namespace plat
