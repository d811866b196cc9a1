// The description format and the process calls of the reference serializer.
#include "tests/save/ReferenceSerializer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <stdexcept>

namespace pqtest::savecodec {

namespace {

// The leading x keeps an empty text visible as a word of its own, which a reader that splits on
// spaces would otherwise lose. "A" becomes x41. The bytes are taken as unsigned so that those
// above 127 index the digits correctly.
std::string hex(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string out = "x";
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string unhex(const std::string& field) {
  if (field.empty() || field[0] != 'x') throw std::runtime_error("text without its x: " + field);
  std::string out;
  for (std::size_t i = 1; i + 1 < field.size(); i += 2) {
    out += static_cast<char>(std::stoi(field.substr(i, 2), nullptr, 16));
  }
  return out;
}

// Puts the argument in single quotes for the shell. A quote inside closes the string, adds an
// escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string quote(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

// An absent text is the bare word null, which can't be confused with the text "null", as that is
// written in hex after an x. The capacities and shareName are left out while negative.
std::string describe(const ReferenceProfile& r) {
  const save::Profile& p = r.profile;
  std::ostringstream out;
  out << "puntos " << p.puntos << "\naciertosTotalesJugador " << p.aciertosTotalesJugador
      << "\nfallosTotalesJugador " << p.fallosTotalesJugador << "\nhighScore " << p.highScore << "\nnomUsuario "
      << (p.nomUsuario ? hex(*p.nomUsuario) : "null") << "\nnumPackAbiertos " << p.numPackAbiertos << "\nexp "
      << p.exp << "\n";
  if (r.itemsCapacity >= 0) out << "lMyItems.capacity " << r.itemsCapacity << "\n";
  for (const auto& item : p.lMyItems) out << "item " << (item == save::kAbsentEntry ? "null" : hex(item)) << "\n";
  if (r.codesCapacity >= 0) out << "challengeCodes.capacity " << r.codesCapacity << "\n";
  for (auto code : p.challengeCodes) out << "code " << code << "\n";
  if (r.shareName >= 0) out << "shareName " << r.shareName << "\n";
  return out.str();
}

// Reads the profile's own keys only: a description with a capacity or shareName line throws as an
// unknown key. Fields that are not mentioned keep their defaults, and items and codes are appended
// in the order of their lines.
save::Profile parseDescription(const std::string& text) {
  save::Profile p;
  std::istringstream in(text);
  std::string key, value;
  // Splitting on white space works because no value contains any: texts are in hex and the rest
  // are numbers or null.
  while (in >> key >> value) {
    if (key == "puntos") p.puntos = std::stoi(value);
    else if (key == "aciertosTotalesJugador") p.aciertosTotalesJugador = std::stoi(value);
    else if (key == "fallosTotalesJugador") p.fallosTotalesJugador = std::stoi(value);
    else if (key == "highScore") p.highScore = std::stoi(value);
    else if (key == "nomUsuario") p.nomUsuario = value == "null" ? std::nullopt : std::optional(unhex(value));
    else if (key == "numPackAbiertos") p.numPackAbiertos = std::stoi(value);
    else if (key == "exp") p.exp = std::stoi(value);
    else if (key == "item") p.lMyItems.push_back(value == "null" ? std::string(save::kAbsentEntry) : unhex(value));
    else if (key == "code") p.challengeCodes.push_back(std::stoi(value));
    else throw std::runtime_error("unknown key in the reference's description: " + key);
  }
  return p;
}

// runReference does not check this itself, so a test has to ask here first.
bool referenceAvailable() { return std::string(PQ_SAVE_REFERENCE_EXE).size() > 0; }

int runReference(const std::vector<std::string>& args, std::string* out) {
  // The command goes through a shell, so each word is quoted. Only standard output is captured;
  // error output goes wherever the test's own goes.
  std::string command = quote(PQ_MONO) + " " + quote(PQ_SAVE_REFERENCE_EXE);
  for (const auto& a : args) command += " " + quote(a);
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string text;
  // The output is read to its end before pclose, which waits for the process: one that fills the
  // pipe while nobody reads would never finish.
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  const int status = ::pclose(pipe);
  if (out) *out = std::move(text);
  // A process that was ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TempDir::TempDir() {
  std::random_device seed;
  // The process id and a random number keep test processes that run at the same time out of each
  // other's directories.
  path_ = std::filesystem::temp_directory_path() /
          ("pq-save-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The overload with an error code does not throw, and an exception leaving a destructor would
  // end the whole test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace pqtest::savecodec
