// Filling a record from JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace shell {

/// Leaves the field as it is if the key is absent or null. Throws if the value is of another type.
template <class T>
void ReadField(const nlohmann::json& record, const char* key, T& field) {
    const auto value = record.find(key);
    if (value == record.end() || value->is_null()) return;
    const bool isInt = value->is_number_integer() && *value == value->template get<int>();
    if (std::same_as<T, int> ? !isInt : !value->is_string()) {
        throw std::runtime_error(std::string(key) + (std::same_as<T, int> ? " is not an integer" : " is not a text"));
    }
    value->get_to(field);
}

}  // namespace shell
