#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace orvik::image_configuration {

// Text lists cross between QML (QStringList) and the document (UTF-8).
inline QStringList toQStringList(const std::vector<std::string> &texts)
{
    QStringList list;
    list.reserve(static_cast<int>(texts.size()));
    for (const std::string &text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

inline std::vector<std::string> toStdStrings(const QStringList &texts)
{
    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

// The value stored under `key`, or null: a document may lack any entry, and a
// model must show the rest rather than throw.
template <typename Value>
Value *findMappedValue(std::map<std::string, Value> &map, const std::string &key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <typename Value>
const Value *findMappedValue(const std::map<std::string, Value> &map, const std::string &key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace orvik::image_configuration
