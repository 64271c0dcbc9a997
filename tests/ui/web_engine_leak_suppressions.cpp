// Chromium keeps process-wide state, its font configuration included, that it never frees
// before exit; what it holds at exit is not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
