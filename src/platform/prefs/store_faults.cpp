/*
 * Puts a file layer around SQLite's default one that can be told to fail. Open pairs each real
 * file with a table of forwarding functions; reads, writes, truncations, syncs and shared-memory
 * growth look at the process-wide switches first and may return an error or kill the process
 * instead of passing the call on. A database feels the switches only when opened under the name
 * from VfsName, so Install has to come before the open. NoteCommit and NoteSalvageStep are kill
 * points that the store reports itself.
 */
#include "platform/prefs/store_faults.h"

#include <signal.h>
#include <sqlite3.h>

#include <atomic>

namespace platform::prefs_faults {

namespace {
constexpr const char* kName = "redline-faults";
// Shared by all files opened through the shim, journals included. Atomic, so one may be flipped
// while another thread is inside SQLite.
std::atomic<bool> diskFull{false};
std::atomic<bool> readErrors{false};
std::atomic<long> killAtWrite{0};
std::atomic<long> killAfterCommit{0};
std::atomic<int> killAtSalvageStep{0};
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shimVfs;
bool installed = false;

// SQLite only knows the sqlite3_file at the front, so base has to stay the first member: Real
// casts that pointer back to the whole struct.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;
};
sqlite3_file* Real(sqlite3_file* f) {
  return reinterpret_cast<ShimFile*>(f)->real;
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
  if (readErrors) return SQLITE_IOERR_READ;
  return Real(f)->pMethods->xRead(Real(f), p, n, off);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
  if (diskFull) return SQLITE_FULL;
  // The kill comes before the real write: with 3 armed, two writes go through and the third never
  // starts. The first test keeps a disarmed 0 from counting down.
  if (killAtWrite > 0 && --killAtWrite == 0) ::raise(SIGKILL);
  return Real(f)->pMethods->xWrite(Real(f), p, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (diskFull) return SQLITE_FULL;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (diskFull) return SQLITE_FULL;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  if (diskFull && extend) {
    // A region that already exists needs no space; a new one does.
    const int rc = Real(f)->pMethods->xShmMap(Real(f), region, size, 0, out);
    // Without extend, a region that does not exist comes back as SQLITE_OK with a null pointer.
    // The caller asked for it to be created, so that case has to become an error here.
    if (rc != SQLITE_OK || *out) return rc;
    return SQLITE_IOERR_SHMSIZE;
  }
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
  // No memory-mapped reads: every read goes through Read, where faults apply.
  *out = nullptr;
  (void)f;
  (void)off;
  (void)n;
  // OK with a null pointer makes SQLite fall back to xRead.
  return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
  return Real(f)->pMethods->xUnfetch(Real(f), off, p);
}

// Filled by position, so the order has to follow sqlite3_io_methods. Version 3 is what makes
// SQLite look at the shared-memory and fetch entries.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(f);
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  const int rc = realVfs->xOpen(realVfs, name, shim->real, flags, outFlags);
  // SQLite calls xClose even after a failed open when pMethods is set, so the shim sets it only if
  // the real file did.
  shim->base.pMethods = shim->real->pMethods ? &kMethods : nullptr;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return realVfs->xDelete(realVfs, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return realVfs->xAccess(realVfs, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return realVfs->xFullPathname(realVfs, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
  return realVfs->xDlOpen(realVfs, name);
}
void DlError(sqlite3_vfs*, int n, char* out) {
  realVfs->xDlError(realVfs, n, out);
}
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
  return realVfs->xDlSym(realVfs, h, sym);
}
void DlClose(sqlite3_vfs*, void* h) {
  realVfs->xDlClose(realVfs, h);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
  return realVfs->xRandomness(realVfs, n, out);
}
int Sleep(sqlite3_vfs*, int us) {
  return realVfs->xSleep(realVfs, us);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return realVfs->xCurrentTime(realVfs, out);
}
int GetLastError(sqlite3_vfs*, int n, char* out) {
  return realVfs->xGetLastError ? realVfs->xGetLastError(realVfs, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return realVfs->xCurrentTimeInt64(realVfs, out);
}
}  // namespace

void Install() {
  if (installed) return;
  realVfs = sqlite3_vfs_find(nullptr);
  shimVfs = sqlite3_vfs{};
  shimVfs.iVersion = 2;
  // One block per file holds both structs: with a 16-byte ShimFile and a real file of 120 bytes
  // SQLite allocates 136, and Open places the real one at byte 16.
  shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
  shimVfs.mxPathname = realVfs->mxPathname;
  shimVfs.zName = kName;
  shimVfs.xOpen = Open;
  shimVfs.xDelete = Delete;
  shimVfs.xAccess = Access;
  shimVfs.xFullPathname = FullPathname;
  shimVfs.xDlOpen = DlOpen;
  shimVfs.xDlError = DlError;
  shimVfs.xDlSym = DlSym;
  shimVfs.xDlClose = DlClose;
  shimVfs.xRandomness = Randomness;
  shimVfs.xSleep = Sleep;
  shimVfs.xCurrentTime = CurrentTime;
  shimVfs.xGetLastError = GetLastError;
  shimVfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 0 keeps the shim from becoming the default, so connections that do not name it stay on the
  // real layer.
  sqlite3_vfs_register(&shimVfs, 0);
  installed = true;
}

void SetDiskFull(bool on) {
  diskFull = on;
}
void SetReadErrors(bool on) {
  readErrors = on;
}
// Resets the faults only; the shim stays registered and open files keep using it.
void Clear() {
  diskFull = false;
  readErrors = false;
  killAtWrite = 0;
  killAfterCommit = 0;
  killAtSalvageStep = 0;
}

void KillAtWrite(long n) {
  killAtWrite = n;
}
void KillAfterCommit(long n) {
  killAfterCommit = n;
}
void NoteCommit() {
  if (killAfterCommit > 0 && --killAfterCommit == 0) ::raise(SIGKILL);
}

void KillAtSalvageStep(int n) {
  killAtSalvageStep = n;
}
void NoteSalvageStep(int n) {
  // Compares instead of counting down: it fires when the step numbered n is reported, whatever
  // came before.
  if (killAtSalvageStep > 0 && killAtSalvageStep == n) ::raise(SIGKILL);
}

const char* VfsName() {
  // A null name makes sqlite3_open_v2 use the default layer, so the result can be passed on as it
  // is.
  return installed ? kName : nullptr;
}

}  // namespace platform::prefs_faults
