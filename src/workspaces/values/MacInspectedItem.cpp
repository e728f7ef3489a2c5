#include "workspaces/values/MacInspectedItem.h"

QString MacInspectedItem::id() const {
    return std::visit([](const auto& value) { return value.id; }, payload);
}
