// The help pages' fields of `game`.
#pragma once

struct HelpState {};
