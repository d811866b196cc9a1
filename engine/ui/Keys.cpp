// Letter keys.
#include "engine/ui/Keys.h"

namespace engine {

bool letterKey(char letter, Key& key) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return false;
  // Needs Key to list A to Z without gaps: 'C' becomes 'c', two past 'a', giving Key::C.
  key = static_cast<Key>(static_cast<int>(Key::A) + (letter - 'a'));
  return true;
}

}  // namespace engine
