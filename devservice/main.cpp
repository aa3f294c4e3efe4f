/*
 * Runs the service from the command line until it is told to stop. Arguments become Options, and
 * bad ones print the usage text and give status 2. Serve then builds the Service, prints its
 * address and the accounts to try, and waits for SIGINT or SIGTERM; leaving its scope destroys the
 * service. A standard exception on the way becomes a message and a failure status.
 */
#include "devservice/Service.h"
#include "devservice/support/Text.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

using namespace DevService;

namespace {

constexpr char USAGE[] = R"(Usage: kelpanuve-devservice --data DIR [--port N] [--download-rate KIB]

A cloud-disk service on 127.0.0.1 for trying KelpaNuve.

  --data DIR           where accounts and files are kept; DIR/deployment.json is for the client
  --port N             the port to listen on instead of a free one
  --download-rate KIB  sends each download at no more than this many KiB a second
)";

std::optional<Options> ParseArguments(std::span<char*> arguments)
{
    Options options{.keepReceived = false};
    // Takes a name and its value at a time. A repeated option overrides the earlier one, and a
    // last name without a value is left over, which the return below rejects.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        // Tried on each value, even a directory; only the numeric options look at the result. For
        // "--port 70000" the number parses but exceeds 65535, so the chain falls through to the
        // failure.
        const std::optional<std::int64_t> number = ParseCount(arguments[1]);
        if (name == "--data")
            options.dataDir = arguments[1];
        else if (name == "--port" && number && *number <= UINT16_MAX)
            options.port = static_cast<int>(*number);
        else if (name == "--download-rate" && number && *number <= INT32_MAX)
            options.downloadRateKiB = *number;
        else
            return std::nullopt;
    }
    return arguments.empty() && !options.dataDir.empty() ? std::optional(options) : std::nullopt;
}

void Serve(const Options& options)
{
    // Blocked before any thread starts, so that only sigwait gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Service service(options);
    // Printed only once the service exists, so the address is known. The closing endl flushes, as
    // the process then waits and a reader behind a pipe would otherwise see nothing.
    std::cout << "Address: " << service.Address() << '\n'
              << "Account: " << DEMO_ACCOUNT << '\n'
              << "Password: " << DEMO_PASSWORD << '\n'
              << "Deployment: " << service.DeploymentPath().string() << '\n'
              << "With the same password, " << VERIFY_CODE_ACCOUNT << " is asked for a verification code and "
              << LOGIN_WAY_ACCOUNT << " for the way to sign in." << std::endl;

    int signal = 0;
    // Either signal ends the wait, and which one came makes no difference.
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<Options> options = ParseArguments(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << USAGE;
        return 2;
    }
    try {
        Serve(*options);
    } catch (const std::exception& error) {
        std::cerr << "kelpanuve-devservice: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
