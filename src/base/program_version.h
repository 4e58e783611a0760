#pragma once
// The program's version as its pages name it.

namespace kettrel {

inline constexpr const char* kProgramVersion = "1.8.a";

}  // namespace kettrel
