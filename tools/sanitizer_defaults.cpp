// Linked into every sanitized program, so that only our own leaks are reported.

extern "C" {

// Mesa keeps memory in its globals, which looks leaked once the driver has been unloaded.
[[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

[[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
