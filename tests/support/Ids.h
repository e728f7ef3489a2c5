#pragma once

#include <QStringList>

// The `id` of every element, in list order, so a test compares a whole result by its ids in one check.
QStringList ids(const auto& list) {
    QStringList result;
    for (const auto& item : list) result.append(item.id);
    return result;
}
