/*
 * Pins down the notice for a certificate bundle path: a path that cannot be opened gives one line
 * naming it and mentioning an install, while a readable file, a null pointer and an empty string
 * all give an empty notice.
 */
#include "platform/net/curl_setup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../platform/temp_dir.h"

namespace plat {
namespace {

TEST(CaBundle, AMissingBundleIsNamedWithWhatToInstall) {
  const std::string notice = missingCaBundleNotice("/nowhere/ssl/ca-certificates.crt");
  EXPECT_NE(notice.find("/nowhere/ssl/ca-certificates.crt"), std::string::npos) << notice;
  EXPECT_NE(notice.find("install"), std::string::npos) << notice;
  EXPECT_EQ(notice.find('\n'), std::string::npos) << "one line: " << notice;
}

TEST(CaBundle, NothingIsSaidOfAReadableBundleOrOfNoneToLookFor) {
  TempDir dir;
  const std::string bundle = (dir.path() / "bundle.crt").string();
  // The temporary stream is destroyed at the end of this statement, so the file is flushed and
  // closed before the notice looks for it.
  std::ofstream(bundle) << "certificates\n";
  EXPECT_EQ(missingCaBundleNotice(bundle.c_str()), "");
  EXPECT_EQ(missingCaBundleNotice(nullptr), "");
  EXPECT_EQ(missingCaBundleNotice(""), "");
}

}  // namespace
}  // namespace plat
