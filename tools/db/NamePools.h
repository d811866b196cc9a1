// The naming data of the generator: cultures with given and family names, and
// the nationalities (real countries) that draw their players' names from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pqdb {

struct Culture {
  std::string_view id;
  std::vector<std::string> given;
  std::vector<std::string> family;
  int mononymPercent;                   // shown by one name only (given name or a nickname)
  int initialPercent;                   // shown as "G. Family"; the rest as "Given Family"
  bool twoFamilyNames;                  // full names carry two family names
  std::vector<std::string> townStarts;  // fictional town names: start + end
  std::vector<std::string> townEnds;
  std::vector<std::string> clubPatterns;  // "{}" stands for the town
};

struct Country {
  std::string_view name;
  std::string_view culture;
  int weight;  // share among the players drawn from abroad
};

const std::vector<Culture>& cultures();
const Culture& culture(std::string_view id);
const std::vector<Country>& countries();
const Country& country(std::string_view name);

}  // namespace pqdb
