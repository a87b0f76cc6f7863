// SPDX-License-Identifier: GPL-2.0-or-later
//========================================================================
//
// NestingLimit.h
//
// Bounds on how deeply the engine follows a file's structure into itself.
// Every recursion on what a file holds (content drawn inside content,
// functions inside functions, arrays inside arrays, fetches inside fetches,
// form fields, actions, character maps, resources) counts its depth here, so
// that the deepest file the engine accepts is drawn on a thread of a small
// stack. What lies deeper than its bound is left out, as the engine leaves
// out what it cannot read, and the bound's hit is counted, so that the
// caller can fail what it was doing instead of showing a part of it.
//
// This file is under the GPLv2 or later license, as the engine it is
// built into.
//
//========================================================================

#ifndef NESTINGLIMIT_H
#define NESTINGLIMIT_H

enum class Nesting
{
    Content, // a content stream drawn inside another: forms, pattern cells, soft masks, glyphs
    Function, // functions inside functions, and blocks inside blocks of PostScript code
    Fetch, // objects fetched while fetching another: stream lengths, object streams
    FormField, // form fields inside fields, and the parents a field inherits from
    Action, // the next actions of an action
    CharacterMap, // character maps that use another
    Filter, // the filters of one stream, each reading from the one after it
    Resources, // the resources of forms and patterns that the font scan follows
    Count
};

// The levels each kind may nest. The stack a level takes, measured on both
// targets, keeps the deepest accepted file well within a thread stack of
// 1 MB. Content, and the resources the font scan follows into the forms: the
// page's own and 100 levels inside it, as deep as the engine drew forms
// before.
constexpr int nestingBound(Nesting kind)
{
    switch (kind) {
    case Nesting::Content:
        return 101;
    case Nesting::Function:
        return 32;
    case Nesting::Fetch:
        return 32;
    case Nesting::FormField:
        return 64;
    case Nesting::Action:
        return 32;
    case Nesting::CharacterMap:
        return 8;
    case Nesting::Resources:
        return 101;
    case Nesting::Filter:
        return 16;
    case Nesting::Count:
        break;
    }
    return 0;
}

inline thread_local int nestingDepths[int(Nesting::Count)] = {};
inline thread_local unsigned nestingHits = 0;

// How often a bound was hit on this thread: a caller compares the count
// before and after a call of the engine.
inline unsigned nestingLimitHits()
{
    return nestingHits;
}

// Counts a bound's hit where the engine keeps a bound of its own (the
// parser's nesting, colour spaces, optional content expressions).
inline void noteNestingLimitHit()
{
    ++nestingHits;
}

// One level of a kind for the life of the guard. A level beyond the bound is
// counted as a hit; the caller leaves it out.
class NestingGuard
{
public:
    explicit NestingGuard(Nesting kind) : depth(nestingDepths[int(kind)]), within(++depth <= nestingBound(kind))
    {
        if (!within) {
            noteNestingLimitHit();
        }
    }
    ~NestingGuard() { --depth; }
    NestingGuard(const NestingGuard &) = delete;
    NestingGuard &operator=(const NestingGuard &) = delete;

    bool isWithin() const { return within; }

private:
    int &depth;
    const bool within;
};

#endif
