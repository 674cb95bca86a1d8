#pragma once
// The font configuration (fontconfig's files and caches) takes a few
// milliseconds to read, which the first text of a run would wait for. While
// the object lives it is read on a thread of its own; Qt's font database
// later finds it read. The process keeps one configuration, so no face
// changes.
#include <thread>

namespace tarvelo {

class FontConfigurationAhead {
public:
    FontConfigurationAhead();

private:
    std::jthread reader_;
};

}  // namespace tarvelo
