#pragma once

#include <chrono>
#include <functional>

namespace orvik {

// Points of a save where tests step in, in the order a save passes them.
enum class SavePoint {
    TemporaryCreated, // the new file exists beside the target, still empty
    Copying,          // the first stretch of the image is in the new file
    Copied,           // the whole image is in the new file, its sections too, not yet checked
    Named,            // an unnamed new file got its temporary name
    Renaming,         // the target was checked last; the new file takes its place next
    SyncingFolder,    // the new file has replaced the target; its folder is synced next
};

// Called at every save point of every save, on the saving thread; empty by default. Tests
// use it to change the files at a given moment, to end the process there or to make the
// step fail by throwing std::system_error.
void setSaveHook(std::function<void(SavePoint)> hook);
void reachSavePoint(SavePoint point);

// Points of a load where tests step in, in the order a load passes them.
enum class LoadPoint {
    Located, // one pass over the file found every marker; the chunks holding sections are read again next
};

// Called at every load point of every load, on the loading thread; empty by default. Tests
// use it to change the file between the two reads.
void setLoadHook(std::function<void(LoadPoint)> hook);
void reachLoadPoint(LoadPoint point);

// Tests turn unnamed temporary files off to take the road of the file systems that have
// none (vfat, exFAT, NFSv3, CIFS, many FUSE file systems).
void setUnnamedTemporaryFilesAllowed(bool allowed);
bool unnamedTemporaryFilesAllowed();

// Tests turn the checked rename (renameat2's exchange and no-replace) off to take the road
// of the file systems that refuse it: a plain rename right after the last look at the path.
void setCheckedRenameAllowed(bool allowed);
bool checkedRenameAllowed();

// Tests turn file locks off to take the road of the file systems that refuse them (NFS
// without a lock daemon answers ENOLCK, some FUSE file systems EOPNOTSUPP): every flock()
// of a save then fails with ENOLCK.
void setFileLocksAllowed(bool allowed);
// flock(), or ENOLCK where tests turned locks off.
int lockFile(int fd, int operation);

// Tests coarsen every time stamp the image's load and save read to this grain, as a file
// system with whole-second (ext2) or two-second (FAT) stamps keeps them, where two writes
// within one grain leave the stamps equal. Zero (the default) keeps them as read.
void setTimeStampGrain(std::chrono::nanoseconds grain);
std::chrono::nanoseconds timeStampGrain();

} // namespace orvik
