#include "tests/devservice/ServiceFixture.h"

#include <csignal>
#include <cstdio>
#include <fstream>

namespace DevService {
namespace {

using DevServiceProgram = ServiceFixture;

std::string ReadLine(FILE* output)
{
    std::string line;
    for (int character = std::fgetc(output); character != EOF && character != '\n'; character = std::fgetc(output))
        line += static_cast<char>(character);
    return line;
}

TEST_F(DevServiceProgram, AnnouncesItselfLeavesSampleFilesAndStopsOnSigterm)
{
    const std::filesystem::path data = mDir / "program";
    const std::string command = "echo $$; exec '" DEVSERVICE_PROGRAM "' --data '" + data.string() + "'";
    FILE* output = ::popen(command.c_str(), "r");
    const pid_t pid = std::stoi(ReadLine(output));
    const std::string address = ReadLine(output);
    EXPECT_EQ(ReadLine(output), "Account: demo");
    EXPECT_EQ(ReadLine(output), std::string("Password: ") + DEMO_PASSWORD);
    const json deployment = json::parse(std::ifstream(data / "deployment.json"));
    EXPECT_EQ(deployment["uploadPiecePauseMs"], 0);
    const std::string root = deployment["passportServerRoot"];
    EXPECT_EQ(address, "Address: " + root);
    EXPECT_THROW(Service({.dataDir = data}), std::runtime_error) << "the folder is in use";

    ::kill(pid, SIGTERM);
    while (std::fgetc(output) != EOF) {
    }
    EXPECT_EQ(::pclose(output), 0);

    Service again({.dataDir = data});
    EXPECT_TRUE(again.Files().Find("/apps"));
    EXPECT_THAT(again.Files().Read("/Pictures/Green hills.png"), testing::StartsWith("\x89PNG"));
}

} // namespace
} // namespace DevService
