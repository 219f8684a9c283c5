#pragma once
// An https host on 127.0.0.1 with a certificate nobody vouches for: openssl's
// own test server, with a key and self-signed certificate made for the test.

#include <string>

namespace nettest {

class SelfSignedHost {
 public:
  SelfSignedHost();
  ~SelfSignedHost();
  SelfSignedHost(const SelfSignedHost&) = delete;
  SelfSignedHost& operator=(const SelfSignedHost&) = delete;

  // False when openssl is not installed or the server did not come up.
  bool running() const { return server_ > 0 && port_ > 0; }
  std::string url(const std::string& path) const;

 private:
  std::string dir_;
  int server_ = -1;
  int serverOutput_ = -1;
  int port_ = 0;
};

}  // namespace nettest
