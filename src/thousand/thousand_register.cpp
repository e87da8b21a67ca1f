#include "thousand/thousand.h"

// Not playable yet: the shell shows its notice until the entry is filled in here.
void thousand_register() {}
