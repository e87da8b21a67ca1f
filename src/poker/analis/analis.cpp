#include "poker/analis/analis.h"

#include <cstring>

AnalisBasic::AnalisBasic() {
  std::memset(marks, 0, sizeof marks);
  std::memset(cat, 0, sizeof cat);
  std::memset(score, 0, sizeof score);
}

AnalisWithFlash::AnalisWithFlash() {
  for (int& o : odd) o = -1;
}
