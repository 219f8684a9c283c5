/*
 * Carries one load from option setup to its final report, passing what arrives to a sink. libcurl
 * calls the static callbacks with the transfer as user data: the headers of a usable answer open
 * the sink, body bytes follow, and the progress call watches for a cancel and for the overall time
 * limit. A callback that refuses to go on returns a value that makes libcurl end the transfer, and
 * unless the load was cancelled it leaves the cause in abortReason_. finish() then reports that
 * cause, libcurl's own error, an answer that never opened, or completion.
 */
#include "platform/net/curl_transfer.h"

#include <algorithm>
#include <string_view>

#include "platform/net/curl_setup.h"

namespace plat {

CurlTransfer::CurlTransfer(const std::string& url, std::shared_ptr<LoadSink> sink, const CurlStreamOptions& options)
    : sink_(std::move(sink)),
      maxBody_(options.maxBodyBytes),
      minAverage_(std::max<std::uint64_t>(options.minAverageBytesPerSecond, 1)),
      graceTime_(options.lowSpeedTime) {
  // Problems found in the constructor are kept in rejection_ for the worker to report, not thrown;
  // easy_ then stays null, which the destructor allows for.
  if (!isHttpUrl(url)) {
    rejection_ = "unsupported URL scheme (only http and https): " + url;
    return;
  }
  easy_ = curl_easy_init();
  if (!easy_) {
    rejection_ = "cannot start a transfer";
    return;
  }
  setCommonOptions(easy_, url);
  // libcurl keeps this pointer, and `this` in the options below, so the object must stay at one
  // address for as long as easy_ is in use.
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, curlError_);
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
  curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
  curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, long(options.lowSpeedTime.count()));
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, options.maxRedirects);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  // Called about once a second even while nothing arrives.
  curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
  curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
}

CurlTransfer::~CurlTransfer() {
  if (easy_) curl_easy_cleanup(easy_);
}

// Never waits for a sink call under way: the sink drops what it hears late.
void CurlTransfer::cancel() {
  std::lock_guard lock(gate_);
  cancelled_ = true;
}

void CurlTransfer::fail(const std::string& why) {
  toSink([&](LoadSink& sink) { sink.failed(why); });
}

void CurlTransfer::finish(CURLcode result) {
  // Tested before the result: a callback that stops the transfer makes libcurl return a general
  // write or abort error, which would hide the stored reason.
  if (!abortReason_.empty()) return fail(abortReason_);
  if (result != CURLE_OK) return fail(describe(result));
  // A redirect that led nowhere, or a status we cannot use.
  if (!opened_) return fail("HTTP " + std::to_string(responseCode()));
  toSink([](LoadSink& sink) { sink.completed(); });
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
  const std::string_view line(data, size * count);
  auto& transfer = *static_cast<CurlTransfer*>(self);
  if (transfer.cancelled_) return 0;
  // Only the empty line that ends a header block needs work; other lines are accepted unread.
  // Returning less than the line's size ends the transfer.
  if (line != "\r\n" && line != "\n") return line.size();
  return transfer.headersEnded() ? line.size() : 0;
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(data), size * count);
  return transfer.bodyArrived(bytes) ? bytes.size() : 0;
}

int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  return transfer.cancelled_ || !transfer.withinOverallLimit() ? 1 : 0;
}

bool CurlTransfer::withinOverallLimit() {
  // total_ is 0 when no size was announced, and the body limit takes its place. With the default
  // options, 1 MiB announced allows 15 + 1048576 / 8192 = 143 s: a steady 2000 bytes per second
  // passes the low-speed check but would need 524 s, so it is stopped here. With no size, 64 MiB
  // allows 15 + 8192 = 8207 s.
  const std::uint64_t size = total_ > 0 ? total_ : maxBody_;
  const auto allowed = std::chrono::duration<double>(graceTime_) + std::chrono::duration<double>(double(size) / double(minAverage_));
  const auto taken = std::chrono::steady_clock::now() - began_;
  if (taken <= allowed) return true;
  abortReason_ = "transfer too slow: " + std::to_string(received_) + " bytes in " +
                 std::to_string(std::chrono::duration_cast<std::chrono::seconds>(taken).count()) +
                 " s, over the time a file of this size may take";
  return false;
}

// Called at the end of every response's headers, redirects included, and
// after the trailers of a chunked body.
bool CurlTransfer::headersEnded() {
  if (opened_) return true;
  const long code = responseCode();
  // For a 302 followed by a 200, the first header block returns here and the second opens the
  // sink. A 3xx that curl does not follow, such as 304, leaves opened_ false, and finish() reports
  // it as "HTTP 304".
  if (code < 200 || (code >= 300 && code < 400)) return true;  // interim, or a redirect curl follows
  if (code >= 400) {
    abortReason_ = "HTTP " + std::to_string(code);
    return false;
  }
  // Stays -1 when the server gives no length; that and 0 both end as total_ 0. A length equal to
  // the limit is accepted.
  curl_off_t length = -1;
  curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length > 0 && std::uint64_t(length) > maxBody_) {
    abortReason_ = "file too large: " + std::to_string(length) + " bytes announced, the limit is " +
                   std::to_string(maxBody_);
    return false;
  }
  total_ = length > 0 ? std::uint64_t(length) : 0;
  opened_ = true;
  toSink([](LoadSink& sink) { sink.opened(); });
  // The load may have been cancelled while the sink was being told, so the flag is read again
  // before libcurl goes on.
  return !cancelled_;
}

bool CurlTransfer::bodyArrived(std::span<const std::uint8_t> bytes) {
  if (cancelled_) return false;
  if (!opened_) return true;  // the body of a redirect: not ours
  // Counts the real bytes, since a body may come with no announced length. A chunk that would
  // cross the limit is refused whole, so the sink gets none of it; reaching the limit exactly is
  // allowed.
  if (received_ + bytes.size() > maxBody_) {
    abortReason_ = "file too large: over the limit of " + std::to_string(maxBody_) + " bytes";
    return false;
  }
  received_ += bytes.size();
  toSink([&](LoadSink& sink) { sink.received(bytes, total_); });
  return !cancelled_;
}

long CurlTransfer::responseCode() const {
  long code = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

std::string CurlTransfer::describe(CURLcode result) const {
  // libcurl does not fill the error buffer for every failure; when it is empty, the general text
  // for the code is used.
  const std::string detail = curlError_[0] != '\0' ? curlError_ : curl_easy_strerror(result);
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "cannot find the host: " + detail;
    case CURLE_COULDNT_CONNECT:
      return "cannot connect: " + detail;
    case CURLE_OPERATION_TIMEDOUT: {
      curl_off_t connectedAfter = 0;
      // One code covers both the connect timeout and the low-speed limit. A connect time of 0
      // means no connection was made, which tells them apart.
      curl_easy_getinfo(easy_, CURLINFO_CONNECT_TIME_T, &connectedAfter);
      return (connectedAfter == 0 ? "connect timed out: " : "transfer too slow: ") + detail;
    }
    case CURLE_PARTIAL_FILE:
      return "body shorter than announced: " + detail;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
      return "connection lost: " + detail;
    case CURLE_WEIRD_SERVER_REPLY:
      return "not an HTTP answer: " + detail;
    case CURLE_TOO_MANY_REDIRECTS:
      return "too many redirects: " + detail;
    case CURLE_UNSUPPORTED_PROTOCOL:
      // curl files an answer with no status line (HTTP/0.9) here too.
      if (detail.find("HTTP/0.9") != std::string::npos) return "not an HTTP answer: " + detail;
      return "unsupported URL scheme: " + detail;
    case CURLE_OUT_OF_MEMORY:
      // What curl says of a header over its limit.
      return "headers too large (or out of memory): " + detail;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
      return "secure connection failed: " + detail;
    case CURLE_SSL_CACERT_BADFILE:
      return "secure connection failed: no CA certificates to check the host against: " + detail;
    default:
      return detail;
  }
}

}  // namespace plat
