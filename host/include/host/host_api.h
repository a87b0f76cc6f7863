#pragma once

// Marks the classes and functions the host library exports.
#define HOST_API __attribute__((visibility("default")))
