#include "bezique_piquet/piquet.h"

// Not playable yet: the shell shows its notice until the entry is filled in here.
void piquet_register() {}
