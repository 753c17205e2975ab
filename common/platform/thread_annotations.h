// Annotations for clang's thread-safety analysis (-Wthread-safety): which
// mutex guards which member, which functions must be called with it held.
// Every clang build turns the analysis on and makes its findings errors, so
// a member read without its lock fails the build instead of waiting for a
// race to show. Other compilers ignore the annotations.
#pragma once

#if defined(__clang__)
#define VELDAR_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define VELDAR_THREAD_ANNOTATION(x)
#endif

// A class whose objects are locks.
#define CAPABILITY(x) VELDAR_THREAD_ANNOTATION(capability(x))
// A class whose objects hold a lock for their lifetime (a lock guard).
#define SCOPED_CAPABILITY VELDAR_THREAD_ANNOTATION(scoped_lockable)
// A member read or written only with the lock held.
#define GUARDED_BY(x) VELDAR_THREAD_ANNOTATION(guarded_by(x))
// A pointer member whose pointee is read or written only with the lock held.
#define PT_GUARDED_BY(x) VELDAR_THREAD_ANNOTATION(pt_guarded_by(x))
// A function called with the lock held, which it leaves held.
#define REQUIRES(...) VELDAR_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
// A function that takes the lock and returns with it held.
#define ACQUIRE(...) VELDAR_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
// A function that lets go of a lock held when it is called.
#define RELEASE(...) VELDAR_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
// A function called without the lock (it takes it itself).
#define EXCLUDES(...) VELDAR_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
// Tells the analysis the lock is held here (it cannot see it).
#define ASSERT_CAPABILITY(x) VELDAR_THREAD_ANNOTATION(assert_capability(x))
// A function the analysis leaves alone; say why where it is used.
#define NO_THREAD_SAFETY_ANALYSIS VELDAR_THREAD_ANNOTATION(no_thread_safety_analysis)
