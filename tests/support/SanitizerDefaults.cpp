// Linked into every test program.
//
// The leak checker of this toolchain (GCC 12 with glibc 2.36) can misread the dynamic TLS records it collects by
// intercepting __tls_get_addr and crash at exit ("Tracer caught signal 11"), depending only on memory layout: a fault
// in the checker, not a leak. Without the interception it still scans every thread's stack and static TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
