// The banner's text goes through Pango and fontconfig, which keeps the patterns it matches for
// the life of the process out of the leak checker's sight (the engine's text rasteriser says the
// same for the other suites). A hook that the sanitizer runtime looks up by name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
