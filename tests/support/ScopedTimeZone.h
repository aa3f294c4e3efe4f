#pragma once
// Puts the process in another time zone for as long as it lives.

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace Testing {

/// Central European time, with summer time from the last Sunday of March to the last Sunday of October.
inline constexpr char CENTRAL_EUROPEAN_TIME[] = "CET-1CEST,M3.5.0,M10.5.0/3";

class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone) : mBefore(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }

    ~ScopedTimeZone()
    {
        mBefore.isNull() ? qunsetenv("TZ") : qputenv("TZ", mBefore);
        tzset();
    }

    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray mBefore;
};

} // namespace Testing
