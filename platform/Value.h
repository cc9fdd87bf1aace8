#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Dict;

// One value of a backend answer: null, bool, integer, double, text or a list of maps.
class Value {
public:
    using List = std::vector<Dict>;

    Value();
    Value(std::nullptr_t);
    Value(bool b);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T i) : Value(Int{static_cast<int64_t>(i)}) {}
    Value(double d);
    Value(std::string s);
    Value(const char* s);  // else a literal would turn into bool
    Value(List list);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const;
    bool IsBool() const;
    bool IsInt() const;
    bool IsDouble() const;
    bool IsString() const;
    bool IsList() const;
    const List* AsList() const;

    // The value as text: "" for null, "true"/"false", decimal integers, the shortest text that
    // reads back as the same double (so 3.0 is "3"), texts as they are, lists as JSON.
    std::string ToText() const;
    // ToText parsed as a whole integer: blanks around, a sign and leading zeros are accepted,
    // a fraction or anything else is not.
    std::optional<int64_t> ToInt() const;
    // ToText parsed as a number with a point as decimal separator.
    std::optional<double> ToDouble() const;

    bool operator==(const Value& other) const;

private:
    struct Int {
        int64_t v;
    };
    explicit Value(Int i);

    std::variant<std::monostate, bool, int64_t, double, std::string, List> data_;
};

}  // namespace platform
