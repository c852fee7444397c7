// One element of a template file, after includes and parameters have been expanded. It knows where it was written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvexo {

// Its text starts with the file and line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TemplateNode {
    std::string element;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<TemplateNode> children;
    std::string file;
    int line = 0;

    // The root element of an XML text. Throws TemplateError.
    static TemplateNode Parse(std::string_view xml, const std::string& file);

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    [[noreturn]] void Fail(std::string_view message) const;
};

}  // namespace tarvexo
