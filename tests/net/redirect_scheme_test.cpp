// A redirect never takes a secure load down to plain http.
#include <gtest/gtest.h>

#include <string>

#include "fault_host.h"
#include "platform/net/curl_setup.h"
#include "platform/net/curl_stream_loader.h"
#include "platform/net/curl_transfer.h"
#include "recording_sink.h"
#include "tls_host.h"

namespace plat {
namespace {

using namespace std::chrono_literals;

TEST(RedirectScheme, FromHttpsOnlyHttpsFromHttpEither) {
  struct Case {
    const char* url;
    const char* allowed;
  };
  for (const Case& c : {Case{"https://example.org/MP3/a.mp3", "https"}, Case{"HTTPS://example.org/", "https"},
                        Case{"http://example.org/MP3/a.mp3", "http,https"}}) {
    EXPECT_STREQ(redirectProtocols(c.url), c.allowed) << c.url;
  }
}

TEST(RedirectScheme, AnHttpLoadStillFollowsARedirectToHttp) {
  nettest::FaultHost host;
  host.put("clip", std::vector<std::uint8_t>(1000, 7));
  host.inject("moved", nettest::Fault::redirect(host.url("clip")));
  CurlStreamLoader loader({.connectTimeout = 1000ms});
  auto sink = std::make_shared<nettest::RecordingSink>();
  auto handle = loader.start(host.url("moved"), sink);
  ASSERT_TRUE(sink->waitForEnd());
  EXPECT_EQ(sink->events().back(), "completed");
}

// A load as the loader makes it, run to its end here with the test host's
// certificate trusted, which the loader has no way to do.
std::shared_ptr<nettest::RecordingSink> loadTrusting(const nettest::SelfSignedHost& tls, const std::string& url) {
  auto sink = std::make_shared<nettest::RecordingSink>();
  // The handshake counts towards the connect timeout, and openssl's test
  // server may take seconds to answer on a busy machine.
  CurlTransfer transfer(url, sink, {.connectTimeout = 60s});
  curl_easy_setopt(transfer.easy(), CURLOPT_CAINFO, tls.certificate().c_str());
  transfer.finish(curl_easy_perform(transfer.easy()));
  return sink;
}

TEST(RedirectScheme, ASecureLoadFollowsRedirectsWithinHttpsButNeverToPlainHttp) {
  nettest::FaultHost plain;
  plain.put("clip", std::vector<std::uint8_t>(1000, 7));
  const auto movedTo = [](const std::string& location) {
    return "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n";
  };
  nettest::SelfSignedHost tls({{"clip", "HTTP/1.0 200 OK\r\nContent-Length: 8\r\n\r\nthe clip"},
                               {"moved-here", movedTo("/clip")},
                               {"moved-to-http", movedTo(plain.url("clip"))}});
  if (!tls.running()) GTEST_SKIP() << "openssl is not installed";
  initCurl();
  const auto within = loadTrusting(tls, tls.url("moved-here"));
  EXPECT_EQ(within->events(), (std::vector<std::string>{"opened", "received", "completed"}));
  EXPECT_EQ(within->bytes(), (std::vector<std::uint8_t>{'t', 'h', 'e', ' ', 'c', 'l', 'i', 'p'}));
  const auto events = loadTrusting(tls, tls.url("moved-to-http"))->events();
  ASSERT_EQ(events.size(), 1u) << testing::PrintToString(events);
  EXPECT_TRUE(events[0].starts_with("failed: unsupported URL scheme")) << events[0];
  EXPECT_EQ(plain.requests("clip"), 0u);
}

}  // namespace
}  // namespace plat
