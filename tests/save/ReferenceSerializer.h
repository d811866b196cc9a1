// Driving the C# reference serializer from the tests: profiles go to it and
// come back as its plain description (one field a line, texts in hex).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services/save/ProfileCodec.h"

namespace pqtest::savecodec {

// A profile as the reference serializer should build it (an entry that is
// save::kAbsentEntry: a null entry of the list).
struct ReferenceProfile {
  save::Profile profile;
  int itemsCapacity = -1;  // the list's capacity, when larger than its size
  int codesCapacity = -1;
  int shareName = -1;  // the user name is the very string object of this entry
};

std::string describe(const ReferenceProfile& p);
save::Profile parseDescription(const std::string& text);

// True when the reference serializer was built (mono installed).
bool referenceAvailable();
// Runs the reference serializer with these arguments; returns its exit status
// and puts its standard output in `out`.
int runReference(const std::vector<std::string>& args, std::string* out = nullptr);

// A fresh directory, removed with everything in it at the end of the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pqtest::savecodec
