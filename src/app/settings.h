// Settings of this build that are ours to choose.
#pragma once

// Where the start screen's "Send e-mail" link writes to.
inline constexpr const char* kContactMail = "support@kelvaro.example";
