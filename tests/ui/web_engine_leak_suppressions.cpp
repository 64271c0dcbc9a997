// Chromium keeps process-wide state, its font configuration included, that it never frees
// before exit; what it holds at exit is not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}

// Chromium, built without sized deallocation, frees some of its own objects through a base
// of another size when a web view that showed a page goes away.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
