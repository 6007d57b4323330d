#pragma once
// Where the scene's operations show their messages: the view answers with a message box.

#include <string_view>

namespace morvane::scene {

class MessageSink {
public:
    virtual void Message(std::string_view text) = 0;

protected:
    ~MessageSink() = default;
};

} // namespace morvane::scene
