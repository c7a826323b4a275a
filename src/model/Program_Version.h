#pragma once

// The version of this program. Every project header it saves carries it, the
// about boxes and the panel file show it, the version check compares the
// relay's offer with it, and the controller simulator reports it as its own.
inline constexpr char programVersion[] = "1.278";
