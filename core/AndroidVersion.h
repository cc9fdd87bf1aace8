#pragma once
#include <string>

// The phone system's build-version values. It reads them from the device each time, so a
// changed setting shows at once; without a device every value is empty or 0.
class AndroidVersion {
public:
    static AndroidVersion& Instance();

    std::string baseOS() const;
    std::string CodeName() const;
    std::string sdk() const;
    int sdkVersion() const;

private:
    AndroidVersion() = default;
};
