// bench-seed DATA FOLDER: starts a data folder for the local service, with the files of FOLDER as the demo account's
// whole cloud, and prints a session cookie of that account.

#include "devservice/Service.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: bench-seed DATA FOLDER\n";
        return EXIT_FAILURE;
    }
    DevService::Service service({.dataDir = argv[1], .sampleFiles = false});
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(argv[2]))
        service.Files().CopyFile('/' + file.filename().string(), file);
    std::cout << service.OpenSession() << '\n';
}
