// Just enough of an XML tree to take an SVG sheet apart and put it together again.
#pragma once

#include <map>

#include "tools/bake/source.h"

namespace bake {

/// An element, or a run of text when it has no tag.
struct Node {
    std::string tag;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<Node> children;
    int line = 0;

    /// Empty when absent.
    std::string Attribute(const std::string& name) const;
    /// The markup of all that is between its tags.
    std::string InnerXml() const;

    /// Visits this node and all below it.
    void ForEach(auto visit) {
        visit(*this);
        for (Node& child : children) child.ForEach(visit);
    }
};

/// The file's root element.
Node ReadXml(const Path& file);

}  // namespace bake
