// fontconfig 2.14 loses 288 bytes each time it loads the system's configuration, which the
// text back-end does when the program's font files are missing (a test does that on
// purpose). The loss is fontconfig's own; it is not reported.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
