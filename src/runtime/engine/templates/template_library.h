// The <template> elements of every file under templates/, read on first use, and their expansion into plain trees.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/templates/template_node.h"

namespace tarvexo {

class TemplateLibrary {
public:
    // A broken file is logged and left out. Of two templates with one path, the one in the earlier asset root holds.
    static const TemplateLibrary& Get();
    static void Forget();

    // The definitions in one file by path; `defaultPath` names a lone <template> that states none.
    static std::map<std::string, TemplateNode> ReadFile(std::string_view xml, const std::string& file,
                                                        const std::string& defaultPath);

    const TemplateNode* Find(std::string_view path) const;
    std::vector<std::string> StandalonePaths() const;

    // A tree of <object> elements whose other children are components, with no include, parameter or slot left.
    TemplateNode Expand(const TemplateNode& definition) const;

private:
    void ReadAll();

    std::map<std::string, TemplateNode, std::less<>> definitions_;
    bool isRead_ = false;
};

inline constexpr std::string_view kObjectElement = "object";

}  // namespace tarvexo
