#pragma once
// The application object. Its open event fills the shared state in a fixed order before any
// window shows: the window colour, the interval order, the shared random generator, the
// instrument list and its pool flags, the benchmark file headers (after one message when the
// data folder cannot be written), the players and the current player's preferences, the
// default keys where none were read, and the random pool.
class QRV {
public:
    static QRV* instance(); // the one application object (nullptr before start-up)
    QRV();
    ~QRV();

    void Event_Open();
};
