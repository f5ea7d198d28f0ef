// The suite's two folders, as they stand on every command line.
#pragma once

#include <string>

namespace korvante {

struct Folders {
  std::string programs;  // root + "/"; on Windows root + "\"
  std::string data;      // root + "/DATOS/"; on Windows root + "\DATOS\"
};

}  // namespace korvante
