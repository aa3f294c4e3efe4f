#include "platform/http/HttpExchange.h"
#include "tests/support/PlatformFixture.h"
#include "tests/support/RawServer.h"

#include <QScopeGuard>

#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <string_view>

using namespace Platform;
using namespace Testing;

namespace {

constexpr char SLOW_HOST[] = "slow-lookup.test";
std::atomic<bool> sLookupHangs = false;

} // namespace

// Takes the place of the C library's in this program, to play a name server that does not answer.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** result)
{
    if (name && std::string_view(name) == SLOW_HOST) {
        sLookupHangs = true;
        sLookupHangs.wait(true);
        return EAI_AGAIN;
    }
    return reinterpret_cast<decltype(&getaddrinfo)>(::dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, result);
}

namespace {

using NameLookupTest = PlatformFixture;

TEST_F(NameLookupTest, AbortDuringALookupHoldsUpNoOtherRequest)
{
    const auto endLookup = qScopeGuard([] {
        sLookupHangs = false;
        sLookupHangs.notify_all();
    });
    RawServer server;
    server.onRequest = [](const auto& request) { request.Reply(""); };
    const auto stuck = HttpExchange::Send({.url = "http://" + QString(SLOW_HOST) + '/'});
    WaitUntil([] { return sLookupHangs.load(); });

    stuck->Abort();

    EXPECT_EQ(Await(HttpExchange::Send({.url = server.Url()})->Response()).status, 200);
}

} // namespace
