// Qt 6.4's software renderer does not free the textures of its last window. LeakSanitizer looks this function up by
// name.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:QSGTexture::QSGTexture\n";
}
