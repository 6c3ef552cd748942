#pragma once

// Makes the controller's types and the singleton "CT" known to QML under `uri`.
void registerQmlTypes(const char *uri);
