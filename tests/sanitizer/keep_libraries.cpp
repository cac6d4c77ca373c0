// The graphics driver keeps a little memory for as long as it is loaded. Were it unloaded at the end of a test,
// LeakSanitizer would count that as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
