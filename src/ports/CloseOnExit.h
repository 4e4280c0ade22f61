// Closes a port's open search or file however the code that opened it ends,
// a failed allocation included.
#pragma once

template <class Port>
class CloseOnExit {
public:
    explicit CloseOnExit(Port& port) : port_(port) {}
    ~CloseOnExit() { port_.Close(); }
    CloseOnExit(const CloseOnExit&) = delete;
    CloseOnExit& operator=(const CloseOnExit&) = delete;

private:
    Port& port_;
};
