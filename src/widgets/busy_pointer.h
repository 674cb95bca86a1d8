#pragma once
// The hourglass over the whole program for as long as the object lives.
namespace tarvelo {

class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace tarvelo
