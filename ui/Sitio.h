// The author's web-site address: one constant for every text that names it.
#pragma once

namespace olvenca::ui {

inline constexpr const char* kSitioWeb = "www.brenzor.example";

}  // namespace olvenca::ui
