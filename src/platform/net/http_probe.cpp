/*
 * Drives each request through a multi handle that lives as long as the object, because a wait on
 * such a handle can be woken from another thread.
 */
#include "platform/net/http_probe.h"

#include <stdexcept>

#include "platform/net/curl_setup.h"

namespace plat {

HttpProbe::HttpProbe(std::chrono::milliseconds timeout) : timeout_(timeout) {
  initCurl();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("libcurl cannot make a multi handle");
}

HttpProbe::~HttpProbe() { curl_multi_cleanup(multi_); }

void HttpProbe::abort() {
  // The flag goes up before the wakeup, so the woken loop finds it set.
  aborted_ = true;
  curl_multi_wakeup(multi_);
}

bool HttpProbe::reachable(const std::string& url) {
  if (!isHttpUrl(url)) return false;
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  setCommonOptions(easy, url);
  curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(timeout_.count()));
  curl_multi_add_handle(multi_, easy);

  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  while (!aborted_) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    if (CURLMsg* message = curl_multi_info_read(multi_, &queued); message && message->msg == CURLMSG_DONE) {
      result = message->data.result;
      break;
    }
    // A wakeup sent while nothing polls ends the next poll at once, so an abort that lands just
    // after the loop's test is not slept through.
    curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }
  long code = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
  curl_multi_remove_handle(multi_, easy);
  curl_easy_cleanup(easy);
  return !aborted_ && result == CURLE_OK && code >= 200 && code < 400;
}

}  // namespace plat
