#include "bela_terts/terts.h"

// Not playable yet: the shell shows its notice until the entry is filled in here.
void terts_register() {}
