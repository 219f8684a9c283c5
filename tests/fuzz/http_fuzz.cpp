// Any answer a web host could give, status line and headers included, read
// by the real stream loader: it ends in completed or failed, once, and never
// crashes. A loopback host in this process answers each load with the input.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/curl_stream_loader.h"

namespace {

using namespace std::chrono_literals;

// Serves one connection at a time on its own thread and sends the current answer whatever was
// requested. A redirect back to this host therefore receives the same bytes again.
class OneAnswerHost {
 public:
  OneAnswerHost() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0 from the zeroed address, so the system picks a free one; getsockname then
    // reads it back for url(). The socket is already listening before the thread starts.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
    thread_.detach();  // lives as long as the fuzzer
  }
  void setAnswer(std::string answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/MP3/clip.mp3"; }

 private:
  void serve() {
    for (;;) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::string request;
      char chunk[2048];
      // The request may arrive in several pieces, so the end of its headers is searched for in
      // everything gathered so far. If the peer closes early, the loop ends and the answer is
      // still attempted.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        request.append(chunk, std::size_t(got));
      }
      std::string answer;
      {
        // Copying under the lock keeps a slow send from blocking setAnswer().
        std::lock_guard lock(mutex_);
        answer = answer_;
      }
      for (std::size_t sent = 0; sent < answer.size();) {
        // The loader may hang up before the whole answer is out; MSG_NOSIGNAL turns that into an
        // error return where SIGPIPE would end the process. A send may also take only part of the
        // data, hence the loop.
        const ssize_t n = ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += std::size_t(n);
      }
      ::shutdown(fd, SHUT_WR);
      ::close(fd);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::string answer_;
  std::thread thread_;
};

// Counts endings instead of setting a flag, so that a load reporting both completed and failed, or
// either one twice, can be told from a proper single end.
class EndSink final : public plat::LoadSink {
 public:
  void opened() override {}
  void received(std::span<const std::uint8_t>, std::uint64_t) override {}
  void completed() override { end(); }
  void failed(const std::string&) override { end(); }
  bool waitForEnd() {
    std::unique_lock lock(mutex_);
    // The predicate also covers an end reported before the wait began. The result is false if ten
    // seconds pass without one.
    return ended_.wait_for(lock, 10s, [this] { return ends_ > 0; });
  }
  int ends() {
    std::lock_guard lock(mutex_);
    return ends_;
  }

 private:
  void end() {
    std::lock_guard lock(mutex_);
    ++ends_;
    ended_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable ended_;
  int ends_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static OneAnswerHost host;
  // Host and loader are shared by all inputs. The 1 s connect and 2 s low-speed limits lie well
  // below the sink's 10 s wait, so a stalled load has time to fail by itself before it is taken
  // for a hang.
  static plat::CurlStreamLoader loader({.connectTimeout = 1000ms,
                                        .lowSpeedBytesPerSecond = 1,
                                        .lowSpeedTime = 2s,
                                        .maxBodyBytes = 1 << 20,
                                        .maxRedirects = 2});
  // Set before the load starts, or the host could still serve the previous input. The explicit
  // size keeps NUL bytes in the answer.
  host.setAnswer(std::string(reinterpret_cast<const char*>(data), size));
  auto sink = std::make_shared<EndSink>();
  auto handle = loader.start(host.url(), sink);
  if (!sink->waitForEnd()) __builtin_trap();  // a load that never ends
  handle.reset();
  // Checked after the handle is dropped, so an extra ending reported during its release is caught
  // as well.
  if (sink->ends() != 1) __builtin_trap();
  return 0;
}
