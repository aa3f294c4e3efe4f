// These synchronise inside libraries that are not instrumented, so ThreadSanitizer sees races where there are none. It
// looks this function up by name.
extern "C" const char* __tsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "race:libglib-2.0.so\n"
           "race:libgio-2.0.so\n"
           "race:tzset_internal\n"
           "race:QEvent::type\n";
}
