// A redirect never takes a secure load down to plain http.
#include <gtest/gtest.h>

#include <string>

#include "fault_host.h"
#include "platform/net/curl_setup.h"
#include "platform/net/curl_stream_loader.h"
#include "recording_sink.h"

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

}  // namespace
}  // namespace plat
