// libcurl opened at the first remote board: the library is found by its soname,
// a missing or wrong one is a clear reason (never a crash), and a remote board
// without an HTTP client fails every load and write with that reason.
#include <gtest/gtest.h>

#include <chrono>

#include "services/cloud/CurlLibrary.h"
#include "services/cloud/Database.h"
#include "services/cloud/RemoteBackend.h"
#include "tests/cloud/CloudTestSupport.h"
#include "tests/harness/Harness.h"

namespace {

using namespace std::chrono_literals;

// Checks how libcurl is loaded at run time and what happens when it cannot be. The first two tests
// use the real loader: open() with good and bad file names, then the shared instance from
// curlLibrary(). The last one hands a RemoteBackend a null library and a fixed reason, so its
// outcome does not depend on what is installed, and follows that reason through a subscription, a
// write and a read to the delivered errors and the log.
TEST(CurlLibrary, OpensDebiansLibraryAndNamesWhatIsMissingOtherwise) {
  struct Case {
    const char* what;
    const char* file;
    std::vector<const char*> reason;  // parts of the reason; empty: opens
  };
  // The two failing rows stop at different points: the absent file cannot be loaded at all, while
  // libm loads but lacks the curl functions.
  const Case cases[] = {
      {"the soname of Debian's libcurl4", cloud::kCurlLibraryFile, {}},
      {"a file that is not there",
       "libpq-no-such-curl.so.4",
       {"cannot load libpq-no-such-curl.so.4", "install the libcurl4 package"}},
      {"a library that is not libcurl", "libm.so.6", {"libm.so.6 has no curl_global_init"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    const std::optional<cloud::CurlLibrary> lib = cloud::CurlLibrary::open(c.file, &why);
    EXPECT_EQ(lib.has_value(), c.reason.empty()) << why;
    for (const char* part : c.reason) EXPECT_NE(why.find(part), std::string::npos) << why;
    if (lib) {
      EXPECT_NE(lib->multi_poll, nullptr);
      EXPECT_NE(lib->slist_free_all, nullptr);
    }
  }
}

TEST(CurlLibrary, TheProcessOpensItOnceAndItWorks) {
  std::string why;
  const cloud::CurlLibrary* first = cloud::curlLibrary(&why);
  ASSERT_NE(first, nullptr) << why;
  // The same pointer must come back: the instance is shared, so a caller must not free it.
  EXPECT_EQ(cloud::curlLibrary(), first);
  // A real handle, set up and freed through the loaded functions.
  CURL* easy = first->easy_init();
  ASSERT_NE(easy, nullptr);
  // Setting the URL starts no transfer, so nothing has to listen on that port.
  EXPECT_EQ(first->easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1:9/zan21.json"), CURLE_OK);
  first->easy_cleanup(easy);
  EXPECT_STREQ(first->easy_strerror(CURLE_COULDNT_CONNECT), "Couldn't connect to server");
}

TEST(CurlLibrary, ARemoteBoardWithoutItFailsEveryLoadAndWriteWithTheReason) {
  pqtest::Harness h;
  pqtest::Probe& probe = h.world().createObject("probe").addComponent<pqtest::Probe>();
  cloud::RemoteOptions options;
  options.url = "http://127.0.0.1:9";
  const std::string reason = "cannot load libcurl.so.4 (not found); install the libcurl4 package";
  auto db = std::make_shared<cloud::Database>(std::make_shared<cloud::RemoteBackend>(options, nullptr, reason));
  EXPECT_FALSE(db->connected());

  probe.follow(db->getReference("zan21").orderByChild("score").limitToLast(25));
  // An empty optional means the callback has not run yet, and "none" means it ran without an
  // error. The wait below can then tell the two apart, and a wrongly successful call fails the
  // message checks.
  std::optional<std::string> writeError;
  cloud::Subscription write =
      db->rootReference()
          .child("zan21/ana")
          .setRawJsonValueAsync(pqtest::entry("ana", 10), probe,
                                [&](const cloud::DatabaseError* e) { writeError = e ? e->message : "none"; });
  std::optional<std::string> readError;
  cloud::Subscription read = db->getReference("zan21").getValueAsync(probe, [&](const cloud::DatabaseError* e,
                                                                                const cloud::DataSnapshot&) {
    readError = e ? e->message : "none";
  });
  // Stopping here on a timeout also keeps the later dereferences of writeError and readError
  // valid.
  ASSERT_TRUE(pqtest::runUntil(
      h.world(), [&] { return !probe.deliveries.empty() && writeError && readError; }, 2s));

  ASSERT_EQ(probe.deliveries.size(), 1u);
  EXPECT_TRUE(probe.deliveries[0].error);
  for (const std::string& message : {probe.deliveries[0].message, *writeError, *readError}) {
    EXPECT_NE(message.find("the HTTP client is not available"), std::string::npos) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
  }
  // Three operations failed, yet the reason is logged once and not once per operation.
  EXPECT_EQ(h.log().count("leaderboard: the HTTP client is not available: " + reason), 1);
  probe.subscription.reset();
  db.reset();  // no worker to wait for
}

}  // namespace
