#include "platform/CrashLog.h"

#include "platform/Errors.h"

#include <QFile>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace Platform::CrashLog {
namespace {

constexpr std::string_view LINE_END = "\r\n";

struct FatalSignal
{
    int number;
    const char* name;
    struct sigaction earlierAction;
};

// What a signal handler reads is set up beforehand and has no destructor.
FatalSignal sFatalSignals[] = {
    {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},   {SIGSEGV, "SIGSEGV"}, {SIGTRAP, "SIGTRAP"},
};
std::array<char, PATH_MAX> sPath;
std::array<char, 1 << 16> sHandlerStack;
std::terminate_handler sEarlierTerminate;
std::atomic_flag sDeathRecorded;

enum class CallStack { Omitted, Included };

// Async-signal-safe.
void WriteRecord(const char* path, std::string_view note, std::string_view message, CallStack callStack)
{
    const int file = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return;

    const auto write = [file](std::string_view text) { return ::write(file, text.data(), text.size()); };
    for (const std::string_view text : {note, LINE_END, message, LINE_END})
        write(text);
    if (callStack == CallStack::Included) {
        std::array<void*, 64> frames;
        ::backtrace_symbols_fd(frames.data(), ::backtrace(frames.data(), frames.size()), file);
    }
    write(LINE_END);
    ::close(file);
}

// Once only: std::terminate ends in SIGABRT, which is the same death.
void RecordDeath(std::string_view note, std::string_view message)
{
    if (!sDeathRecorded.test_and_set())
        WriteRecord(sPath.data(), note, message, CallStack::Included);
}

void OnFatalSignal(int number)
{
    for (const FatalSignal& fatal : sFatalSignals) {
        if (fatal.number == number) {
            RecordDeath("Fatal signal", fatal.name);
            ::sigaction(number, &fatal.earlierAction, nullptr);
        }
    }
    ::raise(number);
}

QString DescribeCurrentException()
{
    try {
        if (const std::exception_ptr failure = std::current_exception())
            std::rethrow_exception(failure);
        return "No exception is active.";
    } catch (const std::exception& failure) {
        return Describe(failure);
    } catch (...) {
        return "The exception is of an unknown type.";
    }
}

[[noreturn]] void Application_UnhandledException()
{
    RecordDeath("Unhandled exception", DescribeCurrentException().toStdString());
    sEarlierTerminate();
    std::abort();
}

} // namespace

void Append(const QString& path, const QString& note, const QString& message)
{
    WriteRecord(QFile::encodeName(path).constData(), note.toStdString(), message.toStdString(), CallStack::Omitted);
}

void RecordFatalFailures(const QString& path)
{
    qstrncpy(sPath.data(), QFile::encodeName(path).constData(), sPath.size());
    sEarlierTerminate = std::set_terminate(Application_UnhandledException);

    // The first call loads a library, which a signal handler must not do.
    void* frame = nullptr;
    ::backtrace(&frame, 1);

    // With a stack of its own the handler also runs when this thread's has overflowed. A sanitizer brings one.
    stack_t stack{};
    if (::sigaltstack(nullptr, &stack) == 0 && stack.ss_flags == SS_DISABLE) {
        stack = {.ss_sp = sHandlerStack.data(), .ss_size = sHandlerStack.size()};
        ::sigaltstack(&stack, nullptr);
    }

    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : sFatalSignals)
        ::sigaction(fatal.number, &action, &fatal.earlierAction);
}

} // namespace Platform::CrashLog
