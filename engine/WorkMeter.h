// SPDX-License-Identifier: GPL-2.0-or-later
// Work that the engine counts for the program that embeds it: the elements
// of the arrays and dictionaries it parses, the pieces of stitching
// functions and the samples of sampled functions. While a meter is set,
// each is charged before the work is done; once the meter refuses, the
// parse or the function stops, as it does for damaged data. No meter, no
// limit. The engine draws on one thread at a time.
#pragma once

enum class WorkKind
{
    parsedElement,
    functionPiece,
    functionSample
};

struct WorkMeter
{
    bool (*charge)(void *data, WorkKind kind, double count);
    void *data;
};

inline const WorkMeter *currentWorkMeter = nullptr;

inline void setWorkMeter(const WorkMeter *meter)
{
    currentWorkMeter = meter;
}

inline bool chargeWork(WorkKind kind, double count)
{
    return !currentWorkMeter || currentWorkMeter->charge(currentWorkMeter->data, kind, count);
}
