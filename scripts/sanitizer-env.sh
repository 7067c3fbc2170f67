# Sourced with $top set to the clone: the sanitizers' settings the tests run in (scripts/run-tests.sh,
# scripts/update-test-memory.py); a setting already in the environment is kept.
# Strict string checks make the sanitizer read each string passed to a C string function whole; GTK's
# style sheet reader calls strspn on the rest of its sheet at every token, which made each start of the
# toolkit (every window test, every viewer a test starts) spend a second and more in those checks:
# strspn and strcspn are not intercepted (our one call reads a line that fgets ended).
# The leak check's record of each thread's dynamic TLS blocks (from __tls_get_addr) guesses a block's
# bounds from a header that glibc has not written for years: for a block the sanitizer's own malloc
# placed 16 bytes into a page, it read that chunk's header as bounds and the check crashed scanning low
# memory ("Tracer caught signal 11" at the exit of a window test now and then, more often in those that
# render). Without that record the blocks are still roots, as allocations of the dynamic linker.
# The quarantine that holds freed blocks back from reuse, to catch a use after free, is 32 MB a process,
# where its default of 256 MB made each sanitized viewer a test starts hold 400 MB more (1.3 GB where it
# needs 0.9) and touch that much fresh memory, a fifth of its page faults: every run of the test command
# is bounded by how many whole programs the memory lets run at once.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_strspn=0:intercept_tls_get_addr=0:quarantine_size_mb=32}
# Quoted so that a clone in a folder with spaces works. The table of suppressions used, which the leak
# check prints at every exit, is left out: a test that reads a program's standard error reads the
# program's own words only.
lsan_default="suppressions='$top/scripts/lsan.supp':print_suppressions=0"
export LSAN_OPTIONS=${LSAN_OPTIONS:-$lsan_default}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The software rasterizer draws on each test's own thread: its helper threads, caught half gone by the
# leak check at a program's exit, crashed that check now and then ("Tracer caught signal 11").
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
# Mesa's shader cache stores a newly compiled shader from a thread of its own, which the leak check at
# the exit of a test that compiled a shader the cache did not hold yet caught the same way, every time.
export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
