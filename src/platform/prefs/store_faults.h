#pragma once
// Fault injection for the preference store: its files fail the way a full
// disk or a failing drive makes them fail, without needing a small disk.
// Install before Prefs::OpenFile: the store then reaches its files through a
// shim over SQLite's own file layer, which passes everything through until a
// failure is switched on.

namespace platform::prefs_faults {

void Install();
// A full disk: writes, truncations and syncs fail with SQLITE_FULL, and the
// shared-memory index cannot grow (as on a real full disk).
void SetDiskFull(bool on);
// A failing drive: every read of the store's files fails with an I/O error.
void SetReadErrors(bool on);
void Clear();

// Crash tests: the process kills itself with SIGKILL at the n-th write to the
// store's files (in the middle of a save), or right after the n-th save that
// reached the disk (between two saves). 0 disarms; Clear() disarms both.
void KillAtWrite(long n);
void KillAfterCommit(long n);
// Called by the store after each save that reached the disk.
void NoteCommit();
// Crash tests of a salvage: SIGKILL once its n-th step is done (1: the rows
// written to a scratch file, 2: the scratch file named as the salvage, 3: the
// damaged file's companions set aside, 4: the damaged file set aside, 5: the
// salvage in its place). 0 disarms.
void KillAtSalvageStep(int n);
void NoteSalvageStep(int n);

// The name of the shim for sqlite3_open_v2, or null when not installed.
const char* VfsName();

}  // namespace platform::prefs_faults
