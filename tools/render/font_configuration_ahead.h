#pragma once
// The font configuration (fontconfig's files and caches) and Qt's font
// database made from it take some milliseconds, which the first text of a
// run would wait for. They are read on a thread of its own while Qt starts
// and the first objects are drawn; Qt's font database waits for the thread
// if the first text comes sooner. The process keeps one configuration and
// one database, so no face changes.
#include <latch>
#include <thread>

namespace tarvelo {

class FontConfigurationAhead {
public:
    // Reads the font configuration; Qt's font database once Qt is up.
    FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;
    // Waits for the thread, which the application must outlive.
    ~FontConfigurationAhead();

    // The application object is made: Qt's font database can be filled.
    void application_started();

private:
    std::latch application_up_{1};
    bool started_ = false;
    std::jthread reader_;
};

}  // namespace tarvelo
