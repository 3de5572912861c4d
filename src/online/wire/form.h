#pragma once

#include <string>
#include <string_view>

namespace td {

/// The text of a query or a POST body. It encodes every value, so that no typed or served text can change a request.
class Form {
public:
    Form& add(std::string_view key, std::string_view text);
    Form& add(std::string_view key, double number);
    /// For a cloud-save text, whose few marks the server expects as they are.
    Form& add_save(std::string_view save);

    const std::string& text() const { return text_; }

private:
    Form& add_encoded(std::string_view key, std::string_view encoded);

    std::string text_;
};

/// Percent-encodes every byte but letters, digits and "-._~".
std::string url_encode(std::string_view text);

}  // namespace td
