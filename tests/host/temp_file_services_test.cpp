// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "host/host.h"
#include "platform_win32.h"
#include "test_files.h"

namespace {

// Exercises the host's temporary files through its table of services, from creation to release.
// Creating a file yields two names for it: a handle, used to write and close, and an id, used to
// find its path, rename, attach and release it. The id outlives the closing of the handle and ends
// with the release. The later tests check that the folder comes and goes with its Host; they build
// their own, since a thread can have one Host at a time.
class TempFileServices : public ::testing::Test {
 protected:
  std::string PathOf(TempFileId id) {
    char buffer[MAX_PATH] = {};
    // EXPECT and not ASSERT, because ASSERT works only in functions that return void. The zeroed
    // buffer still gives a terminated string if the call fails without writing.
    EXPECT_EQ(services.GetTempFilePath(id, buffer, sizeof buffer), 1);
    return buffer;
  }
  HMMIO Create(TempFileId* id) {
    HMMIO file = services.CreateTempFile(id, 0);
    EXPECT_NE(file, nullptr);
    return file;
  }

  Host host;
  // Bound to the table of the host above, which therefore has to be declared first.
  const HostServices& services = *host.Services();
};

TEST_F(TempFileServices, WritesARealFileInTheHostFolderThroughAnMmioHandle) {
  TempFileId id = 0;
  HMMIO file = services.CreateTempFile(&id, 11);
  ASSERT_NE(file, nullptr);
  EXPECT_NE(id, 0u);
  std::string path = PathOf(id);
  // With position 0, rfind can match only at the start, so a result of 0 means that the path
  // begins with the host's folder.
  EXPECT_EQ(path.rfind(host.TempFiles().PathFor(""), 0), 0u) << path;
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(services.WriteTempFile(file, "hello", 5), 1);
  // A filter may also write with the platform's own call.
  EXPECT_EQ(mmioWrite(file, " world", 6), 6);
  // Closed before the file is read back, so that no bytes are left waiting in a write buffer.
  EXPECT_EQ(services.CloseTempFile(file), 1);
  EXPECT_EQ(ReadFile(path), "hello world");
}

TEST_F(TempFileServices, EachFileHasItsOwnIdAndPath) {
  TempFileId first = 0, second = 0;
  HMMIO a = Create(&first);
  HMMIO b = Create(&second);
  EXPECT_NE(first, second);
  EXPECT_NE(a, b);
  EXPECT_NE(PathOf(first), PathOf(second));
  // Both files are open at once and get different bytes, so handles that were mixed up would show
  // in the contents.
  services.WriteTempFile(a, "A", 1);
  services.WriteTempFile(b, "B", 1);
  services.CloseTempFile(a);
  services.CloseTempFile(b);
  EXPECT_EQ(ReadFile(PathOf(first)), "A");
  EXPECT_EQ(ReadFile(PathOf(second)), "B");
}

TEST_F(TempFileServices, PathCopyIsBoundedByTheBuffer) {
  TempFileId id = 0;
  Create(&id);
  std::string path = PathOf(id);
  int size = (int)path.size();
  char buffer[MAX_PATH + 8];
  memset(buffer, 'x', sizeof buffer);
  // A buffer as long as the path has no room for the closing zero, so the call fails and leaves an
  // empty string. One byte more is the least that works.
  EXPECT_EQ(services.GetTempFilePath(id, buffer, size), 0);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[size], 'x') << "wrote beyond the buffer";
  EXPECT_EQ(services.GetTempFilePath(id, buffer, size + 1), 1);
  EXPECT_EQ(std::string(buffer), path);
  EXPECT_EQ(services.GetTempFilePath(id, buffer, 0), 0);
  EXPECT_EQ(services.GetTempFilePath(id, nullptr, MAX_PATH), 0);
  EXPECT_EQ(services.GetTempFilePath(id + 100, buffer, MAX_PATH), 0);
}

TEST_F(TempFileServices, RenameMovesTheFileAndTheIdFollows) {
  TempFileId id = 0;
  HMMIO file = Create(&id);
  services.WriteTempFile(file, "picture", 7);
  services.CloseTempFile(file);
  std::string oldPath = PathOf(id);
  std::string newPath = host.TempFiles().PathFor("preview.WMF");
  // The id goes in by address, so read it again after the call; the value it then holds must lead
  // to the new path.
  EXPECT_EQ(services.RenameTempFile(newPath.c_str(), &id), 1);
  EXPECT_FALSE(FileExists(oldPath));
  EXPECT_EQ(ReadFile(newPath), "picture");
  EXPECT_EQ(PathOf(id), newPath);
  // Release has to delete the file under its new name, which shows that the host's own entry moved
  // along with the file.
  EXPECT_EQ(services.ReleaseTempFile(id), 1);
  EXPECT_FALSE(FileExists(newPath));
}

TEST_F(TempFileServices, RenameKeepsFilesInsideTheHostFolder) {
  TempFileId id = 0, other = 0;
  Create(&id);
  Create(&other);
  std::string folder = host.TempFiles().Folder();
  std::string outside = TempPath("renamed.WMF");
  // In turn: another folder, an escape through "..", a subfolder, no file name, the parent folder,
  // and a path held by another id. All but the first begin with the host's folder, so a check of
  // the prefix alone would let them pass.
  const std::string refused[] = {
      outside,      folder + "/../escaped.WMF", folder + "/sub/x.WMF", folder + "/", folder + "/..",
      PathOf(other)};
  for (const std::string& target : refused) {
    EXPECT_EQ(services.RenameTempFile(target.c_str(), &id), 0) << target;
  }
  EXPECT_FALSE(FileExists(outside));
  // A refused rename leaves both files where they were; the last target would otherwise have
  // replaced the other file.
  EXPECT_TRUE(FileExists(PathOf(id)));
  EXPECT_TRUE(FileExists(PathOf(other)));
  EXPECT_EQ(services.RenameTempFile(nullptr, &id), 0);
  EXPECT_EQ(services.RenameTempFile((folder + "/y").c_str(), nullptr), 0);
}

TEST_F(TempFileServices, ReleaseRemovesTheFileAndForgetsTheId) {
  TempFileId id = 0;
  HMMIO file = Create(&id);
  std::string path = PathOf(id);
  // Released while still open: the host closes it.
  EXPECT_EQ(services.ReleaseTempFile(id), 1);
  EXPECT_FALSE(FileExists(path));
  char buffer[MAX_PATH];
  EXPECT_EQ(services.GetTempFilePath(id, buffer, sizeof buffer), 0);
  EXPECT_EQ(services.ReleaseTempFile(id), 0);
  // The release closed the file, so the handle the filter still holds has to be refused from then
  // on.
  EXPECT_EQ(services.WriteTempFile(file, "x", 1), 0);
  EXPECT_EQ(services.ReleaseTempFile(0), 0);
}

TEST_F(TempFileServices, HandlesThatAreNotOpenFilesOfTheHostAreRefused) {
  TempFileId id = 0;
  HMMIO file = Create(&id);
  int notAFile = 0;
  // Not null, yet never given out by the host, so a null check alone would not catch it.
  HMMIO foreign = (HMMIO)&notAFile;
  EXPECT_EQ(services.WriteTempFile(foreign, "x", 1), 0);
  EXPECT_EQ(services.CloseTempFile(foreign), 0);
  EXPECT_EQ(services.CloseTempFile(nullptr), 0);
  EXPECT_EQ(services.WriteTempFile(file, nullptr, 1), 0);
  EXPECT_EQ(services.WriteTempFile(file, "x", -1), 0);
  // The refused writes above did not disturb the file: it closes normally once, and after that the
  // same handle is refused.
  EXPECT_EQ(services.CloseTempFile(file), 1);
  EXPECT_EQ(services.CloseTempFile(file), 0);
  EXPECT_EQ(services.WriteTempFile(file, "x", 1), 0);
  EXPECT_EQ(services.CreateTempFile(nullptr, 0), nullptr);
}

TEST_F(TempFileServices, AttachedOutputKeepsItsPathAndItsBytesOutliveTheRelease) {
  TempFileId id = 0;
  HMMIO file = Create(&id);
  std::string path = PathOf(id);
  // The length leaves out the closing zero. Attaching comes before the write, so the output is
  // registered while the file is still open and empty.
  EXPECT_EQ(services.AttachOutputFile(kHostContext, id, path.c_str(), (int32_t)path.size()), 1);
  services.WriteTempFile(file, "%!PS\n", 5);
  services.CloseTempFile(file);
  ASSERT_EQ(host.TempFiles().Outputs().size(), 1u);
  // A reference that is used again after the release: the entry stays in the list and is marked as
  // released, not removed.
  const OutputFile& output = host.TempFiles().Outputs()[0];
  EXPECT_EQ(output.path, path);
  EXPECT_EQ(output.id, id);
  EXPECT_EQ(output.hostContext, kHostContext);
  auto bytes = host.TempFiles().OutputBytes(output);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "%!PS\n");
  services.ReleaseTempFile(id);
  EXPECT_FALSE(FileExists(path));
  EXPECT_TRUE(output.released);
  // The file has left the disk by now, so these bytes must come from a copy that the host kept.
  bytes = host.TempFiles().OutputBytes(output);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "%!PS\n");
}

TEST_F(TempFileServices, AttachRefusesWhatDoesNotDescribeAFileOfTheHost) {
  TempFileId id = 0, other = 0;
  Create(&id);
  Create(&other);
  std::string path = PathOf(id);
  int32_t length = (int32_t)path.size();
  // Each call spoils one part of a valid attach: the length by one either way, the context, the
  // id, and last the path pointer. For other, the id is real but the path belongs to another file.
  EXPECT_EQ(services.AttachOutputFile(kHostContext, id, path.c_str(), length + 1), 0);
  EXPECT_EQ(services.AttachOutputFile(kHostContext, id, path.c_str(), length - 1), 0);
  EXPECT_EQ(services.AttachOutputFile(kHostContext + 1, id, path.c_str(), length), 0);
  EXPECT_EQ(services.AttachOutputFile(kHostContext, other, path.c_str(), length), 0);
  EXPECT_EQ(services.AttachOutputFile(kHostContext, id + 100, path.c_str(), length), 0);
  EXPECT_EQ(services.AttachOutputFile(kHostContext, id, nullptr, 0), 0);
  EXPECT_TRUE(host.TempFiles().Outputs().empty());
}

TEST(TempFileFolder, GoesWithTheHostWhateverIsLeftInIt) {
  // Declared outside the inner scope so that the paths can still be checked once the host is gone.
  std::string folder, renamed;
  {
    Host host;
    const HostServices& services = *host.Services();
    folder = host.TempFiles().Folder();
    // One file stays open and the other is closed and renamed, so the host's destructor meets both
    // states.
    TempFileId open = 0, closed = 0;
    services.CreateTempFile(&open, 0);
    HMMIO file = services.CreateTempFile(&closed, 0);
    services.CloseTempFile(file);
    renamed = folder + "/kept.TIF";
    services.RenameTempFile(renamed.c_str(), &closed);
    EXPECT_EQ(CountFiles(folder), 2);
  }
  EXPECT_FALSE(FileExists(renamed));
  EXPECT_FALSE(FileExists(folder));
}

TEST(TempFileFolder, IsMadeUnderTheSystemsTemporaryFolder) {
  std::string root = TempPath("root");
  ASSERT_TRUE(std::filesystem::create_directory(root));
  // Has to come before the host is built for its folder to be made under this root.
  SetTempRoot(root);
  {
    Host host;
    EXPECT_EQ(std::filesystem::path(host.TempFiles().Folder()).parent_path(),
              std::filesystem::path(root));
    EXPECT_TRUE(FileExists(host.TempFiles().Folder()));
  }
  SetTempRoot("");
  // The host has been destroyed, so 0 shows that its folder went too. The remove below depends on
  // that, as it deletes a directory only when it is empty.
  EXPECT_EQ(CountFiles(root), 0);
  std::filesystem::remove(root);
}

TEST(TempFileFolder, NewFilesTakeTheChosenExtension) {
  HostOptions options;
  options.tempFileExtension = "";
  Host host(options);
  TempFileId id = 0;
  host.Services()->CreateTempFile(&id, 0);
  std::string path = host.TempFiles().Find(id)->path;
  // Cut after the last slash, because a dot in a folder's name would otherwise be found.
  std::string name = path.substr(path.rfind('/') + 1);
  EXPECT_EQ(name.find('.'), std::string::npos) << name;
}

TEST(CurrentHost, IsOneHostPerThread) {
  EXPECT_EQ(Host::Current(), nullptr);
  {
    Host host;
    EXPECT_EQ(Host::Current(), &host);
    // The constructor that throws must leave the first host as the current one.
    EXPECT_THROW(Host second, std::logic_error);
    EXPECT_EQ(Host::Current(), &host);
  }
  EXPECT_EQ(Host::Current(), nullptr);
}

}  // namespace
