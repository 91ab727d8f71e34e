#pragma once
// The busy cursor for as long as the object lives, as a long step shows it.

namespace rt {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace rt
