// The base of every class that is used through a reference: destroyed virtually, never copied.
#pragma once

namespace hotcargo {

class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

}  // namespace hotcargo
