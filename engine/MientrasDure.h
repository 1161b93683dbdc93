// A scope guard of the engine's operations. Internal to the engine.
#pragma once

namespace olvenca {

// Sets a flag for the lifetime of a search, a turn or a box, so a re-entrant
// call can tell; puts back what it found.
class MientrasDure {
  public:
    explicit MientrasDure(bool& bandera) : bandera_(bandera), antes_(bandera) { bandera_ = true; }
    ~MientrasDure() { bandera_ = antes_; }
    MientrasDure(const MientrasDure&) = delete;
    MientrasDure& operator=(const MientrasDure&) = delete;

  private:
    bool& bandera_;
    bool antes_;
};

}  // namespace olvenca
